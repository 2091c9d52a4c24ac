// Key-frame track of the auto-edit plan: one 15-byte command per key-frame
// target of the edit, by effect and part, at the target's speed.
#include "tests/zekmain/support/track_kit.h"

#include "zekmain/ktr_if/zek_ktr.h"

namespace {

using track_kit::Bytes;
using track_kit::put32;

// One expected command.
struct Kf {
    uint32_t id;
    int32_t pos;
    int32_t offset = 0;
    int32_t spd = 1000;
    uint8_t mode = 0;
    uint8_t tc = 1;
};
Bytes track_of(const std::vector<Kf> &cmds)
{
    Bytes b{uint8_t(cmds.size())};
    for (const Kf &c : cmds) {
        b.push_back(uint8_t(c.id));
        b.push_back(c.mode);
        b.push_back(c.tc);
        put32(b, uint32_t(c.pos));
        put32(b, uint32_t(c.offset));
        put32(b, uint32_t(c.spd));
    }
    return b;
}

constexpr uint32_t PP = LOGID_PP, ME1 = LOGID_ME1, ME2 = LOGID_ME1 + 1, ME3 = LOGID_ME3, VQE2 = LOGID_VQE1 + 1;

class KeyFrameTrack : public track_kit::Track {
protected:
    static int32_t at(uint32_t id) { return kT0 + int32_t(id) * kSec; }

    // R (port 0) records 600 fields.
    void recorder()
    {
        use(LOGID_R, 0);
        in(LOGID_R, kT0);
        out(LOGID_R, kT0 + 10 * kSec);
    }
    void source(uint32_t id) { in(id, at(id)); }
    void croll(uint32_t id)
    {
        source(id);
        dm_tgl_csrc(dm(), id, 1);
    }
    Bytes track()
    {
        const AX_KF_TRACK_DATA &t = plan()->ax_kf_track_data;
        return Bytes(t.data, t.data + t.len);
    }
    // The plan's system data first (the split lead), then the track.
    int build(uint8_t kind = AX_EDIT_REC, uint8_t part = AX_PART_IN)
    {
        check();
        new_plan();
        AX_SRC_DATA s = src(kind, part);
        ax_create_sys_data(plan(), &s);
        return ax_create_kf_data(plan(), &s);
    }
};

TEST_F(KeyFrameTrack, TwentyKeyFrameTargetsGive301Bytes)
{
    recorder();
    source(PP);
    dm_set_fromsrc(dm(), PP);
    source(ME1);
    dm_set_audiosrc(dm(), ME1);
    for (uint32_t id = ME2; id <= LOGID_VQE8; ++id)
        croll(id);
    ASSERT_EQ(build(), 1);
    std::vector<Kf> want;
    for (uint32_t id = PP; id <= LOGID_VQE8; ++id)
        want.push_back(Kf{id, at(id)});
    EXPECT_EQ(track_kit::hex(track()), track_kit::hex(track_of(want)));
    EXPECT_EQ(plan()->ax_kf_track_data.len, 301u);
    EXPECT_EQ(plan()->ax_kf_track_data.data[0], 20);
}

TEST_F(KeyFrameTrack, EffectsProcessorsAreNoTargetsWhileTheirControlIsOff)
{
    recorder();
    source(PP);
    dm_set_fromsrc(dm(), PP);
    croll(LOGID_VQE1);
    croll(ME1);
    zek_setup_set_vqe_control(setup(), 1);
    ASSERT_EQ(build(), 1);
    EXPECT_EQ(track(), track_of({{PP, at(PP)}, {ME1, at(ME1)}}));
}

TEST_F(KeyFrameTrack, NothingForRecorderPreviewReviewOrWithoutTargets)
{
    recorder();
    source(PP);
    dm_set_fromsrc(dm(), PP);
    for (uint8_t kind : {AX_EDIT_R_PVW, AX_EDIT_RVW}) {
        EXPECT_EQ(build(kind), 0) << int(kind);
        EXPECT_EQ(track(), Bytes{0});
    }
    dm_set_fromsrc(dm(), LOGID_P1);
    EXPECT_EQ(build(), 0);
}

TEST_F(KeyFrameTrack, TheSameIdAsARollAndCRollGivesOneCommand)
{
    auto dc = std::make_unique<DC_DATA>();
    std::memset(dc.get(), 0, sizeof(DC_DATA));
    DC_BKG &g = dc->bkg;
    g.eff_typ = DM_EFF_CUT;
    g.rec.id = LOGID_R;
    g.broll.id = g.audio.id = LOGID_PGM_MAX;
    for (uint32_t i = 0; i < LOGID_MAX; ++i)
        g.croll[i].id = LOGID_PGM_MAX;
    g.aroll.id = PP;
    g.aroll.time = DC_TIME{DC_SET_IN, 1000, 0, 0, 1000, 0, 1, 0, 0};
    g.croll[PP].id = PP;
    g.croll[PP].time = DC_TIME{DC_SET_IN, 2000, 0, 0, 1000, 0, 1, 0, 0};
    AX_SRC_DATA s{};
    s.p_dc = dc.get();
    s.p_setup = setup();
    s.p_init = init();
    s.p_aux = aux();
    ASSERT_EQ(ax_create_kf_data(plan(), &s), 1);
    EXPECT_EQ(track(), track_of({{PP, 1000}}));
}

// From the transition a source that continues stands later by the A roll's
// duration, at its own speed (even, toward zero).
struct TransRow {
    int32_t a_dur;
    int32_t speed;
    int32_t later;
};

class KfTrans : public KeyFrameTrack, public ::testing::WithParamInterface<TransRow> {};

TEST_P(KfTrans, AudioSourceStandsLaterByTheARollAtItsSpeed)
{
    const TransRow &r = GetParam();
    recorder();
    use(LOGID_P1, 1);
    use(2, 2);
    in(LOGID_P1, kT0 + 60 * kSec);
    dur(LOGID_P1, r.a_dur);
    in(2, kT0 + 70 * kSec);
    dm_set_efftype(dm(), DM_EFF_MIX);
    dm_set_tosrc(dm(), 2);
    source(PP);
    dm_set_audiosrc(dm(), PP);
    dm_kit::speed(dm(), PP, r.speed);
    ASSERT_EQ(build(AX_EDIT_PVW, AX_PART_TRANS), 1);
    ASSERT_EQ(dc()->bkg.aroll.time.dur, r.a_dur);
    EXPECT_EQ(track(), track_of({Kf{PP, at(PP) + r.later, 0, r.speed, 1}}));
}

INSTANTIATE_TEST_SUITE_P(Speeds, KfTrans,
                         ::testing::Values(TransRow{150, 500, 74}, TransRow{300, 500, 150}, TransRow{300, 1000, 300},
                                           TransRow{300, 1500, 450}, TransRow{301, 500, 150},
                                           TransRow{301, 1000, 301}, TransRow{301, 1500, 450}));

// The families of the key edits: A 42, key source B 43, audio 44, C roll 45.
struct KeyRow {
    const char *what;
    uint8_t keytype;
    int32_t b_dur;
    uint8_t part;
    std::vector<std::array<int32_t, 3>> cmds; // id, offset, position - in
};

class KfKey : public KeyFrameTrack, public ::testing::WithParamInterface<KeyRow> {};

TEST_P(KfKey, CommandsOfEachFamilyMember)
{
    const KeyRow &r = GetParam();
    recorder();
    source(PP);
    dm_set_fromsrc(dm(), PP);
    source(ME1);
    dm_set_efftype(dm(), DM_EFF_KEY);
    dm_set_tosrc(dm(), ME1);
    dm_set_keytype(dm(), r.keytype);
    if (r.keytype <= DM_KEY_WIPE_IN)
        dm_kit::keydly(dm(), 60);
    if (r.b_dur != 0)
        dur(ME1, r.b_dur);
    source(ME2);
    dm_set_audiosrc(dm(), ME2);
    croll(ME3);
    ASSERT_EQ(build(AX_EDIT_REC, r.part), 1);
    std::vector<Kf> want;
    for (const auto &c : r.cmds)
        want.push_back(Kf{uint32_t(c[0]), at(uint32_t(c[0])) + c[2], c[1]});
    EXPECT_EQ(track_kit::hex(track()), track_kit::hex(track_of(want)));
}

INSTANTIATE_TEST_SUITE_P(
    Families, KfKey,
    ::testing::Values(
        // Key cut in, key delay 60: the key source waits 60.
        KeyRow{"cut in in", DM_KEY_CUT_IN, 0, AX_PART_IN, {{PP, 0, 0}, {ME1, 60, 0}, {ME2, 0, 0}, {ME3, 0, 0}}},
        KeyRow{"cut in trans", DM_KEY_CUT_IN, 0, AX_PART_TRANS,
               {{PP, 0, 60}, {ME1, 0, 0}, {ME2, 0, 60}, {ME3, 0, 60}}},
        KeyRow{"cut in out", DM_KEY_CUT_IN, 0, AX_PART_OUT,
               {{PP, 0, 600}, {ME1, 0, 540}, {ME2, 0, 600}, {ME3, 0, 600}}},
        // Key fade in: no delay.
        KeyRow{"fade in in", DM_KEY_FADE_IN, 0, AX_PART_IN, {{PP, 0, 0}, {ME1, 0, 0}, {ME2, 0, 0}, {ME3, 0, 0}}},
        // Key cut out with a 300-field key source.
        KeyRow{"cut out in", DM_KEY_CUT_OUT, 300, AX_PART_IN, {{PP, 0, 0}, {ME1, 0, 0}, {ME2, 0, 0}, {ME3, 0, 0}}},
        KeyRow{"cut out trans", DM_KEY_CUT_OUT, 300, AX_PART_TRANS,
               {{PP, 0, 300}, {ME1, 0, 300}, {ME2, 0, 300}, {ME3, 0, 300}}},
        // Key fade out with a 60-field fade: A and B run 540.
        KeyRow{"fade out out", DM_KEY_FADE_OUT, 0, AX_PART_OUT,
               {{PP, 0, 600}, {ME1, 0, 600}, {ME2, 0, 600}, {ME3, 0, 600}}}));

// Split-in rules of the A roll and the audio source of a cut.
struct SplitRow {
    uint8_t base;
    int32_t split;
    int32_t a_off, a_pos, audio_off, audio_pos;
};

class KfSplit : public KeyFrameTrack, public ::testing::WithParamInterface<SplitRow> {};

TEST_P(KfSplit, ARollAndAudioSourceFollowTheSplitIn)
{
    const SplitRow &r = GetParam();
    recorder();
    source(PP);
    dm_set_fromsrc(dm(), PP);
    source(ME1);
    dm_set_audiosrc(dm(), ME1);
    dm_set_dmbase(dm(), r.base);
    dm_set_split_data_stat(dm(), 0, 1);
    TCDUR d{};
    TcSetDurData(&d, r.split, TC_TYPE_30ND);
    dm_set_split_dur(dm(), 0, &d);
    ASSERT_EQ(build(), 1);
    ASSERT_TRUE(dc()->edt_sts & DC_STS_IN_SPLIT);
    EXPECT_EQ(track(), track_of({{PP, at(PP) + r.a_pos, r.a_off}, {ME1, at(ME1) + r.audio_pos, r.audio_off}}));
}

INSTANTIATE_TEST_SUITE_P(Splits, KfSplit,
                         ::testing::Values(SplitRow{0, -20, 20, 0, 0, -20}, SplitRow{1, -20, 0, -20, 20, 0},
                                           SplitRow{0, 20, 0, 0, 0, 0}, SplitRow{1, 20, 20, 20, 0, 0}));

// The B roll of a mix (A P1 of 150 fields) waits for the transition; as the
// audio source it stands earlier instead.
struct BRow {
    bool b_is_audio;
    uint8_t base;
    int32_t split; // 0: none
    int32_t off, pos;
};

class KfBRoll : public KeyFrameTrack, public ::testing::WithParamInterface<BRow> {};

TEST_P(KfBRoll, BRollFromTheInPoint)
{
    const BRow &r = GetParam();
    recorder();
    use(LOGID_P1, 1);
    in(LOGID_P1, kT0 + 60 * kSec);
    dur(LOGID_P1, 150);
    dm_set_efftype(dm(), DM_EFF_MIX);
    dm_set_tosrc(dm(), ME1);
    source(ME1);
    if (r.b_is_audio)
        dm_set_audiosrc(dm(), ME1);
    dm_set_dmbase(dm(), r.base);
    if (r.split != 0) {
        dm_set_split_data_stat(dm(), 0, 1);
        TCDUR d{};
        TcSetDurData(&d, r.split, TC_TYPE_30ND);
        dm_set_split_dur(dm(), 0, &d);
    }
    ASSERT_EQ(build(), 1);
    EXPECT_EQ(track(), track_of({{ME1, at(ME1) + r.pos, r.off}}));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KfBRoll,
    ::testing::Values(BRow{false, 0, 0, 150, 0}, BRow{false, 0, -20, 170, 0}, BRow{true, 0, 0, 0, -150},
                      BRow{true, 0, -20, 0, -170}, BRow{true, 1, -20, 20, -150}, BRow{true, 1, 20, 0, -150},
                      BRow{true, 0, 20, 20, -130}));

TEST_F(KeyFrameTrack, SyncPlayCommandsSelectedReadyTargetsAtTheirPositions)
{
    recorder();
    source(PP);
    dm_set_fromsrc(dm(), PP);
    dm_kit::speed(dm(), PP, 1500);
    source(ME1);
    source(ME2);
    check();
    src_sel_add_lgid(int32_t(PP), 0);
    src_sel_add_lgid(int32_t(ME1), 1);
    src_sel_add_lgid(int32_t(ME2), 1);
    status(PP, 3);
    status(ME1, 3);
    status(ME2, 1); // not ready
    new_plan();
    AX_SRC_DATA s = src(AX_EDIT_SYNC_PLAY);
    ASSERT_EQ(ax_create_kf_sync_play_data(plan(), &s), 1);
    EXPECT_EQ(track(), track_of({{PP, at(PP), 0, 1500, 1}, {ME1, at(ME1)}}));
}

TEST_F(KeyFrameTrack, NonStopAddsTheTargetsOfLaterEditsAtTheirInPositions)
{
    recorder();
    source(PP);
    dm_set_fromsrc(dm(), PP);
    check();
    auto ns = std::make_unique<NS_REC_INF>();
    std::memset(ns.get(), 0, sizeof(NS_REC_INF));
    for (TCPOS &p : ns->inpos)
        TcSetPosData(&p, -1, 0);
    TcSetPosData(&ns->inpos[PP], kT0, TC_TYPE_30ND);
    TcSetPosData(&ns->inpos[ME2], kT0 + 5 * kSec, TC_TYPE_30ND);
    ns->offset[ME2] = 900;
    TcSetPosData(&ns->inpos[VQE2], kT0 + 6 * kSec, TC_TYPE_30ND);
    ns->offset[VQE2] = 1200;
    new_plan();
    AX_SRC_DATA s = src(AX_EDIT_REC);
    ASSERT_EQ(ax_create_kf_ns_rec_data(ns.get(), plan(), &s), 1);
    EXPECT_EQ(track(), track_of({{PP, at(PP)}, {ME2, kT0 + 5 * kSec, 900}, {VQE2, kT0 + 6 * kSec, 1200}}));
    // Without effects-processor effect events the VQE target is left out.
    zek_setup_set_vqe_control(setup(), 1);
    new_plan();
    ASSERT_EQ(ax_create_kf_ns_rec_data(ns.get(), plan(), &s), 1);
    EXPECT_EQ(track(), track_of({{PP, at(PP)}, {ME2, kT0 + 5 * kSec, 900}}));
}

} // namespace
