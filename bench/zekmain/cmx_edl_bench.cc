// The other EDL text formats: writing a list and loading the file back one
// edit per step (assemble into an empty list) as the file console drives a
// load: 999 edits as CMX, 9,999 edits in each edit-controller dialect (the
// 2444 dialect carries edit numbers up to 999 only), and a CMX list of 9,999
// events as other systems write it (six-digit event numbers, eight-character
// reels, every tenth event a dissolve with its length after the D), timed
// against reading the same file's lines alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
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

// HH:MM:SS:FF of a 30-frame non-drop frame count.
std::string tc(long frames) {
    char t[16];
    std::snprintf(t, sizeof t, "%02ld:%02ld:%02ld:%02ld", frames / 108000 % 100, frames / 1800 % 60, frames / 30 % 60,
                  frames % 30);
    return t;
}

// A CMX list of `events` events with six-digit event numbers.
std::string sixDigitList(int events) {
    std::string s = "TITLE: SIX DIGITS\r\nFCM: NON-DROP FRAME\r\n";
    char line[128];
    const long hour = 108000;
    for (int n = 1; n <= events; n++) {
        const long rec = hour + (n - 1) * 100L, src = 2 * hour + (n % 500) * 30L;
        std::snprintf(line, sizeof line, "%06d  TAPE%04d V     C        %s %s %s %s\r\n", n, n % 100,
                      tc(src).c_str(), tc(src + 100).c_str(), tc(rec).c_str(), tc(rec + 100).c_str());
        if (n % 10 == 0) {
            std::snprintf(line, sizeof line, "%06d  TAPE%04d V     C        %s %s %s %s\r\n", n, n % 100,
                          tc(src).c_str(), tc(src).c_str(), tc(rec).c_str(), tc(rec).c_str());
            s += line;
            std::snprintf(line, sizeof line, "%06d  TAPE%04d V     D 012    %s %s %s %s\r\n", n, (n + 1) % 100,
                          tc(src).c_str(), tc(src + 100).c_str(), tc(rec).c_str(), tc(rec + 100).c_str());
        }
        s += line;
    }
    return s;
}

// The whole stepwise load of the list; the edits loaded, or 0 when the load
// failed.
uint32_t loadCmx(std::vector<uint8_t> &dst, FILE *f) {
    lm_edit_data *d = lm_initEditList(dst.data(), dst.size());
    LM_INFO_MNG_ASSEMBLE info{};
    if (lm_initAssembleLoad_CMX(d, f, &info, "0990") != 0) return 0;
    int r = LM_LOAD_MORE;
    while (r == LM_LOAD_MORE) r = lm_stepAssembleLoad_CMX(d, &info);
    return r == LM_LOAD_LAST ? reinterpret_cast<lm_list_info *>(d)->listLen : 0;
}

// Every line of the file read and nothing more: the floor of a load.
long readLines(FILE *f) {
    std::rewind(f);
    long lines = 0;
    int finish = 0;
    while (finish == 0) {
        LM_IN_CMX_EDIT l;
        lm_line_Read_CMX(f, &l, &finish);
        lines++;
    }
    return lines;
}

void BM_LoadCmx9999SixDigitStepwise(benchmark::State &state) {
    constexpr int kEvents = 9999;
    const std::string text = sixDigitList(kEvents);
    FILE *f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::fflush(f);
    std::vector<uint8_t> dst(static_cast<size_t>(kEvents + 8) * LM_CELL_SIZE);
    using clock = std::chrono::steady_clock;
    clock::duration loading{}, reading{};
    uint32_t loaded = 0;
    for (auto _ : state) {
        const auto t0 = clock::now();
        loaded = loadCmx(dst, f);
        const auto t1 = clock::now();
        benchmark::DoNotOptimize(readLines(f));
        const auto t2 = clock::now();
        loading += t1 - t0;
        reading += t2 - t1;
        if (loaded != kEvents) state.SkipWithError("load failed");
    }
    std::fclose(f);
    const double ratio = reading.count() > 0 ? double(loading.count()) / double(reading.count()) : 0.0;
    state.counters["edits"] = loaded;
    state.counters["file_bytes"] = static_cast<double>(text.size());
    state.counters["load_over_line_reading"] = ratio;
    std::printf("9,999 six-digit CMX events: stepwise load / reading the lines alone: %.1f\n", ratio);
}

void BM_WriteCmx999(benchmark::State &s) { write(s, kCmx, 999); }
void BM_LoadCmx999Stepwise(benchmark::State &s) { load(s, kCmx, 999); }
void BM_Write2444Edl9999(benchmark::State &s) { write(s, k2444, 9999); }
void BM_Load2444Edl9999Stepwise(benchmark::State &s) { load(s, k2444, 9999); }
void BM_Write2744Edl9999(benchmark::State &s) { write(s, k2744, 9999); }
void BM_Load2744Edl9999Stepwise(benchmark::State &s) { load(s, k2744, 9999); }
BENCHMARK(BM_WriteCmx999)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCmx999Stepwise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCmx9999SixDigitStepwise)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Write2444Edl9999)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load2444Edl9999Stepwise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write2744Edl9999)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load2744Edl9999Stepwise)->Unit(benchmark::kMillisecond);

}  // namespace
