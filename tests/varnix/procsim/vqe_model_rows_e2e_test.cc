// The rows Model@VQE1..VQE4 of the effects-processor set-up read the
// processor each row is routed to, from the simulator's four processors
// (each with its own model code): in dual-processor operation every row
// reads its own processor; otherwise the set-up target picks the pair of
// processors (switcher 1: VQE1 and VQE2, switcher 2: VQE3 and VQE4), and
// the row of VQE2 reads the pair's second processor, every other row its
// first.
#include "tests/varnix/support/varnix_stack.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ModelRowCase {
    const char *what;
    uint8_t opmode; // System Operation Mode of the panel's record
    int target;     // set-up target (0: left as Varnix starts)
    uint32_t read[4]; // the model codes Model@VQE1..VQE4 read
};

class EffectsProcessorModelRows : public varnix_stack::ClientStack,
                                  public testing::WithParamInterface<ModelRowCase> {};

TEST_P(EffectsProcessorModelRows, EachRowReadsItsProcessor)
{
    const ModelRowCase &c = GetParam();
    procsim::Options o;
    o.opmode = c.opmode;
    const uint32_t models[4] = {1, 2, 3, 4};
    for (int k = 0; k < 4; k++)
        o.vqe_model[k] = models[k];
    ASSERT_NO_FATAL_FAILURE(start(o));
    if (c.target != 0) {
        const std::string set = "Engineering Setup@System@System Config@Setup Target";
        say("put " + set + "#" + std::to_string(c.target));
        say("read " + set);
        ASSERT_TRUE(line(set + "#" + std::to_string(c.target))) << acc << log();
    }
    for (int n = 1; n <= 4; n++) {
        const std::string path = "Engineering Setup@VQE@Model@VQE" + std::to_string(n);
        say("read " + path);
        EXPECT_TRUE(line(path + "#" + std::to_string(c.read[n - 1]))) << c.what << " " << path << "\n"
                                                                       << acc << log();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Operations, EffectsProcessorModelRows,
    testing::Values(ModelRowCase{"dual-processor operation", 3, 0, {1, 2, 3, 4}},
                    ModelRowCase{"dual simultaneous, set-up target switcher 1", 2, 1, {1, 2, 1, 1}},
                    ModelRowCase{"dual simultaneous, set-up target switcher 2", 2, 2, {3, 4, 3, 3}}),
    [](const testing::TestParamInfo<ModelRowCase> &i) {
        return std::string(i.param.opmode == 3 ? "DualProcessor" : "DualSimultaneous") + "Target" +
               std::to_string(i.param.target);
    });

} // namespace
