// End to end: the test binary run as the menu program under Xvfb with the
// key status boxes on the page of M/E-1 Key1's type, fed by a stand-in
// daemon on loopback; the boxes' area of the screenshot is compared pixel
// for pixel with tests/qx2/refs/key_page.png. PANEL_WRITE_REFS=1 writes
// the reference.
#include "qx2/objects/objects.h"
#include "qx2/objects/st_me_key.h"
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

constexpr uint32_t KeyPage = 0x11110000;

void install_key_rows()
{
    // Home shows the boxes too, so that the start-up's rebuild of the
    // initial page can be awaited by one of their subscriptions.
    PageTable &home = PageTableRows[0];
    home.path[0] = "M/E-1";
    home.path[1] = "Key1";
    home.slots[0] = {OBJ_BA, &base_main, 0};
    home.slots[1] = {OBJ_ST, st_me_key, 0};
    home.slots[2] = {0, nullptr, 0};
    for (PageTable *row = PageTableRows + 1; row->id != 0xFFFFFFFF; row++)
        if (row->id == 0x99990000) {
            *row = home;
            row->id = KeyPage;
            row->knob = 0;
            return;
        }
}

__attribute__((constructor)) void run_as_qx2_with_key_boxes(int argc, char **argv, char **)
{
    if (!std::getenv("KEY_SCREEN_RUN_AS_QX2"))
        return;
    install_key_rows();
    std::exit(qx2_main(argc, argv));
}

// The values the boxes show: a chroma key with additive mix, its
// parameters, a drop border at 45 degrees filled with matte, a box mask,
// an inverted wipe sub mask, the video process off, a flat colour matte
// fill, a self source, a four-channel brick with Mix, a wipe on
// transition, a cut off transition and the priority 2,1,4,3.
const char *const Values[] = {
    "M/E-1@Key1@Type@Key Type#Chroma",
    "M/E-1@Key1@Type@Chroma Adjust@Mix Mode#Additive Mix",
    "M/E-1@Key1@Type@Key Invert#false",
    "M/E-1@Key1@Type@Key Type@Chroma@Clip#12.5",
    "M/E-1@Key1@Type@Key Type@Chroma@Gain#80.0",
    "M/E-1@Key1@Type@Key Type@Chroma@Density#100.0",
    "M/E-1@Key1@Type@Key Type@Chroma@Hue#-30.0",
    "M/E-1@Key1@Edge@Edge#Drop Border",
    "M/E-1@Key1@Edge@Edge Fill#Matte",
    "M/E-1@Key1@Edge@8H Mode#false",
    "M/E-1@Key1@Edge@Edge@Drop Border@Position#45",
    "M/E-1@Key1@Main Mask@Mask Type#Mask",
    "M/E-1@Key1@Main Mask@Mask Source#Box",
    "M/E-1@Key1@Main Mask@Mask Invert#false",
    "M/E-1@Key1@Main Mask@Mask Source@Box@Top#50",
    "M/E-1@Key1@Main Mask@Mask Source@Box@Left#-50",
    "M/E-1@Key1@Main Mask@Mask Source@Box@Right#50",
    "M/E-1@Key1@Main Mask@Mask Source@Box@Bottom#-50",
    "M/E-1@Key1@Sub Mask@Mask Type#Mask",
    "M/E-1@Key1@Sub Mask@Mask Source#Wipe",
    "M/E-1@Key1@Sub Mask@Mask Invert#true",
    "M/E-1@Wipe@Main Pattern@Pattern#5",
    "M/E-1@Key1@Video Process@Video Process#false",
    "M/E-1@Key1@Type@Key Fill#Matte",
    "M/E-1@Key1@Type@Matte Adjust@Fill Matte#Flat Color",
    "M/E-1@Key1@Type@Key Source#Self",
    "M/E-1@Status@Xpt Assign@K1S#0",
    "M/E-1@Key1@Processed Key@VQE Status#1010101033333333",
    "Global Effect@Ch1-Ch4@Brick@Brick#true",
    "Global Effect@Ch1-Ch4@Combiner Priority@Mix#true",
    "M/E-1@Key1@Transition@ON Transition Type#Wipe",
    "M/E-1@Key1@Transition@ON Transition Type@Wipe@Pattern#3",
    "M/E-1@Key1@Transition@ON Transition Type@Wipe@Transition Rate#20",
    "Engineering Setup@Panel@Operation@Trans Rate Display#Frame",
    "M/E-1@Key1@Transition@OFF Transition Type#Cut",
    "M/E-1@Misc@Key Priority#2,1,4,3",
};

// The boxes' area: two rows of six boxes.
constexpr xmenu_stack::Rect Area{100, 75, 699, 254};

class KeyScreen : public xvfb_stub_stack::XvfbStub {
protected:
    void SetUp() override
    {
        XvfbStub::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        start_qx2(menu_kit::self_path(), {{"KEY_SCREEN_RUN_AS_QX2", "1"}});
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(wait_started("M/E-1@Key1@Type@Key Type"));
        ASSERT_TRUE(lines_drawn());
    }
};

TEST_F(KeyScreen, PageOfKeyBoxesMatchesReference)
{
    // The page key of the title bar opens the page jump window: 1111 opens
    // the type page of M/E-1 Key1.
    ASSERT_TRUE(open_window(40, 30, xmenu_stack::JumpKeys)) << "the page jump window did not open";
    for (int i = 0; i < 4; i++)
        click(185 + 267 + 20, 90 + 312 + 20); // 1
    size_t mark = text.size();
    click(185 + 375 + 20, 90 + 371 + 20); // Enter
    ASSERT_TRUE(text_has("add M/E-1@Misc@Key Priority\n", Long, mark)) << text.substr(mark);
    std::string lines;
    for (const char *v : Values)
        lines += std::string(v) + "\r\n";
    ASSERT_TRUE(send_all(t, lines));
    ASSERT_TRUE(lines_drawn());
    menu_kit::Shot s = shot("1111_00");
    ASSERT_NE(s, nullptr) << "no shot of page 1111";

    const int w = Area.x2 - Area.x1 + 1, h = Area.y2 - Area.y1 + 1;
    std::string ref = testsupport::concat({PANEL_SOURCE_DIR, "/tests/qx2/refs/key_page.png"});
    if (ref_picture::writing()) {
        SDL_Surface *out = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
        ASSERT_NE(out, nullptr);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                uint32_t c = menu_kit::surface_rgb(s.get(), Area.x1 + x, Area.y1 + y);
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
            diff += menu_kit::surface_rgb(r.get(), x, y) != menu_kit::surface_rgb(s.get(), Area.x1 + x, Area.y1 + y);
    EXPECT_EQ(diff, 0);
}

} // namespace
