// What the key leaves share beyond the switcher leaf helpers (leafutil.h):
// their log modules, the checked reading of 16-bit and floating-point value
// texts, row copies and mirror reads of a record's item.
#pragma once

#include <cstdint>

#include "varnix/core/cmdtree.h"
#include "varnix/core/log_modules.h"
#include "varnix/menutree/switcher/leafutil.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

// The read side of a decoder with its own value: repacks the subscription's
// first query into answer (KTR_ANSWER_SIZE bytes), reads the mirror and
// tells whether a text is due (changed or TallyMode). -1 on failure, 0 when
// nothing is due, 1 when the value is to be reported; *length is the
// answer's whole length.
int key_dec_read(Clientdmb *block, ClientReqDataQueue_t *entry, unsigned char *answer, int *length);

// 16-bit code to text through a scale type, leading blanks removed.
void key_short_text(uint16_t code, int scvindex, char *value, int size);

// Whether a 16-bit value text converts for the item msg (given from its
// class byte on) with the row's scale type: a well-formed "diff" text, or a
// number the item's (adjusted) scale takes.
bool key_short_value_ok(const unsigned char *msg, const char *text, int scvindex);
// A decimal floating-point text, nothing after it.
bool key_float_value_ok(const char *text);

// A copy of a command record on a copy of its row with cmd1/cmd2 replaced
// (scale type kept); for leaves that address an item other than the row's.
struct KeyRowCopy {
    CmdString_t row;
    ClientCmdData_t rec;
};
void key_copy_with_row(const ClientCmdData_t *record, uint16_t cmd1, uint16_t cmd2, KeyRowCopy *out);

// Host of a message of record for a mirror read: the header's host, then
// the record's target selection (unit prefix). 0, or -1 (host 1).
int key_record_host(const ClientCmdData_t *record, uint8_t *host);
