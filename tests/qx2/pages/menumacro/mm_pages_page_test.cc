// The menu-macro pages in-process: the register pages' buttons and lists
// and the Menu Macro Edit page's window, buttons and store.
#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/menumacro/menumacro.h"
#include "qx2/pages/menumacro/mm_edit_page.h"
#include "qx2/pages/menumacro/mm_pages.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/page.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Register n of events of the given line counts.
void fill(int n, std::initializer_list<int> events)
{
    // Expects register n to be empty, as after SetUp: the old chain is not released here, and an
    // empty list leaves r.events as it was.
    MenuMacroRegister &r = reg_data[n - 1];
    MenuMacroEvent *last = nullptr;
    // Counts through the whole register and does not restart per event, so {2, 3} gives L1 and L2
    // in the first event and L3 to L5 in the second. A cell's text thus tells its line number.
    int k = 0;
    for (int count : events) {
        auto *e = new MenuMacroEvent{last, nullptr, 0, 0, 0, 0, nullptr};
        for (int i = 0; i < count; i++) {
            char line[32];
            std::snprintf(line, sizeof line, "put L%d#1\n", ++k);
            mm_text_append(e->text, e->count, e->length, line);
        }
        // The previous link was set when the event was made; this adds the forward link, so the
        // chain can be walked both ways.
        if (last)
            last->next = e;
        else
            r.events = e;
        last = e;
    }
    // The count is of lines, not events: {250, 250, 250, 250} gives 1000.
    r.count = mm_chain_lines(r.events);
    std::snprintf(r.name, sizeof r.name, "R%d", n);
}

class MenuMacroPages : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        pages_kit::PageTest::SetUp();
        MenuMacro_Reset();
        // Register numbers start at 1 while reg_data starts at 0, so register n is reg_data[n - 1]
        // throughout these tests.
        register_list1 = register_list_num = register_from_list = register_to_list = 1;
        GL_MenuMacro_AT_Store = 0;
    }
    void TearDown() override
    {
        // A test may end with a window still up or with the edit page shown. Both are left before
        // the reset releases the menu-macro data, and the base class is torn down last, mirroring
        // SetUp.
        CloseWindow();
        CreatePage(0x00110000);
        MenuMacro_Reset();
        pages_kit::PageTest::TearDown();
    }
    static void open_edit()
    {
        // Clears a page request left over from earlier steps. The page is then shown under another
        // number than the one asked for: 0x71440102 becomes 0x71440002. A failed ASSERT here only
        // leaves this helper, not the calling test.
        GL_CreatePage = 0;
        ASSERT_EQ(CreatePage(0x71440102), 0);
        ASSERT_EQ(GL_NowPage, 0x71440002u);
    }
    static std::string cell(int list, int col, int r)
    {
        const char *t = LS_GetData(list, col, r);
        return t ? t : "";
    }
    static bool enabled(int id)
    {
        // A button that is not found counts as disabled.
        const ButtonEntry *b = BT_Find(id);
        return b && b->disable[7] == 0;
    }
};

TEST(MenuMacroEditWindow, StartOfTheTwoHundredFiftySixLines)
{
    struct Row {
        int selected, total, start;
    } rows[] = {
        {300, 1000, 172}, {150, 200, 0}, {128, 1000, 0}, {129, 1000, 1}, {900, 1000, 744}, {1, 1, 0}, {300, 300, 44},
    };
    for (const Row &r : rows)
        EXPECT_EQ(mm_edit_window_start(r.selected, r.total), r.start) << r.selected << " of " << r.total;
}

TEST_F(MenuMacroPages, EditPageFillsTheWindowAroundTheSelection)
{
    fill(1, {250, 250, 250, 250});
    register_list1 = 1;
    open_edit();
    EXPECT_EQ(GL_MenuMacro_Edit, 1);
    // Opening selects the last event, and its one-line-a-row list would otherwise be filled around
    // the end of the register.
    EXPECT_EQ(mm_sel_line, 1000);
    lmsg(LMSG_KNOBVAR, 1, 300);
    tick();
    EXPECT_EQ(cell(1, 0, 172), " 173");
    EXPECT_EQ(cell(1, 0, 427), " 428");
    EXPECT_EQ(cell(1, 0, 171), "");
    EXPECT_EQ(cell(1, 0, 428), "");
    EXPECT_EQ(cell(1, 1, 250), "  2"); // the first line of the second event
    EXPECT_EQ(cell(1, 1, 251), "   ");
    // The list shows a line without its leading "put ".
    EXPECT_EQ(cell(1, 2, 299), "L300#1\n");
    EXPECT_EQ(sel_event_no, 2);
}

TEST_F(MenuMacroPages, EditPageAllLinesOfAShortCopy)
{
    fill(2, {200});
    register_list1 = 2;
    open_edit();
    lmsg(LMSG_LISTSEL, 1, 149);
    tick();
    EXPECT_EQ(cell(1, 0, 0), "   1");
    EXPECT_EQ(cell(1, 0, 199), " 200");
}

TEST_F(MenuMacroPages, DeleteWithAllEventSelectEmptiesTheCopy)
{
    fill(3, {2, 3});
    register_list1 = 3;
    open_edit();
    press("LOCAL@Menu Macro@Reg@All Event Select");
    tick();
    EXPECT_EQ(GL_MenuMacro_SetAll, 1);
    // With every event selected, Delete empties the whole copy in one press and also drops the
    // selection flag, so a later Delete does not act on everything again.
    press("LOCAL@Menu Macro@Reg@Delete");
    tick();
    EXPECT_EQ(current_register_data, nullptr);
    EXPECT_EQ(register_event_max, 0);
    EXPECT_EQ(GL_MenuMacro_SetAll, 0);
    for (int id : {51, 52, 37, 53})
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_TRUE(enabled(54));
}

TEST_F(MenuMacroPages, InsertAfterDisabledOnNinetyNineEvents)
{
    MenuMacroRegister &r = reg_data[4];
    for (int i = 0; i < 99; i++) {
        // Each event is put in front of the chain, so the old head needs its previous link set to
        // the new one. The order does not matter, as all the events are alike.
        auto *e = new MenuMacroEvent{nullptr, r.events, 0, 0, 0, 0, nullptr};
        mm_text_append(e->text, e->count, e->length, "put X#1\n");
        if (r.events)
            r.events->previous = e;
        r.events = e;
    }
    r.count = 99;
    register_list1 = 5;
    open_edit();
    // The edit page opens with Auto Insert on. It has to be off so that the next line stays in the
    // current event and is left for the insert buttons.
    press("LOCAL@Menu Macro@Reg@Auto Insert"); // off
    EXPECT_EQ(GL_MenuMacro_AT_Store, 0);
    // Gives the recorder an event that could be inserted, while the copy already holds the 99
    // events a register may have.
    mm_protcol_get("put Y#1\n");
    tick();
    EXPECT_FALSE(enabled(50));
    EXPECT_FALSE(enabled(49));
    EXPECT_TRUE(enabled(52));
}

TEST_F(MenuMacroPages, IntervalKnobMarksTheCopyAndStoreWritesIt)
{
    fill(6, {1});
    register_list1 = 6;
    open_edit();
    EXPECT_EQ(GL_MenuMacro_Store, 0);
    double v = 0.3;
    // The knob value is passed by address, so v must live through the call. The handler has run
    // when lmsg returns, as the checks follow without a tick. The 0.3 seconds are kept as 300
    // thousandths.
    lmsg(LMSG_KNOBFVAR, 5, reinterpret_cast<intptr_t>(&v));
    EXPECT_EQ(GL_MenuMacro_Store, 1);
    EXPECT_EQ(CurrentDataWait, 300);
    // The wait belongs to the copy until the store writes it to entry 5, that of register 6; a
    // successful store also ends the editing.
    EXPECT_EQ(mm_register_store(6), 0);
    EXPECT_EQ(RegDataWaitList[5], 300);
    EXPECT_EQ(GL_MenuMacro_Edit, 0);
}

TEST_F(MenuMacroPages, AutoInsertFillsAnEmptyRegisterFromOtherPages)
{
    register_list1 = 7;
    open_edit();
    EXPECT_EQ(GL_MenuMacro_Edit, 1);
    EXPECT_EQ(GL_MenuMacro_AT_Store, 1);
    open(0x54320000); // another page: its touches are recorded
    mm_protcol_get("put A#1\n");
    // The raised count marks the end of a touch. Without it the second line would join the first
    // event, and the copy would hold one event, not two.
    MenuMacro_TouchCount++;
    mm_protcol_get("put B#1\n");
    MenuMacro_TouchCount++;
    EXPECT_EQ(register_event_max, 2);
    // Coming back to the edit page while editing goes on must keep the copy with its two recorded
    // events, not start again from the empty register.
    open_edit();
    tick();
    EXPECT_EQ(cell(1, 2, 1), "B#1\n");
    press("LOCAL@Menu Macro@Reg@Exit"); // changes: the question
    EXPECT_EQ(GL_MenuMacro_Edit, 1);
    // Closing the question unanswered leaves the copy in place, so it can still be stored.
    CloseWindow();
    EXPECT_EQ(mm_register_store(7), 0);
    EXPECT_EQ(reg_data[6].count, 2);
}

TEST_F(MenuMacroPages, RecallAndRunAnnouncesTheRun)
{
    fill(8, {1, 1});
    RegDataWaitList[7] = 500;
    register_list1 = 8;
    GL_MenuMacro_Current_No = 8;
    open(0x54310000);
    // Takes the lines sent so far, so that the first line read after the press is the one the run
    // sent.
    sent();
    // Row 7 is register 8, whose wait of 500 shows as 0.5; row 8 is register 9, which is empty and
    // marked E.
    EXPECT_EQ(cell(1, 1, 7), "R8");
    EXPECT_EQ(cell(1, 2, 7), " ");
    EXPECT_EQ(cell(1, 3, 7), "0.5 ");
    EXPECT_EQ(cell(1, 2, 8), "E");
    EXPECT_EQ(cell(3, 2, 1), "L2#1\n");
    EXPECT_TRUE(enabled(50));
    EXPECT_FALSE(enabled(51));
    press("LOCAL@Menu Macro@Register@Exec@Recall_Run");
    tick();
    EXPECT_EQ(GL_MenuMacro_Run, 1);
    std::vector<std::string> lines = sent();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "put Info@Menu Macro@Run#8");
    EXPECT_TRUE(enabled(51));
    EXPECT_FALSE(enabled(50));
}

TEST_F(MenuMacroPages, RangePagesSelectAndClamp)
{
    fill(5, {1});
    fill(6, {1});
    fill(7, {1});
    reg_data[4].lock = 1;
    open(0x54320000);
    // Row 4 selects register 5, and the count of 3 makes the range 5 to 7. Register 5 is locked,
    // so the press unlocks the whole range.
    lmsg(LMSG_LISTSEL, 1, 4);
    lmsg(LMSG_KNOBVAR, 3, 3);
    tick();
    press("LOCAL@Menu Macro@Register@Lock@Lock");
    tick();
    EXPECT_EQ(reg_data[4].lock, 0);
    EXPECT_EQ(reg_data[6].lock, 0);
    open(0x54360000);
    // A range of 10 starting at 95 would run past register 99, so the start is drawn back to 90.
    lmsg(LMSG_KNOBVAR, 1, 95);
    lmsg(LMSG_KNOBVAR, 3, 10);
    tick();
    EXPECT_EQ(register_list1, 90);
    lmsg(LMSG_LISTFLASH, 1);
    tick();
    EXPECT_EQ(register_list_num, 99);
    EXPECT_EQ(register_list1, 1);
}

TEST_F(MenuMacroPages, SetupSwitchesAndCounterStatus)
{
    open(0x54310099);
    // The button alternates between 1 and 2, and a second press does not go back to 0.
    press("LOCAL@Menu Macro@Reg@Recycle");
    EXPECT_EQ(SL_Reg_Recycle, 1);
    press("LOCAL@Menu Macro@Reg@Recycle");
    EXPECT_EQ(SL_Reg_Recycle, 2);
    press("LOCAL@Menu Macro@Reg@Recycle");
    EXPECT_EQ(SL_Reg_Recycle, 1);
    lmsg(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Menu Macro@Reg@Event"), reinterpret_cast<intptr_t>("1"));
    EXPECT_EQ(SL_Reg_Event, 1);
    double v = 2.5;
    // The pause is kept in seconds as given, unlike the register's wait, which is kept in
    // thousandths.
    lmsg(LMSG_KNOBFVAR, 4, reinterpret_cast<intptr_t>(&v));
    EXPECT_DOUBLE_EQ(event_pause_sec, 2.5);
}

} // namespace
