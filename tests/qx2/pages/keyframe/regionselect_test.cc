// Key Frame, Region Select (6117.0): the layout by panel model with its
// assignment reads, the assignment notifications filling the button
// records, the selection flags, caption colours and partial-selection
// test, the grey-out rule, the touches that set the reference region or
// enable a region, and the area switch of the multi-function pad.
#include "qx2/objects/kf.h"
#include "qx2/pages/keyframe/kf_regionselect.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Drives the Region Select page through the test kit: a test opens the page, feeds it notification
// lines, status bytes or touches, then checks the page's globals and the command lines it sent.
// Assignments arrive as text and fill BtnNo, the selection arrives as a binary tally through
// KF_StatusDecode, and the flags in BtnNo join the two. This state lives in globals that outlast a
// test, so the fixture resets it before and after. sent() hands over the lines gathered so far and
// empties the list, so a bare call discards earlier output.
constexpr uint32_t kPage = 0x61170000;
// A button number counted from 1 is appended to this path, while BtnNo counts from 0. The closing
// @ keeps a sibling such as "Set Multi@1" from matching as a prefix.
const std::string kSet = "Engineering Setup@Panel@Config@10 Key Region Assign@Set@";

class RegionSelectPage : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        start_state();
    }
    void TearDown() override
    {
        PageTest::TearDown();
        // Runs after the base teardown, so anything that step changes in these globals is reset as
        // well before the next test.
        start_state();
    }
    static void start_state()
    {
        KF_Init();
        pc_keyframe_region_select_Reset();
        // All zero selects the 22-button layout. A test that wants another panel sets these before
        // open(), because the layout is chosen when the page is built.
        SYS_RefPnlType = SYS_PnlMFVP = SYS_3DMode = SYS_RefSwrType = 0;
    }
    // The selection tally: reference region code and the selected regions
    // (key-frame region indexes).
    static void selection(int ref_code, const std::vector<int> &regions)
    {
        // Byte 0 carries the reference code and the later bytes one bit per region, in an order
        // that does not follow the indexes. For example selection(16, {0, 1, 12}) gives byte 0 =
        // 16, byte 1 = 0x06 (bits 1 and 2) and byte 3 = 0x01. An index without a branch, such as
        // 20, sets no bit. The array starts from zeros, so a call describes the whole selection
        // and does not add to the last one.
        uint8_t d[7] = {static_cast<uint8_t>(ref_code), 0, 0, 0, 0, 0, 0};
        auto set = [&](int byte, int bit) { d[byte] |= static_cast<uint8_t>(1 << bit); };
        for (int r : regions) {
            // Byte 1 is the irregular one: region 3 takes bit 0, which moves regions 0 to 2 up to
            // bits 1 to 3, then 46 takes bit 4 and 43 to 45 take bits 5 to 7.
            if (r == 3)
                set(1, 0);
            else if (r >= 0 && r <= 2)
                set(1, 1 + r);
            else if (r >= 43 && r <= 45)
                set(1, 5 + r - 43);
            else if (r == 46)
                set(1, 4);
            else if (r >= 4 && r <= 11)
                set(2, r - 4);
            else if (r >= 12 && r <= 19)
                set(3, r - 12);
            else if (r >= 28 && r <= 35)
                set(5, r - 28);
            else if (r >= 36 && r <= 41)
                set(6, r - 36);
            else if (r == 42)
                set(6, 6);
            else if (r == 47)
                set(6, 7);
        }
        KF_StatusDecode(KF_VAL_SELECTION, d, 7);
    }
    static void assign(int n, const std::string &value) { notify(kSet + std::to_string(n) + "#" + value); }
    static void touch(int x, int y) { lmsg(MSG_TOUCHDOWN, x, y); }
    // Aims 5 units inside the top left corner, so the touch does not depend on how the edge of a
    // cell is treated.
    static void touch_cell(const CellRect &r) { touch(r.left + 5, r.top + 5); }
    // A touch on an area button of the multi-function pad.
    static void press2(const char *value)
    {
        lmsg(LMSG_BTNSEL, MsgArg("LOCAL@Key Frame@Region Select@VorlaPadSel"), MsgArg(value));
    }
    static int count_prefix(const std::vector<std::string> &v, const std::string &p)
    {
        // rfind with position 0 can match at the start of the line alone, which makes it a prefix
        // test.
        return static_cast<int>(std::count_if(v.begin(), v.end(), [&](const std::string &l) { return l.rfind(p, 0) == 0; }));
    }
    static bool has(const std::vector<std::string> &v, const std::string &s)
    {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
};

// Walks through the panel models in one test, opening and leaving the page for each. The row with
// type 32 also has the pad flag set and still expects mode 1, so the panel type takes precedence
// over SYS_PnlMFVP.
TEST_F(RegionSelectPage, EachPanelModelGetsItsLayoutAndReadsItsButtons)
{
    struct Case {
        int pnl_type, mfvp;
        int mode, buttons;
        const char *gxn;
    };
    const Case cases[] = {
        {0, 0, 0, 22, "Gxn#false"},
        {64, 0, 0, 22, "Gxn#false"},
        {4, 0, 1, 12, "Gxn#true"},
        {32, 1, 1, 12, "Gxn#true"},
        {0, 1, 2, 7, "Gxn#6444ERegSel"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.gxn);
        SYS_RefPnlType = c.pnl_type;
        SYS_PnlMFVP = c.mfvp;
        // Taken before open(), so the check measures what this opening queued and not what was
        // queued before.
        int frames = Net_QueuedFrames();
        open(kPage);
        EXPECT_EQ(Net_QueuedFrames(), frames + 1) << "the selection request";
        EXPECT_EQ(GL_GXN_Mode, c.mode);
        EXPECT_EQ(RegBtnMax, c.buttons);
        std::vector<std::string> s = sent();
        EXPECT_TRUE(has(s, std::string("put Engineering Setup@Panel@Config@10 Key Region Assign@") + c.gxn));
        // The count together with the first and last number shows that the reads cover buttons 1
        // to c.buttons.
        EXPECT_EQ(count_prefix(s, "read " + kSet), c.buttons);
        EXPECT_TRUE(has(s, "read " + kSet + "1"));
        EXPECT_TRUE(has(s, "read " + kSet + std::to_string(c.buttons)));
        EXPECT_EQ(BT_GetVisible(49) == 2, c.mode != 2) << "cut off unless the pad panel";
        // Leaving the page puts the same Gxn line again; sent() above has already removed the one
        // from opening.
        open(0x00110000);
        EXPECT_TRUE(has(sent(), std::string("put Engineering Setup@Panel@Config@10 Key Region Assign@") + c.gxn));
        Net_SendBinCommandQueue();
    }
}

// One line holds four comma-separated region names for one button. region[] keeps a code per slot
// with 255 for an empty one, caption[] the two-line text for drawing and name[] the text as
// received.
TEST_F(RegionSelectPage, AssignmentFillsTheButtonRecord)
{
    open(kPage);
    assign(3, "M/E1,No Assign,VQE2,DEV10");
    const RegionButton &b = BtnNo[2];
    EXPECT_STREQ(b.label, "3");
    EXPECT_EQ(b.count, 3);
    EXPECT_EQ(b.region[0], 1);
    EXPECT_EQ(b.region[1], 255);
    EXPECT_EQ(b.region[2], 33);
    EXPECT_EQ(b.region[3], 105);
    EXPECT_STREQ(b.caption[0], "M/E\n  1");
    EXPECT_STREQ(b.caption[3], "DEV\n 10");
    EXPECT_STREQ(b.name[2], "VQE2");
    // compacted[] closes the gaps but keeps the order: {1, 255, 33, 105} becomes {1, 33, 105,
    // 255}.
    EXPECT_EQ(b.compacted[0], 1);
    EXPECT_EQ(b.compacted[1], 33);
    EXPECT_EQ(b.compacted[2], 105);
    EXPECT_EQ(b.compacted[3], 255);
    EXPECT_EQ(RegBtn_redraw, 1);
    EXPECT_EQ(RegBtn_Allredraw, 1);
}

// Covers lines with three or five names instead of four, and button numbers that are 0, above 22,
// negative, missing, not numeric or too large for an int. The record from the valid first line
// must survive them all.
TEST_F(RegionSelectPage, BadAssignmentsChangeNothingButStillRedraw)
{
    open(kPage);
    assign(1, "M/E1,M/E2,No Assign,No Assign");
    const std::vector<std::string> bad = {
        kSet + "1#M/E3,VQE1,GPI",       kSet + "1#M/E3,VQE1,GPI,RTR,MACRO", kSet + "0#M/E3,VQE1,GPI,RTR",
        kSet + "23#M/E3,VQE1,GPI,RTR",  kSet + "x#M/E3,VQE1,GPI,RTR",       kSet + "-1#M/E3,VQE1,GPI,RTR",
        kSet + "#M/E3,VQE1,GPI,RTR",    kSet + "99999999999#M/E3,VQE1,GPI,RTR",
    };
    for (const std::string &line : bad) {
        // Cleared for each line, so a value of 1 afterwards proves that this very line asked for
        // the redraw.
        RegBtn_redraw = RegBtn_Allredraw = 0;
        notify(line);
        EXPECT_EQ(BtnNo[0].count, 2) << line;
        EXPECT_EQ(BtnNo[0].region[0], 1) << line;
        EXPECT_EQ(RegBtn_redraw, 1) << line;
        EXPECT_EQ(RegBtn_Allredraw, 1) << line;
    }
    // Another path is none of the page's business.
    RegBtn_redraw = 0;
    notify("Engineering Setup@Panel@Config@10 Key Region Assign@Set Multi@1#M/E3,VQE1,GPI,RTR");
    EXPECT_EQ(RegBtn_redraw, 0);
    // An unknown name leaves its empty slot empty.
    assign(2, "NOSUCH,GPI,No Assign,No Assign");
    // Four names were given, so the line itself is accepted; the unknown one becomes 255 and GPI,
    // code 65, moves to the front of compacted[].
    EXPECT_EQ(BtnNo[1].count, 1);
    EXPECT_EQ(BtnNo[1].region[0], 255);
    EXPECT_STREQ(BtnNo[1].name[0], "No Assign");
    EXPECT_EQ(BtnNo[1].compacted[0], 65);
    // Nothing is taken while the screen saver runs.
    GL_ScreenSaver_Now = 1;
    // start_state() does not touch the screen saver flag, so the test puts it back itself straight
    // after the notification.
    assign(4, "GPI,RTR,No Assign,No Assign");
    GL_ScreenSaver_Now = 0;
    EXPECT_EQ(BtnNo[3].count, 0);
}

TEST_F(RegionSelectPage, SelectionFlagsColourAndPartialBar)
{
    open(kPage);
    assign(1, "M/E1,M/E2,M/E3,No Assign");
    assign(2, "VQE1,No Assign,No Assign,No Assign");
    assign(3, "USER1,USER2,No Assign,No Assign");
    EXPECT_EQ(BtnNo[0].kf_selected[0], 255) << "unknown until the first update";
    // M/E-1 and M/E-2 selected, VQE1 (code 16) the reference.
    selection(16, {0, 1, 12});
    // The two arguments use different numbering: VQE1 is code 16 as the reference but index 12 in
    // the selected list.
    EXPECT_EQ(BtnNo[0].kf_selected[0], 1);
    EXPECT_EQ(BtnNo[0].kf_selected[1], 1);
    EXPECT_EQ(BtnNo[0].kf_selected[2], 0);
    // The partial test is 1 when some but not all regions of a button are selected, here two of
    // three. Empty slots do not count, or button 1 with its single region would be partial too.
    EXPECT_EQ(Button_Discord_check(0), 1);
    // Three caption colours appear here: button 0 has selected regions without the reference,
    // button 1 holds the reference, and button 2 has nothing selected.
    EXPECT_EQ(pc_button_draw_color_get(0), 0xE48B1Bu);
    EXPECT_EQ(Button_Discord_check(1), 0);
    EXPECT_EQ(pc_button_draw_color_get(1), 0x00FF00u);
    EXPECT_EQ(Button_Discord_check(2), 0);
    EXPECT_EQ(pc_button_draw_color_get(2), 0xFFFFFFu);
    selection(16, {0, 1, 2, 12});
    EXPECT_EQ(Button_Discord_check(0), 0) << "all selected";
    selection(16, {12});
    EXPECT_EQ(Button_Discord_check(0), 0) << "none selected";
    // Translates between two region numberings that agree in places (32 stays 32) and differ in
    // others (4 becomes 12); a code without a counterpart gives -1.
    EXPECT_EQ(kf_reg2tk_id_change(66), 67);
    EXPECT_EQ(kf_reg2tk_id_change(4), 12);
    EXPECT_EQ(kf_reg2tk_id_change(32), 32);
    EXPECT_EQ(kf_reg2tk_id_change(70), -1);
}

// Calls the rule directly without opening a page, since it depends on just the text and three
// globals. The texts come both as plain names and as two-line captions with padding, and both
// forms must be recognised.
TEST_F(RegionSelectPage, GreyRegionsByMode)
{
    struct Case {
        int three_d, swr_type, gxn;
        const char *text;
        int grey;
    };
    const Case cases[] = {
        {0, 0, 0, "M/E\n  3", 0},  {1, 0, 0, "M/E\n  3", 1}, {1, 0, 0, "M/E3 SUB", 1},  {1, 0, 0, "M/E\n  1", 0},
        {1, 32, 0, "M/E\n  1", 1}, {1, 128, 0, "M/E2", 1},   {1, 64, 0, "M/E2", 0},      {1, 0, 0, "VQE\n   4", 1},
        {1, 0, 0, "VQE8", 1},      {1, 0, 0, "VQE\n   5", 0}, {1, 0, 0, "VQE3 GLB", 0},  {0, 0, 2, "MSTR", 1},
        {0, 0, 0, "MSTR", 0},      {0, 0, 0, "VQE4", 0},
    };
    for (const Case &c : cases) {
        SYS_3DMode = c.three_d;
        SYS_RefSwrType = c.swr_type;
        GL_GXN_Mode = c.gxn;
        EXPECT_EQ(is_grayout_region(c.text), c.grey) << c.text << " 3D " << c.three_d << " type " << c.swr_type;
    }
    EXPECT_EQ(is_grayout_region(nullptr), 0);
}

// RegBtnRect holds the numbered buttons. In KF_RegBtnRect, cells 1 to 4 are the reference choices
// and 5 to 8 the enable switches, both for the four slots of the current button.
TEST_F(RegionSelectPage, TouchesMakeTheCurrentButtonAndSendTheRegionCommands)
{
    open(kPage);
    assign(1, "M/E1,M/E2,M/E3,No Assign");
    assign(2, "GPI,No Assign,No Assign,No Assign");
    selection(1, {0, 2});
    tick();
    sent();
    touch_cell(RegBtnRect[1]);
    // The touch records the cell at once, but BtnNoSet follows on the next tick, so a tick must
    // come before any touch that relies on the new button.
    EXPECT_EQ(RegBtn_select, 1);
    tick();
    EXPECT_EQ(BtnNoSet, 1);
    touch_cell(RegBtnRect[0]);
    tick();
    EXPECT_EQ(BtnNoSet, 0);
    sent();
    // Ref Region Select: only selected regions.
    touch_cell(KF_RegBtnRect[1]);
    EXPECT_EQ(sent(), std::vector<std::string>{"put Key Frame@Region Select@Ref Region Set#M/E1"});
    touch_cell(KF_RegBtnRect[2]);
    EXPECT_TRUE(sent().empty()) << "M/E2 is not selected";
    touch_cell(KF_RegBtnRect[4]);
    EXPECT_TRUE(sent().empty()) << "no fourth region";
    // Region Select: enable what is off, disable what is on.
    touch_cell(KF_RegBtnRect[5]);
    touch_cell(KF_RegBtnRect[6]);
    EXPECT_EQ(sent(), (std::vector<std::string>{"put Key Frame@Region Select@Region Enable@M/E1#false",
                                                 "put Key Frame@Region Select@Region Enable@M/E2#true"}));
    // The last touch was on cell 6 and gives 29, a number beyond the button indexes 0 to 21, so
    // both groups of cells can share RegBtn_select.
    EXPECT_EQ(RegBtn_select, 29);
    touch_cell(KF_RegBtnRect[8]);
    EXPECT_TRUE(sent().empty());
    // Grey regions send nothing.
    SYS_3DMode = 1;
    // Cells 3 and 7 are both M/E3, which is selected and would send a command if 3D mode did not
    // grey it.
    touch_cell(KF_RegBtnRect[3]);
    touch_cell(KF_RegBtnRect[7]);
    EXPECT_TRUE(sent().empty());
    SYS_3DMode = 0;
    // A button without regions does nothing either.
    touch_cell(RegBtnRect[5]);
    // Makes button 6, which was never assigned, the current one before its slots are touched.
    tick();
    sent();
    touch_cell(KF_RegBtnRect[5]);
    touch_cell(KF_RegBtnRect[1]);
    EXPECT_TRUE(sent().empty());
}

// The pad splits the 22 buttons into two areas, 1 to 7 and 8 to 22, which share BtnNo from index
// 0. Switching therefore has to read the assignments again, and the current button is remembered
// per area.
TEST_F(RegionSelectPage, MemoryRecallAreaReadsButtonsEightToTwentyTwoAndEachAreaKeepsItsButton)
{
    SYS_PnlMFVP = 1;
    open(kPage);
    EXPECT_EQ(BT_GetLamp(49), 1);
    touch_cell(RegBtnRect_6444E_RegSel[4]);
    tick();
    EXPECT_EQ(BtnNoSet, 4);
    sent();
    press2("Memory Recall");
    EXPECT_EQ(VorlaPadSel, 1);
    EXPECT_EQ(RegBtnMax, 15);
    EXPECT_EQ(BT_GetLamp(50), 1);
    std::vector<std::string> s = sent();
    EXPECT_EQ(count_prefix(s, "read " + kSet), 15);
    EXPECT_TRUE(has(s, "read " + kSet + "8"));
    EXPECT_TRUE(has(s, "read " + kSet + "22"));
    EXPECT_EQ(count_prefix(s, "put Engineering Setup@Panel@Config@10 Key Region Assign@Gxn"), 0);
    // In this area the index is the button number minus 8, so button 8 lands in BtnNo[0] and
    // button 7 falls outside.
    assign(8, "MASTER,MACRO,No Assign,No Assign");
    EXPECT_EQ(BtnNo[0].count, 2);
    EXPECT_EQ(BtnNo[0].region[0], 128);
    assign(7, "GPI,No Assign,No Assign,No Assign");
    EXPECT_EQ(BtnNo[0].region[0], 128) << "button 7 is not in this area";
    EXPECT_EQ(BtnNoSet, 0);
    touch_cell(RegBtnRect_6444E_MemRcl[9]);
    tick();
    EXPECT_EQ(BtnNoSet, 9);
    press2("Region Sel");
    EXPECT_EQ(BtnNoSet, 4);
    EXPECT_EQ(RegBtnMax, 7);
    press2("Memory Recall");
    EXPECT_EQ(BtnNoSet, 9);
    // The area and its button survive a page change.
    open(0x00110000);
    // Opening again must not fall back to the first area: button 9 is still current and the Gxn
    // line names the area in use.
    open(kPage);
    EXPECT_EQ(VorlaPadSel, 1);
    EXPECT_EQ(BtnNoSet, 9);
    EXPECT_TRUE(has(sent(), "put Engineering Setup@Panel@Config@10 Key Region Assign@Gxn#6444EMemRcl"));
}

} // namespace
