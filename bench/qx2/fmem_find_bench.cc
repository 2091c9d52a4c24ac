// The frame-memory Find over a hard-disk folder of 20,000 still files: a
// whole-name search on side A leaves the empty shown folder for the next
// folder of the store, whose find answers with 20,000 files (two switchers'
// host folders, both banks, 5,000 numbers each; the files of both switchers
// pair up into one found entry) that are filed into the find list one by
// one; at its end the index lists and rows are built and the last still
// matches, so the side takes the folder over. Beside it, in the same run,
// a plain sort of the same 20,000 names, the least any listing must do.
// The ratio of the two is printed as a counter ("ratio_to_plain_sort").
#include "qx2/framemem/file.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/framemem/framemem.h"
#include "qx2/pages/file/fmem_file_find.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kNumbers = 5000;
constexpr char kFolder[] = "/mnt/data/user/root/SYSTEM/FMEMFOL/NEWS/";

const std::vector<std::string> &paths()
{
    static const std::vector<std::string> p = [] {
        std::vector<std::string> v;
        char buf[160];
        for (int host = 1; host <= 2; host++)
            for (int bank = 0; bank < 2; bank++)
                for (int n = 1; n <= kNumbers; n++) {
                    // Three digits after "_" below 1000, four without it.
                    std::snprintf(buf, sizeof buf, n < 1000 ? "%sSWR000D00%d/M%c%05d.%s_%03d.SFM" : "%sSWR000D00%d/M%c%05d.%s%04d.SFM",
                                  kFolder, host, bank ? 'X' : 'S', n, bank ? "FMEX" : "FMEM", n);
                    v.push_back(buf);
                }
        return v;
    }();
    return p;
}

void setup()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "/mnt/data/");
    static const char *const names[2] = {"SWR1", "SWR2"}, *const hosts[2] = {"SWR001D001", "SWR001D002"};
    for (int i = 0; i < 2; i++) {
        std::snprintf(DEV_Swr[i].name, sizeof DEV_Swr[i].name, "%s", names[i]);
        std::snprintf(DEV_Swr[i].hostname, sizeof DEV_Swr[i].hostname, "%s", hosts[i]);
        DEV_MySwr[i] = &DEV_Swr[i];
    }
    SYS_MySwrMax = 2;
    SYS_FmemRegMax = FMEM_REG_LIMIT;
    RegionTables_Reset();
    PaneRegion_InitID(fmem::FMEM_ROW);
    // Switcher 1 the reference, switcher 2 selected.
    for (PaneChoice *b = RegionBtn[fmem::FMEM_ROW].buttons; b && b->id >= 0; b++)
        b->state = b == RegionBtn[fmem::FMEM_ROW].buttons ? 2 : 1;
}

// Side A on the hard disk's empty default folder, NEWS the next folder, a
// whole-name search for the last still running on NEWS.
void start_search()
{
    fmem::lists_Reset();
    fmem::find_Reset();
    file_lists_Reset();
    File_Reset();
    Net_Reset();
    DevA = fmem::DevA_OLD = STORE_HDD;
    fmem::FolListHDDMax[0] = 2;
    std::snprintf(fmem::FolListHDD[0][0].name, sizeof fmem::FolListHDD[0][0].name, "DEFAULT");
    std::snprintf(fmem::FolListHDD[0][1].name, sizeof fmem::FolListHDD[0][1].name, "NEWS");
    fmem::Sort_Find_ABC = 0;
    char last[16];
    std::snprintf(last, sizeof last, "S%05d", kNumbers);
    if (fmem::fmem_find_exec(last) != 1)
        std::abort();
}

void BM_FindInAFolderOf20000Stills(benchmark::State &state)
{
    setup();
    const std::vector<std::string> &files = paths();
    double find_ns = 1e300;
    for (auto _ : state) {
        state.PauseTiming();
        start_search();
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        for (const std::string &p : files)
            fmem::find_find_tly(p.c_str(), "01.02.2026 10:00");
        fmem::find_find_end_tly();
        find_ns = std::min(find_ns, std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count());
        state.PauseTiming();
        if (fmem::ListA.size() != static_cast<size_t>(kNumbers) || ListSelA != kNumbers - 1)
            std::abort();
        state.ResumeTiming();
    }
    // The plain sort of the same names in the same run.
    std::vector<std::string> names;
    for (const std::string &p : files)
        names.push_back(p.substr(p.rfind('/') + 2));
    double sort_ns = 1e300;
    for (int round = 0; round < 5; round++) {
        std::vector<std::string> copy = names;
        auto t0 = std::chrono::steady_clock::now();
        std::sort(copy.begin(), copy.end());
        benchmark::DoNotOptimize(copy.data());
        sort_ns = std::min(sort_ns, std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count());
    }
    double ratio = sort_ns > 0 ? find_ns / sort_ns : 0;
    state.counters["ratio_to_plain_sort"] = ratio;
    std::printf("find of %zu still files: %.3f ms, plain sort %.3f ms, ratio %.1f\n", files.size(), find_ns / 1e6,
                sort_ns / 1e6, ratio);
}
BENCHMARK(BM_FindInAFolderOf20000Stills)->Unit(benchmark::kMillisecond);

} // namespace
