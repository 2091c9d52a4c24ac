/*
 * Forks a child that draws one screen and saves it as a bitmap, then compares that file in the
 * parent with a stored reference. The two processes share only the bitmap path and the exit
 * status, so the parent loads the picture only after the child has exited with 0. In writing mode
 * the picture becomes the reference and the comparison is skipped.
 */
#include "tests/zekmain/support/screen_picture_kit.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

#include "tests/support/ref_picture.h"
#include "tests/support/support.h"
#include "tests/zekmain/support/egl_kit.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/system/zek_sys.h"

namespace screen_picture_kit {

// Both pictures are walked by the size of `a`, so `b` must be at least as large; the caller checks
// for equal sizes first.
long differ(SDL_Surface *a, SDL_Surface *b, int *fx, int *fy)
{
    long n = 0;
    *fx = *fy = -1;
    SDL_LockSurface(a);
    SDL_LockSurface(b);
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            if (egl_kit::pixel_of(a, x, y) != egl_kit::pixel_of(b, x, y)) {
                // Rows are scanned from the top, so with differences at (5, 2) and (1, 3) the pair
                // kept is (5, 2).
                if (n == 0)
                    *fx = x, *fy = y;
                ++n;
            }
    SDL_UnlockSurface(b);
    SDL_UnlockSurface(a);
    return n;
}

void draw_and_compare(const std::string &display, void (*compose)(), const std::string &drawn,
                      const std::string &ref, const std::string &keep, const std::string &xvfb_log,
                      const std::string &what)
{
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // A screen inherited through the fork is closed before the environment changes, because
        // SDL picks its driver when video is initialised.
        if (SDL_GetVideoSurface())
            EGL_Quit();
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        std::snprintf(g_zek_font_dir, sizeof g_zek_font_dir, "%s", egl_kit::font_dir().c_str());
        if (disp_init() != 0)
            _exit(2);
        compose();
        disp_ctrl_main();
        dsp_if_ctrl_main();
        SDL_Surface *shot = SDL_GetVideoSurface();
        if (!shot || shot->w != 1024 || shot->h != 768)
            _exit(3);
        // _exit skips exit handlers and stdio flushing, so test output buffered before the fork is
        // not printed twice.
        _exit(SDL_SaveBMP(shot, drawn.c_str()) == 0 ? 0 : 4);
    }
    testsupport::watch_program(pid);
    int status = 0;
    ASSERT_TRUE(testsupport::wait_until([&] { return waitpid(pid, &status, WNOHANG) == pid; }, testsupport::kWaitMs))
        << what << ": the drawing did not end";
    // The status printed is the raw wait status: on Linux, exit code 3 shows as 768.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << what << ": drawing failed (status " << status << ")\n" << testsupport::read_text(xvfb_log);
    Picture shot(SDL_LoadBMP(drawn.c_str()));
    ASSERT_NE(shot.get(), nullptr);
    if (ref_picture::writing()) {
        ASSERT_EQ(ref_picture::save(shot.get(), ref), 0) << ref;
        std::printf("wrote %s\n", ref.c_str());
        return;
    }
    Picture want(ref_picture::load(ref));
    ASSERT_NE(want.get(), nullptr) << "no reference picture " << ref << " (PANEL_WRITE_REFS=1 writes it)";
    ASSERT_EQ(want->w, shot->w);
    ASSERT_EQ(want->h, shot->h);
    int fx = 0, fy = 0;
    const long n = differ(shot.get(), want.get(), &fx, &fy);
    if (n != 0) {
        SDL_SaveBMP(shot.get(), keep.c_str());
        std::printf("drawn picture kept in %s\n", keep.c_str());
    }
    EXPECT_EQ(n, 0) << what << ": pixels differ from the reference, the first at (" << fx << ", " << fy << ")";
}

} // namespace screen_picture_kit
