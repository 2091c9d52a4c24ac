// The leaves of a bank's own wipe generator and effects-processor wipe:
// wipe position and centre, pattern limit, the two-item switches (dust
// mix, multi, pairing, edge), the pairing text, the direction items that
// exist once for the common and once for each local (key) transition, the
// channel centre and the pattern modifiers of the effects-processor wipe.
#pragma once

#include <cstdint>

#include "varnix/core/cmdtree.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

// H (num_arg1 0) or V (num_arg1 1) of a wipe position item of two 16-bit
// values; absolute mark on cmd1. An absolute text that does not convert is
// refused.
int ktr_enc_position_an_abscmd1(ClientCmdData_t *record, CmdData **list);
// Both halves of a position item to the centre (0x8000); the value text is
// not read.
int ktr_enc_wipecenter(ClientCmdData_t *record, CmdData **list);
// Pattern limit on/off: [ea][0x15][value], no cmd2.
int ktr_enc_patternlimit(ClientCmdData_t *record, CmdData **list);

// One text to two byte items.
int ktr_enc_dustmix(ClientCmdData_t *record, CmdData **list);         // 0x37, 0x38
int ktr_enc_mainmod_multi(ClientCmdData_t *record, CmdData **list);   // 0x22, 0x23
int ktr_enc_submod_multi(ClientCmdData_t *record, CmdData **list);    // 0xA2, 0xA3
int ktr_enc_mainmod_pairing(ClientCmdData_t *record, CmdData **list); // 0x26, 0x3B
int ktr_enc_submod_pairing(ClientCmdData_t *record, CmdData **list);  // 0xA6, 0xBB
int ktr_enc_wipeedge(ClientCmdData_t *record, CmdData **list);        // 0x19, 0x1A
// Pairing and slit as one text: "null", "H" or "V".
int ktr_dec_pairing(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// Direction items of the common and the four local transitions. The read
// verbs send five queries: the common item, then those of locals 1-4.
// Wipe direction byte 1B/04: rows Normal (num_arg1 2), Reverse (4) and
// Normal/Reverse (1, text "true" or "false").
int ktr_enc_direction_phase2(ClientCmdData_t *record, CmdData **list);
int ktr_dec_direction_phase2(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
// Effects-processor wipe direction 1C/x1: Normal (num_arg1 0), Reverse (1).
int ktr_enc_vqewipe_direction_phase2(ClientCmdData_t *record, CmdData **list);
int ktr_dec_vqewipe_direction_phase2(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
// Effects-processor wipe direction mode 1C/x2 (on/off).
int ktr_enc_vqewipe_dirmode_phase2(ClientCmdData_t *record, CmdData **list);
int ktr_dec_vqewipe_dirmode_phase2(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// Which local-transition byte matches a phase-2 row.
enum Phase2Match : int {
    PHASE2_ANY_BIT = 0, // (num_arg1 AND byte) is not 0
    PHASE2_EQUAL = 1,   // byte equals num_arg1
    PHASE2_NONZERO = 2, // byte is not 0
};
// The value of a phase-2 row: single-program operation asks the common byte
// cb; multi-program operation asks cb when bit 0 of next is set, else (or
// when cb does not match) the local bytes lb[0..3] whose bits 1-4 of next
// are set. 1 for "true", 0 for "false".
int ktr_phase2_match(int multi, uint8_t next, uint8_t cb, const uint8_t lb[4], int match, uint16_t num_arg1);

// Centre of one effects-processor wipe channel (num_arg1 0-3): cmd3 0x06
// and 0x07 to 0x8000; put and set only.
int ktr_enc_vqewipechancenter(ClientCmdData_t *record, CmdData **list);

// The effects-processor wipe pattern that the record's ea and keyid
// address, as the switcher holds it (four BCD digits: 0x2801 for pattern
// 2801); -1 when it cannot be read or for a keyid above 4.
int ktr_get_current_vqewipepattern(const ClientCmdData_t *record);
// One pattern-modifier parameter of the current effects-processor wipe
// pattern: [ea][0x57][nibble + group][pattern][0][parameter][value].
int ktr_enc_vqewipe_ptnmodifier(ClientCmdData_t *record, CmdData **list);
