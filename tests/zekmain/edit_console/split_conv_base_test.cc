// CONV BASE of the SPLIT dialog: the edit described anew on the other
// decision base. The points of a side with a split move by its duration
// (scaled by each source's speed), the split turns its sign, a marked split
// point moves with it and the base toggles; converting back gives the first
// timecodes. Refusals leave the DM and its check as they were.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "tests/zekmain/support/split_kit.h"
#include "zekmain/auto_ex/ax_data.h"
#include "zekmain/auto_ex/ax_exec.h"

namespace {

using event_reel_kit::kFrame;
using key_console_kit::kP2;
using key_console_kit::kSec;
using key_console_kit::kT0;
using key_console_kit::tc_text;

using split_kit::kIn;
using split_kit::kOut;
using split_kit::kSplit;

class SplitConv : public split_kit::Base {
protected:
    void SetUp() override
    {
        split_kit::Base::SetUp();
        dm_set_editmode_on(dm(), DM_EDITMODE_VIDEO);
        dm_set_editmode_on(dm(), DM_EDITMODE_AUDIO1);
        cut_from_p1();
    }
    static int32_t in_of(uint32_t id) { return dm_get_inpoint(dm(), id)->tcfield; }
    static int32_t out_of(uint32_t id) { return dm_get_outpoint(dm(), id)->tcfield; }
    static std::string in_text(uint32_t id) { return tc_text(in_of(id), dm_get_inpoint(dm(), id)->tctype); }
    static std::string out_text(uint32_t id) { return tc_text(out_of(id), dm_get_outpoint(dm(), id)->tctype); }
    // CONV BASE through the key road: SPLIT opens the dialog, F2 converts.
    void conv_base()
    {
        key(kSplit);
        key(DMK_F2);
    }
    // Every point, duration and status of the sources of the edit and the
    // split fields, as text, for comparing whole edits.
    static std::string timing()
    {
        std::string s;
        for (uint32_t id : {uint32_t(LOGID_R), uint32_t(LOGID_P1), uint32_t(kP2)}) {
            const TCDATA &t = dm()->tcdata[id];
            s += std::to_string(id) + ": " + std::to_string(t.inpoint.stat) + " " + in_text(id) + " " +
                 std::to_string(t.outpoint.stat) + " " + out_text(id) + " " + std::to_string(t.duration.stat) +
                 " " + std::to_string(t.duration.dur.tcfield) + "\n";
        }
        for (int side : {kIn, kOut}) {
            const SPLITDATA &d = dm()->splitdata[side];
            s += "split " + std::to_string(side) + ": " + std::to_string(d.splitdatastat[0]) + "/" +
                 std::to_string(d.splitdatastat[1]) + " " + std::to_string(d.single_dur.tcfield) + " mark " +
                 std::to_string(d.marksrc) + " " + std::to_string(d.markpos.tcfield) + "\n";
        }
        s += "base " + std::to_string(dm_get_dmbase(dm())) + " key delay " +
             std::to_string(dm_get_keydly(dm())->tcfield) + "\n";
        return s;
    }
};

TEST_F(SplitConv, CutWithAnAudioDelayMovesEveryInPoint)
{
    set_single(kIn, 10);
    check();
    ASSERT_EQ(dc_get_ax_possible(dc()), 1);
    conv_base();
    EXPECT_EQ(err(), 0);
    EXPECT_EQ(in_of(LOGID_R), kT0 + 10);
    EXPECT_EQ(in_of(LOGID_P1), kT0 + 10 * kSec + 10);
    EXPECT_EQ(single(kIn), -10);
    EXPECT_EQ(dm_get_dmbase(dm()), 1);
    EXPECT_EQ(dm_get_split_data_stat(dm(), kIn), 1);
    // The recorder's OUT stays where it was; its duration follows.
    check();
    EXPECT_EQ(out_of(LOGID_R), kT0 + 10 * kSec);
    EXPECT_EQ(dm_get_duration(dm(), LOGID_R)->tcfield, 10 * kSec - 10);
    EXPECT_EQ(dm_get_dur_stat(dm(), LOGID_R), DM_TCSTAT_SET);
    EXPECT_EQ(dm_get_outpoint_stat(dm(), LOGID_R), DM_TCSTAT_IMAGINARY);
    // The dialog stays open on the step of the video base.
    EXPECT_EQ(mode(), DLG_MODE_SPLIT_IN);
    EXPECT_EQ(step(), DLG_STEP_SPLIT_VA);
}

// Converting to the other base and back gives the first timecodes: splits on
// either side and base, advance and delay, in each timecode type (drop frame
// skips its frame numbers at the minute).
TEST_F(SplitConv, ConvertingTwiceGivesTheFirstTimecodes)
{
    struct Case {
        const char *what;
        uint8_t type;
        uint8_t base;
        int side;
        int32_t split;
        const char *r_in;           // recorder IN before
        const char *r_point_after;  // the recorder's point of that side after the first conversion
        const char *p1_in_after;    // P1's IN after the first conversion
    };
    const Case cases[] = {
        {"audio delay in, non-drop", TC_TYPE_30ND, 0, kIn, 5 * kFrame, "00:00:59:28", "00:01:00:03", "00:01:10:03"},
        {"audio delay in, drop frame", TC_TYPE_30D, 0, kIn, 5 * kFrame, "00:00:59:28", "00:01:00:05", "00:01:10:05"},
        {"audio advance in, drop frame", TC_TYPE_30D, 0, kIn, -5 * kFrame, "00:01:00:04", "00:00:59:27",
         "00:01:09:29"},
        {"audio advance in, 25 frames", TC_TYPE_25, 0, kIn, -5 * kFrame, "00:01:00:03", "00:00:59:23",
         "00:01:09:23"},
        {"audio delay in, 24 frames", TC_TYPE_24, 0, kIn, 5 * kFrame, "00:00:59:22", "00:01:00:03",
         "00:01:10:03"},
        {"video advance in", TC_TYPE_30ND, 1, kIn, -8 * kFrame, "01:00:00:00", "00:59:59:22", "01:00:09:22"},
        {"video delay in, drop frame", TC_TYPE_30D, 1, kIn, 3 * kFrame, "00:09:59:29", "00:10:00:02",
         "00:10:10:02"},
        {"audio delay out", TC_TYPE_30ND, 0, kOut, 4 * kFrame, "01:00:00:00", "01:00:10:04", "01:00:10:00"},
        {"audio advance out, drop frame", TC_TYPE_30D, 0, kOut, -4 * kFrame, "00:00:50:00", "00:00:59:26",
         "00:01:00:02"},
        {"video advance out", TC_TYPE_30ND, 1, kOut, -6 * kFrame, "01:00:00:00", "01:00:09:24", "01:00:10:00"},
        {"video delay out, 25 frames", TC_TYPE_25, 1, kOut, 6 * kFrame, "01:00:00:00", "01:00:10:06",
         "01:00:10:00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        keycode_init_dlg();
        dm_all_init_split_data(dm());
        dm_set_dmbase(dm(), c.base);
        unsigned hh = 0, mm = 0, ss = 0, ff = 0;
        std::sscanf(c.r_in, "%x:%x:%x:%x", &hh, &mm, &ss, &ff);
        TCPOS r{};
        ASSERT_EQ(TcCnvHMSFField(&r, hh << 24 | mm << 16 | ss << 8 | ff, c.type), 0);
        const int32_t second = TcGetInfField(TCINF_01S, c.type);
        // Nothing of the last case's timing left to mix timecode types.
        for (uint32_t id : {uint32_t(LOGID_R), uint32_t(LOGID_P1)}) {
            dm_set_inpoint_stat(dm(), id, DM_TCSTAT_INVALID);
            dm_set_outpoint_stat(dm(), id, DM_TCSTAT_INVALID);
            dm_set_dur_stat(dm(), id, DM_TCSTAT_INVALID);
        }
        in(LOGID_R, r.tcfield, c.type);
        dur(LOGID_R, 10 * second, c.type);
        in(LOGID_P1, r.tcfield + 10 * second, c.type);
        set_single(c.side, c.split);
        check();
        ASSERT_EQ(dc_get_ax_possible(dc()), 1);
        const std::string before = timing();

        conv_base();
        EXPECT_EQ(err(), 0);
        EXPECT_EQ(dm_get_dmbase(dm()), c.base ^ 1);
        EXPECT_EQ(single(c.side), -c.split);
        check();
        EXPECT_EQ(c.side == kIn ? in_text(LOGID_R) : out_text(LOGID_R), c.r_point_after);
        EXPECT_EQ(in_text(LOGID_P1), c.p1_in_after);

        key(DMK_F2); // the dialog is still open
        EXPECT_EQ(err(), 0);
        check();
        EXPECT_EQ(timing(), before);
    }
}

// A source at another speed moves by the split scaled by its speed, rounded
// toward zero to a whole frame; the recorder moves by the whole split.
TEST_F(SplitConv, SourceSpeedScalesItsMove)
{
    struct Case {
        int32_t speed;
        int32_t split;
        int32_t p1_moved;
    };
    const Case cases[] = {
        {500, 10, 4},        // half of five frames is two and a half: two
        {500, 20, 10},       // exactly five fields would be half a frame: five frames is ten fields
        {500, -10, -4},      // toward zero for an advance too
        {2000, 6, 12},       // double speed
        {1000, 10, 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.speed) + " " + std::to_string(c.split));
        keycode_init_dlg();
        dm_all_init_split_data(dm());
        dm_set_dmbase(dm(), 0);
        in(LOGID_R, kT0);
        dur(LOGID_R, 10 * kSec);
        in(LOGID_P1, kT0 + 10 * kSec);
        dm_kit::speed(dm(), LOGID_P1, c.speed);
        set_single(kIn, c.split);
        check();
        ASSERT_EQ(dc_get_ax_possible(dc()), 1);
        conv_base();
        EXPECT_EQ(err(), 0);
        EXPECT_EQ(in_of(LOGID_R), kT0 + c.split);
        EXPECT_EQ(in_of(LOGID_P1), kT0 + 10 * kSec + c.p1_moved);
    }
}

TEST_F(SplitConv, MarkedSplitPointMovesWithTheEdit)
{
    // A split-in mark on P1 ten fields after its IN: an audio delay of ten.
    mark(3, {{LOGID_P1, 0x01001005}});
    check();
    ASSERT_EQ(dm_get_split_data_stat(dm(), kIn), 2);
    ASSERT_EQ(dc()->bkg.split.info[kIn].dur, 10);
    const std::string before = timing();
    conv_base();
    EXPECT_EQ(err(), 0);
    check();
    // The edit point is where the mark was; the mark is where the point was.
    EXPECT_EQ(in_of(LOGID_P1), kT0 + 10 * kSec + 10);
    EXPECT_EQ(dm()->splitdata[kIn].marksrc, LOGID_P1);
    EXPECT_EQ(dm()->splitdata[kIn].markpos.tcfield, kT0 + 10 * kSec);
    EXPECT_EQ(dc()->bkg.split.info[kIn].dur, -10);
    EXPECT_EQ(dm_get_dmbase(dm()), 1);
    key(DMK_F2);
    EXPECT_EQ(err(), 0);
    check();
    EXPECT_EQ(timing(), before);
}

// A mark source without a valid speed is moved at normal speed, and the
// converted edit holds that speed for it; a source with a valid speed keeps
// its own.
TEST_F(SplitConv, MarkSourceWithoutAValidSpeedTakesNormalSpeed)
{
    struct Case {
        const char *what;
        uint8_t valid;
        int32_t speed;
        int32_t speed_after;
    } cases[] = {
        {"no valid speed, a stale value", 0, -1, 1000},
        {"no valid speed, another stale value", 0, 2000, 1000},
        {"normal speed", 1, 1000, 1000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        keycode_init_dlg();
        dm_all_init_split_data(dm());
        dm_set_dmbase(dm(), 0);
        cut_from_p1();
        mark(3, {{LOGID_P1, 0x01001005}});
        dm_set_dmc_valid_flag(dm(), LOGID_P1, c.valid);
        dm_set_dmc_speed(dm(), LOGID_P1, c.speed);
        check();
        ASSERT_EQ(dm_get_split_data_stat(dm(), kIn), 2);
        conv_base();
        EXPECT_EQ(err(), 0);
        EXPECT_EQ(dm()->splitdata[kIn].markpos.tcfield, kT0 + 10 * kSec);
        EXPECT_EQ(dm_get_dmc_speed(dm(), LOGID_P1), c.speed_after);
        EXPECT_EQ(dm_get_dmc_valid_flag(dm(), LOGID_P1), c.valid);
    }
}

// The source whose point belongs to the transition or the key keeps it.
TEST_F(SplitConv, TransitionSourceKeepsItsPoint)
{
    trans(DM_EFF_MIX, 30, 5 * kSec);
    set_single(kIn, 10);
    check();
    ASSERT_EQ(dc_get_ax_possible(dc()), 1);
    const int32_t p2 = in_of(kP2);
    conv_base();
    EXPECT_EQ(err(), 0);
    EXPECT_EQ(in_of(LOGID_R), kT0 + 10);
    EXPECT_EQ(in_of(LOGID_P1), kT0 + 10 * kSec + 10);
    EXPECT_EQ(in_of(kP2), p2);
}

TEST_F(SplitConv, KeyInReducesTheKeyDelay)
{
    trans(DM_EFF_KEY, 0, 5 * kSec);
    dm_set_keytype(dm(), DM_KEY_CUT_IN);
    dm_kit::keydly(dm(), 2 * kSec);
    set_single(kIn, 10);
    check();
    ASSERT_EQ(dc_get_ax_possible(dc()), 1);
    const int32_t p2 = in_of(kP2);
    conv_base();
    EXPECT_EQ(err(), 0);
    EXPECT_EQ(dm_get_keydly(dm())->tcfield, 2 * kSec - 10);
    EXPECT_EQ(in_of(kP2), p2);
    EXPECT_EQ(in_of(LOGID_P1), kT0 + 10 * kSec + 10);
}

TEST_F(SplitConv, MixWithAShortARollCannotBeConverted)
{
    trans(DM_EFF_MIX, 30, 5 * kSec);
    set_single(kIn, 5 * kSec + 2); // longer than the A roll
    check();
    ASSERT_EQ(dc_get_ax_possible(dc()), 1);
    key(kSplit);
    const auto before = dm_copy();
    const auto dc_before = std::make_unique<DC_DATA>(*dc());
    key(DMK_F2);
    EXPECT_EQ(err(), DISP_ERROR_MSG_SPLT_CONVERT);
    EXPECT_EQ(err_line(), "CANNOT CONVERT BASE");
    EXPECT_TRUE(same_dm(before.get()));
    EXPECT_EQ(dm_get_dmbase(dm()), 0);
    EXPECT_EQ(dc()->bkg.split.info[kIn].dur, dc_before->bkg.split.info[kIn].dur);
}

// A point that cannot be formed stops the conversion: the edit and its base
// stay as they were.
TEST_F(SplitConv, APointThatCannotBeFormedLeavesTheEdit)
{
    set_single(kIn, -2000000000); // far before the start of the day
    check();
    ASSERT_EQ(dc_get_ax_possible(dc()), 1);
    key(kSplit);
    const auto before = dm_copy();
    key(DMK_F2);
    EXPECT_EQ(err(), DISP_ERROR_MSG_SPLT_CONVERT);
    EXPECT_TRUE(same_dm(before.get()));
    EXPECT_EQ(dm_get_dmbase(dm()), 0);
    // Neither can the check's point of a mark source on an edit without an
    // effect type.
    auto x = std::make_unique<DC_DATA>();
    x->bkg.rec.id = LOGID_R;
    x->bkg.eff_typ = DM_EFF_DEFAULT;
    TCPOS p{};
    EXPECT_EQ(split_conv_get_dc_inout(x.get(), LOGID_P1, kIn, &p), -1);
}

TEST_F(SplitConv, WithoutAutoEditTheSourcesThatPreventItAreShown)
{
    set_single(kIn, 10);
    dm_clr_inpoint(dm(), LOGID_P1);
    check();
    ASSERT_EQ(dc_get_ax_possible(dc()), 0);
    key(kSplit);
    const auto before = dm_copy();
    AX_SRC_DATA src{};
    ax_create_src_data(&src, AX_EDIT_REC);
    ASSERT_NE(src.ax_err.err_stat, 0);
    key(DMK_F2);
    EXPECT_EQ(err(), src.ax_err.err_stat);
    EXPECT_NE(err(), DISP_ERROR_MSG_SPLT_CONVERT);
    EXPECT_EQ(disp_get_cur_info()->dlg_info.err_lgid[0], src.ax_err.err_lgid[0]);
    EXPECT_TRUE(same_dm(before.get()));
}

// The timing checks of the transitions and the key types.
TEST_F(SplitConv, TimingChecks)
{
    struct Case {
        const char *what;
        uint8_t eff;
        uint8_t key_type;
        int32_t s_in, s_out; // 0: that side has no split
        bool open_end;
        int32_t r, a, b, t, d;
        int expected;
    };
    const Case cases[] = {
        {"mix: A roll as long as the split", DM_EFF_MIX, 0, 20, 0, false, 600, 20, 300, 30, 0, 0},
        {"mix: A roll shorter than the split", DM_EFF_MIX, 0, 22, 0, false, 600, 20, 300, 30, 0, 2},
        {"wipe: B roll after the rate shorter than an out split", DM_EFF_WIPE, 0, 0, -20, false, 600, 300, 49, 30,
         0, 2},
        {"wipe: B roll after the rate as long as it", DM_EFF_WIPE, 0, 0, -20, false, 600, 300, 50, 30, 0, 0},
        {"NAM open end: the B roll is not checked", DM_EFF_NAM, 0, 0, -20, true, 600, 300, 10, 30, 0, 0},
        {"fade in with a split in", DM_EFF_KEY, DM_KEY_FADE_IN, 2, 0, false, 600, 0, 300, 30, 0, 2},
        {"fade in: R minus the rate below H", DM_EFF_KEY, DM_KEY_FADE_IN, 0, -40, false, 60, 0, 0, 30, 0, 2},
        {"fade in: R minus the rate at H", DM_EFF_KEY, DM_KEY_FADE_IN, 0, -30, false, 60, 0, 0, 30, 0, 0},
        {"cut out: B shorter than the split in", DM_EFF_KEY, DM_KEY_CUT_OUT, 12, 0, false, 600, 0, 10, 30, 0, 2},
        {"cut out counts no rate", DM_EFF_KEY, DM_KEY_CUT_OUT, 0, -100, false, 200, 0, 100, 30, 0, 0},
        {"mix out: R - T - B below H", DM_EFF_KEY, DM_KEY_MIX_OUT, 0, -100, false, 200, 0, 100, 30, 0, 2},
        {"fade out with a split out", DM_EFF_KEY, DM_KEY_FADE_OUT, 0, -2, false, 600, 0, 100, 30, 0, 2},
        {"fade out open end", DM_EFF_KEY, DM_KEY_FADE_OUT, 0, -2, true, 600, 0, 100, 30, 0, 0},
        {"fade out: B shorter than the split in", DM_EFF_KEY, DM_KEY_FADE_OUT, 120, 0, false, 600, 0, 100, 30, 0,
         2},
        {"key in: delay shorter than the split in", DM_EFF_KEY, DM_KEY_MIX_IN, 20, 0, false, 600, 0, 300, 30, 10,
         2},
        {"key in to the end: R - D - T below H", DM_EFF_KEY, DM_KEY_MIX_IN, 0, -280, false, 400, 0, 300, 30, 100, 2},
        {"key in to the end: R - D - T at H", DM_EFF_KEY, DM_KEY_MIX_IN, 0, -270, false, 400, 0, 300, 30, 100, 0},
        {"key in to the end, no split out", DM_EFF_KEY, DM_KEY_MIX_IN, 0, 0, false, 400, 0, 300, 30, 100, 0},
        {"key in with a rate: R - T - B - D below H", DM_EFF_KEY, DM_KEY_WIPE_IN, 0, -80, false, 500, 0, 300, 30,
         100, 2},
        {"key in with a rate: at H", DM_EFF_KEY, DM_KEY_WIPE_IN, 0, -70, false, 500, 0, 300, 30, 100, 0},
        {"cut in: H not less than R - B - D", DM_EFF_KEY, DM_KEY_CUT_IN, 0, -100, false, 500, 0, 300, 30, 100, 2},
        {"cut in: H less than R - B - D", DM_EFF_KEY, DM_KEY_CUT_IN, 0, -99, false, 500, 0, 300, 30, 100, 0},
        {"cut edit: accepted", DM_EFF_CUT, 0, 600, -600, false, 10, 0, 0, 0, 0, 0},
        {"MAN edit: accepted", DM_EFF_MAN, 0, 600, -600, false, 10, 0, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto x = std::make_unique<DC_DATA>();
        x->edt_sts = DC_STS_EXEC | (c.open_end ? uint32_t{DC_STS_OPEN_END} : 0u);
        x->bkg.eff_typ = c.eff;
        x->bkg.key.type = c.key_type;
        x->bkg.split.info[kIn] = DC_SPLIT_INF{0, {}, c.s_in, static_cast<uint8_t>(c.s_in != 0 ? 3 : 0)};
        x->bkg.split.info[kOut] = DC_SPLIT_INF{0, {}, c.s_out, static_cast<uint8_t>(c.s_out != 0 ? 3 : 0)};
        x->bkg.rec.time.dur = c.r;
        x->bkg.aroll.time.dur = c.a;
        x->bkg.broll.time.dur = c.b;
        x->bkg.tran.rate = c.t;
        x->bkg.key.delay = c.d;
        EXPECT_EQ(split_conv_base_chk_err(x.get()), c.expected);
        EXPECT_EQ(err(), c.expected == 2 ? int(DISP_ERROR_MSG_SPLT_CONVERT) : 0);
        disp_set_dlg_err(0, 0);
    }
}

} // namespace
