// Full redraws of the setting screens (the initial-condition pages and the
// system set-up pages) on SDL's dummy video driver with the generated
// fonts: the whole render pass of the screen (background, every part of
// the page, dialog and function-key rows, one push of the whole grid).
// Each is timed in the same run against its floor, the same screen's
// background fill and push alone, and the ratio is printed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <iterator>

#include "bench/zekmain/screen_bench.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/setup_console/setup_console.h"

namespace {

using clock_type = std::chrono::steady_clock;

// A screen type, its name, and the item the initial-settings console has
// chosen on it (the pages whose cursor stands in one column of several).
struct SettingScreen {
    UINT type;
    const char *name;
    int item;
};

constexpr SettingScreen kScreens[] = {
    {DISP_TYP_INIT_SYS, "system", INIT_DLG_MODE_OFF},
    {DISP_TYP_INIT_EXC, "execution", INIT_DLG_MODE_OFF},
    {DISP_TYP_INIT_EDL, "edl", INIT_DLG_MODE_OFF},
    {DISP_TYP_INIT_ASGN1, "device assignment 1", INIT_DLG_MODE_ASSIGN_LOGID},
    {DISP_TYP_INIT_ASGN2, "device assignment 2", INIT_DLG_MODE_ASSIGN_LOGID},
    {DISP_TYP_INIT_ASGN3, "device assignment 3", INIT_DLG_MODE_ASSIGN_LOGID},
    {DISP_TYP_INIT_GPI, "gpi port setting", INIT_DLG_MODE_GPI_REACTION},
    {DISP_TYP_INIT_MENUDISP, "menu display", INIT_DLG_MODE_OFF},
    {DISP_TYP_INIT_COLOR_DM, "colour dm preview", INIT_DLG_MODE_OFF},
    {DISP_TYP_INIT_COLOR_PLT, "colour palette", INIT_DLG_MODE_OFF},
    {DISP_TYP_INIT_ASSIGN_KEY, "keyboard assignment", INIT_DLG_MODE_OFF},
    {DISP_TYP_STUP_KEYBOAD, "keyboard setting", INIT_DLG_MODE_OFF},
    {DISP_TYP_STUP_AUDIO, "audio insert keys", INIT_DLG_MODE_OFF},
    {DISP_TYP_STUP_SWER, "switcher control", INIT_DLG_MODE_OFF},
    {DISP_TYP_STUP_MIXER, "mixer control", INIT_DLG_MODE_OFF},
    {DISP_TYP_STUP_SUPER, "superimpose control", INIT_DLG_MODE_OFF},
    {DISP_TYP_STUP_VQE, "vqe control", INIT_DLG_MODE_OFF},
    {DISP_TYP_STUP_VTR_CONST, "vtr constants", INIT_DLG_MODE_OFF},
};

void BM_SettingScreenFullRedraw(benchmark::State &state)
{
    const SettingScreen &s = kScreens[state.range(0)];
    state.SetLabel(s.name);
    if (!zekbench::open_screen(state))
        return;
    zek_setup_data_init(zek_setup_get_cur_setup_data());
    *keycode_stupmod_get_work_stup_data() = *zek_setup_get_cur_setup_data();
    keycode_initmod_set_dlgmod(s.item);
    disp_set_type(s.type);
    disp_ctrl_main();
    dsp_if_init_data();

    clock_type::duration screen{}, floor{};
    for (auto _ : state) {
        const auto t0 = clock_type::now();
        dsp_if_all_dsp_trg();
        dsp_if_ctrl_main();
        const auto t1 = clock_type::now();
        dsp_if_all_fill(s.type);
        dsp_if_all_flsh();
        const auto t2 = clock_type::now();
        screen += t1 - t0;
        floor += t2 - t1;
    }
    const double ratio = floor.count() > 0 ? double(screen.count()) / double(floor.count()) : 0.0;
    state.counters["screen_over_fill_alone"] = ratio;
    std::printf("%s: full redraw / background fill and push alone: %.2f\n", s.name, ratio);
    dsp_if_init_data();
    EGL_Quit();
}
BENCHMARK(BM_SettingScreenFullRedraw)
    ->DenseRange(0, static_cast<int>(std::size(kScreens)) - 1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

} // namespace
