// Safe Title (7333.4): what it reads and subscribes, item recognition,
// lamps and enabled states, the knob rules for selections and
// notifications, the puts of its buttons and knobs, link B, the lock and
// refused input.
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/text.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/outsub_page_kit.h"

#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace swroutsub;

// Drives the page through the kit's messages and checks what comes out: put, read, add and remove
// lines, the stored rows, button lamps and the knob column. A test picks the switcher model first
// and then opens the page, because the page takes its button table, 1 or 2, from the model when it
// is created. Notifications then fill SwiOutSafStatus, indexed by output number minus one, and
// presses, knob turns and list selections act on the cursor output. The knob column is followed
// through SwiOutSafKnobType, and sent() drops the lines collected so far, so that the next
// sent_with sees only what the step under test caused.
const std::string ST = "Engineering Setup@Switcher@Output@Safe Title";
const std::string STL = "LOCAL@Engineering Setup@Switcher@Output@Safe Title@";

// The lines expected for output n, in the order the page sends them; the tests compare whole
// vectors, so the order here matters as much as the names. There are nine lines without the grid
// and twelve with it, the three grid items last. For verb "add" and n 3 the first line is "add
// Engineering Setup@Switcher@Output@Safe Title@3@Safe Title".
std::vector<std::string> item_lines(const char *verb, int n, bool grid)
{
    std::vector<std::string> out;
    const char *items[] = {"@Safe Title", "@Box1",      "@Box1 Adjust",    "@Box1@Box Size", "@Box2",
                           "@Box2 Adjust", "@Box2@Box Size", "@Box2@Luminance", "@Cross"};
    for (const char *i : items)
        out.push_back(std::string(verb) + " " + ST + "@" + std::to_string(n) + i);
    if (grid)
        for (const char *i : {"@Grid", "@Grid Adjust", "@Grid Size"})
            out.push_back(std::string(verb) + " " + ST + "@" + std::to_string(n) + i);
    return out;
}

class SafeTitle : public outsub_page_kit::OutsubTest {
protected:
    // Output n's item `suffix` notified with value.
    static void item(int n, const char *suffix, const char *value)
    {
        // A '#' parts the path from the value, so n 1, "@Box1@Box Size" and "75.5" end in
        // "@1@Box1@Box Size#75.5".
        notify(ST + "@" + std::to_string(n) + suffix + "#" + value);
    }
    // Safe Title, Box1 and Box2 of output n switched on by notifications.
    static void all_on(int n)
    {
        // Safe Title goes first, so that the boxes reach an output where it is already on: the
        // knob rule for a box notification depends on the stored Safe Title.
        item(n, "@Safe Title", "true");
        item(n, "@Box1", "true");
        item(n, "@Box2", "true");
    }
};

TEST_F(SafeTitle, CreationOnTable1ReadsEveryOutputAndSubscribesTheCursorOutput)
{
    switcher(1);
    swrout::SwitcherOutputNowline = 2;
    ASSERT_EQ(open(0x73330004), 0x73330004u);
    // In order: the list, the nine items of each of the 48 outputs, then the subscriptions of the
    // cursor output alone, 1 + 432 + 9 = 442 lines.
    std::vector<std::string> want = {"read " + ST + "@List"};
    for (int n = 1; n <= 48; n++)
        for (const std::string &l : item_lines("read", n, false))
            want.push_back(l);
    for (const std::string &l : item_lines("add", 3, false))
        want.push_back(l);
    std::vector<std::string> got;
    // sent_with finds the path anywhere in a line, so lines that begin with LOCAL come back too
    // and are left out of the comparison.
    for (const std::string &l : sent_with(ST))
        if (l.rfind("LOCAL", 0) != 0)
            got.push_back(l);
    EXPECT_EQ(got, want);
    EXPECT_EQ(SwiOutSafTable, 1);
    EXPECT_EQ(LS_GetNowLine(1), 2);
    EXPECT_EQ(NB_GetVar(1), 3);
    EXPECT_EQ(SwiOutSafKnobType, 0);
    ASSERT_NE(BT_Find(33), nullptr);
    EXPECT_EQ(BT_Find(21), nullptr); // no Grid on table 1
    EXPECT_STREQ(BT_Find(49)->caption, "16:9");
    EXPECT_STREQ(LS_GetData(1, 0, 47), "48");
    // A column without a value holds one space, not an empty string.
    EXPECT_STREQ(LS_GetData(1, 2, 0), " ");
    // Safe Title not yet on: every other button disabled, Safe Title usable.
    EXPECT_FALSE(disabled(33));
    for (int id : {34, 35, 36, 49, 50, 51, 52, 53, 54})
        EXPECT_TRUE(disabled(id)) << id;

    // Opening another page closes this one, which must give back what it subscribed: the items of
    // the cursor output first, then the list.
    open(0x00110000);
    want = item_lines("remove", 3, false);
    want.push_back("remove " + ST + "@List");
    EXPECT_EQ(sent_with(ST), want);
}

TEST_F(SafeTitle, KTR6444GUsesTable2WithTheGridItems)
{
    switcher(64);
    open(0x73330004);
    std::vector<std::string> reads;
    for (const std::string &l : sent_with(ST))
        if (l.rfind("read ", 0) == 0)
            reads.push_back(l);
    // One list read and twelve items for each of 48 outputs, 577 in all.
    ASSERT_EQ(reads.size(), 1u + 48u * 12u);
    // Index 0 is the list read, so indexes 1 to 12 are the items of output 1, grid items last.
    EXPECT_EQ(std::vector<std::string>(reads.begin() + 1, reads.begin() + 13), item_lines("read", 1, true));
    EXPECT_EQ(SwiOutSafTable, 2);
    ASSERT_NE(BT_Find(21), nullptr);
    EXPECT_STREQ(BT_Find(21)->caption, "Grid");
    EXPECT_STREQ(BT_Find(54)->caption, "100.00%");
    item(1, "@Safe Title", "true");
    item(1, "@Grid", "true");
    EXPECT_TRUE(lit(21));
    EXPECT_FALSE(disabled(51));
    item(1, "@Grid Size", "85.00");
    EXPECT_TRUE(lit(52));
    // Button ids belong to the table: 50 is lit by a grid adjust of 4:3 here, but by a Box1 adjust
    // of 14:9 on table 1.
    item(1, "@Grid Adjust", "4:3");
    EXPECT_TRUE(lit(50));
    sent();
    // Grid is stored as on, so the press puts the opposite, false. Of the three values sent after
    // it, 90.00 and 16:9 are put as they came, while 95.00 gives no put, which leaves three lines
    // for four messages.
    press("LOCAL@Engineering Setup@Switcher@Output@Safe Title@Grid");
    lmsg(LMSG_BTNSEL, MsgArg("LOCAL@Engineering Setup@Switcher@Output@Safe Title@Grid Size"), MsgArg("90.00"));
    lmsg(LMSG_BTNSEL, MsgArg("LOCAL@Engineering Setup@Switcher@Output@Safe Title@Grid Adjust"), MsgArg("16:9"));
    lmsg(LMSG_BTNSEL, MsgArg("LOCAL@Engineering Setup@Switcher@Output@Safe Title@Grid Size"), MsgArg("95.00"));
    EXPECT_EQ(sent_with("put " + ST), (std::vector<std::string>{
                                          "put " + ST + "@1@Grid#false",
                                          "put " + ST + "@1@Grid Size#90.00",
                                          "put " + ST + "@1@Grid Adjust#16:9",
                                      }));
    // A list value of 10 fields fills the grid columns.
    notify(ST + "@List#2,Camera 2,16:9,80.00,4:3,90.00,50.00,true,16:9,85.00");
    // The arguments are list, column and row, so output 2 is row 1. Grid adjust and grid size are
    // the ninth and tenth fields, columns 8 and 9, and a cross of "true" is shown as "On".
    EXPECT_STREQ(LS_GetData(1, 8, 1), "16:9");
    EXPECT_STREQ(LS_GetData(1, 9, 1), "85.00");
    EXPECT_STREQ(LS_GetData(1, 7, 1), "On");
}

TEST_F(SafeTitle, ItemRecognition)
{
    // A recognised path gives an item index of 0 to 11 and its output number. Otherwise the item
    // is -1 and the output 0, and bad tells the two failures apart: 1 when a number stands there
    // but is refused, as in 0, 49, x, 05 or +5, and 0 when the path has no such item, which
    // includes the empty number of "@@Cross". The number must be in its plain form, so "05" is not
    // read as 5.
    struct Row {
        const char *rest;
        int item, output, bad;
    } rows[] = {
        {"@5@Box1", 0, 5, 0},           {"@5@Box1 Adjust", 1, 5, 0},     {"@5@Box1@Box Size", 2, 5, 0},
        {"@5@Box2", 3, 5, 0},           {"@5@Box2 Adjust", 4, 5, 0},     {"@5@Box2@Box Size", 5, 5, 0},
        {"@5@Box2@Luminance", 6, 5, 0}, {"@5@Cross", 7, 5, 0},           {"@5@Safe Title", 8, 5, 0},
        {"@48@Grid", 9, 48, 0},         {"@1@Grid Adjust", 10, 1, 0},    {"@12@Grid Size", 11, 12, 0},
        {"@0@Box1", -1, 0, 1},          {"@49@Box1", -1, 0, 1},          {"@x@Box1", -1, 0, 1},
        {"@05@Cross", -1, 0, 1},        {"@+5@Cross", -1, 0, 1},         {"@@Cross", -1, 0, 0},
        {"@5@Box3", -1, 0, 0},          {"@5@Box1x", -1, 0, 0},          {"@5@Cross@Box1", -1, 0, 0},
        {"@5@Box1@Luminance", -1, 0, 0}, {"@5", -1, 0, 0},               {"", -1, 0, 0},
        {"@List", -1, 0, 0},            {"@5@Safe Title@Safe Title", -1, 0, 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.rest);
        // Start values that no row expects, so a path on which the function leaves either result
        // unwritten shows up.
        int out = -7, bad = -7;
        EXPECT_EQ(SafeTitleItem((ST + r.rest).c_str(), &out, &bad), r.item);
        EXPECT_EQ(out, r.output);
        EXPECT_EQ(bad, r.bad);
    }
    int out, bad;
    // The tail "@5@Box1" is valid by itself; the page name in front of it must match as well.
    EXPECT_EQ(SafeTitleItem("Engineering Setup@Switcher@Output@Video Clip@5@Box1", &out, &bad), -1);
}

// Numbers outside 1-48 and paths that name no item store nothing and
// change no lamp.
TEST_F(SafeTitle, RefusedItemPathsStoreNothingAndChangeNoLamp)
{
    switcher(1);
    open(0x73330004);
    // With Safe Title on, button 33 is lit and 34 enabled. Each path below carries "false", so one
    // wrongly taken for output 1, such as "@01@Safe Title", would put out the lamp and disable the
    // button.
    item(1, "@Safe Title", "true");
    // A copy of the whole row, compared byte by byte after each path, so a change in any field is
    // caught and not only in the one the path resembles.
    const SwiOutSafRow before = SwiOutSafStatus[0];
    const char *paths[] = {"@49@Safe Title", "@0@Box1", "@x@Cross", "@01@Safe Title", "@1@Boxes", "@1@Box1@Size"};
    for (const char *p : paths) {
        SCOPED_TRACE(p);
        notify(ST + p + "#false");
        EXPECT_TRUE(lit(33));
        EXPECT_FALSE(disabled(34));
        EXPECT_EQ(std::memcmp(&before, &SwiOutSafStatus[0], sizeof before), 0);
    }
    // The two refusals are logged differently: an output number outside the range, and a path that
    // names no item.
    EXPECT_NE(log().find("output number refused in " + ST + "@49@Safe Title"), std::string::npos);
    EXPECT_NE(log().find("no item in " + ST + "@1@Boxes"), std::string::npos);
    // Sizes that are not numbers keep the stored text.
    item(1, "@Box1@Box Size", "80.5");
    // "80.5" is kept as the text that arrived, not reformatted to two decimals. The luminance has
    // had no value yet, so refusing the empty one leaves its single space.
    item(1, "@Box1@Box Size", "big");
    item(1, "@Box2@Luminance", "");
    EXPECT_STREQ(SwiOutSafStatus[0].box1size, "80.5");
    EXPECT_STREQ(SwiOutSafStatus[0].box2lum, " ");
}

TEST_F(SafeTitle, ListValuesOfTheWrongFieldCountOrOutputAreRefused)
{
    switcher(1);
    open(0x73330004);
    // In turn: seven fields, ten fields where table 1 wants eight, output 0, output 49, and a
    // single word.
    const char *bad[] = {"1,Cam,16:9,80,4:3,90,50", "1,Cam,16:9,80,4:3,90,50,true,16:9,85",
                         "0,Cam,16:9,80,4:3,90,50,true", "49,Cam,16:9,80,4:3,90,50,true", "KILL"};
    for (const char *v : bad)
        notify(ST + "@List#" + v);
    // Looks at every row, so a refused value stored under a wrong output is found too.
    for (int r = 0; r < 48; r++)
        EXPECT_STREQ(SwiOutSafStatus[r].name, " ") << r;
    notify(ST + "@List#7,Camera 7,16:9,80.00,4:3,90.00,50.00,false");
    EXPECT_STREQ(LS_GetData(1, 1, 6), "Camera 7");
    EXPECT_STREQ(LS_GetData(1, 3, 6), "80.00");
    EXPECT_STREQ(LS_GetData(1, 7, 6), "Off");
    EXPECT_NE(log().find("list value refused (10 fields, 8 wanted)"), std::string::npos);

    // Model 64: ten fields.
    open(0x00110000);
    // The page was closed first, because the number of list fields follows the table chosen at
    // creation.
    switcher(64);
    open(0x73330004);
    // Eight fields were accepted on model 1 and are refused here. The name is blank although
    // "Camera 7" was stored before, so closing and opening the page starts again with empty rows.
    notify(ST + "@List#7,Camera 7,16:9,80.00,4:3,90.00,50.00,false");
    EXPECT_STREQ(SwiOutSafStatus[6].name, " ");
    // Only the cross is unreadable: "x" is neither true nor false, so that field stays blank while
    // the other fields of the same value are stored.
    notify(ST + "@List#7,Camera 7,16:9,80.00,4:3,90.00,50.00,x,4:3,100.00");
    EXPECT_STREQ(SwiOutSafStatus[6].cross, " ");
    EXPECT_STREQ(SwiOutSafStatus[6].gridsize, "100.00");
}

TEST_F(SafeTitle, CrossTrueShowsOnAndLightsTheCrossButton)
{
    switcher(1);
    open(0x73330004);
    item(1, "@Cross", "true");
    EXPECT_STREQ(LS_GetData(1, 7, 0), "On");
    EXPECT_TRUE(lit(36));
    item(1, "@Cross", "false");
    EXPECT_STREQ(LS_GetData(1, 7, 0), "Off");
    EXPECT_FALSE(lit(36));
    sent();
    // The press puts the opposite of the stored state: the last notification was false, so true is
    // put.
    press("LOCAL@Engineering Setup@Switcher@Output@Safe Title@Cross");
    EXPECT_EQ(sent_with("put " + ST), (std::vector<std::string>{"put " + ST + "@1@Cross#true"}));
}

TEST_F(SafeTitle, Box1PressedWhileOnWithTheKnobsOnBox2MovesTheKnobsToBox1PressedAgainSwitchesItOff)
{
    switcher(1);
    open(0x73330004);
    all_on(1);
    item(1, "@Box1@Box Size", "70.00");
    item(1, "@Box2@Box Size", "90.00");
    item(1, "@Box2@Luminance", "40.00");
    EXPECT_TRUE(lit(34));
    EXPECT_TRUE(lit(35));
    sent();
    // Box2 is on but the knobs are not yet assigned to its button, so this press only brings them
    // over. Knob 2 then shows the stored size of Box2, 90, and knob 3 its luminance, 40.
    press_button(35);
    ASSERT_TRUE(has_knob("Luminance"));
    EXPECT_EQ(BT_GetKnobAssign(), 35);
    EXPECT_DOUBLE_EQ(NB_GetVar(2), 90);
    EXPECT_DOUBLE_EQ(NB_GetVar(3), 40);
    tick(200);
    // The first press on Box1 takes the knobs from Box2 and puts nothing; only a press while Box1
    // already owns them switches the box off.
    press_button(34);
    EXPECT_TRUE(has_knob("Box Size"));
    EXPECT_FALSE(has_knob("Luminance"));
    EXPECT_EQ(BT_GetKnobAssign(), 34);
    // Values of the knob type: 0 as created, 1 for the Output No knobs, 2 for Box1 with its size,
    // 3 for Box2 with size and luminance.
    EXPECT_EQ(SwiOutSafKnobType, 2);
    EXPECT_DOUBLE_EQ(NB_GetVar(2), 70);
    EXPECT_EQ(sent_with("put " + ST).size(), 0u);
    tick(200);
    press_button(34);
    EXPECT_EQ(sent_with("put " + ST), (std::vector<std::string>{"put " + ST + "@1@Box1#false"}));
}

TEST_F(SafeTitle, SizeAndLuminanceKnobsPutTwoDecimalsForTheirBox)
{
    switcher(1);
    open(0x73330004);
    all_on(1);
    sent();
    // Box1 is on, so this first press hands it the knobs without a put. Knob 2 serves both boxes
    // and its put names the box whose button was pressed last: 80.5 goes to Box1 as "80.50", and
    // 75.25 goes to Box2 once 35 is pressed.
    press_button(34);
    knob_f(2, 80.5);
    press_button(35);
    knob_f(2, 75.25);
    knob_f(3, 12.5);
    EXPECT_EQ(sent_with("put " + ST), (std::vector<std::string>{
                                          "put " + ST + "@1@Box1@Box Size#80.50",
                                          "put " + ST + "@1@Box2@Box Size#75.25",
                                          "put " + ST + "@1@Box2@Luminance#12.50",
                                      }));
}

// Knob values that are not numbers or lie outside their knob's range are
// refused with a log line and never put; the ends of the ranges are put.
TEST_F(SafeTitle, SizeAndLuminanceKnobValuesOutsideTheirRangeAreRefused)
{
    // A NaN compares false with both ends of a range, so a test for "below the low end or above
    // the high end" would let it through; that is why it has rows of its own beside the
    // infinities.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        int knob;
        double value;
        const char *put; // nullptr: refused
        const char *logged;
    };
    // Box Size takes 50 to 100 and Luminance 0 to 100, ends included: 49.99 is refused and 50 is
    // put as "50.00". Each refused row has its own log text, so a match cannot come from an
    // earlier row.
    const Row rows[] = {
        {2, inf, nullptr, "Box Size inf refused"},
        {2, -inf, nullptr, "Box Size -inf refused"},
        {2, nan, nullptr, "Box Size nan refused"},
        {2, 49.99, nullptr, "Box Size 49.99 refused"},
        {2, 100.01, nullptr, "Box Size 100.01 refused"},
        {2, 1e300, nullptr, "Box Size 1e+300 refused"},
        {2, 50, "@1@Box2@Box Size#50.00", nullptr},
        {2, 100, "@1@Box2@Box Size#100.00", nullptr},
        {3, inf, nullptr, "Luminance inf refused"},
        {3, nan, nullptr, "Luminance nan refused"},
        {3, -0.01, nullptr, "Luminance -0.01 refused"},
        {3, 100.5, nullptr, "Luminance 100.5 refused"},
        {3, 0, "@1@Box2@Luminance#0.00", nullptr},
        {3, 100, "@1@Box2@Luminance#100.00", nullptr},
    };
    switcher(1);
    open(0x73330004);
    all_on(1);
    // The Box2 column is the one that carries both knobs, 2 for the size and 3 for the luminance,
    // so one press serves every row.
    press_button(35);
    ASSERT_TRUE(has_knob("Luminance"));
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << "knob " << r.knob << " value " << r.value);
        sent();
        knob_f(r.knob, r.value);
        const std::vector<std::string> puts = sent_with("put " + ST);
        if (r.put != nullptr) {
            EXPECT_EQ(puts, (std::vector<std::string>{"put " + ST + r.put}));
        } else {
            EXPECT_EQ(puts.size(), 0u);
            EXPECT_NE(log().find(std::string("safetitle: ") + r.logged), std::string::npos);
        }
    }
}

TEST_F(SafeTitle, BoxSizeNotificationOf75Point5SetsKnob2WhileBox1KnobsAreShown)
{
    switcher(1);
    open(0x73330004);
    all_on(1);
    press_button(34);
    ASSERT_EQ(SwiOutSafKnobType, 2);
    // The notified text reaches the knob as a number, because output 1 is the cursor output and
    // the Box1 knobs are up.
    item(1, "@Box1@Box Size", "75.5");
    EXPECT_DOUBLE_EQ(NB_GetVar(2), 75.5);
    // Another output's size leaves the knob.
    item(2, "@Box1@Box Size", "60");
    EXPECT_DOUBLE_EQ(NB_GetVar(2), 75.5);
}

TEST_F(SafeTitle, SafeTitleOffByNotificationDisablesEveryOtherButtonAndReturnsToOutputNo)
{
    switcher(1);
    open(0x73330004);
    all_on(1);
    item(1, "@Box1 Adjust", "14:9");
    EXPECT_TRUE(lit(50));
    EXPECT_FALSE(disabled(49));
    press_button(34);
    ASSERT_TRUE(has_knob("Box Size"));
    // Safe Title off leaves only its own button, 33, usable, since that is the way to switch it
    // back on. The box knobs have nothing to act on any more, so the column returns to Output No.
    item(1, "@Safe Title", "false");
    EXPECT_FALSE(lit(33));
    EXPECT_FALSE(disabled(33));
    for (int id : {34, 35, 36, 49, 50, 51, 52, 53, 54})
        EXPECT_TRUE(disabled(id)) << id;
    EXPECT_FALSE(has_knob("Box Size"));
    EXPECT_TRUE(has_knob("Output No"));
    EXPECT_EQ(SwiOutSafKnobType, 1);
    // One bit for each box that was on when the knobs were reset, 1 for Box1 and 2 for Box2; both
    // were on, so 3.
    EXPECT_EQ(SwiOutSafBoxSel, 3);
    sent();
    press("LOCAL@Engineering Setup@Switcher@Output@Safe Title@Safe Title");
    EXPECT_EQ(sent_with("put " + ST), (std::vector<std::string>{"put " + ST + "@1@Safe Title#true"}));
}

TEST_F(SafeTitle, AdjustButtonsPutTheirValue)
{
    switcher(1);
    // Row 3 is output 4, the number expected in every put below.
    swrout::SwitcherOutputNowline = 3;
    open(0x73330004);
    sent();
    lmsg(LMSG_BTNSEL, MsgArg("LOCAL@Engineering Setup@Switcher@Output@Safe Title@Box1 Adjust"), MsgArg("4:3"));
    lmsg(LMSG_BTNSEL, MsgArg("LOCAL@Engineering Setup@Switcher@Output@Safe Title@Box2 Adjust"), MsgArg("14:9"));
    // 5:4 gives no put, while 4:3 and 14:9 are passed on unchanged.
    lmsg(LMSG_BTNSEL, MsgArg("LOCAL@Engineering Setup@Switcher@Output@Safe Title@Box2 Adjust"), MsgArg("5:4"));
    // The box has had no notification, and a blank state counts as off, so the press puts true.
    press("LOCAL@Engineering Setup@Switcher@Output@Safe Title@Box1");
    EXPECT_EQ(sent_with("put " + ST), (std::vector<std::string>{
                                          "put " + ST + "@4@Box1 Adjust#4:3",
                                          "put " + ST + "@4@Box2 Adjust#14:9",
                                          "put " + ST + "@4@Box1#true",
                                      }));
}

TEST_F(SafeTitle, DualLinkOutputs25To48ReadDashesAndDisableAllButtonsUntilBackOnOutput1)
{
    switcher(1, 6);
    open(0x73330004);
    notify(ST + "@List#30,Camera 30,16:9,80.00,4:3,90.00,50.00,true");
    EXPECT_STREQ(LS_GetData(1, 1, 29), "--");
    item(1, "@Safe Title", "true");
    sent();
    list_sel(29);
    // Moving the cursor drops the items of the old output before it subscribes those of the new
    // one; row 29 is output 30.
    EXPECT_EQ(sent_with(ST), [] {
        std::vector<std::string> w = item_lines("remove", 1, false);
        for (const std::string &l : item_lines("add", 30, false))
            w.push_back(l);
        return w;
    }());
    // On a link B output even a Safe Title that is on enables no button.
    item(30, "@Safe Title", "true");
    for (int id : {33, 34, 35, 36, 49, 54})
        EXPECT_TRUE(disabled(id)) << id;
    list_sel(0);
    item(1, "@Cross", "false");
    EXPECT_FALSE(disabled(33));
}

TEST_F(SafeTitle, LockedPageSetsLampsButNeverEnablesAButtonNorShowsTheBoxKnobs)
{
    switcher(64);
    // Written before the page opens, like the model: the lock must be in place when the page is
    // created.
    lock_file(root, {0x73330004});
    open(0x73330004);
    for (int id : {17, 18, 19, 20, 21, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54})
        EXPECT_TRUE(disabled(id)) << id;
    // Notifications still light the lamps of a locked page, so it shows the true state while every
    // button stays disabled. On table 2 button 33 is lit by the Box1 adjust of 16:9, where table 1
    // has Safe Title on that id.
    all_on(1);
    item(1, "@Grid", "true");
    item(1, "@Box1 Adjust", "16:9");
    EXPECT_TRUE(lit(17));
    EXPECT_TRUE(lit(18));
    EXPECT_TRUE(lit(19));
    EXPECT_TRUE(lit(21));
    EXPECT_TRUE(lit(33));
    for (int id : {17, 18, 19, 20, 21, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54})
        EXPECT_TRUE(disabled(id)) << id;
    EXPECT_FALSE(has_knob("Box Size"));
    // Leaving the row and coming back runs the knob rule for selections, which must not bring up
    // the box knobs of a locked page either.
    list_sel(1);
    list_sel(0);
    EXPECT_FALSE(has_knob("Box Size"));
    sent();
    press("LOCAL@Engineering Setup@Switcher@Output@Safe Title@Safe Title");
    knob_f(2, 70);
    EXPECT_EQ(sent_with("put " + ST).size(), 0u);
}

TEST_F(SafeTitle, KnobValuesOutsideOutputNoRangeChangeNothing)
{
    switcher(1);
    open(0x73330004);
    sent();
    // Knob 1 counts outputs from 1 to 48, while the list message carries a zero-based row, so 49,
    // 0 and row 48 all lie just outside. Knob value 5 then lands on row 4.
    knob_i(1, 49);
    knob_i(1, 0);
    lmsg(LMSG_LISTSEL, 1, 48, 0);
    EXPECT_EQ(SwiOutSafNowline, 0);
    EXPECT_EQ(sent_with(ST).size(), 0u);
    knob_i(1, 5);
    EXPECT_EQ(SwiOutSafNowline, 4);
    EXPECT_EQ(LS_GetNowLine(1), 4);
}

// The knob rule for a selection, row by row: the state of the new cursor
// row (and of the previous one), the knob table shown before, the knob
// table after.
TEST_F(SafeTitle, KnobRuleForASelectionRowByRow)
{
    // A box choice of 0 takes the first box that is on: knob type 1 with Box1 on becomes 2 and the
    // choice 1. If the knob type already fits, the choice stays 0. A choice equal to that of the
    // previous row leaves the column alone, so 1 after 1 keeps type 3, while 1 after 0 gives 2.
    // Text other than "true", such as "tru", counts as off, and an unknown choice such as 5 falls
    // back to type 1 and choice 0.
    struct Row {
        const char *what;
        int locked, linkb;
        const char *safetitle, *box1, *box2;
        int boxsel, prev_boxsel, k_before, k_after, boxsel_after;
    } rows[] = {
        {"locked", 1, 0, "true", "true", "true", 0, 0, 2, 1, 0},
        {"locked, K 1 kept", 1, 0, "true", "true", "true", 1, 0, 1, 1, 1},
        {"link B", 0, 1, "true", "true", "true", 0, 0, 3, 1, 0},
        {"safe title off", 0, 0, "false", "true", "true", 0, 0, 2, 1, 0},
        {"safe title blank", 0, 0, " ", "true", "true", 0, 0, 3, 1, 0},
        {"no box on", 0, 0, "true", "false", "false", 2, 0, 3, 1, 0},
        {"no box on, K 1: the row's box choice still goes", 0, 0, "true", "false", "false", 1, 0, 1, 1, 0},
        {"boxsel 0, box1 on", 0, 0, "true", "true", "false", 0, 0, 1, 2, 1},
        {"boxsel 0, box1 on, K 2", 0, 0, "true", "true", "true", 0, 0, 2, 2, 0},
        {"boxsel 0, box2 on", 0, 0, "true", "false", "true", 0, 0, 1, 3, 2},
        {"boxsel 0, box2 on, K 3", 0, 0, "true", "false", "true", 0, 0, 3, 3, 0},
        {"boxsel 0, box1 'truthy'", 0, 0, "true", "tru", "false", 0, 0, 2, 1, 0},
        {"boxsel 1, previous 1", 0, 0, "true", "true", "true", 1, 1, 3, 3, 1},
        {"boxsel 1, previous 0", 0, 0, "true", "true", "true", 1, 0, 3, 2, 1},
        {"boxsel 2, previous 2", 0, 0, "true", "true", "true", 2, 2, 2, 2, 2},
        {"boxsel 2, previous 1", 0, 0, "true", "true", "true", 2, 1, 1, 3, 2},
        {"boxsel 5", 0, 0, "true", "true", "true", 5, 0, 2, 1, 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        switcher(1, r.linkb ? 6 : 0);
        if (r.locked)
            lock_file(root, {0x73330004});
        else
            lock_file(root, {});
        open(0x73330004);
        ASSERT_EQ(SwrSetup_IsLocked(), r.locked);
        // The rows are filled directly and only after the page opened: opening blanks them, and
        // notifications would run their own knob rule first. Row 30, output 31, lies on link B;
        // row 1 does not.
        SwiOutSafRow &s = SwiOutSafStatus[r.linkb ? 30 : 1];
        ktr_strncpy(s.safetitle, r.safetitle, 64);
        ktr_strncpy(s.box1, r.box1, 64);
        ktr_strncpy(s.box2, r.box2, 64);
        s.boxsel = r.boxsel;
        // The cursor stands on row 0 when the page opens, so this is the previous row for the
        // selection below.
        SwiOutSafStatus[0].boxsel = r.prev_boxsel;
        SwiOutSafKnobType = r.k_before;
        list_sel(r.linkb ? 30 : 1);
        EXPECT_EQ(SwiOutSafKnobType, r.k_after);
        EXPECT_EQ(s.boxsel, r.boxsel_after);
        // The knob type was set by hand without building its column, so the Luminance knob exists
        // only if the selection itself changed the type to 3; a row that starts at 3 and keeps it
        // shows none.
        EXPECT_EQ(has_knob("Luminance"), r.k_after == 3 && r.k_before != 3);
        open(0x00110000);
    }
}

// A row whose boxes are both off forgets its box choice on selection even
// while the Output No knobs are shown, so moving on to a row whose Box1
// knobs belong to it brings them up.
TEST_F(SafeTitle, RowWithBothBoxesOffDropsItsBoxChoiceSoTheNextRowGetsItsKnobs)
{
    switcher(1);
    open(0x73330004);
    for (int n : {2, 3})
        item(n, "@Safe Title", "true");
    item(3, "@Box1", "true");
    SwiOutSafStatus[1].boxsel = 1; // output 2 had its Box1 knobs earlier
    SwiOutSafStatus[2].boxsel = 1;
    ASSERT_EQ(SwiOutSafKnobType, 0);
    // Output 1 has no Safe Title, so selecting it moves the knob type from 0 to 1, the state in
    // which the next row has to drop its choice.
    list_sel(0);
    ASSERT_EQ(SwiOutSafKnobType, 1);
    BT_SetKnobAssign(34); // Box1 pressed: it owns the column, the column stays
    list_sel(1);
    EXPECT_EQ(SwiOutSafStatus[1].boxsel, 0);
    EXPECT_EQ(BT_GetKnobAssign(), -1);
    list_sel(2);
    // The choices now differ, 0 on the row just left and 1 here, so the Box1 knobs come up. Had
    // output 2 kept its 1, the two would be equal and the column would have stayed on Output No.
    EXPECT_EQ(SwiOutSafKnobType, 2);
    EXPECT_TRUE(has_knob("Box Size"));
    EXPECT_EQ(BT_GetKnobAssign(), 34);
}

// The knob rule for notifications of the cursor output, row by row.
TEST_F(SafeTitle, KnobRuleForANotificationRowByRow)
{
    // A box that goes from off to on takes the knobs: Box1 with type 1 gives 2. From blank the
    // stored choice decides instead, so choice 2 keeps type 3. A box switched off hands over to
    // the other one if that is on and chosen: Box1 off with choice 2 turns type 2 into 3, but with
    // choice 1 it ends at 1. A Safe Title of "tr" is not on, yet the type changes only when a box
    // choice is stored.
    struct Row {
        const char *what;
        const char *safetitle, *box1_old, *box2_old;
        int boxsel, k_before;
        const char *suffix, *value;
        int k_after;
    } rows[] = {
        {"box1 on from off", "true", "false", "true", 0, 1, "@Box1", "true", 2},
        {"box1 on from blank, boxsel 1", "true", " ", "true", 1, 1, "@Box1", "true", 2},
        {"box1 on from blank, boxsel 2", "true", " ", "true", 2, 3, "@Box1", "true", 3},
        {"box1 on from blank, boxsel 0", "true", " ", "true", 0, 3, "@Box1", "true", 1},
        {"box1 unchanged", "true", "true", "true", 1, 3, "@Box1", "true", 3},
        {"box1 off, boxsel 2", "true", "true", "true", 2, 2, "@Box1", "false", 3},
        {"box1 off, boxsel 1", "true", "true", "true", 1, 2, "@Box1", "false", 1},
        {"box1, safe title 'tru'", "tru", "false", "true", 1, 3, "@Box1", "true", 3},
        {"box1, safe title off", "false", "false", "true", 1, 3, "@Box1", "true", 1},
        {"box2 on from off", "true", "true", "false", 0, 1, "@Box2", "true", 3},
        {"box2 on from blank, boxsel 1", "true", "true", " ", 1, 2, "@Box2", "true", 2},
        {"box2 off, boxsel 1", "true", "true", "true", 1, 3, "@Box2", "false", 2},
        {"box2 off, boxsel 2", "true", "true", "true", 2, 3, "@Box2", "false", 1},
        {"safe title true", "true", "true", "true", 1, 2, "@Safe Title", "true", 2},
        {"safe title 'tr', boxsel 1", "true", "true", "true", 1, 2, "@Safe Title", "tr", 1},
        {"safe title 'tr', boxsel 0", "true", "true", "true", 0, 2, "@Safe Title", "tr", 2},
        {"safe title off", "true", "true", "true", 1, 2, "@Safe Title", "false", 1},
        {"cross: no change", "true", "true", "true", 1, 2, "@Cross", "true", 2},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        switcher(1);
        open(0x73330004);
        SwiOutSafRow &s = SwiOutSafStatus[0];
        ktr_strncpy(s.safetitle, r.safetitle, 64);
        ktr_strncpy(s.box1, r.box1_old, 64);
        ktr_strncpy(s.box2, r.box2_old, 64);
        s.boxsel = r.boxsel;
        SwiOutSafKnobType = r.k_before;
        // Matches no set of box bits, so a reset is not passed over as a repeat of the last one.
        SwiOutSafBoxSel = -1;
        item(1, r.suffix, r.value);
        EXPECT_EQ(SwiOutSafKnobType, r.k_after);
        open(0x00110000);
    }
    // The box reset keeps the column while the bits match the last reset
    // and share none with the box knobs last built.
    switcher(1);
    open(0x73330004);
    SwiOutSafRow &s = SwiOutSafStatus[0];
    ktr_strncpy(s.safetitle, "true", 64);
    ktr_strncpy(s.box1, "false", 64);
    ktr_strncpy(s.box2, "true", 64);
    // Only Box2 is on, bits 2, and the last reset had 2 as well; the knobs last built are marked
    // 1, which shares no bit with 2. The reset is therefore passed over and type 3 stays.
    SwiOutSafKnobType = 3;
    SwiOutSafBoxSel = 2;
    SwiOutSafBoxType = 1;
    item(1, "@Safe Title", "false");
    EXPECT_EQ(SwiOutSafKnobType, 3);
    // Now the bits of the box and of the knobs last built overlap, 2 and 2, so the same
    // notification resets the column to type 1 although the last reset had equal bits.
    SwiOutSafBoxType = 2;
    item(1, "@Safe Title", "false");
    EXPECT_EQ(SwiOutSafKnobType, 1);
    EXPECT_EQ(SwiOutSafBoxSel, 2);
}

TEST_F(SafeTitle, Model256Outputs25To48AreGreyAndTakeNoSetting)
{
    switcher(256);
    // Row 30 is output 31, in the upper half that this model keeps grey.
    swrout::SwitcherOutputNowline = 30;
    open(0x73330004);
    EXPECT_EQ(SwiOutSafTable, 2);
    item(31, "@Safe Title", "true");
    for (int id : {17, 18, 21, 33, 49})
        EXPECT_TRUE(disabled(id)) << id;
    // The grey state belongs to the output, not to the page: back on output 1 the same
    // notification enables the buttons.
    list_sel(0);
    item(1, "@Safe Title", "true");
    EXPECT_FALSE(disabled(17));
    EXPECT_FALSE(disabled(18));
}

} // namespace
