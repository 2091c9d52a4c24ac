// The Table Button Assign page (7322.1): list 1 holds the buttons of the
// sub table being edited (their pair, and the pair's video and key source),
// list 2 the V/K pairs to choose from, list 3 the table. The rows change
// only through the notifications; while the page is open the panel's
// crosspoint buttons select rows.
#include "qx2/pages/engsetup/xpt/xpt_sub.h"

#include "qx2/draw/tdl.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

char TableName[16];
// SubAssignInhibitCmd serves twice: the page adds and removes its notifications with it, and
// incoming paths are compared with it. Rewriting it before the old path has been removed would
// leave the old table's notification in place with no text left to remove it by.
char SubAssignCmd[1024], SubInhibitCmd[1024], SubAssignInhibitCmd[1024], SubAssignInsertCmd[1024],
    SubAssignDeleteCmd[1024];
// -1 means that no Default question is open; ids from 0 up count as an open pane.
int Sub_Default_PaneID = -1;

namespace {

constexpr const char *kOutputAssign = "Engineering Setup@Switcher@Config@M/E Output Assign@List";
constexpr const char *kSideFlags = "Engineering Setup@Panel@Xpt Assign@Side Flags Button Assign";
constexpr const char *kButtonNo = "Engineering Setup@Panel@Xpt Assign@Button No";
constexpr const char *kButtonEnable = "Engineering Setup@Panel@Xpt Assign@Button Enable";
// The LOCAL@ paths belong to buttons 49 to 54 of this page. buttons() turns a press on one into a
// put for the current table, and xpt_inject feeds the reported state back under the same path.
// Each must equal the text before the # in the button table, or presses go unrecognised.
constexpr const char *kInhibitLamp = "LOCAL@Sub@Inhibit";
constexpr const char *kLocalShift = "LOCAL@Sub@Xpt Shift Mode";
constexpr const char *kLocalDisplay = "LOCAL@Sub@Shift Mode";

char TableNumber[4];

bool locked() { return SwrSetup_IsLocked() != 0; }
bool is(const char *a, const char *b) { return !std::strcmp(a, b); }
// Falls back to table 1 when SubXptTableNo is out of range, so table() - 1 can index SubXptAssign
// without a further check.
int table() { return SubXptTableNo >= 1 && SubXptTableNo <= kXptSubTables ? SubXptTableNo : 1; }

void refused(const char *what, const char *value)
{
    // A null value is logged as empty text, and a long one is cut to 64 characters.
    Log_Output(3, LOGMOD_PAGES, "Table Button Assign: %s %.64s refused", what, value ? value : "");
}

// The five paths of the current table.
void build_paths()
{
    // Has to run after each change of SubXptTableNo, since the paths are plain text with the
    // number written in. For table 3 the inhibit path ends in "Table3 Button Assign@Inhibit",
    // whereas insert and delete put the verb first, as in "Insert@Table3@Assign".
    const int t = table();
    std::snprintf(TableName, sizeof TableName, "Table%d", t);
    std::snprintf(SubAssignCmd, sizeof SubAssignCmd, "Engineering Setup@Panel@Xpt Assign@Table%d Button Assign@Assign", t);
    std::snprintf(SubInhibitCmd, sizeof SubInhibitCmd, "Engineering Setup@Panel@Xpt Assign@Table%d Button Assign@Inhibit",
                  t);
    std::snprintf(SubAssignInhibitCmd, sizeof SubAssignInhibitCmd,
                  "Engineering Setup@Panel@Xpt Assign@Table%d Button Assign@Assign/Inhibit", t);
    std::snprintf(SubAssignInsertCmd, sizeof SubAssignInsertCmd, "Engineering Setup@Panel@Xpt Assign@Insert@Table%d@Assign",
                  t);
    std::snprintf(SubAssignDeleteCmd, sizeof SubAssignDeleteCmd, "Engineering Setup@Panel@Xpt Assign@Delete@Table%d@Assign",
                  t);
}

void show_table()
{
    xpt_numtext(TableNumber, sizeof TableNumber, table());
    LS_SetData(3, 0, 0, TableNumber);
    LS_SetData(3, 1, 0, TableName);
}

// Tables are stored from 0 and buttons from 1: button 5 of table 3 is SubXptAssign[2][5]. The
// button number is not checked here, so callers test it for 1 to kXptPairs first.
const SubXptAssignRec &button_rec(int b) { return SubXptAssign[table() - 1][b]; }

void inhibit_lamp()
{
    // With no valid button selected the lamp is put out, and the range test comes first so that no
    // record is read for such a number.
    const int b = SubXptAssignSelect;
    const bool on = b >= 1 && b <= kXptPairs && button_rec(b).inhibit;
    xpt_inject(kInhibitLamp, on ? "true" : "false");
}

void edit_buttons()
{
    // On a locked setup the create function has disabled these buttons; going on would enable them
    // again for any button up to 120.
    if (locked())
        return;
    // Insert and Delete work up to button 120 and are disabled from 121 on. Set (35) stays
    // available for the whole range.
    const int off = SubXptAssignSelect > 120 ? 1 : 0;
    BT_SetDisable(36, off);
    BT_SetDisable(37, off);
}

// The cells of button row b: button, pair, and the pair's sources.
void show_button(int b)
{
    const SubXptAssignRec &s = button_rec(b);
    // The button number is written before the pair is tested, so a button whose pair is not known
    // yet still gets its number. Its other cells are left as they are, because pair_no 0 has no
    // pair to show.
    LS_SetData(1, 0, b - 1, s.button);
    if (s.pair_no < 1 || s.pair_no > kXptPairs)
        return;
    const XptAssignRec &a = XptAssign[s.pair_no];
    LS_SetData(1, 1, b - 1, s.pair);
    LS_SetData(1, 2, b - 1, XptSource[a.video_src].name);
    LS_SetData(1, 3, b - 1, a.video);
    LS_SetData(1, 4, b - 1, XptSource[a.key_src].name);
    LS_SetData(1, 5, b - 1, a.key);
}

void pair_select(int p, bool cursor)
{
    // The cursor flag is set when the choice comes from knob 3 and list 2 has to follow. A choice
    // made in the list itself passes false, as its line is already there, and just the knob is
    // brought into step.
    if (p < 1 || p > kXptPairs)
        return;
    XptAssignSelect = p;
    if (cursor)
        LS_SetNowLine(2, p - 1);
    NB_SetVar(3, p);
}

void button_put(const char *path)
{
    // Sends the request and changes no record. With button 5 and pair 12 selected, Set and Insert
    // send "#5,12", while Delete sends "#5,1" and leaves the pair out.
    const int b = SubXptAssignSelect, p = XptAssignSelect;
    if (b < 1 || b > kXptPairs || p < 1 || p > kXptPairs)
        return;
    // This compares addresses, not text, so the caller must pass the SubAssignDeleteCmd array
    // itself; a copy of the path would take the other branch.
    if (path == SubAssignDeleteCmd)
        Net_SendCommandFormat("put %s#%d,1", path, b);
    else
        Net_SendCommandFormat("put %s#%d,%d", path, b, p);
}

void buttons(const char *path, const char *value)
{
    const int t = table();
    if (is(path, "LOCAL@Sub@Editing Xpt Assign@Overwrite"))
        button_put(SubAssignCmd);
    else if (is(path, "LOCAL@Sub@Editing Xpt Assign@Insert"))
        button_put(SubAssignInsertCmd);
    else if (is(path, "LOCAL@Sub@Editing Xpt Assign@Delete"))
        button_put(SubAssignDeleteCmd);
    else if (is(path, "LOCAL@Sub@Editing Xpt Assign@Default"))
        Sub_Default_PaneID =
            PaneYesNo_Create("Default", 1, "Are you sure you want to Default the Button Table?");
    else if (is(path, kInhibitLamp)) {
        // The new state is the opposite of the stored record, not the value the button reports.
        // The lamp is corrected when the notification for that button reaches
        // subxptassign_updatelist.
        const int b = SubXptAssignSelect;
        if (b >= 1 && b <= kXptPairs)
            Net_SendCommandFormat("put %s#%d,%s", SubInhibitCmd, b, button_rec(b).inhibit ? "false" : "true");
    } else if (is(path, kLocalShift) && value[0])
        Net_SendCommandFormat("put %s#Sub %d,%s", XptShiftModeCmd, t, value);
    else if (is(path, kLocalDisplay) && value[0])
        Net_SendCommandFormat("put %s#Sub %d,%s", DisplayShiftModeCmd, t, value);
}

// The first field of a shift-mode value names the current table.
bool current_table(const char *field)
{
    // The whole field is compared, so "Sub 1" is not taken for "Sub 12".
    char want[16];
    std::snprintf(want, sizeof want, "Sub %d", table());
    return is(field, want);
}

void table_commands(bool first)
{
    // These two paths carry no table number, so they can be read before the paths are rebuilt;
    // current_table() later picks the matching answers. When first is true the caller must already
    // have run build_paths(), otherwise the add below would use an empty or outdated path.
    Net_SendCommandFormat("read %s", XptShiftModeCmd);
    Net_SendCommandFormat("read %s", DisplayShiftModeCmd);
    if (!first)
        build_paths();
    Net_SendCommandFormat("add %s", SubAssignInhibitCmd);
}

} // namespace

int subxptassign_main_updatelist(const char *value)
{
    char buf[256];
    char *f[4];
    int p, v, k;
    // The tests run left to right and stop at the first failure, so the fields are not looked at
    // unless the split succeeded, and no record is touched until all three numbers are good.
    // "12,5,0" gives pair 12 video source 5 and key source 0.
    if (xpt_split(value, buf, sizeof buf, f, 3) || xpt_field_int(f[0], 1, kXptPairs, &p) ||
        xpt_field_int(f[1], 0, kXptPairs, &v) || xpt_field_int(f[2], 0, kXptPairs, &k)) {
        refused("pair", value);
        return -1;
    }
    // Pair 12 is stored at index 12 but shown in row 11, since list rows count from 0.
    XptAssignRec &a = XptAssign[p];
    a.video_src = v;
    a.key_src = k;
    xpt_numtext(a.video, sizeof a.video, v);
    xpt_numtext(a.key, sizeof a.key, k);
    LS_SetData(2, 0, p - 1, a.pair);
    LS_SetData(2, 1, p - 1, XptSource[v].name);
    LS_SetData(2, 2, p - 1, XptSource[k].name);
    return 0;
}

int subxptassign_src_updatelist(const char *value)
{
    // Source 0 stands for no source; negative numbers are refused as well
    // as numbers above 128.
    if (xpt_store_source(value, 0) < 0) {
        refused("source", value);
        return -1;
    }
    // Source names appear in list 1 as well as in list 2, so a new name has to be drawn in both.
    LS_RedrawData(1);
    LS_RedrawData(2);
    return 0;
}

int subxptassign_updatelist(const char *value)
{
    char buf[256];
    char *f[4];
    int b, p;
    if (xpt_split(value, buf, sizeof buf, f, 3) || xpt_field_int(f[0], 1, kXptPairs, &b) ||
        xpt_field_int(f[1], 1, kXptPairs, &p)) {
        refused("button", value);
        return -1;
    }
    // The value does not say which table it is for; that follows from the path the message came in
    // on. With table 3 current, "5,12,true" sets SubXptAssign[2][5] to pair 12, inhibited, and
    // refreshes row 4 of list 1.
    const int t = table();
    SubXptAssignRec &s = SubXptAssign[t - 1][b];
    s.pair_no = p;
    xpt_numtext(s.button, sizeof s.button, b);
    xpt_numtext(s.pair, sizeof s.pair, p);
    // Anything other than exactly "true" counts as not inhibited.
    s.inhibit = is(f[2], "true") ? 1 : 0;
    show_button(b);
    LS_SetHStatus(1, b - 1, xptassign_button_status(t, b));
    // Knob 2 and the Inhibit lamp describe the selected button, so a change to another row leaves
    // them alone.
    if (b == SubXptAssignSelect) {
        NB_SetVar(2, b);
        inhibit_lamp();
    }
    return 0;
}

int subxptassign_xptshiftmode_tly(const char *value)
{
    char buf[256];
    char *f[3];
    // The mode of another table ends here with -1 and, unlike a bad list row, without a log entry.
    if (xpt_split(value, buf, sizeof buf, f, 2) || !current_table(f[0]))
        return -1;
    xpt_inject(kLocalShift, f[1]);
    // The lamp has been updated by now, but a locked page stops before the enabling below, which
    // would undo the disabling done when it was opened.
    if (locked())
        return 0;
    XptShiftMode_XptShiftMode = 255;
    // Hold disables both Display Shift Mode buttons; any other mode enables them again.
    const int hold = is(f[1], "Hold") ? 1 : 0;
    BT_SetDisable(53, hold);
    BT_SetDisable(54, hold);
    if (is(f[1], "Off"))
        XptShiftMode_XptShiftMode = 0;
    build_paths();
    // Rows that arrive on this path pass through subxptassign_updatelist, which redraws them and
    // works out their status anew.
    Net_SendCommandFormat("read %s", SubAssignInhibitCmd);
    return 0;
}

int subxptassign_shiftmode_tly(const char *value)
{
    char buf[256];
    char *f[3];
    if (xpt_split(value, buf, sizeof buf, f, 2) || !current_table(f[0]))
        return -1;
    xpt_inject(kLocalDisplay, f[1]);
    return 0;
}

int xptassign_sub_sideflags_tly(int v)
{
    SideFlagsAssign_SideFlagsAssign = v;
    return 0;
}

void subxptassign_button_select(int b)
{
    // List 1, knob 2 and the panel's crosspoint buttons all end up here, so this is where they are
    // kept in step. The selection is stored first because inhibit_lamp() and edit_buttons() read
    // it.
    if (b < 1 || b > kXptPairs)
        return;
    SubXptAssignSelect = b;
    NB_SetVar(2, b);
    LS_SetNowLine(1, b - 1);
    inhibit_lamp();
    edit_buttons();
}

void subxptassign_knob_table(int t)
{
    if (t < 1 || t > kXptSubTables || t == SubXptTableNo)
        return;
    // Must come before the table changes, while SubAssignInhibitCmd still holds the old table's
    // path; table_commands(false) then rebuilds the paths and adds the new one.
    Net_SendCommandFormat("remove %s", SubAssignInhibitCmd);
    SubXptTableNo = t;
    // The pair cursor jumps to the number of the selected button: with button 7 selected, pair 7
    // becomes the chosen pair.
    XptAssignSelect = SubXptAssignSelect >= 1 ? SubXptAssignSelect : XptAssignSelect;
    table_commands(false);
    show_table();
    if (XptAssignSelect == 0)
        XptAssignSelect = 1;
    LS_SetNowLine(2, XptAssignSelect - 1);
}

int pc_engsetup_panel_xptassign_sub_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        if (!ax || !bx)
            break;
        const char *path = MsgText(ax), *value = MsgText(bx);
        int n;
        if (is(path, XptAssignCmd))
            subxptassign_main_updatelist(value);
        else if (is(path, XptSourceCmd))
            subxptassign_src_updatelist(value);
        else if (is(path, SubAssignInhibitCmd))
            subxptassign_updatelist(value);
        else if (is(path, kOutputAssign))
            xptassign_outputassign_tly(value);
        else if (is(path, XptShiftModeCmd))
            subxptassign_xptshiftmode_tly(value);
        else if (is(path, DisplayShiftModeCmd))
            subxptassign_shiftmode_tly(value);
        else if (is(path, kSideFlags)) {
            if (xpt_field_int(value, -100000, 100000, &n) == 0)
                xptassign_sub_sideflags_tly(n);
        } else if (is(path, kButtonNo)) {
            // The panel counts its buttons from 0 and this page from 1, so 0 selects button 1 and
            // 127 selects button 128.
            if (xpt_field_int(value, 0, kXptPairs - 1, &n) == 0)
                subxptassign_button_select(n + 1);
            else
                refused("button number", value);
        }
        break;
    }
    case LMSG_LISTSEL:
        // ax is the list and bx its row from 0, hence the + 1. Knob values below already count
        // from 1 and are passed on unchanged. List 3 has no case here, as it just shows the table.
        if (ax == 1)
            subxptassign_button_select(static_cast<int>(bx) + 1);
        else if (ax == 2)
            pair_select(static_cast<int>(bx) + 1, false);
        break;
    case LMSG_BTNSEL:
        if (ax)
            buttons(MsgText(ax), bx ? MsgText(bx) : "");
        break;
    case LMSG_KNOBVAR:
        if (ax == 1)
            subxptassign_knob_table(static_cast<int>(bx));
        else if (ax == 2)
            subxptassign_button_select(static_cast<int>(bx));
        else if (ax == 3)
            pair_select(static_cast<int>(bx), true);
        break;
    case LMSG_PANEQUIT:
        // The test for >= 0 keeps an event that carries -1 from matching while no question is
        // open. The id is cleared before the answer is looked at, so either answer ends the
        // question.
        if (Sub_Default_PaneID >= 0 && ax == Sub_Default_PaneID) {
            Sub_Default_PaneID = -1;
            if (bx == 1)
                Net_SendCommandFormat("put Engineering Setup@Panel@Xpt Assign@Sub Default Recall#%d", table());
        }
        break;
    default: break;
    }
    return 0;
}

int pc_engsetup_panel_xptassign_sub_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s", kSideFlags);
        Net_SendCommandFormat("remove %s", XptShiftModeCmd);
        Net_SendCommandFormat("remove %s", DisplayShiftModeCmd);
        // Pairs with the "true" put on opening, so that the panel's buttons do not stay assigned
        // to a page that has closed.
        Net_SendCommandFormat("put %s#false", kButtonEnable);
        Net_SendCommandFormat("remove %s", SubAssignInhibitCmd);
        // XptAssignSelect is shared beyond this page, so the button number is left there as the
        // pair to start from next time.
        if (SubXptAssignSelect >= 1)
            XptAssignSelect = SubXptAssignSelect;
        return 0;
    }
    XptAssignMenu = XPTMENU_TABLEBUTTON;
    xptassign_shift_btn_init();
    // The order matters: the table number is made valid, then the paths are built from it, and
    // only then may table_commands(true) add the table's path.
    if (SubXptTableNo < 1 || SubXptTableNo > kXptSubTables)
        SubXptTableNo = 1;
    build_paths();
    Net_SendCommandFormat("add %s", kSideFlags);
    Net_SendCommandFormat("add %s", XptShiftModeCmd);
    Net_SendCommandFormat("read %s", XptSourceCmd);
    Net_SendCommandFormat("read %s", XptAssignCmd);
    Net_SendCommandFormat("read %s", kOutputAssign);
    Net_SendCommandFormat("add %s", DisplayShiftModeCmd);
    Net_SendCommandFormat("put %s#true", kButtonEnable);
    table_commands(true);
    const int t = table();
    // Fills list 1 from the records already held, so the page has content before any answer
    // arrives. Source numbers use the same range as buttons, which lets one loop clear the
    // unavailable marks as well; source 0 is not touched.
    for (int b = 1; b <= kXptPairs; b++) {
        SubXptAssignRec &s = SubXptAssign[t - 1][b];
        xpt_numtext(s.button, sizeof s.button, b);
        show_button(b);
        XptSource[b].unavailable = 0;
    }
    for (int p = 1; p <= kXptPairs; p++) {
        XptAssignRec &a = XptAssign[p];
        // The pair's own number text is made here. subxptassign_main_updatelist shows a.pair but
        // does not write it.
        xpt_numtext(a.pair, sizeof a.pair, p);
        LS_SetData(2, 0, p - 1, a.pair);
    }
    if (SubXptAssignSelect < 1 || SubXptAssignSelect > kXptPairs)
        SubXptAssignSelect = 1;
    if (XptAssignSelect < 1 || XptAssignSelect > kXptPairs)
        XptAssignSelect = 1;
    LS_SetNowLine(1, SubXptAssignSelect - 1);
    LS_SetNowLine(2, XptAssignSelect - 1);
    xpt_title(104, 122, 100, 120, 260, 136, 150, "Table Button Assign");
    xpt_title(467, 122, 463, 120, 590, 136, 110, "V/K Pair");
    TDL_Put(435, 208, G_hidariya);
    NB_SetVar(1, t);
    NB_SetVar(2, SubXptAssignSelect);
    NB_SetVar(3, XptAssignSelect);
    show_table();
    if (locked()) {
        // These are all the buttons that change something; the two jump buttons, 33 and 34, still
        // work on a locked setup.
        for (int id : {35, 36, 37, 38, 49, 50, 51, 52, 53, 54})
            BT_SetDisable(id, 1);
    } else {
        edit_buttons();
    }
    return 0;
}

const PageProcDef pc_engsetup_panel_xptassign_sub = {pc_engsetup_panel_xptassign_sub_proc,
                                                     pc_engsetup_panel_xptassign_sub_create};

// The table above, the buttons of the table on the left, the pairs on the
// right, the edit buttons below.
const ListDef ls_engsetup_panel_xptassign_sub[] = {
    {.id = 1, .columns = 6, .rows = 8, .x = 100, .y = 138, .caption = {"Btn", "V/K", "Video", "Src#", "Key", "Src#"},
     .width = {33, 33, 76, 33, 76, 33}, .single = 1, .scroll_top = 138, .scroll_bottom = 335},
    {.id = 2, .columns = 3, .rows = 8, .x = 463, .y = 138, .caption = {"V/K", "Video", "Key"}, .width = {33, 76, 76},
     .single = 1, .scroll_top = 138, .scroll_bottom = 335},
    {.id = 3, .columns = 2, .rows = 1, .x = 100, .y = 76, .caption = {"No", "Table"}, .width = {50, 234},
     .single = 1, .report_only = 1, .scroll_top = 76, .scroll_bottom = 119},
    swrgrid::kListEnd,
};

// The text before the # is the path that buttons() compares and the text after it is the value, so
// a renamed path must be changed in both places. The ids are also used as bare numbers in the
// BT_SetDisable calls.
const ButtonDef bt_engsetup_panel_xptassign_sub[] = {
    swrgrid::grid(33, "Main,\nV/K Pair\nAssign", nullptr, BT_JMP, "#73220005"),
    swrgrid::grid(34, "Src Name/\nLCD Color", nullptr, BT_JMP, "#73220006"),
    swrgrid::grid(35, "Set", "@Button Assign", BT_EXECUTE, "LOCAL@Sub@Editing Xpt Assign@Overwrite#*"),
    swrgrid::grid(36, "Insert", "@Button Assign", BT_EXECUTE, "LOCAL@Sub@Editing Xpt Assign@Insert#*"),
    swrgrid::grid(37, "Delete", "@Button Assign", BT_EXECUTE, "LOCAL@Sub@Editing Xpt Assign@Delete#*"),
    swrgrid::grid(38, "Default\nRecall", nullptr, BT_EXECUTE, "LOCAL@Sub@Editing Xpt Assign@Default#*"),
    swrgrid::grid(49, "Inhibit", nullptr, BT_TOGGLE, "LOCAL@Sub@Inhibit#*"),
    swrgrid::grid(50, "Hold", "Xpt Shift Mode", BT_SELECTOR, "LOCAL@Sub@Xpt Shift Mode#Hold"),
    swrgrid::grid(51, "Lock", "Xpt Shift Mode", BT_SELECTOR, "LOCAL@Sub@Xpt Shift Mode#Lock"),
    swrgrid::grid(52, "Off", "Xpt Shift Mode", BT_SELECTOR, "LOCAL@Sub@Xpt Shift Mode#Off"),
    swrgrid::grid(53, "Display", "Display Shift Mode", BT_SELECTOR, "LOCAL@Sub@Shift Mode#Display"),
    swrgrid::grid(54, "Shift\nAll Bus", "Display Shift Mode", BT_SELECTOR, "LOCAL@Sub@Shift Mode#Shift All Bus"),
    swrgrid::kButtonEnd,
};

// The first number is the knob that LMSG_KNOBVAR reports in ax. The limits are the same constants
// that the handlers check against.
const KnobDef nb_engsetup_panel_xptassign_sub[] = {
    {1, "Table No", 16, 1, kXptSubTables, "Panel@Common@Knob0", 0},
    {2, "Button No", 16, 1, kXptPairs, "Panel@Common@Knob1", 0},
    {3, "V/K Pair No", 16, 1, kXptPairs, "Panel@Common@Knob2", 0},
    swrgrid::kKnobEnd,
};
