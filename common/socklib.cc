/*
 * Makes, accepts and closes IPv4 TCP sockets and maintains the fd_set and highest descriptor that
 * a select() loop needs. An accepted descriptor goes into a table slot that held 0, and
 * remove_socket() sets the slot back to 0 for reuse. New descriptors of FD_SETSIZE or more are
 * closed at once, because FD_SET on them would write outside the set. The resolver report switch
 * is the one state kept between calls.
 */
#include "common/socklib.h"

#include "common/panel_env.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int ResolverReport = 0;
} // namespace

void socklib_set_resolver_report(int on) { ResolverReport = on != 0; }

int create_inet_connection(const char *srv_ip_addr, int srv_port)
{
    if (srv_ip_addr == nullptr)
        return 0;
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    if (fd >= FD_SETSIZE) {
        // select() cannot wait on it; treat as a failed connect.
        close(fd);
        return 0;
    }
    int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);

    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(static_cast<uint16_t>(panel_port(srv_port)));
    // A dotted address is taken as it stands; anything else goes on to a getaddrinfo() look-up,
    // which can block. The FAILED line below is therefore printed for a host name even when it
    // then resolves.
    if (inet_pton(AF_INET, srv_ip_addr, &sa.sin_addr) != 1) {
        printf("create_inet_connection: inet_pton(%s), FAILED, errno = [%d].\n", srv_ip_addr, errno);
        errno = 0;
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo *res = nullptr;
        int rc = getaddrinfo(srv_ip_addr, nullptr, &hints, &res);
        if (rc != 0 || res == nullptr) {
            printf("create_inet_connection: gethostbyname(%s), FAILED, errno = [%d].\n", srv_ip_addr, errno);
            if (ResolverReport)
                printf("create_inet_connection: gethostbyname(%s), resolver error = [%d] (%s).\n", srv_ip_addr, rc,
                       gai_strerror(rc));
            if (res != nullptr)
                freeaddrinfo(res);
            close(fd);
            return 0;
        }
        // The cast holds because the hints ask for AF_INET alone. The first address found is the
        // only one tried, and it is copied out before the list is freed.
        sa.sin_addr = reinterpret_cast<sockaddr_in *>(res->ai_addr)->sin_addr;
        freeaddrinfo(res);
        if (ResolverReport) {
            char found[INET_ADDRSTRLEN] = "";
            inet_ntop(AF_INET, &sa.sin_addr, found, sizeof found);
            printf("create_inet_connection: gethostbyname(%s), OK, address = [%s].\n", srv_ip_addr, found);
        }
    }
    // The socket is still in blocking mode, so the caller waits here until the connection stands
    // or has failed.
    if (connect(fd, reinterpret_cast<sockaddr *>(&sa), sizeof sa) < 0) {
        printf("Failed to connect server\n");
        close(fd);
        return 0;
    }
    printf("OK to connect inet_socket = %d\n", fd);
    return fd;
}

int create_inet_listen_socket(uint32_t srv_ip_addr, int srv_port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(srv_ip_addr);
    sa.sin_port = htons(static_cast<uint16_t>(panel_port(srv_port)));
    // A listener that cannot bind would otherwise look like a working one
    // and leave the daemon deaf on that port; report it as no socket.
    if (bind(fd, reinterpret_cast<sockaddr *>(&sa), sizeof sa) < 0 || listen(fd, 1024) < 0 ||
        fd >= FD_SETSIZE) {
        close(fd);
        return 0;
    }
    // Readiness from select() can go stale before accept() runs (the peer
    // gave up, or the caller closed and reopened descriptors in between):
    // a blocking accept() would then hang the caller's whole loop.
    if (fd_set_nbio(fd, 1) != 0) {
        close(fd);
        return 0;
    }
    printf("OK to listen on inet_socket = %d\n", fd);
    return fd;
}

int accept_inet_connection(int *sockfd, int listen_fd, uint32_t *peer_addr)
{
    if (sockfd == nullptr || listen_fd < 0)
        return -1;
    sockaddr_in sa{};
    socklen_t sl = sizeof sa;
    // The listeners made above are non-blocking, so with no connection waiting this returns at
    // once and the caller gets 0, as for any other failure.
    int fd = accept(listen_fd, reinterpret_cast<sockaddr *>(&sa), &sl);
    if (fd < 0)
        return 0;
    if (peer_addr != nullptr)
        *peer_addr = (sa.sin_family == AF_INET) ? ntohl(sa.sin_addr.s_addr) : 0;
    // The connection is accepted before the slot is checked: left in the queue, it would keep the
    // listener readable and select() would return again and again. peer_addr is already filled in,
    // even for a connection refused here.
    if (*sockfd != 0 || fd >= FD_SETSIZE) {
        close(fd);
        printf("cannot establish connection anymore on inet_socket\n");
        return 0;
    }
    *sockfd = fd;
    printf("accept request on inet_socket = %d\n", fd);
    printf("inet_listen_fd = %d is still available.\n", listen_fd);
    return fd;
}

int remove_socket(int *sockfd, fd_set *allset)
{
    if (sockfd == nullptr || *sockfd < 0)
        return -1;
    // A slot holding 0 is empty, so a second call on the same slot closes nothing and returns 0.
    if (*sockfd != 0) {
        close(*sockfd);
        if (allset != nullptr && *sockfd < FD_SETSIZE)
            FD_CLR(*sockfd, allset);
    }
    *sockfd = 0;
    return 0;
}

void fd_set_max_set(uint16_t mode, int sockfd, int *maxfd, fd_set *allset)
{
    if (sockfd < 0 || sockfd >= FD_SETSIZE || maxfd == nullptr || allset == nullptr)
        return;
    if (mode == FD_SET_ADD) {
        FD_SET(sockfd, allset);
        if (sockfd > *maxfd)
            *maxfd = sockfd;
    } else if (mode == FD_SET_REMOVE) {
        // With bits 4 and 7 set, removing 7 walks *maxfd through 6 and 5 to 4; with no lower bit
        // set it ends at 0. The walk starts below sockfd, so it works whether or not that bit is
        // already cleared. Pass the number saved from before remove_socket(), which sets the slot
        // to 0.
        if (sockfd == *maxfd) {
            printf("maxfd == %d\n", sockfd);
            while (*maxfd > 0) {
                (*maxfd)--;
                if (FD_ISSET(*maxfd, allset)) {
                    printf("found: new maxfd is [%d].\n", *maxfd);
                    printf("cf.  : old maxfd is [%d].\n", sockfd);
                    break;
                }
                printf("current value of maxfd == %d\n", *maxfd);
            }
        }
        FD_CLR(sockfd, allset);
    }
}

int search_available_fd(const int *sockfd, int maxnum)
{
    if (sockfd == nullptr || sockfd[0] < 0)
        return -1;
    for (int i = 0; i < maxnum; i++)
        if (sockfd[i] == 0)
            return i;
    return -1;
}

int fd_set_nbio(int sockfd, int onoff)
{
    int v = onoff;
    return ioctl(sockfd, FIONBIO, &v) < 0 ? -1 : 0;
}
