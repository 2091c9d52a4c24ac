// Master snapshot and shotbox mirrors, Store/Recall and Store Edit pages.
#include "qx2/objects/objects.h"
#include "qx2/pages/registers/masterss.h"
#include "qx2/pages/registers/shotbox.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/master_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using master_kit::master_value;
using master_kit::shotbox_value;

// Exercises the master snapshot and shotbox registers from the list line to the line sent back.
// List lines fill the mirrors Master and Shotbox, either by a direct call or by a notification;
// the pages show the mirrors and are driven by touches, knobs and button messages. A Store Edit
// page changes its own copy, MasterEdit or ShotboxEdit, while the mirror keeps the stored values
// until a new list line arrives. The line checks depend on order, since reading the sent lines
// also uses them up.
const std::string kMasterList = "Snapshot@Master Snapshot@Store/Recall@List#";
const std::string kShotboxList = "Shotbox@Register@Store/Recall@List#";
const char kLockedWarning[] = "This operation will be cancelled, because the\nregister is locked.\n\nPlease change the "
                              "register status to be\nunlocked first.";

// The lines that write or read a register (the knob assignments that
// follow the knob layout left out).
std::vector<std::string> register_lines(const std::vector<std::string> &lines)
{
    std::vector<std::string> out;
    for (const std::string &l : lines)
        if (l.rfind("put ", 0) == 0 || l.find("Master Snapshot") != std::string::npos ||
            l.find("Shotbox@") != std::string::npos)
            out.push_back(l);
    return out;
}

// The message pane open on top, or null.
const PaneNode *open_pane()
{
    // An id of 0 means that no pane is open, so it is not looked up.
    const int id = Pane_GetActiveID();
    return id ? Pane_Find(id) : nullptr;
}

// Stands for a run of empty fields. A master store line has 25 region fields after the number, so
// with only the first one filled 24 commas follow it.
std::string commas(int n) { return std::string(n, ','); }

class MasterMirror : public master_kit::PageFixture {};

TEST_F(MasterMirror, ListLinesFillTheMirror)
{
    // The pairs in each line are region index and snapshot number, and the three last columns read
    // regions 0, 20 and 24. A name is cut to 11 characters, so the long one ends as TWENTYCHARA,
    // and a negative number such as -4 is kept with its sign.
    struct Row {
        std::string value;
        int number;
        const char *name, *mark;
        int me1, rtr, pp_sub;
    } rows[] = {
        {master_value(1, "OPEN", "", "", {{0, 5}, {20, 9}, {24, 3}}), 1, "OPEN", "", 5, 9, 3},
        {master_value(2, "LOCKED", "", "L", {{0, 7}}), 2, "LOCKED", "L", 7, 0, 0},
        {master_value(3, "", "E", ""), 3, "", "E", 0, 0, 0},
        {master_value(99, "TWENTYCHARACTERSLONG", "", "", {{0, -4}}), 99, "TWENTYCHARA", "", -4, 0, 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.value);
        ASSERT_EQ(master_list_tly(r.value.c_str()), 0);
        const MasterRecord &m = Master[r.number - 1];
        EXPECT_STREQ(m.name, r.name);
        EXPECT_STREQ(m.mark, r.mark);
        EXPECT_EQ(m.value[0], r.me1);
        EXPECT_EQ(m.value[20], r.rtr);
        EXPECT_EQ(m.value[24], r.pp_sub);
    }
}

TEST_F(MasterMirror, RefusedLinesLeaveTheMirrorAndAreLogged)
{
    ASSERT_EQ(master_list_tly(master_value(5, "FIVE", "", "", {{0, 1}}).c_str()), 0);
    MasterRecord before[MASTER_COUNT];
    std::memcpy(before, Master, sizeof before);
    std::string short_line = master_value(5, "NEW", "", "");
    // Cutting from the last comma leaves the line one field short.
    short_line.resize(short_line.rfind(','));
    const std::string rows[] = {short_line, master_value(0, "ZERO", "", ""), master_value(100, "HUNDRED", "", ""), "",
                                "abc"};
    for (const std::string &v : rows) {
        SCOPED_TRACE(v);
        EXPECT_EQ(master_list_tly(v.c_str()), -1);
        // The whole array is compared, so a refused line may not touch any register, not just
        // number 5. Numbers 0 and 100 are the nearest ones outside 1 to 99.
        EXPECT_EQ(std::memcmp(before, Master, sizeof before), 0);
    }
    EXPECT_EQ(master_list_tly(nullptr), -1);
    EXPECT_NE(log().find("master snapshot: list"), std::string::npos);
}

TEST_F(MasterMirror, ShotboxLinesFillTheMirrorAndAllEmptyMeansE)
{
    // The last two columns are the first and last of 40 entries. An empty mark becomes E only if
    // no entry is filled: register 2 gets it, register 1 does not. An entry keeps four characters,
    // so S01234 is stored as S012.
    struct Row {
        std::string value;
        int number;
        const char *name, *mark, *autorun, *e0, *e39;
    } rows[] = {
        {shotbox_value(1, "SHOT", "", "AR", {{0, "S012"}, {39, "E250"}}), 1, "SHOT", "", "AR", "S012", "E250"},
        {shotbox_value(2, "NONE", "", ""), 2, "NONE", "E", "", "", ""},
        {shotbox_value(3, "LK", "L", "", {{22, "S001"}}), 3, "LK", "L", "", "", ""},
        {shotbox_value(4, "CUT", "", "", {{0, "S01234"}}), 4, "CUT", "", "", "S012", ""},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.value);
        ASSERT_EQ(shotbox_list_tly(r.value.c_str()), 0);
        const ShotboxRecord &s = Shotbox[r.number - 1];
        EXPECT_STREQ(s.name, r.name);
        EXPECT_STREQ(s.mark, r.mark);
        EXPECT_STREQ(s.autorun, r.autorun);
        EXPECT_STREQ(s.entry[0], r.e0);
        EXPECT_STREQ(s.entry[39], r.e39);
    }
    std::string short_line = shotbox_value(5, "X", "", "", {{0, "S001"}});
    short_line.resize(short_line.rfind(','));
    EXPECT_EQ(shotbox_list_tly(short_line.c_str()), -1);
    EXPECT_EQ(shotbox_list_tly(shotbox_value(100, "X", "", "").c_str()), -1);
    // Both lines were refused, so register 5 still has no name.
    EXPECT_EQ(Shotbox[4].name[0], 0);
}

// ---- Store/Recall pages

TEST_F(MasterMirror, StoreRecallPageSubscribesReadsAndTakesCurrentRegister)
{
    open_page(PageRow_MasterSSStore);
    std::vector<std::string> s = sent();
    EXPECT_NE(std::find(s.begin(), s.end(), "add Snapshot@Master Snapshot@Store/Recall@Current Register"), s.end());
    // The list must be read exactly once on opening.
    EXPECT_EQ(std::count(s.begin(), s.end(), "read Snapshot@Master Snapshot@Store/Recall@List"), 1);
    EXPECT_EQ(disabled(49), 1); // no selection yet
    notify("Snapshot@Master Snapshot@Store/Recall@Current Register#12");
    // The selection is zero-based while the number box shows the register itself, so 12 gives 11
    // here and 12 there.
    EXPECT_EQ(MasterListSel, 11);
    EXPECT_EQ(NB_GetVar(1), 12);
    EXPECT_EQ(disabled(49), 0);
    notify("Snapshot@Master Snapshot@Store/Recall@Current Register#100");
    // Register 100 is out of range and leaves the selection alone, whereas 0 is valid and means
    // none: it sets -1 and disables the button again.
    EXPECT_EQ(MasterListSel, 11);
    notify("Snapshot@Master Snapshot@Store/Recall@Current Register#0");
    EXPECT_EQ(MasterListSel, -1);
    EXPECT_EQ(disabled(49), 1);
    notify(kMasterList + master_value(4, "FOUR", "E", ""));
    EXPECT_STREQ(Master[3].mark, "E");
    EXPECT_STREQ(LS_GetData(1, 1, 3), "FOUR");
    // Creating another page closes this one, which must withdraw the subscription made on opening.
    CreatePage(0x00110000);
    s = sent();
    EXPECT_NE(std::find(s.begin(), s.end(), "remove Snapshot@Master Snapshot@Store/Recall@Current Register"), s.end());
}

TEST_F(MasterMirror, StoreRecallListShowsTheRegionsOfTheShownLayer)
{
    // The columns follow the shown layer and not the region index: on the first layer column 3 is
    // region 0 and column 4 is region 21. Regions 4 and 20 are filled so that the later layers
    // have something to show in column 3.
    notify(kMasterList + master_value(1, "ONE", "", "", {{0, 5}, {21, 6}, {4, 7}, {20, 8}}));
    open_page(PageRow_MasterSSStore);
    EXPECT_STREQ(LS_GetData(1, 3, 0), "5");
    EXPECT_STREQ(LS_GetData(1, 4, 0), "6");
    EXPECT_STREQ(LS_GetData(1, 5, 0), ""); // ME2 not used
    // The layer buttons are 70 apart from x 130, and the 5 puts the touch inside the button.
    touch(130 + 70 * 1 + 5, 380);           // "User"
    EXPECT_EQ(master_layer(), 1);
    EXPECT_STREQ(LS_GetData(1, 3, 0), "7");
    touch(130 + 70 * 3 + 5, 380); // "Misc"
    EXPECT_STREQ(LS_GetData(1, 3, 0), "8");
    EXPECT_STREQ(LS_GetData(1, 4, 0), "");
}

TEST_F(MasterMirror, ShotboxStoreRecallReadsAndSubscribes)
{
    open_page(PageRow_ShotboxStore);
    std::vector<std::string> s = sent();
    EXPECT_NE(std::find(s.begin(), s.end(), "read Shotbox@Register@Store/Recall@List"), s.end());
    EXPECT_NE(std::find(s.begin(), s.end(), "add Shotbox@Register@Store/Recall@Current Register"), s.end());
    notify(kShotboxList + shotbox_value(3, "THREE", "", ""));
    // The line carries neither entries nor a mark, so the mirror sets E, and the list shows it in
    // column 2 of row 2, the row of register 3.
    EXPECT_STREQ(Shotbox[2].mark, "E");
    EXPECT_STREQ(LS_GetData(1, 2, 2), "E");
}

// ---- master Store Edit

class MasterEditPage : public master_kit::PageFixture {
protected:
    // The selection is set first because the page takes its register from it on opening. Reading
    // the sent lines afterwards drops those of the opening, so a test sees only its own.
    void open_edit(int reg)
    {
        MasterListSel = reg - 1;
        open_page(PageRow_MasterSSStoreEdit);
        sent();
    }
    // Touches a grid cell of 70 by 50 starting at 120, 120; cell(2, 0) lands on 125, 225. Each
    // touch toggles the cell, so a second one deselects it.
    static void cell(int r, int c) { touch(120 + 70 * c + 5, 120 + 50 * r + 5); }
};

TEST_F(MasterEditPage, StoreAfterSwitchingARegionOffSendsAnEmptyFieldAndAssignBringsItBack)
{
    ASSERT_EQ(master_list_tly(master_value(3, "THREE", "", "", {{0, 5}, {1, 6}}).c_str()), 0);
    open_edit(3);
    EXPECT_EQ(disabled(49), 1); // nothing selected
    cell(0, 0);                 // ME1
    EXPECT_EQ(disabled(49), 0);
    EXPECT_EQ(BT_GetLamp(49), 1);
    press("LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@Assign");
    // Assign turns a region off by changing the sign and so keeps the number: 5 becomes -5, is
    // stored as an empty field, and the next Assign brings back 5.
    EXPECT_EQ(MasterEdit.value[0], -5);
    press("LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@Store@Store");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Master Snapshot@Store/Recall@Edit@Store#3,,6" +
                                                commas(23)}));
    press("LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@Assign");
    EXPECT_EQ(MasterEdit.value[0], 5);
    cell(0, 2); // ME3, not used: Assign switches on a 1
    cell(0, 0); // ME1 off again -> reference becomes ME3 (value 0)
    // Only ME3 is selected now. It holds 0, which has no number to bring back, so Assign starts it
    // at 1.
    press("LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@Assign");
    EXPECT_EQ(MasterEdit.value[2], 1);
    press("LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@Store@Store");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Master Snapshot@Store/Recall@Edit@Store#3,5,6,1" +
                                                commas(22)}));
}

TEST_F(MasterEditPage, KnobThreeSetsSelectedCellsButIgnoresHundreds)
{
    ASSERT_EQ(master_list_tly(master_value(1, "ONE", "", "", {{0, 5}, {4, 2}}).c_str()), 0);
    open_edit(1);
    cell(0, 0);
    cell(2, 0); // USR1
    // Each of these values must leave both selected cells as they were, at 5 and 2.
    for (int v : {100, 200, 300}) {
        knob(3, v);
        EXPECT_EQ(MasterEdit.value[0], 5);
        EXPECT_EQ(MasterEdit.value[4], 2);
    }
    // The knob writes the same number to all selected cells, whatever they held before.
    knob(3, 42);
    EXPECT_EQ(MasterEdit.value[0], 42);
    EXPECT_EQ(MasterEdit.value[4], 42);
}

TEST_F(MasterEditPage, AllSelectsEveryCellAndClearsThemAgain)
{
    open_edit(1);
    touch(615, 325); // ALL: nothing selected, so everything
    press("LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@Assign");
    // Register 1 got no list line, so its regions start at 0 and Assign makes each selected one 1.
    // The values therefore show which cells ALL had selected.
    for (int region = 0; region < MASTER_REGIONS; region++)
        EXPECT_EQ(MasterEdit.value[region], 1) << region;
    touch(615, 325); // something selected: everything off
    EXPECT_EQ(disabled(49), 1);
    touch(60, 60); // outside the grid
    EXPECT_EQ(disabled(49), 1);
}

TEST_F(MasterEditPage, SwrAllWithOnlyVqeSelectedKeepsVqe)
{
    open_edit(1);
    cell(3, 0);      // VQE1
    // Unlike ALL, this button looks only at the switcher cells: VQE1 is selected already, yet the
    // touch still selects instead of clearing.
    touch(545, 325); // SWR ALL: selects the switcher cells
    press("LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@Assign");
    EXPECT_EQ(MasterEdit.value[0], 1);
    EXPECT_EQ(MasterEdit.value[12], 1);
    EXPECT_EQ(MasterEdit.value[13], 0);
    EXPECT_EQ(MasterEdit.value[20], 0); // RTR is no switcher cell
    touch(545, 325); // clears the switcher cells only
    // With the switcher cells cleared, VQE1 is the only cell left for the knob, so region 12 goes
    // to 9 and region 0 stays at 1.
    knob(3, 9);
    EXPECT_EQ(MasterEdit.value[12], 9);
    EXPECT_EQ(MasterEdit.value[0], 1);
}

TEST_F(MasterEditPage, UndoTwiceStoresThePreStoreStateThenTheStoredState)
{
    ASSERT_EQ(master_list_tly(master_value(2, "TWO", "", "", {{0, 5}}).c_str()), 0);
    open_edit(2);
    // There is nothing to undo before the first store, so the button starts disabled.
    EXPECT_EQ(disabled(53), 1);
    cell(0, 0);
    knob(3, 8);
    press("LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@Store@Store");
    const std::string stored = "put Snapshot@Master Snapshot@Store/Recall@Edit@Store#2,8" + commas(24);
    const std::string before = "put Snapshot@Master Snapshot@Store/Recall@Edit@Store#2,5" + commas(24);
    EXPECT_EQ(puts(), (std::vector<std::string>{stored}));
    EXPECT_EQ(disabled(53), 0);
    // Stands in for the switcher's answer, which brings the mirror to 8. Undo must still know the
    // 5 from before the store.
    notify(kMasterList + master_value(2, "TWO", "", "", {{0, 8}})); // the switcher took it
    press("LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@Store@Undo");
    EXPECT_EQ(puts(), (std::vector<std::string>{before}));
    notify(kMasterList + master_value(2, "TWO", "", "", {{0, 5}}));
    // Undo swaps between two states: the first press sent 5, this one sends the stored 8 again.
    press("LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@Store@Undo");
    EXPECT_EQ(puts(), (std::vector<std::string>{stored}));
    knob(1, 3); // another register disables Undo
    EXPECT_EQ(disabled(53), 1);
}

TEST_F(MasterEditPage, LockedRegisterIsEditedButNotStored)
{
    ASSERT_EQ(master_list_tly(master_value(4, "LK", "", "L", {{0, 5}}).c_str()), 0);
    open_edit(4);
    cell(0, 0);
    press("LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@Assign");
    EXPECT_EQ(MasterEdit.value[0], -5);
    press("LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@Store@Store");
    // The lock stops the store and not the edit: the copy has changed to -5, but no put line
    // leaves.
    EXPECT_TRUE(puts().empty());
}

TEST_F(MasterEditPage, AssignOnALockedRegisterWarnsAndSendsNothing)
{
    ASSERT_EQ(master_list_tly(master_value(4, "LK", "", "L", {{0, 5}, {1, 6}}).c_str()), 0);
    ASSERT_EQ(master_list_tly(master_value(5, "OPEN", "", "", {{0, 5}}).c_str()), 0);
    open_edit(4);
    ASSERT_EQ(open_pane(), nullptr);
    cell(0, 0); // ME1
    cell(0, 1); // ME2
    // Empties the list of sent lines, so that the check after Assign covers that press alone.
    sent();
    press("LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@Assign");
    const PaneNode *p = open_pane();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kind, PANE_MESSAGE);
    EXPECT_STREQ(p->title, "Warning");
    EXPECT_EQ(p->f[0], 1); // warning icon
    EXPECT_STREQ(p->text, kLockedWarning);
    EXPECT_EQ(register_lines(sent()), std::vector<std::string>{});
    // The local edit still goes on; the mirror keeps the stored values.
    EXPECT_EQ(MasterEdit.value[0], -5);
    EXPECT_EQ(MasterEdit.value[1], -6);
    EXPECT_EQ(Master[3].value[0], 5);
    EXPECT_EQ(Master[3].value[1], 6);
    EXPECT_STREQ(Master[3].mark, "L");
    // The pane is closed here so that the check at the end can tell whether the unlocked register
    // opened a new one.
    Pane_Quit(p->id);
    ASSERT_EQ(open_pane(), nullptr);
    // An unlocked register assigns without a pane.
    knob(1, 5);
    // The change of register must also have dropped the selection. If ME1 were still selected,
    // this touch would deselect it and Assign would leave its 5 unchanged.
    cell(0, 0);
    press("LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@Assign");
    EXPECT_EQ(MasterEdit.value[0], -5);
    EXPECT_EQ(open_pane(), nullptr);
    EXPECT_TRUE(puts().empty());
}

TEST_F(MasterEditPage, GridIsTrimmedBySystemMode)
{
    // A removed cell gives a negative result from master_edit_cell. In 3D mode the ME3 and VQE3
    // cells go, and with switcher types 32 and 128 the ME1 cells go as well; type 64 keeps ME1.
    struct Row {
        int mode3d, swr;
        bool me3, me1, vqe3;
    } rows[] = {{0, 0, true, true, true}, {1, 0, false, true, false}, {1, 32, false, false, false},
                {1, 128, false, false, false}, {1, 64, false, true, false}};
    int old3d = SYS_3DMode, oldswr = SYS_RefSwrType;
    for (const Row &r : rows) {
        // Packs both settings into one number for the failure message: mode 1 with type 32 shows
        // as 1032.
        SCOPED_TRACE(r.mode3d * 1000 + r.swr);
        SYS_3DMode = r.mode3d;
        SYS_RefSwrType = r.swr;
        open_edit(1);
        EXPECT_EQ(master_edit_cell(0, 2) >= 0, r.me3);
        EXPECT_EQ(master_edit_cell(1, 2) >= 0, r.me3);
        EXPECT_EQ(master_edit_cell(0, 0) >= 0, r.me1);
        EXPECT_EQ(master_edit_cell(1, 0) >= 0, r.me1);
        EXPECT_EQ(master_edit_cell(3, 2) >= 0, r.vqe3);
        EXPECT_EQ(master_edit_cell(3, 7) >= 0, r.vqe3);
        EXPECT_TRUE(master_edit_cell(0, 6) >= 0); // RTR stays
        // Closes the page, so that the next row opens it anew under its own mode and type.
        CreatePage(0x00110000);
    }
    // Both settings are global and outlive the test, so they are put back for the tests that
    // follow.
    SYS_3DMode = old3d;
    SYS_RefSwrType = oldswr;
}

// ---- shotbox Store Edit

class ShotboxEditPage : public master_kit::PageFixture {
protected:
    void open_edit(int reg)
    {
        // Set before opening for the same reason as on the master page: the page takes its
        // register from the selection.
        ShotboxListSel = reg - 1;
        open_page(PageRow_ShotboxStoreEdit);
        sent();
    }
    static void cell(int r, int c) { touch(120 + 70 * c + 5, 120 + 50 * r + 5); }
    // Assign on this page carries a value, "Snapshot", "Effect" or "null", and what happens to the
    // selected cells depends on it. The message is therefore sent with that value as its second
    // argument.
    static void assign(const char *value)
    {
        SendMessage(LMSG_BTNSEL, MsgArg("LOCAL@Shotbox@Register@Store/Recall@Edit@Assign"), MsgArg(value), 0, 0);
    }
};

TEST_F(ShotboxEditPage, AssignRulesAndKnobs)
{
    open_edit(1);
    EXPECT_EQ(disabled(49), 1);
    EXPECT_EQ(disabled(50), 1);
    cell(0, 0); // ME1: snapshot and effect
    cell(4, 0); // DEV1: effect only
    EXPECT_EQ(disabled(49), 0);
    EXPECT_EQ(disabled(50), 0);
    assign("Snapshot");
    EXPECT_STREQ(ShotboxEdit.entry[0], "S001");
    EXPECT_STREQ(ShotboxEdit.entry[23], ""); // no snapshots on DEV1
    // The knob changes the number and keeps the letter: S001 becomes S012.
    knob(3, 12);
    EXPECT_STREQ(ShotboxEdit.entry[0], "S012");
    assign("null"); // lit button pressed again
    EXPECT_STREQ(ShotboxEdit.entry[0], "");
    assign("Effect");
    EXPECT_STREQ(ShotboxEdit.entry[0], "E001");
    EXPECT_STREQ(ShotboxEdit.entry[23], "E001");
    knob(3, 399);
    EXPECT_STREQ(ShotboxEdit.entry[0], "E399");
    EXPECT_STREQ(ShotboxEdit.entry[23], "E399");
    // A change of letter does not carry the number over, so ME1 goes from E399 to S001. DEV1 takes
    // no snapshots and keeps its E399.
    assign("Snapshot"); // reference E, value S: snapshot cells become S001
    EXPECT_STREQ(ShotboxEdit.entry[0], "S001");
    EXPECT_STREQ(ShotboxEdit.entry[23], "E399");
}

TEST_F(ShotboxEditPage, AssignOnALockedRegisterWarnsAndSendsNothing)
{
    ASSERT_EQ(shotbox_list_tly(shotbox_value(3, "LK", "L", "", {{1, "S007"}}).c_str()), 0);
    ASSERT_STREQ(Shotbox[2].mark, "L");
    open_edit(3);
    ASSERT_EQ(open_pane(), nullptr);
    cell(0, 0); // ME1, empty
    // Clears the lines sent so far, so that the empty result below belongs to Assign.
    sent();
    assign("Snapshot");
    const PaneNode *p = open_pane();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kind, PANE_MESSAGE);
    EXPECT_STREQ(p->title, "Warning");
    EXPECT_EQ(p->f[0], 1); // warning icon
    EXPECT_STREQ(p->text, kLockedWarning);
    EXPECT_EQ(register_lines(sent()), std::vector<std::string>{});
    // The local edit still goes on; the mirror keeps the stored entries.
    EXPECT_STREQ(ShotboxEdit.entry[0], "S001");
    // ME2 was not selected, so it keeps the entry loaded from the mirror, while the empty ME1 got
    // S001.
    EXPECT_STREQ(ShotboxEdit.entry[1], "S007");
    EXPECT_STREQ(Shotbox[2].entry[0], "");
    Pane_Quit(p->id);
    ASSERT_EQ(open_pane(), nullptr);
    // Store after it is refused too: nothing leaves.
    press("LOCAL@Shotbox@Register@Store/Recall@Edit@Store@Store");
    EXPECT_TRUE(puts().empty());
}

TEST_F(ShotboxEditPage, StoreUndoRecallAndAutoRun)
{
    ASSERT_EQ(shotbox_list_tly(shotbox_value(7, "SEVEN", "", "", {{22, "S005"}}).c_str()), 0);
    open_edit(7);
    press("LOCAL@Shotbox@Register@Store/Recall@Edit@Auto Run");
    EXPECT_STREQ(ShotboxEdit.autorun, "AR");
    press("LOCAL@Shotbox@Register@Store/Recall@Edit@Store@Store");
    // After the number come Auto Run as a word and then 40 entries. The 23 commas lead to entry
    // 22, which holds S005, and 17 empty entries follow it.
    const std::string stored = "put Shotbox@Register@Store/Recall@Edit@Store#7,true" + commas(23) + "S005" +
                               commas(17);
    EXPECT_EQ(puts(), (std::vector<std::string>{stored}));
    // Only Auto Run was changed, so Undo sends the same line with false and the entry intact.
    press("LOCAL@Shotbox@Register@Store/Recall@Edit@Store@Undo");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Shotbox@Register@Store/Recall@Edit@Store#7,false" + commas(23) +
                                                "S005" + commas(17)}));
    press("LOCAL@Shotbox@Register@Store/Recall@Edit@Recall");
    // Recall sends the register number alone, without Auto Run or entries.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Shotbox@Register@Store/Recall@Edit@Recall#7"}));
}

} // namespace

namespace {

TEST_F(MasterMirror, StoreRecallTakesTheMirrorFromTheRegisterCache)
{
    // The cache saw the list line before the page opened.
    notify(kMasterList + master_value(7, "SEVEN", "", "L", {{3, 12}}));
    // With no page open the line reaches the cache but not the mirror. The empty name proves that
    // the values checked below came in when the page opened.
    ASSERT_EQ(Master[6].name[0], 0);
    open_page(PageRow_MasterSSStore);
    EXPECT_STREQ(Master[6].name, "SEVEN");
    EXPECT_STREQ(Master[6].mark, "L");
    EXPECT_EQ(Master[6].value[3], 12);
    EXPECT_STREQ(LS_GetData(1, 1, 6), "SEVEN");
}

TEST_F(MasterMirror, VqeModelFiveHidesVqe3And4WhileASingleListPageIsOpen)
{
    int old = GL_VqeModel[0];
    // The model has to be set before the page opens, because the columns are changed on opening
    // and put back on closing.
    GL_VqeModel[0] = 5;
    notify(kMasterList + master_value(1, "ONE", "", "", {{14, 3}, {15, 4}, {16, 5}}));
    open_page(PageRow_MasterSSStore);
    touch(130 + 70 * 2 + 5, 380); // "VQE"
    EXPECT_STREQ(LS_GetData(1, 5, 0), ""); // VQE3
    EXPECT_STREQ(LS_GetData(1, 6, 0), ""); // VQE4
    // Hiding blanks columns 5 and 6 without moving the rest, so region 16 stays in column 7.
    EXPECT_STREQ(LS_GetData(1, 7, 0), "5");
    // Closing the page restores the column table, and only then is the model changed for the
    // second opening.
    CreatePage(0x00110000);
    GL_VqeModel[0] = 0;
    open_page(PageRow_MasterSSStore);
    // No layer is touched after reopening, so this also needs the page to come back on the VQE
    // layer, where column 5 is region 14.
    EXPECT_STREQ(LS_GetData(1, 5, 0), "3"); // the table came back on closing
    GL_VqeModel[0] = old;
}

} // namespace
