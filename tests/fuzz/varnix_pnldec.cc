// Panel messages through the panel mirror in every access mode.
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool init = false;
    if (!init) {
        initinfo_set_defaults(&InitInfo);
        Log_SetLevel(10);
        // The address item runs the network tools: the fuzz guard's root
        // has none, so they fail to start there.
        init = true;
    }
    if (size < 2)
        return 0;
    int mode = data[0] % 18;
    // The message's count fits the bytes received. It is handed over in a
    // buffer of its own size, so that a decoder reading past its count is
    // caught; a read gets room for the largest answer (the SRAM block).
    unsigned char head[2048] = {};
    size_t n = size - 1 < 2048 ? size - 1 : 2048;
    memcpy(head, data + 1, n);
    if (n < 4)
        return 0;
    unsigned count = (head[2] << 8) | head[3];
    if (count + 4 > n) {
        count = static_cast<unsigned>(n - 4);
        head[2] = static_cast<unsigned char>(count >> 8);
        head[3] = static_cast<unsigned char>(count);
    }
    size_t len = count + 4u;
    std::vector<unsigned char> msg(mode == RD_DATA ? len + 16384 : len, 0);
    memcpy(msg.data(), head, len);
    panel_bridgefunc_bufaccess(mode, msg.data());
    return 0;
}
