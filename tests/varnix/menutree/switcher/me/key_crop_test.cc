// The symmetric crop of a processed key: one 16-bit resizer message per
// side (left 0x1A, right 0x1B, top 0x1C, bottom 0x1D), left and bottom with
// the value made negative, right and top with it made positive, each side
// in the scale the switcher's video format and the bank's aspect give it,
// one half added and the code truncated toward zero.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/varnix/support/swr_kit.h"
#include "varnix/core/cmdparse.h"

namespace key_crop_test {

using swr_kit::walk;
using swr_kit::Walked;

// The video format of switcher 1 and the aspect code of bank 1, as the
// switcher reports them.
void format_and_aspect(uint8_t format, uint8_t aspect)
{
    ASSERT_GE(swr_kit::mirror_write({1, 3, 6, 0x20, 0x10, 0x06, format, 0, 0}), 0);
    ASSERT_GE(swr_kit::mirror_write({1, 3, 5, 0x20, 0x10, 0x07, 1, aspect}), 0);
}

struct CropCase {
    const char *what;
    bool reported; // false: a fresh mirror, nothing reported
    uint8_t format, aspect;
    const char *line; // after "M/E-1@Key2@Processed Key@Border/Crop@Crop@"
    std::vector<std::string> sent;
};

// Scales by side: left and right on 107 (-12..12 over -12288..12287) in
// format group S with another aspect, 104 (-16..16 over -16384..16383) in
// group S with aspect 1, 115 (-4..4 over -12288..12287) in group H (formats
// 3 and 4) with another aspect, 116 (-4..4 over -16384..16383) in group H
// with aspect 1; top and bottom on 109 (-9..9 over -9216..9215) in group S,
// 118 (-3..3 over -9216..9215) in group H with another aspect, 121
// (-2.25..2.25 over -9216..9215) in group H with aspect 1. Code = low code +
// (value - low value) / (high value - low value) x (high code - low code),
// plus one half, truncated toward zero: -v lands on minus the code of v.
const CropCase kCases[] = {
    {"All 6 in a fresh mirror", false, 0, 0, "All#6",
     {"01 03 06 01 D9 68 1A E8 01", "01 03 06 01 D9 68 1B 17 FF", "01 03 06 01 D9 68 1C 17 FF",
      "01 03 06 01 D9 68 1D E8 01"}},
    {"All -6: the sign of the text does not count", false, 0, 0, "All#-6",
     {"01 03 06 01 D9 68 1A E8 01", "01 03 06 01 D9 68 1B 17 FF", "01 03 06 01 D9 68 1C 17 FF",
      "01 03 06 01 D9 68 1D E8 01"}},
    {"All 0", false, 0, 0, "All#0",
     {"01 03 06 01 D9 68 1A 00 00", "01 03 06 01 D9 68 1B 00 00", "01 03 06 01 D9 68 1C 00 00",
      "01 03 06 01 D9 68 1D 00 00"}},
    {"H 12.5, group S", true, 1, 0, "H#12.5", {"01 03 06 01 D9 68 1A CE 01", "01 03 06 01 D9 68 1B 31 FF"}},
    {"H 6, group S, aspect 1", true, 1, 1, "H#6", {"01 03 06 01 D9 68 1A E8 01", "01 03 06 01 D9 68 1B 17 FF"}},
    {"V 6, group S, aspect 1", true, 1, 1, "V#6", {"01 03 06 01 D9 68 1C 17 FF", "01 03 06 01 D9 68 1D E8 01"}},
    {"All 2, format 3", true, 3, 0, "All#2",
     {"01 03 06 01 D9 68 1A E8 01", "01 03 06 01 D9 68 1B 17 FF", "01 03 06 01 D9 68 1C 17 FF",
      "01 03 06 01 D9 68 1D E8 01"}},
    {"All 2, format 4, aspect 1", true, 4, 1, "All#2",
     {"01 03 06 01 D9 68 1A E0 01", "01 03 06 01 D9 68 1B 1F FF", "01 03 06 01 D9 68 1C 1F FF",
      "01 03 06 01 D9 68 1D E0 01"}},
    {"H 3.5, format 3", true, 3, 0, "H#3.5", {"01 03 06 01 D9 68 1A D6 01", "01 03 06 01 D9 68 1B 29 FF"}},
};

class KeyCropEncode : public ::testing::Test {
protected:
    void SetUp() override { swr_kit::reset_state(); }
};

TEST_F(KeyCropEncode, EachSideWithItsSignAndScale)
{
    for (const CropCase &c : kCases) {
        swr_kit::reset_state();
        if (c.reported) {
            ASSERT_NO_FATAL_FAILURE(format_and_aspect(c.format, c.aspect)) << c.what;
        }
        Walked w = walk(CMDID_SET, std::string("M/E-1@Key2@Processed Key@Border/Crop@Crop@") + c.line);
        EXPECT_EQ(w.result, 0) << c.what;
        EXPECT_EQ(w.messages, c.sent) << c.what;
    }
}

TEST_F(KeyCropEncode, SingleSidesKeepTheSignTheyAreGiven)
{
    // The one-side rows are plain resizer leaves: the value goes as typed,
    // in the same scale as the symmetric rows.
    const std::pair<const char *, const char *> rows[] = {
        {"Left#-6", "01 03 06 01 D9 68 1A E8 01"},
        {"Right#6", "01 03 06 01 D9 68 1B 17 FF"},
        {"Top#-6", "01 03 06 01 D9 68 1C E8 01"},
        {"Bottom#6", "01 03 06 01 D9 68 1D 17 FF"},
    };
    for (const auto &[line, msg] : rows)
        EXPECT_EQ(walk(CMDID_SET, std::string("M/E-1@Key2@Processed Key@Border/Crop@Crop@") + line).messages,
                  std::vector<std::string>{msg})
            << line;
}

} // namespace key_crop_test
