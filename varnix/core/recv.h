// Receive buffers of every link and the cutting of their byte streams into
// text lines and 2-byte-count frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <sys/select.h>

struct SOCK_SET;

inline constexpr int RECVBUF_SIZE = 16368;
inline constexpr int RECV_CLOSED = 10001;

extern char Clientbuf[32][RECVBUF_SIZE];
extern size_t Clientbufp[32];
extern unsigned char BinClientbuf[32][RECVBUF_SIZE];
extern size_t BinClientbufp[32];
extern unsigned char ZEKbuf[32][RECVBUF_SIZE];
extern size_t ZEKbufp[32];
extern unsigned char Panelbuf[RECVBUF_SIZE];
extern size_t Panelbufp;
extern unsigned char Procbuf[RECVBUF_SIZE];
extern size_t Procbufp;
extern uint32_t ClientNetconf[32];

// Where complete units go. Filled with the daemon's own handlers; a test
// may put its own in front of them.
struct RecvDispatch {
    int (*client_line)(char *line, int cid);
    int (*bin_frame)(unsigned char *frame, int cid);
    int (*zek_frame)(int length, unsigned char *payload);
    int (*proc_frame)(int length, unsigned char *payload);
};
extern RecvDispatch recv_dispatch;
extern const RecvDispatch recv_dispatch_default;

int recv_command(SOCK_SET *s, fd_set *readset);
// Closes text client cid with everything it holds.
void recv_close_client(SOCK_SET *s, int cid);
int recv_client_command(int sock, int cid);
int recv_bin_command(int sock, int cid);
int recv_zek_command(int sock, int slot);
int recv_panel_command(int sock);
int recv_proc_command(int sock);
int process_proc_command(int length, unsigned char *payload);

void recvbuf_clear_client(int cid);
void recvbuf_clear_bin(int cid);
void recvbuf_clear_zek(int slot);
void recvbuf_clear_panel();
void recvbuf_clear_proc();

// Line cutting over buf[0..total): every line (ended by a run of CR and LF)
// goes to fn; the unfinished rest is moved to the start and terminated.
// Returns the length of the rest. buf must have room for total + 1 bytes.
size_t text_cut_lines(char *buf, size_t total, int (*fn)(char *line, int cid), int cid);

// Frame cutting over buf[0..total) (2-byte count, big- or little-endian).
// fn gets the count n and the frame's first byte (its count). A result of
// -1 from fn drops that frame alone and sets *refused; the cut goes on.
// Returns the bytes cut off the front; the caller moves the rest.
size_t stream_cut_frames(unsigned char *buf, size_t total, int little_endian,
                         int (*fn)(int n, unsigned char *frame, void *ctx), void *ctx, int *refused);

// True for the panel's video-field notification frame (count included).
bool is_vd_notification(const unsigned char *frame, size_t len);
