// What the files of the panel's effect registers share: the region rows,
// the reading of the value fields of a region operation, the message
// builders of the timeline group and the framed queueing of the all-delete
// sequences.
#pragma once

#include <cstdint>

#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"

namespace effreg {

// Region codes the operations name.
inline constexpr int REGION_VQE_FIRST = 16;    // VQE1 (the local effects-processor regions 16-23)
inline constexpr int REGION_VQE_LAST = 23;
inline constexpr int REGION_VQE_REMOTE = 16;   // 32-39 = 16-23 plus this
inline constexpr int REGION_MACRO = 68;
inline constexpr int REGION_MACRO_TL = 69;
inline constexpr int REGION_MAX = 128;         // Master
inline constexpr int REGION_BITS = 50;         // bitmap bits 0-49 name a region

// A local effects-processor region (16-23).
inline bool local_vqe(int region) { return region >= REGION_VQE_FIRST && region <= REGION_VQE_LAST; }
// A remote effects-processor region (32-39).
inline bool remote_vqe(int region) { return region >= 32 && region <= 39; }

// ---- value fields ----------------------------------------------------------------

inline constexpr int FIELDS_MAX = 8;

// The value of a command cut at ","; a copy of its own, so that the record
// keeps its text for the log.
struct Fields {
    char buf[CMD_VALUE_SIZE];
    const char *f[FIELDS_MAX];
    int n = 0;
};

// Splits value at `separators` into fields; false (logged under who) when
// there are more than FIELDS_MAX of them.
bool split_fields(const char *who, int module, const char *value, const char *separators, Fields *out);
// The whole set of fields a command needs: exactly `want` of them, else
// false (logged under who).
bool field_count(const char *who, int module, const Fields &fl, int want);
// A register number: a decimal number 0-65535; false (logged) otherwise.
bool parse_register(const char *who, int module, const char *what, const char *text, long *out);
// A decimal number lo-hi; false (logged) otherwise.
bool parse_number(const char *who, int module, const char *what, const char *text, long lo, long hi, long *out);
// A region bitmap: 1 to 16 hexadecimal digits and nothing else, whose set
// bits all name a region (0-49); false (logged) otherwise.
bool check_bitmap(const char *who, int module, const char *text);

// ---- messages ------------------------------------------------------------------------

// A new node at the end of list holding the effect header of the record
// ([0][4][count 3][aid][command byte]); null when the record has no row.
CmdData *effect_node(const ClientCmdData_t *record, CmdData **list);
// Appends to a node with a panel header, growing its count.
void append_byte(CmdData *node, uint8_t b);
void append_be16(CmdData *node, uint16_t v);
void append_bytes(CmdData *node, const uint8_t *bytes, int n);

// Queues one message (host byte first) as a framed block on the normal
// queue; -1 when it does not fit a frame.
int queue_framed(const uint8_t *msg, int len);

// The "*cmddata = " hex trace of a list at log level 0 and below.
void log_cmddata(const char *who, const CmdData *list);

} // namespace effreg
