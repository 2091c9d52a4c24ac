// Record-enable events of the device track: splits, the plan's zero point,
// merging, the first and last flags and the running channel sets.
#include "tests/zekmain/support/track_kit.h"

namespace {

using track_kit::Bytes;
using track_kit::Ctl;
using track_kit::Head;
using track_kit::dev_track;

class DevEvents : public track_kit::Insert {
protected:
    // The event part of the track: count and (map, time) pairs.
    std::vector<std::pair<uint32_t, int32_t>> events()
    {
        std::vector<std::pair<uint32_t, int32_t>> out;
        const uint8_t *d = plan()->ax_dev_track_data.data;
        for (int i = 0; i < d[14]; ++i)
            out.emplace_back(ax_get_be32(d + 15 + 8 * i), int32_t(ax_get_be32(d + 19 + 8 * i)));
        return out;
    }
};

TEST_F(DevEvents, InSideSplitOfMinus20OnBaseVideoPutsAudioAt0AndVideoAt20)
{
    compose();
    split(0, -20);
    check();
    ASSERT_TRUE(dc()->edt_sts & DC_STS_IN_SPLIT);
    ASSERT_TRUE(dc()->edt_sts & DC_STS_EXEC);
    AX_SRC_DATA s = src(AX_EDIT_REC);
    ASSERT_EQ(ax_create_dev_data(plan(), &s), 1);
    // Everything runs 20 fields longer; the recorder and the A roll stand
    // 20 fields earlier at the plan's zero.
    EXPECT_EQ(dev_bytes(), dev_track(Head{0, 0x10, kUb, kPre, kSec},
                                     {{0x05000003, 0}, {0x00010003, 20}, {0x08000000, 620}},
                                     {r1(620, 6, kT0 - 20), p1(620, -4, kP1In - 20)}));
}

TEST_F(DevEvents, InSideSingleSplitOnBaseAudioLeadsWithTheAudio)
{
    compose();
    dm_set_dmbase(dm(), 1);
    split(0, 30);
    check();
    ASSERT_TRUE(dc()->edt_sts & DC_STS_IN_SPLIT);
    AX_SRC_DATA s = src(AX_EDIT_REC);
    ASSERT_EQ(ax_create_dev_data(plan(), &s), 1);
    EXPECT_EQ(events(), (std::vector<std::pair<uint32_t, int32_t>>{{0x05000003, 0}, {0x00010003, 30}, {0x08000000, 600}}));
}

TEST_F(DevEvents, InSideMultiSplitMergesEqualTimesAndAddsChannelsOneByOne)
{
    compose();
    // Audio 1 goes in 30 fields late, audio 2 with the video.
    multi_split(0, {{0, 30}});
    check();
    ASSERT_TRUE(dc()->edt_sts & DC_STS_IN_MSPLIT);
    AX_SRC_DATA s = src(AX_EDIT_REC);
    ASSERT_EQ(ax_create_dev_data(plan(), &s), 1);
    EXPECT_EQ(dev_bytes(), dev_track(Head{0, 0x20, kUb, kPre, kSec},
                                     {{0x05010002, 0}, {0x00010003, 30}, {0x08000000, 600}}, {r1(), p1()}));
}

TEST_F(DevEvents, OutSideSingleSplitTakesTheAudioOutFirst)
{
    compose();
    split(1, -30);
    check();
    ASSERT_TRUE(dc()->edt_sts & DC_STS_OUT_SPLIT);
    AX_SRC_DATA s = src(AX_EDIT_REC);
    ASSERT_EQ(ax_create_dev_data(plan(), &s), 1);
    // The audio leaves at 570 (video stays in record), the video at 600.
    EXPECT_EQ(dev_bytes(), dev_track(Head{0, 0x40, kUb, kPre, kSec},
                                     {{0x05010003, 0}, {0x00010000, 570}, {0x08000000, 600}}, {r1(), p1()}));
}

TEST_F(DevEvents, PreviewOfAnAssembleStartsWithItsMarkerAndRecordsAllChannels)
{
    compose();
    dm_set_editmode_on(dm(), DM_EDITMODE_ASSEMBLE);
    check();
    ASSERT_TRUE(dc()->edt_sts & DC_STS_EXEC);
    AX_SRC_DATA s = src(AX_EDIT_PVW);
    ASSERT_EQ(ax_create_dev_data(plan(), &s), 1);
    // The last record-out event is dropped; the recorder plays the preview
    // with its output delay.
    EXPECT_EQ(dev_bytes(), dev_track(Head{1, 0x03, kUb, kPre, 2 * kSec}, {{0x03200000, 0}, {0x10000000, kSec}},
                                     {r1(600, 6), p1(600, -4)}));
}

TEST_F(DevEvents, RecordingAnAssembleOrFirstEditSwitchesAllChannelsInOnce)
{
    for (uint32_t mode : {uint32_t(DM_EDITMODE_ASSEMBLE), uint32_t(DM_EDITMODE_1STEDIT)}) {
        compose();
        dm_set_editmode_on(dm(), mode);
        check();
        ASSERT_TRUE(dc()->edt_sts & DC_STS_EXEC);
        new_plan();
        AX_SRC_DATA s = src(AX_EDIT_REC);
        ASSERT_EQ(ax_create_dev_data(plan(), &s), 1);
        EXPECT_EQ(events(), (std::vector<std::pair<uint32_t, int32_t>>{{0x05200000, 0}})) << mode;
        EXPECT_EQ(plan()->ax_dev_track_data.data[1], 0x02);
    }
}

TEST_F(DevEvents, FirstEditPreviewWithoutThePreviewBitKeepsOnlyTheMarker)
{
    compose();
    dm_set_editmode_on(dm(), DM_EDITMODE_1STEDIT);
    zek_setup_set_swer_monitoring(setup(), 1);
    zek_setup_set_mixer_monitoring(setup(), 1);
    check();
    AX_SRC_DATA s = src(AX_EDIT_PVW);
    ASSERT_EQ(ax_create_dev_data(plan(), &s), 1);
    EXPECT_EQ(events(), (std::vector<std::pair<uint32_t, int32_t>>{{0x10000000, kSec}}));
    EXPECT_EQ(plan()->ax_dev_track_data.data[1], 0x02);
}

struct MonRow {
    uint8_t swer, mixer;
    std::vector<std::pair<uint32_t, int32_t>> events;
};

class DevEventsMon : public DevEvents, public ::testing::WithParamInterface<MonRow> {};

TEST_P(DevEventsMon, PreviewChannelsFollowTheMonitoring)
{
    insert_edit();
    zek_setup_set_swer_monitoring(setup(), GetParam().swer);
    zek_setup_set_mixer_monitoring(setup(), GetParam().mixer);
    AX_SRC_DATA s = src(AX_EDIT_PVW);
    ASSERT_EQ(ax_create_dev_data(plan(), &s), 1);
    EXPECT_EQ(events(), GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    Monitoring, DevEventsMon,
    ::testing::Values(MonRow{0, 0, {{0x03010003, 0}, {0x08000000, 600}}},  // recorder shows everything
                      MonRow{1, 0, {{0x03000003, 0}, {0x08000000, 600}}},  // switcher on its preview bus
                      MonRow{0, 2, {{0x03010000, 0}, {0x08000000, 600}}},  // mixer elsewhere
                      MonRow{1, 1, {}}));                                  // no preview bit: no events

TEST_F(DevEvents, FromTheOutPointEarlierEventsTakeEffectAtOnce)
{
    insert_edit();
    AX_SRC_DATA s = src(AX_EDIT_REC, AX_PART_OUT);
    ASSERT_EQ(ax_create_dev_data(plan(), &s), 1);
    // Devices stand at their out points; the panel controls them for no
    // further time.
    EXPECT_EQ(dev_bytes(), dev_track(Head{0, 0, kUb, kPre, kSec}, {{0x05010003, -1}, {0x08000000, 0}},
                                     {r1(0, 6, kT0 + 600), p1(0, -4, kP1In + 600)}));
}

TEST_F(DevEvents, FromTheTransitionTheZeroIsTheTransitionPoint)
{
    use(LOGID_R, 0, 0, 3);
    use(LOGID_P1, 1, 2, 0);
    use(2, 2, 1, 0);
    in(LOGID_R, kT0);
    out(LOGID_R, kT0 + 10 * kSec);
    in(LOGID_P1, kP1In);
    dur(LOGID_P1, 4 * kSec);
    in(2, kT0 + 40 * kSec);
    dm_set_efftype(dm(), DM_EFF_MIX);
    dm_set_tosrc(dm(), 2);
    check();
    ASSERT_TRUE(dc()->edt_sts & DC_STS_EXEC);
    AX_SRC_DATA s = src(AX_EDIT_REC, AX_PART_TRANS);
    ASSERT_EQ(ax_create_dev_data(plan(), &s), 1);
    // The transition point is the A roll's 240 fields: the recorder runs on
    // for 360, the A roll from its out point, the B roll from its in point.
    Ctl b;
    b.log_id = 2;
    b.port = 2;
    b.io = -2;
    b.ref_in = -2;
    b.ref_out = 360 - 2;
    b.tape_in = kT0 + 40 * kSec;
    EXPECT_EQ(dev_bytes(), dev_track(Head{0, 0, kUb, kPre, kSec}, {{0x05010003, -1}, {0x08000000, 360}},
                                     {r1(360, 6, kT0 + 240), p1(360, -4, kP1In + 240), b}));
}

TEST_F(DevEvents, AnOpenEndRecordsForTenHours)
{
    use(LOGID_R, 0, 0, 3);
    use(LOGID_P1, 1, 2, 0);
    in(LOGID_R, kT0);
    in(LOGID_P1, kP1In);
    check();
    ASSERT_TRUE(dc()->edt_sts & DC_STS_OPEN_END);
    ASSERT_TRUE(dc()->edt_sts & DC_STS_EXEC);
    AX_SRC_DATA s = src(AX_EDIT_REC);
    ASSERT_EQ(ax_create_dev_data(plan(), &s), 1);
    const int32_t ten_h = 10 * 3600 * kSec;
    EXPECT_EQ(dev_bytes(), dev_track(Head{0, 0, kUb, kPre, kSec}, {{0x05010003, 0}, {0x08000000, ten_h}},
                                     {r1(ten_h), p1(ten_h)}));
}

} // namespace
