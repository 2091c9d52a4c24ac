// The Compact Key Module Assign page (7321.15): the module buttons of the
// main base rows and the extension ports drawn by the page from the key
// units' module types, the pair caption of each from its Module Assign
// notification, the bank of each main base row, and the two sets of choice
// buttons that put a pair for the selected module.
#include "qx2/pages/engsetup/config/mp2_compact_key.h"

#include "qx2/draw/tdl.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

// Holds the key pair of 28 module buttons, four to a unit: units 0 to 3 are the main base, 4 to 6
// the extension port. Notifications reach the proc, update captions, module counts and row banks
// in cpkey, and raise flags that the next tick turns into drawing. A touch moves the selection,
// and a choice button sends a put for the selected module, whose caption waits for the
// notification. The create function resets this shared state and subscribes. The row order here is
// the number the choice buttons carry, so tables and buttons must change together.
const CpKeyPair cmd_change_tbl[6] = {
    {"DSK1-2", "PP Key1", "PP Key2", "DSK1,2"},
    {"DSK3-4", "PP Key3", "PP Key4", "DSK3,4"},
    {"Key1-2", "Key1", "Key2", "Key1,2"},
    {"Key3-4", "Key3", "Key4", "Key3,4"},
    {"No Assign", "No Assign", "No Assign", "N/A"},
    {"Default", "Default", "Default", ""},
};
// Pairs that exist for extension port modules alone. Their choices are 0 to 5, and the rows of the
// table above follow as 6 to 11. No caption stands in both tables, so a caption is enough to find
// its choice again.
const CpKeyPair cmd_ex_change_tbl[6] = {
    {"M/E-1 Key1-2", "ME1 Key1", "ME1 Key2", "M/E-1\nKey1,2"},
    {"M/E-1 Key3-4", "ME1 Key3", "ME1 Key4", "M/E-1\nKey3,4"},
    {"M/E-2 Key1-2", "ME2 Key1", "ME2 Key2", "M/E-2\nKey1,2"},
    {"M/E-2 Key3-4", "ME2 Key3", "ME2 Key4", "M/E-2\nKey3,4"},
    {"M/E-3 Key1-2", "ME3 Key1", "ME3 Key2", "M/E-3\nKey1,2"},
    {"M/E-3 Key3-4", "ME3 Key3", "ME3 Key4", "M/E-3\nKey3,4"},
};

namespace cpkey {
// Indexed by 4 * unit + module, so 0 to 15 are main base and 16 to 27 extension port. The longest
// captions, such as "M/E-1\nKey1,2", take 12 characters and a terminator.
char CpTransBtnData[28][16];
// Index into BankStr and AssignStrList for each main base row; 4 stands for no bank.
int CpTransBtnAssign[4] = {4, 4, 4, 4};
// Modules to show in each unit; 0 hides all four buttons of the unit.
int CpTranslineCnt[7];
// The selection starts at the first module of the last unit, so that unit reports can pull it down
// to the lowest unit with modules. A change_btn of 255 means no button has been drawn as selected
// yet, and now_posi is 1 while the extension choices are up.
int select_btn = 24, change_btn = 255, now_posi = 0;
// The function that serves a flag also clears it, so several notifications between two ticks cost
// one redraw.
int Pnl_ReDraw_Disp = 0, Btn_ReDraw_Disp = 0, Btn_ReDraw_AllDisp = 0;
} // namespace cpkey

using namespace cpkey;

// Macros and not constants, because the button tables join them to other string literals at
// compile time.
#define CK_CONFIG "Engineering Setup@Panel@Config"
#define CK_TRANS "LOCAL@" CK_CONFIG "@Compact Key Trans@Assign"
#define CK_TRANS_EX "LOCAL@" CK_CONFIG "@Compact Key Trans Ex@Assign"

namespace {

constexpr const char *PanelConf_Command = CK_CONFIG "@Compact Key Module Assign";
constexpr const char *PanelConf_MeCommand = CK_CONFIG "@M/E Assign";
constexpr const char *RowStr[4] = {"1st Row", "2nd Row", "3rd Row", "4th Row"};
// Wire names of the banks; AssignStrList holds the text drawn for the same index, so both must
// keep one order.
constexpr const char *BankStr[5] = {"M/E-1", "M/E-2", "M/E-3", "P/P", "No Assign"};
constexpr const char *AssignStrList[5] = {"M/E1", "M/E2", "M/E3", "P/P", " "};
constexpr const char *CompactIds[2] = {"14", "3A"};
constexpr uint32_t kLine = 0xB4B4B4, kText = 0xFFFFFF, kBack = 0x100E18, kOnText = 0x00DDD4;

// The fields run top, left, right, bottom, while the TDL calls take left first. Pass them by name.
struct Rect {
    int top, left, right, bottom;
};
// Four buttons to a row, 46 pixels square at a pitch of 50, each 2 pixels below the top of its
// table row.
constexpr Rect CpTransBtn[16] = {
    {132, 241, 287, 178}, {132, 291, 337, 178}, {132, 341, 387, 178}, {132, 391, 437, 178},
    {182, 241, 287, 228}, {182, 291, 337, 228}, {182, 341, 387, 228}, {182, 391, 437, 228},
    {232, 241, 287, 278}, {232, 291, 337, 278}, {232, 341, 387, 278}, {232, 391, 437, 278},
    {282, 241, 287, 328}, {282, 291, 337, 328}, {282, 341, 387, 328}, {282, 391, 437, 328},
};
constexpr Rect CpTransBtnEx[12] = {
    {132, 494, 540, 178}, {132, 544, 590, 178}, {132, 594, 640, 178}, {132, 644, 690, 178},
    {182, 494, 540, 228}, {182, 544, 590, 228}, {182, 594, 640, 228}, {182, 644, 690, 228},
    {232, 494, 540, 278}, {232, 544, 590, 278}, {232, 594, 640, 278}, {232, 644, 690, 278},
};
// Table cells {top, left, right, bottom}: headers, then the row names.
constexpr Rect CpTransBtnStr[7] = {
    {96, 100, 172, 128},  {96, 172, 239, 128},  {96, 239, 439, 128},  {130, 100, 172, 180},
    {180, 100, 172, 230}, {230, 100, 172, 280}, {280, 100, 172, 330},
};
constexpr const char *CpTransBtnStrText[7] = {"Bank", "Assign", "Module Assign", "1st Row", "2nd Row", "3rd Row",
                                              "4th Row"};
constexpr Rect CpTransBtnExStr[5] = {
    {96, 454, 492, 128}, {96, 492, 692, 128}, {130, 454, 492, 180}, {180, 454, 492, 230}, {230, 454, 492, 280},
};
constexpr const char *CpTransBtnExStrText[5] = {"Ext", "Module Assign", "1", "2", "3"};
constexpr Rect CpTransTitleStr[2] = {{80, 100, 200, 92}, {80, 450, 575, 92}};
constexpr const char *CpTransTitleText[2] = {"Main Base", "Extension Port"};
constexpr int kRowTop[4] = {130, 180, 230, 280};

bool is_ex(int b) { return b >= 16; }
// Does no range check: b must be 0 to 27, so an unchecked number has to pass valid_btn or shown
// first.
const Rect &btn_rect(int b) { return is_ex(b) ? CpTransBtnEx[b - 16] : CpTransBtn[b]; }
bool valid_btn(int b) { return b >= 0 && b < 28; }
// The range test comes first because it guards the index. With a count of 3 for unit 2, buttons 8,
// 9 and 10 are shown and 11 is not.
bool shown(int b) { return valid_btn(b) && b % 4 < CpTranslineCnt[b / 4]; }

// Accepts the two keys in either order, so "PP Key2" with "PP Key1" still finds the DSK1,2 row.
bool pair_is(const CpKeyPair &p, const char *a, const char *b)
{
    return (!std::strcmp(p.first, a) && !std::strcmp(p.second, b)) ||
           (!std::strcmp(p.second, a) && !std::strcmp(p.first, b));
}

void panel_conf_read(bool add)
{
    const char *verb = add ? "add" : "remove";
    for (int u = 0; u < 7; u++)
        Net_SendCommandFormat("%s %s@KY Unit Config@%d", verb, PanelConf_Command, u);
    // The address is unit and module as two hex digits: unit 5, module 2 gives 0x52, sent as "52".
    // compact_key_module_assign_tly takes the same two digits apart again.
    for (int u = 0; u < 7; u++)
        for (int m = 0; m < 4; m++)
            Net_SendCommandFormat("%s %s@Module Assign@%02x", verb, PanelConf_Command, 16 * u + m);
    // The row banks are read when the page opens and have no matching remove.
    if (add)
        for (const char *row : RowStr)
            Net_SendCommandFormat("read %s@%s", PanelConf_MeCommand, row);
}

void cells(const Rect *r, const char *const *texts, int n)
{
    for (int i = 0; i < n; i++)
        TDL_SymbolCS(r[i].left, r[i].top, r[i].right, r[i].bottom, texts[i], 3, kText);
}

void pc_engsetup_panel_config_compact_key_init()
{
    TDL_RectS(100, 96, 439, 330, kLine);
    // The lines at 128 and 130 form a double rule under the headers. The length 440 - 100 makes a
    // line end on x = 439, the right edge of the frame.
    for (int y : {128, 130, 180, 230, 280})
        TDL_LineHS(100, y, 440 - 100, kLine);
    for (int x : {172, 239})
        TDL_LineVS(x, 96, 330 - 96 + 1, kLine);
    cells(CpTransBtnStr, CpTransBtnStrText, 7);
    TDL_RectS(454, 96, 692, 280, kLine);
    for (int y : {128, 130, 180, 230})
        TDL_LineHS(454, y, 693 - 454, kLine);
    TDL_LineVS(492, 96, 280 - 96 + 1, kLine);
    cells(CpTransBtnExStr, CpTransBtnExStrText, 5);
    cells(CpTransTitleStr, CpTransTitleText, 2);
}

void pnl_assign_draw()
{
    for (int r = 0; r < 4; r++) {
        // Starts one pixel inside the cell, so wiping the old bank name leaves the ruled lines
        // standing.
        TDL_FillRectS(173, kRowTop[r] + 1, 238, kRowTop[r] + 49, kBack);
        // An index outside the table falls back to 4, the blank entry.
        const int b = CpTransBtnAssign[r] >= 0 && CpTransBtnAssign[r] <= 4 ? CpTransBtnAssign[r] : 4;
        TDL_SymbolCS(172, kRowTop[r], 239, kRowTop[r] + 50, AssignStrList[b], 3, kText);
    }
    TDL_UpdateRect(172, 130, 239, 330);
    Pnl_ReDraw_Disp = 0;
}

void draw_btn(int b, bool on)
{
    const Rect &r = btn_rect(b);
    TDL_PutS(r.left, r.top, on ? G_PSELs_on : G_PSELs_off);
    TDL_SymbolCS(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1, CpTransBtnData[b], 3, on ? kOnText : kText);
    TDL_UpdateRect(r.left, r.top, r.right, r.bottom);
}

int caption_row(const CpKeyPair *tbl, const char *caption)
{
    for (int k = 0; k < 6; k++)
        if (!std::strcmp(tbl[k].caption, caption))
            return k;
    return -1;
}

// Lights the choice button of the selected module's caption.
void btn_select_draw()
{
    if (!valid_btn(select_btn))
        return;
    const char *caption = CpTransBtnData[select_btn];
    int n = 6;
    // The caption is looked up in both tables because an extension module can hold a pair from
    // either one.
    const int ex = caption_row(cmd_ex_change_tbl, caption), main = caption_row(cmd_change_tbl, caption);
    if (is_ex(select_btn) && ex >= 0)
        n = ex;
    else if (main >= 0)
        n = is_ex(select_btn) ? main + 6 : main;
    char line[128];
    std::snprintf(line, sizeof line, "%s#%d", is_ex(select_btn) ? CK_TRANS_EX : CK_TRANS, n);
    SendDummyTally(line);
}

void create_choice_set(int posi)
{
    // Clears the whole choice area first, since the two sets have different numbers of buttons and
    // the larger would show behind the smaller.
    TDL_FillRectS(100, 332, 700, 520, kBack);
    BT_Create(posi ? bt_engsetup_panel_config_compact_key_module_assign_ex
                   : bt_engsetup_panel_config_compact_key_module_assign,
              0);
    // The lock has to be applied again to each set put up here. Ids 33 to 38 belong to the
    // extension set alone; 49 to 54 are in both.
    if (SwrSetup_IsLocked())
        for (int id : {33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54})
            BT_SetDisable(id, 1);
    TDL_UpdateRect(100, 332, 700, 520);
    now_posi = posi;
}

// Moves the lit state from change_btn to select_btn. The flag is cleared before the early return,
// so touching the selected button again does not leave it pending.
void btn_assign_draw()
{
    Btn_ReDraw_Disp = 0;
    if (change_btn == select_btn || !valid_btn(select_btn))
        return;
    // The old button may have gone since it was drawn, because its unit now reports fewer modules,
    // and 255 fails this test too.
    if (shown(change_btn))
        draw_btn(change_btn, false);
    draw_btn(select_btn, true);
    const int posi = is_ex(select_btn) ? 1 : 0;
    // The set is swapped before btn_select_draw sends its tally, so the buttons the tally names
    // are already there.
    if (posi != now_posi)
        create_choice_set(posi);
    change_btn = select_btn;
    btn_select_draw();
}

void compact_key_module_assign_disp()
{
    Btn_ReDraw_AllDisp = 0;
    // All 28 places are wiped, not just the shown ones, so that modules no longer counted
    // disappear.
    for (int b = 0; b < 28; b++) {
        const Rect &r = btn_rect(b);
        TDL_FillRectS(r.left, r.top, r.right, r.bottom, kBack);
    }
    for (int b = 0; b < 28; b++) {
        if (!shown(b))
            continue;
        draw_btn(b, b == select_btn);
        if (b == select_btn)
            btn_select_draw();
    }
    TDL_UpdateRect(241, 132, 690, 328);
}

// Finds row and bank by searching for their names inside path and value. Both must be known, or
// nothing changes and no redraw is asked for.
int pnl_assign_tly(const char *path, const char *value)
{
    int row = -1, bank = -1;
    for (int i = 0; i < 4 && row < 0; i++)
        if (std::strstr(path, RowStr[i]))
            row = i;
    for (int i = 0; i < 5 && bank < 0; i++)
        if (std::strstr(value, BankStr[i]))
            bank = i;
    if (row < 0 || bank < 0)
        return 0;
    CpTransBtnAssign[row] = bank;
    Pnl_ReDraw_Disp = 1;
    return 1;
}

int compact_key_unit_config_tly(const char *path, const char *value)
{
    char *end = nullptr;
    const long u = std::strtol(path, &end, 10);
    // strtol would accept a sign, so "+3" and "-0" are turned away here along with trailing text
    // and numbers above 6.
    if (end == path || *end || u < 0 || u > 6 || path[0] == '-' || path[0] == '+') {
        Log_Output(3, LOGMOD_PAGES, "compact key: unit config \"%s\" refused", path);
        return 0;
    }
    int count = 0;
    const size_t n = std::strlen(value);
    // Compares at even offsets only, so a code cannot match across two entries. "14FF3A00" is read
    // as 14, FF, 3A, 00 and counts 2. At most eight entries are read, and an odd last character is
    // ignored.
    for (size_t i = 0; i + 2 <= n && i < 16; i += 2)
        for (const char *id : CompactIds)
            if (!std::strncmp(value + i, id, 2))
                count++;
    const int unit = static_cast<int>(u);
    CpTranslineCnt[unit] = count;
    // Pulls the selection down to the first module of this unit. Starting from 24, reports from
    // units 6, 2 and 0 give 24, 8 and 0, and the order of arrival does not change where it ends.
    if (count && select_btn / 4 >= unit) {
        select_btn = 4 * unit;
        Btn_ReDraw_Disp = 1;
    }
    return 1;
}

int compact_key_module_assign_tly(const char *item, const char *value)
{
    // Exactly two digits, unit 0 to 6 and module 0 to 3. This check keeps b within 0 to 27: "52"
    // gives 4 * 5 + 2 = 22.
    if (std::strlen(item) != 2 || item[0] < '0' || item[0] > '6' || item[1] < '0' || item[1] > '3') {
        Log_Output(3, LOGMOD_PAGES, "compact key: module \"%s\" refused", item);
        return 0;
    }
    const int u = item[0] - '0', b = 4 * u + (item[1] - '0');
    const char *caption = nullptr;
    const int n = compact_key_pair_choice(u, value, &caption);
    if (n < 0) {
        Log_Output(3, LOGMOD_PAGES, "compact key: module %s value \"%s\" refused", item, value);
        return 0;
    }
    // A well-formed pair that is in no table comes back without a caption, and the button then
    // keeps the one it had.
    if (caption)
        ktr_strncpy(CpTransBtnData[b], caption, sizeof CpTransBtnData[b]);
    if (b == select_btn) {
        char line[128];
        std::snprintf(line, sizeof line, "%s#%d", u < 4 ? CK_TRANS : CK_TRANS_EX, n);
        SendDummyTally(line);
    }
    return 1;
}

void notified(const char *path, const char *value)
{
    // Nothing is taken in while the screen saver runs, and LOCAL paths belong to the page's own
    // buttons.
    if (GL_ScreenSaver_Now || std::strstr(path, "LOCAL"))
        return;
    // The longer of the two prefixes has 72 characters, so 96 leaves room; a longer command path
    // needs a new look at this size.
    char unit_prefix[96], module_prefix[96];
    std::snprintf(unit_prefix, sizeof unit_prefix, "%s@KY Unit Config@", PanelConf_Command);
    std::snprintf(module_prefix, sizeof module_prefix, "%s@Module Assign@", PanelConf_Command);
    int taken = 0;
    if (starts(path, PanelConf_MeCommand))
        taken = pnl_assign_tly(path, value);
    else if (starts(path, unit_prefix))
        taken = compact_key_unit_config_tly(path + std::strlen(unit_prefix), value);
    else if (starts(path, module_prefix))
        taken = compact_key_module_assign_tly(path + std::strlen(module_prefix), value);
    if (taken)
        Btn_ReDraw_AllDisp = 1;
}

// Addresses the module by the selection at the time of sending. With button 9 selected, choice 2
// sends "21#Key1,Key2", as 9 / 4 is 2 and 9 % 4 is 1.
void put_pair(const CpKeyPair &p)
{
    if (!valid_btn(select_btn))
        return;
    Net_SendCommandFormat("put %s@Module Assign@%d%d#%s,%s", PanelConf_Command, select_btn / 4, select_btn % 4,
                          p.first, p.second);
}

// Does not depend on the selection: the address is FF in place of a unit and module.
void put_default() { Net_SendCommandFormat("put %s@Module Assign@FF#%s,%s", PanelConf_Command, "Default", "Default"); }

void compact_key_module_assign_send(long n)
{
    if (n == 5)
        put_default();
    else if (n >= 0 && n <= 4)
        put_pair(cmd_change_tbl[n]);
}

// Numbers 6 to 11 are the main choices moved up by six, so 10 becomes 4, No Assign, and 11 becomes
// 5, Default. Other numbers send nothing.
void compact_key_module_ex_assign_send(long n)
{
    if (n >= 0 && n <= 5)
        put_pair(cmd_ex_change_tbl[n]);
    else if (n >= 6 && n <= 11)
        compact_key_module_assign_send(n - 6);
}

void choice(const char *path, const char *value)
{
    char *end = nullptr;
    const long n = std::strtol(value, &end, 10);
    // The whole value must be a number; an empty one or one with text behind it is dropped.
    if (end == value || *end)
        return;
    // The paths part at "Trans Ex@" and "Trans@", so neither is a prefix of the other and the
    // order of the tests is free.
    if (starts(path, CK_TRANS_EX))
        compact_key_module_ex_assign_send(n);
    else if (starts(path, CK_TRANS))
        compact_key_module_assign_send(n);
}

void touch_down(int x, int y)
{
    if (SwrSetup_IsLocked())
        return;
    for (int b = 0; b < 28; b++) {
        const Rect &r = btn_rect(b);
        // Right and bottom edges are outside the button. The rectangles do not overlap, so the
        // first hit ends the search even if that button is hidden.
        if (r.left <= x && x < r.right && r.top <= y && y < r.bottom) {
            if (shown(b)) {
                select_btn = b;
                Btn_ReDraw_Disp = 1;
            }
            return;
        }
    }
}

} // namespace

// Turns a "first,second" value into the choice number for unit u, and gives the caption of the
// matching row. A result of -1 means a malformed value; caption is null whenever no row matched.
int compact_key_pair_choice(int u, const char *value, const char **caption)
{
    *caption = nullptr;
    char buf[64];
    // An overlong value is refused and not cut, since a cut name could match the wrong row.
    if (std::strlen(value) >= sizeof buf)
        return -1;
    ktr_strncpy(buf, value, sizeof buf);
    char *f[3];
    // Room for a third field lets a value with too many be told from a proper pair.
    if (SplitVars(buf, f, 3) != 2)
        return -1;
    if (u < 4) {
        // Stops before the Default row, whose number 5 is also the answer for a pair that matches
        // nothing.
        for (int k = 0; k < 5; k++)
            if (pair_is(cmd_change_tbl[k], f[0], f[1])) {
                *caption = cmd_change_tbl[k].caption;
                return k;
            }
        return 5;
    }
    for (int k = 0; k < 6; k++) {
        // "ME2 Key3,ME2 Key4" matches here at row 3 and returns 3, while "Key1,Key2" matches the
        // main table at row 2 and returns 8.
        if (pair_is(cmd_ex_change_tbl[k], f[0], f[1])) {
            *caption = cmd_ex_change_tbl[k].caption;
            return k;
        }
        if (pair_is(cmd_change_tbl[k], f[0], f[1])) {
            *caption = cmd_change_tbl[k].caption;
            return k + 6;
        }
    }
    return 6;
}

int pc_engsetup_panel_config_compact_key_module_assign_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        if (Pnl_ReDraw_Disp)
            pnl_assign_draw();
        if (Btn_ReDraw_Disp)
            btn_assign_draw();
        // Comes after the single-button redraw, so when both are due the full pass has the last
        // word on which buttons are visible.
        if (Btn_ReDraw_AllDisp)
            compact_key_module_assign_disp();
        break;
    case MSG_TOUCHDOWN: touch_down(static_cast<int>(ax), static_cast<int>(bx)); break;
    case MSG_COMMAND:
        if (ax && bx)
            notified(MsgText(ax), MsgText(bx));
        break;
    case LMSG_BTNSEL:
        if (ax && bx)
            choice(MsgText(ax), MsgText(bx));
        break;
    default: break;
    }
    return 0;
}

int pc_engsetup_panel_config_compact_key_module_assign_create(int on)
{
    if (!on) {
        panel_conf_read(false);
        return 1;
    }
    // Replies have to reach the proc after this function is done, because the lines below put all
    // the state back to its start values.
    panel_conf_read(true);
    Pnl_ReDraw_Disp = Btn_ReDraw_Disp = 0;
    Btn_ReDraw_AllDisp = 1;
    select_btn = 24;
    change_btn = 255;
    now_posi = 0;
    // "N/A" is also the caption of the No Assign row, so the choice lookup works before the first
    // module report.
    for (auto &c : CpTransBtnData)
        ktr_strncpy(c, "N/A", sizeof c);
    for (int &a : CpTransBtnAssign)
        a = 4;
    for (int &c : CpTranslineCnt)
        c = 0;
    pc_engsetup_panel_config_compact_key_init();
    if (SwrSetup_IsLocked())
        for (int id : {33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54})
            BT_SetDisable(id, 1);
    return 0;
}

const PageProcDef pc_engsetup_panel_config_compact_key_module_assign = {
    pc_engsetup_panel_config_compact_key_module_assign_proc,
    pc_engsetup_panel_config_compact_key_module_assign_create};

// The number is turned into text behind the "#" and comes back to choice as the value.
#define CK_CHOICE(id, caption, path, n) swrgrid::grid(id, caption, "Module Assign", BT_SELECTOR, path "#" #n)

// The numbers are rows of cmd_change_tbl, with 5 as Default.
const ButtonDef bt_engsetup_panel_config_compact_key_module_assign[] = {
    CK_CHOICE(49, "DSK1,2", CK_TRANS, 0),
    CK_CHOICE(50, "DSK3,4", CK_TRANS, 1),
    CK_CHOICE(51, "Key1,2", CK_TRANS, 2),
    CK_CHOICE(52, "Key3,4", CK_TRANS, 3),
    CK_CHOICE(53, "No\nAssign", CK_TRANS, 4),
    swrgrid::grid(54, "Default", "Module Assign", BT_EXECUTE, CK_TRANS "#5"),
    swrgrid::kButtonEnd,
};
// 0 to 5 are rows of cmd_ex_change_tbl, 6 to 10 are rows of cmd_change_tbl plus six, and 11 is
// Default.
const ButtonDef bt_engsetup_panel_config_compact_key_module_assign_ex[] = {
    CK_CHOICE(33, "M/E-1\nKey1,2", CK_TRANS_EX, 0),
    CK_CHOICE(34, "M/E-1\nKey3,4", CK_TRANS_EX, 1),
    CK_CHOICE(35, "M/E-2\nKey1,2", CK_TRANS_EX, 2),
    CK_CHOICE(36, "M/E-2\nKey3,4", CK_TRANS_EX, 3),
    CK_CHOICE(37, "M/E-3\nKey1,2", CK_TRANS_EX, 4),
    CK_CHOICE(38, "M/E-3\nKey3,4", CK_TRANS_EX, 5),
    CK_CHOICE(49, "DSK1,2", CK_TRANS_EX, 6),
    CK_CHOICE(50, "DSK3,4", CK_TRANS_EX, 7),
    CK_CHOICE(51, "Key1,2", CK_TRANS_EX, 8),
    CK_CHOICE(52, "Key3,4", CK_TRANS_EX, 9),
    CK_CHOICE(53, "No\nAssign", CK_TRANS_EX, 10),
    swrgrid::grid(54, "Default", "Module Assign", BT_EXECUTE, CK_TRANS_EX "#11"),
    swrgrid::kButtonEnd,
};
