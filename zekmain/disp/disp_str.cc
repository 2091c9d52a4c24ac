// Text makers shared by the renderers of the editor screen.
#include "zekmain/disp/disp_str.h"

#include <cstdint>
#include <cstring>

// Turns timecodes, counters and logical ids into short texts in buffers the caller supplies.
// Timecodes are first converted to a packed HMSF word, which split_hmsf cuts into digits. The text
// is then built in a local array and copied to dst last, so a failed conversion leaves dst as it
// was. Durations go through put_duration, which blanks leading zero fields, while positions print
// every digit. This table is indexed directly by logical id, so the order of its entries must not
// change.
const char *const Disp_Common_Str_LgId[DISP_LGID_STR_NUM] = {
    "R",                                                                   // 0
    "P1",  "P2",  "P3",  "P4",  "P5",  "P6",  "P7",  "P8",  "P9",  "P10", // 1-10
    "P11", "P12",                                                          // 11-12
    "AX1", "AX2", "AX3", "AX4", "AX5", "AX6", "AX7", "AX8",               // 13-20
    "#1",  "#2",  "#3",  "#4",  "#5",  "#6",  "#7",  "#8",  "#9",  "#10", // 21-30
    "#11", "#12", "#13", "#14", "#15", "#16", "#17", "#18", "#19", "#20", // 31-40
    "#21",                                                                 // 41
    "PP",                                                                  // 42
    "ME1", "ME2", "ME3",                                                   // 43-45
    "US1", "US2", "US3", "US4", "US5", "US6", "US7", "US8",               // 46-53
    "VQ1", "VQ2", "VQ3", "VQ4", "VQ5", "VQ6", "VQ7", "VQ8",               // 54-61
    "FM1", "FM2", "FM3", "FM4", "FM5", "FM6", "FM7", "FM8",               // 62-69
    "CB1", "CB2",                                                          // 70-71
    "BLK",                                                                 // 72
    "R1",  "R2",  "R3",  "R4",                                             // 73-76
    "PGM",                                                                 // 77
    " ",                                                                   // 78: no id
};

namespace {

// Digits of an HMSF word (hours tens in bits 28-29 down to frames units).
struct Hmsf {
    int h10, h1, m10, m1, s10, s1, f10, f1;
};

// The tens masks are narrower than four bits, so flag bits above a tens digit cannot leak into it.
// 0x01020315 splits into 01:02:03:15.
Hmsf split_hmsf(uint32_t w)
{
    Hmsf d;
    d.h10 = static_cast<int>((w >> 28) & 0x3u);
    d.h1 = static_cast<int>((w >> 24) & 0xFu);
    d.m10 = static_cast<int>((w >> 20) & 0x7u);
    d.m1 = static_cast<int>((w >> 16) & 0xFu);
    d.s10 = static_cast<int>((w >> 12) & 0x7u);
    d.s1 = static_cast<int>((w >> 8) & 0xFu);
    d.f10 = static_cast<int>((w >> 4) & 0x3u);
    d.f1 = static_cast<int>(w & 0xFu);
    return d;
}

char dig(int v) { return static_cast<char>('0' + v); }

// The mask covers exactly the bits split_hmsf reads; the word counts as undefined when all of
// these are ones, whatever the remaining bits hold.
bool hmsf_undefined(uint32_t w) { return (w & 0x3F7F7F3Fu) == 0x3F7F7F3Fu; }

// HMSF word of the magnitude of a duration; -1 when it cannot be converted.
int dur_abs_hmsf(const TCDUR *tc, uint32_t *out, bool *negative)
{
    if (tc == nullptr)
        return -1;
    // With 64 bits even the lowest 32-bit value can be negated without overflow; its magnitude,
    // 2147483648, then fails the INT32_MAX test below.
    int64_t count = tc->tcfield;
    *negative = count < 0;
    if (count < 0)
        count = -count;
    if (count > INT32_MAX)
        return -1;
    return TcCnvFieldHMSFDur(out, static_cast<int32_t>(count), tc->tctype) == 0 ? 0 : -1;
}

// Writes hours to seconds from position `base` (8 positions: hours tens,
// hours units, ':', minutes tens, minutes units, ':', seconds tens, seconds
// units), leading zero fields left as they are. Returns the position of the
// first written character.
int put_dur_fields(char *dst, int base, const Hmsf &d)
{
    // Once one field has been written, every later one is written too, so zeros inside a duration
    // such as 1:00:05 are kept.
    bool written = false;
    int first = base + 7;
    // Only the first call sets the start position; later calls leave it alone.
    auto mark = [&](int pos) {
        if (!written)
            first = pos;
        written = true;
    };
    if (d.h10 != 0) {
        mark(base);
        dst[base] = dig(d.h10);
    }
    if (written || d.h1 != 0) {
        mark(base + 1);
        dst[base + 1] = dig(d.h1);
        dst[base + 2] = ':';
    }
    if (written || d.m10 != 0) {
        mark(base + 3);
        dst[base + 3] = dig(d.m10);
    }
    if (written || d.m1 != 0) {
        mark(base + 4);
        dst[base + 4] = dig(d.m1);
        dst[base + 5] = ':';
    }
    if (written || d.s10 != 0) {
        mark(base + 6);
        dst[base + 6] = dig(d.s10);
    }
    // The seconds units are written unconditionally, so a zero duration still reads 0:00 and the
    // returned position is never past base + 7.
    dst[base + 7] = dig(d.s1);
    return first;
}

// A duration's text from position `base` over blanks: hours to seconds as
// put_dur_fields writes them, the frame separator of `type`, the frames and
// the end. Returns the position of the first written character.
int put_duration(char *text, int base, const Hmsf &d, uint8_t type)
{
    // The blanks must come first, because put_dur_fields skips leading zero fields. They end
    // before the seconds units, as everything from there on is always overwritten. With base 0, 1
    // minute 5 seconds 12 frames becomes four blanks and 1:05:12, and 4 is returned.
    std::memset(text, ' ', static_cast<size_t>(base) + 7);
    const int first = put_dur_fields(text, base, d);
    text[base + 8] = disp_common_get_tc_sep(type);
    text[base + 9] = dig(d.f10);
    text[base + 10] = dig(d.f1);
    text[base + 11] = '\0';
    return first;
}

} // namespace

char disp_common_get_tc_sep(uint8_t type)
{
    if (type == 1)
        return '.';
    if (type == 2)
        return ',';
    return ':';
}

const char *disp_common_get_str_lgid(int index)
{
    // Ids come from EDL and settings data: one outside the table has no label.
    if (index < 0 || index >= DISP_LGID_STR_NUM)
        return "";
    return Disp_Common_Str_LgId[index];
}

void disp_common_make_str(char *dst, const char *src, int len)
{
    if (dst == nullptr)
        return;
    if (len < 0)
        len = 0;
    int n = 0;
    // The length is tested before the character, so a src that fills all len characters needs no
    // terminating zero.
    if (src != nullptr)
        while (n < len && src[n] != '\0') {
            dst[n] = src[n];
            n++;
        }
    for (; n < len; n++)
        dst[n] = ' ';
    dst[len] = '\0';
}

void disp_common_make_tcpos(char *dst, const TCPOS *timecode)
{
    if (dst == nullptr || timecode == nullptr || timecode->tcfield == -1)
        return;
    uint32_t hmsf = 0;
    if (TcCnvPosHMSF(&hmsf, timecode) != 0)
        return;
    // An undefined word is caught there, so that case empties dst instead of leaving the old text.
    disp_common_make_hmsf(dst, hmsf, timecode->tctype);
}

int disp_common_make_hmsf(char *dst, uint32_t hmsf, uint8_t type)
{
    if (dst == nullptr)
        return 0;
    if (hmsf_undefined(hmsf)) {
        // Only the first byte changes; the rest of the buffer keeps its old contents.
        dst[0] = '\0';
        return 0;
    }
    const Hmsf d = split_hmsf(hmsf);
    const char text[DISP_TCPOS_STR_SIZE] = {
        dig(d.h10), dig(d.h1), ':', dig(d.m10), dig(d.m1), ':',
        dig(d.s10), dig(d.s1), disp_common_get_tc_sep(type), dig(d.f10), dig(d.f1), '\0'};
    std::memcpy(dst, text, sizeof text);
    return 0;
}

int disp_common_make_tcdur(char *dst, const TCDUR *timecode)
{
    // A negative duration is refused because this text has no place for a sign;
    // disp_common_make_sign_tcdur accepts one.
    if (dst == nullptr || timecode == nullptr || timecode->tcfield < 0)
        return -1;
    uint32_t hmsf = 0;
    if (TcCnvDurHMSF(&hmsf, timecode) != 0)
        return -1;
    const Hmsf d = split_hmsf(hmsf);
    char text[DISP_TCDUR_STR_SIZE];
    put_duration(text, 0, d, timecode->tctype);
    std::memcpy(dst, text, sizeof text);
    return 0;
}

int disp_common_make_sign_tcdur(char *dst, const TCDUR *timecode)
{
    if (dst == nullptr)
        return -1;
    uint32_t hmsf = 0;
    bool negative = false;
    if (dur_abs_hmsf(timecode, &hmsf, &negative) != 0)
        return -1;
    const Hmsf d = split_hmsf(hmsf);
    char text[DISP_SIGN_TCDUR_STR_SIZE];
    // Base 1 keeps position 0 free, so first - 1 is a valid index even when the hours tens are
    // written. The sign lands directly left of the first digit: minus 1 minute 5 seconds 12 frames
    // gives four blanks and -1:05:12. Zero gets a plus.
    const int first = put_duration(text, 1, d, timecode->tctype);
    text[first - 1] = negative ? '-' : '+';
    std::memcpy(dst, text, sizeof text);
    return 0;
}

int disp_common_make_ssff(char *dst, const TCDUR *timecode)
{
    if (dst == nullptr)
        return -1;
    uint32_t hmsf = 0;
    bool negative = false;
    if (dur_abs_hmsf(timecode, &hmsf, &negative) != 0)
        return -1;
    const Hmsf d = split_hmsf(hmsf);
    // Hours, minutes and the sign are dropped, so 1:05:12 shows as a blank and 5:12. The separator
    // is a colon for every timecode type.
    const char text[DISP_SSFF_STR_SIZE] = {
        d.s10 == 0 ? ' ' : dig(d.s10), dig(d.s1), ':', dig(d.f10), dig(d.f1), '\0'};
    std::memcpy(dst, text, sizeof text);
    return 0;
}

void disp_common_make_num4(char *dst, int value, char pad)
{
    if (dst == nullptr)
        return;
    static constexpr uint32_t divisors[DISP_NUM4_SIZE] = {1000, 100, 10, 1};
    // A counter is never negative; a damaged one shows its magnitude.
    const int64_t v64 = value;
    // Widening before the negation keeps the lowest int value from overflowing.
    const uint32_t v = static_cast<uint32_t>(v64 < 0 ? -v64 : v64);
    std::memset(dst, 0, DISP_NUM4_SIZE);
    int n = 0;
    for (int i = 0; i < DISP_NUM4_SIZE; i++) {
        // The divisors shrink, so once q is non-zero it stays so and no pad can follow a digit.
        // The remainder by 10 keeps one digit per step: 12345 gives q 12, 123, 1234, 12345 and the
        // text 2345.
        const uint32_t q = v / divisors[i];
        if (q != 0) {
            dst[n++] = static_cast<char>('0' + q % 10);
        } else if (pad != 0) {
            dst[i] = pad;
            // Moving n along with the pads puts the first digit in its own column: 42 with a blank
            // pad gives two blanks and 42. With pad 0, n stays at 0 and 42 is followed by two zero
            // bytes. A value of 0 yields four pads and no digit.
            n = i + 1;
        }
    }
}
