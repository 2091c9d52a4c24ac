// Test support of the DM screen's items, markers and timecode area: the
// settings, selections, devices and the edit back at their start values
// with the DM screen wanted, the editor screen opened on SDL's dummy video
// driver with the generated fonts, pixel grabs of cell rectangles, and a
// check that compares what a renderer drew with a reference drawing of the
// expected text in the same box.
#pragma once

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_env.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/netif/pip_recv.h"
#include "tests/zekmain/support/egl_kit.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/system/zek_sys.h"

namespace dm_screen_kit {

inline _ZEK_AUXSETUP_DATA *aux() { return zek_auxsetup_get_cur_auxsetup_data(); }
inline _ZEK_INIT_DATA *init() { return zek_init_get_cur_init_data(); }
inline DSP_IF_DM_DATA *dmd() { return &dsp_if_get_data()->base_data.dm; }
inline DM_DATA *edit() { return dm_get_cur_dmdata(); }

// Everything the DM screen reads back at its start values, the DM screen
// wanted and the render record empty.
inline void reset_all()
{
    g_zek_frame_rate = TC_TYPE_30ND;
    g_zek_kbd_id = 1;
    zek_init_data_init(init(), 1);
    zek_setup_data_init(zek_setup_get_cur_setup_data());
    zek_auxsetup_data_init(aux());
    src_mon_sel_reset();
    dm_cons_reset();
    txtpad_end(); // no text entry open
    txtpad_init();
    dev_ctrl_reset();
    clear_dev_info();
    clear_dev_info_one(0);
    sys_dtb_set_mon_mute(0);
    keycode_set_cons_mode(CONS_MODE_DM);
    keycode_set_dlg_mode(0);
    keycode_set_dlg_step(0);
    keycode_set_bkgd_dlg_mode(0);
    dm_env_set(nullptr);
    dm_standin_reset();
    dm_init_dmdata(edit());
    std::memset(&Disp_Tc_Info, 0, sizeof(Disp_Tc_Info));
    Disp_Tc_Info.part[1] = Disp_Tc_Part_Info_Def;
    disp_init_info();
    dsp_if_init_data();
    disp_dm_make_tcinfo();
    Disp_Tc_Running_Time = DISP_TC_RUNNING_TIME_NONE;
    dsp_if_dm_init_tcdm_inf();
}

// Source display settings: line count, pop-up lines, and the ids that are
// always shown (every other id of 1-72 pops up).
inline void src_display(uint8_t lines, uint8_t popup, std::vector<LOGID> on)
{
    zek_auxsetup_set_disp_line(aux(), lines);
    zek_auxsetup_set_popup_line(aux(), popup);
    for (int32_t id = 1; id <= 72; ++id)
        zek_auxsetup_set_src_disp_data(aux(), id, 2);
    for (LOGID id : on)
        zek_auxsetup_set_src_disp_data(aux(), static_cast<int32_t>(id), 1);
}

// The ids on line indexes 0.. up to the first empty one.
inline std::vector<LOGID> lines()
{
    std::vector<LOGID> out;
    for (UINT k = 0; k < DISP_TC_LINE_MAX; ++k) {
        LOGID id = disp_dm_tc_get_src_id(k);
        if (id == DISP_TC_NO_ID)
            break;
        out.push_back(id);
    }
    return out;
}

inline std::vector<LOGID> ids_of(const UINT set[3])
{
    std::vector<LOGID> out;
    for (LOGID id = 0; id < 96; ++id)
        if (dm_idset_chk(set, id))
            out.push_back(id);
    return out;
}

inline bool item_marked(UINT area, UINT item)
{
    const DSP_IF_DM_DATA *d = dmd();
    return (d->dm_main_flg >> area & 1u) && (d->dm_part_flg[area] >> item & 1u);
}

inline UINT part_flags(UINT area) { return dmd()->dm_part_flg[area]; }

// ---- the screen -------------------------------------------------------------------

using egl_kit::font_dir;
using egl_kit::pixel;

// Opens the editor screen (32-bit, so colours read back exactly) once.
inline bool open_screen()
{
    if (SDL_GetVideoSurface())
        return true;
    return egl_kit::open_dummy(font_dir()) == 0 && SDL_GetVideoSurface() != nullptr;
}

// The pixels of a cell rectangle (inner cells only: no edge widening).
inline std::vector<uint32_t> grab(UINT line, UINT column, UINT width, UINT height)
{
    std::vector<uint32_t> px;
    int x0 = EGL_CM_Offset_X + int(column) * EGL_CM_Width;
    int y0 = EGL_CM_Offset_Y + int(line) * EGL_CM_Height;
    for (int y = y0; y < y0 + int(height) * EGL_CM_Height; ++y)
        for (int x = x0; x < x0 + int(width) * EGL_CM_Width; ++x)
            px.push_back(pixel(x, y));
    return px;
}

inline bool all_of(const std::vector<uint32_t> &px, uint32_t colour)
{
    for (uint32_t p : px)
        if (p != colour)
            return false;
    return true;
}

inline void fill_screen(uint32_t colour) { EGL_FillRectS(0, 0, 102, 45, colour); }

// What a one-line box shows, compared with a reference drawing of text in
// the same box (the reference stays on the surface).
inline ::testing::AssertionResult shows(UINT line, UINT column, UINT width, const char *text, int font,
                                        uint32_t fg, uint32_t bg)
{
    std::vector<uint32_t> drawn = grab(line, column, width, 1);
    EGL_TextFillRectS(int(line), int(column), text, font, fg, int(width), bg, EGL_ALIGN_LEFT, 0);
    std::vector<uint32_t> want = grab(line, column, width, 1);
    if (drawn == want)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "line " << line << " column " << column << " does not show \"" << text
                                         << "\"";
}

// The flush rectangle of an area as the render record holds it.
struct Rect {
    UINT line, col, width, height;
    bool operator==(const Rect &o) const
    {
        return line == o.line && col == o.col && width == o.width && height == o.height;
    }
};
inline bool flushed(UINT area, Rect *r = nullptr)
{
    const _DSP_IF_FLSH_DATA &f = dsp_if_get_data()->flsh[area];
    if (r)
        *r = Rect{f.line, f.col, f.width, f.height};
    return f.flsh != 0;
}
inline void clear_flush()
{
    for (_DSP_IF_FLSH_DATA &f : dsp_if_get_data()->flsh)
        f = _DSP_IF_FLSH_DATA{};
}

inline DISP_LAYOUT_COL layout_id()
{
    DISP_LAYOUT_COL c{};
    disp_get_layout_col_tc_id(&c);
    return c;
}
inline DISP_LAYOUT_COL title_of(DISP_LAYOUT_COL c)
{
    disp_get_font_col_tc_title(&c.font_col);
    return c;
}

// A timecode position of 30-frame non-drop.
inline TCPOS tcpos(int32_t fields, uint8_t type = TC_TYPE_30ND)
{
    TCPOS p{};
    TcSetPosData(&p, fields, type);
    return p;
}

// Fields of h:m:s:f at 30 frames.
constexpr int32_t fields(int h, int m, int s, int f) { return ((h * 3600 + m * 60 + s) * 30 + f) * 2; }

} // namespace dm_screen_kit
