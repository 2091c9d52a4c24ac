// The simulator's complete default system as the real Varnix meets it:
// the panel names four effects processors with their channels, the
// processors report their model and answer and keep every item of their
// address map, and the switchers report the function list of the newer
// command set. A smaller system stays a choice of the options.
#include "tests/procsim/vqe_sim.h"
#include "tests/varnix/support/varnix_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using procsim::Bytes;

// The effects-processor messages (class 8) the simulator received, as hex.
std::vector<std::string> vqe_frames(const procsim::Sim &sim)
{
    std::vector<std::string> out;
    for (const procsim::Frame &f : sim.received())
        if (f.link == procsim::PROC_LINK && f.payload.size() >= 4 && f.payload[1] == 8)
            out.push_back(procsim::to_hex(f.payload));
    return out;
}

class CompleteSystemEndToEnd : public varnix_stack::ClientStack {};

// A client of Varnix reads the model of the panel's first and second
// effects processor (what the menu reads in this operation) from the
// simulator: model code 1 by default, or the codes a test gives.
struct ModelCase {
    const char *what;
    uint32_t models[4];
    bool set; // the case sets the options' model codes
};

class CompleteSystemModels : public CompleteSystemEndToEnd, public testing::WithParamInterface<ModelCase> {};

TEST_P(CompleteSystemModels, AClientReadsEachEffectsProcessorsModel)
{
    const ModelCase &c = GetParam();
    procsim::Options o;
    if (c.set)
        for (int k = 0; k < 4; k++)
            o.vqe_model[k] = c.models[k];
    ASSERT_NO_FATAL_FAILURE(start(o));
    for (int n = 1; n <= 2; n++) {
        const std::string path = "Engineering Setup@VQE@Model@VQE" + std::to_string(n);
        say("read " + path);
        EXPECT_TRUE(line(path + "#" + std::to_string(c.models[n - 1])))
            << c.what << "\n" << acc << ::testing::PrintToString(vqe_frames(*sim));
    }
}

INSTANTIATE_TEST_SUITE_P(Models, CompleteSystemModels,
                         testing::Values(ModelCase{"the default model", {1, 1, 1, 1}, false},
                                         ModelCase{"given models", {4, 2, 0, 0}, true}),
                         [](const testing::TestParamInfo<ModelCase> &i) {
                             return i.param.set ? std::string("Given") : std::string("Default");
                         });

// A put of an effects-processor item reaches the simulated processors as
// their write, which they keep and report; a read afterwards gives the
// value back from them. In the default dual simultaneous operation the
// write goes to VQE1 with VQE3 (host 129) and its copy to VQE2 with VQE4
// (130), each on channel 1, the panel's selected channel.
struct PutCase {
    const char *path;
    const char *value;
    const char *read;  // the value as Varnix reads it back
    Bytes address;     // the item's address after the channel mask, plain cmd1
};

const PutCase PutCases[] = {
    {"VQE@Edge@Border/Crop@Invert/Crop Process", "Crop", "Crop", {52, 0, 224}},
    {"VQE@Edge@Border/Crop@Border@Top", "5", "5.00", {80, 0, 3}},
};

TEST_F(CompleteSystemEndToEnd, APutReachesTheEffectsProcessorsAndReadsBack)
{
    ASSERT_NO_FATAL_FAILURE(start(procsim::Options()));
    for (const PutCase &c : PutCases) {
        sim->clear_received();
        say("put " + std::string(c.path) + "#" + c.value);
        Bytes written;
        ASSERT_TRUE(sim->wait_received(
            [&](const std::vector<procsim::Frame> &fr) {
                for (const procsim::Frame &f : fr) {
                    const Bytes &p = f.payload;
                    if (f.link == procsim::PROC_LINK && p.size() > 4 + c.address.size() && p[0] == 129 &&
                        p[1] == 8 && (p[3] & 0x01) && p[4] == c.address[0] + 128 &&
                        std::equal(c.address.begin() + 1, c.address.end(), p.begin() + 5)) {
                        written.assign(p.begin() + 4 + static_cast<long>(c.address.size()), p.end());
                        return true;
                    }
                }
                return false;
            },
            testsupport::kWaitMs))
            << c.path << "\n" << ::testing::PrintToString(vqe_frames(*sim)) << log();
        // Each processor keeps it on channel 1; channel 2 holds nothing.
        for (int unit = 1; unit <= 4; unit++) {
            EXPECT_TRUE(sim->wait_for([&] { return sim->vqe().value(unit, 0, c.address) == written; },
                                      testsupport::kWaitMs))
                << c.path << " VQE" << unit;
            EXPECT_TRUE(sim->vqe().value(unit, 1, c.address).empty()) << c.path << " VQE" << unit;
        }
        say("read " + std::string(c.path));
        EXPECT_TRUE(line(std::string(c.path) + "#" + c.read)) << acc << log();
    }
}

// Varnix reads a switcher's self-diagnosis at the start of its initial
// read only when the switcher's function list names the newer command set
// (and frame-memory generation): the default switchers do; those of the
// small system do not, and Varnix says why.
struct GenerationCase {
    const char *what;
    bool small;
};

class CompleteSystemGeneration : public CompleteSystemEndToEnd, public testing::WithParamInterface<GenerationCase> {};

TEST_P(CompleteSystemGeneration, SwitcherSelfDiagnosisFollowsTheFunctionList)
{
    const GenerationCase &c = GetParam();
    procsim::Options o = c.small ? procsim::small_system() : procsim::Options();
    ASSERT_NO_FATAL_FAILURE(start_varnix("LogInitLevel=1\nInitialRead=1\nReadTallyDataInterval=0\n", o));
    // The function list is asked first, then the self-diagnosis groups.
    ASSERT_TRUE(received_hex("01 03 03 20 10 11", kInitialReadWaitMs)) << log();
    if (c.small) {
        ASSERT_TRUE(testsupport::wait_until(
            [&] { return log().find("SWR[1] has no V6.00 command set, nothing read.") != std::string::npos; },
            kInitialReadWaitMs))
            << log();
        for (const std::string &f : switcher_frames())
            EXPECT_NE(f.rfind("01 03 04 20 1B", 0), 0u) << f;
    } else {
        EXPECT_TRUE(received_hex("01 03 04 20 1B 00 00", kInitialReadWaitMs)) << log();
    }
}

INSTANTIATE_TEST_SUITE_P(Generations, CompleteSystemGeneration,
                         testing::Values(GenerationCase{"newer", false}, GenerationCase{"older", true}),
                         [](const testing::TestParamInfo<GenerationCase> &i) {
                             return std::string(i.param.what);
                         });

// The small system names no effects processor: Varnix refuses an
// effects-processor put, which never reaches the link.
TEST_F(CompleteSystemEndToEnd, TheSmallSystemHasNoEffectsProcessor)
{
    ASSERT_NO_FATAL_FAILURE(start(procsim::small_system()));
    say("put VQE@Edge@Border/Crop@Invert/Crop Process#Crop");
    ASSERT_TRUE(sync(fd, acc));
    ASSERT_TRUE(testsupport::wait_until(
        [&] { return log().find("no effects processor or channel") != std::string::npos; }, testsupport::kWaitMs))
        << log();
    EXPECT_TRUE(vqe_frames(*sim).empty()) << ::testing::PrintToString(vqe_frames(*sim));
}

} // namespace
