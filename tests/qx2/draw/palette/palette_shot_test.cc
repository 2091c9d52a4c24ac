// The value entry window with its colour palette drawn with our generated
// font and pictures, compared pixel for pixel with
// tests/qx2/refs/palette.png: stored colours in their swatches (one that
// cannot be shown), a chosen swatch in Copy mode and changed values in
// green. PANEL_WRITE_REFS=1 writes the reference.
#include "qx2/draw/gfx.h"
#include "qx2/draw/palette/palette.h"
#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/support/ref_picture.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// The palette only opens when knobs named Luminance, Saturation and Hue are all present, so the
// table needs all three. The row with -1 and null pointers closes it.
const KnobDef kColourKnobs[] = {
    {1, "Luminance", 2, 0, 100, "Color Bkgd@Color Bkgd1@Matte@Flat Color@Luminance", 10},
    {2, "Saturation", 2, 0, 100, "Color Bkgd@Color Bkgd1@Matte@Flat Color@Saturation", 10},
    {3, "Hue", 2, 359.99, 0, "Color Bkgd@Color Bkgd1@Matte@Flat Color@Hue", 10},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

// Entry i goes to stored colour i + 1 as format letter, luminance, saturation, hue. The tenth,
// 100/100/90, is the one that cannot be shown.
const char *const kStored[12] = {
    "H,100.00,0.00,0.00",   "H,92.70,84.20,174.70", "H,78.70,86.10,282.90", "H,71.50,100.00,229.60",
    "H,28.40,100.00,49.60", "H,21.20,86.10,102.90", "H,7.20,84.20,354.70",  "H,0.00,0.00,0.00",
    "H,60.00,30.00,45.00",  "H,100.00,100.00,90.00", "H,35.00,50.00,200.00", "H,50.00,0.00,0.00",
};

void tick()
{
    SendMessage(MSG_TICK, 10, 0, 0, 0);
    WindowProc(MSG_TICK, 0, 0, 0, 0);
}

TEST(PaletteShot, ValueWindowWithPaletteMatchesReference)
{
    menu_kit::reset_runtime();
    Objects_Reset();
    Window_Reset();
    GFX_Reset();
    // The dummy driver gives SDL a surface without a display. It has to be chosen before SDL_Init
    // reads the variable.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Surface *s = SDL_SetVideoMode(800, 600, 32, SDL_SWSURFACE);
    ASSERT_NE(s, nullptr);
    char cwd[4096];
    std::string old = getcwd(cwd, sizeof cwd) ? cwd : "/";
    ASSERT_EQ(chdir(menu_kit::data_dir().c_str()), 0);
    ASSERT_EQ(TDL_Init(s), 0);
    SYS_MySwrMax = 0;
    SYS_SignalFormat = 1;
    GL_NowPage = 0x11110000;
    TDL_FillRectS(0, 0, 799, 599, 0);
    BA_Create(&base_main, 0);
    NB_Create(kColourKnobs, reinterpret_cast<intptr_t>("Color"));
    // Saturation is 30 when the window opens. The 55 set further down differs from it, which is
    // what turns the value green.
    NB_SetVar(1, 60);
    NB_SetVar(2, 30);
    NB_SetVar(3, 45);
    for (int i = 0; i < 3; i++)
        SendMessage(MSG_TICK, 10, 0, 0, 0);
    ASSERT_EQ(CreateWindow(2, "Saturation", "0", "100", 0, nullptr), 0);
    // Sent only after CreateWindow, since stored colours are not taken while no window is open.
    for (int i = 0; i < 12; i++) {
        std::string path = "Info@Operation Setup Data@Color Select@" + std::to_string(i + 1);
        WindowProc(MSG_COMMAND, MsgArg(path.c_str()), MsgArg(kStored[i]), 0, 0);
    }
    // Copy mode with the third preset chosen; saturation turned to 55.
    WindowProc(MSG_TOUCHDOWN, 195 + 28, 345 + 20, 0, 0);
    // The mode key has to be touched first: with no mode on, touching a swatch applies its colour
    // to the knobs instead of choosing it.
    WindowProc(MSG_TOUCHDOWN, 263 + 28, 133 + 28, 0, 0);
    NB_SetVar(2, 55);
    for (int i = 0; i < 3; i++)
        tick();
    ASSERT_EQ(chdir(old.c_str()), 0);

    std::string ref = PANEL_SOURCE_DIR "/tests/qx2/refs/palette.png";
    // After writing, the comparison below still runs, against the picture just saved.
    if (ref_picture::writing()) {
        ASSERT_EQ(ref_picture::save(s, ref), 0);
    }
    menu_kit::Shot r(ref_picture::load(ref), SDL_FreeSurface);
    ASSERT_NE(r, nullptr) << ref;
    // The loop reads a fixed 800 x 600 area, so the size must be right before it starts.
    ASSERT_EQ(r->w, 800);
    ASSERT_EQ(r->h, 600);
    int diff = 0;
    for (int y = 0; y < 600; y++)
        for (int x = 0; x < 800; x++)
            diff += menu_kit::surface_rgb(r.get(), x, y) != menu_kit::surface_rgb(s, x, y);
    EXPECT_EQ(diff, 0);
    // These globals outlive the test, so they are put back for the next one. The screen surface
    // belongs to SDL and goes with SDL_Quit.
    Window_Reset();
    NB_Create(nullptr, 0);
    Objects_Reset();
    menu_kit::reset_runtime();
    Net_Reset();
    GFX_Reset();
    SYS_SignalFormat = 0;
    GL_NowPage = 0;
    TDL_Quit();
    SDL_Quit();
}

} // namespace
