// The on-line macro edit page in-process: the entry contract, the requests
// it sends when it opens and closes, the notifications of the panel's work
// register (edit mode, register, modify flags, register info, range, event
// data) and what they do to the lists, the highlight, the buttons and the
// header as drawn; the knob following list A's scroll bar; bad
// notifications are refused.
#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/macro/macro_online_edit.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "tests/qx2/support/fm2_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace macro_online;

// The using declaration in a struct makes use_real_font public, so a test built on another fixture
// can call it as FontAccess::use_real_font().
struct FontAccess : fm2_kit::Fm2Test {
    using Fm2Test::use_real_font;
};

constexpr uint32_t kPage = 0x71420002;
// Ends in "@" so that an item name can follow directly. Notifications then add "#" and the value;
// requests in sent() put a verb in front, as in "put Macro@Reg@On Line Edit@Recall#7".
const std::string kItem = "Macro@Reg@On Line Edit@";

class MacroOnline : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        pages_kit::PageTest::SetUp();
        // A global outlives the test that set it, and with 1 here the page subscribes to Recall on
        // opening instead of sending its own register number.
        GL_Macro_Online_EditModeEnable = 0;
    }
    void TearDown() override
    {
        // Leaving the page must come before the base teardown, so that its closing requests still
        // have the fixture's link and the next test starts with the page closed.
        CreatePage(0x00110000);
        pages_kit::PageTest::TearDown();
    }
    // Opens the page on register `reg`, counted from 1 while the name table counts from 0:
    // register 7 is named in entry 6, so 0 is not a valid argument. The entry flag is set on each
    // call because opening the page uses it up.
    void enter(int reg)
    {
        GL_Macro_Online_MacroRegNo = reg;
        std::snprintf(GL_Macro_Online_MacroRegName[reg - 1], 64, "NAME%d", reg);
        GL_Macro_Online_TrueOrFalse = 1;
        open(kPage);
        tick();
    }
    static void item(const std::string &name, const std::string &value) { notify(kItem + name + "#" + value); }
    // An id without a button counts as not enabled, the same as a greyed one.
    static bool enabled(int id)
    {
        const ButtonEntry *b = BT_Find(id);
        return b && b->disable[7] == 0;
    }
    static std::string cell(int list, int col, int r)
    {
        const char *t = LS_GetData(list, col, r);
        return t ? t : "";
    }
    // Whether the middle of the header line shows this text: the header's
    // box there compared with the text drawn alone on the same box.
    bool header_shows(const char *text)
    {
        // Both corners belong to the box: 210 by 17 pixels. The text drawn for comparison starts
        // two rows below its top edge.
        constexpr int x1 = 310, y1 = 86, x2 = 519, y2 = 102;
        std::vector<uint32_t> shown, alone;
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++)
                shown.push_back(screen.pixel(x, y));
        // The box is cleared first because leftover header pixels would make the comparison fail.
        // The fill and text colours and the text position must equal the header's own, since one
        // differing pixel gives false.
        TDL_FillRectS(x1, y1, x2, y2, 0x100E18);
        TDL_SymbolS(310, 88, text, 3, 0xFFFFFF);
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++)
                alone.push_back(screen.pixel(x, y));
        // The header as it was, for what follows.
        for (int y = y1, i = 0; y <= y2; y++)
            for (int x = x1; x <= x2; x++, i++)
                TDL_FillRectS(x, y, x, y, shown[static_cast<size_t>(i)]);
        return shown == alone;
    }
    bool has(const std::vector<std::string> &lines, const std::string &l)
    {
        return std::find(lines.begin(), lines.end(), l) != lines.end();
    }
    // A register of `events` events of one line each, in edit mode.
    void register_of(int events)
    {
        // Event 0 goes ahead of the numbered events because the page takes no event line before
        // it. It adds no row to list A, so `events` is also the row count. The device number runs
        // from 1 to 12: event 1 gets 2, event 11 gets 12, event 12 gets 1.
        item("Macro Edit Mode", "true");
        item("Macro Insert Mode", "Edit Insert");
        item("Insert Enable Flag", "true");
        item("Remain Macro Event Cell", "2500");
        item("Current Work Register Event Data", "0,0,Event?,MECut,ME?,ME1");
        for (int e = 1; e <= events; e++)
            item("Current Work Register Event Data", std::to_string(e) + ",0,Event?,Stop,Device?," +
                                                         std::to_string(e % 12 + 1));
        item("Current Macro Register Info", "1," + std::to_string(events));
        item("Macro Event Edit Range", "1,1");
    }
};

TEST_F(MacroOnline, WithoutTheEntryFlagTheFileEditPageIsAsked)
{
    // CreatePage is called directly, since enter() would set the flag this test needs at 0.
    GL_Macro_Online_TrueOrFalse = 0;
    GL_CreatePage = 0;
    CreatePage(kPage);
    EXPECT_NE(GL_NowPage, kPage);
}

TEST_F(MacroOnline, OpeningAndClosingRequests)
{
    enter(7);
    std::vector<std::string> s = sent();
    for (const char *n : {"Macro Edit Mode", "Remain Macro Event Cell", "Current Macro Register Info",
                          "Macro Event Edit Range", "Macro Insert Mode", "Insert Enable Flag",
                          "Current Work Register Event Data", "Current Work Register Modify Flag"})
        EXPECT_TRUE(has(s, "add " + kItem + n)) << n;
    EXPECT_TRUE(has(s, "put " + kItem + "Recall#7"));
    EXPECT_EQ(GL_Macro_Online_TrueOrFalse, 0);
    CreatePage(0x00110000);
    s = sent();
    EXPECT_TRUE(has(s, "put " + kItem + "Macro Edit Mode#false"));
    EXPECT_TRUE(has(s, "remove " + kItem + "Recall"));
    EXPECT_TRUE(has(s, "remove " + kItem + "Current Work Register Modify Flag"));
    EXPECT_EQ(GL_Macro_Online_MacroRegNo, 0);
}

TEST_F(MacroOnline, AlreadyInEditModeSubscribesToRecall)
{
    // Set ahead of enter(), because the choice between sending and subscribing to Recall is made
    // as the page opens.
    GL_Macro_Online_EditModeEnable = 1;
    enter(9);
    std::vector<std::string> s = sent();
    EXPECT_TRUE(has(s, "add " + kItem + "Recall"));
    EXPECT_FALSE(has(s, "put " + kItem + "Recall#9"));
}

TEST_F(MacroOnline, ModifyFlags)
{
    enter(3);
    sent();
    // One character per event, the index being the event number. Of the 104, indexes 0 to 99 lead
    // to a read.
    std::string flags(104, '0');
    flags[0] = '1';
    item("Current Work Register Modify Flag", flags);
    std::vector<std::string> s = sent();
    EXPECT_EQ(std::count(s.begin(), s.end(), "put " + kItem + "Current Work Register Event Data#0"), 1);
    flags[1] = '1';
    item("Current Work Register Modify Flag", flags);
    s = sent();
    // sent() hands over its lines and empties, so both requests for event 0 come from this one
    // notification with flags 0 and 1 set, not from the one before.
    EXPECT_EQ(std::count(s.begin(), s.end(), "put " + kItem + "Current Work Register Event Data#0"), 2);
    EXPECT_EQ(std::count(s.begin(), s.end(), "put " + kItem + "Current Work Register Event Data#1"), 1);
    EXPECT_TRUE(has(s, "add " + kItem + "Current Macro Register Info"));
    EXPECT_TRUE(has(s, "add " + kItem + "Macro Event Edit Range"));
    // Flags past event 99 are logged, not requested.
    std::string far(104, '0');
    far[101] = '1';
    item("Current Work Register Modify Flag", far);
    s = sent();
    EXPECT_FALSE(has(s, "put " + kItem + "Current Work Register Event Data#101"));
    EXPECT_NE(log().find("modify flag 101 past event 99 not read"), std::string::npos);
    // Wrong lengths and characters are refused.
    for (const std::string &bad : {std::string(103, '1'), std::string(105, '1'), std::string(104, '2')}) {
        item("Current Work Register Modify Flag", bad);
        EXPECT_TRUE(sent().empty()) << bad.size();
    }
}

TEST_F(MacroOnline, EventLinesAndTheLists)
{
    enter(4);
    // Nothing before event 0.
    item("Current Work Register Event Data", "1,0,Event?,MECut,ME?,ME1");
    EXPECT_EQ(ListAMax, 0);
    register_of(2);
    item("Current Work Register Event Data", "2,1,Continue?,PatternLimit,,ME?,ME1,Status?,On");
    item("Current Work Register Event Data", "5,1,Continue?,Stop,Device?,1"); // no event 5
    item("Current Work Register Event Data", "7,0,Event?,Stop,Device?,1");    // no event 6
    item("Current Work Register Event Data", "1");                            // cannot be split
    item("Current Work Register Event Data", "400,0,Event?,Stop,Device?,1");  // no such event
    // Events 1 and 2 plus the continuation line "2,1" make three rows; the four lines after it
    // added none.
    ASSERT_EQ(ListAMax, 3);
    EXPECT_EQ(cell(1, 0, 0), "1");
    EXPECT_EQ(cell(1, 1, 0), "Event 1");
    EXPECT_EQ(cell(1, 2, 1), "Stop");
    EXPECT_EQ(cell(1, 1, 2), "Continue");
    EXPECT_EQ(cell(1, 3, 2), "ME1 ToOff");
    // List B shows event 0 here: MECut on ME1 came in line "0,0", while event 1 is a Stop.
    EXPECT_EQ(cell(2, 0, 0), "Event");
    EXPECT_EQ(cell(2, 2, 0), "ME1");
    EXPECT_EQ(f_listb, 1);
    // A new line of event 2 replaces it with its continuation lines.
    item("Current Work Register Event Data", "2,0,Event?,Stop,Device?,9");
    // Line number 0 starts the event afresh, so its old continuation row goes too and three rows
    // become two. The device changes from 3 to 9.
    EXPECT_EQ(ListAMax, 2);
    EXPECT_EQ(cell(1, 3, 1), "9");
}

TEST_F(MacroOnline, RangeHighlightAndHeader)
{
    // header_shows compares pixels, so the font is chosen before enter() draws the page.
    ASSERT_TRUE(FontAccess::use_real_font());
    enter(4);
    register_of(4);
    item("Macro Event Edit Range", "3,5");
    EXPECT_EQ(ListASel, 2);
    // The register has four events, so of the range 3 to 5 rows 3 and 4 are highlighted, while the
    // header gives the range as received.
    EXPECT_EQ(f_selline_count, 2);
    EXPECT_TRUE(header_shows("From:   3   To:   5"));
    EXPECT_FALSE(header_shows("Current Event No: 1"));
    EXPECT_FALSE(enabled(49));
    EXPECT_FALSE(enabled(53));
    EXPECT_TRUE(enabled(51));
    item("Macro Event Edit Range", "0,0");
    EXPECT_EQ(f_selline_count, 0);
    EXPECT_FALSE(enabled(51));
    item("Macro Event Edit Range", "1,1");
    EXPECT_TRUE(header_shows("Current Event No: 1"));
    EXPECT_TRUE(enabled(49));
    EXPECT_TRUE(enabled(52));
    EXPECT_FALSE(enabled(53)); // the first event
    EXPECT_TRUE(enabled(54));
    press("LOCAL@Macro@Reg@On Line Edit@Modify");
    press("LOCAL@Macro@Reg@On Line Edit@Before");
    press("LOCAL@Macro@Reg@On Line Edit@Next");
    // Changed between the presses: Modify carries 1,1 and Delete 2,3, so each request takes the
    // range in force when its button is pressed.
    item("Macro Event Edit Range", "2,3");
    press("LOCAL@Macro@Reg@On Line Edit@Delete");
    std::vector<std::string> s = sent();
    EXPECT_TRUE(has(s, "put " + kItem + "Modify#1,1"));
    EXPECT_TRUE(has(s, "put " + kItem + "Insert#Before"));
    EXPECT_TRUE(has(s, "put " + kItem + "Run#Next"));
    EXPECT_TRUE(has(s, "put " + kItem + "Delete#2,3"));
    // Not a number, one number, a negative begin and a wrong separator. Each must leave the range
    // at 2,3.
    for (const char *bad : {"x", "3", "-1,2", "1;2"}) {
        item("Macro Event Edit Range", bad);
        EXPECT_EQ(f_event_range_begin, 2) << bad;
    }
}

// V1 shows list A's top line after its scroll bar (bar 0) moved the list,
// by its arrows or its track; list B's bar leaves it.
TEST_F(MacroOnline, KnobFollowsListAScrollBar)
{
    enter(4);
    register_of(20);
    ASSERT_EQ(ListAMax, 20);
    // Away from the top, so that the up arrow has room to move the list.
    LS_SetTopLine(1, 9);
    lmsg(LMSG_SBSEL, 1, 0, -1); // up arrow of list A's bar
    // The top line counts from 0 and the knob from 1.
    EXPECT_EQ(static_cast<int>(NB_GetVar(1)), LS_GetTopLine(1) + 1);
    EXPECT_NE(static_cast<int>(NB_GetVar(1)), 1);
    const int v = static_cast<int>(NB_GetVar(1));
    lmsg(LMSG_SBSEL, 0, 1, 0); // list B's bar
    EXPECT_EQ(static_cast<int>(NB_GetVar(1)), v);
    lmsg(LMSG_SBSEL, 0, 0, 15); // list A's track
    EXPECT_EQ(static_cast<int>(NB_GetVar(1)), LS_GetTopLine(1) + 1);
    EXPECT_NE(static_cast<int>(NB_GetVar(1)), v);
}

TEST_F(MacroOnline, NinetyNineEventsCannotInsert)
{
    enter(4);
    register_of(99);
    EXPECT_EQ(ListAMax, 99);
    // Insertion stays off at 99 events even though register_of reported the insert flag true and
    // 2500 cells remaining.
    EXPECT_FALSE(enabled(49));
    EXPECT_FALSE(enabled(50));
    EXPECT_TRUE(enabled(52));
}

TEST_F(MacroOnline, AnotherRegisterRecalled)
{
    enter(4);
    register_of(2);
    // Empties the list of requests, so that the subscription found below comes from the recall and
    // not from opening the page.
    sent();
    item("Recall", "12");
    EXPECT_EQ(GL_Macro_Online_MacroRegNo, 12);
    EXPECT_EQ(ListAMax, 0);
    EXPECT_TRUE(has(sent(), "add " + kItem + "Macro Edit Mode"));
    // One past the last register, 250: the page stays on 12.
    item("Recall", "251");
    EXPECT_EQ(GL_Macro_Online_MacroRegNo, 12);
}

TEST_F(MacroOnline, NamesOfEveryRegister)
{
    std::snprintf(GL_Macro_Online_MacroRegName[199], 64, "TWO HUNDRED");
    EXPECT_STREQ(register_name(200), "TWO HUNDRED");
    // Numbers outside 1 to 250 give an empty string rather than a null pointer, which EXPECT_STREQ
    // would tell apart.
    EXPECT_STREQ(register_name(0), "");
    EXPECT_STREQ(register_name(251), "");
}

} // namespace
