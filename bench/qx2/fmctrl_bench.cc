// Frame-memory model: a full rebuild of two banks of 5760 registers, as
// after a "Max Register" on a fully stored frame memory with extended
// capacity (the register count, 90 full Register Status blocks, then the
// names of all 11520 registers, forming pairs of stills, main-only stills
// and clips whose sub channels lie in the extended bank), with thumbnails
// off; and one waiting pass of the thumbnail fetcher over both full banks.
#include "qx2/framemem/fmctrl.h"
#include "qx2/framemem/framemem.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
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

} // namespace
