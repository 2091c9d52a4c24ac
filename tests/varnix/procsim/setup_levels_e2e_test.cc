// The switcher's set-up levels as the real Varnix first reads them from
// the simulator: each starts at the switcher's own default (the output
// clips open, the input video process at unity, the safe-title boxes at
// their usual sizes), not at the code 0 that the scales of most of them
// turn into a value outside the level's range.
#include "tests/varnix/support/varnix_stack.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SwitcherLevelStart : public varnix_stack::ClientStack {};

struct LevelCase {
    const char *path; // below "Engineering Setup@Switcher@"
    const char *value;
};

const LevelCase LevelCases[] = {
    {"Output@Video Clip@1@White Clip", "109.59"},
    {"Output@Video Clip@48@White Clip", "109.59"},
    {"Output@Video Clip@1@Dark Clip", "-7.31"},
    {"Output@Video Clip@1@Chroma Clip", "114.28"},
    {"Input@Video Process@1@Video Gain", "100.00"},
    {"Input@Video Process@80@Y Gain", "100.00"},
    {"Input@Video Process@1@C Gain", "100.00"},
    {"Input@Video Process@1@Black Level", "0.00"},
    {"Input@Video Process@1@Hue Delay", "0.00"},
    {"Output@Safe Title@1@Box1@Box Size", "90.00"},
    {"Output@Safe Title@1@Box2@Box Size", "80.00"},
    {"Output@Safe Title@1@Box2@Luminance", "0.00"},
};

TEST_F(SwitcherLevelStart, EachLevelReadsTheSwitchersDefault)
{
    ASSERT_NO_FATAL_FAILURE(start());
    for (const LevelCase &c : LevelCases) {
        const std::string path = std::string("Engineering Setup@Switcher@") + c.path;
        say("read " + path);
        EXPECT_TRUE(line_starting(fd, acc, path + "#")) << path << "\n" << acc << log();
        EXPECT_NE(acc.find(path + "#" + c.value + "\r\n"), std::string::npos) << path << "\n" << acc;
    }
}

// A written level is kept: the default is only where the switcher starts.
TEST_F(SwitcherLevelStart, AWrittenLevelReplacesTheDefault)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string path = "Engineering Setup@Switcher@Output@Video Clip@3@White Clip";
    say("put " + path + "#100");
    say("read " + path);
    EXPECT_TRUE(line(path + "#100.00")) << acc << log();
}

} // namespace
