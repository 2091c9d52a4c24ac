// Logical M/E Assign and VQE Config: the bank map of each setting, the
// disabled states, the channel subscriptions by model, the channel cells
// and lamps, and the channel puts.
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/swr/config/swr_config.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <string>
#include <vector>
#include "tests/support/bytes.h"

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

constexpr uint32_t kLme = 0x73310005, kVqe = 0x73310006;
// The Logical M/E Assign path is complete, as the page has one setting for all banks. The VQE path
// ends in "@" because bank and channel follow, as in "P/P@3".
const std::string kLmePath = "Engineering Setup@Switcher@Config@Logical M/E Assign";
const std::string kVqePath = "Engineering Setup@Switcher@Config@VQE Config@";
const char *const kVqeLocal = "LOCAL@Engineering Setup@Switcher@Config@VQE Config@";

std::string cell(int column, int row)
{
    // A null pointer cannot become a std::string, so a cell without text reads "(null)".
    const char *t = LS_GetData(1, column, row);
    return t ? t : "(null)";
}

std::vector<std::string> logical()
{
    std::vector<std::string> out;
    // Each row becomes "bank=assigned bank", so one comparison covers the whole map.
    for (int r = 0; r < 4; r++)
        out.push_back(cell(0, r) + "=" + cell(1, r));
    return out;
}

class LogicalMEAssign : public PageTest {};

TEST_F(LogicalMEAssign, EachSettingMapsTheFourBanks)
{
    ASSERT_EQ(open(kLme), kLme);
    EXPECT_EQ(logical(), (std::vector<std::string>{"P/P= ", "M/E-1= ", "M/E-2= ", "M/E-3= "}));
    // With case2, P/P takes M/E-2, and the M/E-2 row itself then shows "-". The rows start with
    // P/P here, unlike the VQE list, where it comes last.
    notify(kLmePath + "#case2");
    EXPECT_EQ(logical(), (std::vector<std::string>{"P/P=M/E-2", "M/E-1=M/E-1", "M/E-2=-", "M/E-3=M/E-3"}));
    EXPECT_EQ(BT_GetOnOff(51), 1);
    notify(kLmePath + "#default");
    EXPECT_EQ(logical(), (std::vector<std::string>{"P/P=-", "M/E-1=M/E-1", "M/E-2=M/E-2", "M/E-3=M/E-3"}));
    notify(kLmePath + "#case9");
    // An unknown setting is logged and the map of the previous one stays.
    EXPECT_EQ(logical()[0], "P/P=-");
    EXPECT_NE(log().find("logicalme: unknown setting [case9]"), std::string::npos);
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    EXPECT_TRUE(has(sent(), "remove " + kLmePath));
}

TEST_F(LogicalMEAssign, ButtonsDisabledIn3DAndDualLinkWhateverTheLockAndUnderTheLock)
{
    struct Case {
        int three_d, line, dual, locked, disabled, grey;
    } cases[] = {
        {0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 1, 1}, {0, 6, 0, 0, 1, 1}, {0, 6, 1, 0, 0, 0}, {0, 0, 0, 1, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.three_d << c.line << c.dual << c.locked);
        lock_file(root, c.locked ? std::initializer_list<uint32_t>{kLme} : std::initializer_list<uint32_t>{});
        switcher(64, c.line, c.dual);
        SYS_3DMode = c.three_d;
        ASSERT_EQ(open(kLme), kLme);
        for (int id = 49; id <= 52; id++)
            EXPECT_EQ(bt_state(id), c.disabled) << id;
        // The lamp must follow the notification even while the buttons are disabled.
        notify(kLmePath + "#case1");
        EXPECT_EQ(BT_GetOnOff(50), 1);
    }
}

// The lines on the VQE Config paths.
Lines of_page(const Lines &lines)
{
    Lines out;
    for (const std::string &l : lines)
        if (l.find(kVqePath) != std::string::npos)
            out.push_back(l);
    return out;
}

class VQEConfig : public PageTest {};

TEST_F(VQEConfig, SubscribesEightChannelsOrTwoOnTheSmallerSwitcher)
{
    EXPECT_EQ(open(kVqe), kVqe);
    Lines lines = of_page(with_verbs(sent(), {"add"}));
    // Four banks with eight channels each give 32 lines, all channels of one bank before the next
    // bank.
    EXPECT_EQ(lines.size(), 32u);
    EXPECT_EQ(lines.front(), "add " + kVqePath + "M/E-1@1#");
    EXPECT_EQ(lines.back(), "add " + kVqePath + "P/P@8#");
    EXPECT_EQ(cell(0, 3), "P/P");
    EXPECT_EQ(cell(8, 0), "  ");
    switcher(256);
    // The same request ends on another page id for this model, one with two channels per bank,
    // hence 4 x 2 = 8 adds. Button 19, the third channel, does not exist there.
    ASSERT_EQ(open(kVqe), 0x73310106u);
    Lines small = with_verbs(sent(), {"add", "remove"});
    Lines adds = of_page(with_verbs(small, {"add"}));
    EXPECT_EQ(adds, (Lines{"add " + kVqePath + "M/E-1@1#", "add " + kVqePath + "M/E-1@2#",
                           "add " + kVqePath + "M/E-2@1#", "add " + kVqePath + "M/E-2@2#",
                           "add " + kVqePath + "M/E-3@1#", "add " + kVqePath + "M/E-3@2#",
                           "add " + kVqePath + "P/P@1#", "add " + kVqePath + "P/P@2#"}));
    EXPECT_EQ(BT_Find(19), nullptr);
    // The 8-channel page's removes went before.
    EXPECT_TRUE(has(small, "remove " + kVqePath + "P/P@8#"));
}

TEST_F(VQEConfig, ChannelButtonShowsOnAtOnceAndTheLampFollowsTheNotification)
{
    ASSERT_EQ(open(kVqe), kVqe);
    LS_SetNowLine(1, 3);
    SendMessage(LMSG_LISTSEL, 1, 3, 0, 0);
    sent();
    press(testsupport::concat({kVqeLocal, "Ch3"}).c_str());
    // The press fills the cell without waiting for the peer, while the lamp stays dark until the
    // notification arrives. The second press then puts false.
    EXPECT_EQ(cell(3, 3), "On");
    EXPECT_EQ(with_verbs(sent(), {"put"}), (Lines{"put " + kVqePath + "P/P@3#true"}));
    EXPECT_EQ(BT_GetOnOff(19), 0);
    notify(kVqePath + "P/P@3#true");
    EXPECT_EQ(BT_GetOnOff(19), 1);
    press(testsupport::concat({kVqeLocal, "Ch3"}).c_str());
    EXPECT_EQ(cell(3, 3), "  ");
    EXPECT_EQ(with_verbs(sent(), {"put"}), (Lines{"put " + kVqePath + "P/P@3#false"}));
    // Another bank's notification changes only its row.
    notify(kVqePath + "M/E-1@8#true");
    EXPECT_EQ(cell(8, 0), "On");
    // Lamp 36 shows channel 8 of the bank under the cursor. The cursor is still on P/P, so the
    // lamp stays dark until row 0 is selected, although the cell already reads "On".
    EXPECT_EQ(BT_GetOnOff(36), 0);
    LS_SetNowLine(1, 0);
    SendMessage(LMSG_LISTSEL, 1, 0, 0, 0);
    EXPECT_EQ(BT_GetOnOff(36), 1);
    // Unknown bank or channel: nothing.
    notify(kVqePath + "M/E-9@1#true");
    notify(kVqePath + "M/E-1@9#true");
    // Row 0, channel 1 would be the likeliest cell to be hit by a bad bank or channel, and it must
    // stay blank.
    EXPECT_EQ(cell(1, 0), "  ");
    EXPECT_NE(log().find("swivqecnf: no bank or channel"), std::string::npos);
}

TEST_F(VQEConfig, LockedPageDisablesTheChannels)
{
    // The lock must be in place before the page opens. The ids cover all eight channels, among
    // them 19 for channel 3 and 36 for channel 8.
    lock_file(root, {kVqe});
    ASSERT_EQ(open(kVqe), kVqe);
    for (int id : {17, 18, 19, 20, 33, 34, 35, 36})
        EXPECT_EQ(bt_state(id), 1) << id;
}

} // namespace
