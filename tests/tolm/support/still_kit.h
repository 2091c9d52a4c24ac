// Test helpers for the still converters: a temporary folder, file bytes,
// our own small writers of test pictures, and a still sample reader that
// follows the stored-line layout independently of the code under test.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace still_kit {

using Bytes = std::vector<uint8_t>;

class TmpDir {
public:
    TmpDir();
    ~TmpDir();
    TmpDir(const TmpDir &) = delete;
    TmpDir &operator=(const TmpDir &) = delete;
    std::string at(const std::string &name) const { return path_ + "/" + name; }
    const std::string &path() const { return path_; }
    // Names of the files left in the folder, sorted.
    std::vector<std::string> files() const;

private:
    std::string path_;
};

Bytes read_file(const std::string &path);
void write_file(const std::string &path, const Bytes &b);
bool exists(const std::string &path);
size_t file_size(const std::string &path);

// An RGBA picture, top row first.
struct Pic {
    int w = 0;
    int h = 0;
    Bytes rgba;
    uint8_t *px(int x, int y) { return rgba.data() + 4 * ((size_t)y * (size_t)w + (size_t)x); }
    const uint8_t *px(int x, int y) const
    {
        return rgba.data() + 4 * ((size_t)y * (size_t)w + (size_t)x);
    }
};
Pic solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
// Colour pattern whose two pixels of each pair are equal, with varied alpha.
Pic pattern(int w, int h, uint32_t seed);

// Writers of test pictures.
// A bitmap with an information header of info_size bytes (40, or the longer
// colour-space forms of 108 and 124 bytes) and gap bytes between the headers
// and the pixels; the file header's data offset says where they are.
Bytes bmp_bytes(const Pic &p, int bits = 24, bool top_down = false, int info_size = 40, int gap = 0);
Bytes tga_bytes(const Pic &p, int depth, bool rle, bool top_down, int descriptor_extra = 0);
struct TiffOpts {
    bool big = false;
    int spp = 3;
    int strips = 1;
    int bits = 8;
    int bits_count = -1;  // count of BitsPerSample, -1 = spp
    int compression = 1;
    int photometric = 2;
    int planar = 0;  // PlanarConfiguration: 0 no tag, 1 pixel by pixel, 2 one strip per colour plane
};
Bytes tiff_bytes(const Pic &p, const TiffOpts &o);
// colour_type: 0 grey, 2 RGB, 3 palette, 4 grey+alpha, 6 RGBA; bit_depth 8 or 16 (1 for grey);
// interlaced: stored in the seven passes of the interlaced layout.
void write_png(const std::string &path, const Pic &p, int colour_type, int bit_depth,
               bool palette_trns = false, bool interlaced = false);

// A PNG chunk of the given four-letter type and data, with its checksum.
Bytes png_chunk(const char *type, const Bytes &data);
// The PNG with extra bytes (chunks) put right behind its IHDR chunk.
Bytes png_after_ihdr(const Bytes &png, const Bytes &extra);
// The PNG with the width and height its header claims changed (and the
// header's CRC-32 made to match), the rest as it was.
Bytes png_claiming_size(Bytes png, uint32_t w, uint32_t h);
// Offset of the PNG's last IDAT chunk (of its length field), 0 when none.
size_t png_last_idat(const Bytes &png);
// The PNG with the last byte of its zlib stream's checksum changed and the
// chunk's CRC-32 made to match, so that only the zlib checksum fails.
Bytes png_with_bad_zlib_checksum(Bytes png);

// A still's sample (plane 0 luma, 1 chroma) at frame line, position x.
int still_sample(const Bytes &still, int plane, int line, int x);
// Geometry numbers by the plane size at offset 52.
struct Geo {
    int width, lines, pitch, lead, f1, gap1, f2;
    uint32_t plane;
};
Geo still_geo(const Bytes &still);

uint32_t be32(const Bytes &b, size_t off);
uint16_t le16(const Bytes &b, size_t off);
uint32_t le32(const Bytes &b, size_t off);

// Reads a PNG with libpng: its IHDR and 8-bit RGB(A) rows.
struct PngInfo {
    int ok = 0;
    uint32_t w = 0, h = 0;
    int bit_depth = 0, colour_type = 0;
    Bytes rgb;  // 3 bytes per pixel
};
PngInfo read_png(const std::string &path);

} // namespace still_kit
