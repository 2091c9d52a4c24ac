// Colour Copy/Swap page in the menu runtime: the subscriptions of the two
// selected colours, the values taken from notifications, and the writes of
// Copy, Swap and Undo.
#include "qx2/pages/operation/pc_copy.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/edge_page_kit.h"
#include "tests/qx2/support/top_menu_memory_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

constexpr uint32_t kColorPage = 0x31160000;
const std::string kA = "M/E-1@Wipe@Edge/Direction@Matte Adjust@Color 1"; // row 0
const std::string kB = "M/E-2@Key1@Type@Matte Adjust@Color 1";          // row 25

// The tests compare whole vectors, so the order Luminance, Saturation, Hue is part of what they
// check.
Lines three(const char *verb, const std::string &cmd)
{
    std::string v = verb;
    return {v + " " + cmd + "@Luminance", v + " " + cmd + "@Saturation", v + " " + cmd + "@Hue"};
}
// The values are text because the match is exact: a value notified as "1" has to go out as "1.00",
// with two decimals.
Lines puts(const std::string &cmd, const char *l, const char *s, const char *h)
{
    return {"put " + cmd + "@Luminance#" + l, "put " + cmd + "@Saturation#" + s, "put " + cmd + "@Hue#" + h};
}
Lines join(Lines a, const Lines &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ColourCopy : public edge_page_kit::VqePageTest {
protected:
    // The colour lines sent since the last call (the page build's own
    // lines left out).
    Lines colour_lines()
    {
        // sent() hands over the lines gathered since its last call, so this also uses up the lines
        // it filters out.
        Lines out;
        for (const std::string &l : sent())
            if (l.find("@Luminance") != std::string::npos || l.find("@Saturation") != std::string::npos ||
                l.find("@Hue") != std::string::npos)
                out.push_back(l);
        return out;
    }
    void SetUp() override
    {
        edge_page_kit::VqePageTest::SetUp();
        // The page keeps its colours in globals such as ColorA and ColorB. They are reset here and
        // again after the base teardown, so values read in one test do not reach the next.
        pc_copy_Reset();
    }
    void TearDown() override
    {
        edge_page_kit::VqePageTest::TearDown();
        pc_copy_Reset();
    }
    static void values(const std::string &cmd, const char *l, const char *s, const char *h)
    {
        notify(cmd + "@Luminance#" + l);
        notify(cmd + "@Saturation#" + s);
        notify(cmd + "@Hue#" + h);
    }
    // The page on A = row 0, B = row 25, both colours read.
    void open_ab()
    {
        ASSERT_EQ(open(kColorPage), kColorPage);
        // Both sides start on row 0, so one set of three subscriptions serves them. Moving B to
        // row 25 then adds B's own set and removes nothing, since A still needs the first.
        EXPECT_EQ(colour_lines(), three("add", kA));
        lmsg(LMSG_LISTSEL, 2, 25);
        EXPECT_EQ(sent(), three("add", kB));
        values(kA, "10.50", "20.00", "30.25");
        values(kB, "70.00", "80.00", "90.00");
    }
    // As a member it is built before SetUp runs and destroyed after TearDown.
    top_menu_memory_kit::Memory top_menu_;
};

// Undo exchanges the written values with the recorded ones, so a second Undo repeats the copy: B's
// luminance goes 70.00, 10.50 by Copy, 70.00 by Undo, 10.50 by Undo again. For button 54 a visible
// state of 1 means greyed and 0 means usable.
TEST_F(ColourCopy, CopyThenUndoTwice)
{
    open_ab();
    EXPECT_EQ(BT_GetVisible(54), 1);
    press("LOCAL@Copy/Swap@Copy");
    EXPECT_EQ(sent(), puts(kB, "10.50", "20.00", "30.25"));
    EXPECT_EQ(BT_GetVisible(54), 0);
    press("LOCAL@Copy/Swap@Undo");
    EXPECT_EQ(sent(), puts(kB, "70.00", "80.00", "90.00"));
    press("LOCAL@Copy/Swap@Undo");
    EXPECT_EQ(sent(), puts(kB, "10.50", "20.00", "30.25"));
    EXPECT_EQ(BT_GetVisible(54), 0);
}

TEST_F(ColourCopy, SwapWritesBothSidesAndUndoesBoth)
{
    open_ab();
    press("LOCAL@Copy/Swap@Swap");
    EXPECT_EQ(sent(), join(puts(kB, "10.50", "20.00", "30.25"), puts(kA, "70.00", "80.00", "90.00")));
    // No notification has come since the press, so the page updates its own records as it writes.
    EXPECT_DOUBLE_EQ(ColorA.lum, 70.0);
    EXPECT_DOUBLE_EQ(ColorB.hue, 30.25);
    press("LOCAL@Copy/Swap@Undo");
    EXPECT_EQ(sent(), join(puts(kA, "10.50", "20.00", "30.25"), puts(kB, "70.00", "80.00", "90.00")));
    // A selection change clears the undo record of its side.
    lmsg(LMSG_KNOBVAR, 1, 2);
    // Swap left one undo record per side, and the button stays usable while either is left. Knob 1
    // moves A and drops A's record; knob 2 then drops B's, and the button greys.
    EXPECT_EQ(BT_GetVisible(54), 0); // B's record stays
    lmsg(LMSG_KNOBVAR, 2, 3);
    EXPECT_EQ(BT_GetVisible(54), 1);
}

TEST_F(ColourCopy, NothingIsWrittenBeforeAValueCame)
{
    ASSERT_EQ(open(kColorPage), kColorPage);
    lmsg(LMSG_LISTSEL, 2, 25);
    // Drops the lines of the opening and of the selection, so that the checks below see just what
    // the buttons send.
    sent();
    values(kB, "1", "2", "3");
    // Copy goes from A to B, and A has no values yet, so there is nothing to send even though B is
    // known.
    press("LOCAL@Copy/Swap@Copy");
    EXPECT_EQ(sent(), Lines{});
    EXPECT_EQ(BT_GetVisible(54), 1);
    // Swap writes only the side that is known: B's values onto A.
    press("LOCAL@Copy/Swap@Swap");
    EXPECT_EQ(sent(), puts(kA, "1.00", "2.00", "3.00"));
    // A's values were never read: nothing to write back.
    EXPECT_EQ(BT_GetVisible(54), 1);
    // The Swap gave A the values 1, 2, 3 but made no undo record, because A's earlier values were
    // unknown.
    press("LOCAL@Copy/Swap@Undo");
    EXPECT_EQ(sent(), Lines{});
    // Now both are known: a Copy onto B can be undone.
    press("LOCAL@Copy/Swap@Copy");
    EXPECT_EQ(sent(), puts(kB, "1.00", "2.00", "3.00"));
    press("LOCAL@Copy/Swap@Undo");
    EXPECT_EQ(sent(), puts(kB, "1.00", "2.00", "3.00"));
}

TEST_F(ColourCopy, ValuesThatAreNoNumberAreRefused)
{
    ASSERT_EQ(open(kColorPage), kColorPage);
    // A value has to be a finite number with nothing after it: "1.5x" has a tail, and "1e999" is
    // too large for a double.
    for (const char *bad : {"", "abc", "1.5x", "nan", "inf", "1e999", "-"}) {
        notify(kA + "@Luminance#" + bad);
        EXPECT_EQ(ColorA.invalid, 1) << bad;
    }
    EXPECT_NE(log().find("Color Copy/Swap: value [abc]"), std::string::npos);
    // Other paths and characters change nothing.
    notify(kA + "1@Luminance#5");
    notify("M/E-1@Wipe@Edge/Direction@Matte Adjust@Luminance#5");
    EXPECT_EQ(ColorA.invalid, 1);
    notify(kA + "@Xtra#7");
    EXPECT_EQ(ColorA.invalid, 0);
    EXPECT_DOUBLE_EQ(ColorA.lum, 0);
    notify(kA + "@Hue#-12.5");
    EXPECT_DOUBLE_EQ(ColorA.hue, -12.5);
    // A refused value leaves the last good one in place.
    notify(kA + "@Hue#oops");
    EXPECT_DOUBLE_EQ(ColorA.hue, -12.5);
}

// Subscriptions go by path, not by side: a path is added when the first side selects it and
// removed when the last side leaves it. One notification fills both sides while they share a row.
TEST_F(ColourCopy, SameColourOnBothSidesIsFollowedOnce)
{
    ASSERT_EQ(open(kColorPage), kColorPage);
    EXPECT_EQ(colour_lines(), three("add", kA)); // B on the same row
    values(kA, "5", "6", "7");
    EXPECT_EQ(ColorA.invalid, 0);
    EXPECT_EQ(ColorB.invalid, 0);
    EXPECT_DOUBLE_EQ(ColorB.sat, 6);
    lmsg(LMSG_LISTSEL, 2, 25);
    EXPECT_EQ(sent(), three("add", kB));
    lmsg(LMSG_LISTSEL, 2, 0);
    EXPECT_EQ(sent(), three("remove", kB));
    lmsg(LMSG_LISTSEL, 1, 25);
    // A leaves row 0, but B is still there, so kA is not removed.
    EXPECT_EQ(sent(), three("add", kB));
    // create(0) closes the page and removes A's path first, which is now kB, then B's, which is
    // kA.
    EXPECT_EQ(pc_copy_color.create(0), 1);
    EXPECT_EQ(sent(), join(three("remove", kB), three("remove", kA)));
}

TEST_F(ColourCopy, EffectsProcessorPathsFollowDualProcessorOperation)
{
    ASSERT_EQ(open(kColorPage), kColorPage);
    sent();
    lmsg(LMSG_LISTSEL, 2, 98 + 26); // VQE Ch4 Trail
    EXPECT_EQ(sent(), three("add", "5@VQE@8@Light/Trail@Trail@Trail Source@Flat Color"));
    lmsg(LMSG_LISTSEL, 2, 98 + 27); // VQE Ch5 Bkgd
    EXPECT_EQ(sent(), join(three("remove", "5@VQE@8@Light/Trail@Trail@Trail Source@Flat Color"),
                           three("add", "10@VQE@1@Input/Output@Bkgd@Bkgd")));
    // The leading processor number is worked out when a row is selected: row 98 + 27 gave 10 for B
    // before this change and gives 2 for A after it. B's existing subscription is left as it is.
    switcher(2, 1, 0, 1); // 1080P 3G: dual-processor dual link
    lmsg(LMSG_LISTSEL, 1, 98 + 27);
    EXPECT_EQ(sent(), join(three("remove", kA), three("add", "2@VQE@1@Input/Output@Bkgd@Bkgd")));
}

TEST_F(ColourCopy, Type256GreysFlag10Rows)
{
    switcher(256);
    ASSERT_EQ(open(kColorPage), kColorPage);
    for (int row : {12, 13, 21, 22, 96, 97, 112, 124}) {
        lmsg(LMSG_LISTSEL, 1, row);
        EXPECT_EQ(BT_GetVisible(49), 1) << row;
        EXPECT_EQ(BT_GetVisible(50), 1) << row;
    }
    // These rows lie mostly right beside the greyed ones, such as 11 before 12 and 125 after 124,
    // so a range that is off by one shows up.
    for (int row : {11, 20, 94, 95, 111, 125}) {
        lmsg(LMSG_LISTSEL, 1, row);
        EXPECT_EQ(BT_GetVisible(49), 0) << row;
    }
}

} // namespace
