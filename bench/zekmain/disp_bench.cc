// Render passes of the editor screen on SDL's dummy video driver with the
// generated fonts: a full redraw of the DM screen (fills, every area, one
// push of the whole grid), and a partial pass in which all seven flush
// areas are marked (the dialog title drawn, seven rectangles pushed).
#include <benchmark/benchmark.h>

#include "bench/zekmain/screen_bench.h"
#include "zekmain/dm_data/dm_data.h"

namespace {

using zekbench::open_screen;

void BM_FullDmRedraw(benchmark::State &state)
{
    if (!open_screen(state))
        return;
    for (auto _ : state) {
        disp_dm_main(dm_get_cur_dmdata());
        dsp_if_ctrl_main();
    }
    EGL_Quit();
}
BENCHMARK(BM_FullDmRedraw)->Unit(benchmark::kMicrosecond);

void BM_PartialPassSevenAreas(benchmark::State &state)
{
    if (!open_screen(state))
        return;
    disp_dm_main(dm_get_cur_dmdata());
    dsp_if_ctrl_main();
    for (auto _ : state) {
        dsp_if_dlg_trg(DSP_IF_DLG_TITLE);
        for (UINT a = 0; a < DSP_IF_FLSH_MAX; a++)
            dsp_if_set_flsh_rect(a, a * 6, a * 10, 20, 3);
        dsp_if_ctrl_main();
    }
    EGL_Quit();
}
BENCHMARK(BM_PartialPassSevenAreas)->Unit(benchmark::kMicrosecond);

} // namespace
