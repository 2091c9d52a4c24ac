// The auto-edit plan builder and its variants (non-stop, clip and disk
// record), and the send mask.
#include "zekmain/auto_ex/ax_exec.h"

uint16_t Ax_Data_Send_F;

void ax_create_data(AX_DATA *, AX_SRC_DATA *) {}
void ax_ns_rec_create_data(NS_REC_INF *, AX_DATA *, AX_SRC_DATA *) {}
int ax_clip_rec_create_data(AX_DATA *, AX_SRC_DATA *) { return -1; }
void ax_ddr_rec_create_data(AX_DATA *, AX_SRC_DATA *, uint32_t) {}
int32_t ax_offset_ref_time(int32_t time, const AX_SRC_DATA *) { return time; }

void ax_exec_reset()
{
    Ax_Data_Send_F = 0;
    Ax_Rec_Op = 0;
    for (uint32_t &w : Ax_Data_LgId_Bitmap)
        w = 0;
    Sync_Play_Send_F = 0;
}
