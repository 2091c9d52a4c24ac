// Test support for the on-screen keyboard picture: the editor screen layer
// opened on the dummy driver with a small font of the tests' own and the
// display pushes recorded, and stored pictures decoded on their own for
// comparison with the screen.
#pragma once

#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>

#include "tests/zekmain/support/egl_kit.h"
#include "zekmain/disp/disp_kbd_pics.h"

namespace kbd_pic_kit {

// A stored picture decoded on its own; null surface when it has none.
struct Decoded {
    SDL_Surface *s = nullptr;
    explicit Decoded(const KBD_PIC_IMAGE &img)
    {
        if (img.data)
            s = IMG_Load_RW(SDL_RWFromConstMem(img.data, static_cast<int>(img.size)), 1);
    }
    ~Decoded()
    {
        if (s)
            SDL_FreeSurface(s);
    }
    Decoded(const Decoded &) = delete;
    Decoded &operator=(const Decoded &) = delete;
};

// Number of pixels of the picture (clipped to w x h from its top-left
// corner) that differ from the screen at (x, y).
inline int differing(SDL_Surface *pic, int x, int y, int w = -1, int h = -1)
{
    if (w < 0)
        w = pic->w;
    if (h < 0)
        h = pic->h;
    int bad = 0;
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++)
            if (egl_kit::pixel_of(pic, i, j) != egl_kit::pixel(x + i, y + j))
                bad++;
    return bad;
}

// The layer opened for each case, pushes recorded, closed again after it.
class KeyboardScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static egl_kit::FontFiles files;
        static bool written = false;
        if (!written) {
            egl_kit::TinyFont(17, 10).put(files);
            written = true;
        }
        ASSERT_EQ(egl_kit::open_dummy(files.dir()), 0);
        egl_kit::pushes().clear();
        EGL_SetFlushHook(egl_kit::record_push);
    }
    void TearDown() override
    {
        EGL_SetFlushHook(nullptr);
        egl_kit::pushes().clear();
        EGL_Quit();
    }
};

} // namespace kbd_pic_kit
