// The Effect status page: everything it shows comes from the register
// cache, which reports every change of an effect register list to it
// while the page exists; its commands go to the daemon's "Effect@Effect"
// tree for every region that holds the selected register.
#include "qx2/pages/effect/effect_status.h"

#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/objects/nb_registry.h"
#include "qx2/pages/effect/effect_model.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

using effreg::EFFECT_REGION_COUNT;
using effreg::EffectRegion;

namespace effstatus {
// Effect n sits at index n - 1. All fields but region_map are rebuilt from the cache by
// effect_status_data_init; region_map is filled for the selected effect alone, when its detail
// panel is drawn.
EffectStatusEntry EffectStatus[EFFECT_STATUS_COUNT];
// Zero-based index into EffectStatus, unlike the copy numbers below; sel_number() gives the effect
// number.
int EffectStatusSel = 0;
// One-based effect numbers, with 0 for not chosen yet.
int EffectFromBuf = 0, EffectToBuf = 0;
char EffectFromStr[128], EffectToStr[128];
// Handlers set these instead of drawing, and the next MSG_TICK draws and clears them, so a burst
// of reports between two ticks costs one redraw.
int Status_Detail_Redraw = 0, Status_Select_Redraw = 0, Status_Bt_Redraw = 0;
// Nonzero means the button is greyed out; effect_status_bt_draw works them out again on each call.
int Status_Lock_Bt = 0, Status_From_Bt = 0, Status_To_Bt = 0, Status_Delete_Bt = 0, Status_Rename_Bt = 0;
} // namespace effstatus
using namespace effstatus;

// The id fixes the position: buttons are 84 wide at a pitch of 98, so 49 spans x 112 to 196 and 53
// spans 504 to 588. Ids must stay consecutive, since effect_status_bt_draw greys them as 49 + i.
#define ES_BT(ID, CAP, GROUP, TYPE, CMD)                                                                           \
    {.id = ID, .caption = CAP, .group = GROUP, .type = TYPE, .x1 = 112 + 98 * ((ID) - 49), .y1 = 448,              \
     .x2 = 112 + 98 * ((ID) - 49) + 84, .y2 = 513, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal,           \
     .tally_cb = bt_tly_normal, .command = {CMD}}
const ButtonDef bt_effect_status[] = {
    ES_BT(49, "Lock", nullptr, BT_TOGGLE, "LOCAL@Effect@Lock@Lock#*"),
    ES_BT(50, "From", "Copy", BT_EXECUTE, "LOCAL@Effect@Copy@From#*"),
    ES_BT(51, "To", "Copy", BT_EXECUTE, "LOCAL@Effect@Copy@To#*"),
    ES_BT(52, "Delete", nullptr, BT_EXECUTE, "LOCAL@Effect@Delete@Delete#*"),
    ES_BT(53, "Rename", nullptr, BT_JMP_Key, "LOCAL@Effect@Rename@Rename#*"),
    {},
};
#undef ES_BT

// Knob 1 carries the effect number itself, not the index. The entry with id -1 ends the table.
const KnobDef nb_effect_status[] = {
    {1, "Register", 16, 1, 99, "Panel@Common@Knob0", 7},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

namespace {

// The pair of null pointers ends the list.
const NamedKnobTable kNamedTables[] = {{"nb_effect_status", nb_effect_status}, {nullptr, nullptr}};
// The variable exists for its initializer, which registers the knob table during start-up, before
// a page can be opened; nothing reads the value, hence maybe_unused.
[[maybe_unused]] const int kTablesNamed = NB_RegisterTables(kNamedTables);

constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0xFF0000, kOrange = 0xE48B1B;

EffectStatusEntry &sel_entry() { return EffectStatus[EffectStatusSel]; }
int sel_number() { return EffectStatusSel + 1; }

// Tens pick the column and units the row, so effect 47 lies at x = 120 + 58 * 4 = 352 and y = 165
// + 26 * 7 = 347. Position 0 at the top left stays free because numbers start at 1.
int cell_x(int n) { return 120 + 58 * (n / 10); }
int cell_y(int n) { return 165 + 26 * (n % 10); }

// Whether the path of a local button (up to its "#") is want.
bool is_path(const char *path, const char *want)
{
    // A prefix match alone would also accept longer paths, so the character after it must be the
    // end or the "#". "LOCAL@Effect@Copy@To#5" matches "LOCAL@Effect@Copy@To"; a null path matches
    // nothing.
    size_t n = std::strlen(want);
    return path && !std::strncmp(path, want, n) && (path[n] == 0 || path[n] == '#');
}

// ---- grid

void draw_cell(int n, bool selected)
{
    const EffectStatusEntry &e = EffectStatus[n - 1];
    int x = cell_x(n), y = cell_y(n);
    // Empty is tested first and so wins over locked.
    uint32_t fill = e.empty ? 0x556571 : e.locked ? 0xFC5968 : 0xE48B1B;
    uint32_t ink = e.empty ? 0x828282 : 0x000000;
    char text[11];
    ktr_strncpy(text, e.name, sizeof text);
    // The frame is made by filling the whole cell and then a box 2 pixels smaller on each side.
    if (selected) {
        TDL_FillRectS(x, y, x + 50, y + 20, 0x00DDD4);
        TDL_FillRectS(x + 2, y + 2, x + 48, y + 18, fill);
    } else {
        TDL_FillRectS(x, y, x + 50, y + 20, fill);
    }
    TDL_SymbolBS(x + 5, y + 5, 45, 18, text, 5, ink, 0);
    TDL_UpdateRect(x, y, x + 50, y + 20);
}

// ---- detail panel

void label(int row, const char *text, int x, int y)
{
    // Red marks a register locked in this region. The test for row 38 comes second, so its grey
    // replaces the red as well.
    int n = sel_number();
    uint32_t colour = Register_Lock_Effect(row, n - 1) ? kRed : kWhite;
    if (row == 38 && !(effreg::selected[7] & 1))
        colour = 0x464646;
    TDL_SymbolS(x, y, text, 2, colour);
}

bool held(int row) { return Register_Exist_Effect(row, sel_number() - 1) != 0; }

// Also wipes the label area, so it has to run before detail_labels; otherwise labels of the
// previously selected effect would remain.
void detail_header()
{
    TDL_FillRectS(310, 80, 697, 96, 0x003241);
    TDL_FillRectS(310, 97, 697, 146, 0x081928);
    char t[64];
    std::snprintf(t, sizeof t, "%d:  %s", sel_number(), sel_entry().name);
    TDL_SymbolS(320, 84, t, 3, 0xB4FFC8);
}

// Rows are region indexes: 0-3 the main banks, 4-7 their subs, 8-15 USR, 16-23 VQE, 24-35 DEV,
// then PBUS, GPI and MCRO. The group headings test whole bytes of region_map, eight rows to a
// byte, so the map must be filled first.
void detail_labels()
{
    static const char *const Bank[4] = {"ME1", "ME2", "ME3", "P/P"};
    for (int b = 0; b < 4; b++) {
        if (held(b))
            label(b, Bank[b], 330 + 68 * b, 103);
        if (!held(4 + b))
            continue;
        // With the main bank present a short "Sub" goes beside it; alone, the sub has to name its
        // bank. For b = 1 that is "ME2" at 398 with "Sub" at 432, or just "ME2S" at 422.
        if (held(b)) {
            label(4 + b, "Sub", 364 + 68 * b, 103);
        } else {
            char t[8];
            std::snprintf(t, sizeof t, "%sS", Bank[b]);
            label(4 + b, t, 354 + 68 * b, 103);
        }
    }
    if (held(36))
        label(36, "PBUS", 616, 103);
    if (held(37))
        label(37, "GPI", 668, 103);
    if (held(38))
        label(38, "MCRO", 640, 133);
    static const char *const Digit[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
    const uint8_t *map = sel_entry().region_map;
    if (map[1])
        TDL_SymbolS(330, 118, "USR", 2, kOrange);
    if (map[2]) {
        TDL_SymbolS(500, 118, "VQE", 2, kOrange);
        TDL_SymbolS(675, 118, "ch", 2, kOrange);
    }
    // DEV covers twelve rows: byte 3 holds rows 24-31 and the low half of byte 4 holds rows 32-35.
    // The upper half belongs to PBUS, GPI and MCRO and is masked off.
    if (map[3] || (map[4] & 0x0F))
        TDL_SymbolS(340, 133, "DEV", 2, kOrange);
    for (int k = 0; k < 8; k++) {
        if (held(8 + k))
            label(8 + k, Digit[k], 360 + 15 * k, 118);
        if (held(16 + k))
            label(16 + k, Digit[k], 530 + 15 * k, 118);
        if (held(24 + k))
            label(24 + k, Digit[k], 375 + 15 * k, 133);
    }
    // DEV 9 to 12 continue where the first eight stop, 375 + 15 * 8 = 495, with a wider step to
    // fit two digits.
    for (int k = 0; k < 4; k++)
        if (held(32 + k))
            label(32 + k, Digit[8 + k], 495 + 20 * k, 133);
}

// ---- commands

void send_copy()
{
    // Needs both ends; a To pressed before a From sends nothing.
    if (!EffectFromBuf || !EffectToBuf)
        return;
    // The copy command names a region, so one goes out per region holding the source. From 5 to 12
    // the arguments are the region name, 5, 5, the name again, 12 and the name option. An empty
    // source sends none.
    for (int r = 0; r < EFFECT_REGION_COUNT; r++) {
        if (!Register_Exist_Effect(r, EffectFromBuf - 1))
            continue;
        Net_SendCommandFormat("put Effect@Effect@Copy/Merge@Copy#%s,%d,%d,%s,%d,%s", EffectRegion[r].name,
                              EffectFromBuf, EffectFromBuf, EffectRegion[r].name, EffectToBuf,
                              effreg::EffectWOName ? "true" : "false");
    }
}

// Has static storage because a pointer to it is handed to the name window and must stay valid
// after effect_status_rename_sel returns.
char RenameInitial[12];

} // namespace

// ---- status table

int effect_status_region_exist(int row, int n) { return Register_Exist_Effect(row, n - 1); }
int effect_status_region_lock(int row, int n) { return Register_Lock_Effect(row, n - 1); }

// The lowest region index wins; -1 means no region holds the effect, which is how
// effect_status_data_init recognises an empty one.
int effect_status_first_region(int n)
{
    for (int r = 0; r < EFFECT_REGION_COUNT; r++)
        if (effect_status_region_exist(r, n))
            return r;
    return -1;
}

// One locked region is enough to count the whole effect as locked, but a lock counts only where
// the region also holds the register.
int effect_status_is_lock(int n)
{
    for (int r = 0; r < EFFECT_REGION_COUNT; r++)
        if (effect_status_region_exist(r, n) && effect_status_region_lock(r, n))
            return 1;
    return 0;
}

int effect_status_data_init()
{
    for (int n = 1; n <= EFFECT_STATUS_COUNT; n++) {
        EffectStatusEntry &e = EffectStatus[n - 1];
        e.number = n;
        std::snprintf(e.name, sizeof e.name, "%d", n);
        e.locked = 0;
        e.empty = 1;
        int first = effect_status_first_region(n);
        // An empty effect keeps its old first_ fields, so what effect_status_copy_sel wrote into a
        // copy target survives a rebuild until the register turns up in the cache.
        if (first < 0)
            continue;
        e.empty = 0;
        e.first_index = first;
        e.first_mask_high = EffectRegion[first].mask_high;
        e.first_mask_low = EffectRegion[first].mask_low;
        e.first_id = EffectRegion[first].id;
        ktr_strncpy(e.first_name, EffectRegion[first].name, sizeof e.first_name);
        e.locked = effect_status_is_lock(n);
        const char *name = Register_Name_Effect(first, n - 1);
        // The shown name is the one in the first region, even if other regions differ.
        ktr_strncpy(e.name, name ? name : "", sizeof e.name);
    }
    return 0;
}

// ORs the masks of all regions holding the selected effect into 16 hex digits, high word first, so
// buf needs 17 bytes. High 0x3 and low 0x10 give "0000000300000010". Returning buf lets callers
// use it right in an argument list.
const char *effect_status_bitmap(char *buf, int size)
{
    uint32_t high = 0, low = 0;
    for (int r = 0; r < EFFECT_REGION_COUNT; r++)
        if (effect_status_region_exist(r, sel_number())) {
            high |= EffectRegion[r].mask_high;
            low |= EffectRegion[r].mask_low;
        }
    std::snprintf(buf, static_cast<size_t>(size), "%08X%08X", high, low);
    return buf;
}

// Feeds the Lock toggle a locally made tally, so it must be repeated whenever the selection or the
// table changes.
int effect_status_sslock_buttons()
{
    char line[64];
    std::snprintf(line, sizeof line, "LOCAL@Effect@Lock@Lock#%s", sel_entry().locked ? "true" : "false");
    return SendDummyTally(line);
}

int effect_status_data_tly(int kind, int index)
{
    if (kind != REGREPORT_EFFECT)
        return -1;
    if (index < 0 || index >= EFFECT_STATUS_COUNT) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "effect status: report for register index %d ignored\n", index);
        return -1;
    }
    // The report carries just an index, so the value is looked up in the region noted in
    // first_index.
    const char *value = Register_Tally_Effect(EffectStatus[index].first_index, index);
    if (!value)
        return -1;
    char text[256];
    ktr_strncpy(text, value, sizeof text);
    char *f[7];
    char want[16];
    std::snprintf(want, sizeof want, "%d", index + 1);
    // The value serves as a check: it must split into exactly six fields, the first being the
    // effect number. For index 4 that is "5".
    if (SplitVars(text, f, 7) != 6 || std::strcmp(f[0], want)) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "effect status: register %d value [%.64s] ignored\n", index + 1,
                   value);
        return -1;
    }
    // Rebuilds the whole table, as one change can alter the first region, the lock state and the
    // name together.
    effect_status_data_init();
    Status_Detail_Redraw = Status_Select_Redraw = Status_Bt_Redraw = 1;
    effect_status_sslock_buttons();
    return 0;
}

// ---- selection

int effect_status_select_sel(int n)
{
    if (n < 1 || n > EFFECT_STATUS_COUNT)
        return -1;
    // Stores the index; drawing waits for the next tick, while the Lock tally goes out at once.
    EffectStatusSel = n - 1;
    Status_Detail_Redraw = Status_Select_Redraw = Status_Bt_Redraw = 1;
    effect_status_sslock_buttons();
    return 0;
}

int effect_status_knob_sel(int value)
{
    if (value < 1 || value > EFFECT_STATUS_COUNT) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "effect status: knob value %d ignored\n", value);
        return -1;
    }
    return effect_status_select_sel(value);
}

// ---- buttons

int effect_status_lock_sel()
{
    char mask[32];
    int n = sel_number();
    // Sends the opposite of the present state and leaves the table alone; the display follows when
    // the cache reports the change.
    Net_SendCommandFormat("put Effect@Effect@Lock@Lock#%s,%d,%d,%s", effect_status_bitmap(mask, sizeof mask), n, n,
                          sel_entry().locked ? "false" : "true");
    return 0;
}

// From just remembers the selected effect, while To remembers it and sends the copy at once. Any
// other path returns -1.
int effect_status_copy_sel(const char *path)
{
    int n = sel_number();
    if (is_path(path, "LOCAL@Effect@Copy@From")) {
        EffectFromBuf = n;
        Status_Bt_Redraw = 1;
        return 0;
    }
    if (!is_path(path, "LOCAL@Effect@Copy@To"))
        return -1;
    EffectToBuf = n;
    if (EffectFromBuf >= 1 && EffectFromBuf <= EFFECT_STATUS_COUNT) {
        const EffectStatusEntry &f = EffectStatus[EffectFromBuf - 1];
        EffectStatusEntry &t = EffectStatus[n - 1];
        // Gives the target the source's first region ahead of time, so effect_status_data_tly
        // looks for the new register where the copy will put it.
        t.first_index = f.first_index;
        t.first_mask_high = f.first_mask_high;
        t.first_mask_low = f.first_mask_low;
        t.first_id = f.first_id;
        std::memcpy(t.first_name, f.first_name, sizeof t.first_name);
    }
    send_copy();
    return 0;
}

// Runs when the window is confirmed and reads the selection at that moment, not when the window
// was opened.
void effect_status_delete_sel_core(intptr_t)
{
    char mask[32];
    int n = sel_number();
    Net_SendCommandFormat("put Effect@Effect@Delete@Delete#%s,%d,%d", effect_status_bitmap(mask, sizeof mask), n, n);
    // Without its source a pending copy means nothing, so both ends are cleared; losing the target
    // clears just that end.
    if (n == EffectFromBuf) {
        EffectFromBuf = EffectToBuf = 0;
    } else if (n == EffectToBuf) {
        EffectToBuf = 0;
    }
    Status_Bt_Redraw = 1;
}

int effect_status_delete_sel()
{
    return CreateWindow(5, "Effect Delete", 1, "This operation will cause the data to be\ndeleted.\n\nContinue?",
                        WinOkFn{effect_status_delete_sel_core}, 0);
}

// Cuts the text at the first 0x7F and turns "#" and "@" into "_", since those characters divide
// the path and arguments of a command. Returns -1 if nothing is left, and size must cover the
// terminating zero.
int effect_status_clean_name(const char *text, char *name, int size)
{
    ktr_strncpy(name, text ? text : "", static_cast<unsigned>(size));
    StrRegName(name);
    for (char *p = name; *p; p++) {
        if (*p == 0x7F) {
            *p = 0;
            break;
        }
        if (*p == '#' || *p == '@')
            *p = '_';
    }
    return name[0] ? 0 : -1;
}

void effect_status_rename_exec(const char *text)
{
    char name[32];
    if (effect_status_clean_name(text, name, sizeof name) < 0) {
        Log_Output(3, LOGMOD_REGISTER_PAGES, "effect status: nothing left of the name, nothing sent\n");
        return;
    }
    char mask[32];
    Net_SendCommandFormat("put Effect@Effect@Rename@Rename#%s,%d,%s", effect_status_bitmap(mask, sizeof mask),
                          sel_number(), name);
}

int effect_status_rename_sel()
{
    ktr_strncpy(RenameInitial, sel_entry().name, sizeof RenameInitial);
    return CreateWindow(3, "Name", static_cast<const void *>(RenameInitial), WinTextFn{effect_status_rename_exec}, 8,
                        0);
}

// ---- drawing

int effect_status_detailbase_draw()
{
    detail_header();
    return 0;
}

// The map is fetched first because detail_labels reads it, and the screen is updated last, after
// the panel has been wiped and relabelled.
int effect_status_detail_draw()
{
    Register_Exist_Effect_AllRegion(EffectStatusSel, sel_entry().region_map);
    detail_header();
    detail_labels();
    TDL_UpdateScreen();
    Status_Detail_Redraw = 0;
    return 0;
}

// Units run down the left and tens across the top, using the same 26 and 58 pitch as cell_y and
// cell_x; the three must change together.
int effect_status_selbase_draw()
{
    char t[16];
    for (int k = 0; k < 10; k++) {
        std::snprintf(t, sizeof t, "%d", k);
        TDL_SymbolS(105, 171 + 26 * k, t, 3, kWhite);
        std::snprintf(t, sizeof t, "%d", 10 * k);
        TDL_SymbolS(140 + 58 * k, 150, t, 3, kWhite);
    }
    return 0;
}

// Draws every cell plain and then the selected one again, so the old highlight vanishes without
// having to be remembered.
int effect_status_sel_draw()
{
    for (int n = 1; n <= EFFECT_STATUS_COUNT; n++)
        draw_cell(n, false);
    draw_cell(sel_number(), true);
    Status_Select_Redraw = 0;
    // Clears the detail flag too, so a tick must draw the detail panel before the grid or that
    // request would be lost.
    Status_Detail_Redraw = 0;
    return 0;
}

int effect_status_bt_draw()
{
    EffectFromStr[0] = EffectToStr[0] = 0;
    const EffectStatusEntry &s = sel_entry();
    if (!EffectFromBuf) {
        std::snprintf(EffectFromStr, sizeof EffectFromStr, "From %s\n%s", "--", "--------");
        std::snprintf(EffectToStr, sizeof EffectToStr, "To %s\n%s", "--", "--------");
    } else {
        // Guards the array access; the caption still prints the stored number.
        int f = EffectFromBuf >= 1 && EffectFromBuf <= EFFECT_STATUS_COUNT ? EffectFromBuf : 1;
        std::snprintf(EffectFromStr, sizeof EffectFromStr, "From %d\n%s", EffectFromBuf, EffectStatus[f - 1].name);
        // Shows the selected effect, the one a press of To would write to, not the last
        // EffectToBuf.
        std::snprintf(EffectToStr, sizeof EffectToStr, "To %d\n%s", sel_number(), s.empty ? "--------" : s.name);
    }
    Status_Lock_Bt = s.empty;
    Status_From_Bt = s.empty;
    // An empty target is allowed, but not a locked one or the source itself.
    Status_To_Bt = !EffectFromBuf || EffectFromBuf == sel_number() || s.locked;
    Status_Delete_Bt = s.empty || s.locked;
    Status_Rename_Bt = s.empty || s.locked;
    BT_SetCaption(50, EffectFromStr);
    BT_SetCaption(51, EffectToStr);
    const int grey[5] = {Status_Lock_Bt, Status_From_Bt, Status_To_Bt, Status_Delete_Bt, Status_Rename_Bt};
    for (int i = 0; i < 5; i++)
        BT_SetDisable(49 + i, grey[i]);
    Status_Bt_Redraw = 0;
    return 0;
}

// ---- page object

int pc_effect_status_create(int on)
{
    // Closing stops the reports, so none arrive for a page that is gone.
    if (!on) {
        Register_StatusReport(0);
        return 1;
    }
    EffectStatusSel = 0;
    EffectFromBuf = EffectToBuf = 0;
    // The table must be filled before the draw calls below, which read it.
    effect_status_data_init();
    Register_StatusReport(1);
    effect_status_detail_draw();
    effect_status_selbase_draw();
    effect_status_sel_draw();
    effect_status_bt_draw();
    // Brings the knob in line with the fresh selection, index 0 being effect 1.
    NB_SetVar(1, 1);
    effect_status_sslock_buttons();
    return 0;
}

int pc_effect_status_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        if (Status_Detail_Redraw)
            effect_status_detail_draw();
        if (Status_Select_Redraw)
            effect_status_sel_draw();
        if (Status_Bt_Redraw)
            effect_status_bt_draw();
        break;
    case MSG_TOUCHDOWN: {
        int x = static_cast<int>(ax), y = static_cast<int>(bx);
        for (int n = 1; n <= EFFECT_STATUS_COUNT; n++) {
            // Both edges count as inside, so effect 47 takes x 352 to 402 and y 347 to 367.
            // Touches in the gaps between cells select nothing.
            if (x < cell_x(n) || x > cell_x(n) + 50 || y < cell_y(n) || y > cell_y(n) + 20)
                continue;
            effect_status_select_sel(n);
            // Moves the knob along, so its next turn starts from the touched effect.
            NB_SetVar(1, n);
            break;
        }
        break;
    }
    case LMSG_KNOBVAR:
        if (ax == 1)
            effect_status_knob_sel(static_cast<int>(bx));
        break;
    case LMSG_REGISTER:
        // The register index travels in cx, with the kind of report in ax.
        if (ax == REGREPORT_EFFECT)
            effect_status_data_tly(static_cast<int>(ax), static_cast<int>(cx));
        break;
    case LMSG_BTNSEL: {
        const char *path = MsgText(ax);
        if (is_path(path, "LOCAL@Effect@Lock@Lock"))
            effect_status_lock_sel();
        else if (is_path(path, "LOCAL@Effect@Copy@From") || is_path(path, "LOCAL@Effect@Copy@To"))
            effect_status_copy_sel(path);
        else if (is_path(path, "LOCAL@Effect@Delete@Delete"))
            effect_status_delete_sel();
        else if (is_path(path, "LOCAL@Effect@Rename@Rename"))
            effect_status_rename_sel();
        break;
    }
    default: break;
    }
    return 0;
}

const PageProcDef pc_effect_status = {pc_effect_status_proc, pc_effect_status_create};

// Also clears region_map and the first_ fields of empty effects, which effect_status_data_init
// leaves as they are.
void effect_status_reset()
{
    std::memset(EffectStatus, 0, sizeof EffectStatus);
    EffectStatusSel = 0;
    EffectFromBuf = EffectToBuf = 0;
    EffectFromStr[0] = EffectToStr[0] = 0;
    Status_Detail_Redraw = Status_Select_Redraw = Status_Bt_Redraw = 0;
    Status_Lock_Bt = Status_From_Bt = Status_To_Bt = Status_Delete_Bt = Status_Rename_Bt = 0;
}
