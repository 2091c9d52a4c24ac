// The macro text file: reading and storing the work file (line ends, blank
// lines, comments, unknown symbols, limits), the header written for another
// register, the vocabulary tables and the line list.
#include "qx2/pages/macro/macro_file.h"

#include "qx2/runtime/childproc.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace macro_values;
using testsupport::read_text;
using testsupport::TempRoot;

// Reads an input or expected file from the source tree, not from the temporary root, so the tests
// do not depend on the working directory.
std::string fixture(const std::string &name)
{
    return read_text(std::string(PANEL_SOURCE_DIR) + "/tests/qx2/pages/macro/data/" + name);
}

// The code under test keeps its state in globals: the line list, the line end kind, the header
// read and the two register numbers. SetUp puts them back before each test, and the work file and
// the log live below a temporary root.
class MacroFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("PANEL_ROOT", root_.path().c_str(), 1);
        GL_LogFileName[0] = 0;
        Log_Init("/var/log2/qx2.log", 1000000);
        Log_SetLevel(0);
        free_link();
        // The reader sets this to 0, 1 or 2 according to the line ends. Starting at -1 keeps a
        // leftover value from passing for a result.
        OsType = -1;
        MacroFileName[0] = 0;
        SYS_RefSwrType = 0;
        // Both register numbers count from 0, so 0 is register 1. Equal numbers mean storing into
        // the register the file came from.
        GL_Macro_Offline_MacroRegNo = 0;
        MacroOffLine_RegisterNo = 0;
        root_.mkdirs("/tmp/MacroEdit");
    }
    void TearDown() override
    {
        free_link();
        Log_Init(nullptr, 1000000);
        unsetenv("PANEL_ROOT");
    }
    // Puts text as the work file and reads it; the count read.
    int read_work(const std::string &text)
    {
        // The list is not cleared here, so a test that reads a second file calls free_link()
        // first.
        root_.write(MacroEditFile, text);
        int fd = open(macro_work_file(), O_RDONLY);
        EXPECT_GE(fd, 0);
        int n = read_macro_file(fd);
        close(fd);
        return n;
    }
    std::string work() const { return root_.read(MacroEditFile); }
    std::string log() const { return read_text(root_.at("/var/log2/qx2.log")); }
    MacroEditLine *line(int n)
    {
        // Counts from 0 and gives nullptr past the end. The tests use the result at once, so they
        // assert the number of lines read before calling this.
        MacroEditLine *l = pHead;
        for (int i = 0; l && i < n; i++)
            l = l->next;
        return l;
    }
    TempRoot root_;
};

// Read from one file, stored again and compared byte for byte, also with cmp.
TEST_F(MacroFile, StoredAgainAsReadButForThePatternLimitStatus)
{
    struct Case {
        const char *file, *expected;
        int kind;
    };
    // The last column is the OsType expected: 0, 1 and 2 for the three line end fixtures. The file
    // with blank lines must come out the same as lf.PMR, so blank lines are neither counted nor
    // stored.
    const Case cases[] = {
        {"lf.PMR", "lf.expected.PMR", 0},
        {"cr.PMR", "cr.expected.PMR", 1},
        {"crlf.PMR", "crlf.expected.PMR", 2},
        {"blank.PMR", "lf.expected.PMR", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        // Without this reset a row would add to the lines of the row before, and its line end kind
        // could be left over from there.
        free_link();
        OsType = -1;
        GL_Macro_Offline_MacroRegNo = 4;
        MacroOffLine_RegisterNo = 4;
        EXPECT_EQ(read_work(fixture(c.file)), 10);
        EXPECT_EQ(OsType, c.kind);
        EXPECT_STREQ(MacroFileName, "PNL 0001PNL_0005.PMRMCRO5");
        ASSERT_EQ(event_store_listA_process(), 0);
        EXPECT_EQ(work(), fixture(c.expected));
        // A second comparison of the files on disk that does not pass through the test's own
        // reading helper. The quotes keep paths with blanks whole.
        const std::string cmd = "cmp -s '" + std::string(macro_work_file()) + "' '" + PANEL_SOURCE_DIR +
                                "/tests/qx2/pages/macro/data/" + c.expected + "'";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
    }
}

TEST_F(MacroFile, LinesReadIntoTheList)
{
    // The header is not counted among the 10 lines; line(0) is the first one after it.
    ASSERT_EQ(read_work(fixture("lf.PMR")), 10);
    EXPECT_STREQ(line(0)->contents, "Event");
    EXPECT_STREQ(line(0)->symbol, "MEXpt");
    EXPECT_STREQ(line(0)->values[2], "12");
    EXPECT_STREQ(line(1)->contents, "Continue");
    EXPECT_STREQ(line(2)->contents, "#");
    EXPECT_STREQ(line(2)->symbol, "");
    EXPECT_STREQ(line(2)->values[0], "first comment");
    EXPECT_STREQ(line(9)->values[3], "VQEWIpe");
    // Builds the Data text by joining a line's values with blanks: ME1, A, 12 and Video give "ME1
    // A 12 Video".
    macro_make_value_data();
    EXPECT_STREQ(ValueData[0], "ME1 A 12 Video");
    EXPECT_STREQ(ValueData[2], "first comment");
    EXPECT_STREQ(line(0)->label, "Event 1");
    EXPECT_STREQ(line(1)->label, "");
    EXPECT_STREQ(line(3)->label, "Event 2");
}

// The panel's status text of the pattern limit is read the other way round.
TEST_F(MacroFile, PatternLimitStatusIsReadReversed)
{
    // On becomes ToOff, Off becomes ToOn, and Any stays as it is.
    ASSERT_EQ(read_work("PNL 0001PNL_0001.PMRMCRO1\nEvent?,PatternLimit,ME?,ME1,Status?,On\n"
                        "Event?,PatternLimit,ME?,ME2,Status?,Off\nEvent?,PatternLimit,ME?,ME3,Status?,Any\n"),
              3);
    EXPECT_STREQ(line(0)->values[0], "ME1");
    EXPECT_STREQ(line(0)->values[1], "ToOff");
    EXPECT_STREQ(line(1)->values[1], "ToOn");
    EXPECT_STREQ(line(2)->values[1], "Any");
    // Storing does not turn the status back: the line read with On is written with ToOff. A stored
    // file therefore differs from the one read in this field.
    ASSERT_EQ(event_store_listA_process(), 0);
    EXPECT_EQ(work(), "PNL 0001PNL_0001.PMRMCRO1\nEvent?,PatternLimit,ME?,ME1,Status?,ToOff\n"
                      "Event?,PatternLimit,ME?,ME2,Status?,ToOn\nEvent?,PatternLimit,ME?,ME3,Status?,Any\n");
}

TEST_F(MacroFile, HeaderOnlyGivesNoLines)
{
    // 0 means a valid file without lines, as against -1 for a refused one; the list then stays
    // empty.
    EXPECT_EQ(read_work(fixture("header_only.PMR")), 0);
    EXPECT_EQ(pHead, nullptr);
    free_link();
    // Blank lines before the header are skipped, and the header needs no line end.
    EXPECT_EQ(read_work("\n\nPNL 0001PNL_0009.PMRMCRO9"), 0);
    EXPECT_STREQ(MacroFileName, "PNL 0001PNL_0009.PMRMCRO9");
}

TEST_F(MacroFile, LinesPastTheLimitAreNotRead)
{
    std::string text = "PNL 0001PNL_0001.PMRMCRO1\n";
    // Numbering from 1 makes the text match the count: 1030 lines are offered, 1024 are kept, and
    // the log reports the other 6.
    for (int i = 1; i <= MACRO_LINE_MAX + 6; i++)
        text += "#?,line " + std::to_string(i) + "\n";
    EXPECT_EQ(read_work(text), MACRO_LINE_MAX);
    EXPECT_EQ(macro_line_count(), MACRO_LINE_MAX);
    EXPECT_STREQ(pTail->values[0], "line 1024");
    EXPECT_NE(log().find("6 lines past the 1024 macro lines not read"), std::string::npos);
    // Every line keeps its Data text, the last ones too.
    macro_make_value_data();
    EXPECT_STREQ(ValueData[MACRO_LINE_MAX - 1], "line 1024");
    // The index one past the last line gives an empty text.
    EXPECT_STREQ(macro_value_data(MACRO_LINE_MAX), "");
    // The list takes no further line.
    EXPECT_EQ(add_node(), -1);
    EXPECT_EQ(insert_node(), -1);
    EXPECT_EQ(macro_line_count(), MACRO_LINE_MAX);
}

TEST_F(MacroFile, HeaderForAnotherRegister)
{
    ASSERT_EQ(read_work(fixture("lf.PMR")), 10);
    // Registers count from 0 here and from 1 in the header, so 11 is written as 12: padded to four
    // digits in the file name, unpadded after MCRO.
    GL_Macro_Offline_MacroRegNo = 4; // read from register 5
    MacroOffLine_RegisterNo = 11;    // stored into register 12
    ASSERT_EQ(event_store_listA_process(), 0);
    const std::string w = work();
    EXPECT_EQ(w.substr(0, w.find('\n')), "PNL 0001PNL_0012.PMRMCRO12");
    char h[64];
    MacroOffLine_RegisterNo = 6;
    macro_store_header(MacroOffLine_RegisterNo, h, sizeof h);
    EXPECT_STREQ(h, "PNL 0001PNL_0007.PMRMCRO7");
    // 4 is the register the file was read from, so the result equals the header read.
    macro_store_header(4, h, sizeof h);
    EXPECT_STREQ(h, "PNL 0001PNL_0005.PMRMCRO5");
}

// Files that are refused as a whole.
TEST_F(MacroFile, RefusedFiles)
{
    struct Case {
        const char *what;
        std::string text;
    };
    // Each of these gives -1. The last row has 1103 characters and no line end, which refuses the
    // whole file; an overlong line that is terminated is merely cut, see LongTerminatedLineIsCut.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"only blank lines", "\n\r\n   \n"},
        {"no header", "Event?,MECut,ME?,ME1\n"},
        {"short header", "PNL 0001PNL_0005\n"},
        {"wrong header", "PNL 0001XXX_0005.PMRMCRO5\n"},
        {"unterminated long last line", "PNL 0001PNL_0005.PMRMCRO5\n#?," + std::string(1100, 'x')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        free_link();
        if (c.text.empty()) {
            root_.write(MacroEditFile, "");
            int fd = open(macro_work_file(), O_RDONLY);
            EXPECT_EQ(read_macro_file(fd), -1);
            close(fd);
        } else {
            EXPECT_EQ(read_work(c.text), -1);
        }
    }
}

// Lines that are read in part or skipped, one file each.
TEST_F(MacroFile, OddLines)
{
    // A count of 0 means the line is dropped, and symbol and values are not looked at. An empty
    // values list means the line keeps none, so values[0] must be an empty string.
    struct Case {
        const char *what;
        const char *line;
        int count;
        const char *symbol;
        std::vector<const char *> values;
    };
    // A run of commas counts as one separator. In the double comma row the fields after MEXpt are
    // thus ME?, MEBus?, A, Xpt?, 5; every second one is taken as a value, giving "MEBus?" and
    // "Xpt?". A parameter without a value is filled with "-".
    const std::vector<Case> cases = {
        {"no comma", "Event?", 0, "", {}},
        {"unknown contents", "Evnt?,MECut,ME?,ME1", 0, "", {}},
        {"names are not checked", "Event?,MECut,Bank?,ME2", 1, "MECut", {"ME2"}},
        {"double comma shifts", "Event?,MEXpt,ME?,,MEBus?,A,Xpt?,5", 1, "MEXpt", {"MEBus?", "Xpt?", "-", "-"}},
        {"fewer values", "Event?,MEXpt,ME?,ME3", 1, "MEXpt", {"ME3", "-", "-", "-"}},
        {"too many fields", "Event?,MECut,ME?,ME1,X?,1,Y?,2,Z?,3", 1, "MECut", {"ME1"}},
        {"blank field ends the line", "Event?,MEXpt,ME?,ME1, MEBus?,A", 1, "MEXpt", {"ME1", "-", "-", "-"}},
        {"unknown symbol keeps no values", "Event?,Teleport,Where?,Mars", 1, "Teleport", {}},
        {"symbol as last field", "Event?,MECut", 1, "MECut", {"-"}},
        {"name without value", "Event?,MECut,ME?", 1, "MECut", {"-"}},
        {"long value cut", "Event?,DiskFileLoad,Device?,1,FileName?,", 1, "DiskFileLoad", {"1", "LONG"}},
        {"comment cut at 16", "#?,abcdefghijklmnopqrstuvwxyz,more", 1, "", {"abcdefghijklmnop"}},
        {"empty comment", "#?,", 1, "", {""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        free_link();
        // The long value row gets its 300 characters here; LONG in its values stands for the 128
        // that are kept.
        std::string l = c.line;
        if (std::string(c.what) == "long value cut")
            l += std::string(300, 'v');
        ASSERT_EQ(read_work("PNL 0001PNL_0005.PMRMCRO5\n" + l + "\n"), c.count);
        // With no line read there is no pHead to look at.
        if (!c.count)
            continue;
        EXPECT_STREQ(pHead->symbol, c.symbol);
        for (size_t i = 0; i < c.values.size(); i++) {
            if (std::string(c.values[i]) == "LONG")
                EXPECT_EQ(std::string(pHead->values[i]), std::string(128, 'v'));
            else
                EXPECT_STREQ(pHead->values[i], c.values[i]) << i;
        }
        if (c.values.empty()) {
            EXPECT_STREQ(pHead->values[0], "");
        }
    }
}

TEST_F(MacroFile, LongTerminatedLineIsCut)
{
    // The rest of the cut line is dropped up to its line end. Were it read on as a further line,
    // the count would not be 2.
    ASSERT_EQ(read_work("PNL 0001PNL_0005.PMRMCRO5\n#?," + std::string(2000, 'y') + "\n#?,next\n"), 2);
    EXPECT_STREQ(pTail->values[0], "next");
    EXPECT_NE(log().find("cut to 1023"), std::string::npos);
}

TEST_F(MacroFile, UnknownSymbolIsNotStored)
{
    // The line with the unknown symbol counts as read and keeps its symbol but no values. Storing
    // is then refused for the whole list.
    ASSERT_EQ(read_work(fixture("unknown.PMR")), 11);
    EXPECT_STREQ(line(3)->symbol, "Teleport");
    EXPECT_STREQ(line(3)->values[0], "");
    EXPECT_EQ(event_store_listA_process(), -1);
    EXPECT_NE(log().find("unknown symbol \"Teleport\""), std::string::npos);
}

TEST_F(MacroFile, StoreNeedsTheFileAndLines)
{
    EXPECT_EQ(event_store_listA_process(), -1); // empty list
    ASSERT_EQ(read_work(fixture("lf.PMR")), 10);
    unlink(macro_work_file());
    // The message goes to standard output and not to the log, so the capture wraps just this call.
    testing::internal::CaptureStdout();
    EXPECT_EQ(event_store_listA_process(), -1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Open macro file failure, check it exist!"),
              std::string::npos);
    // Storing rewrites an existing work file; it does not create a missing one.
    EXPECT_FALSE(root_.exists(MacroEditFile));
}

TEST_F(MacroFile, NewLinesWithoutContentsAreNotWritten)
{
    ASSERT_EQ(read_work(fixture("header_only.PMR")), 0);
    GL_Macro_Offline_MacroRegNo = 8;
    MacroOffLine_RegisterNo = 8;
    // The first of the two new lines is left without contents. It is passed over in the file, and
    // the store still succeeds.
    ASSERT_EQ(add_node(), 0);
    ASSERT_EQ(add_node(), 0);
    std::strcpy(pTail->contents, "Event");
    std::strcpy(pTail->symbol, "Stop");
    std::strcpy(pTail->values[0], "FrameMemory2Clip");
    ASSERT_EQ(event_store_listA_process(), 0);
    // The list holds values alone; the name "Device?" comes from the symbol's parameters.
    EXPECT_EQ(work(), "PNL 0001PNL_0009.PMRMCRO9\nEvent?,Stop,Device?,FrameMemory2Clip\n");
}

TEST_F(MacroFile, SymbolTableAfterSetUp)
{
    // Set before param_tbl_init(), which picks the AuxXpt table by this value, as the end of this
    // test shows.
    SYS_RefSwrType = 0;
    event_list_init();
    param_tbl_init();
    set_MP2_symbolparamtable();
    EXPECT_EQ(macro_table_size(EVNT), MACRO_SYMBOLS);
    for (int i = 0; i < MACRO_SYMBOLS; i++) {
        // Row 0 of a value table is its heading, so symbol i stands in row i + 1.
        EXPECT_STREQ(SymbolParamTable[i][0].symbol, EVNT[i + 1].text) << i;
        EXPECT_EQ(is_symbol_support(EVNT[i + 1].text), 1);
    }
    EXPECT_EQ(macro_table_size(Continue), 25);
    EXPECT_EQ(is_symbol_support("Teleport"), 0);
    struct Slot {
        const char *symbol, *param;
        ParamValueRow *table;
    };
    // The same parameter name can lead to different tables. Device, for one, uses Device for Play,
    // DeviceNum for DiskFileLoad and DeviceFM for ClipRecall.
    const Slot slots[] = {
        {"MEXpt", "ME", ME_MP2},
        {"AuxXpt", "AuxBus", AuxBus},
        {"KeyCut", "ME", ME},
        {"PatternLimit", "ME", ME},
        {"PatternLimit", "Status", Status},
        {"KeyBusUtilityButton", "ME", ME},
        {"KeySnapshot", "ME", ME},
        {"WipeSnapshot", "ME", ME_MP2_WipeVQE},
        {"VQEWipeSnapshot", "ME", ME_MP2_WipeVQE},
        {"Snapshot", "Region", Region_SS_MP2},
        {"TimelineRecall", "Region", Region_TL_MP2},
        {"TimelineRun", "Region", Region_MP2},
        {"TimelineDirectionNormal", "Region", Region},
        {"TimelineNormalReverseOff", "Region", Region_MP2},
        {"Play", "Device", Device},
        {"DiskFileLoad", "Device", DeviceNum},
        {"ClipRecall", "Device", DeviceFM},
        {"DeviceRecord", "Device", DeviceNum},
        {"KeyTransitionType", "Direction", Direction_KTT},
        {"KeyBusUtilityButton", "KeyBusButton", KeyBusBtn},
        {"Pause", "Time", Time_Pause},
    };
    for (const Slot &s : slots) {
        SCOPED_TRACE(std::string(s.symbol) + " " + s.param);
        SymbolParamEntry *row = macro_symbol_row(s.symbol);
        ASSERT_NE(row, nullptr);
        // Without this flag a parameter name missing from the row would pass with nothing
        // compared.
        bool found = false;
        for (int i = 0; i < MACRO_PARAMS; i++)
            if (std::strcmp(row[i].param, s.param) == 0) {
                EXPECT_EQ(row[i].table, s.table);
                EXPECT_EQ(row[i].offered, 1);
                found = true;
            }
        EXPECT_TRUE(found);
    }
    SYS_RefSwrType = 1024;
    param_tbl_init();
    EXPECT_EQ(macro_symbol_row("AuxXpt")[0].table, AuxBus_KTR6444X);
    // The tables are global and SetUp does not rebuild them, so the default choice is put back for
    // later tests.
    SYS_RefSwrType = 0;
    param_tbl_init();
}

TEST_F(MacroFile, ValueTables)
{
    struct Size {
        const ParamValueRow *table;
        const char *header;
        int n;
        const char *first, *last;
    };
    // n leaves out the heading in row 0, so the last value stands at table[n]. The _MP2 region
    // tables each have four rows more than their plain ones, such as 40 against 36.
    const Size sizes[] = {
        {AuxBus, "AuxBus", 95, "EditPreview", "CCR2"},
        {AuxBus_KTR6444X, "AuxBus", 87, "EditPreview", "CCR2"},
        {Region, "Region", 36, "ME1", "Current"},
        {Region_MP2, "Region", 40, "ME1", "Current"},
        {Region_SS, "Region", 21, "ME1", "Router"},
        {Region_SS_MP2, "Region", 25, "ME1", "Router"},
        {Region_TL, "Region", 34, "ME1", "Device12"},
        {Region_TL_MP2, "Region", 38, "ME1", "Device12"},
        {Device, "Device", 20, "1", "FrameMemory8Clip"},
        {ME_MP2, "ME", 12, "ME1", "PPMain&Sub"},
        {KeyTransitionType, "KeyTransitionType", 4, "Mix", "Cut"},
        {TransitionType, "TransitionType", 10, "Mix", "FM7&8Clip"},
        {KeyBusBtn, "KeyBusButton", 1, "Input Button No", "Input Button No"},
        {MEBus, "MEBus", 13, "A", "VQEExternalVideo"},
    };
    for (const Size &s : sizes) {
        SCOPED_TRACE(s.header);
        EXPECT_STREQ(s.table[0].text, s.header);
        ASSERT_EQ(macro_table_size(s.table), s.n);
        EXPECT_STREQ(s.table[1].text, s.first);
        EXPECT_STREQ(s.table[s.n].text, s.last);
        for (int i = 1; i <= s.n; i++)
            EXPECT_EQ(s.table[i].number, i);
    }
    EXPECT_STREQ(KeyTransitionType[3].text, "VQEWIpe");
    // Both aux tables begin and end with the same texts, so the row counts and these inner rows
    // tell them apart.
    EXPECT_STREQ(AuxBus[57].text, "Monitor8");
    EXPECT_STREQ(AuxBus_KTR6444X[50].text, "FrameMemory1");
    EXPECT_STREQ(Continue_Gray[0], "AuxXpt");
    EXPECT_STREQ(Continue_Gray[MACRO_CONTINUE_GRAY - 1], "ClipRecall");
    // Switches row 3 of CONT between empty and "#". The table is shared, so the last call leaves
    // the comment row off again.
    macro_comment_row(0);
    EXPECT_STREQ(CONT[3].text, "");
    macro_comment_row(1);
    EXPECT_STREQ(CONT[3].text, "#");
    macro_comment_row(0);
}

TEST_F(MacroFile, ParameterLookups)
{
    EXPECT_EQ(get_param_count("NextTransition"), 8);
    EXPECT_EQ(get_param_count("MECut"), 1);
    EXPECT_EQ(get_param_count(""), -1);
    EXPECT_EQ(get_param_count("Nope"), -1);
    // Returns the number of parameters and also leaves their names in ParamName.
    EXPECT_EQ(get_param_name("RouterXpt"), 3);
    EXPECT_STREQ(ParamName[0], "DestinationButton");
    EXPECT_STREQ(ParamName[2], "Level");
    EXPECT_EQ(set_symbolparamtbl_tbl("MECut", "Nope", ME), -1);
    EXPECT_EQ(set_symbolparamtbl_tbl("Nope", "ME", ME), -1);
    EXPECT_EQ(set_symbolparamtbl_tbl(nullptr, "ME", ME), -1);
    EXPECT_EQ(set_symbolparamtbl_tbl("MECut", "ME", nullptr), -1);
    // values[2] stays empty, and counting stops at the first empty value: a, b, empty, d gives 2.
    MacroEditLine l{};
    std::strcpy(l.values[0], "a");
    std::strcpy(l.values[1], "b");
    std::strcpy(l.values[3], "d");
    EXPECT_EQ(get_param_value(&l), 2);
}

TEST_F(MacroFile, ListOperations)
{
    ASSERT_EQ(add_node(), 0);
    std::strcpy(pMacroEventEditList->contents, "A");
    ASSERT_EQ(add_node(), 0);
    std::strcpy(pMacroEventEditList->contents, "C");
    // The new line goes before the current one and becomes current itself: A C turns into A B C.
    ASSERT_EQ(insert_node(), 0);
    std::strcpy(pMacroEventEditList->contents, "B");
    ASSERT_EQ(search_node(0), 0);
    // Inserting before the first line also moves pHead.
    ASSERT_EQ(insert_node(), 0);
    std::strcpy(pMacroEventEditList->contents, "0");
    EXPECT_EQ(pHead, pMacroEventEditList);
    std::string order;
    for (MacroEditLine *l = pHead; l; l = l->next)
        order += l->contents;
    EXPECT_EQ(order, "0ABC");
    // With four lines, 3 is the last index. A failed search leaves the current line where it was.
    EXPECT_EQ(search_node(4), -1);
    EXPECT_STREQ(pMacroEventEditList->contents, "0");
    ASSERT_EQ(search_node(3), 0);
    ASSERT_EQ(del_node(), 0); // the tail: the new tail becomes current
    EXPECT_STREQ(pMacroEventEditList->contents, "B");
    EXPECT_EQ(pTail, pMacroEventEditList);
    ASSERT_EQ(search_node(1), 0);
    // The list is 0 A B with A current. Deleting a line that is not the tail makes the following
    // one current, here B.
    ASSERT_EQ(del_node(), 0);
    EXPECT_STREQ(pMacroEventEditList->contents, "B");
    EXPECT_EQ(macro_line_count(), 2);
    EXPECT_EQ(macro_line_index(pTail), 1);
    ASSERT_EQ(del_node(), 0);
    // Deleting does not empty the list: one blank line remains as both head and tail. Emptying it
    // takes free_link().
    ASSERT_EQ(del_node(), 0); // the last line is only cleared
    EXPECT_EQ(macro_line_count(), 1);
    EXPECT_STREQ(pHead->contents, "");
    EXPECT_EQ(pHead, pTail);
}

TEST_F(MacroFile, Words)
{
    char t[32] = "a,,b;c";
    char *rest = nullptr;
    // The result is the place, from 1, of the separator found within the given set: 1 for the
    // comma, 2 for the semicolon below. The word is ended inside the buffer, and the rest starts
    // after the whole run of separators.
    EXPECT_EQ(split_word(",;", t, &rest), 1);
    EXPECT_STREQ(t, "a");
    EXPECT_STREQ(rest, "b;c");
    EXPECT_EQ(split_word(",;", rest, &rest), 2);
    EXPECT_STREQ(rest, "c");
    char *end = nullptr;
    // With no separator left the result is -1 and the rest points at the terminating zero.
    EXPECT_EQ(split_word(",", rest, &end), -1);
    EXPECT_EQ(*end, '\0');
    char b[32] = " a b\tc\rd";
    // Blanks and tabs are taken out, while a carriage return ends the text, so the d after it is
    // lost.
    delete_blank(b, sizeof b);
    EXPECT_STREQ(b, "abc");
    char e[4] = "";
    delete_blank(e, sizeof e);
    EXPECT_STREQ(e, "");
}

} // namespace
