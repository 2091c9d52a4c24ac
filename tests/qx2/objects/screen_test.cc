// Screens of the object kinds drawn with our generated font and pictures,
// compared pixel for pixel with their reference pictures: the base frame
// alone, the test page (button array, knob column, list, tab row) and each
// pop-up window kind over it. PANEL_WRITE_REFS=1 writes the references.
#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/object_page_kit.h"
#include "tests/support/bytes.h"
#include "tests/support/ref_picture.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// The cases open and draw windows but send no touches, so these callbacks need a matching
// signature and a lasting address, and an empty body is enough.
void ok_cb(intptr_t) {}
void text_cb(const char *) {}
void int_cb(int) {}

// The ticks draw after the lambda that opened the window has returned, so the lists it passes have
// static storage. A null pointer ends each of them.
const char *const kItems[] = {"Off", "Fade", "Cut", "Wipe", "Mix", nullptr};
int SelA = 1, SelB = 0, SelC = 1;
int *const kFlags[] = {&SelA, &SelB, &SelC, nullptr};
const char *const kSelItems[] = {"Key1", "Key2", "Key3", nullptr};

struct ScreenCase {
    const char *name;
    bool page;           // the whole test page, or the base frame alone
    void (*open)();      // the window to open over it, or null
};

// The first argument of CreateWindow picks the kind, and the types of the others change with it:
// kind 13 gets its numbers as text, kind 6 as integers. The name also becomes the test name and
// the picture's file name, so it must be unique and made of letters, digits or underscores.
const ScreenCase kCases[] = {
    {"base", false, nullptr},
    {"page", true, nullptr},
    {"pagejump", true, [] { CreateWindow(1, "Page", 0, 0, 0, 0); }},
    {"value", true, [] { CreateWindow(13, "Level", "0", "100", 0, nullptr); }},
    {"keyboard", true, [] { CreateWindow(3, "Name", "ABC", reinterpret_cast<const void *>(&text_cb), 8, 0); }},
    {"message", true, [] { CreateWindow(4, "Info", 0, "Saved.", reinterpret_cast<const void *>(&ok_cb), 0); }},
    {"yesno", true, [] { CreateWindow(5, "Delete", 1, "Are you sure?", reinterpret_cast<const void *>(&ok_cb), 0); }},
    {"pulldown", true, [] { CreateWindow(6, "Mode", 2, 3, static_cast<const void *>(kItems), "Cut"); }},
    {"progress", true, [] { CreateWindow(7, "Copy", "Copying...", 40, reinterpret_cast<const void *>(&ok_cb), 0); }},
    {"select", true, [] { CreateWindow(8, "Keys", 3, 1, static_cast<const void *>(kSelItems), static_cast<const void *>(kFlags)); }},
    {"pathsel", true, [] { CreateWindow(9, "Hue", 300, 200, 1, 2); }},
    {"hex", true, [] { CreateWindow(10, "Address", 0, 0xFF, reinterpret_cast<const void *>(&int_cb), 0); }},
    {"bank", true, [] { CreateWindow(14, "Bank", "1", "16", 0, reinterpret_cast<const void *>(&ok_cb)); }},
};

class Screen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(Screen, MatchesReference)
{
    const ScreenCase &c = GetParam();
    menu_kit::reset_runtime();
    Objects_Reset();
    Window_Reset();
    GFX_Reset();
    // SDL reads this variable when its video part starts, so it is set before SDL_Init. The dummy
    // driver needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_VIDEO);
    // The comparison below copies four bytes a pixel, hence 32 bits. SDL owns this surface and
    // releases it in SDL_Quit, so it is not freed here.
    SDL_Surface *s = SDL_SetVideoMode(800, 600, 32, SDL_SWSURFACE);
    ASSERT_NE(s, nullptr);
    char cwd[4096];
    std::string old = getcwd(cwd, sizeof cwd) ? cwd : "/";
    // The data directory becomes the working directory before TDL_Init runs; the old one is kept
    // and restored at the end.
    ASSERT_EQ(chdir(menu_kit::data_dir().c_str()), 0);
    ASSERT_EQ(TDL_Init(s), 0);
    if (c.page) {
        object_page_kit::install_test_page();
        ASSERT_EQ(CreatePage(0x110000), 0);
    } else {
        TDL_FillRectS(0, 0, 799, 599, 0);
        BA_Create(&base_main, 0);
    }
    // Three ticks run before the window opens and three after it, so the page is drawn first and
    // the window on top.
    for (int i = 0; i < 3; i++)
        SendMessage(MSG_TICK, 10, 0, 0, 0);
    if (c.open) {
        c.open();
        for (int i = 0; i < 3; i++)
            SendMessage(MSG_TICK, 10, 0, 0, 0);
    }
    std::string ref = testsupport::concat({PANEL_SOURCE_DIR, "/tests/qx2/refs/", c.name, ".png"});
    // Writing does not skip the comparison: the picture just saved is loaded again and checked.
    if (ref_picture::writing())
        ref_picture::save(s, ref);
    if (const char *dir = std::getenv("SCREEN_SHOT_DIR"))
        SDL_SaveBMP(s, (std::string(dir) + "/q2_" + c.name + ".bmp").c_str());
    SDL_Surface *r = ref_picture::load(ref);
    // A missing reference is reported without leaving the test, so the resets at the end still
    // run.
    EXPECT_NE(r, nullptr) << ref;
    if (r) {
        // Converting to the screen's format gives both pictures the same channel masks.
        SDL_Surface *rc = SDL_ConvertSurface(r, s->format, SDL_SWSURFACE);
        ASSERT_EQ(rc->w, 800);
        ASSERT_EQ(rc->h, 600);
        // Colour bits only: blending may leave the unused byte set.
        const uint32_t mask = s->format->Rmask | s->format->Gmask | s->format->Bmask;
        int diff = 0;
        for (int y = 0; y < 600; y++)
            for (int x = 0; x < 800; x++) {
                uint32_t a, b;
                // Rows are found by pitch, since SDL may pad them beyond 800 times 4 bytes, and
                // memcpy makes no demand on alignment.
                std::memcpy(&a, static_cast<uint8_t *>(s->pixels) + y * s->pitch + x * 4, 4);
                std::memcpy(&b, static_cast<uint8_t *>(rc->pixels) + y * rc->pitch + x * 4, 4);
                diff += (a & mask) != (b & mask);
            }
        EXPECT_EQ(diff, 0) << c.name;
        SDL_FreeSurface(rc);
        SDL_FreeSurface(r);
    }
    Window_Reset();
    if (c.page)
        CreatePage(0);
    object_page_kit::restore_home_page();
    Objects_Reset();
    menu_kit::reset_runtime();
    GFX_Reset();
    ASSERT_EQ(chdir(old.c_str()), 0);
    TDL_Quit();
    SDL_Quit();
}

INSTANTIATE_TEST_SUITE_P(Kinds, Screen, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ScreenCase> &i) { return std::string(i.param.name); });

} // namespace
