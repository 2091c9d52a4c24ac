// Device tracks of the manual record, sync play, non-stop record, clip
// record and disk record.
#include "tests/zekmain/support/track_mng_kit.h"
#include "tests/zekmain/support/track_kit.h"

#include "zekmain/PNL/timecode.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/frec_console/frec_console.h"

namespace {

using track_kit::Bytes;
using track_kit::Ctl;
using track_kit::Head;
using track_kit::dev_track;

// The destructor clears the track and record-console state that outlives a test object, so a test
// cannot inherit devices or a record run from the one before.
class DevVariants : public track_kit::Insert {
protected:
    ~DevVariants() override
    {
        track_mng_kit::clear();
        frec_reset();
    }
};

TEST_F(DevVariants, ManualRecordSendsOneEventAndTheRecorders)
{
    compose();
    use(LOGID_R2, 2, 0, 1);
    check();
    AX_SRC_DATA s = src(AX_EDIT_MAN_REC);
    ASSERT_EQ(ax_create_dev_man_rec_data(plan(), &s), 1);
    // The second recorder starts as a copy of R1's expected record and then differs in id, port
    // and edit information. No player is expected in the track, even though the edit has one.
    Ctl a = r1(0, 6);
    Ctl b = r1(0, 2);
    b.log_id = LOGID_R2;
    b.port = 2;
    b.edit_inf = 0x10;
    EXPECT_EQ(dev_bytes(), dev_track(Head{0, 0, kUb, 0, 0}, {{0x01010003, 0}}, {a, b}));
}

TEST_F(DevVariants, ManualRecordOfAnAssembleRecordsAllChannels)
{
    compose();
    dm_set_editmode_on(dm(), DM_EDITMODE_ASSEMBLE);
    check();
    AX_SRC_DATA s = src(AX_EDIT_MAN_REC);
    ASSERT_EQ(ax_create_dev_man_rec_data(plan(), &s), 1);
    // Compared with the insert edit, just the event word differs; R1's control record is the same.
    EXPECT_EQ(dev_bytes(), dev_track(Head{0, 0, kUb, 0, 0}, {{0x00200000, 0}}, {r1(0, 6)}));
}

TEST_F(DevVariants, ManualRecordWithoutARecorderPortFails)
{
    // P1 gets a port and the edit has valid times, so the missing recorder port is what makes the
    // call fail.
    use(LOGID_P1, 1);
    in(LOGID_R, kT0);
    out(LOGID_R, kT0 + 10 * kSec);
    in(LOGID_P1, kP1In);
    check();
    AX_SRC_DATA s = src(AX_EDIT_MAN_REC);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ax_create_dev_man_rec_data(plan(), &s), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[set_dev_ctl_man_rec_data] no device to control"),
              std::string::npos);
    // A failed build must leave the track empty, not half written.
    EXPECT_EQ(plan()->ax_dev_track_data.len, 0u);
}

TEST_F(DevVariants, SyncPlayControlsTheSelectedReadyDevicesAtTheirPositions)
{
    insert_edit();
    use(2, 2, 1, 0);
    in(2, kT0 + 40 * kSec);
    check();
    // P2 is made as ready as the other two, so that its absence from the track can come from the
    // selection alone.
    status(LOGID_R1, 3);
    status(LOGID_P1, 3);
    status(2, 3);
    src_sel_add_lgid(LOGID_R, 0);
    src_sel_add_lgid(LOGID_P1, 1);
    dm_kit::speed(dm(), LOGID_P1, 500);
    check();
    AX_SRC_DATA s = src(AX_EDIT_SYNC_PLAY);
    ASSERT_EQ(ax_create_dev_sync_play_data(plan(), &s), 1);
    // Everything plays from its in point; P2 is not selected.
    Ctl r = r1(0, 0);
    r.ctl_type = 0;
    r.edit_inf = 0x10;
    r.ref_out = 0;
    Ctl p = p1(0, -4);
    // Sync play has no out point to run to: reference in and out are both -4, and the expected
    // track has an empty event list.
    p.ref_in = p.ref_out = -4;
    p.speed = 500;
    p.edit_inf = 0x11;
    EXPECT_EQ(dev_bytes(), dev_track(Head{1, 0, 0, kPre, 0}, {}, {r, p}));
}

TEST_F(DevVariants, SyncPlayLeavesOutUnreadyAndLooselySyncedDevices)
{
    insert_edit();
    status(LOGID_R1, 25);
    status(LOGID_P1, 3);
    src_sel_add_lgid(LOGID_R, 0);
    src_sel_add_lgid(LOGID_P1, 1);
    AX_SRC_DATA s = src(AX_EDIT_SYNC_PLAY);
    ASSERT_EQ(ax_create_dev_sync_play_data(plan(), &s), 1);
    // 16 bytes stand before the first control record and a record here takes 65, so this length
    // means exactly one device. Byte 16 is then that device's id, which shows R1 with status 25
    // was left out.
    EXPECT_EQ(plan()->ax_dev_track_data.len, 14u + 1 + 1 + 65);
    EXPECT_EQ(plan()->ax_dev_track_data.data[16], LOGID_P1);
    // A sync grade above 3 takes P1 out too: nothing left to play.
    zek_auxsetup_set_port_sync_grade(aux(), 4, 1);
    // A fresh plan is needed, because the length check below would otherwise see the track built
    // above.
    new_plan();
    testing::internal::CaptureStderr();
    EXPECT_EQ(ax_create_dev_sync_play_data(plan(), &s), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(plan()->ax_dev_track_data.len, 0u);
}

TEST_F(DevVariants, NonStopRunsForAllItsEditsAndAddsTheLaterDevices)
{
    insert_edit();
    use(2, 2, 1, 0);
    auto ns = std::make_unique<NS_REC_INF>();
    std::memset(ns.get(), 0, sizeof(NS_REC_INF));
    // After the memset a position of 0 would be a valid timecode, so each in point is marked as
    // unset with -1 before the wanted ones are filled in.
    for (TCPOS &p : ns->inpos)
        TcSetPosData(&p, -1, 0);
    // Two edits of 600 and 300 fields make one run of 900, which is where the closing event and
    // the out references come from.
    ns->cnt = 2;
    ns->inf[0].rdur = 600;
    ns->inf[1].rdur = 300;
    TcSetPosData(&ns->inpos[LOGID_P1], kP1In, TC_TYPE_30ND);
    TcSetPosData(&ns->inpos[2], kT0 + 50 * kSec, TC_TYPE_30ND);
    ns->offset[2] = 600;
    TcSetPosData(&ns->inpos[3], kT0, TC_TYPE_30ND); // P3 has no port
    AX_SRC_DATA s = src(AX_EDIT_REC);
    ASSERT_EQ(ax_create_dev_non_stop_data(plan(), &s, ns.get()), 1);
    Ctl b;
    b.log_id = 2;
    b.port = 2;
    b.io = -2;
    // P2 joins at the second edit, 600 fields into the run. Its offset of -2 shifts both ends: 598
    // and 898.
    b.ref_in = 600 - 2;
    b.ref_out = 900 - 2;
    b.tape_in = kT0 + 50 * kSec;
    EXPECT_EQ(dev_bytes(), dev_track(Head{0, 0, kUb, kPre, kSec}, {{0x05010003, 0}, {0x08000000, 900}},
                                     {r1(900), p1(900), b}));
    // The checked edit keeps its own recorder duration.
    EXPECT_EQ(dc()->bkg.rec.time.dur, 600);
}

TEST_F(DevVariants, ClipRecordHeaderTakesUserBitsAndRollsFromTheSystemData)
{
    insert_edit();
    status(LOGID_R1, 3);
    AX_SRC_DATA s = src(AX_EDIT_P_PVW);
    // These values differ from the ones the other tracks carry in their headers, so the expected
    // header shows that they were read from the system data.
    ax_put_be32(plan()->ax_sys_data.ub, 0xCAFEBABE);
    ax_put_be32(plan()->ax_sys_data.preroll, 480);
    ax_put_be32(plan()->ax_sys_data.postroll, 0);
    ASSERT_EQ(ax_create_dev_clip_rec_data(plan(), &s), 1);
    Ctl r = r1(600, 6);
    r.ctl_type = 2;
    EXPECT_EQ(dev_bytes(), dev_track(Head{1, 0x01, 0xCAFEBABE, 480, 0}, {{0x03010003, 0}, {0x08000000, 600}},
                                     {r, p1()}));
}

TEST_F(DevVariants, DiskRecordRecordsOnTheTargetInItsTimecodeType)
{
    insert_edit();
    use(LOGID_R2, 4, 0, 0, SERIAL_PORT_VDCP, 0x5678, 1);
    sys_data_set_dev_tc_type(LOGID_R2, TC_TYPE_25);
    // The target recorder and the clip name come from this shared record, not from the edit; in
    // the expected track R2 takes the place of R1.
    vdcp_ddr_get_rec_data()->src = LOGID_R2;
    std::snprintf(vdcp_ddr_get_rec_data()->name, sizeof vdcp_ddr_get_rec_data()->name, "%s", "NEWCLIP");
    AX_SRC_DATA s = src(AX_EDIT_P_PVW);
    ax_put_be32(plan()->ax_sys_data.ub, 0x01020304);
    ax_put_be32(plan()->ax_sys_data.preroll, 300);
    ASSERT_EQ(ax_create_dev_ddr_rec_data(plan(), &s), 1);
    // 01:00:00:00 in 25 frames: 180000 fields.
    Ctl r;
    r.log_id = LOGID_R2;
    r.port = 4;
    r.ctl_type = 1;
    r.edit_inf = 0x90;
    r.exec_inf = 0x10;
    r.syc = 3;
    r.tc_type = TC_TYPE_25;
    r.name = "NEWCLIP";
    r.ref_out = 600;
    // 3600 seconds of 25 frames with two fields each are 180000. The reference out stays 600, as
    // it is counted on the edit's side and not in the tape's type.
    r.tape_in = 180000;
    // Both sides are turned into hex text so that a mismatch can be read in the failure message.
    EXPECT_EQ(track_kit::hex(dev_bytes()),
              track_kit::hex(dev_track(Head{1, 0x01, 0x01020304, 300, 0}, {{0x03010003, 0}, {0x08000000, 600}},
                                     {r, p1()})));
}

} // namespace
