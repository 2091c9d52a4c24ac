// FIT of the SET IN, SET OUT and SET DURATION dialogs and the speed fit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/zekmain/support/timing_kit.h"

namespace timing_kit {
namespace {

// Puts an effect, a recorder duration and IN or OUT points into the shared dm() data, presses F1
// in a timing dialog and checks the points, statuses and dialog mode that result. The fitted
// duration depends on the part the monitored source plays in the effect: recorder, from, to or
// other. The missing point then follows from the one that is there. A refused fit leaves the data
// untouched and the dialog open. The speed fit divides the OUT - IN span by such a duration, with
// 1000 for equal lengths and -1 for a refusal.
class TcFit : public Timing {
protected:
    // Opens the dialog of `which` (0 IN, 1 OUT, 2 duration) on the monitored
    // source and presses F1 (FIT).
    void fit(int which)
    {
        // A failed ASSERT_EQ returns from this helper and not from the test that called it, so the
        // caller's expectations still run, against a dialog that never received F1.
        if (which == 0) {
            keycode_dmmod_setin();
            ASSERT_EQ(mode(), DLG_MODE_SETIN);
            keycode_dlgmod_SetIn(DMK_F1, 0);
        } else if (which == 1) {
            keycode_dmmod_setout();
            ASSERT_EQ(mode(), DLG_MODE_SETOUT);
            keycode_dlgmod_SetOut(DMK_F1, 0);
        } else {
            keycode_dmmod_setdur();
            ASSERT_EQ(mode(), DLG_MODE_SETDUR);
            keycode_dlgmod_SetDur(DMK_F1, 0);
        }
    }
    // The recorder from 01:00:00:00 for `d` fields.
    static void rec(int32_t d)
    {
        in(LOGID_R, kT0);
        dur(LOGID_R, d);
    }
    // A CUT has no to source: LOGID_PGM_MAX is stored in its place and the `to` argument is
    // ignored. The defaults make LOGID_P1 the from source and kP2 the to source, which the role
    // tables below rely on.
    static void effect(uint8_t eff, uint32_t from = LOGID_P1, uint32_t to = kP2)
    {
        dm_set_efftype(dm(), eff);
        dm_set_fromsrc(dm(), from);
        dm_set_tosrc(dm(), eff == DM_EFF_CUT ? uint32_t(LOGID_PGM_MAX) : to);
    }
};

TEST_F(TcFit, InFitOfACutSourceTakesTheRecorderDuration)
{
    // OUT 00:00:20:00, no IN, CUT, recorder 10 s: IN 00:00:10:00, duration
    // 10 s computed, IN and OUT set.
    effect(DM_EFF_CUT);
    rec(10 * kSec);
    out(LOGID_P1, 20 * kSec);
    select({LOGID_P1});
    fit(0);
    EXPECT_EQ(in_of(LOGID_P1), 10 * kSec);
    EXPECT_EQ(in_stat(LOGID_P1), DM_TCSTAT_SET);
    EXPECT_EQ(out_stat(LOGID_P1), DM_TCSTAT_SET);
    EXPECT_EQ(dur_of(LOGID_P1), 10 * kSec);
    EXPECT_EQ(dur_stat(LOGID_P1), DM_TCSTAT_IMAGINARY);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
}

TEST_F(TcFit, AtHalfSpeedTheInIsHalfTheDurationBeforeTheOut)
{
    effect(DM_EFF_CUT);
    rec(10 * kSec);
    out(LOGID_P1, 20 * kSec);
    dm_kit::speed(dm(), LOGID_P1, 500);
    select({LOGID_P1});
    fit(0);
    // At speed 500 a duration of 10 s uses 10 * 500 / 1000 = 5 s of the source, so the IN is 20 -
    // 5 = 15 s. The duration itself stays at the recorder's 10 s.
    EXPECT_EQ(in_of(LOGID_P1), 15 * kSec);
    EXPECT_EQ(dur_of(LOGID_P1), 10 * kSec);
}

// The keyboard buzzer tells the outcome: the MARK beep after a fit, the
// error beep when it is refused.
TEST_F(TcFit, TheBuzzerTellsTheOutcome)
{
    zek_setup_set_mark_beep(zek_setup_get_cur_setup_data(), 1);
    zek_setup_set_error_beep(zek_setup_get_cur_setup_data(), 1);
    // Returns the last byte of the buzzer messages. A reading uses them up: the {1} of the first
    // fit is absent from the later {3}. That is why beeps() is also called with its result
    // dropped, just before F1.
    const auto beeps = [this] {
        std::vector<int> out;
        for (const auto &p : pips())
            if (p.aid == 0x2003 && p.data.size() == 3 && p.data[0] == 0x80 && p.data[1] == 0x03)
                out.push_back(p.data[2]);
        return out;
    };
    effect(DM_EFF_CUT);
    rec(10 * kSec);
    out(LOGID_P1, 20 * kSec);
    select({LOGID_P1});
    keycode_dmmod_setin();
    ASSERT_EQ(mode(), DLG_MODE_SETIN);
    beeps();
    keycode_dlgmod_SetIn(DMK_F1, 0);
    EXPECT_EQ(beeps(), std::vector<int>{1});
    EXPECT_EQ(mode(), DLG_MODE_INIT);

    // An OUT fit without an IN is refused with the error beep.
    dm_init_dmdata(dm());
    effect(DM_EFF_CUT);
    rec(10 * kSec);
    out(LOGID_P1, 20 * kSec);
    keycode_dmmod_setout();
    ASSERT_EQ(mode(), DLG_MODE_SETOUT);
    beeps();
    keycode_dlgmod_SetOut(DMK_F1, 0);
    EXPECT_EQ(beeps(), std::vector<int>{3});
    EXPECT_EQ(mode(), DLG_MODE_SETOUT);
}

// One case of the role table. Both -1 and -2 in want_dur mean refusal; -2 also makes the loop
// leave out the recorder's duration. A from_dur of 0 is stored as a real duration, unlike -1.
struct FitRow {
    const char *name;
    uint8_t eff;
    uint8_t keytype;
    uint32_t id;       // the fitted source
    int which;         // 0 IN, 1 OUT, 2 duration
    int32_t from_dur;  // -1 none
    int32_t to_dur;    // -1 none
    int32_t want_dur;  // -1: the fit is refused; -2 refused, the recorder has no duration
};

TEST_F(TcFit, TheDurationFollowsTheRoleOfTheSource)
{
    const int32_t S = kSec;
    // The loop sets a key delay of 1 s, a key transition of 2 s, a transition of 1 s and, unless
    // it is the fitted source, a recorder of 10 s. So the recorder of a KEY fade out gets 5 + 2 =
    // 7 s, the to source of a MIX 10 - 2 = 8 s and that of a KEY cut in 10 - 1 = 9 s. The
    // transition of a MIX does not enter: 2 + 8 stays 10 s.
    const FitRow rows[] = {
        {"recorder of a MIX adds A and B", DM_EFF_MIX, 0, LOGID_R, 1, 2 * S, 8 * S, 10 * S},
        {"recorder of a WIPE adds A and B", DM_EFF_WIPE, 0, LOGID_R, 1, 3 * S, 4 * S, 7 * S},
        {"recorder of a MIX without a B duration", DM_EFF_MIX, 0, LOGID_R, 1, 2 * S, -1, -1},
        {"recorder of a CUT takes A", DM_EFF_CUT, 0, LOGID_R, 1, 6 * S, -1, 6 * S},
        {"recorder of a CUT with A of zero", DM_EFF_CUT, 0, LOGID_R, 1, 0, -1, -1},
        {"recorder of a CUT without A", DM_EFF_CUT, 0, LOGID_R, 1, -1, -1, -1},
        {"recorder of a KEY fade out adds the key transition", DM_EFF_KEY, DM_KEY_FADE_OUT, LOGID_R, 1, 5 * S, 5 * S,
         7 * S},
        {"recorder of a KEY cut in takes A", DM_EFF_KEY, DM_KEY_CUT_IN, LOGID_R, 1, 5 * S, 5 * S, 5 * S},
        // The check's B roll of a MIX runs from the A roll's end to the
        // recorder's: the from source keeps its share.
        {"from of a MIX: recorder less B", DM_EFF_MIX, 0, LOGID_P1, 1, 3 * S, -1, 3 * S},
        {"from of a MIX without a recorder duration", DM_EFF_MIX, 0, LOGID_P1, 1, 3 * S, -1, -2},
        {"to of a MIX: recorder less A", DM_EFF_MIX, 0, kP2, 1, 2 * S, -1, 8 * S},
        {"to of a KEY cut in: recorder less the delay", DM_EFF_KEY, DM_KEY_CUT_IN, kP2, 1, -1, -1, 9 * S},
        {"to of a KEY mix out: recorder less the transition", DM_EFF_KEY, DM_KEY_MIX_OUT, kP2, 1, -1, -1, 8 * S},
        {"from of a KEY fade out: recorder less the transition", DM_EFF_KEY, DM_KEY_FADE_OUT, LOGID_P1, 1, -1, -1,
         8 * S},
        {"from of a KEY cut in: the recorder", DM_EFF_KEY, DM_KEY_CUT_IN, LOGID_P1, 1, -1, -1, 10 * S},
        {"from of a CUT is another source", DM_EFF_CUT, 0, LOGID_P1, 1, -1, -1, 10 * S},
        {"other source of a MIX", DM_EFF_MIX, 0, kP3, 1, 2 * S, 8 * S, 10 * S},
        {"from of a MAN is another source", DM_EFF_MAN, 0, LOGID_P1, 1, -1, -1, 10 * S},
    };
    for (const FitRow &r : rows) {
        SCOPED_TRACE(r.name);
        dm_init_dmdata(dm());
        // A refused row leaves its dialog open and skips the rest of the body, so the dialog state
        // is reset at the start of a row.
        keycode_init_dlg();
        effect(r.eff);
        dm_set_keytype(dm(), r.keytype);
        TCDUR t{};
        TcSetDurData(&t, 1 * kSec, TC_TYPE_30ND);
        dm_set_keydly(dm(), &t);
        TcSetDurData(&t, 2 * kSec, TC_TYPE_30ND);
        dm_set_keytrans(dm(), &t);
        TcSetDurData(&t, 1 * kSec, TC_TYPE_30ND);
        dm_set_trans(dm(), &t);
        in(LOGID_R, kT0);
        if (r.id != LOGID_R && r.want_dur != -2)
            dur(LOGID_R, 10 * kSec);
        in(LOGID_P1, 2 * kT0);
        // P1 gets its duration even when it is the fitted source. The from source of a MIX needs
        // that: its own 3 s are its share, and the fit keeps them instead of taking the recorder's
        // 10 s.
        if (r.from_dur >= 0)
            dur(LOGID_P1, r.from_dur);
        in(kP2, 3 * kT0);
        if (r.to_dur >= 0 && r.id != kP2)
            dur(kP2, r.to_dur);
        in(kP3, 4 * kT0);
        select({r.id});
        settle_types();
        // Copied after settle_types(), so changes made by that call do not count against a refused
        // fit.
        auto before = dm_copy();
        const int32_t in_before = in_of(r.id);
        fit(r.which);
        if (r.want_dur < 0) {
            EXPECT_TRUE(same_dm(before.get()));
            EXPECT_EQ(mode(), r.which == 0 ? DLG_MODE_SETIN : r.which == 1 ? DLG_MODE_SETOUT : DLG_MODE_SETDUR);
            EXPECT_NE(mode(), DLG_MODE_INIT);
            continue;
        }
        EXPECT_EQ(dur_of(r.id), r.want_dur);
        EXPECT_EQ(in_of(r.id), in_before);
        EXPECT_EQ(out_of(r.id), in_before + r.want_dur);
        EXPECT_EQ(dur_stat(r.id), DM_TCSTAT_IMAGINARY);
        EXPECT_EQ(mode(), DLG_MODE_INIT);
    }
}

// One case of which points exist before the fit. No row has both, so a distance of 10 s afterwards
// shows that the fit computed the missing one.
struct PreRow {
    const char *name;
    int which;
    bool has_in, has_out;
    bool ok;
};

TEST_F(TcFit, EachFitNeedsItsPoint)
{
    const PreRow rows[] = {
        {"IN fit needs the OUT", 0, true, false, false},
        {"IN fit with the OUT", 0, false, true, true},
        {"OUT fit needs the IN", 1, false, true, false},
        {"OUT fit with the IN", 1, true, false, true},
        {"duration fit needs a point", 2, false, false, false},
        {"duration fit with the IN", 2, true, false, true},
        {"duration fit with the OUT", 2, false, true, true},
    };
    for (const PreRow &r : rows) {
        SCOPED_TRACE(r.name);
        dm_init_dmdata(dm());
        keycode_init_dlg();
        effect(DM_EFF_CUT);
        rec(10 * kSec);
        if (r.has_in)
            in(LOGID_P1, kT0);
        if (r.has_out)
            out(LOGID_P1, kT0 + 30 * kSec);
        select({LOGID_P1});
        settle_types();
        auto before = dm_copy();
        fit(r.which);
        if (!r.ok) {
            EXPECT_TRUE(same_dm(before.get()));
            continue;
        }
        EXPECT_EQ(out_of(LOGID_P1) - in_of(LOGID_P1), 10 * kSec);
    }
}

// Both points are set 30 s apart while the recorder gives 10 s, so one has to yield. A set IN
// wins: the OUT moves to kT0 + 10 s and becomes IMAGINARY. The duration is stored as SET here,
// whereas the IN and OUT fits leave it IMAGINARY.
TEST_F(TcFit, DurationFitComputesTheOutFromASetIn)
{
    effect(DM_EFF_CUT);
    rec(10 * kSec);
    in(LOGID_P1, kT0);
    out(LOGID_P1, kT0 + 30 * kSec);
    select({LOGID_P1});
    fit(2);
    EXPECT_EQ(in_of(LOGID_P1), kT0);
    EXPECT_EQ(out_of(LOGID_P1), kT0 + 10 * kSec);
    EXPECT_EQ(dur_stat(LOGID_P1), DM_TCSTAT_SET);
    EXPECT_EQ(in_stat(LOGID_P1), DM_TCSTAT_SET);
    EXPECT_EQ(out_stat(LOGID_P1), DM_TCSTAT_IMAGINARY);
}

TEST_F(TcFit, DurationFitComputesTheInWhenTheInWasComputed)
{
    effect(DM_EFF_CUT);
    rec(10 * kSec);
    in(LOGID_P1, kT0);
    // The status is overwritten after in() has stored the point. A computed IN is the one that
    // gives way, so the set OUT is kept and the IN becomes 30 - 10 = 20 s after kT0.
    dm_set_inpoint_stat(dm(), LOGID_P1, DM_TCSTAT_IMAGINARY);
    out(LOGID_P1, kT0 + 30 * kSec);
    select({LOGID_P1});
    fit(2);
    EXPECT_EQ(in_of(LOGID_P1), kT0 + 20 * kSec);
    EXPECT_EQ(out_of(LOGID_P1), kT0 + 30 * kSec);
    EXPECT_EQ(in_stat(LOGID_P1), DM_TCSTAT_IMAGINARY);
    EXPECT_EQ(out_stat(LOGID_P1), DM_TCSTAT_SET);
}

TEST_F(TcFit, NoMonitoredSourceIsRefused)
{
    effect(DM_EFF_CUT);
    rec(10 * kSec);
    out(LOGID_P1, kT0);
    select({LOGID_P1});
    keycode_dmmod_setin();
    // The monitored source is removed after the dialog has opened, so it is F1 that meets the
    // missing source. fit() cannot be used here because it opens the dialog and presses the key in
    // one go.
    Mon_Sel = LOGID_PGM_MAX;
    settle_types();
    auto before = dm_copy();
    keycode_dlgmod_SetIn(DMK_F1, 0);
    EXPECT_TRUE(same_dm(before.get()));
    EXPECT_EQ(mode(), DLG_MODE_SETIN);
}

TEST_F(TcFit, AChangedFitIsKeptForLastX)
{
    effect(DM_EFF_CUT);
    rec(10 * kSec);
    out(LOGID_P1, 20 * kSec);
    select({LOGID_P1});
    fit(0);
    // The state before the fit is kept as one entry. Recalling it takes the fit back, so the IN,
    // which did not exist before, is INVALID again.
    EXPECT_EQ(Last_x_buf.store_index, 1);
    last_x_buf_recall();
    EXPECT_EQ(in_stat(LOGID_P1), DM_TCSTAT_INVALID);
}

// ---------------------------------------------------------------- speed fit

struct SpeedRow {
    const char *name;
    uint8_t eff;
    uint8_t keytype;
    uint32_t id;
    int32_t span;     // OUT - IN of the source; -1 no OUT
    int32_t rec_dur;  // -1 none
    int32_t from_dur; // -1 none
    int32_t to_dur;   // -1 none
    const char *pad;
    int32_t want;
};

TEST_F(TcFit, SpeedFit)
{
    const int32_t S = kSec;
    // The speed is 1000 * span / base, the base being the recorder's duration less the share of
    // the other side. A MIX from source beside a to duration of 4 s gives 12 / (10 - 4), so 2000.
    // Pad entry 00002000 is 20 s and replaces the recorder, so 20 / 20 gives 1000. A base of zero
    // yields 0 for the from source of a MIX but -1 for the to source.
    const SpeedRow rows[] = {
        {"20 s against a recorder of 10 s", DM_EFF_CUT, 0, LOGID_P1, 20 * S, 10 * S, -1, -1, "", 2000},
        {"5 s against 10 s", DM_EFF_CUT, 0, LOGID_P1, 5 * S, 10 * S, -1, -1, "", 500},
        {"pad with a minus sign", DM_EFF_CUT, 0, LOGID_P1, 20 * S, 10 * S, -1, -1, "-00001000", -1},
        {"pad duration 20 s", DM_EFF_CUT, 0, LOGID_P1, 20 * S, 10 * S, -1, -1, "00002000", 1000},
        {"pad invalid", DM_EFF_CUT, 0, LOGID_P1, 20 * S, 10 * S, -1, -1, "00006000", -1},
        {"no OUT", DM_EFF_CUT, 0, LOGID_P1, -1, 10 * S, -1, -1, "", -1},
        {"IN equals OUT", DM_EFF_CUT, 0, LOGID_P1, 0, 10 * S, -1, -1, "", -1},
        {"no recorder duration", DM_EFF_CUT, 0, LOGID_P1, 20 * S, -1, -1, -1, "", -1},
        {"from of a MIX: less the to duration", DM_EFF_MIX, 0, LOGID_P1, 12 * S, 10 * S, -1, 4 * S, "", 2000},
        {"from of a MIX: to as long as the recorder", DM_EFF_MIX, 0, LOGID_P1, 12 * S, 10 * S, -1, 10 * S, "", 0},
        {"from of a MIX: no to duration", DM_EFF_MIX, 0, LOGID_P1, 20 * S, 10 * S, -1, -1, "", 2000},
        {"to of a MIX: less the from duration", DM_EFF_MIX, 0, kP2, 16 * S, 10 * S, 2 * S, -1, "", 2000},
        {"to of a MIX: from as long as the recorder", DM_EFF_MIX, 0, kP2, 16 * S, 10 * S, 10 * S, -1, "", -1},
        {"other of a MIX", DM_EFF_MIX, 0, kP3, 20 * S, 10 * S, 2 * S, 2 * S, "", 2000},
        {"from of a KEY fade out", DM_EFF_KEY, DM_KEY_FADE_OUT, LOGID_P1, 16 * S, 10 * S, -1, -1, "", 2000},
        {"from of a KEY cut in", DM_EFF_KEY, DM_KEY_CUT_IN, LOGID_P1, 20 * S, 10 * S, -1, -1, "", 2000},
        {"to of a KEY cut in: less the delay", DM_EFF_KEY, DM_KEY_CUT_IN, kP2, 18 * S, 10 * S, -1, -1, "", 2000},
        {"to of a KEY mix out: less the transition", DM_EFF_KEY, DM_KEY_MIX_OUT, kP2, 16 * S, 10 * S, -1, -1, "",
         2000},
        {"to of a KEY with the recorder below the delay", DM_EFF_KEY, DM_KEY_CUT_IN, kP2, 16 * S, 1 * S / 2, -1, -1,
         "", -1},
    };
    for (const SpeedRow &r : rows) {
        SCOPED_TRACE(r.name);
        dm_init_dmdata(dm());
        // Digits left on the pad by the row before would be taken as the duration.
        scrpad_data_clear(pad());
        effect(r.eff);
        dm_set_keytype(dm(), r.keytype);
        TCDUR t{};
        TcSetDurData(&t, 1 * kSec, TC_TYPE_30ND);
        dm_set_keydly(dm(), &t);
        TcSetDurData(&t, 2 * kSec, TC_TYPE_30ND);
        dm_set_keytrans(dm(), &t);
        in(LOGID_R, kT0);
        if (r.rec_dur >= 0)
            dur(LOGID_R, r.rec_dur);
        if (r.from_dur >= 0 && r.id != LOGID_P1)
            dur(LOGID_P1, r.from_dur);
        if (r.to_dur >= 0 && r.id != kP2)
            dur(kP2, r.to_dur);
        in(r.id, kT0);
        if (r.span >= 0)
            out(r.id, kT0 + r.span);
        enter(r.pad);
        EXPECT_EQ(tc_speed_fit(r.id), r.want);
    }
}

// Duration comes first, then the span: 10 * 1000 / 3 = 3333.3 becomes 3333, and the negative case
// is cut toward zero to -3333, not down to -3334. A zero duration returns 0. The speed range is
// not applied at this level, so 3333 passes.
TEST_F(TcFit, SpeedFitCalculationTruncates)
{
    EXPECT_EQ(tc_speed_fit_calc(3 * kSec, 10 * kSec, 1000), 3333);
    EXPECT_EQ(tc_speed_fit_calc(3 * kSec, -10 * kSec, 1000), -3333);
    EXPECT_EQ(tc_speed_fit_calc(0, 10 * kSec, 1000), 0);
}

// The kinds are 0 recorder, 1 from, 2 to and 3 another source. P1 is stored as the from source
// throughout, yet under MAN and CUT it counts as 3 and so takes the recorder's full duration.
TEST_F(TcFit, FitKindOfTheMonitoredSource)
{
    effect(DM_EFF_MIX);
    EXPECT_EQ(tc_data_fit_get_edit_src(dm(), LOGID_R), 0);
    EXPECT_EQ(tc_data_fit_get_edit_src(dm(), LOGID_P1), 1);
    EXPECT_EQ(tc_data_fit_get_edit_src(dm(), kP2), 2);
    EXPECT_EQ(tc_data_fit_get_edit_src(dm(), kP3), 3);
    effect(DM_EFF_MAN);
    EXPECT_EQ(tc_data_fit_get_edit_src(dm(), LOGID_P1), 3);
    effect(DM_EFF_CUT);
    EXPECT_EQ(tc_data_fit_get_edit_src(dm(), LOGID_P1), 3);
}

// The two parts are judged singly as well as together: -2 and 3 are refused although they add up
// to 1, a zero is accepted beside a positive part, and two zeros are refused.
TEST_F(TcFit, JudgeOfTheFittedDuration)
{
    EXPECT_EQ(tc_fit_judge_dur(-2, 3), -1);
    EXPECT_EQ(tc_fit_judge_dur(0, 0), -1);
    EXPECT_EQ(tc_fit_judge_dur(0, 1), 0);
    EXPECT_EQ(tc_fit_judge_dur(2, 0), 0);
}

} // namespace
} // namespace timing_kit

namespace timing_kit {
namespace {

TEST_F(TcFit, KeyScriptFitAndSpeedFit)
{
    // FIT: recorder 10 s, P1's OUT 00:00:20:00 -> IN 00:00:10:00.
    rec(10 * kSec);
    out(LOGID_P1, 20 * kSec);
    keys({"P1", "SET IN", "F1"});
    EXPECT_EQ(in_of(LOGID_P1), 10 * kSec);
    EXPECT_EQ(dur_stat(LOGID_P1), DM_TCSTAT_IMAGINARY);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    // Speed fit: IN and OUT 20 s apart against the recorder's 10 s -> 2000.
    in(LOGID_P1, 0);
    out(LOGID_P1, 20 * kSec);
    EXPECT_EQ(tc_speed_fit(LOGID_P1), 2000);
    // P1 is still the selected source from the first key sequence. F1 in DMC stores the speed and
    // raises its valid flag.
    keys({"DMC", "F1"});
    EXPECT_EQ(dm_get_dmc_valid_flag(dm(), LOGID_P1), 1);
    EXPECT_EQ(dm_get_dmc_speed(dm(), LOGID_P1), 2000);
}

// Both ends of the range are included: 30 / 10 gives 3000 and (0 - 10) / 10 gives -1000. An OUT
// before the IN gives a negative speed, so a refusal has to be recognised by -1 itself and not by
// the sign.
TEST_F(TcFit, SpeedFitOutOfTheSpeedRangeIsRefused)
{
    rec(10 * kSec);
    in(LOGID_P1, 0);
    out(LOGID_P1, 31 * kSec); // 3100
    EXPECT_EQ(tc_speed_fit(LOGID_P1), -1);
    out(LOGID_P1, 30 * kSec); // 3000, the upper end
    EXPECT_EQ(tc_speed_fit(LOGID_P1), 3000);
    in(LOGID_P1, 11 * kSec);
    out(LOGID_P1, 0); // -1100
    EXPECT_EQ(tc_speed_fit(LOGID_P1), -1);
    in(LOGID_P1, 10 * kSec); // -1000, the lower end
    EXPECT_EQ(tc_speed_fit(LOGID_P1), -1000);
}

} // namespace
} // namespace timing_kit
