// Scale conversion of parameter values: a processor's 16-bit code and its
// decimal display text, converted by the scale index that every menu-tree row
// of a 16-bit value carries.
//
// Values are signed 32-bit counts of millionths of the displayed unit (1.5 is
// held as 1500000). Codes are handed over in host byte order. Every function
// returns 1 on success and 0 on failure; none allocates or logs.
#pragma once

#include <cstddef>
#include <cstdint>

// One row of the scale table: a straight line between a code range and a
// value range. Kinds 0 and 2 read codes and code bounds as signed 16-bit,
// kinds 1 and 3 as unsigned 16-bit. The format code holds the number of
// decimals in bits 0-3; bit 7 set means positive numbers carry no sign.
#pragma pack(push, 1)
struct scvLib_row {
    int32_t lowvalue;   // millionths the low code stands for
    int32_t highvalue;  // millionths the high code stands for
    uint16_t lowcode;   // code of the low value (two's complement for kinds 0, 2)
    uint16_t highcode;  // code of the high value
    int32_t kind;       // 0..3
    int32_t format;     // format code
};
#pragma pack(pop)
static_assert(sizeof(scvLib_row) == 20, "scale row is 20 bytes");
static_assert(offsetof(scvLib_row, lowvalue) == 0);
static_assert(offsetof(scvLib_row, highvalue) == 4);
static_assert(offsetof(scvLib_row, lowcode) == 8);
static_assert(offsetof(scvLib_row, highcode) == 10);
static_assert(offsetof(scvLib_row, kind) == 12);
static_assert(offsetof(scvLib_row, format) == 16);

inline constexpr unsigned int SCV_TYPE_COUNT = 136;  // scale indexes 0..135
inline constexpr int SCV_TEXT_SIZE = 256;            // buffer size callers pass

// Largest magnitude a text can show (999.999999), also the value a text that
// is too long stands for.
inline constexpr int32_t SCV_VALUE_LIMIT = 999999999;

extern const scvLib_row scvLib_db[SCV_TYPE_COUNT];

// Code to display text by scale index (low 16 bits of scvindex). The text may
// begin with blanks. Returns 1 when a text was written; 0 for a scale index
// above 135 (text untouched), a null pointer or a size below 1, and when the
// code stands for a value beyond +-999.999999 (the text is then empty).
int scv_para2asc(const uint16_t *code, char *text, unsigned int scvindex, int size);

// Display text to code by scale index (low 16 bits of scvindex). A number
// beyond the scale's 16-bit code is held at its nearest end; a bucket number
// outside the buckets at the first or last one. Returns 1 when a code was
// written; 0, with the code left as it was, for a scale index above 135, a
// null pointer, a text that does not start with a decimal number, and an angle
// too large to reduce.
int scv_asc2para(uint16_t *code, const char *text, unsigned int scvindex);

// The straight-line conversions of the table rows. Code bounds are given as
// ints and read as signed or unsigned 16-bit according to the kind. A code's
// value, and a value's code, are rounded by adding one half and truncating
// toward zero (a negative code lands one above the nearest); the code is
// held at the ends of the 16-bit range. A row whose
// two bounds are equal, or an unknown kind, gives 0.
int SCV_Word2String(char *text, const uint16_t *code, int32_t lowvalue, int32_t highvalue,
                    int lowcode, int highcode, int kind, int format, int size);
int SCV_String2Word(const char *text, uint16_t *code, int32_t lowvalue, int32_t highvalue,
                    int lowcode, int highcode, int kind);
int SCV_Word2Long(int32_t *value, int code, int lowcode, int highcode, int32_t lowvalue,
                  int32_t highvalue, int kind);
int SCV_Long2Word(uint16_t *code, int32_t value, int lowcode, int highcode, int32_t lowvalue,
                  int32_t highvalue, int kind);

// Text to millionths. A text without a decimal point longer than three
// characters (four after a sign), or with a point too far right, stands for
// +-999.999999. 0, value untouched, for a text that is no number.
int SCV_String2Long(const char *text, int32_t *value);

// Millionths to text with the format code's decimals, the value written back
// rounded. 0 with an empty text for a value beyond +-999.999999.
int SCV_Long2String(int32_t *value, char *text, int format, int size);
