// Frame-memory track of the auto-edit plan.
#include "zekmain/auto_ex/ax_track.h"

int ax_create_fm_data(AX_DATA *, AX_SRC_DATA *) { return 0; }
int ax_create_fm_clip_rec_data(AX_DATA *, AX_SRC_DATA *) { return 0; }
int ax_create_fm_ns_rec_data(const NS_REC_INF *, AX_DATA *, AX_SRC_DATA *) { return 0; }
int ax_create_fm_sync_play_data(AX_DATA *, AX_SRC_DATA *) { return 0; }
