// What the switcher tree reads of the panel, the system configuration and
// the switcher's own setup items to choose its target switchers and scales.
#pragma once

#include <cstdint>

// Panel operating mode (System Operation Mode item of the panel mirror).
int is_pnl_dualsimulmode();

// The Engineering Setup target switcher (1, 2, 3 both), also stored in *out.
int sys_read_setuptarget(int32_t *out);

// Copies switcher unit's 32-byte function list from the mirror; 32.
int ktr_read_functionlist(int unit, unsigned char *buf);

// True when M/E configuration 0 of the switcher is "DSK".
int is_meconfig_dskmode(int ignored);

// The switchers of this panel's connection record (kept with the system
// configuration): bit 0 switcher 1, bit 1
// switcher 2; -1 when the panel has no connection record.
int swr_my_switchers(int *swr);

// Decoders report every value, changed or not, while this is above 0.
extern int TallyMode;
