// The first generation's Field Invert page: its subscription, the entry on
// air framed, marks by touch and Select All with the greying, the run of
// bitmaps bank by bank, and the time-out.
#include "qx2/framemem/a_fm.h"
#include "qx2/framemem/pc_fm.h"
#include "qx2/framemem/pc_fm2_still.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/pane.h"
#include "tests/qx2/support/fm_kit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Checks a page whose touches do two things: a touch recalls the still under the finger, and it
// toggles the mark of the still that was on air before the touch. model() stores the stills and
// open() shows the page; notify() then plays the switcher's reports that move the frame. Field
// Invert sends the marked registers as one bitmap for a bank, and report() plays the answers that
// release the next bank. FISelID holds the framed entry, -1 for none, and GL_RegBankSel is 0 once
// a run is over.
class FmFieldInvertPage : public fm_kit::FmTest {
protected:
    // The pairs ABC (registers 1, 2) and DEF (3, 4) and the main-only XYZ
    // stored in register 300.
    void model()
    {
        bank(512);
        reg(1, "MABC");
        reg(2, "SABC");
        reg(3, "MDEF");
        reg(4, "SDEF");
        // Register 300 has index 299, which is 2 * 128 + 43, so it falls in bank 2 and leaves bank
        // 1 empty; a run therefore has to skip a bank.
        reg(300, "MXYZ");
        sent();
    }
    Lines open()
    {
        return show_fm(fm_fmem_recall_fieldinvert, 0x21170000, bt_fmem_recall_fieldinvert, nullptr, nb_fmem_regsel,
                       &pc_fmem_recall_fieldinvert);
    }
    static void press(const char *path) { SendMessage(LMSG_BTNSEL, MsgArg(path), MsgArg("*"), 0, 0); }
    static void report(const char *v) { notify(std::string("Frame Mem@Recall@Field Invert#") + v); }
    static int greyed(int id)
    {
        // A button that is missing gives -1, which matches neither 0 nor 1 and so fails the check.
        const ButtonEntry *b = BT_Find(id);
        return b ? b->state : -1;
    }
    // Builds the expected command from register indexes, which are one less than the register
    // numbers. Index 299 in bank 2 gives 299 & 127 = 43, byte 43 >> 3 = 5 and bit 43 & 7 = 3, so
    // the sixth byte is 08. Indexes 0 to 3 give a first byte of 0F.
    static std::string bank_line(int bank, const std::vector<int> &regs)
    {
        uint8_t bytes[16] = {};
        for (int r : regs)
            bytes[(r & 127) >> 3] |= static_cast<uint8_t>(1u << (r & 7));
        char line[96];
        int n = std::snprintf(line, sizeof line, "put Frame Mem@Recall@Field Invert#%02X", bank);
        for (uint8_t b : bytes)
            n += std::snprintf(line + n, sizeof line - static_cast<size_t>(n), "%02X", b);
        return line;
    }
    void TearDown() override
    {
        // Some tests end with a run still active; its bitmaps and bank bits are globals and would
        // reach the next test.
        std::memset(GL_InvertReg, 0, sizeof GL_InvertReg);
        GL_RegBankSel = 0;
        FmTest::TearDown();
    }
};

TEST_F(FmFieldInvertPage, CreationReadsPairAndSubscribesDestroyRemoves)
{
    model();
    Lines got = open();
    // Fewer than two lines would make end() - 2 invalid, so the test stops here.
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(Lines(got.end() - 2, got.end()),
              (Lines{"read Frame Mem@Recall@Recall Thumbnail@Pair", "add Frame Mem@Recall@Field Invert"}));
    EXPECT_EQ(FISelID, -1);
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#true");
    // The page answers a reported pair mode by asking for it to be off.
    EXPECT_EQ(sent().back(), "put Frame Mem@Recall@Recall Thumbnail@Pair#false");
    PC_Create(nullptr, 0);
    EXPECT_EQ(sent(), Lines{"remove Frame Mem@Recall@Field Invert"});
}

TEST_F(FmFieldInvertPage, TouchRecallsAndMarksTheEntryOnAir)
{
    model();
    open();
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#SABC");
    sent();
    // Cell 1 of the grid is SABC (entry 1), the still on air.
    touch(250, 100);
    EXPECT_EQ(sent(), Lines{"put Frame Mem@Recall@Recall Thumbnail@FM1#SABC"});
    EXPECT_EQ(FISelID, 1);
    EXPECT_STREQ(FIRegName, "SABC");
    EXPECT_EQ(FM_GetRegSelect(1), 1);
    EXPECT_EQ(greyed(49), 0);
    touch(250, 100);
    EXPECT_EQ(FM_GetRegSelect(1), 0);
    EXPECT_EQ(greyed(49), 1);
}

TEST_F(FmFieldInvertPage, TouchingAStillNotOnAirRecallsItAndMarksTheOneOnAir)
{
    model();
    open();
    // FM1 shows MABC (entry 0); cell 2 is MDEF (entry 2).
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#MABC");
    sent();
    touch(450, 100);
    EXPECT_EQ(sent(), Lines{"put Frame Mem@Recall@Recall Thumbnail@FM1#MDEF"});
    EXPECT_EQ(FM_GetRegSelect(0), 1) << "the still on air is marked";
    EXPECT_EQ(FM_GetRegSelect(2), 0) << "the touched still is not";
    EXPECT_EQ(FISelID, 0) << "the frame stays on the still on air";
    EXPECT_STREQ(FIRegName, "MABC");
    // Once the switcher shows MDEF, touching it again marks it.
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#MDEF");
    EXPECT_EQ(FISelID, 2);
    touch(450, 100);
    EXPECT_EQ(FM_GetRegSelect(2), 1);
    EXPECT_EQ(FM_GetRegSelect(0), 1);
}

TEST_F(FmFieldInvertPage, NothingOnAirMarksNothing)
{
    model();
    open();
    touch(250, 100);
    EXPECT_EQ(sent(), Lines{"put Frame Mem@Recall@Recall Thumbnail@FM1#SABC"});
    for (int e = 0; e < FM_GetRegMax(); e++)
        EXPECT_EQ(FM_GetRegSelect(e), 0) << e;
    EXPECT_EQ(FISelID, -1);
    press("LOCAL@Frame Mem@Recall@Field Invert@Field Invert");
    EXPECT_TRUE(sent().empty()) << "nothing marked, nothing to invert";
}

TEST_F(FmFieldInvertPage, PairModeOnlyRecallsAndLeavingItFollowsTheAirAgain)
{
    model();
    open();
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#MABC");
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#true");
    sent();
    EXPECT_EQ(FISelID, -1);
    touch(450, 100);
    EXPECT_EQ(sent(), Lines{"put Frame Mem@Recall@Recall Thumbnail@FM1#MDEF"});
    for (int e = 0; e < FM_GetRegMax(); e++)
        EXPECT_EQ(FM_GetRegSelect(e), 0) << e;
    // Pair mode off: the entry on air is framed again without a new report.
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#false");
    // The page kept the last FM1 report while pair mode hid the frame, and uses it now.
    EXPECT_EQ(FISelID, 0);
    EXPECT_STREQ(FIRegName, "MABC");
    touch(450, 100);
    EXPECT_EQ(FM_GetRegSelect(0), 1);
}

TEST_F(FmFieldInvertPage, ASecondFieldInvertWhileARunIsActiveDoesNothing)
{
    model();
    open();
    press("LOCAL@Frame Mem@Recall@Field Invert@Select All");
    press("LOCAL@Frame Mem@Recall@Field Invert@Field Invert");
    int pane = Pane_GetActiveID();
    ASSERT_NE(pane, 0);
    sent();
    press("LOCAL@Frame Mem@Recall@Field Invert@Field Invert");
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(Pane_GetActiveID(), pane);
}

TEST_F(FmFieldInvertPage, TheStillOnAirIsFramed)
{
    model();
    open();
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#MDEF");
    EXPECT_EQ(FISelID, 2);
    EXPECT_STREQ(FIRegName, "MDEF");
    tick(0);
    // Four nested frames in the active colour around cell 2 (x 380, y 82).
    for (int k = 0; k < 4; k++)
        EXPECT_EQ(px(380 + 5 + k, 82 + 40), 0x00DDD4u) << k;
    notify("Frame Mem@Recall@Recall Thumbnail@Pair#true");
    EXPECT_EQ(FISelID, -1);
    EXPECT_STREQ(FIRegName, "");
}

TEST_F(FmFieldInvertPage, SelectAllMarksEverythingThenClears)
{
    model();
    open();
    press("LOCAL@Frame Mem@Recall@Field Invert@Select All");
    for (int e = 0; e < FM_GetRegMax(); e++) {
        // XYZ has no sub, so its second entry has no register and is left out; after the clearing
        // below, all entries must be 0.
        if (FM_GetRegID(e) >= 0) {
            EXPECT_EQ(FM_GetRegSelect(e), 1) << e;
        }
    }
    EXPECT_EQ(BT_GetStatus(54), 1);
    EXPECT_EQ(greyed(49), 0);
    press("LOCAL@Frame Mem@Recall@Field Invert@Select All");
    for (int e = 0; e < FM_GetRegMax(); e++)
        EXPECT_EQ(FM_GetRegSelect(e), 0) << e;
    EXPECT_EQ(BT_GetStatus(54), 2);
    EXPECT_EQ(greyed(49), 1);
}

TEST_F(FmFieldInvertPage, BanksGoOneAtATimeAndTheLastReportClosesThePane)
{
    model();
    open();
    press("LOCAL@Frame Mem@Recall@Field Invert@Select All");
    sent();
    press("LOCAL@Frame Mem@Recall@Field Invert@Field Invert");
    EXPECT_EQ(sent(), Lines{bank_line(0, {0, 1, 2, 3})});
    // Bits 0 and 2 stand for the two banks with marks: 1 << 0 | 1 << 2 = 0x5.
    EXPECT_EQ(GL_RegBankSel, 0x5u);
    EXPECT_EQ(greyed(49), 1);
    int pane = Pane_GetActiveID();
    ASSERT_NE(pane, 0);
    // The high byte names the bank and the low byte its state: 0x0001 sends nothing, 0x0016 has
    // the bank sent again, 0x0002 ends bank 0 and 0x0202 ends bank 2.
    report("0x0001");
    report("0x0016");
    EXPECT_EQ(sent(), Lines{bank_line(0, {0, 1, 2, 3})}) << "repeat the bank";
    report("0x0002");
    EXPECT_EQ(sent(), Lines{bank_line(2, {299})});
    report("0x0202");
    EXPECT_EQ(GL_RegBankSel, 0u);
    EXPECT_FALSE(Pane_Exist(pane));
    EXPECT_EQ(greyed(49), 0);
    // The run is over, so the same report now only leaves a log line.
    report("0x0202");
    EXPECT_NE(log().find("which no run waits for"), std::string::npos);
    report("zz");
    EXPECT_NE(log().find("is not hexadecimal"), std::string::npos);
}

TEST_F(FmFieldInvertPage, NoReportForSevenMinutesEndsTheRunWithAMessage)
{
    model();
    open();
    notify("Frame Mem@Recall@Recall Thumbnail@FM1#MABC");
    // Cell 0 holds MABC, the still on air, so this marks register 1 and the run has bank 0 alone:
    // GL_RegBankSel is 1.
    touch(150, 100);
    press("LOCAL@Frame Mem@Recall@Field Invert@Field Invert");
    int pane = Pane_GetActiveID();
    ASSERT_NE(pane, 0);
    // Seven minutes are 7 * 60 * 1000 = 420000 ms. 419990 leaves the run going, and the further 10
    // reach the limit, so the times add up.
    SendMessage(MSG_PANEDONE, 419990, 0, 0, 0);
    EXPECT_EQ(GL_RegBankSel, 1u);
    SendMessage(MSG_PANEDONE, 10, 0, 0, 0);
    EXPECT_EQ(GL_RegBankSel, 0u);
    EXPECT_FALSE(Pane_Exist(pane)) << "closed at once";
    bool message = false;
    // The message pane is looked for in the whole list, not as the active pane; title and text are
    // tested for null before strcmp reads them.
    for (PaneNode *p = PaneRoot; p; p = p->next)
        if (p->kind == PANE_MESSAGE && p->title && !std::strcmp(p->title, "Field Invert") && p->text &&
            !std::strcmp(p->text, "Time out."))
            message = true;
    EXPECT_TRUE(message);
}

} // namespace
