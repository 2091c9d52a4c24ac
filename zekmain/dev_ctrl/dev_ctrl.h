// Device control from the editing keyboard: go to, cue-up with pre-roll and
// EFV, the timer set, the temporary timecode sources and the sync jog, all
// on the device-control message (AID 0x2008).
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/dm_data/dc_data.h"

struct _SCRPAD_DATA;

// Positions: 0 in, 1 out, 2 transition, 3 scratch pad. 1 with a position, 0 none.
typedef int (*DEV_CTRL_GET_POS)(TCPOS *out, uint32_t id, DM_DATA *dm, DC_DATA *dc);
extern const DEV_CTRL_GET_POS Dev_Ctrl_Get_GoTo[4];
extern const DEV_CTRL_GET_POS Dev_Ctrl_Get_Sync[4];
int dev_ctrl_get_inpos(TCPOS *out, uint32_t id, DM_DATA *dm, DC_DATA *dc);
int dev_ctrl_get_outpos(TCPOS *out, uint32_t id, DM_DATA *dm, DC_DATA *dc);
int dev_ctrl_get_transpos(TCPOS *out, uint32_t id, DM_DATA *dm, DC_DATA *dc);
int dev_ctrl_get_scrpdpos(TCPOS *out, uint32_t id, DM_DATA *dm, DC_DATA *dc);
int dev_ctrl_get_sync_inpos(TCPOS *out, uint32_t id, DM_DATA *dm, DC_DATA *dc);
int dev_ctrl_get_sync_outpos(TCPOS *out, uint32_t id, DM_DATA *dm, DC_DATA *dc);
int dev_ctrl_get_abroll_transpos(TCPOS *out, uint32_t id, DM_DATA *dm, DC_DATA *dc);
int dev_ctrl_get_key_transpos(TCPOS *out, uint32_t id, DM_DATA *dm, DC_DATA *dc);
// The recorder and R1-R4 moved by their port's offset time less R1's; 0 (and
// the position -1) when a port is missing or a conversion fails.
int dev_ctrl_get_rpos(TCPOS *pos, uint32_t id);
// The DC source record of an id (recorder, A, B, audio, C roll), or null.
const DC_SRC *dev_ctrl_chk_lid(const DC_DATA *dc, uint32_t id);

// Go to, cue-up, EFV.
void dev_ctrl_man_ctrl(uint16_t keycode, int reset);
void dev_ctrl_set_trgt(int dlg_step);
void dev_ctrl_goto(int mode, const uint32_t *srcsel);
int dev_ctrl_send_goto(int dlg_step, int mode, const uint32_t *sel, const uint32_t *ms_sel, DM_DATA *dm,
                       DC_DATA *dc);
void dev_ctrl_butt_edit_goto();
void dev_ctrl_efv();
int dev_ctrl_clac_preroll(TCPOS *pos, uint32_t id, DM_DATA *dm);                      // 0, -1 failed
int dev_ctrl_get_independent_preroll(uint32_t id, const DM_DATA *dm, int32_t *fields); // 1 has one
// One cue-up record: id, packed BCD position (big-endian), device timecode type.
int dev_ctrl_goto_make_cmd(uint8_t *rec, uint32_t id, const TCPOS *pos); // 0, -1
int dev_ctrl_chk_src(uint32_t id);                       // 1 players, recorders, regions, VQE, FM
int dev_ctrl_chk_mst(const DM_DATA *dm, const uint32_t *sel);  // 1 a selected 0-12 is a master
void dev_ctrl_get_mst_sub(const DM_DATA *dm, const uint32_t *sel, uint32_t *ms_sel);
int efv_chk(DM_DATA *dm, DC_DATA *dc);                                  // 1 the edit may be lined up
int efv_calc_offset(int32_t *offset, int32_t mon, const TCPOS *cur, DM_DATA *dm, DC_DATA *dc); // 0, -1
int efv_make_msg(int32_t offset, int32_t mon, int32_t mon_dev, DM_DATA *dm, DC_DATA *dc);       // records sent

// Timer set, temporary timecode sources (5 none), sync jog.
void dev_ctrl_tset();
void dev_ctrl_tset_send(uint16_t keycode);
void keycode_TSet_ENTER();
int32_t scrpad_timer_set_frame_rate(const _SCRPAD_DATA *pad, uint8_t type); // packed BCD, -1
void dev_ctrl_tmp_tc_src(const uint32_t *srcsel);
int tgl_tmp_tc_src(uint32_t id, uint8_t *out);
void rcv_tmp_tc_src(int count, const uint8_t *pairs);
uint8_t get_crt_tmp_tc_src(int32_t id);
uint8_t get_aux_tmp_tc_src(const _ZEK_AUXSETUP_DATA *aux, int32_t id);
void clr_tmp_tc_src(int port);
void tmp_tc_set_pst_proc(int port);
void set_tmp_tc_src(int port, uint8_t source);
uint8_t get_tmp_tc_src(int port);
int32_t sync_jog_get_bs_id();
void sync_jog_set_bs_id(int32_t id);
void sync_jog_get_tg_id(uint32_t *target);
void sync_jog_get_other_id(uint32_t *other);
void sync_jog_set_tg_id(const uint32_t *target, const uint32_t *other);
int sync_jog_snd_bs(int32_t id, const uint32_t *srcsel); // 1 when the base changed
void sync_jog_send_bs(int32_t id);
void sync_jog_rcv_bs(int source);
void sync_jog_rcv_tg(const uint8_t *map1, const uint8_t *map2);
int32_t sync_jog_cnv_src_sel(int32_t id);
int sync_jog_get_stat();  // 1 while a sync jog runs

// Back to the start values (tests): sources 5, base 78, no jog, target "in".
void dev_ctrl_reset();
