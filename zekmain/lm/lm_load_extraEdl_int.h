// Helpers shared by the extended EDL line readers, source-row readers and the
// GPI line reader: bounded number and timecode parsing of line columns, the
// normalise-and-copy step of every column reader, and the intermediate form
// in which split lines keep their values until the X Source line converts
// them.
#pragma once

#include <cstdint>

#include "zekmain/lm/lm_extraEdl.h"

// Work copies of a normalised line are blank-filled to this size, so that a
// reader may look a few columns past the template without leaving the buffer.
inline constexpr int LM_IN_WORK = 160;

// Split value in the intermediate form: BCD seconds x 256 + BCD frames, plus
// this bit for a negative value.
inline constexpr int32_t LM_SPLIT_NEG = 0x10000;

// Reads an optionally signed decimal number of at most nine digits from
// p (up to end), skipping leading blanks like "%d". Returns the number of
// characters used (0: nothing read) and the value in *val.
int lm_inReadInt(const char *p, const char *end, int32_t *val);
// Reads "%d:%d" (seconds, frames) from p (up to end). Returns the count of
// numbers read (0-2); *negative is set when a '-' precedes the seconds.
int lm_inReadSecFrm(const char *p, const char *end, int32_t *sec, int32_t *frm, int *negative);
// Timecode column HH:MM:SS?FF at col (11 characters inside the buffer) as a
// position of `type`. 0, or -1 when the column does not hold four numbers of
// 0-99 (the caller then keeps its value) or the type is invalid.
int lm_inTcPos(const char *col, uint8_t type, int32_t *out);
// Seconds and frames as a duration of `type` (negative when `negative`).
int lm_inSecFrmDur(int32_t sec, int32_t frm, int negative, uint8_t type, int32_t *out);
// The intermediate split value v as a signed field count of `type`.
int lm_splitToField(int32_t v, uint8_t type, int32_t *out);
// Intermediate form of seconds and frames (both 0-99); -1 when out of range.
int lm_splitToIntermediate(int32_t sec, int32_t frm, int negative, int32_t *out);
// Normalises szLineBuff with the descriptor of getDesc and copies at most
// copyLen characters (up to the line end) into work, which is blank-filled to
// LM_IN_WORK characters and NUL-terminated there. 0, or -1 when refused.
int lm_inNormalise(const char *szLineBuff, int (*getDesc)(STD_LINE_DESC *), char *work, int copyLen);
// Length of the line in szLineBuff, at most one line buffer.
int lm_inLineLen(const char *szLineBuff);
// The free slot *nBlock of the cell, zeroed and typed; nullptr (logged) when
// the cell has no free slot left.
uint8_t *lm_inNewBlock(lm_edit_data *pthisEdl, int *nBlock, uint16_t type, const char *who);
