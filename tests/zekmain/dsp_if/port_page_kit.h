// Test support for the pages drawn from the switcher-side port settings
// (device assignment, GPI ports): the setting-screen fixture with the serial
// port and GPI output settings, the unit id, the console's item and row and
// a work copy of the initial settings put back after each case, and a
// catcher of standard error.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/zekmain/dsp_if/set_screen_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/system/zek_sys.h"

namespace set_screen_kit {

// Standard error of a call, as text.
template <typename F> std::string stderr_of(F f)
{
    ::testing::internal::CaptureStderr();
    f();
    return ::testing::internal::GetCapturedStderr();
}

class PortPage : public SetScreenTest {
protected:
    void SetUp() override
    {
        SetScreenTest::SetUp();
        saved_serial_ = g_zek_ktr_serial_port_setting;
        saved_gpiout_ = g_zek_ktr_gpiout_setting;
        saved_editor_ = g_zek_ktr_editor_gpiout_setting;
        saved_unit_ = g_zek_unit_id;
        saved_pos_ = keycode_initmod_get_init_position();
        saved_dlg_ = keycode_initmod_get_dlgmod();
        for (auto &p : g_zek_ktr_serial_port_setting)
            p = _ZekKtrSerialPortSetting{};
        for (auto &g : g_zek_ktr_gpiout_setting)
            g = _ZekKtrGPIOUTSetting{};
        g_zek_ktr_editor_gpiout_setting.fill(0);
        g_zek_unit_id = 1;
        work_ = *zek_init_get_cur_init_data();
        disp_set_init_data(&work_);
    }
    void TearDown() override
    {
        g_zek_ktr_serial_port_setting = saved_serial_;
        g_zek_ktr_gpiout_setting = saved_gpiout_;
        g_zek_ktr_editor_gpiout_setting = saved_editor_;
        g_zek_unit_id = saved_unit_;
        keycode_initmod_set_init_position(saved_pos_);
        keycode_initmod_set_dlgmod(saved_dlg_);
        SetScreenTest::TearDown();
    }
    _ZEK_INIT_DATA work_{};
    decltype(g_zek_ktr_serial_port_setting) saved_serial_{};
    decltype(g_zek_ktr_gpiout_setting) saved_gpiout_{};
    decltype(g_zek_ktr_editor_gpiout_setting) saved_editor_{};
    int saved_unit_ = 0, saved_pos_ = 0, saved_dlg_ = 0;
};

} // namespace set_screen_kit
