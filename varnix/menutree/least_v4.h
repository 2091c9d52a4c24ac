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
struct XptSourceEntry {
    int32_t cls;
    uint16_t signal;
    char name[17];
    int8_t colour;
    uint8_t changed;
};
extern XptSourceEntry XptSourceTbl[2][128];
struct XptAssignEntry {
    uint16_t video;
    int32_t video_class;
    uint16_t key;
    int32_t key_class;
};
extern XptAssignEntry XptAssignTbl[2][128];
extern const int32_t sigconvert_tbl[200];

int sys_dec_swroutassigntally(unsigned swr, unsigned port, int cls, int signal);
int sys_dec_xptsourcenametally(unsigned swr, unsigned signal, int cls, const char *name);
int sys_dec_xptsourcecolortally(unsigned swr, unsigned signal, int cls, int colour);
int sys_dec_xptassigntally(unsigned swr, unsigned pair, unsigned video, int video_class, unsigned key,
                           int key_class);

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
extern uint32_t ExtLinkTbl[3][1024][5];
extern uint16_t SerialTallySrcTbl[5][128];
int sys_dec_tally_enable_tally(int kind, unsigned start_point, unsigned a, unsigned b, unsigned c);
int sys_dec_tally_wiresetup_tally(unsigned src_addr, unsigned src_level, unsigned dst_addr, unsigned dst_level);
int sys_dec_tally_copy_tally(unsigned copy_set, unsigned from, unsigned to);
int sys_dec_paratally_tally(int kind, int dcu, int output, unsigned a, unsigned b, unsigned c);
int sys_dec_buslink_extlink_tally(int kind, unsigned a, unsigned b, unsigned c, unsigned d, unsigned e);
int sys_dec_serialtallysrc_tally(unsigned table, const unsigned short *addresses);

// Router snapshot registers: the hooks pnl_rtr_ss_* of
// switcher/snapshot/ss_alldelete.h keep them in the snapshot caches.

// Forgets every side table (tests).
void least_v4_clear();
