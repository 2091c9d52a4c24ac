// Utility Module Assign (7324.1) and Key2/4 Bus Button Assign (7324.2): one
// engine driven by a row per page (its tree path, its row table and bank
// size, its knob tables, state and the other pages' modes it ends).
#include "qx2/pages/engsetup/prefs/bank_assign.h"

#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/pages/engsetup/prefs/prefs_utility.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

// Lets an operator assign an action to each button of a bank: list 1 shows the page's record
// table, list 2 offers the commands or registers of the chosen action. Page messages enter proc,
// which moves the selection, switches the action mode or sends a "put". Action Set and Clear leave
// the table alone; a row changes when its Set or Label notification comes back through notified to
// decode or label. The create call has to come first, since it picks the bank size and tables,
// clears the rows and subscribes. Both pages share the register caches, the GPI state and the name
// display flag.
BankAssignRec UtlAssign[96];
// One table for each layout, five banks each: 5 x 16 = 80, 5 x 24 = 120 and 5 x 32 = 160 rows.
BankAssignRec Key2BusAssign16[80], Key2BusAssign24[120], Key2BusAssign32[160];
// The table in use. It has to hold 5 x KEY2BUSBUTTON rows, so key2bus_tables changes the pointer
// and the count together.
BankAssignRec *Key2BusAssign = Key2BusAssign24;
int KEY2BUSBUTTON = 24;
int UtlAssignSelect = 0, UtlCmdMax = 0;
int Key2BusAssignSelect = 0, Key2BusMenuShortCutSelect = 0, Key2BusCmdMax = 0;
// The knob tables of the current layout; key2bus_tables points all five at the same layout.
const KnobDef *nb_engsetup_panel_key2busbuttonassign = nb_engsetup_panel_key2busbuttonassign24,
              *nb_engsetup_panel_key2buscommand = nb_engsetup_panel_key2buscommand24,
              *nb_engsetup_panel_key2buscommand2 = nb_engsetup_panel_key2buscommand224,
              *nb_engsetup_panel_key2busmacro = nb_engsetup_panel_key2busmacro24,
              *nb_engsetup_panel_key2busshotbox = nb_engsetup_panel_key2busshotbox24;

namespace {

// Macros and not constants, because BANK_BUTTONS joins them to other string literals while
// compiling.
#define UMA "Engineering Setup@Panel@Prefs/Utility@Utility Module Assign"
#define K2B "Engineering Setup@Panel@Prefs/Utility@Key2 Bus Button Assign"
// The index is the action mode and also the kind number in a Set value. The names have to match
// the "@Action#" values in BANK_BUTTONS letter for letter, since action() compares them with
// strcmp.
constexpr const char *kActionNames[5] = {"", "Menu Shortcut", "Utility Command", "Macro Recall", "Shotbox Recall"};
constexpr const char *kRegNameInfo = "Info@Operation Setup Data@Reg Name Display";

// Everything in which the two pages differ. The pointers lead to globals, so the selection and the
// modes outlive the page and create can resume a shortcut capture when the page opens again.
struct BankPage {
    const char *path;  // the page's own tree path
    const char *title; // names the page in the log
    uint32_t id;
    int banks;
    int wide;     // wire index bank x 32 + button, else the row itself
    int name_max; // characters the Name window takes
    int shortcut_kind;
    int *select, *mode, *capture, *cmd_max;
    int *other_mode; // the other bank page's action mode
};
BankPage kPages[2] = {
    {UMA, "Utility Module Assign", 0x73240001, 4, 0, 8, 2, &UtlAssignSelect, &UtlActionMode, &UtlMenuShortCutSelect,
     &UtlCmdMax, &Key2BusActionMode},
    {K2B, "Key2/4 Bus Button Assign", 0x73240002, 5, 1, 4, 3, &Key2BusAssignSelect, &Key2BusActionMode,
     &Key2BusMenuShortCutSelect, &Key2BusCmdMax, &UtlActionMode},
};
BankPage &Utl = kPages[0];
BankPage &Key = kPages[1];

// The knob tables of one bank size: base, command, command with GPI
// number, macro, shotbox.
struct KnobSet {
    const KnobDef *base, *cmd, *cmd2, *macro, *shotbox;
};
const KnobSet kUtlKnobs = {nb_engsetup_panel_utilitymoduleassign, nb_engsetup_panel_utlcommand,
                           nb_engsetup_panel_utlcommand2, nb_engsetup_panel_utlmacro, nb_engsetup_panel_utlshotbox};

int buttons(const BankPage &pg) { return pg.wide ? KEY2BUSBUTTON : 24; }
int rows(const BankPage &pg) { return pg.banks * buttons(pg); }
BankAssignRec *table(const BankPage &pg) { return pg.wide ? Key2BusAssign : UtlAssign; }
// Read again at each call, because the Key2/4 pointers change with the bank size; a KnobSet kept
// across create could belong to another layout.
KnobSet knobs(const BankPage &pg)
{
    if (!pg.wide)
        return kUtlKnobs;
    return {nb_engsetup_panel_key2busbuttonassign, nb_engsetup_panel_key2buscommand,
            nb_engsetup_panel_key2buscommand2, nb_engsetup_panel_key2busmacro, nb_engsetup_panel_key2busshotbox};
}

bool in(long v, long lo, long hi) { return v >= lo && v <= hi; }

void refused(const BankPage &pg, const char *what, int n, const char *value)
{
    // The value is cut to 64 characters in the log, and a null value is logged as empty text.
    Log_Output(3, LOGMOD_PAGES, "%s: %s %d %.64s refused", pg.title, what, n, value ? value : "");
}

// Whole decimal number, optional sign; false for anything else.
bool decimal(const char *text, long *out)
{
    // Empty text has to be caught here: strtol would return 0 with end on the terminator, which
    // the test below takes for a good number.
    if (!text || !*text)
        return false;
    char *end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old error would
    // otherwise refuse a good number.
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (*end || errno)
        return false;
    *out = v;
    return true;
}

// Hexadecimal with or without "0x", at most eight digits.
bool hexadecimal(const char *text, uint32_t *out)
{
    if (!text)
        return false;
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text += 2;
    // Eight digits are the most that fit in 32 bits. A bare "0x" has no digits left at this point
    // and is refused.
    const size_t n = std::strlen(text);
    if (n == 0 || n > 8)
        return false;
    // Each character is tested because strtoul would itself accept a sign, leading blanks or a
    // second "0x".
    for (size_t i = 0; i < n; i++)
        if (!std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    *out = static_cast<uint32_t>(std::strtoul(text, nullptr, 16));
    return true;
}

// Turns the button number of a Set or Label path into a table row, or -1 when the page has no such
// button. Callers have to test for -1 before they index the table.
int row_of(const BankPage &pg, int n)
{
    if (!pg.wide)
        return in(n, 0, rows(pg) - 1) ? n : -1;
    return key2busassign_row(n, KEY2BUSBUTTON);
}
// The inverse of row_of. On the Key2/4 page with 24 buttons, row 30 is bank 1, button 6, and gives
// 1 x 32 + 6 = 38. Paths sent out need this number, not the row.
int wire_of(const BankPage &pg, int r) { return pg.wide ? r / KEY2BUSBUTTON * 32 + r % KEY2BUSBUTTON : r; }

// Lights the action button whose value is name, by a local notification. "null" equals none of the
// button values and is used when an action is switched off.
void inject_action(const BankPage &pg, const char *name)
{
    char line[160];
    std::snprintf(line, sizeof line, "LOCAL@%s@Action#%s", pg.path, name);
    SendDummyTally(line);
}

void inject_regname(const BankPage &pg)
{
    char line[160];
    std::snprintf(line, sizeof line, "LOCAL@%s@Reg Name Display#%s", pg.path, GL_RegNameDisplay ? "true" : "false");
    SendDummyTally(line);
}

// Allows the Name button for kinds 1 and 2 only, as the other kinds take their name from the
// register or show "NO ASGN". On a locked page it returns early, or it would enable again what
// create has disabled.
void name_button(const BankPage &pg)
{
    if (SwrSetup_IsLocked())
        return;
    const int kind = table(pg)[*pg.select].kind;
    BT_SetDisable(49, kind == 1 || kind == 2 ? 0 : 1);
}

// Shows the selected row on the knobs, both counted from 1: row 30 with 24 buttons is bank 2,
// button 7.
void bank_knobs(const BankPage &pg)
{
    NB_SetVar(1, *pg.select / buttons(pg) + 1);
    NB_SetVar(2, *pg.select % buttons(pg) + 1);
}

// Replaces the knob table. The limits come from the static table, so the button range is set again
// for the real bank size, which may lie between layouts, and the selection is written back.
void create_knobs(const BankPage &pg, const KnobDef *set)
{
    NB_Create(set, 0);
    NB_SetMinMax(2, 1, buttons(pg));
    bank_knobs(pg);
}

// Empties the right-hand list and goes back to the two knobs for bank and button.
void no_list(const BankPage &pg)
{
    LS_ClearData(2);
    LS_SetHeadStr(2, 1, "");
    create_knobs(pg, knobs(pg).base);
}

// For a freshly built list: knob 3 runs over its max lines and starts at the first, in step with
// the LS_SetNowLine(2, 0) of the callers.
void list_knobs(const BankPage &pg, const KnobDef *set, int max)
{
    create_knobs(pg, set);
    NB_SetMinMax(3, 1, max);
    NB_SetVar(3, 1);
}

// Fills list 2 with the commands marked as shown, numbered without gaps. The count goes to
// cmd_max, which bounds later list and knob selections.
void utility_list(const BankPage &pg)
{
    LS_ClearData(2);
    int count = 0;
    for (int i = 0; i < kUtilityCmds; i++) {
        UtilityCmdRec &c = UtilityCmd[i];
        // The line number counts from 1 and is 0 for a hidden command: shown, hidden, shown gives
        // 1, 0, 2.
        c.listno = c.shown ? ++count : 0;
        if (c.shown) {
            LS_SetData(2, 0, count - 1, NumStr(static_cast<unsigned>(count)));
            LS_SetData(2, 1, count - 1, c.name);
        }
    }
    *pg.cmd_max = count;
    LS_SetHeadStr(2, 1, "Utility Command");
    LS_SetNowLine(2, 0);
    list_knobs(pg, knobs(pg).cmd, count);
    if (prefs_duallink())
        for (int k = 0; k < 48; k++)
            if (isLinkB_PrefsList(k))
                LS_SetHStatus(2, SToffset + k, 1);
}

// Fills list 2 with every register of the kind, 250 macros or 99 shotboxes, so line n - 1 is
// always register n. The texts are made anew in the shared cache at each call.
void register_list(const BankPage &pg, int kind)
{
    RegCmdRec *cache = kind == 3 ? MacroCmd : ShotboxCmd;
    const int count = kind == 3 ? 250 : 99;
    LS_ClearData(2);
    for (int n = 1; n <= count; n++) {
        prefsassign_regname_setdata(cache[n - 1].list, sizeof cache[0].list, n, kind);
        LS_SetData(2, 0, n - 1, cache[n - 1].number);
        LS_SetData(2, 1, n - 1, cache[n - 1].list);
    }
    *pg.cmd_max = count;
    LS_SetHeadStr(2, 1, kind == 3 ? "Macro Recall" : "Shotbox Recall");
    LS_SetNowLine(2, 0);
    list_knobs(pg, kind == 3 ? knobs(pg).macro : knobs(pg).shotbox, count);
}

void build_list(const BankPage &pg, int mode)
{
    if (mode == 2)
        utility_list(pg);
    else if (mode == 3 || mode == 4)
        register_list(pg, mode);
}

// Ends a running shortcut capture with "0,0" and does nothing when none is running, so action()
// can call it on every path that does not start one.
void end_capture(const BankPage &pg)
{
    if (!*pg.capture)
        return;
    Net_SendCommandFormat("put %s@Short Cut#0,0", pg.path);
    *pg.capture = 0;
    MenuShortCutSelect = 0;
}

// Switches the action mode. Choosing the active action again turns it off, another one replaces
// it. An unknown name returns -1 and changes nothing.
int action(const BankPage &pg, const char *value)
{
    int mode = 0;
    for (int m = 1; m <= 4; m++)
        if (!std::strcmp(value, kActionNames[m]))
            mode = m;
    if (!mode)
        return -1;
    if (mode == 1) {
        no_list(pg);
        if (*pg.mode == 1) {
            inject_action(pg, "null");
            *pg.mode = 0;
        } else {
            inject_action(pg, "Menu Shortcut");
            *pg.mode = 1;
            *pg.capture = 1;
            // The bank goes out counted from 1: row 30 with 24 buttons on the Key2/4 page sends
            // "3,2".
            Net_SendCommandFormat("put %s@Short Cut#%d,%d", pg.path, pg.shortcut_kind, *pg.select / buttons(pg) + 1);
            Net_SendCommandFormat("add Engineering Setup@Panel@Prefs/Utility@Panel Select");
            if (ActionMode == 1)
                ActionMode = 0;
            // One shortcut capture at a time: the modes of the other pages are dropped from 1 to
            // 0, while their other modes stay as they are.
            if (*pg.other_mode == 1)
                *pg.other_mode = 0;
            // Returns here so that end_capture below does not end the capture just started.
            return 0;
        }
    } else if (*pg.mode == mode) {
        inject_action(pg, "null");
        *pg.mode = 0;
        no_list(pg);
    } else {
        build_list(pg, mode);
        inject_action(pg, kActionNames[mode]);
        *pg.mode = mode;
        // The new list comes with the plain command knobs, so the GPI state is cleared to match
        // them.
        if (mode == 2)
            UtlGpiMode = 0;
    }
    end_capture(pg);
    return 0;
}

// Swaps between the command knobs with and without the GPI number while the list stays. Unlike
// list_knobs it keeps the chosen line on knob 3.
void gpi_knobs(const BankPage &pg, const KnobDef *set, int row)
{
    create_knobs(pg, set);
    NB_SetMinMax(3, 1, *pg.cmd_max);
    NB_SetVar(3, row + 1);
}

// A command row chosen while the Utility Command list shows: the GPI
// choice of a "?" command.
void choose_command(const BankPage &pg, int row)
{
    // In the other modes list 2 holds registers, which have no GPI number.
    if (*pg.mode != 2)
        return;
    int count = 0;
    const int kind = prefs_gpi_kind(LS_GetData(2, 1, row), &count);
    if (kind != 0) {
        // Moving from one such command to the next keeps the knob table that is already up.
        if (UtlGpiMode == 0)
            gpi_knobs(pg, knobs(pg).cmd2, row);
        if (kind > 0)
            prefs_gpi_start(kind, count);
    } else if (UtlGpiMode != 0) {
        // Leaving a command with a GPI number for a plain one takes knob 4 away again.
        gpi_knobs(pg, knobs(pg).cmd, row);
        UtlGpiMode = 0;
    }
}

void set(const BankPage &pg)
{
    const int s = LS_GetNowLine(2);
    const int n = wire_of(pg, *pg.select);
    if (*pg.mode == 2) {
        // The line is not the command number: hidden commands are left out of the list, so the
        // code is looked up. A code of 0 sends nothing.
        const int code = prefs_set_code(s);
        if (code)
            Net_SendCommandFormat("put %s@Set@%d#2,%d", pg.path, n, code);
    } else if ((*pg.mode == 3 || *pg.mode == 4) && s >= 0) {
        // Lines count from 0, registers from 1.
        Net_SendCommandFormat("put %s@Set@%d#%d,%d", pg.path, n, *pg.mode, s + 1);
    }
}

// Action Set disabled on a link-B output in dual-link operation.
void set_button(const BankPage &pg)
{
    if (*pg.mode != 2 || SwrSetup_IsLocked() || !prefs_duallink())
        return;
    const int row = LS_GetNowLine(2);
    BT_SetDisable(37, in(row, SToffset, SToffset + 23) && isLinkB_PrefsList(row - SToffset) ? 1 : 0);
}

// Moves list 1, the bank and button knobs and the Name button together. The row has to be in range
// already, since it is stored and used as an index without a test.
void select_row(const BankPage &pg, int r)
{
    *pg.select = r;
    LS_SetNowLine(1, r);
    bank_knobs(pg);
    name_button(pg);
}

// A turn of the panel's knob 1: one row on, crossing into the next bank at
// its second button, or one row back.
void knob_step(const BankPage &pg, const char *value)
{
    long step = 0;
    if (!decimal(value, &step))
        return;
    // Only the sign of the step counts, so a larger value still moves one row. The first and the
    // last row of the table stop the movement.
    const int b = buttons(pg), r = *pg.select, bank = r / b, last = rows(pg) - 1;
    int next = r;
    if (step < 0) {
        if (r % b == 0 && bank > 0)
            next = bank * b - 1;
        else if (r > 0)
            next = r - 1;
    } else if (r % b == b - 1 && bank < pg.banks - 1) {
        // With 24 buttons, row 23 goes to row 25, the second button of bank 2, and a turn back
        // from row 24 goes to row 23.
        next = (bank + 1) * b + 1 > last ? last : (bank + 1) * b + 1;
    } else if (r < last) {
        next = r + 1;
    }
    select_row(pg, next);
}

// Gives a new action text to each row whose command has this source. decode fills the source for
// output commands and empties it for others, so an empty one is passed over.
void refresh_rows(const BankPage &pg, const char *source, const char *text)
{
    BankAssignRec *t = table(pg);
    for (int r = 0; r < rows(pg); r++)
        if (t[r].kind == 2 && t[r].source[0] && !std::strcmp(t[r].source, source)) {
            ktr_strncpy(t[r].action, text, sizeof t[r].action);
            LS_SetData(1, 2, r, t[r].action);
        }
}
// The output list functions take a plain callback without a page argument, so each page has its
// own.
void refresh_utl(const char *source, const char *text) { refresh_rows(Utl, source, text); }
void refresh_key(const char *source, const char *text) { refresh_rows(Key, source, text); }

// Brings the rows that recall this register, and its line in list 2, up to date after a name
// change. The cache has to hold the new name already, and number counts from 1.
void register_name(const BankPage &pg, int kind, int number)
{
    BankAssignRec *t = table(pg);
    RegCmdRec *cache = kind == 3 ? MacroCmd : ShotboxCmd;
    for (int r = 0; r < rows(pg); r++)
        if (t[r].kind == kind && t[r].reg == number) {
            ktr_strncpy(t[r].name, cache[number - 1].name, sizeof t[r].name);
            prefsassign_regname_setdata(t[r].action, sizeof t[r].action, number, kind);
            LS_SetData(1, 1, r, t[r].name);
            LS_SetData(1, 2, r, t[r].action);
        }
    // The Key2/4 page rebuilds the whole shotbox list. register_list goes back to the first line,
    // so the chosen line is read before and put back after.
    if (pg.wide && kind == 4 && *pg.mode == 4) {
        const int row = LS_GetNowLine(2);
        register_list(pg, 4);
        if (row >= 0) {
            LS_SetNowLine(2, row);
            NB_SetVar(3, row + 1);
        }
    } else if (*pg.mode == kind && GL_RegNameDisplay) {
        prefsassign_regname_setdata(cache[number - 1].list, sizeof cache[0].list, number, kind);
        LS_SetData(2, 1, number - 1, cache[number - 1].list);
    }
}

// Flips the flag first, because the local notification and the final "put" both report the new
// state.
void regname_toggle(const BankPage &pg)
{
    GL_RegNameDisplay = GL_RegNameDisplay ? 0 : 1;
    inject_regname(pg);
    if (*pg.mode == 3 || *pg.mode == 4) {
        const int row = LS_GetNowLine(2);
        // Rebuilding starts at the first line again, so list and knob are put back on the line
        // read before.
        build_list(pg, *pg.mode);
        if (row >= 0) {
            LS_SetNowLine(2, row);
            NB_SetVar(3, row + 1);
        }
    }
    // The texts in list 1 are not rewritten here: each recall row is read again, and decode makes
    // its text when the value arrives.
    const BankAssignRec *t = table(pg);
    for (int r = 0; r < rows(pg); r++)
        if (t[r].kind == 3 || t[r].kind == 4)
            Net_SendCommandFormat("read %s@Set@%d", pg.path, wire_of(pg, r));
    Net_SendCommandFormat("put %s#%d", kRegNameInfo, GL_RegNameDisplay ? 1 : 0);
}

// The name typed in the Name window: at most the page's limit, leading
// blanks and control characters skipped, characters a register name may
// not hold replaced. (The replacement would turn the leading blanks into
// underscores, so they go first.)
void name_entered(const BankPage &pg, const char *text)
{
    // The cut to the page's limit comes first, so leading blanks use up characters: " ABCD" with a
    // limit of 4 becomes " ABC" and then "ABC". The limit has to stay below 16 for both buffers.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.*s", pg.name_max, text ? text : "");
    const char *p = buf;
    for (int i = 0; i < pg.name_max && *p && (*p == ' ' || std::iscntrl(static_cast<unsigned char>(*p))); i++)
        p++;
    char name[16];
    std::snprintf(name, sizeof name, "%.*s", pg.name_max, p);
    StrRegName(name);
    Net_SendCommandFormat("put %s@Label@%d#%s", pg.path, wire_of(pg, *pg.select), name);
}
// The Name window calls back with the text only, so each page needs its own function to say which
// button is named.
void utlassign_name_core(const char *text) { name_entered(Utl, text); }
void key2busassign_name_core(const char *text) { name_entered(Key, text); }

void name_window(const BankPage &pg)
{
    WinTextFn done = pg.wide ? key2busassign_name_core : utlassign_name_core;
    CreateWindow(3, "Name", table(pg)[*pg.select].name, done, pg.name_max, nullptr);
}

// Takes a "kind,number" value for button n, stores it in the row and shows it. Returns 0, -1 for a
// button or value it refuses, or -2 for an unknown kind.
int decode(BankPage &pg, int n, const char *value)
{
    const int r = row_of(pg, n);
    if (r < 0) {
        refused(pg, "button", n, value);
        return -1;
    }
    char buf[64];
    // Splitting works on a copy; text that does not fit in the 64 bytes is cut.
    ktr_strncpy(buf, value ? value : "", sizeof buf);
    char *f[3];
    long kind = 0;
    // There is room for three fields although exactly two are accepted, so that a value with one
    // too many can be told apart.
    if (SplitVars(buf, f, 3) != 2 || !decimal(f[0], &kind)) {
        refused(pg, "value of button", n, value);
        return -1;
    }
    BankAssignRec &row = table(pg)[r];
    // Cleared before the number is checked: a row whose value is refused below is left with kind 0
    // and register 0, and later source or register name changes pass it by.
    row.kind = 0;
    row.reg = 0;
    int marked = 0;
    char action[25] = "";
    if (kind == 1) {
        uint32_t page = 0;
        if (!hexadecimal(f[1], &page)) {
            refused(pg, "page of button", n, value);
            return -1;
        }
        row.value = static_cast<int32_t>(page);
        // The page number is shown as "Menu Page" with its two upper bytes and, when not 0, its
        // lowest byte after a point: 0x73260010 gives "Menu Page7326.10", 0x73240000 gives "Menu
        // Page7324".
        const unsigned b1 = page >> 24, b2 = (page >> 16) & 0xFF, b4 = page & 0xFF;
        if (b4)
            std::snprintf(action, sizeof action, "Menu Page%02X%02X.%X", b1, b2, b4);
        else
            std::snprintf(action, sizeof action, "Menu Page%02X%02X", b1, b2);
    } else if (kind == 2) {
        long code = 0;
        // The code is range checked before the cast to int. A bad number and a code without a
        // table entry both end as a negative index and are refused.
        const int t = decimal(f[1], &code) && in(code, 1, 0x7FFFFFFF)
                          ? prefsassign_utility_get_tallyindex(static_cast<int>(code), UtilityTally)
                          : -1;
        if (t < 0) {
            refused(pg, "code of button", n, value);
            return -1;
        }
        // An output command remembers its source, so that refresh_rows can find the row when the
        // source's text changes. The offset from the first output index is the entry in
        // OutAssignCmd.
        if (in(t, UtlOutputStartIdx, UtlOutputEndIdx)) {
            ktr_strncpy(row.source, OutAssignCmd[t - UtlOutputStartIdx].source, sizeof row.source);
            marked = isLinkB_PrefsList(t - UtlOutputStartIdx);
        } else {
            row.source[0] = '\0';
        }
        // A forbidden command keeps its kind in the row but shows an empty action text.
        if (!prefsassign_utility_is_forbiddance(static_cast<int>(code))) {
            const char *name = UtilityTally[t].name;
            // For this switcher type, codes 3 and 4 show the names of table entries 0 and 1.
            if (SYS_TargetSwrType == 256 && (code == 3 || code == 4))
                name = UtilityTally[code - 3].name;
            ktr_strncpy(action, name, sizeof action);
        }
    } else if (kind == 3 || kind == 4) {
        long reg = 0;
        if (!decimal(f[1], &reg) || !in(reg, 1, kind == 3 ? 250 : 99)) {
            refused(pg, "register of button", n, value);
            return -1;
        }
        row.reg = static_cast<int32_t>(reg);
        const RegCmdRec *cache = kind == 3 ? MacroCmd : ShotboxCmd;
        ktr_strncpy(row.name, cache[reg - 1].name, sizeof row.name);
        prefsassign_regname_setdata(action, sizeof action, static_cast<int>(reg), static_cast<int>(kind));
    } else if (kind == 0) {
        ktr_strncpy(row.name, "NO ASGN", sizeof row.name);
    } else {
        refused(pg, "kind of button", n, value);
        return -2;
    }
    // The kind is stored only now, when all checks have passed.
    row.kind = static_cast<int32_t>(kind);
    ktr_strncpy(row.action, action, sizeof row.action);
    if (kind != 1 && kind != 2)
        LS_SetData(1, 1, r, row.name);
    LS_SetData(1, 2, r, row.action);
    LS_SetStatus(1, 2, r, marked ? 1 : 0);
    // Kinds 1 and 2 have a name of their own, which is asked for here and arrives as a Label
    // notification for label(). The path takes the wire number n, not the row r.
    if (kind == 1 || kind == 2)
        Net_SendCommandFormat("read %s@Label@%d", pg.path, n);
    // The kind decides whether the selected button can be named, so the Name button follows at
    // once.
    if (r == *pg.select)
        name_button(pg);
    return 0;
}

// Takes the name of button n. It relies on the kind that decode has stored.
int label(BankPage &pg, int n, const char *value)
{
    const int r = row_of(pg, n);
    if (r < 0) {
        refused(pg, "label of button", n, value);
        return -1;
    }
    BankAssignRec &row = table(pg)[r];
    // Register recalls and empty buttons show a name set by decode; a label that comes for them is
    // ignored without an error.
    if (row.kind != 1 && row.kind != 2)
        return 0;
    ktr_strncpy(row.name, value ? value : "", sizeof row.name);
    LS_SetData(1, 1, r, row.name);
    return 0;
}

// The number after `prefix` at the start of path, which must end there.
bool indexed(const char *path, const char *prefix, int *n)
{
    const size_t k = std::strlen(prefix);
    long v = 0;
    // The limits keep the cast to int exact where long is wider. Negative numbers pass here and
    // are turned away by row_of.
    if (std::strncmp(path, prefix, k) || !decimal(path + k, &v) || !in(v, -0x7FFFFFFF, 0x7FFFFFFF))
        return false;
    *n = static_cast<int>(v);
    return true;
}

// Sends a notification to its handler by path. The fixed paths have to match whole; the last two
// tests build the page's own prefix with the comma operator and then look for a button number
// after it. Other paths are ignored.
void notified(BankPage &pg, const char *path, const char *value)
{
    char prefix[128];
    int n = 0;
    if (!std::strcmp(path, kOutputAssignPath))
        pg.wide ? key2busassign_output_outlist(value) : utlassign_output_outlist(value);
    else if (!std::strcmp(path, kOutputSourcePath))
        pg.wide ? key2busassign_output_srclist(value) : utlassign_output_srclist(value);
    else if (!std::strcmp(path, "Macro@Register@List"))
        pg.wide ? key2busassign_macro_namelist(value) : utlassign_macro_namelist(value);
    else if (!std::strcmp(path, "Shotbox@Register@Store/Recall@List"))
        pg.wide ? key2busassign_shotbox_namelist(value) : utlassign_shotbox_namelist(value);
    else if (!std::strcmp(path, "Panel@Common@Knob1"))
        pg.wide ? key2busassign_knobsel(value) : utlassign_knobsel(value);
    else if (std::snprintf(prefix, sizeof prefix, "%s@Label@", pg.path), indexed(path, prefix, &n))
        label(pg, n, value);
    else if (std::snprintf(prefix, sizeof prefix, "%s@Set@", pg.path), indexed(path, prefix, &n))
        decode(pg, n, value);
}

// The name of a register changed: its rows and the recall list follow.
int register_namelist(const BankPage &pg, int kind, const char *value)
{
    // The shared helper updates the cache and gives the register number, or a negative one when it
    // cannot use the value.
    const int reg = kind == 3 ? prefs_macro_name(value) : prefs_shotbox_name(value);
    if (reg < 0)
        return -1;
    register_name(pg, kind, reg);
    return 0;
}

// Knob 1 "Bank": the first button of bank v.
void bank_knob(const BankPage &pg, int v)
{
    // Bank 2 with 24 buttons selects row 24, whatever button was selected before; a bank out of
    // range changes nothing.
    if (in(v, 1, pg.banks))
        select_row(pg, (v - 1) * buttons(pg));
}

// Knob 2 "Button No": button v of the current bank when the knob reports
// a change; the Name button follows either way.
void button_knob(const BankPage &pg, int v, int changed)
{
    // The bank is taken from the current selection, so this knob cannot leave it: button 7 in bank
    // 2 of 24 is row 24 + 7 - 1 = 30.
    const int b = buttons(pg), bank = *pg.select / b;
    if (changed && in(v, 1, b)) {
        *pg.select = bank * b + v - 1;
        LS_SetNowLine(1, *pg.select);
        NB_SetVar(1, bank + 1);
    }
    name_button(pg);
}

// Looks for the page's last path part followed by item, such as "Key2 Bus Button Assign@Set".
// Including that part keeps "Name" from matching "Reg Name Display".
bool contains(const char *path, const BankPage &pg, const char *item)
{
    const char *last = std::strrchr(pg.path, '@');
    char key[80];
    std::snprintf(key, sizeof key, "%s@%s", last + 1, item);
    return std::strstr(path, key) != nullptr;
}

// The entry for all page messages. List rows count from 0 and knob values from 1, so each branch
// converts between them and checks the range before it uses the value.
int proc(BankPage &pg, int msg, intptr_t ax, intptr_t bx, intptr_t cx)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx)
            notified(pg, MsgText(ax), MsgText(bx));
        break;
    case LMSG_LISTSEL:
        if (ax == 1 && in(bx, 0, rows(pg) - 1))
            select_row(pg, static_cast<int>(bx));
        else if (ax == 2 && in(bx, 0, *pg.cmd_max - 1)) {
            choose_command(pg, static_cast<int>(bx));
            NB_SetVar(3, static_cast<double>(bx + 1));
            set_button(pg);
        }
        break;
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        if (contains(path, pg, "Set"))
            set(pg);
        else if (contains(path, pg, "Clear"))
            Net_SendCommandFormat("put %s@Set@%d#0,0", pg.path, wire_of(pg, *pg.select));
        else if (contains(path, pg, "Name"))
            pg.wide ? kwy2busassign_name_sel() : utlassign_name_sel();
        else if (std::strstr(path, "Action"))
            action(pg, bx ? MsgText(bx) : "");
        else if (contains(path, pg, "Reg Name Display"))
            regname_toggle(pg);
        break;
    }
    case LMSG_KNOBVAR: {
        // A value that does not fit an int becomes 0, which neither the bank nor the button knob
        // accepts.
        const int v = in(bx, -0x7FFFFFFF, 0x7FFFFFFF) ? static_cast<int>(bx) : 0;
        if (ax == 1) {
            pg.wide ? key2busassign_knob_bank(v) : utlassign_knob_bank(v);
        } else if (ax == 2) {
            pg.wide ? key2busassign_knob_button(v, cx ? 1 : 0) : utlassign_knob_button(v, cx ? 1 : 0);
        } else if (ax == 3 && in(bx, 1, *pg.cmd_max)) {
            // choose_command is given the row because the list has not moved yet. set_button reads
            // the list's current line, so it has to come after LS_SetNowLine.
            choose_command(pg, static_cast<int>(bx) - 1);
            LS_SetNowLine(2, static_cast<int>(bx) - 1);
            set_button(pg);
        } else if (ax == 4 && in(bx, 1, UtlGpiMax)) {
            // The knob counts from 1, the stored GPI number from 0: knob 3 stores 2.
            UtlGpiNo = static_cast<int>(bx) - 1;
        }
        break;
    }
    default: break;
    }
    return 0;
}

// Sends verb for the output paths and for the Set and Label path of each button number.
void subscriptions(const BankPage &pg, const char *verb)
{
    Net_SendCommandFormat("%s %s", verb, kOutputSourcePath);
    Net_SendCommandFormat("%s %s", verb, kOutputAssignPath);
    // Counts wire numbers, 5 x 32 = 160, and not rows. It does not depend on the bank size, so
    // "remove" covers what "add" asked for even if the size has changed in between.
    const int count = pg.wide ? 160 : 96;
    for (int n = 0; n < count; n++) {
        Net_SendCommandFormat("%s %s@Set@%d", verb, pg.path, n);
        Net_SendCommandFormat("%s %s@Label@%d", verb, pg.path, n);
    }
}

// The bank size of the key 2/4 buses and the tables that fit it. A bank
// has at most 32 buttons on the wire; a count the layouts do not know
// takes the 24-button layout and, above 24, the 32-row table so that its
// rows fit.
void key2bus_tables()
{
    // Examples: 0 gives 24, 20 keeps 20 buttons with the 24-button layout and table, 28 uses the
    // 24-button knobs with the 32 table, and 40 is cut to 32. create_knobs later sets the button
    // knob to the real count.
    int b = GL_XptButtonCount;
    if (b <= 0)
        b = 24;
    if (b > 32) {
        Log_Output(3, LOGMOD_PAGES, "Key2/4 Bus Button Assign: %d buttons a bank, 32 shown", b);
        b = 32;
    }
    KEY2BUSBUTTON = b;
    const int layout = b == 16 || b == 32 ? b : 24;
    Key2BusAssign = b == 16 ? Key2BusAssign16 : b > 24 ? Key2BusAssign32 : Key2BusAssign24;
    struct Layout {
        const KnobDef *base, *cmd, *cmd2, *macro, *shotbox;
    };
    const Layout l16 = {nb_engsetup_panel_key2busbuttonassign16, nb_engsetup_panel_key2buscommand16,
                        nb_engsetup_panel_key2buscommand216, nb_engsetup_panel_key2busmacro16,
                        nb_engsetup_panel_key2busshotbox16};
    const Layout l24 = {nb_engsetup_panel_key2busbuttonassign24, nb_engsetup_panel_key2buscommand24,
                        nb_engsetup_panel_key2buscommand224, nb_engsetup_panel_key2busmacro24,
                        nb_engsetup_panel_key2busshotbox24};
    const Layout l32 = {nb_engsetup_panel_key2busbuttonassign32, nb_engsetup_panel_key2buscommand32,
                        nb_engsetup_panel_key2buscommand232, nb_engsetup_panel_key2busmacro32,
                        nb_engsetup_panel_key2busshotbox32};
    const Layout &l = layout == 16 ? l16 : layout == 32 ? l32 : l24;
    nb_engsetup_panel_key2busbuttonassign = l.base;
    nb_engsetup_panel_key2buscommand = l.cmd;
    nb_engsetup_panel_key2buscommand2 = l.cmd2;
    nb_engsetup_panel_key2busmacro = l.macro;
    nb_engsetup_panel_key2busshotbox = l.shotbox;
}

// Opens (on) or closes the page. Closing only removes the subscriptions and returns 1, so the
// selection, the mode and a running capture are kept for the next opening.
int create(BankPage &pg, int on)
{
    if (!on) {
        subscriptions(pg, "remove");
        return 1;
    }
    if (pg.wide) {
        // Has to run before any use of buttons(), rows(), table() or knobs(), which all read what
        // it sets.
        key2bus_tables();
        NB_Create(nb_engsetup_panel_key2busbuttonassign, 0);
    }
    const int shortcut_id = pg.wide ? GL_XptAsgnSelectButtonID : GL_UtlAsgnSelectButtonID;
    const uint32_t shortcut_page = pg.wide ? GL_XptAsgnShortCutMenu : GL_UtlAsgnShortCutMenu;
    // The page was opened again during a capture and a menu page has been chosen: it is assigned
    // to the remembered button. This goes out before the subscriptions.
    if (*pg.capture && shortcut_page != 0)
        Net_SendCommandFormat("put %s@Set@%d#1,0x%08X", pg.path, shortcut_id, shortcut_page);
    subscriptions(pg, "add");
    inject_regname(pg);
    const int b = buttons(pg);
    BankAssignRec *t = table(pg);
    for (int r = 0; r < rows(pg); r++) {
        // Starts from empty rows; the values come with the notifications. With 24 buttons, row 25
        // is numbered "2-2".
        t[r] = {};
        char number[24];
        std::snprintf(number, sizeof number, "%d-%d", r / b + 1, r % b + 1);
        ktr_strncpy(t[r].number, number, sizeof t[r].number);
        LS_SetData(1, 0, r, t[r].number);
        LS_SetData(1, 1, r, "");
        LS_SetData(1, 2, r, "");
    }
    prefs_regname_fill();
    // The remembered button is a wire number and may not exist in the current bank size. Only
    // shortcut mode with a valid button is resumed; otherwise the page starts on row 0 without an
    // action.
    const int captured = shortcut_id >= 0 ? row_of(pg, shortcut_id) : -1;
    if (*pg.mode == 1 && captured >= 0) {
        *pg.select = captured;
    } else {
        *pg.select = 0;
        *pg.mode = 0;
    }
    TDL_Put(430, 200, G_hidariya);
    LS_SetNowLine(1, *pg.select);
    NB_SetMinMax(2, 1, b);
    bank_knobs(pg);
    LinkB_Mask = 1;
    pg.wide ? key2busassign_utility_cmdlist_init() : utlassign_utility_cmdlist_init();
    if (*pg.mode == 1) {
        LS_ClearData(2);
        LS_SetHeadStr(2, 1, "");
        inject_action(pg, "Menu Shortcut");
    }
    // These are all eight buttons of BANK_BUTTONS; a button added there needs its id here too.
    if (SwrSetup_IsLocked())
        for (int id : {33, 34, 35, 36, 37, 38, 49, 51})
            BT_SetDisable(id, 1);
    else
        name_button(pg);
    return 0;
}

int utl_proc(int m, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t) { return proc(Utl, m, ax, bx, cx); }
int key_proc(int m, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t) { return proc(Key, m, ax, bx, cx); }

} // namespace

// The wire has 32 numbers for each of five banks, of which the first b are used. With b = 24, n =
// 33 is row 25, while n = 24 has no button and gives -1. Testing b <= 0 first also keeps the
// remainder test meaningful.
int key2busassign_row(int n, int b)
{
    if (n < 0 || n >= 5 * 32 || b <= 0 || n % 32 >= b)
        return -1;
    return n / 32 * b + n % 32;
}

int utlassign_utility_cmdlist_init()
{
    prefsassign_utility_cmdlist_init();
    return 0;
}
int key2busassign_utility_cmdlist_init()
{
    prefsassign_utility_cmdlist_init();
    return 0;
}
int utlassign_output_outlist(const char *value) { return prefs_output_outlist(value, refresh_utl); }
int utlassign_output_srclist(const char *value) { return prefs_output_srclist(value, refresh_utl, nullptr); }
int key2busassign_output_outlist(const char *value) { return prefs_output_outlist(value, refresh_key); }
int key2busassign_output_srclist(const char *value) { return prefs_output_srclist(value, refresh_key, nullptr); }
int utlassign_macro_namelist(const char *value) { return register_namelist(Utl, 3, value); }
int utlassign_shotbox_namelist(const char *value) { return register_namelist(Utl, 4, value); }
int key2busassign_macro_namelist(const char *value) { return register_namelist(Key, 3, value); }
int key2busassign_shotbox_namelist(const char *value) { return register_namelist(Key, 4, value); }
void utlassign_knobsel(const char *value) { knob_step(Utl, value); }
void key2busassign_knobsel(const char *value) { knob_step(Key, value); }
void utlassign_knob_bank(int v) { bank_knob(Utl, v); }
void key2busassign_knob_bank(int v) { bank_knob(Key, v); }
void utlassign_knob_button(int v, int changed) { button_knob(Utl, v, changed); }
void key2busassign_knob_button(int v, int changed) { button_knob(Key, v, changed); }
void utlassign_name_sel() { name_window(Utl); }
void kwy2busassign_name_sel() { name_window(Key); }

// Entry points by page for the two notification handlers; n is the number in the path, not the
// row.
int utlassign_list(int n, const char *value) { return decode(Utl, n, value); }
int key2busassign_list(int n, const char *value) { return decode(Key, n, value); }
int utlassign_namelist(int n, const char *value) { return label(Utl, n, value); }
int key2busassign_namelist(int n, const char *value) { return label(Key, n, value); }

int pc_engsetup_panel_utilitymoduleassign_proc(int m, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    return utl_proc(m, ax, bx, cx, dx);
}
int pc_engsetup_panel_utilitymoduleassign_create(int on) { return create(Utl, on); }
int pc_engsetup_panel_key2busbuttonassign_proc(int m, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    return key_proc(m, ax, bx, cx, dx);
}
int pc_engsetup_panel_key2busbuttonassign_create(int on) { return create(Key, on); }

void BankAssign_Reset()
{
    for (auto *t : {UtlAssign, Key2BusAssign16, Key2BusAssign24, Key2BusAssign32}) {
        // The loop variable is a plain pointer that has lost the array size, so the size is found
        // by comparing addresses.
        const int n = t == UtlAssign ? 96 : t == Key2BusAssign16 ? 80 : t == Key2BusAssign24 ? 120 : 160;
        for (int r = 0; r < n; r++)
            t[r] = {};
    }
    // Pointer and count go back together, so that rows() fits the table.
    Key2BusAssign = Key2BusAssign24;
    KEY2BUSBUTTON = 24;
    UtlAssignSelect = UtlCmdMax = 0;
    Key2BusAssignSelect = Key2BusMenuShortCutSelect = Key2BusCmdMax = 0;
}

const PageProcDef pc_engsetup_panel_utilitymoduleassign = {pc_engsetup_panel_utilitymoduleassign_proc,
                                                           pc_engsetup_panel_utilitymoduleassign_create};
const PageProcDef pc_engsetup_panel_key2busbuttonassign = {pc_engsetup_panel_key2busbuttonassign_proc,
                                                           pc_engsetup_panel_key2busbuttonassign_create};

// The assignment list left of the arrow, the command list right of it.
#define BANK_LISTS                                                                                                 \
    {.id = 1, .columns = 3, .rows = 10, .x = 100, .y = 80, .caption = {"No", "Name", "Action"},                    \
     .width = {44, 68, 146}, .single = 1, .scroll_top = 80, .scroll_bottom = 322},                                 \
        {.id = 2, .columns = 2, .rows = 10, .x = 460, .y = 80, .caption = {"No", ""}, .width = {36, 155},          \
         .single = 1, .scroll_top = 80, .scroll_bottom = 322},                                                     \
        swrgrid::kListEnd
// Columns 0, 1 and 2 of list 1 are the ones decode and label write. The second heading of list 2
// is empty here because it changes with the action.
const ListDef ls_engsetup_panel_utilitymoduleassign[] = {BANK_LISTS};
const ListDef ls_engsetup_panel_key2busbuttonassign[] = {BANK_LISTS};

// P has to be a string literal. The part after "@" is what contains() looks for in proc, and the
// text after "Action#" is what action() compares.
#define BANK_BUTTONS(P)                                                                                            \
    swrgrid::grid(33, "Menu\nShortcut", "Action", BT_SELECTOR_RELEASE, "LOCAL@" P "@Action#Menu Shortcut"),       \
        swrgrid::grid(34, "Utility\nCommand", "Action", BT_SELECTOR_RELEASE, "LOCAL@" P "@Action#Utility Command"), \
        swrgrid::grid(35, "Macro\nRecall", "Action", BT_SELECTOR_RELEASE, "LOCAL@" P "@Action#Macro Recall"),       \
        swrgrid::grid(36, "Shotbox\nRecall", "Action", BT_SELECTOR_RELEASE, "LOCAL@" P "@Action#Shotbox Recall"),   \
        swrgrid::grid(37, "Action Set", nullptr, BT_EXECUTE, "LOCAL@" P "@Set#*"),                                  \
        swrgrid::grid(38, "Clear", nullptr, BT_EXECUTE, "LOCAL@" P "@Clear#*"),                                     \
        swrgrid::grid(49, "Name", nullptr, BT_JMP_Key, "LOCAL@" P "@Name#*"),                                        \
        swrgrid::grid(51, "Reg Name\nDisplay", nullptr, BT_TOGGLE, "LOCAL@" P "@Reg Name Display#*"),               \
        swrgrid::kButtonEnd
const ButtonDef bt_engsetup_panel_utilitymoduleassign[] = {BANK_BUTTONS(UMA)};
const ButtonDef bt_engsetup_panel_key2busbuttonassign[] = {BANK_BUTTONS(K2B)};

// The button knob has a local path; turns of the panel's own "Panel@Common@Knob1" arrive as
// notifications and go to knob_step, which can cross into another bank.
#define BANK_KNOB(banks, b) {1, "Bank", 16, 1, banks, "Panel@Common@Knob0", 0}, \
                            {2, "Button No", 16, 1, b, "LOCAL@Panel@Common@Knob1", 0}
// The upper limits of this and the macro and shotbox knobs hold only until list_knobs or gpi_knobs
// sets the real line count, for example 250 for macros.
#define CMD_KNOB {3, "Command", 16, 1, 83, "Panel@Common@Knob2", 0}
#define GPI_KNOB {4, "GPI No", 16, 1, 8, "Panel@Common@Knob3", 0}
#define MACRO_KNOB {3, "Macro", 16, 1, 99, "Panel@Common@Knob2", 0}
#define SHOTBOX_KNOB {3, "Shotbox", 16, 1, 99, "Panel@Common@Knob2", 0}

const KnobDef nb_engsetup_panel_utilitymoduleassign[] = {BANK_KNOB(4, 24), swrgrid::kKnobEnd};
const KnobDef nb_engsetup_panel_utlcommand[] = {BANK_KNOB(4, 24), CMD_KNOB, swrgrid::kKnobEnd};
const KnobDef nb_engsetup_panel_utlcommand2[] = {BANK_KNOB(4, 24), CMD_KNOB, GPI_KNOB, swrgrid::kKnobEnd};
const KnobDef nb_engsetup_panel_utlmacro[] = {BANK_KNOB(4, 24), MACRO_KNOB, swrgrid::kKnobEnd};
const KnobDef nb_engsetup_panel_utlshotbox[] = {BANK_KNOB(4, 24), SHOTBOX_KNOB, swrgrid::kKnobEnd};

// Defines the five knob tables of one bank size. The size is pasted onto the name, so "command2"
// with 16 becomes nb_engsetup_panel_key2buscommand216, the name key2bus_tables uses.
#define KEY2BUS_KNOBS(B)                                                                                           \
    const KnobDef nb_engsetup_panel_key2busbuttonassign##B[] = {BANK_KNOB(5, B), swrgrid::kKnobEnd};               \
    const KnobDef nb_engsetup_panel_key2buscommand##B[] = {BANK_KNOB(5, B), CMD_KNOB, swrgrid::kKnobEnd};          \
    const KnobDef nb_engsetup_panel_key2buscommand2##B[] = {BANK_KNOB(5, B), CMD_KNOB, GPI_KNOB,                   \
                                                            swrgrid::kKnobEnd};                                    \
    const KnobDef nb_engsetup_panel_key2busmacro##B[] = {BANK_KNOB(5, B), MACRO_KNOB, swrgrid::kKnobEnd};          \
    const KnobDef nb_engsetup_panel_key2busshotbox##B[] = {BANK_KNOB(5, B), SHOTBOX_KNOB, swrgrid::kKnobEnd};
KEY2BUS_KNOBS(16)
KEY2BUS_KNOBS(24)
KEY2BUS_KNOBS(32)
