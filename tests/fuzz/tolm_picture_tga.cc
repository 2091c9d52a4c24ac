// Targa pictures into stills, and the alpha test.
#include "tolm/still/still.h"

#include "tolm_still_common.inc"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string in = fuzz_put("in.tga", data, size);
    std::string v = fuzz_dir() + "/MFUZZTGA.FMEM_001.SFM", k = fuzz_dir() + "/SFUZZTGA.FMEM_001.SFM";
    isTgaAlphaChannel(in.c_str());
    tga2sfm(in.c_str(), v.c_str(), k.c_str(), 1, 2, 3);
    fuzz_clean({"in.tga", "MFUZZTGA.FMEM_001.SFM", "SFUZZTGA.FMEM_001.SFM"});
    return 0;
}
