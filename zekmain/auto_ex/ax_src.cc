// The auto-edit source record: what is executed and from where, its error
// status from the checked edit, the reference times, the record-operation
// flags and the logical-id bitmap.
#include "zekmain/auto_ex/ax_exec.h"

uint32_t Ax_Rec_Op;
uint32_t Ax_Data_LgId_Bitmap[3];

void ax_create_src_data(AX_SRC_DATA *, uint8_t) {}
void ax_make_err_stat(AX_ERR *, const DC_DATA *) {}
void ax_rvw_make_err_stat(AX_ERR *, const DC_DATA *) {}
void ax_norm_src_data(AX_SRC_DATA *) {}
void ax_make_evt(AX_SRC_DATA *) {}
void ax_make_rec_op(DM_DATA *) {}
uint32_t ax_get_rec_op() { return Ax_Rec_Op; }
uint8_t ax_get_edit(int) { return 0; }
uint8_t ax_get_part(int) { return 0; }
int32_t ax_get_trans_start_ref_time(const DC_DATA *) { return -1; }
int32_t ax_get_trans_start_2nd_ref_time(const DC_DATA *) { return -1; }
int32_t ax_get_trans_point_ref_time(const DC_DATA *) { return -1; }
void ax_init_lgid_bitmap() {}
void ax_set_lgid_bitmap(uint32_t) {}
int ax_chk_lgid_bitmap(uint32_t) { return 0; }
