// Preview, review, record, sync play and manual record starts: each prepares
// a scratch copy of the DM, asks the automatic-edit machinery whether the run
// is possible, and then sends the plan and changes the console mode, or
// shows why the run cannot go.
#include <cstdio>
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/ax_console/ax_console.h"
#include "zekmain/bkgd_rec_console/bkgd_rec_console.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_effect_int.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/dm_data/dm_data.h"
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
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/edit_console/keycode_live_edit.h"
#include "zekmain/edit_console/keycode_track_menu.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/keycode_gpi.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/system/zek_sys.h"

// The edit being composed when a review starts, since the review recalls another edit into the
// current DM. rvw_get_bkup_dmdata hands it out.
DM_DATA Rvw_Bkup_Edit_Data;

void keycode_pvw_reset();

namespace {

// One plan and one source record serve every kind of run in this file. Each start clears them
// first, so they describe the latest attempt, and after a refusal Pvw_Src still holds the error to
// be shown.
AX_DATA Pvw_Plan;
AX_SRC_DATA Pvw_Src;
// The DM before a sync play, given back when the plan cannot be sent.
DM_DATA Sync_Play_Bkup_Dm;

constexpr int KIND_PVW = 1, KIND_P_PVW = 2, KIND_R_PVW = 3, KIND_SW_PVW = 4, KIND_RVW = 5;

DM_DATA *cur() { return dm_get_cur_dmdata(); }

void clear_plan()
{
    std::memset(&Pvw_Plan, 0, sizeof(Pvw_Plan));
    std::memset(&Pvw_Src, 0, sizeof(Pvw_Src));
}

void close_const_reg_popup()
{
    if (keycode_const_reg_get_index() != 0)
        keycode_const_reg_set_index(0);
}

// The edit-string record's DM: the one a record or a store works on.
DM_DATA *str_dm()
{
    // Falls back to the current DM when there is no edit-string record or it points at none.
    EDIT_STR_DATA *str = edl_get_edit_str_data();
    return str != nullptr && str->pDm != nullptr ? str->pDm : cur();
}

void point_str_at_tmp()
{
    EDIT_STR_DATA *str = edl_get_edit_str_data();
    if (str != nullptr)
        str->pDm = dm_get_tmp_dmdata();
}

// Starting point of a run: TRANS and OUT when they are the device-control
// target (or the step of the dialog), IN otherwise.
int start_step()
{
    // Reads the step that the dialog has now, so it must be called before the run sets its own
    // step. Any step other than TRANS or OUT counts as IN.
    int step = keycode_get_dlg_step();
    return step == DLG_STEP_TRANS || step == DLG_STEP_OUT ? step : DLG_STEP_IN;
}

// Titles by run kind (1-3 and 5) and starting point.
int run_title(int kind, int step)
{
    static constexpr int titles[6][3] = {
        {DISP_DLG_TITLE_PVW, DISP_DLG_TITLE_PVW_TRANS, DISP_DLG_TITLE_PVW_OUT},
        {DISP_DLG_TITLE_PVW, DISP_DLG_TITLE_PVW_TRANS, DISP_DLG_TITLE_PVW_OUT},
        {DISP_DLG_TITLE_P_PVW, DISP_DLG_TITLE_P_PVW_TRANS, DISP_DLG_TITLE_P_PVW_OUT},
        {DISP_DLG_TITLE_R_PVW, DISP_DLG_TITLE_R_PVW_TRANS, DISP_DLG_TITLE_R_PVW_OUT},
        {DISP_DLG_TITLE_SWPVW, DISP_DLG_TITLE_SWPVW, DISP_DLG_TITLE_SWPVW},
        {DISP_DLG_TITLE_RVW, DISP_DLG_TITLE_RVW_TRANS, DISP_DLG_TITLE_RVW_OUT},
    };
    int col = step == DLG_STEP_TRANS ? 1 : step == DLG_STEP_OUT ? 2 : 0;
    // An unknown kind uses row 0, which repeats the plain preview titles. Kind 5 started from OUT
    // reads titles[5][2], the OUT title of the review.
    if (kind < 0 || kind > KIND_RVW)
        kind = 0;
    return titles[kind][col];
}

int run_mode(int kind)
{
    switch (kind) {
    case KIND_P_PVW:
        return DLG_MODE_P_PVW;
    case KIND_R_PVW:
        return DLG_MODE_R_PVW;
    case KIND_SW_PVW:
        return DLG_MODE_SW_PVW;
    default:
        return DLG_MODE_MS_PVW;
    }
}

// The refusal lines of a run: title, blank messages, no default composition,
// the row of the effect type.
void refusal_lines(int title)
{
    // Callers put up the error itself after these lines.
    disp_set_dlg_title(title);
    disp_set_dlg_msg_fst(0);
    disp_set_dlg_msg_snd(0);
    disp_set_dlg_ctrl(0);
    disp_set_func(DISP_FUNC_KEY_EFF_TYPE);
}

void show_ax_error(const AX_ERR *err, int beep)
{
    disp_set_dlg_err_lgid(err->err_stat, err->err_lgid, beep);
}

// "UNMOUNT REEL" followed by the recorder's reel name in the check.
void show_unmount_reel()
{
    const DC_DATA *dc = dc_get_cur_dcdata();
    char reel[8];
    // The reel field is seven bytes and may have no terminator, so one is added in the eighth.
    std::memcpy(reel, dc->bkg.rec.reel, 7);
    reel[7] = 0;
    disp_set_dlg_err_str(DISP_ERROR_MSG_UNMNT_WITH_REEL, reel, 1);
}

// The preview proper: the current DM is checked and copied to the scratch DM, dummy points are put
// into the copy only, and the plan is then tested. If it is possible it is sent and the console
// goes to automatic execution; otherwise the console returns to DM mode and the reason is shown.
void pvw_start(int kind)
{
    point_str_at_tmp();
    clear_plan();
    close_const_reg_popup();
    DM_DATA *dm = cur();
    // Kinds 1 to 3 first try to mark in, and a failure ends the run before any mode has changed.
    // The switcher kind, 4, goes past this test.
    if (kind >= KIND_PVW && kind <= KIND_R_PVW && !butt_edit_mark_in(dm, kind)) {
        disp_set_dlg_err(DISP_ERROR_MSG_MARK, 1);
        return;
    }
    DC_DATA *dc = dc_get_cur_dcdata();
    dm_conv_dev_tctype(dm);
    decision_check(dm, dc, 7);
    DM_DATA *tmp = dm_get_tmp_dmdata();
    dm_copy_dmdata(tmp, dm);
    // Kind 1 runs on the plain copy. For the others the forced check is repeated only when the
    // remake really set a point, since otherwise the copy still matches the check made above.
    if (kind >= KIND_P_PVW && kind <= KIND_SW_PVW && pvw_dmdata_remake(tmp, kind))
        decision_check_force(tmp, dc, 7);
    ax_create_src_data(&Pvw_Src, static_cast<uint8_t>(kind));

    int step = DLG_STEP_INIT;
    // Kind 4 has no starting point and keeps the INIT step.
    if (kind != KIND_SW_PVW) {
        step = start_step();
        // For kinds 1 and 2, any of bits 1 to 3 in evt_bit together with the IN part forces the
        // start to IN, whatever the dialog step was. With the dialog on OUT and evt_bit 0x04, both
        // step and title become those of IN.
        if ((kind == KIND_PVW || kind == KIND_P_PVW) && (Pvw_Src.evt_bit & 0x0E) != 0 && Pvw_Src.part == AX_PART_IN)
            step = DLG_STEP_IN;
    }
    // Worked out before the test because a refusal needs them too, the mode for the direct reel
    // dialog and the title for the refusal lines.
    int mode = run_mode(kind);
    int title = run_title(kind, step);

    if (ax_check_possible(&Pvw_Src, &Pvw_Plan) == 1) {
        keycode_set_dlg_mode(mode);
        keycode_set_dlg_step(step);
        disp_set_func(kind == KIND_SW_PVW ? DISP_FUNC_KEY_AUTO_EX_IN_ONLY : DISP_FUNC_KEY_AUTO_EX);
        disp_set_dlg_title(title);
        ax_create_data(&Pvw_Plan, &Pvw_Src);
        ax_send_data(&Pvw_Plan);
        keycode_set_cons_mode(CONS_MODE_AUTOEXEC);
        ax_console_clear_err_lgid();
        // The send flags are read from the scratch copy and set on the current DM as well. The
        // next run overwrites the scratch copy, and the flags would be lost with it.
        uint32_t tag = dm_get_edittag(tmp);
        if (tag & DM_EDITTAG_EFF_SEND)
            dm_set_eff_send(dm);
        if (tag & DM_EDITTAG_SWVP_SEND)
            dm_set_swvp_send(dm);
        if (tag & DM_EDITTAG_SWVP_R_SEND)
            dm_set_swvp_r_send(dm);
        keycode_set_cur_ax_mode(static_cast<uint32_t>(mode), static_cast<uint32_t>(step));
        pause_pfkey();
        return;
    }
    // This status ends the run without a message and leaves console mode and dialog as they were.
    if (Pvw_Src.ax_err.err_stat == DISP_ERROR_MSG_UNKNOWN)
        return;
    keycode_set_cons_mode(CONS_MODE_DM);
    disp_dm_all_in_out_dur();
    drct_set_reel_set_dlg(mode, DLG_STEP_IN);
    if (keycode_get_dlg_mode() != DLG_MODE_INIT)
        keycode_init_dlg();
    // A nonzero result ends here with only the function row set, so no refusal lines or error are
    // written.
    if (dm_recall_unmnt(dm)) {
        disp_set_func(DISP_FUNC_KEY_EFF_TYPE);
        return;
    }
    event_set_dlg(0);
    // The title and blank messages are written only when no background dialog is open; the error
    // is shown in either case.
    if (keycode_get_bkgd_dlg_mode() == DLG_MODE_INIT)
        refusal_lines(title);
    show_ax_error(&Pvw_Src.ax_err, 1);
}

// The set is an array of 32-bit words: ID 40 is bit 8 of word 1. IDs from LOGID_MAX up are never
// members, and id_add ignores them, so neither indexes past the array.
bool id_in(const uint32_t *set, LOGID id) { return id < LOGID_MAX && (set[id / 32] & (1u << (id % 32))) != 0; }
void id_add(uint32_t *set, LOGID id)
{
    if (id < LOGID_MAX)
        set[id / 32] |= 1u << (id % 32);
}

bool dummy_in(DM_DATA *dm, LOGID id)
{
    // A device qualifies only when both its in-point and its out-point are invalid, so a point
    // that was already set is never replaced.
    if (id >= LOGID_MAX || dm_get_inpoint_stat(dm, id) != DM_TCSTAT_INVALID ||
        dm_get_outpoint_stat(dm, id) != DM_TCSTAT_INVALID)
        return false;
    // The dummy time must have a valid timecode type. A device whose type lies outside
    // TC_TYPE_30ND to TC_TYPE_MAX gets the system frame rate instead.
    int type = sys_data_get_dev_tc_type(static_cast<int32_t>(id));
    if (type < TC_TYPE_30ND || type > TC_TYPE_MAX)
        type = g_zek_frame_rate;
    TCPOS pos{};
    TcSetPosData(&pos, 0, static_cast<uint8_t>(type));
    dm_set_inpoint(dm, id, &pos);
    // The position counts only with its status, so the status is set along with it; a second call
    // for the same device then finds the in-point valid and returns false.
    dm_set_inpoint_stat(dm, id, DM_TCSTAT_SET);
    dm_set_inpoint_fld(dm, id, 0);
    return true;
}

} // namespace

AX_SRC_DATA *keycode_pvw_get_src() { return &Pvw_Src; }
AX_DATA *keycode_pvw_get_plan() { return &Pvw_Plan; }

// ---- previews -----------------------------------------------------------------------

int pvw_dmdata_remake(DM_DATA *dm, int edit)
{
    if (dm == nullptr)
        return 0;
    // Collects the sources of the edit as a bit set, so a device that serves as both video and
    // audio source is handled once.
    uint32_t set[3] = {0, 0, 0};
    id_add(set, dm_get_fromsrc(dm));
    // A cut does not use the TO source, so a device left over there gets no dummy point.
    if (dm_get_efftype(dm) != DM_EFF_CUT)
        id_add(set, dm_get_tosrc(dm));
    id_add(set, dm_get_audiosrc(dm));
    uint32_t c[3] = {0, 0, 0};
    dm_get_csrc(dm, DM_CSRC, c);
    for (int i = 0; i < 3; ++i)
        set[i] |= c[i];
    LOGID rec = dm_get_rec(dm);
    bool rec_present = rec < LOGID_MAX;
    // A recorder that is also a source is taken out of both roles, so no kind gives it a dummy
    // point. id_in has already ruled out an invalid ID, which keeps the index below in range.
    if (id_in(set, rec)) {
        set[rec / 32] &= ~(1u << (rec % 32));
        rec_present = false;
    }
    bool any = false;
    // Kinds 2 and 4 give a dummy in-point to the recorder alone, kind 3 to the sources alone.
    // Other kinds change nothing and return 0.
    if (edit == KIND_P_PVW || edit == KIND_SW_PVW) {
        if (rec_present)
            any = dummy_in(dm, rec) || any;
    } else if (edit == KIND_R_PVW) {
        // dummy_in stands to the left of the ||, so it still runs for the remaining devices after
        // one has returned true. The other way round, only the first would get its point.
        for (LOGID id = 0; id < LOGID_MAX; ++id)
            if (id_in(set, id))
                any = dummy_in(dm, id) || any;
    }
    return any ? 1 : 0;
}

void keycode_dmmod_pvw(int flag, int kind)
{
    (void)flag;
    // Kind 4 is not accepted here; it has its own entry, keycode_dmmod_swpvw.
    if (kind < KIND_PVW || kind > KIND_R_PVW)
        return;
    pvw_start(kind);
}

void keycode_dmmod_swpvw() { pvw_start(KIND_SW_PVW); }

// ---- review -------------------------------------------------------------------------------

void rvw_error(AX_SRC_DATA *src, int title)
{
    // The review sets its dialog mode before the plan is tested, so a refusal has to close that
    // dialog before the error is put up.
    keycode_init_dlg();
    event_set_dlg(0);
    if (keycode_get_bkgd_dlg_mode() == DLG_MODE_INIT) {
        disp_set_dlg_ctrl(0);
        disp_set_dlg_title(title);
        disp_set_func(DISP_FUNC_KEY_EFF_TYPE);
    }
    switch (src->ax_err.err_stat) {
    case DISP_ERROR_MSG_UNKNOWN:
        disp_set_dlg_err(DISP_ERROR_MSG_UNKNOWN, 1);
        break;
    case DISP_ERROR_MSG_UNMNT:
        show_unmount_reel();
        break;
    default:
        show_ax_error(&src->ax_err, 1);
        break;
    }
}

void keycode_dmmod_rvw(int flag, int kind)
{
    (void)flag;
    (void)kind;
    point_str_at_tmp();
    clear_plan();
    // With no edit in the list there is nothing to review, and the key ends without a message.
    if (!lo_ChkEditExist())
        return;
    DM_DATA *dm = cur();
    // A recalled edit is reviewed under its own number, otherwise the edit at the end of the list
    // is taken.
    uint16_t num = (dm_get_edittag(dm) & DM_EDITTAG_RECALL) ? dm_get_editnum(dm) : lo_GetEditNumberEnd();
    // Copied before the recall below, while the DM still holds the edit being composed. From any
    // other console mode the earlier backup is kept.
    if (keycode_get_cons_mode() == CONS_MODE_DM)
        dm_copy_dmdata(&Rvw_Bkup_Edit_Data, dm);
    int step = start_step();
    int title = run_title(KIND_RVW, step);

    _ZEK_INIT_DATA *init = zek_init_get_cur_init_data();
    uint8_t direct = zek_init_get_edl_direct_set_reel(init);
    // The direct reel setting is switched off for the recall only. It is put back before the
    // result is looked at, so a failed recall cannot leave it off.
    zek_init_set_edl_direct_set_reel(init, 0);
    int rc = dm_recall_editnum(num, 0);
    zek_init_set_edl_direct_set_reel(init, direct);
    if (rc != 0) {
        // No plan has been tested yet, so the error is filled in by hand for rvw_error.
        Pvw_Src.ax_err.err_stat = DISP_ERROR_MSG_UNKNOWN;
        rvw_error(&Pvw_Src, title);
        return;
    }
    // Fetched again, as the recall has run since the pointer was taken.
    dm = cur();
    DC_DATA *dc = dc_get_cur_dcdata();
    decision_check_force(dm, dc, 7);
    dm_copy_dmdata(dm_get_tmp_dmdata(), dm);
    keycode_set_dlg_mode(DLG_MODE_RVW);
    keycode_set_dlg_step(step);
    keycode_set_cur_ax_mode(DLG_MODE_RVW, static_cast<uint32_t>(step));
    ax_create_src_data(&Pvw_Src, KIND_RVW);
    if (ax_check_possible(&Pvw_Src, &Pvw_Plan) == 1) {
        disp_set_dlg_title(title);
        disp_set_func(DISP_FUNC_KEY_AUTO_EX);
        ax_create_data(&Pvw_Plan, &Pvw_Src);
        ax_send_data(&Pvw_Plan);
        keycode_set_cons_mode(CONS_MODE_AUTOEXEC);
        ax_console_clear_err_lgid();
        dm_recall_chk_frame_rate(dm);
        pause_pfkey();
        return;
    }
    keycode_set_cons_mode(CONS_MODE_DM);
    disp_dm_all_in_out_dur();
    rvw_error(&Pvw_Src, title);
}

DM_DATA *rvw_get_bkup_dmdata() { return &Rvw_Bkup_Edit_Data; }

// ---- record ------------------------------------------------------------------------------

int keycode_ax_rec_common(const char *name)
{
    // Shared by foreground and background recording. Returns 1 once the plan is sent and 0 when it
    // is refused, with the reason left in Pvw_Src; console mode and dialog are left to the
    // callers.
    clear_plan();
    close_const_reg_popup();
    DM_DATA *dm = str_dm();
    DC_DATA *dc = dc_get_cur_dcdata();
    // For a first edit the recorder's timecode type is set to the system frame rate, and the check
    // is then forced so that it is made with the new type.
    if (dm_check_editmode(dm, DM_EDITMODE_1STEDIT) == 1) {
        dc_set_tc_typ(dm, dm_get_rec(dm), static_cast<uint8_t>(g_zek_frame_rate));
        decision_check_force(dm, dc, 1);
    }
    // A null name leaves the register name as it is. Otherwise the field is zeroed and at most 15
    // characters are copied, so nothing of a longer earlier name remains.
    if (name != nullptr) {
        std::memset(dc->event.reg, 0, sizeof(dc->event.reg));
        std::strncpy(reinterpret_cast<char *>(dc->event.reg), name, 15);
    }
    ax_create_src_data(&Pvw_Src, AX_EDIT_REC);
    ax_make_rec_op(dm);
    if (ax_check_possible(&Pvw_Src, &Pvw_Plan) != 1)
        return 0;
    ax_create_data(&Pvw_Plan, &Pvw_Src);
    ax_send_data(&Pvw_Plan);
    keycode_set_cur_ax_mode(DLG_MODE_REC, 0);
    ax_console_clear_err_lgid();
    return 1;
}

namespace {

void rec_refused()
{
    // Relies on the error that keycode_ax_rec_common left in Pvw_Src, so the plan must not be
    // cleared between that call and this one.
    if (rec_backup_check_data())
        lo_intBackupTrigger();
    refusal_lines(DISP_DLG_TITLE_REC);
    show_ax_error(&Pvw_Src.ax_err, 1);
}

} // namespace

void keycode_ax_rec(const char *name)
{
    DM_DATA *dm = str_dm();
    DC_DATA *dc = dc_get_cur_dcdata();
    decision_check_force(dm, dc, 7);
    // The temporary sources are merged before they are cleared, because the other order would lose
    // them. After this they belong to the edit itself.
    dm_merge_csrc(dm, DM_CSRC, DM_TMPCSRC);
    dm_clr_csrc(dm, DM_TMPCSRC);
    if (keycode_ax_rec_common(name)) {
        keycode_set_dlg_mode(DLG_MODE_REC);
        keycode_set_dlg_step(DLG_STEP_INIT);
        disp_set_func(DISP_FUNC_KEY_NO);
        keycode_set_cons_mode(CONS_MODE_AUTOEXEC);
        pause_pfkey();
        dc_set_dm_inpos(dm, dc);
        return;
    }
    rec_refused();
}

void keycode_ax_bkgd_rec(const char *name)
{
    // Unlike keycode_ax_rec, a background recording closes the dialog, opens none for the record
    // and does not pause the function keys.
    keycode_init_dlg();
    DM_DATA *dm = str_dm();
    DC_DATA *dc = dc_get_cur_dcdata();
    dm_merge_csrc(dm, DM_CSRC, DM_TMPCSRC);
    dm_clr_csrc(dm, DM_TMPCSRC);
    // The master/sub sources join the edit only when the setup asks for it; otherwise they stay in
    // their own set.
    if (zek_init_get_edl_master_sub_src_str(zek_init_get_cur_init_data())) {
        dm_merge_csrc(dm, DM_CSRC, DM_MSCSRC);
        dm_clr_csrc(dm, DM_MSCSRC);
    }
    // Forced after the merges, so the check sees the full set of sources.
    decision_check_force(dm, dc, 1);
    if (keycode_ax_rec_common(name)) {
        bkgd_rec_set_edtnum(dm_get_editnum(dm));
        keycode_set_cons_mode(CONS_MODE_BKGDREC);
        disp_bkgd_rec_editnum();
        return;
    }
    rec_refused();
}

// ---- sync play ----------------------------------------------------------------------------

void keycode_dmmod_sync_play(int cont)
{
    (void)cont;
    DM_DATA *dm = cur();
    // Saved before the first change, because the timecode conversion and the steps after it work
    // on the current DM itself.
    dm_copy_dmdata(&Sync_Play_Bkup_Dm, dm);
    clear_plan();
    butt_edit_stat_clear(src_sel_get_srcdata(), 0x1095);
    dm_conv_dev_tctype(dm);
    keycode_set_syncplay_init();
    DC_DATA *dc = dc_get_cur_dcdata();
    decision_check_force(dm, dc, 7);
    sync_play_create_src_data(&Pvw_Src);
    sync_play_create_data(&Pvw_Plan, &Pvw_Src);
    // There is no separate test of the plan here: -1 from the send is the refusal, and any other
    // result counts as started.
    if (sync_play_send_data(&Pvw_Plan) == -1) {
        // Nothing went out: the DM and its check are as before the key.
        dm_copy_dmdata(dm, &Sync_Play_Bkup_Dm);
        decision_check_force(dm, dc, 7);
        return;
    }
    close_const_reg_popup();
    keycode_set_cons_mode(CONS_MODE_AUTOEXEC);
    // Taken before the dialog mode and step are overwritten, so a sync play asked for on OUT
    // starts from OUT.
    int step = start_step();
    keycode_set_dlg_mode(DLG_MODE_SYNC_PLAY);
    keycode_set_dlg_step(step);
    disp_set_func(DISP_FUNC_KEY_NO);
    keycode_set_cur_ax_mode(DLG_MODE_SYNC_PLAY, static_cast<uint32_t>(step));
    ax_console_clear_err_lgid();
    disp_dm_running_time_init();
    pause_pfkey();
}

// ---- manual record -------------------------------------------------------------------------

void keycode_dmmod_man_rec()
{
    clear_plan();
    // The source record is filled by hand here and not by ax_create_src_data. The status must
    // start as OK, since the test before the send looks at it.
    Pvw_Src.ax_err.err_stat = AX_ERR_OK;
    Pvw_Src.edit = AX_EDIT_MAN_REC;
    DM_DATA *dm = cur();
    DC_DATA *dc = dc_get_cur_dcdata();
    decision_check_force(dm, dc, 7);
    Pvw_Src.p_dc = dc;
    Pvw_Src.p_setup = zek_setup_get_cur_setup_data();
    Pvw_Src.p_init = zek_init_get_cur_init_data();
    Pvw_Src.p_aux = zek_auxsetup_get_cur_auxsetup_data();
    // Read after the forced check, which brings the check data up to date. Type 3 ends the key
    // without a message and with the dialog still open.
    if (dc->emd.type == 3)
        return;
    keycode_init_dlg();
    uint32_t rec = dc->bkg.rec.id;
    // The recorder is one of the unmounted reels. With direct reel setting on, the reel dialog
    // opens and nothing is recorded; with it off, the status set below skips the possibility test
    // and leads to the reel-name message.
    if (rec >= LOGID_UNMNT1 && rec <= LOGID_UNMNT21) {
        if (zek_init_get_edl_direct_set_reel(zek_init_get_cur_init_data())) {
            drct_set_reel_set_dlg(DLG_MODE_MAN_REC, DLG_STEP_INIT);
            keycode_set_dlg_mode(DLG_MODE_DRCT_SET_REEL);
            keycode_set_dlg_step(DLG_STEP_INIT);
            disp_set_func(DISP_FUNC_KEY_EFF_TYPE);
            return;
        }
        Pvw_Src.ax_err.err_stat = DISP_ERROR_MSG_UNMNT;
    }
    if (Pvw_Src.ax_err.err_stat == AX_ERR_OK && ax_man_rec_check_possible(&Pvw_Src) == 1) {
        ax_send_man_rec_data(&Pvw_Plan, &Pvw_Src);
        keycode_set_cons_mode(CONS_MODE_MANREC);
        keycode_set_dlg_mode(DLG_MODE_MAN_REC);
        disp_set_func(DISP_FUNC_KEY_NO);
        man_rec_init_stat();
        return;
    }
    // Reached both for an unmounted recorder and for a refused plan; the console mode has not been
    // changed in either case.
    event_set_dlg(0);
    refusal_lines(DISP_DLG_TITLE_MAN_REC);
    switch (Pvw_Src.ax_err.err_stat) {
    case DISP_ERROR_MSG_UNMNT:
        show_unmount_reel();
        break;
    // These two are shown as plain messages without a device; the default case also passes on the
    // device ID from the error.
    case DISP_ERROR_MSG_AX_CANNOT_EX:
    case DISP_ERROR_MSG_UNKNOWN:
        disp_set_dlg_err(Pvw_Src.ax_err.err_stat, 1);
        break;
    default:
        show_ax_error(&Pvw_Src.ax_err, 1);
        break;
    }
}

void keycode_pvw_reset()
{
    // The sync-play backup is left out, as each sync play writes it before it can be read.
    clear_plan();
    std::memset(&Rvw_Bkup_Edit_Data, 0, sizeof(Rvw_Bkup_Edit_Data));
}
