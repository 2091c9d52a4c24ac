// The effects-processor mirror, its address tables and its access function.
#pragma once

#include "varnix/codecs/procmsg.h"

#include <array>
#include <cstdint>

inline constexpr uint32_t VQE_CHANNEL_SIZE = 16128;
inline constexpr uint32_t VQE_UNIT_SIZE = 8 * VQE_CHANNEL_SIZE;
inline constexpr uint32_t VQE_BUF_SIZE = 4 * VQE_UNIT_SIZE;
static_assert(VQE_UNIT_SIZE == 129024 && VQE_BUF_SIZE == 516096);
extern unsigned char VqeBuf[VQE_BUF_SIZE];

// One row of a 256-row address table. hook: run after the decoder in
// WR_DATA; skip: message bytes after this index byte passed over.
struct VqeAddrRow {
    const VqeAddrRow *child;
    int (*hook)();
    LeafDecoder decoder;
    uint32_t offset;
    uint32_t skip;
    int32_t reserved;
};
using VqeAddrTable = std::array<VqeAddrRow, 256>;

// The root table, indexed by cmd1, and the tables below it.
extern const VqeAddrTable &VqeCmd_tbl;
extern const VqeAddrTable &VqeSC_tbl, &VqeSS_tbl, &VqeSS_Mon_tbl, &VqeSA_tbl, &VqeXA_tbl, &VqeUS_tbl, &VqeUA_tbl, &VqeXP_tbl, &VqePB_tbl, &VqePB_ID0_tbl, &VqePB_ID1_tbl, &VqeST_tbl, &VqeJSS_tbl, &VqeJSP_ID0_tbl, &VqeJSP_tbl, &VqeJSP_Grp_tbl, &VqeJPA_ID0_tbl, &VqeJPA_tbl, &VqeJPA_Grp_tbl, &VqeAS_tbl, &VqeAS_ID0_tbl, &VqeAS_ID1_tbl, &VqeAS_ID2_tbl, &VqeASP_ID0_tbl, &VqeASP_Grp_Eff_tbl, &VqeASP_Grp_Hue_tbl, &VqeMS_tbl, &VqePS_tbl, &VqePA_tbl, &VqeSnapShot_ID0_tbl, &VqeSnapShot_tbl, &VqeSnapShot_Tally_tbl, &VqeIFA_tbl, &VqeIF_tbl, &VqeIFAutoLoad_tbl;

// Units (bit 0 VQE1 ... bit 3 VQE4) that a host id addresses; 0 for none.
unsigned vqe_host_units(uint8_t host);

// Where an address leads for channel 0 (offset inside the channel area,
// decoder, hook, the message position of the first data byte): 0, or -1
// when no decoder serves it.
struct VqeAddrWalk {
    uint32_t offset;
    LeafDecoder decoder;
    int (*hook)();
    int data_pos;
};
int vqe_addr_walk(const unsigned char *message, VqeAddrWalk *out);

// Per unit three counters; 1 and 2 mark that function list 1 or 2 came.
extern int32_t VqeInitReadInfo[4][3];

// Clients of the auto-load items of each unit (bit n: text client n).
extern uint32_t AutoLoadExist_VQE1_cid, AutoLoadExist_VQE2_cid, AutoLoadExist_VQE3_cid, AutoLoadExist_VQE4_cid;
extern uint32_t AutoLoadStart_VQE1_cid, AutoLoadStart_VQE2_cid, AutoLoadStart_VQE3_cid, AutoLoadStart_VQE4_cid;

int vqe_bridgefunc_init();
int vqe_bridgefunc_bufaccess(int mode, unsigned char *message);

#define VQE_LEAF(name) int name(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
VQE_LEAF(vqe_dec_byte);
VQE_LEAF(vqe_dec_short);
VQE_LEAF(vqe_dec_long);
VQE_LEAF(vqe_dec_data3);
VQE_LEAF(vqe_dec_data8);
VQE_LEAF(vqe_dec_data32);
VQE_LEAF(vqe_dec_defkfduration);
VQE_LEAF(vqe_dec_byte_patternmodify);
VQE_LEAF(vqe_dec_short_patternmodify);
VQE_LEAF(vqe_dec_combinestatus);
VQE_LEAF(vqe_dec_initialcrop);
VQE_LEAF(vqe_dec_gpiinout);
VQE_LEAF(vqe_dec_gpiaction);
VQE_LEAF(vqe_dec_vqewipemodedata);
VQE_LEAF(vqe_dec_byte_with_numarg1);
VQE_LEAF(vqe_dec_data8_name);
VQE_LEAF(vqe_dec_errorstatus);
VQE_LEAF(vqe_dec_fileprocessprogress);
VQE_LEAF(vqe_dec_selfdiagnosis);
VQE_LEAF(vqe_dec_ss_attribute);
VQE_LEAF(vqe_dec_ss_list);
VQE_LEAF(vqe_dec_ss_tally);
VQE_LEAF(vqe_dec_autoload_exist);
VQE_LEAF(vqe_dec_autoload_start);
#undef VQE_LEAF

int vqe_dec_autoload_exist_addqueue(unsigned clients, const char *name);
int vqe_dec_autoload_start_addqueue(unsigned clients, const char *name, const char *state);
int vqe_send_autoload_exist_force(unsigned host);

// Bytes a decoder needs behind its address: in WR_DATA (with the value)
// and in RD_DATA (index bytes only). -1 for an unknown decoder.
int vqe_data_need(LeafDecoder d, int mode, const unsigned char *data);
