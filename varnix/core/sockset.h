// The daemon's connection record, its listeners, the two links with the
// panel processor and the select loop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <sys/select.h>

inline constexpr int SRV_ADDR_SIZE = 512;
inline constexpr int CLIENT_SLOTS = 32;   // array size
inline constexpr int CLIENT_MAX = 31;     // slots 0-30 are given out

enum : int {
    PORT_PROC = 9800,
    PORT_PANEL = 9801,
    PORT_EMERG = 9999,
    PORT_BIN_CLIENT = 10000,
    PORT_CLIENT = 10001,
    PORT_ZEK = 10003,
};

// A tolm process or channel as the Common Area holds it (36 bytes).
#pragma pack(push, 1)
struct TolmProcEntry {
    int32_t id;
    int32_t reserved1[2];
    int32_t pid;
    int32_t fd[2];
    int32_t reserved2[2];
    int32_t ready;
};
#pragma pack(pop)
static_assert(sizeof(TolmProcEntry) == 36);
static_assert(offsetof(TolmProcEntry, pid) == 12 && offsetof(TolmProcEntry, fd) == 16 &&
              offsetof(TolmProcEntry, ready) == 32);

struct SOCK_SET {
    char srv_addr[SRV_ADDR_SIZE];
    int maxfd;
    fd_set allset;
    int emerg_listen_fd;
    int proc_listen_fd;
    int proc_fd;
    int panel_fd;
    int client_listen_fd;
    int client_fd[CLIENT_SLOTS];
    int bin_client_listen_fd;
    int bin_client_fd[CLIENT_SLOTS];
    int zek_listen_fd;
    int zek_fd[CLIENT_SLOTS];
    TolmProcEntry tlm_main;  // copies of the Common Area's entries
    TolmProcEntry tlm_panel;
    TolmProcEntry tlm_ui;    // fd[0] read end, fd[1] write end of the UI pipes
    // This panel's data-network address and host name.
    uint32_t datalan_group;
    uint32_t datalan_unit;
    uint32_t datalan_ip;
    char datalan_addr[16];
    char datalan_hostname[16];
    int semid;
    int shmid;
    int shm_size;
    int shm_mode;
    void *shm_addr;
};

extern SOCK_SET sock_set;
extern uint32_t gConnectStatus;  // bit 0 panel_fd open, bit 1 proc_fd open
extern int procstatus_pnl;       // 129 cross connection announced, 128 closed
extern uint16_t Pnl2ndboot;

int socket_initialize(SOCK_SET *s);
int socket_io(SOCK_SET *s);
// One pass of the loop; -1 after an emergency stop.
int socket_io_pass(SOCK_SET *s);
int restore_panel_connection(SOCK_SET *s);
int treat_connect_request(SOCK_SET *s, fd_set *readset);
int accept_inet_client(SOCK_SET *s);
int accept_inet_bin_client(SOCK_SET *s);
int accept_proc_connection(SOCK_SET *s);
int accept_emerg_connection(SOCK_SET *s);
int accept_inet_plug_in_editor(SOCK_SET *s);
int close_all_socket(SOCK_SET *s);

// Peer rules: the emergency stop is taken from loopback peers, or from any
// peer when allow_remote is set; the processor link only from an address
// that srv_addr resolves to. Addresses in host byte order.
int emerg_peer_allowed(uint32_t peer, int allow_remote);
int proc_peer_allowed(uint32_t peer, const char *srv_addr);

// Closes an editor slot with everything it holds.
void close_editor_slot(SOCK_SET *s, int slot);

// The panel-link-closed actions (all: reset every processor's initial read).
void panel_link_closed(SOCK_SET *s);
