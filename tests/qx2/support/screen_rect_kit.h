// A rectangle of the menu's screen, edges included, as the layout checks
// compare the places of page objects.
#pragma once

#include <cstdio>
#include <string>

namespace screen_rect_kit {

struct Rect {
    int x1, y1, x2, y2;
    bool overlaps(const Rect &o) const { return x1 <= o.x2 && o.x1 <= x2 && y1 <= o.y2 && o.y1 <= y2; }
    bool inside(const Rect &o) const { return x1 >= o.x1 && y1 >= o.y1 && x2 <= o.x2 && y2 <= o.y2; }
};

// "(x1, y1)-(x2, y2)" for failure messages.
inline std::string text(const Rect &r)
{
    char t[64];
    std::snprintf(t, sizeof t, "(%d, %d)-(%d, %d)", r.x1, r.y1, r.x2, r.y2);
    return t;
}

// The work area of the base frame inside its frame: two lines on each side
// (x 97-98 and 701-702, y 73-74 and 525-526) that no page draws over.
constexpr Rect kWorkArea = {99, 75, 700, 524};

} // namespace screen_rect_kit
