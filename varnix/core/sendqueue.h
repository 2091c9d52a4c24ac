// Send queues: per client, per binary client, per editor, and the two
// paced queues towards the panel processor.
#pragma once

#include <cstdint>

struct SOCK_SET;

struct SendQueue_t {
    SendQueue_t *prev;
    SendQueue_t *next;
    uint16_t length;
    unsigned char *buf;
};

inline constexpr int SENDQUEUE_SLOTS = 32;

// A new node at the end of that slot's queue; the caller sets length and
// buf (from ifd_malloc; the sender frees it). Null for a slot outside 0-31.
SendQueue_t *alloc_client_sendqueue(int cid);
SendQueue_t *alloc_binclient_sendqueue(int cid);
SendQueue_t *alloc_zek_sendqueue(int slot);

// Heads of the per-slot queues (for the senders and tests).
SendQueue_t *client_sendqueue_head(int cid);
SendQueue_t *binclient_sendqueue_head(int cid);
SendQueue_t *zek_sendqueue_head(int slot);

int remove_all_client_sendqueue(int cid);
int remove_all_binclient_sendqueue(int cid);
int remove_all_zek_sendqueue(int slot);
int remove_all_panel_sendqueue();
int remove_all_proc_sendqueue();
int initial_panel_sendqueue();
int initial_panel_transfer_queue();

int send_command(SOCK_SET *sock_set);
int send_client_command(SOCK_SET *sock_set);
int send_bin_command(SOCK_SET *sock_set);
int send_zek_command(SOCK_SET *sock_set);
int read_analogdata();

// Empties every per-slot queue (start-up).
void sendqueue_initialize();

// Panel video-field record.
struct VD_Info_t {
    uint32_t vd_prev;
    uint32_t vd_sendsize;
    uint32_t vd_now;
};
extern VD_Info_t VD_Info;
extern uint32_t gPnl_VdCount;
