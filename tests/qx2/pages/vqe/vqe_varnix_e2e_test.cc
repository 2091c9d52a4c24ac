// End to end: effects-processor pages through Varnix and four simulated effects processors of mixed models.
// The simulator plays the panel with VQE1-VQE4 in its record (dual
// simultaneous operation: all four up) and the four processors; qx2 reads
// the processors' model numbers through Varnix, opens Border/Crop for the
// reference channel the panel reports, and a touch on a button reaches the
// reference processor as a write.
#include "tests/procsim/procsim.h"
#include "tests/procsim/vqe_sim.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/real_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace testsupport;

const char *VarnixIni = "LogInitLevel=1\nInitialRead=0\n";

// Model codes of VQE1-VQE4: a TQVW-2014, a JXR-6444, a JXR-2444 and a
// JXR-6444A.
constexpr uint32_t Models[4] = {1, 0, 2, 4};

class VqeWithDaemon : public real_stack::RealStack {
protected:
    VqeWithDaemon() : RealStack(VarnixIni) {}
    // The stack of RealStack with the panel's effects processors in the
    // simulator's options and the processors played on its link.
    void sim_options(procsim::Options &o) override
    {
        o.opmode = 2;
        for (int k = 0; k < 4; k++)
            o.vqe_ids[k] = static_cast<uint8_t>(k + 1);
        o.vqe_selch[0] = 0x01;
        o.vqe_refch[0] = 0x01;
        o.effects_processors = false; // played by vqe
    }
    void sim_made() override { sim->set_handler(vqe.handler()); }
    void SetUp() override
    {
        RealStack::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The processors' model numbers (32-bit words).
        for (int unit = 1; unit <= 4; unit++)
            ASSERT_TRUE(vqe.set_model(*sim, unit, Models[unit - 1]));
    }
    void start_qx2()
    {
        ASSERT_TRUE(run_qx2(bin_path("qx2")));
        ASSERT_NO_FATAL_FAILURE(wait_started());
        ASSERT_TRUE(lines_drawn());
    }
    // Varnix has told qx2 `line` (path#value).
    bool told(const std::string &line, int ms = Long)
    {
        return wait_until([&] { return answers().find(line + "\r\n") != std::string::npos ||
                                       answers().find(line + "\n") != std::string::npos; },
                          ms);
    }
    // The effects-processor messages the simulator received, as hex.
    std::vector<std::string> vqe_frames() const
    {
        std::vector<std::string> out;
        for (const procsim::Frame &f : sim->received())
            if (f.link == procsim::PROC_LINK && f.payload.size() >= 4 && f.payload[1] == 8)
                out.push_back(procsim::to_hex(f.payload));
        return out;
    }
    procsim::VqeSim vqe;
};

TEST_F(VqeWithDaemon, BorderCropFollowsTheReferenceProcessorsModelAndATouchReachesIt)
{
    ASSERT_NO_FATAL_FAILURE(start_qx2());
    // qx2 learns the first two processors' models from Varnix.
    EXPECT_TRUE(told("Engineering Setup@VQE@Model@VQE1#1")) << [&] {
        std::string a = answers(), o;
        for (size_t p = a.find("Model@VQE"); p != std::string::npos; p = a.find("Model@VQE", p + 1))
            o += a.substr(p, 20) + " | ";
        return o;
    }();
    EXPECT_TRUE(told("Engineering Setup@VQE@Model@VQE2#0")) << answers().substr(0, 4000);
    ASSERT_TRUE(lines_drawn());

    // The reference on Ch1 (VQE1, a TQVW-2014): the Border Fill variant.
    size_t from = sent_size();
    ASSERT_TRUE(relay.send_to_client(0, "Page#4111.0\r\n"));
    ASSERT_TRUE(sent_line("add VQE@Edge@Border/Crop@Invert/Crop Process", Long, from)) << tail(from);
    EXPECT_NE(line_at("add VQE@Edge@Border/Crop@Border Fill", from), std::string::npos) << tail(from);
    ASSERT_TRUE(lines_drawn());

    // A touch on "Crop\n->Invert" (button 49) puts its value; Varnix writes
    // it to the reference processor.
    sim->clear_received();
    from = sent_size();
    click(112 + 40, 184 + 3 * 88 + 30);
    ASSERT_TRUE(sent_line("put VQE@Edge@Border/Crop@Invert/Crop Process#Crop", Long, from)) << tail(from);
    EXPECT_TRUE(sim->wait_received(
        [](const std::vector<procsim::Frame> &fr) {
            for (const procsim::Frame &f : fr)
                // A write (05 one byte, 06 two) for channel 1, in dual
                // simultaneous operation to VQE1 with VQE3 (host 129).
                if (f.link == procsim::PROC_LINK && f.payload.size() >= 4 && f.payload[0] == 0x81 &&
                    f.payload[1] == 8 && (f.payload[2] == 5 || f.payload[2] == 6) && (f.payload[3] & 0x01))
                    return true;
            return false;
        },
        Long))
        << ::testing::PrintToString(vqe_frames()) << tail(from);

    // The reference moves to Ch5 (channel 1 of VQE2, a JXR-6444):
    // Border/Crop comes back without the Border Fill row.
    from = sent_size();
    size_t told_from = answers().size();
    uint8_t ref[4] = {0, 0x01, 0, 0};
    ASSERT_TRUE(sim->set_vqe_refch(ref));
    ASSERT_TRUE(wait_until([&] { return answers().find("Info@VQE@RefCH#00000010", told_from) != std::string::npos; }, Long))
        << answers().substr(told_from, 2000);
    ASSERT_TRUE(sent_line("remove VQE@Edge@Border/Crop@Invert/Crop Process", Long, from)) << tail(from);
    size_t rebuilt = line_at("remove VQE@Edge@Border/Crop@Invert/Crop Process", from);
    ASSERT_TRUE(sent_line("add VQE@Edge@Border/Crop@Invert/Crop Process", Long, rebuilt)) << tail(from);
    EXPECT_EQ(line_at("add VQE@Edge@Border/Crop@Border Fill", rebuilt), std::string::npos) << tail(from);
    EXPECT_TRUE(qx2.running());
}

} // namespace
