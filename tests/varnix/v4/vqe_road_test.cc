// End to end: the effects processors played by the simulator talk to the
// real Varnix on loopback.
#include "tests/procsim/procsim.h"
#include "tests/procsim/vqe_sim.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

using testsupport::Child;
using testsupport::TempRoot;

namespace {

class V4_VqeRoad : public testing::Test {
protected:
    TempRoot root;
    int off = 0;
    Child varnix;
    std::unique_ptr<procsim::Sim> sim;
    procsim::VqeSim vqe;

    void SetUp() override
    {
        off = testsupport::pick_port_offset({9800, 9801, 9999, 10000, 10001, 10003});
        ASSERT_GT(off, 0);
        root.stand_in_tool("/sbin/sfdisk", 0);
        root.stand_in_tool("/sbin/ifconfig", 0);
        root.stand_in_tool("/sbin/route", 0);
    }
    void TearDown() override
    {
        varnix.stop(15, 3000);
        if (sim)
            sim->stop();
    }
    void start()
    {
        root.write("/usr/local/lib/Varnix/Varnix.ini", "LogInitLevel=3\nInitialRead=1\n");
        procsim::Options o;
        o.port_offset = off;
        sim = std::make_unique<procsim::Sim>(o);
        sim->set_handler(vqe.handler());
        ASSERT_TRUE(sim->start());
        ASSERT_TRUE(varnix.start({testsupport::bin_path("Varnix"), "127.0.0.1"},
                                 {{"PANEL_ROOT", root.path()}, {"PANEL_PORT_OFFSET", std::to_string(off)}},
                                 root.at("/var/tmp/varnix.out")));
        ASSERT_TRUE(sim->wait_for([&] { return sim->startup_sent() && sim->fields_sent() > 3; }, 8000)) << log();
    }
    std::string log() const { return root.read("/var/log2/Varnix.log"); }
    // The unit asks again, as the processor does, until it has its answer
    // (the panel answers only once its own initial reads have come).
    bool ask_data_exist(uint8_t host)
    {
        const procsim::Bytes answer{host, 8, 5, 0x01, 0xF0, 0x01, 0x11, 0x00};
        for (int i = 0; i < 25; i++) {
            if (!sim->send_frame(procsim::PROC_LINK, procsim::vqe_autoload_exist_message(host)))
                return false;
            if (received(answer, 200))
                return true;
        }
        return false;
    }
    bool received(const procsim::Bytes &msg, int ms)
    {
        return sim->wait_received(
            [&](const std::vector<procsim::Frame> &fr) {
                for (const auto &f : fr)
                    if (f.link == procsim::PROC_LINK && f.payload == msg)
                        return true;
                return false;
            },
            ms);
    }
};

// Data Exist from VQE1 on a panel whose record names no effects processor:
// the panel answers the processor itself, in force mode.
TEST_F(V4_VqeRoad, DataExistOfAnUnnamedUnitIsAnsweredForIt)
{
    start();
    EXPECT_TRUE(ask_data_exist(3)) << log();
}

// Bad effects-processor messages are refused and the link stays.
TEST_F(V4_VqeRoad, ShortAndUnknownMessagesLeaveTheLinkUp)
{
    start();
    ASSERT_TRUE(sim->send_frame(procsim::PROC_LINK, procsim::vqe_message(4, 0x01, {2, 0, 10, 1, 0x12})));
    ASSERT_TRUE(sim->send_frame(procsim::PROC_LINK, procsim::vqe_message(4, 0x01, {1, 0, 0})));
    EXPECT_TRUE(ask_data_exist(4)) << log();
    EXPECT_TRUE(sim->link_up(procsim::PROC_LINK));
}

} // namespace
