// Makes the menu program's bitmap fonts and pane pictures.
//
// font.dat: glyph coverage bytes back to back; font_ofs.dat: 10 tables of
// 128 little-endian 32-bit entries (entry 0 the font height, entry c the
// offset of glyph c). Pictures are written as PNG files.
#include <ft2build.h>
#include FT_FREETYPE_H
#include "pic.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Exact size of font.dat: a smaller image is padded with zeros up to it, a larger one ends the run
// with an error.
constexpr int kImgSize = 120000;
// Pixel heights of fonts 0 to 9.
constexpr int kHeights[10] = {9, 10, 11, 12, 13, 14, 14, 13, 16, 14};

// One picture to write: the fields go to plate() in this order, with the fixed colour 0x101010 put
// between pressed and mark.
struct PicDef {
    const char *name;
    int w, h;
    uint32_t face;
    bool pressed;
    // The rows below use 1 for up keys, 2 for down keys, 3 for BACK, 4 for NEXT and 0 for the
    // rest.
    int mark;
};

// qx2_picgen lists many of these names in kPaneNames and skips them, so a row removed here must
// leave that list too, or neither program makes the picture.
const PicDef kPics[] = {
    {"BOX_key_off", 96, 36, 0xB4B4B4, false, 0}, {"BOX_key_on", 96, 36, 0x8C8CA0, true, 0},
    {"BOX_key_off_L", 150, 36, 0xB4B4B4, false, 0},
    {"BOX_up_off", 34, 36, 0xB4B4B4, false, 1}, {"BOX_up_on", 34, 36, 0x8C8CA0, true, 1},
    {"BOX_down_off", 34, 36, 0xB4B4B4, false, 2}, {"BOX_down_on", 34, 36, 0x8C8CA0, true, 2},
    {"BOX_info", 40, 40, 0x3C78DC, false, 0}, {"BOX_alert", 40, 40, 0xE6B400, false, 0},
    {"BOX_fatal", 40, 40, 0xDC3232, false, 0},
    {"PD_p0o0", 88, 38, 0x46506E, false, 0}, {"PD_p0o1", 88, 38, 0xF0C850, false, 0},
    {"PD_p1o0", 88, 38, 0x32384E, true, 0}, {"PD_p1o1", 88, 38, 0xC8A03C, true, 0}, {"PD_dis", 88, 38, 0x3A3A3A, false, 0},
    {"PDs_p0o0", 60, 40, 0x46506E, false, 0}, {"PDs_p0o1", 60, 40, 0xF0C850, false, 0},
    {"PDs_p1o0", 60, 40, 0x32384E, true, 0}, {"PDs_p1o1", 60, 40, 0xC8A03C, true, 0},
    {"PDs_p0o2", 60, 40, 0x50C8F0, false, 0}, {"PDs_p1o2", 60, 40, 0x3CA0C8, true, 0},
    {"PDs_enter_off", 60, 30, 0x506E46, false, 0}, {"PDs_enter_on", 60, 30, 0x384E32, true, 0},
    {"UP_sel_off", 74, 39, 0x46506E, false, 0}, {"UP_sel_off_amber", 74, 39, 0xF0A000, false, 0},
    {"UP_sel_on", 74, 39, 0x32384E, true, 0}, {"UP_sel_on_amber", 74, 39, 0xC88000, true, 0},
    {"UP_sel_dis", 74, 39, 0x3A3A3A, false, 0},
    {"JMP_Key_p0", 80, 50, 0x46506E, false, 0}, {"JMP_Key_p1", 80, 50, 0x32384E, true, 0},
    {"EXE_p0o0", 84, 66, 0x6E4646, false, 0}, {"EXE_p0o1", 84, 66, 0xF08C50, false, 0},
    {"PSELs_off", 60, 60, 0x46506E, false, 0}, {"PSELs_org_off", 60, 60, 0xF0A000, false, 0},
    {"KEYFRAME_Run_off", 84, 60, 0x46506E, false, 0}, {"KEYFRAME_Run_on", 84, 60, 0x50C850, true, 0},
    {"PULLDOWN_BACK_dis", 80, 36, 0x3A3A3A, false, 3}, {"PULLDOWN_BACK_off", 80, 36, 0x46506E, false, 3},
    {"PULLDOWN_BACK_on", 80, 36, 0x32384E, true, 3}, {"PULLDOWN_NEXT_dis", 80, 36, 0x3A3A3A, false, 4},
    {"PULLDOWN_NEXT_off", 80, 36, 0x46506E, false, 4}, {"PULLDOWN_NEXT_on", 80, 36, 0x32384E, true, 4},
    {"10K_key_off", 50, 50, 0x46506E, false, 0}, {"10K_key_on", 50, 50, 0x32384E, true, 0},
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: qx2_fontgen font.ttf outdir\n");
        return 1;
    }
    FT_Library lib;
    FT_Face face;
    // The || matters: the font is opened only once the library is up. Face 0 is the first one in
    // the font file.
    if (FT_Init_FreeType(&lib) || FT_New_Face(lib, argv[1], 0, &face)) {
        std::fprintf(stderr, "qx2_fontgen: cannot open %s\n", argv[1]);
        return 1;
    }
    std::vector<uint8_t> img;
    int32_t ofs[10][128] = {};
    for (int f = 0; f < 10; f++) {
        int h = kHeights[f];
        // Two pixels less than the cell height, so font 0 with its 9 rows is drawn at a nominal
        // size of 7. The width of 0 means the same as the height.
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(h - 2));
        // FreeType gives this in 1/64 pixel. In whole pixels it is the row of the baseline,
        // counted from the top of the cell.
        int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
        ofs[f][0] = h;
        for (int c = 1; c < 128; c++) {
            // Stored before the skips below, so a code without a glyph still has an offset, equal
            // to the next one. A glyph's width follows from (next offset - own offset) / height:
            // 45 bytes in font 0 are 5 columns. Entry 127 closes glyph 126. Offsets run on through
            // all ten fonts.
            ofs[f][c] = static_cast<int32_t>(img.size());
            if (c < 32 || c == 127)
                continue;
            if (FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL))
                continue;
            FT_GlyphSlot g = face->glyph;
            // The advance is also in 1/64 pixel: 448 gives 7 columns. The lower bound keeps a
            // glyph with no advance from getting an empty cell.
            int w = std::clamp(static_cast<int>(g->advance.x >> 6), 1, 64);
            std::vector<uint8_t> cell(static_cast<size_t>(w * h), 0);
            for (int r = 0; r < static_cast<int>(g->bitmap.rows); r++)
                for (int x = 0; x < static_cast<int>(g->bitmap.width); x++) {
                    // bitmap_top counts upwards from the baseline: with an ascender of 7 and a
                    // bitmap_top of 5, the glyph starts in row 2. Pixels that fall outside the
                    // cell are dropped.
                    int cx = g->bitmap_left + x, cy = ascender - g->bitmap_top + r;
                    if (cx >= 0 && cx < w && cy >= 0 && cy < h)
                        cell[static_cast<size_t>(cy * w + cx)] = g->bitmap.buffer[r * g->bitmap.pitch + x];
                }
            img.insert(img.end(), cell.begin(), cell.end());
        }
    }
    // Must come before the resize, which would otherwise cut off the last glyphs silently.
    if (img.size() > kImgSize) {
        std::fprintf(stderr, "qx2_fontgen: glyphs need %zu bytes, more than %d\n", img.size(), kImgSize);
        return 1;
    }
    img.resize(kImgSize, 0);
    std::string out = argv[2];
    FILE *fi = std::fopen((out + "/font.dat").c_str(), "wb");
    FILE *fo = std::fopen((out + "/font_ofs.dat").c_str(), "wb");
    if (!fi || !fo)
        return 1;
    std::fwrite(img.data(), 1, img.size(), fi);
    for (auto &t : ofs)
        for (int32_t v : t) {
            // Split by hand, low byte first, so the file is the same whatever the byte order of
            // the machine.
            uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                            static_cast<uint8_t>(v >> 24)};
            std::fwrite(b, 1, 4, fo);
        }
    std::fclose(fi);
    std::fclose(fo);
    for (const PicDef &p : kPics)
        if (!write_png(out + "/graphics/" + p.name + ".png", plate(p.w, p.h, p.face, p.pressed, 0x101010, p.mark)))
            return 1;
    for (int i = 1; i <= 8; i++) {
        // Indexed by i - 1, as the file names count from 1. Both states share a colour and differ
        // only in the pressed flag.
        static constexpr uint32_t kColours[8] = {0xDC3232, 0x32DC32, 0x3232DC, 0xDCDC32, 0xDC32DC, 0x32DCDC, 0xDCDCDC, 0x646464};
        char name[64];
        std::snprintf(name, sizeof name, "/graphics/OKINI_%d_p0.png", i);
        write_png(out + name, plate(84, 66, kColours[i - 1], false));
        std::snprintf(name, sizeof name, "/graphics/OKINI_%d_p1.png", i);
        write_png(out + name, plate(84, 66, kColours[i - 1], true));
    }
    // The face goes first, because closing the library also destroys the faces still open in it.
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return 0;
}
