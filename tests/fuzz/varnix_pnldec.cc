// label: V2
// Panel messages through the panel mirror in every access mode.
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool init = false;
    if (!init) {
        initinfo_set_defaults(&InitInfo);
        Log_SetLevel(10);
        // The address item would run the network tools: keep them out of
        // reach of the fuzzer's machine.
        setenv("PANEL_ROOT", "/nonexistent-fuzz-root", 1);
        init = true;
    }
    if (size < 2)
        return 0;
    int mode = data[0] % 18;
    // The message's count fits the bytes received; room behind it for the
    // largest read (the SRAM block).
    static unsigned char msg[2048 + 16384];
    size_t n = size - 1 < 2048 ? size - 1 : 2048;
    memset(msg, 0, sizeof msg);
    memcpy(msg, data + 1, n);
    if (n < 4)
        return 0;
    unsigned count = (msg[2] << 8) | msg[3];
    if (count + 4 > n) {
        count = static_cast<unsigned>(n - 4);
        msg[2] = static_cast<unsigned char>(count >> 8);
        msg[3] = static_cast<unsigned char>(count);
    }
    panel_bridgefunc_bufaccess(mode, msg);
    return 0;
}
