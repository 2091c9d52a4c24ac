// Stand-ins for the performance measurement, used until it is built. Weak,
// so that the real functions take their place.
#include "zekmain/neighbours/system_services.h"

#include "zekmain/neighbours/stand_in_trace.h"

#define STAND_IN __attribute__((weak))

STAND_IN void pfmc_measure(int) {}
STAND_IN void pfmc_ui_measure(int, unsigned, unsigned) {}
STAND_IN void pfmc_rcv_start(int v) { stand_in_note("pfmc_rcv_start %d", v); }
STAND_IN void pfmc_rcv_data(int v) { stand_in_note("pfmc_rcv_data %d", v); }
STAND_IN void pfmc_rcv_end() { stand_in_note("pfmc_rcv_end"); }
