// The Transition pages in process: the lines of creation and destruction,
// the puts of every button, the Sub-bank rules of Multi Program 2 mode,
// Split Fader under the bus toggle (and on a locked page), Preset Color
// Mix with its keys and the fader curve.
#include "qx2/pages/engsetup/swr/transition/swr_transition_local.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/sysconf.h"
#include "tests/support/bytes.h"
#include "tests/qx2/support/output_kit.h"

#include <string>
#include <vector>

namespace {

using namespace output_kit;

constexpr const char *Tr = "Engineering Setup@Switcher@Transition";
constexpr const char *Pcm = "Engineering Setup@Switcher@Transition@Preset Color Mix";
// Row order of the page lists. Row r + 4 is the Sub bank of row r, so a loop over r < 4 covers the
// main banks only, as the items without a Sub path of their own need.
const char *const Banks[8] = {"M/E-1", "M/E-2", "M/E-3", "P/P", "M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub", "P/P Sub"};

class Transition : public swr_page_kit::PageTest {
protected:
    // Hands the page a button selection directly, without a click on the drawn button, so a
    // disabled button does not hold it back. The value is the choice to put, such as "Normal", or
    // "*" for an on/off item, where the page puts the opposite of the state it last got: after a
    // "true" report, "*" gives "#false".
    static void btn(const std::string &path, const char *value)
    {
        SendMessage(LMSG_BTNSEL, MsgArg(path.c_str()), MsgArg(value), 0, 0);
    }
    // Takes the row counted from 0, while the knob and TransNowline count from 1: bank(5) selects
    // M/E-2 Sub and leaves TransNowline at 6.
    static void bank(int row) { lmsg(LMSG_LISTSEL, 1, row); }
    // A BT_GetVisible of 1 is the disabled state here; other values fold to 0, so the tests can
    // compare with 0 and 1.
    static int disabled(int id) { return BT_GetVisible(id) == 1 ? 1 : 0; }
};

TEST_F(Transition, CreationAndDestructionLines)
{
    ASSERT_EQ(open(0x73340000), 0x73340000u);
    // The fade-to-black buttons subscribe their items first.
    std::vector<std::string> want;
    for (const char *pgm : {"PGM1", "PGM2", "PGM3", "PGM4"})
        want.push_back(std::string("add ") + Tr + "@FTB@" + pgm);
    want.push_back(std::string("add ") + Tr + "@List");
    for (const char *item : {"@Transition Preview", "@Bus Toggle", "@Split Fader"})
        for (const char *b : Banks)
            want.push_back(testsupport::concat({"add ", Tr, item, "@", b}));
    // Key Transition is read once rather than subscribed, and for the main banks only. These four
    // lines must stay last in the list, because the removes below are built from the entries
    // before them.
    for (int r = 0; r < 4; r++)
        want.push_back(std::string("read ") + Tr + "@Key Transition@" + Banks[r]);
    std::vector<std::string> lines =
        with_prefix(sent(), {"add Engineering Setup@Switcher@Transition", "read Engineering Setup@Switcher@Transition"});
    // The whole vectors are compared, so a changed order of the lines fails as much as a lost or
    // doubled one.
    EXPECT_EQ(lines, want);
    for (int r = 0; r < 8; r++)
        EXPECT_EQ(cell(1, 0, r), Banks[r]);
    open(0x00110000);
    std::vector<std::string> removes;
    // The adds are 4 fade-to-black items, 1 list and 3 items of 8 banks, 29 in all; the reads
    // after them have nothing to remove. substr(3) cuts "add" and keeps the blank, giving "remove
    // Engineering Setup...".
    for (size_t i = 0; i < 29; i++)
        removes.push_back("remove" + want[i].substr(3));
    EXPECT_EQ(with_prefix(sent(), {"remove Engineering Setup@Switcher@Transition"}), removes);
}

TEST_F(Transition, PreviewNormalOnMe2SubPutsForTheSubBank)
{
    // The index is the M/E counted from 0, so this puts M/E-2 in Multi Program 2 mode. It is set
    // before the page opens.
    mp2(1, true);
    ASSERT_EQ(open(0x73340000), 0x73340000u);
    bank(5);
    EXPECT_EQ(swrtrans::TransNowline, 6);
    EXPECT_EQ(NB_GetVar(1), 6);
    // Drops the lines sent so far, so that the checks below see only what the two buttons cause.
    sent();
    btn(std::string("LOCAL@") + Tr + "@Transition Preview", "Normal");
    btn(std::string("LOCAL@") + Tr + "@Key Transition", "Independ");
    std::vector<std::string> lines = sent();
    EXPECT_TRUE(has_line(lines, "put Engineering Setup@Switcher@Transition@Transition Preview@M/E-2 Sub#Normal"));
    EXPECT_TRUE(has_line(lines, "put Engineering Setup@Switcher@Transition@Key Transition@M/E-2 Sub#Independ"));
}

TEST_F(Transition, BusToggleOnPpPutsFalseAndGreysSplitFader)
{
    ASSERT_EQ(open(0x73340000), 0x73340000u);
    notify(std::string(Tr) + "@Bus Toggle@P/P#true");
    notify(std::string(Tr) + "@Split Fader@P/P#true");
    // Knob values count from 1: 4 is P/P, which is row 3 in the cells below.
    lmsg(LMSG_KNOBVAR, 1, 4, 1);
    EXPECT_EQ(cell(1, 3, 3), "On");
    EXPECT_EQ(cell(1, 4, 3), "Enable");
    EXPECT_EQ(BT_GetLamp(37), 1);
    EXPECT_EQ(BT_GetLamp(38), 1);
    // With the bus toggle on, Split Fader is disabled but keeps its lamp and its "Enable" text, so
    // the reported state is still visible.
    EXPECT_EQ(disabled(38), 1);
    sent();
    btn(std::string("LOCAL@") + Tr + "@Bus Toggle", "*");
    btn(std::string("LOCAL@") + Tr + "@Split Fader", "*");
    std::vector<std::string> lines = sent();
    EXPECT_TRUE(has_line(lines, "put Engineering Setup@Switcher@Transition@Bus Toggle@P/P#false"));
    EXPECT_TRUE(has_line(lines, "put Engineering Setup@Switcher@Transition@Split Fader@P/P#false"));
    // The report, not the press, is what frees Split Fader and turns the bus toggle lamp off; the
    // next press then puts "true" again.
    notify(std::string(Tr) + "@Bus Toggle@P/P#false");
    EXPECT_EQ(disabled(38), 0);
    EXPECT_EQ(BT_GetLamp(37), 0);
    sent();
    btn(std::string("LOCAL@") + Tr + "@Bus Toggle", "*");
    EXPECT_TRUE(has_line(sent(), "put Engineering Setup@Switcher@Transition@Bus Toggle@P/P#true"));
}

TEST_F(Transition, LockedPageKeepsSplitFaderDisabledWhateverTheBusToggle)
{
    lock_file(root, {0x73340000});
    ASSERT_EQ(open(0x73340000), 0x73340000u);
    for (int id : {33, 34, 35, 36, 37, 38, 49, 50, 51, 52})
        EXPECT_EQ(disabled(id), 1) << id;
    // On an unlocked page a bus toggle of "false" enables button 38. Here the lock has to win, or
    // a report from the switcher would open one button of a locked page.
    notify(std::string(Tr) + "@Bus Toggle@M/E-1#false");
    EXPECT_EQ(disabled(38), 1);
    notify(std::string(Tr) + "@Bus Toggle@M/E-1#true");
    EXPECT_EQ(disabled(38), 1);
    EXPECT_EQ(BT_GetLamp(37), 1);
    // Buttons 53 and 54 are outside the lock and stay usable.
    EXPECT_EQ(disabled(53), 0);
    EXPECT_EQ(disabled(54), 0);
}

TEST_F(Transition, SubRowsFollowMultiProgram2)
{
    // The set_off columns hold the expected disabled() of buttons 37 and 33. Multi Program 2 mode
    // frees the bus toggle of a Sub row, while button 33 stays disabled in both cases.
    struct Row {
        bool mp2;
        const char *bus_col;
        int set_off_37, set_off_33;
    } rows[] = {{false, "---", 1, 1}, {true, "On", 0, 1}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.mp2);
        // The flags are global and outlive a pass, so they are cleared before the one for M/E-1 is
        // set.
        for (int b = 0; b < 4; b++)
            multiprogram2_me[b] = 0;
        mp2(0, r.mp2);
        ASSERT_EQ(open(0x73340000), 0x73340000u);
        notify(std::string(Tr) + "@Bus Toggle@M/E-1 Sub#true");
        notify(std::string(Tr) + "@Transition Preview@M/E-1 Sub#Normal");
        bank(4);
        EXPECT_EQ(cell(1, 1, 4), "---");
        EXPECT_EQ(cell(1, 2, 4), "---");
        EXPECT_EQ(cell(1, 3, 4), r.bus_col);
        EXPECT_EQ(cell(1, 4, 4), "---");
        EXPECT_EQ(disabled(37), r.set_off_37);
        EXPECT_EQ(disabled(33), r.set_off_33);
        EXPECT_EQ(disabled(38), 1);
        // The same reports arrive in both passes. Without the mode the "true" of the bus toggle
        // shows neither in the cell nor in the lamp, whereas lamp 34 follows the preview even
        // though its cell reads "---".
        EXPECT_EQ(BT_GetLamp(37), r.mp2 ? 1 : 0);
        EXPECT_EQ(BT_GetLamp(34), 1);
        EXPECT_EQ(row_grey(screen, 1, 100, 80, 540, 4), r.mp2 ? 0 : 1);
        // Leaves the page so that the next pass creates it anew under the other mode.
        open(0x00110000);
    }
}

TEST_F(Transition, BadPathsAndValuesAreLoggedAndLeaveTheTexts)
{
    ASSERT_EQ(open(0x73340000), 0x73340000u);
    notify(std::string(Tr) + "@Bus Toggle@M/E-2#true");
    notify(std::string(Tr) + "@Key Transition@M/E-2#Same");
    // Searching the log from here on keeps earlier entries from satisfying the checks.
    size_t n = log().size();
    notify(std::string(Tr) + "@Bus Toggle#true");
    notify(std::string(Tr) + "@Bus Toggle@M/E-2#maybe");
    // Split Fader takes "true" or "false"; "1" is refused and its cell stays empty.
    notify(std::string(Tr) + "@Split Fader@M/E-2#1");
    EXPECT_EQ(cell(1, 3, 1), "On");
    EXPECT_EQ(cell(1, 4, 1), "");
    EXPECT_EQ(cell(1, 2, 1), "Same");
    EXPECT_NE(log().find("no bank", n), std::string::npos);
    EXPECT_NE(log().find("[maybe] refused", n), std::string::npos);
    // Knob values 9 and 0 lie just outside 1-8, and list row 8 would be bank 9. None of them may
    // move the current bank.
    lmsg(LMSG_KNOBVAR, 1, 9, 1);
    lmsg(LMSG_KNOBVAR, 1, 0, 1);
    lmsg(LMSG_LISTSEL, 1, 8);
    EXPECT_EQ(swrtrans::TransNowline, 1);
    EXPECT_NE(log().find("Bank 9 outside 1-8", n), std::string::npos);
}

class TransitionPcm : public Transition {};

TEST_F(TransitionPcm, CreationAndDestructionLines)
{
    ASSERT_EQ(open(0x73340001), 0x73340001u);
    std::vector<std::string> want = {std::string("add ") + Pcm + "@List"};
    // The Bus Toggle items belong to the parent path, not to Preset Color Mix, which is why the
    // lines are filtered by the shorter prefix.
    for (const char *b : Banks)
        want.push_back(std::string("add ") + Tr + "@Bus Toggle@" + b);
    for (const char *b : Banks)
        want.push_back(std::string("add ") + Pcm + "@Stroke Mode@" + b);
    for (int r = 0; r < 4; r++)
        for (const char *k : {"KEY1", "KEY2", "KEY3", "KEY4"})
            want.push_back(testsupport::concat({"add ", Pcm, "@Non Drop Key@", Banks[r], "@", k}));
    for (const char *b : Banks)
        want.push_back(std::string("add ") + Pcm + "@One Time Enable@" + b);
    EXPECT_EQ(with_prefix(sent(), {"add Engineering Setup@Switcher@Transition"}), want);
    EXPECT_EQ(cell(1, 0, 7), "8");
    EXPECT_EQ(cell(1, 1, 7), "P/P Sub");
    open(0x00110000);
    // Each line here is an add, so the same list serves for the removes, in the same order.
    for (std::string &l : want)
        l.replace(0, 3, "remove");
    EXPECT_EQ(with_prefix(sent(), {"remove Engineering Setup@Switcher@Transition"}), want);
}

// A Sub bank has no non-drop keys of its own in the protocol, so row 4 falls back to the path of
// row 0, M/E-1. Nothing was reported for KEY2, which counts as off, so the toggle puts "true".
TEST_F(TransitionPcm, NonDropKey2OnMe1SubPutsForTheMainBank)
{
    ASSERT_EQ(open(0x73340001), 0x73340001u);
    bank(4);
    sent();
    btn(std::string("LOCAL@") + Pcm + "@Non Drop Key@KEY2", "*");
    EXPECT_TRUE(
        has_line(sent(), "put Engineering Setup@Switcher@Transition@Preset Color Mix@Non Drop Key@M/E-1@KEY2#true"));
    EXPECT_EQ(disabled(20), 1);
    EXPECT_EQ(disabled(17), 1);
}

// Only the captions and cell texts change to DSK on the P/P rows; the path still says KEY1. The
// captions must also return to "Key1" when another bank is selected.
TEST_F(TransitionPcm, PpRowsNameTheirKeysDsk)
{
    ASSERT_EQ(open(0x73340001), 0x73340001u);
    notify(std::string(Pcm) + "@Non Drop Key@P/P@KEY1#true");
    notify(std::string(Pcm) + "@Non Drop Key@M/E-1@KEY1#true");
    EXPECT_EQ(cell(1, 3, 3), "DSK1");
    EXPECT_EQ(cell(1, 3, 0), "Key1");
    bank(3);
    // Buttons 19 to 22 are the keys 1 to 4.
    for (int k = 0; k < 4; k++)
        EXPECT_STREQ(BT_Find(19 + k)->caption, swrtrans::Dsklist[k]);
    EXPECT_EQ(BT_GetLamp(19), 1);
    EXPECT_EQ(BT_GetLamp(20), 0);
    sent();
    btn(std::string("LOCAL@") + Pcm + "@Non Drop Key@KEY1", "*");
    EXPECT_TRUE(
        has_line(sent(), "put Engineering Setup@Switcher@Transition@Preset Color Mix@Non Drop Key@P/P@KEY1#false"));
    bank(1);
    EXPECT_STREQ(BT_Find(19)->caption, "Key1");
}

TEST_F(TransitionPcm, Me3Key4UnderMultiProgram2TurnsBothRows)
{
    mp2(2, true);
    ASSERT_EQ(open(0x73340001), 0x73340001u);
    notify(std::string(Pcm) + "@Non Drop Key@M/E-3@KEY4#true");
    // Key k is held in column 2 + k, so KEY4 is column 6. One report for M/E-3 (row 2) also fills
    // its Sub row, 2 + 4 = 6, because that M/E is in Multi Program 2 mode.
    EXPECT_STREQ(swrtrans::SwiTraPreStatus[2][6], "Key4");
    EXPECT_STREQ(swrtrans::SwiTraPreStatus[6][6], "Key4");
    // Sub rows with Multi Program 2 show "---" for key 1 and nothing for the
    // other keys; without it also for the stroke mode and one-time enable.
    EXPECT_EQ(cell(1, 3, 6), "---");
    // The status array holds "Key4" for this row, yet the list shows nothing: the stored text and
    // the drawn cell are separate things.
    EXPECT_EQ(cell(1, 6, 6), "");
    EXPECT_EQ(cell(1, 2, 5), "---");
    EXPECT_EQ(cell(1, 7, 5), "---");
    notify(std::string(Pcm) + "@Non Drop Key@M/E-3@KEY4#false");
    EXPECT_STREQ(swrtrans::SwiTraPreStatus[6][6], "");
    // The Sub row of an M/E without the mode is not touched.
    notify(std::string(Pcm) + "@Non Drop Key@M/E-2@KEY4#true");
    EXPECT_STREQ(swrtrans::SwiTraPreStatus[5][6], "");
    bank(6);
    // With the mode on, the Sub row may set its stroke mode and one-time enable, but its keys
    // remain disabled.
    EXPECT_EQ(disabled(17), 0);
    EXPECT_EQ(disabled(33), 0);
    EXPECT_EQ(disabled(22), 1);
}

TEST_F(TransitionPcm, StrokeModeOneTimeEnableAndBusToggle)
{
    ASSERT_EQ(open(0x73340001), 0x73340001u);
    notify(std::string(Pcm) + "@Stroke Mode@M/E-2#Single");
    notify(std::string(Pcm) + "@One Time Enable@M/E-2#true");
    notify(std::string(Tr) + "@Bus Toggle@M/E-2#true");
    bank(1);
    EXPECT_EQ(cell(1, 2, 1), "Single");
    EXPECT_EQ(cell(1, 7, 1), "Enable");
    EXPECT_EQ(BT_GetLamp(18), 1);
    EXPECT_EQ(BT_GetLamp(33), 1);
    // The bus toggle report lands in the status table of the Transition page even while this page
    // is the open one.
    EXPECT_STREQ(swrtrans::TransStatus[1][3], "On");
    sent();
    btn(std::string("LOCAL@") + Pcm + "@Stroke Mode", "Normal");
    btn(std::string("LOCAL@") + Pcm + "@One Time Enable", "*");
    std::vector<std::string> lines = sent();
    EXPECT_TRUE(has_line(lines, "put Engineering Setup@Switcher@Transition@Preset Color Mix@Stroke Mode@M/E-2#Normal"));
    EXPECT_TRUE(
        has_line(lines, "put Engineering Setup@Switcher@Transition@Preset Color Mix@One Time Enable@M/E-2#false"));
    size_t n = log().size();
    notify(std::string(Pcm) + "@One Time Enable@M/E-2#perhaps");
    notify(std::string(Pcm) + "@Stroke Mode#Single");
    EXPECT_EQ(cell(1, 7, 1), "Enable");
    EXPECT_NE(log().find("refused", n), std::string::npos);
    EXPECT_NE(log().find("no bank", n), std::string::npos);
}

TEST_F(TransitionPcm, LockedPageDisablesItsButtons)
{
    lock_file(root, {0x73340001});
    ASSERT_EQ(open(0x73340001), 0x73340001u);
    for (int id : {17, 18, 19, 20, 21, 22, 33})
        EXPECT_EQ(disabled(id), 1) << id;
    // Selecting a bank works out the button states again, and that must not undo the lock.
    bank(2);
    EXPECT_EQ(disabled(17), 1);
}

class TransitionCurve : public Transition {};

TEST_F(TransitionCurve, AdvTallyModeSendsFourPutsAndTheListShowsMe1)
{
    ASSERT_EQ(open(0x73340002), 0x73340002u);
    EXPECT_EQ(with_prefix(sent(), {"add Engineering Setup@Switcher@Transition"}),
              (std::vector<std::string>{"add Engineering Setup@Switcher@Transition@Transition Curve@Fader Curve@M/E-1"}));
    EXPECT_EQ(cell(1, 0, 0), "Fader Curve");
    EXPECT_EQ(cell(1, 1, 0), " ");
    // One press sets the curve for the four main banks together, in row order, while the list
    // shows M/E-1 alone.
    btn(std::string("LOCAL@") + Tr + "@Transition Curve@Fader Curve", "Adv Tally Mode");
    std::vector<std::string> want;
    for (int r = 0; r < 4; r++)
        want.push_back(std::string("put ") + Tr + "@Transition Curve@Fader Curve@" + Banks[r] + "#Adv Tally Mode");
    EXPECT_EQ(with_prefix(sent(), {"put "}), want);
    notify(std::string(Tr) + "@Transition Curve@Fader Curve@M/E-1#Adv Tally Mode");
    EXPECT_EQ(cell(1, 1, 0), "Adv Tally Mode");
    EXPECT_EQ(BT_GetLamp(18), 1);
    EXPECT_EQ(BT_GetLamp(17), 0);
    // A report for another bank is stored in its own row of SwiTraTraStatus but must not replace
    // the M/E-1 text in the list.
    notify(std::string(Tr) + "@Transition Curve@Fader Curve@M/E-2#Normal");
    EXPECT_EQ(cell(1, 1, 0), "Adv Tally Mode");
    EXPECT_STREQ(swrtrans::SwiTraTraStatus[1], "Normal");
    open(0x00110000);
    want.clear();
    for (int r = 0; r < 4; r++)
        want.push_back(std::string("remove ") + Tr + "@Transition Curve@Fader Curve@" + Banks[r]);
    EXPECT_EQ(with_prefix(sent(), {"remove Engineering Setup@Switcher@Transition"}), want);
}

TEST_F(TransitionCurve, LockedPageDisablesBothButtons)
{
    lock_file(root, {0x73340002});
    ASSERT_EQ(open(0x73340002), 0x73340002u);
    EXPECT_EQ(disabled(17), 1);
    EXPECT_EQ(disabled(18), 1);
}

} // namespace
