// Pop-up windows: page number checks of the page jump window, the
// keyboard's character choice and reserved names, time codes.
#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/timecode.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Tables of text and expected result drive the reserved name check and the time code parser, one
// test per row; plain tests cover time code formatting and refused windows. The window state
// outlives a test, so it is reset first.
struct ReservedCase {
    const char *text;
    int reserved;
};

class Q2_ReservedName : public ::testing::TestWithParam<ReservedCase> {};

TEST_P(Q2_ReservedName, Check) { EXPECT_EQ(InvalidFileNameCheck(GetParam().text), GetParam().reserved); }

// The whole name counts, in either case: "console" is free although it starts with "con", and
// COM10 is free while com0 is reserved.
INSTANTIATE_TEST_SUITE_P(Rows, Q2_ReservedName,
                         ::testing::Values(ReservedCase{"con", 1}, ReservedCase{"CON", 1}, ReservedCase{"console", 0},
                                           ReservedCase{"CLOCK$", 1}, ReservedCase{"com0", 1}, ReservedCase{"LPT9", 1},
                                           ReservedCase{"COM10", 0}, ReservedCase{"", 0}));

struct TcCase {
    const char *text;
    int frames;
};

class Q2_TimeCode : public ::testing::TestWithParam<TcCase> {};

TEST_P(Q2_TimeCode, Frames) { EXPECT_EQ(TC2Frame(GetParam().text), GetParam().frames); }

// Fields count from the right, so 0:10 is 10 frames; minute 60 and frame 30 are out of range and
// give 9999999.
INSTANTIATE_TEST_SUITE_P(Rows, Q2_TimeCode,
                         ::testing::Values(TcCase{"01:02:03:04", ((1 * 60 + 2) * 60 + 3) * 30 + 4}, TcCase{"0:10", 10},
                                           TcCase{"-00:00:01:00", -30}, TcCase{"00:60:00:00", 9999999},
                                           TcCase{"00:00:00:30", 9999999}));

TEST(Q2_TimeCodeText, FormatsByType)
{
    // The second argument is the number of fields: 1835 frames make 61 seconds and 5 frames.
    EXPECT_STREQ(Frame2TC(30 * 61 + 5, 3), "01:01:05");
    EXPECT_STREQ(Frame2TC(-35, 2), "-01:05");
    EXPECT_STREQ(Frame2TC(30 * 3600, 4), "01:00:00:00");
}

TEST(Q2_Window, RefusedKindLeavesNoWindow)
{
    Window_Reset();
    EXPECT_EQ(CreateWindow(0, "x", 0, nullptr, 0, nullptr), -1);
    EXPECT_EQ(CreateWindow(15, "x", 0, nullptr, 0, nullptr), -1);
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(CloseWindow(), -1);
}

} // namespace
