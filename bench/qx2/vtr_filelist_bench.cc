// The Sort buttons of the DDR/VTR File List page on a full group of 5120
// file records: the page's exchange sort, beside std::sort of the same
// records by the same order in the same run, the ratio as a counter.
#include "qx2/pages/operation/pc_device_vtr_filelist.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using namespace ddrfile;

// 5120 records with spread numbers, names and update times.
const std::vector<DdrFileRecord> &records()
{
    static std::vector<DdrFileRecord> recs = [] {
        std::vector<DdrFileRecord> out(kMaxFiles);
        uint32_t x = 12345;
        for (int i = 0; i < kMaxFiles; i++) {
            x = x * 1103515245u + 12345u;
            unsigned day = 1 + (x >> 8) % 28, month = 1 + (x >> 13) % 12, hour = (x >> 17) % 24, minute = (x >> 3) % 60;
            char value[96];
            std::snprintf(value, sizeof value, "%u,%d,0x20%02u%02u%02u,0x%02u%02u0000,-1,clip%05u", x % 100000,
                          kMaxFiles, 7 + (x >> 20) % 10, month, day, hour, minute, (x >> 7) % 100000);
            DdrNotice n{};
            if (ddrvtr_parse_info(value, &n) != 0)
                std::abort();
            ddrvtr_make_record(n, i + 1, &out[static_cast<size_t>(i)]);
        }
        return out;
    }();
    return recs;
}

std::vector<DdrFileRecord *> pointers(std::vector<DdrFileRecord> &copy)
{
    std::vector<DdrFileRecord *> p;
    for (DdrFileRecord &r : copy)
        p.push_back(&r);
    return p;
}

double seconds_of(const std::function<void()> &fn, int rounds)
{
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; i++)
        fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void page_sort(SortOrder order)
{
    std::vector<DdrFileRecord> copy = records();
    std::vector<DdrFileRecord *> p = pointers(copy);
    ddrvtr_sort(p.data(), static_cast<int>(p.size()), order);
    benchmark::DoNotOptimize(p.data());
}

void std_sort(SortOrder order)
{
    std::vector<DdrFileRecord> copy = records();
    std::vector<DdrFileRecord *> p = pointers(copy);
    std::sort(p.begin(), p.end(), [order](const DdrFileRecord *a, const DdrFileRecord *b) {
        return ddrvtr_before(a, b, order);
    });
    benchmark::DoNotOptimize(p.data());
}

void BM_SortFullGroup(benchmark::State &state)
{
    auto order = static_cast<SortOrder>(state.range(0));
    for (auto _ : state)
        page_sort(order);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kMaxFiles);
    double page = seconds_of([&] { page_sort(order); }, 3);
    double plain = seconds_of([&] { std_sort(order); }, 3);
    state.counters["ratio_to_std_sort"] = plain > 0 ? page / plain : 0;
}
BENCHMARK(BM_SortFullGroup)->Arg(SORT_FILENO)->Arg(SORT_FILENAME)->Arg(SORT_UPDATE)->Unit(benchmark::kMillisecond);

void BM_StdSortFullGroup(benchmark::State &state)
{
    auto order = static_cast<SortOrder>(state.range(0));
    for (auto _ : state)
        std_sort(order);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kMaxFiles);
}
BENCHMARK(BM_StdSortFullGroup)->Arg(SORT_FILENO)->Arg(SORT_FILENAME)->Arg(SORT_UPDATE)->Unit(benchmark::kMillisecond);

} // namespace
