// Bitmaps into stills, the resizer and the vector map.
#include "tolm/still/still.h"

#include "tolm_still_common.inc"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string in = fuzz_put("in.bmp", data, size);
    std::string dir = fuzz_dir();
    bmp2sfm(in.c_str(), (dir + "/MFUZZBMP.FMEM_001.SFM").c_str(), nullptr, 1, 2, 3);
    int code = 0;
    resizebmp(in.c_str(), (dir + "/r.bmp").c_str(), &code);
    bmp2vsc(in.c_str(), (dir + "/o.vec").c_str(), size & 1, 1);
    fuzz_clean({"in.bmp", "MFUZZBMP.FMEM_001.SFM", "r.bmp", "o.vec"});
    return 0;
}
