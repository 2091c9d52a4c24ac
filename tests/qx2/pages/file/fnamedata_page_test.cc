// The File Name Data File pages 7153.0 and 7153.1: the subscriptions of
// both switchers on entry and their removal on leaving, the names emptied on
// every entry, the Register side's row built from the switchers' reports,
// the stores of the family on the other side, and reports that are refused.
#include "qx2/pages/file/pc_file_fnamedata.h"

#include "qx2/objects/objects.h"
#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/file_names.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include "tests/support/bytes.h"

namespace {

// The first number is the page with sides A and B, the second the File Edit page that works on
// list C; the tests look for the same two subscriptions on both.
constexpr uint32_t kPage = 0x71530000, kDetailPage = 0x71530001;

// Each test starts with one switcher and freshly reset lists, sets devices or switchers if it
// needs others, and only then opens the page. Reports go in through notify; the results are read
// from Fnamedata_name, from ListA or ListC, and from the list texts. Reading sent() also empties
// it, so a second call returns only what came after the first.
class FileNameDataPage : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        file_lists_Reset();
        pc_file_fnamedata_Reset();
        switchers(1);
    }
    void TearDown() override
    {
        // Moving to another page first lets the tested page run its leaving code while the
        // switcher pointers are still set; they are cleared last.
        CreatePage(0x00110000);
        PageTest::TearDown();
        file_lists_Reset();
        pc_file_fnamedata_Reset();
        for (int i = 0; i < 2; i++)
            DEV_MySwr[i] = nullptr;
        SYS_MySwrMax = 0;
    }
    // Takes 0 to 2. With 1, the first slot points at DEV_Swr[0], the second is null and
    // SYS_MySwrMax is 1. Call it before open, so that the page builds its row from the new set.
    static void switchers(int n)
    {
        for (int i = 0; i < 2; i++)
            DEV_MySwr[i] = i < n ? &DEV_Swr[i] : nullptr;
        SYS_MySwrMax = n;
    }
    // The region pane's state of switcher i (0 off, 1 on, 2 the reference).
    static void region_state(int i, int state)
    {
        RegionBtnRow &r = RegionBtn[FNAMEDATA_REGION_GRP];
        // The walk stops at a negative id or after 12 buttons. If the row has no buttons, or none
        // with the wanted id, nothing changes and nothing is reported. Switcher 1 is button 896 +
        // 1 = 897.
        for (PaneChoice *b = r.buttons; b && b->id >= 0 && b - r.buttons < 12; b++)
            if (b->id == 896 + i)
                b->state = state;
    }
    static std::string cell(int list, int column)
    {
        // Reads row 0 only. A null text becomes a visible word, because building a std::string
        // from a null pointer is undefined.
        const char *t = LS_GetData(list, column, 0);
        return t ? t : "(null)";
    }
    bool has(const std::vector<std::string> &lines, const std::string &want)
    {
        return std::find(lines.begin(), lines.end(), want) != lines.end();
    }
};

TEST_F(FileNameDataPage, SubscribesBothSwitchersWhileShown)
{
    open(kPage);
    // One copy serves both checks, since a second call to sent() would come back without these
    // lines. Unit 32 is subscribed although only one switcher is set up: the subscriptions do not
    // follow SYS_MySwrMax.
    std::vector<std::string> s = sent();
    EXPECT_TRUE(has(s, "add 16@Frame Mem@External Device@File Name Data"));
    EXPECT_TRUE(has(s, "add 32@Frame Mem@External Device@File Name Data"));
    open(0x25000000);
    s = sent();
    EXPECT_TRUE(has(s, "remove 16@Frame Mem@External Device@File Name Data"));
    EXPECT_TRUE(has(s, "remove 32@Frame Mem@External Device@File Name Data"));
}

TEST_F(FileNameDataPage, RegisterSideShowsTheReportedNameFromItsSecondCharacter)
{
    region_state(0, 2);
    open(kPage);
    // One row, the first switcher's entry, no name yet.
    FnamedataEntry e[2];
    // The array has room for two entries, so the result of 1 comes from the number of switchers
    // and not from the room given.
    ASSERT_EQ(fnamedata_entries(e, 2), 1);
    EXPECT_EQ(e[0].number, 0);
    EXPECT_EQ(e[0].group, 0);
    EXPECT_EQ(e[0].column, 0);
    EXPECT_EQ(e[0].host, 0);
    EXPECT_EQ(RegionGrp, FNAMEDATA_REGION_GRP);
    EXPECT_EQ(LS_GetNData(1), 1);
    EXPECT_EQ(cell(1, 0), "1");
    ASSERT_EQ(ListA.size(), 1u);
    ASSERT_EQ(ListA[0].cells.size(), 1u);
    EXPECT_STREQ(ListA[0].cells[0].name, "");
    // The first character after the # is dropped whatever it is: here an x, below a blank and then
    // the digit 1. The eight characters left just fit.
    notify("16@Frame Mem@External Device@File Name Data#xFM000123");
    EXPECT_STREQ(Fnamedata_name[0], "FM000123");
    // The report builds the row again; the count must stay 1, as a rebuild that appended would
    // leave two cells.
    ASSERT_EQ(ListA[0].cells.size(), 1u);
    EXPECT_STREQ(ListA[0].cells[0].name, "FM000123");
    EXPECT_EQ(cell(1, 1), "FM000123");
    // Longer values are cut to eight characters: a nine-character value
    // shows as its characters 2 to 9.
    notify("16@Frame Mem@External Device@File Name Data# ABCDEFGHIJK");
    EXPECT_EQ(cell(1, 1), "ABCDEFGH");
    notify("16@Frame Mem@External Device@File Name Data#123456789");
    EXPECT_EQ(cell(1, 1), "23456789");
}

TEST_F(FileNameDataPage, IsAFamilyPageWithStoresOnBothSides)
{
    open(kPage);
    // Side B on the hard disk is listed by a find in the category folder.
    bool find = false;
    // Both conditions must hold for the same line, so a find in some other folder does not count.
    for (const std::string &l : sent())
        if (l.rfind("put File@Access@Find#", 0) == 0 && l.find("/FMNAME/") != std::string::npos)
            find = true;
    EXPECT_TRUE(find);
    const ButtonEntry *l2r = BT_Find(5);
    ASSERT_NE(l2r, nullptr);
    EXPECT_STREQ(l2r->caption, "Save");
    const ButtonEntry *detail = BT_Find(7);
    ASSERT_NE(detail, nullptr);
    press("LOCAL@File@Single@Detail A");
    EXPECT_EQ(GL_NowPage, kDetailPage);
}

TEST_F(FileNameDataPage, EachEntryEmptiesTheNames)
{
    open(kPage);
    notify("16@Frame Mem@External Device@File Name Data# OLD");
    EXPECT_STREQ(Fnamedata_name[0], "OLD");
    // The names are emptied on entry, so the page has to be left and opened again. The list cell
    // is checked as well as the stored name, because it holds a text of its own that could stay
    // behind.
    open(0x25000000);
    open(kPage);
    EXPECT_STREQ(Fnamedata_name[0], "");
    ASSERT_EQ(ListA.size(), 1u);
    ASSERT_EQ(ListA[0].cells.size(), 1u);
    EXPECT_STREQ(ListA[0].cells[0].name, "");
}

TEST_F(FileNameDataPage, EachSwitcherKeepsItsOwnName)
{
    switchers(2);
    region_state(0, 2);
    region_state(1, 1);
    open(kPage);
    // The second switcher reports first, so an order by arrival would put SECOND before FIRST in
    // the row.
    notify("32@Frame Mem@External Device@File Name Data# SECOND");
    EXPECT_STREQ(Fnamedata_name[1], "SECOND");
    EXPECT_STREQ(Fnamedata_name[0], "");
    notify("16@Frame Mem@External Device@File Name Data# FIRST");
    ASSERT_EQ(ListA.size(), 1u);
    ASSERT_EQ(ListA[0].cells.size(), 2u);
    // Side A is built again from the switchers in their order.
    EXPECT_STREQ(ListA[0].cells[0].name, "FIRST");
    EXPECT_EQ(ListA[0].cells[0].column, 0);
    EXPECT_EQ(ListA[0].cells[0].host, 0);
    EXPECT_STREQ(ListA[0].cells[1].name, "SECOND");
    EXPECT_EQ(ListA[0].cells[1].column, 1);
    EXPECT_EQ(ListA[0].cells[1].host, 1);
    // Only exact paths count; a third unit's report is no switcher of ours.
    notify("48@Frame Mem@External Device@File Name Data# THIRD");
    // Without a unit number in front, the path matches neither subscription and both names stay as
    // they were.
    notify("Frame Mem@External Device@File Name Data# NOUNIT");
    EXPECT_STREQ(Fnamedata_name[0], "FIRST");
    EXPECT_STREQ(Fnamedata_name[1], "SECOND");
}

TEST_F(FileNameDataPage, NameOfASecondSwitcherThatIsNotOursIsKeptButNotShown)
{
    open(kPage);
    // Only one switcher is set up, so DEV_MySwr[1] is null. The name is stored by unit all the
    // same, while the row is built only from the switchers present.
    notify("32@Frame Mem@External Device@File Name Data# OTHER");
    EXPECT_STREQ(Fnamedata_name[1], "OTHER");
    FnamedataEntry e[2];
    EXPECT_EQ(fnamedata_entries(e, 2), 1);
    ASSERT_EQ(ListA.size(), 1u);
    ASSERT_EQ(ListA[0].cells.size(), 1u);
    EXPECT_STREQ(ListA[0].cells[0].name, "");
}

TEST_F(FileNameDataPage, SidesOnAStoreAreNotRebuilt)
{
    DevA = STORE_HDD;
    DevB = STORE_HDD;
    open(kPage);
    // Throws away the lines sent on entry, so that the check at the end sees only what the report
    // caused.
    sent();
    notify("32@Frame Mem@External Device@File Name Data# NEWNAME");
    EXPECT_STREQ(Fnamedata_name[1], "NEWNAME");
    EXPECT_TRUE(sent().empty()) << "no new listing of either store";
}

TEST_F(FileNameDataPage, NamesWithControlCharactersAreRefused)
{
    open(kPage);
    notify("16@Frame Mem@External Device@File Name Data# GOOD");
    // The literal is split after \x02 because a hex escape takes every hex digit that follows:
    // \x02D would be the single character 0x2D, a printable minus sign, and the name would hold no
    // control character.
    notify(testsupport::concat({"16@Frame Mem@External Device@File Name Data# B\x02", "D"}));
    EXPECT_STREQ(Fnamedata_name[0], "GOOD");
    EXPECT_NE(log().find("no text; refused"), std::string::npos);
    // There are two names, so index 2 and index -1 lie just outside on either side.
    EXPECT_EQ(fnamedata_fnamedata_tly(2, " X"), -1);
    EXPECT_EQ(fnamedata_fnamedata_tly(-1, " X"), -1);
    EXPECT_EQ(fnamedata_fnamedata_tly(0, nullptr), -1);
    // An empty value is accepted, unlike a null one: it has no first character to drop and clears
    // the name, so GOOD is gone afterwards.
    EXPECT_EQ(fnamedata_fnamedata_tly(0, ""), 0);
    EXPECT_STREQ(Fnamedata_name[0], "");
}

// The File Edit page 7153.1: the same subscriptions and names, list C
// built from the switchers of the panel while it holds Register.
TEST_F(FileNameDataPage, FileEditPageListsTheReportedNamesOnRegister)
{
    switchers(2);
    file_lists_Reset();
    // Set after the lists are reset and before the page opens, so the reset cannot undo it and the
    // entry already finds Register.
    DevC = STORE_REGISTER;
    open(kDetailPage);
    std::vector<std::string> s = sent();
    EXPECT_TRUE(has(s, "add 16@Frame Mem@External Device@File Name Data"));
    EXPECT_TRUE(has(s, "add 32@Frame Mem@External Device@File Name Data"));
    EXPECT_EQ(RegionGrp, FNAMEDATA_REGION_GRP);
    ASSERT_FALSE(ListC.empty());
    ASSERT_EQ(ListC[0].cells.size(), 2u);
    EXPECT_STREQ(ListC[0].cells[0].name, "");
    notify("32@Frame Mem@External Device@File Name Data#xSECOND");
    // The leading x is dropped, which leaves nine characters; the cut to eight then removes the X
    // at the end.
    notify("16@Frame Mem@External Device@File Name Data#xFM000123X");
    ASSERT_EQ(ListC[0].cells.size(), 2u);
    EXPECT_STREQ(ListC[0].cells[0].name, "FM000123");
    EXPECT_EQ(ListC[0].cells[0].host, 0);
    EXPECT_STREQ(ListC[0].cells[1].name, "SECOND");
    EXPECT_EQ(ListC[0].cells[1].column, 1);
    open(0x25000000);
    EXPECT_TRUE(has(sent(), "remove 32@Frame Mem@External Device@File Name Data"));
    file_lists_Reset();
}

TEST_F(FileNameDataPage, FileEditPageOnAStoreKeepsTheNameButBuildsNothing)
{
    file_lists_Reset();
    DevC = STORE_HDD;
    open(kDetailPage);
    // Empties the sent lines of the entry, which may include a listing of the store.
    sent();
    notify("16@Frame Mem@External Device@File Name Data#xNEWNAME");
    EXPECT_STREQ(Fnamedata_name[0], "NEWNAME");
    EXPECT_TRUE(sent().empty()) << "no new listing of the store";
    // The File Edit page has its own report function, which refuses an index past the two names
    // just as the other page's does.
    EXPECT_EQ(fnamedatadetail_fnamedata_tly(2, "xNAME"), -1);
    file_lists_Reset();
}

} // namespace
