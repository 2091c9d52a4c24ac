// Auto execution: the source record and the possibility checks, the plan
// builder and its message burst, the system data, the non-stop record and
// the sync play.
#pragma once

#include <cstdint>

#include "zekmain/auto_ex/ax_data.h"

// Source record and possibility checks.
void ax_create_src_data(AX_SRC_DATA *src, uint8_t kind);
// The same from another checked edit than the current one.
void ax_create_src_data_dc(AX_SRC_DATA *src, uint8_t kind, DC_DATA *dc);
int ax_check_possible(AX_SRC_DATA *src, AX_DATA *plan);           // 1 go on, 0 refused
int ax_man_rec_check_possible(AX_SRC_DATA *src);
int ax_fly_edit_check_possible(AX_SRC_DATA *src, uint32_t flags); // 0, 1, 2 (no fly edit)
int ax_ns_rec_check_possible(NS_REC_INF *ns, AX_SRC_DATA *src);
int ax_file_rec_check_possible(AX_SRC_DATA *src, AX_DATA *plan);
void ax_make_err_stat(AX_ERR *err, const DC_DATA *dc);
void ax_rvw_make_err_stat(AX_ERR *err, const DC_DATA *dc);
void ax_make_no_asgn_lgid_err_stat(AX_SRC_DATA *src);
void ax_make_dev_ready_err_stat(AX_SRC_DATA *src);
void ax_make_rec_vdcp(AX_SRC_DATA *src);
void ax_make_rec_inhi(AX_SRC_DATA *src);
void ax_make_dev_file(AX_SRC_DATA *src);
void ax_make_dmc_range(AX_SRC_DATA *src);
void ax_set_dev_ready_err(AX_SRC_DATA *src, uint32_t id);
void ax_set_rec_vdcp(AX_SRC_DATA *src, uint32_t id);
int ax_check_emd(uint8_t kind, uint8_t part, const DC_EMD *emd); // 1 allowed
void ax_norm_src_data(AX_SRC_DATA *src);
void ax_make_evt(AX_SRC_DATA *src);
void ax_make_rec_op(DM_DATA *dm);
uint32_t ax_get_rec_op();
uint8_t ax_get_edit(int dlg_mode);
uint8_t ax_get_part(int dlg_step);
int32_t ax_get_trans_start_ref_time(const DC_DATA *dc);
int32_t ax_get_trans_start_2nd_ref_time(const DC_DATA *dc);
int32_t ax_get_trans_point_ref_time(const DC_DATA *dc);
void ax_init_lgid_bitmap();
void ax_set_lgid_bitmap(uint32_t id);
int ax_chk_lgid_bitmap(uint32_t id);

// Plan and burst.
void ax_create_data(AX_DATA *plan, AX_SRC_DATA *src);
void ax_ns_rec_create_data(NS_REC_INF *ns, AX_DATA *plan, AX_SRC_DATA *src);
int ax_clip_rec_create_data(AX_DATA *plan, AX_SRC_DATA *src); // -1: refused, send nothing
void ax_ddr_rec_create_data(AX_DATA *plan, AX_SRC_DATA *src, uint32_t rec_id);
int ax_send_data(AX_DATA *plan); // 0; -1 when the start or the system data failed
int ax_ns_rec_send_data(NS_REC_INF *ns, AX_DATA *plan);
int ax_send_man_rec_data(AX_DATA *plan, AX_SRC_DATA *src);
void ax_send_event_post_proc(AX_DATA *plan);
int32_t ax_offset_ref_time(int32_t time, const AX_SRC_DATA *src);
void ax_dbg_print_swer_before_data(const AX_SWER_BEFORE_DATA *d);
void ax_dbg_print_swer_track_data(const AX_SWER_TRACK_DATA *d);
void ax_dbg_print_mixer_before_data(const AUTO_EX_MIXER_BEFORE_DATA *d);
void ax_dbg_print_mixer_track_data(const AUTO_EX_MIXER_TRACK_DATA *d);

// System data, non-stop record, sync play.
void ax_create_sys_data(AX_DATA *plan, AX_SRC_DATA *src);
void ax_create_sys_file_rec_data(AX_DATA *plan, AX_SRC_DATA *src, uint32_t rec_id);
int32_t ax_create_recoff_start_point(const AX_SRC_DATA *src);
int32_t ax_create_recoff_end_point(const AX_SRC_DATA *src);
int ax_create_recoff_keyin_point(const AX_SRC_DATA *src, AX_DATA *plan); // 0 not applicable
void ax_get_split_in_offset(const AX_SRC_DATA *src, int32_t *lead, int32_t *length);
int32_t ax_create_edtmod_start_point(const AX_SRC_DATA *src);
int32_t ax_create_edtmod_end_point(const AX_SRC_DATA *src);
int ax_snd_sys_ns_data(const NS_REC_INF *ns, uint8_t *work); // work: 91 x 10 bytes
int ns_rec_make_src_data(NS_REC_SRC *rec);
void sync_play_create_src_data(AX_SRC_DATA *src);
int sync_play_create_data(AX_DATA *plan, AX_SRC_DATA *src);
int sync_play_chk_dev_status(uint32_t id, AX_SRC_DATA *src); // 1 may take part
int sync_play_cnv_part(uint8_t part);
int sync_play_send_data(AX_DATA *plan);

// Back to the start-up state (tests): mask, record flags, bitmap, sync-play mask.
void ax_exec_reset();
