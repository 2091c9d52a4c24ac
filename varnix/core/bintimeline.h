// The binary timeline link: frames of the timeline clients, the
// subscription table Bindmb and the frames built from the panel's
// timeline messages.
#pragma once

#include <cstddef>
#include <cstdint>

struct SOCK_SET;

inline constexpr uint8_t TIMELINE_FRAME_ID = 0xAA;
inline constexpr uint8_t TIMELINE_CMD_FROM_PANEL = 0x84;
inline constexpr int TIMELINE_HEAD = 7;          // count, command, four identifier bytes
inline constexpr int TIMELINE_PANEL_BUF = 1152;  // the panel message is built in this
inline constexpr int TIMELINE_PAYLOAD_MAX = 2048;

// The head of a timeline frame (little-endian count).
#pragma pack(push, 1)
struct TimelineFrame {
    uint8_t count_lo;
    uint8_t count_hi;
    uint8_t command;
    uint8_t id1;  // 0xAA
    uint8_t zero1;
    uint8_t item;
    uint8_t zero2;
};
#pragma pack(pop)
static_assert(sizeof(TimelineFrame) == TIMELINE_HEAD && offsetof(TimelineFrame, item) == 5);

extern uint32_t Bindmb[256];

// One timeline frame (starting with its little-endian count) of client cid.
int process_bin_command(unsigned char *frame, int cid);
int process_timeline_command(unsigned char *frame, int cid);
int add_to_bindmb(unsigned char *frame, int cid);
int remove_from_bindmb(unsigned char *frame, int cid);
int create_timeline_command(unsigned char *frame);
// Timeline data from the panel (from the message's class byte on) for the
// binary clients; 0 or -1.
int read_timeline_command(unsigned char *from_class);
