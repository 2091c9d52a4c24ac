// Keys during an automatic execution (console mode 4). A key never leaves
// the console by itself: an execution key stores the follow-up and asks the
// panel to stop; the follow-up runs when the panel answers stopped.
#include "zekmain/ax_console/ax_console.h"

#include <array>
#include <cstdio>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/ax_console/ax_console_local.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/netif/pip_send.h"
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

// Sorts the keys pressed during an automatic execution by the mode in Key_Cur_Dlg_Mode.
// keycode_axmod is the way in: the four preview modes go to keycode_dlgmod_pvw, recording and sync
// play to keycode_dlgmod_rec, a review to keycode_dlgmod_rvw, and other modes drop the key. The
// preview path uses two constant tables, one that classifies keys and one that maps execution keys
// to a follow-up. ax_console_res_stop later reads, runs and clears the stored follow-up. During a
// recording, keys can change the edit mode word, which goes to the panel only when it differs.
uint32_t Key_Cur_Dlg_Mode = 0;
uint32_t Key_Cur_Dlg_Step = 0;
// Mode 0 means no follow-up: ax_console_res_stop then goes back to console mode DM. It zeroes both
// values after use, so that a later stopped answer does not start the same execution again.
uint32_t Key_Next_Dlg_Mode = 0;
uint32_t Key_Next_Dlg_Step = 0;

namespace {

// Execution keys and the stop request each makes.
constexpr std::array<AX_CTRL_KEY_ROW, 13> ctrl_ax_rows = {{
    {AX_KEY_PREVIEW, DLG_MODE_MS_PVW, DLG_STEP_IN, AX_STOP_REASON_STOP},
    {AX_KEY_P_PVW, DLG_MODE_P_PVW, DLG_STEP_IN, AX_STOP_REASON_STOP},
    {AX_KEY_R_PVW, DLG_MODE_R_PVW, DLG_STEP_IN, AX_STOP_REASON_STOP},
    {AX_KEY_SWPVW, DLG_MODE_SW_PVW, DLG_STEP_IN, AX_STOP_REASON_STOP},
    {AX_KEY_F1, AX_NEXT_MODE_GIVEN, DLG_STEP_IN, AX_STOP_REASON_STOP},
    {AX_KEY_F2, AX_NEXT_MODE_GIVEN, DLG_STEP_TRANS, AX_STOP_REASON_STOP},
    {AX_KEY_TRANS, AX_NEXT_MODE_GIVEN, DLG_STEP_TRANS, AX_STOP_REASON_STOP},
    {AX_KEY_F3, AX_NEXT_MODE_GIVEN, DLG_STEP_OUT, AX_STOP_REASON_STOP},
    {AX_KEY_OUT, AX_NEXT_MODE_GIVEN, DLG_STEP_OUT, AX_STOP_REASON_STOP},
    {AX_KEY_REC_ON_OFF, DLG_MODE_REC, 0, AX_STOP_REASON_STOP},
    {AX_KEY_REC, DLG_MODE_REC, 0, AX_STOP_REASON_STOP},
    {AX_KEY_AUTO_REC, DLG_MODE_AUTO_REC, 0, AX_STOP_REASON_STOP},
    {AX_KEY_ALL_STOP, 0, 0, AX_STOP_REASON_ALL_STOP},
}};

// Key ranges of the live-preview sorter; keys in no range go to the edit
// console.
struct ModEditRange {
    // Both ends are inclusive, so a single key is written with lo equal to hi. ax_mod_edit_kind
    // skips rows with lo 0, which keeps zero-filled rows from matching if the array is longer than
    // its list.
    uint16_t lo;
    uint16_t hi;
    AX_MOD_EDIT_KIND kind;
};
// The ranges do not overlap, so their order does not affect the first-match search. An EXEC key
// sends a request only if ctrl_ax_rows has a row for it too. F1 to F3 (0x1053-0x1055) have their
// own kind because their meaning depends on the open dialog.
constexpr std::array<ModEditRange, 30> mod_edit_ranges = {{
    {0x1001, 0x1005, AX_MOD_EDIT_IGNORE}, {0x1007, 0x1008, AX_MOD_EDIT_IGNORE},
    {0x100B, 0x100E, AX_MOD_EDIT_IGNORE}, {0x1036, 0x1038, AX_MOD_EDIT_IGNORE},
    {0x1052, 0x1052, AX_MOD_EDIT_IGNORE}, {0x105D, 0x105D, AX_MOD_EDIT_IGNORE},
    {0x1064, 0x106F, AX_MOD_EDIT_IGNORE}, {0x1081, 0x1082, AX_MOD_EDIT_IGNORE},
    {0x108E, 0x108E, AX_MOD_EDIT_IGNORE}, {0x1094, 0x1095, AX_MOD_EDIT_IGNORE},
    {0x109B, 0x109B, AX_MOD_EDIT_IGNORE}, {0x10D2, 0x10D2, AX_MOD_EDIT_IGNORE},
    {0x10DD, 0x10DD, AX_MOD_EDIT_IGNORE}, {0x10F0, 0x10F8, AX_MOD_EDIT_IGNORE},
    {0x1101, 0x1101, AX_MOD_EDIT_IGNORE}, {0x1104, 0x1104, AX_MOD_EDIT_IGNORE},
    {0x1110, 0x1110, AX_MOD_EDIT_IGNORE}, {0x1136, 0x1136, AX_MOD_EDIT_IGNORE},
    {0x115D, 0x115D, AX_MOD_EDIT_IGNORE}, {0x1172, 0x1172, AX_MOD_EDIT_IGNORE},
    {0x1190, 0x1191, AX_MOD_EDIT_IGNORE},
    {0x1010, 0x1012, AX_MOD_EDIT_EXEC},   {0x1014, 0x1014, AX_MOD_EDIT_EXEC},
    {0x1039, 0x1039, AX_MOD_EDIT_EXEC},   {0x1063, 0x1063, AX_MOD_EDIT_EXEC},
    {0x1092, 0x1093, AX_MOD_EDIT_EXEC},   {0x109D, 0x109D, AX_MOD_EDIT_EXEC},
    {0x1113, 0x1113, AX_MOD_EDIT_EXEC},   {0x111D, 0x111D, AX_MOD_EDIT_EXEC},
    {0x1053, 0x1055, AX_MOD_EDIT_FKEY},
}};

// The audio channel keys "A1"-"A16".
constexpr std::array<uint16_t, 16> audio_ch_keys = {0x1142, 0x1143, 0x1144, 0x1146, 0x1147, 0x1148,
                                                    0x114C, 0x114D, 0x1150, 0x1151, 0x1152, 0x1153,
                                                    0x1154, 0x1155, 0x1156, 0x1157};

// The audio channel codes have gaps (0x1144 is followed by 0x1146), so they are looked up one by
// one instead of as a range.
bool is_edit_mode_key(uint16_t key)
{
    if (key == AX_KEY_VIDEO || key == AX_KEY_AUDIO || key == AX_KEY_AN)
        return true;
    for (uint16_t k : audio_ch_keys)
        if (k == key)
            return true;
    return false;
}

// Stores the follow-up and asks the panel to stop.
void ax_request_stop(uint32_t mode, uint32_t step, uint8_t reason)
{
    // The follow-up is stored before the request goes out, so that it is in place whenever the
    // stopped answer is handled.
    Key_Next_Dlg_Mode = mode;
    Key_Next_Dlg_Step = step;
    pclPipSendAxStop(reason);
    file_transfer_reg_abort();
}

} // namespace

// The answer handlers choose their clean-up by this mode. It names the running execution, not the
// dialog on the screen, and the two can differ: INSERT may be open while REC runs.
void keycode_set_cur_ax_mode(uint32_t mode, uint32_t step)
{
    Key_Cur_Dlg_Mode = mode;
    Key_Cur_Dlg_Step = step;
}

// Either pointer may be null when the caller wants just one of the values.
void keycode_get_cur_ax_mode(uint32_t *mode, uint32_t *step)
{
    if (mode != nullptr)
        *mode = Key_Cur_Dlg_Mode;
    if (step != nullptr)
        *step = Key_Cur_Dlg_Step;
}

uint32_t keycode_set_next_dlg_mode(uint32_t mode) { return Key_Next_Dlg_Mode = mode; }

uint32_t keycode_set_next_dlg_step(uint32_t step) { return Key_Next_Dlg_Step = step; }

// The pointer leads into the constant table, so it stays valid and is not the caller's to free.
const AX_CTRL_KEY_ROW *ax_ctrl_key_row(uint16_t key)
{
    for (const AX_CTRL_KEY_ROW &r : ctrl_ax_rows)
        if (r.key == key)
            return &r;
    return nullptr;
}

// For example, 0x1054 lies in 0x1053-0x1055 and gives FKEY, while 0x1016 is in no range and gives
// DMMOD.
AX_MOD_EDIT_KIND ax_mod_edit_kind(uint16_t key)
{
    for (const ModEditRange &r : mod_edit_ranges)
        if (r.lo != 0 && key >= r.lo && key <= r.hi)
            return r.kind;
    return AX_MOD_EDIT_DMMOD;
}

// Returns 0 with nothing stored or sent when the key has no row or the edit check refuses, so the
// running execution goes on. The mode argument matters only to rows with AX_NEXT_MODE_GIVEN: F2
// with mode P_PVW asks for P_PVW again from step TRANS, while the preview keys name their own
// mode.
int keycode_ctrl_ax(uint16_t key, uint32_t mode)
{
    const AX_CTRL_KEY_ROW *row = ax_ctrl_key_row(key);
    if (row == nullptr)
        return 0;
    uint32_t next = row->next_mode == AX_NEXT_MODE_GIVEN ? mode : row->next_mode;
    uint32_t step = row->next_step;
    // All-stop has next mode 0 and skips both checks, so no state of the edit can hold it back.
    if (next != 0) {
        DC_DATA *dc = dc_get_cur_dcdata();
        if (ax_check_emd(ax_get_edit(int(next)), ax_get_part(int(step)), &dc->emd) != 1)
            return 0;
        // SW_PVW can only be restarted from the in step; ax_console_res_stop sets DLG_STEP_IN for
        // it whatever step was stored.
        if (next == DLG_MODE_SW_PVW && (step == DLG_STEP_TRANS || step == DLG_STEP_OUT))
            return 0;
    }
    ax_request_stop(next, step, row->reason);
    return 1;
}

void keycode_mod_edit(uint16_t key, int dlg_mode, int cont)
{
    switch (ax_mod_edit_kind(key)) {
    case AX_MOD_EDIT_IGNORE:
        return;
    case AX_MOD_EDIT_EXEC:
        keycode_ctrl_ax(key, Key_Cur_Dlg_Mode);
        return;
    case AX_MOD_EDIT_FKEY:
        // Source selection has first claim. After it, the keys restart the execution only if the
        // dialog given is that of the running execution; otherwise they go to the edit console as
        // ordinary function keys.
        if (ax_src_sel_main(key, cont))
            return;
        if (uint32_t(dlg_mode) == Key_Cur_Dlg_Mode)
            keycode_ctrl_ax(key, uint32_t(dlg_mode));
        else
            keycode_dmmod(key, dlg_mode, cont);
        return;
    case AX_MOD_EDIT_DMMOD:
        keycode_dmmod(key, dlg_mode, cont);
        return;
    }
}

// With live preview set, keycode_mod_edit alone decides what the key does. Without it the key is
// shared: the result of keycode_ctrl_ax is ignored, and source selection and device control get
// the same key afterwards.
void keycode_dlgmod_pvw(uint16_t key, int dlg_mode, int cont)
{
    if (file_reg_evnt(key) == 1)
        return;
    if (zek_init_get_live_prvw(zek_init_get_cur_init_data()) == 1) {
        keycode_mod_edit(key, dlg_mode, cont);
        return;
    }
    if (ax_src_sel_main(key, cont))
        return;
    keycode_ctrl_ax(key, Key_Cur_Dlg_Mode);
    keycode_src_sel(key, cont, 0);
    dev_ctrl_man_ctrl(key, 0);
}

// Updating the copy after sending means that a second call with the same word sends nothing.
void rec_edtmod_snd_edtmod(uint32_t *copy, const uint32_t *word)
{
    if (*copy == *word)
        return;
    pclZekSendEdtMode(0, word);
    *copy = *word;
    disp_dm_edit_mode();
}

// Works only while a recording runs, and not for first-edit or assemble edits. The edit mode word
// is copied before the key is handled and compared afterwards, so whatever a handler did to it is
// noticed and sent. The return key leaves early, because rec_edtmod_ret(0) closes INSERT without
// touching the word.
void rec_edtmod_ovrrd(uint16_t key)
{
    if (Key_Cur_Dlg_Mode != DLG_MODE_REC)
        return;
    DM_DATA *dm = dm_get_cur_dmdata();
    if (dm_check_editmode(dm, DM_EDITMODE_1STEDIT) == 1 || dm_check_editmode(dm, DM_EDITMODE_ASSEMBLE) == 1)
        return;
    uint32_t copy = dm_get_editmode(dm)[0];
    if (key == AX_KEY_RET) {
        rec_edtmod_ret(0);
        return;
    }
    if (is_edit_mode_key(key)) {
        keycode_dmmod_EditMode(key);
    } else if (key >= AX_KEY_F1 && key <= AX_KEY_F10) {
        // The range test around this relies on F1 to F10 having consecutive codes, 0x1053 to
        // 0x105C.
        if (keycode_get_dlg_mode() == DLG_MODE_INSERT) {
            if (key == AX_KEY_F10)
                keycode_dlgmod_Insert_Func_Stup_Page();
            else
                keycode_dlgmod_Insert_Func(key, dm);
        }
    }
    rec_edtmod_snd_edtmod(&copy, dm_get_editmode(dm));
}

// Works in two stages. Any flag closes an open INSERT dialog and goes back to REC at step 0. Only
// flag 1 also drops the edit mode changes made while recording, by copying the word of the
// recorded edit over the current one and checking the decisions again.
void rec_edtmod_ret(int flag)
{
    if (keycode_get_dlg_mode() == DLG_MODE_INSERT) {
        keycode_set_dlg_mode(DLG_MODE_REC);
        keycode_set_dlg_step(0);
        disp_set_func(DISP_FUNC_KEY_NO);
    }
    if (flag != 1)
        return;
    DM_DATA *cur = dm_get_cur_dmdata();
    DM_DATA *sent = edl_get_edit_str_data()->pDm;
    // With no recorded edit, or when it is the current one, there is nothing to copy, but the
    // screen and the decisions are still refreshed.
    if (sent != nullptr && sent != cur)
        dm_get_editmode(cur)[0] = dm_get_editmode(sent)[0];
    disp_dm_edit_mode();
    DC_DATA *dc = dc_get_cur_dcdata();
    dc_reset_dc_exec(dc);
    decision_check(cur, dc, 7);
}

void keycode_dlgmod_rec(uint16_t key, uint32_t ax_mode)
{
    if (file_reg_evnt(key) == 1)
        return;
    // This does not go through ax_request_stop, because sync play shares the method and gets
    // neither the edit mode restore nor the transfer abort.
    if (key == AX_KEY_ALL_STOP) {
        Key_Next_Dlg_Mode = 0;
        Key_Next_Dlg_Step = 0;
        pclPipSendAxStop(AX_STOP_REASON_ALL_STOP);
        if (ax_mode == DLG_MODE_REC) {
            rec_edtmod_ret(1);
            file_transfer_reg_abort();
        }
        return;
    }
    rec_edtmod_ovrrd(key);
}

// The restart keys keep the review mode and change only the step: F2 stores RVW with TRANS. Unlike
// keycode_ctrl_ax, no edit check comes first.
void keycode_dlgmod_rvw(uint16_t key)
{
    if (file_reg_evnt(key) == 1)
        return;
    switch (key) {
    case AX_KEY_REVIEW:
    case AX_KEY_F1:
        ax_request_stop(DLG_MODE_RVW, DLG_STEP_IN, AX_STOP_REASON_STOP);
        break;
    case AX_KEY_F2:
    case AX_KEY_TRANS:
        ax_request_stop(DLG_MODE_RVW, DLG_STEP_TRANS, AX_STOP_REASON_STOP);
        break;
    case AX_KEY_F3:
    case AX_KEY_OUT:
        ax_request_stop(DLG_MODE_RVW, DLG_STEP_OUT, AX_STOP_REASON_STOP);
        break;
    case AX_KEY_ALL_STOP:
        ax_request_stop(0, 0, AX_STOP_REASON_ALL_STOP);
        break;
    default:
        break;
    }
}

// A nonzero result tells the caller that the key is used up. The five keys named here are taken
// before the common selection sees them.
int ax_src_sel_main(uint16_t key, int group)
{
    switch (key) {
    case AX_KEY_VQE:
        keycode_dmmod_srcsel_vqe();
        return 1;
    case AX_KEY_KF:
        keycode_dmmod_srcsel_kf();
        return 1;
    case AX_KEY_FM:
        keycode_dmmod_srcsel_fm();
        return 1;
    case AX_KEY_AUX_SOURCE:
        keycode_dmmod_srcsel_aux();
        return 1;
    case AX_KEY_COLOR:
        keycode_dmmod_srcsel_cb();
        return 1;
    default:
        return src_sel_main(key, group);
    }
}

int ax_src_sel_ret()
{
    int src = keycode_get_dlg_src();
    // The test relies on the order of the DLG_SRC values from AUX to COL. Outside that range
    // nothing is changed.
    if (src < DLG_SRC_AUX || src > DLG_SRC_COL)
        return 0;
    keycode_set_dlg_src(DLG_SRC_INIT);
    disp_set_func(keycode_get_dlg_mode() == DLG_MODE_REC ? 0 : UINT(DISP_FUNC_KEY_AUTO_EX));
    return 1;
}

void keycode_axmod(uint16_t keycode, int dlg_mode, int cont)
{
    switch (Key_Cur_Dlg_Mode) {
    case DLG_MODE_MS_PVW:
    case DLG_MODE_P_PVW:
    case DLG_MODE_R_PVW:
    case DLG_MODE_SW_PVW:
        // Source selection is not tried first here, because keycode_dlgmod_pvw has to offer the
        // key to file_reg_evnt before it.
        keycode_dlgmod_pvw(keycode, dlg_mode, cont);
        break;
    case DLG_MODE_REC:
    case DLG_MODE_SYNC_PLAY:
        if (ax_src_sel_main(keycode, cont))
            return;
        // If file_reg_evnt takes the key, only this call ends early; the two calls after it still
        // get the key.
        keycode_dlgmod_rec(keycode, Key_Cur_Dlg_Mode);
        keycode_src_sel(keycode, cont, 0);
        dev_ctrl_man_ctrl(keycode, 0);
        break;
    case DLG_MODE_RVW:
        if (ax_src_sel_main(keycode, cont))
            return;
        keycode_dlgmod_rvw(keycode);
        keycode_src_sel(keycode, cont, 0);
        dev_ctrl_man_ctrl(keycode, 0);
        break;
    default:
        break;
    }
}
