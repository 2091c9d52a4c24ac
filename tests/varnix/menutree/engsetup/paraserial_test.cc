// Parallel and serial tally: the set and clear writes, the lists, the tally
// type rows (shown in the order the panel keeps them), the source bits and
// the Option rows.
#include "tests/varnix/support/tally_kit.h"

namespace {

using tally_kit::Lines;
using tally_kit::rtally;
using tally_kit::Subscribed;

// The messages are compared as hexadecimal text. The two bytes after 00 04 count what follows
// them, so 00 0B stands before 11 bytes. The bit 0x80 in the byte after 00 0C marks a write: 0x94
// writes what 0x14 reads.
class ParaSerial : public tally_kit::Fixture {};

TEST_F(ParaSerial, ParallelSetAndClear)
{
    auto w = rtally(CMDID_PUT, "Parallel Tally@Set#2, 6, 54, Dest, 100, 3, G2");
    EXPECT_EQ(w.result, 0);
    // A set sends the address first, then the type. Slots start at 2 and hold 54 outputs, so slot
    // 6, output 54 is index (6 - 2) * 54 + 53 = 269, sent as 01 0D. DCU2 goes out as 01, number
    // 100 as 00 64, then level 3 and class 1 for Dest; in the second message G2 is 04.
    EXPECT_EQ(w.messages, (Lines{"00 04 00 0B 00 0C 94 00 01 0D 01 00 64 03 01", "00 04 00 08 00 0C 94 01 01 0D 01 04"}));
    // This spelling of the path reaches the clear too, as does the one used below. A clear writes
    // FF FF as the number, with level, class and type 0.
    w = rtally(CMDID_PUT, "Paralell Tally@Clear#1, 2, 1");
    EXPECT_EQ(w.messages, (Lines{"00 04 00 0B 00 0C 94 00 00 00 00 FF FF 00 00", "00 04 00 08 00 0C 94 01 00 00 00 00"}));
    // Each row breaks one rule: outputs end at 54, the DCUs are 1 and 2, slots start at 2, numbers
    // end at 1024, "Src" is case sensitive, level 9 and type R9 do not exist, and no field may be
    // left out.
    const char *bad[] = {"Set#2,6,55,Dest,100,3,G2", "Set#3,2,1,Src,1,1,R1",  "Set#0,2,1,Src,1,1,R1",
                         "Set#1,2,1,src,1,1,R1",     "Set#1,2,1,Src,1025,1,R1", "Set#1,2,1,Src,1,9,R1",
                         "Set#1,2,1,Src,1,1,R9",     "Set#1,1,1,Src,1,1,R1",   "Set#1,2,1,Src,1,1",
                         "Clear#1,6,55",             "Clear#3,2,1",            "Clear#1,2"};
    for (const char *b : bad) {
        clear();
        w = rtally(CMDID_PUT, std::string("Parallel Tally@") + b);
        EXPECT_EQ(w.result, -1) << b;
        EXPECT_TRUE(w.messages.empty()) << b;
        EXPECT_TRUE(logged(std::string("sys_enc_paratally_") + (b[0] == 'S' ? "set" : "clear") +
                           ": illegal parameter."))
            << b;
    }
}

TEST_F(ParaSerial, ParallelList)
{
    Subscribed s(tally_kit::rtally_walk, "Parallel Tally@List", "RT@Parallel Tally@List");
    std::string v;
    // With nothing reported the list is its KILL line alone. A list answers 1 and gives its text
    // as lines; a single value, such as the tally type below, answers 0 and returns the text
    // itself.
    EXPECT_EQ(s.pass(&v), 1);
    EXPECT_EQ(s.lines(), (Lines{"KILL"}));
    // Output index 269 of DCU2 (slot 6, output 54), class 1; output 0 of
    // DCU1 as a source: its level shows "-".
    sys_dec_paratally_tally(0x1400, 1, 269, 100, 3, 1);
    sys_dec_paratally_tally(0x1401, 1, 269, 4, 0, 0);
    tally_kit::tally_report(0x1400, {0x00, 0x00, 0x00, 0x00, 0x05, 0x07, 0x00});
    // Class 7 is neither Src nor Dest, so class and name show "--" while number 6 and level 2 are
    // still told.
    sys_dec_paratally_tally(0x1400, 0, 1, 6, 2, 7);
    sys_dec_paratally_tally(0x1401, 0, 1, 40, 0, 0);
    EXPECT_EQ(s.pass(), 1);
    // The lines are ordered by DCU and output index, not by time of report: index 269 of DCU2 was
    // reported first and is told last.
    EXPECT_EQ(s.lines(), (Lines{"KILL", "1,2,1,Src,5,IN005,-,Off", "1,2,2,--,6,--,2,Off", "2,6,54,Dest,100,OUT100,3,G2"}));
    struct Row {
        int kind, dcu, output;
        unsigned a1, a2, a3;
        int result;
    };
    // DCU and output count from 0 here, so DCU 2 and output 270 are the first values out of range.
    // Numbers 0 and 1025 are refused, but 0xFFFF, which a clear writes, is accepted.
    const Row rows[] = {{0x1400, 0, 0, 0, 0, 0, -1},    {0x1400, 0, 0, 1025, 0, 0, -1}, {0x1400, 0, 0, 0xFFFF, 0, 0, 0},
                        {0x1401, 0, 0, 17, 0, 0, -1},   {0x1402, 0, 0, 1, 0, 0, -1},    {0x1400, 2, 0, 1, 0, 0, -1},
                        {0x1400, 0, 270, 1, 0, 0, -1}};
    for (const Row &r : rows)
        EXPECT_EQ(sys_dec_paratally_tally(r.kind, r.dcu, r.output, r.a1, r.a2, r.a3), r.result) << r.kind;
}

TEST_F(ParaSerial, SerialBitsAndClear)
{
    auto w = rtally(CMDID_PUT, "Serial Tally@Source Assign@SCU@Port2@Bit#5, 0");
    EXPECT_EQ(w.result, 0);
    // After 95 30 come the unit (10 for SCU, 01 for DCU2), the port counted from 0, the bit and a
    // 16-bit source. Source 0 is sent as FF FF.
    EXPECT_EQ(w.messages, (Lines{"00 04 00 09 00 0C 95 30 10 01 05 FF FF"}));
    w = rtally(CMDID_PUT, "Serial Tally@Source Assign@DCU2@Port1@Bit#127, 1024");
    EXPECT_EQ(w.messages, (Lines{"00 04 00 09 00 0C 95 30 01 00 7F 04 00"}));
    // Bits outside 0-127 are refused whole, not cut to their low byte.
    for (const char *b : {"128, 1", "384, 1", "256, 1", "1, 1025", "1", "1,1,1", "x,1"}) {
        clear();
        w = rtally(CMDID_PUT, std::string("Serial Tally@Source Assign@DCU2@Port1@Bit#") + b);
        EXPECT_EQ(w.result, -1) << b;
        EXPECT_TRUE(w.messages.empty()) << b;
        EXPECT_TRUE(logged("pnl_enc_serialtally_srcassign: illegal parameter.")) << b;
    }
    EXPECT_EQ(rtally(CMDID_GET, "Serial Tally@Source Assign@DCU2@Port1@Bit").result, -1);
    w = rtally(CMDID_PUT, "Serial Tally@Source Assign@DCU1@Port2@All Clear#x");
    ASSERT_EQ(w.messages.size(), 1u);
    // All Clear ignores the value x and writes the whole table at once: 128 bits of two bytes each
    // give 256 times FF, and with 00 0C 95 05 the length is 260, or 01 04.
    std::string expect = "00 04 01 04 00 0C 95 05";
    for (int i = 0; i < 256; i++)
        expect += " FF";
    EXPECT_EQ(w.messages[0], expect);
    EXPECT_EQ(rtally(CMDID_READ, "Serial Tally@Source Assign@DCU1@Port2@All Clear").result, -1);
}

TEST_F(ParaSerial, SerialSourceList)
{
    Subscribed s(tally_kit::rtally_walk, "Serial Tally@Source Assign@DCU2@Port2@List",
                 "RT@Serial Tally@Source Assign@DCU2@Port2@List");
    // The last byte names the table, with the DCU in its high digit and 5 for Port2 in its low
    // digit: 15 here, 05 for DCU1 Port2 above.
    EXPECT_EQ(s.w.messages, (Lines{"00 04 00 04 00 0C 15 15"}));
    EXPECT_EQ(s.pass(), 1);
    Lines l = s.lines();
    ASSERT_EQ(l.size(), 129u);
    EXPECT_EQ(l[0], "KILL");
    EXPECT_EQ(l[1], "0,0,--");
    EXPECT_EQ(l[128], "127,0,--");
    // One changed bit makes the whole list go out again. Bit 3 stands at l[4] because the KILL
    // line comes first.
    tally_kit::tally_report(0x1530, {1, 1, 3, 0x00, 0x09});
    EXPECT_EQ(s.pass(), 1);
    l = s.lines();
    ASSERT_EQ(l.size(), 129u);
    EXPECT_EQ(l[4], "3,9,IN009");
    EXPECT_EQ(s.pass(), 1);
    EXPECT_TRUE(s.lines().empty());
    // Units and ports: SCU has one list whatever the port name.
    EXPECT_EQ(rtally(CMDID_READ, "Serial Tally@Source Assign@SCU@Port2@List").messages,
              (Lines{"00 04 00 04 00 0C 15 20"}));
    EXPECT_EQ(rtally(CMDID_READ, "Serial Tally@Source Assign@DCU1@Editor Panel Port@List").messages,
              (Lines{"00 04 00 04 00 0C 15 00"}));
    EXPECT_EQ(rtally(CMDID_PUT, "Serial Tally@Source Assign@DCU1@Port1@List").result, -1);
    EXPECT_EQ(sys_dec_serialtallysrc_tally(5, nullptr), -1);
}

// The four type bytes are sent as given and told in ascending order.
TEST_F(ParaSerial, SerialTallyTypeToldInAscendingOrder)
{
    auto w = rtally(CMDID_PUT, "Serial Tally@Tally Type@DCU1 Port2#7,1,5,3");
    EXPECT_EQ(w.messages, (Lines{"00 04 00 08 00 0C 95 06 07 01 05 03"}));
    Subscribed s(tally_kit::rtally_walk, "Serial Tally@Tally Type@DCU1 Port2",
                 "RT@Serial Tally@Tally Type@DCU1 Port2");
    EXPECT_EQ(s.w.messages, (Lines{"00 04 00 04 00 0C 15 06"}));
    s.count_in_mirror();
    struct Row {
        std::vector<uint8_t> bytes;
        const char *told;
    };
    // Equal bytes are kept, and the order is that of unsigned values: as signed bytes, 255 and 128
    // would come before 0 and 1.
    const Row rows[] = {
        {{7, 1, 5, 3}, "1,3,5,7"},     {{4, 3, 2, 1}, "1,2,3,4"},   {{1, 2, 3, 4}, "1,2,3,4"},
        {{9, 0, 9, 0}, "0,0,9,9"},     {{255, 0, 128, 1}, "0,1,128,255"}, {{6, 6, 6, 6}, "6,6,6,6"},
    };
    for (const Row &r : rows) {
        tally_kit::tally_report(0x1506, r.bytes);
        std::string v;
        EXPECT_EQ(s.pass(&v), 0) << r.told;
        EXPECT_EQ(v, r.told);
    }
    EXPECT_EQ(rtally(CMDID_PUT, "Serial Tally@Tally Type@DCU1 Port2#256,1,1,1").result, -1);
    EXPECT_EQ(rtally(CMDID_FIRSTREF, "Serial Tally@Tally Type@DCU1 Port2").result, -1);
}

TEST_F(ParaSerial, OptionRows)
{
    struct Row {
        int verb;
        const char *path;
        const char *message;
    };
    // These rows take wire numbers directly: index 269 with DCU 1 gives the same bytes as slot 6,
    // output 54 of DCU2 in the Set test. Types left out are sent as 00, and an assign has the
    // write bit but no data.
    const Row rows[] = {
        {CMDID_PUT, "SerialTally@DCU1@Port2@AssignType#1,2,3,4", "00 04 00 08 00 0C 95 06 01 02 03 04"},
        {CMDID_PUT, "SerialTally@DCU2@Port2@AssignType#1", "00 04 00 08 00 0C 95 16 01 00 00 00"},
        {CMDID_GET, "SerialTally@SCU@Editor Panel Port@AssignAddr", "00 04 00 04 00 0C 15 20"},
        {CMDID_ASSIGN, "SerialTally@DCU2@AssignType", "00 04 00 04 00 0C 95 11"},
        {CMDID_PUT, "SerialTally@DCU2@SerialPortAssign@30#7", "00 04 00 06 00 0C B0 10 1E 07"},
        {CMDID_READ, "SerialTally@DCU1@SerialPortAssign@1", "00 04 00 05 00 0C 30 00 01"},
        {CMDID_PUT, "ParaTally@AssignAddr#269,1,100,3,1", "00 04 00 0B 00 0C 94 00 01 0D 01 00 64 03 01"},
        {CMDID_PUT, "ParaTally@AssignType#269,1,4", "00 04 00 08 00 0C 94 01 01 0D 01 04"},
        {CMDID_GET, "ParaTally@AssignType#3,1", "00 04 00 07 00 0C 14 01 00 03 01"},
    };
    for (const Row &r : rows) {
        auto w = tally_kit::option(r.verb, r.path);
        EXPECT_EQ(w.result, 0) << r.path;
        EXPECT_EQ(w.messages, (Lines{r.message})) << r.path;
    }
    auto w = tally_kit::option(CMDID_PUT, "SerialTally@DCU1@Port1@AssignAddr#1,2,1024");
    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_EQ(w.messages[0].substr(0, 47), "00 04 01 04 00 0C 95 00 00 01 00 02 04 00 00 00");
    // Both counters are zeroed so that the values checked below must come from this initread. 540
    // is twice the 270 outputs of one DCU.
    gInitReadLoop = gInitReadLoopSub = 0;
    tally_kit::option(CMDID_INITREAD, "ParaTally@AssignAddr#0,0");
    EXPECT_EQ(gInitReadLoop, 540);
    EXPECT_EQ(gInitReadLoopSub, 2);
    EXPECT_EQ(tally_kit::option(CMDID_PUT, "ParaTally@AssignAddr#70000,1,1,1,1").result, -1);
    EXPECT_EQ(tally_kit::option(CMDID_PUT, "SerialTally@DCU1@Port1@AssignType#1,2,3,4,5").result, -1);
    EXPECT_EQ(tally_kit::option(CMDID_PUT, "SerialTally@DCU1@SerialPortAssign@1#300").result, -1);
    EXPECT_EQ(tally_kit::option(CMDID_LASTREF, "ParaTally@AssignType#1,1").result, -1);
}

} // namespace
