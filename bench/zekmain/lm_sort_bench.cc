// The four stepwise sorts of a list of 9,999 edits in shuffled order: edit
// number and B mode (merge passes), timecode and C mode (insertion chain),
// each from the initialising call through the relinking last step.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "zekmain/lm/lm_jobs.h"

namespace {

constexpr size_t kListBytes = 10u * 1024 * 1024;
constexpr int32_t kT0 = 2160000;

struct Shuffled {
    std::vector<uint8_t> pristine = std::vector<uint8_t>(kListBytes);
    std::vector<uint8_t> work = std::vector<uint8_t>(kListBytes);
    lm_edit_data *l = nullptr;
    Shuffled() {
        lm_edit_data *p = lm_initEditList(pristine.data(), pristine.size());
        std::vector<uint16_t> order;
        for (uint16_t n = 1; n <= LM_EDITNO_MAX; n++) order.push_back(n);
        std::mt19937 rng(9999);
        std::shuffle(order.begin(), order.end(), rng);
        auto dc = std::make_unique<DC_DATA>();
        for (uint16_t no : order) {
            lm_initDC(dc.get());
            dc->edt_num = no;
            dc->bkg.eff_typ = DM_EFF_CUT;
            const int32_t slot = static_cast<int32_t>(rng() % 5000);
            for (DC_SRC *s : {&dc->bkg.rec, &dc->bkg.aroll}) {
                s->time = {0x40003, kT0 + 60 * slot, kT0 + 60 * slot + 60, 60, 1000, 0, TC_TYPE_30ND, 0, 0};
                s->tmpxpt = {0xFFFF, 0xFFFF};
            }
            dc->bkg.aroll.id = 1;
            std::snprintf(dc->bkg.rec.reel, 8, "RL00");
            std::snprintf(dc->bkg.aroll.reel, 8, "RL%02u", static_cast<unsigned>(1 + rng() % 20));
            dc->emd.type = 1;
            dc->emd.v_map = 1;
            if (lm_storeEdit(p, dc.get(), LM_EDITNO_LAST) != 0) break;
        }
        l = reinterpret_cast<lm_edit_data *>(work.data());
    }
    void reset() { std::memcpy(work.data(), pristine.data(), kListBytes); }
};

Shuffled &shuffled() {
    static Shuffled s;
    return s;
}

enum Kind { kEditNo, kTC, kBmode, kCmode };

int sort_once(lm_edit_data *l, Kind k, std::vector<uint8_t> &buf) {
    lm_sort_info info{};
    int r;
    switch (k) {
    case kEditNo: r = lm_initSortEDLByEditNo(l, &info); break;
    case kTC: r = lm_initSortEDLByTC(l, &info, "RL00"); break;
    case kBmode: r = lm_initSortEDLByBmode(l, &info); break;
    default: r = lm_initSortEDLByCmode(l, &info); break;
    }
    if (r != 0) return r;
    buf.resize(info.buffSize);
    info.pSortBuff = buf.data();
    while (info.finishSteps < info.totalSteps) {
        switch (k) {
        case kEditNo: r = lm_stepSortEDLByEditNo(l, &info); break;
        case kTC: r = lm_stepSortEDLByTC(l, &info, "RL00"); break;
        case kBmode: r = lm_stepSortEDLByBmode(l, &info); break;
        default: r = lm_stepSortEDLByCmode(l, &info); break;
        }
        if (r != 0) return r;
    }
    return 0;
}

void BM_Sort(benchmark::State &state) {
    Shuffled &s = shuffled();
    const Kind k = static_cast<Kind>(state.range(0));
    std::vector<uint8_t> buf;
    for (auto _ : state) {
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
        if (sort_once(s.l, k, buf) != 0) state.SkipWithError("sort failed");
    }
    state.SetItemsProcessed(state.iterations() * lm_getListNum(s.l));
    static const char *names[] = {"edit number", "timecode", "B mode", "C mode"};
    state.SetLabel(names[k]);
}
BENCHMARK(BM_Sort)->Arg(kEditNo)->Arg(kTC)->Arg(kBmode)->Arg(kCmode)->Unit(benchmark::kMillisecond);

}  // namespace
