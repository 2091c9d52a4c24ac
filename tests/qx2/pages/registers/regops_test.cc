// Lock, Copy, Move, Swap, Delete and Rename pages of the master snapshot
// and shotbox registers: run selection, the lines they send, and the
// shotbox series checked against a model of the panel processor.
#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/registers/regops_master_shotbox.h"
#include "qx2/runtime/dispatch.h"
#include "tests/qx2/support/master_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using master_kit::master_value;
using master_kit::shotbox_value;

// One comma per slot: the Store line puts a comma before each of its 40 slots, so 40 bare commas
// mean 40 empty slots. Appended after ",false", kClear gives the same text as store_line with a
// slot outside 0-39.
std::string commas(int n) { return std::string(n, ','); }
const std::string kClear = commas(40);

class MasterOps : public master_kit::PageFixture {};

TEST_F(MasterOps, RunIsLimitedSoItNeverPassesRegister99)
{
    open_page(PageRow_MasterSSLock);
    // The count is set first because it bounds the first register. Ten registers ending at 99
    // start at 90 at the latest, so 95 is pulled back to 90. MasterListSel counts from zero and
    // holds 89, while the knob shows 90.
    knob(3, 10);
    knob(1, 95);
    EXPECT_EQ(MasterListSel, 89);
    EXPECT_EQ(NB_GetVar(1), 90);
    // A touch on a list row is held to the same limit as the knob: row 97 would be register 98,
    // and the run still starts at register 90.
    lmsg(LMSG_LISTSEL, 1, 97);
    EXPECT_EQ(MasterListSel, 89);
    // Raising the count moves a first register that no longer fits: 99 - 50 + 1 = 50, which is
    // index 49.
    knob(3, 50);
    EXPECT_EQ(MasterListSel, 49);
    EXPECT_EQ(NB_GetVar(1), 50);
    knob(3, 0); // out of range
    EXPECT_EQ(MasterListNum, 50);
    EXPECT_NE(log().find("knob 3 value 0 ignored"), std::string::npos);
    // Register 99 is row 98, so row 99 names no register and the selection stays at 49.
    lmsg(LMSG_LISTSEL, 1, 99);
    EXPECT_EQ(MasterListSel, 49);
}

TEST_F(MasterOps, LockOnALockedFirstRegisterUnlocksTheWholeRun)
{
    // Register 5 is reported locked, 6 unlocked, and 7 is not reported at all. All three still get
    // "false", since the state of the first register decides for the run.
    ASSERT_EQ(master_list_tly(master_value(5, "FIVE", "", "L").c_str()), 0);
    ASSERT_EQ(master_list_tly(master_value(6, "SIX", "", "").c_str()), 0);
    open_page(PageRow_MasterSSLock);
    knob(1, 5);
    knob(3, 3);
    EXPECT_EQ(BT_GetLamp(49), 1);
    press("LOCAL@Snapshot@Master Snapshot@Lock@Lock");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Master Snapshot@Lock#5,false",
                                                "put Snapshot@Master Snapshot@Lock#6,false",
                                                "put Snapshot@Master Snapshot@Lock#7,false"}));
    // The count of 3 still stands, so the run now starts at an unlocked register: the lamp goes
    // out and the same button sends "true". The check looks at the first line of the new batch.
    knob(1, 6);
    EXPECT_EQ(BT_GetLamp(49), 0);
    press("LOCAL@Snapshot@Master Snapshot@Lock@Lock");
    EXPECT_EQ(puts().front(), "put Snapshot@Master Snapshot@Lock#6,true");
}

TEST_F(MasterOps, CopyMoveSwapAreOneCommand)
{
    // Expected fields are first source, last source, first target and the without-name flag. Three
    // registers from 3 end at 3 + 3 - 1 = 5, hence "3,5,20". Move runs with the flag set so that
    // both values of the last field occur.
    struct Row {
        const PageTable *page;
        const char *button;
        const char *line;
        int woname;
    } rows[] = {
        {&PageRow_MasterSSCopy, "LOCAL@Snapshot@Master Snapshot@Copy@Copy", "put Snapshot@Master Snapshot@Copy#3,5,20,false", 0},
        {&PageRow_MasterSSMove, "LOCAL@Snapshot@Master Snapshot@Move@Move", "put Snapshot@Master Snapshot@Move#3,5,20,true", 1},
        {&PageRow_MasterSSSwap, "LOCAL@Snapshot@Master Snapshot@Swap@Swap", "put Snapshot@Master Snapshot@Swap#3,5,20,false", 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.line);
        MasterWOName = r.woname;
        open_page(*r.page);
        knob(3, 3);
        knob(1, 3);
        knob(2, 20);
        // Drops what opening the page and turning the knobs sent, so that puts() holds the result
        // of the button alone.
        sent();
        press(r.button);
        EXPECT_EQ(puts(), (std::vector<std::string>{r.line}));
        CreatePage(0x00110000);
    }
}

TEST_F(MasterOps, WithoutNameTogglesAndLightsItsLamp)
{
    open_page(PageRow_MasterSSCopy);
    EXPECT_EQ(BT_GetLamp(50), 0);
    // The button flips MasterWOName, the same flag that the Copy, Move and Swap lines carry as
    // their last field.
    press("LOCAL@Snapshot@Master Snapshot@Copy@W/o Name");
    EXPECT_EQ(MasterWOName, 1);
    EXPECT_EQ(BT_GetLamp(50), 1);
}

TEST_F(MasterOps, SwapIsDisabledWhileTheRunsOverlap)
{
    // Two runs of n registers overlap when their firsts are less than n apart. With n = 5, 1-5 and
    // 3-7 share registers, 1-5 and 6-10 merely touch, and 10-14 and 14-18 share register 14. The
    // pair 6 and 1 shows that the order of the two does not matter.
    struct Row {
        int a, b, n, disabled;
    } rows[] = {{1, 3, 5, 1}, {1, 6, 5, 0}, {6, 1, 5, 0}, {4, 4, 1, 1}, {10, 14, 5, 1}};
    open_page(PageRow_MasterSSSwap);
    for (const Row &r : rows) {
        SCOPED_TRACE(r.a * 100 + r.b);
        knob(3, r.n);
        knob(1, r.a);
        knob(2, r.b);
        // Read after all three knobs are set, because the states in between may mix values of two
        // rows.
        EXPECT_EQ(disabled(49), r.disabled);
    }
}

TEST_F(MasterOps, CopyIsDisabledOnEqualFirstRegisters)
{
    open_page(PageRow_MasterSSCopy);
    knob(1, 4);
    knob(2, 4);
    EXPECT_EQ(disabled(49), 1);
    knob(2, 5);
    EXPECT_EQ(disabled(49), 0);
}

TEST_F(MasterOps, AllInOneListSwitchesBothAndResetsBothFirsts)
{
    open_page(PageRow_MasterSSCopy);
    knob(1, 10);
    knob(2, 30);
    // The test sets the flag of list 2 itself and then sends the message that tells the page. The
    // page must copy the flag to list 1 and widen the count to 99, and a run of 99 fits only from
    // register 1, so both firsts go back to zero.
    LS_SetALL(2, 1);
    lmsg(LMSG_LISTFLASH, 2);
    EXPECT_EQ(LS_GetALL(1), 1);
    EXPECT_EQ(MasterListNum, 99);
    EXPECT_EQ(MasterListSel1, 0);
    EXPECT_EQ(MasterListSel2, 0);
    EXPECT_EQ(NB_GetVar(1), 1);
    EXPECT_EQ(NB_GetVar(2), 1);
    // Switching off through the other list shows that the coupling works both ways. The count
    // falls back to 1.
    LS_SetALL(1, 0);
    lmsg(LMSG_LISTFLASH, 1);
    EXPECT_EQ(LS_GetALL(2), 0);
    EXPECT_EQ(MasterListNum, 1);
}

TEST_F(MasterOps, DeleteAsksThenSendsTheRun)
{
    open_page(PageRow_MasterSSDelete);
    knob(1, 12);
    knob(3, 4);
    // The button opens window 5 and nothing is sent until it is answered: key 0x20 drops the
    // request, key 0x10 sends it. Four registers from 12 give the range 12 to 15.
    press("LOCAL@Snapshot@Master Snapshot@Delete@Delete");
    ASSERT_EQ(GetWindow(), 5);
    window_key(0x20); // No
    EXPECT_TRUE(puts().empty());
    press("LOCAL@Snapshot@Master Snapshot@Delete@Delete");
    window_key(0x10);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Master Snapshot@Delete#12,15"}));
}

TEST_F(MasterOps, RenameSendsTheCleanedName)
{
    ASSERT_EQ(master_list_tly(master_value(8, "EIGHT", "", "").c_str()), 0);
    open_page(PageRow_MasterSSRename);
    knob(1, 8);
    press("LOCAL@Snapshot@Master Snapshot@Rename@Rename");
    ASSERT_EQ(GetWindow(), 3);
    // The input starts with the name from the register's list line, so confirming without typing
    // sends that name back.
    EXPECT_STREQ(Input, "EIGHT");
    window_key(0xE00);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Master Snapshot@Rename#8,EIGHT"}));
}

// ---- shotbox series

class ShotboxOps : public master_kit::PageFixture {
protected:
    // Registers 1-4 hold A, B, C, D in the mirror and in the model.
    void seed()
    {
        // The empty first name keeps the index equal to the register number.
        const char *names[] = {"", "A", "B", "C", "D"};
        for (int n = 1; n <= 4; n++) {
            std::string entry = "S00" + std::to_string(n);
            // Register n holds its one entry in slot n, so the slot and the text in a Store line
            // both tell whose data it carries. Register 2 alone has autorun set, which shows
            // whether the flag travels with the data.
            std::string line = shotbox_value(n, names[n], "", n == 2 ? "AR" : "", {{n, entry}});
            ASSERT_EQ(shotbox_list_tly(line.c_str()), 0);
            // The model gets the same contents as the mirror, so that replaying the page's lines
            // starts from the state the page worked from.
            model.reg[n].name = names[n];
            model.reg[n].autorun = n == 2;
            model.reg[n].entry[n] = entry;
        }
    }
    master_kit::ShotboxModel model;
};

// Builds the full Store line of a register with a single filled slot, counted from zero. For
// example, (4, false, 3, "S003") gives "#4,false", four commas, "S003" and 36 more commas.
std::string store_line(int r, bool ar, int slot, const std::string &entry)
{
    std::string s = "put Shotbox@Register@Store/Recall@Edit@Store#" + std::to_string(r) + (ar ? ",true" : ",false");
    for (int i = 0; i < 40; i++)
        s += "," + (i == slot ? entry : std::string());
    return s;
}

// Moving 1-3 to 2-4: every target is stored before any source is cleared,
// from the top down so no register is overwritten before its data went
// on; register 1, no target, is cleared last. At no step is the data of a
// former register missing from every register.
TEST_F(ShotboxOps, MoveOverlappingStoresTargetsFirstAndNeverLosesARegister)
{
    seed();
    // Kept as a copy because apply() changes the model with each line.
    master_kit::ShotboxModel before = model;
    open_page(PageRow_ShotboxMove);
    knob(3, 3);
    knob(1, 1);
    knob(2, 2);
    sent();
    press("LOCAL@Shotbox@Register@Move@Move");
    std::vector<std::string> lines = puts();
    // Register 3 goes to 4 first. Were 1 stored to 2 first, the data of register 2 would be gone
    // from the panel before it reached 3. Registers 2 and 3 are targets too, so 1 is the single
    // register left to clear.
    const std::vector<std::string> expected = {
        store_line(4, false, 3, "S003"), "put Shotbox@Register@Rename@Rename#4,C",
        store_line(3, true, 2, "S002"),  "put Shotbox@Register@Rename@Rename#3,B",
        store_line(2, false, 1, "S001"), "put Shotbox@Register@Rename@Rename#2,A",
        "put Shotbox@Register@Store/Recall@Edit@Store#1,false" + kClear, "put Shotbox@Register@Rename@Rename#1,1",
    };
    EXPECT_EQ(lines, expected);
    for (const std::string &l : lines) {
        ASSERT_TRUE(model.apply(l)) << l;
        for (int src = 1; src <= 3; src++) {
            bool somewhere = false;
            // Compares entries and not whole registers, because the name follows in a Rename line
            // of its own: right after a Store, the target still has its former name.
            for (int r = 1; r <= 99; r++)
                somewhere = somewhere || model.reg[r].entry == before.reg[src].entry;
            EXPECT_TRUE(somewhere) << "data of register " << src << " lost after " << l;
        }
    }
    // A cleared register counts as empty although it bears its own number as name.
    EXPECT_TRUE(model.reg[1].empty());
    EXPECT_EQ(model.reg[1].name, "1");
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(model.reg[2 + i], before.reg[1 + i]) << 2 + i;
    // The replayed list lines leave the mirror in the same state.
    for (int n = 1; n <= 4; n++)
        notify(model.list_line(n));
    EXPECT_STREQ(Shotbox[0].mark, "E");
    EXPECT_STREQ(Shotbox[1].name, "A");
    EXPECT_STREQ(Shotbox[1].entry[1], "S001");
    // Shotbox counts from zero, so index 3 is register 4, which now holds the former register 3
    // with its entry still in slot 3.
    EXPECT_STREQ(Shotbox[3].name, "C");
    EXPECT_STREQ(Shotbox[3].entry[3], "S003");
}

TEST_F(ShotboxOps, MoveDownwardsAndWithoutNames)
{
    seed();
    ShotboxWOName = 1;
    open_page(PageRow_ShotboxMove);
    knob(3, 2);
    knob(1, 3);
    knob(2, 2);
    sent();
    press("LOCAL@Shotbox@Register@Move@Move");
    // Moving 3-4 to 2-3 runs from the bottom up: 3 must reach 2 before 4 is stored over it.
    // Register 3 is source and target and is not cleared, so 4 alone is. With ShotboxWOName set,
    // no Rename line is sent, not even for the cleared register.
    EXPECT_EQ(puts(), (std::vector<std::string>{store_line(2, false, 3, "S003"), store_line(3, false, 4, "S004"),
                                                "put Shotbox@Register@Store/Recall@Edit@Store#4,false" + kClear}));
}

TEST_F(ShotboxOps, CopyStoresAndRenamesEachTarget)
{
    seed();
    open_page(PageRow_ShotboxCopy);
    knob(3, 2);
    knob(1, 1);
    knob(2, 10);
    sent();
    press("LOCAL@Shotbox@Register@Copy@Copy");
    // The autorun flag of register 2 goes along to 11, and no line touches the sources.
    EXPECT_EQ(puts(), (std::vector<std::string>{store_line(10, false, 1, "S001"), "put Shotbox@Register@Rename@Rename#10,A",
                                                store_line(11, true, 2, "S002"), "put Shotbox@Register@Rename@Rename#11,B"}));
}

TEST_F(ShotboxOps, SwapExchangesDataAndNames)
{
    seed();
    open_page(PageRow_ShotboxSwap);
    knob(1, 1);
    knob(2, 4);
    sent();
    press("LOCAL@Shotbox@Register@Swap@Swap");
    std::vector<std::string> lines = puts();
    // Register 4 still receives "S001" although the first line has already overwritten register 1,
    // so the data of both sides must be held before the first Store goes out.
    EXPECT_EQ(lines, (std::vector<std::string>{store_line(1, false, 4, "S004"), "put Shotbox@Register@Rename@Rename#1,D",
                                               store_line(4, false, 1, "S001"), "put Shotbox@Register@Rename@Rename#4,A"}));
}

TEST_F(ShotboxOps, DeleteNamesEachRegisterAfterItsNumber)
{
    open_page(PageRow_ShotboxDelete);
    knob(1, 12);
    knob(3, 2);
    press("LOCAL@Shotbox@Register@Delete@Delete");
    ASSERT_EQ(GetWindow(), 5);
    window_key(0x10);
    // Unlike the single range line of the master page, each register takes two lines: a Store with
    // 40 empty slots, then a Rename to its number.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Shotbox@Register@Store/Recall@Edit@Store#12,false" + kClear,
                                                "put Shotbox@Register@Rename@Rename#12,12",
                                                "put Shotbox@Register@Store/Recall@Edit@Store#13,false" + kClear,
                                                "put Shotbox@Register@Rename@Rename#13,13"}));
}

TEST_F(ShotboxOps, LockSendsOneLinePerRegister)
{
    ASSERT_EQ(shotbox_list_tly(shotbox_value(3, "C", "L", "", {{0, "S001"}}).c_str()), 0);
    open_page(PageRow_ShotboxLock);
    knob(1, 3);
    knob(3, 2);
    EXPECT_EQ(BT_GetLamp(49), 1);
    press("LOCAL@Shotbox@Register@Lock@Lock");
    // The register number is part of the path here and the value follows the "#", whereas the
    // master line carries both after it. Register 3 is locked, so 4 is sent "false" as well.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Shotbox@Register@Lock@3#false", "put Shotbox@Register@Lock@4#false"}));
}

TEST_F(ShotboxOps, RenameSendsTheShotboxLine)
{
    ASSERT_EQ(shotbox_list_tly(shotbox_value(9, "NINE", "", "", {{0, "S001"}}).c_str()), 0);
    open_page(PageRow_ShotboxRename);
    // List rows count from zero: row 8 is register 9.
    lmsg(LMSG_LISTSEL, 1, 8);
    press("LOCAL@Shotbox@Register@Rename@Rename");
    ASSERT_EQ(GetWindow(), 3);
    window_key(0xE00);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Shotbox@Register@Rename@Rename#9,NINE"}));
}

TEST_F(ShotboxOps, OpeningReadsTheListAndListLinesRefreshTheLamp)
{
    open_page(PageRow_ShotboxLock);
    std::vector<std::string> s = sent();
    EXPECT_NE(std::find(s.begin(), s.end(), "read Shotbox@Register@Store/Recall@List"), s.end());
    EXPECT_EQ(BT_GetLamp(49), 0);
    // The page stays open, so the list line itself must update the lamp of the selected first
    // register.
    notify("Shotbox@Register@Store/Recall@List#" + shotbox_value(1, "ONE", "L", "", {{0, "S001"}}));
    EXPECT_EQ(BT_GetLamp(49), 1);
}

} // namespace
