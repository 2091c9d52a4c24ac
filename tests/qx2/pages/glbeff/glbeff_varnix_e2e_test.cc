// End to end with the real daemon: the processor simulator plays the panel,
// the switchers and the effects processors, the real Varnix serves the menu
// text protocol, and the real qx2 runs under Xvfb. The test tells qx2 the
// first processor's model and the page to show through the relay (as
// notifications of the daemon), touches a combiner priority button, and the
// processor message of that put reaches the simulator; a link notification
// opens the combiner page again on the variant of the new links.
#include "tests/procsim/procsim.h"
#include "tests/procsim/vqe_sim.h"
#include "tests/qx2/support/real_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace testsupport;

const char *VarnixIni = "LogInitLevel=1\nInitialRead=0\n";
const std::string Cp = "Global Effect@Ch1-Ch4@Combiner Priority@";

class GlbeffWithDaemon : public real_stack::RealStack {
protected:
    GlbeffWithDaemon() : RealStack(VarnixIni) {}
    // As the stack's own start, with the effects processors VQE1-VQE4 in
    // the panel's record, single operation (the processors of side 1 up)
    // and the simulator playing them.
    void sim_options(procsim::Options &o) override
    {
        o.swr_ids[0] = 1;
        o.swr_ids[1] = 0;
        o.opmode = 0;
        for (int k = 0; k < 4; k++)
            o.vqe_ids[k] = static_cast<uint8_t>(k + 1);
        o.effects_processors = false; // played by vqe
    }
    void sim_made() override
    {
        // The combine item (cmd1 0x32, cmd2 0x50) is stored and echoed.
        vqe.define_item({{0x32, 0x00, 0x50}, 1});
        sim->set_handler(vqe.handler());
    }
    void SetUp() override
    {
        RealStack::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Four processors of mixed models: TQVW-2014, JXR-6444, WDQ-6014E,
        // JXR-6444A (model codes 1, 0, 5, 4).
        const uint32_t models[4] = {1, 0, 5, 4};
        for (int u = 1; u <= 4; u++)
            ASSERT_TRUE(vqe.set_model(*sim, u, models[u - 1]));
    }
    procsim::VqeSim vqe;
    void start_qx2()
    {
        ASSERT_TRUE(run_qx2(bin_path("qx2")));
        ASSERT_NO_FATAL_FAILURE(wait_started());
    }
    // Notifications as the daemon sends them, on qx2's text link.
    bool tell(const std::vector<std::string> &lines)
    {
        std::string bytes;
        for (const std::string &l : lines)
            bytes += l + "\r\n";
        return relay.send_to_client(0, bytes);
    }
    // Waits for a message on the processors' link whose payload, in hex,
    // starts with `head` and holds `part`.
    bool proc_message(const std::string &head, const std::string &part, int ms) const
    {
        return sim->wait_received(
            [&](const std::vector<procsim::Frame> &fr) {
                for (const procsim::Frame &f : fr) {
                    std::string h = procsim::to_hex(f.payload);
                    if (f.link == procsim::PROC_LINK && h.rfind(head, 0) == 0 && h.find(part) != std::string::npos)
                        return true;
                }
                return false;
            },
            ms);
    }
};

TEST_F(GlbeffWithDaemon, CombinerPriorityTouchReachesTheProcessor)
{
    if (IsSkipped())
        return;
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    size_t from = sent_size();
    // qx2 reads the first processor's model from the daemon.
    ASSERT_TRUE(sent_line("add Engineering Setup@VQE@Model@VQE1", Long, 0)) << tail(0);
    ASSERT_TRUE(tell({"Global Effect@Ch1-Ch4@Combine@Ch2#true", "Page#4211.0"}));
    // 4211.100: the two-channel table.
    ASSERT_TRUE(sent_line("add " + Cp + "Priority2", Long, from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    // Ch2 of Priority1 (button 18: x 210-294, y 272-337).
    sim->clear_received();
    from = sent_size();
    click(252, 300);
    ASSERT_TRUE(sent_line("put " + Cp + "Priority1#Ch2", Long, from)) << tail(from);
    // To VQE1: the Priority1 item (cmd1 0x34 with the write bit, cmd2 0x50).
    EXPECT_TRUE(proc_message("03 08 ", " B4 00 50 ", Long)) << tail(from);
    // VQE1 has Depth (model 1): button 21 is not greyed and puts.
    from = sent_size();
    click(546, 300);
    ASSERT_TRUE(sent_line("put " + Cp + "Depth#true", Long, from)) << tail(from);
    // Button 19 is "Auto" on the two-channel page.
    from = sent_size();
    click(350, 300);
    ASSERT_TRUE(sent_line("put " + Cp + "Auto#true", Long, from)) << tail(from);
    // The link Ch2-Ch3, set by another client of the daemon, reaches the
    // processor, which reports it back; the daemon's notification makes
    // the three-channel page, where button 19 is Ch3.
    from = sent_size();
    int other = client();
    ASSERT_GE(other, 0);
    ASSERT_TRUE(send_all(other, std::string("set Global Effect@Ch1-Ch4@Combine@Ch3#true\n")));
    ASSERT_TRUE(sent_line("add " + Cp + "Priority2", Long, from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    from = sent_size();
    click(350, 300);
    EXPECT_TRUE(sent_line("put " + Cp + "Priority1#Ch3", Long, from)) << tail(from);
}

} // namespace
