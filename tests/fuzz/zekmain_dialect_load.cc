// Fuzzes the stepwise loads of the 2444 and 2744 dialects (the 2744 loads in
// alias mode): the input is written to a file and loaded one edit per step,
// assemble and replace, into a small list that already holds an edit.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "tests/fuzz/zekmain_load_fuzz.h"
#include "zekmain/lm/lm_extraEdl.h"


// Runs one input through four loads in turn, reading them all from the same open file. Each mode
// builds its own fresh list in buf with a REC1 edit, starts a load and steps it until the result
// is no longer LM_LOAD_MORE. The list is then checked whether the load finished, failed or never
// started, because a break inside a case leaves only the switch.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FILE *f = loadfuzz::file_of(data, size);
    if (f == nullptr) return 0;
    std::vector<uint8_t> buf;
    // Ten rows of seven bytes, each name ending in a zero; the loads get the address of the first
    // byte, so row 8 (BG1) starts at offset 56.
    static const char kAliases[10][7] = {"FX1", "FX2", "", "", "", "", "", "", "BG1", ""};
    for (int mode = 0; mode < 4; mode++) {
        lm_edit_data *l = loadfuzz::fresh_list(buf, "REC1", 1, 216000, 216600);
        if (l == nullptr) break;
        switch (mode) {
            case 0: {
                LM_INFO_MNG_ASSEMBLE a{};
                if (lm_initAssembleLoad_XJL2444(l, f, &a, "REC1") != 0) break;
                // kSteps bounds the loop, so a load that keeps answering LM_LOAD_MORE still ends.
                for (int k = 0; k < loadfuzz::kSteps && lm_stepAssembleLoad_XJL2444(l, &a) == LM_LOAD_MORE; k++) {
                }
                break;
            }
            case 1: {
                LM_INFO_MNG_REPLACE r{};
                if (lm_initReplaceLoad_XJL2444(l, f, &r) != 0) break;
                for (int k = 0; k < loadfuzz::kSteps && lm_stepReplaceLoad_XJL2444(l, &r) == LM_LOAD_MORE; k++) {
                }
                break;
            }
            case 2: {
                LM_INFO_MNG_ASSEMBLE a{};
                if (lm_initAssembleLoad2744_Alias(l, f, &a, "REC1", &kAliases[0][0]) != 0) break;
                for (int k = 0; k < loadfuzz::kSteps && lm_stepAssembleLoad2744_Alias(l, &a) == LM_LOAD_MORE; k++) {
                }
                break;
            }
            default: {
                LM_INFO_MNG_REPLACE r{};
                if (lm_initReplaceLoad2744_Alias(l, f, &r, &kAliases[0][0]) != 0) break;
                for (int k = 0; k < loadfuzz::kSteps && lm_stepReplaceLoad2744_Alias(l, &r) == LM_LOAD_MORE; k++) {
                }
                break;
            }
        }
        loadfuzz::check(l);
    }
    // These globals outlive the call; zeroing them keeps one input from affecting the next.
    gAliasEnable = 0;
    gVQEEnable = 0;
    std::fclose(f);
    return 0;
}
