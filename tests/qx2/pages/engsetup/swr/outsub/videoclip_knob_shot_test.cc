// Video Clip (7333.2): the level knobs of the selected output as they stand
// in the knob column when a level the switcher reported is followed by one
// the operator enters: only the new value is shown. The knob column is
// compared with tests/qx2/refs/<name>.png (PANEL_WRITE_REFS=1 writes it).
#include "tests/qx2/support/outsub_page_kit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string VC = "Engineering Setup@Switcher@Output@Video Clip";

class VideoClipKnobShot : public outsub_page_kit::OutsubTest {};

TEST_F(VideoClipKnobShot, EnteredWhiteClipReplacesTheReportedLevel)
{
    switcher(1);
    ASSERT_EQ(open(0x73330002), 0x73330002u);
    notify(VC + "@List#1,Camera 1,-7.31,-7.31,-7.31");
    notify(VC + "@1@White Clip#-7.31");
    notify(VC + "@1@Dark Clip#-7.31");
    notify(VC + "@1@Chroma Clip#-7.31");
    for (int i = 0; i < 3; i++)
        tick(50);
    knob_f(2, 100);
    notify(VC + "@1@White Clip#100.00");
    for (int i = 0; i < 3; i++)
        tick(50);
    EXPECT_EQ(swr_page_kit::ref_diff(screen.surface(), 703, 73, 799, 526, "videoclip_white_clip_entered"), 0)
        << "the knob column differs from tests/qx2/refs/videoclip_white_clip_entered.png";
}

} // namespace
