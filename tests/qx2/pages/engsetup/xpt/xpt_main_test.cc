// Main,V/K Pair Assign page: its subscriptions, the V/K Pair Assign mode
// and what Set, Insert and Delete send in each mode, the pair, source,
// inhibit and mixer rows, the selection and button states, the shift
// modes, the greyed sources of dual-link and 3D operation and the 3D
// exchange display.
#include "qx2/objects/ls_status.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/xpt/xpt_main.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <array>
#include <string>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;
using xptmain::LinkB_Mask;
using xptmain::LinkB_Table;

// Plays both sides of the page without a panel: notify feeds in a line as the panel would send it,
// while knob, the list messages and press stand for the operator. The results show up in globals
// such as XptAssign and XptSource, in the lists, lamps and knobs, and in the text lines that
// sent() hands over. Taking those lines empties the queue, so a check sees just the traffic since
// the last one. Pairs and sources count from 1, list rows and the panel's button numbers from 0.
constexpr uint32_t kMain = 0x73220005;
const std::string kXA = "Engineering Setup@Panel@Xpt Assign@";
const std::string kAssign = kXA + "Assign";
const std::string kSource = kXA + "Source@List";
const std::string kVk = "Info@Operation Setup Data@V/K Pair Assign";
const std::string kExchange = "Engineering Setup@Switcher@Config@3D Config@Input Link@L/R Input Exchange";

// The page keeps its state in globals that outlive a test, so SetUp clears the tables and sets a
// 24-button switcher without 3D. A test that needs 3D or dual link must change these globals
// before it opens the page, because creation already depends on them.
class MainPairAssignPage : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        XptData_Reset();
        // Both halves at 0 mean that no mode has been notified yet, and XptAssignSet at 0 that Set
        // has not been pressed.
        VideoAssign = KeyAssign = XptAssignSet = 0;
        // TearDown reads these back by index, so the order must stay the same in both places.
        saved = {GL_XptButtonCount, SYS_3DMode, SYS_ConnectorPair, SYS_RefPnlActiveLine};
        GL_XptButtonCount = 24;
        SYS_3DMode = 0;
        SYS_ConnectorPair = 0;
        SYS_RefPnlActiveLine = 0;
    }
    void TearDown() override
    {
        GL_XptButtonCount = saved[0];
        SYS_3DMode = saved[1];
        SYS_ConnectorPair = saved[2];
        SYS_RefPnlActiveLine = saved[3];
        PageTest::TearDown();
    }
    void open_main()
    {
        // A failed ASSERT leaves this helper but not the calling test, which then runs on without
        // its page.
        ASSERT_EQ(open(kMain), kMain);
        // Drops the creation traffic so that later exact comparisons start from an empty queue.
        sent();
    }
    static void knob(int id, int v) { SendMessage(LMSG_KNOBVAR, id, v, 0, 0); }
    // Takes the whole queue and keeps its put lines; reads that came with them are lost to a later
    // sent().
    Lines puts() { return with_verbs(sent(), {"put"}); }
    // Joins the six cells of zero-based row r with bars. A cell without text counts as empty, so a
    // pair with no mixer crosspoint ends in a bar.
    static std::string row(int r)
    {
        std::string out;
        for (int c = 0; c < 6; c++) {
            const char *t = LS_GetData(1, c, r);
            out += std::string(c ? "|" : "") + (t ? t : "");
        }
        return out;
    }
    std::array<int, 4> saved{};
};

TEST_F(MainPairAssignPage, CreationSubscribesFillsTheListsAndLeavingUndoesIt)
{
    ASSERT_EQ(open(kMain), kMain);
    Lines lines = sent();
    EXPECT_TRUE(in_order(lines, {"add " + kXA + "Side Flags Button Assign", "add " + kXA + "Xpt Shift Mode",
                                 "read " + kSource, "read " + kAssign,
                                 "read Engineering Setup@Switcher@Config@M/E Output Assign@List",
                                 "add " + kXA + "Display Shift Mode", "add " + kXA + "Mixer Xpt Assign",
                                 "put " + kXA + "Button Enable#true", "add " + kXA + "Inhibit", "read " + kVk}))
        << ::testing::PrintToString(lines);
    for (const std::string &l : lines)
        EXPECT_EQ(l.find("L/R Input Exchange"), std::string::npos) << l; // not in 3D mode
    EXPECT_EQ(XptAssignMenu, XPTMENU_PAIR);
    EXPECT_EQ(LS_GetNData(1), 128);
    EXPECT_EQ(LS_GetNData(2), 128);
    EXPECT_STREQ(LS_GetData(1, 0, 127), "128");
    EXPECT_STREQ(LS_GetData(2, 0, 63), "64");
    EXPECT_EQ(NB_GetVar(1), 1);
    EXPECT_EQ(NB_GetVar(3), 1);
    // State 0 is an enabled button, state 1 a disabled one.
    for (int id : {33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54})
        EXPECT_EQ(bt_state(id), 0) << id;
    // Leaving the page must hand the selected pair on: the 9 set here is expected in
    // SubXptAssignSelect at the end.
    knob(1, 9);
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    lines = sent();
    for (const std::string &want :
         {"remove " + kXA + "Side Flags Button Assign", "remove " + kXA + "Inhibit", "remove " + kXA + "Xpt Shift Mode",
          "remove " + kXA + "Display Shift Mode", "remove " + kXA + "Mixer Xpt Assign",
          "put " + kXA + "Button Enable#false"})
        EXPECT_TRUE(has(lines, want)) << want;
    EXPECT_EQ(SubXptAssignSelect, 9);
}

// The source number is the last part of the exchange path, so the first, the last and one past the
// last prove the range 1 to 80.
TEST_F(MainPairAssignPage, ThreeDModeSubscribesTheEightyExchanges)
{
    SYS_3DMode = 1;
    ASSERT_EQ(open(kMain), kMain);
    Lines lines = sent();
    EXPECT_TRUE(has(lines, "add " + kExchange + "@1"));
    EXPECT_TRUE(has(lines, "add " + kExchange + "@80"));
    EXPECT_FALSE(has(lines, "add " + kExchange + "@81"));
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    lines = sent();
    EXPECT_TRUE(has(lines, "remove " + kExchange + "@80"));
}

TEST_F(MainPairAssignPage, VkModeLampsAndTheModePutOfVideoAndKey)
{
    open_main();
    struct Case {
        const char *mode;
        int video, key;
        int video_put, key_put;
    };
    // Mode 1 is video, 2 key and 3 both; 7 and 0 fall back to video. A press flips one half but
    // does not leave both off: in mode 1 Video gives 2 instead of 0. The page waits for the
    // notification before it changes state, so Key in mode 1 still gives 3 although Video has just
    // put 2.
    const Case cases[] = {{"1", 1, 0, 2, 3}, {"2", 0, 1, 3, 1}, {"3", 1, 1, 2, 1}, {"7", 1, 0, 2, 3}, {"0", 1, 0, 2, 3}};
    for (const Case &c : cases) {
        notify(kVk + "#" + c.mode);
        EXPECT_EQ(BT_GetOnOff(33), c.video) << c.mode;
        EXPECT_EQ(BT_GetOnOff(34), c.key) << c.mode;
        press("LOCAL@Main@Assign@Video");
        EXPECT_EQ(puts(), Lines{"put " + kVk + "#" + std::to_string(c.video_put)}) << c.mode;
        press("LOCAL@Main@Assign@Key");
        EXPECT_EQ(puts(), Lines{"put " + kVk + "#" + std::to_string(c.key_put)}) << c.mode;
    }
    // Neither half (never notified so): Video puts 1, Key 2.
    VideoAssign = KeyAssign = 0;
    press("LOCAL@Main@Assign@Video");
    press("LOCAL@Main@Assign@Key");
    EXPECT_EQ(puts(), (Lines{"put " + kVk + "#1", "put " + kVk + "#2"}));
    // Text that is no number is dropped, unlike 7 and 0 above, which select video.
    notify(kVk + "#x");
    EXPECT_EQ(VideoAssign, 0);
}

TEST_F(MainPairAssignPage, SetInsertDeleteFollowTheMode)
{
    open_main();
    // Pair 9 holds two different sources so that the half left alone can be recognised: with
    // source 20, mode 1 puts 9,20,6 and mode 2 puts 9,4,20. Mode 2 still finds video 4 because the
    // earlier puts did not alter the stored pair.
    notify(kAssign + "#9,4,6");
    notify(kAssign + "#7,1,2");
    struct Case {
        const char *mode;
        int pair, source;
        Lines set, insert, del;
    };
    // In modes 3 and 1, Insert and Delete send a second line to Main@Assign with the pair number
    // twice; in mode 2 that line must be absent.
    const Case cases[] = {
        {"3", 7, 12, {"put " + kAssign + "#7,12,12"},
         {"put " + kXA + "Insert VK#7,12,12", "put " + kXA + "Insert@Main@Assign#7,7"},
         {"put " + kXA + "Delete VK#7", "put " + kXA + "Delete@Main@Assign#7,7"}},
        {"1", 9, 20, {"put " + kAssign + "#9,20,6"},
         {"put " + kXA + "Insert V#9,20,6", "put " + kXA + "Insert@Main@Assign#9,9"},
         {"put " + kXA + "Delete V#9", "put " + kXA + "Delete@Main@Assign#9,9"}},
        {"2", 9, 20, {"put " + kAssign + "#9,4,20"}, {"put " + kXA + "Insert K#9,4,20"}, {"put " + kXA + "Delete K#9"}},
    };
    for (const Case &c : cases) {
        notify(kVk + "#" + c.mode);
        knob(1, c.pair);
        knob(3, c.source);
        press("LOCAL@Main@Editing Xpt Assign@Overwrite");
        EXPECT_EQ(puts(), c.set) << c.mode;
        press("LOCAL@Main@Editing Xpt Assign@Insert");
        EXPECT_EQ(puts(), c.insert) << c.mode;
        press("LOCAL@Main@Editing Xpt Assign@Delete");
        EXPECT_EQ(puts(), c.del) << c.mode;
    }
}

// With VideoAssign and KeyAssign still 0 the three buttons have no half to act on. XptAssignSet
// must stay 0 as well, or the next pair line would mark its row.
TEST_F(MainPairAssignPage, NothingIsSentBeforeTheModeIsKnown)
{
    open_main();
    for (const char *b : {"LOCAL@Main@Editing Xpt Assign@Overwrite", "LOCAL@Main@Editing Xpt Assign@Insert",
                          "LOCAL@Main@Editing Xpt Assign@Delete"})
        press(b);
    EXPECT_TRUE(puts().empty());
    EXPECT_EQ(XptAssignSet, 0);
}

TEST_F(MainPairAssignPage, PairRowsAreReMarkedOnlyAfterASet)
{
    open_main();
    notify(kSource + "#12,IN12,CAM12,Orange");
    notify(kSource + "#99,x,OUT,Orange");
    notify("Engineering Setup@Switcher@Config@M/E Output Assign@List#M/E-1,PGM1,PGM2,N/A,PGM3,PGM4,PVW");
    notify(kAssign + "#5,12,99");
    // The pair line carries source numbers only; the names come from the source lines before it,
    // so 12 shows as CAM12 and 99 as OUT.
    EXPECT_EQ(row(4), "5|CAM12|12|OUT|99|");
    EXPECT_EQ(LS_GetStatus(1, 0, 4), 0); // before any Set
    EXPECT_STREQ(LS_GetData(2, 1, 11), "CAM12");
    notify(kVk + "#3");
    // The flag raised by Set is not tied to one pair: after this single press both pair 5 and pair
    // 30 get their marks.
    press("LOCAL@Main@Editing Xpt Assign@Overwrite");
    EXPECT_EQ(XptAssignSet, 1);
    notify(kAssign + "#5,12,99");
    EXPECT_EQ(LS_GetStatus(1, 0, 4), 1);
    notify(kAssign + "#30,12,12");
    EXPECT_EQ(LS_GetStatus(1, 0, 29), 4); // 25-48: the second shift page
    // A line with a wrong field count, a pair outside 1 to 128 or a source of -1 or 129 must be
    // dropped whole. In 5,1,129 the video half is valid, yet row 5 has to keep CAM12.
    for (const char *bad : {"5,12", "5,12,1,1", "0,1,1", "129,1,1", "5,-1,1", "5,1,129", "-5,1,1"})
        notify(kAssign + "#" + bad);
    EXPECT_EQ(row(4), "5|CAM12|12|OUT|99|");
    for (const char *bad : {"0,x,BAD,Orange", "129,x,BAD,Orange", "-3,x,BAD,Orange", "12,x,BAD"})
        notify(kSource + "#" + bad);
    // Index 0 is scanned too, as the line for source 0 would land there if its number were let
    // through.
    for (int s = 0; s <= 128; s++)
        EXPECT_STRNE(XptSource[s].name, "BAD") << s;
}

TEST_F(MainPairAssignPage, InhibitRowAndLamp)
{
    open_main();
    knob(1, 6);
    notify(kXA + "Inhibit#6,true");
    EXPECT_EQ(BT_GetOnOff(49), 1);
    EXPECT_EQ(LS_GetStatus(1, 0, 5), 1);
    // The put carries the opposite of the state last notified, for the selected pair.
    press("LOCAL@Main@Inhibit");
    EXPECT_EQ(puts(), Lines{"put " + kXA + "Inhibit#6,false"});
    // A word other than true is taken as off here, so yes clears the inhibit and is not ignored.
    notify(kXA + "Inhibit#6,yes");
    EXPECT_EQ(BT_GetOnOff(49), 0);
    EXPECT_EQ(LS_GetStatus(1, 0, 5), 0);
    press("LOCAL@Main@Inhibit");
    EXPECT_EQ(puts(), Lines{"put " + kXA + "Inhibit#6,true"});
    for (const char *bad : {"6", "6,true,x", "0,true", "129,true", "-6,true"})
        notify(kXA + "Inhibit#" + bad);
    // The 0 is left from yes above; 6,true,x would have made it 1 if extra fields were accepted.
    EXPECT_EQ(XptAssign[6].inhibit, 0);
}

TEST_F(MainPairAssignPage, SelectionByListKnobAndPanelButton)
{
    open_main();
    notify(kXA + "Button No#120"); // pair 121
    EXPECT_EQ(XptAssignSelect, 121);
    EXPECT_EQ(NB_GetVar(1), 121);
    EXPECT_EQ(LS_GetNowLine(1), 120);
    // The limit lies between pairs 120 and 121: at 121 buttons 36 and 37 are disabled, and going
    // back to 120 enables them again.
    EXPECT_EQ(bt_state(36), 1);
    EXPECT_EQ(bt_state(37), 1);
    // List messages carry the zero-based row, so 119 means pair 120, while the knob carries the
    // number itself.
    SendMessage(LMSG_LISTSEL, 1, 119, 0, 0);
    EXPECT_EQ(XptAssignSelect, 120);
    EXPECT_EQ(bt_state(36), 0);
    EXPECT_EQ(bt_state(37), 0);
    // Button 128 would be pair 129, one past the table, so it is refused like -1 and plain text.
    for (const char *bad : {"128", "-1", "x"})
        notify(kXA + "Button No#" + bad);
    knob(1, 129);
    EXPECT_EQ(XptAssignSelect, 120);
    SendMessage(LMSG_LISTSEL, 2, 4, 0, 0);
    EXPECT_EQ(XptSourceSelect, 5);
    EXPECT_EQ(NB_GetVar(3), 5);
    knob(3, 50);
    EXPECT_EQ(LS_GetNowLine(2), 49);
}

TEST_F(MainPairAssignPage, ShiftModesOfMainOnly)
{
    open_main();
    // The first field names the table the mode belongs to. A line for another table must light
    // nothing here and cause no traffic.
    notify(kXA + "Xpt Shift Mode#Sub 1,Hold");
    EXPECT_EQ(BT_GetOnOff(50), 0);
    EXPECT_TRUE(sent().empty());
    notify(kXA + "Xpt Shift Mode#Main,Hold");
    EXPECT_EQ(BT_GetOnOff(50), 1);
    // bt_state tells whether a button can be used, BT_GetOnOff whether its lamp is lit. Hold on
    // Main disables button 53 and makes the page read the inhibits again; Off enables it.
    EXPECT_EQ(bt_state(53), 1);
    EXPECT_EQ(sent(), Lines{"read " + kXA + "Inhibit"});
    notify(kXA + "Xpt Shift Mode#Main,Off");
    EXPECT_EQ(XptShiftMode_XptShiftMode, 0);
    EXPECT_EQ(bt_state(53), 0);
    notify(kXA + "Display Shift Mode#Sub 2,Display");
    EXPECT_EQ(BT_GetOnOff(53), 0);
    notify(kXA + "Display Shift Mode#Main,Display");
    EXPECT_EQ(BT_GetOnOff(53), 1);
    press_value("LOCAL@Main@Xpt Shift Mode", "Lock");
    press_value("LOCAL@Main@Shift Mode", "Shift All Bus");
    EXPECT_EQ(puts(), (Lines{"put " + kXA + "Xpt Shift Mode#Main,Lock", "put " + kXA + "Display Shift Mode#Main,Shift All Bus"}));
}

TEST_F(MainPairAssignPage, MixerColumnAndDefaultRecall)
{
    open_main();
    notify(kXA + "Mixer Xpt Assign#3,200");
    EXPECT_STREQ(LS_GetData(1, 5, 2), "200");
    // A negative crosspoint empties the cell and is stored as -1, whatever its size. The three
    // lines that follow are ignored, which leaves that -1 in place.
    notify(kXA + "Mixer Xpt Assign#3,-5");
    EXPECT_STREQ(LS_GetData(1, 5, 2), "");
    EXPECT_EQ(XptAssign[3].mixer_xpt, -1);
    notify(kXA + "Mixer Xpt Assign#3,300");
    notify(kXA + "Mixer Xpt Assign#129,3");
    notify(kXA + "Mixer Xpt Assign#3");
    EXPECT_EQ(XptAssign[3].mixer_xpt, -1);
    press("LOCAL@Main@Editing Xpt Assign@Default");
    // Answer 1 confirms the question and sends two recalls, one for Main and one for the sub
    // tables; answer 0 sends no put.
    PaneSeen seen = answer_pane(1);
    EXPECT_EQ(seen.title, "Default");
    EXPECT_EQ(seen.text, "Are you sure you want to Default the Button Table?");
    EXPECT_EQ(puts(), (Lines{"put " + kXA + "Main Default Recall#true", "put " + kXA + "Sub Default Recall#0"}));
    press("LOCAL@Main@Editing Xpt Assign@Default");
    answer_pane(0);
    EXPECT_TRUE(puts().empty());
}

TEST_F(MainPairAssignPage, DualLinkGreysTheSourcesItCannotAssign)
{
    switcher(64, 6);
    SYS_RefPnlActiveLine = 6;
    // Checks the setup first, since without dual link the grey marks below would fail for an
    // unrelated reason.
    ASSERT_EQ(isSingleProc_DualLink(), 1);
    ASSERT_EQ(open(kMain), kMain);
    EXPECT_TRUE(has(sent(), "put " + kXA + "Source@Name#95,VQE|MON"));
    // The numbers sit at the edges of greyed runs: 18 and 34 are grey, 17 and 35 free. Subtracting
    // 1 turns a source into its row.
    for (int s : {18, 20, 34, 52, 70, 85, 94, 96, 113, 120})
        EXPECT_EQ(LS_GetStatus(2, 0, s - 1), 1) << s;
    for (int s : {1, 17, 35, 69, 71, 93, 112, 121})
        EXPECT_EQ(LS_GetStatus(2, 0, s - 1), 0) << s;
    knob(3, 20);
    EXPECT_EQ(bt_state(35), 1);
    EXPECT_EQ(bt_state(36), 1);
    // This is source 17, just below greyed source 18, so both buttons must be enabled again.
    knob(3, 21 - 4);
    EXPECT_EQ(bt_state(35), 0);
    EXPECT_EQ(bt_state(36), 0);
}

TEST_F(MainPairAssignPage, ThreeDGreysByConnectorPairAndShowsTheExchangePartner)
{
    SYS_3DMode = 1;
    SYS_ConnectorPair = 1;
    open_main();
    // Connector pair 1 selects bit 8 of LinkB_Table: source 2 holds 8 and turns grey, source 17
    // holds 0 and stays free.
    EXPECT_EQ(LinkB_Mask, 8);
    EXPECT_EQ(LS_GetStatus(2, 0, 1), 1);   // source 2
    EXPECT_EQ(LS_GetStatus(2, 0, 84), 0);  // 85: bit 2 exempts it
    EXPECT_EQ(LS_GetStatus(2, 0, 16), 0);  // 17
    notify(kSource + "#17,IN17,IN17,Orange");
    // The source line moves source 17 from -1, no exchange known, to 0, not exchanged. Source 90
    // lies beyond the 80 exchanges and keeps its -1.
    EXPECT_EQ(XptSource[17].exchange, 0);
    notify(kSource + "#90,x,CAM,Orange");
    EXPECT_EQ(XptSource[90].exchange, -1);
    notify(kExchange + "@17#true");
    EXPECT_EQ(XptSource[17].exchange, 1);
    knob(3, 17);
    EXPECT_EQ(xptassign_3dexchange_getvalue(17), 34);
    // A suffix outside 1 to 80 or one that is no number must change nothing; entry 0 still holds
    // the -1 from the reset.
    for (const char *bad : {"@0#true", "@81#true", "@x#true", "@-1#true"})
        notify(kExchange + bad);
    EXPECT_EQ(XptSource[0].exchange, -1);
}

TEST_F(MainPairAssignPage, ExchangePartnerTable)
{
    struct Case {
        int pair, a, partner;
    };
    // Partner 0 means none. Inside a block the partner is the next source, as in 1 to 2, while
    // some connect across blocks at a distance of 17, such as 17 to 34 with pair 1 and 68 to 85
    // with pair 0. The cases sit on block edges, where a range that is off by one would show.
    const Case cases[] = {{1, 1, 2},   {1, 15, 16}, {1, 16, 0},  {1, 17, 34}, {1, 18, 19}, {1, 32, 33}, {1, 33, 0},
                          {1, 35, 36}, {1, 49, 50}, {1, 51, 68}, {1, 52, 53}, {1, 66, 67}, {1, 69, 70}, {1, 79, 80},
                          {1, 80, 0},  {1, 81, 0},  {0, 1, 18},  {0, 68, 85}, {0, 69, 70}, {0, 80, 81}, {0, 81, 0},
                          {2, 0, 0}};
    const int saved_pair = SYS_ConnectorPair;
    for (const Case &c : cases) {
        SYS_ConnectorPair = c.pair;
        EXPECT_EQ(xptassign_3dexchange_getvalue(c.a), c.partner) << c.pair << " " << c.a;
    }
    SYS_ConnectorPair = saved_pair;
}

// Each entry is a set of bits, not a number: bit 1 greys under dual link, bit 8 under 3D with
// connector pair 1. Source 19 holds both.
TEST_F(MainPairAssignPage, LinkBTableTranscribed)
{
    EXPECT_EQ(LinkB_Table[18], 1);
    EXPECT_EQ(LinkB_Table[19], 1 | 8);
    EXPECT_EQ(LinkB_Table[34], 1 | 8);
    EXPECT_EQ(LinkB_Table[85], 1 | 4);
    EXPECT_EQ(LinkB_Table[2], 8);
    EXPECT_EQ(LinkB_Table[17], 0);
    EXPECT_EQ(LinkB_Table[68], 1 | 8);
    EXPECT_EQ(LinkB_Table[80], 1 | 8);
    EXPECT_EQ(LinkB_Table[96], 1);
    EXPECT_EQ(LinkB_Table[121], 0);
    // Indexed by the bit value itself, so slot 8 must exist.
    int count[9] = {};
    for (int s = 1; s <= 128; s++)
        for (int b : {1, 4, 8})
            count[b] += (LinkB_Table[s] & b) ? 1 : 0;
    // The totals over 128 sources catch a wrong entry that the samples above do not touch.
    EXPECT_EQ(count[1], 58);
    EXPECT_EQ(count[4], 8);
    EXPECT_EQ(count[8], 40);
}

TEST_F(MainPairAssignPage, LockedPageDisablesItsButtons)
{
    lock_file(root, {kMain});
    open_main();
    for (int id : {33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54})
        EXPECT_EQ(bt_state(id), 1) << id;
    knob(1, 3);
    notify(kXA + "Xpt Shift Mode#Main,Lock");
    EXPECT_EQ(bt_state(53), 1);
    // An unlocked page answers a shift mode for Main by reading the inhibits, as with Hold; a
    // locked page must send no read.
    EXPECT_TRUE(with_verbs(sent(), {"read"}).empty());
}

} // namespace
