// The effects-processor mirror and its access function.
#pragma once

#include "varnix/codecs/procmsg.h"

#include <cstdint>

inline constexpr uint32_t VQE_CHANNEL_SIZE = 16128;
inline constexpr uint32_t VQE_UNIT_SIZE = 8 * VQE_CHANNEL_SIZE;
inline constexpr uint32_t VQE_BUF_SIZE = 4 * VQE_UNIT_SIZE;
static_assert(VQE_UNIT_SIZE == 129024 && VQE_BUF_SIZE == 516096);
extern unsigned char VqeBuf[VQE_BUF_SIZE];

struct VqeAddrRow {
    const VqeAddrRow *child;
    void (*hook)();
    LeafDecoder decoder;
    uint32_t offset;
    uint32_t skip;
    int32_t reserved;
};

// The root table, indexed by cmd1.
extern const VqeAddrRow VqeCmd_tbl[256];

// Units (bit 0 VQE1 ... bit 3 VQE4) that a host id addresses; 0 for none.
unsigned vqe_host_units(uint8_t host);

int vqe_bridgefunc_init();
int vqe_bridgefunc_bufaccess(int mode, unsigned char *message);
