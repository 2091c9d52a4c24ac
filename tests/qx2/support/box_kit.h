// What the effects-processor and clip-transition box tests share: a box
// made from a status table row, a recorder of the texts the draws put
// through their own text call, the program log of the test, a check that
// nothing was drawn outside a rectangle, and kept reference pictures.
#pragma once

#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/support/ref_picture.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace box_kit {

struct Text {
    int x, y;
    std::string text;
    uint32_t colour;
};
inline std::vector<Text> &texts()
{
    static std::vector<Text> t;
    return t;
}
inline void record_text(int x, int y, const char *text, uint32_t colour) { texts().push_back({x, y, text, colour}); }

// The text recorded at x, y ("<none>" when none was).
inline std::string text_at(int x, int y)
{
    for (const Text &t : texts())
        if (t.x == x && t.y == y)
            return t.text;
    return "<none>";
}
inline uint32_t colour_at(int x, int y)
{
    for (const Text &t : texts())
        if (t.x == x && t.y == y)
            return t.colour;
    return 0xFFFFFFFFu;
}
inline bool has_text(const std::string &s)
{
    for (const Text &t : texts())
        if (t.text == s)
            return true;
    return false;
}

// A box of the row's rectangle and draw, every value empty.
inline std::unique_ptr<StatusBox> make_box(const StatusDef &row)
{
    auto b = std::make_unique<StatusBox>();
    b->id = row.id;
    b->x1 = row.x1;
    b->y1 = row.y1;
    b->x2 = row.x2;
    b->y2 = row.y2;
    b->draw = row.draw;
    b->jump_page = row.jump_page;
    for (int k = 0; k < 50; k++)
        b->hash[k] = -1;
    return b;
}
inline void set(StatusBox *b, int k, const std::string &v) { ktr_strncpy(b->value[k], v.c_str(), sizeof b->value[k]); }

// Fills the screen with a colour the draws never use, so that what they
// draw shows.
constexpr uint32_t Marker = 0x123456;
inline void paint_marker() { TDL_FillRectS(0, 0, 799, 599, Marker); }

// The number of pixels outside x1..x2, y1..y2 that are no longer the
// marker.
inline int drawn_outside(const menu_kit::Screen &s, int x1, int y1, int x2, int y2)
{
    int n = 0;
    for (int y = 0; y < 600; y++)
        for (int x = 0; x < 800; x++)
            if ((x < x1 || x > x2 || y < y1 || y > y2) && s.pixel(x, y) != Marker)
                n++;
    return n;
}
// The number of pixels inside the rectangle that were drawn.
inline int drawn_inside(const menu_kit::Screen &s, int x1, int y1, int x2, int y2)
{
    int n = 0;
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++)
            if (s.pixel(x, y) != Marker)
                n++;
    return n;
}

// Compares the screen's rectangle with the kept reference
// tests/qx2/refs/<name>.png pixel for pixel (written first when
// PANEL_WRITE_REFS=1); the number of differing pixels, -1 without reference.
inline int compare_ref(const menu_kit::Screen &s, const std::string &name, int x1, int y1, int x2, int y2)
{
    int w = x2 - x1 + 1, h = y2 - y1 + 1;
    SDL_Surface *cut = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    if (!cut)
        return -1;
    SDL_Rect src{static_cast<Sint16>(x1), static_cast<Sint16>(y1), static_cast<Uint16>(w), static_cast<Uint16>(h)};
    SDL_BlitSurface(s.surface(), &src, cut, nullptr);
    std::string ref = std::string(PANEL_SOURCE_DIR) + "/tests/qx2/refs/" + name + ".png";
    if (ref_picture::writing())
        ref_picture::save(cut, ref);
    SDL_Surface *r = ref_picture::load(ref);
    int diff = -1;
    if (r && r->w == w && r->h == h) {
        diff = 0;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                if (menu_kit::surface_rgb(cut, x, y) != menu_kit::surface_rgb(r, x, y))
                    diff++;
    }
    if (r)
        SDL_FreeSurface(r);
    SDL_FreeSurface(cut);
    return diff;
}

// The program log of a test, written below the working folder.
class TestLog {
public:
    TestLog()
    {
        char cwd[4096];
        if (getcwd(cwd, sizeof cwd))
            root_ = cwd;
        setenv("PANEL_ROOT", root_.c_str(), 1);
        unlink((root_ + "/q5box.log").c_str());
        Log_Init("/q5box.log", 10000000);
        Log_SetLevel(0);
    }
    ~TestLog()
    {
        Log_Init(nullptr, 1000000);
        unsetenv("PANEL_ROOT");
    }
    std::string text() const
    {
        std::ifstream f(root_ + "/q5box.log");
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }
    bool has(const std::string &s) const { return text().find(s) != std::string::npos; }

private:
    std::string root_;
};

} // namespace box_kit
