#include "tolm/core/workers.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/panel_env.h"
#include "common/socklib.h"
#include "tolm/core/log.h"
#include "tolm/core/mainloop.h"
#include "tolm/core/records.h"
#include "tolm/core/strutil.h"
#include "tolm/files/fio.h"
#include "tolm/ftp/ftp_session.h"
#include "tolm/ftp/ftp_transfer.h"
#include "tolm/ftp/route.h"
#include "tolm/panel/panel_xfer.h"
#include "tolm/requests/queue.h"
#include "tolm/requests/requests.h"

struct timeval g_pre_time[CHILD_NUM];
long g_poll_time = 5000;
long g_thr_time_panel = 120000;
long g_thr_time_ftp = 300000;
long g_thr_time_fio = 1800000;
TlmRecvBuf child_recvbuf[CHILD_NUM];

static const char *const child_names[CHILD_NUM] = {
    "CHILD_INTPANEL", "CHILD_KTR1", "CHILD_KTR2", "CHILD_VQE1",   "CHILD_VQE2",
    "CHILD_VQE3",     "CHILD_VQE4", "CHILD_FIO",  "CHILD_IMGCVT", "CHILD_ZEK",
};

void tolm_set_thresholds()
{
    g_thr_time_ftp = panel_scaled_ms(300000);
    g_thr_time_panel = panel_scaled_ms(120000);
    g_poll_time = panel_scaled_ms(5000);
    g_thr_time_fio = panel_scaled_ms(1800000);
    struct timeval now;
    gettimeofday(&now, nullptr);
    for (auto &t : g_pre_time)
        t = now;
}

void tlm_worker_recvbuf_reset(int n)
{
    if (n < 0 || n >= CHILD_NUM)
        return;
    child_recvbuf[n].held = 0;
    child_recvbuf[n].skip = 0;
}

void tlm_worker_recvbuf_reset_all()
{
    for (int n = 0; n < CHILD_NUM; n++)
        tlm_worker_recvbuf_reset(n);
}

void register_childprocess(Tolm_SockSet_t *ctx)
{
    for (int n = 0; n < CHILD_NUM; n++) {
        ctx->child[n].childid = n;
        ctx->child[n].active = 1;
    }
}

void cal_datalan_hostinfo(Tolm_SockSet_t *ctx)
{
    static const struct {
        uint8_t kind, number;
        const char *prefix;
    } rows[9] = {{1, 0, "PNL"}, {2, 1, "SWR"}, {2, 2, "SWR"}, {3, 1, "VQE"}, {3, 2, "VQE"},
                 {3, 3, "VQE"}, {3, 4, "VQE"}, {1, 0, nullptr}, {1, 0, nullptr}};
    for (int n = 0; n < 9; n++) {
        TlmChild &c = ctx->child[n];
        uint8_t number = rows[n].number ? rows[n].number : static_cast<uint8_t>(ctx->unitid);
        c.addr[0] = 10;
        c.addr[1] = static_cast<uint8_t>(ctx->groupid | 0x80);
        c.addr[2] = rows[n].kind;
        c.addr[3] = number;
        snprintf(c.ipstr, sizeof c.ipstr, "%u.%u.%u.%u", c.addr[0], c.addr[1], c.addr[2], c.addr[3]);
        if (rows[n].prefix)
            snprintf(c.hostname, sizeof c.hostname, "%s%03dD%03d", rows[n].prefix, ctx->groupid % 1000,
                     number % 1000);
        else
            snprintf(c.hostname, sizeof c.hostname, "%s", "MYHOST");
        printf("[%d] cal_datalan_hostinfo: child[%s], ipstr[%s], hostname[%s].\n", getpid(), child_names[n], c.ipstr,
               c.hostname);
    }
    memset(ctx->child[CHILD_ZEK].addr, 0, 4);
    ctx->child[CHILD_ZEK].ipstr[0] = '\0';
    ctx->child[CHILD_ZEK].hostname[0] = '\0';
}

int decode_ipstring(Tolm_SockSet_t *ctx, const char *text)
{
    if (text == nullptr)
        return -1;
    char buf[32];
    tlm_strncpy(buf, text, sizeof buf);
    buf[strcspn(buf, "\r\n")] = '\0';
    unsigned a, b, c, d;
    char tail;
    if (sscanf(buf, "%u.%u.%u.%u%c", &a, &b, &c, &d, &tail) != 4 || a > 255 || b > 255 || c > 255 || d > 255) {
        Log_Output(3, MOD_CHILD, "[%d] decode_ipstring: illegal address [%s].", getpid(), buf);
        return -1;
    }
    tlm_strncpy(ctx->ipaddr, buf, sizeof ctx->ipaddr);
    printf("[%d] decode_ipstring: ip address == [%s].\n", getpid(), ctx->ipaddr);
    ctx->groupid = static_cast<uint16_t>(b & 0x7F);
    ctx->unitid = static_cast<uint16_t>(d & 0x7F);
    printf("[%d] decode_ipstring: groupid == [%d], unitid == [%d].\n", getpid(), ctx->groupid, ctx->unitid);
    return 0;
}

int tolm_is_procstatus_open(int id)
{
    if (id < 0 || id > 9)
        return 0;
    return (gp->child[id].procstatus & 1) ? 1 : 0;
}

void tlmmain_touch_fio_clock(int n)
{
    if (n >= 0 && n < CHILD_NUM)
        gettimeofday(&g_pre_time[n], nullptr);
}

// Everything a new worker inherits but does not own is closed or forgotten.
void tolm_initialize_globals(int n)
{
    tolm_self_childid = n;
    gp->child[n].pid = getpid();
    tlmqueue_free_all();
    for (int s = 0; s < CHILD_NUM; s++)
        tlmmain_remove_childsendqueue(s);
    if (gp->ui_listen_fd > 0)
        close(gp->ui_listen_fd);
    if (gp->ui_serv_fd > 0)
        close(gp->ui_serv_fd);
    gp->ui_listen_fd = gp->ui_serv_fd = 0;
    for (int c = 0; c < MAX_INET_CLIENT; c++) {
        TlmClient &cl = gp->client[c];
        if (cl.rfd > 1)
            close(cl.rfd);
        if (cl.wfd > 1 && cl.wfd != cl.rfd)
            close(cl.wfd);
        cl.rfd = cl.wfd = 0;
        tlm_ui_channel_reset(c);
    }
    Client_bmp = 0;
    for (int s = 0; s < CHILD_NUM; s++) {
        if (gp->child[s].fd > 0)
            close(gp->child[s].fd);
        gp->child[s].fd = 0;
    }
    if (n != CHILD_INTPANEL && gp->getprocfd > 0) {
        close(gp->getprocfd);
        gp->getprocfd = 0;
    }
    FD_ZERO(&gp->allset);
    gp->maxfd = 0;
    tlm_channel_reset_all();
    tolm_set_thresholds();
    pnl_forget_paneltmb();
    get_sendqueue.nodes.clear();
    put_sendqueue.nodes.clear();
}

void treat_child(Tolm_SockSet_t *ctx, int n, TlmWorkerFunc fn)
{
    TlmChild &c = ctx->child[n];
    if (!c.active) {
        if (c.pid)
            Log_Output(1, MOD_CHILD, "[%d] should be killed, name [%s], ip [%s], pid [%d].", getpid(), c.hostname,
                       c.ipstr, c.pid);
        return;
    }
    if (c.pid == 0) {
        int sv[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, sv) < 0) {
            printf("[%d] treat_child: socketpair ERROR.\n", getpid());
            return;
        }
        pid_t parent = getpid();
        pid_t pid = fork();
        if (pid < 0) {
            printf("[%d] treat_child: fork ERROR.\n", getpid());
            close(sv[0]);
            close(sv[1]);
            return;
        }
        if (pid == 0) {
            // A worker does not outlive the main process.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != parent)
                _exit(0);
            close(sv[0]);
            tolm_initialize_globals(n);
            Log_Output(1, MOD_CHILD, "[%d] treat_child: success fork, this is child [%d].", getpid(), n);
            fn(&gp->child[n], sv[1]);
            close(sv[1]);
            _exit(0);
        }
        close(sv[1]);
        c.pid = pid;
        c.fd = sv[0];
        fd_set_nbio(sv[0], 1);
        fd_set_max_set(FD_SET_ADD, sv[0], &ctx->maxfd, &ctx->allset);
        gettimeofday(&g_pre_time[n], nullptr);
        tlm_worker_recvbuf_reset(n);
        Log_Output(1, MOD_CHILD, "[%d] treat_child: success fork, this is parent [%d], child [%d].", getpid(),
                   getpid(), pid);
        return;
    }
    if (kill(c.pid, 0) < 0 && errno == ESRCH) {
        Log_Output(1, MOD_CHILD, "[%d] treat_child: checked, child [%d] seems to not exist.", getpid(), c.pid);
        tlmmain_purge_child_tlmqueue(n);
        c.pid = 0;
        tlmmain_remove_childsendqueue(n);
        if (c.fd > 0) {
            fd_set_max_set(FD_SET_REMOVE, c.fd, &ctx->maxfd, &ctx->allset);
            close(c.fd);
            c.fd = 0;
        }
        tlm_worker_recvbuf_reset(n);
    }
}

void restore_child(Tolm_SockSet_t *ctx)
{
    treat_child(ctx, CHILD_INTPANEL, intpanel_proc);
    for (int n = CHILD_KTR1; n <= CHILD_VQE4; n++)
        treat_child(ctx, n, ktrvqe_proc);
    for (int n = CHILD_FIO; n <= CHILD_ZEK; n++)
        treat_child(ctx, n, fio_proc);
}

void tlmmain_purge_child_tlmqueue(int n)
{
    if (tlmqueue == nullptr) {
        Log_Output(3, MOD_CHILD, "[%d] tlmmain_purge_child_tlmqueue: no queue exist.", getpid());
        return;
    }
    TlmQueueNode *p = tlmqueue;
    while (p) {
        TlmQueueNode *next = p->next;
        TlmQueueRecord *r = &p->rec;
        if (r->target == n) {
            char path[129];
            tlm_strncpy(path, r->dstpath, sizeof path);
            Log_Output(3, MOD_CHILD, "[%d] tlmmain_purge_child_tlmqueue: found queue for child [%d]: [%s]", getpid(), n,
                       path);
            if (rec_index(r) == INDX_FILE_FM_PORT_STATUS) {
                int unit = static_cast<uint8_t>(r->srcpath[0]);
                int st = tolm_is_swr_funclist_supported(unit, 17) ? FMPORT_DISCONNECT : FMPORT_NOTSUPPORT;
                tlmmain_send_ui_status(r->cid, rec_index(r), rec_uid(r), unit, st);
            } else {
                tlmmain_send_ui_status(r->cid, rec_index(r), rec_uid(r), 0, TOLM_STAT_ERROR_FTPKILLED);
            }
            remove_tlmqueue(r);
        }
        p = next;
    }
}

int tlmmain_send_procstatus(int hostid, int status);

void tlmmain_detect_deadlock(Tolm_SockSet_t *ctx)
{
    struct timeval now;
    gettimeofday(&now, nullptr);
    for (int n = 0; n < CHILD_NUM; n++) {
        TlmChild &c = ctx->child[n];
        if (!c.active || c.pid == 0)
            continue;
        // Silence is measured to the microsecond: a worker is acted on as
        // soon as it has been silent for more than its threshold.
        long long elapsed = tlm_elapsed_us(g_pre_time[n], now);
        if (n == CHILD_INTPANEL && elapsed > g_thr_time_panel * 1000LL) {
            printf("\a[%d] tlmmain_detect_deadlock: detect deadlock of child [%d], and send procstatus.\n", getpid(),
                   c.pid);
            Log_Output(2, MOD_DEADLOCK,
                       "[%d] tlmmain_detect_deadlock: detect deadlock of child [%d], and send procstatus.", getpid(),
                       c.pid);
            tlmmain_send_procstatus(0, 0);
            if (c.procstatus & 1)
                tlmmain_send_procstatus(0, 1);
            g_pre_time[n] = now;
        } else if (n >= CHILD_KTR1 && n <= CHILD_VQE4 && elapsed > g_thr_time_ftp * 1000LL) {
            kill(c.pid, SIGTERM);
            g_pre_time[n] = now;
            printf("\a[%d] tlmmain_detect_deadlock: detect deadlock of child [%d], and killed.\n", getpid(), c.pid);
            Log_Output(2, MOD_DEADLOCK, "[%d] tlmmain_detect_deadlock: detect deadlock of child [%d], and killed.",
                       getpid(), c.pid);
        } else if (n >= CHILD_FIO && elapsed > g_thr_time_fio * 1000LL && tlmqueue_has_target(n)) {
            // A file worker that has held a job this long is stuck in it.
            kill(c.pid, SIGTERM);
            g_pre_time[n] = now;
            printf("\a[%d] tlmmain_detect_deadlock: detect deadlock of child [%d], and killed.\n", getpid(), c.pid);
            Log_Output(2, MOD_DEADLOCK, "[%d] tlmmain_detect_deadlock: detect deadlock of child [%d], and killed.",
                       getpid(), c.pid);
        }
    }
}

int tolm_check_send_heartbeat(int id)
{
    if (id < 0 || id > CHILD_VQE4)
        return 0;
    struct timeval now;
    gettimeofday(&now, nullptr);
    if (tlm_elapsed_ms(g_pre_time[id], now) < g_poll_time)
        return 0;
    TlmQueueRecord r;
    memset(&r, 0, sizeof r);
    rec_set_index(&r, INDX_FILE_HEARTBEAT);
    rec_set_uid(&r, 0x80u + static_cast<uint32_t>(id));
    r.target = static_cast<uint16_t>(id);
    alloc_write_add_tlm_sendqueue(&r);
    Log_Output(1, MOD_CHILD, "[%d] tolm_check_send_heartbeat: send INDX_FILE_HEARTBEAT.", getpid());
    g_pre_time[id] = now;
    return 0;
}

// ------------------------------------------------------------ worker loops
static void worker_start(TlmChild *entry, int sock, const char *who)
{
    char name[32];
    snprintf(name, sizeof name, "%s_%d", "tolm", entry->childid);
    log_set_process_level(tolm_loglevel[entry->childid + 1]);
    log_initialize(name);
    printf("[%d] %s: forked, ipstr[%s], hostname[%s], parent_fd[%d].\n", getpid(), who, entry->ipstr,
           entry->hostname, sock);
    Log_Output(1, MOD_CHILD, "[%d] %s: forked, ipstr[%s], hostname[%s], parent_fd[%d].", getpid(), who, entry->ipstr,
               entry->hostname, sock);
    tlm_worker_recvbuf_reset_all();
    register_sighandler();
    if (fd_set_nbio(sock, 1) != 0) {
        printf("[%d] %s: ERROR on fd_set_nbio [%d].\n", getpid(), who, sock);
        Log_Output(3, MOD_CHILD, "[%d] %s: ERROR on fd_set_nbio [%d].", getpid(), who, sock);
    }
}

static bool busy_queue()
{
    return read_tlmqueue_bystatus(tlmqueue, FILEXFER_WAIT_START) != nullptr ||
           read_tlmqueue_bystatus(tlmqueue, FILEXFER_CANCELED) != nullptr || tlmsendqueue[0] != nullptr;
}

// Waits on the given descriptors; ends the worker on EBADF or when its
// socket to the main process has gone. Returns the select result.
static int worker_wait(const char *who, int sock, int extra, long usec, fd_set *rset)
{
    if (sock <= 0)
        _exit(0);
    FD_ZERO(rset);
    FD_SET(sock, rset);
    int maxfd = sock;
    if (extra > 0) {
        FD_SET(extra, rset);
        if (extra > maxfd)
            maxfd = extra;
    }
    struct timeval tv;
    tv.tv_sec = usec / 1000000;
    tv.tv_usec = usec % 1000000;
    int nready = select(maxfd + 1, rset, nullptr, nullptr, &tv);
    if (nready < 0) {
        printf("[%d] %s: nready == %d.\n", getpid(), who, nready);
        printf("[%d] %s: errno == %d.\n", getpid(), who, errno);
        if (errno == EBADF)
            _exit(0);
        FD_ZERO(rset);
    }
    return nready;
}

static void read_parent(TlmChild *entry, int &sock, TlmRecordHandler handler)
{
    if (tolm_recv_parent_command(entry, sock, handler) == TLM_PEER_GONE) {
        close(sock);
        sock = -1;
    }
}

void ktrvqe_proc(TlmChild *entry, int sock)
{
    worker_start(entry, sock, "ktrvqe_proc");
    ftpinfo_initialize(entry);
    for (;;) {
        if (read_tlmqueue_bystatus(tlmqueue, FILEXFER_WAIT_START) == nullptr)
            ktrvqe_ftp_terminate(&ftpinfo);
        tolm_check_send_heartbeat(entry->childid);
        if (sock > 0)
            tolm_send_parent_command(sock);
        long usec = busy_queue() ? 20000 : 1000000;
        if (usec == 1000000)
            ktrvqe_ftp_terminate(&ftpinfo); // idle
        fd_set rset;
        for (;;) {
            int nready = worker_wait("ktrvqe_proc", sock, 0, usec, &rset);
            if (nready > 0 && FD_ISSET(sock, &rset)) {
                read_parent(entry, sock, process_ktrvqe_command);
                if (usec == 20000 && sock > 0)
                    continue;
            }
            break;
        }
        TlmQueueRecord *r = ktrvqe_next_entry();
        if (r && r->status == FILEXFER_WAIT_START && ktrvqe_session_unsuitable(r, &ftpinfo, entry->childid))
            ktrvqe_ftp_terminate(&ftpinfo);
        if (r)
            exec_ktrvqe_transfer(entry, r, &ftpinfo);
        if (sock > 0)
            tolm_send_parent_command(sock);
    }
}

static int open_own_getproc_fifo()
{
    char name[128];
    snprintf(name, sizeof name, "%s.1.%ld.0", "/tmp/lqpmain.1", static_cast<long>(getpid()));
    std::string full = panel_path(name);
    if (mkfifo(full.c_str(), 0600) < 0 && errno != EEXIST) {
        printf("mkfifo: %s errno = %d.\n", name, errno);
        _exit(0);
    }
    int fd = open(full.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        printf("Unable to open [%s]\n", name);
        unlink(full.c_str());
        _exit(0);
    }
    return fd;
}

void intpanel_proc(TlmChild *entry, int sock)
{
    worker_start(entry, sock, "intpanel_proc");
    int fifo = 0;
    if (gp->getprocfd > 0) {
        close(gp->getprocfd);
        gp->getprocfd = 0;
        fifo = open_own_getproc_fifo();
        get_send_tlmpanelready(gp);
    }
    for (;;) {
        long usec = busy_queue() ? 20000 : 1000000;
        fd_set rset;
        int nready = worker_wait("intpanel_proc", sock, fifo, usec, &rset);
        if (nready > 0 && FD_ISSET(sock, &rset))
            read_parent(entry, sock, process_ktrvqe_command);
        if (nready > 0 && fifo > 0 && FD_ISSET(fifo, &rset)) {
            if (tlm_recv_getproc_command(fifo, tlmpanel_getproc_command) == TLM_PEER_GONE) {
                close(fifo);
                fifo = 0;
            } else if (sock > 0) {
                tolm_send_parent_command(sock);
            }
        }
        if (!is_paneltmb_exist(PIP_FILEXFER) && !is_paneltmb_exist(PIP_OPERATE_DEVICE)) {
            tolm_check_send_heartbeat(CHILD_INTPANEL);
            if (sock > 0)
                tolm_send_parent_command(sock);
        }
        TlmQueueRecord *r = intpanel_next_entry();
        if (r && exec_intpanel_transfer(entry, r) != 0) {
            alloc_write_add_tlm_sendqueue(r);
            remove_tlmqueue(r);
        }
        if (sock > 0)
            tolm_send_parent_command(sock);
        send_put_command(gp->putfd);
    }
}

void fio_proc(TlmChild *entry, int sock)
{
    worker_start(entry, sock, "fio_proc");
    for (;;) {
        long usec = (tlmqueue != nullptr || tlmsendqueue[0] != nullptr) ? 20000 : 1000000;
        fd_set rset;
        int nready = worker_wait("fio_proc", sock, 0, usec, &rset);
        if (nready > 0 && FD_ISSET(sock, &rset))
            read_parent(entry, sock, process_fio_command);
        if (tlmqueue != nullptr) {
            TlmQueueRecord *r = &tlmqueue->rec;
            do_fio(r);
            remove_tlmqueue(r);
        }
        if (sock > 0)
            tolm_send_parent_command(sock);
    }
}
