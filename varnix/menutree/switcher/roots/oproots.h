// The small operation roots: colour backgrounds, Aux/Mon, Copy/Swap,
// Default, Misc and Effect, and the Option@Effect branch: their own leaves
// and the tables other branches share.
#pragma once

#include <cstdint>

#include "varnix/core/cmdtree.h"
#include "varnix/core/log_modules.h"
#include "varnix/menutree/switcher/roots/roots.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

// ---- Aux/Mon (auxmon.cc) ------------------------------------------------------

// The aux bus list: while a notification is pending, queues one line per
// aux bus (sources with codes 1-48) to every subscribed client of the
// entry and returns 1; -1 while nothing is pending.
int ktr_dec_auxmon_videoproc_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
// The text of list line n (1-48) for source name (no path, no line end).
int auxmon_list_line(int n, const char *name, char *line, int size);
extern const CmdString_t AuxMonV01_tbl[];
extern const CmdString_t AuxMonV01H01C01_tbl[];

// ---- Copy/Swap and Default (copyswap.cc) --------------------------------------

// Copy (num_arg1 0), Swap (1) and Undo (2) of switcher settings: [0x20]
// [0x83][kind, kind + 1 or 0xFF][addresses]. Put and set only; the value is
// seven decimal numbers 0-255 (kind, three source and three destination
// address bytes), not read for Undo.
int ktr_enc_copyswap(ClientCmdData_t *record, CmdData **list);
// Keyer Default and Keyer Modify Clear: one message per set bit 0-15 of a
// hexadecimal region mask. Put and set only.
int ktr_enc_default(ClientCmdData_t *record, CmdData **list);
extern const CmdString_t CopySwapV01H07_tbl[];

// ---- Misc (misc.cc) -------------------------------------------------------------

// The switcher's GPI enable [0x20][0x09] (no cmd2).
int ktr_enc_byte_miscgpienable(ClientCmdData_t *record, CmdData **list);
// The remote enables [0x20][0x00] (no cmd2): one byte, Remote1-4 its bits
// num_arg1 (1, 2, 4, 8); a write sets or clears the row's bits of the
// current byte.
int ktr_enc_byte_miscremoteenable(ClientCmdData_t *record, CmdData **list);
int ktr_dec_byte_miscremoteenable(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
extern const CmdString_t MiscV01_tbl[];
extern const CmdString_t MiscV02_tbl[];

// ---- Colour background (colorbkgd.cc) and Effect (effect.cc) -----------------------

extern const CmdString_t CBV01H01_tbl[];
extern const CmdString_t EffectV01_tbl[];
// The panel's effect registers below Effect@Effect (panel/effect_tree.cc).
extern const CmdString_t EffectV02_tbl[];
