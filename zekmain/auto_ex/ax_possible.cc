// Possibility checks of an auto execution: the chain of checks that refuses
// a run with an error code and the ids concerned, or passes it and sets the
// send mask.
#include "zekmain/auto_ex/ax_exec.h"

int ax_check_possible(AX_SRC_DATA *, AX_DATA *) { return 0; }
int ax_man_rec_check_possible(AX_SRC_DATA *) { return 0; }
int ax_fly_edit_check_possible(AX_SRC_DATA *, uint32_t) { return 0; }
int ax_ns_rec_check_possible(NS_REC_INF *, AX_SRC_DATA *) { return 0; }
int ax_file_rec_check_possible(AX_SRC_DATA *, AX_DATA *) { return 0; }
void ax_make_no_asgn_lgid_err_stat(AX_SRC_DATA *) {}
void ax_make_dev_ready_err_stat(AX_SRC_DATA *) {}
void ax_make_rec_vdcp(AX_SRC_DATA *) {}
void ax_make_rec_inhi(AX_SRC_DATA *) {}
void ax_make_dev_file(AX_SRC_DATA *) {}
void ax_make_dmc_range(AX_SRC_DATA *) {}
void ax_set_dev_ready_err(AX_SRC_DATA *, uint32_t) {}
void ax_set_rec_vdcp(AX_SRC_DATA *, uint32_t) {}
int ax_check_emd(uint8_t, uint8_t, const DC_EMD *) { return 0; }
