// Storing the edit being composed into the list: the STORE key and its
// hand-over to the open dialog, the store record, the store itself (append
// or recorder-IN order), the correction of a recalled edit, what follows a
// successful store, and the error lines of every store and correct failure.
#include <cstdio>
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/ax_console/ax_console_local.h"
#include "zekmain/bkgd_rec_console/bkgd_rec_console.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_store_int.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/list_operation/lo.h"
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

// Takes the STORE key to the open dialog or, when none claims it, stores the composed edit in the
// list. The edit is first copied into a temporary DM held by the store record, which also carries
// mode, type, position and edit number from step to step. exec_edl_entry checks a store before
// effect loading starts, and edl_entry_dmdata then runs the store, correction or insert by the
// record's mode. After success the list may be cleaned up and renumbered and the next page is
// prepared; failures end on the dialog's error line. The record has to be initialised before the
// other steps.
EDIT_STR_DATA Edit_Str_Data;
DC_DATA Edit_Str_Dc; // the check of Edit_Str_Data.pDm
RPL_DATA Rpl_Data;
EDIT_NUM_DATA Edit_Num_Data;
// Result of the last lo_ChkCorrectEdit made here: -1 refuses the edit, and edit_crct renews the
// new page only when it is 0.
int Last_Crct_Chk;
// 1 once a recording has corrected its edit, where edit_crct leaves out the list backup; kept to 0
// or 1 by its setter.
int Rec_Bkup_Data;

_ZEK_INIT_DATA *init() { return zek_init_get_cur_init_data(); }

// A null DM counts as no recalled page, so callers need not test the pointer first.
bool is_recall_page(const DM_DATA *dm) { return dm != nullptr && (dm_get_edittag(dm) & DM_EDITTAG_RECALL) != 0; }

// The dialogs that take STORE themselves, by dialog mode.
struct StoreRow {
    int dlg_mode;
    void (*handler)(uint16_t key);
};

void to_sel_rec(uint16_t key) { keycode_dlgmod_sel_rec(key); }
void to_bkgd_rec(uint16_t key) { keycode_dlgmod_bkgd_rec(key); }
void to_crct(uint16_t key) { keycode_dlgmod_crct(key); }

constexpr StoreRow store_rows[] = {
    {DLG_MODE_REC_SELECT, to_sel_rec},
    {DLG_MODE_BKGD_REC, to_bkgd_rec},
    {DLG_MODE_EDIT_CRCT, to_crct},
    {DLG_MODE_DM_RECALL, keycode_dlgmod_recall},
    {DLG_MODE_EDL_DEL, keycode_dlgmod_delete},
    {DLG_MODE_LM_INSERT, keycode_dlgmod_lm_insert},
    {DLG_MODE_LM_MOVE, keycode_dlgmod_lm_move},
    {DLG_MODE_LM_COPY, keycode_dlgmod_lm_copy},
    {DLG_MODE_LM_RENUMBER, keycode_dlgmod_lm_renumber},
    {DLG_MODE_LM_MODIFY, keycode_dlgmod_lm_modify},
    {DLG_MODE_LM_CLNUP, keycode_dlgmod_lm_clnup},
    {DLG_MODE_LM_SORT, keycode_dlgmod_lm_sort},
    {DLG_MODE_LM_APP_EDIT, keycode_dlgmod_lm_appedit},
    {DLG_MODE_LM_ADVCLNUP, keycode_dlgmod_lm_advclnup},
    {DLG_MODE_LM_QTRACE, keycode_dlgmod_lm_qtrace},
    {DLG_MODE_SAVE_EDL, keycode_dlgmod_save_edl},
    {DLG_MODE_MERGE_EDL, keycode_dlgmod_merge_edl},
};

// The background event dialogs that take STORE when no dialog above is open.
constexpr StoreRow store_bkgd_rows[] = {
    {DLG_MODE_SW_EVENT, keycode_dlgmod_swer_event},
    {DLG_MODE_MX_EVENT, keycode_dlgmod_mixer_event},
    {DLG_MODE_DMC_EVENT, keycode_dlgmod_dmc_event},
};

} // namespace

// ---- records -------------------------------------------------------------------

EDIT_STR_DATA *edl_get_edit_str_data()
{
    // Before any store the record answers the current DM (the execution
    // consoles read it for the edit they run).
    if (Edit_Str_Data.pDm == nullptr)
        Edit_Str_Data.pDm = dm_get_cur_dmdata();
    return &Edit_Str_Data;
}

// Only the pointer is changed and nothing is copied, so the DM has to stay valid as long as the
// record refers to it.
void edl_set_edit_str_dm(DM_DATA *dm) { Edit_Str_Data.pDm = dm; }

// The store works on the temporary DM, so changes made on the way, such as the cleared record
// flag, do not reach the edit on screen. Mode, type and key are cleared as well and have to be set
// afterwards. With a null DM the buffer keeps its present content; with the buffer itself, copying
// is skipped.
void edl_init_edit_str_data(DM_DATA *dm)
{
    DM_DATA *buf = dm_get_tmp_dmdata();
    std::memset(&Edit_Str_Data, 0, sizeof Edit_Str_Data);
    Edit_Str_Data.pDm = buf;
    if (dm != nullptr && dm != buf)
        dm_copy_dmdata(buf, dm);
}

int edl_get_edit_str_mode() { return Edit_Str_Data.mode; }
void edl_set_edit_str_mode(int mode) { Edit_Str_Data.mode = static_cast<uint8_t>(mode); }

RPL_DATA *edl_get_ripple_data() { return &Rpl_Data; }
EDIT_NUM_DATA *edl_get_edit_num_data() { return &Edit_Num_Data; }
DC_DATA *edl_get_edit_str_dc() { return &Edit_Str_Dc; }
int edl_get_last_crct_chk() { return Last_Crct_Chk; }
void edl_set_last_crct_chk(int value) { Last_Crct_Chk = value; }
int rec_backup_check_data() { return Rec_Bkup_Data; }
void rec_backup_set_data(int value) { Rec_Bkup_Data = value ? 1 : 0; }

void edl_store_reset()
{
    std::memset(&Edit_Str_Data, 0, sizeof Edit_Str_Data);
    std::memset(&Rpl_Data, 0, sizeof Rpl_Data);
    // 0xFFFF stands for no edit number, so these fields are set after the memset, which would
    // leave them at 0. The record's DM pointer does stay null, and the next edl_get_edit_str_data
    // points it at the current DM.
    Rpl_Data.rpl_start = 0xFFFF;
    Rpl_Data.rpl_end = 0xFFFF;
    std::memset(&Edit_Num_Data, 0, sizeof Edit_Num_Data);
    Edit_Num_Data.start = 0xFFFF;
    Edit_Num_Data.end = 0xFFFF;
    Edit_Num_Data.after = 0xFFFF;
    Edit_Num_Data.new_num = 0xFFFF;
    Last_Crct_Chk = 0;
    Rec_Bkup_Data = 0;
    edl_crct_reset();
    edl_recall_reset();
    edl_delete_reset();
}

// The option is 1 for a recording and 3 otherwise, plus 4 when the master-sub-source setting is 1.
// A plain store with that setting gives 3 + 4 = 7.
uint8_t edl_str_chk_option(int record)
{
    uint8_t option = record ? 1 : 3;
    if (zek_init_get_edl_master_sub_src_str(init()) == 1)
        option = static_cast<uint8_t>(option + 4);
    return option;
}

void edl_get_master_reel(char *out)
{
    // The caller's buffer must hold at least 8 bytes, all of which are cleared before the name is
    // fetched.
    std::memset(out, 0, 8);
    zek_auxsetup_get_reel_name(zek_auxsetup_get_cur_auxsetup_data(), out, 0);
}

// ---- error lines -------------------------------------------------------------------

void keycode_store_err_msg(int code, DC_DATA *dc)
{
    switch (code) {
    case -4:
        disp_set_dlg_err(DISP_ERROR_MSG_FRAME_RATE, 1);
        return;
    case -3:
        disp_set_dlg_err(DISP_ERROR_MSG_STORE_MEMORY_FULL, 1);
        return;
    case -1: {
        // Code -1 means that the reason is in the check result; without one there is nothing to
        // evaluate.
        if (dc == nullptr) {
            disp_set_dlg_err(DISP_ERROR_MSG_UNKNOWN, 1);
            return;
        }
        // The edit-number bit is the top bit of the edit's error map.
        if (static_cast<int32_t>(dc->bkg.rec.err_map) < 0 || static_cast<int32_t>(dc->bkg.err_map) < 0) {
            disp_set_dlg_err(DISP_ERROR_MSG_STORE_EDIT_NUM, 1);
            return;
        }
        // Clears the flag in the caller's check result, not in a copy, before the error status is
        // built from it.
        dc->edt_sts &= ~DC_STS_EXEC;
        AX_ERR err{};
        ax_make_err_stat(&err, dc);
        disp_set_dlg_err_lgid(err.err_stat, err.err_lgid, 1);
        return;
    }
    default:
        disp_set_dlg_err(DISP_ERROR_MSG_UNKNOWN, 1);
        return;
    }
}

// Translates the correction codes into those of the store before using the same messages: -4 here
// becomes the store's -3, memory full, and the default case becomes -2, which ends as unknown.
void keycode_correct_err_msg(DM_DATA *dm, DC_DATA *dc, int code)
{
    switch (code) {
    case -1:
        disp_set_dlg_err(DISP_ERROR_MSG_NOT_MODIFY, 1);
        return;
    case -2:
        // The check is forced again so that the message comes from the edit as it is now. If
        // either pointer is null this is skipped, and a null check result ends in the
        // unknown-error message.
        if (dm != nullptr && dc != nullptr)
            decision_check_force(dm, dc, 7);
        keycode_store_err_msg(-1, dc);
        return;
    case -4:
        keycode_store_err_msg(-3, dc);
        return;
    default: // -3, -5
        keycode_store_err_msg(-2, dc);
        return;
    }
}

// ---- the STORE key -------------------------------------------------------------------

int keycode_dmmod_store()
{
    // An open dialog comes first, then a background event dialog, and only when neither takes the
    // key is the edit itself stored. A dialog's handler returns nothing, so the result is 0 in
    // that case.
    const int mode = keycode_get_dlg_mode();
    for (const StoreRow &r : store_rows)
        if (r.dlg_mode == mode) {
            r.handler(DMK_STORE);
            return 0;
        }
    const int bkgd = keycode_get_bkgd_dlg_mode();
    for (const StoreRow &r : store_bkgd_rows)
        if (r.dlg_mode == bkgd) {
            r.handler(DMK_STORE);
            return 0;
        }
    return keycode_dlgmod_pre_store();
}

int keycode_dlgmod_pre_store()
{
    edl_init_edit_str_data(dm_get_cur_dmdata());
    // With the quick-edit setting at 0, STORE on a recalled edit corrects that edit and does not
    // add a new one.
    if (is_recall_page(Edit_Str_Data.pDm) && zek_init_get_edl_qck_edt_mod(init()) == 0)
        return keycode_dmmod_pre_crct();
    // A nonzero result ends the key here with nothing stored yet. The key is noted in the record,
    // after the initialisation that would have cleared it.
    if (snd_swvp_trigger(Edit_Str_Data.pDm) != 0) {
        Edit_Str_Data.key = DMK_STORE;
        return 0;
    }
    return keycode_dlgmod_store();
}

int keycode_dlgmod_store()
{
    DM_DATA *p = Edit_Str_Data.pDm;
    if (p == nullptr)
        return 0;
    if (is_recall_page(p)) {
        // The check comes before the record is filled in, so a refused edit leaves the dialog
        // closed, the message shown and the list unchanged.
        Last_Crct_Chk = lo_ChkCorrectEdit(p, edl_str_chk_option(0));
        if (Last_Crct_Chk == -1) {
            keycode_init_dlg();
            disp_set_dlg_err(DISP_ERROR_MSG_NOT_MODIFY, 1);
            return 0;
        }
    }
    make_edt_store_data(DM_STR_MODE_STORE,
                        keycode_get_cons_mode() == CONS_MODE_DM ? DM_STR_TYPE_NO_REC : DM_STR_TYPE_BKGD);
    // The flag is cleared in the temporary copy, before exec_edl_entry checks the edit.
    dm_set_recflag(p, 0);
    return exec_edl_entry();
}

void make_edt_store_data(int mode, int type)
{
    EDIT_STR_DATA &s = Edit_Str_Data;
    s.mode = static_cast<uint8_t>(mode);
    s.type = static_cast<uint8_t>(type);
    // Position 0 appends the edit and any other value stores it in recorder-IN order. A background
    // recording is always appended, whatever the setting says.
    s.pos = type == DM_STR_TYPE_BKGD_REC ? 0 : zek_init_get_edl_new_edt_str_pos(init());
    // A recalled edit stored as a new one takes the number of the new page, so it does not claim
    // the number it was recalled under. If edit 12 is recalled and the new page holds 57, a
    // quick-edit store uses 57 while a correction keeps 12.
    if (mode != DM_STR_MODE_CRCT && is_recall_page(s.pDm) &&
        (type == DM_STR_TYPE_BKGD_REC || zek_init_get_edl_qck_edt_mod(init()) == 1))
        s.edt_num = dm_get_editnum(dm_get_new_page_dmdata());
    else
        s.edt_num = s.pDm != nullptr ? dm_get_editnum(s.pDm) : 0xFFFF;
}

int exec_edl_entry()
{
    DM_DATA *p = Edit_Str_Data.pDm;
    DC_DATA *dc = &Edit_Str_Dc;
    if (p == nullptr)
        return 0;
    // Only a plain store is checked here; corrections and inserts go straight on to the effect
    // steps.
    if (Edit_Str_Data.mode == DM_STR_MODE_STORE) {
        // The frame rate is tested before the decision check, so its own message is shown and not
        // one derived from the check.
        if (dm_chk_frame_rate() != 0) {
            exec_dm_store_err(-4, dc);
            return 0;
        }
        dc_reset_dc_exec(dc);
        decision_check(p, dc, 7);
        // The check grants the store through this flag. Without it the list is not touched, and
        // the reason is read from the same check result.
        if (!(dc->edt_sts & DC_STS_STORE)) {
            exec_dm_store_err(-1, dc);
            return 0;
        }
    }
    // The event's effect number is set before file_load_eff is given the edit.
    dmc_evt_auto_eff_num(p);
    return file_load_eff(p);
}

int edl_entry_dmdata()
{
    // Only the type DM_STR_TYPE_BKGD keeps the background-record console; the others,
    // DM_STR_TYPE_BKGD_REC included, go back to the DM console. The mode is set before the store,
    // so the steps that follow already see it.
    keycode_set_cons_mode(Edit_Str_Data.type == DM_STR_TYPE_BKGD ? CONS_MODE_BKGDREC : CONS_MODE_DM);
    switch (Edit_Str_Data.mode) {
    case DM_STR_MODE_STORE:
        return edit_store();
    case DM_STR_MODE_CRCT:
        return edit_crct();
    case DM_STR_MODE_INSERT:
        lm_insert_execute();
        return 1;
    default:
        std::fprintf(stderr, "[edl_entry_dmdata] unknown store mode %u\n", unsigned(Edit_Str_Data.mode));
        return 0;
    }
}

// ---- the store --------------------------------------------------------------------------

int edit_store()
{
    DM_DATA *p = Edit_Str_Data.pDm;
    DC_DATA *dc = &Edit_Str_Dc;
    uint8_t option = Edit_Str_Data.type == DM_STR_TYPE_REC ? 1 : 3;
    if (zek_init_get_edl_master_sub_src_str(init()) == 1)
        option = static_cast<uint8_t>(option + 4);
    // Both calls get the shared check result, from which the error path reads the reason and the
    // follow-up reads the number given to the edit.
    const int r = Edit_Str_Data.pos == 0 ? lo_StoreAppend(p, dc, option) : lo_StoreRinOrder(p, dc, option);
    if (r != 0) {
        exec_dm_store_err(r, dc);
        return 0;
    }
    exec_dm_store_post_proc(dc);
    return 1;
}

void exec_auto_clean_Up(uint16_t edt_num)
{
    if (zek_init_get_edl_auto_cleanup(init()) == 0)
        return;
    // Clean-up is triggered only by the last edit of the list; one stored further up leaves the
    // list as it is.
    if (edt_num != lo_GetEditNumberEnd())
        return;
    lo_ModAutoCleanUp(edt_num);
}

void exec_dm_store_post_proc(DC_DATA *dc)
{
    EDIT_STR_DATA &s = Edit_Str_Data;
    DM_DATA *p = s.pDm;
    DM_DATA *cur = dm_get_cur_dmdata();
    // The number the store gave the edit (a number in use is replaced by the
    // new-page number).
    if (dc->edt_num >= 1 && dc->edt_num <= 9999)
        s.edt_num = static_cast<uint16_t>(dc->edt_num);
    if (fly_edit_edl_backup_trigger() == 0)
        lo_intBackupTrigger();
    // The edit of the background recording is remembered by position, because renumbering can
    // change its number. If it is number 20 at position 15 and renumbering makes that position 16,
    // the conversion back further down yields 16.
    const int32_t bkgd_pos = lo_CvtNumPos(bkgd_rec_get_edtnum());
    exec_auto_clean_Up(s.edt_num);
    // The number is passed by address so that it follows a renumbering; the recall and the
    // last-edit buffer below need the new one.
    exec_auto_renumber(&s.edt_num);
    dm_cpy_swvp(p, cur);
    last_edit_buf_store_dm_store(s.edt_num);
    keycode_const_reg_set_index(0);
    const bool was_recall = is_recall_page(p);
    DM_DATA *np = dm_get_new_page_dmdata();
    // After a recalled edit the new page keeps its content and only gets the next free number, or
    // 0xFFFF when there is none in range. Otherwise the next page is built from the edit just
    // stored.
    if (was_recall) {
        const int32_t next = lo_GetEditNumberNew();
        dm_set_editnum(np, static_cast<uint16_t>(next > 0 && next <= 0xFFFF ? next : 0xFFFF));
    } else {
        dm_copy_dmdata(np, p);
        dm_make_new_page_edit(np, dc);
    }
    last_x_buf_init();
    if (s.type == DM_STR_TYPE_BKGD_REC) {
        dm_new_page_recall(1);
        // The stored copy gets its final number before the recording is started from it.
        dm_set_editnum(p, s.edt_num);
        keycode_ax_bkgd_rec(reinterpret_cast<const char *>(dc_get_reg_name(dc)));
        disp_dm_main(dm_get_cur_dmdata());
    } else {
        bkgd_rec_set_edtnum(lo_CvtPosNum(bkgd_pos));
        // An edit that went in before the end of the list is shown again under its number. After
        // an append, or when it ended up last, the new page comes up.
        if (s.pos != 0 && s.edt_num != lo_GetEditNumberEnd()) {
            dm_recall_editnum(s.edt_num, 1);
        } else {
            dm_new_page_recall(13);
            dev_ctrl_butt_edit_goto();
        }
    }
    alarmKeyboardBuzzer_STORE();
}

void exec_dm_store_err(int code, DC_DATA *dc)
{
    // The dialog is closed first and the message written afterwards, so the reset cannot wipe it.
    keycode_init_dlg();
    fly_edit_edl_backup_trigger();
    keycode_store_err_msg(code, dc);
    if (Edit_Str_Data.type == DM_STR_TYPE_REC) {
        disp_set_dlg_msg_fst(0);
        disp_set_dlg_ctrl(0);
        disp_dm_running_time_delete();
        disp_dm_all_in_out_dur();
        disp_dm_edit_dur(dm_get_cur_dmdata());
        const uint32_t *war = ax_console_get_war_lgid();
        // Any bit in the three words names a source with a time-code jump, and those sources are
        // shown with the message. With no bit set the previous error is put up.
        if (war != nullptr && (war[0] | war[1] | war[2]) != 0)
            disp_set_dlg_err_lgid(DISP_ERROR_MSG_TC_JUMP, war, 1);
        else
            disp_set_dlg_pre_err(1);
    } else if (Edit_Str_Data.type == DM_STR_TYPE_BKGD_REC) {
        disp_set_dlg_title(DISP_DLG_TITLE_REC);
        disp_set_dlg_msg_fst(0);
        disp_set_dlg_msg_snd(0);
    }
}

// ---- the correction -------------------------------------------------------------------------

int edit_crct()
{
    EDIT_STR_DATA &s = Edit_Str_Data;
    DM_DATA *p = s.pDm;
    DC_DATA *dc = &Edit_Str_Dc;
    // The ripple works on the range in Rpl_Data, which has to be set before this point; after a
    // reset both ends are 0xFFFF.
    edl_ripple(Rpl_Data.rpl_start, Rpl_Data.rpl_end);
    const int r = lo_CorrectEdit(p, dc, edl_str_chk_option(s.type == DM_STR_TYPE_REC));
    // A recording makes no list backup here and sets Rec_Bkup_Data further down instead.
    if (r == 0 && s.type != DM_STR_TYPE_REC)
        lo_intBackupTrigger();
    if (r != 0) {
        keycode_init_dlg();
        disp_set_dlg_err(r == -4 ? DISP_ERROR_MSG_FRAME_RATE : DISP_ERROR_MSG_UNKNOWN, 1);
        return 0;
    }
    // The new page is renewed only when the check found nothing, the setting allows it and the
    // corrected edit is the last one. The comparison comes before the renumbering, while the
    // number is still the one the edit was corrected under.
    if (Last_Crct_Chk == 0 && zek_init_get_edl_last_page_str_mod(init()) == 0 && s.edt_num == lo_GetEditNumberEnd())
        dm_tt_new_page_edit(dm_get_new_page_dmdata(), dc);
    exec_auto_renumber(&s.edt_num);
    dm_cpy_swvp(p, dm_get_cur_dmdata());
    last_edit_buf_store_dm_store(s.edt_num);
    keycode_init_dlg();
    dm_recall_editnum(s.edt_num, 1);
    // The corrected edit is read back from the list by the recall and copied into the record, so
    // the recording started below uses what the list now holds.
    dm_copy_dmdata(p, dm_get_cur_dmdata());
    alarmKeyboardBuzzer_STORE();
    if (s.type == DM_STR_TYPE_REC) {
        Rec_Bkup_Data = 1;
        keycode_ax_rec(reinterpret_cast<const char *>(dc_get_reg_name(dc)));
    } else if (s.type == DM_STR_TYPE_BKGD_REC) {
        // After correcting the last edit the new page comes up before the background recording
        // starts; for an earlier edit the recalled one stays on screen.
        if (s.edt_num == lo_GetEditNumberEnd())
            dm_new_page_recall(5);
        keycode_ax_bkgd_rec(reinterpret_cast<const char *>(dc_get_reg_name(dc)));
    }
    return 1;
}
