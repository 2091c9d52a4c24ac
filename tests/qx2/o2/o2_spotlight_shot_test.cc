// End to end against a scripted peer: the qx2 program of this build under
// Xvfb, told by the peer the model of its first effects processor and the
// reference channel, opens the Light 1 page (4156.3). A TQVW-2014 reference
// shows every button active and follows the Shape and its pattern; a
// JXR-6444 greys every button and subscribes nothing of the page's own. The
// page area is compared pixel for pixel with
// tests/qx2/refs/o2_spotlight_light1_m1.bmp and o2_spotlight_light1_m0.bmp
// (written with O2_WRITE_REFS=1).
#include "tests/qx2/q1_support.h"
#include "tests/qx2/xvfb_stub.h"
#include "tests/support/support.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace testsupport;

// The page area below the tab bar: buttons and the knob column.
constexpr xmenu::Rect Area{100, 76, 799, 545};

// Differing pixels of the rectangle against tests/qx2/refs/<name>.bmp; -1
// without a reference of its size. O2_WRITE_REFS=1 writes it first.
int ref_diff(SDL_Surface *shot, const xmenu::Rect &r, const std::string &name)
{
    const int w = r.x2 - r.x1 + 1, h = r.y2 - r.y1 + 1;
    std::string path = std::string(PANEL_SOURCE_DIR) + "/tests/qx2/refs/" + name + ".bmp";
    const char *write = std::getenv("O2_WRITE_REFS");
    if (write && !std::strcmp(write, "1")) {
        SDL_Surface *out = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
        if (!out)
            return -1;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                uint32_t c = q1::surface_rgb(shot, r.x1 + x, r.y1 + y);
                std::memcpy(static_cast<uint8_t *>(out->pixels) + y * out->pitch + x * 4, &c, 4);
            }
        SDL_SaveBMP(out, path.c_str());
        SDL_FreeSurface(out);
    }
    q1::Shot ref(SDL_LoadBMP(path.c_str()), SDL_FreeSurface);
    if (!ref || ref->w != w || ref->h != h)
        return -1;
    int n = 0;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            n += q1::surface_rgb(ref.get(), x, y) != q1::surface_rgb(shot, r.x1 + x, r.y1 + y);
    return n;
}

class O2_SpotShot : public xvfbstub::XvfbPage {
protected:
    // The first processor's model and the reference on Ch1, then the
    // Light 1 page; waits for the line the page sends last.
    void open_light1(int model, const std::string &last)
    {
        say({"Engineering Setup@VQE@Model@VQE1#" + std::to_string(model), "Info@VQE@RefCH#1"});
        ASSERT_TRUE(lines_read());
        mark = text.size();
        say({"Page#4156.3"});
        ASSERT_TRUE(has(last + "\n")) << text.substr(mark);
    }
    void compare(const std::string &ref)
    {
        ASSERT_TRUE(lines_drawn());
        q1::Shot s = shot("");
        ASSERT_NE(s, nullptr) << "no shot of the page";
        EXPECT_EQ(ref_diff(s.get(), Area, ref), 0) << "the page differs from tests/qx2/refs/" << ref << ".bmp";
    }
};

TEST_F(O2_SpotShot, Light1OfATqvw2014IsActiveAndMatchesTheReference)
{
    ASSERT_NO_FATAL_FAILURE(open_light1(1, "add VQE@Light/Trail@Spot Lighting@Light 1@Shape@Angle@Shape Ptn"));
    EXPECT_TRUE(has("add VQE@Light/Trail@Spot Lighting@Light 1@Shape\n"));
    say({"VQE@Light/Trail@Spot Lighting@Light 1@Light 1#true", "VQE@Light/Trail@Spot Lighting@Light 1@Spot Mode#Whole",
         "VQE@Light/Trail@Spot Lighting@Light 1@Shape#false", "VQE@Light/Trail@Spot Lighting@Light 1@Axis Select#Target",
         "VQE@Light/Trail@Spot Lighting@Light 1@Area Select#Both"});
    compare("o2_spotlight_light1_m1");
}

TEST_F(O2_SpotShot, Light1OfAJxr6444IsGreyedAndMatchesTheReference)
{
    ASSERT_NO_FATAL_FAILURE(open_light1(0, "add VQE@Light/Trail@Spot Lighting@Light 1@Light Invert"));
    EXPECT_EQ(text.find("@Shape@Angle@Shape Ptn\n", mark), std::string::npos);
    say({"VQE@Light/Trail@Spot Lighting@Light 1@Light 1#true", "VQE@Light/Trail@Spot Lighting@Light 1@Spot Mode#Point"});
    compare("o2_spotlight_light1_m0");
}

} // namespace
