// Crosspoint assignment: the slot and name tables, the switcher hooks and
// source and pair lists, the switcher leaves (names, colours, pairs, pair
// control, the Setup "Select" leaf), the panel button tables with their
// list decoders, table select, shift modes, name export, mixer crosspoints
// and the Option rows.
#include "tests/varnix/support/nb_kit.h"
#include "varnix/menutree/engsetup/menu_engsetup_v02.h"
#include "varnix/menutree/codec_needs.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using swr_kit::Bytes;
using nb_kit::Encoded;
using nb_kit::encode_with;
using nb_kit::Subscription;

// Holds one command leaf ready to be run: the command record r and the table row that the path
// ended on. The tests get a Leaf from find() through xpt() or opt(), hand it to run() to see the
// bytes its encoder builds, and to decode() to see the lines its list decoder queues for client 0.
// Reports fed in between change daemon-wide state that both directions read, so a list test has to
// subscribe, report and then decode, in that order. A null row means the path was not found.
struct Leaf {
    ClientCmdData_t r{};
    const CmdString_t *row = nullptr;
};

// Walks the '@'-separated names from tbl, merging the commondata of each matched row into the
// record on top of base. "Insert@Table3@Assign" thus merges three rows in path order, and the
// record ends up with what the rows above the leaf contribute as well as the leaf's own data.
Leaf find(const CmdString_t *tbl, uint32_t base, const std::string &path)
{
    Leaf l;
    memset(&l.r, 0, sizeof l.r);
    abstract_commondata(base, &l.r);
    std::stringstream ss(path);
    const CmdString_t *at = tbl;
    for (std::string name; std::getline(ss, name, '@');) {
        const CmdString_t *row = nullptr;
        for (const CmdString_t *r = at; r->name != nullptr; r++)
            if (name == r->name) {
                row = r;
                break;
            }
        // An unknown name drops the half-merged record and returns a blank Leaf, so callers need
        // test only row. OptionRows relies on this to show that "Table@94" does not exist.
        if (row == nullptr)
            return Leaf{};
        abstract_commondata(row->commondata, &l.r);
        l.row = row;
        // A row without children leaves the cursor on itself, because the next pass would
        // dereference a null pointer.
        at = row->child != nullptr ? row->child : row;
    }
    // The encoder finds its own table row through cmdargp, so this must be set after the walk,
    // when l.row is the final row.
    l.r.cmdargp = l.row;
    return l;
}

// "Engineering Setup@Panel@Xpt Assign" (commondata 0x20020).
Leaf xpt(const std::string &path) { return find(EngSetupV02H02_tbl, 0x20020, path); }
// "Option@Setup@Xpt".
Leaf opt(const std::string &path) { return find(CommandSetupXpt_tbl, 0, path); }

// Runs the leaf's encoder for one verb and value text. The Leaf is taken by value, so the verb and
// text set here do not stay in the caller's copy, which may go on to decode() or another run(). A
// leaf without an encoder gives -2, which keeps it apart from the -1 of an encoder that refused.
Encoded run(Leaf l, int cmdid, const std::string &value = "")
{
    EXPECT_NE(l.row, nullptr);
    if (l.row == nullptr || l.row->encfunc == nullptr)
        return Encoded{-2, {}, 0};
    l.r.cmdid = cmdid;
    snprintf(l.r.value, sizeof l.r.value, "%s", value.c_str());
    return encode_with(l.row->encfunc, l.r);
}

// Wraps a single expected string so that it can be compared with a whole message or line vector.
// The comparison then also fails if something extra was sent.
std::vector<std::string> one(const char *m) { return {m}; }

class Xpt : public ::testing::Test {
protected:
    // The daemon state, side tables and setup target are globals that outlive a test, so each test
    // starts by putting them back. Target 3 makes the switcher lists show host index 0 of
    // XptSource and XptAssign, and target 2 shows index 1.
    void SetUp() override
    {
        mirror_kit::reset_daemon();
        TallyMode = 0;
        codec_side_tables_clear();
        sys_set_setuptarget(3);
    }
    // Some tests leave the target on 2 and fill the side tables. Both are undone here so that
    // tests outside this fixture do not inherit them.
    void TearDown() override
    {
        codec_side_tables_clear();
        sys_set_setuptarget(3);
    }
    // The list decoder of a leaf on the reads its add stored.
    int decode(const Leaf &l, std::string *value = nullptr, const std::vector<Bytes> &reads = {})
    {
        // The subscription lives for this one call. What has already been sent is remembered
        // outside it, which is why a second decode() with no new report can come back with no
        // lines.
        Subscription s;
        // "XA#" is the prefix put before each queued line, hence expected texts such as
        // "XA#3,81,84".
        nb_kit::subscribe(s, reads, l.r, "XA#");
        char v[512] = {};
        int r = l.row->decfunc(&s.block, &s.entry, v, sizeof v);
        if (value != nullptr)
            *value = v;
        return r;
    }
    // Runs the leaf's ADD and turns the hex text of each message back into bytes. These are the
    // read requests that a list decoder needs in order to look up the matching reports.
    std::vector<Bytes> reads_of(const Leaf &l)
    {
        Encoded e = run(l, CMDID_ADD);
        std::vector<Bytes> out;
        for (const std::string &m : e.messages)
            out.push_back(nb_kit::bytes(m));
        return out;
    }
    // Returns what is queued for client 0 and empties the queue, so the next call shows just the
    // lines added since. Skipping a call would mix two decodes in one comparison.
    std::vector<std::string> lines()
    {
        std::vector<std::string> l = nb_kit::client_lines(0);
        remove_all_client_sendqueue(0);
        return l;
    }
    // A panel report of a crosspoint button (table, button, 16-bit word).
    static void button_report(uint8_t table, uint8_t button, uint16_t word)
    {
        // The fourth byte is the length of what follows it: 8 here, for 12 bytes in all. The word
        // goes high byte first, with the inhibit flag in bit 15 and the pair number below it, so
        // 0x8003 is pair 3, inhibited.
        swr_kit::panel_write({0, 4, 0, 8, 0, 0x0A, 0x10, 0x00, table, button, uint8_t(word >> 8), uint8_t(word)});
    }
    nb_kit::TestLog tlog;
};

} // namespace

// ---- tables ---------------------------------------------------------------------------

TEST_F(Xpt, SlotRowsAndTheirInverse)
{
    // Each row is slot, name, signal and class. Slots count from 1 while the array counts from 0,
    // so slot 81 (Black, signal 193) sits at index 80.
    const std::tuple<int, const char *, int, int> rows[] = {
        {1, "Primary 1", 0, 0},          {80, "Primary 80", 79, 0},      {81, "Black", 193, 1},
        {82, "White", 194, 1},           {83, "Color Bkgd 1", 107, 1},   {84, "Color Bkgd 2", 82, 1},
        {85, "Frame Memory 1", 114, 1},  {92, "Frame Memory 8", 121, 1}, {93, "Color Corrector 1", 122, 1},
        {96, "VQE Monitor Key", 125, 1}, {97, "M/E-1 Out 1", 83, 1},     {103, "M/E-1 Proc Video", 80, 1},
        {104, "M/E-1 Proc Key", 81, 1},  {105, "M/E-2 Out 1", 91, 1},    {111, "M/E-2 Proc Video", 89, 1},
        {113, "M/E-3 Out 1", 99, 1},     {120, "M/E-3 Proc Key", 98, 1}, {121, "P/P Out 1", 108, 1},
        {126, "P/P Out 6", 113, 1},      {127, "P/P Proc Video", 105, 1}, {128, "P/P Proc Key", 106, 1},
        {129, "AUX1", -1, 9},            {176, "AUX48", -1, 9},           {177, "EDITPVW", -1, 9},
        {178, "PST", -1, 9},
    };
    for (auto &[slot, name, sig, cls] : rows) {
        EXPECT_STREQ(val_inputsignal_new[slot - 1].name, name) << slot;
        EXPECT_EQ(val_inputsignal_new[slot - 1].signal, sig) << slot;
        EXPECT_EQ(val_inputsignal_new[slot - 1].cls, cls) << slot;
    }
    // Index 178 comes right after slot 178 and has a null name, which is the end mark for loops
    // over the table.
    EXPECT_EQ(val_inputsignal_new[178].name, nullptr);
    // sigconvert_tbl is the inverse of the signal column of slots 1-128.
    int with_slot = 0;
    // sigconvert_tbl holds 1-based slots, so 0 is free to mean "no slot". For signal 193 it gives
    // 81, and index 80 has to lead back to 193. Two signals cannot share a slot here, as the
    // slot's one signal would have to equal both.
    for (int s = 0; s < XPT_SIGNALS; s++)
        if (sigconvert_tbl[s] != 0) {
            with_slot++;
            EXPECT_EQ(val_inputsignal_new[sigconvert_tbl[s] - 1].signal, s) << s;
        }
    EXPECT_EQ(with_slot, 128);
}

TEST_F(Xpt, ShortNamesBlocksAndTables)
{
    int n = 0;
    while (val_inputsignal[n].name != nullptr)
        n++;
    EXPECT_EQ(n, 118);
    // The first number is a 0-based index, not a slot, and the order departs from the long table:
    // index 92 is signal 80 here but Color Corrector 1 there. Numbers below ten are padded with a
    // blank ("IN 9", "IN10"), which matters because the Select leaf looks these names up exactly.
    const std::tuple<int, const char *, int, int> rows[] = {
        {0, "IN 1", 0, 0},      {8, "IN 9", 8, 0},        {9, "IN10", 9, 0},       {79, "IN80", 79, 0},
        {80, "BLAC", 193, 1},   {83, "COL BKG2", 82, 1},  {84, "FM 1", 114, 1},    {92, "M/E1PR-V", 80, 1},
        {100, "VQE MONV", 124, 1}, {102, "M/E1PGM", 83, 1}, {117, "P/P KPVW", 111, 1},
    };
    for (auto &[i, name, sig, cls] : rows) {
        EXPECT_STREQ(val_inputsignal[i].name, name) << i;
        EXPECT_EQ(val_inputsignal[i].signal, sig) << i;
        EXPECT_EQ(val_inputsignal[i].cls, cls) << i;
    }
    // The index of a block is the byte sent on the wire: AUX1 is 5 and M/E3 SUB is 121 (0x79) in
    // the table select messages. Moving an entry would therefore address another bus. The empty
    // string at 122 ends the list.
    const std::pair<int, const char *> blocks[] = {{0, "P/P"},       {4, "EDPVW"},      {5, "AUX1"},
                                                   {68, "AUX64"},    {69, "MON1"},      {77, "FM"},
                                                   {78, "VQE1"},     {86, "PP UTIL 1"}, {94, "DSK1"},
                                                   {98, "ME3 KEY1"}, {102, "PP EXT VQE"}, {106, "VQE UTIL1"},
                                                   {109, "CCR2"},    {110, "ME1 KEY1"}, {121, "M/E3 SUB"},
                                                   {122, ""}};
    for (auto &b : blocks)
        EXPECT_STREQ(val_xptassign_block_list[b.first], b.second) << b.first;
    EXPECT_STREQ(val_xptassign_table_list[0], "Main");
    EXPECT_STREQ(val_xptassign_table_list[14], "Sub 14");
    EXPECT_STREQ(val_xptassign_table_list[15], "");
}

// ---- hooks ----------------------------------------------------------------------------

TEST_F(Xpt, SourceNameIsCleanedAsStored)
{
    struct Row {
        const char *name;
        const char *stored;
    };
    // A comma becomes '_', since a raw one would add a field to the comma-separated list line, and
    // CR or LF becomes '|'. Another control character, or a byte from 0x80 up, ends the name,
    // while 0x7F is kept. The 19-letter name is cut to 16 characters. The split literals stop the
    // hex escape from swallowing the letter A after it.
    const Row rows[] = {{"AB,CD\r", "AB_CD|"},       {"CAM\n1", "CAM|1"},
                        {"X\x01YZ", "X"},            {"ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNOP"},
                        {"\x7F" "A", "\x7F" "A"},    {"A\x80" "B", "A"},
                        {"", ""}};
    for (const Row &r : rows) {
        EXPECT_EQ(sys_dec_xptsourcenametally(0, 5, 0, r.name), 0) << r.name;
        EXPECT_STREQ(XptSource[0][5].name, r.stored) << r.name;
    }
    // The hook takes a signal, but the table is stored by slot: signal 193 converts to slot 81 and
    // so lands at index 80 of host 1.
    EXPECT_EQ(sys_dec_xptsourcenametally(1, 193, 1, "BLK"), 0);
    EXPECT_STREQ(XptSource[1][80].name, "BLK");
}

TEST_F(Xpt, HooksRefuseWhatTheTablesCannotHold)
{
    // Marks the first entry so that a refused colour report that still wrote to slot 1 would show
    // up in the check further down.
    XptSource[0][0].colour = 1;
    // The illegal host id messages go to stdout and not to the log that tlog reads, so they have
    // to be captured. Hosts 0 and 1 are accepted elsewhere in these tests; 2 is the first one past
    // them.
    testing::internal::CaptureStdout();
    EXPECT_EQ(sys_dec_xptsourcenametally(2, 0, 0, "X"), -1);
    EXPECT_EQ(sys_dec_xptsourcecolortally(2, 0, 0, 2), -1);
    EXPECT_EQ(sys_dec_xptassigntally(2, 1, 0, 0, 0, 0), -1);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("sys_dec_xptsourcenametally: Illegal hostid [2] has been passed."), std::string::npos);
    EXPECT_NE(out.find("sys_dec_xptassigntally: Illegal hostid [2] has been passed."), std::string::npos);
    EXPECT_EQ(sys_dec_xptsourcenametally(0, 200, 0, "X"), -1);
    EXPECT_EQ(sys_dec_xptsourcenametally(0, 130, 0, "X"), -1);
    EXPECT_EQ(sys_dec_xptsourcecolortally(0, 250, 0, 2), -1);
    EXPECT_EQ(sys_dec_xptsourcecolortally(0, 65535, 0, 2), -1);
    EXPECT_EQ(sys_dec_xptsourcecolortally(0, 130, 0, 2), -1);
    EXPECT_EQ(XptSource[0][0].colour, 1);
    EXPECT_TRUE(tlog.has("sys_dec_xptsourcenametally: invalid signal_num [200].")) << tlog.text();
    // Signals 250 and 130 are refused with different wording ("= [250]" against "[130]"), so these
    // two checks keep two separate refusals apart.
    EXPECT_TRUE(tlog.has("sys_dec_xptsourcecolortally: invalid signal_num = [250]."));
    EXPECT_TRUE(tlog.has("sys_dec_xptsourcecolortally: invalid signal_num [130]."));
    // Pairs and signals outside the tables leave the pair as it was.
    EXPECT_EQ(sys_dec_xptassigntally(0, 7, 10, 0, 20, 0), 0);
    // Tuples are pair, video and key. In {7, 1, 250} the video is valid and just the key is bad,
    // which shows that both are checked before either is stored. A pair half written would display
    // a key with the wrong video.
    const std::tuple<unsigned, unsigned, unsigned> bad[] = {{0, 1, 1}, {129, 1, 1}, {7, 200, 1}, {7, 1, 250},
                                                           {7, 65535, 65535}};
    for (auto &[pair, v, k] : bad)
        EXPECT_EQ(sys_dec_xptassigntally(0, pair, v, 1, k, 1), -1) << pair << " " << v << " " << k;
    // The pair holds slots, not signals: signals 10 and 20 were stored as 11 and 21, and pair 7 is
    // at index 6. The refused calls pass class 1, so a class still at 0 shows that it was not
    // written either.
    EXPECT_EQ(XptAssign[0][6].video, 11);
    EXPECT_EQ(XptAssign[0][6].key, 21);
    EXPECT_EQ(XptAssign[0][6].video_class, 0);
    EXPECT_TRUE(tlog.has("sys_dec_xptassigntally: invalid pair_num [129]."));
    EXPECT_TRUE(tlog.has("sys_dec_xptassigntally: invalid v_src = [200]."));
    EXPECT_TRUE(tlog.has("sys_dec_xptassigntally: invalid k_src = [250]."));
}

// ---- switcher lists -------------------------------------------------------------------

TEST_F(Xpt, SourceListOfTheSetupTarget)
{
    Leaf l = xpt("Source@List");
    // The first subscriber makes the whole list due, so the following decode sends all 128 slots,
    // including those with no report yet.
    EXPECT_EQ(run(l, CMDID_FIRST_SUBSCRIBER).result, 0);
    sys_dec_xptsourcenametally(0, 5, 0, "AB,CD\r");
    sys_dec_xptsourcecolortally(0, 5, 0, 1);
    sys_dec_xptsourcenametally(1, 5, 0, "OTHER");
    EXPECT_EQ(decode(l), 1);
    std::vector<std::string> got = lines();
    ASSERT_EQ(got.size(), 128u);
    // The fields are slot, fixed name, reported name and colour. A slot without a report has an
    // empty name and colour 0, which reads Orange; 1 is Green and 2 is Yellow.
    EXPECT_EQ(got[0], "XA#1,Primary 1,,Orange");
    EXPECT_EQ(got[5], "XA#6,Primary 6,AB_CD|,Green");
    EXPECT_EQ(got[127], "XA#128,P/P Proc Key,,Orange");
    // Nothing owed: nothing sent; a report sends its slot alone.
    EXPECT_EQ(decode(l), 1);
    EXPECT_TRUE(lines().empty());
    sys_dec_xptsourcecolortally(0, 193, 1, 2);
    decode(l);
    EXPECT_EQ(lines(), one("XA#81,Black,,Yellow"));
    // Switcher 2's table for the target 2; none without a target.
    sys_set_setuptarget(2);
    run(l, CMDID_READ);
    decode(l);
    got = lines();
    ASSERT_EQ(got.size(), 128u);
    EXPECT_EQ(got[5], "XA#6,Primary 6,OTHER,Orange");
    // A target outside 1-3 is refused: the lists keep the last one.
    sys_set_setuptarget(0);
    run(l, CMDID_READ);
    decode(l);
    EXPECT_EQ(lines().size(), 128u);
}

TEST_F(Xpt, PairListOfTheSetupTarget)
{
    Leaf l = xpt("Assign");
    EXPECT_EQ(run(l, CMDID_FIRST_SUBSCRIBER).result, 0);
    EXPECT_EQ(decode(l), 1);
    EXPECT_EQ(lines().size(), 128u);
    // Both sources come in as signals and go out as slots: 193 becomes 81 and 82 becomes 84.
    sys_dec_xptassigntally(0, 3, 193, 1, 82, 1);
    decode(l);
    EXPECT_EQ(lines(), one("XA#3,81,84"));
    // Switcher 2's pairs for the target 2.
    sys_dec_xptassigntally(1, 4, 0, 0, 1, 0);
    sys_set_setuptarget(2);
    run(l, CMDID_READ);
    decode(l);
    std::vector<std::string> got = lines();
    ASSERT_EQ(got.size(), 128u);
    EXPECT_EQ(got[3], "XA#4,1,2");
    // Pair 3 was reported for the first switcher alone. Here it reads 0,0, where 0 means no
    // source, as real slots start at 1.
    EXPECT_EQ(got[2], "XA#3,0,0");
}

// ---- switcher leaves ------------------------------------------------------------------

TEST_F(Xpt, SwitcherLeavesSendTheirMessages)
{
    struct Row {
        const char *path;
        int cmdid;
        const char *value;
        const char *bytes; // empty: refused
    };
    // Values carry 1-based slots and messages carry class and signal: slot 81 goes out as 01 00 C1
    // (class 1, signal 193). A name field is 16 bytes, zero-filled; 16 letters fill it and 17 are
    // refused, whereas the report hook cuts a long name. Colour names are matched by case, though
    // a blank after the comma is accepted. In pair messages the two class bytes come before the
    // two signals, so "2,81,1" ends in 01 00, 00 C1, 00 00.
    const Row rows[] = {
        {"Source@Name", CMDID_PUT, "6, CAM1",
         "01 03 15 20 B5 00 00 05 43 41 4D 31 00 00 00 00 00 00 00 00 00 00 00 00"},
        {"Source@Name", CMDID_PUT, "81,ABCDEFGHIJKLMNOP",
         "01 03 15 20 B5 01 00 C1 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50"},
        {"Source@Name", CMDID_PUT, "81,ABCDEFGHIJKLMNOPQ", ""},
        {"Source@Name", CMDID_PUT, "129,X", ""},
        {"Source@Name", CMDID_PUT, "0,X", ""},
        {"Source@Name", CMDID_READ, "6", "01 03 05 20 35 00 00 05"},
        {"Source@Name", CMDID_INITREAD, "128", "01 03 05 20 35 01 00 6A"},
        {"Source@Name", CMDID_GET, "6", ""},
        {"Source@LCD Color", CMDID_PUT, "6,Green", "01 03 07 20 B9 00 00 05 01 01"},
        {"Source@LCD Color", CMDID_PUT, "84, Yellow", "01 03 07 20 B9 01 00 52 01 02"},
        {"Source@LCD Color", CMDID_PUT, "6,orange", ""},
        {"Source@LCD Color", CMDID_READ, "6", "01 03 06 20 39 00 00 05 01"},
        {"Assign", CMDID_PUT, "2,81,1", "01 03 0D 20 B0 00 00 02 00 01 01 00 00 C1 00 00"},
        {"Assign", CMDID_PUT, "1,129,1", ""},
        {"Assign", CMDID_PUT, "1,1,0", ""},
        {"Assign", CMDID_PUT, "0,1,1", ""},
        {"Assign", CMDID_PUT, "129,1,1", ""},
        {"Main Default Recall", CMDID_PUT, "", "01 03 07 20 BC 00 00 01 00 80"},
        {"Insert V", CMDID_PUT, "4,2,3", "01 03 0D 20 BC 01 00 04 00 78 00 00 00 01 00 02"},
        {"Insert VK", CMDID_PUT, "4,128,2", "01 03 0D 20 BC 03 00 04 00 78 01 00 00 6A 00 01"},
        {"Insert K", CMDID_PUT, "4,2,129", ""},
        {"Delete VK", CMDID_PUT, "4", "01 03 07 20 BC 07 00 04 00 78"},
        {"Delete V", CMDID_PUT, "129", ""},
        {"Delete K", CMDID_READ, "4", ""},
    };
    for (const Row &r : rows) {
        Encoded e = run(xpt(r.path), r.cmdid, r.value);
        // A refusal has to hold on both counts: the result is -1 and no message was built, so a
        // bad value cannot leave a partial command behind.
        if (r.bytes[0] == '\0') {
            EXPECT_EQ(e.result, -1) << r.path << " " << r.value;
            EXPECT_TRUE(e.messages.empty()) << r.path << " " << r.value;
        } else {
            EXPECT_EQ(e.result, 0) << r.path << " " << r.value;
            EXPECT_EQ(e.messages, one(r.bytes)) << r.path << " " << r.value;
        }
    }
    // The encoders log the index after subtracting 1, so slot 129 appears as 128 and slot 0 as -1.
    // The pair number is logged as typed.
    EXPECT_TRUE(tlog.has("sys_enc_xptassign_name: illegal signal number, [128].")) << tlog.text();
    EXPECT_TRUE(tlog.has("sys_enc_xptassign_name: illegal signal number, [-1]."));
    EXPECT_TRUE(tlog.has("sys_enc_xptassign_color: illegal color string, [orange]."));
    EXPECT_TRUE(tlog.has("sys_enc_xptassign: invalide v_src = [128]."));
    EXPECT_TRUE(tlog.has("sys_enc_xptassign: invalide k_src = [-1]."));
    EXPECT_TRUE(tlog.has("sys_enc_xptassign: invalide pairnum = [0]."));
    EXPECT_TRUE(tlog.has("sys_enc_xptassign_control: invalide k_src = [128]."));
    // A put never writes the side tables.
    EXPECT_EQ(XptAssign[0][1].video, 0);
    // The stored name changes through the switcher's report, so after a put the list keeps the old
    // name until that report arrives.
    EXPECT_STREQ(XptSource[0][5].name, "");
}

TEST_F(Xpt, InitialReadOfTheSourceItemsRunsOverEverySlot)
{
    // Cleared first, so the 128 can come only from the INITREAD that follows. That call builds the
    // message of one slot, the one in its value; the count tells how many slots there are to step
    // through.
    gInitReadLoop = 0;
    EXPECT_EQ(run(xpt("Source@Name"), CMDID_INITREAD, "1").result, 0);
    EXPECT_EQ(gInitReadLoop, 128);
    gInitReadLoop = 0;
    EXPECT_EQ(run(xpt("Source@LCD Color"), CMDID_INITREAD, "1").result, 0);
    EXPECT_EQ(gInitReadLoop, 128);
    EXPECT_EQ(xpt("Source@Name").row->readflags, 0x586);
    EXPECT_EQ(xpt("Source").row->descflags, 0x6);
}

TEST_F(Xpt, SetupSelectTakesTheShortSignalNames)
{
    struct Row {
        int cmdid;
        const char *value;
        const char *bytes;
    };
    // The value has a video and a key part, each a pair number and a short name closed by ')'. The
    // pair sent is the one from the video part: "V:12,BLAC()(K:9,P/P KPVW)" gives 00 0C, and the 9
    // does not show up in the bytes. BLAC becomes class 1, signal 193 (C1), and P/P KPVW class 1,
    // signal 111 (6F). The read verbs take a bare pair number instead.
    const Row rows[] = {
        {CMDID_PUT, "Video:1,IN 1)Key:1,IN 2)", "01 03 0D 20 B0 00 00 01 00 01 00 00 00 00 00 01"},
        {CMDID_PUT, "V:12,BLAC()(K:9,P/P KPVW)", "01 03 0D 20 B0 00 00 0C 00 01 01 01 00 C1 00 6F"},
        {CMDID_PUT, "V:1,IN81)K:1,IN 2)", ""},
        {CMDID_PUT, "V:1,IN 1)K:1,in 2)", ""},
        {CMDID_READ, "7", "01 03 07 20 30 00 00 07 00 01"},
        {CMDID_ADD, "128", "01 03 07 20 30 00 00 80 00 01"},
        {CMDID_INITREAD, "1", "01 03 07 20 30 00 00 01 00 01"},
        {CMDID_ASSIGN, "1", ""},
        {CMDID_DEFAULT, "1", ""},
    };
    Leaf sel;
    // This row is built by hand because the leaf is not reached through xpt(). It is static as the
    // record keeps a pointer to it in cmdargp.
    static const CmdString_t row{"Select", 0x20020, 0x30, 0, nullptr, ktr_enc_setupxptassign, nullptr, -1, 0x586, 0, 0};
    sel = Leaf{};
    memset(&sel.r, 0, sizeof sel.r);
    // Does by hand what find() does along a path: parent data first, then the row's own.
    // RootPathsReachTheLeaves sends the same leaf from the real root.
    abstract_commondata(0x20000000, &sel.r);
    abstract_commondata(0x20020, &sel.r);
    sel.row = &row;
    sel.r.cmdargp = &row;
    for (const Row &r : rows) {
        Encoded e = run(sel, r.cmdid, r.value);
        if (r.bytes[0] == '\0') {
            EXPECT_EQ(e.result, -1) << r.value;
            EXPECT_TRUE(e.messages.empty()) << r.value;
        } else {
            EXPECT_EQ(e.result, 0) << r.value;
            EXPECT_EQ(e.messages, one(r.bytes)) << r.value;
        }
    }
    EXPECT_TRUE(tlog.has("ktr_enc_setupxptassign: illega signal source name, Video == [IN81].")) << tlog.text();
    EXPECT_TRUE(tlog.has("ktr_enc_setupxptassign: illega signal source name, Key == [in 2]."));
}

// ---- panel button tables --------------------------------------------------------------

TEST_F(Xpt, ButtonTableWrites)
{
    // The writes below depend on these reports, because pair and inhibit share one word and a put
    // that changes one must resend the other. Table 1 button 5 has pair 3 with inhibit set, so
    // "5,9" goes out as 0x8009. Main button 6 has pair 17, so "6,true" goes out as 0x8011.
    button_report(1, 5, 0x8003);
    button_report(0, 6, 0x0011);
    struct Row {
        const char *path;
        const char *value;
        const char *bytes;
    };
    // The inhibit text must be exactly "true" to set the bit; "True" and "no" both clear it.
    // Insert and delete use the table byte as well: Table3 insert is 0x13, Table14 insert 0x1E and
    // Main delete 0x20. A delete carries the button number in the word, so "2,7" ends in 00 02 and
    // the 7 is not sent.
    const Row rows[] = {
        // The inhibit bit of the button is kept.
        {"Table1 Button Assign@Assign", "5,9", "00 04 00 08 00 0A 90 00 01 05 80 09"},
        {"Table1 Button Assign@Assign", "5,129", ""},
        {"Table1 Button Assign@Assign", "0,9", ""},
        {"Table1 Button Assign@Assign/Inhibit", "5,9,true", "00 04 00 08 00 0A 90 00 01 05 80 09"},
        {"Table1 Button Assign@Assign/Inhibit", "5,9,True", "00 04 00 08 00 0A 90 00 01 05 00 09"},
        // Inhibit keeps the present pair of the button.
        {"Inhibit", "6,true", "00 04 00 08 00 0A 90 00 00 06 80 11"},
        {"Inhibit", "6,no", "00 04 00 08 00 0A 90 00 00 06 00 11"},
        {"Inhibit", "7,true", ""}, // no pair reported for button 7
        {"Inhibit", "129,true", ""},
        {"Insert@Table3@Assign", "2,7", "00 04 00 08 00 0A 90 00 13 02 00 07"},
        {"Delete@Main@Assign", "2,7", "00 04 00 08 00 0A 90 00 20 02 00 02"},
        {"Insert@Table14@Assign", "128,128", "00 04 00 08 00 0A 90 00 1E 80 00 80"},
        {"Insert@Table3@Assign", "2,0", ""},
        {"Multi Xpt Assign@Sub Table Assign@Assign@Sub 4", "1,1", "00 04 00 08 00 0A 90 00 04 01 00 01"},
        {"Table Select", "AUX1,Sub 3", "00 04 00 06 00 0A 90 02 05 03"},
        {"Table Assign", "M/E3 SUB,Main", "00 04 00 06 00 0A 90 02 79 00"},
        {"Multi Xpt Assign", "ME1 EXT VQE,Sub 14", "00 04 00 06 00 0A 90 02 67 0E"},
        {"Table Select", "AUX65,Main", ""},
        {"Table Select", "P/P,Sub 15", ""},
        {"Xpt Shift Mode", "Main,Lock", "00 04 00 06 00 0A 90 01 00 01"},
        {"Xpt Shift Mode", "Sub 14,Hold", "00 04 00 06 00 0A 90 01 0E 02"},
        {"Xpt Shift Mode", "Main,Bogus", ""},
        {"Xpt Shift Mode", "Sub 15,Lock", ""},
        {"Display Shift Mode", "Sub 1,Shift All Bus", "00 04 00 06 00 0A 90 2B 01 01"},
        {"Multi Xpt Assign@Shift Mode", "Main,Display", "00 04 00 06 00 0A 90 2B 00 00"},
        {"Sub Default Recall", "14", "00 04 00 05 00 0A 90 4A 0E"},
        {"Sub Default Recall", "15", ""},
        {"Table Copy", "0,14", "00 04 00 06 00 0A 90 4B 00 0E"},
        {"Table Copy", "1,0", ""},
        {"Table Copy", "15,1", ""},
        {"Mixer Xpt Assign", "3,300,1", "00 04 00 08 00 0A 90 66 03 01 2C 01"},
        {"Mixer Xpt Assign", "3,70000,1", ""},
        {"Name Export@Src", "12", "00 04 00 07 00 0C C1 00 0C 01 00"},
        {"Name Export@Dest", "255", "00 04 00 07 00 0C C1 00 FF 02 00"},
        {"Name Export@Dest", "256", ""},
        {"Button Enable", "On", "00 04 00 06 00 0B 80 0B 00 01"},
        {"Button Enable", "maybe", ""},
        {"Button No", "200", "00 04 00 06 00 0B 80 0A 00 C8"},
        {"Side Flags Button Assign", "16", "00 04 00 05 00 0A 90 50 10"},
        {"Side Flags Button Assign", "17", ""},
        {"Audio Follow", "No Assign", "00 04 00 05 00 0A 90 65 FF"},
        {"Audio Follow", "Nowhere", ""},
    };
    // The other rows turn names into list indexes or check a range. "AUX1,Sub 3" becomes 05 03 and
    // "AUX65" is not in the list. Table Copy is source, then destination: Main (0) may be copied
    // from but not onto. The mixer value is 16 bits, so 300 is 01 2C and 70000 is refused. Name
    // Export numbers are one byte, so 255 passes and 256 does not.
    for (const Row &r : rows) {
        Encoded e = run(xpt(r.path), CMDID_PUT, r.value);
        if (r.bytes[0] == '\0') {
            EXPECT_EQ(e.result, -1) << r.path << " " << r.value;
            EXPECT_TRUE(e.messages.empty()) << r.path << " " << r.value;
        } else {
            EXPECT_EQ(e.result, 0) << r.path << " " << r.value;
            EXPECT_EQ(e.messages, one(r.bytes)) << r.path << " " << r.value;
        }
    }
    EXPECT_TRUE(tlog.has("sys_enc_subxptassign: illegal pair_num = 129.")) << tlog.text();
    // Pair 0 is how a button without a report looks to the inhibit encoder, which is why "7,true"
    // is refused: there is no pair to send back with the flag.
    EXPECT_TRUE(tlog.has("sys_enc_xptinhibit: illegal pair_num = 0."));
    EXPECT_TRUE(tlog.has("sys_enc_xptinhibit: illegal button_num = 129."));
    EXPECT_TRUE(tlog.has("sys_enc_xpttableselect: illegal block name = AUX65."));
    EXPECT_TRUE(tlog.has("sys_enc_xpttableselect: illegal table name = Sub 15."));
    EXPECT_TRUE(tlog.has("sys_enc_xptshiftmode: illegal table name = Sub 15."));
    EXPECT_TRUE(tlog.has("sys_enc_xptdefaultrecall: illegal table_num = 15."));
    EXPECT_TRUE(tlog.has("sys_enc_xpttablecopy: illegal dest_table_num = 0."));
    EXPECT_TRUE(tlog.has("sys_enc_xpttablecopy: illegal src_table_num = 15."));
}

TEST_F(Xpt, PanelReadsByVerb)
{
    struct Row {
        const char *path;
        size_t count;
        const char *first;
        const char *last;
    };
    // Counts and end points show where each numbering starts. Buttons and mixer rows run from 1 to
    // 128 (0x80), while blocks run from 0 to 121 (0x79) and tables from 0, Main, to 14 (0x0E).
    const Row rows[] = {
        {"Inhibit", 128, "00 04 00 06 00 0A 10 00 00 01", "00 04 00 06 00 0A 10 00 00 80"},
        {"Table7 Button Assign@Assign", 128, "00 04 00 06 00 0A 10 00 07 01", "00 04 00 06 00 0A 10 00 07 80"},
        {"Table Select", 122, "00 04 00 05 00 0A 10 02 00", "00 04 00 05 00 0A 10 02 79"},
        {"Xpt Shift Mode", 15, "00 04 00 05 00 0A 10 01 00", "00 04 00 05 00 0A 10 01 0E"},
        {"Display Shift Mode", 15, "00 04 00 05 00 0A 10 2B 00", "00 04 00 05 00 0A 10 2B 0E"},
        {"Mixer Xpt Assign", 128, "00 04 00 05 00 0A 10 66 01", "00 04 00 05 00 0A 10 66 80"},
        {"Name Export@Src", 1, "00 04 00 04 00 0C 41 00", "00 04 00 04 00 0C 41 00"},
    };
    for (const Row &r : rows)
        for (int v : {CMDID_ADD, CMDID_READ, CMDID_INITREAD, CMDID_REMOVE}) {
            Encoded e = run(xpt(r.path), v);
            EXPECT_EQ(e.result, 0) << r.path << " " << v;
            // Stops here on a wrong count, because front() and back() on an empty vector are
            // undefined.
            ASSERT_EQ(e.messages.size(), r.count) << r.path << " " << v;
            EXPECT_EQ(e.messages.front(), r.first) << r.path;
            EXPECT_EQ(e.messages.back(), r.last) << r.path;
        }
    // These leaves are actions with no state of their own to ask for, so a read is refused.
    for (const char *p : {"Insert@Main@Assign", "Sub Default Recall", "Table Copy", "Main Default Recall"})
        EXPECT_EQ(run(xpt(p), CMDID_READ).result, -1) << p;
    EXPECT_EQ(run(xpt("Inhibit"), CMDID_ASSIGN).result, -1);
    // Name Export accepts ASSIGN where Inhibit refuses it: it sends the command byte of the put
    // (C1) but no number or kind.
    EXPECT_EQ(run(xpt("Name Export@Dest"), CMDID_ASSIGN).messages, one("00 04 00 04 00 0C C1 00"));
    for (int v : std::initializer_list<int>{CMDID_UNKNOWN, CMDID_FIRST_SUBSCRIBER, CMDID_LAST_SUBSCRIBER, CMDID_RAW, CMDID_DEFAULT})
        EXPECT_EQ(run(xpt("Name Export@Dest"), v).result, -1) << v;
    // Rows without a function fail for want of an encoder.
    for (const char *p : {"Source@Assign@Sub1", "Source@Inhibit@Sub14", "Source@Table Select", "Assign@Sub3"}) {
        Leaf l = xpt(p);
        ASSERT_NE(l.row, nullptr) << p;
        EXPECT_EQ(l.row->encfunc, nullptr) << p;
    }
    EXPECT_EQ(xpt("Source@Inhibit@Sub3").row->scvindex, 0);
    EXPECT_EQ(xpt("Source@Inhibit@Sub4").row->scvindex, -1);
}

TEST_F(Xpt, ButtonListsSendTheChangedButtons)
{
    Leaf inh = xpt("Inhibit");
    std::vector<Bytes> reads = reads_of(inh);
    for (Bytes q : reads)
        EXPECT_GE(panel_bridgefunc_bufaccess(9, q.data()), 0); // one subscribed path
    // The reports come after the subscription above, so just these two of the 128 buttons are due
    // in the next decode. 0x8005 is inhibited and 0x0007 is not.
    button_report(0, 3, 0x8005);
    button_report(0, 128, 0x0007);
    std::string value;
    EXPECT_EQ(decode(inh, &value, reads), 1);
    EXPECT_EQ(lines(), (std::vector<std::string>{"XA#3,true", "XA#128,false"}));
    // The value gets the text of the last item, button 128, when that one changed. When just
    // button 3 changes, further down, the line is still queued but the value stays empty.
    EXPECT_EQ(value, "128,false");
    button_report(0, 3, 0x0005);
    EXPECT_EQ(decode(inh, &value, reads), 1);
    EXPECT_EQ(lines(), one("XA#3,false"));
    EXPECT_EQ(value, "");
    Leaf pair = xpt("Table1 Button Assign@Assign/Inhibit");
    std::vector<Bytes> pr = reads_of(pair);
    for (const Bytes &q : pr)
        {
            Bytes m = q;
            panel_bridgefunc_bufaccess(9, m.data());
        }
    button_report(1, 9, 0x8010);
    decode(pair, &value, pr);
    EXPECT_EQ(lines(), one("XA#9,16,true"));
    Leaf sub = xpt("Table1 Button Assign@Assign");
    button_report(1, 9, 0x0011);
    // Both Table1 leaves ask for the same button words, so the reads of the pair leaf serve here
    // too. They differ in what they print: the first shows 0x8010 as "16,true", this one shows
    // 0x0011 as "17" without the flag.
    decode(sub, &value, pr);
    EXPECT_EQ(lines(), one("XA#9,17"));
}

TEST_F(Xpt, TableSelectAndShiftModeLists)
{
    Leaf sel = xpt("Table Select");
    std::vector<Bytes> reads = reads_of(sel);
    for (const Bytes &q : reads)
        {
            Bytes m = q;
            panel_bridgefunc_bufaccess(9, m.data());
        }
    // The last two bytes are block and table. Table 15 hits the empty end entry of the name list
    // and gives a line with no table name, while 16 is past the list and gives no line at all.
    // Block 121 is the last block, so its line also ends up in the value.
    swr_kit::panel_write({0, 4, 0, 6, 0, 0x0A, 0x10, 0x02, 5, 3});
    swr_kit::panel_write({0, 4, 0, 6, 0, 0x0A, 0x10, 0x02, 6, 15});
    swr_kit::panel_write({0, 4, 0, 6, 0, 0x0A, 0x10, 0x02, 7, 16});
    swr_kit::panel_write({0, 4, 0, 6, 0, 0x0A, 0x10, 0x02, 121, 0});
    std::string value;
    EXPECT_EQ(decode(sel, &value, reads), 1);
    EXPECT_EQ(lines(), (std::vector<std::string>{"XA#AUX1,Sub 3", "XA#AUX2,", "XA#M/E3 SUB,Main"}));
    EXPECT_EQ(value, "M/E3 SUB,Main");
    Leaf sh = xpt("Xpt Shift Mode");
    std::vector<Bytes> sr = reads_of(sh);
    for (const Bytes &q : sr)
        {
            Bytes m = q;
            panel_bridgefunc_bufaccess(9, m.data());
        }
    swr_kit::panel_write({0, 4, 0, 6, 0, 0x0A, 0x10, 0x01, 2, 1});
    // Mode 9 has no name, so table 3 gives no line and Sub 2 stands alone. The value stays empty
    // because the last table did not change.
    swr_kit::panel_write({0, 4, 0, 6, 0, 0x0A, 0x10, 0x01, 3, 9});
    EXPECT_EQ(decode(sh, &value, sr), 1);
    EXPECT_EQ(lines(), one("XA#Sub 2,Lock"));
    EXPECT_EQ(value, "");
}

TEST_F(Xpt, MixerListShowsSignedValues)
{
    Leaf mx = xpt("Mixer Xpt Assign");
    std::vector<Bytes> reads = reads_of(mx);
    for (const Bytes &q : reads)
        {
            Bytes m = q;
            panel_bridgefunc_bufaccess(9, m.data());
        }
    // The word 0xFFFE is read as signed 16-bit: 65534 - 65536 = -2.
    swr_kit::panel_write({0, 4, 0, 7, 0, 0x0A, 0x10, 0x66, 4, 0xFF, 0xFE});
    std::string value;
    EXPECT_EQ(decode(mx, &value, reads), 1);
    std::vector<std::string> got = lines();
    ASSERT_EQ(got.size(), 1u) << got.size();
    EXPECT_EQ(got[0], "XA#4,-2");
}

// ---- Option@Setup@Xpt ------------------------------------------------------------------

TEST_F(Xpt, OptionRows)
{
    struct Row {
        const char *path;
        int cmdid;
        const char *value;
        const char *bytes;
    };
    // Here the table and button come from the path, and the value holds the pair and an optional
    // inhibit flag: 1000 is 0x03E8, and with ",1" it becomes 0x83E8. Pairs go up to 1000, against
    // 128 on the panel leaves. Shift takes modes 0 to 2, and Table takes 0 to 4 for blocks 0 to 93
    // (0x5D).
    const Row rows[] = {
        {"Assign@4@128", CMDID_PUT, "1000,1", "00 04 00 08 00 0A 90 00 04 80 83 E8"},
        {"Assign@4@128", CMDID_PUT, "1000", "00 04 00 08 00 0A 90 00 04 80 03 E8"},
        {"Assign@0@1", CMDID_PUT, "5,0", "00 04 00 08 00 0A 90 00 00 01 00 05"},
        {"Assign@4@128", CMDID_PUT, "1001", ""},
        {"Assign@4@128", CMDID_PUT, "0", ""},
        {"Assign@4@128", CMDID_READ, "", "00 04 00 06 00 0A 10 00 04 80"},
        {"Assign@4@128", CMDID_ASSIGN, "", "00 04 00 06 00 0A 90 00 04 80"},
        {"Assign@4@128", CMDID_FIRST_SUBSCRIBER, "", ""},
        {"Shift@3", CMDID_PUT, "2", "00 04 00 06 00 0A 90 01 03 02"},
        {"Shift@3", CMDID_PUT, "3", ""},
        {"Shift@0", CMDID_INITREAD, "", "00 04 00 05 00 0A 10 01 00"},
        {"Table@93", CMDID_PUT, "4", "00 04 00 06 00 0A 90 02 5D 04"},
        {"Table@93", CMDID_PUT, "5", ""},
        {"Table@0", CMDID_READ, "", "00 04 00 05 00 0A 10 02 00"},
    };
    for (const Row &r : rows) {
        Encoded e = run(opt(r.path), r.cmdid, r.value);
        if (r.bytes[0] == '\0') {
            EXPECT_EQ(e.result, -1) << r.path << " " << r.value;
            EXPECT_TRUE(e.messages.empty()) << r.path << " " << r.value;
        } else {
            EXPECT_EQ(e.result, 0) << r.path << " " << r.value;
            EXPECT_EQ(e.messages, one(r.bytes)) << r.path << " " << r.value;
        }
    }
    // One step past each range there is no row, so a path cannot name table 5, button 129 or block
    // 94.
    EXPECT_EQ(opt("Assign@5").row, nullptr);
    EXPECT_EQ(opt("Assign@0@129").row, nullptr);
    EXPECT_EQ(opt("Table@94").row, nullptr);
    EXPECT_EQ(opt("Table").row->descflags, 0);
    EXPECT_EQ(opt("Assign@2@7").row->readflags, 1);
    // The limits hold for records made outside the rows.
    static const CmdString_t row{"x", 0, 0x1000, 0, nullptr, commandsetup_enc_xptassign, nullptr, -1, 0, 0, 0};
    ClientCmdData_t r;
    memset(&r, 0, sizeof r);
    r.cmdargp = &row;
    r.cmdid = CMDID_READ;
    // 10 is the 0A seen in the messages above. For the button encoder num_arg1 is the table and
    // num_arg2 the button.
    r.aid = 10;
    r.num_arg1 = 5;
    r.num_arg2 = 1;
    EXPECT_EQ(encode_with(commandsetup_enc_xptassign, r).result, -1);
    r.num_arg1 = 0;
    // Table 0 is valid but button 0 is not, as buttons count from 1.
    r.num_arg2 = 0;
    EXPECT_EQ(encode_with(commandsetup_enc_xptassign, r).result, -1);
    r.num_arg1 = 94;
    EXPECT_EQ(encode_with(commandsetup_enc_xpttblassign, r).result, -1);
}

// ---- from the root of the tree ---------------------------------------------------------

TEST_F(Xpt, RootPathsReachTheLeaves)
{
    struct Row {
        const char *path;
        const char *bytes; // empty: refused
    };
    // The text after '#' is the value. Several rows repeat commands from the tests above and
    // expect the same bytes, which ties the base commondata used by xpt() and opt() to what a walk
    // from the root collects.
    const Row rows[] = {
        {"Option@Setup@Xpt@Assign@4@128#1000,1", "00 04 00 08 00 0A 90 00 04 80 83 E8"},
        {"Option@Setup@Xpt@Assign@4@128#1001", ""},
        {"Option@Setup@Xpt@Table@93#4", "00 04 00 06 00 0A 90 02 5D 04"},
        {"Setup@Panel@Xpt Assign@Select#V:3,IN 1)K:3,IN 2)", "01 03 0D 20 B0 00 00 03 00 01 00 00 00 00 00 01"},
        {"Engineering Setup@Panel@Xpt Assign@Insert@Table3@Assign#2,7", "00 04 00 08 00 0A 90 00 13 02 00 07"},
        {"Engineering Setup@Panel@Xpt Assign@Delete VK#4", "01 03 07 20 BC 07 00 04 00 78"},
        {"Engineering Setup@Panel@Xpt Assign@Source@LCD Color#6,orange", ""},
        {"Engineering Setup@Panel@Config@External Bus Link@Ext Link Bus Assign#64,0,0,0,0",
         "00 04 00 09 00 0C D0 01 40 FF FF FF FF"},
        {"Engineering Setup@Panel@Config@M/E Assign@1#M/E-4", ""},
        {"Engineering Setup@Panel@Config@10 Key Region Assign@Select@69#Off", "00 04 00 06 00 0A 90 43 45 00"},
    };
    for (const Row &r : rows) {
        swr_kit::Walked w = swr_kit::walk(CMDID_PUT, r.path);
        if (r.bytes[0] == '\0') {
            EXPECT_EQ(w.result, -1) << r.path;
            EXPECT_TRUE(w.messages.empty()) << r.path;
        } else {
            EXPECT_EQ(w.result, 0) << r.path;
            EXPECT_EQ(w.messages, one(r.bytes)) << r.path;
        }
    }
}

TEST_F(Xpt, NameExportShowsTheNumberOfItsKind)
{
    Leaf src = xpt("Name Export@Src");
    Leaf dst = xpt("Name Export@Dest");
    // One read serves both leaves, because a single report carries the number and its kind. The
    // decoders tell them apart by the kind byte: 1 for Src and 2 for Dest, as in the puts.
    std::vector<Bytes> reads = reads_of(src);
    ASSERT_EQ(reads.size(), 1u);
    for (Bytes q : reads)
        panel_bridgefunc_bufaccess(9, q.data());
    swr_kit::panel_write({0, 4, 0, 7, 0, 0x0C, 0x41, 0x00, 12, 1, 0});
    struct Row {
        const Leaf *leaf;
        int tally;
        const char *text;
    };
    // Src is decoded again after the two Dest rows and still gives 12, so decoding does not use up
    // the report, and the tally mode makes no difference.
    const Row rows[] = {{&src, 0, "12"}, {&dst, 0, ""}, {&dst, 1, ""}, {&src, 1, "12"}};
    for (const Row &r : rows) {
        TallyMode = r.tally;
        std::string value = "x";
        // These leaves answer through the value and return 0, unlike the list leaves, which queue
        // lines and return 1.
        EXPECT_EQ(decode(*r.leaf, &value, reads), 0);
        EXPECT_EQ(value, r.text) << r.leaf->row->name << " " << r.tally;
    }
    TallyMode = 0;
    // Sent once (the daemon lowers the need-send count): nothing due now.
    Bytes q = reads[0];
    panel_bridgefunc_bufaccess(12, q.data());
    std::string value = "x";
    decode(src, &value, reads);
    EXPECT_EQ(value, "");
    // A new report makes the value due again. Its kind is 2, so 40 belongs to Dest.
    swr_kit::panel_write({0, 4, 0, 7, 0, 0x0C, 0x41, 0x00, 40, 2, 0});
    decode(dst, &value, reads);
    EXPECT_EQ(value, "40");
}
