// Stand-ins for the EDL engine, used until it is built. Weak, so that the
// real functions take their place when they are linked in.
#include "zekmain/neighbours/edl_engine_services.h"

#include "zekmain/neighbours/stand_in_trace.h"

#define STAND_IN __attribute__((weak))

STAND_IN int lo_intInit() { return 0; }
STAND_IN void lo_intBackup() { stand_in_note("lo_intBackup"); }
STAND_IN void lo_intRegBackup() { stand_in_note("lo_intRegBackup"); }
STAND_IN void lo_intReinit(const char *) {}
STAND_IN void lo_intRegInit(const char *) {}
STAND_IN void lo_clean_up_reg(const char *) {}
