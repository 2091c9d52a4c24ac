// A whole pairwise clean-up job: 300 cut edits on one recorder reel, each
// recording over the second half of the edit before it and every tenth one
// lying inside an earlier edit, cleaned up from the initialising call to the
// last step. Each run starts from a fresh copy of the same list.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "zekmain/dm_data/dc_data.h"
#include "zekmain/lm/lm.h"
#include "zekmain/lm/lm_jobs.h"

namespace {

constexpr uint32_t kEdits = 300;
constexpr uint32_t kCells = 1024;
constexpr int32_t kT0 = 216000;  // 01:00:00:00, 30 frames non-drop

void source(DC_SRC *s, uint8_t id, int32_t in, int32_t dur) {
    s->id = id;
    std::snprintf(s->reel, sizeof(s->reel), "RL%02u", id);
    s->time.in = in;
    s->time.out = in + dur;
    s->time.dur = dur;
    s->time.tctype = TC_TYPE_30ND;
    s->time.dmc = 1000;
    s->time.set_map = 0x40003;
    s->tmpxpt.swer = 0xFFFF;
    s->tmpxpt.mixer = 0xFFFF;
    s->fmfile.dur = -1;
}

// The list every run cleans up.
const std::vector<uint8_t> &template_list() {
    static std::vector<uint8_t> buf;
    if (!buf.empty()) return buf;
    buf.assign(static_cast<size_t>(kCells) * LM_CELL_SIZE, 0);
    lm_edit_data *l = lm_initEditList(buf.data(), buf.size());
    auto dc = std::make_unique<DC_DATA>();
    for (uint32_t n = 1; n <= kEdits; n++) {
        *dc = DC_DATA{};
        lm_initDC(dc.get());
        dc->edt_num = n;
        dc->edt_sts = 3;
        dc->bkg.eff_typ = DM_EFF_CUT;
        const bool inside = n % 10 == 0;
        const int32_t in = inside ? kT0 + 300 * static_cast<int32_t>(n - 5) + 100 : kT0 + 300 * static_cast<int32_t>(n);
        const int32_t dur = inside ? 50 : 600;
        source(&dc->bkg.rec, 0, in, dur);
        dc->bkg.rec.fmfile.dur = 0;
        source(&dc->bkg.aroll, 1, 1000, dur);
        dc->emd.type = 1;
        dc->emd.v_map = 1;
        if (lm_storeEdit(l, dc.get(), LM_EDITNO_LAST) != 0) std::fprintf(stderr, "[template_list] store %u failed\n", n);
    }
    return buf;
}

void BM_PairwiseCleanUp300(benchmark::State &state) {
    const std::vector<uint8_t> &tpl = template_list();
    std::vector<uint8_t> work(tpl.size());
    int64_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(work.data(), tpl.data(), tpl.size());
        lm_edit_data *l = reinterpret_cast<lm_edit_data *>(work.data());
        state.ResumeTiming();
        lm_info_cleanup info;
        if (lm_initCleanUp(l, 1, kEdits, &info) != 0) {
            state.SkipWithError("initialisation failed");
            break;
        }
        while (info.finishCount < info.totalCount) {
            if (lm_stepCleanUp(l, &info) < 0) {
                state.SkipWithError("a step failed");
                break;
            }
            steps++;
        }
        benchmark::DoNotOptimize(info.finishCount);
    }
    state.counters["steps_per_job"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PairwiseCleanUp300)->Unit(benchmark::kMillisecond);

}  // namespace
