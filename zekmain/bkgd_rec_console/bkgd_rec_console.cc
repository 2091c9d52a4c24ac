// The background record console (console mode 6): while the panel records a
// stored edit, the operator goes on composing in the edit console, apart
// from the keys that would disturb the record; the panel's answers end the
// record, mark the recorded edit and restore the edit console. The answers
// are also taken while the file console is open.
#include "zekmain/bkgd_rec_console/bkgd_rec_console.h"

#include <array>
#include <cstdio>

#include "zekmain/ax_console/ax_console.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/dm_data/dc_data.h"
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

namespace {

uint16_t Bkgd_Rec_EdtNum;

constexpr uint16_t KEY_BGREC_STOP = 0x10B9;

// Keys ignored while the background record runs: inclusive ranges.
struct KeyRange {
    uint16_t first;
    uint16_t last;
};
constexpr std::array<KeyRange, 23> Bkgd_Rec_Ignored_Keys = {{
    {0x1001, 0x1005}, {0x100E, 0x100E}, {0x1010, 0x1012}, {0x1014, 0x1014}, {0x1036, 0x1038},
    {0x1052, 0x1052}, {0x105D, 0x105D}, {0x1063, 0x106F}, {0x1081, 0x1082}, {0x108E, 0x108E},
    {0x1092, 0x1095}, {0x109B, 0x109B}, {0x10AC, 0x10AD}, {0x10D2, 0x10D2}, {0x10DD, 0x10DD},
    {0x10F7, 0x10F8}, {0x1101, 0x1101}, {0x1110, 0x1110}, {0x1113, 0x1113}, {0x1136, 0x1136},
    {0x115D, 0x115D}, {0x1172, 0x1172}, {0x1190, 0x1191},
}};

bool ignored(uint16_t key)
{
    for (const KeyRange &r : Bkgd_Rec_Ignored_Keys)
        if (key >= r.first && key <= r.last)
            return true;
    return false;
}

// Errors of the panel: message and whether the record ends.
struct ErrRow {
    int code;
    int msg;     // dialog error index; -1 nothing shown
    bool lgid;   // the ids follow the message
    bool ends;
};
constexpr std::array<ErrRow, 9> Bkgd_Rec_Err_Table = {{
    {0, DISP_ERROR_MSG_AX_SWER, false, false},
    {1, DISP_ERROR_MSG_AX_MIXER, false, false},
    {4, DISP_ERROR_MSG_AX_REC, false, false},
    {5, -1, false, false},
    {2, DISP_ERROR_MSG_AX_DEV, true, true},
    {3, DISP_ERROR_MSG_AX_CUEUP, true, true},
    {6, DISP_ERROR_MSG_AX_CF_LEARN, true, true},
    {9, DISP_ERROR_MSG_AX_REC_INHIBIT, true, true},
    {10, DISP_ERROR_MSG_LOAD_FILE, true, true},
}};

// Any of FM1-FM8 (ids 62-69) in a three-word id set.
bool any_fm(const uint32_t *ids)
{
    if (ids == nullptr)
        return false;
    for (uint32_t id = LOGID_FM1; id <= LOGID_FM1 + 7; id++)
        if (ids[id / 32] & (1u << (id % 32)))
            return true;
    return false;
}

} // namespace

void keycode_bkgd_rec_mod(uint16_t keycode, int dlg_mode, int cont)
{
    if (file_reg_evnt(keycode))
        return;
    if (keycode == KEY_BGREC_STOP) {
        // The panel stops the record itself and answers.
        file_transfer_reg_abort();
        return;
    }
    if (ignored(keycode))
        return;
    keycode_dmmod(keycode, dlg_mode, cont);
}

void bkgd_rec_res_common_stop()
{
    disp_dm_running_time_delete();
    if (keycode_get_cons_mode() == CONS_MODE_BKGDREC)
        keycode_set_cons_mode(CONS_MODE_DM);
    else
        edl_get_edit_str_data()->type = DM_STR_TYPE_NO_REC;
    mon_sel_set_mondata(mon_sel_get_multi_mondata(), 1);
    disp_set_dlg_err(0, 0);
    if (keycode_get_dlg_step() == DLG_STEP_RCL_REG)
        keycode_set_dlg_step(0);
    const int mode = keycode_get_dlg_mode();
    if (mode == DLG_MODE_DM_RECALL)
        disp_set_func(DISP_FUNC_KEY_DM_RECALL);
    else if (mode == DLG_MODE_TMP_R && keycode_get_cons_mode() == CONS_MODE_DM)
        disp_set_func(DISP_FUNC_KEY_TMP_R);
}

void bkgd_rec_res_ok()
{
    const uint16_t n = Bkgd_Rec_EdtNum;
    bkgd_rec_res_common_stop();
    // Only an edit still in the list and not yet marked gets the mark.
    if (lo_chk_edt_num_ext(n) && lo_GetNoRecMarkCount(n, n) == 1) {
        DM_DATA *dm = dm_get_cur_dmdata();
        if (lo_ModRecMarkOn(n) == 1 && dm->editnum == n) {
            dm->edittag |= DM_EDITTAG_RECORDED;
            disp_dm_mark();
        }
        lo_intBackupTrigger();
    }
    dm_recall_set_last_rec_edtnum(n);
    if (!disp_war_lgid())
        disp_set_dlg_pre_err(0);
    disp_scrl_area();
    // An answer of the panel, not a key: the beep goes out now.
    alarmKeyboardBuzzer_STORE();
}

void bkgd_rec_res_stop()
{
    bkgd_rec_res_common_stop();
    disp_set_dlg_pre_err(0);
}

void bkgd_rec_res_err(int code)
{
    const ErrRow *row = nullptr;
    for (const ErrRow &r : Bkgd_Rec_Err_Table)
        if (r.code == code)
            row = &r;
    if (row != nullptr && !row->ends) {
        if (row->msg >= 0)
            disp_set_dlg_err(row->msg, 0);
        return;
    }
    if (keycode_get_dlg_step() == DLG_STEP_RCL_REG)
        file_transfer_reg_abort();
    bkgd_rec_res_common_stop();
    if (row == nullptr) {
        disp_set_dlg_err(DISP_ERROR_MSG_UNKNOWN, 1);
        return;
    }
    const uint32_t *ids = ax_console_get_err_lgid();
    int msg = row->msg;
    if (code == 10 && any_fm(ids))
        msg = DISP_ERROR_MSG_RECALL_FILE;
    disp_set_dlg_err_lgid(msg, ids, 1);
}

uint16_t bkgd_rec_get_edtnum() { return Bkgd_Rec_EdtNum; }

void bkgd_rec_set_edtnum(uint16_t num) { Bkgd_Rec_EdtNum = num; }
