// Render passes of the editor screen on SDL's dummy video driver with the
// generated fonts: a full redraw of the DM screen (fills, every area, one
// push of the whole grid), and a partial pass in which all seven flush
// areas are marked (the dialog title drawn, seven rectangles pushed).
#include <benchmark/benchmark.h>

#include <SDL/SDL.h>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/lib/egl/egl.h"

namespace {

// ZEKMAIN_FONT_DIR, else the fonts the build makes next to bin/.
std::string font_dir()
{
    const char *e = std::getenv("ZEKMAIN_FONT_DIR");
    if (e && *e)
        return e;
    char exe[4096] = {};
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string path = n > 0 ? std::string(exe, size_t(n)) : std::string("./bench");
    return path.substr(0, path.rfind('/') + 1) + "../share/zekmain/";
}

bool open_screen(benchmark::State &state)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string dir = font_dir();
    EGL_InitParam p{45, 102, 1024, 768, 0, 0, 0, "ZEK Editor", 0, dir.c_str(), 0};
    if (EGL_Init(&p) != 0) {
        state.SkipWithError(("the editor fonts are not in " + dir).c_str());
        return false;
    }
    // The settings as initialisation leaves them: the default layout and
    // colours, six source lines.
    zek_init_data_init(zek_init_get_cur_init_data(), 1);
    zek_auxsetup_data_init(zek_auxsetup_get_cur_auxsetup_data());
    disp_init_info();
    dsp_if_init_data();
    return true;
}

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
