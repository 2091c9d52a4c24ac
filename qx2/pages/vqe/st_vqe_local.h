// What the effects-processor status draws share: the readers of the usage
// list's status value, the offsets of the key transition types and a text
// helper that keeps a value on one line inside its room.
#pragma once

#include "qx2/objects/objects.h"

#include <cstddef>
#include <cstdint>

namespace vqest {

// The three large-table and mode-box texts are drawn in font 3, the usage
// list in font 8.
constexpr int Font = 3;
constexpr int ListFont = 8;

// First template of each bank's ON (row 0) and OFF (row 1) key transition
// types: the 37-template list and the 33-template list of the smaller
// switcher model.
extern const int set_offset[2][4];
extern const int set_offset2[2][4];

// The status value of the usage list, read: the code of each of the eight
// channels and the marked channels.
struct UsageCodes {
    char bank[8]; // '0'-'3'; 0 for a free channel ("FF")
    char key[8];  // the code's second character
    int marks;    // bit i: channel i marked
};
// Reads value 0 of the usage list; -1 (and a level-3 log line) when it is
// shorter than 16 characters, a code's bank is not '0'-'3' (and the code is
// not "FF"), or the characters from the 18th on are present but are not a
// decimal number.
int usage_parse(const char *value, UsageCodes *out);

// Draws text (up to its first line end) at x, y cut to maxw pixels, so
// that a value of any length stays in its room; nothing when maxw < 1.
void put_text(int x, int y, int maxw, const char *text, int font, uint32_t colour);
// Told every text put_text draws, as drawn (null: nobody listens; tests
// point it at a recorder).
extern void (*text_seen)(int x, int y, const char *text, uint32_t colour);

} // namespace vqest
