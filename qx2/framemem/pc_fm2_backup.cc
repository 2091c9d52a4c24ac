// Frame memory backup and restore on the panel disk (page 2547.0): Backup
// fetches every stored still, the two control tables and the two folder
// tables of each switcher into /mnt/data/FrameMemory/<host>/; Restore puts
// them back into the registers the control tables name, recreates the
// folders and moves each still into its folder. With two switchers a still
// is restored only when both backups hold it, at the register the first
// switcher's backup gives it.
//
// The control tables are read and checked before anything on the switcher
// is touched: a missing or short table refuses the restore with nothing
// deleted. The stills are copied beside their backup under their register
// names by the program itself (no command line), and only files of the
// switcher's own backup folder are taken.
#include "qx2/framemem/pc_fm2_backup.h"

#include "common/panel_env.h"
#include "qx2/framemem/file.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <vector>

const ButtonDef bt_fmem_file_restore[] = {
    {.id = 17, .caption = "Restore", .type = BT_EXECUTE, .x1 = 112, .y1 = 272, .x2 = 196, .y2 = 337,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@File@Restore@Restore#*"}},
    {.id = 19, .caption = "Backup", .type = BT_EXECUTE, .x1 = 308, .y1 = 272, .x2 = 392, .y2 = 337,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@File@Restore@Backup#*"}},
    {},
};

namespace fmbackup {

namespace {

// The control-table dump of the map builds has its own log module.
constexpr int kLogModCtrlTable = 27;

constexpr char kRestoreRestore[] = "LOCAL@Frame Mem@File@Restore@Restore";
constexpr char kRestoreBackup[] = "LOCAL@Frame Mem@File@Restore@Backup";

// Control files of a backup, as the switcher names them and as they are
// kept on the panel disk.
constexpr const char *kCtrlFile[2] = {"restore.DEV_0000.SFC", "restore.DEV_0001.SFC"};
constexpr const char *kFolderFile[2] = {"restore.DEV_0000.SFF", "restore.DEV_0001.SFF"};

CtrlTable FmCtrlTable1, FmCtrlTable2, FmCtrlTable1_2, FmCtrlTable2_2;
std::array<int32_t, kEntries> Restore_TransDB1, Restore_TransDB2, Restore_TransDB1_2, Restore_TransDB2_2;
FolderTable FmFolderRegTbl;
XferNode *RestoreFileXferList = nullptr;
int Restore_RestorePaneID = 0, Restore_BackupPaneID = 0, Restore_RestoreWaitPaneID = 0;
// The extended bank's maps hold a backup (its control files were there).
bool ExtendedBuilt = false;

// The tables of bank b of switcher n and its maps.
CtrlTable &table_of(int bank, int n) { return bank ? (n ? FmCtrlTable2_2 : FmCtrlTable1_2) : (n ? FmCtrlTable2 : FmCtrlTable1); }
int32_t *map_of(int bank, int n)
{
    return bank ? (n ? Restore_TransDB2_2.data() : Restore_TransDB1_2.data())
                : (n ? Restore_TransDB2.data() : Restore_TransDB1.data());
}

std::string backup_file(const char *host, const char *name)
{
    return std::string(kBackupRoot) + host + "/" + name;
}

// Reads the control tables of a bank for the switchers (one or two) and
// builds its maps: 0; -1 when a table is missing, -2 when one is short. The
// maps stay kUnmapped when the build fails.
int build_bank(int bank, int switchers)
{
    char hosts[2][17];
    int32_t *m1 = map_of(bank, 0), *m2 = map_of(bank, 1);
    std::fill(m1, m1 + kEntries, kUnmapped);
    std::fill(m2, m2 + kEntries, kUnmapped);
    for (int n = 0; n < switchers; n++) {
        std::memset(table_of(bank, n).bytes, 0, kCtrlSize);
        if (!switcher_host(n, hosts[n])[0])
            return -1;
        std::string path = backup_file(hosts[n], kCtrlFile[bank]);
        int r = ctrl_table_read(path.c_str(), &table_of(bank, n));
        if (r < 0) {
            Log_Output(3, LOGMOD_FMEM, "Restore: %s is %s", path.c_str(), r == -1 ? "missing" : "too short");
            return r;
        }
    }
    const char *label = bank ? "FMCTRLTABLE_2" : "FMCTRLTABLE";
    const CtrlTable &t1 = table_of(bank, 0);
    for (int i = 0; i < kEntries; i++) {
        char name[10];
        ctrl_name(t1, i, name);
        Log_Output(1, kLogModCtrlTable, "%s: %d store=%d fname=%s", label, i, t1.bytes[4 + 13 * i + 12], name);
    }
    if (switchers == 1) {
        build_single(t1, m1);
        for (int i = 0; i < kEntries; i++)
            if (m1[i] != kUnmapped)
                Log_Output(1, kLogModCtrlTable, "restore_createdb_single(): Restore_TransDB1%s[%d] = %d",
                           bank ? "_2" : "", i, m1[i]);
    } else {
        build_dual(t1, table_of(bank, 1), m1, m2);
    }
    return 0;
}

int restore_createdb(int switchers)
{
    if (switchers <= 0)
        return -1;
    ExtendedBuilt = false;
    int r = build_bank(0, switchers);
    if (r < 0)
        return r;
    r = build_bank(1, switchers);
    if (r == -2)
        return r;
    if (r == -1) {
        // A frame memory without the extended bank has no table of it: the
        // main bank is restored alone.
        Log_Output(3, LOGMOD_FMEM, "Restore: no extended-bank table; the extended bank is not restored");
        return 0;
    }
    ExtendedBuilt = true;
    return 0;
}
int restore_createdb_single() { return restore_createdb(1); }
int restore_createdb_dual() { return restore_createdb(2); }

// The folder tables that a restore applies must be whole when they are
// there: 0, -1 when one is short.
int check_folder_tables()
{
    char host[17];
    if (!switcher_host(0, host)[0])
        return -1;
    for (const char *name : kFolderFile) {
        std::string path = backup_file(host, name);
        FolderTable t;
        if (folder_table_read(path.c_str(), &t) == -2) {
            Log_Output(3, LOGMOD_FMEM, "Restore: %s is too short", path.c_str());
            return -1;
        }
    }
    return 0;
}

// The folder pass of one bank: renames (main bank only), then Move Still
// for every restored register. 0, -1 when its folder table cannot be read.
int apply_folders(int bank)
{
    char host[17];
    if (!switcher_host(0, host)[0])
        return -1;
    std::string path = backup_file(host, kFolderFile[bank]);
    std::memset(FmFolderRegTbl.bytes, 0, kFolderSize);
    if (folder_table_read(path.c_str(), &FmFolderRegTbl) < 0) {
        Log_Output(3, LOGMOD_FMEM, "Restore: no folder table %s; the stills stay in the default folder", path.c_str());
        return -1;
    }
    if (bank == 0)
        for (int f = 1; f < kFolders; f++) {
            char name[9];
            folder_name(FmFolderRegTbl, f, name);
            if (!safe_name(name)) {
                Log_Output(3, LOGMOD_FMEM, "Restore: folder %d has an unusable name; not renamed", f);
                continue;
            }
            Net_SendCommandFormat("put Frame Mem@Folder@Rename#%d,%s", f, name);
        }
    const int32_t *map = map_of(bank, 0);
    const CtrlTable &t = table_of(bank, 0);
    std::vector<uint8_t> flags(kEntries);
    pair_flags(t, map, flags.data());
    for (int i = 0; i < kEntries; i++) {
        if (map[i] == kUnmapped)
            continue;
        char name[10];
        ctrl_name(t, i, name);
        int folder = folder_of(FmFolderRegTbl, i);
        if (!safe_name(name) || !name[0] || folder >= kFolders) {
            Log_Output(3, LOGMOD_FMEM, "Restore: register %d (folder %d) is not moved", i + 1, folder);
            continue;
        }
        Net_SendCommandFormat("put Frame Mem@Folder@Move Still#%d,%s,%d", flags[static_cast<size_t>(i)], name, folder);
        Net_SendCommand("QX2WAIT#1");
    }
    return 0;
}

int restore_restore_result(int, intptr_t)
{
    if (apply_folders(0) < 0)
        return -1;
    if (ExtendedBuilt && apply_folders(1) < 0)
        return -1;
    return 0;
}

bool list_busy() { return transfer_list_busy(&RestoreFileXferList); }

void close_wait_pane()
{
    if (Restore_RestoreWaitPaneID && Pane_Exist(Restore_RestoreWaitPaneID))
        Pane_Quit(Restore_RestoreWaitPaneID);
    Restore_RestoreWaitPaneID = 0;
}

int restore_restore_exec(intptr_t answer)
{
    if (answer != 1)
        return 1;
    int switchers = std::min(SYS_MySwrMax, 2);
    if (switchers <= 0) {
        Log_Output(3, LOGMOD_FMEM, "Restore: the panel has no switcher");
        return -1;
    }
    // The tables first: nothing on the switcher changes for a backup that
    // cannot be restored.
    int r = switchers >= 2 ? restore_createdb_dual() : restore_createdb_single();
    if (r < 0 || check_folder_tables() < 0) {
        Log_Output(3, LOGMOD_FMEM, "Restore: refused, the backup's tables are missing or damaged");
        PaneMessage_Create("Restore", 2, kRefused);
        return -1;
    }
    if (list_busy()) {
        Log_Output(3, LOGMOD_FMEM, "Restore: the last backup or restore is still running");
        return -1;
    }
    File_XferList_RemoveAll(&RestoreFileXferList);
    Restore_RestoreWaitPaneID = PaneProgress_Create("Transfer", "", 0);
    if (Restore_RestoreWaitPaneID)
        PaneProgress_SetProg(Restore_RestoreWaitPaneID, 0, "Just a moment, please...");
    Net_SendCommand("put Frame Mem@Edit@Freeze@Freeze Enable@PROC1#false");
    Net_SendCommand("put Frame Mem@Edit@Freeze@Freeze Enable@PROC2#false");
    Net_SendCommand("put Frame Mem@File@Delete Thumbnail@All#true");
    for (int f = 1; f < kFolders; f++)
        Net_SendCommandFormat("put Frame Mem@Folder@Delete#%d", f);
    if (File_ExecFind("MYHOST:/mnt/data/FrameMemory/", "*.SF?", restore_find_tly, 0) < 0) {
        Log_Output(3, LOGMOD_FMEM, "Restore: the search of the backup could not start");
        close_wait_pane();
        return -1;
    }
    return 0;
}

// ---- backup

int restore_backup_result(int, intptr_t) { return 0; }

// `host` is a switcher's host name of switcher_host, 16 characters at most.
void remove_old_copies(const char *host, int regs)
{
    static const char *const kBanks[2] = {"FMEM", "FMEX"};
    static const char *const kExts[2] = {"SFM", "SFA"};
    for (const char *ext : kExts)
        for (int r = 1; r <= regs; r++)
            for (const char *b : kBanks) {
                char path[160], real[512];
                if (r < 1000)
                    std::snprintf(path, sizeof path, "%s%.16s/%s_%03d.%s", kBackupRoot, host, b, r, ext);
                else
                    std::snprintf(path, sizeof path, "%s%.16s/%s%04d.%s", kBackupRoot, host, b, r, ext);
                std::remove(panel_path(path, real, sizeof real));
            }
}

// `host` as for remove_old_copies.
void add_still(const char *host, const char *bank, int r, const char *ext)
{
    char src[128], dst[128];
    if (r < 1000) {
        std::snprintf(src, sizeof src, "%.16s:%s_%03d.%s", host, bank, r, ext);
        std::snprintf(dst, sizeof dst, "MYHOST:%s%.16s/%s_%03d.%s", kBackupRoot, host, bank, r, ext);
    } else {
        std::snprintf(src, sizeof src, "%.16s:%s%04d.%s", host, bank, r, ext);
        std::snprintf(dst, sizeof dst, "MYHOST:%s%.16s/%s%04d.%s", kBackupRoot, host, bank, r, ext);
    }
    File_XferList_Add(&RestoreFileXferList, src, dst);
}

int restore_backup_exec(intptr_t answer)
{
    if (answer != 1)
        return 1;
    int regs = std::min(SYS_FmemRegMax, kEntries);
    int swrs = std::min(SYS_MySwrMax, 8);
    char hosts[8][17]; // switcher_host's names: 16 characters at most
    for (int n = 0; n < swrs; n++)
        switcher_host(n, hosts[n]);
    if (list_busy()) {
        Log_Output(3, LOGMOD_FMEM, "Backup: the last backup or restore is still running");
        return -1;
    }
    File_XferList_RemoveAll(&RestoreFileXferList);
    for (int n = 0; n < swrs; n++)
        if (hosts[n][0])
            remove_old_copies(hosts[n], regs);
    const char *ext = SYS_FmemAncillary ? "SFA" : "SFM";
    for (int r = 1; r <= regs; r++)
        if (FMCtrl_IsRegStore(r - 1) == 1)
            for (int n = 0; n < swrs; n++)
                if (hosts[n][0])
                    add_still(hosts[n], "FMEM", r, ext);
    for (int r = 1; r <= regs; r++)
        if (FMCtrl2_IsRegStore(r - 1) == 1)
            for (int n = 0; n < swrs; n++)
                if (hosts[n][0])
                    add_still(hosts[n], "FMEX", r, ext);
    static const char *const kSfc[2] = {"DEV_0000.SFC", "DEV_0001.SFC"};
    static const char *const kSff[2] = {"DEV_0000.SFF", "DEV_0001.SFF"};
    for (const char *const *files : {kSfc, kSff})
        for (int n = 0; n < swrs; n++)
            for (int k = 0; k < 2; k++) {
                if (!hosts[n][0])
                    continue;
                char src[128], dst[128];
                std::snprintf(src, sizeof src, "%.16s:/%s", hosts[n], files[k]);
                std::snprintf(dst, sizeof dst, "MYHOST:%s%.16s/restore.%s", kBackupRoot, hosts[n], files[k]);
                File_XferList_Add(&RestoreFileXferList, src, dst);
            }
    return File_ExecTransferList(&RestoreFileXferList, restore_backup_result, 0) < 0 ? -1 : 0;
}

// ---- page

int restore_restore_sel()
{
    const char *text = FM2_IsPlay() ? "Files currently used for playback cannot be\n\t\t\trestored.\n\t\t\tAre you sure "
                                      "you want to restore the FM files?"
                                    : "Are you sure you want to restore the FM files?";
    Restore_RestorePaneID = PaneYesNo_Create("Restore", 1, text);
    return 0;
}

int restore_backup_sel()
{
    Restore_BackupPaneID = PaneYesNo_Create("Backup", 1, "Are you sure you want to backup the FM files?");
    return 0;
}

int backuprestore_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case LMSG_BTNSEL:
        if (!ax)
            break;
        if (!std::strcmp(MsgText(ax), kRestoreRestore))
            restore_restore_sel();
        else if (!std::strcmp(MsgText(ax), kRestoreBackup))
            restore_backup_sel();
        break;
    case LMSG_PANEQUIT:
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

int backuprestore_create(int on)
{
    if (!on)
        return 1;
    Get_FMDataPortStatus();
    return 0;
}

} // namespace

// The host name of the panel's switcher n ("" when none or unusable as a
// folder name).
const char *switcher_host(int n, char out[17])
{
    out[0] = 0;
    if (n < 0 || n >= SYS_MySwrMax || n >= 8 || !DEV_MySwr[n])
        return out;
    ktr_strncpy(out, DEV_MySwr[n]->hostname, 17);
    if (!safe_name(out) || !std::strcmp(out, ".") || !std::strcmp(out, "..")) {
        Log_Output(3, LOGMOD_FMEM, "Backup/Restore: host name of switcher %d is not a folder name", n + 1);
        out[0] = 0;
    }
    return out;
}

// Copies a file of the panel disk in the program: 0, -1 on any failure
// (the copy is then removed).
int copy_file(const char *from, const char *to)
{
    char rf[512], rt[512];
    FILE *in = std::fopen(panel_path(from, rf, sizeof rf), "rb");
    if (!in)
        return -1;
    FILE *out = std::fopen(panel_path(to, rt, sizeof rt), "wb");
    if (!out) {
        std::fclose(in);
        return -1;
    }
    char buf[65536];
    bool ok = true;
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, in)) > 0)
        if (std::fwrite(buf, 1, n, out) != n) {
            ok = false;
            break;
        }
    ok = ok && !std::ferror(in);
    std::fclose(in);
    ok = std::fclose(out) == 0 && ok;
    if (!ok)
        std::remove(rt);
    return ok ? 0 : -1;
}

bool transfer_list_busy(XferNode *const *list)
{
    for (FileRequest *r = QueueRoot; r; r = r->next)
        if (r->list == list)
            return true;
    return false;
}

int split_backup_path(const char *path, char host[17], const char **file)
{
    // Only the backup folders' own files: /mnt/data/FrameMemory/<host>/<file>.
    size_t root = std::strlen(kBackupRoot);
    if (!path || std::strncmp(path, kBackupRoot, root) != 0)
        return -1;
    const char *host_part = path + root;
    const char *slash = std::strchr(host_part, '/');
    if (!slash || std::strchr(slash + 1, '/'))
        return -1;
    size_t hl = static_cast<size_t>(slash - host_part);
    if (hl == 0 || hl >= 17)
        return -1;
    std::memcpy(host, host_part, hl);
    host[hl] = 0;
    *file = slash + 1;
    return 0;
}

int switcher_of_host(const char *host)
{
    for (int k = 0; k < std::min(SYS_MySwrMax, 2); k++) {
        char h[17];
        if (switcher_host(k, h)[0] && !std::strcmp(h, host))
            return k;
    }
    return -1;
}

int copy_beside(const char *path, const char *host, const char *file, const char *name, std::string *copy)
{
    if (!name[0] || !safe_name(name) || !std::strcmp(name, ".") || !std::strcmp(name, "..")) {
        Log_Output(3, LOGMOD_FMEM, "Restore: %s of %s has an unusable register name; not restored", file, host);
        return -1;
    }
    *copy = std::string(kBackupRoot) + host + "/" + name + "." + file;
    if (copy->size() > 120) {
        Log_Output(3, LOGMOD_FMEM, "Restore: %s is too long a name", copy->c_str());
        return -1;
    }
    if (copy_file(path, copy->c_str()) < 0) {
        Log_Output(3, LOGMOD_FMEM, "Restore: %s could not be copied", path);
        return -1;
    }
    Log_Output(1, LOGMOD_FMEM, "copied %s to %s", path, copy->c_str());
    return 0;
}

int restore_find_tly(int, intptr_t, const char *path, const char *)
{
    if (!path) {
        close_wait_pane();
        if (RestoreFileXferList) {
            if (File_ExecFmPutList(&RestoreFileXferList, restore_restore_result, 0) >= 0)
                return 0;
            Log_Output(3, LOGMOD_FMEM, "Restore: the stills could not be put");
        }
        restore_restore_result(0, 0);
        return 0;
    }
    size_t len = std::strlen(path);
    if (len < 4 || len > 127 || (strcasecmp(path + len - 4, ".SFM") && strcasecmp(path + len - 4, ".SFA")))
        return -1;
    char host[17];
    const char *file = nullptr;
    if (split_backup_path(path, host, &file) < 0)
        return -1;
    int bank = 0, r = 0;
    if (parse_backup_name(file, &bank, &r) < 0)
        return 0;
    int n = switcher_of_host(host);
    if (n < 0)
        return 0;
    const int32_t *map = map_of(bank, n);
    int32_t target = map[r - 1];
    if (target == kUnmapped || target < 0 || target >= kEntries)
        return 0;
    char name[10];
    ctrl_name(table_of(bank, n), r - 1, name);
    std::string copy;
    if (copy_beside(path, host, file, name, &copy) < 0)
        return -1;
    char src[128], dst[128];
    const char *kind = bank ? "FMEX" : "FMEM";
    std::snprintf(src, sizeof src, "MYHOST:%s", copy.c_str());
    if (target + 1 >= 1000)
        std::snprintf(dst, sizeof dst, "%s:%s%04d%s", host, kind, target + 1, path + len - 4);
    else
        std::snprintf(dst, sizeof dst, "%s:%s_%03d%s", host, kind, target + 1, path + len - 4);
    File_XferList_Add(&RestoreFileXferList, src, dst);
    return 0;
}

void reset()
{
    File_XferList_RemoveAll(&RestoreFileXferList);
    for (auto *m : {&Restore_TransDB1, &Restore_TransDB2, &Restore_TransDB1_2, &Restore_TransDB2_2})
        m->fill(kUnmapped);
    Restore_RestorePaneID = Restore_BackupPaneID = Restore_RestoreWaitPaneID = 0;
    ExtendedBuilt = false;
}

} // namespace fmbackup

const PageProcDef pc_fmem2_file_backuprestore = {fmbackup::backuprestore_proc, fmbackup::backuprestore_create};
