// The Misc Enable pages: Port Enable's subscriptions, lists, lamps and puts
// on each switcher model and effects-processor set, the ZEK Editor list and
// the Side Flags page's Sub buttons.
#include "qx2/pages/enable/enable_pages.h"

#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/objects/ls_status.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Only state 1 counts. An id that BT_Find does not know also gives false, so
// EXPECT_FALSE(disabled(id)) says nothing about whether the button exists.
bool disabled(int id)
{
    const ButtonEntry *b = BT_Find(id);
    return b && b->state == 1;
}
// State 2 is apart from state 1: a hidden button is not disabled by these helpers, and an unknown
// id is neither.
bool hidden(int id)
{
    const ButtonEntry *b = BT_Find(id);
    return b && b->state == 2;
}

class MiscEnable : public pages_kit::PageTest {
protected:
    // The base fixture comes first, then the globals the page reads. Tests start from switcher
    // type 0 with no effects processors, and set another model or processor set before they open a
    // page.
    void SetUp() override
    {
        PageTest::SetUp();
        MiscEnable_Reset();
        SYS_RefSwrType = 0;
        SYS_VqeMax = 0;
        std::memset(DEV_Vqe, 0, sizeof DEV_Vqe);
    }
    // These globals outlive the fixture, so they are put back for the next test. multiprogram2_me
    // is cleared only here, and the base class is taken down last.
    void TearDown() override
    {
        MiscEnable_Reset();
        SYS_RefSwrType = 0;
        SYS_VqeMax = 0;
        std::memset(DEV_Vqe, 0, sizeof DEV_Vqe);
        std::memset(multiprogram2_me, 0, sizeof multiprogram2_me);
        PageTest::TearDown();
    }
    // Effects processors of the system by unit number.
    static void vqes(std::initializer_list<int> units)
    {
        // SYS_VqeMax doubles as the write index, so units fill the slots in list order: {1, 2, 4}
        // puts VQED4 in slot 2 with a count of 3. The unit number is carried by the host name, not
        // by the slot.
        SYS_VqeMax = 0;
        for (int u : units)
            std::snprintf(DEV_Vqe[SYS_VqeMax++].hostname, sizeof DEV_Vqe[0].hostname, "VQED%d", u);
    }
    void open_page(const PageTable &r)
    {
        // The copy in the fixture lets a test open the same page again with open_row(row).
        row = r;
        open_row(row);
        tick();
    }
    // Each call takes all the lines sent since the last one and drops those without the prefix.
    // Asking for "remove " therefore also discards any "add " lines waiting beside them.
    std::vector<std::string> lines(const char *prefix)
    {
        std::vector<std::string> out;
        for (const std::string &l : sent())
            if (l.rfind(prefix, 0) == 0)
                out.push_back(l);
        return out;
    }
    PageTable row{};
};

// Checks that each wanted subscription is there, not their order or that there are no others, then
// repeats the opening with type 256, where some must be absent.
TEST_F(MiscEnable, PortEnableSubscribesByModel)
{
    open_page(PageRow_MiscPortEnable);
    std::vector<std::string> adds = lines("add ");
    std::vector<std::string> want = {
        "add Engineering Setup@Switcher@Device Interface@Remote Assign@REMOTE1",
        "add Engineering Setup@Switcher@Device Interface@Remote Assign@REMOTE2",
        "add Engineering Setup@Switcher@Device Interface@Remote Assign@REMOTE3",
        "add Engineering Setup@Switcher@Device Interface@Remote Assign@REMOTE4",
        "add Misc@Enable@Port Enable@Switcher@GPI",
        "add Misc@Enable@Port Enable@Switcher@Remote1",
        "add Misc@Enable@Port Enable@Switcher@Remote2",
        "add Misc@Enable@Port Enable@Switcher@Remote3",
        "add Misc@Enable@Port Enable@Switcher@Remote4",
        "add Misc@Enable@Port Enable@VQE@VQE1@GPI",
        "add Misc@Enable@Port Enable@VQE@VQE1@Editor",
        "add Misc@Enable@Port Enable@VQE@VQE2@GPI",
        "add Misc@Enable@Port Enable@VQE@VQE2@Editor",
    };
    for (const std::string &w : want)
        EXPECT_NE(std::find(adds.begin(), adds.end(), w), adds.end()) << w;
    EXPECT_FALSE(hidden(20));
    open_row(row); // the same page again: closing removes them
    // This also uses up the adds of the reopened page. Without it they would still be waiting when
    // the type 256 page is checked for having no Remote1.
    std::vector<std::string> removes = lines("remove ");
    EXPECT_NE(std::find(removes.begin(), removes.end(), "remove Misc@Enable@Port Enable@VQE@VQE2@Editor"),
              removes.end());

    // The type has to change before the page opens, since the subscriptions and the hidden buttons
    // are settled by then.
    SYS_RefSwrType = 256;
    open_page(PageRow_MiscPortEnable);
    adds = lines("add ");
    EXPECT_EQ(std::find(adds.begin(), adds.end(), "add Misc@Enable@Port Enable@Switcher@Remote1"), adds.end());
    EXPECT_EQ(std::find(adds.begin(), adds.end(),
                        "add Engineering Setup@Switcher@Device Interface@Remote Assign@REMOTE1"),
              adds.end());
    EXPECT_NE(std::find(adds.begin(), adds.end(), "add Misc@Enable@Port Enable@Switcher@Remote4"), adds.end());
    EXPECT_TRUE(hidden(20));
    EXPECT_TRUE(hidden(21));
}

// Type 256 has only the wire ports Remote3 and Remote4, but the page presents them as the first
// and second remote. Rows and button items count from 1 while the items sent keep 3 and 4.
TEST_F(MiscEnable, TwoRemoteModelActsOnRemote3And4)
{
    SYS_RefSwrType = 256;
    open_page(PageRow_MiscPortEnable);
    notify("Misc@Enable@Port Enable@Switcher@Remote3#Disable");
    notify("Misc@Enable@Port Enable@Switcher@Remote4#Enable");
    notify("Engineering Setup@Switcher@Device Interface@Remote Assign@REMOTE3#VTR");
    // List 1 holds the name in column 0 and the status in column 1. Row 0 is GPI, so REMOTE3 lands
    // in row 1 under the label R1.
    EXPECT_STREQ(LS_GetData(1, 0, 1), "R1, VTR");
    EXPECT_STREQ(LS_GetData(1, 1, 1), "Disable");
    EXPECT_STREQ(LS_GetData(1, 1, 2), "Enable");
    EXPECT_EQ(LS_GetNData(1), 3);
    EXPECT_FALSE(BT_GetLamp(18));
    EXPECT_TRUE(BT_GetLamp(19));
    // Empties the record, so that the exact comparison below sees only what the presses send.
    sent();
    // A press puts the opposite of the reported status: the first button finds Remote3 at Disable
    // and sends Enable, the second finds Remote4 at Enable and sends Disable. The third must add
    // nothing, which the comparison of the whole list proves.
    lmsg(LMSG_BTNSEL, MsgArg("LOCAL@Misc@Port Enable@Switcher@Remote1"), MsgArg("*"));
    lmsg(LMSG_BTNSEL, MsgArg("LOCAL@Misc@Port Enable@Switcher@Remote2"), MsgArg("*"));
    lmsg(LMSG_BTNSEL, MsgArg("LOCAL@Misc@Port Enable@Switcher@Remote3"), MsgArg("*")); // not on this model
    EXPECT_EQ(lines("put "), (std::vector<std::string>{"put Misc@Enable@Port Enable@Switcher@Remote3#Enable",
                                                      "put Misc@Enable@Port Enable@Switcher@Remote4#Disable"}));
}

TEST_F(MiscEnable, RemoteAssignNamesTheRowAndLampsFollowStatus)
{
    // Unit 2 must be present, because an absent processor's ports are greyed and held at Disable.
    vqes({1, 2});
    open_page(PageRow_MiscPortEnable);
    notify("Engineering Setup@Switcher@Device Interface@Remote Assign@REMOTE2#DDR 1");
    EXPECT_STREQ(LS_GetData(1, 0, 2), "R2, DDR 1");
    EXPECT_STREQ(LS_GetData(1, 0, 0), "GPI");
    notify("Misc@Enable@Port Enable@Switcher@GPI#Enable");
    EXPECT_TRUE(BT_GetLamp(17));
    EXPECT_STREQ(LS_GetData(1, 1, 0), "Enable");
    notify("Misc@Enable@Port Enable@VQE@VQE2@Editor#Enable");
    EXPECT_TRUE(BT_GetLamp(37));
    // List 3 belongs to VQE2, with GPI in row 0 and Editor in row 1.
    EXPECT_STREQ(LS_GetData(3, 1, 1), "Enable");
    // Wrong component counts and unknown names change nothing.
    EXPECT_EQ(misc_portenable_tally("Misc@Enable@Port Enable@Switcher@GPI@x", "Disable"), -1);
    EXPECT_EQ(misc_portenable_tally("Misc@Enable@Port Enable@Switcher@Remote9", "Disable"), -1);
    EXPECT_EQ(misc_portenable_tally("Misc@Enable@Port Enable@VQE@VQE5@GPI", "Disable"), -1);
    EXPECT_EQ(misc_portenable_tally("Misc@Enable@Port Enable@VQE@VQE1@Remote", "Disable"), -1);
    // GPI was reported as Enable above, so the refused call with the extra "@x" would show here as
    // Disable had it been taken.
    EXPECT_STREQ(MisPortSwrStatus[0].status, "Enable");
    sent();
    lmsg(LMSG_BTNSEL, MsgArg("LOCAL@Misc@Port Enable@Switcher@GPI"), MsgArg("*"));
    // No status has been reported for this port, yet the press puts Disable: a port of a fitted
    // processor counts as enabled until told otherwise.
    lmsg(LMSG_BTNSEL, MsgArg("LOCAL@Misc@Port Enable@VQE@VQE1@GPI"), MsgArg("*"));
    EXPECT_EQ(lines("put "), (std::vector<std::string>{"put Misc@Enable@Port Enable@Switcher@GPI#Disable",
                                                      "put Misc@Enable@Port Enable@VQE@VQE1@GPI#Disable"}));
}

TEST_F(MiscEnable, MissingEffectsProcessorsAreGreyAndOff)
{
    vqes({1});
    open_page(PageRow_MiscPortEnable);
    EXPECT_FALSE(disabled(33));
    EXPECT_TRUE(disabled(36));
    EXPECT_TRUE(disabled(37));
    // The first index is the processor, counted from 0, and the second its port, so this is the
    // GPI of unit 2. An absent unit is set to Disable, its name cell is blank and its cells carry
    // status 1.
    EXPECT_STREQ(MisPortVqeStatus[1][0].status, "Disable");
    EXPECT_STREQ(LS_GetData(3, 0, 0), "");
    EXPECT_EQ(LS_GetStatus(3, 0, 0), 1);
    EXPECT_EQ(LS_GetStatus(3, 1, 1), 1);
    EXPECT_EQ(LS_GetStatus(2, 0, 0), 0);
}

TEST_F(MiscEnable, DualLinkPageOffersFourProcessors)
{
    // Unit 3 is left out although unit 4 is fitted, which shows that the page goes by the number
    // in the host name. Slot 2 holds VQED4, yet buttons 65 and 66 are disabled while 68 and 69
    // work.
    vqes({1, 2, 4});
    // A switcher in 1080P 3G operation runs dual-processor dual link.
    std::memset(&DEV_Swr[0], 0, sizeof DEV_Swr[0]);
    DEV_Swr[0].funclist[31] = 1;
    DEV_MySwr[0] = &DEV_Swr[0];
    SYS_MySwrMax = 1;
    // The dual link page is only worth checking if the switcher above really counts as dual link,
    // so the test stops here otherwise.
    ASSERT_TRUE(isDualProc_DualLink());
    open_page(PageRow_MiscPortEnableDP);
    EXPECT_TRUE(disabled(65));
    EXPECT_TRUE(disabled(66));
    EXPECT_FALSE(disabled(68));
    EXPECT_FALSE(disabled(69));
    EXPECT_FALSE(disabled(36));
    std::vector<std::string> adds = lines("add ");
    EXPECT_NE(std::find(adds.begin(), adds.end(), "add Misc@Enable@Port Enable@VQE@VQE4@Editor"), adds.end());
    // TearDown does not touch the switcher tables, so the test takes its switcher out again
    // itself.
    SYS_MySwrMax = 0;
    DEV_MySwr[0] = nullptr;
    DEV_Swr[0].funclist[31] = 0;
}

TEST_F(MiscEnable, EditorEnableGreysThePvwBusRow)
{
    open_page(PageRow_MiscZekEnable);
    EXPECT_STREQ(LS_GetData(1, 0, 0), "Editor");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "Disable");
    EXPECT_STREQ(LS_GetData(1, 0, 1), "PVW Bus");
    EXPECT_EQ(LS_GetStatus(1, 0, 1), 0);
    // The item carries true or false, which the list shows as Enable or Disable. Enabling the
    // editor also greys row 1.
    notify("Misc@Enable@ZEK Editor@Editor Enable#true");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "Enable");
    EXPECT_EQ(LS_GetStatus(1, 0, 1), 1);
    // A greyed row still takes its own report: PVW Bus turns to Enable while the editor keeps it
    // grey.
    notify("Misc@Enable@ZEK Editor@PVW Bus Enable#true");
    EXPECT_STREQ(LS_GetData(1, 1, 1), "Enable");
    notify("Misc@Enable@ZEK Editor@Editor Enable#false");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "Disable");
    EXPECT_EQ(LS_GetStatus(1, 0, 1), 0);
}

TEST_F(MiscEnable, SideFlagsHideSubFlagsWithoutSecondProgram)
{
    multiprogram2_me[1] = 1; // M/E-1 runs Multi Program 2
    open_page(PageRow_MiscSideFlags);
    EXPECT_FALSE(hidden(19));
    EXPECT_FALSE(hidden(20));
    // With only index 1 set, the Sub buttons 19 and 20 stay and these six go.
    for (int id : {35, 36, 51, 52, 67, 68})
        EXPECT_TRUE(hidden(id)) << id;
    EXPECT_FALSE(hidden(17));
}

} // namespace
