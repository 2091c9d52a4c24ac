// The "Snapshot" tab of the M/E Misc menu: the keypad of recall buttons,
// store / delete / rename modes, bank, current register and its
// cross-point hold buttons, and touches on no button.
#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/registers/me_misc_snapshot.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/pages/registers/snapshot.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace win_kit {
extern bool FakeClock;
extern uint32_t FakeNow;
} // namespace win_kit

namespace {

std::string list(const char *region, const std::string &value)
{
    return std::string("Snapshot@Snapshot@Attribute@") + region + "@List#" + value;
}

// Centre of recall place k (1-10).
struct Pt {
    int x, y;
};
Pt recall(int k)
{
    static const int kPlace[10][4] = {{267, 121, 192, 341}, {267, 216, 287, 341}, {267, 311, 382, 341},
                                      {177, 121, 192, 251}, {177, 216, 287, 251}, {177, 311, 382, 251},
                                      {87, 121, 192, 161},  {87, 216, 287, 161},  {87, 311, 382, 161},
                                      {357, 121, 192, 431}};
    const int *p = kPlace[k - 1];
    return {(p[1] + p[2]) / 2, (p[0] + p[3]) / 2};
}

class MeMiscSnap : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        pages_kit::PageTest::SetUp();
        Register_ResetCache();
        Snapshot_ResetState();
        std::memset(me_config_type, 0, sizeof me_config_type);
        SYS_RefSwrType = 0;
    }
    void TearDown() override
    {
        pages_kit::PageTest::TearDown();
        Register_ResetCache();
        for (int i = 0; i < 4; i++) {
            multiprogram2_me[i] = 0;
            me_config_type[i] = 0;
            GL_MEAssign[i] = 0;
            GL_MainSubAssign[i] = 0;
        }
        GL_CreatePage = 0;
    }
    PageTable row{};
    void open_page(const PageTable &r)
    {
        row = r;
        open_row(row);
        tick();
    }
    static void touch(Pt p) { lmsg(MSG_TOUCHDOWN, p.x, p.y); }
    // Hold button i: its place on the grid from 414,206.
    static Pt hold(int i)
    {
        static const int kRow[10] = {0, 0, 1, 1, 1, 1, 2, 2, 2, 2};
        static const int kCol[10] = {0, 1, 0, 1, 2, 3, 0, 1, 2, 3};
        int w = G_PDs_p0o0 ? G_PDs_p0o0->w : 64, h = G_PDs_p0o0 ? G_PDs_p0o0->h : 40;
        return {414 + kCol[i] * (w + 6) + w / 2, 206 + kRow[i] * (h + 4) + h / 2};
    }
    // The M/E-1 bank in two-program operation with the panel's first row
    // on the `side` ("Main" or "Sub") of it, as the switcher and the
    // panel configuration report them.
    static void me1_two_programs(const char *side)
    {
        notify("Engineering Setup@Switcher@Config@M/E Config@M/E-1#Multi Program 2");
        notify("Engineering Setup@Panel@Config@M/E Assign@1st Row#M/E-1");
        notify(std::string("Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@1st Row#") + side);
    }
    std::vector<std::string> puts()
    {
        std::vector<std::string> out;
        for (const std::string &l : sent())
            if (l.rfind("put ", 0) == 0)
                out.push_back(l);
        return out;
    }
};

TEST_F(MeMiscSnap, SubscribesAndReadsTheBank)
{
    row = PageRow_MeMiscSnapshotME1;
    open_row(row);
    std::vector<std::string> lines = sent();
    for (const char *want : {"add Panel@Bank@Snapshot@M/E-1", "add Snapshot@Snapshot@Current Register",
                             "add Engineering Setup@Panel@Operation@Vorla Pad Mode@Snapshot/Effect Display",
                             "read Snapshot@Snapshot@Attribute@M/E-1@List"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end()) << want;
    EXPECT_EQ(StatusReport, 1);
    CreatePage(0x00110000);
    lines = sent();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "remove Panel@Bank@Snapshot@M/E-1"), lines.end());
    EXPECT_EQ(StatusReport, 0);
}

TEST_F(MeMiscSnap, NothingStoredDisablesDeleteAndRename)
{
    open_page(PageRow_MeMiscSnapshotME1);
    EXPECT_EQ(BT_Find(50)->state, 1);
    EXPECT_EQ(BT_Find(51)->state, 1);
    notify(list("M/E-1", "3,THREE,,,,,"));
    EXPECT_EQ(MeMiscSnapshot_View().stored[2], 1);
    EXPECT_EQ(BT_Find(50)->state, 0);
    EXPECT_EQ(BT_Find(51)->state, 0);
}

TEST_F(MeMiscSnap, RecallStoreDelete)
{
    notify(list("M/E-1", "5,FIVE,,,,,"));
    notify(list("M/E-1", "6,SIX,L,,,,"));
    open_page(PageRow_MeMiscSnapshotME1);
    sent();
    // Recall a stored register; an empty one does nothing.
    touch(recall(5));
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Misc@M/E-1@Recall#5"}));
    touch(recall(1));
    EXPECT_TRUE(puts().empty());
    // Store over an unlocked register: delete (lower-case bits), then store.
    press("LOCAL@M/E-X@Misc@Snapshot@Store");
    touch(recall(5));
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Delete#2,5,5",
                                                "put Snapshot@Snapshot@Misc@M/E-1@Store#5"}));
    EXPECT_EQ(MeMiscSnapshot_View().store, 0);
    // Store on a locked register sends nothing and ends store mode.
    press("LOCAL@M/E-X@Misc@Snapshot@Store");
    touch(recall(6));
    EXPECT_TRUE(puts().empty());
    EXPECT_EQ(MeMiscSnapshot_View().store, 0);
    // Delete mode on an empty register: nothing, the mode stays.
    press("LOCAL@M/E-X@Misc@Snapshot@Delete");
    touch(recall(2));
    EXPECT_TRUE(puts().empty());
    EXPECT_EQ(MeMiscSnapshot_View().del, 1);
    touch(recall(5));
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Delete#2,5,5"}));
    EXPECT_EQ(MeMiscSnapshot_View().del, 0);
    // Modes are exclusive.
    press("LOCAL@M/E-X@Misc@Snapshot@Store");
    press("LOCAL@M/E-X@Misc@Snapshot@Rename");
    EXPECT_EQ(MeMiscSnapshot_View().store, 0);
    EXPECT_EQ(MeMiscSnapshot_View().rename, 1);
}

TEST_F(MeMiscSnap, BankNineTenthButtonIsBlank)
{
    open_page(PageRow_MeMiscSnapshotME1);
    notify("Panel@Bank@Snapshot@M/E-1#9");
    EXPECT_EQ(MeMiscSnapshot_View().bank, 9);
    EXPECT_EQ(MeMiscSnapshot_View().reg[9], 100);
    sent();
    touch(recall(10));
    EXPECT_TRUE(puts().empty());
    // Banks outside 0-9 are ignored.
    notify("Panel@Bank@Snapshot@M/E-1#10");
    notify("Panel@Bank@Snapshot@M/E-1#x");
    EXPECT_EQ(MeMiscSnapshot_View().bank, 9);
}

TEST_F(MeMiscSnap, Labels)
{
    // lines: 1 one line in the large font, 2 two lines in the small one.
    struct Row {
        const char *label, *line1, *line2;
        int lines;
    } rows[] = {
        {"AB|CDEF", "AB", "CDEF", 2}, {"ABCDEFGHI", "ABCD", "EFGHI", 2}, {"ABC", "ABC", "", 1},
        {"12", "12", "", 1},          {"AB|CD|EF", "AB", "CD", 2},       {"|||X", "", "|", 2},
        {"A|", "A|", "", 1},          {"||", "||", "", 1},              {"AB|", "AB", "", 2},
        {"A|BC", "A", "BC", 2},       {"ABCD", "ABCD", "", 1},
    };
    for (const Row &r : rows) {
        char l1[20], l2[20];
        EXPECT_EQ(MeMiscSnapshot_Label(r.label, l1, l2, sizeof l1), r.lines) << r.label;
        EXPECT_STREQ(l1, r.line1) << r.label;
        EXPECT_STREQ(l2, r.line2) << r.label;
    }
}

TEST_F(MeMiscSnap, SubPageOfMe2)
{
    notify(list("M/E-2 Sub", "7,SEVEN,,2,30,,3"));
    open_page(PageRow_MeMiscSnapshotME2Sub);
    MeMiscSnapshotView v = MeMiscSnapshot_View();
    EXPECT_EQ(v.region, 5);
    EXPECT_STREQ(v.name, "M/E-2 Sub");
    EXPECT_EQ(v.disabled[0], 1);
    EXPECT_EQ(v.disabled[1], 1);
    EXPECT_EQ(v.disabled[2], 1);
    EXPECT_EQ(v.disabled[9], 0);
    notify("Snapshot@Snapshot@Current Register#1,2,3,4,0,0,0,0,0,0,0,0,0,0,7,0");
    v = MeMiscSnapshot_View();
    EXPECT_EQ(v.current, 7);
    EXPECT_STREQ(v.current_name, "SEVEN");
    EXPECT_EQ(v.effdiss, 30);
    EXPECT_EQ(v.gpi, 3);
    EXPECT_EQ(v.knob, 3);
    EXPECT_EQ(v.held[3], 1); // Key 2
    sent();
    touch(recall(7));
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Misc@M/E-2 Sub@Recall#7"}));
    press("LOCAL@M/E-X@Misc@Snapshot@Delete");
    touch(recall(7));
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Delete#800000,7,7"}));
    // A current-register value with fewer than 16 fields is ignored.
    notify("Snapshot@Snapshot@Current Register#1,2,3");
    EXPECT_EQ(MeMiscSnapshot_View().current, 7);
}

TEST_F(MeMiscSnap, HoldTokensAndAttributes)
{
    notify(list("M/E-1", "4,FOUR,,2,,,"));
    open_page(PageRow_MeMiscSnapshotME1);
    notify("Snapshot@Snapshot@Current Register#0,4,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    ASSERT_EQ(MeMiscSnapshot_View().current, 4);
    EXPECT_EQ(MeMiscSnapshot_View().disabled[9], 1); // Util 3 on a main page
    sent();
    touch(hold(7)); // Util 1 with Key 2 held
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Attribute@Xpt Hold#2,4,4,2U1"}));
    touch(hold(9)); // disabled: nothing
    EXPECT_TRUE(puts().empty());
    press("LOCAL@M/E-X@Misc@Snapshot@Attribute@Effect Dissolve");
    press("LOCAL@M/E-X@Misc@Snapshot@Attribute@GPI Output");
    press("LOCAL@M/E-X@Misc@Snapshot@Attribute@Auto Transition");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Attribute@Effect Dissolve#2,4,4,true",
                                                "put Snapshot@Snapshot@Attribute@GPI#2,4,4,1",
                                                "put Snapshot@Snapshot@Attribute@Auto Transition#2,4,4,true"}));
    lmsg(LMSG_KNOBVAR, 3, 120);
    lmsg(LMSG_KNOBVAR, 3, 1000);
    lmsg(LMSG_KNOBVAR, 4, 8);
    lmsg(LMSG_KNOBVAR, 4, 9);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Attribute@Duration#2,4,4,120",
                                                "put Snapshot@Snapshot@Attribute@GPI#2,4,4,8"}));
}

TEST_F(MeMiscSnap, TouchOutsideTheKeypadIsLogged)
{
    notify(list("M/E-1", "5,FIVE,,,,,"));
    open_page(PageRow_MeMiscSnapshotME1);
    sent();
    for (Pt p : {Pt{5, 5}, Pt{700, 500}, Pt{200, 200}, Pt{-10, 300}})
        touch(p);
    EXPECT_TRUE(puts().empty());
    EXPECT_NE(log().find("is on no button"), std::string::npos);
}

TEST_F(MeMiscSnap, BankSelectSendsTheBank)
{
    win_kit::FakeClock = true;
    win_kit::FakeNow = 100000;
    open_page(PageRow_MeMiscSnapshotPP);
    EXPECT_STREQ(MeMiscSnapshot_View().name, "P/P");
    sent();
    press("LOCAL@M/E-X@Misc@Snapshot@Bank Sel");
    ASSERT_EQ(GetWindow(), 14);
    bool pressed = false;
    for (WindowKeyRow *r = Window_Keys(); r && r->code > 0 && !pressed; r++)
        if (r->caption && !std::strcmp(r->caption, "3")) {
            WindowProc(MSG_TOUCHDOWN, WinX + r->x + 2, WinY + r->y + 2, 0, 0);
            for (int i = 0; i < 3; i++) {
                win_kit::FakeNow += 200;
                WindowProc(MSG_TICK, 0, 0, 0, 0);
            }
            pressed = true;
        }
    win_kit::FakeClock = false;
    ASSERT_TRUE(pressed);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Panel@Bank@Snapshot@P/P#3"}));
    // The pane changes bank only when the bank notification comes back.
    EXPECT_EQ(MeMiscSnapshot_View().bank, 0);
    notify("Panel@Bank@Snapshot@P/P#3");
    EXPECT_EQ(MeMiscSnapshot_View().bank, 3);
    EXPECT_EQ(MeMiscSnapshot_View().reg[0], 31);
}

// A pane for the bank side the panel does not control is greyed out: its
// mode and attribute buttons are disabled and its recall and hold buttons
// take no touches; the other side works as usual.
TEST_F(MeMiscSnap, PaneOfTheOtherSideOfATwoProgramBankIsGreyedOut)
{
    notify(list("M/E-1", "5,FIVE,,2,,,"));
    notify(list("M/E-1 Sub", "5,FIVE,,2,,,"));
    me1_two_programs("Sub");
    ASSERT_EQ(multiprogram2_me[1], 1);
    const int kGreyed[] = {36, 37, 38, 49, 50, 51, 52};

    // Main page of a bank the panel drives as Sub: greyed out.
    open_page(PageRow_MeMiscSnapshotME1);
    EXPECT_EQ(MeMiscSnapshot_View().grayout, 1);
    ASSERT_EQ(MeMiscSnapshot_View().stored[4], 1);
    for (int id : kGreyed)
        EXPECT_EQ(BT_Find(id)->state, 1) << id;
    notify("Snapshot@Snapshot@Current Register#0,5,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    for (int id : kGreyed)
        EXPECT_EQ(BT_Find(id)->state, 1) << id;
    sent();
    touch(recall(5));
    touch(hold(7));
    press("LOCAL@M/E-X@Misc@Snapshot@Store");
    EXPECT_EQ(MeMiscSnapshot_View().store, 0);
    touch(recall(5));
    EXPECT_TRUE(puts().empty());

    // The Sub page of the same bank is the one the panel controls.
    open_page(PageRow_MeMiscSnapshotME1Sub);
    EXPECT_EQ(MeMiscSnapshot_View().grayout, 0);
    EXPECT_EQ(BT_Find(50)->state, 0);
    EXPECT_EQ(BT_Find(51)->state, 0);
    sent();
    touch(recall(5));
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Misc@M/E-1 Sub@Recall#5"}));

    // Assigned as Main the other way round.
    me1_two_programs("Main");
    open_page(PageRow_MeMiscSnapshotME1Sub);
    EXPECT_EQ(MeMiscSnapshot_View().grayout, 1);
    for (int id : kGreyed)
        EXPECT_EQ(BT_Find(id)->state, 1) << id;
    sent();
    touch(recall(5));
    EXPECT_TRUE(puts().empty());
    open_page(PageRow_MeMiscSnapshotME1);
    EXPECT_EQ(MeMiscSnapshot_View().grayout, 0);
    EXPECT_EQ(BT_Find(50)->state, 0);
    sent();
    touch(recall(5));
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Misc@M/E-1@Recall#5"}));

    // Main and Sub both on the panel, or one program only: nothing greyed.
    notify("Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@1st Row#Main&Sub");
    open_page(PageRow_MeMiscSnapshotME1);
    EXPECT_EQ(MeMiscSnapshot_View().grayout, 0);
    open_page(PageRow_MeMiscSnapshotME1Sub);
    EXPECT_EQ(MeMiscSnapshot_View().grayout, 0);
    me1_two_programs("Sub");
    notify("Engineering Setup@Switcher@Config@M/E Config@M/E-1#Standard");
    open_page(PageRow_MeMiscSnapshotME1);
    EXPECT_EQ(MeMiscSnapshot_View().grayout, 0);
}

} // namespace
