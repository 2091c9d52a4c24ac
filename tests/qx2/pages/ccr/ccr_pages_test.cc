// The colour corrector pages: one table row serving CCR1 and CCR2, the
// whole-corrector Unity with its confirmation and re-reads, the group
// Unity resets, the CCR configuration rule, the wide switcher models'
// tables, CCR2's restriction and the knob sets chosen by state.
#include "qx2/pages/ccr/ccr.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/pages_kit.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Each test starts with the pages initialised and with SYS_RefSwrType and SYS_3DMode at zero; a
// test that needs another model or 3D mode sets these globals before it calls open. The usual
// round is open, then sent to take away the lines that opening produced, then an action such as
// press, touch_button or notify, and last a check of what sent returns or of a button's state.
class CcrPages : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        // If CcrPages_Init returns non-zero, the ASSERT below ends SetUp and the test body is not
        // run, though TearDown still is.
        PageTest::SetUp();
        ASSERT_EQ(CcrPages_Init(), 0);
        pc_ccr_Reset();
        SYS_RefSwrType = 0;
        SYS_3DMode = 0;
    }
    void TearDown() override
    {
        PageTest::TearDown();
        pc_ccr_Reset();
        // These globals outlive the fixture object, so a value such as 512 would otherwise stay
        // set for tests of other fixtures in the same process.
        SYS_RefSwrType = 0;
        SYS_3DMode = 0;
    }
    static bool disabled(int id)
    {
        const ButtonEntry *b = BT_Find(id);
        // An id with no button gives false, the same answer as an enabled button.
        return b && b->disable[7];
    }
    static void touch_button(int id)
    {
        const ButtonEntry *b = BT_Find(id);
        // A failed ASSERT in a helper leaves only the helper, so the calling test carries on with
        // its own checks.
        ASSERT_NE(b, nullptr) << id;
        // The touch goes to the middle of the button. With the cell the table tests expect for id
        // 17, 112 to 196 across and 272 to 337 down, integer division gives 154, 304.
        int x = (b->x1 + b->x2) / 2, y = (b->y1 + b->y2) / 2;
        SendMessage(MSG_TOUCHDOWN, x, y, 0, 0);
        SendMessage(MSG_TOUCHUP, x, y, 0, 0);
        tick(200);
    }
    static int count_prefix(const std::vector<std::string> &v, const std::string &p)
    {
        // A search by rfind that starts at position 0 can match only there, so this counts lines
        // that begin with p, not lines that contain it.
        return static_cast<int>(std::count_if(v.begin(), v.end(), [&](const std::string &l) { return l.rfind(p, 0) == 0; }));
    }
    static bool has(const std::vector<std::string> &v, const std::string &s)
    {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
    // The lines sent for a queue that holds `waits` pauses ("QX2WAIT#...",
    // which hold the queue and are not sent).
    std::vector<std::string> sent_with_pauses(int waits)
    {
        // The count has to be taken before the loop below empties the queue. A whole Unity queues
        // one put, one pause and 134 reads, 136 lines, so with one wait 135 are expected to
        // arrive.
        size_t want = static_cast<size_t>(Net_QueuedLines() - waits);
        // A pause holds the queue, so one call need not empty it. The limit of 100 calls turns a
        // queue that never drains into a failed check instead of an endless loop.
        for (int i = 0; i < 100 && Net_QueuedLines() > 0; i++)
            Net_SendCommandQueue();
        EXPECT_EQ(Net_QueuedLines(), 0);
        std::string got;
        testsupport::recv_until(
            daemon.text(), got, [&](const std::string &t) { return size_t(std::count(t.begin(), t.end(), '\n')) >= want; },
            15000);
        std::vector<std::string> out;
        size_t p;
        // Only text that ends in a newline becomes a line; an unfinished tail stays in got and is
        // dropped.
        while ((p = got.find('\n')) != std::string::npos) {
            out.push_back(got.substr(0, p));
            got.erase(0, p + 1);
        }
        return out;
    }
    static std::vector<std::string> from(const std::vector<std::string> &v, const std::string &first)
    {
        auto it = std::find(v.begin(), v.end(), first);
        return std::vector<std::string>(it, v.end());
    }
};

TEST_F(CcrPages, TheSameRowPutsBelowEachCorrectorsPath)
{
    for (const char *unit : {"CCR1", "CCR2"}) {
        open(!std::strcmp(unit, "CCR1") ? 0x24110000 : 0x24210000);
        sent();
        // Reporting the state as false first fixes what the toggle must send: the touch turns it
        // to true. The "~" of the row's command comes out as CCR, the corrector and the page name.
        notify(std::string("CCR@") + unit + "@Input Process@CCR@CCR#false");
        touch_button(17);
        EXPECT_TRUE(has(sent(), std::string("put CCR@") + unit + "@Input Process@CCR@CCR#true")) << unit;
    }
}

TEST_F(CcrPages, MaskAdjustOfCcr2JumpsToItsOwnPage)
{
    open(0x24220000);
    // These three lines lift the disable conditions of button 52: CCR off, Primary CCR off and a
    // Primary Mask of null.
    notify("CCR@CCR2@Primary CCR@CCR@CCR#true");
    notify("CCR@CCR2@Primary CCR@Primary CCR@Primary CCR#true");
    notify("CCR@CCR2@Primary CCR@Primary Mask#Mask 1");
    // Cleared so that the value checked after the touch can come only from the touch. The row's
    // command names 24120001, and on a CCR2 page the jump must land on 24220001.
    GL_CreatePage = 0;
    touch_button(52);
    EXPECT_EQ(GL_CreatePage, 0x24220001u);
    open(0x24220001);
    EXPECT_STREQ(GL_NowTree[1], "CCR2");
    EXPECT_STREQ(GL_NowTree[3], "Mask 1 Adjust");
}

TEST_F(CcrPages, UnityAnsweredYesResetsAndReadsEveryGroupBack)
{
    open(0x24110000);
    sent();
    press("LOCAL@Input Process@CCR@Unity");
    ASSERT_NE(Ccr_PaneID, 0);
    EXPECT_TRUE(sent().empty()) << "nothing before the answer";
    // The third argument is the answer, 1 for yes and 0 for no, and the second must be the id of
    // the pane that asked.
    lmsg(LMSG_PANEQUIT, Ccr_PaneID, 1);
    std::vector<std::string> s = sent_with_pauses(1);
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s[0], "put CCR@CCR1@Input Process@CCR@Unity#true");
    EXPECT_FALSE(has(s, "QX2WAIT#500")) << "the pause is not sent";
    // The queue paused there: after the reset, before the reads.
    std::string l = log();
    // The pause never reaches the daemon, so its place can be checked only in the log, by
    // comparing the offsets of the three texts.
    size_t reset = l.find("put CCR@CCR1@Input Process@CCR@Unity#true"), wait = l.find("QX2WAIT#500"),
           read = l.find("read CCR@CCR1@Primary CCR@Primary Mask@Mask 1@Box@Top");
    ASSERT_NE(wait, std::string::npos);
    EXPECT_LT(reset, wait);
    EXPECT_LT(wait, read);
    // 28 + 5 + 16 + 18 + 8 + 30 + 5 + 5 + 13 + 6 reads, in list order.
    EXPECT_EQ(count_prefix(s, "read CCR@CCR1@"), 134);
    // Index 0 is the put, so a group starts at 1 plus the sizes of the groups before it: 1 + 28 =
    // 29, 29 + 5 = 34, 34 + 16 + 18 = 68 and 68 + 8 = 76.
    EXPECT_EQ(s[1], "read CCR@CCR1@Primary CCR@Primary Mask@Mask 1@Box@Top");
    EXPECT_EQ(s[28], "read CCR@CCR1@Primary CCR@Mask 2 Adjust@Rotation@Speed@Speed");
    EXPECT_EQ(s[29], "read CCR@CCR1@Input Process@Input Process@Input Process@V Gain");
    EXPECT_EQ(s[34], "read CCR@CCR1@Primary CCR@Primary CCR Adjust@Black@All");
    EXPECT_EQ(s[68], "read CCR@CCR1@RGB Clip@RGB Clip Adjust@Dark@All");
    EXPECT_EQ(s[76], "read CCR@CCR1@Luminance Process@Bound@Level@Over B");
    EXPECT_EQ(s[134], "read CCR@CCR1@YUV Clip@YUV Clip Adjust@Chroma@V Nega");
    EXPECT_EQ(s.size(), 135u);
}

TEST_F(CcrPages, UnityAnsweredNoOrAnotherPaneSendsNothing)
{
    open(0x24210000);
    sent();
    press("LOCAL@Input Process@CCR@Unity");
    // Kept in a local because the last step must still name this pane after it has been answered.
    // A yes counts only while the pane is open, so the one that follows the no sends nothing.
    int id = Ccr_PaneID;
    lmsg(LMSG_PANEQUIT, id + 100, 1);
    EXPECT_TRUE(sent().empty());
    lmsg(LMSG_PANEQUIT, id, 0);
    EXPECT_TRUE(sent().empty());
    lmsg(LMSG_PANEQUIT, id, 1);
    EXPECT_TRUE(sent().empty()) << "the pane has closed";
}

TEST_F(CcrPages, GroupUnitySendsItsCommandPauseAndReads)
{
    struct Case {
        uint32_t page;
        const char *button;
        const char *command;
        // The counts equal the number of knobs the group has in the knob tables: Primary CCR has 4
        // sets of 4, or 16, Secondary CCR 6 sets of 3, or 18, and Luminance Process 4 + 4 + 4 + 6
        // * 3, or 30.
        int reads;
        const char *first_read;
    };
    const Case cases[] = {
        {0x24160000, "LOCAL@Spot@Outer Proc@Unity", "put CCR@CCR1@Spot CCR/Output@Outer Proc@Unity#true", 5,
         "read CCR@CCR1@Spot CCR/Output@Outer Proc@Outer Proc@V Gain"},
        {0x24260000, "LOCAL@Spot@Spot CCR@Unity", "put CCR@CCR2@Spot CCR/Output@Spot CCR@Unity#true", 13,
         "read CCR@CCR2@Spot CCR/Output@Spot CCR@Spot CCR@Lum"},
        {0x24110000, "LOCAL@Input Process@Input Process@Unity",
         "put CCR@CCR1@Input Process@Input Process@Unity#true", 5,
         "read CCR@CCR1@Input Process@Input Process@Input Process@V Gain"},
        {0x24120000, "LOCAL@Primary CCR@Primary CCR@Unity", "put CCR@CCR1@Primary CCR@Primary CCR@Unity#true", 16,
         "read CCR@CCR1@Primary CCR@Primary CCR Adjust@Black@All"},
        {0x24130000, "LOCAL@2nd CCR@2nd CCR@Unity", "put CCR@CCR1@Secondary CCR@2nd CCR@Unity#true", 18,
         "read CCR@CCR1@Secondary CCR@2nd CCR Adj@Blue@Lum"},
        {0x24140000, "LOCAL@RGB Clip@RGB Clip@Unity", "put CCR@CCR1@RGB Clip@RGB Clip@Unity#true", 8,
         "read CCR@CCR1@RGB Clip@RGB Clip Adjust@Dark@All"},
        {0x24150000, "LOCAL@Lum Proc@Lum Proc@Unity", "put CCR@CCR1@Luminance Process@Lum Proc@Unity#true", 30,
         "read CCR@CCR1@Luminance Process@Bound@Level@Over B"},
        {0x24170000, "LOCAL@YUV Clip@YUV Clip@Unity", "put CCR@CCR1@YUV Clip@YUV Clip@Unity#true", 6,
         "read CCR@CCR1@YUV Clip@YUV Clip Adjust@Luminance@White"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        open(c.page);
        sent();
        press(c.button);
        std::vector<std::string> s = sent_with_pauses(1);
        // The put and its reads arrive but the pause does not, so 13 reads make 14 lines. It is an
        // ASSERT because s[0] and s[1] are read next.
        ASSERT_EQ(s.size(), static_cast<size_t>(1 + c.reads));
        EXPECT_EQ(s[0], c.command);
        EXPECT_EQ(s[1], c.first_read);
        EXPECT_EQ(Ccr_PaneID, 0) << "no confirmation";
    }
}

TEST_F(CcrPages, WideModelsGetTheCombinedClipPageAndTheirTables)
{
    SYS_RefSwrType = 512;
    open(0x24270000);
    // The tab's page id is kept in the call, but this model opens a different page under it, with
    // 0100 in the low half.
    EXPECT_EQ(Page->id, 0x24270100u);
    EXPECT_STREQ(GL_NowTree[2], "YUV Clip/RGB Clip");
    sent();
    press("LOCAL@YUV Clip/RGB Clip@RGB Clip@Unity");
    std::vector<std::string> s = sent_with_pauses(1);
    ASSERT_EQ(s.size(), 9u);
    EXPECT_EQ(s[0], "put CCR@CCR2@YUV Clip/RGB Clip@RGB Clip@Unity#true");
    EXPECT_EQ(s[1], "read CCR@CCR2@YUV Clip/RGB Clip@RGB Clip Adjust@Dark@All");
    // The Primary CCR page shows the six-button mask row.
    open(0x24120000);
    ASSERT_NE(BT_Find(54), nullptr);
    EXPECT_STREQ(BT_Find(49)->caption, "Mask");
    EXPECT_STREQ(BT_Find(52)->caption, "Pri/Sec\nMask Invrt");
    // The Luminance Process page shows no mask buttons.
    open(0x24150000);
    for (int id = 49; id <= 53; id++)
        EXPECT_EQ(BT_GetVisible(id), 2) << "cut off " << id;
    // The whole Unity reads the clip items below the combined page.
    open(0x24110000);
    sent();
    press("LOCAL@Input Process@CCR@Unity");
    lmsg(LMSG_PANEQUIT, Ccr_PaneID, 1);
    s = sent_with_pauses(1);
    EXPECT_TRUE(has(s, "read CCR@CCR1@YUV Clip/RGB Clip@RGB Clip Adjust@White@Blue"));
    EXPECT_TRUE(has(s, "read CCR@CCR1@YUV Clip/RGB Clip@YUV Clip Adjust@Luminance@Dark"));
    // With type 2 the next open goes back to the ordinary table, which ends at button 53 and has
    // Mask 1 at 49.
    SYS_RefSwrType = 2;
    open(0x24120000);
    EXPECT_EQ(BT_Find(54), nullptr);
    EXPECT_STREQ(BT_Find(49)->caption, "Mask 1");
}

TEST_F(CcrPages, Ccr2InThreeDModeDisablesItsGroupsAndCcr1StaysUsable)
{
    struct Case {
        uint32_t page;
        std::vector<int> off;
    };
    const Case cases[] = {
        {0x24210000, {17, 18, 19, 20}},
        {0x24220000, {17, 18, 19, 20, 33, 34, 35, 36, 49, 50, 51, 52, 53}},
        {0x24220001, {19, 20, 22, 33, 34, 35, 36, 37}},
        {0x24230000, {17, 18, 19, 20, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53}},
        {0x24240000, {17, 18, 19, 20, 33, 34}},
        {0x24250000, {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53}},
        {0x24260000, {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53}},
        {0x24270000, {17, 18, 19, 20, 33, 34}},
    };
    SYS_3DMode = 1;
    for (const Case &c : cases) {
        open(c.page);
        for (int id : c.off)
            EXPECT_TRUE(disabled(id)) << std::hex << c.page << std::dec << " button " << id;
        // The same page of CCR1 lies 0x00100000 lower, for example 24220001 becomes 24120001. No
        // state is reported in this test, so the 3D mode is what tells the two correctors apart.
        open(c.page - 0x00100000);
        for (int id : c.off)
            EXPECT_FALSE(disabled(id)) << std::hex << (c.page - 0x00100000) << std::dec << " button " << id;
    }
}

TEST_F(CcrPages, CcrConfigDisablesTheUnavailableControls)
{
    SYS_RefSwrType = 4;
    open(0x24160000);
    EXPECT_TRUE(has(sent(), "read 16@Engineering Setup@System@Install@Unit Config@CCR Config"));
    notify("16@Engineering Setup@System@Install@Unit Config@CCR Config#1");
    for (int id : {21, 22, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53})
        EXPECT_TRUE(disabled(id)) << id;
    for (int id : {17, 18, 19, 20})
        EXPECT_FALSE(disabled(id)) << id;
    open(0x24130000);
    // The same value 1 that closes the Spot CCR controls leaves the Secondary CCR page usable;
    // only 0 closes that page, including its CCR buttons 17 and 18.
    notify("16@Engineering Setup@System@Install@Unit Config@CCR Config#1");
    for (int id : {17, 18, 19, 20, 33, 38, 49, 53})
        EXPECT_FALSE(disabled(id)) << id;
    notify("16@Engineering Setup@System@Install@Unit Config@CCR Config#0");
    for (int id : {17, 18, 19, 20, 33, 38, 49, 53})
        EXPECT_TRUE(disabled(id)) << id;
    open(0x24160000);
    // The page has just been reopened and 21 is enabled again, so it would be disabled only if one
    // of these values, or the line for unit 32 after them, were taken as a valid setting.
    for (const char *bad : {"x", "", "1x", "-1"})
        notify(std::string("16@Engineering Setup@System@Install@Unit Config@CCR Config#") + bad);
    notify("32@Engineering Setup@System@Install@Unit Config@CCR Config#1");
    EXPECT_FALSE(disabled(21));
    // Reference switchers of the later types keep every control.
    SYS_RefSwrType = 128;
    open(0x24160000);
    notify("16@Engineering Setup@System@Install@Unit Config@CCR Config#1");
    EXPECT_FALSE(disabled(21));
}

TEST_F(CcrPages, LuminanceBandsBringTheKnobsOfTheMode)
{
    open(0x24150000);
    for (const char *line : {"CCR@CCR1@Luminance Process@CCR@CCR#true", "CCR@CCR1@Luminance Process@Lum Proc@Lum Proc#true"})
        notify(line);
    struct Case {
        const char *mode;
        const char *item;
    };
    const Case cases[] = {
        {"Tint", "CCR@CCR1@Luminance Process@Lum Proc Adj@Dark@Tint Lum"},
        {"Color Modify", "CCR@CCR1@Luminance Process@Lum Proc Adj@Dark@Col Lum"},
    };
    for (const Case &c : cases) {
        notify(std::string("CCR@CCR1@Luminance Process@Mode#") + c.mode);
        touch_button(36);
        char path[256] = {};
        double v = 0;
        EXPECT_GE(NB_GetKnob_info("Luminance", path, &v, sizeof path), 0) << c.mode;
        // Both knob sets have a knob captioned "Luminance", so the caption cannot tell them apart;
        // the path can, with "Tint Lum" in one and "Col Lum" in the other.
        EXPECT_STREQ(path, c.item) << c.mode;
        touch_button(36);
    }
}

TEST_F(CcrPages, TablesKeepTheirSpelling)
{
    // The captions are compared letter for letter, so a changed spelling in the table fails here.
    EXPECT_STREQ(nb_ccr_spotccroutput_samplemark[0].caption, "Positoin H");
    EXPECT_STREQ(nb_ccr_spotccroutput_samplemark[1].caption, "Positoin V");
    // This range runs downwards, from 359.99 to 0, so first is not always the smaller end.
    EXPECT_EQ(nb_ccr_spotccroutput_keyadjust[2].first, 359.99);
    EXPECT_EQ(nb_ccr_spotccroutput_keyadjust[2].second, 0);
    EXPECT_EQ(nb_ccr_rgbclip_adjustwhite[0].divisor, 10);
    EXPECT_EQ(nb_ccr_primaryccr_masksrcptn1[2].id, 5);
    EXPECT_EQ(nb_ccr_primaryccr_masksrcptn1[2].format, 0x10);
    for (const NamedKnobTable *t = ccr_knob_tables; t->name; t++)
        EXPECT_EQ(NB_TableByName(t->name), t->table) << t->name;
}

} // namespace
