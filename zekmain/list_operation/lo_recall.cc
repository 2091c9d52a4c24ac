// Recalling stored edits into the DM record (by number, neighbourhood,
// timecode, reel, note keyword or track), deleting, moving, copying,
// appending and merging edits, the EDL scroll rows, and the drivers of the
// gap list, the reel summary and the quick trace. Changes of the list also
// ask for the work on the register directories of the edits.
#include "zekmain/list_operation/lo.h"
#include "zekmain/list_operation/lo_int_local.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/lm/lm.h"
#include "zekmain/lm/lm_jobs.h"

// Recalls first settle on an edit number; those that fill a DM then pass through
// lo_RecallEditNumber, which rebuilds the reel-name table declared here, has the engine unpack the
// edit into a static DC and converts that DC into the caller's DM. Backward searches work from the
// list's current edit, so positioning the list and searching it belong together. Deletions collect
// the register links while the edits still exist and ask for directory work only once the list has
// really changed. The gap list and the quick trace are set up by one call and advanced by repeated
// steps, with the progress kept in the caller's job structure. The static buffers are shared by
// successive calls, so two calls must not overlap.
uint8_t lo_reel_data[LOGID_MAX * 7];

namespace {

DC_DATA Rcl_Dc; // the recalled edit before its conversion into the DM
char Gap_Reel[8]; // the recorder reel the gap-list job points at

// Cell 0 of a list is its header, so the list's own address can be read as lm_list_info.
const lm_list_info *info(lm_edit_data *l) { return reinterpret_cast<const lm_list_info *>(l); }

// Called only after the engine has accepted a change, so a refused operation neither marks a
// backup nor redraws the rows.
void mark_and_refresh()
{
    lo_intBackupTrigger();
    req_scroll_data();
}

// Search results share one value for numbers and failures: 0, negative codes and anything above
// LM_EDITNO_MAX count as no hit.
bool found(int32_t n) { return n > 0 && n <= LM_EDITNO_MAX; }

// Where a backward recall starts: just before a recalled DM's edit (false
// when that edit is the first and the recall does not wrap, or it is gone),
// else at the last edit.
bool start_before(lm_edit_data *l, const DM_DATA *dm, bool recalled, bool wrap)
{
    if (!recalled) {
        lm_gotoBottomEdit(l);
        return true;
    }
    // The position is needed besides the number because the first edit has nothing before it to
    // step back to; position 0 is therefore settled separately below.
    const int32_t pos = lo_CvtNumPos(dm->editnum);
    if (pos < 0 || lm_gotoEditNum(l, dm->editnum) == 0)
        return false;
    if (pos == 0) {
        if (!wrap)
            return false;
        // Wrapping from the first edit continues at the end of the list: with edits at positions 0
        // to 9 and the DM at 0, the search starts at 9.
        lm_gotoBottomEdit(l);
        return true;
    }
    return lm_stepBackEdit(l) != 0;
}

// A backward search from the start of start_before; with wrap a second
// search from the last edit when the first finds nothing.
template <typename Search>
int32_t search_back(lm_edit_data *l, const DM_DATA *dm, bool recalled, bool wrap, Search search)
{
    if (!start_before(l, dm, recalled, wrap))
        return -1;
    int32_t n = search(l);
    if (!found(n) && wrap) {
        // The first search moved on from the DM's place, so the list has to be positioned again.
        // Starting at the last edit lets this pass reach the edits behind the DM's own, and that
        // edit itself.
        lm_gotoBottomEdit(l);
        n = search(l);
    }
    return found(n) ? n : -1;
}

// A backward recall into out. It starts before the DM's own edit when the
// DM was recalled (by_number: when its number is in the list), else at the
// last edit.
template <typename Search>
int recall_from(const DM_DATA *dm, DM_DATA *out, bool wrap, bool by_number, Search search)
{
    lm_edit_data *l = lo_filled_edl();
    if (l == nullptr || dm == nullptr || out == nullptr)
        return -1;
    // Two tests decide whether the DM has a place in the list: by_number looks its number up,
    // otherwise the recall tag alone decides. A tagged DM whose edit has since gone makes
    // start_before fail and the recall answers -1.
    const bool from_dm = by_number ? dm->editnum <= LM_EDITNO_MAX && lo_chk_edt_num_ext(dm->editnum)
                                   : (dm->edittag & DM_EDITTAG_RECALL) != 0;
    const int32_t n = search_back(l, dm, from_dm, wrap, search);
    if (n < 0)
        return -1;
    // The separate failure codes of lo_RecallEditNumber are folded into -1 here; lo_RecallTimeCode
    // does its own search in order to keep them.
    return lo_RecallEditNumber(static_cast<uint16_t>(n), out) == 0 ? 0 : -1;
}

// The DM's recall tag, not its number, sets the starting point here.
template <typename Search>
int recall_back(const DM_DATA *dm, DM_DATA *out, bool wrap, Search search)
{
    return recall_from(dm, out, wrap, false, search);
}

// The recorder and player timecode recalls start before the DM's own edit
// when its number is in the list, else at the last edit; no wrap.
template <typename Search>
int recall_by_number(const DM_DATA *dm, DM_DATA *out, Search search)
{
    return recall_from(dm, out, false, true, search);
}

// The answer of a reel-summary call: 0 (also for a full table), else -1 with
// a line.
int summary_result(const char *fn, const char *call, int r)
{
    if (r == LM_OK || r == LM_FULL)
        return 0;
    std::fprintf(stderr, "[%s]:%s ret=%d\n", fn, call, r);
    return -1;
}

// Turns the engine's plain failure -1 into "no rows" but lets the more specific codes through: 5
// stays 5, -1 becomes 0 and -4 stays -4. Callers must therefore still expect negative answers.
int32_t pass_on(int32_t r) { return r > 0 || r < -1 ? r : 0; }

// The number of edits of a stored EDL image; -1 when it cannot be read.
int32_t image_edits(const char *path)
{
    FILE *fp = std::fopen(path, "rb");
    if (fp == nullptr)
        return -1;
    const int32_t n = lm_countEdit_EDLimage(fp);
    std::fclose(fp);
    return n < 0 ? -1 : n;
}

using ScrollByPosFn = int32_t (*)(lm_edit_data *, SCRL_DATA *, uint16_t, uint16_t, int32_t);

// Scroll rows read from a position (forward or backward).
int32_t scroll_by_pos(ScrollByPosFn fn, int32_t pos, int32_t count, int32_t disp, SCRL_DATA *rows)
{
    lm_edit_data *l = lo_intGetEdl();
    // The engine takes the position as 16 bits. Without the upper limit 65536 would narrow to 0
    // and read rows from the top of the list.
    if (l == nullptr || rows == nullptr || count <= 0 || pos < 0 || pos > 0xFFFF)
        return 0;
    return pass_on(fn(l, rows, static_cast<uint16_t>(pos), static_cast<uint16_t>(count), disp));
}

} // namespace

// ---- recalls ------------------------------------------------------------------------------

void lo_cvt_reel_data()
{
    // The table is flat with 7 bytes for each log id, so the name of id 3 starts at byte 21. It is
    // refilled before each recall so that the names come from the current auxiliary setup.
    const _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    for (int32_t i = 0; i < static_cast<int32_t>(LOGID_MAX); i++)
        zek_auxsetup_get_reel_name(aux, reinterpret_cast<char *>(lo_reel_data + 7 * i), i);
}

// Keeps two failures apart for the callers: -1 when the edit is not in the list, -2 when there is
// no list or the engine reports a plain failure.
int lo_rcl_edt_num(uint16_t num, const uint8_t *reels, DC_DATA *dc)
{
    lm_edit_data *l = lo_intGetEdl();
    if (l == nullptr)
        return -2;
    switch (lm_recallEdit(l, num, reels, dc)) {
    case LM_EDIT_NOT_FOUND:
        return -1;
    case LM_FAILED:
        return -2;
    default:
        return 0;
    }
}

int lo_RecallEditNumber(uint16_t num, DM_DATA *out)
{
    if (out == nullptr)
        return -2;
    lo_cvt_reel_data();
    // The buffer is static, so anything the engine does not write for this edit would otherwise
    // still hold data of the edit recalled before.
    std::memset(&Rcl_Dc, 0, sizeof(Rcl_Dc));
    const int r = lo_rcl_edt_num(num, lo_reel_data, &Rcl_Dc);
    if (r != 0)
        return r;
    // Conversion comes only after a successful recall, so on failure the caller's DM keeps its
    // contents.
    dm_dc_conv(out, &Rcl_Dc);
    return 0;
}

// Answers 1 for success and 0 for failure, the reverse of the number recalls, and hands over the
// DC without converting it to a DM.
int lo_RecallPosition(int32_t position, DC_DATA *out)
{
    if (out == nullptr)
        return 0;
    const uint16_t num = lo_CvtPosNum(position);
    if (num == LO_NO_EDIT)
        return 0;
    lo_cvt_reel_data();
    return lo_rcl_edt_num(num, lo_reel_data, out) == 0 ? 1 : 0;
}

// Only the sign of offset counts: 5 moves one edit forward just as 1 does, and 0 or less moves one
// back. The answer is 0 for a recalled edit, 1 when already at the first edit, 2 when nothing
// follows, and -1 on failure.
int lo_RecallOffset(const DM_DATA *dm, int offset, DM_DATA *out)
{
    if (dm == nullptr || out == nullptr)
        return -1;
    const bool recalled = (dm->edittag & DM_EDITTAG_RECALL) != 0;
    const int32_t count = lo_get_edt_cnt();
    int32_t pos;
    if (offset > 0) {
        // A DM that was not recalled is treated as standing behind the last edit, so there is
        // nothing further forward.
        if (!recalled)
            return 2;
        if (lo_ChkEditExist() == 0)
            return -1;
        pos = lo_CvtNumPos(dm->editnum);
        if (pos < 0)
            return -1;
        // With 10 edits the last position is 9; a DM recalled from there answers 2 and out is left
        // alone.
        if (pos == count - 1)
            return 2;
        pos += 1;
    } else {
        if (lo_ChkEditExist() == 0)
            return -1;
        if (recalled) {
            pos = lo_CvtNumPos(dm->editnum);
            if (pos < 0)
                return -1;
            if (pos == 0)
                return 1;
            pos -= 1;
        } else {
            // Going back from an edit that was not recalled gives the last stored edit, position 9
            // of 10.
            pos = count - 1;
        }
    }
    const uint16_t num = lo_CvtPosNum(pos);
    if (num == LO_NO_EDIT)
        return -1;
    return lo_RecallEditNumber(num, out) == 0 ? 0 : -1;
}

int lo_RecallTimeCode(const DM_DATA *dm, const char *reel, const TCPOS *tc, DM_DATA *out)
{
    lm_edit_data *l = lo_filled_edl();
    if (l == nullptr || dm == nullptr || out == nullptr || reel == nullptr || tc == nullptr)
        return -1;
    // Wraps, so a match behind the DM's own edit is still found after the search towards the top
    // has failed.
    const int32_t n = search_back(l, dm, (dm->edittag & DM_EDITTAG_RECALL) != 0, true,
                                  [&](lm_edit_data *e) { return lm_getEditNoByTCRev(e, reel, tc); });
    if (n < 0)
        return -1;
    // The recall's own code: -1 no such edit, -2 list unusable.
    return lo_RecallEditNumber(static_cast<uint16_t>(n), out);
}

int lo_RecallReelName(const DM_DATA *dm, const char *reel, DM_DATA *out)
{
    if (reel == nullptr)
        return -1;
    return recall_back(dm, out, true, [&](lm_edit_data *e) { return lm_getEditNoByReelRev(e, reel); });
}

int lo_RecallNoteKeyword(const DM_DATA *dm, const char *keyword, DM_DATA *out)
{
    if (keyword == nullptr)
        return -1;
    return recall_back(dm, out, true, [&](lm_edit_data *e) { return lm_srchNoteTopRev(e, keyword); });
}

int lo_RecallRecReelName(const DM_DATA *dm, const char *reel, DM_DATA *out)
{
    if (reel == nullptr)
        return -1;
    // No wrap: once the search from the DM's place finds nothing, the answer is -1 even if a later
    // edit would match.
    return recall_back(dm, out, false, [&](lm_edit_data *e) { return lm_getEditNoByRecReelRev(e, reel); });
}

int lo_RecallTimeTrack(const DM_DATA *dm, const char *reel, const char *tc_text, DM_DATA *out)
{
    if (reel == nullptr || tc_text == nullptr)
        return -1;
    return recall_back(dm, out, false, [&](lm_edit_data *e) { return lm_srchTimeTrack(e, reel, tc_text); });
}

int lo_RecallEdtModRecTimeCode(const DM_DATA *dm, uint32_t edit_mode, const char *reel, const TCPOS *tc,
                               DM_DATA *out)
{
    if (reel == nullptr || tc == nullptr)
        return -1;
    return recall_back(dm, out, false,
                       [&](lm_edit_data *e) { return lm_srchAutoTrack(e, reel, tc, edit_mode); });
}

int lo_RecallRecTimeCode(const DM_DATA *dm, const char *reel, const TCPOS *tc, DM_DATA *out)
{
    if (reel == nullptr || tc == nullptr)
        return -1;
    return recall_by_number(dm, out, [&](lm_edit_data *e) { return lm_getEditNoByRecTC(e, reel, tc); });
}

int lo_RecallPlyTimeCode(const DM_DATA *dm, const char *reel, const TCPOS *tc, DM_DATA *out)
{
    if (reel == nullptr || tc == nullptr)
        return -1;
    return recall_by_number(dm, out, [&](lm_edit_data *e) { return lm_getEditNoByPlayTC(e, reel, tc); });
}

// ---- scroll rows --------------------------------------------------------------------------

int32_t lo_RclScrlDataNum(uint16_t num, int32_t count, int32_t disp, SCRL_DATA *rows)
{
    lm_edit_data *l = lo_intGetEdl();
    if (l == nullptr || rows == nullptr || count <= 0)
        return 0;
    return pass_on(lm_getScrollEDL(l, rows, num, static_cast<uint16_t>(count), disp));
}

int32_t lo_RclScrlDataPosFwd(int32_t pos, int32_t count, int32_t disp, SCRL_DATA *rows)
{
    return scroll_by_pos(lm_getScrollEDLbyPos, pos, count, disp, rows);
}

int32_t lo_RclScrlDataPos(int32_t pos, int32_t count, int32_t disp, SCRL_DATA *rows)
{
    return lo_RclScrlDataPosFwd(pos, count, disp, rows);
}

// Same limits and result rules as the forward call; only the engine function handed to
// scroll_by_pos differs.
int32_t lo_RclScrlDataPosRev(int32_t pos, int32_t count, int32_t disp, SCRL_DATA *rows)
{
    return scroll_by_pos(lm_getScrollEDLbyPosRev, pos, count, disp, rows);
}

// ---- deleting, moving, copying, appending ------------------------------------------------

int lo_DeleteEditNumber(uint16_t first, uint16_t last, uint16_t *next)
{
    lm_edit_data *l = lo_filled_edl();
    const int32_t pl = lo_CvtNumPos(last);
    if (l == nullptr || pl < 0)
        return 0;
    if (next != nullptr) {
        // The following number is looked up while the range is still in the list, because the
        // deletion shifts the positions. If last is at position 6, the edit at 7 is reported, and
        // 0 when nothing follows.
        const uint16_t after = lo_CvtPosNum(pl + 1);
        *next = after == LO_NO_EDIT ? 0 : after;
    }
    _LoLinkBit bits{};
    // The links must be read before the deletion, since they are stored in the edits that are
    // about to go. The request for the directories waits until the deletion has succeeded,
    // otherwise edits still in the list could lose their register files.
    lm_getRegLinkBit(l, first, last, &bits);
    if (lm_deleteEdit(l, first, last) != 0)
        return 0;
    lo_req_del_reg(&bits);
    mark_and_refresh();
    return 1;
}

int lo_DeleteEditAll()
{
    lm_edit_data *l = lo_filled_edl();
    if (l == nullptr)
        return 0;
    _LoLinkBit bits{};
    // The range from 0 to LM_EDITNO_LAST is meant to take in the links of the whole list.
    lm_getRegLinkBit(l, 0, LM_EDITNO_LAST, &bits);
    // The list keeps its own size (10 MiB for the editor's own list).
    const size_t size = static_cast<size_t>(info(l)->EDLsize) * LM_CELL_SIZE;
    // The list is emptied by initialising it again in the same buffer. EDLsize counts cells of
    // 1024 bytes, so 10240 cells give 10 MiB, and it has to be read from the header before this
    // call sets the header up anew.
    if (lm_initEditList(l, size) == nullptr)
        return 0;
    lo_req_del_reg(&bits);
    mark_and_refresh();
    return 1;
}

// Moving changes only the order of the edits, so unlike deleting and copying it makes no register
// request.
int lo_MoveEdit(uint16_t first, uint16_t last, uint16_t after)
{
    lm_edit_data *l = lo_intGetEdl();
    if (l == nullptr || lm_moveEdit(l, first, last, after) != 0)
        return -1;
    mark_and_refresh();
    return 0;
}

int lo_CopyRegEdit(uint16_t first, uint16_t last, uint16_t after, uint16_t first_new)
{
    lm_edit_data *l = lo_intGetEdl();
    if (l == nullptr)
        return -1;
    // The copies are numbered from first_new, or from the highest number + 1
    // when first_new is not above it: the register copy pairs the sources
    // with the edits that really are the copies.
    const uint16_t first_copy = lo_GetCopyFirstNumber(first_new);
    // first_copy has to be worked out before this call, because the copies raise the highest
    // number. If the highest is 120 and first_new is 50, the copies start at 121; three copies
    // then make lo_GetEditNumberMax answer 123 for the request below.
    const int r = lm_copyEdit_RegLink(l, first, last, after, first_new);
    if (r == LM_BAD_EDIT_RANGE)
        return -3;
    if (r == LM_FULL)
        return -2;
    if (r != 0)
        return -1;
    lo_intBackupTrigger();
    lo_req_copy_reg(first, last, first_copy, lo_GetEditNumberMax());
    req_scroll_data();
    return 0;
}

int lo_AppendEdit(uint16_t a, uint16_t b, uint16_t c, uint16_t d)
{
    lm_edit_data *l = lo_intGetEdl();
    if (l == nullptr)
        return -1;
    const int r = lm_appendEdit(l, a, b, c, d);
    // Differing recorder reels do not count as a failure here: the list is marked and redrawn, and
    // the caller gets 0.
    if (r != LM_OK && r != LM_REELS_DIFFER)
        return -1;
    mark_and_refresh();
    return 0;
}

// ---- merging into a stored EDL --------------------------------------------------------------

int lo_MergePreChk(const char *path)
{
    if (path == nullptr)
        return 0;
    // The stored image is unpacked into a scratch list of its own, so the check leaves the edit
    // list in use untouched. That list lives inside buf, and the single free at the end releases
    // both on each path.
    void *buf = std::malloc(LO_INT_EDL_SIZE);
    if (buf == nullptr) {
        std::fprintf(stderr, "%s: malloc() error(%d)\n", __func__, errno);
        return 0;
    }
    int ok = 0;
    lm_edit_data *tmp = lm_initEditList(buf, LO_INT_EDL_SIZE);
    if (tmp == nullptr) {
        std::fprintf(stderr, "%s: lm_initEditList() error\n", __func__);
    } else if (FILE *fp = std::fopen(path, "rb"); fp == nullptr) {
        std::fprintf(stderr, "%s: fopen() error(%d)\n", __func__, errno);
    } else {
        const int r = lm_restoreEDLImage(tmp, fp);
        std::fclose(fp);
        if (r != 0) {
            std::fprintf(stderr, "%s: lm_restoreEDLImage() error(%d)\n", __func__, r);
        } else {
            const int t1 = lo_getTCType(lo_intGetEdl());
            // An image without edits has no timecode type of its own, so it takes over the type of
            // the current list and cannot clash with it.
            const int t2 = info(tmp)->listLen > 0 ? lo_getTCType(tmp) : t1;
            // Types 3 and 4 match only themselves, while types below 3 may be mixed: 1 with 2
            // gives 1, but 3 with 1 gives 0.
            ok = (t1 == 3 && t2 == 3) || (t1 == 4 && t2 == 4) || (t1 < 3 && t2 < 3) ? 1 : 0;
        }
    }
    std::free(buf);
    return ok;
}

int lo_MergeEdit(uint16_t first, uint16_t last, const char *edl_dir, const char *image_path, const char *out_path,
                 int *code)
{
    int dummy = 0;
    // With a stand-by target the result code can be written on each path without testing the
    // pointer again.
    int *c = code != nullptr ? code : &dummy;
    lm_edit_data *l = lo_intGetEdl();
    if (l == nullptr || edl_dir == nullptr || image_path == nullptr || out_path == nullptr) {
        *c = -1;
        return -1;
    }
    FILE *in = std::fopen(image_path, "rb");
    if (in == nullptr) {
        *c = -1;
        return -1;
    }
    FILE *out = std::fopen(out_path, "wb");
    // Opening for writing empties the file at once, so out_path must not name the same file as
    // image_path. Opening the input first also means that a missing image leaves an existing
    // output file as it was.
    if (out == nullptr) {
        std::fclose(in);
        *c = -1;
        return -1;
    }
    const int r = lm_mergeEDL_RegLink(l, in, out, first, last);
    // Both files are closed before the counts and links are read back by path below; until then
    // part of the output may still sit in the stream's buffer.
    std::fclose(in);
    std::fclose(out);
    *c = r;
    // Running out of edit numbers or of room still leaves a usable partial merge, so these two
    // results go on to the register work like a full success.
    if (r != LM_OK && r != LM_EDIT_NUMBERS_USED_UP && r != LM_FULL)
        return -1;
    // A merge that stopped early took only the first edits of the range:
    // their links alone are the sources of the link directories to copy.
    _LoLinkBit range{}, before{}, after{};
    int32_t merged = lo_GetEditCountRange(first, last);
    if (r != LM_OK) {
        const int32_t had = image_edits(image_path), has = image_edits(out_path);
        // The growth of the image tells how many edits were taken. It cannot be negative or exceed
        // the range, so other figures mean the files cannot be relied on for the register work.
        if (had < 0 || has < had || has - had > merged)
            return -1;
        // An image of 10 edits that grew to 13 took 3. If first is at position 4, the last edit
        // taken is at 6, which the lookup below turns into its number.
        merged = has - had;
    }
    // When nothing was merged there is no last edit to look up, and the range keeps its empty link
    // set.
    if (merged > 0) {
        const uint16_t merged_last = lo_CvtPosNum(lo_CvtNumPos(first) + merged - 1);
        if (lm_getRegLinkBit(l, first, merged_last, &range) != 0)
            return -1;
    }
    int sub = 0;
    if (lo_get_reg_link_bit(image_path, &before, &sub) != 0 || lo_get_reg_link_bit(out_path, &after, &sub) != 0)
        return -1;
    // The request gets three link sets: those of the merged source edits, and those of the image
    // before and after the merge. It must be placed before lo_intRegMerge is called.
    lo_req_merge_reg(&range, &before, &after, edl_dir);
    lo_intRegMerge();
    // The caller learns how complete the merge is: 0 for all edits, 1 when the edit numbers ran
    // out, 2 when the room ran out. The engine's own code is in *code.
    return r == LM_OK ? 0 : r == LM_EDIT_NUMBERS_USED_UP ? 1 : 2;
}

// ---- gap list, reel summary, quick trace --------------------------------------------------

int lo_GapList_init(lm_gap_list *gap, uint32_t edit_mode)
{
    lm_edit_data *l = lo_intGetEdl();
    if (l == nullptr || gap == nullptr)
        return -1;
    lo_get_mst_rec_reel(Gap_Reel);
    gap->startEdit = lo_GetEditNumberTop();
    gap->endEdit = lo_GetEditNumberEnd();
    // The job keeps this pointer for its later steps and the printout, so the name has to outlive
    // this call; a local array would not. Another init rewrites the same buffer for any job still
    // pointing at it.
    gap->p_recorderReelName = Gap_Reel;
    gap->editMode = edit_mode;
    const int r = lm_initGapList(l, gap);
    // A range that cannot be found is accepted as a successful start, not reported as an error.
    if (r == LM_OK || r == LM_RANGE_NOT_FOUND)
        return 0;
    std::fprintf(stderr, "[%s]:lm_initGapList ret=%d\n", __func__, r);
    return -1;
}

int lo_GapList_step(lm_gap_list *gap, int *code)
{
    lm_edit_data *l = lo_intGetEdl();
    if (l == nullptr || gap == nullptr)
        return -1;
    const int r = lm_stepGapList(l, gap);
    // 2 asks for another step and 1 says the list is complete: edit 3 of 8 gives 2, edit 8 of 8
    // gives 1.
    if (r == 0)
        return gap->curEditNum != gap->numsOfEdits ? 2 : 1;
    if (code != nullptr)
        *code = r;
    // Passing 12 hours also ends the job with 1. Only *code tells this from a normal end, and as a
    // good step does not write it, the caller should clear it beforehand.
    if (r == LM_OVER_12_HOURS)
        return 1;
    std::fprintf(stderr, "[%s]:lm_stepGapList ret=%d\n", __func__, r);
    return -1;
}

int lo_GapList_print(FILE *fp, const lm_gap_list *gap)
{
    TCPOS show{};
    zek_init_get_show_start_time(zek_init_get_cur_init_data(), &show);
    char text[32] = "UNDEFINED";
    // A tcfield of -1 marks a show start time that is not set; the printout then carries the word
    // UNDEFINED in its place.
    if (show.tcfield != -1)
        disp_common_make_tcpos(text, &show);
    const int r = lm_printGapList(fp, gap, text);
    if (r == 0)
        return 0;
    std::fprintf(stderr, "[%s]:lm_printGapList ret=%d\n", __func__, r);
    return -1;
}

int lo_ReelSummary(uint16_t first, uint16_t last, REEL_SUMMARY_DB *table)
{
    lm_edit_data *l = lo_intGetEdl();
    // The engine is told that the table has LM_SUMMARY_MAX rows, so the caller must provide that
    // many.
    const int r = l == nullptr ? -1 : lm_getReelSummary(l, table, LM_SUMMARY_MAX, first, last);
    return summary_result(__func__, "lm_getReelSummary", r);
}

int lo_ReelSummary_print(FILE *fp, REEL_SUMMARY_DB *table, uint16_t first, uint16_t last)
{
    lm_edit_data *l = lo_intGetEdl();
    const int r = l == nullptr ? -1 : lm_printReelSummary(l, fp, table, LM_SUMMARY_MAX, first, last);
    return summary_result(__func__, "lm_printReelSummary", r);
}

int lo_QuickTrace_init(lm_edit_data *tmp, lm_info_quicktrace *job, uint32_t mode, int *code)
{
    lm_edit_data *l = lo_intGetEdl();
    DC_DATA *dc = dc_get_cur_dcdata();
    // Starting from -1 sends missing arguments through the same exit as an engine failure, with
    // the message and *code set.
    int r = -1;
    if (l != nullptr && tmp != nullptr && job != nullptr) {
        const uint16_t num = static_cast<uint16_t>(dc->edt_num);
        // The trace runs from the first edit to the current one if that is stored, else to the
        // last edit. The limit is tested on the value before narrowing, so 65546, which would
        // narrow to 10, is not taken for edit 10.
        const uint16_t end = dc->edt_num <= LM_EDITNO_MAX && lo_chk_edt_num_ext(num) ? num : lo_GetEditNumberEnd();
        r = lm_initQuickTrace(l, tmp, dc, job, lo_GetEditNumberTop(), end, mode);
    }
    if (r >= 0)
        return 0;
    if (code != nullptr)
        *code = r;
    std::fprintf(stderr, "[%s]:lm_initQuickTrace ret=%d\n", __func__, r);
    return -1;
}

int lo_QuickTrace_step(lm_edit_data *tmp, lm_info_quicktrace *job, int *code)
{
    lm_edit_data *l = lo_intGetEdl();
    const int r = (l == nullptr || tmp == nullptr || job == nullptr) ? -1 : lm_stepQuickTrace(l, tmp, job);
    if (r < 0) {
        if (code != nullptr)
            *code = r;
        std::fprintf(stderr, "[%s]:lm_stepQuickTrace ret=%d\n", __func__, r);
        return -1;
    }
    // Here 1 asks for another step and 0 means finished, unlike lo_GapList_step, where 1 already
    // means the end.
    return job->editCount < job->totalCount ? 1 : 0;
}
