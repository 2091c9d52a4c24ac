// Key Frame, VQE User PGM (6114.0): the program shown follows the first
// selected effects-processor channel that runs a user program; the buttons
// by single- and dual-channel programs, the subscription of its transition
// mode and the mode sent and lit.
#include "qx2/objects/kf.h"
#include "qx2/pages/keyframe/keyframe.h"
#include "qx2/runtime/dispatch.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Checks how the VQE User PGM page picks a program from the selected channels and handles its
// transition mode. Tests write channel selection and pattern straight into the region status, then
// open the page, which evaluates them while it is built. From the chosen pattern follow the
// enabled buttons, the subscribed path and the path of the mode sent. A later change of the status
// needs a message and a new build before the page shows it.
constexpr uint32_t kPage = 0x61140000;
// The button ids of the page whose disable state and lamps the tests look at.
const int kButtons[] = {17, 18, 19, 20, 33, 34, 35, 36};

class VqeUserPgmPage : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        KF_Init();
        pc_keyframe_Reset();
    }
    void TearDown() override
    {
        PageTest::TearDown();
        KF_Init();
        pc_keyframe_Reset();
    }
    // Channel VQEn (1-8) selected or not, running pattern `ptn`.
    static void channel(int n, bool selected, int ptn)
    {
        // VQE1 to VQE8 are regions 12 to 19, hence 11 + n. The write sends no message, so an open
        // page does not learn of it from here.
        KFRegion *r = KF_GetRegionStatus(11 + n);
        r->selected = selected;
        r->effect = ptn;
    }
    static bool disabled(int id)
    {
        const ButtonEntry *b = BT_Find(id);
        return b && b->disable[7];
    }
    static bool has(const std::vector<std::string> &v, const std::string &s)
    {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
};

// VQE1 runs a user program but is not selected, so it is passed over and VQE2 decides. VQE5 does
// not change the program shown, yet it sets RegDual.
TEST_F(VqeUserPgmPage, FirstSelectedSingleProgramIsShownWithEveryButtonWhenADualOneRunsToo)
{
    channel(1, false, 120);
    channel(2, true, 150);
    channel(5, true, 230);
    open(kPage);
    EXPECT_EQ(kf_ptn, 150);
    // This does not number the channel: VQE2 gives 1 here with pattern 150 and 2 in the last test
    // with pattern 260.
    EXPECT_EQ(kf_ch, 1);
    EXPECT_EQ(RegSingle, 1);
    EXPECT_EQ(RegDual, 1);
    // A button is off when no selected kind of program offers it. Pattern 230 alone switches off
    // 17, 18, 33, 35 and 36, a single-channel one alone switches off 19, and the two sets share no
    // button.
    for (int id : kButtons)
        EXPECT_FALSE(disabled(id)) << id;
    EXPECT_TRUE(has(sent(), "add Key Frame@VQE User PGM@Transition Mode@150"));
    open(0x00110000);
    EXPECT_TRUE(has(sent(), "remove Key Frame@VQE User PGM@Transition Mode@150"));
}

// Patterns 0, 100 and 300 count as no user program: all eight buttons are off and nothing is
// subscribed, which is why the size of the off list also predicts the subscription.
TEST_F(VqeUserPgmPage, ButtonsFollowTheKindsOfProgramSelected)
{
    struct Case {
        int ptn;
        std::vector<int> off;
    };
    const Case cases[] = {
        {230, {17, 18, 33, 35, 36}},
        {110, {19}},
        {0, {17, 18, 19, 20, 33, 34, 35, 36}},
        {300, {17, 18, 19, 20, 33, 34, 35, 36}},
        {100, {17, 18, 19, 20, 33, 34, 35, 36}},
    };
    for (const Case &c : cases) {
        channel(3, true, c.ptn);
        open(kPage);
        for (int id : kButtons) {
            bool off = std::find(c.off.begin(), c.off.end(), id) != c.off.end();
            EXPECT_EQ(disabled(id), off) << "pattern " << c.ptn << " button " << id;
        }
        std::vector<std::string> s = sent();
        bool subscribed = std::any_of(s.begin(), s.end(), [](const std::string &l) {
            return l.rfind("add Key Frame@VQE User PGM@Transition Mode", 0) == 0;
        });
        EXPECT_EQ(subscribed, c.off.size() < 8) << c.ptn;
        // Leaves the page and drops its lines, so the subscription of one case is not counted in
        // the next.
        open(0x00110000);
        sent();
    }
}

TEST_F(VqeUserPgmPage, ModeFiveLightsPInPAndOtherProgramsOrValuesAreIgnored)
{
    channel(1, true, 150);
    open(kPage);
    notify("Key Frame@VQE User PGM@Transition Mode@150#5");
    EXPECT_EQ(BT_GetLamp(20), 1);
    notify("Key Frame@VQE User PGM@Transition Mode@150#3");
    EXPECT_EQ(BT_GetLamp(33), 1);
    // One mode is lit at a time, so the lamp of mode 5 goes out when mode 3 arrives.
    EXPECT_EQ(BT_GetLamp(20), 0);
    for (const char *line : {"Key Frame@VQE User PGM@Transition Mode@151#8", "Key Frame@VQE User PGM@Transition Mode@150#9",
                             "Key Frame@VQE User PGM@Transition Mode@150#-1", "Key Frame@VQE User PGM@Transition Mode@150#",
                             "Key Frame@VQE User PGM@Transition Mode@15x#8", "Key Frame@VQE User PGM@Transition Mode@#8",
                             "Key Frame@VQE User PGM@Transition Mode@150#8x"}) {
        notify(line);
        // Button 33 stays lit from the last valid mode, which shows that a rejected line does not
        // clear the lamps either.
        EXPECT_EQ(BT_GetLamp(33), 1) << line;
        EXPECT_EQ(BT_GetLamp(18), 0) << line;
    }
}

// The same button value "4" is sent as 5 for pattern 150 and as 4 for pattern 250. Other values
// pass through unchanged, such as 8 and 1.
TEST_F(VqeUserPgmPage, PInPIsSentAsFiveForASingleChannelProgramAndFourForADualOne)
{
    struct Case {
        int ptn;
        const char *value, *want;
    };
    const Case cases[] = {
        {150, "4", "put Key Frame@VQE User PGM@Transition Mode@150#5"},
        {150, "8", "put Key Frame@VQE User PGM@Transition Mode@150#8"},
        {250, "4", "put Key Frame@VQE User PGM@Transition Mode@250#4"},
        {250, "1", "put Key Frame@VQE User PGM@Transition Mode@250#1"},
    };
    for (const Case &c : cases) {
        channel(4, true, c.ptn);
        open(kPage);
        sent();
        lmsg(LMSG_BTNSEL, MsgArg("LOCAL@Key Frame@VQE User PGM@Transition Mode"), MsgArg(c.value));
        EXPECT_EQ(sent(), std::vector<std::string>{c.want});
        // Values above 8 and texts that are no number send nothing.
        for (const char *bad : {"9", "x", ""})
            lmsg(LMSG_BTNSEL, MsgArg("LOCAL@Key Frame@VQE User PGM@Transition Mode"), MsgArg(bad));
        EXPECT_TRUE(sent().empty());
    }
}

TEST_F(VqeUserPgmPage, ASelectionChangeBuildsThePageAgain)
{
    channel(1, true, 150);
    open(kPage);
    channel(1, false, 150);
    channel(2, true, 260);
    GL_CreatePage = 0;
    lmsg(LMSG_REGSELCHANGE);
    // The message just requests the build through GL_CreatePage. It was set to 0 before, so
    // finding the page id here proves the request, and the test then opens the page itself.
    EXPECT_EQ(GL_CreatePage, kPage);
    open(kPage);
    EXPECT_EQ(kf_ptn, 260);
    EXPECT_EQ(kf_ch, 2);
    GL_CreatePage = 0;
    lmsg(LMSG_REGIONSTATUS);
    EXPECT_EQ(GL_CreatePage, kPage);
    GL_CreatePage = 0;
}

} // namespace
