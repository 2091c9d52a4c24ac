// The Switcher Output page in process: the variant each model opens, the
// lines of creation and destruction, the source and assignment stores with
// the Multi Program 2 and link-B rules, the format-converter labels, the
// re-entry primaries, the reference output phase and the refused values.
#include "qx2/pages/engsetup/swr/output/swr_output_local.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/output_kit.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace output_kit;
using swrout::OutAssign;
using swrout::OutSource;
using swrout::OutSourceMax;

// Src and Asg end in '#', so a test appends just the value, as in Src + "5,CAM 5,1". A source
// value is number, name, class; an assignment value is output, source number, class.
constexpr const char *Src = "Engineering Setup@Switcher@Output@Source#";
constexpr const char *Asg = "Engineering Setup@Switcher@Output@Assign#";
// Ends in '@' because the converter index belongs to the path: a test appends index, '#' and
// value, as in "1#3".
constexpr const char *FcOut = "Engineering Setup@Switcher@Output@FC Adjust@Output Assign@";

// List 1 of the three variants: x 100, y 80; the "Out#" and "Output"
// columns.
constexpr int ListX = 100, ListY = 80, ListW = 210;

// A test picks the model with switcher(), sets any mode or board globals, then calls open(), which
// returns the number of the variant built. notify() feeds the page a daemon line, lmsg() a knob or
// list message, and the results are read back through cell(), the swrout stores, sent() and log().
class Output : public swr_page_kit::PageTest {
protected:
    // Works on lines already collected, because sent() hands out each line once and a test usually
    // asks several questions about the same batch.
    bool knob_assigned(const std::vector<std::string> &lines, int n)
    {
        return has_line(lines, "assign Knob" + std::to_string(n) + "#Panel@Common@Knob" + std::to_string(n));
    }
    // The row counts from 0, so output 30 is row 29.
    int grey(int row) { return row_grey(screen, 1, ListX, ListY, ListW, row); }
};

// Each row requests the same page, 0x73330000, and the model alone decides which variant number
// comes back.
TEST_F(Output, Ktr6444Opens7333_100WithLineAndTimeKnobs_Ktr6444GOpens200_Ktr8444Opens300)
{
    struct Row {
        int model;
        uint32_t built;
        // True expects Knob1, Knob2 and the reference phase lines; false expects none of them but
        // the converter lines instead, so the two groups exclude each other.
        bool phase;
    } rows[] = {{1, 0x73330100, true}, {2, 0x73330100, true}, {16, 0x73330100, true}, {32, 0x73330100, true},
                {64, 0x73330200, false}, {128, 0x73330200, false}, {512, 0x73330200, false},
                {1024, 0x73330200, false}, {256, 0x73330300, false}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.model);
        switcher(r.model);
        EXPECT_EQ(open(0x73330000), r.built);
        std::vector<std::string> lines = sent();
        EXPECT_TRUE(knob_assigned(lines, 0));
        EXPECT_EQ(knob_assigned(lines, 1), r.phase);
        EXPECT_EQ(knob_assigned(lines, 2), r.phase);
        EXPECT_EQ(has_line(lines, "add Engineering Setup@Switcher@Output@Ref Output Phase@Line"), r.phase);
        EXPECT_EQ(has_line(lines, "add Engineering Setup@Switcher@Output@FC Adjust@Output Assign@0"), !r.phase);
        // Leaves the page and drops its lines. Otherwise the Knob1 line of model 32 would still be
        // in the batch checked for model 64, which must not have one.
        open(0x00110000);
        sent();
    }
}

// Compares whole lists, so a missing, extra or reordered line fails. Removal runs in the same
// order as creation, not in reverse.
TEST_F(Output, CreationAndDestructionLinesInOrder)
{
    switcher(1);
    ASSERT_EQ(open(0x73330000), 0x73330100u);
    // The prefix drops knob assignments and other traffic, leaving the page's own subscriptions
    // for the exact comparison.
    std::vector<std::string> page = with_prefix(sent(), {"add Engineering Setup@Switcher@Output"});
    EXPECT_EQ(page, (std::vector<std::string>{
                        "add Engineering Setup@Switcher@Output@Source",
                        "add Engineering Setup@Switcher@Output@Assign",
                        "add Engineering Setup@Switcher@Output@Ref Output Phase@Line",
                        "add Engineering Setup@Switcher@Output@Ref Output Phase@Time",
                    }));
    // The arguments of cell() are list, column and row, the last two from 0: row 47 of list 1 is
    // output 48. The phase texts sit in list 2, which this variant has.
    EXPECT_EQ(cell(2, 0, 0), "Ref Output Phase");
    EXPECT_EQ(cell(1, 0, 0), "1");
    EXPECT_EQ(cell(1, 0, 47), "48");
    open(0x00110000);
    EXPECT_EQ(with_prefix(sent(), {"remove Engineering Setup@Switcher@Output"}),
              (std::vector<std::string>{
                  "remove Engineering Setup@Switcher@Output@Source",
                  "remove Engineering Setup@Switcher@Output@Assign",
                  "remove Engineering Setup@Switcher@Output@Ref Output Phase@Line",
                  "remove Engineering Setup@Switcher@Output@Ref Output Phase@Time",
              }));

    switcher(256);
    ASSERT_EQ(open(0x73330000), 0x73330300u);
    // Model 256 has no phase lines; both converter lines come first, then the 24 re-entry lines in
    // index order.
    std::vector<std::string> want = {"add Engineering Setup@Switcher@Output@Source",
                                     "add Engineering Setup@Switcher@Output@Assign",
                                     "add Engineering Setup@Switcher@Output@FC Adjust@Output Assign@0",
                                     "add Engineering Setup@Switcher@Output@FC Adjust@Output Assign@1"};
    for (int n = 0; n < 24; n++)
        want.push_back("add Engineering Setup@Switcher@Output@ReEntryAssign@" + std::to_string(n));
    EXPECT_EQ(with_prefix(sent(), {"add Engineering Setup@Switcher@Output"}), want);
    open(0x00110000);
    // Turns each expected line into its counterpart by replacing the three letters of "add", so
    // the one list also fixes the order of removal.
    for (std::string &l : want)
        l.replace(0, 3, "remove");
    EXPECT_EQ(with_prefix(sent(), {"remove Engineering Setup@Switcher@Output"}), want);
}

// The lock leaves the variant as it is and keeps Knob0, which only moves the cursor; the two knobs
// that change the phase are not assigned.
TEST_F(Output, LockedPageShowsOnlyTheOutputNoKnob)
{
    switcher(1);
    lock_file(root, {0x73330000});
    ASSERT_EQ(open(0x73330000), 0x73330100u);
    std::vector<std::string> lines = sent();
    EXPECT_TRUE(knob_assigned(lines, 0));
    EXPECT_FALSE(knob_assigned(lines, 1));
    EXPECT_FALSE(knob_assigned(lines, 2));
    // A Line value handed to the page anyway is not put.
    lmsg(LMSG_KNOBVAR, 2, 5, 1);
    // Leaving the knob unassigned is not enough: the page itself has to drop the value, so a stray
    // message cannot change a locked setting.
    EXPECT_FALSE(has_line(sent(), "put Engineering Setup@Switcher@Output@Ref Output Phase@Line#5"));
}

// Covers how a stored assignment becomes a text and a grey state. In the plain row, source 5 of
// class 1 is named CAM 5 and output 3 takes it, so row 2 shows "CAM 5". The aux row gives number 5
// a name in both classes, and the 9 in the assignment selects "AUX 5".
TEST_F(Output, SourcesAndAssignmentsShowTheNames)
{
    struct Row {
        const char *what;
        // A line of 6 stands for dual link in these rows, and an mp2bank of -1 sets no Multi
        // Program 2 flag. Source 92 gains its trailing 1 with bank 1 and source 110 with bank 3,
        // while 92 under bank 0 keeps its name.
        int model, line, mode3d, pair, mp2bank;
        // Sent in the order given. One row sends the assignment first, so a source that arrives
        // later has to fill in the name of an output already assigned to it.
        std::vector<std::string> notes;
        int row;
        const char *shown;
        int grey;
    } rows[] = {
        {"plain", 1, 0, 0, 0, -1, {"S5,CAM 5,1", "A3,5,1"}, 2, "CAM 5", 0},
        {"aux class", 1, 0, 0, 0, -1, {"S5,AUX 5,9", "S5,RET 5,1", "A3,5,9"}, 2, "AUX 5", 0},
        {"dual link output 30", 1, 6, 0, 0, -1, {"S5,CAM 5,1", "A30,5,1"}, 29, "--", 1},
        {"dual link output 25", 1, 6, 0, 0, -1, {"A25,7,1"}, 24, "--", 1},
        {"dual link source 114", 1, 6, 0, 0, -1, {"S114,RET B,1", "A3,114,1"}, 2, "RET B", 1},
        {"dual link source 89 is not link B", 1, 6, 0, 0, -1, {"S89,RET 89,1", "A3,89,1"}, 2, "RET 89", 0},
        {"3D paired even output", 1, 0, 1, 1, -1, {"S5,CAM 5,1", "A2,5,1"}, 1, "--", 1},
        {"3D paired odd output", 1, 0, 1, 1, -1, {"S5,CAM 5,1", "A3,5,1"}, 2, "CAM 5", 0},
        {"3D source 114 is not link B", 1, 0, 1, 1, -1, {"S114,RET B,1", "A3,114,1"}, 2, "RET B", 0},
        {"3D source 123 is link B", 1, 0, 1, 1, -1, {"S123,RET C,1", "A5,123,1"}, 4, "RET C", 1},
        {"M/E-2 PVW under MP2", 1, 0, 0, 0, 1, {"S92,M/E-2 PVW,1", "A5,92,1"}, 4, "M/E-2 PVW1", 0},
        {"M/E-2 PVW without MP2", 1, 0, 0, 0, -1, {"S92,M/E-2 PVW,1", "A5,92,1"}, 4, "M/E-2 PVW", 0},
        {"P/P PVW under MP2", 1, 0, 0, 0, 3, {"S110,P/P PVW,1", "A6,110,1"}, 5, "P/P PVW1", 0},
        {"M/E-1 PVW on an M/E-2 number", 1, 0, 0, 0, 0, {"S92,M/E-1 PVW,1", "A6,92,1"}, 5, "M/E-1 PVW", 0},
        {"VQE Monitor in dual link", 1, 6, 0, 0, -1, {"S70,VQE Monitor Video,1", "A4,70,1"}, 3, "VQE Monitor", 0},
        {"VQE Monitor Video otherwise", 1, 0, 0, 0, -1, {"S70,VQE Monitor Video,1", "A4,70,1"}, 3,
         "VQE Monitor Video", 0},
        {"assignment before its source", 1, 0, 0, 0, -1, {"A3,5,1", "S5,CAM 5,1"}, 2, "CAM 5", 0},
        {"model 256 output 30 grey", 256, 0, 0, 0, -1, {"S5,CAM 5,1", "A30,5,1"}, 29, "CAM 5", 1},
        {"model 256 output 3", 256, 0, 0, 0, -1, {"S5,CAM 5,1", "A3,5,1"}, 2, "CAM 5", 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        switcher(r.model, r.line);
        SYS_3DMode = r.mode3d;
        SYS_ConnectorPair = r.pair;
        // The flags outlive a row. Without this, "M/E-2 PVW without MP2" would inherit the flag of
        // the row before it and show "M/E-2 PVW1".
        for (int b = 0; b < 4; b++)
            multiprogram2_me[b] = 0;
        if (r.mp2bank >= 0)
            mp2(r.mp2bank, true);
        ASSERT_NE(open(0x73330000), 0u);
        // "S..." a Source value, "A..." an Assign value.
        for (const std::string &n : r.notes)
            notify(std::string(n[0] == 'S' ? Src : Asg) + n.substr(1));
        EXPECT_EQ(cell(1, 1, r.row), r.shown);
        EXPECT_EQ(grey(r.row), r.grey);
        // An output that shows "--" must hold no source either: after "A30,5,1" in dual link,
        // OutAssign[29].source is "0", not "5".
        if (std::string(r.shown) == "--") {
            EXPECT_STREQ(OutAssign[r.row].source, "0");
        }
        open(0x00110000);
        SYS_3DMode = SYS_ConnectorPair = 0;
    }
}

// A converter value is an offset from output 15, so value 3 labels output 18 and value 0 output
// 15. Model 64 needs both its converter and its output board for this; with either flag at 0 the
// plain "18" stays. Model 512 shows no label even with all four flags set.
TEST_F(Output, FcOutput2Value3LabelsOutput18)
{
    struct Row {
        int model, fc1, out1, fc2, out2;
        const char *label18, *label39;
    } rows[] = {
        {64, 1, 1, 0, 0, "18 (FC Output2)", "39"},   {128, 1, 1, 1, 1, "18 (FC Output2)", "39 (FC Output3)"},
        {256, 1, 1, 1, 1, "18 (FC2)", "39"},         {64, 0, 1, 0, 0, "18", "39"},
        {64, 1, 0, 0, 0, "18", "39"},                {512, 1, 1, 1, 1, "18", "39"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::to_string(r.model) + " " + r.label18);
        switcher(r.model);
        FCBoardExist[0] = r.fc1, OutBoardExist[0] = r.out1, FCBoardExist[1] = r.fc2, OutBoardExist[1] = r.out2;
        ASSERT_NE(open(0x73330000), 0u);
        notify(std::string(FcOut) + "1#3");
        EXPECT_EQ(cell(1, 0, 17), r.label18);
        EXPECT_EQ(cell(1, 0, 38), r.label39);
        // Outputs 39 and 40 are labelled together, and in this table only for model 128 with the
        // second pair of boards present.
        EXPECT_EQ(cell(1, 0, 39), std::string(r.label39) == "39" ? "40" : "40 (FC Output4)");
        // The value is stored in every row, also in those where no label appears.
        EXPECT_EQ(swrout::FCOutSelect[1], 3);
        // Converter output 1 moving to offset 0 relabels 15; output 18 keeps
        // converter 2's label.
        notify(std::string(FcOut) + "0#0");
        if (std::string(r.label18) != "18") {
            EXPECT_EQ(cell(1, 0, 14), std::string(r.model == 256 ? "15 (FC1)" : "15 (FC Output1)"));
            EXPECT_EQ(cell(1, 0, 17), r.label18);
        }
        // Offset 4 is output 19, so output 18 must lose its label and return to the bare number.
        notify(std::string(FcOut) + "1#4");
        EXPECT_EQ(cell(1, 0, 17), "18");
        open(0x00110000);
        FCBoardExist[0] = OutBoardExist[0] = FCBoardExist[1] = OutBoardExist[1] = 0;
        SwrOutput_Reset();
    }
}

// The 24 re-entry indexes match rows 0 to 23. Rows 24 to 47 have no index, so they keep "No
// Assign" and are grey.
TEST_F(Output, Model256ShowsNoAssignAndReEntryPrimaries)
{
    switcher(256);
    ASSERT_EQ(open(0x73330000), 0x73330300u);
    for (int r = 24; r < 48; r++)
        EXPECT_EQ(cell(1, 2, r), "No Assign") << r;
    EXPECT_EQ(grey(24), 1);
    EXPECT_EQ(grey(47), 1);
    EXPECT_EQ(grey(0), 0);
    // The index is the row and the value the primary number. The values cover both ends of the
    // accepted range: 49 is the highest, and 0 means no primary.
    notify("Engineering Setup@Switcher@Output@ReEntryAssign@0#12");
    notify("Engineering Setup@Switcher@Output@ReEntryAssign@23#49");
    notify("Engineering Setup@Switcher@Output@ReEntryAssign@5#0");
    EXPECT_EQ(cell(1, 2, 0), "Primary 12");
    EXPECT_EQ(cell(1, 2, 23), "Primary 49");
    EXPECT_EQ(cell(1, 2, 5), "No Assign");
}

// Values travel both ways here: daemon lines set the texts of list 2, and knob messages go out as
// put lines. Knob 2 carries Line as an integer, knob 3 Time as a floating value.
TEST_F(Output, ReferencePhaseShowsAndPutsLineAndTime)
{
    switcher(1);
    ASSERT_EQ(open(0x73330000), 0x73330100u);
    sent();
    notify("Engineering Setup@Switcher@Output@Ref Output Phase@Line#-12");
    notify("Engineering Setup@Switcher@Output@Ref Output Phase@Time#3.25");
    EXPECT_EQ(cell(2, 1, 0), "-12 H");
    EXPECT_EQ(cell(2, 1, 1), "3.25 us");
    lmsg(LMSG_KNOBVAR, 2, 17, 1);
    double t = 2.5;
    // The floating value is passed by address, so t has to outlive the call. It goes out with two
    // decimals, 2.5 as "2.50".
    lmsg(LMSG_KNOBFVAR, 3, MsgArg(&t), 1);
    std::vector<std::string> lines = sent();
    EXPECT_TRUE(has_line(lines, "put Engineering Setup@Switcher@Output@Ref Output Phase@Line#17"));
    EXPECT_TRUE(has_line(lines, "put Engineering Setup@Switcher@Output@Ref Output Phase@Time#2.50"));
    // Not numbers: refused, the texts stay.
    notify("Engineering Setup@Switcher@Output@Ref Output Phase@Line#abc");
    // Still -12 although the knob has put 17 since: the text follows what the daemon reports, not
    // what the page sends.
    EXPECT_EQ(cell(2, 1, 0), "-12 H");
}

// The cursor is a row from 0, while the knob shows the output number from 1: selecting row 7 sets
// the knob to 8, and turning the knob to 12 moves the list to row 11.
TEST_F(Output, CursorFollowsListAndKnobAndSurvivesThePage)
{
    switcher(1);
    ASSERT_EQ(open(0x73330000), 0x73330100u);
    notify(std::string(Asg) + "8,3,9");
    lmsg(LMSG_LISTSEL, 1, 7);
    EXPECT_EQ(swrout::SwitcherOutputNowline, 7);
    // Class 9 is index 1, taken from the assignment of output 8. Output 12 has no assignment, so
    // moving there returns the index to 0.
    EXPECT_EQ(swrout::OutClass, 1);
    EXPECT_EQ(NB_GetVar(1), 8);
    lmsg(LMSG_KNOBVAR, 1, 12, 1);
    EXPECT_EQ(swrout::SwitcherOutputNowline, 11);
    EXPECT_EQ(swrout::OutClass, 0);
    EXPECT_EQ(LS_GetNowLine(1), 11);
    // Opening another page destroys this one; the cursor has to come back from
    // SwitcherOutputNowline when the page is built again.
    open(0x73340000);
    ASSERT_EQ(open(0x73330000), 0x73330100u);
    EXPECT_EQ(LS_GetNowLine(1), 11);
    EXPECT_EQ(NB_GetVar(1), 12);
}

// Every refused line must leave the stores as they were and log its reason.
TEST_F(Output, BadValuesAreRefusedAndLogged)
{
    struct Row {
        const char *line, *log;
    } rows[] = {
        {"Engineering Setup@Switcher@Output@Source#5,CAM", "3 needed"},
        {"Engineering Setup@Switcher@Output@Source#5,CAM,1,2", "3 needed"},
        {"Engineering Setup@Switcher@Output@Source#5,CAM,x", "class is not a number"},
        {"Engineering Setup@Switcher@Output@Assign#49,5,1", "outside 1-48"},
        {"Engineering Setup@Switcher@Output@Assign#0,5,1", "outside 1-48"},
        {"Engineering Setup@Switcher@Output@Assign#-3,5,1", "outside 1-48"},
        {"Engineering Setup@Switcher@Output@Assign#3,5", "3 needed"},
        {"Engineering Setup@Switcher@Output@Assign#3,5,nine", "class is not a number"},
        {"Engineering Setup@Switcher@Output@FC Adjust@Output Assign@4#3", "converter index refused"},
        {"Engineering Setup@Switcher@Output@FC Adjust@Output Assign@1#8", "outside 0-7"},
        {"Engineering Setup@Switcher@Output@FC Adjust@Output Assign@1#-1", "outside 0-7"},
        {"Engineering Setup@Switcher@Output@FC Adjust@Output Assign@x#1", "converter index refused"},
        {"Engineering Setup@Switcher@Output@ReEntryAssign@24#3", "index refused"},
        {"Engineering Setup@Switcher@Output@ReEntryAssign@3#50", "outside 0-49"},
    };
    switcher(256);
    // Needed for the "18 (FC2)" label checked at the end.
    FCBoardExist[0] = OutBoardExist[0] = 1;
    ASSERT_EQ(open(0x73330000), 0x73330300u);
    // Good values go in first, so that a refused line which wrote or cleared part of an entry
    // would show as a difference.
    notify(std::string(Src) + "5,CAM 5,1");
    notify(std::string(Asg) + "3,5,1");
    notify(std::string(FcOut) + "1#3");
    for (const Row &r : rows) {
        SCOPED_TRACE(r.line);
        swrout::OutAssignRow before[48];
        std::memcpy(before, OutAssign, sizeof before);
        int max0 = OutSourceMax[0], max1 = OutSourceMax[1];
        int fc[4];
        std::memcpy(fc, swrout::FCOutSelect, sizeof fc);
        // The search below starts at this offset, because several rows expect the same text and an
        // earlier row's message must not satisfy a later one.
        size_t n = log().size();
        notify(r.line);
        EXPECT_EQ(std::memcmp(before, OutAssign, sizeof before), 0);
        EXPECT_EQ(OutSourceMax[0], max0);
        EXPECT_EQ(OutSourceMax[1], max1);
        EXPECT_EQ(std::memcmp(fc, swrout::FCOutSelect, sizeof fc), 0);
        EXPECT_NE(log().find(r.log, n), std::string::npos) << log().substr(n);
    }
    EXPECT_EQ(cell(1, 1, 2), "CAM 5");
    EXPECT_EQ(cell(1, 0, 17), "18 (FC2)");
    // Knob values outside 1..48 leave the cursor.
    lmsg(LMSG_KNOBVAR, 1, 49, 1);
    lmsg(LMSG_KNOBVAR, 1, 0, 1);
    // List rows end at 47, so 48 is the first one past the end, as 49 is for the knob.
    lmsg(LMSG_LISTSEL, 1, 48);
    EXPECT_EQ(swrout::SwitcherOutputNowline, 0);
    EXPECT_NE(log().find("Output No 49 outside 1-48"), std::string::npos);
}

// KILL stands in place of the usual three fields and empties both classes at once, whichever class
// the earlier lines used.
TEST_F(Output, KillMidStreamEmptiesBothClassesAndLaterSourcesBuildThemAnew)
{
    switcher(1);
    ASSERT_EQ(open(0x73330000), 0x73330100u);
    notify(std::string(Src) + "5,CAM 5,1");
    notify(std::string(Src) + "6,CAM 6,1");
    notify(std::string(Src) + "1,AUX 1,9");
    // Index 0 counts class 1 and index 1 class 9.
    EXPECT_EQ(OutSourceMax[0], 2);
    EXPECT_EQ(OutSourceMax[1], 1);
    notify(std::string(Src) + "KILL");
    EXPECT_EQ(OutSourceMax[0], 0);
    EXPECT_EQ(OutSourceMax[1], 0);
    notify(std::string(Src) + "7,CAM 7,1");
    EXPECT_EQ(OutSourceMax[0], 1);
    // The first source after KILL takes slot 0, and the lookup of number 5 finds nothing left
    // over.
    EXPECT_STREQ(OutSource[0][0].number, "7");
    EXPECT_EQ(swrout::source_name(0, "5"), nullptr);
    // The same number again updates its entry.
    notify(std::string(Src) + "7,CAM SEVEN,1");
    EXPECT_EQ(OutSourceMax[0], 1);
    EXPECT_STREQ(OutSource[0][0].name, "CAM SEVEN");
}

// A class holds 256 sources; one more is dropped with a log message and the count stays.
TEST_F(Output, The257thSourceOfAClassIsRefused)
{
    switcher(1);
    ASSERT_EQ(open(0x73330000), 0x73330100u);
    // The numbers must all differ, since a repeated number updates its entry and the class would
    // never fill.
    for (int i = 0; i < 256; i++)
        notify(std::string(Src) + std::to_string(i) + ",S" + std::to_string(i) + ",9");
    EXPECT_EQ(OutSourceMax[1], 256);
    size_t n = log().size();
    notify(std::string(Src) + "999,LATE,9");
    EXPECT_EQ(OutSourceMax[1], 256);
    EXPECT_NE(log().find("full", n), std::string::npos);
    EXPECT_EQ(OutSourceMax[0], 0);
}

} // namespace
