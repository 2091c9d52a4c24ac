// End to end: the test binary run as the menu program under Xvfb with the
// clip time strip of the FM2 object on its first page, fed by a stand-in
// daemon on loopback with a clip of ten main frames on FM1 and its start,
// stop and out time; the strip's area of the F10 screenshot is compared
// pixel for pixel with tests/qx2/refs/timestrip.png (PANEL_WRITE_REFS=1
// writes it). A time entry the ten-key window refuses leaves the strip as
// it was, and an entry it takes goes out as the put of the new frame.
#include "qx2/framemem/a_fm2.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/page.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/xvfb_stub_stack.h"
#include "tests/support/bytes.h"
#include "tests/support/support.h"
#include "tests/support/ref_picture.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using namespace testsupport;

constexpr KnobDef StripKnobs[] = {
    {1, "Start", 16, 0, 0, "Panel@Common@Knob0", 1},
    {2, "Current", 16, 0, 0, "Panel@Common@Knob1", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

// The first page (Home) carries the base frame, the knobs and an FM2
// object with the clip time strip.
__attribute__((constructor)) void run_as_qx2_with_time_strip(int argc, char **argv, char **)
{
    if (!std::getenv("FM2_SCREEN_RUN_AS_QX2"))
        return;
    PageTable &home = PageTableRows[0];
    home.slots[0] = {OBJ_BA, &base_main, 0};
    home.slots[1] = {OBJ_NB, StripKnobs, 0};
    home.slots[2] = {OBJ_FM2, fm_fmem2_clip_play, 0};
    home.slots[3] = {0, nullptr, 0};
    home.knob = 0;
    std::exit(qx2_main(argc, argv));
}

// The strip's two rows.
constexpr xmenu_stack::Rect Strip{109, 192, 691, 341};

std::string clip_frames()
{
    std::string lines = "16@Frame Mem@Status@Max Register#16\r\n";
    for (int f = 1; f <= 10; f++) {
        char line[80];
        std::snprintf(line, sizeof line, "16@Frame Mem@Status@File Name Sense#%d,81,MCLP%04d\r\n", f, f);
        lines += line;
    }
    // The clip on FM1: the first byte of a clip output has its top bit set.
    lines += std::string("Frame Mem@Recall@Recall Thumbnail@FM1#") + static_cast<char>('M' | 0x80) + "CLP0001\r\n";
    lines += "Frame Mem@Clip@Start TC@FM1#0,4,2\r\n";
    lines += "Frame Mem@Clip@Stop TC@FM1#0,4,7\r\n";
    lines += "Frame Mem@Clip@Out Time@FM1#0,4,5\r\n";
    return lines;
}

class Fm2Screen : public xvfb_stub_stack::XvfbStub {
protected:
    void SetUp() override
    {
        XvfbStub::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        start_qx2(menu_kit::self_path(), {{"FM2_SCREEN_RUN_AS_QX2", "1"}});
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(wait_started("Frame Mem@Clip@Play@FM8"));
        ASSERT_TRUE(lines_drawn());
    }
    // Pixels of the strip that differ from the reference; -1 without it.
    static int against_reference(const menu_kit::Shot &s)
    {
        std::string ref = testsupport::concat({PANEL_SOURCE_DIR, "/tests/qx2/refs/timestrip.png"});
        menu_kit::Shot r(ref_picture::load(ref), SDL_FreeSurface);
        const int w = Strip.x2 - Strip.x1 + 1, h = Strip.y2 - Strip.y1 + 1;
        if (!s || !r || r->w != w || r->h != h)
            return -1;
        int diff = 0;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                diff += menu_kit::surface_rgb(r.get(), x, y) != menu_kit::surface_rgb(s.get(), Strip.x1 + x, Strip.y1 + y);
        return diff;
    }
    static void write_reference(const menu_kit::Shot &s)
    {
        const int w = Strip.x2 - Strip.x1 + 1, h = Strip.y2 - Strip.y1 + 1;
        SDL_Surface *out = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
        ASSERT_NE(out, nullptr);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                uint32_t c = menu_kit::surface_rgb(s.get(), Strip.x1 + x, Strip.y1 + y);
                std::memcpy(static_cast<uint8_t *>(out->pixels) + y * out->pitch + x * 4, &c, 4);
            }
        std::string ref = testsupport::concat({PANEL_SOURCE_DIR, "/tests/qx2/refs/timestrip.png"});
        ref_picture::save(out, ref);
        SDL_FreeSurface(out);
    }
    // A key of the open ten-key window (at 400, 110), hit at its middle.
    void key(int x, int y) { click(400 + x + 20, 110 + y + 20); }
};

TEST_F(Fm2Screen, TimeStripMatchesTheReferenceAndARefusedEntryLeavesIt)
{
    ASSERT_TRUE(send_all(t, clip_frames()));
    ASSERT_TRUE(lines_drawn());
    menu_kit::Shot s = shot("0011_00");
    ASSERT_NE(s, nullptr) << "no shot of the first page";
    if (ref_picture::writing()) {
        ASSERT_NO_FATAL_FAILURE(write_reference(s));
    }
    EXPECT_EQ(against_reference(s), 0);

    // The Current button of FM1's row: frames 0 to 9. Fifteen frames are
    // refused by the window, which stays open; three are taken.
    size_t mark = text.size();
    ASSERT_TRUE(open_window(426 + 91 + 40, 193 + 30, xmenu_stack::ValueKeys)) << "the ten-key window did not open";
    key(17, 251);  // 1
    key(71, 192);  // 5
    key(125, 310); // Enter: refused
    key(179, 192); // Clear
    key(125, 251); // 3
    key(125, 310); // Enter
    ASSERT_TRUE(text_has("put Frame Mem@Clip@Out Time@FM1#", Long, mark));
    size_t put = text.find("put Frame Mem@Clip@Out Time@FM1#", mark);
    EXPECT_EQ(text.compare(put, 38, "put Frame Mem@Clip@Out Time@FM1#0,4,3\n"), 0) << text.substr(put, 60);
    // Until the switcher answers, the strip stays as it was.
    menu_kit::Shot after = shot_until([](const menu_kit::Shot &x) { return against_reference(x) == 0; }, "0011_00");
    EXPECT_NE(after, nullptr) << "the strip changed";
}

} // namespace
