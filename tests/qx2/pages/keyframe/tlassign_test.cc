// Key Frame, Timeline Assign (6115.0): the priority and region lists, the
// Active Region, Display, Insert, Delete and Default operations on the
// shared priority list, the choices by list and knob, and the 128 puts of
// the operation setup data on leaving.
#include "qx2/objects/kf.h"
#include "qx2/pages/keyframe/keyframe.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Exercises the Timeline Assign page, where list 1 shows the priority order and list 2 the
// assigned regions. Tests mark regions as assigned, open the page, move the cursors by touch or
// knob and press an operation button, which works on the rows under the cursors. Results are read
// back from the list cells, the key-frame state and the lines sent. Regions are addressed by
// index, rows from 0 and knob values from 1, so knob value 2 means row 1.
constexpr uint32_t kPage = 0x61150000;

class TimelineAssignPage : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        KF_Init();
        pc_keyframe_Reset();
        GL_TimelineDisplayPriority = 0;
    }
    void TearDown() override
    {
        PageTest::TearDown();
        KF_Init();
        pc_keyframe_Reset();
        GL_TimelineDisplayPriority = 0;
    }
    // Assigns the regions (indexes) and builds the default order.
    static void assign(const std::vector<int> &regions)
    {
        for (int r : regions)
            KF_SetRegionAssigned(r, 1);
        // Comes after all regions are marked, because the order is built from the assigned ones.
        // The sequence of the argument does not matter: {1, 0} still lists M/E-1 first.
        KF_DefaultRegionPriority();
    }
    static std::string cell(int list, int column, int row)
    {
        const char *t = LS_GetData(list, column, row);
        // A missing cell becomes visible text, since a std::string must not be built from a null
        // pointer and "" already stands for the blank cells of the last row.
        return t ? t : "(null)";
    }
    static std::vector<std::string> names(int list, int column)
    {
        // Takes one entry per row, so comparing the result also checks the number of rows.
        std::vector<std::string> out;
        for (int r = 0; r < LS_GetNData(list); r++)
            out.push_back(cell(list, column, r));
        return out;
    }
    static void button(const char *op) { press((std::string("LOCAL@Key Frame@Timeline Assign@") + op).c_str()); }
    // A touch on a list row: the list moves its cursor, then reports.
    static void choose(int list, int row)
    {
        // A row outside the list leaves the cursor alone, but the message below still goes out, so
        // the page has to reject the row by itself.
        if (row >= 0 && row < LS_GetNData(list))
            LS_SetNowLine(list, row);
        lmsg(LMSG_LISTSEL, list, row);
    }
    static void knob(int id, int value) { lmsg(LMSG_KNOBVAR, id, value); }
    static bool disabled(int id)
    {
        const ButtonEntry *b = BT_Find(id);
        // A button that is not found counts as not disabled.
        return b && b->disable[7];
    }
};

// The last row of list 1 has a number but no region; it is the place for appending. List 2 has no
// such row, so five regions give six rows in one list and five in the other.
TEST_F(TimelineAssignPage, ListsShowThePriorityWithAnEmptyLastRowAndTheAssignedRegionsInListingOrder)
{
    // M/E-1 Sub (43) is listed after M/E-1 and before M/E-2.
    assign({1, 0, 43, 12, 47});
    open(kPage);
    EXPECT_EQ(names(1, 1), (std::vector<std::string>{"M/E-1", "M/E-1 Sub", "M/E-2", "VQE1", "MACRO", ""}));
    EXPECT_EQ(names(1, 0), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(names(1, 2), (std::vector<std::string>{"ON", "ON", "ON", "ON", "ON", ""}));
    EXPECT_EQ(names(2, 1), (std::vector<std::string>{"M/E-1", "M/E-1 Sub", "M/E-2", "VQE1", "MACRO"}));
    EXPECT_EQ(names(2, 0), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(TlAssign_RegionMax, 5);
    EXPECT_EQ(NB_GetVar(1), 1);
    EXPECT_EQ(NB_GetVar(2), 1);
    // Button states: Active Region off, Display lit for the region at row 0.
    EXPECT_EQ(BT_GetLamp(49), 0);
    EXPECT_EQ(BT_GetLamp(51), 1);
    EXPECT_FALSE(disabled(51));
}

TEST_F(TimelineAssignPage, DisplayTogglesTheRegionAtTheCursorAndTheEmptyRowDoesNothing)
{
    assign({0, 1, 2});
    open(kPage);
    choose(1, 1);
    EXPECT_EQ(NB_GetVar(1), 2);
    button("Display");
    // The display value runs against intuition: 0 is shown as "ON", 1 as an empty cell, and 2
    // marks a region deleted from the priority list.
    EXPECT_EQ(KF_GetRegionDisplay(1), 1);
    EXPECT_EQ(cell(1, 2, 1), "");
    EXPECT_EQ(BT_GetLamp(51), 0);
    button("Display");
    EXPECT_EQ(KF_GetRegionDisplay(1), 0);
    EXPECT_EQ(cell(1, 2, 1), "ON");
    knob(1, 4); // the empty last row
    // Three regions fill rows 0 to 2, so knob value 4 puts the cursor on row 3, which has no
    // region to toggle.
    EXPECT_EQ(LS_GetNowLine(1), 3);
    button("Display");
    for (int r : {0, 1, 2})
        EXPECT_EQ(KF_GetRegionDisplay(r), 0);
}

TEST_F(TimelineAssignPage, ActiveRegionIsSentAndDisablesDisplay)
{
    assign({0, 1});
    open(kPage);
    sent();
    button("Active Region");
    EXPECT_EQ(GL_TimelineDisplayPriority, 1);
    EXPECT_EQ(sent(), std::vector<std::string>{"put Info@Operation Setup Data@Timeline Display Priority#1"});
    EXPECT_EQ(BT_GetLamp(49), 1);
    // While the active region has priority, the Display button is disabled; the second press gives
    // it back.
    EXPECT_TRUE(disabled(51));
    button("Active Region");
    EXPECT_EQ(GL_TimelineDisplayPriority, 0);
    EXPECT_EQ(sent(), std::vector<std::string>{"put Info@Operation Setup Data@Timeline Display Priority#0"});
    EXPECT_FALSE(disabled(51));
}

TEST_F(TimelineAssignPage, DeleteDropsTheRegionAndInsertBringsItBackWhereChosen)
{
    assign({0, 1, 2, 3});
    open(kPage);
    choose(1, 1);
    button("Priority@Delete");
    EXPECT_EQ(KF_GetRegionDisplay(1), 2);
    EXPECT_EQ(names(1, 1), (std::vector<std::string>{"M/E-1", "M/E-3", "P/P", ""}));
    // M/E-2 is row 1 of the region list; insert it at position 2.
    choose(2, 1);
    // The region list still offers M/E-2 after the delete, because it follows the assignment and
    // not the priority order.
    EXPECT_EQ(NB_GetVar(2), 2);
    // Row 2 holds P/P at this point. The insert takes that row and moves P/P down to row 3.
    choose(1, 2);
    button("Priority@Insert");
    EXPECT_EQ(names(1, 1), (std::vector<std::string>{"M/E-1", "M/E-3", "M/E-2", "P/P", ""}));
    EXPECT_EQ(KF_GetRegionDisplay(1), 0);
    EXPECT_EQ(cell(1, 2, 2), "ON");
}

TEST_F(TimelineAssignPage, InsertOnTheEmptyLastRowAppends)
{
    assign({0, 1, 2});
    open(kPage);
    choose(1, 0);
    button("Priority@Delete");
    EXPECT_EQ(names(1, 1), (std::vector<std::string>{"M/E-2", "M/E-3", ""}));
    // Row 2 is the empty last row here, so nothing is moved down and a new empty row follows the
    // appended region.
    choose(1, 2);
    knob(2, 1); // M/E-1
    EXPECT_EQ(LS_GetNowLine(2), 0);
    button("Priority@Insert");
    EXPECT_EQ(names(1, 1), (std::vector<std::string>{"M/E-2", "M/E-3", "M/E-1", ""}));
}

TEST_F(TimelineAssignPage, DefaultRestoresTheListingOrderAndEveryDisplay)
{
    assign({0, 1, 2});
    open(kPage);
    choose(1, 0);
    button("Priority@Delete");
    // After the delete, row 0 is M/E-2, so Default has two different states to undo: a deleted
    // M/E-1 and a hidden M/E-2.
    choose(1, 0);
    button("Display");
    button("Priority@Default");
    EXPECT_EQ(names(1, 1), (std::vector<std::string>{"M/E-1", "M/E-2", "M/E-3", ""}));
    EXPECT_EQ(names(1, 2), (std::vector<std::string>{"ON", "ON", "ON", ""}));
}

TEST_F(TimelineAssignPage, OutOfRangeRowsAndKnobValuesAreIgnored)
{
    assign({0, 1});
    open(kPage);
    // Both cursors start on row 1 and not on 0, so a bad value that was reset to the first row
    // would be noticed as well.
    choose(1, 1);
    choose(2, 1);
    for (int bad : {-1, 64, 1000})
        choose(1, bad);
    for (int bad : {-1, 2, 64})
        choose(2, bad);
    EXPECT_EQ(NB_GetVar(1), 2);
    EXPECT_EQ(NB_GetVar(2), 2);
    for (int bad : {0, 65, -3})
        knob(1, bad);
    for (int bad : {0, 3})
        knob(2, bad);
    EXPECT_EQ(LS_GetNowLine(1), 1);
    EXPECT_EQ(LS_GetNowLine(2), 1);
    // Insert without a region list row does nothing.
    KF_Init();
    // With no region assigned, list 2 is empty and list 1 consists of the empty last row, which
    // the insert must leave as it is.
    open(kPage);
    sent();
    button("Priority@Insert");
    EXPECT_EQ(TlAssign_RegionMax, 0);
    EXPECT_EQ(names(1, 1), std::vector<std::string>{""});
}

TEST_F(TimelineAssignPage, LeavingSendsTheDisplayAndPriorityOfEveryPositionEvenUnchanged)
{
    assign({0, 43, 12});
    open(kPage);
    sent();
    open(0x00110000);
    std::vector<std::string> lines;
    for (const std::string &l : sent())
        if (l.rfind("put Info@Operation Setup Data@Timeline Region ", 0) == 0)
            lines.push_back(l);
    // 64 positions with two lines each make 128. Position p has its display line at index 2(p - 1)
    // and its priority line right after it, so position 2 with region 43 is found at lines[3].
    // Unused positions carry 255 as the region. The assertion stops the test on a wrong count, as
    // the checks below index up to 127.
    ASSERT_EQ(lines.size(), 128u);
    EXPECT_EQ(lines[0], "put Info@Operation Setup Data@Timeline Region Display#1,0");
    EXPECT_EQ(lines[1], "put Info@Operation Setup Data@Timeline Region Priority#1,0");
    EXPECT_EQ(lines[3], "put Info@Operation Setup Data@Timeline Region Priority#2,43");
    EXPECT_EQ(lines[5], "put Info@Operation Setup Data@Timeline Region Priority#3,12");
    EXPECT_EQ(lines[7], "put Info@Operation Setup Data@Timeline Region Priority#4,255");
    EXPECT_EQ(lines[126], "put Info@Operation Setup Data@Timeline Region Display#64,0");
    EXPECT_EQ(lines[127], "put Info@Operation Setup Data@Timeline Region Priority#64,255");
}

} // namespace
