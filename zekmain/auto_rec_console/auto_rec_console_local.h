// The steps of the auto record console and its state, for its own files and
// its tests.
#pragma once

#include <cstdint>

#include "zekmain/auto_ex/ax_data.h"
#include "zekmain/auto_rec_console/auto_rec_console.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"

extern int32_t Auto_Rec_Total_Edit;
extern int32_t Auto_Rec_Proc_Edit;
extern int32_t Auto_Rec_Cur_Srch_Pos;
extern uint8_t Auto_Rec_Rcl_End_F;
extern uint8_t Auto_Rec_Pause_F;
extern NS_REC_SRC NS_Rec_Src;
extern NS_REC_INF *NS_Rec_Inf;

// List position of a range bound: 0 the first edit, 10000 or more the last.
int32_t auto_rec_num_pos(uint16_t num);
int32_t auto_rec_first_pos();
int32_t auto_rec_last_pos();

void ns_rec_data_init();
void auto_rec_cnt_edit();
void auto_rec_srch_edit();
int auto_rec_chk_live_src(const DC_DATA *dc);
int auto_rec_chk_continuous(const DC_DATA *dc);
// 1 when the edit is taken (the step is then set).
int auto_rec_chk_found_edit(DC_DATA *dc, DM_DATA *edit);
void auto_rec_edit_found(DC_DATA *dc, DM_DATA *edit, int recalled);
// 1 when the plan was sent.
int auto_rec_edit_rec(DM_DATA *edit);
int ns_rec_edit_rec(NS_REC_INF *ns, DM_DATA *edit);
void edit_srch_restart();
void auto_rec_edit_srch_restart();
void ns_rec_edit_srch_restart(int32_t position);
void ns_rec_srch_edit();
void ns_rec_edit_found(DC_DATA *dc, DM_DATA *edit);
void pre_cueup_main(int offset, uint32_t *used);
int pre_cueup_edt_rcl(int32_t position);
int pre_cueup_chk_edt(DM_DATA *edit);
int pre_cueup_chk_trgt(uint32_t id);
void pre_cueup_snd_data(DM_DATA *edit, DC_DATA *dc, uint32_t *used);
void pre_curup_set_auto_rec_edtsrc(DM_DATA *edit, uint32_t *out);
void auto_rec_pause_rec_start();
void auto_rec_edit_unmnt_reel(uint16_t key);
void auto_rec_edit_unmnt_drct_set_reel(uint16_t key);
int auto_rec_jdg_drct_set_reel();
int auto_rec_src_sel_main(uint16_t key, int group);
int auto_rec_src_sel_ret();
void auto_rec_res_err_sync();
// Back to the start-up state (tests).
void auto_rec_reset();
