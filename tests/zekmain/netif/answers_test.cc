// The panel's device-control answers (AID 0x2008) as whole PIP messages:
// temporary sources, the sync-jog base and target, and messages that are
// short, odd or claim more bytes than they carry.
#include "tests/zekmain/support/devctrl_kit.h"

#include "zekmain/netif/pcl.h"

namespace {

using namespace devctrl_kit;

class DevCtrlAnswers : public DevEnv {
protected:
    // A PIP message of AID 0x2008: 16-bit count (AID and data), AID, data.
    static int feed(const Bytes &data, int claim = -1)
    {
        const int bc = claim >= 0 ? claim : int(data.size()) + 2;
        Bytes m{uint8_t(bc >> 8), uint8_t(bc), 0x20, 0x08};
        m.insert(m.end(), data.begin(), data.end());
        return pclPipProcess(m.data(), int(m.size()));
    }
};

TEST_F(DevCtrlAnswers, TemporarySources)
{
    assign(LOGID_P1, 1);
    assign(R1, 2);
    testing::internal::CaptureStderr();
    EXPECT_EQ(feed({0x80, 0x08, 0x01, 0x02, 0x49, 0x03}), 10); // every byte taken
    EXPECT_EQ(get_tmp_tc_src(1), 2);
    EXPECT_EQ(get_tmp_tc_src(2), 3);
    // An odd length: the whole pair only.
    EXPECT_EQ(feed({0x80, 0x08, 0x01, 0x00, 0x49}), 9);
    EXPECT_EQ(get_tmp_tc_src(1), 0);
    EXPECT_EQ(get_tmp_tc_src(2), 3);
    // A pair cut in half, an id above 76 and an id without a port.
    EXPECT_EQ(feed({0x80, 0x08, 0x01}), 7);
    EXPECT_EQ(feed({0x80, 0x08, 0xFF, 0x01, 0x0C, 0x01}), 10);
    EXPECT_EQ(get_tmp_tc_src(1), 0);
    // A count longer than the bytes: the message is refused.
    EXPECT_EQ(feed({0x80, 0x08, 0x01, 0x03}, 40), -1);
    EXPECT_EQ(get_tmp_tc_src(1), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[rcv_tmp_tc_src] odd length 3"), std::string::npos);
    EXPECT_NE(err.find("[rcv_tmp_tc_src] id 255 out of range"), std::string::npos);
    EXPECT_NE(err.find("[rcv_tmp_tc_src] id 12 has no port"), std::string::npos);
}

TEST_F(DevCtrlAnswers, SyncJogTargetAndBase)
{
    assign(LOGID_P1, 1);
    sync_jog_set_bs_id(LOGID_P1);
    pips();
    // A target shorter than its two maps starts nothing.
    Bytes tg{0x80, 0x0A, 0, 0, 0, 0x06, 0, 0, 0, 0, 0, 0, 0x02, 0x00, 0, 0, 0, 0, 0, 0, 0, 0};
    testing::internal::CaptureStderr();
    feed(tg);
    EXPECT_EQ(sync_jog_get_stat(), 0);
    tg.insert(tg.end(), {0, 0, 0, 0});
    feed(tg); // P1, P2 and R1
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(sync_jog_get_stat(), 1);
    EXPECT_EQ(SourceSelect[0], 0x7u);
    EXPECT_EQ(SourceSelect[2], 0x200u);
    // A base above 76 other than 78 is refused; 78 ends the jog.
    testing::internal::CaptureStderr();
    feed({0x80, 0x09, 0x50});
    feed({0x80, 0x09}); // no id at all
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[sync_jog_rcv_bs] base 80 refused"), std::string::npos);
    EXPECT_EQ(sync_jog_get_stat(), 1);
    feed({0x80, 0x09, 0x4E});
    EXPECT_EQ(sync_jog_get_stat(), 0);
    std::vector<Bytes> base;
    for (const Bytes &b : sent(0x2008))
        if (b[1] == 0x09)
            base.push_back(b);
    EXPECT_EQ(base, (std::vector<Bytes>{Bytes{0x80, 0x09, 0x01}}));
}

} // namespace
