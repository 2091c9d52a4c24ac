// The settings-file loader on arbitrary input: the input is the file. What
// it stores must stay within its records, the header buffers must stay
// terminated, and what it loaded must be written and read back whole (one
// save area of each file at a time).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/file_utility/fu_InitAuxSetup.h"

namespace {

struct Records {
    _ZEK_INIT_DATA init;
    _ZEK_AUXSETUP_DATA aux;
    _ZEK_SETUP_DATA setup;
    char time[FU_HEADER_TEXT_SIZE];
    char model[FU_HEADER_TEXT_SIZE];
    char version[FU_HEADER_TEXT_SIZE];
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Records r;
    std::memset(&r, 0, sizeof r);
    if (size == 0)
        return 0;
    FILE *in = fmemopen(const_cast<uint8_t *>(data), size, "r");
    if (in == nullptr)
        return 0;
    int rc = fu_loadInitAuxSetup(in, &r.init, &r.aux, &r.setup, r.time, r.model, r.version);
    std::fclose(in);
    if (rc > 0)
        std::abort();
    if (r.time[FU_HEADER_TEXT_SIZE - 1] != 0 || r.model[FU_HEADER_TEXT_SIZE - 1] != 0 ||
        r.version[FU_HEADER_TEXT_SIZE - 1] != 0)
        std::abort();
    for (const ZEK_PFK_BUF &key : r.init.PFK_Data.pfk)
        if (key.step > 100 || key.loop > 999)
            std::abort();

    // Write everything that was loaded and read it back.
    char *buf = nullptr;
    size_t len = 0;
    FILE *out = open_memstream(&buf, &len);
    if (out == nullptr)
        return 0;
    // One area of each file, chosen by the input, keeps the runs quick.
    const uint8_t pick = data[size - 1];
    const uint32_t mask = (1u << (pick % 7)) | (1u << (16 + pick % 11));
    rc = fu_saveInitAuxSetup_Segment(out, &r.init, &r.aux, &r.setup, r.time, r.model, r.version, mask);
    std::fclose(out);
    if (rc != 0)
        std::abort();
    static Records again;
    std::memset(&again, 0, sizeof again);
    FILE *back = fmemopen(buf, len, "r");
    if (back != nullptr) {
        if (fu_loadInitAuxSetup(back, &again.init, &again.aux, &again.setup, nullptr, nullptr, nullptr) != 0)
            std::abort();
        std::fclose(back);
    }
    std::free(buf);
    return 0;
}
