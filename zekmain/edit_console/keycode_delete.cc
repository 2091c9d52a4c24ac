// DELETE EDIT with its ripple choice and the two-phase deletion, and the
// AUTO REC range dialog with its log pages.
#include <cstdio>
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/auto_rec_console/auto_rec_console.h"
#include "zekmain/auto_rec_console/auto_rec_log.h"
#include "zekmain/disp/disp_dlg.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_store_int.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_const_reg.h"
#include "zekmain/edit_console/keycode_vproc.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/edit_console/keycode_swvp.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"
#include "zekmain/edit_console/keycode_sync_time.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/edit_console/keycode_rclseg.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"

namespace {

// Runs two dialogs on the edit list: one deletes a range of edits, the other picks a range for
// AUTO REC and pages through its log. Opening either one presets a start and an end edit in the
// shared edit number data; each ENTER then confirms or replaces one value and moves the dialog
// step on. The delete steps also settle whether a ripple goes with the deletion. STORE does not
// delete at once: it shows the progress dialog, queues an internal key and pauses the keys, and
// the queued key then runs edl_delete().
bool is_recall_page(const DM_DATA *dm) { return dm != nullptr && (dm_get_edittag(dm) & DM_EDITTAG_RECALL) != 0; }
bool is_enter(uint16_t key) { return key == DMK_ENTER || key == DMK_ENTER2; }
_SCRPAD_DATA *pad() { return scrpad_get_cur_scrdata(); }
void pad_error(int msg) { scrpad_set_scr_err_stat(pad(), 1, msg); }

// An edit number typed (or the preset) for a delete step; false after
// marking the pad.
bool read_number(uint16_t *num)
{
    if (!edl_get_edit_num_scr(num)) {
        pad_error(DISP_ERROR_MSG_EDIT_NOT_FOUND);
        return false;
    }
    return true;
}

// With no edit in the list the dialog closes with the not-found error; true
// then.
bool no_edits()
{
    if (lo_get_edt_cnt() > 0)
        return false;
    keycode_init_dlg();
    disp_set_dlg_err(DISP_ERROR_MSG_EDIT_NOT_FOUND, 1);
    return true;
}

} // namespace

// Turns the list's answer, 1 for a usable range, into the 0 or -1 form that the range steps test.
int edl_chk_order(uint16_t a, uint16_t b) { return lo_ChkEditNumberRange(a, b) == 1 ? 0 : -1; }

// Works on a copy of the number, so a refused entry leaves the preset and the step as they were.
// When also is given it receives the same number, which makes the start edit the default end:
// entering 12 and then pressing ENTER on the unchanged end gives the range 12 to 12.
bool edl_take_range_first(uint16_t key, uint16_t *first, uint16_t *also, int next)
{
    if (!is_enter(key))
        return false;
    uint16_t num = *first;
    if (!read_number(&num))
        return false;
    if (also)
        *also = num;
    *first = num;
    scrpad_data_clear(pad());
    keycode_set_dlg_step(next);
    return true;
}

// Unlike the first number, this one must also pass the order check against first before it
// replaces *last. The step is left to the caller, because what follows the end differs between the
// delete range and the ripple range.
bool edl_take_range_last(uint16_t key, uint16_t first, uint16_t *last)
{
    if (!is_enter(key))
        return false;
    uint16_t num = *last;
    if (!read_number(&num))
        return false;
    if (edl_chk_order(first, num) != 0) {
        pad_error(DISP_ERROR_MSG_EDIT_ODR_INVER);
        return false;
    }
    *last = num;
    scrpad_data_clear(pad());
    return true;
}

// Proposes a ripple on the master reel from the given edit to the last edit of the list; the two
// range steps that follow let the operator narrow it. The copy takes the size of rpl_reel, so that
// field must not be larger than the 8 bytes of master.
void edl_ripple_preset(RPL_DATA *r, uint16_t start)
{
    char master[8];
    edl_get_master_reel(master);
    std::memcpy(r->rpl_reel, master, sizeof r->rpl_reel);
    r->rpl_start = start;
    r->rpl_end = lo_GetEditNumberEnd();
}

// Nothing to do here, since the delete dialog keeps its entries in the data behind
// edl_get_edit_num_data() and edl_get_ripple_data() and has no variables of its own.
void edl_delete_reset() {}

// ---- DELETE EDIT -------------------------------------------------------------

void keycode_dmmod_delete()
{
    if (keycode_get_bkgd_dlg_mode() != DLG_MODE_INIT)
        return;
    if (no_edits())
        return;
    EDIT_NUM_DATA *e = edl_get_edit_num_data();
    DM_DATA *cur = dm_get_cur_dmdata();
    // On a recall page the edit on show is the preset for both ends. Otherwise 0xFFFF marks that
    // there is no preset.
    e->start = e->end = is_recall_page(cur) ? dm_get_editnum(cur) : uint16_t(0xFFFF);
    keycode_set_dlg_mode(DLG_MODE_EDL_DEL);
    keycode_set_dlg_step(DLG_STEP_EDIT_DEL_START);
    disp_set_func(DISP_FUNC_KEY_NO);
}

void keycode_dlgmod_delete(uint16_t key)
{
    EDIT_NUM_DATA *e = edl_get_edit_num_data();
    RPL_DATA *r = edl_get_ripple_data();
    const int step = keycode_get_dlg_step();
    // The comparison relies on the order of the step constants. The steps asking for the ripple
    // range lie inside it too, so STORE can accept the preset ripple range without confirming its
    // two numbers.
    const bool exec_step = step >= DLG_STEP_EDIT_DEL_RPL_START && step <= DLG_STEP_EDIT_DEL_NO_RPL_EXEC;
    if (key == DMK_INT_DELETE) {
        if (exec_step)
            edl_delete();
        return;
    }
    if (key == DMK_STORE) {
        if (!exec_step)
            return;
        // First phase: the progress dialog goes up and DMK_INT_DELETE is queued, so the deletion
        // itself starts when that key comes back through this handler. The keys stay paused until
        // edl_delete() calls continue_pfkey().
        disp_progress_dlg(DISP_DLG_TITLE_MAX, DISP_DLG_MSG_PROGRESS, 0);
        pclIntPipSendKeyCode(DMK_INT_DELETE);
        pause_pfkey();
        return;
    }
    switch (step) {
    case DLG_STEP_EDIT_DEL_START:
        edl_take_range_first(key, &e->start, &e->end, DLG_STEP_EDIT_DEL_END);
        return;
    case DLG_STEP_EDIT_DEL_END: {
        if (!edl_take_range_last(key, e->start, &e->end))
            return;
        // The ripple question is asked when the master reel check answers true and the ripple mode
        // is 1. The other two outcomes set rpl_flag to 1, meaning no ripple, and go straight to a
        // step where STORE deletes; they differ just in the step.
        if (edl_master_reel_check(e->start, e->end)) {
            if (zek_init_get_edl_ripple_mod(zek_init_get_cur_init_data()) == 1) {
                keycode_set_dlg_step(DLG_STEP_EDIT_DEL_RPL_SELECT);
                disp_set_func(DISP_FUNC_KEY_RIPPLE);
                return;
            }
            r->rpl_flag = 1;
            keycode_set_dlg_step(DLG_STEP_EDIT_DEL_RPL_OFF_EXEC);
        } else {
            r->rpl_flag = 1;
            keycode_set_dlg_step(DLG_STEP_EDIT_DEL_NO_RPL_EXEC);
        }
        disp_set_func(DISP_FUNC_KEY_NO);
        return;
    }
    case DLG_STEP_EDIT_DEL_RPL_SELECT:
        if (is_enter(key)) {
            // Flag 0 means ripple. The range is preset from the first deleted edit, and the shift
            // is worked out from the delete range, so later changes to the ripple range do not
            // alter the shift.
            r->rpl_flag = 0;
            keycode_set_dlg_step(DLG_STEP_EDIT_DEL_RPL_START);
            disp_set_func(DISP_FUNC_KEY_NO);
            edl_ripple_preset(r, e->start);
            edl_del_ripple_calc_tc();
        } else if (key == DMK_F10) {
            r->rpl_flag = 1;
            keycode_set_dlg_step(DLG_STEP_EDIT_DEL_RPL_OFF_EXEC);
            disp_set_func(DISP_FUNC_KEY_NO);
        }
        return;
    case DLG_STEP_EDIT_DEL_RPL_START:
        edl_take_range_first(key, &r->rpl_start, nullptr, DLG_STEP_EDIT_DEL_RPL_END);
        return;
    case DLG_STEP_EDIT_DEL_RPL_END:
        if (edl_take_range_last(key, r->rpl_start, &r->rpl_end))
            keycode_set_dlg_step(DLG_STEP_EDIT_DEL_RPL_EXEC);
        return;
    default:
        return;
    }
}

// The shift is the earliest recorder IN minus the latest recorder OUT of the deleted edits,
// normally negative, so that what follows moves up to close the gap. With the IN at field 600 and
// the OUT at field 900 it is -300. Start and end of the delete range must be settled before the
// call.
void edl_del_ripple_calc_tc()
{
    RPL_DATA *r = edl_get_ripple_data();
    const EDIT_NUM_DATA *e = edl_get_edit_num_data();
    lo_GetTCRecVideoMinRng(e->start, e->end, &r->rpl_in);
    lo_GetTCRecVideoMaxRng(e->start, e->end, &r->rpl_out);
    TcSetDurData(&r->rpl_shift, r->rpl_in.tcfield - r->rpl_out.tcfield, r->rpl_out.tctype);
}

int edl_delete()
{
    // Resumes the keys before anything can fail, so that the error returns below do not leave them
    // paused.
    continue_pfkey();
    const EDIT_NUM_DATA *e = edl_get_edit_num_data();
    const RPL_DATA *r = edl_get_ripple_data();
    // Read before the list and the page change, since the end of the function needs to know what
    // was on show at the start.
    const bool was_recall = is_recall_page(dm_get_cur_dmdata());
    // The ripple runs while the edits to be deleted are still in the list.
    edl_ripple(r->rpl_start, r->rpl_end);
    uint16_t next = 0;
    if (lo_DeleteEditNumber(e->start, e->end, &next) != 1) {
        disp_set_dlg_err(DISP_ERROR_MSG_UNKNOWN, 1);
        return 0;
    }
    // The number is handed over by address, so the tests below use whatever value the renumbering
    // leaves in it.
    exec_auto_renumber(&next);
    // A next number of 0 means there is no following edit to recall, so a new page is set up
    // instead. If the recall of a real number fails, the answer is 0 and the beep is left out,
    // although the edits are already gone.
    if (next == 0) {
        dm_new_page_recall(13);
        if (!was_recall) {
            keycode_init_dlg();
            disp_dm_editnum();
        }
        disp_scrl_area();
    } else if (dm_recall_editnum(next, 1) != 0) {
        return 0;
    }
    keycode_edl_op_set_beep();
    return 1;
}

// ---- AUTO REC ------------------------------------------------------------------

void keycode_dmmod_auto_rec()
{
    dm_evt_dlg_end();
    if (no_edits())
        return;
    EDIT_NUM_DATA *e = edl_get_edit_num_data();
    DM_DATA *cur = dm_get_cur_dmdata();
    // The range defaults to everything from the edit on show, or from the top of the list, to the
    // last edit.
    e->start = is_recall_page(cur) ? dm_get_editnum(cur) : lo_GetEditNumberTop();
    e->end = lo_GetEditNumberEnd();
    keycode_set_dlg_mode(DLG_MODE_AUTO_REC);
    keycode_set_dlg_step(DLG_STEP_AUTO_REC_START);
    disp_set_func(DISP_FUNC_KEY_AUTO_REC);
}

void keycode_dlgmod_auto_rec_editnum_ENTER()
{
    EDIT_NUM_DATA *e = edl_get_edit_num_data();
    _SCRPAD_DATA *p = pad();
    const int step = keycode_get_dlg_step();
    // An empty pad keeps the preset and just moves on. A typed start is not compared with the end,
    // which is still the last edit of the list at that point; a typed end is checked against the
    // start.
    if (scrpad_get_cnt(p) != 0 && (step == DLG_STEP_AUTO_REC_START || step == DLG_STEP_AUTO_REC_END)) {
        const uint16_t n = lo_GetEditNumberScr(p);
        if (n == LO_NO_EDIT) {
            pad_error(DISP_ERROR_MSG_EDIT_NOT_FOUND);
            return;
        }
        if (step == DLG_STEP_AUTO_REC_START) {
            e->start = n;
        } else {
            if (edl_chk_order(e->start, n) != 0) {
                pad_error(DISP_ERROR_MSG_EDIT_ODR_INVER);
                return;
            }
            e->end = n;
        }
    }
    scrpad_data_clear(p);
    // Counts on the AUTO REC steps being numbered in sequence. Reaching the count step starts the
    // search set up by auto_rec_cnt_srch_init().
    keycode_set_dlg_step(step + 1);
    disp_set_dlg_err(0, 0);
    if (step + 1 == DLG_STEP_AUTO_REC_CNT_EDIT)
        auto_rec_cnt_srch_init();
}

void keycode_dlgmod_auto_rec(uint16_t key)
{
    if (is_enter(key)) {
        keycode_dlgmod_auto_rec_editnum_ENTER();
        return;
    }
    if (key == DMK_F10) {
        keycode_set_dlg_mode(DLG_MODE_AUTO_REC_LOG);
        keycode_set_dlg_step(DLG_STEP_AUTO_REC_LOG_SEL_FUNC);
        disp_set_func(DISP_FUNC_KEY_AUTO_REC_LOG);
        auto_rec_log_sync_popup(0);
    }
}

void keycode_dlgmod_auto_rec_log(uint16_t key)
{
    const int step = keycode_get_dlg_step();
    if (step != DLG_STEP_AUTO_REC_LOG_SEL_FUNC && step != DLG_STEP_AUTO_REC_SAVE_LOG)
        return;
    // Paging works in both log steps, but F9 pages forward just in the selection step. Saving
    // takes two keys: F8 opens the save step with its own key row, and F4 there starts the save.
    if (key == DMK_LEFT) {
        auto_rec_log_bs_popup();
        return;
    }
    if (key == DMK_RIGHT || (step == DLG_STEP_AUTO_REC_LOG_SEL_FUNC && key == DMK_F9)) {
        auto_rec_log_fs_popup();
        return;
    }
    if (step == DLG_STEP_AUTO_REC_LOG_SEL_FUNC && key == DMK_F8) {
        keycode_set_dlg_step(DLG_STEP_AUTO_REC_SAVE_LOG);
        disp_set_func(DISP_FUNC_KEY_AUTO_REC_SAVE_LOG);
        return;
    }
    if (step == DLG_STEP_AUTO_REC_SAVE_LOG && key == DMK_F4)
        file_save_log_init();
}
