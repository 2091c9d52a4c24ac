// The Effect status page over 99 register reports: one list notification
// of each effect register 1 to 99 (held in a region each, every seventh
// locked) goes through the register cache, which reports it to the open
// page; the page rebuilds its status table at every report, and a tick
// then redraws the detail panel, the grid and the buttons. Beside it the
// same 99 notifications through the register cache alone (no page
// listening), and the ratio of the two.
//
// Then a VQE wipe pattern change: M/E-1's pattern notification, 2861 and
// 2801 in turn, goes through the dispatcher to the open VQE Wipe Modify
// page (which releases and subscribes the channels' position, size and
// crop items and greys its buttons for the pattern) and to the 2ch pattern
// page (which removes the old pattern's modifier items and adds the new
// one's); a tick redraws, and the lines the page queued are written and
// read at the peer. Beside it the same notifications with the Home page
// open, and the ratio of each page to that.
#include "bench/qx2/support/page_bench.h"
#include "qx2/pages/effect/effect_model.h"
#include "qx2/pages/effect/effect_status.h"
#include "qx2/pages/me/me_vqewipe.h"
#include "qx2/pages/me/me_vqewipe_pages.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Reports {
    std::vector<std::string> paths, values;
    Reports()
    {
        char line[128];
        for (int n = 1; n <= 99; n++) {
            int region = n % effreg::EFFECT_REGION_COUNT;
            paths.push_back(std::string("Effect@Effect@Attribute@List@") + effreg::EffectRegion[region].name);
            std::snprintf(line, sizeof line, "%d,,REG%d,%s,,30", n, n, n % 7 ? "" : "L");
            values.push_back(line);
        }
    }
    // M/E-1's list as the daemon's first answer leaves it: every register
    // empty (the page looks a report up in the register's first region,
    // M/E-1 while it is held nowhere).
    static void seed()
    {
        const char *path = "Effect@Effect@Attribute@List@M/E-1";
        char v[32];
        for (int n = 1; n <= 99; n++) {
            std::snprintf(v, sizeof v, "%d,E,,,,0", n);
            SendMessage(MSG_COMMAND, MsgArg(path), MsgArg(v), Hash(path), 0);
        }
    }
    void send(int round) const
    {
        // Alternate the names so that every notification is a change.
        for (size_t i = 0; i < paths.size(); i++) {
            std::string v = values[i];
            if (round & 1)
                v.replace(v.find(",REG"), 4, ",ALT");
            SendMessage(MSG_COMMAND, MsgArg(paths[i].c_str()), MsgArg(v.c_str()), Hash(paths[i].c_str()), 0);
        }
    }
};

Reports &reports()
{
    static Reports r;
    return r;
}

page_bench::Stage &stage()
{
    static page_bench::Stage s;
    return s;
}

double PageNs = 0, CacheNs = 0;

// Sends the 99 reports and a tick every iteration with `page` open; the
// mean time of an iteration.
double run(benchmark::State &state, uint32_t page)
{
    page_bench::Stage &s = stage();
    Register_ResetCache();
    Reports::seed();
    CreatePage(page);
    s.flush_and_read();
    int round = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        reports().send(round++);
        SendMessage(MSG_TICK, 10, 0, 0, 0);
        benchmark::DoNotOptimize(effstatus::EffectStatus[98].empty);
    }
    double total = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    state.counters["reports"] = 99;
    return state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0;
}

void BM_EffectStatus99Reports(benchmark::State &state)
{
    PageNs = run(state, 0x62000000);
    if (effstatus::EffectStatus[98].empty)
        state.SkipWithError("the page did not take the reports");
    CreatePage(0x00110000);
    stage().flush_and_read();
}
BENCHMARK(BM_EffectStatus99Reports)->Unit(benchmark::kMicrosecond);

// The same reports through the register cache alone, on the Home page.
void BM_RegisterCacheOnly99(benchmark::State &state)
{
    CacheNs = run(state, 0x00110000);
    if (PageNs > 0 && CacheNs > 0)
        state.counters["page_to_cache_ratio"] = PageNs / CacheNs;
}
BENCHMARK(BM_RegisterCacheOnly99)->Unit(benchmark::kMicrosecond);

// ---- VQE wipe pattern change

constexpr uint32_t kModifyPage = 0x11650000, kPatternPage = 0x11620000, kHomePage = 0x00110000;
double ModifyNs = 0, PatternPageNs = 0;

// M/E-1's pattern as the daemon notifies it.
void pattern(const char *number)
{
    char path[] = "M/E-1@VQE Wipe@Pattern Select@Pattern";
    char value[8];
    std::snprintf(value, sizeof value, "%s", number);
    SendMessage(MSG_COMMAND, MsgArg(path), MsgArg(value), Hash(path), 0);
}

// Every iteration one pattern change (2861 and 2801 in turn) with `page`
// open, a tick, and the queued lines written and read at the peer; the mean
// time of an iteration, and the lines of the last change.
double pattern_changes(benchmark::State &state, uint32_t page, int *lines)
{
    page_bench::Stage &s = stage();
    const int saved_sub = SYS_DWSubEnable;
    SYS_DWSubEnable = 1;
    CreatePage(page);
    pattern("2861");
    SendMessage(MSG_TICK, 10, 0, 0, 0);
    s.flush_and_read();
    int round = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        pattern(round++ & 1 ? "2861" : "2801");
        SendMessage(MSG_TICK, 10, 0, 0, 0);
        *lines = s.flush_and_read();
    }
    double total = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    SYS_DWSubEnable = saved_sub;
    state.counters["lines_per_change"] = *lines;
    return state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0;
}

// The last pattern the loop sent: 2801 after an odd number of rounds.
const char *last_pattern(const benchmark::State &state) { return state.iterations() & 1 ? "2801" : "2861"; }

void BM_VqeWipeModifyPatternChange(benchmark::State &state)
{
    me_vqewipe_modify_reset();
    int lines = 0;
    ModifyNs = pattern_changes(state, kModifyPage, &lines);
    if (me_vqewipe_modify_view().pattern != std::atoi(last_pattern(state)) || lines == 0)
        state.SkipWithError("the Modify page did not take the pattern changes");
    CreatePage(kHomePage);
    stage().flush_and_read();
}
BENCHMARK(BM_VqeWipeModifyPatternChange)->Unit(benchmark::kMicrosecond);

void BM_VqeWipePatternPageChange(benchmark::State &state)
{
    me_vqewipe_ptnmodifier_reset();
    int lines = 0;
    PatternPageNs = pattern_changes(state, kPatternPage, &lines);
    if (std::strcmp(me_vqewipe_ptnmodifier_pattern(), last_pattern(state)) != 0 || lines == 0)
        state.SkipWithError("the pattern page did not take the pattern changes");
    CreatePage(kHomePage);
    stage().flush_and_read();
}
BENCHMARK(BM_VqeWipePatternPageChange)->Unit(benchmark::kMicrosecond);

// The same pattern changes with the Home page open.
void BM_PatternChangeOnHome(benchmark::State &state)
{
    int lines = 0;
    const double home = pattern_changes(state, kHomePage, &lines);
    if (home > 0 && ModifyNs > 0)
        state.counters["modify_to_home_ratio"] = ModifyNs / home;
    if (home > 0 && PatternPageNs > 0)
        state.counters["pattern_page_to_home_ratio"] = PatternPageNs / home;
}
BENCHMARK(BM_PatternChangeOnHome)->Unit(benchmark::kMicrosecond);

} // namespace
