// The simulator's panel and effects processors as the effects-processor
// trees need them: the panel names its effects processors, reports their
// status, its operation mode and its channel selection, and answers reads
// of them; the effects processors keep and report their video format,
// aspect and model. The test plays Varnix's side of both links.
#include "tests/procsim/procsim.h"
#include "tests/procsim/vqe_sim.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

using procsim::Bytes;
using testsupport::kWaitMs;

namespace {

// One end of a stream link: framed payloads in and out.
struct Peer {
    int fd = -1;
    std::string acc;
    bool send(const Bytes &msg) const
    {
        Bytes f = procsim::frame(msg);
        return testsupport::send_all(fd, f.data(), f.size());
    }
    // The next payload whose hex starts with prefix; earlier ones are
    // skipped. Empty when none comes within ms.
    std::string next(const std::string &prefix, int ms = kWaitMs)
    {
        for (;;) {
            auto whole = [](const std::string &a) {
                return a.size() >= 2 && a.size() >= 2u + ((uint8_t(a[0]) << 8) | uint8_t(a[1]));
            };
            if (!whole(acc) && !testsupport::recv_until(fd, acc, whole, ms))
                return "";
            size_t n = (uint8_t(acc[0]) << 8) | uint8_t(acc[1]);
            Bytes p(acc.begin() + 2, acc.begin() + 2 + static_cast<long>(n));
            acc.erase(0, 2 + n);
            std::string h = procsim::to_hex(p);
            if (h.rfind(prefix, 0) == 0)
                return h;
        }
    }
};

class ProcsimVqe : public testing::Test {
protected:
    int off = 0;
    int listen_fd = -1;
    Peer proc;  // the processor link (the simulator dials us)
    Peer panel; // the panel link (we dial the simulator)
    std::unique_ptr<procsim::Sim> sim;
    procsim::VqeSim vqe;

    void start(procsim::Options o)
    {
        off = testsupport::pick_port_offset({9800, 9801});
        ASSERT_GT(off, 0);
        listen_fd = testsupport::tcp_listen(9800 + off);
        ASSERT_GE(listen_fd, 0);
        o.port_offset = off;
        o.fields = false;
        sim = std::make_unique<procsim::Sim>(o);
        sim->set_handler(vqe.handler());
        ASSERT_TRUE(sim->start());
        pollfd p{listen_fd, POLLIN, 0};
        ASSERT_EQ(poll(&p, 1, kWaitMs), 1) << "the simulator did not dial";
        proc.fd = accept(listen_fd, nullptr, nullptr);
        ASSERT_GE(proc.fd, 0);
        panel.fd = testsupport::tcp_connect(9801 + off);
        ASSERT_GE(panel.fd, 0);
        ASSERT_TRUE(sim->wait_for([&] { return sim->link_up(procsim::PROC_LINK) && sim->link_up(procsim::PANEL_LINK); },
                                  kWaitMs));
    }
    void TearDown() override
    {
        if (sim)
            sim->stop();
        for (int f : {proc.fd, panel.fd, listen_fd})
            if (f >= 0)
                close(f);
    }
};

TEST_F(ProcsimVqe, ChannelMessageCarriesOneFieldPerProcessor)
{
    // Selected channels: VQE1 1-2, VQE2 1, VQE3 5, VQE4 8 and 4.
    const uint8_t sel[4] = {0x03, 0x01, 0x10, 0x88};
    EXPECT_EQ(procsim::to_hex(procsim::vqe_channel_message(false, sel)), "00 04 00 07 00 08 80 81 00 80 13");
    const uint8_t ref[4] = {0x01, 0, 0, 0};
    EXPECT_EQ(procsim::to_hex(procsim::vqe_channel_message(true, ref)), "00 04 00 07 00 08 81 00 00 00 01");
}

TEST_F(ProcsimVqe, StartUpNamesTheEffectsProcessorsAndTheirChannels)
{
    procsim::Options o = procsim::small_system();
    o.opmode = 0;
    o.vqe_ids[0] = 1;
    o.vqe_ids[1] = 2;
    o.vqe_status[1] = 0;
    o.vqe_selch[0] = 0x03;
    o.vqe_selch[1] = 0x01;
    o.vqe_refch[0] = 0x01;
    ASSERT_NO_FATAL_FAILURE(start(o));
    // After the switchers' part: the record's effects processors (devices
    // 17 and 18), their status, then the selected and the reference
    // channels.
    EXPECT_EQ(panel.next("00 04 00 05 00 0A 00 07"), "00 04 00 05 00 0A 00 07 00");
    EXPECT_EQ(panel.next("00 04 00 07 00 0A 00 08 01 11"), "00 04 00 07 00 0A 00 08 01 11 01");
    EXPECT_EQ(panel.next("00 04 00 07 00 0A 00 08 01 12"), "00 04 00 07 00 0A 00 08 01 12 02");
    EXPECT_EQ(panel.next("00 04 00 06 00 0B 00 02 03"), "00 04 00 06 00 0B 00 02 03 01");
    EXPECT_EQ(panel.next("00 04 00 06 00 0B 00 02 04"), "00 04 00 06 00 0B 00 02 04 00");
    EXPECT_EQ(panel.next("00 04 00 07 00 08 80"), "00 04 00 07 00 08 80 00 00 00 13");
    EXPECT_EQ(panel.next("00 04 00 07 00 08 81"), "00 04 00 07 00 08 81 00 00 00 01");
}

TEST_F(ProcsimVqe, PanelAnswersAndReportsModeAndChannels)
{
    procsim::Options o = procsim::small_system();
    o.vqe_ids[2] = 3;
    ASSERT_NO_FATAL_FAILURE(start(o));
    ASSERT_TRUE(sim->wait_for([&] { return sim->startup_sent(); }, kWaitMs));
    // VQE3 (device 19) is named at start-up; reads of device 20 (none)
    // and of the channels, which nothing has set yet.
    EXPECT_EQ(panel.next("00 04 00 07 00 0A 00 08 01 13"), "00 04 00 07 00 0A 00 08 01 13 03");
    ASSERT_TRUE(panel.send(procsim::panel_message(10, 0x0008, {1, 20})));
    EXPECT_EQ(panel.next("00 04 00 07 00 0A 00 08 01 14"), "00 04 00 07 00 0A 00 08 01 14 00");
    ASSERT_TRUE(panel.send(procsim::panel_group_message(8, {0x00})));
    EXPECT_EQ(panel.next("00 04 00 07 00 08 80"), "00 04 00 07 00 08 80 00 00 00 00");

    // The test changes them: each change is reported, later reads answer it.
    const uint8_t sel[4] = {0x02, 0x04, 0, 0x80};
    ASSERT_TRUE(sim->set_vqe_selch(sel));
    EXPECT_EQ(panel.next("00 04 00 07 00 08 80"), "00 04 00 07 00 08 80 80 00 00 42");
    const uint8_t ref[4] = {0x01, 0x01, 0x01, 0x01};
    ASSERT_TRUE(sim->set_vqe_refch(ref));
    EXPECT_EQ(panel.next("00 04 00 07 00 08 81"), "00 04 00 07 00 08 81 00 00 11 11");
    ASSERT_TRUE(sim->set_opmode(3));
    EXPECT_EQ(panel.next("00 04 00 05 00 0A 00 07"), "00 04 00 05 00 0A 00 07 03");
    EXPECT_EQ(sim->opmode(), 3);
    ASSERT_TRUE(panel.send(procsim::panel_message(10, 0x0007, {})));
    EXPECT_EQ(panel.next("00 04 00 05 00 0A 00 07"), "00 04 00 05 00 0A 00 07 03");
    ASSERT_TRUE(panel.send(procsim::panel_group_message(8, {0x00})));
    EXPECT_EQ(panel.next("00 04 00 07 00 08 80"), "00 04 00 07 00 08 80 80 00 00 42");
    ASSERT_TRUE(panel.send(procsim::panel_group_message(8, {0x01})));
    EXPECT_EQ(panel.next("00 04 00 07 00 08 81"), "00 04 00 07 00 08 81 00 00 11 11");
    // A write from the panel's side (Varnix sets the selection) is kept.
    ASSERT_TRUE(panel.send(procsim::panel_group_message(8, {0x80, 0x00, 0x00, 0x00, 0x21})));
    ASSERT_TRUE(panel.send(procsim::panel_group_message(8, {0x00})));
    EXPECT_EQ(panel.next("00 04 00 07 00 08 80"), "00 04 00 07 00 08 80 00 00 00 21");
    // The processor status of a unit.
    ASSERT_TRUE(sim->report_proc_status(5, 1));
    EXPECT_EQ(panel.next("00 04 00 06 00 0B 00 02 05"), "00 04 00 06 00 0B 00 02 05 01");
}

TEST_F(ProcsimVqe, EffectsProcessorsKeepFormatAspectAndModel)
{
    ASSERT_NO_FATAL_FAILURE(start(procsim::small_system()));
    // Each setting is reported for all channels of the unit.
    ASSERT_TRUE(vqe.set_format(*sim, 1, 3, 0x21, 0x01));
    EXPECT_EQ(proc.next("03 08 07 FF 00 00 80"), "03 08 07 FF 00 00 80 03 21 01");
    ASSERT_TRUE(vqe.set_aspect(*sim, 2, 1));
    EXPECT_EQ(proc.next("04 08 05 FF 00 00 81"), "04 08 05 FF 00 00 81 01");
    ASSERT_TRUE(vqe.set_model(*sim, 4, 0x01020304));
    EXPECT_EQ(proc.next("06 08 08 FF 70 00 05"), "06 08 08 FF 70 00 05 01 02 03 04");
    EXPECT_FALSE(vqe.set_format(*sim, 5, 1));
    EXPECT_EQ(vqe.value(1, 4, procsim::VqeFormatAddress), (Bytes{3, 0x21, 0x01}));

    // Reads are answered from what is kept, per unit and channel.
    ASSERT_TRUE(proc.send(procsim::vqe_message(3, 0x04, {0, 0, 128})));
    EXPECT_EQ(proc.next("03 08 07 04 00 00 80"), "03 08 07 04 00 00 80 03 21 01");
    ASSERT_TRUE(proc.send(procsim::vqe_message(4, 0x10, {0, 0, 129})));
    EXPECT_EQ(proc.next("04 08 05 10 00 00 81"), "04 08 05 10 00 00 81 01");
    ASSERT_TRUE(proc.send(procsim::vqe_message(3, 0x01, {0, 0, 129})));
    EXPECT_EQ(proc.next("03 08 05 01 00 00 81"), "03 08 05 01 00 00 81 00");
    ASSERT_TRUE(proc.send(procsim::vqe_message(6, 0x01, {112, 0, 5})));
    EXPECT_EQ(proc.next("06 08 08 01 70 00 05"), "06 08 08 01 70 00 05 01 02 03 04");
    // A write of the model is kept and echoed like the other items.
    ASSERT_TRUE(proc.send(procsim::vqe_message(5, 0x01, {0xF0, 0, 5, 0, 0, 0, 9})));
    EXPECT_EQ(proc.next("05 08 08 01 70 00 05"), "05 08 08 01 70 00 05 00 00 00 09");
}

// The monitor select is read as a whole (cmd1 2, 0x000A, no entry): the
// unit answers with its four entries, each as kept, zeros from the start.
TEST_F(ProcsimVqe, MonitorSelectReadAnswersEveryEntry)
{
    vqe.define_map();
    ASSERT_NO_FATAL_FAILURE(start(procsim::small_system()));
    ASSERT_TRUE(proc.send(procsim::vqe_message(3, 0x01, {0x82, 0, 10, 2, 5, 7})));
    EXPECT_EQ(proc.next("03 08 07 01 02 00 0A 02"), "03 08 07 01 02 00 0A 02 05 07");
    ASSERT_TRUE(proc.send(procsim::vqe_message(3, 0x01, {2, 0, 10})));
    EXPECT_EQ(proc.next("03 08 07 01 02 00 0A 00"), "03 08 07 01 02 00 0A 00 00 00");
    EXPECT_EQ(proc.next("03 08 07 01 02 00 0A 01"), "03 08 07 01 02 00 0A 01 00 00");
    EXPECT_EQ(proc.next("03 08 07 01 02 00 0A 02"), "03 08 07 01 02 00 0A 02 05 07");
    EXPECT_EQ(proc.next("03 08 07 01 02 00 0A 03"), "03 08 07 01 02 00 0A 03 00 00");
    // Another unit's entries are its own.
    ASSERT_TRUE(proc.send(procsim::vqe_message(4, 0x01, {2, 0, 10})));
    EXPECT_EQ(proc.next("04 08 07 01 02 00 0A 02"), "04 08 07 01 02 00 0A 02 00 00");
}

} // namespace
