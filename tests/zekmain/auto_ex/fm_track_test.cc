// Frame-memory track of the auto-edit plan: one 32-byte command per frame
// memory that plays, by effect and part, compared byte for byte.
#include "tests/zekmain/support/track_mng_kit.h"
#include "tests/zekmain/support/track_kit.h"

#include "zekmain/PNL/timecode.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_logid.h"

namespace {

using track_kit::Bytes;
using track_kit::put32;

constexpr uint32_t FM1 = LOGID_FM1, FM2 = LOGID_FM1 + 1, FM3 = LOGID_FM1 + 2;

// One expected command.
struct Cmd {
    uint32_t id;
    uint8_t sts = 0;
    std::string name;
    int32_t d = 0, r = 0, p = 0, in = 0, dur = -1;
    uint8_t tc_type = 1;
};
Bytes bytes(const Cmd &c)
{
    Bytes b{uint8_t(c.id), c.sts};
    Bytes name(9, 0);
    std::memcpy(name.data(), c.name.data(), c.name.size() < 9 ? c.name.size() : 9);
    track_kit::append(b, name);
    b.push_back(c.tc_type);
    put32(b, uint32_t(c.d));
    put32(b, uint32_t(c.r));
    put32(b, uint32_t(c.p));
    put32(b, uint32_t(c.in));
    put32(b, uint32_t(c.dur));
    return b;
}
Bytes bytes(const std::vector<Cmd> &cmds)
{
    Bytes b;
    for (const Cmd &c : cmds)
        track_kit::append(b, bytes(c));
    return b;
}

class Fm : public track_kit::Track {
protected:
    static constexpr int32_t kIn1 = kT0 + 10 * kSec, kIn2 = kT0 + 20 * kSec, kIn3 = kT0 + 30 * kSec;
    ~Fm() override { track_mng_kit::clear(); }

    // R (port 0) records 600 fields; FM1 is the A roll, FM2 the B roll.
    void compose(uint8_t eff, uint8_t keytype = 0)
    {
        use(LOGID_R, 0);
        in(LOGID_R, kT0);
        out(LOGID_R, kT0 + 10 * kSec);
        in(FM1, kIn1);
        in(FM2, kIn2);
        dm_set_fromsrc(dm(), FM1);
        dm_set_efftype(dm(), eff);
        if (eff != DM_EFF_CUT)
            dm_set_tosrc(dm(), FM2);
        if (eff == DM_EFF_KEY)
            dm_set_keytype(dm(), keytype);
    }
    void croll(uint32_t id, int32_t at)
    {
        in(id, at);
        dm_tgl_csrc(dm(), id, 1);
    }
    Bytes track()
    {
        const AX_FM_TRACK_DATA &t = plan()->ax_fm_track_data;
        return Bytes(t.data, t.data + t.len);
    }
    int build(uint8_t kind, uint8_t part)
    {
        new_plan();
        AX_SRC_DATA s = src(kind, part);
        return ax_create_fm_data(plan(), &s);
    }
};

TEST_F(Fm, BRollOnFm2WaitsForTheARollOf150Fields)
{
    compose(DM_EFF_MIX);
    use(LOGID_P1, 1);
    in(LOGID_P1, kT0 + 60 * kSec);
    dur(LOGID_P1, 150);
    dm_set_fromsrc(dm(), LOGID_P1);
    // A 12-character clip name: the command carries its first 9.
    dm_set_dev_file(dm(), FM2, reinterpret_cast<const uint8_t *>("CLIPNAME1234"));
    dm_set_fmfiledata_attr(dm(), FM2, 0x4);
    dm_set_fmfiledata_dur(dm(), FM2, 900);
    check();
    ASSERT_EQ(dc()->bkg.aroll.time.dur, 150);
    ASSERT_EQ(build(AX_EDIT_REC, AX_PART_IN), 1);
    Cmd c{FM2, 0x43, "CLIPNAME1"};
    c.d = 150;
    c.r = 600;
    c.p = c.in = kIn2;
    c.dur = 900;
    EXPECT_EQ(track_kit::hex(track()), track_kit::hex(bytes(c)));
}

TEST_F(Fm, TheSameFrameMemoryAsARollAndBRollGivesOneCommand)
{
    compose(DM_EFF_MIX);
    dm_set_tosrc(dm(), FM1);
    check();
    ASSERT_EQ(build(AX_EDIT_REC, AX_PART_IN), 1);
    EXPECT_EQ(plan()->ax_fm_track_data.len, 32u);
    EXPECT_EQ(plan()->ax_fm_track_data.data[0], FM1);
}

TEST_F(Fm, APreviewFromTheTransitionOfACutHasNoCommand)
{
    compose(DM_EFF_CUT);
    check();
    EXPECT_EQ(build(AX_EDIT_PVW, AX_PART_TRANS), 0);
    EXPECT_EQ(plan()->ax_fm_track_data.len, 0u);
    // From the in point the cut's A roll plays.
    EXPECT_EQ(build(AX_EDIT_PVW, AX_PART_IN), 1);
}

TEST_F(Fm, NothingForRecorderPreviewReviewAndSyncPlay)
{
    compose(DM_EFF_CUT);
    check();
    for (uint8_t kind : {AX_EDIT_R_PVW, AX_EDIT_RVW, AX_EDIT_SYNC_PLAY}) {
        EXPECT_EQ(build(kind, AX_PART_IN), 0) << int(kind);
        EXPECT_EQ(plan()->ax_fm_track_data.len, 0u);
    }
}

TEST_F(Fm, StatusOfACommandFollowsTheClipAttributes)
{
    compose(DM_EFF_CUT);
    struct Row {
        const char *file;
        uint16_t attr;
        int32_t dur;
        uint8_t sts;
    };
    const Row rows[] = {{"", 0xF, 300, 0x00},   {"A", 0x0, -1, 0x01},  {"A", 0x4, -1, 0x03},
                        {"A", 0x1, -1, 0x05},   {"A", 0x2, -1, 0x09},  {"A", 0x8, -1, 0x31},
                        {"A", 0x0, 300, 0x41},  {"A", 0xF, 300, 0x7F}};
    for (const Row &r : rows) {
        dm_set_dev_file(dm(), FM1, reinterpret_cast<const uint8_t *>(r.file));
        dm_set_fmfiledata_attr(dm(), FM1, r.attr);
        dm_set_fmfiledata_dur(dm(), FM1, r.dur);
        check();
        ASSERT_EQ(build(AX_EDIT_REC, AX_PART_IN), 1);
        EXPECT_EQ(plan()->ax_fm_track_data.data[1], r.sts) << r.file << " " << r.attr << " " << r.dur;
        // Without a file name the clip duration is unknown.
        EXPECT_EQ(int32_t(ax_get_be32(plan()->ax_fm_track_data.data + 28)), r.file[0] ? r.dur : -1);
    }
}

// Start position and delay of the A roll, B roll and a C roll by effect and
// part (positions as offsets from each source's in point).
struct PartRow {
    const char *what;
    uint8_t eff, keytype;
    int32_t b_dur; // 0: B has no duration of its own
    uint8_t part;
    int32_t r;
    std::vector<std::array<int32_t, 3>> cmds; // id, delay, position - in
};

class FmParts : public Fm, public ::testing::WithParamInterface<PartRow> {};

TEST_P(FmParts, CommandsOfEachBuilder)
{
    const PartRow &row = GetParam();
    compose(row.eff, row.keytype);
    if (row.eff == DM_EFF_MIX)
        dur(FM1, 150);
    if (row.eff == DM_EFF_KEY && row.keytype <= DM_KEY_WIPE_IN)
        dm_kit::keydly(dm(), 60);
    if (row.b_dur != 0)
        dur(FM2, row.b_dur);
    croll(FM3, kIn3);
    check();
    const int32_t in[3] = {kIn1, kIn2, kIn3};
    std::vector<Cmd> want;
    for (const auto &c : row.cmds) {
        Cmd m{uint32_t(c[0])};
        m.d = c[1];
        m.r = row.r;
        m.in = in[c[0] - FM1];
        m.p = m.in + c[2];
        want.push_back(m);
    }
    EXPECT_EQ(build(AX_EDIT_REC, row.part), want.empty() ? 0 : 1);
    EXPECT_EQ(track_kit::hex(track()), track_kit::hex(bytes(want)));
}

INSTANTIATE_TEST_SUITE_P(
    Builders, FmParts,
    ::testing::Values(
        // Mix: A 150, B 450 of a 600-field edit.
        PartRow{"mix in", DM_EFF_MIX, 0, 0, AX_PART_IN, 600, {{FM1, 0, 0}, {FM2, 150, 0}, {FM3, 0, 0}}},
        PartRow{"mix trans", DM_EFF_MIX, 0, 0, AX_PART_TRANS, 450, {{FM1, 0, 150}, {FM2, 0, 0}, {FM3, 0, 150}}},
        PartRow{"mix out", DM_EFF_MIX, 0, 0, AX_PART_OUT, 0, {{FM1, 0, 600}, {FM2, 0, 450}, {FM3, 0, 600}}},
        // Key cut in with a key delay of 60: the key source runs 540.
        PartRow{"cut in in", DM_EFF_KEY, 0, 0, AX_PART_IN, 600, {{FM1, 0, 0}, {FM2, 60, 0}, {FM3, 0, 0}}},
        PartRow{"cut in trans", DM_EFF_KEY, 0, 0, AX_PART_TRANS, 540, {{FM1, 0, 60}, {FM2, 0, 0}, {FM3, 0, 60}}},
        PartRow{"cut in out", DM_EFF_KEY, 0, 0, AX_PART_OUT, 0, {{FM1, 0, 600}, {FM2, 0, 540}, {FM3, 0, 600}}},
        PartRow{"mix in in", DM_EFF_KEY, 1, 0, AX_PART_IN, 600, {{FM1, 0, 0}, {FM2, 60, 0}, {FM3, 0, 0}}},
        // Key fade in: every clip from its in point at the transition.
        PartRow{"fade in trans", DM_EFF_KEY, 5, 0, AX_PART_TRANS, 600, {{FM1, 0, 0}, {FM2, 0, 0}, {FM3, 0, 0}}},
        PartRow{"fade in out", DM_EFF_KEY, 5, 0, AX_PART_OUT, 0, {{FM1, 0, 600}, {FM2, 0, 600}, {FM3, 0, 600}}},
        // Key cut out with a 300-field key source.
        PartRow{"cut out in", DM_EFF_KEY, 6, 300, AX_PART_IN, 600, {{FM1, 0, 0}, {FM2, 0, 0}, {FM3, 0, 0}}},
        PartRow{"cut out trans", DM_EFF_KEY, 6, 300, AX_PART_TRANS, 300,
                {{FM1, 0, 300}, {FM2, 0, 300}, {FM3, 0, 300}}},
        PartRow{"mix out trans", DM_EFF_KEY, 7, 300, AX_PART_TRANS, 300,
                {{FM1, 0, 300}, {FM2, 0, 300}, {FM3, 0, 300}}},
        // Key fade out: A and B run 540 of the 600 with a 60-field fade.
        PartRow{"fade out trans", DM_EFF_KEY, 11, 0, AX_PART_TRANS, 60,
                {{FM1, 0, 540}, {FM2, 0, 540}, {FM3, 0, 540}}}));

// Split-in rules of a cut whose A roll (FM1) has a separate audio source
// (FM2).
struct SplitRow {
    uint8_t base;
    int32_t split;
    int32_t r;
    int32_t a_d, a_p, audio_d, audio_p;
};

class FmSplit : public Fm, public ::testing::WithParamInterface<SplitRow> {};

TEST_P(FmSplit, SplitInMovesDelaysAndPositions)
{
    const SplitRow &row = GetParam();
    compose(DM_EFF_CUT);
    dm_set_audiosrc(dm(), FM2);
    dm_set_dmbase(dm(), row.base);
    dm_set_split_data_stat(dm(), 0, 1);
    TCDUR d{};
    TcSetDurData(&d, row.split, TC_TYPE_30ND);
    dm_set_split_dur(dm(), 0, &d);
    check();
    ASSERT_TRUE(dc()->edt_sts & DC_STS_IN_SPLIT);
    ASSERT_EQ(build(AX_EDIT_REC, AX_PART_IN), 1);
    Cmd a{FM1}, au{FM2};
    a.r = au.r = row.r;
    a.in = kIn1;
    au.in = kIn2;
    a.d = row.a_d;
    a.p = kIn1 + row.a_p;
    au.d = row.audio_d;
    au.p = kIn2 + row.audio_p;
    EXPECT_EQ(track_kit::hex(track()), track_kit::hex(bytes(std::vector<Cmd>{a, au})));
}

INSTANTIATE_TEST_SUITE_P(Splits, FmSplit,
                         ::testing::Values(SplitRow{0, -20, 620, 20, 0, 0, -20}, SplitRow{1, -20, 620, 0, -20, 20, 0},
                                           SplitRow{0, 20, 600, 0, 0, 20, 20}, SplitRow{1, 20, 600, 20, 20, 0, 0}));

TEST_F(Fm, OpenEndClipsRunTenHours)
{
    use(LOGID_R, 0);
    in(LOGID_R, kT0);
    in(FM1, kIn1);
    dm_set_fromsrc(dm(), FM1);
    check();
    ASSERT_TRUE(dc()->edt_sts & DC_STS_OPEN_END);
    ASSERT_EQ(build(AX_EDIT_REC, AX_PART_IN), 1);
    EXPECT_EQ(ax_get_be32(plan()->ax_fm_track_data.data + 16), uint32_t(10 * 3600 * kSec));
}

} // namespace
