// Control records of the device track: which devices are controlled, once
// each, with their delays, constants, sync grades, flags, references and
// tape positions.
#include "tests/zekmain/support/track_kit.h"

namespace {

using track_kit::Bytes;
using track_kit::Ctl;
using track_kit::Head;
using track_kit::dev_track;

// Fixture for the control part of the device track. A test composes an edit, runs check(), calls
// build() to create the track in a fresh plan and then compares the whole track or single control
// records.
class DevControls : public track_kit::Insert {
protected:
    // The control record n of the track.
    Bytes ctl(int n)
    {
        // Byte 14 counts the eight-byte entries that start at byte 15; after them come the number
        // of controls and the 65-byte records. With two entries the number is at 15 + 16 = 31 and
        // record 1 starts at 32 + 65 = 97.
        const uint8_t *d = plan()->ax_dev_track_data.data;
        const size_t at = 15 + 8 * size_t(d[14]);
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // After a failure here the bytes returned belong to no record.
        EXPECT_LT(n, d[at]);
        const uint8_t *c = d + at + 1 + 65 * size_t(n);
        return Bytes(c, c + 65);
    }
    int controls()
    {
        const uint8_t *d = plan()->ax_dev_track_data.data;
        return d[15 + 8 * size_t(d[14])];
    }
    AX_SRC_DATA build(uint8_t kind = AX_EDIT_REC, uint8_t part = AX_PART_IN)
    {
        AX_SRC_DATA s = src(kind, part);
        // A fresh plan for every build, so that records of an earlier and longer track cannot be
        // read as part of this one.
        new_plan();
        EXPECT_EQ(ax_create_dev_data(plan(), &s), 1);
        return s;
    }
};

TEST_F(DevControls, RecorderRWithR1AndR2WritesTwoRecorderRecordsFirstWithBit7)
{
    compose();
    use(LOGID_R2, 2, 0, 1);
    check();
    // Confirms that the check took the edit as one with several recorders; otherwise the
    // comparison below would test the wrong case.
    ASSERT_TRUE(dc()->edt_sts & DC_STS_MULTI_REC);
    build();
    Ctl r2 = r1(600, 2);
    r2.log_id = LOGID_R2;
    r2.port = 2;
    r2.edit_inf = 0x10;
    // Recorders stand before sources, R1 before R2. Comparing the whole track also shows that
    // plain R gets no record of its own.
    EXPECT_EQ(dev_bytes(), dev_track(Head{0, 0, kUb, kPre, kSec}, {{0x05010003, 0}, {0x08000000, 600}},
                                     {r1(), r2, p1()}));
}

TEST_F(DevControls, TheASourceEqualToTheAudioSourceIsControlledOnceAsA)
{
    compose();
    dm_set_audiosrc(dm(), LOGID_P1);
    check();
    // The audio source must really be P1 after the check, or a single P1 record would prove
    // nothing.
    ASSERT_EQ(dc()->bkg.audio.id, LOGID_P1);
    build();
    EXPECT_EQ(dev_bytes(), dev_track(Head{0, 0, kUb, kPre, kSec}, {{0x05010003, 0}, {0x08000000, 600}},
                                     {r1(), p1()}));
}

TEST_F(DevControls, DevicesWithoutPortsAndNonDevicesAreNotControlled)
{
    compose();
    // P3 without a port and the frame memory FM1 as C rolls.
    in(3, kT0 + 60 * kSec);
    in(LOGID_FM1, kT0);
    dm_tgl_csrc(dm(), 3, 1);
    dm_tgl_csrc(dm(), LOGID_FM1, 1);
    check();
    // Both C rolls are present in the checked edit, so the two controls counted below show that
    // the track leaves them out.
    ASSERT_EQ(dc()->bkg.croll[3].id, 3u);
    ASSERT_EQ(dc()->bkg.croll[LOGID_FM1].id, uint32_t(LOGID_FM1));
    build();
    EXPECT_EQ(controls(), 2);
}

TEST_F(DevControls, CRollsStandEarlierByANegativeSplitIn)
{
    compose();
    use(3, 3, 0, 0);
    in(3, kT0 + 60 * kSec);
    dm_tgl_csrc(dm(), 3, 1);
    // The lead of 20 makes the C roll's reference end 600 + 20 = 620 and starts its tape 20 fields
    // earlier.
    split(0, -20);
    check();
    ASSERT_TRUE(dc()->edt_sts & DC_STS_EXEC);
    build();
    Ctl c;
    c.log_id = 3;
    c.port = 3;
    c.ref_out = 620;
    c.tape_in = kT0 + 60 * kSec - 20;
    // Record 2, after the recorder and the A source.
    EXPECT_EQ(ctl(2), track_kit::bytes(c));
}

// The tape shift of a source runs at its speed: d x speed / 1000 with an
// odd result moved toward zero; a source without a speed keeps d.
struct SpeedRow {
    int32_t rec_dur;
    int32_t speed; // 0: no speed set
    // 301 fields at 1500 are 451.5, cut to 451 and then made even, 450; at 500 they are 150.
    // Without a speed the odd 301 stays as it is.
    int32_t shift;
};

class DevControlsSpeed : public DevControls, public ::testing::WithParamInterface<SpeedRow> {};

TEST_P(DevControlsSpeed, FromTheOutPointTheAShiftsByTheRecorderDurationAtItsSpeed)
{
    use(LOGID_R, 0);
    use(LOGID_P1, 1);
    in(LOGID_R, kT0);
    dur(LOGID_R, GetParam().rec_dur);
    in(LOGID_P1, kP1In);
    // Not called for 0: no speed set is a case of its own and differs from a set speed of 1000, as
    // 301 against 300 shows.
    if (GetParam().speed != 0)
        dm_kit::speed(dm(), LOGID_P1, GetParam().speed);
    check();
    ASSERT_EQ(dc()->bkg.rec.time.dur, GetParam().rec_dur);
    build(AX_EDIT_REC, AX_PART_OUT);
    const Bytes p = ctl(1);
    EXPECT_EQ(p[0], LOGID_P1);
    // The tape position is the last word of the record, bytes 61 to 64; the speed is the word at
    // 49 and reads 1000 when none is set.
    EXPECT_EQ(int32_t(ax_get_be32(p.data() + 61)), kP1In + GetParam().shift);
    EXPECT_EQ(int32_t(ax_get_be32(p.data() + 49)), GetParam().speed == 0 ? 1000 : GetParam().speed);
    // Bit 0x01 tells that a speed is set, even when it is the normal 1000.
    EXPECT_EQ(p[3], GetParam().speed == 0 ? 0x10 : 0x11);
}

INSTANTIATE_TEST_SUITE_P(Speeds, DevControlsSpeed,
                         ::testing::Values(SpeedRow{300, 500, 150}, SpeedRow{300, 1000, 300},
                                           SpeedRow{300, 1500, 450}, SpeedRow{301, 500, 150},
                                           SpeedRow{301, 1000, 300}, SpeedRow{301, 1500, 450},
                                           SpeedRow{301, 0, 301}));

TEST_F(DevControls, ADiskPortCarriesTheDeviceFileAndItsOwnConstants)
{
    compose();
    // The port asks for grade 1, so the 3 expected below can only come from the lower limit for
    // disk devices.
    use(LOGID_P1, 1, 2, 0, SERIAL_PORT_VDCP, 0x5678, 1);
    dm_set_dev_file(dm(), LOGID_P1, reinterpret_cast<const uint8_t *>("CLIP0001"));
    check();
    build();
    Ctl p = p1();
    p.name = "CLIP0001";
    p.exec_inf = 0x10;
    p.syc = 3; // disk devices run at least at grade 3
    EXPECT_EQ(ctl(1), track_kit::bytes(p));
}

struct GradeRow {
    SERIAL_PORT_SETUP_DEV_TYPE serial;
    uint16_t dev_type;
    uint8_t grade;
    uint8_t vqe_control;
    uint8_t syc;
};

class DevControlsGrade : public DevControls, public ::testing::WithParamInterface<GradeRow> {};

// A plain VTR keeps the grade of its port. Type 0xD102 is raised to at least 3, or to 5 with the
// VQE control on. Disk ports are raised to 3, and a higher grade of 4 stays.
TEST_P(DevControlsGrade, SyncGradeOfThePort)
{
    compose();
    const GradeRow &r = GetParam();
    use(LOGID_P1, 1, 2, 0, r.serial, r.dev_type, r.grade);
    zek_setup_set_vqe_control(setup(), r.vqe_control);
    check();
    build();
    EXPECT_EQ(ctl(1)[5], r.syc);
}

INSTANTIATE_TEST_SUITE_P(
    Grades, DevControlsGrade,
    ::testing::Values(GradeRow{SERIAL_PORT_VTR, 0x1234, 1, 0, 1}, GradeRow{SERIAL_PORT_VTR, 0x1234, 4, 0, 4},
                      GradeRow{SERIAL_PORT_VTR, 0xD102, 1, 0, 3}, GradeRow{SERIAL_PORT_VTR, 0xD102, 4, 0, 4},
                      GradeRow{SERIAL_PORT_VTR, 0xD102, 1, 1, 5}, GradeRow{SERIAL_PORT_DDR, 0x1234, 0, 0, 3},
                      GradeRow{SERIAL_PORT_VDCP, 0x1234, 2, 0, 3}, GradeRow{SERIAL_PORT_VDCP, 0x1234, 4, 0, 4}));

TEST_F(DevControls, EditInfoCarriesTheAudioConstantAndTheSpeed)
{
    compose();
    ZEK_SETUP_VTR_CNST_DTB set{};
    // The constants are read first and written back with only the audio value changed, so the
    // others keep their settings.
    zek_setup_get_vtr_cnst_port(setup(), 1, &set);
    struct Row {
        uint8_t audio;
        int32_t speed;
        uint8_t type;
        uint8_t edit_inf;
    };
    // Audio 1 gives 0x10, audio 2 gives 0x08, and 0 and 3 give both, 0x18. A speed adds 0x01 and
    // type 1 adds 0x02: 0x10 + 0x01 + 0x02 = 0x13.
    const Row rows[] = {{1, 0, 0, 0x10}, {2, 0, 0, 0x08}, {0, 0, 0, 0x18}, {3, 0, 0, 0x18},
                        {1, 1500, 0, 0x11}, {1, 1500, 1, 0x13}};
    for (const Row &r : rows) {
        set.audio = r.audio;
        zek_setup_set_vtr_cnst(setup(), 1, &set);
        if (r.speed != 0) {
            dm_kit::speed(dm(), LOGID_P1, r.speed);
            dm_set_dmc_type(dm(), LOGID_P1, r.type);
        } else {
            // Takes the speed away explicitly, so these rows do not depend on their place in the
            // table.
            dm_set_dmc_valid_flag(dm(), LOGID_P1, 0);
        }
        check();
        build();
        EXPECT_EQ(ctl(1)[3], r.edit_inf) << int(r.audio) << " " << r.speed << " " << int(r.type);
    }
}

TEST_F(DevControls, TimecodeJumpCountsOnlyForTimecodeSources)
{
    insert_edit();
    zek_auxsetup_set_port_tc_jump(aux(), 1, 1);
    for (uint8_t tc : {0, 1, 2, 3}) {
        zek_auxsetup_set_port_tc_source(aux(), tc, 1);
        // Built again without a new check: the port's timecode source and jump are read when the
        // track is made.
        build();
        EXPECT_EQ(ctl(1)[7], tc);
        // The jump stays switched on throughout; source 2 alone keeps the bit off.
        EXPECT_EQ(ctl(1)[4] & 0x01, (tc < 2 || tc == 3) ? 1 : 0) << int(tc);
    }
    // A temporary source of the port takes the aux setup's place.
    zek_auxsetup_set_port_tc_source(aux(), 0, 1);
    // The aux setup was just put back to 0, so the 2 in the record can come only from the
    // temporary source, and the jump bit goes off with it.
    set_tmp_tc_src(1, 2);
    build();
    EXPECT_EQ(ctl(1)[7], 2);
    EXPECT_EQ(ctl(1)[4] & 0x01, 0);
}

TEST_F(DevControls, VtrReleaseForSourcesOfRecordAndPreviews)
{
    insert_edit();
    zek_init_set_vtr_release(init(), 1);
    status(LOGID_R1, 3);
    struct Row {
        uint8_t kind;
        uint8_t rec_exec, src_exec;
    };
    // The source gets 0x04 in all three kinds, the recorder only in the P_PVW preview, where it is
    // released like a source.
    for (const Row &r : {Row{AX_EDIT_REC, 0, 4}, Row{AX_EDIT_PVW, 0, 4}, Row{AX_EDIT_P_PVW, 4, 4}}) {
        build(r.kind);
        EXPECT_EQ(ctl(0)[4], r.rec_exec) << int(r.kind);
        EXPECT_EQ(ctl(1)[4], r.src_exec) << int(r.kind);
    }
    // Not while the auto-record console runs.
    keycode_set_cons_mode(CONS_MODE_AUTOREC);
    build();
    EXPECT_EQ(ctl(1)[4], 0);
}

// Adds a mix to the fixture. The A roll lasts 240 fields of the 600, so the B roll starts at 240
// and runs 360; the transition takes one second, 60 fields.
class DevControlsMix : public DevControls {
protected:
    // A mix from P1 (4 s) to P2 (port 2, input delay 1 frame).
    void mix_edit()
    {
        compose();
        use(2, 2, 1, 0);
        dur(LOGID_P1, 4 * kSec);
        in(2, kT0 + 40 * kSec);
        dm_set_efftype(dm(), DM_EFF_MIX);
        dm_set_tosrc(dm(), 2);
        check();
        ASSERT_TRUE(dc()->edt_sts & DC_STS_EXEC);
    }
    // One frame of input delay is two fields, taken off both reference points: p2(240, ...) gives
    // 238 to 598. The tape position is not changed by it.
    static Ctl p2(int32_t ref_in, int32_t tape_in, int32_t ref_out = 600)
    {
        Ctl c;
        c.log_id = 2;
        c.port = 2;
        c.io = -2;
        c.ref_in = ref_in - 2;
        c.ref_out = ref_out - 2;
        c.tape_in = tape_in;
        return c;
    }
};

TEST_F(DevControlsMix, TheBRollWaitsForTheTransitionPoint)
{
    mix_edit();
    build();
    EXPECT_EQ(track_kit::hex(dev_bytes()),
              track_kit::hex(dev_track(Head{0, 0, kUb, kPre, kSec}, {{0x05010003, 0}, {0x08000000, 600}},
                                     {r1(), p1(), p2(240, kT0 + 40 * kSec)})));
}

TEST_F(DevControlsMix, ARollReleaseEndsTheAControlAfterTheTransition)
{
    mix_edit();
    zek_init_set_a_roll_release_mode(init(), 1);
    build();
    // 240 + 1 s + the 1 s transition.
    Ctl a = p1(240 + 2 * kSec);
    a.exec_inf = 0x08;
    EXPECT_EQ(ctl(1), track_kit::bytes(a));
    // From the transition: one second and the transition.
    build(AX_EDIT_REC, AX_PART_TRANS);
    // Counted from the transition the control lasts 120 fields, and the tape position is the 240
    // fields of the A roll further on.
    a = p1(2 * kSec, -4, kP1In + 240);
    a.exec_inf = 0x08;
    EXPECT_EQ(ctl(1), track_kit::bytes(a));
    // From the out point the A roll is released: not controlled.
    build(AX_EDIT_REC, AX_PART_OUT);
    // The recorder and the B roll are left, so the B roll moves up to record 1.
    EXPECT_EQ(controls(), 2);
    EXPECT_EQ(ctl(1)[0], 2);
    // Not in the auto-record console.
    keycode_set_cons_mode(CONS_MODE_AUTOREC);
    build();
    EXPECT_EQ(ctl(1), track_kit::bytes(p1()));
}

TEST_F(DevControlsMix, FromTheOutPointTheBRollShiftsByItsDuration)
{
    mix_edit();
    build(AX_EDIT_REC, AX_PART_OUT);
    // B runs 360 fields in this mix.
    EXPECT_EQ(ctl(2), track_kit::bytes(p2(0, kT0 + 40 * kSec + 360, 0)));
}

TEST_F(DevControlsMix, ABRollThatIsAlsoTheAudioSourceRunsFromZero)
{
    mix_edit();
    dm_set_audiosrc(dm(), 2);
    check();
    ASSERT_TRUE(dc()->edt_sts & DC_STS_EXEC);
    build();
    // It stands 240 fields before its in point and is controlled from 0.
    EXPECT_EQ(track_kit::hex(ctl(2)), track_kit::hex(track_kit::bytes(p2(0, kT0 + 40 * kSec - 240))));
}

} // namespace

namespace {

class DevControlsCfLearn : public DevControls {
protected:
    // The video format is a global that outlives the test, so the old value is kept and put back
    // by the destructor, which also withdraws the learn request.
    DevControlsCfLearn() : format_(g_zek_video_format) { g_zek_video_format = 1; }
    ~DevControlsCfLearn() override
    {
        g_zek_video_format = format_;
        sys_data_set_cf_lrn_req(0);
    }

private:
    int format_;
};

TEST_F(DevControlsCfLearn, ColourFrameLearnOnTheFirstRecorderOfARecord)
{
    compose();
    zek_init_set_cf_learn(init(), 1);
    struct Row {
        uint8_t kind, grade, tc_src, jump;
        uint8_t exec, mode;
    };
    // Learning needs a record or preview, grade 0, no timecode jump and a timecode source other
    // than 2. It then sets 0x02 in the recorder's control and 0x08 in the track's mode byte. In
    // the jump row the 0x01 in the control is the jump bit, not learning.
    const Row rows[] = {
        {AX_EDIT_REC, 0, 0, 0, 0x02, 0x08}, {AX_EDIT_PVW, 0, 3, 0, 0x02, 0x09}, {AX_EDIT_REC, 1, 0, 0, 0x00, 0x00},
        {AX_EDIT_REC, 0, 2, 0, 0x00, 0x00}, {AX_EDIT_REC, 0, 0, 1, 0x01, 0x00}, {AX_EDIT_RVW, 0, 0, 0, 0x00, 0x00},
    };
    for (const Row &r : rows) {
        zek_auxsetup_set_port_sync_grade(aux(), r.grade, 0);
        zek_auxsetup_set_port_tc_source(aux(), r.tc_src, 0);
        zek_auxsetup_set_port_tc_jump(aux(), r.jump, 0);
        check();
        // Requested anew for every row, so no row relies on a request left by the one before.
        sys_data_set_cf_lrn_req(1);
        build(r.kind);
        EXPECT_EQ(ctl(0)[4], r.exec) << int(r.kind) << " " << int(r.grade) << " " << int(r.tc_src);
        // The mask keeps the two bits the table is about; other bits of the mode byte are not
        // judged here.
        EXPECT_EQ(plan()->ax_dev_track_data.data[1] & 0x09, r.mode);
        // Only the first recorder learns.
        if (controls() > 1) {
            EXPECT_EQ(ctl(1)[4] & 0x02, 0);
        }
    }
}

} // namespace
