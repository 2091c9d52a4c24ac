// Drawing of the colour palette, the default colour table, and the panel
// style buttons and swatches the pop-up windows share.
#include "qx2/draw/palette/palette_local.h"

#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/pages/operation/operation.h"
#include "qx2/runtime/sysconf.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// [entry][0 HD, 1 SD][luminance, saturation, hue]
const double color_data[12][2][3] = {
    {{100.0, 0.0, 0.0}, {100.0, 0.0, 0.0}},
    {{92.7, 84.2, 174.7}, {88.6, 94.9, 170.7}},
    {{78.7, 86.1, 282.9}, {70.1, 98.8, 288.6}},
    {{71.5, 100.0, 229.6}, {58.7, 100.0, 231.6}},
    {{28.4, 100.0, 49.6}, {41.3, 100.0, 51.6}},
    {{21.2, 86.1, 102.9}, {29.9, 98.8, 108.6}},
    {{7.2, 84.2, 354.7}, {11.4, 94.9, 350.7}},
    {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}},
    {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}},
    {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}},
    {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}},
    {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}},
};

// The same entry can give a different RGB after the signal format changes, so callers must ask
// again then. An entry outside the table yields black, and HSLtoRGB's return value, which the
// palette treats as its illegal-colour flag, is dropped here.
uint32_t color_default_rgb(int entry)
{
    if (entry < 0 || entry > 11)
        return 0;
    // Any nonzero format counts as 1, so the index stays within the table's two columns.
    int f = SignalFormat_SD_HD_Get() == 0 ? 0 : 1;
    const double *c = color_data[entry][f];
    uint32_t rgb = 0;
    // The table is ordered luminance, saturation, hue while HSLtoRGB takes hue first, hence the
    // descending indices.
    HSLtoRGB(f, &rgb, c[2], c[1], c[0]);
    return rgb;
}

namespace {

// Raised bevel, outside in.
constexpr uint32_t kLight[3] = {0xBEBEBE, 0xAFB4B4, 0x879696};
constexpr uint32_t kLeft[3] = {0xAFB4B4, 0x91A0A0, 0x828C8C};
constexpr uint32_t kDark[3] = {0x1E1E1E, 0x373C3C, 0x5A5F5F};

// Draws nested one-pixel frames from the outside in. depth must not exceed 3, the length of the
// shade tables; sunken swaps the dark and light sides.
void bevel(int x1, int y1, int x2, int y2, int sunken, int depth)
{
    for (int i = 0; i < depth; i++) {
        // Ring i is 2 * i pixels smaller each way: a box 64 wide gives 64, 62, 60. The test stops
        // a small box from turning inside out.
        int w = x2 - x1 + 1 - 2 * i, h = y2 - y1 + 1 - 2 * i;
        if (w <= 0 || h <= 0)
            break;
        TDL_LineHS(x1 + i, y1 + i, w, sunken ? kDark[i] : kLight[i]);
        TDL_LineVS(x1 + i, y1 + i, h, sunken ? kDark[i] : kLeft[i]);
        // The bottom and right lines come last and so decide the colour of the corner pixels they
        // share.
        TDL_LineHS(x1 + i, y2 - i, w, sunken ? kLight[i] : kDark[i]);
        TDL_LineVS(x2 - i, y1 + i, h, sunken ? kLeft[i] : kDark[i]);
    }
}

} // namespace

void Panel_Bevel(int x1, int y1, int x2, int y2, int sunken)
{
    if (x2 < x1 || y2 < y1)
        return;
    bevel(x1, y1, x2, y2, sunken, 3);
}

void Panel_Button(int x1, int y1, int x2, int y2, int selected, const char *caption, int font)
{
    if (x2 < x1 || y2 < y1)
        return;
    // The fill covers the whole rectangle, so it has to precede the bevel and the caption.
    TDL_FillRectS(x1, y1, x2, y2, selected ? palette::kPressedFill : palette::kPanelFill);
    bevel(x1, y1, x2, y2, selected, 3);
    if (caption && caption[0]) {
        // A pressed caption moves one pixel right and down along with the sunken look.
        int m = selected ? 1 : 0;
        TDL_SymbolCS(x1 + m, y1 + m, x2 + m, y2 + m, caption, font, selected ? 0x000000 : 0xFFFFFF);
    }
}

void Panel_Swatch(int x1, int y1, int x2, int y2, uint32_t colour)
{
    // The fill is inset by 5 on both sides, so 11 pixels is the smallest size that leaves any: 0
    // to 10 fills only pixel 5.
    if (x2 - x1 < 10 || y2 - y1 < 10)
        return;
    bevel(x1, y1, x2, y2, 0, 3);
    // The outer bevel takes pixels 0-2 and this one 3-4, so the fill starts at 5.
    bevel(x1 + 3, y1 + 3, x2 - 3, y2 - 3, 1, 2);
    TDL_FillRectS(x1 + 5, y1 + 5, x2 - 5, y2 - 5, colour);
    // Drawn after both bevels to lie on top of them; ending at offset 4 keeps the diagonals off
    // the colour.
    TDL_LineS(x1, y1, x1 + 4, y1 + 4, 0x000000);
    TDL_LineS(x2, y1, x2 - 4, y1 + 4, 0x000000);
    TDL_LineS(x1, y2, x1 + 4, y2 - 4, 0x000000);
    TDL_LineS(x2, y2, x2 - 4, y2 - 4, 0x000000);
}

// ------------------------------------------------------------ the palette

namespace palette {

namespace {

constexpr uint32_t kSeparator[5] = {0xAFB4B4, 0x91A0A0, 0x828C8C, 0x91A0A0, 0xAFB4B4};
constexpr const char kLabels[] = "     LUM       SAT       HUE ";
constexpr const char kWarning[] = "** Illegal Color **";
constexpr const char *const kModeCaptions[4] = {"Set", "Copy", "Swap", "Default"};

int text_w(const char *t) { return TDL_GetSymbolWidth(t, 3); }
int text_h() { return static_cast<int>(TDL_GetSymbolSize("0", 3) >> 16); }

// Right edge (exclusive) of value column i: the end of its label with the
// space after it.
int value_right(int i)
{
    // Character counts into kLabels: 9 ends just after "LUM ", 19 after "SAT ", 29 after "HUE ".
    // Measuring the real prefix keeps the columns aligned whatever the glyph widths are.
    static constexpr size_t kEnds[3] = {9, 19, 29};
    char part[sizeof kLabels];
    std::snprintf(part, sizeof part, "%.*s", static_cast<int>(kEnds[i]), kLabels);
    return WinX - 190 + text_w(part);
}

} // namespace

void draw_swatch(int k)
{
    // Areas exclude their right and bottom edges but the drawing calls include them, hence the - 1
    // throughout.
    Area a = swatch_area(k);
    const PaletteColour &c = stored(k);
    uint32_t rgb = 0;
    int illegal = HSLtoRGB(format(), &rgb, c.hue, c.sat, c.lum);
    Panel_Swatch(a.x1, a.y1, a.x2 - 1, a.y2 - 1, rgb);
    if (illegal) {
        // An illegal colour still shows in the top 40 rows; the black box with the word covers the
        // rest.
        TDL_FillRectS(a.x1 + 5, a.y1 + 40, a.x2 - 1 - 5, a.y2 - 1 - 5, 0x000000);
        int w = text_w("Illegal");
        TDL_SymbolS(a.x1 + (a.x2 - a.x1 - w) / 2, a.y1 + 39, "Illegal", 3, 0xFF0000);
    }
    // This frame lies outside the swatch, so redrawing the swatch alone does not erase an old one;
    // the fill in draw_panel does.
    if (k == sel_square_pos)
        TDL_RectS(a.x1 - 5, a.y1 - 5, a.x2 - 1 + 5, a.y2 - 1 + 5, 0xFFFFFF);
}

// All four keys are redrawn from Color_Set_mode, so selecting one also releases the previous one.
// The caller has to update the display.
void draw_mode_keys()
{
    for (int key = 0; key < 4; key++) {
        Area a = mode_key_area(key);
        Panel_Button(a.x1, a.y1, a.x2 - 1, a.y2 - 1, Color_Set_mode == mode_of_key(key), kModeCaptions[key], 3);
    }
}

void draw_cancel(int pressed)
{
    Area a = cancel_area();
    Panel_Button(a.x1, a.y1, a.x2 - 1, a.y2 - 1, pressed, "Cancel", 3);
    TDL_UpdateRect(a.x1, a.y1, a.x2 - 1, a.y2 - 1);
}

void draw_panel()
{
    Panel_Draw(WinX - 280, WinY, WinX - 3, WinY + 377);
    TDL_FillRectS(WinX - 278, WinY + 5, WinX - 5, WinY + 290, kPanelFill);
    for (int k = 0; k < 12; k++)
        draw_swatch(k);
    for (int i = 0; i < 5; i++) {
        TDL_LineHS(WinX - 276, WinY + 224 + i, 268, kSeparator[i]);
        TDL_LineHS(WinX - 276, WinY + 285 + i, 268, kSeparator[i]);
    }
    TDL_SymbolS(WinX - 270, WinY + 5, "Color  Palette", 3, 0xFFFFFF);
    draw_mode_keys();
    // The 3-pixel bevel leaves WinX - 257 to WinX - 200 free, exactly the sample area that
    // draw_values fills.
    Panel_Bevel(WinX - 260, WinY + 305, WinX - 197, WinY + 368, 1);
    Area a = cancel_area();
    Panel_Button(a.x1, a.y1, a.x2 - 1, a.y2 - 1, 0, "Cancel", 3);
}

void draw_values()
{
    const PaletteColour &now = NowPriset_button[1];
    const PaletteColour &was = NowPriset_button[0];
    int h = text_h();
    int right = std::min(value_right(2), WinX - 6);
    // Text is drawn without a background, so old digits must be wiped first; the limit at WinX - 6
    // spares the panel's right border.
    TDL_FillRectS(WinX - 190, WinY + 300, right, WinY + 316 + h, kPanelFill);
    uint32_t rgb = 0;
    int illegal = HSLtoRGB(format(), &rgb, now.hue, now.sat, now.lum);
    TDL_FillRectS(WinX - 257, WinY + 308, WinX - 200, WinY + 365, rgb);
    TDL_SymbolS(WinX - 190, WinY + 300, kLabels, 3, 0xFFFFFF);
    const double v[3] = {now.lum, now.sat, now.hue};
    const double o[3] = {was.lum, was.sat, was.hue};
    int field_w = text_w("000.00 ");
    for (int i = 0; i < 3; i++) {
        char t[48], t0[48];
        std::snprintf(t, sizeof t, "%.2f ", v[i]);
        std::snprintf(t0, sizeof t0, "%.2f ", o[i]);
        int r = value_right(i);
        int w = text_w(t);
        // Right-aligns the number; one wider than the field starts at the field's left edge and is
        // cut by TDL_SymbolWS. That call also drops a glyph ending exactly at the limit, which the
        // trailing blank absorbs.
        int x = w <= field_w ? r - w : r - field_w;
        // Comparing the printed text means a change too small for two decimals stays white instead
        // of green.
        TDL_SymbolWS(x, WinY + 316, field_w, t, 3, std::strcmp(t, t0) ? 0x00FF00 : 0xFFFFFF);
    }
    int ww = text_w(kWarning);
    TDL_FillRectS(WinX - 190, WinY + 340, std::min(WinX - 190 + ww, WinX - 6), WinY + 340 + h, kPanelFill);
    if (illegal)
        TDL_SymbolS(WinX - 190, WinY + 340, kWarning, 3, 0xFF0000);
    TDL_UpdateRect(WinX - 260, WinY + 300, WinX - 5, WinY + 368);
}

} // namespace palette
