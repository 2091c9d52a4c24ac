// Pattern items shared by the key, key-transition and wipe branches: the
// pattern number (four BCD digits in two bytes), the pattern position (H
// and V in one item of two 16-bit values) and the "Multi" switch of a
// pattern family (the same byte to cmd2 0x22 and 0x23).
#pragma once

#include <cstdint>

#include "varnix/core/cmdtree.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

// Pattern number text (decimal, 0-9999) to its two BCD bytes: thousands
// and hundreds in out[0], tens and units in out[1]. 0, or -1 (logged under
// caller's name) for a text that is not such a number; a number above 9999
// has no four-digit BCD form and is refused.
int ktr_wipepattern_bcd(const char *caller, const char *text, uint8_t out[2]);
// Two BCD bytes (out of a 16-bit value: high byte first digits) to the
// number; -1 when a digit is above 9.
int ktr_wipepattern_number(uint16_t bcd);

// "Pattern": the pattern number of the row's family (cmd1 with key offset,
// cmd2 of the row). Verbs 2-14 (9-11 and 13 refused); default wraps.
int ktr_enc_wipepattern(ClientCmdData_t *record, CmdData **list);
// The 16-bit answer after cmd2 as a decimal number; empty when unchanged
// (unless TallyMode) and for an answer whose digits are not BCD (-1).
int ktr_dec_wipepattern(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// "H Position" (num_arg1 0) and "V Position" (num_arg1 1): one write of
// both halves, the other half taken from the mirror for an absolute value
// (0 for a relative one). Verbs 2-14 (9-11 and 13 refused).
int ktr_enc_position_an(ClientCmdData_t *record, CmdData **list);
// The high (H) and the low (V) 16 bits of the answer through the
// subscription's scale type.
int ktr_dec_position_an_h(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_dec_position_an_v(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// "Multi" of a pattern family: the byte multiple encoder over {0x22, 0x23}.
int ktr_enc_washmulti(ClientCmdData_t *record, CmdData **list);
