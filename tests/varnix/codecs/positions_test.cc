// Element positions and stored values of the indexed decoders, row by row
// from their tables.
#include "tests/varnix/support/codec_kit.h"

#include <gtest/gtest.h>

namespace {

using mirror_kit::pnl;
using codec_kit::Bytes;

// Shared start for the position tests, which feed wire-format bytes to a decoder and compare what
// lands in memory with the offsets in their rows. Switcher decoders are called directly on a local
// unit buffer. Panel messages pass through panel_bridgefunc_bufaccess into the global PnlBuf,
// where row_offset supplies the base of the row. Both rely on one item layout: three header bytes,
// the third holding the flags, then the value.
class Positions : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Globals such as PnlBuf outlive a single test, so the reset belongs in SetUp, which gtest
        // runs before each TEST_F of this fixture.
        codec_kit::reset();
        Log_SetLevel(3);
    }
};

// A switcher decoder fed data at a zeroed unit: where the value lands.
struct SwrCase {
    const char *name;
    LeafDecoder dec;
    // Index bytes come first, then the value in wire order, with the high byte first for 16-bit
    // values.
    Bytes data;
    unsigned at;    // item position (header first)
    Bytes stored;   // bytes behind the header
    // Expected return value, kept apart from stored.size() because the two can differ:
    // fmem_outselect returns 10 while its row also checks a closing zero, and fmemfolderstatus
    // returns 128 while its row checks one byte.
    int result;
};

// Calls the leaf decoders without the message layer, so a failure here points at the index
// arithmetic or the byte order and not at the lookup of the decoder.
TEST_F(Positions, SwitcherIndexedItems)
{
    // An offset is the index times the item size, and the item size is the value plus the 3 header
    // bytes. For meconfig, index 2 with a one-byte value gives 2 * 4 = 8. For sideflags_width,
    // indexes 3 and 4 with a two-byte value and five items to a group give 3 * 25 + 4 * 5 = 95,
    // and the wire bytes 0x12 0x34 are kept as 0x34 0x12.
    const SwrCase cases[] = {
        {"meconfig", ktr_dec_meconfig, {2, 9}, 8, {9}, 1},
        {"bustoggle", ktr_dec_bustoggle, {7, 1}, 28, {1}, 1},
        {"screenformat", ktr_dec_screenformat, {1, 1}, 4, {1}, 1},
        {"meoutputassign", ktr_dec_meoutputassign, {1, 5, 3}, 24 + 20, {3}, 1},
        {"dskautodropmode", ktr_dec_dskautodropmode, {1, 4, 3}, 20 + 16, {3}, 1},
        {"pgmpvwbkgdbusassign", ktr_dec_pgmpvwbkgdbusassign, {2, 14, 3}, 120 + 56, {3}, 1},
        {"pgmpvwkeysetup", ktr_dec_pgmpvwkeysetup, {1, 2, 4, 3}, 300 + 40 + 16, {3}, 1},
        {"keypvwmode", ktr_dec_keypvwmode, {1, 8, 3}, 36 + 32, {3}, 1},
        {"dskbussignalassign", ktr_dec_dskbussignalassign, {3, 4, 3}, 60 + 16, {3}, 1},
        {"vqelextprockey", ktr_dec_vqelextprockey, {0xEE, 6}, 0, {6}, 1},
        {"kfpathXpt", ktr_dec_kfpathXpt, {6}, 4, {6}, 1},
        {"kfpathtype", ktr_dec_kfpathtype, {6}, 8, {6}, 1},
        {"wipesoftedgedefault", ktr_dec_wipesoftedgedefault, {0, 3, 0x12, 0x34}, 15, {0x34, 0x12}, 2},
        {"sideflags_width", ktr_dec_sideflags_width, {3, 4, 0x12, 0x34}, 75 + 20, {0x34, 0x12}, 2},
        {"GpiOutTrriger", ktr_dec_GpiOutTrriger, {0x04, 1, 2, 3}, 18, {1, 2, 3}, 3},
        {"FCInOutAction", ktr_dec_FCInOutAction, {0x01, 2, 1, 7, 8}, 90 + 20 + 5, {7, 8}, 2},
        {"gpi_linkbusselect", ktr_dec_gpi_linkbusselect,
         {0x02, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 21,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 18},
        {"fmem_outselect", ktr_dec_fmem_outselect, {7, 0, 1, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I'}, 140,
         {1, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 0}, 10},
        {"vqelchallocinfo", ktr_encdec_vqelchallocinfo, {1, 2, 3, 4, 5, 6, 7, 8}, 0, {1, 2, 3, 4, 5, 6, 7, 8}, 8},
        {"vqelfmfeed", ktr_dec_vqelfmfeed, {2, 3}, 0, {2, 3}, 2},
        {"videoformat", ktr_dec_videoformat, {1, 2, 3}, 0, {1, 2, 3}, 4},
        {"fmemfolderstatus", ktr_dec_fmemfolderstatus, {1, 0xAA}, 131, {0xAA}, 128},
        {"fmemfoldernamesense", ktr_dec_fmemfoldernamesense, {11, 'F', 'O', 'L', 'D', 'E', 'R', '1', '2'}, 121,
         {'F', 'O', 'L', 'D', 'E', 'R', '1', '2'}, 8},
        {"hdddirectoryname", ktr_dec_hdddirectoryname, {15, 1, 'D', 'I', 'R', '0', '0', '0', '0', '1'}, 330 + 11,
         {'D', 'I', 'R', '0', '0', '0', '0', '1'}, 8},
        {"fmem_hddfilenum", ktr_dec_fmem_hddfilenum, {15, 1, 0x01, 0x02}, 150 + 5, {0x02, 0x01}, 2},
    };
    static unsigned char unit[8192];
    for (const SwrCase &c : cases) {
        // The buffer is shared by all rows, so it is cleared first; otherwise a flag or value left
        // by an earlier row could satisfy the checks of this one.
        memset(unit, 0, sizeof unit);
        unsigned char d[256] = {}; // room for the widest value (128 bytes)
        // The data starts 8 bytes in, which leaves zeros in front of it for a decoder that looks
        // back at the message header. Behind it 248 bytes remain, enough for the one index byte
        // and 128 value bytes of fmemfolderstatus.
        memcpy(d + 8, c.data.data(), c.data.size());
        unsigned char flags = 0;
        EXPECT_EQ(c.dec(WR_DATA, unit, 0, d + 8, &flags), c.result) << c.name;
        EXPECT_EQ(flags, MIF_NEEDSEND) << c.name;
        // Need-send has to appear both in the caller's flags and in the header of the addressed
        // item. With at = 8, the flag byte is unit[10] and the value starts at unit[11].
        EXPECT_EQ(unit[c.at + 2], MIF_NEEDSEND) << c.name;
        EXPECT_EQ(Bytes(unit + c.at + 3, unit + c.at + 3 + c.stored.size()), c.stored) << c.name;
    }
}

// Feeds indexes or options that the decoders must turn down and checks that the unit stays
// untouched.
TEST_F(Positions, SwitcherIndexRefusals)
{
    struct Case {
        const char *name;
        LeafDecoder dec;
        Bytes data;
        // Refusal has two forms: -1 for most rows, and 0 for GpiOutTrriger and the FCInOutAction
        // option. In both forms nothing may be stored.
        int result;
    };
    const Case cases[] = {
        {"vqechassign me", ktr_dec_vqechassign, {4, 0, 1}, -1},
        {"vqechassign ch", ktr_dec_vqechassign, {0, 8, 1}, -1},
        {"sideflags_width", ktr_dec_sideflags_width, {0, 5, 0, 1}, -1},
        {"sideflagsaspect first 0", ktr_dec_sideflagsaspect, {0, 0, 1, 1}, -1},
        {"sideflagsaspect first 129", ktr_dec_sideflagsaspect, {0, 129, 1, 1}, -1},
        {"hdddirectoryname", ktr_dec_hdddirectoryname, {16, 0, 'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A'}, -1},
        {"hddfilenum", ktr_dec_fmem_hddfilenum, {0, 2, 0, 1}, -1},
        {"registerstatus 174", ktr_dec_fmemregisterstatus, {174}, -1},
        {"linkmasterdelay", ktr_dec_gpi_linkmasterdelay, {0, 1, 2}, -1},
        {"GpiOutTrriger", ktr_dec_GpiOutTrriger, {0x06, 1, 2, 3}, 0},
        {"FCInOutAction option", ktr_dec_FCInOutAction, {0x01, 1, 2, 7, 8}, 0},
        {"ptnmodifier 0x36 2", ktr_dec_ptnmodifier, {0x36, 2, 0, 0, 0, 1}, -1},
    };
    static unsigned char unit[8192];
    // Cleared once and not per row, because the final loop looks for a stray write from any of the
    // rows.
    memset(unit, 0, sizeof unit);
    for (const Case &c : cases) {
        unsigned char d[300] = {};
        memcpy(d + 8, c.data.data(), c.data.size());
        unsigned char flags = 0;
        // Keeps text printed by a refusing decoder out of the test output. gtest allows one stdout
        // capture at a time, so it has to be ended within the same pass of the loop.
        testing::internal::CaptureStdout();
        EXPECT_EQ(c.dec(WR_DATA, unit, 0, d + 8, &flags), c.result) << c.name;
        testing::internal::GetCapturedStdout();
    }
    // The assertion carries no row name, so a failure here means that one of the cases above wrote
    // something, without telling which.
    for (unsigned char b : unit)
        ASSERT_EQ(b, 0);
}

TEST_F(Positions, BusLinkTablesFeedTheSideTable)
{
    unsigned char unit[12000] = {};
    // The decoder gets a pointer to m + 5, so the five header bytes really lie in front of its
    // data. The first data byte, 3, picks the table and the word 0x0005 picks the entry.
    unsigned char m[] = {2, 3, 9, 0x20, 0x31, 3, 0x00, 0x05, 0, 0, 0x01, 0x02};
    unsigned char flags = 0;
    EXPECT_EQ(ktr_dec_buslinktableslaveinfo(WR_DATA, unit, 0, m + 5, &flags), 6);
    // A table takes 1152 bytes, which is 128 entries of 9: 3 header bytes and 6 value bytes. Entry
    // numbers count from 1 on the wire, so 5 lands at 4 * 9. The six bytes are kept in wire order,
    // unlike the swapped 16-bit values of the other tests.
    EXPECT_EQ(Bytes(unit + 3 * 1152 + 4 * 9 + 3, unit + 3 * 1152 + 4 * 9 + 9), (Bytes{0x00, 0x05, 0, 0, 0x01, 0x02}));
    // Here the entry number is the second word, 0x0080. Entry 128 is the last of table 2 and lies
    // at 127 * 9.
    unsigned char info[] = {1, 3, 9, 0x20, 0xB2, 2, 0, 0, 0x00, 0x80, 0x00, 0x07};
    EXPECT_EQ(ktr_dec_buslinktableinfo(WR_DATA, unit, 0, info + 5, &flags), 6);
    EXPECT_EQ(unit[2 * 1152 + 127 * 9 + 3 + 5], 0x07);
    // 0x0081 is entry 129, one past the end. Without the refusal it would land on the first entry
    // of the next table.
    unsigned char far[] = {1, 3, 9, 0x20, 0xB2, 2, 0, 0, 0x00, 0x81, 0x00, 0x07};
    EXPECT_EQ(ktr_dec_buslinktableinfo(WR_DATA, unit, 0, far + 5, &flags), -1);
}

// A panel member: the message data, the row, where its element lies
// behind the row offset and the bytes kept there.
struct PnlCase {
    uint16_t group, cmd;
    Bytes data;
    unsigned at;
    Bytes stored;
};

// Finds the base of a command's row in the table of its group, so the cases state only the
// distance from there. Groups that are not listed fall through to the router table, so a new group
// needs its own branch.
uint32_t row_offset(uint16_t group, uint16_t cmd)
{
    const PanelCmdTable *t = group == 10   ? &Pnltbl_Setup
                             : group == 11 ? &Pnltbl_Operation
                             : group == 12 ? &Pnltbl_TallySetup
                             : group == 13 ? &Pnltbl_Shotbox
                             : group == 14 ? &Pnltbl_Device
                             : group == 15 ? &Pnltbl_MS_SnapShot
                             : group == 19 ? &Pnltbl_RTR_SnapShot
                                           : &Pnltbl_Router;
    for (int i = 0; i < t->count; i++)
        if (t->rows[i].cmd == cmd)
            return static_cast<uint32_t>(t->rows[i].offset);
    // ADD_FAILURE is used because the fatal gtest assertions need a function returning void. The 0
    // that follows lets the caller go on, so its comparison may then report a second, misleading
    // failure.
    ADD_FAILURE() << "no row " << cmd;
    return 0;
}

// Sends complete panel messages, so table lookup, index decoding and storage are checked together.
TEST_F(Positions, PanelMembers)
{
    // Some indexes count from 0 and others from 1. Row 0x1066 puts 128 at 128 * 5 = 640, while
    // 0x103A puts its second index 128 at 127 * 5 = 635. An index may also be packed: in 0x106A
    // the byte 0x63 gives 6 * 128 + 3 * 32, and the 7 adds 7 * 4. Or it may take two bytes: in
    // 0x1400, 0x010D is 269, giving 7 * (270 + 269).
    const PnlCase cases[] = {
        {10, 0x0006, {1, 2, 3}, 0, {1, 2, 3}},
        {10, 0x1001, {3, 1}, 12, {1}},
        {10, 0x102B, {14, 1}, 56, {1}},
        {10, 0x1002, {121, 5}, 484, {5}},
        {10, 0x1004, {1, 5}, 4, {5}},
        {10, 0x1009, {3, 3, 5}, 48 + 12, {5}},
        {10, 0x1012, {1, 2, 0x01, 0x02}, 20 + 10, {0x02, 0x01}},
        {10, 0x100D, {8, 4, 0, 1, 0, 2, 0, 3}, 70, {4, 1, 0, 2, 0, 3, 0}},
        {10, 0x100E, {2, 1, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5}, 14, {1, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0}},
        {10, 0x105D, {2, 1, 0, 7, 0, 9}, 14 + 7, {7, 0, 9, 0}},
        {10, 0x1031, {59, 2}, 236, {2}},
        {10, 0x1064, {3, 5, 2}, 72 + 20, {2}},
        {10, 0x1066, {128, 0x01, 0x02}, 640, {0x02, 0x01}},
        {10, 0x106A, {0x63, 7, 4}, 768 + 96 + 28, {4}},
        {10, 0x103A, {1, 128, 0x01, 0x02}, 640 + 635, {0x02, 0x01}},
        {10, 0x103B, {1, 3}, 4, {3}},
        {10, 0x103C, {1, 128, 3}, 512 + 508, {3}},
        {10, 0x103D, {4, 1, 0x01, 0x02}, 2560, {0x02, 0x01}},
        {10, 0x103E, {0, 7}, 0, {7}},
        {10, 0x103E, {4, 9}, 16, {9}},
        {10, 0x103F, {0, 7}, 0, {7}},
        {10, 0x103F, {1, 9}, 4, {9}},
        {10, 0x1040, {1, 3, 0x01, 0x02}, 20 + 15, {0x02, 0x01}},
        {10, 0x1040, {0, 0, 0x03, 0x04}, 0, {0x04, 0x03}},
        {10, 0x1040, {1, 0, 0x05, 0x06}, 20, {0x06, 0x05}},
        {10, 0x1046, {0, 2, 1}, 4, {1}},
        {11, 0x000A, {1, 7}, 4, {7}},
        {11, 0x000B, {0, 7}, 0, {7}},
        {11, 0x0011, {5, 7, 1}, 160 + 28, {1}},
        {13, 0x0001, {0, 99, 4}, 392, {4}},
        {15, 0x0003, {0, 0, 2, 1, 2}, 186, {1, 2, 0, 0}},
        {19, 0x0000, {0, 99, 'R', 'T', 'R', 'L', 'A', 'B', 'E', 'L'}, 1188, {'R', 'T', 'R', 'L', 'A', 'B', 'E', 'L', 0}},
        {19, 0x0001, {0, 7, 1}, 28, {1}},
        {19, 0x0007, {0, 3, 1, 127, 9}, 3072 + 512 + 508, {9}},
        {12, 0x1100, {127, 0x01, 0x02, 3}, 762, {0x02, 0x01, 3}},
        {12, 0x1101, {5, 2}, 20, {2}},
        {12, 0x1102, {1, 1, 2, 3}, 6, {1, 2, 3}},
        {12, 0x1300, {0x03, 0xFF, 0, 1, 0, 2}, 7 * 1023, {1, 0, 2, 0}},
        {12, 0x1400, {0x01, 0x0D, 1, 0, 7, 2, 3}, 7 * (270 + 269), {7, 0, 2, 3}},
        {12, 0x1401, {0, 0, 1, 6}, 4 * 270, {6}},
        {12, 0x5001, {64, 8, 122, 128, 8}, 441, {8, 122, 128, 8}},
        {12, 0x5002, {8, 0, 128, 128}, 4 * (128 * 7 + 127), {128}},
        {12, 0x2010, {102, 3}, 404, {3}},
        {12, 0x2410, {0x01, 0x0E, 3}, 1076, {3}},
        {12, 0x2100, {50, 4, 4, 0, 1, 0, 2, 0, 3}, 539, {4, 4, 1, 0, 2, 0, 3, 0}},
        {12, 0x2101, {50, 1, 0, 5, 0, 6}, 686 + 7, {5, 0, 6, 0}},
        {12, 0x1506, {1, 2, 3, 4}, 0, {1, 2, 3, 4}},
        {12, 0x3010, {30, 2}, 120, {2}},
        {12, 0x301F, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                      29, 30},
         0,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}},
        {12, 0x3012, {1, 2}, 4, {2}},
        {12, 0x3100, {3, 23, 18, 4}, 3464 + 1656 + 68, {4}},
        {12, 0x3211, {30, 4}, 120, {4}},
        {12, 0x3210, {30, 16, 4}, 1856 + 60, {4}},
        {12, 0x3416, {2, 4}, 8, {4}},
        {12, 0x3310, {30, 9, 4}, 1044 + 32, {4}},
        {12, 0x3510, {30, 3, 4}, 464 + 12, {4}}, // the extended VTR's constants travel as 0-3
        {14, 0x0000, {0, 1, 0x01, 0x02}, 0, {0x02, 0x01}},
        {14, 0x0000, {0, 24, 0x01, 0x02}, 115, {0x02, 0x01}},
        {14, 0x0100, {1, 0x01, 0x02}, 0, {0x02, 0x01}},
        {14, 0x0100, {8, 0x01, 0x02}, 35, {0x02, 0x01}},
        {14, 0x1000, {0, 0, 0, 1, 0x01, 0x02}, 0, {0x02, 0x01}},
        {14, 0x1000, {0, 0, 0, 24, 0x01, 0x02}, 115, {0x02, 0x01}},
        {14, 0x1100, {0, 0, 8, 0x01, 0x02}, 40, {0x02, 0x01}},
        {14, 0x1201, {11, 0, 99, 1, 2, 3, 4}, 7700 + 693, {1, 2, 3, 4}},
        {14, 0x1203, {1, 0, 2, 1, 2, 3, 4}, 700 + 14, {1, 2, 3, 4}},
        {14, 0x0203, {11, 1, 2, 3, 4}, 77, {1, 2, 3, 4}},
        {14, 0x1204, {2, 0, 3, 9}, 800 + 12, {9}},
        {14, 0x0301, {5, 0x01, 0x02}, 0, {5, 0x02, 0x01}},
    };
    for (const PnlCase &c : cases) {
        Bytes m = pnl(c.group, c.cmd, c.data);
        // Success is reported as MIF_NEEDSEND itself, not as a length. The check does not stop the
        // loop, so the remaining rows still run after a failure.
        EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, m.data()), MIF_NEEDSEND) << std::hex << c.cmd;
        uint32_t at = row_offset(c.group, c.cmd) + c.at;
        // Skips the 3 header bytes. For 0x1012 the indexes 1 and 2 give 20 + 10, so the value
        // 0x0102 is expected as 0x02 0x01 at 33 and 34 bytes behind the row offset.
        EXPECT_EQ(Bytes(PnlBuf + at + 3, PnlBuf + at + 3 + c.stored.size()), c.stored) << std::hex << c.cmd;
    }
}

} // namespace
