// The leaves of a bank's Misc branch: key priority, the transition type of
// the common and local transitions, next transition, clip transition
// direction, timecodes and set points; and the mirror readers of the
// transition state that the decoders of common and local items share.
#pragma once

#include <cstdint>

#include "varnix/core/cmdtree.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

// Key priority (num_arg1 0) and next key priority (1): [ea][0x1E][0x03][n].
int ktr_enc_keypriority(ClientCmdData_t *record, CmdData **list);
// Transition type rows (the row's num_arg2 is the type code); the read
// verbs send nine queries: the common type, then ON and OFF of locals 1-4.
int ktr_enc_transition_phase2(ClientCmdData_t *record, CmdData **list);
int ktr_dec_transition_phase2(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
// The value of a transition type row: single-program operation asks the
// common type cb; multi-program operation cb when bit 0 of next is set,
// else the local transitions whose bits 1-4 of next are set, each on its
// ON side, or its OFF side when independent transitions are on (indep)
// and its key transition direction dir[k] is not 0. 1 "true", 0 "false".
int ktr_transition_phase2_match(int multi, uint8_t next, uint8_t indep, const uint8_t dir[4], uint8_t cb,
                                const uint8_t on[4], const uint8_t off[4], uint16_t type);
// Next transition: one byte, written as hexadecimal text (bit 0 BKGD,
// bits 1-4 Key1-Key4, bit 5 KeyPriority).
int ktr_enc_nexttransition(ClientCmdData_t *record, CmdData **list);
int ktr_dec_nexttransition(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
// Clip transition direction (rows Normal 2, Reverse 4, Normal/Reverse 1).
int ktr_enc_clip_trans_direction(ClientCmdData_t *record, CmdData **list);
int ktr_dec_clip_trans_direction(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
// A 16-bit value without any absolute mark (the clip timecodes).
int ktr_enc_short_std_digital(ClientCmdData_t *record, CmdData **list);
// Set a clip point ("Clear", "Current"); default writes "Clear".
int ktr_enc_clip_trans_set_tc(ClientCmdData_t *record, CmdData **list);

// Readers of the switcher mirror (0 when the mirror does not hold the item).
int ktr_read_nexttransition(uint8_t region);
int ktr_read_keytransdirection(uint8_t region, uint8_t key); // key 1-4
int ktr_read_is_independenttrans(uint8_t region);
// The program output mode of a bank (M/E configuration item): 1 and 4 are
// multi-program operation.
int ktr_read_programoutputmode(uint8_t region);
// True for the program output modes of multi-program operation.
bool ktr_is_multiprogram(int mode);
