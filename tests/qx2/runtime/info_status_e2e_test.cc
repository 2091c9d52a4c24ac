// End to end with the real daemon: the processor simulator plays the panel,
// the real Varnix serves the menu text protocol, and the menu's runtime,
// played in the test's own process, subscribes the panel's items as the
// menu does and takes Varnix's notification lines through its own receive
// path. The panel's reports of its crosspoint button count and of its key
// units reach the system-wide state.
#include "qx2/draw/gfx.h"
#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/procsim/plays_panel_data.h"
#include "tests/qx2/support/fmem_pump.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/real_stack.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr uint16_t kPanelBoard = 2, kPanelOperation = 11;
const std::string KyUnit = "Engineering Setup@Panel@Config@Compact Key Module Assign@KY Unit Config@";

class StatusThroughVarnix : public real_stack::RealStack {
protected:
    StatusThroughVarnix() : RealStack("LogInitLevel=1\nInitialRead=0\n") {}
    void SetUp() override
    {
        RealStack::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        menu_kit::reset_runtime();
        Objects_Reset();
        Window_Reset();
        screen_ = std::make_unique<menu_kit::Screen>();
        ASSERT_TRUE(menu_kit::link_graphics());
        menu_kit::load_graphics();
        setenv("PANEL_ROOT", root.path().c_str(), 1);
        setenv("PANEL_PORT_OFFSET", std::to_string(qoff).c_str(), 1);
        ktr_strncpy(GL_ServerAddress, "127.0.0.1", sizeof GL_ServerAddress);
        ASSERT_EQ(Net_Init(), 0);
        Net_SendCommand("put Info@Status Report#true");
        saved_count_ = GL_XptButtonCount;
        saved_mfvp_ = SYS_PnlMFVP;
    }
    void TearDown() override
    {
        if (screen_) {
            GL_XptButtonCount = saved_count_;
            SYS_PnlMFVP = saved_mfvp_;
            Pane_Reset();
            Window_Reset();
            Objects_Reset();
            menu_kit::reset_runtime();
            GFX_Reset();
            screen_.reset();
            unsetenv("PANEL_PORT_OFFSET");
            unsetenv("PANEL_ROOT");
        }
        RealStack::TearDown();
    }
    // The runtime's loop runs until Varnix has sent a line beginning with
    // `head` (from the answers' offset `from` on).
    bool answered(const std::string &head, size_t from)
    {
        return fmem_pump::run_until([&] { return answers().find(head, from) != std::string::npos; }, Long);
    }

private:
    std::unique_ptr<menu_kit::Screen> screen_;
    int saved_count_ = 0, saved_mfvp_ = 0;
};

TEST_F(StatusThroughVarnix, CrosspointButtonCountOfThePanel)
{
    GL_XptButtonCount = 0;
    Net_SendCommand("add Info@Xpt Button Count");
    // The panel starts with 24 buttons a row.
    ASSERT_TRUE(fmem_pump::run_until([] { return GL_XptButtonCount == 24; }, Long)) << tail(0);
    ASSERT_TRUE(procsim::device_report(*sim, kPanelOperation, 0x0018, {}, {32}));
    EXPECT_TRUE(fmem_pump::run_until([] { return GL_XptButtonCount == 32; }, Long)) << tail(0);
}

TEST_F(StatusThroughVarnix, MultiFunctionPadModuleFromTheKeyUnitReports)
{
    SYS_PnlMFVP = 0;
    const size_t from = answers().size();
    for (int unit = 0; unit <= 6; unit++)
        Net_SendCommand(("add " + KyUnit + std::to_string(unit)).c_str());
    // The key units without a module: nothing found.
    ASSERT_TRUE(answered(KyUnit + "6#0000000000000000", from)) << tail(0);
    EXPECT_EQ(SYS_PnlMFVP, 0);
    // Another module on unit 1, then the pad module as the eighth code of
    // unit 6.
    ASSERT_TRUE(procsim::device_report(*sim, kPanelBoard, 0x0000, {1}, {0x14, 0x3A, 0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(answered(KyUnit + "1#143A000000000000", from)) << tail(0);
    EXPECT_EQ(SYS_PnlMFVP, 0);
    ASSERT_TRUE(procsim::device_report(*sim, kPanelBoard, 0x0000, {6}, {0, 0, 0, 0, 0, 0, 0, 0x43}));
    EXPECT_TRUE(fmem_pump::run_until([] { return SYS_PnlMFVP == 1; }, Long)) << tail(0);
}

} // namespace
