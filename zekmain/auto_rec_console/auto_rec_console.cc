// The auto record console (console mode 5): counts the unrecorded edits of
// the range, finds them in list order, stops for the operator where an edit
// needs it, records each (or a non-stop run of them) and marks it recorded.
// Every step that has more to do posts the internal key 0xF001 and returns
// to the main loop, so "ALL STOP" is seen between steps.
#include "zekmain/auto_rec_console/auto_rec_console.h"

#include <cstdio>
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/auto_rec_console/auto_rec_console_local.h"
#include "zekmain/auto_rec_console/auto_rec_log.h"
#include "zekmain/ax_console/ax_console.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/lm/lm_jobs.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/dm_cons.h"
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
#include "zekmain/system/zek_sys.h"

// Runs as a state machine on the dialog step: keycode_auto_rec_mod passes a key to the handler of
// the current step, and a handler with work left sets the next step and posts the step key. Once
// an edit is being recorded, the console waits for a panel answer; the res functions then mark or
// skip the edit and restart the search behind it. Search position, pause request and wrap flag are
// shared by the single and non-stop paths. The pre-cue-up walk sends devices that are not in use
// to the in points of coming edits.
int32_t Auto_Rec_Total_Edit = -1;
// Counts finished edits; a value above 0 also tells the early exits that the list needs a backup.
int32_t Auto_Rec_Proc_Edit = 0;
// A position in the list, not an edit number; lo_CvtNumPos and lo_CvtPosNum convert between the
// two.
int32_t Auto_Rec_Cur_Srch_Pos = 0;
// Set when the search wraps to the start of the range; from then on an edit with an unmounted reel
// stops for the operator and is no longer skipped.
uint8_t Auto_Rec_Rcl_End_F = 0;
// The operator's pause request, kept until the next found edit can honour it.
uint8_t Auto_Rec_Pause_F = 0;
NS_REC_SRC NS_Rec_Src;

namespace {

// The non-stop plan is large (never on the stack).
NS_REC_INF NS_Rec_Inf_Buf;
// The plan and source record of the edit being recorded.
AX_DATA Auto_Rec_Plan;
AX_SRC_DATA Auto_Rec_Src;
// The edit recalled by the pre-cue-up walk and its checked record; apart
// from the current ones, which the answers of the recording edit read.
DM_DATA Pre_Cueup_Dm;
DC_DATA Pre_Cueup_Dc;

constexpr uint16_t KEY_ALL_STOP = 0x1039;
constexpr uint16_t KEY_RET = 0x100F;
constexpr uint16_t KEY_REEL = 0x1007;
constexpr uint16_t KEY_F1 = 0x1053;
constexpr uint16_t KEY_TXT_ENTER = 13;
constexpr uint32_t LGID_R1 = 73;
constexpr uint32_t LGID_R4 = 76;
constexpr uint32_t LGID_P12 = 12;
constexpr uint8_t PORT_NONE = 255;

_ZEK_INIT_DATA *init() { return zek_init_get_cur_init_data(); }
bool skip_rec() { return zek_init_get_skip_rec(init()) == 1; }
bool cont_rec() { return zek_init_get_cont_rec(init()) == 1; }
bool nonstop_rec() { return zek_init_get_nonstop_rec(init()) == 1; }
bool pre_cueup_mode() { return zek_init_get_pre_cueup_mod(init()) == 1; }

// Device maps are three 32-bit words with one bit for each id from 0 to 76. Id 73 is bit 9 of word
// 2; higher ids are treated as absent, which keeps the index inside the array.
bool map_has(const uint32_t *map, uint32_t id) { return id <= 76 && ((map[id / 32] >> (id % 32)) & 1u); }
void map_set(uint32_t *map, uint32_t id)
{
    if (id <= 76)
        map[id / 32] |= 1u << (id % 32);
}

int step() { return keycode_get_dlg_step(); }
void set_step(int s) { keycode_set_dlg_step(s); }
// The key returns through keycode_auto_rec_mod, which acts on the step set at that time.
void post_step_key() { pclIntPipSendKeyCode(AUTO_REC_STEP_KEY); }
void redraw() { disp_set_remake_dlg(); }
void backup_if_recorded()
{
    if (Auto_Rec_Proc_Edit > 0)
        lo_intBackupTrigger();
}

// The run ended early: back to the DM console, the list marked changed
// when an edit was recorded.
void stop_run()
{
    // Closing the run leaves the edit counter alone, so the backup test after it still sees what
    // was recorded.
    auto_rec_init();
    backup_if_recorded();
}

} // namespace

NS_REC_INF *NS_Rec_Inf = &NS_Rec_Inf_Buf;

// ---- range positions -------------------------------------------------------------

int32_t auto_rec_num_pos(uint16_t num)
{
    // Number 0 means the start of the list, and 10000 or more means its last edit, so a range of 0
    // to 10000 covers everything.
    if (num == 0)
        return 0;
    if (num >= 10000)
        return lo_CvtNumPos(lo_GetEditNumberEnd());
    return lo_CvtNumPos(num);
}

int32_t auto_rec_first_pos() { return auto_rec_num_pos(edl_get_edit_num_data()->start); }

int32_t auto_rec_last_pos() { return auto_rec_num_pos(edl_get_edit_num_data()->end); }

// ---- start, end, progress --------------------------------------------------------------

void auto_rec_cnt_srch_init()
{
    // -1 stands for not yet counted, which differs from 0, a range with nothing left to record.
    Auto_Rec_Total_Edit = -1;
    Auto_Rec_Proc_Edit = 0;
    Auto_Rec_Rcl_End_F = 0;
    Auto_Rec_Pause_F = 0;
    auto_rec_init_log();
    // Mode and step are in place before the key is posted, since the key is interpreted by them.
    keycode_set_cons_mode(CONS_MODE_AUTOREC);
    set_step(DLG_STEP_AUTO_REC_CNT_EDIT);
    post_step_key();
    redraw();
    pause_pfkey();
}

// The number of the edit in progress, so it is 1 before the first one is finished.
int auto_rec_get_proc_edit() { return Auto_Rec_Proc_Edit + 1; }

int auto_rec_get_total_edit() { return Auto_Rec_Total_Edit; }

// Leaves the console: display, dialog, source monitors and function keys go back to the DM
// console. It does not reset the counters or flags; auto_rec_cnt_srch_init does that, except for
// the search position, which the count step sets.
void auto_rec_init()
{
    pclPipSendSuperEnd();
    keycode_set_cons_mode(CONS_MODE_DM);
    keycode_init_dlg();
    mon_sel_set_mondata(mon_sel_get_multi_mondata(), 1);
    continue_pfkey();
    auto_rec_log_sync_popup(1);
}

void auto_rec_unknown()
{
    stop_run();
    disp_set_dlg_err(DISP_ERROR_MSG_UNKNOWN, 1);
}

// -1 marks a device the non-stop run does not use; ns_rec_edit_rec tests for it when it collects
// the busy devices.
void ns_rec_data_init()
{
    for (uint32_t id = 0; id < LOGID_MAX; ++id)
        NS_Rec_Inf->inpos[id].tcfield = -1;
}

// ---- count ---------------------------------------------------------------------------

void auto_rec_cnt_edit()
{
    const EDIT_NUM_DATA *range = edl_get_edit_num_data();
    Auto_Rec_Total_Edit = lo_GetNoRecMarkCount(range->start, range->end);
    // Nothing to record is a normal end with a buzzer, while a negative count is reported as an
    // error.
    if (Auto_Rec_Total_Edit == 0) {
        auto_rec_init();
        alarmKeyboardBuzzer_STORE();
        return;
    }
    if (Auto_Rec_Total_Edit < 0) {
        fprintf(stderr, "[%s]:cannot count edits (%d)\n", "auto_rec_cnt_edit", Auto_Rec_Total_Edit);
        auto_rec_unknown();
        return;
    }
    if (nonstop_rec()) {
        // The source table and the emptied in points have to be ready before the check is started,
        // because both are passed to it.
        ns_rec_make_src_data(&NS_Rec_Src);
        ns_rec_data_init();
        set_step(DLG_STEP_NS_REC_SRCH_EDIT);
        disp_dm_running_time_init();
        if (lm_initNonStopCheck(lo_intGetEdl(), &NS_Rec_Src, NS_Rec_Inf, range->start, range->end) < 0) {
            auto_rec_unknown();
            return;
        }
    } else {
        set_step(DLG_STEP_AUTO_REC_SRCH_EDIT);
    }
    redraw();
    // The search starts from the first position of the range, whichever path was chosen above.
    Auto_Rec_Cur_Srch_Pos = auto_rec_first_pos();
    post_step_key();
}

// ---- finding edits -------------------------------------------------------------------------

int auto_rec_chk_live_src(const DC_DATA *dc)
{
    // Ids 13 to 20 and 62 to 69 count as live sources.
    auto live = [](uint32_t id) { return (id >= 13 && id <= 20) || (id >= 62 && id <= 69); };
    const DC_BKG &b = dc->bkg;
    if (live(b.rec.id) || live(b.aroll.id) || live(b.broll.id) || live(b.audio.id))
        return 1;
    for (uint32_t id = 0; id < LOGID_MAX; ++id)
        if (live(id) && live(b.croll[id].id))
            return 1;
    return 0;
}

// Answers 1 when the edit may be recorded without asking. The continuous-record setting overrides
// all else; without it, edit type 3, effect type 6 or any live source makes the run stop for the
// operator.
int auto_rec_chk_continuous(const DC_DATA *dc)
{
    if (cont_rec())
        return 1;
    if (dc->emd.type == 3 || dc->bkg.eff_typ == 6)
        return 0;
    return auto_rec_chk_live_src(dc) ? 0 : 1;
}

void auto_rec_edit_srch_restart()
{
    set_step(DLG_STEP_AUTO_REC_SRCH_EDIT);
    post_step_key();
    redraw();
    pause_pfkey();
}

// Goes on with the edit after the current position; a position past the range is wrapped by the
// search that follows.
void edit_srch_restart()
{
    ++Auto_Rec_Cur_Srch_Pos;
    if (nonstop_rec())
        ns_rec_edit_srch_restart(Auto_Rec_Cur_Srch_Pos);
    else
        auto_rec_edit_srch_restart();
}

// Decides what happens to a recalled edit: 0 means pass over it, 1 means it was taken and the step
// now says how. In non-stop mode, passing over also restarts the non-stop search, which changes
// the step; auto_rec_srch_edit watches for that.
int auto_rec_chk_found_edit(DC_DATA *dc, DM_DATA *edit)
{
    DM_DATA *cur = dm_get_cur_dmdata();
    if (edit != cur)
        dm_copy_dmdata(edit, cur);
    dm_dc_conv(edit, dc);
    if (dm_get_edittag(edit) & DM_EDITTAG_RECORDED) {
        if (nonstop_rec())
            edit_srch_restart();
        return 0;
    }
    int next;
    if (disp_dm_chck_unmnt_reel(edit) == 1) {
        // On the first pass unmounted edits are skipped if the setting asks for it. After the wrap
        // they are taken, so that the operator can mount the reel.
        if (skip_rec() && !Auto_Rec_Rcl_End_F) {
            if (nonstop_rec())
                edit_srch_restart();
            return 0;
        }
        next = DLG_STEP_AUTO_REC_UNMNT;
    } else {
        // The stop for a non-continuous edit comes before the pause, so an edit that has both
        // reasons shows the first.
        if (!auto_rec_chk_continuous(dc))
            next = DLG_STEP_AUTO_REC_CONTINUOUS;
        else if (keycode_note_chk_pause(edit) == 1 || Auto_Rec_Pause_F)
            next = DLG_STEP_AUTO_REC_PAUSE;
        else
            next = DLG_STEP_AUTO_REC_EXEC;
        // The request is used up by this stop or start, whichever step was chosen; an unmounted
        // edit leaves it pending.
        Auto_Rec_Pause_F = 0;
    }
    if (next != DLG_STEP_AUTO_REC_EXEC) {
        pclPipSendSuperPause();
        continue_pfkey();
    }
    set_step(next);
    // With an edit taken, later searches may skip unmounted reels again until the next wrap.
    Auto_Rec_Rcl_End_F = 0;
    return 1;
}

void auto_rec_srch_edit()
{
    const int32_t last = auto_rec_last_pos();
    // At most ten positions are looked at in one step, which keeps the console responsive. A range
    // of 25 positions without a match takes steps of 10, 10 and 5, and the third one wraps.
    for (int i = 0; i < 10; ++i) {
        if (Auto_Rec_Cur_Srch_Pos > last) {
            Auto_Rec_Cur_Srch_Pos = auto_rec_first_pos();
            Auto_Rec_Rcl_End_F = 1;
            break;
        }
        DC_DATA *dc = dc_get_cur_dcdata();
        if (lo_RecallPosition(Auto_Rec_Cur_Srch_Pos, dc) != 1) {
            auto_rec_unknown();
            return;
        }
        DM_DATA *edit = dm_get_cur_dmdata();
        // Taken edits leave the loop without moving the position, which later steps use to find
        // this edit again.
        if (auto_rec_chk_found_edit(dc, edit)) {
            auto_rec_edit_found(dc, edit, 1);
            return;
        }
        // The non-stop restart has already advanced the position and posted the key; carrying on
        // here would advance it twice.
        if (step() == DLG_STEP_NS_REC_SRCH_EDIT)
            return;
        ++Auto_Rec_Cur_Srch_Pos;
    }
    // Reached after ten misses or a wrap; the next step key continues from the stored position.
    if (step() == DLG_STEP_AUTO_REC_SRCH_EDIT) {
        post_step_key();
        redraw();
    }
}

void auto_rec_edit_found(DC_DATA *dc, DM_DATA *edit, int recalled)
{
    (void)dc;
    // A caller that works on the edit already in the current record passes 0, so the recall work
    // is not repeated.
    if (recalled == 1) {
        dm_recall_post_process(edit, 0);
        dm_recall_chk_frame_rate(edit);
    }
    switch (step()) {
    case DLG_STEP_AUTO_REC_UNMNT:
        dm_recall_unmnt(edit);
        drct_set_reel_set_dlg(DLG_MODE_AUTO_REC, 0);
        // Set again after the reel dialog is opened, so the console stays in the unmounted step
        // whatever that call leaves behind.
        set_step(DLG_STEP_AUTO_REC_UNMNT);
        keycode_set_dlg_src(DLG_SRC_INIT);
        disp_set_func(DISP_FUNC_KEY_AUTO_REC_CONTINUE);
        break;
    case DLG_STEP_AUTO_REC_PAUSE:
    case DLG_STEP_AUTO_REC_CONTINUOUS:
        keycode_set_dlg_src(DLG_SRC_INIT);
        disp_set_func(DISP_FUNC_KEY_AUTO_REC_CONTINUE);
        break;
    case DLG_STEP_AUTO_REC_EXEC:
        // On refusal the run is already closed and its error is on display, so the dialog must not
        // be touched.
        if (auto_rec_edit_rec(edit) == 0)
            return;
        keycode_set_dlg_src(DLG_SRC_INIT);
        disp_set_func(DISP_FUNC_KEY_AUTO_REC_PAUSE);
        break;
    default:
        break;
    }
}

// ---- recording ------------------------------------------------------------------------------

namespace {

// The run could not record: the possibility check's message and ids.
void auto_rec_refused()
{
    // The run is closed first because that initialises the dialog; a message set earlier would be
    // lost.
    stop_run();
    disp_set_dlg_title(DISP_DLG_TITLE_AUTO_REC);
    disp_set_dlg_msg_fst(DISP_DLG_MSG_AUTO_REC_PROG);
    disp_set_dlg_msg_snd(0);
    disp_set_dlg_ctrl(0);
    disp_set_dlg_err_lgid(Auto_Rec_Src.ax_err.err_stat, Auto_Rec_Src.ax_err.err_lgid, 1);
}

// The edit-string record becomes a copy of the edit and is checked.
DM_DATA *auto_rec_take_copy(DM_DATA *edit, bool first_edit_rate)
{
    // Both records are reused for each edit, so values left from the last one are wiped before
    // building.
    std::memset(&Auto_Rec_Plan, 0, sizeof(Auto_Rec_Plan));
    std::memset(&Auto_Rec_Src, 0, sizeof(Auto_Rec_Src));
    EDIT_STR_DATA *str = edl_get_edit_str_data();
    // The panel answers read the edit through this pointer, so the copy keeps its number available
    // while other edits are recalled into the current record.
    str->pDm = dm_get_tmp_dmdata();
    DM_DATA *copy = str->pDm;
    if (copy != edit)
        dm_copy_dmdata(copy, edit);
    // For a first edit the recorder takes the system frame rate as its timecode type; the non-stop
    // path does not ask for this.
    if (first_edit_rate && dm_check_editmode(copy, DM_EDITMODE_1STEDIT) == 1)
        dc_set_tc_typ(copy, dm_get_rec(copy), uint8_t(g_zek_frame_rate));
    DC_DATA *dc = dc_get_cur_dcdata();
    // The old check result is dropped and rebuilt from the copy before the source record is
    // created.
    dc_reset_dc_exec(dc);
    decision_check(copy, dc, 7);
    ax_create_src_data(&Auto_Rec_Src, 0);
    return copy;
}

void auto_rec_started()
{
    ax_console_clear_err_lgid();
    auto_rec_clr_err_inf();
    keycode_set_cur_ax_mode(DLG_MODE_AUTO_REC, DLG_STEP_AUTO_REC_EXEC);
    pause_pfkey();
}

} // namespace

// Records one edit and answers 1 once it has been sent, or 0 if it was refused and the run ended.
// The possibility check must pass before anything is built or sent, since auto_rec_refused shows
// the error it leaves in the source record.
int auto_rec_edit_rec(DM_DATA *edit)
{
    DM_DATA *copy = auto_rec_take_copy(edit, true);
    if (ax_check_possible(&Auto_Rec_Src, &Auto_Rec_Plan) != 1) {
        auto_rec_refused();
        return 0;
    }
    ax_create_data(&Auto_Rec_Plan, &Auto_Rec_Src);
    ax_send_data(&Auto_Rec_Plan);
    if (pre_cueup_mode()) {
        uint32_t used[3] = {0, 0, 0};
        // The devices of this edit are marked as used first, so the walk cannot move a machine
        // that is recording or playing; offset 1 starts it at the next edit.
        pre_curup_set_auto_rec_edtsrc(copy, used);
        pre_cueup_main(1, used);
    }
    auto_rec_started();
    return 1;
}

// The non-stop counterpart of auto_rec_edit_rec, with the same answers. Here the plan covers
// several edits, so the devices of the whole run are reserved, not just those of its first edit.
int ns_rec_edit_rec(NS_REC_INF *ns, DM_DATA *edit)
{
    DM_DATA *copy = auto_rec_take_copy(edit, false);
    if (ax_ns_rec_check_possible(ns, &Auto_Rec_Src) != 1) {
        auto_rec_refused();
        return 0;
    }
    ax_ns_rec_create_data(ns, &Auto_Rec_Plan, &Auto_Rec_Src);
    ax_ns_rec_send_data(ns, &Auto_Rec_Plan);
    if (pre_cueup_mode()) {
        uint32_t used[3] = {0, 0, 0};
        pre_curup_set_auto_rec_edtsrc(copy, used);
        // The run's recorder in position stands for every recorder.
        if (ns->inpos[0].tcfield != -1)
            for (uint32_t id = LGID_R1; id <= LGID_R4; ++id)
                map_set(used, id);
        for (uint32_t id = 1; id <= LGID_P12; ++id)
            if (ns->inpos[id].tcfield != -1)
                map_set(used, id);
        // The walk starts behind the run: four edits from position 10 make it begin at 14.
        pre_cueup_main(ns->cnt, used);
    }
    auto_rec_started();
    return 1;
}

// ---- non-stop search --------------------------------------------------------------------------

void ns_rec_edit_srch_restart(int32_t position)
{
    // In points of the previous run are emptied before a new check begins.
    ns_rec_data_init();
    set_step(DLG_STEP_NS_REC_SRCH_EDIT);
    // Wraps here, before the check starts, and sets the same flag as the single search does.
    if (position > auto_rec_last_pos()) {
        position = auto_rec_first_pos();
        Auto_Rec_Rcl_End_F = 1;
    }
    Auto_Rec_Cur_Srch_Pos = position;
    // The check takes edit numbers, so the position is converted back; the end of the range
    // already is a number.
    if (lm_initNonStopCheck(lo_intGetEdl(), &NS_Rec_Src, NS_Rec_Inf, lo_CvtPosNum(position),
                            edl_get_edit_num_data()->end) < 0) {
        auto_rec_unknown();
        return;
    }
    post_step_key();
    redraw();
    pause_pfkey();
}

void ns_rec_edit_found(DC_DATA *dc, DM_DATA *edit)
{
    // A pause chosen by the search is handled like one in the single path; just a ready run is
    // recorded here.
    if (step() != DLG_STEP_NS_REC_EXEC) {
        auto_rec_edit_found(dc, edit, 1);
        return;
    }
    dm_recall_post_process(edit, 0);
    dm_recall_chk_frame_rate(edit);
    if (ns_rec_edit_rec(NS_Rec_Inf, edit) == 0)
        return;
    keycode_set_dlg_src(DLG_SRC_INIT);
    disp_set_func(DISP_FUNC_KEY_AUTO_REC_PAUSE);
}

void ns_rec_srch_edit()
{
    // A negative result gives up on a run and searches for a single edit from the same position, a
    // positive one asks for another step, and 0 means the run is ready.
    int r = lm_stepNonStopCheck(lo_intGetEdl(), &NS_Rec_Src, NS_Rec_Inf);
    if (r < 0) {
        set_step(DLG_STEP_AUTO_REC_SRCH_EDIT);
        redraw();
        post_step_key();
        return;
    }
    if (r > 0) {
        redraw();
        post_step_key();
        return;
    }
    DC_DATA *dc = dc_get_cur_dcdata();
    if (lo_RecallPosition(Auto_Rec_Cur_Srch_Pos, dc) != 1) {
        auto_rec_unknown();
        return;
    }
    DM_DATA *edit = dm_get_cur_dmdata();
    dm_dc_conv(edit, dc);
    // A pause asked for earlier stops the run before it starts. The flag is cleared so that it
    // stops once.
    if (Auto_Rec_Pause_F) {
        pclPipSendSuperPause();
        continue_pfkey();
        Auto_Rec_Pause_F = 0;
        set_step(DLG_STEP_AUTO_REC_PAUSE);
    } else {
        set_step(DLG_STEP_NS_REC_EXEC);
    }
    Auto_Rec_Rcl_End_F = 0;
    ns_rec_edit_found(dc, edit);
}

// ---- pre-cue-up -----------------------------------------------------------------------------

void pre_curup_set_auto_rec_edtsrc(DM_DATA *edit, uint32_t *out)
{
    // Id 0 as a source means the recorder itself and is cued as R1.
    auto as_r1 = [](uint32_t id) { return id == 0 ? LGID_R1 : id; };
    uint32_t rec = dm_get_rec(edit);
    if (rec == 0) {
        // Recorder 0 stands for the group, so R1 to R4 are added as far as they have a port.
        for (uint32_t id = LGID_R1; id <= LGID_R4; ++id)
            if (zek_init_get_port_number(init(), int32_t(id)) != PORT_NONE)
                map_set(out, id);
    } else if (rec < LOGID_PGM_MAX) {
        map_set(out, rec);
    }
    const uint32_t from = dm_get_fromsrc(edit), to = dm_get_tosrc(edit), audio = dm_get_audiosrc(edit);
    for (uint32_t id : {from, to, audio})
        if (id < LOGID_PGM_MAX)
            map_set(out, as_r1(id));
    uint32_t csrc[3] = {0, 0, 0};
    dm_get_csrc(edit, DM_CSRC, csrc);
    if (map_has(csrc, 0))
        map_set(out, LGID_R1);
    for (uint32_t id = 1; id <= LGID_P12; ++id)
        if (map_has(csrc, id))
            map_set(out, id);
}

// Answers 1 for a device worth cueing: a tape machine with a port and a sync grade of 3 or less.
// Ids 13 to 72 are neither players nor recorders here and are turned down before the port lookup.
int pre_cueup_chk_trgt(uint32_t id)
{
    if (id >= 13 && id <= 72)
        return 0;
    uint8_t port = zek_init_get_port_number(init(), int32_t(id));
    if (port == PORT_NONE)
        return 0;
    const _ZekKtrSerialPortSetting *s = zekKtrGetSerialPortSetting(port);
    if (s == nullptr || s->type != SERIAL_PORT_VTR)
        return 0;
    return zek_auxsetup_get_sync_grade(zek_auxsetup_get_cur_auxsetup_data(), int32_t(id)) <= 3 ? 1 : 0;
}

// Cues the devices of one edit that are still free. The ones it sends are added to the used map,
// so a later edit in the walk cannot move a machine away from an earlier one.
void pre_cueup_snd_data(DM_DATA *edit, DC_DATA *dc, uint32_t *used)
{
    uint32_t ids[3] = {0, 0, 0};
    pre_curup_set_auto_rec_edtsrc(edit, ids);
    uint32_t targets[3] = {0, 0, 0};
    bool any = false;
    for (uint32_t id = 1; id <= LGID_R4; ++id) {
        bool device = id <= LGID_P12 || id >= LGID_R1;
        if (!device || !map_has(ids, id) || map_has(used, id) || !pre_cueup_chk_trgt(id))
            continue;
        map_set(targets, id);
        any = true;
    }
    // With every device busy or unsuitable, no command is sent.
    if (!any)
        return;
    const uint32_t none[3] = {0, 0, 0};
    dev_ctrl_send_goto(DLG_STEP_IN, 2, targets, none, edit, dc);
    for (int i = 0; i < 3; ++i)
        used[i] |= targets[i];
}

// Recalls through the current record, then copies the edit into its own record and checks it
// there. It answers -1 for a position that cannot be recalled, and the walk passes over it.
int pre_cueup_edt_rcl(int32_t position)
{
    if (lo_RecallPosition(position, &Pre_Cueup_Dc) != 1)
        return -1;
    dm_copy_dmdata(&Pre_Cueup_Dm, dm_get_cur_dmdata());
    dm_dc_conv(&Pre_Cueup_Dm, &Pre_Cueup_Dc);
    decision_check_force(&Pre_Cueup_Dm, &Pre_Cueup_Dc, 1);
    return 0;
}

// Answers 2 for a recorded edit, 1 for one whose reel is missing while skipping is on, and 0 for
// one to cue now.
int pre_cueup_chk_edt(DM_DATA *edit)
{
    if (dm_get_edittag(edit) & DM_EDITTAG_RECORDED)
        return 2;
    if (disp_dm_chck_unmnt_reel(edit) == 1 && skip_rec())
        return 1;
    return 0;
}

void pre_cueup_main(int offset, uint32_t *used)
{
    // Three edits are cued at most, and up to three skipped ones are kept for the end of the walk;
    // -1 is a free slot.
    int32_t skipped[3] = {-1, -1, -1};
    int budget = 3;
    const int32_t first = auto_rec_first_pos();
    const int32_t last = auto_rec_last_pos();
    // The walk follows recording order. With a range of 0 to 9, search position 8 and offset 1, it
    // looks at 9, then 0, 1 and so on until three edits are cued or it is back at 8.
    int32_t a = Auto_Rec_Cur_Srch_Pos + offset;
    // The walk ends when it comes round to the search position; the bound
    // keeps it finite when that position lies outside the range.
    int32_t left = last - first + 2;
    while (budget != 0 && left-- > 0) {
        if (a > last)
            a = first;
        // Back at the search position, the rest of the budget goes to the skipped edits, since
        // they are the ones the run returns to after its wrap.
        if (a == Auto_Rec_Cur_Srch_Pos) {
            if (skipped[0] == -1)
                break;
            for (int i = 0; i < 3 && budget > 0 && skipped[i] != -1; ++i) {
                if (pre_cueup_edt_rcl(skipped[i]) != 0)
                    continue;
                --budget;
                pre_cueup_snd_data(&Pre_Cueup_Dm, &Pre_Cueup_Dc, used);
            }
            break;
        }
        if (pre_cueup_edt_rcl(a) == 0) {
            int c = pre_cueup_chk_edt(&Pre_Cueup_Dm);
            if (c == 1) {
                // The first free slot takes the position; once all three are filled, further
                // skipped edits are dropped.
                for (int32_t &slot : skipped)
                    if (slot == -1) {
                        slot = a;
                        break;
                    }
            } else if (c == 0) {
                // The edit uses up budget even if all its devices were already taken.
                --budget;
                pre_cueup_snd_data(&Pre_Cueup_Dm, &Pre_Cueup_Dc, used);
            }
        }
        ++a;
    }
}

// ---- operator decisions -----------------------------------------------------------------------

void auto_rec_pause_rec_start()
{
    // The operator chose to continue. An edit whose reel is missing goes to the reel dialog first,
    // and the others are recorded or handed back to the non-stop search.
    DM_DATA *dm = dm_get_cur_dmdata();
    if (disp_dm_chck_unmnt_reel(dm) == 1) {
        // The edit waits for its reel as a found one does: the reel dialog
        // comes back to this console, whatever an earlier dialog left there.
        set_step(DLG_STEP_AUTO_REC_UNMNT);
        auto_rec_edit_found(dc_get_cur_dcdata(), dm, 0);
        return;
    }
    // A pause asked for by the operator returns to the run search at the same position. An edit
    // that pauses because of its note, or is not continuous, is recorded singly.
    if (nonstop_rec() && step() == DLG_STEP_AUTO_REC_PAUSE && keycode_note_chk_pause(dm) != 1) {
        ns_rec_edit_srch_restart(Auto_Rec_Cur_Srch_Pos);
        return;
    }
    if (auto_rec_edit_rec(dm) == 0)
        return;
    disp_set_func(DISP_FUNC_KEY_AUTO_REC_PAUSE);
    set_step(DLG_STEP_AUTO_REC_EXEC);
}

namespace {
// The reel is now mounted: record the edit (or restart the non-stop search).
void auto_rec_reel_mounted()
{
    DM_DATA *dm = dm_get_cur_dmdata();
    DC_DATA *dc = dc_get_cur_dcdata();
    // The search restarts at the same position, not the next, because the edit is still to be
    // recorded.
    if (nonstop_rec()) {
        ns_rec_edit_srch_restart(Auto_Rec_Cur_Srch_Pos);
        return;
    }
    if (auto_rec_chk_found_edit(dc, dm))
        auto_rec_edit_found(dc, dm, 0);
}

void check_current()
{
    // The check result is rebuilt after a reel entry, so the following unmounted test sees the new
    // reel.
    DC_DATA *dc = dc_get_cur_dcdata();
    dc_reset_dc_exec(dc);
    decision_check(dm_get_cur_dmdata(), dc, 7);
}
} // namespace

// Handles keys while a reel name is typed: Enter takes the entry, other keys go to the reel
// dialog. The run goes on once no reel of the edit is missing.
void auto_rec_edit_unmnt_reel(uint16_t key)
{
    if (key == KEY_TXT_ENTER)
        keycode_dmmod_reel_CR();
    else
        keycode_dlgmod_Reel(key);
    check_current();
    if (disp_dm_chck_unmnt_reel(dm_get_cur_dmdata()) == 1) {
        // Another reel is missing; the step and keys are restored just when the reel dialog has
        // closed, so typing in progress is not disturbed.
        if (keycode_get_dlg_mode() != DLG_MODE_REEL) {
            set_step(DLG_STEP_AUTO_REC_UNMNT);
            disp_set_func(DISP_FUNC_KEY_AUTO_REC_CONTINUE);
        }
        return;
    }
    keycode_set_dlg_mode(DLG_MODE_AUTO_REC);
    set_step(DLG_STEP_AUTO_REC_EXEC);
    txtpad_end();
    if (!nonstop_rec())
        disp_set_func(DISP_FUNC_KEY_AUTO_REC_PAUSE);
    auto_rec_reel_mounted();
}

void auto_rec_edit_unmnt_drct_set_reel(uint16_t key)
{
    if (src_sel_main(key, 0) != 1) {
        // F1 leaves this edit unrecorded and goes on behind it, dropping any pending pause.
        if (key == KEY_F1) {
            Auto_Rec_Pause_F = 0;
            keycode_set_dlg_mode(DLG_MODE_AUTO_REC);
            edit_srch_restart();
            return;
        }
        int32_t id = keycode_convert_lgid(key);
        // Keys without a valid device id are ignored, but the reel test below still runs.
        if (id >= 0 && id < int32_t(LOGID_PGM_MAX))
            drct_set_reel(id);
    }
    check_current();
    if (disp_dm_chck_unmnt_reel(dm_get_cur_dmdata()) == 1) {
        set_step(DLG_STEP_AUTO_REC_UNMNT);
        return;
    }
    // In non-stop mode the restart sets its own step.
    if (!nonstop_rec())
        set_step(DLG_STEP_AUTO_REC_EXEC);
    auto_rec_reel_mounted();
}

int auto_rec_jdg_drct_set_reel()
{
    return step() == DLG_STEP_AUTO_REC_UNMNT && keycode_get_dlg_mode() == DLG_MODE_DRCT_SET_REEL &&
           keycode_get_dlg_src() == DLG_SRC_AUX;
}

// Closes the source selection and shows the function keys that belong to the current step. It
// answers 0 if no selection was open, so the key can be used elsewhere.
int auto_rec_src_sel_ret()
{
    int src = keycode_get_dlg_src();
    if (src < DLG_SRC_AUX || src > DLG_SRC_COL)
        return 0;
    keycode_set_dlg_src(DLG_SRC_INIT);
    int s = step();
    // The range test depends on the order of the step values from PAUSE to UNMNT.
    if (keycode_get_dlg_mode() == DLG_MODE_DRCT_SET_REEL || s == DLG_STEP_REEL_NAME ||
        (s >= DLG_STEP_AUTO_REC_PAUSE && s <= DLG_STEP_AUTO_REC_UNMNT))
        disp_set_func(DISP_FUNC_KEY_AUTO_REC_CONTINUE);
    else if (s == DLG_STEP_AUTO_REC_CNT_EDIT || s == DLG_STEP_AUTO_REC_SRCH_EDIT)
        disp_set_func(DISP_FUNC_KEY_NO);
    else if (s == DLG_STEP_AUTO_REC_EXEC)
        disp_set_func(DISP_FUNC_KEY_AUTO_REC_PAUSE);
    return 1;
}

int auto_rec_src_sel_main(uint16_t key, int group)
{
    switch (key) {
    case KEY_RET:
        return auto_rec_src_sel_ret();
    case 0x1025:
    case 0x1026:
    case 0x1027:
    case 0x1028:
    case 0x1029:
        return ax_src_sel_main(key, group);
    default:
        break;
    }
    // While a reel is being assigned directly, the key is passed on;
    // auto_rec_edit_unmnt_drct_set_reel calls the source selection itself, so it would otherwise
    // run twice.
    if (auto_rec_jdg_drct_set_reel())
        return 0;
    return src_sel_main(key, group);
}

// Entry point for the console's keys. Source selection and file registration come first and may
// use up the key; after that the dialog step decides what it does. Step keys that arrive in a
// waiting or recording step have no effect.
void keycode_auto_rec_mod(uint16_t keycode, int dlg_mode, int cont)
{
    (void)dlg_mode;
    if (auto_rec_src_sel_main(keycode, cont) == 1 || file_reg_evnt(keycode) == 1)
        return;
    const int dlg = keycode_get_dlg_mode();
    switch (step()) {
    case DLG_STEP_AUTO_REC_CNT_EDIT:
        if (keycode == KEY_ALL_STOP)
            auto_rec_init();
        else if (keycode == AUTO_REC_STEP_KEY)
            auto_rec_cnt_edit();
        break;
    case DLG_STEP_NS_REC_SRCH_EDIT:
        if (keycode == AUTO_REC_STEP_KEY) {
            ns_rec_srch_edit();
            break;
        }
        // The step key has been handled above, so just the stop key is of interest in the shared
        // case.
        [[fallthrough]];
    case DLG_STEP_AUTO_REC_SRCH_EDIT:
        if (keycode == KEY_ALL_STOP) {
            stop_run();
        } else if (keycode == AUTO_REC_STEP_KEY) {
            auto_rec_srch_edit();
        }
        break;
    case DLG_STEP_AUTO_REC_PAUSE:
    case DLG_STEP_AUTO_REC_CONTINUOUS:
        if (keycode == KEY_ALL_STOP) {
            stop_run();
        } else if (keycode == KEY_F1) {
            auto_rec_pause_rec_start();
        }
        break;
    case DLG_STEP_REEL_NAME:
    case DLG_STEP_AUTO_REC_UNMNT:
        if (keycode == KEY_REEL) {
            keycode_dmmod_Reel();
        } else if (keycode == KEY_ALL_STOP) {
            stop_run();
        } else if (dlg == DLG_MODE_REEL) {
            auto_rec_edit_unmnt_reel(keycode);
        } else if (dlg == DLG_MODE_DRCT_SET_REEL) {
            auto_rec_edit_unmnt_drct_set_reel(keycode);
        } else if (keycode == KEY_F1) {
            // Without a reel dialog, F1 means carry on without this edit.
            Auto_Rec_Pause_F = 0;
            edit_srch_restart();
        }
        break;
    case DLG_STEP_AUTO_REC_EXEC:
    case DLG_STEP_RCL_REG:
    case DLG_STEP_NS_REC_EXEC:
        if (keycode == KEY_ALL_STOP) {
            // The stop is requested here, and the run ends when the panel answers. Clearing the
            // pause flag matters: auto_rec_res_stop would otherwise take the answer for a finished
            // non-stop edit.
            pclPipSendAxStop(0);
            file_transfer_reg_abort();
            Auto_Rec_Pause_F = 0;
        } else if (keycode == KEY_F1) {
            // For a single edit the request waits until the next edit is found. A non-stop run has
            // to be told to stop, and the flag keeps a second press from sending that again.
            if (step() != DLG_STEP_NS_REC_EXEC) {
                Auto_Rec_Pause_F = 1;
            } else if (!Auto_Rec_Pause_F) {
                Auto_Rec_Pause_F = 1;
                pclPipSendAxStop(2);
            }
        }
        break;
    default:
        break;
    }
    // If a closed dialog left the mode at its initial value while this console is active, the mode
    // is put back.
    if (keycode_get_dlg_mode() == DLG_MODE_INIT && keycode_get_cons_mode() != CONS_MODE_DM)
        keycode_set_dlg_mode(DLG_MODE_AUTO_REC);
    keycode_src_sel(keycode, cont, 0);
    dev_ctrl_man_ctrl(keycode, 0);
}

// ---- panel answers in console 5 ----------------------------------------------------------------

void auto_rec_res_ok()
{
    // The number is read from the recorded copy, not from the current record, which the pre-cue-up
    // walk may have changed.
    DM_DATA *rec = edl_get_edit_str_data()->pDm;
    uint16_t num = dm_get_editnum(rec);
    dm_recall_set_last_rec_edtnum(num);
    lo_ModEditMode(num, 0x00000001u, 0x00000002u);
    lo_ModRecMarkOn(num);
    ++Auto_Rec_Proc_Edit;
    disp_dm_running_time_delete();
    // Ends when the count made at the start is reached: with a total of 3, the third answer closes
    // the run, saves the list and sounds the buzzer.
    if (Auto_Rec_Proc_Edit == Auto_Rec_Total_Edit) {
        auto_rec_init();
        lo_intBackupTrigger();
        dm_new_page_recall(5);
        alarmKeyboardBuzzer_STORE();
        return;
    }
    // The position is taken from the edit number again, so the search goes on right behind the
    // recorded edit.
    Auto_Rec_Cur_Srch_Pos = lo_CvtNumPos(num);
    edit_srch_restart();
}

void auto_rec_res_stop()
{
    // A non-stop run stopped by F1 counts its edit as recorded. The pause flag stays set, so the
    // next run that is found waits for the operator.
    if (step() == DLG_STEP_NS_REC_EXEC && Auto_Rec_Pause_F) {
        auto_rec_res_ok();
        return;
    }
    backup_if_recorded();
    keycode_set_next_dlg_mode(0);
    ax_console_res_stop();
    auto_rec_log_sync_popup(1);
}

// The edit stays unmarked and uncounted, and the search moves on; it can come up again after a
// wrap.
void auto_rec_res_err_sync()
{
    disp_dm_running_time_delete();
    Auto_Rec_Cur_Srch_Pos = lo_CvtNumPos(dm_get_editnum(edl_get_edit_str_data()->pDm));
    edit_srch_restart();
}

// Code 7 skips the edit and 8 counts it as recorded. For other codes the general handler decides:
// if it returned to the DM console the run is over, otherwise the error is logged and the console
// stays.
void auto_rec_res_err(int code)
{
    if (code == 7) {
        auto_rec_res_err_sync();
        return;
    }
    if (code == 8) {
        auto_rec_res_ok();
        return;
    }
    ax_console_res_err(code);
    if (keycode_get_cons_mode() == CONS_MODE_DM) {
        backup_if_recorded();
        auto_rec_log_sync_popup(1);
        return;
    }
    disp_set_dlg_ctrl(1);
    auto_rec_wr_log(uint8_t(code), dm_get_editnum(dm_get_cur_dmdata()), 1);
}

// Takes the answers during a non-stop run. With value 5 in the recording step, one edit is
// finished: it is marked and counted, and the next one is loaded and logged. Other answers just
// redraw.
void ns_rec_res_ok(int value)
{
    EDIT_STR_DATA *str = edl_get_edit_str_data();
    DM_DATA *cur = dm_get_cur_dmdata();
    if (str->pDm != nullptr && str->pDm != cur)
        dm_copy_dmdata(str->pDm, cur);
    if (step() != DLG_STEP_NS_REC_EXEC || value != 5) {
        redraw();
        return;
    }
    DM_DATA *rec = str->pDm != nullptr ? str->pDm : cur;
    uint16_t num = dm_get_editnum(rec);
    // Without a valid number no edit is marked and the position stays, but the edit still counts
    // as processed.
    if (num != LO_NO_EDIT) {
        dm_recall_set_last_rec_edtnum(num);
        lo_ModRecMarkOn(num);
        Auto_Rec_Cur_Srch_Pos = lo_CvtNumPos(num);
    } else {
        fprintf(stderr, "[%s]:Edt Num Err (DM Edit Num = %d)\n", "ns_rec_res_ok", num);
    }
    ++Auto_Rec_Proc_Edit;
    const int32_t next = Auto_Rec_Cur_Srch_Pos + 1;
    // Uses the pre-cue-up check record, which leaves the current one alone; if there is no next
    // edit, the log entry is left out.
    if (lo_RecallPosition(next, &Pre_Cueup_Dc) != 1) {
        fprintf(stderr, "[%s]:Edt Rcl Err (EDL Pos = %d)\n", "ns_rec_res_ok", next);
        return;
    }
    dm_dc_conv(rec, &Pre_Cueup_Dc);
    dm_recall_post_process(rec, 0);
    dm_recall_chk_frame_rate(rec);
    uint32_t used[3] = {0, 0, 0};
    // Collects the devices of the next edit for the log. The "to" source is left out for effect
    // type 1, and map_set ignores ids above 76.
    map_set(used, dm_get_rec(rec));
    map_set(used, dm_get_fromsrc(rec));
    if (dm_get_efftype(rec) != 1)
        map_set(used, dm_get_tosrc(rec));
    if (dm_get_audiosrc(rec) < LOGID_PGM_MAX)
        map_set(used, dm_get_audiosrc(rec));
    uint32_t csrc[3] = {0, 0, 0};
    dm_get_csrc(rec, DM_CSRC, csrc);
    for (int i = 0; i < 3; ++i)
        used[i] |= csrc[i];
    ns_rec_wr_log(dm_get_editnum(rec), used);
}

// Puts the counters, position and flags back to their start values; the plan, source and non-stop
// records are left as they are.
void auto_rec_reset()
{
    Auto_Rec_Total_Edit = -1;
    Auto_Rec_Proc_Edit = 0;
    Auto_Rec_Cur_Srch_Pos = 0;
    Auto_Rec_Rcl_End_F = 0;
    Auto_Rec_Pause_F = 0;
}
