// End to end: the test binary run as the menu program under Xvfb, with the
// clip-transition boxes on the Clip Transition page of M/E-1 (0x11760000),
// fed by a stand-in daemon on loopback: a switcher with the new frame
// memory (without it the page is not offered), the transition values, the
// frame memory's registers (Max Register and File Name Sense replies) that
// make a clip and the FM1 recall thumbnail naming it. The boxes' area of
// the screenshot is compared pixel for pixel with
// tests/qx2/refs/cliptrans_road.png (PANEL_WRITE_REFS=1 writes it); a
// touch on the clip box opens page 0x11760001.
#include "qx2/objects/objects.h"
#include "qx2/objects/st_me_misc.h"
#include "qx2/pages/me/st_me_cliptrans.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/page.h"
#include "tests/qx2/support/pages_kit.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/xvfb_stub_stack.h"
#include "tests/support/bytes.h"
#include "tests/support/support.h"
#include "tests/support/ref_picture.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using namespace testsupport;

void install_cliptrans_rows()
{
    // Home shows the boxes too, so that the start-up's rebuild of the
    // initial page can be awaited by one of their subscriptions.
    PageTable &home = PageTableRows[0];
    home.path[0] = "M/E-1";
    home.path[1] = "Misc";
    home.slots[0] = {OBJ_BA, &base_main, 0};
    home.slots[1] = {OBJ_ST, st_me_misc_cliptrans, 0};
    home.slots[2] = {0, nullptr, 0};
    PageTable clip_page = home;
    clip_page.path[1] = "Clip";
    clip_page.slots[1] = {OBJ_ST, st_me_misc, 0};
    // The test's rows take the place of the real pages' rows too, which come
    // first in the table.
    for (PageTable *row = PageTableRows + 1; row->id != 0xFFFFFFFF; row++) {
        if (row->id == 0x99990000 || row->id == 0x11760000) {
            *row = home;
            row->id = 0x11760000;
            row->knob = 0;
        } else if (row->id == 0x77770000 || row->id == 0x11760001) {
            *row = clip_page;
            row->id = 0x11760001;
            row->knob = 0;
        }
    }
}

__attribute__((constructor)) void run_as_qx2_with_cliptrans_boxes(int argc, char **argv, char **)
{
    if (!std::getenv("CLIPTRANS_RUN_AS_QX2"))
        return;
    install_cliptrans_rows();
    std::exit(qx2_main(argc, argv));
}

// The background Wipe with pattern 3 and direction Normal/Reverse, the
// clip pair FM1&2 reversed, a rate of 120 frames, now at 40.
const char *const Values[] = {
    "M/E-1@Misc@Transition@Clip Transition Type#FM1&2",
    "M/E-1@Misc@Transition@Transition Type@Mix#false",
    "M/E-1@Misc@Transition@Transition Type@Nam#false",
    "M/E-1@Misc@Transition@Transition Type@Super Mix#false",
    "M/E-1@Misc@Transition@Transition Type@Preset Color Mix#false",
    "M/E-1@Misc@Transition@Transition Type@Wipe#true",
    "M/E-1@Misc@Transition@Transition Type@VQE Wipe#false",
    "M/E-1@Wipe@Main Pattern@Pattern#3",
    "M/E-1@VQE Wipe@Pattern Select@Pattern#1",
    "M/E-1@Wipe@Edge/Direction@Direction@Reverse#false",
    "M/E-1@VQE Wipe@Edge/Direction@Direction@Reverse#false",
    "M/E-1@Wipe@Edge/Direction@Direction@Normal/Reverse#true",
    "M/E-1@VQE Wipe@Edge/Direction@Direction@Normal/Reverse#false",
    "M/E-1@Misc@Clip Transition@BKGD Start TC#30",
    "M/E-1@Misc@Clip Transition@BKGD Stop TC#90",
    "M/E-1@Misc@Clip Transition@Start TC#10",
    "M/E-1@Misc@Clip Transition@Current#40",
    "M/E-1@Misc@Clip Transition@Clip Direction@Reverse#true",
    "M/E-1@Misc@Clip Transition@Clip Direction@Normal/Reverse#false",
    "M/E-1@Misc@Transition@Transition Type@Mix@Transition Rate#120",
};

constexpr int ClipFrames = 60;
// The boxes' area.
constexpr int AX1 = 112, AY1 = 81, AX2 = 684, AY2 = 246;

class ClipTransitionEndToEnd : public xvfb_stub_stack::XvfbStub {
protected:
    void SetUp() override
    {
        XvfbStub::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        start_qx2(menu_kit::self_path(), {{"CLIPTRANS_RUN_AS_QX2", "1"}});
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(wait_started("M/E-1@Misc@Transition@Clip Transition Type"));
        ASSERT_TRUE(lines_drawn());
    }
};

TEST_F(ClipTransitionEndToEnd, ClipTransitionPageMatchesReferenceAndClipBoxOpensClipPage)
{
    // The clip-transition pages are there only on a switcher with the new
    // frame memory: the peer says the panel's switcher has it.
    size_t mark = text.size();
    std::string config;
    for (const std::string &l : pages_kit::switcher_config("SWR000D001", "10.128.2.1"))
        config += l + "\r\n";
    ASSERT_TRUE(send_all(t, config));
    ASSERT_TRUE(text_has("read Engineering Setup@System@System Config@Switcher Assign\n", Long, mark))
        << "the function list did not reach the program\n" << text.substr(mark);
    mark = text.size();
    ASSERT_TRUE(send_all(t, "Page#1176.0\r\n"));
    ASSERT_TRUE(text_has("add M/E-1@Misc@Clip Transition@Current\n", Long, mark)) << text.substr(mark);
    // The frame memory's registers: a clip "RD" of 60 frames.
    std::string lines = "16@Frame Mem@Status@Max Register#100\r\n";
    char line[128];
    for (int i = 1; i <= ClipFrames; i++) {
        std::snprintf(line, sizeof line, "16@Frame Mem@Status@File Name Sense#%d,01,MRD%04d\r\n", i, i);
        lines += line;
    }
    lines += "Frame Mem@Recall@Recall Thumbnail@FM1#\xCDRD0001\r\n";
    for (const char *v : Values)
        lines += std::string(v) + "\r\n";
    ASSERT_TRUE(send_all(t, lines));
    ASSERT_TRUE(lines_drawn());
    menu_kit::Shot s = shot("1176_00");
    ASSERT_NE(s, nullptr) << "no shot of page 1176";

    const int w = AX2 - AX1 + 1, h = AY2 - AY1 + 1;
    std::string ref = testsupport::concat({PANEL_SOURCE_DIR, "/tests/qx2/refs/cliptrans_road.png"});
    if (ref_picture::writing()) {
        SDL_Surface *out = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
        ASSERT_NE(out, nullptr);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                uint32_t c = menu_kit::surface_rgb(s.get(), AX1 + x, AY1 + y);
                std::memcpy(static_cast<uint8_t *>(out->pixels) + y * out->pitch + x * 4, &c, 4);
            }
        ref_picture::save(out, ref);
        SDL_FreeSurface(out);
    }
    menu_kit::Shot r(ref_picture::load(ref), SDL_FreeSurface);
    ASSERT_NE(r, nullptr) << ref;
    ASSERT_EQ(r->w, w);
    ASSERT_EQ(r->h, h);
    int diff = 0;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            diff += menu_kit::surface_rgb(r.get(), x, y) != menu_kit::surface_rgb(s.get(), AX1 + x, AY1 + y);
    EXPECT_EQ(diff, 0);
    // The clip made by the File Name Sense replies reached the clip box:
    // its name (x1+12, y1+59) and its duration line (x1+90, y1+33) are
    // drawn in white.
    auto light = [&](int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++) {
                uint32_t c = menu_kit::surface_rgb(s.get(), x, y);
                n += (c >> 16 & 0xFF) >= 0xC0 && (c >> 8 & 0xFF) >= 0xC0 && (c & 0xFF) >= 0xC0;
            }
        return n;
    };
    EXPECT_GT(light(112 + 12, 164 + 59, 112 + 73, 164 + 72), 0) << "no clip name";
    EXPECT_GT(light(112 + 90, 164 + 33, 112 + 190, 164 + 46), 0) << "no duration";

    // A touch on the clip box opens the clip page of the bank.
    mark = text.size();
    click(200, 200);
    EXPECT_TRUE(text_has("add M/E-1@Misc@Key Priority\n", Long, mark)) << text.substr(mark);
    ASSERT_TRUE(lines_drawn());
    EXPECT_NE(shot("1176_01"), nullptr) << "no shot of page 1176.1";
}

} // namespace
