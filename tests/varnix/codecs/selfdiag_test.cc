// Self-diagnosis notices and the video-function activity notices.
#include "tests/varnix/support/codec_kit.h"

#include "varnix/core/cmdparse.h"
#include "varnix/core/statusreport.h"

#include <gtest/gtest.h>

namespace {

using codec_kit::Bytes;
using Lines = std::vector<std::string>;

class SelfDiag : public ::testing::Test {
protected:
    void SetUp() override { codec_kit::reset(); }
};

struct FormatCase {
    unsigned kind;
    Bytes data;
    const char *text; // nullptr: no text
};

TEST_F(SelfDiag, FormatterKinds)
{
    const FormatCase cases[] = {
        {1, {0xFF, 128, 0x12, 0x34}, "-1,NG,1234"},
        {1, {1, 7, 0, 0}, nullptr},
        {2, {3, 254, 0x12, 0x34}, "03,NG(Min),1234"},
        {2, {3, 7, 0x12, 0x34}, nullptr},
        {3, {0x80, 0, 0xAB, 0xCD}, "-128,OK,ABCD"},
        {4, {2, 143, 0, 1, 0, 2}, "2,EMPTY(NG),00010002"},
        {4, {2, 1, 0, 1, 0, 2}, nullptr},
        {5, {0x80, 1, 0, 0, 0, 9}, "FFFFFF80,NG,00000009"},
        {6, {5, 0x01, 0x02}, "5,0102"},
        {7, {1, 0, 1, 0, 2}, "1,OK,NG,OK,NG"},
        {8, {0, 0, 3}, "OK,OK,NG"},
        {9, {0}, "OK"},
        {10, {0, 0, 0}, nullptr},
        {11, {0x01, 0x0A, 0xFF}, "01,0A,FF"},
        {12, {1, 9, 0x33, 255, 0x01, 0x02}, "DCU1,33,NG(Max),0102"},
        {12, {3, 9, 0x33, 7, 0x01, 0x02}, ",33,,0102"},
        {13, {2, 9, 0x10, 0, 1, 0, 1}, "DCU2,10,OK,NG,OK,NG"},
        {14, {0, 9, 0, 0, 5}, "SCU,OK,OK,NG"},
        {15, {1, 9, 0}, "DCU1,OK"},
        {17, {2, 0x00, 0x10}, "VQE2,0010"},
        {17, {5, 0x00, 0x10}, nullptr},
        {18, {1, 0xAB, 0xCD}, "KTR1,ABCD"},
        {19, {2, 0, 1}, "DCU2,0001"},
        {20, {0x30, 128, 0, 0x45}, "48,EMPTY,0045"},
        {21, {1, 255, 0, 0, 1, 0}, "1,NG,00000100"},
        {22, {0x90, 0, 0, 0, 0, 1}, "FFFFFF90,OK,00000001"},
        {23, {1, 1, 0}, "NG,NG,OK"},
        {24, {0, 1, 0, 1}, "OK,NG,OK,NG"},
        {25, {0, 0, 0, 0, 0, 1}, "OK,OK,OK,OK,OK,NG"},
        {26, {0, 9, 0xFE, 1, 0x12, 0x34}, "SCU,-2,NG,1234"},
        {27, {1, 9, 5, 0, 0, 0, 1, 0}, "DCU1,5,OK,00000100"},
        {28, {2, 9, 0x81, 0, 0, 0, 0, 7}, "DCU2,FFFFFF81,OK,00000007"},
        {29, {1, 9, 0x12}, "DCU1,0,1200"},
        {29, {0, 9, 0x80}, "SCU,0,80FF"},
        {30, {200, 0}, "200,OK"},
        {31, {0xFF, 0, 1}, "-1,OK,NG"},
        {32, {0}, nullptr},
    };
    for (const FormatCase &c : cases) {
        char out[256] = "untouched";
        int n = message2data_convert(c.kind, c.data.data(), out);
        if (c.text == nullptr) {
            EXPECT_EQ(n, 0) << c.kind;
            EXPECT_STREQ(out, "untouched") << c.kind;
        } else {
            EXPECT_STREQ(out, c.text) << c.kind;
            EXPECT_EQ(n, static_cast<int>(strlen(c.text))) << c.kind;
        }
    }
}

TEST_F(SelfDiag, SwitcherFanSpeedNotice)
{
    codec_kit::panel_record({1, 2, 3, 4});
    SelfDiagnosis_cid[1] = 1u << 5;
    // Setup 0x1B item 1: fan speed.
    Bytes m = codec_kit::swr(1, {0x20, 0x1B, 0x01, 3, 254, 0x12, 0x34});
    EXPECT_GE(ktr_bridgefunc_bufaccess(WR_DATA, m.data()), 0);
    EXPECT_EQ(codec_kit::take_lines(5), Lines{"INFORMATION@SWR Self Diagnosis Notice@Fan Speed#SWR1,03,NG(Min),1234\r\n"});
    // d1 = 7 is no entry of the table: nothing sent.
    Bytes bad = codec_kit::swr(1, {0x20, 0x1B, 0x01, 3, 7, 0x12, 0x34});
    ktr_bridgefunc_bufaccess(WR_DATA, bad.data());
    EXPECT_TRUE(codec_kit::take_lines(5).empty());
}

TEST_F(SelfDiag, VqeUtilityStatusAndSlots)
{
    codec_kit::panel_record({1, 2, 3, 4});
    SelfDiagnosis_cid[5] = 1u << 1; // VQE3
    SelfDiagnosis_cid[4] = 1u << 2; // VQE2
    vqe_bridgefunc_bufaccess(WR_DATA, codec_kit::vqe(5, 1, {112, 0, 20, 0x01, 0x0A, 0xFF}).data());
    EXPECT_EQ(codec_kit::take_lines(1), Lines{"INFORMATION@VQE Self Diagnosis Notice@Utility Status#VQE3,01,0A,FF\r\n"});
    EXPECT_TRUE(codec_kit::take_lines(2).empty());
    // Board temperature of VQE2: slot 4 only.
    vqe_bridgefunc_bufaccess(WR_DATA, codec_kit::vqe(4, 1, {112, 0, 22, 0x30, 0, 0x00, 0x45}).data());
    EXPECT_EQ(codec_kit::take_lines(2), Lines{"INFORMATION@VQE Self Diagnosis Notice@Board Temperature#VQE2,48,OK,0045\r\n"});
    EXPECT_TRUE(codec_kit::take_lines(1).empty());
    // Index 55 by the count: 8 -> Board Func Tally of four values.
    vqe_bridgefunc_bufaccess(WR_DATA, codec_kit::vqe(4, 1, {112, 0, 55, 0, 1, 0, 1}).data());
    EXPECT_EQ(codec_kit::take_lines(2), Lines{"INFORMATION@VQE Self Diagnosis Notice@Board Func Tally#VQE2,OK,NG,OK,NG\r\n"});
}

TEST_F(SelfDiag, PanelCircuitBoardFunction)
{
    codec_kit::panel_record({1, 2, 3, 4});
    SelfDiagnosis_cid[0] = 1u;
    const unsigned char d[] = {1, 0, 0x12};
    EXPECT_EQ(send_selfdiagnosis(29, 0, d), 0);
    EXPECT_EQ(codec_kit::take_lines(0), Lines{"INFORMATION@PNL Self Diagnosis Notice@Circuit Board Function#DCU1,0,1200\r\n"});
    EXPECT_EQ(send_selfdiagnosis(0, 0, d), -1);
    EXPECT_EQ(send_selfdiagnosis(32, 0, d), -1);
}

TEST_F(SelfDiag, NoConnectionRecord)
{
    const unsigned char d[] = {0, 0, 0};
    EXPECT_EQ(send_selfdiagnosis(11, 3, d), -1);
}

ClientCmdData_t record(int cmdid, int cid, int slot, const char *value)
{
    ClientCmdData_t r{};
    r.cmdid = cmdid;
    r.cid = cid;
    r.num_arg1 = static_cast<uint16_t>(slot);
    snprintf(r.value, sizeof r.value, "%s", value);
    return r;
}

TEST_F(SelfDiag, SubscriptionRows)
{
    codec_kit::panel_record({1, 2, 3, 4});
    ClientCmdData_t on = record(CMDID_PUT, 3, 1, "true");
    EXPECT_EQ(info_enc_self_diagnosis(&on, nullptr), 0);
    EXPECT_EQ(SelfDiagnosis_cid[1], 1u << 3);
    ClientCmdData_t off = record(CMDID_PUT, 3, 1, "false");
    EXPECT_EQ(info_enc_self_diagnosis(&off, nullptr), 0);
    EXPECT_EQ(SelfDiagnosis_cid[1], 0u);
    ClientCmdData_t get = record(CMDID_GET, 3, 1, "true");
    EXPECT_EQ(info_enc_self_diagnosis(&get, nullptr), -1);
    EXPECT_EQ(info_enc_self_diag_ether(&get, nullptr), -1);
    // The Ethernet row asks VQE2 (record id 2, slot 4) for its item, on
    // the first line (processor numbers 1 and 2).
    procstatus_vqe[1] = 1;
    ClientCmdData_t eth = record(CMDID_SET, 0, 4, "true");
    EXPECT_EQ(info_enc_self_diag_ether(&eth, nullptr), 0);
    EXPECT_EQ(SelfDiagnosis_cid[4], 0u);
    auto f = codec_kit::take_proc_frames();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0], (Bytes{0x00, 0x08, 4, 8, 5, 0x01, 0x70, 0x00, 21, 1}));
}

// A client that goes loses its bits in the status-report and activity
// masks, but keeps its self-diagnosis subscriptions.
TEST_F(SelfDiag, ClosedClientKeepsItsSelfDiagnosisBits)
{
    uint32_t *cleared[] = {&StatusReport_cid,
                           &InitreadNotify_cid,
                           &ActiveNotice_VQE_Edge_cid,
                           &ActiveNotice_VQE_VideoModify_cid,
                           &ActiveNotice_VQE_Freeze_cid,
                           &ActiveNotice_VQE_NonLinear_cid,
                           &ActiveNotice_VQE_LightTrail_cid,
                           &ActiveNotice_VQE_InputOutput_cid,
                           &ActiveNotice_VQE_EnhancedVideoModify_cid,
                           &MenuMacroRun_cid,
                           &PanelGPIInStatus_cid};
    for (uint32_t *m : cleared)
        *m = (1u << 4) | (1u << 9);
    for (uint32_t &m : SelfDiagnosis_cid)
        m = (1u << 4) | (1u << 9);
    statusreport_clear_client(4);
    for (uint32_t *m : cleared)
        EXPECT_EQ(*m, 1u << 9);
    for (uint32_t m : SelfDiagnosis_cid)
        EXPECT_EQ(m, (1u << 4) | (1u << 9));
    for (uint32_t *m : cleared)
        *m = 0;
}

// ---- video-function notices ------------------------------------------------

class VqeNotice : public ::testing::Test {
protected:
    void SetUp() override { codec_kit::reset(); }
};

ClientCmdData_t sub(int cid, const char *value) { return record(CMDID_PUT, cid, 0, value); }

TEST_F(VqeNotice, EdgeItemsSendOnce)
{
    ClientCmdData_t s = sub(2, "true");
    EXPECT_EQ(info_enc_vf_vqe_edge(&s, nullptr), 0);
    EXPECT_EQ(codec_kit::take_lines(2), Lines{"Info@Active Indicator@VQE@Edge#false\r\n"});
    vqe_bridgefunc_bufaccess(WR_DATA, codec_kit::vqe(3, 1, {50, 0, 18, 1}).data());
    vqe_bridgefunc_bufaccess(WR_DATA, codec_kit::vqe(3, 1, {50, 0, 22, 1}).data());
    EXPECT_EQ(codec_kit::take_lines(2), Lines{"Info@Active Indicator@VQE@Edge#true\r\n"});
    // A second subscriber: both hear the state again.
    ClientCmdData_t s2 = sub(6, "true");
    info_enc_vf_vqe_edge(&s2, nullptr);
    EXPECT_EQ(codec_kit::take_lines(2), Lines{"Info@Active Indicator@VQE@Edge#true\r\n"});
    EXPECT_EQ(codec_kit::take_lines(6), Lines{"Info@Active Indicator@VQE@Edge#true\r\n"});
    ClientCmdData_t g = record(CMDID_GET, 2, 0, "true");
    EXPECT_EQ(info_enc_vf_vqe_edge(&g, nullptr), -1);
}

TEST_F(VqeNotice, OtherChannelDoesNotChangeTheState)
{
    ClientCmdData_t s = sub(1, "true");
    info_enc_vf_vqe_freeze(&s, nullptr);
    codec_kit::take_lines(1);
    vqe_bridgefunc_bufaccess(WR_DATA, codec_kit::vqe(3, 0x04, {50, 0, 50, 1}).data());
    EXPECT_TRUE(codec_kit::take_lines(1).empty());
    // The reference channel moves to channel 2 of VQE1: the Freeze group is on.
    uint16_t w[4] = {0x0004, 0, 0, 0};
    memcpy(PnlBuf + 32709 + 3, w, sizeof w);
    EXPECT_EQ(vqe_dec_vf_vqe_change_all(), 0);
    EXPECT_EQ(codec_kit::take_lines(1), Lines{"Info@Active Indicator@VQE@Freeze#true\r\n"});
}

TEST_F(VqeNotice, GroupNamesInTheirLines)
{
    struct Case {
        EncFunc enc;
        uint8_t table_cmd, id, index;
        const char *line;
    };
    const Case cases[] = {
        {info_enc_vf_vqe_video_modify, 50, 0, 209, "Info@Active Indicator@VQE@Video Modify#true\r\n"},
        {info_enc_vf_vqe_non_linear, 50, 1, 16, "Info@Active Indicator@VQE@Non-Linear#true\r\n"},
        {info_enc_vf_vqe_light_trail, 50, 1, 0, "Info@Active Indicator@VQE@Light/Trail#true\r\n"},
        {info_enc_vf_vqe_enhanced_video_modify, 50, 0, 196,
         "Info@Active Indicator@VQE@Enhanced Video Modify#true\r\n"},
    };
    for (const Case &c : cases) {
        ClientCmdData_t s = sub(4, "true");
        c.enc(&s, nullptr);
        codec_kit::take_lines(4);
        vqe_bridgefunc_bufaccess(WR_DATA, codec_kit::vqe(3, 1, {c.table_cmd, c.id, c.index, 1}).data());
        EXPECT_EQ(codec_kit::take_lines(4), Lines{c.line}) << c.line;
        ClientCmdData_t o = sub(4, "false");
        c.enc(&o, nullptr);
    }
    // Input/Output from VqeUS_tbl 138 (cmd1 18, skip byte, index).
    ClientCmdData_t s = sub(4, "true");
    info_enc_vf_vqe_input_output(&s, nullptr);
    codec_kit::take_lines(4);
    vqe_bridgefunc_bufaccess(WR_DATA, codec_kit::vqe(3, 1, {18, 0, 138, 1}).data());
    EXPECT_EQ(codec_kit::take_lines(4), Lines{"Info@Active Indicator@VQE@Input/Output#true\r\n"});
}

} // namespace
