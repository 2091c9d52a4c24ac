// End to end on the real stack for the Config sub pages, Input Video
// Process and 4:3 Crop: the processor simulator plays the panel and the
// switchers, the real Varnix serves the menu text protocol, and the real
// qx2 runs in a window under Xvfb. SWR1 of this panel is made the setup
// target through the relay, as Varnix does not serve the configuration.
// Each test opens a page, sees its subscriptions answered by the daemon,
// and sends one of its puts through to the switcher.
#include "tests/qx2/support/swr_daemon_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testsupport;
using swr_daemon_stack::grid_x;
using swr_daemon_stack::grid_y;

const std::string ES = "Engineering Setup@Switcher@";

// SWR1, a KTR-6444, is this panel's switcher and the setup target.
class SwitcherSubPagesWithDaemon : public swr_daemon_stack::SetupStack {
protected:
    void SetUp() override
    {
        SetupStack::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(start("KTR6444", {}));
    }
};

TEST_F(SwitcherSubPagesWithDaemon, VideoProcessStatesAreAnsweredAndTheProcessPutReachesTheSwitcher)
{
    const size_t answers_from = answers().size();
    size_t from = sent_size();
    ASSERT_NO_FATAL_FAILURE(open("7332.1", "add " + ES + "Input@Video Process@80@Video Process"));
    EXPECT_TRUE(sent_line("read " + ES + "Input@Video Process@80@Black Level", Long, from)) << tail(from);
    EXPECT_TRUE(answered_prefix(ES + "Input@Video Process@1@Video Process#", answers_from)) << tail(from);
    EXPECT_TRUE(answered_prefix(ES + "Input@Video Process@1@Black Level#", answers_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    sim->clear_received();
    from = sent_size();
    click(grid_x(49), grid_y(49));
    EXPECT_TRUE(sent_line("put " + ES + "Input@Video Process@1@Video Process#true", Long, from)) << tail(from);
    EXPECT_TRUE(switcher_frame()) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(SwitcherSubPagesWithDaemon, UserConfigExecuteSendsEveryUserToTheSwitcher)
{
    const size_t answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7331.4", "add " + ES + "Config@User1-8 Config@User8"));
    EXPECT_TRUE(answered_prefix(ES + "Config@User1-8 Config@User1#", answers_from)) << tail(0);
    ASSERT_TRUE(lines_drawn());
    sim->clear_received();
    const size_t from = sent_size();
    click(grid_x(54), grid_y(54));
    EXPECT_TRUE(sent_line("put " + ES + "Config@User1-8 Config@User8#0", Long, from)) << tail(from);
    EXPECT_NE(line_at("put " + ES + "Config@User1-8 Config@User1#0", from), std::string::npos) << tail(from);
    EXPECT_TRUE(switcher_frame()) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(SwitcherSubPagesWithDaemon, InputLinkAndFourThreeCropAreServedAndTheCropPutReachesTheSwitcher)
{
    size_t answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7331.10", "add " + ES + "Config@3D Config@Input Link@L/R Input Exchange@80"));
    EXPECT_TRUE(answered_prefix(ES + "Config@3D Config@Input Link@3D Input Link@1#", answers_from)) << tail(0);
    answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7333.5", "add " + ES + "Output@4:3 Crop@48@4:3 Crop"));
    EXPECT_TRUE(answered_prefix(ES + "Output@4:3 Crop@1@4:3 Crop#", answers_from)) << tail(0);
    ASSERT_TRUE(lines_drawn());
    sim->clear_received();
    const size_t from = sent_size();
    click(grid_x(49), grid_y(49));
    EXPECT_TRUE(sent_line("put " + ES + "Output@4:3 Crop@1@4:3 Crop#true", Long, from)) << tail(from);
    EXPECT_TRUE(switcher_frame()) << tail(from);
    EXPECT_TRUE(qx2.running());
}

} // namespace
