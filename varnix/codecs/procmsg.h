// Processor messages as the mirrors see them: host ids, classes, the
// header of every mirror item, the access modes and the decoder convention.
#pragma once

#include <cstddef>
#include <cstdint>

enum : uint8_t {
    HOST_PANEL = 0,
    HOST_SWR1 = 1,
    HOST_SWR2 = 2,
    HOST_VQE1 = 3,
    HOST_VQE2 = 4,
    HOST_VQE3 = 5,
    HOST_VQE4 = 6,
    HOST_SWR_BOTH = 128,
    HOST_VQE13 = 129,
    HOST_VQE24 = 130,
    HOST_VQE12 = 131,
    HOST_VQE34 = 132,
    HOST_VQE23 = 133,
    HOST_VQE14 = 134,
    HOST_VQE123 = 135,
    HOST_VQE234 = 138,
    HOST_VQE_ALL = 139,
};

enum : uint8_t { CLASS_SWR = 3, CLASS_PANEL = 4, CLASS_VQE = 8 };

// Access modes of the three mirror access functions.
enum : int {
    WR_INQUIREBIT_ON = 0,
    WR_INQUIREBIT_OFF = 1,
    RD_INQUIREBIT = 2,
    WR_NEEDSENDBIT_ON = 3,
    WR_NEEDSENDBIT_OFF = 4,
    RD_NEEDSENDBIT = 5,
    WR_DATA = 6,
    RD_DATA = 7,
    RD_FLAG = 8,
    ADD_REFCOUNT = 9,
    SUB_REFCOUNT = 10,
    SUB_SENDCOUNT = 12,
    WR_ZEKINQUIRY_ON = 14,
    WR_ZEKINQUIRY_OFF = 15,
    RD_ZEKINQUIRY = 16,
    CLR_PNLDATA32 = 17,
};

// Flag bits of a mirror item.
enum : uint8_t { MIF_INQUIRE = 0x01, MIF_NEEDSEND = 0x02, MIF_ZEKINQUIRY = 0x80 };

#pragma pack(push, 1)
struct MirrorItemHeader {
    int8_t refcount;
    int8_t needsend;
    uint8_t flags;
};
#pragma pack(pop)
static_assert(sizeof(MirrorItemHeader) == 3);
static_assert(offsetof(MirrorItemHeader, needsend) == 1 && offsetof(MirrorItemHeader, flags) == 2);

// Fixed heads of the three message layouts (multi-byte counts big-endian).
#pragma pack(push, 1)
struct SwrMessageHead {   // also the effects-processor head (class 8)
    uint8_t host;
    uint8_t cls;
    uint8_t count;        // bytes after this one
};
struct PanelMessageHead {
    uint8_t host;
    uint8_t cls;
    uint8_t count_hi;     // bytes after byte 3, big-endian
    uint8_t count_lo;
    uint8_t group_hi;
    uint8_t group_lo;
    uint8_t cmd_hi;
    uint8_t cmd_lo;
};
#pragma pack(pop)
static_assert(sizeof(SwrMessageHead) == 3 && offsetof(SwrMessageHead, count) == 2);
static_assert(sizeof(PanelMessageHead) == 8 && offsetof(PanelMessageHead, group_hi) == 4 &&
              offsetof(PanelMessageHead, cmd_hi) == 6);

// Leaf decoder: (mode, unit, offset, data, flags) -> data width.
using LeafDecoder = int (*)(int mode, unsigned char *unit, unsigned offset, unsigned char *data,
                            unsigned char *flags);

// Header effects of one mode on the item at `item`; always 0.
int ktr_dec_ktrbhead(int mode, unsigned char *item, unsigned char *data, unsigned char *flags);
int panel_dec_pnlbhead(int mode, unsigned char *item, unsigned char *data, unsigned char *flags);
int vqe_dec_vqebhead(int mode, unsigned char *item, unsigned char *data, unsigned char *flags);

// The snapshot region that a two-byte region bitmap names; 25 for none.
int get_ktr_main_region(const unsigned char bitmap[2]);

// The whole length of a message from its head: count + 4 for the panel,
// count + 3 for the others; 0 for an unknown host id or too few bytes.
size_t procmsg_length(const unsigned char *msg, size_t avail);
