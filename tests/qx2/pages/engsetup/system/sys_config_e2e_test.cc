// The System Config page's Execute run on the real stack: the configuration
// goes through the daemon to the simulated panel processor (the panel
// assignment and the execute command), the long progress sends the
// start-up command sets again, and the run ends with its reads.
#include "tests/qx2/support/swr_daemon_stack.h"

#include <string>
#include "tests/support/bytes.h"

namespace {

using swr_daemon_stack::SetupStack;

constexpr const char *kSC = "Engineering Setup@System@System Config";
// The yes/no box over the page, its "Yes" at (300-395, 390-422).
constexpr xmenu_stack::Rect YesNoBox{200, 140, 600, 440};

class SystemConfigPageWithDaemon : public SetupStack {
protected:
    // A write of the panel processor's system area (0x0A) command `cmd`
    // arrived since the last clear.
    bool panel_write(uint16_t cmd)
    {
        return sim->wait_received(
            [&](const std::vector<procsim::Frame> &fr) {
                for (const auto &f : fr)
                    if (f.link == procsim::PANEL_LINK && f.payload.size() >= 8 && f.payload[1] == 4 &&
                        f.payload[4] == 0 && f.payload[5] == 0x0A && (f.payload[6] & 0x80) &&
                        (((f.payload[6] & 0x7F) << 8) | f.payload[7]) == cmd)
                        return true;
                return false;
            },
            Long);
    }
};

TEST_F(SystemConfigPageWithDaemon, ExecuteRunsThroughItsProgressToTheReads)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444", {}));
    const size_t answered_from = answers().size(), opened_from = sent_size();
    ASSERT_NO_FATAL_FAILURE(open("7312.0", testsupport::concat({"read ", kSC, "@S-Bus Remote"})));
    // The page reads what it shows; the daemon's answers would replace the
    // values told below if they came after them, so they are awaited and
    // taken first.
    ASSERT_TRUE(answered_prefix(testsupport::concat({kSC, "@Panel Assign#"}), answered_from)) << tail(opened_from);
    ASSERT_TRUE(answered_prefix(testsupport::concat({kSC, "@System Operation Mode@PNL1#"}), answered_from))
        << tail(opened_from);
    ASSERT_TRUE(lines_read());
    ASSERT_TRUE(tell({testsupport::concat({kSC, "@Panel Assign#1,1,0,true,false,false"}),
                      testsupport::concat({kSC, "@System Operation Mode@PNL1#Single Proc"})}));
    ASSERT_TRUE(lines_drawn());
    sim->clear_received();
    const size_t from = sent_size();
    menu_kit::Shot page = shot();
    ASSERT_NE(page, nullptr);
    press(54); // Execute: the yes/no box
    ASSERT_NE(shot_until([&](const menu_kit::Shot &s) { return differing(page, s, YesNoBox) > 500; }), nullptr)
        << "the yes/no box did not open\n" << tail(from);
    // Its "Yes", outside the chattering time after the touch on Execute
    // (a touch that follows the one before within it is dropped). The run
    // holds qx2's main loop until it ends, so the touch waits for no
    // picture of the screen.
    before_touch();
    xdo("mousemove --window " + win + " 320 400 click 1");
    const std::string execute = testsupport::concat({"put ", kSC, "@Execute#true"});
    ASSERT_TRUE(sent_line(testsupport::concat({"put ", kSC, "@Panel Assign#1,1,0,true,false,false"}), Long, from))
        << tail(from);
    ASSERT_TRUE(sent_line(execute, Long, from)) << tail(from);
    // the daemon passes both to the panel processor
    EXPECT_TRUE(panel_write(8)) << tail(from);
    EXPECT_TRUE(panel_write(12)) << tail(from);
    // the first start-up set at step 200, after the execute
    const size_t at = line_at(execute, from);
    EXPECT_TRUE(sent_line("put Info@Status Report#true", 4 * Long, at)) << tail(at);
    // the end of the run: the modes, then the reads
    EXPECT_TRUE(sent_line(testsupport::concat({"remove ", kSC, "@S-Bus Remote"}), 8 * Long, at)) << tail(at);
    const size_t mode = line_at(testsupport::concat({"put ", kSC, "@System Operation Mode@PNL1#Single Proc"}), at);
    const size_t target = line_at(testsupport::concat({"put ", kSC, "@Setup Target#1"}), at);
    const size_t reads = line_at(testsupport::concat({"read ", kSC, "@Panel Assign"}), at);
    EXPECT_NE(mode, std::string::npos) << tail(at);
    EXPECT_NE(target, std::string::npos) << tail(at);
    EXPECT_NE(reads, std::string::npos) << tail(at);
    EXPECT_LT(mode, target);
    EXPECT_LT(target, reads);
    EXPECT_TRUE(qx2.running());
}

} // namespace
