// Group Tally and Wiring: the group names and codes, the wiring list fed by
// panel reports, and the New, Modify and Delete writes with their refusals.
#include "tests/varnix/support/tally_kit.h"
#include "varnix/menutree/menu_panel.h"

namespace {

using tally_kit::Lines;
using tally_kit::rtally;
using tally_kit::Subscribed;

// Adds nothing to the kit's fixture; it gives these tests their suite name.
class TallyWiring : public tally_kit::Fixture {};

// Builds the expected text of one wiring write: source, source level, destination, destination
// level, with both numbers as 16 bits, high byte first. The length 00 0A counts the ten bytes
// after it. wire_write(5, 2, 7, 1) ends in 92 00 00 05 02 00 07 01. Numbers must fit 16 bits and
// levels 8 bits, or the fixed layout breaks.
std::string wire_write(unsigned src, unsigned level, unsigned dst, unsigned dlevel)
{
    char b[64];
    snprintf(b, sizeof b, "00 04 00 0A 00 0C 92 00 %02X %02X %02X %02X %02X %02X", src >> 8, src & 0xFF, level,
             dst >> 8, dst & 0xFF, dlevel);
    return b;
}

// The table is not one to one. Several codes can show the same name, but a put sends one of them:
// "Gp5-7" is sent as 0x20, while 12 and 0x20 are both shown as "Gp5-7". Reading a code and writing
// its name back can therefore change the code.
TEST_F(TallyWiring, GroupNamesAndCodes)
{
    struct Row {
        const char *name;
        int code;
    };
    // Names to the codes a put sends.
    const Row put[] = {{"Gp0", 0},      {"Gp1-4", 1},     {"Gp4", 10},      {"Gp5-8", 11},   {"Gp5-7", 0x20},
                       {"Gp8", 0xA0},   {"Gp1-45-8", 0xB1}, {"Gp2", 7},     {"Gp6-7", 0x60}, {"Gp1-38", 0xA2},
                       {"Gp15-8", 0xB4}, {"Gp45-8", 0xBA}, {"Gp48", 0xAA}, {"Gp3-45-6", 0x38}};
    for (const Row &r : put) {
        // Starts at a value that is no code in the list, so an encoder that returned 0 without
        // storing a code would be caught.
        int32_t code = -1;
        EXPECT_EQ(sys_val_encode(val_tallygroupassign, r.name, &code), 0) << r.name;
        EXPECT_EQ(code, r.code) << r.name;
    }
    // Codes to the names a notification shows.
    const Row shown[] = {{"Gp5-8", 11}, {"Gp5-8", 0xB0}, {"Gp5-7", 12},  {"Gp5-7", 0x20},
                         {"Gp8", 20},   {"Gp1-4", 1},    {"Gp28", 0xA7}, {"Gp35-8", 0xB9}};
    for (const Row &r : shown) {
        const char *t = nullptr;
        EXPECT_EQ(sys_val_decode(val_tallygroupassign, r.code, &t), 0) << r.code;
        EXPECT_STREQ(t, r.name) << r.code;
    }
    int rows = 0;
    // The table ends with a row whose text is null. That row is not counted among the 131.
    for (const SysValRow *r = val_tallygroupassign; r->text != nullptr; r++)
        rows++;
    EXPECT_EQ(rows, 131);
    const char *t = nullptr;
    EXPECT_EQ(sys_val_decode(val_tallygroupassign, 0xC0, &t), -1);
}

// The name is turned into its code before sending, so "Gp5-8" goes out as 0B, which is 11. A name
// missing from the table is refused and nothing is sent.
TEST_F(TallyWiring, TallyGroupPutAndRead)
{
    auto w = rtally(CMDID_PUT, "Group Tally@Tally Group#Gp5-8");
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.messages, (Lines{"00 04 00 05 00 0C 90 01 0B"}));
    w = rtally(CMDID_PUT, "Group Tally@Tally Group#Gp9");
    EXPECT_EQ(w.result, -1);
    EXPECT_TRUE(w.messages.empty());
    w = rtally(CMDID_ASSIGN, "Group Tally@Tally Group");
    EXPECT_EQ(w.messages, (Lines{"00 04 00 04 00 0C 90 01"}));
    w = rtally(CMDID_GET, "Group Tally@Tally Group");
    EXPECT_EQ(w.messages, (Lines{"00 04 00 04 00 0C 10 01"}));
    EXPECT_EQ(rtally(CMDID_FIRSTREF, "Group Tally@Tally Group").result, -1);

    // A panel value 176 is shown as "Gp5-8".
    Subscribed s(tally_kit::rtally_walk, "Group Tally@Tally Group", "RT@Group Tally@Tally Group");
    s.count_in_mirror();
    // 176 is 0xB0, the second code for "Gp5-8". A put of that name sends 11 instead.
    tally_kit::tally_report(0x1001, {176});
    std::string v;
    EXPECT_EQ(s.pass(&v), 0);
    EXPECT_EQ(v, "Gp5-8");
    // An unknown code: nothing shown, logged.
    tally_kit::tally_report(0x1001, {0xCC});
    EXPECT_EQ(s.pass(&v), -1);
    EXPECT_EQ(v, "");
}

// Here true is sent as 01 and false as 00, without inversion.
TEST_F(TallyWiring, SBusTally)
{
    EXPECT_EQ(rtally(CMDID_PUT, "Group Tally@S-Bus Tally#true").messages, (Lines{"00 04 00 05 00 0C 90 02 01"}));
    EXPECT_EQ(rtally(CMDID_PUT, "Group Tally@S-Bus Tally#false").messages, (Lines{"00 04 00 05 00 0C 90 02 00"}));
    EXPECT_EQ(rtally(CMDID_GET, "Group Tally@S-Bus Tally").messages, (Lines{"00 04 00 04 00 0C 10 02"}));
    const CmdString_t *row = rtally(CMDID_GET, "Group Tally@S-Bus Tally").leaf;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->readflags, 1);
    EXPECT_EQ(row->decfunc, pnl_dec_byte_std);
}

// The list comes from the wiring table in memory, so adding it sends no message to the panel. A
// change is told by KILL followed by the whole list, not by the changed line alone, so a client
// has to drop its old lines at KILL.
TEST_F(TallyWiring, WiringListFromPanelReport)
{
    Subscribed s(tally_kit::rtally_walk, "Wiring@List", "RT@Wiring@List");
    EXPECT_EQ(s.w.result, 0);
    EXPECT_TRUE(s.w.messages.empty());
    // The add makes the next pass send KILL and the (empty) list.
    EXPECT_EQ(s.pass(), 1);
    EXPECT_EQ(s.lines(), (Lines{"KILL"}));
    EXPECT_EQ(s.pass(), 1);
    EXPECT_TRUE(s.lines().empty());
    // A panel write of source 5 level 2 to destination 7 level 1.
    tally_kit::tally_report(0x1200, {0x00, 0x05, 2, 0x00, 0x07, 1});
    std::string v;
    EXPECT_EQ(s.pass(&v), 1);
    EXPECT_EQ(s.lines(), (Lines{"KILL", "5,IN005,2,7,OUT007,1"}));
    EXPECT_EQ(v, "5,IN005,2,7,OUT007,1");
    // A destination outside 1-1024 is listed with the name "--"; a
    // second source keeps the order source then level.
    tally_kit::tally_report(0x1200, {0x00, 0x03, 8, 0x05, 0xDC, 2});
    tally_kit::tally_report(0x1200, {0x00, 0x05, 1, 0x04, 0x00, 8});
    EXPECT_EQ(s.pass(), 1);
    EXPECT_EQ(s.lines(), (Lines{"KILL", "3,IN003,8,1500,--,2", "5,IN005,1,1024,1024,8", "5,IN005,2,7,OUT007,1"}));
    // Unwiring the source (destination 0xFFFF) drops its line.
    tally_kit::tally_report(0x1200, {0x00, 0x03, 8, 0xFF, 0xFF, 0});
    EXPECT_EQ(s.pass(), 1);
    EXPECT_EQ(s.lines(), (Lines{"KILL", "5,IN005,1,1024,1024,8", "5,IN005,2,7,OUT007,1"}));
    // A later add sends the whole list again though nothing changed.
    rtally(CMDID_ADD, "Wiring@List");
    EXPECT_EQ(s.pass(), 1);
    EXPECT_EQ(s.lines(), (Lines{"KILL", "5,IN005,1,1024,1024,8", "5,IN005,2,7,OUT007,1"}));
}

// The list takes the verbs that start or end a subscription or read it. It refuses writes and also
// a plain get, and a refused verb sends nothing either.
TEST_F(TallyWiring, ListVerbs)
{
    struct Row {
        int cmdid;
        int result;
    };
    const Row rows[] = {{CMDID_ADD, 0},    {CMDID_READ, 0},   {CMDID_REMOVE, 0},   {CMDID_FIRSTREF, 0},
                        {CMDID_LASTREF, 0}, {CMDID_PUT, -1},  {CMDID_GET, -1},     {CMDID_SET, -1},
                        {CMDID_ASSIGN, -1}, {CMDID_INITREAD, -1}};
    for (const Row &r : rows) {
        auto w = rtally(r.cmdid, "Wiring@List");
        EXPECT_EQ(w.result, r.result) << r.cmdid;
        EXPECT_TRUE(w.messages.empty());
        w = rtally(r.cmdid, "Tally Enable@List");
        EXPECT_EQ(w.result, r.result) << r.cmdid;
    }
    // 10 raises, 11 lowers the reference counts, not below 0.
    codec_side_tables_clear();
    rtally(CMDID_FIRSTREF, "Wiring@List");
    EXPECT_EQ(TallyWireInfo[0].hdr.refcount, 1);
    // 8191 is the last entry, 1024 sources times 8 levels less one. Checking both ends shows that
    // the first reference reaches the whole table.
    EXPECT_EQ(TallyWireInfo[8191].hdr.needsend, 1);
    rtally(CMDID_LASTREF, "Wiring@List");
    rtally(CMDID_LASTREF, "Wiring@List");
    EXPECT_EQ(TallyWireInfo[0].hdr.refcount, 0);
}

// The fields are first source, last source, source level, first destination and destination level.
// One message goes out per source, and the destination counts up with it, so source 257 goes to
// destination 257.
TEST_F(TallyWiring, NewRuns)
{
    auto w = rtally(CMDID_PUT, "Wiring@New#1,257,1,1,2");
    EXPECT_EQ(w.result, 0);
    ASSERT_EQ(w.messages.size(), 257u);
    EXPECT_EQ(w.messages[0], wire_write(1, 1, 1, 2));
    EXPECT_EQ(w.messages[256], wire_write(257, 1, 257, 2));
    for (const std::string &m : w.messages)
        EXPECT_EQ(m.substr(0, 23), "00 04 00 0A 00 0C 92 00");

    clear();
    // The limit applies to the distance between the sources: 257 - 1 = 256 still passes, 258 - 1 =
    // 257 does not. A run of 257 messages is thus accepted although the log names 256.
    w = rtally(CMDID_PUT, "Wiring@New#1,258,1,1,2");
    EXPECT_EQ(w.result, -1);
    EXPECT_TRUE(w.messages.empty());
    EXPECT_TRUE(logged("sys_enc_tally_wiring_new: too much won't be accepted, srcfrom = [1], srcto = [258]."));
    EXPECT_TRUE(logged("sys_enc_tally_wiring_new: the number of acceptable command is [256]."));

    // The destination run would pass 1024.
    clear();
    // The last destination is worked out before anything is sent: 1010 + (1024 - 1000) = 1034. The
    // run is refused as a whole rather than cut off at 1024.
    w = rtally(CMDID_PUT, "Wiring@New#1000, 1024, 1, 1010, 1");
    EXPECT_EQ(w.result, -1);
    EXPECT_TRUE(w.messages.empty());
    EXPECT_TRUE(logged("sys_enc_tally_wiring_new: illegal parameter for dest., from = [1010], to = [1034], level = [1]."));

    struct Row {
        const char *value;
        const char *log;
    };
    // Sources run from 1 to 1024 in rising order and levels from 1 to 8. A wrong number of fields
    // or a field that is no number is logged as a source error without any values.
    const Row bad[] = {
        {"1025,1025,1,1,1", "illegal parameter for source, from = [1025], to = [1025], level = [1]."},
        {"5,4,1,1,1", "illegal parameter for source, from = [5], to = [4], level = [1]."},
        {"1,2,9,1,1", "illegal parameter for source, from = [1], to = [2], level = [9]."},
        {"1,2,1,1,9", "illegal parameter for dest., from = [1], to = [2], level = [9]."},
        {"1,2,1,1", "illegal parameter for source"},
        {"1,2,1,1,1,1", "illegal parameter for source"},
        {"1,x,1,1,1", "illegal parameter for source"},
    };
    for (const Row &r : bad) {
        // Clears between the cases, as several share the same log text and an earlier one could
        // otherwise satisfy a later check.
        clear();
        w = rtally(CMDID_PUT, std::string("Wiring@New#") + r.value);
        EXPECT_EQ(w.result, -1) << r.value;
        EXPECT_TRUE(w.messages.empty()) << r.value;
        EXPECT_TRUE(logged(std::string("sys_enc_tally_wiring_new: ") + r.log)) << r.value;
    }
    for (int verb : {CMDID_ADD, CMDID_GET, CMDID_READ, CMDID_ASSIGN, CMDID_INITREAD})
        EXPECT_EQ(rtally(verb, "Wiring@New#1,1,1,1,1").result, -1) << verb;
    EXPECT_EQ(rtally(CMDID_SET, "Wiring@New#1,1,1,1,1").messages, (Lines{wire_write(1, 1, 1, 1)}));
}

// A delete is a wiring write with destination FF FF and level 0, the same form in which a panel
// report unwires a source. It takes a source and its level, while a modify takes all four fields.
TEST_F(TallyWiring, ModifyAndDelete)
{
    auto w = rtally(CMDID_PUT, "Wiring@Delete#5, 2");
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.messages, (Lines{"00 04 00 0A 00 0C 92 00 00 05 02 FF FF 00"}));
    w = rtally(CMDID_PUT, "Wiring@Modify#5,2,7,1");
    EXPECT_EQ(w.messages, (Lines{wire_write(5, 2, 7, 1)}));
    struct Row {
        const char *path;
    };
    const Row bad[] = {{"Wiring@Delete#1025,1"}, {"Wiring@Delete#1,9"},   {"Wiring@Delete#1"},
                       {"Wiring@Modify#1,1,1025,1"}, {"Wiring@Modify#1,9,1,1"}, {"Wiring@Modify#1,1,1"}};
    for (const Row &r : bad) {
        clear();
        w = rtally(CMDID_PUT, r.path);
        EXPECT_EQ(w.result, -1) << r.path;
        EXPECT_TRUE(w.messages.empty()) << r.path;
        EXPECT_NE(logtext().find("illegal parameter"), std::string::npos) << r.path;
    }
    EXPECT_EQ(rtally(CMDID_GET, "Wiring@Delete#1,1").result, -1);
    EXPECT_EQ(rtally(CMDID_GET, "Wiring@Modify#1,1,1,1").result, -1);
}

// This row takes the same four fields as Modify and sends the same message. A read needs the
// source and level and sends them as data, because one command serves the whole table.
TEST_F(TallyWiring, OptionWiringRow)
{
    auto w = tally_kit::option(CMDID_PUT, "Tally@Wiring#5,2,7,1");
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.messages, (Lines{wire_write(5, 2, 7, 1)}));
    w = tally_kit::option(CMDID_READ, "Tally@Wiring#5,2");
    EXPECT_EQ(w.messages, (Lines{"00 04 00 07 00 0C 12 00 00 05 02"}));
    w = tally_kit::option(CMDID_ASSIGN, "Tally@Wiring#5,2");
    EXPECT_EQ(w.messages, (Lines{"00 04 00 04 00 0C 92 00"}));
    // The loop bounds are globals, so they are zeroed to show that the initial read sets them:
    // 8192 entries in all, with 8 levels per source.
    gInitReadLoop = gInitReadLoopSub = 0;
    w = tally_kit::option(CMDID_INITREAD, "Tally@Wiring#1,1");
    EXPECT_EQ(w.messages, (Lines{"00 04 00 07 00 0C 12 00 00 01 01"}));
    EXPECT_EQ(gInitReadLoop, 8192);
    EXPECT_EQ(gInitReadLoopSub, 8);
    for (int verb : {CMDID_UNKNOWN, CMDID_FIRSTREF, CMDID_LASTREF, CMDID_LOGIN, CMDID_RAW})
        EXPECT_EQ(tally_kit::option(verb, "Tally@Wiring#1,1").result, -1) << verb;
    // 70000 does not fit the 16-bit destination. The next line has a fifth field and is refused
    // too.
    EXPECT_EQ(tally_kit::option(CMDID_PUT, "Tally@Wiring#1,1,70000,1").result, -1);
    EXPECT_EQ(tally_kit::option(CMDID_PUT, "Tally@Wiring#1,1,1,1,1").result, -1);
    // The row words of the Option rows.
    const CmdString_t *row = tally_kit::option(CMDID_GET, "Tally@Wiring").leaf;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->readflags, 0x0E81);
    EXPECT_EQ(row->scvindex, -1);
}

// The hook counts source and level from 0, unlike the menu text: 1023 and 7 are the last valid
// ones. A refused call must leave IsWiringChanged alone, or the list would be sent again for
// nothing.
TEST_F(TallyWiring, HookRefusesOutOfRange)
{
    EXPECT_EQ(sys_dec_tally_wiresetup_tally(1024, 0, 5, 1), -1);
    EXPECT_EQ(sys_dec_tally_wiresetup_tally(0, 8, 5, 1), -1);
    EXPECT_EQ(IsWiringChanged, 0);
    EXPECT_EQ(sys_dec_tally_wiresetup_tally(1023, 7, 5, 1), 0);
    // Entries are stored level by level, so source index 1023 at level index 7 is entry 7 * 1024 +
    // 1023 = 8191. The list shown to clients is ordered by source first instead.
    EXPECT_EQ(TallyWireInfo[7 * 1024 + 1023].dst_addr, 5);
    EXPECT_EQ(IsWiringChanged, 1);
}

} // namespace
