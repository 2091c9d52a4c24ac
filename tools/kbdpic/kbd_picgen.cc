// Build-time generator of the editor's on-screen keyboard pictures: the
// keyboard base, the jog dial and the key caps of every kind in each of
// their states, drawn by our own code and written as 8-bit RGB PNG images
// into one C++ source whose byte arrays the editor decodes at run time.
//
//   kbd_picgen <output .cc>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/fonts/pic.h"

namespace {

constexpr int kKinds = 26;

// Cap sizes by kind (1-based): all 28 tall except kind 17 (56).
int cap_width(int kind)
{
    switch (kind) {
    case 26: return 35;
    case 2: case 5: case 8: case 9: case 10: case 16: case 19: return 42;
    case 6: case 11: return 49;
    case 3: case 12: case 23: return 56;
    case 13: return 63;
    case 14: return 126;
    case 15: return 168;
    default: return 28;
    }
}
int cap_height(int kind) { return kind == 17 ? 56 : 28; }
// Kinds 9 to 13 have only the normal and the selected look.
int cap_states(int kind) { return (kind >= 9 && kind <= 13) ? 2 : 4; }

// Faces of the four looks: normal, holding the selected function, fixed,
// unassigned.
const uint32_t kFace[4] = {0xC8C8C0, 0xF0B030, 0x5080C0, 0x686868};

uint32_t lighter(uint32_t c)
{
    uint32_t out = 0;
    for (int s = 0; s < 24; s += 8) {
        uint32_t v = (c >> s) & 0xFF;
        v = v + 0x14 > 0xFF ? 0xFF : v + 0x14;
        out |= v << s;
    }
    return out;
}

Pic cap(int kind, int state)
{
    int w = cap_width(kind), h = cap_height(kind);
    Pic p = plate(w, h, kFace[state], false);
    // A slightly raised key top inside the bevel.
    p.fill(3, 2, w - 4, h - 5, lighter(kFace[state]));
    // The lower part of the two-part cap (kind 26) joins the upper part
    // (kind 16) without a seam: no top edge, and the upper part has no
    // bottom edge over the width they share.
    if (kind == 26)
        for (int x = 1; x < w - 1; x++)
            p.set(x, 0, kFace[state]);
    if (kind == 16)
        for (int x = 8; x < w - 1; x++)
            p.set(x, h - 1, kFace[state]);
    return p;
}

void disc(Pic &p, int cx, int cy, int r, uint32_t c)
{
    for (int y = cy - r; y <= cy + r; y++)
        for (int x = cx - r; x <= cx + r; x++)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                p.set(x, y, c);
}

constexpr uint32_t kBody = 0x34383C;

Pic base()
{
    Pic p(721, 294, kBody);
    // Rim: light top and left, dark bottom and right.
    p.fill(0, 0, 720, 1, 0x6A7078);
    p.fill(0, 0, 1, 293, 0x6A7078);
    p.fill(0, 292, 720, 293, 0x1C1E20);
    p.fill(719, 0, 720, 293, 0x1C1E20);
    // The recessed well the keys sit in.
    p.fill(6, 8, 714, 286, 0x2A2D30);
    p.fill(6, 8, 714, 8, 0x1C1E20);
    p.fill(6, 286, 714, 286, 0x4A5056);
    return p;
}

Pic dial()
{
    Pic p(84, 84, 0x2A2D30);
    disc(p, 41, 41, 41, 0x181818);
    disc(p, 41, 41, 38, 0x50565C);
    disc(p, 41, 41, 30, 0x5C6268);
    disc(p, 57, 25, 7, 0x3A3E42);
    return p;
}

bool png_bytes(const Pic &p, const std::string &tmp, std::vector<uint8_t> &out)
{
    if (!write_png(tmp, p))
        return false;
    std::ifstream f(tmp, std::ios::binary);
    out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    std::remove(tmp.c_str());
    return !out.empty();
}

void emit_array(std::FILE *f, const std::string &name, const std::vector<uint8_t> &bytes)
{
    std::fprintf(f, "const uint8_t %s[] = {", name.c_str());
    for (size_t i = 0; i < bytes.size(); i++)
        std::fprintf(f, "%s%u,", i % 24 == 0 ? "\n    " : "", bytes[i]);
    std::fprintf(f, "\n};\n");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kbd_picgen <output .cc>\n");
        return 1;
    }
    std::string out = argv[1];
    std::string tmp = out + ".tmp.png";
    std::string text_tmp = out + ".part";
    std::FILE *f = std::fopen(text_tmp.c_str(), "w");
    if (!f) {
        std::fprintf(stderr, "kbd_picgen: cannot write %s\n", text_tmp.c_str());
        return 1;
    }
    std::fprintf(f, "// Made by kbd_picgen: the on-screen keyboard pictures as PNG images.\n"
                    "#include \"zekmain/disp/disp_kbd_pics.h\"\n\nnamespace {\n\n");
    std::vector<uint8_t> bytes;
    bool ok = png_bytes(base(), tmp, bytes);
    if (ok)
        emit_array(f, "base_png", bytes);
    ok = ok && png_bytes(dial(), tmp, bytes);
    if (ok)
        emit_array(f, "dial_png", bytes);
    for (int kind = 1; ok && kind <= kKinds; kind++)
        for (int s = 0; ok && s < cap_states(kind); s++) {
            ok = png_bytes(cap(kind, s), tmp, bytes);
            if (ok)
                emit_array(f, "cap" + std::to_string(kind) + "_" + std::to_string(s), bytes);
        }
    std::fprintf(f, "\n} // namespace\n\n"
                    "const KBD_PIC_IMAGE kbd_pic_base = {base_png, sizeof base_png, 721, 294};\n"
                    "const KBD_PIC_IMAGE kbd_pic_dial = {dial_png, sizeof dial_png, 84, 84};\n"
                    "const KBD_PIC_IMAGE kbd_pic_cap[KBD_PIC_KINDS][KBD_PIC_STATES] = {\n");
    for (int kind = 1; kind <= kKinds; kind++) {
        std::fprintf(f, "    {");
        for (int s = 0; s < 4; s++) {
            if (s < cap_states(kind))
                std::fprintf(f, "{cap%d_%d, sizeof cap%d_%d, %d, %d}, ", kind, s, kind, s, cap_width(kind),
                             cap_height(kind));
            else
                std::fprintf(f, "{nullptr, 0, %d, %d}, ", cap_width(kind), cap_height(kind));
        }
        std::fprintf(f, "},\n");
    }
    std::fprintf(f, "};\n");
    if (std::fclose(f) != 0 || !ok) {
        std::fprintf(stderr, "kbd_picgen: cannot make the pictures\n");
        std::remove(text_tmp.c_str());
        return 1;
    }
    if (std::rename(text_tmp.c_str(), out.c_str()) != 0) {
        std::fprintf(stderr, "kbd_picgen: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
