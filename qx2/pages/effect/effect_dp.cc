// Device and P-Bus effect register pages (6262-6267): Lock, Copy/Merge,
// Move, Swap, Delete and Rename over registers 1-250 of the regions DEV1 to
// DEV12 and P-Bus. They run on the effect register page scheme; this file
// holds their tables, lists, detail box, region pairing and recall.
#include "qx2/draw/tdl.h"
#include "qx2/objects/nb_registry.h"
#include "qx2/pages/effect/effect_dp.h"
#include "qx2/pages/effect/effect_family.h"
#include "qx2/pages/effect/effect_pages.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/pages/registers/regpage_common.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

// Each code carries its page number in the upper half, 0x62640000 for page 6264. The entry with a
// null caption ends the table, so a new tab has to go in front of it.
TabDef hf_effect_dp_effect[] = {
    {2, "Lock", 0x62620000, {}}, {3, "Copy/\nMerge", 0x62630000, {}}, {4, "Move", 0x62640000, {}},
    {5, "Swap", 0x62650000, {}}, {6, "Delete", 0x62660000, {}},       {7, "Rename", 0x62670000, {}},
    {0, nullptr, 0, {}},
};

// The range 1 to 250 has to agree with EFFECT_EX_ROWS: the selection scheme checks each knob value
// against the row count and refuses what lies outside it.
#define DP_NB(ID, CAP, CMD) {ID, CAP, 16, 1, 250, CMD, 7}
// The knob ids are fixed by the selection scheme, which writes knob 1 for the first or only
// register, knob 2 for the second list and knob 3 for the number of registers. An id changed here
// would make those updates reach the wrong knob.
#define DP_REG(CAP) DP_NB(1, CAP, "Panel@Common@Knob0")
#define DP_REG2(CAP) DP_NB(2, CAP, "Panel@Common@Knob1")
#define DP_NUM DP_NB(3, "Num", "Panel@Common@Knob2")
#define DP_END {-1, nullptr, 0, 0, 0, nullptr, 0}
const KnobDef nb_effect_dp_effect_lock[] = {DP_REG("Register"), DP_NUM, DP_END};
const KnobDef nb_effect_dp_effect_copy[] = {DP_REG("From Reg"), DP_REG2("To Reg"), DP_NUM, DP_END};
const KnobDef nb_effect_dp_effect_move[] = {DP_REG("From Reg"), DP_REG2("To Reg"), DP_NUM, DP_END};
const KnobDef nb_effect_dp_effect_swap[] = {DP_REG("Left Reg"), DP_REG2("Right Reg"), DP_NUM, DP_END};
const KnobDef nb_effect_dp_effect_delete[] = {DP_REG("Register"), DP_NUM, DP_END};
// There is no Num knob here because a name is given to a single register; the other pages work on
// a run of registers.
const KnobDef nb_effect_dp_effect_rename[] = {DP_REG("Register"), DP_END};
#undef DP_NB
#undef DP_REG
#undef DP_REG2
#undef DP_NUM
#undef DP_END

namespace {

// Pairs each table with its own name as text for the registry. The null pair ends the list.
const NamedKnobTable kNamedTables[] = {
    {"nb_effect_dp_effect_lock", nb_effect_dp_effect_lock},     {"nb_effect_dp_effect_copy", nb_effect_dp_effect_copy},
    {"nb_effect_dp_effect_move", nb_effect_dp_effect_move},     {"nb_effect_dp_effect_swap", nb_effect_dp_effect_swap},
    {"nb_effect_dp_effect_delete", nb_effect_dp_effect_delete}, {"nb_effect_dp_effect_rename", nb_effect_dp_effect_rename},
    {nullptr, nullptr},
};
// The constant exists for its initializer: the tables are registered during static initialization.
// Nothing reads the value, hence maybe_unused.
[[maybe_unused]] const int kTablesNamed = NB_RegisterTables(kNamedTables);

} // namespace

namespace effreg {

// Selections are row indexes from 0, so row 0 stands for register 1; the number is a count and
// starts at 1.
int EffectExListSelA = 0, EffectExListSelB = 0, EffectExListSelC = 0, EffectExListNum = 1;
// Rows of EffectRegion. The start value 0 is M/E-1, outside this family's rows 24 to 36, and
// effect_ex_dual_init moves A and B to Dev1 when it meets it.
int EffectExRegionA = 0, EffectExRegionB = 0, EffectExRegionC = 0;
int EffectExPaneIDA = 0, EffectExPaneIDB = 0, EffectExPaneIDC = 0;
// Base 0 makes the knob value equal to row + 1. The row count is given explicitly because this
// family has 250 rows, not 99.
const RegSelection EffectExSel = {0, &EffectExListSelC, &EffectExListSelA, &EffectExListSelB, &EffectExListNum,
                                  EFFECT_EX_ROWS};

namespace {

// The mask, the existence test and the one-list setup all ask the region pane about this one
// group. They have to stay on the same group, or the list would show other regions than a command
// addresses.
constexpr int kGroup = 34;

// Guards the row arrays and the list calls; valid rows are 0 to 249.
bool in_rows(int n) { return n >= 0 && n < EFFECT_EX_ROWS; }
// Rows 24 to 35, without P-Bus. The pairing checks need this distinction, while ex_region below
// takes P-Bus in.
bool device(int row) { return row >= EFFECT_EX_FIRST && row < EFFECT_EX_PBUS; }
bool ex_region(int row) { return row >= EFFECT_EX_FIRST && row <= EFFECT_EX_PBUS; }

void set_text(char *dst, size_t size, const char *text, bool on) { std::snprintf(dst, size, "%s", on ? text : ""); }

void put_columns(int list, const EffectListRow &r, int i)
{
    LS_SetData(list, 0, i, NumStr(static_cast<unsigned>(i + 1)));
    LS_SetData(list, 1, i, r.name);
    LS_SetData(list, 2, i, r.status);
    LS_SetData(list, 3, i, r.dissolve);
}

// Category of the bitmap that a row starts, -1 for the other rows.
int category_start(int row)
{
    // The position in this array is the byte index in `selected`. The twelve devices need two
    // bytes, so Dev9 starts one of its own. The strings must match the name column of
    // EffectRegion, not the caption: the last one is MACRO there, captioned MCRO.
    static const char *const kStarts[8] = {"M/E-1", "User1", "VQE1", "Dev1", "Dev9", "P-Bus", "GPI", "MACRO"};
    for (int c = 0; c < 8; c++)
        if (!std::strcmp(EffectRegion[row].name, kStarts[c]))
            return c;
    return -1;
}

// Bit of a region row in `selected`: its category and bit, from the table.
bool chosen_row(int row)
{
    // Walks the table from the top, starting again at bit 0 on every category start. Row 33,
    // Dev10, ends with category 4 and bit 1, because row 32, Dev9, opened that category.
    int cat = -1, bit = 0;
    for (int r = 0; r <= row && r < EFFECT_REGION_COUNT; r++) {
        int start = category_start(r);
        if (start >= 0) {
            cat = start;
            bit = 0;
        } else {
            bit++;
        }
    }
    return cat >= 0 && bit < 8 && ((selected[cat] >> bit) & 1);
}

void single_row(int i)
{
    if (!in_rows(i))
        return;
    // The return value is not needed: a list value that cannot be parsed leaves the entry as it
    // was, and the row is still drawn from it.
    effect_ex_setdata(Register_Tally_Effect(EffectExRegionC, i), EffectC);
    put_columns(1, EffectC[i], i);
    LS_SetHStatus(1, i, effect_ex_exist(i) ? 0 : 1);
    // Asked again although effect_ex_setdata fills the groups too, since that happens only when
    // the value parses. The DEV and PBUS cells drawn next depend on these bytes.
    Register_Exist_Effect_EX_AllRegion(i, EffectC[i].groups);
    effect_ex_region_list_draw(i, EffectC);
}

void dual_row(int list, int i)
{
    if (!in_rows(i) || (list != 1 && list != 2))
        return;
    // List 1 belongs to region A and list 2 to region B; rows and region have to be picked
    // together.
    EffectListRow *rows = list == 1 ? EffectA : EffectB;
    int region = list == 1 ? EffectExRegionA : EffectExRegionB;
    effect_ex_setdata(Register_Tally_Effect(region, i), rows);
    put_columns(list, rows[i], i);
    // Here a row is greyed by its own region alone, unlike the one-list page, where one chosen
    // region holding the register is enough.
    LS_SetHStatus(list, i, Register_Exist_Effect(region, i) ? 0 : 1);
    LS_RedrawData(list);
}

} // namespace

int effect_ex_region_grp() { return kGroup; }

const char *effect_bitmap_ex(char *buf, size_t size) { return effect_bitmap_of(kGroup, buf, size); }

bool effect_ex_exist(int n) { return effect_exist_in(kGroup, n); }

int effect_ex_setdata(const char *text, EffectListRow *rows)
{
    if (!text || !rows)
        return -1;
    // With lowest 1, the value of register 5 goes to rows[4]. The array therefore needs 250
    // entries.
    int i = effect_setdata_in(text, rows, 1, EFFECT_EX_ROWS, Register_Exist_Effect_EX_AllRegion);
    if (i < 0) {
        Log_Output(4, LOGMOD_REGISTER_PAGES, "device effect: list value [%.64s] left aside", text);
        return -1;
    }
    // The lists of this family have an empty heading over column 3, so the text the shared parser
    // may have put there is removed.
    rows[i].dissolve[0] = 0;
    return i;
}

void effect_ex_region_list_draw(int n, const EffectListRow *rows)
{
    if (!in_rows(n))
        return;
    // The cell texts are kept in the row itself, so the const is cast away. The array passed in
    // must really be writable, as EffectC is.
    EffectListRow &r = const_cast<EffectListRow &>(rows[n]);
    r.me[0] = r.usr[0] = r.vqe[0] = r.gpi[0] = r.mcro[0] = 0;
    // Bytes 3 and 4 are DEV1-8 and DEV9-12, shown together in one column.
    set_text(r.dev, sizeof r.dev, "DEV", r.groups[3] || r.groups[4]);
    set_text(r.pbus, sizeof r.pbus, "PBUS", r.groups[5]);
    LS_SetData(1, 7, n, r.dev);
    LS_SetData(1, 8, n, r.pbus);
    // Status 0 marks a column whose regions are chosen, 1 one without a chosen region. It is
    // independent of the text, which tells where the register exists.
    LS_SetStatus(1, 7, n, selected[3] || selected[4] ? 0 : 1);
    LS_SetStatus(1, 8, n, selected[5] ? 0 : 1);
}

// Rebuilds `selected`, Region_Count and the reference region from the pane, then fills the rows.
// The order matters: the status letter of an empty register depends on Region_Count, and the
// column status on `selected`.
int effect_ex_single_init()
{
    Region_Count = 0;
    PaneRegion_SetDefaultSelected(kGroup);
    int cat = -1, bit = 0, count = 0;
    for (int row = 0; row < EFFECT_REGION_COUNT; row++) {
        int start = category_start(row);
        if (start >= 0) {
            cat = start;
            bit = 0;
            // Clearing at each category start covers all eight bytes, since every category has its
            // start row in the table.
            selected[cat] = 0;
        }
        int state = PaneRegion_IsSelected(kGroup, EffectRegion[row].id);
        if (state && cat >= 0 && bit < 8) {
            selected[cat] |= static_cast<uint8_t>(1u << bit);
            count++;
            // State 2 marks the region whose register texts the list shows; other chosen regions
            // only add to the mask and the count.
            if (state == 2)
                EffectExRegionC = row;
        }
        bit++;
    }
    Region_Count = count;
    // Static, so the pointer given to the button remains valid after the return. The next call
    // overwrites the same text.
    static char caption[16];
    if (count == 0) {
        EffectExRegionC = 0;
        std::snprintf(caption, sizeof caption, "Not\nSelected");
    } else {
        // When no region had state 2, the row from the previous call is kept, so it is checked
        // before it indexes the table.
        if (EffectExRegionC < 0 || EffectExRegionC >= EFFECT_REGION_COUNT)
            EffectExRegionC = 0;
        // With DEV3 as reference the button reads DEV3 alone, or DEV3 with "etc..." on a second
        // line when more regions are chosen.
        std::snprintf(caption, sizeof caption, count == 1 ? "%s" : "%s\netc...",
                      EffectRegion[EffectExRegionC].caption);
    }
    BT_SetCaption(1, caption);
    LS_SetHeadStr(1, 3, "");
    LS_SetHeadStr(1, 7, "DEV");
    LS_SetHeadStr(1, 8, "PBUS");
    LS_SetNData(1, EFFECT_EX_ROWS);
    for (int i = 0; i < EFFECT_EX_ROWS; i++)
        single_row(i);
    LS_RedrawData(1);
    // Asks for a new detail box, because the regions it colours may have changed.
    Effect_Detail_Draw = 1;
    return 0;
}

int effect_ex_dual_init()
{
    // One row outside Dev1 to P-Bus resets both, so the lists never start from a half-valid pair.
    if (!ex_region(EffectExRegionA) || !ex_region(EffectExRegionB))
        EffectExRegionA = EffectExRegionB = EFFECT_EX_FIRST;
    BT_SetCaption(1, EffectRegion[EffectExRegionA].caption);
    BT_SetCaption(2, EffectRegion[EffectExRegionB].caption);
    for (int list = 1; list <= 2; list++) {
        LS_SetHeadStr(list, 3, "");
        LS_SetNData(list, EFFECT_EX_ROWS);
    }
    for (int i = 0; i < EFFECT_EX_ROWS; i++) {
        dual_row(1, i);
        dual_row(2, i);
    }
    return 0;
}

void effect_ex_region_detail_draw(int n)
{
    if (!in_rows(n))
        return;
    // Paints the background first, which wipes the previous register's symbols; everything below
    // draws over it.
    effect_detail_base_draw(n, EffectC);
    EffectListRow &r = EffectC[n];
    Register_Exist_Effect_EX_AllRegion(n, r.groups);
    // Grey for a region that is not chosen, red for a chosen one whose register is locked, white
    // otherwise. Lock is looked up only for chosen regions.
    auto colour = [n](int row) -> uint32_t {
        if (!chosen_row(row))
            return 0x464646;
        return Register_Lock_Effect(row, n) ? 0xFF0000 : 0xFFFFFF;
    };
    if (r.groups[5])
        TDL_SymbolS(616, 103, "PBUS", 2, colour(EFFECT_EX_PBUS));
    if (r.groups[3] || r.groups[4]) {
        TDL_SymbolS(340, 133, "DEV", 2, 0xE48B1B);
        for (int k = 0; k < 8; k++)
            if ((r.groups[3] >> k) & 1)
                TDL_SymbolS(375 + 15 * k, 133, NumStr(static_cast<unsigned>(k + 1)), 2, colour(EFFECT_EX_FIRST + k));
        // DEV9-12 have numbers of up to two digits, so they stand 20 pixels apart instead of 15:
        // DEV10 is drawn at x 515.
        for (int k = 0; k < 4; k++)
            if ((r.groups[4] >> k) & 1)
                TDL_SymbolS(495 + 20 * k, 133, NumStr(static_cast<unsigned>(k + 9)), 2,
                            colour(EFFECT_EX_FIRST + 8 + k));
    }
    TDL_UpdateScreen();
}

int effect_ex_region2_check()
{
    // Region B gives way to A. With A at Dev2 (25) and B at P-Bus (36), B becomes 25; with A at
    // P-Bus, B becomes 36 whatever it was. Two devices are left as they are.
    if (EffectExRegionA == EFFECT_EX_PBUS || !device(EffectExRegionB))
        EffectExRegionB = EffectExRegionA;
    return 0;
}

int effect_ex_region1_check()
{
    // The mirror case, for which B is the region that stays.
    if (EffectExRegionB == EFFECT_EX_PBUS || !device(EffectExRegionA))
        EffectExRegionA = EffectExRegionB;
    return 0;
}

namespace {

void send_recall(int number)
{
    char mask[32];
    // With only DEV1 chosen, register 5 is sent as mask 0000000010000000 and number 5.
    Net_SendCommandFormat("put Effect@Effect@Recall@Recall#%s, %d", effect_bitmap_ex(mask, sizeof mask), number);
}

} // namespace

int effect_ex_single_recall_sel(int offset, int row)
{
    if (row < 0)
        return -1;
    // Offset 10 and row 4 recall register 15.
    send_recall(offset + row + 1);
    Effect_Detail_Draw = 1;
    return 0;
}

int effect_ex_single_recall_all(int offset, int count, int row)
{
    if (count <= 0 || row < 0)
        return -1;
    // Sent before the ALL handling below, which may set row to 0; the command carries the row that
    // was passed in.
    send_recall(offset + row + 1);
    // A recall concerns one register, so an active ALL is ended and the selection goes back to
    // register 1.
    if (LS_GetALL(1)) {
        LS_SetALL(1, 0);
        NB_SetVar(1, 1);
        row = 0;
        EffectExListSelC = 0;
    }
    NB_SetVar(3, 1);
    LS_SetFromN(1, row, 1, 0);
    LS_SetNowLine(1, row);
    LS_RedrawData(1);
    Effect_Detail_Draw = 1;
    return 0;
}

int effect_ex_rename_text(const char *text, char *name, size_t size)
{
    if (!name || size == 0)
        return -1;
    char work[32];
    // Works on a private copy, so the caller's text stays untouched and a null text is treated as
    // empty.
    ktr_strncpy(work, text ? text : "", sizeof work);
    StrRegName(work);
    // The name is the last field of the rename line and comes back in the
    // register lists' values and the daemon's notification lines, where
    // "#" ends a path and "@" separates its names.
    for (char *p = work; *p; p++)
        if (*p == '#' || *p == '@')
            *p = '_';
    ktr_strncpy(name, work, static_cast<unsigned>(size));
    return name[0] ? 0 : -1;
}

void EffectEx_Reset()
{
    EffectExListSelA = EffectExListSelB = EffectExListSelC = 0;
    EffectExListNum = 1;
    EffectExRegionA = EffectExRegionB = EffectExRegionC = 0;
    EffectExPaneIDA = EffectExPaneIDB = EffectExPaneIDC = 0;
}

// Effect 1-250 uses the same row arrays and attribute knob variable as Effect 1-99. Both attribute
// entries name the Lock table, as the family has no Attribute page, and a null each_group means
// there are no bank groups to walk.
const EffectFamily EffectFamilyEx = {
    .base = 0, .sel = &EffectExSel, .rowsA = EffectA, .rowsB = EffectB, .rowsC = EffectC,
    .regionA = &EffectExRegionA, .regionB = &EffectExRegionB, .regionC = &EffectExRegionC,
    .paneA = &EffectExPaneIDA, .paneB = &EffectExPaneIDB, .paneC = &EffectExPaneIDC, .attri_knob = &EffAttri_Knob,
    .report_kind = REGREPORT_EFFECT, .effect = false, .delete_title = "Effect 1-250 Delete",
    .attr_off = nb_effect_dp_effect_lock, .attr_on = nb_effect_dp_effect_lock, .group = effect_ex_region_grp,
    .single_init = effect_ex_single_init, .dual_init = effect_ex_dual_init, .single_row = single_row,
    .dual_row = dual_row, .detail = effect_ex_region_detail_draw, .mask = effect_bitmap_ex, .each_group = nullptr,
    .rows = EFFECT_EX_ROWS, .ex = true,
};

} // namespace effreg

// Produces the create and proc functions of one page and the PageProcDef that joins them. The
// pages differ only in the operation passed on; all behaviour comes from the shared page functions
// and EffectFamilyEx.
#define DP_PAGE(name, op)                                                                                          \
    int name##_create(int flag) { return effreg::effect_page_create(effreg::EffectFamilyEx, effreg::op, flag); }    \
    int name##_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)                                       \
    {                                                                                                              \
        return effreg::effect_page_proc(effreg::EffectFamilyEx, effreg::op, msg, ax, bx, cx);                      \
    }                                                                                                              \
    const PageProcDef name = {name##_proc, name##_create};
DP_PAGE(pc_effect_dp_effect_lock, EOP_LOCK)
DP_PAGE(pc_effect_dp_effect_copy, EOP_COPY)
DP_PAGE(pc_effect_dp_effect_move, EOP_MOVE)
DP_PAGE(pc_effect_dp_effect_swap, EOP_SWAP)
DP_PAGE(pc_effect_dp_effect_delete, EOP_DELETE)
DP_PAGE(pc_effect_dp_effect_rename, EOP_RENAME)
#undef DP_PAGE
