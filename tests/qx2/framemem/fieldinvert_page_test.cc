// The Field Invert page 2517.0 with a scripted peer: marking stills and
// Select All, the bitmaps sent one bank at a time, the switcher's reports
// (repeat, progress, finish, refused ones), the time-out counted from the
// elapsed time the panes report, pair mode switched off, and registers past
// the 512 a run can hold refused.
#include "qx2/framemem/framemem.h"
#include "qx2/framemem/pc_fm2_local.h"
#include "qx2/framemem/pc_fm2_still.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/fm2_still_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using pages_kit::Reg;

constexpr uint32_t kPage = 0x25170000;

class FieldInvertPage : public fm2_still_kit::StillPageTest {
protected:
    static FileList *list() { return pcfm2::area_list(); }
    // Entry i touched, as the field view reports it.
    static void touch(int i)
    {
        const FileListItem *it = list()->items[i];
        int reg = FMCtrl_GetStillRegId(it->index, it->show_sub ? 1 : 0);
        const char *name = reg >= 0 ? FMCtrl2_GetRegNameMulti(reg) : "";
        lmsg(LMSG_FMREGSEL, i, reg, MsgArg(name ? name : ""));
    }
    static bool marked(int i) { return list()->items[i]->selected != 0; }
    static void report(const std::string &v) { notify("Frame Mem@Recall@Field Invert#" + v); }
    // The elapsed time a tick reports to the page while a pane is open.
    static void elapse(int ms) { SendMessage(MSG_PANEDONE, ms, 0, 0, 0); }
    static std::string bank_line(int bank, const std::vector<int> &regs)
    {
        uint8_t bytes[16] = {};
        for (int r : regs)
            bytes[(r & 127) >> 3] |= static_cast<uint8_t>(1u << (r & 7));
        char text[64];
        int n = std::snprintf(text, sizeof text, "%02X", bank);
        for (uint8_t b : bytes)
            n += std::snprintf(text + n, sizeof text - static_cast<size_t>(n), "%02X", b);
        return "put Frame Mem@Recall@Field Invert#" + std::string(text);
    }
    // abc as a pair (registers 0, 1), def main only (2), ghi on registers
    // 129 and 300 (banks 1 and 2).
    static void stills()
    {
        bank(640);
        store({{1, "Mabc"}, {2, "Sabc"}, {3, "Mdef"}, {130, "Mghi"}, {301, "Sghi"}});
    }
};

TEST_F(FieldInvertPage, ListsMainAndSubCardsAndSubscribes)
{
    stills();
    open(kPage);
    std::vector<std::string> s = sent();
    auto pair_read = std::find(s.begin(), s.end(), "read Frame Mem@Recall@Recall Thumbnail@Pair");
    auto subscribe = std::find(s.begin(), s.end(), "add Frame Mem@Recall@Field Invert");
    EXPECT_NE(pair_read, s.end());
    EXPECT_NE(subscribe, s.end());
    EXPECT_LT(pair_read, subscribe);
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->shown, 6);
    EXPECT_EQ(list()->selected, -1);
    const FileArea *a = pcfm2::File_area;
    EXPECT_EQ(a->columns, 6);
    EXPECT_EQ(a->rows, 4);
    EXPECT_EQ(a->left, 114);
    EXPECT_EQ(a->top, 150);
    EXPECT_EQ(a->pitch_x, 84);
    EXPECT_EQ(a->pitch_y, 70);
    EXPECT_EQ(a->sb_x, 625);
    EXPECT_EQ(a->sb_height, 273);
    EXPECT_EQ(greyed(49), 1) << "nothing marked";
    EXPECT_STREQ(LS_GetData(1, 0, 0), " ");
    // The grid lines between the column pairs and the rows.
    EXPECT_EQ(screen.pixel(274, 200), 0x3C5096u);
    EXPECT_EQ(screen.pixel(442, 400), 0x3C5096u);
    EXPECT_EQ(screen.pixel(300, 213), 0x3C5096u);
    EXPECT_EQ(screen.pixel(600, 353), 0x3C5096u);
    open(0x25110000);
    s = sent();
    EXPECT_NE(std::find(s.begin(), s.end(), "remove Frame Mem@Recall@Field Invert"), s.end());
}

TEST_F(FieldInvertPage, TouchRecallsTheStillAndTogglesItsMark)
{
    stills();
    open(kPage);
    sent();
    touch(1); // abc's sub card
    EXPECT_EQ(puts(), std::vector<std::string>{"put Frame Mem@Recall@Recall Thumbnail@FM1#Sabc"});
    EXPECT_TRUE(marked(1));
    EXPECT_EQ(list()->selected, 1);
    EXPECT_EQ(greyed(49), 0);
    EXPECT_STREQ(LS_GetData(1, 0, 0), "1");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "abc (S)");
    touch(2);
    EXPECT_EQ(list()->selected, 2);
    EXPECT_STREQ(LS_GetData(1, 0, 0), "2");
    touch(2);
    EXPECT_FALSE(marked(2));
    EXPECT_EQ(list()->selected, -1);
    EXPECT_TRUE(marked(1));
    // A card without a register is no entry to mark.
    sent();
    touch(3); // def's sub side
    EXPECT_FALSE(marked(3));
    EXPECT_TRUE(puts().empty());
}

TEST_F(FieldInvertPage, SelectAllMarksEveryCardWithARegisterAndUnmarksThemAgain)
{
    stills();
    open(kPage);
    press("LOCAL@Frame Mem@Recall@Field Invert@Select All");
    for (int i : {0, 1, 2, 4, 5})
        EXPECT_TRUE(marked(i)) << i;
    EXPECT_FALSE(marked(3));
    EXPECT_EQ(BT_GetLamp(54), 1);
    press("LOCAL@Frame Mem@Recall@Field Invert@Select All");
    for (int i = 0; i < 6; i++)
        EXPECT_FALSE(marked(i)) << i;
    EXPECT_EQ(BT_GetLamp(54), 0);
    EXPECT_EQ(greyed(49), 1);
}

TEST_F(FieldInvertPage, AnEmptyListIsNeverAllMarked)
{
    bank(640);
    open(kPage);
    ASSERT_EQ(list()->shown, 0);
    press("LOCAL@Frame Mem@Recall@Field Invert@Select All");
    EXPECT_EQ(BT_GetLamp(54), 0);
    EXPECT_EQ(greyed(49), 1);
}

TEST_F(FieldInvertPage, BanksGoOneAtATimeLowestFirstWithProgress)
{
    stills();
    open(kPage);
    press("LOCAL@Frame Mem@Recall@Field Invert@Select All");
    sent();
    press("LOCAL@Frame Mem@Recall@Field Invert@Field Invert");
    EXPECT_EQ(puts(), std::vector<std::string>{bank_line(0, {0, 1, 2})});
    EXPECT_EQ(GL_RegBankSel, 0x7u);
    FieldInvertRun run = pc_fmem2_fieldinvert_run();
    EXPECT_EQ(run.progress_max, 5);
    EXPECT_EQ(run.bank_count[0], 3);
    EXPECT_EQ(run.bank_count[1], 1);
    EXPECT_EQ(run.bank_count[2], 1);
    EXPECT_EQ(run.timeout, 420000);
    ASSERT_NE(run.pane, 0);
    EXPECT_TRUE(Pane_Exist(run.pane));
    EXPECT_EQ(greyed(49), 1);
    // A second press while running does nothing.
    press("LOCAL@Frame Mem@Recall@Field Invert@Field Invert");
    EXPECT_TRUE(puts().empty());
    report("0x0001");
    report("0x0001");
    EXPECT_EQ(pc_fmem2_fieldinvert_run().progress, 2);
    // Repeat: the same bank again, the time-out armed anew.
    elapse(1000);
    report("0x0016");
    EXPECT_EQ(puts(), std::vector<std::string>{bank_line(0, {0, 1, 2})});
    EXPECT_EQ(pc_fmem2_fieldinvert_run().timeout, 420000);
    report("0x0002");
    EXPECT_EQ(puts(), std::vector<std::string>{bank_line(1, {129})});
    report("0x0102");
    EXPECT_EQ(puts(), std::vector<std::string>{bank_line(2, {300})});
    EXPECT_EQ(GL_RegBankSel, 0x4u);
    report("0x0202");
    EXPECT_EQ(GL_RegBankSel, 0u);
    EXPECT_EQ(pc_fmem2_fieldinvert_run().timeout, 0);
    EXPECT_FALSE(Pane_Exist(run.pane));
    EXPECT_EQ(greyed(49), 0);
    EXPECT_TRUE(puts().empty());
}

TEST_F(FieldInvertPage, NothingMarkedDoesNothing)
{
    stills();
    open(kPage);
    sent();
    press("LOCAL@Frame Mem@Recall@Field Invert@Field Invert");
    EXPECT_TRUE(puts().empty());
    EXPECT_EQ(GL_RegBankSel, 0u);
    EXPECT_EQ(Pane_GetActiveID(), 0);
    EXPECT_EQ(greyed(49), 1);
}

TEST_F(FieldInvertPage, NoReportForSevenMinutesOfPaneTimeEndsTheRun)
{
    stills();
    open(kPage);
    touch(0);
    press("LOCAL@Frame Mem@Recall@Field Invert@Field Invert");
    int pane = pc_fmem2_fieldinvert_run().pane;
    ASSERT_NE(pane, 0);
    elapse(419990);
    EXPECT_EQ(GL_RegBankSel, 1u);
    EXPECT_EQ(pc_fmem2_fieldinvert_run().timeout, 10);
    elapse(10);
    EXPECT_EQ(GL_RegBankSel, 0u);
    EXPECT_EQ(pc_fmem2_fieldinvert_run().timeout, 0);
    // The progress pane goes, the message comes.
    bool message = false;
    for (PaneNode *p = PaneRoot; p; p = p->next)
        if (p->kind == PANE_MESSAGE && p->title && !std::strcmp(p->title, "Field Invert") && p->text &&
            !std::strcmp(p->text, "Time out."))
            message = true;
    EXPECT_TRUE(message);
    PaneNode *progress = nullptr;
    for (PaneNode *p = PaneRoot; p; p = p->next)
        if (p->id == pane)
            progress = p;
    EXPECT_TRUE(!progress || progress->quit == PANE_QUIT_PROGRAM);
    EXPECT_EQ(greyed(49), 0);
    // A new run may start.
    Pane_Reset();
    sent();
    press("LOCAL@Frame Mem@Recall@Field Invert@Field Invert");
    EXPECT_EQ(puts(), std::vector<std::string>{bank_line(0, {0})});
}

TEST_F(FieldInvertPage, BadReportsAreRefusedWithALogLine)
{
    stills();
    open(kPage);
    touch(0);
    // No run waits: nothing is sent again.
    sent();
    report("0x0016");
    EXPECT_TRUE(puts().empty());
    press("LOCAL@Frame Mem@Recall@Field Invert@Field Invert");
    sent();
    for (const char *v : {"", "XYZ", "0x", "-16", "0x0416", "0xFF02", "0x0116", "12 34", "0x00160000000000000001"})
        report(v);
    EXPECT_TRUE(puts().empty());
    EXPECT_EQ(GL_RegBankSel, 1u);
    EXPECT_EQ(pc_fmem2_fieldinvert_run().progress, 0);
    std::string text = log();
    EXPECT_NE(text.find("report \"XYZ\" is not hexadecimal"), std::string::npos) << text;
    EXPECT_NE(text.find("names bank 4 of 4"), std::string::npos) << text;
    EXPECT_NE(text.find("for bank 1, which no run waits for"), std::string::npos) << text;
    // Only the low 16 bits count.
    report("0x12340001");
    EXPECT_EQ(pc_fmem2_fieldinvert_run().progress, 1);
    EXPECT_EQ(GL_RegBankSel, 1u);
    report("0x10000002");
    EXPECT_EQ(GL_RegBankSel, 0u);
}

TEST_F(FieldInvertPage, RegistersPastFiveHundredTwelveAreNotMarked)
{
    // A bank of 5760: stills on registers 513 and 5760 lie past the
    // bitmaps; 512 (index 511) is the last one they hold. By name: end,
    // last, past.
    bank(5760);
    store({{512, "Mlast"}, {513, "Mpast"}, {5760, "Mend"}});
    open(kPage);
    ASSERT_EQ(list()->shown, 6);
    sent();
    touch(4); // past, register 513
    EXPECT_EQ(puts(), std::vector<std::string>{"put Frame Mem@Recall@Recall Thumbnail@FM1#Mpast"});
    EXPECT_FALSE(marked(4));
    EXPECT_NE(log().find("register 513 (Mpast) lies past the 512 registers a run can hold"), std::string::npos)
        << log();
    touch(0); // end, register 5760
    EXPECT_FALSE(marked(0));
    touch(2);
    EXPECT_TRUE(marked(2));
    // Select All leaves them out and still counts as all.
    press("LOCAL@Frame Mem@Recall@Field Invert@Select All");
    press("LOCAL@Frame Mem@Recall@Field Invert@Select All");
    EXPECT_TRUE(marked(2));
    EXPECT_FALSE(marked(0));
    EXPECT_FALSE(marked(4));
    EXPECT_EQ(BT_GetLamp(54), 1);
    // A mark set from elsewhere is left out of the run, not written past
    // the bitmaps.
    list()->items[0]->selected = 1;
    sent();
    press("LOCAL@Frame Mem@Recall@Field Invert@Field Invert");
    EXPECT_EQ(puts(), std::vector<std::string>{bank_line(3, {511})});
    EXPECT_EQ(pc_fmem2_fieldinvert_run().progress_max, 1);
    EXPECT_NE(log().find("register 5760 left out"), std::string::npos) << log();
}

TEST_F(FieldInvertPage, PairModeIsSwitchedOffAndMarksWaitForIt)
{
    stills();
    open(kPage);
    sent();
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#true");
    std::vector<std::string> p = puts();
    EXPECT_NE(std::find(p.begin(), p.end(), "put Frame Mem@Recall@Recall Thumbnail@Pair#false"), p.end());
    // While the pair is on a touch shows the pair's main still only.
    lmsg(LMSG_FMSELCHANGE, 3);
    touch(0);
    EXPECT_EQ(puts(), std::vector<std::string>{"put Frame Mem@Recall@Recall Thumbnail@FM3#Mabc"});
    EXPECT_FALSE(marked(0));
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#false");
    EXPECT_TRUE(puts().empty());
}

TEST_F(FieldInvertPage, ScrollKnobMovesTheGridARowAtATime)
{
    bank(256);
    std::vector<Reg> regs;
    for (int i = 1; i <= 30; i++)
        regs.push_back({i, "Ms" + std::to_string(i)});
    store(regs);
    open(kPage);
    ASSERT_EQ(list()->shown, 60);
    // 60 entries of 6 columns, 24 cells a page: rows 1 to 7.
    lmsg(LMSG_KNOBVAR, 1, 3);
    EXPECT_EQ(pcfm2::File_area->first, 12);
    EXPECT_EQ(NB_GetVar(1), 3);
    lmsg(LMSG_KNOBVAR, 1, 99);
    EXPECT_EQ(NB_GetVar(1), pcfm2::File_area->first / 6 + 1);
    EXPECT_LE(NB_GetVar(1), 7);
    // The model changed: a new list, no current entry.
    touch(0);
    lmsg(LMSG_FMCTRLCHANGE, 0, 0);
    EXPECT_EQ(list()->selected, -1);
    EXPECT_FALSE(marked(0));
    EXPECT_STREQ(LS_GetData(1, 0, 0), " ");
}

} // namespace
