// What the screenshot tests of the effects-processor pages share: the
// comparison of a rectangle of a screenshot with its reference picture in
// tests/qx2/refs/, and a page fixture comparing the page area.
#pragma once

#include "tests/support/bytes.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/xvfb_stub_stack.h"
#include "tests/support/ref_picture.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace page_shot_kit {

// The page area below the tab bar: buttons and the knob column.
constexpr xmenu_stack::Rect Area{100, 76, 799, 545};

// Differing pixels of the rectangle against tests/qx2/refs/<name>.png; -1
// without a reference of its size. PANEL_WRITE_REFS=1 writes it first.
inline int ref_diff(SDL_Surface *shot, const xmenu_stack::Rect &r, const std::string &name)
{
    const int w = r.x2 - r.x1 + 1, h = r.y2 - r.y1 + 1;
    std::string path = testsupport::concat({PANEL_SOURCE_DIR, "/tests/qx2/refs/", name, ".png"});
    if (ref_picture::writing()) {
        SDL_Surface *out = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
        if (!out)
            return -1;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                uint32_t c = menu_kit::surface_rgb(shot, r.x1 + x, r.y1 + y);
                std::memcpy(static_cast<uint8_t *>(out->pixels) + y * out->pitch + x * 4, &c, 4);
            }
        ref_picture::save(out, path);
        SDL_FreeSurface(out);
    }
    menu_kit::Shot ref(ref_picture::load(path), SDL_FreeSurface);
    if (!ref || ref->w != w || ref->h != h)
        return -1;
    int n = 0;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            n += menu_kit::surface_rgb(ref.get(), x, y) != menu_kit::surface_rgb(shot, r.x1 + x, r.y1 + y);
    return n;
}

class ShotPage : public xvfb_stub_stack::XvfbPage {
protected:
    // The page area of a shot, once drawn, is the reference `ref`.
    void compare(const std::string &ref)
    {
        ASSERT_TRUE(lines_drawn());
        menu_kit::Shot s = shot("");
        ASSERT_NE(s, nullptr) << "no shot of the page";
        EXPECT_EQ(ref_diff(s.get(), Area, ref), 0) << "the page differs from tests/qx2/refs/" << ref << ".png";
    }
};

} // namespace page_shot_kit
