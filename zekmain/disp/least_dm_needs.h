// Small forms of what the DM screen reads from parts of the editor that are
// not built yet: whether a key code sits on a key of the editing keyboard,
// the sync-time dialog's targets and the GPI event list's redraw decision. Their state is kept in
// g_least_dm, which the consoles (and tests) set.
#pragma once

#include <cstdint>

struct LeastDmState {
    uint32_t sync_trgt[3]; // logical-id set of the sync-time dialog
};
extern LeastDmState g_least_dm;
// Back to the start values: no targets.
void least_dm_reset();

// The running background recording's edit number (bkgd_rec_console.h).
uint16_t bkgd_rec_get_edtnum();
// 1 when the key code is assigned to a key (any layer) of the connected
// editing keyboard in the settings in force.
int chk_asn_key_set_keycode(uint16_t keycode);
const uint32_t *keycode_dmmod_get_sync_trgt();
// GPI event list: with force the scroll area's base part is marked. Returns 1.
int disp_gpi_scroll_area(int force, int port, int event, int unused);
