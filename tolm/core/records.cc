#include "tolm/core/records.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

#include "common/panel_env.h"
#include "tolm/core/channel.h"
#include "tolm/core/log.h"
#include "tolm/core/strutil.h"
#include "tolm/core/workers.h"
#include "tolm/files/fmem_notice.h"
#include "tolm/ftp/ftp_session.h"
#include "tolm/ftp/route.h"
#include "tolm/panel/panel_xfer.h"
#include "tolm/requests/queue.h"
#include "tolm/requests/requests.h"

// Reads once and hands every whole record to `handle`. `who` names the
// reader in the log texts.
template <typename F>
static int read_records(int fd, TlmRecvBuf &rb, const char *who, F handle)
{
    size_t cap = TLM_RECVBUF_SIZE - rb.held;
    ssize_t n = recv(fd, rb.data + rb.held, cap, 0);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return 0;
    if (n < 0 || (n == 0 && cap > 0)) {
        printf("[%d] %s: connection on socket [%d] might be closed.\n", getpid(), who, fd);
        Log_Output(2, MOD_REC, "[%d] %s: connection on socket [%d] might be closed.", getpid(), who, fd);
        return TLM_PEER_GONE;
    }
    if (n == 0) {
        rb.held = 0;
        return 0;
    }
    size_t total = rb.held + static_cast<size_t>(n);
    size_t pos = 0;
    while (total - pos > 0) {
        if (total - pos < TLM_QUEUE_RECORD_SIZE) {
            Log_Output(2, MOD_REC,
                       "[%d] %s: rest of data == [%d] bytes, commands must to be continued, wait next packet.",
                       getpid(), who, static_cast<int>(total - pos));
            break;
        }
        TlmQueueRecord rec;
        memcpy(&rec, rb.data + pos, sizeof rec);
        pos += TLM_QUEUE_RECORD_SIZE;
        if (handle(&rec) == -1) {
            pos = total;
            break;
        }
    }
    size_t rest = total - pos;
    if (rest > 0 && pos > 0)
        memmove(rb.data, rb.data + pos, rest);
    rb.held = rest;
    return 0;
}

int recv_child_command(Tolm_SockSet_t *ctx, int fd, int childid)
{
    if (childid < 0 || childid >= CHILD_NUM)
        return TLM_PEER_GONE;
    return read_records(fd, child_recvbuf[childid], "recv_child_command", [&](TlmQueueRecord *rec) {
        if (rec_uid(rec) == 0) {
            for (int i = 0; i < 3; i++)
                printf("\a[%d] recv_child_command: tlmqp->unique_id[%08lX], fd [%d].\n", getpid(), 0UL, fd);
        }
        if (childid >= CHILD_FIO)
            tlmmain_touch_fio_clock(childid);
        int r = process_child_command(ctx, fd, rec, childid);
        if (r == -1)
            Log_Output(2, MOD_REC, "[%d] recv_child_command: process_child_command, returns -1, ignore this packet.",
                       getpid());
        return r;
    });
}

int tolm_recv_parent_command(TlmChild *entry, int fd, TlmRecordHandler handler)
{
    return read_records(fd, child_recvbuf[0], "tolm_recv_parent_command", [&](TlmQueueRecord *rec) {
        Log_Output(2, MOD_REC,
                   "[%d] tolm_recv_parent_command: tlmqp == cid[%u], unique_id[%08lX], cancel_id[%08lX], "
                   "index[%08lX], status [%d], reply_status[%d], reply_option[%d].",
                   getpid(), rec->cid, static_cast<unsigned long>(rec_uid(rec)),
                   static_cast<unsigned long>(rec_cancel_id(rec)), static_cast<unsigned long>(rec_index(rec)),
                   rec->status, rec->reply_status, rec->reply_option);
        int r = handler(entry, rec);
        if (r == -1)
            Log_Output(2, MOD_REC, "[%d] tolm_recv_parent_command: process_func returns -1, ignore this packet.",
                       getpid());
        return r;
    });
}

// The main-queue entry a report belongs to: same id and client, else the
// first with the same id.
static TlmQueueRecord *find_main_entry(const TlmQueueRecord *rec)
{
    uint32_t id = rec_uid(rec);
    TlmQueueRecord *first = nullptr;
    for (TlmQueueNode *p = tlmqueue; p; p = p->next) {
        if (rec_uid(&p->rec) != id)
            continue;
        if (p->rec.cid == rec->cid)
            return &p->rec;
        if (first == nullptr)
            first = &p->rec;
    }
    return first;
}

int process_child_command(Tolm_SockSet_t *ctx, int fd, TlmQueueRecord *rec, int childid)
{
    (void)childid;
    if (rec_index(rec) == INDX_FILE_HEARTBEAT) {
        int n = rec->unique_id[3] & 0x7F;
        if (n >= CHILD_NUM) {
            Log_Output(3, MOD_REC, "[%d] process_child_command: heartbeat of unknown child [%d].", getpid(), n);
            return 0;
        }
        gettimeofday(&g_pre_time[n], nullptr);
        Log_Output(1, MOD_REC, "[%d] process_child_command: recv INDX_FILE_HEARTBEAT from child[%d].", getpid(), n);
        return 0;
    }
    if (tlmqueue == nullptr) {
        printf("[%d] process_child_command: no queue exist.\n", getpid());
        Log_Output(1, MOD_REC, "[%d] process_child_command: no queue exist.", getpid());
        return -1;
    }
    TlmQueueRecord *entry = find_main_entry(rec);
    if (entry == nullptr) {
        printf("\a\n[%d] process_child_command: no queue found for ACK_NO [%08lX], fd [%d].\n", getpid(),
               static_cast<unsigned long>(rec_uid(rec)), fd);
        return 0;
    }
    int cid = rec->cid;
    switch (rec->status) {
    case FILEXFER_CANCELED:
    case FILEXFER_END:
    case FILEXFER_ERROR:
    case 8: {
        if (rec_index(rec) == INDX_FILE_FMEM_OLDPUT) {
            bool later = false;
            for (const TlmQueueRecord *p = tlmqueue_next(entry); p; p = tlmqueue_next(p))
                if (rec_index(p) == INDX_FILE_FMEM_OLDPUT)
                    later = true;
            if (later) {
                Log_Output(1, MOD_REC, "[%d] process_child_command: no need to update fmem control table.", getpid());
            } else {
                Log_Output(1, MOD_REC, "[%d] process_child_command: need to update fmem control table.", getpid());
                fmem_update_ctrltbl(ctx);
            }
        }
        tlmmain_send_ui_status(cid, rec_index(rec), rec_uid(rec), rec->reply_option & 0xFF, rec->reply_status & 0xFF);
        TlmQueueNode *n = reinterpret_cast<TlmQueueNode *>(entry);
        // Remove exactly the matched entry (ids of different clients may agree).
        if (n->prev)
            n->prev->next = n->next;
        else
            tlmqueue = n->next;
        if (n->next)
            n->next->prev = n->prev;
        else
            tlmqueue_last = n->prev;
        lqp_free(n);
        break;
    }
    case FILEXFER_PROGRESS:
        tlmmain_send_ui_status(cid, rec_index(rec), rec_uid(rec), rec->reply_option & 0xFF, rec->reply_status & 0xFF);
        break;
    case FILEXFER_ROUTE:
        tlmmain_send_ui_status(cid, rec_index(rec), rec_uid(rec), rec->reply_option & 0xFF, rec->route);
        break;
    default:
        break;
    }
    return 0;
}

static uint32_t addr_of_record(const TlmQueueRecord *rec, char *dotted, size_t size)
{
    snprintf(dotted, size, "%u.%u.%u.%u", rec->unique_id[0], rec->unique_id[1], rec->unique_id[2],
             rec->unique_id[3]);
    return 0;
}

static void worker_ipaddr(TlmChild *entry, TlmQueueRecord *rec)
{
    char dotted[32];
    addr_of_record(rec, dotted, sizeof dotted);
    if (decode_ipstring(gp, dotted) == 0)
        cal_datalan_hostinfo(gp);
    (void)entry;
}

int process_ktrvqe_command(TlmChild *entry, TlmQueueRecord *rec)
{
    switch (rec_index(rec)) {
    case INDX_FILE_TRANSFER:
    case INDX_FILE_FMEM_PUT:
    case INDX_FILE_FMEM_GET: {
        printf("[%d] process_ktrvqe_command: recv INDX_FILE_TRANSFER.\n", getpid());
        Log_Output(2, MOD_REC, "[%d] process_ktrvqe_command: recv INDX_FILE_TRANSFER.", getpid());
        char p[257];
        tlm_strncpy(p, rec->srcpath, sizeof p);
        int kind = TLMQ_KIND_NORMAL;
        if (strstr(p, ".SFT") || strstr(p, ".Sft") || strstr(p, ".sft")) {
            kind = TLMQ_KIND_TAIL;
        } else if (strstr(p, "STATUS.DAT")) {
            kind = TLMQ_KIND_TOP;
            Log_Output(2, MOD_REC, "[%d] process_ktrvqe_command: add to top of the transfer queue.", getpid());
        }
        tlmqueue_insert_copy(kind, rec);
        return 0;
    }
    case INDX_FILE_TRANSFERCANCEL: {
        uint32_t id = rec_cancel_id(rec);
        TlmQueueRecord *e = tlmmain_search_tlmqueue(tlmqueue, id);
        if (e == nullptr) {
            printf("[%d] process_ktrvqe_command: no queue found for CANCEL unique_id [%08lX].\n", getpid(),
                   static_cast<unsigned long>(id));
            Log_Output(1, MOD_REC, "[%d] process_ktrvqe_command: no queue found for CANCEL unique_id [%08lX].",
                       getpid(), static_cast<unsigned long>(id));
        } else if (e->status == FILEXFER_WAIT_START) {
            e->reply_status = TOLM_STAT_OK_CANCELED;
            e->status = FILEXFER_CANCELED;
            Log_Output(1, MOD_REC, "[%d] process_ktrvqe_command: found for CANCEL unique_id [%08lX].", getpid(),
                       static_cast<unsigned long>(id));
        } else if (e->status >= FILEXFER_STARTED && e->status <= FILEXFER_WAIT_END) {
            Log_Output(1, MOD_REC, "[%d] process_ktrvqe_command: found for CANCEL unique_id [%08lX], but already on "
                                   "transfer.",
                       getpid(), static_cast<unsigned long>(id));
            if (Paneltmb != nullptr)
                tlmpanel_handle_cancelrequest(entry, e);
        } else {
            Log_Output(1, MOD_REC, "[%d] process_ktrvqe_command: found for CANCEL unique_id [%08lX]. FILEXFER status "
                                   "is [%d].",
                       getpid(), static_cast<unsigned long>(id), e->status);
        }
        return 0;
    }
    case INDX_FILE_IPADDRNOTIFY:
        printf("[%d] process_ktrvqe_command: recv INDX_FILE_IPADDRNOTIFY.\n", getpid());
        Log_Output(1, MOD_REC, "[%d] process_ktrvqe_command: recv INDX_FILE_IPADDRNOTIFY.", getpid());
        worker_ipaddr(entry, rec);
        ktrvqe_ipaddr_update(entry);
        Log_Output(1, MOD_REC, "[%d] process_ktrvqe_command: Data LAN ipstr[%s], hostname[%s], FM LAN ipstr[%s].",
                   getpid(), entry->ipstr, entry->hostname, ftpinfo.fmlan_addr);
        return 0;
    case INDX_FILE_PROCSTATUSNOTIFY:
    case INDX_FILE_PROCSTATUSNOTIFY_2:
        return tolm_handle_procstatusnotify(entry, rec);
    case INDX_FILE_SWR_FUNCLISTNOTIFY:
        return tolm_handle_funclistnotify(entry, rec);
    case INDX_FILE_FM_DATA_PORT_DISABLE:
        return tolm_handle_fmdataportdisable(entry, rec);
    case INDX_FILE_FM_PORT_STATUS:
        return tolm_handle_fmem_port_status(entry, rec);
    default:
        return -1;
    }
}

int process_fio_command(TlmChild *entry, TlmQueueRecord *rec)
{
    switch (rec_index(rec)) {
    case INDX_FILE_IPADDRNOTIFY:
        Log_Output(1, MOD_REC, "[%d] process_fio_command: recv INDX_FILE_IPADDRNOTIFY.", getpid());
        worker_ipaddr(entry, rec);
        tlm_strncpy(ftpinfo.host_addr, entry->ipstr, sizeof ftpinfo.host_addr);
        return 0;
    case INDX_FILE_PROCSTATUSNOTIFY:
        Log_Output(1, MOD_REC, "[%d] process_fio_command: recv INDX_FILE_PROCSTATUSNOTIFY.", getpid());
        return 0;
    default:
        tlmqueue_insert_copy(TLMQ_KIND_NORMAL, rec);
        return 0;
    }
}

int tolm_handle_procstatusnotify(TlmChild *entry, TlmQueueRecord *rec)
{
    uint16_t status, host;
    memcpy(&status, rec->unique_id, 2);
    memcpy(&host, rec->unique_id + 2, 2);
    Log_Output(1, MOD_REC, "[%d] tolm_handle_procstatusnotify: recv Proc. status notify.(0x08lx)", getpid());
    if (host != entry->childid) {
        printf("[%d] tolm_handle_procstatusnotify: INDX_FILE_PROCSTATUSNOTIFY, invalid hostid [%d] != childid [%d].\n",
               getpid(), host, entry->childid);
        Log_Output(2, MOD_REC,
                   "[%d] tolm_handle_procstatusnotify: INDX_FILE_PROCSTATUSNOTIFY, invalid hostid [%d] != childid "
                   "[%d].",
                   getpid(), host, entry->childid);
        return -1;
    }
    entry->procstatus = static_cast<uint8_t>(status);
    fmfirst_conn = 0;
    Log_Output(2, MOD_REC, "tolm_handle_procstatusnotify: host [%d], procstatus [%d].", host, status);
    if (rec_index(rec) == INDX_FILE_PROCSTATUSNOTIFY_2)
        return 0;
    for (int st : {FILEXFER_STARTED, FILEXFER_WAIT_RESULT, FILEXFER_WAIT_END}) {
        while (is_paneltmb_exist(PIP_FILEXFER) || is_paneltmb_exist(PIP_OPERATE_DEVICE)) {
            TlmQueueRecord *e = read_tlmqueue_bystatus(tlmqueue, st);
            if (e == nullptr)
                break;
            tlmpanel_handle_cancelrequest(entry, e);
            if (e->status == static_cast<uint16_t>(st))
                break; // nothing changed: do not spin on it
        }
    }
    if (tlmqueue != nullptr) {
        Log_Output(1, MOD_REC, "[%d] tolm_handle_procstatusnotify: remove_tlmqueue_all.", getpid());
        remove_tlmqueue_all(-1, TOLM_STAT_ERROR_SRVNOTRESPOND);
    }
    return 0;
}

int tlmpanel_handle_cancelrequest(TlmChild *entry, TlmQueueRecord *rec)
{
    (void)entry;
    PaneltmbNode *node = is_paneltmb_exist(PIP_FILEXFER);
    if (node) {
        auto *c = static_cast<PnlFileXferCtx *>(node->context);
        if (c == nullptr || c->filename[0] == '\0') {
            pnl_remove_paneltmb(PIP_FILEXFER);
            Log_Output(2, MOD_REC, "tlmpanel_handle_cancelrequest: illegal pointer for context, no information "
                                   "available about target file.");
            return -1;
        }
        if (c->fd != 0) {
            close(c->fd);
            c->fd = 0;
        }
        if (c->direction == FTP_DIRECTION_GET) {
            Log_Output(1, MOD_REC, "[%d] tlmpanel_handle_cancelrequest: unlink [%s].", getpid(), c->filename);
            tlm_unlink(c->filename);
        } else {
            Log_Output(1, MOD_REC, "[%d] tlmpanel_handle_cancelrequest: no need to unlink [%s].", getpid(),
                       c->filename);
        }
        pnl_remove_paneltmb(PIP_FILEXFER);
    } else if (is_paneltmb_exist(PIP_OPERATE_DEVICE)) {
        Log_Output(2, MOD_REC, "tlmpanel_handle_cancelrequest: PIP_OPERATE_DEVICE exist, so delete it.");
        pnl_remove_paneltmb(PIP_OPERATE_DEVICE);
    } else {
        Log_Output(1, MOD_REC, "tlmpanel_handle_cancelrequest: no PIP_OPERATE_DEVICE available in Paneltmb.");
        return 0;
    }
    Log_Output(1, MOD_REC, "[%d] tlmpanel_handle_cancelrequest: removed Paneltmb.", getpid());
    rec->reply_status = TOLM_STAT_OK_CANCELED;
    rec->status = FILEXFER_CANCELED;
    Log_Output(1, MOD_REC, "[%d] tlmpanel_handle_cancelrequest: cancel succeeded.", getpid());
    return 0;
}

static void queue_procstatus(int hostid, int status, uint32_t index)
{
    TlmQueueRecord r;
    memset(&r, 0, sizeof r);
    rec_set_index(&r, index);
    uint16_t s = static_cast<uint16_t>(status), h = static_cast<uint16_t>(hostid);
    memcpy(r.unique_id, &s, 2);
    memcpy(r.unique_id + 2, &h, 2);
    r.target = h;
    tlm_sendqueue_add_record(hostid, &r);
}

int tlmmain_handle_procstatusnotify(int count, const uint8_t *frame)
{
    if (count < 5) {
        Log_Output(3, MOD_REC, "tlmmain_handle_procstatusnotify: short frame, length == [%d].", count);
        return -1;
    }
    int h = frame[5], s = frame[6];
    if (h > 6)
        return 0;
    gp->child[h].procstatus = static_cast<uint8_t>(s);
    queue_procstatus(h, s, h == 0 ? INDX_FILE_PROCSTATUSNOTIFY : INDX_FILE_PROCSTATUSNOTIFY_2);
    return 0;
}

int tlmmain_send_procstatus(int hostid, int status)
{
    if (hostid < 0 || hostid > 6)
        return -1;
    queue_procstatus(hostid, status, INDX_FILE_PROCSTATUSNOTIFY);
    Log_Output(2, MOD_REC, "[%d] tlmmain_send_procstatus: hostid [%d], procstatus [%d].", getpid(), hostid, status);
    return 0;
}

int tlmmain_handle_ipaddrnotify(int count, const uint8_t *frame)
{
    if (count < 7) {
        Log_Output(3, MOD_REC, "tlmmain_handle_ipaddrnotify: short frame, length == [%d].", count);
        return -1;
    }
    char dotted[32];
    snprintf(dotted, sizeof dotted, "%u.%u.%u.%u", frame[5], frame[6], frame[7], frame[8]);
    if (decode_ipstring(gp, dotted) < 0)
        return -1;
    cal_datalan_hostinfo(gp);
    for (int n = 0; n < CHILD_NUM; n++) {
        if (!gp->child[n].active)
            continue;
        TlmQueueRecord r;
        memset(&r, 0, sizeof r);
        rec_set_index(&r, INDX_FILE_IPADDRNOTIFY);
        memcpy(r.unique_id, frame + 5, 4);
        r.target = static_cast<uint16_t>(n);
        tlm_sendqueue_add_record(n, &r);
    }
    return 0;
}

// Sends the nodes of one send list; false when the list must wait.
static bool flush_list(int slot, int fd, const char *who)
{
    while (tlmsendqueue[slot]) {
        TlmSendNode *n = tlmsendqueue[slot];
        ssize_t r = send(fd, n->data, n->length, MSG_NOSIGNAL);
        if (r <= 0) {
            printf("[%d] %s: ERROR on send() returns [%d]. wait %d msec.\n", getpid(), who, static_cast<int>(r), 100);
            Log_Output(2, MOD_REC, "[%d] %s: ERROR on send() returns [%d]. wait %d msec.", getpid(), who,
                       static_cast<int>(r), 100);
            lqp_wait_msec(100);
            return false;
        }
        if (r < n->length) {
            Log_Output(2, MOD_REC, "[%d] %s: nsend [%d] != length [%d] on send().", getpid(), who, static_cast<int>(r),
                       n->length);
            memmove(n->data, n->data + r, n->length - static_cast<size_t>(r));
            n->length = static_cast<uint16_t>(n->length - r);
            return false;
        }
        tlm_sendqueue_free_node(slot, n);
    }
    return true;
}

int send_child_command(Tolm_SockSet_t *ctx)
{
    for (int n = 0; n < CHILD_NUM; n++) {
        if (tlmsendqueue[n] == nullptr)
            continue;
        if (ctx->child[n].fd == 0) {
            printf("[%d] send_child_command: p->child[%u].fd is not valid, could not send data. keep data.\n",
                   getpid(), n);
            continue;
        }
        flush_list(n, ctx->child[n].fd, "send_child_command");
    }
    return 0;
}

int tolm_send_parent_command(int fd)
{
    if (fd <= 0) {
        printf("[%d] tolm_send_parent_command: Invalid socket for send command.\n", getpid());
        return -1;
    }
    for (TlmSendNode *n = tlmsendqueue[0]; n; n = n->next) {
        if (n->length == TLM_QUEUE_RECORD_SIZE && get_be32(n->data + 440) == 0) {
            for (int i = 0; i < 3; i++) {
                printf("[%d] tolm_send_parent_command: qid == 0.\n", getpid());
                if (i < 2)
                    lqp_wait_msec(panel_scaled_ms(1000));
            }
        }
    }
    return flush_list(0, fd, "tolm_send_parent_command") ? 0 : -1;
}
