// What opening a page writes to the daemon's log, with the menu against the
// real Varnix and the simulator's complete default system at the log's
// usual level: the pages whose subscriptions the daemon cannot all serve
// (put-only rows, rows without a decoder, the router's tables) tell each
// cause once, so an open writes a few lines, not a line per row, and the
// log (which turns over at a megabyte) keeps its history.
#include "tests/qx2/support/walk_stack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

class PageOpeningLog : public walk_stack::PageWalk {};

struct OpenCase {
    uint32_t id;
    const char *what;
    const char *told; // a line the daemon tells the menu once the page is up (nullptr: none awaited)
};

const OpenCase kOpens[] = {
    {0x51110000, "Router Control", "Router@Router Control@Src Name@64#SRC0064"},
    {0x23110000, "Aux Bus", nullptr},
    {0x11550000, "M/E-1 Wipe Main Modify", nullptr},
    {0x11610000, "M/E-1 VQE Wipe", nullptr},
    {0x11720000, "M/E-1 Misc Video Process", nullptr},
    {0x11750000, "M/E-1 Key Assign", nullptr},
    // Opened again: what a second visit writes.
    {0x51110000, "Router Control, again", nullptr},
};

// Five seconds of the panel's fields: the daemon's notification passes over
// the page's subscriptions that a fault of theirs would log at each pass.
constexpr uint32_t kFields = 300;
constexpr size_t kMostBytes = 2048;

TEST_F(PageOpeningLog, OpeningAPageWritesUnderTwoKilobytes)
{
    ASSERT_NO_FATAL_FAILURE(start_menu());
    const std::string path = root.at("/var/log2/Varnix.log");
    for (const OpenCase &c : kOpens) {
        SCOPED_TRACE(c.what);
        real_stack::LogTail tail(path);
        const size_t told_from = answers().size();
        walk_stack::PageResult r;
        ASSERT_TRUE(jump(c.id, r)) << r.problem;
        auto told = [&] { return answers().find(c.told, told_from) != std::string::npos; };
        if (c.told) {
            EXPECT_TRUE(testsupport::wait_until(told, 15000)) << "no " << c.told;
        }
        const uint32_t f0 = sim->fields_sent();
        ASSERT_TRUE(testsupport::wait_until([&] { return sim->fields_sent() >= f0 + kFields; }, 60000));
        const std::string grown = tail.more();
        EXPECT_LT(grown.size(), kMostBytes) << grown.size() << " bytes:\n" << grown.substr(0, 6000);
    }
}

} // namespace
