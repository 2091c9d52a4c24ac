// End to end: the test binary run as the menu program under Xvfb with the
// Global Effect status boxes (the two combiners and Ch1 Out to Ch8 Out) on
// page 4200.0, fed by a stand-in daemon on loopback. The daemon turns the
// page to 4200.0, names the effects processors' models and the channels
// that are combined, which makes the page rebuild itself, then sends the
// boxes' values; the boxes' area of the screenshot is compared pixel for
// pixel with tests/qx2/refs/glbeff_road.png (PANEL_WRITE_REFS=1 writes
// it). A further change of the combined channels rebuilds the page again
// and the daemon answers its subscriptions with the same values: the boxes
// of channels 1-4 come back exactly as they were and those of 5-8 follow
// the new grouping.
#include "qx2/objects/objects.h"
#include "qx2/pages/glbeff/st_glbeff.h"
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
#include <iterator>
#include <string>

namespace {

using namespace testsupport;

constexpr uint32_t GlobalEffectPage = 0x42000000;

void install_global_effect_rows()
{
    // Home shows the boxes too, so that the start-up's rebuild of the
    // initial page can be awaited by one of their subscriptions.
    PageTable &home = PageTableRows[0];
    home.path[0] = "Global Effect";
    home.path[1] = "Status";
    home.slots[0] = {OBJ_BA, &base_main, 0};
    home.slots[1] = {OBJ_ST, st_globaleffect_status, 0};
    home.slots[2] = {0, nullptr, 0};
    for (PageTable *row = PageTableRows + 1; row->id != 0xFFFFFFFF; row++)
        if (row->id == 0x99990000) {
            *row = home;
            row->id = GlobalEffectPage;
            row->knob = 0;
            return;
        }
}

__attribute__((constructor)) void run_as_qx2_with_global_effect_boxes(int argc, char **argv, char **)
{
    if (!std::getenv("GLBEFF_RUN_AS_QX2"))
        return;
    install_global_effect_rows();
    std::exit(qx2_main(argc, argv));
}

// The last item the page subscribes: its add closes a build of the page.
const char *const LastItem = "Global Effect@Ch5-Ch8@Shadow@Ch6+Ch7 Shadow";

// Processor 1 of model 1 (effects before the combiner, four at most),
// processor 2 of model 3 (after it only, two at most). Channels 1-2 and
// 3-4 combined as two pairs; channels 6, 7 and 8 as one group.
const char *const Grouping[] = {
    "Engineering Setup@VQE@Model@VQE1#1",          "Engineering Setup@VQE@Model@VQE2#3",
    "Global Effect@Ch1-Ch4@Combine@Ch2#true",      "Global Effect@Ch1-Ch4@Combine@Ch3#false",
    "Global Effect@Ch1-Ch4@Combine@Ch4#true",      "Global Effect@Ch5-Ch8@Combine@Ch6#false",
    "Global Effect@Ch5-Ch8@Combine@Ch7#true",      "Global Effect@Ch5-Ch8@Combine@Ch8#true",
};

// Combiner 1: a Trail before the combiner on channel 1, a KF Strobe before
// it on channel 2, a Wind after it on channel 3 and, on channel 4, Trail
// and Wind both on (the Trail counts) before it. Combiner 2: a Trail after
// it on channel 5, a Wind asked before it on channel 6 (drawn after it:
// model 3) and a KF Strobe on channel 8, whose output the group hides.
// Ch1 Out: the first pair in Mix; Ch3 Out: the second pair's stack, card 4
// in front and card 3 shaded; Ch6 Out: the three-channel brick of 6, 7, 8.
const char *const Values[] = {
    "1@VQE@1@Light/Trail@Trail@Trail#true",
    "1@VQE@1@Light/Trail@Trail@Combine Process#Pre",
    "1@VQE@2@Light/Trail@Trail@Trail#false",
    "1@VQE@2@Light/Trail@KF Strobe@KF Strobe#true",
    "1@VQE@2@Light/Trail@KF Strobe@Combine Process#Pre",
    "1@VQE@4@Light/Trail@Wind@Wind#true",
    "1@VQE@4@Light/Trail@Wind@Combine Process#Post",
    "1@VQE@8@Light/Trail@Trail@Trail#true",
    "1@VQE@8@Light/Trail@Trail@Combine Process#Pre",
    "1@VQE@8@Light/Trail@Wind@Wind#true",
    "1@VQE@8@Light/Trail@Wind@Combine Process#Post",
    "2@VQE@1@Light/Trail@Trail@Trail#true",
    "2@VQE@1@Light/Trail@Trail@Combine Process#Post",
    "2@VQE@2@Light/Trail@Wind@Wind#true",
    "2@VQE@2@Light/Trail@Wind@Combine Process#Pre",
    "2@VQE@8@Light/Trail@KF Strobe@KF Strobe#true",
    "2@VQE@8@Light/Trail@KF Strobe@Combine Process#Post",
    "Global Effect@Ch1-Ch4@Brick@Brick#false",
    "Global Effect@Ch1-Ch4@Combiner Priority@Combiner1 Auto#false",
    "Global Effect@Ch1-Ch4@Combiner Priority@Combiner1 Mix#true",
    "Global Effect@Ch1-Ch4@Combiner Priority@Combiner2 Auto#false",
    "Global Effect@Ch1-Ch4@Combiner Priority@Combiner2 Mix#false",
    "Global Effect@Ch1-Ch4@Combiner Priority@Combiner2 Depth#false",
    "Global Effect@Ch1-Ch4@Combiner Priority@Combiner2 Priority1#Ch4",
    "Global Effect@Ch1-Ch4@Combiner Priority@Combiner2 Priority2#Ch3",
    "Global Effect@Ch1-Ch4@Shadow@Ch3 Shadow#true",
    "Global Effect@Ch5-Ch8@Brick@Brick#true",
    "Global Effect@Ch5-Ch8@Combiner Priority@Mix#true",
};

// The boxes' area: the two combiners and the eight outputs; the part of
// channels 1-4 (the first combiner, Ch1 Out to Ch4 Out) and the boxes of
// channels 5-8 that the second grouping changes.
constexpr xmenu_stack::Rect Area{100, 75, 699, 434};
constexpr xmenu_stack::Rect FirstGroup{100, 75, 699, 254};
constexpr xmenu_stack::Rect Combiner2{100, 255, 499, 434};
constexpr xmenu_stack::Rect Ch6Out{600, 255, 699, 344};
constexpr xmenu_stack::Rect Ch8Out{600, 345, 699, 434};

std::string lines_of(const char *const *lines, size_t n)
{
    std::string s;
    for (size_t i = 0; i < n; i++)
        s += std::string(lines[i]) + "\r\n";
    return s;
}

class GlobalEffectEndToEnd : public xvfb_stub_stack::XvfbStub {
protected:
    void SetUp() override
    {
        XvfbStub::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        start_qx2(menu_kit::self_path(), {{"GLBEFF_RUN_AS_QX2", "1"}});
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(wait_started(LastItem));
        ASSERT_TRUE(lines_drawn());
    }
    // Sends lines that change the grouping and waits until the page they
    // rebuild has subscribed its items again and is drawn.
    void rebuild_with(const std::string &lines)
    {
        size_t mark = text.size();
        ASSERT_TRUE(send_all(t, lines));
        ASSERT_TRUE(text_has(testsupport::concat({"remove ", LastItem, "\n"}), Long, mark)) << text.substr(mark);
        ASSERT_TRUE(text_has(testsupport::concat({"add ", LastItem, "\n"}), Long,
                             text.find(testsupport::concat({"remove ", LastItem, "\n"}), mark)))
            << text.substr(mark);
        ASSERT_TRUE(lines_drawn());
    }
    // Differing pixels of the area against tests/qx2/refs/<name>.png, which
    // PANEL_WRITE_REFS=1 writes first; -1 without a reference of its size.
    static int against_reference(const menu_kit::Shot &s, const char *name, const xmenu_stack::Rect &r)
    {
        const int w = r.x2 - r.x1 + 1, h = r.y2 - r.y1 + 1;
        std::string ref = testsupport::concat({PANEL_SOURCE_DIR, "/tests/qx2/refs/", name, ".png"});
        if (ref_picture::writing()) {
            SDL_Surface *out = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
            if (!out)
                return -1;
            for (int y = 0; y < h; y++)
                for (int x = 0; x < w; x++) {
                    uint32_t c = menu_kit::surface_rgb(s.get(), r.x1 + x, r.y1 + y);
                    std::memcpy(static_cast<uint8_t *>(out->pixels) + y * out->pitch + x * 4, &c, 4);
                }
            ref_picture::save(out, ref);
            SDL_FreeSurface(out);
        }
        menu_kit::Shot ref_shot(ref_picture::load(ref), SDL_FreeSurface);
        if (!ref_shot || ref_shot->w != w || ref_shot->h != h)
            return -1;
        int diff = 0;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                diff += menu_kit::surface_rgb(ref_shot.get(), x, y) != menu_kit::surface_rgb(s.get(), r.x1 + x, r.y1 + y);
        return diff;
    }
};

TEST_F(GlobalEffectEndToEnd, StatusPageMatchesReferenceAndFollowsRegrouping)
{
    // The daemon turns the page to 4200.0.
    size_t mark = text.size();
    ASSERT_TRUE(send_all(t, "Page#4200.0\r\n"));
    ASSERT_TRUE(text_has(testsupport::concat({"add ", LastItem, "\n"}), Long, mark)) << text.substr(mark);
    ASSERT_TRUE(lines_drawn());
    ASSERT_NE(shot("4200_00"), nullptr) << "page 4200 not shown";

    // A change of the grouping on this page rebuilds it.
    ASSERT_NO_FATAL_FAILURE(rebuild_with(lines_of(Grouping, std::size(Grouping))));
    ASSERT_TRUE(send_all(t, lines_of(Values, std::size(Values))));
    ASSERT_TRUE(lines_drawn());
    menu_kit::Shot first = shot("4200_00");
    ASSERT_NE(first, nullptr) << "no shot of page 4200";
    EXPECT_EQ(against_reference(first, "glbeff_road", Area), 0);

    // Channel 8 leaves the group: the page is rebuilt, subscribes its items
    // again and the daemon answers with their values. Channels 1-4 draw
    // exactly as before; the second combiner shows channels 6 and 7, Ch6
    // Out (Brick still on) gives its brick up, Ch8 Out shows channel 8
    // alone.
    ASSERT_NO_FATAL_FAILURE(rebuild_with("Global Effect@Ch5-Ch8@Combine@Ch8#false\r\n"));
    ASSERT_TRUE(send_all(t, lines_of(Values, std::size(Values))));
    ASSERT_TRUE(lines_drawn());
    menu_kit::Shot second = shot("4200_00");
    ASSERT_NE(second, nullptr) << "no shot of page 4200 after the rebuild";
    EXPECT_EQ(differing(first, second, FirstGroup), 0);
    EXPECT_GT(differing(first, second, Combiner2), 0);
    EXPECT_GT(differing(first, second, Ch6Out), 0);
    EXPECT_GT(differing(first, second, Ch8Out), 0);
}

} // namespace
