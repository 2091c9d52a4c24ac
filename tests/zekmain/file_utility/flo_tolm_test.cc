// The file-daemon link: request bytes, request ids, request files, the
// register-file form and the decoding of replies into completion keys.
#include <cstring>
#include <sys/ioctl.h>
#include <thread>

#include "tests/zekmain/support/flo_kit.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/pfmc_tool/pfmc_main.h"

using flo_kit::Bytes;
using flo_kit::reply;
using testsupport::kWaitMs;
using testsupport::wait_until;

namespace {

class Tolm : public flo_kit::FloFixture {};

Bytes request_bytes(uint8_t src, uint8_t dst, uint32_t index, uint32_t id, uint8_t option)
{
    Bytes b = {0x00, 0x0C, src, dst, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, option};
    put_be32(b.data() + 5, index);
    put_be32(b.data() + 9, id);
    return b;
}

TEST_F(Tolm, FirstCopyRequestBytesAndRequestFile)
{
    link_up();
    ASSERT_EQ(floReqCopy(FLO_KEY_COPY, "/mnt/data/a.txt", "/mnt/data/b.txt"), 0);
    uint32_t id = id_of(1);
    EXPECT_EQ(id, 0x12341000u);
    EXPECT_EQ(sent(), request_bytes(0, 0, 0xF0000023, id, 1));
    EXPECT_EQ(req_file(id), "12341001,MYHOST:/mnt/data/a.txt,MYHOST:/mnt/data/b.txt\n");
    EXPECT_EQ(g_FloProcInfo.tolm_uniq_id, id);
    EXPECT_EQ(g_FloProcInfo.reqCode, FloReqCodeCopy);
    EXPECT_EQ(g_FloProcInfo.resStatus, FloResProcessing);
    EXPECT_TRUE(keys().empty());
}

TEST_F(Tolm, IdsOfTheFirstReplyGoIntoLaterRequests)
{
    link_up();
    ASSERT_EQ(floReqMakeDir(FLO_KEY_MAKE_DIR, "/mnt/data/N"), 0);
    EXPECT_EQ(sent(), request_bytes(0, 0, 0xF0000007, id_of(1), 1));
    EXPECT_EQ(deliver(reply(0xF0000007, id_of(1), 0, 0x40, 0x81)), 0);
    EXPECT_EQ(g_flo_src_id, 0x40);
    EXPECT_EQ(g_flo_dst_id, 0x81);
    ASSERT_EQ(floReqDelete(FLO_KEY_DELETE, "/mnt/data/N"), 0);
    EXPECT_EQ(sent(), request_bytes(0x81, 0x40, 0xF0000009, id_of(2), 1));
    EXPECT_EQ(req_file(id_of(2)), "12342001,MYHOST:/mnt/data/N\n");
}

TEST_F(Tolm, SeventeenthRequestRepeatsTheFirstId)
{
    link_up();
    std::vector<uint32_t> ids;
    for (int i = 0; i < 17; i++) {
        ASSERT_EQ(floReqScanUsb(FLO_KEY_USB_SCAN), 0);
        ids.push_back(g_FloProcInfo.tolm_uniq_id);
    }
    EXPECT_EQ(ids[16], ids[0]);
    for (int i = 1; i < 16; i++)
        EXPECT_NE(ids[i], ids[0]) << i;
    // The USB list has no request file.
    Bytes all = sent();
    ASSERT_EQ(all.size(), 17u * 14u);
    EXPECT_EQ(Bytes(all.begin(), all.begin() + 14), request_bytes(0, 0, 0xF0000013, id_of(1), 0));
    EXPECT_EQ(req_file(id_of(1)), "<none>");
}

TEST_F(Tolm, CancelNamesTheRequestAndMovesTheCounter)
{
    link_up();
    ASSERT_EQ(floReqCopy(FLO_KEY_COPY, "/a", "/b"), 0);
    sent();
    floAbortCopy();
    EXPECT_EQ(sent(), request_bytes(0, 0, 0xF0000001, id_of(1), 0));
    EXPECT_EQ(g_FloProcInfo.reqCode, FloReqCodeNone);
    EXPECT_EQ(g_FloProcInfo.tolm_uniq_id, id_of(2));
    ASSERT_EQ(floReqCopy(FLO_KEY_COPY, "/a", "/b"), 0);
    EXPECT_EQ(sent(), request_bytes(0, 0, 0xF0000023, id_of(3), 1));
    EXPECT_EQ(floTolmSendCencalAppID(0x12343005), 14);
    EXPECT_EQ(sent(), request_bytes(0, 0, 0xF0000001, 0x12343005, 0));
    EXPECT_EQ(g_FloProcInfo.tolm_uniq_id, id_of(4));
}

TEST_F(Tolm, LateReplyAfterAbortIsDropped)
{
    link_up();
    ASSERT_EQ(floReqCopy(FLO_KEY_COPY, "/a", "/b"), 0);
    floAbortCopy();
    testing::internal::CaptureStderr();
    EXPECT_EQ(deliver(reply(0xF0000023, id_of(1) + 1, 0)), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("floTolmDecode: Internal erro 1: "), std::string::npos) << err;
    EXPECT_NE(err.find("\t resStatus = 2, reqCode = 0.\n"), std::string::npos) << err;
    EXPECT_TRUE(keys().empty());
}

TEST_F(Tolm, ReplyOfAReplacedRequestIsDropped)
{
    link_up();
    ASSERT_EQ(floReqCopy(FLO_KEY_COPY, "/a", "/b"), 0);
    ASSERT_EQ(floReqMove(FLO_KEY_MOVE, "/c", "/d"), 0);
    testing::internal::CaptureStderr();
    deliver(reply(0xF0000023, id_of(1) + 1, 0));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("floTolmDecode: Internal erro 2: "), std::string::npos) << err;
    char line[128];
    snprintf(line, sizeof(line), "\t may be already canceled. req = %d, res = %d.\n", static_cast<int>(id_of(2)),
             static_cast<int>(id_of(1) + 1));
    EXPECT_NE(err.find(line), std::string::npos) << err;
    EXPECT_TRUE(keys().empty());
    EXPECT_EQ(g_FloProcInfo.resStatus, FloResProcessing);
}

TEST_F(Tolm, AcceptancePostsNoKeyTheLinePostsIt)
{
    link_up();
    ASSERT_EQ(floReqCopy(FLO_KEY_COPY, "/a", "/b"), 0);
    deliver(reply(0xF0000023, id_of(1), 0));
    EXPECT_TRUE(keys().empty());
    int err = -1;
    EXPECT_EQ(floResCopy(&err), FloResProcessing);
    deliver(reply(0xF0000023, id_of(1) + 1, 0));
    EXPECT_EQ(keys(), std::vector<uint16_t>{FLO_KEY_COPY});
    EXPECT_EQ(floResCopy(&err), FloResDoneOk);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(g_FloProcInfo.tolm_uniq_id, id_of(1) + 1);
}

// The command measurement's third stage is the daemon's answer decoded: the
// completion key it posts is stamped with the keyboard's AID; the answer
// that only accepts the request stamps nothing.
TEST_F(Tolm, DecodedCompletionStampsTheMeasurementsThirdStage)
{
    link_up();
    const ZEK_PFMC_MODE mode_before = zek_pfmc_mode;
    zek_pfmc_mode = ZEK_PFMC_MODE_UI;
    zek_pfmc_tmp_ui_data = ZEK_PFMC_UI_DATA{};
    ASSERT_EQ(floReqCopy(FLO_KEY_COPY, "/a", "/b"), 0);
    deliver(reply(0xF0000023, id_of(1), 0));
    const uint16_t after_acceptance = zek_pfmc_tmp_ui_data.flg;
    deliver(reply(0xF0000023, id_of(1) + 1, 0));
    const ZEK_PFMC_UI_DATA stamped = zek_pfmc_tmp_ui_data;
    zek_pfmc_mode = mode_before;
    zek_pfmc_tmp_ui_data = ZEK_PFMC_UI_DATA{};
    zek_pfmc_wr_flg = 0;
    EXPECT_EQ(after_acceptance & (1u << 3), 0u);
    EXPECT_EQ(keys(), std::vector<uint16_t>{FLO_KEY_COPY});
    EXPECT_NE(stamped.flg & (1u << 3), 0u);
    EXPECT_EQ(stamped.cmd1[2], PIP_AID_KBD_KEYCODE);
    EXPECT_EQ(stamped.cmd2[2], FLO_KEY_COPY);
}

TEST_F(Tolm, LineFailureAndWholeRefusalGiveTheStatus)
{
    struct Row {
        uint32_t line;
        int status;
    } rows[] = {{1, 9}, {0, 4}, {0, 3}, {1, 22}};
    for (const Row &r : rows) {
        link_up();
        ASSERT_EQ(floReqCopy(FLO_KEY_COPY, "/a", "/b"), 0);
        uint32_t id = g_FloProcInfo.tolm_uniq_id;
        deliver(reply(0xF0000023, id + r.line, r.status));
        EXPECT_EQ(keys(), std::vector<uint16_t>{FLO_KEY_COPY}) << r.status;
        int err = 0;
        EXPECT_EQ(floResCopy(&err), FloResDoneError);
        EXPECT_EQ(err, r.status);
        close(g_zek_if_tolm_fd);
        close(far_);
        far_ = -1;
    }
}

TEST_F(Tolm, UsbReplyWithLineZeroPostsTheKey)
{
    link_up();
    ASSERT_EQ(floReqScanUsb(FLO_KEY_USB_SCAN), 0);
    deliver(reply(0xF0000013, id_of(1), 0));
    EXPECT_EQ(keys(), std::vector<uint16_t>{FLO_KEY_USB_SCAN});
    EXPECT_EQ(g_FloProcInfo.resStatus, FloResDoneOk);
}

TEST_F(Tolm, FiveLineTransferPostsFiveKeys)
{
    link_up();
    uint32_t set[3] = {0, 0, 0};
    flo_kit::add_ids(set, {42, 43, 44, 45, 46});
    uint32_t reqid[FLO_REG_LGID_MAX] = {};
    char dir[] = "/mnt/data/REG/";
    _FloRegTransfer t{};
    t.dst[0] = dir;
    t.lgid[0] = set;
    t.reqid[0] = reqid;
    t.regno[0] = 99;
    ASSERT_EQ(floReqFileTransfer(FLO_KEY_TRANSFER, &t), 0);
    uint32_t id = id_of(1);
    for (int i = 1; i <= 5; i++) {
        deliver(reply(0xF0000000, id + static_cast<uint32_t>(i), 0));
        uint32_t line = 0;
        int status = -1;
        EXPECT_EQ(floResFileTransfer(&line, &status), FloResDoneOk);
        EXPECT_EQ(line, id + static_cast<uint32_t>(i));
        EXPECT_EQ(status, 0);
    }
    EXPECT_EQ(keys(), std::vector<uint16_t>(5, FLO_KEY_TRANSFER));
    EXPECT_EQ(reqid[42], id + 1);
    EXPECT_EQ(reqid[46], id + 5);
}

TEST_F(Tolm, SplitReplyIsAssembled)
{
    link_up();
    ASSERT_EQ(floReqScanUsb(FLO_KEY_USB_SCAN), 0);
    Bytes r = reply(0xF0000013, id_of(1), 0);
    int ours = g_zek_if_tolm_fd;
    // The second piece is sent only once the link has read the first.
    std::thread writer([&] {
        send_far(Bytes(r.begin(), r.begin() + 7));
        wait_until(
            [&] {
                int pending = -1;
                ioctl(ours, FIONREAD, &pending);
                return pending == 0;
            },
            kWaitMs);
        send_far(Bytes(r.begin() + 7, r.end()));
    });
    EXPECT_EQ(floTolmReceive(), 0);
    writer.join();
    EXPECT_EQ(keys(), std::vector<uint16_t>{FLO_KEY_USB_SCAN});
}

TEST_F(Tolm, OversizedAndShortFramesAreDroppedInStep)
{
    struct Row {
        uint16_t count;
    } rows[] = {{1023}, {2000}, {65535}, {12}, {0}, {5}};
    for (const Row &row : rows) {
        link_up();
        ASSERT_EQ(floReqScanUsb(FLO_KEY_USB_SCAN), 0);
        Bytes bad(2 + row.count, 0xF0);
        put_be16(bad.data(), row.count);
        // A frame that would decode as a reply to this request if read.
        if (row.count >= 13) {
            Bytes good = reply(0xF0000013, g_FloProcInfo.tolm_uniq_id, 0);
            std::copy(good.begin() + 2, good.end(), bad.begin() + 2);
        }
        std::thread writer([&] { send_far(bad); });
        testing::internal::CaptureStderr();
        EXPECT_EQ(floTolmReceive(), 0) << row.count;
        std::string err = testing::internal::GetCapturedStderr();
        writer.join();
        EXPECT_NE(err.find("dropped"), std::string::npos) << err;
        EXPECT_TRUE(keys().empty()) << row.count;
        EXPECT_GE(g_zek_if_tolm_fd, 0);
        EXPECT_EQ(g_flo_src_id, 0) << "a dropped frame sets no id";
        // The next frame is read in step.
        deliver(reply(0xF0000013, g_FloProcInfo.tolm_uniq_id, 0));
        EXPECT_EQ(keys(), std::vector<uint16_t>{FLO_KEY_USB_SCAN}) << row.count;
        close(g_zek_if_tolm_fd);
        close(far_);
        far_ = -1;
        g_flo_src_id = g_flo_dst_id = 0;
    }
}

TEST_F(Tolm, ClosedOrFailedLinkIsReported)
{
    link_up();
    close(far_);
    far_ = -1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(floTolmReceive(), -2);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("\t status = -2, errno = "), std::string::npos) << err;
    EXPECT_EQ(g_zek_if_tolm_fd, -1);
    EXPECT_EQ(g_zek_system_error & 1u, 1u);
    EXPECT_EQ(floTolmReceive(), -1);
    // A send on a broken link fails and reports.
    link_up();
    close(far_);
    far_ = -1;
    g_zek_system_error = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(floReqCopy(FLO_KEY_COPY, "/a", "/b"), FloReqErr);
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("floTolmSend: send(): "), std::string::npos) << err;
    EXPECT_EQ(g_zek_if_tolm_fd, -1);
    EXPECT_EQ(g_zek_system_error & 1u, 1u);
    EXPECT_EQ(req_file(id_of(1)), "<none>");
}

TEST_F(Tolm, NamesThatCannotTravelAreRefused)
{
    struct Row {
        const char *from;
        const char *to;
    } rows[] = {
        {"/mnt/usb/usb1/a,b", "/mnt/data/x"},
        {"/mnt/data/x", "/mnt/usb/usb1/a\nb"},
        {"/mnt/usb/usb1/a\rb", "/mnt/data/x"},
        {"/mnt/usb/usb1/ZEK/,SWR001D001:/etc", "/x"},
    };
    link_up();
    for (const Row &r : rows) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(floReqCopy(FLO_KEY_COPY, r.from, r.to), FloReqErr);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("name refused"), std::string::npos) << err;
        const char *bad = floTolmNameOk(r.from) ? r.to : r.from;
        EXPECT_EQ(floReqMakeDir(FLO_KEY_MAKE_DIR, bad), FloReqErr);
        EXPECT_EQ(floReqScanDir(FLO_KEY_DIR_SCAN, bad, FloFileTypeEdl), FloReqErr);
    }
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(g_flo_req_id, 0) << "no id was used";
    EXPECT_EQ(floTolmNameOk("/mnt/usb/usb1/a;b $(c)"), 1);
    EXPECT_EQ(floTolmNameOk("/a,b"), 0);
    EXPECT_EQ(floTolmNameOk(nullptr), 0);
}

TEST_F(Tolm, TooLongPathIsRefusedUnsent)
{
    link_up();
    std::string longest(FLO_PATH_MAX - 1, 'a'), too_long(FLO_PATH_MAX, 'a');
    longest[0] = too_long[0] = '/';
    EXPECT_EQ(floReqDelete(FLO_KEY_DELETE, too_long.c_str()), FloReqErr);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(floReqDelete(FLO_KEY_DELETE, longest.c_str()), FloReqOk);
    EXPECT_EQ(sent().size(), 14u);
    EXPECT_EQ(req_file(id_of(1)), "12341001,MYHOST:" + longest + "\n");
}

TEST_F(Tolm, UnsupportedAndProgressReplies)
{
    link_up();
    ASSERT_EQ(floReqCopy(FLO_KEY_COPY, "/a", "/b"), 0);
    // The progress and route notices a line gets before its reply (the
    // route notice's status byte is the route) leave it pending.
    deliver(reply(0xF0000002, id_of(1) + 1, 0));
    deliver(reply(0xF000002D, id_of(1) + 1, 1));
    EXPECT_TRUE(keys().empty());
    EXPECT_EQ(g_FloProcInfo.resStatus, FloResProcessing);
    testing::internal::CaptureStderr();
    deliver(reply(0xF0000011, id_of(1) + 1, 0));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("floTolmDecode: -268435439 is not supported yet.\n"), std::string::npos) << err;
    EXPECT_EQ(keys(), std::vector<uint16_t>{FLO_KEY_COPY});
    EXPECT_EQ(g_FloProcInfo.resStatus, FloResDoneError);
}

TEST_F(Tolm, ReplyStatusIsASignedByte)
{
    link_up();
    ASSERT_EQ(floReqMove(FLO_KEY_MOVE, "/a", "/b"), 0);
    deliver(reply(0xF000000C, id_of(1) + 1, 0xFF));
    int err = 0;
    EXPECT_EQ(floResMove(&err), FloResDoneError);
    EXPECT_EQ(err, -1);
}

TEST_F(Tolm, DecodeRefusesShortInput)
{
    uint8_t b[14] = {};
    EXPECT_EQ(floTolmDecode(b, 14), -1);
    EXPECT_EQ(floTolmDecode(nullptr, 15), -1);
}

TEST_F(Tolm, FgetsChopRemovesLineEnds)
{
    struct Row {
        const char *text;
        std::vector<std::string> lines;
    } rows[] = {
        {"abc\r\n", {"abc"}},
        {"abc\n\ndef", {"abc", "", "def"}},
        {"x\r\r\n", {"x"}},
        {"", {}},
        {"\r\n", {""}},
    };
    for (const Row &r : rows) {
        root.write("/var/tmp/lines", r.text);
        FILE *f = fopen(root.at("/var/tmp/lines").c_str(), "r");
        ASSERT_NE(f, nullptr);
        char buf[64];
        std::vector<std::string> got;
        while (fgets_chop(buf, sizeof(buf), f) != nullptr)
            got.push_back(buf);
        fclose(f);
        EXPECT_EQ(got, r.lines) << r.text;
    }
}

// ---------------------------------------------------------------------------
// The register-file form.
// ---------------------------------------------------------------------------
struct RegRow {
    int kind;
    int lgid;
    bool to_menu;
    int regno; // kind 2 towards the editor
    const char *line;
};

class TolmRegFile : public flo_kit::FloFixture {
protected:
    void SetUp() override
    {
        FloFixture::SetUp();
        g_zek_grp_id = 2;
        g_zek_sys_config[0] = 5;
        g_zek_sys_config[2] = 6;
        g_zek_sys_config[3] = 7;
    }
};

TEST_F(TolmRegFile, EveryTableRowInBothDirections)
{
    const RegRow rows[] = {
        {0, 42, true, 0, "12340001,SWR002D005:PP_099.SSS,MYHOST:/d/PP_099.SSS\n"},
        {0, 42, false, 0, "12340001,MYHOST:/s/PP_099.SSS,SWR002D005:PP_099.SSS\n"},
        {0, 44, true, 0, "12340001,SWR002D005:ME2_099.SSS,MYHOST:/d/ME2_099.SSS\n"},
        {0, 44, false, 0, "12340001,MYHOST:/s/ME2_099.SSS,SWR002D005:ME2_099.SSS\n"},
        {0, 47, true, 0, "12340001,SWR002D005:USR2_099.SSS,MYHOST:/d/USR2_099.SSS\n"},
        {0, 53, false, 0, "12340001,MYHOST:/s/USR8_099.SSS,SWR002D005:USR8_099.SSS\n"},
        {0, 55, true, 0, "12340001,VQE002D006:VQE2_099.SSS,MYHOST:/d/VQE2_099.SSS\n"},
        {0, 59, false, 0, "12340001,MYHOST:/s/VQE6_099.SSS,VQE002D007:VQE6_099.SSS\n"},
        {1, 42, true, 0, "12340001,SWR002D005:PP_099.SKF,MYHOST:/d/PP_099.SKF\n"},
        {1, 42, false, 0, "12340001,MYHOST:/s/PP_099.SKF,SWR002D005:PP_099.SKF\n"},
        {1, 43, true, 0, "12340001,SWR002D005:ME1_099.SKF,MYHOST:/d/ME1_099.SKF\n"},
        {1, 45, false, 0, "12340001,MYHOST:/s/ME3_099.SKF,SWR002D005:ME3_099.SKF\n"},
        {1, 46, true, 0, "12340001,SWR002D005:USR1_099.SKF,MYHOST:/d/USR1_099.SKF\n"},
        {1, 50, false, 0, "12340001,MYHOST:/s/USR5_099.SKF,SWR002D005:USR5_099.SKF\n"},
        {1, 57, true, 0, "12340001,VQE002D006:CH4_0099.DKF,MYHOST:/d/CH4_0099.DKF\n"},
        {1, 61, false, 0, "12340001,MYHOST:/s/CH8_0099.DKF,VQE002D007:CH8_0099.DKF\n"},
        {2, 42, true, 7, "12340001,SWR002D005:PP_007.SSS,MYHOST:/d/PP_007.SSN\n"},
        {2, 45, true, 12, "12340001,SWR002D005:ME3_012.SSS,MYHOST:/d/ME3_012.SSN\n"},
        {2, 46, true, 99, "12340001,SWR002D005:USR1_099.SSS,MYHOST:/d/USR1_099.SSN\n"},
    };
    for (const RegRow &r : rows) {
        uint32_t set[3] = {};
        flo_kit::add_ids(set, {r.lgid});
        uint32_t reqid[FLO_REG_LGID_MAX] = {};
        char src[] = "/s/", dst[] = "/d/";
        _FloRegTransfer t{};
        (r.to_menu ? t.dst : t.src)[r.kind] = r.to_menu ? dst : src;
        t.lgid[r.kind] = set;
        t.reqid[r.kind] = reqid;
        t.regno[r.kind] = static_cast<uint16_t>(r.regno);
        ASSERT_EQ(floTolmMakeReqFileForRegFiles(0x12340000, &t), 0) << r.line;
        EXPECT_EQ(req_file(0x12340000), r.line);
        EXPECT_EQ(reqid[r.lgid], 0x12340001u) << r.line;
    }
}

TEST_F(TolmRegFile, SnapshotsTowardsTheProcessorsWalkTheRegisterBits)
{
    uint32_t set[3] = {};
    flo_kit::add_ids(set, {42, 43, 47});
    uint32_t pp[4] = {0x1u, 0, 0, 0};                     // register 1
    uint32_t me1[4] = {0x0u, 0x2u, 0x0u, 0x4u};           // registers 34 and 99
    uint32_t usr2[4] = {0x2u, 0, 0, 0x8u};                // register 2; 100 is out of range
    flo_kit::LineIds ids;
    char src[] = "/mnt/data/E/";
    _FloRegTransfer t{};
    t.src[2] = src;
    t.lgid[2] = set;
    t.regnobit[3] = pp;
    t.regnobit[0] = me1;
    t.regnobit[5] = usr2;
    ids.to_regions(t);
    ASSERT_EQ(floTolmMakeReqFileForRegFiles(0x12340000, &t), 0);
    EXPECT_EQ(req_file(0x12340000), "12340001,MYHOST:/mnt/data/E/PP_001.SSN,SWR002D005:PP_001.SSS\n"
                                    "12340002,MYHOST:/mnt/data/E/ME1_034.SSN,SWR002D005:ME1_034.SSS\n"
                                    "12340003,MYHOST:/mnt/data/E/ME1_099.SSN,SWR002D005:ME1_099.SSS\n"
                                    "12340004,MYHOST:/mnt/data/E/USR2_002.SSN,SWR002D005:USR2_002.SSS\n");
    EXPECT_EQ(ids.bits[3][0], 0x12340001u);
    EXPECT_EQ(ids.bits[0][33], 0x12340002u);
    EXPECT_EQ(ids.bits[0][98], 0x12340003u);
    EXPECT_EQ(ids.bits[5][1], 0x12340004u);
}

TEST_F(TolmRegFile, KindsInOrderWithRunningLineIds)
{
    uint32_t ip[3] = {}, eff[3] = {}, ss[3] = {};
    flo_kit::add_ids(ip, {43, 54});
    flo_kit::add_ids(eff, {61});
    flo_kit::add_ids(ss, {42});
    flo_kit::LineIds ids;
    char d0[] = "/i/", d1[] = "/k/", d2[] = "/n/";
    _FloRegTransfer t{};
    t.dst[0] = d0;
    t.dst[1] = d1;
    t.dst[2] = d2;
    t.lgid[0] = ip;
    t.lgid[1] = eff;
    t.lgid[2] = ss;
    ids.to_kinds(t);
    t.regno[2] = 5;
    ASSERT_EQ(floTolmMakeReqFileForRegFiles(0x12345000, &t), 0);
    EXPECT_EQ(req_file(0x12345000), "12345001,SWR002D005:ME1_099.SSS,MYHOST:/i/ME1_099.SSS\n"
                                    "12345002,VQE002D006:VQE1_099.SSS,MYHOST:/i/VQE1_099.SSS\n"
                                    "12345003,VQE002D007:CH8_0099.DKF,MYHOST:/k/CH8_0099.DKF\n"
                                    "12345004,SWR002D005:PP_005.SSS,MYHOST:/n/PP_005.SSN\n");
    EXPECT_EQ(ids.kind[0][43], 0x12345001u);
    EXPECT_EQ(ids.kind[0][54], 0x12345002u);
    EXPECT_EQ(ids.kind[1][61], 0x12345003u);
    EXPECT_EQ(ids.kind[2][42], 0x12345004u);
}

TEST_F(TolmRegFile, NoDirectionOrBadDirectoryWritesNothing)
{
    link_up();
    uint32_t set[3] = {1u << (42 - 32), 0, 0};
    set[0] = 0;
    set[1] = 1u << (42 - 32);
    _FloRegTransfer t{};
    t.lgid[0] = set;
    EXPECT_EQ(floReqFileTransfer(FLO_KEY_TRANSFER, &t), FloReqErr);
    EXPECT_EQ(req_file(id_of(1)), "<none>");
    char bad[] = "/d,SWR001D001:/etc/";
    t.dst[0] = bad;
    EXPECT_EQ(floReqFileTransfer(FLO_KEY_TRANSFER, &t), FloReqErr);
    EXPECT_EQ(req_file(id_of(2)), "<none>");
    EXPECT_TRUE(sent().empty());
}

TEST_F(TolmRegFile, AbortCancelsEveryRecordedLine)
{
    link_up();
    uint32_t set[3] = {0, (1u << (42 - 32)) | (1u << (43 - 32)), 0};
    uint32_t r0[FLO_REG_LGID_MAX] = {}, r1[FLO_REG_LGID_MAX] = {};
    uint32_t bits[FLO_REG_REGIONS][FLO_REG_REG_MAX] = {};
    r0[42] = 0x12341001;
    r0[43] = 0x12341002;
    r1[50] = 0x12341003; // kind 1 unused: not cancelled
    bits[2][10] = 0x12341004;
    _FloRegTransfer t{};
    t.lgid[0] = set;
    t.lgid[2] = set;
    t.reqid[0] = r0;
    t.reqid[1] = r1;
    for (int r = 0; r < FLO_REG_REGIONS; r++)
        t.reqidbit[r] = bits[r];
    floAbortFileTransfer(&t);
    Bytes all = sent();
    ASSERT_EQ(all.size(), 3u * 14u);
    EXPECT_EQ(Bytes(all.begin(), all.begin() + 14), request_bytes(0, 0, 0xF0000001, 0x12341001, 0));
    EXPECT_EQ(Bytes(all.begin() + 14, all.begin() + 28), request_bytes(0, 0, 0xF0000001, 0x12341002, 0));
    EXPECT_EQ(Bytes(all.begin() + 28, all.end()), request_bytes(0, 0, 0xF0000001, 0x12341004, 0));
    EXPECT_EQ(g_FloProcInfo.reqCode, FloReqCodeNone);
}

} // namespace
