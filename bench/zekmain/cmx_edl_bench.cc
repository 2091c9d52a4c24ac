// The other EDL text formats: writing a list and loading the file back one
// edit per step (assemble into an empty list) as the file console drives a
// load: 999 edits as CMX, 9,999 edits in each edit-controller dialect (the
// 2444 dialect carries edit numbers up to 999 only).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench/zekmain/edl_bench_list.h"
#include "zekmain/lm/lm_extraEdl.h"

namespace {

typedef int (*Writer)(lm_edit_data *, FILE *, int, int);
typedef int (*AssembleInit)(lm_edit_data *, FILE *, LM_INFO_MNG_ASSEMBLE *, const char *);
typedef int (*AssembleStep)(lm_edit_data *, LM_INFO_MNG_ASSEMBLE *);

struct Format {
    Writer write;
    AssembleInit init;
    AssembleStep step;
    const char *reel;  // recorder reel of the loaded edits
};

const Format kCmx{lm_dumpEDL_CMX, lm_initAssembleLoad_CMX, lm_stepAssembleLoad_CMX, "0990"};
const Format k2444{lm_dumpEDL2444, lm_initAssembleLoad_XJL2444, lm_stepAssembleLoad_XJL2444, "0001"};
const Format k2744{lm_dumpEDL2744, lm_initAssembleLoad_XJL2744, lm_stepAssembleLoad_XJL2744, "REC1"};

void write(benchmark::State &state, const Format &fmt, uint32_t edits) {
    std::vector<uint8_t> buf;
    lm_edit_data *l = edlbench::build(buf, edits);
    long bytes = 0;
    for (auto _ : state) {
        FILE *f = std::tmpfile();
        if (fmt.write(l, f, 1, static_cast<int>(edits)) != 0) state.SkipWithError("write failed");
        bytes = std::ftell(f);
        std::fclose(f);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.counters["edits_per_s"] =
        benchmark::Counter(static_cast<double>(edits) * state.iterations(), benchmark::Counter::kIsRate);
}

void load(benchmark::State &state, const Format &fmt, uint32_t edits) {
    std::vector<uint8_t> src;
    lm_edit_data *l = edlbench::build(src, edits);
    FILE *f = std::tmpfile();
    if (fmt.write(l, f, 1, static_cast<int>(edits)) != 0) {
        state.SkipWithError("write failed");
        std::fclose(f);
        return;
    }
    std::vector<uint8_t> dst(static_cast<size_t>(edits + 8) * LM_CELL_SIZE);
    uint32_t loaded = 0;
    for (auto _ : state) {
        lm_edit_data *d = lm_initEditList(dst.data(), dst.size());
        LM_INFO_MNG_ASSEMBLE info{};
        fmt.init(d, f, &info, fmt.reel);
        int r = LM_LOAD_MORE;
        while (r == LM_LOAD_MORE) r = fmt.step(d, &info);
        if (r != LM_LOAD_LAST) state.SkipWithError("load failed");
        loaded = reinterpret_cast<lm_list_info *>(d)->listLen;
    }
    std::fclose(f);
    state.counters["edits"] = loaded;
    state.counters["edits_per_s"] =
        benchmark::Counter(static_cast<double>(loaded) * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_WriteCmx999(benchmark::State &s) { write(s, kCmx, 999); }
void BM_LoadCmx999Stepwise(benchmark::State &s) { load(s, kCmx, 999); }
void BM_Write2444Edl9999(benchmark::State &s) { write(s, k2444, 9999); }
void BM_Load2444Edl9999Stepwise(benchmark::State &s) { load(s, k2444, 9999); }
void BM_Write2744Edl9999(benchmark::State &s) { write(s, k2744, 9999); }
void BM_Load2744Edl9999Stepwise(benchmark::State &s) { load(s, k2744, 9999); }
BENCHMARK(BM_WriteCmx999)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCmx999Stepwise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write2444Edl9999)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load2444Edl9999Stepwise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write2744Edl9999)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load2744Edl9999Stepwise)->Unit(benchmark::kMillisecond);

}  // namespace
