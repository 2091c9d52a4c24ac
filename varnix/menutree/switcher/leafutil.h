// What the leaves of the switcher branches (keys, transitions, wipes, Misc,
// Frame Mem, Snapshot) share: the verb groups they act on, the strict
// reading of decimal, "diff" relative and four-digit BCD value texts, the
// fields of their row, the builders of a switcher message node, the end of
// an encoder (fan-out, "*cmddata = " trace, EXIT line) and the mirror read
// of a query. Every helper that logs takes the caller's name and log
// module, so each leaf keeps its own lines.
#pragma once

#include <cstdint>

#include "varnix/core/cmdtree.h"

// ---- verb groups -------------------------------------------------------------

bool leaf_is_read_verb(int cmdid);  // add, remove, get, read, initread
bool leaf_is_write_verb(int cmdid); // put, set
// Verbs 2-12 without 9-11 (the read and write verbs and assign).
bool leaf_is_verb_2to12(int cmdid);
// The above and default.
bool leaf_is_verb_2to14(int cmdid);

// ---- value texts -------------------------------------------------------------

// Longest value text the leaves take; a longer one is refused.
inline constexpr int LEAF_VALUE_MAX = 64;

// A value text that is null or longer than LEAF_VALUE_MAX.
bool leaf_value_too_long(const char *text);
// A plain decimal integer (optional blanks, optional sign, digits, optional
// trailing blanks, nothing else; at most LEAF_VALUE_MAX characters) within
// lo..hi. true with *out set (when out is not null).
bool leaf_parse_decimal(const char *text, long lo, long hi, long *out);
// A relative value text: "diff" then a decimal integer as above within
// -32768..65535. is_relative tells the "diff" form apart.
bool leaf_is_relative(const char *text);
bool leaf_parse_relative(const char *text, int32_t *out);

// Four decimal digits (0-9999) to two BCD bytes, the high byte first; -1
// (logged under name and module as "illegal <what> [...], 0-9999 only.")
// for any other text.
int leaf_bcd_of_text(const char *name, int module, const char *what, const char *text, uint8_t out[2]);
// Two BCD bytes (the high byte first digits) to the number; -1 when a digit
// is above 9.
int leaf_number_of_bcd(uint16_t bcd);

// ---- the row ------------------------------------------------------------------

// cmd1, cmd2 (low byte) and scale type of the record's row; 0, 0 and -1
// without a row.
uint8_t leaf_row_cmd1(const ClientCmdData_t *record);
uint8_t leaf_row_cmd2(const ClientCmdData_t *record);
int leaf_row_scale(const ClientCmdData_t *record);

// ---- message nodes -------------------------------------------------------------

// A new node at the end of list with the row's switcher header.
CmdData *leaf_header_node(ClientCmdData_t *record, CmdData **list);
// Appends bytes to a node with a header, growing its count byte and length;
// false when the node has no room (nothing appended).
bool leaf_append(CmdData *node, const uint8_t *bytes, int n);
bool leaf_append_byte(CmdData *node, uint8_t b);
bool leaf_append_be16(CmdData *node, uint16_t v);

// The end of an encoder: the host fan-out of the built list, its trace
// ("*cmddata = ") and the EXIT line under name and module; hands result
// back.
int leaf_finish(const char *name, int module, ClientCmdData_t *record, CmdData **list, int result);

// The verbs of an encoder of one item whose node (with the row's header)
// is built: the read verbs as they stand (0); put and set with the value
// write_value appends to node (false, logged by the writer: -1) and the
// write bit; assign with the write bit (0); default with the write bit
// through the default wrap; -1 for any other verb. Each ends through
// leaf_finish under name and module.
using LeafValueWriter = bool (*)(const char *name, ClientCmdData_t *record, CmdData *node);
int leaf_enc_value_verbs(const char *name, int module, ClientCmdData_t *record, CmdData **list, CmdData *node,
                         LeafValueWriter write_value);
// The same for an item without a default: default is refused (-1).
int leaf_enc_value_verbs_nodefault(const char *name, int module, ClientCmdData_t *record, CmdData **list,
                                   CmdData *node, LeafValueWriter write_value);

// ---- mirror ----------------------------------------------------------------------

// Reads msg (a whole switcher query with room behind it) from the switcher
// mirror; the item's flags, or -1. On success *length (when not null) is
// the answer's whole length.
int leaf_mirror_read(unsigned char *msg, int *length);
