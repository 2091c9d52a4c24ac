// End to end on the real stack for the Config sub pages, Input Video
// Process and 4:3 Crop: the processor simulator plays the panel and the
// switchers, the real Varnix serves the menu text protocol, and the real
// qx2 runs in a window under Xvfb. SWR1 of this panel is made the setup
// target through the relay, as Varnix does not serve the configuration.
// Each test opens a page, sees its subscriptions answered by the daemon,
// and sends one of its puts through to the switcher.
#include "tests/procsim/procsim.h"
#include "tests/qx2/support/real_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace testsupport;

const std::string ES = "Engineering Setup@Switcher@";

// Centre of grid button id (17-22, 33-38, 49-54) of the setup pages.
int button_x(int id) { return 154 + 98 * ((id - 1) % 16); }
int button_y(int id) { return id < 33 ? 304 : id < 49 ? 392 : 480; }

class SwitcherSubPagesWithDaemon : public real_stack::RealStack {
protected:
    SwitcherSubPagesWithDaemon() : RealStack("LogInitLevel=2\nInitialRead=0\n") {}

    void SetUp() override
    {
        RealStack::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(sim->set_opmode(0));
        ASSERT_TRUE(run_qx2(bin_path("qx2")));
        ASSERT_TRUE(wait_until([&] { return relay.joined(0) >= 1; }, 4 * Long)) << tail(0);
        ASSERT_TRUE(sent_line("add Info@Auto Load@Start@VQE4", 6 * Long, 0)) << tail(0);
        const size_t third = line_at("add Info@Auto Load@Start@VQE4", 0);
        ASSERT_TRUE(sent_line("add Info@Operation Setup Data@Usb Auto Scan", 4 * Long, third)) << tail(third);
        win = wait_window();
        ASSERT_FALSE(win.empty());
        xdo("mousemove --window " + win + " 795 595");
        // SWR1, a KTR-6444, is this panel's switcher and the setup target.
        const size_t from = sent_size();
        ASSERT_TRUE(to_menu({"Engineering Setup@System@Network Config@List#KILL",
                             "Engineering Setup@System@Network Config@List#SWR001D001,SWR1,0.0.0.0,10.129.2.1,0.0.0.0",
                             "Engineering Setup@System@System Config@Panel Assign#1,1,0,0,0,0",
                             "Engineering Setup@System@Install@License@Function List@SWR1#0001" + std::string(60, '0')}));
        ASSERT_TRUE(sent_line("read Engineering Setup@System@System Config@Switcher Assign", Long, from)) << tail(from);
        ASSERT_TRUE(to_menu({"Engineering Setup@System@Install@License@Model Code ID@SWR1#xxxxxKTR6444",
                             "Engineering Setup@System@System Config@Setup Target#1"}));
        ASSERT_TRUE(lines_read());
    }
    bool to_menu(const std::vector<std::string> &lines)
    {
        std::string all;
        for (const std::string &l : lines)
            all += l + "\r\n";
        return relay.send_to_client(0, all);
    }
    void open_page(const std::string &page, const std::string &line)
    {
        const size_t from = sent_size();
        ASSERT_TRUE(to_menu({"Page#" + page}));
        ASSERT_TRUE(sent_line(line, Long, from)) << tail(from);
        ASSERT_TRUE(lines_drawn());
    }
    // The daemon sent qx2 a notification starting with prefix after
    // offset from of its answers.
    bool answered(const std::string &prefix, size_t from)
    {
        return wait_until([&] { return answers().find(prefix, from) != std::string::npos; }, Long);
    }
    // A frame reached a switcher since the last clear.
    bool switcher_frame()
    {
        return sim->wait_received(
            [](const std::vector<procsim::Frame> &fr) {
                for (const auto &f : fr)
                    if (f.link == procsim::PROC_LINK)
                        return true;
                return false;
            },
            Long);
    }
};

TEST_F(SwitcherSubPagesWithDaemon, VideoProcessStatesAreAnsweredAndTheProcessPutReachesTheSwitcher)
{
    const size_t answers_from = answers().size();
    size_t from = sent_size();
    ASSERT_NO_FATAL_FAILURE(open_page("7332.1", "add " + ES + "Input@Video Process@80@Video Process"));
    EXPECT_TRUE(sent_line("read " + ES + "Input@Video Process@80@Black Level", Long, from)) << tail(from);
    EXPECT_TRUE(answered(ES + "Input@Video Process@1@Video Process#", answers_from)) << tail(from);
    EXPECT_TRUE(answered(ES + "Input@Video Process@1@Black Level#", answers_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    sim->clear_received();
    from = sent_size();
    click(button_x(49), button_y(49));
    EXPECT_TRUE(sent_line("put " + ES + "Input@Video Process@1@Video Process#true", Long, from)) << tail(from);
    EXPECT_TRUE(switcher_frame()) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(SwitcherSubPagesWithDaemon, UserConfigExecuteSendsEveryUserToTheSwitcher)
{
    const size_t answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open_page("7331.4", "add " + ES + "Config@User1-8 Config@User8"));
    EXPECT_TRUE(answered(ES + "Config@User1-8 Config@User1#", answers_from)) << tail(0);
    ASSERT_TRUE(lines_drawn());
    sim->clear_received();
    const size_t from = sent_size();
    click(button_x(54), button_y(54));
    EXPECT_TRUE(sent_line("put " + ES + "Config@User1-8 Config@User8#0", Long, from)) << tail(from);
    EXPECT_NE(line_at("put " + ES + "Config@User1-8 Config@User1#0", from), std::string::npos) << tail(from);
    EXPECT_TRUE(switcher_frame()) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(SwitcherSubPagesWithDaemon, InputLinkAndFourThreeCropAreServedAndTheCropPutReachesTheSwitcher)
{
    size_t answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open_page("7331.10", "add " + ES + "Config@3D Config@Input Link@L/R Input Exchange@80"));
    EXPECT_TRUE(answered(ES + "Config@3D Config@Input Link@3D Input Link@1#", answers_from)) << tail(0);
    answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open_page("7333.5", "add " + ES + "Output@4:3 Crop@48@4:3 Crop"));
    EXPECT_TRUE(answered(ES + "Output@4:3 Crop@1@4:3 Crop#", answers_from)) << tail(0);
    ASSERT_TRUE(lines_drawn());
    sim->clear_received();
    const size_t from = sent_size();
    click(button_x(49), button_y(49));
    EXPECT_TRUE(sent_line("put " + ES + "Output@4:3 Crop@1@4:3 Crop#true", Long, from)) << tail(from);
    EXPECT_TRUE(switcher_frame()) << tail(from);
    EXPECT_TRUE(qx2.running());
}

} // namespace
