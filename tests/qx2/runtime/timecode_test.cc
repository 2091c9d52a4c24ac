// Timecode conversion: the known values, and every frame count of a day
// at each frame rate through text and BCD and back.
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/timecode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct RateGuard {
    int old = SYS_FrameRate;
    explicit RateGuard(int r) { SYS_FrameRate = r; }
    ~RateGuard() { SYS_FrameRate = old; }
};

struct TextRow {
    int rate;
    const char *text;
    int frames;
};

const TextRow kTextRows[] = {
    {30, "01:00:00:00", 108000},
    {30, "-00:00:01:00", -30},
    {30, "59:29", 1799},
    {30, "60:00", 9999999},
    {30, "00:00:00:30", 9999999},
    {30, "", 0},
    {30, "29", 29},
    {30, "30", 9999999},
    {30, "59:59:29", 59 * 1800 + 59 * 30 + 29},
    {30, "24:00:00:00", 9999999},
    {30, "-60:00", 9999999},
    {30, ":10", 10},
    {25, "01:01:01:00", 91525},
    {25, "00:00:00:24", 24},
    {25, "00:00:00:25", 9999999},
    {24, "23:59:59:23", 24 * 86400 - 1},
    {60, "00:00:01:59", 119},
    // The first 15 characters only: "00:00:01:00:99" + "12345" -> the
    // fourth field is "00:9", read as 0.
    {30, "00:00:01:00:9912345", 30},
    // Empty and non-numeric fields count 0; single-digit fields are read
    // as they stand; a negative text out of range is invalid, not negated.
    {30, "ab:10", 10},
    {30, "1:2:3:4", 108000 + 2 * 1800 + 3 * 30 + 4},
    {30, "-29", -29},
    {30, "-30", 9999999},
    {30, "-", 0},
};

class TC2FrameConversion : public ::testing::TestWithParam<TextRow> {};

TEST_P(TC2FrameConversion, Reads)
{
    RateGuard g(GetParam().rate);
    EXPECT_EQ(TC2Frame(GetParam().text), GetParam().frames) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Rows, TC2FrameConversion, ::testing::ValuesIn(kTextRows));

struct FrameRow {
    int rate, frames, type;
    const char *text;
};

const FrameRow kFrameRows[] = {
    {25, 91525, 4, "01:01:01:00"},
    {25, -26, 2, "-01:01"},
    {30, 120 * 108000, 4, "120:00:00:00"},
    {30, 1799, 2, "59:29"},
    {30, 1799, 1, "29"},
    {30, 108000 + 1799, 3, "00:59:29"},
    {30, -30, 4, "-00:00:01:00"},
    {60, 119, 4, "00:00:01:59"},
};

class Frame2TCConversion : public ::testing::TestWithParam<FrameRow> {};

TEST_P(Frame2TCConversion, Prints)
{
    RateGuard g(GetParam().rate);
    EXPECT_STREQ(Frame2TC(GetParam().frames, GetParam().type), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Rows, Frame2TCConversion, ::testing::ValuesIn(kFrameRows));

TEST(Frame2TCType, UnknownTypeLeavesBuffer)
{
    RateGuard g(30);
    const char *b = Frame2TC(30, 4);
    std::string before = b;
    EXPECT_EQ(Frame2TC(99, 7), b);
    EXPECT_EQ(before, b);
}

struct BcdRow {
    const char *text;
    unsigned word;
};

const BcdRow kBcdRows[] = {
    {"12:34:56:07", 0x12345607u},
    {"-00:00:10:00", 0x80001000u},
    {"07", 0x07u},
    {"56:07", 0x5607u},
    {"34:56:07", 0x345607u},
};

class TC2BTCConversion : public ::testing::TestWithParam<BcdRow> {};

TEST_P(TC2BTCConversion, Reads) { EXPECT_EQ(static_cast<unsigned>(TC2BTC(GetParam().text)), GetParam().word); }

INSTANTIATE_TEST_SUITE_P(Rows, TC2BTCConversion, ::testing::ValuesIn(kBcdRows));

struct BtcRow {
    int word, type;
    const char *text;
};

const BtcRow kBtcRows[] = {
    {0x12345607, 4, "12:34:56:07"},
    {0x12345607, 2, "56:07"},
    {0x12345607, 1, "07"},
    {0x12345607, 3, "34:56:07"},
    {-1, 4, "--"},
    {-1, 1, "--"},
    {-1, 9, "--"},
    {static_cast<int>(0x80001000u), 4, "-00:00:10:00"},
    // Frames and hours keep 6 bits, seconds and minutes 7.
    {static_cast<int>(0x7FFFFFFFu), 4, "3F:7F:7F:3F"},
};

class BTC2TCConversion : public ::testing::TestWithParam<BtcRow> {};

TEST_P(BTC2TCConversion, Prints) { EXPECT_STREQ(BTC2TC(GetParam().word, GetParam().type), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Rows, BTC2TCConversion, ::testing::ValuesIn(kBtcRows));

// Every frame of a day, at every whole frame rate the system knows (30
// also being the rate at which 29.97 material is counted, without drop
// frames), through its text and its BCD word and back.
class TimecodeDay : public ::testing::TestWithParam<int> {};

TEST_P(TimecodeDay, RoundTrips)
{
    int rate = GetParam();
    RateGuard g(rate);
    int day = rate * 86400, bad = 0;
    for (int n = 0; n < day && bad < 5; n++) {
        int sign = (n % 7 == 3) ? -1 : 1;
        int frames = sign * n;
        std::string text = Frame2TC(frames, 4);
        if (TC2Frame(text.c_str()) != frames) {
            ADD_FAILURE() << "text " << text << " of " << frames;
            bad++;
        }
        int bcd = TC2BTC(text.c_str());
        int h = n / (3600 * rate), m = n / (60 * rate) % 60, s = n / rate % 60, f = n % rate;
        // The word keeps two BCD digits of frames with a tens digit of at
        // most 3: frames 40 to 59 of the 60 rate do not fit it.
        if (f >= 40)
            continue;
        if (text != BTC2TC(bcd, 4)) {
            ADD_FAILURE() << "bcd " << std::hex << bcd << " of " << text;
            bad++;
        }
        unsigned want = static_cast<unsigned>(((h / 10) << 28) | ((h % 10) << 24) | ((m / 10) << 20) | ((m % 10) << 16) |
                                              ((s / 10) << 12) | ((s % 10) << 8) | ((f / 10) << 4) | (f % 10));
        if (sign < 0 && n > 0)
            want |= 0x80000000u;
        if (static_cast<unsigned>(bcd) != want) {
            ADD_FAILURE() << "word " << std::hex << bcd << " want " << want;
            bad++;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, TimecodeDay, ::testing::Values(24, 25, 30, 60));

} // namespace
