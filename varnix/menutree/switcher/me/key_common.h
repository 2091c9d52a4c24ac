// What the key leaves share: their log modules, the verb groups they act
// on, the checked parsing of relative and decimal value texts, and small
// builders on a message node.
#pragma once

#include <cstdint>

#include "varnix/core/cmdtree.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

// Log modules of the key branches.
enum : int {
    LOGMOD_KEY_PATTERN = 410, // pattern number, pattern position, multi
    LOGMOD_KEY_TYPE = 411,    // key type, clean mode, key position, chroma key, key fill
    LOGMOD_KEY_EDGE = 412,    // edge, masks, fine key
    LOGMOD_KEY_VQEL = 413,    // effects-processor link of the processed key
    LOGMOD_KEY_RESIZER = 414, // resizer
    LOGMOD_KEY_VPROC = 415,   // key video process
};

// The end of every key encoder: the host fan-out, the trace of the built
// messages and the EXIT line; hands result back.
int key_finish(const char *name, int module, ClientCmdData_t *record, CmdData **list, int result);

// Verb groups.
bool key_is_read_verb(int cmdid);  // add, remove, get, read, initread
bool key_is_write_verb(int cmdid); // put, set
// Verbs 2-12 (the query, write and assign verbs).
bool key_is_verb_2to12(int cmdid);
// Verbs 2-14 without 9-11 and 13 (the above plus default).
bool key_is_verb_2to14(int cmdid);

// Longest value text the key leaves take; a longer one is refused.
inline constexpr int KEY_VALUE_MAX = 64;

// A relative value text: "diff" then an optional sign and decimal digits,
// nothing else, within -32768..65535. true with *out set; false (logged by
// the caller) for anything else. is_relative tells the "diff" form apart.
bool key_is_relative(const char *text);
bool key_parse_relative(const char *text, int32_t *out);
// A plain decimal number (optional blanks, optional sign, digits, optional
// trailing blanks) within lo..hi.
bool key_parse_decimal(const char *text, long lo, long hi, long *out);
// A value text that is empty or longer than KEY_VALUE_MAX.
bool key_value_too_long(const char *text);

// Appends bytes to a node, growing its count byte and length; false when
// the node has no room (nothing appended).
bool key_append(CmdData *node, const uint8_t *bytes, int n);
bool key_append_be16(CmdData *node, uint16_t v);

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
// Reads msg (a query with room behind it) from the switcher mirror; the
// item's flags, or -1. On success *length is the answer's whole length.
int key_mirror_read(unsigned char *msg, int *length);
