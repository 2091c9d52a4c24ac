// Channel-output pictures: how an effects-processor channel's output is
// made up, drawn in the centre of a 100 x 90 status box: a priority stack
// of up to four channel cards, a three- or four-channel brick, a channel
// taken over by another channel's group, or a channel alone.
#include "qx2/objects/st_me_key.h"

#include "qx2/draw/tdl.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr uint32_t White = 0xFFFFFF, Black = 0x000000, Grey = 0x808080;

struct Card {
    int x1, y1, x2, y2; // offsets from the box corner
    int cell_w;         // width of the number cell
};

Card card_of(int n, bool four)
{
    if (four)
        return {8 + 14 * n, 26 + 8 * n, 49 + 14 * n, 57 + 8 * n, 13};
    return {8 + 18 * n, 26 + 10 * n, 55 + 18 * n, 61 + 10 * n, 10};
}

void number(StatusBox *box, int x1, int y1, int x2, int y2, int n, uint32_t colour, int font = 3)
{
    char t[16];
    std::snprintf(t, sizeof t, "%d", n);
    TDL_SymbolCS(box->x1 + x1, box->y1 + y1, box->x1 + x2, box->y1 + y2, t, font, colour);
}

// One card of the stack; front is the nearest card in front of it that
// has a channel, or null when none does.
void stack_card(StatusBox *box, const Card &c, const Card *front, int code)
{
    int X = box->x1, Y = box->y1;
    bool hi = code & 0x80, shade = !hi && (code & 0x40);
    uint32_t fill = hi ? White : Grey;
    if (!front) {
        if (hi || shade)
            TDL_FillRectS(X + c.x1, Y + c.y1, X + c.x2, Y + c.y2, fill);
        else
            TDL_RectS(X + c.x1, Y + c.y1, X + c.x2, Y + c.y2, White);
    } else {
        // The L that the card in front leaves visible: the strip right of
        // its right edge and the strip below its bottom edge.
        int rx = front->x2 + 1, by = front->y2 + 1;
        if (hi || shade) {
            TDL_FillRectS(X + rx, Y + c.y1, X + c.x2, Y + c.y2, fill);
            TDL_FillRectS(X + c.x1, Y + by, X + c.x2, Y + c.y2, fill);
        } else {
            TDL_LineHS(X + rx, Y + c.y1, c.x2 - rx + 1, White);
            TDL_LineVS(X + c.x2, Y + c.y1, c.y2 - c.y1 + 1, White);
            TDL_LineHS(X + c.x1, Y + c.y2, c.x2 - c.x1 + 1, White);
            TDL_LineVS(X + c.x1, Y + by, c.y2 - by + 1, White);
        }
    }
    number(box, c.x2 - c.cell_w, c.y2 - 13, c.x2, c.y2, code & 0x0F, hi ? Black : White);
}

// The three faces of a brick: top (filled when highlighted), side and front.
struct BrickGeo {
    int top_x, bot_x, top_y, bot_y, width; // top face
    int side_h;                            // side face height
    int front_x2, front_y2;                // front face corner
};

void brick(StatusBox *box, const BrickGeo &g, int code)
{
    int X = box->x1, Y = box->y1, n = code & 0x0F;
    bool hi = code & 0x80;
    int right = g.top_x + g.width - 1, mid = g.bot_x + g.width - 1;
    if (hi)
        TDL_FillParaS(X + g.top_x, Y + g.top_y, X + g.bot_x, Y + g.bot_y, g.width, White);
    else
        TDL_ParaS(X + g.top_x, Y + g.top_y, X + g.bot_x, Y + g.bot_y, g.width, White);
    number(box, g.bot_x, g.top_y, right, g.bot_y, n, hi ? Black : White);
    TDL_ParaVS(X + right, Y + g.top_y, X + mid, Y + g.bot_y, g.side_h, White);
    number(box, mid, g.top_y, right, g.front_y2, n + 2, White);
    TDL_RectS(X + g.bot_x, Y + g.bot_y, X + g.front_x2, Y + g.front_y2, White);
    number(box, g.bot_x, g.bot_y, g.front_x2, g.front_y2, n + 1, White);
}

void single(StatusBox *box, int n)
{
    TDL_RectS(box->x1 + 26, box->y1 + 36, box->x1 + 73, box->y1 + 71, White);
    number(box, 63, 58, 73, 71, n, White);
}

} // namespace

void st_drw_center_image_ch_out_priority(StatusBox *box, int, int c1, int c2, int c3, int c4)
{
    const int codes[4] = {c1 & 0xFF, c2 & 0xFF, c3 & 0xFF, c4 & 0xFF};
    bool four = (codes[3] & 0x0F) != 0;
    int count = four ? 4 : 3;
    for (int n = count - 1; n >= 0; n--) {
        if (!(codes[n] & 0x0F))
            continue;
        Card c = card_of(n, four), f{};
        const Card *front = nullptr;
        for (int m = n - 1; m >= 0 && !front; m--)
            if (codes[m] & 0x0F) {
                f = card_of(m, four);
                front = &f;
            }
        stack_card(box, c, front, codes[n]);
    }
}

void st_drw_center_image_ch_out_brick(StatusBox *box, int, int code)
{
    brick(box, {36, 16, 26, 46, 48, 36, 63, 81}, code);
}

void st_drw_center_image_ch_out_brick_4ch(StatusBox *box, int, int code, const char *caption)
{
    brick(box, {27, 12, 26, 41, 32, 24, 43, 64}, code);
    int n = code & 0x0F;
    TDL_RectS(box->x1 + 56, box->y1 + 58, box->x1 + 87, box->y1 + 81, White);
    number(box, 56, 58, 87, 81, (n == 2 || n == 6) ? n - 1 : n + 3, White);
    if (!caption || !caption[0])
        return;
    int font = s_font ? 1 : 3, bottom = s_font ? 82 : 84;
    int w = static_cast<int>(TDL_GetSymbolSize(caption, font) & 0xFFFF);
    if (w <= 43 - 12) {
        TDL_SymbolCS(box->x1 + 12, box->y1 + 72, box->x1 + 43, box->y1 + bottom, caption, font, White);
        return;
    }
    // Wider than its room: centred as far as the box allows, cut at its edge.
    int left = std::max(box->x1 + 3, box->x1 + 28 - w / 2);
    int top = box->y1 + 72 + ((bottom - 72) - static_cast<int>(TDL_GetSymbolSize(caption, font) >> 16)) / 2;
    TDL_SymbolWS(left, top, box->x2 - 3 - left, caption, font, White);
}

void st_drw_center_image_ch_combine(StatusBox *box, int use_bg, int n)
{
    single(box, n);
    uint32_t bg = (static_cast<uint32_t>(bgc_red & 0xFF) << 16) | (static_cast<uint32_t>(bgc_green & 0xFF) << 8) |
                  static_cast<uint32_t>(bgc_blue & 0xFF);
    TDL_FillRectAS(box->x1 + 26, box->y1 + 36, box->x1 + 73, box->y1 + 71, use_bg ? bg : Black, gry_rat);
}

void st_drw_center_image_ch_out_off(StatusBox *box, int, int n) { single(box, n); }
