// Stand-ins for the switcher and mixer event consoles' records and answers
// that the DM event lines read (see event_lines_needs.h). The switcher and
// mixer event consoles replace them.
#include "zekmain/stand_ins/event_lines_needs.h"

#include "common/stand_in.h"
#include "zekmain/edit_console/dm_cons.h"

LeastEvtLineState g_least_evt_line;

namespace {

SW_EVT_MNG_DATA g_sw_mng{};

} // namespace

PANEL_STAND_IN SW_EVT_MNG_DATA *sw_evt_get_mng() { return &g_sw_mng; }

PANEL_STAND_IN int sw_evt_dm_chk_ss_regno(const SWEVT *) { return g_least_evt_line.ss_in_store; }

// Event times count from the recorder in point, as those of the DMC events.
PANEL_STAND_IN int sw_evt_cnv_recin(const DM_DATA *dm, int32_t time, TCPOS *out)
{
    return dmc_evt_cnv_recin(dm, time, out);
}
