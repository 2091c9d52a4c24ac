#include "tests/support/ref_picture.h"
#include "tests/support/support.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface *)>;

Surface held(SDL_Surface *s) { return Surface(s, SDL_FreeSurface); }

// A picture of the given depth with a different colour almost everywhere:
// an 8-bit one has a palette of `colours` entries cycling through its
// indices, any other a gradient in all three channels.
Surface drawn(int bpp, int colours)
{
    const int w = 37, h = 23;
    Surface s = held(bpp == 8 ? SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 8, 0, 0, 0, 0)
                     : bpp == 16 ? SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0)
                                 : SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, bpp, 0xFF0000, 0x00FF00, 0x0000FF, 0));
    if (!s)
        return s;
    if (bpp == 8) {
        for (int i = 0; i < colours; i++)
            s->format->palette->colors[i] = SDL_Color{uint8_t(i * 7), uint8_t(255 - i), uint8_t(i * 31), 0};
        s->format->palette->ncolors = colours;
    }
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            uint32_t v = bpp == 8 ? uint32_t((x + y * w) % colours)
                                  : SDL_MapRGB(s->format, uint8_t(x * 7), uint8_t(y * 11), uint8_t(x * y));
            std::memcpy(static_cast<uint8_t *>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel, &v,
                        s->format->BytesPerPixel);
        }
    return s;
}

bool same_layout(const SDL_Surface *a, const SDL_Surface *b)
{
    const SDL_PixelFormat *f = a->format, *g = b->format;
    if (a->w != b->w || a->h != b->h || f->BitsPerPixel != g->BitsPerPixel || f->Rmask != g->Rmask ||
        f->Gmask != g->Gmask || f->Bmask != g->Bmask || !f->palette != !g->palette)
        return false;
    if (f->palette) {
        if (f->palette->ncolors != g->palette->ncolors)
            return false;
        for (int i = 0; i < f->palette->ncolors; i++) {
            const SDL_Color c = f->palette->colors[i], d = g->palette->colors[i];
            if (c.r != d.r || c.g != d.g || c.b != d.b)
                return false;
        }
    }
    return true;
}

// Rows of pixel bytes that differ between two surfaces of one layout.
int rows_differing(const SDL_Surface *a, const SDL_Surface *b)
{
    int n = 0;
    for (int y = 0; y < a->h; y++)
        n += std::memcmp(static_cast<const uint8_t *>(a->pixels) + y * a->pitch,
                         static_cast<const uint8_t *>(b->pixels) + y * b->pitch,
                         size_t(a->w) * a->format->BytesPerPixel) != 0;
    return n;
}

uint32_t rgb_at(SDL_Surface *s, int x, int y)
{
    uint32_t v = 0;
    std::memcpy(&v, static_cast<const uint8_t *>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                s->format->BytesPerPixel);
    uint8_t r = 0, g = 0, b = 0;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

struct DepthCase {
    const char *name;
    int bpp;
    int colours;   // of the palette (8 bits)
    bool like_bmp; // reads back exactly as the picture kept as BMP reads
};

// A reference reads back with the colour of every pixel as the tests read
// it from the drawn picture (SDL_GetRGB). A palette, 24- or 32-bit picture
// reads back as the same picture kept as BMP reads, so every comparison
// behaves as it did with BMP references: the same layout, palette and pixel
// bytes. (SDL_SaveBMP cuts the low bits of a 16-bit picture's colours,
// which no comparison sees.)
TEST(RefPicture, APictureReadsBackWithItsColours)
{
    const DepthCase cases[] = {
        {"palette of 256", 8, 256, true}, {"palette of 5", 8, 5, true}, {"palette of 1", 8, 1, true},
        {"16 bits", 16, 0, false},        {"24 bits", 24, 0, true},     {"32 bits", 32, 0, true},
    };
    testsupport::TempRoot root;
    for (const DepthCase &c : cases) {
        SCOPED_TRACE(c.name);
        Surface s = drawn(c.bpp, c.colours);
        ASSERT_NE(s, nullptr);
        const std::string png = root.at("/var/tmp/ref.png"), bmp = root.at("/var/tmp/ref.bmp");
        ASSERT_EQ(ref_picture::save(s.get(), png), 0);
        Surface back = held(ref_picture::load(png));
        ASSERT_NE(back, nullptr);
        ASSERT_EQ(back->w, s->w);
        ASSERT_EQ(back->h, s->h);
        int differing = 0;
        for (int y = 0; y < s->h; y++)
            for (int x = 0; x < s->w; x++)
                differing += rgb_at(back.get(), x, y) != rgb_at(s.get(), x, y);
        EXPECT_EQ(differing, 0);
        if (!c.like_bmp)
            continue;
        ASSERT_EQ(SDL_SaveBMP(s.get(), bmp.c_str()), 0);
        Surface from_bmp = held(SDL_LoadBMP(bmp.c_str()));
        ASSERT_NE(from_bmp, nullptr);
        EXPECT_TRUE(same_layout(back.get(), from_bmp.get()));
        EXPECT_EQ(rows_differing(back.get(), from_bmp.get()), 0);
    }
}

// An index past the surface's palette still reads back as that index.
TEST(RefPicture, AnIndexPastThePaletteKeepsItsPlace)
{
    testsupport::TempRoot root;
    Surface s = drawn(8, 4);
    ASSERT_NE(s, nullptr);
    static_cast<uint8_t *>(s->pixels)[0] = 9;
    const std::string png = root.at("/var/tmp/ref.png");
    ASSERT_EQ(ref_picture::save(s.get(), png), 0);
    Surface back = held(ref_picture::load(png));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(static_cast<uint8_t *>(back->pixels)[0], 9);
    EXPECT_EQ(rows_differing(back.get(), s.get()), 0);
}

// What is no readable PNG gives no picture, and a picture that cannot be
// written leaves no file.
TEST(RefPicture, WhatCannotBeReadOrWrittenIsRefused)
{
    testsupport::TempRoot root;
    Surface s = drawn(24, 0);
    ASSERT_NE(s, nullptr);
    const std::string png = root.at("/var/tmp/ref.png");
    ASSERT_EQ(ref_picture::save(s.get(), png), 0);
    const std::string whole = root.read("/var/tmp/ref.png");
    ASSERT_GT(whole.size(), 60u);
    ASSERT_EQ(SDL_SaveBMP(s.get(), root.at("/var/tmp/ref.bmp").c_str()), 0);
    struct Bad {
        const char *name;
        std::string bytes;
    };
    const Bad bad[] = {
        {"empty", ""},
        {"a BMP", root.read("/var/tmp/ref.bmp")},
        {"signature only", whole.substr(0, 8)},
        {"cut in its header", whole.substr(0, 20)},
        {"cut in its picture", whole.substr(0, whole.size() / 2)},
    };
    for (const Bad &b : bad) {
        SCOPED_TRACE(b.name);
        root.write("/var/tmp/bad.png", b.bytes);
        EXPECT_EQ(ref_picture::load(root.at("/var/tmp/bad.png")), nullptr);
    }
    EXPECT_EQ(ref_picture::load(root.at("/var/tmp/none.png")), nullptr);
    EXPECT_EQ(ref_picture::save(s.get(), root.at("/var/tmp/no/such/folder.png")), -1);
    EXPECT_EQ(ref_picture::save(nullptr, root.at("/var/tmp/null.png")), -1);
    EXPECT_FALSE(root.exists("/var/tmp/null.png"));
}

// Only PANEL_WRITE_REFS=1 writes the references.
TEST(RefPicture, OnlyOneMeansWriting)
{
    const char *before = std::getenv("PANEL_WRITE_REFS");
    const std::string kept = before ? before : "";
    const struct {
        const char *value; // nullptr: unset
        bool writing;
    } cases[] = {{"1", true}, {nullptr, false}, {"", false}, {"0", false}, {"yes", false}, {"11", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        if (c.value)
            setenv("PANEL_WRITE_REFS", c.value, 1);
        else
            unsetenv("PANEL_WRITE_REFS");
        EXPECT_EQ(ref_picture::writing(), c.writing);
    }
    if (before)
        setenv("PANEL_WRITE_REFS", kept.c_str(), 1);
    else
        unsetenv("PANEL_WRITE_REFS");
}

} // namespace
