// The leaves of a key's transition: ON/OFF transition type and rate, the
// wipe direction byte, key blink rate, key transition direction and key on,
// auto transition, and the effects-processor wipe items that the keys and
// the bank's own "VQE Wipe" share (told apart by keyid: 0-3 a key, 4 the
// bank).
#pragma once

#include "varnix/core/cmdtree.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

// Transition type (cmd1 0x11, cmd2 + keyid, index 0 ON / 1 OFF); read back
// by ktr_dec_byte_std. Verbs 2-12.
int ktr_enc_transition(ClientCmdData_t *record, CmdData **list);
// Transition rate (cmd2 + keyid, index by num_arg1 0/1/2, four BCD digits).
// Verbs 2-14.
int ktr_enc_transitionrate(ClientCmdData_t *record, CmdData **list);
int ktr_dec_transitionrate(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
// Wipe-pattern direction byte: bit 0 normal/reverse, bit 1 Normal, bit 2
// Reverse. Both leaves keep the other bits of the byte in the mirror.
int ktr_enc_direction(ClientCmdData_t *record, CmdData **list);
int ktr_dec_direction(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_normalreverse(ClientCmdData_t *record, CmdData **list);
int ktr_dec_normalreverse(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
// Blink rate: one byte, a decimal number 0-255. Verbs 2-14.
int ktr_enc_keyblinkrate(ClientCmdData_t *record, CmdData **list);
int ktr_dec_keyblinkrate(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
// Key transition direction (cmd2 0) and key on (cmd2 4): index keyid + 1.
int ktr_enc_keytransdirection(ClientCmdData_t *record, CmdData **list);
// Auto transition: the rate as four BCD digits; put and set only.
int ktr_enc_autotransitionstart(ClientCmdData_t *record, CmdData **list);

// Effects-processor wipe leaves: cmd2 offset by the key nibble.
int ktr_enc_vqewipe_wipepattern(ClientCmdData_t *record, CmdData **list);
int ktr_enc_vqewipe_byte_std(ClientCmdData_t *record, CmdData **list);
int ktr_enc_vqewipe_short_abscmd1(ClientCmdData_t *record, CmdData **list);
// Per channel: the row's cmd2 becomes an index byte, cmd2 the nibble plus
// the channel (num_arg1 0-3).
int ktr_enc_vqewipe_ch_byte_std(ClientCmdData_t *record, CmdData **list);
int ktr_enc_vqewipe_ch_short_std(ClientCmdData_t *record, CmdData **list);
// Border (cmd2 0x03) and soft (0x04) with one text.
int ktr_enc_vqewipe_edge(ClientCmdData_t *record, CmdData **list);
// The two items of a border/soft pair as one text ("Border", "Soft",
// "Soft Border", "null").
int ktr_dec_wipeedge(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
// Fixed values, put and set only: the position centre (cmd2 0x06, 0x07 to
// 0x8000) and the 4:3 crop of a channel.
int ktr_enc_vqewipeposcenter(ClientCmdData_t *record, CmdData **list);
int ktr_enc_vqewipe_43crop(ClientCmdData_t *record, CmdData **list);
