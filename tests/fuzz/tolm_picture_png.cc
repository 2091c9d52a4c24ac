// PNG pictures into stills.
// Byte 0 of the input: bit 0 asks for the chunk checksums to be made right
// before the file is written (a mutated chunk with a wrong checksum would
// stop at the checksum test and never reach the converter); bits 1-4 choose
// the still format and the offsets, among them offsets far into a picture
// larger than the still and beyond it.
#include "tolm/still/still.h"

#include "tolm_still_common.inc"

#include <vector>

namespace {

uint32_t crc32_of(const uint8_t *p, size_t n)
{
    static uint32_t table[256];
    static bool made = false;
    if (!made) {
        for (uint32_t i = 0; i < 256; i++) {
            uint32_t c = i;
            for (int k = 0; k < 8; k++)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        made = true;
    }
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; i++)
        c = table[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Every whole chunk behind the 8-byte signature gets its right checksum.
void fix_checksums(std::vector<uint8_t> &b)
{
    size_t pos = 8;
    while (pos + 12 <= b.size()) {
        uint32_t len = uint32_t(b[pos]) << 24 | uint32_t(b[pos + 1]) << 16 | uint32_t(b[pos + 2]) << 8 | b[pos + 3];
        if (len > b.size() - pos - 12)
            break;
        uint32_t crc = crc32_of(b.data() + pos + 4, 4 + static_cast<size_t>(len));
        size_t at = pos + 8 + len;
        b[at] = static_cast<uint8_t>(crc >> 24);
        b[at + 1] = static_cast<uint8_t>(crc >> 16);
        b[at + 2] = static_cast<uint8_t>(crc >> 8);
        b[at + 3] = static_cast<uint8_t>(crc);
        pos = at + 4;
    }
}

// Still format, Voffset, Hoffset.
struct Crop {
    int fmt, voff, hoff;
};
constexpr Crop kCrops[16] = {
    {1, 2, 3},       {3, 0, 0},         {3, 517, 1283}, {4, 2000, 999},  {2, 13, 3},     {5, 1, 1919},
    {6, 1080, 1920}, {1, 100000, 0},    {3, 0, 100000}, {3, 3, 5},       {4, 7, 4001},   {2, 65535, 65535},
    {3, 1, 1},       {1, 4095, 0},      {6, 0, 8191},   {3, 2159, 3839},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    std::vector<uint8_t> b(data + 1, data + size);
    if (data[0] & 1)
        fix_checksums(b);
    std::string in = fuzz_put("in.png", b.data(), b.size());
    std::string v = fuzz_dir() + "/MFUZZPNG.FMEM_001.SFM", k = fuzz_dir() + "/SFUZZPNG.FMEM_001.SFM";
    const Crop &c = kCrops[(data[0] >> 1) & 15];
    png2sfm(in.c_str(), v.c_str(), k.c_str(), c.fmt, c.voff, c.hoff);
    fuzz_clean({"in.png", "MFUZZPNG.FMEM_001.SFM", "SFUZZPNG.FMEM_001.SFM"});
    return 0;
}
