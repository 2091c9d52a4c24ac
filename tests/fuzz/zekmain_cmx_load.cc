// Fuzzes the stepwise loads of CMX lists: the input is written to a file and
// loaded one edit per step, assemble and replace, into a small list that
// already holds an edit.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "tests/fuzz/fuzz_quiet.h"
#include "tests/fuzz/zekmain_load_fuzz.h"
#include "zekmain/lm/lm_extraEdl.h"


extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzzquiet::quiet_program_output();
    FILE *f = loadfuzz::file_of(data, size);
    if (f == nullptr) return 0;
    std::vector<uint8_t> buf;
    for (int mode = 0; mode < 2; mode++) {
        lm_edit_data *l = loadfuzz::fresh_list(buf, "0990", 3, 180000, 180500);
        if (l == nullptr) break;
        if (mode == 0) {
            LM_INFO_MNG_ASSEMBLE a{};
            if (lm_initAssembleLoad_CMX(l, f, &a, "0990") != 0) continue;
            for (int k = 0; k < loadfuzz::kSteps && lm_stepAssembleLoad_CMX(l, &a) == LM_LOAD_MORE; k++) {
            }
        } else {
            LM_INFO_MNG_REPLACE r{};
            if (lm_initReplaceLoad_CMX(l, f, &r) != 0) continue;
            for (int k = 0; k < loadfuzz::kSteps && lm_stepReplaceLoad_CMX(l, &r) == LM_LOAD_MORE; k++) {
            }
        }
        loadfuzz::check(l);
    }
    std::fclose(f);
    return 0;
}
