// Panel Config: the rows of the module configuration, the refusal of
// words outside a panel leaf's table, and the external bus link: the
// master-bus list, the tally matrix names, the three link tables with
// their puts, initial reads, hook and list decoders.
#include "tests/varnix/support/nb_kit.h"
#include "varnix/menutree/engsetup/menu_engsetup_v02.h"
#include "varnix/menutree/codec_needs.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using nb_kit::Encoded;
using nb_kit::encode_with;
using nb_kit::Subscription;

// A leaf below a table, found as the daemon's walk finds it, with the
// commondata of every row on the path applied after base.
struct Leaf {
    // Both members start empty, so a Leaf with a null row is how find() says that a path does not
    // exist. run() checks row before it uses it; decode() does not, so it needs a leaf that was
    // found.
    ClientCmdData_t r{};
    const CmdString_t *row = nullptr;
};

// Goes down one table level for each part of the path and gives back the last row with the record
// gathered on the way. The first part that no row matches ends the walk with an empty Leaf, which
// also drops what the upper levels had gathered. An empty path leaves row null as well.
Leaf find(const CmdString_t *tbl, uint32_t base, const std::string &path)
{
    Leaf l;
    memset(&l.r, 0, sizeof l.r);
    // The base goes in before the rows, because a row further down can replace what was set above
    // it: the base 0x5000A gives aid 0x0A, while a leaf below "External Bus Link" ends with aid
    // 0x0C.
    abstract_commondata(base, &l.r);
    std::vector<std::string> names;
    std::stringstream ss(path);
    // Only '@' separates the parts, so blanks, slashes and dashes stay in the names: "M/E
    // Assign@4th Row" gives "M/E Assign" and "4th Row".
    for (std::string n; std::getline(ss, n, '@');)
        names.push_back(n);
    const CmdString_t *at = tbl;
    for (size_t i = 0; i < names.size(); i++) {
        const CmdString_t *row = nullptr;
        for (const CmdString_t *r = at; r->name != nullptr; r++)
            if (names[i] == r->name) {
                // The first row of that name is taken, and later rows of the same name are not
                // looked at. A row with a null name ends the table.
                row = r;
                break;
            }
        if (row == nullptr)
            return Leaf{};
        abstract_commondata(row->commondata, &l.r);
        l.row = row;
        // A row without a child table leaves the search standing on itself. That has no effect
        // when it is the last part; with a part left over, the search would go on from this row
        // through the ones after it, so a path has to end at its leaf.
        at = row->child != nullptr ? row->child : row;
    }
    // encode_with() is given the encoder and the record but not the row, so the row found travels
    // inside the record.
    l.r.cmdargp = l.row;
    return l;
}

// Config rows: the "Config" row of "Engineering Setup@Panel" sets aid 0x0A.
Leaf cfg(const std::string &path) { return find(EngSetupV02H01_tbl, 0x5000A, path); }

// Takes the leaf by value, so the verb and the value set here do not reach the caller's copy,
// which can then be decoded or run again with another verb. A missing row or encoder gives -2,
// which differs from both the 0 and the -1 that the tests expect.
Encoded run(Leaf l, int cmdid, const std::string &value = "")
{
    // An ASSERT cannot stand in a function that returns a value, so this only records the failure
    // and the test below it keeps the null row from being used.
    EXPECT_NE(l.row, nullptr);
    if (l.row == nullptr || l.row->encfunc == nullptr)
        return Encoded{-2, {}, 0};
    l.r.cmdid = cmdid;
    // A value longer than the record's field is cut to fit and still ends with a 0.
    snprintf(l.r.value, sizeof l.r.value, "%s", value.c_str());
    return encode_with(l.row->encfunc, l.r);
}

// The tests read and change the link tables, their refcounts and the changed flags directly, and
// these are globals. Expected values such as a refcount of 1 after one subscription, or a changed
// flag of 0, hold only when each test starts from cleared tables.
class PanelConfig : public ::testing::Test {
protected:
    void SetUp() override
    {
        mirror_kit::reset_daemon();
        TallyMode = 0;
        codec_side_tables_clear();
    }
    // Cleared a second time here so that tests of other fixtures in the same process do not start
    // with this test's subscriptions.
    void TearDown() override { codec_side_tables_clear(); }
    // The list decoder of a leaf after a subscription of client 0.
    int decode(const Leaf &l)
    {
        // The subscription is built anew on each call and holds no messages. What makes a second
        // decode() differ from the first therefore lies in the daemon's own tables and not in this
        // block.
        Subscription s;
        nb_kit::subscribe(s, std::vector<swr_kit::Bytes>{}, l.r, "EB#");
        // The tests look at the return value and at the lines queued for the client, not at this
        // buffer: a list decoder sends its entries one by one, each behind the "EB#" given above.
        char value[512] = {};
        return l.row->decfunc(&s.block, &s.entry, value, sizeof value);
    }
    std::vector<std::string> lines()
    {
        // The lines are copied before the queue is emptied, so each call gives just what was sent
        // since the one before. Tests rely on this when they call lines() merely to throw away the
        // initial sending.
        std::vector<std::string> l = nb_kit::client_lines(0);
        remove_all_client_sendqueue(0);
        return l;
    }
    nb_kit::TestLog tlog;
};

// Starts from the same table and base as cfg(), so ext("Clear") equals cfg("External Bus
// Link@Clear").
Leaf ext(const std::string &leaf) { return find(EngSetupV02H01_tbl, 0x5000A, "External Bus Link@" + leaf); }

} // namespace

// ---- the master-bus sources ---------------------------------------------------------

TEST_F(PanelConfig, MasterBusSourceNames)
{
    // Source numbers count from 1 and the array from 0, hence the minus one below. The rows sit at
    // the borders of the groups: each M/E and the P/P takes 13 numbers, so 13 closes M/E-1 and 14
    // opens M/E-2, and AUX1 at 55 puts AUX48 at 102.
    const std::pair<int, const char *> rows[] = {
        {1, "M/E-1 Program"},      {2, "M/E-1 Preset"},          {13, "M/E-1 VQE External"},
        {14, "M/E-2 Program"},     {26, "M/E-2 VQE External"},   {27, "M/E-3 Program"},
        {40, "P/P Program"},       {52, "P/P VQE External"},     {53, "Frame Memory Source 1"},
        {54, "Frame Memory Source 2"}, {55, "AUX1"},             {102, "AUX48"},
        {103, "MON1"},             {110, "MON8"},                {111, "VQE Utility 1"},
        {114, "CCR 2"},            {115, "M/E-1 Sub Program"},   {121, "P/P Sub Program"},
        {122, "P/P Sub Preset"},
    };
    for (auto &r : rows)
        EXPECT_STREQ(val_extbuslinkmasterbussource[r.first - 1], r.second) << r.first;
    // Number 122 is the last source, at index 121; the entry behind it is an empty string. The
    // list test below expects the same 122 lines.
    EXPECT_STREQ(val_extbuslinkmasterbussource[122], "");
}

TEST_F(PanelConfig, MasterBusListIsSentOncePerRead)
{
    Leaf l = ext("Master Bus List");
    // lines() reads the queue of client 0, so the request has to come from that client.
    l.r.cid = 0;
    EXPECT_EQ(run(l, CMDID_READ).result, 0);
    EXPECT_EQ(run(l, CMDID_FIRST_SUBSCRIBER).result, 0);
    EXPECT_EQ(decode(l), 1);
    std::vector<std::string> got = lines();
    // The size is asserted, not just expected, because front() and back() must not be called on an
    // empty vector.
    ASSERT_EQ(got.size(), 122u);
    EXPECT_EQ(got.front(), "EB#1,M/E-1 Program");
    EXPECT_EQ(got.back(), "EB#122,P/P Sub Preset");
    // A second pass without a new read: nothing pending.
    EXPECT_EQ(decode(l), -1);
    EXPECT_TRUE(lines().empty());
    // Refused verbs: no message, -1.
    for (int v : {CMDID_PUT, CMDID_GET, CMDID_ASSIGN, CMDID_SET, CMDID_RAW, CMDID_DEFAULT})
        EXPECT_EQ(run(l, v).result, -1) << v;
}

TEST_F(PanelConfig, TallyMatrixNamesHaveTheirDefaults)
{
    // The number in a name is the index plus one. Up to 999 it follows a prefix with three digits,
    // so index 998 gives IN999; from 1000 on the bare number stands alone, and both tables then
    // hold the same text.
    const std::tuple<int, const char *, const char *> rows[] = {
        {0, "IN001", "OUT001"}, {998, "IN999", "OUT999"}, {999, "1000", "1000"}, {1023, "1024", "1024"}};
    for (auto &[i, src, dst] : rows) {
        EXPECT_STREQ(TallyMatrixName_src[i].name, src) << i;
        EXPECT_STREQ(TallyMatrixName_dst[i].name, dst) << i;
    }
}

TEST_F(PanelConfig, NameListsSendEveryOwedEntry)
{
    Leaf src = ext("S-BUS Src Name List");
    // The first subscriber makes all 1024 entries owed, and one decoder pass sends them all. The
    // number in a line counts from 1, so the line at index 998 is for entry 999.
    EXPECT_EQ(run(src, CMDID_FIRST_SUBSCRIBER).result, 0);
    EXPECT_EQ(decode(src), 1);
    std::vector<std::string> got = lines();
    ASSERT_EQ(got.size(), 1024u);
    EXPECT_EQ(got[0], "EB#1,IN001");
    EXPECT_EQ(got[1023], "EB#1024,1024");
    // With nothing owed the name lists still return 1 and send no line, unlike the Master Bus
    // List, which returns -1 on such a pass.
    EXPECT_EQ(decode(src), 1);
    EXPECT_TRUE(lines().empty());
    Leaf dst = ext("S-BUS Dst Name List");
    EXPECT_EQ(run(dst, CMDID_FIRST_SUBSCRIBER).result, 0);
    EXPECT_EQ(decode(dst), 1);
    got = lines();
    ASSERT_EQ(got.size(), 1024u);
    EXPECT_EQ(got[998], "EB#999,OUT999");
}

// ---- link puts --------------------------------------------------------------------------

TEST_F(PanelConfig, LinkPutsSendTheirBytes)
{
    // Bytes four and five, counted from 1, are not part of the count: 00 09 in the first row
    // counts the nine bytes after it, from the aid 00 0C to the last value. A put sets 0x8000 in
    // the command, so 0x5001 goes out as D0 01.
    struct Row {
        const char *leaf;
        const char *value;
        const char *bytes; // empty: refused
    };
    // A 0 or a field left out means unset and goes out as FF, or FF FF where the field has two
    // bytes, but the last field of the matrix turns 0 into 01. Ranges are tested on the whole
    // number: 320 is 0x140, whose low byte would pass as link 64, and 65536 would become 0 in 16
    // bits. "Clear" is the bus assign message with every field unset, while the crosspoint clear
    // has the command 0x5003 of its own.
    const Row rows[] = {
        {"Ext Link Bus Assign", "64,0,0,0,0", "00 04 00 09 00 0C D0 01 40 FF FF FF FF"},
        {"Ext Link Bus Assign", "1, 2, 3, 4, 5", "00 04 00 09 00 0C D0 01 01 02 03 04 05"},
        {"Ext Link Bus Assign", "7", "00 04 00 09 00 0C D0 01 07 FF FF FF FF"},
        {"Ext Link Bus Assign", "0,1,2,3,4", ""},
        {"Ext Link Bus Assign", "65,1,1,1,1", ""},
        {"Ext Link Bus Assign", "320,1,1,1,1", ""},
        {"Ext Link Bus Assign", "1,256,1,1,1", ""},
        {"Ext Link Bus Assign", "1,x,1,1,1", ""},
        {"Ext Link Bus Assign", "1,1,1,1,1,1", ""},
        {"Ext Link Bus Assign", "", ""},
        {"Ext Link Matrix Assign", "1,0,0,0", "00 04 00 0A 00 0C D0 00 01 FF FF FF FF 01"},
        {"Ext Link Matrix Assign", "8,1024,2,8", "00 04 00 0A 00 0C D0 00 08 04 00 00 02 08"},
        {"Ext Link Matrix Assign", "9,1,1,1", ""},
        {"Ext Link Matrix Assign", "0,1,1,1", ""},
        {"Ext Link Matrix Assign", "1,65536,1,1", ""},
        {"Ext Link Xpt Table Assign", "1,128,0", "00 04 00 08 00 0C D0 02 01 00 80 FF"},
        {"Ext Link Xpt Table Assign", "8,1,5", "00 04 00 08 00 0C D0 02 08 00 01 05"},
        {"Ext Link Xpt Table Assign", "9,1,1", ""},
        {"Ext Link Xpt Table Assign", "1,129,1", ""},
        {"Ext Link Xpt Table Assign", "1,0,1", ""},
        {"Clear", "5", "00 04 00 09 00 0C D0 01 05 FF FF FF FF"},
        {"Clear", "0", ""},
        {"Clear", "65", ""},
        {"Ext Link Xpt Table Assign Clear", "8", "00 04 00 05 00 0C D0 03 08"},
        {"Ext Link Xpt Table Assign Clear", "9", ""},
        {"Ext Link Xpt Table Assign Clear", "0", ""},
    };
    for (const Row &r : rows) {
        Encoded e = run(ext(r.leaf), CMDID_PUT, r.value);
        // A refusal needs both signs, -1 and no message; the result alone would not show a message
        // that was queued before the bad field was found.
        if (r.bytes[0] == '\0') {
            EXPECT_EQ(e.result, -1) << r.leaf << " " << r.value;
            EXPECT_TRUE(e.messages.empty()) << r.leaf << " " << r.value;
        } else {
            EXPECT_EQ(e.result, 0) << r.leaf << " " << r.value;
            EXPECT_EQ(e.messages, std::vector<std::string>{r.bytes}) << r.leaf << " " << r.value;
        }
    }
    // The log is kept for the whole loop, and each of the five leaves has at least one refused
    // row, so each encoder must have written its own line by now.
    EXPECT_TRUE(tlog.has("sys_enc_buslink_extlinkbusassign: illegal parameter.")) << tlog.text();
    EXPECT_TRUE(tlog.has("sys_enc_buslink_extlinkmatrixassign: illegal parameter."));
    EXPECT_TRUE(tlog.has("sys_enc_buslink_extlinkxpttableassign: illegal parameter."));
    EXPECT_TRUE(tlog.has("sys_enc_buslink_extlinkclear: illegal parameter."));
    EXPECT_TRUE(tlog.has("sys_enc_buslink_extlinkxpttableassignclear: illegal parameter."));
    // A put never writes a table: only the panel's report does.
    EXPECT_EQ(ExtLinkBusAssign[63].matrix, 0);
    // With the flag still 0, a list pass has nothing to send after a put. Clients hear of the new
    // link once the report comes in through sys_dec_buslink_extlink_tally().
    EXPECT_EQ(IsExtLinkBusAssignChanged, 0);
}

TEST_F(PanelConfig, LinkVerbsOutsideTheirUse)
{
    // The value 1 is in range for both clears, so it is the verb that gets refused here.
    for (const char *leaf : {"Clear", "Ext Link Xpt Table Assign Clear"})
        for (int v : {CMDID_ADD, CMDID_READ, CMDID_GET, CMDID_INITREAD, CMDID_REMOVE})
            EXPECT_EQ(run(ext(leaf), v, "1").result, -1) << leaf << " " << v;
    // The table leaves take more verbs than the clears: INITREAD, REMOVE and the subscriber verbs
    // are accepted in other tests and so are missing from this list.
    for (const char *leaf : {"Ext Link Bus Assign", "Ext Link Matrix Assign", "Ext Link Xpt Table Assign"})
        for (int v : {CMDID_GET, CMDID_ASSIGN, CMDID_RAW, CMDID_DEFAULT})
            EXPECT_EQ(run(ext(leaf), v, "1").result, -1) << leaf << " " << v;
}

TEST_F(PanelConfig, InitialReadsOfTheLinkTables)
{
    struct Row {
        const char *leaf;
        size_t count;
        const char *first;
        const char *last;
    };
    // There is one query for each key, and the crosspoint table has two keys: 8 tables of 128
    // pairs make 1024. Its pair number takes two bytes, which is why its count is 07 where the
    // others have 05. Queries carry the command without 0x8000.
    const Row rows[] = {
        {"Ext Link Bus Assign", 64, "00 04 00 05 00 0C 50 01 01", "00 04 00 05 00 0C 50 01 40"},
        {"Ext Link Matrix Assign", 8, "00 04 00 05 00 0C 50 00 01", "00 04 00 05 00 0C 50 00 08"},
        {"Ext Link Xpt Table Assign", 1024, "00 04 00 07 00 0C 50 02 01 00 01", "00 04 00 07 00 0C 50 02 08 00 80"},
    };
    for (const Row &r : rows) {
        Encoded e = run(ext(r.leaf), CMDID_INITREAD);
        EXPECT_EQ(e.result, 0) << r.leaf;
        ASSERT_EQ(e.messages.size(), r.count) << r.leaf;
        EXPECT_EQ(e.messages.front(), r.first) << r.leaf;
        EXPECT_EQ(e.messages.back(), r.last) << r.leaf;
    }
    // The crosspoint table: table outer, pair inner.
    Encoded e = run(ext("Ext Link Xpt Table Assign"), CMDID_INITREAD);
    // Front and back would be the same with the loops exchanged, so this message decides the
    // order. The 128 pairs of table 1 fill indexes 0 to 127 and index 128 starts table 2; with the
    // pair outside it would be pair 17 of table 1.
    EXPECT_EQ(e.messages[128], "00 04 00 07 00 0C 50 02 02 00 01");
}

// ---- hook and list decoders -------------------------------------------------------------

TEST_F(PanelConfig, ReportOfOneLinkSendsOnlyThatLink)
{
    // A subscription makes all 64 links owed once. After that a pass sends only links that a
    // report has changed, and a pass without a change sends none but still returns 1.
    Leaf l = ext("Ext Link Bus Assign");
    EXPECT_EQ(run(l, CMDID_FIRST_SUBSCRIBER).result, 0);
    EXPECT_EQ(decode(l), 1);
    EXPECT_EQ(lines().size(), 64u);
    EXPECT_EQ(decode(l), 1);
    EXPECT_TRUE(lines().empty());
    // The arguments are the command, the link and then its fields. The 255 is the unset value and
    // reaches the client as 0, the reverse of a put, where 0 goes out as FF.
    EXPECT_EQ(sys_dec_buslink_extlink_tally(0x5001, 5, 2, 122, 255, 3), 0);
    EXPECT_EQ(decode(l), 1);
    EXPECT_EQ(lines(), std::vector<std::string>{"EB#5,2,122,0,3"});
    // One path is subscribed, so its single pass settles the change and lowers the flag.
    EXPECT_EQ(IsExtLinkBusAssignChanged, 0);
    EXPECT_EQ(decode(l), 1);
    EXPECT_TRUE(lines().empty());
}

TEST_F(PanelConfig, TwoSubscribedPathsEachGetTheChange)
{
    Leaf l = ext("Ext Link Bus Assign");
    run(l, CMDID_FIRST_SUBSCRIBER);
    run(l, CMDID_FIRST_SUBSCRIBER);
    // Each subscription is counted in the entries themselves. A change has to outlast as many
    // passes as there are paths; if the first pass settled it, the second path would miss it.
    EXPECT_EQ(ExtLinkBusAssign[0].hdr.refcount, 2);
    // Both paths take their initial sending here and lines() drops it, so the lines compared at
    // the end come from the report alone.
    decode(l);
    decode(l);
    lines();
    sys_dec_buslink_extlink_tally(0x5001, 9, 1, 1, 1, 1);
    decode(l);
    decode(l);
    // The brackets around the vector are needed because the macro would otherwise split its
    // arguments at the commas between the braces.
    EXPECT_EQ(lines(), (std::vector<std::string>{"EB#9,1,1,1,1", "EB#9,1,1,1,1"}));
}

TEST_F(PanelConfig, MatrixReportShowsUnsetAsZero)
{
    Leaf l = ext("Ext Link Matrix Assign");
    run(l, CMDID_FIRST_SUBSCRIBER);
    decode(l);
    lines();
    // Unset is 0xFFFF in the two-byte fields and 255 in the one-byte field, and all of them are
    // shown as 0.
    EXPECT_EQ(sys_dec_buslink_extlink_tally(0x5000, 1, 0xFFFF, 0xFFFF, 255, 0), 0);
    decode(l);
    EXPECT_EQ(lines(), std::vector<std::string>{"EB#1,0,0,0"});
    Leaf x = ext("Ext Link Xpt Table Assign");
    run(x, CMDID_FIRST_SUBSCRIBER);
    decode(x);
    lines();
    // The second argument is the table and the third the pair. Two reports before one pass come
    // out together, table 2 ahead of table 8, and pairs that were not reported stay out.
    EXPECT_EQ(sys_dec_buslink_extlink_tally(0x5002, 2, 7, 255, 0, 0), 0);
    EXPECT_EQ(sys_dec_buslink_extlink_tally(0x5002, 8, 128, 44, 0, 0), 0);
    decode(x);
    EXPECT_EQ(lines(), (std::vector<std::string>{"EB#2,7,0", "EB#8,128,44"}));
}

TEST_F(PanelConfig, HookRefusesUnknownTypesAndKeysOutsideTheTables)
{
    struct Row {
        int type;
        unsigned a, b;
    };
    // The types lie just outside 0x5000 to 0x5002, and the keys just outside their tables: 1 to 8
    // for a matrix, 1 to 64 for a link, 1 to 8 and 1 to 128 for a crosspoint. 0x5003 is a command
    // for puts, but no report.
    const Row rows[] = {{0x5003, 1, 1}, {0x4FFF, 1, 1}, {0, 1, 1},      {0x5000, 0, 1},  {0x5000, 9, 1},
                        {0x5001, 0, 1}, {0x5001, 65, 1}, {0x5002, 0, 1}, {0x5002, 9, 1}, {0x5002, 1, 0},
                        {0x5002, 1, 129}};
    for (const Row &r : rows)
        EXPECT_EQ(sys_dec_buslink_extlink_tally(r.type, r.a, r.b, 3, 4, 5), -1) << r.type << " " << r.a;
    // A refused report must not raise a flag, or the next pass would go looking for a change. Nor
    // may it write: a key of 0 or an unknown type must leave the first entry at 0.
    EXPECT_EQ(IsExtLinkBusAssignChanged, 0);
    EXPECT_EQ(IsLinkMatrixAssignChanged, 0);
    EXPECT_EQ(IsLinkXptTableAssignChanged, 0);
    EXPECT_EQ(ExtLinkBusAssign[0].matrix, 0);
    // The arguments are used as 16-bit values: 0x10001 is link 1.
    EXPECT_EQ(sys_dec_buslink_extlink_tally(0x5001, 0x10001, 7, 0, 0, 0), 0);
    EXPECT_EQ(ExtLinkBusAssign[0].matrix, 7);
}

TEST_F(PanelConfig, RefcountsNeverGoBelowZero)
{
    Leaf l = ext("Ext Link Xpt Table Assign");
    run(l, CMDID_FIRST_SUBSCRIBER);
    EXPECT_EQ(ExtLinkXptTableAssign[1023].hdr.refcount, 1);
    // One subscription is followed by three endings, so two of them meet a count of 0 and have to
    // leave it there. The first and the last entry are both checked, to show that the whole table
    // is counted.
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(run(l, CMDID_LAST_SUBSCRIBER).result, 0);
    EXPECT_EQ(ExtLinkXptTableAssign[0].hdr.refcount, 0);
    EXPECT_EQ(ExtLinkXptTableAssign[1023].hdr.refcount, 0);
    EXPECT_EQ(run(l, CMDID_REMOVE).result, 0);
    Leaf m = ext("Master Bus List");
    run(m, CMDID_LAST_SUBSCRIBER);
    // The Master Bus List has one refcount for the whole list, not one in each entry, and here it
    // is lowered without having been raised.
    EXPECT_EQ(ExtBusLinkMasterBus.refcount, 0);
}

// ---- the module configuration rows --------------------------------------------------------

TEST_F(PanelConfig, RowsCarryTheirCommandAndIndexes)
{
    struct Row {
        const char *path;
        uint16_t cmd1;
        uint16_t aid;
        uint16_t a1, a2;
        uint16_t init;
    };
    // The index cannot be worked out from the name. "4" in M/E Assign is 4, but "4" in Fader
    // Assign is 3; "63" in Module Assign is 0x63, but "20" in Dual M/E Assign is decimal and gives
    // 0x14. Where two rows share a command and an index, as "4" and "4th Row" do, the test expects
    // readflags on just one of them.
    const Row rows[] = {
        {"M/E Assign@4", 0x1010, 0x0A, 4, 0, 1},
        {"M/E Assign@4th Row", 0x1010, 0x0A, 4, 0, 0},
        {"M/E Operation@M/E-3", 0x1011, 0x0A, 3, 0, 1},
        {"DSK Fader Assign@Button Assign@3rd Module@Key4", 0x1012, 0x0A, 2, 3, 1},
        {"DSK Fader Assign@Button Assign@2@1", 0x1012, 0x0A, 1, 0, 1},
        {"DSK Fader Assign@Fader Assign@4", 0x101C, 0x0A, 3, 0, 1},
        {"Key Trans Link@Key Select@16", 0x1009, 0x0A, 15, 0, 1},
        {"Key Trans Link@Next Trans Link", 0x1048, 0x0A, 0, 0, 1},
        {"10 Key Region Assign@Set@22", 0x1030, 0x0A, 22, 0, 1},
        {"10 Key Region Assign@Default", 0x1030, 0x0A, 0, 0, 0},
        {"10 Key Region Assign@Select@107", 0x1043, 0x0A, 107, 0, 1},
        {"10 Key Region Assign@Select@128", 0x1043, 0x0A, 128, 0, 1},
        {"10 Key Region Assign@Default Recall", 0x1043, 0x0A, 0, 0, 0},
        {"10 Key Region Assign@Gxn", 0, 0x0A, 0, 0, 0},
        {"Reference Module", 0x1029, 0x0A, 0, 0, 1},
        {"Program Button@Transition Module@Transtype@3@5", 0x1064, 0x0A, 3, 5, 1},
        {"Program Button@Fade To Black Module@Set@Default", 0x1055, 0x0A, 0xFF, 0, 0},
        {"Program Button@DSK/FTB Module@Set@1", 0x1053, 0x0A, 1, 0, 1},
        {"Program Button@Device Control Module@Search Dial@11", 0x105A, 0x0A, 1, 11, 1},
        {"Program Button@Device Control Module@Joystick/Trackball Module@Default", 0x105A, 0x0A, 0, 0xFF, 0},
        {"Program Button@Menu Panel@Set@37", 0x105F, 0x0A, 37, 0, 1},
        {"Program Button@Multi Function Module@Eff Macro Edit Assign@Macro@15", 0x1069, 0x0A, 0x10, 15, 1},
        {"Program Button@Extension Panel@Port2", 0x1067, 0x0A, 1, 0, 1},
        {"Program Button@Compact Key Transition Module@04@0", 0x106A, 0x0A, 0x10, 0, 1},
        {"Program Button@Compact Key Transition Module@27@7", 0x106A, 0x0A, 0x63, 7, 1},
        {"Dual M/E Assign@20", 0x1010, 0x0A, 0x14, 0, 1},
        {"Dual M/E Assign@1st Row", 0x1010, 0x0A, 0x11, 0, 1},
        {"Dual M/E Xpt Swap", 0x1047, 0x0A, 0, 0, 1},
        {"MP2 Main/Sub Assign@Main/Sub Assign@3", 0x1056, 0x0A, 3, 0, 1},
        {"MP2 Main/Sub Assign@Util 2 Inhibit", 0x1057, 0x0A, 0, 0, 1},
        {"Compact Key Module Assign@KY Unit Config@7", 0, 0x02, 7, 0, 0},
        {"Compact Key Module Assign@Module Assign@63", 0x1058, 0x0A, 0x63, 0, 0},
        {"Compact Key Module Assign@Module Assign@FF", 0x1058, 0x0A, 0xFF, 0, 0},
        {"M/E Operation Inhibit@M/E-3 Sub@Util2 Bus", 0x1059, 0x0A, 7, 0x0B, 1},
        {"M/E Operation Inhibit@P/P@Key4", 0x1059, 0x0A, 0, 8, 1},
        {"VQE Ch Inhibit@VQE8", 0x106C, 0x0A, 7, 0, 0},
        {"External Bus Link@Ext Link Bus Assign", 0x5001, 0x0C, 0, 0, 1},
    };
    for (const Row &r : rows) {
        Leaf l = cfg(r.path);
        // Asserted because the lines below go through the row.
        ASSERT_NE(l.row, nullptr) << r.path;
        // The command is taken from the row itself, while aid and indexes come from the record,
        // where they may have been set by any row on the path.
        EXPECT_EQ(l.row->cmd1, r.cmd1) << r.path;
        EXPECT_EQ(l.r.aid, r.aid) << r.path;
        EXPECT_EQ(l.r.num_arg1, r.a1) << r.path;
        EXPECT_EQ(l.r.num_arg2, r.a2) << r.path;
        EXPECT_EQ(l.row->readflags, r.init) << r.path;
        EXPECT_NE(l.row->encfunc, nullptr) << r.path;
    }
    // Rows that are not there.
    for (const char *p : {"M/E Assign@5", "10 Key Region Assign@Select@16", "Program Button@Compact Key "
                                                                             "Transition Module@28",
                          "Compact Key Module Assign@Module Assign@04", "VQE Ch Inhibit@VQE9"})
        EXPECT_EQ(cfg(p).row, nullptr) << p;
    // The descend masks: Compact Key Module Assign and its children are never read.
    EXPECT_EQ(cfg("Compact Key Module Assign").row->descflags, 0);
    // The flag is checked on the parent and on the child, with two branches that have it set for
    // comparison.
    EXPECT_EQ(cfg("Compact Key Module Assign@Module Assign").row->descflags, 0);
    EXPECT_EQ(cfg("VQE Ch Inhibit").row->descflags, 1);
    EXPECT_EQ(cfg("External Bus Link").row->descflags, 1);
}

TEST_F(PanelConfig, GenericLeavesSendTheWordsOfTheirTables)
{
    struct Row {
        const char *path;
        const char *value;
        const char *bytes; // empty: refused, nothing sent
    };
    // After the command come the indexes and then one code for each word, so "M/E-1,Key2" behind
    // the indexes 02 03 adds 01 01. A word must match its table exactly: ON, On and true are
    // taken, on is not. One unknown word refuses the whole list, as in "P/P,M/E4". Codes belong to
    // the row's own table: true is 01 for Select but 07 for Next Trans Link. Prefs17 and SBOX100
    // are each one step past a name that is taken.
    const Row rows[] = {
        {"M/E Assign@1", "M/E-2", "00 04 00 06 00 0A 90 10 01 02"},
        {"M/E Assign@2", "No Assign", "00 04 00 06 00 0A 90 10 02 FF"},
        {"M/E Assign@1", "M/E-4", ""},
        {"M/E Assign@1", "m/e-2", ""},
        {"M/E Operation@P/P", "Inhibit", "00 04 00 06 00 0A 90 11 00 02"},
        {"M/E Operation@P/P", "Enabled", ""},
        {"Reference Module", "Trackball", "00 04 00 05 00 0A 90 29 01"},
        {"Reference Module", "Mouse", ""},
        {"10 Key Region Assign@Select@5", "true", "00 04 00 06 00 0A 90 43 05 01"},
        {"10 Key Region Assign@Select@5", "ON", "00 04 00 06 00 0A 90 43 05 01"},
        {"10 Key Region Assign@Select@5", "On", "00 04 00 06 00 0A 90 43 05 01"},
        {"10 Key Region Assign@Select@5", "OFF", "00 04 00 06 00 0A 90 43 05 00"},
        {"10 Key Region Assign@Select@5", "Off", "00 04 00 06 00 0A 90 43 05 00"},
        {"10 Key Region Assign@Select@5", "on", ""},
        {"Dual M/E Xpt Swap", "Off", "00 04 00 05 00 0A 90 47 00"},
        {"VQE Ch Inhibit@VQE2", "ON", "00 04 00 06 00 0A 90 6C 01 01"},
        {"M/E Operation Inhibit@M/E-1@Key1", "false", "00 04 00 07 00 0A 90 59 01 02 00"},
        {"Program Button@Transition Module@Transtype@0@5", "KF", "00 04 00 07 00 0A 90 64 00 05 0A"},
        {"Program Button@Transition Module@Transtype@0@5", "CUT", ""},
        {"Program Button@Fade To Black Module@Set@3", "AUTO/AUTO", "00 04 00 06 00 0A 90 55 03 81"},
        {"Program Button@Menu Panel@Set@0", "Prefs16", "00 04 00 06 00 0A 90 5F 00 8F"},
        {"Program Button@Menu Panel@Set@0", "Prefs17", ""},
        {"Program Button@Device Control Module@Search Dial@3", "SBOX99", "00 04 00 07 00 0A 90 5A 01 03 76"},
        {"Program Button@Device Control Module@Search Dial@3", "SBOX100", ""},
        {"10 Key Region Assign@Set@1", "P/P,M/E1,VQE12,MASTER", "00 04 00 09 00 0A 90 30 01 00 01 2B 80"},
        {"10 Key Region Assign@Set@1", "P/P,M/E4", ""},
        {"Compact Key Module Assign@Module Assign@10", "ME1 Key1,Default", "00 04 00 07 00 0A 90 58 10 11 FF"},
        {"Compact Key Module Assign@Module Assign@10", "ME4 Key1,Default", ""},
        {"DSK Fader Assign@Button Assign@3rd Module@Key4", "M/E-1,Key2", "00 04 00 08 00 0A 90 12 02 03 01 01"},
        {"DSK Fader Assign@Button Assign@3rd Module@Key4", "M/E-1,Key5", ""},
        {"Key Trans Link@Next Trans Link", "true", "00 04 00 05 00 0A 90 48 07"},
    };
    for (const Row &r : rows) {
        Encoded e = run(cfg(r.path), CMDID_PUT, r.value);
        if (r.bytes[0] == '\0') {
            EXPECT_EQ(e.result, -1) << r.path << " " << r.value;
            EXPECT_TRUE(e.messages.empty()) << r.path << " " << r.value;
        } else {
            EXPECT_EQ(e.result, 0) << r.path << " " << r.value;
            EXPECT_EQ(e.messages, std::vector<std::string>{r.bytes}) << r.path << " " << r.value;
        }
    }
    // The line names the encoder and the refused word, so the source of a bad value can be found
    // in the log.
    EXPECT_TRUE(tlog.has("pnl_enc_byte_std_with_numarg1: illegal value [M/E-4], nothing sent.")) << tlog.text();
    // Reads still go out as reads.
    EXPECT_EQ(run(cfg("M/E Assign@3"), CMDID_READ).messages, std::vector<std::string>{"00 04 00 05 00 0A 10 10 03"});
}
