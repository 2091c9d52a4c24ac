/*
 * Starts the main process and runs its select loop. Start-up reads the settings, attaches the
 * common area when an id is given, registers the workers and opens the entry points for UI
 * clients; after that each pass watches the workers, waits for input, accepts clients, dispatches
 * what arrived and flushes the queues. The context gp holds the descriptors, where 0 stands for
 * none, and Client_bmp tells which client slots are taken. Descriptors to be read must enter and
 * leave allset and maxfd through fd_set_max_set as they are opened and closed.
 */
#include "tolm/core/mainloop.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/ipc.h>
#include <sys/select.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/decimal.h"
#include "common/panel_env.h"
#include "common/socklib.h"
#include "tolm/core/channel.h"
#include "tolm/core/log.h"
#include "tolm/core/records.h"
#include "tolm/core/strutil.h"
#include "tolm/core/workers.h"
#include "tolm/ftp/ftp_session.h"
#include "tolm/requests/queue.h"
#include "tolm/requests/requests.h"

constexpr int TOLM_UI_PORT = 10004;
static const char *const RENDEZVOUS_FIFO = "/tmp/lqpmain.2";
static const char *const GETPROC_FIFO_BASE = "/tmp/lqpmain.1";

Tolm_SockSet_t gp_ctx;
Tolm_SockSet_t *gp = &gp_ctx;
// Bit i is set while client slot i is taken: slots 0 and 2 in use give 5.
uint32_t Client_bmp = 0;
int tolm_self_childid = -1;

int tolm_loglevel[11] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
int max_ftp_transnum = 30;
int fmdataport_ftp_wait = 100;
int fmdataport_putreserve_wait = 1000;

namespace {
struct IniRow {
    const char *key;
    int *var;
};
// tolm_load_inifile walks this table, so a further numeric setting needs only a variable and a row
// here. The initial values above stay in force for keys that the file does not name.
const IniRow ini_rows[] = {
    {"TLM_LogLevel_MAIN", &tolm_loglevel[0]},
    {"TLM_LogLevel_INTPNL", &tolm_loglevel[1]},
    {"TLM_LogLevel_KTR1", &tolm_loglevel[2]},
    {"TLM_LogLevel_KTR2", &tolm_loglevel[3]},
    {"TLM_LogLevel_VQE1", &tolm_loglevel[4]},
    {"TLM_LogLevel_VQE2", &tolm_loglevel[5]},
    {"TLM_LogLevel_VQE3", &tolm_loglevel[6]},
    {"TLM_LogLevel_VQE4", &tolm_loglevel[7]},
    {"TLM_LogLevel_FIO", &tolm_loglevel[8]},
    {"TLM_LogLevel_IMGCVT", &tolm_loglevel[9]},
    {"TLM_LogLevel_ZEK", &tolm_loglevel[10]},
    {"TLM_MaxFTP", &max_ftp_transnum},
    {"TLM_FMDataPort_Ftp_Wait", &fmdataport_ftp_wait},
    {"TLM_FMDataPort_PutReserve_Wait", &fmdataport_putreserve_wait},
};
// Text settings: the processors' FTP login. A secret value is never printed.
struct IniTextRow {
    const char *key;
    char *var;
    size_t size;
    bool secret;
};
const IniTextRow ini_text_rows[] = {
    {"TLM_FTP_User", tlm_ftp_user, sizeof tlm_ftp_user, false},
    {"TLM_FTP_Password", tlm_ftp_password, sizeof tlm_ftp_password, true},
};
} // namespace

// Splits a line at its first '=': "TLM_MaxFTP=30" with a CR LF ending gives the key TLM_MaxFTP and
// the value 30. The key must match exactly, so a blank before the '=' makes it unknown, and
// unknown keys are passed over. If a key comes twice, the later line wins. Without the file the
// defaults stay and the result is -1.
int tolm_load_inifile(const char *board_path)
{
    FILE *f = fopen(panel_path(board_path).c_str(), "r");
    if (f == nullptr) {
        printf("tolm: could not open INI file [%s], use default value.\n", board_path);
        return -1;
    }
    char line[512];
    while (fgets(line, sizeof line, f) != nullptr) {
        if (strchr(line, '\n') == nullptr && !feof(f)) {
            // The tail of an over-long line is not read as a line of its own.
            int c;
            while ((c = fgetc(f)) != EOF && c != '\n') {
            }
        }
        if (line[0] == '#')
            continue;
        char *eq = strchr(line, '=');
        if (eq == nullptr)
            continue;
        *eq = '\0';
        char *value = eq + 1;
        // Drops CR and LF in place; w never gets ahead of r, so no unread character is
        // overwritten.
        char *w = value;
        for (char *r = value; *r; r++)
            if (*r != '\r' && *r != '\n')
                *w++ = *r;
        *w = '\0';
        for (const IniRow &row : ini_rows) {
            if (strcmp(line, row.key) == 0) {
                *row.var = panel_decimal(value);
                printf("tolm: %s = %d.\n", row.key, *row.var);
            }
        }
        for (const IniTextRow &row : ini_text_rows) {
            if (strcmp(line, row.key) == 0) {
                tlm_strncpy(row.var, value, row.size);
                if (row.secret)
                    printf("tolm: %s is set.\n", row.key);
                else
                    printf("tolm: %s = %s.\n", row.key, row.var);
            }
        }
    }
    fclose(f);
    return 0;
}

// The numbers tested here come from the common area, so F_GETFD checks that they are open in this
// process as well. 0 is refused because it stands for no descriptor.
static bool fd_valid(int fd) { return fd > 0 && fcntl(fd, F_GETFD) >= 0; }

// Attaches the common area read-only: a write through commonarea would fault. ctx gets its values
// only after the checks, so a failure leaves it unchanged.
int get_shm_info(Tolm_SockSet_t *ctx, const char *arg)
{
    char *end = nullptr;
    // strtol sets errno only on an error, so an old value has to be cleared first. The test below
    // also refuses text without digits and trailing characters, such as 12x.
    errno = 0;
    long id = strtol(arg, &end, 10);
    if (errno != 0 || end == arg || *end != '\0' || id < 0 || id > 0x7FFFFFFF) {
        printf("tolm: illegal shared memory id [%s].\n", arg);
        Log_Output(4, MOD_MAIN, "get_shm_info: illegal shared memory id [%s].", arg);
        return -1;
    }
    void *p = shmat(static_cast<int>(id), nullptr, SHM_RDONLY);
    if (p == reinterpret_cast<void *>(-1)) {
        printf("tolm: could not attach shared memory [%ld], errno = %d.\n", id, errno);
        Log_Output(4, MOD_MAIN, "get_shm_info: could not attach shared memory [%ld], errno = %d.", id, errno);
        return -1;
    }
    struct shmid_ds ds;
    // A segment shorter than the structure is let go before the fields below are read, since those
    // reads could run past its end.
    if (shmctl(static_cast<int>(id), IPC_STAT, &ds) == 0 && ds.shm_segsz < sizeof(_com_shm_t)) {
        Log_Output(4, MOD_MAIN, "get_shm_info: shared memory [%ld] too small [%lu].", id,
                   static_cast<unsigned long>(ds.shm_segsz));
        shmdt(p);
        return -1;
    }
    ctx->shmid = static_cast<int>(id);
    ctx->commonarea = static_cast<_com_shm_t *>(p);
    int g = ctx->commonarea->getproc.fd[0], q = ctx->commonarea->putproc.fd[0];
    // An unusable descriptor becomes 0, and the send functions then discard what is queued for
    // that channel instead of failing.
    ctx->getfd = fd_valid(g) ? g : 0;
    ctx->putfd = fd_valid(q) ? q : 0;
    tlm_strncpy(ctx->varnix_addr, ctx->commonarea->srv_addr, sizeof ctx->varnix_addr);
    return 0;
}

// For pid 321 the name is /tmp/lqpmain.1.1.321.0, before panel_path maps it. A FIFO that already
// exists under that name is used as it is; other failures end the process.
int getproc_fifo_connection(Tolm_SockSet_t *ctx)
{
    char name[128];
    snprintf(name, sizeof name, "%s.1.%ld.0", GETPROC_FIFO_BASE, static_cast<long>(getpid()));
    std::string full = panel_path(name);
    mode_t old = umask(0);
    if (mkfifo(full.c_str(), 0600) < 0 && errno != EEXIST) {
        printf("mkfifo: %s errno = %d.\n", name, errno);
        umask(old);
        exit(0);
    }
    umask(old);
    // Opened for reading with O_NONBLOCK, a FIFO opens at once even if no writer is there yet;
    // otherwise start-up would stop here.
    int fd = open(full.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        printf("Unable to open [%s]\n", name);
        unlink(full.c_str());
        exit(0);
    }
    ctx->getprocfd = fd;
    fd_set_max_set(FD_SET_ADD, fd, &ctx->maxfd, &ctx->allset);
    return 0;
}

// A missing TCP listener is logged but not fatal: clients can still come through the FIFO, and the
// result speaks for the FIFO alone.
int tlmmain_socket_initialize(Tolm_SockSet_t *ctx)
{
    int fd = create_inet_listen_socket(0, TOLM_UI_PORT);
    if (fd <= 0) {
        Log_Output(4, MOD_MAIN, "tlmmain: Could not create ui_listen_fd for TCP Client.");
        ctx->ui_listen_fd = 0;
    } else {
        ctx->ui_listen_fd = fd;
        // A connection may vanish between select and accept; on a blocking listener the accept
        // would then stall the whole loop.
        fd_set_nbio(fd, 1);
        fd_set_max_set(FD_SET_ADD, fd, &ctx->maxfd, &ctx->allset);
        Log_Output(1, MOD_MAIN, "tlmmain: ui_listen_fd == %d.", fd);
    }
    return tlmmain_ui_fifo_connection(ctx);
}

static int open_rendezvous(Tolm_SockSet_t *ctx)
{
    std::string full = panel_path(RENDEZVOUS_FIFO);
    int fd = open(full.c_str(), O_RDONLY | O_NONBLOCK | O_CREAT, 0600);
    if (fd < 0) {
        printf("ui_serv_fd: %s errno = %d.\n", RENDEZVOUS_FIFO, errno);
        ctx->ui_serv_fd = 0;
        return -1;
    }
    chmod(full.c_str(), 0600);
    if (fd_set_nbio(fd, 1) != 0)
        Log_Output(4, MOD_MAIN, "tlmmain_ui_fifo_connection: ERROR on fd_set_nbio [%d].", fd);
    ctx->ui_serv_fd = fd;
    fd_set_max_set(FD_SET_ADD, fd, &ctx->maxfd, &ctx->allset);
    return 0;
}

// A rendezvous left from before is unlinked and made anew rather than taken over. open_rendezvous
// is separate because tlmmain_accept_pipe_ui needs the reopening without this step.
int tlmmain_ui_fifo_connection(Tolm_SockSet_t *ctx)
{
    std::string full = panel_path(RENDEZVOUS_FIFO);
    if (mkfifo(full.c_str(), 0600) < 0) {
        Log_Output(4, MOD_MAIN, "tlmmain_ui_fifo_connection: ERROR on mkfifo");
        printf("mkfifo: %s errno = %d.\n", RENDEZVOUS_FIFO, errno);
        if (errno == EEXIST) {
            unlink(full.c_str());
            if (mkfifo(full.c_str(), 0600) < 0)
                printf("mkfifo: %s errno = %d.\n", RENDEZVOUS_FIFO, errno);
        }
    }
    return open_rendezvous(ctx);
}

// Hands out the lowest free id: with slots 0, 1 and 3 taken the result is 2. The id is marked at
// once, so the caller must give it back through clear_client_id. One 32-bit word holds the marks,
// so MAX_INET_CLIENT must not exceed 32.
int get_client_id()
{
    for (int i = 0; i < MAX_INET_CLIENT; i++) {
        if (!(Client_bmp & (1u << i))) {
            Client_bmp |= 1u << i;
            return i;
        }
    }
    return -1;
}

int set_client_id(int id)
{
    if (id < 0 || id >= MAX_INET_CLIENT)
        return -1;
    Client_bmp |= 1u << id;
    return 0;
}

int clear_client_id(int id)
{
    if (id < 0 || id >= MAX_INET_CLIENT)
        return -1;
    Client_bmp &= ~(1u << id);
    return 0;
}

int tlmmain_accept_inet_ui(Tolm_SockSet_t *ctx)
{
    int slot = 0;
    int fd = accept_inet_connection(&slot, ctx->ui_listen_fd);
    if (fd <= 0)
        return -1;
    int cid = get_client_id();
    if (cid < 0) {
        // With the table full the connection is closed right away, so the client sees its end
        // instead of waiting for answers.
        close(fd);
        Log_Output(0, MOD_MAIN, "tlmmain_accept_inet_ui: cannot establish connection client id is MAX_INET_CLIENT.");
        return -1;
    }
    TlmClient &c = ctx->client[cid];
    // A socket serves both directions; tlmmain_close_client compares the two numbers so as to
    // close it once.
    c.rfd = c.wfd = fd;
    if (fd_set_nbio(fd, 1) != 0)
        Log_Output(4, MOD_MAIN, "tlmmain_accept_inet_ui: ERROR on fd_set_nbio [%d].", fd);
    fd_set_max_set(FD_SET_ADD, fd, &ctx->maxfd, &ctx->allset);
    c.id = cid;
    c.kind = CLIENT_KIND_INET;
    tlm_ui_channel_reset(cid);
    Log_Output(1, MOD_MAIN, "tlmmain_accept_inet_ui: client[%d]_fd == %d.", cid, fd);
    return 0;
}

// A client announces itself by writing its pid as decimal text. For pid 321 this side reads from
// /tmp/lqpmain.2.321.1 and writes to /tmp/lqpmain.2.321.0, so the client must have made both FIFOs
// beforehand.
int tlmmain_accept_pipe_ui(Tolm_SockSet_t *ctx)
{
    char buf[256];
    // At most 255 bytes are read, which keeps a place for the terminator at buf[n].
    ssize_t n = read(ctx->ui_serv_fd, buf, 255);
    // Once its writer has closed, a FIFO stays readable at end of file and select would return at
    // once in every pass. Closing and reopening ends that state. It is done before the message is
    // checked, so that a bad message still leaves an open rendezvous.
    fd_set_max_set(FD_SET_REMOVE, ctx->ui_serv_fd, &ctx->maxfd, &ctx->allset);
    close(ctx->ui_serv_fd);
    ctx->ui_serv_fd = 0;
    open_rendezvous(ctx);
    if (n <= 0)
        return -1;
    buf[n] = '\0';
    if (buf[n - 1] == '\n')
        buf[n - 1] = '\0';
    long pid = strtol(buf, nullptr, 10);
    if (pid <= 0)
        return -1;
    char name1[128], name0[128];
    snprintf(name1, sizeof name1, "%s.%ld.1", RENDEZVOUS_FIFO, pid);
    snprintf(name0, sizeof name0, "%s.%ld.0", RENDEZVOUS_FIFO, pid);
    std::string full1 = panel_path(name1), full0 = panel_path(name0);
    mode_t old = umask(0);
    int rfd = open(full1.c_str(), O_RDONLY | O_NONBLOCK);
    if (rfd < 0) {
        umask(old);
        return -1;
    }
    // The client holds its reading end open already; without a reader the
    // open fails at once instead of stopping the loop.
    int wfd = open(full0.c_str(), O_WRONLY | O_NONBLOCK);
    if (wfd < 0) {
        umask(old);
        close(rfd);
        return -1;
    }
    chmod(full1.c_str(), 0600);
    chmod(full0.c_str(), 0600);
    umask(old);
    int cid = get_client_id();
    if (cid < 0) {
        close(rfd);
        close(wfd);
        Log_Output(0, MOD_MAIN, "tlmmain_accept_pipe_ui: cannot establish connection client id is MAX_INET_CLIENT.");
        return -1;
    }
    TlmClient &c = ctx->client[cid];
    c.rfd = rfd;
    c.wfd = wfd;
    if (fd_set_nbio(rfd, 1) != 0 || fd_set_nbio(wfd, 1) != 0)
        Log_Output(4, MOD_MAIN, "tlmmain_accept_pipe_ui: ERROR on fd_set_nbio [%d]. errno : %d.", rfd, errno);
    // Only the reading end is watched; the writing end is used by send_command without asking
    // select.
    fd_set_max_set(FD_SET_ADD, rfd, &ctx->maxfd, &ctx->allset);
    c.id = cid;
    c.kind = CLIENT_KIND_FIFO;
    tlm_ui_channel_reset(cid);
    Log_Output(1, MOD_MAIN, "tlmmain_accept_pipe_ui: client write fd[%d] == %d, client read fd[%d] == %d.", cid, wfd,
               cid, rfd);
    return 0;
}

void tlmmain_treat_connect_request(Tolm_SockSet_t *ctx, fd_set *rset)
{
    if (ctx->ui_listen_fd > 0 && FD_ISSET(ctx->ui_listen_fd, rset))
        tlmmain_accept_inet_ui(ctx);
    if (ctx->ui_serv_fd > 0 && FD_ISSET(ctx->ui_serv_fd, rset))
        tlmmain_accept_pipe_ui(ctx);
}

// Frees a slot for the next client. An id outside the table is ignored, and descriptors 0 (none)
// and 1 (standard output) are not closed.
void tlmmain_close_client(Tolm_SockSet_t *ctx, int cid)
{
    if (cid < 0 || cid >= MAX_INET_CLIENT)
        return;
    TlmClient &c = ctx->client[cid];
    if (c.rfd > 1) {
        // Removed from the set before the close: a closed descriptor left in allset makes select
        // fail with EBADF, on which socket_io ends the process.
        fd_set_max_set(FD_SET_REMOVE, c.rfd, &ctx->maxfd, &ctx->allset);
        close(c.rfd);
    }
    if (c.wfd > 1 && c.wfd != c.rfd) {
        fd_set_max_set(FD_SET_REMOVE, c.wfd, &ctx->maxfd, &ctx->allset);
        close(c.wfd);
    }
    c.rfd = c.wfd = 0;
    tlm_ui_channel_reset(cid);
    clear_client_id(cid);
}

// A frame too short to hold a command is logged and answered with 0, so the reader goes on with
// the next one.
int tlmmain_process_ui_command(int count, const uint8_t *frame, int cid)
{
    if (count <= 2) {
        Log_Output(1, MOD_MAIN, "tlmmain_process_ui_command: Illega packet [%02X %02X %02X], length == [%d].", frame[0],
                   frame[1], count >= 1 ? frame[2] : 0, count);
        return 0;
    }
    return tlmmain_analyze_ui_cmd(frame, cid);
}

// Serves the getproc FIFO, then the clients, then the workers, each only if select marked its
// descriptor. A channel that reports TLM_PEER_GONE is taken out of the set and closed here.
void tlmmain_recv_command(Tolm_SockSet_t *ctx, fd_set *rset)
{
    if (ctx->getprocfd > 0 && FD_ISSET(ctx->getprocfd, rset)) {
        if (tlm_recv_getproc_command(ctx->getprocfd, tlmmain_getproc_command) == TLM_PEER_GONE) {
            fd_set_max_set(FD_SET_REMOVE, ctx->getprocfd, &ctx->maxfd, &ctx->allset);
            close(ctx->getprocfd);
            ctx->getprocfd = 0;
        }
    }
    for (int cid = 0; cid < MAX_INET_CLIENT; cid++) {
        TlmClient &c = ctx->client[cid];
        if (c.rfd != 0 && FD_ISSET(c.rfd, rset)) {
            if (recv_ui_command_with_cid(c.rfd, cid, c.kind, tlmmain_process_ui_command) == TLM_PEER_GONE)
                tlmmain_close_client(ctx, cid);
        }
    }
    for (int n = 0; n < CHILD_NUM; n++) {
        TlmChild &ch = ctx->child[n];
        if (ch.active && ch.fd != 0 && FD_ISSET(ch.fd, rset)) {
            if (recv_child_command(ctx, ch.fd, n) == TLM_PEER_GONE) {
                fd_set_max_set(FD_SET_REMOVE, ch.fd, &ctx->maxfd, &ctx->allset);
                close(ch.fd);
                ch.fd = 0;
                // Part of a frame from the lost worker must not be joined to the first bytes that
                // come over the slot's next descriptor.
                tlm_worker_recvbuf_reset(n);
            }
        }
    }
}

// Flushes the workers' queues and those of the clients marked in Client_bmp in every pass. Client
// descriptors are set non-blocking, so a slow client keeps its bytes queued until the next pass.
// The results are not used; a lost client is noticed when its channel is read.
void send_command(Tolm_SockSet_t *ctx)
{
    send_child_command(ctx);
    for (int cid = 0; cid < MAX_INET_CLIENT; cid++)
        if (Client_bmp & (1u << cid))
            send_ui_command(ctx->client[cid].wfd, cid, ctx->client[cid].kind);
}

// Requests waiting to start or canceled, or entries queued for a worker, need another pass soon
// even if no input arrives. The wait then drops from 1 s to 20 ms.
static bool loop_busy()
{
    if (read_tlmqueue_bystatus(tlmqueue, FILEXFER_WAIT_START) || read_tlmqueue_bystatus(tlmqueue, FILEXFER_CANCELED))
        return true;
    for (int n = 0; n < CHILD_NUM; n++)
        if (tlmsendqueue[n])
            return true;
    return false;
}

// Returns -1 only when select fails with EBADF. Other errors, such as EINTR after a signal, skip
// the rest of the pass and return 0, so the loop goes on.
int socket_io_pass(Tolm_SockSet_t *ctx)
{
    tlmmain_detect_deadlock(ctx);
    restore_child(ctx);
    // select overwrites the set it is given, so it works on a copy. The copy is taken after the
    // two worker calls, so changes they make to allset count in this pass.
    fd_set rset = ctx->allset;
    struct timeval tv;
    tv.tv_sec = 1;
    tv.tv_usec = 0;
    if (loop_busy()) {
        tv.tv_sec = 0;
        tv.tv_usec = 20000;
    }
    Log_Output(1, MOD_MAIN, "[%d] socket_io: select timer  tv_sec [%d], tv_usec [%d].", getpid(),
               static_cast<int>(tv.tv_sec), static_cast<int>(tv.tv_usec));
    int nready = select(ctx->maxfd + 1, &rset, nullptr, nullptr, &tv);
    if (nready < 0) {
        // errno is saved first because printf may change it.
        int e = errno;
        printf("[%d] nready == %d.\n", getpid(), nready);
        printf("[%d] errno == %d.\n", getpid(), e);
        return e == EBADF ? -1 : 0;
    }
    // A timeout comes through here as well, with an empty rset: nothing is accepted or read, but
    // the queues are still flushed.
    tlmmain_treat_connect_request(ctx, &rset);
    tlmmain_recv_command(ctx, &rset);
    send_command(ctx);
    return 0;
}

void socket_io(Tolm_SockSet_t *ctx)
{
    for (;;) {
        fflush(stdout);
        if (socket_io_pass(ctx) < 0)
            exit(0);
    }
}

// The order matters. The settings come first because the log level is among them, and the context
// is zeroed with an empty allset before the first descriptor is added.
int tolm_main(int argc, char **argv)
{
    setvbuf(stdout, nullptr, _IOLBF, 0);
    tolm_load_inifile("/usr/local/lib/tolm/tolm.ini");
    log_set_process_level(tolm_loglevel[0]);
    log_initialize("tolm");
    memset(gp, 0, sizeof *gp);
    FD_ZERO(&gp->allset);
    // Without an argument the process takes group 1 and unit 1, and neither attaches a common area
    // nor opens the getproc FIFO here.
    if (argc < 2) {
        gp->groupid = 1;
        gp->unitid = 1;
        cal_datalan_hostinfo(gp);
    } else {
        if (get_shm_info(gp, argv[1]) < 0)
            return 1;
        getproc_fifo_connection(gp);
    }
    tlm_channel_reset_all();
    for (int n = 0; n < CHILD_NUM; n++)
        tlmmain_remove_childsendqueue(n);
    tolm_set_thresholds();
    // The handlers are in place before the workers are registered, so a worker that ends early is
    // already reaped by the SIGCHLD handler.
    register_sighandler();
    register_childprocess(gp);
    tlmmain_socket_initialize(gp);
    // Sent after the listener and the rendezvous have been set up, so that a client told of it can
    // connect.
    get_send_tlmmainready(gp);
    socket_io(gp);
    return 0;
}
