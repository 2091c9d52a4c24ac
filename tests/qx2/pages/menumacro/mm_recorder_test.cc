// The menu-macro recorder and the edit copy's operations.
#include "tests/qx2/pages/menumacro/mm_kit.h"

namespace {

using mm_kit::event;
using mm_kit::fill_register;
using mm_kit::lines_of;

class MenuMacroRecorder : public mm_kit::Fixture {
protected:
    static std::vector<std::string> current()
    {
        std::vector<std::string> out;
        // The lines lie one after another in a single buffer, each with its own terminator, so the
        // step is the length plus one. The text may be null while nothing is recorded.
        const char *p = current_event_data.text;
        for (int i = 0; p && i < current_event_data.count; i++, p += std::strlen(p) + 1)
            out.emplace_back(p);
        return out;
    }
};

// One line to classify, with the flag and the shown page that can change the answer. The result is
// 1 for a pause line, 0 for a line that may be recorded and -1 for a refused one.
struct ClassRow {
    const char *line;
    int unrestricted;
    uint32_t page;
    int result;
};

TEST_F(MenuMacroRecorder, Classification)
{
    // Only put and default lines are recorded; read and add are refused whatever they name. The
    // unrestricted flag lets Frame Mem saving through but not the SubMenuSite line, and Delete
    // Thumbnail is accepted on two of the three pages tried.
    const ClassRow rows[] = {
        {"Event@Pause Set#0.5\n", 0, 0, 1},
        {"put M/E-1@Wipe@Pattern#3\n", 0, 0, 0},
        {"default M/E-1@Wipe@Pattern\n", 0, 0, 0},
        {"read M/E-1@Wipe@Pattern\n", 0, 0, -1},
        {"add M/E-1@Wipe\n", 0, 0, -1},
        {"put File@Load#1\n", 0, 0, -1},
        {"put Info@Menu Macro@Run#3\n", 0, 0, -1},
        {"put Frame Mem@File@Save#1\n", 0, 0, -1},
        {"put Frame Mem@File@Save#1\n", 1, 0, 0},
        {"put TopMenu@SubMenuSite#1\n", 1, 0, -1},
        {"put Frame Mem@File@Delete Thumbnail#1\n", 0, 0x21210000, 0},
        {"put Frame Mem@File@Delete Thumbnail#1\n", 0, 0x25120000, 0},
        {"put Frame Mem@File@Delete Thumbnail#1\n", 0, 0x21220000, -1},
        // A text without "put " matches anywhere in a put line.
        {"put 2@Engineering Setup@System@X#1\n", 0, 0, -1},
        {"put M/E-1@Frame Mem@Clip@Rename#1\n", 0, 0, -1},
    };
    for (const ClassRow &row : rows) {
        SCOPED_TRACE(row.line);
        // Both are set for every row, or the values of the row before would decide the result.
        GL_MenuMacroUnrestrict = row.unrestricted;
        GL_NowPage = row.page;
        EXPECT_EQ(mm_protcol_invalid_check(row.line), row.result);
    }
}

TEST_F(MenuMacroRecorder, EveryRowOfTheRefusalTableRefusesAPutLine)
{
    const char *texts[] = {
        "Engineering Setup@System", "Frame Mem@External HDD", "put Device@DDR/VTR@File List",
        "put Engineering Setup@System", "put Engineering Setup@Panel@Maintenance", "put File@", "put Frame Mem@File",
        "put Frame Mem@Folder", "put Info@Active Indicator@", "put Info@Operation Setup Data@SRAM Map KeyCode",
        "put Info@Operation Setup Data@Group Name", "put Info@Operation Setup Data@Shortcut Name",
        "put Info@Status Report", "put Info@System Setup Data", "put Info@Initial Read Status",
        "put Info@Menu Macro@Report", "put Info@Self Diagnosis Notice@", "put Info@Menu Macro@Run",
        "put Info@Auto Load@", "put Info@Operation Setup Data@Screen Saver",
        "put Info@Operation Setup Data@Touch Buzz", "put Info@Operation Setup Data@Initial Menu Set",
        "put Info@Operation Setup Data@Import Path", "put Macro@", "put Option@Debug",
        "put Register@All Delete@Effect", "put TopMenu@SubMenuSite", "put 16@Frame Mem@Status",
        "put 32@Frame Mem@Status", "put Device@GPI Timeline@Tally Back", "put Device@P-BUS Timeline@Tally Back",
        "put Device@DDR/VTR@Cueup&Play@Tally Back", "Device@DDR/VTR@Timeline@Tally Back",
        "Engineering Setup@VQE@Device Interface@VQE2 GPI Input@GPI Enable",
        "Info@Operation Setup Data@Timeline Region Display", "Info@Operation Setup Data@Timeline Region Priority",
        "Engineering Setup@Panel@Config@10 Key Region Assign@Gxn", "Engineering Setup@Panel@Xpt Assign@Button Enable",
        "Frame Mem@Clip@Delete", "Frame Mem@Clip@Rename", "Info@Operation Setup Data@Auto Load",
        "Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format",
        "Engineering Setup@Switcher@Output@FC Adjust@FC Signal Format", "Frame Mem@Clip@Auto Extract",
    };
    // Fails when a text is added to or dropped from the list by accident.
    ASSERT_EQ(std::size(texts), 44u);
    for (const char *t : texts) {
        SCOPED_TRACE(t);
        // The texts without "put " get it in front, so that every line tried is a put line: "Frame
        // Mem@Clip@Delete" becomes "put Frame Mem@Clip@Delete#1".
        std::string line = std::strncmp(t, "put ", 4) == 0 ? std::string(t) + "#1\n" : "put " + std::string(t) + "#1\n";
        GL_MenuMacroUnrestrict = 0;
        EXPECT_EQ(mm_protcol_invalid_check(line.c_str()), -1);
        // With the unrestricted flag set, the same lines are all accepted except the SubMenuSite
        // one, which stays refused.
        GL_MenuMacroUnrestrict = 1;
        EXPECT_EQ(mm_protcol_invalid_check(line.c_str()), std::strstr(t, "TopMenu@SubMenuSite") ? -1 : 0);
    }
}

TEST_F(MenuMacroRecorder, OneTouchMakesOneEvent)
{
    SYS_VQEReference = 3;
    SYS_VQEChannel = 4;
    // The refused read line is dropped without splitting the touch, so the lines on either side of
    // it end up in one event.
    touch({"put A#1\n", "read A\n", "default B\n"});
    EXPECT_EQ(current(), (std::vector<std::string>{"put A#1\n", "default B\n"}));
    // The event carries the VQE reference and channel in force when it was recorded.
    EXPECT_EQ(current_event_data.vqe_reference, 3);
    EXPECT_EQ(current_event_data.vqe_channel, 4);
    // A touch whose lines are all refused leaves the current event.
    touch({"put File@Load#1\n", "read X\n"});
    EXPECT_EQ(current(), (std::vector<std::string>{"put A#1\n", "default B\n"}));
    // The touch count has moved on since the last recorded line, so an accepted line starts the
    // event afresh and does not append to it.
    touch({"put C#1\n"});
    EXPECT_EQ(current(), std::vector<std::string>{"put C#1\n"});
    // Lines while a knob forwards a value, or while a run goes on without
    // Run Recycle, are not recorded.
    GL_MM_Knob_Protcol = 1;
    // Ignoring a line also returns 0, as recording does, so only the unchanged current event shows
    // that nothing was recorded. A refused line returns -1.
    EXPECT_EQ(mm_protcol_get("put D#1\n"), 0);
    GL_MM_Knob_Protcol = 0;
    GL_MenuMacro_Run = 1;
    EXPECT_EQ(mm_protcol_get("put D#1\n"), 0);
    EXPECT_EQ(current(), std::vector<std::string>{"put C#1\n"});
    // With Run Recycle at 1, lines are recorded even though the run still goes on.
    SL_Reg_Recycle = 1;
    MenuMacro_TouchCount++;
    mm_protcol_get("put E#1\n");
    EXPECT_EQ(current(), std::vector<std::string>{"put E#1\n"});
    EXPECT_EQ(mm_protcol_get("put File@A#1\n"), -1);
}

TEST_F(MenuMacroRecorder, ThreeHundredLinesMakeTwoEventsWhileEditing)
{
    fill_register(1, {});
    mm_edit_start(1);
    GL_MenuMacro_AT_Store = 1;
    // Raised once before the loop and not within it, so all 300 lines belong to one touch and any
    // split comes from the limit on an event's size.
    MenuMacro_TouchCount++;
    for (int i = 0; i < 300; i++) {
        char line[32];
        std::snprintf(line, sizeof line, "put L%d#1\n", i);
        mm_protcol_get(line);
    }
    ASSERT_EQ(register_event_max, 2);
    EXPECT_EQ(current_register_data->count, 255);
    EXPECT_EQ(current_register_data->next->count, 45);
    EXPECT_EQ(current_event_data.count, 45);
}

TEST_F(MenuMacroRecorder, AddedPauses)
{
    // A Position line gets a pause after it even before the test switches the automatic pauses on.
    touch({"put M/E-1@Key1@Position#1,2\n"});
    EXPECT_EQ(current(), (std::vector<std::string>{"put M/E-1@Key1@Position#1,2\n", "Event@Pause Set#0.5\n"}));
    SL_Reg_Pause_Auto_Insert = 1;
    event_pause_sec = 1.2;
    // Now a pause of event_pause_sec follows each put line, written with one decimal; the default
    // line gets none.
    touch({"put A#1\n", "default B\n", "put C#1\n"});
    EXPECT_EQ(current(), (std::vector<std::string>{"put A#1\n", "Event@Pause Set#1.2\n", "default B\n", "put C#1\n",
                                                   "Event@Pause Set#1.2\n"}));
    // A pause line alone is an event of its own; the next line starts anew.
    mm_protcol_get("Event@Pause Set#3.0\n");
    EXPECT_EQ(current(), std::vector<std::string>{"Event@Pause Set#3.0\n"});
    SL_Reg_Pause_Auto_Insert = 0;
    // No touch has ended since the pause line, so it is the pause event itself that makes this
    // line start a new event.
    mm_protcol_get("put D#1\n");
    EXPECT_EQ(current(), std::vector<std::string>{"put D#1\n"});
}

TEST_F(MenuMacroRecorder, AutoInsertFillsTheCopyEventByEvent)
{
    // Starting an edit switches Auto Insert on, although the fixture left it off.
    mm_edit_start(2); // an empty register
    EXPECT_EQ(GL_MenuMacro_Edit, 1);
    EXPECT_EQ(GL_MenuMacro_AT_Store, 1);
    // The first line appends an event to the copy and the second extends that same event, so two
    // touches give two events with three lines in all.
    touch({"put A#1\n", "put B#1\n"});
    touch({"put C#1\n"});
    ASSERT_EQ(register_event_max, 2);
    EXPECT_EQ(lines_of(current_register_data), (std::vector<std::string>{"put A#1\n", "put B#1\n"}));
    EXPECT_EQ(lines_of(current_register_data->next), std::vector<std::string>{"put C#1\n"});
    // The selection follows the newest event. Its first line is 3, after the two lines of the
    // first event.
    EXPECT_EQ(sel_event_no, 2);
    EXPECT_EQ(mm_sel_line, 3);
    EXPECT_EQ(GL_MenuMacro_Store, 1);
    CurrentDataWait = 800;
    // The register number may carry a fraction, which is cut off, not rounded: 2.7 stores into
    // register 2, so reg_data[1] is the one to look at.
    EXPECT_EQ(mm_register_store(2.7), 0);
    EXPECT_EQ(reg_data[1].count, 3);
    EXPECT_EQ(RegDataWaitList[1], 800);
    EXPECT_EQ(GL_MenuMacro_Edit, 0);
    EXPECT_TRUE(root.exists("/mnt/data/Menu_Macro_tmp/mm_reg02.tmp"));
}

TEST_F(MenuMacroRecorder, NinetyNineEventsRefuseInsertAndContinuation)
{
    MenuMacroRegister &r = reg_data[0];
    for (int i = 0; i < 99; i++) {
        MenuMacroEvent *e = event({"put X#1\n"});
        // Built from the back by putting each event in front of the chain, with both links kept
        // right.
        e->next = r.events;
        if (r.events)
            r.events->previous = e;
        r.events = e;
    }
    r.count = 99;
    mm_edit_start(1);
    // The first line is refused for want of room. The second continues the same touch and must not
    // be added to the last old event instead, so the chain keeps its 99 lines.
    touch({"put A#1\n", "put B#1\n"});
    EXPECT_EQ(register_event_max, 99);
    EXPECT_EQ(GL_MM_AT_Store_Enable, 0);
    EXPECT_EQ(mm_chain_lines(current_register_data), 99);
    EXPECT_EQ(mm_event_set_after(), -1);
}

TEST_F(MenuMacroRecorder, EditOperations)
{
    fill_register(1, {2, 3, 1});
    mm_edit_start(1);
    // Editing starts with the last event selected, and mm_sel_line is that event's first line: 2 +
    // 3 + 1 = 6.
    EXPECT_EQ(sel_event_no, 3);
    EXPECT_EQ(mm_sel_line, 6);
    // With Auto Insert off, the touch only fills the current event and leaves the copy to the
    // operations below.
    GL_MenuMacro_AT_Store = 0;
    touch({"put N#1\n"});

    // Insert before the second event.
    sel_event_no = 2;
    EXPECT_EQ(mm_event_set_before(), 0);
    EXPECT_EQ(register_event_max, 4);
    EXPECT_EQ(sel_event_no, 2);
    EXPECT_EQ(mm_sel_line, 3);
    EXPECT_EQ(lines_of(current_register_data->next), std::vector<std::string>{"put N#1\n"});
    // Works the event number out again from the selected line, so the two must agree.
    EXPECT_EQ(mm_current_register_event_no_get(), 2);

    // Modify the third (old second) event.
    sel_event_no = 3;
    EXPECT_EQ(mm_event_set_modify(), 0);
    EXPECT_EQ(register_event_max, 4);
    EXPECT_EQ(mm_sel_line, 4);
    EXPECT_EQ(mm_chain_lines(current_register_data), 2 + 1 + 1 + 1);

    // Continue: the selected event takes over the current event's lines.
    mm_protcol_get("put M#1\n");
    sel_event_no = 1;
    mm_event_set_contnue();
    EXPECT_EQ(lines_of(current_register_data), std::vector<std::string>{"put M#1\n"});
    EXPECT_EQ(current_register_data->vqe_reference, 0);

    // Deleting: the last of several, the middle, the first, the only one.
    sel_event_no = 4;
    // By now the four events have one line each, so event and line numbers coincide. Deleting the
    // last event moves the selection to the one before it.
    EXPECT_EQ(mm_event_del(), 0);
    EXPECT_EQ(register_event_max, 3);
    EXPECT_EQ(sel_event_no, 3);
    EXPECT_EQ(mm_sel_line, 3);
    sel_event_no = 2;
    // Deleting in the middle keeps the number 2, which now means the event that followed.
    mm_event_del();
    EXPECT_EQ(sel_event_no, 2);
    EXPECT_EQ(mm_sel_line, 2);
    sel_event_no = 1;
    mm_event_del();
    EXPECT_EQ(mm_sel_line, 1);
    EXPECT_EQ(register_event_max, 1);
    // Deleting the only event leaves no chain, and both selections go to 0, a value that stands
    // for nothing selected since numbering starts at 1. There is then no event to modify.
    mm_event_del();
    EXPECT_EQ(current_register_data, nullptr);
    EXPECT_EQ(sel_event_no, 0);
    EXPECT_EQ(mm_sel_line, 0);
    EXPECT_EQ(mm_event_set_modify(), -1);
    EXPECT_EQ(GL_MM_AT_Store_Enable, 0);
}

TEST_F(MenuMacroRecorder, DeletingTheLastOfThreeSelectsTheSecond)
{
    fill_register(1, {2, 3, 4});
    mm_edit_start(1);
    EXPECT_EQ(mm_event_del(), 0);
    EXPECT_EQ(sel_event_no, 2);
    EXPECT_EQ(mm_sel_line, 3);
}

TEST_F(MenuMacroRecorder, StoreRefusals)
{
    fill_register(1, {2});
    mm_edit_start(1);
    reg_data[4].lock = 1;
    // A refusal returns 1, leaves its reason in mm_store_error and does not end the edit. Reason 1
    // is a locked destination.
    EXPECT_EQ(mm_register_store(5), 1);
    EXPECT_EQ(mm_store_error, 1);
    // Cleared by hand so that the next reason is seen to be set by the next call.
    mm_store_error = 0;
    // Filled directly, past the recorder's limit of 255 lines an event. Its 9999 lines, the 2 of
    // register 1 and the 2 of the copy would make 10003 in all, and the store is refused with
    // reason 2.
    fill_register(9, {3333, 3333, 3333});
    EXPECT_EQ(mm_register_store(6), 1);
    EXPECT_EQ(mm_store_error, 2);
    EXPECT_EQ(GL_MenuMacro_Edit, 1);
    // Registers start at 1, so 0 is refused as well.
    EXPECT_EQ(mm_register_store(0), 1);
}

TEST_F(MenuMacroRecorder, ExitWithoutChangesEndsAtOnce)
{
    fill_register(1, {2});
    // The exit asks for this page through GL_CreatePage, so it needs a value that can be told from
    // the fixture's 0.
    GL_PrevPage = 0x22220000;
    mm_edit_start(1);
    // Nothing was changed, so the copy is released and the edit ended without a question.
    EXPECT_EQ(mm_current_register_exit(), 0);
    EXPECT_EQ(GL_MenuMacro_Edit, 0);
    EXPECT_EQ(current_register_data, nullptr);
    EXPECT_EQ(GL_CreatePage, 0x22220000u);
}

} // namespace
