// Stand-ins for the console services the dialog area reads (see
// dialog_area_needs.h); the consoles replace them when they are built.
#include "zekmain/stand_ins/dialog_area_needs.h"

#include <cstring>

#include "common/stand_in.h"
#include "zekmain/key_common/keycode.h"

LeastDlgState g_least_dlg;

namespace {

void init_tcbase(TCBASE *tc)
{
    tc->tcfield = -1;
    tc->tctype = 0;
    tc->rsv[0] = tc->rsv[1] = tc->rsv[2] = 0;
}

struct LeastDlgInit {
    LeastDlgInit() { least_dlg_reset(); }
};
LeastDlgInit least_dlg_init;

} // namespace

void least_dlg_reset()
{
    LeastDlgState &s = g_least_dlg;
    std::memset(&s, 0, sizeof(s));
    s.track.srch_dm.editnum = 0xFFFF;
    s.track.base_id = LOGID_PGM_MAX;
    s.track.set_id = LOGID_PGM_MAX;
    init_tcbase(&s.track.set_pos);
}

PANEL_STAND_IN TIME_TRACK_MNG *track_menu_get_mng_data() { return &g_least_dlg.track; }

