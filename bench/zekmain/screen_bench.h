// The common start of the editor screen benchmarks: the layer opened on
// SDL's dummy video driver with the generated fonts, and the settings as
// initialisation leaves them (the default layout and colours).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/lib/egl/egl.h"

namespace zekbench {

// ZEKMAIN_FONT_DIR, else the fonts the build makes next to bin/.
inline std::string font_dir()
{
    const char *e = std::getenv("ZEKMAIN_FONT_DIR");
    if (e && *e)
        return e;
    char exe[4096] = {};
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string path = n > 0 ? std::string(exe, size_t(n)) : std::string("./bench");
    return path.substr(0, path.rfind('/') + 1) + "../share/zekmain/";
}

// false (and the benchmark skipped) when the fonts are not there.
inline bool open_screen(benchmark::State &state)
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

} // namespace zekbench
