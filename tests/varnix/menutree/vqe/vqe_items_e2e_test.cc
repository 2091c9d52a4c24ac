// End to end on loopback: the simulator plays the panel processor and the
// four effects processors, the real Varnix serves a text client, and the
// client's commands on the effects-processor and Global Effect trees reach
// the simulated processors as the panel's channel selection, operation mode
// and the processors' video format make them.
#include "tests/procsim/procsim.h"
#include "tests/procsim/vqe_sim.h"
#include "tests/support/support.h"
#include "tests/varnix/support/varnix_stack.h"
#include "varnix/codecs/scale_conv.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using procsim::Bytes;
using testsupport::kWaitMs;

namespace {

// The display text of a 16-bit code in a scale, as a notification carries it.
std::string text_of(uint16_t code, unsigned scale)
{
    char t[256] = "";
    scv_para2asc(&code, t, scale, sizeof t);
    std::string s = t;
    return s.substr(s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' '));
}

// The two code bytes of a value text in a scale, as hex.
std::string code_of(const char *text, unsigned scale)
{
    uint16_t v = 0;
    EXPECT_EQ(scv_asc2para(&v, text, scale), 1) << text;
    char b[8];
    snprintf(b, sizeof b, "%02X %02X", v >> 8, v & 0xFF);
    return b;
}

class EffectsProcessorItems : public varnix_stack::ClientStack {
protected:
    procsim::VqeSim vqe;
    // The subscription that tells when Varnix has taken a report: an 8-bit
    // item (not polled) of VQE1 (explicit) on channel 1 (explicit).
    const std::string probe = "1@VQE@1@Edge@Border/Crop@Border";
    const std::string probe_read = "03 08 04 01 32 00 12";
    bool probe_on = false;

    // The simulated panel: one switcher, the operation mode and the
    // effects processors of this panel's record (record ids of VQE1-VQE4,
    // 0 none), every named processor up.
    static procsim::Options panel(uint8_t opmode, std::array<uint8_t, 4> ids)
    {
        procsim::Options o = one_switcher();
        o.opmode = opmode;
        for (int k = 0; k < 4; k++)
            o.vqe_ids[k] = ids[static_cast<size_t>(k)];
        o.effects_processors = false; // played by vqe
        return o;
    }
    void begin(const procsim::Options &o)
    {
        start_varnix(QuietIni, o, vqe.handler());
        fd = served_client(acc);
        ASSERT_GE(fd, 0) << log();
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
    // Those whose hex starts with prefix.
    std::vector<std::string> vqe_frames(const std::string &prefix) const
    {
        std::vector<std::string> out;
        for (const std::string &h : vqe_frames())
            if (h.rfind(prefix, 0) == 0)
                out.push_back(h);
        return out;
    }
    // Waits until a message starting with each prefix has come.
    bool frames_came(const std::vector<std::string> &prefixes, int ms = kWaitMs)
    {
        return sim->wait_received(
            [&](const std::vector<procsim::Frame> &fr) {
                for (const std::string &p : prefixes) {
                    bool seen = false;
                    for (const procsim::Frame &f : fr)
                        seen = seen || (f.link == procsim::PROC_LINK && procsim::to_hex(f.payload).rfind(p, 0) == 0);
                    if (!seen)
                        return false;
                }
                return true;
            },
            ms);
    }
    // Sends line until its messages (one starting with each prefix) reach
    // the simulator: Varnix drops a processor's messages until it has taken
    // the panel's report that the processor is up.
    bool until_frames(const std::string &line, const std::vector<std::string> &prefixes)
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
        while (std::chrono::steady_clock::now() < end) {
            say(line);
            if (frames_came(prefixes, 300))
                return true;
        }
        return false;
    }
    // Subscribes the probe; its read reaches VQE1.
    void subscribe_probe()
    {
        say("add " + probe);
        ASSERT_TRUE(frames_came({probe_read})) << log();
        ASSERT_TRUE(sync(fd, acc));
    }
    // The panel reports its reference and then its selected channels; a
    // change of the selected channels makes Varnix read every effects-
    // processor subscription again, so the probe's read shows that both
    // reports have been taken. sel must differ from the channels before.
    void panel_channels(const uint8_t (&sel)[4], const uint8_t (&ref)[4])
    {
        sim->clear_received();
        ASSERT_TRUE(sim->set_vqe_refch(ref));
        ASSERT_TRUE(sim->set_vqe_selch(sel));
        ASSERT_TRUE(frames_came({probe_read})) << log();
    }
    // Drops the complete lines the client has received so far, so that a
    // line waited for next is a new one.
    void forget_lines()
    {
        size_t end = acc.rfind("\r\n");
        if (end != std::string::npos)
            acc.erase(0, end + 2);
    }
    // VQE1 reports a new value of the probe's item on channel 1; the
    // notification shows that Varnix has taken everything the processors
    // sent before.
    void processors_taken()
    {
        forget_lines();
        probe_on = !probe_on;
        ASSERT_TRUE(vqe.report(*sim, 3, 0x01, {50, 0, 18}, {static_cast<uint8_t>(probe_on ? 1 : 0)}));
        ASSERT_TRUE(line(probe + "#" + (probe_on ? "true" : "false"))) << acc << log();
    }
    // Both processors report their video format and aspect.
    void format(uint8_t code, uint8_t aspect)
    {
        for (int unit = 1; unit <= 2; unit++) {
            ASSERT_TRUE(vqe.set_format(*sim, unit, code));
            ASSERT_TRUE(vqe.set_aspect(*sim, unit, aspect));
        }
    }
    // VQE1-VQE4 in the record, in single operation (the processors of side
    // 1 up) or dual simultaneous operation (all four up); every processor
    // up has been taken by Varnix, the probe is subscribed.
    void operation(uint8_t opmode)
    {
        ASSERT_NO_FATAL_FAILURE(begin(panel(opmode, {1, 2, 3, 4})));
        std::vector<std::string> up = {"03 08 06 01 D0 00 14", "04 08 06 01 D0 00 14"};
        if (opmode == 2) {
            up.push_back("05 08 06 01 D0 00 14");
            up.push_back("06 08 06 01 D0 00 14");
        }
        ASSERT_TRUE(until_frames("put 15@VQE@1@Edge@Border/Crop@Border@Density#50", up)) << log();
        ASSERT_NO_FATAL_FAILURE(subscribe_probe());
    }
    void single_operation() { operation(0); }
};

// A put on a leaf without target flags goes to both processors of side 1,
// each with the channels the panel has selected for it, the value in the
// scale of a group-S video format.
TEST_F(EffectsProcessorItems, PutGoesToEachProcessorWithItsSelectedChannels)
{
    ASSERT_NO_FATAL_FAILURE(single_operation());
    ASSERT_NO_FATAL_FAILURE(format(1, 0));
    ASSERT_NO_FATAL_FAILURE(processors_taken());
    ASSERT_NO_FATAL_FAILURE(panel_channels({0x03, 0x01, 0, 0}, {0x01, 0x01, 0, 0}));

    const std::string v = code_of("5", 103);
    sim->clear_received();
    say("put VQE@Edge@Border/Crop@Border@Top#5");
    ASSERT_TRUE(frames_came({"03 08 06 03 D0 00 03 " + v, "04 08 06 01 D0 00 03 " + v})) << log();
    say("put VQE@2@Edge@Border/Crop@Border@Top#5");
    ASSERT_TRUE(frames_came({"03 08 06 02 D0 00 03 " + v, "04 08 06 02 D0 00 03 " + v})) << log();
    // The explicit channel came last: everything before it is in.
    EXPECT_EQ(vqe_frames(), (std::vector<std::string>{"03 08 06 03 D0 00 03 " + v, "04 08 06 01 D0 00 03 " + v,
                                                      "03 08 06 02 D0 00 03 " + v, "04 08 06 02 D0 00 03 " + v}));
}

// The symmetric crop: left (item 26) with the value made negative, right
// (27) with it made positive, both in the scale of a group-S video format
// with an aspect other than 1 (-12..12 over -12288..12287), one half added
// and truncated toward zero.
TEST_F(EffectsProcessorItems, CropSidesCarryTheirSignsInTheScaleOfTheFormat)
{
    ASSERT_NO_FATAL_FAILURE(single_operation());
    ASSERT_NO_FATAL_FAILURE(format(1, 0));
    ASSERT_NO_FATAL_FAILURE(processors_taken());
    ASSERT_NO_FATAL_FAILURE(panel_channels({0x03, 0x01, 0, 0}, {0x01, 0x01, 0, 0}));
    sim->clear_received();
    say("put VQE@Edge@Border/Crop@Crop@H#-12.5");
    ASSERT_TRUE(frames_came({"03 08 06 03 D0 00 1A CE 01", "04 08 06 01 D0 00 1A CE 01", "03 08 06 03 D0 00 1B 31 FF",
                             "04 08 06 01 D0 00 1B 31 FF"}))
        << log();
}

// In dual simultaneous operation a panel whose record names VQE1 and VQE3
// works both sides: one message to the pair VQE1 and VQE3 (host 129) and
// its copy for VQE2 and VQE4 (130), with the selected channels of VQE1 and
// VQE2. The top-menu prefix "5" names VQE1 and VQE3: one message to each,
// without a copy for the second processors.
TEST_F(EffectsProcessorItems, DualSimultaneousWorksBothSidesAndThePrefixNamesProcessors)
{
    ASSERT_NO_FATAL_FAILURE(operation(2));
    ASSERT_NO_FATAL_FAILURE(panel_channels({0x03, 0x01, 0x04, 0x08}, {0x01, 0x01, 0x01, 0x01}));

    const std::string v = code_of("5", 103);
    sim->clear_received();
    say("put VQE@Edge@Border/Crop@Border@Top#5");
    ASSERT_TRUE(frames_came({"81 08 06 03 D0 00 03 " + v, "82 08 06 01 D0 00 03 " + v})) << log();
    say("put 5@VQE@Edge@Border/Crop@Border@Top#5");
    ASSERT_TRUE(frames_came({"03 08 06 03 D0 00 03 " + v, "05 08 06 03 D0 00 03 " + v})) << log();
    EXPECT_EQ(vqe_frames(), (std::vector<std::string>{"81 08 06 03 D0 00 03 " + v, "82 08 06 01 D0 00 03 " + v,
                                                      "03 08 06 03 D0 00 03 " + v, "05 08 06 03 D0 00 03 " + v}));
}

// The scale of an analog item follows the format and aspect the processors
// report: group H (format 3) converts with 114 at aspect 1, 111 otherwise.
TEST_F(EffectsProcessorItems, ValueScaleFollowsTheReportedVideoFormat)
{
    ASSERT_NO_FATAL_FAILURE(single_operation());
    ASSERT_NO_FATAL_FAILURE(panel_channels({0x01, 0x01, 0, 0}, {0x01, 0x01, 0, 0}));
    struct Case {
        uint8_t format;
        uint8_t aspect;
        unsigned scale;
    } cases[] = {{3, 1, 114}, {3, 0, 111}, {4, 1, 114}, {2, 1, 103}};
    for (const Case &c : cases) {
        ASSERT_NO_FATAL_FAILURE(format(c.format, c.aspect));
        ASSERT_NO_FATAL_FAILURE(processors_taken());
        sim->clear_received();
        say("put VQE@Edge@Border/Crop@Border@Top#-7.5");
        const std::string v = code_of("-7.5", c.scale);
        EXPECT_TRUE(frames_came({"03 08 06 01 D0 00 03 " + v, "04 08 06 01 D0 00 03 " + v}))
            << int(c.format) << " " << int(c.aspect) << " " << log();
    }
}

// set on channel 6 of the second group: one message to the second processor
// of side 1 (VQE2), channel 2 of it, cmd1 50 with the write bit, item 80,
// data 1: the frame 00 08 04 08 05 02 B2 00 50 01 on the link.
TEST_F(EffectsProcessorItems, CombineOfChannelSixIsOneMessageToTheSecondProcessor)
{
    ASSERT_NO_FATAL_FAILURE(single_operation());
    sim->clear_received();
    say("set Global Effect@Ch5-Ch8@Combine@Ch6#true");
    ASSERT_TRUE(frames_came({"04 08 05 02 B2 00 50 01"})) << log();
    say("set Global Effect@Ch1-Ch4@Combine@Ch2#false");
    ASSERT_TRUE(frames_came({"03 08 05 02 B2 00 50 00"})) << log();
    EXPECT_EQ(vqe_frames(), (std::vector<std::string>{"04 08 05 02 B2 00 50 01", "03 08 05 02 B2 00 50 00"}));
    for (const procsim::Frame &f : sim->received()) {
        if (procsim::to_hex(f.payload) == "04 08 05 02 B2 00 50 01") {
            EXPECT_EQ(procsim::to_hex(procsim::frame(f.payload)), "00 08 04 08 05 02 B2 00 50 01");
        }
    }
}

// Subscriptions to a 16-bit and an 8-bit row: a value the processor
// reports on the panel's reference channel reaches the client as text.
TEST_F(EffectsProcessorItems, SubscriptionsNotifyReportedValues)
{
    ASSERT_NO_FATAL_FAILURE(single_operation());
    ASSERT_NO_FATAL_FAILURE(panel_channels({0x03, 0x01, 0, 0}, {0x01, 0x01, 0, 0}));
    say("add VQE@Edge@Border/Crop@Border@Top");
    say("add VQE@Edge@Border/Crop@Border");
    ASSERT_TRUE(sync(fd, acc));
    // Their reads went to each processor with its selected channels.
    EXPECT_TRUE(frames_came({"03 08 04 03 50 00 03", "04 08 04 01 50 00 03", "03 08 04 03 32 00 12",
                             "04 08 04 01 32 00 12"}))
        << log();

    forget_lines();
    ASSERT_TRUE(vqe.report(*sim, 3, 0x01, {80, 0, 3}, {0x01, 0x23}));
    EXPECT_TRUE(line("VQE@Edge@Border/Crop@Border@Top#" + text_of(0x0123, 103))) << acc << log();
    ASSERT_TRUE(vqe.report(*sim, 3, 0x01, {50, 0, 18}, {1}));
    EXPECT_TRUE(line("VQE@Edge@Border/Crop@Border#true")) << acc << log();
    ASSERT_TRUE(vqe.report(*sim, 3, 0x01, {50, 0, 18}, {0}));
    EXPECT_TRUE(line("VQE@Edge@Border/Crop@Border#false")) << acc << log();
    ASSERT_TRUE(vqe.report(*sim, 3, 0x01, {80, 0, 3}, {0xFF, 0x00}));
    EXPECT_TRUE(line("VQE@Edge@Border/Crop@Border@Top#" + text_of(0xFF00, 103))) << acc << log();
}

// While the panel has no channel selected for the processors, a leaf that
// takes the selected channel has no channel: nothing is sent.
TEST_F(EffectsProcessorItems, NoSelectedChannelSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(single_operation());
    ASSERT_NO_FATAL_FAILURE(panel_channels({0x03, 0x01, 0, 0}, {0x01, 0x01, 0, 0}));
    ASSERT_NO_FATAL_FAILURE(panel_channels({0, 0, 0, 0}, {0x01, 0x01, 0, 0}));
    sim->clear_received();
    say("put VQE@Edge@Border/Crop@Border@Top#5");
    say("put VQE@1@Edge@Border/Crop@Border@Top#7");
    const std::string v = code_of("7", 103);
    ASSERT_TRUE(frames_came({"03 08 06 01 D0 00 03 " + v, "04 08 06 01 D0 00 03 " + v})) << log();
    EXPECT_EQ(vqe_frames("03 08 06"), (std::vector<std::string>{"03 08 06 01 D0 00 03 " + v}));
    EXPECT_EQ(vqe_frames("04 08 06"), (std::vector<std::string>{"04 08 06 01 D0 00 03 " + v}));
    // The first put was refused, and said so.
    EXPECT_NE(log().find("vqe_update_cmddata_hostcm: no effects processor has a channel for cmd1 [80] cmd2 [3], "
                         "command refused."),
              std::string::npos)
        << log();
}

// In dual simultaneous operation the side comes from this panel's record;
// a record that names neither VQE1 nor VQE3 gives no side: a leaf without
// target flags and a Global Effect leaf find no processor and are refused,
// while a command that names its processor goes out.
TEST_F(EffectsProcessorItems, NoProcessorOfThePanelsSideSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(begin(panel(2, {0, 2, 0, 4})));
    ASSERT_TRUE(until_frames("put 2@VQE@1@Edge@Border/Crop@Border@Density#50", {"04 08 06 01 D0 00 14"})) << log();
    sim->clear_received();
    say("put VQE@Edge@Border/Crop@Border@Top#5");
    say("set Global Effect@Ch5-Ch8@Combine@Ch6#true");
    say("put 2@VQE@1@Edge@Border/Crop@Border@Top#7");
    const std::string v = code_of("7", 103);
    ASSERT_TRUE(frames_came({"04 08 06 01 D0 00 03 " + v})) << log();
    ASSERT_TRUE(sync(fd, acc));
    EXPECT_EQ(vqe_frames(), (std::vector<std::string>{"04 08 06 01 D0 00 03 " + v}));
    std::string text = log();
    size_t refused = 0;
    for (size_t at = text.find("encode_command: create_command() returns -1."); at != std::string::npos;
         at = text.find("encode_command: create_command() returns -1.", at + 1))
        refused++;
    EXPECT_EQ(refused, 2u) << text;
}

} // namespace
