// 3D Config, Input Link and FM Output Link: the three input pairing
// tables, the row texts by link and exchange state, greying by pairing,
// the link and exchange puts for the selected rows, source names, the FM
// output pairs, outside 3D mode, and refused notifications.
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/swr/config/swr_config.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <string>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

// Checks the 3D pages of the switcher configuration through two doors: the pairing tables are read
// directly, and the pages are driven as a user and the daemon would drive them. A test opens a
// page, feeds daemon lines with notify, sends knob or list messages or presses a button, then
// compares list cells, button states and the lines from sent(). Reading sent() empties it, so a
// bare call before a press discards older traffic. The 3D mode and the connector pairing are
// globals that must be set before the page opens.
constexpr uint32_t k3D = 0x73310009, kInput = 0x73310010, kFm = 0x73310012;
const std::string kIl = "Engineering Setup@Switcher@Config@3D Config@Input Link";
const std::string kFmPath = "Engineering Setup@Switcher@Config@3D Config@FM Output Link@";
const std::string kSources = "Engineering Setup@Panel@Xpt Assign@Source@List#";

// The lines naming text.
Lines naming(const Lines &lines, const std::string &text)
{
    // Keeps the order of the input, so a result can be compared with a literal list as well as
    // counted.
    Lines out;
    for (const std::string &l : lines)
        if (l.find(text) != std::string::npos)
            out.push_back(l);
    return out;
}

// Building a std::string from a null pointer is undefined, so a missing cell becomes a text that
// no expected cell matches.
std::string cell(int column, int row)
{
    const char *t = LS_GetData(1, column, row);
    return t ? t : "(null)";
}

// Joins the seven columns with bars so that one comparison covers the row and empty cells stay
// visible: an unlinked row ends in two bars with nothing after them.
std::string row_text(int row)
{
    std::string s;
    for (int c = 0; c < 7; c++)
        s += (c ? "|" : "") + cell(c, row);
    return s;
}

// The pairs as the tables list them: first input -> second input.
int expected_pair0(int n)
{
    // Blocks of 17 inputs pair with the next block: 1 with 18, 17 with 34, 35 with 52, 51 with 68.
    if (n <= 17 || (n >= 35 && n <= 51))
        return n + 17;
    // The last twelve inputs pair with their neighbour: 69 with 70, 79 with 80.
    if (n >= 69 && n % 2 == 1)
        return n + 1;
    // Zero means that n is itself the second input of some pair, as 18 or 70 is.
    return 0;
}

// Neighbours pair here, 1 with 2 and 18 with 19. A block of 17 leaves one input over, so 17 pairs
// with 34 and 51 with 68. Inputs missing from the list are second inputs and give 0.
int expected_pair1(int n)
{
    static const int firsts[] = {1,  3,  5,  7,  9,  11, 13, 15, 17, 18, 20, 22, 24, 26, 28, 30, 32, 35, 37, 39,
                                 41, 43, 45, 47, 49, 51, 52, 54, 56, 58, 60, 62, 64, 66, 69, 71, 73, 75, 77, 79};
    for (int f : firsts)
        if (f == n)
            return n == 17 || n == 51 ? n + 17 : n + 1;
    return 0;
}

TEST(ThreeDPairingTables, EveryLinkPairsAsTheTablesSay)
{
    // The tables are globals shared with the page tests, so the check begins with a reset.
    swr3d::swr3d_reset();
    int seconds0 = 0, seconds1 = 0;
    for (int n = 1; n <= 80; n++) {
        SCOPED_TRACE(n);
        const auto &off = swr3d::SwiTriDCnf_InputLink_OffTBL[n - 1];
        EXPECT_EQ(off.link, n);
        EXPECT_EQ(off.lsrc, n);
        EXPECT_EQ(off.rsrc, n);
        EXPECT_EQ(std::string(off.lname), "IN" + std::to_string(n));
        const auto &on0 = swr3d::SwiTriDCnf_InputLink_OnTBL[n - 1];
        const int p0 = expected_pair0(n);
        EXPECT_EQ(on0.lsrc, n);
        // A second input has no partner and maps to itself. With n = 1 the pair is 18 and second
        // is 0; with n = 18 the expected pair is 0, so rsrc is 18 and second is 1.
        EXPECT_EQ(on0.rsrc, p0 ? p0 : n);
        EXPECT_EQ(on0.second, p0 ? 0 : 1);
        seconds0 += on0.second;
        const auto &on1 = swr3d::SwiTriDCnf_InputLink_On_1_2Mode_TBL[n - 1];
        const int p1 = expected_pair1(n);
        EXPECT_EQ(on1.lsrc, n);
        EXPECT_EQ(on1.rsrc, p1 ? p1 : n);
        EXPECT_EQ(on1.second, p1 ? 0 : 1);
        seconds1 += on1.second;
        // The grey mask marks exactly the second inputs of each pairing.
        const auto &row = swr3d::SwiTriDCnf_InputLink_ListTBL[n - 1];
        // Bit 0 belongs to pairing 0 and bit 1 to pairing 1. Link 2 has just bit 1, link 18 just
        // bit 0, and link 34, second in both pairings, has the two bits set.
        EXPECT_EQ(row.grey & 1, on0.second);
        EXPECT_EQ((row.grey >> 1) & 1, on1.second);
        EXPECT_EQ(row.listed, 1);
    }
    // Eighty inputs in pairs leave forty second inputs, whichever pairing is used.
    EXPECT_EQ(seconds0, 40);
    EXPECT_EQ(seconds1, 40);
    // The entry after the eighty links carries link -1 as the end mark.
    for (const auto *t : {swr3d::SwiTriDCnf_InputLink_OffTBL, swr3d::SwiTriDCnf_InputLink_OnTBL,
                          swr3d::SwiTriDCnf_InputLink_On_1_2Mode_TBL})
        EXPECT_EQ(t[80].link, -1);
    EXPECT_EQ(swr3d::SwiTriDCnf_InputLink_ListTBL[80].link, -1);
}

class ThreeDInputLink : public PageTest {
protected:
    // The mode and pairing go in before open, because the page's greying and subscriptions are
    // checked straight after it.
    void open_in_3d(int pairing)
    {
        switcher(64);
        SYS_3DMode = 1;
        SYS_ConnectorPair = pairing;
        ASSERT_EQ(open(kInput), kInput);
    }
    // Knob 1 gives the first selected row, counted from 1, and knob 3 the number of selected rows.
    void knob(int id, int v) { SendMessage(LMSG_KNOBVAR, id, v, 0, 0); }
};

TEST_F(ThreeDInputLink, SubscribesEveryLinkAndReadsTheSources)
{
    open_in_3d(0);
    Lines lines = sent();
    // Eighty links with two paths apiece, link and exchange, make 160 subscriptions.
    EXPECT_EQ(naming(with_verbs(lines, {"add"}), kIl).size(), 160u);
    EXPECT_TRUE(has(lines, "add " + kIl + "@3D Input Link@80"));
    EXPECT_TRUE(has(lines, "add " + kIl + "@L/R Input Exchange@1"));
    EXPECT_TRUE(has(lines, "read Engineering Setup@Panel@Xpt Assign@Source@List"));
    EXPECT_EQ(LS_GetNData(1), 80);
    // Opening another page leaves this one, which must then take back the same 160 paths.
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    EXPECT_EQ(naming(with_verbs(sent(), {"remove"}), kIl).size(), 160u);
}

TEST_F(ThreeDInputLink, RowTextsFollowLinkAndExchangeWithPairingZero)
{
    open_in_3d(0);
    // The first field is the input number and the third is the name shown; the second and fourth
    // do not appear in the row.
    notify(kSources + "1,a,CAM1,b");
    notify(kSources + "18,a,CAM18,b");
    // The columns are link, left name and input, right name and input, link state and exchange
    // state. With the link off, both sides show the row's own input.
    EXPECT_EQ(row_text(0), "1|CAM1|1|CAM1|1||");
    // The argument is a row counted from 0, so 17 is link 18, the second input of link 1.
    EXPECT_EQ(swr3d::switridcnf_inputlink_grayoutsts(17), 1);
    EXPECT_EQ(swr3d::switridcnf_inputlink_grayoutsts(0), 0);
    notify(kIl + "@3D Input Link@1#true");
    EXPECT_EQ(row_text(0), "1|CAM1|1|CAM18|18|On|");
    notify(kIl + "@L/R Input Exchange@1#true");
    // Exchange swaps the two sides: 18 moves to the left and 1 to the right.
    EXPECT_EQ(row_text(0), "1|CAM18|18|CAM1|1|On|On");
    notify(kIl + "@3D Input Link@1#false");
    // Exchange on, link off: the partner's input in both columns.
    EXPECT_EQ(row_text(0), "1|CAM18|18|CAM18|18||On");
    // Button 49 shows the link state and button 50 the exchange state of the selected row, here
    // the first.
    EXPECT_EQ(BT_GetOnOff(49), 0);
    EXPECT_EQ(BT_GetOnOff(50), 1);
}

TEST_F(ThreeDInputLink, PairingOneGreysLinkTwoAndPairsOneWithTwo)
{
    open_in_3d(1);
    EXPECT_EQ(swr3d::switridcnf_inputlink_grayoutsts(1), 1);
    EXPECT_EQ(swr3d::switridcnf_inputlink_grayoutsts(17), 0);
    EXPECT_EQ(swr3d::switridcnf_inputlink_grayoutsts(33), 1); // link 34
    notify(kIl + "@3D Input Link@1#true");
    EXPECT_EQ(cell(2, 0), "1");
    EXPECT_EQ(cell(4, 0), "2");
    // Link 17 is the odd one of its block, so its partner is 34 and not its neighbour 18.
    notify(kIl + "@3D Input Link@17#true");
    EXPECT_EQ(cell(4, 16), "34");
}

// Links 16 to 18 selected with pairing 0: link 18 is greyed, so the dark
// "3D Input Link" button sends true for 16 and 17 only, in that order.
TEST_F(ThreeDInputLink, LinkButtonPutsTheSelectedRowsThatAreNotGreyed)
{
    open_in_3d(0);
    knob(3, 3);
    // The list message counts rows from 0: row 15 with a count of 3 selects links 16 to 18.
    SendMessage(LMSG_LISTSEL, 1, 15, 0, 0);
    EXPECT_EQ(swr3d::SwiTriDCnf_InputLink_ListSel, 15);
    EXPECT_EQ(bt_state(49), 0);
    sent();
    press(("LOCAL@" + kIl + "@3D Input Link").c_str());
    EXPECT_EQ(with_verbs(sent(), {"put"}),
              (Lines{"put " + kIl + "@3D Input Link@16#true", "put " + kIl + "@3D Input Link@17#true"}));
    // Link 17 is still off, yet the lamp lights, as link 16 is the first selected row.
    notify(kIl + "@3D Input Link@16#true");
    EXPECT_EQ(BT_GetOnOff(49), 1);
    press(("LOCAL@" + kIl + "@L/R Input Exchange").c_str());
    EXPECT_EQ(with_verbs(sent(), {"put"}), (Lines{"put " + kIl + "@L/R Input Exchange@16#true",
                                                  "put " + kIl + "@L/R Input Exchange@17#true"}));
    // The first selected row greyed: both buttons disabled.
    SendMessage(LMSG_LISTSEL, 1, 17, 0, 0);
    EXPECT_EQ(bt_state(49), 1);
    EXPECT_EQ(bt_state(50), 1);
}

TEST_F(ThreeDInputLink, SelectionStaysInsideTheEightyLinks)
{
    open_in_3d(0);
    knob(3, 5);
    // Five rows must fit in eighty, so the last possible start is row 75. The knob's 79 is pulled
    // back to that, and the number box shows 76, counted from 1.
    knob(1, 79);
    EXPECT_EQ(swr3d::SwiTriDCnf_InputLink_ListSel, 75);
    EXPECT_EQ(NB_GetVar(1), 76);
    knob(1, 10);
    // A count of 80 fits only from row 0, so the start moves from 9 to 0.
    knob(3, 80);
    EXPECT_EQ(swr3d::SwiTriDCnf_InputLink_ListSel, 0);
    // A count beyond the list is logged and refused, and the previous 80 stays.
    knob(3, 81);
    EXPECT_EQ(swr3d::SwiTriDCnf_InputLink_ListNum, 80);
    EXPECT_NE(log().find("inputlink: count 81 outside 1-80"), std::string::npos);
}

TEST_F(ThreeDInputLink, OutsideThreeDModeEveryRowIsGreyAndTheButtonsAreDisabled)
{
    switcher(64);
    // A leftover selection is planted first, so that the 0 after opening proves the page resets
    // it.
    swr3d::SwiTriDCnf_InputLink_ListSel = 20;
    ASSERT_EQ(open(kInput), kInput);
    EXPECT_EQ(swr3d::SwiTriDCnf_InputLink_ListSel, 0);
    for (int r = 0; r < 80; r++)
        EXPECT_EQ(swr3d::switridcnf_inputlink_grayoutsts(r), 1) << r;
    EXPECT_EQ(bt_state(49), 1);
    EXPECT_EQ(bt_state(50), 1);
    SendMessage(LMSG_LISTSEL, 1, 5, 0, 0);
    EXPECT_EQ(swr3d::SwiTriDCnf_InputLink_ListSel, 0);
    sent();
    press(("LOCAL@" + kIl + "@3D Input Link").c_str());
    EXPECT_TRUE(with_verbs(sent(), {"put"}).empty());
}

TEST_F(ThreeDInputLink, LockedPageDisablesTheButtons)
{
    lock_file(root, {kInput});
    open_in_3d(0);
    EXPECT_EQ(bt_state(49), 1);
    EXPECT_EQ(bt_state(50), 1);
}

TEST_F(ThreeDInputLink, BadNotificationsAreRefusedAndLogged)
{
    open_in_3d(0);
    // The cases take the numbers next to the range, a negative one, text, an empty number and one
    // too large for 32 bits.
    for (const char *bad : {"@3D Input Link@0#true", "@3D Input Link@81#true", "@3D Input Link@x#true",
                            "@L/R Input Exchange@-1#true", "@3D Input Link@#true", "@3D Input Link@99999999999#true"})
        notify(kIl + bad);
    EXPECT_NE(log().find("inputlink: no link 1-80 in " + kIl + "@3D Input Link@81"), std::string::npos);
    // A source value needs exactly four fields and an input from 1 to 80.
    for (const char *bad : {"81,a,X,b", "0,a,X,b", "1,a,X", "1,a,X,b,c", "q,a,X,b"})
        notify(kSources + bad);
    EXPECT_NE(log().find("inputlink: source list value refused: [1,a,X]"), std::string::npos);
    for (int r = 0; r < 80; r++)
        EXPECT_EQ(cell(5, r), "") << r;
    EXPECT_EQ(cell(1, 0), "");
}

class ThreeDConfig : public PageTest {};

TEST_F(ThreeDConfig, JumpsOnlyInThreeDModeAndUnlocked)
{
    ASSERT_EQ(open(k3D), k3D);
    EXPECT_EQ(bt_state(17), 1);
    EXPECT_EQ(bt_state(19), 1);
    SYS_3DMode = 1;
    // The page is opened again after each change, as the button states are checked for a fresh
    // page.
    ASSERT_EQ(open(k3D), k3D);
    EXPECT_EQ(bt_state(17), 0);
    EXPECT_EQ(bt_state(19), 0);
    // 3D mode stays on, so the lock alone accounts for the disabled button.
    lock_file(root, {k3D});
    ASSERT_EQ(open(k3D), k3D);
    EXPECT_EQ(bt_state(17), 1);
}

class ThreeDFmOutputLink : public PageTest {};

TEST_F(ThreeDFmOutputLink, LinkTwoPairsFmTwoWithFmSixAndGreysRowSix)
{
    SYS_3DMode = 1;
    ASSERT_EQ(open(kFm), kFm);
    Lines adds = naming(with_verbs(sent(), {"add"}), kFmPath);
    // The list has eight rows but just four links, since FM5 to FM8 serve as partners.
    EXPECT_EQ(adds, (Lines{"add " + kFmPath + "1", "add " + kFmPath + "2", "add " + kFmPath + "3",
                           "add " + kFmPath + "4"}));
    EXPECT_EQ(cell(3, 5), "--");
    notify(kFmPath + "2#true");
    // The partner is four further on, so link 2 shows FM6 on its right and greys row index 5,
    // which is FM6 itself.
    EXPECT_EQ(cell(1, 1) + cell(2, 1) + cell(3, 1), "FM2FM6On");
    EXPECT_EQ(swr3d::SwiTriDCnfFmOutLinkTbl[5].grey, 1);
    notify(kFmPath + "2#false");
    EXPECT_EQ(cell(1, 1) + cell(2, 1) + cell(3, 1), "FM2FM2");
    EXPECT_EQ(swr3d::SwiTriDCnfFmOutLinkTbl[5].grey, 0);
    // Rows 2 and 3 selected: the dark button puts true for links 2 and 3.
    SendMessage(LMSG_KNOBVAR, 3, 2, 0, 0);
    SendMessage(LMSG_LISTSEL, 1, 1, 0, 0);
    press("LOCAL@Engineering Setup@Switcher@Config@3D Config@FM Link");
    EXPECT_EQ(with_verbs(sent(), {"put"}), (Lines{"put " + kFmPath + "2#true", "put " + kFmPath + "3#true"}));
    // Rows 4-5: only link 4 is one of FM1-FM4.
    SendMessage(LMSG_KNOBVAR, 1, 4, 0, 0);
    press("LOCAL@Engineering Setup@Switcher@Config@3D Config@FM Link");
    EXPECT_EQ(with_verbs(sent(), {"put"}), (Lines{"put " + kFmPath + "4#true"}));
    for (const char *bad : {"0#true", "5#true", "x#true", "#true"})
        notify(kFmPath + bad);
    EXPECT_NE(log().find("fmoutlink: no link 1-4 in " + kFmPath + "5"), std::string::npos);
    // Nine is more than the eight rows, so the count stays at 2.
    SendMessage(LMSG_KNOBVAR, 3, 9, 0, 0);
    EXPECT_EQ(swr3d::SwiTriDCnf_FmOutLink_ListNum, 2);
}

TEST_F(ThreeDFmOutputLink, OutsideThreeDModeEveryRowIsGreyAndTheButtonDisabled)
{
    ASSERT_EQ(open(kFm), kFm);
    for (int r = 0; r < 8; r++)
        EXPECT_EQ(swr3d::SwiTriDCnfFmOutLinkTbl[r].grey, 1) << r;
    EXPECT_EQ(bt_state(49), 1);
}

} // namespace
