// The small TCP socket library built into Varnix, zekmain and tolm.
// Descriptor 0 stands for "no socket" in every caller's table, so the
// functions that fail to make a socket return 0. Reports go to standard
// output; nothing here writes a log file.
//
// Ports given here are the board's port numbers; the library shifts them by
// PANEL_PORT_OFFSET (common/panel_env.h).
#pragma once

#include <cstdint>
#include <sys/select.h>

// Connected TCP socket to a dotted address or host name, or 0.
int create_inet_connection(const char *srv_ip_addr, int srv_port);

// On (tolm sets it at start-up): create_inet_connection also prints the
// resolver's own error code after a failed look-up of a host name and the
// address found after a successful one. Off by default.
void socklib_set_resolver_report(int on);

// Listening socket on srv_ip_addr (host byte order; 0 = any local address),
// address reuse on, backlog 1024. Returns the value socket() gave (the
// caller compares with 0); on a bind or listen failure the socket is
// closed and 0 returned.
int create_inet_listen_socket(uint32_t srv_ip_addr, int srv_port);

// Accepts one connection on listen_fd into *sockfd, which must hold 0.
// Returns the new socket, 0 when *sockfd already held one (the new
// connection is closed) or accept failed, -1 for a null pointer or a
// negative listen_fd. peer_addr, when given, receives the peer's IPv4
// address in host byte order.
int accept_inet_connection(int *sockfd, int listen_fd, uint32_t *peer_addr = nullptr);

// Closes *sockfd, clears its bit in allset, sets *sockfd to 0.
// 0; -1 for a null pointer or a negative descriptor.
int remove_socket(int *sockfd, fd_set *allset);

enum : uint16_t { FD_SET_ADD = 0, FD_SET_REMOVE = 1 };

// mode 0 adds sockfd to allset and raises *maxfd; mode 1 clears it and,
// when it was the maximum, walks *maxfd down to the next set bit.
void fd_set_max_set(uint16_t mode, int sockfd, int *maxfd, fd_set *allset);

// Index of the first 0 entry among the first maxnum, else -1 (also -1 for
// a null array or a negative first entry).
int search_available_fd(const int *sockfd, int maxnum);

// 1 non-blocking, 0 blocking; 0, or -1 from the system call.
int fd_set_nbio(int sockfd, int onoff);
