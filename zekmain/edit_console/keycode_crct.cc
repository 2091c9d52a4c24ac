// CORRECT EDIT and its ripple choice, the ripple of a correction on the
// master recorder reel, the record selection that decides between recording
// a new edit and correcting a recalled one first (REC and the background
// record), and UNDO / REDO of the list.
#include <cstdio>
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_dlg.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_dmg.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_env.h"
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
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/edit_console/keycode_live_edit.h"
#include "zekmain/edit_console/keycode_track_menu.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/keycode_gpi.h"

namespace {

// Copies of the DM the ripple computation checks, so that the check never
// touches the edit being stored.
DM_DATA Rpl_Chk_Dm;
DC_DATA Rpl_Chk_Dc;

_ZEK_INIT_DATA *init() { return zek_init_get_cur_init_data(); }
bool is_recall_page(const DM_DATA *dm) { return dm != nullptr && (dm_get_edittag(dm) & DM_EDITTAG_RECALL) != 0; }
bool is_enter(uint16_t key) { return key == DMK_ENTER || key == DMK_ENTER2; }
EDIT_STR_DATA *str() { return edl_get_edit_str_data(); }

// The recorder OUT of a check plus the split offset of its OUT side when
// the split is on the audio base.
int32_t rec_out_of(const DC_DATA *dc)
{
    int32_t out = dc->bkg.rec.time.out;
    // Both conditions are needed for the offset: with out 1000 and an offset of 15 the result is
    // 1015; without the split, or on another base, it stays 1000.
    if (dc->bkg.split.base == 1 && (dc->edt_sts & DC_STS_OUT_SPLIT))
        out += dc->bkg.split.info[1].dur;
    return out;
}

// The DC is reset before the check so that nothing of an earlier one is left in it. str()->pDm
// must already point at the edit.
void check_copy_of_dm()
{
    dm_copy_dmdata(&Rpl_Chk_Dm, str()->pDm);
    dc_reset_dc_exec(&Rpl_Chk_Dc);
    decision_check(&Rpl_Chk_Dm, &Rpl_Chk_Dc, 7);
}

// Steps 84-88 of CORRECT EDIT and of the record selections; `type` is the
// store type STORE enters the correction with.
int crct_steps(uint16_t key, int type)
{
    RPL_DATA *r = edl_get_ripple_data();
    EDIT_NUM_DATA *e = edl_get_edit_num_data();
    const int step = keycode_get_dlg_step();
    // STORE is taken at any step from the ripple start on, so the range can be left as preset, but
    // not at the select step, where ripple or no ripple is still undecided.
    if (key == DMK_STORE) {
        if (step < DLG_STEP_EDIT_CRCT_RPL_START || step > DLG_STEP_EDIT_CRCT_EXEC)
            return 0;
        make_edt_store_data(DM_STR_MODE_CRCT, type);
        return exec_edl_entry();
    }
    switch (step) {
    case DLG_STEP_EDIT_CRCT_RPL_SELECT:
        if (is_enter(key)) {
            // Flag 0 is the value with which edl_ripple does its work. The calculation comes after
            // the preset so that its in, out and shift are the ones that stay, and it can set the
            // flag back to 1 when there is nothing to ripple.
            r->rpl_flag = 0;
            edl_ripple_preset(r, e->start);
            edl_crct_ripple_calc_tc();
            keycode_set_dlg_step(DLG_STEP_EDIT_CRCT_RPL_START);
            disp_set_func(DISP_FUNC_KEY_NO);
            return 1;
        }
        if (key == DMK_F10) {
            r->rpl_flag = 1;
            keycode_set_dlg_step(DLG_STEP_EDIT_CRCT_EXEC);
            disp_set_func(DISP_FUNC_KEY_NO);
            return 1;
        }
        return 0;
    case DLG_STEP_EDIT_CRCT_RPL_START:
        return edl_take_range_first(key, &r->rpl_start, nullptr, DLG_STEP_EDIT_CRCT_RPL_END) ? 1 : 0;
    case DLG_STEP_EDIT_CRCT_RPL_END:
        if (!edl_take_range_last(key, r->rpl_start, &r->rpl_end))
            return 0;
        keycode_set_dlg_step(DLG_STEP_EDIT_CRCT_RPL_EXEC);
        return 1;
    default:
        return 0;
    }
}

// The step a record selection opens with for a correct check `chk` (0, 1
// or -4) of a recalled edit.
void rec_select_step(int chk)
{
    // Quick edit mode is tested first, so there even -4 opens the selection, and the frame rate is
    // not checked at this point.
    if (zek_init_get_edl_qck_edt_mod(init()) == 1) {
        keycode_set_dlg_step(DLG_STEP_REC_SELECT_ON);
        disp_set_func(DISP_FUNC_KEY_REC_SEL_ON);
        return;
    }
    if (dm_chk_frame_rate() != 0) {
        keycode_init_dlg();
        rec_dlg_disp();
        keycode_store_err_msg(-4, edl_get_edit_str_dc());
        return;
    }
    if (chk == -4) {
        keycode_init_dlg();
        rec_dlg_disp();
        keycode_store_err_msg(-3, edl_get_edit_str_dc());
        return;
    }
    keycode_set_dlg_step(chk == 1 ? DLG_STEP_REC_SELECT_OFF : DLG_STEP_REC_ERROR);
    disp_set_func(DISP_FUNC_KEY_NO);
}

// A correct check `chk` other than -1 of the recalled edit p: 0, 1 and -4
// open the record selection in dialog mode `mode` (1), anything else shows
// the error (0).
int rec_select_or_error(DM_DATA *p, DC_DATA *dc, int chk, int mode)
{
    switch (chk) {
    case 0:
    case 1:
    case -4:
        keycode_set_dlg_mode(mode);
        rec_select_step(chk);
        return 1;
    default:
        keycode_init_dlg();
        rec_dlg_disp();
        keycode_correct_err_msg(p, dc, chk);
        return 0;
    }
}

// F10 at step 89: correct the recalled edit before recording it.
int correct_first()
{
    DM_DATA *p = str()->pDm;
    // The check is made again on the edit as it is now, and its result replaces the one kept when
    // the selection opened. Here every negative result is an error, -1 included, although
    // keycode_dmmod_rec goes straight on to record with that one.
    const int chk = lo_ChkCorrectEdit(p, edl_str_chk_option(0));
    edl_set_last_crct_chk(chk);
    if (chk < 0) {
        keycode_init_dlg();
        rec_dlg_disp();
        keycode_correct_err_msg(p, edl_get_edit_str_dc(), chk);
        return 0;
    }
    EDIT_NUM_DATA *e = edl_get_edit_num_data();
    e->start = e->end = dm_get_editnum(p);
    // With 1 the ripple question is skipped: flag 2 keeps edl_ripple idle, and STORE can follow at
    // once.
    if (chk == 1) {
        edl_get_ripple_data()->rpl_flag = 2;
        keycode_set_dlg_step(DLG_STEP_EDIT_CRCT_EXEC);
        disp_set_func(DISP_FUNC_KEY_NO);
        return 1;
    }
    edl_crct_rpl_select(chk);
    return 1;
}

// ENTER at step 89 of REC: the recalled edit becomes a new edit on the new
// page, which is then recorded.
int create_new_edit_and_rec()
{
    DM_DATA *p = str()->pDm;
    DM_DATA *np = dm_get_new_page_dmdata();
    // The number and the preread value of the new page are read now because the copy below
    // overwrites them both.
    const uint16_t num = dm_get_editnum(np);
    const uint8_t np_preread = dm_get_prerd(np);
    dm_copy_dmdata(np, p);
    dm_set_editnum(np, num);
    // Clears the low six tag bits copied from the recalled edit and leaves the higher ones: 0x53
    // becomes 0x40.
    np->edittag &= ~0x3Fu;
    const uint8_t *path = dm_get_reg_path(p);
    if (path != nullptr && path[0] != 0) {
        // One byte longer than the path field and zero-filled, so a path that fills the field is
        // still terminated. The file is then copied to REG_NEW/, and the new edit refers to that
        // copy rather than to the path of the recalled edit.
        char from[sizeof p->event.path + 1] = {};
        std::memcpy(from, path, sizeof p->event.path);
        reg_file_copy(from, "REG_NEW/", 7, 1);
        dm_set_reg_path(np, reinterpret_cast<const uint8_t *>("REG_NEW/"));
    }
    if (dm_get_prerd(p) == 1 && np_preread == 2)
        dm_set_prerd(np, 2);
    dm_cpy_swvp(p, np);
    dm_new_page_recall(4);
    rec_backup_set_data(0);
    // Set up again after the new page recall, because the store data has to come from the DM that
    // is current now, not from the recalled edit.
    edl_init_edit_str_data(dm_get_cur_dmdata());
    make_edt_store_data(DM_STR_MODE_STORE, DM_STR_TYPE_REC);
    keycode_ax_rec(nullptr);
    return 1;
}

int sel_rec_steps(uint16_t key, int bkgd)
{
    const int type = bkgd ? DM_STR_TYPE_BKGD_REC : DM_STR_TYPE_REC;
    const int step = keycode_get_dlg_step();
    if (step >= DLG_STEP_EDIT_CRCT_RPL_SELECT && step <= DLG_STEP_EDIT_CRCT_EXEC)
        return crct_steps(key, type);
    if (step == DLG_STEP_REC_SELECT_ON) {
        if (key == DMK_F10)
            return correct_first();
        if (!is_enter(key))
            return 0;
        if (!bkgd)
            return create_new_edit_and_rec();
        make_edt_store_data(DM_STR_MODE_STORE, DM_STR_TYPE_BKGD_REC);
        // The background record stores the recalled DM itself, without a copy on the new page.
        // With both tags taken off, it no longer counts as recorded or as a recall page.
        str()->pDm->edittag &= ~(DM_EDITTAG_RECORDED | DM_EDITTAG_RECALL);
        return exec_edl_entry();
    }
    if (step == DLG_STEP_REC_SELECT_OFF && is_enter(key)) {
        // Flag 1 means this correction does not ripple: outside quick edit mode no ripple question
        // is asked on the way to recording.
        edl_get_ripple_data()->rpl_flag = 1;
        make_edt_store_data(DM_STR_MODE_CRCT, type);
        return exec_edl_entry();
    }
    return 0; // step 91 waits for a correction or another recall
}

} // namespace

// ---- CORRECT EDIT ----------------------------------------------------------------

int keycode_dmmod_pre_crct()
{
    // Refused while a background dialog is open or the console is in background record mode. This
    // comes before the edit data is set up, so that data stays untouched.
    if (keycode_get_bkgd_dlg_mode() != DLG_MODE_INIT || keycode_get_cons_mode() == CONS_MODE_BKGDREC)
        return 0;
    edl_init_edit_str_data(dm_get_cur_dmdata());
    // When the trigger answers non-zero the correction is not started here; the key is left in the
    // edit data, as keycode_dmmod_pre_sel_rec does with REC.
    if (snd_swvp_trigger(str()->pDm) != 0) {
        str()->key = 0x1004;
        return 0;
    }
    return keycode_dmmod_crct();
}

int keycode_dmmod_crct()
{
    DM_DATA *p = str()->pDm;
    if (!is_recall_page(p)) {
        keycode_init_dlg();
        disp_set_dlg_err(DISP_ERROR_MSG_CRCT_NEW_PAGE, 1);
        return 0;
    }
    if (dm_chk_frame_rate() != 0) {
        keycode_init_dlg();
        disp_set_dlg_err(DISP_ERROR_MSG_FRAME_RATE, 1);
        return 0;
    }
    const int chk = lo_ChkCorrectEdit(p, edl_str_chk_option(0));
    edl_set_last_crct_chk(chk);
    if (chk < 0) {
        keycode_init_dlg();
        keycode_correct_err_msg(p, edl_get_edit_str_dc(), chk);
        return 0;
    }
    EDIT_NUM_DATA *e = edl_get_edit_num_data();
    e->start = e->end = dm_get_editnum(p);
    keycode_set_dlg_mode(DLG_MODE_EDIT_CRCT);
    edl_crct_rpl_select(chk);
    return 1;
}

int edl_crct_rpl_select(int chk)
{
    RPL_DATA *r = edl_get_ripple_data();
    const EDIT_NUM_DATA *e = edl_get_edit_num_data();
    // Flag 2 stands when the question does not arise, 1 when rippling is declined, switched off or
    // without a basis, and 0 when it is chosen; edl_ripple acts on 0 only.
    r->rpl_flag = 2;
    // Either side is enough: the edit in the list may be on the master reel, or the DM being
    // stored may be, since a correction can move an edit onto the reel or off it.
    if (chk == 0 && (edl_master_reel_check(e->start, e->end) || dm_master_reel_check(str()->pDm))) {
        if (zek_init_get_edl_ripple_mod(init()) == 1) {
            keycode_set_dlg_step(DLG_STEP_EDIT_CRCT_RPL_SELECT);
            disp_set_func(DISP_FUNC_KEY_RIPPLE);
            return 1;
        }
        r->rpl_flag = 1;
    }
    keycode_set_dlg_step(DLG_STEP_EDIT_CRCT_EXEC);
    disp_set_func(DISP_FUNC_KEY_NO);
    return 0;
}

int keycode_dlgmod_crct(uint16_t key) { return crct_steps(key, DM_STR_TYPE_NO_REC); }

int edl_master_reel_check(uint16_t start, uint16_t end)
{
    TCPOS pos{};
    return lo_GetTCRecMinRange(start, end, &pos) == 1 ? 1 : 0;
}

int dm_master_reel_check(DM_DATA *dm)
{
    if (dm == nullptr)
        return 0;
    char master[8];
    edl_get_master_reel(master);
    if (master[0] == 0)
        return 0; // no master reel is defined
    uint32_t rec = dm_get_rec(dm);
    // R1 to R4 are looked up under R, whose reel entry stands for them all.
    if (rec >= LOGID_R1 && rec <= LOGID_R4)
        rec = LOGID_R;
    const uint8_t *reel = dm_get_reel(dm, rec);
    return reel != nullptr && std::memcmp(reel, master, 7) == 0 ? 1 : 0;
}

void edl_crct_ripple_calc_tc()
{
    RPL_DATA *r = edl_get_ripple_data();
    const EDIT_NUM_DATA *e = edl_get_edit_num_data();
    // `a` says that the edit in the list is on the master reel, `b` that the corrected DM is. The
    // four combinations are a changed OUT, a removal, an insertion and no ripple.
    const bool a = edl_master_reel_check(e->start, e->end) != 0;
    const bool b = dm_master_reel_check(str()->pDm) != 0;
    if (a) {
        lo_GetTCRecMinRange(e->start, e->end, &r->rpl_in);
        lo_GetTCRecVideoMaxRng(e->start, e->end, &r->rpl_out);
    }
    if (a && b) {
        check_copy_of_dm();
        // Only the change of the OUT counts for the shift: an old OUT of 1000 and a new one of
        // 1030 give 30.
        const int32_t new_out = rec_out_of(&Rpl_Chk_Dc);
        TcSetDurData(&r->rpl_shift, new_out - r->rpl_out.tcfield, r->rpl_out.tctype);
        return;
    }
    if (a) {
        // The edit leaves the master reel, so the shift is its length taken away: in 100 and out
        // 400 give -300.
        TcSetDurData(&r->rpl_shift, r->rpl_in.tcfield - r->rpl_out.tcfield, r->rpl_out.tctype);
        return;
    }
    if (b) {
        check_copy_of_dm();
        if (Rpl_Chk_Dc.emd.v_map == 0) {
            r->rpl_flag = 1;
            return;
        }
        const uint8_t type = Rpl_Chk_Dc.bkg.rec.time.tctype;
        TcSetPosData(&r->rpl_in, Rpl_Chk_Dc.bkg.rec.time.in, type);
        TcSetPosData(&r->rpl_out, rec_out_of(&Rpl_Chk_Dc), type);
        // The edit comes onto the master reel, so the shift is its length added: in 100 and out
        // 400 give +300.
        TcSetDurData(&r->rpl_shift, r->rpl_out.tcfield - r->rpl_in.tcfield, type);
        return;
    }
    r->rpl_flag = 1;
}

int edl_ripple(uint16_t start, uint16_t end)
{
    const RPL_DATA *r = edl_get_ripple_data();
    if (r->rpl_flag != 0 || r->rpl_reel[0] == 0)
        return 0;
    // The zero-filled buffer ends a name of up to seven characters even when the field itself has
    // no terminator.
    char reel[8] = {};
    std::memcpy(reel, r->rpl_reel, sizeof r->rpl_reel);
    return lo_ModRipple(start, end, reel, &r->rpl_in, &r->rpl_out, &r->rpl_shift);
}

// ---- record selection ----------------------------------------------------------------

void rec_dlg_disp()
{
    disp_set_dlg_title(DISP_DLG_TITLE_REC);
    disp_set_dlg_msg_fst(0);
    disp_set_dlg_msg_snd(0);
    disp_set_dlg_ctrl(0);
    disp_set_func(DISP_FUNC_KEY_EFF_TYPE);
}

void keycode_dmmod_pre_sel_rec()
{
    DM_DATA *cur = dm_get_cur_dmdata();
    // Comes before the edit data is set up, so the INs taken from the devices are part of what is
    // checked and recorded. On failure some INs may already have been marked.
    if (!butt_edit_mark_in(cur, 0)) {
        disp_set_dlg_err(DISP_ERROR_MSG_MARK, 1);
        return;
    }
    keycode_set_cons_mode(CONS_MODE_DM);
    dm_evt_dlg_end();
    dm_conv_dev_tctype(cur);
    edl_init_edit_str_data(cur);
    if (snd_swvp_trigger(str()->pDm) != 0) {
        str()->key = DMK_REC;
        return;
    }
    keycode_dmmod_sel_rec();
}

int keycode_dmmod_sel_rec()
{
    DM_DATA *p = str()->pDm;
    DC_DATA *dc = edl_get_edit_str_dc();
    // Forces a fresh result into dc; the EXEC and OPEN_END tests below and the one in
    // keycode_dmmod_rec rely on it.
    decision_check_force(p, dc, 7);
    if (dm_recall_unmnt(p) != 0) {
        disp_dm_all_in_out_dur();
        drct_set_reel_set_dlg(DLG_MODE_REC, 0);
        disp_set_func(DISP_FUNC_KEY_EFF_TYPE);
        return 0;
    }
    if (!(dc->edt_sts & DC_STS_EXEC)) {
        rec_dlg_disp();
        keycode_store_err_msg(-1, dc);
        return 0;
    }
    // A new edit with an open end goes to the normal record, while a recalled one may still go to
    // the background. A first edit or butt editing also rules the background out.
    const bool bkgd = zek_init_get_bkgd_rec(init()) == 1 &&
                      (is_recall_page(p) || !(dc->edt_sts & DC_STS_OPEN_END)) &&
                      dm_check_editmode(p, DM_EDITMODE_1STEDIT) == 0 && zek_init_get_butt_edit(init()) == 0;
    return bkgd ? keycode_dmmod_bkgd_rec() : keycode_dmmod_rec();
}

int keycode_dmmod_rec()
{
    DM_DATA *p = str()->pDm;
    DC_DATA *dc = edl_get_edit_str_dc();
    if (!is_recall_page(p)) {
        rec_backup_set_data(0);
        make_edt_store_data(DM_STR_MODE_STORE, DM_STR_TYPE_REC);
        keycode_ax_rec(nullptr);
        return 1;
    }
    // An open-end edit is recorded as it stands: it is not compared.
    int chk = -1;
    if (!(dc->edt_sts & DC_STS_OPEN_END))
        chk = lo_ChkCorrectEdit(p, edl_str_chk_option(0));
    edl_set_last_crct_chk(chk);
    // With -1 the recalled edit is recorded as it stands, so, unlike on the new page, no store
    // data is made.
    if (chk == -1) {
        rec_backup_set_data(0);
        keycode_ax_rec(nullptr);
        return 1;
    }
    return rec_select_or_error(p, dc, chk, DLG_MODE_REC_SELECT);
}

int keycode_dmmod_bkgd_rec()
{
    DM_DATA *p = str()->pDm;
    DC_DATA *dc = edl_get_edit_str_dc();
    if (!is_recall_page(p)) {
        make_edt_store_data(DM_STR_MODE_STORE, DM_STR_TYPE_BKGD_REC);
        return exec_edl_entry();
    }
    const int chk = lo_ChkCorrectEdit(p, edl_str_chk_option(0));
    edl_set_last_crct_chk(chk);
    if (chk == -1) {
        // Only when the recalled edit is the last one of the list is the new page recall made
        // before the recording starts.
        if (dm_get_editnum(p) == lo_GetEditNumberEnd())
            dm_new_page_recall(5);
        keycode_ax_bkgd_rec(nullptr);
        return 1;
    }
    return rec_select_or_error(p, dc, chk, DLG_MODE_BKGD_REC);
}

int keycode_dlgmod_sel_rec(uint16_t key) { return sel_rec_steps(key, 0); }
int keycode_dlgmod_bkgd_rec(uint16_t key) { return sel_rec_steps(key, 1); }

// ---- UNDO and REDO --------------------------------------------------------------------

namespace {

int pre_undo_redo(int ready, uint16_t key)
{
    // Without a step to undo or redo, no key is sent and the PF keys are not paused. Otherwise the
    // pause lasts until undo_redo continues them, so the key sent here has to lead there.
    if (!ready)
        return 0;
    disp_progress_dlg(DISP_DLG_TITLE_NO, DISP_DLG_MSG_PROGRESS, 0);
    pclIntPipSendKeyCode(key);
    pause_pfkey();
    return 1;
}

int undo_redo(int (*step)(DM_DATA *, DM_DATA *), int (*reg)(const char *))
{
    continue_pfkey();
    DM_DATA *cur = dm_get_cur_dmdata();
    // The result only decides the answer; the registered files, the scroll data and the DM are
    // gone through also after a failed step.
    const int r = step(cur, dm_get_new_page_dmdata());
    char path[4096];
    reg_file_make_full_path(path, sizeof path, "REG_NEW/");
    reg(path);
    req_scroll_data();
    edl_undo_redo_post_process(cur, dc_get_cur_dcdata());
    if (keycode_get_dlg_mode() == DLG_MODE_DRCT_SET_REEL && keycode_get_bkgd_dlg_mode() != DLG_MODE_INIT)
        keycode_init_dlg();
    return r == 0 ? 1 : 0;
}

} // namespace

int keycode_dmmod_pre_undo() { return pre_undo_redo(lo_intUndoReady(), DMK_INT_UNDO); }
int keycode_dmmod_pre_redo() { return pre_undo_redo(lo_intRedoReady(), DMK_INT_REDO); }
int keycode_dmmod_undo() { return undo_redo(lo_intUndo, lo_intRegUndo); }
int keycode_dmmod_redo() { return undo_redo(lo_intRedo, lo_intRegRedo); }

void edl_undo_redo_post_process(DM_DATA *dm, DC_DATA *dc)
{
    if (dm == nullptr)
        return;
    const _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    for (int32_t id = 0; id <= 20; ++id) {
        char name[8] = {};
        zek_auxsetup_get_reel_name(aux, name, id);
        std::memcpy(dm->tcreel[id], name, 6);
    }
    // A recalled edit is recalled again by its number, as the list under it may have changed; a
    // new page is instead checked and drawn anew.
    if (is_recall_page(dm)) {
        dm_recall_editnum(dm_get_editnum(dm), 0);
    } else {
        last_x_buf_init();
        keycode_init_dlg();
        dm_env()->writeInitialSpeed();
        decision_check_force(dm, dc, 7);
        disp_dmg_make(dc);
        keycode_const_reg_set_index(0);
        disp_dm_main(dm);
    }
    keycode_edl_op_set_beep();
}

void edl_crct_reset()
{
    std::memset(&Rpl_Chk_Dm, 0, sizeof Rpl_Chk_Dm);
    std::memset(&Rpl_Chk_Dc, 0, sizeof Rpl_Chk_Dc);
}
