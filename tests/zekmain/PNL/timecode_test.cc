// Timecode library: every type, drop-frame boundaries, conversions,
// normalisation, comparison and validation.
#include <gtest/gtest.h>

#include <cstdint>

#include "zekmain/PNL/timecode.h"

namespace {

// Builds both positions and durations. The count and type are stored unchecked, so rows can pass
// negative counts and invalid types such as 5 or 9 straight to the function under test.
TCBASE tc(int32_t count, uint8_t type) {
    TCBASE v{};
    TcSetPosData(&v, count, type);
    return v;
}

// Length of a day in fields, two per frame, indexed by type 0 to 4. Type 3 gives 50 * 86400 =
// 4320000; type 2 gives 144 ten-minute blocks of 35964 = 5178816.
const int32_t kDay[5] = {5184000, 5184000, 5178816, 4320000, 4147200};

// ------------------------------------------------------------------ table

struct InfRow {
    uint8_t type;
    // Fields in a day, 12 hours, 10 hours, 10 minutes, 1 minute, 10 seconds and 1 second, in the
    // order of the column index.
    int32_t cols[7];
};
// Type 2 loses 4 fields (two labels) in a minute, so 3600 becomes 3596. Ten minutes lose only 9 *
// 4, as the tenth minute drops nothing: 36000 - 36 = 35964, which is not 10 * 3596.
const InfRow kInfRows[] = {
    {0, {5184000, 2592000, 2160000, 36000, 3600, 600, 60}},
    {1, {5184000, 2592000, 2160000, 36000, 3600, 600, 60}},
    {2, {5178816, 2589408, 2157840, 35964, 3596, 600, 60}},
    {3, {4320000, 2160000, 1800000, 30000, 3000, 500, 50}},
    {4, {4147200, 2073600, 1728000, 28800, 2880, 480, 48}},
};

TEST(TimecodeTable, EveryEntryOfEveryType) {
    for (const InfRow &r : kInfRows)
        for (int c = 0; c < 7; c++) EXPECT_EQ(TcGetInfField(c, r.type), r.cols[c]) << int(r.type) << "/" << c;
}

TEST(TimecodeTable, OutOfRangeColumnOrTypeGivesZero) {
    // Column 7 and type 5 are the first values past the end of the table. Zero is the only sign of
    // a bad lookup, so a caller that divides by the result has to test it first.
    const struct { int32_t col; uint8_t type; } rows[] = {{7, 1}, {-1, 1}, {0, 5}, {6, 255}, {100, 2}};
    for (auto r : rows) EXPECT_EQ(TcGetInfField(r.col, r.type), 0);
}

// ------------------------------------------------------ type unification

TEST(TimecodeType, Unification) {
    // Type 0 is undefined and yields to a valid type, and so does an invalid one: {4, 7} gives 4.
    // Two different valid types other than 0 conflict and give 5, which is itself invalid, as do
    // two invalid types even when equal.
    const struct { uint8_t a, b, want; } rows[] = {
        {1, 1, 1}, {2, 2, 2}, {0, 0, 0}, {5, 5, 5}, {9, 9, 5},
        {0, 3, 3}, {3, 0, 3}, {4, 7, 4}, {7, 4, 4}, {1, 3, 5},
        {2, 1, 5}, {6, 7, 5}, {0, 9, 0}, {9, 0, 0},
    };
    for (auto r : rows) EXPECT_EQ(TcChkType(r.a, r.b), r.want) << int(r.a) << "," << int(r.b);
    TCBASE a = tc(0, 0), b = tc(0, 4);
    EXPECT_EQ(TcChkPosType(&a, &b), 4);
    EXPECT_EQ(TcChkDurType(&b, &a), 4);
}

// --------------------------------------------- count to packed and back

struct CnvRow {
    uint8_t type;
    int32_t count;
    // Packed decimal digits, two each for hours, minutes, seconds and frames: 0x01234510 reads
    // 01:23:45:10.
    uint32_t hmsf;
};
// Worked row: 01:23:45:10 is 5025 seconds, so type 1 counts 5025 * 60 + 10 * 2 = 301520. In type
// 2, 75 of the 83 minutes begun since 0 drop 4 fields each, which gives 301520 - 300 = 301220.
const CnvRow kToHmsf[] = {
    {0, 0, 0x00000000}, {1, 0, 0x00000000}, {2, 0, 0x00000000}, {3, 0, 0x00000000}, {4, 0, 0x00000000},
    {2, 3600, 0x00010002},   // 00:01:00;02 (first label of minute 1)
    {2, 3598, 0x00005929},   // 00:00:59;29, first field
    {2, 3599, 0x00005929},   // its second field
    {2, 3596, 0x00005928},
    {2, 35964, 0x00100000},
    {2, 215784, 0x01000000},
    {1, 301520, 0x01234510},
    {2, 301220, 0x01234510},
    {3, 1800000, 0x10000000},
    {1, 5184000 - 2, 0x23595929},
    {2, 5178816 - 2, 0x23595929},
    {3, 4320000 - 2, 0x23595924},
    {4, 4147200 - 2, 0x23595923},
    {4, 48, 0x00000100},
    {3, 50 * 60, 0x00010000},
    {2, 35964 - 2, 0x00095929},
    {2, 35964 + 3600, 0x00110002},
};

TEST(TimecodeConvert, KnownCountsToPacked) {
    for (const CnvRow &r : kToHmsf) {
        // A recognisable start value, so that a call which returns 0 without writing cannot pass,
        // above all in the rows that expect 0.
        uint32_t out = 0xDEADBEEF;
        ASSERT_EQ(TcCnvFieldHMSF(&out, r.count, r.type), 0);
        EXPECT_EQ(out, r.hmsf) << "type " << int(r.type) << " count " << r.count;
    }
}

// One packed value can have two counts, because a position must name a frame that exists while a
// duration is plain arithmetic on the digits.
struct PosRow {
    uint8_t type;
    uint32_t hmsf;
    int32_t pos_count;
    int32_t dur_count;
};
// 00:01:00;00 is a skipped label in type 2. As a position it moves on to ;02, count 3600; as a
// duration it is one minute less the drop, 3600 - 4 = 3596. The two agree again for labels that
// exist, such as 00:01:00;02.
const PosRow kFromHmsf[] = {
    {2, 0x01000000, 215784, 215784},
    {2, 0x00010000, 3600, 3596},
    {2, 0x00010002, 3600, 3600},
    {2, 0x00010001, 3602, 3598},
    {2, 0x00100000, 35964, 35964},
    {2, 0x00100002, 35968, 35968},
    {2, 0x00100100, 36024, 36024},
    {1, 0x01234510, 301520, 301520},
    {2, 0x01234510, 301220, 301220},
    {3, 0x10000000, 1800000, 1800000},
    {4, 0x00000100, 48, 48},
    {0, 0x00000100, 60, 60},
    {1, 0x00000000, 0, 0},
};

TEST(TimecodeConvert, PackedToPositionAndDuration) {
    for (const PosRow &r : kFromHmsf) {
        // The type is passed as an argument in this pair of calls, so the value starts with type 0
        // and a count of -1 that must be overwritten.
        TCPOS p = tc(-1, 0);
        ASSERT_EQ(TcCnvHMSFField(&p, r.hmsf, r.type), 0);
        EXPECT_EQ(p.tcfield, r.pos_count) << std::hex << r.hmsf;
        TCDUR d = tc(-1, 0);
        ASSERT_EQ(TcCnvHMSFFieldDur(&d, r.hmsf, r.type), 0);
        EXPECT_EQ(d.tcfield, r.dur_count) << std::hex << r.hmsf;
        // This pair reads the type from the value itself, so it has to be set before the call.
        TCPOS q = tc(-1, r.type);
        ASSERT_EQ(TcCnvHMSFPos(&q, r.hmsf), 0);
        EXPECT_EQ(q.tcfield, r.pos_count);
        TCDUR e = tc(-1, r.type);
        ASSERT_EQ(TcCnvHMSFDur(&e, r.hmsf), 0);
        EXPECT_EQ(e.tcfield, r.dur_count);
    }
}

TEST(TimecodeConvert, InvalidTypeRefused) {
    uint32_t out = 0x12345678;
    EXPECT_EQ(TcCnvFieldHMSF(&out, 100, 5), -1);
    // The two directions fail differently: a refused conversion to packed form leaves the output
    // as it was, while a refused conversion to a count sets it to 0.
    EXPECT_EQ(out, 0x12345678u);
    TCPOS p = tc(77, 5);
    EXPECT_EQ(TcCnvPosHMSF(&out, &p), -1);
    // The argument 6 is what gets refused here; the count of 77 must still be cleared.
    EXPECT_EQ(TcCnvHMSFField(&p, 0x01000000, 6), -1);
    EXPECT_EQ(p.tcfield, 0);
    TCDUR d = tc(77, 9);
    EXPECT_EQ(TcCnvHMSFDur(&d, 0x01000000), -1);
    EXPECT_EQ(d.tcfield, 0);
    EXPECT_EQ(TcCnvDurHMSF(&out, &d), -1);
}

// A whole day of frames of every type: every even count to packed form and
// back as a position, and the packed form is a valid time of the type.
TEST(TimecodeConvert, EveryFrameOfTheDayRoundTrips) {
    for (uint8_t type = 0; type <= 4; type++) {
        uint32_t prev = 0;
        // Steps of 2 visit the first field of each frame; the odd counts are covered by the c + 1
        // check below.
        for (int32_t c = 0; c < kDay[type]; c += 2) {
            uint32_t h = 0;
            ASSERT_EQ(TcCnvFieldHMSF(&h, c, type), 0);
            ASSERT_EQ(TcChkHMSF(h, type), 0) << int(type) << " " << c;
            if (c > 0) {
                // Packed digits sort in time order, so a strict increase proves that no two frames
                // share a label. Count 0 is left out because prev also starts at 0.
                ASSERT_GT(h, prev) << int(type) << " " << c;
            }
            prev = h;
            TCPOS p = tc(0, type);
            ASSERT_EQ(TcCnvHMSFPos(&p, h), 0);
            ASSERT_EQ(p.tcfield, c) << int(type) << " " << std::hex << h;
            // The second field of the frame reads as the same frame.
            uint32_t h2 = 0;
            TcCnvFieldHMSF(&h2, c + 1, type);
            ASSERT_EQ(h2, h);
        }
    }
}

// Drop frame never shows the labels 00 and 01 at second 00 of a minute that
// is not a multiple of ten, and shows them in every tenth minute.
TEST(TimecodeConvert, DropFrameSkipsLabels) {
    for (int32_t c = 0; c < kDay[2]; c += 2) {
        uint32_t h = 0;
        TcCnvFieldHMSF(&h, c, 2);
        // Only the units digit of the minutes is taken, since it alone tells whether the minute is
        // a multiple of ten: minutes 10 and 50 both give 0.
        const uint32_t min1 = (h >> 16) & 0xF, sec = (h >> 8) & 0xFF, fr = h & 0xFF;
        if (min1 != 0 && sec == 0) {
            ASSERT_GE(fr, 2u) << std::hex << h;
        }
    }
    // Labels 00 and 01 in minutes 0, 10 and 50 do exist, so they must come back unchanged through
    // the position conversions.
    const uint32_t tenth[] = {0x00000000, 0x00000001, 0x00100000, 0x00100001, 0x01500001, 0x23500000};
    for (uint32_t h : tenth) {
        TCPOS p = tc(0, 2);
        TcCnvHMSFPos(&p, h);
        uint32_t back = 0;
        TcCnvPosHMSF(&back, &p);
        EXPECT_EQ(back, h);
    }
    // Skipped labels become the frames two later.
    const struct { uint32_t in, out; } skipped[] = {
        {0x00010000, 0x00010002}, {0x00010001, 0x00010003}, {0x12590000, 0x12590002}, {0x23590001, 0x23590003}};
    // 00:01:00;01 becomes count 3602, which reads back as 00:01:00;03. The correction happens on
    // the way in, so the original digits cannot be recovered.
    for (auto r : skipped) {
        TCPOS p = tc(0, 2);
        TcCnvHMSFPos(&p, r.in);
        uint32_t back = 0;
        TcCnvPosHMSF(&back, &p);
        EXPECT_EQ(back, r.out) << std::hex << r.in;
    }
}

TEST(TimecodeConvert, TypeChangeKeepsTheReading) {
    // The digits stay and the count is worked out again at the new rate: 10:00:00:00 is 36000
    // seconds, 1800000 fields at 50 a second and 2160000 at 60. With an invalid own type the count
    // is left alone.
    const struct { int32_t count; uint8_t from, to; int32_t want; int32_t rc; } rows[] = {
        {301520, 1, 2, 301220, 0},    // 01:23:45:10 ND -> DF
        {301220, 2, 1, 301520, 0},
        {1800000, 3, 1, 2160000, 0},  // 10:00:00:00
        {54, 1, 3, 54, 0},            // frame 27 carried over unchanged
        {100, 6, 1, 100, -1},         // invalid own type
    };
    for (auto r : rows) {
        TCPOS p = tc(r.count, r.from);
        EXPECT_EQ(TcCnvPosType(&p, r.to), r.rc);
        EXPECT_EQ(p.tcfield, r.want);
        // The type after a refused change is deliberately left unchecked, so only the count is
        // pinned for that row.
        if (r.rc == 0) {
            EXPECT_EQ(p.tctype, r.to);
        }
    }
    // Frame 27 in 25 frames is not corrected: it reads back as 00:00:00:27.
    TCPOS p = tc(54, 1);
    TcCnvPosType(&p, 3);
    EXPECT_EQ(p.tcfield, 54);
}

// ----------------------------------------------------------- validation

TEST(TimecodeValidate, PackedValues) {
    // Most rows sit on either side of a limit: hour 23 and 24, minute and second 59 and 60, and
    // the last frame, which is 29 for types 0 to 2, 24 for type 3 and 23 for type 4.
    const struct { uint32_t hmsf; uint8_t type; int32_t want; } rows[] = {
        {0x00000030, 1, -1}, {0x23595929, 1, 0}, {0x24000000, 1, -1}, {0x00000024, 4, -1},
        {0x00000023, 4, 0},  {0x00000025, 3, -1}, {0x00000024, 3, 0}, {0x00000029, 2, 0},
        {0x00000029, 0, 0},  {0x00600000, 1, -1}, {0x00006000, 1, -1}, {0x00590000, 1, 0},
        {0x00010000, 2, 0},  // a skipped drop-frame label is not rejected
        {0x00000000, 5, -1},
    };
    for (auto r : rows) EXPECT_EQ(TcChkHMSF(r.hmsf, r.type), r.want) << std::hex << r.hmsf << " " << int(r.type);
}

// -------------------------------------------------------- normalisation

TEST(TimecodeNorm, Positions) {
    for (uint8_t t = 0; t <= 4; t++) {
        const int32_t day = kDay[t];
        // The check gives 0 inside 0 to day - 1, -2 above and -3 below. The setter moves the count
        // by one day at most and returns -1 if that is not enough: 2 * day ends as day, still out
        // of range.
        const struct { int32_t in; int32_t chk; int32_t set; int32_t out; } rows[] = {
            {0, 0, 0, 0},
            {day - 1, 0, 0, day - 1},
            {day, -2, 0, 0},
            {day + 5, -2, 0, 5},
            {-1, -3, 0, day - 1},
            {2 * day, -2, -1, day},
            {-day - 1, -3, -1, -1},
        };
        for (auto r : rows) {
            TCPOS p = tc(r.in, t);
            // The check has to come first, because the setter rewrites the count that both are
            // judged on.
            EXPECT_EQ(TcChkPosNorm(&p), r.chk) << int(t) << " " << r.in;
            EXPECT_EQ(TcSetPosNorm(&p), r.set) << int(t) << " " << r.in;
            EXPECT_EQ(p.tcfield, r.out);
        }
    }
    TCPOS bad = tc(5, 5);
    EXPECT_EQ(TcChkPosNorm(&bad), -1);
    EXPECT_EQ(TcSetPosNorm(&bad), -1);
    // Without a valid type there is no day length to correct by, so the count stays.
    EXPECT_EQ(bad.tcfield, 5);
}

TEST(TimecodeNorm, Durations) {
    for (uint8_t t = 0; t <= 4; t++) {
        const int32_t day = kDay[t], half = day / 2;
        // A normal duration lies strictly between -12 h and +12 h; 1 means zero or positive and 2
        // negative. Out of range gives -2 or -3, and the setter again shifts by a single day: half
        // + 1 becomes -half + 1 and returns 2, whereas half becomes -half, still on the limit, and
        // returns -1.
        const struct { int32_t in; int32_t chk; int32_t set; int32_t out; int32_t is12; } rows[] = {
            {0, 1, 1, 0, 0},
            {half - 1, 1, 1, half - 1, 0},
            {-1, 2, 2, -1, 0},
            {-half + 1, 2, 2, -half + 1, 0},
            {half, -2, -1, -half, -1},   // exactly +12 h ends as -12 h
            {-half, -3, -1, half, -1},    // and exactly -12 h ends as +12 h
            {half + 1, -2, 2, -half + 1, 0},
            {-half - 1, -3, 1, half - 1, 0},
            {day + half, -2, -1, half, 0},
        };
        for (auto r : rows) {
            TCDUR d = tc(r.in, t);
            EXPECT_EQ(TcChkDur12H(&d), r.is12) << int(t) << " " << r.in;
            EXPECT_EQ(TcChkDurNorm(&d), r.chk) << int(t) << " " << r.in;
            EXPECT_EQ(TcSetDurNorm(&d), r.set) << int(t) << " " << r.in;
            EXPECT_EQ(d.tcfield, r.out) << int(t) << " " << r.in;
        }
    }
    // 2592000 is exactly 12 hours in type 1, yet with type 7 the 12-hour check answers 0, the same
    // as for any other length. A caller cannot detect a bad type from it.
    TCDUR bad = tc(2592000, 7);
    EXPECT_EQ(TcChkDurNorm(&bad), -1);
    EXPECT_EQ(TcSetDurNorm(&bad), -1);
    EXPECT_EQ(TcChkDur12H(&bad), 0);
}

TEST(TimecodeNorm, DurationsWithinADay) {
    for (uint8_t t = 0; t <= 4; t++) {
        const int32_t day = kDay[t];
        // Here a full day is a legal length, so the range is 0 to day inclusive. All surplus days
        // go at once, unlike in the other two setters: 3 * day + 7 ends as 7. A negative count
        // ends above 0, so -day becomes day and not 0.
        const struct { int32_t in; int32_t chk; int32_t out; } rows[] = {
            {0, 0, 0}, {day, 0, day}, {day + 1, -2, 1}, {3 * day + 7, -2, 7},
            {-1, -3, day - 1}, {-day, -3, day}, {-day - 3, -3, day - 3},
        };
        for (auto r : rows) {
            TCDUR d = tc(r.in, t);
            EXPECT_EQ(TcChkDurNorm24(&d), r.chk);
            // The setter returns 0 even when it had to change the count; only the check tells that
            // it was out of range.
            EXPECT_EQ(TcSetDurNorm24(&d), 0);
            EXPECT_EQ(d.tcfield, r.out) << int(t) << " " << r.in;
        }
    }
    TCDUR bad = tc(1, 5);
    EXPECT_EQ(TcChkDurNorm24(&bad), -1);
    EXPECT_EQ(TcSetDurNorm24(&bad), -1);
}

// ------------------------------------------------------------ arithmetic

TEST(TimecodeArith, AddAndSubtract) {
    TCPOS out{};
    TCPOS p = tc(0, 1);
    TcCnvHMSFPos(&p, 0x23595929);
    TCDUR two = tc(2, 1);
    // 23:59:59:29 is count 5183998, so two more fields reach 5184000 and wrap to 0.
    EXPECT_EQ(TcAddPosDur(&out, &p, &two), 0);
    EXPECT_EQ(out.tcfield, 0);
    EXPECT_EQ(out.tctype, 1);

    TCPOS z = tc(0, 3);
    TCDUR one = tc(1, 3);
    EXPECT_EQ(TcSubPosDur(&out, &z, &one), 0);
    EXPECT_EQ(out.tcfield, 4320000 - 1);

    // The position's type wins in position arithmetic.
    TCPOS a = tc(100, 4);
    // The counts are added as they stand, with no conversion between rates: 100 + 10 = 110
    // although the types differ.
    TCDUR b = tc(10, 1);
    EXPECT_EQ(TcAddPosDur(&out, &a, &b), 0);
    EXPECT_EQ(out.tcfield, 110);
    EXPECT_EQ(out.tctype, 4);

    // Invalid position type: result still written, -1.
    TCPOS bad = tc(100, 8);
    EXPECT_EQ(TcAddPosDur(&out, &bad, &b), -1);
    EXPECT_EQ(out.tcfield, 110);
    EXPECT_EQ(out.tctype, 8);

    // Output may be one of the operands.
    TCPOS self = tc(10, 1);
    TCDUR d5 = tc(5, 1);
    // The operands must be read before the output is written for this to hold.
    EXPECT_EQ(TcAddPosDur(&self, &self, &d5), 0);
    EXPECT_EQ(self.tcfield, 15);
}

TEST(TimecodeArith, PositionDifference) {
    // The return code follows the sign of the normalised result: 1 for zero or positive, 2 for
    // negative. For 20 against 5183940 the raw difference is -5183920, and adding a day gives 80.
    // A type conflict returns -1 but still writes the difference, with type 5.
    const struct { int32_t a; uint8_t ta; int32_t b; uint8_t tb; int32_t rc; int32_t count; uint8_t type; } rows[] = {
        {100, 1, 40, 3, -1, 60, 5},        // conflicting types
        {100, 0, 40, 3, 1, 60, 3},         // undefined adopts the other type
        {40, 1, 100, 1, 2, -60, 1},
        {20, 1, 5184000 - 60, 1, 1, 80, 1},  // across midnight, the near way
        {5184000 - 60, 1, 20, 1, 2, -80, 1},
    };
    for (auto r : rows) {
        TCPOS a = tc(r.a, r.ta), b = tc(r.b, r.tb);
        TCDUR out{};
        EXPECT_EQ(TcSubPosPos(&out, &a, &b), r.rc);
        EXPECT_EQ(out.tcfield, r.count);
        EXPECT_EQ(out.tctype, r.type);
    }
}

TEST(TimecodeArith, Durations) {
    TCDUR out{};
    TCDUR a = tc(2592000 - 10, 1), b = tc(20, 1);
    // The raw sum 2592010 is past 12 hours, so a day is taken off and the result is -2591990.
    EXPECT_EQ(TcAddDurDur(&out, &a, &b), 2);  // wraps to negative
    EXPECT_EQ(out.tcfield, 2592000 + 10 - 5184000);
    TCDUR c = tc(10, 3), d = tc(30, 0);
    // Type 0 takes over type 3 from the other operand, and 10 - 30 stays negative with return code
    // 2.
    EXPECT_EQ(TcSubDurDur(&out, &c, &d), 2);
    EXPECT_EQ(out.tcfield, -20);
    EXPECT_EQ(out.tctype, 3);
    TCDUR e = tc(10, 3), f = tc(30, 4);
    EXPECT_EQ(TcSubDurDur(&out, &e, &f), -1);
    EXPECT_EQ(out.tctype, 5);
    // Sums of extreme counts are taken modulo 2^32 like the stored count.
    TCDUR big = tc(INT32_MAX, 1), big2 = tc(INT32_MAX, 1);
    // 2 * INT32_MAX is 4294967294, which is -2 as a signed 32-bit count and already within the
    // 12-hour range.
    EXPECT_EQ(TcAddDurDur(&out, &big, &big2), 2);
    EXPECT_EQ(out.tcfield, -2);
}

TEST(TimecodeArith, MultiplyAndDivide) {
    TCDUR out{};
    // Products end in the range 0 to day, so one full day stays 5184000 while two become 0. The
    // last row needs a 64-bit product: 6000000000 would not fit in 32 bits before the remainder is
    // taken.
    const struct { int32_t count; uint8_t type; int32_t n; int32_t want; } mul[] = {
        {60, 1, 3, 180}, {5184000, 1, 1, 5184000}, {5184000, 1, 2, 0}, {-1, 1, 1, 5184000 - 1},
        {1000000, 3, 10, 10000000 % 4320000}, {60, 2, 0, 0}, {2000000000, 1, 3, static_cast<int32_t>(6000000000LL % 5184000)},
    };
    for (auto r : mul) {
        TCDUR d = tc(r.count, r.type);
        EXPECT_EQ(TcCrsDurNum(&out, &d, r.n), 0);
        EXPECT_EQ(out.tcfield, r.want) << r.count << "*" << r.n;
    }
    // Division truncates toward zero before the day is added: -7 / 2 is -3, then 5184000 - 3. A
    // zero divisor returns -1 and hands back the dividend. INT32_MIN / -1 is 2147483648, which
    // overflows 32 bits and so needs wider arithmetic.
    const struct { int32_t count; uint8_t type; int32_t n; int32_t rc; int32_t want; } div[] = {
        {180, 1, 3, 0, 60}, {7, 1, 2, 0, 3}, {-7, 1, 2, 0, 5184000 - 3}, {100, 1, 0, -1, 100},
        {INT32_MIN, 1, -1, 0, static_cast<int32_t>(2147483648LL % 5184000)},
    };
    for (auto r : div) {
        TCDUR d = tc(r.count, r.type);
        EXPECT_EQ(TcParDurNum(&out, &d, r.n), r.rc);
        EXPECT_EQ(out.tcfield, r.want) << r.count << "/" << r.n;
    }
    TCDUR bad = tc(10, 6);
    EXPECT_EQ(TcCrsDurNum(&out, &bad, 2), -1);
    EXPECT_EQ(TcParDurNum(&out, &bad, 2), -1);
}

TEST(TimecodeArith, DurationQuotient) {
    // The quotient counts as valid from 0 to 99999999, eight decimal digits. Outside that the
    // return code is -1 but the value is still written, a negative one as its unsigned 32-bit
    // pattern. Division by zero writes 0.
    const struct { int32_t a, b; int32_t rc; uint32_t want; } rows[] = {
        {100, 10, 0, 10}, {7, 2, 0, 3}, {-10, 5, -1, static_cast<uint32_t>(-2)}, {10, -5, -1, static_cast<uint32_t>(-2)},
        {-10, -5, 0, 2}, {99999999, 1, 0, 99999999}, {100000000, 1, -1, 100000000}, {5, 0, -1, 0},
    };
    for (auto r : rows) {
        TCDUR a = tc(r.a, 1), b = tc(r.b, 1);
        // The start value differs from every expected quotient, so the failing rows also prove
        // that the output is written.
        uint32_t out = 12345;
        EXPECT_EQ(TcParDurDur(&out, &a, &b), r.rc) << r.a << "/" << r.b;
        EXPECT_EQ(out, r.want);
    }
}

// ----------------------------------------------------------- comparison

TEST(TimecodeCompare, TwentyFourHourWheel) {
    const int32_t half = 2592000, day = 5184000;
    // 3 means a is level with or ahead of b by the shorter way round the day, 4 that it is behind.
    // Exactly 12 hours apart gives 4 in both orders, and near midnight a smaller count can be
    // ahead, so this is no ordering to sort by. Conflicting or invalid types give -1, even when
    // both are the same invalid type.
    const struct { int32_t a; uint8_t ta; int32_t b; uint8_t tb; int32_t want; } rows[] = {
        {100, 1, 100, 1, 3},
        {20, 1, day - 60, 1, 3},  // 00:00:00:10 against 23:59:59:00
        {day - 60, 1, 20, 1, 4},
        {101, 1, 100, 1, 3},
        {99, 1, 100, 1, 4},
        {half - 1, 1, 0, 1, 3},
        {half, 1, 0, 1, 4},
        {0, 1, half, 1, 4},
        {0, 1, half + 1, 1, 3},
        {100, 0, 50, 3, 3},
        {100, 1, 50, 3, -1},
        {100, 6, 50, 6, -1},
    };
    for (auto r : rows) {
        TCPOS a = tc(r.a, r.ta), b = tc(r.b, r.tb);
        EXPECT_EQ(TcCmpPosPos(&a, &b), r.want) << r.a << " vs " << r.b;
    }
    TCPOS a = tc(0, 1), b = tc(0, 1);
    // The second row of the table again, this time built from packed values: counts 20 and
    // 5183940.
    TcCnvHMSFPos(&a, 0x00000010);
    TcCnvHMSFPos(&b, 0x23595900);
    EXPECT_EQ(TcCmpPosPos(&a, &b), 3);
}

// ----------------------------------------------------------------- masks

TEST(TimecodeMask, KeepsTheLowerUnits) {
    // The 1m mask keeps seconds and frames, the 1h mask minutes as well. In type 2 a plain
    // remainder would not do: 301220 modulo 3596 is 2752, while 45 seconds and 10 frames are 2720.
    const struct { uint8_t type; uint32_t hmsf; uint32_t want1m; uint32_t want1h; } rows[] = {
        {1, 0x01234510, 0x00004510, 0x00234510},
        {3, 0x12345624, 0x00005624, 0x00345624},
        {4, 0x00012300, 0x00002300, 0x00012300},
        {2, 0x01234510, 0x00004510, 0x00234510},
    };
    for (auto r : rows) {
        TCDUR d = tc(0, r.type), e = tc(0, r.type);
        TcCnvHMSFDur(&d, r.hmsf);
        // Both masks work in place, so the second copy is taken before the first mask changes the
        // value.
        e = d;
        EXPECT_EQ(TcMaskDur1m(&d), 0);
        TCDUR want = tc(0, r.type);
        // The expected count goes through the duration conversion too, so that it carries the same
        // drop-frame correction as the masked value.
        TcCnvHMSFDur(&want, r.want1m);
        EXPECT_EQ(d.tcfield, want.tcfield) << std::hex << r.hmsf;
        EXPECT_EQ(TcMaskDur1h(&e), 0);
        TcCnvHMSFDur(&want, r.want1h);
        EXPECT_EQ(e.tcfield, want.tcfield) << std::hex << r.hmsf;
    }
    TCDUR bad = tc(10, 7);
    EXPECT_EQ(TcMaskDur1m(&bad), -1);
}

TEST(TimecodeAccess, SettersAndGetters) {
    TCPOS p{};
    // The combined setters return the pointer they were given, so a call can be used directly as
    // an argument.
    EXPECT_EQ(TcSetPosData(&p, 42, 3), &p);
    EXPECT_EQ(TcGetPosField(&p), 42);
    EXPECT_EQ(TcGetPosType(&p), 3);
    TcSetPosField(&p, 7);
    TcSetPosType(&p, 4);
    TCPOS q{};
    // The destination comes first and the source second; swapping them would compile and overwrite
    // the source.
    TcGetPosData(&q, &p);
    EXPECT_EQ(q.tcfield, 7);
    EXPECT_EQ(q.tctype, 4);
    TCDUR d{};
    EXPECT_EQ(TcSetDurData(&d, -5, 2), &d);
    TcSetDurField(&d, -6);
    TcSetDurType(&d, 1);
    TCDUR e{};
    TcGetDurData(&e, &d);
    EXPECT_EQ(TcGetDurField(&e), -6);
    EXPECT_EQ(TcGetDurType(&e), 1);
}

}  // namespace
