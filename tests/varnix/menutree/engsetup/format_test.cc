// Video formats of every unit and the format list: the value tables, the
// format text and item, the per-unit rows with their placeholder lines,
// decoders that check the answering unit, the list's reads, puts and lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varnix/support/format_kit.h"
#include "varnix/menutree/engsetup/menu_engsetup_format.h"

namespace {

using namespace format_kit;

// The helpers keep state outside the fixture, such as connection records, so it is reset on both
// sides of a test. The system configuration is cleared afterwards too, or the units of one test
// would be found by the next.
class Format : public testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override
    {
        reset();
        sysconf_clear();
    }
};

// ---- value tables ---------------------------------------------------------------

struct TableRow {
    // One expected table entry, addressed by index because position matters: several texts share a
    // code, and the order decides which of them a code decodes to.
    const SysValRow *table;
    int index;
    const char *text;
    int32_t code;
};

// Pins text, code and position of every row. The rate table has two texts for codes 3 to 5:
// "30/60" and "30" both encode to 3. Moving the single rates up would change the text that clients
// read back.
TEST_F(Format, ValueTablesRowByRow)
{
    const TableRow rows[] = {
        {val_framerate, 0, "30/60", 0},       {val_framerate, 1, "29.97/59.94", 1}, {val_framerate, 2, "25/50", 2},
        {val_framerate, 3, "30/60", 3},       {val_framerate, 4, "29.97/59.94", 4}, {val_framerate, 5, "25/50", 5},
        {val_framerate, 6, "24", 6},          {val_framerate, 7, "23.976", 7},      {val_framerate, 8, "30", 3},
        {val_framerate, 9, "29.97", 4},       {val_framerate, 10, "25", 5},         {val_activeline, 0, "1080", 0x00},
        {val_activeline, 1, "1080PsF", 0x82}, {val_activeline, 2, "1080i", 0x81},   {val_activeline, 3, "1080p", 0x80},
        {val_activeline, 4, "1035i", 0x01},   {val_activeline, 5, "720p", 0x02},    {val_activeline, 6, "576i", 0x03},
        {val_activeline, 7, "480i", 0x04},    {val_screenformat, 0, "4:3", 0},      {val_screenformat, 1, "16:9", 1},
    };
    for (const TableRow &r : rows) {
        EXPECT_STREQ(r.table[r.index].text, r.text) << r.index;
        EXPECT_EQ(r.table[r.index].code, r.code) << r.text;
    }
    // A null text ends each table, so it must sit right behind the last row checked above. Adding
    // a row moves this index.
    EXPECT_EQ(val_framerate[11].text, nullptr);
    EXPECT_EQ(val_activeline[8].text, nullptr);
    EXPECT_EQ(val_screenformat[2].text, nullptr);
    // Codes 3-5 decode to their first rows, never "30", "29.97" or "25".
    for (int32_t code : {3, 4, 5}) {
        const char *t = nullptr;
        ASSERT_EQ(sys_val_decode(val_framerate, code, &t), 0);
        // The first eight rate rows have an index equal to their code, so the code can pick the
        // expected text: code 4 gives row 4, "29.97/59.94", and not row 9, "29.97".
        EXPECT_STREQ(t, val_framerate[code].text);
    }
}

// ---- format text and item --------------------------------------------------------

struct ItemCase {
    // One format text with its expected item. Line, rate and scan stand in the order of the three
    // item bytes, which is the reverse of the text, where the rate comes first; they are compared
    // only if the result is 0.
    const char *value;
    int result;
    uint8_t line, rate, scan;
};

// The text splits into a rate and a line with its scan suffix: i is 0, p is 1 and PsF is 2. PsF
// moves rates 0 to 2 up by three, so "25/50" becomes 5, while "30" is already 3 and "24" stays 6.
// Letter case matters, and a further part after the line is refused.
TEST_F(Format, FormatTextToItem)
{
    nb_kit::TestLog log;
    const ItemCase cases[] = {
        {"29.97/59.94,1080PsF", 0, 0x00, 0x04, 0x02}, // PsF raises rate 1 to 4
        {"30,1080PsF", 0, 0x00, 0x03, 0x02},
        {"30/60,1080PsF", 0, 0x00, 0x03, 0x02},
        {"25/50,1080PsF", 0, 0x00, 0x05, 0x02},
        {"24,1080PsF", 0, 0x00, 0x06, 0x02},
        {"29.97/59.94,1080", -1, 0, 0, 0}, // no scan letter
        {"24,720p", 0, 0x02, 0x06, 0x01},
        {"29.97/59.94 1080i", 0, 0x00, 0x01, 0x00}, // a blank instead of the comma
        {"29.97/59.94, ,1080i", 0, 0x00, 0x01, 0x00},
        {"25/50,1080p", 0, 0x00, 0x02, 0x01},
        {"23.976,1035i", 0, 0x01, 0x07, 0x00},
        {"25,576i", 0, 0x03, 0x05, 0x00},
        {"29.97,480i", 0, 0x04, 0x04, 0x00},
        {"31,1080i", -1, 0, 0, 0},
        {"30/60,1080I", -1, 0, 0, 0},
        {"30/60", -1, 0, 0, 0},
        {"", -1, 0, 0, 0},
        {"30/60,1080i,extra", -1, 0, 0, 0},
    };
    for (const ItemCase &c : cases) {
        // No expected byte is 9, so a byte that the function leaves unwritten fails the
        // comparison.
        uint8_t item[3] = {9, 9, 9};
        EXPECT_EQ(sys_format_item("probe", LOGMOD_ES_FORMAT, c.value, item), c.result) << c.value;
        if (c.result == 0) {
            EXPECT_EQ(item[0], c.line) << c.value;
            EXPECT_EQ(item[1], c.rate) << c.value;
            EXPECT_EQ(item[2], c.scan) << c.value;
        }
    }
    // The log line starts with the caller's name passed in and quotes just the part that was not
    // found, "1080" or "31", not the whole value.
    EXPECT_TRUE(log.has("probe: could not found [1080]."));
    EXPECT_TRUE(log.has("probe: could not found [31]."));
}

// The reverse of the item case: three reported bytes and the text shown to clients.
struct TextCase {
    uint8_t line, rate, scan;
    const char *text;
};

TEST_F(Format, ItemToFormatText)
{
    const TextCase cases[] = {
        {0x00, 0x04, 0x02, "29.97/59.94,1080PsF"}, {0x00, 0x03, 0x02, "30/60,1080PsF"},
        {0x81, 0x01, 0x07, "29.97/59.94,1080i"},   {0x80, 0x00, 0x00, "30/60,1080p"},
        {0x82, 0x02, 0x00, "25/50,1080PsF"},       {0x00, 0x01, 0x00, "29.97/59.94,1080i"},
        {0x00, 0x01, 0x01, "29.97/59.94,1080p"},   {0x00, 0x01, 0x05, "29.97/59.94,--"},
        {0x02, 0x06, 0x01, "24,720p"},             {0x07, 0x08, 0x00, "--,--"},
        {0x04, 0x05, 0x00, "25/50,480i"},
    };
    for (const TextCase &c : cases) {
        char text[64];
        sys_format_text(c.line, c.rate, c.scan, text, sizeof text);
        EXPECT_STREQ(text, c.text) << int(c.line) << "," << int(c.rate) << "," << int(c.scan);
    }
}

// ---- leaf codecs ----------------------------------------------------------------------

struct LeafCase {
    // One direct encoder call. The unit is the number of the switcher or effects processor; the
    // panel cases leave it 0.
    EncFunc enc;
    int cmdid;
    uint16_t unit;
    const char *value;
    int result;
    const char *hex;
};

// The read verbs send the bare command, PUT and SET add the three item bytes under the write
// command, and ASSIGN sends the write command without data. The reference and default verbs fail.
// The switcher's unit is the first byte as it stands, while an effects processor's is raised by 2:
// unit 3 gives 05. Effects processor units 0 and 5 are refused.
TEST_F(Format, LeafEncodersByVerb)
{
    // The codes in these rows reach the messages: 00 06 for the panel, 10 06 for the switcher, 00
    // 00 80 for the effects processors. A write sets the top bit of the command, giving 80 06, 90
    // 06 and 80 00 80.
    CmdString_t pnl{"x", 0, 0x0006, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0};
    CmdString_t swr{"x", 0, 0x10, 0x06, nullptr, nullptr, nullptr, -1, 0, 0, 0};
    CmdString_t vqe{"x", 0, 0x00, 0x0080, nullptr, nullptr, nullptr, -1, 0, 0, 0};
    const LeafCase cases[] = {
        {pnl_enc_setup_videoformat, CMDID_READ, 0, "", 0, "00 04 00 04 00 0A 00 06"},
        {pnl_enc_setup_videoformat, CMDID_INITREAD, 0, "", 0, "00 04 00 04 00 0A 00 06"},
        {pnl_enc_setup_videoformat, CMDID_PUT, 0, "24, 720p", 0, "00 04 00 07 00 0A 80 06 02 06 01"},
        {pnl_enc_setup_videoformat, CMDID_SET, 0, "25/50,1080i", 0, "00 04 00 07 00 0A 80 06 00 02 00"},
        {pnl_enc_setup_videoformat, CMDID_ASSIGN, 0, "", 0, "00 04 00 04 00 0A 80 06"},
        {pnl_enc_setup_videoformat, CMDID_PUT, 0, "24, 1080", -1, ""},
        {pnl_enc_setup_videoformat, CMDID_FIRSTREF, 0, "", -1, ""},
        {pnl_enc_setup_videoformat, CMDID_DEFAULT, 0, "", -1, ""},
        {ktr_enc_setup_videoformat, CMDID_ADD, 2, "", 0, "02 03 03 20 10 06"},
        {ktr_enc_setup_videoformat, CMDID_PUT, 1, "29.97/59.94, 1080PsF", 0, "01 03 06 20 90 06 00 04 02"},
        {ktr_enc_setup_videoformat, CMDID_ASSIGN, 1, "", 0, "01 03 03 20 90 06"},
        {ktr_enc_setup_videoformat, CMDID_UNKNOWN, 1, "", -1, ""},
        {ktr_enc_setup_videoformat, CMDID_LASTREF, 1, "", -1, ""},
        {vqe_enc_setup_videoformat, CMDID_GET, 3, "", 0, "05 08 04 01 00 00 80"},
        {vqe_enc_setup_videoformat, CMDID_PUT, 1, "30, 1080PsF", 0, "03 08 07 01 80 00 80 00 03 02"},
        {vqe_enc_setup_videoformat, CMDID_PUT, 5, "30, 1080PsF", -1, ""},
        {vqe_enc_setup_videoformat, CMDID_READ, 0, "", -1, ""},
    };
    for (const LeafCase &c : cases) {
        // The encoder decides which row goes with it, so a new case for another encoder needs a
        // branch here or it would be run with the effects-processor row.
        const CmdString_t *row = c.enc == pnl_enc_setup_videoformat ? &pnl
                                 : c.enc == ktr_enc_setup_videoformat ? &swr
                                                                       : &vqe;
        // All three kinds share one record. 0x000A shows in the panel messages and the 0x20 set
        // below shows in the switcher messages; the other kinds do not carry them.
        ClientCmdData_t r = nb_kit::record(row, c.cmdid, c.value, 0x000A);
        r.ea = 0x20;
        r.num_arg1 = c.unit;
        nb_kit::Encoded e = nb_kit::encode_with(c.enc, r);
        EXPECT_EQ(e.result, c.result) << c.value << " verb " << c.cmdid;
        if (c.result == 0) {
            // Stops the test if there is no message, because the next line reads the first one.
            ASSERT_EQ(e.messages.size(), 1u) << c.value;
            EXPECT_EQ(e.messages[0], c.hex) << c.value;
        }
    }
}

// ---- rows of Video Format -------------------------------------------------------

struct RowCase {
    // One command on a tree row with everything it may cause. An empty message list or line list
    // is itself checked, so a case also proves that nothing was sent.
    int cmdid;
    const char *path;
    const char *value;
    int result;
    Texts messages;
    Texts lines; // to the asking client at once
};

// Runs the cases in order against the units recorded by the caller. Client 1's waiting lines are
// dropped before each walk, so the lines taken afterwards belong to that case alone.
void expect_rows(const RowCase *cases, size_t n)
{
    for (size_t i = 0; i < n; i++) {
        const RowCase &c = cases[i];
        take_lines(1);
        Walk w = walk(c.cmdid, c.path, c.value);
        EXPECT_EQ(w.result, c.result) << c.path << " " << c.value << " verb " << c.cmdid;
        EXPECT_EQ(w.messages, c.messages) << c.path << " " << c.value;
        EXPECT_EQ(take_lines(1), c.lines) << c.path << " " << c.value;
    }
}

TEST_F(Format, VideoFormatRowsSingleMode)
{
    // Panel 1 with switcher 1 and effects processors 1 and 2, single mode.
    record(1, 1, 0, {1, 2, 0, 0}, 0);
    const std::string vf = Path + "Video Format@";
    // A read verb does two things: it sends the request to the unit and gives the client a "--,--"
    // line at once. REMOVE behaves as a read here. For a unit that is not there the verbs differ:
    // reads return -1, while a put returns 0 and sends nothing. A bad format still fails a put to
    // a unit that exists.
    const RowCase cases[] = {
        {CMDID_READ, "Video Format@SWR1", "", 0, {"01 03 03 20 10 06"}, {vf + "SWR1#--,--"}},
        {CMDID_ADD, "Video Format@SWR1", "", 0, {"01 03 03 20 10 06"}, {vf + "SWR1#--,--"}},
        {CMDID_GET, "Video Format@PNL1", "", 0, {"00 04 00 04 00 0A 00 06"}, {vf + "PNL1#--,--"}},
        {CMDID_REMOVE, "Video Format@VQE1", "", 0, {"03 08 04 01 00 00 80"}, {vf + "VQE1#--,--"}},
        {CMDID_READ, "Video Format@VQE2", "", 0, {"04 08 04 01 00 00 80"}, {vf + "VQE2#--,--"}},
        // absent units: the read verbs are refused, without placeholder
        {CMDID_READ, "Video Format@SWR2", "", -1, {}, {}},
        {CMDID_ADD, "Video Format@VQE3", "", -1, {}, {}},
        {CMDID_READ, "Video Format@PNL2", "", -1, {}, {}},
        // puts
        {CMDID_PUT, "Video Format@SWR1", "29.97/59.94,1080PsF", 0, {"01 03 06 20 90 06 00 04 02"}, {}},
        {CMDID_SET, "Video Format@SWR1", "30 1080PsF", 0, {"01 03 06 20 90 06 00 03 02"}, {}},
        {CMDID_PUT, "Video Format@SWR1", "24,720p", 0, {"01 03 06 20 90 06 02 06 01"}, {}},
        {CMDID_PUT, "Video Format@PNL1", "25/50,1080i", 0, {"00 04 00 07 00 0A 80 06 00 02 00"}, {}},
        {CMDID_PUT, "Video Format@VQE2", "23.976,1080p", 0, {"04 08 07 01 80 00 80 00 07 01"}, {}},
        {CMDID_PUT, "Video Format@SWR1", "29.97/59.94,1080", -1, {}, {}},
        {CMDID_PUT, "Video Format@SWR1", "29.97/59.94", -1, {}, {}},
        {CMDID_PUT, "Video Format@SWR1", "60,1080i", -1, {}, {}},
        // no unit of that name: nothing sent, no failure
        {CMDID_PUT, "Video Format@SWR2", "29.97/59.94,1080i", 0, {}, {}},
        {CMDID_PUT, "Video Format@VQE4", "29.97/59.94,1080i", 0, {}, {}},
        {CMDID_PUT, "Video Format@PNL3", "29.97/59.94,1080i", 0, {}, {}},
        // verbs
        {CMDID_ASSIGN, "Video Format@SWR1", "", -1, {}, {}},
        {CMDID_FIRSTREF, "Video Format@SWR1", "", -1, {}, {}},
        {CMDID_LASTREF, "Video Format@VQE1", "", -1, {}, {}},
        {CMDID_DEFAULT, "Video Format@PNL1", "", -1, {}, {}},
        {CMDID_UNKNOWN, "Video Format@SWR1", "", -1, {}, {}},
    };
    expect_rows(cases, std::size(cases));
    // The effects-processor read carries its unit in num_arg2.
    Walk w = walk(CMDID_ADD, "Video Format@VQE2");
    // The unit is found in two fields of the record: as a plain 2 in num_arg2, and in the low four
    // bits of num_arg1, whose upper bits hold the kind of unit.
    EXPECT_EQ(w.record.num_arg2, 2);
    EXPECT_EQ(w.record.num_arg1 & 0x0F, 2);
}

TEST_F(Format, VideoFormatRowsSecondUnitsFollowTheModes)
{
    // With both pairs served, the first byte runs on through the slots: switcher 2 is 02, and
    // effects processors 3 and 4 are 05 and 06.
    const RowCase dual[] = {
        {CMDID_READ, "Video Format@SWR2", "", 0, {"02 03 03 20 10 06"}, {Path + "Video Format@SWR2#--,--"}},
        {CMDID_READ, "Video Format@VQE3", "", 0, {"05 08 04 01 00 00 80"}, {Path + "Video Format@VQE3#--,--"}},
        {CMDID_PUT, "Video Format@VQE4", "25,1080PsF", 0, {"06 08 07 01 80 00 80 00 05 02"}, {}},
        {CMDID_PUT, "Video Format@SWR2", "25,1080PsF", 0, {"02 03 06 20 90 06 00 05 02"}, {}},
    };
    // Dual simultaneous panel.
    record(1, 1, 2, {1, 2, 3, 4}, 2);
    expect_rows(dual, std::size(dual));
    // Single panel: switcher 2 and the second pair are not served.
    reset();
    // The dual-mode record is dropped before the same units are recorded again. Only the last
    // argument changes, from 2 to 0, so the different answers below come from the mode alone.
    sysconf_clear();
    record(1, 1, 2, {1, 2, 3, 4}, 0);
    // The units are still in the record but not served in this mode, so they are treated like
    // absent ones: the reads fail and the put is dropped with result 0.
    const RowCase single[] = {
        {CMDID_READ, "Video Format@SWR2", "", -1, {}, {}},
        {CMDID_ADD, "Video Format@VQE3", "", -1, {}, {}},
        {CMDID_PUT, "Video Format@VQE4", "25,1080PsF", 0, {}, {}},
    };
    expect_rows(single, std::size(single));
    // A dual-processor switcher serves switcher 2, not the second pair.
    switcher_functionlist(0x04);
    // The single-mode record stays in force here; just the switcher's function list has changed.
    const RowCase swr_dual[] = {
        {CMDID_READ, "Video Format@SWR2", "", 0, {"02 03 03 20 10 06"}, {Path + "Video Format@SWR2#--,--"}},
        {CMDID_READ, "Video Format@VQE3", "", -1, {}, {}},
    };
    expect_rows(swr_dual, std::size(swr_dual));
}

TEST_F(Format, RowsNameUnitsByTheirRecordNames)
{
    // Switcher slot 1 holds switcher 2: "SWR2" is served by host 1.
    record(1, 2, 0, {0, 4, 0, 0}, 0);
    // The name is looked up in the record and the slot gives the address. Effects processor 4 sits
    // in the second slot, so its message starts with 04, where unit number 4 in its own slot would
    // give 06. Names missing from the record are refused even though their usual slot is filled.
    const RowCase cases[] = {
        {CMDID_READ, "Video Format@SWR2", "", 0, {"01 03 03 20 10 06"}, {Path + "Video Format@SWR2#--,--"}},
        {CMDID_READ, "Video Format@SWR1", "", -1, {}, {}},
        {CMDID_READ, "Video Format@VQE4", "", 0, {"04 08 04 01 00 00 80"}, {Path + "Video Format@VQE4#--,--"}},
        {CMDID_READ, "Video Format@VQE2", "", -1, {}, {}},
    };
    expect_rows(cases, std::size(cases));
}

TEST_F(Format, InitialReadReadsOnlyTheTargetUnit)
{
    // All units are present and served, so a case that sends nothing does so because of the host
    // mask and not because the unit is missing.
    record(1, 1, 2, {1, 2, 3, 4}, 2);
    struct Case {
        const char *path;
        // One bit per host: 0x10 and 0x20 are switchers 1 and 2, 0x01 and 0x04 are the first and
        // third effects processors. The panel row is read with a mask of 0.
        uint16_t hostinfo;
        int result;
        Texts messages;
    };
    // A row whose unit is not in the mask returns 0 without a message, since it has nothing to do
    // for that host. Only a unit that does not exist gives -1.
    const Case cases[] = {
        {"Video Format@SWR1", 0x10, 0, {"01 03 03 20 10 06"}},
        {"Video Format@SWR1", 0x20, 0, {}},
        {"Video Format@SWR2", 0x20, 0, {"02 03 03 20 10 06"}},
        {"Video Format@VQE1", 0x01, 0, {"03 08 04 01 00 00 80"}},
        {"Video Format@VQE3", 0x04, 0, {"05 08 04 01 00 00 80"}},
        {"Video Format@VQE3", 0x01, 0, {}},
        {"Video Format@PNL1", 0, 0, {"00 04 00 04 00 0A 00 06"}},
        {"Video Format@PNL2", 0, -1, {}},
    };
    for (const Case &c : cases) {
        take_lines(1);
        Walk w = walk(CMDID_INITREAD, c.path, "", 1, c.hostinfo);
        EXPECT_EQ(w.result, c.result) << c.path << " " << c.hostinfo;
        EXPECT_EQ(w.messages, c.messages) << c.path << " " << c.hostinfo;
        // Unlike the other read verbs, the initial read gives the client no placeholder line.
        EXPECT_TRUE(take_lines(1).empty()) << c.path;
    }
}

// Without a record no row can tell which units exist, so the lookup has to fail before a message
// or a placeholder goes out. Each row encoder logs under its own name, which tells them apart.
TEST_F(Format, NoConnectionRecordRefusesEveryRow)
{
    nb_kit::TestLog log;
    for (const char *path : {"Video Format@SWR1", "Video Format@PNL1", "Video Format@VQE1", "List"}) {
        Walk w = walk(CMDID_READ, path);
        EXPECT_EQ(w.result, -1) << path;
        EXPECT_TRUE(take_lines(1).empty()) << path;
    }
    EXPECT_TRUE(log.has("sys_enc_format_switcher_format: sys_search_my_connection error."));
    EXPECT_TRUE(log.has("sys_enc_format_panel_format: sys_search_my_connection error."));
    EXPECT_TRUE(log.has("sys_enc_format_vqe_format: sys_search_my_connection error."));
    EXPECT_TRUE(log.has("sys_enc_format_list: sys_search_my_connection error."));
}

// ---- decoders of Video Format ------------------------------------------------------

TEST_F(Format, SwitcherRowReadsBackWhatWasPut)
{
    // Two switchers in dual mode let the end of this test check that each row follows its own
    // switcher.
    record(1, 1, 2, {3, 4, 0, 0}, 2);
    // The subscription is made before any report arrives, so the first decode below meets an empty
    // mirror.
    Walk w = walk(CMDID_ADD, "Video Format@SWR1");
    ASSERT_EQ(w.messages, Texts{"01 03 03 20 10 06"});
    nb_kit::Subscription s;
    subscribe(s, w);
    // Nothing reported yet.
    int result = 0;
    EXPECT_EQ(decode(s, &result), "");
    // The decoder's results are told apart in these tests: 0 means a text to send, 1 means nothing
    // to send now, and -1 means an error.
    EXPECT_EQ(result, 1);
    // The switcher reports the PsF format of the put example.
    ASSERT_GE(swr_report(1, {0x20, 0x10, 0x06, 0x00, 0x04, 0x02}), 0);
    EXPECT_EQ(decode(s, &result), "29.97/59.94,1080PsF");
    EXPECT_EQ(result, 0);
    // Rate 3 reads back as "30/60"; line 0x81 as "1080i"; line 0 with scan 5 as "--".
    struct Case {
        Bytes item;
        const char *text;
    };
    // Each case overwrites the same item in turn, so every decode must follow the latest report.
    // The last one has an unknown line and an unknown rate, and still succeeds with "--,--".
    for (const Case &c : {Case{{0x00, 0x03, 0x02}, "30/60,1080PsF"}, Case{{0x81, 0x01, 0x00}, "29.97/59.94,1080i"},
                          Case{{0x00, 0x01, 0x05}, "29.97/59.94,--"}, Case{{0x09, 0x09, 0x00}, "--,--"}}) {
        // The three leading bytes are those of the read request, which is how the report finds its
        // place; the item follows as line, rate and scan.
        Bytes body{0x20, 0x10, 0x06};
        body.insert(body.end(), c.item.begin(), c.item.end());
        ASSERT_GE(swr_report(1, body), 0);
        EXPECT_EQ(decode(s, &result), c.text);
        EXPECT_EQ(result, 0);
    }
    // A report of switcher 2 does not concern the SWR1 row.
    Walk w2 = walk(CMDID_ADD, "Video Format@SWR2");
    nb_kit::Subscription s2;
    subscribe(s2, w2);
    // Sent with a format that differs from the one last reported by switcher 1, so a mix-up of the
    // two units would show in the text.
    ASSERT_GE(swr_report(2, {0x20, 0x10, 0x06, 0x02, 0x06, 0x01}), 0);
    EXPECT_EQ(decode(s2, &result), "24,720p");
    // TallyMode reports an unchanged item.
    TallyMode = 1;
    EXPECT_EQ(decode(s2, &result), "24,720p");
    EXPECT_EQ(result, 0);
}

// A subscription keeps its request messages, and the decoder checks unit, class and command in
// them before it looks up a value. Each case below spoils one of these.
TEST_F(Format, RowDecodersCheckTheAnsweringUnit)
{
    nb_kit::TestLog log;
    record(1, 1, 2, {3, 4, 0, 0}, 2);
    // A valid format is on hand for switcher 1. An empty text below therefore comes from the check
    // of the stored message and not from a missing value.
    ASSERT_GE(swr_report(1, {0x20, 0x10, 0x06, 0x00, 0x01, 0x00}), 0);
    Walk w = walk(CMDID_ADD, "Video Format@SWR1");
    struct Case {
        Bytes stored;
        int result;
        // Null leaves the log unchecked for that case.
        const char *log;
    };
    // The good request is 01 03 03 20 10 06: unit, class, count and three command bytes. A wrong
    // unit, class or command returns 1, as it may belong to another row. A count of 9 with three
    // bytes behind it means broken framing, so that returns -1.
    const Case cases[] = {
        {{0x02, 0x03, 0x03, 0x20, 0x10, 0x06}, 1, nullptr},          // another switcher: silent
        {{0x01, 0x08, 0x03, 0x20, 0x10, 0x06}, 1, "sys_dec_format_switcher_format: not with PID_KTR."},
        {{0x01, 0x03, 0x03, 0x20, 0x10, 0x07}, 1, "sys_dec_format_switcher_format: not with CMD2_VideoFormat."},
        {{0x01, 0x03, 0x09, 0x20, 0x10, 0x06}, -1, nullptr}, // count disagrees with the length
    };
    for (const Case &c : cases) {
        nb_kit::Subscription s;
        // The stored bytes are given by hand while the record stays the one of the real walk, so
        // the decoder believes it serves the SWR1 row.
        nb_kit::subscribe(s, {c.stored}, w.record, w.record.arg);
        int result = 0;
        EXPECT_EQ(decode(s, &result), "");
        EXPECT_EQ(result, c.result) << swr_kit::hex(c.stored);
        if (c.log != nullptr) {
            EXPECT_TRUE(log.has(c.log)) << c.log;
        }
    }
    // The row of a unit that the record does not name has nothing to say.
    ClientCmdData_t r = w.record;
    // The SWR1 and SWR2 rows carry 0x31 and 0x32 here, so 0x33 asks for a third switcher. The
    // stored message is valid, which leaves the unit as the only cause of the -1.
    r.num_arg1 = 0x33;
    nb_kit::Subscription s;
    nb_kit::subscribe(s, {Bytes{0x01, 0x03, 0x03, 0x20, 0x10, 0x06}}, r, r.arg);
    int result = 0;
    decode(s, &result);
    EXPECT_EQ(result, -1);
}

TEST_F(Format, PanelAndEffectsProcessorRows)
{
    nb_kit::TestLog log;
    record(1, 1, 0, {1, 2, 0, 0}, 0);
    int result = 0;
    // The panel.
    ASSERT_GE(panel_format(0x00, 0x02, 0x01), 0);
    // The panel's format was reported before this add, so the first decode already has a text to
    // give.
    Walk p = walk(CMDID_ADD, "Video Format@PNL1");
    nb_kit::Subscription sp;
    subscribe(sp, p);
    EXPECT_EQ(decode(sp, &result), "25/50,1080p");
    EXPECT_EQ(result, 0);
    // Read once: the leaf lowered the item's need-send count.
    EXPECT_EQ(decode(sp, &result), "");
    EXPECT_EQ(result, 1);
    nb_kit::Subscription bad;
    // Differs from the panel's request only in the second byte, the class, which is 03 instead of
    // 04.
    nb_kit::subscribe(bad, {Bytes{0x00, 0x03, 0x00, 0x04, 0x00, 0x0A, 0x00, 0x06}}, p.record, p.record.arg);
    decode(bad, &result);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(log.has("sys_dec_format_panel_format: not with PID_PANEL."));
    // Effects processor 2.
    ASSERT_GE(vqe_report(4, 0x01, 0x0080, {0x02, 0x06, 0x01}), 0);
    // The report above came from address 4, which belongs to the second effects processor: the
    // addresses start at 3.
    Walk v = walk(CMDID_ADD, "Video Format@VQE2");
    nb_kit::Subscription sv;
    subscribe(sv, v);
    // The unit number must survive from the walked record into the subscription entry.
    EXPECT_EQ(sv.entry.num_arg2, 2);
    EXPECT_EQ(decode(sv, &result), "24,720p");
    EXPECT_EQ(result, 0);
    // A message of effects processor 1 on the VQE2 row: silent.
    nb_kit::Subscription other;
    // The stored messages from here on differ from the valid 04 08 04 01 00 00 80 in one byte
    // each: first the unit, then the command, then the class. All return 1, but just the last two
    // are logged.
    nb_kit::subscribe(other, {Bytes{0x03, 0x08, 0x04, 0x01, 0x00, 0x00, 0x80}}, v.record, v.record.arg);
    decode(other, &result);
    EXPECT_EQ(result, 1);
    nb_kit::Subscription wrong;
    nb_kit::subscribe(wrong, {Bytes{0x04, 0x08, 0x04, 0x01, 0x00, 0x00, 0x81}}, v.record, v.record.arg);
    decode(wrong, &result);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(log.has("sys_dec_format_vqe_format: not with ENC_SC_VideoFormat."));
    nb_kit::Subscription cls;
    nb_kit::subscribe(cls, {Bytes{0x04, 0x03, 0x04, 0x01, 0x00, 0x00, 0x80}}, v.record, v.record.arg);
    decode(cls, &result);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(log.has("sys_dec_format_vqe_format: not with PID_VQEV2."));
}

// ---- the list ---------------------------------------------------------------------

TEST_F(Format, ListReadsEveryUnitWithPlaceholders)
{
    // The only effects processor is number 3 in the first slot, so its lines say "VQE3" while its
    // messages start with 03, the address of that slot.
    record(1, 1, 2, {3, 0, 0, 0}, 0);
    const std::string list = Path + "List#";
    // The list asks each unit for its format, and all but the panel for their reference too: 1 + 2
    // + 2 messages and one placeholder line per unit. A put sends the reference before the format,
    // yet a bad format stops both, so the whole line is checked before anything goes out. The
    // aspect field may be left out, and when given it causes no message. "BB" is sent as 1 and
    // "Tri Sync" as 0.
    const RowCase cases[] = {
        {CMDID_READ,
         "List",
         "",
         0,
         {"00 04 00 04 00 0A 00 06", "01 03 03 20 10 06", "01 03 03 20 10 0A", "03 08 04 01 00 00 80",
          "03 08 04 01 00 00 86"},
         {list + "PNL1,--,--,--,--", list + "SWR1,--,--,--,--", list + "VQE3,--,--,--,--"}},
        {CMDID_PUT, "List", "SWR1, 29.97/59.94, 1080i, BB", 0, {"01 03 04 20 90 0A 01", "01 03 06 20 90 06 00 01 00"}, {}},
        {CMDID_PUT,
         "List",
         "SWR1,29.97/59.94,1080i,16:9,Tri Sync",
         0,
         {"01 03 04 20 90 0A 00", "01 03 06 20 90 06 00 01 00"},
         {}},
        {CMDID_PUT, "List", "SWR1,29.97/59.94,1080i,Tri-Sync", 0, {"01 03 04 20 90 0A 00", "01 03 06 20 90 06 00 01 00"}, {}},
        {CMDID_PUT, "List", "VQE3,25/50,1080PsF,16:9,BB", 0, {"03 08 05 01 80 00 86 01", "03 08 07 01 80 00 80 00 05 02"}, {}},
        // no reference text: refused for a switcher, fine for the panel
        {CMDID_PUT, "List", "SWR1,29.97/59.94,1080i", -1, {}, {}},
        {CMDID_PUT, "List", "PNL1,29.97/59.94,1080i", 0, {"00 04 00 07 00 0A 80 06 00 01 00"}, {}},
        // the effects-processor table has no "Tri-Sync"
        {CMDID_PUT, "List", "VQE3,29.97/59.94,1080i,4:3,Tri-Sync", -1, {}, {}},
        {CMDID_PUT, "List", "SWR1,29.97/59.94,1080,BB", -1, {}, {}},
        // switcher 2 is not served outside the dual modes
        {CMDID_PUT, "List", "SWR2,29.97/59.94,1080i,BB", 0, {}, {}},
        {CMDID_PUT, "List", "XYZ,29.97/59.94,1080i,BB", 0, {}, {}},
        {CMDID_ASSIGN, "List", "", -1, {}, {}},
        {CMDID_FIRSTREF, "List", "", -1, {}, {}},
    };
    expect_rows(cases, std::size(cases));
}

TEST_F(Format, ListInDualModeReadsTheSecondUnits)
{
    // Every slot is filled and the mode is dual, so the list has to reach the second units that it
    // leaves out in single mode.
    record(1, 1, 2, {3, 4, 5, 6}, 2);
    Walk w = walk(CMDID_READ, "List");
    EXPECT_EQ(w.result, 0);
    // panel 1, switchers 2 x 2, effects processors 4 x 2
    EXPECT_EQ(w.messages.size(), 13u);
    // One placeholder line per unit: 1 panel, 2 switchers and 4 effects processors.
    EXPECT_EQ(take_lines(1).size(), 7u);
    // The unit name at the start of the value picks the address, so both messages start with 02.
    Walk p = walk(CMDID_PUT, "List", "SWR2,24,720p,BB");
    EXPECT_EQ(p.messages, (Texts{"02 03 04 20 90 0A 01", "02 03 06 20 90 06 02 06 01"}));
}

TEST_F(Format, ListLinesAfterTheAnswers)
{
    // One unit of each kind keeps the expected lines to three.
    record(1, 1, 0, {3, 0, 0, 0}, 0);
    Walk w = walk(CMDID_ADD, "List");
    ASSERT_EQ(w.messages.size(), 5u);
    // Drops the three placeholder lines, so that whatever is taken below was sent by the decoder.
    take_lines(1);
    nb_kit::Subscription s;
    subscribe(s, w);
    int result = 0;
    // Nothing answered: nothing to send.
    EXPECT_EQ(decode(s, &result), "");
    // The list decoder hands back no text. It sends one line per unit to the client itself and
    // returns 1 both when it sent lines and when it did not, so the lines have to be taken to see
    // what it did.
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(take_lines(1).empty());
    ASSERT_GE(panel_format(0x00, 0x01, 0x00), 0);
    // The switcher's reference input.
    ASSERT_GE(swr_report(1, {0x20, 0x10, 0x0A, 0x01}), 0);
    // The text of reference code 1, reported just above. It appears in both of the switcher's
    // expected lines.
    const std::string swr_ref = "BB";
    ASSERT_GE(swr_report(1, {0x20, 0x10, 0x06, 0x00, 0x04, 0x02}), 0);
    // Code 0 is "Tri Sync" for the effects processor. Reference and format come as separate
    // reports but end up in one line.
    ASSERT_GE(vqe_report(3, 0x01, 0x0086, {0x00}), 0);
    ASSERT_GE(vqe_report(3, 0x01, 0x0080, {0x02, 0x06, 0x01}), 0);
    EXPECT_EQ(decode(s, &result), "");
    EXPECT_EQ(result, 1);
    const std::string list = Path + "List#";
    // The fields are unit, rate, line with scan, aspect and reference. The panel has neither of
    // the last two, so they stay empty, while "--" marks an aspect that exists but has not been
    // reported.
    EXPECT_EQ(take_lines(1), (Texts{list + "PNL1,29.97/59.94,1080i,,", list + "SWR1,29.97/59.94,1080PsF,--," + swr_ref,
                                    list + "VQE3,24,720p,--,Tri Sync"}));
    // Sent once; a later change of switcher 1 alone gives its line alone.
    EXPECT_EQ(decode(s, &result), "");
    ASSERT_GE(swr_report(1, {0x20, 0x10, 0x06, 0x03, 0x02, 0x00}), 0);
    decode(s, &result);
    // Only the format was reported anew, but the line is sent whole, so the reference is filled in
    // from the value held since the earlier report.
    EXPECT_EQ(take_lines(1), (Texts{list + "SWR1,25/50,576i,--," + swr_ref}));
}

// ---- tree rows ----------------------------------------------------------------------

struct TreeRow {
    // The expected fields of one row in the tree, found by its path.
    const char *path;
    uint32_t commondata;
    EncFunc enc;
    DecFunc dec;
    // One bit per host that can answer: 0x1 is the panel, 0x6 the two switchers and 0x78 the four
    // effects processors.
    uint16_t readflags;
    uint16_t descflags;
};

TEST_F(Format, TreeRowsOfVideoFormatAndList)
{
    // The low byte of commondata holds the kind of unit in its upper four bits and the number in
    // its lower four: 0x41 is panel 1, 0x32 switcher 2, 0x84 effects processor 4. The descflags of
    // "Video Format" join the read flags of its children: 0x1 + 0x6 + 0x78 = 0x7F. A child for a
    // new kind of host would change both.
    const TreeRow rows[] = {
        {"List", 0x51000000, sys_enc_format_list, sys_dec_format_list, 0, 0},
        {"Video Format", 0x51000000, nullptr, nullptr, 0, 0x7F},
        {"Video Format@PNL1", 0x60041, sys_enc_format_panel_format, sys_dec_format_panel_format, 0x1, 0},
        {"Video Format@PNL2", 0x60042, sys_enc_format_panel_format, sys_dec_format_panel_format, 0x1, 0},
        {"Video Format@PNL3", 0x60043, sys_enc_format_panel_format, sys_dec_format_panel_format, 0x1, 0},
        {"Video Format@PNL4", 0x60044, sys_enc_format_panel_format, sys_dec_format_panel_format, 0x1, 0},
        {"Video Format@SWR1", 0x60031, sys_enc_format_switcher_format, sys_dec_format_switcher_format, 0x6, 0},
        {"Video Format@SWR2", 0x60032, sys_enc_format_switcher_format, sys_dec_format_switcher_format, 0x6, 0},
        {"Video Format@VQE1", 0x60081, sys_enc_format_vqe_format, sys_dec_format_vqe_format, 0x78, 0},
        {"Video Format@VQE2", 0x60082, sys_enc_format_vqe_format, sys_dec_format_vqe_format, 0x78, 0},
        {"Video Format@VQE3", 0x60083, sys_enc_format_vqe_format, sys_dec_format_vqe_format, 0x78, 0},
        {"Video Format@VQE4", 0x60084, sys_enc_format_vqe_format, sys_dec_format_vqe_format, 0x78, 0},
    };
    for (const TreeRow &t : rows) {
        ClientCmdData_t r{};
        const CmdString_t *row = find_row(EngSetupV01H03_tbl, t.path, &r);
        // Leaves the test when a path is missing, as the lines below read through the pointer.
        ASSERT_NE(row, nullptr) << t.path;
        EXPECT_EQ(row->commondata, t.commondata) << t.path;
        // The rows carry no command codes. Units of a kind share one encoder and decoder, and only
        // commondata tells them which unit is meant.
        EXPECT_EQ(row->cmd1, 0) << t.path;
        EXPECT_EQ(row->cmd2, 0) << t.path;
        EXPECT_EQ(row->encfunc, t.enc) << t.path;
        EXPECT_EQ(row->decfunc, t.dec) << t.path;
        EXPECT_EQ(row->scvindex, -1) << t.path;
        EXPECT_EQ(row->readflags, t.readflags) << t.path;
        EXPECT_EQ(row->descflags, t.descflags) << t.path;
    }
    // The commondata of List and Video Format: keep-host and per-command
    // effects-processor routing, channel mask by the request.
    ClientCmdData_t r{};
    find_row(EngSetupV01H03_tbl, "Video Format@VQE3", &r);
    // The low byte of the row's commondata, 0x60083, arrives in the record as num_arg1; the row
    // encoders and decoders take their unit from it.
    EXPECT_EQ(r.num_arg1, 0x83);
    // Comparing the masked value with the mask requires both bits; a plain test for non-zero would
    // pass with one of them.
    EXPECT_EQ(r.sendhostinfo & 0x5000, 0x5000);
    EXPECT_EQ(r.vqe_sendcm & 0x100, 0x100);
    const char *order[] = {"List", "Video Format", "Reference", "Active Line", "Switcher Aspect",
                           "VQE Aspect", "FC Format", "3D Mode", nullptr};
    // The loop ends only when both lists end together. If one is longer, an ASSERT below leaves
    // the test at the first null, before either array is read past its end.
    for (int i = 0; order[i] != nullptr || EngSetupV01H03_tbl[i].name != nullptr; i++) {
        ASSERT_NE(order[i], nullptr);
        ASSERT_NE(EngSetupV01H03_tbl[i].name, nullptr);
        EXPECT_STREQ(EngSetupV01H03_tbl[i].name, order[i]);
    }
}

// ---- bad stored messages ------------------------------------------------------------

TEST_F(Format, ShortOrCutStoredMessagesAreRefused)
{
    // All units are served, so the adds below succeed and the results come from the damaged
    // blocks.
    record(1, 1, 2, {1, 2, 3, 4}, 2);
    struct Case {
        const char *path;
        Bytes block; // framed messages as a subscription keeps them, possibly cut
        // The answer depends on the decoder: the single rows return -1, the list 1 and the two
        // aspect items 0. None of them gives a text.
        int result;
    };
    // Every stored message is preceded by its length in two bytes. In the first case 00 06
    // promises six bytes and three follow. The fifth case has a full frame of eight bytes, but the
    // message's own count says 9 where four bytes are left.
    const Case cases[] = {
        {"Video Format@SWR1", {0x00, 0x06, 0x01, 0x03, 0x03}, -1},          // frame beyond the block
        {"Video Format@SWR1", {0x00, 0x02, 0x01, 0x03}, -1},                // shorter than a header
        {"Video Format@VQE1", {0x00, 0x07, 0x03, 0x08, 0x04, 0x01}, -1},    // cut
        {"Video Format@PNL1", {0x00, 0x08, 0x00, 0x04, 0x00, 0x09}, -1},    // cut
        {"Video Format@PNL1", {0x00, 0x08, 0x00, 0x04, 0x00, 0x09, 0x00, 0x0A, 0x00, 0x06}, -1}, // count 9
        {"Reference@VQE1", {0x00, 0x03, 0x03, 0x08, 0x04}, -1},
        {"List", {0x00, 0x06, 0x01, 0x03, 0x03, 0x20, 0x10, 0x06, 0x00, 0x07, 0x01}, 1}, // second frame cut
        {"List", {0x00}, 1},
        {"Switcher Aspect", {0x00, 0x07, 0x01, 0x03, 0x04, 0x20}, 0},
        {"VQE Aspect", {0x00, 0x02, 0x03, 0x08}, 0},
    };
    for (const Case &c : cases) {
        Walk w = walk(CMDID_ADD, c.path);
        nb_kit::Subscription s;
        nb_kit::subscribe(s, {}, w.record, w.record.arg);
        // The block is filled by hand after an empty subscription, because these bytes include the
        // length prefixes and must be stored exactly as given, cut ends included.
        memcpy(s.block.cmd_array, c.block.data(), c.block.size());
        // The length is that of the cut data. It is the only limit the decoder has, since the
        // prefixes inside the block claim more.
        s.block.length = static_cast<uint16_t>(c.block.size());
        s.entry.decfunc = w.record.cmdargp->decfunc;
        // The add has just produced placeholder lines; they are dropped so that the last check
        // sees only what the decoder sends.
        take_lines(1);
        int result = 0;
        EXPECT_EQ(decode(s, &result), "") << c.path;
        EXPECT_EQ(result, c.result) << c.path;
        EXPECT_TRUE(take_lines(1).empty()) << c.path;
    }
}

} // namespace
