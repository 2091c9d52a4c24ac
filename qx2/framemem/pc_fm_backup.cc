// The Backup / Restore page (2145.0) of the first frame-memory generation:
// Backup fetches every stored still and the control table of each switcher
// into /mnt/data/FrameMemory/<host>/; Restore puts the stills back into the
// registers the control tables name. With two switchers a still is
// restored only when both backups hold it.
//
// As on the newer page, the control tables are read and checked before
// the switcher is touched (a missing or short table deletes nothing), the
// stills are copied beside their backup by the program itself, and only
// files of a switcher's own backup folder are taken.
#include "qx2/framemem/pc_fm.h"
#include "qx2/framemem/pc_fm2_backup.h"

#include "common/panel_env.h"
#include "qx2/framemem/file.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

namespace fmbackup1 {

using namespace fmbackup;

namespace {

constexpr char kRestoreRestore[] = "LOCAL@Frame Mem@File@Restore@Restore";
constexpr char kRestoreBackup[] = "LOCAL@Frame Mem@File@Restore@Backup";
constexpr char kCtrlFile[] = "restore.DEV_0000.SFC";

// Filled by restore_createdb and read again by restore_find_tly for the names of the stills, so
// they must keep their contents until the search has reported its last file.
CtrlTable FmCtrlTable1, FmCtrlTable2;
// Indexed by the backup's register number less one. The value is the target register, also counted
// from 0, or kUnmapped when the still is not to be restored.
std::array<int32_t, kEntries> Restore_TransDB1, Restore_TransDB2;
// Backup and restore share this one list, which is why each refuses to start while the other is
// still running.
XferNode *RestoreFileXferList = nullptr;
// The confirmation panes now open; 0 means none.
int Restore_RestorePaneID = 0, Restore_BackupPaneID = 0;

CtrlTable &table_of(int n) { return n ? FmCtrlTable2 : FmCtrlTable1; }
int32_t *map_of(int n) { return n ? Restore_TransDB2.data() : Restore_TransDB1.data(); }

// Reads the control tables of the first one or two switchers and builds
// the maps: 0; -1 when a table is missing, -2 when one is short. The maps
// stay unmapped when the build fails.
int restore_createdb(int switchers)
{
    // Cleared before the first possible return, so that a failed build cannot leave targets from
    // an earlier restore behind.
    Restore_TransDB1.fill(kUnmapped);
    Restore_TransDB2.fill(kUnmapped);
    std::memset(FmCtrlTable1.bytes, 0, kCtrlSize);
    std::memset(FmCtrlTable2.bytes, 0, kCtrlSize);
    if (switchers <= 0)
        return -1;
    for (int n = 0; n < switchers; n++) {
        char host[17];
        // A switcher without a host name has no backup folder to look in, so it counts as a
        // missing table.
        if (!switcher_host(n, host)[0])
            return -1;
        std::string path = std::string(kBackupRoot) + host + "/" + kCtrlFile;
        int r = ctrl_table_read(path.c_str(), &table_of(n), kFirstCtrlSize);
        if (r < 0) {
            Log_Output(3, LOGMOD_FMEM, "Restore: %s is %s", path.c_str(), r == -1 ? "missing" : "too short");
            // Both tables are wiped even if the first was read correctly, so that one half of a
            // failed pair is not left in use.
            std::memset(FmCtrlTable1.bytes, 0, kCtrlSize);
            std::memset(FmCtrlTable2.bytes, 0, kCtrlSize);
            return r;
        }
    }
    if (switchers == 1) {
        for (int i = 0; i < kFirstEntries; i++) {
            char name[10];
            ctrl_name(FmCtrlTable1, i, name);
            // Entries are 13 bytes long and start after the first 4 bytes; the last byte of each
            // is logged as the store value. Entry 2 starts at byte 30, and its store value is byte
            // 42.
            Log_Output(1, LOGMOD_FMEM, "FMCTRLTABLE: %d store=%d fname=%s", i, FmCtrlTable1.bytes[4 + 13 * i + 12],
                       name);
        }
        build_single(FmCtrlTable1, Restore_TransDB1.data());
        for (int i = 0; i < kFirstEntries; i++)
            if (Restore_TransDB1[static_cast<size_t>(i)] != kUnmapped)
                Log_Output(1, LOGMOD_FMEM, "restore_createdb_single(): Restore_TransDB1[%d] = %d", i,
                           Restore_TransDB1[static_cast<size_t>(i)]);
    } else {
        build_dual(FmCtrlTable1, FmCtrlTable2, Restore_TransDB1.data(), Restore_TransDB2.data());
    }
    return 0;
}

// Ignores the outcome. It serves as the callback of the put list and is called directly when the
// search found nothing to put.
int restore_restuore_result(int, intptr_t) { return 0; }

// Runs when the confirmation pane closes; any answer but 1 returns with nothing changed. The
// checks come first, then the commands to the switcher, then the search, whose results
// restore_find_tly turns into transfers.
int restore_restore_exec(intptr_t answer)
{
    if (answer != 1)
        return 1;
    // Limited to two because there are just two control tables and two maps.
    int switchers = std::min(SYS_MySwrMax, 2);
    if (switchers <= 0) {
        Log_Output(3, LOGMOD_FMEM, "Restore: the panel has no switcher");
        return -1;
    }
    // The tables first: nothing on the switcher changes for a backup that
    // cannot be restored.
    if (restore_createdb(switchers) < 0) {
        Log_Output(3, LOGMOD_FMEM, "Restore: refused, the backup's control tables are missing or damaged");
        PaneMessage_Create("Restore", 2, kRefused);
        return -1;
    }
    // Must come before File_XferList_RemoveAll, which would otherwise empty the list under a
    // transfer still using it.
    if (transfer_list_busy(&RestoreFileXferList)) {
        Log_Output(3, LOGMOD_FMEM, "Restore: the last backup or restore is still running");
        return -1;
    }
    File_XferList_RemoveAll(&RestoreFileXferList);
    Net_SendCommand("put Frame Mem@Edit@Freeze@Freeze Enable@PROC1#false");
    Net_SendCommand("put Frame Mem@Edit@Freeze@Freeze Enable@PROC2#false");
    Net_SendCommand("put Frame Mem@File@Delete Thumbnail@All#true");
    // The list is empty at this point. restore_find_tly adds to it for the files reported and
    // starts the transfer when it is called with a null path.
    if (File_ExecFind("MYHOST:/mnt/data/FrameMemory/", "*.SFM", restore_find_tly, 0) < 0) {
        Log_Output(3, LOGMOD_FMEM, "Restore: the search of the backup could not start");
        return -1;
    }
    return 0;
}

int restore_backup_exec(intptr_t answer)
{
    if (answer != 1)
        return 1;
    int regs = std::min(SYS_FmemRegMax, kFirstEntries);
    // Limited to the eight rows of hosts below.
    int swrs = std::min(SYS_MySwrMax, 8);
    char hosts[8][17]; // switcher_host's names: 16 characters at most
    for (int n = 0; n < swrs; n++)
        switcher_host(n, hosts[n]);
    if (transfer_list_busy(&RestoreFileXferList)) {
        Log_Output(3, LOGMOD_FMEM, "Backup: the last backup or restore is still running");
        return -1;
    }
    File_XferList_RemoveAll(&RestoreFileXferList);
    // The old files of all registers go first, including registers that hold no still now.
    // Otherwise an erased still would remain in the folder beside the new control table. The
    // result of remove is not looked at, as a file that does not exist is normal here.
    for (int r = 1; r <= regs; r++)
        for (int n = 0; n < swrs; n++) {
            if (!hosts[n][0])
                continue;
            char path[160], real[512];
            std::snprintf(path, sizeof path, "%s%.16s/FMEM_%03d.SFM", kBackupRoot, hosts[n], r);
            std::remove(panel_path(path, real, sizeof real));
        }
    for (int r = 1; r <= regs; r++) {
        // Register numbers start at 0 in this call but at 1 in file names: FMEM_005.SFM is queued
        // if register 4 is stored.
        if (FMCtrl_IsRegStore(r - 1) != 1)
            continue;
        for (int n = 0; n < swrs; n++) {
            if (!hosts[n][0])
                continue;
            char src[128], dst[128];
            std::snprintf(src, sizeof src, "%.16s:FMEM_%03d.SFM", hosts[n], r);
            std::snprintf(dst, sizeof dst, "MYHOST:%s%.16s/FMEM_%03d.SFM", kBackupRoot, hosts[n], r);
            File_XferList_Add(&RestoreFileXferList, src, dst);
        }
    }
    for (int n = 0; n < swrs; n++) {
        if (!hosts[n][0])
            continue;
        char src[128], dst[128];
        std::snprintf(src, sizeof src, "%.16s:/DEV_0000.SFC", hosts[n]);
        // The file name has to stay the same as kCtrlFile, under which restore_createdb looks for
        // the table.
        std::snprintf(dst, sizeof dst, "MYHOST:%s%.16s/restore.DEV_0000.SFC", kBackupRoot, hosts[n]);
        File_XferList_Add(&RestoreFileXferList, src, dst);
    }
    // Reports only whether the transfer could start; no result callback is passed.
    return File_ExecTransferList(&RestoreFileXferList, nullptr, 0) < 0 ? -1 : 0;
}

int backuprestore_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case LMSG_BTNSEL:
        if (!ax)
            break;
        if (!std::strcmp(MsgText(ax), kRestoreRestore))
            Restore_RestorePaneID =
                PaneYesNo_Create("Restore", 1, "Are you sure you want to restore the FM files?");
        else if (!std::strcmp(MsgText(ax), kRestoreBackup))
            Restore_BackupPaneID = PaneYesNo_Create("Backup", 1, "Are you sure you want to backup the FM files?");
        break;
    case LMSG_PANEQUIT:
        // The test for a nonzero ID keeps a message with ax 0 from matching when no pane is open.
        // The ID is cleared before the work starts, so one pane is answered once. The answer
        // itself is in bx.
        if (Restore_RestorePaneID && ax == Restore_RestorePaneID) {
            Restore_RestorePaneID = 0;
            restore_restore_exec(bx);
        } else if (Restore_BackupPaneID && ax == Restore_BackupPaneID) {
            Restore_BackupPaneID = 0;
            restore_backup_exec(bx);
        }
        break;
    default: break;
    }
    return 0;
}

int backuprestore_create(int on) { return on ? 0 : 1; }

} // namespace

// Called by the search with the path of a file, and with a null path at the end. A file that
// passes the checks adds one transfer to RestoreFileXferList; a rejected one is skipped without
// stopping the restore here. The closing call hands the collected list over.
int restore_find_tly(int, intptr_t, const char *path, const char *)
{
    if (!path) {
        // An empty backup ends here: there is nothing to put.
        if (!RestoreFileXferList)
            return restore_restuore_result(0, 0);
        if (File_ExecFmPutList(&RestoreFileXferList, restore_restuore_result, 0) < 0)
            Log_Output(3, LOGMOD_FMEM, "Restore: the stills could not be put");
        return 0;
    }
    size_t len = std::strlen(path);
    // The lower limit comes first because path + len - 4 would point before the start of a shorter
    // string.
    if (len < 4 || len > 127 || strcasecmp(path + len - 4, ".SFM"))
        return -1;
    char host[17];
    const char *file = nullptr;
    if (split_backup_path(path, host, &file) < 0)
        return -1;
    int r = parse_first_backup_name(file);
    if (r < 0) {
        Log_Output(3, LOGMOD_FMEM, "Restore: %s is no still of the backup", path);
        return -1;
    }
    int n = switcher_of_host(host);
    if (n < 0)
        return 0;
    // The file name counts from 1, the map from 0 on both sides. For FMEM_005.SFM entry 4 is read;
    // if it holds 11, the still goes to FMEM_012.SFM.
    int32_t target = map_of(n)[r - 1];
    // The upper limit keeps target + 1 at 999 or less, which fits the three digits of the
    // register's file name.
    if (target == kUnmapped || target < 0 || target >= 999)
        return 0;
    char name[10];
    // The name comes from the backup's own entry, r - 1, not from the target's. The transfer below
    // then takes the copy that copy_beside reports, not the backup file itself.
    ctrl_name(table_of(n), r - 1, name);
    std::string copy;
    if (copy_beside(path, host, file, name, &copy) < 0)
        return -1;
    char src[128], dst[128];
    std::snprintf(src, sizeof src, "MYHOST:%s", copy.c_str());
    std::snprintf(dst, sizeof dst, "%s:FMEM_%03d.SFM", host, target + 1);
    File_XferList_Add(&RestoreFileXferList, src, dst);
    return 0;
}

int parse_first_backup_name(const char *file)
{
    // FMEM_001.SFM to FMEM_999.SFM of the one bank.
    int bank = 0, r = 0;
    // The length is tested before file[4] and file + 8 are read. FMEM_012.SFM has the required 12
    // characters and gives 12; a name of another bank gives -1.
    if (!file || std::strlen(file) != 12 || file[4] != '_' || strcasecmp(file + 8, ".SFM") ||
        parse_backup_name(file, &bank, &r) < 0 || bank || r > 999)
        return -1;
    return r;
}

int restore_createdb_tables(int switchers) { return restore_createdb(switchers); }
// Gives the live map, not a copy, so the next restore_createdb changes what the caller sees; null
// for an index other than 0 or 1.
const int32_t *restore_map(int n) { return n == 0 || n == 1 ? map_of(n) : nullptr; }

// The control tables are left as they are, since restore_createdb zeroes them before it reads.
void reset()
{
    File_XferList_RemoveAll(&RestoreFileXferList);
    Restore_TransDB1.fill(kUnmapped);
    Restore_TransDB2.fill(kUnmapped);
    Restore_RestorePaneID = Restore_BackupPaneID = 0;
}

} // namespace fmbackup1

const PageProcDef pc_fmem_file_restore = {fmbackup1::backuprestore_proc, fmbackup1::backuprestore_create};
