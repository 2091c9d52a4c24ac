// System data of the plan (timing, windows, recorder in point), the
// non-stop system entries and the non-stop source record.
#include "zekmain/auto_ex/ax_exec.h"

void ax_create_sys_data(AX_DATA *, AX_SRC_DATA *) {}
void ax_create_sys_file_rec_data(AX_DATA *, AX_SRC_DATA *, uint32_t) {}
int32_t ax_create_recoff_start_point(const AX_SRC_DATA *) { return -1; }
int32_t ax_create_recoff_end_point(const AX_SRC_DATA *) { return -1; }
int ax_create_recoff_keyin_point(const AX_SRC_DATA *, AX_DATA *) { return 0; }

void ax_get_split_in_offset(const AX_SRC_DATA *, int32_t *lead, int32_t *length)
{
    if (lead != nullptr)
        *lead = 0;
    if (length != nullptr)
        *length = 0;
}

int32_t ax_create_edtmod_start_point(const AX_SRC_DATA *) { return 0; }
int32_t ax_create_edtmod_end_point(const AX_SRC_DATA *) { return 0; }
int ax_snd_sys_ns_data(const NS_REC_INF *, uint8_t *) { return -1; }
int ns_rec_make_src_data(NS_REC_SRC *) { return 0; }
