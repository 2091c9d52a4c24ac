// Shared fixture of the settings tests: the editor link on a socketpair and
// every settings record at its defaults.
#pragma once

#include <gtest/gtest.h>

#include "tests/zekmain/support/link_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/ktr_if/zek_ktr.h"

namespace settings_kit {

using link_kit::Bytes;

class SettingsFixture : public testing::Test {
protected:
    void SetUp() override
    {
        zek_init_data_init(zek_init_get_cur_init_data(), 1);
        zek_setup_data_init(zek_setup_get_cur_setup_data());
        zek_auxsetup_data_init(zek_auxsetup_get_cur_auxsetup_data());
        g_zek_model = 0;
        g_zek_video_format = 8;
        zekKtrInit();
        link.sent();
    }
    link_kit::Link link;
};

} // namespace settings_kit
