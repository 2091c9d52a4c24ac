// Switcher share of the auto-edit plan: before and track data, events,
// learn data, video process, colour correctors and the non-stop entries.
#include "zekmain/auto_ex/ax_swer.h"

const uint8_t Ax_Eff_Type_Table[5] = {0, 2, 4, 8, 16};
const uint8_t Ax_Ns_Eff_Type_Table[6] = {0, 0, 2, 4, 16, 8};

void ax_create_swer_data(AX_DATA *, AX_SRC_DATA *) {}
void ax_create_swer_fm_rec_data(AX_DATA *, AX_SRC_DATA *) {}
void ax_create_swer_vdcp_rec_data(AX_DATA *, AX_SRC_DATA *) {}
int ax_create_swer_ev_data(AX_DATA *, AX_SRC_DATA *) { return 0; }
int ax_create_swer_ss_data(AX_DATA *, AX_SRC_DATA *) { return 0; }
int ax_create_swer_learn_data(AX_DATA *, AX_SRC_DATA *) { return 0; }
int ax_create_swer_vp_data(AX_DATA *, AX_SRC_DATA *) { return 0; }
int ax_create_rec_swer_vp_data(AX_DATA *, AX_SRC_DATA *) { return 0; }
int ax_create_swer_ccr_data(AX_DATA *, AX_SRC_DATA *) { return 0; }
int ax_snd_swer_ns_data(const NS_REC_INF *, uint8_t *) { return -1; }
int ax_chk_swer_ev() { return 0; }
int ax_chk_swer_vp() { return 0; }
int ax_chk_swer_ccr() { return 0; }
int ax_chk_swr_lrn_exe(const AX_SRC_DATA *) { return 0; }
uint16_t ax_get_sw_xpt(const _ZEK_INIT_DATA *, const DC_SRC *, uint32_t) { return 0xFFFF; }
uint16_t ax_create_convert_bcd(uint32_t) { return 0; }

uint8_t *set_htonl_msg(uint8_t *p, uint32_t value)
{
    ax_put_be32(p, value);
    return p + 4;
}

int chk_act_rgn_id(uint32_t, uint32_t) { return 0; }
