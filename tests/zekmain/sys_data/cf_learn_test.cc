// Colour-frame learn control: switching a device's timecode source raises the
// learn request only for the device being learned, and answers the id.
#include "tests/zekmain/support/settings_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/system/zek_sys.h"

namespace {

using namespace settings_kit;

class CfLearn : public SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        sys_data_init();
        g_zek_video_format = 1; // 59.94, drop frame
        zek_init_set_cf_learn(zek_init_get_cur_init_data(), 1);
    }
    void TearDown() override
    {
        g_zek_video_format = 8;
        sys_data_init();
        SettingsFixture::TearDown();
    }
};

struct CtlRow {
    int32_t learned;  // the device whose learn was requested
    int32_t asked;    // the device whose source is switched
    int32_t answer;
    int32_t req_after;
};

TEST_F(CfLearn, ControlRaisesTheRequestOfTheLearnedDeviceAndAnswersTheId)
{
    static constexpr CtlRow rows[] = {
        {3, 3, 3, 1},
        {3, 4, 4, 0},
        {74, 74, 74, 1},
        {74, 73, 73, 0},
        {1, 78, 78, 0},
    };
    for (const CtlRow &r : rows) {
        sys_data_init();
        ASSERT_EQ(sys_data_chk_cf_lrn_req(r.learned, 2, "REEL"), 1);
        sys_data_set_cf_lrn_req(0);
        EXPECT_EQ(sys_data_set_cf_lrn_ctl(r.asked), r.answer) << r.learned << " / " << r.asked;
        EXPECT_EQ(sys_data_get_cf_lrn()->req, r.req_after) << r.learned << " / " << r.asked;
        EXPECT_EQ(sys_data_get_cf_lrn()->lid, r.learned);
    }
}

TEST_F(CfLearn, RaisedRequestAsksForTheLearnAgain)
{
    ASSERT_EQ(sys_data_chk_cf_lrn_req(5, 4, "AB"), 1);
    sys_data_set_cf_lrn_req(0);
    EXPECT_EQ(sys_data_chk_cf_lrn_req(5, 4, "AB"), 0);
    EXPECT_EQ(sys_data_set_cf_lrn_ctl(6), 6);
    EXPECT_EQ(sys_data_chk_cf_lrn_req(5, 4, "AB"), 0) << "another device leaves the learn done";
    EXPECT_EQ(sys_data_set_cf_lrn_ctl(5), 5);
    EXPECT_EQ(sys_data_chk_cf_lrn_req(5, 4, "AB"), 1);
}

} // namespace
