// The key handler of the DM console mode: source-group function keys, the
// direct key map, direct source keys and the dialog step machines, the
// background event dialogs, and the work around every key (the DM as it was
// before the key; the recorder reported to the panel after it).
#include <cstdio>
#include <cstring>

#include "zekmain/auto_rec_console/auto_rec_log.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_dmmod_int.h"
#include "zekmain/edit_console/keycode_effect_int.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/setup_console/setup_console.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_const_reg.h"
#include "zekmain/PNL/zek_init_data.h"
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

// Edit_Cons_Internal_Dm (declared with the DM records) holds the DM as it was
// before the key being handled.

namespace {

// Key code being handled, read by other code through keycode_dmmod_get_cur_key. It is 0 when no
// key is in progress, because keycode_dmmod puts back the value it found on each of its exits. A
// constant-register pop-up can replace it midway, so it need not equal the code that came in.
uint16_t g_cur_key = 0;
// The step machine the last key was handed to, for the key-road checks.
const char *g_machine_last = "";
// Counts the keys keycode_dmmod passed to a step machine through kDlgTable. A key consumed by a
// direct row, or one landing on a row without a handler, leaves it alone, and so do the direct
// machine calls in k_recal. Only the reset sets it back to 0.
int g_machine_count = 0;
// The key as the step machine received it, after any constant-register translation and after
// keycode_dmmod_srcsel may have folded a recorder key into a common code. It can therefore differ
// from g_cur_key.
uint16_t g_machine_key = 0;

constexpr int kTrue = 1;
constexpr int kFalse = 0;

// Asks for the current DM on each call instead of keeping a pointer, so a handler that first
// recalls or exchanges data works on whichever record is current afterwards.
DM_DATA *cur_dm() { return dm_get_cur_dmdata(); }

// ---- entries of the direct key map ------------------------------------------

void k_auxsetup(uint16_t, int) { keycode_dmmod_auxsetup(); }
// Starts at the same directory-scan step as k_proj, but also hands over the project that is
// current at the moment of the key press.
void k_edl(uint16_t, int) { keycode_dmmod_edl(DLG_STEP_SCAN_DIR, file_get_cur_proj(), kTrue); }
void k_proj(uint16_t, int) { keycode_dmmod_proj(DLG_STEP_SCAN_DIR, kTrue); }
void k_lm_main(uint16_t, int) { keycode_dmmod_lm_main(); }
void k_crct(uint16_t, int) { keycode_dmmod_pre_crct(); }
void k_delete(uint16_t, int) { keycode_dmmod_delete(); }
void k_edit_num(uint16_t, int) { keycode_dmmod_edit_num(); }
void k_reel(uint16_t, int) { keycode_dmmod_Reel(); }
void k_note(uint16_t, int) { keycode_dmmod_Note(); }
void k_last_edit(uint16_t, int)
{
    // The recall comes first, and only then is the background event dialog brought back. The
    // handler has to do this itself: its row is a plain one, so keycode_dmmod returns before
    // reaching its own event_set_dlg call at the end.
    last_edit_buf_recall();
    event_set_dlg(kTrue);
}
// RECAL has two meanings. With an event editor in the background it is passed as an ordinary key
// to that editor's step machine; otherwise it starts a DM recall. The row does not go on to the
// dialog table, so the editor gets the key from here once and not a second time.
void k_recal(uint16_t key, int)
{
    // The background mode decides, not the foreground one from keycode_get_dlg_mode, so the key
    // still belongs to the event editor while another dialog is in front of it.
    switch (keycode_get_bkgd_dlg_mode()) {
    case DLG_MODE_SW_EVENT:
        keycode_dlgmod_swer_event(key);
        break;
    case DLG_MODE_MX_EVENT:
        keycode_dlgmod_mixer_event(key);
        break;
    case DLG_MODE_DMC_EVENT:
        keycode_dlgmod_dmc_event(key);
        break;
    default:
        keycode_dmmod_recall();
        break;
    }
}
void k_bs(uint16_t, int) { keycode_dmmod_bs(); }
void k_fs(uint16_t, int) { keycode_dmmod_fs(); }
void k_undo(uint16_t, int) { keycode_dmmod_pre_undo(); }
void k_redo(uint16_t, int) { keycode_dmmod_pre_redo(); }
// Runs the undo itself, where the UNDO key 0x100E goes through keycode_dmmod_pre_undo. Passing
// kTrue afterwards means a DMC event dialog that is reopened also has its recall number put back
// to 0.
void k_int_undo(uint16_t, int)
{
    keycode_dmmod_undo();
    event_set_dlg(kTrue);
}
void k_int_redo(uint16_t, int)
{
    keycode_dmmod_redo();
    event_set_dlg(kTrue);
}
// The row of this key has its go-on flag set, so RET is handled twice: here first, then by the
// step machine of the dialog mode that keycode_dmmod was called with.
void k_ret(uint16_t, int) { keycode_dmmod_ret(scrpad_get_cur_scrdata()); }
// The three preview keys share keycode_dmmod_pvw and differ only in its second argument, 1, 2 or
// 3. Their rows are guarded, so none of them starts while vproc_chk_dlg reports a nonzero value.
void k_preview(uint16_t, int cont) { keycode_dmmod_pvw(cont, 1); }
void k_p_pvw(uint16_t, int cont) { keycode_dmmod_pvw(cont, 2); }
void k_r_pvw(uint16_t, int cont) { keycode_dmmod_pvw(cont, 3); }
void k_review(uint16_t, int cont) { keycode_dmmod_rvw(cont, 5); }
void k_swpvw(uint16_t, int) { keycode_dmmod_swpvw(); }
void k_auto_rec(uint16_t, int) { keycode_dmmod_auto_rec(); }
void k_sync_play(uint16_t, int cont) { keycode_dmmod_sync_play(cont); }
void k_man_rec(uint16_t, int) { keycode_dmmod_man_rec(); }
void k_rec(uint16_t, int) { keycode_dmmod_pre_sel_rec(); }
void k_live_edit(uint16_t, int) { keycode_dmmod_live_edit(); }
void k_ddr_rec(uint16_t, int) { vdcp_ddr_shrtcut_rec(); }
void k_clip_rec(uint16_t, int) { fm_clip_shrtcut_rec(); }
// One handler serves the whole device-control block of the map. The key code is passed through
// because it is the only thing that tells the rows apart, so a new transport key needs a row here
// and support for its code in dev_ctrl_man_ctrl.
void k_dev_ctrl(uint16_t key, int)
{
    dev_ctrl_man_ctrl(key, kTrue);
    // kFalse brings back an event dialog without zeroing the DMC recall number, so moving a
    // machine in the middle of an event edit does not lose the operator's place. Undo, exchange
    // and last-edit recall pass kTrue instead.
    event_set_dlg(kFalse);
}
void k_trgt_trans(uint16_t, int) { dev_ctrl_set_trgt(DLG_STEP_TRANS); }
void k_trgt_out(uint16_t, int) { dev_ctrl_set_trgt(DLG_STEP_OUT); }
void k_trgt_scrpd(uint16_t, int) { dev_ctrl_set_trgt(DLG_STEP_SCRPD); }
void k_tset(uint16_t, int)
{
    dev_ctrl_tset();
    disp_set_func(DISP_FUNC_KEY_NO);
}
void k_editmode(uint16_t key, int) { keycode_dmmod_EditMode(key); }
void k_cut(uint16_t, int) { keycode_dmmod_CUT(); }
void k_mix(uint16_t, int) { keycode_dmmod_MIX(kTrue); }
void k_wipe(uint16_t, int) { keycode_dmmod_WIPE(kTrue); }
void k_man(uint16_t, int) { keycode_dmmod_MAN(); }
void k_key(uint16_t, int) { keycode_dmmod_KEY(); }
void k_tmp_r(uint16_t, int) { keycode_dmmod_TMP_R(); }
void k_preread(uint16_t key, int) { keycode_dmmod_PreRead(key); }
void k_vqe(uint16_t, int) { keycode_dmmod_srcsel_vqe(); }
void k_kf(uint16_t, int) { keycode_dmmod_srcsel_kf(); }
void k_fm(uint16_t, int) { keycode_dmmod_srcsel_fm(); }
void k_aux(uint16_t, int) { keycode_dmmod_srcsel_aux(); }
void k_cb(uint16_t, int) { keycode_dmmod_srcsel_cb(); }
void k_pgm(uint16_t, int)
{
    // The monitor is switched to PGM only if the source selection accepts a source at this point.
    // Otherwise the key is consumed with no effect, since its row does not go on.
    if (src_sel_chk_valid())
        mon_sel_set_mondata(LOGID_PGM, kTrue);
}
void k_setin(uint16_t, int) { keycode_dmmod_setin(); }
void k_setout(uint16_t, int) { keycode_dmmod_setout(); }
void k_setdur(uint16_t, int) { keycode_dmmod_setdur(); }
void k_field(uint16_t, int) { keycode_dmmod_field(); }
void k_lastx(uint16_t, int)
{
    last_x_buf_recall();
    // The recall changes timecode data, so the timecode display is redrawn after it. Drawing first
    // would leave the old values on the screen.
    disp_dm_tc_data(cur_dm());
}
void k_opend(uint16_t, int cont) { dm_open_end_branch(cur_dm(), cont); }
void k_dmc(uint16_t, int) { keycode_dmmod_dmc(DLG_STEP_DMC_VAR); }
void k_split(uint16_t, int) { keycode_dmmod_split(); }
void k_rclseg(uint16_t, int) { keycode_dmmod_rclseg(); }
void k_swer_event(uint16_t, int) { keycode_dmmod_swer_event(); }
void k_mixer_event(uint16_t, int) { keycode_dmmod_mixer_event(); }
void k_dmc_event(uint16_t, int) { keycode_dmmod_dmc_event(); }
void k_keyevt(uint16_t, int) { keycode_dmmod_keyevt(); }
void k_gpi(uint16_t, int) { keycode_dmmod_gpi(); }
void k_tc_cal(uint16_t, int) { keycode_dmmod_Tc_Cal(); }
void k_const_reg(uint16_t, int) { keycode_const_reg(); }
void k_sync_time(uint16_t, int) { keycode_dmmod_sync_time(); }
void k_time_track(uint16_t, int) { manual_time_track(cur_dm(), src_sel_get_srcdata()); }
void k_track_menu(uint16_t, int) { keycode_dmmod_track_menu(); }
void k_action_trk(uint16_t, int) { shrtcut_action_trk(); }
void k_auto_trk(uint16_t, int) { shrtcut_auto_trk(); }
void k_ply_trk(uint16_t, int) { shrtcut_ply_trk(); }
void k_rec_trk(uint16_t, int) { shrtcut_rec_trk(); }
void k_scrl_trk(uint16_t, int) { shrtcut_scrl_trk(); }
void k_store(uint16_t, int) { keycode_dmmod_store(); }
void k_save(uint16_t, int) { dm_save_buf_save(cur_dm()); }
// Same pattern as k_last_edit: the exchange puts other data in place, and the event dialog is then
// rebuilt on it with kTrue, which starts a DMC event dialog again from recall number 0.
void k_xchg(uint16_t, int)
{
    dm_save_buf_xchg();
    event_set_dlg(kTrue);
}
void k_lm_appnd(uint16_t, int) { shrtcut_lm_appnd(); }
void k_lm_insrt(uint16_t, int) { shrtcut_lm_insrt(); }
void k_lm_mod(uint16_t, int) { shrtcut_lm_mod(); }
void k_lm_gap(uint16_t, int) { shrtcut_lm_gap(); }
void k_lm_reelsum(uint16_t, int) { shrtcut_lm_reelsum(); }
void k_lm_copy(uint16_t, int) { shrtcut_lm_copy(); }
void k_lm_move(uint16_t, int) { shrtcut_lm_move(); }
void k_lm_sort(uint16_t, int) { shrtcut_lm_sort(); }
void k_lm_renumber(uint16_t, int) { shrtcut_lm_renumber(); }
void k_lm_clnup(uint16_t, int) { shrtcut_lm_clnup(); }
void k_lm_adv_clnup(uint16_t, int) { shrtcut_lm_adv_clnup(); }
void k_lm_qtrace(uint16_t, int) { shrtcut_lm_qtrace(); }
void k_lm_mrg_edl(uint16_t, int) { shrtcut_lm_mrg_edl(); }
void k_lm_load_edl(uint16_t, int) { shrtcut_lm_load_edl(); }
void k_lm_save_edl(uint16_t, int) { shrtcut_lm_save_edl(); }
void k_high_rcl(uint16_t, int) { shrtcut_high_rcl(); }
void k_low_rcl(uint16_t, int) { shrtcut_low_rcl(); }
void k_lst_r_rcl(uint16_t, int) { shrtcut_lst_r_rcl(); }
void k_note_rcl(uint16_t, int) { shrtcut_note_rcl(); }
void k_reel_rcl(uint16_t, int) { shrtcut_reel_rcl(); }
void k_scrl_rcl(uint16_t, int) { shrtcut_scrl_rcl(); }
void k_tc_rcl(uint16_t, int) { shrtcut_tc_rcl(); }
void k_full_scrl(uint16_t, int) { shrtcut_full_scrl(); }
void k_half_scrl(uint16_t, int) { shrtcut_half_scrl(); }
void k_stup_ctrl(uint16_t key, int)
{
    keycode_set_cons_mode(CONS_MODE_STUP);
    keycode_stupmod_init();
    // The function mode is set last so that it is what the setup console is left with after its
    // init. Key 0x1052 gives 3, 0x10D2 gives 4 and anything else gives 7, which today means
    // 0x1172. A further key mapped to this handler would silently get 7 unless a case is added.
    keycode_stupmod_set_funcmod(key == 0x1052 ? 3 : key == 0x10D2 ? 4 : 7);
}
// Unlike k_stup_ctrl this does not change the console mode here. It sets dialog mode
// DLG_MODE_SETUP, and later keys handled under that mode go through the dialog table to
// keycode_funcmod_select_param.
void k_setup(uint16_t, int)
{
    keycode_stupmod_init();
    keycode_set_dlg_mode(DLG_MODE_SETUP);
    disp_set_func(DISP_FUNC_KEY_SETUP);
}
// Sets both mode and step after the console init. Keys then handled under DLG_MODE_INITIAL reach
// keycode_initmod_funcmod_select_param through the dialog table.
void k_init(uint16_t, int)
{
    keycode_initmod_init();
    keycode_set_dlg_mode(DLG_MODE_INITIAL);
    keycode_set_dlg_step(DLG_STEP_INIT);
}
void k_pgmpf(uint16_t, int) { keycode_pgmpf_init(); }

// Row builders: plain, guarded, and rows that go on to the step machine.
constexpr DMMOD_KEY_ROW row(uint16_t key, void (*h)(uint16_t, int), const char *name)
{
    // The fields are positional: key, guarded, go-on, handler, name. Both flags are 0 here, so the
    // handler runs unconditionally and ends the handling of the key. The builders must stay
    // constexpr, because the map is checked at compile time by keys_unique.
    return DMMOD_KEY_ROW{key, 0, 0, h, name};
}
constexpr DMMOD_KEY_ROW guarded(uint16_t key, void (*h)(uint16_t, int), const char *name)
{
    // A guarded row skips its handler while vproc_chk_dlg is nonzero, but the key still counts as
    // found. It is swallowed and does not fall through to source selection. MAN-R is written out
    // in full because it needs the guard and the go-on flag together.
    return DMMOD_KEY_ROW{key, 1, 0, h, name};
}

// The direct key map, in the order of its description; every key of every
// row is a row of its own.
constexpr DMMOD_KEY_ROW kKeyMap[] = {
    row(0x1001, k_auxsetup, "keycode_dmmod_auxsetup"), // AUX
    row(0x1002, k_edl, "keycode_dmmod_edl"),           // EDL
    row(0x1082, k_proj, "keycode_dmmod_proj"),         // PROJ
    row(0x1003, k_lm_main, "keycode_dmmod_lm_main"),   // LIST MNG
    row(0x1004, k_crct, "keycode_dmmod_pre_crct"),     // CRCT
    row(0x1005, k_delete, "keycode_dmmod_delete"),     // DEL
    row(0x1006, k_edit_num, "keycode_dmmod_edit_num"), // EDIT#
    row(0x1007, k_reel, "keycode_dmmod_Reel"),         // REEL
    row(0x1008, k_note, "keycode_dmmod_Note"),         // NOTE
    row(0x100A, k_last_edit, "last_edit_buf_recall"),  // LAST EDIT
    row(0x100B, k_recal, "keycode_dmmod_recall"),      // RECAL
    row(0x100C, k_bs, "keycode_dmmod_bs"),             // BS
    row(0x100D, k_fs, "keycode_dmmod_fs"),             // FS
    row(0x100E, k_undo, "keycode_dmmod_pre_undo"),     // UNDO
    row(0x108E, k_redo, "keycode_dmmod_pre_redo"),     // REDO
    row(0xF01D, k_int_undo, "keycode_dmmod_undo"),     // undo continuation
    row(0xF01E, k_int_redo, "keycode_dmmod_redo"),     // redo continuation
    DMMOD_KEY_ROW{0x100F, 0, 1, k_ret, "keycode_dmmod_ret"},               // RET
    guarded(0x1010, k_preview, "keycode_dmmod_pvw"),                       // PREVIEW
    guarded(0x1011, k_p_pvw, "keycode_dmmod_pvw"),                         // P-PVW
    guarded(0x1012, k_r_pvw, "keycode_dmmod_pvw"),                         // R-PVW
    guarded(0x1014, k_review, "keycode_dmmod_rvw"),                        // REVIEW
    guarded(0x1092, k_swpvw, "keycode_dmmod_swpvw"),                       // SWPVW
    guarded(0x1093, k_auto_rec, "keycode_dmmod_auto_rec"),                 // AUTO REC
    guarded(0x1095, k_sync_play, "keycode_dmmod_sync_play"),               // SYNC PLAY
    DMMOD_KEY_ROW{0x109B, 1, 1, k_man_rec, "keycode_dmmod_man_rec"},       // MAN-R
    guarded(0x1063, k_rec, "keycode_dmmod_pre_sel_rec"),                   // REC ON/OFF
    guarded(0x1113, k_rec, "keycode_dmmod_pre_sel_rec"),                   // REC
    row(0x1110, k_live_edit, "keycode_dmmod_live_edit"),                   // LIVE EDIT
    row(0x1190, k_ddr_rec, "vdcp_ddr_shrtcut_rec"),                        // DDR REC
    row(0x1191, k_clip_rec, "fm_clip_shrtcut_rec"),                        // CLIP REC
    // Device control.
    row(0x1015, k_dev_ctrl, "dev_ctrl_man_ctrl"), // GO TO
    row(0x102C, k_dev_ctrl, "dev_ctrl_man_ctrl"), // REW
    row(0x102D, k_dev_ctrl, "dev_ctrl_man_ctrl"), // FF
    row(0x102E, k_dev_ctrl, "dev_ctrl_man_ctrl"), // STILL
    row(0x102F, k_dev_ctrl, "dev_ctrl_man_ctrl"), // PLAY
    row(0x1030, k_dev_ctrl, "dev_ctrl_man_ctrl"), // SLOW
    row(0x1039, k_dev_ctrl, "dev_ctrl_man_ctrl"), // ALL STOP
    row(0x1060, k_dev_ctrl, "dev_ctrl_man_ctrl"), // SHTL
    row(0x1061, k_dev_ctrl, "dev_ctrl_man_ctrl"), // JOG
    row(0x1062, k_dev_ctrl, "dev_ctrl_man_ctrl"), // VAR
    row(0x1094, k_dev_ctrl, "dev_ctrl_man_ctrl"), // EFV
    row(0x10AC, k_dev_ctrl, "dev_ctrl_man_ctrl"), // PLAY-
    row(0x10AD, k_dev_ctrl, "dev_ctrl_man_ctrl"), // PLAY+
    row(0x10AE, k_dev_ctrl, "dev_ctrl_man_ctrl"), // STOP
    row(0x10B0, k_dev_ctrl, "dev_ctrl_man_ctrl"), // SCAN
    row(0x10C8, k_dev_ctrl, "dev_ctrl_man_ctrl"), // T-RST
    row(0x1115, k_dev_ctrl, "dev_ctrl_man_ctrl"), // PREROL
    row(0x112C, k_dev_ctrl, "dev_ctrl_man_ctrl"), // FRZ OFF
    row(0x112D, k_dev_ctrl, "dev_ctrl_man_ctrl"), // FRZ ON
    row(0x112E, k_dev_ctrl, "dev_ctrl_man_ctrl"), // STB OFF
    row(0x112F, k_dev_ctrl, "dev_ctrl_man_ctrl"), // EJECT
    row(0x1139, k_dev_ctrl, "dev_ctrl_man_ctrl"), // ALL STBOFF
    row(0x113F, k_dev_ctrl, "dev_ctrl_man_ctrl"), // CTL/TC
    row(0x111D, k_trgt_trans, "dev_ctrl_set_trgt"), // TRANS
    row(0x109D, k_trgt_out, "dev_ctrl_set_trgt"),   // OUT
    row(0x101D, k_trgt_scrpd, "dev_ctrl_set_trgt"), // SCRPD
    row(0x10C7, k_tset, "dev_ctrl_tset"),           // T-SET
    // Edit mode.
    row(0x1016, k_editmode, "keycode_dmmod_EditMode"), // VIDEO
    row(0x1017, k_editmode, "keycode_dmmod_EditMode"), // AUDIO
    row(0x1096, k_editmode, "keycode_dmmod_EditMode"), // ASMBL
    row(0x1097, k_editmode, "keycode_dmmod_EditMode"), // An
    row(0x1116, k_editmode, "keycode_dmmod_EditMode"), // 1ST-ED
    row(0x1144, k_editmode, "keycode_dmmod_EditMode"), // A1
    row(0x1148, k_editmode, "keycode_dmmod_EditMode"), // A2
    row(0x114D, k_editmode, "keycode_dmmod_EditMode"), // A3
    row(0x1143, k_editmode, "keycode_dmmod_EditMode"), // A4
    row(0x1147, k_editmode, "keycode_dmmod_EditMode"), // A5
    row(0x114C, k_editmode, "keycode_dmmod_EditMode"), // A6
    row(0x1142, k_editmode, "keycode_dmmod_EditMode"), // A7
    row(0x1146, k_editmode, "keycode_dmmod_EditMode"), // A8
    row(0x1150, k_editmode, "keycode_dmmod_EditMode"), // A9
    row(0x1151, k_editmode, "keycode_dmmod_EditMode"), // A10
    row(0x1152, k_editmode, "keycode_dmmod_EditMode"), // A11
    row(0x1153, k_editmode, "keycode_dmmod_EditMode"), // A12
    row(0x1154, k_editmode, "keycode_dmmod_EditMode"), // A13
    row(0x1155, k_editmode, "keycode_dmmod_EditMode"), // A14
    row(0x1156, k_editmode, "keycode_dmmod_EditMode"), // A15
    row(0x1157, k_editmode, "keycode_dmmod_EditMode"), // A16
    // Effect types.
    row(0x1018, k_cut, "keycode_dmmod_CUT"),   // CUT
    row(0x1019, k_mix, "keycode_dmmod_MIX"),   // MIX
    row(0x101A, k_wipe, "keycode_dmmod_WIPE"), // WIPE
    row(0x101B, k_man, "keycode_dmmod_MAN"),   // MAN
    row(0x101C, k_key, "keycode_dmmod_KEY"),   // KEY
    row(0x10C3, k_tmp_r, "keycode_dmmod_TMP_R"),     // TMP-R
    row(0x1170, k_preread, "keycode_dmmod_PreRead"), // PREREAD
    // Source groups.
    row(0x1025, k_vqe, "keycode_dmmod_srcsel_vqe"), // VQE
    row(0x1026, k_kf, "keycode_dmmod_srcsel_kf"),   // KF
    row(0x1027, k_fm, "keycode_dmmod_srcsel_fm"),   // FM
    row(0x1028, k_aux, "keycode_dmmod_srcsel_aux"), // AUX SOURCE
    row(0x1029, k_cb, "keycode_dmmod_srcsel_cb"),   // COLOR
    row(0x1129, k_pgm, "mon_sel_set_mondata"),      // PGM
    // Timecode entry.
    row(0x1041, k_setin, "keycode_dmmod_setin"),   // SET IN
    row(0x1045, k_setout, "keycode_dmmod_setout"), // SET OUT
    row(0x104A, k_setdur, "keycode_dmmod_setdur"), // SET DUR
    row(0x10CC, k_field, "keycode_dmmod_field"),   // FIELD
    row(0x105F, k_lastx, "last_x_buf_recall"),     // LASTX
    row(0x1145, k_opend, "dm_open_end_branch"),    // OPEND
    row(0x10DE, k_dmc, "keycode_dmmod_dmc"),       // DMC
    row(0x1135, k_split, "keycode_dmmod_split"),   // SPLIT
    row(0x1173, k_rclseg, "keycode_dmmod_rclseg"), // RECALL SEG
    // Event editors.
    row(0x105D, k_swer_event, "keycode_dmmod_swer_event"),   // SWER EVENT
    row(0x10DD, k_mixer_event, "keycode_dmmod_mixer_event"), // MIXER EVNT
    row(0x115D, k_dmc_event, "keycode_dmmod_dmc_event"),     // DMC EVENT
    row(0x109C, k_keyevt, "keycode_dmmod_keyevt"),           // KEY EVENT
    row(0x105E, k_gpi, "keycode_dmmod_gpi"),                 // GPI
    row(0x10BF, k_tc_cal, "keycode_dmmod_Tc_Cal"),           // ARITH
    row(0x1134, k_const_reg, "keycode_const_reg"),           // CNS-R
    row(0x1141, k_sync_time, "keycode_dmmod_sync_time"),     // SY-TIME
    row(0x1031, k_time_track, "manual_time_track"),          // TIME TRACK
    row(0x10B1, k_track_menu, "keycode_dmmod_track_menu"),   // TRACK MENU
    row(0x10B2, k_action_trk, "shrtcut_action_trk"),         // ACTION TRK
    row(0x10B3, k_auto_trk, "shrtcut_auto_trk"),             // AUTO TRK
    row(0x10B7, k_ply_trk, "shrtcut_ply_trk"),               // PLAYER TRK
    row(0x10B8, k_rec_trk, "shrtcut_rec_trk"),               // RECORD TRK
    row(0x10BA, k_scrl_trk, "shrtcut_scrl_trk"),             // SCROLL TRK
    row(0x1104, k_store, "keycode_dmmod_store"),             // STORE
    row(0x108C, k_save, "dm_save_buf_save"),                 // SAVE
    row(0x108D, k_xchg, "dm_save_buf_xchg"),                 // XCHG
    // List-management short cuts.
    row(0x1036, k_lm_appnd, "shrtcut_lm_appnd"),         // APPEND
    row(0x1037, k_lm_insrt, "shrtcut_lm_insrt"),         // INSERT
    row(0x1038, k_lm_mod, "shrtcut_lm_mod"),             // MODIFY
    row(0x1064, k_lm_gap, "shrtcut_lm_gap"),             // GAP
    row(0x1065, k_lm_reelsum, "shrtcut_lm_reelsum"),     // REEL SUM
    row(0x1066, k_lm_copy, "shrtcut_lm_copy"),           // COPY
    row(0x1067, k_lm_move, "shrtcut_lm_move"),           // MOVE
    row(0x1068, k_lm_sort, "shrtcut_lm_sort"),           // SORT
    row(0x1069, k_lm_renumber, "shrtcut_lm_renumber"),   // RENUMBER
    row(0x106A, k_lm_clnup, "shrtcut_lm_clnup"),         // CLEAN UP
    row(0x106B, k_lm_adv_clnup, "shrtcut_lm_adv_clnup"), // ADV CLNUP
    row(0x106C, k_lm_qtrace, "shrtcut_lm_qtrace"),       // Q-TRACE
    row(0x106D, k_lm_mrg_edl, "shrtcut_lm_mrg_edl"),     // MERGE EDL
    row(0x106E, k_lm_load_edl, "shrtcut_lm_load_edl"),   // LOAD EDL
    row(0x106F, k_lm_save_edl, "shrtcut_lm_save_edl"),   // SAVE EDL
    // Recall short cuts.
    row(0x10F0, k_high_rcl, "shrtcut_high_rcl"),   // RCL HIGH#
    row(0x10F1, k_low_rcl, "shrtcut_low_rcl"),     // RCL LOW#
    row(0x10F2, k_lst_r_rcl, "shrtcut_lst_r_rcl"), // RCL LAST R
    row(0x10F3, k_note_rcl, "shrtcut_note_rcl"),   // RCL NOTE
    row(0x10F4, k_reel_rcl, "shrtcut_reel_rcl"),   // RCL REEL
    row(0x10F5, k_scrl_rcl, "shrtcut_scrl_rcl"),   // RCL SCRL
    row(0x10F6, k_tc_rcl, "shrtcut_tc_rcl"),       // RCL TC
    row(0x10F7, k_full_scrl, "shrtcut_full_scrl"), // RCL FULL-S
    row(0x10F8, k_half_scrl, "shrtcut_half_scrl"), // RCL HALF-S
    // Other consoles.
    row(0x1052, k_stup_ctrl, "keycode_stupmod_set_funcmod"), // SWER CTRL
    row(0x10D2, k_stup_ctrl, "keycode_stupmod_set_funcmod"), // MIXER CTRL
    row(0x1172, k_stup_ctrl, "keycode_stupmod_set_funcmod"), // VQE CTRL
    row(0x1101, k_setup, "keycode_stupmod_init"),            // SETUP
    row(0x1081, k_init, "keycode_initmod_init"),             // INIT
    row(0x1136, k_pgmpf, "keycode_pgmpf_init"),              // PGM PF
};

// ---- step machines of the dialog-mode table ----------------------------------

void d_init(uint16_t key, int cont) { keycode_dlgmod_init(key, cont); }
// This machine and the assemble one take the current DM as an argument. It is looked up when the
// key arrives, so they work on the record that is current then.
void d_1sted(uint16_t key, int) { keycode_dlgmod_1stEd(key, kTrue, cur_dm()); }
void d_asmbl(uint16_t key, int) { keycode_dlgmod_Asmbl(key, kTrue, cur_dm()); }
void d_insert(uint16_t key, int cont) { keycode_dlgmod_Insert(key, cont); }
void d_cut(uint16_t key, int) { keycode_dlgmod_CUT(key); }
void d_mix(uint16_t key, int) { keycode_dlgmod_MIX(key); }
void d_wipe(uint16_t key, int) { keycode_dlgmod_WIPE(key); }
void d_man(uint16_t key, int) { keycode_dlgmod_MAN(key); }
void d_key(uint16_t key, int) { keycode_dlgmod_KEY(key); }
void d_setin(uint16_t key, int cont) { keycode_dlgmod_SetIn(key, cont); }
void d_setout(uint16_t key, int cont) { keycode_dlgmod_SetOut(key, cont); }
void d_setdur(uint16_t key, int cont) { keycode_dlgmod_SetDur(key, cont); }
void d_dmc(uint16_t key, int cont) { keycode_dlgmod_dmc(key, cont); }
void d_split(uint16_t key, int cont) { keycode_dlgmod_split(key, cont); }
void d_bkgd_c(uint16_t key, int cont) { keycode_dlgmod_Bkgd_c_roll_src(key, cont); }
void d_audio_src(uint16_t key, int cont) { keycode_dlgmod_Audio_src(key, cont); }
// The T-SET dialog has its step machine in device control, so this adapter only fits that function
// to the common handler signature of the table. The same holds for the setup and initial-console
// adapters further down.
void d_tset(uint16_t key, int) { dev_ctrl_tset_send(key); }
void d_sel_rec(uint16_t key, int) { keycode_dlgmod_sel_rec(key); }
void d_bkgd_rec(uint16_t key, int) { keycode_dlgmod_bkgd_rec(key); }
void d_live_edit(uint16_t key, int) { keycode_dlgmod_live_edit(key); }
void d_auxsetup(uint16_t key, int) { keycode_dlgmod_AuxSetup(key); }
void d_reel(uint16_t key, int) { keycode_dlgmod_Reel(key); }
void d_reel_ccr(uint16_t key, int) { keycode_dlgmod_reel_ccr(key); }
void d_setup(uint16_t key, int) { keycode_funcmod_select_param(key); }
void d_initial(uint16_t key, int) { keycode_initmod_funcmod_select_param(key); }
void d_gpi(uint16_t key, int) { keycode_dlgmod_gpi(key); }
void d_sync_time(uint16_t key, int) { keycode_dlgmod_sync_time(key); }
void d_note(uint16_t key, int) { keycode_dlgmod_Note(key); }
void d_edit_num(uint16_t key, int) { keycode_dlgmod_edit_num(key); }
void d_crct(uint16_t key, int) { keycode_dlgmod_crct(key); }
void d_recall(uint16_t key, int) { keycode_dlgmod_recall(key); }
void d_scrlsrch(uint16_t key, int) { keycode_dlgmod_scrlsrch(key); }
void d_delete(uint16_t key, int) { keycode_dlgmod_delete(key); }
void d_drct_reel(uint16_t key, int cont) { keycode_dlgmod_drct_set_reel(key, cont); }
void d_auto_rec(uint16_t key, int) { keycode_dlgmod_auto_rec(key); }
void d_auto_rec_log(uint16_t key, int) { keycode_dlgmod_auto_rec_log(key); }
void d_lm_main(uint16_t key, int) { keycode_dlgmod_lm_main(key); }
void d_lm_insert(uint16_t key, int) { keycode_dlgmod_lm_insert(key); }
void d_lm_move(uint16_t key, int) { keycode_dlgmod_lm_move(key); }
void d_lm_copy(uint16_t key, int) { keycode_dlgmod_lm_copy(key); }
void d_lm_renumber(uint16_t key, int) { keycode_dlgmod_lm_renumber(key); }
void d_lm_modify(uint16_t key, int) { keycode_dlgmod_lm_modify(key); }
void d_lm_clnup(uint16_t key, int) { keycode_dlgmod_lm_clnup(key); }
void d_lm_sort(uint16_t key, int) { keycode_dlgmod_lm_sort(key); }
void d_lm_reelsum(uint16_t key, int) { keycode_dlgmod_lm_reelsum(key); }
void d_lm_gaplist(uint16_t key, int) { keycode_dlgmod_lm_gaplist(key); }
void d_lm_appedit(uint16_t key, int) { keycode_dlgmod_lm_appedit(key); }
void d_lm_advclnup(uint16_t key, int) { keycode_dlgmod_lm_advclnup(key); }
void d_lm_qtrace(uint16_t key, int) { keycode_dlgmod_lm_qtrace(key); }
void d_load_edl(uint16_t key, int) { keycode_dlgmod_load_edl(key); }
void d_save_edl(uint16_t key, int) { keycode_dlgmod_save_edl(key); }
void d_merge_edl(uint16_t key, int) { keycode_dlgmod_merge_edl(key); }
void d_sw_event(uint16_t key, int) { keycode_dlgmod_swer_event(key); }
void d_mx_event(uint16_t key, int) { keycode_dlgmod_mixer_event(key); }
void d_dmc_event(uint16_t key, int) { keycode_dlgmod_dmc_event(key); }
void d_track_menu(uint16_t key, int) { keycode_dlgmod_track_menu(key); }
void d_auto_track(uint16_t key, int) { keycode_dlgmod_auto_track(key); }
void d_rec_track(uint16_t key, int) { keycode_dlgmod_rec_track(key); }
void d_play_track(uint16_t key, int) { keycode_dlgmod_play_track(key); }
void d_tc_cal(uint16_t key, int) { keycode_dlgmod_tc_calculation(key); }
void d_tmp_r(uint16_t key, int) { keycode_dlgmod_Temp_R(key); }
void d_frame_bump(uint16_t key, int) { keycode_dlgmod_frame_bump(key); }
void d_preread(uint16_t key, int) { keycode_dlgmod_PreRead(key); }
void d_rclseg(uint16_t key, int) { keycode_dlgmod_rclseg(key); }
void d_keyevt(uint16_t key, int) { keycode_dlgmod_keyevt(key); }
void d_clip_rec(uint16_t key, int) { keycode_dlgmod_clip_rec(key); }
void d_ddr_rec(uint16_t key, int) { keycode_dlgmod_ddr_rec(key); }

// Marks a mode without a step machine. keycode_dmmod tests the null handler, skips the call and
// leaves the machine trace as it was, but still goes on to event_set_dlg. The name is that of the
// mode, since there is no function to name.
constexpr DMMOD_DLG_ROW none(const char *name) { return DMMOD_DLG_ROW{nullptr, 0, name}; }
// With the flag at 0, keycode_dmmod passes 0 in place of the caller's cont value. The adapters
// used with this builder ignore that parameter in any case.
constexpr DMMOD_DLG_ROW dlg(void (*h)(uint16_t, int), const char *name) { return DMMOD_DLG_ROW{h, 0, name}; }
// For machines that need the cont value. If an adapter that forwards cont were put in a plain dlg
// row it would compile, but would see 0 on each key.
constexpr DMMOD_DLG_ROW dlgc(void (*h)(uint16_t, int), const char *name) { return DMMOD_DLG_ROW{h, 1, name}; }

// The dialog-mode table, one row per dialog mode 0-102.
constexpr DMMOD_DLG_ROW kDlgTable[DLG_MODE_MAX] = {
    dlgc(d_init, "keycode_dlgmod_init"),                      // 0 DLG_MODE_INIT
    dlg(d_1sted, "keycode_dlgmod_1stEd"),                     // 1 DLG_MODE_1STEDIT
    dlg(d_asmbl, "keycode_dlgmod_Asmbl"),                     // 2 DLG_MODE_ASSEMBLE
    dlgc(d_insert, "keycode_dlgmod_Insert"),                  // 3 DLG_MODE_INSERT
    dlg(d_cut, "keycode_dlgmod_CUT"),                         // 4 DLG_MODE_CUT
    dlg(d_mix, "keycode_dlgmod_MIX"),                         // 5 DLG_MODE_MIX
    dlg(d_wipe, "keycode_dlgmod_WIPE"),                       // 6 DLG_MODE_WIPE
    dlg(d_man, "keycode_dlgmod_MAN"),                         // 7 DLG_MODE_MAN
    dlg(d_key, "keycode_dlgmod_KEY"),                         // 8 DLG_MODE_KEY
    dlgc(d_setin, "keycode_dlgmod_SetIn"),                    // 9 DLG_MODE_SETIN
    dlgc(d_setout, "keycode_dlgmod_SetOut"),                  // 10 DLG_MODE_SETOUT
    dlgc(d_setdur, "keycode_dlgmod_SetDur"),                  // 11 DLG_MODE_SETDUR
    dlgc(d_dmc, "keycode_dlgmod_dmc"),                        // 12 DLG_MODE_SETDMC
    dlgc(d_split, "keycode_dlgmod_split"),                    // 13 DLG_MODE_SPLIT_IN
    dlgc(d_split, "keycode_dlgmod_split"),                    // 14 DLG_MODE_SPLIT_OUT
    dlgc(d_bkgd_c, "keycode_dlgmod_Bkgd_c_roll_src"),         // 15 DLG_MODE_BKGD_C_SRC
    dlgc(d_audio_src, "keycode_dlgmod_Audio_src"),            // 16 DLG_MODE_AUDIO_SRC
    dlg(d_tset, "dev_ctrl_tset_send"),                        // 17 DLG_MODE_TSET
    none("DLG_MODE_MS_PVW"),                                  // 18
    none("DLG_MODE_P_PVW"),                                   // 19
    none("DLG_MODE_R_PVW"),                                   // 20
    none("DLG_MODE_SW_PVW"),                                  // 21
    none("DLG_MODE_REC"),                                     // 22
    dlg(d_sel_rec, "keycode_dlgmod_sel_rec"),                 // 23 DLG_MODE_REC_SELECT
    dlg(d_bkgd_rec, "keycode_dlgmod_bkgd_rec"),               // 24 DLG_MODE_BKGD_REC
    none("DLG_MODE_RVW"),                                     // 25
    none("DLG_MODE_SYNC_PLAY"),                               // 26
    none("DLG_MODE_MAN_REC"),                                 // 27
    dlg(d_live_edit, "keycode_dlgmod_live_edit"),             // 28 DLG_MODE_LIVE_EDIT
    none("DLG_MODE_FLY_PVW"),                                 // 29
    none("DLG_MODE_FLY_REC"),                                 // 30
    dlg(d_auxsetup, "keycode_dlgmod_AuxSetup"),               // 31 DLG_MODE_AUXSETUP
    dlg(d_reel, "keycode_dlgmod_Reel"),                       // 32 DLG_MODE_REEL
    dlg(d_reel_ccr, "keycode_dlgmod_reel_ccr"),               // 33 DLG_MODE_REEL_CCR
    dlg(d_setup, "keycode_funcmod_select_param"),             // 34 DLG_MODE_SETUP
    dlg(d_initial, "keycode_initmod_funcmod_select_param"),   // 35 DLG_MODE_INITIAL
    dlg(d_gpi, "keycode_dlgmod_gpi"),                         // 36 DLG_MODE_GPI
    dlg(d_sync_time, "keycode_dlgmod_sync_time"),             // 37 DLG_MODE_SYNC_TIME
    dlg(d_note, "keycode_dlgmod_Note"),                       // 38 DLG_MODE_NOTE
    dlg(d_edit_num, "keycode_dlgmod_edit_num"),               // 39 DLG_MODE_EDIT_NUM
    dlg(d_crct, "keycode_dlgmod_crct"),                       // 40 DLG_MODE_EDIT_CRCT
    dlg(d_recall, "keycode_dlgmod_recall"),                   // 41 DLG_MODE_DM_RECALL
    dlg(d_scrlsrch, "keycode_dlgmod_scrlsrch"),               // 42 DLG_MODE_SCRL_SRCH
    dlg(d_delete, "keycode_dlgmod_delete"),                   // 43 DLG_MODE_EDL_DEL
    dlgc(d_drct_reel, "keycode_dlgmod_drct_set_reel"),        // 44 DLG_MODE_DRCT_SET_REEL
    dlg(d_auto_rec, "keycode_dlgmod_auto_rec"),               // 45 DLG_MODE_AUTO_REC
    dlg(d_auto_rec_log, "keycode_dlgmod_auto_rec_log"),       // 46 DLG_MODE_AUTO_REC_LOG
    dlg(d_lm_main, "keycode_dlgmod_lm_main"),                 // 47 DLG_MODE_LM_MAIN
    dlg(d_lm_insert, "keycode_dlgmod_lm_insert"),             // 48 DLG_MODE_LM_INSERT
    dlg(d_lm_move, "keycode_dlgmod_lm_move"),                 // 49 DLG_MODE_LM_MOVE
    dlg(d_lm_copy, "keycode_dlgmod_lm_copy"),                 // 50 DLG_MODE_LM_COPY
    dlg(d_lm_renumber, "keycode_dlgmod_lm_renumber"),         // 51 DLG_MODE_LM_RENUMBER
    dlg(d_lm_modify, "keycode_dlgmod_lm_modify"),             // 52 DLG_MODE_LM_MODIFY
    dlg(d_lm_clnup, "keycode_dlgmod_lm_clnup"),               // 53 DLG_MODE_LM_CLNUP
    dlg(d_lm_sort, "keycode_dlgmod_lm_sort"),                 // 54 DLG_MODE_LM_SORT
    dlg(d_lm_reelsum, "keycode_dlgmod_lm_reelsum"),           // 55 DLG_MODE_LM_REELSUM
    dlg(d_lm_gaplist, "keycode_dlgmod_lm_gaplist"),           // 56 DLG_MODE_LM_GAP
    dlg(d_lm_appedit, "keycode_dlgmod_lm_appedit"),           // 57 DLG_MODE_LM_APP_EDIT
    dlg(d_lm_advclnup, "keycode_dlgmod_lm_advclnup"),         // 58 DLG_MODE_LM_ADVCLNUP
    dlg(d_lm_qtrace, "keycode_dlgmod_lm_qtrace"),             // 59 DLG_MODE_LM_QTRACE
    none("DLG_MODE_REELSUM"),                                 // 60
    none("DLG_MODE_GAP"),                                     // 61
    none("DLG_MODE_FILE_OP"),                                 // 62
    none("DLG_MODE_PROJ"),                                    // 63
    none("DLG_MODE_IMPORT_PROJ"),                             // 64
    none("DLG_MODE_EXPORT_PROJ"),                             // 65
    none("DLG_MODE_EDL"),                                     // 66
    dlg(d_load_edl, "keycode_dlgmod_load_edl"),               // 67 DLG_MODE_LOAD_EDL
    dlg(d_save_edl, "keycode_dlgmod_save_edl"),               // 68 DLG_MODE_SAVE_EDL
    none("DLG_MODE_LOAD_STUP"),                               // 69
    none("DLG_MODE_SAVE_STUP"),                               // 70
    none("DLG_MODE_LOAD_INIT"),                               // 71
    none("DLG_MODE_SAVE_INIT"),                               // 72
    dlg(d_merge_edl, "keycode_dlgmod_merge_edl"),             // 73 DLG_MODE_MERGE_EDL
    none("DLG_MODE_EDL_MOVE"),                                // 74
    none("DLG_MODE_EDL_COPY"),                                // 75
    none("DLG_MODE_EDL_IMPORT"),                              // 76
    none("DLG_MODE_EDL_EXPORT"),                              // 77
    none("DLG_MODE_SCAN_PROJ"),                               // 78
    none("DLG_MODE_SCAN_EDL"),                                // 79
    dlg(d_sw_event, "keycode_dlgmod_swer_event"),             // 80 DLG_MODE_SW_EVENT
    dlg(d_mx_event, "keycode_dlgmod_mixer_event"),            // 81 DLG_MODE_MX_EVENT
    dlg(d_dmc_event, "keycode_dlgmod_dmc_event"),             // 82 DLG_MODE_DMC_EVENT
    dlg(d_track_menu, "keycode_dlgmod_track_menu"),           // 83 DLG_MODE_TRACK_MENU
    dlg(d_auto_track, "keycode_dlgmod_auto_track"),           // 84 DLG_MODE_AUTO_TRACK
    dlg(d_rec_track, "keycode_dlgmod_rec_track"),             // 85 DLG_MODE_REC_TRACK
    dlg(d_play_track, "keycode_dlgmod_play_track"),           // 86 DLG_MODE_PLAY_TRACK
    dlg(d_tc_cal, "keycode_dlgmod_tc_calculation"),           // 87 DLG_MODE_TC_CAL
    dlg(d_tmp_r, "keycode_dlgmod_Temp_R"),                    // 88 DLG_MODE_TMP_R
    dlg(d_frame_bump, "keycode_dlgmod_frame_bump"),           // 89 DLG_MODE_FRAME_BUMP
    none("DLG_MODE_PGMPF"),                                   // 90
    none("DLG_MODE_ASSIGN_KEY"),                              // 91
    dlg(d_preread, "keycode_dlgmod_PreRead"),                 // 92 DLG_MODE_PREREAD
    dlg(d_rclseg, "keycode_dlgmod_rclseg"),                   // 93 DLG_MODE_RCLSEG_SINGLE
    dlg(d_rclseg, "keycode_dlgmod_rclseg"),                   // 94 DLG_MODE_RCLSEG_MULTI
    none("DLG_MODE_FLIST_MAIN"),                              // 95
    none("DLG_MODE_FLIST_SORT"),                              // 96
    none("DLG_MODE_FM_FLIST_MAIN"),                           // 97
    none("DLG_MODE_FM_FLIST_SORT"),                           // 98
    none("DLG_MODE_NO_CTRL_DLG"),                             // 99
    dlg(d_keyevt, "keycode_dlgmod_keyevt"),                   // 100 DLG_MODE_KEYEVT
    dlg(d_clip_rec, "keycode_dlgmod_clip_rec"),               // 101 DLG_MODE_CLIP_REC
    dlg(d_ddr_rec, "keycode_dlgmod_ddr_rec"),                 // 102 DLG_MODE_DDR_REC
};
// The table is indexed directly by mode number, so position is what ties a row to its mode. Its
// size comes from DLG_MODE_MAX, and adding a mode to the enumeration trips this check. The new row
// must then go in at the matching index; one in the wrong place would shift the machines of the
// modes after it.
static_assert(sizeof(kDlgTable) / sizeof(kDlgTable[0]) == 103, "one row per dialog mode");

// The key map holds every key once.
constexpr bool keys_unique()
{
    // The row count is a compile-time constant taken from the array, so rows can be added to the
    // map without touching this function.
    constexpr int n = sizeof(kKeyMap) / sizeof(kKeyMap[0]);
    // Compares each pair of rows once by starting j just after i. The cost is quadratic in the
    // number of rows, but the check is evaluated by the static_assert below and adds nothing when
    // a key is pressed.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (kKeyMap[i].key == kKeyMap[j].key)
                return false;
    return true;
}
// keycode_dmmod_find_key stops at the first match, so a second row with the same code could never
// be reached. This turns such an entry into a build error instead of a dead key.
static_assert(keys_unique(), "a key code in two rows of the key map");

} // namespace

// ---- tables -------------------------------------------------------------------

const DMMOD_KEY_ROW *keycode_dmmod_find_key(uint16_t key)
{
    // A linear search is enough for one lookup per key press, and it leaves the map free to stay
    // in its descriptive order instead of a sorted one. The pointer returned refers to the
    // constant table, so it stays valid and must not be freed.
    for (const DMMOD_KEY_ROW &r : kKeyMap)
        if (r.key == key)
            return &r;
    // Null means only that the key has no direct action. keycode_dmmod then tries it as a source
    // key and, after that, gives it to the open dialog, which is how keys such as ENTER or the
    // arrows arrive there.
    return nullptr;
}
int keycode_dmmod_key_row_count() { return static_cast<int>(sizeof(kKeyMap) / sizeof(kKeyMap[0])); }
const DMMOD_KEY_ROW *keycode_dmmod_key_row(int index)
{
    // Rejects negative and too large indexes, so a caller can walk the rows from 0 until it gets
    // null, or use the count.
    if (index < 0 || index >= keycode_dmmod_key_row_count())
        return nullptr;
    return &kKeyMap[index];
}
const DMMOD_DLG_ROW *keycode_dmmod_dlg_row(int mode)
{
    // A mode outside 0 to 102 yields null, which keycode_dmmod treats like a row without a
    // handler. This check is what keeps a bad mode number from reading beyond the table.
    if (mode < 0 || mode >= DLG_MODE_MAX)
        return nullptr;
    return &kDlgTable[mode];
}
uint16_t keycode_dmmod_get_cur_key() { return g_cur_key; }

// ---- the step machine a key reached ---------------------------------------------

const char *keycode_dmmod_machine_last() { return g_machine_last; }
int keycode_dmmod_machine_count() { return g_machine_count; }
uint16_t keycode_dmmod_machine_last_key() { return g_machine_key; }

// ---- resets ---------------------------------------------------------------------

void keycode_dmmod_reset()
{
    // Clears the snapshot that keycode_dmmod_post_proc compares against. Until
    // keycode_dmmod_pre_proc has run again, the recorder read from it is that of a zeroed record
    // and not of a real edit.
    std::memset(&Edit_Cons_Internal_Dm, 0, sizeof(Edit_Cons_Internal_Dm));
    g_cur_key = 0;
    g_machine_last = "";
    g_machine_count = 0;
    g_machine_key = 0;
    keycode_editmode_reset();
    keycode_edl_file_reset();
}

void dm_cons_reset()
{
    // Clears this handler's own state along with the edit-mode and EDL file state, and then the
    // other parts of the DM console. State added to this console needs its reset hooked in here or
    // in keycode_dmmod_reset, or it will survive a console reset.
    keycode_dmmod_reset();
    keycode_effect_reset();
    keycode_timing_reset();
    edl_store_reset();
    keycode_event_reel_reset();
    fullscrl_reset();
}

// ---- the handler ------------------------------------------------------------------

void keycode_dmmod(uint16_t keycode, int dlg_mode, int cont)
{
    // Works on a copy because the key can change twice on the way: through the constant-register
    // pop-up, and through keycode_dmmod_srcsel, which takes its address.
    uint16_t key = keycode;
    // Handlers called from here may feed another key through this function. Keeping the outer key
    // and putting it back on each exit makes the current key correct again for the handler that is
    // still running. A new early return has to restore it as well.
    const uint16_t outer = g_cur_key;
    g_cur_key = key;
    // Source-group function keys.
    if (src_sel_main(key, cont)) {
        // Source-group keys are claimed first, so they reach neither the constant registers nor
        // the key map nor an open dialog. The event dialog is not reopened on this path either.
        g_cur_key = outer;
        return;
    }
    // A constant-register pop-up may turn the key into another.
    if (keycode_const_reg_get_index() != 0) {
        // While a constant-register pop-up is open it sees the key before the map does, and what
        // it returns is handled from here on as if that key had been pressed. The current key is
        // updated to match, so handlers that ask for it see the translated code.
        key = keycode_const_reg_main(key);
        g_cur_key = key;
    }
    // The lookup comes after the translation, so a key produced by a constant register can trigger
    // a direct action just like a pressed one.
    const DMMOD_KEY_ROW *r = keycode_dmmod_find_key(key);
    if (r != nullptr) {
        if (!r->guarded || vproc_chk_dlg() == 0)
            r->handler(key, cont);
        // Most keys in the map end here. The go-on flag, set for RET and MAN-R, lets the key
        // continue to the step machine. For MAN-R that holds even when the guard has kept its own
        // handler from running.
        if (!r->go_on) {
            g_cur_key = outer;
            return;
        }
    } else if (!keycode_dmmod_srcsel(&key, cont)) {
        // Reached only for a recorder key that has no port assigned. The key is dropped entirely
        // and the open dialog does not see it. In the other cases the call returns true, whether
        // or not the key was a source.
        g_cur_key = outer;
        return;
    }
    // The mode is the one the caller passed in, not the one in force now. With SET IN open (mode
    // 9), RET first closes the dialog in keycode_dmmod_ret, yet row 9 is still chosen and
    // keycode_dlgmod_SetIn gets the RET to finish its entry. Reading the mode afresh here would
    // send the RET to the wrong machine.
    const DMMOD_DLG_ROW *d = keycode_dmmod_dlg_row(dlg_mode);
    if (d != nullptr && d->handler != nullptr) {
        // The trace is written before the call, so it already names the running machine while the
        // handler is at work. If that handler feeds in a further key, the trace afterwards shows
        // the inner one.
        g_machine_last = d->name;
        g_machine_key = key;
        ++g_machine_count;
        d->handler(key, d->cont ? cont : 0);
    }
    // If the key has closed its dialog, the event editor waiting in the background comes back to
    // the front. If a dialog is still open, event_set_dlg returns without doing anything. kFalse
    // keeps the DMC recall number.
    event_set_dlg(kFalse);
    g_cur_key = outer;
}

int keycode_dmmod_srcsel(uint16_t *key, int cont)
{
    // Keeps the code as it arrived. The key behind the pointer may be rewritten below for the step
    // machine, while the source selection at the end needs to know which recorder key was really
    // pressed.
    const uint16_t arrived = *key;
    // Multi-recorders not assigned to a port.
    if ((arrived == 0x1117 || arrived == 0x1118 || arrived == 0x1119) && keycode_convert_lgid(arrived) == LOGID_PGM_MAX)
        return kFalse;
    // Folds the recorder keys into one code for the dialogs. For example 0x1118 with a port
    // assigned leaves as DMK_RECORDER, so a step machine needs one case for it, while arrived
    // stays 0x1118. DMK_PLUS_ALL_R becomes DMK_PLUS_R in the same way, and other keys pass
    // unchanged.
    if (arrived == DMK_ALL_R || (arrived >= 0x1117 && arrived <= 0x1119))
        *key = DMK_RECORDER;
    else if (arrived == DMK_PLUS_ALL_R)
        *key = DMK_PLUS_R;
    // Starting values for a key that does not convert to a source. They are not used in that case,
    // because the chain below stops at the failed conversion.
    int32_t id = LOGID_PGM_MAX;
    int cls = 0;
    // The order of the tests matters. The conversion fills in id and cls, the cut source is set
    // only if it succeeds, and the in-point is set only if the cut source was taken and cls is
    // nonzero. Moving a test forward would use values not yet filled in.
    if (cnvrt_all_src_lgid(*key, &id, &cls) && keycode_set_new_cut_src(static_cast<LOGID>(id)) && cls != 0)
        src_set_inpoint(static_cast<LOGID>(id), cls);
    // Runs whatever the outcome of the chain above, and with the original code, so a particular
    // recorder is selected and not the common one.
    keycode_src_sel(arrived, cont, kTrue);
    // True means that handling should go on, not that the key was a source. Keys without a row in
    // the map also come through here and must still reach the step machine.
    return kTrue;
}

void keycode_dmmod_ret(_SCRPAD_DATA *pad)
{
    // A null scratch pad is allowed and skips only this clean-up. If the pad is in error, its
    // contents and the focus are reset before the dialog is dealt with, so the rejected entry does
    // not stay on the pad.
    if (pad != nullptr && scrpad_get_scr_err_stat(pad) != 0) {
        scrpad_data_init(pad);
        keycode_set_focus_init();
    }
    // Decides whether RET closes the dialog here. Whatever the case, the key then goes on to the
    // step machine, so a mode that must still be open when its machine sees RET has to be listed
    // here and not left to the default.
    const int mode = keycode_get_dlg_mode();
    switch (mode) {
    case DLG_MODE_REEL_CCR:
    case DLG_MODE_GPI:
    case DLG_MODE_AUTO_TRACK:
    case DLG_MODE_REC_TRACK:
    case DLG_MODE_PLAY_TRACK:
    case DLG_MODE_KEYEVT:
        break; // their step machines handle RET
    case DLG_MODE_SCRL_SRCH: {
        // The search may have changed the scroll area, so the type saved for it is fetched before
        // keycode_init_dlg resets the dialog.
        const SCROLL_TYPE saved = scrl_srch_get_bkup_scrl_type();
        // Redraws only when the type really changed. A search that ended in the view it started
        // from leaves the scroll area alone.
        if (saved != get_scroll_type())
            disp_scroll_area(saved);
        keycode_init_dlg();
        break;
    }
    case DLG_MODE_SW_EVENT:
    case DLG_MODE_MX_EVENT:
    case DLG_MODE_DMC_EVENT:
        // With an event editor registered in the background, RET leaves the dialog open and the
        // editor's own step machine decides what it means. Without one, the dialog is closed here
        // like an ordinary one.
        if (keycode_get_bkgd_dlg_mode() == 0)
            keycode_init_dlg();
        break;
    default:
        keycode_init_dlg();
        break;
    }
}

void keycode_dlgmod_init(uint16_t key, int cont)
{
    (void)cont;
    // Runs for each key that arrives with no dialog open, before the switch and also for the keys
    // the switch handles itself. The switch then adds to this and does not replace it.
    keycode_eff_func_by_type(key);
    switch (key) {
    case DMK_RET:
        // RET with no dialog open first goes through keycode_dmmod_ret and then arrives here to
        // call up a new page. In auto-execute mode that recall is left out, so the current DM is
        // not replaced by it.
        if (keycode_get_cons_mode() != CONS_MODE_AUTOEXEC)
            dm_new_page_recall(7);
        break;
    case DMK_ENTER:
    case DMK_ENTER2:
        keycode_init_dlg();
        break;
    case DMK_LEFT:
        // Left and right act on the popup of the auto-record log, but only from the state with no
        // dialog open. In other modes the same keys go to the step machine of that mode.
        auto_rec_log_bs_popup();
        break;
    case DMK_RIGHT:
        auto_rec_log_fs_popup();
        break;
    case 0x113B: // CLR ALL
        // This code has no row in the key map, so it gets here through the fall-through of
        // keycode_dmmod_srcsel and the row of mode 0. The DM is therefore cleared only when the
        // key arrives in that mode; inside a dialog the key goes to that dialog's machine.
        dm_all_clear_dmdata(cur_dm());
        break;
    default:
        break;
    }
}

void event_set_dlg(int flag)
{
    // Mode, step and source must all be 0, meaning no dialog is active in any respect. If one of
    // them is set, reopening the event editor would take the screen and the next keys away from a
    // dialog still in use.
    if (keycode_get_dlg_mode() != 0 || keycode_get_dlg_step() != 0 || keycode_get_dlg_src() != 0)
        return;
    // The flag travels on to the editor as its control value: kTrue after the data was replaced,
    // kFalse after an ordinary key.
    event_dlg_init(keycode_get_bkgd_dlg_mode(), flag);
}

void event_dlg_init(int dlg_mode, int ctrl)
{
    // Only the three event editors can be restored this way. Another background mode, including 0
    // for none, falls to the default and changes nothing, so callers need not test for it first.
    switch (dlg_mode) {
    case DLG_MODE_SW_EVENT:
        sw_evt_set_dlg(ctrl);
        break;
    case DLG_MODE_MX_EVENT:
        mx_evt_set_dlg(ctrl);
        break;
    case DLG_MODE_DMC_EVENT:
        // The DMC editor has its mode, step and function display set right here, while the other
        // two do this in their own functions. Once the mode is set, a further event_set_dlg call
        // returns at its first test, so reopening twice does no harm.
        keycode_set_dlg_mode(DLG_MODE_DMC_EVENT);
        keycode_set_dlg_step(DLG_STEP_DMC_EVENT_MAIN);
        // Shows the function the DMC editor reports for itself. The recall number is then put back
        // to 0 only for a nonzero ctrl; otherwise the editor resumes at the number it had.
        disp_set_func(static_cast<UINT>(dmc_evt_get_func()));
        if (ctrl)
            dmc_evt_set_rcl_no(0);
        break;
    default:
        break;
    }
}

void dm_src_sel_proc(LOGID id, int dlg_mode, int cont)
{
    // A local copy, since the general recorder id may have to be replaced by a specific one before
    // it is used.
    int32_t lgid = id;
    if (lgid == LOGID_R)
        lgid = multi_rec_trns_lgid(0);
    // The translation has to come before this line, so that the selection list and the monitor
    // both get the same real recorder and not the general LOGID_R.
    src_sel_add_lgid(lgid, cont);
    mon_sel_set_mondata(lgid, kTrue);
    if (dlg_mode == DLG_MODE_AUXSETUP && keycode_get_dlg_step() == DLG_STEP_AUXSETUP_SYNC_TIME) {
        // The sync-time functions are given no id, so they are called after the source and monitor
        // selections above have been updated. From the AUX setup dialog it is the monitor variant
        // that is stored; from the sync-time dialog it is the source variant, or the recovery
        // source during the recover step.
        make_sync_time_mon_sel_store_src();
    } else if (dlg_mode == DLG_MODE_SYNC_TIME) {
        if (keycode_get_dlg_step() == DLG_STEP_SYNC_TIME_RECOVER)
            make_sync_time_recover_src();
        else
            make_sync_time_src_sel_store_src();
    }
}

// Hands out the snapshot itself and not a copy. Its contents change with the next
// keycode_dmmod_pre_proc and are zeroed by a reset, so a caller that needs them longer must copy
// them.
DM_DATA *keycode_dmmod_get_internal_dm() { return &Edit_Cons_Internal_Dm; }

void keycode_dmmod_pre_proc(DM_DATA *edit)
{
    // Takes the snapshot that keycode_dmmod_post_proc compares with. keycode_dmmod does not call
    // either function itself, so whoever drives it has to call this one before the key and the
    // other after it. With a null DM the previous snapshot stays in place.
    if (edit != nullptr)
        dm_copy_dmdata(&Edit_Cons_Internal_Dm, edit);
}

void keycode_dmmod_post_proc(DM_DATA *edit)
{
    if (edit == nullptr)
        return;
    // Only the recorder of the two records is compared. Other changes the key made to the DM are
    // of no concern here.
    const LOGID before = dm_get_rec(&Edit_Cons_Internal_Dm);
    const LOGID now = dm_get_rec(edit);
    // Most keys leave the recorder alone, and returning here keeps them from sending anything to
    // the panel.
    if (before == now)
        return;
    // Reports the new recorder, while the EE call below is for the old one. If a key changes the
    // recorder from A to B, the panel is told B and A is the one whose EE is switched off.
    // Swapping the two ids would cut the recorder just selected.
    pclPipSendRecID(now);
    const _ZEK_SETUP_DATA *setup = zek_setup_get_cur_setup_data();
    // One of the two monitor modes being 0 is enough; the call is left out only when both the
    // switcher and the mixer mode are nonzero.
    if (zek_setup_get_swer_monitormode(setup) == 0 || zek_setup_get_mixer_monitormode(setup) == 0)
        keycode_stupmod_send_full_ee_off(before);
}
