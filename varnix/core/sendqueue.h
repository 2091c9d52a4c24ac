// Send queues: per text client, per binary client, per editor, and the
// paced queues towards the panel processor's two links.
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

enum : int {
    SENDQUE_MODE_RAW = 0,
    SENDQUE_MODE_NORMAL = 1,
    SENDQUE_MODE_INITREAD = 2,
    SENDQUE_MODE_FORCE = 3,
};

// A new node at the end of that slot's queue; the caller sets length and
// buf (from ifd_malloc; the sender frees it). Null for a slot outside 0-31.
SendQueue_t *alloc_client_sendqueue(int cid);
SendQueue_t *alloc_binclient_sendqueue(int cid);
SendQueue_t *alloc_zek_sendqueue(int slot);
// Queues one text line for every client whose bit is set in clients, each
// its own copy of line followed by ending ("" or "\r\n"). Returns the mask of
// the clients it was queued for.
uint32_t queue_client_line(uint32_t clients, const char *line, const char *ending);
inline SendQueue_t *add_client_sendqueue(int cid) { return alloc_client_sendqueue(cid); }
inline SendQueue_t *add_binclient_sendqueue(int cid) { return alloc_binclient_sendqueue(cid); }
inline SendQueue_t *add_zek_sendqueue(int slot) { return alloc_zek_sendqueue(slot); }

// Heads of the per-slot queues (for the senders and tests).
SendQueue_t *client_sendqueue_head(int cid);
SendQueue_t *binclient_sendqueue_head(int cid);
SendQueue_t *zek_sendqueue_head(int slot);
int client_sendqueue_nodes(int cid);

int remove_all_client_sendqueue(int cid);
int remove_all_binclient_sendqueue(int cid);
int remove_all_zek_sendqueue(int slot);
int remove_all_panel_sendqueue();
int remove_all_proc_sendqueue();
int initial_panel_sendqueue();
int initial_panel_transfer_queue();
// Drops the queued processor messages of one host (1-6); 0.
int remove_proc_sendqueue_hostspcfy(int host);

int add_to_sendqueue(int length, unsigned char *block, int mode);
int create_real_senddata(int *length, unsigned char *frame);
int calculate_cs(int length, const unsigned char *block, uint32_t *sum);
int convert_vqe_cm(int length, unsigned char *block);

int send_command(SOCK_SET *sock_set);
int send_panel_command(SOCK_SET *sock_set);
int send_proc_command(SOCK_SET *sock_set);
int send_client_command(SOCK_SET *sock_set);
int send_bin_command(SOCK_SET *sock_set);
int send_zek_command(SOCK_SET *sock_set);
int read_analogdata();

// Empties every per-slot queue (start-up).
void sendqueue_initialize();

// The paced queues (heads and tails), their partial-send states and the
// first processor node not yet started.
extern SendQueue_t *Panelsendqueue, *Panelsendqueue_last;
extern SendQueue_t *InitPanelsendqueue, *InitPanelsendqueue_last;
extern SendQueue_t *Procsendqueue, *Procsendqueue_last;
extern SendQueue_t *InitProcsendqueue, *InitProcsendqueue_last;
extern unsigned char *Procsendcmd_top, *InitProcsendcmd_top;
extern int PanelSendInfo, ProcSendInfo;

// Panel video-field record.
struct VD_Info_t {
    uint32_t vd_prev;
    uint32_t vd_sendsize;
    uint32_t vd_now;
};
extern VD_Info_t VD_Info;
extern uint32_t gPnl_VdCount;

// Processor status bytes as the panel reports them (bit 0 set: open).
extern uint8_t procstatus_ktr[2];
extern uint8_t procstatus_vqe[4];

// Analog polling: where the next poll starts and the field count of the last.
extern uint32_t AnalogPoll_lastvd;
