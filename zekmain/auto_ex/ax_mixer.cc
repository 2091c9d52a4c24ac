// Audio-mixer share of the auto-edit plan: before and track data, learn
// data and the non-stop entries.
#include "zekmain/auto_ex/ax_swer.h"

void ax_create_mixer_data(AX_DATA *, AX_SRC_DATA *) {}
void ax_create_mixer_file_rec_data(AX_DATA *, AX_SRC_DATA *) {}
int ax_create_mixer_learn_data(AX_DATA *, AX_SRC_DATA *) { return 0; }
int ax_snd_mixer_ns_data(const NS_REC_INF *, uint8_t *) { return -1; }
uint16_t ax_get_mx_xpt(const _ZEK_INIT_DATA *, const DC_SRC *, uint32_t) { return 0xFFFF; }
int ax_chk_mix_lrn_exe(const AX_SRC_DATA *) { return 0; }
