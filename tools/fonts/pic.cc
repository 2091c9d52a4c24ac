#include "pic.h"

#include <cstdio>
#include <zlib.h>

namespace {

void put32(std::vector<uint8_t> &v, uint32_t x)
{
    for (int i = 3; i >= 0; i--)
        v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}

void chunk(FILE *f, const char *type, const std::vector<uint8_t> &data)
{
    std::vector<uint8_t> c;
    put32(c, static_cast<uint32_t>(data.size()));
    c.insert(c.end(), type, type + 4);
    c.insert(c.end(), data.begin(), data.end());
    uLong crc = crc32(0, c.data() + 4, static_cast<uInt>(c.size() - 4));
    put32(c, static_cast<uint32_t>(crc));
    std::fwrite(c.data(), 1, c.size(), f);
}

} // namespace

bool write_png(const std::string &path, const Pic &p)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::fwrite(sig, 1, 8, f);
    std::vector<uint8_t> ihdr;
    put32(ihdr, static_cast<uint32_t>(p.w));
    put32(ihdr, static_cast<uint32_t>(p.h));
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    chunk(f, "IHDR", ihdr);
    std::vector<uint8_t> raw;
    for (int y = 0; y < p.h; y++) {
        raw.push_back(0);
        for (int x = 0; x < p.w; x++) {
            uint32_t c = p.px[static_cast<size_t>(y * p.w + x)];
            raw.push_back(static_cast<uint8_t>(c >> 16));
            raw.push_back(static_cast<uint8_t>(c >> 8));
            raw.push_back(static_cast<uint8_t>(c));
        }
    }
    uLongf zlen = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> z(zlen);
    compress2(z.data(), &zlen, raw.data(), static_cast<uLong>(raw.size()), 6);
    z.resize(zlen);
    chunk(f, "IDAT", z);
    chunk(f, "IEND", {});
    bool ok = std::fclose(f) == 0;
    return ok;
}

Pic plate(int w, int h, uint32_t face, bool pressed, uint32_t mark, int mark_kind)
{
    Pic p(w, h, face);
    uint32_t light = pressed ? 0x303030 : 0xF0F0F0, dark = pressed ? 0xF0F0F0 : 0x303030;
    for (int x = 0; x < w; x++) {
        p.set(x, 0, light);
        p.set(x, h - 1, dark);
    }
    for (int y = 0; y < h; y++) {
        p.set(0, y, light);
        p.set(w - 1, y, dark);
    }
    if (mark_kind) {
        int cx = w / 2, cy = h / 2;
        for (int i = 0; i < 8; i++)
            for (int j = -i; j <= i; j++) {
                int x = cx + j, y = cy + i - 4;
                if (mark_kind == 2)
                    y = cy - i + 4;
                if (mark_kind == 3 || mark_kind == 4) {
                    x = mark_kind == 3 ? cx + i - 4 : cx - i + 4;
                    y = cy + j;
                }
                p.set(x, y, mark);
            }
    }
    return p;
}
