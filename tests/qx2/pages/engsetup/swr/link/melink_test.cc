// M/E Link and Key Transition Link in process: the stored links and their
// names, Set on either side, Transition Only, Clear and the refused values.
#include "tests/qx2/pages/engsetup/swr/link/link_fixture.h"
#include "tests/support/bytes.h"

namespace {

using namespace link_fixture;

// Runs the two pages that link M/E banks and keyers, where the record index is part of the path
// (@0 upwards) and the value holds first code, linked code and transition flag. Tests plant a
// record with notify(), choose a side and a row, and compare the put, which repeats the stored
// record with only the chosen part replaced. The codes on the wire differ from the list rows, and
// 255 means no link on that side.
constexpr const char *kMe = "Engineering Setup@Switcher@Link@M/E Link@Set";
constexpr const char *kKey = "Engineering Setup@Switcher@Link@Key Link@Set";

class MeLink : public LinkPage {};

TEST_F(MeLink, NotificationShowsNamesAndTheOnlyFlag)
{
    ASSERT_EQ(open(0x73360006), 0x73360006u);
    std::vector<std::string> adds = starting(sent(), "add " + std::string(kMe));
    ASSERT_EQ(adds.size(), 8u);
    EXPECT_EQ(adds[7], "add " + std::string(kMe) + "@7");
    EXPECT_EQ(cell(0, 7), "8");
    EXPECT_EQ(cell_of(2, 1, 3), "P/P");
    EXPECT_EQ(cell_of(2, 1, 7), "P/P Sub");
    notify(testsupport::concat({kMe, "@2#1,5,1"}));
    EXPECT_EQ(cell(1, 2), "M/E-1");
    EXPECT_EQ(cell(2, 2), "M/E-1 Sub");
    EXPECT_EQ(cell(3, 2), "On");
    // These have a wrong field count, a code that is neither 0-7 nor 255, a flag above 1 or a
    // non-number. Index 8 in the next notification is one past the last link.
    for (const char *bad : {"1,5", "1,5,1,1", "8,5,1", "1,254,1", "1,5,2", "x,5,1"})
        notify(testsupport::concat({kMe, "@2#", bad}));
    notify(testsupport::concat({kMe, "@8#1,5,0"}));
    EXPECT_EQ(cell(3, 2), "On");
    EXPECT_EQ(swrlink::MeLinkList[2].linked_code, 5);
}

TEST_F(MeLink, ClearSendsNoBanksAndDisablesTransitionOnly)
{
    ASSERT_EQ(open(0x73360006), 0x73360006u);
    notify(testsupport::concat({kMe, "@0#1,2,0"}));
    EXPECT_EQ(button_state(52), 0);
    sent();
    press_id(54);
    EXPECT_EQ(puts(), std::vector<std::string>{"put " + testsupport::concat({kMe, "@0#255,255,1"})});
    // The names go blank and Transition Only is disabled when the switcher reports the cleared
    // link; the put alone is not what changes the page.
    notify(testsupport::concat({kMe, "@0#255,255,1"}));
    EXPECT_EQ(cell(1, 0), "");
    EXPECT_EQ(cell(2, 0), "");
    EXPECT_EQ(button_state(52), 1);
}

TEST_F(MeLink, SetWritesTheChosenBankOnTheChosenSide)
{
    ASSERT_EQ(open(0x73360006), 0x73360006u);
    notify(testsupport::concat({kMe, "@1#2,3,1"}));
    knob(1, 2);
    EXPECT_EQ(LS_GetNowLine(1), 1);
    // Row 7 does not go out as 7: P/P Sub has code 4, so the first field changes from 2 to 4 and
    // the linked 3 is kept.
    lmsg(LMSG_LISTSEL, 2, 7); // P/P Sub
    EXPECT_EQ(NB_GetVar(2), 8);
    sent();
    press_id(51);
    EXPECT_EQ(puts(), std::vector<std::string>{"put " + std::string(kMe) + "@1#4,3,1"});
    // Knob value 4 is row 3, P/P, whose code is 0, so 0 is a real bank and must not be read as
    // empty. Button 50 moves the change to the linked field.
    knob(2, 4); // P/P
    press_id(50);
    press_id(51);
    EXPECT_EQ(puts(), std::vector<std::string>{"put " + std::string(kMe) + "@1#2,0,1"});
    EXPECT_EQ(swrlink::MeSelect, 1);
    press_id(52);
    EXPECT_EQ(puts(), std::vector<std::string>{"put " + std::string(kMe) + "@1#2,3,0"});
    // Link 9 and bank 0 are out of range, so link row 1 and bank row 3 stay selected.
    knob(1, 9);
    knob(2, 0);
    EXPECT_EQ(swrlink::MeLinkSelect, 1);
    EXPECT_EQ(swrlink::MeSrcSelect, 3);
}

TEST_F(MeLink, LockDisablesEveryButton)
{
    lock_file(root, {0x73360006, 0x73360007});
    ASSERT_EQ(open(0x73360006), 0x73360006u);
    // An empty link would disable Transition Only by itself, so a link is planted to show that the
    // lock does it.
    notify(testsupport::concat({kMe, "@0#1,2,0"}));
    for (int id : {49, 50, 51, 52, 54})
        EXPECT_EQ(button_state(id), 1) << id;
    ASSERT_EQ(open(0x73360007), 0x73360007u);
    for (int id : {49, 50, 51, 54})
        EXPECT_EQ(button_state(id), 1) << id;
    lmsg(LMSG_LISTSEL, 1, 4);
    EXPECT_EQ(swrlink::KeyLinkSelect, 4) << "choosing rows still works";
}

class KeyLink : public LinkPage {};

TEST_F(KeyLink, KeySetAndClear)
{
    ASSERT_EQ(open(0x73360007), 0x73360007u);
    EXPECT_EQ(starting(sent(), "add " + std::string(kKey)).size(), 32u);
    // The third field is accepted as 7 here, yet the puts below send 1 in its place. Code 4 is
    // M/E-1 Key1 and 255 leaves the linked name blank.
    notify(testsupport::concat({kKey, "@31#4,255,7"}));
    EXPECT_EQ(cell(1, 31), "M/E-1 Key1");
    EXPECT_EQ(cell(2, 31), "");
    for (const char *bad : {"16,1,0", "4,1", "4,-1,0"})
        notify(testsupport::concat({kKey, "@31#", bad}));
    notify(testsupport::concat({kKey, "@32#4,1,0"}));
    EXPECT_EQ(swrlink::KeyLinkList[31].linked_code, 255);
    knob(1, 32);
    // Row 13 stands for key code 1, so the put below carries 1 as the linked key.
    lmsg(LMSG_LISTSEL, 2, 13); // DSK2
    sent();
    press_id(50);
    press_id(51);
    EXPECT_EQ(puts(), std::vector<std::string>{"put " + std::string(kKey) + "@31#4,1,1"});
    press_id(54);
    EXPECT_EQ(puts(), std::vector<std::string>{"put " + std::string(kKey) + "@31#255,255,1"});
    EXPECT_EQ(BT_Find(52), nullptr);
}

} // namespace
