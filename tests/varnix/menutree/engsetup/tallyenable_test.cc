// Tally Enable: the start point list, New (first free start point, held
// until the panel reports it), Modify and Delete with their refusals, the
// Option start point rows and the hook.
#include "tests/varnix/support/tally_kit.h"
#include "varnix/core/initread.h"

namespace {

using tally_kit::Lines;
using tally_kit::rtally;
using tally_kit::Subscribed;

// Drives the Tally Enable leaves by command text and checks the exact frames they send, then plays
// the panel's part by feeding reports back. A report ends in the TallyEnableInfo table, which the
// list leaf prints and in which New looks for a free entry; New adds a hold of its own until the
// panel reports that point or the link is lost. Client text counts start points and DCUs from 1,
// while frames, reports and the table count from 0, so point 3 in a list is entry 2. The Option
// rows take the zero-based numbers directly.
class TallyEnable : public tally_kit::Fixture {
protected:
    // The panel reports start point p as written.
    void report(unsigned p, unsigned dst, unsigned level, unsigned type, unsigned enable, unsigned dcu, unsigned in)
    {
        // A start point takes three reports. The first carries the address, high byte first, and
        // the level, so address 1024 arrives as 04 00.
        tally_kit::tally_report(0x1100, {static_cast<uint8_t>(p), static_cast<uint8_t>(dst >> 8),
                                    static_cast<uint8_t>(dst), static_cast<uint8_t>(level)});
        // Type codes count R and G in turn: the cases below pair R1 with 1, R2 with 3, G2 with 4
        // and G8 with 16.
        tally_kit::tally_report(0x1101, {static_cast<uint8_t>(p), static_cast<uint8_t>(type)});
        // The input port comes before the DCU index in the report, the reverse of this helper's
        // arguments and of the client text.
        tally_kit::tally_report(0x1102, {static_cast<uint8_t>(p), static_cast<uint8_t>(enable), static_cast<uint8_t>(in),
                                    static_cast<uint8_t>(dcu)});
    }
};

// Entries 0 and 1 are reported in use, so New has to pick entry 2 and write it in three frames:
// address, type, enable.
TEST_F(TallyEnable, NewTakesFirstFreeStartPoint)
{
    report(0, 1, 1, 1, 1, 0, 1);
    report(1, 2, 1, 1, 1, 0, 1);
    // Blanks are accepted in front of the level, type, enable name and port. One in front of the
    // DCU number is not, as the refusal cases show.
    auto w = rtally(CMDID_PUT, "Tally Enable@New#10, 1, R2, Tally Input,1, 5");
    EXPECT_EQ(w.result, 0);
    // In the first frame 00 08 counts the bytes that follow, 00 0C is the aid, 91 00 is command
    // 0x1100 with the write bit 0x80 in its high byte, then come entry 02, address 00 0A (10) and
    // level 01. In the last frame 02 05 00 is Tally Input, port 5 and DCU index 0.
    EXPECT_EQ(w.messages, (Lines{"00 04 00 08 00 0C 91 00 02 00 0A 01", "00 04 00 06 00 0C 91 01 02 03",
                                 "00 04 00 08 00 0C 91 02 02 02 05 00"}));
}

TEST_F(TallyEnable, NewHoldsStartPointUntilReported)
{
    auto a = rtally(CMDID_PUT, "Tally Enable@New#10,1,R1,Enable,1,1");
    // Stops the test when the count is wrong, since the index below would otherwise read past the
    // end.
    ASSERT_EQ(a.messages.size(), 3u);
    EXPECT_EQ(a.messages[0], "00 04 00 08 00 0C 91 00 00 00 0A 01");
    // A second New before the panel's answer takes the next start point.
    auto b = rtally(CMDID_PUT, "Tally Enable@New#11,1,R1,Enable,1,1");
    ASSERT_EQ(b.messages.size(), 3u);
    EXPECT_EQ(b.messages[0], "00 04 00 08 00 0C 91 00 01 00 0B 01");
    // The panel reports point 0 free after all (for instance refused):
    // the next New may take it again.
    tally_kit::tally_report(0x1100, {0, 0xFF, 0xFF, 0});
    // Address FF FF with level 0 is the form in which a point is reported unused. It ends the hold
    // on entry 0, while the one on entry 1 stays.
    auto c = rtally(CMDID_PUT, "Tally Enable@New#12,1,R1,Enable,1,1");
    ASSERT_EQ(c.messages.size(), 3u);
    EXPECT_EQ(c.messages[0], "00 04 00 08 00 0C 91 00 00 00 0C 01");
    // A refused New holds nothing.
    EXPECT_EQ(rtally(CMDID_PUT, "Tally Enable@New#12,1,R1,Enable,3,1").result, -1);
    // Entry 0 is held by the third New and entry 1 by the second, so 2 comes next. It would be 3
    // if the refused New, whose DCU 3 is out of range, had kept an entry.
    auto d = rtally(CMDID_PUT, "Tally Enable@New#13,1,R1,Enable,1,1");
    EXPECT_EQ(d.messages[0], "00 04 00 08 00 0C 91 00 02 00 0D 01");
}

// A New the panel never answers holds its start point only while the
// panel link lasts: its loss drops the write with the send queue, and the
// next New may take the point again.
TEST_F(TallyEnable, HeldStartPointsFreedWhenThePanelLinkIsLost)
{
    // Entry 0 is in use by report; the entries the next two commands take are only held.
    report(0, 1, 1, 1, 1, 0, 1);
    // at(0) throws on an empty list, so a refused New fails the test instead of reading past the
    // end.
    EXPECT_EQ(rtally(CMDID_PUT, "Tally Enable@New#10,1,R1,Enable,1,1").messages.at(0),
              "00 04 00 08 00 0C 91 00 01 00 0A 01");
    EXPECT_EQ(rtally(CMDID_PUT, "Tally Enable@New#11,1,R1,Enable,1,1").messages.at(0),
              "00 04 00 08 00 0C 91 00 02 00 0B 01");
    initial_read_reset(1); // what the loss of the panel link runs
    // Without the reset this New would get entry 3, as 1 and 2 were held.
    EXPECT_EQ(rtally(CMDID_PUT, "Tally Enable@New#12,1,R1,Enable,1,1").messages.at(0),
              "00 04 00 08 00 0C 91 00 01 00 0C 01")
        << "a point the panel reported stays taken; the held one is free again";
}

TEST_F(TallyEnable, NoFreeStartPoint)
{
    // Address and level alone make an entry count as in use; no type or enable report is needed.
    for (unsigned p = 0; p < 128; p++)
        tally_kit::tally_report(0x1100, {static_cast<uint8_t>(p), 0, 1, 1});
    clear();
    // With no entry left among the 128, New is refused as a whole and sends no frame.
    auto w = rtally(CMDID_PUT, "Tally Enable@New#10,1,R1,Enable,1,1");
    EXPECT_EQ(w.result, -1);
    EXPECT_TRUE(w.messages.empty());
}

// One bad value must refuse the whole command before its first frame goes out, or the panel would
// be left with a point written in part.
TEST_F(TallyEnable, RefusedValues)
{
    struct Row {
        const char *path;
        const char *log; // level 3 texts (level 0 ones are not in the log)
    };
    // The logged number is not always the typed one. The DCU is logged less 1: 3 gives [2], and an
    // empty field, read as 0, wraps to 4294967295. Modify logs the start point as typed, [129],
    // while Delete logs it less 1, [128]. A seventh field in New is refused with the port's
    // message, although port 5 itself is in range.
    const Row rows[] = {
        {"New#10,1,R1,Enable,1,103", "sys_enc_tally_enable_new: illegal parameter for in_port = [103]"},
        {"New#10,1,R1,Enable,3,5", "sys_enc_tally_enable_new: illegal parameter for dstnum = [2]"},
        {"New#10,1,R1,Enable, 1,5", "sys_enc_tally_enable_new: illegal parameter for dstnum = [4294967295]"},
        {"New#0,1,R1,Enable,1,5", "sys_enc_tally_enable_new: illegal parameter for dstaddr = [0]"},
        {"New#1025,1,R1,Enable,1,5", "sys_enc_tally_enable_new: illegal parameter for dstaddr = [1025]"},
        {"New#10,0,R1,Enable,1,5", "sys_enc_tally_enable_new: illegal parameter for dstlevel = [0]"},
        {"New#10,9,R1,Enable,1,5", "sys_enc_tally_enable_new: illegal parameter for dstlevel = [9]"},
        {"New#10,1,R9,Enable,1,5", nullptr},
        {"New#10,1,R1,Enabled,1,5", nullptr},
        {"New#10,1,R1,Enable,1,0", "sys_enc_tally_enable_new: illegal parameter for in_port = [0]"},
        {"New#10,1,R1,Enable,1,5,6", "sys_enc_tally_enable_new: illegal parameter for in_port = [5]"},
        {"Modify#129,10,1,R1,Enable,1,5", "sys_enc_tally_enable_modify: illegal parameter for startpoint = [129]"},
        {"Modify#0,10,1,R1,Enable,1,5", "sys_enc_tally_enable_modify: illegal parameter for startpoint = [0]"},
        {"Modify#1,10,1,R1,Enable,1,103", "sys_enc_tally_enable_modify: illegal parameter for in_port = [103]"},
        {"Delete#129", "sys_enc_tally_enable_delete: illegal parameter for startpoint = [128]"},
        {"Delete#0", "sys_enc_tally_enable_delete: illegal parameter for startpoint"},
    };
    for (const Row &r : rows) {
        // Empties the log, so that a match can only come from this row.
        clear();
        auto w = rtally(CMDID_PUT, std::string("Tally Enable@") + r.path);
        EXPECT_EQ(w.result, -1) << r.path;
        EXPECT_TRUE(w.messages.empty()) << r.path;
        // The rows with an unknown type or enable name are checked by their result alone.
        if (r.log != nullptr) {
            EXPECT_TRUE(logged(r.log)) << r.path << "\n" << logtext();
        }
    }
    // A blank after the enable name's comma leaves the DCU field empty: 0.
    clear();
    // The blank inside the name Tally Input does no harm; it is the one after the comma that
    // empties the DCU field.
    EXPECT_EQ(rtally(CMDID_PUT, "Tally Enable@New#10,1,R1,Tally Input, 1,5").result, -1);
    EXPECT_TRUE(logged("illegal parameter for dstnum"));
    // The leaf lines are valid for a PUT, so here it is the verb that gets them refused.
    for (int verb : {CMDID_ADD, CMDID_GET, CMDID_READ, CMDID_ASSIGN})
        for (const char *leaf : {"New#10,1,R1,Enable,1,1", "Modify#1,10,1,R1,Enable,1,1", "Delete#1"})
            EXPECT_EQ(rtally(verb, std::string("Tally Enable@") + leaf).result, -1) << leaf;
}

TEST_F(TallyEnable, ModifyAndDelete)
{
    // Upper limits in one line: start point 128 goes out as 7F, address 1024 as 04 00, G8 as 10,
    // port 102 as 66 and DCU 2 as index 01.
    auto w = rtally(CMDID_PUT, "Tally Enable@Modify#128,1024,8,G8,Disable,2,102");
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.messages, (Lines{"00 04 00 08 00 0C 91 00 7F 04 00 08", "00 04 00 06 00 0C 91 01 7F 10",
                                 "00 04 00 08 00 0C 91 02 7F 00 66 01"}));
    // Delete sends the address frame alone, with FF FF and level 0, the same form in which the
    // panel reports a free point.
    w = rtally(CMDID_PUT, "Tally Enable@Delete#128");
    EXPECT_EQ(w.messages, (Lines{"00 04 00 08 00 0C 91 00 7F FF FF 00"}));
}

TEST_F(TallyEnable, ListShowsStartPoints)
{
    Subscribed s(tally_kit::rtally_walk, "Tally Enable@List", "RT@Tally Enable@List");
    EXPECT_EQ(s.pass(), 1);
    // KILL opens a full list; with no point in use it stands alone.
    EXPECT_EQ(s.lines(), (Lines{"KILL"}));
    // Entry 2 is reported before entry 0, but the list goes by entry number.
    report(2, 10, 1, 3, 2, 0, 5);
    report(0, 1024, 2, 1, 1, 1, 7);
    // Point 5 with an address but level 0 is not in use.
    tally_kit::tally_report(0x1100, {5, 0, 9, 0});
    std::string v;
    EXPECT_EQ(s.pass(&v), 1);
    // Entry 0 shows as point 1 and DCU index 1 as DCU 2. The name after the address is OUT010 for
    // 10, but the bare number for 1024, which has four digits.
    EXPECT_EQ(s.lines(), (Lines{"KILL", "1,1024,1024,2,R1,Enable,2,7", "3,10,OUT010,1,R2,Tally Input,1,5"}));
    EXPECT_EQ(v, "3,10,OUT010,1,R2,Tally Input,1,5");
    // Nothing changed: no lines.
    EXPECT_EQ(s.pass(), 1);
    EXPECT_TRUE(s.lines().empty());
}

TEST_F(TallyEnable, HookRefusals)
{
    // The hook's refusals are logged at level 0.
    Log_SetLevel(0);
    struct Row {
        // The kind picks the report: 0 takes address and level in a1 and a2, 1 the type in a1, 2
        // the enable code, DCU index and port in a1 to a3.
        int kind;
        unsigned p, a1, a2, a3;
        int result;
    };
    // Pairs on both sides of the limits: address 1024 and 1025, level 8 and 9, type 16 and 17,
    // enable 2 and 3, port 102 and 103. Address 0xFFFF with level 0 passes, as it marks a free
    // point. Kind 3 and entry 128 are out of range.
    const Row rows[] = {
        {0, 0, 0, 1, 0, -1},      {0, 0, 1025, 1, 0, -1}, {0, 0, 0xFFFF, 0, 0, 0}, {0, 0, 1024, 9, 0, -1},
        {0, 0, 1024, 8, 0, 0},    {1, 0, 17, 0, 0, -1},   {1, 0, 16, 0, 0, 0},     {2, 0, 3, 0, 0, -1},
        {2, 0, 2, 3, 0, -1},      {2, 0, 2, 1, 103, -1},  {2, 0, 2, 1, 102, 0},    {3, 0, 0, 0, 0, -1},
        {0, 128, 5, 1, 0, -1},
    };
    for (const Row &r : rows)
        EXPECT_EQ(sys_dec_tally_enable_tally(r.kind, r.p, r.a1, r.a2, r.a3), r.result)
            << r.kind << " " << r.a1 << " " << r.a2 << " " << r.a3;
    // These values come from the row 2, 0, 2, 1, 102, the only one of kind 2 that is accepted.
    EXPECT_EQ(TallyEnableInfo[0].dcu, 1);
    EXPECT_EQ(TallyEnableInfo[0].in_port, 102);
    EXPECT_TRUE(logged("sys_dec_tally_enable_tally: illegal dcu = [3]"));
    // A DCU index above 2 through the panel decoder leaves the entry as it
    // was.
    tally_kit::tally_report(0x1102, {0, 1, 9, 3});
    EXPECT_EQ(TallyEnableInfo[0].dcu, 1);
    // Port 9 in the refused report is valid by itself but is not stored either: a bad DCU index
    // drops the whole enable report.
    EXPECT_EQ(TallyEnableInfo[0].in_port, 102);
}

// The panel keeps DCU indices 0 to 2 for a start point; whichever it
// reports is kept and listed (index 2 as DCU 3), though New and Modify
// write only DCU 1 and 2.
TEST_F(TallyEnable, HookKeepsEveryDcuIndexThePanelHolds)
{
    Log_SetLevel(0);
    struct Row {
        unsigned dcu;
        int result;
        unsigned kept;
    };
    // For the refused indices 3 and 255 the kept value is still the 2 of the row before them, so
    // the order of the rows matters.
    const Row rows[] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {3, -1, 2}, {255, -1, 2}};
    for (const Row &r : rows) {
        EXPECT_EQ(sys_dec_tally_enable_tally(2, 4, 2, r.dcu, 7), r.result) << r.dcu;
        EXPECT_EQ(TallyEnableInfo[4].dcu, r.kept) << r.dcu;
    }
    Subscribed s(tally_kit::rtally_walk, "Tally Enable@List", "RT@Tally Enable@List");
    tally_kit::tally_report(0x1100, {4, 0x00, 0x0C, 2});
    tally_kit::tally_report(0x1101, {4, 4});
    tally_kit::tally_report(0x1102, {4, 2, 9, 2});
    EXPECT_EQ(TallyEnableInfo[4].dcu, 2);
    EXPECT_EQ(TallyEnableInfo[4].in_port, 9);
    EXPECT_EQ(s.pass(), 1);
    EXPECT_EQ(s.lines(), (Lines{"KILL", "5,12,OUT012,2,G2,Tally Input,3,9"}));
    // New and Modify still take DCU 1 or 2 only.
    EXPECT_EQ(rtally(CMDID_PUT, "Tally Enable@Modify#5,12,2,G2,Tally Input,3,9").result, -1);
    EXPECT_TRUE(logged("sys_enc_tally_enable_modify: illegal parameter for dstnum = [2]"));
}

TEST_F(TallyEnable, OptionStartPointRows)
{
    struct Row {
        int verb;
        const char *path;
        const char *message; // nullptr: refused
    };
    // The numbers go into the frame as typed: StartPointAddr#2 is entry 02, where Tally Enable
    // would need 3. Fields left out go as 0. GET, ADD and INITREAD leave the write bit clear (11
    // instead of 91) and carry only the entry; ASSIGN sends the write command without data. Entry
    // 128, an address such as 70000 that does not fit 16 bits, a field too many and text in place
    // of a number are refused.
    const Row rows[] = {
        {CMDID_PUT, "Tally@StartPointAddr#2,10,1", "00 04 00 08 00 0C 91 00 02 00 0A 01"},
        {CMDID_PUT, "Tally@StartPointType#2,3", "00 04 00 06 00 0C 91 01 02 03"},
        {CMDID_PUT, "Tally@StartPointEnbl#2,2,5,0", "00 04 00 08 00 0C 91 02 02 02 05 00"},
        {CMDID_PUT, "Tally@StartPointAddr#2", "00 04 00 08 00 0C 91 00 02 00 00 00"},
        {CMDID_GET, "Tally@StartPointAddr#7", "00 04 00 05 00 0C 11 00 07"},
        {CMDID_ADD, "Tally@StartPointType#7", "00 04 00 05 00 0C 11 01 07"},
        {CMDID_ASSIGN, "Tally@StartPointEnbl#7", "00 04 00 04 00 0C 91 02"},
        {CMDID_INITREAD, "Tally@StartPointEnbl#0", "00 04 00 05 00 0C 11 02 00"},
        {CMDID_PUT, "Tally@StartPointAddr#128,1,1", nullptr},
        {CMDID_PUT, "Tally@StartPointAddr#1,70000,1", nullptr},
        {CMDID_PUT, "Tally@StartPointAddr#1,1,1,1", nullptr},
        {CMDID_PUT, "Tally@StartPointType#1,x", nullptr},
        {CMDID_FIRSTREF, "Tally@StartPointType#1", nullptr},
        {CMDID_UNKNOWN, "Tally@StartPointType#1", nullptr},
    };
    for (const Row &r : rows) {
        // Reset for each row, so that the 128 checked below was set by this row's own encoder.
        gInitReadLoop = 0;
        auto w = tally_kit::option(r.verb, r.path);
        if (r.message == nullptr) {
            EXPECT_EQ(w.result, -1) << r.path;
            EXPECT_TRUE(w.messages.empty()) << r.path;
        } else {
            EXPECT_EQ(w.result, 0) << r.path;
            EXPECT_EQ(w.messages, (Lines{r.message})) << r.path;
        }
        if (r.verb == CMDID_INITREAD) {
            // The encoder tells the initial read how many reads to make, here one for each start
            // point.
            EXPECT_EQ(gInitReadLoop, 128);
        }
    }
}

TEST_F(TallyEnable, OptionTallyRows)
{
    struct Row {
        const char *path;
        uint16_t cmd1;
        uint16_t readflags;
    };
    // Read flags 0x181 mean a panel read with one index from 0; the 0xE81 of Wiring means two
    // indices, both from 1.
    const Row rows[] = {
        {"Tally@Swr1@Level", 0x0100, 0},         {"Tally@Swr1@DstAddr", 0x0104, 0},
        {"Tally@ExtBox1@Level", 0x0200, 1},      {"Tally@ExtBox2@SrcAddr", 0x0213, 1},
        {"Tally@ExtBox4@Enable", 0x0235, 1},     {"Tally@GrpAssign", 0x1001, 1},
        {"Tally@StartPointAddr", 0x1100, 0x181}, {"Tally@StartPointType", 0x1101, 0x181},
        {"Tally@StartPointEnbl", 0x1102, 0x181}, {"Tally@Wiring", 0x1200, 0xE81},
        {"Tally@Copy", 0x1300, 0x181},           {"Tally@GrpCombine", 0x1003, 1},
    };
    for (const Row &r : rows) {
        auto w = tally_kit::option(CMDID_GET, r.path);
        ASSERT_NE(w.leaf, nullptr) << r.path;
        EXPECT_EQ(w.leaf->cmd1, r.cmd1) << r.path;
        EXPECT_EQ(w.leaf->readflags, r.readflags) << r.path;
        EXPECT_EQ(w.record.aid, 0x0C) << r.path;
    }
    const char *order[] = {"Swr1",           "ExtBox1",        "ExtBox2", "ExtBox3", "ExtBox4", "GrpAssign",
                           "StartPointAddr", "StartPointType", "StartPointEnbl", "Wiring", "Copy", "GrpCombine"};
    int i = 0;
    // Compares the table's order up to the row without a name that ends it; the count afterwards
    // catches rows missing at the end.
    for (const CmdString_t *r = CommandSetupTally_tbl; r->name != nullptr; r++, i++)
        EXPECT_STREQ(r->name, order[i]);
    EXPECT_EQ(i, 12);
}

} // namespace

namespace {
TEST_F(TallyEnable, ListShowsUnknownCodesAsDashes)
{
    Subscribed s(tally_kit::rtally_walk, "Tally Enable@List", "RT@Tally Enable@List");
    // Uses up the opening KILL, so that the one checked below comes from the change.
    s.pass();
    s.lines();
    // The hook would refuse type 40 and enable 9, so the entry is filled by hand.
    TallyEnableInfo[4].dst_addr = 7;
    TallyEnableInfo[4].dst_level = 3;
    TallyEnableInfo[4].type = 40;
    TallyEnableInfo[4].enable = 9;
    // Direct writes go round the hook, so the changed flag has to be set here or the next pass
    // would send no lines.
    IsTallyEnableInfoChanged = 1;
    EXPECT_EQ(s.pass(), 1);
    EXPECT_EQ(s.lines(), (Lines{"KILL", "5,7,OUT007,3,--,--,1,0"}));
}
} // namespace
