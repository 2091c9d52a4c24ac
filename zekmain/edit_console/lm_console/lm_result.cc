// The list result file: made empty at start-up, mapped shared for the life
// of the program, each report overwriting its block and setting its bit.
#include "zekmain/edit_console/lm_console/lm_result.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/panel_env.h"

// Null means not mapped; the functions below test it before they touch the file's block.
LM_RESULT_LIST *pLmResultList = nullptr;

namespace {

constexpr const char *kFileName = "lmreslist.dat";
// Kept open beside the mapping until lm_close_result_file(); -1 when there is none.
int Result_Fd = -1;

// The gap search's list in the engine's layout; copied into the file's
// block (with the address field 0) on every flush.
lm_gap_list Gap_Work;

// Copies field by field because the engine's structure holds a real address for the reel name, so
// its layout need not match the packed block of the file. Only the gap array is copied as one
// piece.
void to_file(LM_RESULT_GAPLIST *dst, const lm_gap_list *src)
{
    dst->startEdit = src->startEdit;
    dst->endEdit = src->endEdit;
    // An address has no meaning outside the running process, so the file gets 0.
    dst->p_recorderReelName = 0;
    dst->editMode = src->editMode;
    dst->numsOfEdits = src->numsOfEdits;
    dst->curEditNum = src->curEditNum;
    dst->linkTotalNum = src->linkTotalNum;
    dst->pad = 0;
    std::memcpy(reinterpret_cast<char *>(dst) + offsetof(LM_RESULT_GAPLIST, gap), src->gap, sizeof src->gap);
}

// msync with MS_SYNC waits until the mapping is written to the file; sync() then extends the flush
// to the system's other buffered data. A failed msync is printed and gives 0.
int flush(const char *fn)
{
    if (msync(pLmResultList, sizeof(LM_RESULT_LIST), MS_SYNC) != 0) {
        std::fprintf(stderr, "[%s]:msync,err=(%d)\n", fn, errno);
        return 0;
    }
    sync();
    return 1;
}

// Prints errno before close(), which may change it. The result 0 lets the caller return this call
// directly.
int fail(const char *what, const char *fn, int fd)
{
    std::fprintf(stderr, "[%s]:%s,err=(%d)\n", fn, what, errno);
    close(fd);
    return 0;
}

} // namespace

// A repeated call returns 1 and leaves the file and its reports alone. A failure at any step
// leaves pLmResultList null, so the readers find no report and the writers return 0.
int lm_init_result_file(const char *dir)
{
    static const char *fn = "lm_init_result_file";
    if (pLmResultList != nullptr)
        return 1;
    if (dir == nullptr)
        return 0;
    const std::string board = std::string(dir) + kFileName;
    const std::string path = panel_path(board);
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_SYNC | O_CLOEXEC, 0664);
    if (fd < 0) {
        std::fprintf(stderr, "[%s]:open(%s),err=(%d)\n", fn, board.c_str(), errno);
        return 0;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0)
        return fail("fstat", fn, fd);
    if (lseek(fd, 0, SEEK_SET) != 0)
        return fail("lseek", fn, fd);
    // Reports of an earlier run are dropped here; the zeros written next also leave both valid
    // bits clear.
    if (st.st_size != 0 && ftruncate(fd, 0) != 0)
        return fail("ftruncate", fn, fd);
    static const char zeros[4096] = {};
    // The file needs its full length before it is used through the mapping, since touching a
    // mapped page beyond the end of a file raises SIGBUS. The 212028 bytes go out as 51 blocks of
    // 4096 and a last one of 3132; a short write just leaves more for the next turn.
    for (size_t left = sizeof(LM_RESULT_LIST); left > 0;) {
        const size_t n = left < sizeof zeros ? left : sizeof zeros;
        const ssize_t w = write(fd, zeros, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return fail("write", fn, fd);
        left -= size_t(w);
    }
    void *m = mmap(nullptr, sizeof(LM_RESULT_LIST), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (m == MAP_FAILED)
        return fail("mmap", fn, fd);
    // The globals are set only after every step has succeeded.
    pLmResultList = static_cast<LM_RESULT_LIST *>(m);
    Result_Fd = fd;
    return 1;
}

// May be called again or without a mapping, as both globals return to their empty values. Pointers
// from lm_reelsum_get_lst() are invalid afterwards.
void lm_close_result_file()
{
    if (pLmResultList != nullptr)
        munmap(pLmResultList, sizeof(LM_RESULT_LIST));
    pLmResultList = nullptr;
    if (Result_Fd >= 0)
        close(Result_Fd);
    Result_Fd = -1;
}

int lm_gaplist_chk_list() { return pLmResultList != nullptr && (pLmResultList->valid & LM_RESULT_GAPLIST_VALID); }

// The valid bit in the file decides, but the pointer leads to Gap_Work, because the file's block
// does not have the engine's layout.
lm_gap_list *lm_gaplist_get_lst() { return lm_gaplist_chk_list() ? &Gap_Work : nullptr; }

REEL_SUMMARY_DB *lm_reelsum_get_lst()
{
    if (pLmResultList == nullptr || !(pLmResultList->valid & LM_RESULT_REELSUM_VALID))
        return nullptr;
    // This points into the shared mapping, so a change made through it changes the file.
    return &pLmResultList->reelsum;
}

lm_gap_list *lm_gaplist_work() { return &Gap_Work; }

void lm_clr_gaplist()
{
    // Only the bit falls; the gap data stay in the block until the next write.
    if (pLmResultList != nullptr)
        pLmResultList->valid &= ~LM_RESULT_GAPLIST_VALID;
}

void lm_clr_reelsum()
{
    if (pLmResultList != nullptr)
        pLmResultList->valid &= ~LM_RESULT_REELSUM_VALID;
}

// A null block means that the list already stands in Gap_Work. 0 means no mapping or a failed
// flush; in the second case the block and its bit are already set in the mapping.
int lm_write_gaplist(const lm_gap_list *block, int sync_now)
{
    if (pLmResultList == nullptr)
        return 0;
    // Gap_Work itself may be passed in; it is not copied onto itself, as memcpy does not allow
    // overlapping areas.
    if (block != nullptr && block != &Gap_Work)
        std::memcpy(&Gap_Work, block, sizeof Gap_Work);
    to_file(&pLmResultList->gaplist, &Gap_Work);
    pLmResultList->valid |= LM_RESULT_GAPLIST_VALID;
    return sync_now == 1 ? flush("lm_write_gaplist") : 1;
}

int lm_write_reelsum(const REEL_SUMMARY_DB *block, int sync_now)
{
    if (pLmResultList == nullptr)
        return 0;
    // As with the gap list, null or the file's own block means that the data are already in place
    // and only the bit is missing.
    if (block != nullptr && block != &pLmResultList->reelsum)
        std::memcpy(&pLmResultList->reelsum, block, sizeof(REEL_SUMMARY_DB));
    pLmResultList->valid |= LM_RESULT_REELSUM_VALID;
    return sync_now == 1 ? flush("lm_write_reelsum") : 1;
}
