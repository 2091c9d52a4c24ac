// The panel's SRAM reports through the mirror: the hook (block flags,
// limits, a report across the two records), the system walk (host list
// into the hosts work file, fields, defaults written back, refusals) and
// the operation walk (stepping, slots, the version check, defaults).
#include "tests/varnix/support/sram_kit.h"

#include <string>
#include <vector>

using namespace sram_kit;

namespace {

class SramHook : public Fixture {};
class SramSysWalk : public Fixture {};
class SramOpeWalk : public Fixture {
protected:
    // The version item current, as after the panel reported the record.
    void current_version() { report(OPE + 384, text_bytes("V300R3_4", 16)); }
};

// The ten default hosts of control network 1 (installation 10).
Bytes ten_hosts()
{
    Bytes b;
    for (auto [kind, unit] : std::vector<std::pair<int, int>>{
             {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {3, 3}, {3, 4}}) {
        b.push_back(10);
        b.push_back(1);
        b.push_back(static_cast<uint8_t>(kind));
        b.push_back(static_cast<uint8_t>(unit));
    }
    return b;
}

const std::vector<std::string> TenLines = {"10.1.1.1", "10.1.1.2", "10.1.1.3", "10.1.1.4", "10.1.2.1",
                                           "10.1.2.2", "10.1.3.1", "10.1.3.2", "10.1.3.3", "10.1.3.4"};

uint32_t host_octet(int entry, int k)
{
    uint32_t v = 0;
    memcpy(&v, reinterpret_cast<const unsigned char *>(&SramSysHostIP) + 3 + (entry * 4 + k) * 4, sizeof v);
    return v;
}

} // namespace

// ---- hook ------------------------------------------------------------------------

TEST_F(SramHook, ReportOfSize128AtOffset0SetsTheFlagOfBlock0Only)
{
    report(0, Bytes(128, 0));
    EXPECT_EQ(IsSramSetupSysDataChanged[0], 1);
    for (int b = 1; b < SRAM_SYS_BLOCKS; b++)
        EXPECT_EQ(IsSramSetupSysDataChanged[b], 0) << b;
    for (int b = 0; b < SRAM_OPE_BLOCKS; b++)
        EXPECT_EQ(IsSramSetupOpeDataChanged[b], 0) << b;
}

TEST_F(SramHook, OperationFlagsFollowTheBlocksTheBytesTouch)
{
    Bytes b(200, 0x11);
    report(OPE + 100, b);
    EXPECT_EQ(IsSramSetupOpeDataChanged[0], 1);
    EXPECT_EQ(IsSramSetupOpeDataChanged[1], 1);
    EXPECT_EQ(IsSramSetupOpeDataChanged[2], 1);
    EXPECT_EQ(IsSramSetupOpeDataChanged[3], 0);
    EXPECT_EQ(SRAMSetupOpeData[100], 0x11);
    EXPECT_EQ(SRAMSetupOpeData[299], 0x11);
    EXPECT_EQ(SRAMSetupOpeData[300], 0);
    // The last block of each record.
    report(OPE + 12287, {7});
    EXPECT_EQ(IsSramSetupOpeDataChanged[95], 1);
    report(3967, {7});
    EXPECT_EQ(IsSramSetupSysDataChanged[30], 1);
}

TEST_F(SramHook, ReportsOutsideTheSpaceAreRefusedWithTheirLogLines)
{
    struct Row {
        int offset;
        int size;
        const char *log;
    };
    const Row rows[] = {
        {16257, 0, "pnl_dec_sramsetupdata_tally: illegal offset [16257]."},
        {70000, 4, "pnl_dec_sramsetupdata_tally: illegal offset [70000]."},
        {-1, 4, "pnl_dec_sramsetupdata_tally: illegal offset [-1]."},
        {16200, 100, "pnl_dec_sramsetupdata_tally: illegal size [100]."},
        {0, 16257, "pnl_dec_sramsetupdata_tally: illegal size [16257]."},
        {100, -5, "pnl_dec_sramsetupdata_tally: illegal size [-5]."},
    };
    std::vector<uint8_t> bytes(17000, 0x5A);
    for (const Row &r : rows) {
        EXPECT_EQ(pnl_dec_sramsetupdata_tally(r.offset, r.size, bytes.data()), -1) << r.log;
        EXPECT_TRUE(logged(r.log)) << r.log;
    }
    for (int i = 0; i < SRAM_SYS_SIZE; i++)
        ASSERT_EQ(SRAMSetupSysData[i], 0) << i;
    for (int i = 0; i < SRAM_OPE_SIZE; i++)
        ASSERT_EQ(SRAMSetupOpeData[i], 0) << i;
    for (int b = 0; b < SRAM_OPE_BLOCKS; b++)
        EXPECT_EQ(IsSramSetupOpeDataChanged[b], 0);
    // The mirror refuses such reports before they reach the hook.
    Bytes far = pnl_msg(18, 0x8000, {0x3F, 0x70, 0x00, 0x20}, 0x20);
    panel_bridgefunc_bufaccess(WR_DATA, far.data());
    EXPECT_EQ(IsSramSetupOpeDataChanged[95], 0);
}

TEST_F(SramHook, ReportOfSizeZeroChangesNothing)
{
    const uint8_t none = 0;
    EXPECT_EQ(pnl_dec_sramsetupdata_tally(640, 0, &none), 0);
    EXPECT_EQ(pnl_dec_sramsetupdata_tally(16256, 0, &none), 0);
    EXPECT_EQ(IsSramSetupSysDataChanged[5], 0);
    EXPECT_FALSE(marked(SramSysFileAutoConvert.h));
    EXPECT_TRUE(panel_stack::panel_frames().empty());
}

TEST_F(SramHook, ReportAcrossTheTwoRecordsIsTakenAsTwo)
{
    Bytes b(16, 0x22);
    b[8] = 0x58; // operation bytes 0-3: screen saver 600
    b[9] = 0x02;
    b[10] = 0;
    b[11] = 0;
    report(3960, b);
    EXPECT_EQ(SRAMSetupSysData[3960], 0x22);
    EXPECT_EQ(SRAMSetupSysData[3967], 0x22);
    EXPECT_EQ(SRAMSetupOpeData[0], 0x58);
    EXPECT_EQ(SRAMSetupOpeData[7], 0x22);
    EXPECT_EQ(IsSramSetupSysDataChanged[30], 1);
    EXPECT_EQ(IsSramSetupOpeDataChanged[0], 1);
    // The system part lies beyond the fields, the operation part holds
    // the screen saver.
    EXPECT_TRUE(logged("pnl_set_sramsysdata: illegal offset [3960]."));
    EXPECT_EQ(static_cast<int>(SramOpeScrnSvr.value), 600);
    EXPECT_TRUE(marked(SramOpeScrnSvr.h));
}

TEST_F(SramHook, HeaderModesActOnTheItemsARangeCovers)
{
    Bytes add = pnl_msg(18, 0x0000, {(OPE + 400) >> 8, (OPE + 400) & 0xFF, 0, 64});
    panel_bridgefunc_bufaccess(ADD_REFCOUNT, add.data());
    for (int n = 0; n < SRAM_REGIONS; n++)
        EXPECT_EQ(SramOpeTlPriority[n].h.refcount, 1) << n;
    EXPECT_EQ(SramOpeTlRegDisp[0].h.refcount, 0);
    EXPECT_EQ(pnl_sram_item_header(OPE + 1145 + 600 + 40)->refcount, 0);
    EXPECT_EQ(pnl_sram_item_header(OPE + 1145 + 600 + 40), &SramOpeShortcutName_Select[1][1].h);
    EXPECT_EQ(pnl_sram_item_header(644 + 16), &SramSysNFS_Server.h);
    EXPECT_EQ(pnl_sram_item_header(OPE + 300), nullptr);
    EXPECT_EQ(pnl_sram_item_header(665), nullptr);
}

// ---- system walk -----------------------------------------------------------------

TEST_F(SramSysWalk, Block5UpdatesItsSixFieldsInOrder)
{
    Bytes b = ff(128);
    b[0] = 0;    // 640 file auto convert
    b[1] = 0x01; // 641 port 1
    b[2] = 0x81; // 642 port 2
    b[3] = 1;    // 643 NFS enable
    Bytes server = text_bytes("10.1.2.3", 17);
    std::copy(server.begin(), server.end(), b.begin() + 4);
    b[21] = 0x0A; // 661-664 load lock
    b[22] = 0x0B;
    b[23] = 0x0C;
    b[24] = 0x0D;
    report(640, b);
    EXPECT_EQ(SramSysFileAutoConvert.value, 0);
    EXPECT_EQ(SramSysFM_DataPortDisable[0].value, 0x01);
    EXPECT_EQ(SramSysFM_DataPortDisable[1].value, 0x81);
    EXPECT_EQ(SramSysNFS_Enable.value, 1);
    EXPECT_EQ(text_of(SramSysNFS_Server), "10.1.2.3");
    EXPECT_EQ(Bytes(SramSysFileLoadLock.bytes, SramSysFileLoadLock.bytes + 4), (Bytes{0x0A, 0x0B, 0x0C, 0x0D}));
    for (const MirrorItemHeader *h :
         {&SramSysFileAutoConvert.h, &SramSysFM_DataPortDisable[0].h, &SramSysFM_DataPortDisable[1].h,
          &SramSysNFS_Enable.h, &SramSysNFS_Server.h, &SramSysFileLoadLock.h})
        EXPECT_TRUE(marked(*h));
    // Reported values are not written back.
    EXPECT_TRUE(panel_stack::panel_frames().empty());
    EXPECT_FALSE(marked(SramSysHostIP.h));
}

TEST_F(SramSysWalk, FieldsAt0xFFTakeTheirDefaultsAndAreWrittenBackFieldByField)
{
    report(640, ff(128));
    EXPECT_EQ(SramSysFileAutoConvert.value, 1);
    EXPECT_EQ(SramSysFM_DataPortDisable[0].value, 0);
    EXPECT_EQ(SramSysFM_DataPortDisable[1].value, 0);
    EXPECT_EQ(SramSysNFS_Enable.value, 0);
    EXPECT_EQ(text_of(SramSysNFS_Server), "10.129.8.1");
    EXPECT_EQ(Bytes(SramSysFileLoadLock.bytes, SramSysFileLoadLock.bytes + 4), Bytes(4, 0));
    const std::string define = "00 04 00 05 00 0A 80 0D 00";
    const std::vector<std::string> want = {
        "00 04 00 09 00 12 80 00 02 80 00 01 01", "00 04 00 08 00 12 00 00 02 80 00 01", define,
        "00 04 00 09 00 12 80 00 02 81 00 01 00", "00 04 00 08 00 12 00 00 02 81 00 01", define,
        "00 04 00 09 00 12 80 00 02 82 00 01 00", "00 04 00 08 00 12 00 00 02 82 00 01", define,
        "00 04 00 09 00 12 80 00 02 83 00 01 00", "00 04 00 08 00 12 00 00 02 83 00 01", define,
        "00 04 00 19 00 12 80 00 02 84 00 11 31 30 2E 31 32 39 2E 38 2E 31 00 00 00 00 00 00 00",
        "00 04 00 08 00 12 00 00 02 84 00 11", define,
        "00 04 00 0C 00 12 80 00 02 95 00 04 00 00 00 00", "00 04 00 08 00 12 00 00 02 95 00 04", define,
    };
    EXPECT_EQ(panel_stack::panel_frames(), want);
}

TEST_F(SramSysWalk, HostListGoesToTheWorkFileFromTheStartOfTheList)
{
    Bytes b = ten_hosts();
    b.resize(128, 0xFF);
    report(0, b);
    EXPECT_EQ(host_lines(), TenLines);
    EXPECT_EQ(netconf_count(), 10); // the host list was read again
    EXPECT_TRUE(marked(SramSysHostIP.h));
    EXPECT_EQ(host_octet(4, 2), 2u);
    EXPECT_EQ(host_octet(9, 3), 4u);
    EXPECT_EQ(host_octet(10, 0), 0u);
    EXPECT_EQ(touched(), "");
    // A report of one entry further on rewrites the file from the first
    // entry to the end of its range.
    report(40, {10, 1, 1, 5});
    std::vector<std::string> eleven = TenLines;
    eleven.push_back("10.1.1.5");
    EXPECT_EQ(host_lines(), eleven);
    // The first entry that is all 0xFF ends the list.
    report(8, ff(4));
    EXPECT_EQ(host_lines(), (std::vector<std::string>{"10.1.1.1", "10.1.1.2"}));
    EXPECT_EQ(host_octet(2, 0), 0u);
}

TEST_F(SramSysWalk, IllegalHostEntryStopsTheReportAndTouchesTheWorkFile)
{
    struct Row {
        Bytes bad;
        const char *log;
    };
    const Row rows[] = {
        {{255, 1, 1, 3}, "pnl_set_sramsysdata: Illegal Host Info. [255.1.1.3]"},
        {{10, 128, 2, 1}, "pnl_set_sramsysdata: Illegal Host Info. [10.128.2.1]"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.log);
        root.write("/var/tmp/touch.calls", "");
        pnl_sram_init();
        Bytes b(700, 0xFF);
        const uint8_t good[8] = {10, 1, 1, 1, 10, 1, 1, 2};
        for (size_t k = 0; k < 8; k++)
            b[k] = good[k];
        for (size_t k = 0; k < 4; k++)
            b[8 + k] = r.bad[k];
        b[640] = 0; // fields after the host list: not taken
        b[641] = 1;
        EXPECT_EQ(pnl_dec_sramsetupdata_tally(0, 700, b.data()), 0);
        EXPECT_EQ(pnl_set_sramsysdata(0, 700), -1);
        EXPECT_TRUE(logged(r.log));
        EXPECT_EQ(host_lines(), (std::vector<std::string>{"10.1.1.1", "10.1.1.2"}));
        EXPECT_NE(touched().find(root.at("/tmp/hosts")), std::string::npos) << touched();
        EXPECT_EQ(netconf_count(), 0); // touched, not read again
        EXPECT_FALSE(marked(SramSysFileAutoConvert.h));
        EXPECT_FALSE(marked(SramSysFM_DataPortDisable[0].h));
        EXPECT_EQ(SramSysFM_DataPortDisable[0].value, 0);
        EXPECT_TRUE(panel_stack::panel_frames().empty());
    }
}

TEST_F(SramSysWalk, UnopenableWorkFileLeavesTheItemsOfTheRange)
{
    snprintf(InitInfo.HostFileWorkPath, sizeof InitInfo.HostFileWorkPath, "%s", "/tmp/none/hosts");
    Bytes b = ten_hosts();
    b.resize(665, 0);
    EXPECT_EQ(pnl_dec_sramsetupdata_tally(0, 665, b.data()), 0);
    EXPECT_EQ(pnl_set_sramsysdata(0, 665), -1);
    EXPECT_TRUE(logged("pnl_set_sramsysdata: Could not open work hostfile, [" + root.at("/tmp/none/hosts") + "]."));
    EXPECT_FALSE(marked(SramSysHostIP.h));
    EXPECT_EQ(host_octet(0, 0), 0u);
    EXPECT_FALSE(marked(SramSysFileAutoConvert.h));
}

TEST_F(SramSysWalk, ReportsAreIgnoredWhileTheImageHasNoHostList)
{
    report(0, ff(1));
    Bytes b = ff(25);
    b[0] = 5;
    report(640, b);
    EXPECT_EQ(SRAMSetupSysData[640], 5);
    EXPECT_FALSE(marked(SramSysFileAutoConvert.h));
    EXPECT_EQ(SramSysFileAutoConvert.value, 0);
    EXPECT_TRUE(panel_stack::panel_frames().empty());
    EXPECT_EQ(root.read("/tmp/hosts"), "");
}

TEST_F(SramSysWalk, OffsetBeyondTheFieldsIsLoggedAndIgnored)
{
    report(700, {1, 2});
    EXPECT_TRUE(logged("pnl_set_sramsysdata: illegal offset [700]."));
    EXPECT_EQ(pnl_set_sramsysdata(665, 1), 0);
    EXPECT_TRUE(panel_stack::panel_frames().empty());
}

TEST_F(SramSysWalk, ReportStartingInsideAFieldTakesTheWholeField)
{
    report(644, text_bytes("10.9.9.9", 17));
    report(651, {'7'});
    EXPECT_EQ(text_of(SramSysNFS_Server), "10.9.9.7");
    report(663, {0x33});
    EXPECT_EQ(SramSysFileLoadLock.bytes[2], 0x33);
    EXPECT_TRUE(marked(SramSysFileLoadLock.h));
}

// ---- operation walk --------------------------------------------------------------

TEST_F(SramOpeWalk, Block512To639TakesDisplays49To64AutoLoadPairAndColourSlots1To4)
{
    current_version();
    Bytes b(128, 0);
    for (int n = 0; n < 16; n++) // displays 49-64 at 512-527
        b[n] = static_cast<uint8_t>(n % 4);
    b[16] = 1;    // 528 auto load
    b[17] = 0xFF; // 529 V/K pair assign: default 1
    const char *slots[] = {"H,1.0,2.0,3.0", "S,0.5,0.5,0.5", "X,9", "D,1.0,1.0,1.0"};
    for (int k = 0; k < 4; k++) {
        Bytes t = text_bytes(slots[k], 26);
        std::copy(t.begin(), t.end(), b.begin() + 18 + 26 * k);
    }
    Bytes slot5 = text_bytes("S,2.0,2.0,2.0", 26);
    std::copy(slot5.begin(), slot5.begin() + 6, b.begin() + 122); // 634-639
    report(OPE + 512, b);
    for (int n = 48; n < 64; n++) {
        const int v = (n - 48) % 4;
        EXPECT_EQ(SramOpeTlRegDisp[n].value, v < 3 ? v : 255) << n;
        EXPECT_TRUE(marked(SramOpeTlRegDisp[n].h));
    }
    EXPECT_FALSE(marked(SramOpeTlRegDisp[47].h));
    EXPECT_EQ(SramOpeAutoLoad.value, 1);
    EXPECT_EQ(SramOpeVK_PairAssign.value, 1);
    EXPECT_EQ(text_of(SramOpeColor_Select[0]), "H,1.0,2.0,3.0");
    EXPECT_EQ(text_of(SramOpeColor_Select[1]), "S,0.5,0.5,0.5");
    EXPECT_EQ(text_of(SramOpeColor_Select[2]), "D,0.0,0.0,0.0");
    EXPECT_EQ(text_of(SramOpeColor_Select[3]), "D,1.0,1.0,1.0");
    EXPECT_FALSE(marked(SramOpeColor_Select[4].h));
    EXPECT_EQ(text_of(SramOpeColor_Select[4]), "");
    // Slot 5 comes with the next block.
    Bytes next(128, 0xFF);
    std::copy(slot5.begin() + 6, slot5.end(), next.begin());
    report(OPE + 640, next);
    EXPECT_EQ(text_of(SramOpeColor_Select[4]), "S,2.0,2.0,2.0");
    EXPECT_TRUE(marked(SramOpeColor_Select[4].h));
    EXPECT_EQ(text_of(SramOpeColor_Select[5]), "D,0.0,0.0,0.0");
    EXPECT_TRUE(panel_stack::panel_frames().empty());
}

TEST_F(SramOpeWalk, OneByteAt7174TakesOnlyUsbAutoScanAndFiveBytesTakeAllFive)
{
    current_version();
    report(OPE + 7174, {1});
    EXPECT_EQ(SramOpeUsb_Auto_Scan.value, 1);
    EXPECT_TRUE(marked(SramOpeUsb_Auto_Scan.h));
    for (const SramByteItem *i : {&SramOpeMouseWheelDirection, &SramOpeMouseSliderControl, &SramOpeRegNameDisPlay,
                                  &SramOpeUnnecessaryThumb})
        EXPECT_FALSE(marked(i->h));
    EXPECT_FALSE(marked(SramOpeInitial_MenuSet.h));
    report(OPE + 7174, {0, 1, 1, 7, 0xFF});
    EXPECT_EQ(SramOpeUsb_Auto_Scan.value, 0);
    EXPECT_EQ(SramOpeMouseWheelDirection.value, 1);
    EXPECT_EQ(SramOpeMouseSliderControl.value, 1);
    EXPECT_EQ(SramOpeRegNameDisPlay.value, 7);
    EXPECT_EQ(SramOpeUnnecessaryThumb.value, 0);
    for (const SramByteItem *i : {&SramOpeMouseWheelDirection, &SramOpeMouseSliderControl, &SramOpeRegNameDisPlay,
                                  &SramOpeUnnecessaryThumb})
        EXPECT_TRUE(marked(i->h));
}

TEST_F(SramOpeWalk, RegionReportWithoutTheCurrentVersionResetsBothTablesAndWritesTheVersion)
{
    SramOpeTlPriority[0].value = 5;
    SramOpeTlRegDisp[63].value = 1;
    report(OPE + 400, {7});
    for (int n = 0; n < SRAM_REGIONS; n++) {
        EXPECT_EQ(SramOpeTlPriority[n].value, 255) << n;
        EXPECT_EQ(SramOpeTlRegDisp[n].value, 255) << n;
        EXPECT_TRUE(marked(SramOpeTlPriority[n].h));
        EXPECT_TRUE(marked(SramOpeTlRegDisp[n].h));
    }
    EXPECT_EQ(panel_stack::panel_frames(),
              (std::vector<std::string>{
                  "00 04 00 18 00 12 80 00 11 00 00 10 56 33 30 30 52 33 5F 34 00 00 00 00 00 00 00 00"}));
    // After the version write the next report of the range is taken.
    EXPECT_EQ(text_of(SramOpeVersion), "V300R3_4");
    report(OPE + 400, {7});
    EXPECT_EQ(SramOpeTlPriority[0].value, 7);
    EXPECT_TRUE(panel_stack::panel_frames().empty());
}

TEST_F(SramOpeWalk, AnOldVersionInTheSameReportStopsAtTheRegions)
{
    Bytes b = text_bytes("V300R3_3", 16);
    b.push_back(9); // region priority 1
    report(OPE + 384, b);
    EXPECT_EQ(SramOpeTlPriority[0].value, 255);
    EXPECT_TRUE(marked(SramOpeVersion.h));
    // The version written back is taken at once.
    EXPECT_EQ(panel_stack::panel_frames().size(), 1u);
    EXPECT_EQ(text_of(SramOpeVersion), "V300R3_4");
    // The current version in the report itself lets the rest be taken.
    b = text_bytes("V300R3_4", 16);
    b.push_back(9);
    report(OPE + 384, b);
    EXPECT_EQ(SramOpeTlPriority[0].value, 9);
}

TEST_F(SramOpeWalk, KeyCodeOtherThanTheExtensionMarkerLeavesTheNoneMarker)
{
    current_version();
    report(OPE + 7145, text_bytes("Memory Extension ID2", 21));
    EXPECT_EQ(text_of(SramOpeKeyCode), "USAUSAUSAUSAUSAUSAID");
    EXPECT_TRUE(marked(SramOpeKeyCode.h));
    report(OPE + 7145, text_bytes("Memory Extension ID1", 21));
    EXPECT_EQ(text_of(SramOpeKeyCode), "Memory Extension ID1");
}

TEST_F(SramOpeWalk, BytesAt0xFFGiveEveryDefaultWithoutAWriteBack)
{
    Bytes b = ff(7179);
    Bytes v = text_bytes("V300R3_4", 16);
    std::copy(v.begin(), v.end(), b.begin() + 384);
    report(OPE, b);
    EXPECT_EQ(static_cast<int>(SramOpeScrnSvr.value), 1200);
    EXPECT_EQ(text_of(SramOpeImportPath), "/mnt/usb/usb1/");
    EXPECT_EQ(SramOpeTouchBuzz.value, 1);
    EXPECT_EQ(SramOpeTlDispPriority.value, 0);
    EXPECT_EQ(SramOpeErrStatus.value, 1);
    EXPECT_EQ(text_of(SramOpeVersion), "V300R3_4");
    for (int n = 0; n < SRAM_REGIONS; n++) {
        EXPECT_EQ(SramOpeTlPriority[n].value, 255);
        EXPECT_EQ(SramOpeTlRegDisp[n].value, 255);
    }
    EXPECT_EQ(SramOpeAutoLoad.value, 0);
    EXPECT_EQ(SramOpeVK_PairAssign.value, 1);
    for (int k = 0; k < SRAM_COLOR_USED; k++)
        EXPECT_EQ(text_of(SramOpeColor_Select[k]), "D,0.0,0.0,0.0") << k;
    EXPECT_FALSE(marked(SramOpeColor_Select[12].h)); // slots 13 and 14 are not taken
    EXPECT_FALSE(marked(SramOpeColor_Select[13].h));
    EXPECT_EQ(SramOpeFM_DirectRecall.value, 0);
    for (int k = 0; k < SRAM_GROUPS; k++)
        EXPECT_EQ(text_of(SramOpeGroupName_Select[k]), "\r\n") << k;
    for (int g = 0; g < SRAM_GROUPS; g++)
        for (int n = 0; n < SRAM_SHORTCUTS; n++) {
            ASSERT_EQ(text_of(SramOpeShortcutName_Select[g][n]), "0,0,0,\r\n") << g << "," << n;
            ASSERT_TRUE(marked(SramOpeShortcutName_Select[g][n].h));
        }
    EXPECT_EQ(text_of(SramOpeKeyCode), "USAUSAUSAUSAUSAUSAID");
    EXPECT_EQ(std::string(SramOpeInitial_MenuSet.text, 8), std::string(8, '\xFF'));
    for (const SramByteItem *i : {&SramOpeUsb_Auto_Scan, &SramOpeMouseWheelDirection, &SramOpeMouseSliderControl,
                                  &SramOpeRegNameDisPlay, &SramOpeUnnecessaryThumb}) {
        EXPECT_EQ(i->value, 0);
        EXPECT_TRUE(marked(i->h));
    }
    EXPECT_TRUE(panel_stack::panel_frames().empty());
}

TEST_F(SramOpeWalk, ReportedValuesAreTakenByTheirRules)
{
    current_version();
    report(OPE, {0x58, 0x02, 0, 0});
    EXPECT_EQ(static_cast<int>(SramOpeScrnSvr.value), 600);
    report(OPE, {0xFE, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(static_cast<int>(SramOpeScrnSvr.value), -2);
    Bytes path = text_bytes("/mnt/usb/usb2/", 256);
    report(OPE + 4, path);
    EXPECT_EQ(text_of(SramOpeImportPath), "/mnt/usb/usb2/");
    report(OPE + 260, {0, 3, 0});
    EXPECT_EQ(SramOpeTouchBuzz.value, 0);
    EXPECT_EQ(SramOpeTlDispPriority.value, 3);
    EXPECT_EQ(SramOpeErrStatus.value, 0);
    report(OPE + 400, {0, 63, 64, 200});
    EXPECT_EQ(SramOpeTlPriority[0].value, 0);
    EXPECT_EQ(SramOpeTlPriority[1].value, 63);
    EXPECT_EQ(SramOpeTlPriority[2].value, 255);
    EXPECT_EQ(SramOpeTlPriority[3].value, 255);
    report(OPE + 464, {2, 3});
    EXPECT_EQ(SramOpeTlRegDisp[0].value, 2);
    EXPECT_EQ(SramOpeTlRegDisp[1].value, 255);
    report(OPE + 894, {1});
    EXPECT_EQ(SramOpeFM_DirectRecall.value, 1);
    report(OPE + 895 + 25, text_bytes("News", 25));
    EXPECT_EQ(text_of(SramOpeGroupName_Select[1]), "News");
    report(OPE + 1145 + 600 * 9 + 40 * 14, text_bytes("15,Last", 40));
    EXPECT_EQ(text_of(SramOpeShortcutName_Select[9][14]), "15,Last");
    report(OPE + 7166, {'0', '1', '2', '3', '4', '5', '6', '7'});
    EXPECT_EQ(std::string(SramOpeInitial_MenuSet.text, 8), "01234567");
    // A range that ends inside a slot leaves that slot to a later report.
    report(OPE + 895, text_bytes("Half", 10));
    EXPECT_EQ(text_of(SramOpeGroupName_Select[0]), "");
}

TEST_F(SramOpeWalk, OffsetBeyondTheFieldsIsLoggedAndIgnored)
{
    current_version();
    report(OPE + 7179, {1});
    EXPECT_TRUE(logged("pnl_set_sramopedata: illegal offset [7179]."));
    report(OPE + 12000, Bytes(100, 1));
    EXPECT_TRUE(logged("pnl_set_sramopedata: illegal offset [12000]."));
    // Bytes reserved inside the record are stepped over.
    report(OPE + 263, Bytes(121, 1));
    EXPECT_FALSE(marked(SramOpeErrStatus.h));
    EXPECT_FALSE(marked(SramOpeTlPriority[0].h));
}
