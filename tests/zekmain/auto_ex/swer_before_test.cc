// Switcher before and track records of the auto-edit plan, whole and
// byte-exact: every effect of the standard edit, every switcher control,
// monitoring on and off, the preview bus on an AUX, the plan kinds, the
// first edit, correctors, second-field points and splits.
#include "tests/zekmain/support/swer_kit.h"

using namespace swer_kit;

namespace {

// Empty groups of the records, to build expected records by field.
const char *const kNoFirst = "00 0000 | 00 00 0000";
const char *const kCueBlk = "01 3F 80 0048";
const char *const kPreRec = "01 3F 80 0010";
const char *const kNoCcrFm = "00 00 0000 | 00 00 0000 | 00 00 0000";

struct EffRow {
    int code;
    const char *from, *to, *key, *all_stop, *tran, *key_ctrl;
    const char *tran1, *tran2; // automatic transitions of the track
};

// Record (kind 0) of the standard edit, control 0, monitoring "PVW BUS*",
// preview on the edit preview bus, region M/E1. A = P1 (0x11), B = P2
// (0x12), key 2 (bus 141 = 0x8D), rate 61 fields -> BCD 0x0030.
const EffRow kEffects[] = {
    {1, "01 01 0011", "00 00 0000", "00 00 00 0000", "01 02 00000000", "00 00 00 0000 00", "00 00 00",
     "00 00 0000 00000000", "00 00 0000 00000000"},
    {2, "01 01 0011", "01 01 0012", "00 00 00 0000", "01 02 00000000", "01 01 02 0000 00", "00 00 00",
     "01 01 0030 0000012C", "00 00 0000 00000000"},
    {3, "01 01 0011", "01 01 0012", "00 00 00 0000", "01 02 00000000", "01 01 04 0123 04", "00 00 00",
     "01 01 0030 0000012C", "00 00 0000 00000000"},
    {4, "01 01 0011", "01 01 0012", "00 00 00 0000", "01 02 00000000", "01 01 10 0000 00", "00 00 00",
     "01 01 0030 0000012C", "00 00 0000 00000000"},
    {5, "01 01 0011", "01 01 0012", "00 00 00 0000", "01 02 00000000", "01 01 08 0000 00", "00 00 00",
     "01 01 0030 0000012C", "00 00 0000 00000000"},
    {6, "01 01 0011", "01 01 0012", "00 00 00 0000", "01 02 00000000", "00 00 00 0000 00", "00 00 00",
     "00 00 0000 00000000", "00 00 0000 00000000"},
    // Keys in: first transition at the key delay (120), second when the key
    // goes at delay + B duration (360).
    {7, "01 01 0011", "00 00 0000", "01 01 8D 0012", "01 02 00200000", "01 04 00 0000 00", "01 02 00",
     "01 01 0000 00000078", "01 01 0000 00000168"},
    {8, "01 01 0011", "00 00 0000", "01 01 8D 0012", "01 02 00200000", "01 04 02 0000 00", "01 02 00",
     "01 01 0030 00000078", "01 01 0030 00000168"},
    {9, "01 01 0011", "00 00 0000", "01 01 8D 0012", "01 02 00200000", "01 04 08 0000 00", "01 02 00",
     "01 01 0030 00000078", "01 01 0030 00000168"},
    {10, "01 01 0011", "00 00 0000", "01 01 8D 0012", "01 02 00200000", "01 04 10 0000 00", "01 02 00",
     "01 01 0030 00000078", "01 01 0030 00000168"},
    {11, "01 01 0011", "00 00 0000", "01 01 8D 0012", "01 02 00200000", "01 04 04 0123 04", "01 02 00",
     "01 01 0030 00000078", "01 01 0030 00000168"},
    // FADE IN: Black as from, the A roll as to.
    {12, "01 01 0048", "01 01 0011", "01 01 8D 0012", "01 02 00200000", "01 05 02 0000 00", "01 02 00",
     "01 01 0030 00000000", "00 00 0000 00000000"},
    // Keys out: only the second transition, at the B duration (240).
    {13, "01 01 0011", "00 00 0000", "01 01 8D 0012", "01 02 00200000", "01 04 00 0000 00", "01 02 01",
     "00 00 0000 00000000", "01 01 0000 000000F0"},
    {14, "01 01 0011", "00 00 0000", "01 01 8D 0012", "01 02 00200000", "01 04 02 0000 00", "01 02 01",
     "00 00 0000 00000000", "01 01 0030 000000F0"},
    {15, "01 01 0011", "00 00 0000", "01 01 8D 0012", "01 02 00200000", "01 04 08 0000 00", "01 02 01",
     "00 00 0000 00000000", "01 01 0030 000000F0"},
    {16, "01 01 0011", "00 00 0000", "01 01 8D 0012", "01 02 00200000", "01 04 10 0000 00", "01 02 01",
     "00 00 0000 00000000", "01 01 0030 000000F0"},
    {17, "01 01 0011", "00 00 0000", "01 01 8D 0012", "01 02 00200000", "01 04 04 0123 04", "01 02 01",
     "00 00 0000 00000000", "01 01 0030 000000F0"},
    // FADE OUT: the A roll as from, Black as to; the key fades out by the
    // end of the record (B plays 600 - 61 = 539 fields): at 538.
    {18, "01 01 0011", "01 01 0048", "01 01 8D 0012", "01 02 00200000", "01 05 02 0000 00", "01 02 01",
     "00 00 0000 00000000", "01 01 0030 0000021A"},
};

using SwerBefore = SwerEnv;
using SwerTrack = SwerEnv;

TEST_F(SwerBefore, EveryEffectOfARecordedEditGivesItsWholeRecords)
{
    for (const EffRow &r : kEffects) {
        SCOPED_TRACE(r.code);
        for (DM_DATA &d : Dm_Data)
            dm_init_dmdata(&d);
        edit(r.code);
        AX_SRC_DATA &src = source(AX_EDIT_REC);
        ASSERT_EQ(dc_get_eff_typ(dc()), r.code);
        fresh_plan();
        ax_create_swer_data(plan(), &src);
        const std::string want = std::string(kNoFirst) + kCueBlk + kPreRec + r.from + r.to + r.key + r.all_stop +
                                 r.tran + r.key_ctrl + kNoCcrFm;
        EXPECT_EQ(show(before()), show(hex(want)));
        // A record that is no pre-read edit has only the automatic
        // transitions in its track.
        EXPECT_EQ(show(track()), show(hex(std::string("00 00 00 0000 00000000 | 00 0000 00000000") + r.tran1 +
                                          r.tran2)));
    }
}

TEST_F(SwerTrack, SixtyOneFieldsGiveBcd0030)
{
    // The automatic transition rate of a DC rate of 61 fields is 30 frames.
    EXPECT_EQ(ax_create_convert_bcd(61 / 2), 0x0030);
    edit(2);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    ASSERT_EQ(dc()->bkg.tran.rate, 61);
    ax_create_swer_data(plan(), &src);
    EXPECT_EQ(show(bytes_of(plan()->ax_swer_track_data.auto_tran_rate, 2)), "00 30");
}

TEST_F(SwerTrack, BcdDigitsAndOutOfRangeRates)
{
    struct {
        uint32_t value;
        uint16_t bcd;
        bool logged;
    } rows[] = {
        {0, 0x0000, false},      {9, 0x0009, false},         {10, 0x0010, false},      {30, 0x0030, false},
        {1234, 0x1234, false},   {9999, 0x9999, false},      {10000, 0x9999, true},    {0xFFFFFFFF, 0x0000, true},
        {0x80000000, 0, true},
    };
    for (const auto &r : rows) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(ax_create_convert_bcd(r.value), r.bcd) << r.value;
        const std::string err = testing::internal::GetCapturedStderr();
        if (r.logged) {
            char line[80];
            std::snprintf(line, sizeof(line), "[ax_create_convert_bcd] %u out of range\n", r.value);
            EXPECT_EQ(err, line);
        } else {
            EXPECT_EQ(err, "");
        }
    }
}

// A MIX edit under every switcher control, previewed (kind 1) so that the
// track carries its preview-bus crosspoints too.
TEST_F(SwerBefore, EverySwitcherControl)
{
    const std::string all_stop = "01 02 00000000", tran = "01 01 02 0000 00";
    const std::string trk_from = "01 3F 80 004D 00000000", trk_post = "01 0010 00000258";
    const std::string auto1 = "01 01 0030 0000012C", no_auto = "00 00 0000 00000000";
    struct {
        int ctl;
        std::string before, track;
    } rows[] = {
        {0, std::string(kNoFirst) + kCueBlk + kPreRec + "01 01 0011 | 01 01 0012 | 00 00 00 0000" + all_stop + tran +
                "00 00 00" + kNoCcrFm,
         trk_from + trk_post + auto1 + no_auto},
        {1, std::string(57 * 2, '0'), std::string(32 * 2, '0')},
        // Preview bus only: the preview-bus crosspoints, nothing on the
        // program banks, no automatic transition.
        {2, std::string(kNoFirst) + kCueBlk + kPreRec + "00 00 0000 | 00 00 0000 | 00 00 00 0000 | 00 00 00000000" +
                "00 00 00 0000 00 | 00 00 00" + kNoCcrFm,
         trk_from + trk_post + no_auto + no_auto},
        {3, std::string(57 * 2, '0'), std::string(32 * 2, '0')},
        {4, std::string(kNoFirst) + kCueBlk + kPreRec + "00 00 0000 | 00 00 0000 | 00 00 00 0000 | 00 00 00000000" +
                "00 00 00 0000 00 | 00 00 00" + kNoCcrFm,
         trk_from + trk_post + no_auto + no_auto},
        // "XPT DSBL": no from or to crosspoint, the rest as control 0.
        {5, std::string(kNoFirst) + kCueBlk + kPreRec + "00 00 0000 | 00 00 0000 | 00 00 00 0000" + all_stop + tran +
                "00 00 00" + kNoCcrFm,
         trk_from + trk_post + auto1 + no_auto},
    };
    edit(2);
    for (const auto &r : rows) {
        SCOPED_TRACE(r.ctl);
        control(r.ctl);
        AX_SRC_DATA &src = source(AX_EDIT_PVW);
        fresh_plan();
        ax_create_swer_data(plan(), &src);
        EXPECT_EQ(show(before()), show(hex(r.before)));
        EXPECT_EQ(show(track()), show(hex(r.track)));
    }
}

TEST_F(SwerBefore, XptDisabledKeyStillHasTransitionKeyControlAndCorrectorInput)
{
    // control 5 on a MIX IN whose key fill (B) is corrected by CCR1: no key
    // crosspoint, but the transition, the key control and the corrector's
    // input; the automatic transitions are built.
    control(5);
    edit(8);
    const uint8_t ctl[288] = {7};
    dm_set_reel(dm(), 2, reinterpret_cast<const uint8_t *>("KEYRL"));
    dm_set_ccr_reel_ctldata(dm(), 0, reinterpret_cast<const uint8_t *>("KEYRL"), ctl);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    ax_create_swer_data(plan(), &src);
    EXPECT_EQ(show(before()), show(hex(std::string(kNoFirst) + kCueBlk + kPreRec +
                                       "00 00 0000 | 00 00 0000 | 00 00 00 0000 | 01 02 00200000 | 01 04 02 0000 00 |"
                                       "01 02 00 | 01 80 0012 | 00 00 0000 | 00 00 0000")));
    EXPECT_EQ(show(track()), show(hex(std::string("00 00 00 0000 00000000 | 00 0000 00000000") +
                                      "01 01 0030 00000078 | 01 01 0030 00000168")));
}

TEST_F(SwerBefore, RecorderTwoMonitoringReadsAsRecorderSoPreviewBusOnlyBuildsNothing)
{
    control(2);
    monitoring(4);
    edit(2);
    AX_SRC_DATA &src = source(AX_EDIT_PVW);
    ax_create_swer_data(plan(), &src);
    EXPECT_EQ(before(), Bytes(57, 0));
    EXPECT_EQ(track(), Bytes(32, 0));
    // "PVW BUS ONLY" with the preview bus monitored builds them.
    monitoring(1);
    fresh_plan();
    ax_create_swer_data(plan(), &src);
    EXPECT_NE(before(), Bytes(57, 0));
}

TEST_F(SwerBefore, MonitoringOffLeavesThePreviewBusAlone)
{
    monitoring(0);
    edit(2);
    AX_SRC_DATA &src = source(AX_EDIT_PVW);
    ax_create_swer_data(plan(), &src);
    EXPECT_EQ(show(before()), show(hex(std::string(kNoFirst) + "00 00 00 0000 | 00 00 00 0000 | 01 01 0011 | 01 01 0012 |"
                                                               "00 00 00 0000 | 01 02 00000000 | 01 01 02 0000 00 |"
                                                               "00 00 00" +
                                       kNoCcrFm)));
    EXPECT_EQ(show(track()), show(hex("00 00 00 0000 00000000 | 00 0000 00000000 | 01 01 0030 0000012C |"
                                      "00 00 0000 00000000")));
}

TEST_F(SwerBefore, AuxPreviewBusAndAnotherRegion)
{
    // AUX3 as preview bus: bank 48, bus 130; M/E3 as the used region.
    zek_setup_set_used_pvwbus(setup(), 3);
    zek_setup_set_used_region(setup(), 3);
    edit(2);
    AX_SRC_DATA &src = source(AX_EDIT_PVW);
    ax_create_swer_data(plan(), &src);
    EXPECT_EQ(show(before()), show(hex(std::string(kNoFirst) + "01 30 82 0048 | 01 30 82 0010 | 01 03 0011 | 01 03 0012 |"
                                                               "00 00 00 0000 | 01 08 00000000 | 01 01 02 0000 00 |"
                                                               "00 00 00" +
                                       kNoCcrFm)));
    EXPECT_EQ(show(track()), show(hex("01 30 82 004D 00000000 | 01 0010 00000258 | 01 03 0030 0000012C |"
                                      "00 00 0000 00000000")));
}

TEST_F(SwerBefore, PreviewBusOutOfRangeLeavesThePreviewCrosspointsOut)
{
    zek_setup_set_used_pvwbus(setup(), 13);
    edit(1);
    AX_SRC_DATA &src = source(AX_EDIT_PVW);
    testing::internal::CaptureStderr();
    ax_create_swer_data(plan(), &src);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[ax_set_used_pvs_bus] preview bus 13 out of range\n"), std::string::npos);
    EXPECT_EQ(show(before()), show(hex(std::string(kNoFirst) + "00 00 00 0000 | 00 00 00 0000 | 01 01 0011 | 00 00 0000 |"
                                                               "00 00 00 0000 | 01 02 00000000 | 00 00 00 0000 00 |"
                                                               "00 00 00" +
                                       kNoCcrFm)));
    // The post-roll crosspoint has no bus of its own.
    EXPECT_EQ(show(track()), show(hex("00 00 00 0000 00000000 | 01 0010 00000258 | 00 00 0000 00000000 |"
                                      "00 00 0000 00000000")));
}

TEST_F(SwerBefore, UsedRegionOutOfRangeBuildsNoSwitcherData)
{
    zek_setup_set_used_region(setup(), 4);
    edit(2);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    testing::internal::CaptureStderr();
    ax_create_swer_data(plan(), &src);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[ax_create_swer_data] used region 4 out of range\n");
    EXPECT_EQ(before(), Bytes(57, 0));
    EXPECT_EQ(track(), Bytes(32, 0));
}

// The plan kinds on the standard MIX edit; the preview-bus cue-up source is
// the recorder here, so that the player preview's Black stands out.
TEST_F(SwerBefore, EveryPlanKind)
{
    zek_setup_set_swer_pb_cueup_xpt(setup(), LOGID_R);
    const std::string cue_rec = "01 3F 80 0010", cue_blk = "01 3F 80 0048", none5 = "00 00 00 0000";
    const std::string pre_rec = "01 3F 80 0010", pre_blk = "01 3F 80 0048";
    const std::string all_stop = "01 02 00000000", from = "01 01 0011", to = "01 01 0012", tran = "01 01 02 0000 00";
    const std::string body = from + to + "00 00 00 0000" + all_stop + tran + "00 00 00" + kNoCcrFm;
    const std::string auto1 = "01 01 0030 0000012C", no_auto = "00 00 0000 00000000";
    struct {
        uint8_t kind;
        std::string before, track;
    } rows[] = {
        {AX_EDIT_REC, std::string(kNoFirst) + cue_rec + pre_rec + body,
         std::string("00 00 00 0000 00000000 | 00 0000 00000000") + auto1 + no_auto},
        {AX_EDIT_PVW, std::string(kNoFirst) + cue_rec + pre_rec + body,
         "01 3F 80 004D 00000000 | 01 0010 00000258" + auto1 + no_auto},
        // Player preview: Black for cue-up and post-roll, no pre-roll.
        {AX_EDIT_P_PVW, std::string(kNoFirst) + cue_blk + none5 + body,
         "01 3F 80 004D 00000000 | 01 0048 00000258" + auto1 + no_auto},
        // Recorder preview with monitoring: the all-stop ends the before
        // data; no automatic transition; Black on the preview bus at in.
        {AX_EDIT_R_PVW, std::string(kNoFirst) + cue_rec + pre_rec + "00 00 0000 | 00 00 0000 | 00 00 00 0000" +
                            all_stop + "00 00 00 0000 00 | 00 00 00" + kNoCcrFm,
         std::string("01 3F 80 0048 00000000 | 01 0010 00000258") + no_auto + no_auto},
        // Switcher preview: no cue-up, Black as pre-roll and post-roll.
        {AX_EDIT_SW_PVW, std::string(kNoFirst) + none5 + pre_blk + body,
         "01 3F 80 004D 00000000 | 01 0048 00000258" + auto1 + no_auto},
        // Review: no track, the all-stop ends the before data.
        {AX_EDIT_RVW, std::string(kNoFirst) + cue_rec + pre_rec + "00 00 0000 | 00 00 0000 | 00 00 00 0000" + all_stop +
                          "00 00 00 0000 00 | 00 00 00" + kNoCcrFm,
         std::string(32 * 2, '0')},
        // Sync play: no pre-roll.
        {AX_EDIT_SYNC_PLAY, std::string(kNoFirst) + cue_rec + none5 + body,
         "01 3F 80 004D 00000000 | 01 0010 00000258" + auto1 + no_auto},
    };
    edit(2);
    for (const auto &r : rows) {
        SCOPED_TRACE(int(r.kind));
        AX_SRC_DATA &src = source(r.kind);
        fresh_plan();
        ax_create_swer_data(plan(), &src);
        EXPECT_EQ(show(before()), show(hex(r.before)));
        EXPECT_EQ(show(track()), show(hex(r.track)));
    }
}

TEST_F(SwerBefore, RecorderPreviewWithoutMonitoringTakesBlackAsFromSource)
{
    monitoring(0);
    edit(2);
    AX_SRC_DATA &src = source(AX_EDIT_R_PVW);
    ax_create_swer_data(plan(), &src);
    EXPECT_EQ(show(before()), show(hex(std::string(kNoFirst) + "00 00 00 0000 | 00 00 00 0000 | 01 01 0048 | 00 00 0000 |"
                                                               "00 00 00 0000 | 01 02 00000000 | 00 00 00 0000 00 |"
                                                               "00 00 00" +
                                       kNoCcrFm)));
    EXPECT_EQ(track(), Bytes(32, 0));
}

TEST_F(SwerBefore, FirstEditRecordedSetsThePreviewAndUsedRegionCrosspoints)
{
    edit(1);
    dm_set_editmode_on(dm(), DM_EDITMODE_1STEDIT);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    ASSERT_EQ(src.edit_mode, AX_EMD_1STEDIT);
    ax_create_swer_data(plan(), &src);
    EXPECT_EQ(show(before()), show(hex(std::string("01 0010 | 01 01 0048") + kCueBlk + kPreRec +
                                       "01 01 0011 | 00 00 0000 | 00 00 00 0000 | 01 02 00000000 | 00 00 00 0000 00 |"
                                       "00 00 00" +
                                       kNoCcrFm)));
    // "XPT DSBL" keeps Black off the used region; without monitoring the
    // recorder stays off the preview bus.
    control(5);
    monitoring(0);
    fresh_plan();
    ax_create_swer_data(plan(), &source(AX_EDIT_REC));
    EXPECT_EQ(show(bytes_of(reinterpret_cast<const uint8_t *>(&plan()->ax_swer_before_data), 7)),
              "00 00 00 00 00 00 00");
    // A first edit previewed gets none.
    control(0);
    monitoring(1);
    fresh_plan();
    ax_create_swer_data(plan(), &source(AX_EDIT_PVW));
    EXPECT_EQ(show(bytes_of(reinterpret_cast<const uint8_t *>(&plan()->ax_swer_before_data), 7)),
              "00 00 00 00 00 00 00");
}

TEST_F(SwerBefore, TemporaryCrosspointsComeBeforeTheInitialSettings)
{
    // A temporary crosspoint of the A roll (in the DC) and of Black (in the
    // DM, used where no DC source is given).
    edit(12);
    dm_set_swer_tmpxpt(dm(), 2, 0x0222);
    dm_set_swer_tmpxpt(dm(), LOGID_BLACK, 0x0272);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    ax_create_swer_data(plan(), &src);
    const AX_SWER_BEFORE_DATA &b = plan()->ax_swer_before_data;
    EXPECT_EQ(show(bytes_of(b.from_src_xpt, 2)), "02 72"); // FADE IN: Black
    EXPECT_EQ(show(bytes_of(b.key_src_xpt, 2)), "02 22");  // B with its own
    EXPECT_EQ(show(bytes_of(b.cueup_xpt, 2)), "02 72");
}

TEST_F(SwerBefore, SourceWithoutCrosspointLeavesItsFieldsNotValid)
{
    // P2 has no row (no port), so the to source of the MIX has no
    // crosspoint: valid 0, nothing written; the bank of the from source is
    // written even without a crosspoint.
    zek_init_set_logical_id(init(), LOGID_PGM_MAX, 2);
    zek_init_set_logical_id(init(), LOGID_PGM_MAX, 1);
    edit(2);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    ax_create_swer_data(plan(), &src);
    const AX_SWER_BEFORE_DATA &b = plan()->ax_swer_before_data;
    EXPECT_EQ(show(bytes_of(&b.from_src_valid_f, 8)), "00 01 00 00 00 00 00 00");
    EXPECT_EQ(b.tran_valid_f, 1);
}

TEST_F(SwerBefore, SwitcherEventsAddTheActiveRegionsToTheAllStop)
{
    zek_setup_toggle_active_region(setup(), 3); // P/P
    zek_setup_toggle_active_region(setup(), 1); // M/E2
    edit(1);
    SWEVT e{};
    e.time = 30;
    e.type = DM_SWEVT_TYP_TRANS;
    e.evt.trans.rgn = LOGID_ME1;
    uint8_t ss = 0;
    ASSERT_NE(dm_swevt_str(dm(), &e, &ss), 255);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    ax_create_swer_data(plan(), &src);
    EXPECT_EQ(show(bytes_of(&plan()->ax_swer_before_data.all_stop_valid, 6)), "01 07 00 00 00 00");
}

// Corrector rows: channel reels are set on the DM, the DC takes the channels
// of its sources.
class SwerCcrXpt : public SwerEnv {
protected:
    void reel(uint32_t id, const char *name) { dm_set_reel(dm(), id, reinterpret_cast<const uint8_t *>(name)); }
    void channel(int ch, const char *name)
    {
        const uint8_t ctl[288] = {static_cast<uint8_t>(0xC0 + ch)};
        dm_set_ccr_reel_ctldata(dm(), ch, reinterpret_cast<const uint8_t *>(name), ctl);
    }
};

TEST_F(SwerCcrXpt, ARollOnChannelOneWithChannelZeroInvalid)
{
    edit(1);
    reel(1, "AREEL");
    channel(1, "AREEL");
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    ASSERT_EQ(dc()->ccrdata.valid, 2);
    ax_create_swer_data(plan(), &src);
    // From crosspoint: row 89's crosspoint; corrector entry 1: A on bus 129.
    EXPECT_EQ(show(before()), show(hex(std::string(kNoFirst) + kCueBlk + kPreRec +
                                       "01 01 0089 | 00 00 0000 | 00 00 00 0000 | 01 02 00000000 | 00 00 00 0000 00 |"
                                       "00 00 00 | 00 00 0000 | 01 81 0011 | 00 00 0000")));
}

TEST_F(SwerCcrXpt, FirstClaimantOwnsTheEntry)
{
    // A and B on the same corrector (channel 0): the from source owns entry
    // 0; the to source still takes the corrector's output. C roll P3 on
    // channel 1 claims entry 1 in the corrector step.
    edit(2);
    reel(1, "SAME");
    reel(2, "SAME");
    reel(3, "C3");
    channel(0, "SAME");
    channel(1, "C3");
    in(3, 9000);
    dm_tgl_csrc(dm(), 3, DM_CSRC);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    ASSERT_EQ(dc()->bkg.croll[3].id, 3);
    ax_create_swer_data(plan(), &src);
    EXPECT_EQ(show(before()), show(hex(std::string(kNoFirst) + kCueBlk + kPreRec +
                                       "01 01 0088 | 01 01 0088 | 00 00 00 0000 | 01 02 00000000 | 01 01 02 0000 00 |"
                                       "00 00 00 | 01 80 0011 | 01 81 0013 | 00 00 0000")));
}

TEST_F(SwerCcrXpt, AudioSourceClaimsAFreeChannel)
{
    edit(1);
    reel(4, "AUD");
    channel(0, "AUD");
    in(4, 7000);
    dm_set_audiosrc(dm(), 4);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    ax_create_swer_data(plan(), &src);
    EXPECT_EQ(show(bytes_of(reinterpret_cast<const uint8_t *>(plan()->ax_swer_before_data.ccr), 8)),
              "01 80 00 14 00 00 00 00");
}

TEST_F(SwerCcrXpt, XptDisabledStillFeedsTheCorrectorInput)
{
    control(5);
    edit(1);
    reel(1, "AREEL");
    channel(0, "AREEL");
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    ax_create_swer_data(plan(), &src);
    const AX_SWER_BEFORE_DATA &b = plan()->ax_swer_before_data;
    EXPECT_EQ(show(bytes_of(&b.from_src_valid_f, 4)), "00 00 00 00");
    EXPECT_EQ(show(bytes_of(reinterpret_cast<const uint8_t *>(b.ccr), 8)), "01 80 00 11 00 00 00 00");
}

TEST_F(SwerTrack, SecondFieldPointsMoveTheTimesOneField)
{
    // MIX with the A out on the second field; recorder in and out on the
    // second field: the from source at 1, the post-roll at 601.
    edit(2);
    dm_set_dur_stat(dm(), 1, DM_TCSTAT_INVALID);
    out(1, 1300);
    dm_set_outpoint_fld(dm(), 1, ZEK_INIT_TCFLD_2ND);
    dm_set_inpoint_fld(dm(), LOGID_R, ZEK_INIT_TCFLD_2ND);
    dm_set_outpoint_fld(dm(), LOGID_R, ZEK_INIT_TCFLD_2ND);
    AX_SRC_DATA &src = source(AX_EDIT_PVW);
    ASSERT_EQ(dc()->bkg.aroll.time.out_type, 1);
    ASSERT_EQ(dc()->bkg.rec.time.in_type, 1);
    ax_create_swer_data(plan(), &src);
    EXPECT_EQ(show(track()), show(hex("01 3F 80 004D 00000001 | 01 0010 00000259 | 01 01 0030 0000012D |"
                                      "00 00 0000 00000000")));
}

TEST_F(SwerTrack, InsertWithoutVideoHasNoPreviewBusTrack)
{
    edit(1);
    dm_set_editmode_off(dm(), DM_EDITMODE_VIDEO);
    AX_SRC_DATA &src = source(AX_EDIT_PVW);
    ASSERT_EQ(src.edit_mode, AX_EMD_INS_A);
    ax_create_swer_data(plan(), &src);
    EXPECT_EQ(track(), Bytes(32, 0));
    // Assemble: the from source but no post-roll.
    dm_set_editmode_on(dm(), DM_EDITMODE_ASSEMBLE);
    fresh_plan();
    ax_create_swer_data(plan(), &source(AX_EDIT_PVW));
    EXPECT_EQ(show(track()), show(hex("01 3F 80 004D 00000000 | 00 0000 00000000 | 00 00 0000 00000000 |"
                                      "00 00 0000 00000000")));
}

TEST_F(SwerTrack, PreReadRecordCarriesThePreviewBusTrack)
{
    edit(1);
    dm_set_prerd(dm(), 1);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    ASSERT_TRUE(dc()->edt_sts & DC_STS_PREREAD);
    ax_create_swer_data(plan(), &src);
    EXPECT_EQ(show(track()), show(hex("01 3F 80 004D 00000000 | 01 0010 00000258 | 00 00 0000 00000000 |"
                                      "00 00 0000 00000000")));
}

TEST_F(SwerTrack, AudioBasedSplitsMoveThePreviewBusTimes)
{
    // Audio base with a split in of 20 and out of 30 fields: the from source
    // at 20, the post-roll at 630.
    edit(1);
    dm_set_dmbase(dm(), 1);
    TCDUR d{};
    TcSetDurData(&d, 20, TC_TYPE_30ND);
    dm_set_split_dur(dm(), 0, &d);
    dm_set_split_data_stat(dm(), 0, 1);
    TcSetDurData(&d, 30, TC_TYPE_30ND);
    dm_set_split_dur(dm(), 1, &d);
    dm_set_split_data_stat(dm(), 1, 1);
    AX_SRC_DATA &src = source(AX_EDIT_PVW);
    ASSERT_EQ(dc()->bkg.split.base, 1);
    ASSERT_NE(dc()->bkg.split.info[0].type, 0);
    ax_create_swer_data(plan(), &src);
    const AX_SWER_TRACK_DATA &t = plan()->ax_swer_track_data;
    EXPECT_EQ(ax_get_be32(t.from_src_ref_time), uint32_t(dc()->bkg.split.info[0].dur));
    EXPECT_EQ(ax_get_be32(t.postroll_ref_time), uint32_t(600 + dc()->bkg.split.info[1].dur));
    EXPECT_EQ(dc()->bkg.split.info[0].dur, 20);
    EXPECT_EQ(dc()->bkg.split.info[1].dur, 30);
}

TEST_F(SwerTrack, NegativeInSplitShiftsEveryReferenceTime)
{
    // A video-based MIX with the audio coming 20 fields earlier (split in
    // -20): every reference time of a plan from the in point comes 20
    // fields later.
    edit(2);
    TCDUR d{};
    TcSetDurData(&d, -20, TC_TYPE_30ND);
    dm_set_split_dur(dm(), 0, &d);
    dm_set_split_data_stat(dm(), 0, 1);
    AX_SRC_DATA &src = source(AX_EDIT_PVW);
    ASSERT_EQ(dc()->bkg.split.info[0].type, 3);
    ASSERT_EQ(dc()->bkg.split.info[0].dur, -20);
    ax_create_swer_data(plan(), &src);
    EXPECT_EQ(show(track()), show(hex("01 3F 80 004D 00000014 | 01 0010 0000026C | 01 01 0030 00000140 |"
                                      "00 00 0000 00000000")));
}

// The file records: the frame-memory clip record with its own before data,
// the disk record with the ordinary one; both without post-roll.
TEST_F(SwerTrack, FrameMemoryClipRecord)
{
    edit(2);
    AX_SRC_DATA &src = source(AX_EDIT_P_PVW);
    struct {
        uint8_t clip;
        const char *fm;
    } rows[] = {{LOGID_FM1, "01 14 004D"}, {LOGID_FM1 + 1, "01 15 004D"}, {LOGID_FM1 + 7, "01 15 004D"},
                {LOGID_FM1 + 6, "01 14 004D"}, {1, "00 00 0000"}};
    for (const auto &r : rows) {
        SCOPED_TRACE(int(r.clip));
        fm_clip_get_rec_data()->src = r.clip;
        fresh_plan();
        ax_create_swer_fm_rec_data(plan(), &src);
        EXPECT_EQ(show(before()), show(hex(std::string(kNoFirst) + kCueBlk + "00 00 00 0000 | 01 01 0011 | 01 01 0012 |"
                                                                             "00 00 00 0000 | 01 02 00000000 |"
                                                                             "01 01 02 0000 00 | 00 00 00 | 00 00 0000 |"
                                                                             "00 00 0000 |" +
                                           r.fm)));
        EXPECT_EQ(show(track()), show(hex("01 3F 80 004D 00000000 | 00 0000 00000000 | 01 01 0030 0000012C |"
                                          "00 00 0000 00000000")));
    }
    fm_clip_get_rec_data()->src = LOGID_PGM_MAX;
}

TEST_F(SwerTrack, DiskRecordUsesTheOrdinaryBeforeData)
{
    edit(2);
    AX_SRC_DATA &src = source(AX_EDIT_P_PVW);
    ax_create_swer_vdcp_rec_data(plan(), &src);
    EXPECT_EQ(show(before()), show(hex(std::string(kNoFirst) + kCueBlk + "00 00 00 0000 | 01 01 0011 | 01 01 0012 |"
                                                                         "00 00 00 0000 | 01 02 00000000 |"
                                                                         "01 01 02 0000 00 | 00 00 00" +
                                       kNoCcrFm)));
    EXPECT_EQ(show(track()), show(hex("01 3F 80 004D 00000000 | 00 0000 00000000 | 01 01 0030 0000012C |"
                                      "00 00 0000 00000000")));
    // Gates as the ordinary plan: switcher control 1 builds nothing.
    control(1);
    fresh_plan();
    ax_create_swer_vdcp_rec_data(plan(), &src);
    ax_create_swer_fm_rec_data(plan(), &src);
    EXPECT_EQ(before(), Bytes(57, 0));
    EXPECT_EQ(track(), Bytes(32, 0));
}

TEST_F(SwerBefore, CrosspointOfASource)
{
    // Without a DC source the DM's temporary crosspoint, then the initial
    // settings; no source (78) and ids without a row have none.
    EXPECT_EQ(ax_get_sw_xpt(init(), nullptr, 1), XP1);
    EXPECT_EQ(ax_get_sw_xpt(init(), nullptr, LOGID_R), XR);
    EXPECT_EQ(ax_get_sw_xpt(init(), nullptr, LOGID_PGM), XPGM);
    EXPECT_EQ(ax_get_sw_xpt(init(), nullptr, 5), 0xFFFF);
    EXPECT_EQ(ax_get_sw_xpt(init(), nullptr, LOGID_PGM_MAX), 0xFFFF);
    EXPECT_EQ(ax_get_sw_xpt(init(), nullptr, 200), 0xFFFF);
    dm_set_swer_tmpxpt(dm(), 1, 0x0301);
    EXPECT_EQ(ax_get_sw_xpt(init(), nullptr, 1), 0x0301);
    DC_SRC s{};
    s.id = 1;
    s.tmpxpt.swer = 0xFFFF;
    EXPECT_EQ(ax_get_sw_xpt(init(), &s, 1), XP1);
    s.tmpxpt.swer = 0x0401;
    EXPECT_EQ(ax_get_sw_xpt(init(), &s, 1), 0x0401);
    s.id = LOGID_PGM_MAX;
    EXPECT_EQ(ax_get_sw_xpt(init(), &s, LOGID_PGM_MAX), 0xFFFF);
}

TEST_F(SwerBefore, ActiveRegionOfARegionId)
{
    const uint32_t all = 0xFFF;
    EXPECT_EQ(chk_act_rgn_id(all, LOGID_PP), 1);
    EXPECT_EQ(chk_act_rgn_id(0x8, LOGID_PP), 1);
    EXPECT_EQ(chk_act_rgn_id(0x7, LOGID_PP), 0);
    EXPECT_EQ(chk_act_rgn_id(0x1, LOGID_ME1), 1);
    EXPECT_EQ(chk_act_rgn_id(0x2, LOGID_ME1 + 1), 1);
    EXPECT_EQ(chk_act_rgn_id(0x4, LOGID_ME1 + 2), 1);
    EXPECT_EQ(chk_act_rgn_id(0x3, LOGID_ME1 + 2), 0);
    EXPECT_EQ(chk_act_rgn_id(all, LOGID_USR1), 0);
    EXPECT_EQ(chk_act_rgn_id(all, 1), 0);
    uint8_t p[6] = {};
    EXPECT_EQ(set_htonl_msg(p + 1, 0x01020304), p + 5);
    EXPECT_EQ(show(bytes_of(p, 6)), "00 01 02 03 04 00");
}

} // namespace
