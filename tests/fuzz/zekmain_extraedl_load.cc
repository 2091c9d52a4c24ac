// Fuzzes the stepwise loads of the extended EDL text format: the input is
// written to a file and loaded one edit per step, assemble and replace, into
// a small list that already holds an edit.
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
    for (int mode = 0; mode < 2; mode++) {
        lm_edit_data *l = loadfuzz::fresh_list(buf, "REC1", 1, 216000, 216600);
        if (l == nullptr) break;
        if (mode == 0) {
            LM_INFO_MNG_ASSEMBLE a{};
            if (lm_initAssembleLoad_NKF6434(l, f, &a, "REC1") != 0) continue;
            for (int k = 0; k < loadfuzz::kSteps && lm_stepAssembleLoad_NKF6434(l, &a) == LM_LOAD_MORE; k++) {
            }
            lm_shiftTCAssembleLoad(l, &a);
        } else {
            LM_INFO_MNG_REPLACE r{};
            if (lm_initReplaceLoad_NKF6434(l, f, &r) != 0) continue;
            for (int k = 0; k < loadfuzz::kSteps && lm_stepReplaceLoad_NKF6434(l, &r) == LM_LOAD_MORE; k++) {
            }
        }
        loadfuzz::check(l);
    }
    std::fclose(f);
    return 0;
}
