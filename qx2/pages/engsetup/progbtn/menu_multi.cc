// Menu Panel (7321.19) and the three Multi Function Module assignment pages
// (7321.21 Mode Sel, 7321.22 Eff Edit, 7321.23 Macro Edit). The hub page
// 7321.20 holds only its three page jumps.
#include "qx2/pages/engsetup/progbtn/menu_multi.h"

#include "qx2/draw/scrollbar.h"
#include "qx2/draw/tdl.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

// Runs a scrolling picture of 38 menu buttons and three key-assignment pages, the latter sharing
// one set of multi_ functions steered by the rows of kMulti. A touch only records the chosen
// button and raises a redraw flag; the next tick repaints the old and the new one. Set, Clear and
// Default send a put built from the chosen button and the chosen list row, and do not touch the
// captions. Captions change when a notification arrives and its value is found in the function
// tables, which a static object fills before any page uses them.
MenuPanelFunction RegName_MenuPanel_Tbl[42];
// The last row of each table is "NO ASSIGN". The lists leave it out, but the lookup of notified
// values needs it to blank a caption.
MultiFunction RegName_ModeSel_Tbl[10], RegName_EffEdit_Tbl[17], RegName_MacroEdit_Tbl[12];
MenuPanelButton Btn_MenuPanel_No[38];
// GroupBtnSelect is the scroll position 0-4, select the chosen button and NoSet the button last
// painted as chosen. AssignSelect is the chosen list row, which is kept when the page is left.
int Btn_MenuPanel_GroupBtnSelect = 0, RegBtn_MenuPanel_select = 0, Btn_MenuPanel_NoSet = 0,
    RegBtn_MenuPanel_change = 0, RegBtn_MenuPanel_redraw = 0, Btn_MenuPanel_AssignSelect = 0;
// Indexed by the page kind, just as kMulti is, so the order of both must agree with the MULTI_
// constants.
MultiState MultiStates[3];

namespace {

constexpr const char *MenuPanelPath = "Engineering Setup@Panel@Config@Program Button@Menu Panel";
constexpr const char *MultiModeSelPath =
    "Engineering Setup@Panel@Config@Program Button@Multi Function Module@Mode Sel Assign";
constexpr const char *MultiEffMacroEditPath =
    "Engineering Setup@Panel@Config@Program Button@Multi Function Module@Eff Macro Edit Assign";
// These names serve both as part of the daemon path and as the value of the page selector buttons,
// so the two uses must stay the same text.
constexpr const char *kKeyPages[2] = {"Effect P1", "Effect P2"};
constexpr uint32_t kBlack = 0x100E18, kWhite = 0xFFFFFF, kLit = 0x00DDD4, kGrey = 0x787878;

// The order is top, left, right, bottom. The tables below are filled by position, so a swapped
// member would move the buttons.
struct Rect {
    int top, left, right, bottom;
};

// Places 0-4 and 5-9 in the two upper rows, 10-21 in three rows of four.
constexpr Rect MenuPanelBtn[22] = {
    {94, 112, 158, 140},  {94, 170, 216, 140},  {94, 228, 274, 140},  {94, 286, 332, 140},  {94, 344, 390, 140},
    {167, 112, 158, 213}, {167, 170, 216, 213}, {167, 228, 274, 213}, {167, 286, 332, 213}, {167, 344, 390, 213},
    {240, 170, 216, 286}, {240, 228, 274, 286}, {240, 286, 332, 286}, {240, 344, 390, 286}, {313, 170, 216, 359},
    {313, 228, 274, 359}, {313, 286, 332, 359}, {313, 344, 390, 359}, {386, 170, 216, 432}, {386, 228, 274, 432},
    {386, 286, 332, 432}, {386, 344, 390, 432},
};
constexpr Rect RegBtn_ModeSel_Rect[8] = {
    {106, 120, 166, 152}, {106, 180, 226, 152}, {106, 240, 286, 152}, {182, 120, 166, 228},
    {182, 180, 226, 228}, {182, 240, 286, 228}, {258, 180, 226, 304}, {258, 240, 286, 304},
};
constexpr Rect Memory_Recall_Rect[16] = {
    {110, 110, 166, 166}, {110, 174, 230, 166}, {110, 238, 294, 166}, {110, 302, 358, 166},
    {196, 110, 166, 252}, {196, 174, 230, 252}, {196, 238, 294, 252}, {196, 302, 358, 252},
    {282, 110, 166, 338}, {282, 174, 230, 338}, {282, 238, 294, 338}, {282, 302, 358, 338},
    {368, 110, 166, 424}, {368, 174, 230, 424}, {368, 238, 294, 424}, {368, 302, 358, 424},
};

// Fixed keys with their captions, per key page ("" assignable).
constexpr const char *EffEddit_BtnGray[2][16] = {
    {"EXIT", "", "", "NEXT\nPAGE", "", "", "", "STOR", "", "", "", "  RE\nWIND", "SHFT", "<<\nPREV", "    >>\nNEXT",
     "RUN"},
    {"EXIT", "", "", "NEXT\nPAGE", "", "", "", "STOR", "", "", "", "  RE\nWIND", "", "<<\nPREV", "    >>\nNEXT",
     "RUN"},
};
// Eleven keys are left assignable here: 1-6, 8-11 and 15. An empty string is what marks a key as
// assignable throughout the multi_ functions.
constexpr const char *MacroEdit_BtnGroy[16] = {"EXIT", "", "", "", "", "", "", "STOR",
                                               "",     "", "", "", "SHFT", "<<\nPREV", "    >>\nNEXT", ""};

bool in(long v, long lo, long hi) { return v >= lo && v <= hi; }

// The decimal number that ends path after prefix; false for anything else.
bool number_after(const char *path, const char *prefix, long *n)
{
    // "...@Set@12" gives 12. "...@Set@Default" is turned down because the parse stops at the D. *n
    // may have been written even when the result is false, so callers look at the result first.
    const size_t k = std::strlen(prefix);
    if (std::strncmp(path, prefix, k) || !path[k])
        return false;
    char *end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    *n = std::strtol(path + k, &end, 10);
    return !*end && !errno;
}

void fill(MultiFunction &f, const char *list, const char *value, const char *caption)
{
    ktr_strncpy(f.list_name, list, sizeof f.list_name);
    ktr_strncpy(f.value, value, sizeof f.value);
    ktr_strncpy(f.caption, caption, sizeof f.caption);
}

void fill_tables()
{
    // list is the text shown in the list, value the text exchanged with the daemon and caption the
    // text drawn on the key. They can differ: "AUX" in the list is sent as "AUX/MON".
    struct Row {
        const char *list, *value, *caption;
    };
    static constexpr Row kMenu[25] = {
        {"HOME", "TOP", "HOME"},
        {"M/E1", "M/E1", "M/E\n  1"},
        {"M/E2", "M/E2", "M/E\n  2"},
        {"M/E3", "M/E3", "M/E\n  3"},
        {"P/P", "P/P", "P/P"},
        {"FRAME MEM", "FRAME MEM", "FRAME\n  MEM"},
        {"COLOR BKGD", "COLOR BKGD", "COLOR\n BKGD"},
        {"AUX", "AUX/MON", "AUX"},
        {"CCR", "CCR", "CCR"},
        {"COPY SWAP", "COPY SWAP", "COPY\nSWAP"},
        {"MISC", "MISC", "MISC"},
        {"STATS", "STATS", "STATS"},
        {"VQE", "VQE", "VQE"},
        {"GLB EFF", "GLB EFF", " GLB\n EFF"},
        {"Router", "RTR", "RTR"},
        {"DEV", "DEV", "DEV"},
        {"MCRO", "MCRO", "MCRO"},
        {"KEY FRAME", "KEY FRAME", "  KEY\nFRAME"},
        {"EFF", "EFF", "EFF"},
        {"SNAPSHOT", "SNAPSHOT", "SNAP\nSHOT"},
        {"SHOTBOX", "SHOTBOX", "SHOT\n BOX"},
        {"FILE", "FILE", "FILE"},
        {"ENG SETUP", "ENG SETUP", "  ENG\nSETUP"},
        {"DIAG", "DIAG", "DIAG"},
        {"SUB MENU SITE", "SUB MENU SITE", " SUB\nMENU\n SITE"},
    };
    // One index runs through all three parts: the fixed names take rows 0-24, Prefs1 to Prefs16
    // take 25-40, and "NO ASSIGN" lands on 41. Adding a name means changing the table size and the
    // limits 40 and 41 used by list and knob.
    int r = 0;
    for (const Row &m : kMenu) {
        MenuPanelFunction &f = RegName_MenuPanel_Tbl[r++];
        ktr_strncpy(f.list_name, m.list, sizeof f.list_name);
        ktr_strncpy(f.value, m.value, sizeof f.value);
        ktr_strncpy(f.caption, m.caption, sizeof f.caption);
    }
    for (int n = 1; n <= 16; n++) {
        MenuPanelFunction &f = RegName_MenuPanel_Tbl[r++];
        char name[32], caption[32];
        std::snprintf(name, sizeof name, "Prefs%d", n);
        std::snprintf(caption, sizeof caption, n < 10 ? "Prefs\n   %d" : "Prefs\n  %d", n);
        ktr_strncpy(f.list_name, name, sizeof f.list_name);
        ktr_strncpy(f.value, name, sizeof f.value);
        ktr_strncpy(f.caption, caption, sizeof f.caption);
    }
    MenuPanelFunction &none = RegName_MenuPanel_Tbl[r];
    ktr_strncpy(none.list_name, "NO ASSIGN", sizeof none.list_name);
    ktr_strncpy(none.value, "NO ASSIGN", sizeof none.value);
    none.caption[0] = '\0';

    static constexpr Row kModeSel[10] = {
        {"Effect", "Effect", "EFF"},
        {"Snapshot", "Snapshot", "SNAP\nSHOT"},
        {"Shotbox", "Shotbox", "SHOT\n BOX"},
        {"Macro", "Macro", "MCRO"},
        {"Wipe Snapshot", "Wipe Snapshot", "WIPE"},
        {"VQE Wipe Snapshot", "VQE Wipe Snapshot", "VQE\nWIPE"},
        {"Transition Rate", "Transition Rate", "TRANS\n RATE"},
        {"Key Adjust", "Key Adjust", "KEY\nADJ"},
        {"Key Snapshot", "Key Snapshot", "KEY\n SS"},
        {"NO ASSIGN", "NO ASSIGN", ""},
    };
    static constexpr Row kEffEdit[17] = {
        {"Undo", "Undo", "UNDO"},
        {"Pause", "Pause", "PAUS"},
        {"Copy", "Copy", "COPY"},
        {"Paste", "Paste/Paste Before", "PSTE"},
        {"All", "All", "ALL"},
        {"Insert", "Insert/Insert Before", "INS"},
        {"Modify", "Modify/Relative Modify", "MOD"},
        {"Delete", "Delete", "DEL"},
        {"Key Frame Loop", "Key Frame Loop", "  KF\nLOOP"},
        {"Effect Duration", "Effect Duration", "EFF\nDUR"},
        {"Key Frame Duration", "Key Frame Duration", " KF\nDUR"},
        {"Delay", "Delay", "DLY"},
        {"Constant Duration", "Constant Duration", "CNST\n DUR"},
        {"Goto Timecode", "Goto Timecode", "GOTO\n   TC"},
        {"Goto Key Frame", "Goto Key Frame(Event)", "GOTO\n   KF"},
        {"From To", "From To", "FROM\n  TO"},
        {"NO ASSIGN", "NO ASSIGN", ""},
    };
    static constexpr Row kMacroEdit[12] = {
        {"Undo", "Undo", "UNDO"},
        {"Pause", "Pause", "PAUS"},
        {"Auto Insert", "Auto Insert", "AUTO\nINS"},
        {"Copy", "Copy", "COPY"},
        {"Paste", "Paste/Paste Before", "PSTE"},
        {"All", "All", "ALL"},
        {"Insert", "Insert/Insert Before", "INS"},
        {"Modify", "Modify/Relative Modify", "MOD"},
        {"Delete", "Delete", "DEL"},
        {"From To", "From To", "FROM\n  TO"},
        {"Goto Event", "Goto Key Frame(Event)", "GOTO\nEVNT"},
        {"NO ASSIGN", "NO ASSIGN", ""},
    };
    for (int i = 0; i < 10; i++)
        fill(RegName_ModeSel_Tbl[i], kModeSel[i].list, kModeSel[i].value, kModeSel[i].caption);
    for (int i = 0; i < 17; i++)
        fill(RegName_EffEdit_Tbl[i], kEffEdit[i].list, kEffEdit[i].value, kEffEdit[i].caption);
    for (int i = 0; i < 12; i++)
        fill(RegName_MacroEdit_Tbl[i], kMacroEdit[i].list, kMacroEdit[i].value, kMacroEdit[i].caption);
}

// The constructor runs during static initialisation. Objects of one source file are initialised in
// the order of their definition, so the tables above exist before they are filled.
struct Init {
    Init() { MenuMulti_Reset(); }
} init;

// ---- Menu Panel

void menupanel_drawbtn(int b, bool on)
{
    // A button scrolled out of view has no place and is not drawn. Tick and notifications rely on
    // this and call without checking.
    const int p = menupanel_place(b, Btn_MenuPanel_GroupBtnSelect);
    if (p < 0)
        return;
    const Rect &r = MenuPanelBtn[p];
    const int s = on ? 2 : 0;
    // The picture is larger than a place: fitted to it, it reaches neither
    // the band below nor the next place or the scroll bar.
    TDL_PutFitS(r.left, r.top, r.right, r.bottom, on ? G_PSELs_on : G_PSELs_off);
    // The chosen button's caption moves two pixels right and down. The text box is five pixels
    // wider than the button on both sides.
    TDL_SymbolCS(r.left - 5 + s, r.top + s, r.right + 5 + s, r.bottom + s, Btn_MenuPanel_No[b].caption, 3,
                 on ? kLit : kWhite);
}

void menupanel_allbtndraw()
{
    const int g = Btn_MenuPanel_GroupBtnSelect;
    // Starts 14 rows above the place so that the number label goes too.
    auto clear_place = [](int p) {
        const Rect &r = MenuPanelBtn[p];
        TDL_FillRectS(r.left, r.top - 14, r.right, r.bottom, kBlack);
    };
    // The places that stay empty in a group would still show the buttons of the group before.
    // Group 1 leaves place 5 unused, groups 2 to 4 leave places 0 and 5.
    if (g == 1)
        clear_place(5);
    if (g >= 2) {
        clear_place(0);
        clear_place(5);
    }
    // The 20 rows above each row of places; the first band's top row is
    // the work area's bevel (y 73-74), which stays.
    for (int row : {94, 167, 240, 313, 386})
        TDL_FillRectS(112, row - 20 < 75 ? 75 : row - 20, 390, row - 1, kBlack);
    for (int b = 0; b < 38; b++) {
        const int p = menupanel_place(b, g);
        if (p < 0)
            continue;
        menupanel_drawbtn(b, b == RegBtn_MenuPanel_select);
        const Rect &r = MenuPanelBtn[p];
        // Labels count from 1 while the daemon numbers the buttons from 0: the button labelled 6
        // is "@Set@5".
        TDL_SymbolCS(r.left, r.top - 14, r.right, r.top, NumStr(static_cast<unsigned>(b + 1)), 3, kWhite);
    }
}

// Scrolling leaves the chosen button as it is, so it can be out of view and still be the one that
// Set and Clear act on.
void menupanel_step(int g)
{
    // Knob, scroll bar position and relative steps all arrive here, and relative ones can
    // overshoot: group 4 plus 1 stays 4. An unchanged group ends at the test below without a
    // repaint.
    g = g < 0 ? 0 : g > 4 ? 4 : g;
    if (g == Btn_MenuPanel_GroupBtnSelect)
        return;
    Btn_MenuPanel_GroupBtnSelect = g;
    SB_SetPositionRedraw(0, g, 1, 5);
    NB_SetVar(1, g + 1);
    menupanel_allbtndraw();
}

void menupanel_touch(int x, int y)
{
    if (SwrSetup_IsLocked())
        return;
    for (int b = 0; b < 38; b++) {
        const int p = menupanel_place(b, Btn_MenuPanel_GroupBtnSelect);
        if (p < 0)
            continue;
        const Rect &r = MenuPanelBtn[p];
        // Left and top edges belong to the button, right and bottom ones do not. A touch on a gap
        // or label changes nothing.
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) {
            RegBtn_MenuPanel_select = b;
            // Nothing is drawn here. If two touches come before a tick, NoSet still names the
            // button painted as chosen, so that one is the one cleared.
            RegBtn_MenuPanel_redraw = 1;
            return;
        }
    }
}

void menupanel_subscriptions(const char *verb)
{
    for (int b = 0; b < 38; b++)
        Net_SendCommandFormat("%s %s@Set@%d", verb, MenuPanelPath, b);
}

int menupanel_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        if (RegBtn_MenuPanel_redraw) {
            // Off first, then on: when both are the same button, the second call leaves it lit.
            menupanel_drawbtn(Btn_MenuPanel_NoSet, false);
            menupanel_drawbtn(RegBtn_MenuPanel_select, true);
            Btn_MenuPanel_NoSet = RegBtn_MenuPanel_select;
            RegBtn_MenuPanel_redraw = 0;
        }
        break;
    case MSG_TOUCHDOWN: menupanel_touch(static_cast<int>(ax), static_cast<int>(bx)); break;
    case MSG_COMMAND:
        if (ax && bx)
            menupanel_tally(MsgText(ax), MsgText(bx));
        break;
    case LMSG_LISTSEL:
        if (ax == 2 && in(bx, 0, 40)) {
            NB_SetVar(3, static_cast<double>(bx + 1));
            Btn_MenuPanel_AssignSelect = static_cast<int>(bx);
        }
        break;
    case LMSG_KNOBVAR:
        if (ax == 1 && in(bx, 1, 5))
            menupanel_step(static_cast<int>(bx) - 1);
        else if (ax == 3 && in(bx, 1, 41)) {
            LS_SetNowLine(2, static_cast<int>(bx) - 1);
            Btn_MenuPanel_AssignSelect = static_cast<int>(bx) - 1;
        }
        break;
    case LMSG_SBSEL:
        // Scroll bar 0 is the one beside the buttons. With ax 0, cx is the new position; with 1 or
        // 2 it is a step added to the present group.
        if (bx != 0)
            break;
        if (ax == 0)
            menupanel_step(static_cast<int>(cx));
        else if (ax == 1 || ax == 2)
            menupanel_step(Btn_MenuPanel_GroupBtnSelect + static_cast<int>(cx));
        break;
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        // The text comes from the create routine, which writes each button's index into its number
        // field.
        const char *number = Btn_MenuPanel_No[RegBtn_MenuPanel_select].number;
        if (!std::strcmp(path, "LOCAL@Engineering Setup@Panel@Config@Program Button@Menu Panel@Set")) {
            // With button index 5 and list row 7 chosen, this sends "...@Set@5#AUX/MON". The drawn
            // caption waits for the notification.
            if (in(Btn_MenuPanel_AssignSelect, 0, 40))
                Net_SendCommandFormat("put %s@Set@%s#%s", MenuPanelPath, number,
                                      RegName_MenuPanel_Tbl[Btn_MenuPanel_AssignSelect].value);
        } else if (!std::strcmp(path, "LOCAL@Engineering Setup@Panel@Config@Program Button@Menu Panel@Clear")) {
            Net_SendCommandFormat("put %s@Set@%s#NO ASSIGN", MenuPanelPath, number);
        } else if (!std::strcmp(path, "LOCAL@Engineering Setup@Panel@Config@Program Button@Menu Panel@Default")) {
            // "Default" stands where the button number would be, so this put names no single
            // button.
            Net_SendCommandFormat("put %s@Set@Default#NO ASSIGN", MenuPanelPath);
        }
        break;
    }
    default: break;
    }
    return 0;
}

int menupanel_create(int on)
{
    if (!on) {
        menupanel_subscriptions("remove");
        return 1;
    }
    // Must come before the drawing below, which reads both the group and the chosen button.
    // AssignSelect is left out on purpose of this reset and only checked for range further down.
    RegBtn_MenuPanel_select = Btn_MenuPanel_NoSet = Btn_MenuPanel_GroupBtnSelect = 0;
    RegBtn_MenuPanel_change = RegBtn_MenuPanel_redraw = 0;
    menupanel_subscriptions("add");
    for (int r = 0; r < 41; r++) {
        LS_SetData(2, 0, r, NumStr(static_cast<unsigned>(r + 1)));
        LS_SetData(2, 1, r, RegName_MenuPanel_Tbl[r].list_name);
    }
    for (int b = 0; b < 38; b++) {
        ktr_strncpy(Btn_MenuPanel_No[b].number, NumStr(static_cast<unsigned>(b)), sizeof Btn_MenuPanel_No[b].number);
        // Captions start blank and are filled by notifications, so nothing from an earlier visit
        // is shown.
        Btn_MenuPanel_No[b].caption[0] = '\0';
    }
    menupanel_allbtndraw();
    CreateScrollBar(0, 402, 76, 352);
    SB_SetPositionRedraw(0, 0, 1, 5);
    if (!in(Btn_MenuPanel_AssignSelect, 0, 40))
        Btn_MenuPanel_AssignSelect = 0;
    LS_SetNowLine(2, Btn_MenuPanel_AssignSelect);
    NB_SetVar(1, 1);
    NB_SetMinMax(3, 1, 41);
    NB_SetVar(3, Btn_MenuPanel_AssignSelect + 1);
    TDL_PutS(455, 240, G_hidariya);
    // The lock disables Set, Clear and Default here; menupanel_touch tests it separately, as the
    // drawn buttons are not button objects.
    if (SwrSetup_IsLocked())
        for (int id : {49, 50, 51})
            BT_SetDisable(id, 1);
    return 0;
}

// ---- Multi Function pages

struct MultiPage {
    // rows is what list and knob offer; lookups is one more, so that a notified "NO ASSIGN" is
    // found too. caption_max leaves out the terminator, which is why one is added where it is
    // used. The funcs tables are only pointed to here and filled by fill_tables.
    int kind;
    const char *path;
    int buttons;
    const Rect *rects;
    const MultiFunction *funcs;
    int rows, lookups;
    unsigned caption_max;
    int arrow_x, arrow_y;
};
const MultiPage kMulti[3] = {
    {MULTI_MODESEL, MultiModeSelPath, 8, RegBtn_ModeSel_Rect, RegName_ModeSel_Tbl, 9, 10, 17, 346, 190},
    {MULTI_EFFEDIT, MultiEffMacroEditPath, 16, Memory_Recall_Rect, RegName_EffEdit_Tbl, 16, 17, 24, 385, 254},
    {MULTI_MACROEDIT, MultiEffMacroEditPath, 16, Memory_Recall_Rect, RegName_MacroEdit_Tbl, 11, 12, 21, 385, 254},
};

const char *fixed_caption(const MultiPage &pg, int key)
{
    // The answer for Eff Edit depends on the page now shown: key 12 is "SHFT" on the first page
    // and assignable on the second. key must already be in range.
    if (pg.kind == MULTI_EFFEDIT)
        return EffEddit_BtnGray[MultiStates[MULTI_EFFEDIT].page][key];
    if (pg.kind == MULTI_MACROEDIT)
        return MacroEdit_BtnGroy[key];
    return "";
}

char *caption_of(const MultiPage &pg, int key)
{
    MultiState &st = MultiStates[pg.kind];
    // Eff Edit alone uses both caption rows; the other kinds keep theirs in row 0.
    return st.caption[pg.kind == MULTI_EFFEDIT ? st.page : 0][key];
}

void multi_drawbtn(const MultiPage &pg, int i, bool on)
{
    if (!in(i, 0, pg.buttons - 1))
        return;
    const Rect &r = pg.rects[i];
    const bool vorla = pg.kind != MULTI_MODESEL;
    // The frame is drawn for every button: white marks the chosen one, black wipes a frame left
    // from before. It starts 20 rows above the button and so encloses the number label.
    TDL_RectS(r.left - 3, r.top - 20, r.right + 3, r.bottom + 3, on ? kWhite : kBlack);
    SDL_Surface *pic = on ? (vorla ? G_PSELs_vorla_on : G_PSELs_on) : (vorla ? G_PSELs_vorla_off : G_PSELs_off);
    // The buttons are smaller than their pictures (the Mode Sel ones also
    // stand closer than a picture is wide): each picture is fitted to its
    // rectangle, so none reaches under the chosen button's frame or into
    // the next button.
    TDL_PutFitS(r.left, r.top, r.right, r.bottom, pic);
    const char *fixed = fixed_caption(pg, i);
    // Fixed keys end here in grey, without looking at the stored caption.
    if (fixed[0]) {
        TDL_SymbolCS(r.left, r.top, r.right, r.bottom, fixed, 3, kGrey);
        return;
    }
    const int s = on ? 2 : 0;
    TDL_SymbolCS(r.left + s, r.top + s, r.right - 2, r.bottom - 1, caption_of(pg, i), 3, on ? kLit : kWhite);
}

// Number labels above the buttons: Mode Sel 1-8, the key pages count
// their assignable keys.
void multi_labels(const MultiPage &pg)
{
    int label = 0;
    for (int i = 0; i < pg.buttons; i++) {
        const Rect &r = pg.rects[i];
        // Wipes the old label before fixed keys are skipped. Going from the second Eff Edit page
        // to the first turns key 12 into a fixed key, and its number 9 has to vanish.
        TDL_FillRectS(r.left, r.top - 14, r.right, r.top - 1, kBlack);
        if (fixed_caption(pg, i)[0])
            continue;
        // On the first Eff Edit page keys 1, 2, 4, 5, 6, 8, 9 and 10 are labelled 1 to 8. The
        // label is therefore not the number used in the daemon path.
        TDL_SymbolCS(r.left, r.top - 14, r.right, r.top, NumStr(static_cast<unsigned>(++label)), 3, kWhite);
    }
}

// Key 0 is the fixed "EXIT" on the key pages, so the first key that can be chosen there is 1.
int first_key(const MultiPage &pg) { return pg.kind == MULTI_MODESEL ? 0 : 1; }

void multi_subscriptions(const MultiPage &pg, const char *verb)
{
    if (pg.kind == MULTI_MODESEL) {
        for (int b = 0; b < 8; b++)
            Net_SendCommandFormat("%s %s@Set@%d", verb, pg.path, b);
    } else if (pg.kind == MULTI_EFFEDIT) {
        // Both key pages are subscribed whichever is shown, so the captions of the hidden one are
        // up to date when it is turned to.
        for (const char *kp : kKeyPages)
            for (int k = 0; k < 16; k++)
                Net_SendCommandFormat("%s %s@%s@%d", verb, pg.path, kp, k);
    } else {
        for (int k = 0; k < 16; k++)
            Net_SendCommandFormat("%s %s@Macro@%d", verb, pg.path, k);
    }
}

// "%s@Set", "%s@Effect P1" or "%s@Macro": the item before the button number.
void item(const MultiPage &pg, char *out, size_t size)
{
    if (pg.kind == MULTI_MODESEL)
        std::snprintf(out, size, "%s@Set", pg.path);
    else if (pg.kind == MULTI_EFFEDIT)
        std::snprintf(out, size, "%s@%s", pg.path, kKeyPages[MultiStates[MULTI_EFFEDIT].page]);
    else
        std::snprintf(out, size, "%s@Macro", pg.path);
}

void multi_select(const MultiPage &pg, int key)
{
    MultiState &st = MultiStates[pg.kind];
    st.select = key;
    st.redraw = 1;
    // Each Eff Edit page remembers its own chosen key, which effedit_pagebtn_sel brings back.
    if (pg.kind == MULTI_EFFEDIT)
        st.page_sel[st.page] = key;
}

void multi_touch(const MultiPage &pg, int x, int y)
{
    if (SwrSetup_IsLocked())
        return;
    MultiState &st = MultiStates[pg.kind];
    for (int i = 0; i < pg.buttons; i++) {
        const Rect &r = pg.rects[i];
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) {
            // Fixed keys can never become the chosen key by touch, which keeps Set and Clear away
            // from them. Touching the chosen key again needs no repaint.
            if (fixed_caption(pg, i)[0] || i == st.select)
                return;
            multi_select(pg, i);
            return;
        }
    }
}

void effedit_pagebtn_sel(const char *name)
{
    const MultiPage &pg = kMulti[MULTI_EFFEDIT];
    MultiState &st = MultiStates[MULTI_EFFEDIT];
    int page = -1;
    for (int p = 0; p < 2; p++)
        if (!std::strcmp(name, kKeyPages[p]))
            page = p;
    if (page < 0)
        return;
    char line[200];
    std::snprintf(line, sizeof line, "LOCAL@%s@Page#%s", pg.path, kKeyPages[page]);
    // A local tally in the form of the selector buttons' own path and value, so that the selector
    // shows the new page.
    SendDummyTally(line);
    // Has to be set before any drawing: fixed captions, assigned captions and labels are all
    // looked up through st.page.
    st.page = page;
    for (int i = 0; i < 16; i++)
        multi_drawbtn(pg, i, false);
    multi_labels(pg);
    // noset is set along with select because the old value belongs to the page just left; the next
    // tick would otherwise unlight a key by the wrong page's number.
    st.select = st.noset = st.page_sel[page];
    multi_drawbtn(pg, st.select, true);
    st.redraw = 1;
}

void multi_buttons(const MultiPage &pg, const char *path)
{
    MultiState &st = MultiStates[pg.kind];
    char prefix[200];
    // For Eff Edit the prefix names the page now shown, so all three buttons act on that page
    // alone.
    item(pg, prefix, sizeof prefix);
    const bool set = std::strstr(path, "@Set"), clear = std::strstr(path, "@Clear"),
               deflt = std::strstr(path, "@Default");
    // Mode Sel key 4 with list row 1 chosen sends "...@Set@4#Snapshot". st.number holds the key
    // index as text, not the label above the key.
    if (set && in(st.assign_select, 0, pg.rows - 1))
        Net_SendCommandFormat("put %s@%s#%s", prefix, st.number[st.select], pg.funcs[st.assign_select].value);
    else if (clear)
        Net_SendCommandFormat("put %s@%s#NO ASSIGN", prefix, st.number[st.select]);
    else if (deflt) {
        Net_SendCommandFormat("put %s@Default#NO ASSIGN", prefix);
        // The choice goes back to the first assignable key; the repaint follows on the next tick.
        multi_select(pg, first_key(pg));
    }
}

int multi_proc(const MultiPage &pg, int msg, intptr_t ax, intptr_t bx)
{
    MultiState &st = MultiStates[pg.kind];
    switch (msg) {
    case MSG_TICK:
        if (st.redraw) {
            // The former key is unlit first, so a redraw of one and the same key ends with it lit.
            // It also removes the old white frame.
            multi_drawbtn(pg, st.noset, false);
            multi_drawbtn(pg, st.select, true);
            st.noset = st.select;
            st.redraw = 0;
        }
        break;
    case MSG_TOUCHDOWN: multi_touch(pg, static_cast<int>(ax), static_cast<int>(bx)); break;
    case MSG_COMMAND:
        if (ax && bx)
            multi_tally(pg.kind, MsgText(ax), MsgText(bx));
        break;
    case LMSG_LISTSEL:
        if (ax == 1 && in(bx, 0, pg.rows - 1)) {
            // The list counts rows from 0 and the knob from 1; each handler moves the other
            // control and stores the 0-based row.
            NB_SetVar(1, static_cast<double>(bx + 1));
            st.assign_select = static_cast<int>(bx);
        }
        break;
    case LMSG_KNOBVAR:
        if (ax == 1 && in(bx, 1, pg.rows)) {
            LS_SetNowLine(1, static_cast<int>(bx) - 1);
            st.assign_select = static_cast<int>(bx) - 1;
        }
        break;
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        if (!std::strstr(path, "LOCAL"))
            break;
        // Only Eff Edit has the page selector, whose value carries the page name. Without a value
        // the empty text matches no page and nothing changes.
        if (pg.kind == MULTI_EFFEDIT && std::strstr(path, "Page") && !std::strstr(path, "@Set") &&
            !std::strstr(path, "@Clear") && !std::strstr(path, "@Default"))
            effedit_pagebtn_sel(bx ? MsgText(bx) : "");
        else
            multi_buttons(pg, path);
        break;
    }
    default: break;
    }
    return 0;
}

int multi_create(const MultiPage &pg, int on)
{
    MultiState &st = MultiStates[pg.kind];
    if (!on) {
        multi_subscriptions(pg, "remove");
        return 1;
    }
    if (pg.kind == MULTI_EFFEDIT) {
        char line[200];
        // st.page is not reset on entry, so the page shown last comes up again and its selector
        // button has to be lit to match.
        std::snprintf(line, sizeof line, "LOCAL@%s@Page#%s", pg.path, kKeyPages[st.page]);
        SendDummyTally(line);
    }
    multi_subscriptions(pg, "add");
    for (int r = 0; r < pg.rows; r++) {
        LS_SetData(1, 0, r, NumStr(static_cast<unsigned>(r + 1)));
        LS_SetData(1, 1, r, pg.funcs[r].list_name);
    }
    NB_SetMinMax(1, 1, pg.rows);
    for (int i = 0; i < pg.buttons; i++) {
        ktr_strncpy(st.number[i], NumStr(static_cast<unsigned>(i)), sizeof st.number[i]);
        // Both caption rows are emptied, since notifications for the hidden Eff Edit page are
        // stored as well.
        st.caption[0][i][0] = st.caption[1][i][0] = '\0';
    }
    multi_labels(pg);
    if (!in(st.assign_select, 0, pg.rows - 1))
        st.assign_select = 0;
    LS_SetNowLine(1, st.assign_select);
    NB_SetVar(1, st.assign_select + 1);
    // Unlike the list row and the page, the chosen keys start afresh on each entry. Key 1 is
    // assignable on both Eff Edit pages, so one value serves both.
    st.page_sel[0] = st.page_sel[1] = first_key(pg);
    st.select = st.noset = st.change = first_key(pg);
    st.redraw = 0;
    for (int i = 0; i < pg.buttons; i++)
        multi_drawbtn(pg, i, i == st.select);
    TDL_PutS(pg.arrow_x, pg.arrow_y, G_hidariya);
    if (SwrSetup_IsLocked())
        for (int id : {49, 50, 51})
            BT_SetDisable(id, 1);
    return 0;
}

// A page procedure has no argument saying which page it serves, so each page gets a pair of
// wrappers tied to its row of kMulti.
int ms_proc(int m, intptr_t ax, intptr_t bx, intptr_t, intptr_t) { return multi_proc(kMulti[0], m, ax, bx); }
int ms_create(int on) { return multi_create(kMulti[0], on); }
int ee_proc(int m, intptr_t ax, intptr_t bx, intptr_t, intptr_t) { return multi_proc(kMulti[1], m, ax, bx); }
int ee_create(int on) { return multi_create(kMulti[1], on); }
int me_proc(int m, intptr_t ax, intptr_t bx, intptr_t, intptr_t) { return multi_proc(kMulti[2], m, ax, bx); }
int me_create(int on) { return multi_create(kMulti[2], on); }

void refused(const char *page, const char *path, const char *value)
{
    // The lengths are capped to keep the log line bounded, and a null value is logged as empty
    // text.
    Log_Output(3, LOGMOD_PAGES, "%s: %.96s#%.32s refused", page, path, value ? value : "");
}

} // namespace

// Gives the place 0-21 at which button b appears in scroll group g, or -1 when it is out of view.
// Drawing and touch both go through it, so picture and touch areas cannot drift apart.
int menupanel_place(int b, int g)
{
    if (g == 0 && in(b, 0, 21))
        return b;
    // Buttons 5-9 move up to places 0-4 and 10-25 take places 6-21, which skips place 5.
    if (g == 1 && in(b, 5, 25))
        return b <= 9 ? b - 5 : b - 4;
    // From here each group moves on by one row of four. Group 3 shows buttons 14-33: 14-17 at
    // places 1-4, then 18 at 18 - 12 = 6 and 33 at 21. Group 4 ends with button 37, the last one.
    if (in(g, 2, 4) && 4 * g + 1 < b && b < 4 * g + 22)
        return b < 4 * g + 6 ? b - 4 * g - 1 : b - 4 * g;
    return -1;
}

// Takes one "@Set@" notification: 0 when the caption was stored, -1 otherwise. Both texts must be
// non-null; the page procedure checks that before calling.
int menupanel_tally(const char *path, const char *value)
{
    // While the screen saver runs the notification is dropped whole: no drawing, but no caption
    // stored either.
    if (GL_ScreenSaver_Now)
        return -1;
    char prefix[128];
    std::snprintf(prefix, sizeof prefix, "%s@Set@", MenuPanelPath);
    long b = 0;
    // Paths of other items end here without a log entry; only a bad button number or an unknown
    // value is logged.
    if (!number_after(path, prefix, &b))
        return -1;
    if (!in(b, 0, 37)) {
        refused("Menu Panel", path, value);
        return -1;
    }
    const char *caption = nullptr;
    for (const MenuPanelFunction &f : RegName_MenuPanel_Tbl)
        if (!std::strcmp(f.value, value))
            caption = f.caption;
    // Texts that merely begin with "NO ASSIGN", and those beginning with "SPACE_", blank the
    // button instead of being refused.
    if (!caption && (!std::strncmp(value, "NO ASSIGN", 9) || !std::strncmp(value, "SPACE_", 6)))
        caption = "";
    if (!caption) {
        refused("Menu Panel", path, value);
        return -1;
    }
    ktr_strncpy(Btn_MenuPanel_No[b].caption, caption, 18);
    RegBtn_MenuPanel_change = static_cast<int>(b);
    // A button out of view is not drawn, but its caption is stored and appears when it is scrolled
    // in.
    menupanel_drawbtn(static_cast<int>(b), b == RegBtn_MenuPanel_select);
    return 0;
}

// For Eff Edit the answer holds for the page now shown. A kind or key out of range gives 0, the
// same as an assignable key.
int multi_fixed(int kind, int key)
{
    if (!in(kind, 0, 2) || !in(key, 0, kMulti[kind].buttons - 1))
        return 0;
    return fixed_caption(kMulti[kind], key)[0] ? 1 : 0;
}

int multi_tally(int kind, const char *path, const char *value)
{
    if (!in(kind, 0, 2) || !path || !value || GL_ScreenSaver_Now)
        return -1;
    const MultiPage &pg = kMulti[kind];
    MultiState &st = MultiStates[kind];
    char prefix[200];
    long key = 0;
    int page = 0;
    bool found = false;
    if (kind == MULTI_EFFEDIT) {
        // The loop stops at the first matching page name, so page keeps the index of the page the
        // notification is for, not the one on screen.
        for (int p = 0; p < 2 && !found; p++) {
            std::snprintf(prefix, sizeof prefix, "%s@%s@", pg.path, kKeyPages[p]);
            found = number_after(path, prefix, &key);
            page = p;
        }
    } else {
        std::snprintf(prefix, sizeof prefix, "%s@%s@", pg.path, kind == MULTI_MODESEL ? "Set" : "Macro");
        found = number_after(path, prefix, &key);
    }
    if (!found)
        return -1;
    // Looks in the table of the notified page rather than calling fixed_caption, which goes by the
    // page shown. Key 12 is refused for "Effect P1" and taken for "Effect P2". The range test
    // comes first so that a bad key is not used as an index.
    const bool fixed = kind == MULTI_EFFEDIT    ? in(key, 0, 15) && EffEddit_BtnGray[page][key][0]
                       : kind == MULTI_MACROEDIT ? in(key, 0, 15) && MacroEdit_BtnGroy[key][0]
                                                 : false;
    if (!in(key, 0, pg.buttons - 1) || fixed) {
        refused("Multi Function", path, value);
        return -1;
    }
    const MultiFunction *f = nullptr;
    // Runs over lookups, not rows, so "NO ASSIGN" is found and gives an empty caption. The value
    // must match in full here; the Menu Panel's prefix forms are not accepted.
    for (int i = 0; i < pg.lookups; i++)
        if (!std::strcmp(pg.funcs[i].value, value))
            f = &pg.funcs[i];
    if (!f) {
        refused("Multi Function", path, value);
        return -1;
    }
    ktr_strncpy(st.caption[page][key], f->caption, pg.caption_max + 1);
    st.change = static_cast<int>(key);
    // A caption for the hidden Eff Edit page is only stored; drawing it would put it on the wrong
    // page's key.
    if (kind != MULTI_EFFEDIT || page == st.page)
        multi_drawbtn(pg, static_cast<int>(key), key == st.select);
    return 0;
}

// Brings tables, choices and captions to their start-up state without sending or drawing anything.
// The button numbers are emptied too, so a page must be created before its Set or Clear can name a
// button.
void MenuMulti_Reset()
{
    fill_tables();
    for (MenuPanelButton &b : Btn_MenuPanel_No)
        b = {};
    Btn_MenuPanel_GroupBtnSelect = RegBtn_MenuPanel_select = Btn_MenuPanel_NoSet = 0;
    RegBtn_MenuPanel_change = RegBtn_MenuPanel_redraw = Btn_MenuPanel_AssignSelect = 0;
    for (MultiState &s : MultiStates)
        s = {};
}

int pc_engsetup_panel_config_programbutton_menupanel_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx,
                                                          intptr_t dx)
{
    return menupanel_proc(msg, ax, bx, cx, dx);
}
int pc_engsetup_panel_config_programbutton_menupanel_create(int on) { return menupanel_create(on); }

const PageProcDef pc_engsetup_panel_config_programbutton_menupanel = {
    pc_engsetup_panel_config_programbutton_menupanel_proc, pc_engsetup_panel_config_programbutton_menupanel_create};
const PageProcDef pc_engsetup_panel_config_programbutton_multimodule_modeselassign = {ms_proc, ms_create};
const PageProcDef pc_engsetup_panel_config_programbutton_multimodule_effeditassign = {ee_proc, ee_create};
const PageProcDef pc_engsetup_panel_config_programbutton_multimodule_macroeditassign = {me_proc, me_create};

// menupanel_proc compares the whole path with its own literals, so this prefix and those strings
// have to change together.
#define MP_LOCAL "LOCAL@Engineering Setup@Panel@Config@Program Button@Menu Panel@"
#define MS_LOCAL "LOCAL@Engineering Setup@Panel@Config@Program Button@Multi Function@Mode Sel Assign@"
#define EM_LOCAL "LOCAL@Engineering Setup@Panel@Config@Program Button@Multi Function Module@Eff Macro Edit Assign@"
// The create routines disable the ids 49, 50 and 51 by number when the setup is locked. On the
// multi pages only the "@Set", "@Clear" or "@Default" part of these paths is looked at.
#define SET_CLEAR_DEFAULT(P)                                                                                       \
    swrgrid::grid(49, "Set", nullptr, BT_EXECUTE, P "Set#*"),                                                      \
        swrgrid::grid(50, "Clear", nullptr, BT_EXECUTE, P "Clear#*"),                                              \
        swrgrid::grid(51, "Default", nullptr, BT_EXECUTE, P "Default#*")

const ButtonDef bt_engsetup_panel_config_programbutton_menupanel[] = {SET_CLEAR_DEFAULT(MP_LOCAL),
                                                                      swrgrid::kButtonEnd};
const ButtonDef bt_engsetup_panel_config_multimodule[] = {
    swrgrid::grid(17, "Mode Sel\nAssign", nullptr, BT_JMP, "#73210021"),
    swrgrid::grid(18, "Eff Edit\nAssign", nullptr, BT_JMP, "#73210022"),
    swrgrid::grid(19, "Macro Edit\nAssign", nullptr, BT_JMP, "#73210023"),
    swrgrid::kButtonEnd,
};
const ButtonDef bt_engsetup_panel_config_programbutton_multimodule_modeselassign[] = {SET_CLEAR_DEFAULT(MS_LOCAL),
                                                                                     swrgrid::kButtonEnd};
// The values after "Page#" must equal the kKeyPages names, as effedit_pagebtn_sel compares them in
// full.
const ButtonDef bt_engsetup_panel_config_programbutton_multimodule_effeditassign[] = {
    SET_CLEAR_DEFAULT(EM_LOCAL),
    swrgrid::grid(53, "1", "Page Select", BT_SELECTOR, EM_LOCAL "Page#Effect P1"),
    swrgrid::grid(54, "2", "Page Select", BT_SELECTOR, EM_LOCAL "Page#Effect P2"),
    swrgrid::kButtonEnd,
};
const ButtonDef bt_engsetup_panel_config_programbutton_multimodule_macroeditassign[] = {SET_CLEAR_DEFAULT(EM_LOCAL),
                                                                                       swrgrid::kButtonEnd};

// The function list right of the drawn module.
const ListDef ls_engsetup_panel_config_programbutton_menupanel[] = {
    {.id = 2, .columns = 2, .rows = 15, .x = 470, .y = 80, .caption = {"No", "Menu / Action"}, .width = {36, 140},
     .single = 1, .scroll_top = 80, .scroll_bottom = 431},
    swrgrid::kListEnd,
};
const ListDef ls_engsetup_panel_config_programbutton_multimodule_modeselassign[] = {
    {.id = 1, .columns = 2, .rows = 9, .x = 420, .y = 80, .caption = {"No", "Mode Select Assign"},
     .width = {36, 170}, .single = 1, .scroll_top = 80, .scroll_bottom = 300},
    swrgrid::kListEnd,
};
const ListDef ls_engsetup_panel_config_programbutton_multimodule_effeditassign[] = {
    {.id = 1, .columns = 2, .rows = 15, .x = 440, .y = 80, .caption = {"No", "Button Assign"}, .width = {36, 170},
     .single = 1, .scroll_top = 80, .scroll_bottom = 431},
    swrgrid::kListEnd,
};
const ListDef ls_engsetup_panel_config_programbutton_multimodule_macroeditassign[] = {
    {.id = 1, .columns = 2, .rows = 11, .x = 440, .y = 80, .caption = {"No", "Button Assign"}, .width = {36, 170},
     .single = 1, .scroll_top = 80, .scroll_bottom = 344},
    swrgrid::kListEnd,
};

// Knob 1 covers the five scroll groups and knob 3 the 41 offered functions, both counted from 1;
// the procedure subtracts one.
const KnobDef nb_engsetup_panel_config_programbutton_menupanel[] = {
    {1, "Scroll", 0x10, 1, 5, "Panel@Common@Knob0", 0},
    {3, "Menu/Action", 0x10, 1, 41, "Panel@Common@Knob2", 0},
    swrgrid::kKnobEnd,
};
// The upper limits of the three multi page knobs, 9, 16 and 11, equal rows in kMulti, which the
// create routine sets again.
const KnobDef nb_engsetup_panel_config_programbutton_multimodule_modeselassign[] = {
    {1, "Mode Sel\nAssign", 0x10, 1, 9, "Panel@Common@Knob0", 0},
    swrgrid::kKnobEnd,
};
const KnobDef nb_engsetup_panel_config_programbutton_multimodule_effeditassign[] = {
    {1, "Button\nAssign", 0x10, 1, 16, "Panel@Common@Knob0", 0},
    swrgrid::kKnobEnd,
};
const KnobDef nb_engsetup_panel_config_programbutton_multimodule_macroeditassign[] = {
    {1, "Button\nAssign", 0x10, 1, 11, "Panel@Common@Knob0", 0},
    swrgrid::kKnobEnd,
};
