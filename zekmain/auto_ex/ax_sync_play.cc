// Sync play: its source record, plan and messages.
#include "zekmain/auto_ex/ax_exec.h"

uint8_t Sync_Play_Send_F;

void sync_play_create_src_data(AX_SRC_DATA *) {}
int sync_play_create_data(AX_DATA *, AX_SRC_DATA *) { return -1; }
int sync_play_chk_dev_status(uint32_t, AX_SRC_DATA *) { return 0; }
int sync_play_cnv_part(uint8_t) { return 0; }
int sync_play_send_data(AX_DATA *) { return -1; }
