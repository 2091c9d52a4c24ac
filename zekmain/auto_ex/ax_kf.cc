// Key-frame share of the auto-edit plan: the control commands of the
// key-frame targets and the register recall events.
#include "zekmain/auto_ex/ax_track.h"

int ax_create_kf_data(AX_DATA *, AX_SRC_DATA *) { return 0; }
int ax_create_kf_ns_rec_data(const NS_REC_INF *, AX_DATA *, AX_SRC_DATA *) { return 0; }
int ax_create_kf_sync_play_data(AX_DATA *, AX_SRC_DATA *) { return 0; }
int ax_create_kf_ev_data(AX_DATA *, AX_SRC_DATA *) { return 0; }
int ax_create_kf_rcl_ev_data(AX_DATA *, AX_SRC_DATA *) { return 0; }
void ax_make_kf_rcl_ev_info(AX_SRC_DATA *) {}
int ax_chk_eff_ev() { return 0; }
int ax_chk_swer_eff_ev() { return 0; }
int ax_chk_vqe_eff_ev() { return 0; }
int ax_chk_swer_vqe_eff_ev() { return 0; }

int ax_get_swer_vqe_eff_lgid(uint32_t *first, uint32_t *last)
{
    if (first != nullptr)
        *first = LOGID_PGM_MAX;
    if (last != nullptr)
        *last = LOGID_PGM_MAX;
    return 0;
}

int ax_chk_kf_ctrl_id(uint32_t, const uint32_t *) { return 0; }
