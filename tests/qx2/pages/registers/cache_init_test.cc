// The cache's subscription sets: the exact lines, in order.
#include "tests/qx2/support/cache_kit.h"

#include "qx2/runtime/net.h"

namespace cache_kit {
namespace {

// Checks the register cache's four command functions by calling each one against a stub daemon and
// comparing the lines that arrive with a complete list, so a missing, extra, misspelt or reordered
// line fails. The expected start-up lines are spelled out here rather than built in loops, which
// keeps them independent of any table or formatting in the code under test. They come to 84: 35
// effect regions and the master timeline, 21 snapshot regions and the master snapshot, 4 wipe, 4
// VQE, 16 key, then shotbox and macro.
const std::vector<std::string> kInit = {
    "add Effect@Effect@Attribute@List@M/E-1",
    "add Effect@Effect@Attribute@List@M/E-2",
    "add Effect@Effect@Attribute@List@M/E-3",
    "add Effect@Effect@Attribute@List@P/P",
    "add Effect@Effect@Attribute@List@User1",
    "add Effect@Effect@Attribute@List@User2",
    "add Effect@Effect@Attribute@List@User3",
    "add Effect@Effect@Attribute@List@User4",
    "add Effect@Effect@Attribute@List@User5",
    "add Effect@Effect@Attribute@List@User6",
    "add Effect@Effect@Attribute@List@User7",
    "add Effect@Effect@Attribute@List@User8",
    "add Effect@Effect@Attribute@List@VQE1",
    "add Effect@Effect@Attribute@List@VQE2",
    "add Effect@Effect@Attribute@List@VQE3",
    "add Effect@Effect@Attribute@List@VQE4",
    "add Effect@Effect@Attribute@List@VQE5",
    "add Effect@Effect@Attribute@List@VQE6",
    "add Effect@Effect@Attribute@List@VQE7",
    "add Effect@Effect@Attribute@List@VQE8",
    "add Effect@Effect@Attribute@List@Dev1",
    "add Effect@Effect@Attribute@List@Dev2",
    "add Effect@Effect@Attribute@List@Dev3",
    "add Effect@Effect@Attribute@List@Dev4",
    "add Effect@Effect@Attribute@List@Dev5",
    "add Effect@Effect@Attribute@List@Dev6",
    "add Effect@Effect@Attribute@List@Dev7",
    "add Effect@Effect@Attribute@List@Dev8",
    "add Effect@Effect@Attribute@List@Dev9",
    "add Effect@Effect@Attribute@List@Dev10",
    "add Effect@Effect@Attribute@List@Dev11",
    "add Effect@Effect@Attribute@List@Dev12",
    "add Effect@Effect@Attribute@List@P-Bus",
    "add Effect@Effect@Attribute@List@GPI",
    "add Effect@Effect@Attribute@List@MACRO",
    "add Effect@Master Timeline@Store/Recall@List",
    "add Snapshot@Snapshot@Attribute@M/E-1@List",
    "add Snapshot@Snapshot@Attribute@M/E-2@List",
    "add Snapshot@Snapshot@Attribute@M/E-3@List",
    "add Snapshot@Snapshot@Attribute@P/P@List",
    "add Snapshot@Snapshot@Attribute@User1@List",
    "add Snapshot@Snapshot@Attribute@User2@List",
    "add Snapshot@Snapshot@Attribute@User3@List",
    "add Snapshot@Snapshot@Attribute@User4@List",
    "add Snapshot@Snapshot@Attribute@User5@List",
    "add Snapshot@Snapshot@Attribute@User6@List",
    "add Snapshot@Snapshot@Attribute@User7@List",
    "add Snapshot@Snapshot@Attribute@User8@List",
    "add Snapshot@Snapshot@Attribute@VQE1@List",
    "add Snapshot@Snapshot@Attribute@VQE2@List",
    "add Snapshot@Snapshot@Attribute@VQE3@List",
    "add Snapshot@Snapshot@Attribute@VQE4@List",
    "add Snapshot@Snapshot@Attribute@VQE5@List",
    "add Snapshot@Snapshot@Attribute@VQE6@List",
    "add Snapshot@Snapshot@Attribute@VQE7@List",
    "add Snapshot@Snapshot@Attribute@VQE8@List",
    "add Snapshot@Snapshot@Attribute@RTR@List",
    "add Snapshot@Master Snapshot@Store/Recall@List",
    "add Snapshot@Wipe Snapshot@M/E-1@List",
    "add Snapshot@Wipe Snapshot@M/E-2@List",
    "add Snapshot@Wipe Snapshot@M/E-3@List",
    "add Snapshot@Wipe Snapshot@P/P@List",
    "add Snapshot@VQE Snapshot@M/E-1@List",
    "add Snapshot@VQE Snapshot@M/E-2@List",
    "add Snapshot@VQE Snapshot@M/E-3@List",
    "add Snapshot@VQE Snapshot@P/P@List",
    "add Snapshot@Key Snapshot@Attribute@M/E-1@Key1@List",
    "add Snapshot@Key Snapshot@Attribute@M/E-1@Key2@List",
    "add Snapshot@Key Snapshot@Attribute@M/E-1@Key3@List",
    "add Snapshot@Key Snapshot@Attribute@M/E-1@Key4@List",
    "add Snapshot@Key Snapshot@Attribute@M/E-2@Key1@List",
    "add Snapshot@Key Snapshot@Attribute@M/E-2@Key2@List",
    "add Snapshot@Key Snapshot@Attribute@M/E-2@Key3@List",
    "add Snapshot@Key Snapshot@Attribute@M/E-2@Key4@List",
    "add Snapshot@Key Snapshot@Attribute@M/E-3@Key1@List",
    "add Snapshot@Key Snapshot@Attribute@M/E-3@Key2@List",
    "add Snapshot@Key Snapshot@Attribute@M/E-3@Key3@List",
    "add Snapshot@Key Snapshot@Attribute@M/E-3@Key4@List",
    "add Snapshot@Key Snapshot@Attribute@P/P@Key1@List",
    "add Snapshot@Key Snapshot@Attribute@P/P@Key2@List",
    "add Snapshot@Key Snapshot@Attribute@P/P@Key3@List",
    "add Snapshot@Key Snapshot@Attribute@P/P@Key4@List",
    "add Shotbox@Register@Store/Recall@List",
    "add Macro@Register@List",
};

// The Sub regions of the four banks, in four groups of four: effect, snapshot, wipe snapshot, VQE
// snapshot. None of these lines is in kInit, and there are no key snapshot lines for Sub regions.
// Note that the region ends an effect line but comes before @List in the other three groups.
const std::vector<std::string> kMP2 = {
    "add Effect@Effect@Attribute@List@M/E-1 Sub",
    "add Effect@Effect@Attribute@List@M/E-2 Sub",
    "add Effect@Effect@Attribute@List@M/E-3 Sub",
    "add Effect@Effect@Attribute@List@P/P Sub",
    "add Snapshot@Snapshot@Attribute@M/E-1 Sub@List",
    "add Snapshot@Snapshot@Attribute@M/E-2 Sub@List",
    "add Snapshot@Snapshot@Attribute@M/E-3 Sub@List",
    "add Snapshot@Snapshot@Attribute@P/P Sub@List",
    "add Snapshot@Wipe Snapshot@M/E-1 Sub@List",
    "add Snapshot@Wipe Snapshot@M/E-2 Sub@List",
    "add Snapshot@Wipe Snapshot@M/E-3 Sub@List",
    "add Snapshot@Wipe Snapshot@P/P Sub@List",
    "add Snapshot@VQE Snapshot@M/E-1 Sub@List",
    "add Snapshot@VQE Snapshot@M/E-2 Sub@List",
    "add Snapshot@VQE Snapshot@M/E-3 Sub@List",
    "add Snapshot@VQE Snapshot@P/P Sub@List",
};

// One clip-event list per user region, User1 to User8, in number order. The other region kinds
// have no line here.
const std::vector<std::string> kFmemV6 = {
    "add Snapshot@Snapshot@Clip Event@User1@List", "add Snapshot@Snapshot@Clip Event@User2@List",
    "add Snapshot@Snapshot@Clip Event@User3@List", "add Snapshot@Snapshot@Clip Event@User4@List",
    "add Snapshot@Snapshot@Clip Event@User5@List", "add Snapshot@Snapshot@Clip Event@User6@List",
    "add Snapshot@Snapshot@Clip Event@User7@List", "add Snapshot@Snapshot@Clip Event@User8@List",
};

// The removal lines: every row of every table.
std::vector<std::string> death_lines()
{
    // Unlike the subscriptions, which put the Sub regions in a set of their own, the removals name
    // them in table order, right after P/P. The array size has to match the number of names: a
    // spare slot would hold a null pointer, and appending that to a std::string is undefined.
    const char *effect[40] = {"M/E-1", "M/E-2", "M/E-3", "P/P", "M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub", "P/P Sub", "User1", "User2",
                              "User3", "User4", "User5", "User6", "User7", "User8", "VQE1", "VQE2", "VQE3", "VQE4",
                              "VQE5", "VQE6", "VQE7", "VQE8", "Dev1", "Dev2", "Dev3", "Dev4", "Dev5", "Dev6",
                              "Dev7", "Dev8", "Dev9", "Dev10", "Dev11", "Dev12", "P-Bus", "GPI", "MACRO", ""};
    // Same order as the effect regions up to VQE8, but then RTR instead of the device, P-Bus, GPI
    // and MACRO rows.
    const char *snapshot[26] = {"M/E-1", "M/E-2", "M/E-3", "P/P", "M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub", "P/P Sub", "User1",
                                "User2", "User3", "User4", "User5", "User6", "User7", "User8", "VQE1", "VQE2",
                                "VQE3", "VQE4", "VQE5", "VQE6", "VQE7", "VQE8", "RTR", ""};
    // Shared by the wipe and VQE removals below. The key removals use only the four main banks, so
    // they have their own list.
    const char *banks[8] = {"M/E-1", "M/E-2", "M/E-3", "P/P", "M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub", "P/P Sub"};
    // The order of the pushes is the expected order on the wire. The total is 40 + 1 + 26 + 1 + 8
    // + 8 + 16 + 2 + 8 = 110, which is the 84 + 16 + 8 = 108 subscribed lists plus the last row of
    // each of the two region tables.
    std::vector<std::string> out;
    for (const char *r : effect)
        out.push_back(std::string("remove Effect@Effect@Attribute@List@") + r);
    out.push_back("remove Effect@Master Timeline@Store/Recall@List");
    for (const char *r : snapshot)
        out.push_back(std::string("remove Snapshot@Snapshot@Attribute@") + r + "@List");
    out.push_back("remove Snapshot@Master Snapshot@Store/Recall@List");
    for (const char *r : banks)
        out.push_back(std::string("remove Snapshot@Wipe Snapshot@") + r + "@List");
    for (const char *r : banks)
        out.push_back(std::string("remove Snapshot@VQE Snapshot@") + r + "@List");
    // The bank is the outer loop, so all four keys of M/E-1 go before the first key of M/E-2, as
    // in kInit.
    for (const char *b : {"M/E-1", "M/E-2", "M/E-3", "P/P"})
        for (const char *k : {"Key1", "Key2", "Key3", "Key4"})
            out.push_back(std::string("remove Snapshot@Key Snapshot@Attribute@") + b + "@" + k + "@List");
    out.push_back("remove Shotbox@Register@Store/Recall@List");
    out.push_back("remove Macro@Register@List");
    // The clip-event removals come last, after shotbox and macro, at indexes 102 to 109.
    for (int u = 1; u <= 8; u++)
        out.push_back("remove Snapshot@Snapshot@Clip Event@User" + std::to_string(u) + "@List");
    return out;
}

// Gives each test a freshly opened stub daemon on top of the base fixture, so the lines read in a
// test come from the calls it makes itself.
class CacheInit : public CacheTest {
protected:
    void SetUp() override
    {
        CacheTest::SetUp();
        // A failure here is fatal, so the test body is skipped, though googletest still runs
        // TearDown.
        ASSERT_TRUE(daemon.open());
        // Drops whatever was sent while the connection opened. The tests compare whole lists and
        // fixed indexes, so one leftover line would break them.
        daemon.sent();
    }
    void TearDown() override
    {
        // Closed before the base fixture is taken down, the reverse of the order in SetUp.
        daemon.close();
        CacheTest::TearDown();
    }
    menu_kit::StubDaemon daemon;
};

TEST_F(CacheInit, Sets)
{
    // Pairs each command function with its full expected output, so a new set needs only one more
    // row.
    struct Row {
        const char *what;
        int (*set)();
        std::vector<std::string> lines;
        // Written as a literal, apart from the list, so that a line lost from the expected data
        // itself is noticed too.
        size_t count;
    } rows[] = {
        {"Register_InitCommand", Register_InitCommand, kInit, 84},
        {"Register_InitCommand_MP2", Register_InitCommand_MP2, kMP2, 16},
        {"Register_InitCommand_FmemV6", Register_InitCommand_FmemV6, kFmemV6, 8},
        {"Register_DeathCommand", Register_DeathCommand, death_lines(), 110},
    };
    // The four functions run on one connection, and each pass reads the lines out before the next
    // call, so a set is compared without those of the set before it. The checks are non-fatal, so
    // one wrong set does not hide the results of the rest.
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(r.set(), 0);
        std::vector<std::string> got = daemon.sent();
        EXPECT_EQ(r.lines.size(), r.count);
        // Vector equality covers length, spelling and order at once.
        EXPECT_EQ(got, r.lines);
    }
}

// The removal lines of the empty last rows carry an empty region name.
TEST_F(CacheInit, EmptyRegionRemovals)
{
    // No subscription is made first in this test: the removals go out in full even so.
    Register_DeathCommand();
    std::vector<std::string> got = daemon.sent();
    // Fatal, because the indexes below would read past the end of a shorter list.
    ASSERT_EQ(got.size(), 110u);
    // Index 39 is the last of the 40 effect rows, which start at 0.
    EXPECT_EQ(got[39], "remove Effect@Effect@Attribute@List@");
    // Index 66 is the last snapshot row: 40 effect rows and the master timeline line fill 0 to 40,
    // so the 26 snapshot rows run from 41 to 66.
    EXPECT_EQ(got[66], "remove Snapshot@Snapshot@Attribute@@List");
}

} // namespace
} // namespace cache_kit
