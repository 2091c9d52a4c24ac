// The Switcher Config page: what it reads and subscribes, the output list
// with its model and Multi Program 2 rules, the M/E Config lamps and
// puts, the two confirmation panes, and the lock and model conditions.
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/swr/config/swr_config.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <cstring>
#include <string>
#include "tests/support/bytes.h"

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

constexpr uint32_t kConfig = 0x73310000;
const char *const kOutList = "Engineering Setup@Switcher@Config@M/E Output Assign@List";

class ConfigPage : public PageTest {
protected:
    // The page opened and what its creation sent taken away.
    Lines open_config()
    {
        // Expected, not asserted: gtest's ASSERT macros cannot be used in a function that returns
        // a value.
        EXPECT_EQ(open(kConfig), kConfig);
        return sent();
    }
    static std::string cell(int column, int row)
    {
        const char *t = LS_GetData(1, column, row);
        return t ? t : "(null)";
    }
};

TEST_F(ConfigPage, CreationReadsAndSubscribesInOrderAndDestructionRemovesTwo)
{
    Lines lines = open_config();
    const Lines want = {
        "add Engineering Setup@Switcher@Config@Switching Timing",
        "read Engineering Setup@Switcher@Config@M/E Config@M/E-1",
        "read Engineering Setup@Switcher@Config@M/E Config@M/E-2",
        "read Engineering Setup@Switcher@Config@M/E Config@M/E-3",
        "read Engineering Setup@Switcher@Config@M/E Config@P/P",
        "add Engineering Setup@Switcher@Config@Recall M/E Config",
        "read Engineering Setup@Switcher@Config@M/E Output Assign@List",
        "add Engineering Setup@Switcher@Config@System Phase@Phase",
        "read Engineering Setup@Switcher@Config@VQE Wipe Sub Enable",
        "read Engineering Setup@Switcher@Config@MP2 Re-Entry",
    };
    // The verb decides what happens on leaving: the test expects a "remove" for Phase and
    // Switching Timing, which were added, and none for the paths that were only read.
    EXPECT_TRUE(in_order(lines, want)) << testing::PrintToString(lines);
    // Bank names in the list, empty output cells, the phase row's label.
    for (int r = 0; r < 4; r++) {
        // Column 0 holds the bank name and columns 1 to 6 hold Out1 to Out6. The outputs stay
        // empty until a list value is notified.
        EXPECT_EQ(cell(0, r), swrcnf::SwcnfOutTable[r]);
        for (int k = 1; k <= 6; k++)
            EXPECT_EQ(cell(k, r), "");
    }
    EXPECT_STREQ(LS_GetData(2, 0, 0), "System Phase");
    // The phase knob stands in the column on an unlocked page.
    char path[256] = "";
    // Returns 3 for the knob found here, and -1 when the page has no such knob, as the locked page
    // shows below.
    EXPECT_EQ(NB_GetKnob_info("Phase", path, nullptr, sizeof path), 3);
    EXPECT_STREQ(path, "Engineering Setup@Switcher@Config@System Phase@Phase");

    ASSERT_EQ(open(0x00110000), 0x00110000u);
    // Opening another page destroys this one. Only the "remove" lines are kept, so what the new
    // page sends does not disturb the checks.
    Lines gone = with_verbs(sent(), {"remove"});
    EXPECT_TRUE(has(gone, "remove Engineering Setup@Switcher@Config@System Phase@Phase"));
    EXPECT_TRUE(has(gone, "remove Engineering Setup@Switcher@Config@Switching Timing"));
    for (const std::string &l : gone) {
        EXPECT_EQ(l.find("M/E Config@"), std::string::npos) << l;
        EXPECT_EQ(l.find("Output Assign@List"), std::string::npos) << l;
        EXPECT_EQ(l.find("VQE Wipe Sub Enable"), std::string::npos) << l;
        EXPECT_EQ(l.find("MP2 Re-Entry"), std::string::npos) << l;
    }
}

TEST_F(ConfigPage, OutputListRowsWithModelAndMultiProgram2Rules)
{
    // In each value the first field names the bank and so the row; the six after it are Out1 to
    // Out6. model and mp2_bank decide how those six are altered.
    struct Case {
        const char *name;
        int model;
        int mp2_bank; // bank index in Multi Program 2 mode, -1 none
        const char *value;
        int row;
        const char *cells[6];
    } cases[] = {
        {"plain", 64, -1, "M/E-2,PGM1,PVW,CLEAN,K-PVW1,PGM2,N/A", 1, {"PGM1", "PVW", "CLEAN", "K-PVW1", "PGM2", "N/A"}},
        {"cut to seven", 64, -1, "P/P,SUB CLEAN,PGM1,PGM2,PGM3,PGM4,PVW", 3,
         {"SUB CLE", "PGM1", "PGM2", "PGM3", "PGM4", "PVW"}},
        {"model 256 Out5 Out6", 256, -1, "M/E-1,PGM1,PGM2,PVW,CLEAN,K-PVW1,K-PVW2", 0,
         {"PGM1", "PGM2", "PVW", "CLEAN", "--", "--"}},
        {"mp2 PVW reads PVW1", 64, 2, "M/E-3,PVW,PVW2,PGM1,PVW,PGM3,PGM4", 2,
         {"PVW1", "PVW2", "PGM1", "PVW1", "PGM3", "PGM4"}},
        {"mp2 of another bank", 64, 0, "M/E-3,PVW,PVW2,PGM1,PVW,PGM3,PGM4", 2,
         {"PVW", "PVW2", "PGM1", "PVW", "PGM3", "PGM4"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        switcher(c.model);
        // The flags are not in bank order: P/P is at index 0 and M/E-1 to M/E-3 are at 1 to 3. For
        // mp2_bank 2 (M/E-3) this sets index 3 and clears the other three, so nothing remains from
        // the previous case.
        for (int b = 0; b < 4; b++)
            multiprogram2_me[(b + 1) % 4] = b == c.mp2_bank;
        open_config();
        notify(testsupport::concat({kOutList, "#", c.value}));
        // Names are cut to seven characters, so "SUB CLEAN" becomes "SUB CLE". In the Multi
        // Program 2 case a plain "PVW" becomes "PVW1" while "PVW2" is left as it is, and only when
        // the flagged bank is the one in the value.
        for (int k = 0; k < 6; k++)
            EXPECT_EQ(cell(k + 1, c.row), c.cells[k]) << "Out" << k + 1;
        // The change is made in the stored table, not just on the screen: Out1 holds "PVW1" there
        // in the Multi Program 2 case.
        EXPECT_EQ(std::string(swrcnf::SwcnfOut[c.row].out[0]), c.cells[0]);
    }
}

TEST_F(ConfigPage, BadOutputListValuesAreRefusedAndLogged)
{
    open_config();
    // A good row goes in first. Without it, a refused value that emptied row 0 could not be told
    // from one that left it alone.
    notify(std::string(kOutList) + "#M/E-1,A,B,C,D,E,F");
    const char *bad[] = {
        "M/E-1,A,B,C,D,E",       // six fields
        "M/E-1,A,B,C,D,E,F,G",   // eight fields
        "M/E-4,A,B,C,D,E,F",     // no such bank
        "",                      // nothing
        "KILL",                  // not a list of this page
    };
    // A to F must survive in row 0 and rows 1 to 3 must stay empty, so a value applied to the
    // wrong bank fails too.
    for (const char *v : bad) {
        SCOPED_TRACE(v);
        notify(std::string(kOutList) + "#" + v);
        EXPECT_EQ(cell(1, 0), "A");
        EXPECT_EQ(cell(6, 0), "F");
        for (int r = 1; r < 4; r++)
            EXPECT_EQ(cell(1, r), "");
    }
    EXPECT_NE(log().find("swcnf_list: 6 fields, 7 wanted: M/E-1,A,B,C,D,E"), std::string::npos);
    EXPECT_NE(log().find("swcnf_list: 8 fields, 7 wanted"), std::string::npos);
    EXPECT_NE(log().find("swcnf_list: unknown bank: M/E-4,A,B,C,D,E,F"), std::string::npos);
    // swcnf_list_set refuses the same values and never applies "PVW1".
    multiprogram2_me[1] = 1;
    // Index 1 is M/E-1, so this bank is now in Multi Program 2 mode, where a notification would
    // store "PVW1". The direct call returns 0 for accepted and keeps the text "PVW".
    EXPECT_EQ(swrcnf::swcnf_list_set("M/E-1,PVW,B,C,D,E,F"), 0);
    EXPECT_STREQ(swrcnf::SwcnfOut[0].out[0], "PVW");
    EXPECT_EQ(swrcnf::swcnf_list_set("M/E-1,A,B"), -1);
    EXPECT_EQ(swrcnf::swcnf_list_set("X,A,B,C,D,E,F"), -1);
    EXPECT_EQ(swrcnf::swcnf_list_set(nullptr), -1);
    // The three refused calls, each returning -1, have left the last accepted value in place.
    EXPECT_STREQ(swrcnf::SwcnfOut[0].out[0], "PVW");
}

TEST_F(ConfigPage, OutputCellsAreEmptiedAtEachCreationButMEConfigStays)
{
    open_config();
    notify(std::string(kOutList) + "#P/P,PGM1,PGM2,PGM3,PGM4,PVW,CLEAN");
    notify("Engineering Setup@Switcher@Config@M/E Config@P/P#DSK");
    EXPECT_STREQ(swrcnf::SwcnfOut[3].out[0], "PGM1");
    // The second creation empties the output cells but not the bank names. MEConfig keeps its text
    // across it, so a test may find M/E settings stored before its page was opened.
    open_config();
    EXPECT_STREQ(swrcnf::SwcnfOut[3].out[0], "");
    EXPECT_STREQ(swrcnf::SwcnfOut[3].name, "P/P");
    EXPECT_STREQ(swrcnf::MEConfig[3], "DSK");
}

TEST_F(ConfigPage, MEConfigLampsFollowTheCursorBankAndButtonsPutForTheSelectedBank)
{
    open_config();
    // Cursor on M/E-1 after creation: its notification lights the lamp.
    notify("Engineering Setup@Switcher@Config@M/E Config@M/E-1#Multi Program");
    EXPECT_STREQ(swrcnf::MEConfig[0], "Multi Program");
    EXPECT_EQ(BT_GetOnOff(34), 1);
    EXPECT_EQ(BT_GetOnOff(33), 0);
    // Another bank's notification is kept but lights nothing.
    notify("Engineering Setup@Switcher@Config@M/E Config@P/P#DSK");
    // The value is stored although the cursor is elsewhere; choosing P/P further down lights lamp
    // 35 from it.
    EXPECT_STREQ(swrcnf::MEConfig[3], "DSK");
    EXPECT_EQ(BT_GetOnOff(34), 1);
    EXPECT_EQ(BT_GetOnOff(35), 0);
    // Unknown bank: nothing stored, logged.
    notify("Engineering Setup@Switcher@Config@M/E Config@M/E-9#Standard");
    EXPECT_NE(log().find("swcnf_meconfig: unknown bank: M/E-9#Standard"), std::string::npos);
    for (int b = 0; b < 4; b++)
        EXPECT_STRNE(swrcnf::MEConfig[b], "Standard");
    // Button 35 stays disabled until P/P is selected.
    EXPECT_EQ(bt_state(35), 1);
    // Takes away what creation and the notifications sent, so the next comparison can ask for
    // exactly one line.
    sent();
    press_value("LOCAL@Engineering Setup@Switcher@Config@M/E Config", "Standard");
    // The button's own path names no bank. It is added from the selected list row, here M/E-1.
    EXPECT_EQ(sent(), Lines{"put Engineering Setup@Switcher@Config@M/E Config@M/E-1#Standard"});

    // P/P selected: its lamp, DSK enabled.
    LS_SetNowLine(1, 3);
    lmsg(LMSG_LISTSEL, 1, 3);
    // No new notification is needed: the lamp comes from the "DSK" stored for P/P earlier. Button
    // 35 is enabled by the same selection.
    EXPECT_EQ(BT_GetOnOff(35), 1);
    EXPECT_EQ(bt_state(35), 0);
    press_value("LOCAL@Engineering Setup@Switcher@Config@M/E Config", "DSK");
    EXPECT_EQ(sent(), Lines{"put Engineering Setup@Switcher@Config@M/E Config@P/P#DSK"});
    // M/E-2: DSK disabled again, Multi Program 2 enabled.
    LS_SetNowLine(1, 1);
    lmsg(LMSG_LISTSEL, 1, 1);
    EXPECT_EQ(bt_state(35), 1);
    EXPECT_EQ(bt_state(36), 0);
    // A row past the banks is ignored.
    lmsg(LMSG_LISTSEL, 1, 4);
    // Row 4 is one past P/P. If it were taken as a bank, the state of button 35 left by M/E-2
    // could change.
    EXPECT_EQ(bt_state(35), 1);
    // No row selected: nothing is sent.
    LS_SetNowLine(1, -1);
    press_value("LOCAL@Engineering Setup@Switcher@Config@M/E Config", "Standard");
    EXPECT_TRUE(sent().empty());
}

TEST_F(ConfigPage, SelectionOnlyMovesTheLampInDualLinkOnModel256AndWhenLocked)
{
    // In these three conditions a selection still moves the lamp but no longer enables or disables
    // buttons 35 and 36. The line value 6 is what selects dual link.
    struct Case {
        const char *name;
        int model, line;
        bool locked;
    } cases[] = {
        {"dual link", 64, 6, false},
        {"model 256", 256, 0, false},
        {"locked", 64, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        switcher(c.model, c.line);
        // The lock file is written in both branches, before the page opens, so a case never runs
        // with the lock of an earlier one.
        if (c.locked)
            lock_file(root, {kConfig});
        else
            lock_file(root, {});
        open_config();
        // Stored for P/P while the cursor is on M/E-1, so lamp 33 can light only once row 3 is
        // selected.
        notify("Engineering Setup@Switcher@Config@M/E Config@P/P#Standard");
        // The starting state differs by case, disabled in dual link and under the lock but hidden
        // on model 256, so it is recorded here instead of written as a number.
        const int before35 = bt_state(35), before36 = bt_state(36);
        LS_SetNowLine(1, 3);
        lmsg(LMSG_LISTSEL, 1, 3);
        EXPECT_EQ(BT_GetOnOff(33), 1);
        // On an unlocked model 64 page without dual link, choosing P/P would enable button 35.
        EXPECT_EQ(bt_state(35), before35);
        LS_SetNowLine(1, 0);
        lmsg(LMSG_LISTSEL, 1, 0);
        // Back on M/E-1 the lamp goes out, which relies on no "Standard" being stored for that
        // bank.
        EXPECT_EQ(BT_GetOnOff(33), 0);
        EXPECT_EQ(bt_state(35), before35);
        EXPECT_EQ(bt_state(36), before36);
    }
}

// Lock file marking 7331.0: the page opens with buttons 19, 20, 33-36, 38
// and 54 disabled and no Phase knob; its page jumps stay usable.
TEST_F(ConfigPage, LockedConfigPageDisablesItsSettingsHasNoPhaseKnobAndKeepsItsJumps)
{
    lock_file(root, {kConfig});
    open_config();
    for (int id : {19, 20, 33, 34, 35, 36, 38, 54})
        EXPECT_EQ(bt_state(id), 1) << id;
    for (int id : {18, 21, 22, 49, 50, 51, 52, 53})
        EXPECT_EQ(bt_state(id), 0) << id;
    // With no path wanted, null and size 0 are passed and only the result counts; -1 means there
    // is no such knob.
    EXPECT_EQ(NB_GetKnob_info("Phase", nullptr, nullptr, 0), -1);
    // Jump 50 (PGM Config) by a touch on the button.
    touch(252, 480);
    // The touch leaves a page request, which has to be followed before Page is the new page.
    ASSERT_TRUE(follow_page_request());
    ASSERT_NE(Page, nullptr);
    EXPECT_EQ(Page->id, 0x73310102u);
}

// On model 256 Out5 and Out6 read "--" and buttons 19, 35, 36, 38 and 54
// are hidden.
TEST_F(ConfigPage, Model256ShowsDashesInOut5AndOut6AndHidesFiveButtons)
{
    switcher(256);
    open_config();
    // Each value carries real names for Out5 and Out6, so the dashes checked below must come from
    // the model rule and not from missing data.
    for (const char *bank : {"M/E-1", "M/E-2", "M/E-3", "P/P"})
        notify(std::string(kOutList) + "#" + bank + ",PGM1,PGM2,PVW,CLEAN,K-PVW1,K-PVW2");
    for (int r = 0; r < 4; r++) {
        EXPECT_EQ(cell(4, r), "CLEAN");
        EXPECT_EQ(cell(5, r), "--");
        EXPECT_EQ(cell(6, r), "--");
    }
    for (int id : {19, 35, 36, 38, 54})
        EXPECT_EQ(bt_state(id), 2) << id;
    for (int id : {18, 21, 22, 33, 34, 49, 50, 51, 53})
        EXPECT_EQ(bt_state(id), 0) << id;
}

TEST_F(ConfigPage, ModelAndModeConditionsOfTheButtons)
{
    // States are 1 disabled, 2 hidden and 0 usable. Button 35 is disabled even on a plain model 64
    // because the cursor starts on M/E-1, and button 20 is usable in the 3D case alone.
    struct Case {
        const char *name;
        int model, line, p3g, mode3d;
        std::vector<int> disabled, hidden, usable;
    } cases[] = {
        {"model 64", 64, 0, 0, 0, {20, 35}, {}, {18, 19, 21, 22, 33, 34, 36, 38, 49, 50, 51, 52, 53, 54}},
        {"3D mode", 64, 0, 0, 1, {52, 35}, {}, {20, 18}},
        {"1080P 3G", 64, 0, 1, 0, {18, 20}, {}, {52}},
        {"dual link", 64, 6, 0, 0, {18, 19, 34, 35, 36, 38, 52, 54, 20}, {}, {21, 22, 33, 49, 50, 51, 53}},
        {"model 1", 1, 0, 0, 0, {20, 35}, {53}, {52}},
        {"model 2", 2, 0, 0, 0, {20, 35}, {53}, {52}},
        {"model 4", 4, 0, 0, 0, {20, 35}, {53}, {52}},
        {"model 8", 8, 0, 0, 0, {20, 35}, {53}, {52}},
        {"model 128", 128, 0, 0, 0, {20, 35}, {}, {53}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The fourth argument turns 1080P 3G on. It and the 3D mode are set before the page opens,
        // since the states are read straight after creation.
        switcher(c.model, c.line, 0, c.p3g);
        SYS_3DMode = c.mode3d;
        open_config();
        for (int id : c.disabled)
            EXPECT_EQ(bt_state(id), 1) << id;
        for (int id : c.hidden)
            EXPECT_EQ(bt_state(id), 2) << id;
        for (int id : c.usable)
            EXPECT_EQ(bt_state(id), 0) << id;
    }
    // SYS_3DMode is a plain global. The loop uses EXPECT, which does not leave the function, so a
    // failed check still reaches this reset.
    SYS_3DMode = 0;
}

TEST_F(ConfigPage, PhaseAndSwitchingTimingTextsAreShown)
{
    switcher(64, 6);
    open_config();
    notify("Engineering Setup@Switcher@Config@System Phase@Phase#12.50");
    notify("Engineering Setup@Switcher@Config@Switching Timing#Field1 and more than fifteen");
    EXPECT_STREQ(LS_GetData(2, 1, 0), "12.50");
    // The timing text is cut to 15 characters: "Field1 and more" is exactly that long. The shorter
    // phase text is shown whole.
    EXPECT_STREQ(LS_GetData(3, 0, 0), "Field1 and more");
}

// Switching VQE Wipe Sub Enable or MP2 Free Re-Entry on asks first; off
// is put at once.
TEST_F(ConfigPage, VqeWipeSubEnableAndMp2FreeReEntryAskBeforeOnNotOff)
{
    // item is the last part of the path and title is the pane's heading. They differ for the
    // second case: "MP2 Re-Entry" in the path, "MP2 Free Re-Entry" on the pane.
    struct Case {
        const char *name, *item, *title, *text;
        int button;
    } cases[] = {
        {"VQE Wipe Sub Enable", "VQE Wipe Sub Enable", "VQE Wipe Sub Enable",
         "<This note is applied only for Sub region>\n\n\t\t\t\t\t\tThis operation enables a function of recalling\n"
         "\t\t\t\t\t\tVQE wipe in a Snapshot/Effect in the Sub\n\t\t\t\t\t\tregion.\n\t\t\t\t\t\tPlease note it will "
         "cause a picture flash in\n\t\t\t\t\t\t1 frame on recalling the Snapshot/Effect.\n\n\t\t\t\t\t\tAre you sure "
         "you want to continue this\n\t\t\t\t\t\toperation?",
         54},
        {"MP2 Free Re-Entry", "MP2 Re-Entry", "MP2 Free Re-Entry",
         "When this mode is enabled, the limitation of\nre-entry selection is removed. Be aware in\nthis condition the "
         "following could happen:\n- The picture may shift downwards\n- Memory recalls resulting in cyclic "
         "re-entry\n   may not be executed as expected\n- There may be picture disturbance due to\n   the condition of "
         "crosspoint selection\n\nAre you sure you want to continue this\noperation?",
         19},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open_config();
        const std::string path = std::string("Engineering Setup@Switcher@Config@") + c.item;
        const std::string local = "LOCAL@" + path;
        // Fixes the starting state, because the press acts on the value last notified: from false
        // it asks, from true it puts "false" directly.
        notify(path + "#false");
        EXPECT_EQ(BT_GetOnOff(c.button), 0);
        // Off: the pane asks; No sends nothing.
        press(local.c_str());
        // Answer 2 is No and 1 is Yes. The returned record keeps the title and text of the pane,
        // so they can be compared after it was answered.
        PaneSeen no = answer_pane(2);
        ASSERT_TRUE(no.open);
        EXPECT_EQ(no.title, c.title);
        EXPECT_EQ(no.text, c.text);
        EXPECT_TRUE(sent().empty());
        // Yes puts "true".
        press(local.c_str());
        // The No above closed the pane, so a second press has to open it afresh.
        ASSERT_TRUE(answer_pane(1).open);
        EXPECT_EQ(sent(), Lines{"put " + path + "#true"});
        // Lit: "false" at once, no pane.
        notify(path + "#true");
        // The lamp is lit by the notification. The "true" just put is only a request, and the test
        // plays the part that reports it back.
        EXPECT_EQ(BT_GetOnOff(c.button), 1);
        press(local.c_str());
        // An active pane id of 0 means no pane is open, so switching off did not ask.
        EXPECT_EQ(Pane_GetActiveID(), 0);
        EXPECT_EQ(sent(), Lines{"put " + path + "#false"});
        // An answer for a pane of somebody else does nothing.
        lmsg(LMSG_PANEQUIT, 4242, 1);
        // The message carries 1, the Yes answer, so the foreign pane id alone must keep the page
        // from putting "true".
        EXPECT_TRUE(sent().empty());
    }
}

} // namespace
