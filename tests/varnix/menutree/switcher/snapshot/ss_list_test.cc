// Register lists: the read messages a list subscription sends, the
// subscription bookkeeping (changed bytes, one kill flag per region), the
// text of every list line and the lines the decoders queue for their
// subscribers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/support.h"
#include "tests/varnix/support/ss_kit.h"
#include "varnix/core/log.h"
#include "varnix/menutree/switcher/snapshot/snapshot.h"
#include "varnix/menutree/switcher/snapshot/ss_common.h"

namespace {

using ss_kit::walk;
using Lines = std::vector<std::string>;

// Walks list commands into the shared register tables and flags, then runs the decoders and
// compares the lines queued for the clients. The tables, change flags and kill flags are program
// globals, so they are reset on both sides of a test. The usual order is to fill the tables,
// subscribe with walk(), which raises the flags, decode an Entry, which consumes them, and drain
// one client with take_lines().
class SnapshotList : public ::testing::Test {
protected:
    void SetUp() override { ss_kit::reset(); }
    void TearDown() override { ss_kit::reset(); }

    // Runs the decoder of an entry once; its result.
    int decode(DecFunc dec, ss_kit::Entry &x)
    {
        // A list goes out as queued lines, which take_lines() collects, so this buffer just fills
        // the decoder's signature and its content is dropped.
        char value[512];
        return dec(nullptr, &x.e, value, sizeof value);
    }
    // Takes region and register counted from 1, as the text commands do, and steps both down to
    // table indexes: snap(2, 4) is SnapShotAttribInfo[0][1][3]. Passing 0 would index before the
    // array.
    static SnapShotAttrib_t &snap(int region, int reg) { return SnapShotAttribInfo[0][region - 1][reg - 1]; }
    static void exists(SnapShotAttrib_t &x)
    {
        // A register left at zero by the reset counts as empty and its line shows E; a nonzero
        // status[1] makes it exist.
        x.status[0] = 0;
        x.status[1] = 1;
    }
};

// One list path, the number of messages a read of it sends, and the first and last of them as hex
// text.
struct ReadCase {
    const char *path;
    size_t count;
    const char *first;
    const char *last;
};

// The read messages of each kind of list, first and last.
TEST_F(SnapshotList, ReadMessages)
{
    // A switcher region's 597 reads are six runs of 99 registers, one read for the temporary
    // duration and two closing reads: 6 x 99 + 3. User regions lack one run, so 5 x 99 + 3 = 498.
    // The router's 300 are three runs of 100, its register number going from 00 00 to 00 63.
    // Pattern lists read the ten bank registers, 01 to 0A. The region byte differs from the
    // table's region number for the Sub regions: P/P Sub is region 22 in the tables and 0D in the
    // message.
    const ReadCase cases[] = {
        {"Snapshot@Snapshot@Attribute@M/E-1@List", 597, "01 03 05 21 08 02 01 02", "01 03 05 21 08 88 02 00"},
        {"Snapshot@Snapshot@Attribute@P/P Sub@List", 597, "01 03 05 21 08 02 01 0D", "01 03 05 21 08 88 10 00"},
        {"Snapshot@Snapshot@P/P@List", 597, "01 03 05 21 08 02 01 01", "01 03 05 21 08 88 01 00"},
        {"Snapshot@Snapshot@Attribute@User2@List", 498, "01 03 05 21 08 02 01 06", "01 03 05 21 08 88 00 02"},
        {"Snapshot@Snapshot@Attribute@RTR@List", 300, "00 04 00 06 00 13 00 01 00 00", "00 04 00 06 00 13 00 00 00 63"},
        {"Snapshot@Wipe Snapshot@M/E-2@List", 12, "01 03 06 21 53 0D 01 43 24", "01 03 05 21 53 88 43 24"},
        {"Snapshot@VQE Snapshot@M/E-3 Sub@List", 12, "01 03 06 21 53 0D 01 50 25", "01 03 05 21 53 88 50 25"},
        {"Snapshot@Key Snapshot@Attribute@M/E-1@Key2@List", 7, "01 03 06 21 53 0D 01 42 13",
         "00 04 00 06 00 0B 00 04 01 01"},
        {"Snapshot@Snapshot@Attribute@M/E-3@Key4@List", 7, "01 03 06 21 53 0D 01 44 15", "00 04 00 06 00 0B 00 04 03 03"},
        {"Snapshot@Wipe Snapshot@P/P@Pattern Attribute", 10, "01 03 06 21 55 00 01 41 24", "01 03 06 21 55 00 0A 41 24"},
        {"Snapshot@VQE Snapshot@M/E-1 Sub@Pattern Attribute", 10, "01 03 06 21 56 00 01 4E 25",
         "01 03 06 21 56 00 0A 4E 25"},
    };
    for (const ReadCase &c : cases) {
        ss_kit::Walked w = walk(CMDID_READ, c.path);
        EXPECT_EQ(w.result, 0) << c.path;
        // Stops the test on a wrong count, as front() and back() on an empty list would be
        // undefined.
        ASSERT_EQ(w.messages.size(), c.count) << c.path;
        EXPECT_EQ(w.messages.front(), c.first) << c.path;
        EXPECT_EQ(w.messages.back(), c.last) << c.path;
    }
    // Inside a switcher region's read: the temporary duration after the
    // durations, the labels with both masks, the user regions' hold items.
    ss_kit::Walked me = walk(CMDID_READ, "Snapshot@Snapshot@Attribute@M/E-1@List");
    // Index 3 x 99 + 98 is the last read of the fourth run, so it carries register 99 (63). The
    // temporary duration follows at 4 x 99 as register 00 and shifts the label and hold runs by
    // one, hence the + 1 in their indexes.
    EXPECT_EQ(me.messages[3 * 99 + 98], "01 03 05 21 08 08 63 02");
    EXPECT_EQ(me.messages[4 * 99], "01 03 05 21 08 08 00 02");
    EXPECT_EQ(me.messages[4 * 99 + 1], "01 03 08 21 08 0D 01 02 00 00 00");
    EXPECT_EQ(me.messages[5 * 99 + 1], "01 03 05 21 08 06 01 02");
    // Two reads by region mask close the list, at 595 and 596; the mask of M/E-1 is 02 00.
    EXPECT_EQ(me.messages[595], "01 03 05 21 08 80 02 00");
    ss_kit::Walked user = walk(CMDID_READ, "Snapshot@Snapshot@Attribute@User2@List");
    std::string hold = "01 03 35 21 08 06 01 46";
    // The read names 48 hold items, 2A to 59. Bit 7 is set on all but the last, so the row ends
    // 57+80 = D8, then 59. The length byte 35 is 53, the five bytes from 21 to 46 plus the 48
    // items.
    for (int i = 0; i < 48; i++) {
        char t[4];
        snprintf(t, sizeof t, " %02X", (0x2A + i) | (i < 47 ? 0x80 : 0));
        hold += t;
    }
    EXPECT_EQ(user.messages[4 * 99 + 1], hold);
    // With the auto transition run left out, the durations move up from the fourth run to the
    // third, which starts at 2 x 99.
    EXPECT_EQ(user.messages[2 * 99], "01 03 05 21 08 08 01 06"); // no auto transition group
    // The router's crosspoint reads carry two more bytes.
    ss_kit::Walked rtr = walk(CMDID_READ, "Snapshot@Snapshot@Attribute@RTR@List");
    // Index 100 starts the router's second run. Its length byte is 08 where the other router reads
    // checked here have 06, for the trailing 00 FF.
    EXPECT_EQ(rtr.messages[100], "00 04 00 08 00 13 00 07 00 00 00 FF");
    // A list subscription by add sends no reads.
    EXPECT_TRUE(walk(CMDID_ADD, "Snapshot@Snapshot@Attribute@M/E-1@List").messages.empty());
    // Lists of regions without such registers build nothing.
    EXPECT_TRUE(walk(CMDID_READ, "Snapshot@Key Snapshot@Attribute@User1@Key1@List").messages.empty());
}

// Checks that an add raises the flags of the one region it names and leaves its neighbours alone.
// The decoders later turn these flags into KILL and register lines.
TEST_F(SnapshotList, SubscriptionBookkeeping)
{
    EXPECT_EQ(walk(CMDID_ADD, "Snapshot@Snapshot@Attribute@M/E-2@List").result, 0);
    for (int reg = 0; reg < 99; reg++) {
        // A subscription marks registers with 2, while a change reported by the processor is
        // marked 1 further down. M/E-2 is region 3, hence index 2.
        EXPECT_EQ(IsSnapShotAttribChanged[0][2][reg][SS_CHANGED], 2);
        EXPECT_EQ(IsSnapShotAttribChanged[0][1][reg][SS_CHANGED], 0);
    }
    EXPECT_EQ(SnapShotKillFlag[2], 1);
    EXPECT_EQ(SnapShotKillFlag[1], 0);
    EXPECT_EQ(IsSnapShotTempDuration[0][2], 1);
    // The router has no temporary duration.
    walk(CMDID_ADD, "Snapshot@Snapshot@Attribute@RTR@List");
    EXPECT_EQ(IsSnapShotTempDuration[0][20], 0);
    EXPECT_EQ(SnapShotKillFlag[20], 1);
    // Key lists also ask for the recall mode; wipe lists use their bank.
    walk(CMDID_ADD, "Snapshot@Key Snapshot@Attribute@M/E-2@Key3@List");
    EXPECT_EQ(KeySSKillFlag[10], 1); // key region 4 x 2 + 2
    EXPECT_EQ(IsKeySSRecallMode[10], 1);
    // The indexes are region 3, key 3 and register 4, the last of a key bank, each less one.
    EXPECT_EQ(IsKeySSAttribChanged[0][2][2][3][SS_CHANGED], 2);
    walk(CMDID_ADD, "Snapshot@Wipe Snapshot@M/E-3 Sub@List");
    // The eight banks are P/P and M/E-1 to M/E-3 at 0 to 3, then their Sub regions at 4 to 7.
    // Region 25, M/E-3 Sub, is therefore bank 7, and index 9 is its tenth register.
    EXPECT_EQ(WipeSSKillFlag[7], 1);
    EXPECT_EQ(IsWipeSSAttribChanged[0][7][9][SS_CHANGED], 2);
    walk(CMDID_ADD, "Snapshot@VQE Snapshot@P/P@Pattern Attribute");
    EXPECT_EQ(VQEWipeSSPtnKillFlag[0], 1);
    EXPECT_EQ(IsVQEWipeSSPtnChanged[0][0][0][SS_CHANGED], 2);
    // The pattern list has a kill flag of its own; subscribing to it must not make the register
    // list of the same bank start over.
    EXPECT_EQ(VqeSSKillFlag[0], 0);
    // remove does nothing; get and put are not list verbs.
    ss_kit::reset();
    EXPECT_EQ(walk(CMDID_REMOVE, "Snapshot@Snapshot@Attribute@M/E-2@List").result, 0);
    EXPECT_EQ(SnapShotKillFlag[2], 0);
    EXPECT_EQ(walk(CMDID_GET, "Snapshot@Snapshot@Attribute@M/E-2@List").result, -1);
    EXPECT_EQ(walk(CMDID_PUT, "Snapshot@Snapshot@Attribute@M/E-2@List#1").result, -1);
    EXPECT_EQ(SnapShotKillFlag[2], 0);
}

// One register state and the line it must give. fill is a plain function pointer, so the lambdas
// in the table can't capture anything.
struct LineCase {
    const char *what;
    int region;
    void (*fill)(SnapShotAttrib_t &x);
    const char *line;
};

// Stands outside the fixture because the lambdas of kLines can't reach its protected members.
void set_exists(SnapShotAttrib_t &x)
{
    x.status[0] = 0;
    x.status[1] = 1;
}

// The fields of a line are register, name, E or L, holds, dissolve duration, T for auto
// transition, and GPI. The form of the holds depends on the region: bus names for switcher
// regions, hex digits for user regions, and one fixed word for the effects-processor regions. An
// empty register keeps its name in the line but has E in the flag field.
const LineCase kLines[] = {
    {"empty M/E-1 register", 2, [](SnapShotAttrib_t &) {}, "5,,E,,,,"},
    {"empty P/P Sub register with a name", 22, [](SnapShotAttrib_t &x) { strcpy(x.label, "OLD"); }, "5,OLD,E,,,,"},
    {"empty user register", 6, [](SnapShotAttrib_t &) {}, "5,,E,00000000000000000000,,,"},
    {"empty effects-processor register", 13, [](SnapShotAttrib_t &) {}, "5,,E,,,,"},
    {"locked P/P register, A and 2, dissolve 30, GPI 3", 1,
     [](SnapShotAttrib_t &x) {
         set_exists(x);
         strcpy(x.label, "NEWS");
         x.lock = 1;
         // The bus order is A, B, 1, 2, 3, 4, U1, U2, U3, D2, so xpt[0] gives A and xpt[3] gives
         // 2.
         x.xpt[0] = 1;
         x.xpt[3] = 1;
         x.dissolve = 1;
         x.duration = 30;
         x.gpi = 3;
     },
     "5,NEWS,L,A2,30,,3"},
    {"every bus held, auto transition", 4,
     [](SnapShotAttrib_t &x) {
         set_exists(x);
         // Ten entries cover the ten buses, and all their names run together without a separator.
         memset(x.xpt, 1, 10);
         x.autotrans = 1;
     },
     "5,,,AB1234U1U2U3D2,,T,"},
    {"dissolve off keeps the duration out", 23,
     [](SnapShotAttrib_t &x) {
         set_exists(x);
         // The duration is stored but dissolve is still 0, so its field stays empty.
         x.duration = 45;
     },
     "5,,,,,,"},
    {"user region, nothing held", 12, [](SnapShotAttrib_t &x) { set_exists(x); }, "5,,,0000000000000000000000,,,"},
    {"user region, items held", 5,
     [](SnapShotAttrib_t &x) {
         set_exists(x);
         // The digits of xpt[1] to xpt[9] stand in that order in the line: 81 from xpt[1], 80 from
         // xpt[4], 01 from xpt[9]. Items count upward from the low bit of xpt[9], so the top bit
         // of xpt[4] is 47 places on: 2A + 2F = 59.
         x.xpt[0] = 2;  // item 0x63
         x.xpt[1] = 0x81;
         x.xpt[9] = 0x01; // item 0x2A
         x.xpt[4] = 0x80; // item 0x59
         x.xpt[10] = 1;   // item 0x64
     },
     "5,,,1081000080000000000101,,,"},
    {"effects-processor hold", 14,
     [](SnapShotAttrib_t &x) {
         set_exists(x);
         x.xpt[0] = 2;
         // Dissolve counts as on for 2 as well as for 1, so the largest duration, 999, is shown.
         x.dissolve = 2;
         x.duration = 999;
     },
     "5,,,FvFkBvBk,999,,"},
    {"a 32-character name", 3,
     [](SnapShotAttrib_t &x) {
         set_exists(x);
         memset(x.label, 'N', 32);
         // The terminator goes to index 32, so a full name of 32 characters needs 33 bytes.
         x.label[32] = '\0';
     },
     "5,NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN,,,,,"},
};

TEST_F(SnapshotList, SnapshotLines)
{
    for (const LineCase &c : kLines) {
        // Gives the case an empty table, as each fill sets just the fields it needs.
        ss_kit::reset();
        c.fill(snap(c.region, 5));
        char line[768];
        int n = ss_snapshot_line(0, c.region, 5, line, sizeof line);
        EXPECT_EQ(std::string(line), c.line) << c.what;
        // The result is the length of the text without its terminator.
        EXPECT_EQ(n, static_cast<int>(strlen(c.line))) << c.what;
    }
    // The router: 128 destinations from 127 down to 0.
    char line[768];
    // Two hex digits per destination make 128 x 2 = 256 characters, which is why this buffer is
    // larger than those of the bank lines.
    ss_snapshot_line(0, 21, 9, line, sizeof line);
    EXPECT_EQ(std::string(line), "9,,E," + std::string(256, '0') + ",,,");
    set_exists(snap(21, 9));
    snap(21, 9).lock = 1;
    strcpy(snap(21, 9).label, "CAM");
    // Register 9 is index 8. Destination 127 is written first, so its AB leads the field in lower
    // case, destination 0 ends it with 12, and the 126 between them give 252 zeros.
    SnapShotRtrXpt[0][8][0] = 0x12;
    SnapShotRtrXpt[0][8][127] = 0xAB;
    ss_snapshot_line(0, 21, 9, line, sizeof line);
    EXPECT_EQ(std::string(line), "9,CAM,L,ab" + std::string(252, '0') + "12,,,");
    // Regions end at 25 and registers at 99; anything past them gives -1.
    EXPECT_EQ(ss_snapshot_line(0, 26, 1, line, sizeof line), -1);
    EXPECT_EQ(ss_snapshot_line(0, 1, 100, line, sizeof line), -1);
}

// Bank and key lines have three fields: register, name, and E or L. The second argument of
// ss_bank_line() picks the bank kind, 0 for wipe and 1 for VQE, and the third is the region
// number, which the function turns into a bank: 2 becomes 1 and 22 becomes 4.
TEST_F(SnapshotList, BankAndKeyLines)
{
    char line[128];
    ss_bank_line(0, 0, 2, 3, line, sizeof line);
    EXPECT_STREQ(line, "3,,E");
    WipeSSAttribInfo[0][1][2].status[1] = 1;
    strcpy(WipeSSAttribInfo[0][1][2].label, "W3");
    ss_bank_line(0, 0, 2, 3, line, sizeof line);
    EXPECT_STREQ(line, "3,W3,");
    WipeSSAttribInfo[0][1][2].lock = 1;
    ss_bank_line(0, 0, 2, 3, line, sizeof line);
    EXPECT_STREQ(line, "3,W3,L");
    VqeSSAttribInfo[0][4][9].status[1] = 1;
    ss_bank_line(0, 1, 22, 10, line, sizeof line);
    EXPECT_STREQ(line, "10,,");
    KeySSAttribInfo[0][0][1][3].status[1] = 1;
    KeySSAttribInfo[0][0][1][3].lock = 1;
    // The key region counts from 0 as 4 x (region - 1) + (key - 1), so 1 is the second key of
    // region 1, while the register counts from 1.
    ss_key_line(0, 1, 4, line, sizeof line);
    EXPECT_STREQ(line, "4,,L");
    // Region 5 is a user region and has no bank, a bank ends at register 10, and key regions run
    // from 0 to 15.
    EXPECT_EQ(ss_bank_line(0, 0, 5, 1, line, sizeof line), -1);
    EXPECT_EQ(ss_bank_line(0, 0, 1, 11, line, sizeof line), -1);
    EXPECT_EQ(ss_key_line(0, 16, 1, line, sizeof line), -1);
}

// A list subscription: KILL, 99 register lines, the temporary duration.
TEST_F(SnapshotList, SubscriptionSendsKillListAndTemporaryDuration)
{
    set_exists(snap(2, 4));
    strcpy(snap(2, 4).label, "FOUR");
    SnapShotTempDuration[0][1] = 60;
    walk(CMDID_ADD, "Snapshot@Snapshot@Attribute@M/E-1@List");
    ss_kit::Entry x;
    // The arguments after the path are the client mask, the region and the kind. Mask 0x5 has bits
    // 0 and 2, so clients 0 and 2 get the lines and client 1 gets none. Kind 6 is the Snapshot
    // branch; wipe is 0, VQE 1, and keys start at 2.
    ss_kit::make_entry(x, "Snapshot@Snapshot@Attribute@M/E-1@List#", 0x5, 2, 6);
    EXPECT_EQ(decode(ktr_dec_ss_list, x), 1);
    for (int cid : {0, 2}) {
        Lines got = ss_kit::take_lines(cid);
        ASSERT_EQ(got.size(), 101u) << cid;
        EXPECT_EQ(got[0], "Snapshot@Snapshot@Attribute@M/E-1@List#KILL");
        EXPECT_EQ(got[1], "Snapshot@Snapshot@Attribute@M/E-1@List#1,,E,,,,");
        EXPECT_EQ(got[4], "Snapshot@Snapshot@Attribute@M/E-1@List#4,FOUR,,,,,");
        EXPECT_EQ(got[99], "Snapshot@Snapshot@Attribute@M/E-1@List#99,,E,,,,");
        EXPECT_EQ(got[100], "Snapshot@Snapshot@Attribute@M/E-1@Temporary Duration#60");
    }
    EXPECT_TRUE(ss_kit::take_lines(1).empty());
    // Nothing changed since: nothing more.
    EXPECT_EQ(decode(ktr_dec_ss_list, x), 1);
    EXPECT_TRUE(ss_kit::take_lines(0).empty());
    // A processor change: that register alone, no KILL.
    snap(2, 7).lock = 1;
    IsSnapShotAttribChanged[0][1][6][SS_CHANGED] = 1;
    decode(ktr_dec_ss_list, x);
    EXPECT_EQ(ss_kit::take_lines(0), (Lines{"Snapshot@Snapshot@Attribute@M/E-1@List#7,,E,,,,"}));
    // A further subscription: everything again, after KILL.
    walk(CMDID_ADD, "Snapshot@Snapshot@M/E-1@List");
    decode(ktr_dec_ss_list, x);
    Lines again = ss_kit::take_lines(0);
    ASSERT_EQ(again.size(), 101u);
    EXPECT_EQ(again[0], "Snapshot@Snapshot@Attribute@M/E-1@List#KILL");
}

// Each region has its own kill flag: the subscribers of every region get
// their KILL, not only the first list decoded.
TEST_F(SnapshotList, KillReachesEveryRegion)
{
    walk(CMDID_ADD, "Snapshot@Snapshot@Attribute@M/E-1@List");
    walk(CMDID_ADD, "Snapshot@Snapshot@Attribute@M/E-2@List");
    walk(CMDID_ADD, "Snapshot@Snapshot@Attribute@User1@List");
    ss_kit::Entry a, b, c;
    // One client per region, so a line found in a client's queue can come from one entry alone.
    ss_kit::make_entry(a, "Snapshot@Snapshot@Attribute@M/E-1@List#", 1u << 0, 2, 6);
    ss_kit::make_entry(b, "Snapshot@Snapshot@Attribute@M/E-2@List#", 1u << 1, 3, 6);
    ss_kit::make_entry(c, "Snapshot@Snapshot@Attribute@User1@List#", 1u << 2, 5, 6);
    decode(ktr_dec_ss_list, a);
    decode(ktr_dec_ss_list, b);
    decode(ktr_dec_ss_list, c);
    EXPECT_EQ(ss_kit::take_lines(0).front(), "Snapshot@Snapshot@Attribute@M/E-1@List#KILL");
    EXPECT_EQ(ss_kit::take_lines(1).front(), "Snapshot@Snapshot@Attribute@M/E-2@List#KILL");
    EXPECT_EQ(ss_kit::take_lines(2).front(), "Snapshot@Snapshot@Attribute@User1@List#KILL");
    // The same for the wipe banks, the key banks and the pattern lists.
    walk(CMDID_ADD, "Snapshot@Wipe Snapshot@M/E-1@List");
    walk(CMDID_ADD, "Snapshot@Wipe Snapshot@M/E-2@List");
    walk(CMDID_ADD, "Snapshot@Key Snapshot@Attribute@M/E-1@Key1@List");
    walk(CMDID_ADD, "Snapshot@Key Snapshot@Attribute@M/E-1@Key2@List");
    walk(CMDID_ADD, "Snapshot@Wipe Snapshot@M/E-1@Pattern Attribute");
    walk(CMDID_ADD, "Snapshot@Wipe Snapshot@M/E-2@Pattern Attribute");
    // A list entry and its decoder. Kinds 2 and 3 are Key1 and Key2 of the region; the pattern
    // lists need their own decoder.
    struct E {
        const char *path;
        int region, kind;
        DecFunc dec;
    } entries[] = {
        {"Snapshot@Wipe Snapshot@M/E-1@List#", 2, 0, ktr_dec_ss_list},
        {"Snapshot@Wipe Snapshot@M/E-2@List#", 3, 0, ktr_dec_ss_list},
        {"Snapshot@Key Snapshot@Attribute@M/E-1@Key1@List#", 2, 2, ktr_dec_ss_list},
        {"Snapshot@Key Snapshot@Attribute@M/E-1@Key2@List#", 2, 3, ktr_dec_ss_list},
        {"Snapshot@Wipe Snapshot@M/E-1@Pattern Attribute#", 2, 0, ktr_dec_ss_wipe_patternattr},
        {"Snapshot@Wipe Snapshot@M/E-2@Pattern Attribute#", 3, 0, ktr_dec_ss_wipe_patternattr},
    };
    for (const E &e : entries) {
        ss_kit::Entry x;
        ss_kit::make_entry(x, e.path, 1u << 3, e.region, e.kind);
        decode(e.dec, x);
        Lines got = ss_kit::take_lines(3);
        ASSERT_FALSE(got.empty()) << e.path;
        // The path ends in #, so the KILL line is the path with the word added.
        EXPECT_EQ(got.front(), std::string(e.path) + "KILL");
    }
}

TEST_F(SnapshotList, WipeKeyAndPatternLists)
{
    WipeSSAttribInfo[0][4][0].status[1] = 1;
    strcpy(WipeSSAttribInfo[0][4][0].label, "ONE");
    // Register 2 has a pattern but no status, the state of a register that was deleted. Decoding
    // the register list sets the pattern to 0, so the pattern list decoded afterwards reports 2,0.
    WipeSSPtnInfo[0][4][1] = 77; // register 2 is gone: its pattern goes with it
    WipeSSPtnInfo[0][4][0] = 1234;
    walk(CMDID_ADD, "Snapshot@Wipe Snapshot@P/P Sub@List");
    ss_kit::Entry w;
    ss_kit::make_entry(w, "Snapshot@Wipe Snapshot@P/P Sub@List#", 1, 22, 0);
    EXPECT_EQ(decode(ktr_dec_ss_list, w), 1);
    Lines got = ss_kit::take_lines(0);
    ASSERT_EQ(got.size(), 11u);
    EXPECT_EQ(got[1], "Snapshot@Wipe Snapshot@P/P Sub@List#1,ONE,");
    EXPECT_EQ(got[2], "Snapshot@Wipe Snapshot@P/P Sub@List#2,,E");
    EXPECT_EQ(WipeSSPtnInfo[0][4][1], 0);
    EXPECT_EQ(WipeSSPtnInfo[0][4][0], 1234);

    walk(CMDID_ADD, "Snapshot@Wipe Snapshot@P/P Sub@Pattern Attribute");
    ss_kit::Entry p;
    ss_kit::make_entry(p, "Snapshot@Wipe Snapshot@P/P Sub@Pattern Attribute#", 1, 22, 0);
    EXPECT_EQ(decode(ktr_dec_ss_wipe_patternattr, p), 1);
    got = ss_kit::take_lines(0);
    ASSERT_EQ(got.size(), 11u);
    EXPECT_EQ(got[1], "Snapshot@Wipe Snapshot@P/P Sub@Pattern Attribute#1,1234");
    EXPECT_EQ(got[2], "Snapshot@Wipe Snapshot@P/P Sub@Pattern Attribute#2,0");

    // The key list ends with the recall mode: M/E-1 Key2 (key region 5)
    // with the first and third switches on.
    KeySSRecallMode[5] = 0x02 | 0x04;
    walk(CMDID_ADD, "Snapshot@Key Snapshot@Attribute@M/E-1@Key2@List");
    ss_kit::Entry k;
    ss_kit::make_entry(k, "Snapshot@Key Snapshot@Attribute@M/E-1@Key2@List#", 1, 2, 3);
    EXPECT_EQ(decode(ktr_dec_ss_list, k), 1);
    got = ss_kit::take_lines(0);
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[0], "Snapshot@Key Snapshot@Attribute@M/E-1@Key2@List#KILL");
    EXPECT_EQ(got[4], "Snapshot@Key Snapshot@Attribute@M/E-1@Key2@List#4,,E");
    EXPECT_EQ(got[5], "Snapshot@Key Snapshot@Attribute@Recall Mode#20,true,false,true");
    // Sending the recall mode line also clears its request.
    EXPECT_EQ(IsKeySSRecallMode[5], 0);
}

// An entry whose path holds no "List" stops after its register lines and
// logs the path.
TEST_F(SnapshotList, PathWithoutList)
{
    testsupport::TempRoot root;
    std::string path = root.at("/var/log2/ss.log");
    root.write("/var/log2/ss.log", "");
    Log_Init(path.c_str(), VARNIX_LOG_SIZE);
    Log_SetLevel(3);
    walk(CMDID_ADD, "Snapshot@Snapshot@Attribute@M/E-3@List");
    ss_kit::Entry x;
    // Region 4 matches the subscription above, so the register lines are found; just the text of
    // the path is wrong.
    ss_kit::make_entry(x, "Snapshot@Snapshot@Odd#", 1, 4, 6);
    EXPECT_EQ(decode(ktr_dec_ss_list, x), 1);
    Lines got = ss_kit::take_lines(0);
    EXPECT_EQ(got.size(), 100u);
    // The decoder stops before the temporary duration, so its request stays pending.
    EXPECT_EQ(IsSnapShotTempDuration[0][3], 1);
    Log_SetLevel(10);
    EXPECT_NE(root.read("/var/log2/ss.log").find("ktr_dec_ss_list: invalid command [Snapshot@Snapshot@Odd#]."),
              std::string::npos);
}

} // namespace
