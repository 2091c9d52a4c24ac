// Receive paths: text lines of the menu clients, timeline frames, editor
// frames and the processor messages of the two panel-processor links.
#include "varnix/core/recv.h"

#include "common/framing.h"
#include "common/socklib.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/core/bintimeline.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/editorlink.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/initread.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/sockset.h"
#include "varnix/core/statusreport.h"
#include "varnix/core/subscription.h"
#include "varnix/core/tolmbridge.h"
#include "varnix/core/util.h"
#include "varnix/menutree/switcher/framemem/framemem.h"
#include "varnix/menutree/switcher/roots/info.h"
#include "varnix/menutree/vqe/vqe_maint.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>

char Clientbuf[32][RECVBUF_SIZE];
size_t Clientbufp[32];
unsigned char BinClientbuf[32][RECVBUF_SIZE];
size_t BinClientbufp[32];
unsigned char ZEKbuf[32][RECVBUF_SIZE];
size_t ZEKbufp[32];
unsigned char Panelbuf[RECVBUF_SIZE];
size_t Panelbufp;
unsigned char Procbuf[RECVBUF_SIZE];
size_t Procbufp;
uint32_t ClientNetconf[32];

const RecvDispatch recv_dispatch_default = {process_client_command, process_bin_command, process_zek_command,
                                            process_proc_command};
RecvDispatch recv_dispatch = recv_dispatch_default;

namespace {

bool is_line_end(char c) { return c == '\r' || c == '\n'; }

void hash_banner(const char *tag, size_t room, long nread)
{
    printf("\n\n\n########## %s #########\n", tag);
    printf("##############################\n");
    printf("bufsize = %d, nread = %ld.\n", static_cast<int>(room), nread);
    printf("##############################\n##############################\n\n\n\n");
    fflush(stdout);
}

// One stream-frame link (panel, processor or an editor slot).
struct FrameLink {
    const char *name;       // function name that starts every message
    int module;
    const char *banner_err; // banner tag after a receive error
    const char *banner_eof; // banner tag after 0 bytes
    bool per_frame_trace;   // messages E and F
    bool skip_vd_dump;      // the panel link does not dump its video fields
    const char *error_fn;   // function named in the error-packet line
    int (*handler)(int, unsigned char *);
};

struct CutCtx {
    const FrameLink *link;
};

int frame_to_handler(int n, unsigned char *frame, void *vctx)
{
    const FrameLink *l = static_cast<CutCtx *>(vctx)->link;
    if (l->per_frame_trace) {
        Log_Output(1, l->module, "recv_proc_command: start new command analyse.");
        Log_Output(1, l->module, "recv_proc_command: bc == [%d].", n);
    }
    if (log_get_loglevel() <= 2 && !(l->skip_vd_dump && is_vd_notification(frame, static_cast<size_t>(n) + 2))) {
        char caption[64];
        snprintf(caption, sizeof caption, "%s: data == ", l->name);
        if (set_LogCmdData(caption, Logbuf, frame, n + 2, LOGBUF_SIZE) == 0) {
            Log_Output(2, l->module, "%s", Logbuf);
            if (log_get_loglevel() <= 1)
                printf("%s\n", Logbuf);
        }
    }
    if (l->handler(n, frame + 2) == -1) {
        printf("\n##### ERROR PACKET #####\n");
        printf("%s: %s returns -1, ignore this packet.\n", l->name, l->error_fn);
        printf("##### ERROR PACKET #####\n\n");
        Log_Output(4, l->module, "##### ERROR PACKET #####");
        Log_Output(4, l->module, "%s: %s returns -1, ignore this packet.", l->name, l->error_fn);
        Log_Output(4, l->module, "##### ERROR PACKET #####");
        return -1;
    }
    return 0;
}

int recv_frames(int sock, unsigned char *buf, size_t *fill, const FrameLink &l)
{
    size_t kept = *fill;
    size_t room = RECVBUF_SIZE - kept;
    ssize_t nread = recv(sock, buf + kept, room, 0);
    if (nread < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
            Log_Output(3, l.module, "%s: EWOULDBLOCK on socket [%d].", l.name, sock);
            return 0;
        }
        hash_banner(l.banner_err, room, static_cast<long>(nread));
        Log_Output(3, l.module, "%s: connection on socket [%d] might be closed.", l.name, sock);
        return RECV_CLOSED;
    }
    if (nread == 0) {
        hash_banner(l.banner_eof, room, 0);
        if (room != 0) {
            Log_Output(3, l.module, "%s: connection on socket [%d] might be closed.", l.name, sock);
            return RECV_CLOSED;
        }
        printf("%s: recvbuf size == 0. recvbuf should be initialized.\n", l.name);
        Log_Output(4, l.module, "%s: recvbuf size == 0. recvbuf should be initialized", l.name);
        *fill = 0;
        return 0;
    }
    size_t total = kept + static_cast<size_t>(nread);
    if (kept > 0)
        Log_Output(1, l.module, "%s: this must be sequential packet, must read more [%d] bytes, nread == [%d].", l.name,
                   static_cast<int>(kept), static_cast<int>(total));
    CutCtx ctx{&l};
    size_t used = stream_cut_frames(buf, total, 0, frame_to_handler, &ctx, nullptr);
    size_t rest = total - used;
    if (rest > 0) {
        if (l.per_frame_trace) {
            Log_Output(1, l.module,
                       "recv_proc_command: rest of data == [%d] bytes, commands must to be continued, wait next "
                       "packet. bufsize will be [%d].",
                       static_cast<int>(rest), static_cast<int>(RECVBUF_SIZE - rest));
            printf("recv_proc_command: rest of data == [%d] bytes, commands must to be continued, wait next packet. "
                   "bufsize will be [%d].\n",
                   static_cast<int>(rest), static_cast<int>(RECVBUF_SIZE - rest));
            if (rest > 2 && buf == Procbuf)
                printf("recv_proc_command: BC is [%d],  VD_Info.vd_sendsize == [%d].\n", get_be16(buf + used),
                       static_cast<int>(VD_Info.vd_sendsize));
        } else if (rest <= 2) {
            Log_Output(1, l.module,
                       "%s: rest of data == [%d] bytes, commands must to be continued, wait next packet.", l.name,
                       static_cast<int>(rest));
        } else {
            Log_Output(1, l.module, "%s: commands must to be continued, wait next packet.", l.name);
        }
        if (log_get_loglevel() <= 1) {
            char caption[64];
            snprintf(caption, sizeof caption, "%s: rest == ", l.name);
            if (set_LogCmdData(caption, Logbuf, buf + used, static_cast<int>(rest), LOGBUF_SIZE) == 0)
                Log_Output(1, l.module, "%s", Logbuf);
        }
        memmove(buf, buf + used, rest);
    }
    *fill = rest;
    return 0;
}

int call_proc_frame(int n, unsigned char *p) { return recv_dispatch.proc_frame(n, p); }
int call_zek_frame(int n, unsigned char *p) { return recv_dispatch.zek_frame(n, p); }

const FrameLink PanelLink = {"recv_panel_command", LOGMOD_RECV_PANEL_COMMAND, "1", "2", false, true,
                             "process_proc_command", call_proc_frame};
const FrameLink ProcLink = {"recv_proc_command", LOGMOD_RECV_PROC_COMMAND, "3", "4", true, false,
                            "process_proc_command", call_proc_frame};
const FrameLink ZekLink = {"recv_zek_command", LOGMOD_RECV_ZEK_COMMAND, "3", "4", true, false,
                           "process_zek_command", call_zek_frame};

struct BinCtx {
    int cid;
};

int bin_frame_to_handler(int n, unsigned char *frame, void *vctx)
{
    int cid = static_cast<BinCtx *>(vctx)->cid;
    if (log_get_loglevel() <= 1 &&
        set_LogCmdData("recv_bin_command: data == ", Logbuf, frame, n + 2, LOGBUF_SIZE) == 0)
        Log_Output(1, LOGMOD_RECV_BIN_COMMAND, "%s", Logbuf);
    recv_dispatch.bin_frame(frame, cid);
    return 0;
}

} // namespace

bool is_vd_notification(const unsigned char *frame, size_t len)
{
    return len >= 10 && get_be16(frame) == 9 && frame[8] == 0x80 && frame[9] == 0x00;
}

size_t text_cut_lines(char *buf, size_t total, int (*fn)(char *, int), int cid)
{
    size_t pos = 0;
    while (pos < total) {
        size_t i = pos;
        while (i < total && !is_line_end(buf[i]))
            i++;
        if (i == total)
            break;
        buf[i] = '\0';
        size_t j = i + 1;
        while (j < total && is_line_end(buf[j]))
            j++;
        if (fn != nullptr)
            fn(buf + pos, cid);
        pos = j;
    }
    size_t rest = total - pos;
    if (rest > 0 && pos > 0)
        memmove(buf, buf + pos, rest);
    buf[rest] = '\0';
    return rest;
}

size_t stream_cut_frames(unsigned char *buf, size_t total, int little_endian,
                         int (*fn)(int, unsigned char *, void *), void *ctx, int *refused)
{
    size_t pos = 0;
    if (refused)
        *refused = 0;
    while (total - pos > 2) {
        size_t n = little_endian ? get_le16(buf + pos) : get_be16(buf + pos);
        if (total - pos < n + 2)
            break;
        // A refused frame is dropped alone: its count still tells where
        // the next one starts, so the frames behind it are kept.
        if (fn != nullptr && fn(static_cast<int>(n), buf + pos, ctx) == -1 && refused)
            *refused = 1;
        pos += n + 2;
    }
    return pos;
}

int recv_client_command(int sock, int cid)
{
    if (cid < 0 || cid >= 32)
        return RECV_CLOSED;
    char *buf = Clientbuf[cid];
    size_t kept = Clientbufp[cid];
    size_t room = RECVBUF_SIZE - kept;
    size_t limit = static_cast<size_t>(InitInfo.ClientRecvSize > 0 ? InitInfo.ClientRecvSize : 1);
    size_t ask = (room < limit ? room : limit) - 1;
    if (ask == 0) {
        // A line as long as the whole buffer can never end in it.
        Log_Output(3, LOGMOD_RECV_CLIENT_COMMAND,
                   "recv_client_command: (cid == [%d]): line longer than the receive buffer on socket [%d].",
                   cid, sock);
        Log_Output(3, LOGMOD_RECV_CLIENT_COMMAND,
                   "recv_client_command: (cid == [%d]): connection on socket [%d] might be closed.", cid,
                   sock);
        return RECV_CLOSED;
    }
    ssize_t n = recv(sock, buf + kept, ask, 0);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
        Log_Output(3, LOGMOD_RECV_CLIENT_COMMAND,
                   "recv_client_command: (cid == [%d]): EWOULDBLOCK on socket [%d].", cid, sock);
        return 0;
    }
    if (n <= 0) {
        Log_Output(3, LOGMOD_RECV_CLIENT_COMMAND,
                   "recv_client_command: (cid == [%d]): connection on socket [%d] might be closed.", cid,
                   sock);
        return RECV_CLOSED;
    }
    buf[kept + static_cast<size_t>(n)] = '\0';
    Log_Output(2, LOGMOD_RECV_CLIENT_COMMAND,
               "recv_client_command: (cid == [%d]): recv [%d] bytes, buf = [%s]", cid, static_cast<int>(n),
               buf + kept);
    size_t rest = text_cut_lines(buf, kept + static_cast<size_t>(n), recv_dispatch.client_line, cid);
    if (rest > 0)
        Log_Output(1, LOGMOD_RECV_CLIENT_COMMAND, "recv_client_command: strings don't include CRLF, wait next packet.");
    Clientbufp[cid] = rest;
    return 0;
}

int recv_bin_command(int sock, int cid)
{
    if (cid < 0 || cid >= 32)
        return RECV_CLOSED;
    unsigned char *buf = BinClientbuf[cid];
    size_t kept = BinClientbufp[cid];
    size_t room = RECVBUF_SIZE - kept;
    ssize_t n = room > 0 ? recv(sock, buf + kept, room, 0) : 0;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
        Log_Output(3, LOGMOD_RECV_BIN_COMMAND,
                   "recv_bin_command: (cid == [%d]): EWOULDBLOCK on socket [%d].", cid, sock);
        return 0;
    }
    if (n <= 0) {
        Log_Output(3, LOGMOD_RECV_BIN_COMMAND,
                   "recv_bin_command: (cid == [%d]): connection on socket [%d] might be closed.", cid, sock);
        return RECV_CLOSED;
    }
    size_t total = kept + static_cast<size_t>(n);
    BinCtx ctx{cid};
    size_t used = stream_cut_frames(buf, total, 1, bin_frame_to_handler, &ctx, nullptr);
    size_t rest = total - used;
    if (rest > 0) {
        Log_Output(1, LOGMOD_RECV_BIN_COMMAND,
                   "recv_bin_command: rest of data == [%d] bytes, commands must to be continued, wait next packet.",
                   static_cast<int>(rest));
        memmove(buf, buf + used, rest);
    }
    BinClientbufp[cid] = rest;
    return 0;
}

int recv_panel_command(int sock) { return recv_frames(sock, Panelbuf, &Panelbufp, PanelLink); }
int recv_proc_command(int sock) { return recv_frames(sock, Procbuf, &Procbufp, ProcLink); }

int recv_zek_command(int sock, int slot)
{
    if (slot < 0 || slot >= 32)
        return RECV_CLOSED;
    return recv_frames(sock, ZEKbuf[slot], &ZEKbufp[slot], ZekLink);
}

int process_proc_command(int length, unsigned char *payload)
{
    unsigned char *p = payload;
    int left = length;
    while (left > 0) {
        unsigned b0 = p[0], b1 = left > 1 ? p[1] : 0, b2 = left > 2 ? p[2] : 0;
        if (left <= 2) {
            Log_Output(4, LOGMOD_PROCESS_PROC_COMMAND,
                       "process_proc_command: Illega packet [%02X %02X %02X], length == [%d].", b0, b1, b2,
                       length);
            printf("process_proc_command: Illegal packet [%02X %02X %02X], length == [%d].\n", b0, b1, b2, length);
            return 0;
        }
        int count;
        int head;
        int (*access)(int, unsigned char *);
        switch (b0) {
        case HOST_PANEL:
            if (left < 4) {
                Log_Output(3, LOGMOD_PROCESS_PROC_COMMAND,
                           "process_proc_command: panel message cut short, [%d] bytes left.", left);
                return -1;
            }
            count = get_be16(p + 2);
            head = 4;
            access = panel_bridgefunc_bufaccess;
            break;
        case HOST_SWR1:
        case HOST_SWR2:
        case HOST_SWR_BOTH:
            count = p[2];
            head = 3;
            access = ktr_bridgefunc_bufaccess;
            break;
        case HOST_VQE1:
        case HOST_VQE2:
        case HOST_VQE3:
        case HOST_VQE4:
        case HOST_VQE13:
        case HOST_VQE24:
            count = p[2];
            head = 3;
            access = vqe_bridgefunc_bufaccess;
            break;
        default:
            printf("process_proc_command: Illegal HOST [%d].\n", b0);
            Log_Output(3, LOGMOD_PROCESS_PROC_COMMAND, "process_proc_command: Illegal HOST [%d].", b0);
            return -1;
        }
        if (count == 0) {
            Log_Output(4, LOGMOD_PROCESS_PROC_COMMAND,
                       "process_proc_command: Illega Packet Data [%02X %02X %02X], bc == [%d].", b0, b1, b2, 0);
            printf("process_proc_command: Illegal Packet Data [%02X %02X %02X], bc == [%d].\n", b0, b1, b2, 0);
            return -1;
        }
        if (count + head > left) {
            // The message claims more bytes than its frame holds.
            Log_Output(3, LOGMOD_PROCESS_PROC_COMMAND,
                       "process_proc_command: count [%d] exceeds the frame, [%d] bytes left.", count,
                       left - head);
            return -1;
        }
        access(WR_DATA, p);
        initread_note_message(p, count + head);
        p += count + head;
        left -= count + head;
    }
    return 0;
}

void recvbuf_clear_client(int cid)
{
    if (cid >= 0 && cid < 32) {
        Clientbufp[cid] = 0;
        Clientbuf[cid][0] = '\0';
    }
}
void recvbuf_clear_bin(int cid)
{
    if (cid >= 0 && cid < 32)
        BinClientbufp[cid] = 0;
}
void recvbuf_clear_zek(int slot)
{
    if (slot >= 0 && slot < 32) {
        ZEKbufp[slot] = 0;
        ZEKbuf[slot][0] = 0;
    }
}
void recvbuf_clear_panel() { Panelbufp = 0; }
void recvbuf_clear_proc() { Procbufp = 0; }

int recvbuf_initialize()
{
    for (int i = 0; i < 32; i++) {
        recvbuf_clear_client(i);
        recvbuf_clear_bin(i);
        recvbuf_clear_zek(i);
        ClientNetconf[i] = 0;
    }
    recvbuf_clear_panel();
    recvbuf_clear_proc();
    sendqueue_initialize();
    return 0;
}

namespace {


void close_bin_client(SOCK_SET *s, int cid)
{
    recvbuf_clear_bin(cid);
    int fd = s->bin_client_fd[cid];
    fd_set_max_set(FD_SET_REMOVE, fd, &s->maxfd, &s->allset);
    ifd_close(fd);
    Log_Output(3, LOGMOD_RECV_COMMAND, "recv_command: ERR_CONN_CLOSED occured on bin_client_fd[%d] == [%d].", cid, fd);
    s->bin_client_fd[cid] = 0;
}

void close_link(SOCK_SET *s, int *fd, const char *what)
{
    Log_Output(3, LOGMOD_RECV_COMMAND, "recv_command: ERR_CONN_CLOSED occured on %s == [%d].", what, *fd);
    fd_set_max_set(FD_SET_REMOVE, *fd, &s->maxfd, &s->allset);
    ifd_close(*fd);
    *fd = 0;
}

} // namespace

void recv_close_client(SOCK_SET *s, int cid)
{
    if (cid < 0 || cid >= 32 || s->client_fd[cid] == 0)
        return;
    remove_client_subscriptions(cid);
    remove_all_client_sendqueue(cid);
    recvbuf_clear_client(cid);
    ClientNetconf[cid] = 0;
    int fd = s->client_fd[cid];
    fd_set_max_set(FD_SET_REMOVE, fd, &s->maxfd, &s->allset);
    ifd_close(fd);
    Log_Output(3, LOGMOD_RECV_COMMAND, "recv_command: ERR_CONN_CLOSED occured on client_fd[%d] == [%d].", cid, fd);
    s->client_fd[cid] = 0;
    statusreport_clear_client(cid);
    fmem_clear_client_masks(cid);
    vqe_autoload_clear_client(cid);
    swr_autoload_clear_client(cid);
}

int recv_command(SOCK_SET *s, fd_set *rs)
{
    auto ready = [&](int fd) { return fd > 0 && fd < FD_SETSIZE && FD_ISSET(fd, rs); };
    for (int cid = 0; cid < 32; cid++) {
        if (ready(s->client_fd[cid]) && recv_client_command(s->client_fd[cid], cid) == RECV_CLOSED)
            recv_close_client(s, cid);
        if (ready(s->bin_client_fd[cid]) && recv_bin_command(s->bin_client_fd[cid], cid) == RECV_CLOSED)
            close_bin_client(s, cid);
    }
    for (int slot = 0; slot < 32; slot++) {
        int fd = s->zek_fd[slot];
        if (ready(fd) && recv_zek_command(fd, slot) == RECV_CLOSED) {
            Log_Output(3, LOGMOD_RECV_COMMAND,
                       "recv_command: ERR_CONN_CLOSED occured on zek_fd[%d] == [%d].", slot, fd);
            close_editor_slot(s, slot);
        }
    }
    if (ready(s->panel_fd) && recv_panel_command(s->panel_fd) == RECV_CLOSED) {
        zek_panel_connection_closed(s);
        send_statusreport(5, 1, nullptr);
        procstatus_pnl = 128;
        ifd_send_procsts_to_tolm(0, 128);
        close_link(s, &s->panel_fd, "panel_fd");
        gConnectStatus &= ~1u;
        recvbuf_clear_panel();
        if (s->proc_fd != 0)
            close_link(s, &s->proc_fd, "proc_fd");
        gConnectStatus &= ~2u;
        recvbuf_clear_proc();
        initial_read_reset(1);
    }
    if (ready(s->proc_fd) && recv_proc_command(s->proc_fd) == RECV_CLOSED) {
        zek_panel_connection_closed(s);
        send_statusreport(5, 1, nullptr);
        close_link(s, &s->proc_fd, "proc_fd");
        gConnectStatus &= ~2u;
        recvbuf_clear_proc();
        if (s->panel_fd != 0) {
            procstatus_pnl = 128;
            close_link(s, &s->panel_fd, "panel_fd");
            ifd_send_procsts_to_tolm(0, 128);
            recvbuf_clear_panel();
        }
        gConnectStatus &= ~1u;
        initial_read_reset(1);
    }
    if (s->panel_fd == 0) {
        initial_panel_transfer_queue();
        initial_panel_sendqueue();
    }
    if (s->proc_fd == 0)
        remove_all_proc_sendqueue();
    tolm_recv_channels(s, rs);
    return 0;
}
