// The menu text protocol: tokenizers, verbs, common data, the walk and the
// raw verb.
#include "tests/varnix/support/mirror_kit.h"
#include "tests/varnix/support/nb_kit.h"
#include "varnix/core/cmdtree.h"

#include <gtest/gtest.h>
#include <string>

using namespace mirror_kit;

namespace {

// One tokenizer call and its outcome. run chooses the function: true for word_abstraction, which
// swallows a whole run of separators, false for one_word_abstraction, which takes just one. result
// tells which separator cut the text: 1 for the first character of seps, 0 for another of them, -1
// when none was found.
struct TokRow {
    const char *seps;
    const char *text;
    bool run;
    int result;
    const char *word;
    const char *next;
};

// "a@@b" shows the difference between the two functions: with run the rest is "b", without it the
// second '@' stays and the rest is "@b". In "M/E-1@Status#5" the cut is at '@', the second
// character of "#@", so the result is 0; in "Status#5" it is at '#', so the result is 1.
const TokRow TokRows[] = {
    {" \r\n", "add M/E-1", true, 1, "add", "M/E-1"},
    {" \r\n", "add   M/E-1", true, 1, "add", "M/E-1"},
    {" \r\n", "add   M/E-1", false, 1, "add", "  M/E-1"},
    {"#@", "M/E-1@Status#5", true, 0, "M/E-1", "Status#5"},
    {"#@", "Status#5", true, 1, "Status", "5"},
    {"#@", "nosep", true, -1, "nosep", ""},
    {"#@", "a@@b", true, 0, "a", "b"},
    {"#@", "a@@b", false, 0, "a", "@b"},
};

} // namespace

TEST(Tokenizer, CutsAtTheFirstSeparator)
{
    for (const TokRow &r : TokRows) {
        // The tokenizers end the word inside the buffer they are given, so each row works on its
        // own copy; next points into that copy and is good only as long as it lives.
        std::string buf = r.text;
        char *next = nullptr;
        int got = r.run ? word_abstraction(r.seps, buf.data(), &next) : one_word_abstraction(r.seps, buf.data(), &next);
        EXPECT_EQ(got, r.result) << r.text;
        EXPECT_STREQ(buf.c_str(), r.word) << r.text;
        // Without a separator next is still set, to an empty string and not to null, so a caller
        // can read it after a -1.
        EXPECT_STREQ(next, r.next) << r.text;
    }
    // A separator set of 20 characters, far longer than the two or three of the rows above, still
    // cuts at '#'.
    std::string longset(20, '#');
    std::string t = "a#b";
    char *next = nullptr;
    EXPECT_EQ(word_abstraction(longset.c_str(), t.data(), &next), 1);
}

TEST(Verbs, TableAndUnknownVerbs)
{
    // The ids do not follow the order of the rows (raw is 13, initread 12). Verbs are matched with
    // their case, so "Add" gets 9 like the empty verb.
    const std::pair<const char *, int> rows[] = {{"login", 0}, {"logout", 1}, {"add", 2},     {"remove", 3},
                                                 {"put", 4},   {"get", 5},    {"assign", 6},  {"set", 7},
                                                 {"read", 8},  {"raw", 13},   {"initread", 12}, {"default", 14},
                                                 {"Add", 9},   {"", 9}};
    for (auto &r : rows) {
        // The blank and a word after it are needed: the verb counts only once a separator has
        // ended it, as the lone "add" below shows.
        std::string line = std::string(r.first) + " x";
        char *rest = nullptr;
        EXPECT_EQ(analyze_client_command(line.data(), &rest), r.second) << r.first;
    }
    // A verb alone on its line is unknown.
    std::string alone = "add";
    char *rest = nullptr;
    EXPECT_EQ(analyze_client_command(alone.data(), &rest), CMDID_UNKNOWN);
    reset_daemon();
    // The text after login and logout is not checked, but there has to be some: the bare "login"
    // below fails with -1, since its verb is unknown without a separator.
    for (const char *l : {"login anything at all", "logout x"}) {
        std::string line = l;
        EXPECT_EQ(process_client_command(line.data(), 0), 0);
    }
    std::string bad = "login";
    EXPECT_EQ(process_client_command(bad.data(), 0), -1);
}

TEST(Verbs, KnobNames)
{
    // Knob0 to Knob4 give their number and TenKey gives 5; 255 means no knob. The '#' belongs to
    // the form, so "Knob0" alone is refused, and "Knob5" does not become a second name for 5.
    const std::pair<const char *, int> rows[] = {{"Knob0#x", 0}, {"Knob4#x", 4}, {"TenKey#x", 5},
                                                 {"Knob5#x", 255}, {"knob0#x", 255}, {"Knob0", 255}};
    for (auto &r : rows) {
        std::string t = r.first;
        char *rest = nullptr;
        EXPECT_EQ(analyze_knobid(t.data(), &rest), r.second) << r.first;
    }
}

TEST(Verbs, AddSeparator)
{
    // Whatever the line ends in, the result has exactly one '#' at its end: it is added when
    // absent, not doubled when there, and takes the place of a line end. An empty path becomes
    // "#".
    const std::pair<const char *, const char *> rows[] = {
        {"a@b", "a@b#"}, {"a@b#", "a@b#"}, {"a@b\r\n", "a@b#"}, {"", "#"}};
    for (auto &r : rows) {
        char buf[32];
        strcpy(buf, r.first);
        add_separator(buf, sizeof buf);
        EXPECT_STREQ(buf, r.second) << r.first;
    }
}

TEST(CommonData, KindsAndFlags)
{
    // cd is the packed word of a menu row; the other members are the record's fields expected
    // after unpacking it into a zeroed record.
    struct Row {
        uint32_t cd;
        uint8_t pid, ea, keyid, needrefresh, chinfo;
        uint16_t sendcm, shi, hostinfo, aid, a1, a2;
    };
    // The low 16 bits hold a value, the next byte its kind and the top byte flags. 0x00020071 is
    // kind 2 with value 0x71: ea becomes 0x71 and pid 3. 0x000A0010 is kind 0x0A with value 16:
    // hostinfo becomes 16 and sendhostinfo gets 0x8000. Flags 0x01 and 0x02 each set a bit of
    // vqe_sendcm, but 0x03 sets none; 0x10, 0x20 and 0x30 behave the same way in sendhostinfo. An
    // unknown kind, 0xFF, changes nothing and is no error.
    const Row rows[] = {
        {0x00010007, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0x00020071, 3, 0x71, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0x00030002, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0},
        {0x00040001, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
        {0x0005000A, 0, 0, 0, 0, 0, 0, 0, 0, 0x0A, 0, 0},
        {0x00061234, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x1234, 0},
        {0x00070007, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7},
        {0x00080005, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0},
        {0x00090003, 0, 0, 0, 0, 0, 0x0803, 0, 0, 0, 0, 0},
        {0x000A0010, 0, 0, 0, 0, 0, 0, 0x8000, 16, 0, 0, 0},
        {0x800A0000, 0, 0, 0, 0, 0, 0, 0x8000, 0, 0, 0, 0},
        {0x01000000, 0, 0, 0, 0, 0, 0x0100, 0, 0, 0, 0, 0},
        {0x02000000, 0, 0, 0, 0, 0, 0x0200, 0, 0, 0, 0, 0},
        {0x03000000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0x0C000000, 0, 0, 0, 0, 0, 0x0C00, 0, 0, 0, 0, 0},
        {0x10000000, 0, 0, 0, 0, 0, 0, 0x1000, 0, 0, 0, 0},
        {0x20000000, 0, 0, 0, 0, 0, 0, 0x2000, 0, 0, 0, 0},
        {0x30000000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0x40000000, 0, 0, 0, 0, 0, 0, 0x4000, 0, 0, 0, 0},
        {0x00FF0001, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Row &r : rows) {
        // A fresh zeroed record for each row, so that the zeros of the table prove that a kind
        // leaves the fields of the others alone.
        ClientCmdData_t rec{};
        EXPECT_EQ(abstract_commondata(r.cd, &rec), 0);
        EXPECT_EQ(rec.pid, r.pid) << std::hex << r.cd;
        EXPECT_EQ(rec.ea, r.ea) << std::hex << r.cd;
        EXPECT_EQ(rec.keyid, r.keyid) << std::hex << r.cd;
        EXPECT_EQ(rec.needrefresh, r.needrefresh) << std::hex << r.cd;
        EXPECT_EQ(rec.vqe_chinfo, r.chinfo) << std::hex << r.cd;
        EXPECT_EQ(rec.vqe_sendcm, r.sendcm) << std::hex << r.cd;
        EXPECT_EQ(rec.sendhostinfo, r.shi) << std::hex << r.cd;
        EXPECT_EQ(rec.hostinfo, r.hostinfo) << std::hex << r.cd;
        EXPECT_EQ(rec.aid, r.aid) << std::hex << r.cd;
        EXPECT_EQ(rec.num_arg1, r.a1) << std::hex << r.cd;
        EXPECT_EQ(rec.num_arg2, r.a2) << std::hex << r.cd;
    }
}

TEST(Topmenu, SixtyFiveRowsInOrder)
{
    // The order is part of the check: the bank checks below reach their rows by index.
    const char *names[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16",
                           "32", "48", "M/E-1", "M/E-2", "M/E-3", "PGM/PST", "P/P", "VQE", "Global Effect",
                           "Color Bkgd", "Frame Memory", "File", "Panel", "TopMenu", "Setup", "Engineering Setup",
                           "Info", "Shotbox", "Snapshot", "SignalFormat", "ScreenAspect", "Option", "null",
                           "Key Frame", "Frame Mem", "CCR", "Misc", "Aux/Mon", "Effect", "Device", "Copy Swap",
                           "Copy/Swap", "Macro", "MACRO", "MCRO", "Default", "Register", "M/E-1 SUB", "M/E-2 SUB",
                           "M/E-3 SUB", "PGM/PST SUB", "P/P SUB", "M/E-1 BOTH", "M/E-2 BOTH", "M/E-3 BOTH",
                           "PGM/PST BOTH", "P/P BOTH", "Router"};
    for (size_t i = 0; i < 65; i++)
        EXPECT_STREQ(Topmenu_tbl[i].name, names[i]) << i;
    // Then the circuit boards the settings give.
    EXPECT_STREQ(Topmenu_tbl[65].name, "INFORMATION");
    // A row with a null name ends the table.
    EXPECT_EQ(Topmenu_tbl[66].name, nullptr);
    // The rows "0" to "15" are host numbers. Their child is the top table itself, so a path such
    // as "0@M/E-1@Status" goes on after the number as if it began there.
    for (int i = 0; i < 16; i++) {
        EXPECT_EQ(Topmenu_tbl[i].commondata, commondata(CD_HOSTINFO, static_cast<uint32_t>(i), 0x80000000u));
        EXPECT_EQ(Topmenu_tbl[i].child, Topmenu_tbl);
    }
    // Row index and the ea it must give. With M/E-1 as 1, its SUB row has 4 more (5) and its BOTH
    // row 0x70 more (0x71). PGM/PST and P/P are two names of one bank, 0, and so share 4 and 0x70
    // as well.
    const std::pair<int, uint8_t> banks[] = {{19, 1},    {20, 2},    {21, 3},    {22, 0},    {23, 0},
                                             {54, 5},    {55, 6},    {56, 7},    {57, 4},    {58, 4},
                                             {59, 0x71}, {60, 0x72}, {61, 0x73}, {62, 0x70}, {63, 0x70}};
    for (auto &b : banks) {
        ClientCmdData_t rec{};
        abstract_commondata(Topmenu_tbl[b.first].commondata, &rec);
        EXPECT_EQ(rec.ea, b.second) << Topmenu_tbl[b.first].name;
        EXPECT_EQ(rec.pid, 3);
    }
    EXPECT_EQ(Topmenu_tbl[23].encfunc, nullptr); // P/P rows answer no default
    EXPECT_NE(Topmenu_tbl[19].encfunc, nullptr);
}

namespace {

// One client line, split into verb and path, and the record expected from it. leaf is the name of
// the row reached and value the text after '#'; both are null where the walk must fail and are
// then not compared.
struct WalkRow {
    const char *verb;
    const char *path;
    int result;
    uint16_t hostinfo;
    uint16_t sendhostinfo;
    const char *leaf;
    const char *value;
};

// Query verbs take a path with or without its closing '#' and leave the value empty, while put and
// set fail without "#value". A host prefix of 0 differs from no prefix only by the 0x8000 flag, as
// hostinfo is 0 in both. Names are matched with their case: "a-bus" and "macro" fail. For assign
// the knob name comes off first, and an unknown one fails the line although its path is good.
const WalkRow WalkRows[] = {
    {"get", "M/E-1@Status@Xpt Assign@A-BUS", 0, 0, 0, "A-BUS", ""},
    {"get", "M/E-1@Status@Xpt Assign@A-BUS#", 0, 0, 0, "A-BUS", ""},
    {"add", "M/E-1@Status@Xpt Assign@A-BUS", 0, 0, 0, "A-BUS", ""},
    {"read", "M/E-1@Status@Xpt Assign@A-BUS#", 0, 0, 0, "A-BUS", ""},
    {"remove", "M/E-1@Status@Xpt Assign@A-BUS", 0, 0, 0, "A-BUS", ""},
    {"initread", "M/E-1@Status@Xpt Assign@A-BUS", 0, 0, 0, "A-BUS", ""},
    {"default", "M/E-1@Status@Xpt Assign@A-BUS", 0, 0, 0, "A-BUS", ""},
    {"put", "M/E-1@Status@Xpt Assign@A-BUS#12", 0, 0, 0, "A-BUS", "12"},
    {"set", "M/E-1@Status@Xpt Assign@A-BUS#12", 0, 0, 0, "A-BUS", "12"},
    {"put", "M/E-1@Status@Xpt Assign@A-BUS", -1, 0, 0, nullptr, nullptr},
    {"set", "M/E-1@Status@Xpt Assign@A-BUS", -1, 0, 0, nullptr, nullptr},
    {"get", "16@M/E-1@Status@Xpt Assign@A-BUS", 0, 16, 0x8000, "A-BUS", ""},
    {"get", "0@M/E-1@Status@Xpt Assign@A-BUS", 0, 0, 0x8000, "A-BUS", ""},
    {"get", "32@M/E-1@Status@Xpt Assign@A-BUS", 0, 32, 0x8000, "A-BUS", ""},
    {"get", "M/E-1@Status@Xpt Assign@a-bus", -1, 0, 0, nullptr, nullptr},
    {"get", "M/E-1@Nothing@Xpt Assign", -1, 0, 0, nullptr, nullptr},
    {"get", "MACRO", 0, 0, 0, "MACRO", ""},
    {"get", "Macro", 0, 0, 0, "Macro", ""},
    {"get", "MCRO", 0, 0, 0, "MCRO", ""},
    {"get", "macro", -1, 0, 0, nullptr, nullptr},
    {"assign", "Knob2#M/E-1@Status@Xpt Assign@A-BUS", 0, 0, 0, "A-BUS", ""},
    {"assign", "TenKey#M/E-1@Status@Xpt Assign@A-BUS", 0, 0, 0, "A-BUS", ""},
    {"assign", "Knob7#M/E-1@Status@Xpt Assign@A-BUS", -1, 0, 0, nullptr, nullptr},
};

} // namespace

TEST(Walk, PathsReachTheirRows)
{
    for (const WalkRow &r : WalkRows) {
        ClientCmdData_t rec{};
        std::string rest = r.path;
        // The walk depends on the verb's id, which decides whether a value is required and whether
        // a knob name comes first.
        int cmdid = client_cmd_lookup(r.verb);
        EXPECT_EQ(analyze_client_arg(cmdid, &rec, rest.data()), r.result) << r.verb << " " << r.path;
        // After a failure the record has no row to look at, so only the result is checked.
        if (r.result != 0)
            continue;
        ASSERT_NE(rec.cmdargp, nullptr);
        EXPECT_STREQ(rec.cmdargp->name, r.leaf) << r.path;
        EXPECT_STREQ(rec.value, r.value) << r.path;
        EXPECT_EQ(rec.hostinfo, r.hostinfo) << r.path;
        // Only the bit for a host prefix is compared; the other bits of sendhostinfo may come from
        // the flags of the rows passed on the way.
        EXPECT_EQ(rec.sendhostinfo & 0x8000, r.sendhostinfo) << r.path;
        // The bank is picked up at the M/E-1 row and must survive to the leaf, also behind a host
        // prefix or a knob name.
        if (strstr(r.path, "M/E-1") != nullptr) {
            EXPECT_EQ(rec.ea, 1) << r.path;
        }
    }
}

TEST(Walk, ArgKeepsThePathAsSentWithSeparator)
{
    ClientCmdData_t rec{};
    std::string rest = "32@M/E-1@Status@Xpt Assign@A-BUS";
    ASSERT_EQ(analyze_client_arg(CMDID_ADD, &rec, rest.data()), 0);
    // The record's copy has the host prefix, all the '@' and the added '#', although the walk cuts
    // the path into words.
    EXPECT_STREQ(rec.arg, "32@M/E-1@Status@Xpt Assign@A-BUS#");
    // A path longer than the record keeps 1151 characters.
    std::string longpath(5000, 'x');
    ClientCmdData_t rec2{};
    // The walk fails, as no row has this name, yet the path has already been stored, cut to fit.
    EXPECT_EQ(analyze_client_arg(CMDID_GET, &rec2, longpath.data()), -1);
    EXPECT_EQ(strlen(rec2.arg), 1151u);
}

TEST(Raw, SevenTokensQueueOnePanelFrame)
{
    // The first token chooses the queue: 00 the panel's, 01 that of switcher 1.
    reset_daemon();
    std::string t = "00 04 00 03 00 01 02";
    EXPECT_EQ(process_raw_command(t.data()), 0);
    auto q = queue_frames(Panelsendqueue);
    ASSERT_EQ(q.size(), 1u);
    // The frame is a two-byte length, 0x0007 for the seven tokens, and then the tokens as bytes.
    // The length does not count itself.
    EXPECT_EQ(q[0], (Bytes{0x00, 0x07, 0x00, 0x04, 0x00, 0x03, 0x00, 0x01, 0x02}));
    // "0x" prefixes, runs of blanks, only the low byte.
    reset_daemon();
    std::string t2 = "0x01   0x03 0x102 00";
    process_raw_command(t2.data());
    q = queue_frames(Procsendqueue);
    EXPECT_TRUE(q.empty()); // switcher 1 closed: dropped
    // Marks switcher 1 as open; the same line that was dropped before is now queued.
    procstatus_ktr[0] = 1;
    std::string t3 = "0x01   0x03 0x102 00";
    process_raw_command(t3.data());
    q = queue_frames(Procsendqueue);
    ASSERT_EQ(q.size(), 1u);
    // Four tokens, so the length is 0x0004; 0x102 has become 0x02.
    EXPECT_EQ(q[0], (Bytes{0x00, 0x04, 0x01, 0x03, 0x02, 0x00}));
}

TEST(Raw, BadOrTooLongLinesQueueNothing)
{
    // One reset is enough for all rows, because none of them may queue anything. A bad line still
    // returns 0, so only the queue shows that it was refused.
    reset_daemon();
    for (std::string t : {std::string("00 zz"), std::string(""), std::string("   "), std::string("123456789"),
                          [] {
                              // 1200 tokens that are each valid, so it is the length of the line
                              // alone that refuses it.
                              std::string s;
                              for (int i = 0; i < 1200; i++)
                                  s += "00 ";
                              return s;
                          }()}) {
        EXPECT_EQ(process_raw_command(t.data()), 0);
        EXPECT_EQ(Panelsendqueue, nullptr) << t.substr(0, 20);
    }
}

TEST(ParseAssign, KnobMessageWrapsTheEncodersMessages)
{
    reset_daemon();
    // The encoder's messages form a list, in the order they were appended; the knob message
    // carries their bytes in that order.
    CmdData *list = nullptr;
    const uint8_t m1[] = {0x01, 0x03, 0x02, 0x01, 0x01};
    const uint8_t m2[] = {0x03, 0x08, 0x03, 0x0F, 0x50, 0x01};
    cmddata_append(&list, m1, sizeof m1);
    cmddata_append(&list, m2, sizeof m2);
    ClientCmdData_t rec{};
    rec.knobid = 2;
    unsigned char out[64];
    int len = 0;
    // Both lengths count the bytes that follow them. The messages have 5 and 6 bytes, so T is 11:
    // the outer length is 7 + 11 = 0x12, the inner one 3 + 11 = 0x0E, and the whole message takes
    // 20 bytes.
    EXPECT_EQ(create_assign_command(&rec, list, &len, out), 0);
    // [7 + T][00 04][3 + T][00 04][knob][T bytes], T = 11.
    EXPECT_EQ(Bytes(out, out + len), (Bytes{0x00, 0x12, 0x00, 0x04, 0x00, 0x0E, 0x00, 0x04, 0x02, 0x01, 0x03, 0x02,
                                            0x01, 0x01, 0x03, 0x08, 0x03, 0x0F, 0x50, 0x01}));
    // Queued, it keeps the effects-processor message with a channel mask.
    add_to_sendqueue(len, out, SENDQUE_MODE_NORMAL);
    ASSERT_EQ(queue_frames(Panelsendqueue).size(), 1u);
    // Queueing must not alter the bytes wrapped inside: they are for the knob to send later, not a
    // message for now.
    EXPECT_EQ(queue_frames(Panelsendqueue)[0], Bytes(out, out + len));
    // The list still belongs to the caller after create_assign_command has copied its bytes.
    cmddata_free(&list);
    // Kept for knobs 0-4; TenKey (5) is not kept.
    rec.cmdid = CMDID_ASSIGN;
    EXPECT_EQ(add_to_knobdmb(&rec), 0);
    // The slot in Knobdmb is the knob's own number.
    EXPECT_EQ(Knobdmb[2].knobid, 2);
    rec.knobid = 5;
    EXPECT_EQ(add_to_knobdmb(&rec), -1);
}

TEST(Encode, RowWithoutEncoderFails)
{
    reset_daemon();
    // A top row, a bank without an encoder and an inner row that still has children: the path is
    // found each time, but there is nothing to encode it, so the line fails.
    for (const char *l : {"put SignalFormat#1", "get P/P", "put M/E-1@Status@Xpt Assign#1"}) {
        std::string line = l;
        EXPECT_EQ(process_client_command(line.data(), 0), -1) << l;
    }
    // The row "null" takes a put and returns 0 without a message; the empty queues below hold for
    // it and for the refused lines before it.
    std::string nop = "put null#1";
    EXPECT_EQ(process_client_command(nop.data(), 0), 0);
    EXPECT_EQ(Panelsendqueue, nullptr);
    EXPECT_EQ(Procsendqueue, nullptr);
}

namespace {
// How often needle stands in text.
int occurrences(const std::string &text, const std::string &needle)
{
    // The search goes on one character after each hit, so overlapping hits count too.
    int n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
        n++;
    return n;
}
} // namespace

// A refused line is logged with its record each time (at the debug level
// once its cause has been told); standard output shows a path's record
// once, however often a menu asks again.
TEST(Encode, ARefusedPathIsShownOnceAndLoggedEachTime)
{
    reset_daemon();
    nb_kit::TestLog log;
    // At level 0 the repeated refusals reach the log as well; at the usual level they would be
    // missing from the count of 3 below.
    Log_SetLevel(0);
    // Another panel's video format: this panel reads only its own.
    const std::string path = "Engineering Setup@System@Format@Video Format@PNL2#";
    // The capture has to be in place before the first refusal, the only one that prints the
    // record.
    testing::internal::CaptureStdout();
    for (int i = 0; i < 3; i++) {
        std::string line = "read " + path;
        EXPECT_EQ(process_client_command(line.data(), 0), -1);
    }
    const std::string out = testing::internal::GetCapturedStdout();
    auto count = [&](const std::string &text) {
        int n = 0;
        // The label and both brackets are part of the text searched for, so other lines that
        // mention the path are not counted.
        const std::string rec = "data->arg =         [" + path + "]";
        for (size_t at = text.find(rec); at != std::string::npos; at = text.find(rec, at + 1))
            n++;
        return n;
    };
    EXPECT_EQ(count(out), 1) << out;
    EXPECT_EQ(count(log.text()), 3) << log.text();
}

// The menu reads other panels' rows at every page visit: each refusal is
// logged with its path and client, the whole record the first time it is
// refused (at the debug level, where every refusal shows).
TEST(Encode, ARefusedRecordIsLoggedWholeOnce)
{
    reset_daemon();
    nb_kit::TestLog log;
    Log_SetLevel(0);
    // Two rows, each asked for in three visits: six refusals, three for each path.
    const std::string rows[] = {"Engineering Setup@System@Format@Video Format@PNL2#",
                                "Engineering Setup@System@Format@Video Format@PNL3#"};
    testing::internal::CaptureStdout();
    for (int visit = 0; visit < 3; visit++)
        for (const std::string &row : rows) {
            std::string line = "read " + row;
            EXPECT_EQ(process_client_command(line.data(), 0), -1) << row;
        }
    testing::internal::GetCapturedStdout();
    const std::string text = log.text();
    auto count = [&](const std::string &needle) { return occurrences(text, needle); };
    // Each of the 3 x 2 refusals has its cause line, its path and its client. The row's name and
    // the command id belong to the whole record and come once for each row, so "[8]", the id of
    // read, stands twice in all.
    EXPECT_EQ(count("encode_command: create_command() returns -1."), 6) << text;
    for (const std::string &row : rows)
        EXPECT_EQ(count("data->arg =         [" + row + "]"), 3) << row << "\n" << text;
    EXPECT_EQ(count("data->cmdargp->name = [PNL2]"), 1) << text;
    EXPECT_EQ(count("data->cmdargp->name = [PNL3]"), 1) << text;
    EXPECT_EQ(count("data->cid =         [0]"), 6) << text;
    EXPECT_EQ(count("data->cmdid =       [8]"), 2) << text;
}

// At the log's usual level a cause (a row refused) is told once with its
// whole record, however often and with whichever query verb the menu asks
// again, and however many clients ask; another row is a cause of its own.
// The Unity rows of the aux buses are one row: a page that reads each
// bus's refuses it once.
TEST(Encode, ARefusalIsToldOncePerCauseAtTheUsualLevel)
{
    // The log level is left as it is here, unlike in the two tests above, so repeats must stay out
    // of the log.
    reset_daemon();
    nb_kit::TestLog log;
    const std::string pnl2 = "Engineering Setup@System@Format@Video Format@PNL2#";
    const std::string pnl3 = "Engineering Setup@System@Format@Video Format@PNL3#";
    testing::internal::CaptureStdout();
    // 3 visits, 2 clients and 3 lines make 18 refusals but only two causes: neither the client nor
    // the change from read to add makes a new one.
    for (int visit = 0; visit < 3; visit++)
        for (int cid = 0; cid < 2; cid++)
            for (const std::string &line : {"read " + pnl2, "read " + pnl3, "add " + pnl2}) {
                std::string l = line;
                EXPECT_EQ(process_client_command(l.data(), cid), -1) << line;
            }
    // 48 different paths that end at one and the same row, and so add a single cause. It is told
    // with the path that met it first, that of bus 1.
    for (int bus = 1; bus <= 48; bus++) {
        std::string l = "read Aux/Mon@Aux Bus@" + std::to_string(bus) + "@Unity#";
        process_client_command(l.data(), 0);
    }
    testing::internal::GetCapturedStdout();
    const std::string text = log.text();
    auto count = [&](const std::string &needle) { return occurrences(text, needle); };
    // PNL2, PNL3 and the Unity row: three causes.
    EXPECT_EQ(count("encode_command: create_command() returns -1."), 3) << text;
    // The lines of the parser and of the refusing encoder follow the cause.
    EXPECT_EQ(count("process_client_command: encode_command() returns [-1] and EXIT."), 3) << text;
    EXPECT_EQ(count("ktr_enc_videoprocess_default: not supportted command"), 1) << text;
    EXPECT_EQ(count("data->arg =         [" + pnl2 + "]"), 1) << text;
    EXPECT_EQ(count("data->arg =         [" + pnl3 + "]"), 1) << text;
    EXPECT_EQ(count("data->arg =         [Aux/Mon@Aux Bus@1@Unity#]"), 1) << text;
    // Counts the paths of all buses together: with bus 1 found above, none of buses 2 to 48 has a
    // record in the log.
    EXPECT_EQ(count("@Unity#]"), 1) << text;
}
