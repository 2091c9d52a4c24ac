// Extension Panel page: only on the panel with extension ports, its port
// table, the bank buttons of both ports, the Default put and the locked
// page.
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/config/extension_panel.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <string>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

constexpr uint32_t kExt = 0x73210024;
const std::string kEP = "Engineering Setup@Panel@Config@Program Button@Extension Panel";

class ExtensionPanelPage : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        switcher(64);
        SYS_RefPnlType = 0x200;
    }
    void TearDown() override
    {
        SYS_RefPnlType = 0;
        PageTest::TearDown();
    }
};

TEST_F(ExtensionPanelPage, OnlyOnThePanelWithExtensionPorts)
{
    SYS_RefPnlType = 0x100;
    EXPECT_NE(open(kExt), kExt);
    SYS_RefPnlType = 0x200;
    EXPECT_EQ(open(kExt), kExt);
}

TEST_F(ExtensionPanelPage, PortTableBankButtonsAndDefault)
{
    ASSERT_EQ(open(kExt), kExt);
    Lines lines = sent();
    for (const char *port : {"Port1", "Port2"})
        EXPECT_TRUE(has(lines, "add " + kEP + "@" + port)) << port;
    // The white frame and its two lines.
    EXPECT_EQ(screen.pixel(112, 400), 0xFFFFFFu);
    EXPECT_EQ(screen.pixel(502, 400), 0xFFFFFFu);
    EXPECT_EQ(screen.pixel(300, 326), 0xFFFFFFu);
    EXPECT_EQ(screen.pixel(300, 424), 0xFFFFFFu);
    notify(kEP + "@Port1#M/E2");
    notify(kEP + "@Port2#M/E3");
    EXPECT_EQ(BT_GetOnOff(35), 1);
    EXPECT_EQ(BT_GetOnOff(52), 1);
    EXPECT_EQ(BT_GetOnOff(34) + BT_GetOnOff(36) + BT_GetOnOff(50) + BT_GetOnOff(51), 0);
    sent();
    press("LOCAL@Extension Panel@Default");
    press("LOCAL@Extension Panel@Defaults"); // not the Default button
    EXPECT_EQ(with_verbs(sent(), {"put"}), Lines{"put " + kEP + "@Default#true"});
}

TEST_F(ExtensionPanelPage, LockedPageHasEveryButtonDisabled)
{
    lock_file(root, {kExt});
    // The panel with extension ports makes the page's row lockable.
    for (int r = 0; r < SetupMenu_Max; r++)
        if (SetupMenu[r].id == kExt)
            SetupMenu[r].lockable = 1;
    ASSERT_EQ(open(kExt), kExt);
    for (int id : {34, 35, 36, 50, 51, 52, 53})
        EXPECT_EQ(bt_state(id), 1) << id;
}

} // namespace
