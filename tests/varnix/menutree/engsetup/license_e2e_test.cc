// End to end on loopback: a text client subscribed to a device's License
// function list gets the list the processor answers, as 64 hexadecimal
// digits, and every later report of it; a device the daemon keeps no list
// for is refused and nothing reaches the processors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/procsim/procsim.h"
#include "tests/procsim/vqe_sim.h"
#include "tests/support/support.h"
#include "tests/varnix/support/varnix_stack.h"

using procsim::Bytes;

namespace {

const std::string FL = "Engineering Setup@System@Install@License@Function List@";

// The 64 digits of a list, byte k in digits 2k and 2k + 1.
std::string digits(const Bytes &list)
{
    std::string s;
    char t[4];
    for (uint8_t b : list) {
        snprintf(t, sizeof t, "%02X", b);
        s += t;
    }
    return s;
}

class FunctionListRows : public varnix_stack::ClientStack {
protected:
    // The switcher function-list reads the simulator received.
    size_t list_reads(uint8_t host) const
    {
        size_t n = 0;
        for (const procsim::Frame &f : sim->received())
            n += f.link == procsim::PROC_LINK && f.payload == Bytes{host, 0x03, 0x03, 0x20, 0x10, 0x11};
        return n;
    }
};

TEST_F(FunctionListRows, SwitcherListAndItsChanges)
{
    procsim::Options o = one_switcher();
    Bytes list(32, 0);
    list[0] = 0x80;
    list[1] = 0x01;
    list[3] = 0x04;
    list[31] = 0xA5;
    std::copy(list.begin(), list.end(), o.swr_function_list);
    start(o);
    say("add " + FL + "SWR1");
    ASSERT_TRUE(line(FL + "SWR1#80010004000000000000000000000000000000000000000000000000000000A5")) << acc << log();
    // The simulator records a frame once it has answered it.
    EXPECT_TRUE(testsupport::wait_until([&] { return list_reads(1) == 1; }, testsupport::kWaitMs)) << list_reads(1);
    // The switcher reports a changed list: the subscriber is told.
    Bytes changed(32, 0);
    changed[1] = 0x01;
    changed[16] = 0x3C;
    ASSERT_TRUE(sim->swr_report(1, Bytes{0x20, 0x10, 0x11}, changed));
    EXPECT_TRUE(line(FL + "SWR1#" + digits(changed))) << acc << log();
    // A read answers the list as the switcher holds it now.
    say("read " + FL + "SWR1");
    EXPECT_TRUE(testsupport::wait_until([&] { return list_reads(1) == 2; }, testsupport::kWaitMs));
}

TEST_F(FunctionListRows, EffectsProcessorListAndItsChanges)
{
    start(procsim::Options());
    say("add " + FL + "VQE2");
    // The effects processor holds no capability bits from its start.
    ASSERT_TRUE(line(FL + "VQE2#" + digits(Bytes(32, 0)))) << acc << log();
    Bytes list(32, 0);
    list[16] = 0x06;
    ASSERT_TRUE(sim->vqe().report(*sim, 4, 0x01, Bytes{112, 0, 49}, list));
    EXPECT_TRUE(line(FL + "VQE2#" + digits(list))) << acc << log();
}

TEST_F(FunctionListRows, DevicesWithoutAListAreRefused)
{
    start(one_switcher());
    sim->clear_received();
    for (const std::string &l :
         {"add " + FL + "PNL1", "add " + FL + "SWR3", "add " + FL + "VQE5", "add " + FL + "swr1", "add " + FL,
          "read " + FL.substr(0, FL.size() - 1), "put " + FL + "SWR1#" + digits(Bytes(32, 0xFF)),
          "set " + FL + "VQE1#00"})
        say(l);
    ASSERT_TRUE(sync(fd, acc)) << log();
    // Once a served row's answer came, whatever the refused lines had
    // sent would have reached the simulator before it.
    say("add " + FL + "SWR1");
    ASSERT_TRUE(line_starting(fd, acc, FL + "SWR1#")) << acc << log();
    EXPECT_TRUE(testsupport::wait_until([&] { return list_reads(1) == 1; }, testsupport::kWaitMs)) << list_reads(1);
    size_t others = 0;
    for (const procsim::Frame &f : sim->received())
        others += f.link == procsim::PROC_LINK && f.payload != Bytes{1, 0x03, 0x03, 0x20, 0x10, 0x11};
    EXPECT_EQ(others, 0u);
    for (const std::string &l : lines_of(acc)) {
        if (l.rfind("Engineering Setup@System@Install@License", 0) == 0) {
            EXPECT_EQ(l.rfind(FL + "SWR1#", 0), 0u) << l;
        }
    }
    EXPECT_NE(log().find("sys_enc_functionlist: not supported command"), std::string::npos) << log();
}

} // namespace
