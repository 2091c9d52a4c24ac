// GPI track, key events and speed (DMC) events of the auto-edit plan.
#include "zekmain/auto_ex/ax_track.h"

#include <cstring>

int ax_create_gpi_data(AX_DATA *, AX_SRC_DATA *) { return 0; }
int ax_create_gpi_track_data(AX_DATA *, AX_SRC_DATA *) { return 0; }
int ax_chk_keyevt(const AX_SRC_DATA *) { return 0; }
int ax_create_keyevt_data(AX_DATA *, AX_SRC_DATA *) { return 0; }
int ax_chk_ax_type(uint8_t) { return 0; }
void ax_make_dmc_ev_info(AX_SRC_DATA *) {}
int ax_send_dmc_ev() { return 0; }

void ax_cvt_dmc_vproc_dtb(const VPROCDATA *, uint8_t *out)
{
    if (out != nullptr)
        std::memset(out, 0, 23);
}

void ax_track_reset() {}
