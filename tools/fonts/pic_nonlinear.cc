// The pictures of the non-linear type cells of the effects-processor menu,
// one per type, drawn by our own code: a small test card (a checkerboard
// over a colour ramp) seen through a rough model of the type's distortion.
#include "pic.h"
#include "pic_more.h"

#include <cmath>
#include <cstdint>

namespace {

// Draws each picture by asking, for every pixel, which point of the test card shows there. draw
// turns a pixel into coordinates and calls one model, which bends them, looks the colour up with
// card and may dim it with shade. Because the models map from picture to card, a shift added to u
// moves the image left. gen_nonlinear_pictures walks the table of names and models and writes one
// file for each.
constexpr int W = 54, H = 38;
constexpr double Pi = 3.14159265358979323846;
constexpr uint32_t Outside = 0x101010;

// The test card at (u, v), both 0..1 across the picture; Outside beyond it.
uint32_t card(double u, double v)
{
    // Tested before the casts, which round towards zero and would put a slightly negative u into
    // column 0.
    if (u < 0 || u >= 1 || v < 0 || v >= 1)
        return Outside;
    int cx = static_cast<int>(u * 9), cy = static_cast<int>(v * 6);
    bool dark = ((cx + cy) & 1) != 0;
    // The channels stay within 60 to 240, so they pack below without clamping.
    int r = static_cast<int>(60 + 180 * u), g = static_cast<int>(60 + 150 * v),
        b = static_cast<int>(220 - 140 * u * v);
    if (dark) {
        r = r * 2 / 5;
        g = g * 2 / 5;
        b = b * 2 / 5;
    }
    return static_cast<uint32_t>((r << 16) | (g << 8) | b);
}

// Scales each channel by k and clamps it to 0 to 255. The Outside colour is dimmed as well when a
// model passes it through.
uint32_t shade(uint32_t c, double k)
{
    auto ch = [&](int s) {
        int v = static_cast<int>(((c >> s) & 0xFF) * k);
        return static_cast<uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v) << s;
    };
    return ch(16) | ch(8) | ch(0);
}

// One distortion: the colour of the picture at (u, v), both 0..1, with
// (x, y) centred coordinates -1..1 (y scaled by the aspect).
using Model = uint32_t (*)(double u, double v, double x, double y);

uint32_t wave(double u, double v, double, double) { return card(u + 0.08 * std::sin(v * 4 * Pi), v); }
uint32_t mosaicglass(double u, double v, double, double)
{
    // The corner of the tile, in a grid of 6 x 4. Offsets from it grow 1.6 times, so neighbouring
    // tiles repeat part of each other: u = 0.25 looks up 0.167 + 0.083 * 1.6 - 0.03 = 0.27.
    double tu = std::floor(u * 6) / 6, tv = std::floor(v * 4) / 4;
    return card(tu + (u - tu) * 1.6 - 0.03, tv + (v - tv) * 1.6 - 0.03);
}
uint32_t flag(double u, double v, double, double)
{
    // The factor u holds the left edge still and lets the swing grow to the right.
    double dv = 0.1 * std::sin(u * 2 * Pi) * u;
    return shade(card(u, v + dv), 0.75 + 0.25 * std::cos(u * 2 * Pi));
}
uint32_t twist(double u, double v, double, double)
{
    // The angle stays within 0.45 Pi of zero, so the cosine below never reaches 0. The card has
    // full width at mid-height and narrows to about a sixth at top and bottom.
    double a = (v - 0.5) * Pi * 0.9;
    double x = (u - 0.5) / std::cos(a);
    if (std::fabs(x) > 0.5)
        return Outside;
    return shade(card(0.5 + x, v), 0.55 + 0.45 * std::cos(a));
}
uint32_t ripple(double u, double v, double x, double y)
{
    // The 0.3 keeps the division finite at the centre and weakens the ripple outwards.
    double r = std::sqrt(x * x + y * y), k = 1 + 0.12 * std::sin(r * 14) / (r + 0.3);
    return card(0.5 + (u - 0.5) * k, 0.5 + (v - 0.5) * k);
}
uint32_t rings(double u, double v, double x, double y)
{
    double r = std::sqrt(x * x + y * y);
    int ring = static_cast<int>(r * 5);
    // Neighbouring rings, each 0.2 wide, turn in opposite directions.
    double a = (ring & 1 ? 0.35 : -0.35);
    double c = std::cos(a), s = std::sin(a);
    (void)u;
    (void)v;
    return card(0.5 + (x * c - y * s) / 2, 0.5 + (x * s + y * c) / 2);
}
uint32_t brokenglass(double u, double v, double x, double y)
{
    double a = std::atan2(y, x);
    int shard = static_cast<int>((a + Pi) / (2 * Pi) * 7);
    // The shift grows with the shard number and the radius; shard 0 is not moved.
    double r = std::sqrt(x * x + y * y), push = 0.04 * shard * r;
    // The first 8 percent of each shard's angle is the bright crack.
    if (std::fmod((a + Pi) * 7 / (2 * Pi), 1.0) < 0.08)
        return 0xE8E8E8;
    return card(u - push * std::cos(a), v - push * std::sin(a));
}
uint32_t flyingbars(double u, double v, double, double)
{
    int bar = static_cast<int>(v * 6);
    // Odd and even bars move in opposite directions, further with each bar: bar 0 by -0.02, bar 5
    // by 0.18.
    return card(u + (bar & 1 ? 0.18 : -0.12) * (bar + 1) / 6, v);
}
uint32_t blind(double u, double v, double, double)
{
    double f = std::fmod(u * 6, 1.0);
    if (f > 0.7)
        return Outside;
    // Squeezes a whole sixth of the card into the visible 70 percent of a slat: u = 0.1 has f =
    // 0.6 and looks up 0.143.
    return shade(card(std::floor(u * 6) / 6 + f / 0.7 / 6, v), 0.6 + 0.4 * (1 - f));
}
uint32_t split(double u, double v, double, double)
{
    // The 0.08 is half the gap, so both sides of the gap show the card's middle, 0.5.
    if (u < 0.42)
        return card(u + 0.08, v);
    if (u > 0.58)
        return card(u - 0.08, v);
    return Outside;
}
uint32_t splitslide(double u, double v, double, double)
{
    return u < 0.5 ? card(u, v + 0.2) : card(u, v - 0.2);
}
uint32_t mirror(double u, double v, double, double) { return card(u < 0.5 ? u : 1 - u, v); }
uint32_t multimirror(double u, double v, double, double)
{
    double f = std::fmod(u * 3, 1.0), g = std::fmod(v * 2, 1.0);
    int i = static_cast<int>(u * 3), j = static_cast<int>(v * 2);
    // Odd copies are flipped, so neighbours meet at the same card edge.
    return card(i & 1 ? 1 - f : f, j & 1 ? 1 - g : g);
}
uint32_t kaleidoscope(double, double, double x, double y)
{
    double a = std::atan2(y, x), r = std::sqrt(x * x + y * y);
    // 2 Pi makes the angle positive before fmod. Folding at half a segment mirrors it: 50 degrees
    // becomes 10.
    double seg = Pi / 3, m = std::fmod(a + 2 * Pi, seg);
    if (m > seg / 2)
        m = seg - m;
    return card(0.2 + r * std::cos(m) * 0.6, 0.2 + r * std::sin(m) * 1.2);
}
uint32_t lens(double u, double v, double x, double y)
{
    double r = std::sqrt(x * x + y * y);
    if (r < 0.7) {
        // k reaches 1 at the rim, so the enlarged inside joins the plain card without a jump.
        double k = 0.55 + 0.45 * r / 0.7;
        uint32_t c = card(0.5 + (u - 0.5) * k, 0.5 + (v - 0.5) * k);
        return r > 0.66 ? 0xF0F0F0 : c;
    }
    return card(u, v);
}
uint32_t circle(double, double, double x, double y)
{
    double r = std::sqrt(x * x + y * y), a = std::atan2(y, x);
    if (r > 1)
        return Outside;
    // The angle runs along the card's width and the radius down its height, so the card's top edge
    // shrinks to the centre.
    return card((a + Pi) / (2 * Pi), r);
}
uint32_t panorama(double u, double v, double, double)
{
    double bow = 0.18 * std::cos((u - 0.5) * Pi);
    // Stretches the card over the height left between the bows, 0.64 in the middle column and
    // nearly all at the sides.
    double t = (v - bow) / (1 - 2 * bow);
    return card(u, t);
}
uint32_t pageturn(double u, double v, double, double)
{
    double d = u + v;
    if (d > 1.45)
        return Outside;
    if (d > 1.1)
        return shade(card(2.2 - v - 0.6, 2.2 - u - 0.6), 0.45);
    // The flat part of the page; beyond the diagonal u + v = 1.1 the card is shown with its axes
    // swapped and darkened, as the turned back.
    return card(u, v);
}
uint32_t roll(double u, double v, double, double)
{
    if (u < 0.62)
        return card(u, v);
    double t = (u - 0.62) / 0.38;
    if (t > 0.8)
        return Outside;
    // Falls from 1 to 0 over the visible roll, which bends the card away and darkens it towards
    // the edge.
    double k = std::cos(t * Pi / 2 / 0.8);
    return shade(card(0.62 + (1 - k) * 0.2, v), 0.35 + 0.65 * k);
}
uint32_t cylinder(double u, double v, double, double)
{
    double x = (u - 0.5) * 2;
    double t = std::asin(x > 1 ? 1 : x < -1 ? -1 : x) / Pi + 0.5;
    return shade(card(t, v), 0.45 + 0.55 * std::sqrt(1 - x * x));
}
uint32_t sphere(double, double, double x, double y)
{
    double r2 = x * x + y * y;
    // Must come before the square root and the arcsines, which need r2 of at most 1.
    if (r2 > 1)
        return Outside;
    double z = std::sqrt(1 - r2);
    double su = std::asin(x) / Pi + 0.5, sv = std::asin(y) / Pi + 0.5;
    return shade(card(su, sv), 0.35 + 0.65 * z);
}
uint32_t explosion(double, double, double x, double y)
{
    double cx = std::floor((x + 1) * 3), cy = std::floor((y + 1) * 2);
    double mx = (cx + 0.5) / 3 - 1, my = (cy + 0.5) / 2 - 1;
    double px = x - mx * 0.35, py = y - my * 0.35;
    // A point pulled into another cell belongs to a gap. x = 0.5 lies in cell 4 and moves to
    // 0.325, in cell 3, so it stays empty; x = 0.6 moves to 0.425 and is drawn.
    if (std::floor((px + 1) * 3) != cx || std::floor((py + 1) * 2) != cy)
        return Outside;
    return card((px + 1) / 2, (py + 1) / 2);
}
uint32_t swirl(double, double, double x, double y)
{
    // The comparison counts as 1 or 0, so the turn fades from 2.4 radians at the centre to none at
    // radius 1.
    double r = std::sqrt(x * x + y * y), a = std::atan2(y, x) + 2.4 * (1 - r) * (r < 1);
    return card(0.5 + r * std::cos(a) / 2, 0.5 + r * std::sin(a) / 2);
}
uint32_t melt(double u, double v, double, double)
{
    int col = static_cast<int>(u * 18);
    double drop = 0.08 + 0.2 * std::fabs(std::sin(col * 1.7));
    // Stretches each column downwards from a fixed top; the lowest 8 to 28 percent of the card is
    // lost.
    return card(u, v - drop * v);
}
uint32_t charactertrail(double u, double v, double, double)
{
    for (int k = 0; k < 4; k++) {
        double du = u - 0.35 + 0.12 * k, dv = v - 0.25 + 0.08 * k;
        // The first copy that covers the point wins, so the darkest, k = 0, lies in front of the
        // brighter ones.
        if (du >= 0 && du < 0.4 && dv >= 0 && dv < 0.5)
            return shade(card(du / 0.4, dv / 0.5), 0.4 + 0.2 * k);
    }
    return Outside;
}

struct Picture {
    const char *name;
    Model model;
};

// Every type of the grid that has a picture.
constexpr Picture kPictures[] = {
    {"wave", wave},
    {"mosaicglass", mosaicglass},
    {"flag", flag},
    {"twist", twist},
    {"ripple", ripple},
    {"rings", rings},
    {"brokenglass", brokenglass},
    {"flyingbars", flyingbars},
    {"blind", blind},
    {"split", split},
    {"splitslide", splitslide},
    {"mirror", mirror},
    {"multimirror", multimirror},
    {"kaleidoscope", kaleidoscope},
    {"lens", lens},
    {"circle", circle},
    {"panorama", panorama},
    {"pageturn", pageturn},
    {"roll", roll},
    {"cylinder", cylinder},
    {"sphere", sphere},
    {"explosion", explosion},
    {"swirl", swirl},
    {"melt", melt},
    {"charactertrail", charactertrail},
};
static_assert(sizeof kPictures / sizeof kPictures[0] == 25, "one picture per type");

Pic draw(Model m)
{
    Pic p(W, H, Outside);
    for (int py = 0; py < H; py++)
        for (int px = 0; px < W; px++) {
            // The half samples pixel centres, so u and v stay strictly between 0 and 1.
            double u = (px + 0.5) / W, v = (py + 0.5) / H;
            // The factor comes to about 0.985, so a circle of radius 1 in the models nearly fills
            // the picture's height and appears as an ellipse.
            double x = u * 2 - 1, y = (v * 2 - 1) * H / W * 1.4;
            p.set(px, py, m(u, v, x, y));
        }
    // A thin frame so the picture reads as a screen in its cell.
    for (int px = 0; px < W; px++) {
        p.set(px, 0, 0x606060);
        p.set(px, H - 1, 0x606060);
    }
    for (int py = 0; py < H; py++) {
        p.set(0, py, 0x606060);
        p.set(W - 1, py, 0x606060);
    }
    return p;
}

} // namespace

// Stops at the first picture that fails; those written before it stay. The nonlinear folder must
// exist, since write_png creates only files.
bool gen_nonlinear_pictures(const std::string &graphics)
{
    for (const Picture &pic : kPictures)
        if (!write_png(graphics + "nonlinear/" + pic.name + ".png", draw(pic.model)))
            return false;
    return true;
}
