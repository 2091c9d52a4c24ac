// Stand-ins for the console and screen services read by the function-key
// area and the DM cursor marks (see function_area_needs.h). The live-edit
// (fly edit) console, the recall-segment dialog and the editor screen's
// colour set-up preview replace them.
#include "zekmain/stand_ins/function_area_needs.h"

#include "common/stand_in.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/lib/egl/egl.h"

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

PANEL_STAND_IN void dsp_if_coldm_colfrm(const DISP_LAYOUT_COL *rect, int dy, int dh, UINT p)
{
    if (rect == nullptr)
        return;
    EGL_CM_Info cm{};
    if (EGL_GetCMInfo(&cm) != 0)
        return;
    constexpr int screen_w = 1024, screen_h = 768, cols = 102, lines = 45;
    const int line = static_cast<int>(rect->line), column = static_cast<int>(rect->column);
    const int width = static_cast<int>(rect->width), height = static_cast<int>(rect->height);
    int x, w, y, h;
    if (column == 0) {
        x = 0;
        w = cm.x + cm.width * width;
    } else {
        x = cm.x + cm.width * column;
        w = cm.width * width;
    }
    if (column + width == cols)
        w += screen_w - cm.x - cm.width * cols;
    if (line == 0) {
        y = 0;
        h = cm.y + cm.height * height + dh - dy;
    } else {
        y = cm.y + cm.height * line + dy;
        h = cm.height * height + dh - dy;
    }
    if (line + height == lines)
        h += screen_h - cm.y - cm.height * lines;
    const UINT colour = disp_get_col_plt_num(p + 1 > 14 ? 0 : p + 1);
    EGL_Draw_Rect(x, y, w, h, colour);
    EGL_Draw_Rect(x + 1, y + 1, w - 2, h - 2, colour);
    EGL_Draw_Rect(x + 2, y + 2, w - 4, h - 4, colour);
}
