// The message burst of a plan: which messages for which send-mask bits, in
// which order, each compared whole with the bytes of the plan; the mixer
// track's 309 bytes, the key-frame events low byte first, the GPI track in
// chunks, the register transfer after the burst, and failing sends.
#include "tests/zekmain/support/ax_kit.h"

#include <fcntl.h>
#include <unistd.h>

#include "zekmain/disp/disp_info.h"
#include "zekmain/file_utility/file_reg_int.h"
#include "zekmain/netif/pip_send.h"

namespace {

using namespace ax_kit;

class AxBurst : public Ax {
protected:
    AxBurst() : ctrl_(Disp_Info[1].ctrl) {}
    ~AxBurst() override
    {
        Disp_Info[1].ctrl = ctrl_;
        g_zek_system_error = 0;
    }

    // Every record of the plan filled with a pattern of its own.
    void fill_plan()
    {
        AX_DATA *p = plan();
        auto pattern = [](void *rec, size_t n, uint8_t seed) {
            uint8_t *b = static_cast<uint8_t *>(rec);
            for (size_t i = 0; i < n; ++i)
                b[i] = static_cast<uint8_t>(seed + i * 7);
        };
        pattern(&p->ax_sys_data, sizeof(p->ax_sys_data), 0x10);
        pattern(&p->ax_swer_before_data, sizeof(p->ax_swer_before_data), 0x20);
        pattern(&p->ax_swer_track_data, sizeof(p->ax_swer_track_data), 0x30);
        pattern(&p->ax_mixer_before_data, sizeof(p->ax_mixer_before_data), 0x40);
        pattern(&p->ax_mixer_track_data, sizeof(p->ax_mixer_track_data), 0x50);
        p->ax_swer_learn_data.len = 10;
        pattern(p->ax_swer_learn_data.msg, 10, 0x60);
        p->ax_swer_vp_data.len = 14;
        pattern(p->ax_swer_vp_data.msg, 14, 0x70);
        p->ax_mixer_learn_data.len = 5;
        pattern(p->ax_mixer_learn_data.msg, 5, 0x80);
        p->ax_dev_track_data.len = 15 + 8 + 1 + 65;
        pattern(p->ax_dev_track_data.data, p->ax_dev_track_data.len, 0x90);
        p->ax_gpi_track_data.len = 22;
        pattern(p->ax_gpi_track_data.data, 22, 0xA0);
        p->ax_kf_track_data.len = 16;
        pattern(p->ax_kf_track_data.data, 16, 0xB0);
        p->ax_keyevt_data.len = 8;
        pattern(p->ax_keyevt_data.data, 8, 0xC0);
        p->ax_fm_track_data.len = 32;
        pattern(p->ax_fm_track_data.data, 32, 0xD0);
        pattern(ccr_[0], 288, 0xE0);
        pattern(ccr_[1], 288, 0xF0);
        p->ax_swer_ccr_data.p_data[0] = ccr_[0];
        p->ax_swer_ccr_data.p_data[1] = nullptr;
    }
    const AX_DATA &p() { return *plan(); }

    // Keys posted to the editor's own pipe since the last call.
    std::vector<uint16_t> posted_keys()
    {
        std::vector<uint16_t> keys;
        uint8_t buf[512];
        int fl = fcntl(g_zek_intpip_fd[0], F_GETFL);
        fcntl(g_zek_intpip_fd[0], F_SETFL, fl | O_NONBLOCK);
        ssize_t n = read(g_zek_intpip_fd[0], buf, sizeof(buf));
        fcntl(g_zek_intpip_fd[0], F_SETFL, fl);
        // Frames of the pipe: length, AID, data.
        for (ssize_t i = 0; i + 6 <= n;) {
            size_t len = (size_t(buf[i]) << 8 | buf[i + 1]) + 2;
            if (buf[i + 2] == 0x20 && buf[i + 3] == 0x01)
                keys.push_back(uint16_t(buf[i + 4] << 8 | buf[i + 5]));
            i += static_cast<ssize_t>(len);
        }
        return keys;
    }

    uint8_t ccr_[2][288] = {};

private:
    BOOL ctrl_;
};

TEST_F(AxBurst, CutWithSwitcherDeviceAndFrameMemoryTracksSendsSevenMessagesInOrder)
{
    fill_plan();
    Ax_Data_Send_F = AX_SEND_SWER | AX_SEND_DEV | AX_SEND_FM;
    ASSERT_EQ(ax_send_data(plan()), 0);
    const std::vector<Bytes> want = {
        msg(0x8000),
        msg(0x8100, bytes(&p().ax_sys_data, 63)),
        msg(0x8200, bytes(&p().ax_swer_before_data, 57)),
        msg(0x8201, bytes(&p().ax_swer_track_data, 32)),
        msg(0x8401, bytes(p().ax_dev_track_data.data, p().ax_dev_track_data.len)),
        msg(0x8901, bytes(p().ax_fm_track_data.data, 32)),
        msg(0x8001),
    };
    EXPECT_EQ(ax_msgs(), want);
}

TEST_F(AxBurst, EveryGroupInItsPlace)
{
    fill_plan();
    plan()->ax_evt_bit = AX_EVT_SWER_LRN | AX_EVT_MIXER_LRN;
    Ax_Data_Send_F = AX_SEND_SWER | AX_SEND_MIXER | AX_SEND_DEV | AX_SEND_GPI | AX_SEND_KF | AX_SEND_SWER_VP |
                     AX_SEND_CCR | AX_SEND_KEYEVT | AX_SEND_FM;
    ASSERT_EQ(ax_send_data(plan()), 0);
    const std::vector<Bytes> got = ax_msgs();
    EXPECT_EQ(subs(got), (std::vector<uint16_t>{0x8000, 0x8100, 0x8200, 0x8201, 0x8701, 0x8703, 0x8704, 0x8300,
                                                0x8301, 0x8702, 0x8401, 0x8501, 0x8600, 0x8901, 0x8705, 0x8001}));
    ASSERT_EQ(got.size(), 16u);
    EXPECT_EQ(got[4], msg(0x8701, bytes(p().ax_swer_learn_data.msg, 10)));
    EXPECT_EQ(got[5], msg(0x8703, bytes(p().ax_swer_vp_data.msg, 14)));
    EXPECT_EQ(got[6], msg(0x8704, cat({0}, bytes(ccr_[0], 288))));
    EXPECT_EQ(got[7], msg(0x8300, bytes(&p().ax_mixer_before_data, 30)));
    EXPECT_EQ(got[9], msg(0x8702, bytes(p().ax_mixer_learn_data.msg, 5)));
    EXPECT_EQ(got[11], msg(0x8501, cat({0, 0}, bytes(p().ax_gpi_track_data.data, 22))));
    EXPECT_EQ(got[12], msg(0x8600, bytes(p().ax_kf_track_data.data, 16)));
    EXPECT_EQ(got[14], msg(0x8705, bytes(p().ax_keyevt_data.data, 8)));
    // Nothing asked the register transfer.
    EXPECT_TRUE(posted_keys().empty());
}

TEST_F(AxBurst, LearnAndVideoProcessOnlyWithTheirBits)
{
    fill_plan();
    Ax_Data_Send_F = AX_SEND_SWER | AX_SEND_MIXER;
    ASSERT_EQ(ax_send_data(plan()), 0);
    EXPECT_EQ(subs(ax_msgs()), (std::vector<uint16_t>{0x8000, 0x8100, 0x8200, 0x8201, 0x8300, 0x8301, 0x8001}));
    // Without the switcher bit, its learn data, video process and CCR stay.
    plan()->ax_evt_bit = AX_EVT_SWER_LRN;
    Ax_Data_Send_F = AX_SEND_SWER_VP | AX_SEND_CCR | AX_SEND_DEV;
    ASSERT_EQ(ax_send_data(plan()), 0);
    EXPECT_EQ(subs(ax_msgs()), (std::vector<uint16_t>{0x8000, 0x8100, 0x8401, 0x8001}));
}

// The mixer track message carries 309 bytes after its sub-code: the
// 300-byte record, two zero bytes, the mixer learn length little-endian and
// the first three learn bytes.
TEST_F(AxBurst, MixerTrackIsAlways309Bytes)
{
    fill_plan();
    Ax_Data_Send_F = AX_SEND_MIXER;
    plan()->ax_mixer_learn_data.len = 0;
    std::memset(plan()->ax_mixer_learn_data.msg, 0, 16);
    ASSERT_EQ(ax_send_data(plan()), 0);
    std::vector<Bytes> got = ax_msgs();
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[3], msg(0x8301, cat(bytes(&p().ax_mixer_track_data, 300), Bytes(9, 0))));
    // With learn data of 0x0102 bytes beginning AA BB CC.
    plan()->ax_mixer_learn_data.len = 0x0102;
    plan()->ax_mixer_learn_data.msg[0] = 0xAA;
    plan()->ax_mixer_learn_data.msg[1] = 0xBB;
    plan()->ax_mixer_learn_data.msg[2] = 0xCC;
    plan()->ax_evt_bit = AX_EVT_MIXER_LRN;
    ASSERT_EQ(ax_send_data(plan()), 0);
    got = ax_msgs();
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[3], msg(0x8301, cat(bytes(&p().ax_mixer_track_data, 300), {0, 0, 0x02, 0x01, 0, 0, 0xAA, 0xBB, 0xCC})));
    EXPECT_EQ(got[3].size(), 2u + 309u);
    EXPECT_EQ(got[4], msg(0x8702, bytes(p().ax_mixer_learn_data.msg, 0x0102)));
}

// Recall events: the plan holds each register number with its bytes
// exchanged, and the message carries it low byte first.
TEST_F(AxBurst, KeyFrameEventsGoOutLowByteFirst)
{
    ZEK_AX_KF_EVNT &kf = plan()->ax_kf_event_data;
    kf.cnt = 2;
    kf.id[0] = LOGID_ME1;
    kf.num[0] = __builtin_bswap16(0x0102);
    kf.id[1] = LOGID_VQE1;
    kf.num[1] = __builtin_bswap16(99);
    plan()->ax_evt_bit = AX_EVT_KF_RCL;
    Ax_Data_Send_F = 0;
    ASSERT_EQ(ax_send_data(plan()), 0);
    const std::vector<Bytes> want = {msg(0x8000), msg(0x8100, bytes(&p().ax_sys_data, 63)),
                                     msg(0x8602, {2, LOGID_ME1, 0x02, 0x01, LOGID_VQE1, 99, 0x00}), msg(0x8001)};
    EXPECT_EQ(ax_msgs(), want);
}

TEST_F(AxBurst, KeyFrameEventsOnlyWithTheirBitWithoutTheRegisterTransferAndWithACount)
{
    ZEK_AX_KF_EVNT &kf = plan()->ax_kf_event_data;
    kf.cnt = 1;
    kf.id[0] = LOGID_ME1;
    kf.num[0] = __builtin_bswap16(7);
    const struct {
        uint32_t evt;
        uint16_t mask;
        uint8_t cnt;
    } rows[] = {{0, 0, 1}, {AX_EVT_KF_RCL, AX_SEND_KF_EV, 1}, {AX_EVT_KF_RCL, 0, 0}};
    for (const auto &r : rows) {
        plan()->ax_evt_bit = r.evt;
        kf.cnt = r.cnt;
        Ax_Data_Send_F = r.mask;
        ASSERT_EQ(ax_send_data(plan()), 0);
        for (uint16_t s : subs(ax_msgs()))
            EXPECT_NE(s, 0x8602) << r.evt << " " << r.mask << " " << int(r.cnt);
    }
}

// The edit-mode message shifts its word right by two (no burst sends it;
// the sender is pinned here).
TEST_F(AxBurst, EditModeWordIsShiftedRightByTwo)
{
    const uint32_t word = 0x8000000Cu;
    ASSERT_EQ(pclZekSendEdtMode(0, &word), 0);
    ASSERT_EQ(pclZekSendEdtMode(1, &word), 0);
    ASSERT_EQ(pclZekSendEdtMode(0, nullptr), 0);
    const std::vector<Bytes> want = {msg(0x8800, {0, 0x20, 0x00, 0x00, 0x03}), msg(0x8800, {1}), msg(0x8800, {0})};
    EXPECT_EQ(ax_msgs(), want);
}

TEST_F(AxBurst, GpiTrackOf1001BytesIsOneMessage)
{
    Ax_Data_Send_F = AX_SEND_GPI;
    plan()->ax_gpi_track_data.len = 1001;
    for (int i = 0; i < 1001; ++i)
        plan()->ax_gpi_track_data.data[i] = static_cast<uint8_t>(i * 3);
    ASSERT_EQ(ax_send_data(plan()), 0);
    const std::vector<Bytes> got = ax_msgs();
    ASSERT_EQ(subs(got), (std::vector<uint16_t>{0x8000, 0x8100, 0x8501, 0x8001}));
    EXPECT_EQ(got[2], msg(0x8501, cat({0, 0}, bytes(p().ax_gpi_track_data.data, 1001))));
}

TEST_F(AxBurst, GpiTrackOf1002BytesIsTwoMessagesWithIndex0And91)
{
    Ax_Data_Send_F = AX_SEND_GPI;
    plan()->ax_gpi_track_data.len = 1002;
    for (int i = 0; i < 1002; ++i)
        plan()->ax_gpi_track_data.data[i] = static_cast<uint8_t>(i * 5);
    ASSERT_EQ(ax_send_data(plan()), 0);
    const std::vector<Bytes> got = ax_msgs();
    ASSERT_EQ(subs(got), (std::vector<uint16_t>{0x8000, 0x8100, 0x8501, 0x8501, 0x8001}));
    EXPECT_EQ(got[2], msg(0x8501, cat({0, 0}, bytes(p().ax_gpi_track_data.data, 1001))));
    EXPECT_EQ(got[3], msg(0x8501, {0x00, 0x5B, p().ax_gpi_track_data.data[1001]}));
}

// Bits 1, 6 and 7 ask for the register transfer after the tracks: the IP
// region, the snapshot region and rows, the key-frame event ids; then the
// internal key 0xF00F and the dialog loses its control state.
TEST_F(AxBurst, RegisterTransferAfterTheTracks)
{
    std::snprintf(reinterpret_cast<char *>(dc()->event.reg), sizeof(dc()->event.reg), "REG_CUR/");
    _AX_SWER_EVENT_DATA &ev = plan()->ax_swer_event_data;
    ev.ip_rgn = 0x5;
    ev.ss_rgn = 0x3;
    ev.ss_reg[0][0] = 0x10;
    ev.ss_reg[1][3] = 0x80000000u;
    ZEK_AX_KF_EVNT &kf = plan()->ax_kf_event_data;
    kf.cnt = 2;
    kf.id[0] = LOGID_ME1;
    kf.id[1] = LOGID_VQE8;
    kf.num[0] = kf.num[1] = __builtin_bswap16(99);
    plan()->ax_evt_bit = AX_EVT_KF_RCL;
    Disp_Info[1].ctrl = 1;
    Ax_Data_Send_F = AX_SEND_DEV | AX_SEND_SWER_EV | AX_SEND_SWER_SS | AX_SEND_KF_EV;
    plan()->ax_dev_track_data.len = 15;
    ASSERT_EQ(ax_send_data(plan()), 0);
    // No 0x8602: the effect events go by the transfer.
    EXPECT_EQ(subs(ax_msgs()), (std::vector<uint16_t>{0x8000, 0x8100, 0x8401, 0x8001}));
    EXPECT_EQ(posted_keys(), (std::vector<uint16_t>{0xF00F}));
    EXPECT_EQ(Disp_Info[1].ctrl, 0);
    // Regions 0 and 2 (M/E1, M/E3) send their initial position, regions 0
    // and 1 (M/E1, M/E2) their snapshot registers, and the key frames go too.
    EXPECT_EQ(reg_xfer_pending(), 1);
    EXPECT_EQ(reg_xfer_trgt()[0][1], 1u << (LOGID_ME1 - 32) | 1u << (LOGID_ME3 - 32));
    EXPECT_EQ(reg_xfer_trgt()[2][1], 1u << (LOGID_ME1 - 32) | 1u << (LOGID_ME1 + 1 - 32));
    EXPECT_EQ(reg_xfer_ss_regno()[0][0], 0x10u);
    EXPECT_EQ(reg_xfer_ss_regno()[1][3], 0x80000000u);
    EXPECT_NE(reg_xfer_param()->lgid[1], nullptr);
    EXPECT_EQ(reg_xfer_trgt()[1][1], 1u << (LOGID_ME1 - 32) | 1u << (LOGID_VQE8 - 32));
    file_transfer_reg_abort();
}

TEST_F(AxBurst, RegisterTransferTakesOnlyTheGroupsOfItsBits)
{
    std::snprintf(reinterpret_cast<char *>(dc()->event.reg), sizeof(dc()->event.reg), "REG_CUR/");
    _AX_SWER_EVENT_DATA &ev = plan()->ax_swer_event_data;
    ev.ip_rgn = 0x5;
    ev.ss_rgn = 0x3;
    ev.ss_reg[0][0] = 0x10;
    plan()->ax_kf_event_data.cnt = 1;
    plan()->ax_kf_event_data.id[0] = LOGID_ME1;
    Ax_Data_Send_F = AX_SEND_SWER_EV;
    ASSERT_EQ(ax_send_data(plan()), 0);
    EXPECT_EQ(posted_keys(), (std::vector<uint16_t>{0xF00F}));
    EXPECT_EQ(reg_xfer_trgt()[0][1], 1u << (LOGID_ME1 - 32) | 1u << (LOGID_ME3 - 32));
    EXPECT_EQ(reg_xfer_param()->lgid[2], nullptr);
    EXPECT_EQ(reg_xfer_param()->lgid[1], nullptr);
    file_transfer_reg_abort();
}

TEST_F(AxBurst, FailingStartSendsNothingMore)
{
    fill_plan();
    Ax_Data_Send_F = AX_SEND_SWER | AX_SEND_DEV | AX_SEND_FM;
    const int fd = g_zek_if_fd;
    g_zek_if_fd = -1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(ax_send_data(plan()), -1);
    const std::string err = testing::internal::GetCapturedStderr();
    g_zek_if_fd = fd;
    EXPECT_NE(err.find("[ax_send_data] start or system data not sent"), std::string::npos);
    // The link was never written; a message sent now is the first there.
    ASSERT_EQ(pclPipSendAxEnd(), 0);
    EXPECT_EQ(ax_msgs(), (std::vector<Bytes>{msg(0x8001)}));
}

// A group whose length is above its area is left out with a line; the rest
// of the burst goes.
TEST_F(AxBurst, OverlongGroupIsLeftOut)
{
    fill_plan();
    plan()->ax_dev_track_data.len = 5000;
    Ax_Data_Send_F = AX_SEND_SWER | AX_SEND_DEV | AX_SEND_FM;
    testing::internal::CaptureStderr();
    ASSERT_EQ(ax_send_data(plan()), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[ax_send_data] device track length 5000"), std::string::npos);
    EXPECT_EQ(subs(ax_msgs()), (std::vector<uint16_t>{0x8000, 0x8100, 0x8200, 0x8201, 0x8901, 0x8001}));
}

TEST_F(AxBurst, ManualRecordBurst)
{
    cut();
    AX_SRC_DATA s = src(AX_EDIT_MAN_REC);
    ASSERT_EQ(ax_man_rec_check_possible(&s), 1);
    Ax_Data_Send_F = AX_SEND_SWER | AX_SEND_MIXER; // device track not asked
    ASSERT_EQ(ax_send_man_rec_data(plan(), &s), 0);
    const std::vector<Bytes> want = {msg(0x8008, {0}), msg(0x8203), msg(0x8303), msg(0x8008, {1})};
    EXPECT_EQ(ax_msgs(), want);
    // With the device track: the manual-record track as 0x8401.
    Ax_Data_Send_F = AX_SEND_SWER | AX_SEND_DEV;
    ASSERT_EQ(ax_send_man_rec_data(plan(), &s), 0);
    ASSERT_GT(plan()->ax_dev_track_data.len, 0u);
    const std::vector<Bytes> with_dev = {
        msg(0x8008, {0}), msg(0x8203),
        msg(0x8401, bytes(plan()->ax_dev_track_data.data, plan()->ax_dev_track_data.len)), msg(0x8008, {1})};
    EXPECT_EQ(ax_msgs(), with_dev);
    EXPECT_TRUE(Ax_Data_Send_F & AX_SEND_DEV);
    // A track that cannot be built (the recorder lost its port): bit 3 is
    // cleared and nothing stands between the two statuses.
    zek_init_set_logical_id(init(), static_cast<int32_t>(LOGID_PGM_MAX), 0);
    Ax_Data_Send_F = AX_SEND_DEV;
    testing::internal::CaptureStderr();
    ASSERT_EQ(ax_send_man_rec_data(plan(), &s), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(Ax_Data_Send_F & AX_SEND_DEV);
    EXPECT_EQ(ax_msgs(), (std::vector<Bytes>{msg(0x8008, {0}), msg(0x8008, {1})}));
}

TEST_F(AxBurst, NoPlanIsRefused)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(ax_send_data(nullptr), -1);
    EXPECT_EQ(ax_ns_rec_send_data(nullptr, nullptr), -1);
    EXPECT_EQ(ax_send_man_rec_data(nullptr, nullptr), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[ax_send_data] no plan"), std::string::npos);
    EXPECT_TRUE(ax_msgs().empty());
}

TEST_F(AxBurst, DebugPrintersNameEveryField)
{
    fill_plan();
    testing::internal::CaptureStdout();
    ax_dbg_print_swer_before_data(&p().ax_swer_before_data);
    ax_dbg_print_swer_track_data(&p().ax_swer_track_data);
    ax_dbg_print_mixer_before_data(&p().ax_mixer_before_data);
    ax_dbg_print_mixer_track_data(&p().ax_mixer_track_data);
    const std::string out = testing::internal::GetCapturedStdout();
    for (const char *name : {"/** Switcher Before Data **/", "cueup_xpt_bus", "fm_src_xpt", "/** Switcher Track Data **/",
                             "auto_tran_2nd_ref_time", "/** Mixer Before Data **/", "preroll_mon_mode",
                             "/** Mixer Track Data **/", "tran_start_ref_time", "edit_mon_mode[31]"})
        EXPECT_NE(out.find(name), std::string::npos) << name;
    // Multi-byte fields are read big-endian: the pre-roll crosspoint bytes
    // 0x20 + 15 * 7 and 0x20 + 16 * 7.
    char line[64];
    std::snprintf(line, sizeof(line), "0x%02x%02x", uint8_t(0x20 + 15 * 7), uint8_t(0x20 + 16 * 7));
    EXPECT_NE(out.find(line), std::string::npos);
}

} // namespace
