// Sync play: its source record, the device check of the devices that take
// part, the part conversion, the plan (device and key-frame tracks by the
// source selection) and its messages.
#include "tests/zekmain/support/ax_kit.h"

#include <functional>

#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/netif/pip_send.h"

namespace {

using namespace ax_kit;

class SyncPlay : public Ax {
protected:
    // The system error is global and outlives the fixture, so it is cleared here for the tests
    // that follow.
    ~SyncPlay() override { g_zek_system_error = 0; }
    static void select(uint32_t id) { dm_idset_on(SourceSelect, id); }
    AX_SRC_DATA sync_src()
    {
        // The check has to run first, because the source record is built from the checked edit and
        // would otherwise miss what the test has just set.
        check();
        AX_SRC_DATA s{};
        sync_play_create_src_data(&s);
        return s;
    }
};

TEST_F(SyncPlay, PartIndexOfThePositionTable)
{
    // The result is not the part number: the table has the out point at 1 and the transition at 2.
    // An unknown part such as 7 counts as the in point.
    EXPECT_EQ(sync_play_cnv_part(AX_PART_IN), 0);
    EXPECT_EQ(sync_play_cnv_part(AX_PART_TRANS), 2);
    EXPECT_EQ(sync_play_cnv_part(AX_PART_OUT), 1);
    EXPECT_EQ(sync_play_cnv_part(7), 0);
}

TEST_F(SyncPlay, SourceRecordOfKindSixInsertingVideoAndAudio)
{
    cut();
    // The edit itself is set to assemble, so the insert mode expected below must come from sync
    // play and not from the edit. The part still follows the dialog step.
    dm()->editmode[0] = 0;
    dm_set_editmode_on(dm(), DM_EDITMODE_ASSEMBLE);
    keycode_set_dlg_step(DLG_STEP_OUT);
    AX_SRC_DATA s = sync_src();
    EXPECT_EQ(s.edit, AX_EDIT_SYNC_PLAY);
    EXPECT_EQ(s.edit_mode, AX_EMD_INS_VA);
    EXPECT_EQ(s.part, AX_PART_OUT);
    EXPECT_EQ(s.p_dc, dc());
}

TEST_F(SyncPlay, DeviceCheckOfTheDevicesThatTakePart)
{
    cut();
    device(kP3, 3);
    AX_SRC_DATA s = sync_src();
    // setup changes one thing in a ready cut, id is the device asked about, and result is 1 when
    // nothing has to be waited for.
    struct Row {
        const char *what;
        std::function<void()> setup;
        uint32_t id;
        int result;
    };
    const Row rows[] = {
        {"ready player", [] {}, kP3, 1},
        {"player not ready", [] { status(kP3, 26); }, kP3, 0},
        {"player at sync grade 5 is not waited for",
         [] {
             status(kP3, 1);
             zek_auxsetup_set_port_sync_grade(aux(), 5, 3);
         },
         kP3, 1},
        {"stopped disk device with a file is waited for in a sync play",
         [] {
             device(kP3, 3, SERIAL_PORT_VDCP);
             status(kP3, 2);
             dm_set_dev_file(dm(), kP3, reinterpret_cast<const uint8_t *>("CLIP"));
         },
         kP3, 0},
        {"player on a VDCP port is no recorder", [] { device(kP3, 3, SERIAL_PORT_VDCP); }, kP3, 1},
        {"recorder R1 on a VDCP port", [] { device(LOGID_R, 0, SERIAL_PORT_VDCP); }, LOGID_R1, 0},
        {"R3 on a VDCP port counts for R1", [] { device(LOGID_R3, 7, SERIAL_PORT_VDCP); }, LOGID_R1, 0},
        {"R2 is not the recorder", [] { device(LOGID_R2, 7, SERIAL_PORT_VDCP); }, LOGID_R2, 1},
        {"recorder not ready", [] { status(LOGID_R1, 255); }, LOGID_R1, 0},
    };
    for (const Row &r : rows) {
        // Ports, auxiliary setup and dialog data all start anew, because a VDCP port or a sync
        // grade of one row would change the answer of the next. The setup of the row comes after
        // the common devices so that it can override them.
        zekKtrInitSerialPortSetting();
        zek_auxsetup_data_init(aux());
        dm_init_dmdata(dm());
        cut();
        device(kP3, 3);
        r.setup();
        s = sync_src();
        // Any error would do here; it shows that the call overwrites the status and does not
        // merely leave an accepted one alone.
        s.ax_err.err_stat = 11;
        EXPECT_EQ(sync_play_chk_dev_status(r.id, &s), r.result) << r.what;
        // Accepted again whatever the answer.
        EXPECT_EQ(s.ax_err.err_stat, AX_ERR_OK) << r.what;
        EXPECT_EQ(s.ax_err.err_lgid[0] | s.ax_err.err_lgid[1] | s.ax_err.err_lgid[2], 0u) << r.what;
    }
}

TEST_F(SyncPlay, NothingToPlaySendsNothing)
{
    cut();
    AX_SRC_DATA s = sync_src();
    // Flags left from an earlier plan must not survive, or the send would go out with tracks that
    // this plan does not have.
    Sync_Play_Send_F = 0x28;
    sync_play_create_data(plan(), &s);
    EXPECT_EQ(Sync_Play_Send_F, 0);
    EXPECT_EQ(sync_play_send_data(plan()), -1);
    // The stop message serves as a marker: as the only message found, it proves that the refused
    // send put nothing on the line before it.
    ASSERT_EQ(pclPipSendAxStop(0), 0);
    EXPECT_EQ(ax_msgs(), (std::vector<Bytes>{msg(0x8003, {0})}));
}

TEST_F(SyncPlay, SelectedPlayerAndRegionPlayInSync)
{
    cut();
    device(kP3, 3);
    in(kP3, kT0 + 30 * kSec);
    dm_tgl_csrc(dm(), kP3, DM_CSRC);
    status(LOGID_ME1, kReady);
    in(LOGID_ME1, kT0 + 40 * kSec);
    dm_tgl_csrc(dm(), LOGID_ME1, DM_CSRC);
    select(kP3);
    select(LOGID_ME1);
    AX_SRC_DATA s = sync_src();
    ASSERT_EQ(s.ax_err.err_stat, AX_ERR_OK);
    sync_play_create_data(plan(), &s);
    // 0x28 is 0x08 for the device track of the player plus 0x20 for the key-frame track of the
    // region.
    EXPECT_EQ(Sync_Play_Send_F, 0x28);
    EXPECT_EQ(plan()->ax_sys_data.ax_exec_type, AX_EDIT_SYNC_PLAY);
    ASSERT_GT(plan()->ax_dev_track_data.len, 0u);
    ASSERT_EQ(plan()->ax_kf_track_data.len, 16u);
    EXPECT_EQ(plan()->ax_kf_track_data.data[0], 1);
    EXPECT_EQ(plan()->ax_kf_track_data.data[1], LOGID_ME1);
    ASSERT_EQ(sync_play_send_data(plan()), 0);
    // The order is fixed: 0x8000 opens the transfer, the system data and the tracks follow, and
    // 0x8001 closes it.
    const std::vector<Bytes> want = {
        msg(0x8000),
        msg(0x8100, bytes(&plan()->ax_sys_data, 63)),
        msg(0x8401, bytes(plan()->ax_dev_track_data.data, plan()->ax_dev_track_data.len)),
        msg(0x8600, bytes(plan()->ax_kf_track_data.data, 16)),
        msg(0x8001),
    };
    EXPECT_EQ(ax_msgs(), want);
    // Only the key-frame track.
    Sync_Play_Send_F = 0x20;
    // The plan still holds its device track, but the flags alone decide what is sent, so 0x8401 is
    // missing this time.
    ASSERT_EQ(sync_play_send_data(plan()), 0);
    EXPECT_EQ(subs(ax_msgs()), (std::vector<uint16_t>{0x8000, 0x8100, 0x8600, 0x8001}));
}

TEST_F(SyncPlay, FailingSendAnswersMinusOne)
{
    Sync_Play_Send_F = 0x08;
    plan()->ax_dev_track_data.len = 15;
    const int fd = g_zek_if_fd;
    // An invalid descriptor makes the send fail. The real one is put back before the next call,
    // whose messages have to arrive.
    g_zek_if_fd = -1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(sync_play_send_data(plan()), -1);
    testing::internal::GetCapturedStderr();
    g_zek_if_fd = fd;
    // An overlong track is not sent.
    plan()->ax_dev_track_data.len = 100000;
    EXPECT_EQ(sync_play_send_data(plan()), -1);
    // The length is tested only when the track's turn comes, so the opening and the system data
    // are already out. The closing 0x8001 does not follow.
    EXPECT_EQ(subs(ax_msgs()), (std::vector<uint16_t>{0x8000, 0x8100}));
    testing::internal::CaptureStderr();
    EXPECT_EQ(sync_play_send_data(nullptr), -1);
    EXPECT_EQ(sync_play_create_data(nullptr, nullptr), -1);
    // Without a source record the device check answers 0, the same as for a device that is not
    // ready, while the other two calls answer -1.
    EXPECT_EQ(sync_play_chk_dev_status(1, nullptr), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[sync_play_send_data] no plan"), std::string::npos);
}

} // namespace
