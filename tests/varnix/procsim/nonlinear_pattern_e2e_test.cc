// The non-linear pattern items whose values depend on the pattern type:
// once the menu has chosen a type, the simulated effects processors hold
// and report it, so the real Varnix reads a pattern's mode against that
// type's table, sends it to the processors and reads it back.
#include "tests/varnix/support/varnix_stack.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PatternCase {
    const char *type;
    const char *item; // below the type's row
    const char *value;
    uint8_t code;
};

// In an order where each case changes the item (or the type) from the
// case before.
const PatternCase PatternCases[] = {
    {"Wave", "Mode", "Size", 1},      {"Wave", "Mode", "H&V", 0},     {"Lens", "Mode", "Bar", 4},
    {"Lens", "Mode", "Cross", 5},     {"Blind", "Mode", "Wedge", 1},  {"Blind", "Mode", "Bar", 0},
    {"Ripple", "Mode", "Angular", 1}, {"Split", "Mode", "Double", 1},
};

class NonLinearPatternType : public varnix_stack::ClientStack {};

// The menu puts a type and opens the type's page once the processor has
// confirmed it (the type's tally); the page's items then take the type's
// values, which reach the processors and come back as their tallies.
TEST_F(NonLinearPatternType, AModeIsReadAgainstTheChosenTypesTable)
{
    ASSERT_NO_FATAL_FAILURE(start(procsim::Options()));
    const std::string type = "VQE@Non Linear@Type";
    say("add " + type);
    for (const PatternCase &c : PatternCases) {
        say("put " + type + "#" + c.type);
        ASSERT_TRUE(line(type + "#" + c.type)) << acc << log();
        const std::string path = type + "@" + c.type + "@" + c.item;
        say("add " + path);
        sim->clear_received();
        say("put " + path + "#" + c.value);
        // The write of the item (cmd1 52 | 0x80, cmd2 161) with the code.
        EXPECT_TRUE(sim->wait_received(
            [&](const std::vector<procsim::Frame> &fr) {
                for (const procsim::Frame &f : fr) {
                    const procsim::Bytes &p = f.payload;
                    if (f.link == procsim::PROC_LINK && p.size() == 8 && p[1] == 8 && p[4] == 52 + 128 &&
                        p[5] == 0 && p[6] == 161 && p[7] == c.code)
                        return true;
                }
                return false;
            },
            testsupport::kWaitMs))
            << path << "#" << c.value << "\n"
            << log();
        EXPECT_TRUE(line(path + "#" + c.value)) << acc << log();
        say("remove " + path);
    }
}

} // namespace
