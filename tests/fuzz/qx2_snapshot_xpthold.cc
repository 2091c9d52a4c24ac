// The cross-point hold text of a snapshot register as it arrives in field 3
// of a list value: the first byte picks the region (all 25 snapshot
// regions and a few beyond), the second the switcher settings that change
// the M/E layout, the rest is the text. Decoding and summarising must
// never read or write past the flag array or the text, and a refused text
// leaves every flag clear.
#include "qx2/pages/registers/snapshot.h"
#include "qx2/runtime/sysconf.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    int region = static_cast<int>(data[0] % 28) - 1; // -1 to 26
    std::memset(me_config_type, 0, sizeof me_config_type);
    me_config_type[data[1] & 3] = (data[1] & 4) ? 3 : 1;
    SYS_RefSwrType = (data[1] & 8) ? 256 : 0;
    std::string text(reinterpret_cast<const char *>(data + 2), size - 2);
    static uint8_t flags[XPTHOLD_MAX_FLAGS + 1];
    flags[XPTHOLD_MAX_FLAGS] = 0x5A;
    int n = snapshot_xpthold_decode(region, text.c_str(), flags);
    if (flags[XPTHOLD_MAX_FLAGS] != 0x5A)
        abort();
    if (n < 0) {
        for (int i = 0; i < XPTHOLD_MAX_FLAGS; i++)
            if (flags[i])
                abort();
        return 0;
    }
    if (n > XPTHOLD_MAX_FLAGS)
        abort();
    char summary[24], mark[4];
    if (snapshot_xpthold_summary(region, flags, n, summary, sizeof summary, mark, sizeof mark) == 0 &&
        (std::strlen(summary) > 23 || std::strlen(mark) > 2))
        abort();
    return 0;
}
