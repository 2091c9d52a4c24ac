/*
 * Gathers partial reads from a socket or another descriptor into whole blocks, and drops unwanted
 * bytes through the same loop.
 */
#include "zekmain/netif/fd_read.h"

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

int netif_read_exact(int fd, uint8_t *buf, size_t n, bool sock)
{
    size_t got = 0;
    while (got < n) {
        ssize_t r = sock ? recv(fd, buf + got, n - got, 0) : read(fd, buf + got, n - got);
        if (r == 0)
            return -2;
        if (r < 0) {
            // An interrupted call is repeated; got is unchanged, so bytes already stored stay.
            if (errno == EINTR)
                continue;
            return -1;
        }
        got += static_cast<size_t>(r);
    }
    return 0;
}

int netif_drop_bytes(int fd, size_t n, bool sock)
{
    uint8_t sink[256];
    while (n > 0) {
        // 600 bytes go as 256, 256 and 88.
        size_t part = n < sizeof(sink) ? n : sizeof(sink);
        int r = netif_read_exact(fd, sink, part, sock);
        if (r != 0)
            return r;
        n -= part;
    }
    return 0;
}
