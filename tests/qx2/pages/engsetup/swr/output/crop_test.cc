// 4:3 Crop: subscriptions, the rows with their sources, the crop state
// notifications, the button's put and lamp, the link-B and model 256
// rules, the lock, and refused notifications.
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/swr/output/swr_output.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <string>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

// Checks the crop page by feeding it source, assignment and crop notifications and comparing its
// list, lamp and outgoing lines. Output numbers on the wire and on the knob run from 1 to 48,
// while rows and OutCropSelect start at 0. The lamp and the value of the next put both come from
// the stored state of the selected output, and that state changes on a notification, not on the
// press.
constexpr uint32_t kCrop = 0x73330005;
const std::string kPath = "Engineering Setup@Switcher@Output@4:3 Crop@";
const std::string kSrc = "Engineering Setup@Switcher@Output@Source#";
const std::string kAsg = "Engineering Setup@Switcher@Output@Assign#";
const char *const kLocal = "LOCAL@Engineering Setup@Switcher@Output@4:3 Crop@4:3 Crop";

std::string cell(int column, int row)
{
    const char *t = LS_GetData(1, column, row);
    return t ? t : "(null)";
}

class OutputCrop : public PageTest {
protected:
    void select(int row) { SendMessage(LMSG_LISTSEL, 1, row, 0, 0); }
};

TEST_F(OutputCrop, SubscribesEveryOutputAndStartsOnTheOutputPagesCursor)
{
    // Planted before the page opens, because the page copies this row as its starting point: row 6
    // gives knob value 7.
    swrout::SwitcherOutputNowline = 6;
    ASSERT_EQ(open(kCrop), kCrop);
    Lines lines = sent();
    Lines adds;
    // Narrows the lines to this page's own paths, which are 48 crop states followed by two shared
    // subscriptions. Leaving the page must remove the same number.
    for (const std::string &l : with_verbs(lines, {"add"}))
        if (l.find("Engineering Setup@Switcher@Output@") != std::string::npos)
            adds.push_back(l);
    ASSERT_EQ(adds.size(), 50u);
    EXPECT_EQ(adds[0], "add " + kPath + "1@4:3 Crop");
    EXPECT_EQ(adds[47], "add " + kPath + "48@4:3 Crop");
    EXPECT_EQ(adds[48], "add Engineering Setup@Switcher@Output@Source");
    EXPECT_EQ(swrcrop::OutCropSelect, 6);
    EXPECT_EQ(LS_GetNowLine(1), 6);
    EXPECT_EQ(NB_GetVar(1), 7);
    EXPECT_EQ(cell(0, 47), "48");
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    int removes = 0;
    for (const std::string &l : with_verbs(sent(), {"remove"}))
        removes += l.find("Engineering Setup@Switcher@Output@") != std::string::npos;
    EXPECT_EQ(removes, 50);
}

TEST_F(OutputCrop, ButtonPutsTheOppositeOfTheSelectedOutputsState)
{
    ASSERT_EQ(open(kCrop), kCrop);
    // Source 5 of class 1 gets its name first, then output 3 is assigned to that source, so row 2
    // shows CAM 5.
    notify(kSrc + "5,CAM 5,1");
    notify(kAsg + "3,5,1");
    EXPECT_EQ(cell(1, 2), "CAM 5");
    select(2);
    sent();
    press(kLocal);
    EXPECT_EQ(sent(), (Lines{"put " + kPath + "3@4:3 Crop#true"}));
    // The second press sends false only because this notification stored true for output 3.
    notify(kPath + "3@4:3 Crop#true");
    EXPECT_EQ(cell(2, 2), "ON");
    EXPECT_EQ(BT_GetOnOff(49), 1);
    press(kLocal);
    EXPECT_EQ(sent(), (Lines{"put " + kPath + "3@4:3 Crop#false"}));
    // Another output's notification changes only the list.
    notify(kPath + "9@4:3 Crop#true");
    EXPECT_EQ(cell(2, 8), "ON");
    EXPECT_EQ(BT_GetOnOff(49), 1);
    notify(kPath + "3@4:3 Crop#false");
    EXPECT_EQ(cell(2, 2), "");
    EXPECT_EQ(BT_GetOnOff(49), 0);
    // Output 9 was reported on while output 3 was selected; moving there must light the lamp from
    // the stored state without a new notification.
    SendMessage(LMSG_KNOBVAR, 1, 9, 0, 0);
    EXPECT_EQ(swrcrop::OutCropSelect, 8);
    EXPECT_EQ(BT_GetOnOff(49), 1);
}

TEST_F(OutputCrop, DualLinkAndModel256DisableTheButtonOnLinkBOutputs)
{
    switcher(64, 6);
    ASSERT_EQ(open(kCrop), kCrop);
    // Row 29 is output 30, which lies in the 25-48 half that has no crop button in dual link; row
    // 2, output 3, keeps it.
    select(29);
    EXPECT_EQ(bt_state(49), 1);
    select(2);
    EXPECT_EQ(bt_state(49), 0);
    switcher(256);
    ASSERT_EQ(open(kCrop), kCrop);
    select(30);
    EXPECT_EQ(bt_state(49), 1);
    // Row 23 is output 24, the last one that model 256 leaves usable.
    select(23);
    EXPECT_EQ(bt_state(49), 0);
    // 3D mode with paired connectors: the even outputs read "--".
    switcher(64);
    SYS_3DMode = 1;
    SYS_ConnectorPair = 1;
    ASSERT_EQ(open(kCrop), kCrop);
    notify(kAsg + "4,5,1");
    EXPECT_EQ(cell(1, 3), "--");
    select(3);
    EXPECT_EQ(bt_state(49), 1);
    select(2);
    EXPECT_EQ(bt_state(49), 0);
}

TEST_F(OutputCrop, LockedPageDisablesTheButtonAndSendsNothing)
{
    lock_file(root, {kCrop});
    ASSERT_EQ(open(kCrop), kCrop);
    EXPECT_EQ(bt_state(49), 1);
    sent();
    // Looking disabled is not enough: a press on the locked page must not produce a put either.
    press(kLocal);
    EXPECT_TRUE(sent().empty());
}

TEST_F(OutputCrop, BadNotificationsAreRefused)
{
    ASSERT_EQ(open(kCrop), kCrop);
    // Output numbers just outside 1-48, a letter, a missing number and a digit followed by a
    // letter. The last shows that the whole field must be a number, since reading "3x" as 3 would
    // turn row 2 on.
    for (const char *bad : {"0@4:3 Crop#true", "49@4:3 Crop#true", "x@4:3 Crop#true", "@4:3 Crop#true",
                            "3x@4:3 Crop#true"})
        notify(kPath + bad);
    EXPECT_NE(log().find("4:3 Crop: no output 1-48 in " + kPath + "49@4:3 Crop"), std::string::npos);
    for (int r = 0; r < 48; r++)
        EXPECT_EQ(cell(2, r), "") << r;
    // Knob value 49 is past the last output, so the selection stays on row 0.
    SendMessage(LMSG_KNOBVAR, 1, 49, 0, 0);
    EXPECT_EQ(swrcrop::OutCropSelect, 0);
}

} // namespace
