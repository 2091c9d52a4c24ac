// The menu's first page, the Top Menu List, drawn with our generated font
// and pictures, compared with its reference picture.
#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/support/ref_picture.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

TEST(Screenshot, HomePageMatchesReference)
{
    menu_kit::reset_runtime();
    Objects_Reset();
    GFX_Reset();
    // Must come before SDL_Init, which picks the video driver; the dummy one needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Surface *s = SDL_SetVideoMode(800, 600, 32, SDL_SWSURFACE);
    ASSERT_NE(s, nullptr);
    char cwd[4096];
    std::string old = getcwd(cwd, sizeof cwd) ? cwd : "/";
    // TDL_Init and the page are run from the data directory. The old directory is restored once
    // drawing is done.
    ASSERT_EQ(chdir(menu_kit::data_dir().c_str()), 0);
    ASSERT_EQ(TDL_Init(s), 0);
    // The frame draws itself at creation, the buttons on the ticks after.
    ASSERT_EQ(CreatePage(0x110000), 0);
    for (int i = 0; i < 3; i++)
        SendMessage(MSG_TICK, 10, 0, 0, 0);
    ASSERT_EQ(chdir(old.c_str()), 0);
    std::string ref = PANEL_SOURCE_DIR "/tests/qx2/refs/home.png";
    // A freshly written reference is still loaded and compared below, so saving and loading are
    // checked too.
    if (ref_picture::writing())
        ref_picture::save(s, ref);
    SDL_Surface *r = ref_picture::load(ref);
    ASSERT_NE(r, nullptr) << ref;
    // The rows are compared as raw bytes, which only works when both surfaces have the same pixel
    // format.
    SDL_Surface *rc = SDL_ConvertSurface(r, s->format, SDL_SWSURFACE);
    ASSERT_EQ(rc->w, 800);
    ASSERT_EQ(rc->h, 600);
    // Counts differing rows, not pixels. Each row compares 800 * 4 bytes and leaves out any
    // padding that the pitch adds.
    int diff = 0;
    for (int y = 0; y < 600; y++)
        diff += std::memcmp(static_cast<uint8_t *>(s->pixels) + y * s->pitch,
                            static_cast<uint8_t *>(rc->pixels) + y * rc->pitch, 800 * 4) != 0;
    EXPECT_EQ(diff, 0);
    // The loaded picture and its converted copy are separate surfaces and both need freeing; the
    // screen surface is left to SDL_Quit.
    SDL_FreeSurface(rc);
    SDL_FreeSurface(r);
    Objects_Reset();
    menu_kit::reset_runtime();
    GFX_Reset();
    TDL_Quit();
    SDL_Quit();
}

} // namespace
