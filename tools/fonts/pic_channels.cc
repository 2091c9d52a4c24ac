// The pictures that the key status boxes put in their centre next to the
// channel-output drawings: the key edge styles (normal, border, outline)
// and the edge directions (drop border in eight directions, shadow in the
// four diagonal ones, emboss in eight). Each is 60 x 48, so that put at 20,
// 20 in a 100 x 90 status box it stands in the middle, above the box's
// lower caption. Directions count in degrees from the right, anticlockwise
// (90 up), in the order the edge box picks them: the four axis directions
// first, then the four diagonals.
#include "pic.h"
#include "pic_more.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

constexpr int W = 60, H = 48;
// The key: a square in the middle of the picture, dark enough for the
// white fill caption that the edge box writes over it.
constexpr int KX1 = 14, KY1 = 8, KX2 = 45, KY2 = 39;
constexpr uint32_t KeyFace = 0x3C64A0, EdgeAmber = 0xF0C850, ShadowGrey = 0x707070, Light = 0xA0C8F0,
                   Dark = 0x1A2A48;
constexpr double Pi = 3.14159265358979323846;

// Axis directions then diagonals, the order of the drop-border and emboss
// sets; the shadow set has the diagonals only.
constexpr int Angles[8] = {0, 90, 180, 270, 45, 135, 225, 315};

void offset(double angle, double len, int *dx, int *dy)
{
    *dx = static_cast<int>(std::lround(std::cos(angle * Pi / 180) * len));
    *dy = static_cast<int>(std::lround(-std::sin(angle * Pi / 180) * len));
}

Pic key_only()
{
    Pic p(W, H, 0);
    p.fill(KX1, KY1, KX2, KY2, KeyFace);
    return p;
}

Pic border(bool outline)
{
    Pic p(W, H, 0);
    p.fill(KX1 - 3, KY1 - 3, KX2 + 3, KY2 + 3, EdgeAmber);
    p.fill(KX1, KY1, KX2, KY2, outline ? 0 : KeyFace);
    return p;
}

// The key over a copy of itself moved in the direction: a drop border
// (edge colour, 4 pixels) or a shadow (grey, 5 pixels).
Pic dropped(double angle, uint32_t colour, double len)
{
    Pic p(W, H, 0);
    int dx, dy;
    offset(angle, len, &dx, &dy);
    p.fill(KX1 + dx, KY1 + dy, KX2 + dx, KY2 + dy, colour);
    p.fill(KX1, KY1, KX2, KY2, KeyFace);
    return p;
}

// The key in relief: its edges facing the direction lit, the opposite ones
// dark.
Pic emboss(double angle)
{
    Pic p(W, H, 0);
    p.fill(KX1, KY1, KX2, KY2, KeyFace);
    double dx = std::cos(angle * Pi / 180), dy = -std::sin(angle * Pi / 180);
    struct Strip {
        int x1, y1, x2, y2;
        double nx, ny; // outward normal on the screen
    };
    const Strip strips[4] = {{KX1, KY1, KX1 + 2, KY2, -1, 0},
                             {KX2 - 2, KY1, KX2, KY2, 1, 0},
                             {KX1, KY1, KX2, KY1 + 2, 0, -1},
                             {KX1, KY2 - 2, KX2, KY2, 0, 1}};
    for (const Strip &s : strips) {
        double dot = s.nx * dx + s.ny * dy;
        if (dot > 0.01)
            p.fill(s.x1, s.y1, s.x2, s.y2, Light);
        else if (dot < -0.01)
            p.fill(s.x1, s.y1, s.x2, s.y2, Dark);
    }
    return p;
}

bool put(const std::string &graphics, const std::string &name, const Pic &p)
{
    if (write_png(graphics + name + ".png", p))
        return true;
    std::fprintf(stderr, "qx2_picgen: cannot write %s%s.png\n", graphics.c_str(), name.c_str());
    return false;
}

} // namespace

bool gen_channel_pictures(const std::string &graphics)
{
    if (!put(graphics, "edge_normal", key_only()) || !put(graphics, "edge_border", border(false)) ||
        !put(graphics, "edge_outline", border(true)))
        return false;
    char name[64];
    for (int i = 0; i < 8; i++) {
        std::snprintf(name, sizeof name, "edge_drop_border_%02d", i + 1);
        if (!put(graphics, name, dropped(Angles[i], EdgeAmber, 4)))
            return false;
        std::snprintf(name, sizeof name, "edge_emboss_%02d", i + 1);
        if (!put(graphics, name, emboss(Angles[i])))
            return false;
    }
    for (int i = 0; i < 4; i++) {
        std::snprintf(name, sizeof name, "edge_shadow_%02d", i + 1);
        if (!put(graphics, name, dropped(Angles[4 + i], ShadowGrey, 5)))
            return false;
    }
    return true;
}
