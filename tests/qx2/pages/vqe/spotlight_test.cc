// Spot light pages and their light colour adjust pages: tables, greying by
// model, subscriptions (the Light 2/3 colour adjust remove among them), the
// Ring greying by Spot Mode and Shape, the local Shape button and its
// pattern knob.
#include "qx2/objects/nb_registry.h"
#include "qx2/pages/vqe/vqe_light_vidmod.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/edge_page_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using edge_page_kit::Processors;
using Lines = std::vector<std::string>;

// Matches the whole line. That matters because one item can begin another: "add ...@Shape" must
// not be found in "add ...@Shape@Angle@Shape Ptn".
bool has(const Lines &lines, const std::string &l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); }

// Lines that contain text.
Lines containing(const Lines &lines, const std::string &text)
{
    // Keeps the order of the input, so callers can compare the result with an expected list as
    // well as count it.
    Lines out;
    for (const std::string &l : lines)
        if (l.find(text) != std::string::npos)
            out.push_back(l);
    return out;
}

// Both ends of a span are included: {{17, 20}} gives 17, 18, 19, 20. Spans have to be given in
// ascending order to match the button lists they are compared with.
std::vector<int> range(std::initializer_list<std::pair<int, int>> spans)
{
    std::vector<int> out;
    for (auto [a, b] : spans)
        for (int i = a; i <= b; i++)
            out.push_back(i);
    return out;
}

// The light pages keep state in globals such as shape_id, shape_active and shape_speed, which
// would otherwise carry over from test to test. The fixture therefore resets them on both sides of
// a test.
class SpotLight : public edge_page_kit::VqePageTest {
protected:
    void SetUp() override
    {
        // The base runs first and the resets last, so the test starts from the reset values
        // whatever the base setup did.
        edge_page_kit::VqePageTest::SetUp();
        vqe_lighttrail_reset();
        vqe_spotlight_reset();
    }
    void TearDown() override
    {
        // The same order on the way out: the resets follow the base teardown, so nothing it leaves
        // in those globals reaches the next test.
        edge_page_kit::VqePageTest::TearDown();
        vqe_lighttrail_reset();
        vqe_spotlight_reset();
    }
    // Sets the model under test on the first processor, which decides while the mask is 0x01. The
    // second is always model 1, and that is needed: with model 0, 4 or 5 alone the spot light page
    // 4156 is hidden and could not be opened, while a mix with model 1 hides nothing. A mask of 0
    // means no reference channel.
    static void on_model(int model, uint32_t mask = 0x01)
    {
        Processors p;
        p.models = {model, 1};
        p.mask = mask;
        processors(p);
    }
};

// ---- tables

// Light 1's rows as copied: id|caption|group|type|command;conditions|knob.
const char *const kLight1Buttons[] = {
    "17|Light 1||1|~@Light 1#*|nb_vqe_lighttrail_spotlighting_light1",
    "18|Parallel|Spot Mode|2|~@Spot Mode#Parallel;~@Light 1#false|nb_vqe_lighttrail_spotlighting_light1_spotmode_parallel",
    "19|Point|Spot Mode|2|~@Spot Mode#Point;~@Light 1#false|83",
    "20|Line|Spot Mode|2|~@Spot Mode#Line;~@Light 1#false|84",
    "21|Whole|Spot Mode|2|~@Spot Mode#Whole;~@Light 1#false|0",
    "22|Test\nSphere||1|VQE@Light/Trail@Spot Lighting@Test Sphere#*|nb_vqe_lighttrail_spotlighting_testsphere",
    "33|Source|Axis Select|2|~@Axis Select#Source;~@Light 1#false|0",
    "34|Target|Axis Select|2|~@Axis Select#Target;~@Light 1#false|0",
    "35|FRGD|Area Select|2|~@Area Select#Frgd;~@Light 1#false|0",
    "36|BKGD|Area Select|2|~@Area Select#Bkgd;~@Light 1#false|0",
    "37|Both|Area Select|2|~@Area Select#Both;~@Light 1#false|0",
    "38|Surface\nFlat||1|~@Surface Flat#*;~@Light 1#false|0",
    "49|Shape||1|LOCAL@Shape#*;~@Shape Speed#|85",
    "50|Shape\nSpeed||1|~@Shape Speed#*|0",
    "51|Ring||7|;~@Ring Speed#;~@Spot Mode#|86",
    "52|Ring\nSpeed||1|~@Ring Speed#*|0",
    "53|Light Color\nAdjust||6|#41560004|0",
    "54|Light\nInvert||1|~@Light Invert#*|0",
};

// Light n's rows: Light 1's with the light's number, its colour adjust page
// and its special codes.
std::vector<std::string> light_rows(int n)
{
    // The special knob codes at the end of four rows, by light: Point, Line, Shape and Ring. Each
    // light has its own run of four, starting at 83, 87 and 91.
    static const int codes[3][4] = {{83, 84, 85, 86}, {87, 88, 89, 90}, {91, 92, 93, 94}};
    std::vector<std::string> out;
    for (std::string r : kLight1Buttons) {
        // Stepping past the replaced text is what ends the loop. For n = 1 the replacement equals
        // the original, so a search from the same place would find it forever.
        for (size_t p = 0; (p = r.find("light1", p)) != std::string::npos; p += 6)
            r.replace(p, 6, "light" + std::to_string(n));
        // The digit is part of the search text, so captions such as "Light\nInvert" and "Light
        // Color\nAdjust" are left alone.
        for (size_t p = 0; (p = r.find("Light 1", p)) != std::string::npos; p += 7)
            r.replace(p, 7, "Light " + std::to_string(n));
        // Compares the end of the row only, so a number in another column can't be mistaken for a
        // knob code. The new codes for lights 2 and 3 lie outside 83 to 86, so a row changed in
        // one round is not changed again in the next: for light 2, "|83" becomes "|87" and stays
        // so.
        for (int k = 0; k < 4; k++) {
            std::string from = "|" + std::to_string(83 + k), to = "|" + std::to_string(codes[n - 1][k]);
            if (r.size() >= from.size() && r.compare(r.size() - from.size(), from.size(), from) == 0)
                r.replace(r.size() - from.size(), from.size(), to);
        }
        // Each light page leads to its own colour adjust page, whose id is one above the light's:
        // 4156.4, 4156.6 and 4156.8.
        if (r.find("#41560004") != std::string::npos)
            r.replace(r.find("#41560004"), 9, n == 1 ? "#41560004" : n == 2 ? "#41560006" : "#41560008");
        out.push_back(r);
    }
    return out;
}

// Maps the address of a knob table to a name, so that button rows can be compared as text. The
// fill source tables get the short names flat1 to hue3, which the colour adjust test builds from
// the light's number. A table that a button row points to needs an entry here before its name can
// be expected in a row.
std::map<const KnobDef *, std::string> light_knob_names()
{
    std::map<const KnobDef *, std::string> m;
    m[nb_vqe_lighttrail_spotlighting_testsphere] = "nb_vqe_lighttrail_spotlighting_testsphere";
    m[nb_vqe_lighttrail_spotlighting_light1] = "nb_vqe_lighttrail_spotlighting_light1";
    m[nb_vqe_lighttrail_spotlighting_light2] = "nb_vqe_lighttrail_spotlighting_light2";
    m[nb_vqe_lighttrail_spotlighting_light3] = "nb_vqe_lighttrail_spotlighting_light3";
    m[nb_vqe_lighttrail_spotlighting_light1_spotmode_parallel] = "nb_vqe_lighttrail_spotlighting_light1_spotmode_parallel";
    m[nb_vqe_lighttrail_spotlighting_light2_spotmode_parallel] = "nb_vqe_lighttrail_spotlighting_light2_spotmode_parallel";
    m[nb_vqe_lighttrail_spotlighting_light3_spotmode_parallel] = "nb_vqe_lighttrail_spotlighting_light3_spotmode_parallel";
    m[nb_vqe_lighttrail_spotlighting_light1_fillsource_flatcolor] = "flat1";
    m[nb_vqe_lighttrail_spotlighting_light2_fillsource_flatcolor] = "flat2";
    m[nb_vqe_lighttrail_spotlighting_light3_fillsource_flatcolor] = "flat3";
    m[nb_vqe_lighttrail_spotlighting_light1_fillsource_huerotation] = "hue1";
    m[nb_vqe_lighttrail_spotlighting_light2_fillsource_huerotation] = "hue2";
    m[nb_vqe_lighttrail_spotlighting_light3_fillsource_huerotation] = "hue3";
    return m;
}

// Compares all three tables with rows derived from Light 1's.
TEST(SpotLightTables, LightButtonRowsAsCopiedForEachLight)
{
    const ButtonDef *tables[3] = {bt_vqe_lighttrail_spotlighting_light1, bt_vqe_lighttrail_spotlighting_light2,
                                  bt_vqe_lighttrail_spotlighting_light3};
    auto names = light_knob_names();
    for (int n = 1; n <= 3; n++)
        EXPECT_EQ(edge_page_kit::button_rows(tables[n - 1], names), light_rows(n)) << "light " << n;
    // The expected rows for lights 2 and 3 are computed, so two of them are also pinned as
    // literals; a slip in the substitution would otherwise go unseen.
    EXPECT_EQ(light_rows(2)[0], "17|Light 2||1|~@Light 2#*|nb_vqe_lighttrail_spotlighting_light2");
    // Index 12 is the row of button 49, Shape: Light 1's code 85 is the third of its four, and the
    // third for Light 3 is 93.
    EXPECT_EQ(light_rows(3)[12], "49|Shape||1|LOCAL@Shape#*;~@Shape Speed#|93");
}

// The commands are the same text for all three lights, since "~" takes the place of the path that
// holds the light's number. What differs is the knob table, so a page wired to another light's
// knobs fails here.
TEST(SpotLightTables, ColourAdjustButtonRows)
{
    const ButtonDef *tables[3] = {bt_vqe_lighttrail_spotlighting_light1_lightcoloradjust,
                                  bt_vqe_lighttrail_spotlighting_light2_lightcoloradjust,
                                  bt_vqe_lighttrail_spotlighting_light3_lightcoloradjust};
    auto names = light_knob_names();
    for (int n = 1; n <= 3; n++) {
        std::string k = std::to_string(n);
        // Both Fill Source rows carry a condition on Multiply. For light 2 the last two rows end
        // in flat2 and hue2.
        std::vector<std::string> want = {
            "17|Mix|Fill Blending Mode|2|~@Fill Blending Mode#Mix|0",
            "18|Multiply|Fill Blending Mode|2|~@Fill Blending Mode#Multiply|0",
            "19|Flat\nColor|Fill Source|2|~@Fill Source#Flat Color;~@Fill Blending Mode#Multiply|flat" + k,
            "20|Hue\nRotation|Fill Source|2|~@Fill Source#Hue Rotation;~@Fill Blending Mode#Multiply|hue" + k,
        };
        EXPECT_EQ(edge_page_kit::button_rows(tables[n - 1], names), want) << n;
    }
}

struct KnobTableRows {
    const char *name;
    // One text per knob: number, caption, the two limits, a hex value and the item. The limits
    // keep the table's order, so Hue reads 359.99 and then 0.
    std::vector<std::string> rows;
};
// Several tables come in pairs that differ in their limits: X runs from -6 to 6 in point1 and from
// -24 to 24 in point2. Ring tables 3 and 4, for angle and for speed, have no Radius; their last
// knob keeps number 3, so the numbers are not simply positions in the table.
const KnobTableRows kLightKnobs[] = {
    {"nb_vqe_lighttrail_spotlighting_light1",
     {"1|Total\nAmbient|0|100|0x2|~@Light 1@Total Ambient", "2|Intensity|0|100|0x2|~@Light 1@Intensity",
      "3|Soft|0|100|0x2|~@Light 1@Soft"}},
    {"nb_vqe_lighttrail_spotlighting_light1_spotmode_parallel",
     {"1|Longitude|-8|8|0x2|~@Spot Mode@Parallel@Longitude", "2|Latitude|-8|8|0x2|~@Spot Mode@Parallel@Latitude"}},
    {"nb_vqe_lighttrail_spotlighting_light1_spotmode_point1",
     {"1|X|-6|6|0x2|~@Spot Mode@Point@X", "2|Y|-6|6|0x2|~@Spot Mode@Point@Y", "3|Z|-6|6|0x2|~@Spot Mode@Point@Z"}},
    {"nb_vqe_lighttrail_spotlighting_light1_spotmode_point2",
     {"1|X|-24|24|0x2|~@Spot Mode@Point@X", "2|Y|-24|24|0x2|~@Spot Mode@Point@Y",
      "3|Z|-24|24|0x2|~@Spot Mode@Point@Z"}},
    {"nb_vqe_lighttrail_spotlighting_light1_spotmode_line1",
     {"1|X|-6|6|0x2|~@Spot Mode@Line@X", "2|Y|-6|6|0x2|~@Spot Mode@Line@Y", "3|Z|-6|6|0x2|~@Spot Mode@Line@Z",
      "4|Longitude|-8|8|0x2|~@Spot Mode@Line@Longitude"}},
    {"nb_vqe_lighttrail_spotlighting_light1_spotmode_line2",
     {"1|X|-24|24|0x2|~@Spot Mode@Line@X", "2|Y|-24|24|0x2|~@Spot Mode@Line@Y", "3|Z|-24|24|0x2|~@Spot Mode@Line@Z",
      "4|Longitude|-8|8|0x2|~@Spot Mode@Line@Longitude"}},
    {"nb_vqe_lighttrail_spotlighting_light1_shape_angle1",
     {"1|Shape Ptn|1|2|0x10|Panel@Common@Knob0", "2|Size|0|6|0x2|~@Shape@Angle@Size",
      "3|Deform|0|100|0x2|~@Shape@Angle@Deform", "4|Soft|0|100|0x2|~@Shape@Angle@Soft",
      "5|Angle|-8|8|0x2|~@Shape@Angle@Angle"}},
    {"nb_vqe_lighttrail_spotlighting_light1_shape_angle2",
     {"1|Shape Ptn|1|2|0x10|Panel@Common@Knob0", "2|Size|0|24|0x2|~@Shape@Angle@Size",
      "3|Deform|0|100|0x2|~@Shape@Angle@Deform", "4|Soft|0|100|0x2|~@Shape@Angle@Soft",
      "5|Angle|-8|8|0x2|~@Shape@Angle@Angle"}},
    {"nb_vqe_lighttrail_spotlighting_light1_shape_speed1",
     {"1|Shape Ptn|1|2|0x10|Panel@Common@Knob0", "2|Size|0|6|0x2|~@Shape@Angle@Size",
      "3|Deform|0|100|0x2|~@Shape@Angle@Deform", "4|Soft|0|100|0x2|~@Shape@Angle@Soft",
      "5|Speed|-100|100|0x2|~@Shape@Speed@Speed"}},
    {"nb_vqe_lighttrail_spotlighting_light1_shape_speed2",
     {"1|Shape Ptn|1|2|0x10|Panel@Common@Knob0", "2|Size|0|24|0x2|~@Shape@Angle@Size",
      "3|Deform|0|100|0x2|~@Shape@Angle@Deform", "4|Soft|0|100|0x2|~@Shape@Angle@Soft",
      "5|Speed|-100|100|0x2|~@Shape@Speed@Speed"}},
    {"nb_vqe_lighttrail_spotlighting_light1_ring_angle1",
     {"1|Offset|-6|6|0x2|~@Ring@Angle@Offset", "2|Radius|0|6|0x2|~@Ring@Angle@Radius",
      "3|Angle|-8|8|0x2|~@Ring@Angle@Angle"}},
    {"nb_vqe_lighttrail_spotlighting_light1_ring_angle2",
     {"1|Offset|-24|24|0x2|~@Ring@Angle@Offset", "2|Radius|0|24|0x2|~@Ring@Angle@Radius",
      "3|Angle|-8|8|0x2|~@Ring@Angle@Angle"}},
    {"nb_vqe_lighttrail_spotlighting_light1_ring_angle3",
     {"1|Offset|-6|6|0x2|~@Ring@Angle@Offset", "3|Angle|-8|8|0x2|~@Ring@Angle@Angle"}},
    {"nb_vqe_lighttrail_spotlighting_light1_ring_angle4",
     {"1|Offset|-24|24|0x2|~@Ring@Angle@Offset", "3|Angle|-8|8|0x2|~@Ring@Angle@Angle"}},
    {"nb_vqe_lighttrail_spotlighting_light1_ring_speed1",
     {"1|Offset|-6|6|0x2|~@Ring@Speed@Offset", "2|Radius|0|6|0x2|~@Ring@Speed@Radius",
      "3|Speed|-100|100|0x2|~@Ring@Speed@Speed"}},
    {"nb_vqe_lighttrail_spotlighting_light1_ring_speed2",
     {"1|Offset|-24|24|0x2|~@Ring@Speed@Offset", "2|Radius|0|24|0x2|~@Ring@Speed@Radius",
      "3|Speed|-100|100|0x2|~@Ring@Speed@Speed"}},
    {"nb_vqe_lighttrail_spotlighting_light1_ring_speed3",
     {"1|Offset|-6|6|0x2|~@Ring@Speed@Offset", "3|Speed|-100|100|0x2|~@Ring@Speed@Speed"}},
    {"nb_vqe_lighttrail_spotlighting_light1_ring_speed4",
     {"1|Offset|-24|24|0x2|~@Ring@Speed@Offset", "3|Speed|-100|100|0x2|~@Ring@Speed@Speed"}},
    {"nb_vqe_lighttrail_spotlighting_light1_fillsource_flatcolor",
     {"1|Luminance|0|100|0x2|~@Fill Source@Flat Color@Lum", "2|Saturation|0|100|0x2|~@Fill Source@Flat Color@Sat",
      "3|Hue|359.99|0|0x2|~@Fill Source@Flat Color@Hue",
      "4|Briliancy|0|100|0x2|~@Fill Source@Flat Color@Briliancy"}},
    {"nb_vqe_lighttrail_spotlighting_light1_fillsource_huerotation",
     {"1|Luminance|0|100|0x2|~@Fill Source@Hue Rotation@Lum", "2|Saturation|0|100|0x2|~@Fill Source@Hue Rotation@Sat",
      "3|Speed|-12|12|0x2|~@Fill Source@Hue Rotation@Speed",
      "4|Briliancy|0|100|0x2|~@Fill Source@Hue Rotation@Briliancy"}},
};

// The tables the special knob codes name are found by name once the
// pages' lists are added; Light 2 and 3 carry Light 1's rows (the
// Total Ambient set its own light number).
TEST(SpotLightTables, KnobRowsAsCopiedAndFoundByName)
{
    // Empties the name registry first, so that a table found below was put there by the
    // VqePages_Init call of this test.
    NB_ForgetTables();
    ASSERT_EQ(VqePages_Init(), 0);
    // These four tables are taken from their variables and not looked up by name. The check near
    // the end shows that the first of them is indeed not in the registry.
    std::map<std::string, const KnobDef *> own = {
        {"nb_vqe_lighttrail_spotlighting_light1", nb_vqe_lighttrail_spotlighting_light1},
        {"nb_vqe_lighttrail_spotlighting_light1_spotmode_parallel", nb_vqe_lighttrail_spotlighting_light1_spotmode_parallel},
        {"nb_vqe_lighttrail_spotlighting_light1_fillsource_flatcolor",
         nb_vqe_lighttrail_spotlighting_light1_fillsource_flatcolor},
        {"nb_vqe_lighttrail_spotlighting_light1_fillsource_huerotation",
         nb_vqe_lighttrail_spotlighting_light1_fillsource_huerotation},
    };
    for (const KnobTableRows &t : kLightKnobs) {
        // The count comes before the index, because operator[] on a missing name would insert a
        // null entry. The later count would then take the table for one of the four and skip its
        // Light 2 and Light 3 check.
        const KnobDef *table = own.count(t.name) ? own[t.name] : NB_TableByName(t.name);
        ASSERT_NE(table, nullptr) << t.name;
        EXPECT_EQ(edge_page_kit::knob_rows(table), t.rows) << t.name;
        // The same rows are expected for lights 2 and 3, since the items are written with "~" and
        // hold no light number.
        for (int n = 2; n <= 3; n++) {
            std::string other = t.name;
            other.replace(other.find("light1"), 6, "light" + std::to_string(n));
            if (own.count(t.name))
                continue;
            const KnobDef *o = NB_TableByName(other.c_str());
            ASSERT_NE(o, nullptr) << other;
            EXPECT_EQ(edge_page_kit::knob_rows(o), t.rows) << other;
        }
    }
    // Total Ambient names its light in the item, so Light 3's row can't be compared with Light 1's
    // and is checked by itself.
    EXPECT_EQ(edge_page_kit::knob_rows(nb_vqe_lighttrail_spotlighting_light3)[0],
              "1|Total\nAmbient|0|100|0x2|~@Light 3@Total Ambient");
    EXPECT_EQ(NB_TableByName("nb_vqe_lighttrail_spotlighting_light1"), nullptr);
    // Leaves the registry empty again, so later tests don't find tables that this one registered.
    NB_ForgetTables();
}

// The parent ids form two levels: light page 4156.3 hangs under 4156, and its colour adjust page
// 4156.4 hangs under 4156.3. Going back from a colour page thus leads to its light and not to the
// top.
TEST(SpotLightTables, PageRows)
{
    struct R {
        const PageTable *row;
        uint32_t id, parent;
        const ButtonDef *bt;
        const PageProcDef *pc;
        const char *last;
    } rows[] = {
        {&PageRow_VqeSpotLight1, 0x41560003, 0x41560000, bt_vqe_lighttrail_spotlighting_light1,
         &pc_vqe_lighttrail_spotlighting_light1, "Light 1"},
        {&PageRow_VqeSpotLight1Color, 0x41560004, 0x41560003, bt_vqe_lighttrail_spotlighting_light1_lightcoloradjust,
         &pc_vqe_lighttrail_spotlighting_light1_lightcoloradjust, "Light Color Adjust"},
        {&PageRow_VqeSpotLight2, 0x41560005, 0x41560000, bt_vqe_lighttrail_spotlighting_light2,
         &pc_vqe_lighttrail_spotlighting_light2, "Light 2"},
        {&PageRow_VqeSpotLight2Color, 0x41560006, 0x41560005, bt_vqe_lighttrail_spotlighting_light2_lightcoloradjust,
         &pc_vqe_lighttrail_spotlighting_light2_lightcoloradjust, "Light Color Adjust"},
        {&PageRow_VqeSpotLight3, 0x41560007, 0x41560000, bt_vqe_lighttrail_spotlighting_light3,
         &pc_vqe_lighttrail_spotlighting_light3, "Light 3"},
        {&PageRow_VqeSpotLight3Color, 0x41560008, 0x41560007, bt_vqe_lighttrail_spotlighting_light3_lightcoloradjust,
         &pc_vqe_lighttrail_spotlighting_light3_lightcoloradjust, "Light Color Adjust"},
    };
    // The slot number decides what an entry is taken for, so the checks go by index: the parent id
    // is the argument of slot 0, the buttons sit in slot 4 and the page procedure in slot 6.
    for (const R &r : rows) {
        EXPECT_EQ(r.row->id, r.id);
        EXPECT_EQ(r.row->slots[0].def, &base_sub);
        EXPECT_EQ(r.row->slots[0].arg, static_cast<intptr_t>(r.parent));
        EXPECT_EQ(r.row->slots[1].def, vf_vqe);
        EXPECT_EQ(r.row->slots[1].arg, 5);
        EXPECT_EQ(r.row->slots[2].def, hf_vqe_lighttrail);
        EXPECT_EQ(r.row->slots[2].arg, 6);
        EXPECT_EQ(r.row->slots[3].def, st_vqe_comstatus_localtrgt);
        EXPECT_EQ(r.row->slots[4].def, r.bt);
        EXPECT_EQ(r.row->slots[6].def, r.pc);
        int last = 0;
        // Finds the last used path entry by looking one ahead for a null. The bound of 7 keeps the
        // look-ahead at index 7 or below when no null turns up.
        while (last < 7 && r.row->path[last + 1])
            last++;
        EXPECT_STREQ(r.row->path[last], r.last);
        EXPECT_STREQ(r.row->path[2], "Spot Lighting");
    }
}

// ---- subscriptions

// Leaving a Light 2 or Light 3 colour adjust page removes the shape pattern
// item although the page never added it; Light 1's page adds and removes
// it.
struct ColourCase {
    uint32_t page;
    const char *item;
    // Whether opening the page adds the item. Leaving removes it in either case.
    bool adds;
};
const ColourCase kColour[] = {
    {0x41560004, "VQE@Light/Trail@Spot Lighting@Light 1@Shape@Angle@Shape Ptn", true},
    {0x41560006, "VQE@Light/Trail@Spot Lighting@Light 2@Shape@Angle@Shape Ptn", false},
    {0x41560008, "VQE@Light/Trail@Spot Lighting@Light 3@Shape@Angle@Shape Ptn", false},
};

// Goes through two steps for each page: open it and read the lines, then open 4156, which leaves
// it, and read the lines again. The difference between the pages shows in the first step only.
TEST_F(SpotLight, ColourAdjustOfLight2And3RemovesAShapePatternItNeverAdded)
{
    for (const ColourCase &c : kColour) {
        on_model(1);
        ASSERT_EQ(open(c.page), c.page);
        Lines lines = sent();
        EXPECT_EQ(has(lines, std::string("add ") + c.item), c.adds) << std::hex << c.page;
        // The count rules out a second line about the pattern, such as one for another light.
        EXPECT_EQ(containing(lines, "Shape Ptn").size(), c.adds ? 1u : 0u) << std::hex << c.page;
        ASSERT_EQ(open(0x41560000), 0x41560000u);
        lines = sent();
        EXPECT_TRUE(has(lines, std::string("remove ") + c.item)) << std::hex << c.page;
        // sent() hands out the lines since its last call, so Light 1's earlier add is not counted
        // here and one line is right for all three pages.
        EXPECT_EQ(containing(lines, "Shape Ptn").size(), 1u) << std::hex << c.page;
    }
}

// Light 2 and 3 colour adjust pages on a panel without effects processor:
// create(0) answers -1 and removes nothing.
TEST_F(SpotLight, ColourAdjustWithoutProcessorLeavesWithoutRemove)
{
    SYS_VQEReference = 0x01;
    // No processor at all, although the reference mask still names Ch1.
    SYS_MyVqeMax = 0;
    // The leaving call is made directly, without opening the page first.
    EXPECT_EQ(pc_vqe_lighttrail_spotlighting_light2_lightcoloradjust.create(0), -1);
    EXPECT_EQ(pc_vqe_lighttrail_spotlighting_light3_lightcoloradjust.create(0), -1);
    EXPECT_EQ(pc_vqe_lighttrail_spotlighting_light2.create(0), -1);
    // Light 1's colour page behaves differently: it answers 1 and sends its remove even without a
    // processor.
    EXPECT_EQ(pc_vqe_lighttrail_spotlighting_light1_lightcoloradjust.create(0), 1);
    Lines lines = sent();
    // The full list is compared, which shows that the three calls answering -1 sent nothing.
    EXPECT_EQ(lines, (Lines{"remove VQE@Light/Trail@Spot Lighting@Light 1@Shape@Angle@Shape Ptn"}));
}

struct ModelCase {
    int model;
    uint32_t page;
};
// Six models times three light pages, 18 cases. The pages are 4156.3, .5 and .7; the even numbers
// between them are the colour adjust pages.
std::vector<ModelCase> model_cases()
{
    std::vector<ModelCase> out;
    for (int m : {0, 1, 2, 3, 4, 5})
        for (uint32_t p : {0x41560003u, 0x41560005u, 0x41560007u})
            out.push_back({m, p});
    return out;
}

// Models 0, 3, 4 and 5 open every light page fully greyed with no
// subscription of the page's own; models 1 and 2 grey nothing and follow
// the Shape and its pattern.
TEST_F(SpotLight, LightPagesByModel)
{
    // Each case opens the page, checks greying and adds, then leaves and checks the removes. Adds
    // and removes follow the same condition, so a greyed page that followed nothing must not
    // remove anything of its own either.
    for (const ModelCase &c : model_cases()) {
        on_model(c.model);
        ASSERT_EQ(open(c.page), c.page);
        Lines lines = sent();
        int n = c.page == 0x41560003 ? 1 : c.page == 0x41560005 ? 2 : 3;
        std::string light = "VQE@Light/Trail@Spot Lighting@Light " + std::to_string(n);
        bool on = c.model == 1 || c.model == 2;
        // State 1 is greyed. The three spans are the 18 button numbers of a light page's table, so
        // a single button left active fails the case.
        EXPECT_EQ(with_state(1), on ? std::vector<int>{} : range({{17, 22}, {33, 38}, {49, 54}}))
            << c.model << " " << std::hex << c.page;
        // The whole line is matched, so the longer pattern item can't pass for the Shape item.
        EXPECT_EQ(has(lines, "add " + light + "@Shape"), on) << c.model;
        EXPECT_EQ(has(lines, "add " + light + "@Shape@Angle@Shape Ptn"), on) << c.model;
        // The index of the deciding processor, counted from 0; with the reference on Ch1 it is the
        // first.
        EXPECT_EQ(shape_id, 0);
        ASSERT_EQ(open(0x41560000), 0x41560000u);
        lines = sent();
        EXPECT_EQ(has(lines, "remove " + light + "@Shape"), on) << c.model;
        EXPECT_EQ(has(lines, "remove " + light + "@Shape@Angle@Shape Ptn"), on) << c.model;
    }
}

// The same split by model as on the light pages: models 1 and 2 stay active, the others grey all
// four buttons, 17 to 20.
TEST_F(SpotLight, ColourAdjustPagesGreyForOtherModels)
{
    for (int m : {0, 1, 2, 3, 4, 5})
        for (uint32_t page : {0x41560004u, 0x41560006u, 0x41560008u}) {
            on_model(m);
            ASSERT_EQ(open(page), page);
            bool on = m == 1 || m == 2;
            EXPECT_EQ(with_state(1), on ? std::vector<int>{} : range({{17, 20}})) << m << std::hex << page;
        }
}

TEST_F(SpotLight, WithoutReferenceNothingIsGreyedOrAdded)
{
    // Model 0 with a reference greys the whole page. With the mask at 0 the model is not applied,
    // so nothing is greyed, and the pattern is not followed either.
    on_model(0, 0);
    ASSERT_EQ(open(0x41560003), 0x41560003u);
    EXPECT_EQ(with_state(1), std::vector<int>{});
    EXPECT_TRUE(containing(sent(), "Shape Ptn").empty());
}

// The reference on the second processor: its model decides, shape_id
// records it.
TEST_F(SpotLight, SecondProcessorModelDecides)
{
    Processors p;
    // The first processor's model 0 would grey the page and model 2 does not, so the empty list
    // below proves that the second one was used. 0x20 is Ch6.
    p.models = {0, 2};
    p.mask = 0x20;
    processors(p);
    ASSERT_EQ(open(0x41560005), 0x41560005u);
    EXPECT_EQ(with_state(1), std::vector<int>{});
    // 1 is the second processor, counted from 0.
    EXPECT_EQ(shape_id, 1);
}

// ---- Ring greying: Spot Mode and Shape

struct RingStep {
    const char *item, *value;
    // The state expected after this step, with all earlier steps still in force.
    bool ring_greyed;
};
const RingStep kRing[] = {
    {"Shape", "false", false},    {"Spot Mode", "Whole", true}, {"Shape", "true", false},
    {"Shape", "false", true},     {"Spot Mode", "Point", false}, {"Spot Mode", "Parallel", true},
    {"Shape", "true", false},     {"Spot Mode", "Whole", false}, {"Spot Mode", "Line", false},
    {"Shape", "false", false},    {"Spot Mode", "Parallel", true}, {"Spot Mode", "???", false},
};

// The page is opened once, before the loop, because the steps need the state left by those before
// them.
TEST_F(SpotLight, WholeSpotModeWithShapeOffGreysRingAndShapeOnEnablesIt)
{
    on_model(1);
    ASSERT_EQ(open(0x41560003), 0x41560003u);
    int i = 0;
    for (const RingStep &s : kRing) {
        notify(std::string("VQE@Light/Trail@Spot Lighting@Light 1@") + s.item + "#" + s.value);
        const ButtonEntry *ring = BT_Find(51);
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->state == 1, s.ring_greyed) << "step " << i;
        i++;
    }
    // A tally of another light changes nothing here.
    notify("VQE@Light/Trail@Spot Lighting@Light 2@Spot Mode#Whole");
    // The last step left Shape off and Ring enabled. Had Light 2's "Whole" been taken for Light
    // 1's, Ring would be greyed now.
    EXPECT_EQ(BT_Find(51)->state, 0);
}

// On a model whose light page opened fully greyed, the Shape and Spot Mode
// tallies leave Ring greyed.
TEST_F(SpotLight, RingStaysGreyedOnOtherModels)
{
    // Runs the same steps on the models whose page opens greyed. Several of them enable Ring on
    // model 1; here the model outranks the tallies, and state 1 is expected after every step.
    for (int m : {0, 3, 4, 5}) {
        on_model(m);
        ASSERT_EQ(open(0x41560003), 0x41560003u);
        for (const RingStep &s : kRing) {
            notify(std::string("VQE@Light/Trail@Spot Lighting@Light 1@") + s.item + "#" + s.value);
            EXPECT_EQ(BT_Find(51)->state, 1) << m << " " << s.item << " " << s.value;
        }
    }
}

// Button 49 has a LOCAL command, so its light can't come from a tally of that same command; the
// page has to set it from the Shape item.
TEST_F(SpotLight, ShapeTallyLightsTheLocalShapeButton)
{
    on_model(2);
    ASSERT_EQ(open(0x41560007), 0x41560007u);
    notify("VQE@Light/Trail@Spot Lighting@Light 3@Shape#true");
    // Despite its name, this variable follows the Shape tally here, not the Shape Speed item.
    EXPECT_EQ(shape_speed, 1);
    EXPECT_EQ(BT_GetOnOff(49), 1);
    notify("VQE@Light/Trail@Spot Lighting@Light 3@Shape#false");
    EXPECT_EQ(shape_speed, 0);
    EXPECT_EQ(BT_GetOnOff(49), 0);
}

// ---- the local Shape button

struct ShapeCase {
    const char *shape; // Shape tally
    // Shown in the test as knob owner 49, or -1 for no owner.
    bool owned;        // button 49 owns the knob column
    int active;        // shape_active before the press
    // Compared in full and in order, so an empty list means that the press sends nothing.
    Lines lines;
    int active_after;
};
const char kShapePtn[] = "VQE@Light/Trail@Spot Lighting@Light 2@Shape@Angle@Shape Ptn";
// What a press does hangs on three things: the Shape tally, who owns the knobs and shape_active.
// With Shape off, it is turned on and the pattern followed, whoever owns the knobs. With Shape on,
// it is turned off only if the knobs are both owned and active; owned but inactive just follows
// the pattern, and knobs elsewhere send nothing and leave the flag at 0.
std::vector<ShapeCase> shape_cases()
{
    std::string p = "VQE@Light/Trail@Spot Lighting@Light 2@Shape";
    return {
        // Shape on with its knobs open: turns it off.
        {"true", true, 1, {"put " + p + "#false"}, 0},
        // Shape on, knobs elsewhere: nothing.
        {"true", false, 0, {}, 0},
        // Shape on, knobs elsewhere, a stale active flag cleared first.
        {"true", false, 1, {}, 0},
        // Shape off: turns it on and follows the pattern.
        {"false", false, 0, {"put " + p + "#true", std::string("add ") + kShapePtn}, 1},
        {"false", true, 0, {"put " + p + "#true", std::string("add ") + kShapePtn}, 1},
        // Shape on, knobs owned but not opened by the button: follows the pattern.
        {"true", true, 0, {std::string("add ") + kShapePtn}, 1},
    };
}

// The three inputs are set after the page is open, and the page is opened anew for each row, so
// what one press left behind doesn't decide the next.
TEST_F(SpotLight, ShapeButtonRules)
{
    int i = 0;
    for (const ShapeCase &c : shape_cases()) {
        on_model(1);
        ASSERT_EQ(open(0x41560005), 0x41560005u);
        notify(std::string("VQE@Light/Trail@Spot Lighting@Light 2@Shape#") + c.shape);
        BT_SetKnobAssign(c.owned ? 49 : -1);
        shape_active = c.active;
        // Drops the lines sent while opening the page and setting the state, so that the
        // comparison below sees the press alone.
        sent();
        // The command is local to the panel; what goes out are the put and add lines the page
        // makes from it.
        press("LOCAL@Shape");
        EXPECT_EQ(sent(), c.lines) << "row " << i;
        EXPECT_EQ(shape_active, c.active_after) << "row " << i;
        i++;
    }
}

// Goes through the pattern knob twice, first with button 49 as owner of the knobs and then with
// button 17. The page must serve the pattern in the first half and leave it alone in the second,
// because knob 1 then belongs to another button.
TEST_F(SpotLight, ShapePatternKnobTallyAndDefault)
{
    on_model(1);
    ASSERT_EQ(open(0x41560005), 0x41560005u);
    // In this set knob 1 is Shape Ptn, with limits 1 and 2. The knobs have to exist before a tally
    // can show on one.
    NB_Create(nb_vqe_lighttrail_spotlighting_light2_shape_angle1, 0);
    BT_SetKnobAssign(49);
    sent();
    // The pattern tallied shows on knob 1 while the Shape owns the knobs.
    notify(std::string(kShapePtn) + "#2");
    EXPECT_EQ(NB_GetVar(1), 2);
    // Knob 1 is not bound to the pattern item in its table, so the page itself has to turn the
    // change into a put for the right light.
    lmsg(LMSG_KNOBVAR, 1, 1);
    EXPECT_EQ(sent(), (Lines{std::string("put ") + kShapePtn + "#1"}));
    lmsg(LMSG_KNOBDEFAULT, 1);
    EXPECT_EQ(sent(), (Lines{std::string("default ") + kShapePtn}));
    // Shape Speed changing re-reads the pattern (the button's own knob set
    // follows the speed item too).
    notify("VQE@Light/Trail@Spot Lighting@Light 2@Shape Speed#true");
    // Filtered to the pattern lines, since the speed change may send others as well.
    EXPECT_EQ(containing(sent(), "Shape Ptn"), (Lines{std::string("add ") + kShapePtn}));
    // Owned by another button: no default, no re-read, knob left alone.
    NB_Create(nb_vqe_lighttrail_spotlighting_light2_shape_angle1, 0);
    // Starts at 2 so that the tally of 1 below would be visible if the page wrongly took it.
    NB_SetVar(1, 2);
    BT_SetKnobAssign(17);
    sent();
    lmsg(LMSG_KNOBDEFAULT, 1);
    notify("VQE@Light/Trail@Spot Lighting@Light 2@Shape Speed#false");
    notify(std::string(kShapePtn) + "#1");
    EXPECT_EQ(containing(sent(), "Shape Ptn"), Lines{});
    // Still the value set by hand, so the tally did not reach the knob.
    EXPECT_EQ(NB_GetVar(1), 2);
}

// The rows run on one open page, and the flag goes up and down between them, so a 0 after a 1
// shows that it is really cleared. "t" counts as on, while "TRUE" and an empty value count as off.
TEST_F(SpotLight, LightTallySetsItsOnFlag)
{
    on_model(1);
    ASSERT_EQ(open(0x41560003), 0x41560003u);
    struct R {
        const char *value;
        int flag;
    } rows[] = {{"true", 1}, {"false", 0}, {"t", 1}, {"", 0}, {"TRUE", 0}};
    for (const R &r : rows) {
        notify(std::string("VQE@Light/Trail@Spot Lighting@Light 1@Light 1#") + r.value);
        EXPECT_EQ(GL_LightActive[0], r.flag) << r.value;
    }
    // Index 0 belongs to Light 1 and index 1 to Light 2, whose flag Light 1's tallies must not
    // touch.
    EXPECT_EQ(GL_LightActive[1], 0);
}

// The whole id is asked for again, sub-page included: 4156.6 stays 4156.6 and does not fall back
// to 4156.
TEST_F(SpotLight, ReferenceChangeAsksForTheSamePage)
{
    for (uint32_t page : {0x41560003u, 0x41560004u, 0x41560005u, 0x41560006u, 0x41560007u, 0x41560008u}) {
        on_model(1);
        ASSERT_EQ(open(page), page);
        // Cleared after the page is open, so the id found below must come from the message and not
        // from the open call.
        GL_CreatePage = 0;
        lmsg(LMSG_VQEREFCHANGE);
        EXPECT_EQ(GL_CreatePage, page);
    }
}

// Buttons 19 and 20 lose the knobs when blending goes to Multiply, which is also the condition in
// their table rows. Any other owner, here 17, keeps them, and Mix takes them from nobody.
TEST_F(SpotLight, MultiplyReleasesTheFillSourceKnobs)
{
    struct R {
        int owner;
        const char *value;
        int owner_after;
    } rows[] = {{19, "Multiply", -1}, {20, "Multiply", -1}, {17, "Multiply", 17}, {19, "Mix", 19}};
    for (const R &r : rows) {
        // Opened anew for every row, so an owner released in one row doesn't affect the next.
        on_model(1);
        ASSERT_EQ(open(0x41560006), 0x41560006u);
        NB_Create(nb_vqe_lighttrail_spotlighting_light2_fillsource_flatcolor, 0);
        BT_SetKnobAssign(r.owner);
        // The command is sent as a message with path and value apart, not as one line through
        // notify. The path names Light 2 to match the open page, 4156.6.
        lmsg(MSG_COMMAND, MsgArg("VQE@Light/Trail@Spot Lighting@Light 2@Light Color Adjust@Fill Blending Mode"),
             MsgArg(r.value), 0);
        EXPECT_EQ(BT_GetKnobAssign(), r.owner_after) << r.owner << " " << r.value;
    }
}

} // namespace
