// The sample picture of the colour checker page ("tst_image"): a small test
// card of our own drawing, 60 x 50, so that put at 20, 20 in a 100 x 90
// status box it stays above the box's lower caption. Seven bars of the
// default colours over a grey ramp, a white frame and a centre cross.
#include "pic.h"
#include "pic_more.h"

#include <cstdint>
#include <string>

namespace {

constexpr int W = 60, H = 50;
constexpr uint32_t Bars[7] = {0xFFFFFF, 0xFFFF00, 0x00FFFF, 0x00FF00, 0xFF00FF, 0xFF0000, 0x0000FF};

Pic test_card()
{
    Pic p(W, H, 0x000000);
    // Colour bars over the top 30 rows, 8 pixels each (the last one 12).
    for (int i = 0; i < 7; i++)
        p.fill(i * 8, 0, i == 6 ? W - 1 : i * 8 + 7, 29, Bars[i]);
    // A grey ramp of six steps below them.
    for (int i = 0; i < 6; i++) {
        uint32_t g = static_cast<uint32_t>(i * 51);
        p.fill(i * 10, 30, i * 10 + 9, 41, (g << 16) | (g << 8) | g);
    }
    // Black band with a white pulse in the middle.
    p.fill(26, 43, 33, 47, 0xFFFFFF);
    // White frame.
    for (int x = 0; x < W; x++) {
        p.set(x, 0, 0xFFFFFF);
        p.set(x, H - 1, 0xFFFFFF);
    }
    for (int y = 0; y < H; y++) {
        p.set(0, y, 0xFFFFFF);
        p.set(W - 1, y, 0xFFFFFF);
    }
    // Centre cross in black over the bars.
    for (int d = -6; d <= 6; d++) {
        p.set(W / 2 + d, 15, 0x000000);
        p.set(W / 2, 15 + d, 0x000000);
    }
    return p;
}

} // namespace

bool gen_checker_pictures(const std::string &graphics) { return write_png(graphics + "tst_image.png", test_card()); }
