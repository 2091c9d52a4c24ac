// Device, key-frame, GPI / key-event / speed-event and frame-memory tracks
// of the auto-edit plan.
#pragma once

#include <cstdint>

#include "zekmain/auto_ex/ax_data.h"

// Device track.
int ax_create_dev_data(AX_DATA *plan, AX_SRC_DATA *src); // 1 built, 0 failed
int ax_create_dev_sync_play_data(AX_DATA *plan, AX_SRC_DATA *src);
int ax_create_dev_man_rec_data(AX_DATA *plan, AX_SRC_DATA *src);
int ax_create_dev_non_stop_data(AX_DATA *plan, AX_SRC_DATA *src, const NS_REC_INF *ns);
int ax_create_dev_clip_rec_data(AX_DATA *plan, AX_SRC_DATA *src);
int ax_create_dev_ddr_rec_data(AX_DATA *plan, AX_SRC_DATA *src);
int32_t get_init_out_dly(const AX_SRC_DATA *src, uint32_t id); // fields
int32_t get_init_in_dly(const AX_SRC_DATA *src, uint32_t id);
int set_htonl_buf(uint8_t *p, uint32_t value); // answers 4

// Key frames.
int ax_create_kf_data(AX_DATA *plan, AX_SRC_DATA *src); // 1 any command
int ax_create_kf_ns_rec_data(const NS_REC_INF *ns, AX_DATA *plan, AX_SRC_DATA *src);
int ax_create_kf_sync_play_data(AX_DATA *plan, AX_SRC_DATA *src);
int ax_create_kf_ev_data(AX_DATA *plan, AX_SRC_DATA *src);
int ax_create_kf_rcl_ev_data(AX_DATA *plan, AX_SRC_DATA *src);
void ax_make_kf_rcl_ev_info(AX_SRC_DATA *src);
int ax_chk_eff_ev();
int ax_chk_swer_eff_ev();
int ax_chk_vqe_eff_ev();
int ax_chk_swer_vqe_eff_ev();
int ax_get_swer_vqe_eff_lgid(uint32_t *first, uint32_t *last);
int ax_chk_kf_ctrl_id(uint32_t id, const uint32_t *done);

// GPI, key events, speed (DMC) events.
int ax_create_gpi_data(AX_DATA *plan, AX_SRC_DATA *src); // 1 any entry
int ax_create_gpi_track_data(AX_DATA *plan, AX_SRC_DATA *src);
int ax_chk_keyevt(const AX_SRC_DATA *src);
int ax_create_keyevt_data(AX_DATA *plan, AX_SRC_DATA *src);
int ax_chk_ax_type(uint8_t kind);
void ax_make_dmc_ev_info(AX_SRC_DATA *src);
int ax_send_dmc_ev();
void ax_cvt_dmc_vproc_dtb(const VPROCDATA *vp, uint8_t *out); // 23 bytes

// Frame memories.
int ax_create_fm_data(AX_DATA *plan, AX_SRC_DATA *src);
int ax_create_fm_clip_rec_data(AX_DATA *plan, AX_SRC_DATA *src); // 1, or -1 no room
int ax_create_fm_ns_rec_data(const NS_REC_INF *ns, AX_DATA *plan, AX_SRC_DATA *src);
int ax_create_fm_sync_play_data(AX_DATA *plan, AX_SRC_DATA *src);

// Back to the start-up state (tests): the speed-event registration.
void ax_track_reset();
