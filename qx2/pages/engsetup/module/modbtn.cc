// The four module button assignment pages, one engine driven by a row per
// page: its tree path, drawn buttons, function table, list and knob, and
// the few ways the pages differ (command form, Default, caption boxes).
#include "qx2/pages/engsetup/module/modbtn.h"

#include "qx2/draw/tdl.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

// Runs four button assignment pages through one shared procedure and one create function, each
// steered by a constant row of page data. A touch only marks a button; the next tick moves the
// highlight to it, and Set sends the function of the chosen list row for the highlighted button.
// Captions change when the notification comes back, not when the command is sent. List and knob
// both choose the row, and the per-page state carries the selection between messages. The function
// tables are filled at program start and must be full before a page is created or a value looked
// up.
ModState ModStates[4];
// Each size is the page's list rows plus "NO ASSIGN": 123, 23 and 16 plus one. The last table has
// 20 rows, "NO ASSIGN" and one further entry that lookups do not reach.
ModFunction RegName_DEVCTRL_Tbl[124], RegName_JoyTrack_Tbl[24], RegName_DSKFTB_Tbl[17], stFtbModLstStsTable_mp2[22];

namespace {

// The touch test takes left and top as inside, right and bottom as outside.
struct Rect {
    int left, top, right, bottom;
};
// Shared by two pages: one uses the first 12 rectangles, the other all 16.
constexpr Rect RegBtn_DevCtrl_Rect[16] = {
    {112, 167, 158, 213}, {170, 167, 216, 213}, {228, 167, 274, 213}, {286, 167, 332, 213},
    {344, 167, 390, 213}, {402, 167, 448, 213}, {112, 240, 158, 286}, {170, 240, 216, 286},
    {228, 240, 274, 286}, {286, 240, 332, 286}, {344, 240, 390, 286}, {402, 240, 448, 286},
    {112, 313, 158, 359}, {170, 313, 216, 359}, {228, 313, 274, 359}, {286, 313, 332, 359},
};
constexpr Rect RegBtn_DSKFTB_Rect[2] = {{185, 231, 225, 271}, {277, 231, 317, 271}};
constexpr Rect stFtbBtnRect[11] = {
    {180, 130, 226, 176}, {238, 130, 284, 176}, {122, 203, 168, 249}, {180, 203, 226, 249},
    {238, 203, 284, 249}, {122, 276, 168, 322}, {180, 276, 226, 322}, {238, 276, 284, 322},
    {122, 349, 168, 395}, {180, 349, 226, 395}, {238, 349, 284, 395},
};

// Holds what differs between the pages as data; the remaining differences are tests on kind in the
// functions below.
struct ModPage {
    int kind;
    const char *path;
    const char *item; // "" or "@Set" before the button number
    // first_no is the number of the first button in the network path. Three pages count from 0 and
    // the Fade To Black page from 1, while rectangles and state arrays are always indexed from 0.
    int buttons, first_no;
    const Rect *rects;
    const ModFunction *funcs;
    // In each page lookups is rows plus one, since "NO ASSIGN" stands right after the listed
    // functions. It can therefore be recognised in a notification but not picked in the list.
    int rows, lookups; // list rows; values looked up with "NO ASSIGN"
    // Characters of a caption that are kept, without the terminator.
    unsigned caption_max;
    const char *local; // the LOCAL path of its Set, Clear and Default
    int arrow;         // draws G_hidariya at 460,215
    int saver;         // ignores notifications while the saver shows
};
// Indexed by kind, so the order of the rows must follow the MOD_ constants.
const ModPage kPages[4] = {
    {MOD_DEVCTRL, "Engineering Setup@Panel@Config@Program Button@Device Control Module@Search Dial", "", 12, 0,
     RegBtn_DevCtrl_Rect, RegName_DEVCTRL_Tbl, 123, 124, 10,
     "LOCAL@Engineering Setup@Panel@Config@Program Button@Device Control Module@", 1, 1},
    {MOD_JOYTRACK, "Engineering Setup@Panel@Config@Program Button@Device Control Module@Joystick/Trackball Module", "",
     16, 0, RegBtn_DevCtrl_Rect, RegName_JoyTrack_Tbl, 23, 24, 10,
     "LOCAL@Engineering Setup@Panel@Config@Program Button@Joystick/Trackball Module@", 1, 1},
    {MOD_DSKFTB, "Engineering Setup@Panel@Config@Program Button@DSK/FTB Module", "@Set", 2, 0, RegBtn_DSKFTB_Rect,
     RegName_DSKFTB_Tbl, 16, 17, 10, "LOCAL@Engineering Setup@Panel@Config@Program Button@DSKFTB Module@", 0, 1},
    {MOD_FTB, "Engineering Setup@Panel@Config@Program Button@Fade To Black Module", "@Set", 11, 1, stFtbBtnRect,
     stFtbModLstStsTable_mp2, 20, 21, 15, "LOCAL@Engineering Setup@Panel@Config@Program Button@Fade To Black Module@",
     0, 0},
};

// Fills one entry: the name for the list, the value used on the network and the caption drawn on
// the button. The entry is cleared first, so a refill leaves nothing of the old texts.
void fn(ModFunction &f, const char *list, const char *value, const char *caption, const char *unshift = "",
        const char *shift = "")
{
    f = {};
    ktr_strncpy(f.list_name, list, sizeof f.list_name);
    ktr_strncpy(f.value, value, sizeof f.value);
    ktr_strncpy(f.caption, caption, sizeof f.caption);
    ktr_strncpy(f.unshift, unshift, sizeof f.unshift);
    ktr_strncpy(f.shift, shift, sizeof f.shift);
}

// "DEV1" with its caption "DEV\n  1" (two blanks before one digit, one
// before two digits), and the like.
void numbered(ModFunction &f, const char *stem, int n, int width)
{
    char name[40], caption[40];
    std::snprintf(name, sizeof name, "%s%d", stem, n);
    std::snprintf(caption, sizeof caption, "%s\n%*d", stem, width, n);
    fn(f, name, name, caption);
}

// The order fixes the list rows and the indices copied below. In the first table DEV1 to DEV12
// take 0 to 11, DELAY 12, the FM clips 13 to 20, FM LOOP 21, SBOX1 to SBOX99 22 to 120, RECUE 121,
// LOOP 122 and NO ASSIGN 123.
void fill_tables()
{
    int r = 0;
    for (int n = 1; n <= 12; n++)
        numbered(RegName_DEVCTRL_Tbl[r++], "DEV", n, 3);
    fn(RegName_DEVCTRL_Tbl[r++], "DELAY", "DELAY", "DELAY");
    for (int n = 1; n <= 8; n++) {
        char name[40], caption[40];
        std::snprintf(name, sizeof name, "FM%d CLIP", n);
        std::snprintf(caption, sizeof caption, "FM%d\nCLIP", n);
        fn(RegName_DEVCTRL_Tbl[r++], name, name, caption);
    }
    fn(RegName_DEVCTRL_Tbl[r++], "FM LOOP", "FM LOOP", "  FM\nLOOP");
    // Width 4 puts three blanks before one digit and two before two digits, which sets the number
    // at the right end of the four-letter stem.
    for (int n = 1; n <= 99; n++)
        numbered(RegName_DEVCTRL_Tbl[r++], "SBOX", n, 4);
    fn(RegName_DEVCTRL_Tbl[r++], "RECUE", "RECUE", "RECUE");
    fn(RegName_DEVCTRL_Tbl[r++], "LOOP", "LOOP", "LOOP");
    fn(RegName_DEVCTRL_Tbl[r], "NO ASSIGN", "NO ASSIGN", "");
    int j = 0;
    // Built from copies, so the first table must be complete by now. DELAY (12) and the SBOX
    // entries (22 to 120) are left out: 12 devices, 9 FM entries, RECUE and LOOP make 23 rows.
    for (int i = 0; i < 12; i++)
        RegName_JoyTrack_Tbl[j++] = RegName_DEVCTRL_Tbl[i];
    for (int i = 13; i <= 21; i++)
        RegName_JoyTrack_Tbl[j++] = RegName_DEVCTRL_Tbl[i];
    // These three indices are fixed numbers; an entry added to the first table above them would
    // shift what they pick.
    RegName_JoyTrack_Tbl[j++] = RegName_DEVCTRL_Tbl[121];
    RegName_JoyTrack_Tbl[j++] = RegName_DEVCTRL_Tbl[122];
    RegName_JoyTrack_Tbl[j] = RegName_DEVCTRL_Tbl[123];
    for (int n = 1; n <= 4; n++) {
        char name[40], caption[40];
        std::snprintf(name, sizeof name, "DSK%d", n);
        std::snprintf(caption, sizeof caption, "DSK\n  %d", n);
        fn(RegName_DSKFTB_Tbl[n - 1], name, name, caption);
    }
    for (int me = 1; me <= 3; me++)
        for (int k = 1; k <= 4; k++) {
            // The list and the button show "M/E1 KEY1", but the network value is "ME1 KEY1"
            // without the slash, and lookups compare the value.
            char list[40], value[40], caption[40];
            std::snprintf(list, sizeof list, "M/E%d KEY%d", me, k);
            std::snprintf(value, sizeof value, "ME%d KEY%d", me, k);
            std::snprintf(caption, sizeof caption, "M/E%d\nKEY%d", me, k);
            // Follows the four DSK entries: M/E1 KEY1 lands at 4 and M/E3 KEY4 at 15, just before
            // NO ASSIGN at 16.
            fn(RegName_DSKFTB_Tbl[4 * me + k - 1], list, value, caption);
        }
    fn(RegName_DSKFTB_Tbl[16], "NO ASSIGN", "NO ASSIGN", "");
    // The unshift and shift texts fill the second and third list columns; the caption goes on the
    // button.
    struct Ftb {
        const char *value, *caption, *unshift, *shift;
    };
    static constexpr Ftb kFtb[22] = {
        {"PST", "PST", "Preset", "Preset"},
        {"P/P", "P/P", "P/P PVW", "P/P Sub PVW"},
        {"M/E1", "M/E\n  1", "M/E1 PVW", "M/E1 Sub PVW"},
        {"M/E2", "M/E\n  2", "M/E2 PVW", "M/E2 Sub PVW"},
        {"M/E3", "M/E\n  3", "M/E3 PVW", "M/E3 Sub PVW"},
        {"P/P Sub", "P/P\nSUB", "P/P Sub PVW", "P/P PVW"},
        {"M/E1 Sub", "M/E\n  1\nSUB", "M/E1 Sub PVW", "M/E1 PVW"},
        {"M/E2 Sub", "M/E\n  2\nSUB", "M/E2 Sub PVW", "M/E2 PVW"},
        {"M/E3 Sub", "M/E\n  3\nSUB", "M/E3 Sub PVW", "M/E3 PVW"},
        {"P/P K", "P/P\n K", "P/P Key PVW 1", "P/P Key PVW 2"},
        {"M/E1 K", "M/E\n 1K", "M/E1 Key PVW 1", "M/E1 Key PVW 2"},
        {"M/E2 K", "M/E\n 2K", "M/E2 Key PVW 1", "M/E2 Key PVW 2"},
        {"M/E3 K", "M/E\n 3K", "M/E3 Key PVW 1", "M/E3 Key PVW 2"},
        {"P/P K2", "P/P\n K2", "P/P Key PVW 2", "P/P Key PVW 1"},
        {"M/E1 K2", "M/E\n1K2", "M/E1 Key PVW 2", "M/E1 Key PVW 1"},
        {"M/E2 K2", "M/E\n2K2", "M/E2 Key PVW 2", "M/E2 Key PVW 1"},
        {"M/E3 K2", "M/E\n3K2", "M/E3 Key PVW 2", "M/E3 Key PVW 1"},
        {"VQE V", "VQE\n  V", "VQE Monitor Video", "VQE Monitor Key"},
        {"VQE K", "VQE\n  K", "VQE Monitor Key", "VQE Monitor Video"},
        {"SHIFT", "SHIFT", "Shift", "Shift"},
        {"NO ASSIGN", "", "", ""},
        {"AUTO/AUTO", "", "", ""},
    };
    for (int i = 0; i < 22; i++) {
        // On this page the list name is the row number, "1" to "20"; the two entries after the
        // rows get an empty one.
        fn(stFtbModLstStsTable_mp2[i], i < 20 ? NumStr(static_cast<unsigned>(i + 1)) : "", kFtb[i].value,
           kFtb[i].caption, kFtb[i].unshift, kFtb[i].shift);
    }
}

// Fills the tables during static initialization. It stands below the tables and states because
// objects in one source file are constructed in the order of their definitions.
struct Init {
    Init() { ModButtons_Reset(); }
} init;

// Draws the picture and then the stored caption over it, so the caption must be in the page state
// before the call. An index outside the page's buttons is ignored.
void draw_button(const ModPage &pg, int i, bool on)
{
    if (i < 0 || i >= pg.buttons)
        return;
    const Rect &r = pg.rects[i];
    const char *caption = ModStates[pg.kind].caption[i];
    TDL_PutS(r.left, r.top, on ? G_PSELs_on : G_PSELs_off);
    const uint32_t colour = on ? 0x00DDD4 : 0xFFFFFF;
    if (pg.kind == MOD_FTB) {
        // This page's captions run to three lines, as in "M/E", "1", "SUB", so they start almost
        // at the box's edge and do not move when lit.
        TDL_SymbolCS(r.left + 1, r.top - 1, r.right - 2, r.bottom - 1, caption, 3, colour);
        return;
    }
    // A lit button's caption moves two pixels right and down along with the change of picture.
    const int s = on ? 2 : 0;
    // Offsets chosen by how the caption begins, as the texts differ in width. Captions that match
    // no case below keep 1 and 5.
    int dx = 1, dy = 5;
    if (pg.kind == MOD_DSKFTB) {
        dx = starts(caption, "DSK") ? 7 : 9;
        dy = 11;
    } else if (starts(caption, "DEV") || starts(caption, "FM")) {
        dx = 4, dy = 6;
    } else if (pg.kind == MOD_DEVCTRL && starts(caption, "SBOX")) {
        dx = 3, dy = 6;
    }
    TDL_SymbolCS(r.left + dx + s, r.top + dy + s, r.right - 2, r.bottom - 1, caption, 3, colour);
}

// For button 0 of the DSK/FTB page the command ends in "@Set@0#DSK1"; the device pages have an
// empty item and end in "@0#DEV1".
void put(const ModPage &pg, const char *button, const char *value)
{
    Net_SendCommandFormat("put %s%s@%s#%s", pg.path, pg.item, button, value);
}

// Acts on the highlighted button. Clear sends "NO ASSIGN" and needs no chosen row, while Set
// refuses a row outside the list. The caption on screen waits for the notification.
void set(const ModPage &pg, bool clear)
{
    ModState &st = ModStates[pg.kind];
    const int row = st.assign_select;
    if (!clear && (row < 0 || row >= pg.rows))
        return;
    // The number text is written when the page is created, so this relies on the page having been
    // opened.
    put(pg, st.number[st.noset], clear ? "NO ASSIGN" : pg.funcs[row].value);
}

// One command to the "Default" item stands for all buttons. The Fade To Black page stops after
// sending it and keeps its selection; the two device pages also move the highlight back to the
// first button.
void defaults(const ModPage &pg)
{
    ModState &st = ModStates[pg.kind];
    put(pg, "Default", "NO ASSIGN");
    if (pg.kind == MOD_FTB)
        return;
    // Read before the state is reset, since it tells which button is still drawn lit.
    const int touched = st.select;
    st.noset = st.change = 0;
    if (pg.kind == MOD_DSKFTB)
        return;
    draw_button(pg, 0, true);
    // Skipped for button 0, which was just lit and would be switched off again.
    if (touched != 0)
        draw_button(pg, touched, false);
    st.select = 0;
}

// Takes a notification for one button from its path, turns the value into a caption and redraws
// that button. Paths of other items fall out at the prefix test.
void notified(const ModPage &pg, const char *path, const char *value)
{
    // A notification dropped here is not kept: neither the caption nor the screen changes.
    if (pg.saver && GL_ScreenSaver_Now)
        return;
    char prefix[160];
    std::snprintf(prefix, sizeof prefix, "%s%s@", pg.path, pg.item);
    const size_t n = std::strlen(prefix);
    if (std::strncmp(path, prefix, n))
        return;
    char *end = nullptr;
    const long b = std::strtol(path + n, &end, 10);
    // Whatever follows the prefix must be a number to its end, so "Default" or "3x" is passed over
    // without a log entry.
    if (end == path + n || *end)
        return;
    // The range is checked on the number as read: a cast first would take
    // 4294967299 for button 3.
    if (b < pg.first_no || b >= pg.first_no + pg.buttons) {
        Log_Output(3, LOGMOD_PAGES, "module buttons: %.120s refused", path);
        return;
    }
    // On the Fade To Black page number 1 becomes index 0 and number 11 becomes index 10.
    const int i = static_cast<int>(b - pg.first_no);
    ModState &st = ModStates[pg.kind];
    const ModFunction *f = modbtn_lookup(pg.kind, value);
    // An unknown value leaves the old caption on three pages. The Device Control page goes on and
    // shows an empty caption, the same as for "NO ASSIGN".
    if (!f && pg.kind != MOD_DEVCTRL)
        return;
    char caption[18];
    // The limit counts the terminator: 10 gives 11 and 15 gives 16, both within the 18 bytes. The
    // comparison guards the buffer should a page row ask for more.
    ktr_strncpy(caption, f ? f->caption : "", pg.caption_max + 1 < sizeof caption ? pg.caption_max + 1 : sizeof caption);
    ktr_strncpy(st.caption[i], caption, sizeof st.caption[i]);
    st.change = i;
    // Keeps the highlight: the button is redrawn lit only when it is the current one.
    draw_button(pg, i, i == st.noset);
}

// Finds the button under the point and leaves the drawing to the next tick. A touch in the gaps
// between buttons, or while the setup is locked, changes nothing. For the first device button x
// runs from 112 to 157; 158 is already outside.
void touched(const ModPage &pg, int x, int y)
{
    if (SwrSetup_IsLocked())
        return;
    for (int i = 0; i < pg.buttons; i++) {
        const Rect &r = pg.rects[i];
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) {
            ModStates[pg.kind].select = i;
            ModStates[pg.kind].redraw = 1;
            return;
        }
    }
}

void choose_row(const ModPage &pg, int r)
{
    ModStates[pg.kind].assign_select = r;
}

int proc(const ModPage &pg, int msg, intptr_t ax, intptr_t bx)
{
    ModState &st = ModStates[pg.kind];
    switch (msg) {
    case MSG_TICK:
        // The old button is drawn off before the new one is drawn on, so touching the lit button
        // again leaves it lit. Until this runs, Set and Clear still act on the old button.
        if (st.redraw) {
            draw_button(pg, st.noset, false);
            draw_button(pg, st.select, true);
            st.noset = st.select;
            st.redraw = 0;
        }
        break;
    case MSG_TOUCHDOWN: touched(pg, static_cast<int>(ax), static_cast<int>(bx)); break;
    case MSG_COMMAND:
        if (ax && bx)
            notified(pg, MsgText(ax), MsgText(bx));
        break;
    case LMSG_LISTSEL:
        // List rows count from 0 and the knob from 1, so row 0 sets the knob to 1. The range is
        // checked before the cast to int.
        if (ax == 1 && bx >= 0 && bx < pg.rows) {
            NB_SetVar(1, static_cast<double>(bx + 1));
            choose_row(pg, static_cast<int>(bx));
        }
        break;
    case LMSG_BTNSEL:
        if (ax) {
            const char *path = MsgText(ax);
            // Only the page's own buttons carry LOCAL. The "@" in the searches matters: the words
            // "Engineering Setup" in each path would match a plain "Set".
            if (!std::strstr(path, "LOCAL"))
                break;
            if (std::strstr(path, "@Set"))
                set(pg, false);
            else if (std::strstr(path, "@Clear"))
                set(pg, true);
            else if (std::strstr(path, "@Default"))
                defaults(pg);
        }
        break;
    case LMSG_KNOBVAR:
        if (ax == 1) {
            LS_SetNowLine(1, static_cast<int>(bx) - 1);
            // The row is read back from the list instead of taken from the knob, so the chosen row
            // is the one the list really shows.
            choose_row(pg, LS_GetNowLine(1));
        }
        break;
    default: break;
    }
    return 0;
}

// One subscription per button, numbered as in the network path: 1 to 11 for Fade To Black, 0 to 15
// for the joystick page. Opening and closing share the loop, so the paths match.
void subscriptions(const ModPage &pg, const char *verb)
{
    for (int i = 0; i < pg.buttons; i++)
        Net_SendCommandFormat("%s %s%s@%d", verb, pg.path, pg.item, i + pg.first_no);
}

// Returns 1 when the page closes and 0 when it opens. Opening fills the list, draws the module
// with empty captions and highlights the first button; the names appear as notifications arrive.
int create(const ModPage &pg, int on)
{
    ModState &st = ModStates[pg.kind];
    if (!on) {
        subscriptions(pg, "remove");
        // Only this page forgets its chosen row on closing. The others keep it, and reopening
        // returns to the same line.
        if (pg.kind == MOD_FTB)
            st.assign_select = st.noset = st.select = st.change = 0;
        return 1;
    }
    subscriptions(pg, "add");
    // This page's list and knob are created here and must exist before the rows are filled below.
    if (pg.kind == MOD_FTB) {
        LS_Create(ls_engsetup_panel_config_programbutton_ftbmodule_mp2, 0);
        NB_Create(nb_engsetup_panel_config_programbutton_ftbmodule_mp2, 0);
    }
    for (int r = 0; r < pg.rows; r++) {
        const ModFunction &f = pg.funcs[r];
        if (pg.kind == MOD_FTB) {
            LS_SetData(1, 0, r, f.list_name);
            LS_SetData(1, 1, r, f.unshift);
            LS_SetData(1, 2, r, f.shift);
        } else {
            LS_SetData(1, 0, r, NumStr(static_cast<unsigned>(r + 1)));
            LS_SetData(1, 1, r, f.list_name);
        }
    }
    // The knob range follows the page's row count, so each knob position has a list row.
    NB_SetMinMax(1, 1, pg.rows);
    for (int i = 0; i < pg.buttons; i++) {
        // Kept as text because Set and Clear put it straight into the command path.
        ktr_strncpy(st.number[i], NumStr(static_cast<unsigned>(i + pg.first_no)), sizeof st.number[i]);
        st.caption[i][0] = '\0';
        const Rect &r = pg.rects[i];
        draw_button(pg, i, false);
        // The heading above a button is its network number on this page. The other pages print
        // index plus one, so the button headed 1 is addressed as "@0".
        if (pg.kind == MOD_FTB)
            TDL_SymbolCS(r.left, r.top - 14, r.right - 1, r.top, st.number[i], 3, 0xFFFFFF);
        else
            TDL_SymbolCS(r.left + 2, r.top - 14, r.right, r.top, NumStr(static_cast<unsigned>(i + 1)), 3, 0xFFFFFF);
    }
    st.noset = st.select = st.change = st.redraw = 0;
    draw_button(pg, 0, true);
    // A kept row is brought back into the list's range before list and knob are set to it.
    if (st.assign_select < 0 || st.assign_select >= pg.rows)
        st.assign_select = 0;
    LS_SetNowLine(1, st.assign_select);
    NB_SetVar(1, st.assign_select + 1);
    if (pg.arrow)
        TDL_PutS(460, 215, G_hidariya);
    if (SwrSetup_IsLocked())
        for (int id : {49, 50, 51})
            BT_SetDisable(id, 1);
    return 0;
}

// The function table takes plain functions without a page argument, so each page gets a pair that
// binds its row and drops the two unused arguments.
int dc_proc(int m, intptr_t ax, intptr_t bx, intptr_t, intptr_t) { return proc(kPages[MOD_DEVCTRL], m, ax, bx); }
int dc_create(int on) { return create(kPages[MOD_DEVCTRL], on); }
int jt_proc(int m, intptr_t ax, intptr_t bx, intptr_t, intptr_t) { return proc(kPages[MOD_JOYTRACK], m, ax, bx); }
int jt_create(int on) { return create(kPages[MOD_JOYTRACK], on); }
int dsk_proc(int m, intptr_t ax, intptr_t bx, intptr_t, intptr_t) { return proc(kPages[MOD_DSKFTB], m, ax, bx); }
int dsk_create(int on) { return create(kPages[MOD_DSKFTB], on); }
int ftb_proc(int m, intptr_t ax, intptr_t bx, intptr_t, intptr_t) { return proc(kPages[MOD_FTB], m, ax, bx); }
int ftb_create(int on) { return create(kPages[MOD_FTB], on); }

// Each path ends in "@" so that the joined "Set#*", "Clear#*" or "Default#*" gives the "@Set" form
// the procedure searches for.
#define DC_LOCAL "LOCAL@Engineering Setup@Panel@Config@Program Button@Device Control Module@"
#define JT_LOCAL "LOCAL@Engineering Setup@Panel@Config@Program Button@Joystick/Trackball Module@"
#define DSK_LOCAL "LOCAL@Engineering Setup@Panel@Config@Program Button@DSKFTB Module@"
#define FTB_LOCAL "LOCAL@Engineering Setup@Panel@Config@Program Button@Fade To Black Module@"

} // namespace

// Compares the network value exactly and returns the entry in the table itself, not a copy. A null
// value, a kind outside 0 to 3 or an unknown text gives null.
const ModFunction *modbtn_lookup(int kind, const char *value)
{
    if (kind < 0 || kind > 3 || !value)
        return nullptr;
    const ModPage &pg = kPages[kind];
    // Includes "NO ASSIGN" but stops before "AUTO/AUTO", which is therefore treated as unknown.
    for (int i = 0; i < pg.lookups; i++)
        if (!std::strcmp(pg.funcs[i].value, value))
            return &pg.funcs[i];
    return nullptr;
}

// Refills the tables and clears all four page states, including the kept list rows and the number
// texts. Nothing is drawn or sent.
void ModButtons_Reset()
{
    fill_tables();
    for (ModState &s : ModStates)
        s = {};
}

const PageProcDef pc_engsetup_panel_config_programbutton_devicecontrol = {dc_proc, dc_create};
const PageProcDef pc_engsetup_panel_config_programbutton_joytrack = {jt_proc, jt_create};
const PageProcDef pc_engsetup_panel_config_programbutton_dskftbmodule = {dsk_proc, dsk_create};
const PageProcDef pc_engsetup_panel_config_programbutton_ftbmodule = {ftb_proc, ftb_create};

// The function list right of the drawn module.
const ListDef ls_engsetup_panel_config_programbutton_devicecontrol[] = {
    {.id = 1, .columns = 2, .rows = 15, .x = 490, .y = 80, .caption = {"No", "Device Function"}, .width = {36, 120},
     .single = 1, .scroll_top = 80, .scroll_bottom = 431},
    swrgrid::kListEnd,
};
const ListDef ls_engsetup_panel_config_programbutton_joytrack[] = {
    {.id = 1, .columns = 2, .rows = 15, .x = 490, .y = 80, .caption = {"No", "Device / Clip"}, .width = {36, 120},
     .single = 1, .scroll_top = 80, .scroll_bottom = 431},
    swrgrid::kListEnd,
};
const ListDef ls_engsetup_panel_config_programbutton_dskftbmodule[] = {
    {.id = 1, .columns = 2, .rows = 15, .x = 490, .y = 80, .caption = {"No", "Key"}, .width = {36, 120},
     .single = 1, .scroll_top = 80, .scroll_bottom = 431},
    swrgrid::kListEnd,
};
// Three columns, matching the number, un-shift and shift texts written by the create function; the
// other pages fill only two.
const ListDef ls_engsetup_panel_config_programbutton_ftbmodule_mp2[] = {
    {.id = 1, .columns = 3, .rows = 15, .x = 320, .y = 80, .caption = {"No", "Un-Shift", "Shift"},
     .width = {36, 140, 140}, .single = 1, .scroll_top = 80, .scroll_bottom = 431},
    swrgrid::kListEnd,
};

const ButtonDef bt_engsetup_panel_config_programbutton_devicecontrol[] = {
    swrgrid::grid(49, "Set", nullptr, BT_EXECUTE, DC_LOCAL "Set#*"),
    swrgrid::grid(50, "Clear", nullptr, BT_EXECUTE, DC_LOCAL "Clear#*"),
    swrgrid::grid(51, "Default", nullptr, BT_EXECUTE, DC_LOCAL "Default#*"),
    swrgrid::kButtonEnd,
};
const ButtonDef bt_engsetup_panel_config_programbutton_joytrack[] = {
    swrgrid::grid(49, "Set", nullptr, BT_EXECUTE, JT_LOCAL "Set#*"),
    swrgrid::grid(50, "Clear", nullptr, BT_EXECUTE, JT_LOCAL "Clear#*"),
    swrgrid::grid(51, "Default", nullptr, BT_EXECUTE, JT_LOCAL "Default#*"),
    swrgrid::kButtonEnd,
};
// No Clear button here: on this page "NO ASSIGN" is sent by Default alone, for the whole module.
const ButtonDef bt_engsetup_panel_config_programbutton_dskftbmodule[] = {
    swrgrid::grid(49, "Set", nullptr, BT_EXECUTE, DSK_LOCAL "Set#*"),
    swrgrid::grid(51, "Default", nullptr, BT_EXECUTE, DSK_LOCAL "Default#*"),
    swrgrid::kButtonEnd,
};
const ButtonDef bt_engsetup_panel_config_programbutton_ftbmodule[] = {
    swrgrid::grid(49, "Set", nullptr, BT_EXECUTE, FTB_LOCAL "Set#*"),
    swrgrid::grid(50, "Clear", nullptr, BT_EXECUTE, FTB_LOCAL "Clear#*"),
    swrgrid::grid(51, "Default", nullptr, BT_EXECUTE, FTB_LOCAL "Default#*"),
    swrgrid::kButtonEnd,
};

// The upper limit equals the page's row count, as in the tables below; the create function sets
// the same range again from the page row.
const KnobDef nb_engsetup_panel_config_programbutton_devicecontrol[] = {
    {1, "Device\nFunction", 16, 1, 123, "Panel@Common@Knob0", 0},
    swrgrid::kKnobEnd,
};
const KnobDef nb_engsetup_panel_config_programbutton_joytrack[] = {
    {1, "Device/Clip", 16, 1, 23, "Panel@Common@Knob0", 0},
    swrgrid::kKnobEnd,
};
const KnobDef nb_engsetup_panel_config_programbutton_dskftbmodule[] = {
    {1, "Key No", 16, 1, 16, "Panel@Common@Knob0", 0},
    swrgrid::kKnobEnd,
};
const KnobDef nb_engsetup_panel_config_programbutton_ftbmodule_mp2[] = {
    {1, "Button", 16, 1, 20, "Panel@Common@Knob0", 0},
    swrgrid::kKnobEnd,
};
