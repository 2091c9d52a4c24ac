// The tally readers of the Global Effect pages: a combiner tally for every
// handler kind, a combine-group value and a 3D value. The results must stay
// in their ranges, the outputs must be left alone on refusal, and a 3D slot
// must always end within its 8 bytes.
//
// Input: the path, a '\n', the value (a missing '\n' gives an empty value).
#include "qx2/pages/glbeff/glbeff_pages.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string in(reinterpret_cast<const char *>(data), size);
    size_t nl = in.find('\n');
    std::string path = in.substr(0, nl);
    std::string value = nl == std::string::npos ? std::string() : in.substr(nl + 1);
    // Texts reach the readers as C strings.
    path = path.c_str();
    value = value.c_str();
    for (int kind = GLB_TALLY_CHANNEL; kind <= GLB_TALLY_PAIR56 + 1; kind++) {
        int item = -7, flag = -7;
        int h = glbeff_combiner_tally(kind, path.c_str(), value.c_str(), &item, &flag);
        if (h < -1 || h > 1)
            abort();
        if (h == -1 && (item != -7 || flag != -7))
            abort();
        if (h >= 0 && (item < 0 || item > 2 || (flag != 0 && flag != 1)))
            abort();
        if (h >= 0 && value != "true" && value != "false")
            abort();
    }
    int bits = -7;
    int r = glbeff_group_bits(value.c_str(), &bits);
    if (r == 0 && (bits < 0 || bits > 63))
        abort();
    if (r != 0 && (r != -1 || bits != -7))
        abort();
    char slot[9];
    std::memset(slot, 'x', sizeof slot);
    if (glbeff_3d_copy(slot, value.c_str()) != 0)
        abort();
    if (slot[8] != 'x' || std::strlen(slot) > 7 || std::strncmp(slot, value.c_str(), 7) != 0)
        abort();
    return 0;
}
