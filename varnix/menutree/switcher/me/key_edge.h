// Leaves of a key's "Edge", "Main Mask" and "Sub Mask" branches that write
// several items at once, and the decoder that reads a mask type pair.
#pragma once

#include "varnix/core/cmdtree.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

// "Mask Type": the pair cmd2 0x12/0x17 (main) or 0x13/0x19 (sub).
int ktr_enc_mainmask(ClientCmdData_t *record, CmdData **list);
int ktr_enc_submask(ClientCmdData_t *record, CmdData **list);
// One text for the two items of a mask type pair.
int ktr_dec_masktype(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// Fine key "H Phase" (Left and Right) and "V Phase" (Top and Bottom).
int ktr_enc_finekey_hphase(ClientCmdData_t *record, CmdData **list);
int ktr_enc_finekey_vphase(ClientCmdData_t *record, CmdData **list);
