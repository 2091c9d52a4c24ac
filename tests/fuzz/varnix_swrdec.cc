// Switcher messages through the switcher mirror in every access mode.
#include "varnix/codecs/swr_mirror.h"
#include "varnix/core/log.h"

#include <cstdint>
#include <cstring>
#include <vector>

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
    // bytes received. It is handed over in a buffer of its own size, so
    // that a decoder reading past its count is caught; a read gets the
    // room of the largest message, which its answer must fit.
    unsigned char head[300] = {};
    size_t n = size - 1 < 300 ? size - 1 : 300;
    memcpy(head, data + 1, n);
    if (n < 3)
        return 0;
    if (head[2] + 3u > n)
        head[2] = static_cast<unsigned char>(n - 3);
    size_t len = head[2] + 3u;
    std::vector<unsigned char> msg(mode == RD_DATA ? 3 + 255 : len, 0);
    memcpy(msg.data(), head, len);
    ktr_bridgefunc_bufaccess(mode, msg.data());
    return 0;
}
