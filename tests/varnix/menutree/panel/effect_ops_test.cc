// The operations on the panel's effect registers through the menu tree:
// lock, effect dissolve, delete, rename over a region bitmap, copy, move,
// swap and merge between named regions, temporary durations; the region
// names, the bitmap and the register counts they rest on; and the values
// they refuse.
#include "tests/varnix/support/effect_kit.h"

#include "varnix/menutree/panel/effect_local.h"

#include <cstring>

namespace {

using effect_kit::Msgs;
using panel_stack::walk;

// These tests send a complete path with its value through the menu tree and check the result, the
// queued messages and the log line together. The plain tests beside them call the region tables
// and the field helpers directly and do without this fixture.
class EffectOps : public effect_kit::Fixture {};

TEST(EffectRegions, NamesFindTheFirstRowOfTheirText)
{
    int rows = 0;
    // The table ends with a row whose text is null, and a walk over it relies on that row. The 51
    // rows include the eight VQE names twice.
    while (val_effectregionstr[rows].text != nullptr)
        rows++;
    EXPECT_EQ(rows, 51);
    const struct {
        const char *text;
        int code;
    } cases[] = {{"P/P", 0},    {"M/E-3", 3},  {"P/P Sub", 4},  {"M/E-3 Sub", 7}, {"User1", 8},    {"User8", 15},
                 {"VQE1", 16},  {"VQE8", 23},  {"Dev1", 48},    {"Dev12", 59},    {"P-Bus", 64},   {"GPI", 65},
                 {"RTR", 66},   {"SP", 67},    {"MACRO", 68},   {"MACRO TL", 69}, {"Master", 128}, {"VQE9", -1},
                 {"vqe1", -1},  {"", -1},      {"MACRO ", -1}};
    // A search by name can return only the first code of a repeated text: VQE1 is 16 here,
    // although 32 carries the same name. Case and blanks must match exactly.
    for (const auto &c : cases)
        EXPECT_EQ(effect_search_regionid(c.text), c.code) << c.text;
    EXPECT_EQ(effect_search_regionid(nullptr), -1);
    // The second "VQE1".."VQE8" rows are found by their code.
    EXPECT_STREQ(effect_search_regionstr(33), "VQE2");
    EXPECT_STREQ(effect_search_regionstr(128), "Master");
    // Code 40 lies in a gap, since the regions go from 39 straight to 48. Codes without a row give
    // null, which a caller must check before printing.
    EXPECT_EQ(effect_search_regionstr(40), nullptr);
    EXPECT_EQ(effect_search_regionstr(-1), nullptr);
}

TEST(EffectRegions, BitmapBitsSelectTheirRegions)
{
    // Builds the region expected for each bit in order: bits 0-3 are regions 0-3, bits 4-19 are
    // 8-23, bits 20-27 are 32-39 and bits 28-39 are 48-59. Bit and region number are the same only
    // for the first four.
    std::vector<int> want;
    for (int r : {0, 1, 2, 3})
        want.push_back(r);
    for (int r = 8; r <= 23; r++)
        want.push_back(r);
    for (int r = 32; r <= 39; r++)
        want.push_back(r);
    for (int r = 48; r <= 59; r++)
        want.push_back(r);
    // The Sub regions 4 to 7 come late, at bits 45 to 48, so the bit order is not the numeric
    // order of the regions. MACRO TL, region 69, is bit 49.
    for (int r : {64, 65, 66, 67, 68, 4, 5, 6, 7, 69})
        want.push_back(r);
    // Bits 50 to 63 hold 0, which is also the code of P/P. The table value alone cannot tell an
    // unused bit, so a bitmap has to be checked by bit position before the table is used.
    while (want.size() < 64)
        want.push_back(0);
    for (int bit = 0; bit < 64; bit++)
        EXPECT_EQ(RegionBitmapTable[bit], want[static_cast<size_t>(bit)]) << "bit " << bit;
}

TEST(EffectRegions, RegisterCountsOfTheRegions)
{
    // The counts include register 0, so the highest register is one less: 99 for P/P, 399 for
    // VQE1, 250 for Dev1 and MACRO. Code 24 has no name but still counts 100; codes outside 0 to
    // 128 give 0.
    const struct {
        int region;
        int count;
    } cases[] = {{0, 100},  {7, 100},  {15, 100}, {16, 400}, {23, 400}, {24, 100}, {32, 400}, {39, 400},
                 {48, 251}, {59, 251}, {64, 251}, {65, 100}, {66, 100}, {67, 100}, {68, 251}, {69, 100},
                 {128, 100}, {129, 0},  {-1, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(effect_region_registers(c.region), c.count) << c.region;
}

TEST(EffectRegions, HeaderCarriesTheCommandByteAfterTheAid)
{
    // Only the low byte of the row's code goes into the header: 0x01A5 is sent as A5.
    CmdString_t row{"Lock", 0, 0x01A5, 0, nullptr, effect_enc_lock, nullptr, -1, 0, 0, 0};
    ClientCmdData_t r{};
    r.cmdargp = &row;
    r.aid = 0x1000;
    CmdData node{};
    node.length = 3; // the header goes after what the node holds
    ASSERT_EQ(effect_pack_pnlheader(&r, &node), 0);
    // The header takes seven bytes: 00 04, a length of two bytes, the aid's two and the command.
    // With three bytes already in the node the new length is 10. The length field starts at 3, for
    // aid and command, before any operands follow.
    EXPECT_EQ(node.length, 10);
    EXPECT_EQ(swr_kit::hex(node.data + 3, 7), "00 04 00 03 10 00 A5");
    // Leaves six bytes of room, one fewer than the header needs, so packing must fail instead of
    // writing past the buffer.
    node.length = CMDDATA_SIZE - 6;
    EXPECT_EQ(effect_pack_pnlheader(&r, &node), -1);
    r.cmdargp = nullptr;
    EXPECT_EQ(effect_pack_pnlheader(&r, &node), -1);
}

// Every operation put from the root, with the messages the panel gets.
struct OpCase {
    // The messages are listed in the order they must be queued, one for each region or pair of
    // regions.
    const char *path;
    Msgs messages;
};

// A bitmap value gives one message per set bit, lowest bit first. Registers take two bytes, so 399
// is 01 8F. The dissolve puts its flag in the top bit of the duration: true with 30 is 80 1E,
// which is why durations end at 32767. Delete lowers the last register to the region's highest, so
// 5 to 150 on P/P goes out as 5 to 99. Between two VQE regions a named operation is sent twice,
// the second time with both codes raised by 16. Copy, move and swap end in 01 for true and 03 for
// false.
const OpCase Sent[] = {
    // The issue's lock: bits 12 and 13 are VQE1 and VQE2.
    {"Effect@Effect@Lock@Lock#3000,1,5,true",
     {"00 04 00 09 10 00 A5 10 00 01 00 05 01", "00 04 00 09 10 00 A5 11 00 01 00 05 01"}},
    {"Effect@Effect@Lock@Lock#1,0,99,false", {"00 04 00 09 10 00 A5 00 00 00 00 63 00"}},
    {"Effect@Effect@Lock@Lock#1,0,99,TRUE", {"00 04 00 09 10 00 A5 00 00 00 00 63 00"}},
    // M/E-1 Sub (bit 46) and MACRO TL (bit 49).
    {"Effect@Effect@Lock@Lock#2400000000000,3,4,true",
     {"00 04 00 09 10 00 A5 05 00 03 00 04 01", "00 04 00 09 10 00 A5 45 00 03 00 04 01"}},
    {"Effect@Effect@Attribute@Effect Dissolve#2,1,10,true,30", {"00 04 00 0A 10 00 A7 01 00 01 00 0A 80 1E"}},
    {"Effect@Effect@Attribute@Effect Dissolve#2,1,10,false,32767", {"00 04 00 0A 10 00 A7 01 00 01 00 0A 7F FF"}},
    // Dev1 (bit 28): 1..300 goes out as 1..250.
    {"Effect@Effect@Delete@Delete#10000000,1,300", {"00 04 00 08 10 00 A2 30 00 01 00 FA"}},
    {"Effect@Effect@Delete@Delete#1,5,150", {"00 04 00 08 10 00 A2 00 00 05 00 63"}},
    {"Effect@Effect@Delete@Delete#1000,1,399", {"00 04 00 08 10 00 A2 10 00 01 01 8F"}},
    {"Effect@Effect@Delete@Delete#100000000000,1,300", {"00 04 00 08 10 00 A2 44 00 01 00 FA"}},
    // P/P skipped (first past 99), Dev1 sent.
    {"Effect@Effect@Delete@Delete#10000001,150,200", {"00 04 00 08 10 00 A2 30 00 96 00 C8"}},
    {"Effect@Effect@Rename@Rename#1000,5,ABCDEFGH", {"00 04 00 0E 10 00 A6 10 00 05 41 42 43 44 45 46 47 48"}},
    {"Effect@Effect@Rename@Rename#3,7,AB",
     {"00 04 00 0E 10 00 A6 00 00 07 41 42 00 00 00 00 00 00", "00 04 00 0E 10 00 A6 01 00 07 41 42 00 00 00 00 00 00"}},
    {"Effect@Effect@Rename@Rename#4,9,", {"00 04 00 0E 10 00 A6 02 00 09 00 00 00 00 00 00 00 00"}},
    // Copy from VQE2 to VQE3: regions 17 -> 18 and 33 -> 34.
    {"Effect@Effect@Copy/Merge@Copy#VQE2,1,5,VQE3,10,true",
     {"00 04 00 0C 10 00 A0 11 00 01 00 05 12 00 0A 01", "00 04 00 0C 10 00 A0 21 00 01 00 05 22 00 0A 01"}},
    {"Effect@Effect@Copy/Merge@Copy#P/P,1,99,User8,1,false", {"00 04 00 0C 10 00 A0 00 00 01 00 63 0F 00 01 03"}},
    // MACRO is the macro timeline region under Move, the macro region
    // under the Macro tree's Copy.
    {"Effect@Effect@Move@Move#MACRO,1,2,MACRO,3,false", {"00 04 00 0C 10 00 A1 45 00 01 00 02 45 00 03 03"}},
    {"Effect@Effect@Copy/Merge@Copy#MACRO,1,2,Dev3,3,true", {"00 04 00 0C 10 00 A0 45 00 01 00 02 32 00 03 01"}},
    {"Effect@Effect@Swap@Swap#MACRO,4,4,P/P,9,true", {"00 04 00 0C 10 00 A4 45 00 04 00 04 00 00 09 01"}},
    {"Macro@Register@Copy@Copy#MACRO,1,2,MACRO,3,true", {"00 04 00 0C 10 00 A0 44 00 01 00 02 44 00 03 01"}},
    {"Macro@Register@Copy@Copy#MACRO,1,250,MACRO,250,true", {"00 04 00 0C 10 00 A0 44 00 01 00 FA 44 00 FA 01"}},
    {"Effect@Effect@Swap@Swap#VQE8,100,399,VQE1,0,true",
     {"00 04 00 0C 10 00 A4 17 00 64 01 8F 10 00 00 01", "00 04 00 0C 10 00 A4 27 00 64 01 8F 20 00 00 01"}},
    {"Effect@Effect@Copy/Merge@Merge#VQE1,5,VQE2,6",
     {"00 04 00 09 10 00 A3 10 00 05 11 00 06", "00 04 00 09 10 00 A3 20 00 05 21 00 06"}},
    {"Effect@Effect@Copy/Merge@Merge#MACRO,5,Master,6", {"00 04 00 09 10 00 A3 45 00 05 80 00 06"}},
    {"Effect@Effect@Attribute@Temporary Duration@VQE2#120", {"00 04 00 06 10 00 86 11 00 78", "00 04 00 06 10 00 86 21 00 78"}},
    {"Effect@Effect@Attribute@Temporary Duration@P/P#65535", {"00 04 00 06 10 00 86 00 FF FF"}},
    {"Effect@Effect@Attribute@Temporary Duration@MACRO#0", {"00 04 00 06 10 00 86 44 00 00"}},
};

TEST_F(EffectOps, EachOperationSendsItsMessages)
{
    // The checks are non-fatal, so one wrong operation does not hide the cases after it; the path
    // in the output tells which one failed.
    for (const OpCase &c : Sent) {
        panel_stack::Walked w = walk(CMDID_PUT, c.path);
        EXPECT_EQ(w.result, 0) << c.path << "\n" << log();
        EXPECT_EQ(w.messages, c.messages) << c.path;
    }
    // Set acts as put.
    EXPECT_EQ(walk(CMDID_SET, Sent[0].path).messages, Sent[0].messages);
}

TEST_F(EffectOps, RenameCutsALongNameToEightCharacters)
{
    panel_stack::Walked w = walk(CMDID_PUT, "Effect@Effect@Rename@Rename#1000,5,ABCDEFGHIJ");
    // Cutting the name is only logged: the rename still succeeds with the first eight characters.
    // Length 0E is aid 2, command 1, region 1, register 2 and name 8.
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.messages, Msgs{"00 04 00 0E 10 00 A6 10 00 05 41 42 43 44 45 46 47 48"});
    EXPECT_TRUE(logged("effect_enc_rename: register name [ABCDEFGHIJ] cut to [8] characters.")) << log();
}

// Delete on Dev1 from 251 on, and on P/P from 100 on: every region skipped.
TEST_F(EffectOps, DeletePastTheLimitsOfEveryRegionSendsNothing)
{
    // The highest registers that can be deleted are 250 on Dev1 and 99 on P/P, so each range here
    // starts past the end. The third path selects both regions and loses both.
    for (const char *path : {"Effect@Effect@Delete@Delete#10000000,251,300", "Effect@Effect@Delete@Delete#1,100,100",
                             "Effect@Effect@Delete@Delete#10000001,251,251"}) {
        panel_stack::Walked w = walk(CMDID_PUT, path);
        // Skipping a region is no error while another one is left, as the table above shows for
        // 150 to 200 on P/P and Dev1. Only when none remains is the result -1.
        EXPECT_EQ(w.result, -1) << path;
        EXPECT_TRUE(w.messages.empty()) << path;
    }
    EXPECT_TRUE(logged("effect_enc_delete: first register [251] past the registers of region [48], region skipped."))
        << log();
}

// The remote half of an effects-processor source goes only to the remote
// half of an effects-processor destination: plus 16 on another region
// names an unrelated one (Dev1 + 16 is P-Bus).
TEST_F(EffectOps, RemoteHalfOnlyBetweenEffectsProcessorRegions)
{
    // VQE1 is region 16 with its remote half at 32, and Dev1 is 48. The local message 10 to 30
    // still goes out; only the second one is dropped and logged.
    EXPECT_EQ(walk(CMDID_PUT, "Effect@Effect@Copy/Merge@Copy#VQE1,1,5,Dev1,1,true").messages,
              Msgs{"00 04 00 0C 10 00 A0 10 00 01 00 05 30 00 01 01"});
    EXPECT_TRUE(logged("effect_enc_copymove: destination region [48] has no remote half, region [32] to [64] left out."))
        << log();
    // Here adding 16 would turn P/P, region 0, into region 16, which is VQE1, and merge into a
    // register nobody named.
    EXPECT_EQ(walk(CMDID_PUT, "Effect@Effect@Copy/Merge@Merge#VQE2,1,P/P,2").messages,
              Msgs{"00 04 00 09 10 00 A3 11 00 01 00 00 02"});
    EXPECT_TRUE(logged("effect_enc_merge: destination region [0] has no remote half, region [33] to [16] left out."))
        << log();
    // A local destination of a plain source: one message, as given.
    EXPECT_EQ(walk(CMDID_PUT, "Effect@Effect@Swap@Swap#P/P,1,1,VQE1,1,true").messages,
              Msgs{"00 04 00 0C 10 00 A4 00 00 01 00 01 10 00 01 01"});
}

// An unknown region name goes out as nothing at all.
TEST_F(EffectOps, UnknownRegionNameIsRefused)
{
    // Both the source and the destination name are looked up before anything is queued, so a wrong
    // destination leaves no half-sent request. An empty name counts as a field and is refused by
    // the lookup. "MACRO TL " fails on its last blank, as names are not trimmed.
    const struct {
        const char *path;
        const char *line;
    } cases[] = {
        {"Effect@Effect@Copy/Merge@Copy#VQE9,1,2,VQE3,1,true", "effect_enc_copymove: illegal region name [VQE9]."},
        {"Effect@Effect@Move@Move#VQE1,1,2,Nowhere,1,true", "effect_enc_copymove: illegal region name [Nowhere]."},
        {"Effect@Effect@Copy/Merge@Merge#vqe1,1,VQE2,2", "effect_enc_merge: illegal region name [vqe1]."},
        {"Effect@Effect@Copy/Merge@Merge#VQE1,1,,2", "effect_enc_merge: illegal region name []."},
        {"Macro@Register@Copy@Copy#MACRO TL ,1,2,MACRO,3,true", "effect_enc_copymove: illegal region name [MACRO TL ]."},
    };
    for (const auto &c : cases) {
        panel_stack::Walked w = walk(CMDID_PUT, c.path);
        EXPECT_EQ(w.result, -1) << c.path;
        EXPECT_TRUE(w.messages.empty()) << c.path;
        // The expected lines all differ, so a line left in the log by an earlier case cannot
        // satisfy a later one.
        EXPECT_TRUE(logged(c.line)) << c.line << "\n" << log();
    }
}

// Fields a region operation refuses: each logged at level 3, nothing sent.
TEST_F(EffectOps, BadFieldsAreRefused)
{
    // Registers count from 0, so a number equal to the region's count is already refused: 100 on
    // P/P, 400 on VQE1. One region that is too small refuses the whole request: bitmap 1001 with
    // 150 fits VQE1 but not P/P, and neither gets a message. Under Move, MACRO means region 69
    // with 100 registers, not region 68 with 251. An empty value still counts as one field, hence
    // "[1] fields given".
    const struct {
        const char *path;
        const char *line;
    } cases[] = {
        {"Effect@Effect@Lock@Lock#3000,1,5", "effect_enc_lock: [3] fields given, [4] needed."},
        {"Effect@Effect@Lock@Lock#3000,1,5,true,1", "effect_enc_lock: [5] fields given, [4] needed."},
        {"Effect@Effect@Lock@Lock#", "effect_enc_lock: [1] fields given, [4] needed."},
        {"Effect@Effect@Lock@Lock#3000,1x,5,true", "effect_enc_lock: illegal first register [1x], 0-65535 only."},
        {"Effect@Effect@Lock@Lock#3000,-1,5,true", "effect_enc_lock: illegal first register [-1], 0-65535 only."},
        {"Effect@Effect@Lock@Lock#3000,1,,true", "effect_enc_lock: illegal last register [], 0-65535 only."},
        {"Effect@Effect@Lock@Lock#1000,1,65536,true", "effect_enc_lock: illegal last register [65536], 0-65535 only."},
        {"Effect@Effect@Lock@Lock#1,1,100,true", "effect_enc_lock: register [100] beyond the [100] registers of region [0]."},
        {"Effect@Effect@Lock@Lock#1001,1,150,true", "effect_enc_lock: register [150] beyond the [100] registers of region [0]."},
        {"Effect@Effect@Lock@Lock#30G0,1,5,true", "effect_enc_lock: illegal region bitmap [30G0], 1-16 hexadecimal digits only."},
        {"Effect@Effect@Lock@Lock#0x3000,1,5,true", "effect_enc_lock: illegal region bitmap [0x3000], 1-16 hexadecimal digits only."},
        {"Effect@Effect@Lock@Lock#10000000000000000,1,5,true",
         "effect_enc_lock: illegal region bitmap [10000000000000000], 1-16 hexadecimal digits only."},
        {"Effect@Effect@Lock@Lock#,1,5,true", "effect_enc_lock: illegal region bitmap [], 1-16 hexadecimal digits only."},
        {"Effect@Effect@Lock@Lock#0,1,5,true", "effect_enc_lock: region bitmap [0] selects no region."},
        {"Effect@Effect@Lock@Lock#4000000000001,1,5,true", "effect_enc_lock: region bitmap [4000000000001]: bit [50] names no region."},
        {"Effect@Effect@Attribute@Effect Dissolve#2,1,10,true,32768",
         "effect_enc_effectdissolve: illegal duration [32768], 0-32767 only."},
        {"Effect@Effect@Attribute@Effect Dissolve#2,1,10,true", "effect_enc_effectdissolve: [4] fields given, [5] needed."},
        {"Effect@Effect@Delete@Delete#1000,1,400", "effect_enc_delete: register [400] beyond the [400] registers of region [16]."},
        {"Effect@Effect@Delete@Delete#1000,1", "effect_enc_delete: [2] fields given, [3] needed."},
        {"Effect@Effect@Rename@Rename#1,5,A,B", "effect_enc_rename: [4] fields given, [3] needed."},
        {"Effect@Effect@Rename@Rename#1,100,AB", "effect_enc_rename: register [100] beyond the [100] registers of region [0]."},
        {"Effect@Effect@Rename@Rename#1,5 5,AB", "effect_enc_rename: illegal register [5 5], 0-65535 only."},
        {"Effect@Effect@Copy/Merge@Copy#VQE2,1,5,VQE3,10", "effect_enc_copymove: [5] fields given, [6] needed."},
        {"Effect@Effect@Copy/Merge@Copy#VQE2,1,400,VQE3,10,true",
         "effect_enc_copymove: register [400] beyond the [400] registers of region [17]."},
        {"Effect@Effect@Move@Move#MACRO,1,100,P/P,1,true", "effect_enc_copymove: register [100] beyond the [100] registers of region [69]."},
        {"Effect@Effect@Copy/Merge@Copy#P/P,1,5,Dev1,251,true",
         "effect_enc_copymove: register [251] beyond the [251] registers of region [48]."},
        {"Effect@Effect@Copy/Merge@Merge#VQE1,x,VQE2,6", "effect_enc_merge: illegal source register [x], 0-65535 only."},
        {"Effect@Effect@Copy/Merge@Merge#VQE1,5,VQE2", "effect_enc_merge: [3] fields given, [4] needed."},
        {"Effect@Effect@Attribute@Temporary Duration@P/P#abc", "effect_enc_tempduration: illegal duration [abc], 0-65535 only."},
        {"Effect@Effect@Attribute@Temporary Duration@P/P#65536", "effect_enc_tempduration: illegal duration [65536], 0-65535 only."},
        {"Effect@Effect@Attribute@Temporary Duration@P/P#", "effect_enc_tempduration: illegal duration [], 0-65535 only."},
    };
    // A field can be wrong after others have been accepted, so the empty message list is checked
    // next to the result: no region may be sent before the whole value has passed.
    for (const auto &c : cases) {
        panel_stack::Walked w = walk(CMDID_PUT, c.path);
        EXPECT_EQ(w.result, -1) << c.path;
        EXPECT_TRUE(w.messages.empty()) << c.path;
        EXPECT_TRUE(logged(c.line)) << c.line << "\n" << log();
    }
}

// The region operations take put and set alone.
TEST_F(EffectOps, OperationsTakePutAndSetAlone)
{
    // The log shows the verb by its number, such as 5 for a get or 2 for an add. The last two rows
    // differ from the others: Xpt Hold refuses a put as well as an add.
    const struct {
        int cmdid;
        const char *path;
        const char *line;
    } cases[] = {
        {CMDID_GET, "Effect@Effect@Lock@Lock", "effect_enc_lock: illegal cmd_id [5]."},
        {CMDID_ADD, "Effect@Effect@Attribute@Effect Dissolve", "effect_enc_effectdissolve: illegal cmd_id [2]."},
        {CMDID_REMOVE, "Effect@Effect@Delete@Delete", "effect_enc_delete: illegal cmd_id [3]."},
        {CMDID_READ, "Effect@Effect@Rename@Rename", "effect_enc_rename: illegal cmd_id [8]."},
        {CMDID_INITREAD, "Effect@Effect@Copy/Merge@Copy", "effect_enc_copymove: illegal cmd_id [12]."},
        {CMDID_DEFAULT, "Effect@Effect@Copy/Merge@Merge", "effect_enc_merge: illegal cmd_id [14]."},
        {CMDID_GET, "Effect@Effect@Attribute@Temporary Duration@P/P", "effect_enc_tempduration: illegal cmd_id [5]."},
        {CMDID_PUT, "Effect@Effect@Attribute@Xpt Hold#true", "effect_enc_xpthold: illegal cmd_id [4]."},
        {CMDID_ADD, "Effect@Effect@Attribute@Xpt Hold", "effect_enc_xpthold: illegal cmd_id [2]."},
    };
    // Most of these paths carry no value, yet the line expected is the one about the verb. The
    // verb must therefore be checked before the fields are split, or the field count would be
    // reported instead.
    for (const auto &c : cases) {
        panel_stack::Walked w = walk(c.cmdid, c.path);
        EXPECT_EQ(w.result, -1) << c.path;
        EXPECT_TRUE(logged(c.line)) << c.line << "\n" << log();
    }
    // Assign (a knob) neither.
    ClientCmdData_t r = swr_kit::make_record(panel_stack::row_at("Effect@Effect@Lock@Lock"), CMDID_ASSIGN, "3000,1,5,true");
    // This record is encoded directly instead of through a walk, so the test sets the aid itself;
    // 0x1000 is the 10 00 seen in the messages.
    r.aid = 0x1000;
    // The value is a correct one, the first case of the table above, so the verb is the only
    // reason left for refusing it.
    EXPECT_EQ(swr_kit::encode(r).result, -1);
    EXPECT_TRUE(logged("effect_enc_lock: illegal cmd_id [6].")) << log();
}

// The value-field helpers the operations share.
TEST(EffectFields, SplitCountAndNumbers)
{
    effreg::Fields fl;
    // Empty fields between commas and after the last one are kept, giving four fields here. Rename
    // depends on this: "4,9," has three fields, the last being an empty name that clears the
    // register's text.
    ASSERT_TRUE(effreg::split_fields("t", 1642, "a,,b,", ",", &fl));
    ASSERT_EQ(fl.n, 4);
    EXPECT_STREQ(fl.f[0], "a");
    EXPECT_STREQ(fl.f[1], "");
    EXPECT_STREQ(fl.f[2], "b");
    EXPECT_STREQ(fl.f[3], "");
    // Eight fields is the most the structure takes. A ninth makes the split fail rather than being
    // dropped, so a value that is too long cannot pass as a shorter one.
    EXPECT_FALSE(effreg::split_fields("t", 1642, "1,2,3,4,5,6,7,8,9", ",", &fl));
    EXPECT_TRUE(effreg::split_fields("t", 1642, "1,2,3,4,5,6,7,8", ",", &fl));
    long v = -1;
    // Blanks around a number are trimmed, unlike those around region names, and 65535 is the
    // highest value accepted.
    EXPECT_TRUE(effreg::parse_register("t", 1642, "r", " 65535 ", &v));
    EXPECT_EQ(v, 65535);
    // Only plain decimal digits count. A sign, a point, a 0x prefix or a blank inside the number
    // is refused, and so is a number too large for the range.
    for (const char *bad : {"", " ", "+1", "1.0", "0x10", "99999999999999", "1 2"})
        EXPECT_FALSE(effreg::parse_register("t", 1642, "r", bad, &v)) << bad;
    // 3 followed by twelve F digits sets 2 + 48 = 50 bits, 0 to 49, which is every bit that names
    // a region. The 7 in the next check adds bit 50 and is refused.
    EXPECT_TRUE(effreg::check_bitmap("t", 1642, "3FFFFFFFFFFFF"));
    EXPECT_FALSE(effreg::check_bitmap("t", 1642, "7FFFFFFFFFFFF"));
    // A missing text is refused like a malformed one, so callers need no null check of their own
    // before this call.
    EXPECT_FALSE(effreg::check_bitmap("t", 1642, nullptr));
}

} // namespace
