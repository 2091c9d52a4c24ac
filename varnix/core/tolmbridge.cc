// The bridge to tolm: Common Area and semaphore, socketpairs, the start of
// tolm, its ready notices, the command pipes and UI pipes, and the commands
// that travel on them.
#include "varnix/core/tolmbridge.h"

#include "common/board_tool.h"
#include "common/framing.h"
#include "common/panel_env.h"
#include "common/socklib.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/filexfer.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/core/recv.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/util.h"
#include "varnix/menutree/initread_needs.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/panel/paneltransfer.h"
#include "varnix/menutree/panel/sram.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

CommonArea_t *CommonArea = nullptr;
uint8_t ifd_tolm_srcid = 0;
int tolm_child_pid = 0;

namespace {

// The key path of the Common Area: the daemon's own program path; below a
// test root the root itself, so that daemons of separate roots keep apart.
const char *ipc_key_path(int argc, char **argv)
{
    const char *root = panel_root();
    if (root != nullptr && root[0] != '\0')
        return root;
    return argc > 0 && argv != nullptr && argv[0] != nullptr ? argv[0] : "/";
}

struct TolmSendBlock {
    TolmSendBlock *prev;
    TolmSendBlock *next;
    int32_t free;
    int32_t used;
    unsigned char data[TOLM_SENDBLOCK_DATA];
};

struct SendList {
    TolmSendBlock *top;
    TolmSendBlock *last;
};
SendList tolm_intcmd_tlmmain_sendbuf;
SendList tolm_intcmd_tlmpanel_sendbuf;
SendList tolm_indxcmd_sendbuf;

struct RecvBuf {
    unsigned char buf[TOLM_RECVBUF_SIZE];
    size_t fill;
};
RecvBuf NotifyRecv, IntcmdRecv, IndxRecv;

unsigned char g_cmd[TOLM_RECVBUF_SIZE];

int add_to_list(SendList &l, const unsigned char *cmd, int length)
{
    if (cmd == nullptr || length <= 0 || length > TOLM_SENDBLOCK_DATA)
        return -1;
    if (l.last == nullptr || l.last->free < length) {
        auto *b = static_cast<TolmSendBlock *>(ifd_calloc(1, static_cast<int>(sizeof(TolmSendBlock))));
        b->free = TOLM_SENDBLOCK_DATA;
        b->prev = l.last;
        if (l.last)
            l.last->next = b;
        else
            l.top = b;
        l.last = b;
    }
    memcpy(l.last->data + l.last->used, cmd, static_cast<size_t>(length));
    l.last->used += length;
    l.last->free -= length;
    return 0;
}

void pop_block(SendList &l)
{
    TolmSendBlock *b = l.top;
    l.top = b->next;
    if (l.top)
        l.top->prev = nullptr;
    else
        l.last = nullptr;
    ifd_free(b);
}

int send_list(SendList &l, int fd, const char *name, int module, bool flush)
{
    while (l.top != nullptr) {
        TolmSendBlock *b = l.top;
        if (fd == 0) {
            pop_block(l);
            continue;
        }
        ssize_t n = write(fd, b->data, static_cast<size_t>(b->used));
        if (flush)
            fflush(nullptr);
        if (n < 1) {
            printf("%s: ERROR on send() returns [%d], errno [%d].\n", name, static_cast<int>(n), errno);
            Log_Output(5, module, "%s: ERROR on send() returns [%d], errno [%d].", name, static_cast<int>(n), errno);
            return 0;
        }
        if (log_get_loglevel() <= 2) {
            char caption[96];
            snprintf(caption, sizeof caption, "%s: data == ", name);
            if (set_LogCmdData(caption, Logbuf, b->data, static_cast<int>(n), LOGBUF_SIZE) == 0) {
                Log_Output(2, module, "%s", Logbuf);
                if (log_get_loglevel() <= 1)
                    printf("%s\n", Logbuf);
            }
        }
        if (n < b->used) {
            Log_Output(3, module, "%s: nsend [%d] != length [%d] on send().", name, static_cast<int>(n), b->used);
            memmove(b->data, b->data + n, static_cast<size_t>(b->used - n));
            b->used -= static_cast<int32_t>(n);
            b->free += static_cast<int32_t>(n);
            return 0;
        }
        pop_block(l);
    }
    return 0;
}

void clear_list(SendList &l)
{
    while (l.top)
        pop_block(l);
}

bool main_ready() { return CommonArea != nullptr && CommonArea->tlm_main.ready == 1; }
bool panel_ready() { return CommonArea != nullptr && CommonArea->tlm_panel.ready == 1; }

// Builds [count][2][dst][cmd][data] in g_cmd; the total length.
int build_cmd(uint8_t dst, uint8_t cmd, const unsigned char *data, int n)
{
    if (n < 0 || n + 5 > static_cast<int>(sizeof g_cmd))
        return -1;
    put_be16(g_cmd, static_cast<uint16_t>(n + 3));
    g_cmd[2] = TOLM_SRC_VARNIX;
    g_cmd[3] = dst;
    g_cmd[4] = cmd;
    if (n > 0)
        memcpy(g_cmd + 5, data, static_cast<size_t>(n));
    return n + 5;
}

void fd_add(SOCK_SET *s, int fd) { fd_set_max_set(FD_SET_ADD, fd, &s->maxfd, &s->allset); }
void fd_remove(SOCK_SET *s, int fd) { fd_set_max_set(FD_SET_REMOVE, fd, &s->maxfd, &s->allset); }

void fifo_name(char *out, size_t n, const char *fmt, const char *base, long pid) { snprintf(out, n, fmt, base, pid); }

// The forward of a whole panel message to the panel worker.
int forward_panel_message(uint8_t cmd, const unsigned char *m)
{
    if (m == nullptr)
        return -1;
    if (!(panel_ready() && main_ready()))
        return 0;
    int len = get_be16(m + 2) + 4;
    int total = build_cmd(TOLM_PANEL, cmd, m, len);
    if (total < 0)
        return -1;
    ifd_add_to_tolm_intcmd_tlmpanel_sendbuf(g_cmd, total);
    return 0;
}

} // namespace

// ---------------------------------------------------------------------------
// Common Area.

void sharemem_allocation(int argc, char **argv, SOCK_SET *s)
{
    key_t key = ftok(ipc_key_path(argc, argv), 1);
    int flags = IPC_CREAT | COMMONAREA_MODE;
    int id = shmget(key, COMMONAREA_SIZE, flags);
    if (id < 0) {
        printf("Commo Area : errno == %d.\n", errno);
        fflush(stdout);
        s->shmid = -1;
        return;
    }
    s->shmid = id;
    s->shm_size = COMMONAREA_SIZE;
    s->shm_mode = flags;
    void *p = shmat(id, nullptr, 0);
    if (p == reinterpret_cast<void *>(-1)) {
        printf("Commo Area : errno == %d.\n", errno);
        fflush(stdout);
        s->shm_addr = nullptr;
        return;
    }
    s->shm_addr = p;
}

void semaphore_initialize(int argc, char **argv, SOCK_SET *s)
{
    key_t key = ftok(ipc_key_path(argc, argv), 2);
    int id = semget(key, 1, IPC_CREAT | COMMONAREA_MODE);
    if (id < 0) {
        printf("Common Area semid  : errno == %d.\n", errno);
        fflush(stdout);
        s->semid = -1;
        return;
    }
    s->semid = id;
    semctl(id, 0, SETVAL, 1);
}

int semaphore_lock(int semid)
{
    Log_Output(0, LOGMOD_SEMAPHORE_LOCK, "semaphore_lock pid[%d], semid = %d.", getpid(), semid);
    sembuf op{0, -1, SEM_UNDO};
    semop(semid, &op, 1);
    return 0;
}

int semaphore_unlock(int semid)
{
    Log_Output(0, LOGMOD_SEMAPHORE_UNLOCK, "semaphore_unlock pid[%d], semid = %d.", getpid(), semid);
    sembuf op{0, 1, SEM_UNDO};
    semop(semid, &op, 1);
    return 0;
}

void sharemem_initialize(SOCK_SET *s)
{
    if (s->shm_addr == nullptr)
        return;
    semaphore_lock(s->semid);
    auto *ca = static_cast<CommonArea_t *>(s->shm_addr);
    memset(ca, 0, sizeof *ca);
    ca->semid = s->semid;
    ca->shmid = s->shmid;
    ca->size = s->shm_size;
    ca->flags = s->shm_mode;
    ca->addr = 0;
    memcpy(ca->srv_addr, s->srv_addr, sizeof ca->srv_addr);
    ca->srv_addr[sizeof ca->srv_addr - 1] = '\0';
    semaphore_unlock(s->semid);
    CommonArea = ca;
}

int sharemem_dettach()
{
    if (CommonArea == nullptr || CommonArea->addr == 0)
        return 0;
    shmctl(CommonArea->shmid, IPC_RMID, nullptr);
    int r = shmdt(CommonArea);
    CommonArea = nullptr;
    return r;
}

void sharemem_remove(SOCK_SET *s)
{
    if (s->shm_addr != nullptr) {
        shmdt(s->shm_addr);
        s->shm_addr = nullptr;
        CommonArea = nullptr;
    }
    if (s->shmid >= 0)
        shmctl(s->shmid, IPC_RMID, nullptr);
    if (s->semid >= 0)
        semctl(s->semid, 0, IPC_RMID);
    s->shmid = -1;
    s->semid = -1;
}

int pnl_add_sysconf(const ConnInfo *record)
{
    if (CommonArea == nullptr || record == nullptr)
        return -1;
    // Appends only: the caller has looked for the record's own slot.
    int count = CommonArea->SysConfcount;
    if (count < 0 || count >= 4)
        return -1;
    int semid = CommonArea->semid;
    semaphore_lock(semid);
    CommonArea->syscnfarea[count] = *record;
    CommonArea->SysConfcount = count + 1;
    semaphore_unlock(semid);
    return count;
}

// ---------------------------------------------------------------------------
// Channels and the start of tolm.

int ifd_tolm_pipe_connection()
{
    for (TolmProcEntry CommonArea_t::*entry : {&CommonArea_t::getproc, &CommonArea_t::putproc}) {
        int fd[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, fd) < 0) {
            printf("[%d] ifd_tolm_pipe_connection: socketpair ERROR.\n", getpid());
            Log_Output(4, LOGMOD_IFD_TOLM_PIPE_CONNECTION,
                       "[%d] ifd_tolm_pipe_connection: socketpair ERROR.", getpid());
            continue;
        }
        printf("[%d] ifd_tolm_pipe_connection: fd[0] [%d], fd[1] [%d].\n", getpid(), fd[0], fd[1]);
        Log_Output(1, LOGMOD_IFD_TOLM_PIPE_CONNECTION,
                   "[%d] ifd_tolm_pipe_connection: fd[0] [%d], fd[1] [%d].", getpid(), fd[0], fd[1]);
        if (CommonArea == nullptr) {
            // Nowhere to hand them over: tolm could never find them.
            close(fd[0]);
            close(fd[1]);
            continue;
        }
        semaphore_lock(CommonArea->semid);
        (CommonArea->*entry).fd[0] = fd[0];
        (CommonArea->*entry).fd[1] = fd[1];
        semaphore_unlock(CommonArea->semid);
    }
    return 0;
}

int ifd_exec_tolm(SOCK_SET *s)
{
    if (s->tlm_main.pid != 0 || tolm_child_pid != 0)
        return 0;
    if (CommonArea == nullptr)
        return 0;
    const char *path = InitInfo.TolmPath[0] ? InitInfo.TolmPath : VARNIX_TOLM_PATH;
    char real[PATH_MAX];
    if (panel_tool_path(path, real, sizeof real) < 0) {
        Log_Output(4, LOGMOD_IFD_EXEC_TOLM, "[%d] ifd_exec_tolm: can not exec [%s].", getpid(), path);
        tolm_child_pid = -1;
        return 0;
    }
    fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) {
        printf("[%d] ifd_exec_tolm: fork ERROR.\n", getpid());
        Log_Output(4, LOGMOD_IFD_EXEC_TOLM, "[%d] ifd_exec_tolm: fork ERROR.", getpid());
        tolm_child_pid = -1;
        return 0;
    }
    if (pid == 0) {
        Log_Output(1, LOGMOD_IFD_EXEC_TOLM, "[%d] ifd_exec_tolm: success fork, this is child.", getpid());
        char shmid[16], taly[16];
        snprintf(shmid, sizeof shmid, "%d", CommonArea->shmid);
        snprintf(taly, sizeof taly, "%d", -1);
        printf("[%d] ifd_exec_tolm: this is child. exec [%s]. shmid(COM) [%s], shmid(TALY) [%s].\n", getpid(),
               VARNIX_TOLM_PATH, shmid, taly);
        Log_Output(1, LOGMOD_IFD_EXEC_TOLM,
                   "[%d] ifd_exec_tolm: this is child. exec [%s]. shmid(COM) [%s], shmid(TALY) [%s].",
                   getpid(), VARNIX_TOLM_PATH, shmid, taly);
        fflush(stdout);
        int keep0 = CommonArea->getproc.fd[0], keep1 = CommonArea->putproc.fd[0];
        // Nothing of the daemon but tolm's two channel ends goes along:
        // our ends, the panel links, listeners and clients are closed.
        int top = s->maxfd > 2 ? s->maxfd : 2;
        for (int fd = 3; fd <= top + 8; fd++)
            if (fd != keep0 && fd != keep1)
                close(fd);
        char *argv[] = {const_cast<char *>("tolm"), shmid, taly, nullptr};
        execv(real, argv);
        printf("[%d] ifd_exec_tolm: this is child. can not exec [%s].\n", getpid(), path);
        Log_Output(4, LOGMOD_IFD_EXEC_TOLM, "[%d] ifd_exec_tolm: this is child. can not exec [%s].", getpid(), path);
        fflush(stdout);
        _exit(0);
    }
    tolm_child_pid = pid;
    Log_Output(1, LOGMOD_IFD_EXEC_TOLM, "[%d] ifd_exec_tolm: success fork, this is parent, exec [%s].", getpid(), path);
    for (TolmProcEntry *e : {&CommonArea->getproc, &CommonArea->putproc}) {
        if (e->fd[0] > 0)
            close(e->fd[0]);
        if (e->fd[1] > 0) {
            if (fd_set_nbio(e->fd[1], 1) != 0)
                Log_Output(3, LOGMOD_IFD_EXEC_TOLM,
                           "[%d] ifd_exec_tolm: ERROR on fd_set_nbio [%d].", getpid(), e->fd[1]);
            fd_add(s, e->fd[1]);
        }
    }
    return 0;
}

int ifd_open_tolm_cmdpipe(int pid)
{
    char name[128];
    snprintf(name, sizeof name, "%s.1.%ld.0", TOLM_INTCMD_FIFO_BASE, static_cast<long>(pid));
    std::string full = panel_path(name);
    mode_t old = umask(0);
    // Not waiting for a reader: the announcing process holds its end.
    int fd = open(full.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
        fchmod(fd, COMMONAREA_MODE);
    umask(old);
    return fd;
}

int ifd_tolm_fifo_connection(SOCK_SET *s)
{
    printf("Initializing ifd_tolm_fifo_connection...\n");
    char name0[128], name1[128];
    long me = static_cast<long>(getpid());
    fifo_name(name0, sizeof name0, "%s.%ld.0", TOLM_RENDEZVOUS_FIFO, me);
    fifo_name(name1, sizeof name1, "%s.%ld.1", TOLM_RENDEZVOUS_FIFO, me);
    std::string full0 = panel_path(name0), full1 = panel_path(name1), rv = panel_path(TOLM_RENDEZVOUS_FIFO);
    mode_t old = umask(0);
    if (mkfifo(full0.c_str(), COMMONAREA_MODE) < 0 && errno != EEXIST) {
        printf("mkfifo: %s errno = %d.\n", TOLM_RENDEZVOUS_FIFO, errno);
        umask(old);
        return -1;
    }
    if (mkfifo(full1.c_str(), COMMONAREA_MODE) < 0 && errno != EEXIST) {
        printf("mkfifo: %s errno = %d.\n", TOLM_RENDEZVOUS_FIFO, errno);
        umask(old);
        return -2;
    }
    umask(old);
    auto remove_both = [&] {
        unlink(full0.c_str());
        unlink(full1.c_str());
    };
    // Our read end is opened before the announcement: tolm opens its write
    // end without waiting and drops a client that has no reader yet.
    printf("open %s... ", name0);
    int rfd = open(full0.c_str(), O_RDONLY | O_NONBLOCK);
    if (rfd < 0) {
        printf("Unable to open [%s], Server not ready.\n", name0);
        remove_both();
        return -4;
    }
    fchmod(rfd, COMMONAREA_MODE);
    printf("Read FD2 = %d\n", rfd);
    // Only a rendezvous pipe that tolm reads is written: never wait here.
    int rv_fd = open(rv.c_str(), O_WRONLY | O_NONBLOCK);
    struct stat st {};
    if (rv_fd < 0 || fstat(rv_fd, &st) != 0 || !S_ISFIFO(st.st_mode)) {
        if (rv_fd >= 0)
            close(rv_fd);
        printf("Unable to open [%s], Server not ready.\n", TOLM_RENDEZVOUS_FIFO);
        close(rfd);
        remove_both();
        return -3;
    }
    char line[32];
    int n = snprintf(line, sizeof line, "%ld\n", me);
    (void)!write(rv_fd, line, static_cast<size_t>(n));
    close(rv_fd);
    fflush(nullptr);
    sleep(1);
    printf("open %s... ", name1);
    old = umask(0);
    int wfd = open(full1.c_str(), O_WRONLY | O_NONBLOCK);
    if (wfd < 0) {
        printf("Unable to open [%s], Server not ready.\n", name1);
        umask(old);
        close(rfd);
        remove_both();
        return -5;
    }
    fchmod(wfd, COMMONAREA_MODE);
    printf("Write FD2 = %d\n", wfd);
    umask(old);
    fd_set_nbio(rfd, 1);
    fd_set_nbio(wfd, 1);
    fd_add(s, rfd);
    s->tlm_ui.fd[0] = rfd;
    s->tlm_ui.fd[1] = wfd;
    fflush(stdout);
    return 0;
}

// ---------------------------------------------------------------------------
// Receiving.

namespace {

struct ReaderTexts {
    const char *name;
    int module;
    int dump_level; // frames are rendered at this log level or below
    bool is_socket;
    const char *error_line;
};

int tolm_reader(int fd, RecvBuf &rb, const ReaderTexts &t, int (*handler)(int, unsigned char *, SOCK_SET *),
                SOCK_SET *s)
{
    size_t room = TOLM_RECVBUF_SIZE - rb.fill;
    ssize_t n = room == 0 ? 0 : (t.is_socket ? recv(fd, rb.buf + rb.fill, room, 0) : read(fd, rb.buf + rb.fill, room));
    if (n < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
            Log_Output(3, t.module, "%s: EWOULDBLOCK on socket [%d].", t.name, fd);
            return 0;
        }
        printf("########## 1 (%s)  #########\nbufsize = %d, nread = %d.\n", t.name, static_cast<int>(room),
               static_cast<int>(n));
        Log_Output(3, t.module, "%s: connection on socket [%d] might be closed.", t.name, fd);
        return RECV_CLOSED;
    }
    if (n == 0) {
        printf("########## 2 (%s) #########\nbufsize = %d, nread = %d.\n", t.name, static_cast<int>(room), 0);
        if (room == 0) {
            Log_Output(4, t.module, "%s: recvbuf size == 0. recvbuf should be initialized.\n", t.name);
            rb.fill = 0;
            return 0;
        }
        Log_Output(3, t.module, "%s: connection on socket [%d] might be closed.", t.name, fd);
        return RECV_CLOSED;
    }
    size_t total = rb.fill + static_cast<size_t>(n);
    size_t pos = 0;
    while (total - pos > 2) {
        size_t cnt = get_be16(rb.buf + pos);
        if (total - pos < cnt + 2)
            break;
        unsigned char *frame = rb.buf + pos;
        if (log_get_loglevel() <= t.dump_level) {
            char caption[96];
            snprintf(caption, sizeof caption, "%s: data == ", t.name);
            if (set_LogCmdData(caption, Logbuf, frame, static_cast<int>(cnt + 2), LOGBUF_SIZE) == 0)
                Log_Output(t.dump_level, t.module, "%s", Logbuf);
        }
        if (handler(static_cast<int>(cnt), frame, s) == -1) {
            printf("##### ERROR PACKET #####\n%s\n##### ERROR PACKET #####\n", t.error_line);
            Log_Output(4, t.module, "##### ERROR PACKET #####");
            Log_Output(4, t.module, "%s", t.error_line);
            Log_Output(4, t.module, "##### ERROR PACKET #####");
        }
        pos += cnt + 2;
    }
    size_t rest = total - pos;
    if (rest > 0 && pos > 0)
        memmove(rb.buf, rb.buf + pos, rest);
    rb.fill = rest;
    return 0;
}

const ReaderTexts NotifyTexts{"ifd_recv_tolm_notify_command", LOGMOD_IFD_RECV_TOLM_NOTIFY_COMMAND, 2, true,
                              "ifd_recv_tolm_notify_command: analyz_func returns -1, ignore this packet."};
const ReaderTexts IntcmdTexts{"ifd_recv_tolm_intcmd_command", LOGMOD_IFD_RECV_TOLM_INTCMD_COMMAND, 2, true,
                              "ifd_recv_tolm_intcmd_command: process_proc_command returns -1, ignore this packet."};
const ReaderTexts IndxTexts{"ifd_recv_tolm_indxcmd_command", LOGMOD_IFD_RECV_TOLM_INDXCMD_COMMAND, 0, false,
                            "ifd_recv_tolm_indxcmd_command: analyz_func returns -1, ignore this packet."};

// Checks length and ids of a channel frame; false when it is too short.
bool frame_ids(int count, const unsigned char *f, const char *name, int module, uint8_t dst_expected)
{
    if (count <= 2) {
        // Only the frame's own bytes are shown: the count and what follows.
        Log_Output(4, module, "%s: Illega packet [%02X %02X %02X], length == [%d].", name, count > 0 ? f[2] : 0,
                   count > 1 ? f[3] : 0, 0, count);
        return false;
    }
    uint8_t src = f[2], dst = f[3];
    if (src < 0x40 || src > 0x49 || dst != dst_expected)
        Log_Output(4, module, "%s: Illegal src id[%02X] or dst id [%02X].", name, src, dst);
    return true;
}

void close_channel(SOCK_SET *s, TolmProcEntry CommonArea_t::*entry)
{
    int fd = (CommonArea->*entry).fd[1];
    fd_remove(s, fd);
    ifd_close(fd);
    semaphore_lock(CommonArea->semid);
    (CommonArea->*entry).fd[1] = 0;
    semaphore_unlock(CommonArea->semid);
}

// A ready notice: a new command pipe for the entry.
int ready_notice(unsigned char *f, SOCK_SET *s, uint8_t want, TolmProcEntry CommonArea_t::*entry,
                 TolmProcEntry SOCK_SET::*copy, const char *name, int module)
{
    Log_Output(0, module, "%s: ENTER.", name);
    if (f[4] != want) {
        Log_Output(1, module, "%s: Illegal command [%d].\n", name, f[4]);
        return -1;
    }
    int count = get_be16(f);
    if (count < 5) {
        Log_Output(1, module, "%s: Illegal command [%d].\n", name, f[4]);
        return -1;
    }
    int pid = get_be16(f + 5);
    if ((s->*copy).fd[1] != 0) {
        Log_Output(0, module, "%s: %s.fd[1] == [%d] must be invalid socket, should be closed.", name,
                   entry == &CommonArea_t::tlm_main ? "tlm_main" : "tlm_panel", (s->*copy).fd[1]);
        ifd_close((s->*copy).fd[1]);
        semaphore_lock(CommonArea->semid);
        (CommonArea->*entry).fd[1] = 0;
        semaphore_unlock(CommonArea->semid);
        (s->*copy).fd[1] = 0;
    }
    int fd = ifd_open_tolm_cmdpipe(pid);
    if (fd < 0)
        return 0;
    semaphore_lock(CommonArea->semid);
    (CommonArea->*entry).fd[1] = fd;
    (CommonArea->*entry).ready = 1;
    (CommonArea->*entry).pid = pid;
    (CommonArea->*entry).id = TOLM_ID;
    semaphore_unlock(CommonArea->semid);
    s->*copy = CommonArea->*entry;
    return 1;
}

} // namespace

int ifd_recv_tolm_notify_command(int fd, int (*h)(int, unsigned char *, SOCK_SET *), SOCK_SET *s)
{
    return tolm_reader(fd, NotifyRecv, NotifyTexts, h, s);
}
int ifd_recv_tolm_intcmd_command(int fd, int (*h)(int, unsigned char *, SOCK_SET *), SOCK_SET *s)
{
    return tolm_reader(fd, IntcmdRecv, IntcmdTexts, h, s);
}
int ifd_recv_tolm_indxcmd_command(int fd, int (*h)(int, unsigned char *, SOCK_SET *), SOCK_SET *s)
{
    return tolm_reader(fd, IndxRecv, IndxTexts, h, s);
}

int ifd_analyze_tolm_notify_command(int count, unsigned char *f, SOCK_SET *s)
{
    if (!frame_ids(count, f, "ifd_analyze_tolm_notify_command", LOGMOD_IFD_ANALYZE_TOLM_NOTIFY_COMMAND,
                   TOLM_SRC_VARNIX))
        return 0;
    uint8_t src = f[2];
    if (src == TOLM_MAIN)
        ifd_analyze_tlmmain_cmd(f, s);
    else if (src > TOLM_MAIN && src <= TOLM_PANEL)
        ifd_analyze_tlmpanel_cmd(f, s);
    return 0;
}

int ifd_analyze_tlmmain_cmd(unsigned char *f, SOCK_SET *s)
{
    if (f[4] != 6) {
        Log_Output(1, LOGMOD_IFD_ANALYZE_TLMMAIN_CMD, "ifd_analyze_tlmmain_cmd: Illegal command [%d].\n", f[4]);
        return 0;
    }
    ifd_tlmmainreadynotify(f, s);
    return 0;
}

int ifd_analyze_tlmpanel_cmd(unsigned char *f, SOCK_SET *s)
{
    if (f[4] != 7) {
        Log_Output(1, LOGMOD_IFD_ANALYZE_TLMPANEL_CMD, "ifd_analyze_tlmpanel_cmd: Illegal command [%d].\n", f[4]);
        return 0;
    }
    ifd_tlmpanelreadynotify(f, s);
    return 0;
}

int ifd_tlmmainreadynotify(unsigned char *f, SOCK_SET *s)
{
    if (CommonArea == nullptr || s == nullptr)
        return -1;
    int r = ready_notice(f, s, 6, &CommonArea_t::tlm_main, &SOCK_SET::tlm_main, "ifd_tlmmainreadynotify",
                         LOGMOD_IFD_TLMMAINREADYNOTIFY);
    if (r < 0)
        return -1;
    if (r > 0 && (gConnectStatus & 3u) == 3u) {
        ifd_send_ipreadycmd_to_tolm();
        ifd_send_procsts_to_tolm(0, static_cast<unsigned char>(procstatus_pnl));
        if (const ConnInfo *ci = sys_search_my_connection()) {
            if (ci->swr1)
                ifd_send_procsts_to_tolm(1, procstatus_ktr[0]);
            if (ci->swr2)
                ifd_send_procsts_to_tolm(2, procstatus_ktr[1]);
            const int32_t v[4] = {ci->vqe1, ci->vqe2, ci->vqe3, ci->vqe4};
            for (int i = 0; i < 4; i++)
                if (v[i])
                    ifd_send_procsts_to_tolm(3 + i, procstatus_vqe[i]);
        }
    }
    Log_Output(0, LOGMOD_IFD_TLMMAINREADYNOTIFY, "ifd_tlmmainreadynotify: EXIT");
    return 0;
}

int ifd_tlmpanelreadynotify(unsigned char *f, SOCK_SET *s)
{
    if (CommonArea == nullptr || s == nullptr)
        return -1;
    if (ready_notice(f, s, 7, &CommonArea_t::tlm_panel, &SOCK_SET::tlm_panel, "ifd_tlmpanelreadynotify",
                     LOGMOD_IFD_TLMPANELREADYNOTIFY) < 0)
        return -1;
    Log_Output(0, LOGMOD_IFD_TLMPANELREADYNOTIFY, "ifd_tlmpanelreadynotify: EXIT");
    return 0;
}

int ifd_process_tolm_intcmd(int count, unsigned char *f, SOCK_SET *)
{
    if (!frame_ids(count, f, "ifd_process_tolm_intcmd", LOGMOD_IFD_PROCESS_TOLM_INTCMD, TOLM_DST_VARNIX_PUT))
        return 0;
    return ifd_analyze_tolm_intcmd_command(f, count);
}

int ifd_analyze_tolm_intcmd_command(unsigned char *f, int count)
{
    switch (f[4]) {
    case 0x30:
    case 0x32:
    case 0x39:
        ifd_add_to_sendqueue_from_tolm(f + 5, count - 3);
        break;
    case 0x34:
        pnl_update_sramopedata();
        break;
    default:
        Log_Output(1, LOGMOD_IFD_ANALYZE_TOLM_INTCMD_COMMAND,
                   "ifd_analyze_tolm_intcmd_command: Illegal command [%d].\n", f[4]);
        break;
    }
    return 0;
}

int ifd_add_to_sendqueue_from_tolm(const unsigned char *m, int length)
{
    static unsigned char block[2 + TOLM_RECVBUF_SIZE];
    int pos = 0;
    while (pos < length) {
        int left = length - pos;
        const unsigned char *p = m + pos;
        int host = p[0];
        int want, len;
        if (host == HOST_PANEL) {
            want = CLASS_PANEL;
            if (left < 4)
                return 0;
            len = get_be16(p + 2) + 4;
        } else if (host == HOST_SWR1 || host == HOST_SWR2 || host == HOST_SWR_BOTH) {
            want = CLASS_SWR;
            if (left < 3)
                return 0;
            len = p[2] + 3;
        } else if ((host >= HOST_VQE1 && host <= HOST_VQE4) || host == HOST_VQE13 || host == HOST_VQE24) {
            want = CLASS_VQE;
            if (left < 3)
                return 0;
            len = p[2] + 3;
        } else {
            return -1;
        }
        if (left < 2 || p[1] != want) {
            Log_Output(1, LOGMOD_IFD_ADD_TO_SENDQUEUE_FROM_TOLM,
                       "ifd_add_to_sendqueue_from_tolm: Invalid PID[%d].", left < 2 ? -1 : p[1]);
            return -1;
        }
        if (len > left)
            return 0; // runs past the data: the walk ends
        put_be16(block, static_cast<uint16_t>(len));
        memcpy(block + 2, p, static_cast<size_t>(len));
        add_to_sendqueue(len + 2, block, SENDQUE_MODE_RAW);
        pos += len;
    }
    return 0;
}

int ifd_analyze_tolm_indxcmd_command(int count, unsigned char *f, SOCK_SET *s)
{
    int pos = 0;
    int total = count + 2;
    while (pos < total) {
        unsigned char *p = f + pos;
        int left = total - pos;
        int bc = left >= 2 ? get_be16(p) : 0;
        if (bc <= 2 || left < 2) {
            Log_Output(1, LOGMOD_IFD_ANALYZE_TOLM_INDXCMD_COMMAND,
                       "ifd_analyze_tolm_indxcmd_command: Illega packet [%02X %02X %02X], length == [%d].",
                       left > 2 ? p[2] : 0, left > 3 ? p[3] : 0, left > 4 ? p[4] : 0, bc);
            return 0;
        }
        if (bc + 2 > left)
            return 0;
        if (ifd_tolm_srcid == 0 && p[3] != 0)
            Log_Output(1, LOGMOD_IFD_ANALYZE_TOLM_INDXCMD_COMMAND,
                       "ifd_analyze_tolm_indxcmd_command: Illegal dst id [%02X].", p[3]);
        ifd_tolm_srcid = p[3];
        if (bc + 2 >= 15)
            filexfer_status_packet(p, s);
        pos += bc + 2;
    }
    return 0;
}

int tolm_recv_channels(SOCK_SET *s, fd_set *rs)
{
    if (CommonArea == nullptr || s == nullptr || rs == nullptr)
        return 0;
    auto ready = [&](int fd) { return fd > 0 && fd < FD_SETSIZE && FD_ISSET(fd, rs); };
    // One text for the close of each of the three channels.
    auto closed = [](int fd) {
        Log_Output(3, LOGMOD_RECV_COMMAND,
                   "recv_command: ERR_CONN_CLOSED occured on ommonArea->getproc.fd[1] == [%d].", fd);
    };
    int nfd = CommonArea->getproc.fd[1];
    if (ready(nfd) && ifd_recv_tolm_notify_command(nfd, ifd_analyze_tolm_notify_command, s) == RECV_CLOSED) {
        close_channel(s, &CommonArea_t::getproc);
        closed(nfd);
        NotifyRecv.fill = 0;
    }
    int ufd = s->tlm_ui.fd[0];
    if (ready(ufd) && ifd_recv_tolm_indxcmd_command(ufd, ifd_analyze_tolm_indxcmd_command, s) == RECV_CLOSED) {
        fd_remove(s, ufd);
        ifd_close(ufd);
        closed(ufd);
        if (s->tlm_ui.fd[1] > 0)
            ifd_close(s->tlm_ui.fd[1]);
        s->tlm_ui.fd[0] = s->tlm_ui.fd[1] = 0;
        IndxRecv.fill = 0;
    }
    int cfd = CommonArea->putproc.fd[1];
    if (ready(cfd) && ifd_recv_tolm_intcmd_command(cfd, ifd_process_tolm_intcmd, s) == RECV_CLOSED) {
        close_channel(s, &CommonArea_t::putproc);
        closed(cfd);
        IntcmdRecv.fill = 0;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Sending.

int ifd_add_to_tolm_intcmd_tlmmain_sendbuf(const unsigned char *c, int n)
{
    return add_to_list(tolm_intcmd_tlmmain_sendbuf, c, n);
}
int ifd_add_to_tolm_intcmd_tlmpanel_sendbuf(const unsigned char *c, int n)
{
    return add_to_list(tolm_intcmd_tlmpanel_sendbuf, c, n);
}
int ifd_add_to_tolm_indxcmd_sendbuf(const unsigned char *c, int n) { return add_to_list(tolm_indxcmd_sendbuf, c, n); }

int ifd_send_tolm_intcmd_tlmmain_command(int fd)
{
    return send_list(tolm_intcmd_tlmmain_sendbuf, fd, "ifd_send_tolm_intcmd_tlmmain_command",
                     LOGMOD_IFD_SEND_TOLM_INTCMD_TLMMAIN_COMMAND, false);
}
int ifd_send_tolm_intcmd_tlmpanel_command(int fd)
{
    return send_list(tolm_intcmd_tlmpanel_sendbuf, fd, "ifd_send_tolm_intcmd_tlmpanel_command",
                     LOGMOD_IFD_SEND_TOLM_INTCMD_TLMPANEL_COMMAND, false);
}
int ifd_send_tolm_indxcmd_command(int fd)
{
    return send_list(tolm_indxcmd_sendbuf, fd, "ifd_send_tolm_indxcmd_command", LOGMOD_IFD_SEND_TOLM_INDXCMD_COMMAND,
                     true);
}

int ifd_send_ipreadycmd_to_tolm()
{
    if (!main_ready())
        return 0;
    unsigned char addr[4];
    pnl_read_ipaddr(addr);
    int n = build_cmd(TOLM_MAIN, 5, addr, 4);
    ifd_add_to_tolm_intcmd_tlmmain_sendbuf(g_cmd, n);
    return 0;
}

int ifd_send_procsts_to_tolm(int proc, unsigned char status)
{
    // The panel's own state (proc 0) needs no record of this panel: tolm may
    // announce itself before the panel has sent the address that makes it.
    const ConnInfo *ci = proc == 0 ? nullptr : sys_search_my_connection();
    if (proc != 0 && ci == nullptr)
        return -1;
    int host;
    switch (proc) {
    case 0: host = 0; break;
    case 1: host = ci->swr1; break;
    case 2: host = ci->swr2; break;
    case 3: host = ci->vqe1 ? ci->vqe1 + 2 : 0; break;
    case 4: host = ci->vqe2 ? ci->vqe2 + 2 : 0; break;
    case 5: host = ci->vqe3 ? ci->vqe3 + 2 : 0; break;
    case 6: host = ci->vqe4 ? ci->vqe4 + 2 : 0; break;
    default: return -1;
    }
    if (proc != 0 && host == 0)
        return -1;
    if (!main_ready())
        return 0;
    unsigned char d[2] = {static_cast<unsigned char>(host), status};
    int n = build_cmd(TOLM_MAIN, 2, d, 2);
    ifd_add_to_tolm_intcmd_tlmmain_sendbuf(g_cmd, n);
    return 0;
}

int ifd_send_funclist_swr_to_tolm(int swr, const unsigned char *list)
{
    if (list == nullptr || (swr != 1 && swr != 2))
        return -1;
    const ConnInfo *ci = sys_search_my_connection();
    if (ci == nullptr)
        return -1;
    int unit = swr == 1 ? ci->swr1 : ci->swr2;
    if (!main_ready())
        return 0;
    unsigned char d[33];
    d[0] = static_cast<unsigned char>(unit);
    memcpy(d + 1, list, 32);
    int n = build_cmd(TOLM_MAIN, 59, d, 33);
    ifd_add_to_tolm_intcmd_tlmmain_sendbuf(g_cmd, n);
    return 0;
}

int ifd_send_fm_dataport_disable_to_tolm(int swr, int flag)
{
    if (!main_ready())
        return 0;
    unsigned char d[2] = {static_cast<unsigned char>(swr), static_cast<unsigned char>(flag)};
    int n = build_cmd(TOLM_MAIN, 60, d, 2);
    ifd_add_to_tolm_intcmd_tlmmain_sendbuf(g_cmd, n);
    return 0;
}

int ifd_send_funclist_to_tolm(const unsigned char *list)
{
    Log_Output(1, LOGMOD_IFD_SEND_FUNCLIST_TO_TOLM, "ifd_send_funclist_to_tolm: ENTER.");
    if (list == nullptr)
        return -1;
    if (panel_ready()) {
        int n = build_cmd(TOLM_PANEL, 0x38, list, 32);
        ifd_add_to_tolm_intcmd_tlmpanel_sendbuf(g_cmd, n);
    }
    Log_Output(1, LOGMOD_IFD_SEND_FUNCLIST_TO_TOLM, "ifd_send_funclist_to_tolm: EXIT");
    return 0;
}

int ifd_send_pnl_process_filexfer_to_tlm(const unsigned char *m) { return forward_panel_message(0x31, m) < 0 ? -1 : 0; }
int ifd_send_pnl_process_operatedevice_to_tlm(const unsigned char *m)
{
    return forward_panel_message(0x33, m) < 0 ? -1 : 0;
}
int ifd_send_pnl_process_file_viaFTP_to_tlm(const unsigned char *m)
{
    return forward_panel_message(0x3A, m) < 0 ? -1 : 0;
}

int tolm_sendlist_bytes(int which, unsigned char *copy, int room)
{
    const SendList &l = which == 0 ? tolm_intcmd_tlmmain_sendbuf
                        : which == 1 ? tolm_intcmd_tlmpanel_sendbuf
                                     : tolm_indxcmd_sendbuf;
    int n = 0;
    for (TolmSendBlock *b = l.top; b != nullptr; b = b->next) {
        if (copy != nullptr && n + b->used <= room)
            memcpy(copy + n, b->data, static_cast<size_t>(b->used));
        n += b->used;
    }
    return n;
}

void tolm_bridge_reset()
{
    clear_list(tolm_intcmd_tlmmain_sendbuf);
    clear_list(tolm_intcmd_tlmpanel_sendbuf);
    clear_list(tolm_indxcmd_sendbuf);
    NotifyRecv.fill = IntcmdRecv.fill = IndxRecv.fill = 0;
    ifd_tolm_srcid = 0;
}

int test_fileuploadready(ClientCmdData_t *r, CmdData **)
{
    if (r != nullptr)
        pnl_process_fileupload_ready(0, static_cast<int>(strtol(r->value, nullptr, 10)));
    return -1;
}

int test_fileuploadblock(ClientCmdData_t *r, CmdData **)
{
    static const unsigned char data[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    if (r != nullptr)
        pnl_process_fileupload_block(static_cast<int>(strtol(r->value, nullptr, 10)), 10, data);
    return -1;
}
