// Makes the editor screen's bitmap fonts from free TrueType faces.
//
// zekfont.dat: glyph coverage bytes back to back (each glyph row by row,
// height rows of width bytes); zekfont_ofs.dat: 10 tables of 128
// little-endian 32-bit words, word 0 the glyph height and word k the offset
// of the glyph of code k (its width is the distance to the next offset
// divided by the height).
//
// Every font is 17 rows high and 10 pixels wide per glyph (codes 32 to 126;
// codes 1 to 31 have no glyph). Font 0 is the regular face, font 1 the bold
// one, font 2 the mark font (the regular glyphs with our own drawn marks in
// place of some letters), font 3 the oblique face; fonts 4 to 9 repeat
// font 0's table.
//
// usage: zek_fontgen outdir regular.ttf [bold.ttf] [oblique.ttf]
// A missing bold face is made by emboldening the regular one; a missing
// oblique face by slanting it.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kH = 17;
constexpr int kW = 10;
constexpr int kFonts = 10;
constexpr int kCodes = 128;
constexpr size_t kImgMax = 120000;

using Cell = std::array<uint8_t, kW * kH>;

struct Face {
    FT_Face face = nullptr;
    bool embolden = false;
    bool oblique = false;
    int baseline = 0;
};

bool load(Face &f, int c)
{
    if (FT_Load_Char(f.face, static_cast<FT_ULong>(c), FT_LOAD_DEFAULT))
        return false;
    if (f.embolden)
        FT_GlyphSlot_Embolden(f.face->glyph);
    if (f.oblique)
        FT_GlyphSlot_Oblique(f.face->glyph);
    return FT_Render_Glyph(f.face->glyph, FT_RENDER_MODE_NORMAL) == 0;
}

// The largest pixel size at which every printable glyph fits a cell, with a
// baseline shared by all of them, centred in the cell's height.
bool fit(Face &f)
{
    for (int px = 18; px >= 6; px--) {
        FT_Set_Pixel_Sizes(f.face, 0, static_cast<FT_UInt>(px));
        int top = 0, bottom = 0, wide = 0;
        for (int c = 32; c < 127; c++) {
            if (!load(f, c))
                continue;
            FT_GlyphSlot g = f.face->glyph;
            top = std::max(top, g->bitmap_top);
            bottom = std::max(bottom, static_cast<int>(g->bitmap.rows) - g->bitmap_top);
            wide = std::max(wide, static_cast<int>(g->bitmap.width));
        }
        if (top + bottom <= kH && wide <= kW) {
            f.baseline = top + (kH - top - bottom) / 2;
            return true;
        }
    }
    return false;
}

Cell render(Face &f, int c)
{
    Cell cell{};
    if (!load(f, c))
        return cell;
    FT_GlyphSlot g = f.face->glyph;
    int bw = static_cast<int>(g->bitmap.width), bh = static_cast<int>(g->bitmap.rows);
    int adv = static_cast<int>(g->advance.x >> 6);
    int left = std::clamp((kW - adv) / 2 + g->bitmap_left, 0, std::max(kW - bw, 0));
    int top = f.baseline - g->bitmap_top;
    for (int r = 0; r < bh; r++)
        for (int x = 0; x < bw; x++) {
            int cx = left + x, cy = top + r;
            if (cx >= 0 && cx < kW && cy >= 0 && cy < kH)
                cell[static_cast<size_t>(cy * kW + cx)] = g->bitmap.buffer[r * g->bitmap.pitch + x];
        }
    return cell;
}

// Our own marks of font 2.
void dot(Cell &c, int x, int y)
{
    if (x >= 0 && x < kW && y >= 0 && y < kH)
        c[static_cast<size_t>(y * kW + x)] = 255;
}
void hbar(Cell &c, int x0, int x1, int y)
{
    for (int x = x0; x <= x1; x++)
        dot(c, x, y);
}
void vbar(Cell &c, int x, int y0, int y1)
{
    for (int y = y0; y <= y1; y++)
        dot(c, x, y);
}

// Middle of the cell: the row and the pair of columns lines run through.
constexpr int kMidY = 8;
constexpr int kMidX = 4;

Cell mark(int code, const Cell &plain)
{
    Cell c{};
    switch (code) {
    case 'z': // right arrow: shaft, then the head
        for (int y = kMidY - 1; y <= kMidY + 1; y++)
            hbar(c, 1, 4, y);
        for (int d = 0; d <= 4; d++)
            vbar(c, 4 + d, kMidY - (4 - d), kMidY + (4 - d));
        break;
    case '{': // left arrow
        for (int d = 0; d <= 4; d++)
            vbar(c, 5 - d, kMidY - (4 - d), kMidY + (4 - d));
        for (int y = kMidY - 1; y <= kMidY + 1; y++)
            hbar(c, 5, 8, y);
        break;
    case '|': // up arrow
        for (int d = 0; d <= 4; d++)
            hbar(c, kMidX - d, kMidX + 1 + d, 3 + d);
        for (int y = 8; y <= 14; y++)
            hbar(c, kMidX - 1, kMidX + 2, y);
        break;
    case '}': // down arrow
        for (int y = 2; y <= 8; y++)
            hbar(c, kMidX - 1, kMidX + 2, y);
        for (int d = 0; d <= 4; d++)
            hbar(c, kMidX - d, kMidX + 1 + d, 13 - d);
        break;
    case 'v': // filled progress cell
        for (int y = 4; y <= 12; y++)
            hbar(c, 0, kW - 1, y);
        break;
    case 'w': // empty progress cell: the bar's outline
        hbar(c, 0, kW - 1, 4);
        hbar(c, 0, kW - 1, 12);
        break;
    case 'x': // cursor and row pointer: a solid triangle pointing right
        for (int d = 0; d <= 6; d++)
            vbar(c, 1 + d, kMidY - (6 - d), kMidY + (6 - d));
        break;
    case 'y': // the pointer's tail, the second cell of a wide cursor
        hbar(c, 0, kW - 1, kMidY - 1);
        hbar(c, 0, kW - 1, kMidY);
        hbar(c, 0, kW - 1, kMidY + 1);
        break;
    case 'i': // timecode-column underline
        hbar(c, 0, kW - 1, kH - 2);
        hbar(c, 0, kW - 1, kH - 1);
        break;
    case ' ': // text cursor
        for (int y = kH - 4; y <= kH - 2; y++)
            hbar(c, 0, kW - 1, y);
        break;
    case 'a': // horizontal bar (frame line)
        hbar(c, 0, kW - 1, kMidY);
        break;
    case 'b': // vertical frame lines
    case 'c':
        vbar(c, kMidX, 0, kH - 1);
        break;
    case 'd': // top-left corner
        hbar(c, kMidX, kW - 1, kMidY);
        vbar(c, kMidX, kMidY, kH - 1);
        break;
    case 'e': // top-right corner
        hbar(c, 0, kMidX, kMidY);
        vbar(c, kMidX, kMidY, kH - 1);
        break;
    case 'f': // bottom-right corner
        hbar(c, 0, kMidX, kMidY);
        vbar(c, kMidX, 0, kMidY);
        break;
    case 'g': // bottom-left corner
        hbar(c, kMidX, kW - 1, kMidY);
        vbar(c, kMidX, 0, kMidY);
        break;
    case 'p': // rising edge
        hbar(c, 0, kMidX, 13);
        vbar(c, kMidX, 3, 13);
        hbar(c, kMidX, kW - 1, 3);
        break;
    case 'q': // falling edge
        hbar(c, 0, kMidX, 3);
        vbar(c, kMidX, 3, 13);
        hbar(c, kMidX, kW - 1, 13);
        break;
    case 't': // small triangle pointing down
        for (int d = 0; d <= 3; d++)
            hbar(c, 1 + d, 8 - d, 6 + d);
        break;
    case 'u': // small triangle pointing up
        for (int d = 0; d <= 3; d++)
            hbar(c, 1 + d, 8 - d, 10 - d);
        break;
    case '~': // note mark: a wave
        for (int x = 0; x < kW; x++) {
            static constexpr int wave[kW] = {9, 8, 7, 7, 8, 9, 10, 10, 9, 8};
            dot(c, x, wave[x]);
            dot(c, x, wave[x] - 1);
        }
        break;
    default: // digits of the upper channels: the plain digit with a bar over it
        if (code >= '0' && code <= '9') {
            c = plain;
            hbar(c, 1, kW - 2, 0);
            hbar(c, 1, kW - 2, 1);
        } else {
            c = plain;
        }
        break;
    }
    return c;
}

// Appends one font's glyphs to the image and fills its table.
void add_font(std::vector<uint8_t> &img, int32_t *table, Face &face, bool marks)
{
    table[0] = kH;
    for (int c = 1; c < kCodes; c++) {
        table[c] = static_cast<int32_t>(img.size());
        if (c < 32 || c == 127)
            continue;
        Cell cell = render(face, c);
        if (marks)
            cell = mark(c, cell);
        img.insert(img.end(), cell.begin(), cell.end());
    }
}

bool open_face(FT_Library lib, const char *path, Face &f)
{
    return path && FT_New_Face(lib, path, 0, &f.face) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: zek_fontgen outdir regular.ttf [bold.ttf] [oblique.ttf]\n");
        return 1;
    }
    FT_Library lib;
    if (FT_Init_FreeType(&lib)) {
        std::fprintf(stderr, "zek_fontgen: no FreeType\n");
        return 1;
    }
    Face regular, bold, oblique;
    if (!open_face(lib, argv[2], regular)) {
        std::fprintf(stderr, "zek_fontgen: cannot open %s\n", argv[2]);
        return 1;
    }
    if (!open_face(lib, argc > 3 ? argv[3] : nullptr, bold)) {
        open_face(lib, argv[2], bold);
        bold.embolden = true;
    }
    if (!open_face(lib, argc > 4 ? argv[4] : nullptr, oblique)) {
        open_face(lib, argv[2], oblique);
        oblique.oblique = true;
    }
    for (Face *f : {&regular, &bold, &oblique})
        if (!fit(*f)) {
            std::fprintf(stderr, "zek_fontgen: glyphs do not fit %dx%d cells\n", kW, kH);
            return 1;
        }

    std::vector<uint8_t> img;
    int32_t ofs[kFonts][kCodes] = {};
    add_font(img, ofs[0], regular, false);
    add_font(img, ofs[1], bold, false);
    add_font(img, ofs[2], regular, true);
    add_font(img, ofs[3], oblique, false);
    for (int f = 4; f < kFonts; f++)
        std::copy(std::begin(ofs[0]), std::end(ofs[0]), std::begin(ofs[f]));
    if (img.size() > kImgMax) {
        std::fprintf(stderr, "zek_fontgen: glyphs need %zu bytes, more than %zu\n", img.size(), kImgMax);
        return 1;
    }

    std::string out = argv[1];
    if (!out.empty() && out.back() != '/')
        out += '/';
    FILE *fi = std::fopen((out + "zekfont.dat").c_str(), "wb");
    FILE *fo = std::fopen((out + "zekfont_ofs.dat").c_str(), "wb");
    if (!fi || !fo) {
        std::fprintf(stderr, "zek_fontgen: cannot write into %s\n", out.c_str());
        return 1;
    }
    bool ok = std::fwrite(img.data(), 1, img.size(), fi) == img.size();
    for (auto &t : ofs)
        for (int32_t v : t) {
            auto u = static_cast<uint32_t>(v);
            uint8_t b[4] = {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
                            static_cast<uint8_t>(u >> 24)};
            ok = ok && std::fwrite(b, 1, 4, fo) == 4;
        }
    ok = (std::fclose(fi) == 0) && ok;
    ok = (std::fclose(fo) == 0) && ok;
    for (Face *f : {&regular, &bold, &oblique})
        FT_Done_Face(f->face);
    FT_Done_FreeType(lib);
    if (!ok) {
        std::fprintf(stderr, "zek_fontgen: write failed\n");
        return 1;
    }
    return 0;
}
