// End to end with the real daemon: the processor simulator plays the
// panel's effect registers, the real Varnix serves the menu text protocol
// and the real qx2 runs under Xvfb. Effect register 5 is stored in M/E-1,
// M/E-3 and User1 on the panel; on the Effect status page register 5 is
// taken as From by a touch on its cell and From, register 7 as To: one
// Copy line per region in the region table's order goes out, and the
// panel's copies come back as list notifications.
#include "tests/procsim/plays_panel_data.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/real_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testsupport;

const char *VarnixIni = "InitialRead=0\n";

class EffectStatusWithDaemon : public real_stack::RealStack {
protected:
    EffectStatusWithDaemon() : RealStack(VarnixIni) {}
    bool told(const std::string &line, size_t from, int ms = Long)
    {
        return wait_until([&] { return answers().find(line, from) != std::string::npos; }, ms);
    }
    // The middle of register n's cell.
    void cell(int n) { click(120 + 58 * (n / 10) + 25, 165 + 26 * (n % 10) + 10); }
};

TEST_F(EffectStatusWithDaemon, CopyGoesToEveryRegionThatHoldsTheRegister)
{
    ASSERT_TRUE(run_qx2(bin_path("qx2")));
    ASSERT_NO_FATAL_FAILURE(wait_started());
    ASSERT_TRUE(sent_line("add Effect@Effect@Attribute@List@User1", StartLong, 0)) << tail(0);
    ASSERT_TRUE(lines_drawn());
    size_t told_from = answers().size();
    // panel regions: 1 M/E-1, 3 M/E-3, 8 User1
    for (int region : {8, 3, 1})
        ASSERT_TRUE(procsim::regstat_report(*sim, region, 5, "FIVE", 0x01, 0));
    ASSERT_TRUE(told("Effect@Effect@Attribute@List@User1#5,,FIVE", told_from)) << answers().substr(told_from, 3000);
    ASSERT_TRUE(told("Effect@Effect@Attribute@List@M/E-1#5,,FIVE", told_from)) << answers().substr(told_from, 3000);
    ASSERT_TRUE(relay.send_to_client(0, "Page#6200.0\r\n"));
    ASSERT_TRUE(lines_drawn());
    cell(5);
    ASSERT_TRUE(lines_drawn());
    click(252, 480); // From
    ASSERT_TRUE(lines_drawn());
    cell(7);
    ASSERT_TRUE(lines_drawn());
    size_t from = sent_size();
    told_from = answers().size();
    click(350, 480); // To
    const std::string lines[3] = {"put Effect@Effect@Copy/Merge@Copy#M/E-1,5,5,M/E-1,7,false",
                                  "put Effect@Effect@Copy/Merge@Copy#M/E-3,5,5,M/E-3,7,false",
                                  "put Effect@Effect@Copy/Merge@Copy#User1,5,5,User1,7,false"};
    for (const std::string &l : lines)
        ASSERT_TRUE(sent_line(l, Long, from)) << tail(from);
    EXPECT_LT(sent().find(lines[0], from), sent().find(lines[1], from));
    EXPECT_LT(sent().find(lines[1], from), sent().find(lines[2], from));
    EXPECT_TRUE(told("Effect@Effect@Attribute@List@User1#7,,FIVE", told_from)) << answers().substr(told_from, 3000);
    EXPECT_TRUE(told("Effect@Effect@Attribute@List@M/E-3#7,,FIVE", told_from)) << answers().substr(told_from, 3000);
    EXPECT_TRUE(qx2.running());
}

} // namespace
