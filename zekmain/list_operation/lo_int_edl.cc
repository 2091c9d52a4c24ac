// The internal EDL, its backup ring on disk, undo and redo.
//
// Every key that changes the list leaves an EDL image in the next of six
// slot files "internal_edl.0" .. "internal_edl.5" of the data directory; the
// four-byte number file "internal_edl_no" (mapped shared) names the current
// slot. With each slot the DM and new-page DM records are kept in memory, so
// that undo and redo bring back the edit being composed as well. A disk
// failure turns the ring off (all four ring fields -1) until the list is
// re-initialised.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/board_tool.h"
#include "common/panel_env.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/list_operation/lo_int_local.h"
#include "zekmain/lm/lm.h"
#include "zekmain/system/zek_sys.h"

lo_int_backup_info g_loIntBackupInfo = {-1, -1, -1, -1};
int g_loIntBackupTrigger = 0;

namespace {

constexpr size_t LO_DM_BACKUP_BYTES = sizeof(DM_DATA) * LO_INT_BACKUP_SLOTS;

lm_edit_data *gp_loIntEdl = nullptr;    // the list the layer works on
lm_edit_data *gp_loIntOwnEdl = nullptr; // the 10 MiB list of the start-up
void *gp_loIntOwnBuf = nullptr;

char g_loIntFileName[LO_PATH_MAX + 1];    // slot file; its last character is the slot digit
char g_loIntNumFileName[LO_PATH_MAX + 1]; // number file

// The slot number: the mapped number file, or the in-memory curNo.
int32_t *gp_loIntCurNo = &g_loIntBackupInfo.curNo;
void *gp_loIntMap = nullptr;
int g_loIntNumFd = -1;

DM_DATA *g_loIntDm = nullptr; // six DM records, entry k for slot k
DM_DATA *g_loIntNP = nullptr; // six new-page DM records
lo_int_alloc_fn g_loIntAlloc = nullptr;

// Errors noted by the start-up.
uint32_t g_loIntErr = 0;

// The "/bin/sync" children not yet reaped.
constexpr int SYNC_PIDS = 16;
pid_t g_loIntSyncPid[SYNC_PIDS];
int g_loIntSyncCount = 0;

void *default_alloc(size_t size) { return std::calloc(1, size); }

bool ring_on()
{
    const lo_int_backup_info &b = g_loIntBackupInfo;
    return b.curNo >= 0 && b.curNo <= LO_INT_BACKUP_MAX && b.max == LO_INT_BACKUP_MAX;
}

int32_t next_slot(int32_t n) { return n == g_loIntBackupInfo.max ? 0 : n + 1; }
int32_t prev_slot(int32_t n) { return n == 0 ? g_loIntBackupInfo.max : n - 1; }

void set_slot_digit(int32_t slot)
{
    const size_t len = std::strlen(g_loIntFileName);
    if (len > 0)
        g_loIntFileName[len - 1] = static_cast<char>('0' + slot);
}

// The number file back to memory: unmapped and closed.
void number_to_memory()
{
    // The in-memory curNo always holds the number; the mapping is not read
    // again (the file may have been cut short meanwhile).
    if (gp_loIntMap != nullptr) {
        munmap(gp_loIntMap, sizeof(int32_t));
        gp_loIntMap = nullptr;
    }
    if (g_loIntNumFd >= 0) {
        close(g_loIntNumFd);
        g_loIntNumFd = -1;
    }
    gp_loIntCurNo = &g_loIntBackupInfo.curNo;
}

// The DM backups, once; -1 when the memory cannot be had.
int alloc_dm_backups()
{
    if (g_loIntDm != nullptr && g_loIntNP != nullptr)
        return 0;
    lo_int_alloc_fn alloc = g_loIntAlloc != nullptr ? g_loIntAlloc : default_alloc;
    if (g_loIntDm == nullptr)
        g_loIntDm = static_cast<DM_DATA *>(alloc(LO_DM_BACKUP_BYTES));
    if (g_loIntNP == nullptr)
        g_loIntNP = static_cast<DM_DATA *>(alloc(LO_DM_BACKUP_BYTES));
    if (g_loIntDm != nullptr && g_loIntNP != nullptr)
        return 0;
    std::fprintf(stderr, "%s: malloc() error(%d).\n", "lo_intInitInternalData", errno);
    return -1;
}

void reap_sync_children()
{
    int kept = 0;
    for (int i = 0; i < g_loIntSyncCount; ++i) {
        const pid_t r = waitpid(g_loIntSyncPid[i], nullptr, WNOHANG);
        if (r == 0)
            g_loIntSyncPid[kept++] = g_loIntSyncPid[i];
    }
    g_loIntSyncCount = kept;
}

// The file-system flush in a child of its own; not waited for.
void start_sync()
{
    reap_sync_children();
    char tool[PATH_MAX];
    if (panel_tool_path("/bin/sync", tool, sizeof tool) < 0)
        return;
    const pid_t pid = fork();
    if (pid < 0) {
        std::fprintf(stderr, "%s: fork() Error.\n", "lo_intCurNoOut");
        return;
    }
    if (pid == 0) {
        char arg0[] = "sync";
        char *argv[] = {arg0, nullptr};
        execv(tool, argv);
        std::fprintf(stderr, "%s: exec() Error.\n", "lo_intCurNoOut");
        _exit(0);
    }
    if (g_loIntSyncCount < SYNC_PIDS)
        g_loIntSyncPid[g_loIntSyncCount++] = pid;
}

void copy_dm(DM_DATA *dst, const DM_DATA *src)
{
    if (dst != nullptr && src != nullptr && dst != src)
        std::memcpy(dst, src, sizeof(DM_DATA));
}

// An EDL image file read into the internal EDL, failures logged under func;
// 0 or -1.
int restore_image(const char *func, const char *path)
{
    FILE *fp = std::fopen(path, "rb");
    if (fp == nullptr) {
        std::fprintf(stderr, "%s: fopen() error.[0x%x]\n", func, static_cast<unsigned>(errno));
        return -1;
    }
    const int r = lm_restoreEDLImage(gp_loIntEdl, fp);
    std::fclose(fp);
    if (r != 0) {
        std::fprintf(stderr, "%s: lm_restoreEDLImage() error.[%d]\n", func, r);
        return -1;
    }
    return 0;
}

} // namespace

// ---- shared helpers ---------------------------------------------------------------

std::string lo_board_path(const char *path)
{
    if (path == nullptr)
        return std::string();
    const std::string p(path);
    const std::string root = panel_root();
    if (p.empty() || p[0] != '/' || root.empty())
        return p;
    std::string r = root;
    while (r.size() > 1 && r.back() == '/')
        r.pop_back();
    if (p.compare(0, r.size(), r) == 0 && (p.size() == r.size() || p[r.size()] == '/'))
        return p;
    return panel_path(p);
}

std::string lo_data_dir_board()
{
    std::string d = g_zek_data_dir;
    if (d.empty())
        d = "./";
    if (d.back() != '/')
        d += '/';
    return d;
}

void lo_intSetAllocator(lo_int_alloc_fn fn)
{
    // The next start-up allocates again through the new function.
    std::free(g_loIntDm);
    std::free(g_loIntNP);
    g_loIntDm = nullptr;
    g_loIntNP = nullptr;
    g_loIntAlloc = fn;
}

const DM_DATA *lo_intSavedDm(int slot)
{
    if (g_loIntDm == nullptr || slot < 0 || slot > LO_INT_BACKUP_MAX)
        return nullptr;
    return &g_loIntDm[slot];
}

const DM_DATA *lo_intSavedNp(int slot)
{
    if (g_loIntNP == nullptr || slot < 0 || slot > LO_INT_BACKUP_MAX)
        return nullptr;
    return &g_loIntNP[slot];
}

// ---- internal steps -------------------------------------------------------------------

void lo_intSetBackupFileName()
{
    // The data directory, then "/internal_edl.#" and "/internal_edl_no".
    const std::string dir = lo_board_path(g_zek_data_dir[0] != 0 ? g_zek_data_dir : "./");
    std::snprintf(g_loIntFileName, sizeof(g_loIntFileName), "%s/internal_edl.#", dir.c_str());
    std::snprintf(g_loIntNumFileName, sizeof(g_loIntNumFileName), "%s/internal_edl_no", dir.c_str());
}

// Ring fields to slot 0, the trigger cleared, the DM backups allocated. At
// start-up the number file is let go and the file names are built; on a
// re-initialisation the number 0 is written. 0, or -1 when the DM backups
// cannot be allocated or the number cannot be written.
int lo_intCurNoOut();
int lo_intInitInternalData(bool existing)
{
    g_loIntBackupInfo.curNo = 0;
    g_loIntBackupInfo.max = LO_INT_BACKUP_MAX;
    g_loIntBackupInfo.undoLmt = 0;
    g_loIntBackupInfo.redoLmt = 0;
    g_loIntBackupTrigger = 0;
    int result = 0;
    if (!existing) {
        number_to_memory();
        g_loIntBackupInfo.curNo = 0;
        lo_intSetBackupFileName();
    } else if (lo_intCurNoOut() != 0) {
        result = -1;
    }
    if (alloc_dm_backups() != 0)
        result = -1;
    return result;
}

// The list: the existing one emptied, or the 10 MiB buffer allocated and
// initialised. The start-up always takes the 10 MiB buffer (a list named
// with lo_intUseEdl is let go). 0, or -1 (error 0x80 noted) with no list.
int lo_intInitEdl(bool startup = false)
{
    if (!startup && gp_loIntEdl != nullptr && gp_loIntEdl != gp_loIntOwnEdl) {
        const uint32_t cells = reinterpret_cast<lm_list_info *>(gp_loIntEdl)->EDLsize;
        if (lm_clearList(gp_loIntEdl, cells) == 0)
            return 0;
        std::fprintf(stderr, "%s: lm_initEditList() error.\n", "lo_intInitEdl");
        g_loIntErr |= LO_SYSERR_EDL_MEM;
        return -1;
    }
    if (gp_loIntOwnBuf == nullptr) {
        gp_loIntOwnBuf = std::malloc(LO_INT_EDL_SIZE);
        if (gp_loIntOwnBuf == nullptr) {
            std::fprintf(stderr, "%s: malloc() error(%d).\n", "lo_intInitEdl", errno);
            gp_loIntEdl = nullptr;
            g_loIntErr |= LO_SYSERR_EDL_MEM;
            return -1;
        }
    }
    gp_loIntOwnEdl = lm_initEditList(gp_loIntOwnBuf, LO_INT_EDL_SIZE);
    gp_loIntEdl = gp_loIntOwnEdl;
    if (gp_loIntEdl == nullptr) {
        std::fprintf(stderr, "%s: lm_initEditList() error.\n", "lo_intInitEdl");
        g_loIntErr |= LO_SYSERR_EDL_MEM;
        return -1;
    }
    return 0;
}

// Writes the internal EDL into slot curNo; 0 or -1.
int lo_intSaveBackup()
{
    if (gp_loIntEdl == nullptr || !ring_on())
        return -1;
    set_slot_digit(g_loIntBackupInfo.curNo);
    FILE *fp = std::fopen(g_loIntFileName, "wb");
    if (fp == nullptr) {
        std::fprintf(stderr, "%s: fopen() error.[0x%x]\n", "lo_intSaveBackup", static_cast<unsigned>(errno));
        return -1;
    }
    const int r = lm_saveEDLImage(gp_loIntEdl, fp);
    const int c = std::fclose(fp);
    if (r != 0 || c != 0) {
        std::fprintf(stderr, "%s: lo_intSaveBackup() error.[%d]\n", "lo_intSaveBackup", r != 0 ? r : c);
        return -1;
    }
    return 0;
}

// The number into the number file (when mapped), then the flush.
int lo_intCurNoOut()
{
    if (gp_loIntMap != nullptr) {
        *gp_loIntCurNo = g_loIntBackupInfo.curNo;
        if (msync(gp_loIntMap, sizeof(int32_t), MS_SYNC) != 0) {
            std::fprintf(stderr, "%s: msync() Error.\n", "lo_intCurNoOut");
            number_to_memory();
            return -1;
        }
    }
    start_sync();
    return 0;
}

// An EDL image file into the internal EDL; 0 or -1.
int lo_intLoadBackupFromFile(const char *path)
{
    if (gp_loIntEdl == nullptr || path == nullptr)
        return -1;
    return restore_image("lo_intLoadBackupFromFile", path);
}

// Slot curNo into the internal EDL and the number written; 0 (also with
// the ring off, doing nothing) or -1.
int lo_intLoadBackup()
{
    if (!ring_on())
        return 0;
    if (gp_loIntEdl == nullptr)
        return -1;
    set_slot_digit(g_loIntBackupInfo.curNo);
    if (restore_image("lo_intLoadBackup", g_loIntFileName) != 0)
        return -1;
    return lo_intCurNoOut();
}

void lo_intSaveDMBackup()
{
    if (!ring_on() || g_loIntDm == nullptr || g_loIntNP == nullptr)
        return;
    DM_DATA &dm = g_loIntDm[g_loIntBackupInfo.curNo];
    copy_dm(&dm, dm_get_cur_dmdata());
    if (!(dm.edittag & DM_EDITTAG_RECALL))
        dm.edittag &= ~DM_EDITTAG_RECORDED;
    copy_dm(&g_loIntNP[g_loIntBackupInfo.curNo], dm_get_new_page_dmdata());
}

void loIntLoadDMBackup(DM_DATA *dm, DM_DATA *np)
{
    if (!ring_on() || g_loIntDm == nullptr || g_loIntNP == nullptr) {
        copy_dm(dm, dm_get_cur_dmdata());
        copy_dm(np, dm_get_new_page_dmdata());
        return;
    }
    const int32_t slot = g_loIntBackupInfo.curNo;
    static DM_DATA recalled;
    if (dm != nullptr) {
        const int r = lo_RecallEditNumber(g_loIntDm[slot].editnum, &recalled);
        if (r == 0) {
            copy_dm(dm, &recalled);
            dm_set_recall_page(dm, 1);
        } else {
            if (r == -2)
                std::fprintf(stderr, "%s: lo_RecallEditNumber() Error(%d).\n", "loIntLoadDMBackup", r);
            copy_dm(dm, &g_loIntDm[slot]);
        }
    }
    copy_dm(np, &g_loIntNP[slot]);
}

// First start (no number file): the number file holding 0 and slot 0
// holding the empty list. 0 or -1.
int lo_intNewExec()
{
    struct stat st;
    if (stat(g_loIntNumFileName, &st) == 0)
        return 0;
    const int fd = open(g_loIntNumFileName, O_RDWR | O_CREAT | O_SYNC, 0664);
    if (fd < 0) {
        std::perror("open");
        return -1;
    }
    const int32_t zero = 0;
    if (write(fd, &zero, sizeof(zero)) != static_cast<ssize_t>(sizeof(zero))) {
        std::perror("write");
        close(fd);
        return -1;
    }
    close(fd);
    g_loIntBackupInfo.curNo = 0;
    return lo_intSaveBackup();
}

// The number file mapped and its slot loaded. Only slots 0 .. max are
// accepted; a file that is not exactly four bytes is refused. 0 or -1.
int lo_intRestore()
{
    g_loIntNumFd = open(g_loIntNumFileName, O_RDWR | O_SYNC);
    if (g_loIntNumFd < 0) {
        std::fprintf(stderr, "%s: open() Error.\n ", "lo_intRestore");
        return -1;
    }
    struct stat st;
    if (fstat(g_loIntNumFd, &st) != 0 || st.st_size != static_cast<off_t>(sizeof(int32_t))) {
        std::fprintf(stderr, "%s: number file size error(%lld).\n", "lo_intRestore", static_cast<long long>(st.st_size));
        number_to_memory();
        return -1;
    }
    void *map = mmap(nullptr, sizeof(int32_t), PROT_READ | PROT_WRITE, MAP_SHARED, g_loIntNumFd, 0);
    if (map == MAP_FAILED) {
        std::fprintf(stderr, "%s: mmap() Error.\n ", "lo_intRestore");
        number_to_memory();
        return -1;
    }
    gp_loIntMap = map;
    gp_loIntCurNo = static_cast<int32_t *>(map);
    const int32_t number = *gp_loIntCurNo;
    if (number < 0 || number > LO_INT_BACKUP_MAX) {
        std::fprintf(stderr, "%s: backup number error(%d).\n", "lo_intRestore", number);
        number_to_memory();
        g_loIntBackupInfo.curNo = 0;
        return -1;
    }
    g_loIntBackupInfo.curNo = number;
    if (lo_intLoadBackup() != 0) {
        number_to_memory();
        g_loIntBackupInfo.curNo = 0;
        return -1;
    }
    return 0;
}

// The number file and every slot file removed, then a first start again.
int lo_intRecover()
{
    number_to_memory();
    unlink(g_loIntNumFileName);
    for (int slot = 9; slot >= 0; --slot) {
        set_slot_digit(slot);
        unlink(g_loIntFileName);
    }
    g_loIntBackupInfo.curNo = 0;
    if (lo_intInitEdl(true) != 0)
        return -1;
    if (lo_intNewExec() != 0)
        return -1;
    return lo_intRestore();
}

void lo_intInitAfter()
{
    g_loIntBackupInfo.undoLmt = g_loIntBackupInfo.curNo;
    g_loIntBackupInfo.redoLmt = g_loIntBackupInfo.curNo;
    g_loIntBackupTrigger = 0;
}

// After a step of undo or redo: the slot loaded, the DM records brought back.
int lo_intStep(DM_DATA *dm, DM_DATA *np)
{
    const int r = lo_intLoadBackup();
    if (r == -1) {
        lo_intDisableHDD();
        g_zek_system_error_disp |= LO_SYSERR_EDL_BACKUP;
    }
    loIntLoadDMBackup(dm, np);
    return r;
}

// ---- interfaces ---------------------------------------------------------------------

int lo_intInit()
{
    g_loIntErr = 0;
    const bool dm_ok = lo_intInitInternalData(false) == 0;
    if (lo_intInitEdl(true) == 0) {
        if (lo_intNewExec() != 0)
            g_loIntErr |= LO_SYSERR_EDL_BACKUP;
        // The list is restored even without the DM backups, so that no edit
        // of the last run is lost; the ring is turned off below.
        if (g_loIntErr == 0 && lo_intRestore() != 0)
            g_loIntErr |= lo_intRecover() == 0 ? LO_SYSERR_EDL_RESTORE : (LO_SYSERR_EDL_RESTORE | LO_SYSERR_EDL_BACKUP);
    }
    if (!dm_ok) {
        std::fprintf(stderr, "%s: cannot use EDL Backup/Undo/Redo.\n", "lo_intInit");
        g_loIntErr |= LO_SYSERR_EDL_BACKUP;
    }
    lo_intInitAfter();
    if (g_loIntErr == 0)
        return 0;
    g_zek_system_error |= g_loIntErr;
    if (g_loIntErr & (LO_SYSERR_EDL_MEM | LO_SYSERR_EDL_BACKUP))
        lo_intDisableHDD();
    return -1;
}

lm_edit_data *lo_intGetEdl() { return gp_loIntEdl; }

void lo_intUseEdl(lm_edit_data *edl) { gp_loIntEdl = edl != nullptr ? edl : gp_loIntOwnEdl; }

void lo_intBackupTrigger()
{
    g_loIntBackupTrigger = 1;
    lo_intSaveDMBackup();
}

int lo_intBackup()
{
    if (!g_loIntBackupTrigger)
        return 0;
    g_loIntBackupTrigger = 0;
    if (!ring_on())
        return 0;
    lo_int_backup_info &b = g_loIntBackupInfo;
    b.curNo = next_slot(b.curNo);
    b.redoLmt = b.curNo;
    if (b.curNo == b.undoLmt)
        b.undoLmt = next_slot(b.undoLmt);
    int r = lo_intSaveBackup();
    if (r == 0)
        r = lo_intCurNoOut();
    if (r == -1) {
        lo_intDisableHDD();
        g_zek_system_error_disp |= LO_SYSERR_EDL_BACKUP;
        return -1;
    }
    return lo_intRegPreBackup();
}

int lo_intUndoReady() { return ring_on() && g_loIntBackupInfo.undoLmt != g_loIntBackupInfo.curNo ? 1 : 0; }

int lo_intRedoReady() { return ring_on() && g_loIntBackupInfo.redoLmt != g_loIntBackupInfo.curNo ? 1 : 0; }

int lo_intUndo(DM_DATA *dm, DM_DATA *np)
{
    if (!lo_intUndoReady()) {
        // Nothing to go back to (or the ring is off): the records stay.
        copy_dm(dm, dm_get_cur_dmdata());
        copy_dm(np, dm_get_new_page_dmdata());
        return -1;
    }
    if (g_loIntBackupInfo.redoLmt == g_loIntBackupInfo.curNo)
        lo_intSaveDMBackup();
    g_loIntBackupInfo.curNo = prev_slot(g_loIntBackupInfo.curNo);
    return lo_intStep(dm, np);
}

int lo_intRedo(DM_DATA *dm, DM_DATA *np)
{
    if (!lo_intRedoReady()) {
        copy_dm(dm, dm_get_cur_dmdata());
        copy_dm(np, dm_get_new_page_dmdata());
        return -1;
    }
    g_loIntBackupInfo.curNo = next_slot(g_loIntBackupInfo.curNo);
    return lo_intStep(dm, np);
}

int lo_intReinit(const char *path)
{
    if (g_loIntFileName[0] == 0)
        lo_intSetBackupFileName();
    g_loIntErr = 0;
    int r = lo_intInitInternalData(true);
    const bool dm_ok = g_loIntDm != nullptr && g_loIntNP != nullptr;
    if (lo_intInitEdl() != 0)
        r = -1;
    if (r == 0 && path != nullptr)
        r = lo_intLoadBackupFromFile(lo_board_path(path).c_str());
    // Slot 0 holds the new list also when no image was loaded, so that a
    // restart does not bring back the list that was left.
    if (r == 0)
        r = lo_intSaveBackup();
    if (!dm_ok) {
        std::fprintf(stderr, "%s: cannot use EDL Backup/Undo/Redo.\n", "lo_intReinit");
        g_zek_system_error_disp |= LO_SYSERR_EDL_BACKUP;
        r = -1;
    }
    if (r == -1)
        lo_intDisableHDD();
    return r;
}

int lo_intMakeEmpEdl(const char *path)
{
    if (path == nullptr)
        return -1;
    const std::string file = lo_board_path(path);
    FILE *fp = std::fopen(file.c_str(), "wb");
    if (fp == nullptr) {
        std::fprintf(stderr, "%s: fopen() error.[0x%x]\n", "lo_intMakeEmpEdl", static_cast<unsigned>(errno));
        return -1;
    }
    void *buf = std::malloc(LO_INT_EDL_SIZE);
    if (buf == nullptr) {
        std::fprintf(stderr, "%s: malloc() error.[0x%x]\n", "lo_intMakeEmpEdl", static_cast<unsigned>(errno));
        std::fclose(fp);
        return -1;
    }
    int result = 0;
    lm_edit_data *l = lm_initEditList(buf, LO_INT_EDL_SIZE);
    if (l == nullptr) {
        std::fprintf(stderr, "%s: lm_initEditList()\n", "lo_intMakeEmpEdl");
        result = -1;
    } else {
        const int r = lm_saveEDLImage(l, fp);
        if (r != 0) {
            std::fprintf(stderr, "%s: lm_saveEDLImage() error.[0x%x]\n", "lo_intMakeEmpEdl", static_cast<unsigned>(r));
            result = -1;
        }
    }
    if (std::fclose(fp) != 0)
        result = -1;
    std::free(buf);
    return result;
}

void lo_intDisableHDD()
{
    g_loIntBackupInfo.curNo = -1;
    g_loIntBackupInfo.max = -1;
    g_loIntBackupInfo.undoLmt = -1;
    g_loIntBackupInfo.redoLmt = -1;
}
