// End to end with the real daemon: the processor simulator plays the panel
// with its master timelines and effect registers, the real Varnix serves
// the menu text protocol and the real qx2 runs under Xvfb. On the Master
// Timeline Edit page a touch on the M/E-1 cell and on Assign gives the cell
// effect register 1, and Store stores it: the panel reports the register
// back through Varnix. The Lock page then locks it, and the Effect 1-99
// Lock page locks effect register 1 of the chosen regions; each comes back
// as the daemon's list notification.
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/real_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testsupport;

const char *VarnixIni = "InitialRead=0\n";

class EffectRegistersWithDaemon : public real_stack::RealStack {
protected:
    EffectRegistersWithDaemon() : RealStack(VarnixIni) {}
    // Varnix has told qx2 a line beginning with `prefix` and holding
    // `part`, after byte `from` of what it told.
    bool told(const std::string &prefix, const std::string &part, size_t from, int ms = Long)
    {
        return wait_until(
            [&] {
                std::string a = answers();
                for (size_t p = a.find(prefix, from); p != std::string::npos; p = a.find(prefix, p + 1)) {
                    size_t end = a.find('\n', p);
                    if (a.substr(p, end == std::string::npos ? std::string::npos : end - p).find(part) !=
                        std::string::npos)
                        return true;
                }
                return false;
            },
            ms);
    }
    void open_page(const std::string &number, const std::string &first_line)
    {
        size_t from = sent_size();
        ASSERT_TRUE(relay.send_to_client(0, "Page#" + number + "\r\n"));
        ASSERT_TRUE(sent_line(first_line, Long, from)) << tail(from);
        ASSERT_TRUE(lines_drawn());
    }
};

TEST_F(EffectRegistersWithDaemon, StoreAndLockComeBackFromThePanel)
{
    ASSERT_TRUE(run_qx2(bin_path("qx2")));
    ASSERT_NO_FATAL_FAILURE(wait_started());
    ASSERT_TRUE(lines_drawn());

    // Store: register 1 gets effect register 1 for M/E-1.
    ASSERT_NO_FATAL_FAILURE(open_page("6211.0", "add Effect@Master Timeline@Store/Recall@Current Register"));
    // Edit waits for a register: the panel has none current, so register 1
    // is chosen in the list.
    ASSERT_TRUE(told("Effect@Master Timeline@Store/Recall@Current Register#", "", 0)) << answers().substr(0, 3000);
    ASSERT_TRUE(lines_drawn());
    click(150, 110);
    ASSERT_TRUE(lines_drawn());
    size_t from = sent_size();
    click(154, 480); // Edit: the Store page goes
    ASSERT_TRUE(sent_line("remove Effect@Master Timeline@Store/Recall@Current Register", Long, from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    click(150, 140); // the M/E-1 cell
    ASSERT_TRUE(lines_drawn());
    click(154, 480); // Assign
    ASSERT_TRUE(lines_drawn());
    from = sent_size();
    size_t told_from = answers().size();
    click(448, 480); // Store
    // The edit is on the panel's current register.
    static const std::string kStore = "put Effect@Master Timeline@Store/Recall@Edit@Store#";
    ASSERT_TRUE(wait_until([&] { return sent().find(kStore, from) != std::string::npos; }, Long)) << tail(from);
    std::string store = sent().substr(sent().find(kStore, from));
    store = store.substr(0, store.find('\n'));
    std::string reg = store.substr(kStore.size(), store.find(',') - kStore.size());
    EXPECT_EQ(store, kStore + reg + ",1" + std::string(38, ','));
    ASSERT_TRUE(told("Effect@Master Timeline@Store/Recall@List#" + reg + ",", ",,,1,", told_from))
        << answers().substr(told_from, 3000) << tail(from);

    // Lock: the register comes back locked.
    ASSERT_NO_FATAL_FAILURE(open_page("6212.0", "read Effect@Master Timeline@Store/Recall@List"));
    from = sent_size();
    told_from = answers().size();
    click(154, 480); // Lock
    ASSERT_TRUE(sent_line("put Effect@Master Timeline@Lock#" + reg + ",true", Long, from)) << tail(from);
    ASSERT_TRUE(told("Effect@Master Timeline@Store/Recall@List#" + reg + ",", ",L,1,", told_from))
        << answers().substr(told_from, 3000) << tail(from);

    // Effect 1-99 Lock: effect register 1 of the chosen regions.
    ASSERT_NO_FATAL_FAILURE(open_page("6222.0", "read Effect@Effect@Attribute@List@M/E-1"));
    from = sent_size();
    told_from = answers().size();
    click(154, 480); // Lock
    ASSERT_TRUE(wait_until([&] { return sent().find("put Effect@Effect@Lock@Lock#", from) != std::string::npos; }, Long))
        << tail(from);
    std::string line = sent().substr(sent().find("put Effect@Effect@Lock@Lock#", from));
    line = line.substr(0, line.find('\n'));
    EXPECT_NE(line.find(",1,1,true"), std::string::npos) << line;
    EXPECT_TRUE(told("Effect@Effect@Attribute@List@M/E-1#1,", ",L,", told_from))
        << answers().substr(told_from, 3000) << tail(from);
    EXPECT_TRUE(qx2.running());
}

} // namespace
