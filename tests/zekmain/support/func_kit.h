// Test support of the function-key area, the DM cursor marks and the
// initial-condition keys: the display state of the display tests with the
// editor screen opened on SDL's dummy video driver, the key-console small
// forms and the edit back at their start values, and a check that compares
// what was drawn in a box with a reference drawing of the expected text.
#pragma once

#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/zekmain/support/disp_kit.h"
#include "tests/zekmain/support/egl_kit.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/edit_console/keycode_rclseg.h"
#include "zekmain/fly_edit_console/fly_edit.h"

namespace func_kit {

using disp_kit::rgb;

// Colours of the function-key area in the test palette.
constexpr UINT kFuncBkgd = rgb(disp_kit::bk::Func);
constexpr UINT kFuncFont = rgb(disp_kit::ch::Func);
constexpr UINT kFuncYellow = rgb(disp_kit::ch::FuncYellow);

inline int cell_x(int column) { return 2 + 10 * column; }
inline int cell_y(int line) { return 2 + 17 * line; }

// The pixels of a cell rectangle.
inline std::vector<uint32_t> grab(int line, int column, int width, int height = 1)
{
    std::vector<uint32_t> px;
    for (int y = cell_y(line); y < cell_y(line + height); y++)
        for (int x = cell_x(column); x < cell_x(column + width); x++)
            px.push_back(egl_kit::pixel(x, y));
    return px;
}

class FuncScreen : public disp_kit::DispTest {
protected:
    void SetUp() override
    {
        const std::string fonts = egl_kit::font_dir();
        ASSERT_EQ(egl_kit::open_dummy(fonts), 0) << "fonts in " << fonts;
        saved_setup_ = *zek_setup_get_cur_setup_data();
        disp_kit::DispTest::SetUp();
        live_edit_init_data();
        dm_cons_reset();
        src_mon_sel_reset();
        dm_init_dmdata(dm_get_cur_dmdata());
        dsp_if_cursor_set_info(DSP_IF_CURSOR_TYP_NO, nullptr);
        EGL_Draw_FillRect(0, 0, 1024, 768, 0);
    }

    void TearDown() override
    {
        disp_kit::DispTest::TearDown();
        live_edit_init_data();
        dm_cons_reset();
        src_mon_sel_reset();
        dm_init_dmdata(dm_get_cur_dmdata());
        dsp_if_cursor_set_info(DSP_IF_CURSOR_TYP_NO, nullptr);
        *zek_setup_get_cur_setup_data() = saved_setup_;
        EGL_Quit();
    }

    static DISP_LAYOUT_COL func_area()
    {
        DISP_LAYOUT_COL a{};
        disp_get_layout_col_func(&a);
        return a;
    }

    // Whether the box at (line, column) of `width` cells holds exactly what
    // the reference drawing of `text` draws there.
    static ::testing::AssertionResult box_is(int line, int column, int width, const char *text, int font,
                                             UINT text_col, UINT box_col, int inset)
    {
        const std::vector<uint32_t> drawn = grab(line, column, width);
        EGL_TextFillRectS(line, column, text, font, text_col, width, box_col, EGL_ALIGN_CENTER, inset);
        const std::vector<uint32_t> want = grab(line, column, width);
        if (drawn == want)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "box at " << line << "," << column << " is not \"" << text << "\"";
    }

    // Title and cap of key k (0-based) of the area.
    static ::testing::AssertionResult key_is(const DISP_LAYOUT_COL &a, int k, const char *title, int title_font,
                                             const char *label, UINT cap_col)
    {
        const int c = static_cast<int>(a.column) + 10 * k + 1;
        ::testing::AssertionResult t =
            box_is(static_cast<int>(a.line), c, 10, title, title_font, a.font_col, a.bkgd_col, 0);
        if (!t)
            return t << " (title of F" << k + 1 << ")";
        ::testing::AssertionResult cap =
            box_is(static_cast<int>(a.line) + 1, c, 10, label, 0, a.bkgd_col, cap_col, 1);
        if (!cap)
            return cap << " (cap of F" << k + 1 << ")";
        return ::testing::AssertionSuccess();
    }

    _ZEK_SETUP_DATA saved_setup_{};
};

} // namespace func_kit
