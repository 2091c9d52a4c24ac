// The switcher mirror and its access function.
#pragma once

#include "varnix/codecs/procmsg.h"

#include <cstdint>

inline constexpr uint32_t KTR_UNIT_SIZE = 374941;
inline constexpr uint32_t KTR_BUF_SIZE = 2 * KTR_UNIT_SIZE;
extern unsigned char KtrBuf[KTR_BUF_SIZE];
static_assert(KTR_BUF_SIZE == 749882);

// One row of a 256-row address table.
struct KtrAddrRow {
    const KtrAddrRow *child;
    LeafDecoder decoder;
    uint32_t offset;
};

// The root table, indexed by the region byte.
extern const KtrAddrRow KtrEA_tbl[256];

int ktr_bridgefunc_init();
int ktr_bridgefunc_bufaccess(int mode, unsigned char *message);
