// The pictures a status box puts in its centre (the key and wipe edge
// boxes): each fits the centre of a box, from 20 pixels in, clear of the
// right frame and of the lower caption band.
#include "qx2/runtime/graphics.h"
#include "tests/qx2/support/menu_kit.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(StatusPictures, EdgePicturesFitTheBoxCentre)
{
    menu_kit::Screen screen;
    ASSERT_TRUE(menu_kit::link_graphics());
    // Box 100 x 90: the picture from (20, 20); the frame's right line at
    // x 99, the lower band from y 70.
    const int max_w = 99 - 20, max_h = 70 - 20;
    std::vector<std::string> names = {"edge_normal", "edge_border", "edge_outline", "edge_off_02",
                                      "edge_border_02", "edge_soft_02", "edge_soft_border_02"};
    for (int i = 1; i <= 8; i++) {
        names.push_back("edge_drop_border_0" + std::to_string(i));
        names.push_back("edge_emboss_0" + std::to_string(i));
    }
    for (int i = 1; i <= 4; i++)
        names.push_back("edge_shadow_0" + std::to_string(i));
    for (const std::string &n : names) {
        SDL_Surface *pic = LoadGFile(n.c_str());
        ASSERT_NE(pic, nullptr) << n;
        EXPECT_LE(pic->w, max_w) << n;
        EXPECT_LE(pic->h, max_h) << n;
        SDL_FreeSurface(pic);
    }
}

} // namespace
