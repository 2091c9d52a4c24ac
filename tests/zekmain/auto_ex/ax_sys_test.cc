// The system data of a plan: timecode types, edit mode, pre-roll and
// post-roll, split offsets, the rec-off windows (the key-in rule in all its
// branches), the edit-mode window, file records; the non-stop system
// entries and the non-stop source record.
#include "tests/zekmain/support/ax_kit.h"

#include "zekmain/netif/pip_send.h"
#include "zekmain/sys_data/sys_data.h"

namespace {

using namespace ax_kit;

// Two rec-off windows as start and end in fields, in the order they stand in the record. A pair of
// -1 stands for a window that is not given, as in (390, 600) (-1, -1).
struct Windows {
    int32_t s1, e1, s2, e2;
    bool operator==(const Windows &) const = default;
};

// Lets a failed EXPECT_EQ print both windows as numbers; without it GoogleTest would show the raw
// bytes of the struct.
std::ostream &operator<<(std::ostream &o, const Windows &w)
{
    return o << "(" << w.s1 << ", " << w.e1 << ") (" << w.s2 << ", " << w.e2 << ")";
}

// Fixture that fills an edit by hand instead of running the edit check, so a test can choose
// durations, key type and splits freely. A test calls made(), changes splits or status on the
// edit, creates the system data and reads the result back from the plan.
class AxSys : public Ax {
protected:
    // A checked edit of effect kind eff/keytype with the given timing, and
    // its source record (recording, from the in point, insert V+A).
    struct Made {
        // Owns the edit that src.p_dc points to. The edit lives on the heap, so the pointer stays
        // good when Made is returned or moved, but src must not be used once Made is gone.
        std::unique_ptr<DC_DATA> dc;
        AX_SRC_DATA src{};
    };
    // Rate, key delay and durations are in fields. rdur goes both to the recorder slot and to
    // rec_dur of the source record, so code that changes one of them later has to keep the other
    // in step.
    Made made(uint8_t eff, uint8_t keytype, int32_t rate, int32_t kdly, int32_t bdur, int32_t rdur,
              int32_t adur = 300, uint8_t point = 0)
    {
        Made m;
        m.dc = blank_dc();
        DC_DATA &d = *m.dc;
        slot(d.bkg.rec, LOGID_R, kT0, rdur);
        slot(d.bkg.aroll, LOGID_P1, kT0, adur);
        slot(d.bkg.broll, kP2, kT0, bdur);
        d.bkg.eff_typ = eff;
        d.bkg.key.type = keytype;
        d.bkg.key.delay = kdly;
        d.bkg.tran.rate = rate;
        d.bkg.tran.point = point;
        d.emd.type = 1;
        d.emd.v_map = 1;
        // A1 and A2 only: the tests with multi-split durations rely on A3 and A6 being outside
        // this map.
        d.emd.a_map = 0x3;
        // Set by hand, since no check runs here. Tests add further bits with |= so that these two
        // stay on.
        d.edt_sts = DC_STS_EXEC | DC_STS_STORE;
        m.src.edit = AX_EDIT_REC;
        m.src.part = AX_PART_IN;
        m.src.edit_mode = AX_EMD_INS_VA;
        m.src.rec_dur = rdur;
        m.src.trans_start = -1;
        m.src.p_setup = setup();
        m.src.p_init = init();
        m.src.p_aux = aux();
        // A plain pointer into m.dc: a later change to the edit is seen by the next create call
        // without making the source record again.
        m.src.p_dc = m.dc.get();
        return m;
    }
    // Side 0 is the split-in and side 1 the split-out. The multi-split map and channel durations
    // are left as they are; a test of type 4 sets them itself.
    static void split(DC_DATA &d, int side, uint8_t type, int32_t dur)
    {
        d.bkg.split.info[side].type = type;
        d.bkg.split.info[side].dur = dur;
    }
    // The fields are read as signed numbers, so a window that is not given comes back as -1 and
    // can be written that way in the tables.
    Windows recoff()
    {
        const ZEK_AX_SYS_DATA &s = plan()->ax_sys_data;
        return {sget32(s.recoff_allow_start), sget32(s.recoff_allow_end), sget32(s.recoff_allow_2nd_start),
                sget32(s.recoff_allow_2nd_end)};
    }
    const ZEK_AX_SYS_DATA &sys() { return plan()->ax_sys_data; }
};

// K 60, R 30, Bd 300, Rd 600: the first window opens at K + R = 90 and closes at Bd + K = 360. One
// more rate, 360 to 390, is left out, and the second window runs from 390 to Rd.
TEST_F(AxSys, WipeInKeyEditGivesRecOffWindows90To360And390To600)
{
    Made m = made(7, 4, 30, 60, 300, 600);
    ax_create_sys_data(plan(), &m.src);
    EXPECT_EQ(recoff(), (Windows{90, 360, 390, 600}));
    // The 16 window bytes as they go out.
    EXPECT_EQ(bytes(sys().recoff_allow_start, 16),
              cat(cat(be32(90), be32(360)), cat(be32(390), be32(600))));
}

// Calls the rule directly because its return value tells whether it applied; ax_create_sys_data
// gives the windows but not which rule made them.
TEST_F(AxSys, KeyInRuleInEveryBranch)
{
    struct Row {
        const char *what;
        uint8_t keytype, point;
        int32_t rate, kdly, bdur, rdur;
        uint8_t in_type;
        int32_t in_dur;
        uint32_t sts;
        int applies;
        Windows w;
    };
    // With K 60, R 30, Bd 300 the limits are 90, 360 and 390. A split length of 100 only moves the
    // first start; from 370 on the first window is lost and the later of 390 and the split length
    // opens the one left. A middle transition point takes R / 2 = 15 off the three limits, giving
    // 75, 345 and 375. A lead of 40 makes all four values later, so 600 becomes 640.
    const Row rows[] = {
        {"K + R before the split length, which is before Bd + K", 4, 0, 30, 60, 300, 600, 3, 100, 0, 1,
         {100, 360, 390, 600}},
        {"split length between Bd + K and Bd + K + R", 4, 0, 30, 60, 300, 600, 3, 370, 0, 1, {390, 600, -1, -1}},
        {"split length at Bd + K + R", 4, 0, 30, 60, 300, 600, 3, 390, 0, 1, {390, 600, -1, -1}},
        {"split length after Bd + K + R", 4, 0, 30, 60, 300, 600, 3, 400, 0, 1, {400, 600, -1, -1}},
        {"R equal to Bd", 1, 0, 300, 60, 300, 900, 0, 0, 0, 1, {660, 900, -1, -1}},
        {"transition point in the middle", 2, 1, 30, 60, 300, 600, 0, 0, 0, 1, {75, 345, 375, 600}},
        {"lead of a negative split-in", 3, 0, 30, 60, 300, 600, 3, -40, 0, 1, {130, 400, 430, 640}},
        {"no transition rate", 4, 0, 0, 60, 300, 600, 0, 0, 0, 0, {}},
        {"record shorter than Bd + K + R", 4, 0, 30, 60, 300, 389, 0, 0, 0, 0, {}},
        {"open end with a B duration", 4, 0, 30, 60, 300, 100, 0, 0, DC_STS_OPEN_END, 1, {90, 360, 390, 100}},
        {"open end without a B duration", 4, 0, 30, 60, 0, 100, 0, 0, DC_STS_OPEN_END, 0, {}},
    };
    for (const Row &r : rows) {
        Made m = made(7, r.keytype, r.rate, r.kdly, r.bdur, r.rdur, 300, r.point);
        split(*m.dc, 0, r.in_type, r.in_dur);
        // Added to the status rather than assigned, so the bits set by made() remain beside the
        // open end.
        m.dc->edt_sts |= r.sts;
        reset_plan();
        EXPECT_EQ(ax_create_recoff_keyin_point(&m.src, plan()), r.applies) << r.what;
        // Windows are compared only where the rule applied; for the other rows the return value 0
        // is the whole result.
        if (r.applies) {
            EXPECT_EQ(recoff(), r.w) << r.what;
        }
    }
}

// Runs the full ax_create_sys_data, so the rows also cover how the rec-off start is chosen when
// the key-in rule does not apply. In that case there is one window and the second stays at -1.
TEST_F(AxSys, FirstRecOffWindowByEffect)
{
    struct Row {
        const char *what;
        uint8_t eff, keytype, point;
        int32_t rate, kdly, adur, bdur;
        uint8_t in_type;
        int32_t in_dur;
        uint8_t out_type;
        int32_t out_dur;
        Windows w;
    };
    // A mix starts at Ad + R = 300 + 30 = 330, or 315 when the transition point is in the middle.
    // A key cut in starts at its delay, 60, and a key mix out at Bd + R = 330. A split-in length
    // counts if it is later: 400 beats 330. The end is Rd plus a lead or a split-out length, 640
    // or 650; a split-out lead leaves it at 600.
    const Row rows[] = {
        {"cut", 1, 0, 0, 0, 0, 300, 0, 0, 0, 0, 0, {0, 600, -1, -1}},
        {"MAN", 6, 0, 0, 0, 0, 300, 300, 0, 0, 0, 0, {0, 600, -1, -1}},
        {"mix", 2, 0, 0, 30, 0, 300, 300, 0, 0, 0, 0, {330, 600, -1, -1}},
        {"wipe from the middle", 3, 0, 1, 30, 0, 300, 300, 0, 0, 0, 0, {315, 600, -1, -1}},
        {"key cut in", 7, 0, 0, 0, 60, 600, 300, 0, 0, 0, 0, {60, 600, -1, -1}},
        {"key mix in without rate: the key-in rule does not apply", 7, 1, 0, 0, 60, 600, 300, 0, 0, 0, 0,
         {60, 600, -1, -1}},
        {"key fade in", 7, 5, 0, 30, 0, 600, 300, 0, 0, 0, 0, {30, 600, -1, -1}},
        {"key mix out", 7, 7, 0, 30, 0, 600, 300, 0, 0, 0, 0, {330, 600, -1, -1}},
        {"key fade out from the middle", 7, 11, 1, 30, 0, 600, 300, 0, 0, 0, 0, {315, 600, -1, -1}},
        {"cut with a split-in length", 1, 0, 0, 0, 0, 300, 0, 3, 100, 0, 0, {100, 600, -1, -1}},
        {"cut with a split-in lead", 1, 0, 0, 0, 0, 300, 0, 4, -40, 0, 0, {40, 640, -1, -1}},
        {"mix with a later split-in", 2, 0, 0, 30, 0, 300, 300, 3, 400, 0, 0, {400, 600, -1, -1}},
        {"cut with a split-out length", 1, 0, 0, 0, 0, 300, 0, 0, 0, 3, 50, {0, 650, -1, -1}},
        {"cut with a split-out lead", 1, 0, 0, 0, 0, 300, 0, 0, 0, 3, -50, {0, 600, -1, -1}},
    };
    for (const Row &r : rows) {
        Made m = made(r.eff, r.keytype, r.rate, r.kdly, r.bdur, 600, r.adur, r.point);
        split(*m.dc, 0, r.in_type, r.in_dur);
        // Both sides are written for every row, so a row without a split states type 0 explicitly.
        split(*m.dc, 1, r.out_type, r.out_dur);
        reset_plan();
        ax_create_sys_data(plan(), &m.src);
        EXPECT_EQ(recoff(), r.w) << r.what;
    }
}

// Type 3 gives a lead for a negative duration and a length for a positive one; types 0, 1 and 2
// give neither. Type 4 also looks at the channels: -40 with A1 30 and A2 80 answers lead 40 and
// length 80, while 20 with 30 and 10 answers 30. The 200 of A6 does not count.
TEST_F(AxSys, SplitInOffsets)
{
    Made m = made(1, 0, 0, 0, 0, 600);
    // A reference into the edit that m.src points to, so each row changes the input in place and
    // no new source record is needed.
    DC_SPLIT_INF &in = m.dc->bkg.split.info[0];
    const struct {
        uint8_t type;
        int32_t dur;
        int32_t m0, m1, m5;
        int32_t lead, length;
    } rows[] = {
        {0, -40, 0, 0, 0, 0, 0},   {1, -40, 0, 0, 0, 0, 0},    {3, -40, 0, 0, 0, 40, 0}, {3, 70, 0, 0, 0, 0, 70},
        {4, -40, 30, 80, 0, 40, 80}, {4, 20, 30, 10, 200, 0, 30}, {2, 70, 0, 0, 0, 0, 0},
    };
    for (const auto &r : rows) {
        in.type = r.type;
        in.dur = r.dur;
        in.m_dur[0] = r.m0;
        in.m_dur[1] = r.m1;
        in.m_dur[5] = r.m5; // A6: not in the edit mode (A1, A2)
        // Started at -1, a value no row expects, so a zero has to be written by the call and
        // cannot be a leftover.
        int32_t lead = -1, length = -1;
        ax_get_split_in_offset(&m.src, &lead, &length);
        EXPECT_EQ(lead, r.lead) << int(r.type) << " " << r.dur;
        EXPECT_EQ(length, r.length) << int(r.type) << " " << r.dur;
    }
}

// The window lies around the recorder's out point when there is a split-out and otherwise runs
// from the split-in length to Rd. The same edit is read in two ways, from the start function and
// from the finished plan.
TEST_F(AxSys, EditModeWindowWhenRecording)
{
    struct Row {
        const char *what;
        uint8_t in_type;
        int32_t in_dur;
        uint32_t in_map;
        uint8_t out_type;
        int32_t out_dur;
        uint32_t out_map;
        uint32_t sts;
        int32_t start, end;
    };
    // Rd 600; channels A1, A2 edited; multi-split durations: in side A1 90,
    // A2 120, A3 500 (not edited); out side A1 -30, A2 -80, A3 -10.
    const Row rows[] = {
        {"no splits", 0, 0, 0, 0, 0, 0, 0, 0, 600},
        {"split-in length", 3, 100, 0, 0, 0, 0, 0, 100, 600},
        {"split-in lead", 3, -40, 0, 0, 0, 0, 0, 40, 640},
        {"multi split-in", 4, 120, 0x7, 0, 0, 0, 0, 120, 600},
        {"split-out lead", 0, 0, 0, 3, -50, 0, 0, 550, 600},
        {"split-out length", 0, 0, 0, 3, 50, 0, 0, 600, 650},
        {"split-out of an open end", 0, 0, 0, 3, -50, 0, DC_STS_OPEN_END, 0, 600},
        {"multi split-out", 0, 0, 0, 4, -30, 0x7, 0, 570, 600},
        {"both sides", 3, 100, 0, 3, -550, 0, 0, 100, 600},
    };
    for (const Row &r : rows) {
        Made m = made(1, 0, 0, 0, 0, 600);
        DC_SPLIT_INF &in = m.dc->bkg.split.info[0];
        DC_SPLIT_INF &out = m.dc->bkg.split.info[1];
        split(*m.dc, 0, r.in_type, r.in_dur);
        split(*m.dc, 1, r.out_type, r.out_dur);
        in.m_map = r.in_map;
        in.m_dur[0] = 90;
        in.m_dur[1] = 120;
        in.m_dur[2] = 500;
        out.m_map = r.out_map;
        out.m_dur[0] = -30;
        out.m_dur[1] = -80;
        out.m_dur[2] = -10;
        m.dc->edt_sts |= r.sts;
        // Zero delay on the recorder port, so that the expected values hold the splits alone; the
        // delay has its own test below.
        zek_init_set_output_dly(init(), 0, 0);
        reset_plan();
        ax_create_sys_data(plan(), &m.src);
        // The window is later by the lead of a negative split-in.
        const int32_t shift = r.in_type == 3 && r.in_dur < 0 ? -r.in_dur : 0;
        // The start function answers without the lead, the plan field with it: for a split-in of
        // -40 the function gives 0 and the plan 40.
        EXPECT_EQ(ax_create_edtmod_start_point(&m.src) + shift, r.start) << r.what;
        EXPECT_EQ(sget32(sys().edtmod_allow_start), r.start) << r.what;
        EXPECT_EQ(sget32(sys().edtmod_allow_end), r.end) << r.what;
    }
}

TEST_F(AxSys, EditModeWindowAddsTheRecorderOutputDelayAndIsZeroWhenNotRecording)
{
    cut();
    // Frames become fields here: 3 frames add 6 to the start and to the end of the window.
    zek_init_set_output_dly(init(), 3, 0); // R on port 0: 3 frames
    AX_SRC_DATA s = src(AX_EDIT_REC);
    ax_create_sys_data(plan(), &s);
    EXPECT_EQ(sget32(sys().edtmod_allow_start), 6);
    EXPECT_EQ(sget32(sys().edtmod_allow_end), 600 + 6);
    reset_plan();
    // The delay is still set, so the two zeros show that a preview leaves the window out entirely
    // instead of shifting an empty one.
    s = src(AX_EDIT_PVW);
    ax_create_sys_data(plan(), &s);
    EXPECT_EQ(sget32(sys().edtmod_allow_start), 0);
    EXPECT_EQ(sget32(sys().edtmod_allow_end), 0);
}

TEST_F(AxSys, SwitcherPreviewPrerollIsTwoSeconds)
{
    cut();
    TCDUR pre{};
    // 300 fields are five seconds, unlike the fixed two, so the test can tell whether the setting
    // or the fixed value was used.
    TcSetDurData(&pre, 300, TC_TYPE_30ND);
    zek_init_set_pre_roll_time(init(), &pre);
    AX_SRC_DATA s = src(AX_EDIT_SW_PVW);
    ax_create_sys_data(plan(), &s);
    EXPECT_EQ(sget32(sys().preroll), 2 * kSec);
    reset_plan();
    s = src(AX_EDIT_PVW);
    ax_create_sys_data(plan(), &s);
    EXPECT_EQ(sget32(sys().preroll), 300);
}

// The setting of 240 is used when an insert is previewed or reviewed. The other rows have fixed
// values: one second for a recorded insert and a reviewed assemble, two for a recorded assemble
// and a first edit's preview.
TEST_F(AxSys, PostRollByEditModeAndKind)
{
    cut();
    TCDUR post{};
    TcSetDurData(&post, 240, TC_TYPE_30ND);
    zek_init_set_post_roll_time(init(), &post);
    const struct {
        uint32_t mode_bit;
        uint8_t kind;
        int32_t post;
    } rows[] = {
        {DM_EDITMODE_VIDEO, AX_EDIT_REC, kSec},       {DM_EDITMODE_VIDEO, AX_EDIT_PVW, 240},
        {DM_EDITMODE_VIDEO, AX_EDIT_RVW, 240},        {DM_EDITMODE_ASSEMBLE, AX_EDIT_REC, 2 * kSec},
        {DM_EDITMODE_ASSEMBLE, AX_EDIT_RVW, kSec},    {DM_EDITMODE_1STEDIT, AX_EDIT_P_PVW, 2 * kSec},
    };
    for (const auto &r : rows) {
        // Cleared first so that the mode of the row before does not stay on beside the new one. It
        // has to happen before src() and the create call, so that both work with the row's mode.
        dm()->editmode[0] = 0;
        dm_set_editmode_on(dm(), r.mode_bit);
        AX_SRC_DATA s = src(r.kind);
        reset_plan();
        ax_create_sys_data(plan(), &s);
        EXPECT_EQ(sget32(sys().postroll), r.post) << r.mode_bit << " " << int(r.kind);
    }
}

TEST_F(AxSys, FirstEditTakesTheSystemTimecodeType)
{
    cut();
    // The recorder gets a type other than the system's 30ND; with equal types the test could not
    // tell which of the two was taken.
    sys_data_set_dev_tc_type(LOGID_R1, TC_TYPE_30D);
    sys_data_set_dev_tc_type(LOGID_R, TC_TYPE_30D);
    dm()->editmode[0] = 0;
    dm_set_editmode_on(dm(), DM_EDITMODE_1STEDIT);
    AX_SRC_DATA s = src(AX_EDIT_REC);
    ax_create_sys_data(plan(), &s);
    EXPECT_EQ(sys().edit_mode, 2);
    EXPECT_EQ(sys().tctype, TC_TYPE_30ND);
    EXPECT_EQ(sys().rec_tctype, sys().tctype);
    // An insert takes the recorder's.
    dm()->editmode[0] = 0;
    dm_set_editmode_on(dm(), DM_EDITMODE_VIDEO);
    s = src(AX_EDIT_REC);
    reset_plan();
    ax_create_sys_data(plan(), &s);
    EXPECT_EQ(sys().edit_mode, 0);
    EXPECT_EQ(sys().rec_tctype, TC_TYPE_30D);
    dm()->editmode[0] = 0;
    dm_set_editmode_on(dm(), DM_EDITMODE_ASSEMBLE);
    s = src(AX_EDIT_REC);
    reset_plan();
    ax_create_sys_data(plan(), &s);
    EXPECT_EQ(sys().edit_mode, 1);
}

// The whole record of a recorded mix with a split-in lead and a split-out
// length, byte for byte.
TEST_F(AxSys, WholeRecordOfARecordedMix)
{
    // Ad 300, R 30, Bd 300, Rd 600, with a lead of 40 and a split-out of 50. The differing offsets
    // make a mixed-up field show in the byte comparison.
    Made m = made(2, 0, 30, 0, 300, 600, 300);
    split(*m.dc, 0, 3, -40);
    split(*m.dc, 1, 3, 50);
    m.dc->edt_sts |= DC_STS_PREREAD;
    m.src.trans_start = 300;
    m.src.usrs_bit = 0xA1B2C3D4;
    TCDUR pre{};
    TcSetDurData(&pre, 300, TC_TYPE_30ND);
    zek_init_set_pre_roll_time(init(), &pre);
    zek_init_set_output_dly(init(), 2, 0);
    device(LOGID_R, 0);
    sys_data_set_dev_tc_type(LOGID_R, TC_TYPE_30ND);
    Ax_Rec_Op = 1;
    ax_create_sys_data(plan(), &m.src);
    // The seven one-byte fields at the head of the record: both timecode types, edit mode, kind,
    // part, event and one flag byte.
    Bytes want = {TC_TYPE_30ND, TC_TYPE_30ND, 0, AX_EDIT_REC, AX_PART_IN, AX_SYS_EVT_REC_OP, 1};
    for (int32_t v : {300, kSec, 600, 40, 50, 300})
        want = cat(want, be32(static_cast<uint32_t>(v)));
    want = cat(want, be32(0xA1B2C3D4));
    // Rec-off: A duration + R after the lead; end Rd + lead + split-out.
    for (int32_t v : {300 + 30 + 40, 600 + 40 + 50, -1, -1})
        want = cat(want, be32(static_cast<uint32_t>(v)));
    // Edit-mode window: (Rd, Rd + 50) (the split-out follows the out
    // point), later by the lead and the 4-field delay.
    for (int32_t v : {600 + 40 + 4, 650 + 40 + 4, kT0})
        want = cat(want, be32(static_cast<uint32_t>(v)));
    // 63 bytes: 7 single bytes, six words (24), the user bits (4), four window words (16) and
    // three words at the end (12). A new or moved field in the record breaks this comparison.
    EXPECT_EQ(bytes(&sys(), 63), want);
    // Without the record-operation flag, or not recording: no event bit.
    Ax_Rec_Op = 0;
    reset_plan();
    ax_create_sys_data(plan(), &m.src);
    EXPECT_EQ(sys().event, 0);
    // Switched on again, so that in the next build the preview alone accounts for the missing
    // event bit.
    Ax_Rec_Op = 1;
    m.src.edit = AX_EDIT_PVW;
    reset_plan();
    ax_create_sys_data(plan(), &m.src);
    EXPECT_EQ(sys().event, 0);
    EXPECT_EQ(sys().ax_exec_type, AX_EDIT_PVW);
    // The out offset only for inserts.
    m.src.edit_mode = AX_EMD_ASSEMBLE;
    reset_plan();
    ax_create_sys_data(plan(), &m.src);
    EXPECT_EQ(sget32(sys().out_offset_dur), 0);
    // The in offset stays at 40 in assemble mode; only the out offset depends on the edit being an
    // insert.
    EXPECT_EQ(sget32(sys().in_offset_dur), 40);
}

// Recording a clip to a file device has its own system record: kind 8 and edit mode 0 whatever the
// source record says, no post-roll and no windows. The in point depends on the target device.
TEST_F(AxSys, FrameMemoryClipRecordRecordsFromOneHour)
{
    Made m = made(1, 0, 0, 0, 0, 600);
    split(*m.dc, 1, 3, 50);
    // Set to a first edit on purpose: the record must still answer edit mode 0 and keep the
    // split-out offset.
    m.src.edit_mode = AX_EMD_1STEDIT;
    m.src.part = AX_PART_TRANS;
    TCDUR pre{};
    TcSetDurData(&pre, 300, TC_TYPE_30ND);
    zek_init_set_pre_roll_time(init(), &pre);
    ax_create_sys_file_rec_data(plan(), &m.src, LOGID_FM1 + 2);
    EXPECT_EQ(sys().ax_exec_type, 8);
    EXPECT_EQ(sys().edit_mode, 0);
    EXPECT_EQ(sys().ax_exec_part, AX_PART_TRANS);
    // One hour at 60 fields a second: 3600 x 60 = 216000.
    EXPECT_EQ(sget32(sys().rec_inpos), 216000); // 01:00:00:00
    EXPECT_EQ(sget32(sys().preroll), 300);
    EXPECT_EQ(sget32(sys().postroll), 0);
    EXPECT_EQ(sget32(sys().out_offset_dur), 50); // whatever the edit mode
    EXPECT_EQ(recoff(), (Windows{-1, -1, -1, -1}));
    EXPECT_EQ(sget32(sys().edtmod_allow_start), 0);
    EXPECT_EQ(sget32(sys().edtmod_allow_end), 0);
    // A disk recorder records at the recorder's in point.
    reset_plan();
    // The extra 123 separates the in point read from the edit from the kT0 that made() put there.
    m.dc->bkg.rec.time.in = kT0 + 123;
    ax_create_sys_file_rec_data(plan(), &m.src, kP5);
    EXPECT_EQ(sget32(sys().rec_inpos), kT0 + 123);
    // At 25 frames one hour is 180000 fields.
    reset_plan();
    // The type is set on the same device that is recorded to, and both rec_tctype and the one-hour
    // position follow it: 3600 x 50 = 180000.
    sys_data_set_dev_tc_type(LOGID_FM1, TC_TYPE_25);
    ax_create_sys_file_rec_data(plan(), &m.src, LOGID_FM1);
    EXPECT_EQ(sys().rec_tctype, TC_TYPE_25);
    EXPECT_EQ(sget32(sys().rec_inpos), 180000);
}

TEST_F(AxSys, NoSourceRecordIsRefused)
{
    testing::internal::CaptureStderr();
    ax_create_sys_data(plan(), nullptr);
    ax_create_sys_file_rec_data(nullptr, nullptr, 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[ax_create_sys_data]"), std::string::npos);
    // The two helpers answer differently without a source record: -1 for no start point, 0 for a
    // rule that does not apply.
    EXPECT_EQ(ax_create_recoff_start_point(nullptr), -1);
    EXPECT_EQ(ax_create_recoff_keyin_point(nullptr, plan()), 0);
}

// Fixture for the system entries of a non-stop plan. edits() fills the plan, ax_snd_sys_ns_data
// packs it into work_ and sends it, and the tests read the messages back.
class AxNonStop : public Ax {
protected:
    // make_unique sets the plan to zero, so before edits() runs its count is 0 and it has no
    // edits.
    std::unique_ptr<NS_REC_INF> ns_ = std::make_unique<NS_REC_INF>();
    // Room for one full message: 91 entries of ten bytes, made of a two-byte rate, the record
    // duration and the A duration.
    uint8_t work_[91 * 10] = {};
    void edits(int n)
    {
        ns_->cnt = static_cast<uint16_t>(n);
        for (int k = 0; k < n; ++k) {
            NS_REC_EDT_INF &e = ns_->inf[k];
            // Durations differ by one from entry to entry, so a lost, doubled or swapped entry
            // shows up.
            e.rdur = 600 + k;
            e.adur = 300 + k;
            // An odd number of fields: 61 becomes 30 whole frames, sent as the decimal digits
            // 0x0030.
            e.rate = 61;
            e.efftype = k % 3 == 0 ? 1 : 2; // cut, mix
        }
    }
};

TEST_F(AxNonStop, EntriesGoNinetyOneAMessage)
{
    // These counts lie on both sides of the limit of 91: one message just full, one entry over,
    // and 183 = 91 + 91 + 1 for three messages.
    for (int n : {1, 91, 92, 183}) {
        edits(n);
        ASSERT_EQ(ax_snd_sys_ns_data(ns_.get(), work_), 0) << n;
        const std::vector<Bytes> got = ax_msgs();
        std::vector<size_t> sizes;
        for (const Bytes &b : got) {
            EXPECT_EQ(subs({b})[0], 0x8101);
            // The two bytes taken off are the sub-command at the head of the message; the rest is
            // entries.
            sizes.push_back(b.size() - 2);
        }
        std::vector<size_t> want;
        for (int left = n; left > 0; left -= 91)
            want.push_back(static_cast<size_t>(left > 91 ? 91 : left) * 10);
        EXPECT_EQ(sizes, want) << n;
        // Every entry in order, across the messages.
        Bytes all;
        for (const Bytes &b : got)
            all = cat(all, Bytes(b.begin() + 2, b.end()));
        Bytes expect;
        for (int k = 0; k < n; ++k) {
            const bool cut = k % 3 == 0;
            // A cut has neither rate nor A duration to send, so both go out with all bits set,
            // although the plan holds 61 and 300 + k.
            expect = cat(expect, cut ? Bytes{0xFF, 0xFF} : Bytes{0x00, 0x30});
            expect = cat(expect, be32(static_cast<uint32_t>(600 + k)));
            expect = cat(expect, be32(cut ? 0xFFFFFFFFu : static_cast<uint32_t>(300 + k)));
        }
        EXPECT_EQ(all, expect) << n;
    }
}

TEST_F(AxNonStop, ManAndOtherEffectsOfEntries)
{
    edits(2);
    // MAN is sent like a cut, without rate and A duration. The key entry keeps both: 20 fields are
    // 10 frames, digits 0x0010, and its A duration is 301.
    ns_->inf[0].efftype = 6;
    ns_->inf[1].efftype = 7;
    ns_->inf[1].rate = 20;
    ASSERT_EQ(ax_snd_sys_ns_data(ns_.get(), work_), 0);
    const Bytes want = cat(cat(cat({0xFF, 0xFF}, be32(600)), be32(0xFFFFFFFF)),
                           cat(cat({0x00, 0x10}, be32(601)), be32(301)));
    EXPECT_EQ(ax_msgs(), (std::vector<Bytes>{msg(0x8101, want)}));
}

TEST_F(AxNonStop, NoEditsOrAFailingBatchAnswerMinusOne)
{
    testing::internal::CaptureStderr();
    // A plan with a count of 0 is refused like a null plan or a null work buffer.
    EXPECT_EQ(ax_snd_sys_ns_data(ns_.get(), work_), -1);
    EXPECT_EQ(ax_snd_sys_ns_data(nullptr, work_), -1);
    EXPECT_EQ(ax_snd_sys_ns_data(ns_.get(), nullptr), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[ax_snd_sys_ns_data]"), std::string::npos);
    edits(3);
    const int fd = g_zek_if_fd;
    // With no valid descriptor the write fails, so the -1 comes from sending and not from the
    // plan, which has three good edits.
    g_zek_if_fd = -1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(ax_snd_sys_ns_data(ns_.get(), work_), -1);
    testing::internal::GetCapturedStderr();
    g_zek_if_fd = fd;
    // The failed send can leave the global error flag on; it is cleared so that later tests do not
    // start with it.
    g_zek_system_error = 0;
    EXPECT_TRUE(ax_msgs().empty());
}

TEST_F(AxNonStop, SourceRecordFromTheSettings)
{
    EXPECT_EQ(ns_rec_make_src_data(nullptr), 0);
    auto rec = std::make_unique<NS_REC_SRC>();
    // Filled with a pattern that is not zero, so the fields compared below must have been written
    // by the call.
    std::memset(rec.get(), 0xEE, sizeof(NS_REC_SRC));
    device(kP5, 5);
    zek_init_set_swtchr_xpt(init(), 17, 5);
    zek_init_set_mixer_xpt(init(), 9, 5);
    zek_init_set_skip_rec(init(), 1);
    zek_init_set_cont_rec(init(), 0);
    ASSERT_EQ(ns_rec_make_src_data(rec.get()), 1);
    EXPECT_EQ(rec->swxpt[5], 17);
    EXPECT_EQ(rec->mxxpt[5], 9);
    // An input the test did not set has to carry whatever crosspoint the settings hold for it.
    EXPECT_EQ(rec->swxpt[kP4], zek_init_get_swtchr_xpt(init(), kP4));
    EXPECT_EQ(std::memcmp(rec->pReel[1], "0001", 4), 0);
    EXPECT_EQ(std::memcmp(rec->pReel[LOGID_BLACK], "BLK", 3), 0);
    EXPECT_EQ(rec->option, 0x1);
    zek_init_set_skip_rec(init(), 0);
    zek_init_set_cont_rec(init(), 1);
    ASSERT_EQ(ns_rec_make_src_data(rec.get()), 1);
    // The same record is filled a second time: 0x1 has gone and 0x2 is there, so option is built
    // anew and not added to.
    EXPECT_EQ(rec->option, 0x2);
}

} // namespace

namespace {

using namespace ax_kit;

class AxNonStopBurst : public Ax {
protected:
    // In the destructor, so the flag is cleared even when a failed ASSERT leaves the test body
    // early.
    ~AxNonStopBurst() override { g_zek_system_error = 0; }
    std::unique_ptr<NS_REC_INF> ns_ = std::make_unique<NS_REC_INF>();
    // A run of n cuts of ten seconds, P1 then P2 alternately, video and A1.
    void run_of(int n)
    {
        ns_->cnt = static_cast<uint16_t>(n);
        ns_->edtmd.type = 1;
        ns_->edtmd.v_map = 1;
        ns_->edtmd.a_map = 1;
        // Positions and offsets start at -1 for every device; P1 alone then gets real values.
        for (TCPOS &p : ns_->inpos)
            p.tcfield = -1;
        for (int32_t &o : ns_->offset)
            o = -1;
        ns_->inpos[LOGID_P1].tcfield = kT0 + 10 * kSec;
        ns_->inpos[LOGID_P1].tctype = TC_TYPE_30ND;
        ns_->offset[LOGID_P1] = 0;
        for (int k = 0; k < n; ++k) {
            NS_REC_EDT_INF &e = ns_->inf[k];
            e.rdur = 10 * kSec;
            e.adur = -1;
            e.efftype = 1;
            // The crosspoint changes with every edit, 1, 2, 1, 2, so 152 edits need 152 switcher
            // entries and pass the limit of 151.
            e.swxpt[0] = static_cast<uint8_t>(1 + k % 2);
            e.mxxpt[0] = static_cast<uint8_t>(1 + k % 2);
            e.edtinf = 0x4;
        }
    }
};

// The non-stop burst: its own start and end, the system entries after the
// system data, the switcher entries after the switcher track and the mixer
// entries after the mixer track; 152 switcher entries go as 151 and 1.
TEST_F(AxNonStopBurst, EntriesFollowTheirRecords)
{
    cut();
    run_of(152);
    keycode_set_dlg_step(0);
    AX_SRC_DATA s = src(AX_EDIT_REC);
    // Asserted first, so that a plan that cannot run fails here and not as a puzzling message
    // order further down.
    ASSERT_EQ(ax_ns_rec_check_possible(ns_.get(), &s), 1);
    ax_ns_rec_create_data(ns_.get(), plan(), &s);
    ASSERT_EQ(ax_ns_rec_send_data(ns_.get(), plan()), 0);
    const std::vector<Bytes> got = ax_msgs();
    const std::vector<uint16_t> sub = subs(got);
    ASSERT_GE(sub.size(), 10u);
    EXPECT_EQ(sub.front(), 0x800A);
    EXPECT_EQ(sub.back(), 0x800B);
    EXPECT_EQ(got[1], msg(0x8100, bytes(&plan()->ax_sys_data, 63)));
    EXPECT_EQ(sub[2], 0x8101);
    // 152 system entries split as 91 and 61, ten bytes each after the sub-command.
    EXPECT_EQ(got[2].size(), 2u + 91 * 10);
    EXPECT_EQ(sub[3], 0x8101);
    EXPECT_EQ(got[3].size(), 2u + 61 * 10);
    ASSERT_EQ(sub[4], 0x8200);
    ASSERT_EQ(sub[5], 0x8201);
    ASSERT_EQ(sub[6], 0x8204);
    // A switcher entry takes six bytes, so the full message holds 151 x 6 = 906 bytes and the next
    // one a single entry.
    EXPECT_EQ(got[6].size(), 2u + 151 * 6);
    ASSERT_EQ(sub[7], 0x8204);
    EXPECT_EQ(got[7].size(), 2u + 6);
    size_t mixer_track = 0;
    for (size_t i = 0; i < sub.size(); ++i)
        if (sub[i] == 0x8301)
            mixer_track = i;
    // Also catches a missing mixer track: the index would still be 0. The next check keeps the
    // read at mixer_track + 1 inside the list.
    ASSERT_GT(mixer_track, 7u);
    ASSERT_LT(mixer_track + 1, sub.size());
    EXPECT_EQ(sub[mixer_track + 1], 0x8304);
    EXPECT_EQ(sub[mixer_track - 1], 0x8300);
    for (uint16_t x : sub)
        EXPECT_NE(x, 0x8000);
}

TEST_F(AxNonStopBurst, OnlyAFailingStartStopsIt)
{
    run_of(2);
    const int fd = g_zek_if_fd;
    g_zek_if_fd = -1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(ax_ns_rec_send_data(ns_.get(), plan()), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[ax_ns_rec_send_data] non-stop start not sent"),
              std::string::npos);
    g_zek_if_fd = fd;
    // Sent after the descriptor is back. That this stop is the only message found shows that
    // nothing of the burst went out after the failed start.
    ASSERT_EQ(pclPipSendAxStop(0), 0);
    EXPECT_EQ(ax_msgs(), (std::vector<Bytes>{msg(0x8003, {0})}));
    // With the start sent, the rest goes whatever the entries answer: a plan
    // without edits has no system entries, and the end still follows.
    ns_->cnt = 0;
    Ax_Data_Send_F = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(ax_ns_rec_send_data(ns_.get(), plan()), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(subs(ax_msgs()), (std::vector<uint16_t>{0x800A, 0x8100, 0x800B}));
}

} // namespace
