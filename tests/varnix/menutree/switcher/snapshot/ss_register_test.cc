// The Snapshot branch: its tables, the region masks, and the register
// commands (lock, unlock, copy, move, swap, rename, delete, store, recall,
// current register) walked from the root to the bytes they send, with the
// values that are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varnix/support/ss_kit.h"
#include "varnix/menutree/swr_std.h"
#include "varnix/menutree/switcher/snapshot/snapshot.h"
#include "varnix/menutree/switcher/snapshot/ss_common.h"
#include "varnix/menutree/switcher/snapshot/ss_master.h"

namespace {

using ss_kit::walk;
using Msgs = std::vector<std::string>;

// Resets the shared tables before a test, then walks text commands from the menu root and compares
// the bytes they would send. The tests on table rows need no walk: they look rows up by name and
// check what the walk relies on, namely command words, child tables and the encode and decode
// functions. The decoder tests feed switcher messages in and read back the text.
class SnapshotRegister : public ::testing::Test {
protected:
    void SetUp() override { ss_kit::reset(); }
};

// Searches a menu table up to the row with a null name that ends it. The match is exact, case
// included, and the first one wins. The result is nullptr when there is none, so callers assert on
// it before using the row.
const CmdString_t *row_named(const CmdString_t *table, const char *name)
{
    for (const CmdString_t *r = table; r->name != nullptr; r++)
        if (std::string(r->name) == name)
            return r;
    return nullptr;
}

TEST_F(SnapshotRegister, RootAndKindRows)
{
    const CmdString_t *root = row_named(Topmenu_tbl, "Snapshot");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->child, Snapshot_tbl);
    EXPECT_EQ(root->commondata, commondata(CD_EA, 0x21));
    // Snapshot and Key Snapshot share one child table, and Wipe and VQE Snapshot share another.
    // The CD_NUMARG2 value of the row is what tells the kinds apart further down: 6, 2, 0 and 1.
    struct KindRow {
        const char *name;
        uint32_t commondata;
        const CmdString_t *child;
    } rows[] = {
        {"Master Snapshot", commondata(CD_AID, 15), SnapshotV01_tbl},
        {"Snapshot", commondata(CD_NUMARG2, 6), SnapshotSnapshot_tbl},
        {"Wipe Snapshot", commondata(CD_NUMARG2, 0), SnapshotSubSnapshot_tbl},
        {"VQE Snapshot", commondata(CD_NUMARG2, 1), SnapshotSubSnapshot_tbl},
        {"Key Snapshot", commondata(CD_NUMARG2, 2), SnapshotSnapshot_tbl},
    };
    int i = 0;
    for (const CmdString_t *r = Snapshot_tbl; r->name != nullptr; r++, i++) {
        // Keeps rows[i] within its five entries if the table has more; the count after the loop
        // catches a table that has fewer.
        ASSERT_LT(i, 5);
        EXPECT_STREQ(r->name, rows[i].name);
        EXPECT_EQ(r->commondata, rows[i].commondata) << r->name;
        EXPECT_EQ(r->child, rows[i].child) << r->name;
    }
    EXPECT_EQ(i, 5);
    // Clip events have their table, whose rows begin with the user regions.
    const CmdString_t *clip = row_named(SnapshotSnapshot_tbl, "Clip Event");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->child, SnapshotSnapshotClipRegion_tbl);
    EXPECT_STREQ(SnapshotSnapshotClipRegion_tbl[0].name, "User1");
}

// Register operation rows: both tables, their command words, the flag byte.
TEST_F(SnapshotRegister, RegisterOperationRows)
{
    // An operation has the same second command word in both tables, and the first word separates
    // them: 08 for snapshots, 53 for the sub snapshots. A put sets bit 7 of the first word, so
    // Lock goes out as 88 86 or D3 86.
    struct Op {
        const char *name;
        uint16_t cmd2;
    } ops[] = {{"Lock", 0x86}, {"UnLock", 0x87}, {"Copy", 0x82}, {"Move", 0x83},
               {"Swap", 0x84}, {"Rename", 0x0D}, {"Delete", 0x81}};
    for (const Op &o : ops) {
        const CmdString_t *s = row_named(SnapshotSnapshot_tbl, o.name);
        const CmdString_t *w = row_named(SnapshotSubSnapshot_tbl, o.name);
        ASSERT_NE(s, nullptr) << o.name;
        ASSERT_NE(w, nullptr) << o.name;
        EXPECT_EQ(s->cmd1, 0x08) << o.name;
        EXPECT_EQ(w->cmd1, 0x53) << o.name;
        EXPECT_EQ(s->cmd2, o.cmd2) << o.name;
        EXPECT_EQ(w->cmd2, o.cmd2) << o.name;
        EXPECT_EQ(s->commondata >> 24, 0x46u) << o.name;
        EXPECT_EQ(w->commondata >> 24, 0x46u) << o.name;
        EXPECT_EQ(s->encfunc, ktr_enc_ss_register);
        EXPECT_EQ(s->decfunc, ktr_dec_ss_register);
        EXPECT_EQ(w->encfunc, ktr_enc_sub_ss_register);
        EXPECT_EQ(w->decfunc, ktr_dec_sub_ss_register);
    }
    // This row sits among the register operations but is a plain setting, handled by the standard
    // byte functions.
    const CmdString_t *mp2 = row_named(SnapshotSnapshot_tbl, "MP2 Auto Correct");
    ASSERT_NE(mp2, nullptr);
    EXPECT_EQ(mp2->commondata, commondata(CD_EA, 0x21));
    EXPECT_EQ(mp2->encfunc, ktr_enc_byte_std);
    EXPECT_EQ(mp2->decfunc, ktr_dec_byte_std);
}

// "XPT Hold" and "Xpt Hold" are two rows of the same attribute.
TEST_F(SnapshotRegister, BothHoldRowSpellings)
{
    const CmdString_t *upper = row_named(SnapshotSnapshotAttrib_tbl, "XPT Hold");
    const CmdString_t *mixed = row_named(SnapshotSnapshotAttrib_tbl, "Xpt Hold");
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(mixed, nullptr);
    // They must be separate rows, or the comparison below would check one row against itself.
    EXPECT_NE(upper, mixed);
    for (const CmdString_t *r : {upper, mixed}) {
        EXPECT_EQ(r->cmd1, 0x08);
        EXPECT_EQ(r->cmd2, 0x06);
        EXPECT_EQ(r->encfunc, ktr_enc_ss_attribute);
    }
    ss_kit::Walked a = walk(CMDID_PUT, "Snapshot@Snapshot@Attribute@XPT Hold#1,2,2,AU3D2");
    ss_kit::Walked b = walk(CMDID_PUT, "Snapshot@Snapshot@Attribute@Xpt Hold#1,2,2,AU3D2");
    EXPECT_EQ(a.result, 0);
    EXPECT_EQ(a.messages, b.messages);
    // Without this check two empty message lists would also pass as equal.
    EXPECT_EQ(a.messages.size(), 1u);
}

// A mask as text, the region it leads to, and the word it is read into. The word is compared just
// for texts that give a region.
struct MaskCase {
    const char *text;
    int main;
    uint32_t word;
};

TEST_F(SnapshotRegister, MainRegionOfAMask)
{
    // The main region is the lowest bit set, counted from 1: 30000 has bits 16 and 17 and gives
    // 17. Reading stops at the first character that is not a hex digit, so 4G counts as 4 and
    // gives 3. With one word, eight digits are too many and give 0, as do an empty text and a zero
    // mask.
    const MaskCase cases[] = {
        {"6", 2, 0x6},       {"100000", 21, 0x100000}, {"1", 1, 1},          {"0", 0, 0},
        {"80", 8, 0x80},     {"1000000", 25, 0x1000000}, {"1234567", 1, 0x1234567}, {"abc", 3, 0xABC},
        {"12345678", 0, 0},  {"", 0, 0},              {"30000", 17, 0x30000}, {"4G", 3, 4},
    };
    for (const MaskCase &c : cases) {
        // Starts with all bits set, so a call that leaves the word alone is noticed.
        uint32_t w = 0xFFFFFFFF;
        EXPECT_EQ(get_ss_main_region(c.text, &w, 1), c.main) << c.text;
        if (c.main != 0) {
            EXPECT_EQ(w, c.word) << c.text;
        }
    }
    uint32_t words[2] = {};
    // Two words: groups of eight counted from the text's start, the last
    // group (a short one) in word 0.
    EXPECT_EQ(get_ss_main_region("100000000", words, 2), 61);
    EXPECT_EQ(words[0], 0u);
    EXPECT_EQ(words[1], 0x10000000u);
    // Here word 0 holds 2 and word 1 holds 1. The low word is looked at first, so the result is 2
    // and not 33.
    EXPECT_EQ(get_ss_main_region("000000012", words, 2), 2);
    EXPECT_EQ(words[0], 2u);
    EXPECT_EQ(words[1], 1u);
    // Asking for 11 words gives 0, although the text itself is a good mask.
    EXPECT_EQ(get_ss_main_region("1", words, 11), 0);
}

// A command with its verb, the result of the walk and the complete messages in sending order. A
// result of 0 with no messages means the command was accepted but had nothing to send, which is
// different from a refusal with -1.
struct PathCase {
    int cmdid;
    const char *path;
    int result;
    Msgs messages;
};

// Mask 6 has bits 1 and 2, so Lock#6,3,7 gives one message for region 2 and one for region 3,
// ending in their masks 02 00 and 04 00. The third byte counts the bytes after it. Key, wipe and
// VQE messages name a region by two bytes instead: M/E-1 is 42, followed by 24 for wipe, 25 for
// VQE, or 11 plus the key number. Key mask 20 is bit 4 x 1 + 2 = 6, region 2 and key 2, hence 42
// 13.
const PathCase kPaths[] = {
    // Snapshot registers of the switcher regions, M/E-1 first.
    {CMDID_PUT, "Snapshot@Snapshot@Lock#6,3,7", 0,
     {"01 03 08 21 88 86 03 07 00 02 00", "01 03 08 21 88 86 03 07 00 04 00"}},
    {CMDID_PUT, "Snapshot@Snapshot@UnLock#6,3,7", 0,
     {"01 03 08 21 88 87 03 07 00 02 00", "01 03 08 21 88 87 03 07 00 04 00"}},
    {CMDID_SET, "Snapshot@Snapshot@Delete#10,2,4", 0, {"01 03 08 21 88 81 02 04 00 00 01"}},
    {CMDID_PUT, "Snapshot@Snapshot@Delete#1000000,9,9", 0, {"01 03 08 21 88 81 09 09 00 80 00"}},
    {CMDID_PUT, "Snapshot@Snapshot@Rename#2,5,ABCDEFGHIJ", 0,
     {"01 03 0E 21 88 0D 05 02 00 41 42 43 44 45 46 47 48"}},
    {CMDID_PUT, "Snapshot@Snapshot@Rename#2,5,ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456", 0,
     {"01 03 0E 21 88 0D 05 02 00 41 42 43 44 45 46 47 48"}},
    {CMDID_PUT, "Snapshot@Snapshot@Rename#1,5,ABC", 0, {"01 03 0E 21 88 0D 05 01 00 41 42 43 00 00 00 00 00"}},
    {CMDID_PUT, "Snapshot@Snapshot@Rename#800,99,", 0, {"01 03 0E 21 88 0D 63 00 80 00 00 00 00 00 00 00 00"}},
    {CMDID_PUT, "Snapshot@Snapshot@Copy#2,1,3,4,10,true", 0, {"01 03 0B 21 88 82 01 03 0A 02 00 04 00 01"}},
    {CMDID_PUT, "Snapshot@Snapshot@Move#1,1,1,200000,5,W", 0, {"01 03 0B 21 88 83 01 01 05 01 00 10 00 03"}},
    {CMDID_PUT, "Snapshot@Snapshot@Swap#1000000,1,1,1,1,false", 0, {"01 03 0B 21 88 84 01 01 01 80 00 01 00 03"}},
    // Router registers: panel messages of area 0x13.
    {CMDID_PUT, "Snapshot@Snapshot@Lock#100000,3,7", 0,
     {"00 04 00 07 00 13 80 01 00 03 03", "00 04 00 07 00 13 80 01 00 04 03", "00 04 00 07 00 13 80 01 00 05 03",
      "00 04 00 07 00 13 80 01 00 06 03", "00 04 00 07 00 13 80 01 00 07 03"}},
    {CMDID_PUT, "Snapshot@Snapshot@UnLock#100000,3,4", 0,
     {"00 04 00 07 00 13 80 01 00 03 02", "00 04 00 07 00 13 80 01 00 04 02"}},
    {CMDID_PUT, "Snapshot@Snapshot@Lock#100000,7,3", 0, {}},
    {CMDID_PUT, "Snapshot@Snapshot@Rename#100000,5,RTR1", 0,
     {"00 04 00 0E 00 13 80 00 00 05 52 54 52 31 00 00 00 00"}},
    {CMDID_PUT, "Snapshot@Snapshot@Delete#100000,2,4", 0, {"00 04 00 08 00 13 81 02 00 02 00 04"}},
    {CMDID_PUT, "Snapshot@Snapshot@Copy#100000,1,2,100000,7,true", 0,
     {"00 04 00 0B 00 13 81 00 00 01 00 02 00 07 01"}},
    // Mixed: switcher regions in order, then the router.
    {CMDID_PUT, "Snapshot@Snapshot@Lock#100001,4,4", 0,
     {"01 03 08 21 88 86 04 04 00 01 00", "00 04 00 07 00 13 80 01 00 04 03"}},
    // Other verbs: the header alone (the router: its area alone).
    {CMDID_ADD, "Snapshot@Snapshot@Lock#6", 0, {"01 03 03 21 08 86", "01 03 03 21 08 86"}},
    {CMDID_GET, "Snapshot@Snapshot@Lock#100000", 0, {"00 04 00 02 00 13"}},
    {CMDID_ADD, "Snapshot@Snapshot@Lock", 0, {}},
    // Key snapshots: mask bit 4 x (region - 1) + key.
    {CMDID_PUT, "Snapshot@Key Snapshot@Lock#20,1,2", 0, {"01 03 08 21 D3 86 01 02 00 42 13"}},
    {CMDID_PUT, "Snapshot@Key Snapshot@Rename#1,3,K", 0, {"01 03 0E 21 D3 0D 03 41 12 4B 00 00 00 00 00 00 00"}},
    {CMDID_PUT, "Snapshot@Key Snapshot@Copy#1,1,1,8000,2,true", 0, {"01 03 0B 21 D3 82 01 01 02 41 12 44 15 01"}},
    {CMDID_PUT, "Snapshot@Key Snapshot@Delete#8001,4,4", 0,
     {"01 03 08 21 D3 81 04 04 00 41 12", "01 03 08 21 D3 81 04 04 00 44 15"}},
    {CMDID_ADD, "Snapshot@Key Snapshot@Lock#1", 0, {}},
    // Wipe and VQE-wipe snapshots: bank regions only.
    {CMDID_PUT, "Snapshot@Wipe Snapshot@Lock#300003,1,10", 0,
     {"01 03 08 21 D3 86 01 0A 00 41 24", "01 03 08 21 D3 86 01 0A 00 42 24", "01 03 08 21 D3 86 01 0A 00 4D 24"}},
    {CMDID_PUT, "Snapshot@Wipe Snapshot@Lock#10,1,10", 0, {}},
    {CMDID_PUT, "Snapshot@VQE Snapshot@Rename#1,2,XY", 0, {"01 03 0E 21 D3 0D 02 41 25 58 59 00 00 00 00 00 00"}},
    {CMDID_PUT, "Snapshot@Wipe Snapshot@Copy#2,1,2,4,3,true", 0, {"01 03 0B 21 D3 82 01 02 03 42 24 43 24 01"}},
    {CMDID_PUT, "Snapshot@VQE Snapshot@Swap#1000000,5,5,200000,6,no", 0,
     {"01 03 0B 21 D3 84 05 05 06 50 25 4D 25 03"}},
    {CMDID_PUT, "Snapshot@Wipe Snapshot@Copy#10,1,2,2,3,true", -1, {}},
    {CMDID_PUT, "Snapshot@Wipe Snapshot@Copy#2,1,2,100000,3,true", -1, {}},
    // Store and recall of wipe, VQE-wipe and key snapshots.
    {CMDID_PUT, "Snapshot@Wipe Snapshot@Recall#3,4", 0, {"01 03 05 21 D1 04 41 24", "01 03 05 21 D1 04 42 24"}},
    {CMDID_PUT, "Snapshot@VQE Snapshot@Store#200000,2", 0, {"01 03 05 21 D0 02 4D 25"}},
    {CMDID_READ, "Snapshot@Wipe Snapshot@Recall#1", 0, {"01 03 04 21 51 41 24"}},
    {CMDID_GET, "Snapshot@Wipe Snapshot@Recall#1", 0, {}},
    {CMDID_READ, "Snapshot@Wipe Snapshot@Store#1", 0, {}},
    {CMDID_PUT, "Snapshot@Key Snapshot@Recall#21, 3", 0, {"01 03 05 21 D1 03 41 12", "01 03 05 21 D1 03 42 13"}},
    {CMDID_PUT, "Snapshot@Key Snapshot@Attribute@Recall#1, 2", 0, {"01 03 05 21 D1 02 41 12"}},
    {CMDID_PUT, "Snapshot@Key Snapshot@Store#1,2", 0, {"01 03 05 21 D0 02 41 12"}},
    {CMDID_PUT, "Snapshot@Snapshot@Recall#6,3", 0, {}},
    // Snapshot store and recall through Misc and the region row.
    {CMDID_PUT, "Snapshot@Snapshot@Misc@M/E-2@Store#12", 0, {"01 03 05 21 80 0C 04 00"}},
    {CMDID_PUT, "Snapshot@Snapshot@Misc@User3@Recall#7", 0, {"01 03 05 21 90 07 00 04"}},
    {CMDID_ADD, "Snapshot@Snapshot@Misc@P/P Sub@Recall", 0, {"01 03 04 21 10 10 00"}},
    {CMDID_GET, "Snapshot@Snapshot@Misc@M/E-1 Sub@Store", 0, {"01 03 04 21 00 20 00"}},
    {CMDID_ASSIGN, "Knob1#Snapshot@Snapshot@Misc@P/P@Store", -1, {}},
    {CMDID_PUT, "Snapshot@Key Snapshot@Misc@P/P@Store#3", -1, {}},
    {CMDID_PUT, "Snapshot@Snapshot@Misc@RTR@Store#1", -2, {}},
    // Current registers and the MP2 setting.
    {CMDID_ADD, "Snapshot@Snapshot@Current Register", 0, {"01 03 03 21 08 0E"}},
    {CMDID_READ, "Snapshot@VQE Snapshot@M/E-2 Sub@Current Register", 0, {"01 03 05 21 53 0E 4F 25"}},
    {CMDID_ADD, "Snapshot@Wipe Snapshot@M/E-2@Current Register", 0, {}},
    {CMDID_PUT, "Snapshot@Snapshot@MP2 Auto Correct#On", 0, {"01 03 04 21 89 00 01"}},
    {CMDID_PUT, "Snapshot@Snapshot@MP2 Auto Correct#maybe", -1, {}},
};

// Besides the bytes, the table fixes some edge cases. Names are cut to eight characters and filled
// up with zeros. The router takes lock and unlock one register at a time, so 3,7 gives five
// messages and a reversed 7,3 gives none, while its delete sends the range in one message. A lock
// on a region without a wipe bank is accepted and sends nothing, but a copy from or to such a
// region returns -1.
TEST_F(SnapshotRegister, PathsToTheirBytes)
{
    for (const PathCase &c : kPaths) {
        ss_kit::Walked w = walk(c.cmdid, c.path);
        EXPECT_EQ(w.result, c.result) << c.path;
        // Compares the lists whole, so an extra message or a different order fails too.
        EXPECT_EQ(w.messages, c.messages) << c.path;
    }
}

// Values a text client may send that are refused whole: nothing is sent.
TEST_F(SnapshotRegister, RefusedValuesSendNothing)
{
    // The limits probed are registers 1 to 99, or 4 for keys and 10 for wipe banks, and masks up
    // to 1000000, which is region 25; key masks end at 8000. Wrong field counts, empty fields,
    // signs, trailing letters and numbers too large for an int are refused as well, and so are
    // names holding a tab or a comma.
    const char *refused[] = {
        "Snapshot@Snapshot@Lock#6,0,7",
        "Snapshot@Snapshot@Lock#6,3,100",
        "Snapshot@Snapshot@Lock#G,3,7",
        "Snapshot@Snapshot@Lock#12345678,3,7",
        "Snapshot@Snapshot@Lock#2000000,3,7",
        "Snapshot@Snapshot@Lock#0,3,7",
        "Snapshot@Snapshot@Lock#6,3",
        "Snapshot@Snapshot@Lock#6,3,7,8",
        "Snapshot@Snapshot@Lock#6,3x,7",
        "Snapshot@Snapshot@Lock#6,,7",
        "Snapshot@Snapshot@Lock#6,-3,7",
        "Snapshot@Snapshot@Lock#6,99999999999,7",
        "Snapshot@Snapshot@Rename#2,5,A\tB",
        "Snapshot@Snapshot@Rename#2,5,A,B",
        "Snapshot@Snapshot@Copy#1000,1,2,2,3,true",
        "Snapshot@Snapshot@Copy#2,1,3,4,0,true",
        "Snapshot@Snapshot@Copy#2,1,3,,10,true",
        "Snapshot@Key Snapshot@Lock#10000,1,1",
        "Snapshot@Key Snapshot@Lock#1,1,5",
        "Snapshot@Key Snapshot@Recall#1",
        "Snapshot@Key Snapshot@Recall#1,2,3",
        "Snapshot@Wipe Snapshot@Recall#3,11",
        "Snapshot@Wipe Snapshot@Lock#1,1,11",
        "Snapshot@Snapshot@Misc@P/P@Store#0",
        "Snapshot@Snapshot@Misc@P/P@Store#100",
        "Snapshot@Snapshot@Misc@P/P@Store#abc",
        "Snapshot@Snapshot@Misc@P/P@Store#",
    };
    for (const char *path : refused) {
        ss_kit::Walked w = walk(CMDID_PUT, path);
        EXPECT_EQ(w.result, -1) << path;
        // Several of these masks name two regions, so this also shows that the values are checked
        // before the message for the first region is built.
        EXPECT_TRUE(w.messages.empty()) << path;
    }
}

// The record's region is set to the last region acted on when it had none.
TEST_F(SnapshotRegister, LastRegionActedOn)
{
    // Regions 2 and 3 are handled in rising order, which leaves 3 in the record.
    EXPECT_EQ(walk(CMDID_PUT, "Snapshot@Snapshot@Lock#6,3,7").record.num_arg1, 3);
    // The reversed range sends nothing, yet the router still counts as the last region acted on.
    EXPECT_EQ(walk(CMDID_PUT, "Snapshot@Snapshot@Lock#100000,7,3").record.num_arg1, 21);
    // Mask 21 has bits 0 and 5: region 1 with key 1, then region 2 with key 2. The record keeps
    // the region, 2, and not the key region.
    EXPECT_EQ(walk(CMDID_PUT, "Snapshot@Key Snapshot@Recall#21,3").record.num_arg1, 2);
}

// Register commands in dual operation go to both switchers of this panel.
TEST_F(SnapshotRegister, BothSwitchersAndUnitPrefix)
{
    // The mode has to be set before the walk, which looks at it when it picks the switchers to
    // send to.
    swr_kit::set_panel_mode(3); // dual processor
    // Prefix 48 reaches both switchers, seen in the first bytes 01 and 02, while prefix 32 below
    // reaches the second one alone.
    ss_kit::Walked w = walk(CMDID_PUT, "48@Snapshot@Snapshot@Lock#2,1,1");
    EXPECT_EQ(w.messages, (Msgs{"01 03 08 21 88 86 01 01 00 02 00", "02 03 08 21 88 86 01 01 00 02 00"}));
    w = walk(CMDID_PUT, "32@Snapshot@Wipe Snapshot@Recall#1,2");
    EXPECT_EQ(w.messages, (Msgs{"02 03 05 21 D1 02 41 24"}));
}

TEST_F(SnapshotRegister, CurrentRegisterAndStoreRecallDecoders)
{
    // The current register of each region, as the switcher reports it.
    swr_kit::Bytes item{0x01, 0x03, 19, 0x21, 0x08, 0x0E};
    for (int i = 1; i <= 16; i++)
        item.push_back(static_cast<uint8_t>(i * 3));
    swr_kit::mirror_write(item);
    // The walk supplies the record that subscribe() ties to the message header, as a client's add
    // command would.
    ss_kit::Walked w = walk(CMDID_ADD, "Snapshot@Snapshot@Current Register");
    swr_kit::Subscription s;
    swr_kit::subscribe(s, {0x01, 0x03, 0x03, 0x21, 0x08, 0x0E}, w.record);
    EXPECT_EQ(swr_kit::decode_with(ktr_dec_ss_current_register, s), "3,6,9,12,15,18,21,24,27,30,33,36,39,42,45,48");
    // Once the message is marked as sent, the decoder has no change to report and gives an empty
    // text. TallyMode 1 makes it give the values again without a change.
    swr_kit::mirror_sent({0x01, 0x03, 0x03, 0x21, 0x08, 0x0E});
    EXPECT_EQ(swr_kit::decode_with(ktr_dec_ss_current_register, s), "");
    TallyMode = 1;
    EXPECT_EQ(swr_kit::decode_with(ktr_dec_ss_current_register, s), "3,6,9,12,15,18,21,24,27,30,33,36,39,42,45,48");
    // TallyMode is a global, so it goes back to 0 before the store decoder runs.
    TallyMode = 0;

    // The register last stored in M/E-2 (mask A bit 2).
    swr_kit::mirror_write({0x01, 0x03, 0x05, 0x21, 0x80, 0x07, 0x04, 0x00});
    w = walk(CMDID_ADD, "Snapshot@Snapshot@Misc@M/E-2@Store");
    swr_kit::Subscription t;
    swr_kit::subscribe(t, {0x01, 0x03, 0x04, 0x21, 0x00, 0x04, 0x00}, w.record);
    EXPECT_EQ(swr_kit::decode_with(ktr_dec_ss_storerecall, t), "7");
}

TEST_F(SnapshotRegister, RegisterRowsHaveNoText)
{
    swr_kit::Subscription s;
    // A Lock record serves for all seven decoders, as they are expected to give no text whatever
    // the row.
    ClientCmdData_t r = swr_kit::make_record(row_named(SnapshotSnapshot_tbl, "Lock"), CMDID_ADD, "", 0x21);
    swr_kit::subscribe(s, {0x01, 0x03, 0x03, 0x21, 0x08, 0x86}, r);
    for (DecFunc dec : {ktr_dec_ss_register, ktr_dec_sub_ss_register, ktr_dec_ss_keystorerecall,
                        ktr_dec_ss_wipestorerecall, ktr_dec_sub_ss_currrentreg, ktr_dec_ss_attribute,
                        ktr_dec_key_ss_attribute}) {
        // Starts at 0, so the 1 checked below has to come from the decoder call.
        int result = 0;
        EXPECT_EQ(swr_kit::decode_with(dec, s, &result), "");
        EXPECT_EQ(result, 1);
    }
}

} // namespace
