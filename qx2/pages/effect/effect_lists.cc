// The register lists of the Effect pages: the master-timeline lists with
// their layer tabs, the effect register lists filled from the register
// cache, their region columns and the detail box.
#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/effect/effect_model.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/pages/registers/regpage_common.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

namespace effreg {

namespace {

// The page scheme gets the address of this variable through MasterLists. While it is 0, incoming
// values only update Master; master_list_close sets it back to 0 so that no list is written after
// the page has gone.
int ListLayout = 0; // 0 no list, 1 one list with layers, 2 two lists
// Tells master_header to disable two VQE columns, and master_model_rule that the working layer
// table has to be restored.
int ModelTrimmed = 0;

// The eight slot columns of the one-list display for the current layer.
LayerColumn shown_column(int c)
{
    // The full model's first layer pairs each M/E with its Sub, an arrangement that LayerTbl[0]
    // does not hold; the columns are therefore listed here.
    static const LayerColumn kSubLayer[8] = {{SLOT_ME1, "ME1"}, {SLOT_ME1SUB, "Sub"}, {SLOT_ME2, "ME2"},
                                             {SLOT_ME2SUB, "Sub"}, {SLOT_ME3, "ME3"}, {SLOT_ME3SUB, "Sub"},
                                             {SLOT_PP, "P/P"},    {SLOT_PPSUB, "Sub"}};
    static const LayerColumn kMisc[3] = {{SLOT_PBUS, "PBUS"}, {SLOT_GPI, "GPI"}, {SLOT_MACRO, "MCRO"}};
    if (Layer == 0) {
        if (!small_model())
            return kSubLayer[c];
        // The small model shows just the first four columns of the table's row, and the others
        // stay blank.
        return c < 4 ? LayerTbl[0][c] : LayerColumn{-1, ""};
    }
    // The last layer packs its three entries to the left instead of using their places in
    // LayerTbl.
    if (Layer == 5)
        return c < 3 ? kMisc[c] : LayerColumn{-1, ""};
    // A layer outside the table gives blank columns rather than a read past its end.
    if (Layer < 0 || Layer >= MASTERTL_LAYERS)
        return {-1, ""};
    return LayerTbl[Layer][c];
}

void master_fill(int i)
{
    const MasterTimelineRecord &m = Master[i];
    const char *num = NumStr(static_cast<unsigned>(i + 1));
    // Layout 0 and 1 both write list 1 only.
    int lists = ListLayout == 2 ? 2 : 1;
    for (int list = 1; list <= lists; list++) {
        LS_SetData(list, 0, i, num);
        LS_SetData(list, 1, i, m.name);
        LS_SetData(list, 2, i, m.status);
    }
    // The two-list layout stops here: its lists have number, name and status but no slot columns.
    if (ListLayout == 2)
        return;
    for (int c = 0; c < 8; c++) {
        int slot = shown_column(c).slot;
        // Blank columns carry slot -1 and count as 0, which comes out as an empty cell.
        int v = slot >= 0 && slot < MASTERTL_SLOTS ? m.effect[slot] : 0;
        // Only 1 to 11334 are printed; 0, negative and larger values leave the cell empty.
        LS_SetData(1, 3 + c, i, v > 0 && v < 11335 ? NumStr(static_cast<unsigned>(v)) : "");
    }
}

void master_header()
{
    for (int c = 0; c < 8; c++) {
        LS_SetHeadStr(1, 3 + c, shown_column(c).caption);
        // These are the columns whose slots master_model_rule sets to -1. Layer 2 is VQE, so
        // columns 2 and 3 are VQE3 and VQE4; they keep their captions but are disabled.
        bool off = ModelTrimmed && Layer == 2 && (c == 2 || c == 3);
        LS_HeaderDisable(1, 3 + c, off ? 1 : 0);
    }
}

// Nothing to prepare, because the layer tables are filled during static initialization.
void tables_ready() {}

int master_exist(int i) { return master_set_exist(i); }

// Hands the shared page scheme the state and the functions of this list. Layer, Layer_redraw and
// ListLayout go by address, so the scheme and this code work on the same values.
const RegLists MasterLists = {
    .count = MASTERTL_COUNT, .layers = MASTERTL_LAYERS, .layer = &Layer, .layer_redraw = &Layer_redraw,
    .layout = &ListLayout, .tables_ready = tables_ready, .tab = [](int i) { return LayerTab[i]; },
    .header = master_header, .fill = master_fill, .exist = master_exist,
};

} // namespace

int master_list_tly(const char *value)
{
    int n = 0;
    MasterTimelineRecord r;
    // The value is parsed into a local record, so a refused one leaves Master untouched.
    if (master_list_parse(value, &n, &r) < 0) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "master timeline: list [%.64s] refused", value ? value : "(null)");
        return -1;
    }
    // The parser guarantees a number from 1 to MASTERTL_COUNT, which makes n - 1 a valid index:
    // timeline 1 is stored in Master[0].
    Master[n - 1] = r;
    if (ListLayout) {
        master_fill(n - 1);
        master_set_exist(n - 1);
        LS_RedrawData(1);
        if (ListLayout == 2)
            LS_RedrawData(2);
    }
    return 0;
}

int master_set_exist(int index)
{
    if (index < 0 || index >= MASTERTL_COUNT)
        return -1;
    // A status starting with E greys the row. It is read from Master, so the record has to be
    // stored before this is called.
    int grey = Master[index].status[0] == 'E' ? 1 : 0;
    LS_SetHStatus(1, index, grey);
    if (ListLayout == 2)
        LS_SetHStatus(2, index, grey);
    return 0;
}

int master_single_init() { return regpage_single_init(MasterLists); }
int master_dual_init() { return regpage_dual_init(MasterLists); }
int master_layer_draw() { return regpage_layer_draw(MasterLists); }
int master_layer_sel(int x, int y) { return regpage_layer_sel(MasterLists, x, y); }

void master_model_rule(int on)
{
    if (on) {
        // Starting again from the initial table keeps repeated calls from building on an earlier
        // change.
        std::memcpy(LayerTbl, LayerTblOrg, sizeof LayerTbl);
        if (GL_VqeModel[0] == 5) {
            // Slot -1 empties the cells of VQE3 and VQE4 in every row; the captions stay in the
            // table.
            LayerTbl[2][2].slot = -1;
            LayerTbl[2][3].slot = -1;
            ModelTrimmed = 1;
        }
        return;
    }
    // The table is copied back only if it had been trimmed.
    if (ModelTrimmed)
        std::memcpy(LayerTbl, LayerTblOrg, sizeof LayerTbl);
    ModelTrimmed = 0;
}

void master_list_close()
{
    ListLayout = 0;
    ModelTrimmed = 0;
}

// ---- effect lists ----------------------------------------------------------------

namespace {

bool any_bit(const uint8_t *b, int n)
{
    for (int i = 0; i < n; i++)
        if (b[i])
            return true;
    return false;
}

void set_text(char *dst, size_t size, const char *text, bool on) { std::snprintf(dst, size, "%s", on ? text : ""); }

// First row of each group byte of the bitmap.
bool group_start(int row) { return row == 0 || row == 8 || row == 16 || row == 24 || row == 32 || row >= 36; }

void put_columns(int list, const EffectListRow *rows, int i, int base)
{
    const EffectListRow &r = rows[i];
    // The base is added to the printed number only; the row index stays relative to the list.
    LS_SetData(list, 0, i, NumStr(static_cast<unsigned>(base + i + 1)));
    LS_SetData(list, 1, i, r.name);
    LS_SetData(list, 2, i, r.status);
    LS_SetData(list, 3, i, r.dissolve);
}

} // namespace

// Shared by the register families, which differ in their number range and in the function that
// collects the regions holding a register. Nothing is written to rows unless the text parses.
// Region_Count must be current, because it decides the status letter.
int effect_setdata_in(const char *text, EffectListRow *rows, int lowest, int highest,
                      int (*allregion)(int index, uint8_t *bitmap))
{
    EffectText t;
    if (effect_text_parse(text, lowest, highest, &t) < 0)
        return -1;
    // The index is relative to lowest, and the parser has already limited the number, so rows
    // needs highest - lowest + 1 entries.
    int i = t.number - lowest;
    EffectListRow &r = rows[i];
    uint8_t groups[8] = {};
    allregion(i, groups);
    std::memcpy(r.groups, groups, sizeof r.groups);
    std::snprintf(r.name, sizeof r.name, "%s", t.name);
    // Lock is written first and emptiness second, so an empty register shows E or e even when it
    // is locked.
    set_text(r.status, sizeof r.status, "L", t.locked);
    // The small e says that the text's own region has nothing here but some region does hold the
    // register. A capital E stands for no holder, or for no chosen region at all.
    if (t.empty)
        set_text(r.status, sizeof r.status, Region_Count > 0 && any_bit(r.groups, 8) ? "e" : "E", true);
    r.duration = t.duration;
    // The duration is kept in the row in either case, but its text appears only when the dissolve
    // flag is set.
    if (t.dissolve)
        std::snprintf(r.dissolve, sizeof r.dissolve, "%d", t.duration);
    else
        r.dissolve[0] = 0;
    return i;
}

int effect_setdata(const char *text, EffectListRow *rows)
{
    return effect_setdata_in(text, rows, 1, 99, Register_Exist_Effect_AllRegion);
}

void effect_region_list_draw(int n, const EffectListRow *rows)
{
    if (n < 0 || n >= EFFXXX_ROWS)
        return;
    // The cell texts are stored in the row, so the array behind the const pointer has to be
    // writable.
    EffectListRow &r = const_cast<EffectListRow &>(rows[n]);
    const uint8_t *g = r.groups;
    set_text(r.me, sizeof r.me, "M/E", g[0]);
    set_text(r.usr, sizeof r.usr, "USR", g[1]);
    set_text(r.vqe, sizeof r.vqe, "VQE", g[2]);
    set_text(r.dev, sizeof r.dev, "DEV", g[3] || g[4]);
    set_text(r.pbus, sizeof r.pbus, "PBUS", g[5]);
    set_text(r.gpi, sizeof r.gpi, "GPI", g[6]);
    set_text(r.mcro, sizeof r.mcro, "MCRO", g[7]);
    const char *cell[7] = {r.me, r.usr, r.vqe, r.dev, r.pbus, r.gpi, r.mcro};
    // The devices occupy two bytes of `selected` but one column, which makes seven columns out of
    // eight bytes.
    const bool chosen[7] = {selected[0] != 0, selected[1] != 0, selected[2] != 0, selected[3] || selected[4],
                            selected[5] != 0, selected[6] != 0, selected[7] != 0};
    for (int c = 0; c < 7; c++) {
        LS_SetData(1, 4 + c, n, cell[c]);
        LS_SetStatus(1, 4 + c, n, chosen[c] ? 0 : 1);
    }
}

void effect_single_list_row(int i)
{
    if (i < 0 || i >= EFFXXX_ROWS)
        return;
    // Refreshes the EffectC entry from the region cache before the columns are read from it. The
    // status letter and the region cells below also come from that entry.
    effect_setdata(Register_Tally_Effect(EffectRegionC, i), EffectC);
    put_columns(1, EffectC, i, 0);
    // Greyed when none of the chosen regions holds the register, even if the reference region's
    // text has a name.
    LS_SetHStatus(1, i, effect_exist(i) ? 0 : 1);
    effect_region_list_draw(i, EffectC);
}

int effect_single_init()
{
    int grp = effect_region_grp();
    Region_Count = 0;
    PaneRegion_SetDefaultSelected(grp);
    // Both Region_Count and `selected` start from zero, because the loop only adds to them.
    std::memset(selected, 0, sizeof selected);
    // The byte starts at -1 since row 0 is itself a group start and raises it to 0 before the
    // first use.
    int byte = -1, bit = 0, ref = -1, first = -1;
    for (int row = 0; row < EFFECT_REGION_COUNT; row++) {
        if (group_start(row)) {
            byte++;
            bit = 0;
        }
        int state = PaneRegion_IsSelected(grp, EffectRegion[row].id);
        if (state) {
            // Dev10, row 33, is the second row of byte 4 and sets bit 1 there.
            selected[byte] |= static_cast<uint8_t>(1u << bit);
            Region_Count++;
            if (first < 0)
                first = row;
            if (state == 2)
                ref = row;
        }
        bit++;
    }
    char caption[40];
    if (Region_Count == 0) {
        EffectRegionC = 0;
        std::snprintf(caption, sizeof caption, "Not\nSelected");
    } else {
        // State 2 names the reference region. If none of the chosen regions has it, the first one
        // in table order supplies the texts.
        EffectRegionC = ref >= 0 ? ref : first;
        std::snprintf(caption, sizeof caption, Region_Count == 1 ? "%s" : "%s\netc...",
                      EffectRegion[EffectRegionC].caption);
    }
    // The button gets a static buffer, which stays valid after this function returns, unlike the
    // local one.
    static char button_caption[40];
    std::memcpy(button_caption, caption, sizeof button_caption);
    BT_SetCaption(1, button_caption);
    static const char *const kHeads[7] = {"M/E", "USR", "VQE", "DEV", "PBUS", "GPI", "MCRO"};
    for (int c = 0; c < 7; c++)
        LS_SetHeadStr(1, 4 + c, kHeads[c]);
    LS_SetNData(1, EFFXXX_ROWS);
    // Rows are filled last, when the count, the mask and the reference region are settled.
    for (int i = 0; i < EFFXXX_ROWS; i++)
        effect_single_list_row(i);
    LS_RedrawData(1);
    Effect_Detail_Draw = 1;
    return 0;
}

int effect_dual_init()
{
    // With SYS_MySwrMax at 0 or below, a region A among the M/E and User rows (0 to 15) moves both
    // lists to VQE1, row 16.
    if (SYS_MySwrMax <= 0 && EffectRegionA >= 0 && EffectRegionA <= 15)
        EffectRegionA = EffectRegionB = 16;
    // Bounds the rows before they index the region table for the captions.
    if (EffectRegionA < 0 || EffectRegionA >= EFFECT_REGION_COUNT)
        EffectRegionA = 0;
    if (EffectRegionB < 0 || EffectRegionB >= EFFECT_REGION_COUNT)
        EffectRegionB = 0;
    BT_SetCaption(1, EffectRegion[EffectRegionA].caption);
    BT_SetCaption(2, EffectRegion[EffectRegionB].caption);
    LS_SetNData(1, EFFXXX_ROWS);
    LS_SetNData(2, EFFXXX_ROWS);
    for (int i = 0; i < EFFXXX_ROWS; i++) {
        effect_setdata(Register_Tally_Effect(EffectRegionA, i), EffectA);
        effect_setdata(Register_Tally_Effect(EffectRegionB, i), EffectB);
        put_columns(1, EffectA, i, 0);
        put_columns(2, EffectB, i, 0);
        // Each list greys a register by its own region, independent of the one-list page's choice.
        LS_SetHStatus(1, i, Register_Exist_Effect(EffectRegionA, i) ? 0 : 1);
        LS_SetHStatus(2, i, Register_Exist_Effect(EffectRegionB, i) ? 0 : 1);
    }
    LS_RedrawData(1);
    LS_RedrawData(2);
    return 0;
}

// ---- detail box ------------------------------------------------------------------

namespace {

constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0xFF0000, kGrey = 0x464646, kLabel = 0xE48B1B;

bool chosen_row(int row)
{
    // Byte and bit of each region row in `selected`, the same arrangement that effect_single_init
    // builds. A change to the order of EffectRegion has to be made in both.
    static const int kByte[EFFECT_REGION_COUNT] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2,
                                                   2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5, 6, 7};
    static const int kBit[EFFECT_REGION_COUNT] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3,
                                                  4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 0, 0, 0};
    return (selected[kByte[row]] >> kBit[row]) & 1;
}

uint32_t colour_of(int row, int n)
{
    if (!chosen_row(row))
        return kGrey;
    return Register_Lock_Effect(row, n) ? kRed : kWhite;
}

// Reads one region's bit from a register's own group bytes, whereas chosen_row reads the
// operator's choice. Row 33 gives bit 1 of g[4], and row 37 (GPI) gives bit 0 of g[6].
bool held(const uint8_t *g, int row)
{
    if (row < 8)
        return (g[0] >> row) & 1;
    if (row < 16)
        return (g[1] >> (row - 8)) & 1;
    if (row < 24)
        return (g[2] >> (row - 16)) & 1;
    if (row < 32)
        return (g[3] >> (row - 24)) & 1;
    if (row < 36)
        return (g[4] >> (row - 32)) & 1;
    return g[5 + (row - 36)] & 1;
}

} // namespace

void effect_detail_base_draw(int n, const EffectListRow *rows)
{
    // Repaints the heading strip and the body below it, so symbols of the register shown before do
    // not remain.
    TDL_FillRectS(310, 80, 697, 96, 0x003241);
    TDL_FillRectS(310, 97, 697, 146, 0x081928);
    char head[40];
    // The heading counts from 1: row 0 is headed 1.
    std::snprintf(head, sizeof head, "%d:  %s", n + 1, rows[n].name);
    TDL_SymbolS(320, 84, head, 3, 0xB4FFC8);
}

void effect_region_detail_draw(int n, const EffectListRow *rows)
{
    if (n < 0 || n >= EFFXXX_ROWS)
        return;
    effect_detail_base_draw(n, rows);
    EffectListRow &r = const_cast<EffectListRow &>(rows[n]);
    // Fetched anew, so the box shows where the register exists now and not when the row was last
    // filled.
    Register_Exist_Effect_AllRegion(n, r.groups);
    const uint8_t *g = r.groups;
    static const char *const kMe[4] = {"ME1", "ME2", "ME3", "P/P"};
    bool sub = !small_model();
    // Rows 0 to 3 are the main regions and rows 4 to 7 their Subs in the same order, hence k + 4.
    // Without Subs the columns are 40 pixels apart, with them 68.
    for (int k = 0; k < 4; k++) {
        bool main_held = held(g, k), sub_held = sub && held(g, k + 4);
        if (!sub) {
            if (main_held)
                TDL_SymbolS(330 + 40 * k, 103, kMe[k], 2, colour_of(k, n));
            continue;
        }
        if (main_held)
            TDL_SymbolS(330 + 68 * k, 103, kMe[k], 2, colour_of(k, n));
        if (sub_held && main_held)
            TDL_SymbolS(364 + 68 * k, 103, "Sub", 2, colour_of(k + 4, n));
        else if (sub_held) {
            // A Sub held without its main region has no name in front of it, so the two are
            // joined: for k = 2 the text is ME3S at x 490, where otherwise Sub would stand at x
            // 500 after ME3.
            char t[8];
            std::snprintf(t, sizeof t, "%sS", kMe[k]);
            TDL_SymbolS(354 + 68 * k, 103, t, 2, colour_of(k + 4, n));
        }
    }
    if (held(g, 36))
        TDL_SymbolS(sub ? 616 : 510, 103, "PBUS", 2, colour_of(36, n));
    if (held(g, 37))
        TDL_SymbolS(sub ? 668 : 570, 103, "GPI", 2, colour_of(37, n));
    if (held(g, 38))
        TDL_SymbolS(640, 133, "MCRO", 2, colour_of(38, n));
    // The label appears only if at least one region of the group holds the register; the numbers
    // are then drawn at fixed places, leaving gaps for the others.
    if (g[1]) {
        TDL_SymbolS(330, 118, "USR", 2, kLabel);
        for (int k = 0; k < 8; k++)
            if (held(g, 8 + k))
                TDL_SymbolS(360 + 15 * k, 118, NumStr(static_cast<unsigned>(k + 1)), 2, colour_of(8 + k, n));
    }
    if (g[2]) {
        TDL_SymbolS(500, 118, "VQE", 2, kLabel);
        TDL_SymbolS(675, 118, "ch", 2, kLabel);
        for (int k = 0; k < 8; k++)
            if (held(g, 16 + k))
                TDL_SymbolS(530 + 15 * k, 118, NumStr(static_cast<unsigned>(k + 1)), 2, colour_of(16 + k, n));
    }
    if (g[3] || g[4]) {
        TDL_SymbolS(340, 133, "DEV", 2, kLabel);
        for (int k = 0; k < 8; k++)
            if (held(g, 24 + k))
                TDL_SymbolS(375 + 15 * k, 133, NumStr(static_cast<unsigned>(k + 1)), 2, colour_of(24 + k, n));
        // The wider step leaves room for two digits: DEV8 stands at x 480, DEV9 at 495 and DEV10
        // at 515.
        for (int k = 0; k < 4; k++)
            if (held(g, 32 + k))
                TDL_SymbolS(495 + 20 * k, 133, NumStr(static_cast<unsigned>(k + 9)), 2, colour_of(32 + k, n));
    }
    TDL_UpdateScreen();
}

} // namespace effreg
