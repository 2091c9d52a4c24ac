// Test support for the setting screens: the editor screen on the dummy
// driver with the test font, setting colours of their own (background,
// character colours 1 to 4), a screen type shown with its layout made, a
// clean render record and the current initial-settings record put back
// after each case.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/zekmain/support/popup_screen_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/dsp_if/dsp_if_set.h"

namespace set_screen_kit {

using namespace popup_kit;

// Setting colours of the tests: background, colours 1 (normal), 2 (changed),
// 3 (red) and 4 (gray).
constexpr uint32_t kBg = kEdtBg, kFg = kEdtFg, kChg = kRed, kRedCol = kErr, kGray = kPopGrey;

inline void put_set_colours(_ZEK_INIT_DATA *rec)
{
    set_test_layout(rec);
    zek_init_set_set_bkgd_col(rec, 4);
    zek_init_set_set_char1_col(rec, 5);
    zek_init_set_set_char2_col(rec, 6);
    zek_init_set_set_char3_col(rec, 7);
    zek_init_set_set_char4_col(rec, 3);
}

class SetScreenTest : public ::testing::Test {
protected:
    // The screen type the case shows.
    virtual UINT screen_type() const { return DISP_TYP_INIT_SYS; }

    void SetUp() override
    {
        ASSERT_TRUE(open_screen());
        _ZEK_INIT_DATA *rec = zek_init_get_cur_init_data();
        saved_init_ = *rec;
        put_set_colours(rec);
        disp_init_info();
        disp_set_type(screen_type());
        disp_ctrl_main();
        dsp_if_init_data();
        dsp_if_set_layout(&l_);
        clear_screen(kBg);
    }
    void TearDown() override
    {
        // The display state may point at a work copy of the case: back to
        // the current record (while its layout is still sound), then the
        // record as it was.
        disp_init_info();
        *zek_init_get_cur_init_data() = saved_init_;
        dsp_if_init_data();
    }

    // The edit-area flush rectangle gathered so far.
    static _DSP_IF_FLSH_DATA flushed() { return *dsp_if_get_flsh_data(DSP_IF_FLSH_EDT_AREA); }
    static void forget_flush() { dsp_if_get_flsh_data(DSP_IF_FLSH_EDT_AREA)->flsh = 0; }

    _ZEK_INIT_DATA saved_init_{};
    DISP_LAYOUT_COL l_{};
};

} // namespace set_screen_kit
