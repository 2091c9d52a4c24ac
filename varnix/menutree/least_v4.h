// What the codecs need of the menu trees (switcher operation, panel and
// effects processors, Engineering Setup): side tables kept by the tally
// functions, reads the notice rows ask for, and mode queries.
#pragma once

#include <cstdint>

#include "varnix/menutree/switcher/roots/info.h"
#include "varnix/menutree/switcher/snapshot/ss_alldelete.h"
#include "varnix/menutree/vqe/vqe_maint.h"

#include "varnix/menutree/vqe/vqe_feat.h"

// ---- effects processors ----
// ---- switchers ----
// swr_read_self_diag_ether: switcher/roots/info.h.
// ---- the panel's initial read has ended ----
int pnl_initread_ended();

// ---- Engineering Setup side tables ----
inline constexpr int SWR_OUTPORTS = 48;
struct SwrOutAssign {
    int32_t cls;
    int32_t signal;
};
extern SwrOutAssign SwrOutAssignTbl[2][SWR_OUTPORTS];
// The crosspoint source and pair tables, sigconvert_tbl and their hooks:
// engsetup/menu_engsetup_v02.h.

int sys_dec_swroutassigntally(unsigned swr, unsigned port, int cls, int signal);

// Panel setup side tables.
extern uint16_t AuxAssignTbl[3][128];
extern uint16_t RtrTblAssignTbl[5][128];
int sys_dec_auxassigntally(unsigned aux_box, int button, unsigned value);
int sys_dec_rtrtblassigntally(int table, int source, unsigned value);
// Tally and link side tables.
struct TallyStartPoint {
    uint32_t v[5];
};
extern TallyStartPoint TallyStartTbl[3][128];
extern uint16_t TallyWireTbl[8][1024][2];
extern uint16_t TallyCopyTbl[1024][2];
extern uint32_t ParaTallyTbl[2][2][270][3];
extern uint16_t SerialTallySrcTbl[5][128];
int sys_dec_tally_enable_tally(int kind, unsigned start_point, unsigned a, unsigned b, unsigned c);
int sys_dec_tally_wiresetup_tally(unsigned src_addr, unsigned src_level, unsigned dst_addr, unsigned dst_level);
int sys_dec_tally_copy_tally(unsigned copy_set, unsigned from, unsigned to);
int sys_dec_paratally_tally(int kind, int dcu, int output, unsigned a, unsigned b, unsigned c);
// The external bus link tables and their hook: engsetup/menu_engsetup_v02.h.
int sys_dec_serialtallysrc_tally(unsigned table, const unsigned short *addresses);

// Router snapshot registers: the hooks pnl_rtr_ss_* of
// switcher/snapshot/ss_alldelete.h keep them in the snapshot caches.

// Internal bus link notifications of a switcher (kept with the switcher
// link setup).
int ktr_dec_buslink_intlink_tally(int kind, unsigned swr, unsigned a, unsigned b, unsigned c, unsigned d,
                                  unsigned e, unsigned f, int g);

// Forgets every side table (tests).
void least_v4_clear();
