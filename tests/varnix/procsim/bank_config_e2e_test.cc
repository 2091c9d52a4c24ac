// The configuration of each bank of the switchers as the real Varnix reads
// it from the simulator: Standard everywhere in the default system, and
// what the options give each bank otherwise (Multi Program 2 is the bank
// that runs a second program, whose menus the menu offers only then).
#include "tests/varnix/support/varnix_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

namespace {

struct BankCase {
    const char *bank; // the row below "Engineering Setup@Switcher@Config@M/E Config@"
    const char *value;
};

class BankConfiguration : public varnix_stack::ClientStack {
protected:
    template <size_t N> void expect_banks(const BankCase (&cases)[N])
    {
        for (const BankCase &c : cases) {
            const std::string path = std::string("Engineering Setup@Switcher@Config@M/E Config@") + c.bank;
            say("read " + path);
            EXPECT_TRUE(line(path + "#" + c.value)) << path << "\n" << acc << log();
        }
    }
};

TEST_F(BankConfiguration, EveryBankIsStandardByDefault)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const BankCase cases[] = {
        {"M/E-1", "Standard"}, {"M/E-2", "Standard"}, {"M/E-3", "Standard"},
        {"P/P", "Standard"},   {"PGM/PST", "Standard"},
    };
    expect_banks(cases);
}

TEST_F(BankConfiguration, EachBankReadsTheConfigurationItWasGiven)
{
    procsim::Options o = one_switcher();
    const uint8_t config[4] = {4, 0, 1, 3}; // P/P, M/E-1, M/E-2, M/E-3
    std::copy(std::begin(config), std::end(config), o.me_config);
    ASSERT_NO_FATAL_FAILURE(start(o));
    const BankCase cases[] = {
        {"P/P", "Multi Program 2"}, {"PGM/PST", "Multi Program 2"}, {"M/E-1", "Standard"},
        {"M/E-2", "Multi Program"}, {"M/E-3", "DSK"},
    };
    expect_banks(cases);
}

// The option is where the switcher starts: a written configuration is kept.
TEST_F(BankConfiguration, AWrittenConfigurationReplacesTheGivenOne)
{
    procsim::Options o = one_switcher();
    o.me_config[1] = 4;
    ASSERT_NO_FATAL_FAILURE(start(o));
    const std::string path = "Engineering Setup@Switcher@Config@M/E Config@M/E-1";
    say("put " + path + "#Standard");
    say("read " + path);
    EXPECT_TRUE(line(path + "#Standard")) << acc << log();
}

} // namespace
