// Switcher set-up items of the Engineering Setup tree that carry more than
// cmd1 and cmd2: the non-drop key bits of an M/E (one byte per M/E, each
// key a bit of it) and the re-entry assignments (the re-entry number in
// the place of cmd2).
#pragma once

#include <cstdint>

#include "varnix/core/cmdtree.h"
#include "varnix/core/log_modules.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

// Transition@Preset Color Mix@Non Drop Key@<M/E>@KEY1-KEY4: num_arg1 the
// M/E (0-3), num_arg2 the key's bit (1, 2, 4, 8). A put or set reads the
// M/E's byte from the mirror and sends it with the key's bit set ("true")
// or cleared (any other text): [0x20][0x92][0x07][M/E][byte].
int ktr_enc_nondropkey(ClientCmdData_t *record, CmdData **list);
// The non-drop key byte of M/E region as the mirror holds it.
int ktr_read_nondropkey(int region);
// "true" when the key's bit is set in the mirrored byte, "false" when not.
int ktr_dec_nondropkey(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// Output@ReEntryAssign@"0".."23": [0x20][0x3E][re-entry] and, for put and
// set, the value as a decimal number 0-255.
int ktr_enc_reenty_assign(ClientCmdData_t *record, CmdData **list);
