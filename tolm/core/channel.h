// Command channels: counted frames in, per-channel send queues out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "tolm/core/tolm_types.h"

constexpr int TLM_PEER_GONE = 10001;

// Receive buffer of one channel instance.
struct TlmRecvBuf {
    uint8_t data[TLM_RECVBUF_SIZE];
    size_t held;
    size_t skip; // bytes still to drop of a frame that can never fit
};

// One node of a send queue: frames back to back, never split over nodes.
struct TlmSendCmdNode {
    std::vector<uint8_t> data; // capacity bytes
    size_t sendsize;           // bytes held
};
struct TlmSendCmdQueue {
    std::deque<TlmSendCmdNode> nodes;
    size_t capacity;
};

extern TlmRecvBuf getproc_recvbuf;
extern TlmRecvBuf ui_recvbuf[MAX_INET_CLIENT];
extern TlmSendCmdQueue get_sendqueue;
extern TlmSendCmdQueue put_sendqueue;
extern TlmSendCmdQueue ui_sendqueue[MAX_INET_CLIENT];

using GetprocDispatcher = int (*)(int count, const uint8_t *frame);
using UiDispatcher = int (*)(int count, const uint8_t *frame, int cid);

// Generic reader: one read, then every complete frame to `dispatch`.
// `use_read` selects read() (FIFOs) over recv() (sockets). stop_on_error:
// a dispatcher result of -1 drops the rest of what is held.
template <typename F>
int tlm_read_frames(int fd, TlmRecvBuf &rb, bool use_read, const char *who, bool stop_on_error, F dispatch);

int tlm_recv_getproc_command(int fd, GetprocDispatcher dispatch);
int recv_ui_command_with_cid(int fd, int cid, int kind, UiDispatcher dispatch);

int add_get_sendbuf(int fd, const uint8_t *bytes, size_t len);
int add_put_sendbuf(int fd, const uint8_t *bytes, size_t len);
int add_ui_sendbuf(int fd, int cid, int kind, const uint8_t *bytes, size_t len);
int send_get_command(int fd);
int send_put_command(int fd);
// The same for a frame that carries a login: its bytes are not logged.
int send_put_command_withheld(int fd);
int send_ui_command(int fd, int cid, int kind);
// Generic forms on an explicit queue (used by the wrappers above).
int tlm_add_sendbuf(TlmSendCmdQueue &q, int fd, bool use_write, const char *who, const uint8_t *bytes, size_t len);
int tlm_flush_sendbuf(TlmSendCmdQueue &q, int fd, bool use_write, const char *who, bool to_stdout);
size_t tlm_sendqueue_held(const TlmSendCmdQueue &q);

void tlm_ui_channel_reset(int cid);
void tlm_channel_reset_all();

int get_send_tlmmainready(Tolm_SockSet_t *ctx);
int get_send_tlmpanelready(Tolm_SockSet_t *ctx);
int put_send_reqreadsramope(Tolm_SockSet_t *ctx);

int tlmmain_getproc_command(int count, const uint8_t *frame);
int tlmpanel_getproc_command(int count, const uint8_t *frame);

#include "tolm/core/channel_read.inc"
