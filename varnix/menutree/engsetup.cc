#include "varnix/menutree/engsetup.h"

// The Engineering Setup tables (assignments, tally wiring, router names)
// are static and zero at load; there is nothing else to clear yet.
void menu_encdec_init() {}
