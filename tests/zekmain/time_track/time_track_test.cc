// Time-track arithmetic: speed scaling, positions from offsets, positions
// relative to a transition or a key, the checks before a track, the trim,
// the manual time track and the automatic one of a new page.
#include <gtest/gtest.h>

#include <memory>

#include "tests/zekmain/support/timing_kit.h"
#include "zekmain/ax_console/ax_console.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/auto_rec_console/auto_rec_console.h"
#include "zekmain/auto_rec_console/auto_rec_log.h"
#include "zekmain/bkgd_rec_console/bkgd_rec_console.h"

namespace timing_kit {
namespace {

class TimeTrack : public Timing {
protected:
    void SetUp() override
    {
        Timing::SetUp();
        init_rec_off_out_pos();
    }
    void TearDown() override
    {
        init_rec_off_out_pos();
        Timing::TearDown();
    }
    // The out point and speed of P1 as its device reported them at
    // record-off.
    static void report_rec_off(uint32_t tc, uint32_t spd)
    {
        const uint8_t rec_off[4 + 9] = {0, 0, 0, 0, uint8_t(LOGID_P1), uint8_t(tc >> 24), uint8_t(tc >> 16), uint8_t(tc >> 8),
                                        uint8_t(tc), uint8_t(spd >> 24), uint8_t(spd >> 16), uint8_t(spd >> 8), uint8_t(spd)};
        set_rec_off_out_pos(6 + 9, rec_off);
    }
    static void set_dur(TCDUR *d, int32_t count) { TcSetDurData(d, count, TC_TYPE_30ND); }
    static TCPOS pos(int32_t count)
    {
        TCPOS p{};
        TcSetPosData(&p, count, TC_TYPE_30ND);
        return p;
    }
    static void mix(int32_t from_dur, int32_t trans)
    {
        dm_set_efftype(dm(), DM_EFF_MIX);
        dm_set_fromsrc(dm(), LOGID_P1);
        dm_set_tosrc(dm(), kP2);
        if (from_dur >= 0)
            dur(LOGID_P1, from_dur);
        TCDUR t{};
        set_dur(&t, trans);
        dm_set_trans(dm(), &t);
    }
    static void key_effect(uint8_t kt, int32_t delay, int32_t trans, int32_t to_dur)
    {
        dm_set_efftype(dm(), DM_EFF_KEY);
        dm_set_keytype(dm(), kt);
        dm_set_fromsrc(dm(), LOGID_P1);
        dm_set_tosrc(dm(), kP2);
        TCDUR t{};
        set_dur(&t, delay);
        dm_set_keydly(dm(), &t);
        set_dur(&t, trans);
        dm_set_keytrans(dm(), &t);
        if (to_dur >= 0)
            dur(kP2, to_dur);
    }
    static void reel(uint32_t id, const char *name)
    {
        zek_auxsetup_set_reel_name(aux(), name, static_cast<int32_t>(id));
        uint8_t r[7] = {};
        for (int i = 0; i < 7 && name[i]; ++i)
            r[i] = static_cast<uint8_t>(name[i]);
        dm_set_reel(dm(), id, r);
    }
};

struct ScaleRow {
    int32_t fields, mul, div, want;
};

TEST_F(TimeTrack, SpeedScaling)
{
    const ScaleRow rows[] = {
        {1001, 1500, 1000, 1500},  // 1501 made even towards zero
        {-1001, 1500, 1000, -1500},
        {100, 2000, 1000, 200},
        {100, 1000, 2000, 50},
        {1001, 1000, 1000, 1000},
        {123, 1000, 0, 0},
    };
    for (const ScaleRow &r : rows) {
        int32_t out = 12345;
        dc_cvt_dmc_dur(&out, r.fields, r.mul, r.div);
        EXPECT_EQ(out, r.want) << r.fields << " " << r.mul << "/" << r.div;
    }
}

TEST_F(TimeTrack, ADoubleSpeedSourceMovesTwiceTheOffset)
{
    dm_set_efftype(dm(), DM_EFF_CUT);
    in(LOGID_P1, kT0);
    dm_kit::speed(dm(), LOGID_P1, 2000);
    TCDUR off{};
    set_dur(&off, 100);
    TCPOS p{};
    ASSERT_EQ(tt_calc(dm(), LOGID_P1, LOGID_R, &off, &p, nullptr), 1);
    EXPECT_EQ(p.tcfield, kT0 + 200);
    // And back: the offset of that position at normal speed is 100.
    TCDUR back{};
    ASSERT_EQ(tt_get_offset(dm(), LOGID_P1, &p, &back), 1);
    EXPECT_EQ(back.tcfield, 100);
}

TEST_F(TimeTrack, CalcAndOffsetNeedAnIn)
{
    TCDUR off{};
    set_dur(&off, 100);
    TCPOS p = pos(kT0);
    EXPECT_EQ(tt_calc(dm(), LOGID_P1, LOGID_R, &off, &p, nullptr), 0);
    EXPECT_EQ(tt_calc(dm(), LOGID_PGM_MAX, LOGID_R, &off, &p, nullptr), 0);
    EXPECT_EQ(tt_get_offset(dm(), LOGID_P1, &p, &off), 0);
}

struct CorrRow {
    const char *name;
    uint32_t id, base;
    int32_t want; // position relative to the IN, fields; -1000000 fails
};

TEST_F(TimeTrack, TransitionCorrection)
{
    const CorrRow rows[] = {
        {"to source less the from duration", kP2, LOGID_R, 100 - 2 * kSec},
        {"base is the to source", kP3, kP2, 100 + 2 * kSec},
        {"neither", kP3, LOGID_R, 100},
        {"to source with base to", kP2, kP2, 100},
    };
    for (const CorrRow &r : rows) {
        SCOPED_TRACE(r.name);
        dm_init_dmdata(dm());
        mix(2 * kSec, kSec);
        in(r.id, kT0);
        TCDUR off{};
        set_dur(&off, 100);
        TCPOS p{};
        uint8_t fld = 9;
        dm_set_outpoint_fld(dm(), r.id, 1);
        ASSERT_EQ(tt_calc(dm(), r.id, r.base, &off, &p, &fld), 1);
        EXPECT_EQ(p.tcfield, kT0 + r.want);
        EXPECT_EQ(fld, 1);
    }
}

TEST_F(TimeTrack, NoCorrectionWhenTheRecorderTakesPart)
{
    mix(2 * kSec, kSec);
    dm_set_tosrc(dm(), LOGID_R);
    in(LOGID_R, kT0);
    TCDUR off{};
    set_dur(&off, 100);
    TCPOS p{};
    ASSERT_EQ(tt_calc(dm(), LOGID_R, LOGID_R, &off, &p, nullptr), 1);
    EXPECT_EQ(p.tcfield, kT0 + 100);
}

TEST_F(TimeTrack, AMixWithoutAFromDurationCannotBeCalculated)
{
    mix(-1, kSec);
    in(kP2, kT0);
    TCDUR off{};
    set_dur(&off, 100);
    TCPOS p{};
    EXPECT_EQ(tt_calc(dm(), kP2, LOGID_R, &off, &p, nullptr), 0);
}

TEST_F(TimeTrack, KeyCorrectionUsesTheDelayScaledBySpeed)
{
    key_effect(DM_KEY_CUT_IN, kSec, 2 * kSec, 5 * kSec);
    in(kP2, kT0);
    dm_kit::speed(dm(), kP2, 500);
    TCDUR off{};
    set_dur(&off, 200);
    TCPOS p{};
    ASSERT_EQ(tt_calc(dm(), kP2, LOGID_R, &off, &p, nullptr), 1);
    EXPECT_EQ(p.tcfield, kT0 + 100 - kSec / 2);
    dm_set_keytype(dm(), DM_KEY_CUT_OUT);
    ASSERT_EQ(tt_calc(dm(), kP2, LOGID_R, &off, &p, nullptr), 1);
    EXPECT_EQ(p.tcfield, kT0 + 100);
}

struct TransRow {
    const char *name;
    int32_t at; // fields after the recorder IN
    int want;
};

TEST_F(TimeTrack, PositionRelativeToATransition)
{
    // Recorder IN 01:00:00:00, from source 2 s, transition 1 s.
    mix(2 * kSec, kSec);
    in(LOGID_R, kT0);
    const TransRow rows[] = {
        {"before the start", 2 * kSec - 2, 0},
        {"exactly at the start", 2 * kSec, 2},
        {"inside", 2 * kSec + 20, 2},
        {"exactly at the end", 3 * kSec, 1},
        {"after the end", 4 * kSec, 1},
    };
    for (const TransRow &r : rows) {
        const TCPOS p = pos(kT0 + r.at);
        EXPECT_EQ(tt_chk_pos_trans(&p, dm()), r.want) << r.name;
    }
}

TEST_F(TimeTrack, NoTransitionGivesThree)
{
    const TCPOS p = pos(kT0);
    dm_set_efftype(dm(), DM_EFF_CUT);
    in(LOGID_R, kT0);
    EXPECT_EQ(tt_chk_pos_trans(&p, dm()), 3);
    mix(-1, kSec);
    EXPECT_EQ(tt_chk_pos_trans(&p, dm()), 3); // no from duration
    mix(2 * kSec, kSec);
    dm_clr_inpoint(dm(), LOGID_R);
    EXPECT_EQ(tt_chk_pos_trans(&p, dm()), 3); // no recorder IN
}

struct KeyRow {
    uint8_t kt;
    int32_t at;
    int want;
};

TEST_F(TimeTrack, PositionRelativeToAKey)
{
    // K 1 s, T 2 s, D 5 s.
    const int32_t S = kSec;
    const KeyRow rows[] = {
        {DM_KEY_CUT_IN, S - 2, 0},      {DM_KEY_CUT_IN, S, 2},           {DM_KEY_CUT_IN, 6 * S, 2},
        {DM_KEY_CUT_IN, 6 * S + 2, 1},  {DM_KEY_MIX_IN, 8 * S, 2},       {DM_KEY_WIPE_IN, 8 * S + 2, 1},
        {DM_KEY_MIX_IN, S - 2, 0},      {DM_KEY_CUT_OUT, 5 * S, 2},      {DM_KEY_CUT_OUT, 5 * S + 2, 1},
        {DM_KEY_MIX_OUT, 7 * S, 2},     {DM_KEY_WIPE_OUT, 7 * S + 2, 1}, {DM_KEY_FADE_IN, 100 * S, 2},
        {DM_KEY_FADE_OUT, 100 * S, 2},  {12, 0, 3},
    };
    for (const KeyRow &r : rows) {
        dm_init_dmdata(dm());
        key_effect(r.kt, S, 2 * S, 5 * S);
        in(LOGID_R, kT0);
        const TCPOS p = pos(kT0 + r.at);
        EXPECT_EQ(tt_chk_pos_keytrans(&p, dm()), r.want) << int(r.kt) << " at " << r.at;
    }
}

TEST_F(TimeTrack, KeyPositionNeedsAKeyARecorderInAndAToDuration)
{
    const TCPOS p = pos(kT0);
    key_effect(DM_KEY_CUT_IN, kSec, kSec, -1);
    in(LOGID_R, kT0);
    EXPECT_EQ(tt_chk_pos_keytrans(&p, dm()), 3);
    dur(kP2, kSec);
    dm_clr_inpoint(dm(), LOGID_R);
    EXPECT_EQ(tt_chk_pos_keytrans(&p, dm()), 3);
    in(LOGID_R, kT0);
    dm_set_efftype(dm(), DM_EFF_MIX);
    EXPECT_EQ(tt_chk_pos_keytrans(&p, dm()), 3);
}

TEST_F(TimeTrack, ChecksBeforeATrack)
{
    int err = 0;
    const uint8_t none[7] = {};
    dm_set_reel(dm(), LOGID_P1, none);
    EXPECT_EQ(tt_pre_err_chk(&err, dm(), LOGID_PGM_MAX), 0);
    EXPECT_EQ(err, 55);
    EXPECT_EQ(err_table_text(err), "DEFINE REFERENCE POINT");
    EXPECT_EQ(tt_pre_err_chk(&err, dm(), LOGID_P1), 0);
    EXPECT_EQ(err, 55);
    in(LOGID_P1, kT0);
    EXPECT_EQ(tt_pre_err_chk(&err, dm(), LOGID_P1), 0);
    EXPECT_EQ(err, 17);
    EXPECT_EQ(err_table_text(err), "REEL NOT SET");
    reel(LOGID_P1, "RL01");
    EXPECT_EQ(tt_pre_err_chk(&err, dm(), LOGID_P1), 0);
    EXPECT_EQ(err, 40);
    EXPECT_EQ(err_table_text(err), "EDIT NOT FOUND");
    edits({1});
    EXPECT_EQ(tt_pre_err_chk(&err, dm(), LOGID_P1), 1);
    EXPECT_EQ(err, 0);
}

TEST_F(TimeTrack, OneReferencePointForAnAction)
{
    int err = 0;
    LOGID base = LOGID_PGM_MAX;
    uint32_t ids[3] = {(1u << LOGID_P1) | (1u << kP2) | (1u << LOGID_AUX1), 0, 0};
    in(LOGID_AUX1, kT0);
    EXPECT_EQ(action_pre_err_chk(&err, dm(), ids, &base), 0);
    EXPECT_EQ(err, 55);
    EXPECT_FALSE(dm_idset_chk(ids, LOGID_AUX1)); // AUX and unmounted ids leave the set
    in(LOGID_P1, kT0);
    EXPECT_EQ(action_pre_err_chk(&err, dm(), ids, &base), 1);
    EXPECT_EQ(base, LOGID_P1);
    in(kP2, kT0);
    EXPECT_EQ(action_pre_err_chk(&err, dm(), ids, &base), 0);
    EXPECT_EQ(err, 56);
    EXPECT_EQ(err_table_text(err), "REFERENCE POINT CONFLICT");
}

TEST_F(TimeTrack, TrimMovesTimeTrackedInsWithTheRecorder)
{
    // The recorder moves 10 frames later: a status-4 source at time-track
    // speed 500 moves 5 frames, a status-1 source stays.
    in(LOGID_R, kT0);
    in(LOGID_P1, 2 * kT0);
    in(kP2, 3 * kT0);
    in(kP3, 4 * kT0);
    dm_set_time_track_pos(dm());
    dm_set_inpoint_stat(dm(), LOGID_P1, DM_TCSTAT_TIMETRACK);
    dm_set_time_track_spd(dm(), LOGID_P1, 500);
    dm_set_inpoint_stat(dm(), kP3, DM_TCSTAT_INVISIBLE);
    dm_set_time_track_spd(dm(), kP3, 1000);
    in(LOGID_R, kT0 + 10 * kFrame);
    time_track_trim(dm());
    EXPECT_EQ(in_of(LOGID_P1), 2 * kT0 + 5 * kFrame);
    EXPECT_EQ(in_of(kP2), 3 * kT0);
    EXPECT_EQ(in_of(kP3), 4 * kT0 + 10 * kFrame);
    EXPECT_EQ(in_stat(LOGID_P1), DM_TCSTAT_TIMETRACK);
}

TEST_F(TimeTrack, TrimWithoutARecorderInDoesNothing)
{
    in(LOGID_P1, 2 * kT0);
    dm_set_inpoint_stat(dm(), LOGID_P1, DM_TCSTAT_TIMETRACK);
    auto before = dm_copy();
    time_track_trim(dm());
    EXPECT_TRUE(same_dm(before.get()));
}

TEST_F(TimeTrack, DevicePosition)
{
    struct Row {
        uint32_t id;
        uint32_t bcd;
        int ok;
        int32_t want;
    };
    const Row rows[] = {
        {LOGID_P1, 0x01000000u, 1, kT0},
        {LOGID_P1, 0xFFFFFFFFu, 0, 0},
        {LOGID_P1, 0x25000000u, 0, 0},
        {LOGID_P1, 0x00000030u, 0, 0},
        {LOGID_P1, 0xC1000000u, 1, kT0}, // the flag bits are masked
        {77, 0x01000000u, 0, 0},
    };
    for (const Row &r : rows) {
        if (r.id < 77)
            cur_time(r.id, r.bcd);
        TCPOS p{};
        EXPECT_EQ(tt_get_dev_pos(r.id, &p), r.ok) << std::hex << r.bcd;
        if (r.ok) {
            EXPECT_EQ(p.tcfield, r.want);
        }
    }
}

// ---------------------------------------------------------------- manual

TEST_F(TimeTrack, ManualTimeTrackWithARecorderOtherThanRDoesNothing)
{
    reel(LOGID_R, "RL00");
    edits({1});
    dm_set_rec(dm(), LOGID_P1);
    in(LOGID_P1, kT0);
    auto before = dm_copy();
    const uint32_t ids[3] = {1u << kP2, 0, 0};
    manual_time_track(dm(), ids);
    EXPECT_TRUE(same_dm(before.get()));
}

TEST_F(TimeTrack, ManualTimeTrackWithoutARecorderReelDoesNothing)
{
    edits({1});
    auto before = dm_copy();
    const uint32_t ids[3] = {1u << LOGID_P1, 0, 0};
    manual_time_track(dm(), ids);
    EXPECT_TRUE(same_dm(before.get()));
}

TEST_F(TimeTrack, ManualTimeTrackContinuesTheSourceFromTheLastEditOnTheReel)
{
    // Edit 1: R from 01:00:00:00 for 10 s, P1 (reel RL01) from 1000 fields.
    // The new recorder IN is 5 s after that edit's end: P1 continues 5 s
    // after its OUT there.
    reel(LOGID_R, "RL00");
    reel(LOGID_P1, "RL01");
    edits({1});
    in(LOGID_R, kT0 + 15 * kSec);
    const uint32_t ids[3] = {1u << LOGID_P1, 0, 0};
    manual_time_track(dm(), ids);
    EXPECT_EQ(in_of(LOGID_P1), 1000 + 10 * kSec + 5 * kSec);
    EXPECT_EQ(in_stat(LOGID_P1), DM_TCSTAT_TIMETRACK);
    EXPECT_EQ(dm_get_time_track_spd(dm(), LOGID_P1), 1000);
    EXPECT_EQ(in_of(LOGID_R), kT0 + 15 * kSec); // the recorder's own IN was set
    EXPECT_EQ(dm_get_time_track(dm())->pos[LOGID_P1].tcfield, 1000 + 15 * kSec);
}

TEST_F(TimeTrack, ManualTimeTrackTakesTheRecorderFromTheLastEditWhenItHasNoIn)
{
    reel(LOGID_R, "RL00");
    reel(LOGID_P1, "RL01");
    edits({1});
    const uint32_t ids[3] = {1u << LOGID_P1, 0, 0};
    manual_time_track(dm(), ids);
    EXPECT_EQ(in_of(LOGID_R), kT0 + 10 * kSec);
    EXPECT_EQ(in_stat(LOGID_R), DM_TCSTAT_TIMETRACK);
    EXPECT_EQ(in_of(LOGID_P1), 1000 + 10 * kSec);
}

TEST_F(TimeTrack, ManualTimeTrackWithButtEditTakesTheRecordersPosition)
{
    zek_init_set_butt_edit(init(), 1);
    cur_time(LOGID_R, 0x01001500u);
    reel(LOGID_R, "RL00");
    reel(LOGID_P1, "RL01");
    edits({1});
    const uint32_t ids[3] = {1u << LOGID_P1, 0, 0};
    manual_time_track(dm(), ids);
    EXPECT_EQ(in_of(LOGID_R), kT0 + 15 * kSec);
    EXPECT_EQ(in_of(LOGID_P1), 1000 + 15 * kSec);
}

TEST_F(TimeTrack, ManualTimeTrackSkipsSourcesWithoutAnEarlierEdit)
{
    reel(LOGID_R, "RL00");
    reel(LOGID_P1, "RL01");
    reel(kP2, "RL02");
    edits({1});
    in(LOGID_R, kT0 + 15 * kSec);
    const uint32_t ids[3] = {(1u << LOGID_P1) | (1u << kP2), 0, 0};
    manual_time_track(dm(), ids);
    EXPECT_EQ(in_stat(LOGID_P1), DM_TCSTAT_TIMETRACK);
    EXPECT_EQ(in_stat(kP2), DM_TCSTAT_INVALID);
}

// ---------------------------------------------------------------- new page

TEST_F(TimeTrack, ParticipatingIds)
{
    zek_init_set_edl_auto_time_track(init(), 0);
    EXPECT_EQ(att_chk_id(LOGID_R), 1);
    EXPECT_EQ(att_chk_id(LOGID_AUX8), 1);
    EXPECT_EQ(att_chk_id(LOGID_UNMNT1), 0);
    EXPECT_EQ(att_chk_id(LOGID_PP), 0);
    EXPECT_EQ(att_chk_id(LOGID_VQE8), 0);
    zek_init_set_edl_auto_time_track(init(), 1);
    EXPECT_EQ(att_chk_id(LOGID_PP), 1);
    EXPECT_EQ(att_chk_id(LOGID_VQE8), 1);
    EXPECT_EQ(att_chk_id(LOGID_FM1), 0);
}

TEST_F(TimeTrack, NewPageOfACutContinuesFromTheOuts)
{
    auto dc = std::make_unique<DC_DATA>();
    lm_kit::make_cut(dc.get(), 1, kT0, 10 * kSec);
    dc->bkg.aroll.time.out_type = 1;
    in(LOGID_P1, 5 * kT0);
    dm_set_inpoint_stat(dm(), LOGID_P1, DM_TCSTAT_TIMETRACK);
    in(kP3, 5 * kT0);
    dm_set_inpoint_stat(dm(), kP3, DM_TCSTAT_TIMETRACK);
    auto_time_track(dm(), dc.get());
    EXPECT_EQ(in_of(LOGID_R), kT0 + 10 * kSec);
    EXPECT_EQ(in_stat(LOGID_R), DM_TCSTAT_SET);
    EXPECT_EQ(in_of(LOGID_P1), 1000 + 10 * kSec);
    EXPECT_EQ(in_stat(LOGID_P1), DM_TCSTAT_TIMETRACK);
    EXPECT_EQ(dm_get_inpoint_fld(dm(), LOGID_P1), 1);
    EXPECT_EQ(in_stat(kP3), DM_TCSTAT_SET); // an earlier derived IN becomes set
    EXPECT_EQ(dm_get_time_track(dm())->pos[LOGID_P1].tcfield, 1000 + 10 * kSec);
}

TEST_F(TimeTrack, NewPageOfAMixRunsTheFromSourceTheRecorderDurationAtItsSpeed)
{
    auto dc = std::make_unique<DC_DATA>();
    lm_kit::make_cut(dc.get(), 1, kT0, 10 * kSec);
    dc->bkg.eff_typ = DM_EFF_MIX;
    dc->bkg.aroll.time.dmc = 500;
    dc->bkg.rec.time.out_type = 1;
    auto_time_track(dm(), dc.get());
    EXPECT_EQ(in_of(LOGID_P1), 1000 + 5 * kSec);
    EXPECT_EQ(dm_get_inpoint_fld(dm(), LOGID_P1), 1);
}

TEST_F(TimeTrack, NewPageTakesTheReportedOutAndSpeed)
{
    // A device that reported its out point and speed at record-off: that
    // position is taken as set.
    auto dc = std::make_unique<DC_DATA>();
    lm_kit::make_cut(dc.get(), 1, kT0, 10 * kSec);
    in(LOGID_P1, 0); // the type of the IN is that of the device
    dm_kit::speed(dm(), LOGID_P1, 1000); // a source with a variable speed takes the reported one
    report_rec_off(0x02000000u, 1500);
    auto_time_track(dm(), dc.get());
    EXPECT_EQ(in_of(LOGID_P1), 2 * kT0);
    EXPECT_EQ(in_stat(LOGID_P1), DM_TCSTAT_SET);
    EXPECT_EQ(dm_get_dmc_speed(dm(), LOGID_P1), 1500);
    EXPECT_EQ(dm_get_dmc_valid_flag(dm(), LOGID_P1), 1);
}

TEST_F(TimeTrack, NewPageWithAReportedSpeedOutOfRangeMakesTheSpeedInvalid)
{
    auto dc = std::make_unique<DC_DATA>();
    lm_kit::make_cut(dc.get(), 1, kT0, 10 * kSec);
    in(LOGID_P1, 0);
    dm_kit::speed(dm(), LOGID_P1, 1000);
    report_rec_off(0x02000000u, 3001);
    auto_time_track(dm(), dc.get());
    EXPECT_EQ(in_of(LOGID_P1), 2 * kT0);
    EXPECT_EQ(dm_get_dmc_valid_flag(dm(), LOGID_P1), 0);
    EXPECT_EQ(dm_get_dmc_speed(dm(), LOGID_P1), 1000);
}

TEST_F(TimeTrack, NewPageOfASourceWithSpeedEventsWithoutAReportClearsItsIn)
{
    auto dc = std::make_unique<DC_DATA>();
    lm_kit::make_cut(dc.get(), 1, kT0, 10 * kSec);
    in(LOGID_P1, kT0);
    DMCEVT ev{};
    ev.spd = 500;
    ev.time = 10;
    ev.type = DM_DMCEVT_TYP_STEP;
    uint8_t e = 0;
    dm_dmcevt_str(dm(), &ev, LOGID_P1, &e);
    ASSERT_EQ(dm_dmcevt_chk_spd_evt(dm(), LOGID_P1), 1);
    auto_time_track(dm(), dc.get());
    EXPECT_EQ(in_stat(LOGID_P1), DM_TCSTAT_INVALID);
    // After a recording (store type record) such a source keeps its IN.
    in(LOGID_P1, kT0);
    time_track_set_str_rec();
    auto_time_track(dm(), dc.get());
    time_track_clr_str_rec();
    EXPECT_EQ(in_of(LOGID_P1), 1000 + 10 * kSec);
    EXPECT_EQ(in_stat(LOGID_P1), DM_TCSTAT_TIMETRACK);
}

TEST_F(TimeTrack, StoreTypeRecordFlag)
{
    time_track_set_str_rec();
    EXPECT_EQ(Att_Store_Type_Rec, 1);
    time_track_clr_str_rec();
    EXPECT_EQ(Att_Store_Type_Rec, 0);
}

} // namespace
} // namespace timing_kit

namespace timing_kit {
namespace {

TEST_F(TimeTrack, KeyScriptTimeTrack)
{
    reel(LOGID_R, "RL00");
    reel(LOGID_P1, "RL01");
    edits({1});
    in(LOGID_R, kT0 + 15 * kSec);
    keys({"P1", "TIME TRACK"});
    EXPECT_EQ(in_of(LOGID_P1), 1000 + 15 * kSec);
    EXPECT_EQ(in_stat(LOGID_P1), DM_TCSTAT_TIMETRACK);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    // Moving the recorder IN 10 frames later moves the tracked source along.
    keys({"RECORDER"});
    enter("+10");
    keys({"SET IN"});
    EXPECT_EQ(in_of(LOGID_R), kT0 + 15 * kSec + 10 * kFrame);
    EXPECT_EQ(in_of(LOGID_P1), 1000 + 15 * kSec + 10 * kFrame);
}

} // namespace
} // namespace timing_kit

namespace timing_kit {
namespace {

TEST_F(TimeTrack, NewPageOfAKeyAndItsCRollsAndAudio)
{
    auto dc = std::make_unique<DC_DATA>();
    lm_kit::make_cut(dc.get(), 1, kT0, 10 * kSec);
    dc->bkg.eff_typ = DM_EFF_KEY;
    dc->bkg.key.type = DM_KEY_CUT_IN;
    dc->bkg.key.delay = kSec;
    lm_kit::source(&dc->bkg.broll, uint8_t(kP2), 3 * kT0, 9 * kSec);
    lm_kit::source(&dc->bkg.audio, uint8_t(kP3), 4 * kT0, 10 * kSec);
    lm_kit::source(&dc->bkg.croll[kP5], uint8_t(kP5), 5 * kT0, 10 * kSec);
    lm_kit::source(&dc->bkg.croll[6], 7, 6 * kT0, 10 * kSec); // not under its own index: not in use
    auto_time_track(dm(), dc.get());
    EXPECT_EQ(in_of(kP2), 3 * kT0 + 10 * kSec - kSec);
    EXPECT_EQ(in_of(kP3), 4 * kT0 + 10 * kSec);
    EXPECT_EQ(in_of(kP5), 5 * kT0 + 10 * kSec);
    EXPECT_EQ(in_stat(7), DM_TCSTAT_INVALID);
    EXPECT_EQ(in_of(LOGID_P1), 1000 + 10 * kSec); // KEY: the A roll continues from its OUT
}

TEST_F(TimeTrack, NewPageWithButtEditSetsTheReportedInDerived)
{
    zek_init_set_butt_edit(init(), 1);
    auto dc = std::make_unique<DC_DATA>();
    lm_kit::make_cut(dc.get(), 1, kT0, 10 * kSec);
    in(LOGID_P1, 0);
    report_rec_off(0x02000000u, 1000);
    auto_time_track(dm(), dc.get());
    EXPECT_EQ(in_of(LOGID_P1), 2 * kT0);
    EXPECT_EQ(in_stat(LOGID_P1), DM_TCSTAT_TIMETRACK);
}

} // namespace
} // namespace timing_kit
