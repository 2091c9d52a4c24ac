// Frame-memory model: a full rebuild of two banks of 5760 registers, as
// after a "Max Register" on a fully stored frame memory with extended
// capacity (the register count, 90 full Register Status blocks, then the
// names of all 11520 registers, forming pairs of stills, main-only stills
// and clips whose sub channels lie in the extended bank), with thumbnails
// off; one waiting pass of the thumbnail fetcher over both full banks; and
// the folder table sorted again after a Folder Name Sense that renames all
// eleven user folders.
#include "qx2/framemem/fmctrl.h"
#include "qx2/framemem/framemem.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int kBank = FMEM_REG_LIMIT;
constexpr int kStills = 2880; // registers of each bank holding plain stills

// The File Name Sense value of every register of both banks.
std::vector<std::string> name_values()
{
    std::vector<std::string> v;
    char buf[64];
    for (int bank = 0; bank < 2; bank++)
        for (int i = 0; i < kBank; i++) {
            int number = (bank ? FMEM_EXT_BASE : 0) + i + 1;
            if (i < kStills && !bank)
                std::snprintf(buf, sizeof buf, "%d,01,%cp%04da", number, i % 2 ? 'S' : 'M', i / 2);
            else if (i < kStills)
                std::snprintf(buf, sizeof buf, "%d,01,Mx%04da", number, i);
            else
                std::snprintf(buf, sizeof buf, "%d,01,%cC%03d%04d", number, bank ? 'S' : 'M', (i - kStills) / 30,
                              (i - kStills) % 30 + 1);
            v.push_back(buf);
        }
    return v;
}

void tally(const char *path, const char *value) { FMCtrlProc(MSG_COMMAND, MsgArg(path), MsgArg(value), 0, 0); }

void rebuild(const std::vector<std::string> &names)
{
    static const std::string full(32, 'F');
    tally("16@Frame Mem@Status@Max Register", "5760");
    tally("Frame Mem@Status@Extended Capacity", "1");
    char path[64];
    for (int b : {0, 128})
        for (int k = 0; k < 45; k++) {
            std::snprintf(path, sizeof path, "16@Frame Mem@Status@Register Status@%d", b + k);
            tally(path, full.c_str());
        }
    for (const std::string &n : names)
        tally("16@Frame Mem@Status@File Name Sense", n.c_str());
}

void set_up()
{
    FMCtrl_Reset();
    Net_Reset();
    DEV_MySwr[0] = &DEV_Swr[0];
    SYS_MySwrMax = 1;
    SYS_FmemV6 = 1;
    GL_UnnecessaryThumb = 1;
    FMCtrl_InitClipStillList();
}

void BM_FullModelRebuildOfTwoBanks(benchmark::State &state)
{
    set_up();
    const std::vector<std::string> names = name_values();
    for (auto _ : state) {
        rebuild(names);
        state.PauseTiming();
        Net_Reset();
        state.ResumeTiming();
    }
    if (FMCtrl_GetStillNum() != kStills / 2 + kStills + 96 * 30 || FMCtrl_GetClipNum() != 96 ||
        FMCtrl_IsClipPair(0) != 1) {
        state.SkipWithError("the rebuilt model is not the one named");
        return;
    }
    state.counters["registers"] = benchmark::Counter(2.0 * kBank * static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate);
    state.counters["stills"] = FMCtrl_GetStillNum();
    state.counters["clips"] = FMCtrl_GetClipNum();
}
BENCHMARK(BM_FullModelRebuildOfTwoBanks)->Unit(benchmark::kMillisecond);

// Every register of both banks waiting for its thumbnail: one pass sorts
// them into the five classes (fetching is off, so all stay waiting).
void BM_ThumbnailWaitingPassOverTwoFullBanks(benchmark::State &state)
{
    set_up();
    rebuild(name_values());
    Net_Reset();
    for (auto _ : state)
        thumbnail_checkwait();
    int waiting = 0;
    for (int i = 0; i < kBank; i++)
        waiting += FmemReg[i].waiting + FmemReg2[i].waiting;
    if (waiting != 2 * kBank)
        state.SkipWithError("registers stopped waiting");
    state.counters["registers"] = benchmark::Counter(2.0 * kBank * static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate);
    Net_Reset();
}
BENCHMARK(BM_ThumbnailWaitingPassOverTwoFullBanks)->Unit(benchmark::kMillisecond);

// Two Folder Name Sense values naming the eleven user folders, each name
// different from the other value's, so that every tally changes them all
// and the table is sorted again.
std::string folder_names(char lead)
{
    static const int kOrder[] = {7, 3, 11, 1, 9, 5, 2, 10, 6, 4, 8};
    std::string v;
    char pair[32];
    for (int id = 1; id <= 11; id++) {
        std::snprintf(pair, sizeof pair, "%s%d,%c%02d", id > 1 ? "," : "", id, lead, kOrder[id - 1]);
        v += pair;
    }
    return v;
}

// CPU time of this thread in ns: the counters below stay true on a machine
// busy with other work.
double cpu_ns()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e9 + static_cast<double>(ts.tv_nsec);
}

// The whole Folder Name Sense handler with the sort, measured in the loop;
// in the same run: the handler for a value that changes no name (no sort),
// and std::sort alone on the same eleven entries as plain records. The
// counters give the three per-call times and sort_vs_std_sort, the time the
// handler spends sorting over the time std::sort takes.
void BM_FolderNameSenseResort(benchmark::State &state)
{
    set_up();
    const std::string values[2] = {folder_names('a'), folder_names('b')};
    const char *path = "16@Frame Mem@Status@Folder Name Sense";
    int k = 0;
    double t0 = cpu_ns();
    for (auto _ : state) {
        tally(path, values[k].c_str());
        k ^= 1;
    }
    const double handler = (cpu_ns() - t0) / static_cast<double>(state.iterations());
    if (FMCtrl_GetFolderNum() != 12) {
        state.SkipWithError("the folders are not all named");
        return;
    }
    const long n = std::max<long>(static_cast<long>(state.iterations()), 1000);
    const std::string same = values[k ^ 1];
    t0 = cpu_ns();
    for (long i = 0; i < n; i++)
        tally(path, same.c_str());
    const double unchanged = (cpu_ns() - t0) / static_cast<double>(n);
    // The entries the handler sorts, in the order they stand before a sort.
    std::vector<FolderEntry> plain(Folder_list.slot + 1, Folder_list.slot + 12);
    std::reverse(plain.begin(), plain.end());
    std::vector<FolderEntry> work;
    // All eleven are named, with names all different: the names decide.
    auto before = [](const FolderEntry &a, const FolderEntry &b) { return std::strcmp(a.name, b.name) < 0; };
    t0 = cpu_ns();
    for (long i = 0; i < n; i++) {
        work = plain;
        std::sort(work.begin(), work.end(), before);
        benchmark::DoNotOptimize(work.data());
    }
    const double baseline = (cpu_ns() - t0) / static_cast<double>(n);
    state.counters["handler_ns"] = handler;
    state.counters["unchanged_ns"] = unchanged;
    state.counters["std_sort_ns"] = baseline;
    state.counters["sort_vs_std_sort"] = (handler - unchanged) / baseline;
    Net_Reset();
}
BENCHMARK(BM_FolderNameSenseResort);

} // namespace
