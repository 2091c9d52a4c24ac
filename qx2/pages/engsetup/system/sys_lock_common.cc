// The System tab bar, the block selection of the lock lists and the
// password change of the two lock pages.
#include "qx2/pages/engsetup/system/sys_pages.h"

#include "qx2/draw/window.h"
#include "qx2/pages/engsetup/setuplock.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/pane.h"

#include <cstring>

// Holds the tab table for the System pages and two pieces of logic: the block selection of the
// lock lists and the chain of windows that changes the setup password. The LockSel functions keep
// a first row and a row count inside the list, and their List variants copy the result to list 1
// and knobs 1 and 3. The password change runs as callbacks: question pane, old password, new
// password, confirmation, then the store. New_Pass carries the first entry over to the
// confirmation.
const TabDef hf_engsetup_system[] = {
    {1, "Network\nConfig", 0x73110000, {}},
    {2, "System\nConfig", 0x73120000, {}},
    {3, "Format", 0x73130000, {}},
    {4, "Start Up", 0x73140000, {}},
    {5, "Initialize", 0x73150000, {}},
    {6, "Install/\nUnit Config", 0x73160000, {}},
    {7, "Mainte-\n nance", 0x73170000, {}},
    {-1, nullptr, 0, {}},
};

namespace {

// Keeps the block inside the list by moving its start, not its length: with max 10, num 4 and sel
// 8 the start becomes 6. A block longer than the list would give a negative start, so it ends at
// 0.
void pull_back(LockSel &s)
{
    if (s.sel + s.num > s.max)
        s.sel = s.max - s.num;
    if (s.sel < 0)
        s.sel = 0;
}

} // namespace

int LockSel_Touch(LockSel &s, int r)
{
    if (r < 0 || r >= s.max)
        return -1;
    s.sel = r;
    pull_back(s);
    return 0;
}

// The knob counts rows from 1 and sel from 0; a value outside 1 to max leaves the selection as it
// was.
int LockSel_Knob(LockSel &s, int v)
{
    if (v < 1 || v > s.max)
        return -1;
    s.sel = v - 1;
    pull_back(s);
    return 0;
}

int LockSel_Num(LockSel &s, int n)
{
    if (n < 1 || n > s.max)
        return -1;
    s.num = n;
    pull_back(s);
    return 0;
}

void LockSel_All(LockSel &s, int all)
{
    if (all) {
        s.num = s.max;
        s.sel = 0;
    } else {
        s.num = 1;
    }
}

int LockSel_ListTouch(LockSel &s, int r)
{
    if (LockSel_Touch(s, r) < 0)
        return -1;
    LS_SetFromN(1, s.sel, s.num, 0);
    // The knob is written back from s.sel, since pull_back may have put the start above the
    // touched row.
    NB_SetVar(1, s.sel + 1);
    return 0;
}

int LockSel_ListKnob(LockSel &s, int id, int v)
{
    if (id == 1) {
        if (LockSel_Knob(s, v) < 0)
            return -1;
        NB_SetVar(1, s.sel + 1);
        LS_SetFromN(1, s.sel, s.num, 1);
        return 0;
    }
    if (id != 3 || LockSel_Num(s, v) < 0)
        return -1;
    NB_SetVar(1, s.sel + 1);
    // Choosing a count by hand ends the ALL state, and a longer block can move the start, so knob
    // 1 is set again as well.
    LS_SetALL(1, 0);
    LS_SetFromN(1, s.sel, s.num, 2);
    return 0;
}

void LockSel_ListAll(LockSel &s)
{
    LockSel_All(s, LS_GetALL(1) == 1);
    if (s.num == s.max)
        NB_SetVar(1, 1);
    else
        LS_SetALL(1, 0);
    NB_SetVar(3, s.num);
    if (s.max > 0)
        LS_SetFromN(1, s.sel, s.num, 0);
}

int Password_PaneID = -1;

namespace {

char New_Pass[17];

void new_pass_confirm(const char *text)
{
    // The comparison stops after 16 characters, so the length test is what refuses a longer entry
    // with the same beginning.
    if (std::strncmp(text ? text : "", New_Pass, 16) != 0 || std::strlen(text ? text : "") > 16) {
        CreateWindow(4, "Change Password", 2, "Failed.\nThe password was not changed.", nullptr, 0);
        return;
    }
    char before[sizeof SetupLock.password];
    std::memcpy(before, SetupLock.password, sizeof before);
    std::memset(SetupLock.password, 0, sizeof SetupLock.password);
    std::memcpy(SetupLock.password, New_Pass, std::strlen(New_Pass));
    // Only a stored password is reported as changed; a failed store keeps
    // the old one, which is the one the panel comes back with.
    if (SetupLockRecord_Save() != 0) {
        std::memcpy(SetupLock.password, before, sizeof before);
        if (GL_CreatePage != PAGE_ERROR)
            CreateWindow(4, "Change Password", 2, "Failed.\nThe password was not changed.", nullptr, 0);
        return;
    }
    CreateWindow(4, "Change Password", 0, "The password has been successfully\nchanged.", nullptr, 0);
}

void new_pass(const char *text)
{
    // The buffer has 17 bytes and is cleared first, so 16 copied characters still end in a NUL.
    std::memset(New_Pass, 0, sizeof New_Pass);
    std::strncpy(New_Pass, text ? text : "", 16);
    Window_HideNextEntry();
    CreateWindow(3, "New Password\n(Confirm)", "", WinTextFn{new_pass_confirm}, 16, 0);
}

void old_pass(const char *text)
{
    if (!SetupLock_PasswordOk(text)) {
        CreateWindow(4, "Change Password", 2, "Password Incorrect.", nullptr, 0);
        return;
    }
    // Has to come directly before the CreateWindow call, as it applies to the next entry window.
    Window_HideNextEntry();
    CreateWindow(3, "New Password", "", WinTextFn{new_pass}, 16, 0);
}

} // namespace

void SetupLock_ChangePassword()
{
    Password_PaneID = PaneYesNo_Create("Change Password", 1, "Are you sure you want to change\nthe password ?");
}

void SetupLock_ChangePasswordAnswer(int button)
{
    Password_PaneID = -1;
    if (button == 1) {
        Window_HideNextEntry();
        CreateWindow(3, "Old Password", "", WinTextFn{old_pass}, 16, 0);
    }
}
