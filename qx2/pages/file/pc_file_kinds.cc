// The register-file pages by kind and their File Edit pages.
#include "qx2/pages/file/pc_file_kinds.h"

#include "qx2/draw/tdl.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/file_names.h"
#include "qx2/pages/file/file_xfer.h"
#include "qx2/pages/file/pc_file_bkgd.h"
#include "qx2/pages/file/pc_file_fnamedata.h"
#include "qx2/pages/file/pc_file_macro.h"
#include "qx2/pages/file/pc_file_menumacro.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"

#include <cstdio>
#include <cstring>

namespace {

// ---- entries -----------------------------------------------------------------

int switchers_of_mine() { return SYS_MySwrMax < 0 ? 0 : (SYS_MySwrMax > 8 ? 8 : SYS_MySwrMax); }
// Clamped to 0 to 8, so a loop over this count is bounded whatever the setting holds: -1 gives 0
// and 12 gives 8. A role number counts as a processor of mine when it is at least 0 and below this
// result.
int vqes_of_mine() { return SYS_MyVqeMax < 0 ? 0 : (SYS_MyVqeMax > 8 ? 8 : SYS_MyVqeMax); }
bool model5() { return GL_VqeModel[0] == 5; }

// One register entry of a side: added when present, removed when not.
void put(int side, int number, int group, int column, int host, const char *name, int lock, bool present)
{
    // Zeroed first, so a field not set below goes to the cell code as 0.
    RegisterFileInfo info{};
    info.number = number;
    info.group = group;
    info.column = column;
    info.host = host;
    info.lock = lock;
    // A null name becomes an empty one, and a name longer than the field is cut, still with its
    // terminator.
    std::snprintf(info.name, sizeof info.name, "%s", name ? name : "");
    if (present)
        cell_add(side, &info, "");
    else
        cell_remove(side, &info);
}

// The processors of my effects processor roles that serve cache VQE region
// 16-23; a role that is empty or names no processor of mine is left out.
int vqe_hosts(int region, int *hosts)
{
    // Dual link has one role for each pair of regions; otherwise a main and an "S" role share each
    // block of four. Region 21 gives (21 - 16) / 2 = 2, so SYS_MyVqe1S alone in dual link, and
    // SYS_MyVqe2 with SYS_MyVqe2S otherwise.
    int roles[2], n = 0;
    if (isDualProc_DualLink()) {
        const int one[4] = {SYS_MyVqe1, SYS_MyVqe2, SYS_MyVqe1S, SYS_MyVqe2S};
        roles[n++] = one[(region - 16) / 2];
    } else if (region < 20) {
        roles[n++] = SYS_MyVqe1;
        roles[n++] = SYS_MyVqe1S;
    } else {
        roles[n++] = SYS_MyVqe2;
        roles[n++] = SYS_MyVqe2S;
    }
    // Packs the usable roles to the front of hosts and returns how many there are, 0 to 2. Nothing
    // is merged: two roles naming the same processor give it twice.
    int k = 0;
    for (int i = 0; i < n; i++)
        if (roles[i] >= 0 && roles[i] < vqes_of_mine())
            hosts[k++] = roles[i];
    return k;
}

// The cache region of a label or cell and its entries: one per switcher of
// mine (M/E, Sub, user regions), one per role (VQE regions), or the panel.
enum HostSplit : int { PER_SWITCHER, PER_ROLE, PANEL };
// The region matters for PER_ROLE alone, where it picks the processors. The other two splits don't
// read it, which is why the Wipe SS, VQE SS and Key SS callers can pass their own numbering here.
void put_split(int side, HostSplit split, int region, int number, int group, int column, const char *name, int lock,
               bool present)
{
    if (split == PER_SWITCHER) {
        // The same register is entered once per switcher, told apart by the host number i.
        for (int i = 0; i < switchers_of_mine(); i++)
            put(side, number, group, column, i, name, lock, present);
    } else if (split == PER_ROLE) {
        // Two places are enough, as vqe_hosts returns at most two. With no usable role the loop
        // doesn't run, so a cell is neither added nor removed.
        int hosts[2];
        int n = vqe_hosts(region, hosts);
        for (int i = 0; i < n; i++)
            put(side, number, group, column, hosts[i], name, lock, present);
    } else {
        // The panel has a single copy, so the host is always 0.
        put(side, number, group, column, 0, name, lock, present);
    }
}

// Holds for effect and snapshot regions alike: 0-15 go to the switchers, 16-23 to the processors,
// 24 and up to the panel. Only 16-23 thus reaches vqe_hosts through put_split.
HostSplit split_of(int region) { return region < 16 ? PER_SWITCHER : region < 24 ? PER_ROLE : PANEL; }

// Group and column of an effect region (0-39) and a snapshot region (0-25).
void effect_cell(int region, int *group, int *column)
{
    // Three rows of eight, one row of twelve, then one group for each region. Region 13 is group
    // 1, column 5; region 30 is group 3, column 6; region 38 is group 6, column 0. The detail
    // labels name the same groups and columns, so a change here must be made there too.
    if (region < 24) {
        *group = region / 8;
        *column = region % 8;
    } else if (region < 36) {
        *group = 3;
        *column = region - 24;
    } else {
        *group = 4 + (region - 36);
        *column = 0;
    }
}
void snapshot_cell(int region, int *group, int *column)
{
    // The first 24 regions lie as in effect_cell, but the rest differ: region 24 is group 3 and
    // region 25 is group 4, each with column 0 alone.
    if (region < 24) {
        *group = region / 8;
        *column = region % 8;
    } else {
        *group = region == 24 ? 3 : 4;
        *column = 0;
    }
}

// Brings the cells of one effect register in line with the cache, both for the full build and for
// a single report. A register that is gone has its cells removed.
void effect_one(int side, int region, int n)
{
    int g, c;
    effect_cell(region, &g, &c);
    // The lock is passed as 0 because effect locks are not kept in the entry: the detail area
    // reads them from the cache with Register_Lock_Effect when it draws.
    put_split(side, split_of(region), region, n, g, c, Register_Name_Effect(region, n), 0,
              Register_Exist_Effect(region, n) != 0);
}

// Unlike effects, a snapshot carries its lock in the entry, where label() finds it through
// register_lock.
void snapshot_one(int side, int region, int n)
{
    int g, c;
    snapshot_cell(region, &g, &c);
    put_split(side, split_of(region), region, n, g, c, Register_Name_Snapshot(region, n),
              Register_Lock_Snapshot(region, n), Register_Exist_Snapshot(region, n) != 0);
}

// A VQE wipe bank: cache bank to column and roles.
using BankExist = int (*)(int, int);
using BankName = const char *(*)(int, int);
// Handles one register of one bank for the three VQE wipe kinds; the cache readers come in as
// function pointers, so the bank and role rules are written once. A bank out of range is dropped
// silently.
void effxxx_one(int side, int bank, int n, BankExist exist, BankName name)
{
    int hosts[2], k = 0, column;
    if (isDualProc_DualLink()) {
        if (bank < 0 || bank > 3)
            return;
        // In dual link the bank is the column and has one role. The order, both main roles and
        // then both "S" roles, is the one vqe_hosts uses and must match the four channel labels in
        // effxxx_draw.
        const int role[4] = {SYS_MyVqe1, SYS_MyVqe2, SYS_MyVqe1S, SYS_MyVqe2S};
        column = bank;
        if (role[bank] >= 0 && role[bank] < vqes_of_mine())
            hosts[k++] = role[bank];
    } else {
        if (bank < 0 || bank >= REG_EFFXXX_GROUPS)
            return;
        // Without dual link, bank 0 is column 0 and belongs to SYS_MyVqe1 and SYS_MyVqe1S; any
        // other accepted bank is column 1 and belongs to the second pair.
        column = bank == 0 ? 0 : 1;
        const int role[2] = {bank == 0 ? SYS_MyVqe1 : SYS_MyVqe2, bank == 0 ? SYS_MyVqe1S : SYS_MyVqe2S};
        for (int r : role)
            if (r >= 0 && r < vqes_of_mine())
                hosts[k++] = r;
    }
    // Existence is passed on rather than tested here, so a report about a deleted register takes
    // its cells away.
    for (int i = 0; i < k; i++)
        put(side, n, 0, column, hosts[i], name(bank, n), 0, exist(bank, n) != 0);
}

// Visits every number of every bank in use, four banks in dual link and two otherwise. Empty
// registers are visited as well, and put() then removes their cells.
void effxxx_register_init(int side, BankExist exist, BankName name)
{
    int banks = isDualProc_DualLink() ? 4 : 2;
    for (int n = 0; n < 99; n++)
        for (int bank = 0; bank < banks; bank++)
            effxxx_one(side, bank, n, exist, name);
}

void effect_ex_one(int side, int region, int n)
{
    // These are the effect regions from 24 up, laid out anew for their own page: regions 24-35
    // become group 0, columns 0-11, and region 36 becomes group 1, column 0. On the Effect page
    // the same regions are groups 3 and 4, so the two layouts can't be mixed.
    int row = region - 24;
    put(side, n, row < 12 ? 0 : 1, row < 12 ? row : 0, 0, Register_Name_Effect(region, n), 0,
        Register_Exist_Effect(region, n) != 0);
}

void wipess_one(int side, int region, int n)
{
    // The region itself is the group and the column stays 0, the layout kSsPairs describes. The
    // split is given outright, since split_of applies to effect and snapshot regions.
    put_split(side, PER_SWITCHER, region, n, region, 0, Register_Name_WipeSS(region, n), Register_Lock_WipeSS(region, n),
              Register_Exist_WipeSS(region, n) != 0);
}
void vqess_one(int side, int region, int n)
{
    put_split(side, PER_SWITCHER, region, n, region, 0, Register_Name_VQESS(region, n), Register_Lock_VQESS(region, n),
              Register_Exist_VQESS(region, n) != 0);
}
void keyss_one(int side, int key, int n)
{
    // Keys are counted through in fours: key 13 is group 13 / 4 = 3, column 13 % 4 = 1, which
    // keyssdetail_detail_draw shows as "2" behind "P/P Key".
    put_split(side, PER_SWITCHER, key, n, key / 4, key % 4, Register_Name_KeySS(key, n), Register_Lock_KeySS(key, n),
              Register_Exist_KeySS(key, n) != 0);
}
void shotbox_one(int side, int n)
{
    // There is one bank, number 0, and one cell, so only the register number varies.
    put(side, n, 0, 0, 0, Register_Name_Shotbox(0, n), Register_Lock_Shotbox(0, n), Register_Exist_Shotbox(0, n) != 0);
}

// Runs one register's update on every side of the page that holds Register.
template <typename Fn> int on_register_sides(Fn fn)
{
    // Two separate tests, so that both lists are updated if both hold Register. The result is 0
    // even when neither does.
    if (DevA == STORE_REGISTER)
        fn(SIDE_A);
    if (DevB == STORE_REGISTER)
        fn(SIDE_B);
    return 0;
}
template <typename Fn> int on_register_c(Fn fn)
{
    // With another device in list C the report means nothing to it, so the cells and the drawing
    // are left alone.
    if (DevC != STORE_REGISTER)
        return -1;
    fn(SIDE_C);
    // Only asks for the drawing; single_proc does it on the next MSG_TICK, so a burst of reports
    // between two ticks costs one drawing.
    Detail_Redraw = 1;
    return 0;
}

// A report's region comes from outside, so the updaters check it here before it reaches the cell
// arithmetic and the cache.
bool effect_region_ok(int region) { return region >= 0 && region < REG_EFFECT_REGIONS; }
bool snapshot_region_ok(int region) { return region >= 0 && region < REG_SNAPSHOT_REGIONS; }
bool ss_region_ok(int region) { return region >= 0 && region < REG_WIPESS_REGIONS; }
bool key_ok(int key) { return key >= 0 && key < REG_KEYSS_KEYS; }
// Both ends belong to the range: 13 regions, the same ones effect_ex_register_init builds.
bool ex_region_ok(int region) { return region >= 24 && region <= 36; }

} // namespace

// ---- builders ----------------------------------------------------------------

void file_effect_region_cell(int region, int *group, int *column) { effect_cell(region, group, column); }
void file_snapshot_region_cell(int region, int *group, int *column) { snapshot_cell(region, group, column); }
// The region must be 16 to 23, as in dual link it indexes a table of four directly. The result
// says how many places of hosts were filled; the rest are left as they were.
int file_vqe_region_hosts(int region, int hosts[2]) { return vqe_hosts(region, hosts); }

// Setup files have no register cache behind them, so each cell that applies is entered as present,
// as number 0 with the fixed name "SETUP".
void setup_register_init(int side)
{
    const int nswr = switchers_of_mine();
    for (int i = 0; i < nswr; i++) {
        put(side, 0, 0, i, i, "SETUP", 0, true);
        // A switcher without a device entry counts as model 0 and so gets no second cell.
        const int m = DEV_MySwr[i] ? DEV_MySwr[i]->model : 0;
        // These models get a second cell, placed after all the switchers: with two switchers,
        // switcher 1 has columns 1 and 3. The host number stays that of the switcher. The detail
        // area labels this cell with the switcher's name and "FC".
        if ((m == 64 || m == 128 || m == 256) && !isDualProc_DualLink())
            put(side, 0, 0, nswr + i, i, "SETUP", 0, true);
    }
    for (int i = 0; i < vqes_of_mine(); i++)
        put(side, 0, 1, i, i, "SETUP", 0, true);
    // The other units depend on the category: only cells the region pane has for RegionGrp are
    // entered. RegionGrp must therefore be current, and both create functions call set_category
    // before list_init.
    for (int g = 2; g <= 7; g++)
        for (int c = 0; c < 12; c++)
            if (PaneRegion_GetGrpID(RegionGrp, g, c))
                put(side, 0, g, c, 0, "SETUP", 0, true);
}

void initstat_register_init(int side)
{
    for (int i = 0; i < switchers_of_mine(); i++)
        put(side, 0, 0, i, i, "INITSTAT", 0, true);
    for (int i = 0; i < vqes_of_mine(); i++)
        put(side, 0, 1, i, i, "INITSTAT", 0, true);
    // Group 2 is the panel, the cell units_draw labels "PNL".
    put(side, 0, 2, 0, 0, "INITSTAT", 0, true);
}

void keymem_register_init(int side)
{
    for (int i = 0; i < switchers_of_mine(); i++)
        put(side, 0, 0, i, i, "KEYMEM", 0, true);
}

void vprocmem_register_init(int side)
{
    for (int i = 0; i < switchers_of_mine(); i++)
        put(side, 0, 0, i, i, "VPROCMEM", 0, true);
}

// Every region is run through with every number, present or not, so building again over a filled
// list also clears cells whose register has gone.
void effect_register_init(int side)
{
    for (int r = 0; r < REG_EFFECT_REGIONS; r++)
        for (int n = 0; n < 99; n++)
            effect_one(side, r, n);
}

void eff100_register_init(int side) { effxxx_register_init(side, Register_Exist_Eff100, Register_Name_Eff100); }
void eff200_register_init(int side) { effxxx_register_init(side, Register_Exist_Eff200, Register_Name_Eff200); }
void eff300_register_init(int side) { effxxx_register_init(side, Register_Exist_Eff300, Register_Name_Eff300); }

// Stays within 24 to 36, since effect_ex_one subtracts 24 to find the column and puts everything
// past the first twelve into group 1.
void effect_ex_register_init(int side)
{
    for (int r = 24; r <= 36; r++)
        for (int n = 0; n < REG_EFFECT_COUNT; n++)
            effect_ex_one(side, r, n);
}

void snapshot_register_init(int side)
{
    for (int r = 0; r < REG_SNAPSHOT_REGIONS; r++)
        for (int n = 0; n < REG_SNAPSHOT_COUNT; n++)
            snapshot_one(side, r, n);
}

void wipess_register_init(int side)
{
    for (int r = 0; r < REG_WIPESS_REGIONS; r++)
        for (int n = 0; n < REG_WIPESS_COUNT; n++)
            wipess_one(side, r, n);
}

void vqess_register_init(int side)
{
    for (int r = 0; r < REG_VQESS_REGIONS; r++)
        for (int n = 0; n < REG_VQESS_COUNT; n++)
            vqess_one(side, r, n);
}

void keyss_register_init(int side)
{
    for (int k = 0; k < REG_KEYSS_KEYS; k++)
        for (int n = 0; n < REG_KEYSS_COUNT; n++)
            keyss_one(side, k, n);
}

void shotbox_register_init(int side)
{
    for (int n = 0; n < REG_SHOTBOX_COUNT; n++)
        shotbox_one(side, n);
}

// The whole store is one file, so there is one cell, and it is always present.
void macroatc_register_init(int side) { put(side, 0, 0, 0, 0, "MACROATC", 0, true); }

// Enters each frame-memory register under all switchers with the same name and state. Empty
// registers are removed rather than skipped, so the change messages can call this again on a list
// that is already filled.
void fmem_register_init(int side)
{
    for (int n = 0; n < SYS_FmemRegMax; n++) {
        const char *stored = FMCtrl_GetRegName(n);
        // A register without a stored name gets an empty display name; fname2dispname is not
        // called with null.
        const char *name = stored ? fname2dispname(stored) : "";
        for (int i = 0; i < switchers_of_mine(); i++)
            put(side, n, 0, i, i, name, 0, FMCtrl_IsRegStore(n) != 0);
    }
}

// ---- report updaters -----------------------------------------------------------

int effect_register_tly(int region, int index)
{
    if (!effect_region_ok(region))
        return -1;
    return on_register_sides([&](int s) { effect_one(s, region, index); });
}
// The bank needs no check here, because effxxx_one ignores one that is out of range. Such a report
// still returns 0.
int eff100_register_tly(int bank, int index)
{
    return on_register_sides([&](int s) { effxxx_one(s, bank, index, Register_Exist_Eff100, Register_Name_Eff100); });
}
int eff200_register_tly(int bank, int index)
{
    return on_register_sides([&](int s) { effxxx_one(s, bank, index, Register_Exist_Eff200, Register_Name_Eff200); });
}
int eff300_register_tly(int bank, int index)
{
    return on_register_sides([&](int s) { effxxx_one(s, bank, index, Register_Exist_Eff300, Register_Name_Eff300); });
}
int effect_ex_register_tly(int region, int index)
{
    // This page listens to the same REGREPORT_EFFECT reports as the Effect page, so reports for
    // regions 0-23 arrive as well. They must be turned away, or region - 24 would give a negative
    // column.
    if (!ex_region_ok(region))
        return -1;
    return on_register_sides([&](int s) { effect_ex_one(s, region, index); });
}
int snapshot_register_tly(int region, int index)
{
    if (!snapshot_region_ok(region))
        return -1;
    return on_register_sides([&](int s) { snapshot_one(s, region, index); });
}
int wipess_register_tly(int region, int index)
{
    if (!ss_region_ok(region))
        return -1;
    return on_register_sides([&](int s) { wipess_one(s, region, index); });
}
int vqess_register_tly(int region, int index)
{
    if (!ss_region_ok(region))
        return -1;
    return on_register_sides([&](int s) { vqess_one(s, region, index); });
}
int keyss_register_tly(int key, int index)
{
    if (!key_ok(key))
        return -1;
    return on_register_sides([&](int s) { keyss_one(s, key, index); });
}
int shotbox_register_tly(int index)
{
    return on_register_sides([&](int s) { shotbox_one(s, index); });
}

// The File Edit counterparts update list C and ask for a new detail drawing. A report that doesn't
// apply returns -1 and asks for none.
int effectdetail_register_tly(int region, int index)
{
    if (DevC != STORE_REGISTER || !effect_region_ok(region))
        return -1;
    return on_register_c([&](int s) { effect_one(s, region, index); });
}
int eff100detail_register_tly(int bank, int index)
{
    // A bank out of range changes no cell here, yet the detail area is still drawn again.
    return on_register_c([&](int s) { effxxx_one(s, bank, index, Register_Exist_Eff100, Register_Name_Eff100); });
}
int eff200detail_register_tly(int bank, int index)
{
    return on_register_c([&](int s) { effxxx_one(s, bank, index, Register_Exist_Eff200, Register_Name_Eff200); });
}
int eff300detail_register_tly(int bank, int index)
{
    return on_register_c([&](int s) { effxxx_one(s, bank, index, Register_Exist_Eff300, Register_Name_Eff300); });
}
int effectdetail_ex_register_tly(int region, int index)
{
    if (DevC != STORE_REGISTER || !ex_region_ok(region))
        return -1;
    return on_register_c([&](int s) { effect_ex_one(s, region, index); });
}
int snapshotdetail_register_tly(int region, int index)
{
    if (DevC != STORE_REGISTER || !snapshot_region_ok(region))
        return -1;
    return on_register_c([&](int s) { snapshot_one(s, region, index); });
}
int wipessdetail_register_tly(int region, int index)
{
    if (DevC != STORE_REGISTER || !ss_region_ok(region))
        return -1;
    return on_register_c([&](int s) { wipess_one(s, region, index); });
}
int vqessdetail_register_tly(int region, int index)
{
    if (DevC != STORE_REGISTER || !ss_region_ok(region))
        return -1;
    return on_register_c([&](int s) { vqess_one(s, region, index); });
}
int keyssdetail_register_tly(int key, int index)
{
    if (DevC != STORE_REGISTER || !key_ok(key))
        return -1;
    return on_register_c([&](int s) { keyss_one(s, key, index); });
}
int shotboxdetail_register_tly(int index)
{
    return on_register_c([&](int s) { shotbox_one(s, index); });
}

// ---- lock ----------------------------------------------------------------------

int load_btn_grayout(int lock)
{
    int l2r = 0, r2l = 0;
    if (lock >= 0 && lock < 13 && GL_FileLock[lock]) {
        // With Register on side A, loading runs from right to left, so that button is the one to
        // block; with Register on side B it is the other.
        if (DevA == STORE_REGISTER)
            r2l = 1;
        else if (DevB == STORE_REGISTER)
            l2r = 1;
    }
    // Both buttons are set on each call, so a block from an earlier device choice is lifted as
    // well.
    BT_SetDisable(5, l2r);
    BT_SetDisable(6, r2l);
    return 0;
}

// ---- detail area -----------------------------------------------------------------

namespace {

constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0xFF0000, kGrey = 0x464646, kTitle = 0xE48B1B;
// The three text lines are 15 pixels apart, and finish() updates the area they lie in.
constexpr int kLine1 = 103, kLine2 = 118, kLine3 = 133;

// How a label is drawn: from its cell state in list C's selected row, red
// when the kind shows locks, list C holds Register and the register is
// locked. `cache_region` >= 0 reads the lock from the effect cache.
enum LockFrom : int { LOCK_NEVER, LOCK_ENTRY, LOCK_EFFECT };
// Shared by all the detail drawings. Each must set it before its first label, or its labels would
// follow the lock rule of the page drawn before.
LockFrom DetailLock = LOCK_NEVER;

// Draws one label and returns 1, or returns 0 when the cell does not exist. Callers combine the
// results to decide whether a row needs its heading.
int label(int x, int y, const char *text, int group, int column, int cache_region = -1)
{
    // Three outcomes: 0 is no such cell and draws nothing, a negative state is drawn grey, and a
    // positive one white or red. A grey label returns 1 too, so a row of grey digits keeps its
    // heading.
    int state = exist(SIDE_C, ListSelC, group, column);
    if (state == 0)
        return 0;
    uint32_t colour = kWhite;
    if (state < 0) {
        colour = kGrey;
    } else if (DevC == STORE_REGISTER) {
        // The lock is looked up only for a positive state on Register. Under LOCK_EFFECT a label
        // without a cache region stays white.
        int locked = 0;
        if (DetailLock == LOCK_EFFECT && cache_region >= 0)
            locked = Register_Lock_Effect(cache_region, ListSelC);
        else if (DetailLock == LOCK_ENTRY)
            locked = register_lock(SIDE_C, ListSelC, group, column);
        if (locked)
            colour = kRed;
    }
    TDL_SymbolS(x, y, text, 2, colour);
    return 1;
}

void title(int x, int y, const char *text) { TDL_SymbolS(x, y, text, 2, kTitle); }

void finish()
{
    // Called last in each drawing: the update covers everything drawn before it, and clearing the
    // flag keeps the next tick from drawing again.
    TDL_UpdateRect(310, 80, 697, 146);
    Detail_Redraw = 0;
}

// Without a device entry the label text is empty, but the cell still counts as existing.
const char *swr_name(int i) { return DEV_MySwr[i] ? DEV_MySwr[i]->name : ""; }
const char *vqe_name(int i) { return DEV_MyVqe[i] ? DEV_MyVqe[i]->name : ""; }

void switchers_line(int y)
{
    // Labels are 50 pixels apart from x 330, so the fourth switcher stands at 480. Group 0 holds
    // the switchers and group 1 the processors.
    for (int i = 0; i < switchers_of_mine(); i++)
        label(330 + 50 * i, y, swr_name(i), 0, i);
}
void vqes_line(int y)
{
    for (int i = 0; i < vqes_of_mine(); i++)
        label(330 + 50 * i, y, vqe_name(i), 1, i);
}

// One M/E pair of a table (main and Sub): the main label at its place, the
// Sub label at the next; only the Sub: the main label with "S" at `s_x`.
struct PairLabel {
    const char *text;
    int main_group, main_column, sub_group, sub_column;
};
// Mains are columns 0-3 and Subs columns 4-7 of group 0, as effect_cell and snapshot_cell place
// regions 0-7. ME3 is region 2 and its Sub region 6.
constexpr PairLabel kMePairs[4] = {
    {"ME1", 0, 0, 0, 4}, {"ME2", 0, 1, 0, 5}, {"ME3", 0, 2, 0, 6}, {"P/P", 0, 3, 0, 7}};
// In the Wipe SS and VQE SS lists each region is a group of its own, so a Sub lies four groups on,
// always in column 0.
constexpr PairLabel kSsPairs[4] = {
    {"ME1", 0, 0, 4, 0}, {"ME2", 1, 0, 5, 0}, {"ME3", 2, 0, 6, 0}, {"P/P", 3, 0, 7, 0}};

void pair(const PairLabel &p, int main_x, int sub_x, int s_x, int main_region, int sub_region)
{
    // The states are read ahead of drawing because the Sub's text and place depend on whether the
    // main cell exists. A grey cell counts as existing.
    int m = exist(SIDE_C, ListSelC, p.main_group, p.main_column);
    int s = exist(SIDE_C, ListSelC, p.sub_group, p.sub_column);
    if (m != 0) {
        label(main_x, kLine1, p.text, p.main_group, p.main_column, main_region);
        if (s != 0)
            label(sub_x, kLine1, "Sub", p.sub_group, p.sub_column, sub_region);
    } else if (s != 0) {
        // A Sub on its own must name its M/E, as in "ME1S" or "P/PS"; four characters and the
        // terminator fit easily.
        char text[8];
        std::snprintf(text, sizeof text, "%sS", p.text);
        label(s_x, kLine1, text, p.sub_group, p.sub_column, sub_region);
    }
}

// "USR" with users 1-8 and "VQE" with channels 1-8 and "ch" on line 2.
void users_vqe_line()
{
    char digit[12];
    int any = 0;
    for (int n = 1; n <= 8; n++) {
        std::snprintf(digit, sizeof digit, "%d", n);
        // The bitwise "or" is needed: a short-circuit one would stop calling label() after the
        // first hit and leave the other digits undrawn. User n is effect cache region 7 + n, so 8
        // to 15.
        any |= label(360 + 15 * (n - 1), kLine2, digit, 1, n - 1, 7 + n);
    }
    // The heading follows the digits because only then is it known whether any cell exists. A
    // category without user regions shows no "USR" at all.
    if (any)
        title(330, kLine2, "USR");
    any = 0;
    for (int n = 1; n <= 8; n++) {
        std::snprintf(digit, sizeof digit, "%d", n);
        // Channel n is effect cache region 15 + n, so 16 to 23. On the Snapshot page the region is
        // ignored, as that page draws with LOCK_ENTRY.
        any |= label(530 + 15 * (n - 1), kLine2, digit, 2, n - 1, 15 + n);
    }
    if (any) {
        title(500, kLine2, "VQE");
        title(645, kLine2, "ch");
    }
}

// "DEV" with devices 1-12 on line 3, group `group`.
void devices_line(int group)
{
    char digit[12];
    int any = 0;
    for (int n = 1; n <= 12; n++) {
        std::snprintf(digit, sizeof digit, "%d", n);
        // From 10 on the labels have two digits and need a wider step. Device 9 stands at 360 +
        // 120 = 480, device 10 at 322 + 171 = 493 and device 12 at 531.
        int x = n <= 9 ? 360 + 15 * (n - 1) : 322 + 19 * (n - 1);
        // Device n is effect cache region 23 + n, so 24 to 35. The group is a parameter because
        // the Effect page has the devices in group 3 and the page for regions 24-36 has them in
        // group 0.
        any |= label(x, kLine3, digit, group, n - 1, 23 + n);
    }
    if (any)
        title(330, kLine3, "DEV");
}

// For kinds with a single cell at group 0, column 0. The background is drawn before the label,
// which would otherwise be covered.
void panel_only(const char *text, LockFrom lock)
{
    DetailLock = lock;
    file_detail_base();
    label(330, kLine1, text, 0, 0);
    finish();
}

void units_draw(bool vqes, bool panel)
{
    DetailLock = LOCK_NEVER;
    file_detail_base();
    switchers_line(kLine1);
    if (vqes)
        vqes_line(kLine2);
    if (panel)
        label(330, kLine3, "PNL", 2, 0);
    finish();
}

void effxxx_draw()
{
    DetailLock = LOCK_NEVER;
    file_detail_base();
    // The number of columns follows effxxx_one: four single-pair columns in dual link, two
    // otherwise.
    if (isDualProc_DualLink()) {
        const char *const names[4] = {"VQE 1-2ch", "VQE 3-4ch", "VQE 5-6ch", "VQE 7-8ch"};
        for (int c = 0; c < 4; c++)
            label(330 + 90 * c, kLine1, names[c], 0, c);
    } else {
        // On model 5 the first column stands for two channels instead of four, so only the text
        // changes.
        label(330, kLine1, model5() ? "VQE 1-2ch" : "VQE 1-4ch", 0, 0);
        label(420, kLine1, "VQE 5-8ch", 0, 1);
    }
    finish();
}

void ss_draw()
{
    DetailLock = LOCK_ENTRY;
    file_detail_base();
    // Each pair takes 80 pixels: ME2 has its main label at 414 and "Sub" at 454. Here a lone Sub
    // goes to the same place as "Sub". No cache region is given, as LOCK_ENTRY reads the lock from
    // the list entry.
    for (int p = 0; p < 4; p++)
        pair(kSsPairs[p], 334 + 40 * (2 * p), 334 + 40 * (2 * p + 1), 374 + 40 * (2 * p), -1, -1);
    finish();
}

} // namespace

void setupdetail_detail_draw()
{
    DetailLock = LOCK_NEVER;
    file_detail_base();
    const int nswr = switchers_of_mine();
    int x = 330;
    for (int i = 0; i < nswr; i++) {
        label(x, kLine1, swr_name(i), 0, i);
        // Asks the region pane whether the switcher's second cell exists; its column is nswr + i,
        // as in setup_register_init.
        if (PaneRegion_GetGrpID(RegionGrp, 0, nswr + i)) {
            char fc[20];
            // The name is cut to 13 characters so that the "FC" behind it is never lost: 15
            // characters and the terminator fit in the 20.
            std::snprintf(fc, sizeof fc, "%.13sFC", swr_name(i));
            label(x + 50, kLine1, fc, 0, nswr + i);
            // A switcher with a second label takes 110 pixels instead of 50, so x is carried along
            // rather than computed from i. If the first has one, its labels are at 330 and 380 and
            // the second switcher starts at 440.
            x += 110;
        } else {
            x += 50;
        }
    }
    vqes_line(kLine2);
    struct Row {
        const char *text;
        int group, column;
    };
    static constexpr Row kDetailTbl[5] = {{"PNL", 2, 0}, {"GUI", 2, 1}, {"TLY", 3, 0}, {"RTR", 3, 1}, {"XLN", 3, 2}};
    for (int i = 0; i < 5; i++)
        label(330 + 40 * i, kLine3, kDetailTbl[i].text, kDetailTbl[i].group, kDetailTbl[i].column);
    finish();
}

void initstatdetail_detail_draw() { units_draw(true, true); }
void keymemdetail_detail_draw() { units_draw(false, false); }
void vprocmemdetail_detail_draw() { units_draw(false, false); }
void fmemdetail_detail_draw() { units_draw(false, false); }
void fnamedatadetail_detail_draw() { units_draw(false, false); }

void effectdetail_detail_draw()
{
    DetailLock = LOCK_EFFECT;
    file_detail_base();
    // Main regions are p and Subs p + 4 in the effect cache. For ME2 the main label is at 394,
    // "Sub" at 426, and a lone "ME2S" at 416, between the two as it is the wider text.
    for (int p = 0; p < 4; p++)
        pair(kMePairs[p], 330 + 32 * (2 * p), 330 + 32 * (2 * p + 1), 352 + 32 * (2 * p), p, p + 4);
    // The last argument is the effect cache region for the lock, and the group must be the one
    // effect_cell gives for it: 36 is group 4, 37 group 5, 38 group 6 and 39 group 7.
    label(330 + 32 * 8, kLine1, "PBUS", 4, 0, 36);
    label(350 + 32 * 9, kLine1, "GPI", 5, 0, 37);
    label(350 + 32 * 10, kLine1, "MTR", 7, 0, 39);
    users_vqe_line();
    devices_line(3);
    label(630, kLine3, "MCRO", 6, 0, 38);
    finish();
}

void eff100detail_detail_draw() { effxxx_draw(); }
void eff200detail_detail_draw() { effxxx_draw(); }
void eff300detail_detail_draw() { effxxx_draw(); }

void effectdetail_detail_ex_draw()
{
    DetailLock = LOCK_EFFECT;
    file_detail_base();
    // PBUS is the same cache region 36 as on the Effect page, but effect_ex_one puts it in group 1
    // here.
    label(510, kLine1, "PBUS", 1, 0, 36);
    devices_line(0);
    finish();
}

void snapshotdetail_detail_draw()
{
    DetailLock = LOCK_ENTRY;
    file_detail_base();
    for (int p = 0; p < 4; p++)
        pair(kMePairs[p], 330 + 35 * (2 * p), 330 + 35 * (2 * p + 1), 355 + 35 * (2 * p), -1, -1);
    // Groups 3 and 4 are snapshot regions 24 and 25, which snapshot_cell places outside the rows
    // of eight.
    label(350 + 35 * 8, kLine1, "RTR", 3, 0);
    label(350 + 35 * 9, kLine1, "MTR", 4, 0);
    users_vqe_line();
    finish();
}

void wipessdetail_detail_draw() { ss_draw(); }
void vqessdetail_detail_draw() { ss_draw(); }

void keyssdetail_detail_draw()
{
    DetailLock = LOCK_ENTRY;
    file_detail_base();
    struct Bank {
        const char *text;
        int x, y;
    };
    static constexpr Bank kBanks[4] = {
        {"ME1 Key", 330, kLine1}, {"ME2 Key", 500, kLine1}, {"ME3 Key", 330, kLine2}, {"P/P Key", 500, kLine2}};
    char digit[12];
    for (int b = 0; b < 4; b++) {
        int any = 0;
        for (int k = 1; k <= 4; k++) {
            std::snprintf(digit, sizeof digit, "%d", k);
            // Bank b and key k undo the key / 4 and key % 4 of keyss_one: group b, column k - 1.
            any |= label(kBanks[b].x + 70 + 15 * (k - 1), kBanks[b].y, digit, b, k - 1);
        }
        if (any)
            title(kBanks[b].x, kBanks[b].y, kBanks[b].text);
    }
    finish();
}

void shotboxdetail_detail_draw() { panel_only("PNL", LOCK_ENTRY); }
void macroatcdetail_detail_draw() { panel_only("PNL", LOCK_NEVER); }
void menumacrodetail_detail_draw() { panel_only("GUI", LOCK_ENTRY); }

// ---- kinds ---------------------------------------------------------------------

namespace {

enum KindFlags : unsigned {
    KIND_PWON_SYSTEM = 1,      // a hard-disk side in "PWON_LD" shows "SYSTEM"
    KIND_DEFAULT_SELECTED = 2, // the region pane's default selection
    KIND_RESTORE = 4,          // a running background transfer's pane comes back
    KIND_FMEM = 8,             // rebuilt on frame-memory model changes
    KIND_MENU_MACRO = 16,      // transfers name files by the menu-macro rule
    KIND_FNAMEDATA = 32,       // the switchers' reported file-name data
};

struct FileKind {
    uint32_t page;
    // A function rather than a number, because several categories depend on the processor model or
    // on dual link. It is asked anew each time a page is entered.
    int (*category)();
    void (*build)(int side);
    // Also decides whether status reports are switched on when the page is entered and off when it
    // is left.
    int report; // LMSG_REGISTER kind, -1 none
    // Null for kinds without reports; the page procedures test the pointer before calling it.
    int (*update)(int region, int index);
    int (*update_c)(int region, int index);
    int lock; // GL_FileLock index, -1 none
    unsigned flags;
    // Used only by the File Edit page, on a tick with Detail_Redraw set.
    void (*draw)();
};

int cat_setup() { return 0; }
int cat_initstat() { return 1; }
int cat_keymem() { return 2; }
int cat_vprocmem() { return 3; }
// The number returned is the region pane's category, and through RegionGrp it decides which cells
// exist.
int cat_effect() { return model5() ? 7 : 28; }
// Dual link is asked first and so wins over model 5.
int cat_eff100() { return isDualProc_DualLink() ? 36 : model5() ? 9 : 8; }
int cat_eff200() { return isDualProc_DualLink() ? 37 : model5() ? 11 : 10; }
int cat_eff300() { return isDualProc_DualLink() ? 38 : 12; }
int cat_effect_ex() { return 35; }
int cat_snapshot() { return model5() ? 16 : 29; }
int cat_wipess() { return 30; }
int cat_vqess() { return 31; }
int cat_keyss() { return 19; }
int cat_shotbox() { return 20; }
int cat_macroatc() { return 22; }
int cat_fmem() { return 23; }
int cat_menumacro() { return 33; }
int cat_fnamedata() { return FNAMEDATA_REGION_GRP; }
int cat_macro() { return 21; }

// Shotbox and macro reports need only the register number. These adapters drop the region to fit
// the pointer type in FileKind.
int shotbox_update(int, int index) { return shotbox_register_tly(index); }
int shotbox_update_c(int, int index) { return shotboxdetail_register_tly(index); }
int macro_update(int, int index) { return macro_register_tly(index); }
int macro_update_c(int, int index) { return macrodetail_register_tly(index); }

constexpr unsigned kStoreKind = KIND_RESTORE;
// Rows are picked by KindIndex and must stand in exactly that order. The page numbers don't run in
// sequence, so a search by page goes through the whole table.
const FileKind kKinds[] = {
    {0x7111, cat_setup, setup_register_init, -1, nullptr, nullptr, 0, KIND_PWON_SYSTEM, setupdetail_detail_draw},
    {0x7112, cat_initstat, initstat_register_init, -1, nullptr, nullptr, 1, KIND_PWON_SYSTEM,
     initstatdetail_detail_draw},
    {0x7113, cat_keymem, keymem_register_init, -1, nullptr, nullptr, 2, KIND_PWON_SYSTEM, keymemdetail_detail_draw},
    {0x7114, cat_vprocmem, vprocmem_register_init, -1, nullptr, nullptr, 3, KIND_PWON_SYSTEM,
     vprocmemdetail_detail_draw},
    {0x7121, cat_effect, effect_register_init, REGREPORT_EFFECT, effect_register_tly, effectdetail_register_tly, 4,
     kStoreKind | KIND_DEFAULT_SELECTED, effectdetail_detail_draw},
    {0x7122, cat_eff100, eff100_register_init, REGREPORT_EFF100, eff100_register_tly, eff100detail_register_tly, 4,
     kStoreKind, eff100detail_detail_draw},
    {0x7123, cat_eff200, eff200_register_init, REGREPORT_EFF200, eff200_register_tly, eff200detail_register_tly, 4,
     kStoreKind, eff200detail_detail_draw},
    {0x7124, cat_eff300, eff300_register_init, REGREPORT_EFF300, eff300_register_tly, eff300detail_register_tly, 4,
     kStoreKind, eff300detail_detail_draw},
    {0x7125, cat_effect_ex, effect_ex_register_init, REGREPORT_EFFECT, effect_ex_register_tly,
     effectdetail_ex_register_tly, 4, kStoreKind, effectdetail_detail_ex_draw},
    {0x7131, cat_snapshot, snapshot_register_init, REGREPORT_SNAPSHOT, snapshot_register_tly,
     snapshotdetail_register_tly, 5, kStoreKind | KIND_DEFAULT_SELECTED, snapshotdetail_detail_draw},
    {0x7132, cat_wipess, wipess_register_init, REGREPORT_WIPESS, wipess_register_tly, wipessdetail_register_tly, 6,
     kStoreKind, wipessdetail_detail_draw},
    {0x7133, cat_vqess, vqess_register_init, REGREPORT_VQESS, vqess_register_tly, vqessdetail_register_tly, 7,
     kStoreKind, vqessdetail_detail_draw},
    {0x7134, cat_keyss, keyss_register_init, REGREPORT_KEYSS, keyss_register_tly, keyssdetail_register_tly, 8,
     kStoreKind, keyssdetail_detail_draw},
    {0x7141, cat_shotbox, shotbox_register_init, REGREPORT_SHOTBOX, shotbox_update, shotbox_update_c, 9, kStoreKind,
     shotboxdetail_detail_draw},
    {0x7143, cat_macroatc, macroatc_register_init, -1, nullptr, nullptr, 11, kStoreKind, macroatcdetail_detail_draw},
    {0x7151, cat_fmem, fmem_register_init, -1, nullptr, nullptr, -1, kStoreKind | KIND_FMEM, fmemdetail_detail_draw},
    {0x7144, cat_menumacro, menu_macro_register_init, -1, nullptr, nullptr, 12,
     kStoreKind | KIND_MENU_MACRO | KIND_PWON_SYSTEM, menumacrodetail_detail_draw},
    {0x7153, cat_fnamedata, fnamedata_register_init, -1, nullptr, nullptr, -1,
     KIND_FNAMEDATA | KIND_PWON_SYSTEM | KIND_RESTORE, fnamedatadetail_detail_draw},
    {0x7142, cat_macro, macro_register_init, REGREPORT_MACRO, macro_update, macro_update_c, 10, kStoreKind,
     macrodetail_detail_draw},
};
enum KindIndex : int {
    K_SETUP, K_INITSTAT, K_KEYMEM, K_VPROCMEM, K_EFFECT, K_EFF100, K_EFF200, K_EFF300, K_EFFECT_EX,
    K_SNAPSHOT, K_WIPESS, K_VQESS, K_KEYSS, K_SHOTBOX, K_MACROATC, K_FMEM, K_MENUMACRO, K_FNAMEDATA,
    K_MACRO,
};
// Checks the number of rows only. Two rows in the wrong order would still compile and give pages
// each other's behaviour.
static_assert(sizeof kKinds / sizeof kKinds[0] == K_MACRO + 1, "one kind row per index");

// A message without text matches no button.
bool is(intptr_t text, const char *s) { return text && std::strcmp(MsgText(text), s) == 0; }

void pwon_to_system(int side)
{
    const FileSideRefs *s = file_side(side);
    // Applies only to a side that is on the hard disk and in that directory; anything else the
    // operator chose is left alone.
    if (*s->dev == STORE_HDD && !std::strcmp(s->dir, FILE_DIR_AUTOLOAD)) {
        std::snprintf(s->dir, 16, "%s", FILE_DIR_DEFAULT);
        // The directory kept for the hard disk is changed together with the current one, so the
        // two stay equal.
        std::snprintf(s->dir_hdd, 16, "%s", FILE_DIR_DEFAULT);
    }
}

void set_category(const FileKind &k)
{
    // Comes first, since the calls below use the new RegionGrp. This must also run before
    // list_init, so that the list is made with this kind's category and builder.
    RegionGrp = k.category();
    if (k.flags & KIND_DEFAULT_SELECTED)
        PaneRegion_SetDefaultSelected(RegionGrp);
    RegisterInitFunc = k.build;
    BA_SetRegionGrp(RegionGrp);
}

// Entering returns 0 and leaving returns 1. What entering switches on, the subscription and the
// status reports, leaving switches off again.
int dual_create(const FileKind &k, int enter)
{
    if (k.flags & KIND_FNAMEDATA)
        fnamedata_subscribe(enter);
    if (!enter) {
        // Leaving empties both lists, so the next page of the family does not start with cells of
        // this kind.
        cell_removeall(SIDE_A);
        cell_removeall(SIDE_B);
        if (k.report >= 0)
            Register_StatusReport(0);
        return 1;
    }
    if (k.report >= 0)
        Register_StatusReport(1);
    // Done before list_init, so the lists are not set up for the directory that is about to be
    // replaced.
    if (k.flags & KIND_PWON_SYSTEM) {
        pwon_to_system(SIDE_A);
        pwon_to_system(SIDE_B);
    }
    set_category(k);
    list_init(SIDE_A);
    list_init(SIDE_B);
    dual_init();
    // Depends on which side holds Register, and a kind with lock -1 never touches the two buttons.
    if (k.lock >= 0)
        load_btn_grayout(k.lock);
    if (k.flags & KIND_RESTORE)
        bkgdfiletransfer_progressbar_restore();
    return 0;
}

// After a device or directory change only the side concerned is listed again. The load lock is
// worked out anew, because Register may have moved to or from that side.
void rebuild_side(const FileKind &k, int side)
{
    list_init(side);
    dual_init();
    if (k.lock >= 0)
        load_btn_grayout(k.lock);
}

// A notification of a switcher's File Name Data to a page of that kind,
// handed to the keeper of the two-sided page or of the File Edit page.
void fnamedata_command(const FileKind &k, intptr_t ax, intptr_t bx, int (*keep)(int, const char *))
{
    if (!(k.flags & KIND_FNAMEDATA) || !ax || !bx)
        return;
    // A negative result means the name is not that of a switcher's file-name data, and the
    // notification is ignored.
    const int switcher = fnamedata_switcher(MsgText(ax));
    if (switcher >= 0)
        keep(switcher, MsgText(bx));
}

// Serves the two-sided page of every kind in the table; the kind's row supplies the differences.
// All messages return 0, including those not handled.
int dual_proc(const FileKind &k, int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    switch (msg) {
    case MSG_COMMAND: fnamedata_command(k, ax, bx, fnamedata_fnamedata_tly); break;
    case MSG_TICK:
        // At most one line is drawn per tick: with both flags set side A goes first, and side B
        // waits for a tick on which A's flag is clear.
        if (FromToA_Redraw)
            file_fromto_draw(SIDE_A);
        else if (FromToB_Redraw)
            file_fromto_draw(SIDE_B);
        break;
    case LMSG_LISTSEL:
        // Lists and knobs use the same numbers: 1 is side A and 2 is side B. Knob 3 is the number
        // knob.
        if (ax == 1)
            dual_listA_sel(static_cast<int>(bx));
        else if (ax == 2)
            dual_listB_sel(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL:
        if (is(ax, "LOCAL@File@Single@Device A"))
            dual_devA_sel();
        else if (is(ax, "LOCAL@File@Single@Device B"))
            dual_devB_sel();
        else if (is(ax, "LOCAL@File@Single@Dir A"))
            dual_dirA_sel();
        else if (is(ax, "LOCAL@File@Single@Dir B"))
            dual_dirB_sel();
        else if (is(ax, "LOCAL@File@Single@Detail A"))
            dual_detailA_sel();
        else if (is(ax, "LOCAL@File@Single@Detail B"))
            dual_detailB_sel();
        else if (is(ax, "LOCAL@File@Single@L to R"))
            (k.flags & KIND_MENU_MACRO) ? mm_dual_a2b_sel() : dual_a2b_sel();
        else if (is(ax, "LOCAL@File@Single@R to L"))
            (k.flags & KIND_MENU_MACRO) ? mm_dual_b2a_sel() : dual_b2a_sel();
        break;
    case LMSG_KNOBVAR:
        if (ax == 1)
            dual_knob_listA(static_cast<int>(bx));
        else if (ax == 2)
            dual_knob_listB(static_cast<int>(bx));
        else if (ax == 3)
            dual_knob_num(static_cast<int>(bx));
        break;
    case LMSG_LISTFLASH:
        if (ax == 1 || ax == 2)
            dual_list_all(static_cast<int>(ax));
        break;
    case LMSG_PANEQUIT: {
        const int id = static_cast<int>(bx);
        // The test for a nonzero ID keeps a pane that isn't open from matching a message whose ax
        // is 0.
        if (DevA_PaneID && ax == DevA_PaneID) {
            // The ID is cleared before the choice is handled, so a pane's answer is taken once.
            // The change must come before the rebuild, which lists the newly chosen device or
            // directory.
            DevA_PaneID = 0;
            dual_devA_change(id);
            rebuild_side(k, SIDE_A);
        } else if (DevB_PaneID && ax == DevB_PaneID) {
            DevB_PaneID = 0;
            dual_devB_change(id);
            rebuild_side(k, SIDE_B);
        } else if (DirA_PaneID && ax == DirA_PaneID) {
            DirA_PaneID = 0;
            dual_dirA_change(id);
            rebuild_side(k, SIDE_A);
        } else if (DirB_PaneID && ax == DirB_PaneID) {
            DirB_PaneID = 0;
            dual_dirB_change(id);
            rebuild_side(k, SIDE_B);
        }
        break;
    }
    case LMSG_PANEREGION:
        // The region pane's selection applies to both lists, so both are refreshed.
        list_setalldata(SIDE_A);
        list_setalldata(SIDE_B);
        break;
    case LMSG_FILESTATUS:
        // A found file is taken only if its find ID is the one the side is waiting for; results of
        // an earlier find no longer match and are dropped. A missing date is passed as an empty
        // text.
        if (ax == 64 && cx && bx == FileFindIDA)
            find_tly(MsgText(cx), dx ? MsgText(dx) : "", SIDE_A);
        else if (ax == 64 && cx && bx == FileFindIDB)
            find_tly(MsgText(cx), dx ? MsgText(dx) : "", SIDE_B);
        break;
    case LMSG_REGISTER:
        // Reports of other kinds are ignored; the updater checks the region and picks the sides
        // that hold Register.
        if (k.report >= 0 && ax == k.report && k.update)
            k.update(static_cast<int>(bx), static_cast<int>(cx));
        break;
    case LMSG_FMCTRLCHANGE:
        // Frame memory has no report kind, so a change of its model goes through all registers
        // again on the sides that show them.
        if (k.flags & KIND_FMEM) {
            if (DevA == STORE_REGISTER)
                fmem_register_init(SIDE_A);
            if (DevB == STORE_REGISTER)
                fmem_register_init(SIDE_B);
        }
        break;
    default: break;
    }
    return 0;
}

// The counterpart of dual_create for the one-list page, with the same results and the same order:
// reports, directory, category, then the list.
int single_create(const FileKind &k, int enter)
{
    if (k.flags & KIND_FNAMEDATA)
        fnamedata_subscribe(enter);
    if (!enter) {
        cell_removeall(SIDE_C);
        if (k.report >= 0)
            Register_StatusReport(0);
        return 1;
    }
    if (k.report >= 0)
        Register_StatusReport(1);
    if (k.flags & KIND_PWON_SYSTEM)
        pwon_to_system(SIDE_C);
    set_category(k);
    list_init(SIDE_C);
    single_init();
    // Nothing is drawn here; both parts are drawn on the next MSG_TICK.
    Detail_Redraw = FromToC_Redraw = 1;
    return 0;
}

// There is no lock step as in rebuild_side, because load_btn_grayout looks only at sides A and B.
void rebuild_c()
{
    list_init(SIDE_C);
    single_init();
}

// Serves the File Edit page of a kind: list C with its detail area. It differs from dual_proc
// mainly in having to ask for a new detail drawing whenever the cells change.
int single_proc(const FileKind &k, int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    switch (msg) {
    case MSG_COMMAND: fnamedata_command(k, ax, bx, fnamedatadetail_fnamedata_tly); break;
    case MSG_TICK:
        // Both parts may be drawn in one tick, the detail area only if the kind has a drawing.
        if (FromToC_Redraw)
            file_fromto_draw(SIDE_C);
        if (Detail_Redraw && k.draw)
            k.draw();
        break;
    case LMSG_LISTSEL:
        if (ax == 1)
            single_list_sel(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL:
        if (is(ax, "LOCAL@File@Single@Device C"))
            single_dev_sel();
        else if (is(ax, "LOCAL@File@Single@Dir C"))
            single_dir_sel();
        else if (is(ax, "LOCAL@File@Single@Rename"))
            single_rename_sel();
        else if (is(ax, "LOCAL@File@Single@Delete"))
            single_delete_sel();
        break;
    case LMSG_KNOBVAR:
        // There is no second list, so knob 2 is not used here; the number knob keeps its number 3.
        if (ax == 1)
            single_knob_list(static_cast<int>(bx));
        else if (ax == 3)
            single_knob_num(static_cast<int>(bx));
        break;
    case LMSG_LISTFLASH:
        if (ax == 1)
            single_list_all();
        break;
    case LMSG_PANEQUIT:
        if (DevC_PaneID && ax == DevC_PaneID) {
            // As on the two-sided page, the ID is cleared first and the list is set up again after
            // the change.
            DevC_PaneID = 0;
            single_dev_change(static_cast<int>(bx));
            rebuild_c();
        } else if (DirC_PaneID && ax == DirC_PaneID) {
            DirC_PaneID = 0;
            single_dir_change(static_cast<int>(bx));
            rebuild_c();
        } else if (DetailDelete_PaneID && ax == DetailDelete_PaneID) {
            single_delete_exec(static_cast<int>(bx));
        }
        break;
    case LMSG_PANEREGION: list_setalldata(SIDE_C); break;
    case LMSG_FILESTATUS:
        if (ax == 64 && cx && bx == FileFindIDC) {
            find_tly(MsgText(cx), dx ? MsgText(dx) : "", SIDE_C);
            // The file just found may belong to the selected row and turn one of its labels from
            // grey to white.
            Detail_Redraw = 1;
        }
        break;
    case LMSG_REGISTER:
        // The updater asks for the detail drawing itself, through on_register_c.
        if (k.report >= 0 && ax == k.report && k.update_c)
            k.update_c(static_cast<int>(bx), static_cast<int>(cx));
        break;
    case LMSG_FMCTRLCHANGE:
        if ((k.flags & KIND_FMEM) && DevC == STORE_REGISTER) {
            fmem_register_init(SIDE_C);
            // The builder works for any side and leaves the detail area alone, so the drawing is
            // requested here.
            Detail_Redraw = 1;
        }
        break;
    default: break;
    }
    return 0;
}

} // namespace

// The category is worked out at the time of the call, so the result can change with the processor
// setup. A page that is not in the table gives -1.
int file_kind_category(uint32_t page)
{
    for (const FileKind &k : kKinds)
        if (k.page == page)
            return k.category();
    return -1;
}

// Page tables need plain functions without a kind argument, so each kind gets thin wrappers that
// fix its row of kKinds. In C++ a const object at namespace scope is local to its source unless
// declared extern beforehand, so a new kind also needs its declarations in a header.
#define FILE_KIND_DEFINE(name, index)                                                                              \
    int pc_file_##name##_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)                         \
    {                                                                                                              \
        return dual_proc(kKinds[index], msg, ax, bx, cx, dx);                                                      \
    }                                                                                                              \
    int pc_file_##name##_create(int enter) { return dual_create(kKinds[index], enter); }                           \
    int pc_file_##name##_detail_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)                  \
    {                                                                                                              \
        return single_proc(kKinds[index], msg, ax, bx, cx, dx);                                                    \
    }                                                                                                              \
    int pc_file_##name##_detail_create(int enter) { return single_create(kKinds[index], enter); }                  \
    const PageProcDef pc_file_##name = {pc_file_##name##_proc, pc_file_##name##_create};                           \
    const PageProcDef pc_file_##name##_detail = {pc_file_##name##_detail_proc, pc_file_##name##_detail_create};
// The name is pasted into the identifiers: effect_ex gives pc_file_effect_ex_create and
// pc_file_effect_ex_detail_create, among others. Menu macro, macro and file-name data are not in
// this list, as their File Edit pages are defined separately.
FILE_KIND_DEFINE(setup, K_SETUP)
FILE_KIND_DEFINE(initstat, K_INITSTAT)
FILE_KIND_DEFINE(keymem, K_KEYMEM)
FILE_KIND_DEFINE(vprocmem, K_VPROCMEM)
FILE_KIND_DEFINE(effect, K_EFFECT)
FILE_KIND_DEFINE(eff100, K_EFF100)
FILE_KIND_DEFINE(eff200, K_EFF200)
FILE_KIND_DEFINE(eff300, K_EFF300)
FILE_KIND_DEFINE(effect_ex, K_EFFECT_EX)
FILE_KIND_DEFINE(snapshot, K_SNAPSHOT)
FILE_KIND_DEFINE(wipess, K_WIPESS)
FILE_KIND_DEFINE(vqess, K_VQESS)
FILE_KIND_DEFINE(keyss, K_KEYSS)
FILE_KIND_DEFINE(shotbox, K_SHOTBOX)
FILE_KIND_DEFINE(macroatc, K_MACROATC)
FILE_KIND_DEFINE(fmem, K_FMEM)
#undef FILE_KIND_DEFINE

// The two-sided page of a kind whose File Edit page is built elsewhere.
#define FILE_KIND_DUAL_DEFINE(name, index)                                                                         \
    int pc_file_##name##_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)                         \
    {                                                                                                              \
        return dual_proc(kKinds[index], msg, ax, bx, cx, dx);                                                      \
    }                                                                                                              \
    int pc_file_##name##_create(int enter) { return dual_create(kKinds[index], enter); }                           \
    const PageProcDef pc_file_##name = {pc_file_##name##_proc, pc_file_##name##_create};

// The Menu Macro File page takes the two-sided page of the family; its
// File Edit page is a page of its own.
FILE_KIND_DUAL_DEFINE(menu_macro, K_MENUMACRO)

// The File Name Data File Edit page: the File Edit page of the family on
// the switchers' reported names.
int pc_file_fnamedata_detail_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    // The row's KIND_FNAMEDATA flag makes single_proc pass MSG_COMMAND on to the File Edit keeper
    // of the names.
    return single_proc(kKinds[K_FNAMEDATA], msg, ax, bx, cx, dx);
}
int pc_file_fnamedata_detail_create(int enter) { return single_create(kKinds[K_FNAMEDATA], enter); }
const PageProcDef pc_file_fnamedata_detail = {pc_file_fnamedata_detail_proc, pc_file_fnamedata_detail_create};

// The Macro File page takes the two-sided page of the family; its File Edit
// page adds the editing doors around the family's File Edit page.
FILE_KIND_DUAL_DEFINE(macro, K_MACRO)
// The File Name Data File page: the two-sided page of the family on the
// switchers' reported names.
FILE_KIND_DUAL_DEFINE(fnamedata, K_FNAMEDATA)
#undef FILE_KIND_DUAL_DEFINE

namespace {
// Returns a pointer into the constant table, valid for the whole run, or null for an unknown page.
const FileKind *kind_of(uint32_t page)
{
    for (const FileKind &k : kKinds)
        if (k.page == page)
            return &k;
    return nullptr;
}
} // namespace

// Lets a page with its own procedure reuse the family's File Edit page by page number. The result
// is 0 on entering, 1 on leaving and -1 for an unknown page, in which case nothing has been set
// up.
int file_kind_detail_create(uint32_t page, int enter)
{
    const FileKind *k = kind_of(page);
    return k ? single_create(*k, enter) : -1;
}
// Returns -1 only for an unknown page; a known page gives 0 whether or not it used the message.
int file_kind_detail_proc(uint32_t page, int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    const FileKind *k = kind_of(page);
    return k ? single_proc(*k, msg, ax, bx, cx, dx) : -1;
}

// DetailLock is the only variable defined here; the lists, devices and redraw flags are not reset
// by this call.
void pc_file_kinds_Reset() { DetailLock = LOCK_NEVER; }
