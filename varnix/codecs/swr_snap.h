// Snapshot stores of the switchers (also fed by the effects processors)
// and the switcher snapshot decoders.
#pragma once

#include "varnix/codecs/procmsg.h"

#include <cstdint>

inline constexpr int SS_SWITCHERS = 2;
inline constexpr int SS_REGIONS = 25;
inline constexpr int SS_REGISTERS = 99;
inline constexpr int SS_LABEL = 32;

struct SnapShotAttrib_t {
    char label[SS_LABEL + 1];
    uint16_t duration;
    uint8_t xpt[11];
    uint8_t dissolve;
    uint8_t autotrans;
    uint8_t gpi;
    uint8_t lock;
    uint8_t status[2]; // (0, 1) stored, (1, 0) empty
};
struct BankSSAttrib_t {
    char label[SS_LABEL + 1];
    uint8_t lock;
    uint8_t status[2];
};
struct SSClipAttrib_t {
    uint8_t event;
    uint8_t autoplay;
    uint8_t loop;
    char name[SS_LABEL + 1];
    uint8_t start_tc[3];
    uint8_t stop_tc[3];
};

extern SnapShotAttrib_t SnapShotAttribInfo[SS_SWITCHERS][SS_REGIONS][SS_REGISTERS];
extern uint8_t IsSnapShotAttribChanged[SS_SWITCHERS][SS_REGIONS][SS_REGISTERS][3];
extern uint16_t SnapShotTempDuration[SS_SWITCHERS][SS_REGIONS];
extern uint8_t IsSnapShotTempDuration[SS_SWITCHERS][SS_REGIONS];
// switcher x mix/effect region (codes 1-4) x key (1-4) x register (1-4)
extern BankSSAttrib_t KeySSAttribInfo[SS_SWITCHERS][4][4][4];
extern uint8_t IsKeySSAttribChanged[SS_SWITCHERS][4][4][4][3];
// switcher x group (8) x register (1-10)
extern BankSSAttrib_t WipeSSAttribInfo[SS_SWITCHERS][8][10];
extern uint8_t IsWipeSSAttribChanged[SS_SWITCHERS][8][10][3];
extern BankSSAttrib_t VqeSSAttribInfo[SS_SWITCHERS][8][10];
extern uint8_t IsVqeSSAttribChanged[SS_SWITCHERS][8][10][3];
extern uint16_t WipeSSPtnInfo[SS_SWITCHERS][8][10];
extern uint16_t VQEWipeSSPtnInfo[SS_SWITCHERS][8][10];
extern uint8_t IsWipeSSPtnChanged[SS_SWITCHERS][8][10][3];
extern uint8_t IsVQEWipeSSPtnChanged[SS_SWITCHERS][8][10][3];
// switcher x clip group (codes 5-12) x channel (codes 110-117) x register
extern SSClipAttrib_t SSClipAttribInfo[SS_SWITCHERS][8][8][SS_REGISTERS];
extern uint8_t IsSSClipAttribChanged[SS_SWITCHERS][8][8][SS_REGISTERS][3];

// The changed byte of a register among its three flag bytes: 0 clean, 1
// changed by a processor, 2 resend asked for by a list subscription.
inline constexpr int SS_CHANGED = 2;

// Router snapshot crosspoints: unit x register x destination (0-127).
inline constexpr int SS_RTR_DESTS = 128;
extern uint8_t SnapShotRtrXpt[SS_SWITCHERS][SS_REGISTERS][SS_RTR_DESTS];

// Kill flags of the register lists, one per region of each kind: set when a
// list subscription asks for the whole list again; the region's next list
// line is then preceded by "KILL". Snapshot regions by region index, the
// clip-event lists of the user regions by user region (User1 = 0; a flag
// of their own, apart from the region's register list), wipe and VQE-wipe
// banks by group, key banks by key region (4 x M/E + key).
extern int SnapShotKillFlag[SS_REGIONS];
extern int SSClipKillFlag[8];
extern int WipeSSKillFlag[8];
extern int VqeSSKillFlag[8];
extern int WipeSSPtnKillFlag[8];
extern int VQEWipeSSPtnKillFlag[8];
extern int KeySSKillFlag[16];

// Zeroes every store (start-up and tests).
void ss_store_clear();
// Region index of a region code (bits 0-4): 1-12 -> 0-11, 13-16 -> 21-24;
// -1 for any other code.
int ss_region_of_code(unsigned code);

#define SS_LEAF(name) int name(int mode, unsigned char *unit, unsigned offset, unsigned char *data, unsigned char *flags)
SS_LEAF(ktr_dec_ss_empty_sense);
SS_LEAF(ktr_dec_ss_lock_attrib);
SS_LEAF(ktr_dec_ss_dissolve_attrib);
SS_LEAF(ktr_dec_ss_gpi_attrib);
SS_LEAF(ktr_dec_ss_at_attrib);
SS_LEAF(ktr_dec_ss_xpt_attrib);
SS_LEAF(ktr_dec_ss_duration_attrib);
SS_LEAF(ktr_dec_ss_reg_label);
SS_LEAF(ktr_dec_ss_current_reg);
SS_LEAF(ktr_dec_ss_clip_event_attrib);
SS_LEAF(ktr_dec_ss_autoplay_attrib);
SS_LEAF(ktr_dec_ss_loop_attrib);
SS_LEAF(ktr_dec_ss_name_attrib);
SS_LEAF(ktr_dec_ss_start_tc_attrib);
SS_LEAF(ktr_dec_ss_stop_tc_attrib);
SS_LEAF(ktr_dec_ss_register_status);
SS_LEAF(ktr_dec_ss_sub_lock_attrib);
SS_LEAF(ktr_dec_ss_lock_status);
SS_LEAF(ktr_dec_ss_pattern_no);
#undef SS_LEAF
