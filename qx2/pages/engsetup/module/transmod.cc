// The Transition Module page (7321.9): the bank buttons and the twelve
// assignment buttons drawn by the page, the list of the chosen group's
// functions, Set, Clear and Default.
#include "qx2/pages/engsetup/module/transmod.h"

#include "qx2/draw/tdl.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>

// Keeps each bank's assignments in TransMod by page index, draws the bank and assignment buttons
// from them, and sends changes as put commands. Set, Clear and Default leave TransMod alone; the
// new value enters it through notified(), which rebuilds the captions and raises the redraw flags
// that the next MSG_TICK serves. Which buttons exist is worked out anew from TransModAssign and
// TransKeyUnitConfig at each use, so transmod_adjust_param() must run after either of them or the
// bank changes, to move the selection off a button that is gone. List, knob and selected group
// share NowList_sel_point, which trans_listsel() keeps in range.
TransModRec TransMod[4];
int TransModAssign[4] = {4, 4, 4, 4};
int TransKeyUnitConfig[7];
int region_select = 0, mode_type_select = 0, mode_btn_select = 0, NowList_sel_point = 0;
int Trans_NormRedraw = 0, Trans_BtnRedraw = 0;
// Captions of the selected bank only, by place on the page and not by button number. They go stale
// when the bank or its assignments change, until transmod_tly_data_nameset() runs again.
char tr_bt_name[12][24];

namespace {

// LMSG_BTNSEL recognises the three buttons by "@Transition Module@" plus the word after it, so
// this prefix has to keep ending that way.
#define TM_LOCAL "LOCAL@Engineering Setup@Panel@Config@Program Button@Transition Module@"
constexpr const char *TransModPath = "Engineering Setup@Panel@Config@Program Button@Transition Module";
constexpr const char *PanelConf_Command = "Engineering Setup@Panel@Config@Compact Key Module Assign";
constexpr const char *PanelConf_MeCommand = "Engineering Setup@Panel@Config@M/E Assign";

constexpr const char *std_id[] = {"08", "09", "20", "21", "22", "23", "2C", "2D", "2E", "2F", "30", "31"};
constexpr const char *cpt_id[] = {"1B", "1C", "1D", "1E", "3C", "3D", "3E", "3F"};
constexpr const char *spl_id[] = {"10", "11", "36", "37", "40", "41"};

// These strings are list text and command value in one, and notified() compares them with strcmp,
// so spelling and order matter. The position is the number stored in TransModRec::type; the last
// entry, 11, is what Clear sends and is not offered in the list.
constexpr const char *TransModTranstype[12] = {"MIX",        "NAM",        "SUPER MIX",  "PRESET COLOR MIX",
                                               "WIPE",       "VQE",        "FM1&2 CLIP", "FM3&4 CLIP",
                                               "FM5&6 CLIP", "FM7&8 CLIP", "KF",         "No Assign"};
// Parallel to TransModTranstype: the same index gives the caption for the button face, with line
// breaks and leading blanks to centre it. Entry 11 is empty, so an unassigned button is drawn
// without text.
constexpr const char *TrTypeBtnName[12] = {"MIX",          "NAM",           "SUPER\n  MIX",  "   PST\nCOLOR\n   MIX",
                                           "WIPE",         "VQE",           "FM1&2\n CLIP", "FM3&4\n CLIP",
                                           "FM5&6\n CLIP", "FM7&8\n CLIP", "KF",            ""};
// Values sent and received for the direction group, indexed by TransModRec::norm. "Inhibit" is
// absent from the list texts below, so only Clear sends it.
constexpr const char *TransModNorm[4] = {"Normal/Reverse", "Play/Stop/Cue", "Main/Sub", "Inhibit"};
constexpr const char *TransModLimit[4] = {"Ptn Limit/KF", "Play/Stop/Cue", "Main/Sub", "Inhibit"};
constexpr const char *NormListText[3] = {"Normal/Reverse", "Play/Stop/Cue", "Main/Sub"};
// List text only: row 0 reads "Pattern Limit/KF", while the value sent for it is "Ptn Limit/KF"
// from TransModLimit. The rows must stay in the same order as that table.
constexpr const char *LimitListText[3] = {"Pattern Limit/KF", "Play/Stop/Cue", "Main/Sub"};
// Three captions per function, read at 3 * function + place. Function 1 gives entries 3 to 5,
// PLAY, STOP and CUE; function 3, Inhibit, gives three blanks.
constexpr const char *DirBtnName[12] = {"NORM", "NORM\n /REV", "REV", "PLAY", "STOP", "CUE",
                                        "MAIN", "SUB",         "",    "",     "",     ""};
constexpr const char *PtnLimitBtnName[12] = {" PTN\nLIMIT", "LIMIT\n SET", "KF", "PLAY", "STOP", "CUE",
                                             "MAIN",        "SUB",         "",   "",     "",     ""};
constexpr const char *BankStr[4] = {"1st Row", "2nd Row", "3rd Row", "4th Row"};
constexpr const char *AssignStr[5] = {"M/E-1", "M/E-2", "M/E-3", "P/P", "No Assign"};
constexpr const char *RegionBtnName[4] = {"M/E-1", "M/E-2", "M/E-3", "P/P"};
constexpr const char *RegionTitleName = "Bank Select";
constexpr const char *group_title[3] = {"Transition Type Button", "NORM / NORM/REV / REV Button",
                                        "PTN LIMIT / LIMIT SET / KF Button"};
constexpr const char *bt_info_no[12] = {"1", "2", "3", "4", "5", "6", "1", "2", "3", "1", "2", "3"};

struct Rect {
    int x1, y1, x2, y2;
};
constexpr Rect RegionBtnAssign[4] = {{400, 115, 464, 161}, {470, 115, 534, 161}, {540, 115, 604, 161},
                                     {610, 115, 674, 161}};
constexpr int kColX[3] = {132, 196, 260}, kRowY[4] = {125, 198, 294, 390};
// Places run left to right in rows of three: 0-5 are the type buttons, 6-8 the direction group and
// 9-11 the limit group. Place 7 is column 1, row 2, so its box runs from 196,294 to 242,340.
Rect trans_btn(int i) { return {kColX[i % 3], kRowY[i / 3], kColX[i % 3] + 46, kRowY[i / 3] + 46}; }

struct ListRow {
    char number[3];
    char name[24];
};
ListRow TransList[11];

// The edges do not count as inside: the first bank button, 400 to 464, takes x from 401 to 463.
bool inside(const Rect &r, int x, int y) { return x > r.x1 && x < r.x2 && y > r.y1 && y < r.y2; }
// Commands number the banks with P/P first, the page puts it last. Page index 3 becomes 0 and
// index 0 becomes 1; page_index() is the exact inverse. Every bank number in a path has to pass
// through one of the two.
int wire_bank(int r) { return (r + 1) % 4; }
int page_index(int n) { return n == 0 ? 3 : n - 1; }
// Last valid row, one less than list_rows(). Both follow mode_type_select, so that must be set
// before either is asked.
int list_max() { return mode_type_select == 0 ? 10 : 2; }
int list_rows() { return mode_type_select == 0 ? 11 : 3; }

bool in_table(const char *id, const char *const *table, size_t n)
{
    // Only two characters are compared because id points into a longer run of ids, with no
    // terminator after each.
    for (size_t i = 0; i < n; i++)
        if (!std::strncmp(id, table[i], 2))
            return true;
    return false;
}

// The button number a place stands for: on a simple module places 2 and 3
// are buttons 4 and 5.
int button_of(int place) { return transmod_is_simple_trans() && (place == 2 || place == 3) ? place + 2 : place; }

// A button hidden for the selected bank's module.
bool hidden(int i)
{
    if (transmod_is_simple_trans())
        return i >= 4;
    if (i >= 6 && i <= 8)
        return !transmod_is_norm_disp();
    if (i >= 9)
        return !transmod_is_limit_disp();
    return false;
}

// The group is reset before nb_selct_dataset() runs, and that call then fits the knob range and
// the selected row to the type list. Place 0 exists on each kind of module, so the choice is not
// refused.
void select_type_zero()
{
    mode_btn_select = 0;
    mode_type_select = 0;
    transmod_tly_data_nameset();
    nb_selct_dataset(0);
}

void transmod_norm_btn_disp()
{
    // May move to another bank, so it comes before anything that depends on the bank's kind of
    // module.
    transmod_adjust_param();
    const Rect &f = RegionBtnAssign[0], &l = RegionBtnAssign[3];
    pnl_group_frame(f.x1, f.y1, l.x2, f.y2, RegionTitleName);
    // The area from 132,95 to 373,439 also covers the assignment buttons and erases them. Whoever
    // sets Trans_NormRedraw therefore has to set Trans_BtnRedraw as well.
    TDL_FillRectS(kColX[0], kRowY[0] - 30, 373, 439, 0x100E18);
    if (!transmod_is_region_empty()) {
        TDL_SymbolS(kColX[0], kRowY[0] - 30, group_title[0], 5, 0xFFFFFF);
        if (transmod_is_norm_disp())
            TDL_SymbolS(kColX[0], kRowY[2] - 30, group_title[1], 5, 0xFFFFFF);
        if (transmod_is_limit_disp())
            TDL_SymbolS(kColX[0], kRowY[3] - 30, group_title[2], 5, 0xFFFFFF);
        for (int i = 0; i < 12; i++) {
            if (hidden(i))
                continue;
            const Rect r = trans_btn(i);
            TDL_SymbolCS(r.x1, r.y1 - 14, r.x2, r.y1, bt_info_no[i], 3, 0xFFFFFF);
        }
        TDL_PutS(400, 310, G_hidariya);
    }
    Trans_NormRedraw = 0;
}

void draw_button(const Rect &r, bool on, const char *caption, uint32_t on_text)
{
    TDL_PutS(r.x1, r.y1, on ? G_PSELs_on : G_PSELs_off);
    TDL_SymbolCS(r.x1, r.y1, r.x2, r.y2, caption, 3, on ? on_text : 0xFFFFFF);
}

// Redraws the bank buttons, the visible assignment buttons and all list rows from the current
// selection. It takes captions from tr_bt_name as they are, so changed assignments need
// transmod_tly_data_nameset() first.
void transmod_btn_draw()
{
    transmod_adjust_param();
    for (int r = 0; r < 4; r++) {
        const Rect &b = RegionBtnAssign[r];
        const bool none = transmod_is_region(r) == 0, on = r == region_select;
        TDL_PutS(b.x1, b.y1, none ? G_PSELm_dis : on ? G_PSELm_on : G_PSELm_off);
        TDL_SymbolCS(b.x1, b.y1, b.x2, b.y2, RegionBtnName[r], 3, none ? 0x808080 : on ? 0x000000 : 0xFFFFFF);
    }
    const bool empty = transmod_is_region_empty();
    if (!empty) {
        if (mode_type_select == 0 && mode_btn_select > 5)
            mode_btn_select = 0;
        for (int i = 0; i < 12; i++) {
            if (hidden(i))
                continue;
            // A type button lights alone, but the direction and limit groups light as a whole,
            // since one function is assigned to all three buttons of such a group.
            bool on = false;
            if (i < 6)
                on = mode_type_select == 0 && i == mode_btn_select;
            else if (i < 9)
                on = mode_type_select == 1;
            else
                on = mode_type_select == 2;
            draw_button(trans_btn(i), on, tr_bt_name[i], 0x00DDD4);
        }
    }
    // All 11 rows are written each time. The direction and limit lists have three entries, so rows
    // 3 to 10 must be overwritten with blanks or the type names would stay on screen.
    for (int i = 0; i < 11; i++) {
        const char *name = "";
        if (mode_type_select == 0)
            name = TrTypeBtnName[i][0] ? TransModTranstype[i] : "";
        else if (i < 3)
            name = mode_type_select == 1 ? NormListText[i] : LimitListText[i];
        if (!name[0] || empty) {
            ktr_strncpy(TransList[i].number, "  ", sizeof TransList[i].number);
            std::memset(TransList[i].name, ' ', 23);
            TransList[i].name[23] = '\0';
        } else {
            ktr_strncpy(TransList[i].number, NumStr(static_cast<unsigned>(i + 1)), sizeof TransList[i].number);
            ktr_strncpy(TransList[i].name, name, sizeof TransList[i].name);
        }
        LS_SetData(1, 0, i, TransList[i].number);
        LS_SetData(1, 1, i, TransList[i].name);
        LS_SetHStatus(1, i, 0);
    }
    Trans_BtnRedraw = 0;
}

void put_type(int b, int k, const char *value)
{
    char v[20];
    ktr_strncpy(v, value, sizeof v);
    Net_SendCommandFormat("put %s@Transtype@%d@%d#%s", TransModPath, b, k, v);
}

void put_group(const char *item, int b, const char *value)
{
    char v[20];
    ktr_strncpy(v, value, sizeof v);
    Net_SendCommandFormat("put %s@%s@%d#%s", TransModPath, item, b, v);
}

// The selected row indexes the value tables directly; trans_listsel() keeps it within 0-10 for
// types and 0-2 for the groups. For a type button the place is turned into the button number:
// place 2 of a simple module is sent as button 4.
void transmod_set(bool clear)
{
    const int b = wire_bank(region_select);
    if (mode_type_select == 0)
        put_type(b, button_of(mode_btn_select), clear ? "No Assign" : TransModTranstype[NowList_sel_point]);
    else if (mode_type_select == 1)
        put_group("Norm", b, clear ? "Inhibit" : TransModNorm[NowList_sel_point]);
    else
        put_group("Limit", b, clear ? "Inhibit" : TransModLimit[NowList_sel_point]);
}

// For the direction or limit group one value is sent. In the type group the defaults go to several
// buttons at once, not just to the selected one.
void transmod_default()
{
    const int b = wire_bank(region_select);
    if (mode_type_select == 1) {
        put_group("Norm", b, "Normal/Reverse");
    } else if (mode_type_select == 2) {
        put_group("Limit", b, "Ptn Limit/KF");
    } else if (transmod_is_simple_trans() && mode_btn_select >= 2) {
        put_type(b, 0, "MIX");
        put_type(b, 1, "NAM");
        put_type(b, 4, "WIPE");
        put_type(b, 5, "VQE");
    } else {
        // The fourth value depends on isMultiFunctionVorlapad(): button 3 gets "KF" when it holds
        // and "PRESET COLOR MIX" otherwise.
        const char *values[6] = {"MIX", "NAM", "SUPER MIX", isMultiFunctionVorlapad() ? "KF" : "PRESET COLOR MIX",
                                 "WIPE", "VQE"};
        for (int k = 0; k < 6; k++)
            put_type(b, k, values[k]);
    }
}

// Returns -1 for an unknown value. The count n may be less than the table's length, to keep its
// last entries from matching.
int index_of(const char *value, const char *const *table, int n)
{
    for (int i = 0; i < n; i++)
        if (!std::strcmp(value, table[i]))
            return i;
    return -1;
}

void refused(const char *path)
{
    Log_Output(3, LOGMOD_PAGES, "Transition Module: %.120s refused", path);
}

// The page index of the bank number that ends path after `marker`: one
// digit 0-3; -1 (logged) for anything else.
int bank_after(const char *path, const char *marker)
{
    const char *p = std::strstr(path, marker);
    if (!p)
        return -1;
    p += std::strlen(marker);
    // The digit must be the last character, so "@Limit@12" is refused instead of being taken as
    // bank 1. "@Limit@0" gives page index 3, P/P.
    if (p[0] < '0' || p[0] > '3' || p[1]) {
        refused(path);
        return -1;
    }
    return page_index(p[0] - '0');
}

// For a changed assignment: the set of visible buttons stays the same, so new captions and a
// redraw of the buttons are enough.
void after_button_notification()
{
    transmod_adjust_param();
    transmod_tly_data_nameset();
    Trans_BtnRedraw = 1;
}

// For a changed module or bank assignment: groups may appear or vanish, so the titles and the
// background are drawn again too.
void after_module_notification()
{
    transmod_adjust_param();
    Trans_NormRedraw = Trans_BtnRedraw = 1;
}

// Sorts a notification by its path and stores the value under the page index. An unknown value for
// the direction or limit group leaves the stored function as it was; an unknown transition type
// becomes no assignment.
void notified(const char *path, const char *value)
{
    if (std::strstr(path, "Limit@")) {
        const int r = bank_after(path, "@Limit@"), i = index_of(value, TransModLimit, 4);
        if (r >= 0 && i >= 0)
            TransMod[r].limit = static_cast<uint8_t>(i);
        if (r >= 0)
            after_button_notification();
    } else if (std::strstr(path, "Norm@")) {
        const int r = bank_after(path, "@Norm@"), i = index_of(value, TransModNorm, 4);
        if (r >= 0 && i >= 0)
            TransMod[r].norm = static_cast<uint8_t>(i);
        if (r >= 0)
            after_button_notification();
    } else if (std::strstr(path, "Transtype@")) {
        // "...@Transtype@<bank>@<button>", one digit each.
        const size_t n = std::strlen(path);
        // Checked from the end of the path: "...@Transtype@0@5" has the bank four places behind
        // the text's end minus one and the button last, giving page index 3 and button 5. The
        // length test comes first so that n - 4 cannot wrap.
        if (n < 4 || path[n - 4] != '@' || path[n - 2] != '@' || path[n - 1] < '0' || path[n - 1] > '5' ||
            path[n - 3] < '0' || path[n - 3] > '3') {
            refused(path);
            return;
        }
        const int r = page_index(path[n - 3] - '0'), k = path[n - 1] - '0';
        // No assignment is stored first and replaced only on a match. The search covers 11
        // entries, so "No Assign" itself is not found and leaves the 11 in place.
        TransMod[r].type[k] = 11;
        const int i = index_of(value, TransModTranstype, 11);
        if (i >= 0)
            TransMod[r].type[k] = static_cast<uint8_t>(i);
        after_button_notification();
    } else if (!std::strncmp(path, PanelConf_MeCommand, std::strlen(PanelConf_MeCommand))) {
        // Row and bank are found by searching for their names within the path and the value, and
        // the first match counts. The index in AssignStr is the page index, with 4 for no bank.
        int row = -1, bank = -1;
        for (int i = 0; i < 4 && row < 0; i++)
            if (std::strstr(path, BankStr[i]))
                row = i;
        for (int i = 0; i < 5 && bank < 0; i++)
            if (std::strstr(value, AssignStr[i]))
                bank = i;
        if (row < 0 || bank < 0)
            return;
        TransModAssign[row] = bank;
        after_module_notification();
    } else {
        char prefix[96];
        std::snprintf(prefix, sizeof prefix, "%s@KY Unit Config@", PanelConf_Command);
        const size_t n = std::strlen(prefix);
        if (std::strncmp(path, prefix, n))
            return;
        char *end = nullptr;
        const long u = std::strtol(path + n, &end, 10);
        // Accepts a whole number from 0 to 6 with nothing after it; the limit matches the seven
        // entries of TransKeyUnitConfig.
        if (end == path + n || *end || u < 0 || u > 6)
            return;
        TransKeyUnitConfig[u] = transmod_key_unit_kind(value);
        after_module_notification();
    }
}

void touch_down(int x, int y)
{
    for (int r = 0; r < 4; r++)
        if (inside(RegionBtnAssign[r], x, y)) {
            // A bank without a module cannot be selected; its button is drawn greyed.
            if (transmod_is_region(r) == 0)
                return;
            region_select = r;
            // The new bank may have another kind of module and lack the selected group, so the
            // selection is corrected before the captions are loaded.
            transmod_adjust_param();
            transmod_tly_data_nameset();
            Trans_NormRedraw = Trans_BtnRedraw = 1;
        }
    for (int i = 0; i < 12; i++)
        if (inside(trans_btn(i), x, y)) {
            if (transmod_is_region_empty())
                return;
            if (nb_selct_dataset(i))
                Trans_BtnRedraw = 1;
        }
}

// Removing walks the same paths as adding, so each subscription is undone. The M/E Assign rows are
// only read, on entry, and have nothing to remove.
void subscriptions(bool add)
{
    const char *verb = add ? "add" : "remove";
    for (int b = 0; b < 4; b++) {
        Net_SendCommandFormat("%s %s@Limit@%d", verb, TransModPath, b);
        Net_SendCommandFormat("%s %s@Norm@%d", verb, TransModPath, b);
        if (add)
            Net_SendCommandFormat("read %s@%s", PanelConf_MeCommand, BankStr[b]);
        for (int k = 0; k < 6; k++) {
            TransMod[page_index(b)].type[k] = 10;
            Net_SendCommandFormat("%s %s@Transtype@%d@%d", verb, TransModPath, b, k);
        }
    }
    for (int u = 0; u < 7; u++)
        Net_SendCommandFormat("%s %s@KY Unit Config@%d", verb, PanelConf_Command, u);
}

} // namespace

// For the bank row, 400,115 to 674,161, the band runs from 396,106 to 678,112 and the bottom line
// lies at y 163. The title box overlaps the band and so has to be drawn after it.
void pnl_group_frame(int left, int top, int right, int bottom, const char *title)
{
    TDL_FillRectS(left - 4, top - 9, right + 4, top - 3, 0x3C5096);
    TDL_LineVS(left - 4, top - 9, bottom - top + 11, 0x3C5096);
    TDL_LineVS(right + 4, top - 9, bottom - top + 11, 0x3C5096);
    TDL_LineHS(left - 4, bottom + 2, right - left + 9, 0x3C5096);
    const int tw = TDL_GetSymbolWidth(title, 2) + 8;
    TDL_FillRectS(left + 7, top - 19, left + 7 + tw, top - 4, 0x231E28);
    TDL_RectS(left + 7, top - 19, left + 7 + tw, top - 4, 0x3C5096);
    TDL_SymbolS(left + 10, top - 15, title, 2, 0xFFFFFF);
}

// A standard id decides at once, a compact id outranks a simple one, and no known id gives 0.
// "101B" starts as 3 and ends as 2; "101B08" gives 1. An odd character at the end is ignored, as
// is anything past 16 characters.
int transmod_key_unit_kind(const char *value)
{
    int kind = 0;
    const size_t n = std::strlen(value);
    for (size_t i = 0; i + 2 <= n && i < 16; i += 2) {
        const char *id = value + i;
        if (in_table(id, std_id, std::size(std_id)))
            return 1;
        if (in_table(id, cpt_id, std::size(cpt_id)))
            kind = 2;
        else if (in_table(id, spl_id, std::size(spl_id)) && kind == 0)
            kind = 3;
    }
    return kind;
}

int transmod_is_region(int r)
{
    int kind = 0;
    // Keeps the lowest kind other than 0, so standard wins over compact and compact over simple
    // when several units serve one bank. Kinds 3 and 1 together give 1.
    auto take = [&](int k) {
        if (k != 0 && (kind == 0 || k < kind))
            kind = k;
    };
    for (int i = 0; i < 4; i++)
        if (TransModAssign[i] == r)
            take(TransKeyUnitConfig[i]);
    // Units 4 to 6 belong to the three M/E banks without any assignment. P/P, index 3, gets a
    // module only through an assigned row.
    if (r >= 0 && r <= 2)
        take(TransKeyUnitConfig[4 + r]);
    return kind;
}

// True only when none of the four banks has a module, whichever bank is selected.
int transmod_is_region_empty()
{
    for (int r = 0; r < 4; r++)
        if (transmod_is_region(r))
            return 0;
    return 1;
}

int transmod_is_simple_trans() { return transmod_is_region(region_select) == 3 ? 1 : 0; }
int transmod_is_norm_disp()
{
    const int k = transmod_is_region(region_select);
    return k == 1 || k == 2 ? 1 : 0;
}
int transmod_is_limit_disp() { return transmod_is_region(region_select) == 1 ? 1 : 0; }

void transmod_tly_data_nameset()
{
    const TransModRec &t = TransMod[region_select];
    for (int k = 0; k < 6; k++)
        ktr_strncpy(tr_bt_name[k], TrTypeBtnName[t.type[k] <= 11 ? t.type[k] : 11], sizeof tr_bt_name[k]);
    // A simple module shows buttons 4 and 5 at places 2 and 3, so their captions are moved there;
    // button_of() makes the matching change when sending.
    if (transmod_is_simple_trans()) {
        ktr_strncpy(tr_bt_name[2], tr_bt_name[4], sizeof tr_bt_name[2]);
        ktr_strncpy(tr_bt_name[3], tr_bt_name[5], sizeof tr_bt_name[3]);
    }
    const int d = t.norm <= 3 ? t.norm : 3, l = t.limit <= 3 ? t.limit : 3;
    for (int k = 0; k < 3; k++) {
        ktr_strncpy(tr_bt_name[6 + k], DirBtnName[3 * d + k], sizeof tr_bt_name[0]);
        ktr_strncpy(tr_bt_name[9 + k], PtnLimitBtnName[3 * l + k], sizeof tr_bt_name[0]);
    }
}

// A row out of range, negative ones included, becomes the last row. Row 7 of the type list becomes
// row 2 when a group with three rows is chosen. The knob counts from 1, hence the added 1.
void trans_listsel(int r)
{
    const int m = list_max();
    NowList_sel_point = r >= 0 && r < m ? r : m;
    LS_SetNowLine(1, NowList_sel_point);
    NB_SetVar(1, NowList_sel_point + 1);
}

int nb_selct_dataset(int i)
{
    if (i < 0 || i > 11)
        return 0;
    // Refuses places that are not drawn for this bank's module, since touch_down() tests all
    // twelve boxes whether visible or not.
    if ((transmod_is_simple_trans() && (i == 4 || i == 5)) || (i >= 6 && i <= 8 && !transmod_is_norm_disp()) ||
        (i >= 9 && !transmod_is_limit_disp()))
        return 0;
    // The group comes first: list_rows() and the limit in trans_listsel() both depend on it, and
    // the old row has to be fitted to the new list.
    mode_type_select = i >= 9 ? 2 : i >= 6 ? 1 : 0;
    NB_SetMinMax(1, 1, list_rows());
    trans_listsel(NowList_sel_point);
    mode_btn_select = i;
    return 1;
}

// Makes the selection valid for the fitted modules. An empty bank is left for the first one that
// has a module; when there is none, everything stays as it is. Then a button or group the module
// does not have is given up for the first type button.
void transmod_adjust_param()
{
    if (transmod_is_region(region_select) == 0) {
        for (int r = 0; r < 4; r++)
            if (transmod_is_region(r)) {
                region_select = r;
                select_type_zero();
                break;
            }
        if (transmod_is_region(region_select) == 0)
            return;
    }
    if (transmod_is_simple_trans() && (mode_btn_select == 4 || mode_btn_select == 5))
        mode_btn_select = 0;
    else if ((mode_type_select == 1 && !transmod_is_norm_disp()) || (mode_type_select == 2 && !transmod_is_limit_disp()))
        select_type_zero();
}

int pc_engsetup_panel_config_programbutton_transitionmodule_proc(int msg, intptr_t ax, intptr_t bx, intptr_t,
                                                                 intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        // The background pass erases the buttons, so it must come before the button pass within
        // the same tick.
        if (Trans_NormRedraw)
            transmod_norm_btn_disp();
        if (Trans_BtnRedraw)
            transmod_btn_draw();
        break;
    case MSG_TOUCHDOWN: touch_down(static_cast<int>(ax), static_cast<int>(bx)); break;
    case MSG_COMMAND:
        if (ax && bx)
            notified(MsgText(ax), MsgText(bx));
        break;
    case LMSG_LISTSEL:
        if (ax == 1)
            trans_listsel(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL:
        if (ax && !transmod_is_region_empty()) {
            const char *path = MsgText(ax);
            if (std::strstr(path, "@Transition Module@Set"))
                transmod_set(false);
            else if (std::strstr(path, "@Transition Module@Clear"))
                transmod_set(true);
            else if (std::strstr(path, "@Transition Module@Default"))
                transmod_default();
        }
        break;
    case LMSG_KNOBVAR:
        if (ax == 1) {
            // The knob value is one above the row: 3 selects row 2. The row is read back from the
            // list, then limited and stored by trans_listsel().
            LS_SetNowLine(1, static_cast<int>(bx) - 1);
            trans_listsel(LS_GetNowLine(1));
        }
        break;
    default: break;
    }
    return 0;
}

int pc_engsetup_panel_config_programbutton_transitionmodule_create(int on)
{
    if (!on) {
        subscriptions(false);
        return 1;
    }
    subscriptions(true);
    // Forgets the modules of the last visit, so all banks count as empty and the buttons and list
    // stay blank until notifications bring the units and rows.
    for (int &a : TransModAssign)
        a = 4;
    for (int &k : TransKeyUnitConfig)
        k = 0;
    region_select = mode_type_select = mode_btn_select = NowList_sel_point = 0;
    transmod_adjust_param();
    transmod_btn_draw();
    transmod_tly_data_nameset();
    nb_selct_dataset(0);
    LS_SetNowLine(1, NowList_sel_point);
    NB_SetVar(1, NowList_sel_point + 1);
    // With the setup locked, Set, Clear and Default are disabled, while banks and buttons can
    // still be selected, as touch_down() has no such check.
    if (SwrSetup_IsLocked())
        for (int id : {49, 50, 51})
            BT_SetDisable(id, 1);
    Trans_NormRedraw = Trans_BtnRedraw = 1;
    return 0;
}

const PageProcDef pc_engsetup_panel_config_programbutton_transitionmodule = {
    pc_engsetup_panel_config_programbutton_transitionmodule_proc,
    pc_engsetup_panel_config_programbutton_transitionmodule_create};

// The 11 rows match TransList and the type list, the longest of the three. Id 1 is the number used
// in all LS_ calls here.
const ListDef ls_engsetup_panel_config_programbutton_transitionmodule[] = {
    {.id = 1, .columns = 2, .rows = 11, .x = 430, .y = 180, .caption = {"No", "Button Assign"}, .width = {40, 180},
     .single = 1, .scroll_top = 180, .scroll_bottom = 444},
    swrgrid::kListEnd,
};
const ButtonDef bt_engsetup_panel_config_programbutton_transitionmodule[] = {
    swrgrid::grid(49, "Set", nullptr, BT_EXECUTE, TM_LOCAL "Set#*"),
    swrgrid::grid(50, "Clear", nullptr, BT_EXECUTE, TM_LOCAL "Clear#*"),
    swrgrid::grid(51, "Default", nullptr, BT_EXECUTE, TM_LOCAL "Default#*"),
    swrgrid::kButtonEnd,
};
// The range 1 to 11 fits the type list; nb_selct_dataset() narrows it to 1 to 3 for the other two
// groups.
const KnobDef nb_engsetup_panel_config_programbutton_transitionmodule[] = {
    {1, "Button\nAssign", 16, 1, 11, "Panel@Common@Knob0", 0},
    swrgrid::kKnobEnd,
};
