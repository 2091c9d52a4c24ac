// The log lines of refused messages, word for word, and the menu rows of
// the self-diagnosis and activity notices.
#include "tests/support/support.h"
#include "tests/varnix/support/codec_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <vector>
#include <sstream>

namespace {

using mirror_kit::pnl;
using codec_kit::Bytes;

// Feeds messages with one illegal value to the decoders and compares the log line that results,
// with its module number. Panel messages enter through panel_bridgefunc_bufaccess, effects
// processor messages through vqe_bridgefunc_bufaccess and switcher reports through
// ktr_bridgefunc_bufaccess, and a few decoders are called directly. The fixture's last() gives the
// newest line and, on request, its module, so a check has to follow its message before anything
// else writes to the log. The closing test reads the notice menu tables and sends nothing.
class LogTexts : public codec_kit::LogFixture {};

// group, cmd and data are the parts from which pnl() builds the panel message. text is compared
// whole, so the spelling and spacing of the log lines are fixed here, odd ones included; a change
// of wording in a decoder has to be made here too.
struct LogCase {
    uint16_t group, cmd;
    Bytes data;
    int module;
    const char *text;
};

TEST_F(LogTexts, PanelRefusals)
{
    // Several values are printed in another form than they are sent. The key byte 0x84 is split
    // into row 8 and column 4, its high and low halves. In the output assignment, target = 31 is
    // the hexadecimal form of the 49 in the data, while the region 2 is the last data byte. Table
    // 15 is printed as 0x0F, but button 68 in decimal.
    const LogCase cases[] = {
        {10, 0x1000, {15, 1, 0, 1}, 793, "panel_dec_xptassign: illegal table No. = [0x0F] > MAX_XPTTABLE."},
        {10, 0x1000, {0, 129, 0, 1}, 793, "panel_dec_xptassign: illegal button No. = [0x81] > MAX_VKPAIR."},
        {10, 0x1003, {3, 1, 1}, 796, "panel_dec_auxdelegassign: illegal auxbox No. = [0x03] > VAL_AUXBOX_1_EXP."},
        {10, 0x100D, {1, 5, 0, 0, 0, 0, 0, 0}, 834, "panel_dec_GpiInputAssign: illegal Trigger Type. = [5]."},
        {10, 0x105D, {1, 2, 0, 0, 0, 0}, 836,
         "panel_dec_FormatConverterAssign: illegal FC Option No. = [2] > MAX_FC_Option"},
        {10, 0x106A, {0x84, 0, 1}, 861,
         "panel_dec_compactkeytrans: illegal row or column = row : [8] , column : [4]."},
        {10, 0x105A, {2, 0, 1}, 815, "panel_dec_devctrlbtnassign: illegal module = [2] not equal 0 or 1."},
        {10, 0x105A, {1, 12, 1}, 815,
         "panel_dec_devctrlbtnassign: illegal progarm button = [12] not between 0 and 11 or equal 0xFF."},
        {10, 0x1069, {0, 3, 68}, 816, "panel_dec_effmacro_editassign: illegal button id = [68] > 67 or equal 0xFF."},
        // These refusals are written under the module of the decoder whose words they share.
        {10, 0x103C, {0, 129, 1}, 865,
         "panel_dec_routerdestinationassign: illegal destination No. = [0x81] > MAX_RTRDEST_NUM."},
        {10, 0x103E, {5, 1}, 868,
         "panel_dec_RouterControlSourceAssign: illegal source table No. = [0x05] > MAX_RTRTBL_NUM."},
        {10, 0x103F, {5, 1}, 868,
         "panel_dec_RouterControlSourceAssign: illegal source table No. = [0x05] > MAX_RTRTBL_NUM."},
        {11, 0x0004, {4, 0, 1}, 803, "panel_dec_key_ss_attrib: illegal ME id = [4] > ME3."},
        {15, 0x0001, {0, 0, 100, 1}, 1494,
         "panel_dec_msbyte: illegal register number = [100] > MAX_MS_SNAPSHOT_REGNUM or 0."},
        {19, 0x0007, {0, 1, 0, 128, 1}, 878,
         "panel_dec_rtrxpthold: illegal dest button number = [128] > MAX_RouterSS_DESTNUM or 0."},
        {22, 0x0005, {0, 6, 1, 'A'}, 887, "panel_dec_router_tbl_name: illegal tbl no = [6] : src no = [1]. "},
        {12, 0x1100, {128, 0, 1, 1}, 804,
         "panel_dec_tallystartpointaddr: illegal startpoint No. = [128] > MAX_TALLY_STARTPOINT."},
        {12, 0x5001, {1, 9, 0, 0, 0}, 818,
         "panel_dec_extlinkbusassign: illegal matrix number = [9] > MAX_BUSLINK_LINKMATRIX."},
        {12, 0x2500, {1, 0, 49, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}, 833,
         "panel_dec_OutputAssign: illegal Region no. = [2].  target = 31"},
        {12, 0x1530, {0, 2, 0, 0, 1}, 841, "panel_dec_serialtallyassignaddrbit: illegal port no = [2].  dcu no = [0]"},
        {12, 0x3101, {1, 0, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I'}, 847,
         "panel_dec_dcuserial_pbusdevname: illegal name length = [ABCDEFGHI]."},
        {12, 0x3100, {1, 0, 19, 1}, 848, "panel_dec_dcuserial_pbusdelay: illegal command no = [19]."},
        {14, 0x1000, {0, 0, 0, 25, 0, 1}, 821,
         "panel_dec_pbusrewindeventattr: illegal device id = [25] > MAX_PBUS_DEVNUM or 0."},
    };
    for (const LogCase &c : cases) {
        Bytes m = pnl(c.group, c.cmd, c.data);
        // The access function returns 0 although the decoder refused the data, so the result
        // cannot tell a refusal from a stored write. The log line is the only sign checked here.
        EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, m.data()), 0) << c.text;
        // The module starts from 0 for each row, so a number left from the row before cannot pass
        // for this one.
        int module = 0;
        EXPECT_EQ(last(&module), c.text);
        EXPECT_EQ(module, c.module) << c.text;
    }
}

// Every refusal of the tally, DCU and device setting members, word for
// word, under the member's module; the refused write stores nothing.
TEST_F(LogTexts, TallyDcuAndDeviceRefusals)
{
    // Pads a message with zeros to the length its decoder expects, so that only the leading bytes
    // need to be written out. For example, with({1, 4, 5}, 9) gives port 1, trigger 4, target 5
    // and six zeros, and the refusal is then about the target 5 and not about missing data.
    auto with = [](std::initializer_list<unsigned char> head, size_t n) {
        Bytes b(head);
        b.resize(n, 0);
        return b;
    };
    // Numbers above 255 are sent high byte first: 0x04, 0x01 is 1025 and 0x01, 0x0E is 270.
    // Numbers counted from 1 are also tested with 0, which is refused with the same words as a
    // number that is too large, even where the text speaks only of the maximum. The copy set
    // counts from 0, so 1024 is already illegal there. The legal serial tally ports depend on the
    // DCU: DCU 16 is accepted as such, but its port 1 is refused. Target type 47 is printed as 2f.
    const LogCase cases[] = {
        // Tally start points, wiring, copies and parallel tally.
        {12, 0x1101, {128, 1}, 805, "panel_dec_tallystartpointtype: illegal startpoint No. = [128] > MAX_TALLY_STARTPOINT."},
        {12, 0x1102, {200, 1, 1, 1}, 806,
         "panel_dec_tallystartpointenbl: illegal startpoint No. = [200] > MAX_TALLY_STARTPOINT."},
        {12, 0x1200, {0x04, 0x01, 1, 0, 1, 1}, 807, "panel_dec_tallywiresetup: illegal src addr = [1025] > MAX_TALLY_MATRIX."},
        {12, 0x1200, {0, 0, 1, 0, 1, 1}, 807, "panel_dec_tallywiresetup: illegal src addr = [0] > MAX_TALLY_MATRIX."},
        {12, 0x1200, {0, 1, 9, 0, 1, 1}, 807, "panel_dec_tallywiresetup: illegal src level = [9] > MAX_TALLY_LEVEL."},
        {12, 0x1200, {0, 1, 0, 0, 1, 1}, 807, "panel_dec_tallywiresetup: illegal src level = [0] > MAX_TALLY_LEVEL."},
        {12, 0x1300, {0x04, 0x00, 0, 1, 0, 2}, 808,
         "panel_dec_tallydatacopy: illegal copyset no. = [1024] > MAX_TALLY_MATRIX."},
        {12, 0x1400, {0x01, 0x0E, 0, 0, 1, 1, 1}, 809,
         "panel_dec_paratallyassignaddr: illegal output number = [270] > MAX_PARATALLY_OUT."},
        {12, 0x1400, {0, 0, 2, 0, 1, 1, 1}, 809, "panel_dec_paratallyassignaddr: illegal dcu number = [2] > MAX_DCU."},
        {12, 0x1401, {0x01, 0x0E, 0, 1}, 810,
         "panel_dec_paratallyassigntype: illegal output number = [270] > MAX_PARATALLY_OUT."},
        {12, 0x1401, {0, 5, 2, 1}, 810, "panel_dec_paratallyassigntype: illegal dcu number = [2] > MAX_DCU."},
        // External bus links.
        {12, 0x5000, {9, 0, 1, 0, 1, 1}, 817,
         "panel_dec_extlinkmatrixassign: illegal link number = [9] > MAX_BUSLINK_LINKMATRIX or 0."},
        {12, 0x5000, {0, 0, 1, 0, 1, 1}, 817,
         "panel_dec_extlinkmatrixassign: illegal link number = [0] > MAX_BUSLINK_LINKMATRIX or 0."},
        {12, 0x5000, {1, 0x04, 0x01, 0, 1, 1}, 817,
         "panel_dec_extlinkmatrixassign: illegal source start number = [1025] > MAX_TALLY_MATRIX."},
        {12, 0x5000, {1, 0, 1, 0x04, 0x01, 1}, 817,
         "panel_dec_extlinkmatrixassign: illegal destination start number = [1025] > MAX_TALLY_MATRIX."},
        {12, 0x5000, {1, 0, 1, 0, 1, 9}, 817,
         "panel_dec_extlinkmatrixassign: illegal matrix level = [9] > MAX_BUSLINK_LINKMATRIX."},
        {12, 0x5001, {65, 1, 1, 1, 1}, 818,
         "panel_dec_extlinkbusassign: illegal link number = [65] > MAX_BUSLINK_LINKNUM or 0."},
        {12, 0x5001, {1, 1, 123, 1, 1}, 818,
         "panel_dec_extlinkbusassign: illegal master bus number = [123] > MAX_EXT_BUSLINK_MASTERBUSSRC_TBL."},
        {12, 0x5001, {1, 1, 1, 129, 1}, 818,
         "panel_dec_extlinkbusassign: illegal linked destination number = [129] > MAX_BUSLINK_MATRIXSIZE."},
        {12, 0x5001, {1, 1, 1, 1, 9}, 818,
         "panel_dec_extlinkbusassign: illegal link table number = [9] > MAX_BUSLINK_LINKMATRIX."},
        {12, 0x5002, {9, 0, 1, 1}, 819,
         "panel_dec_extlinkxpttableassign: illegal link number = [9] > MAX_BUSLINK_LINKNUM or 0."},
        {12, 0x5002, {1, 0, 129, 1}, 819,
         "panel_dec_extlinkxpttableassign: illegal pair number = [129] > MAX_PAIR_NUM or 0."},
        {12, 0x5002, {1, 0, 1, 129}, 819,
         "panel_dec_extlinkxpttableassign: illegal linked src number = [129] > MAX_BUSLINK_MATRIXSIZE."},
        // DCU parallel and GPI ports.
        {12, 0x2000, {103, 1}, 829,
         "panel_dec_InputConf: illegal Parallel Input Port No. = [103] > MAX_DCU_ParalellInputPort or 0."},
        {12, 0x2010, {0, 1}, 829,
         "panel_dec_InputConf: illegal Parallel Input Port No. = [0] > MAX_DCU_ParalellInputPort or 0."},
        {12, 0x2000, {1, 0}, 829, "panel_dec_InputConf: illegal Write Assign Data = [0] ."},
        {12, 0x2400, {0x01, 0x0F, 1}, 830,
         "panel_dec_OutputConf: illegal Parallel Output Port No. = [271] > MAX_DCU_ParalellOutputPort or 0."},
        {12, 0x2410, {0, 1, 0}, 830, "panel_dec_OutputConf: illegal Write Assign Data = [0] ."},
        {12, 0x2100, with({51}, 9), 831,
         "panel_dec_InputAssign: illegal GPI Input Port No. = [51] > MAX_DCU_GpiInputPort or 0."},
        {12, 0x2100, with({1, 5}, 9), 831, "panel_dec_InputAssign: illegal Trigger Type. = [5]."},
        {12, 0x2100, with({1, 4, 5}, 9), 831, "panel_dec_InputAssign: illegal Target Type. = [5]."},
        {12, 0x2500, with({51}, 13), 833,
         "panel_dec_OutputAssign: illegal GPI Output Port No. = [51] > MAX_DCU_GpiOutputPort or 0."},
        {12, 0x2500, with({1, 5}, 13), 833, "panel_dec_OutputAssign: illegal Trigger Type. = [5]."},
        {12, 0x2500, with({1, 0, 47}, 13), 833, "panel_dec_OutputAssign: illegal Target Type. = [2f]."},
        {12, 0x2101, with({51}, 6), 832,
         "panel_dec_FC_InputAssign: illegal GPI Input Port No. = [51] > MAX_DCU_GpiInputPort or 0."},
        // Serial tally.
        {12, 0x1530, {2, 0, 0, 0, 1}, 841, "panel_dec_serialtallyassignaddrbit: illegal dcu no = [2]."},
        {12, 0x1530, {16, 1, 0, 0, 1}, 841, "panel_dec_serialtallyassignaddrbit: illegal port no = [1].  dcu no = [16]"},
        {12, 0x1530, {1, 0, 128, 0, 1}, 841,
         "panel_dec_serialtallyassignaddrbit: illegal bit no = [128].  dcu no = [1], port no = [0]"},
        // DCU serial ports.
        {12, 0x3000, {31, 1}, 844, "panel_dec_dcuserial_type: illegal port no = [31]."},
        {12, 0x3010, {0, 1}, 844, "panel_dec_dcuserial_type: illegal port no = [0]."},
        {12, 0x3002, {31, 1}, 843, "panel_dec_dcuserial_scu: illegal port no = [31]."},
        {12, 0x3001, {31, 'A'}, 846, "panel_dec_dcuserial_name: illegal port no = [31]."},
        {12, 0x3011, {1, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P', 'Q'}, 846,
         "panel_dec_dcuserial_name: illegal name length = [ABCDEFGHIJKLMNOPQ]."},
        {12, 0x3101, {4, 0, 'A'}, 847, "panel_dec_dcuserial_pbusdevname: illegal scu no = [4]."},
        {12, 0x3101, {1, 24, 'A'}, 847, "panel_dec_dcuserial_pbusdevname: illegal device id = [24]."},
        {12, 0x3100, {0, 0, 1, 1}, 848, "panel_dec_dcuserial_pbusdelay: illegal scu no = [0]."},
        {12, 0x3100, {3, 24, 1, 1}, 848, "panel_dec_dcuserial_pbusdelay: illegal device id = [24]."},
        {12, 0x3201, {31, 1}, 850, "panel_dec_dcuserial_vtrddr_tcsrc: illegal port no = [31]."},
        {12, 0x3312, {31, 1}, 850, "panel_dec_dcuserial_vtrddr_tcsrc: illegal port no = [31]."},
        {12, 0x3200, {31, 1, 1}, 849, "panel_dec_dcuserial_vtrconstant: illegal port no = [31]."},
        {12, 0x3210, {1, 17, 1}, 849, "panel_dec_dcuserial_vtrconstant: illegal constant id = [17]."},
        {12, 0x3301, {31, 1}, 851, "panel_dec_dcuserial_ddrtype: illegal port no = [31]."},
        {12, 0x3416, {0, 1}, 851, "panel_dec_dcuserial_ddrtype: illegal port no = [0]."},
        {12, 0x3300, {31, 1, 1}, 852, "panel_dec_dcuserial_ddrconstant: illegal port no = [31]."},
        {12, 0x3410, {1, 10, 1}, 852, "panel_dec_dcuserial_ddrconstant: illegal constant id = [10]."},
        {12, 0x3500, {31, 1, 1}, 880, "panel_dec_dcuserial_dveousconstant: illegal port no = [31]."},
        {12, 0x3510, {1, 5, 1}, 880, "panel_dec_dcuserial_dveousconstant: illegal constant id = [5]."},
        // Device control.
        {14, 0x0000, {0, 25, 0, 1}, 820,
         "panel_dec_pbusworkbufstatus: illegal device id = [25] > MAX_PBUS_DEVNUM or 0."},
        {14, 0x0000, {0, 0, 0, 1}, 820, "panel_dec_pbusworkbufstatus: illegal device id = [0] > MAX_PBUS_DEVNUM or 0."},
    };
    for (const LogCase &c : cases) {
        // Many rows differ only in one byte, so the text is attached to each failure below to show
        // which row it came from.
        SCOPED_TRACE(c.text);
        Bytes m = pnl(c.group, c.cmd, c.data);
        // The whole panel mirror is copied before each write, not just the item addressed. A
        // refused number that was still used as an index would change some other place, and
        // comparing the full buffer finds that as well.
        std::vector<unsigned char> before(PnlBuf, PnlBuf + PNL_BUF_SIZE);
        EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, m.data()), 0);
        int module = 0;
        // The text is checked before the buffer: it shows that the message reached the intended
        // decoder and failed on the intended value. An unchanged buffer alone would also fit a
        // message that was not recognised.
        EXPECT_EQ(last(&module), c.text);
        EXPECT_EQ(module, c.module);
        EXPECT_TRUE(std::equal(before.begin(), before.end(), PnlBuf));
    }
}

// A panel log line is written as it came, under the module it names; an
// operate-device reply with an unexpected status is written at level 3, an
// expected one only at level 0.
TEST_F(LogTexts, PanelLogLinesAndOperateDeviceStatus)
{
    // The text holds %s and %d on purpose. It comes from the panel and has to be written as data;
    // used as a format it would fetch arguments that nobody passed. The bytes 0x03, 0x01 are the
    // module, read back below as 0x0301.
    Bytes log{0, 4, 0, 0, 0, 16, 0, 0, 0x03, 0x01, 3, 'a', '%', 's', '%', 'd', 'b'};
    // The length byte counts what follows the first four bytes: 17 bytes in all give 13. It is set
    // from the size so that the text can be changed without counting again.
    log[3] = static_cast<unsigned char>(log.size() - 4);
    EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, log.data()), 0);
    int module = 0;
    EXPECT_EQ(last(&module), "a%s%db");
    EXPECT_EQ(module, 0x0301);

    // Emptying the log keeps the panel line above out of the checks on the two replies.
    clear();
    // The two replies differ only in the status byte, 17 here and 2 below. Status 17 is expected
    // and must leave no line at the level the test logs at, so its absence is what is checked.
    Bytes expected{0, 4, 0, 7, 0, 6, 1, 0, 0, 17, 0};
    panel_bridgefunc_bufaccess(WR_DATA, expected.data());
    EXPECT_EQ(last().find("FILE DOWNLOAD READY"), std::string::npos);
    Bytes unexpected{0, 4, 0, 7, 0, 6, 1, 0, 0, 2, 0};
    panel_bridgefunc_bufaccess(WR_DATA, unexpected.data());
    // The whole file is searched because the status line need not be the last one written for this
    // reply. On a failure the file's content is printed, which shows what was logged in its place.
    std::ifstream f(path);
    std::stringstream all;
    all << f.rdbuf();
    EXPECT_NE(all.str().find("[771] panel_dec_operatedevice: FILE DOWNLOAD READY, unexpected status = [2], ENC_FX_Ok."),
              std::string::npos)
        << all.str();
}

TEST_F(LogTexts, EffectsProcessorAndSwitcherRefusals)
{
    // The decoders called directly further down take a place for change flags. The test passes one
    // because the call needs it and does not look at the result.
    unsigned char flags = 0;
    Bytes gpi = codec_kit::vqe(3, 1, {2, 0, 16, 9, 1});
    vqe_bridgefunc_bufaccess(WR_DATA, gpi.data());
    int module = 0;
    EXPECT_EQ(last(&module), "vqe_dec_gpiinout: illegal GPI  Port No. = [9] .");
    EXPECT_EQ(module, 522);
    // The action message carries 32 bytes after the port number. They are filled with zeros so
    // that the port 8 is the only thing wrong with it.
    Bytes act8{2, 0, 17, 8};
    act8.resize(act8.size() + 32, 0);
    vqe_bridgefunc_bufaccess(WR_DATA, codec_kit::vqe(3, 1, act8).data());
    EXPECT_EQ(last(&module), "vqe_dec_gpiaction: illegal GPI  Port No. = [8] .");
    EXPECT_EQ(module, 523);
    // The channel is sent as 0x49 and printed as 49, so this line shows it in hexadecimal without
    // a prefix; in decimal it would be 73.
    vqe_bridgefunc_bufaccess(WR_DATA, codec_kit::vqe(3, 1, {112, 0, 12, 0x49, 0x01, 1}).data());
    EXPECT_EQ(last(&module), "vqe_dec_vqewipemodedata: illegal VQE Wipe CH No. = [49] .");
    EXPECT_EQ(module, 527);
    // These two decoders are called directly, without the access function, so their own line is
    // the last in the log. Port 3 is refused by the trigger decoder. The action decoder gets port
    // 1 with action 0, and its line names both.
    unsigned char g3[] = {3, 1};
    ktr_dec_GpiInTrriger(WR_DATA, KtrBuf, 0, g3, &flags);
    EXPECT_EQ(last(), "ktr_dec_GpiInTrriger: illegal GPI Input Port No. = [3] .");
    unsigned char act[] = {0x01, 0, 0, 0, 0, 0};
    ktr_dec_GpiInOutAction(WR_DATA, KtrBuf, 0, act, &flags);
    EXPECT_EQ(last(), "ktr_dec_GpiInOutAction: illegal Action ID. = [0] port no = 1.");
    Bytes none = codec_kit::swr(1, {0x20, 0x35, 1, 0, 130, 'X', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // A report the decoder refuses: its line, then the access function's.
    clear();
    // One report leaves two lines here: the decoder's reason comes first and the access function's
    // refusal with the address bytes 20 35 01 comes after it. last() sees only the second, so the
    // first is looked up in the file.
    ktr_bridgefunc_bufaccess(WR_DATA, none.data());
    EXPECT_NE(root.read("/var/log2/test.log").find("ktr_dec_xptsource_name: invalid signum [-1]."), std::string::npos);
    EXPECT_EQ(last(), "ktr_bridgefunc_bufaccess: report [20 35 01] names no place of its item, refused.");
    // 200 is refused as a primary number and printed as 0xC8, whereas 130 above got as far as a
    // signal number of -1. The two values reach different checks of the same decoder, so both are
    // needed.
    Bytes big = codec_kit::swr(1, {0x20, 0x35, 1, 0, 200, 'X', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    clear();
    ktr_bridgefunc_bufaccess(WR_DATA, big.data());
    EXPECT_NE(root.read("/var/log2/test.log").find("ktr_dec_xptsource_name: illegal primary No. = [0xC8]."),
              std::string::npos);
    // Primary number 0 is refused by the decoder alone: its line is the last one, and no refusal
    // by the access function follows as it did for the source name.
    ktr_bridgefunc_bufaccess(WR_DATA, codec_kit::swr(1, {0x20, 0x30, 0, 0, 0, 0, 0}).data());
    EXPECT_EQ(last(), "ktr_dec_xptassign: illegal primary No. = [0x00].");
    // Entries beyond pair 128 are refused in one line.
    clear();
    // The report starts at pair 128 and announces three entries of two bytes each, so it covers
    // pairs 128 to 130. Only the first is within range, and the line names the other two as one
    // span instead of one line per pair.
    ktr_bridgefunc_bufaccess(WR_DATA, codec_kit::swr(1, {0x20, 0x30, 0, 0, 128, 0, 3, 1, 2, 0, 10, 0, 20}).data());
    EXPECT_EQ(last(), "ktr_dec_xptassign: pairs [129] to [130] beyond 128, refused.");
    // An address with no decoder: refused, touching nothing, and logged.
    clear();
    // Here the access function itself returns -1, unlike for the panel messages above, where a
    // refusal inside a decoder still gives 0.
    EXPECT_EQ(ktr_bridgefunc_bufaccess(WR_DATA, codec_kit::swr(1, {0x20, 0x01, 0, 0}).data()), -1);
    EXPECT_EQ(last(), "ktr_bridgefunc_bufaccess: No function available for [20 01 00], refused.");
    const unsigned char d[] = {3, 7, 0x12, 0x34};
    // This call has to come before panel_record(): with no connection record the search fails, and
    // that is the first of the two errors.
    EXPECT_EQ(send_selfdiagnosis(2, 1, d), -1); // no record
    EXPECT_EQ(last(), "send_selfdiagnosis: sys_search_my_connection error.");
    // Now the search finds a record, so the same call gets one step further and fails on the
    // connection info instead. The result is -1 both times, and only the log line tells the two
    // causes apart.
    codec_kit::panel_record({1, 2, 3, 4});
    EXPECT_EQ(send_selfdiagnosis(2, 1, d), -1);
    EXPECT_EQ(last(&module), "send_selfdiagnosis: illegal connection info for host_id/uid == [01/01].");
    EXPECT_EQ(module, 1924);
}

TEST_F(LogTexts, NoticeRows)
{
    // The pairs are in table order, which is not the order of the unit numbers: PNL stands third
    // but has number 0, and VQE1 follows with 3. A row's position therefore cannot be used as its
    // unit number.
    const std::pair<const char *, int> units[] = {{"SWR1", 1}, {"SWR2", 2}, {"PNL", 0},  {"VQE1", 3},
                                                  {"VQE2", 4}, {"VQE3", 5}, {"VQE4", 6}};
    int i = 0;
    for (auto &u : units) {
        const CmdString_t &r = InfoSelfDiagnosisNotice_tbl[i++];
        EXPECT_STREQ(r.name, u.first);
        // The seven rows share one encoder, so the number packed into commondata is what tells it
        // which unit is meant. A wrong number would send the notice for another unit without any
        // error.
        EXPECT_EQ(r.commondata, commondata(CD_NUMARG1, static_cast<uint32_t>(u.second)));
        EXPECT_EQ(r.encfunc, info_enc_self_diagnosis);
        // This is an ASSERT because the next lines read through child; with a null pointer the
        // test has to stop here.
        ASSERT_NE(r.child, nullptr);
        EXPECT_STREQ(r.child[0].name, "Set");
        EXPECT_STREQ(r.child[1].name, "VQE Set");
        EXPECT_STREQ(r.child[2].name, "PNL Set");
        EXPECT_STREQ(r.child[3].name, "Ethernet");
        // Ethernet is the one child row whose encoder is checked, and it is a different one from
        // the encoder of the unit row above it.
        EXPECT_EQ(r.child[3].encfunc, info_enc_self_diag_ether);
    }
    // A row with a null name ends a table, and code that walks the rows stops there. Checking
    // index 7 proves both that there are seven units and that the end mark is in place.
    EXPECT_EQ(InfoSelfDiagnosisNotice_tbl[7].name, nullptr);
    EXPECT_STREQ(InfoActiveIndicator_tbl[0].name, "VQE");
    const char *groups[] = {"Edge",         "Video Modify", "Freeze", "Non-Linear", "Light/Trail",
                            "Input/Output", "Enhanced Video Modify"};
    // The position of a group in the child table is fixed along with its name, so a group inserted
    // in the middle fails here. The end mark at index 7 is checked afterwards, which catches one
    // added at the end.
    for (int g = 0; g < 7; g++)
        EXPECT_STREQ(InfoActiveIndicator_tbl[0].child[g].name, groups[g]);
    EXPECT_EQ(InfoActiveIndicator_tbl[0].child[7].name, nullptr);
}

} // namespace
