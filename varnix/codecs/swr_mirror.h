// The switcher mirror and its access function.
#pragma once

#include "varnix/codecs/procmsg.h"

#include <array>
#include <cstdint>

inline constexpr uint32_t KTR_UNIT_SIZE = 374941;
inline constexpr uint32_t KTR_BUF_SIZE = 2 * KTR_UNIT_SIZE;
extern unsigned char KtrBuf[KTR_BUF_SIZE];
static_assert(KTR_BUF_SIZE == 749882);

// One row of a 256-row address table: the child table, the leaf decoder
// and the offset the row adds. elements: for a decoder with an element
// byte, the number of elements the address map reserves (0 otherwise).
// size: the bytes the row's own item takes from its offset on, every
// element and place of it (0 for a row that keeps nothing at its offset).
struct KtrAddrRow {
    const KtrAddrRow *child;
    LeafDecoder decoder;
    uint32_t offset;
    uint16_t elements;
    uint16_t size;
};
static_assert(sizeof(KtrAddrRow) == 2 * sizeof(void *) + 8);
using KtrAddrTable = std::array<KtrAddrRow, 256>;

// The root table, indexed by the region byte.
extern const KtrAddrTable KtrEA_tbl;

// The second-level tables (for tests and the menu rows that read them).
extern const KtrAddrTable KtrME_tbl;
extern const KtrAddrTable KtrSetup_tbl;
extern const KtrAddrTable KtrFMem_tbl;
extern const KtrAddrTable KtrCCR_tbl;
extern const KtrAddrTable KtrVideoProc_tbl;
extern const KtrAddrTable KtrSnapShot_tbl;
extern const KtrAddrTable KtrVqeLink_tbl;

// Region bases inside a unit.
inline constexpr uint32_t KTR_ME_BASE = 0;
inline constexpr uint32_t KTR_ME_EXTENT = 24667;
inline constexpr uint32_t KTR_SETUP_BASE = 197336;
inline constexpr uint32_t KTR_VPROC_BASE = 236478;
inline constexpr uint32_t KTR_VPROC_EXTENT = 26752;
inline constexpr uint32_t KTR_FMEM1_BASE = 263230;
inline constexpr uint32_t KTR_FMEM2_BASE = 278190;
inline constexpr uint32_t KTR_FMEM_EXTENT = 14960;
inline constexpr uint32_t KTR_CCR1_BASE = 373026;
inline constexpr uint32_t KTR_CCR2_BASE = 373908;
inline constexpr uint32_t KTR_CCR_EXTENT = 882;
inline constexpr uint32_t KTR_VQELINK_BASE = 372994;
inline constexpr uint32_t KTR_VQELINK_EXTENT = 32;
inline constexpr uint32_t KTR_KF_BASE = 293150;
inline constexpr uint32_t KTR_KF_END = 368414;
inline constexpr uint32_t KTR_SSSTORE_BASE = 374790;

// Where an address leads: the summed offset, the decoder, the leaf row
// (null when the count ends inside the address) and the position of the
// first data byte (message index). 0, or -1 when no decoder serves the
// address (nothing printed).
struct KtrAddrWalk {
    uint32_t offset;
    LeafDecoder decoder;
    const KtrAddrRow *leaf;
    int data_pos;
};
int ktr_addr_walk(const unsigned char *message, KtrAddrWalk *out);

int ktr_bridgefunc_init();
int ktr_bridgefunc_bufaccess(int mode, unsigned char *message);
