// Fuzz target: the editor's reader of the file daemon's replies. The input
// chooses the pending request (byte 0: its code; bytes 1-4: its id, so that
// replies can match it) and is then read by the link as the byte stream of
// the daemon's connection until the stream ends; the same bytes go to the
// decoder directly as one reply. Nothing may read past a buffer, crash or
// block; every completion key goes into the internal pipe.
// What the link reports of faults on standard error is hidden
// (FUZZ_PROGRAM_OUTPUT shows it).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include "common/framing.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/system/zek_sys.h"

namespace {

void open_pipe()
{
    if (g_zek_intpip_fd[0] >= 0 && g_zek_intpip_fd[1] >= 0)
        return;
    if (pipe(g_zek_intpip_fd) != 0)
        abort();
    fcntl(g_zek_intpip_fd[0], F_SETFL, O_NONBLOCK);
    fcntl(g_zek_intpip_fd[1], F_SETFL, O_NONBLOCK);
}

void drain_pipe()
{
    uint8_t buf[4096];
    while (read(g_zek_intpip_fd[0], buf, sizeof(buf)) > 0) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 5 || size > 65536)
        return 0;
    open_pipe();
    g_zek_pid = 0x1234;
    g_zek_system_error = 0;
    g_FloProcInfo = _FloProcInfo{};
    g_FloProcInfo.reqCode = static_cast<_FloReqCode>(data[0] % 8);
    g_FloProcInfo.keyCode = 0xF007;
    g_FloProcInfo.resStatus = FloResProcessing;
    g_FloProcInfo.tolm_uniq_id = get_be32(data + 1);
    const uint8_t *stream = data + 5;
    size_t n = size - 5;

    // The decoder on its own, with the reply in a buffer of its own size.
    std::vector<uint8_t> one(stream, stream + n);
    floTolmDecode(one.data(), static_cast<int>(one.size()));
    drain_pipe();

    // The link reading the stream.
    g_FloProcInfo.resStatus = FloResProcessing;
    int sv[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, sv) != 0)
        abort();
    int bufsize = 1 << 20;
    setsockopt(sv[1], SOL_SOCKET, SO_SNDBUF, &bufsize, sizeof(bufsize));
    setsockopt(sv[0], SOL_SOCKET, SO_RCVBUF, &bufsize, sizeof(bufsize));
    size_t off = 0;
    while (off < n) {
        ssize_t w = write(sv[1], stream + off, n - off);
        if (w <= 0)
            abort();
        off += static_cast<size_t>(w);
    }
    shutdown(sv[1], SHUT_WR);
    g_zek_if_tolm_fd = sv[0];
    for (int turns = 0; turns < 100000 && g_zek_if_tolm_fd >= 0; turns++) {
        if (floTolmReceive() != 0)
            break;
        drain_pipe();
    }
    if (g_zek_if_tolm_fd >= 0)
        abort(); // the end of the stream closes the link
    close(sv[1]);
    drain_pipe();
    return 0;
}
