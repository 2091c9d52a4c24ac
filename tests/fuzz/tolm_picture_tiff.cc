// TIFF pictures into stills, and the alpha test.
#include "tolm/still/still.h"

#include "tolm_still_common.inc"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string in = fuzz_put("in.tif", data, size);
    std::string v = fuzz_dir() + "/MFUZZTIF.FMEM_001.SFM", k = fuzz_dir() + "/SFUZZTIF.FMEM_001.SFM";
    isTiffAlphaChannel(in.c_str());
    tiff2sfm(in.c_str(), v.c_str(), k.c_str(), 1, 2, 3);
    fuzz_clean({"in.tif", "MFUZZTIF.FMEM_001.SFM", "SFUZZTIF.FMEM_001.SFM"});
    return 0;
}
