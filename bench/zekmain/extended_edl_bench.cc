// Extended EDL text: writing a list of 9,999 edits to a file, and loading
// that file back one edit per step (assemble into an empty list), as the
// file console drives a load.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/zekmain/edl_bench_list.h"
#include "zekmain/lm/lm_extraEdl.h"

namespace {

constexpr uint32_t kEdits = 9999;
// Same room as the list edlbench::build lays out, 9,999 + 8 = 10,007 cells; change the two
// together.
constexpr uint32_t kCells = kEdits + 8;

// The list lives inside buf, so buf must outlive the returned pointer and must not be resized.
lm_edit_data *build(std::vector<uint8_t> &buf) { return edlbench::build(buf, kEdits); }

void BM_WriteExtendedEdl9999(benchmark::State &state) {
    std::vector<uint8_t> buf;
    lm_edit_data *l = build(buf);
    long bytes = 0;
    for (auto _ : state) {
        // A new file per pass starts at offset 0, so ftell gives the size of one dump; opening and
        // closing it are timed too.
        FILE *f = std::tmpfile();
        // SkipWithError does not leave the function, so the file is still closed below.
        if (lm_dumpEDL(l, f, 1, static_cast<int>(kEdits)) != 0) state.SkipWithError("write failed");
        bytes = std::ftell(f);
        std::fclose(f);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.counters["edits_per_s"] = benchmark::Counter(static_cast<double>(kEdits) * state.iterations(),
                                                       benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WriteExtendedEdl9999)->Unit(benchmark::kMillisecond);

void BM_LoadExtendedEdl9999Stepwise(benchmark::State &state) {
    std::vector<uint8_t> src;
    lm_edit_data *l = build(src);
    // Written once before the timed loop, so only loading is measured.
    FILE *f = std::tmpfile();
    if (lm_dumpEDL(l, f, 1, static_cast<int>(kEdits)) != 0) {
        state.SkipWithError("write failed");
        std::fclose(f);
        return;
    }
    // Allocated once; each pass makes the list anew in the same storage.
    std::vector<uint8_t> dst(static_cast<size_t>(kCells) * LM_CELL_SIZE);
    uint32_t loaded = 0;
    for (auto _ : state) {
        lm_edit_data *d = lm_initEditList(dst.data(), dst.size());
        LM_INFO_MNG_ASSEMBLE info{};
        lm_initAssembleLoad_NKF6434(d, f, &info, "REC1");
        // Starts as LM_LOAD_MORE to enter the loop; any other result ends it, and only
        // LM_LOAD_LAST counts as success.
        int r = LM_LOAD_MORE;
        while (r == LM_LOAD_MORE) r = lm_stepAssembleLoad_NKF6434(d, &info);
        if (r != LM_LOAD_LAST) state.SkipWithError("load failed");
        loaded = reinterpret_cast<lm_list_info *>(d)->listLen;
    }
    std::fclose(f);
    state.counters["edits"] = loaded;
    state.counters["edits_per_s"] = benchmark::Counter(static_cast<double>(kEdits) * state.iterations(),
                                                       benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoadExtendedEdl9999Stepwise)->Unit(benchmark::kMillisecond);

}  // namespace
