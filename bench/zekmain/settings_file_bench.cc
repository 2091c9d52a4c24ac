// Loading and saving a full initial-condition file (every area: system,
// execution, EDL, the three device assignments, GPI, aux setup, the twenty
// function-key programs of 100 steps each, menu display and the keyboard
// assignment) through the editor's own XML writer and reader, on streams in
// memory so that the disk does not enter the figures. Each pass is timed in
// the same run against its floor, the same bytes read or written plainly
// through a stream of the same kind, and the ratio is printed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/zekmain/thread_clock.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/file_utility/fu_InitAuxSetup.h"
#include "zekmain/file_utility/key_InitKeyFunc.h"

namespace {

using benchclock::ThreadClock;

struct Records {
    _ZEK_INIT_DATA init;
    _ZEK_AUXSETUP_DATA aux;
};

// The editor's defaults with every function-key program filled: a label and
// 100 steps cycling through the functions that have names.
Records &full_records()
{
    static Records *r = [] {
        auto *rec = new Records;
        std::memset(static_cast<void *>(rec), 0, sizeof *rec);
        zek_init_data_init(&rec->init, 1);
        zek_auxsetup_data_init(&rec->aux);
        std::vector<uint16_t> named;
        for (uint32_t id = 0; id <= 0xFFFF && named.size() < 400; id++)
            if (fu_getNameFromFuncID(static_cast<uint16_t>(id)) != nullptr)
                named.push_back(static_cast<uint16_t>(id));
        if (named.empty())
            std::abort();
        for (int k = 0; k < ZEK_PFK_MAX; k++) {
            ZEK_PFK_BUF &key = rec->init.PFK_Data.pfk[k];
            std::snprintf(reinterpret_cast<char *>(key.label), sizeof key.label, "PROG%02u",
                          static_cast<unsigned>(k + 1) % 100u);
            key.step = 100;
            key.loop = static_cast<uint16_t>(k * 37 % 1000);
            for (int i = 0; i < 100; i++)
                key.key[i] = named[static_cast<size_t>(k * 100 + i) % named.size()];
        }
        return rec;
    }();
    return *r;
}

constexpr const char *kTime = "Wed Dec 16 13:00:00 2026\n";
constexpr const char *kModel = "ZEK";
constexpr const char *kVersion = "1.00";

// The file's bytes, as the editor writes them.
const std::string &file_bytes()
{
    static const std::string text = [] {
        char *buf = nullptr;
        size_t len = 0;
        FILE *out = open_memstream(&buf, &len);
        if (out == nullptr)
            std::abort();
        const Records &r = full_records();
        if (fu_saveInitAuxSetup_Segment(out, &r.init, &r.aux, nullptr, kTime, kModel, kVersion, FU_SEG_INIT_ALL) != 0)
            std::abort();
        std::fclose(out);
        std::string t(buf, len);
        std::free(buf);
        return t;
    }();
    return text;
}

// The bytes of the run, and the pass's time over its floor's as a counter
// and printed.
void finish(const char *what, ThreadClock::duration work, ThreadClock::duration floor, benchmark::State &state)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file_bytes().size()));
    const double ratio = floor.count() > 0 ? double(work.count()) / double(floor.count()) : 0.0;
    state.counters["over_plain"] = ratio;
    std::printf("%s of a %zu-byte initial-condition file / the same bytes plainly: %.1f\n", what,
                file_bytes().size(), ratio);
}

// The file read into the records, against reading its bytes plainly.
void BM_LoadInitialConditionFile(benchmark::State &state)
{
    std::string text = file_bytes();
    static Records loaded;
    std::vector<char> plain(text.size() + 1);
    ThreadClock::duration load{}, floor{};
    for (auto _ : state) {
        const auto t0 = ThreadClock::now();
        FILE *in = fmemopen(text.data(), text.size(), "r");
        char time[FU_HEADER_TEXT_SIZE], model[FU_HEADER_TEXT_SIZE], version[FU_HEADER_TEXT_SIZE];
        int rc = fu_loadInitAuxSetup(in, &loaded.init, &loaded.aux, nullptr, time, model, version);
        std::fclose(in);
        const auto t1 = ThreadClock::now();
        FILE *raw = fmemopen(text.data(), text.size(), "r");
        size_t got = std::fread(plain.data(), 1, plain.size(), raw);
        std::fclose(raw);
        const auto t2 = ThreadClock::now();
        if (rc != 0 || got != text.size()) {
            state.SkipWithError("the file did not load");
            break;
        }
        benchmark::DoNotOptimize(loaded);
        benchmark::DoNotOptimize(plain.data());
        load += t1 - t0;
        floor += t2 - t1;
    }
    finish("load", load, floor, state);
}
BENCHMARK(BM_LoadInitialConditionFile)->Unit(benchmark::kMicrosecond);

// The records written as the file, against writing its bytes plainly.
void BM_SaveInitialConditionFile(benchmark::State &state)
{
    const std::string &text = file_bytes();
    const Records &r = full_records();
    std::vector<char> out(text.size() * 2);
    ThreadClock::duration save{}, floor{};
    for (auto _ : state) {
        const auto t0 = ThreadClock::now();
        FILE *f = fmemopen(out.data(), out.size(), "w");
        int rc = fu_saveInitAuxSetup_Segment(f, &r.init, &r.aux, nullptr, kTime, kModel, kVersion, FU_SEG_INIT_ALL);
        long written = std::ftell(f);
        std::fclose(f);
        const auto t1 = ThreadClock::now();
        FILE *raw = fmemopen(out.data(), out.size(), "w");
        size_t put = std::fwrite(text.data(), 1, text.size(), raw);
        std::fclose(raw);
        const auto t2 = ThreadClock::now();
        if (rc != 0 || written != static_cast<long>(text.size()) || put != text.size()) {
            state.SkipWithError("the file was not written whole");
            break;
        }
        benchmark::DoNotOptimize(out.data());
        save += t1 - t0;
        floor += t2 - t1;
    }
    finish("save", save, floor, state);
}
BENCHMARK(BM_SaveInitialConditionFile)->Unit(benchmark::kMicrosecond);

} // namespace
