// Text makers shared by the renderers of the editor screen: a fixed-width
// padded copy, timecode position and duration texts, a four-digit counter,
// the short labels of the logical ids and the names of the key codes.
//
// Buffer sizes: every maker writes at most the number of bytes given below
// (terminating zero included) and never more.
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/key_common/keycode_names.h" // disp_get_key_str

// Logical-id labels: index = logical id 0..78 (78 = no id).
constexpr int DISP_LGID_STR_NUM = 79;
constexpr int DISP_LGID_NONE = 78;
extern const char *const Disp_Common_Str_LgId[DISP_LGID_STR_NUM];

// Destination sizes of the timecode makers.
constexpr int DISP_TCPOS_STR_SIZE = 12;      // HH:MM:SS:FF and a zero
constexpr int DISP_TCDUR_STR_SIZE = 12;      // 11 characters and a zero
constexpr int DISP_SIGN_TCDUR_STR_SIZE = 13; // 12 characters and a zero
constexpr int DISP_SSFF_STR_SIZE = 6;        // SS:FF and a zero
constexpr int DISP_NUM4_SIZE = 4;            // four characters, no zero

// Frame separator of a timecode type: 1 '.', 2 ',', any other ':'.
char disp_common_get_tc_sep(uint8_t type);

// The label of a logical id; the empty text for an id outside 0..78.
const char *disp_common_get_str_lgid(int index);

// dst (len + 1 bytes) receives exactly len characters and a zero: src cut
// to len characters, or src followed by blanks. A null src gives blanks; a
// negative len gives the empty text.
void disp_common_make_str(char *dst, const char *src, int len);

// Position text of a timecode value (DISP_TCPOS_STR_SIZE bytes). dst is left
// as it was when the field count is -1 or the conversion fails.
void disp_common_make_tcpos(char *dst, const TCPOS *timecode);

// Position text HH:MM:SS:FF of an HMSF word, the last separator by type;
// the empty text for an undefined word. Returns 0.
int disp_common_make_hmsf(char *dst, uint32_t hmsf, uint8_t type);

// Duration text, 11 characters (leading zero fields blank). -1 and dst
// untouched for a negative value or a failed conversion, else 0.
int disp_common_make_tcdur(char *dst, const TCDUR *timecode);

// Signed duration text, 12 characters. -1 (dst untouched) when the
// conversion fails, else 0.
int disp_common_make_sign_tcdur(char *dst, const TCDUR *timecode);

// Seconds and frames of the absolute value, SS:FF. -1 (dst untouched) when
// the conversion fails, else 0.
int disp_common_make_ssff(char *dst, const TCDUR *timecode);

// Exactly four characters, not terminated: the last four digits of value,
// leading zero digits replaced by pad (pad 0: digits start at dst[0] and the
// rest are zero bytes).
void disp_common_make_num4(char *dst, int value, char pad);
