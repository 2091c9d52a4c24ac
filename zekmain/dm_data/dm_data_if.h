// Accessors of the DM record. The first argument is the record; then the
// logical id, sub-indexes and the value. Pointer getters answer a pointer into
// the record. Ids above 72 are refused (null, 0, 0xFFFF, 1000 or 78 as the
// answer's kind suggests; setters do nothing).
#pragma once

#include <cstdint>

#include "zekmain/dm_data/dm_data.h"

// ---------------------------------------------------------------- dm_data_if
uint16_t dm_get_editnum(const DM_DATA *dm);
void dm_set_editnum(DM_DATA *dm, uint16_t num);
uint8_t dm_get_dmbase(const DM_DATA *dm);
void dm_set_dmbase(DM_DATA *dm, uint8_t base);
void dm_toggle_dmbase(DM_DATA *dm);
uint8_t dm_get_effbase(const DM_DATA *dm);
void dm_set_effbase(DM_DATA *dm, uint8_t base);
uint8_t dm_get_prerd(const DM_DATA *dm);
void dm_set_prerd(DM_DATA *dm, uint8_t prerd);
void dm_copy_prerd(DM_DATA *dst, const DM_DATA *src);
uint32_t dm_get_edittag(const DM_DATA *dm);
void dm_set_recflag(DM_DATA *dm, int on);
void dm_set_recall_page(DM_DATA *dm, int on);
void dm_set_ip_mod(DM_DATA *dm, int on);
void dm_set_eff_send(DM_DATA *dm);
void dm_clr_eff_send(DM_DATA *dm);
void dm_set_swvp_send(DM_DATA *dm);
void dm_clr_swvp_send(DM_DATA *dm);
void dm_set_swvp_r_send(DM_DATA *dm);
void dm_clr_swvp_r_send(DM_DATA *dm);
uint32_t *dm_get_editmode(DM_DATA *dm);
int dm_check_editmode(const DM_DATA *dm, uint32_t bit);
int dm_exst_editmode(const uint32_t *map);
void dm_set_editmode_on(DM_DATA *dm, uint32_t bit);
void dm_set_editmode_off(DM_DATA *dm, uint32_t bit);
void dm_cpy_editmode(const uint32_t *src_map, uint32_t *dst_map);
LOGID dm_get_audiosrc(const DM_DATA *dm);
void dm_set_audiosrc(DM_DATA *dm, LOGID id);
void dm_get_csrc(const DM_DATA *dm, uint8_t sel, uint32_t *out);
void dm_get_prt_csrc(const uint32_t *set, uint32_t *out);
int dm_chk_csrc(const DM_DATA *dm, uint32_t id, uint8_t sel);
void dm_tgl_csrc(DM_DATA *dm, uint32_t id, uint8_t sel);
void dm_tgl_prt_csrc(uint32_t *set, uint32_t id);
void dm_off_csrc(DM_DATA *dm, uint32_t id, uint8_t sel);
void dm_clr_csrc(DM_DATA *dm, uint8_t sel);
void dm_cpy_csrc(const DM_DATA *src_dm, uint8_t src_sel, DM_DATA *dst_dm, uint8_t dst_sel);
void dm_cpy_prt_csrc(const uint32_t *src_set, uint32_t *dst_set);
void dm_merge_csrc(DM_DATA *dm, uint8_t dst_sel, uint8_t src_sel);
LOGID dm_get_rec(const DM_DATA *dm);
void dm_set_rec(DM_DATA *dm, LOGID id);
void dm_copy_rec(DM_DATA *dst, const DM_DATA *src);
TT_DATA *dm_get_time_track(DM_DATA *dm);
void dm_set_time_track_pos(DM_DATA *dm);
int32_t dm_get_time_track_spd(const DM_DATA *dm, uint32_t id);
void dm_set_time_track_spd(DM_DATA *dm, uint32_t id, int32_t spd);
void dm_copy_time_track(DM_DATA *dst, const DM_DATA *src);
void dm_copy_timecode(DM_DATA *dst, const DM_DATA *src, int speed);

// ---------------------------------------------------------- dm_data_if_tcdata
uint8_t *dm_get_reel(DM_DATA *dm, uint32_t id);
void dm_set_reel(DM_DATA *dm, uint32_t id, const uint8_t *reel);
LOGID dm_get_lgid_for_reel(const DM_DATA *dm, const uint8_t *reel);
void dm_copy_unmnt_reel(DM_DATA *dst, const DM_DATA *src);
void dm_clr_unmnt_reel(DM_DATA *dm);
void dm_all_clr_dev_file(DM_DATA *dm);
void dm_clr_dev_file(DM_DATA *dm, uint32_t id);
uint8_t *dm_get_dev_file(DM_DATA *dm, uint32_t id);
void dm_set_dev_file(DM_DATA *dm, uint32_t id, const uint8_t *name);
void dm_cpy_dev_file(uint8_t *dst_name, const uint8_t *src_name);
int dm_mv_dev_file(const DM_DATA *src_dm, DM_DATA *dst_dm);
uint8_t dm_get_inpoint_stat(const DM_DATA *dm, uint32_t id);
uint8_t dm_get_outpoint_stat(const DM_DATA *dm, uint32_t id);
uint8_t dm_get_dur_stat(const DM_DATA *dm, uint32_t id);
void dm_set_inpoint_stat(DM_DATA *dm, uint32_t id, uint8_t stat);
void dm_set_outpoint_stat(DM_DATA *dm, uint32_t id, uint8_t stat);
void dm_set_dur_stat(DM_DATA *dm, uint32_t id, uint8_t stat);
void dm_set_dur_stat_img(DM_DATA *dm, uint32_t id);
uint8_t dm_get_inpoint_fld(const DM_DATA *dm, uint32_t id);
uint8_t dm_get_outpoint_fld(const DM_DATA *dm, uint32_t id);
TCPOS *dm_get_inpoint(DM_DATA *dm, uint32_t id);
TCPOS *dm_get_outpoint(DM_DATA *dm, uint32_t id);
TCDUR *dm_get_duration(DM_DATA *dm, uint32_t id);
void dm_get_init_spd_dur(DM_DATA *dm, uint32_t id, TCDUR *out);
int adjust_set_fld_data(uint8_t *fld);
int dm_set_inpoint_fld(DM_DATA *dm, uint32_t id, uint8_t fld);
int dm_set_outpoint_fld(DM_DATA *dm, uint32_t id, uint8_t fld);
void dm_set_inpoint(DM_DATA *dm, uint32_t id, const TCPOS *pos);
void dm_set_outpoint(DM_DATA *dm, uint32_t id, const TCPOS *pos);
void dm_set_duration(DM_DATA *dm, uint32_t id, const TCDUR *dur);
void dm_toggle_inpoint_fld(DM_DATA *dm, uint32_t id);
void dm_toggle_outpoint_fld(DM_DATA *dm, uint32_t id);
void dm_clr_inpoint(DM_DATA *dm, uint32_t id);
uint8_t dm_get_dmc_valid_flag(const DM_DATA *dm, uint32_t id);
void dm_set_dmc_valid_flag(DM_DATA *dm, uint32_t id, uint8_t flag);
int32_t dm_get_dmc_speed(const DM_DATA *dm, uint32_t id);
void dm_set_dmc_speed(DM_DATA *dm, uint32_t id, int32_t speed);
uint8_t dm_get_dmc_type(const DM_DATA *dm, uint32_t id);
void dm_set_dmc_type(DM_DATA *dm, uint32_t id, uint8_t type);
DMCDATA *dm_get_dmc_data(DM_DATA *dm, uint32_t id);
void dm_set_dmc_data(DM_DATA *dm, uint32_t id, const DMCDATA *data);
int dm_cmp_dmc_data(const DMCDATA *a, const DMCDATA *b);
void dm_clr_dmc_data(DM_DATA *dm, uint32_t id);
void dm_copy_tcdata(DM_DATA *dst, const DM_DATA *src);
void print_tc_stat_before(uint8_t stat, uint32_t id);
void print_tc_stat_after(uint8_t stat);
void print_tc_pos_before(const TCPOS *pos, uint32_t id);
void print_tc_pos_after(const TCPOS *pos);
void print_tc_dur_before(const TCDUR *dur, uint32_t id);
void print_tc_dur_after(const TCDUR *dur);

// --------------------------------------------------------- dm_data_if_efftype
uint8_t dm_get_efftype(const DM_DATA *dm);
void dm_set_efftype(DM_DATA *dm, uint8_t type);
uint8_t dm_get_keytype(const DM_DATA *dm);
void dm_set_keytype(DM_DATA *dm, uint8_t type);
uint8_t dm_get_keysel(const DM_DATA *dm);
void dm_set_keysel(DM_DATA *dm, uint8_t sel);
LOGID dm_get_fromsrc(const DM_DATA *dm);
void dm_set_fromsrc(DM_DATA *dm, LOGID id);
LOGID dm_get_tosrc(const DM_DATA *dm);
void dm_set_tosrc(DM_DATA *dm, LOGID id);
LOGID dm_get_fgsrc(const DM_DATA *dm);
void dm_set_fgsrc(DM_DATA *dm, LOGID id);
TCDUR *dm_get_trans(DM_DATA *dm);
void dm_set_trans(DM_DATA *dm, const TCDUR *dur);
int dm_chk_keytrans(const DM_DATA *dm);
TCDUR *dm_get_keytrans(DM_DATA *dm);
void dm_set_keytrans(DM_DATA *dm, const TCDUR *dur);
int dm_chk_keydly(const DM_DATA *dm);
TCDUR *dm_get_keydly(DM_DATA *dm);
void dm_set_keydly(DM_DATA *dm, const TCDUR *dur);
void dm_get_markkeydly(const DM_DATA *dm, LOGID *src_out, TCPOS *pos_out);
void dm_set_markkeydly(DM_DATA *dm, LOGID src, const TCPOS *pos);
void dm_clr_keydly(DM_DATA *dm);
void dm_clr_markkeydly(DM_DATA *dm);
void dm_cnv_markkeydly(DM_DATA *dm);
int dm_chk_keywipe(const DM_DATA *dm);
uint8_t dm_get_wipedir(const DM_DATA *dm);
void dm_set_wipedir(DM_DATA *dm, uint8_t dir);
uint16_t dm_get_wipeptn(const DM_DATA *dm);
void dm_set_wipeptn(DM_DATA *dm, uint16_t ptn);
void dm_cpy_effdata(const DM_DATA *src_dm, DM_DATA *dst_dm);

// ----------------------------------------------------------- dm_data_if_split
void dm_init_split_data(DM_DATA *dm, int n);
void dm_init_split_set_data(DM_DATA *dm, int n);
void dm_init_mlt_split_set_data(DM_DATA *dm, int n, int ch);
void dm_init_split_mark_data(DM_DATA *dm, int n);
uint8_t dm_get_split_data_stat(const DM_DATA *dm, int n);
void dm_set_split_data_stat(DM_DATA *dm, int n, uint8_t stat);
TCDUR *dm_get_split_dur(DM_DATA *dm, int n);
void dm_set_split_dur(DM_DATA *dm, int n, const TCDUR *dur);
TCDUR *dm_get_mlt_split_dur(DM_DATA *dm, int n, int ch);
void dm_set_mlt_split_dur(DM_DATA *dm, int n, int ch, const TCDUR *dur);
LOGID dm_get_mark_split_src(const DM_DATA *dm, int n);
void dm_set_mark_split_src(DM_DATA *dm, int n, LOGID id);
TCPOS *dm_get_mark_split_pos(DM_DATA *dm, int n);
void dm_set_mark_split_pos(DM_DATA *dm, int n, const TCPOS *pos);
void dm_all_init_split_data(DM_DATA *dm);

// -------------------------------------------------------------- dm_data_if_ms
uint32_t dm_adjst_ms_id(uint32_t id);
uint8_t dm_get_ms_data(const DM_DATA *dm, uint32_t id);
void dm_set_ms_data(DM_DATA *dm, uint32_t id, uint8_t value);
int dm_chk_ms_en(const DM_DATA *dm, uint32_t id);
void dm_tgl_ms_en_dis(DM_DATA *dm, uint32_t id);
void dm_all_tgl_ms_en_dis(DM_DATA *dm);
void dm_all_clr_ms(DM_DATA *dm);
void dm_copy_ms(DM_DATA *dst, const DM_DATA *src);

// ------------------------------------------------------------ dm_data_if_note
NOTEDATA *dm_get_note(DM_DATA *dm);
void dm_copy_note(DM_DATA *dst, const DM_DATA *src);

// ------------------------------------------------------------- dm_data_if_ccr
CCRDATA *dm_get_ccrdata(DM_DATA *dm);
int dm_chk_ccr_valid(const DM_DATA *dm, int ch);
void dm_set_ccr_valid(DM_DATA *dm, int ch);
void dm_clr_ccr_valid(DM_DATA *dm, int ch);
CCRCH *dm_get_ccr_data(DM_DATA *dm, int ch);
uint8_t *dm_get_ccr_reel(DM_DATA *dm, int ch);
int dm_chk_ccr_reel(const DM_DATA *dm, int ch, const uint8_t *reel);
void dm_clr_ccr_reel(DM_DATA *dm, const uint8_t *reel);
void dm_set_ccr_reel_ctldata(DM_DATA *dm, int ch, const uint8_t *reel, const uint8_t *ctl);
uint8_t *dm_get_ccr_ctldata(DM_DATA *dm, int ch);
void dm_clr_all_ccrdata(DM_DATA *dm);
void dm_copy_ccrdata(DM_DATA *dst, const DM_DATA *src);

// ---------------------------------------------------------- dm_data_if_tmpxpt
TMPXPT *dm_get_tmpxpt(DM_DATA *dm, uint32_t id);
uint16_t dm_get_swer_tmpxpt(const DM_DATA *dm, uint32_t id);
void dm_set_swer_tmpxpt(DM_DATA *dm, uint32_t id, uint16_t xpt);
uint16_t dm_get_mixer_tmpxpt(const DM_DATA *dm, uint32_t id);
void dm_set_mixer_tmpxpt(DM_DATA *dm, uint32_t id, uint16_t xpt);
void dm_clr_tmpxpt(DM_DATA *dm, uint32_t id);
void dm_clr_all_swer_tmpxpt(DM_DATA *dm);
void dm_clr_all_mixer_tmpxpt(DM_DATA *dm);
void dm_clr_all_tmpxpt(DM_DATA *dm);
void dm_copy_tmpxpt(DM_DATA *dst, const DM_DATA *src);

// ---------------------------------------------------------- dm_data_if_fmfile
FMFILEDATA *dm_get_fmfiledata(DM_DATA *dm, uint32_t id);
FMFILEDATA *dm_get_valid_fmfiledata(DM_DATA *dm, uint32_t id);
void dm_cpy_fmfiledata(FMFILEDATA *dst, const FMFILEDATA *src);
void dm_all_clr_fmfiledata(DM_DATA *dm);
void dm_clr_fmfiledata(FMFILEDATA *entry);
uint16_t dm_get_fmfiledata_attr(DM_DATA *dm, uint32_t id);
void dm_set_fmfiledata_attr(DM_DATA *dm, uint32_t id, uint16_t attr);
uint8_t dm_get_fmfiledata_board(DM_DATA *dm, uint32_t id);
void dm_set_fmfiledata_board(DM_DATA *dm, uint32_t id, uint8_t board);
int dm_get_fmfiledata_loop(DM_DATA *dm, uint32_t id);
void dm_tgl_fmfiledata_loop(DM_DATA *dm, uint32_t id);
int32_t dm_get_fmfiledata_dur(DM_DATA *dm, uint32_t id);
void dm_set_fmfiledata_dur(DM_DATA *dm, uint32_t id, int32_t dur);
void dm_clr_fmfiledata_dur(DM_DATA *dm, uint32_t id);
void dm_store_fmfiledata(DM_DATA *dm);

// ---------------------------------------------- dm_data_if_lrn (event records)
int dm_chk_evt(const DM_DATA *dm, uint32_t bits);
void dm_clr_evt(DM_DATA *dm, uint32_t bits);
void dm_set_evt(DM_DATA *dm, uint32_t bits);
const uint8_t *dm_get_reg_path(const DM_DATA *dm);
void dm_set_reg_path(DM_DATA *dm, const uint8_t *path);
void dm_swap_reg_path(DM_DATA *a, DM_DATA *b, const char *dir_a, const char *dir_b);
void dm_copy_evt(DM_DATA *dst, const DM_DATA *src);
const char *reg_dir_of(const DM_DATA *dm);  // "REG_CUR/" for a recalled page, else "REG_NEW/"

uint8_t dm_dmcevt_str(DM_DATA *dm, const DMCEVT *evt, uint32_t id, uint8_t *out);
uint8_t dm_dmcevt_mod(DM_DATA *dm, const DMCEVT *evt, uint32_t id, uint32_t n, uint8_t *out);
DMCEVTDATA *dm_get_dmcevtdata(DM_DATA *dm, uint32_t id);
DMCEVT *dm_dmcevt_rcl(DM_DATA *dm, uint32_t id, uint32_t n);
int dm_dmcevt_del(DM_DATA *dm, uint32_t id, uint32_t n);
int dm_dmcevt_all_del(DM_DATA *dm, uint32_t id);
int dm_dmcevt_all_dis_enb(DM_DATA *dm, uint32_t id);
void dm_dmcevt_all_clr(DM_DATA *dm);
int dm_dmcevt_chk_spd_evt(const DM_DATA *dm, uint32_t id);
int dm_dmcevt_chk_regno(const DM_DATA *dm, uint32_t id);
void dm_dmcevt_copy_speed(DM_DATA *dst, const DM_DATA *src);
void dm_dmcevt_copy_regno(DM_DATA *dst, const DM_DATA *src);

uint8_t dm_vproc_cnv_id(uint32_t id);
VPROCDATA *dm_get_vproc(DM_DATA *dm, uint32_t id);
void dm_set_vproc(const VPROCDATA *src, VPROCDATA *dst);
int dm_get_vproc_hdy(const VPROCDATA *e, int16_t *out);
int dm_get_vproc_hdpb(const VPROCDATA *e, int16_t *out);
int dm_get_vproc_hdpr(const VPROCDATA *e, int16_t *out);
int dm_get_vproc_hdstup(const VPROCDATA *e, int16_t *out);
int dm_get_vproc_video(const VPROCDATA *e, int16_t *out);
int dm_get_vproc_chroma(const VPROCDATA *e, int16_t *out);
int dm_get_vproc_hue(const VPROCDATA *e, int16_t *out);
int dm_get_vproc_stup(const VPROCDATA *e, int16_t *out);
void dm_set_vproc_hdy(VPROCDATA *e, int on, int32_t value);
void dm_set_vproc_hdpb(VPROCDATA *e, int on, int32_t value);
void dm_set_vproc_hdpr(VPROCDATA *e, int on, int32_t value);
void dm_set_vproc_hdstup(VPROCDATA *e, int on, int32_t value);
void dm_set_vproc_video(VPROCDATA *e, int on, int32_t value);
void dm_set_vproc_chroma(VPROCDATA *e, int on, int32_t value);
void dm_set_vproc_hue(VPROCDATA *e, int on, int32_t value);
void dm_set_vproc_stup(VPROCDATA *e, int on, int32_t value);
void dm_clr_vproc(DM_DATA *dm, uint32_t id);
void dm_clr_all_vproc(DM_DATA *dm);
int dm_chk_vproc(const DM_DATA *dm, uint32_t id, int in_force);
void dm_copy_vproc(DM_DATA *dst, const DM_DATA *src);

SWVPDATA *dm_get_swvp(DM_DATA *dm, uint32_t id);
void dm_set_swvp(const SWVPDATA *src, SWVPDATA *dst);
void dm_cpy_swvp(const DM_DATA *src_dm, DM_DATA *dst_dm);
void dm_clr_swvp(DM_DATA *dm, uint32_t id);
void dm_clr_all_swvp(DM_DATA *dm);
int dm_chk_swvp(const DM_DATA *dm, uint32_t id);

uint8_t dm_swevt_str(DM_DATA *dm, const SWEVT *evt, uint8_t *ss_flag);
uint8_t dm_swevt_mod(DM_DATA *dm, const SWEVT *evt, uint32_t n, uint8_t *out);
SWEVTDATA *dm_get_swevtdata(DM_DATA *dm);
SWEVT *dm_swevt_rcl(DM_DATA *dm, uint32_t n);
int dm_swevt_del(DM_DATA *dm, uint32_t n);
int dm_swevt_ip_del(DM_DATA *dm);
int dm_swevt_evt_del(DM_DATA *dm, uint32_t i);
int dm_swevt_all_del(DM_DATA *dm);
int dm_swevt_all_dis_enb(DM_DATA *dm);
void dm_swevt_all_clr(DM_DATA *dm);
void dm_swevt_ip_str(DM_DATA *dm, const uint32_t *ids);
void dm_swevt_clnup_ss(DM_DATA *dm);
uint32_t dm_swevt_cnv_lgid_actrgn(uint32_t index);
uint32_t dm_swevt_cnv_actrgn_lgid(uint32_t id);
void dm_swevt_copy(DM_DATA *dst, const DM_DATA *src);

uint8_t dm_mxevt_str(DM_DATA *dm, const MXEVT *evt);
uint8_t dm_mxevt_mod(DM_DATA *dm, const MXEVT *evt, uint32_t n, uint8_t *out);
MXEVTDATA *dm_get_mxevtdata(DM_DATA *dm);
MXEVT *dm_mxevt_rcl(DM_DATA *dm, uint32_t n);
int dm_mxevt_del(DM_DATA *dm, uint32_t n);
int dm_mxevt_evt_del(DM_DATA *dm, uint32_t i);
int dm_mxevt_all_del(DM_DATA *dm);
int dm_mxevt_all_dis_enb(DM_DATA *dm);
void dm_mxevt_all_clr(DM_DATA *dm);
void dm_mxevt_copy(DM_DATA *dst, const DM_DATA *src);

// ------------------------------------------------------------ dm_data_if_gpi
GPIDATA *dm_get_gpi_port_data(DM_DATA *dm, uint32_t port);
void dm_set_gpi_port_data(DM_DATA *dm, uint32_t port, const GPIDATA *data);
uint8_t dm_get_gpi_port_continue(const DM_DATA *dm, uint32_t port);
void dm_toggle_gpi_port_continue(DM_DATA *dm, uint32_t port);
uint8_t dm_get_gpi_port_enbl(const DM_DATA *dm, uint32_t port);
void dm_set_gpi_port_enbl(DM_DATA *dm, uint32_t port, uint8_t enbl);
uint8_t dm_get_gpi_evt_ref_point(const DM_DATA *dm, uint32_t port, uint32_t evt);
void dm_set_gpi_evt_ref_point(DM_DATA *dm, uint32_t port, uint32_t evt, uint8_t ref);
TCPOS *dm_get_gpi_evt_tape_time(DM_DATA *dm, uint32_t port, uint32_t evt);
void dm_set_gpi_evt_tape_time(DM_DATA *dm, uint32_t port, uint32_t evt, const TCPOS *pos);
LOGID dm_get_gpi_evt_tape_id(const DM_DATA *dm, uint32_t port, uint32_t evt);
void dm_set_gpi_evt_tape_id(DM_DATA *dm, uint32_t port, uint32_t evt, LOGID id);
TCDUR *dm_get_gpi_evt_ref_time(DM_DATA *dm, uint32_t port, uint32_t evt);
void dm_set_gpi_evt_ref_time(DM_DATA *dm, uint32_t port, uint32_t evt, const TCDUR *dur);
GPIEVT *dm_get_gpi_event_data(DM_DATA *dm, uint32_t port, uint32_t evt);
uint32_t dm_get_gpi_rpt_cnt(const DM_DATA *dm, uint32_t port, uint32_t evt);
uint32_t dm_set_gpi_rpt_cnt(DM_DATA *dm, uint32_t port, uint32_t evt, uint32_t count);
int32_t dm_get_gpi_intvl_time(const DM_DATA *dm, uint32_t port, uint32_t evt);
int32_t dm_set_gpi_intvl_time(DM_DATA *dm, uint32_t port, uint32_t evt, int32_t time);
void dm_init_gpi_data(DM_DATA *dm);
void dm_init_gpi_port_data(GPIDATA *port);
void dm_init_gpi_event_data(GPIEVT *evt);
void dm_store_gpi_data(DM_DATA *dm);
uint32_t dm_count_gpi_event(const DM_DATA *dm);
void dm_copy_gpi_data(DM_DATA *dst, const DM_DATA *src);

// --------------------------------------------------------- dm_data_if_keyevt
KEYEVTDATA *dm_get_keyevt_data(DM_DATA *dm, uint32_t rgn, uint32_t key);
void dm_set_keyevt_data(DM_DATA *dm, uint32_t rgn, uint32_t key, const KEYEVTDATA *data);
uint8_t dm_get_keyevt_continue(const DM_DATA *dm, uint32_t rgn, uint32_t key);
void dm_tgl_keyevt_continue(DM_DATA *dm, uint32_t rgn, uint32_t key);
uint8_t dm_get_keyevt_enable(const DM_DATA *dm, uint32_t rgn, uint32_t key);
void dm_set_keyevt_enable(DM_DATA *dm, uint32_t rgn, uint32_t key, uint8_t enbl);
void dm_set_keyevt_all_enable(DM_DATA *dm, uint8_t enbl);
KEYEVT *dm_get_keyevt_evt_data(DM_DATA *dm, uint32_t rgn, uint32_t key, uint32_t evt);
uint8_t dm_get_keyevt_evt_ref_point(const DM_DATA *dm, uint32_t rgn, uint32_t key, uint32_t evt);
void dm_set_keyevt_evt_ref_point(DM_DATA *dm, uint32_t rgn, uint32_t key, uint32_t evt, uint8_t ref);
uint8_t dm_get_keyevt_evt_trans(const DM_DATA *dm, uint32_t rgn, uint32_t key, uint32_t evt);
void dm_tgl_keyevt_evt_trans(DM_DATA *dm, uint32_t rgn, uint32_t key, uint32_t evt);
void dm_clr_keyevt_evt_trans(DM_DATA *dm, uint32_t rgn, uint32_t key, uint32_t evt);
TCPOS *dm_get_keyevt_evt_tape_time(DM_DATA *dm, uint32_t rgn, uint32_t key, uint32_t evt);
void dm_set_keyevt_evt_tape_time(DM_DATA *dm, uint32_t rgn, uint32_t key, uint32_t evt, const TCPOS *pos);
TCDUR *dm_get_keyevt_evt_ref_time(DM_DATA *dm, uint32_t rgn, uint32_t key, uint32_t evt);
void dm_set_keyevt_evt_ref_time(DM_DATA *dm, uint32_t rgn, uint32_t key, uint32_t evt, const TCDUR *dur);
LOGID dm_get_keyevt_evt_tape_id(const DM_DATA *dm, uint32_t rgn, uint32_t key, uint32_t evt);
void dm_set_keyevt_evt_tape_id(DM_DATA *dm, uint32_t rgn, uint32_t key, uint32_t evt, LOGID id);
void dm_init_keyevt_evt_data(KEYEVT *evt);
void dm_init_keyevt_data(KEYEVTDATA *data);
void dm_all_init_keyevt_data(DM_DATA *dm);
void dm_store_keyevt_data(DM_DATA *dm);
void dm_copy_keyevt_data(DM_DATA *dst, const DM_DATA *src);
int dm_chk_keyevt_exist(const DM_DATA *dm, uint8_t *out);
