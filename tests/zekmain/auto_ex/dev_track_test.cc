// Device track of the auto-edit plan: header, record-enable events and
// control records, compared byte for byte.
#include "tests/zekmain/support/track_kit.h"

namespace {

using track_kit::Bytes;
using track_kit::Ctl;
using track_kit::Head;
using track_kit::dev_track;

class DevTrack : public track_kit::Insert {};

// One run of the golden test: rec_field goes to insert_edit(), and in_time is the time then
// expected for the record-in event.
struct FieldRow {
    uint8_t rec_field;
    int32_t in_time;
};

class DevTrackGolden : public DevTrack, public ::testing::WithParamInterface<FieldRow> {};

TEST_P(DevTrackGolden, InsertOfVideoAndAudio12GivesMaps05010003And08000000)
{
    insert_edit(GetParam().rec_field);
    AX_SRC_DATA s = src(AX_EDIT_REC);
    ASSERT_EQ(ax_create_dev_data(plan(), &s), 1);
    // Only the record-in event follows the field: with rec_field 1 it moves from 0 to 1, while the
    // closing event stays at 600.
    const Bytes want = dev_track(Head{0, 0, kUb, kPre, kSec}, {{0x05010003, GetParam().in_time}, {0x08000000, 600}},
                                 {r1(), p1()});
    EXPECT_EQ(dev_bytes(), want);
    // 14 header bytes, an event count, two 8-byte events, a control count and two 65-byte control
    // records make 162 bytes.
    EXPECT_EQ(plan()->ax_dev_track_data.len, 14u + 1 + 16 + 1 + 2 * 65);
}

INSTANTIATE_TEST_SUITE_P(InPointField, DevTrackGolden, ::testing::Values(FieldRow{0, 0}, FieldRow{1, 1}));

TEST_F(DevTrack, ControlledDevicesEnterThePlanBitmap)
{
    insert_edit();
    // The bitmap is kept outside the plan, so it is cleared first; the bits checked below then
    // come from this build.
    ax_init_lgid_bitmap();
    AX_SRC_DATA s = src(AX_EDIT_REC);
    ASSERT_EQ(ax_create_dev_data(plan(), &s), 1);
    EXPECT_EQ(ax_chk_lgid_bitmap(LOGID_R1), 1);
    EXPECT_EQ(ax_chk_lgid_bitmap(LOGID_P1), 1);
    EXPECT_EQ(ax_chk_lgid_bitmap(LOGID_R2), 0);
    EXPECT_EQ(ax_chk_lgid_bitmap(2), 0);
}

// The edit has its times, but use() is never called, so no device gets a port. The build must
// return 0, leave the track length at 0 and log the reason.
TEST_F(DevTrack, ATrackWithoutAnyControlRecordFails)
{
    // Neither the recorder nor the player has a port.
    in(LOGID_R, kT0);
    out(LOGID_R, kT0 + 10 * kSec);
    in(LOGID_P1, kT0 + 20 * kSec);
    check();
    AX_SRC_DATA s = src(AX_EDIT_REC);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ax_create_dev_data(plan(), &s), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(plan()->ax_dev_track_data.len, 0u);
    EXPECT_NE(err.find("[set_dev_ctl_data] no device to control"), std::string::npos) << err;
}

TEST_F(DevTrack, SwitcherPreviewControlsTheRecorderOnlyWithThePreviewBit)
{
    insert_edit();
    status(LOGID_R1, 3);
    AX_SRC_DATA s = src(AX_EDIT_SW_PVW);
    // The edit is shown on the recorder: it plays in the preview.
    ASSERT_EQ(ax_create_dev_data(plan(), &s), 1);
    // Two things differ from the recorder's record in a recording: the second argument is 0
    // instead of the default, and the control type is 2.
    Ctl r = r1(600, 0);
    r.ctl_type = 2;
    EXPECT_EQ(dev_bytes(), dev_track(Head{1, 0x01, kUb, 2 * kSec, kPost}, {{0x03010003, 0}, {0x08000000, 600}}, {r}));
    // A recorder that is not ready is left out; nothing else is controlled.
    status(LOGID_R1, 25);
    new_plan();
    testing::internal::CaptureStderr();
    EXPECT_EQ(ax_create_dev_data(plan(), &s), 0);
    // The text is dropped, but the capture has to be ended here because GoogleTest allows only one
    // stderr capture at a time.
    testing::internal::GetCapturedStderr();
    // Both the switcher and the mixer monitor elsewhere: no preview bit.
    status(LOGID_R1, 3);
    zek_setup_set_swer_monitoring(setup(), 1);
    zek_setup_set_mixer_monitoring(setup(), 1);
    new_plan();
    testing::internal::CaptureStderr();
    EXPECT_EQ(ax_create_dev_data(plan(), &s), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(plan()->ax_dev_track_data.len, 0u);
}

TEST_F(DevTrack, HeaderOfEachKind)
{
    insert_edit();
    struct Row {
        uint8_t kind;
        uint8_t type, mode;
        int32_t pre, post;
    };
    const Row rows[] = {
        {AX_EDIT_REC, 0, 0x00, kPre, kSec},       // recording an insert: 1 s post-roll
        {AX_EDIT_PVW, 1, 0x01, kPre, kPost},      // previewed insert: the initial post-roll
        {AX_EDIT_P_PVW, 1, 0x01, kPre, kPost},
        {AX_EDIT_R_PVW, 1, 0x01, kPre, kPost},
        {AX_EDIT_SW_PVW, 1, 0x01, 2 * kSec, kPost}, // switcher preview: 2 s pre-roll
        {AX_EDIT_RVW, 1, 0x00, kPre, kPost},      // review: no preview bit
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(int(r.kind));
        // Status 3 is the ready state used above; without a ready recorder the switcher preview
        // row would have nothing to control and its build would fail.
        status(LOGID_R1, 3);
        new_plan();
        AX_SRC_DATA s = src(r.kind);
        ASSERT_EQ(ax_create_dev_data(plan(), &s), 1);
        const Bytes got = dev_bytes();
        // Only the 14 header bytes are compared, since the events and control records behind them
        // change with the kind.
        EXPECT_EQ(Bytes(got.begin(), got.begin() + 14), track_kit::bytes(Head{r.type, r.mode, kUb, r.pre, r.post}));
    }
}

TEST_F(DevTrack, AssembleAndFirstEditPostRollIsTwoSecondsButOneForReview)
{
    insert_edit();
    dm_set_editmode_on(dm(), DM_EDITMODE_ASSEMBLE);
    check();
    ASSERT_TRUE(dc()->edt_sts & DC_STS_EXEC);
    for (uint8_t kind : {AX_EDIT_REC, AX_EDIT_PVW, AX_EDIT_RVW}) {
        new_plan();
        AX_SRC_DATA s = src(kind);
        ASSERT_EQ(ax_create_dev_data(plan(), &s), 1);
        const Bytes got = dev_bytes();
        // The post-roll is the last header field, at bytes 10 to 13.
        EXPECT_EQ(ax_get_be32(got.data() + 10), uint32_t(kind == AX_EDIT_RVW ? kSec : 2 * kSec)) << int(kind);
        // Bit 0x02 is tested by mask because a preview also sets 0x01: an assemble preview has
        // mode 0x03, its recording 0x02.
        EXPECT_TRUE(got[1] & 0x02) << int(kind);
    }
}

TEST_F(DevTrack, APreReadEditControlsTheRecorderOnceWithThePreReadBits)
{
    use(LOGID_R, 0, 0, 3);
    use(LOGID_P1, 1, 2, 0);
    // The recorder plays its own material into the edit (A roll R).
    in(LOGID_R, kT0);
    out(LOGID_R, kT0 + 10 * kSec);
    // With the recorder as its own A roll, recorder and source are one device and share a single
    // control record. P1 has a port but no role in this edit, so it gets no record either.
    dm_set_fromsrc(dm(), LOGID_R);
    check();
    ASSERT_TRUE(dc()->edt_sts & DC_STS_PREREAD);
    ASSERT_TRUE(dc()->edt_sts & DC_STS_EXEC);
    AX_SRC_DATA s = src(AX_EDIT_REC);
    ASSERT_EQ(ax_create_dev_data(plan(), &s), 1);
    Ctl r = r1();
    r.edit_inf = 0xB0;
    EXPECT_EQ(dev_bytes(), dev_track(Head{0, 0x04, kUb, kPre, kSec}, {{0x05010003, 0}, {0x08000000, 600}}, {r}));
}

} // namespace
