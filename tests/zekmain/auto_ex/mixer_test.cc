// Audio-mixer share of the auto-edit plan, whole records byte-exact: the
// 30-byte before data and the 300-byte track data (monitor-mode steps) of
// the standard edit under every effect, control, kind and split; the learn
// message and the nine bytes that follow the track record in the plan; the
// non-stop entries on the editor link.
#include <sys/socket.h>

#include "tests/zekmain/support/swer_kit.h"

using namespace swer_kit;

namespace {

// Shared pattern of the tests: compose an edit with edit(), take the source record with source(),
// let ax_create_mixer_data fill the plan, then compare whole records. Settings that shape the edit
// are made before source(); a few tests write to dc() after it to set a value by hand.
class Mixer : public SwerEnv {
protected:
    // Returns a copy, so a result kept in a variable survives a later fresh_plan().
    Bytes before() { return bytes_of(plan()->ax_mixer_before_data); }
    Bytes track() { return bytes_of(plan()->ax_mixer_track_data); }
    // A 300-byte track: the automatic transition start and the steps
    // (word, time) from index 0.
    static Bytes track_of(const char *tran, std::initializer_list<std::pair<uint32_t, int32_t>> steps)
    {
        // The size adds up to 300: 7 zero bytes, 5 bytes of transition start (a valid flag and a
        // big-endian time), then 32 valid flags, 32 words and 32 times of 4 bytes each, so 12 + 32
        // + 128 + 128. The three arrays run in parallel by index, and a list of more than 32 steps
        // would write past them.
        Bytes t = hex(std::string("00 0000 00000000") + tran);
        Bytes valid(32, 0), words(128, 0), times(128, 0);
        size_t i = 0;
        for (const auto &s : steps) {
            valid[i] = 1;
            ax_put_be32(&words[i * 4], s.first);
            // The cast keeps the bit pattern of a signed time, so a negative value would be stored
            // in two's complement.
            ax_put_be32(&times[i * 4], static_cast<uint32_t>(s.second));
            ++i;
        }
        t.insert(t.end(), valid.begin(), valid.end());
        t.insert(t.end(), words.begin(), words.end());
        t.insert(t.end(), times.begin(), times.end());
        return t;
    }
    void mx_trans(int32_t time, uint16_t ch, int32_t rate)
    {
        MXEVT e{};
        e.time = time;
        e.type = DM_MXEVT_TYP_TRANS;
        e.evt.trans.ch = ch;
        e.evt.trans.rate = rate;
        // 255 is the result that means the event was not stored. ASSERT leaves just this helper
        // and marks the test failed; the calling test itself runs on.
        ASSERT_NE(dm_mxevt_str(dm(), &e), 255);
    }
    void mx_recall(int32_t time, uint16_t regno)
    {
        MXEVT e{};
        e.time = time;
        e.type = DM_MXEVT_TYP_RCL;
        e.evt.rcl.regno = regno;
        ASSERT_NE(dm_mxevt_str(dm(), &e), 255);
    }
};

using MixerBefore = Mixer;
using MixerTrack = Mixer;
using MixerLearn = Mixer;

// Before data: first edit | cue-up | pre-roll | from | to | rate | all clear
// | cue-up monitor mode | pre-roll monitor mode.
const char *const kHead = "00 0000 00 | 01 0148 | 01 0110";
// Eleven bytes: the all-clear flag, a valid cue-up monitor mode whose value is 0, and a pre-roll
// monitor mode that is not valid. With the 10 bytes of kHead and three fields of 3 bytes (from,
// to, rate) the record comes to 30.
const char *const kTail = "01 | 01 00000000 | 00 00000000";
// Audio 1 sits in the top bit and the channels count downwards from there: bit 31 is audio 1, bit
// 30 audio 2, bit 29 audio 3. The a_map of the non-stop plan counts the other way, from bit 0.
constexpr uint32_t A12 = 0xC0000000; // audio 1 and 2

// Each field is a valid flag followed by its value, so "00 0000" means the field is absent.
// Effects 2 to 5 carry a second source, a rate of 0x1E = 30 and a start at 0x12C = 300; effect 6
// has a second source but neither rate nor start; effect 12 comes from crosspoint 0148 and starts
// at 0.
TEST_F(MixerBefore, EveryEffectOfARecordedEditGivesItsWholeRecords)
{
    struct {
        int code;
        const char *from, *to, *rate, *tran;
    } rows[] = {
        {1, "01 0111", "00 0000", "00 0000", "00 00000000"},  {2, "01 0111", "01 0112", "01 001E", "01 0000012C"},
        {3, "01 0111", "01 0112", "01 001E", "01 0000012C"},  {4, "01 0111", "01 0112", "01 001E", "01 0000012C"},
        {5, "01 0111", "01 0112", "01 001E", "01 0000012C"},  {6, "01 0111", "01 0112", "00 0000", "00 00000000"},
        {7, "01 0111", "00 0000", "00 0000", "00 00000000"},  {8, "01 0111", "00 0000", "00 0000", "00 00000000"},
        {9, "01 0111", "00 0000", "00 0000", "00 00000000"},  {10, "01 0111", "00 0000", "00 0000", "00 00000000"},
        {11, "01 0111", "00 0000", "00 0000", "00 00000000"}, {12, "01 0148", "01 0111", "01 001E", "01 00000000"},
        {13, "01 0111", "00 0000", "00 0000", "00 00000000"}, {14, "01 0111", "00 0000", "00 0000", "00 00000000"},
        {15, "01 0111", "00 0000", "00 0000", "00 00000000"}, {16, "01 0111", "00 0000", "00 0000", "00 00000000"},
        {17, "01 0111", "00 0000", "00 0000", "00 00000000"}, {18, "01 0111", "01 0148", "01 001E", "01 0000021A"}, // B: 600 - 61
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.code);
        // Every DM is reset before each row, so that nothing set for one effect code can leak into
        // the edit of the next.
        for (DM_DATA &d : Dm_Data)
            dm_init_dmdata(&d);
        edit(r.code);
        AX_SRC_DATA &src = source(AX_EDIT_REC);
        // The plan is renewed before each build. A row that expects absent fields could otherwise
        // be reading bytes left by the row before.
        fresh_plan();
        ax_create_mixer_data(plan(), &src);
        EXPECT_EQ(show(before()), show(hex(std::string(kHead) + r.from + r.to + r.rate + kTail)));
        // A record that is no pre-read edit: no monitor-mode steps.
        EXPECT_EQ(show(track()), show(track_of(r.tran, {})));
    }
}

// Controls 1 and 3 leave both records zero. Controls 2 and 4 keep cue-up, pre-roll and the monitor
// steps but give no crosspoints, transition or all clear. Control 5 keeps the rate and the
// transition start without crosspoints. With monitoring off, control 0 still gives the edit
// itself, while 2 and 4 have nothing left to send.
TEST_F(MixerBefore, EveryMixerControlAndMonitoringOff)
{
    const Bytes none30(30, 0), none300(300, 0);
    struct {
        int ctl, mon;
        // Sixty hex digits of zero make the 30 empty bytes.
        std::string before;
        Bytes track;
    } rows[] = {
        {0, 1, std::string(kHead) + "01 0111 | 01 0112 | 01 001E" + kTail,
         track_of("01 0000012C", {{A12, 0}, {0, 600}})},
        {1, 1, std::string(60, '0'), none300},
        {2, 1, std::string(kHead) + "00 0000 | 00 0000 | 00 0000 | 00 | 01 00000000 | 00 00000000",
         track_of("00 00000000", {{A12, 0}, {0, 600}})},
        {3, 1, std::string(60, '0'), none300},
        {4, 1, std::string(kHead) + "00 0000 | 00 0000 | 00 0000 | 00 | 01 00000000 | 00 00000000",
         track_of("00 00000000", {{A12, 0}, {0, 600}})},
        {5, 1, std::string(kHead) + "00 0000 | 00 0000 | 01 001E" + kTail,
         track_of("01 0000012C", {{A12, 0}, {0, 600}})},
        // Monitoring off: no cue-up, pre-roll, monitor modes.
        {0, 0, "00 0000 00 | 00 0000 | 00 0000 | 01 0111 | 01 0112 | 01 001E | 01 | 00 00000000 | 00 00000000",
         track_of("01 0000012C", {})},
        {2, 0, std::string(60, '0'), none300},
        {4, 4, std::string(60, '0'), none300}, // "RECORDER2" reads as 0
    };
    // The edit is composed once; just the two settings change from row to row, and they are set
    // before the source record and the plan are made, so both see them.
    edit(2);
    for (const auto &r : rows) {
        // The trace number joins both settings: control 4 with monitoring 4 shows as 44.
        SCOPED_TRACE(r.ctl * 10 + r.mon);
        mixer_control(r.ctl);
        mixer_monitoring(r.mon);
        AX_SRC_DATA &src = source(AX_EDIT_PVW);
        fresh_plan();
        ax_create_mixer_data(plan(), &src);
        EXPECT_EQ(show(before()), show(hex(r.before)));
        EXPECT_EQ(show(track()), show(r.track));
    }
}

TEST_F(MixerBefore, EveryPlanKind)
{
    // Cue-up is set to the recorder, so most rows show 0110 there instead of the 0148 in kHead.
    // The player preview keeps 0148 and has no pre-roll crosspoint either.
    zek_setup_set_mixer_pb_cueup_xpt(setup(), LOGID_R);
    // These are the last 20 bytes of the record; each row puts its own 10 bytes in front, because
    // the kinds that keep the whole edit differ in cue-up and pre-roll alone.
    const std::string full = "01 0111 | 01 0112 | 01 001E" + std::string(kTail);
    const auto steps = {std::pair<uint32_t, int32_t>{A12, 0}, {0, 600}};
    // The record kind is the one row with a transition start but no monitor steps, and the
    // recorder preview the one with steps but no transition start. Player, switcher and sync-play
    // kinds have no pre-roll crosspoint.
    struct {
        uint8_t kind;
        std::string before;
        Bytes track;
    } rows[] = {
        {AX_EDIT_REC, "00 0000 00 | 01 0110 | 01 0110" + full, track_of("01 0000012C", {})},
        {AX_EDIT_PVW, "00 0000 00 | 01 0110 | 01 0110" + full, track_of("01 0000012C", steps)},
        {AX_EDIT_P_PVW, "00 0000 00 | 01 0148 | 00 0000" + full, track_of("01 0000012C", steps)},
        // Recorder preview: Black as from, nothing after it.
        {AX_EDIT_R_PVW, "00 0000 00 | 01 0110 | 01 0110 | 01 0148 | 00 0000 | 00 0000" + std::string(kTail),
         track_of("00 00000000", steps)},
        {AX_EDIT_SW_PVW, "00 0000 00 | 01 0110 | 00 0000" + full, track_of("01 0000012C", steps)},
        // Review: the all clear ends it; no track.
        {AX_EDIT_RVW, "00 0000 00 | 01 0110 | 01 0110 | 00 0000 | 00 0000 | 00 0000" + std::string(kTail),
         Bytes(300, 0)},
        {AX_EDIT_SYNC_PLAY, "00 0000 00 | 01 0110 | 00 0000" + full, track_of("01 0000012C", steps)},
    };
    edit(2);
    for (const auto &r : rows) {
        SCOPED_TRACE(int(r.kind));
        AX_SRC_DATA &src = source(r.kind);
        fresh_plan();
        ax_create_mixer_data(plan(), &src);
        EXPECT_EQ(show(before()), show(hex(r.before)));
        EXPECT_EQ(show(track()), show(r.track));
    }
}

// Edit 2 normally has a second source, a rate and a start at 300. Once source 4 is the audio
// source, its crosspoint 0114 becomes the from field and the other three turn invalid; the monitor
// steps stay at 0 and 600.
TEST_F(MixerBefore, SeparateAudioSourceIsTheFromSourceAndNothingMore)
{
    edit(2);
    in(4, 7000);
    dm_set_audiosrc(dm(), 4);
    AX_SRC_DATA &src = source(AX_EDIT_PVW);
    ax_create_mixer_data(plan(), &src);
    EXPECT_EQ(show(before()), show(hex(std::string(kHead) + "01 0114 | 00 0000 | 00 0000" + kTail)));
    EXPECT_EQ(show(track()), show(track_of("00 00000000", {{A12, 0}, {0, 600}})));
}

// The first field, absent in the other tests, becomes valid with crosspoint 0148, and cue-up,
// pre-roll and from are filled as for a plain cut.
TEST_F(MixerBefore, FirstEditRecordedTakesBlack)
{
    edit(1);
    dm_set_editmode_on(dm(), DM_EDITMODE_1STEDIT);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    ax_create_mixer_data(plan(), &src);
    EXPECT_EQ(show(before()), show(hex("01 0148 00 | 01 0148 | 01 0110 | 01 0111 | 00 0000 | 00 0000" +
                                       std::string(kTail))));
    // With control 5 no first-edit crosspoint.
    mixer_control(5);
    // Without a new plan the first-edit bytes of the build above would still be there and the zero
    // check would prove nothing.
    fresh_plan();
    ax_create_mixer_data(plan(), &source(AX_EDIT_REC));
    EXPECT_EQ(show(bytes_of(&plan()->ax_mixer_before_data.first_edit_xpt_valid_f, 4)), "00 00 00 00");
}

// Shows the order of the lookup. A mixer crosspoint in the source record comes first, unless it is
// 0xFFFF, which means none; with no source record, a temporary crosspoint in the DM replaces the
// set-up one. 0xFFFF is also the result for a source without a crosspoint (5) and for an id at the
// limit (LOGID_PGM_MAX).
TEST_F(MixerBefore, CrosspointOfASource)
{
    EXPECT_EQ(ax_get_mx_xpt(init(), nullptr, 1), MP1);
    EXPECT_EQ(ax_get_mx_xpt(init(), nullptr, LOGID_R), MR);
    EXPECT_EQ(ax_get_mx_xpt(init(), nullptr, 5), 0xFFFF);
    EXPECT_EQ(ax_get_mx_xpt(init(), nullptr, LOGID_PGM_MAX), 0xFFFF);
    dm_set_mixer_tmpxpt(dm(), 1, 0x0333);
    EXPECT_EQ(ax_get_mx_xpt(init(), nullptr, 1), 0x0333);
    DC_SRC s{};
    s.id = 2;
    s.tmpxpt.mixer = 0xFFFF;
    EXPECT_EQ(ax_get_mx_xpt(init(), &s, 2), MP2);
    s.tmpxpt.mixer = 0x0444;
    EXPECT_EQ(ax_get_mx_xpt(init(), &s, 2), 0x0444);
}

TEST_F(MixerTrack, InsertOfAudioOneAndThreePreviewed)
{
    // Plan edit mode 4: steps (bits 31 and 29 at 0), (no bits at D = 600).
    edit(1);
    dm_set_editmode_off(dm(), DM_EDITMODE_VIDEO);
    // Audio 2 is taken out and audio 3 added, which leaves a gap in the word: 0x80000000 +
    // 0x20000000 = 0xA0000000. A word built from a channel count would give 0xC0000000 here.
    dm_set_editmode_off(dm(), DM_EDITMODE_AUDIO1 + 1);
    dm_set_editmode_on(dm(), DM_EDITMODE_AUDIO1 + 2);
    AX_SRC_DATA &src = source(AX_EDIT_PVW);
    // A wrong edit mode stops the test here, so a track mismatch below points to the mixer code
    // and not to the set-up.
    ASSERT_EQ(src.edit_mode, AX_EMD_INS_A);
    ax_create_mixer_data(plan(), &src);
    EXPECT_EQ(show(track()), show(track_of("00 00000000", {{0xA0000000, 0}, {0, 600}})));
}

// Two stages are checked. The buffer holds one entry per distinct time with just the channels that
// switch then: audio 3 at 4, audio 1 and 2 together at 10. The track adds these up, so its second
// word is 0x20000000 + 0xC0000000 = 0xE0000000, and the out step at 600 clears all.
TEST_F(MixerTrack, PerChannelSplitInSortsTheChannelsByTime)
{
    // Video base, split in per channel: A1 at 10, A2 at 10, A3 at 4.
    edit(1);
    dm_set_editmode_on(dm(), DM_EDITMODE_AUDIO1 + 2);
    // Index 0 is the split at the in point and 1 the one at the out point. Status 3 asks for a
    // split per channel and becomes type 4 in the edit data, as asserted below.
    dm_set_split_data_stat(dm(), 0, 3);
    const int32_t durs[3] = {10, 10, 4};
    for (int ch = 0; ch < 3; ++ch) {
        TCDUR d{};
        TcSetDurData(&d, durs[ch], TC_TYPE_30ND);
        dm_set_mlt_split_dur(dm(), 0, ch, &d);
    }
    AX_SRC_DATA &src = source(AX_EDIT_PVW);
    ASSERT_EQ(dc()->bkg.split.info[0].type, 4);
    AX_MIXER_MON_BUF buf{};
    // The result is the number of entries made: three channels, but two distinct times.
    EXPECT_EQ(ax_mixer_make_mon_mode_buf(plan(), &src, 0xE0000000, 0, &buf), 2);
    EXPECT_EQ(buf.word[0], 0x20000000u);
    EXPECT_EQ(buf.time[0], 4);
    EXPECT_EQ(buf.word[1], 0xC0000000u);
    EXPECT_EQ(buf.time[1], 10);
    ax_create_mixer_data(plan(), &src);
    EXPECT_EQ(show(track()),
              show(track_of("00 00000000", {{0x20000000, 4}, {0xE0000000, 10}, {0, 600}})));
}

// The durations are added to the record length of 600: audio 1 leaves at 600 - 30 = 570, audio 2
// at 600 + 20 = 620. After the first step audio 2 alone remains, 0x40000000, and the last word is
// 0. Both channels still switch in at 0.
TEST_F(MixerTrack, PerChannelSplitOutCountsFromTheRecordDuration)
{
    edit(1);
    dm_set_split_data_stat(dm(), 1, 3);
    TCDUR d{};
    TcSetDurData(&d, -30, TC_TYPE_30ND);
    dm_set_mlt_split_dur(dm(), 1, 0, &d);
    TcSetDurData(&d, 20, TC_TYPE_30ND);
    dm_set_mlt_split_dur(dm(), 1, 1, &d);
    AX_SRC_DATA &src = source(AX_EDIT_PVW);
    ASSERT_EQ(dc()->bkg.split.info[1].type, 4);
    ax_create_mixer_data(plan(), &src);
    EXPECT_EQ(show(track()), show(track_of("00 00000000", {{A12, 0}, {0x40000000, 570}, {0, 620}})));
}

// In and out both fall on 600. They merge into a single step that holds the state after both, so
// the word is 0 and the channels do not show up as on.
TEST_F(MixerTrack, SwitchInAndOutAtTheSameTimeMakeOneStep)
{
    edit(1);
    AX_SRC_DATA &src = source(AX_EDIT_PVW);
    // By hand: a single split in as long as the record.
    dc()->bkg.split.info[0].type = 3;
    // Written to dc() after source(), so ax_create_mixer_data has to take the split from there;
    // the DM knows nothing of it.
    dc()->bkg.split.info[0].dur = 600;
    ax_create_mixer_data(plan(), &src);
    EXPECT_EQ(show(track()), show(track_of("00 00000000", {{0, 600}})));
}

// Second-field in and out points on the recorder move both steps by one, 0 to 1 and 600 to 601.
// The transition start stays at 0x12C = 300.
TEST_F(MixerTrack, SecondFieldRecorderPointsMoveTheSteps)
{
    edit(2);
    dm_set_inpoint_fld(dm(), LOGID_R, ZEK_INIT_TCFLD_2ND);
    dm_set_outpoint_fld(dm(), LOGID_R, ZEK_INIT_TCFLD_2ND);
    AX_SRC_DATA &src = source(AX_EDIT_PVW);
    ASSERT_EQ(dc()->bkg.rec.time.in_type, 1);
    ASSERT_EQ(dc()->bkg.rec.time.out_type, 1);
    ax_create_mixer_data(plan(), &src);
    EXPECT_EQ(show(track()), show(track_of("01 0000012C", {{A12, 1}, {0, 601}})));
}

// The fade-in starts at 0 in the table of effects; an in point of source 1 on the second field
// makes that 1. There are no steps because this is a record.
TEST_F(MixerTrack, FadeInStartsOnTheARollInPointField)
{
    edit(12);
    dm_set_inpoint_fld(dm(), 1, ZEK_INIT_TCFLD_2ND);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    ASSERT_EQ(dc()->bkg.aroll.time.in_type, 1);
    ax_create_mixer_data(plan(), &src);
    EXPECT_EQ(show(track()), show(track_of("01 00000001", {})));
}

// The word has all 32 bits set, whatever channels the edit mode names, and there is no closing
// step with word 0.
TEST_F(MixerTrack, AssembleSwitchesEveryChannelInAndNeverOut)
{
    edit(2);
    dm_set_editmode_on(dm(), DM_EDITMODE_ASSEMBLE);
    AX_SRC_DATA &src = source(AX_EDIT_PVW);
    ASSERT_EQ(src.edit_mode, AX_EMD_ASSEMBLE);
    ax_create_mixer_data(plan(), &src);
    EXPECT_EQ(show(track()), show(track_of("01 0000012C", {{0xFFFFFFFF, 0}})));
}

// Everything moves by the length of the negative split so that the first step lands on 0 and not
// on -20. The transition goes from 300 to 320 = 0x140 and the out step from 600 to 620. Status 1
// is the single split for all channels and gives type 3, where the per-channel one gives type 4.
TEST_F(MixerTrack, NegativeInSplitShiftsTheSteps)
{
    edit(2);
    TCDUR d{};
    TcSetDurData(&d, -20, TC_TYPE_30ND);
    dm_set_split_dur(dm(), 0, &d);
    dm_set_split_data_stat(dm(), 0, 1);
    AX_SRC_DATA &src = source(AX_EDIT_PVW);
    ASSERT_EQ(dc()->bkg.split.info[0].type, 3);
    ax_create_mixer_data(plan(), &src);
    // Switch in at the split (-20), out at 600, both 20 later; the
    // transition 20 later too.
    EXPECT_EQ(show(track()), show(track_of("01 00000140", {{A12, 0}, {0, 620}})));
}

// The message is a count byte and 8 bytes per event, big-endian: 1 + 2 * 8 = 17. A transition
// gives type 1, time, channel byte and rate; audio 1 and 3 are the bits 0x80 and 0x20, and the
// rate 61 is halved and rounded down to 30 = 0x1E. A recall gives type 2, time, register number
// and a zero byte.
TEST_F(MixerLearn, TransitionAndRecallEntriesAndTheNineBytesBehindTheTrack)
{
    edit(2);
    mx_trans(0x10, DM_MXEVT_AD1 | DM_MXEVT_AD3, 61);
    mx_recall(0x20, 0x0102);
    AX_SRC_DATA &src = source(AX_EDIT_PVW);
    ax_create_mixer_data(plan(), &src);
    EXPECT_EQ(ax_create_mixer_learn_data(plan(), &src), 1);
    const Bytes want = hex("02 | 01 00000010 A0 001E | 02 00000020 0102 00");
    EXPECT_EQ(plan()->ax_mixer_learn_data.len, want.size());
    // One byte more than the message is compared, to show that nothing was written behind its end.
    EXPECT_EQ(show(bytes_of(plan()->ax_mixer_learn_data.msg, want.size() + 1)), show(want) + " 00");
    // Behind the 300-byte track record in the plan: two zero bytes, the
    // learn length little-endian (17), the first three learn bytes.
    const auto *track = reinterpret_cast<const uint8_t *>(&plan()->ax_mixer_track_data);
    EXPECT_EQ(show(bytes_of(track + 300, 9)), "00 00 11 00 00 00 02 01 00");
    // The 309 bytes on the wire.
    (void)pips();
    // The sender gets a pointer into the plan and reads 309 bytes from it, 9 more than the track
    // record holds. A separate 300-byte copy would therefore not do as its argument.
    ASSERT_EQ(pclPipSendAxMixerTrack(track), 0);
    const std::vector<auto_ex_kit::Pip> sent = pips();
    ASSERT_EQ(sent.size(), 1u);
    // Two command bytes, 300 bytes of track and the nine that follow: 311.
    ASSERT_EQ(sent[0].data.size(), 311u);
    EXPECT_EQ(show(Bytes(sent[0].data.begin(), sent[0].data.begin() + 2)), "83 01");
    EXPECT_EQ(show(Bytes(sent[0].data.begin() + 2, sent[0].data.begin() + 302)), show(track_of("01 0000012C", {{A12, 0}, {0, 600}})));
    EXPECT_EQ(show(Bytes(sent[0].data.end() - 9, sent[0].data.end())), "00 00 11 00 00 00 02 01 00");
}

// Without events the call returns 0 and the length stays 0, so the nine bytes that go out behind
// the track are zero as well.
TEST_F(MixerLearn, NoLearnDataLeavesTheNineBytesZero)
{
    edit(2);
    AX_SRC_DATA &src = source(AX_EDIT_PVW);
    ax_create_mixer_data(plan(), &src);
    EXPECT_EQ(ax_create_mixer_learn_data(plan(), &src), 0);
    EXPECT_EQ(plan()->ax_mixer_learn_data.len, 0u);
    const auto *track = reinterpret_cast<const uint8_t *>(&plan()->ax_mixer_track_data);
    EXPECT_EQ(bytes_of(track + 300, 9), Bytes(9, 0));
}

// The full list takes 1 + 100 * 8 = 801 bytes. The last entry starts at 1 + 99 * 8 = 793 and
// carries 0x63 = 99 both as time and as register, since each event was made from its index.
TEST_F(MixerLearn, HundredEventsAndTheEndOfTheList)
{
    edit(1);
    for (int i = 0; i < 100; ++i)
        mx_recall(i, uint16_t(i));
    AX_SRC_DATA &src = source(AX_EDIT_PVW);
    EXPECT_EQ(ax_create_mixer_learn_data(plan(), &src), 1);
    EXPECT_EQ(plan()->ax_mixer_learn_data.len, 801u);
    EXPECT_EQ(plan()->ax_mixer_learn_data.msg[0], 100);
    EXPECT_EQ(show(bytes_of(plan()->ax_mixer_learn_data.msg + 1 + 99 * 8, 8)), "02 00 00 00 63 00 63 00");
    // An undefined event ends the list.
    dc()->mx_event[1].type = DM_MXEVT_TYP_UNDEF;
    fresh_plan();
    EXPECT_EQ(ax_create_mixer_learn_data(plan(), &src), 1);
    EXPECT_EQ(plan()->ax_mixer_learn_data.len, 9u);
}

// Learning runs for record, preview and player preview, and is refused for the other kinds and for
// controls 1 and 2. Control 3 allows it even though that control leaves the before and track
// records empty.
TEST_F(MixerLearn, LearnCheck)
{
    edit(1);
    mx_trans(10, DM_MXEVT_AD2, 30);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    struct {
        uint8_t kind;
        int ctl;
        int want;
    } rows[] = {
        {AX_EDIT_REC, 0, 1},    {AX_EDIT_PVW, 0, 1},    {AX_EDIT_P_PVW, 0, 1},     {AX_EDIT_R_PVW, 0, 0},
        {AX_EDIT_SW_PVW, 0, 0}, {AX_EDIT_RVW, 0, 0},    {AX_EDIT_SYNC_PLAY, 0, 0}, {AX_EDIT_REC, 1, 0},
        {AX_EDIT_REC, 2, 0},    {AX_EDIT_REC, 3, 1},    {AX_EDIT_REC, 4, 1},       {AX_EDIT_REC, 5, 1},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(int(r.kind) * 10 + r.ctl);
        mixer_control(r.ctl);
        // The kind is changed in place; the check reads it from the source record, so no new
        // record is needed for each row.
        src.edit = r.kind;
        EXPECT_EQ(ax_chk_mix_lrn_exe(&src), r.want);
    }
    // The last row left control 5 and its own kind behind, so both are put back before the event
    // types are tried.
    mixer_control(0);
    src.edit = AX_EDIT_REC;
    dc()->mx_event[0].type = DM_MXEVT_TYP_RCL;
    EXPECT_EQ(ax_chk_mix_lrn_exe(&src), 1);
    dc()->mx_event[0].type = DM_MXEVT_TYP_UNDEF;
    EXPECT_EQ(ax_chk_mix_lrn_exe(&src), 0);
}

// Non-stop mixer entries.
class MixerNs : public SwerEnv {
protected:
    // make_unique zeroes the structure, so cnt starts at 0 and add() fills from the first entry.
    std::unique_ptr<NS_REC_INF> ns = std::make_unique<NS_REC_INF>();
    MixerNs()
    {
        // Type 1 is an insert. The a_map value 3 stands for audio 1 and 2, counted from bit 0.
        ns->edtmd.type = 1;
        ns->edtmd.v_map = 1;
        ns->edtmd.a_map = 3;
    }
    // Appends behind the last entry and raises cnt. There is no bound check, so the caller must
    // stay within the array.
    void add(uint8_t info, uint8_t from, uint8_t to)
    {
        NS_REC_EDT_INF &e = ns->inf[ns->cnt++];
        e.edtinf = info;
        e.mxxpt[0] = from;
        e.mxxpt[1] = to;
    }
    // Picks the non-stop messages out of all that went over the link and strips their two command
    // bytes. Reading also empties the link, so a second call returns just what was sent since.
    std::vector<Bytes> sent()
    {
        std::vector<Bytes> out;
        for (const auto_ex_kit::Pip &p : pips())
            if (p.aid == 0x2006 && p.data.size() >= 2 && p.data[0] == 0x83 && p.data[1] == 0x04)
                out.emplace_back(p.data.begin() + 2, p.data.end());
        return out;
    }
};
using MixerNonStop = MixerNs;

// Each edit becomes three bytes: a code and two crosspoints. Bit 2 of the info byte adds 1 to the
// code and fills in the first crosspoint; bit 3 adds 2 and fills in the second. Bit 4 adds 4 and
// drops the second, so 0x1C gives 05 01 00 and not 07 01 02.
TEST_F(MixerNonStop, EntryOfEveryInfoByte)
{
    add(0x00, 1, 2);
    add(0x04, 1, 2);
    add(0x08, 1, 2);
    add(0x0C, 1, 2);
    add(0x18, 1, 2);
    add(0x1C, 1, 2);
    add(0x10, 1, 2);
    add(0x01, 1, 2); // wipe direction is no mixer matter
    EXPECT_EQ(ax_snd_mixer_ns_data(ns.get(), nullptr), 0);
    const std::vector<Bytes> m = sent();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(show(m[0]), show(hex("00 00 00 | 01 01 00 | 02 00 02 | 03 01 02 | 04 00 00 | 05 01 00 | 04 00 00 |"
                                   "00 00 00")));
}

// Having nothing to send counts as success, so the return value is 0 in every case here and the
// link alone tells them apart.
TEST_F(MixerNonStop, OnlyWithMixerControlZeroAndAudio)
{
    add(0x04, 1, 2);
    for (int ctl : {1, 2, 3, 4, 5}) {
        mixer_control(ctl);
        EXPECT_EQ(ax_snd_mixer_ns_data(ns.get(), nullptr), 0) << ctl;
    }
    mixer_control(0);
    ns->edtmd.a_map = 0x10000; // an insert without audio 1-16
    EXPECT_EQ(ax_snd_mixer_ns_data(ns.get(), nullptr), 0);
    EXPECT_TRUE(sent().empty());
    ns->edtmd.type = 3; // a first edit carries audio
    EXPECT_EQ(ax_snd_mixer_ns_data(ns.get(), nullptr), 0);
    EXPECT_EQ(sent().size(), 1u);
}

// A message holds at most 201 entries, 603 bytes. The crosspoint equals the index, which shows
// where the cut falls: the first message ends with 200 = 0xC8 and the second holds 201 = 0xC9
// alone.
TEST_F(MixerNonStop, TwoHundredOneEditsOneMessageTwoHundredTwoTwo)
{
    for (int k = 0; k < 202; ++k)
        add(0x04, uint8_t(k), 0);
    ns->cnt = 201;
    // Room for one full batch is enough even for 202 edits, because the second batch reuses the
    // buffer. The other tests pass null instead, which is accepted too.
    uint8_t work[201 * 3];
    EXPECT_EQ(ax_snd_mixer_ns_data(ns.get(), work), 0);
    std::vector<Bytes> m = sent();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].size(), 201u * 3);
    ns->cnt = 202;
    EXPECT_EQ(ax_snd_mixer_ns_data(ns.get(), work), 0);
    m = sent();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].size(), 201u * 3);
    EXPECT_EQ(show(Bytes(m[0].end() - 3, m[0].end())), "01 C8 00");
    EXPECT_EQ(show(m[1]), "01 C9 00");
}

TEST_F(MixerNonStop, FailingBatchEndsWithMinusOne)
{
    for (int k = 0; k < 202; ++k)
        add(0x04, 1, 0);
    // With the writing side closed, the send fails. The error text is captured to keep the test
    // output quiet and is not compared.
    shutdown(g_zek_if_fd, SHUT_WR);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ax_snd_mixer_ns_data(ns.get(), nullptr), -1);
    (void)testing::internal::GetCapturedStderr();
    EXPECT_TRUE(sent().empty());
}

} // namespace

namespace {

// For a player preview the file-record function must give the same two records as the normal one.
// The literal bytes are compared as well, so that two equally wrong results do not pass. Control 3
// empties both.
TEST_F(MixerBefore, FileRecordTakesTheSameGateAndRecords)
{
    edit(2);
    AX_SRC_DATA &src = source(AX_EDIT_P_PVW);
    ax_create_mixer_data(plan(), &src);
    const Bytes b = before(), t = track();
    fresh_plan();
    ax_create_mixer_file_rec_data(plan(), &src);
    EXPECT_EQ(show(before()), show(b));
    EXPECT_EQ(show(track()), show(t));
    EXPECT_EQ(show(b), show(hex("00 0000 00 | 01 0148 | 00 0000 | 01 0111 | 01 0112 | 01 001E" + std::string(kTail))));
    mixer_control(3);
    fresh_plan();
    ax_create_mixer_file_rec_data(plan(), &src);
    EXPECT_EQ(before(), Bytes(30, 0));
    EXPECT_EQ(track(), Bytes(300, 0));
}

// Five calls get a null argument but four lines are expected: the learn check returns 0 without a
// message. The plan must stay untouched.
TEST_F(MixerBefore, BadInputIsRefusedWithALine)
{
    testing::internal::CaptureStderr();
    ax_create_mixer_data(plan(), nullptr);
    ax_create_mixer_file_rec_data(plan(), nullptr);
    EXPECT_EQ(ax_create_mixer_learn_data(plan(), nullptr), 0);
    EXPECT_EQ(ax_snd_mixer_ns_data(nullptr, nullptr), -1);
    EXPECT_EQ(ax_chk_mix_lrn_exe(nullptr), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[ax_create_mixer_data] no source record\n"
              "[ax_create_mixer_file_rec_data] no source record\n"
              "[ax_create_mixer_learn_data] no plan or source record\n"
              "[ax_snd_mixer_ns_data] no non-stop plan\n");
    EXPECT_EQ(before(), Bytes(30, 0));
    // A transition rate that does not fit 16 bits of frames.
    edit(2);
    AX_SRC_DATA &src = source(AX_EDIT_PVW);
    // 0x20000 is 131072, above the 65535 that the field can hold, and cut to 16 bits it would read
    // as 0. The rate is therefore left out, with its valid flag at 0. It is set after source() so
    // that the value reaches the mixer code as it is.
    dc()->bkg.tran.rate = 0x20000;
    testing::internal::CaptureStderr();
    ax_create_mixer_data(plan(), &src);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[ax_create_mixer_tran_data] rate 131072 out of range\n");
    EXPECT_EQ(plan()->ax_mixer_before_data.tran_rate_valid_f, 0);
}

} // namespace
