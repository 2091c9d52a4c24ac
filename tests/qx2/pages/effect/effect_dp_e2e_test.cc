// End to end: the DEV/P-Bus effect register pages through Varnix and the
// simulator's panel, which keeps the device and P-Bus effect registers.
// qx2 under Xvfb opens the Lock page (6262); panel knob turns choose a run
// of ten registers from 246, which the page clamps to 241-250 with knob 1
// on 241; Lock locks that run in every chosen region, the panel reports
// the registers back locked and the page's next Lock unlocks them; knob 1
// one step down starts the run at 240. On the
// Rename page (6267) a name typed with ",", "#" and "@" is put with each of
// them made "_", and the panel reports the register under that name.
#include "tests/procsim/plays_panel_data.h"
#include "tests/procsim/procsim.h"
#include "tests/qx2/support/me_page_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testsupport;

const std::string Lock = "put Effect@Effect@Lock@Lock#";
const std::string Dev1List = "Effect@Effect@Attribute@List@Dev1#";
// The panel knob steps that move the register knobs by one.
constexpr int Detents = 7;
// DEV1 in the panel's region numbers.
constexpr int Dev1Region = 48;

class EffectDpWithDaemon : public me_page_stack::MePageStack {
protected:
    // The region bitmap and the rest of the first line qx2 sent that
    // begins with `head`, at or after `from`; empty when none came.
    bool sent_put(const std::string &head, size_t from, std::string *mask, std::string *rest)
    {
        size_t at = std::string::npos;
        if (!wait_until([&] { return (at = sent().find(head, from)) != std::string::npos; }, Long))
            return false;
        std::string line = sent().substr(at + head.size());
        line = line.substr(0, line.find('\n'));
        *mask = line.substr(0, line.find(','));
        *rest = line.substr(line.find(',') + 1);
        return true;
    }
    // Varnix told qx2 Dev1's list line of register `reg` holding `part`,
    // at or after `from` of its answers.
    bool dev1_told(int reg, const std::string &part, size_t from)
    {
        const std::string head = Dev1List + std::to_string(reg) + ",";
        return wait_until(
            [&] {
                std::string a = answers();
                for (size_t p = a.find(head, from); p != std::string::npos; p = a.find(head, p + 1)) {
                    std::string line = a.substr(p, a.find_first_of("\r\n", p) - p);
                    if (line.find(part) != std::string::npos)
                        return true;
                }
                return false;
            },
            Long);
    }
    // The bottom row's first button: Lock, or Rename.
    void press_action() { click(112 + 42, 448 + 32); }
};

TEST_F(EffectDpWithDaemon, ARunClampedToTheLastRegisterIsLockedAndComesBackLocked)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    // DEV1 holds register 241 (an empty register shows "E" whether locked
    // or not).
    ASSERT_TRUE(procsim::regstat_report(*sim, Dev1Region, 241, "HELD", 0x01, 0));
    size_t from = sent_size();
    ASSERT_NO_FATAL_FAILURE(open("6262.0", "read Effect@Effect@Attribute@List@Dev1"));
    ASSERT_TRUE(sent_line("add Panel@Common@Knob2", Long, from)) << tail(from);
    ASSERT_TRUE(lines_drawn());

    // Num to 10, then Register to 246: the run would pass 250, so it starts
    // at 241 and knob 1 shows 241.
    ASSERT_TRUE(turn(2, 9 * Detents));
    ASSERT_TRUE(lines_drawn());
    ASSERT_TRUE(turn(0, 245 * Detents));
    ASSERT_TRUE(lines_drawn());
    from = sent_size();
    size_t told_from = answers().size();
    press_action();
    std::string mask, rest;
    ASSERT_TRUE(sent_put(Lock, from, &mask, &rest)) << tail(from);
    EXPECT_EQ(rest, "241,250,true");
    // Every region is chosen at first: DEV1 to DEV12 and P-Bus.
    EXPECT_EQ(mask.size(), 16u) << mask;
    // The panel locked them in DEV1, the region the page shows.
    ASSERT_TRUE(dev1_told(241, ",HELD,L,", told_from)) << answers().substr(told_from, 3000) << tail(from);
    ASSERT_TRUE(dev1_told(250, ",L,", told_from)) << answers().substr(told_from, 3000) << tail(from);
    ASSERT_TRUE(lines_drawn());

    // The page took the report: the next Lock unlocks.
    from = sent_size();
    told_from = answers().size();
    press_action();
    std::string mask2;
    ASSERT_TRUE(sent_put(Lock, from, &mask2, &rest)) << tail(from);
    EXPECT_EQ(mask2, mask);
    EXPECT_EQ(rest, "241,250,false");
    ASSERT_TRUE(dev1_told(241, ",HELD,,", told_from)) << answers().substr(told_from, 3000) << tail(from);
    ASSERT_TRUE(lines_drawn());

    // Knob 1 stood on 241: one step down starts the run at 240.
    ASSERT_TRUE(turn(0, -Detents));
    ASSERT_TRUE(lines_drawn());
    from = sent_size();
    press_action();
    ASSERT_TRUE(sent_put(Lock, from, &mask2, &rest)) << tail(from);
    EXPECT_EQ(rest, "240,249,true");
    EXPECT_TRUE(qx2.running());
}

TEST_F(EffectDpWithDaemon, RenameReplacesTheTextLineSeparatorsAndTheNameComesBack)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    size_t from = sent_size();
    ASSERT_NO_FATAL_FAILURE(open("6267.0", "read Effect@Effect@Attribute@List@Dev1"));
    ASSERT_TRUE(sent_line("add Panel@Common@Knob0", Long, from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    // Register 12.
    ASSERT_TRUE(turn(0, 11 * Detents));
    ASSERT_TRUE(lines_drawn());
    ASSERT_TRUE(open_window(112 + 42, 448 + 32, xmenu_stack::KeyboardKeys)) << tail(from);
    from = sent_size();
    size_t told_from = answers().size();
    // "a,b#c@d": the window's Shift key holds for one key, so "#" is Shift
    // and 3, "@" Shift and 2.
    xdo("key --window " + win + " BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace");
    xdo("key --window " + win + " a comma b shift+3 c shift+2 d");
    xdo("key --window " + win + " Return");
    std::string mask, rest;
    ASSERT_TRUE(sent_put("put Effect@Effect@Rename@Rename#", from, &mask, &rest)) << tail(from);
    EXPECT_EQ(rest, "12,a_b_c_d");
    EXPECT_EQ(mask.size(), 16u) << mask;
    EXPECT_TRUE(dev1_told(12, ",a_b_c_d,", told_from)) << answers().substr(told_from, 3000) << tail(from);
    EXPECT_TRUE(qx2.running());
}

} // namespace
