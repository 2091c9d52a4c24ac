// The bridge to the file-access daemon: the Common Area and its semaphore,
// the two socketpairs, the command pipes and the UI pipes, the start of the
// daemon, and the commands exchanged with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <sys/select.h>

#include "varnix/core/sockset.h"

struct ClientCmdData_t;
struct CmdData;
#include "varnix/menutree/engsetup/menu_engsetup_common.h"

inline constexpr int COMMONAREA_SIZE = 17204;
inline constexpr int COMMONAREA_SRVADDR_SIZE = 512;
inline constexpr int TOLM_ID = 64;
inline constexpr uint8_t TOLM_SRC_VARNIX = 2;      // on the notify channel and the command pipes
inline constexpr uint8_t TOLM_DST_VARNIX_PUT = 3;  // on the command channel
inline constexpr uint8_t TOLM_MAIN = 0x40;
inline constexpr uint8_t TOLM_PANEL = 0x49;
inline constexpr int TOLM_RECVBUF_SIZE = 16368;
inline constexpr int TOLM_SENDBLOCK_DATA = 16368;
inline constexpr const char *TOLM_INTCMD_FIFO_BASE = "/tmp/lqpmain.1";
inline constexpr const char *TOLM_RENDEZVOUS_FIFO = "/tmp/lqpmain.2";
// The Common Area, its semaphore and the pipes belong to the daemons' own
// user only.
inline constexpr int COMMONAREA_MODE = 0600;

// The Common Area (machine byte order; both daemons run on one processor).
#pragma pack(push, 1)
struct CommonArea_t {
    int32_t semid;
    int32_t shmid;
    int32_t size;
    int32_t flags;
    int32_t addr;
    char srv_addr[COMMONAREA_SRVADDR_SIZE];
    uint8_t reserved1[1764];
    TolmProcEntry getproc;   // TolmNotifyChannel: fd[0] tolm's end, fd[1] ours
    TolmProcEntry putproc;   // TolmIntcmdChannel
    TolmProcEntry tlm_main;
    TolmProcEntry tlm_panel;
    uint8_t reserved2[14196];
    int32_t SysConfcount;
    ConnInfo syscnfarea[4];
    int32_t reserved3;
};
#pragma pack(pop)
static_assert(sizeof(CommonArea_t) == COMMONAREA_SIZE);
static_assert(offsetof(CommonArea_t, srv_addr) == 20 && offsetof(CommonArea_t, reserved1) == 532);
static_assert(offsetof(CommonArea_t, getproc) == 2296 && offsetof(CommonArea_t, putproc) == 2332);
static_assert(offsetof(CommonArea_t, tlm_main) == 2368 && offsetof(CommonArea_t, tlm_panel) == 2404);
static_assert(offsetof(CommonArea_t, reserved2) == 2440 && offsetof(CommonArea_t, SysConfcount) == 16636);
static_assert(offsetof(CommonArea_t, syscnfarea) == 16640 && offsetof(CommonArea_t, reserved3) == 17200);

extern CommonArea_t *CommonArea;
// The id tolm gave the daemon as a UI client (0 until its first packet).
extern uint8_t ifd_tolm_srcid;
// Process id of the forked tolm (0 before the start).
extern int tolm_child_pid;

void sharemem_allocation(int argc, char **argv, SOCK_SET *s);
void semaphore_initialize(int argc, char **argv, SOCK_SET *s);
void sharemem_initialize(SOCK_SET *s);
int semaphore_lock(int semid);
int semaphore_unlock(int semid);
int sharemem_dettach();
// Removes the segment and the semaphore (the daemon ends).
void sharemem_remove(SOCK_SET *s);
int ifd_tolm_pipe_connection();
int ifd_exec_tolm(SOCK_SET *s);
int ifd_tolm_fifo_connection(SOCK_SET *s);
// Opens the command pipe of tolm process pid for writing; the descriptor
// or -1.
int ifd_open_tolm_cmdpipe(int pid);
// Copies a system configuration record into the Common Area; its slot, or
// -1 when four are in use.
int pnl_add_sysconf(const ConnInfo *record);

// Reading the channels (Part of the receive dispatch).
int tolm_recv_channels(SOCK_SET *s, fd_set *readset);
int ifd_recv_tolm_notify_command(int fd, int (*handler)(int, unsigned char *, SOCK_SET *), SOCK_SET *s);
int ifd_recv_tolm_intcmd_command(int fd, int (*handler)(int, unsigned char *, SOCK_SET *), SOCK_SET *s);
int ifd_recv_tolm_indxcmd_command(int fd, int (*handler)(int, unsigned char *, SOCK_SET *), SOCK_SET *s);
int ifd_analyze_tolm_notify_command(int count, unsigned char *frame, SOCK_SET *s);
int ifd_analyze_tlmmain_cmd(unsigned char *frame, SOCK_SET *s);
int ifd_analyze_tlmpanel_cmd(unsigned char *frame, SOCK_SET *s);
int ifd_tlmmainreadynotify(unsigned char *frame, SOCK_SET *s);
int ifd_tlmpanelreadynotify(unsigned char *frame, SOCK_SET *s);
int ifd_process_tolm_intcmd(int count, unsigned char *frame, SOCK_SET *s);
int ifd_analyze_tolm_intcmd_command(unsigned char *frame, int count);
int ifd_add_to_sendqueue_from_tolm(const unsigned char *messages, int length);
int ifd_analyze_tolm_indxcmd_command(int count, unsigned char *frame, SOCK_SET *s);

// Commands towards tolm's main process, its panel worker and the UI pipe.
int ifd_send_ipreadycmd_to_tolm();
int ifd_send_procsts_to_tolm(int proc, unsigned char status);
int ifd_send_funclist_swr_to_tolm(int swr, const unsigned char *list);
int ifd_send_fm_dataport_disable_to_tolm(int swr, int flag);
int ifd_send_funclist_to_tolm(const unsigned char *list);
int ifd_send_pnl_process_filexfer_to_tlm(const unsigned char *message);
int ifd_send_pnl_process_operatedevice_to_tlm(const unsigned char *message);
int ifd_send_pnl_process_file_viaFTP_to_tlm(const unsigned char *message);
int ifd_add_to_tolm_intcmd_tlmmain_sendbuf(const unsigned char *cmd, int length);
int ifd_add_to_tolm_intcmd_tlmpanel_sendbuf(const unsigned char *cmd, int length);
int ifd_add_to_tolm_indxcmd_sendbuf(const unsigned char *cmd, int length);
int ifd_send_tolm_intcmd_tlmmain_command(int fd);
int ifd_send_tolm_intcmd_tlmpanel_command(int fd);
int ifd_send_tolm_indxcmd_command(int fd);
// Bytes waiting in a send list: 0 main, 1 panel worker, 2 UI pipe (tests).
int tolm_sendlist_bytes(int which, unsigned char *copy, int room);
// Empties the three send lists and receive buffers (tests).
void tolm_bridge_reset();

int test_fileuploadready(ClientCmdData_t *record, CmdData **list);
int test_fileuploadblock(ClientCmdData_t *record, CmdData **list);
