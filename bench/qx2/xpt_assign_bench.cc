// Opening the Xpt Assign page (7322.0) with its burst of answers: the page
// request on the software screen, the lines it queues (its Table Assign
// and Audio Follow subscriptions besides the frame's, tab bars' and
// knobs' own) written to a loopback peer of our own and read there, the
// daemon's answers (one Table Assign line for each of the 106 banks and
// buses and the Audio Follow bank) dispatched back as notifications, and
// a tick. Beside it the same steps with the Home page, which has no
// handler for the answers: what the runtime costs without the page. Each
// round ends back on the Home page. The ratio of the two is printed.
#include "bench/qx2/support/page_bench.h"
#include "qx2/pages/engsetup/xpt/xpt_data.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kXptAssign = 0x73220000, kHome = 0x00110000;

struct Setup : page_bench::Stage {
    Setup()
    {
        XptData_Reset();
        // The bank names as the page shows them (its creation completes the
        // utility buses' names).
        CreatePage(kXptAssign);
        const char *P = "Engineering Setup@Panel@Xpt Assign";
        char line[256];
        for (int r = 0; r < kXptBanks; r++) {
            if (r % 3 == 0)
                std::snprintf(line, sizeof line, "%s@Table Assign#%s,Main", P, XptTable[r].bank);
            else
                std::snprintf(line, sizeof line, "%s@Table Assign#%s,Sub %d", P, XptTable[r].bank, r % 14 + 1);
            answers.push_back(line);
        }
        std::snprintf(line, sizeof line, "%s@Audio Follow#%s", P, XptTable[0].bank);
        answers.push_back(line);
        CreatePage(kHome);
        flush_and_read();
    }
};

Setup &setup()
{
    static Setup s;
    return s;
}

double OpenNs = 0, HomeNs = 0;

void BM_OpenXptAssign(benchmark::State &state)
{
    // Opening with the answers, then back to the Home page, each round.
    OpenNs = setup().open_rounds(state, kXptAssign, kHome);
    if (OpenNs > 0 && HomeNs > 0)
        state.counters["xpt_to_home_ratio"] = OpenNs / HomeNs;
}

// The same steps with the Home page: the answers reach no page handler.
void BM_OpenHomeWithTheSameAnswers(benchmark::State &state)
{
    HomeNs = setup().open_rounds(state, kHome, kHome);
}

BENCHMARK(BM_OpenHomeWithTheSameAnswers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenXptAssign)->Unit(benchmark::kMicrosecond);

} // namespace
