// Transfer queue of one process and its per-slot send lists.
#pragma once

#include <cstdint>

#include "tolm/core/tolm_types.h"

struct TlmQueueNode {
    TlmQueueRecord rec; // first, so a record pointer is its node's pointer
    TlmQueueNode *prev;
    TlmQueueNode *next;
};

struct TlmSendNode {
    TlmSendNode *prev;
    TlmSendNode *next;
    uint16_t length;
    uint8_t *data;
};

extern TlmQueueNode *tlmqueue;
extern TlmQueueNode *tlmqueue_last;
extern TlmSendNode *tlmsendqueue[CHILD_NUM];
extern TlmSendNode *tlmsendqueue_last[CHILD_NUM];

enum : int { TLMQ_KIND_NORMAL = 0, TLMQ_KIND_TOP = 1, TLMQ_KIND_TAIL = 2 };

TlmQueueRecord *alloc_tlmqueue(int kind);
TlmQueueRecord *add_tlmqueue(int kind);
// Copies src into a new entry of the given kind, keeping the entry's links.
TlmQueueRecord *tlmqueue_insert_copy(int kind, const TlmQueueRecord *src);
TlmQueueRecord *tlmmain_search_tlmqueue(TlmQueueNode *head, uint32_t id);
TlmQueueRecord *read_tlmqueue_byorder(TlmQueueNode *head, int n);
TlmQueueRecord *read_tlmqueue_bystatus(TlmQueueNode *head, int state);
TlmQueueRecord *tlmqueue_next(const TlmQueueRecord *r);
int remove_tlmqueue(const TlmQueueRecord *r);
int remove_tlmqueue_all(int state, int status);
void tlmqueue_free_all();
int tlmqueue_count();
bool is_sft_transfer(const TlmQueueRecord *r);

TlmSendNode *alloc_tlm_sendqueue(int slot);
TlmSendNode *add_tlm_sendqueue(int slot);
// Appends a copy of the record to send list `slot`.
int tlm_sendqueue_add_record(int slot, const TlmQueueRecord *r);
int alloc_write_add_tlm_sendqueue(const TlmQueueRecord *r);
void tlmmain_remove_childsendqueue(int slot);
void tlm_sendqueue_free_node(int slot, TlmSendNode *n);
int tlm_sendqueue_count(int slot);
void debug_show_tlmqueue();

// A worker's end of one entry: sets state and reply status, queues a copy
// for the main process and removes the entry from the local queue.
void tlm_report_and_remove(TlmQueueRecord *r, int state, int status);
// True when an entry of the queue is meant for worker slot n.
bool tlmqueue_has_target(int n);
