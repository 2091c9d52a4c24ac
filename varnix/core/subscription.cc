// Client subscriptions: one block per distinct read command, one entry per
// distinct path text, and the notification pass that turns mirror changes
// into lines for every subscriber.
#include "varnix/core/subscription.h"

#include "common/framing.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/statusreport.h"
#include "varnix/core/vqenotice.h"
#include "varnix/core/util.h"

#include <cstdio>
#include <cstring>

Clientdmb *Clientdmb_top = nullptr;
uint32_t TallyPass = 0;
int32_t Clientdmb_analogcnt = 0;
ClientCmdData_t Knobdmb[5];

namespace {

Clientdmb *Clientdmb_last = nullptr;
uint32_t TallyLastVd = 0;
char TallyValue[TALLY_VALUE_SIZE];
char LineBuf[CMD_WORK_SIZE];
unsigned char QueryBuf[CMD_WORK_SIZE];

bool cid_ok(int cid) { return cid >= 0 && cid < CDMB_CLIENTS; }

// Applies one access mode to every frame of a block, by host id.
int tallybuf_access(int mode, int length, const unsigned char *block)
{
    int pos = 0;
    while (pos + 2 < length) {
        int n = get_be16(block + pos);
        if (n == 0 || pos + 2 + n > length)
            break;
        // The access functions may write into a read query: give them a copy.
        memcpy(QueryBuf, block + pos + 2, static_cast<size_t>(n));
        switch (QueryBuf[0]) {
        case HOST_PANEL:
            panel_bridgefunc_bufaccess(mode, QueryBuf);
            break;
        case HOST_SWR1:
        case HOST_SWR2:
        case HOST_SWR_BOTH:
            ktr_bridgefunc_bufaccess(mode, QueryBuf);
            break;
        case HOST_VQE1:
        case HOST_VQE2:
        case HOST_VQE3:
        case HOST_VQE4:
        case HOST_VQE13:
        case HOST_VQE24:
            vqe_bridgefunc_bufaccess(mode, QueryBuf);
            break;
        default:
            break;
        }
        pos += 2 + n;
    }
    return 0;
}

void unlink_entry(Clientdmb *b, ClientReqDataQueue_t *e)
{
    if (e->prev)
        e->prev->next = e->next;
    else
        b->strp = e->next;
    if (e->next)
        e->next->prev = e->prev;
    if (e->strp)
        ifd_free(e->strp);
    ifd_free(e);
}

void unlink_block(Clientdmb *b)
{
    if (b->prev)
        b->prev->next = b->next;
    else
        Clientdmb_top = b->next;
    if (b->next)
        b->next->prev = b->prev;
    else
        Clientdmb_last = b->prev;
    if (b->scvindex != -1 && Clientdmb_analogcnt > 0)
        Clientdmb_analogcnt--;
    ifd_free(b);
}

// The entry has lost its last client: lower the counts, tell its encoder,
// free it (and the block when it was the last entry).
bool end_entry(Clientdmb *b, ClientReqDataQueue_t *e, const ClientCmdData_t *given, int length,
               unsigned char *block)
{
    if (length > 0)
        sub_refcount_from_tallybuf(length, block);
    if (e->encfunc != nullptr) {
        static ClientCmdData_t rec;
        static CmdString_t row;
        memset(&rec, 0, sizeof rec);
        memset(&row, 0, sizeof row);
        row.encfunc = e->encfunc;
        row.decfunc = e->decfunc;
        row.cmd1 = e->cmd1;
        row.cmd2 = e->cmd2;
        row.scvindex = b->scvindex;
        rec.cmdargp = &row;
        rec.cmdid = CMDID_LASTREF;
        rec.cid = given ? given->cid : 0;
        rec.ea = given ? given->ea : e->ea;
        rec.vqe_chinfo = given ? given->vqe_chinfo : e->vqe_chinfo;
        rec.vqe_sendcm = given ? given->vqe_sendcm : e->vqe_sendcm;
        rec.sendhostinfo = given ? given->sendhostinfo : e->sendhostinfo;
        rec.hostinfo = given ? given->hostinfo : e->hostinfo;
        rec.keyid = e->keyid;
        rec.num_arg1 = e->num_arg1;
        rec.num_arg2 = e->num_arg2;
        if (e->strp)
            ifd_strncpy(rec.arg, e->strp, sizeof rec.arg);
        CmdData *list = nullptr;
        e->encfunc(&rec, &list);
        cmddata_free(&list);
    }
    unlink_entry(b, e);
    if (b->strp != nullptr)
        return false;
    unlink_block(b);
    return true;
}

} // namespace

int add_refcount_to_tallybuf(int length, unsigned char *block) { return tallybuf_access(ADD_REFCOUNT, length, block); }
int sub_refcount_from_tallybuf(int length, unsigned char *block)
{
    return tallybuf_access(SUB_REFCOUNT, length, block);
}
int sub_sendcount_from_tallybuf(int length, unsigned char *block)
{
    return tallybuf_access(SUB_SENDCOUNT, length, block);
}

int add_to_cdmb(ClientCmdData_t *rec, int length, unsigned char *block)
{
    if (rec == nullptr || !cid_ok(rec->cid) || length < 0 || length > CDMB_CMD_SIZE)
        return -1;
    const CmdString_t *row = rec->cmdargp;
    int16_t scv = row ? row->scvindex : -1;
    uint32_t bit = 1u << rec->cid;
    bool oneshot = rec->cmdid == CMDID_GET || rec->cmdid == CMDID_READ;
    uint32_t sum = 0;
    calculate_cs(length, block, &sum);
    Clientdmb *b = nullptr;
    for (Clientdmb *p = Clientdmb_top; p != nullptr; p = p->next)
        if (p->cmd_cs == sum && p->length == length && memcmp(p->cmd_array, block, static_cast<size_t>(length)) == 0) {
            b = p;
            break;
        }
    ClientReqDataQueue_t *e = nullptr;
    if (b != nullptr)
        for (ClientReqDataQueue_t *q = b->strp; q != nullptr; q = q->next)
            if (q->strp != nullptr && strcmp(q->strp, rec->arg) == 0) {
                e = q;
                break;
            }
    if (e != nullptr) {
        if (oneshot) {
            if (!(e->cid & bit)) {
                e->oneshot |= bit;
                e->oneshot_count[rec->cid] = 1;
            }
        } else if (e->oneshot & bit) {
            e->oneshot &= ~bit;
            e->oneshot_count[rec->cid] = 0;
        }
        e->cid |= bit;
        if (b->scvindex == -1 && scv != -1)
            b->scvindex = scv;
        show_cdmb_info();
        return 0;
    }
    if (b == nullptr) {
        b = static_cast<Clientdmb *>(ifd_calloc(1, static_cast<int>(sizeof(Clientdmb))));
        memcpy(b->cmd_array, block, static_cast<size_t>(length));
        b->cmd_cs = sum;
        b->length = static_cast<uint16_t>(length);
        b->needrefresh = rec->needrefresh;
        b->needread = 0;
        b->scvindex = scv;
        if (scv != -1)
            Clientdmb_analogcnt++;
        b->prev = Clientdmb_last;
        if (Clientdmb_last)
            Clientdmb_last->next = b;
        else
            Clientdmb_top = b;
        Clientdmb_last = b;
    }
    e = static_cast<ClientReqDataQueue_t *>(ifd_calloc(1, static_cast<int>(sizeof(ClientReqDataQueue_t))));
    size_t alen = strlen(rec->arg) + 1;
    e->strp = static_cast<char *>(ifd_malloc(static_cast<int>(alen)));
    memcpy(e->strp, rec->arg, alen);
    e->cid = bit;
    if (oneshot) {
        e->oneshot = bit;
        e->oneshot_count[rec->cid] = 1;
    }
    if (row) {
        e->encfunc = row->encfunc;
        e->decfunc = row->decfunc;
        e->cmd1 = row->cmd1;
        e->cmd2 = row->cmd2;
    }
    e->ea = rec->ea;
    e->num_arg1 = rec->num_arg1;
    e->num_arg2 = rec->num_arg2;
    e->vqe_chinfo = rec->vqe_chinfo;
    e->vqe_sendcm = rec->vqe_sendcm;
    e->sendhostinfo = rec->sendhostinfo;
    e->hostinfo = rec->hostinfo;
    e->keyid = rec->keyid;
    ClientReqDataQueue_t **tail = &b->strp;
    ClientReqDataQueue_t *prev = nullptr;
    while (*tail) {
        prev = *tail;
        tail = &(*tail)->next;
    }
    e->prev = prev;
    *tail = e;
    if (length > 0)
        add_refcount_to_tallybuf(length, block);
    if (row && row->encfunc) {
        static ClientCmdData_t copy;
        copy = *rec;
        copy.cmdid = CMDID_FIRSTREF;
        CmdData *list = nullptr;
        row->encfunc(&copy, &list);
        cmddata_free(&list);
    }
    show_cdmb_info();
    return 0;
}

int remove_from_cdmb(ClientCmdData_t *rec, int length, unsigned char *block)
{
    if (rec == nullptr || !cid_ok(rec->cid))
        return -1;
    uint32_t bit = 1u << rec->cid;
    if (Clientdmb_top == nullptr) {
        Log_Output(0, LOGMOD_REMOVE_FROM_CDMB, "remove_from_cdmb: could not found same queue.");
        return -1;
    }
    if (rec->cmdargp == nullptr && rec->arg[0] == '\0') {
        // The client has gone: every path it held.
        Clientdmb *b = Clientdmb_top;
        while (b != nullptr) {
            Clientdmb *bnext = b->next;
            bool freed = false;
            ClientReqDataQueue_t *e = b->strp;
            while (e != nullptr && !freed) {
                ClientReqDataQueue_t *enext = e->next;
                if (e->strp == nullptr) {
                    unlink_entry(b, e);
                } else if (e->cid & bit) {
                    e->cid &= ~bit;
                    e->oneshot &= ~bit;
                    e->oneshot_count[rec->cid] = 0;
                    if (e->cid == 0)
                        freed = end_entry(b, e, nullptr, b->length, b->cmd_array);
                }
                e = enext;
            }
            if (!freed && b->strp == nullptr)
                unlink_block(b);
            b = bnext;
        }
        show_cdmb_info();
        return 0;
    }
    for (Clientdmb *b = Clientdmb_top; b != nullptr; b = b->next) {
        for (ClientReqDataQueue_t *e = b->strp; e != nullptr; e = e->next) {
            if (e->strp == nullptr || strcmp(e->strp, rec->arg) != 0)
                continue;
            e->cid &= ~bit;
            e->oneshot &= ~bit;
            e->oneshot_count[rec->cid] = 0;
            if (e->cid != 0)
                break; // others still hold it: on to the next block
            end_entry(b, e, rec, length > 0 ? length : b->length, length > 0 ? block : b->cmd_array);
            show_cdmb_info();
            return 0;
        }
    }
    Log_Output(0, LOGMOD_REMOVE_FROM_CDMB, "remove_from_cdmb: could not found same queue.");
    return -1;
}

int remove_client_subscriptions(int cid)
{
    static ClientCmdData_t record;
    memset(&record, 0, sizeof record);
    record.cid = cid;
    record.cmdid = CMDID_REMOVE;
    if (Clientdmb_top == nullptr)
        return 0;
    return remove_from_cdmb(&record, 0, nullptr);
}

void cdmb_clear_all()
{
    while (Clientdmb_top != nullptr) {
        Clientdmb *b = Clientdmb_top;
        while (b->strp)
            unlink_entry(b, b->strp);
        unlink_block(b);
    }
    Clientdmb_analogcnt = 0;
}

int add_to_knobdmb(ClientCmdData_t *rec)
{
    if (rec == nullptr || rec->knobid > 4)
        return -1;
    Knobdmb[rec->knobid] = *rec;
    return 0;
}

namespace {

// The one-shot step of an entry that has had its turn: every get or read
// subscriber's count goes down by one, and at 0 its subscription ends.
// True when that freed the entry's whole block.
bool oneshot_step(Clientdmb *b, ClientReqDataQueue_t *e)
{
    uint32_t shots = e->oneshot;
    for (int c = 0; c < CDMB_CLIENTS && shots != 0; c++) {
        if (!(shots & (1u << c)))
            continue;
        if (e->oneshot_count[c] > 0)
            e->oneshot_count[c]--;
        if (e->oneshot_count[c] != 0)
            continue;
        e->oneshot &= ~(1u << c);
        static ClientCmdData_t rec;
        memset(&rec, 0, sizeof rec);
        ifd_strncpy(rec.arg, e->strp, sizeof rec.arg);
        rec.cid = c;
        static CmdString_t zero_row;
        rec.cmdargp = &zero_row;
        bool last_entry = b->strp == e && e->next == nullptr;
        bool last_client = (e->cid & ~(1u << c)) == 0;
        remove_from_cdmb(&rec, b->length, b->cmd_array);
        if (last_client)
            return last_entry; // the entry is gone
    }
    return false;
}

} // namespace

int read_tallydata()
{
    int interval = InitInfo.ReadTallyDataInterval;
    if (interval >= 1) {
        uint32_t now = gPnl_VdCount;
        uint32_t fields = now >= TallyLastVd ? now - TallyLastVd : now - TallyLastVd - 1;
        if (fields < static_cast<uint32_t>(interval))
            return 0;
        TallyLastVd = now;
    } else {
        TallyLastVd = gPnl_VdCount;
    }
    TallyPass++;
    Clientdmb *b = Clientdmb_top;
    while (b != nullptr) {
        Clientdmb *bnext = b->next;
        memset(TallyValue, 0, sizeof TallyValue);
        if (b->strp == nullptr)
            Log_Output(3, LOGMOD_READ_TALLYDATA,
                       "read_tallydata: No strp available, Invalid ClientReqDataQueue_t must be refered.");
        ClientReqDataQueue_t *e = b->strp;
        bool block_gone = false;
        while (e != nullptr && !block_gone) {
            ClientReqDataQueue_t *enext = e->next;
            if (e->decfunc == nullptr) {
                if (!e->nodec_told)
                    Log_Output(3, LOGMOD_READ_TALLYDATA,
                               "read_tallydata: No [decfunc] available, Invalid CmdString_t must be refered.");
                e->nodec_told = true;
                // Nothing can ever be told on this path: a get or read of
                // it has had its turn.
                block_gone = oneshot_step(b, e);
                e = enext;
                continue;
            }
            TallyValue[0] = '\0';
            int r = e->decfunc(b, e, TallyValue, TALLY_VALUE_SIZE);
            TallyValue[TALLY_VALUE_SIZE - 1] = '\0';
            bool shot = false;
            if (r == -1) {
                Log_Output(0, LOGMOD_READ_TALLYDATA, "read_tallydata: Sorry, Not supported yet.");
                // This path cannot show the change, but it has had its turn:
                // its share of the need-send count goes, or the item would
                // stay marked and every other path on it would be told of
                // the same change again at the next pass.
                sub_sendcount_from_tallybuf(b->length, b->cmd_array);
                shot = true;
            } else if (r == 1) {
                shot = TallyValue[0] != '\0';
            } else if (TallyValue[0] != '\0') {
                sub_sendcount_from_tallybuf(b->length, b->cmd_array);
                int n = snprintf(LineBuf, sizeof LineBuf, "%s%s\r\n", e->strp, TallyValue);
                if (n >= static_cast<int>(sizeof LineBuf))
                    n = static_cast<int>(sizeof LineBuf) - 1;
                for (int c = 0; c < CDMB_CLIENTS; c++) {
                    if (!(e->cid & (1u << c)))
                        continue;
                    SendQueue_t *q = alloc_client_sendqueue(c);
                    if (q == nullptr)
                        continue;
                    q->buf = static_cast<unsigned char *>(ifd_malloc(n + 1));
                    memcpy(q->buf, LineBuf, static_cast<size_t>(n) + 1);
                    q->length = static_cast<uint16_t>(n);
                }
                shot = true;
            }
            if (shot)
                block_gone = oneshot_step(b, e);
            e = enext;
        }
        b = bnext;
    }
    return 0;
}

int show_cdmb_info()
{
    // Called after every change of the list: it walks the list only when its
    // lines are written.
    if (log_get_loglevel() > 0 || Log_Enabled(0, LOGMOD_SHOW_CDMB_INFO) == 0)
        return 0;
    Log_Output(0, LOGMOD_SHOW_CDMB_INFO, "show_cdmb_info: ENTER");
    int i = 0;
    for (Clientdmb *b = Clientdmb_top; b != nullptr; b = b->next, i++) {
        Log_Output(0, LOGMOD_SHOW_CDMB_INFO,
                   "show_cdmb_info: Clientdmb[%d]                 = %p", i, static_cast<void *>(b));
        Log_Output(0, LOGMOD_SHOW_CDMB_INFO,
                   "show_cdmb_info: Clientdmb[%d]->prev           = %p", i, static_cast<void *>(b->prev));
        Log_Output(0, LOGMOD_SHOW_CDMB_INFO,
                   "show_cdmb_info: Clientdmb[%d]->next           = %p", i, static_cast<void *>(b->next));
        Log_Output(0, LOGMOD_SHOW_CDMB_INFO, "show_cdmb_info: Clientdmb[%d]->cmd_cs         = %u", i, b->cmd_cs);
        Log_Output(0, LOGMOD_SHOW_CDMB_INFO, "show_cdmb_info: Clientdmb[%d]->length         = %d", i, b->length);
        if (set_LogCmdData("show_cdmb_info: cmd_array == ", Logbuf, b->cmd_array, b->length, LOGBUF_SIZE) == 0)
            Log_Output(0, LOGMOD_SHOW_CDMB_INFO, "%s", Logbuf);
        int j = 0;
        for (ClientReqDataQueue_t *e = b->strp; e != nullptr; e = e->next, j++) {
            Log_Output(0, LOGMOD_SHOW_CDMB_INFO,
                       "show_cdmb_info: strp[%d]                 = %p", j, static_cast<void *>(e));
            Log_Output(0, LOGMOD_SHOW_CDMB_INFO,
                       "show_cdmb_info: strp[%d]->strp           = [%s]", j, e->strp ? e->strp : "");
            Log_Output(0, LOGMOD_SHOW_CDMB_INFO, "show_cdmb_info: strp[%d]->cid            = 0x%08X", j, e->cid);
            Log_Output(0, LOGMOD_SHOW_CDMB_INFO, "show_cdmb_info: strp[%d]->cmd1           = 0x%04X", j, e->cmd1);
            Log_Output(0, LOGMOD_SHOW_CDMB_INFO, "show_cdmb_info: strp[%d]->cmd2           = 0x%04X", j, e->cmd2);
            Log_Output(0, LOGMOD_SHOW_CDMB_INFO, "show_cdmb_info: strp[%d]->ea             = 0x%02X", j, e->ea);
            Log_Output(0, LOGMOD_SHOW_CDMB_INFO,
                       "show_cdmb_info: strp[%d]->prev           = %p", j, static_cast<void *>(e->prev));
            Log_Output(0, LOGMOD_SHOW_CDMB_INFO,
                       "show_cdmb_info: strp[%d]->next           = %p", j, static_cast<void *>(e->next));
        }
        Log_Output(0, LOGMOD_SHOW_CDMB_INFO, "show_cdmb_info: Clientdmb[%d]->needrefresh    = %d", i, b->needrefresh);
        Log_Output(0, LOGMOD_SHOW_CDMB_INFO, "show_cdmb_info: Clientdmb[%d]->needread       = %d", i, b->needread);
        Log_Output(0, LOGMOD_SHOW_CDMB_INFO, "show_cdmb_info: Clientdmb[%d]->scvindex       = %d", i, b->scvindex);
    }
    Log_Output(0, LOGMOD_SHOW_CDMB_INFO, "show_cdmb_info: EXIT");
    return 0;
}

int notify_vqech_assign_tally(int flag)
{
    if (flag == 0) {
        for (Clientdmb *b = Clientdmb_top; b != nullptr; b = b->next) {
            if (b->length < 4 || b->cmd_array[3] != CLASS_VQE || b->strp == nullptr)
                continue;
            ClientReqDataQueue_t *e = b->strp;
            static ClientCmdData_t rec;
            static CmdString_t row;
            memset(&rec, 0, sizeof rec);
            memset(&row, 0, sizeof row);
            row.encfunc = e->encfunc;
            row.decfunc = e->decfunc;
            row.cmd1 = e->cmd1;
            row.cmd2 = e->cmd2;
            row.scvindex = b->scvindex;
            rec.cmdargp = &row;
            rec.cmdid = CMDID_ADD;
            rec.ea = e->ea;
            rec.keyid = e->keyid;
            rec.num_arg1 = e->num_arg1;
            rec.num_arg2 = e->num_arg2;
            rec.vqe_chinfo = e->vqe_chinfo;
            rec.vqe_sendcm = e->vqe_sendcm;
            rec.sendhostinfo = e->sendhostinfo;
            rec.hostinfo = e->hostinfo;
            if (e->strp)
                ifd_strncpy(rec.arg, e->strp, sizeof rec.arg);
            CmdData *list = nullptr;
            if (create_command(&rec, &list) == -1)
                continue;
            int length = 0;
            create_readwrite_command(&rec, list, &length, QueryBuf);
            cmddata_free(&list);
            memcpy(b->cmd_array, QueryBuf, static_cast<size_t>(length));
            b->length = static_cast<uint16_t>(length);
            calculate_cs(length, b->cmd_array, &b->cmd_cs);
            add_to_sendqueue(length, b->cmd_array, SENDQUE_MODE_NORMAL);
        }
    }
    for (ClientCmdData_t &k : Knobdmb)
        if (k.cmdid == CMDID_ASSIGN)
            encode_command(&k);
    if (flag != 0)
        vqe_dec_vf_vqe_change_all();
    return 0;
}
