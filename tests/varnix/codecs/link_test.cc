// Switcher link: the master-bus names and bus codes, the internal bus link
// puts, initial reads, hook and lists, the GPI link items and the M/E and
// key links.
#include "tests/varnix/support/tally_kit.h"
#include "varnix/codecs/swr_mirror.h"

#include <functional>

namespace {

using tally_kit::Lines;
using tally_kit::link;
using tally_kit::Subscribed;

// Checks both directions of the link items: menu paths go in through link() and are judged by
// result and queued messages, while switcher reports go in through the decoders or the access
// function and are judged by the mirror tables and the lines a Subscribed list tells. A list's
// first pass tells the whole table and later passes only what has changed, so most list tests run
// one pass before they send a report. Link and link table numbers count from 1 in paths and list
// lines but from 0 in messages and mirror tables.
class Link : public tally_kit::Fixture {
protected:
    void SetUp() override
    {
        tally_kit::Fixture::SetUp();
        record(1, 2);
        // Setup target 1 selects index 0 of the per-switcher tables. The lists tell only the setup
        // target's entries, so the reports below carry switcher index 0 unless a test wants to
        // show that another switcher's report stays silent.
        sys_set_setuptarget(1);
    }
};

TEST_F(Link, MasterBusNamesAndCodes)
{
    // n is the bus number as an operator types it, counted from 1; the tables count from 0, hence
    // the n - 1 in the loop.
    struct Row {
        int n;
        const char *name;
        int bus, bank;
    };
    // The bus code alone does not name a bus: M/E-1 Program, P/P Program, AUX1 and MON1 all have
    // code 0 and differ only in the bank. The rows sample the ends of the groups, where a missing
    // or doubled entry would shift the names that follow.
    const Row rows[] = {
        {1, "M/E-1 Program", 0, 1},          {2, "M/E-1 Preset", 1, 1},
        {3, "M/E-1 Key1 Fill", 7, 1},        {5, "M/E-1 Key1 Source as Video", 16, 1},
        {14, "M/E-1 Key4 Source as Video", 18, 1}, {17, "M/E-1 VQE External", 5, 1},
        {28, "M/E-2 Key3 Source as Video", 17, 2}, {52, "P/P Program", 0, 0},
        {68, "P/P VQE External", 5, 0},      {69, "Frame Memory Source 1", 0, 4},
        {71, "AUX1", 0, 9},                  {118, "AUX48", 47, 9},
        {119, "AUX1 as Key", 0, 41},         {167, "MON1", 0, 10},
        {182, "MON8 as Key", 7, 42},         {184, "VQE Utility 2", 1, 6},
        {186, "CCR 2", 1, 5},                {187, "M/E-1 Trans PGM", 32, 1},
        {190, "P/P Trans PGM", 32, 0},       {191, "M/E-1 Sub Program", 0, 12},
        {198, "P/P Sub Preset", 1, 11},      {199, "M/E-1 Sub Trans PGM", 32, 12},
        {202, "P/P Sub Trans PGM", 32, 11},
    };
    for (const Row &r : rows) {
        EXPECT_STREQ(val_intbuslinkmasterbussource[r.n - 1], r.name) << r.n;
        EXPECT_EQ(val_buslink_busbank_id[r.n - 1][0], r.bus) << r.n;
        EXPECT_EQ(val_buslink_busbank_id[r.n - 1][1], r.bank) << r.n;
    }
    // Index 202 would be bus 203, one past the last named bus. Its name is empty but its bus code
    // reads 0, as a real bus's can, so the code cannot show that the number is out of range; the
    // encoders have to check the number itself.
    EXPECT_STREQ(val_intbuslinkmasterbussource[202], "");
    EXPECT_EQ(val_buslink_busbank_id[202][0], 0);
    EXPECT_EQ(val_buslink_linkbusselect_bitoffset[39], 16);
    // The table gives 118 bits; the rest of its room stays 0.
    EXPECT_EQ(val_buslink_linkbusselect_bitoffset[117], 22);
    EXPECT_EQ(val_buslink_linkbusselect_bitoffset[121], 0);
}

TEST_F(Link, LinkBusAssignPut)
{
    // Link 5 goes out as 04 and table 2 as the closing 01. Master bus 1 and linked bus 3 are sent
    // as their codes from the table, bus 0 and bus 7, both in bank 1. The third byte, 0B, counts
    // the 11 bytes that follow it.
    auto w = link(CMDID_PUT, "Internal Bus Link@Link Bus Assign#5,1,3,2");
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.messages, (Lines{"01 03 0B 20 91 2A 04 01 01 01 01 00 07 01"}));
    // Master bus 0 is accepted and means no master: the enable byte and the byte after it become
    // 0, while the linked bus 07 and the table byte 01 are still sent. The spaces after the commas
    // do no harm.
    w = link(CMDID_PUT, "Internal Bus Link@Link Bus Assign#5, 0, 3, 2");
    EXPECT_EQ(w.messages, (Lines{"01 03 0B 20 91 2A 04 00 00 01 01 00 07 01"}));
    // One bad field per row: link outside 1 to 64, master or linked bus above 202, table above 8,
    // a missing field, and a field that is not a number. A refused put must queue no message, not
    // even a partial one.
    for (const char *b : {"0,1,3,2", "65,1,3,2", "5,203,3,2", "5,1,203,2", "5,1,3,9", "5,1,3", "5,1,x,2"}) {
        // The refusals share one text, so the log is emptied before each put; otherwise the line
        // of the row before would satisfy logged().
        clear();
        w = link(CMDID_PUT, std::string("Internal Bus Link@Link Bus Assign#") + b);
        EXPECT_EQ(w.result, -1) << b;
        EXPECT_TRUE(w.messages.empty()) << b;
        EXPECT_TRUE(logged("ktr_enc_buslink_linkbusassign: illegal parameter.")) << b;
    }
    // The initial read asks for each link by itself, 64 messages with link bytes 00 to 3F. Reads
    // use 11 where puts use 91, the same code with the top bit set.
    w = link(CMDID_INITREAD, "Internal Bus Link@Link Bus Assign");
    ASSERT_EQ(w.messages.size(), 64u);
    EXPECT_EQ(w.messages[0], "01 03 04 20 11 2A 00");
    EXPECT_EQ(w.messages[63], "01 03 04 20 11 2A 3F");
    EXPECT_EQ(link(CMDID_GET, "Internal Bus Link@Link Bus Assign").result, -1);
    // Clear.
    EXPECT_EQ(link(CMDID_PUT, "Internal Bus Link@Clear#64").messages,
              (Lines{"01 03 0B 20 91 2A 3F 00 00 00 00 00 00 00"}));
    clear();
    EXPECT_EQ(link(CMDID_PUT, "Internal Bus Link@Clear#65").result, -1);
    EXPECT_TRUE(logged("ktr_enc_buslink_linkclear: illegal parameter."));
    EXPECT_EQ(link(CMDID_GET, "Internal Bus Link@Clear#1").result, -1);
}

TEST_F(Link, LinkBusAssignListFromReports)
{
    Subscribed s(tally_kit::link_walk, "Internal Bus Link@Link Bus Assign",
                 "IBL@Link Bus Assign");
    EXPECT_EQ(s.pass(), 1);
    // The decoder is called directly here, past the access function, with the values already taken
    // out of the report: 42 is the 2A of the messages, and index 4 is told as link 5.
    EXPECT_EQ(s.lines().size(), 64u);
    // Link 5 with enable 1, master (0, 1), linked (7, 1), table byte 1.
    EXPECT_EQ(ktr_dec_buslink_intlink_tally(42, 0, 4, 1, 1, 1, 0, 7, 1), 0);
    EXPECT_EQ(s.pass(), 1);
    EXPECT_EQ(s.lines(), (Lines{"5,1,3,2"}));
    EXPECT_EQ(ktr_dec_buslink_intlink_tally(42, 0, 4, 0, 1, 1, 0, 7, 1), 0);
    EXPECT_EQ(s.pass(), 1);
    EXPECT_EQ(s.lines(), (Lines{"5,0,0,0"}));
    // Switcher 2's report is not the setup target's.
    EXPECT_EQ(ktr_dec_buslink_intlink_tally(42, 1, 4, 1, 1, 1, 0, 7, 1), 0);
    // The report is stored under switcher index 1 although the list stays silent. The stored entry
    // is needed again further down, when the setup target changes.
    EXPECT_EQ(IntLinkBusAssign[1][4].master, 1);
    EXPECT_EQ(s.pass(), 1);
    EXPECT_TRUE(s.lines().empty());
    // Out of range: nothing changes.
    EXPECT_EQ(ktr_dec_buslink_intlink_tally(42, 0, 64, 1, 1, 1, 0, 7, 1), 0);
    EXPECT_EQ(ktr_dec_buslink_intlink_tally(42, 2, 4, 1, 1, 1, 0, 7, 1), 0);
    EXPECT_EQ(ktr_dec_buslink_intlink_tally(7, 0, 4, 1, 1, 1, 0, 7, 1), -1);
    EXPECT_EQ(IntLinkBusAssign[0][4].master, 0);
    // Setup target 2: switcher 2's table.
    sys_set_setuptarget(2);
    EXPECT_EQ(ktr_dec_buslink_intlink_tally(42, 1, 5, 1, 2, 9, 0, 0, 0), 0);
    EXPECT_EQ(s.pass(), 1);
    Lines l = s.lines();
    ASSERT_EQ(l.size(), 64u); // switcher 2's entries are all still owed
    EXPECT_EQ(l[4], "5,1,3,2");
    EXPECT_EQ(l[5], "6,18,71,1");
}

// The switcher's own report of a link goes through the mirror's link item
// to the list, and a report with enable 0 clears the link.
TEST_F(Link, LinkBusAssignFromSwitcherReport)
{
    Subscribed s(tally_kit::link_walk, "Internal Bus Link@Link Bus Assign", "IBL@Link Bus Assign");
    EXPECT_EQ(s.pass(), 1);
    EXPECT_EQ(s.lines().size(), 64u);
    struct Row {
        std::vector<unsigned char> report;
        const char *line;
    };
    // The order matters: the second report clears the link that the first one set, so that there
    // is a change to tell. It comes with 91 in place of 11 and is decoded alike. The last byte is
    // the table less one, so 00 in the third report is told as table 1.
    const Row rows[] = {
        {{0x01, 0x03, 0x0B, 0x20, 0x11, 0x2A, 0x04, 0x01, 0x01, 0x01, 0x01, 0x00, 0x07, 0x01}, "5,1,3,2"},
        {{0x01, 0x03, 0x0B, 0x20, 0x91, 0x2A, 0x04, 0x00, 0x01, 0x01, 0x01, 0x00, 0x07, 0x01}, "5,0,0,0"},
        {{0x01, 0x03, 0x0B, 0x20, 0x11, 0x2A, 0x3F, 0x01, 0x01, 0x01, 0x01, 0x00, 0x07, 0x00}, "64,1,3,1"},
    };
    for (const Row &r : rows) {
        // The access function gets a writable copy, since the row itself is const.
        std::vector<unsigned char> m = r.report;
        EXPECT_GE(ktr_bridgefunc_bufaccess(WR_DATA, m.data()), 0) << r.line;
        EXPECT_EQ(s.pass(), 1) << r.line;
        EXPECT_EQ(s.lines(), (Lines{r.line}));
    }
}

TEST_F(Link, LinkTableAssign)
{
    // Only the table number is shifted, 3 to 02. The pair 10 and the linked number 20 go out
    // unshifted, as 0A and 14.
    auto w = link(CMDID_PUT, "Internal Bus Link@Link Table Assign#3, 10, 20");
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.messages, (Lines{"01 03 09 20 B2 02 00 01 00 0A 00 14"}));
    // Values above 255 do not fit the byte: refused, not cut.
    for (const char *b : {"9,1,1", "0,1,1", "1,1,256", "1,0,1", "1,129,1", "1,1"}) {
        clear();
        w = link(CMDID_PUT, std::string("Internal Bus Link@Link Table Assign#") + b);
        EXPECT_EQ(w.result, -1) << b;
        EXPECT_TRUE(w.messages.empty()) << b;
        EXPECT_TRUE(logged("ktr_enc_buslink_linktableassign: illegal parameter.")) << b;
    }
    w = link(CMDID_INITREAD, "Internal Bus Link@Link Table Assign");
    // 8 tables of 128 pairs make 1024 reads. The first asks for table byte 00 from pair 1, the
    // last for table byte 07 and pair 80, which is 128.
    ASSERT_EQ(w.messages.size(), 1024u);
    EXPECT_EQ(w.messages[0], "01 03 07 20 31 00 00 01 00 01");
    EXPECT_EQ(w.messages[1023], "01 03 07 20 31 07 00 80 00 01");

    Subscribed s(tally_kit::link_walk, "Internal Bus Link@Link Table Assign",
                 "IBL@Link Table Assign");
    EXPECT_EQ(s.pass(), 1);
    EXPECT_EQ(s.lines().size(), 1024u);
    EXPECT_EQ(ktr_dec_buslink_intlink_tally(178, 0, 2, 10, 20, 0, 0, 0, 0), 0);
    EXPECT_EQ(s.pass(), 1);
    EXPECT_EQ(s.lines(), (Lines{"3,10,20"}));
    EXPECT_EQ(ktr_dec_buslink_intlink_tally(178, 0, 8, 10, 20, 0, 0, 0, 0), 0);
    EXPECT_EQ(ktr_dec_buslink_intlink_tally(178, 0, 2, 129, 20, 0, 0, 0, 0), 0);
    EXPECT_EQ(ktr_dec_buslink_intlink_tally(178, 0, 2, 0, 20, 0, 0, 0, 0), 0);
    // The pass above has already taken the change of 3,10,20, so a flag of 0 here shows that table
    // index 8 and pairs 129 and 0 were dropped without marking anything as changed.
    EXPECT_EQ(IsIntLinkTableAssignChanged, 0);
}

TEST_F(Link, MasterBusListOncePerRead)
{
    link(CMDID_READ, "Internal Bus Link@Master Bus List");
    Subscribed s(tally_kit::link_walk, "Internal Bus Link@Master Bus List",
                 "IBL@Master Bus List");
    EXPECT_EQ(s.pass(), 1);
    Lines l = s.lines();
    ASSERT_EQ(l.size(), 202u);
    EXPECT_EQ(l[0], "1,M/E-1 Program");
    EXPECT_EQ(l[201], "202,P/P Sub Trans PGM");
    // The names are fixed, so no later change can make the list owe lines again. The second pass
    // gives -1, where the lists of changing data give 1 even with nothing to tell.
    EXPECT_EQ(s.pass(), -1);
    EXPECT_EQ(link(CMDID_PUT, "Internal Bus Link@Master Bus List#1").result, -1);
}

TEST_F(Link, GpiAndMeLinks)
{
    struct Row {
        int verb;
        const char *path;
        const char *message; // nullptr: refused
    };
    // Link lists are addressed by a bit, not a number: list 3 is 04, list 8 is 80. A link list put
    // needs exactly eight values of 16 bits, so 65535 passes as FF FF and 65536 is refused. The
    // delay 300 is sent as 01 2C. M/E and key links send their number unshifted, and their values
    // must fit a byte.
    const Row rows[] = {
        {CMDID_PUT, "GPI Link@Link List@3#1,2,3,4,5,6,7,65535",
         "01 03 14 20 97 10 04 00 01 00 02 00 03 00 04 00 05 00 06 00 07 FF FF"},
        {CMDID_GET, "GPI Link@Link List@8", "01 03 04 20 17 10 80"},
        {CMDID_ASSIGN, "GPI Link@Link List@1", "01 03 04 20 97 10 01"},
        {CMDID_PUT, "GPI Link@Link List@1#1,2,3", nullptr},
        {CMDID_PUT, "GPI Link@Link List@1#1,2,3,4,5,6,7,65536", nullptr},
        {CMDID_PUT, "GPI Link@Delay@2#300", "01 03 06 20 97 11 02 01 2C"},
        {CMDID_PUT, "GPI Link@Delay@2#70000", nullptr},
        {CMDID_FIRSTREF, "GPI Link@Delay@2", nullptr},
        {CMDID_PUT, "M/E Link@Set@7#1,2,255", "01 03 07 20 91 2C 07 01 02 FF"},
        {CMDID_PUT, "Key Link@Set@31#1,2,3", "01 03 07 20 91 2D 1F 01 02 03"},
        {CMDID_PUT, "Key Link@Set@31#1,2,256", nullptr},
        {CMDID_READ, "Key Link@Set@0", "01 03 04 20 11 2D 00"},
        {CMDID_PUT, "GPI Link@Re-Entry Enable#Enable", "01 03 04 20 97 14 01"},
    };
    for (const Row &r : rows) {
        auto w = link(r.verb, r.path);
        if (r.message == nullptr) {
            EXPECT_EQ(w.result, -1) << r.path;
            EXPECT_TRUE(w.messages.empty()) << r.path;
        } else {
            EXPECT_EQ(w.result, 0) << r.path;
            EXPECT_EQ(w.messages, (Lines{r.message})) << r.path;
        }
    }
    // Without a list number the list byte is 00, and with @4 it is 08, the bit of list 4. The 18
    // bytes of FF fill the whole mask, and the x after the # plays no part in it.
    auto w = link(CMDID_PUT, "GPI Link@Link Bus Select@All Enable#x");
    std::string ff;
    for (int i = 0; i < 18; i++)
        ff += " FF";
    EXPECT_EQ(w.messages, (Lines{"01 03 16 20 97 12 00" + ff}));
    w = link(CMDID_PUT, "GPI Link@Link Bus Select@All Enable@4#x");
    EXPECT_EQ(w.messages, (Lines{"01 03 16 20 97 12 08" + ff}));
    EXPECT_EQ(link(CMDID_GET, "GPI Link@Link Bus Select@All Enable@4").result, -1);
}

TEST_F(Link, LinkBusSelectSetsTheBusBit)
{
    // Bus 40 is bit 16: byte 2, bit 0 of the 18-byte mask.
    auto w = link(CMDID_PUT, "GPI Link@Link Bus Select@2#40, Enable");
    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_EQ(w.messages[0], "01 03 16 20 97 12 02 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    // Bus 1 sets bit 0 of mask byte 4, which is bit 32. The bit of bus 40 from the put before is
    // absent, so puts do not add up in the message by themselves.
    w = link(CMDID_PUT, "GPI Link@Link Bus Select@2#1, Enable");
    EXPECT_EQ(w.messages[0], "01 03 16 20 97 12 02 00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00");
    w = link(CMDID_PUT, "GPI Link@Link Bus Select@2#40, Disable");
    EXPECT_EQ(w.messages[0], "01 03 16 20 97 12 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(link(CMDID_READ, "GPI Link@Link Bus Select@2").messages, (Lines{"01 03 04 20 17 12 02"}));
    for (const char *b : {"123, Enable", "0, Enable", "40", "x, Enable"})
        EXPECT_EQ(link(CMDID_PUT, std::string("GPI Link@Link Bus Select@2#") + b).result, -1) << b;
    // Bus 118 has the table's last bit (22: byte 2, bit 6); buses 119 to 122
    // have none, and a write to one of them would change bit 0 for all four.
    w = link(CMDID_PUT, "GPI Link@Link Bus Select@2#118, Enable");
    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_EQ(w.messages[0], "01 03 16 20 97 12 02 00 00 40 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    for (const char *b : {"119, Enable", "122, Disable"}) {
        w = link(CMDID_PUT, std::string("GPI Link@Link Bus Select@2#") + b);
        EXPECT_EQ(w.result, -1) << b;
        EXPECT_TRUE(w.messages.empty()) << b;
    }
}

// The switcher's report of a list's 18-byte mask: each bus is told by its
// own bit, and the buses beyond the bit table (119 to 122) by none: bit 0,
// which no bus owns, does not turn them on.
TEST_F(Link, LinkBusSelectToldFromTheSwitchersMask)
{
    Subscribed s(tally_kit::link_walk, "GPI Link@Link Bus Select@2", "GPI@Link Bus Select@2");
    s.count_in_mirror();
    // Byte 0 all set (bits 0-7: bit 0 no bus's, 7 and 6 buses 53 and 54,
    // 3, 2, 5, 4 buses 111-114), byte 2 bit 0 (bit 16: bus 40).
    std::vector<unsigned char> m = {0x01, 0x03, 0x16, 0x20, 0x17, 0x12, 0x02, 0xFF, 0x00, 0x01};
    // Seven bytes of head and 18 of mask make 25. The length byte 0x16, or 22, counts what follows
    // the first three bytes, so a shorter buffer would not hold what the report announces.
    m.resize(7 + 18, 0x00);
    EXPECT_GE(ktr_bridgefunc_bufaccess(WR_DATA, m.data()), 0);
    EXPECT_EQ(s.pass(), 1);
    const Lines l = s.lines();
    ASSERT_EQ(l.size(), 122u);
    std::vector<int> on;
    for (size_t i = 0; i < l.size(); i++) {
        EXPECT_EQ(l[i].substr(0, l[i].find(',')), std::to_string(i + 1));
        if (l[i].ends_with(",Enable"))
            on.push_back(static_cast<int>(i + 1));
        else
            EXPECT_TRUE(l[i].ends_with(",Disable")) << l[i];
    }
    // The eight set bits of byte 0 turn on only six buses, and bus 40 comes from byte 2. If the
    // empty places of the bit table were taken as bit 0, buses 119 to 122 would appear here as
    // well.
    EXPECT_EQ(on, (std::vector<int>{40, 53, 54, 111, 112, 113, 114}));
}

TEST_F(Link, RowWords)
{
    int rows = 0;
    // The counter is a std::function so that it can call itself for the child tables. A row
    // without a name ends a table and is not counted.
    std::function<void(const CmdString_t *)> count = [&](const CmdString_t *t) {
        for (const CmdString_t *r = t; r->name != nullptr; r++) {
            rows++;
            if (r->child != nullptr)
                count(r->child);
        }
    };
    count(EngSetupV03H06_tbl);
    EXPECT_EQ(rows + 1, 88); // with the row "Link" itself
    // This item refuses a GET, but the path is still resolved, so its leaf and record can be
    // inspected. Only the bit 0x2000 of sendhostinfo is checked; the others are left open.
    auto w = link(CMDID_GET, "Internal Bus Link@Link Bus Assign");
    ASSERT_NE(w.leaf, nullptr);
    EXPECT_EQ(w.leaf->readflags, 6);
    EXPECT_EQ(w.record.ea, 0x20);
    EXPECT_EQ(w.record.sendhostinfo & 0x2000, 0x2000);
}

} // namespace
