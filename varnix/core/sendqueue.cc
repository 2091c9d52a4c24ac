// Send queues: the unpaced per-slot queues of the clients and the paced
// queues towards the panel processor, released by the video-field count.
#include "varnix/core/sendqueue.h"

#include "common/framing.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/core/sockset.h"
#include "varnix/core/subscription.h"
#include "varnix/core/tolmbridge.h"
#include "varnix/core/util.h"
#include "varnix/menutree/menu_vqe.h"
#include "varnix/menutree/panel/paneltransfer.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>

VD_Info_t VD_Info = {0, 0, 0};
uint32_t gPnl_VdCount = 0;
uint8_t procstatus_ktr[2] = {0, 0};
uint8_t procstatus_vqe[4] = {0, 0, 0, 0};
uint32_t AnalogPoll_lastvd = 0;

SendQueue_t *Panelsendqueue = nullptr, *Panelsendqueue_last = nullptr;
SendQueue_t *InitPanelsendqueue = nullptr, *InitPanelsendqueue_last = nullptr;
SendQueue_t *Procsendqueue = nullptr, *Procsendqueue_last = nullptr;
SendQueue_t *InitProcsendqueue = nullptr, *InitProcsendqueue_last = nullptr;
unsigned char *Procsendcmd_top = nullptr, *InitProcsendcmd_top = nullptr;
int PanelSendInfo = 0, ProcSendInfo = 0;

namespace {

// ---- per-slot client queues ------------------------------------------

struct QueueHead {
    SendQueue_t *top = nullptr;
    SendQueue_t *tail = nullptr;
    int nodes = 0;
};

std::array<QueueHead, SENDQUEUE_SLOTS> ClientQueue;
std::array<QueueHead, SENDQUEUE_SLOTS> BinClientQueue;
std::array<QueueHead, SENDQUEUE_SLOTS> ZekQueue;

SendQueue_t *node_new()
{
    auto *n = static_cast<SendQueue_t *>(ifd_malloc(sizeof(SendQueue_t)));
    memset(n, 0, sizeof *n);
    return n;
}

SendQueue_t *queue_append(QueueHead &h)
{
    SendQueue_t *n = node_new();
    n->prev = h.tail;
    if (h.tail)
        h.tail->next = n;
    else
        h.top = n;
    h.tail = n;
    h.nodes++;
    return n;
}

void queue_pop(QueueHead &h)
{
    SendQueue_t *n = h.top;
    if (n == nullptr)
        return;
    h.top = n->next;
    if (h.top)
        h.top->prev = nullptr;
    else
        h.tail = nullptr;
    h.nodes--;
    if (n->buf)
        ifd_free(n->buf);
    ifd_free(n);
}

void queue_clear(QueueHead &h)
{
    while (h.top)
        queue_pop(h);
    h = QueueHead{};
}

// Writes what the socket takes of one slot's queue. Nodes of a slot
// without a connection are freed unsent. 1 when the peer is gone.
struct SlotTexts {
    const char *who;
    int module;
    bool text; // text lines: logged at level 1
};

int queue_send(QueueHead &h, int fd, const SlotTexts &t, int slot)
{
    if (fd == 0) {
        queue_clear(h);
        return 0;
    }
    while (h.top) {
        SendQueue_t *n = h.top;
        if (n->buf == nullptr || n->length == 0) {
            queue_pop(h);
            continue;
        }
        if (t.text) {
            Log_Output(1, t.module, "%s: client [%d] send data [%.*s].", t.who, slot, static_cast<int>(n->length),
                       reinterpret_cast<const char *>(n->buf));
            if (log_get_loglevel() <= 1)
                printf("%s: client [%d] (fd %d) send data [%.*s].\n", t.who, slot, fd, static_cast<int>(n->length),
                       reinterpret_cast<const char *>(n->buf));
        }
        ssize_t w = send(fd, n->buf, n->length, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (w < 1) {
            if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                return 0; // the peer's window is full: later
            if (t.text)
                Log_Output(5, t.module, "%s: ERROR on send() returns [%d].", t.who, static_cast<int>(w));
            else
                Log_Output(5, t.module, "%s: ERROR on send() returns [%d], errno [%d].", t.who, static_cast<int>(w),
                           errno);
            return 0;
        }
        if (w < n->length) {
            Log_Output(5, t.module, "%s: nsend [%d] != length [%d] on send().", t.who, static_cast<int>(w),
                       n->length);
            size_t rest = n->length - static_cast<size_t>(w);
            memmove(n->buf, n->buf + w, rest);
            n->length = static_cast<uint16_t>(rest);
            if (t.text)
                n->buf[rest] = '\0';
            return 0;
        }
        queue_pop(h);
    }
    return 0;
}

bool slot_ok(int s) { return s >= 0 && s < SENDQUEUE_SLOTS; }

// ---- paced processor queues --------------------------------------------

struct Paced {
    SendQueue_t **top;
    SendQueue_t **last;
};
const Paced PanelQ{&Panelsendqueue, &Panelsendqueue_last};
const Paced InitPanelQ{&InitPanelsendqueue, &InitPanelsendqueue_last};
const Paced ProcQ{&Procsendqueue, &Procsendqueue_last};
const Paced InitProcQ{&InitProcsendqueue, &InitProcsendqueue_last};

SendQueue_t *paced_append(const Paced &q, const unsigned char *bytes, int len)
{
    SendQueue_t *n = node_new();
    n->buf = static_cast<unsigned char *>(ifd_malloc(len));
    memcpy(n->buf, bytes, static_cast<size_t>(len));
    n->length = static_cast<uint16_t>(len);
    n->prev = *q.last;
    if (*q.last)
        (*q.last)->next = n;
    else
        *q.top = n;
    *q.last = n;
    return n;
}

void paced_unlink(const Paced &q, SendQueue_t *n)
{
    if (n->prev)
        n->prev->next = n->next;
    else
        *q.top = n->next;
    if (n->next)
        n->next->prev = n->prev;
    else
        *q.last = n->prev;
    if (n->buf)
        ifd_free(n->buf);
    ifd_free(n);
}

void paced_clear(const Paced &q)
{
    while (*q.top)
        paced_unlink(q, *q.top);
    *q.last = nullptr;
}

// The first node of a processor queue whose sending has not started.
void proc_tops()
{
    SendQueue_t *n = Procsendqueue;
    if (n && ProcSendInfo == 1)
        n = n->next;
    Procsendcmd_top = n ? n->buf : nullptr;
    n = InitProcsendqueue;
    if (n && ProcSendInfo == 2)
        n = n->next;
    InitProcsendcmd_top = n ? n->buf : nullptr;
}

bool host_open(uint8_t host, const unsigned char *msg)
{
    auto open = [](uint8_t b) { return (b & 1) != 0; };
    switch (host) {
    case HOST_SWR1:
        return open(procstatus_ktr[0]);
    case HOST_SWR2:
        return open(procstatus_ktr[1]);
    case HOST_SWR_BOTH:
        return open(procstatus_ktr[0]) || open(procstatus_ktr[1]);
    case HOST_VQE1:
    case HOST_VQE2:
        if (open(procstatus_vqe[host - HOST_VQE1]))
            return true;
        return is_vqe_dualprocmode() && vqe_protcol_gui_change_check(msg + 1) != 0;
    case HOST_VQE3:
    case HOST_VQE4:
        return open(procstatus_vqe[host - HOST_VQE1]);
    case HOST_VQE13:
        return open(procstatus_vqe[0]) || open(procstatus_vqe[2]);
    case HOST_VQE24:
        return open(procstatus_vqe[1]) || open(procstatus_vqe[3]);
    default:
        return false;
    }
}

struct PacedTexts {
    const char *nosock, *err, *partial, *caption;
    int partial_level;
};

// Sends from one queue while budget lasts; state: this queue's partial
// mark (1 normal, 2 initial). Returns the budget left.
long paced_send(const Paced &q, int fd, long budget, int *state, int mark, int other_mark, const PacedTexts &t,
                int module)
{
    while (*q.top && budget >= 1 && *state != other_mark) {
        if (fd == 0) {
            Log_Output(3, module, "%s", t.nosock);
            break;
        }
        SendQueue_t *n = *q.top;
        if (n->buf == nullptr || n->length == 0) {
            paced_unlink(q, n);
            continue;
        }
        long len = n->length < budget ? n->length : budget;
        ssize_t w = send(fd, n->buf, static_cast<size_t>(len), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (w <= 0) {
            Log_Output(5, module, t.err, static_cast<int>(w), errno);
            *state = mark;
            break;
        }
        if (log_get_loglevel() <= 2 && set_LogCmdData(t.caption, Logbuf, n->buf, static_cast<int>(w), LOGBUF_SIZE) == 0)
            Log_Output(2, module, "%s", Logbuf);
        budget -= w;
        if (w < n->length) {
            // A node cut at the field's byte budget is the queue's normal
            // flow (its rest follows in the next fields): a trace line. A
            // socket that took less than it was given is worth a warning.
            Log_Output(w < len ? t.partial_level : 1, module, t.partial, static_cast<int>(w), n->length);
            size_t rest = n->length - static_cast<size_t>(w);
            memmove(n->buf, n->buf + w, rest);
            n->length = static_cast<uint16_t>(rest);
            *state = mark;
            break;
        }
        paced_unlink(q, n);
        *state = 0;
    }
    if (*q.top == nullptr) {
        *q.last = nullptr;
        if (*state == mark)
            *state = 0;
    }
    return budget;
}

const PacedTexts ProcNormal{"send_proc_command: no socket available for proc, cannot send.",
                            "send_proc_command: ERROR on send() returns [%d], errno [%d].",
                            "send_proc_command: nsend [%d] != length [%d] on send().", "send_proc_command: data == ", 5};
const PacedTexts ProcInit{"send_proc_command(init): no socket available for proc, cannot send.",
                          "send_proc_command(init): ERROR on send() returns [%d], errno [%d].",
                          "send_proc_command(init): nsend [%d] != length [%d] on send().",
                          "send_proc_command(init): data == ", 5};
const PacedTexts PanelNormal{"send_panel_command: no socket available for panel, cannot send.",
                             "send_panel_command: ERROR on send() returns [%d], errno [%d].",
                             "send_panel_command: nsend [%d] != length [%d] on send().",
                             "send_panel_command: data == ", 3};
const PacedTexts PanelInit{"send_panel_command(initial): no socket available for panel, cannot send.",
                           "send_panel_command(initial): ERROR on send()  returns [%d], errno [%d].",
                           "send_panel_command(initial): nsend [%d] != length [%d] on send().",
                           "send_panel_command(initial): data == ", 3};

int send_paced(const Paced &normal, const Paced &init, int fd, int *state, const PacedTexts &tn,
               const PacedTexts &ti, int module, bool proc)
{
    if (*normal.top == nullptr && *init.top == nullptr) {
        if (proc)
            VD_Info.vd_prev = VD_Info.vd_now;
        return 0;
    }
    if (Pnl2ndboot != 1 && VD_Info.vd_now == VD_Info.vd_prev)
        return 0;
    long size = VD_Info.vd_sendsize;
    long init_budget, normal_budget;
    if (*normal.top && *init.top) {
        init_budget = static_cast<long>(InitInfo.InitReadSendCmdPer) * size / 100;
        normal_budget = size - init_budget;
    } else if (*normal.top) {
        normal_budget = size;
        init_budget = 0;
    } else {
        normal_budget = 0;
        init_budget = size;
    }
    long left = paced_send(normal, fd, normal_budget, state, 1, 2, tn, module);
    if (left > 0)
        init_budget += left;
    paced_send(init, fd, init_budget, state, 2, 1, ti, module);
    return 0;
}

} // namespace

SendQueue_t *alloc_client_sendqueue(int cid) { return slot_ok(cid) ? queue_append(ClientQueue[cid]) : nullptr; }
uint32_t queue_client_line(uint32_t clients, const char *line, const char *ending)
{
    size_t len = strlen(line), end = strlen(ending);
    uint32_t queued = 0;
    for (int n = 0; n < 32; n++) {
        if (!(clients & (1u << n)))
            continue;
        SendQueue_t *q = alloc_client_sendqueue(n);
        if (q == nullptr)
            continue;
        char *copy = static_cast<char *>(ifd_malloc(static_cast<int>(len + end) + 1));
        if (copy == nullptr)
            continue;
        memcpy(copy, line, len);
        memcpy(copy + len, ending, end + 1);
        q->length = static_cast<uint16_t>(len + end);
        q->buf = reinterpret_cast<unsigned char *>(copy);
        queued |= 1u << n;
    }
    return queued;
}

SendQueue_t *alloc_binclient_sendqueue(int cid)
{
    return slot_ok(cid) ? queue_append(BinClientQueue[cid]) : nullptr;
}
SendQueue_t *alloc_zek_sendqueue(int slot) { return slot_ok(slot) ? queue_append(ZekQueue[slot]) : nullptr; }

SendQueue_t *client_sendqueue_head(int cid) { return slot_ok(cid) ? ClientQueue[cid].top : nullptr; }
SendQueue_t *binclient_sendqueue_head(int cid) { return slot_ok(cid) ? BinClientQueue[cid].top : nullptr; }
SendQueue_t *zek_sendqueue_head(int slot) { return slot_ok(slot) ? ZekQueue[slot].top : nullptr; }
int client_sendqueue_nodes(int cid) { return slot_ok(cid) ? ClientQueue[cid].nodes : 0; }

int remove_all_client_sendqueue(int cid)
{
    if (slot_ok(cid))
        queue_clear(ClientQueue[cid]);
    return 0;
}
int remove_all_binclient_sendqueue(int cid)
{
    if (slot_ok(cid))
        queue_clear(BinClientQueue[cid]);
    return 0;
}
int remove_all_zek_sendqueue(int slot)
{
    if (slot_ok(slot))
        queue_clear(ZekQueue[slot]);
    return 0;
}

int remove_all_panel_sendqueue()
{
    paced_clear(PanelQ);
    paced_clear(InitPanelQ);
    PanelSendInfo = 0;
    return 0;
}

int remove_all_proc_sendqueue()
{
    paced_clear(ProcQ);
    paced_clear(InitProcQ);
    ProcSendInfo = 0;
    Procsendcmd_top = InitProcsendcmd_top = nullptr;
    return 0;
}

int initial_panel_sendqueue()
{
    remove_all_panel_sendqueue();
    remove_all_proc_sendqueue();
    return 0;
}

int initial_panel_transfer_queue()
{
    pnl_remove_all_paneltmb();
    pnl_remove_all_ftrmq();
    return 0;
}

int remove_proc_sendqueue_hostspcfy(int host)
{
    for (const Paced *q : {&ProcQ, &InitProcQ}) {
        SendQueue_t *n = *q->top;
        // A node partly on the wire stays: its rest must follow its head.
        int partly = (q == &ProcQ) ? 1 : 2;
        if (n && ProcSendInfo == partly)
            n = n->next;
        while (n) {
            SendQueue_t *next = n->next;
            if (n->length > 2 && n->buf[2] == host)
                paced_unlink(*q, n);
            n = next;
        }
    }
    proc_tops();
    return 0;
}

int calculate_cs(int length, const unsigned char *block, uint32_t *sum)
{
    uint32_t s = 0;
    for (int i = 0; i < length; i++)
        s += block[i];
    *sum = s;
    return 0;
}

int convert_vqe_cm(int length, unsigned char *block)
{
    int pos = 0;
    while (pos + 2 < length) {
        int n = get_be16(block + pos);
        if (n < 3 || pos + 2 + n > length)
            break;
        if (block[pos + 3] == CLASS_VQE)
            block[pos + 5] = 255;
        pos += 2 + n;
    }
    return 0;
}

int create_real_senddata(int *length, unsigned char *f)
{
    int len = *length;
    if (len >= 6 && f[3] == CLASS_VQE) {
        if (f[5] == 0)
            *length = 0;
        return 0;
    }
    if (!(len >= 9 && f[2] == HOST_PANEL && f[3] == CLASS_PANEL && get_be16(f + 6) == 0x0004))
        return 0;
    static unsigned char out[CMD_WORK_SIZE];
    memcpy(out, f, 9);
    int o = 9, p = 9;
    int dropped = 0;
    while (p < len) {
        int remain = len - p;
        int cls = remain > 1 ? f[p + 1] : -1;
        int mlen;
        if (cls == CLASS_SWR || cls == CLASS_VQE)
            mlen = remain > 2 ? f[p + 2] + 3 : remain + 1;
        else if (cls == CLASS_PANEL)
            mlen = remain > 3 ? get_be16(f + p + 2) + 4 : remain + 1;
        else {
            Log_Output(3, LOGMOD_CREATE_REAL_SENDDATA, "create_real_senddata: illegal pid included [%d].", cls);
            dropped += remain;
            break;
        }
        if (mlen > remain) {
            // The embedded message runs past the frame: the rest is dropped.
            Log_Output(3, LOGMOD_CREATE_REAL_SENDDATA, "create_real_senddata: illegal pid included [%d].", cls);
            dropped += remain;
            break;
        }
        bool keep = cls != CLASS_VQE || f[p + 3] != 0;
        if (keep) {
            memcpy(out + o, f + p, static_cast<size_t>(mlen));
            o += mlen;
        } else {
            dropped += mlen;
        }
        p += mlen;
    }
    if (dropped > 0) {
        Log_Output(3, LOGMOD_CREATE_REAL_SENDDATA, "create_real_senddata: vqe ch. might have no information.\n");
        put_be16(out, static_cast<uint16_t>(get_be16(f) - dropped));
        put_be16(out + 4, static_cast<uint16_t>(get_be16(f + 4) - dropped));
        memcpy(f, out, static_cast<size_t>(o));
        *length = o;
    }
    return 0;
}

int add_to_sendqueue(int length, unsigned char *block, int mode)
{
    if ((procstatus_pnl & 1) == 0) {
        Log_Output(0, LOGMOD_ADD_TO_SENDQUEUE, "add_to_sendqueue: Panel Proc Status is CLOSE.");
        return 0;
    }
    if (mode == SENDQUE_MODE_FORCE)
        Log_Output(4, LOGMOD_ADD_TO_SENDQUEUE, "add_to_sendqueue: SENDQUE_MODE_FORCE");
    static unsigned char work[CMD_WORK_SIZE];
    int pos = 0;
    while (pos < length) {
        if (length - pos < 3) {
            Log_Output(3, LOGMOD_ADD_TO_SENDQUEUE, "add_to_sendqueue: frame cut short, [%d] bytes left.", length - pos);
            return -1;
        }
        int n = get_be16(block + pos);
        if (n == 0 || pos + 2 + n > length) {
            Log_Output(3, LOGMOD_ADD_TO_SENDQUEUE, "add_to_sendqueue: frame count [%d] does not fit the block.", n);
            return -1;
        }
        if (2 + n > CMD_WORK_SIZE) {
            Log_Output(3, LOGMOD_ADD_TO_SENDQUEUE, "add_to_sendqueue: frame count [%d] above [%d], frame refused.", n,
                       CMD_WORK_SIZE - 2);
            return -1;
        }
        const unsigned char *msg = block + pos + 2;
        uint8_t host = msg[0];
        const Paced *q = nullptr;
        bool init = mode == SENDQUE_MODE_INITREAD;
        if (host == HOST_PANEL) {
            q = init ? &InitPanelQ : &PanelQ;
        } else if ((host >= HOST_SWR1 && host <= HOST_VQE4) || (host >= HOST_SWR_BOTH && host <= HOST_VQE24)) {
            if (host_open(host, msg) || mode == SENDQUE_MODE_FORCE)
                q = init ? &InitProcQ : &ProcQ;
        } else {
            Log_Output(0, LOGMOD_ADD_TO_SENDQUEUE, "add_to_sendqueue: Illegal Host Id == [%d].", host);
            return -1;
        }
        if (q != nullptr) {
            int flen = n + 2;
            memcpy(work, block + pos, static_cast<size_t>(flen));
            create_real_senddata(&flen, work);
            if (flen > 0)
                paced_append(*q, work, flen);
        }
        pos += 2 + n;
    }
    proc_tops();
    return 0;
}

void sendqueue_initialize()
{
    for (int i = 0; i < SENDQUEUE_SLOTS; i++) {
        queue_clear(ClientQueue[i]);
        queue_clear(BinClientQueue[i]);
        queue_clear(ZekQueue[i]);
    }
}

int send_panel_command(SOCK_SET *s)
{
    int fd = s ? s->panel_fd : 0;
    return send_paced(PanelQ, InitPanelQ, fd, &PanelSendInfo, PanelNormal, PanelInit, LOGMOD_SEND_PANEL_COMMAND, false);
}

int send_proc_command(SOCK_SET *s)
{
    int fd = s ? s->proc_fd : 0;
    int r = send_paced(ProcQ, InitProcQ, fd, &ProcSendInfo, ProcNormal, ProcInit, LOGMOD_SEND_PROC_COMMAND, true);
    proc_tops();
    return r;
}

int send_client_command(SOCK_SET *s)
{
    if (s == nullptr) {
        Log_Output(4, LOGMOD_SEND_CLIENT_COMMAND, "send_client_command: Invalid pointer for SOCK_SET, p = %08X.", 0u);
        return -1;
    }
    // However long a client's queue grows, it keeps its connection and its
    // lines: what its socket does not take now goes at a later pass.
    for (int i = 0; i < SENDQUEUE_SLOTS - 1; i++)
        queue_send(ClientQueue[i], s->client_fd[i],
                   SlotTexts{"send_client_command", LOGMOD_SEND_CLIENT_COMMAND, true}, i);
    return 0;
}

int send_bin_command(SOCK_SET *s)
{
    if (s == nullptr)
        return -1;
    for (int i = 0; i < SENDQUEUE_SLOTS - 1; i++)
        queue_send(BinClientQueue[i], s->bin_client_fd[i],
                   SlotTexts{"send_bin_command", LOGMOD_SEND_BIN_COMMAND, false}, i);
    return 0;
}

int send_zek_command(SOCK_SET *s)
{
    if (s == nullptr) {
        Log_Output(4, LOGMOD_SEND_ZEK_COMMAND, "send_zek_command: Invalid pointer for SOCK_SET, p = %08X.", 0u);
        return -1;
    }
    for (int i = 0; i < SENDQUEUE_SLOTS - 1; i++)
        queue_send(ZekQueue[i], s->zek_fd[i], SlotTexts{"send_zek_command", LOGMOD_SEND_ZEK_COMMAND, false}, i);
    return 0;
}

int send_command(SOCK_SET *s)
{
    VD_Info.vd_now = gPnl_VdCount;
    // Without an initial read no walker sets the budget: the configured
    // one holds from the first field.
    if (InitInfo.InitialRead == 0)
        VD_Info.vd_sendsize = static_cast<uint32_t>(InitInfo.VSendByteCount > 0 ? InitInfo.VSendByteCount : 0);
    send_panel_command(s);
    send_proc_command(s);
    send_bin_command(s);
    send_client_command(s);
    send_zek_command(s);
    ifd_send_tolm_intcmd_tlmmain_command(s ? s->tlm_main.fd[1] : 0);
    ifd_send_tolm_intcmd_tlmpanel_command(s ? s->tlm_panel.fd[1] : 0);
    ifd_send_tolm_indxcmd_command(s ? s->tlm_ui.fd[1] : 0);
    VD_Info.vd_prev = VD_Info.vd_now;
    return 0;
}

int read_analogdata()
{
    if (InitInfo.AnalogDataPolling == 0 || Clientdmb_top == nullptr || Clientdmb_analogcnt <= 0 ||
        gPnl_VdCount == AnalogPoll_lastvd)
        return 0;
    static Clientdmb *cursor = nullptr;
    uint32_t now = gPnl_VdCount;
    uint32_t elapsed = now >= AnalogPoll_lastvd ? now - AnalogPoll_lastvd : now - AnalogPoll_lastvd - 1;
    bool in_list = false;
    for (Clientdmb *b = Clientdmb_top; b != nullptr && !in_list; b = b->next)
        in_list = b == cursor;
    if (!in_list)
        cursor = Clientdmb_top;
    int n = Clientdmb_analogcnt;
    int a = InitInfo.AnalogDataPollingAdjustCmd;
    int wmax = InitInfo.AnalogDataPollingWaitVdMax;
    int polls;
    if (n >= a) {
        polls = a > 0 ? n / a + 1 : InitInfo.AnalogDataPollingCmdNum;
    } else {
        int wait = n >= wmax ? 1 : (a / n > wmax ? wmax : a / n);
        if (wait < 1)
            wait = 1;
        if (elapsed < static_cast<uint32_t>(wait))
            return 0;
        polls = 1;
    }
    AnalogPoll_lastvd = now;
    int visited = 0;
    int total = 0;
    for (Clientdmb *b = Clientdmb_top; b != nullptr; b = b->next)
        total++;
    while (polls > 0 && visited < total) {
        Clientdmb *b = cursor != nullptr ? cursor : Clientdmb_top;
        cursor = b->next != nullptr ? b->next : Clientdmb_top;
        visited++;
        if (b->scvindex == -1 || (b->strp != nullptr && b->strp->oneshot != 0))
            continue;
        add_to_sendqueue(b->length, b->cmd_array, SENDQUE_MODE_NORMAL);
        polls--;
    }
    return 0;
}
