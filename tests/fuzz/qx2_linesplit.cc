// The line and frame splitters of the menu program's links to the daemon:
// arbitrary bytes on both links, in chunks, must never stall, crash or
// read past a buffer.
#include "qx2/runtime/net.h"

#include <cstdint>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Net_Reset();
    int tp[2], bp[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, tp) != 0)
        return 0;
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, bp) != 0) {
        close(tp[0]);
        close(tp[1]);
        return 0;
    }
    SockFD1 = tp[0];
    SockFD2 = bp[0];
    // The first byte picks the chunk size, so reads split anywhere.
    size_t chunk = size ? (data[0] % 97) + 1 : 1;
    for (size_t pos = 1; pos < size; pos += chunk) {
        size_t n = size - pos < chunk ? size - pos : chunk;
        if (write(tp[1], data + pos, n) < 0 || write(bp[1], data + pos, n) < 0)
            break;
        for (int i = 0; i < 200 && Net_ReceiveCommand(); i++) {
        }
        for (int i = 0; i < 200 && Net_ReceiveBinCommand(); i++) {
        }
    }
    close(tp[1]);
    close(bp[1]);
    for (int i = 0; i < 50 && Net_ReceiveCommand(); i++) {
    }
    for (int i = 0; i < 50 && Net_ReceiveBinCommand(); i++) {
    }
    Net_Reset(); // closes the reading ends
    return 0;
}
