// Device track of the auto-edit plan: header, record-enable events and one
// control record per device.
#include "zekmain/auto_ex/ax_track.h"

int ax_create_dev_data(AX_DATA *, AX_SRC_DATA *) { return 0; }
int ax_create_dev_sync_play_data(AX_DATA *, AX_SRC_DATA *) { return 0; }
int ax_create_dev_man_rec_data(AX_DATA *, AX_SRC_DATA *) { return 0; }
int ax_create_dev_non_stop_data(AX_DATA *, AX_SRC_DATA *, const NS_REC_INF *) { return 0; }
int ax_create_dev_clip_rec_data(AX_DATA *, AX_SRC_DATA *) { return 0; }
int ax_create_dev_ddr_rec_data(AX_DATA *, AX_SRC_DATA *) { return 0; }
int32_t get_init_out_dly(const AX_SRC_DATA *, uint32_t) { return 0; }
int32_t get_init_in_dly(const AX_SRC_DATA *, uint32_t) { return 0; }

int set_htonl_buf(uint8_t *p, uint32_t value)
{
    ax_put_be32(p, value);
    return 4;
}
