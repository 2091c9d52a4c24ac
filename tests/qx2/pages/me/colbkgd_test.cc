// The "HSL to RGB" page (8888): its button and knob set, the conversion of
// the notified colour for both colour spaces, the swatches and codes it
// paints, the colour it puts back on leaving, and the values it refuses.
#include "qx2/objects/nb_registry.h"
#include "qx2/pages/me/me_colbkgd.h"
#include "qx2/pages/operation/operation.h"
#include "qx2/runtime/dispatch.h"
#include "tests/qx2/support/me_key_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using me_key_kit::Lines;
using me_key_kit::starting;

const std::string kLum = "Color Bkgd@Color Bkgd1@Matte@Flat Color@Luminance";
const std::string kSat = "Color Bkgd@Color Bkgd1@Matte@Flat Color@Saturation";
const std::string kHue = "Color Bkgd@Color Bkgd1@Matte@Flat Color@Hue";

TEST(ColBkgdTables, ButtonAndKnobs)
{
    const ButtonDef &b = bt_colbkgd[0];
    EXPECT_EQ(b.id, 49);
    EXPECT_STREQ(b.caption, "HSL\n   to\n    RGB");
    EXPECT_EQ(b.type, BT_KNOB_ASSIGN);
    EXPECT_EQ(b.x1, 112);
    EXPECT_EQ(b.y1, 448);
    EXPECT_EQ(b.x2, 196);
    EXPECT_EQ(b.y2, 513);
    EXPECT_EQ(b.command[0], nullptr);
    EXPECT_EQ(bt_colbkgd[1].id, 0);
    const auto *k = reinterpret_cast<const KnobDef *>(b.knob);
    EXPECT_EQ(k, NB_TableByName("nb_colorbkgd"));
    struct Row {
        const char *caption;
        double first, second;
        const std::string &path;
    } rows_[] = {{"Luminance", 0, 100, kLum}, {"Saturation", 0, 100, kSat}, {"Hue", 359.99, 0, kHue}};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(k[i].id, i + 1);
        EXPECT_STREQ(k[i].caption, rows_[i].caption);
        EXPECT_EQ(k[i].format, 2);
        EXPECT_EQ(k[i].first, rows_[i].first);
        EXPECT_EQ(k[i].second, rows_[i].second);
        EXPECT_EQ(k[i].command, rows_[i].path);
    }
    EXPECT_EQ(k[3].id, -1);
    const PageTable *row = nullptr;
    for (const PageTable *t = PageTableRows; t->id != 0xFFFFFFFF; t++)
        if (t->id == 0x88880000)
            row = t;
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->path[0], "HSL to RGB");
    EXPECT_EQ(row->path[1], nullptr);
}

class ColBkgd : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        pages_kit::PageTest::SetUp();
        colbkgd_reset();
        open(0x88880000);
        sent();
    }
    void TearDown() override
    {
        pages_kit::PageTest::TearDown();
        colbkgd_reset();
    }
    // The lines the page sent on leaving.
    Lines leave()
    {
        CreatePage(0x00110000);
        return starting(sent(), "put Color Bkgd@");
    }
    static void colour(double lum, double sat, double hue)
    {
        notify(kLum + "#" + std::to_string(lum));
        notify(kSat + "#" + std::to_string(sat));
        notify(kHue + "#" + std::to_string(hue));
    }
};

// Leaving after two Luminance notifications puts back the first value
// once; nothing of the components that never came.
TEST_F(ColBkgd, LeavingPutsBackTheFirstValueOnce)
{
    notify(kLum + "#50.00");
    notify(kLum + "#62.50");
    EXPECT_EQ(leave(), Lines({"put " + kLum + "#50.00"}));
}

TEST_F(ColBkgd, LeavingWithoutValuesSendsNothing) { EXPECT_TRUE(leave().empty()); }

// All three components in the order luminance, saturation, hue, each its
// first value, even when the operator came back to it on the way.
TEST_F(ColBkgd, LeavingPutsBackEachFirstValue)
{
    notify(kHue + "#120.50");
    notify(kSat + "#40");
    notify(kLum + "#75.126");
    notify(kSat + "#90");
    notify(kSat + "#40");
    notify(kHue + "#10");
    EXPECT_EQ(leave(), Lines({"put " + kLum + "#75.13", "put " + kSat + "#40.00", "put " + kHue + "#120.50"}));
    // The next visit starts afresh.
    open(0x88880000);
    sent();
    notify(kSat + "#5");
    EXPECT_EQ(leave(), Lines({"put " + kSat + "#5.00"}));
}

// Each new value converts the colour for HD and SD; the next tick paints
// the swatches and the codes and clears the request.
TEST_F(ColBkgd, ConvertsAndPaints)
{
    colour(50, 50, 90);
    ColBkgdView v = colbkgd_view();
    uint32_t hd = 0, sd = 0;
    int ret_hd = HSLtoRGB(0, &hd, 90, 50, 50), ret_sd = HSLtoRGB(1, &sd, 90, 50, 50);
    EXPECT_EQ(v.col, hd);
    EXPECT_EQ(v.col2, sd);
    EXPECT_EQ(v.ret_hd, ret_hd);
    EXPECT_EQ(v.ret_sd, ret_sd);
    EXPECT_NE(hd, sd);
    EXPECT_EQ(v.redraw, 1);
    tick();
    EXPECT_EQ(colbkgd_view().redraw, 0);
    EXPECT_EQ(screen.pixel(200, 200), hd);
    EXPECT_EQ(screen.pixel(110, 90), hd);
    EXPECT_EQ(screen.pixel(400, 390), hd);
    EXPECT_EQ(screen.pixel(500, 200), sd);
    EXPECT_EQ(screen.pixel(690, 390), sd);
    // The same value again changes nothing and asks for no redraw.
    notify(kHue + "#90");
    EXPECT_EQ(colbkgd_view().redraw, 0);
}

// The codes under the swatches, with the warning for an illegal colour.
TEST_F(ColBkgd, CodesAndIllegalColour)
{
    struct Row {
        double lum, sat, hue;
        const char *hd, *sd;
    } rows_[] = {
        // White: blue stops at 254, and the colour is legal in both spaces.
        {100, 0, 0, "RGB(HD) ff, ff, fe", "RGB(SD) ff, ff, fe"},
        {0, 0, 0, "RGB(HD) 00, 00, 00", "RGB(SD) 00, 00, 00"},
        {50, 0, 0, "RGB(HD) 7f, 7f, 7f", "RGB(SD) 7f, 7f, 7f"},
        // Fully saturated at full luminance leaves the legal range: blue
        // is clamped, the codes carry the warning.
        {100, 100, 0, nullptr, nullptr},
    };
    for (const Row &r : rows_) {
        colbkgd_reset();
        notify(kSat + "#" + std::to_string(r.sat + 1)); // so that each value below is new
        notify(kHue + "#" + std::to_string(r.hue + 1));
        notify(kLum + "#" + std::to_string(r.lum + 1));
        colour(r.lum, r.sat, r.hue);
        char hd[64], sd[64];
        colbkgd_texts(hd, sd, sizeof hd);
        if (r.hd) {
            EXPECT_STREQ(hd, r.hd);
            EXPECT_STREQ(sd, r.sd);
            continue;
        }
        ColBkgdView v = colbkgd_view();
        EXPECT_EQ(v.ret_hd, -1);
        EXPECT_EQ(v.ret_sd, -1);
        EXPECT_EQ(v.col & 0xFF, 0xFEu);
        char want[64];
        std::snprintf(want, sizeof want, "RGB(HD) %02x, %02x, fe - Illegal Color", (v.col >> 16) & 0xFF,
                      (v.col >> 8) & 0xFF);
        EXPECT_STREQ(hd, want);
        std::snprintf(want, sizeof want, "RGB(SD) %02x, %02x, fe - Illegal Color", (v.col2 >> 16) & 0xFF,
                      (v.col2 >> 8) & 0xFF);
        EXPECT_STREQ(sd, want);
    }
}

// Hue 180 and -180 paint the same colour; 359.99 is taken as -0.01.
TEST_F(ColBkgd, HueWrapsAround)
{
    colour(60, 40, 180);
    uint32_t a = colbkgd_view().col;
    colour(60, 40, -180);
    EXPECT_EQ(colbkgd_view().col, a);
    colour(60, 40, 359.99);
    uint32_t wrapped = colbkgd_view().col;
    uint32_t want = 0;
    HSLtoRGB(0, &want, -0.01, 40, 60);
    EXPECT_EQ(wrapped, want);
}

// Values that are no number are logged and change nothing; other paths
// are not the page's.
TEST_F(ColBkgd, RefusesWhatIsNoNumber)
{
    for (const char *bad : {"", "abc", "12abc", "nan", "inf", "1e999", "-", " "}) {
        notify(kLum + "#" + bad);
        EXPECT_EQ(colbkgd_view().received[0], 0) << bad;
        EXPECT_EQ(colbkgd_view().redraw, 0) << bad;
    }
    EXPECT_NE(log().find("pc_colbkgd: not a number [abc]"), std::string::npos);
    notify("Color Bkgd@Color Bkgd2@Matte@Flat Color@Luminance#40");
    notify(kLum + "@More#40");
    EXPECT_EQ(colbkgd_view().received[0], 0);
    EXPECT_TRUE(leave().empty());
}

} // namespace
