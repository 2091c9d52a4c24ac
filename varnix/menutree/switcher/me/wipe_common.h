// What the transition, wipe and Misc leaves share beyond the switcher leaf
// helpers (leafutil.h): their log modules, the checked reading of value
// texts, the 16-bit and byte value builders, the key nibble of the
// effects-processor wipe items, and the read side of decoders that hold
// several queries.
#pragma once

#include <cstdint>

#include "varnix/core/cmdtree.h"
#include "varnix/core/log_modules.h"
#include "varnix/menutree/switcher/leafutil.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

// A decimal number as the scale conversion reads it ("12", "-3.5", ".5"),
// with nothing after it but blanks.
bool wipe_is_number_text(const char *text);
// Four decimal digits (0-9999) to two BCD bytes; -1 (logged under name
// with what, e.g. "transition rate") for any other text.
int wipe_bcd_of_text(const char *name, const char *what, const char *text, uint8_t out[2]);
// Appends the value of a byte item through ktr_convert_byte_std; -1 (the
// converter logged it) when the text is not in the item's table.
int wipe_append_byte_value(CmdData *node, char *text);
// The value writer of a byte item for leaf_enc_value_verbs*: the record's
// value text through wipe_append_byte_value.
bool wipe_write_byte_value(const char *name, ClientCmdData_t *record, CmdData *node);
// Appends the 16-bit value of the text through ktr_convert_short_std with
// the scale type scv. A text that is no number, too long, or a malformed
// "diff" is refused: a log line under name and -1, nothing appended. 0 for
// an absolute value, 1 for a relative one.
int wipe_append_short_value(const char *name, CmdData *node, const char *text, int scv);

// The value byte of a direction row (num_arg1 1, 2 or 4) appended to node
// (a switcher message with its header): row 1 takes "true" or "false" for
// bit 0 and keeps the other bits of the current byte; rows 2 and 4 set
// their bit beside the current bit 0. -1 (logged under name and module)
// for another text on row 1.
int wipe_append_direction_row(const char *name, int module, const ClientCmdData_t *record, CmdData *node,
                              uint16_t row);

// cmd2 offset of the effects-processor wipe items of keyid: 16 x (keyid +
// 1) for a key (0-3), 0 for the bank's own wipe (4); -1 for any other.
int wipe_vqe_nibble(uint8_t keyid);
// The same for the record's keyid; -1 logged under name.
int wipe_vqe_nibble_of(const char *name, const ClientCmdData_t *record);

// The n-th framed query of a subscription block (0 the first), repacked for
// the subscriber's host into answer (KTR_ANSWER_SIZE bytes) and read from
// the mirror. The flag byte, or -1 (no such query, a query that does not
// unpack, or an item the mirror does not hold). *length: the answer's
// whole length.
int wipe_read_framed(Clientdmb *block, ClientReqDataQueue_t *entry, int n, unsigned char *answer, int *length);
// The number of framed queries a subscription block holds.
int wipe_framed_count(const Clientdmb *block);

// The read side of a decoder that takes two items (border and soft, pair
// and slit): both are read; the texts of both through the two tables.
// -1 when a query does not unpack; 0 when neither changed (and no
// TallyMode: nothing due); 1 with t0 and t1 set.
int wipe_read_pair(const char *name, Clientdmb *block, ClientReqDataQueue_t *entry, const char *table0,
                   const char *table1, char *t0, char *t1, int size);

// The read side of the items that exist for the common and the local
// transitions (a subscription of `want` queries, the common item first):
// the program output mode of the first query's region decides whether
// only the common item (single-program operation) or all are read.
// bytes[i]: the value byte of item i. -1 when a query does not unpack or
// a multi-program subscription holds fewer than `want` queries; 0 when no
// read item changed (and no TallyMode: nothing due); 1 when a text is due.
int wipe_phase2_read(const char *name, Clientdmb *block, ClientReqDataQueue_t *entry, int want, uint8_t *bytes,
                     bool *multi, uint8_t *region);
