// What the frame-memory leaves share beyond the switcher leaf helpers
// (leafutil.h): their log modules and regions, the checked splitting and
// parsing of value texts, the still-name fields, the refusal of a verb, the
// processor choice between the two frame memories and the read side of
// their own decoders.
#pragma once

#include <cstdint>

#include "varnix/core/cmdtree.h"
#include "varnix/core/log_modules.h"
#include "varnix/menutree/switcher/leafutil.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

// Regions of the branch.
enum : uint8_t {
    FMEM_EA_PROC1 = 0x14, // frame memory of processor 1 (in pair mode: both)
    FMEM_EA_PROC2 = 0x15, // frame memory of processor 2
    FMEM_EA_VPROC = 0x1E, // video process of the frame-memory processors
    FMEM_EA_SETUP = 0x20, // setup region
};

// Frame-memory outputs FM1-FM8 are indexes 0-7; even ones belong to
// processor 1, odd ones to processor 2.
inline constexpr int FMEM_OUTPUTS = 8;
// A still name field: kind letter ("M" single or first of a pair, "S" the
// second of a pair) and up to eight name characters.
inline constexpr int FMEM_NAME_FIELD = 9;
// Clip names travel in six bytes (recall, delete, rename) or five (record
// names, ancillary playback, clip moves, auto extract); folder names in
// eight.
inline constexpr int FMEM_CLIP_FIELD = 6;
inline constexpr int FMEM_CLIP5_FIELD = 5;
inline constexpr int FMEM_FOLDER_FIELD = 8;
// The switcher keeps twelve folders, 0-11.
inline constexpr int FMEM_FOLDERS = 12;
// The pair flag of a value byte.
inline constexpr uint8_t FMEM_PAIR_BIT = 0x80;

// Splitting of value texts with the daemon's word splitter: cuts the next
// field off *rest at the first of the separators and skips the run of
// separators after it. The field, or null when *rest is empty.
inline constexpr const char *FMEM_SEP_COMMA_BLANK = ", ";
inline constexpr const char *FMEM_SEP_COMMA = ",";
char *fmem_next_field(char **rest, const char *separators);

// Splits text (a copy of a value text, cut in place) into at most max
// fields; the number of fields, or -1 (logged under name and module) when
// the text holds more.
int fmem_split(const char *name, int module, char *text, const char *separators, char **fields, int max);

// A decimal number (optional sign, digits, nothing else) within lo..hi;
// false for anything else.
bool fmem_parse_number(const char *text, long lo, long hi, long *out);

// A relative value text: "diff", an optional sign and decimal digits,
// nothing else, within a signed 16-bit step. false for anything else.
bool fmem_is_relative(const char *text);
bool fmem_parse_relative(const char *text, int16_t *out);

// A number field of a value text within lo..hi; false (logged under name
// and module as "illegal <what> [...], refused.") for anything else.
bool fmem_field_number(const char *name, int module, const char *what, const char *field, long lo, long hi,
                       long *out);
// A number field that the switcher takes in its low byte or its low 16
// bits: any 16-bit number, signed or not.
inline constexpr long FMEM_NUM16_LO = -32768;
inline constexpr long FMEM_NUM16_HI = 65535;

// A 16-bit value of a scaled item: "diff" and a step (relative, written
// as it is) or a decimal number converted through the scale type scv
// (absolute). Appends the two bytes big-endian to node; 1 relative, 0
// absolute, -1 (logged) for a text that is neither.
int fmem_append_scaled(const char *name, int module, CmdData *node, const char *text, int scv);

// Fills a name field of width bytes from text: the text's bytes, the rest
// 0. -1 (logged for caller) when the text does not fit the field or holds
// a control character.
int fmem_name_field(const char *caller, const char *text, uint8_t *field, int width);

// Logs a refused verb and ends the encoder with -1.
int fmem_refuse_verb(const char *name, int module, ClientCmdData_t *record, CmdData **list);

// The end of a one-byte leaf behind node: verbs 2-12 only; put and set
// write the value through the standard conversion (a value that does not
// convert empties the message, so nothing of it goes out), assign writes
// without a value, the query verbs read.
int fmem_finish_byte_std(const char *name, int module, ClientCmdData_t *record, CmdData **list, CmdData *node);

// The output index of an output row (num_arg1 0-7); -1, logged, for
// anything else.
int fmem_output_index(const char *name, int module, const ClientCmdData_t *record);
// The processor of a processor row (num_arg1 0 PROC1, 1 PROC2); -1,
// logged, for anything else.
int fmem_proc_index(const char *name, int module, const ClientCmdData_t *record);
// Processor choice: the parity rule (an odd index goes to processor 2) and
// the non-zero rule (any index but 0 goes to processor 2).
void fmem_parity_rule(CmdData *node, int index);
void fmem_nonzero_rule(CmdData *node, int index);

// The read side of the branch's own decoders: repacks and reads the
// subscribed item into answer (KTR_ANSWER_SIZE bytes). -1 on failure or when
// the answer is shorter than need bytes (logged), 0 when nothing is due
// (unchanged and not TallyMode), 1 when the value is to be reported.
int fmem_dec_read(const char *name, int module, Clientdmb *block, ClientReqDataQueue_t *entry,
                  unsigned char *answer, int need);
// Copies a name field of n bytes into value as text, cut at its first 0
// byte; -1 (logged, empty text) when it holds a control character.
int fmem_name_text(const char *name, int module, const unsigned char *field, int n, char *value, int size);
// Writes text into value (bounded), logs the EXIT line with it; 0.
int fmem_dec_exit(const char *name, int module, char *value, int size, const char *text);
