// Modifications of edits in place and the drivers of the stepwise clean-up
// jobs and of the sorts, all on the internal EDL. A modification answers 1
// when done and 0 when refused; a job step 1 while more steps are due, 0
// when done and -1 on failure.
#include "zekmain/list_operation/lo.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "zekmain/disp/disp_scrl.h"
#include "zekmain/lm/lm.h"
#include "zekmain/lm/lm_jobs.h"

namespace {

// Edits the internal EDL in place by fetching the list, calling the list engine and turning its
// zero-for-success codes into the answers the consoles expect. Clean-up jobs run in three parts:
// an init call clears and fills a job record, repeated step calls advance it, and stat calls read
// its counts. Two file-wide records hold that progress, so jobs sharing a record cannot be
// interleaved; an init discards whatever was there. Sorts instead run to the end within one call
// and keep their state on the stack.
lm_info_cleanup lo_cleanup_data;         // plain and overlap clean-up
lm_info_advcleanup lo_adv_clnup_data;    // separate, join, maximize, pull-up

// Used after changes that must reach the backup as well as the screen. Record marks and
// single-edit mode changes ask for the redraw alone.
void mark_and_refresh()
{
    lo_intBackupTrigger();
    req_scroll_data();
}

// Turns an engine code into a modification's answer: 0 becomes 1, and every other code, positive
// or negative, becomes 0.
int done(int r) { return r == 0 ? 1 : 0; }

// An edit-mode change over a range, then the given refresh; 1 or 0.
int mod_edit_mode(uint16_t first, uint16_t last, uint32_t old_mode, uint32_t new_mode, void (*refresh)())
{
    lm_edit_data *l = lo_intGetEdl();
    if (l == nullptr)
        return 0;
    // Both selectors are expanded to the engine's type and channel maps first, because
    // lm_modifyEditMode takes the old and new modes in that form.
    DC_EMD o{}, n{};
    lo_cvt_edit_mode(old_mode, &o);
    lo_cvt_edit_mode(new_mode, &n);
    if (lm_modifyEditMode(l, first, last, &o, &n) != 0)
        return 0;
    // The refresh runs only after a successful change; the caller's choice decides whether a
    // backup is triggered too.
    refresh();
    return 1;
}

// The failure line of the separate, overlap, join, maximize and pull-up drivers.
void print_job_err(const char *fn, int code, uint16_t p1, uint16_t p2)
{
    std::fprintf(stderr, "[%s]:errno = %d (p1 = %d, p2 = %d)\n", fn, code, p1, p2);
}

using AdvInitFn = int (*)(lm_edit_data *, lm_info_advcleanup *, uint16_t, uint16_t, const char *);
using AdvStepFn = int (*)(lm_edit_data *, lm_info_advcleanup *);

// Common start of the separate, join, maximize and pull-up jobs. They share one record, so it is
// cleared before the engine's init fills it, and starting one of them ends the progress of
// another. Unlike the modifications it answers 0 for success and -1 for failure.
int adv_init(const char *fn, AdvInitFn init, uint16_t first, uint16_t last)
{
    lm_edit_data *l = lo_intGetEdl();
    if (l == nullptr)
        return -1;
    // Eight bytes are required: lo_get_mst_rec_reel writes a terminator at index 7.
    char reel[8];
    lo_get_mst_rec_reel(reel);
    std::memset(&lo_adv_clnup_data, 0, sizeof(lo_adv_clnup_data));
    const int r = init(l, &lo_adv_clnup_data, first, last, reel);
    if (r != 0) {
        print_job_err(fn, r, first, last);
        return -1;
    }
    return 0;
}

// The end of one step of a clean-up job: the failure line and code, 1 while
// steps are due, else 0 and the range the job covered.
template <typename Info>
int job_step(const char *fn, int r, bool failed, const Info &info, int *code, uint16_t *first, uint16_t *last)
{
    // Failure is tested before the counts, so a failed step is never taken for a finished or
    // continuing job. The range outputs stay untouched in that case.
    if (failed) {
        if (code != nullptr)
            *code = r;
        print_job_err(fn, r, info.startNum, info.endNum);
        return -1;
    }
    // With totalCount 10, a finishCount of 9 answers 1 and leaves first and last unwritten; a
    // finishCount of 10 falls through, reports the range and answers 0.
    if (info.finishCount < info.totalCount)
        return 1;
    if (first != nullptr)
        *first = info.startNum;
    if (last != nullptr)
        *last = info.endNum;
    return 0;
}

// Runs one step on the shared record. A missing list is given the code -1 and goes through
// job_step like an engine failure, so it is logged and stored in code as well.
int adv_step(const char *fn, AdvStepFn step, int *code, uint16_t *first, uint16_t *last)
{
    lm_edit_data *l = lo_intGetEdl();
    const int r = l == nullptr ? -1 : step(l, &lo_adv_clnup_data);
    return job_step(fn, r, r != 0, lo_adv_clnup_data, code, first, last);
}

// Reads the counts without advancing the job. Either output may be null, and the finished count is
// also the return value.
template <typename Info>
int job_stat(const Info &info, uint32_t *total, uint32_t *finished)
{
    if (total != nullptr)
        *total = info.totalCount;
    if (finished != nullptr)
        *finished = info.finishCount;
    return static_cast<int>(info.finishCount);
}

using SortInitFn = int (*)(lm_edit_data *, lm_sort_info *);
using SortStepFn = int (*)(lm_edit_data *, lm_sort_info *);

// One whole sort: init, work buffer, steps to the end, buffer freed.
int run_sort(SortInitFn init, SortStepFn step, int (*tc_init)(lm_edit_data *, lm_sort_info *, const char *),
             int (*tc_step)(lm_edit_data *, lm_sort_info *, const char *), const char *reel)
{
    // Either the plain pair or the tc_ pair of functions must be given. A non-null tc_ function is
    // preferred and is the only kind that receives the reel.
    lm_edit_data *l = lo_intGetEdl();
    if (l == nullptr)
        return 0;
    lm_sort_info si{};
    const int ri = tc_init != nullptr ? tc_init(l, &si, reel) : init(l, &si);
    // The init call also sets the size of the work buffer. A size of zero is refused here, before
    // malloc, whose result for zero bytes may or may not be null.
    if (ri != 0 || si.buffSize == 0)
        return 0;
    si.pSortBuff = std::malloc(si.buffSize);
    if (si.pSortBuff == nullptr)
        return 0;
    int ok = 1;
    // Each step must move finishSteps towards totalSteps, as nothing else ends the loop except an
    // error. If both are equal straight after init, no step runs and the sort counts as done.
    while (si.finishSteps != si.totalSteps) {
        const int rs = tc_step != nullptr ? tc_step(l, &si, reel) : step(l, &si);
        if (rs != 0) {
            ok = 0;
            break;
        }
    }
    // Reached after success and after a failed step alike, so the buffer is released on both ways
    // out. A failure skips the backup and redraw, and steps already taken are not undone here.
    std::free(si.pSortBuff);
    if (ok)
        mark_and_refresh();
    return ok;
}

} // namespace

// ---- modifications ----------------------------------------------------------------------

int lo_ModRecMarkOn(uint16_t num) { return lo_ModRecMark(num, num, 1); }

// Sets or clears the record mark from first to last according to on. Only a redraw is requested
// afterwards, no backup.
int lo_ModRecMark(uint16_t first, uint16_t last, int on)
{
    lm_edit_data *l = lo_intGetEdl();
    if (l == nullptr || lm_updateRmark(l, first, last, on) != 0)
        return 0;
    req_scroll_data();
    return 1;
}

// The duration is required and its tcfield is what the engine gets; in, out and reel are handed on
// unchecked. No backup or redraw is requested here after success.
int lo_ModRipple(uint16_t first, uint16_t last, const char *reel, const TCPOS *in, const TCPOS *out,
                 const TCDUR *dur)
{
    lm_edit_data *l = lo_intGetEdl();
    if (l == nullptr || dur == nullptr)
        return 0;
    return done(lm_ripple(l, first, last, in, out, reel, dur->tcfield));
}

// Renumbers from first to the last edit in list order, starting at new_first. If cur is given, it
// follows its edit to the new number.
int lo_ModRenumber(uint16_t first, uint16_t new_first, uint16_t *cur)
{
    lm_edit_data *l = lo_intGetEdl();
    if (l == nullptr || lo_ChkEditExist() == 0)
        return 0;
    // The position has to be taken before renumbering, since the old number may no longer exist,
    // or may belong to another edit, afterwards.
    const int32_t pos = cur != nullptr ? lo_CvtNumPos(*cur) : -1;
    if (lm_updateEditNum(l, first, lo_GetEditNumberEnd(), new_first) != 0)
        return 0;
    if (cur != nullptr) {
        // An edit number that was not in the list, or a position without a number now, leaves 0 in
        // cur. A refused renumbering returns earlier and leaves cur as it was.
        const uint16_t now = pos >= 0 ? lo_CvtPosNum(pos) : LO_NO_EDIT;
        *cur = now == LO_NO_EDIT ? 0 : now;
    }
    mark_and_refresh();
    return 1;
}

int lo_ModAutoRenumber()
{
    lm_edit_data *l = lo_intGetEdl();
    return l == nullptr ? 0 : done(lm_AutoRenum(l));
}

int lo_ModReelName(uint16_t first, uint16_t last, const char *old_reel, const char *new_reel)
{
    lm_edit_data *l = lo_intGetEdl();
    if (l == nullptr || lm_modifyReelName(l, first, last, old_reel, new_reel) != 0)
        return 0;
    mark_and_refresh();
    return 1;
}

// The single-edit form redraws only, while lo_ModEditModeRange also triggers the backup, even for
// a range of one edit.
int lo_ModEditMode(uint16_t num, uint32_t old_mode, uint32_t new_mode)
{
    return mod_edit_mode(num, num, old_mode, new_mode, req_scroll_data);
}

int lo_ModEditModeRange(uint16_t first, uint16_t last, uint32_t old_mode, uint32_t new_mode)
{
    return mod_edit_mode(first, last, old_mode, new_mode, mark_and_refresh);
}

// Shifts times by the difference new_tc minus old_tc, so the two positions only define an offset
// and need not be times found in the list.
int lo_ModTimeCode(uint16_t first, uint16_t last, const char *reel, const TCPOS *old_tc, const TCPOS *new_tc)
{
    lm_edit_data *l = lo_intGetEdl();
    if (l == nullptr || old_tc == nullptr || new_tc == nullptr)
        return 0;
    TCDUR off{};
    // An offset of exactly twelve hours is passed on although it does not
    // normalise.
    if (TcSubPosPos(&off, new_tc, old_tc) < 0 && TcChkDur12H(&off) == 0)
        return 0;
    if (lm_modifyTimebyReel(l, first, last, reel, off.tcfield) != 0)
        return 0;
    mark_and_refresh();
    return 1;
}

int lo_ModFieldEdit(uint16_t first, uint16_t last, const char *reel, int type)
{
    lm_edit_data *l = lo_intGetEdl();
    if (l == nullptr)
        return 0;
    // Type 0 gives field 1 with flag 0, 1 gives field 1 with flag 1, 2 gives field 2 with flag 0,
    // and 3 gives field 2 with flag 1. Other values act like type 0.
    const int32_t field = (type == 2 || type == 3) ? 2 : 1;
    const int32_t flag = (type == 1 || type == 3) ? 1 : 0;
    if (lm_modifyEditField(l, first, last, reel, field, flag) != 0)
        return 0;
    mark_and_refresh();
    return 1;
}

int lo_ModTmpXpt(uint16_t first, uint16_t last, const char *reel, int32_t kind, uint16_t old_xpt, uint16_t new_xpt)
{
    lm_edit_data *l = lo_intGetEdl();
    // A missing list takes the same path as an engine error, so the log line then shows ret=-1.
    // The null test on reel below serves the log only; the engine gets the pointer as passed.
    const int r = l == nullptr ? -1 : lm_modifyTemporaryCrosspoint(l, first, last, reel, kind, old_xpt, new_xpt);
    if (r != 0) {
        std::fprintf(stderr, "[%s]:ret=%d (p1=%d/p2=%d/p3=%s/p4=%d/p5=%d/p6=%d)\n", __func__, r, first, last,
                     reel != nullptr ? reel : "", kind, old_xpt, new_xpt);
        return 0;
    }
    mark_and_refresh();
    return 1;
}

int lo_ModFrameCtrlMode(uint16_t first, uint16_t last, const char *reel, int32_t mode)
{
    lm_edit_data *l = lo_intGetEdl();
    const int r = l == nullptr ? -1 : lm_modifyFrameControlMode(l, first, last, reel, mode);
    if (r != 0) {
        std::fprintf(stderr, "[%s]:ret=%d (p1=%d/p2=%d/p3=%s/p4=%d)\n", __func__, r, first, last,
                     reel != nullptr ? reel : "", mode);
        return 0;
    }
    mark_and_refresh();
    return 1;
}

// ---- clean-up drivers -----------------------------------------------------------------

int lo_ModAutoCleanUp(uint16_t edit)
{
    lm_edit_data *l = lo_intGetEdl();
    if (l == nullptr)
        return 0;
    char reel[8];
    lo_get_mst_rec_reel(reel);
    return done(lm_autoCleanUp_Rreel(l, edit, reel));
}

// Answers 1 for success, as the modifications do, whereas the inits of the other clean-up jobs
// answer 0.
int lo_ModInitCleanUp(uint16_t first, uint16_t last)
{
    lm_edit_data *l = lo_intGetEdl();
    if (l == nullptr)
        return 0;
    char reel[8];
    lo_get_mst_rec_reel(reel);
    std::memset(&lo_cleanup_data, 0, sizeof(lo_cleanup_data));
    return done(lm_initCleanUp_Rreel(l, first, last, &lo_cleanup_data, reel));
}

// Its answers differ from the other step drivers: any engine result of zero or more gives 1, a
// negative one gives 0 and is stored in code. A 1 therefore does not tell whether work remains;
// the counts from lo_ModStatCleanUp do. Without a list the answer is 0 and code is not written.
int lo_ModStepCleanUp(int *code)
{
    lm_edit_data *l = lo_intGetEdl();
    if (l == nullptr)
        return 0;
    char reel[8];
    lo_get_mst_rec_reel(reel);
    const int r = lm_stepCleanUp_Rreel(l, &lo_cleanup_data, reel);
    if (r >= 0)
        return 1;
    if (code != nullptr)
        *code = r;
    return 0;
}

int lo_ModStatCleanUp(uint32_t *total, uint32_t *finished)
{
    return job_stat(lo_cleanup_data, total, finished);
}

int lo_ModInitSeparateCleanUp(uint16_t first, uint16_t last) { return adv_init(__func__, lm_initSeparate, first, last); }
int lo_ModInitJoinCleanUp(uint16_t first, uint16_t last) { return adv_init(__func__, lm_initJoin, first, last); }
int lo_ModInitMaximizeCleanUp(uint16_t first, uint16_t last) { return adv_init(__func__, lm_initMaximize, first, last); }

int lo_ModInitPullupCleanUp(uint16_t first, uint16_t last)
{
    return adv_init(__func__, lm_initPullUp, first, last);
}

// Uses the plain clean-up's record rather than the advanced one, so it and lo_ModInitCleanUp
// replace each other's progress. No recorder reel is needed.
int lo_ModInitOverlapCleanUp(uint16_t first, uint16_t last)
{
    lm_edit_data *l = lo_intGetEdl();
    if (l == nullptr)
        return -1;
    std::memset(&lo_cleanup_data, 0, sizeof(lo_cleanup_data));
    const int r = lm_initCleanOlap(l, first, last, &lo_cleanup_data);
    if (r != 0) {
        print_job_err(__func__, r, first, last);
        return -1;
    }
    return 0;
}

int lo_ModStepSeparateCleanUp(int *code, uint16_t *first, uint16_t *last)
{
    return adv_step(__func__, lm_stepSeparate, code, first, last);
}
int lo_ModStepJoinCleanUp(int *code, uint16_t *first, uint16_t *last)
{
    return adv_step(__func__, lm_stepJoin, code, first, last);
}
int lo_ModStepMaximizeCleanUp(int *code, uint16_t *first, uint16_t *last)
{
    return adv_step(__func__, lm_stepMaximize, code, first, last);
}
int lo_ModStepPullupCleanUp(int *code, uint16_t *first, uint16_t *last)
{
    return adv_step(__func__, lm_stepPullUp, code, first, last);
}

int lo_ModStepOverlapCleanUp(int *code, uint16_t *first, uint16_t *last)
{
    lm_edit_data *l = lo_intGetEdl();
    const int r = l == nullptr ? -1 : lm_stepCleanOlap(l, &lo_cleanup_data);
    // Only a negative result is a failure for the overlap engine; adv_step treats any non-zero
    // code as one.
    return job_step(__func__, r, r < 0, lo_cleanup_data, code, first, last);
}

// This and the following three read the same record, so each reports whichever advanced job was
// started last, not necessarily its own.
int lo_ModStatSeparateCleanUp(uint32_t *total, uint32_t *finished)
{
    return job_stat(lo_adv_clnup_data, total, finished);
}
int lo_ModStatJoinCleanUp(uint32_t *total, uint32_t *finished)
{
    return job_stat(lo_adv_clnup_data, total, finished);
}
int lo_ModStatMaximizeCleanUp(uint32_t *total, uint32_t *finished)
{
    return job_stat(lo_adv_clnup_data, total, finished);
}
int lo_ModStatPullupCleanUp(uint32_t *total, uint32_t *finished)
{
    return job_stat(lo_adv_clnup_data, total, finished);
}
// The overlap job keeps its counts in the plain clean-up's record, hence the shared reader.
int lo_ModStatOverlapCleanUp(uint32_t *total, uint32_t *finished) { return lo_ModStatCleanUp(total, finished); }

// ---- sorts ---------------------------------------------------------------------------------

int lo_ModSortEditNumber() { return run_sort(lm_initSortEDLByEditNo, lm_stepSortEDLByEditNo, nullptr, nullptr, nullptr); }
int lo_ModSortRecTimeCode(const char *reel)
{
    // The only sort that depends on a reel, so it fills the tc_ pair and leaves the plain pair
    // null.
    return run_sort(nullptr, nullptr, lm_initSortEDLByTC, lm_stepSortEDLByTC, reel);
}
int lo_ModSortBMode() { return run_sort(lm_initSortEDLByBmode, lm_stepSortEDLByBmode, nullptr, nullptr, nullptr); }
int lo_ModSortCMode() { return run_sort(lm_initSortEDLByCmode, lm_stepSortEDLByCmode, nullptr, nullptr, nullptr); }

// The job records, for the consoles' progress and the tests.
const lm_info_cleanup *lo_get_cleanup_data() { return &lo_cleanup_data; }
// Handed out writable, unlike the plain record: changes made through this pointer act on the
// running job.
lm_info_advcleanup *lo_get_adv_clnup_data() { return &lo_adv_clnup_data; }
