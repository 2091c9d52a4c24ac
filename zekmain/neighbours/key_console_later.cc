// Least forms of the consoles that come after the DM console core. Each key
// handler leaves the key alone and notes it as not built yet; each service
// answers its neutral value. The real consoles replace these definitions.
#include "zekmain/neighbours/key_console_later.h"

#include "zekmain/disp/disp_info.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_dmmod_int.h"
#include "zekmain/neighbours/stand_in_trace.h"

// Two routes lead from here to keycode_dmmod_not_built. Handlers without a key argument go through
// later(), which asks the edit console for its current key, while handlers that are given a key
// pass on that one. The services write a stand_in_note instead and mostly return 0; the exceptions
// are an edit number of 0xFFFF, a key handed straight back and the live scroll type. No state is
// kept in these functions, so they need no order among themselves, but later() depends on the edit
// console having set its current key before the call.
#define LATER __attribute__((weak))

namespace {
// The key is read at the moment of the call, so the report shows whichever key the edit console
// holds then. The name has to be passed in, because inside this helper the calling handler is no
// longer known.
void later(const char *name) { keycode_dmmod_not_built(name, keycode_dmmod_get_cur_key()); }
} // namespace

// Each string is typed by hand and must match its function, since it is all that tells the reports
// of these handlers apart.
LATER void keycode_dmmod_auxsetup() { later("keycode_dmmod_auxsetup"); }
LATER void keycode_dmmod_lm_main() { later("keycode_dmmod_lm_main"); }
LATER void keycode_dmmod_Note() { later("keycode_dmmod_Note"); }
LATER void keycode_dmmod_live_edit() { later("keycode_dmmod_live_edit"); }
// Only reports the key. It does not go on to vdcp_ddr_rec_start, so no recording begins from this
// shortcut; the clip shortcut below behaves the same way.
LATER void vdcp_ddr_shrtcut_rec() { later("vdcp_ddr_shrtcut_rec"); }
LATER void fm_clip_shrtcut_rec() { later("fm_clip_shrtcut_rec"); }
LATER void keycode_dmmod_split() { later("keycode_dmmod_split"); }
LATER void keycode_dmmod_rclseg() { later("keycode_dmmod_rclseg"); }
LATER void keycode_dmmod_swer_event() { later("keycode_dmmod_swer_event"); }
LATER void keycode_dmmod_mixer_event() { later("keycode_dmmod_mixer_event"); }
LATER void keycode_dmmod_keyevt() { later("keycode_dmmod_keyevt"); }
LATER void keycode_dmmod_gpi() { later("keycode_dmmod_gpi"); }
// Reports the key as not built, whereas keycode_const_reg_main further down makes a plain note and
// gives its key back to the caller.
LATER void keycode_const_reg() { later("keycode_const_reg"); }
LATER void keycode_dmmod_sync_time() { later("keycode_dmmod_sync_time"); }
LATER void keycode_dmmod_track_menu() { later("keycode_dmmod_track_menu"); }
LATER void shrtcut_action_trk() { later("shrtcut_action_trk"); }
LATER void shrtcut_auto_trk() { later("shrtcut_auto_trk"); }
LATER void shrtcut_ply_trk() { later("shrtcut_ply_trk"); }
LATER void shrtcut_rec_trk() { later("shrtcut_rec_trk"); }
LATER void shrtcut_scrl_trk() { later("shrtcut_scrl_trk"); }
LATER void shrtcut_lm_appnd() { later("shrtcut_lm_appnd"); }
LATER void shrtcut_lm_insrt() { later("shrtcut_lm_insrt"); }
LATER void shrtcut_lm_mod() { later("shrtcut_lm_mod"); }
LATER void shrtcut_lm_gap() { later("shrtcut_lm_gap"); }
LATER void shrtcut_lm_reelsum() { later("shrtcut_lm_reelsum"); }
LATER void shrtcut_lm_copy() { later("shrtcut_lm_copy"); }
LATER void shrtcut_lm_move() { later("shrtcut_lm_move"); }
LATER void shrtcut_lm_sort() { later("shrtcut_lm_sort"); }
LATER void shrtcut_lm_renumber() { later("shrtcut_lm_renumber"); }
LATER void shrtcut_lm_clnup() { later("shrtcut_lm_clnup"); }
LATER void shrtcut_lm_adv_clnup() { later("shrtcut_lm_adv_clnup"); }
LATER void shrtcut_lm_qtrace() { later("shrtcut_lm_qtrace"); }
LATER void shrtcut_lm_mrg_edl() { later("shrtcut_lm_mrg_edl"); }
LATER void shrtcut_lm_load_edl() { later("shrtcut_lm_load_edl"); }
LATER void shrtcut_lm_save_edl() { later("shrtcut_lm_save_edl"); }
// An initialiser rather than a key handler, yet it reports through later(). The key in its report
// is therefore just the current one and need not be the reason for the call.
LATER void keycode_pgmpf_init() { later("keycode_pgmpf_init"); }

// From here on the dialog handlers report the key they were given and not the edit console's
// current key. The two can differ when a caller passes on a changed key, so the argument must not
// be swapped for later().
LATER void keycode_dlgmod_swer_event(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_swer_event", k); }
LATER void keycode_dlgmod_mixer_event(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_mixer_event", k); }
// The second argument is ignored, so calls that differ only in it give the same report.
LATER void keycode_dlgmod_split(uint16_t k, int) { keycode_dmmod_not_built("keycode_dlgmod_split", k); }
LATER void keycode_dlgmod_live_edit(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_live_edit", k); }
LATER void keycode_dlgmod_AuxSetup(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_AuxSetup", k); }
LATER void keycode_dlgmod_reel_ccr(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_reel_ccr", k); }
LATER void keycode_dlgmod_gpi(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_gpi", k); }
LATER void keycode_dlgmod_sync_time(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_sync_time", k); }
LATER void keycode_dlgmod_Note(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_Note", k); }
LATER void keycode_dlgmod_scrlsrch(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_scrlsrch", k); }
LATER void keycode_dlgmod_lm_main(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_lm_main", k); }
LATER void keycode_dlgmod_lm_insert(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_lm_insert", k); }
LATER void keycode_dlgmod_lm_move(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_lm_move", k); }
LATER void keycode_dlgmod_lm_copy(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_lm_copy", k); }
LATER void keycode_dlgmod_lm_renumber(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_lm_renumber", k); }
LATER void keycode_dlgmod_lm_modify(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_lm_modify", k); }
LATER void keycode_dlgmod_lm_clnup(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_lm_clnup", k); }
LATER void keycode_dlgmod_lm_sort(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_lm_sort", k); }
LATER void keycode_dlgmod_lm_reelsum(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_lm_reelsum", k); }
LATER void keycode_dlgmod_lm_gaplist(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_lm_gaplist", k); }
LATER void keycode_dlgmod_lm_appedit(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_lm_appedit", k); }
LATER void keycode_dlgmod_lm_advclnup(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_lm_advclnup", k); }
LATER void keycode_dlgmod_lm_qtrace(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_lm_qtrace", k); }
LATER void keycode_dlgmod_track_menu(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_track_menu", k); }
LATER void keycode_dlgmod_auto_track(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_auto_track", k); }
LATER void keycode_dlgmod_rec_track(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_rec_track", k); }
LATER void keycode_dlgmod_play_track(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_play_track", k); }
LATER void keycode_dlgmod_frame_bump(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_frame_bump", k); }
LATER void keycode_dlgmod_rclseg(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_rclseg", k); }
LATER void keycode_dlgmod_keyevt(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_keyevt", k); }
LATER void keycode_dlgmod_clip_rec(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_clip_rec", k); }
LATER void keycode_dlgmod_ddr_rec(uint16_t k) { keycode_dmmod_not_built("keycode_dlgmod_ddr_rec", k); }

// The integer is dropped and the current key is reported in its place; vproc_rd_trigger does the
// same.
LATER void keycode_dmmod_reel_ccr(int) { later("keycode_dmmod_reel_ccr"); }
LATER void vproc_rd_trigger(int) { later("vproc_rd_trigger"); }
// The vproc handlers leave the dialog step as it is. While the step lies between
// DLG_STEP_VPROC_MAIN and DLG_STEP_VPROC_LRNNING, vproc_chk_dlg goes on answering true until other
// code moves it.
LATER void vproc_main(uint16_t k) { keycode_dmmod_not_built("vproc_main", k); }
LATER void vproc_lrn(uint16_t k) { keycode_dmmod_not_built("vproc_lrn", k); }
LATER void vproc_rcl(uint16_t k) { keycode_dmmod_not_built("vproc_rcl", k); }
LATER void vproc_clr(uint16_t k) { keycode_dmmod_not_built("vproc_clr", k); }
LATER void vproc_lrnning(uint16_t k) { keycode_dmmod_not_built("vproc_lrnning", k); }

LATER int snd_swvp_trigger(_DM_DATA *)
{
    stand_in_note("snd_swvp_trigger");
    return 0;
}
// Hands the key back unchanged, so the caller goes on with what it passed in: 0x1015 in gives
// 0x1015 out. Returning 0 here would lose the key.
LATER uint16_t keycode_const_reg_main(uint16_t key)
{
    stand_in_note("keycode_const_reg_main 0x%04x", key);
    return key;
}
// Answers 0 without touching the list.
LATER int lm_insert_execute()
{
    stand_in_note("lm_insert_execute");
    return 0;
}
LATER void flist_dlg_init(int32_t id) { stand_in_note("flist_dlg_init %d", id); }
LATER void fm_clip_init_dlg() { stand_in_note("fm_clip_init_dlg"); }
LATER void vdcp_ddr_init_dlg() { stand_in_note("vdcp_ddr_init_dlg"); }
// The answer is 0 for every id; the id shows only in the note.
LATER int vdcp_ddr_chk_rec_dev(int32_t id)
{
    stand_in_note("vdcp_ddr_chk_rec_dev %d", id);
    return 0;
}
// Returns 0 and starts nothing, as does vdcp_ddr_rec_start.
LATER int fm_clip_rec_start()
{
    stand_in_note("fm_clip_rec_start");
    return 0;
}
LATER void fm_clip_disp_fm_rec() { stand_in_note("fm_clip_disp_fm_rec"); }
LATER int vdcp_ddr_rec_start()
{
    stand_in_note("vdcp_ddr_rec_start");
    return 0;
}
LATER void vdcp_ddr_disp_ddr_rec() { stand_in_note("vdcp_ddr_disp_ddr_rec"); }
LATER void dm_recall_timecode_src_sel(int32_t id) { stand_in_note("dm_recall_timecode_src_sel %d", id); }
// The neutral value here is the top of the uint16_t range, not the 0 of the other services.
// Widened to int it is 65535 and not -1, so a comparison must use 0xFFFF. No note is left.
LATER uint16_t split_get_mlt_audio_edit_num() { return 0xFFFF; }
LATER void keycode_set_syncplay_init() { stand_in_note("keycode_set_syncplay_init"); }
LATER void man_rec_init_stat() { stand_in_note("man_rec_init_stat"); }
LATER int fly_edit_edl_backup_trigger()
{
    stand_in_note("fly_edit_edl_backup_trigger");
    return 0;
}
LATER void make_sync_time_mon_sel_store_src() { stand_in_note("make_sync_time_mon_sel_store_src"); }
LATER void make_sync_time_recover_src() { stand_in_note("make_sync_time_recover_src"); }
LATER void make_sync_time_src_sel_store_src() { stand_in_note("make_sync_time_src_sel_store_src"); }
// The time array is not read, so the note cannot show which time was to be stored.
LATER void keycode_sync_time_store_exe(const uint32_t *) { stand_in_note("keycode_sync_time_store_exe"); }
LATER void auto_track_step_set_reel(int32_t id) { stand_in_note("auto_track_step_set_reel %d", id); }
LATER void rec_track_step_set_reel(int32_t id) { stand_in_note("rec_track_step_set_reel %d", id); }
LATER void ply_track_step_set_reel(int32_t id) { stand_in_note("ply_track_step_set_reel %d", id); }
LATER void lm_modify_ptime_def_set() { stand_in_note("lm_modify_ptime_def_set"); }
LATER void lm_modify_xpt_def_set() { stand_in_note("lm_modify_xpt_def_set"); }
LATER void sw_evt_set_dlg(int ctrl) { stand_in_note("sw_evt_set_dlg %d", ctrl); }
LATER void mx_evt_set_dlg(int ctrl) { stand_in_note("mx_evt_set_dlg %d", ctrl); }
// Nothing is saved in this form, so the live scroll type is returned. A caller that restores the
// "saved" type thus sets the one already in force, and if the type changed in between, the new one
// comes back.
LATER unsigned keycode_scrlsrch_get_saved_scrl_type() { return disp_get_scrl_type(); }
LATER void disp_file_usb_main() { stand_in_note("disp_file_usb_main"); }
