// The colour checker page drawn with our generated font and pictures,
// compared pixel for pixel with tests/qx2/refs/colorchecker.png (options
// off) and colorchecker_options.png (background colour, inverted
// captions, grey-out and small font on). PANEL_WRITE_REFS=1 writes them.
#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/colorchecker/colorchecker.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/support/bytes.h"
#include "tests/support/ref_picture.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// Draws the colour checker page in process on SDL's dummy video driver and counts the pixels that
// differ from a stored picture. A parameter row names the picture and says whether the display
// options are on. The test resets the shared runtime state, starts the drawing layer, creates the
// page, sends three ticks and compares. The options and page state live in globals, so the same
// resets run again at the end.
struct CheckerShot {
    const char *name;
    bool options;
};

class ColorCheckerShot : public ::testing::TestWithParam<CheckerShot> {};

TEST_P(ColorCheckerShot, PageMatchesReference)
{
    const CheckerShot &c = GetParam();
    menu_kit::reset_runtime();
    Objects_Reset();
    Window_Reset();
    GFX_Reset();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Surface *s = SDL_SetVideoMode(800, 600, 32, SDL_SWSURFACE);
    ASSERT_NE(s, nullptr);
    char cwd[4096];
    std::string old = getcwd(cwd, sizeof cwd) ? cwd : "/";
    // The page opens its pictures by relative paths such as graphics/ptn/1005.png, so the working
    // directory must be the data folder before TDL_Init and CreatePage run.
    ASSERT_EQ(chdir(menu_kit::data_dir().c_str()), 0);
    ASSERT_EQ(TDL_Init(s), 0);
    // These globals must be set before CreatePage, which passes them on to the option buttons and
    // knobs.
    if (c.options) {
        bgcen = inven = gryen = s_font = 1;
        bgc_red = 0x20;
        bgc_green = 0x40;
        bgc_blue = 0x80;
        gry_rat = 120;
    }
    ASSERT_EQ(CreatePage(0x77770000), 0);
    for (int i = 0; i < 3; i++)
        SendMessage(MSG_TICK, 10, 0, 0, 0);
    ASSERT_EQ(chdir(old.c_str()), 0);

    std::string ref = testsupport::concat({PANEL_SOURCE_DIR, "/tests/qx2/refs/", c.name, ".png"});
    // In writing mode the picture just drawn is saved and then loaded back, so the comparison
    // below still runs, against the new file.
    if (ref_picture::writing()) {
        ASSERT_EQ(ref_picture::save(s, ref), 0);
    }
    menu_kit::Shot r(ref_picture::load(ref), SDL_FreeSurface);
    ASSERT_NE(r, nullptr) << ref;
    ASSERT_EQ(r->w, 800);
    ASSERT_EQ(r->h, 600);
    int diff = 0;
    for (int y = 0; y < 600; y++)
        for (int x = 0; x < 800; x++)
            diff += menu_kit::surface_rgb(r.get(), x, y) != menu_kit::surface_rgb(s, x, y);
    EXPECT_EQ(diff, 0);
    Objects_Reset();
    menu_kit::reset_runtime();
    Net_Reset();
    GFX_Reset();
    GL_NowPage = 0;
    TDL_Quit();
    SDL_Quit();
}

INSTANTIATE_TEST_SUITE_P(Pages, ColorCheckerShot,
                         ::testing::Values(CheckerShot{"colorchecker", false}, CheckerShot{"colorchecker_options", true}),
                         [](const ::testing::TestParamInfo<CheckerShot> &i) { return std::string(i.param.name); });

} // namespace
