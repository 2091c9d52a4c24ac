// Stand-ins for the console and screen services read by the function-key
// area and the DM cursor marks (see function_area_needs.h). The live-edit
// (fly edit) console and the recall-segment dialog replace them.
#include "zekmain/stand_ins/function_area_needs.h"

#include "common/stand_in.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/key_common/keycode.h"

LeastFuncState g_least_func;

namespace {

LIVE_EDIT_INFO LiveEditInfo;

} // namespace

void least_func_reset()
{
    g_least_func = LeastFuncState{};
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

PANEL_STAND_IN int keycode_rclseg_chk_multi_data(uint32_t bits)
{
    return keycode_get_dlg_mode() == DLG_MODE_RCLSEG_MULTI &&
           (g_least_func.rclseg_multi_data & bits) != 0;
}
