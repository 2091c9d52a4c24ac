// Stand-ins for the console and screen services read by the function-key
// area and the DM cursor marks (see function_area_needs.h). The live-edit
// (fly edit) console replaces them.
#include "zekmain/stand_ins/function_area_needs.h"

#include "common/stand_in.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/key_common/keycode.h"

namespace {

LIVE_EDIT_INFO LiveEditInfo;

} // namespace

void least_func_reset()
{
    live_edit_init_data();
}

PANEL_STAND_IN LIVE_EDIT_INFO *live_edit_get_data() { return &LiveEditInfo; }

PANEL_STAND_IN void live_edit_init_data()
{
    _FLY_EDIT_INFO &fly = LiveEditInfo.fly;
    fly = _FLY_EDIT_INFO{};
    for (LOGID &id : fly.func)
        id = LOGID_PGM_MAX;
    fly.src = LOGID_PGM_MAX;
    fly.efftype = 1;
}
