// The Panel Config page (7321.0): the bank rows, their assignment,
// operation and Main/Sub assignment from the notifications, the lamps of
// the cursor row and the puts of the assignment, operation and dual M/E
// buttons.
#include "qx2/pages/engsetup/config/panel_config.h"

#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

// Holds the four module rows as text and keeps list, lamps and commands in step with it.
// Notifications are stored by panelconfig_tly, after which the caller redraws with
// panelconfig_list and panelconfig_lamps; presses go to panelconfig_button, which sends puts and
// does not alter the table. PanelConfigStatus is indexed by row and column and is shared with the
// MP2 Main/Sub page, which calls the same functions. panelconfig_init must run before the rows are
// used, as it fills in the row names and blanks.
char PanelConfigStatus[4][4][64];
// Operation is kept by bank and Main/Sub by row, apart from the table, so that a row given a new
// bank can be filled in at once. Entry 4 of the first array is read for No Assign; the
// notification code writes entries 0-3.
char panelconfigmestatus[5][64], panelconfigmainsubstatus[4][64];

#define PC_PATH "Engineering Setup@Panel@Config"

namespace {

constexpr const char *PanelConfigPagepath = PC_PATH;
// Path names, in another order than the list columns: index 2 is M/E Operation here, but MAINSUB
// in the enum below.
constexpr const char *PanelConfigColumn[5] = {"Bank", "M/E Assign", "M/E Operation", "Dual M/E Assign",
                                              "Main/Sub Assign"};
constexpr const char *Bankvalue[4] = {"1st Row", "2nd Row", "3rd Row", "4th Row"};
constexpr const char *Mecmd[5] = {"M/E-1", "M/E-2", "M/E-3", "P/P", "No Assign"};
constexpr const char *Melist[5] = {"M/E1", "M/E2", "M/E3", "P/P", " "};
constexpr const char *Assignvalue[4] = {"M/E1", "M/E2", "M/E3", "P/P"};
constexpr const char *Operationvalue[3] = {"Enable", "Disable", "Inhibit"};
constexpr const char *MainSubcmd[4] = {"Main", "Sub", "Main&Sub", "No Assign"};
constexpr const char *MainSublist[4] = {"Main", "Sub", "Main&Sub", " "};
constexpr int PanelConfigListID = 1;

// Column order of both PanelConfigStatus and the list.
enum { BANK, ASSIGN, MAINSUB, OPERATION };

bool in(long v, long lo, long hi) { return v >= lo && v <= hi; }
bool locked() { return SwrSetup_IsLocked() != 0; }

// Index of value among n texts, -1 for none.
int index_of(const char *const *texts, int n, const char *value)
{
    for (int i = 0; i < n; i++)
        if (!std::strcmp(texts[i], value))
            return i;
    return -1;
}

// The bank (0-3) a row is assigned to, -1 when it is not.
int bank_of_row(int r) { return index_of(Assignvalue, 4, PanelConfigStatus[r][ASSIGN]); }
bool assigned(int r) { return bank_of_row(r) >= 0; }

// dst must have room for 64 characters, the size of the status arrays' entries.
void set(char *dst, const char *src) { ktr_strncpy(dst, src, 64); }

// Whether the column's name stands as a whole item of the path.
bool has_item(const char *path, const char *item)
{
    // The @ on both sides keeps longer names apart: "@Dual M/E Assign@" contains "M/E Assign" but
    // not "@M/E Assign@". A name that ends the path does not count either.
    char key[64];
    std::snprintf(key, sizeof key, "@%s@", item);
    return std::strstr(path, key) != nullptr;
}

} // namespace

void panelconfig_list()
{
    for (int r = 0; r < 4; r++) {
        LS_SetData(PanelConfigListID, 0, r, PanelConfigStatus[r][BANK]);
        LS_SetData(PanelConfigListID, 1, r, PanelConfigStatus[r][ASSIGN]);
        LS_SetData(PanelConfigListID, 2, r, PanelConfigStatus[r][MAINSUB]);
        LS_SetData(PanelConfigListID, 3, r, PanelConfigStatus[r][OPERATION]);
        LS_SetStatus(PanelConfigListID, 2, r, 0);
    }
    // Main/Sub applies to the banks that run two programs.
    for (int r = 0; r < 4; r++) {
        // For M/E2 b is 1 and the mode is asked for 2; for P/P b is 3 and the argument wraps to 0.
        // Rows without a bank keep their stored text.
        const int b = bank_of_row(r);
        if (b < 0 || isMP2SettingME((b + 1) % 4) > 0)
            continue;
        // Replaces what the first loop drew. Only the list shows "---"; PanelConfigStatus keeps
        // the side.
        LS_SetStatus(PanelConfigListID, 2, r, 1);
        LS_SetData(PanelConfigListID, 2, r, "---");
    }
}

namespace {

// panelconfig_tly refuses paths with LOCAL, so these lamp lines do not come back as row state.
void inject(const char *column, const char *value)
{
    char line[160];
    std::snprintf(line, sizeof line, "LOCAL@%s@%s#%s", PanelConfigPagepath, column, value);
    SendDummyTally(line);
}

} // namespace

void panelconfig_lamps()
{
    const int r = LS_GetNowLine(PanelConfigListID);
    if (!in(r, 0, 3))
        return;
    // The dual assignment writes to the row below the cursor, so the last row and rows with a
    // blank assignment cannot use it. Disabling ignores the lock; enabling respects it.
    if (r == 3 || !std::strcmp(PanelConfigStatus[r][ASSIGN], " "))
        BT_SetDisable(21, 1);
    else if (!locked())
        BT_SetDisable(21, 0);
    const int b = bank_of_row(r);
    // The row takes over the stored operation of its bank before the operation lamp is chosen
    // below.
    if (b >= 0) {
        inject("M/E Assign", Mecmd[b]);
        set(PanelConfigStatus[r][OPERATION], panelconfigmestatus[b]);
    } else {
        inject("M/E Assign", "null");
    }
    // Text other than the three operations, such as the blank set at creation, puts the lamps out.
    const char *op = PanelConfigStatus[r][OPERATION];
    inject("M/E Operation", index_of(Operationvalue, 3, op) >= 0 ? op : "null");
}

// Stores one notification and returns 1 if it was taken, so that callers redraw only then. It
// draws nothing itself.
int panelconfig_tly(const char *path, const char *value)
{
    if (std::strstr(path, "LOCAL") || !std::strstr(path, PanelConfigPagepath))
        return 0;
    bool handled = false;
    if (has_item(path, "M/E Assign")) {
        int r = -1;
        for (int i = 0; i < 4; i++)
            if (std::strstr(path, Bankvalue[i]))
                r = i;
        const int m = index_of(Mecmd, 5, value);
        // "@M/E Assign@2nd Row" with "P/P" gives r 1 and m 3: the row shows P/P with that bank's
        // operation and its own remembered side. No Assign gives m 4, which blanks both the bank
        // and the side.
        if (r >= 0 && m >= 0) {
            set(PanelConfigStatus[r][ASSIGN], Melist[m]);
            set(PanelConfigStatus[r][OPERATION], panelconfigmestatus[m]);
            set(PanelConfigStatus[r][MAINSUB], m < 4 ? panelconfigmainsubstatus[r] : " ");
            handled = true;
        }
    }
    if (has_item(path, "M/E Operation")) {
        for (int b = 0; b < 4; b++) {
            if (!std::strstr(path, Mecmd[b]))
                continue;
            set(panelconfigmestatus[b], value);
            // Several rows may have the same bank, so the new operation goes to each row that
            // names it: Inhibit for M/E-2 reaches all rows showing M/E2.
            for (int r = 0; r < 4; r++)
                if (std::strstr(PanelConfigStatus[r][ASSIGN], Melist[b]))
                    set(PanelConfigStatus[r][OPERATION], value);
            handled = true;
        }
    }
    if (has_item(path, "Main/Sub Assign")) {
        for (int r = 0; r < 4; r++) {
            if (!std::strstr(path, Bankvalue[r]))
                continue;
            // The side is remembered even while the row has no bank and shows a blank; the M/E
            // Assign branch brings it back when a bank arrives.
            const int i = index_of(MainSubcmd, 4, value);
            if (i >= 0) {
                set(panelconfigmainsubstatus[r], MainSublist[i]);
                set(PanelConfigStatus[r][MAINSUB], assigned(r) ? MainSublist[i] : " ");
                handled = true;
            }
            break;
        }
    }
    return handled ? 1 : 0;
}

namespace {

void put(const char *column, const char *item, const char *value)
{
    Net_SendCommandFormat("put %s@%s@%s#%s", PanelConfigPagepath, column, item, value);
}

} // namespace

void panelconfig_button(const char *path, const char *value)
{
    const int r = LS_GetNowLine(PanelConfigListID);
    if (!in(r, 0, 3))
        return;
    char key[128];
    std::snprintf(key, sizeof key, "LOCAL@%s@%s", PanelConfigPagepath, "M/E Assign");
    if (!std::strcmp(path, key)) {
        const int m = index_of(Mecmd, 4, value);
        if (m < 0)
            return;
        // Pressing the bank the row already has takes it away: M/E-2 on a row showing M/E2 puts No
        // Assign, while M/E-3 puts M/E-3.
        put("M/E Assign", Bankvalue[r], bank_of_row(r) == m ? "No Assign" : Mecmd[m]);
        return;
    }
    std::snprintf(key, sizeof key, "LOCAL@%s@%s", PanelConfigPagepath, "M/E Operation");
    if (!std::strcmp(path, key)) {
        // Operation is addressed by bank, not by row, so the put affects other rows on the same
        // bank too.
        const int b = bank_of_row(r);
        if (b >= 0 && index_of(Operationvalue, 3, value) >= 0)
            put("M/E Operation", Mecmd[b], value);
        return;
    }
    std::snprintf(key, sizeof key, "LOCAL@%s@%s", PanelConfigPagepath, "Dual M/E Assign");
    if (!std::strcmp(path, key)) {
        // r == 3 is tested first, which keeps r + 1 inside the table. The row below must be at
        // Enable and the cursor row must have a bank.
        if (r == 3 || std::strcmp(PanelConfigStatus[r + 1][OPERATION], "Enable") != 0 || !assigned(r))
            return;
        // The row below receives the cursor row's bank: with the cursor on the first row at M/E1,
        // this puts M/E-1 for 2nd Row.
        put("Dual M/E Assign", Bankvalue[r + 1], Mecmd[bank_of_row(r)]);
    }
}

void panelconfig_init()
{
    for (int r = 0; r < 4; r++) {
        Net_SendCommandFormat("read %s@%s@%s", PanelConfigPagepath, PanelConfigColumn[1], Bankvalue[r]);
        // Here r counts banks rather than rows, as operation paths end in a bank name.
        Net_SendCommandFormat("add %s@%s@%s", PanelConfigPagepath, PanelConfigColumn[2], Mecmd[r]);
        Net_SendCommandFormat("read %s@MP2 Main/Sub Assign@%s@%s", PanelConfigPagepath, PanelConfigColumn[4],
                              Bankvalue[r]);
    }
    for (int r = 0; r < 4; r++) {
        set(PanelConfigStatus[r][BANK], Bankvalue[r]);
        // Blanks columns 1 to 3. panelconfigmestatus is not cleared, so operations already known
        // are used again when a row gets its bank.
        for (int c = ASSIGN; c <= OPERATION; c++)
            set(PanelConfigStatus[r][c], " ");
        set(panelconfigmainsubstatus[r], " ");
    }
    panelconfig_list();
}

int pc_engsetup_panel_config_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx && panelconfig_tly(MsgText(ax), MsgText(bx))) {
            panelconfig_list();
            panelconfig_lamps();
        }
        break;
    case LMSG_LISTSEL:
        if (ax == PanelConfigListID && in(bx, 0, 3)) {
            // The list and the knob follow each other: row 0-3 sets knob 1-4 here, and the knob
            // branch below subtracts the 1 again.
            panelconfig_lamps();
            NB_SetVar(1, static_cast<double>(bx + 1));
        }
        break;
    case LMSG_KNOBVAR:
        if (ax == 1 && in(bx, 1, 4)) {
            LS_SetNowLine(PanelConfigListID, static_cast<int>(bx - 1));
            panelconfig_lamps();
        }
        break;
    case LMSG_BTNSEL:
        if (ax)
            panelconfig_button(MsgText(ax), bx ? MsgText(bx) : "");
        break;
    default: break;
    }
    return 0;
}

int pc_engsetup_panel_config_create(int on)
{
    if (!on)
        return 0;
    // The list has to exist before panelconfig_init writes its cells.
    LS_Create(ls_engsetup_panel_config_mp2, 0);
    panelconfig_init();
    LS_SetNowLine(PanelConfigListID, 0);
    NB_SetVar(1, 1);
    // The page-jump buttons are left out, so other pages can still be reached under the lock. The
    // lamps call that follows does not enable button 21 again while locked.
    if (locked())
        for (int id : {17, 18, 19, 20, 21, 22, 33, 34, 35, 49, 50})
            BT_SetDisable(id, 1);
    panelconfig_lamps();
    return 0;
}

// Clears the DSK fader page's state as well. The texts become empty strings, not the single blanks
// that panelconfig_init and the DSK create function write, so those must run before the pages are
// drawn.
void PanelConfig_Reset()
{
    std::memset(PanelConfigStatus, 0, sizeof PanelConfigStatus);
    std::memset(panelconfigmestatus, 0, sizeof panelconfigmestatus);
    std::memset(panelconfigmainsubstatus, 0, sizeof panelconfigmainsubstatus);
    std::memset(PanConDskStatus, 0, sizeof PanConDskStatus);
    std::memset(PanConDskfadStatus, 0, sizeof PanConDskfadStatus);
    PanConDskNowline = 0;
    PanConDskNowcell = 1;
}

const PageProcDef pc_engsetup_panel_config = {pc_engsetup_panel_config_proc, pc_engsetup_panel_config_create};

// The captions follow the enum order BANK, ASSIGN, MAINSUB, OPERATION, which panelconfig_list
// relies on. The MP2 Main/Sub page uses this same list.
const ListDef ls_engsetup_panel_config_mp2[] = {
    {.id = 1, .columns = 4, .rows = 4, .x = 100, .y = 80, .caption = {"Bank", "Assign", "Main/Sub Assign", "Operation"},
     .width = {80, 80, 130, 100}, .single = 1, .scroll_top = 80, .scroll_bottom = 189},
    swrgrid::kListEnd,
};

#define PC_LOCAL "LOCAL@" PC_PATH

// PC_LOCAL entries are handled by panelconfig_button, which compares the text before #. Buttons
// 22, 49 and 50 carry paths without LOCAL and match none of its keys; BT_JMP entries hold a page
// number instead.
const ButtonDef bt_engsetup_panel_config[] = {
    swrgrid::grid(17, "M/E1", "M/E Assign", BT_SELECTOR, PC_LOCAL "@M/E Assign#M/E-1"),
    swrgrid::grid(18, "M/E2", "M/E Assign", BT_SELECTOR, PC_LOCAL "@M/E Assign#M/E-2"),
    swrgrid::grid(19, "M/E3", "M/E Assign", BT_SELECTOR, PC_LOCAL "@M/E Assign#M/E-3"),
    swrgrid::grid(20, "P/P", "M/E Assign", BT_SELECTOR, PC_LOCAL "@M/E Assign#P/P"),
    swrgrid::grid(21, "Dual M/E\nAssign", nullptr, BT_EXECUTE, PC_LOCAL "@Dual M/E Assign#*"),
    swrgrid::grid(22, "Dual M/E\nXpt Swap", nullptr, BT_TOGGLE, PC_PATH "@Dual M/E Xpt Swap#*"),
    swrgrid::grid(33, "Enable", "M/E Operation", BT_SELECTOR, PC_LOCAL "@M/E Operation#Enable"),
    swrgrid::grid(34, "Disable", "M/E Operation", BT_SELECTOR, PC_LOCAL "@M/E Operation#Disable"),
    swrgrid::grid(35, "Inhibit", "M/E Operation", BT_SELECTOR, PC_LOCAL "@M/E Operation#Inhibit"),
    swrgrid::grid(36, "DSK Fader\nAssign", nullptr, BT_JMP, "#73210001"),
    swrgrid::grid(37, "Operation\nInhibit", nullptr, BT_JMP, "#73210026"),
    swrgrid::grid(38, "10 Key\nRegion\nAssign", nullptr, BT_JMP, "#73210007"),
    swrgrid::grid(49, "Trackball", "Reference Module", BT_SELECTOR, PC_PATH "@Reference Module#Trackball"),
    swrgrid::grid(50, "Joystick", "Reference Module", BT_SELECTOR, PC_PATH "@Reference Module#Joystick"),
    swrgrid::grid(51, "Link/\nProgram\nButton", nullptr, BT_JMP, "#73210008"),
    swrgrid::grid(53, "Compact\nKey Module\nAssign", nullptr, BT_JMP, "#73210015"),
    swrgrid::grid(54, "MP2\nMain/Sub\nAssign", nullptr, BT_JMP, "#73210011"),
    swrgrid::kButtonEnd,
};

// The range 1-4 is the list row plus one, and id 1 is the knob the message procedures test for.
const KnobDef nb_engsetup_panel_config[] = {
    {1, "Bank", 16, 1, 4, "Panel@Common@Knob0", 0},
    swrgrid::kKnobEnd,
};
