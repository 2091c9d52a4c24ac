// GPI track and key events of the auto-edit plan: times from the reference
// points, the executed window, the plan's part, the reaction time, and the
// 11-byte GPI entries and 7-byte key events on the wire.
#include "tests/zekmain/support/track_kit.h"

namespace {

using track_kit::Bytes;
using track_kit::put32;

Bytes gpi(uint8_t port, uint8_t repeat, uint8_t dly, int32_t time, int32_t interval)
{
    Bytes b{port, repeat, dly};
    put32(b, uint32_t(time));
    put32(b, uint32_t(interval));
    return b;
}

class AutoExGpi : public track_kit::Insert {
protected:
    AutoExGpi()
    {
        for (uint8_t p = 0; p < 32; ++p)
            zek_init_set_gpi_rct_time(init(), p, 1);
    }
    // A GPI event at an offset from the recorder in (2), out (3) or the
    // transition start (4).
    void gpi_at(uint32_t port, uint32_t evt, uint8_t ref, int32_t fields, uint32_t repeat = 0, int32_t interval = 0)
    {
        dm_set_gpi_evt_ref_point(dm(), port, evt, ref);
        TCDUR d{};
        TcSetDurData(&d, fields, TC_TYPE_30ND);
        dm_set_gpi_evt_ref_time(dm(), port, evt, &d);
        if (repeat != 0) {
            dm_set_gpi_rpt_cnt(dm(), port, evt, repeat);
            dm_set_gpi_intvl_time(dm(), port, evt, interval);
        }
    }
    Bytes track()
    {
        const AX_GPI_TRACK_DATA &t = plan()->ax_gpi_track_data;
        return Bytes(t.data, t.data + t.len);
    }
    int build(uint8_t kind = AX_EDIT_REC, uint8_t part = AX_PART_IN)
    {
        check();
        new_plan();
        AX_SRC_DATA s = src(kind, part);
        return ax_create_gpi_data(plan(), &s);
    }
};

TEST_F(AutoExGpi, AnEvent90SecondsBeforeTheInPointGoesAtMinusOneMinuteWithoutRepeat)
{
    compose();
    gpi_at(0, 0, 2, -90 * kSec, 3, 2 * kSec);
    ASSERT_EQ(build(), 1);
    // One minute before the in point, less the 1-frame reaction time.
    EXPECT_EQ(track(), gpi(1, 0, 2, -60 * kSec - 2, 2 * kSec));
}

TEST_F(AutoExGpi, AReactionTimeOf3FramesMakesTheEvent6FieldsEarlier)
{
    compose();
    zek_init_set_gpi_rct_time(init(), 4, 3);
    gpi_at(4, 2, 2, 100, 2, 30);
    ASSERT_EQ(build(), 1);
    EXPECT_EQ(track(), gpi(5, 2, 6, 94, 30));
}

TEST_F(AutoExGpi, PortsInOrderEventsInOrderSkippingDisabledPorts)
{
    compose();
    gpi_at(31, 7, 2, 10);
    gpi_at(2, 1, 3, -30);
    gpi_at(2, 0, 2, 50);
    gpi_at(3, 0, 2, 70);
    dm_set_gpi_port_enbl(dm(), 3, 1);
    ASSERT_EQ(build(), 1);
    Bytes want = gpi(3, 0, 2, 48, 0);
    track_kit::append(want, gpi(3, 0, 2, 600 - 30 - 2, 0));
    track_kit::append(want, gpi(32, 0, 2, 8, 0));
    EXPECT_EQ(track(), want);
}

TEST_F(AutoExGpi, AnEventOnASourceTapeTimeIsItsDistanceFromTheInPoint)
{
    compose();
    dm_set_gpi_evt_ref_point(dm(), 0, 0, 1);
    TCPOS at{};
    TcSetPosData(&at, kP1In + 120, TC_TYPE_30ND);
    dm_set_gpi_evt_tape_time(dm(), 0, 0, &at);
    dm_set_gpi_evt_tape_id(dm(), 0, 0, LOGID_P1);
    ASSERT_EQ(build(), 1);
    EXPECT_EQ(track(), gpi(1, 0, 2, 118, 0));
}

TEST_F(AutoExGpi, APreviewFromTheTransitionDropsTheEventsBeforeIt)
{
    compose();
    use(2, 2);
    dur(LOGID_P1, 240);
    in(2, kT0 + 40 * kSec);
    dm_set_efftype(dm(), DM_EFF_MIX);
    dm_set_tosrc(dm(), 2);
    gpi_at(0, 0, 2, 60);  // before the transition at 240
    gpi_at(0, 1, 4, 30);  // 30 after the transition start
    gpi_at(0, 2, 2, 300); // 300 after the in point
    ASSERT_EQ(build(AX_EDIT_PVW, AX_PART_TRANS), 1);
    Bytes want = gpi(1, 0, 2, 30 - 2, 0);
    track_kit::append(want, gpi(1, 0, 2, 60 - 2, 0));
    EXPECT_EQ(track(), want);
}

TEST_F(AutoExGpi, FromTheOutPointOnlyEventsAfterTheOutPointRemain)
{
    compose();
    gpi_at(0, 0, 2, 300);
    gpi_at(0, 1, 3, 60);
    ASSERT_EQ(build(AX_EDIT_REC, AX_PART_OUT), 1);
    EXPECT_EQ(track(), gpi(1, 0, 2, 58, 0));
}

TEST_F(AutoExGpi, TheWindowEndsAtTheOutPointPlusThePostRoll)
{
    compose();
    // Post-roll 3 s is shorter than a minute: it bounds the window.
    gpi_at(0, 0, 3, kPost);
    gpi_at(0, 1, 3, kPost + 1);
    ASSERT_EQ(build(), 1);
    EXPECT_EQ(track(), gpi(1, 0, 2, 600 + kPost - 2, 0));
    // A post-roll of two minutes leaves the minute as the bound.
    TCDUR d{};
    TcSetDurData(&d, 120 * kSec, TC_TYPE_30ND);
    zek_init_set_post_roll_time(init(), &d);
    gpi_at(0, 0, 3, 60 * kSec);
    gpi_at(0, 1, 3, 60 * kSec + 1);
    ASSERT_EQ(build(), 1);
    EXPECT_EQ(track(), gpi(1, 0, 2, 600 + 60 * kSec - 2, 0));
}

TEST_F(AutoExGpi, APositiveOutSplitExtendsTheWindow)
{
    compose();
    split(1, 30);
    gpi_at(0, 0, 3, kPost + 30);
    gpi_at(0, 1, 3, kPost + 31);
    ASSERT_EQ(build(), 1);
    ASSERT_EQ(dc()->bkg.split.info[1].dur, 30);
    EXPECT_EQ(track(), gpi(1, 0, 2, 600 + kPost + 30 - 2, 0));
}

// The record duration of the window is ten hours only for an open end, not
// for every recorder with an in point.
TEST_F(AutoExGpi, TenHourRecordDurationOnlyForAnOpenEnd)
{
    compose();
    const int32_t ten_h = 10 * 3600 * kSec;
    gpi_at(0, 0, 2, 20 * 60 * kSec);
    gpi_at(0, 1, 2, ten_h + kPost);
    gpi_at(0, 2, 2, ten_h + kPost + 1);
    ASSERT_EQ(build(), 0);
    ASSERT_TRUE(dc()->bkg.rec.time.set_map & DC_SET_IN);
    EXPECT_EQ(plan()->ax_gpi_track_data.len, 0u);
    // The same events of an open-end edit are inside its ten hours (and
    // its post-roll).
    dm_set_outpoint_stat(dm(), LOGID_R, DM_TCSTAT_INVALID);
    dm_set_dur_stat(dm(), LOGID_R, DM_TCSTAT_INVALID);
    ASSERT_EQ(build(), 1);
    ASSERT_TRUE(dc()->edt_sts & DC_STS_OPEN_END);
    Bytes want = gpi(1, 0, 2, 20 * 60 * kSec - 2, 0);
    track_kit::append(want, gpi(1, 0, 2, ten_h + kPost - 2, 0));
    EXPECT_EQ(track(), want);
}

TEST_F(AutoExGpi, ANegativeSplitInDelaysTheEventsOfTheWholeEdit)
{
    compose();
    split(0, -20);
    gpi_at(0, 0, 2, 100);
    ASSERT_EQ(build(), 1);
    EXPECT_EQ(track(), gpi(1, 0, 2, 120 - 2, 0));
}

TEST_F(AutoExGpi, AllPortsAndEventsFillTheTrackExactly)
{
    compose();
    for (uint32_t p = 0; p < 32; ++p)
        for (uint32_t e = 0; e < 8; ++e)
            gpi_at(p, e, 2, int32_t(e * 10));
    ASSERT_EQ(build(), 1);
    EXPECT_EQ(plan()->ax_gpi_track_data.len, 256u * 11);
    const Bytes t = track();
    EXPECT_EQ(Bytes(t.end() - 11, t.end()), gpi(32, 0, 2, 70 - 2, 0));
}

TEST_F(AutoExGpi, NoTrackForRecorderPreviewAndReviewOrWithoutEvents)
{
    compose();
    EXPECT_EQ(build(), 0);
    gpi_at(0, 0, 2, 100);
    for (uint8_t kind : {AX_EDIT_R_PVW, AX_EDIT_RVW}) {
        EXPECT_EQ(build(kind), 0) << int(kind);
        EXPECT_EQ(plan()->ax_gpi_track_data.len, 0u);
    }
    EXPECT_EQ(build(AX_EDIT_SW_PVW), 1);
}

// ---------------------------------------------------------------- key events

Bytes key(int32_t time, uint8_t rgn, uint8_t k, uint8_t trans)
{
    Bytes b;
    put32(b, uint32_t(time));
    b.push_back(rgn);
    b.push_back(k);
    b.push_back(trans);
    return b;
}

class KeyEvt : public AutoExGpi {
protected:
    void key_at(uint32_t rgn, uint32_t k, uint32_t evt, uint8_t ref, int32_t fields, bool trans = false)
    {
        dm_set_keyevt_evt_ref_point(dm(), rgn, k, evt, ref);
        TCDUR d{};
        TcSetDurData(&d, fields, TC_TYPE_30ND);
        dm_set_keyevt_evt_ref_time(dm(), rgn, k, evt, &d);
        if (trans)
            dm_tgl_keyevt_evt_trans(dm(), rgn, k, evt);
    }
    int build_keys(uint8_t kind = AX_EDIT_REC, uint8_t part = AX_PART_IN)
    {
        check();
        new_plan();
        AX_SRC_DATA s = src(kind, part);
        return ax_create_keyevt_data(plan(), &s);
    }
    Bytes keys()
    {
        const AX_KEYEVT_DATA &k = plan()->ax_keyevt_data;
        return Bytes(k.data, k.data + k.len);
    }
};

TEST_F(KeyEvt, EventsInRegionAndKeyOrderWithThePanelRegions)
{
    compose();
    key_at(3, 3, 0, 2, 40, true); // P/P key 4
    key_at(0, 1, 0, 2, 20);       // M/E1 key 2
    key_at(2, 0, 5, 3, -10);      // M/E3 key 1
    ASSERT_EQ(build_keys(), 1);
    Bytes want{3};
    track_kit::append(want, key(20, 1, 1, 0));
    track_kit::append(want, key(590, 3, 0, 0));
    track_kit::append(want, key(40, 0, 3, 1));
    EXPECT_EQ(keys(), want);
    EXPECT_EQ(plan()->ax_keyevt_data.len, 1u + 3 * 7);
}

TEST_F(KeyEvt, AnEventAfterTheOutPointAndPostRollIsDropped)
{
    compose();
    key_at(1, 2, 0, 3, kPost + 1);
    key_at(1, 2, 1, 3, kPost);
    ASSERT_EQ(build_keys(), 1);
    Bytes want{1};
    track_kit::append(want, key(600 + kPost, 2, 2, 0));
    EXPECT_EQ(keys(), want);
}

TEST_F(KeyEvt, EarlyEventsMoveToMinusOneMinuteAndFollowTheSplit)
{
    compose();
    split(0, -20);
    key_at(0, 0, 0, 2, -2 * 60 * kSec);
    key_at(0, 0, 1, 2, 0);
    ASSERT_EQ(build_keys(), 1);
    Bytes want{2};
    track_kit::append(want, key(-60 * kSec + 20, 1, 0, 0));
    track_kit::append(want, key(20, 1, 0, 0));
    EXPECT_EQ(keys(), want);
}

TEST_F(KeyEvt, AllKeyersFillTheTrackExactlyAndDisabledOnesAreSkipped)
{
    compose();
    for (uint32_t r = 0; r < 4; ++r)
        for (uint32_t k = 0; k < 4; ++k)
            for (uint32_t e = 0; e < 8; ++e)
                key_at(r, k, e, 2, int32_t(e));
    ASSERT_EQ(build_keys(), 1);
    EXPECT_EQ(plan()->ax_keyevt_data.len, 897u);
    EXPECT_EQ(plan()->ax_keyevt_data.data[0], 128);
    dm_set_keyevt_enable(dm(), 0, 0, 1);
    ASSERT_EQ(build_keys(), 1);
    EXPECT_EQ(plan()->ax_keyevt_data.data[0], 120);
}

TEST_F(KeyEvt, NoEventsGiveNoTrack)
{
    compose();
    EXPECT_EQ(build_keys(), 0);
    EXPECT_EQ(plan()->ax_keyevt_data.len, 0u);
}

TEST_F(KeyEvt, KindsThatCarryKeyEventsAndAutoTypes)
{
    struct Row {
        uint8_t kind;
        int keyevt, ax_type;
    };
    const Row rows[] = {{AX_EDIT_REC, 1, 1},    {AX_EDIT_PVW, 1, 1}, {AX_EDIT_P_PVW, 1, 1},
                        {AX_EDIT_R_PVW, 0, 0},  {AX_EDIT_SW_PVW, 1, 1}, {AX_EDIT_RVW, 0, 0},
                        {AX_EDIT_SYNC_PLAY, 0, 0}, {AX_EDIT_MAN_REC, 0, 1}};
    for (const Row &r : rows) {
        AX_SRC_DATA s{};
        s.edit = r.kind;
        EXPECT_EQ(ax_chk_keyevt(&s), r.keyevt) << int(r.kind);
        EXPECT_EQ(ax_chk_ax_type(r.kind), r.ax_type) << int(r.kind);
    }
}

} // namespace
