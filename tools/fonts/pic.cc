#include "pic.h"

#include <cstdio>
#include <unistd.h>
#include <zlib.h>

namespace {

void put32(std::vector<uint8_t> &v, uint32_t x)
{
    for (int i = 3; i >= 0; i--)
        v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}

void chunk(std::vector<uint8_t> &out, const char *type, const std::vector<uint8_t> &data)
{
    std::vector<uint8_t> c;
    put32(c, static_cast<uint32_t>(data.size()));
    c.insert(c.end(), type, type + 4);
    c.insert(c.end(), data.begin(), data.end());
    uLong crc = crc32(0, c.data() + 4, static_cast<uInt>(c.size() - 4));
    put32(c, static_cast<uint32_t>(crc));
    out.insert(out.end(), c.begin(), c.end());
}

} // namespace

bool write_png(const std::string &path, const Pic &p)
{
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    put32(ihdr, static_cast<uint32_t>(p.w));
    put32(ihdr, static_cast<uint32_t>(p.h));
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    chunk(png, "IHDR", ihdr);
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
    if (compress2(z.data(), &zlen, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK)
        return false;
    z.resize(zlen);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", {});
    // A picture made again while a program or a test reads the folder (a
    // build beside a test run) must never be seen half written: the file
    // is written under a hidden name beside it and renamed over it, so a
    // reader opens either the old picture or the new one. The hidden name
    // begins with a dot: a search of the folder for numbered pictures
    // passes over it.
    size_t slash = path.rfind('/');
    size_t base = slash == std::string::npos ? 0 : slash + 1;
    std::string tmp = path.substr(0, base) + "." + path.substr(base) + "." + std::to_string(getpid()) + ".tmp";
    FILE *f = std::fopen(tmp.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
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
