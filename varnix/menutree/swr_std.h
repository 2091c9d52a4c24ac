// The standard switcher leaves: one byte named by a value table, a 16-bit
// value through a scale type, a 32-bit value, with or without index bytes
// from the path's numeric arguments, one message per command or one per
// entry of a cmd2 list; and their decoders.
#pragma once

#include <cstdint>

#include "varnix/core/cmdtree.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

int ktr_enc_byte_std(ClientCmdData_t *record, CmdData **list);
int ktr_enc_byte_std_with_numarg1(ClientCmdData_t *record, CmdData **list);
int ktr_enc_byte_std_with_numarg12(ClientCmdData_t *record, CmdData **list);
int ktr_enc_byte_std_nocmd2(ClientCmdData_t *record, CmdData **list);
int ktr_enc_byte_no_cmd2_with_numarg12(ClientCmdData_t *record, CmdData **list);
int ktr_enc_short_std(ClientCmdData_t *record, CmdData **list);
int ktr_enc_short_std_with_numarg1(ClientCmdData_t *record, CmdData **list);
int ktr_enc_short_abscmd1(ClientCmdData_t *record, CmdData **list);
int ktr_enc_short_abscmd1_with_numarg1(ClientCmdData_t *record, CmdData **list);
int ktr_enc_data4(ClientCmdData_t *record, CmdData **list);

// One message per entry of cmd2list (n entries), cmd2 of the row replaced
// by each in turn; the result of the last entry.
int ktr_enc_byte_multiple_cmd2(ClientCmdData_t *record, CmdData **list, const uint8_t *cmd2list, int n);
int ktr_enc_short_multiple_cmd2(ClientCmdData_t *record, CmdData **list, const uint8_t *cmd2list, int n);

int ktr_dec_byte_std(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_dec_short_std(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_dec_resizer_long(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// For decoders that walk several framed messages: read one (length =
// message length + 2), always write its text, lower its need-send count;
// 0 when it had changed (or TallyMode), 1 when not, -1 when the repack failed.
int ktr_dec_byte_std_setup(int length, const unsigned char *framed, char *value, ClientReqDataQueue_t *entry,
                           int size);
int ktr_dec_short_std_setup(int length, const unsigned char *framed, char *value, int scvindex,
                            ClientReqDataQueue_t *entry, int size);
