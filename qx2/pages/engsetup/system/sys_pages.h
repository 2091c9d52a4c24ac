// The System side of Engineering Setup: the System tab bar, the Maintenance
// page (7317.0), the Setup Operation Lock page (7317.1) and the File Load
// Lock page (7317.2), with what the two lock pages share: the block
// selection of their lists and the password change.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"

#include <cstddef>
#include <cstdint>

// Tabs 1 "Network\nConfig" 7311.0, 2 "System\nConfig" 7312.0, 3 "Format"
// 7313.0, 4 "Start Up" 7314.0, 5 "Initialize" 7315.0, 6 "Install/\nUnit
// Config" 7316.0, 7 "Mainte-\n nance" 7317.0; no commands.
extern const TabDef hf_engsetup_system[];

// A block of selected rows of a lock list: first row, number of rows and
// the number of rows in the list.
struct LockSel {
    int sel, num, max;
};
// A touch on row r: the block starts there, pulled back so that it ends
// on the last row. -1 for a row outside the list.
int LockSel_Touch(LockSel &s, int r);
// Knob "No" turned to v (1-based); -1 (nothing changed) outside 1..max.
int LockSel_Knob(LockSel &s, int v);
// Knob "Num" turned to n; -1 (nothing changed) outside 1..max.
int LockSel_Num(LockSel &s, int n);
// The list's select-all mode changed: all rows from row 0, or back to one.
void LockSel_All(LockSel &s, int all);
// The same on list 1 and knobs 1 ("No") and 3 ("Num") of the page: the
// selection drawn (a touch does not scroll, knob 1 scrolls the first row
// near the top, knob 3 shows the last row and ends select-all) and the
// knobs set. -1 when the touch or turn was ignored.
int LockSel_ListTouch(LockSel &s, int r);
int LockSel_ListKnob(LockSel &s, int id, int v);
void LockSel_ListAll(LockSel &s);

// The password change both lock pages offer: the yes/no pane "Change
// Password" (its id in Password_PaneID), then the keyboard windows "Old
// Password", "New Password" and "New Password\n(Confirm)"; a confirmed new
// password is stored and the record saved.
extern int Password_PaneID;
void SetupLock_ChangePassword();
// The pane answered: button 1 (Yes) goes on with "Old Password".
void SetupLock_ChangePasswordAnswer(int button);

// Setup Operation Lock (7317.1).
extern const ListDef ls_engsetup_system_maintenance_setupopelock[];
extern const ButtonDef bt_engsetup_system_maintenance_setupopelock[];
extern const KnobDef nb_engsetup_system_maintenance_setupopelock[];
extern const PageProcDef pc_engsetup_system_maintenance_setupopelock;
namespace sysopelock {
extern int VFGroupSel, VFGroup_Start, VFGroup_End;
extern LockSel Sel; // LockitemListSel, LockitemListNum, LockitemListMax
struct Row {
    int32_t locked;
    uint32_t id;
};
extern Row SetupOpeLock[64];
extern int Allclear_PaneID;
} // namespace sysopelock

// File Load Lock (7317.2).
extern const ListDef ls_engsetup_system_maintenance_fileloadlock[];
extern const ButtonDef bt_engsetup_system_maintenance_fileloadlock[];
extern const KnobDef nb_engsetup_system_maintenance_fileloadlock[];
extern const PageProcDef pc_engsetup_system_maintenance_fileloadlock;
namespace sysfilelock {
constexpr int FileLoadLockMax = 13;
struct Row {
    const char *name;
    int32_t lock;
};
extern Row FileLoadLock[FileLoadLockMax];
extern LockSel Sel; // FileLoadLockListSel, FileLoadLockListNum, FileLoadLockMax
// The four bytes of the value of "Info@System Setup Data@File Load Lock"
// for 13 flags, written as eight upper-case hexadecimal digits.
void pack(const int32_t flags[FileLoadLockMax], char out[9]);
} // namespace sysfilelock

// System Maintenance (7317.0).
extern const ListDef ls_engsetup_system_maintenance[];
extern const ButtonDef bt_engsetup_system_maintenance[];
extern const KnobDef nb_engsetup_system_maintenance[], nb_engsetup_system_maintenance2[];
extern const PageProcDef pc_engsetup_system_maintenance;
namespace sysmainte {
// One memory-card entry of the USB refresh: 104 bytes of texts.
struct DiskEntry {
    char device[24], size[16], used[16], free[16], mount[32];
};
static_assert(sizeof(DiskEntry) == 104);
extern DiskEntry DiskFormat[32];
extern int DiskFormatMax;
extern char HDD_Size[16], HDD_Used[16], HDD_Free[16], NFS_Size[16], NFS_Used[16], NFS_Free[16];
extern char TimeCurrentStr[32], TimeSetStr[32];
extern int USB_Timeout, USB_Timeout_refresh, can_label, Pro_id, Reload_PaneID;
// The df output (n bytes of text, cut at a NUL): its second line, at most
// 78 characters of it, with the file system skipped and the next three
// blank-separated fields as size, used and free (15 characters each). A
// field that is not there stays "--". Returns the number of fields taken.
int df_fields(const char *text, size_t n, char size[16], char used[16], char free_[16]);
// One reply of the USB refresh request: "index,device,size,used,free,mount"
// fills entry index (0-31) of DiskFormat and marks the list for the next
// tick; an index outside 0-31 is refused and logged; any other reply that
// begins with "OK" ends the request.
int usb_refresh_reply(const char *text);
void reset();
} // namespace sysmainte

// Back to the start-up state of the System pages (tests).
void SysPages_Reset();

inline constexpr PageTable PageRow_SysMaintenance = {
    0x73170000, {"Engineering Setup", "System", "Maintenance"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 1}, {OBJ_HF, hf_engsetup_system, 7},
     {OBJ_LS, ls_engsetup_system_maintenance, 0}, {OBJ_BT, bt_engsetup_system_maintenance, 0},
     {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_engsetup_system_maintenance, 0}},
    0,
};
inline constexpr PageTable PageRow_SysSetupOpeLock = {
    0x73170001, {"Engineering Setup", "System", "Maintenance", "Setup Operation Lock"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 1}, {OBJ_HF, hf_engsetup_system, 7},
     {OBJ_LS, ls_engsetup_system_maintenance_setupopelock, 0},
     {OBJ_BT, bt_engsetup_system_maintenance_setupopelock, 0},
     {OBJ_NB, nb_engsetup_system_maintenance_setupopelock, 0},
     {OBJ_PC, &pc_engsetup_system_maintenance_setupopelock, 0}},
    0,
};
inline constexpr PageTable PageRow_SysFileLoadLock = {
    0x73170002, {"Engineering Setup", "System", "Maintenance", "File Load Lock"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 1}, {OBJ_HF, hf_engsetup_system, 7},
     {OBJ_LS, ls_engsetup_system_maintenance_fileloadlock, 0},
     {OBJ_BT, bt_engsetup_system_maintenance_fileloadlock, 0},
     {OBJ_NB, nb_engsetup_system_maintenance_fileloadlock, 0},
     {OBJ_PC, &pc_engsetup_system_maintenance_fileloadlock, 0}},
    0,
};
