// Per-slot send queues and their unpaced senders.
#include "varnix/core/sendqueue.h"

#include "varnix/core/log.h"
#include "varnix/core/sockset.h"
#include "varnix/core/util.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>

VD_Info_t VD_Info = {0, 0, 0};
uint32_t gPnl_VdCount = 0;

namespace {

struct QueueHead {
    SendQueue_t *top = nullptr;
    SendQueue_t *tail = nullptr;
    uint16_t sent = 0; // bytes of top already written
};

std::array<QueueHead, SENDQUEUE_SLOTS> ClientQueue;
std::array<QueueHead, SENDQUEUE_SLOTS> BinClientQueue;
std::array<QueueHead, SENDQUEUE_SLOTS> ZekQueue;

SendQueue_t *queue_append(QueueHead &h)
{
    auto *n = static_cast<SendQueue_t *>(ifd_malloc(sizeof(SendQueue_t)));
    n->prev = h.tail;
    n->next = nullptr;
    if (h.tail)
        h.tail->next = n;
    else
        h.top = n;
    h.tail = n;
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
    h.sent = 0;
    ifd_free(n->buf);
    ifd_free(n);
}

void queue_clear(QueueHead &h)
{
    while (h.top)
        queue_pop(h);
    h = QueueHead{};
}

// Writes what the socket takes of the queue; a node is freed once sent.
// Nodes of a slot without a connection are freed unsent.
void queue_send(QueueHead &h, int fd, int module, const char *who, int slot)
{
    if (fd == 0) {
        queue_clear(h);
        return;
    }
    while (h.top) {
        SendQueue_t *n = h.top;
        if (n->buf == nullptr || n->length <= h.sent) {
            queue_pop(h);
            continue;
        }
        ssize_t w = send(fd, n->buf + h.sent, n->length - h.sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (w < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                Log_Output(5, module, "%s: send error on slot [%d], errno = [%d].", who, slot, errno);
                queue_clear(h);
            }
            return;
        }
        h.sent = static_cast<uint16_t>(h.sent + w);
        if (h.sent < n->length)
            return;
        queue_pop(h);
    }
}

bool slot_ok(int s) { return s >= 0 && s < SENDQUEUE_SLOTS; }

} // namespace

SendQueue_t *alloc_client_sendqueue(int cid) { return slot_ok(cid) ? queue_append(ClientQueue[cid]) : nullptr; }
SendQueue_t *alloc_binclient_sendqueue(int cid)
{
    return slot_ok(cid) ? queue_append(BinClientQueue[cid]) : nullptr;
}
SendQueue_t *alloc_zek_sendqueue(int slot) { return slot_ok(slot) ? queue_append(ZekQueue[slot]) : nullptr; }

SendQueue_t *client_sendqueue_head(int cid) { return slot_ok(cid) ? ClientQueue[cid].top : nullptr; }
SendQueue_t *binclient_sendqueue_head(int cid) { return slot_ok(cid) ? BinClientQueue[cid].top : nullptr; }
SendQueue_t *zek_sendqueue_head(int slot) { return slot_ok(slot) ? ZekQueue[slot].top : nullptr; }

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

// Nothing is queued towards the processors yet: the encoders that fill the
// paced queues are not part of this build.
int remove_all_panel_sendqueue() { return 0; }
int remove_all_proc_sendqueue() { return 0; }

int initial_panel_sendqueue()
{
    remove_all_panel_sendqueue();
    remove_all_proc_sendqueue();
    return 0;
}

int initial_panel_transfer_queue() { return 0; }

void sendqueue_initialize()
{
    for (int i = 0; i < SENDQUEUE_SLOTS; i++) {
        queue_clear(ClientQueue[i]);
        queue_clear(BinClientQueue[i]);
        queue_clear(ZekQueue[i]);
    }
}

int send_client_command(SOCK_SET *s)
{
    if (s == nullptr) {
        Log_Output(4, 76, "send_client_command: Invalid pointer for SOCK_SET, p = %08X.", 0u);
        return -1;
    }
    for (int i = 0; i < SENDQUEUE_SLOTS; i++)
        queue_send(ClientQueue[i], s->client_fd[i], 76, "send_client_command", i);
    return 0;
}

int send_bin_command(SOCK_SET *s)
{
    if (s == nullptr)
        return -1;
    for (int i = 0; i < SENDQUEUE_SLOTS; i++)
        queue_send(BinClientQueue[i], s->bin_client_fd[i], 75, "send_bin_command", i);
    return 0;
}

int send_zek_command(SOCK_SET *s)
{
    if (s == nullptr) {
        Log_Output(4, 80, "send_zek_command: Invalid pointer for SOCK_SET, p = %08X.", 0u);
        return -1;
    }
    for (int i = 0; i < SENDQUEUE_SLOTS; i++)
        queue_send(ZekQueue[i], s->zek_fd[i], 80, "send_zek_command", i);
    return 0;
}

int send_command(SOCK_SET *s)
{
    VD_Info.vd_now = gPnl_VdCount;
    send_client_command(s);
    send_bin_command(s);
    send_zek_command(s);
    VD_Info.vd_prev = VD_Info.vd_now;
    return 0;
}

int read_analogdata() { return 0; }
