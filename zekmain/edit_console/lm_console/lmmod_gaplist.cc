// SORT, REEL SUMMARY and GAP LIST: their dialogs, the two-phase sort and
// reel summary, the gap search run one engine step per pass of the
// list-management console, and the pop-up pages of both reports.
#include <cstdio>
#include <cstring>

#include "zekmain/disp/disp_dlg.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/disp/disp_popup_list.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/keycode_store_int.h"
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/netif/pcl.h"

namespace {

// Page state of the reel summary pop-up. Its dispdata points straight into pLmResultList and not
// at a copy, so it holds good as long as that result memory stays in place.
LM_REELSUM_INFO LmReelSumInfo;
LM_GAPLIST_MNG LmResGapMng;
// Runs from 0 to 2: it picks the function key row and the row of the track bit table. F10 steps it
// round, and entering the dialog puts it back to 0.
uint8_t gap_function_page;

// Stands in an edit number field of a gap row for a side that has no segment, as before the first
// segment or after the last.
constexpr uint16_t kNoSegment = 10000;

bool is_recall_page(const DM_DATA *dm) { return dm != nullptr && (dm_get_edittag(dm) & DM_EDITTAG_RECALL) != 0; }

// Guard for code about to use pLmResultList. A true return means the dialog has already been reset
// and the error set, so the caller has nothing left to do but return.
bool no_result_file(const char *fn)
{
    if (pLmResultList != nullptr)
        return false;
    std::fprintf(stderr, "[%s]:pLmResultList is null\n", fn);
    keycode_init_dlg();
    disp_set_dlg_err(DISP_ERROR_MSG_INTERNAL, 1);
    return true;
}

// ---- SORT ----------------------------------------------------------------------------

void sort_execute(int step)
{
    // Ends the key pause that DMK_STORE began in keycode_dlgmod_lm_sort. It comes before the sort
    // so that the failure return below also leaves the keys running.
    continue_pfkey();
    int ok = 0;
    switch (step) {
    case DLG_STEP_LM_SORT_EDIT_NUM_PROGRESS:
        ok = lo_ModSortEditNumber() == 1;
        break;
    case DLG_STEP_LM_SORT_R_TIME_PROGRESS: {
        char master[8];
        // The reel name is fetched again because the dialog checked it in a local buffer and
        // passed on just the step number.
        lm_get_sel_reel_name(LOGID_R, master);
        ok = lo_ModSortRecTimeCode(master) != 0;
        break;
    }
    case DLG_STEP_LM_SORT_B_MODE_PROGRESS:
        ok = lo_ModSortBMode() == 1;
        break;
    // The dialog passes on steps up to DLG_STEP_LM_SORT_C_MODE_PROGRESS, so what is left here is
    // the C mode sort.
    default:
        ok = lo_ModSortCMode() == 1;
        break;
    }
    keycode_init_dlg();
    if (!ok) {
        disp_set_dlg_err(DISP_ERROR_MSG_UNKNOWN, 1);
        return;
    }
    scrpad_data_clear(scrpad_get_cur_scrdata());
    DM_DATA *dm = dm_get_cur_dmdata();
    // The sort may have changed what stands under an edit number. A recalled page is therefore
    // recalled again by its number, while for other pages the edit number and the scroll area are
    // redrawn.
    if (is_recall_page(dm)) {
        dm_recall_editnum(dm_get_editnum(dm), 1);
    } else {
        disp_dm_editnum();
        disp_scrl_area();
    }
    keycode_edl_op_set_beep();
}

// ---- reel summary pages ------------------------------------------------------------

void reelsum_page_rows()
{
    LM_REELSUM_INFO &i = LmReelSumInfo;
    if (pLmResultList == nullptr || i.pageno == 0)
        return;
    // Pages count from 1, and 0 means an empty summary, which returned above. With 15 lines a
    // page, page 3 starts at summary[30]. The last page shows lastline rows so that it does not
    // run past the total.
    i.dispdata = &pLmResultList->reelsum.summary[size_t(i.pageline) * (i.pageno - 1)];
    i.displine = i.pageno == i.totalpage ? i.lastline : i.pageline;
}

// Turns one page forward for a positive dir, otherwise one back, wrapping at both ends: with 3
// pages, forward from 3 gives 1 and back from 1 gives 3. Nothing moves while the summary is not
// marked valid or has fewer than two pages.
void reelsum_scroll(int dir)
{
    LM_REELSUM_INFO &i = LmReelSumInfo;
    if (lm_reelsum_info_get() == nullptr || i.totalpage < 2)
        return;
    if (dir > 0)
        i.pageno = i.pageno >= i.totalpage ? 1 : i.pageno + 1;
    else
        i.pageno = i.pageno <= 1 ? i.totalpage : i.pageno - 1;
    reelsum_page_rows();
}

// ---- gap search ----------------------------------------------------------------------

int gap_row_of_page() { return lm_gaplist_chk_list() ? DISP_FUNC_KEY_LM_GAP_PAGE1 : DISP_FUNC_KEY_LM_GAP_PAGE1_WITHOUT_HNDLFILE; }

// Page 0 has two variants, with and without the list handling key, so this has to be asked again
// whenever the gap list appears or is cleared.
int gap_function_row()
{
    if (gap_function_page == 1)
        return DISP_FUNC_KEY_LM_GAP_PAGE2;
    if (gap_function_page == 2)
        return DISP_FUNC_KEY_LM_GAP_PAGE3;
    return gap_row_of_page();
}

// Prepares a search for the tracks in the mask and hands it to lmmod_gaplist_main by way of the
// console mode, the dialog step and an internal key code.
void gap_search_start(uint32_t track)
{
    if (no_result_file("lm_gaplist_search"))
        return;
    std::memset(lm_gaplist_work(), 0, sizeof(lm_gap_list));
    std::memset(&pLmResultList->gaplist, 0, sizeof(LM_RESULT_GAPLIST));
    // Must follow the memset, which would wipe it. The work list is what carries the track mask to
    // lo_GapList_init and later to the page header.
    lm_gaplist_work()->editMode = track;
    keycode_set_cons_mode(CONS_MODE_LM);
    // The step is set before the key code is sent, because lmmod_gaplist_main acts on
    // DMK_INT_LM_GAP just in the two search steps.
    keycode_set_dlg_step(DLG_STEP_LM_GAP_PRE_PROC_LIST);
    disp_set_func(DISP_FUNC_KEY_NO);
    pclIntPipSendKeyCode(DMK_INT_LM_GAP);
    pause_pfkey();
}

// Leaves the search and closes the dialog, undoing the console mode and key pause of
// gap_search_start. Error paths set their message after this call.
void gap_leave_console()
{
    keycode_set_cons_mode(CONS_MODE_DM);
    keycode_init_dlg();
    continue_pfkey();
}

// The end of a search: the list valid and flushed, back to the dialog.
void lm_gaplist_end()
{
    lm_write_gaplist(nullptr, 1);
    keycode_set_cons_mode(CONS_MODE_DM);
    keycode_set_dlg_step(DLG_STEP_LM_GAP_SEL_FUNC);
    disp_set_func(gap_function_row());
    disp_set_popup_info(DISP_POPUP_TYP_LM_GAPLIST);
    continue_pfkey();
}

// Row r of the gap page from the segments on both sides of a gap.
void gap_row(LM_GAP_INFO *row, const lm_gap_list *g, int before, int after)
{
    // Both sides start as missing. A side outside the list keeps kNoSegment and its time code
    // field is not written, so the edit number has to be tested before the time code is used.
    row->tailOfEditNum = kNoSegment;
    row->headOfEditNum = kNoSegment;
    if (before >= 0 && before < g->linkTotalNum) {
        row->tailOfEditNum = g->gap[before].tailOfEditNum;
        row->outpoint = g->gap[before].outpoint;
    }
    if (after >= 0 && after < g->linkTotalNum) {
        row->headOfEditNum = g->gap[after].headOfEditNum;
        row->inpoint = g->gap[after].inpoint;
    }
}

} // namespace

// ---- pop-up pages ------------------------------------------------------------------------

LM_REELSUM_INFO *lm_reelsum_info_get()
{
    // Null until the summary is marked valid, which lets callers use the pointer itself as the
    // test. lm_reelsum_info_record gives the same record without that test.
    return pLmResultList != nullptr && (pLmResultList->valid & LM_RESULT_REELSUM_VALID) ? &LmReelSumInfo : nullptr;
}
LM_REELSUM_INFO *lm_reelsum_info_record() { return &LmReelSumInfo; }
LM_GAPLIST_MNG *lm_gaplist_get_mng() { return &LmResGapMng; }
int lm_gaplist_get_function_page() { return gap_function_page; }

void lm_report_pages_reset()
{
    LmReelSumInfo = LM_REELSUM_INFO{};
    LmResGapMng = LM_GAPLIST_MNG{};
    LmResGapMng.start.tcfield = -1;
    LmResGapMng.end.tcfield = -1;
    gap_function_page = 0;
}

// Sets the pop-up to page 1 of the summary in memory. It has to run after reelsum.total is filled,
// since the page count comes from it.
void lm_reelsum_info_init()
{
    LM_REELSUM_INFO &i = LmReelSumInfo;
    i.dispdata = pLmResultList != nullptr ? &pLmResultList->reelsum.summary[0] : nullptr;
    i.pageline = disp_popup_reelsum_get_page_line();
    const unsigned total = pLmResultList != nullptr ? pLmResultList->reelsum.total : 0;
    // An empty summary gets page 0 of 0, which reelsum_page_rows and reelsum_scroll take as
    // nothing to show. The test on pageline also keeps the division below from dividing by zero.
    if (total == 0 || i.pageline <= 0) {
        i.displine = i.lastline = 0;
        i.pageno = i.totalpage = 0;
        return;
    }
    const unsigned per = unsigned(i.pageline);
    // Rounds up. With 15 lines a page, 32 reels give 3 pages with 2 rows on the last; 30 reels
    // give 2 pages, and the last one is full with 15.
    i.totalpage = total / per + (total % per != 0 ? 1 : 0);
    i.lastline = int(total % per != 0 ? total % per : per);
    i.pageno = 1;
    i.displine = i.totalpage == 1 ? i.lastline : i.pageline;
}

// Builds page 1 of the gap pop-up from the work list. Without a list it just clears valid, which
// also makes lm_gaplist_more_mng do nothing.
void lm_gaplist_make_mng()
{
    LM_GAPLIST_MNG &m = LmResGapMng;
    if (!lm_gaplist_chk_list()) {
        m.valid = 0;
        return;
    }
    const lm_gap_list *g = lm_gaplist_work();
    m.start.tcfield = -1;
    m.end.tcfield = -1;
    for (LM_GAP_INFO &r : m.inf)
        r.headOfEditNum = r.tailOfEditNum = kNoSegment;
    m.valid = 1;
    m.track = g->editMode;
    m.cnt = g->linkTotalNum;
    m.cur_page = 1;
    // There is one row more than there are segments, counting the gap before the first and the one
    // after the last. If a page had 10 rows, 9 segments would fill one page and 10 segments would
    // need a second.
    m.total_page = m.cnt / LM_GAPLIST_PAGE_MAX + 1;
    if (m.cnt > 0) {
        m.start = g->gap[0].inpoint;
        m.end = g->gap[m.cnt - 1].outpoint;
    }
    // With fewer than two segments there is no gap between segments. The rows stay blank, though
    // start and end are set if there is one segment.
    if (m.cnt < 2)
        return;
    // The gap before each segment, and on a page that holds the last
    // segment also the gap after it.
    const int last_row = m.cnt < LM_GAPLIST_PAGE_MAX - 1 ? m.cnt : LM_GAPLIST_PAGE_MAX - 1;
    // Row r lies between segments r - 1 and r. Row 0 has no segment before it, and the row at cnt
    // has none after it; gap_row leaves those sides as kNoSegment.
    for (int r = 0; r <= last_row; ++r)
        gap_row(&m.inf[r], g, r - 1, r);
}

// Shows the next page of gaps, and from the last page goes back to the first by building it anew.
void lm_gaplist_more_mng()
{
    LM_GAPLIST_MNG &m = LmResGapMng;
    if (!m.valid)
        return;
    if (m.cur_page >= m.total_page) {
        lm_gaplist_make_mng();
        return;
    }
    const lm_gap_list *g = lm_gaplist_work();
    for (int r = 0; r < LM_GAPLIST_PAGE_MAX; ++r) {
        // Carries on where the page before ended. With 10 rows a page, page 1 ends on the gap
        // between segments 8 and 9, so page 2 starts with i = 9, the gap between 9 and 10. Indexes
        // past the list leave blank rows.
        const int i = LM_GAPLIST_PAGE_MAX * m.cur_page - 1 + r;
        gap_row(&m.inf[r], g, i, i + 1);
    }
    ++m.cur_page;
}

// ---- dialogs -----------------------------------------------------------------------------

void lm_sort_init_step()
{
    keycode_set_dlg_mode(DLG_MODE_LM_SORT);
    keycode_set_dlg_step(DLG_STEP_LM_SORT);
    disp_set_func(DISP_FUNC_KEY_LM_SORT);
}

// Works in two phases: DMK_STORE moves to the progress step and posts DMK_INT_LM_EXEC, and the
// sort itself runs when that key code comes back.
void keycode_dlgmod_lm_sort(uint16_t key)
{
    const int step = keycode_get_dlg_step();
    if (step == DLG_STEP_LM_SORT) {
        int next = 0;
        if (key == DMK_F1) {
            next = DLG_STEP_LM_SORT_EDIT_NUM;
        } else if (key == DMK_F2) {
            char master[8];
            lm_get_sel_reel_name(LOGID_R, master);
            // The time code sort works on the reel selected for R, so with no reel name the dialog
            // ends here instead of asking for DMK_STORE.
            if (master[0] == 0) {
                keycode_init_dlg();
                disp_set_dlg_err(DISP_ERROR_MSG_UNMNT, 1);
                return;
            }
            next = DLG_STEP_LM_SORT_R_TIME;
        } else if (key == DMK_F3) {
            next = DLG_STEP_LM_SORT_B_MODE;
        } else if (key == DMK_F4) {
            next = DLG_STEP_LM_SORT_C_MODE;
        }
        if (next != 0) {
            keycode_set_dlg_step(next);
            disp_set_func(DISP_FUNC_KEY_NO);
        }
        return;
    }
    if (step < DLG_STEP_LM_SORT_EDIT_NUM || step > DLG_STEP_LM_SORT_C_MODE_PROGRESS)
        return;
    if (key == DMK_STORE && step <= DLG_STEP_LM_SORT_C_MODE) {
        // Adds the distance between the choice steps and their progress steps. This needs both
        // groups of four to be numbered without gaps and in the same order.
        keycode_set_dlg_step(step + (DLG_STEP_LM_SORT_EDIT_NUM_PROGRESS - DLG_STEP_LM_SORT_EDIT_NUM));
        pclIntPipSendKeyCode(DMK_INT_LM_EXEC);
        pause_pfkey();
    } else if (key == DMK_INT_LM_EXEC) {
        const int progress = step <= DLG_STEP_LM_SORT_C_MODE
                                 ? step + (DLG_STEP_LM_SORT_EDIT_NUM_PROGRESS - DLG_STEP_LM_SORT_EDIT_NUM)
                                 : step;
        sort_execute(progress);
    }
}

void lm_reelsum_init_step()
{
    if (no_result_file("lm_reelsum_init_step"))
        return;
    // The range starts out as the whole list, from its top edit number to its end.
    EDIT_NUM_DATA *e = edl_get_edit_num_data();
    e->start = lo_GetEditNumberTop();
    e->end = lo_GetEditNumberEnd();
    keycode_set_dlg_mode(DLG_MODE_LM_REELSUM);
    keycode_set_dlg_step(DLG_STEP_LM_REELSUM_START);
    disp_set_func(DISP_FUNC_KEY_NO);
}

void keycode_dlgmod_lm_reelsum(uint16_t key)
{
    static const char *fn = "keycode_dlgmod_lm_reelsum";
    EDIT_NUM_DATA *e = edl_get_edit_num_data();
    switch (keycode_get_dlg_step()) {
    case DLG_STEP_LM_REELSUM_START:
        edl_take_range_first(key, &e->start, nullptr, DLG_STEP_LM_REELSUM_END);
        return;
    case DLG_STEP_LM_REELSUM_END:
        // Second phase, reached in the same step once the range was accepted and this key code
        // posted. It is tested before edl_take_range_last so that it is not taken as number input.
        if (key == DMK_INT_LM_REELSUM) {
            continue_pfkey();
            if (pLmResultList == nullptr) {
                no_result_file(fn);
                return;
            }
            REEL_SUMMARY_DB &db = pLmResultList->reelsum;
            // Clears the counts of an earlier run, as total is tested below even when the engine
            // reports failure.
            std::memset(&db, 0, sizeof db);
            const int r = lo_ReelSummary(e->start, e->end, &db);
            // A total above LM_SUMMARY_MAX counts as failure even if the call returned 0. A total
            // of 0 is a success and gives an empty pop-up.
            if (r == 0 && db.total <= LM_SUMMARY_MAX) {
                if (db.total == 0)
                    std::fprintf(stderr, "[%s]:Reel Summary DB Total is 0\n", fn);
                lm_write_reelsum(nullptr, 1);
                lm_reelsum_info_init();
                keycode_set_dlg_step(DLG_STEP_LM_REELSUM_SELECT);
                disp_set_popup_info(DISP_POPUP_TYP_LM_REELSUM);
                disp_set_func(DISP_FUNC_KEY_LM_REELSUM);
                return;
            }
            if (db.total > LM_SUMMARY_MAX)
                std::fprintf(stderr, "[%s]:Reel Summary DB Total is max over\n", fn);
            disp_set_dlg_err(DISP_ERROR_MSG_UNKNOWN, 1);
            lm_clr_reelsum();
            return;
        }
        if (!edl_take_range_last(key, e->start, &e->end))
            return;
        if (no_result_file(fn))
            return;
        disp_progress_dlg(DISP_DLG_TITLE_MAX, DISP_DLG_MSG_PROGRESS, 0);
        pclIntPipSendKeyCode(DMK_INT_LM_REELSUM);
        pause_pfkey();
        return;
    case DLG_STEP_LM_REELSUM_SELECT:
        if (key == DMK_F4)
            file_save_lmlist_init();
        else if (key == DMK_F8)
            reelsum_scroll(-1);
        else if (key == DMK_F9)
            reelsum_scroll(1);
        return;
    default:
        return;
    }
}

void lm_gaplist_init_step()
{
    if (no_result_file("lm_gaplist_init_step"))
        return;
    gap_function_page = 0;
    keycode_set_dlg_mode(DLG_MODE_LM_GAP);
    keycode_set_dlg_step(DLG_STEP_LM_GAP_SEL_FUNC);
    // A list from an earlier search is shown at once, with no new search.
    if (lm_gaplist_chk_list()) {
        disp_set_func(DISP_FUNC_KEY_LM_GAP_PAGE1);
        lm_gaplist_make_mng();
        disp_set_popup_info(DISP_POPUP_TYP_LM_GAPLIST);
    } else {
        disp_set_func(DISP_FUNC_KEY_LM_GAP_PAGE1_WITHOUT_HNDLFILE);
    }
}

void keycode_dlgmod_lm_gaplist(uint16_t key)
{
    const int step = keycode_get_dlg_step();
    if (step == DLG_STEP_LM_GAP_SAVE_LIST) {
        if (key == DMK_F4)
            file_save_lmlist_init();
        return;
    }
    if (step != DLG_STEP_LM_GAP_SEL_FUNC)
        return;
    if (key == DMK_F10) {
        gap_function_page = uint8_t((gap_function_page + 1) % 3);
        disp_set_func(gap_function_row());
        return;
    }
    if (key == DMK_F9) {
        lm_gaplist_more_mng();
        return;
    }
    if (key < DMK_F1 || key > DMK_F8)
        return;
    const int f = key - DMK_F1;
    // F8 on page 0 handles the list and does not stand for a track, so it is taken before the
    // table, where its entry is 0.
    if (gap_function_page == 0 && key == DMK_F8) {
        if (lm_gaplist_chk_list()) {
            keycode_set_dlg_step(DLG_STEP_LM_GAP_SAVE_LIST);
            disp_set_func(DISP_FUNC_KEY_LM_GAP_HNDLFILE);
        }
        return;
    }
    // Track bits by page: page 0 F1 video (2), F2-F5 A1-A4; page 1 A5-A12;
    // page 2 A13-A16.
    static constexpr uint8_t bits[3][8] = {
        {2, 3, 4, 5, 6, 0, 0, 0},
        {7, 8, 9, 10, 11, 12, 13, 14},
        {15, 16, 17, 18, 0, 0, 0, 0},
    };
    // F3 on page 1 gives bits[1][2] = 9, so the search gets the mask 1 << 9 = 0x200. An entry of 0
    // marks a key without a track.
    const uint8_t bit = bits[gap_function_page % 3][f];
    if (bit != 0)
        gap_search_start(1u << bit);
}

// Runs the search one piece per key code: each unfinished pass posts DMK_INT_LM_GAP again and
// returns, so DMK_ALL_STOP can be handled between two passes.
void lmmod_gaplist_main(uint16_t key)
{
    const int step = keycode_get_dlg_step();
    const bool searching = step == DLG_STEP_LM_GAP_PRE_PROC_LIST || step == DLG_STEP_LM_GAP_MAKING_LIST;
    if (key == DMK_ALL_STOP && searching) {
        // A stop writes the list as a normal end does, but then closes the dialog instead of
        // returning to it with the pop-up.
        lm_write_gaplist(nullptr, 1);
        gap_leave_console();
        return;
    }
    if (key != DMK_INT_LM_GAP || !searching) {
        disp_set_no_ctrl();
        return;
    }
    lm_gap_list *g = lm_gaplist_work();
    if (step == DLG_STEP_LM_GAP_PRE_PROC_LIST) {
        if (pLmResultList == nullptr) {
            std::fprintf(stderr, "[%s]:list data is null\n", __func__);
            gap_leave_console();
            disp_set_dlg_err(DISP_ERROR_MSG_INTERNAL, 1);
            return;
        }
        if (lo_GapList_init(g, g->editMode) != 0) {
            gap_leave_console();
            disp_set_dlg_err(DISP_ERROR_MSG_UNKNOWN, 1);
            return;
        }
        keycode_set_dlg_step(DLG_STEP_LM_GAP_MAKING_LIST);
        pclIntPipSendKeyCode(DMK_INT_LM_GAP);
        disp_set_no_ctrl();
        return;
    }
    if (pLmResultList == nullptr) {
        std::fprintf(stderr, "[%s]:mng data is null\n", __func__);
        gap_leave_console();
        disp_set_dlg_err(DISP_ERROR_MSG_INTERNAL, 1);
        return;
    }
    int err = 0;
    const int r = lo_GapList_step(g, &err);
    // The engine returns 2 while work remains and 1 when the list is complete; other values are
    // failures.
    if (r == 2) {
        pclIntPipSendKeyCode(DMK_INT_LM_GAP);
        disp_set_no_ctrl();
        return;
    }
    lm_gaplist_end();
    if (r == 1) {
        lm_gaplist_make_mng();
        // This code comes along with a finished list: the pages are built and stay, and the
        // message is added to them.
        if (err == -39)
            disp_set_dlg_err(DISP_ERROR_MSG_OVER_12H, 1);
        return;
    }
    // lm_gaplist_end has already written the list and chosen the keys as for a good result. The
    // list is cleared here, then the pages and the function row are worked out again without it.
    lm_clr_gaplist();
    lm_gaplist_make_mng();
    disp_set_func(gap_function_row());
    disp_set_dlg_err(DISP_ERROR_MSG_UNKNOWN, 1);
}
