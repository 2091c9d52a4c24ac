// The readers of the key boxes' value texts: decimal and floating-point
// numbers, priority channels, edge sectors at their bounds, the key
// priority list, the channel assignment and its run, the crosspoint name
// and the transition rate text.
#include "qx2/objects/st_me_key.h"
#include "qx2/runtime/sysconf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

TEST(KeyValues, Decimal)
{
    struct Row {
        const char *text;
        int value;
    };
    // Leading blanks and one sign are accepted, and reading stops at the first other character, so
    // "12.9" gives 12 and "--1" gives 0. Long numbers are held at 99999999 either way instead of
    // overflowing.
    const Row rows[] = {{"12", 12},          {"12 KeySrc", 12}, {"  7", 7},        {"-50", -50},  {"+3", 3},
                        {"", 0},             {nullptr, 0},      {"KeySrc", 0},     {"x12", 0},    {"7010", 7010},
                        {"999999999999", 99999999}, {"-999999999999", -99999999}, {"12.9", 12}, {"--1", 0}};
    for (const Row &r : rows)
        EXPECT_EQ(st_key_read_decimal(r.text), r.value) << (r.text ? r.text : "null");
}

TEST(KeyValues, FloatingPoint)
{
    EXPECT_EQ(st_key_read_double("45"), 45.0);
    EXPECT_EQ(st_key_read_double("-12.5"), -12.5);
    EXPECT_EQ(st_key_read_double("337.6deg"), 337.6);
    // strtod accepts "nan" and "inf" and turns "1e400" into infinity; the reader must give 0 for
    // these, so that callers get a finite angle.
    for (const char *t : {"", "left", "nan", "inf", "-inf", "1e400"})
        EXPECT_EQ(st_key_read_double(t), 0.0) << t;
    EXPECT_EQ(st_key_read_double(nullptr), 0.0);
}

TEST(KeyValues, PriorityChannel)
{
    EXPECT_EQ(st_key_read_priority("Ch6"), 6);
    EXPECT_EQ(st_key_read_priority("Ch12"), 12);
    EXPECT_EQ(st_key_read_priority("Ch"), 0);
    // Shorter than the two-letter prefix: the number may not be looked for behind the terminator.
    EXPECT_EQ(st_key_read_priority("C"), 0);
    EXPECT_EQ(st_key_read_priority("Off"), 0);
    EXPECT_EQ(st_key_read_priority(nullptr), 0);
}

TEST(KeyValues, EdgeSectorBounds)
{
    struct Row {
        double angle;
        int sector;
    };
    // Eight sectors of 45 degrees are centred on multiples of 45, and the upper bound belongs to
    // the lower sector: 67.5 is still 1, 67.6 is 2. Angles outside 0 to 360 are not wrapped: -45
    // gives 0, not 7.
    const Row rows[] = {{0, 0},      {22.5, 0},   {22.6, 1},   {45, 1},     {67.5, 1},   {67.6, 2},   {112.5, 2},
                        {112.6, 3},  {157.5, 3},  {157.6, 4},  {202.5, 4},  {202.6, 5},  {247.5, 5},  {247.6, 6},
                        {292.5, 6},  {292.6, 7},  {337.5, 7},  {337.6, 0},  {360, 0},    {-45, 0},    {720, 0}};
    for (const Row &r : rows)
        EXPECT_EQ(st_key_edge_sector(r.angle), r.sector) << r.angle;
    // Comparisons with NaN are false, so it has to end in sector 0 without matching a bound.
    EXPECT_EQ(st_key_edge_sector(std::nan("")), 0);
}

TEST(KeyValues, TransitionPattern)
{
    // Numbers above 7000 lose 6000, so 7001 becomes 1001; 7000 itself stays as it is.
    EXPECT_EQ(st_key_trans_pattern("7010"), 1010);
    EXPECT_EQ(st_key_trans_pattern("7000"), 7000);
    EXPECT_EQ(st_key_trans_pattern("7001"), 1001);
    EXPECT_EQ(st_key_trans_pattern("12"), 12);
    EXPECT_EQ(st_key_trans_pattern(""), 0);
}

TEST(KeyValues, PriorityList)
{
    int p[4] = {9, 9, 9, 9};
    EXPECT_EQ(st_key_parse_priority("2,1,4,3", p), 0);
    EXPECT_EQ(p[0], 2);
    EXPECT_EQ(p[1], 1);
    EXPECT_EQ(p[2], 4);
    EXPECT_EQ(p[3], 3);
    // Anything but four entries is refused. The last text does have four, but with a long run of
    // blanks after the third, and is refused too.
    for (const char *bad : {"", "1", "1,2,3", "1,2,3,4,5", "1,2,3                              ,4"})
        EXPECT_EQ(st_key_parse_priority(bad, p), -1) << bad;
    EXPECT_EQ(st_key_parse_priority(nullptr, p), -1);
}

TEST(KeyValues, AssignmentAndRun)
{
    // Two characters describe one channel, the first pair being bit 0: eight 1s give channels 1 to
    // 4, 0x0F. An incomplete pair is dropped, and pairs beyond the eighth are ignored.
    EXPECT_EQ(st_key_assigned_channels("1111111133333333", '1', '1'), 0x0F);
    EXPECT_EQ(st_key_assigned_channels("1111111133333333", '3', '3'), 0xF0);
    EXPECT_EQ(st_key_assigned_channels("111", '1', '1'), 0x01);
    EXPECT_EQ(st_key_assigned_channels("", '1', '1'), 0);
    EXPECT_EQ(st_key_assigned_channels("1111", 0, '1'), 0);
    EXPECT_EQ(st_key_assigned_channels(nullptr, '1', '1'), 0);
    EXPECT_EQ(st_key_assigned_channels("111111111111111111111111", '1', '1'), 0xFF);
    struct Row {
        int assigned, first, run;
    };
    // The lower four channels decide if any is set, otherwise the upper four: 0x8F gives 1 and 4,
    // without channel 8. A gap makes the run 0 but still reports the first channel, as 0x05 does.
    // Bits above the eighth do not count.
    const Row rows[] = {{0x00, 0, 0}, {0x01, 1, 1}, {0x03, 1, 2}, {0x07, 1, 3}, {0x0F, 1, 4}, {0x05, 1, 0},
                        {0x0B, 1, 0}, {0x09, 1, 0}, {0x06, 2, 2}, {0x0E, 2, 3}, {0x0A, 2, 0}, {0x0C, 3, 2},
                        {0x08, 4, 1}, {0x1F, 1, 4}, {0xF0, 5, 4}, {0x50, 5, 0}, {0xC0, 7, 2}, {0x80, 8, 1},
                        {0x8F, 1, 4}, {0x300, 0, 0}};
    for (const Row &r : rows) {
        int f = -1;
        EXPECT_EQ(st_key_channel_run(r.assigned, &f), r.run) << r.assigned;
        EXPECT_EQ(f, r.first) << r.assigned;
    }
}

TEST(KeyValues, RateText)
{
    struct Row {
        const char *pattern, *rate;
        int timecode, fps;
        const char *text;
    };
    // With timecode on and a positive frame rate the text is seconds and frames: 75 at 30 is 2 s
    // and 15 frames. Otherwise it is the plain count, padded to three places only when no pattern
    // stands before it.
    const Row rows[] = {
        {nullptr, "75", 1, 30, "[02:15]"},  {nullptr, "75", 0, 30, "[ 75]"},  {nullptr, "5", 0, 30, "[  5]"},
        {nullptr, "1234", 0, 30, "[1234]"}, {"1", "45", 1, 30, "1 [01:15]"}, {"12", "45", 0, 30, "12 [45]"},
        {nullptr, "75", 1, 0, "[ 75]"},     {nullptr, "75", 1, -25, "[ 75]"}, {nullptr, "50", 1, 25, "[02:00]"},
        {nullptr, nullptr, 0, 30, "[   ]"}, {"7010", "30", 0, 30, "7010 [30]"},
    };
    for (const Row &r : rows) {
        char out[16];
        st_key_rate_text(out, sizeof out, r.pattern, r.rate, r.timecode, r.fps);
        EXPECT_STREQ(out, r.text);
    }
    // Cut to the buffer, always ended.
    char small[6];
    // Six bytes hold five characters and the terminator, so the pattern alone fills the buffer.
    st_key_rate_text(small, sizeof small, "123456789", "99", 0, 30);
    EXPECT_STREQ(small, "12345");
}

TEST(KeyValues, CrosspointName)
{
    char **saved = BUS_XptSrc;
    int v = SYS_XptAssignV[11], k = SYS_XptAssignK[11], v0 = SYS_XptAssignV[0];
    char a[] = "Cam 1", b[] = "VTR 2";
    char *names[128] = {};
    names[3] = a;
    names[5] = b;
    BUS_XptSrc = names;
    // Button numbers count from 1, so "12" reads entry 11: the V table gives name 3, and with
    // "KeySrc" behind the number the K table gives name 5.
    SYS_XptAssignV[11] = 3;
    SYS_XptAssignK[11] = 5;
    SYS_XptAssignV[0] = 200;
    EXPECT_STREQ(st_key_xpt_name("12"), "Cam 1");
    EXPECT_STREQ(st_key_xpt_name("12 KeySrc"), "VTR 2");
    EXPECT_EQ(st_key_xpt_name("1"), nullptr); // source index outside the table
    EXPECT_EQ(st_key_xpt_name("0"), nullptr);
    EXPECT_EQ(st_key_xpt_name("129"), nullptr);
    EXPECT_EQ(st_key_xpt_name(nullptr), nullptr);
    BUS_XptSrc = nullptr;
    EXPECT_EQ(st_key_xpt_name("12"), nullptr);
    // The names live on this test's stack, so the global pointer must not outlast it. The checks
    // above are EXPECTs, which let a failing test still get here.
    BUS_XptSrc = saved;
    SYS_XptAssignV[11] = v;
    SYS_XptAssignK[11] = k;
    SYS_XptAssignV[0] = v0;
}

} // namespace
