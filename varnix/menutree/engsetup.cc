#include "varnix/menutree/engsetup.h"

#include "varnix/menutree/panel/sram.h"

// The Engineering Setup tables (assignments, tally wiring, router names)
// are static and zero at load; the panel's SRAM setup data starts empty.
void menu_encdec_init() { pnl_sram_init(); }
