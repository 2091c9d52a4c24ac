// The Main,V/K Pair Assign page (7322.5): list 1 holds the V/K pairs (a
// pair is also the Main table's button of the same number), list 2 the
// sources to assign. Set, Insert and Delete work on the half of the pair
// that the V/K Pair Assign mode names; the rows change only through the
// notifications.
#include "qx2/pages/engsetup/xpt/xpt_main.h"

#include "qx2/draw/tdl.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

// Runs the page that gives each V/K pair its video and key source. Button presses, knob turns and
// list picks become selections or network commands, and the pair rows, inhibit flags and assign
// mode change when notifications come back through the page procedure. Creating the page sets up
// geometry, subscriptions and source restrictions; leaving it removes the subscriptions.
// VideoAssign and KeyAssign say which half of a pair an edit touches, and LinkB_Mask with
// LinkB_Table which sources the present mode blocks.
int VideoAssign = 0, KeyAssign = 0, XptAssignSet = 0, Main_Default_PaneID = -1;
namespace xptmain {
uint8_t LinkB_Mask = 0;
// Restriction bits by source number. Entry 0 stays 0, so a selection out of range, looked up as 0,
// is not blocked.
uint8_t LinkB_Table[kXptPairs + 1];
} // namespace xptmain
using xptmain::LinkB_Mask;
using xptmain::LinkB_Table;
const char *const TriDMode_InputLink_Cmd = "Engineering Setup@Switcher@Config@3D Config@Input Link@L/R Input Exchange";

namespace {

constexpr const char *kOutputAssign = "Engineering Setup@Switcher@Config@M/E Output Assign@List";
constexpr const char *kSideFlags = "Engineering Setup@Panel@Xpt Assign@Side Flags Button Assign";
constexpr const char *kButtonNo = "Engineering Setup@Panel@Xpt Assign@Button No";
constexpr const char *kButtonEnable = "Engineering Setup@Panel@Xpt Assign@Button Enable";
constexpr const char *kInhibit = "Engineering Setup@Panel@Xpt Assign@Inhibit";
constexpr const char *kVkMode = "Info@Operation Setup Data@V/K Pair Assign";
// The LOCAL paths work both ways: a press of the button arrives on its path, and xpt_inject on the
// same path updates what the button shows.
constexpr const char *kInhibitLamp = "LOCAL@Main@Inhibit";
constexpr const char *kLocalShift = "LOCAL@Main@Xpt Shift Mode";
constexpr const char *kLocalDisplay = "LOCAL@Main@Shift Mode";

// The sources that dual-link (bit 0) and 3D operation (bit 3 with
// connector pair 1, else bit 0; bit 2 exempts) cannot assign.
constexpr uint8_t kBit0[] = {18,  19,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31, 32,  33, 34,
                             52,  53,  54,  55,  56,  57,  58,  59,  60,  61,  62,  63,  64,  65, 66,  67, 68,
                             70,  72,  74,  76,  78,  80,  85,  86,  87,  88,  89,  90,  91,  92, 94,  96, 113,
                             114, 115, 116, 117, 118, 119, 120};
// These sources carry bit 0 as well, so the exemption matters when the mask is 1: source 85 holds
// 1 + 4 = 5, is greyed for dual-link and stays assignable in 3D operation.
constexpr uint8_t kBit2[] = {85, 86, 87, 88, 89, 90, 91, 92};
// The same numbers that xptassign_3dexchange_getvalue returns as partners for connector pair 1 (2
// to 16 even, 19 to 33 odd, 34 and so on), so the two must change together.
constexpr uint8_t kBit3[] = {2,  4,  6,  8,  10, 12, 14, 16, 19, 21, 23, 25, 27, 29, 31, 33, 34, 36, 38, 40,
                             42, 44, 46, 48, 50, 53, 55, 57, 59, 61, 63, 65, 67, 68, 70, 72, 74, 76, 78, 80};

// The bits are ORed because a source can be in more than one list: 19 is in the first and the last
// and ends up as 1 + 8 = 9.
struct LinkBInit {
    LinkBInit()
    {
        for (uint8_t s : kBit0)
            LinkB_Table[s] |= 1;
        for (uint8_t s : kBit2)
            LinkB_Table[s] |= 4;
        for (uint8_t s : kBit3)
            LinkB_Table[s] |= 8;
    }
} linkb_init;

bool locked() { return SwrSetup_IsLocked() != 0; }
bool is(const char *a, const char *b) { return !std::strcmp(a, b); }
bool on_pair_page() { return XptAssignMenu == XPTMENU_PAIR; }

void refused(const char *what, const char *value)
{
    Log_Output(3, LOGMOD_PAGES, "Xpt Assign: %s %.64s refused", what, value ? value : "");
}

// Indexes without a range check, relying on both numbers being 0-128, which xptassign_updatelist
// enforces before it stores them.
bool source_unavailable(const XptAssignRec &a)
{
    return XptSource[a.video_src].unavailable || XptSource[a.key_src].unavailable;
}

// Shows the flag of the selected pair, so it has to run after a change of selection as well as
// after a change of the flag.
void inhibit_lamp()
{
    const int p = XptAssignSelect;
    xpt_inject(kInhibitLamp, p >= 1 && p <= kXptPairs && XptAssign[p].inhibit ? "true" : "false");
}

void vk_lamps()
{
    xpt_inject("LOCAL@Main@Assign@Video", VideoAssign ? "true" : "false");
    xpt_inject("LOCAL@Main@Assign@Key", KeyAssign ? "true" : "false");
}

// Greys the blocked rows but does not clear others. The mask is kept so that
// xptassign_main_buttons can block Set and Insert for the same sources.
void grey_sources(uint8_t mask, bool exempt_bit2)
{
    LinkB_Mask = mask;
    for (int s = 1; s <= kXptPairs; s++) {
        const uint8_t b = LinkB_Table[s];
        if ((b & mask) && !(exempt_bit2 && (b & 4)))
            LS_SetHStatus(2, s - 1, 1);
    }
    Net_SendCommand("put Engineering Setup@Panel@Xpt Assign@Source@Name#95,VQE|MON");
    xptassign_main_buttons();
}

// Turns a press into an edit, a question pane or a put. value must not be null, as its first
// character is read; the page procedure passes "" when there is none.
void buttons(const char *path, const char *value)
{
    if (is(path, "LOCAL@Main@Editing Xpt Assign@Overwrite"))
        xptassign_main_edit(0);
    else if (is(path, "LOCAL@Main@Editing Xpt Assign@Insert"))
        xptassign_main_edit(1);
    else if (is(path, "LOCAL@Main@Editing Xpt Assign@Delete"))
        xptassign_main_edit(2);
    else if (is(path, "LOCAL@Main@Editing Xpt Assign@Default"))
        Main_Default_PaneID = PaneYesNo_Create("Default", 1, "Are you sure you want to Default the Button Table?");
    else if (is(path, kInhibitLamp)) {
        // Asks for the opposite of the stored flag. The flag itself changes in
        // xptassign_inhibit_tly when the notification arrives.
        const int p = XptAssignSelect;
        if (p >= 1 && p <= kXptPairs)
            Net_SendCommandFormat("put %s#%d,%s", kInhibit, p, XptAssign[p].inhibit ? "false" : "true");
    } else if (is(path, "LOCAL@Main@Assign@Video"))
        xptassign_vkmode_btnsel(true);
    else if (is(path, "LOCAL@Main@Assign@Key"))
        xptassign_vkmode_btnsel(false);
    else if (is(path, kLocalShift) && value[0])
        Net_SendCommandFormat("put %s#Main,%s", XptShiftModeCmd, value);
    else if (is(path, kLocalDisplay) && value[0])
        Net_SendCommandFormat("put %s#Main,%s", DisplayShiftModeCmd, value);
}

// verb is "add" or "remove". Inputs 1-80 each have their own path, the same range
// xptassign_3dinput_tly accepts.
void subscriptions_3d(const char *verb)
{
    if (SYS_3DMode != 1)
        return;
    for (int n = 1; n <= 80; n++)
        Net_SendCommandFormat("%s %s@%d", verb, TriDMode_InputLink_Cmd, n);
}

} // namespace

// p must be 1-128, and both source numbers of the pair must be valid indexes. Source 0 shows the
// name held in record 0.
void xptassign_show_pair(int p)
{
    const XptAssignRec &a = XptAssign[p];
    LS_SetData(1, 0, p - 1, a.pair);
    LS_SetData(1, 1, p - 1, XptSource[a.video_src].name);
    LS_SetData(1, 2, p - 1, a.video);
    LS_SetData(1, 3, p - 1, XptSource[a.key_src].name);
    LS_SetData(1, 4, p - 1, a.key);
    LS_SetData(1, 5, p - 1, a.mixer);
}

// Gives the source that is exchanged with source a, or 0 for none. With connector pair 1 it is
// mostly the next number (3 gives 4, 20 gives 21), except that 17 gives 34 and 51 gives 68; a
// source that is itself a partner, such as 2, gives 0. Otherwise 1-68 move up by 17, so 3 gives
// 20, and 69-80 by 1.
int xptassign_3dexchange_getvalue(int a)
{
    if (SYS_ConnectorPair == 1) {
        const bool odd = a % 2 == 1;
        if ((odd && a >= 1 && a <= 15) || (!odd && a >= 18 && a <= 32) || (odd && a >= 35 && a <= 49) ||
            (!odd && a >= 52 && a <= 66) || (odd && a >= 69 && a <= 79))
            return a + 1;
        if (a == 17)
            return 34;
        if (a == 51)
            return 68;
        return 0;
    }
    if (a >= 1 && a <= 68)
        return a + 17;
    if (a >= 69 && a <= 80)
        return a + 1;
    return 0;
}

// Mode 2 means key alone, 3 means both, and any other number means video alone. So once a mode has
// been accepted, at least one half is on.
int xptassign_vkmode_tly(const char *value)
{
    int v;
    if (xpt_field_int(value, -100000, 100000, &v)) {
        refused("V/K Pair Assign mode", value);
        return -1;
    }
    VideoAssign = v == 2 ? 0 : 1;
    KeyAssign = v == 2 || v == 3 ? 1 : 0;
    vk_lamps();
    return 0;
}

// Works out the mode that toggles one half without leaving both off. Pressing Video while it is
// the one lit gives 2, key alone; pressing it while Key alone is lit gives 3, both. The lamps
// follow when the mode is notified back.
void xptassign_vkmode_btnsel(bool video)
{
    int mode;
    if (video)
        mode = VideoAssign ? 2 : KeyAssign ? 3 : 1;
    else
        mode = KeyAssign ? 1 : VideoAssign ? 3 : 2;
    Net_SendCommandFormat("put %s#%d", kVkMode, mode);
}

// All three fields are checked before the record is touched, so a refused value changes nothing.
int xptassign_updatelist(const char *value)
{
    char buf[256];
    char *f[4];
    int p, v, k;
    if (xpt_split(value, buf, sizeof buf, f, 3) || xpt_field_int(f[0], 1, kXptPairs, &p) ||
        xpt_field_int(f[1], 0, kXptPairs, &v) || xpt_field_int(f[2], 0, kXptPairs, &k)) {
        refused("pair", value);
        return -1;
    }
    XptAssignRec &a = XptAssign[p];
    a.video_src = v;
    a.key_src = k;
    xpt_numtext(a.video, sizeof a.video, v);
    xpt_numtext(a.key, sizeof a.key, k);
    xptassign_show_pair(p);
    // Rows are re-marked here once Set has been used since the page opened; before that, the
    // inhibit notifications colour them. An inhibited pair with available sources is left alone,
    // because its row must stay marked.
    if (XptAssignSet == 1) {
        if (source_unavailable(a))
            LS_SetHStatus(1, p - 1, 1 | xptassign_shift_page(p));
        else if (!a.inhibit)
            LS_SetHStatus(1, p - 1, xptassign_shift_page(p));
    }
    return 0;
}

// The lowest number accepted is 1, so the empty source 0 cannot be renamed from here.
int xptassign_updatesrc(const char *value)
{
    const int s = xpt_store_source(value, 1);
    if (s < 0) {
        refused("source", value);
        return -1;
    }
    XptSourceRec &r = XptSource[s];
    if (on_pair_page()) {
        LS_SetData(2, 0, s - 1, r.number);
        LS_SetData(2, 1, s - 1, r.name);
        // In 3D operation a name that starts with "IN" on sources 1-80 makes the source
        // exchangeable, with exchange off until its own notification says otherwise; the rest get
        // -1.
        if (SYS_3DMode == 1)
            r.exchange = !std::strncmp(r.name, "IN", 2) && s <= 80 ? 0 : -1;
    }
    // List 1 names the same sources beside its pairs, so it is redrawn after a rename.
    LS_RedrawData(1);
    return 0;
}

int xptassign_inhibit_tly(const char *value)
{
    char buf[256];
    char *f[3];
    int p;
    if (xpt_split(value, buf, sizeof buf, f, 2) || xpt_field_int(f[0], 1, kXptPairs, &p)) {
        refused("inhibit", value);
        return -1;
    }
    // Any text other than "true" counts as not inhibited.
    XptAssign[p].inhibit = is(f[1], "true") ? 1 : 0;
    LS_SetHStatus(1, p - 1, xptassign_pair_status(p));
    if (p == XptAssignSelect)
        inhibit_lamp();
    return 0;
}

// Acts on the Main table's value; one for another table returns -1 without a log entry.
int xptassign_main_xptshiftmode_tly(const char *value)
{
    char buf[256];
    char *f[3];
    if (xpt_split(value, buf, sizeof buf, f, 2) || !is(f[0], "Main"))
        return -1;
    xpt_inject(kLocalShift, f[1]);
    // On a locked setup the selector still shows the mode, but the buttons stay disabled and the
    // stored shift mode is kept.
    if (locked())
        return 0;
    XptShiftMode_XptShiftMode = 255;
    // Hold disables the two Display Shift Mode buttons, while Lock and Off enable them. Hold and
    // Lock both leave the stored mode at 255.
    const int hold = is(f[1], "Hold") ? 1 : 0;
    BT_SetDisable(53, hold);
    BT_SetDisable(54, hold);
    if (is(f[1], "Off"))
        XptShiftMode_XptShiftMode = 0;
    // The second shift page has moved, so the inhibit values are read again: each answer passes
    // through xptassign_inhibit_tly, which recomputes its row's status.
    Net_SendCommandFormat("read %s", kInhibit);
    return 0;
}

// The input number is the last part of the path, as in "...@L/R Input Exchange@5". The prefix is
// compared first, so path[len] is read only when the path is at least that long.
int xptassign_3dinput_tly(const char *path, const char *value)
{
    const size_t len = std::strlen(TriDMode_InputLink_Cmd);
    int n;
    if (std::strncmp(path, TriDMode_InputLink_Cmd, len) || path[len] != '@' ||
        xpt_field_int(path + len + 1, 1, 80, &n)) {
        refused("3D exchange", path);
        return -1;
    }
    XptSource[n].exchange = is(value, "true") ? 1 : 0;
    if (n == XptSourceSelect)
        xptassign_3dinputlink_display(n);
    return 0;
}

int mixerxptassign_tly(const char *value)
{
    char buf[256];
    char *f[3];
    int p, m;
    // Values over 255 are refused, while every accepted negative number means no mixer crosspoint.
    if (xpt_split(value, buf, sizeof buf, f, 2) || xpt_field_int(f[0], 1, kXptPairs, &p) ||
        xpt_field_int(f[1], -100000, 255, &m)) {
        refused("mixer crosspoint", value);
        return -1;
    }
    XptAssignRec &a = XptAssign[p];
    // A value of -5 is stored as -1 with an empty text, so the column shows nothing.
    if (m < 0) {
        a.mixer_xpt = -1;
        a.mixer[0] = '\0';
    } else {
        a.mixer_xpt = m;
        xpt_numtext(a.mixer, sizeof a.mixer, m);
    }
    LS_SetData(1, 5, p - 1, a.mixer);
    return 0;
}

// Draws nothing while the screen saver is up, since it writes straight to the screen.
void xptassign_3dinputlink_display(int source)
{
    if (GL_ScreenSaver_Now)
        return;
    const int s = source >= 0 && source <= kXptPairs ? source : 0;
    if (SYS_3DMode == 1 && XptSource[s].exchange == 1) {
        const int partner = xptassign_3dexchange_getvalue(s);
        if (partner == 0)
            return;
        TDL_FillRectS(578, 76, 700, 92, 0x000000);
        char text[32];
        std::snprintf(text, sizeof text, "3D Exchange= %d", partner);
        TDL_SymbolWS(582, 78, 116, text, 3, 0xFFFFFF);
    } else {
        // Erases the text in two fills: the background colour over the whole area, then black over
        // 578-590, the right end of the "Source" title bar that the text overlaps.
        TDL_FillRectS(578, 76, 700, 92, 0x100E18);
        TDL_FillRectS(578, 76, 590, 92, 0x000000);
    }
    TDL_UpdateRect(578, 76, 700, 92);
}

// Returns at once on a locked setup, so it cannot re-enable the buttons that creation disabled.
void xptassign_main_buttons()
{
    if (locked())
        return;
    if (on_pair_page()) {
        const int s = XptSourceSelect >= 1 && XptSourceSelect <= kXptPairs ? XptSourceSelect : 0;
        const uint8_t b = LinkB_Table[s];
        const bool blocked = (b & LinkB_Mask) && !(SYS_3DMode == 1 && (b & 4));
        // A blocked source stops Set and Insert, which assign it. Delete uses no source and
        // depends on the pair alone.
        BT_SetDisable(35, blocked ? 1 : 0);
        BT_SetDisable(36, blocked ? 1 : 0);
        // Pairs 121-128 can be set but not inserted or deleted. This runs after the source check,
        // and the other branch leaves button 36 alone so that a blocked source keeps Insert
        // disabled.
        if (XptAssignSelect > 120) {
            BT_SetDisable(36, 1);
            BT_SetDisable(37, 1);
        } else {
            BT_SetDisable(37, 0);
        }
        return;
    }
    const int off = XptAssignSelect > 120 ? 1 : 0;
    BT_SetDisable(36, off);
    BT_SetDisable(37, off);
}

// One path for list, knob and panel button, which keeps the knob, lamp and buttons in step. Pass
// cursor as false when the list itself made the selection, as its line is already there.
void xptassign_main_pair_select(int p, bool cursor)
{
    if (p < 1 || p > kXptPairs)
        return;
    XptAssignSelect = p;
    NB_SetVar(1, p);
    if (cursor)
        LS_SetNowLine(1, p - 1);
    inhibit_lamp();
    xptassign_main_buttons();
}

// The source counterpart of xptassign_main_pair_select; it also refreshes the 3D exchange text,
// which belongs to the selected source.
void xptassign_main_source_select(int s, bool cursor)
{
    if (s < 1 || s > kXptPairs)
        return;
    XptSourceSelect = s;
    NB_SetVar(3, s);
    if (cursor)
        LS_SetNowLine(2, s - 1);
    xptassign_3dinputlink_display(s);
    xptassign_main_buttons();
}

// op is 0 for Set, 1 for Insert and 2 for Delete. Nothing is sent while both assign flags are off,
// as they are until the first mode notification.
void xptassign_main_edit(int op)
{
    const int p = XptAssignSelect, s = XptSourceSelect;
    if (p < 1 || p > kXptPairs || s < 1 || s > kXptPairs || (!VideoAssign && !KeyAssign))
        return;
    const XptAssignRec &a = XptAssign[p];
    const bool both = VideoAssign && KeyAssign, video = VideoAssign && !KeyAssign;
    // The half not being edited keeps its present source. If pair 5 holds video 10 and key 20 and
    // source 30 is selected with Key alone on, Set sends "5,10,30".
    const int vs = both || video ? s : a.video_src, ks = both ? s : video ? a.key_src : s;
    const char *half = both ? "VK" : video ? "V" : "K";
    switch (op) {
    case 0:
        // Set before the command goes out, so that the notification it brings re-marks the row.
        XptAssignSet = 1;
        Net_SendCommandFormat("put %s#%d,%d,%d", XptAssignCmd, p, vs, ks);
        break;
    case 1:
        Net_SendCommandFormat("put Engineering Setup@Panel@Xpt Assign@Insert %s#%d,%d,%d", half, p, vs, ks);
        // With video on, the Main table gets the same insert. Its button p stands for pair p,
        // hence the number twice.
        if (VideoAssign)
            Net_SendCommandFormat("put Engineering Setup@Panel@Xpt Assign@Insert@Main@Assign#%d,%d", p, p);
        break;
    case 2:
        Net_SendCommandFormat("put Engineering Setup@Panel@Xpt Assign@Delete %s#%d", half, p);
        if (VideoAssign)
            Net_SendCommandFormat("put Engineering Setup@Panel@Xpt Assign@Delete@Main@Assign#%d,%d", p, p);
        break;
    default: break;
    }
}

// Notifications are matched by exact path, apart from the 3D exchange path, which is matched by
// its beginning because it ends in an input number.
int pc_engsetup_panel_xptassign_main_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        if (!ax || !bx)
            break;
        const char *path = MsgText(ax), *value = MsgText(bx);
        char buf[256];
        char *f[3];
        int n;
        if (is(path, XptAssignCmd))
            xptassign_updatelist(value);
        else if (is(path, XptSourceCmd))
            xptassign_updatesrc(value);
        else if (is(path, kInhibit))
            xptassign_inhibit_tly(value);
        else if (is(path, kOutputAssign))
            xptassign_outputassign_tly(value);
        else if (is(path, kButtonNo)) {
            // The panel counts its buttons from 0, so 0 selects pair 1 and 127 selects pair 128.
            if (xpt_field_int(value, 0, kXptPairs - 1, &n) == 0)
                xptassign_main_pair_select(n + 1, true);
            else
                refused("button number", value);
        } else if (is(path, XptShiftModeCmd))
            xptassign_main_xptshiftmode_tly(value);
        else if (is(path, kSideFlags)) {
            if (xpt_field_int(value, -100000, 100000, &n) == 0)
                xptassign_main_sideflags_tly(n);
        } else if (is(path, DisplayShiftModeCmd)) {
            if (xpt_split(value, buf, sizeof buf, f, 2) == 0 && is(f[0], "Main"))
                xpt_inject(kLocalDisplay, f[1]);
        } else if (is(path, MixerXptAssignCmd))
            mixerxptassign_tly(value);
        else if (!std::strncmp(path, TriDMode_InputLink_Cmd, std::strlen(TriDMode_InputLink_Cmd)))
            xptassign_3dinput_tly(path, value);
        else if (is(path, kVkMode))
            xptassign_vkmode_tly(value);
        break;
    }
    // List rows count from 0 and need the + 1; knob values are pair and source numbers already.
    case LMSG_LISTSEL:
        if (ax == 1)
            xptassign_main_pair_select(static_cast<int>(bx) + 1, false);
        else if (ax == 2)
            xptassign_main_source_select(static_cast<int>(bx) + 1, false);
        break;
    case LMSG_BTNSEL:
        if (ax)
            buttons(MsgText(ax), bx ? MsgText(bx) : "");
        break;
    case LMSG_KNOBVAR:
        if (ax == 1)
            xptassign_main_pair_select(static_cast<int>(bx), true);
        else if (ax == 3)
            xptassign_main_source_select(static_cast<int>(bx), true);
        break;
    case LMSG_PANEQUIT:
        // The id tells this page's question from another pane closing. It is cleared whatever the
        // answer, and the recall commands go out only for answer 1.
        if (Main_Default_PaneID >= 0 && ax == Main_Default_PaneID) {
            Main_Default_PaneID = -1;
            if (bx == 1) {
                Net_SendCommand("put Engineering Setup@Panel@Xpt Assign@Main Default Recall#true");
                Net_SendCommand("put Engineering Setup@Panel@Xpt Assign@Sub Default Recall#0");
            }
        }
        break;
    default: break;
    }
    return 0;
}

int pc_engsetup_panel_xptassign_main_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s", kSideFlags);
        Net_SendCommandFormat("remove %s", kInhibit);
        Net_SendCommandFormat("remove %s", XptShiftModeCmd);
        Net_SendCommandFormat("remove %s", DisplayShiftModeCmd);
        Net_SendCommandFormat("remove %s", MixerXptAssignCmd);
        Net_SendCommandFormat("put %s#false", kButtonEnable);
        // Hands the selection on, so that the Table Button Assign page opens on the button with
        // this pair's number.
        SubXptAssignSelect = XptAssignSelect;
        subscriptions_3d("remove");
        return 0;
    }
    // The old row marks stand until Set is used again in this visit.
    XptAssignSet = 0;
    // Must come before the selection and restriction steps below, since xptassign_main_buttons and
    // the notification handlers test it to know which page is open.
    XptAssignMenu = XPTMENU_PAIR;
    // Needed before the first row status, which measures the shift page by Shift_Btn.
    xptassign_shift_btn_init();
    Net_SendCommandFormat("add %s", kSideFlags);
    Net_SendCommandFormat("add %s", XptShiftModeCmd);
    // Sources are asked for ahead of the 3D exchange values, because a source notification sets
    // exchange back to 0 or -1 in 3D operation.
    Net_SendCommandFormat("read %s", XptSourceCmd);
    Net_SendCommandFormat("read %s", XptAssignCmd);
    Net_SendCommandFormat("read %s", kOutputAssign);
    Net_SendCommandFormat("add %s", DisplayShiftModeCmd);
    Net_SendCommandFormat("add %s", MixerXptAssignCmd);
    Net_SendCommandFormat("put %s#true", kButtonEnable);
    // Requested after pairs, sources and outputs, since each inhibit answer computes a row status
    // from all three.
    Net_SendCommandFormat("add %s", kInhibit);
    subscriptions_3d("add");
    // Fills both lists from the stored records, so they show the last known values until the
    // answers arrive.
    for (int p = 1; p <= kXptPairs; p++) {
        xpt_numtext(XptAssign[p].pair, sizeof XptAssign[p].pair, p);
        xptassign_show_pair(p);
        xpt_numtext(XptSource[p].number, sizeof XptSource[p].number, p);
        LS_SetData(2, 0, p - 1, XptSource[p].number);
        LS_SetData(2, 1, p - 1, XptSource[p].name);
    }
    // The selections are shared with other pages, so they are brought into range before they
    // become list lines.
    if (XptAssignSelect < 1 || XptAssignSelect > kXptPairs)
        XptAssignSelect = 1;
    if (XptSourceSelect < 1 || XptSourceSelect > kXptPairs)
        XptSourceSelect = 1;
    LS_SetNowLine(1, XptAssignSelect - 1);
    LS_SetNowLine(2, XptSourceSelect - 1);
    xpt_title(104, 78, 100, 76, 260, 92, 150, "Main, V/K Pair Assign");
    xpt_title(528, 78, 524, 76, 590, 92, 100, "Source");
    TDL_Put(495, 208, G_hidariya);
    // Has to follow the "Source" title, whose black bar reaches x 590 and would wipe the start of
    // the exchange text at 582.
    xptassign_3dinputlink_display(XptSourceSelect);
    NB_SetMinMax(1, 1, kXptPairs);
    NB_SetVar(1, XptAssignSelect);
    NB_SetVar(3, XptSourceSelect);
    Net_SendCommandFormat("read %s", kVkMode);
    LinkB_Mask = 0;
    if (SYS_RefPnlActiveLine == 6 && isSingleProc_DualLink())
        grey_sources(1, false);
    else if (SYS_3DMode == 1)
        grey_sources(SYS_ConnectorPair == 1 ? 8 : 1, true);
    else if (SYS_TargetSwrType == 512 || SYS_TargetSwrType == 1024)
        xptassign_main_buttons();
    // Locking disables all twelve buttons, and xptassign_main_buttons then leaves them so.
    if (locked()) {
        for (int id : {33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54})
            BT_SetDisable(id, 1);
    } else {
        xptassign_main_buttons();
    }
    return 0;
}

const PageProcDef pc_engsetup_panel_xptassign_main = {pc_engsetup_panel_xptassign_main_proc,
                                                      pc_engsetup_panel_xptassign_main_create};

// The pairs on the left, the sources on the right, the edit buttons below.
const ListDef ls_engsetup_panel_xptassign_main[] = {
    {.id = 1, .columns = 6, .rows = 10, .x = 100, .y = 94,
     .caption = {"V/K", "Video", "Src#", "Key", "Src#", "Mixer Xpt"}, .width = {33, 91, 33, 91, 33, 64}, .single = 1,
     .scroll_top = 94, .scroll_bottom = 335},
    {.id = 2, .columns = 2, .rows = 10, .x = 524, .y = 94, .caption = {"Src#", "Source Name"}, .width = {33, 91},
     .single = 1, .scroll_top = 94, .scroll_bottom = 335},
    swrgrid::kListEnd,
};

// The LOCAL paths must match those compared in buttons(), and the ids those given to
// BT_SetDisable: 35 to 37 for the edits, 53 and 54 for the display shift.
const ButtonDef bt_engsetup_panel_xptassign_main[] = {
    swrgrid::grid(33, "Video", "Assign", BT_TOGGLE, "LOCAL@Main@Assign@Video#*"),
    swrgrid::grid(34, "Key", "Assign", BT_TOGGLE, "LOCAL@Main@Assign@Key#*"),
    swrgrid::grid(35, "Set", "@Xpt Assign", BT_EXECUTE, "LOCAL@Main@Editing Xpt Assign@Overwrite#*"),
    swrgrid::grid(36, "Insert", "@Xpt Assign", BT_EXECUTE, "LOCAL@Main@Editing Xpt Assign@Insert#*"),
    swrgrid::grid(37, "Delete", "@Xpt Assign", BT_EXECUTE, "LOCAL@Main@Editing Xpt Assign@Delete#*"),
    swrgrid::grid(38, "Default\nRecall", nullptr, BT_EXECUTE, "LOCAL@Main@Editing Xpt Assign@Default#*"),
    swrgrid::grid(49, "Inhibit", nullptr, BT_TOGGLE, "LOCAL@Main@Inhibit#*"),
    swrgrid::grid(50, "Hold", "Xpt Shift Mode", BT_SELECTOR, "LOCAL@Main@Xpt Shift Mode#Hold"),
    swrgrid::grid(51, "Lock", "Xpt Shift Mode", BT_SELECTOR, "LOCAL@Main@Xpt Shift Mode#Lock"),
    swrgrid::grid(52, "Off", "Xpt Shift Mode", BT_SELECTOR, "LOCAL@Main@Xpt Shift Mode#Off"),
    swrgrid::grid(53, "Display", "Display Shift Mode", BT_SELECTOR, "LOCAL@Main@Shift Mode#Display"),
    swrgrid::grid(54, "Shift\nAll Bus", "Display Shift Mode", BT_SELECTOR, "LOCAL@Main@Shift Mode#Shift All Bus"),
    swrgrid::kButtonEnd,
};

// Ids 1 and 3 are the ones the page procedure tests and the selection functions update.
const KnobDef nb_engsetup_panel_xptassign_main[] = {
    {1, "V/K Pair No", 16, 1, kXptPairs, "Panel@Common@Knob0", 0},
    {3, "Source No", 16, 1, kXptPairs, "Panel@Common@Knob2", 0},
    swrgrid::kKnobEnd,
};
