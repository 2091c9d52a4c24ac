// The default and current images of both records, the whole-record reads
// and writes, the write-backs and the panel's start-up bytes.
#include "tests/support/bytes.h"
#include "tests/varnix/support/sram_kit.h"

#include <string>
#include <vector>

using namespace sram_kit;

namespace {

class SramImages : public Fixture {};
class SramRecords : public Fixture {};
class SramWriteBacks : public Fixture {};

std::string image_text(const unsigned char *at, size_t n) { return std::string(reinterpret_cast<const char *>(at), n); }

// A whole-record encoder run with a record of its own (aid 18, pid 4, a
// row with command word 0).
struct Encoded {
    int result = 0;
    std::vector<std::string> messages;
    bool list_empty = true;
};
Encoded run(EncFunc enc, int cmdid, int num_arg1 = 0)
{
    ClientCmdData_t r{};
    CmdString_t row{};
    row.scvindex = -1;
    row.encfunc = enc;
    r.cmdargp = &row;
    r.cmdid = cmdid;
    r.pid = 4;
    r.aid = 18;
    r.num_arg1 = static_cast<uint16_t>(num_arg1);
    CmdData *list = nullptr;
    Encoded out;
    out.result = enc(&r, &list);
    out.list_empty = list == nullptr;
    for (CmdData *n = list; n != nullptr; n = n->next)
        out.messages.push_back(swr_kit::hex(n->data, n->length));
    cmddata_free(&list);
    return out;
}

std::string block_read(int offset)
{
    char t[64];
    snprintf(t, sizeof t, "00 04 00 08 00 12 00 00 %02X %02X 00 80", (offset >> 8) & 0xFF, offset & 0xFF);
    return t;
}

// The 128 image bytes of a block write frame (hex text) at offset.
std::string block_write(int offset, const unsigned char *bytes)
{
    char t[64];
    snprintf(t, sizeof t, "00 04 00 88 00 12 80 00 %02X %02X 00 80", (offset >> 8) & 0xFF, offset & 0xFF);
    return std::string(t) + " " + swr_kit::hex(bytes, 128);
}

} // namespace

// ---- system images ---------------------------------------------------------------

TEST_F(SramImages, DefaultSystemImageWritesTheTenHostLinesOfThePanelsAddress)
{
    EXPECT_EQ(pnl_create_init_data_sys(), 665);
    EXPECT_EQ(host_lines(), (std::vector<std::string>{"10.1.1.1", "10.1.1.2", "10.1.1.3", "10.1.1.4", "10.1.2.1",
                                                      "10.1.2.2", "10.1.3.1", "10.1.3.2", "10.1.3.3", "10.1.3.4"}));
    EXPECT_EQ(netconf_count(), 10);
    const Bytes hosts(SRAMSetupSysData, SRAMSetupSysData + 40);
    EXPECT_EQ(swr_kit::hex(hosts), "0A 01 01 01 0A 01 01 02 0A 01 01 03 0A 01 01 04 0A 01 02 01 0A 01 02 02 "
                                  "0A 01 03 01 0A 01 03 02 0A 01 03 03 0A 01 03 04");
    EXPECT_EQ(SRAMSetupSysData[40], 0xFF);
    EXPECT_EQ(SRAMSetupSysData[639], 0xFF);
    EXPECT_EQ(SRAMSetupSysData[640], 1);
    EXPECT_EQ(SRAMSetupSysData[641], 0);
    EXPECT_EQ(SRAMSetupSysData[642], 0);
    EXPECT_EQ(SRAMSetupSysData[643], 0);
    EXPECT_EQ(image_text(SRAMSetupSysData + 644, 17), std::string("10.129.8.1\0\0\0\0\0\0\0", 17));
    EXPECT_EQ(image_text(SRAMSetupSysData + 661, 4), std::string(4, '\0'));
    EXPECT_EQ(SRAMSetupSysData[665], 0xFF);
    EXPECT_EQ(SRAMSetupSysData[3967], 0xFF);
    EXPECT_EQ(SramSysFileAutoConvert.value, 1);
    EXPECT_EQ(text_of(SramSysNFS_Server), "10.129.8.1");
    for (const MirrorItemHeader *h : {&SramSysHostIP.h, &SramSysFileAutoConvert.h, &SramSysFM_DataPortDisable[0].h,
                                      &SramSysFM_DataPortDisable[1].h, &SramSysNFS_Enable.h, &SramSysNFS_Server.h,
                                      &SramSysFileLoadLock.h})
        EXPECT_TRUE(marked(*h));
}

TEST_F(SramImages, IllegalDefaultHostStopsTheImageWithTheFieldsStill0xFF)
{
    struct Row {
        uint8_t a, b;
        const char *log;
    };
    const Row rows[] = {
        {255, 0x81, "pnl_create_init_data_sys: Illegal Host Info. [255.1.1.3]"},
        {10, 0xFF, "pnl_create_init_data_sys: Illegal Host Info. [10.127.1.3]"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.log);
        pnl_sram_init();
        address(r.a, r.b, 1, 3);
        EXPECT_EQ(pnl_create_init_data_sys(), -1);
        EXPECT_TRUE(logged(r.log));
        EXPECT_EQ(SRAMSetupSysData[0], r.a); // the entry is stored before it is tested
        EXPECT_EQ(SRAMSetupSysData[640], 0xFF);
        EXPECT_EQ(SRAMSetupSysData[644], 0xFF);
        EXPECT_EQ(root.read("/tmp/hosts"), "");
        EXPECT_FALSE(marked(SramSysFileAutoConvert.h));
    }
}

TEST_F(SramImages, DefaultSystemImageWithoutItsWorkFileFails)
{
    snprintf(InitInfo.HostFileWorkPath, sizeof InitInfo.HostFileWorkPath, "%s", "/tmp/none/hosts");
    EXPECT_EQ(pnl_create_init_data_sys(), -1);
    EXPECT_TRUE(logged("pnl_create_init_data_sys: Could not open work hostfile, [" + root.at("/tmp/none/hosts") + "]."));
    EXPECT_EQ(pnl_create_send_data_sys(), -1);
    EXPECT_TRUE(logged("pnl_create_send_data_sys: Could not open work hostfile, [" + root.at("/tmp/none/hosts") + "]."));
}

TEST_F(SramImages, CurrentSystemImageTakesTheValidLinesOfTheWorkFile)
{
    root.write("/tmp/hosts", "# the installation\n"
                             "  10.1.1.1\n"
                             "\t10.1.2.1 SWR1\n"
                             "  # 10.1.2.2\n"
                             "0.1.1.1\n"
                             "10.0.2.1\n"
                             "10.1.4.1\n"
                             "10.1.2.0\n"
                             "10.1.1.70000\n"
                             "10x.1.1.1\n"
                             "10.1.1\n"
                             "300.1.1.1\n"
                             "10.1.3.2");
    SramSysFileAutoConvert.value = 0;
    SramSysFM_DataPortDisable[0].value = 0x80;
    SramSysFM_DataPortDisable[1].value = 0x01;
    SramSysNFS_Enable.value = 1;
    memcpy(SramSysNFS_Server.text, "10.1.8.9\0\0\0\0\0\0\0\0\0", 17);
    const uint8_t lock[4] = {1, 2, 3, 4};
    memcpy(SramSysFileLoadLock.bytes, lock, 4);
    testing::internal::CaptureStdout();
    EXPECT_EQ(pnl_create_send_data_sys(), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(swr_kit::hex(Bytes(SRAMSetupSysData, SRAMSetupSysData + 16)),
              "0A 01 01 01 0A 01 02 01 0A 01 03 02 FF FF FF FF");
    for (const char *diag : {"us1 invalid, [0]", "us2 invalid, [0]", "us3 invalid, [4]", "us4 invalid, [0]",
                             "us4 invalid, [70000]", "us1 invalid, [10]", "us4 invalid, [0]"})
        EXPECT_NE(out.find(std::string("pnl_create_send_data_sys: ") + diag), std::string::npos) << diag << out;
    EXPECT_TRUE(logged("pnl_create_send_data_sys: host [300.1.1.1] does not fit the host area, line skipped."));
    EXPECT_EQ(swr_kit::hex(Bytes(SRAMSetupSysData + 640, SRAMSetupSysData + 666)),
              "00 80 01 01 31 30 2E 31 2E 38 2E 39 00 00 00 00 00 00 00 00 00 01 02 03 04 FF");
}

TEST_F(SramImages, MoreThan160HostLinesKeepTheFirst160AndLogTheRestOnce)
{
    std::string file;
    for (int i = 0; i < 165; i++)
        file += "10.1.3." + std::to_string(i + 1) + "\n";
    root.write("/tmp/hosts", file);
    SramSysFileAutoConvert.value = 7;
    EXPECT_EQ(pnl_create_send_data_sys(), 0);
    EXPECT_EQ(SRAMSetupSysData[4 * 159 + 3], 160);
    EXPECT_EQ(SRAMSetupSysData[640], 7); // nothing past the host area
    EXPECT_TRUE(logged("pnl_create_send_data_sys: [5] host lines beyond 160 left out."));
    const std::string l = log();
    EXPECT_EQ(l.find("host lines beyond"), l.rfind("host lines beyond"));
}

TEST_F(SramImages, HostLineLongerThanTheLineBufferIsSkippedWhole)
{
    root.write("/tmp/hosts", testsupport::concat({std::string(16400, ' '), "10.1.2.2\n10.1.3.3\n"}));
    EXPECT_EQ(pnl_create_send_data_sys(), 0);
    EXPECT_EQ(swr_kit::hex(Bytes(SRAMSetupSysData, SRAMSetupSysData + 8)), "0A 01 03 03 FF FF FF FF");
    EXPECT_TRUE(logged("pnl_create_send_data_sys: host line longer than [16367] bytes, skipped."));
}

// ---- operation images --------------------------------------------------------------

TEST_F(SramImages, DefaultOperationImageFillsEveryFieldAndItem)
{
    EXPECT_EQ(pnl_create_init_data_ope(), 7179);
    const unsigned char *o = SRAMSetupOpeData;
    EXPECT_EQ(swr_kit::hex(Bytes(o, o + 4)), "B0 04 00 00");
    EXPECT_EQ(image_text(o + 4, 256), std::string("/mnt/usb/usb1/") + std::string(242, '\0'));
    EXPECT_EQ(swr_kit::hex(Bytes(o + 260, o + 264)), "01 00 01 FF");
    EXPECT_EQ(o[383], 0xFF);
    EXPECT_EQ(image_text(o + 384, 16), std::string("V300R3_4") + std::string(8, '\0'));
    for (int n = 0; n < 128; n++)
        EXPECT_EQ(o[400 + n], 0xFF) << n;
    EXPECT_EQ(o[528], 0);
    EXPECT_EQ(o[529], 1);
    for (int k = 0; k < 12; k++)
        EXPECT_EQ(image_text(o + 530 + 26 * k, 26), std::string("D,0.0,0.0,0.0") + std::string(13, '\0')) << k;
    EXPECT_EQ(image_text(o + 530 + 26 * 12, 52), std::string(52, '\xFF'));
    EXPECT_EQ(o[894], 0);
    for (int k = 0; k < 10; k++)
        EXPECT_EQ(image_text(o + 895 + 25 * k, 25), std::string("\r\n") + std::string(23, '\0')) << k;
    for (int e = 0; e < 150; e++)
        ASSERT_EQ(image_text(o + 1145 + 40 * e, 40), std::string("0,0,0,\r\n") + std::string(32, '\0')) << e;
    EXPECT_EQ(image_text(o + 7145, 21), std::string("USAUSAUSAUSAUSAUSAID\0", 21));
    EXPECT_EQ(image_text(o + 7166, 8), "00110000");
    EXPECT_EQ(swr_kit::hex(Bytes(o + 7174, o + 7180)), "00 00 00 00 00 FF");
    EXPECT_EQ(o[12287], 0xFF);
    EXPECT_EQ(static_cast<int>(SramOpeScrnSvr.value), 1200);
    EXPECT_EQ(text_of(SramOpeVersion), "V300R3_4");
    EXPECT_EQ(SramOpeTlRegDisp[63].value, 255);
    EXPECT_EQ(text_of(SramOpeShortcutName_Select[9][14]), "0,0,0,\r\n");
    EXPECT_EQ(std::string(SramOpeInitial_MenuSet.text, 8), "00110000");
    EXPECT_TRUE(marked(SramOpeScrnSvr.h));
    EXPECT_TRUE(marked(SramOpeKeyCode.h));
    EXPECT_TRUE(marked(SramOpeUnnecessaryThumb.h));
    EXPECT_FALSE(marked(SramOpeColor_Select[12].h));
}

TEST_F(SramImages, CurrentOperationImageCopiesEveryItem)
{
    pnl_create_init_data_ope();
    SramOpeScrnSvr.value = -2;
    SramOpeTlPriority[63].value = 9;
    memcpy(SramOpeColor_Select[11].text, "S,1.0,1.0,1.0\0\0\0\0\0\0\0\0\0\0\0\0\0", 26);
    memcpy(SramOpeShortcutName_Select[1][2].text, "3,Cut", 6);
    SramOpeKeyCode.text[20] = 'Z';
    SramOpeUnnecessaryThumb.value = 4;
    memset(SRAMSetupOpeData, 0, SRAM_OPE_SIZE);
    EXPECT_EQ(pnl_create_send_data_ope(), 7179);
    const unsigned char *o = SRAMSetupOpeData;
    EXPECT_EQ(swr_kit::hex(Bytes(o, o + 4)), "FE FF FF FF");
    EXPECT_EQ(o[463], 9);
    EXPECT_EQ(image_text(o + 530 + 26 * 11, 13), "S,1.0,1.0,1.0");
    EXPECT_EQ(image_text(o + 1145 + 600 + 80, 6), std::string("3,Cut\0", 6));
    EXPECT_EQ(o[7165], 'Z');
    EXPECT_EQ(o[7178], 4);
    EXPECT_EQ(o[300], 0xFF);
    EXPECT_EQ(image_text(o + 530 + 26 * 12, 52), std::string(52, '\xFF'));
    EXPECT_EQ(o[7179], 0xFF);
}

// ---- whole records -----------------------------------------------------------------

TEST_F(SramRecords, ReadVerbsReadEveryBlockInOrder)
{
    for (int verb : {CMDID_ADD, CMDID_REMOVE, CMDID_READ, CMDID_INITREAD}) {
        Encoded sys = run(pnl_enc_sramsetupdata_sys, verb);
        ASSERT_EQ(sys.result, 0);
        ASSERT_EQ(sys.messages.size(), 31u);
        for (int i = 0; i < 31; i++)
            EXPECT_EQ(sys.messages[static_cast<size_t>(i)], block_read(128 * i));
        Encoded ope = run(pnl_enc_sramsetupdata_ope, verb);
        ASSERT_EQ(ope.messages.size(), 96u);
        EXPECT_EQ(ope.messages.front(), "00 04 00 08 00 12 00 00 0F 80 00 80");
        EXPECT_EQ(ope.messages.back(), "00 04 00 08 00 12 00 00 3F 00 00 80");
    }
    EXPECT_TRUE(panel_stack::panel_frames().empty());
}

TEST_F(SramRecords, OtherVerbsAreRefused)
{
    for (int verb : {CMDID_GET, CMDID_ASSIGN, CMDID_RAW, CMDID_DEFAULT, CMDID_LOGIN, CMDID_FIRSTREF, CMDID_LASTREF}) {
        EXPECT_EQ(run(pnl_enc_sramsetupdata_sys, verb).result, -1) << verb;
        EXPECT_EQ(run(pnl_enc_sramsetupdata_ope, verb).result, -1) << verb;
    }
    EXPECT_TRUE(panel_stack::panel_frames().empty());
}

TEST_F(SramRecords, PutWritesTheDefaultImageBlockByBlockOnThePanelQueue)
{
    Encoded sys = run(pnl_enc_sramsetupdata_sys, CMDID_PUT, 0);
    EXPECT_EQ(sys.result, 0);
    EXPECT_TRUE(sys.list_empty);
    std::vector<std::string> frames = panel_stack::panel_frames();
    ASSERT_EQ(frames.size(), 31u);
    for (int i = 0; i < 31; i++)
        EXPECT_EQ(frames[static_cast<size_t>(i)], block_write(128 * i, SRAMSetupSysData + 128 * i)) << i;
    EXPECT_EQ(frames[0].substr(0, 47), "00 04 00 88 00 12 80 00 00 00 00 80 0A 01 01 01");
    EXPECT_EQ(host_lines().size(), 10u);

    Encoded ope = run(pnl_enc_sramsetupdata_ope, CMDID_SET, 0);
    EXPECT_EQ(ope.result, 0);
    EXPECT_TRUE(ope.list_empty);
    frames = panel_stack::panel_frames();
    ASSERT_EQ(frames.size(), 96u);
    EXPECT_EQ(frames[3], block_write(3968 + 384, SRAMSetupOpeData + 384));
    EXPECT_EQ(frames[3].substr(36, 23), "56 33 30 30 52 33 5F 34");
}

TEST_F(SramRecords, PutWithNumArg1WritesTheCurrentImages)
{
    root.write("/tmp/hosts", "10.1.1.1\n10.1.2.1\n");
    SramSysNFS_Enable.value = 1;
    EXPECT_EQ(run(pnl_enc_sramsetupdata_sys, CMDID_PUT, 1).result, 0);
    std::vector<std::string> frames = panel_stack::panel_frames();
    ASSERT_EQ(frames.size(), 31u);
    EXPECT_EQ(frames[0].substr(36, 35), "0A 01 01 01 0A 01 02 01 FF FF FF FF");
    EXPECT_EQ(SRAMSetupSysData[643], 1);
    EXPECT_EQ(frames[5], block_write(640, SRAMSetupSysData + 640));

    SramOpeTouchBuzz.value = 0;
    EXPECT_EQ(run(pnl_enc_sramsetupdata_ope, CMDID_PUT, 1).result, 0);
    frames = panel_stack::panel_frames();
    ASSERT_EQ(frames.size(), 96u);
    EXPECT_EQ(SRAMSetupOpeData[260], 0);
    EXPECT_EQ(frames[2], block_write(3968 + 256, SRAMSetupOpeData + 256));
}

TEST_F(SramRecords, CurrentSystemImageWithoutItsWorkFileWritesNothing)
{
    EXPECT_EQ(run(pnl_enc_sramsetupdata_sys, CMDID_PUT, 1).result, -1);
    EXPECT_TRUE(logged("pnl_enc_sramsetupdata_sys: current system image not built, nothing written."));
    EXPECT_TRUE(panel_stack::panel_frames().empty());
}

// ---- write-backs and start-up bytes ----------------------------------------------------

TEST_F(SramWriteBacks, OperationRecordIsReadAgainBlockByBlock)
{
    EXPECT_EQ(pnl_update_sramopedata(), 0);
    std::vector<std::string> frames;
    for (const mirror_kit::Bytes &f : mirror_kit::queue_frames(InitPanelsendqueue))
        frames.push_back(swr_kit::hex(f.data() + 2, f.size() - 2));
    for (const std::string &f : panel_stack::panel_frames())
        frames.push_back(f);
    ASSERT_EQ(frames.size(), 96u);
    EXPECT_EQ(frames.front(), "00 04 00 08 00 12 00 00 0F 80 00 80");
    EXPECT_EQ(frames.back(), "00 04 00 08 00 12 00 00 3F 00 00 80");
    // Nothing was written into the images.
    EXPECT_EQ(SRAMSetupOpeData[0], 0);
}

TEST_F(SramWriteBacks, VersionIsWrittenAndTakenAtOnce)
{
    EXPECT_EQ(pnl_update_sramopeversion(), 0);
    EXPECT_EQ(panel_stack::panel_frames(),
              (std::vector<std::string>{
                  "00 04 00 18 00 12 80 00 11 00 00 10 56 33 30 30 52 33 5F 34 00 00 00 00 00 00 00 00"}));
    EXPECT_EQ(text_of(SramOpeVersion), "V300R3_4");
    EXPECT_EQ(image_text(SRAMSetupOpeData + 384, 9), std::string("V300R3_4\0", 9));
}

TEST_F(SramWriteBacks, SystemFieldsAreWrittenFromTheirItemsThenTheConfigurationIsApplied)
{
    const std::string define = "00 04 00 05 00 0A 80 0D 00";
    SramSysFM_DataPortDisable[1].value = 0x81;
    EXPECT_EQ(pnl_update_fm_dataport_disable(2), 0);
    EXPECT_EQ(panel_stack::panel_frames(), (std::vector<std::string>{"00 04 00 09 00 12 80 00 02 82 00 01 81",
                                                                "00 04 00 08 00 12 00 00 02 82 00 01", define}));
    EXPECT_EQ(pnl_update_fm_dataport_disable(3), -1);
    EXPECT_EQ(pnl_update_fm_dataport_disable(0), -1);
    EXPECT_TRUE(panel_stack::panel_frames().empty());

    const uint8_t lock[4] = {0x0A, 0x0B, 0x0C, 0x0D};
    memcpy(SramSysFileLoadLock.bytes, lock, 4);
    EXPECT_EQ(pnl_update_file_load_lock(), 0);
    EXPECT_EQ(panel_stack::panel_frames(), (std::vector<std::string>{"00 04 00 0C 00 12 80 00 02 95 00 04 0A 0B 0C 0D",
                                                                "00 04 00 08 00 12 00 00 02 95 00 04", define}));
    SramSysFileAutoConvert.value = 3;
    EXPECT_EQ(pnl_update_file_autoconvert(), 0);
    EXPECT_EQ(panel_stack::panel_frames().front(), "00 04 00 09 00 12 80 00 02 80 00 01 03");
    SramSysNFS_Enable.value = 1;
    EXPECT_EQ(pnl_update_nfs_enable(), 0);
    EXPECT_EQ(panel_stack::panel_frames().front(), "00 04 00 09 00 12 80 00 02 83 00 01 01");
    memcpy(SramSysNFS_Server.text, "nfs-1\0\0\0\0\0\0\0\0\0\0\0\0", 17);
    EXPECT_EQ(pnl_update_nfs_server(), 0);
    EXPECT_EQ(panel_stack::panel_frames().front(),
              "00 04 00 19 00 12 80 00 02 84 00 11 6E 66 73 2D 31 00 00 00 00 00 00 00 00 00 00 00 00");
    // A server text the field command refuses is not written back.
    memcpy(SramSysNFS_Server.text, "bad server\0\0\0\0\0\0\0", 17);
    EXPECT_EQ(pnl_update_nfs_server(), -1);
    EXPECT_TRUE(panel_stack::panel_frames().empty());
}

TEST_F(SramWriteBacks, WholeSystemRecordFromCurrentValuesOrDefaults)
{
    root.write("/tmp/hosts", "10.1.1.1\n");
    EXPECT_EQ(pnl_update_sramsysdata(1), 0);
    std::vector<std::string> frames = panel_stack::panel_frames();
    ASSERT_EQ(frames.size(), 31u);
    EXPECT_EQ(frames[0].substr(36, 23), "0A 01 01 01 FF FF FF FF");
    EXPECT_EQ(pnl_update_sramsysdata(0), 0);
    frames = panel_stack::panel_frames();
    ASSERT_EQ(frames.size(), 31u);
    EXPECT_EQ(host_lines().size(), 10u);
}

TEST_F(SramWriteBacks, StartUpBytesComeFromThePanelsSetupItems)
{
    EXPECT_EQ(pnl_read_resumemode(), 0);
    EXPECT_EQ(pnl_read_startupmode(), 0);
    Bytes resume = pnl_msg(10, 0x0001, {2});
    Bytes startup = pnl_msg(10, 0x0002, {1});
    panel_bridgefunc_bufaccess(WR_DATA, resume.data());
    panel_bridgefunc_bufaccess(WR_DATA, startup.data());
    EXPECT_EQ(pnl_read_resumemode(), 2);
    EXPECT_EQ(pnl_read_startupmode(), 1);
}
