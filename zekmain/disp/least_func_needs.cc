// Small forms of the console services read by the function-key area, the DM
// cursor marks and the initial-condition keys.
#include "zekmain/disp/least_func_needs.h"

#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/lib/egl/egl.h"

// Keeps the console state that the key and display code reads in two objects, g_least_func and the
// file-local LiveEditInfo, and answers from them without any console running. Consoles and tests
// write the fields of g_least_func directly, and least_func_reset puts both objects back to their
// start values. Several initial-condition getters are weak, so an ordinary definition elsewhere in
// the program replaces them at link time. The last function works from its arguments and the
// character metrics to draw a frame.
LeastFuncState g_least_func;

namespace {

LIVE_EDIT_INFO LiveEditInfo;

constexpr int INS_PAGE_MAX = 3;

} // namespace

void least_func_reset()
{
    g_least_func = LeastFuncState{};
    // The fly-edit record lives outside g_least_func, so it needs its own reset.
    live_edit_init_data();
}

LIVE_EDIT_INFO *live_edit_get_data() { return &LiveEditInfo; }

void live_edit_init_data()
{
    // The fly part alone is reset; dm and pAxData keep their values.
    _FLY_EDIT_INFO &fly = LiveEditInfo.fly;
    fly = _FLY_EDIT_INFO{};
    // Zero is itself a source id, so an empty key has to hold LOGID_PGM_MAX.
    for (LOGID &id : fly.func)
        id = LOGID_PGM_MAX;
    fly.src = LOGID_PGM_MAX;
    fly.efftype = 1;
}

int keycode_get_dlgmod_Insert_Func_Stup_Page() { return g_least_func.ins_page; }

void keycode_dlgmod_Insert_Func_Stup_Page()
{
    g_least_func.ins_page = (g_least_func.ins_page + 1) % INS_PAGE_MAX;
}

void keycode_init_dlgmod_Insert_Func_Stup_Page() { g_least_func.ins_page = 0; }

int keycode_rclseg_chk_multi_data(uint32_t bits)
{
    // One shared bit is enough, and bits of 0 gives 0.
    return keycode_get_dlg_mode() == DLG_MODE_RCLSEG_MULTI &&
           (g_least_func.rclseg_multi_data & bits) != 0;
}

int src_sel_get_flist_selmod() { return g_least_func.flist_selmod; }

__attribute__((weak)) _ZEK_INIT_DATA *keycode_initmod_get_work_init_data()
{
    return g_least_func.init_work != nullptr ? g_least_func.init_work : zek_init_get_cur_init_data();
}

__attribute__((weak)) UINT keycode_initmod_get_disp_funckey_init_main()
{
    if (g_least_func.init_funckey_page == 0)
        return DISP_FUNC_KEY_INIT_MAIN;
    return g_least_func.init_proj_dlg ? DISP_FUNC_KEY_INIT_MAIN2_WITHOUT_CLREDL : DISP_FUNC_KEY_INIT_MAIN2;
}

__attribute__((weak)) int keycode_initmod_cnv_port(int position, int func_mode)
{
    switch (func_mode) {
    case 4: // first device control unit: five groups of six ports
        // Every seventh position repeats the port before it: 6 and 7 both give 6, 8 gives 7.
        return position - position / 7;
    case 5: // second device control unit
        return 30 + position - position / 7;
    case 6: // the other sources
        // Positions 8, 17, 26 and 30 repeat the port before them: 7 and 8 both give 67, 9 gives
        // 68.
        if (position <= 7)
            return 60 + position;
        if (position <= 16)
            return 68 + position - 9;
        if (position <= 25)
            return 76 + position - 18;
        if (position <= 29)
            return 84 + position - 27;
        return 87 + position - 31;
    default:
        return position;
    }
}

__attribute__((weak)) int keycode_initmod_chk_multi_rec(int32_t id, int port)
{
    const _ZEK_INIT_DATA *rec = keycode_initmod_get_work_init_data();
    if (rec == nullptr || id < static_cast<int32_t>(LOGID_R2) || id > static_cast<int32_t>(LOGID_R4) || port < 0 || port >= ZEK_INIT_SLOT_MAX)
        return 0;
    // The recorder one below id must have a port first, so recorders are filled in order.
    if (zek_init_get_port_number(rec, id - 1) == 255)
        return 0;
    const int32_t held = zek_init_get_logical_id(rec, port);
    // The port may be taken if it holds none of R1 to R4, or a higher recorder than id: R3 may
    // take it from R4 but not from R2.
    return held < static_cast<int32_t>(LOGID_R1) || held > static_cast<int32_t>(LOGID_R4) || id < held;
}

__attribute__((weak)) int keycode_initmod_hndl_file_save_funckey_page() { return g_least_func.hndl_file_save_page; }

__attribute__((weak)) int keycode_initmod_chk_col_sel_fnc_all() { return g_least_func.col_sel_fnc_all; }

__attribute__((weak)) int keycode_initmod_chk_col_sel_fnc_sp() { return g_least_func.col_sel_fnc_sp; }

void dsp_if_coldm_colfrm(const DISP_LAYOUT_COL *rect, int dy, int dh, UINT p)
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
    // A frame at a screen edge also covers the margin outside the character grid. With cm.x 2 and
    // cm.width 10, column 0 and width 102 give 2 + 1020, and the right-hand step adds the last 2
    // to make 1024.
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
    // Index 14 is the highest used: p 13 gives 14, p 14 gives 0.
    const UINT colour = disp_get_col_plt_num(p + 1 > 14 ? 0 : p + 1);
    EGL_Draw_Rect(x, y, w, h, colour);
    EGL_Draw_Rect(x + 1, y + 1, w - 2, h - 2, colour);
    EGL_Draw_Rect(x + 2, y + 2, w - 4, h - 4, colour);
}
