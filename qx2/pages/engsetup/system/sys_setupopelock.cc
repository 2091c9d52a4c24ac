// Setup Operation Lock (7317.1): which Engineering Setup pages the setup
// lock makes read-only, the lock switch behind the password, and the
// password change.
#include "qx2/pages/engsetup/system/sys_pages.h"

#include "qx2/draw/window.h"
#include "qx2/pages/engsetup/setuplock.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

using swrgrid::grid;

// Path prefix shared by the button table, the comparisons in button() and the tallies sent back,
// so a suffix changed in one of these has to change in the others too.
#define SOL "LOCAL@SetupOpeLock"

const ListDef ls_engsetup_system_maintenance_setupopelock[] = {
    {.id = 1, .columns = 4, .rows = 10, .x = 100, .y = 76, .caption = {"No", "Menu No", "Menu Name", "Lock"},
     .width = {40, 90, 300, 60}, .report_only = 1, .scroll_top = 76, .scroll_bottom = 317, .block = 1},
    swrgrid::kListEnd,
};

const ButtonDef bt_engsetup_system_maintenance_setupopelock[] = {
    grid(33, "System", "VF Group", BT_SELECTOR, SOL "@VF Group#0"),
    grid(34, "Panel", "VF Group", BT_SELECTOR, SOL "@VF Group#1"),
    grid(35, "Switcher", "VF Group", BT_SELECTOR, SOL "@VF Group#2"),
    grid(36, "VQE", "VF Group", BT_SELECTOR, SOL "@VF Group#3"),
    grid(37, "DCU", "VF Group", BT_SELECTOR, SOL "@VF Group#4"),
    grid(38, "Router/\nTally", "VF Group", BT_SELECTOR, SOL "@VF Group#5"),
    grid(49, "Lock Item\nSelect", nullptr, BT_TOGGLE, SOL "@Lock Item Select#*"),
    grid(50, "Lock", nullptr, BT_TOGGLE, SOL "@Lock#*"),
    grid(53, "Lock Item\nAll Clear", nullptr, BT_EXECUTE, SOL "@Lock Item All Clear#*"),
    grid(54, "Change\nPassword", nullptr, BT_JMP_Key, SOL "@Change Password#*"),
    swrgrid::kButtonEnd,
};

const KnobDef nb_engsetup_system_maintenance_setupopelock[] = {
    {1, "No", 16, 1, 1, "Panel@Common@Knob0", 0},
    {3, "Num", 16, 1, 1, "Panel@Common@Knob2", 0},
    swrgrid::kKnobEnd,
};

namespace sysopelock {

// VFGroup_End is exclusive: a group with first 20 and count 8 covers menu rows 20 to 27 and ends
// at 28.
int VFGroupSel = 0, VFGroup_Start = 0, VFGroup_End = 0;
LockSel Sel = {0, 1, 0};
// Working copy of the lockable rows of the shown group, indexed by list row. SetupMenu holds the
// flags for all groups, so a change has to be written to both.
Row SetupOpeLock[64];
int Allclear_PaneID = -1;

namespace {

// Index 0 is an item not marked, 1 a marked item while the setup lock is off, 2 a marked item
// while it is on.
constexpr const char *SetupOpeLockStr[3] = {"", "_OP_Lock", "_CL_Lock"};
// Static, so the texts handed to the list outlive build(). Twelve bytes hold any int with its sign
// and the terminator.
char RowNo[64][12];

const char *lock_text(int locked) { return locked ? SetupOpeLockStr[SetupLockRecord_On() ? 2 : 1] : SetupOpeLockStr[0]; }

void lamp_select()
{
    // The lamp follows the first row of the block alone, even when the block mixes locked and
    // unlocked rows. The test of max comes first because an empty list has no row to read.
    const bool on = Sel.max > 0 && SetupOpeLock[Sel.sel].locked;
    SendDummyTally(on ? SOL "@Lock Item Select#true" : SOL "@Lock Item Select#false");
}

void draw_locks()
{
    for (int c = 0; c < Sel.max; c++)
        LS_SetData(1, 3, c, lock_text(SetupOpeLock[c].locked));
}

// Refills the list from SetupMenu for the current group, then resets knobs, selection and tallies
// to match. Sel.sel survives if it still fits, so reopening the page keeps the position, while the
// block shrinks to one row.
void build()
{
    const int g = VFGroupSel;
    VFGroup_Start = SetupMenuTbl[g].first;
    VFGroup_End = SetupMenuTbl[g].first + SetupMenuTbl[g].count;
    if (VFGroup_Start < 0)
        VFGroup_Start = 0;
    if (VFGroup_End > SetupMenu_Max)
        VFGroup_End = SetupMenu_Max;
    LS_ClearData(1);
    int c = 0;
    // The limit of 64 is the size of SetupOpeLock and RowNo; further lockable rows are not listed.
    for (int r = VFGroup_Start; r < VFGroup_End && c < 64; r++) {
        const SetupMenuRow &m = SetupMenu[r];
        if (m.lockable != 1)
            continue;
        // The id is kept because list row and menu row drift apart once a row that is not lockable
        // is skipped; toggle_items() finds the menu row again by it.
        SetupOpeLock[c] = {m.locked ? 1 : 0, m.id};
        std::snprintf(RowNo[c], sizeof RowNo[c], "%d", c + 1);
        LS_SetData(1, 0, c, RowNo[c]);
        LS_SetData(1, 1, c, m.number);
        LS_SetData(1, 2, c, m.title);
        LS_SetData(1, 3, c, lock_text(m.locked));
        c++;
    }
    Sel.max = c;
    NB_SetMinMax(1, 1, Sel.max);
    NB_SetMinMax(3, 1, Sel.max);
    Sel.num = 1;
    if (Sel.sel >= Sel.max || Sel.sel < 0)
        Sel.sel = 0;
    if (Sel.max > 0) {
        LS_SetNowLine(1, Sel.sel);
        NB_SetVar(1, Sel.sel + 1);
        NB_SetVar(3, 1);
    }
    LS_SetALL(1, 0);
    if (Sel.max > 0)
        LS_SetFromN(1, Sel.sel, Sel.num, 3);
    char line[64];
    std::snprintf(line, sizeof line, SOL "@VF Group#%d", VFGroupSel);
    SendDummyTally(line);
    lamp_select();
}

void group(const char *value)
{
    int n = -1;
    // Text without a number, a group outside 0 to 5 and the group already shown all leave the list
    // and its selection as they are.
    if (std::sscanf(value, "%d", &n) != 1 || n < 0 || n > 5 || n == VFGroupSel)
        return;
    VFGroupSel = n;
    Sel.sel = 0;
    build();
}

void toggle_items()
{
    // Items can be changed only while the setup lock is off.
    if (SetupLockRecord_On() || Sel.max == 0)
        return;
    // The first row of the block decides for all selected rows: with the first locked and the
    // second not, both end up unlocked. It is read before the loop, which overwrites that row.
    const int b = SetupOpeLock[Sel.sel].locked;
    for (int c = 0; c < Sel.max; c++) {
        if (LS_IsSelected(1, c) != 1)
            continue;
        SetupOpeLock[c].locked = !b;
        for (int r = VFGroup_Start; r < VFGroup_End; r++)
            if (SetupMenu[r].id == SetupOpeLock[c].id)
                SetupMenu[r].locked = !b;
        LS_SetData(1, 3, c, lock_text(!b));
    }
    SendDummyTally(!b ? SOL "@Lock Item Select#true" : SOL "@Lock Item Select#false");
    SetupLockRecord_Save();
}

void lock_buttons()
{
    // Item Select and All Clear are disabled while the lock is on; Lock and Change Password are
    // left alone, so the lock can still be released.
    for (int id : {49, 53})
        BT_SetDisable(id, SetupLockRecord_On() ? 1 : 0);
}

void lock_password(const char *text)
{
    if (!SetupLock_PasswordOk(text)) {
        CreateWindow(4, "Password", 2, "Password Incorrect.", nullptr, 0);
        return;
    }
    // The same password entry switches the lock on and off. The flag is set before the redraw
    // because the lock texts and the button states depend on it.
    SetupLock.lock = SetupLockRecord_On() ? 0 : 1;
    SendDummyTally(SetupLock.lock ? SOL "@Lock#true" : SOL "@Lock#false");
    draw_locks();
    lock_buttons();
    SetupLockRecord_Save();
}

void clear_all()
{
    // Clears the marks of every group, not just the one listed; the loop after it brings the shown
    // copy into line.
    for (int r = 0; r < SetupMenu_Max; r++)
        SetupMenu[r].locked = 0;
    for (int c = 0; c < Sel.max; c++)
        SetupOpeLock[c].locked = 0;
    draw_locks();
    SendDummyTally(SOL "@Lock Item Select#false");
    SetupLockRecord_Save();
}

void button(const char *path, const char *value)
{
    if (!std::strcmp(path, SOL "@VF Group"))
        group(value);
    else if (!std::strcmp(path, SOL "@Lock Item Select"))
        toggle_items();
    else if (!std::strcmp(path, SOL "@Lock Item All Clear"))
        Allclear_PaneID = PaneYesNo_Create("Lock Item All Clear", 1,
                                           "Are you sure you want to clear all the locked\nitems ?");
    else if (!std::strcmp(path, SOL "@Lock")) {
        Window_HideNextEntry();
        // Opening the window changes nothing yet; the lock flips in lock_password() once the typed
        // text is accepted.
        CreateWindow(3, "Password", "", WinTextFn{lock_password}, 16, 0);
    } else if (!std::strcmp(path, SOL "@Change Password"))
        SetupLock_ChangePassword();
}

int create(int on)
{
    if (!on)
        return 0;
    build();
    if (SetupLockRecord_On()) {
        lock_buttons();
        SendDummyTally(SOL "@Lock#true");
    }
    return 0;
}

int proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case LMSG_LISTSEL:
        // An ignored touch returns -1 and leaves the block where it was, so the lamp needs no
        // update.
        if (ax == 1 && LockSel_ListTouch(Sel, static_cast<int>(bx)) == 0)
            lamp_select();
        break;
    case LMSG_BTNSEL:
        // A missing value becomes an empty string, which group() rejects as not a number.
        if (ax)
            button(MsgText(ax), bx ? MsgText(bx) : "");
        break;
    case LMSG_KNOBVAR:
        if (LockSel_ListKnob(Sel, static_cast<int>(ax), static_cast<int>(bx)) == 0)
            lamp_select();
        break;
    case LMSG_LISTFLASH:
        if (ax == 1) {
            LockSel_ListAll(Sel);
            lamp_select();
        }
        break;
    case LMSG_PANEQUIT:
        // An id of -1 means no question is open, hence the test for >= 0 before comparing. The id
        // is dropped on any answer, but only button 1 clears the items.
        if (Allclear_PaneID >= 0 && ax == Allclear_PaneID) {
            Allclear_PaneID = -1;
            if (bx == 1)
                clear_all();
        } else if (Password_PaneID >= 0 && ax == Password_PaneID) {
            SetupLock_ChangePasswordAnswer(static_cast<int>(bx));
        }
        break;
    default: break;
    }
    return 0;
}

} // namespace

} // namespace sysopelock

const PageProcDef pc_engsetup_system_maintenance_setupopelock = {sysopelock::proc, sysopelock::create};
