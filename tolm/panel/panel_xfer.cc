// Least form until the panel file-transfer protocol is in: the exchange list
// is kept, replies are logged, and a waiting panel transfer is answered at
// once so that no request is left waiting.
#include "tolm/panel/panel_xfer.h"

#include <unistd.h>

#include "tolm/core/log.h"
#include "tolm/core/workers.h"
#include "tolm/requests/queue.h"

PaneltmbNode *Paneltmb = nullptr;

PaneltmbNode *pnl_add_paneltmb()
{
    auto *n = static_cast<PaneltmbNode *>(lqp_malloc(sizeof(PaneltmbNode)));
    PaneltmbNode *last = Paneltmb;
    while (last && last->next)
        last = last->next;
    n->prev = last;
    if (last)
        last->next = n;
    else
        Paneltmb = n;
    return n;
}

PaneltmbNode *is_paneltmb_exist(int kind)
{
    for (PaneltmbNode *p = Paneltmb; p; p = p->next)
        if (p->transtype == kind)
            return p;
    return nullptr;
}

int pnl_remove_paneltmb(int kind)
{
    PaneltmbNode *p = is_paneltmb_exist(kind);
    if (p == nullptr) {
        Log_Output(2, 840, "pnl_remove_paneltmb: could not found same queue, transtype = %d, EXIT.", kind);
        return -1;
    }
    if (kind == PIP_FILEXFER && p->context) {
        auto *c = static_cast<PnlFileXferCtx *>(p->context);
        if (c->fd != 0)
            close(c->fd);
    }
    if (p->prev)
        p->prev->next = p->next;
    else
        Paneltmb = p->next;
    if (p->next)
        p->next->prev = p->prev;
    lqp_free(p->context);
    lqp_free(p);
    return 0;
}

// A new worker forgets the exchanges of the process it was forked from
// (the inherited blocks belong to that process's heap copy).
void pnl_forget_paneltmb() { Paneltmb = nullptr; }

int exec_intpanel_transfer(TlmChild *entry, TlmQueueRecord *rec)
{
    if (rec->status == FILEXFER_CANCELED) {
        rec->status = FILEXFER_END;
        rec->reply_status = TOLM_STAT_OK_CANCELED;
        return 1;
    }
    if (rec->status != FILEXFER_WAIT_START) {
        Log_Output(2, 840, "[%d] exec_intpanel_transfer: invalid request, status [%d].", getpid(), rec->status);
        rec->status = FILEXFER_ERROR;
        rec->reply_status = TOLM_STAT_ERROR_NOTSUPPORT;
        return 1;
    }
    if (!tolm_is_procstatus_open(entry->childid)) {
        Log_Output(2, 840, "[%d] exec_ktrvqe_transfer: procstatus is Close.", getpid());
        rec->status = FILEXFER_ERROR;
        rec->reply_status = TOLM_STAT_ERROR_SRVNOTRESPOND;
        return 1;
    }
    Log_Output(2, 840, "[%d] exec_intpanel_transfer: panel transfers are not available.", getpid());
    rec->status = FILEXFER_ERROR;
    rec->reply_status = TOLM_STAT_ERROR_UNDEFINED;
    return 1;
}

static int log_reply(const char *who, int count)
{
    Log_Output(1, 840, "%s: reply of [%d] bytes.", who, count);
    return 0;
}

int tlmpanel_handle_filexferdata(int count, const uint8_t *) { return log_reply("tlmpanel_handle_filexferdata", count); }
int tlmpanel_handle_operatedevicedata(int count, const uint8_t *)
{
    return log_reply("tlmpanel_handle_operatedevicedata", count);
}
int tlmpanel_handle_filexferviaftpdata(int count, const uint8_t *)
{
    return log_reply("tlmpanel_handle_filexferviaftpdata", count);
}
int tlmpanel_handle_functionlist(int count, const uint8_t *) { return log_reply("tlmpanel_handle_functionlist", count); }
