// The Start Up rows of every unit in the initial read: each processor's
// walk meets the Resume, Setup and Init Status rows of all switchers and
// effects processors. The row of the processor being read sends its read;
// the row of another processor this panel reaches sends nothing and is no
// failure (that processor's own walk reads it), so the daemon logs no
// refused command of its own; a unit the panel does not reach is refused.
#include "tests/varnix/support/sysconf_kit.h"

#include <string>
#include <vector>

namespace {

class StartUpInitialRead : public sysconf_kit::Fixture {
protected:
    sysconf_kit::Walked walked(const std::string &path, uint16_t hostinfo)
    {
        return sysconf_kit::walk_in(EngSetupV01H04_tbl, CMDID_INITREAD, path, hostinfo);
    }
};

// The walks of the six processors: their hostinfo and the host byte their
// own reads carry.
struct Walk {
    const char *unit;
    uint16_t hostinfo;
    uint8_t host;
};
constexpr Walk kWalks[] = {{"SWR1", 16, 1}, {"SWR2", 32, 2}, {"VQE1", 1, 3},
                           {"VQE2", 2, 4},  {"VQE3", 4, 5},  {"VQE4", 8, 6}};

TEST_F(StartUpInitialRead, EveryWalkReadsItsOwnRowsAndPassesTheOthers)
{
    // Both switchers and four effects processors, dual simultaneous.
    record(1, 2, {1, 2, 3, 4}, 2);
    for (const char *item : {"Resume", "Setup", "Init Status"})
        for (const Walk &walk : kWalks)
            for (const Walk &row : kWalks) {
                std::string path = std::string(item) + "@" + row.unit;
                sysconf_kit::Walked w = walked(path, walk.hostinfo);
                std::string what = path + " in the walk of " + walk.unit;
                EXPECT_EQ(w.result, 0) << what;
                if (row.hostinfo == walk.hostinfo) {
                    ASSERT_EQ(w.raw.size(), 1u) << what;
                    EXPECT_EQ(w.raw[0][0], row.host) << what;
                } else {
                    EXPECT_TRUE(w.messages.empty()) << what;
                }
            }
}

TEST_F(StartUpInitialRead, UnitsThePanelDoesNotReachAreRefused)
{
    struct Case {
        const char *what;
        int swr2;
        std::vector<int> vqe;
        int opmode;
        const char *path;
        uint16_t hostinfo;
        int result;
    } cases[] = {
        {"effects processor not in the record", 0, {1, 2}, 0, "Setup@VQE3", 1, -1},
        {"third effects processor outside the dual modes", 2, {1, 2, 3, 4}, 0, "Resume@VQE3", 1, -1},
        {"its own walk outside the dual modes", 2, {1, 2, 3, 4}, 0, "Setup@VQE3", 4, -1},
        {"second switcher not in the record", 0, {1, 2}, 0, "Init Status@SWR2", 16, -1},
        {"second switcher outside the dual modes", 2, {1, 2}, 0, "Resume@SWR2", 16, -1},
        {"reachable processor read by another walk", 2, {1, 2, 3, 4}, 0, "Init Status@VQE2", 4, 0},
        {"first switcher read by the second's walk", 2, {1, 2}, 2, "Setup@SWR1", 32, 0},
    };
    for (const Case &c : cases) {
        sysconf_clear();
        record(1, c.swr2, c.vqe, c.opmode);
        sysconf_kit::Walked w = walked(c.path, c.hostinfo);
        EXPECT_EQ(w.result, c.result) << c.what;
        EXPECT_TRUE(w.messages.empty()) << c.what;
    }
}

} // namespace
