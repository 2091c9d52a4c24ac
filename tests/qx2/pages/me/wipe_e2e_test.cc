// End to end: the banks' Wipe pages through Varnix and the simulator's
// switchers. qx2 under Xvfb opens M/E-1's Edge/Direction page (1154); a
// touch on "Reverse" puts the direction, the switcher takes it into its
// wipe direction byte and echoes it, and the echo moves the lamp from
// "Normal" to "Reverse" on the screen; "Normal" puts it back and the two
// buttons look again as they did.
#include "tests/procsim/procsim.h"
#include "tests/qx2/support/me_page_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testsupport;

// M/E-1's wipe direction in the switcher: [region 1][0x1B][0x04], bit 1
// normal, bit 2 reverse.
const procsim::Bytes Direction{0x01, 0x1B, 0x04};

class MeWipeWithDaemon : public me_page_stack::MePageStack {};

TEST_F(MeWipeWithDaemon, DirectionTouchReachesTheSwitcherAndItsEchoMovesTheLamp)
{
    // The switchers start on a normal wipe.
    ASSERT_TRUE(sim->swr_report(1, Direction, {0x02}));
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    size_t told_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("1154.0", "add M/E-1@Wipe@Edge/Direction@Direction@Reverse"));
    const std::string dir = "M/E-1@Wipe@Edge/Direction@Direction@";
    ASSERT_TRUE(told_line(dir + "Normal#true", told_from)) << answers().substr(told_from, 4000);
    ASSERT_TRUE(told_line(dir + "Reverse#false", told_from)) << answers().substr(told_from, 4000);
    ASSERT_TRUE(lines_drawn());
    menu_kit::Shot before = shot();
    ASSERT_NE(before, nullptr);

    // Reverse (19): the put, the switcher's byte, the echo.
    size_t from = sent_size();
    told_from = answers().size();
    touch(19);
    ASSERT_TRUE(sent_line("put " + dir + "Reverse#true", Long, from)) << tail(from);
    EXPECT_TRUE(wait_until([&] { return sim->swr_value(1, Direction) == procsim::Bytes{0x04}; }, Long))
        << procsim::to_hex(sim->swr_value(1, Direction)) << tail(from);
    EXPECT_TRUE(told_line(dir + "Reverse#true", told_from)) << answers().substr(told_from, 4000);
    EXPECT_TRUE(told_line(dir + "Normal#false", told_from)) << answers().substr(told_from, 4000);
    // Normal was not touched: its face changes only by the echo.
    EXPECT_TRUE(shot_until([&](const menu_kit::Shot &s) {
        return differing(before, s, face(17)) > 100 && differing(before, s, face(19)) > 100;
    }) != nullptr);

    // Normal (17) puts the direction back; both faces return to what they
    // were.
    from = sent_size();
    told_from = answers().size();
    touch(17);
    ASSERT_TRUE(sent_line("put " + dir + "Normal#true", Long, from)) << tail(from);
    EXPECT_TRUE(wait_until([&] { return sim->swr_value(1, Direction) == procsim::Bytes{0x02}; }, Long))
        << procsim::to_hex(sim->swr_value(1, Direction)) << tail(from);
    EXPECT_TRUE(told_line(dir + "Normal#true", told_from)) << answers().substr(told_from, 4000);
    EXPECT_TRUE(shot_until([&](const menu_kit::Shot &s) {
        return differing(before, s, face(17)) == 0 && differing(before, s, face(19)) == 0;
    }) != nullptr);
    EXPECT_TRUE(qx2.running());
}

} // namespace
