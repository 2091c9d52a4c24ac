// PNG pictures into stills.
// label: T2
#include "tolm/still/still.h"

#include "tolm_still_common.inc"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string in = fuzz_put("in.png", data, size);
    std::string v = fuzz_dir() + "/MFUZZPNG.FMEM_001.SFM", k = fuzz_dir() + "/SFUZZPNG.FMEM_001.SFM";
    png2sfm(in.c_str(), v.c_str(), k.c_str(), 1, 2, 3);
    fuzz_clean({"in.png", "MFUZZPNG.FMEM_001.SFM", "SFUZZPNG.FMEM_001.SFM"});
    return 0;
}
