// File Load Lock (7317.2): the thirteen register-file categories whose
// files may not be loaded, edited in a copy and sent behind the password.
#include "qx2/pages/engsetup/system/sys_pages.h"

#include "qx2/draw/window.h"
#include "qx2/pages/engsetup/setuplock.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

using swrgrid::grid;

// Edits the lock flags of thirteen file categories in a working copy, FileLoadLock, and marks each
// row that differs from the reported flags in GL_FileLock. List and knobs move the shared
// selection Sel; Lock flips the selected rows, Clear copies the reported flags back, and Execute
// asks for the password before packing the flags into hex and sending them. Sending leaves
// GL_FileLock alone, so the marks stay until a report has changed it and refresh() runs again.
#define FLL "LOCAL@FileLoadLock"

const ListDef ls_engsetup_system_maintenance_fileloadlock[] = {
    {.id = 1, .columns = 3, .rows = 13, .x = 100, .y = 80, .caption = {"No", "Category", "Lock"},
     .width = {40, 200, 60}, .report_only = 1, .scroll_top = 80, .scroll_bottom = 387, .block = 1},
    swrgrid::kListEnd,
};

// button() compares the part of each path before '#', so a path changed here must change there
// too.
const ButtonDef bt_engsetup_system_maintenance_fileloadlock[] = {
    grid(50, "Lock", nullptr, BT_TOGGLE, FLL "@Lock#*"),
    grid(52, "Clear", nullptr, BT_EXECUTE, FLL "@Clear#*"),
    grid(53, "Execute", nullptr, BT_EXECUTE, FLL "@Execute#*"),
    grid(54, "Change\nPassword", nullptr, BT_JMP_Key, FLL "@Change Password#*"),
    swrgrid::kButtonEnd,
};

const KnobDef nb_engsetup_system_maintenance_fileloadlock[] = {
    {1, "No", 16, 1, 13, "Panel@Common@Knob0", 0},
    {3, "Num", 16, 1, 13, "Panel@Common@Knob2", 0},
    swrgrid::kKnobEnd,
};

namespace sysfilelock {

// The order is part of the sent format: index i is both the bit position in pack() and the index
// into GL_FileLock.
Row FileLoadLock[FileLoadLockMax] = {
    {"Setup", 0},          {"Initial Status", 0}, {"Key Memory", 0},    {"Video Proc Memory", 0},
    {"Effect", 0},         {"Snapshot", 0},       {"Wipe Snapshot", 0}, {"VQE Snapshot", 0},
    {"Key Snapshot", 0},   {"Shotbox", 0},        {"Macro", 0},         {"Macro Attachment", 0},
    {"Menu Macro", 0},
};
LockSel Sel = {0, 1, FileLoadLockMax};

// Category 0 takes the highest bit of the first byte. With Setup (0) and Macro (10) locked, b[0]
// is 80 and b[1] is 80 >> 2 = 20, giving "80200000". Thirteen flags reach only two bytes, so the
// last four digits stay 0; out needs eight digits and the terminator.
void pack(const int32_t flags[FileLoadLockMax], char out[9])
{
    unsigned char b[4] = {};
    for (int i = 0; i < FileLoadLockMax; i++)
        if (flags[i])
            b[i / 8] |= static_cast<unsigned char>(0x80 >> (i % 8));
    std::snprintf(out, 9, "%02X%02X%02X%02X", b[0], b[1], b[2], b[3]);
}

namespace {

constexpr const char *FileLoadLockStr[2] = {"", "Lock"};
// Static storage, so the row number texts outlive create().
char RowNo[FileLoadLockMax][12];

void lamp()
{
    SendDummyTally(FileLoadLock[Sel.sel].lock ? FLL "@Lock#true" : FLL "@Lock#false");
}

void refresh()
{
    for (int i = 0; i < FileLoadLockMax; i++) {
        LS_SetData(1, 2, i, FileLoadLockStr[FileLoadLock[i].lock ? 1 : 0]);
        // Both sides are reduced to 0 or 1 first, so another nonzero value in GL_FileLock does not
        // count as a difference.
        const int st = (FileLoadLock[i].lock ? 1 : 0) != (GL_FileLock[i] ? 1 : 0) ? 3 : 0;
        LS_SetStatus(1, 1, i, st);
        LS_SetStatus(1, 2, i, st);
    }
    LS_RedrawData(1);
}

void toggle()
{
    // Read before the loop, which may flip this very row. All selected rows then get the same
    // value: with the row at Sel.sel unlocked and another selected row locked, both end up locked.
    const int a = FileLoadLock[Sel.sel].lock;
    for (int i = 0; i < FileLoadLockMax; i++)
        if (LS_IsSelected(1, i) == 1)
            FileLoadLock[i].lock = !a;
    refresh();
    lamp();
}

void clear()
{
    // Takes back every category, not just the selected rows.
    for (int i = 0; i < FileLoadLockMax; i++)
        FileLoadLock[i].lock = GL_FileLock[i] ? 1 : 0;
    refresh();
    lamp();
}

void execute_password(const char *text)
{
    if (!SetupLock_PasswordOk(text)) {
        // The edited flags stay as they are, so the operator can press Execute again.
        CreateWindow(4, "Password", 2, "Password Incorrect.", nullptr, 0);
        return;
    }
    int32_t flags[FileLoadLockMax];
    for (int i = 0; i < FileLoadLockMax; i++)
        flags[i] = FileLoadLock[i].lock;
    char v[9];
    pack(flags, v);
    Net_SendCommandFormat("put Info@System Setup Data@File Load Lock#%s", v);
    Net_SendCommandFormat("put Engineering Setup@System@Network Config@Define#true");
}

void button(const char *path)
{
    if (!std::strcmp(path, FLL "@Lock"))
        toggle();
    else if (!std::strcmp(path, FLL "@Clear"))
        clear();
    else if (!std::strcmp(path, FLL "@Execute")) {
        Window_HideNextEntry();
        // Nothing is sent yet; execute_password() runs later with the entered text.
        CreateWindow(3, "Password", "", WinTextFn{execute_password}, 16, 0);
    } else if (!std::strcmp(path, FLL "@Change Password"))
        SetupLock_ChangePassword();
}

int create(int on)
{
    if (!on)
        return 0;
    for (int i = 0; i < FileLoadLockMax; i++) {
        // The working copy is reloaded on each entry, so changes that were not executed do not
        // survive leaving the page.
        FileLoadLock[i].lock = GL_FileLock[i] ? 1 : 0;
        std::snprintf(RowNo[i], sizeof RowNo[i], "%d", i + 1);
        LS_SetData(1, 0, i, RowNo[i]);
        LS_SetData(1, 1, i, FileLoadLock[i].name);
    }
    refresh();
    Sel = {0, 1, FileLoadLockMax};
    NB_SetMinMax(1, 1, FileLoadLockMax);
    NB_SetMinMax(3, 1, FileLoadLockMax);
    // Knobs count from 1, list lines from 0.
    NB_SetVar(1, 1);
    NB_SetVar(3, 1);
    LS_SetNowLine(1, 0);
    LS_SetALL(1, 0);
    LS_SetFromN(1, 0, 1, 3);
    lamp();
    if (SwrSetup_IsLocked())
        BT_SetAllDisable(1);
    return 0;
}

int proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        // A report only redraws the rows and marks; the operator's pending edits are not
        // overwritten.
        if (ax && !std::strcmp(MsgText(ax), "Info@System Setup Data@File Load Lock"))
            refresh();
        break;
    case LMSG_LISTSEL:
        if (ax == 1 && LockSel_ListTouch(Sel, static_cast<int>(bx)) == 0)
            lamp();
        break;
    case LMSG_BTNSEL:
        if (ax)
            button(MsgText(ax));
        break;
    case LMSG_KNOBVAR:
        if (LockSel_ListKnob(Sel, static_cast<int>(ax), static_cast<int>(bx)) == 0)
            lamp();
        break;
    case LMSG_LISTFLASH:
        if (ax == 1) {
            LockSel_ListAll(Sel);
            lamp();
        }
        break;
    case LMSG_PANEQUIT:
        // The test for >= 0 keeps the idle value -1 from matching a pane.
        if (Password_PaneID >= 0 && ax == Password_PaneID)
            SetupLock_ChangePasswordAnswer(static_cast<int>(bx));
        break;
    default: break;
    }
    return 0;
}

} // namespace

} // namespace sysfilelock

const PageProcDef pc_engsetup_system_maintenance_fileloadlock = {sysfilelock::proc, sysfilelock::create};

// Puts the selections and pane ids of the system pages back to their start values. The
// FileLoadLock flags are not touched here, since create() reloads them.
void SysPages_Reset()
{
    sysopelock::VFGroupSel = 0;
    sysopelock::Sel = {0, 1, 0};
    sysopelock::Allclear_PaneID = -1;
    sysfilelock::Sel = {0, 1, sysfilelock::FileLoadLockMax};
    Password_PaneID = -1;
    sysmainte::reset();
}
