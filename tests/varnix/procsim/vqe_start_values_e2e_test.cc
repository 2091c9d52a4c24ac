// Effects-processor and Global Effect rows read through the real Varnix from
// the simulator's complete default system: each subscription gets the value
// the processors (or the panel, for the 3D transform mode status) hold from
// their start. Rows whose value depends on state the default system does
// not hold (channels combined) get theirs once the simulated processors
// report that state.
#include "tests/procsim/vqe_sim.h"
#include "tests/varnix/support/varnix_stack.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct StartValueCase {
    const char *path;
    const char *value;
};

const StartValueCase StartValues[] = {
    // The panel's 3D transform mode status of the reference channel: none.
    {"VQE@Status@3D Param@Mode Status@Reference", "0x00,0x00,0x00"},
    // A corner-marker selection of all four corners.
    {"VQE@Non Linear/Corner Pin@Corner Pinning@Corner Pinning@Corner Marker Select", "All"},
    {"VQE@Non Linear/Corner Pin@Corner Pinning@Corner Pinning", "false"},
    // 32-bit 3D parameters, local and global.
    {"VQE@Status@3D Param@Local@Skew@X", "0.0000"},
    {"VQE@Status@3D Param@Global@Target Location@Z", "0.0000"},
    // The non-linear type button (none chosen) and a byte item of the
    // Global Effect tree.
    {"VQE@Non Linear@Type", "null"},
    {"Global Effect@Ch1-Ch4@Brick@Brick", "false"},
};

class EffectsProcessorStartValues : public varnix_stack::ClientStack {};

TEST_F(EffectsProcessorStartValues, EachRowGetsTheValueTheUnitsHold)
{
    ASSERT_NO_FATAL_FAILURE(start(procsim::Options()));
    for (const StartValueCase &c : StartValues) {
        say(std::string("add ") + c.path);
        EXPECT_TRUE(line(std::string(c.path) + "#" + c.value)) << c.path << "\n" << acc << log();
    }
}

struct PriorityCase {
    const char *what;
    uint8_t status[4]; // combine status of channels 1-4 (cmd1 50, cmd2 80)
    uint8_t order[4];  // combine order of channels 1-4 (cmd1 52, cmd2 80)
    const char *row;   // below Global Effect@Ch1-Ch4@Combiner Priority
    const char *value;
};

// Outside dual-processor operation the rows of Ch1-Ch4 read the first
// processor of the side (VQE1) and name its channels Ch1 to Ch4.
const PriorityCase Priorities[] = {
    {"channels 1 and 2 combined, channel 2 in front", {0, 1, 0, 0}, {5, 2, 0, 0}, "Priority1", "Ch2"},
    {"channels 1 and 2 combined, channel 1 behind", {0, 1, 0, 0}, {5, 2, 0, 0}, "Priority2", "Ch1"},
    {"two combiners: the second one's front channel", {0, 1, 0, 1}, {7, 3, 9, 2}, "Combiner2 Priority1", "Ch4"},
    {"two combiners: the first one's back channel", {0, 1, 0, 1}, {7, 3, 9, 2}, "Combiner1 Priority2", "Ch1"},
};

class CombinerPriorityRows : public varnix_stack::ClientStack, public testing::WithParamInterface<PriorityCase> {};

TEST_P(CombinerPriorityRows, NameTheChannelOfEachPlace)
{
    const PriorityCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(start(procsim::Options()));
    for (int k = 0; k < 4; k++) {
        uint8_t bit = static_cast<uint8_t>(1u << k);
        ASSERT_TRUE(sim->vqe().report(*sim, 3, bit, {50, 0, 80}, {c.status[k]}));
        ASSERT_TRUE(sim->vqe().report(*sim, 3, bit, {52, 0, 80}, {c.order[k]}));
    }
    const std::string path = std::string("Global Effect@Ch1-Ch4@Combiner Priority@") + c.row;
    say("add " + path);
    EXPECT_TRUE(line(path + "#" + c.value)) << c.what << "\n" << acc << log();
}

INSTANTIATE_TEST_SUITE_P(Combines, CombinerPriorityRows, testing::ValuesIn(Priorities),
                         [](const testing::TestParamInfo<PriorityCase> &i) {
                             std::string n;
                             for (const char *p = i.param.row; *p; p++)
                                 if (*p != ' ')
                                     n += *p;
                             return n + "_" + std::to_string(i.index);
                         });

} // namespace
