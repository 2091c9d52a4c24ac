// label: V2
// Switcher messages through the switcher mirror in every access mode.
#include "varnix/codecs/swr_mirror.h"
#include "varnix/core/log.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool init = false;
    if (!init) {
        Log_SetLevel(10);
        init = true;
    }
    if (size < 2)
        return 0;
    int mode = data[0] % 18;
    // A message as the receive path hands it over: its count fits the
    // bytes received; room behind it for what a read appends.
    static unsigned char msg[300 + 64];
    size_t n = size - 1 < 300 ? size - 1 : 300;
    memset(msg, 0, sizeof msg);
    memcpy(msg, data + 1, n);
    if (n < 3)
        return 0;
    if (msg[2] + 3u > n)
        msg[2] = static_cast<unsigned char>(n - 3);
    ktr_bridgefunc_bufaccess(mode, msg);
    return 0;
}
