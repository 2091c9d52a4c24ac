// Fuzz target: the editor screen's text makers with values as they come
// from EDL and settings files (timecode field counts and types, packed
// time words, logical ids, counters and name fields of any length). Every
// text goes into a buffer of exactly its field's size, so a write past a
// field is caught.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "zekmain/disp/disp_str.h"

namespace {

uint32_t word(const uint8_t *p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 14)
        return 0;
    TCBASE tc{};
    tc.tcfield = static_cast<int32_t>(word(data));
    tc.tctype = data[4];
    const uint32_t hmsf = word(data + 5);
    const int id = static_cast<int8_t>(data[9]) * 3;
    const int value = static_cast<int32_t>(word(data + 10));
    data += 14;
    size -= 14;

    auto pos = std::make_unique<char[]>(DISP_TCPOS_STR_SIZE);
    disp_common_make_tcpos(pos.get(), &tc);
    disp_common_make_hmsf(pos.get(), hmsf, tc.tctype);
    auto dur = std::make_unique<char[]>(DISP_TCDUR_STR_SIZE);
    disp_common_make_tcdur(dur.get(), &tc);
    auto sdur = std::make_unique<char[]>(DISP_SIGN_TCDUR_STR_SIZE);
    disp_common_make_sign_tcdur(sdur.get(), &tc);
    auto ssff = std::make_unique<char[]>(DISP_SSFF_STR_SIZE);
    disp_common_make_ssff(ssff.get(), &tc);
    auto num = std::make_unique<char[]>(DISP_NUM4_SIZE);
    disp_common_make_num4(num.get(), value, static_cast<char>(value >> 24));
    const char *label = disp_common_get_str_lgid(id);
    volatile size_t sink = std::strlen(label);
    (void)sink;

    // The rest of the input as a name of any length, padded or cut.
    constexpr size_t name_max = 4096;
    if (size > name_max)
        size = name_max;
    auto src = std::make_unique<char[]>(size + 1);
    std::memcpy(src.get(), data, size);
    src[size] = '\0';
    const int len = size > 0 ? data[0] % 40 : 0;
    auto field = std::make_unique<char[]>(static_cast<size_t>(len) + 1);
    disp_common_make_str(field.get(), src.get(), len);
    return 0;
}
