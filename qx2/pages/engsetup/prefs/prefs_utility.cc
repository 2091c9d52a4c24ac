// The Prefs/Utility page (7324.0): the assignment list of the 16 buttons,
// the command list of the chosen action (utility commands, macro or
// shotbox recalls), the menu shortcut capture, Action Set and Clear, and
// the register-name display switch.
#include "qx2/pages/engsetup/prefs/prefs_utility.h"

#include "qx2/draw/tdl.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

// Runs one settings page where 16 panel buttons each get a menu shortcut, utility command, macro
// or shotbox recall. Choosing an action sets ActionMode and builds the right-hand list; Action Set
// then sends the chosen row to the device as a "kind,value" pair. The assignment rows are
// rewritten when a notification comes back through the page procedure, not at the moment of
// sending. List lines and knobs are kept in step by handlers that each update the other side. The
// create function must rebuild rows, selection and command list before these handlers have
// anything to work on.
PrefsAssignRec PrefsAssign[16];
// PrefsAssignSelect is a zero-based row, while the knobs count from 1. ActionMode is 0 for none or
// 1 to 4 as in kActionNames. MenuShortCutSelect is nonzero while a shortcut capture is open, and
// PrefsCmdMax is the row count of the last command list built.
int PrefsAssignSelect = 0, ActionMode = 0, MenuShortCutSelect = 0, PrefsCmdMax = 0;

namespace {

#define PU "Engineering Setup@Panel@Prefs/Utility"
constexpr const char *kSetPrefix = PU "@Set@";
constexpr const char *kRegNameDisplay = PU "@Reg Name Display";
constexpr const char *kRegNameInfo = "Info@Operation Setup Data@Reg Name Display";
constexpr const char *kActionLocal = "LOCAL@" PU "@Action#";
// The index is both the ActionMode value and the kind number on the wire. The texts must match the
// part after "#" in the button table, because prefsassign_action compares them literally.
constexpr const char *kActionNames[5] = {"", "Menu Shortcut", "Utility Command", "Macro Recall", "Shotbox Recall"};

// Both ends are inclusive, and a range with hi below lo rejects everything, so an empty command
// list (PrefsCmdMax 0) accepts no row.
bool in(long v, long lo, long hi) { return v >= lo && v <= hi; }

// Feeds a local notification in, so the action buttons follow the mode without a round trip to the
// device. The name "null" matches no action and is used when the mode is switched off.
void inject_action(const char *name)
{
    char line[128];
    std::snprintf(line, sizeof line, "%s%s", kActionLocal, name);
    SendDummyTally(line);
}

void inject_regname()
{
    char line[128];
    std::snprintf(line, sizeof line, "LOCAL@%s#%s", kRegNameDisplay, GL_RegNameDisplay ? "true" : "false");
    SendDummyTally(line);
}

// Row n must be 0 to 15. The status is written each time, so a mark left by an earlier assignment
// goes away when the new one has none.
void show_row(int n, int marked)
{
    LS_SetData(1, 1, n, PrefsAssign[n].action);
    LS_SetStatus(1, 1, n, marked ? 1 : 0);
}

// Installs the table with just the button-number knob, then restores its value because the knob
// set has been replaced.
void no_list()
{
    LS_ClearData(2);
    LS_SetHeadStr(2, 1, "");
    NB_Create(nb_engsetup_panel_prefsutility, 0);
    NB_SetVar(1, PrefsAssignSelect + 1);
}

// Limits and values are set after NB_Create because they apply to the new table. The maximum given
// here overrides the one in the table: macros allow 250 although their table says 99. Knob 3
// starts at 1, matching the list line at row 0.
void list_knobs(const KnobDef *knobs, int max)
{
    NB_Create(knobs, 0);
    NB_SetMinMax(3, 1, max);
    NB_SetVar(1, PrefsAssignSelect + 1);
    NB_SetVar(3, 1);
}

// Hidden commands are skipped and the visible ones numbered without gaps, so a row is not an index
// into UtilityCmd. If entry 1 is hidden, entries 0 and 2 get listno 1 and 2 and sit on rows 0 and
// 1; listno 0 means not listed.
void prefsassign_utility_list()
{
    LS_ClearData(2);
    int count = 0;
    for (int i = 0; i < kUtilityCmds; i++) {
        UtilityCmdRec &c = UtilityCmd[i];
        if (!c.shown) {
            c.listno = 0;
            continue;
        }
        c.listno = ++count;
        LS_SetData(2, 0, count - 1, NumStr(static_cast<unsigned>(count)));
        LS_SetData(2, 1, count - 1, c.name);
    }
    PrefsCmdMax = count;
    LS_SetHeadStr(2, 1, "Utility Command");
    LS_SetNowLine(2, 0);
    list_knobs(nb_engsetup_panel_utility, count);
    // With dual link, the sources that isLinkB_PrefsList reports are marked in the 48 rows that
    // start at SToffset.
    if (prefs_duallink())
        for (int k = 0; k < 48; k++)
            if (isLinkB_PrefsList(k))
                LS_SetHStatus(2, SToffset + k, 1);
}

// Register numbers start at 1 while cache entries and rows start at 0, so register 5 is entry 4 on
// row 4. The text is rendered into the cache first, using the current name display setting, and
// the row is then filled from it.
void register_list(RegCmdRec *cache, int rows, int kind, const char *header, const KnobDef *knobs)
{
    LS_ClearData(2);
    for (int n = 1; n <= rows; n++) {
        prefsassign_regname_setdata(cache[n - 1].list, sizeof cache[0].list, n, kind);
        LS_SetData(2, 0, n - 1, cache[n - 1].number);
        LS_SetData(2, 1, n - 1, cache[n - 1].list);
    }
    PrefsCmdMax = rows;
    LS_SetHeadStr(2, 1, header);
    LS_SetNowLine(2, 0);
    list_knobs(knobs, rows);
}

void prefsassign_macro_list() { register_list(MacroCmd, 250, 3, "Macro Recall", nb_engsetup_panel_macro); }
void prefsassign_shotbox_list() { register_list(ShotboxCmd, 99, 4, "Shotbox Recall", nb_engsetup_panel_shotbox); }

void build_list(int mode)
{
    if (mode == 2)
        prefsassign_utility_list();
    else if (mode == 3)
        prefsassign_macro_list();
    else if (mode == 4)
        prefsassign_shotbox_list();
}

// Restores the right-hand side from ActionMode when the page is created. It changes no mode and
// sends no capture command, and with mode 0 it does nothing.
void prefsassign_actiondisp()
{
    if (ActionMode == 1) {
        LS_ClearData(2);
        LS_SetHeadStr(2, 1, "");
        inject_action("Menu Shortcut");
    } else if (in(ActionMode, 2, 4)) {
        build_list(ActionMode);
        inject_action(kActionNames[ActionMode]);
    }
}

void prefsassign_buttons()
{
    // On a locked setup this must return early: button 37 is already disabled by the create
    // function, and the call below could enable it again.
    if (SwrSetup_IsLocked() || !prefs_duallink())
        return;
    const int row = LS_GetNowLine(2);
    // Only the 24 rows from SToffset are tested. The range check comes first so isLinkB_PrefsList
    // never sees a negative index.
    const bool linkb = in(row, SToffset, SToffset + 23) && isLinkB_PrefsList(row - SToffset);
    BT_SetDisable(37, linkb ? 1 : 0);
}

// Closes the capture on the device and in both flags. With no capture open it sends nothing, so it
// can be called on any change of action.
void end_capture()
{
    if (MenuShortCutSelect) {
        Net_SendCommandFormat("put %s@Short Cut#0,0", PU);
        MenuShortCutSelect = 0;
        UtlMenuShortCutSelect = 0;
    }
}

// Handed to the shared output parsers as their row callback. The kind test matters because
// r.source keeps its old text when a button changes to another action, and the empty test keeps
// commands without an output source from matching.
void refresh_rows(const char *source, const char *text)
{
    for (int n = 0; n < 16; n++) {
        PrefsAssignRec &r = PrefsAssign[n];
        if (r.kind == 2 && r.source[0] && !std::strcmp(r.source, source)) {
            ktr_strncpy(r.action, text, sizeof r.action);
            LS_SetData(1, 1, n, r.action);
        }
    }
}

// One register can be assigned to several buttons, so all 16 rows are searched.
void rerender_registers(int kind, int number)
{
    for (int n = 0; n < 16; n++)
        if (PrefsAssign[n].kind == kind && PrefsAssign[n].reg == number) {
            prefsassign_regname_setdata(PrefsAssign[n].action, sizeof PrefsAssign[n].action, number, kind);
            LS_SetData(1, 1, n, PrefsAssign[n].action);
        }
    RegCmdRec *cache = kind == 3 ? MacroCmd : ShotboxCmd;
    // The command list is touched only when it shows this kind and names are displayed; with
    // another mode active, the same row number would belong to a different list.
    if (ActionMode == kind && GL_RegNameDisplay) {
        prefsassign_regname_setdata(cache[number - 1].list, sizeof cache[0].list, number, kind);
        LS_SetData(2, 1, number - 1, cache[number - 1].list);
    }
}

// Moves the knob to the selected line; prefsassign_knob_action does the reverse. Out-of-range rows
// leave the selection as it was.
void prefsassign_listsel(int row)
{
    if (!in(row, 0, 15))
        return;
    PrefsAssignSelect = row;
    NB_SetVar(1, row + 1);
}

void prefsassign_knob_action(int v)
{
    if (!in(v, 1, 16))
        return;
    PrefsAssignSelect = v - 1;
    LS_SetNowLine(1, PrefsAssignSelect);
}

// Swaps the knob table while the list stays as it is, so the limit and both positions have to be
// put back, with knob 3 on the given row instead of 1.
void show_gpi_knobs(const KnobDef *knobs, int row)
{
    NB_Create(knobs, 0);
    NB_SetMinMax(3, 1, PrefsCmdMax);
    NB_SetVar(1, PrefsAssignSelect + 1);
    NB_SetVar(3, row + 1);
}

// The command chosen on row `row` of the command list: the GPI choice of a
// "?" command.
void choose_command(int row)
{
    if (ActionMode != 2)
        return;
    int count = 0;
    // Any nonzero kind brings up the table with the GPI knob, but only a positive one starts a
    // choice with count. The UtlGpiMode test avoids rebuilding the knobs when the user moves
    // between two such commands.
    const int kind = prefs_gpi_kind(LS_GetData(2, 1, row), &count);
    if (kind != 0) {
        if (UtlGpiMode == 0)
            show_gpi_knobs(nb_engsetup_panel_utility2, row);
        if (kind > 0)
            prefs_gpi_start(kind, count);
    } else if (UtlGpiMode != 0) {
        // Leaving a GPI command for a plain one removes the extra knob and clears the mode, so the
        // next GPI command installs it again.
        show_gpi_knobs(nb_engsetup_panel_utility, row);
        UtlGpiMode = 0;
    }
}

void prefsassign_cmd_listsel(int row)
{
    if (!in(row, 0, PrefsCmdMax - 1))
        return;
    // Must run before knob 3 is set, since it may replace the whole knob table.
    choose_command(row);
    NB_SetVar(3, row + 1);
}

void prefsassign_knob_cmd(int v)
{
    if (!in(v, 1, PrefsCmdMax))
        return;
    choose_command(v - 1);
    LS_SetNowLine(2, v - 1);
}

void prefsassign_knob_gpi(int v)
{
    if (!in(v, 1, UtlGpiMax))
        return;
    // Stored zero-based: knob value 1 becomes 0.
    UtlGpiNo = v - 1;
}

void prefsassign_set()
{
    const int s = LS_GetNowLine(2);
    if (ActionMode == 2) {
        // The row is turned into a command code by prefs_set_code, as rows shift with hidden
        // commands. A code of 0 means there is nothing to send.
        const int code = prefs_set_code(s);
        if (!code)
            return;
        Net_SendCommandFormat("put %s%d#2,%d", kSetPrefix, PrefsAssignSelect, code);
    } else if (ActionMode == 3 || ActionMode == 4) {
        if (s < 0)
            return;
        // Registers need no lookup: row 4 in macro mode is sent as "3,5". Modes 0 and 1 send
        // nothing here.
        Net_SendCommandFormat("put %s%d#%d,%d", kSetPrefix, PrefsAssignSelect, ActionMode, s + 1);
    }
}

void prefsassign_regnamedisp_sel()
{
    GL_RegNameDisplay = GL_RegNameDisplay ? 0 : 1;
    inject_regname();
    if (ActionMode == 3 || ActionMode == 4) {
        // The line is saved first because build_list puts list and knob back to the first row.
        const int row = LS_GetNowLine(2);
        build_list(ActionMode);
        if (row >= 0) {
            LS_SetNowLine(2, row);
            NB_SetVar(3, row + 1);
        }
    }
    // Button texts are rendered when a value arrives in prefsassign_list, so the register buttons
    // are asked for again after the flag has changed. Other kinds do not depend on it.
    for (int n = 0; n < 16; n++)
        if (PrefsAssign[n].kind == 3 || PrefsAssign[n].kind == 4)
            Net_SendCommandFormat("read %s%d", kSetPrefix, n);
    Net_SendCommandFormat("put %s#%d", kRegNameInfo, GL_RegNameDisplay ? 1 : 0);
}

// The verb is "add" or "remove"; sharing one path list keeps leaving the page symmetrical with
// entering it.
void subscriptions(const char *verb)
{
    Net_SendCommandFormat("%s %s", verb, kOutputSourcePath);
    Net_SendCommandFormat("%s %s", verb, kOutputAssignPath);
    for (int n = 0; n < 16; n++)
        Net_SendCommandFormat("%s %s%d", verb, kSetPrefix, n);
}

} // namespace

// Decodes one "kind,value" notification into row n. Returns 0 when the row is updated, -1 for a
// bad index, field count, command code or register, and -2 for an unknown kind. Kind 0 is valid
// and blanks the action text.
int prefsassign_list(int n, const char *value)
{
    if (!in(n, 0, 15))
        return -1;
    PrefsAssignRec &r = PrefsAssign[n];
    char buf[64];
    ktr_strncpy(buf, value ? value : "", sizeof buf);
    char *f[3];
    if (SplitVars(buf, f, 3) != 2)
        return -1;
    // Cleared before the value is checked, so after a refused value the row no longer takes part
    // in refresh_rows or rerender_registers, although its shown text stays.
    r.kind = 0;
    r.reg = 0;
    const int kind = std::atoi(f[0]);
    int marked = 0;
    char action[25] = "";
    if (kind == 1) {
        // Hexadecimal with or without "0x". The top two bytes name the page and the lowest its
        // sub-page: 0x73240001 gives "Menu Page7324.1" and 0x73240000 gives "Menu Page7324".
        const uint32_t page = static_cast<uint32_t>(std::strtoul(f[1], nullptr, 16));
        r.value = static_cast<int32_t>(page);
        const unsigned b1 = page >> 24, b2 = (page >> 16) & 0xFF, b4 = page & 0xFF;
        if (b4)
            std::snprintf(action, sizeof action, "Menu Page%02X%02X.%X", b1, b2, b4);
        else
            std::snprintf(action, sizeof action, "Menu Page%02X%02X", b1, b2);
    } else if (kind == 2) {
        const int code = std::atoi(f[1]);
        const int t = prefsassign_utility_get_tallyindex(code, UtilityTally);
        if (t < 0)
            return -1;
        // Commands in the output range carry a source name that can change later. The source is
        // remembered so refresh_rows can find the row; for other commands it is emptied to prevent
        // a false match.
        if (in(t, UtlOutputStartIdx, UtlOutputEndIdx)) {
            ktr_strncpy(r.source, OutAssignCmd[t - UtlOutputStartIdx].source, sizeof r.source);
            marked = isLinkB_PrefsList(t - UtlOutputStartIdx);
        } else {
            r.source[0] = '\0';
        }
        // A forbidden command keeps its kind but shows an empty action text.
        if (!prefsassign_utility_is_tly_forbiddance(code)) {
            const char *name = UtilityTally[t].name;
            // On a type 256 switcher, codes 3 and 4 show the names of tally entries 0 and 1.
            if (SYS_TargetSwrType == 256 && (code == 3 || code == 4))
                name = UtilityTally[code - 3].name;
            ktr_strncpy(action, name, sizeof action);
        }
    } else if (kind == 3 || kind == 4) {
        const int reg = std::atoi(f[1]);
        // Macro registers run from 1 to 250 and shotbox registers from 1 to 99; the same bounds
        // size the lists in register_list.
        if (!in(reg, 1, kind == 3 ? 250 : 99))
            return -1;
        r.reg = reg;
        prefsassign_regname_setdata(action, sizeof action, reg, kind);
    } else if (kind != 0) {
        return -2;
    }
    r.kind = kind;
    ktr_strncpy(r.action, action, sizeof r.action);
    show_row(n, marked);
    return 0;
}

// Works as a toggle: choosing the active action switches it off, choosing another replaces it.
// Returns -1 for an unknown name and changes nothing.
int prefsassign_action(const char *value)
{
    int mode = 0;
    for (int m = 1; m <= 4; m++)
        if (!std::strcmp(value, kActionNames[m]))
            mode = m;
    if (!mode)
        return -1;
    if (mode == 1) {
        no_list();
        if (ActionMode == 1) {
            inject_action("null");
            ActionMode = 0;
        } else {
            inject_action("Menu Shortcut");
            ActionMode = 1;
            MenuShortCutSelect = 1;
            Net_SendCommandFormat("put %s@Short Cut#1,0", PU);
            Net_SendCommandFormat("add %s@Panel Select", PU);
            // Takes the menu shortcut mode away from the two bank pages, so that of the three only
            // this page has it on.
            if (UtlActionMode == 1)
                UtlActionMode = 0;
            if (Key2BusActionMode == 1)
                Key2BusActionMode = 0;
            // Returns before end_capture, which would close the capture just opened. The other
            // paths do reach it, so switching to another action or off ends the capture.
            return 0;
        }
    } else if (ActionMode == mode) {
        inject_action("null");
        ActionMode = 0;
        no_list();
    } else {
        build_list(mode);
        inject_action(kActionNames[mode]);
        ActionMode = mode;
        // build_list has just installed the table without the GPI knob, so the mode must agree or
        // choose_command would not bring the knob up.
        if (mode == 2)
            UtlGpiMode = 0;
    }
    end_capture();
    return 0;
}

// The shared parser handles the value and calls refresh_rows for the rows of this page.
int prefsassign_output_outlist(const char *value) { return prefs_output_outlist(value, refresh_rows); }

int prefsassign_output_srclist(const char *value)
{
    bool stopped_even = false;
    return prefs_output_srclist(value, refresh_rows, &stopped_even);
}

// The parser returns the register number, which selects the rows to redraw; a negative result is
// refused without touching the display.
int prefsassign_macro_namelist(const char *value)
{
    const int n = prefs_macro_name(value);
    if (n < 0)
        return -1;
    rerender_registers(3, n);
    return 0;
}

int prefsassign_shotbox_namelist(const char *value)
{
    const int n = prefs_shotbox_name(value);
    if (n < 0)
        return -1;
    rerender_registers(4, n);
    return 0;
}

int pc_engsetup_panel_prefsutility_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        if (!ax || !bx)
            break;
        const char *path = MsgText(ax), *value = MsgText(bx);
        const size_t k = std::strlen(kSetPrefix);
        if (!std::strcmp(path, kOutputAssignPath))
            prefsassign_output_outlist(value);
        else if (!std::strcmp(path, kOutputSourcePath))
            prefsassign_output_srclist(value);
        else if (!std::strncmp(path, kSetPrefix, k)) {
            char *end = nullptr;
            const long n = std::strtol(path + k, &end, 10);
            // Requires at least one character after the prefix and nothing left after the number,
            // so "Set@" and "Set@3x" are ignored. The range check is left to prefsassign_list.
            if (path[k] && !*end)
                prefsassign_list(static_cast<int>(n), value);
        } else if (!std::strcmp(path, "Macro@Register@List"))
            prefsassign_macro_namelist(value);
        else if (!std::strcmp(path, "Shotbox@Register@Store/Recall@List"))
            prefsassign_shotbox_namelist(value);
        break;
    }
    case LMSG_LISTSEL:
        if (ax == 1)
            prefsassign_listsel(static_cast<int>(bx));
        else if (ax == 2) {
            prefsassign_cmd_listsel(static_cast<int>(bx));
            if (ActionMode == 2)
                prefsassign_buttons();
        }
        break;
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        if (!std::strcmp(path, "LOCAL@" PU "@Set"))
            prefsassign_set();
        else if (!std::strcmp(path, "LOCAL@" PU "@Clear"))
            Net_SendCommandFormat("put %s%d#0,0", kSetPrefix, PrefsAssignSelect);
        else if (std::strstr(path, "Action"))
            prefsassign_action(bx ? MsgText(bx) : "");
        else if (!std::strcmp(path, "LOCAL@" PU "@Reg Name Display"))
            prefsassign_regnamedisp_sel();
        break;
    }
    case LMSG_KNOBVAR:
        if (ax == 1)
            prefsassign_knob_action(static_cast<int>(bx));
        else if (ax == 3) {
            // Moves the list line first, because prefsassign_buttons reads the current line to
            // decide on Action Set.
            prefsassign_knob_cmd(static_cast<int>(bx));
            if (ActionMode == 2)
                prefsassign_buttons();
        } else if (ax == 4)
            prefsassign_knob_gpi(static_cast<int>(bx));
        break;
    default: break;
    }
    return 0;
}

// With on 0 it only drops the subscriptions and returns 1; selection, mode and an open capture
// survive, which is what lets a shortcut be completed on return.
int pc_engsetup_panel_prefsutility_create(int on)
{
    if (!on) {
        subscriptions("remove");
        return 1;
    }
    const bool small = SYS_RefPnlType == 4 || SYS_RefPnlType == 8 || SYS_RefPnlType == 16 || SYS_RefPnlType == 32;
    BT_Create(small ? bt_engsetup_panel_prefsutility : bt_engsetup_panel_prefsutility2, 0);
    // A capture is still open and a menu page was picked, so that page is assigned to the
    // remembered button. Button 2 with page 0x73240001 sends "1,0x73240001" to Set@2.
    if (MenuShortCutSelect && GL_ShortCutMenu != 0)
        Net_SendCommandFormat("put %s%d#1,0x%08X", kSetPrefix, GL_SelectButtonID, GL_ShortCutMenu);
    subscriptions("add");
    inject_regname();
    for (int n = 0; n < 16; n++) {
        PrefsAssignRec &r = PrefsAssign[n];
        // Rows start with only their number; the actions are filled in by the notifications.
        r = {};
        ktr_strncpy(r.number, NumStr(static_cast<unsigned>(n + 1)), sizeof r.number);
        LS_SetData(1, 0, n, r.number);
        LS_SetData(1, 1, n, r.action);
    }
    prefs_regname_fill();
    // Returning in menu shortcut mode keeps the button and the mode. Any other entry starts at the
    // first button with no action, and so does an index outside this page's 16 rows.
    if (ActionMode == 1 && in(GL_SelectButtonID, 0, 15)) {
        PrefsAssignSelect = GL_SelectButtonID;
    } else {
        PrefsAssignSelect = 0;
        ActionMode = 0;
    }
    TDL_Put(384, 166, G_hidariya);
    LS_SetNowLine(1, PrefsAssignSelect);
    NB_SetVar(1, PrefsAssignSelect + 1);
    LinkB_Mask = 1;
    prefsassign_utility_cmdlist_init();
    prefsassign_actiondisp();
    // Disables the action, set, clear and name display buttons on a locked setup. The jump buttons
    // 49 and 50 stay usable.
    if (SwrSetup_IsLocked())
        for (int id : {33, 34, 35, 36, 37, 38, 51})
            BT_SetDisable(id, 1);
    return 0;
}

// Resets only the variables defined here; the command caches and the Utl state shared with the
// bank pages keep their values.
void PrefsUtility_Reset()
{
    for (auto &r : PrefsAssign)
        r = {};
    PrefsAssignSelect = ActionMode = MenuShortCutSelect = PrefsCmdMax = 0;
}

const PageProcDef pc_engsetup_panel_prefsutility = {pc_engsetup_panel_prefsutility_proc,
                                                    pc_engsetup_panel_prefsutility_create};

// The assignment list left of the arrow, the command list right of it.
const ListDef ls_engsetup_panel_prefsutility[] = {
    {.id = 1, .columns = 2, .rows = 10, .x = 100, .y = 80, .caption = {"No", "Action"}, .width = {40, 190},
     .single = 1, .scroll_top = 80, .scroll_bottom = 322},
    {.id = 2, .columns = 2, .rows = 10, .x = 415, .y = 80, .caption = {"No", ""}, .width = {36, 200}, .single = 1,
     .scroll_top = 80, .scroll_bottom = 322},
    swrgrid::kListEnd,
};

// Shared by both tables, which differ only in button 50. The "#" targets of the jump buttons are
// page numbers in hexadecimal.
#define PREFS_BUTTONS                                                                                              \
    swrgrid::grid(33, "Menu\nShortcut", "Action", BT_SELECTOR_RELEASE, "LOCAL@" PU "@Action#Menu Shortcut"),      \
        swrgrid::grid(34, "Utility\nCommand", "Action", BT_SELECTOR_RELEASE, "LOCAL@" PU "@Action#Utility Command"), \
        swrgrid::grid(35, "Macro\nRecall", "Action", BT_SELECTOR_RELEASE, "LOCAL@" PU "@Action#Macro Recall"),       \
        swrgrid::grid(36, "Shotbox\nRecall", "Action", BT_SELECTOR_RELEASE, "LOCAL@" PU "@Action#Shotbox Recall"),   \
        swrgrid::grid(37, "Action Set", nullptr, BT_EXECUTE, "LOCAL@" PU "@Set#*"),                                  \
        swrgrid::grid(38, "Clear", nullptr, BT_EXECUTE, "LOCAL@" PU "@Clear#*"),                                     \
        swrgrid::grid(49, "Utility\nModule\nAssign", nullptr, BT_JMP, "#73240001")

const ButtonDef bt_engsetup_panel_prefsutility[] = {
    PREFS_BUTTONS,
    swrgrid::grid(51, "Reg Name\nDisplay", nullptr, BT_TOGGLE, "LOCAL@" PU "@Reg Name Display#*"),
    swrgrid::kButtonEnd,
};
const ButtonDef bt_engsetup_panel_prefsutility2[] = {
    PREFS_BUTTONS,
    swrgrid::grid(50, "Key2/4 Bus\nButton\nAssign", nullptr, BT_JMP, "#73240002"),
    swrgrid::grid(51, "Reg Name\nDisplay", nullptr, BT_TOGGLE, "LOCAL@" PU "@Reg Name Display#*"),
    swrgrid::kButtonEnd,
};

// Knob ids are the numbers the page procedure switches on: 1 button, 3 command or register, 4 GPI
// number. They must stay the same in all five tables.
const KnobDef nb_engsetup_panel_prefsutility[] = {
    {1, "No", 16, 1, 16, "Panel@Common@Knob0", 0},
    swrgrid::kKnobEnd,
};
// The maximum of 83 is only a starting value; list_knobs replaces it with the number of commands
// shown.
const KnobDef nb_engsetup_panel_utility[] = {
    {1, "No", 16, 1, 16, "Panel@Common@Knob0", 0},
    {3, "Command", 16, 1, 83, "Panel@Common@Knob2", 0},
    swrgrid::kKnobEnd,
};
const KnobDef nb_engsetup_panel_utility2[] = {
    {1, "No", 16, 1, 16, "Panel@Common@Knob0", 0},
    {3, "Command", 16, 1, 83, "Panel@Common@Knob2", 0},
    {4, "GPI No", 16, 1, 8, "Panel@Common@Knob3", 0},
    swrgrid::kKnobEnd,
};
const KnobDef nb_engsetup_panel_macro[] = {
    {1, "No", 16, 1, 16, "Panel@Common@Knob0", 0},
    {3, "Macro", 16, 1, 99, "Panel@Common@Knob2", 0},
    swrgrid::kKnobEnd,
};
const KnobDef nb_engsetup_panel_shotbox[] = {
    {1, "No", 16, 1, 16, "Panel@Common@Knob0", 0},
    {3, "Shotbox", 16, 1, 99, "Panel@Common@Knob2", 0},
    swrgrid::kKnobEnd,
};
