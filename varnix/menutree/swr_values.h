// Value conversion of the switcher leaves: the value tables (names and
// code bytes), the choice of table by region, cmd1 and cmd2, the 16-bit
// scale conversion with its key-type, video-format and aspect exceptions,
// and the 32-bit floats of the resizer.
#pragma once

#include <cstdint>

// One row of a value table; a table ends with a row whose name is null.
// Only the low byte of the code is sent.
struct KtrValRow {
    const char *name;
    int32_t code;
};

// A value table by its name (for tests and listings).
struct KtrValTable {
    const char *name;
    const KtrValRow *rows;
};
extern const KtrValTable KtrValue_tbls[];
extern const int KtrValue_tblcount;
const KtrValRow *ktr_value_table(const char *name);

// Directions of the converters.
enum : int { KTR_TEXT2CODE = 1, KTR_CODE2TEXT = 2 };

// What ktr_convert_byte_std does for a message: convert through a table,
// convert a decimal number, decode only, or fail.
enum : int {
    KTR_CONV_FAIL = 0,
    KTR_CONV_TABLE = 1,
    KTR_CONV_NUMBER = 2,        // decimal both ways
    KTR_CONV_DEC_NUMBER = 3,    // decode only: "%d" of the byte
    KTR_CONV_DEC_SIGNED = 4,    // decode only: "%d" of the byte taken as signed
    KTR_CONV_DEC_BIT7 = 5,      // decode only: "%d,%d" of bit 7 and bits 0-6
    KTR_CONV_DEC_SHORT = 6,     // decode only: "%d" of the last two bytes
};
struct KtrByteConv {
    int kind;
    const KtrValRow *table;
};
// The conversion for a message given from its class byte on (c1 = cmd1 &
// 0x7F, c2 = cmd2, x = the first byte after cmd2). The bus assignment of
// the program outputs also reads the switcher's M/E configuration.
KtrByteConv ktr_select_byte_conv(const unsigned char *msg);

// The sub-mask source prefix of a region ("PP", "ME1" ...).
int ktr_submask_prefix(uint8_t ea, char *prefix, int size);

// Byte values. msg is given from its class byte on. Text to code writes
// the code right after the message's last byte (the caller counts it);
// code to text reads the message's last byte. 0, or -1 when no table
// applies or the text or code is not in it (empty text).
int ktr_convert_byte_std(unsigned char *msg, char *text, int direction, int size);

// 16-bit values by scale type; the code is big-endian after the last byte
// (encode) or the last two bytes in host order (decode). 0, or 1 when a
// relative ("diff") value was written.
int ktr_convert_short_std(unsigned char *msg, char *text, int direction, int scvindex, int size);

// The scale type a 16-bit item of regions 0-7 really uses.
int ktr_adjust_scaletype(const unsigned char *msg, int scvindex);

// 32-bit floats of the resizer; 0.
int ktr_convert_long_std(unsigned char *msg, char *text, int direction, int size);
// The factor the resizer's floats are sent with for this message.
float ktr_resizer_factor(const unsigned char *msg, bool *clamp);
