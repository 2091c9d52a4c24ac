/*
 * Reads counted frames from the peers into per-channel buffers and sends frames out through
 * per-channel queues. Incoming bytes go through tlm_read_frames to a dispatcher such as
 * tlmmain_getproc_command; outgoing frames are appended by the add functions and leave when the
 * matching send function flushes the queue. A send that is cut short keeps its unsent bytes at the
 * front of the head node, so the next attempt resumes at the right byte. Buffers and queues are
 * plain globals without locks, and a UI slot has to be reset whenever its client changes.
 */
#include "tolm/core/channel.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

#include "tolm/core/log.h"
#include "tolm/core/records.h"
#include "tolm/core/workers.h"
#include "tolm/ftp/route.h"
#include "tolm/panel/panel_xfer.h"

TlmRecvBuf getproc_recvbuf;
TlmRecvBuf ui_recvbuf[MAX_INET_CLIENT];
// The get and put queues have their capacity from the start. The UI queues begin at zero, where
// tlm_add_sendbuf refuses every frame, until ensure_ui_caps or a reset sets it.
TlmSendCmdQueue get_sendqueue{{}, TLM_RECVBUF_SIZE};
TlmSendCmdQueue put_sendqueue{{}, TLM_PUTBUF_SIZE};
TlmSendCmdQueue ui_sendqueue[MAX_INET_CLIENT];

static void ensure_ui_caps()
{
    for (auto &q : ui_sendqueue)
        q.capacity = TLM_RECVBUF_SIZE;
}

// Half a frame left in either direction would run into the first frame of the slot's next client,
// and a leftover skip count would swallow its first bytes.
void tlm_ui_channel_reset(int cid)
{
    if (cid < 0 || cid >= MAX_INET_CLIENT)
        return;
    ui_recvbuf[cid].held = 0;
    ui_recvbuf[cid].skip = 0;
    ui_sendqueue[cid].nodes.clear();
    ui_sendqueue[cid].capacity = TLM_RECVBUF_SIZE;
}

void tlm_channel_reset_all()
{
    getproc_recvbuf.held = 0;
    getproc_recvbuf.skip = 0;
    for (auto &b : ui_recvbuf) {
        b.held = 0;
        b.skip = 0;
    }
    ensure_ui_caps();
    tlm_worker_recvbuf_reset_all();
}

// The first true selects read(), since this channel is a FIFO; the second lets a dispatcher result
// of -1 drop the remaining held bytes. The UI reader passes false there, so one refused frame does
// not cost a client the frames behind it.
int tlm_recv_getproc_command(int fd, GetprocDispatcher dispatch)
{
    return tlm_read_frames(fd, getproc_recvbuf, true, "tlm_recv_getproc_command", true,
                           [&](int count, const uint8_t *frame) { return dispatch(count, frame); });
}

int recv_ui_command_with_cid(int fd, int cid, int kind, UiDispatcher dispatch)
{
    if (cid < 0 || cid >= MAX_INET_CLIENT)
        return TLM_PEER_GONE;
    return tlm_read_frames(fd, ui_recvbuf[cid], kind == CLIENT_KIND_FIFO, "recv_ui_command_with_cid", false,
                           [&](int count, const uint8_t *frame) { return dispatch(count, frame, cid); });
}

// MSG_NOSIGNAL turns a send to a closed socket into an EPIPE error instead of a SIGPIPE. write()
// has no such flag, so for a FIFO without a reader the handler set by register_sighandler absorbs
// the signal.
static ssize_t put_bytes(int fd, bool use_write, const uint8_t *p, size_t n)
{
    return use_write ? write(fd, p, n) : send(fd, p, n, MSG_NOSIGNAL);
}

// Set while a frame that carries a login is flushed: its bytes stay out of
// the log.
static bool dump_withheld = false;

static void dump_sent(const char *who, const uint8_t *p, size_t n, int level, bool to_stdout)
{
    if (log_get_loglevel() > level)
        return;
    if (dump_withheld) {
        Log_Output(level, MOD_SEND_DUMP, "%s: send data of [%d] bytes (login, not shown).", who, static_cast<int>(n));
        return;
    }
    char title[64];
    snprintf(title, sizeof title, "%s: send data == ", who);
    set_LogCmdData(title, Logbuf, p, static_cast<int>(n));
    Log_Output(level, MOD_SEND_DUMP, "%s", Logbuf);
    if (to_stdout && log_get_loglevel() <= 1)
        printf("%s\n", Logbuf);
}

// Sends the head node once: 1 sent whole (node left empty), 0 partial or
// failed (node keeps the unsent bytes).
static int send_head(TlmSendCmdNode &node, int fd, bool use_write, const char *who, bool to_stdout)
{
    ssize_t r = put_bytes(fd, use_write, node.data.data(), node.sendsize);
    // A full non-blocking channel (EAGAIN) takes this path too: the node is untouched and a later
    // call tries again.
    if (r <= 0) {
        Log_Output(5, MOD_SEND_ERROR, "%s: ERROR on send() returns [%d], errno [%d].", who, static_cast<int>(r), errno);
        if (to_stdout)
            printf("%s: ERROR on send() returns [%d], errno [%d].\n", who, static_cast<int>(r), errno);
        return 0;
    }
    if (static_cast<size_t>(r) < node.sendsize) {
        Log_Output(3, MOD_SEND_SHORT, "%s: nsend [%d] != length [%d] on send().", who, static_cast<int>(r),
                   static_cast<int>(node.sendsize));
        // With 100 bytes held and 60 accepted, the last 40 move to the front and sendsize becomes
        // 40. The ranges can overlap, hence memmove.
        memmove(node.data.data(), node.data.data() + r, node.sendsize - static_cast<size_t>(r));
        node.sendsize -= static_cast<size_t>(r);
        return 0;
    }
    node.sendsize = 0;
    return 1;
}

size_t tlm_sendqueue_held(const TlmSendCmdQueue &q)
{
    size_t n = 0;
    for (const auto &node : q.nodes)
        n += node.sendsize;
    return n;
}

// Queues one frame and sends older data only to make room. A result of 0 means queued, not sent;
// -1 means the queue was left as it was. With fd 0 the frame is just stored.
int tlm_add_sendbuf(TlmSendCmdQueue &q, int fd, bool use_write, const char *who, const uint8_t *bytes, size_t len)
{
    if (bytes == nullptr || len == 0 || len > q.capacity) {
        Log_Output(4, MOD_SEND_QUEUE, "%s: frame of [%d] bytes cannot be queued.", who, static_cast<int>(len));
        return -1;
    }
    // Older nodes go out first, up to the first that does not leave whole, so the byte order
    // holds. The last node stays because it may still have room.
    if (q.nodes.size() > 1 && fd != 0) {
        while (q.nodes.size() > 1) {
            if (send_head(q.nodes.front(), fd, use_write, who, false) == 1)
                q.nodes.pop_front();
            else
                break;
        }
    }
    if (q.nodes.empty())
        q.nodes.push_back({std::vector<uint8_t>(q.capacity), 0});
    // Example with a capacity of 100: 80 bytes are held and 30 arrive, but only 20 are free. If
    // the send takes 50, 30 remain and the frame fits behind them; if it takes nothing, the next
    // test opens a second node. That test reads sendsize again, so the result is not needed.
    if (q.nodes.size() == 1 && fd != 0 && len > q.capacity - q.nodes.back().sendsize)
        send_head(q.nodes.front(), fd, use_write, who, false);
    if (len > q.capacity - q.nodes.back().sendsize)
        q.nodes.push_back({std::vector<uint8_t>(q.capacity), 0});
    TlmSendCmdNode &tail = q.nodes.back();
    memcpy(tail.data.data() + tail.sendsize, bytes, len);
    tail.sendsize += len;
    return 0;
}

// With fd 0 there is no channel, so the queue is thrown away and that counts as success. Otherwise
// -1 means bytes are still queued for a later flush.
int tlm_flush_sendbuf(TlmSendCmdQueue &q, int fd, bool use_write, const char *who, bool to_stdout)
{
    if (fd == 0) {
        q.nodes.clear();
        return 0;
    }
    while (!q.nodes.empty()) {
        TlmSendCmdNode &head = q.nodes.front();
        // Sending zero bytes returns 0, which send_head takes for a failure, so an empty node is
        // removed first.
        if (head.sendsize == 0) {
            q.nodes.pop_front();
            continue;
        }
        // Dumped before the send, so after a short send the remaining bytes come up again in the
        // next flush.
        dump_sent(who, head.data.data(), head.sendsize, to_stdout ? 0 : 2, !to_stdout);
        if (send_head(head, fd, use_write, who, to_stdout) != 1)
            return -1;
        q.nodes.pop_front();
    }
    return 0;
}

int add_get_sendbuf(int fd, const uint8_t *bytes, size_t len)
{
    return tlm_add_sendbuf(get_sendqueue, fd, false, "add_get_sendbuf", bytes, len);
}

int add_put_sendbuf(int fd, const uint8_t *bytes, size_t len)
{
    return tlm_add_sendbuf(put_sendqueue, fd, false, "add_put_sendbuf", bytes, len);
}

int add_ui_sendbuf(int fd, int cid, int kind, const uint8_t *bytes, size_t len)
{
    if (cid < 0 || cid >= MAX_INET_CLIENT)
        return -1;
    ensure_ui_caps();
    return tlm_add_sendbuf(ui_sendqueue[cid], fd, kind == CLIENT_KIND_FIFO, "add_ui_sendbuf", bytes, len);
}

int send_get_command(int fd) { return tlm_flush_sendbuf(get_sendqueue, fd, false, "send_get_command", true); }

int send_put_command(int fd) { return tlm_flush_sendbuf(put_sendqueue, fd, false, "send_put_command", true); }

// The flag covers the whole flush, so other frames waiting in the put queue are withheld too. It
// is cleared after a failed flush as well, or later dumps would stay hidden.
int send_put_command_withheld(int fd)
{
    dump_withheld = true;
    int r = tlm_flush_sendbuf(put_sendqueue, fd, false, "send_put_command", true);
    dump_withheld = false;
    return r;
}

int send_ui_command(int fd, int cid, int kind)
{
    if (cid < 0 || cid >= MAX_INET_CLIENT)
        return -1;
    return tlm_flush_sendbuf(ui_sendqueue[cid], fd, kind == CLIENT_KIND_FIFO, "send_ui_command", false);
}

static int send_ready(Tolm_SockSet_t *ctx, uint8_t src, uint8_t cmd)
{
    // The leading 0x0005 counts the bytes after the two length bytes. A pid of 70000 (0x11170)
    // goes out as its low 16 bits, 0x1170.
    uint8_t f[7] = {0x00, 0x05, src, PROC_GET, cmd, 0, 0};
    put_be16(f + 5, static_cast<uint16_t>(getpid() & 0xFFFF));
    add_get_sendbuf(ctx->getfd, f, sizeof f);
    return send_get_command(ctx->getfd);
}

int get_send_tlmmainready(Tolm_SockSet_t *ctx)
{
    int r = send_ready(ctx, PROC_DATALAN_PARENT, INTCMD_TLMMAIN_READYNOTIFY);
    printf("get_send_tlmmainready: send tlm_main ready notify.\n");
    return r;
}

int get_send_tlmpanelready(Tolm_SockSet_t *ctx)
{
    return send_ready(ctx, PROC_DATALAN_INTPANEL, INTCMD_TLMPANEL_READYNOTIFY);
}

int put_send_reqreadsramope(Tolm_SockSet_t *ctx)
{
    static const uint8_t f[5] = {0x00, 0x03, PROC_DATALAN_PARENT, PROC_PUT, INTCMD_REQ_READ_SRAMOPE};
    add_put_sendbuf(ctx->putfd, f, sizeof f);
    return send_put_command(ctx->putfd);
}

// A count of 2 or less leaves no command byte at frame[4], so the frame is refused. Wrong ids are
// only logged and the frame is still handled.
static bool check_ids(const char *who, int count, const uint8_t *frame, uint8_t dst)
{
    if (count <= 2) {
        Log_Output(4, MOD_GETPROC, "%s: Illega packet [%02X %02X %02X], length == [%d].", who, frame[0], frame[1],
                   count >= 1 ? frame[2] : 0, count);
        return false;
    }
    if (frame[2] != PROC_GET || frame[3] != dst)
        Log_Output(4, MOD_GETPROC, "%s: Illegal src id[%02X] or dst id [%02X].", who, frame[2], frame[3]);
    return true;
}

int tlmmain_getproc_command(int count, const uint8_t *frame)
{
    if (!check_ids("tlmmain_getproc_command", count, frame, PROC_DATALAN_PARENT))
        return 0;
    switch (frame[4]) {
    case INTCMD_PROCSTATUS:
        tlmmain_handle_procstatusnotify(count, frame);
        break;
    case INTCMD_IPADDR_READYNOTIFY:
        tlmmain_handle_ipaddrnotify(count, frame);
        break;
    case INTCMD_SWR_FUNC_LIST:
        tlmmain_handle_swr_functionlist(count, frame);
        break;
    case INTCMD_FM_DATA_PORT_DISABLE:
        tlmmain_handle_swr_fmdataportdisable(count, frame);
        break;
    default:
        Log_Output(1, MOD_GETPROC, "tlmmain_getproc_command: Illegal command [%d].", frame[4]);
        break;
    }
    return 0;
}

int tlmpanel_getproc_command(int count, const uint8_t *frame)
{
    if (!check_ids("tlmpanel_getproc_command", count, frame, PROC_DATALAN_INTPANEL))
        return 0;
    switch (frame[4]) {
    case INTCMD_FILEXFER_RECV:
        tolm_check_send_heartbeat(0);
        tlmpanel_handle_filexferdata(count, frame);
        break;
    case INTCMD_OPERATE_DEVICE_RECV:
        tolm_check_send_heartbeat(0);
        tlmpanel_handle_operatedevicedata(count, frame);
        break;
    case INTCMD_FILEXFER_VIA_FTP_RECV:
        tolm_check_send_heartbeat(0);
        tlmpanel_handle_filexferviaftpdata(count, frame);
        break;
    case INTCMD_PNL_FUNC_LIST:
        tlmpanel_handle_functionlist(count, frame);
        break;
    default:
        Log_Output(1, MOD_GETPROC, "tlmpanel_getproc_command: Illegal command [%d].", frame[4]);
        break;
    }
    return 0;
}
