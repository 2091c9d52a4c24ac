// Pictures of the build-time generators: an RGB canvas, the bevelled plate
// the menu's buttons are drawn from, and a plain PNG writer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Pic {
    int w, h;
    std::vector<uint32_t> px; // 0xRRGGBB, row by row
    Pic(int w_, int h_, uint32_t c) : w(w_), h(h_), px(static_cast<size_t>(w_ * h_), c) {}
    void set(int x, int y, uint32_t c)
    {
        if (x >= 0 && x < w && y >= 0 && y < h)
            px[static_cast<size_t>(y * w + x)] = c;
    }
    void fill(int x1, int y1, int x2, int y2, uint32_t c)
    {
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++)
                set(x, y, c);
    }
};

// Writes p as an 8-bit RGB PNG; false when the file cannot be written.
bool write_png(const std::string &path, const Pic &p);
// A bevelled plate: face colour with a light top-left and dark bottom-right
// edge, or the reverse for a pressed look, with an optional arrow mark
// (mark_kind 1 up, 2 down, 3 left, 4 right) in the colour mark.
Pic plate(int w, int h, uint32_t face, bool pressed, uint32_t mark = 0, int mark_kind = 0);
