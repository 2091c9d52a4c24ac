// End to end: the effects processors played by the simulator talk to the
// real Varnix on loopback.
#include "tests/procsim/procsim.h"
#include "tests/procsim/vqe_sim.h"
#include "tests/support/support.h"
#include "tests/varnix/support/varnix_stack.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using testsupport::recv_until;
using testsupport::send_all;

namespace {

class EffectsProcessorMirror : public varnix_stack::VarnixStack {
protected:
    procsim::VqeSim vqe;

    void start()
    {
        // A panel whose record names no effects processor; vqe plays them.
        procsim::Options o = procsim::small_system();
        start_varnix("LogInitLevel=3\nInitialRead=1\n", o, vqe.handler());
    }
    // The unit asks again, as the processor does, until it has its answer
    // (the panel answers only once its own initial reads have come).
    bool ask_data_exist(uint8_t host)
    {
        const procsim::Bytes answer{host, 8, 5, 0x01, 0xF0, 0x01, 0x11, 0x00};
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(testsupport::kWaitMs);
        while (std::chrono::steady_clock::now() < end) {
            if (!sim->send_frame(procsim::PROC_LINK, procsim::vqe_autoload_exist_message(host)))
                return false;
            if (received(answer, 200))
                return true;
        }
        return false;
    }
};

// Data Exist from VQE1 on a panel whose record names no effects processor:
// the panel answers the processor itself, in force mode.
TEST_F(EffectsProcessorMirror, DataExistOfAnUnnamedUnitIsAnsweredForIt)
{
    start();
    EXPECT_TRUE(ask_data_exist(3)) << log();
}

// Bad effects-processor messages are refused and the link stays.
TEST_F(EffectsProcessorMirror, ShortAndUnknownMessagesLeaveTheLinkUp)
{
    start();
    ASSERT_TRUE(sim->send_frame(procsim::PROC_LINK, procsim::vqe_message(4, 0x01, {2, 0, 10, 1, 0x12})));
    ASSERT_TRUE(sim->send_frame(procsim::PROC_LINK, procsim::vqe_message(4, 0x01, {1, 0, 0})));
    EXPECT_TRUE(ask_data_exist(4)) << log();
    EXPECT_TRUE(sim->link_up(procsim::PROC_LINK));
}

// A text client subscribes to the self-diagnosis notices of VQE1 and to
// an activity lamp; the effects processor then reports its Utility Status
// and the client receives the notice line.
class SelfDiagEndToEnd : public EffectsProcessorMirror {
protected:
    static bool seen(int fd, std::string &acc, const std::string &want, int ms)
    {
        return recv_until(fd, acc, [&](const std::string &a) { return a.find(want) != std::string::npos; }, ms);
    }
    // Whether the simulated effects processors received a message for
    // host with these address bytes after the channel mask.
    bool vqe_asked(uint8_t host, const procsim::Bytes &address)
    {
        for (const procsim::Bytes &m : vqe.received())
            if (m.size() >= 4 + address.size() && m[0] == host &&
                std::equal(address.begin(), address.end(), m.begin() + 4))
                return true;
        return false;
    }
    // The unit reports until the line reaches the client (the panel's
    // record, sent on the other link, may reach Varnix after the report).
    bool report_until_seen(int fd, std::string &acc, const procsim::Bytes &data, const std::string &want)
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(testsupport::kWaitMs);
        while (std::chrono::steady_clock::now() < end) {
            if (!sim->send_frame(procsim::PROC_LINK, procsim::vqe_selfdiag_message(3, 20, data)))
                return false;
            if (seen(fd, acc, want, 250))
                return true;
        }
        return false;
    }
};

TEST_F(SelfDiagEndToEnd, UtilityStatusReachesTheSubscriber)
{
    start();
    // The panel's System Config names effects processor 1 (device 17) with
    // record id 1 in this panel's record, and the unit is up.
    ASSERT_TRUE(sim->send_frame(procsim::PANEL_LINK, procsim::panel_message(10, 0x0008, {1, 17, 1})));
    ASSERT_TRUE(sim->send_frame(procsim::PANEL_LINK, procsim::panel_message(11, 0x0002, {3, 1})));
    // With the initial read on, text clients are taken once the panel has
    // answered its first read.
    std::string acc;
    int fd = served_client(acc);
    ASSERT_GE(fd, 0) << log();
    ASSERT_TRUE(send_all(fd, std::string("put Info@Active Indicator@VQE@Edge#true\n")));
    EXPECT_TRUE(seen(fd, acc, "Info@Active Indicator@VQE@Edge#false\r\n", testsupport::kWaitMs)) << acc << log();
    ASSERT_TRUE(send_all(fd, std::string("put Info@Self Diagnosis Notice@VQE1#true\n")));
    EXPECT_TRUE(report_until_seen(fd, acc, {0x01, 0x0A, 0xFF},
                                  "INFORMATION@VQE Self Diagnosis Notice@Utility Status#VQE1,01,0A,FF\r\n"))
        << acc << log();
    // A client of another unit's row hears nothing of VQE1.
    std::string none;
    int other = served_client(none);
    ASSERT_GE(other, 0);
    ASSERT_TRUE(send_all(other, std::string("put Info@Self Diagnosis Notice@VQE2#true\n")));
    ASSERT_TRUE(sync(other, none));
    none.clear();
    ASSERT_TRUE(send_all(fd, std::string("put Info@Self Diagnosis Notice@VQE1#false\n")));
    ASSERT_TRUE(send_all(fd, std::string("put Info@Self Diagnosis Notice@VQE1#true\n")));
    EXPECT_TRUE(report_until_seen(fd, acc, {0x02, 0x0B, 0x00}, "Utility Status#VQE1,02,0B,00\r\n")) << acc;
    // The report has been handled (fd got it): anything it queued for the
    // other client comes before the answer of this round trip.
    ASSERT_TRUE(sync(other, none));
    EXPECT_EQ(none.find("INFORMATION@"), std::string::npos) << none;
    // Each subscription of VQE1 asked the unit for its data (the ask may
    // still be on its way to the simulated unit).
    EXPECT_TRUE(testsupport::wait_until([&] { return vqe_asked(3, {0x70, 0x00}); }, testsupport::kWaitMs)) << log();
}

} // namespace
