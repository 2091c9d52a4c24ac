// Still files as the readers meet them: the full reader, the thumbnail
// maker (plane size only), decompression and export of what it gives.
#include "tolm/still/still.h"

#include "tolm_still_common.inc"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string in = fuzz_put("in.SFM", data, size);
    FILE *f = fopen(in.c_str(), "rb");
    if (f) {
        SfmHeader h;
        StillBuf body;
        uint32_t n = 0;
        readSFM(f, &h, &body, &n);
        fclose(f);
    }
    std::string dir = fuzz_dir();
    mk_thumbnail(in.c_str(), (dir + "/t.bmp").c_str());
    sfm2tga(in.c_str(), (dir + "/o.tga").c_str());
    if (fmem_uncompress(in.c_str(), (dir + "/u.SFM").c_str()) == 0) {
        sfm2png((dir + "/u.SFM").c_str(), (dir + "/o.png").c_str());
        sfm2tiff((dir + "/u.SFM").c_str(), (dir + "/o.tif").c_str());
    }
    fuzz_clean({"in.SFM", "t.bmp", "o.tga", "u.SFM", "o.png", "o.tif"});
    return 0;
}
