// Screens of the user pages and of the page set and initial page windows,
// drawn with our generated font and pictures over the test page and
// compared pixel for pixel with their references. PANEL_WRITE_REFS=1 writes
// the references.
#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/topmenu/topmenu.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/object_page_kit.h"
#include "tests/support/bytes.h"
#include "tests/support/support.h"
#include "tests/support/ref_picture.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

void touch(int x, int y) { WindowProc(MSG_TOUCHDOWN, x, y, 0, 0); }
// k runs from 0 to 6 and picks the key's top edge from y; the touch lands 5 pixels inside it, so
// key 6 is touched at (120, 463).
void mode_key(int k)
{
    static const int y[7] = {113, 168, 223, 278, 333, 388, 458};
    touch(120, y[k] + 5);
}

// A few passes of the main loop: the window's keys are drawn.
void ticks()
{
    for (int i = 0; i < 3; i++)
        SendMessage(MSG_TICK, 10, 0, 0, 0);
}

// User 1 with filled slots in several colours, empty ones between.
void fill_group()
{
    // Indexes are group, row and column from 0, four slots to a row: [0][3][0] is User 1's slot
    // 12. Page ids hold the main number in the high 16 bits and the sub number in the low 16.
    key_set_data[0][0][0] = {0x11110000, 0, 7, "M/E|1"};
    key_set_data[0][0][1] = {0x11120000, 2, 0xFF, "M/E 2"};
    key_set_data[0][1][2] = {0x24150020, 0xFF, 0xFF, "2415"};
    key_set_data[0][3][0] = {0x71420003, 5, 1, "7142.3"};
    // 17 characters are the longest name that still leaves room for its ending zero in the 18
    // bytes.
    key_set_data[0][6][3] = {0x12340000, 7, 4, "12345678901234567"};
}

// name is both the reference's file name and the test's suffix, so it must be unique and keep to
// letters, digits and underscores. open is a plain function pointer, so its lambdas can capture
// nothing.
struct ScreenCase {
    const char *name;
    void (*open)();
};

const ScreenCase kCases[] = {
    {"usrpage_use",
     [] {
         // Set before the window opens, because opening with the mode off puts the selection back
         // to Top and Set.
         GL_TOP_MENU_EXP = 1;
         CreateWindow(1, "Page", 0, 0, 0, 0);
         ticks();
         // Filled after opening, since opening loads the groups from their files.
         fill_group();
         mode_key(1);
     }},
    {"usrpage_edit",
     [] {
         GL_TOP_MENU_EXP = 1;
         // High nibble is the button colour, low nibble the character colour: 0x37 is button 3,
         // character 7.
         user_button_color = 0x37;
         CreateWindow(1, "Page", 0, 0, 0, 0);
         ticks();
         fill_group();
         mode_key(6);
         mode_key(5);
     }},
    {"usrpage_palette",
     [] {
         GL_TOP_MENU_EXP = 1;
         user_button_color = 0x52;
         CreateWindow(1, "Page", 0, 0, 0, 0);
         ticks();
         fill_group();
         mode_key(6);
         mode_key(5);
         // The first press of COLOR selects it, this second one opens the palette; a third would
         // close it.
         mode_key(5);
     }},
    {"pageset", [] { CreateWindow(11, "Page Set", 0, 0, 0, 0); }},
    {"pageini", [] { CreateWindow(12, "Initial Page", "0001", "9999", 0, 0); }},
};

class UserPageScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(UserPageScreen, MatchesReference)
{
    const ScreenCase &c = GetParam();
    testsupport::TempRoot root;
    setenv("PANEL_ROOT", root.path().c_str(), 1);
    menu_kit::reset_runtime();
    Objects_Reset();
    Window_Reset();
    GFX_Reset();
    GL_IsRamDisk = 0;
    // SDL reads the driver name during SDL_Init, so it is set first; the dummy driver needs no
    // display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Surface *s = SDL_SetVideoMode(800, 600, 32, SDL_SWSURFACE);
    ASSERT_NE(s, nullptr);
    char cwd[4096];
    std::string old = getcwd(cwd, sizeof cwd) ? cwd : "/";
    ASSERT_EQ(chdir(menu_kit::data_dir().c_str()), 0);
    ASSERT_EQ(TDL_Init(s), 0);
    object_page_kit::install_test_page();
    ASSERT_EQ(CreatePage(0x110000), 0);
    for (int i = 0; i < 3; i++)
        SendMessage(MSG_TICK, 10, 0, 0, 0);
    c.open();
    for (int i = 0; i < 3; i++)
        SendMessage(MSG_TICK, 10, 0, 0, 0);
    std::string ref = testsupport::concat({PANEL_SOURCE_DIR, "/tests/qx2/refs/", c.name, ".png"});
    // A writing run goes on to load and compare what it has just saved.
    if (ref_picture::writing())
        ref_picture::save(s, ref);
    SDL_Surface *r = ref_picture::load(ref);
    EXPECT_NE(r, nullptr) << ref;
    if (r) {
        // Converted to the screen's pixel format so that raw values can be compared. The size
        // checks come before the loop, whose fixed 800 by 600 bounds would overrun a smaller
        // picture.
        SDL_Surface *rc = SDL_ConvertSurface(r, s->format, SDL_SWSURFACE);
        ASSERT_EQ(rc->w, 800);
        ASSERT_EQ(rc->h, 600);
        // Leaves out bits that carry no colour, which may differ between the two surfaces.
        const uint32_t mask = s->format->Rmask | s->format->Gmask | s->format->Bmask;
        int diff = 0;
        for (int y = 0; y < 600; y++)
            for (int x = 0; x < 800; x++) {
                uint32_t a, b;
                // pitch is the row length in bytes and may exceed 800 * 4, so rows are stepped by
                // it.
                std::memcpy(&a, static_cast<uint8_t *>(s->pixels) + y * s->pitch + x * 4, 4);
                std::memcpy(&b, static_cast<uint8_t *>(rc->pixels) + y * rc->pitch + x * 4, 4);
                diff += (a & mask) != (b & mask);
            }
        EXPECT_EQ(diff, 0) << c.name;
        SDL_FreeSurface(rc);
        SDL_FreeSurface(r);
    }
    Window_Reset();
    CreatePage(0);
    object_page_kit::restore_home_page();
    Objects_Reset();
    menu_kit::reset_runtime();
    GFX_Reset();
    ASSERT_EQ(chdir(old.c_str()), 0);
    TDL_Quit();
    SDL_Quit();
    unsetenv("PANEL_ROOT");
}

// The suffix makes a single screen selectable, as in
// Windows/UserPageScreen.MatchesReference/pageset.
INSTANTIATE_TEST_SUITE_P(Windows, UserPageScreen, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ScreenCase> &i) { return std::string(i.param.name); });

} // namespace
