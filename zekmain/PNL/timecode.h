// Timecode library of the editor.
//
// Every time value is a count of video fields (two fields per frame) with a
// timecode type. Positions lie within one day of their type, durations within
// half a day either way. Operations write their result to the output the
// caller passes first and answer -1 for an invalid type.
#pragma once

#include <cstddef>
#include <cstdint>

// Timecode types.
enum : uint8_t {
    TC_TYPE_UNDEF = 0,  // takes the other operand's type when combined
    TC_TYPE_30ND = 1,   // 30 frames, non-drop frame
    TC_TYPE_30D = 2,    // 30 frames, drop frame
    TC_TYPE_25 = 3,     // 25 frames
    TC_TYPE_24 = 4,     // 24 frames
    TC_TYPE_CONFLICT = 5,  // two different defined types combined
};
inline constexpr uint8_t TC_TYPE_MAX = 4;

// A timecode value. Stored byte for byte in the settings records: 4 bytes of
// field count (little-endian), the type, 3 unused bytes.
typedef struct _TCBASE {
    int32_t tcfield;  // number of video fields; -1 = unset
    uint8_t tctype;   // timecode type 0-4
    uint8_t rsv[3];
} TCBASE;
typedef TCBASE TCPOS;  // a position (time of day on a tape)
typedef TCBASE TCDUR;  // a duration (may be negative)

static_assert(sizeof(TCBASE) == 8, "TCBASE is 8 bytes");
static_assert(offsetof(TCBASE, tcfield) == 0 && offsetof(TCBASE, tctype) == 4,
              "TCBASE layout");

// Field counts of one type: one day, 12 h, 10 h, 10 min, 1 min, 10 s, 1 s.
typedef struct _TCINFO {
    int32_t tc24h;
    int32_t tc12h;
    int32_t tc10h;
    int32_t tc10m;
    int32_t tc01m;
    int32_t tc10s;
    int32_t tc01s;
} TCINFO;
static_assert(sizeof(TCINFO) == 28, "TCINFO is 7 counts");

// Columns of TcGetInfField.
enum : int32_t {
    TCINF_24H = 0, TCINF_12H = 1, TCINF_10H = 2, TCINF_10M = 3,
    TCINF_01M = 4, TCINF_10S = 5, TCINF_01S = 6,
};

extern const TCINFO tcinfo[5];

// Arithmetic.
int32_t TcAddPosDur(TCPOS *out, const TCPOS *pos, const TCDUR *dur);
int32_t TcAddDurDur(TCDUR *out, const TCDUR *dur1, const TCDUR *dur2);
int32_t TcSubPosDur(TCPOS *out, const TCPOS *pos, const TCDUR *dur);
int32_t TcSubPosPos(TCDUR *out, const TCPOS *pos1, const TCPOS *pos2);
int32_t TcSubDurDur(TCDUR *out, const TCDUR *dur1, const TCDUR *dur2);
int32_t TcCrsDurNum(TCDUR *out, const TCDUR *dur, int32_t n);
int32_t TcParDurNum(TCDUR *out, const TCDUR *dur, int32_t n);
int32_t TcParDurDur(uint32_t *out, const TCDUR *dur1, const TCDUR *dur2);

// Normalisation and range checks.
int32_t TcSetPosNorm(TCPOS *pos);
int32_t TcSetDurNorm(TCDUR *dur);
int32_t TcSetDurNorm24(TCDUR *dur);
int32_t TcChkPosNorm(const TCPOS *pos);
int32_t TcChkDurNorm(const TCDUR *dur);
int32_t TcChkDurNorm24(const TCDUR *dur);
int32_t TcChkDur12H(const TCDUR *dur);

// Comparison and type unification.
int32_t TcCmpPosPos(const TCPOS *pos1, const TCPOS *pos2);
uint8_t TcChkType(uint8_t type1, uint8_t type2);
uint8_t TcChkPosType(const TCPOS *pos1, const TCPOS *pos2);
uint8_t TcChkDurType(const TCDUR *dur1, const TCDUR *dur2);

// Packed H:M:S:F (one BCD byte each, hours in the top byte).
int32_t TcCnvFieldHMSF(uint32_t *out, int32_t count, uint8_t type);
int32_t TcCnvFieldHMSFDur(uint32_t *out, int32_t count, uint8_t type);
int32_t TcCnvPosHMSF(uint32_t *out, const TCPOS *pos);
int32_t TcCnvDurHMSF(uint32_t *out, const TCDUR *dur);
int32_t TcCnvHMSFField(TCPOS *pos, uint32_t hmsf, uint8_t type);
int32_t TcCnvHMSFPos(TCPOS *pos, uint32_t hmsf);
int32_t TcCnvHMSFFieldDur(TCDUR *dur, uint32_t hmsf, uint8_t type);
int32_t TcCnvHMSFDur(TCDUR *dur, uint32_t hmsf);
int32_t TcCnvPosType(TCPOS *pos, uint8_t type);
int32_t TcChkHMSF(uint32_t hmsf, uint8_t type);
int32_t TcMaskDur1m(TCDUR *dur);
int32_t TcMaskDur1h(TCDUR *dur);

// Table lookup, field access.
int32_t TcGetInfField(int32_t column, uint8_t type);
TCPOS *TcSetPosData(TCPOS *pos, int32_t count, uint8_t type);
TCDUR *TcSetDurData(TCDUR *dur, int32_t count, uint8_t type);
void TcSetPosField(TCPOS *pos, int32_t count);
void TcSetDurField(TCDUR *dur, int32_t count);
void TcSetPosType(TCPOS *pos, uint8_t type);
void TcSetDurType(TCDUR *dur, uint8_t type);
void TcGetPosData(TCPOS *dst, const TCPOS *src);
void TcGetDurData(TCDUR *dst, const TCDUR *src);
int32_t TcGetPosField(const TCPOS *pos);
int32_t TcGetDurField(const TCDUR *dur);
uint8_t TcGetPosType(const TCPOS *pos);
uint8_t TcGetDurType(const TCDUR *dur);
