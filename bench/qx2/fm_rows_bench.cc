// The first frame-memory generation's browser object: its sorted list of
// main/sub pairs rebuilt from a full bank of 1024 notified registers (512
// pairs stored in shuffled order, every tenth still without its other
// half), as after each change of the register table; beside it, in the
// same run, a plain sort of the same 1024 names, the least any rebuild
// must do. The ratio of the two is printed as a counter
// ("ratio_to_plain_sort").
#include "qx2/framemem/a_fm.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kBank = 1024;

void tally(const char *path, const char *value) { FMCtrlProc(MSG_COMMAND, MsgArg(path), MsgArg(value), 0, 0); }

// The register names of the bank: register r holds the half (r & 1) of
// pair p, the pairs laid out in a fixed shuffle; every tenth pair keeps
// only its main half.
std::vector<std::string> names()
{
    std::vector<std::string> v;
    for (int r = 0; r < kBank; r++) {
        int p = static_cast<int>((static_cast<long>(r / 2) * 337 + 101) % (kBank / 2));
        char n[16];
        if (p % 10 == 0 && (r & 1))
            n[0] = 0;
        else
            std::snprintf(n, sizeof n, "%cst%05d", (r & 1) ? 'S' : 'M', p);
        v.push_back(n);
    }
    return v;
}

void set_up(const std::vector<std::string> &v)
{
    FMCtrl_Reset();
    FM_Reset();
    Net_Reset();
    SYS_FmemV6 = 0;
    DEV_MySwr[0] = &DEV_Swr[0];
    SYS_MySwrMax = 1;
    GL_UnnecessaryThumb = 1;
    tally("16@Frame Mem@Status@Max Register", "1024");
    char value[48];
    for (int r = 0; r < kBank; r++) {
        std::snprintf(value, sizeof value, "%d,%s,%s", r + 1, v[static_cast<size_t>(r)].empty() ? "0" : "81",
                      v[static_cast<size_t>(r)].c_str());
        tally("16@Frame Mem@Status@File Name Sense", value);
    }
    // The object with nothing to show: only its lists are built.
    FM_Create(fm_fmem_file_dellist, 0);
    Net_Reset();
}

double seconds_of(const std::function<void()> &fn, int rounds)
{
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; i++)
        fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_PairListRebuildFrom1024Registers(benchmark::State &state)
{
    const std::vector<std::string> v = names();
    set_up(v);
    auto rebuild = [] { FM_Proc(LMSG_FMCTRLCHANGE, 0, 0, 0, 0); };
    for (auto _ : state) {
        rebuild();
        benchmark::ClobberMemory();
    }
    // The rebuilt list: every pair's main before its sub, sorted by name.
    int entries = FM_GetRegMax();
    if (entries != kBank) {
        state.SkipWithError("the list does not hold every pair");
        return;
    }
    for (int e = 0; e + 2 < entries; e += 2) {
        const char *a = FM_GetRegFilename(e), *b = FM_GetRegFilename(e + 2);
        if (!a || !b || std::strcmp(a + 1, b + 1) >= 0 || a[0] != 'M') {
            state.SkipWithError("the list is not sorted in pairs");
            return;
        }
    }
    // The plain sort of the same names (the stored ones) in the same run.
    std::vector<std::string> stored, copy;
    for (const std::string &n : v)
        if (!n.empty())
            stored.push_back(n);
    double build = seconds_of(rebuild, 5);
    double plain = seconds_of(
        [&] {
            copy = stored;
            std::sort(copy.begin(), copy.end(),
                      [](const std::string &x, const std::string &y) { return x.compare(1, 16, y, 1, 16) < 0; });
            benchmark::DoNotOptimize(copy.data());
        },
        5);
    double ratio = plain > 0 ? build / plain : 0;
    state.counters["ratio_to_plain_sort"] = ratio;
    std::printf("pair list rebuild: %.3f ms, plain sort %.3f ms, ratio %.1f\n", build / 5 * 1e3, plain / 5 * 1e3,
                ratio);
    FM_Create(nullptr, 0);
    Net_Reset();
}
BENCHMARK(BM_PairListRebuildFrom1024Registers)->Unit(benchmark::kMillisecond);

} // namespace
