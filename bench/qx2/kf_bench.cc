// Key-frame status: decoding a full-status frame of 999 key frames (beside
// a plain walk over the same entries, with the ratio as a counter), and a
// whole redraw of the Time Line page with ten such regions on its rows.
#include "bench/qx2/support/page_bench.h"
#include "qx2/draw/tdl.h"
#include "qx2/objects/kf.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "tests/qx2/support/kf_frames.h"

#include <SDL/SDL.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

kfframes::Bytes frame999(uint8_t code)
{
    kfframes::FullStatus f;
    f.code = code;
    f.effect = 321;
    f.first = kfframes::tc(1, 0, 0, 0);
    f.end = kfframes::tc(1, 0, 40, 0);
    f.loop_start = 100;
    f.loop_end = 400;
    f.keys.resize(999);
    for (size_t k = 0; k < f.keys.size(); k++)
        f.keys[k] = {static_cast<int>(k % 5), k % 7 == 0};
    return f.bytes();
}

struct Setup {
    kfframes::Bytes frame = frame999(1);
    Setup()
    {
        page_bench::open_screen();
        KF_Init();
        for (int r = 0; r < 10; r++)
            KF_SetRegionAssigned(r, 1);
        KF_InitPriority();
        for (int r = 0; r < 10; r++) {
            kfframes::Bytes d = frame999(static_cast<uint8_t>(KF_GetRegionStatus(r)->code));
            KF_StatusDecode(KF_VAL_FULL, d.data(), static_cast<int>(d.size()));
        }
        GL_NowPage = KF_TIMELINE_PAGE;
        KF_Create(&kf_tl, 0);
    }
};

Setup &setup()
{
    static Setup s;
    return s;
}

// The plain walk: the same entries summed, no record written.
long plain_walk(const uint8_t *d, int n)
{
    long sum = 0;
    for (int k = 0; k < n; k++)
        sum += ((d[39 + 2 * k] & 0x07) << 8) | d[40 + 2 * k];
    return sum;
}

double seconds_of(const std::function<void()> &fn, int rounds)
{
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; i++)
        fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_DecodeFullStatus999(benchmark::State &state)
{
    Setup &s = setup();
    const uint8_t *d = s.frame.data();
    int len = static_cast<int>(s.frame.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(KF_StatusDecode(KF_VAL_FULL, d, len));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * len);
    // The same entries walked plainly, in the same run.
    volatile long sink = 0;
    double decode = seconds_of([&] { KF_StatusDecode(KF_VAL_FULL, d, len); }, 2000);
    double plain = seconds_of([&] { sink = sink + plain_walk(d, 999); }, 2000);
    state.counters["ratio_to_plain_walk"] = plain > 0 ? decode / plain : 0;
}
BENCHMARK(BM_DecodeFullStatus999);

void BM_TimeLineRedraw999(benchmark::State &state)
{
    Setup &s = setup();
    (void)s;
    for (auto _ : state) {
        for (int r = 0; r < 10; r++)
            KF_GetRegionStatus(r)->row_redraw = 1;
        KF_Proc(MSG_TICK, 1000, 0, 0, 0);
    }
}
BENCHMARK(BM_TimeLineRedraw999);

} // namespace
