// The road the panel tests share: the simulator, Varnix and the real tolm
// under one test root, with a served text client.
#include "tests/varnix/support/panel_stack.h"

#include <string>

namespace {

class PanelStack : public panel_stack::PanelStack {
protected:
    bool log_has(const std::string &text)
    {
        return testsupport::wait_until([&] { return log().find(text) != std::string::npos; }, testsupport::kWaitMs);
    }
};

} // namespace

TEST_F(PanelStack, ServesItsClientWithTolmStartedByVarnix)
{
    ASSERT_NO_FATAL_FAILURE(start_with("LogInitLevel=1\nInitialRead=0\nReadTallyDataInterval=0\n", one_switcher(), true));
    // tolm announces itself to Varnix on its link.
    EXPECT_TRUE(log_has("ifd_recv_tolm_notify_command: data == [00 05 40 02 06 ")) << log();
    EXPECT_TRUE(sync(fd, acc)) << acc;
}
