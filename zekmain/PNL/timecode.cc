// Timecode library: field counts, packed H:M:S:F, drop frame, normalisation.
#include "zekmain/PNL/timecode.h"

// Rows are indexed by timecode type, so a type has to be checked against TC_TYPE_MAX before it is
// used here. In the drop-frame row ten minutes is not ten times one minute: 10 * 3596 is 35960,
// and the 4 fields on top come from the first minute of the ten, which skips no labels and lasts
// 3600.
const TCINFO tcinfo[5] = {
    {5184000, 2592000, 2160000, 36000, 3600, 600, 60},  // undefined
    {5184000, 2592000, 2160000, 36000, 3600, 600, 60},  // 30 non-drop
    {5178816, 2589408, 2157840, 35964, 3596, 600, 60},  // 30 drop frame
    {4320000, 2160000, 1800000, 30000, 3000, 500, 50},  // 25
    {4147200, 2073600, 1728000, 28800, 2880, 480, 48},  // 24
};

namespace {

// Sums are formed in 64 bits and kept as the 32-bit count (modulo 2^32, as
// the field count is stored), so no operand pair can overflow.
int32_t wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

// Needs v below 100 to fit one byte: 23 becomes 0x23.
uint32_t bcd_byte(uint32_t v) { return ((v / 10) << 4) | (v % 10); }
// The tens digit weighs 16 in the byte instead of 10, so 6 is taken off per ten: 0x59 is 89, less
// 30 gives 59.
int32_t from_bcd(uint32_t b) { return static_cast<int32_t>(b - 6 * (b / 16)); }

// Leaves the reserved bytes of the value as they were.
void set_tc(TCBASE *out, int32_t count, uint8_t type) {
    out->tcfield = count;
    out->tctype = type;
}

// Expects a type already checked by the caller. The position flag matters for drop frame alone,
// where a time of day may name a skipped label but a duration may not be shifted.
int32_t hmsf_to_count(uint32_t hmsf, uint8_t type, bool position) {
    const TCINFO &t = tcinfo[type];
    int32_t h = from_bcd((hmsf >> 24) & 0xFF);
    int32_t m = from_bcd((hmsf >> 16) & 0xFF);
    int32_t s = from_bcd((hmsf >> 8) & 0xFF);
    int32_t f = from_bcd(hmsf & 0xFF);
    int64_t count = 0;
    if (type == TC_TYPE_30D) {
        // Minutes are counted below as 3596 fields, so the 4 extra fields of a ten-minute block
        // are added here, six blocks or 24 per hour. 00:10:00:00 gives 4 + 35960 = 35964. As a
        // position, 00:01:00:00 gives 3596 + 4 = 3600, the same as 00:01:00:02; as a duration it
        // stays 3596.
        count += 24 * h + 4 * (m / 10);
        // The labels 00 and 01 that drop-frame time skips stand for the
        // frames two later.
        if (position && m % 10 != 0 && s == 0 && f <= 1) count += 4;
    }
    count += static_cast<int64_t>(60 * h + m) * t.tc01m + static_cast<int64_t>(s) * t.tc01s +
             2 * f;
    return wrap32(count);
}

// Folds a count into 0 to day, both ends included. Exactly one day stays one day, two days become
// 0, -60 becomes day - 60, and minus one day becomes one day.
int32_t norm24(int64_t c, int32_t day) {
    if (c >= 0 && c <= day) return static_cast<int32_t>(c);
    if (c > day) return static_cast<int32_t>(c % day);
    return static_cast<int32_t>(c % day + day);
}

}  // namespace

// ---------------------------------------------------------------- lookups

int32_t TcGetInfField(int32_t column, uint8_t type) {
    if (type > TC_TYPE_MAX || column < 0 || column > 6) return 0;
    const TCINFO &t = tcinfo[type];
    const int32_t cols[7] = {t.tc24h, t.tc12h, t.tc10h, t.tc10m, t.tc01m, t.tc10s, t.tc01s};
    return cols[column];
}

// An undefined or out-of-range type gives way to a valid one, so 0 with 2 gives 2, and so does an
// earlier conflict (5) with 2. Two different defined types, or two different out-of-range ones,
// give TC_TYPE_CONFLICT, which the normalisers then refuse.
uint8_t TcChkType(uint8_t a, uint8_t b) {
    if (a == b) return a <= TC_TYPE_MAX ? a : static_cast<uint8_t>(TC_TYPE_CONFLICT);
    if (a <= TC_TYPE_MAX && (b == 0 || b > TC_TYPE_MAX)) return a;
    if (b <= TC_TYPE_MAX && (a == 0 || a > TC_TYPE_MAX)) return b;
    return TC_TYPE_CONFLICT;
}

uint8_t TcChkPosType(const TCPOS *a, const TCPOS *b) { return TcChkType(a->tctype, b->tctype); }
uint8_t TcChkDurType(const TCDUR *a, const TCDUR *b) { return TcChkType(a->tctype, b->tctype); }

// ---------------------------------------------------------- normalisation

int32_t TcChkPosNorm(const TCPOS *pos) {
    if (pos->tctype > TC_TYPE_MAX) return -1;
    if (pos->tcfield >= tcinfo[pos->tctype].tc24h) return -2;
    if (pos->tcfield < 0) return -3;
    return 0;
}

// Shifts by one day at most. With 25 frames, 4320100 becomes 100, but a count two days or more out
// is still outside after the shift and answers -1 with the shifted count left in place.
int32_t TcSetPosNorm(TCPOS *pos) {
    if (pos->tctype > TC_TYPE_MAX) return -1;
    const int32_t day = tcinfo[pos->tctype].tc24h;
    if (pos->tcfield >= day)
        pos->tcfield -= day;
    else if (pos->tcfield < 0)
        pos->tcfield += day;
    return TcChkPosNorm(pos) == 0 ? 0 : -1;
}

// Success is positive here, unlike the position check: 1 for zero and up, 2 for negative. Exactly
// 12 hours is outside the range on either side.
int32_t TcChkDurNorm(const TCDUR *dur) {
    if (dur->tctype > TC_TYPE_MAX) return -1;
    const int32_t half = tcinfo[dur->tctype].tc12h;
    if (dur->tcfield >= half) return -2;
    if (dur->tcfield <= -half) return -3;
    return dur->tcfield >= 0 ? 1 : 2;
}

// Wraps to the shorter way round the day: with 25 frames, 2160100 becomes -2159900 and answers 2.
// Exactly 12 hours has no shorter way; it flips sign, fails the check and answers -1, which
// TcChkDur12H can then tell apart from other failures.
int32_t TcSetDurNorm(TCDUR *dur) {
    if (dur->tctype > TC_TYPE_MAX) return -1;
    const TCINFO &t = tcinfo[dur->tctype];
    if (dur->tcfield >= t.tc12h)
        dur->tcfield -= t.tc24h;
    else if (dur->tcfield <= -t.tc12h)
        dur->tcfield += t.tc24h;
    int32_t r = TcChkDurNorm(dur);
    return r > 0 ? r : -1;
}

int32_t TcChkDurNorm24(const TCDUR *dur) {
    if (dur->tctype > TC_TYPE_MAX) return -1;
    if (dur->tcfield > tcinfo[dur->tctype].tc24h) return -2;
    if (dur->tcfield < 0) return -3;
    return 0;
}

int32_t TcSetDurNorm24(TCDUR *dur) {
    if (dur->tctype > TC_TYPE_MAX) return -1;
    dur->tcfield = norm24(dur->tcfield, tcinfo[dur->tctype].tc24h);
    return 0;
}

int32_t TcChkDur12H(const TCDUR *dur) {
    if (dur->tctype > TC_TYPE_MAX) return 0;
    const int32_t half = tcinfo[dur->tctype].tc12h;
    return (dur->tcfield == half || dur->tcfield == -half) ? -1 : 0;
}

// ------------------------------------------------------------- arithmetic

int32_t TcAddPosDur(TCPOS *out, const TCPOS *pos, const TCDUR *dur) {
    // The result takes the position's type; the duration's type is not looked at. Both inputs are
    // read before the output is written, so out may be the same object as pos.
    set_tc(out, wrap32(static_cast<int64_t>(pos->tcfield) + dur->tcfield), pos->tctype);
    return TcSetPosNorm(out);
}

int32_t TcSubPosDur(TCPOS *out, const TCPOS *pos, const TCDUR *dur) {
    set_tc(out, wrap32(static_cast<int64_t>(pos->tcfield) - dur->tcfield), pos->tctype);
    return TcSetPosNorm(out);
}

int32_t TcAddDurDur(TCDUR *out, const TCDUR *a, const TCDUR *b) {
    set_tc(out, wrap32(static_cast<int64_t>(a->tcfield) + b->tcfield), a->tctype);
    return TcSetDurNorm(out);
}

int32_t TcSubPosPos(TCDUR *out, const TCPOS *a, const TCPOS *b) {
    uint8_t type = TcChkType(a->tctype, b->tctype);
    // Conflicting types still store the difference, marked TC_TYPE_CONFLICT, and the normaliser
    // turns that into -1.
    set_tc(out, wrap32(static_cast<int64_t>(a->tcfield) - b->tcfield), type);
    return TcSetDurNorm(out);
}

int32_t TcSubDurDur(TCDUR *out, const TCDUR *a, const TCDUR *b) {
    uint8_t type = TcChkType(a->tctype, b->tctype);
    set_tc(out, wrap32(static_cast<int64_t>(a->tcfield) - b->tcfield), type);
    return TcSetDurNorm(out);
}

int32_t TcCrsDurNum(TCDUR *out, const TCDUR *dur, int32_t n) {
    const uint8_t type = dur->tctype;
    const int64_t product = static_cast<int64_t>(dur->tcfield) * n;
    if (type > TC_TYPE_MAX) {
        set_tc(out, wrap32(product), type);
        return -1;
    }
    // Folded into one day rather than half a day, so a negative product comes out as its
    // complement to 24 hours.
    set_tc(out, norm24(product, tcinfo[type].tc24h), type);
    return 0;
}

int32_t TcParDurNum(TCDUR *out, const TCDUR *dur, int32_t n) {
    const uint8_t type = dur->tctype;
    // A zero divisor is refused without dividing; the calculator rejects it
    // before calling.
    const int64_t q = n == 0 ? 0 : static_cast<int64_t>(dur->tcfield) / n;
    if (n == 0) {
        set_tc(out, dur->tcfield, type);
        return -1;
    }
    if (type > TC_TYPE_MAX) {
        set_tc(out, wrap32(q), type);
        return -1;
    }
    set_tc(out, norm24(q, tcinfo[type].tc24h), type);
    return 0;
}

int32_t TcParDurDur(uint32_t *out, const TCDUR *a, const TCDUR *b) {
    if (b->tcfield == 0) {
        *out = 0;
        return -1;
    }
    // Truncates toward zero and compares no types. A negative quotient turns into a huge unsigned
    // number, so the limit of eight decimal digits below rejects it too.
    const int64_t q = static_cast<int64_t>(a->tcfield) / b->tcfield;
    *out = static_cast<uint32_t>(q);
    return *out > 99999999u ? -1 : 0;
}

int32_t TcCmpPosPos(const TCPOS *a, const TCPOS *b) {
    uint8_t type = TcChkType(a->tctype, b->tctype);
    if (type > TC_TYPE_MAX) return -1;
    // Compares round the clock: 3 means a equals b or is ahead by less than 12 hours, 4 means the
    // rest. With 25 frames, a = 100 and b = 4319900 differ by -4319800; adding 2160000 leaves it
    // negative, so a counts as 200 fields ahead, across midnight.
    int64_t d = static_cast<int64_t>(a->tcfield) - b->tcfield;
    if (d < 0)
        d += tcinfo[type].tc12h;
    else
        d -= tcinfo[type].tc12h;
    return d < 0 ? 3 : 4;
}

// ------------------------------------------------------ packed H:M:S:F form

int32_t TcCnvFieldHMSF(uint32_t *out, int32_t count, uint8_t type) {
    if (type > TC_TYPE_MAX) return -1;
    const TCINFO &t = tcinfo[type];
    const int32_t q = count / t.tc10m;
    const int32_t r = count % t.tc10m;
    const int32_t hours = q / 6;
    const int32_t min10 = q % 6;
    int32_t min1, s;
    if (type == TC_TYPE_30D) {
        // The first minute of the block has 3600 fields and the others 3596, so the division
        // starts 4 fields in and the 4 are put back. r = 3600 gives minute 1 and s = 4, which is
        // frame 02; r = 3599 stays in minute 0 as 59:29.
        if (r >= 4) {
            min1 = (r - 4) / 3596;
            s = (r - 4) % 3596 + 4;
        } else {
            min1 = 0;
            s = r;
        }
    } else {
        min1 = r / t.tc01m;
        s = r % t.tc01m;
    }
    const int32_t sec10 = s / t.tc10s;
    const int32_t s2 = s % t.tc10s;
    const int32_t sec1 = s2 / t.tc01s;
    const int32_t f = s2 % t.tc01s;
    // Here f is in fields, 20 to ten frames. The odd field of a frame is lost: 46 and 47 both give
    // frame 23.
    const int32_t fr10 = f / 20;
    const int32_t fr1 = (f % 20) / 2;
    auto digit = [](int32_t v) { return static_cast<uint32_t>(v) & 0xFu; };
    uint32_t v = bcd_byte(static_cast<uint32_t>(hours) % 100) << 24;
    v |= (digit(min10) << 20) | (digit(min1) << 16);
    v |= (digit(sec10) << 12) | (digit(sec1) << 8);
    v |= (digit(fr10) << 4) | digit(fr1);
    *out = v;
    return 0;
}

int32_t TcCnvFieldHMSFDur(uint32_t *out, int32_t count, uint8_t type) {
    return TcCnvFieldHMSF(out, count, type);
}

int32_t TcCnvPosHMSF(uint32_t *out, const TCPOS *pos) {
    return TcCnvFieldHMSF(out, pos->tcfield, pos->tctype);
}

int32_t TcCnvDurHMSF(uint32_t *out, const TCDUR *dur) {
    return TcCnvFieldHMSFDur(out, dur->tcfield, dur->tctype);
}

int32_t TcCnvHMSFField(TCPOS *pos, uint32_t hmsf, uint8_t type) {
    if (type > TC_TYPE_MAX) {
        pos->tcfield = 0;
        return -1;
    }
    // Stores the count alone; the type passed in is not written to pos, so the caller has to keep
    // pos->tctype in step.
    pos->tcfield = hmsf_to_count(hmsf, type, true);
    return 0;
}

int32_t TcCnvHMSFPos(TCPOS *pos, uint32_t hmsf) { return TcCnvHMSFField(pos, hmsf, pos->tctype); }

int32_t TcCnvHMSFFieldDur(TCDUR *dur, uint32_t hmsf, uint8_t type) {
    if (type > TC_TYPE_MAX) {
        dur->tcfield = 0;
        return -1;
    }
    dur->tcfield = hmsf_to_count(hmsf, type, false);
    return 0;
}

int32_t TcCnvHMSFDur(TCDUR *dur, uint32_t hmsf) { return TcCnvHMSFFieldDur(dur, hmsf, dur->tctype); }

// Keeps the label, not the field count: 00:00:01:00 is 50 fields at 25 frames and 48 at 24. An
// invalid new type is still stored, with the count set to 0.
int32_t TcCnvPosType(TCPOS *pos, uint8_t type) {
    uint32_t hmsf = 0;
    if (TcCnvPosHMSF(&hmsf, pos) != 0) return -1;
    pos->tctype = type;
    return TcCnvHMSFPos(pos, hmsf);
}

int32_t TcChkHMSF(uint32_t hmsf, uint8_t type) {
    if (type > TC_TYPE_MAX) return -1;
    const int32_t h = from_bcd((hmsf >> 24) & 0xFF);
    const int32_t m = from_bcd((hmsf >> 16) & 0xFF);
    const int32_t s = from_bcd((hmsf >> 8) & 0xFF);
    const int32_t f = from_bcd(hmsf & 0xFF);
    // Doubling f compares it in fields: at 25 frames, frame 24 passes and 25 fails. Labels skipped
    // by drop frame pass, since hmsf_to_count gives them a count.
    if (f * 2 >= tcinfo[type].tc01s || s > 59 || m > 59 || h > 23) return -1;
    return 0;
}

// Goes through the packed form, so an odd field is dropped as well. At 30 non-drop, 3725 is
// 00:01:02:02; without the minutes it becomes 124.
static int32_t mask_dur(TCDUR *dur, uint32_t keep) {
    uint32_t hmsf = 0;
    if (TcCnvDurHMSF(&hmsf, dur) != 0) return -1;
    return TcCnvHMSFDur(dur, hmsf & keep);
}

int32_t TcMaskDur1m(TCDUR *dur) { return mask_dur(dur, 0x0000FFFFu); }
int32_t TcMaskDur1h(TCDUR *dur) { return mask_dur(dur, 0x00FFFFFFu); }

// ----------------------------------------------------------- field access

TCPOS *TcSetPosData(TCPOS *pos, int32_t count, uint8_t type) {
    set_tc(pos, count, type);
    return pos;
}

TCDUR *TcSetDurData(TCDUR *dur, int32_t count, uint8_t type) {
    set_tc(dur, count, type);
    return dur;
}

// These setters store what they are given; range and type are checked when the value is normalised
// or converted.
void TcSetPosField(TCPOS *pos, int32_t count) { pos->tcfield = count; }
void TcSetDurField(TCDUR *dur, int32_t count) { dur->tcfield = count; }
void TcSetPosType(TCPOS *pos, uint8_t type) { pos->tctype = type; }
void TcSetDurType(TCDUR *dur, uint8_t type) { dur->tctype = type; }

void TcGetPosData(TCPOS *dst, const TCPOS *src) { set_tc(dst, src->tcfield, src->tctype); }
void TcGetDurData(TCDUR *dst, const TCDUR *src) { set_tc(dst, src->tcfield, src->tctype); }

int32_t TcGetPosField(const TCPOS *pos) { return pos->tcfield; }
int32_t TcGetDurField(const TCDUR *dur) { return dur->tcfield; }
uint8_t TcGetPosType(const TCPOS *pos) { return pos->tctype; }
uint8_t TcGetDurType(const TCDUR *dur) { return dur->tctype; }
