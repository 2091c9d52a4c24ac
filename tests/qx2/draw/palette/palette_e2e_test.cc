// End to end: the test binary run as the menu program under Xvfb with the
// three colour knobs of the first colour background's flat matte on Home.
// A tap on the hue knob opens the value window with its palette, which
// reads the twelve stored colours.
//
// Against the real daemon (PaletteEndToEnd): the processor simulator plays a
// panel whose stored colours were never set, Varnix reports them as
// defaults, the palette stores the default table of the current format and
// the daemon's notifications bring it to the swatches; a touched swatch puts
// its colour to the knobs' items, and Set stores the knobs' colour as a user
// colour, which comes back from the daemon to its swatch.
//
// Against a scripted peer (PaletteEndToEndPeer): the peer answers the reads
// with colours of its own (standard definition, the format of a program
// without a switcher); the touched swatch also shows the new hue in the
// entry field at once, the Set store changes the swatch only when its
// notification comes back, and Cancel puts the colour of the opening back.
#include "qx2/objects/objects.h"
#include "qx2/pages/operation/operation.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/page.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/palette_kit.h"
#include "tests/qx2/support/real_stack.h"
#include "tests/qx2/support/xvfb_stub_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace testsupport;
using palette_kit::kMatte;
using palette_kit::mode_x;
using palette_kit::swatch_x;
using palette_kit::swatch_y;

const KnobDef kColourKnobs[] = {
    {1, "Luminance", 2, 0, 100, kMatte.lum, 10},
    {2, "Saturation", 2, 0, 100, kMatte.sat, 10},
    {3, "Hue", 2, -180, 180, kMatte.hue, 10},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

__attribute__((constructor)) void run_as_qx2_with_colour_knobs(int argc, char **argv, char **)
{
    if (!std::getenv("PALETTE_RUN_AS_QX2"))
        return;
    PageTable &home = PageTableRows[0];
    home.path[0] = "Color Bkgd";
    home.path[1] = "Color Bkgd1";
    home.slots[0] = {OBJ_BA, &base_main, 0};
    home.slots[1] = {OBJ_NB, kColourKnobs, 0};
    home.slots[2] = {0, nullptr, 0};
    std::exit(qx2_main(argc, argv));
}

const std::string Item = "Info@Operation Setup Data@Color Select@";

// What the peer answers to the twelve reads: presets 1-8 and user colours
// 9-12, standard definition.
const char *const Stored[12] = {
    "S,70.10,98.80,288.60", "S,92.70,84.20,174.70", "S,40.00,60.00,10.00",  "S,55.00,70.00,120.00",
    "S,35.00,80.00,240.00", "S,80.00,50.00,60.00",  "S,20.00,30.00,300.00", "S,65.00,40.00,200.00",
    "S,10.00,20.00,30.00",  "S,60.00,45.00,90.00",  "S,30.00,60.00,250.00", "S,75.00,15.00,330.00",
};

uint32_t sd_rgb(double lum, double sat, double hue)
{
    uint32_t c = 0;
    HSLtoRGB(1, &c, hue, sat, lum);
    return c;
}

// The value window's entry field.
constexpr xmenu_stack::Rect Field{400 + 17, 110 + 74, 400 + 165, 110 + 100};
// The hue knob (the third slot of the knob column).
constexpr int HueKnobX = 750, HueKnobY = 127 + 2 * 82 + 40;

class PaletteEndToEndPeer : public xvfb_stub_stack::XvfbStub {
protected:
    void SetUp() override
    {
        XvfbStub::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        start_qx2(menu_kit::self_path(), {{"PALETTE_RUN_AS_QX2", "1"}});
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(wait_started(kMatte.lum));
        ASSERT_NO_FATAL_FAILURE(say({std::string(kMatte.lum) + "#50.00", std::string(kMatte.sat) + "#20.00",
                                     std::string(kMatte.hue) + "#45.00"}));
        ASSERT_TRUE(lines_drawn());
    }
    void say(const std::vector<std::string> &lines)
    {
        std::string all;
        for (const std::string &l : lines)
            all += l + "\r\n";
        ASSERT_TRUE(send_all(t, all));
    }
    bool has(const std::string &line) { return text_has(line + "\n", Long, mark); }
    void mark_now() { mark = text.size(); }
    // Waits for a shot whose swatch k shows colour c.
    menu_kit::Shot swatch_shows(int k, uint32_t c)
    {
        return shot_until([&](const menu_kit::Shot &s) { return menu_kit::surface_rgb(s.get(), swatch_x(k), swatch_y(k)) == c; });
    }
    size_t mark = 0;
};

TEST_F(PaletteEndToEndPeer, HueKnobPaletteReadsStoredColoursPutsASwatchAndStoresWithSet)
{
    // The tap on the hue knob opens the value window and the palette beside
    // it, which reads the twelve stored colours.
    mark_now();
    ASSERT_TRUE(open_window(HueKnobX, HueKnobY, xmenu_stack::ValueKeys)) << "the value window did not open";
    for (int n = 1; n <= 12; n++)
        ASSERT_TRUE(has("read " + Item + std::to_string(n))) << n << "\n" << text.substr(mark);

    std::vector<std::string> answers;
    for (int n = 1; n <= 12; n++)
        answers.push_back(Item + std::to_string(n) + "#" + Stored[n - 1]);
    ASSERT_NO_FATAL_FAILURE(say(answers));
    // Every swatch shows its stored colour.
    menu_kit::Shot shown = swatch_shows(11, sd_rgb(75, 15, 330));
    ASSERT_NE(shown, nullptr) << "the palette did not show the stored colours";
    const double values[12][3] = {{70.10, 98.80, 288.60}, {92.70, 84.20, 174.70}, {40, 60, 10},  {55, 70, 120},
                                  {35, 80, 240},          {80, 50, 60},           {20, 30, 300}, {65, 40, 200},
                                  {10, 20, 30},           {60, 45, 90},           {30, 60, 250}, {75, 15, 330}};
    for (int k = 0; k < 12; k++)
        EXPECT_EQ(menu_kit::surface_rgb(shown.get(), swatch_x(k), swatch_y(k)),
                  sd_rgb(values[k][0], values[k][1], values[k][2]))
            << "swatch " << k;

    // Preset 1 applied: its three values go to the knobs' items, and the
    // entry field shows the new hue at once.
    mark_now();
    click(swatch_x(1), swatch_y(1));
    EXPECT_TRUE(has(std::string("put ") + kMatte.lum + "#92.70")) << text.substr(mark);
    EXPECT_TRUE(has(std::string("put ") + kMatte.sat + "#84.20")) << text.substr(mark);
    EXPECT_TRUE(has(std::string("put ") + kMatte.hue + "#174.70")) << text.substr(mark);
    EXPECT_NE(shot_until([&](const menu_kit::Shot &s) { return differing(shown, s, Field) > 0; }), nullptr)
        << "the entry field did not change";

    // Set, then the third user colour (item 11): the knobs' colour (the
    // peer has not changed the knobs) is stored there; the swatch changes
    // only when the daemon's notification of the store comes back.
    ASSERT_TRUE(lines_drawn());
    click(mode_x(0), palette_kit::kModeY);
    mark_now();
    click(swatch_x(10), swatch_y(10));
    ASSERT_TRUE(has("put " + Item + "11#S,50.00,20.00,45.00")) << text.substr(mark);
    ASSERT_TRUE(lines_drawn());
    menu_kit::Shot before = shot();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(menu_kit::surface_rgb(before.get(), swatch_x(10), swatch_y(10)), sd_rgb(30, 60, 250));
    ASSERT_NO_FATAL_FAILURE(say({Item + "11#S,50.00,20.00,45.00"}));
    EXPECT_NE(swatch_shows(10, sd_rgb(50, 20, 45)), nullptr) << "the stored colour did not reach swatch 10";

    // Cancel puts the colour of the opening back.
    mark_now();
    click(palette_kit::kCancelX, palette_kit::kCancelY);
    EXPECT_TRUE(has(std::string("put ") + kMatte.lum + "#50.00")) << text.substr(mark);
    EXPECT_TRUE(has(std::string("put ") + kMatte.sat + "#20.00")) << text.substr(mark);
    EXPECT_TRUE(has(std::string("put ") + kMatte.hue + "#45.00")) << text.substr(mark);
}

// ---- against the real daemon

// The default table as the daemon receives it: [entry][0 HD, 1 SD].
const char *const Defaults[12][2] = {
    {"100.00,0.00,0.00", "100.00,0.00,0.00"},     {"92.70,84.20,174.70", "88.60,94.90,170.70"},
    {"78.70,86.10,282.90", "70.10,98.80,288.60"}, {"71.50,100.00,229.60", "58.70,100.00,231.60"},
    {"28.40,100.00,49.60", "41.30,100.00,51.60"}, {"21.20,86.10,102.90", "29.90,98.80,108.60"},
    {"7.20,84.20,354.70", "11.40,94.90,350.70"},  {"0.00,0.00,0.00", "0.00,0.00,0.00"},
    {"0.00,0.00,0.00", "0.00,0.00,0.00"},         {"0.00,0.00,0.00", "0.00,0.00,0.00"},
    {"0.00,0.00,0.00", "0.00,0.00,0.00"},         {"0.00,0.00,0.00", "0.00,0.00,0.00"},
};

class PaletteEndToEnd : public real_stack::RealStack {
protected:
    PaletteEndToEnd() : RealStack("InitialRead=0\n") {}
    void SetUp() override
    {
        RealStack::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(run_qx2(menu_kit::self_path(), {{"PALETTE_RUN_AS_QX2", "1"}}));
        const std::string lum = kMatte.lum;
        ASSERT_TRUE(sent_line("put Info@Initial Read Status#true", StartLong, 0)) << tail(0);
        size_t rebuilt = std::string::npos;
        ASSERT_TRUE(wait_until([&] {
            rebuilt = line_at("remove " + lum, 0);
            return rebuilt != std::string::npos;
        }, 2 * Long)) << tail(0);
        ASSERT_TRUE(sent_line("add " + lum, Long, rebuilt)) << tail(rebuilt);
        win = wait_window();
        ASSERT_FALSE(win.empty());
        xdo("mousemove --window " + win + " 795 595");
        ASSERT_TRUE(lines_drawn());
    }
    menu_kit::Shot swatch_shows(int k, uint32_t c)
    {
        return shot_until([&](const menu_kit::Shot &s) { return menu_kit::surface_rgb(s.get(), swatch_x(k), swatch_y(k)) == c; });
    }
};

TEST_F(PaletteEndToEnd, PaletteReadsStoredColoursFromTheDaemonPutsASwatchAndStoresWithSet)
{
    size_t from = sent_size();
    ASSERT_TRUE(open_window(HueKnobX, HueKnobY, xmenu_stack::ValueKeys)) << "the value window did not open\n" << tail(from);
    for (int n = 1; n <= 12; n++)
        ASSERT_TRUE(sent_line("read " + Item + std::to_string(n), Long, from)) << n << "\n" << tail(from);
    // The panel's stored colours were never set: the daemon reports "D" for
    // each, and the palette stores the defaults of the current format.
    ASSERT_TRUE(wait_until([&] { return sent().find("put " + Item + "12#", from) != std::string::npos; }, Long))
        << tail(from);
    size_t at = sent().find("put " + Item + "1#", from);
    ASSERT_NE(at, std::string::npos) << tail(from);
    const char letter = sent()[at + 4 + Item.size() + 2];
    ASSERT_TRUE(letter == 'H' || letter == 'S') << tail(from);
    const int f = letter == 'H' ? 0 : 1;
    for (int n = 1; n <= 12; n++)
        EXPECT_TRUE(sent_line("put " + Item + std::to_string(n) + "#" + letter + "," + Defaults[n - 1][f], Long, from))
            << n << "\n" << tail(from);
    // The daemon notifies the stores; every swatch shows its default.
    auto rgb_of = [&](const char *values) {
        double l = 0, s = 0, h = 0;
        std::sscanf(values, "%lf,%lf,%lf", &l, &s, &h);
        uint32_t c = 0;
        HSLtoRGB(f, &c, h, s, l);
        return c;
    };
    menu_kit::Shot shown = shot_until([&](const menu_kit::Shot &s) {
        for (int k = 0; k < 12; k++)
            if (menu_kit::surface_rgb(s.get(), swatch_x(k), swatch_y(k)) != rgb_of(Defaults[k][f]))
                return false;
        return true;
    });
    ASSERT_NE(shown, nullptr) << "the swatches do not show the stored defaults\n" << tail(from);

    // Preset 2 applied: the three puts reach the daemon, which notifies
    // the knobs of their new values.
    from = sent_size();
    size_t answered = answers().size();
    click(swatch_x(2), swatch_y(2));
    std::string v[3];
    {
        char t[3][32];
        ASSERT_EQ(std::sscanf(Defaults[2][f], "%31[^,],%31[^,],%31s", t[0], t[1], t[2]), 3);
        v[0] = t[0], v[1] = t[1], v[2] = t[2];
    }
    const char *const paths[3] = {kMatte.lum, kMatte.sat, kMatte.hue};
    for (int i = 0; i < 3; i++) {
        EXPECT_TRUE(sent_line(std::string("put ") + paths[i] + "#" + v[i], Long, from)) << tail(from);
        EXPECT_TRUE(wait_until([&] { return answers().find(std::string(paths[i]) + "#" + v[i], answered) != std::string::npos; },
                               Long))
            << "the daemon did not notify " << paths[i] << "\n" << tail(from);
    }

    // Set, then the second user colour (item 10): the knobs' colour is put
    // there, and the daemon's notification of it brings it to the swatch.
    ASSERT_TRUE(lines_drawn());
    click(mode_x(0), palette_kit::kModeY);
    from = sent_size();
    answered = answers().size();
    click(swatch_x(9), swatch_y(9));
    const std::string stored = std::string(Defaults[2][f]);
    ASSERT_TRUE(sent_line("put " + Item + "10#" + letter + "," + stored, Long, from)) << tail(from);
    EXPECT_TRUE(wait_until([&] {
        return answers().find(Item + "10#" + letter + "," + stored, answered) != std::string::npos;
    }, Long)) << "no notification of the stored colour\n" << tail(from);
    EXPECT_NE(swatch_shows(9, rgb_of(stored.c_str())), nullptr) << "swatch 9 does not show " << stored;
}

} // namespace
