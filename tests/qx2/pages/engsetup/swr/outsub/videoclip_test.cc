// Video Clip (7333.2) and V Blank / Through (7333.3): what they read and
// subscribe, the level and mask commands, link B by source name, the
// Mask End range, the lock rules and refused input.
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/text.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/info.h"
#include "tests/qx2/support/outsub_page_kit.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace swroutsub;
using outsub_page_kit::count;

// Both prefixes lack the "@" that precedes an output number or item, so sent_with(VC) picks up the
// list lines as well as the level lines. The expectations below rely on a sent or sent_with call
// leaving the next one with just the lines sent after it, which is why many tests call sent()
// before the step they examine.
const std::string VC = "Engineering Setup@Switcher@Output@Video Clip";
const std::string VB = "Engineering Setup@Switcher@Output@V Blank/Through";

// The number here is the output, counted from 1, while list_sel and the cursor count rows from 0:
// level_line("add", 3, "White Clip") belongs to list_sel(2). The line has no "#value" part, so put
// lines are written out in full where they are expected.
std::string level_line(const char *verb, int n, const char *item)
{
    return std::string(verb) + " " + VC + "@" + std::to_string(n) + "@" + item;
}

// The order white, dark, chroma is part of the expectation, since the tests compare whole vectors
// element by element.
std::vector<std::string> level_lines(const char *verb, int n)
{
    return {level_line(verb, n, "White Clip"), level_line(verb, n, "Dark Clip"), level_line(verb, n, "Chroma Clip")};
}

class VideoClip : public outsub_page_kit::OutsubTest {
protected:
    // Every "add" of a level path has one "remove" after it, and no path is
    // added twice without a remove between.
    static void expect_balanced(const std::vector<std::string> &lines)
    {
        // A path not seen before starts at 0, because the map's operator[] creates the missing
        // count as zero.
        std::map<std::string, int> held;
        for (const std::string &l : lines) {
            if (l.rfind("add ", 0) == 0) {
                // The post-increment hands the check the count before this add: 0 for a free path,
                // 1 for one that is still held. The 4 skips "add ", so adds and removes of one
                // path share a key.
                EXPECT_EQ(held[l.substr(4)]++, 0) << "added twice: " << l;
            } else if (l.rfind("remove ", 0) == 0) {
                // The count before the remove has to be 1. A remove without an add reads 0 here
                // and leaves -1, which the loop at the end reports too.
                EXPECT_EQ(held[l.substr(7)]--, 1) << "removed without add: " << l;
            }
        }
        for (auto &[path, n] : held)
            EXPECT_EQ(n, 0) << "left subscribed: " << path;
    }
};

TEST_F(VideoClip, CreationReadsTheListAndAll144LevelsInOrderThenSubscribesTheCursorOutput)
{
    switcher(1);
    // The cursor has to be set before the page opens, because creation takes its starting row from
    // it. Row 4 is output 5, hence the 5 in knob 1 and in OutClip_AddedPort, and the 4 in the
    // list.
    swrout::SwitcherOutputNowline = 4;
    ASSERT_EQ(open(0x73330002), 0x73330002u);
    // The full expectation is 148 lines: one list read, 48 times 3 level reads, then 3 adds for
    // output 5. Comparing it whole also catches an extra or misplaced line.
    std::vector<std::string> want = {"read " + VC + "@List"};
    for (int n = 1; n <= 48; n++)
        for (const std::string &l : level_lines("read", n))
            want.push_back(l);
    for (const std::string &l : level_lines("add", 5))
        want.push_back(l);
    EXPECT_EQ(sent_with(VC), want);
    EXPECT_TRUE(has_knob("White Clip"));
    EXPECT_TRUE(has_knob("Dark Clip"));
    EXPECT_TRUE(has_knob("Chroma Clip"));
    EXPECT_EQ(NB_GetVar(1), 5);
    EXPECT_EQ(LS_GetNowLine(1), 4);
    // Type 1 goes with the three clip knobs being shown; the tests for outputs without them expect
    // 0.
    EXPECT_EQ(OutClip_Type, 1);
    EXPECT_EQ(OutClip_AddedPort, 5);
    EXPECT_STREQ(LS_GetData(1, 0, 47), "48");
    EXPECT_FALSE(disabled(50));

    // Opening another page makes this one clean up. The list was read and not added, so just the
    // three level paths of output 5 have to be removed.
    open(0x00110000);
    EXPECT_EQ(sent_with(VC), level_lines("remove", 5));
}

TEST_F(VideoClip, SelectionMovesTheLevelSubscriptionAndKnobsShowTheStoredLevels)
{
    switcher(1);
    open(0x73330002);
    // Row 3 is filled while output 1 is still selected, so the knob values checked below must come
    // from the stored row when the selection moves, not from the notification itself.
    notify(VC + "@List#3,Camera 3,101.5,-2.25,110");
    sent();
    list_sel(2);
    // The old output is let go before the new one is added, and the test holds the page to that
    // order.
    std::vector<std::string> want = level_lines("remove", 1);
    for (const std::string &l : level_lines("add", 3))
        want.push_back(l);
    EXPECT_EQ(sent_with(VC), want);
    EXPECT_EQ(NB_GetVar(1), 3);
    EXPECT_DOUBLE_EQ(NB_GetVar(2), 101.5);
    EXPECT_DOUBLE_EQ(NB_GetVar(3), -2.25);
    EXPECT_DOUBLE_EQ(NB_GetVar(4), 110);
    EXPECT_STREQ(LS_GetData(1, 1, 2), "Camera 3");

    // Knob 1 selects as the list does.
    knob_i(1, 7);
    EXPECT_EQ(LS_GetNowLine(1), 6);
    want = level_lines("remove", 3);
    for (const std::string &l : level_lines("add", 7))
        want.push_back(l);
    EXPECT_EQ(sent_with(VC), want);
}

TEST_F(VideoClip, LevelKnobsPutTwoDecimalsAndDefaultPutsTrue)
{
    switcher(1);
    // Row 1 is output 2, which is why the puts below carry "@2@" although no selection is made in
    // the test.
    swrout::SwitcherOutputNowline = 1;
    open(0x73330002);
    sent();
    // 100.5 has to go out as "100.50": the put pads to two decimals, whereas a reported level is
    // stored as the text that came.
    knob_f(2, 100.5);
    knob_f(3, -6.85);
    knob_f(4, 113.17);
    press("LOCAL@Engineering Setup@Switcher@Output@Video Clip@Default");
    EXPECT_EQ(sent_with(VC), (std::vector<std::string>{
                                 "put " + VC + "@2@White Clip#100.50",
                                 "put " + VC + "@2@Dark Clip#-6.85",
                                 "put " + VC + "@2@Chroma Clip#113.17",
                                 "put " + VC + "@2@Default#true",
                             }));
}

TEST_F(VideoClip, LevelNotificationStoresTheTextAndSetsTheKnobOfTheSelectedRow)
{
    switcher(1);
    open(0x73330002);
    notify(VC + "@1@White Clip#104.25");
    notify(VC + "@1@Dark Clip#1.5");
    notify(VC + "@2@Chroma Clip#95");
    // LS_GetData takes the list, the column and then the row. Columns 2, 3 and 4 hold white, dark
    // and chroma, and row 0 is output 1.
    EXPECT_STREQ(LS_GetData(1, 2, 0), "104.25");
    EXPECT_STREQ(LS_GetData(1, 3, 0), "1.5");
    EXPECT_STREQ(LS_GetData(1, 4, 1), "95");
    EXPECT_DOUBLE_EQ(NB_GetVar(2), 104.25);
    EXPECT_DOUBLE_EQ(NB_GetVar(3), 1.5);
    EXPECT_NE(NB_GetVar(4), 95); // row 2 is not selected
}

// Numbers that are not a decimal 1-48 and levels that are not numbers are
// refused with a log line; nothing is stored.
TEST_F(VideoClip, RefusedLevelPathsAndValues)
{
    switcher(1);
    open(0x73330002);
    // A valid level goes in first, so that a refused value for output 1 shows up as the old "100"
    // staying in place rather than as an empty field.
    notify(VC + "@1@White Clip#100");
    // "@01" is refused although it would count as 1, and "1e5" although a C number parser would
    // take it. 0 and 49 are the nearest numbers outside the range.
    const char *rows[][2] = {
        {"@0@White Clip", "99"},  {"@49@White Clip", "99"}, {"@x@White Clip", "99"}, {"@01@White Clip", "99"},
        {"@@White Clip", "99"},   {"@-1@White Clip", "99"}, {"@1@White Clip", "abc"}, {"@1@White Clip", ""},
        {"@1@White Clip", "1e5"}, {"@100@White Clip", "99"},
    };
    for (auto &row : rows) {
        SCOPED_TRACE(row[0] + std::string("#") + row[1]);
        notify(VC + row[0] + "#" + row[1]);
        EXPECT_STREQ(OutClip[0].white, "100");
    }
    EXPECT_NE(log().find("output number refused"), std::string::npos);
    EXPECT_NE(log().find("not a number"), std::string::npos);
    for (int r = 1; r < 48; r++)
        EXPECT_STREQ(OutClip[r].white, "") << r;
}

TEST_F(VideoClip, ListValuesWithoutFiveFieldsOrOutputOutside1To48AreRefused)
{
    switcher(1);
    open(0x73330002);
    // The first two have four and six fields, one off on either side of five; the next three have
    // five fields but no usable output number. The empty value and "KILL" must not be taken for a
    // row either.
    const char *bad[] = {"1,Cam,100,0", "1,Cam,100,0,100,5", "0,Cam,100,0,100", "49,Cam,100,0,100",
                         "x,Cam,100,0,100", "", "KILL"};
    for (const char *v : bad) {
        SCOPED_TRACE(v);
        notify(VC + "@List#" + v);
    }
    for (int r = 0; r < 48; r++)
        EXPECT_STREQ(OutClip[r].name, "") << r;
    EXPECT_NE(log().find("outclip_list: refused"), std::string::npos);
    // The highest output is still accepted after the refusals, so the limit lies between 48 and
    // 49.
    notify(VC + "@List#48,Camera 48,100,0,100");
    EXPECT_STREQ(OutClip[47].name, "Camera 48");
    EXPECT_STREQ(OutClip[47].chroma, "100");
}

TEST_F(VideoClip, DualLinkOutput30ShowsOnlyOutputNoDisablesDefaultAndSubscribesNothing)
{
    // The second argument is the switcher's line setting; 6 makes it dual link, as the next check
    // confirms before the rest relies on it.
    switcher(1, 6);
    ASSERT_EQ(SwrSetup_DualLink(), 1);
    open(0x73330002);
    EXPECT_TRUE(has_knob("White Clip"));
    notify(VC + "@List#30,Camera 30,100,0,100");
    // Output 30 lies in 25-48, which is link B in dual link, so its reported name is replaced by
    // "--" when the row is stored.
    EXPECT_STREQ(OutClip[29].name, "--");
    sent();
    list_sel(29);
    tick();
    EXPECT_FALSE(has_knob("White Clip"));
    EXPECT_TRUE(has_knob("Output No"));
    EXPECT_TRUE(disabled(50));
    // Output 1 is let go and nothing is added for output 30. That is also why going back to output
    // 2 below gives three adds with no remove before them.
    EXPECT_EQ(sent_with(VC), level_lines("remove", 1));
    EXPECT_EQ(OutClip_Type, 0);

    list_sel(1);
    tick();
    EXPECT_TRUE(has_knob("White Clip"));
    EXPECT_FALSE(disabled(50));
    EXPECT_EQ(sent_with(VC), level_lines("add", 2));
    EXPECT_EQ(NB_GetVar(1), 2);
}

TEST_F(VideoClip, OpeningIn3DModeShowsOnlyOutputNoUntilAnOutputOffLinkBIsSelected)
{
    switcher(1);
    // The mode is set before the page opens, since creation already decides which knobs to show.
    // Row 30 is output 31, within 25-48, so no level is subscribed at the start.
    SYS_3DMode = 1;
    swrout::SwitcherOutputNowline = 30;
    open(0x73330002);
    EXPECT_FALSE(has_knob("White Clip"));
    EXPECT_EQ(sent_with("add " + VC).size(), 0u);
    list_sel(31); // output 32: 25-48 are link B without paired connectors
    EXPECT_FALSE(has_knob("White Clip"));
    list_sel(3);
    EXPECT_TRUE(has_knob("White Clip"));
    EXPECT_EQ(sent_with("add " + VC), level_lines("add", 4));
}

// Frame Memory 3 carries flag 1 (shared with the mask), M/E-2 Out 1 flag 2.
TEST_F(VideoClip, FrameMemory3IsOnLinkBInDualLinkAndME2Out1IsNot)
{
    switcher(1, 6);
    open(0x73330002);
    notify(VC + "@List#3,Frame Memory 3,100,0,100");
    notify(VC + "@List#4,M/E-2 Out 1,100,0,100");
    notify(VC + "@List#5,VQE Monitor Video,100,0,100");
    EXPECT_STREQ(OutClip[2].name, "Frame Memory 3");
    // The name is stored as "VQE Monitor", without the "Video" that was reported; the two names
    // above it show no such change.
    EXPECT_STREQ(OutClip[4].name, "VQE Monitor");
    // Output 3 is outside 25-48, so here the source name alone puts the row on link B.
    list_sel(2);
    tick();
    EXPECT_TRUE(disabled(50));
    EXPECT_FALSE(has_knob("White Clip"));
    list_sel(3);
    tick();
    EXPECT_FALSE(disabled(50));
    EXPECT_TRUE(has_knob("White Clip"));
}

TEST_F(VideoClip, LinkBByNameTable)
{
    // The positions count as well as the names. In 3D mode names apply from "Color Corrector 2"
    // on, which is entry 8, so moving entries changes which sources are link B in that mode.
    EXPECT_STREQ(LinkBName_Table[0].name, "Frame Memory 1");
    EXPECT_STREQ(LinkBName_Table[8].name, "Color Corrector 2");
    EXPECT_STREQ(LinkBName_Table[25].name, "M/E-3 Out 6");
    // Rows count from 0: row 29 is output 30, and with paired connectors row 1 is output 2 and so
    // link B, while row 30 is output 31 and is not. The last two entries use a link B name on rows
    // -1 and 48 to show that a row outside 0..47 gives 0 whatever its name.
    struct Row {
        int line, mode3d, pair, row;
        const char *name;
        int want;
    } rows[] = {
        {0, 0, 0, 30, "x", 0},                 // neither mode: never
        {6, 0, 0, 29, "x", 1},                 // dual link: 25-48
        {6, 0, 0, 2, "Frame Memory 3", 1},     {6, 0, 0, 2, "M/E-2 Out 1", 0},
        {6, 0, 0, 2, "M/E-3 Out 6", 1},        {6, 0, 0, 2, "Color Corrector 2", 1},
        {0, 1, 0, 2, "Frame Memory 3", 0},     // 3D: from "Color Corrector 2"
        {0, 1, 0, 2, "Color Corrector 2", 1},  {0, 1, 0, 2, "VQE Monitor Key", 1},
        {0, 1, 1, 1, "x", 1},                  // 3D, paired: even outputs
        {0, 1, 1, 30, "x", 0},                 {0, 1, 1, 30, "M/E-3 Proc Key", 1},
        {6, 0, 0, 48, "Frame Memory 3", 0},    {6, 0, 0, -1, "Frame Memory 3", 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::to_string(r.line) + " " + std::to_string(r.mode3d) + " " + std::to_string(r.row) + " " +
                     r.name);
        switcher(1, r.line);
        SYS_3DMode = r.mode3d;
        SYS_ConnectorPair = r.pair;
        EXPECT_EQ(isLinkB_ByName(r.row, r.name), r.want);
    }
    // A mask without bit 1 leaves only the flag-2 names.
    switcher(1, 6);
    SYS_3DMode = 0;
    swrout::LinkB_Mask = 2;
    EXPECT_EQ(isLinkB_ByName(2, "Frame Memory 3"), 0);
    EXPECT_EQ(isLinkB_ByName(2, "M/E-2 Out 1"), 1);
    // This puts back the mask that gives the table's results above, where "Frame Memory 3" counts
    // and "M/E-2 Out 1" does not.
    swrout::LinkB_Mask = 1;
}

TEST_F(VideoClip, Model256Outputs25To48HaveNoClipKnobs)
{
    switcher(256);
    // Neither dual link nor 3D is set here, so it is the model alone that withholds the knobs.
    // Rows 30 and 40 are outputs 31 and 41; row 0 is output 1 and gets them.
    swrout::SwitcherOutputNowline = 30;
    open(0x73330002);
    EXPECT_FALSE(has_knob("White Clip"));
    list_sel(0);
    tick();
    EXPECT_TRUE(has_knob("White Clip"));
    EXPECT_FALSE(disabled(50));
    list_sel(40);
    tick();
    EXPECT_FALSE(has_knob("White Clip"));
    EXPECT_TRUE(disabled(50));
}

// A locked page offers no clip knobs, Default stays disabled, and every
// level subscription a selection makes is removed again.
TEST_F(VideoClip, LockedPageSelectingOutputs3Then5AndLeavingRemovesEveryAddOnce)
{
    switcher(1);
    // The lock file is written before the page opens, so that the page already finds itself locked
    // when it is created.
    lock_file(root, {0x73330002});
    open(0x73330002);
    EXPECT_EQ(SwrSetup_IsLocked(), 1);
    EXPECT_FALSE(has_knob("White Clip"));
    EXPECT_TRUE(has_knob("Output No"));
    EXPECT_TRUE(disabled(50));
    list_sel(2);
    list_sel(4);
    tick();
    EXPECT_TRUE(disabled(50));
    EXPECT_FALSE(has_knob("White Clip"));
    open(0x00110000);
    std::vector<std::string> lines;
    // Reads are left out because they hold no subscription; the "@" after the prefix keeps to
    // lines below the page's path.
    for (const std::string &l : sent())
        if (l.find(VC + "@") != std::string::npos && l.rfind("read ", 0) != 0)
            lines.push_back(l);
    // The first line is the add for output 3, so opening the locked page on output 1 subscribed
    // nothing. Output 5 is released by leaving the page, not by a further selection.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         level_line("add", 3, "White Clip"), level_line("add", 3, "Dark Clip"),
                         level_line("add", 3, "Chroma Clip"), level_line("remove", 3, "White Clip"),
                         level_line("remove", 3, "Dark Clip"), level_line("remove", 3, "Chroma Clip"),
                         level_line("add", 5, "White Clip"), level_line("add", 5, "Dark Clip"),
                         level_line("add", 5, "Chroma Clip"), level_line("remove", 5, "White Clip"),
                         level_line("remove", 5, "Dark Clip"), level_line("remove", 5, "Chroma Clip"),
                     }));
    expect_balanced(lines);
}

TEST_F(VideoClip, LockedPageInDualLink256Or3DNeverBuildsTheClipKnobs)
{
    // One row each for dual link, model 256 and 3D mode, every one of them combined with the lock.
    struct Row {
        int model, line, mode3d;
    } rows[] = {{1, 6, 0}, {256, 0, 0}, {1, 0, 1}};
    for (const Row &r : rows) {
        SCOPED_TRACE(std::to_string(r.model) + " " + std::to_string(r.line) + " " + std::to_string(r.mode3d));
        switcher(r.model, r.line);
        SYS_3DMode = r.mode3d;
        lock_file(root, {0x73330002});
        open(0x73330002);
        // Row 30, output 31, has no clip knobs in these setups even without the lock. The low rows
        // around it check that moving off such an output does not bring the knobs back on a locked
        // page.
        for (int row : {0, 1, 30, 2}) {
            list_sel(row);
            tick();
            EXPECT_FALSE(has_knob("White Clip")) << row;
            EXPECT_EQ(OutClip_Type, 0);
            EXPECT_TRUE(disabled(50));
        }
        open(0x00110000);
        std::vector<std::string> lines;
        for (const std::string &l : sent())
            if (l.find(VC + "@") != std::string::npos && l.rfind("read ", 0) != 0)
                lines.push_back(l);
        // Which outputs get subscribed is left open here; the pairing of adds and removes is what
        // has to hold.
        expect_balanced(lines);
        SYS_3DMode = 0;
    }
}

TEST_F(VideoClip, KnobValuesOutsideTheirRangesChangeNothing)
{
    switcher(1);
    open(0x73330002);
    sent();
    // 0 and 49 are the nearest values outside 1..48. The two messages below do the same for list
    // rows, where the valid range is 0..47.
    knob_i(1, 0);
    knob_i(1, 49);
    lmsg(LMSG_LISTSEL, 1, 48, 0);
    lmsg(LMSG_LISTSEL, 1, -1, 0);
    EXPECT_EQ(LS_GetNowLine(1), 0);
    // The subscription still belongs to output 1, so a refused selection has neither dropped nor
    // moved it.
    EXPECT_EQ(OutClip_AddedPort, 1);
    EXPECT_EQ(sent_with(VC).size(), 0u);
    EXPECT_NE(log().find("Output No 49 refused"), std::string::npos);
}

// ---- V Blank / Through

class VBlank : public outsub_page_kit::OutsubTest {};

TEST_F(VBlank, CreationSubscribesTheListStartsOnTheOutputPageCursorAndLeavingRemovesIt)
{
    switcher(1);
    swrout::SwitcherOutputNowline = 9;
    ASSERT_EQ(open(0x73330003), 0x73330003u);
    // Unlike Video Clip, this page subscribes its list, so leaving it must send the matching
    // remove.
    EXPECT_EQ(sent_with(VB), (std::vector<std::string>{"add " + VB + "@List"}));
    EXPECT_EQ(NB_GetVar(1), 10);
    EXPECT_EQ(LS_GetNowLine(1), 9);
    // This page keeps a cursor of its own, which starts from the output page's cursor.
    EXPECT_EQ(SwitcherOutputVblankNowline, 9);
    EXPECT_STREQ(LS_GetData(1, 0, 0), "1");
    EXPECT_STREQ(LS_GetData(1, 0, 47), "48");
    for (int id : {49, 50, 51})
        EXPECT_FALSE(disabled(id)) << id;
    open(0x00110000);
    EXPECT_EQ(sent_with(VB), (std::vector<std::string>{"remove " + VB + "@List"}));
    EXPECT_EQ(swrout::SwitcherOutputNowline, 9);
}

TEST_F(VBlank, ListValueFillsTheRowAndTheSelectedRowsLampAndKnob)
{
    switcher(1);
    open(0x73330003);
    notify(VB + "@List#1,Camera 1,12,13,Enable");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "Camera 1");
    EXPECT_STREQ(LS_GetData(1, 2, 0), "12");
    EXPECT_STREQ(LS_GetData(1, 3, 0), "13");
    EXPECT_STREQ(LS_GetData(1, 4, 0), "Enable");
    EXPECT_TRUE(lit(51));
    EXPECT_DOUBLE_EQ(NB_GetVar(2), 0); // no Mask End knob shown yet
    // A value for a row that is not selected must leave the lamp alone: output 2 reports Disable
    // while the lamp goes on showing output 1's Enable.
    notify(VB + "@List#2,Camera 2,9,9,Disable");
    EXPECT_TRUE(lit(51));
    list_sel(1);
    EXPECT_FALSE(lit(51));
    EXPECT_EQ(NB_GetVar(1), 2);
    list_sel(0);
    EXPECT_TRUE(lit(51));
}

TEST_F(VBlank, ThroughModeEnablePutsDisableDisablePutsEnableOtherSendsNothing)
{
    switcher(1);
    open(0x73330003);
    notify(VB + "@List#1,Camera 1,12,13,Enable");
    notify(VB + "@List#2,Camera 2,12,13,Disable");
    // "Auto" is neither of the two states the button can turn round, so pressing Through Mode on
    // this row has to send nothing. The Default put for "@3@" below shows that the selection did
    // reach output 3.
    notify(VB + "@List#3,Camera 3,12,13,Auto");
    sent();
    const char *tm = "LOCAL@Engineering Setup@Switcher@Output@V Blank/Through@Through Mode";
    press(tm);
    list_sel(1);
    press(tm);
    list_sel(2);
    press(tm);
    press("LOCAL@Engineering Setup@Switcher@Output@V Blank/Through@Default");
    EXPECT_EQ(sent_with("put " + VB), (std::vector<std::string>{
                                          "put " + VB + "@1@Through Mode#Disable",
                                          "put " + VB + "@2@Through Mode#Enable",
                                          "put " + VB + "@3@Default#true",
                                      }));
}

TEST_F(VBlank, MaskEndRangeOverTheSwitchersOfThePanel)
{
    // With two switchers the range runs from the lower of the two starts to the higher of the two
    // ends: 10..19 with 6..22 gives 6..22, and 15..41 with 7..20 gives 7..41. With no switcher it
    // is 6..41.
    struct Row {
        int n, line1, g1, line2, g2, lo, hi;
    } rows[] = {
        {0, 0, 0, 0, 0, 6, 41},  {1, 1, 0, 0, 0, 10, 19}, {1, 2, 0, 0, 0, 6, 22},  {1, 3, 0, 0, 0, 7, 25},
        {1, 4, 0, 0, 0, 7, 20},  {1, 5, 0, 0, 0, 7, 20},  {1, 6, 0, 0, 0, 7, 20},  {1, 6, 1, 0, 0, 15, 41},
        {1, 7, 0, 0, 0, 6, 41},  {1, 0, 0, 0, 0, 6, 41},  {2, 1, 0, 2, 0, 6, 22},  {2, 1, 0, 3, 0, 7, 25},
        {2, 6, 1, 4, 0, 7, 41},  {2, 1, 0, 1, 0, 10, 19},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::to_string(r.n) + ": " + std::to_string(r.line1) + "/" + std::to_string(r.g1) + " " +
                     std::to_string(r.line2) + "/" + std::to_string(r.g2));
        // Both switcher slots and the count are cleared, or a row with fewer switchers would still
        // take in those of the row before.
        DEV_MySwr[0] = DEV_MySwr[1] = nullptr;
        SYS_MySwrMax = 0;
        if (r.n >= 1)
            switcher(1, r.line1, 0, r.g1);
        if (r.n == 2)
            second_switcher(r.line2, r.g2);
        int lo = 0, hi = 0;
        MaskEndRange(&lo, &hi);
        EXPECT_EQ(lo, r.lo);
        EXPECT_EQ(hi, r.hi);
    }
}

// Two switchers with active lines 1 and 2: the Mask End knob covers 6..22.
TEST_F(VBlank, VBlankMaskButtonShowsMaskEndOverTwoSwitchersAndPutsTheValue)
{
    switcher(1, 1);
    second_switcher(2);
    open(0x73330003);
    notify(VB + "@List#1,Camera 1,12,13,Enable");
    sent();
    // The Mask End knob appears when button 49 is pressed and starts at 12, the third field of the
    // selected output's list value.
    press_button(49);
    ASSERT_TRUE(has_knob("Mask End"));
    EXPECT_DOUBLE_EQ(NB_GetVar(2), 12);
    // 22 and 6 are the ends of the range and are put; 23 and 5 lie one step outside and send
    // nothing.
    knob_i(2, 22);
    knob_i(2, 6);
    knob_i(2, 23);
    knob_i(2, 5);
    EXPECT_EQ(sent_with("put " + VB), (std::vector<std::string>{
                                          "put " + VB + "@1@V Blank Mask#22",
                                          "put " + VB + "@1@V Blank Mask#6",
                                      }));
    EXPECT_NE(log().find("Mask End 23 outside 6..22 refused"), std::string::npos);
}

TEST_F(VBlank, DualLinkOutput30DisablesTheButtonsAndSendsNothing)
{
    switcher(1, 6);
    open(0x73330003);
    notify(VB + "@List#30,Camera 30,12,13,Enable");
    notify(VB + "@List#3,Frame Memory 3,12,13,Enable");
    EXPECT_STREQ(OutBlank[29].name, "--");
    // The knob is brought up first, so that its absence after selecting output 30 shows the
    // selection took it away.
    press_button(49);
    ASSERT_TRUE(has_knob("Mask End"));
    list_sel(29);
    tick();
    for (int id : {49, 50, 51})
        EXPECT_TRUE(disabled(id)) << id;
    EXPECT_FALSE(has_knob("Mask End"));
    EXPECT_EQ(NB_GetVar(1), 30);
    sent();
    press("LOCAL@Engineering Setup@Switcher@Output@V Blank/Through@Default");
    press("LOCAL@Engineering Setup@Switcher@Output@V Blank/Through@Through Mode");
    // Output 3 is link B through its source name, so the buttons stay disabled although its number
    // is below 25.
    list_sel(2);
    tick();
    EXPECT_TRUE(disabled(49));
    press("LOCAL@Engineering Setup@Switcher@Output@V Blank/Through@Default");
    list_sel(0);
    tick();
    EXPECT_FALSE(disabled(49));
    press("LOCAL@Engineering Setup@Switcher@Output@V Blank/Through@Default");
    // Default was pressed on outputs 30, 3 and 1, and the single put belongs to output 1, the one
    // that is not on link B.
    EXPECT_EQ(sent_with("put " + VB), (std::vector<std::string>{"put " + VB + "@1@Default#true"}));
}

TEST_F(VBlank, LockedPageDisablesItsButtons)
{
    switcher(1, 6);
    lock_file(root, {0x73330003});
    open(0x73330003);
    for (int id : {49, 50, 51})
        EXPECT_TRUE(disabled(id)) << id;
    // Output 1 is not on link B, so after this selection the lock alone keeps the buttons
    // disabled; selecting a row must not enable them again.
    list_sel(0);
    tick();
    for (int id : {49, 50, 51})
        EXPECT_TRUE(disabled(id)) << id;
}

TEST_F(VBlank, RefusedListValuesAndKnobValues)
{
    switcher(1);
    open(0x73330003);
    // Four fields, six fields, outputs 0 and 49, and five fields whose first is not a number.
    for (const char *v : {"1,Cam,12,13", "1,Cam,12,13,Enable,x", "0,Cam,1,1,Enable", "49,Cam,1,1,Enable", "a,b,c,d,e"})
        notify(VB + "@List#" + v);
    for (int r = 0; r < 48; r++)
        EXPECT_STREQ(OutBlank[r].name, "") << r;
    EXPECT_NE(log().find("outblank_list: refused"), std::string::npos);
    sent();
    knob_i(1, 49);
    knob_i(1, 0);
    EXPECT_EQ(LS_GetNowLine(1), 0);
    EXPECT_EQ(sent_with(VB).size(), 0u);
}

} // namespace
