#include "tolm/requests/queue.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "tolm/core/log.h"

TlmQueueNode *tlmqueue = nullptr;
TlmQueueNode *tlmqueue_last = nullptr;
TlmSendNode *tlmsendqueue[CHILD_NUM];
TlmSendNode *tlmsendqueue_last[CHILD_NUM];

static TlmQueueNode *node_of(const TlmQueueRecord *r)
{
    return reinterpret_cast<TlmQueueNode *>(const_cast<TlmQueueRecord *>(r));
}

bool is_sft_transfer(const TlmQueueRecord *r)
{
    uint32_t ix = rec_index(r);
    if (ix != INDX_FILE_TRANSFER && ix != INDX_FILE_FMEM_PUT && ix != INDX_FILE_FMEM_GET)
        return false;
    char p[257];
    memcpy(p, r->srcpath, 256);
    p[256] = '\0';
    return strstr(p, ".SFT") || strstr(p, ".Sft") || strstr(p, ".sft");
}

static void link_before(TlmQueueNode *n, TlmQueueNode *at)
{
    n->next = at;
    n->prev = at->prev;
    if (at->prev)
        at->prev->next = n;
    else
        tlmqueue = n;
    at->prev = n;
}

static void link_tail(TlmQueueNode *n)
{
    n->prev = tlmqueue_last;
    n->next = nullptr;
    if (tlmqueue_last)
        tlmqueue_last->next = n;
    else
        tlmqueue = n;
    tlmqueue_last = n;
}

// The position of a new entry depends on the record it will carry; callers
// that know it use tlmqueue_insert_copy. add_tlmqueue places an empty entry.
static TlmQueueRecord *insert_node(int kind, const TlmQueueRecord *content)
{
    auto *n = static_cast<TlmQueueNode *>(lqp_malloc(sizeof(TlmQueueNode)));
    if (content)
        memcpy(&n->rec, content, sizeof n->rec);
    n->rec.link_prev = 0;
    n->rec.link_next = 0;
    if (tlmqueue == nullptr) {
        n->prev = n->next = nullptr;
        tlmqueue = tlmqueue_last = n;
    } else if (kind == TLMQ_KIND_TOP) {
        link_before(n, tlmqueue);
    } else if (kind == TLMQ_KIND_TAIL) {
        link_tail(n);
    } else if (is_sft_transfer(&tlmqueue_last->rec)) {
        TlmQueueNode *p = tlmqueue;
        while (p && !is_sft_transfer(&p->rec))
            p = p->next;
        link_before(n, p ? p : tlmqueue_last);
    } else {
        link_tail(n);
    }
    return &n->rec;
}

TlmQueueRecord *add_tlmqueue(int kind) { return insert_node(kind, nullptr); }
TlmQueueRecord *alloc_tlmqueue(int kind) { return add_tlmqueue(kind); }
TlmQueueRecord *tlmqueue_insert_copy(int kind, const TlmQueueRecord *src) { return insert_node(kind, src); }

TlmQueueRecord *tlmmain_search_tlmqueue(TlmQueueNode *head, uint32_t id)
{
    for (TlmQueueNode *p = head; p; p = p->next)
        if (rec_uid(&p->rec) == id)
            return &p->rec;
    return nullptr;
}

TlmQueueRecord *read_tlmqueue_byorder(TlmQueueNode *head, int n)
{
    int i = 0;
    for (TlmQueueNode *p = head; p; p = p->next, i++)
        if (i == n)
            return &p->rec;
    return nullptr;
}

TlmQueueRecord *read_tlmqueue_bystatus(TlmQueueNode *head, int state)
{
    for (TlmQueueNode *p = head; p; p = p->next)
        if (p->rec.status == state)
            return &p->rec;
    return nullptr;
}

TlmQueueRecord *tlmqueue_next(const TlmQueueRecord *r)
{
    TlmQueueNode *n = node_of(r)->next;
    return n ? &n->rec : nullptr;
}

static void unlink_node(TlmQueueNode *p)
{
    if (p->prev)
        p->prev->next = p->next;
    else
        tlmqueue = p->next;
    if (p->next)
        p->next->prev = p->prev;
    else
        tlmqueue_last = p->prev;
    lqp_free(p);
}

int remove_tlmqueue(const TlmQueueRecord *r)
{
    if (tlmqueue == nullptr) {
        Log_Output(1, MOD_QUEUE, "[%d] remove_tlmqueue: no queue exist.", getpid());
        return -1;
    }
    uint32_t id = rec_uid(r);
    for (TlmQueueNode *p = tlmqueue; p; p = p->next) {
        if (rec_uid(&p->rec) == id) {
            Log_Output(1, MOD_QUEUE, "[%d] remove_tlmqueue: found queue for ACK_NO [%08lX].", getpid(),
                       static_cast<unsigned long>(id));
            unlink_node(p);
            return 0;
        }
    }
    Log_Output(2, MOD_QUEUE, "[%d] remove_tlmqueue: no queue found, ACK_NO [%08lX].", getpid(),
               static_cast<unsigned long>(id));
    return -1;
}

int remove_tlmqueue_all(int state, int status)
{
    if (tlmqueue == nullptr)
        return -1;
    TlmQueueNode *p = tlmqueue;
    while (p) {
        TlmQueueNode *next = p->next;
        if (state < 0 || p->rec.status == state) {
            p->rec.status = status ? FILEXFER_ERROR : FILEXFER_END;
            p->rec.reply_status = static_cast<uint16_t>(status);
            alloc_write_add_tlm_sendqueue(&p->rec);
            unlink_node(p);
        }
        p = next;
    }
    return 0;
}

void tlmqueue_free_all()
{
    while (tlmqueue)
        unlink_node(tlmqueue);
}

int tlmqueue_count()
{
    int n = 0;
    for (TlmQueueNode *p = tlmqueue; p; p = p->next)
        n++;
    return n;
}

TlmSendNode *add_tlm_sendqueue(int slot)
{
    if (slot < 0 || slot >= CHILD_NUM)
        return nullptr;
    auto *n = static_cast<TlmSendNode *>(lqp_malloc(sizeof(TlmSendNode)));
    n->prev = tlmsendqueue_last[slot];
    n->next = nullptr;
    if (tlmsendqueue_last[slot])
        tlmsendqueue_last[slot]->next = n;
    else
        tlmsendqueue[slot] = n;
    tlmsendqueue_last[slot] = n;
    return n;
}

TlmSendNode *alloc_tlm_sendqueue(int slot) { return add_tlm_sendqueue(slot); }

int tlm_sendqueue_add_record(int slot, const TlmQueueRecord *r)
{
    TlmSendNode *n = alloc_tlm_sendqueue(slot);
    if (n == nullptr)
        return -1;
    n->length = TLM_QUEUE_RECORD_SIZE;
    n->data = static_cast<uint8_t *>(lqp_malloc(TLM_QUEUE_RECORD_SIZE));
    memcpy(n->data, r, TLM_QUEUE_RECORD_SIZE);
    return 0;
}

int alloc_write_add_tlm_sendqueue(const TlmQueueRecord *r) { return tlm_sendqueue_add_record(0, r); }

void tlm_sendqueue_free_node(int slot, TlmSendNode *n)
{
    if (n->prev)
        n->prev->next = n->next;
    else
        tlmsendqueue[slot] = n->next;
    if (n->next)
        n->next->prev = n->prev;
    else
        tlmsendqueue_last[slot] = n->prev;
    lqp_free(n->data);
    lqp_free(n);
}

void tlmmain_remove_childsendqueue(int slot)
{
    if (slot < 0 || slot >= CHILD_NUM)
        return;
    while (tlmsendqueue[slot])
        tlm_sendqueue_free_node(slot, tlmsendqueue[slot]);
    tlmsendqueue[slot] = tlmsendqueue_last[slot] = nullptr;
}

int tlm_sendqueue_count(int slot)
{
    int n = 0;
    for (TlmSendNode *p = tlmsendqueue[slot]; p; p = p->next)
        n++;
    return n;
}

void debug_show_tlmqueue()
{
    for (TlmQueueNode *p = tlmqueue; p; p = p->next)
        printf("[%d] status[%d] %.16s:%.256s %.16s:%.128s\n", getpid(), p->rec.status, p->rec.host1,
               p->rec.srcpath, p->rec.host2, p->rec.dstpath);
}

void tlm_report_and_remove(TlmQueueRecord *r, int state, int status)
{
    r->status = static_cast<uint16_t>(state);
    r->reply_status = static_cast<uint16_t>(status);
    alloc_write_add_tlm_sendqueue(r);
    remove_tlmqueue(r);
}

bool tlmqueue_has_target(int n)
{
    for (TlmQueueNode *p = tlmqueue; p; p = p->next)
        if (p->rec.target == n)
            return true;
    return false;
}
