// Fuzzes the stepwise loads of CMX lists: the input is written to a file and
// loaded one edit per step, assemble, replace and verify, into a small list
// that already holds an edit. A load that refuses the file must name a reason
// and leave the list as it was; a verify load never changes it.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "tests/fuzz/zekmain_load_fuzz.h"
#include "zekmain/lm/lm_extraEdl.h"


extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FILE *f = loadfuzz::file_of(data, size);
    if (f == nullptr) return 0;
    std::vector<uint8_t> buf;
    for (int mode = 0; mode < 3; mode++) {
        lm_edit_data *l = loadfuzz::fresh_list(buf, "0990", 3, 180000, 180500);
        if (l == nullptr) break;
        const std::vector<uint8_t> before = buf;
        int r = LM_LOAD_MORE;
        if (mode == 0) {
            LM_INFO_MNG_ASSEMBLE a{};
            if (lm_initAssembleLoad_CMX(l, f, &a, "0990") != 0) continue;
            for (int k = 0; k < loadfuzz::kSteps && r == LM_LOAD_MORE; k++) r = lm_stepAssembleLoad_CMX(l, &a);
        } else if (mode == 1) {
            LM_INFO_MNG_REPLACE rp{};
            if (lm_initReplaceLoad_CMX(l, f, &rp) != 0) continue;
            for (int k = 0; k < loadfuzz::kSteps && r == LM_LOAD_MORE; k++) r = lm_stepReplaceLoad_CMX(l, &rp);
        } else {
            LM_INFO_MNG_VERIFY v{};
            if (lm_initVerifyLoad_CMX(l, f, &v, 2, 2) != 0) continue;
            for (int k = 0; k < loadfuzz::kSteps && r >= 0 && r % 100 == LM_LOAD_MORE; k++)
                r = lm_stepVerifyLoad_CMX(l, &v);
            if (buf != before) __builtin_trap();
        }
        if (r == -1 && (buf != before || lm_getLoadErrorText_CMX()[0] == '\0')) __builtin_trap();
        loadfuzz::check(l);
    }
    std::fclose(f);
    return 0;
}
