// The device control units' parallel ports as the simulator's panel
// holds them from its start: assigned to no GPI slot, which Varnix reads
// without a fault, and as the set-up pages show them.
#include "tests/varnix/support/varnix_stack.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A parallel port of a device control unit that no one has assigned reads
// as assigned to no GPI slot.
class DcuPortsUnassigned : public varnix_stack::ClientStack {};

TEST_F(DcuPortsUnassigned, EachConfigurationReadsNoAssign)
{
    ASSERT_NO_FATAL_FAILURE(start(procsim::Options()));
    for (const char *path : {"Engineering Setup@DCU1@Output Config@1", "Engineering Setup@DCU2@Output Config@270",
                             "Engineering Setup@DCU1@Input Config@1", "Engineering Setup@DCU2@Input Config@102"}) {
        say(std::string("read ") + path);
        EXPECT_TRUE(line(std::string(path) + "#0xFF")) << path << "\n" << acc << log();
    }
    EXPECT_EQ(log().find("illegal Write Assign Data"), std::string::npos) << log();
}

} // namespace
