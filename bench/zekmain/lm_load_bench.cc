// How the cost of an edit grows with the list: a stepwise load of an
// edit-controller list (2744 dialect, assembled into an empty list) and the
// filling of an empty list edit by edit (lm_storeEdit at the tail), each of
// 999 and of 9,999 edits in the same run. The counters give the per-edit
// cost of the 999-edit list and the ratio of the 9,999-edit list's per-edit
// cost to it. The two lists are timed by the thread's processor time, which
// other work on the machine does not stretch.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/zekmain/edl_bench_list.h"
#include "bench/zekmain/thread_clock.h"
#include "zekmain/lm/lm_extraEdl.h"

namespace {

using Clock = benchclock::ThreadClock;

constexpr uint32_t kSmall = 999, kLarge = 9999;

double us(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void report(benchmark::State &state, const char *what, Clock::duration small, Clock::duration large) {
    const double it = static_cast<double>(state.iterations());
    const double perSmall = us(small) / it / kSmall, perLarge = us(large) / it / kLarge;
    const double ratio = perSmall > 0 ? perLarge / perSmall : 0;
    state.counters["us_per_edit_999"] = perSmall;
    state.counters["us_per_edit_9999"] = perLarge;
    state.counters["ratio_9999_over_999"] = ratio;
    std::printf("%s: 999 edits %.2f us/edit (%.0f edits/s), 9,999 edits %.2f us/edit (%.0f edits/s), ratio %.2f\n",
                what, perSmall, 1e6 / perSmall, perLarge, 1e6 / perLarge, ratio);
}

// A written list of `edits` edits and room to load it.
struct LoadCase {
    FILE *file = std::tmpfile();
    std::vector<uint8_t> dst;
    explicit LoadCase(uint32_t edits) : dst(static_cast<size_t>(edits + 8) * LM_CELL_SIZE) {
        std::vector<uint8_t> src;
        lm_edit_data *l = edlbench::build(src, edits);
        lm_dumpEDL2744(l, file, 1, static_cast<int>(edits));
    }
    ~LoadCase() { std::fclose(file); }
    // The edits loaded, 0 when the load failed.
    uint32_t load() {
        lm_edit_data *d = lm_initEditList(dst.data(), dst.size());
        LM_INFO_MNG_ASSEMBLE info{};
        if (lm_initAssembleLoad_XJL2744(d, file, &info, "REC1") != 0) return 0;
        int r = LM_LOAD_MORE;
        while (r == LM_LOAD_MORE) r = lm_stepAssembleLoad_XJL2744(d, &info);
        return r == LM_LOAD_LAST ? reinterpret_cast<lm_list_info *>(d)->listLen : 0;
    }
};

void BM_LoadStepwiseGrowth(benchmark::State &state) {
    LoadCase small(kSmall), large(kLarge);
    Clock::duration ts{}, tl{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const uint32_t a = small.load();
        const auto t1 = Clock::now();
        const uint32_t b = large.load();
        const auto t2 = Clock::now();
        if (a != kSmall || b != kLarge) state.SkipWithError("load failed");
        ts += t1 - t0;
        tl += t2 - t1;
    }
    report(state, "stepwise 2744 load", ts, tl);
}
BENCHMARK(BM_LoadStepwiseGrowth)->Unit(benchmark::kMillisecond);

std::unique_ptr<DC_DATA> cut(uint16_t no) {
    auto dc = std::make_unique<DC_DATA>();
    lm_initDC(dc.get());
    dc->edt_num = no;
    dc->bkg.eff_typ = DM_EFF_CUT;
    const int32_t t0 = 2160000 + 600 * no;
    for (DC_SRC *s : {&dc->bkg.rec, &dc->bkg.aroll}) {
        s->time = {0x40003, t0, t0 + 600, 600, 1000, 0, TC_TYPE_30ND, 0, 0};
        s->tmpxpt = {0xFFFF, 0xFFFF};
    }
    dc->bkg.aroll.id = 1;
    std::snprintf(dc->bkg.rec.reel, 8, "RL00");
    std::snprintf(dc->bkg.aroll.reel, 8, "RL01");
    dc->emd.type = 1;
    return dc;
}

void BM_StoreGrowth(benchmark::State &state) {
    std::vector<std::unique_ptr<DC_DATA>> dcs;
    for (uint16_t no = 1; no <= kLarge; no++) dcs.push_back(cut(no));
    std::vector<uint8_t> small(static_cast<size_t>(kSmall + 8) * LM_CELL_SIZE);
    std::vector<uint8_t> large(static_cast<size_t>(kLarge + 8) * LM_CELL_SIZE);
    auto fill = [&](uint32_t edits) {
        std::vector<uint8_t> &buf = edits == kSmall ? small : large;
        lm_edit_data *l = lm_initEditList(buf.data(), buf.size());
        for (uint32_t i = 0; i < edits; i++)
            if (lm_storeEdit(l, dcs[i].get(), LM_EDITNO_LAST) != 0) return false;
        return true;
    };
    Clock::duration ts{}, tl{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const bool a = fill(kSmall);
        const auto t1 = Clock::now();
        const bool b = fill(kLarge);
        const auto t2 = Clock::now();
        if (!a || !b) state.SkipWithError("store failed");
        ts += t1 - t0;
        tl += t2 - t1;
    }
    report(state, "storing at the tail", ts, tl);
}
BENCHMARK(BM_StoreGrowth)->Unit(benchmark::kMillisecond);

}  // namespace
