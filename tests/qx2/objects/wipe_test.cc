// The M/E wipe status draws through a recording stand-in for the box
// primitives: captions and highlight by page, the pattern and edge
// pictures, positions, the direction, pattern mix, modify and modulation
// lines, the edge fill's crosspoint names, the boxes that the smaller
// switcher does not have, and bad values.
#include "qx2/objects/st_me_wipe.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/wipe_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace wipe_kit;
using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

// Calls the draw functions directly on boxes made by hand, with no daemon or status object. The
// globals they read are saved, set to known values and put back.
class WipeDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        page = GL_NowPage;
        swr = SYS_RefSwrType;
        xpt = BUS_XptSrc;
        std::memcpy(assign, SYS_XptAssignV, sizeof assign);
        keep[0] = G_WipePtn[1], keep[1] = G_WipePtn[24], keep[2] = G_WipePtn[25], keep[3] = G_WipePtn[3999];
        keep[4] = G_Edge_Soft, keep[5] = G_Edge_Soft_Border, keep[6] = G_Edge_Border_2, keep[7] = G_Edge_Off;
        keep_grey = gryen;
        // Pictures are told apart by pointer. The slots cover the valid pattern numbers at both
        // ends, 1 and 3999, one in the middle, and 25, which is valid but deliberately has no
        // picture.
        G_WipePtn[1] = ptn1 = solid_picture(0x102030);
        G_WipePtn[24] = ptn24 = solid_picture(0x203040);
        G_WipePtn[25] = nullptr;
        G_WipePtn[3999] = ptn3999 = solid_picture(0x304050);
        G_Edge_Soft = soft = solid_picture(0x405060);
        G_Edge_Soft_Border = soft_border = solid_picture(0x506070);
        G_Edge_Border_2 = border = solid_picture(0x607080);
        G_Edge_Off = off = solid_picture(0x708090);
        // A test fills in just the names it needs; the rest stay null and stand for sources
        // without a name.
        for (auto &n : names)
            n = nullptr;
        BUS_XptSrc = names;
        GL_NowPage = 0x11510000;
        SYS_RefSwrType = 1;
        gryen = 0;
        st_me_draw_ops = &Recorder;
        // The draws remember the last values they saw, so without this a box left empty in one
        // test would draw what another test had put there.
        st_me_wipe_reset();
        Calls.clear();
    }
    void TearDown() override
    {
        st_me_draw_ops = &st_me_draw_screen;
        st_me_wipe_reset();
        // Frees the surfaces through the fixture's own pointers and then puts the saved ones back,
        // so that the globals do not keep pointing at freed pictures.
        for (SDL_Surface *s : {ptn1, ptn24, ptn3999, soft, soft_border, border, off})
            SDL_FreeSurface(s);
        G_WipePtn[1] = keep[0], G_WipePtn[24] = keep[1], G_WipePtn[25] = keep[2], G_WipePtn[3999] = keep[3];
        G_Edge_Soft = keep[4], G_Edge_Soft_Border = keep[5], G_Edge_Border_2 = keep[6], G_Edge_Off = keep[7];
        BUS_XptSrc = xpt;
        std::memcpy(SYS_XptAssignV, assign, sizeof assign);
        GL_NowPage = page;
        SYS_RefSwrType = swr;
        gryen = keep_grey;
    }
    // Runs a draw on a fresh box holding `values`; its result.
    int draw(StDrwFn fn, std::initializer_list<std::pair<int, const char *>> values)
    {
        // Cleared first, so that of() and ops_seen() speak of this one draw. The value cache is
        // not cleared: a slot left out of the list falls back on what an earlier draw in the same
        // test gave it.
        Calls.clear();
        auto b = make_box(100, 75, values);
        return fn(b.get());
    }

    uint32_t page = 0;
    int swr = 0, keep_grey = 0;
    char **xpt = nullptr;
    // Crosspoint n is looked up in two steps: assign slot n - 1 gives a source number, and that
    // number indexes these names.
    char *names[128];
    int assign[128];
    SDL_Surface *keep[8];
    SDL_Surface *ptn1 = nullptr, *ptn24 = nullptr, *ptn3999 = nullptr, *soft = nullptr, *soft_border = nullptr,
                *border = nullptr, *off = nullptr;
};


// ---- patterns

TEST_F(WipeDraw, PatternBoxCaptionFollowsBankKind)
{
    struct Row {
        uint32_t page;
        bool frame;
        const char *caption;
    };
    // The second hex digit of the page is the bank: 1 to 4 are main banks with "Main Pattern", 5
    // to 8 sub banks with "Pattern". Pages outside that group still get the picture and the
    // number, but no frame.
    const Row rows[] = {
        {0x11510000, true, "Main Pattern"}, {0x14550000, true, "Main Pattern"}, {0x15510000, true, "Pattern"},
        {0x18540000, true, "Pattern"},      {0x21000000, false, ""},            {0x41410000, false, ""},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.page);
        GL_NowPage = r.page;
        EXPECT_EQ(draw(st_drw_me_wipe_main_pattern, {{0, "24"}}), 0);
        auto f = of("frame");
        ASSERT_EQ(f.size(), r.frame ? 1u : 0u);
        if (r.frame) {
            EXPECT_EQ(f[0].text, r.caption);
            EXPECT_EQ(f[0].a, 0); // never highlighted
        }
        auto p = of("picture");
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].pic, ptn24);
        // The picture call carries no caption of its own; the number below comes from the separate
        // "under" call.
        EXPECT_EQ(p[0].text, "<null>");
        auto u = of("under");
        ASSERT_EQ(u.size(), 1u);
        EXPECT_EQ(u[0].text, "24");
    }
}

TEST_F(WipeDraw, PatternNumbersOutsideRangeOrWithoutPictureKeepTheText)
{
    struct Row {
        const char *value;
        bool picture;
        const char *lower;
    };
    // The number must be the whole text: "24x" and " 24" are refused, while "0024" reads as 24. 25
    // is in range but its slot is empty. The text below is shown as it came, cut to 15 characters
    // in the last row.
    const Row rows[] = {
        {"1", true, "1"},        {"3999", true, "3999"},  {"0", false, "0"},          {"4000", false, "4000"},
        {"-24", false, "-24"},   {"25", false, "25"},     {"24x", false, "24x"},      {"abc", false, "abc"},
        {" 24", false, " 24"},   {"0024", true, "0024"},  {"12345678901234567890", false, "123456789012345"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.value);
        EXPECT_EQ(draw(st_drw_me_wipe_main_pattern, {{0, r.value}}), 0);
        auto p = of("picture");
        // The picture call is made even when there is nothing to show, with a null surface, so its
        // count stays at one.
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].pic != nullptr, r.picture);
        auto u = of("under");
        ASSERT_EQ(u.size(), 1u);
        EXPECT_EQ(u[0].text, r.lower);
    }
}

TEST_F(WipeDraw, SubPatternVeiledInBlackWhenPatternMixIsNull)
{
    EXPECT_EQ(draw(st_drw_me_wipe_sub_pattern, {{0, "24"}, {1, "null"}}), 0);
    // The veil has to come last, since it is laid over what the box has already drawn.
    EXPECT_EQ(ops_seen(), (Strings{"frame", "picture", "under", "veil"}));
    EXPECT_EQ(of("frame")[0].text, "Sub Pattern");
    EXPECT_EQ(of("frame")[0].a, 0);
    EXPECT_EQ(of("veil")[0].a, 0);
    // This is the sub pattern's own page, and the frame must still not light up.
    GL_NowPage = 0x11530000;
    EXPECT_EQ(draw(st_drw_me_wipe_sub_pattern, {{0, "1"}, {1, "Mix"}}), 0);
    EXPECT_EQ(ops_seen(), (Strings{"frame", "picture", "under"}));
    EXPECT_EQ(of("frame")[0].a, 0); // never highlighted
    EXPECT_EQ(of("picture")[0].pic, ptn1);
}

// ---- positions

TEST_F(WipeDraw, PositionPictureAutoCenterAndVeil)
{
    // The first four texts fill value slots 0 to 3: position on, horizontal, vertical and auto
    // center. The rest is what must be drawn: highlight, the two coordinates, the line below and
    // the veil.
    struct Row {
        StDrwFn fn;
        uint32_t page;
        const char *on, *h, *v, *autoc;
        int hl, ph, pv;
        bool under, veil;
        const char *caption;
    };
    // Coordinates are held to -200 to 200 and cut towards zero: 999 gives 200, -201 gives -200,
    // "-12.50" gives -12, and text without a number gives 0. The main box lights up on the 55
    // pages and the sub box on the 56 pages; the low digits do not matter here, as 0x16550003
    // shows.
    const Row rows[] = {
        {st_drw_me_wipe_main_position, 0x11510000, "false", "0", "0", "false", 0, 0, 0, false, true, "Main Position"},
        {st_drw_me_wipe_main_position, 0x12550000, "true", "200", "-200", "true", 1, 200, -200, true, false,
         "Main Position"},
        {st_drw_me_wipe_main_position, 0x16550003, "true", "-15", "7", "false", 1, -15, 7, false, false, "Position"},
        {st_drw_me_wipe_main_position, 0x11550000, "true", "999", "-201", "x", 1, 200, -200, false, false,
         "Main Position"},
        {st_drw_me_wipe_main_position, 0x11560000, "true", "abc", "", "true", 0, 0, 0, true, false, "Main Position"},
        {st_drw_me_wipe_sub_position, 0x13560000, "false", "100", "50", "true", 1, 100, 50, true, true, "Sub Position"},
        {st_drw_me_wipe_sub_position, 0x13550000, "true", "1", "2", "false", 0, 1, 2, false, false, "Sub Position"},
        // The switcher's texts carry two decimals.
        {st_drw_me_wipe_main_position, 0x11550000, "true", "-12.50", "100.00", "false", 1, -12, 100, false, false,
         "Main Position"},
        {st_drw_me_wipe_sub_position, 0x11560000, "true", "200.00", "-37.25", "false", 1, 200, -37, false, false,
         "Sub Position"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.h) + "/" + r.v);
        GL_NowPage = r.page;
        EXPECT_EQ(draw(r.fn, {{0, r.on}, {1, r.h}, {2, r.v}, {3, r.autoc}}), 0);
        auto f = of("frame");
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0].text, r.caption);
        EXPECT_EQ(f[0].a, r.hl);
        auto p = of("position");
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].a, r.ph);
        EXPECT_EQ(p[0].b, r.pv);
        auto u = of("under");
        ASSERT_EQ(u.size(), r.under ? 1u : 0u);
        if (r.under) {
            EXPECT_EQ(u[0].text, "Auto Center");
        }
        auto v = of("veil");
        // The veil depends on the exact text "false" in the first slot, and it does not hide the
        // auto center line: the row with 100 and 50 has both.
        ASSERT_EQ(v.size(), r.veil ? 1u : 0u);
        if (r.veil) {
            // The veil takes the background of the box, so its colour number equals the highlight.
            EXPECT_EQ(v[0].a, r.hl);
        }
    }
}

// ---- direction and pattern mix

TEST_F(WipeDraw, DirectionLines)
{
    struct Row {
        const char *n, *r, *nr, *lim;
        const char *first;
        int grey2, grey3;
    };
    // A direction is named when exactly one of the two texts is "true" and the other "false". Both
    // on, both off, an empty text or "TRUE" leave the line blank. The two lower lines turn grey on
    // "false" alone, so "x" and "y" leave them normal.
    const Row rows[] = {
        {"true", "false", "true", "true", "Normal", 0, 0},   {"false", "true", "false", "true", "Reverse", 1, 0},
        {"true", "true", "true", "false", "", 0, 1},        {"false", "false", "x", "y", "", 0, 0},
        {"true", "", "false", "false", "", 1, 1},           {"TRUE", "false", "true", "true", "", 0, 0},
    };
    GL_NowPage = 0x11540000;
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.n) + "," + r.r);
        EXPECT_EQ(draw(st_drw_me_wipe_direction, {{0, r.n}, {1, r.r}, {2, r.nr}, {3, r.lim}}), 0);
        EXPECT_EQ(of("frame")[0].text, "Direction");
        EXPECT_EQ(of("frame")[0].a, 1);
        auto l = of("lines");
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].label, (Strings{r.first, "Norm/Rev", "Pattern Limit"}));
        EXPECT_EQ(l[0].grey, (Ints{0, r.grey2, r.grey3}));
        EXPECT_EQ(l[0].bg, 1);
    }
}

TEST_F(WipeDraw, PatternMixLines)
{
    struct Row {
        const char *mix, *dust, *link;
        Strings lines;
        Ints grey;
    };
    // The link line turns grey together with the mix line, whatever its own value, because a link
    // means nothing while the mix is off. An unknown mix such as "mix" counts as off. Dust Mix is
    // grey unless its text is "true", so "x" greys it, unlike the direction lines.
    const Row rows[] = {
        {"Off", "false", "Off", {"Mix", "Dust Mix", ""}, {1, 1, 1}},
        {"Mix", "true", "Full", {"Mix", "Dust Mix", "Full Link"}, {0, 0, 0}},
        {"+ Nam", "false", "Semi", {"+ Nam", "Dust Mix", "Semi Link"}, {0, 1, 0}},
        {"- Nam", "x", "semi", {"- Nam", "Dust Mix", ""}, {0, 1, 0}},
        {"Morphing", "true", "", {"Morphing", "Dust Mix", ""}, {0, 0, 0}},
        {"mix", "true", "Full", {"Mix", "Dust Mix", "Full Link"}, {1, 0, 1}},
    };
    GL_NowPage = 0x11510000;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.mix);
        EXPECT_EQ(draw(st_drw_me_wipe_pattern_mix, {{0, r.mix}, {1, r.dust}, {2, r.link}}), 0);
        EXPECT_EQ(of("frame")[0].text, "Pattern Mix");
        EXPECT_EQ(of("frame")[0].a, 0);
        auto l = of("lines");
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].label, r.lines);
        EXPECT_EQ(l[0].grey, r.grey);
    }
    // A sub bank's pattern mix page: the highlight goes by the 52 in the page and not by the bank.
    GL_NowPage = 0x17520000;
    draw(st_drw_me_wipe_pattern_mix, {{0, "Mix"}});
    EXPECT_EQ(of("frame")[0].a, 1);
}

// ---- modify and modulation

TEST_F(WipeDraw, ModifyLines)
{
    struct Row {
        const char *rot, *aspect, *multi, *pair;
        Strings lines;
        Ints grey;
    };
    // The rotation is grey on "Off", aspect and multi on "false" alone, so "x" and an empty text
    // leave them normal. Pairing knows just "V" and "H": both "Off" and a small "h" give a blank
    // after the colon and a grey line.
    const Row rows[] = {
        {"Speed", "true", "true", "V", {"Rot Speed", "Aspect", "Multi", "Pairing : V"}, {0, 0, 0, 0}},
        {"Angle", "false", "true", "H", {"Rot Angle", "Aspect", "Multi", "Pairing : H"}, {0, 1, 0, 0}},
        {"Magnitude", "true", "false", "Off", {"Rot Mag", "Aspect", "Multi", "Pairing :  "}, {0, 0, 1, 1}},
        {"Off", "x", "", "h", {"Rotation", "Aspect", "Multi", "Pairing :  "}, {1, 0, 0, 1}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.rot);
        GL_NowPage = 0x12550000;
        EXPECT_EQ(draw(st_drw_me_wipe_main_modify, {{0, r.rot}, {1, r.aspect}, {2, r.multi}, {3, r.pair}}), 0);
        EXPECT_EQ(of("frame")[0].text, "Main Mod");
        EXPECT_EQ(of("frame")[0].a, 1);
        ASSERT_EQ(of("lines").size(), 1u);
        EXPECT_EQ(of("lines")[0].label, r.lines);
        EXPECT_EQ(of("lines")[0].grey, r.grey);
        EXPECT_EQ(of("lines")[0].bg, 1);

        GL_NowPage = 0x12560000;
        EXPECT_EQ(draw(st_drw_me_wipe_sub_modify, {{0, r.rot}, {1, r.aspect}, {2, r.multi}, {3, r.pair}}), 0);
        EXPECT_EQ(of("frame")[0].text, "Sub Mod");
        EXPECT_EQ(of("frame")[0].a, 1);
        EXPECT_EQ(of("lines")[0].label, r.lines);
        EXPECT_EQ(of("lines")[0].grey, r.grey);

        // The sub bank's box is handed the same values without the pairing, so its lines must be
        // the first three of the longer list.
        EXPECT_EQ(draw(st_drw_me_wipe_mp2sub_modify, {{0, r.rot}, {1, r.aspect}, {2, r.multi}}), 0);
        EXPECT_EQ(of("frame")[0].text, "Modify");
        EXPECT_EQ(of("lines")[0].label, Strings(r.lines.begin(), r.lines.begin() + 3));
        EXPECT_EQ(of("lines")[0].grey, Ints(r.grey.begin(), r.grey.begin() + 3));
    }
}

TEST_F(WipeDraw, Mp2SubModifyHighlightsOnTheSubBanksModifyPagesOnly)
{
    // The page must match in full: 0x15550001 differs in its last digit and does not light up, and
    // neither does 0x19550000, whose bank digit is past 8.
    const std::pair<uint32_t, int> rows[] = {{0x15550000, 1}, {0x16550000, 1}, {0x17550000, 1}, {0x18550000, 1},
                                             {0x11550000, 0}, {0x15550001, 0}, {0x19550000, 0}, {0x15560000, 0}};
    for (auto [p, hl] : rows) {
        SCOPED_TRACE(p);
        GL_NowPage = p;
        draw(st_drw_me_wipe_mp2sub_modify, {{0, "Angle"}});
        EXPECT_EQ(of("frame")[0].a, hl);
        EXPECT_EQ(of("lines")[0].bg, hl);
    }
}

TEST_F(WipeDraw, ModulationLines)
{
    struct Row {
        const char *h, *v, *f, *spring, *spiral;
        const char *first;
        Ints grey;
    };
    // H, V and F have fixed places after "Mod : " and a missing letter leaves its blank, so V
    // alone gives "Mod :   V  ". With none on, the line reads "Modulation" in grey. A letter needs
    // the exact text "true", while Spring and Spiral are grey on "false" alone, as the last row
    // shows.
    const Row rows[] = {
        {"false", "true", "false", "false", "true", "Mod :   V  ", {0, 1, 0, 0}},
        {"true", "false", "true", "true", "true", "Mod : H   F", {0, 0, 0, 0}},
        {"true", "true", "true", "true", "false", "Mod : H V F", {0, 0, 1, 0}},
        {"false", "false", "false", "false", "false", "Modulation", {1, 1, 1, 0}},
        {"True", "", "null", "x", "", "Modulation", {1, 0, 0, 0}},
    };
    // Both boxes share the expected lines and differ in the page that highlights them: 55 for the
    // main box, 56 for the sub box.
    for (StDrwFn fn : {st_drw_me_wipe_main_modify_2, st_drw_me_wipe_sub_modify_2}) {
        GL_NowPage = fn == st_drw_me_wipe_main_modify_2 ? 0x13550000 : 0x13560000;
        for (const Row &r : rows) {
            SCOPED_TRACE(r.first);
            EXPECT_EQ(draw(fn, {{0, r.h}, {1, r.v}, {2, r.f}, {3, r.spring}, {4, r.spiral}}), 0);
            auto f = of("frame");
            ASSERT_EQ(f.size(), 1u);
            // These boxes are drawn without a caption.
            EXPECT_EQ(f[0].text, "<null>");
            EXPECT_EQ(f[0].a, 1);
            auto l = of("lines");
            ASSERT_EQ(l.size(), 1u);
            // The fourth line is 20 blanks and is never grey.
            EXPECT_EQ(l[0].label, (Strings{r.first, "Spring", "Spiral", std::string(20, ' ')}));
            EXPECT_EQ(l[0].grey, r.grey);
        }
    }
}

// ---- edge and edge fill

TEST_F(WipeDraw, EdgePictureSplitAndVeil)
{
    struct Row {
        const char *edge, *split;
        int which; // 0 soft, 1 soft border, 2 border, 3 off
        bool veil;
    };
    // Any edge text other than the three known ones, "soft" in small letters included, takes the
    // "off" picture and veils Split even when split is "true". With a known edge the veil depends
    // on split being "false", so "x" leaves it clear.
    const Row rows[] = {
        {"Soft", "false", 0, true},        {"Soft", "true", 0, false}, {"Soft Border", "true", 1, false},
        {"Border", "false", 2, true},      {"Border", "x", 2, false},  {"Off", "true", 3, true},
        {"soft", "true", 3, true},         {"", "true", 3, true},
    };
    GL_NowPage = 0x14540000;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.edge);
        SDL_Surface *want[4] = {soft, soft_border, border, off};
        EXPECT_EQ(draw(st_drw_me_wipe_edge, {{0, r.edge}, {1, r.split}}), 0);
        EXPECT_EQ(of("frame")[0].text, "Edge");
        EXPECT_EQ(of("frame")[0].a, 1);
        ASSERT_EQ(of("picture").size(), 1u);
        EXPECT_EQ(of("picture")[0].pic, want[r.which]);
        EXPECT_EQ(of("picture")[0].text, "<null>");
        ASSERT_EQ(of("under").size(), 1u);
        EXPECT_EQ(of("under")[0].text, "Split");
        // The veil covers just the line below the picture; the check for an empty "veil" makes
        // sure the whole box is not darkened.
        ASSERT_EQ(of("veil_under").size(), r.veil ? 1u : 0u);
        if (r.veil) {
            EXPECT_EQ(of("veil_under")[0].a, 1);
        }
        EXPECT_TRUE(of("veil").empty());
    }
}

TEST_F(WipeDraw, EdgeFillUtilityNameLines)
{
    // Kept as strings because the name table takes pointers to writable text. They have to outlive
    // the draws below, as the table does not own them.
    std::string eleven = "ABC DEFG HI", vtr = "VTR1", long_name = "CAMERA-12 LONG", nospace = "ABCDEFGHIJKL",
                early = "AB CDEFGHIJ", fifteen = "ABCDEFGHIJKLMN OPQ";
    names[6] = eleven.data();
    names[7] = vtr.data();
    names[8] = long_name.data();
    names[9] = nospace.data();
    names[10] = early.data();
    names[11] = fifteen.data();
    SYS_XptAssignV[4] = 6;   // crosspoint 5
    SYS_XptAssignV[0] = 7;   // crosspoint 1
    SYS_XptAssignV[127] = 8; // crosspoint 128
    SYS_XptAssignV[9] = 9;   // crosspoint 10
    SYS_XptAssignV[10] = 10; // crosspoint 11
    SYS_XptAssignV[11] = 11; // crosspoint 12
    // Source 12 has a null name and source 500 lies outside the 128 names. Both must give an empty
    // name line and a normal result, without a read past the table.
    SYS_XptAssignV[12] = 12; // crosspoint 13: no name
    SYS_XptAssignV[13] = 500; // crosspoint 14: assignment out of range
    struct Row {
        const char *xpt;
        Strings lines;
    };
    const std::string blanks20(20, ' ');
    // A long name is split at a blank, the first part indented by 4 and the rest by 8: "ABC DEFG
    // HI" becomes "ABC DEFG" and "HI". "VTR1" is short enough to stay whole, "ABCDEFGHIJKL" has no
    // blank, and the blank in "AB CDEFGHIJ" comes too early, so these stay on one line without an
    // indent.
    const Row rows[] = {
        {"5", {"Util 2 : ", "    ABC DEFG", "        HI"}},
        {"1", {"Util 2 : ", "VTR1", blanks20}},
        {"128", {"Util 2 : ", "    CAMERA-12", "        LONG"}},
        {"10", {"Util 2 : ", "ABCDEFGHIJKL", blanks20}},
        {"11", {"Util 2 : ", "AB CDEFGHIJ", blanks20}},
        {"12", {"Util 2 : ", "    ABCDEFGHIJK", "        "}},
        {"13", {"Util 2 : ", "", blanks20}},
        {"14", {"Util 2 : ", "", blanks20}},
        // A key-side source is written "5,KeySrc"; its number is the same.
        {"5,KeySrc", {"Util 2 : ", "    ABC DEFG", "        HI"}},
        {"1a", {"Util 2 : ", "VTR1", blanks20}},
    };
    GL_NowPage = 0x11540000;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.xpt);
        // Slot 3 is the crosspoint of utility 2 and slot 4 that of utility 1. The latter is set to
        // 1 to show that this switcher does not read it; otherwise every row would print "VTR1".
        EXPECT_EQ(draw(st_drw_me_wipe_edge_2, {{0, "Soft"}, {1, "Utility2 Bus"}, {3, r.xpt}, {4, "1"}}), 0);
        EXPECT_EQ(of("frame")[0].text, "<null>");
        EXPECT_EQ(of("frame")[0].a, 1);
        auto l = of("lines");
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].label, r.lines);
        EXPECT_EQ(l[0].grey, (Ints{0, 0, 0}));
        EXPECT_TRUE(of("veil").empty());
    }
    // The name is cut to 15 characters first: its blank at the 15th place
    // still splits it.
    char l2[16], l3[16] = "unchanged";
    // Cut to 15, the name ends in its blank, so the second line is its indent with nothing behind
    // it. The first would need 4 + 14 = 18 characters and is cut to 15, which together with the
    // end mark fills the 16 bytes of the buffer.
    EXPECT_EQ(st_me_xpt_name_lines("ABCDEFGHIJKLMN OPQ", l2, l3), 2);
    EXPECT_STREQ(l2, "    ABCDEFGHIJK");
    EXPECT_STREQ(l3, "        ");
}

TEST_F(WipeDraw, EdgeFillCrosspointOutsideRangeDrawsTheFrameOnly)
{
    std::string name = "CAM1";
    names[0] = name.data();
    // Crosspoint 128 leads to "CAM1". Slot 4 below holds 128, so a draw that fell back on utility
    // 1 would print the name and fail the test.
    SYS_XptAssignV[127] = 0;
    // Zero, 129 and negative numbers are out of range, "a5" does not begin with a number, and the
    // last is too long to be read. The frame is already drawn when the crosspoint is refused, so
    // it stays while the result is -1.
    for (const char *x : {"0", "129", "-1", "", "abc", "a5", "129,KeySrc", "99999999999"}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(draw(st_drw_me_wipe_edge_2, {{1, "Utility2 Bus"}, {3, x}, {4, "128"}}), -1);
        EXPECT_EQ(ops_seen(), (Strings{"frame"}));
    }
    // The highest valid crosspoint, and proof that the names above were set up to work.
    EXPECT_EQ(draw(st_drw_me_wipe_edge_2, {{1, "Utility2 Bus"}, {3, "128"}}), 0);
    EXPECT_EQ(of("lines")[0].label[1], "CAM1");
}

TEST_F(WipeDraw, EdgeFillMatteAndOtherFills)
{
    struct Row {
        const char *edge, *fill, *matte;
        const char *first;
        bool veil;
    };
    // The matte text is shown when the fill is "Matte" and the text is one of the two known ones;
    // "Hue" and the other fills leave the line empty. An edge of "null" veils the box in black
    // whatever the fill is.
    const Row rows[] = {
        {"Soft", "Matte", "Flat Color", "Flat Color", false}, {"Soft", "Matte", "Mix Color", "Mix Color", false},
        {"Soft", "Matte", "Hue", "", false},                  {"null", "Matte", "Flat Color", "Flat Color", true},
        {"null", "Off", "Flat Color", "", true},              {"Border", "Utility1 Bus", "Mix Color", "", false},
    };
    GL_NowPage = 0x12510000;
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.fill) + "/" + r.matte);
        // Crosspoint 300 is out of range but does no harm, because the number is looked at only
        // when the fill is Utility2 Bus.
        EXPECT_EQ(draw(st_drw_me_wipe_edge_2, {{0, r.edge}, {1, r.fill}, {2, r.matte}, {3, "300"}}), 0);
        auto l = of("lines");
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].label, (Strings{r.first, "", std::string(20, ' ')}));
        ASSERT_EQ(of("veil").size(), r.veil ? 1u : 0u);
        if (r.veil) {
            EXPECT_EQ(of("veil")[0].a, 0);
        }
    }
}

// ---- the smaller switcher

TEST_F(WipeDraw, SmallerSwitcherLeavesItsMissingBoxesBlank)
{
    // 256 is the value that makes the draws treat the switcher as the smaller one; the other tests
    // here use 1.
    SYS_RefSwrType = 256;
    GL_NowPage = 0x11550000;
    for (StDrwFn fn : {st_drw_me_wipe_sub_pattern, st_drw_me_wipe_sub_position, st_drw_me_wipe_sub_modify,
                       st_drw_me_wipe_main_modify_2, st_drw_me_wipe_sub_modify_2, st_drw_me_wipe_pattern_mix}) {
        // The values are good, so the -1 comes from the switcher type alone, and the boxes do not
        // even draw a frame.
        EXPECT_EQ(draw(fn, {{0, "true"}, {1, "true"}, {2, "true"}, {3, "true"}}), -1);
        EXPECT_TRUE(Calls.empty());
    }
    EXPECT_EQ(draw(st_drw_me_wipe_main_modify, {{0, "Speed"}, {1, "true"}, {2, "true"}, {3, "V"}}), 0);
    // The pairing "V" is given but its line is left out, so the box has three lines instead of
    // four.
    EXPECT_EQ(of("lines")[0].label, (Strings{"Rot Speed", "Aspect", "Multi"}));
    EXPECT_EQ(draw(st_drw_me_wipe_edge, {{0, "Soft"}, {1, "false"}}), 0);
    // On the larger switcher, split "false" would add the Split line and a veil over it; here both
    // are missing.
    EXPECT_EQ(ops_seen(), (Strings{"frame", "picture"}));
    // The boxes it has draw as usual.
    EXPECT_EQ(draw(st_drw_me_wipe_main_pattern, {{0, "24"}}), 0);
    EXPECT_EQ(ops_seen(), (Strings{"frame", "picture", "under"}));
    EXPECT_EQ(draw(st_drw_me_wipe_direction, {{0, "true"}, {1, "false"}}), 0);
    EXPECT_EQ(of("lines")[0].label[0], "Normal");
    EXPECT_EQ(draw(st_drw_me_wipe_mp2sub_modify, {{0, "Speed"}}), 0);
    EXPECT_EQ(of("lines")[0].count, 3);
}

TEST_F(WipeDraw, SmallerSwitcherEdgeFillReadsUtilityOne)
{
    std::string one = "UTIL-ONE", two = "UTIL-TWO";
    names[1] = one.data();
    names[2] = two.data();
    SYS_XptAssignV[1] = 1; // crosspoint 2
    SYS_XptAssignV[2] = 2; // crosspoint 3
    SYS_RefSwrType = 256;
    // Slot 4 holds 2, which leads through assign slot 1 to "UTIL-ONE"; slot 3 would have led to
    // "UTIL-TWO". The first line also drops the number and reads "Util : ".
    EXPECT_EQ(draw(st_drw_me_wipe_edge_2, {{1, "Utility2 Bus"}, {3, "3"}, {4, "2"}}), 0);
    EXPECT_EQ(of("lines")[0].label, (Strings{"Util : ", "UTIL-ONE", std::string(20, ' ')}));
    // The same values on both switchers: the 0 in slot 4 makes the smaller one fail, and the
    // larger one, which reads slot 3, does not notice it.
    EXPECT_EQ(draw(st_drw_me_wipe_edge_2, {{1, "Utility2 Bus"}, {3, "3"}, {4, "0"}}), -1);
    SYS_RefSwrType = 1;
    EXPECT_EQ(draw(st_drw_me_wipe_edge_2, {{1, "Utility2 Bus"}, {3, "3"}, {4, "0"}}), 0);
    EXPECT_EQ(of("lines")[0].label, (Strings{"Util 2 : ", "UTIL-TWO", std::string(20, ' ')}));
}

// ---- last known values and the colour checker's grey-out

TEST_F(WipeDraw, LastKnownValuesAndGreyOut)
{
    const StDrwFn all[] = {st_drw_me_wipe_main_pattern, st_drw_me_wipe_main_position, st_drw_me_wipe_direction,
                           st_drw_me_wipe_pattern_mix, st_drw_me_wipe_sub_pattern, st_drw_me_wipe_sub_position,
                           st_drw_me_wipe_main_modify, st_drw_me_wipe_mp2sub_modify, st_drw_me_wipe_main_modify_2,
                           st_drw_me_wipe_edge, st_drw_me_wipe_edge_2, st_drw_me_wipe_sub_modify,
                           st_drw_me_wipe_sub_modify_2};
    // Depends on the reset in SetUp: with neither a value in the box nor a remembered one, a draw
    // returns -1 and leaves the screen alone.
    for (StDrwFn fn : all) {
        EXPECT_EQ(draw(fn, {}), -1);
        EXPECT_TRUE(Calls.empty());
    }
    EXPECT_EQ(draw(st_drw_me_wipe_direction, {{0, "false"}, {1, "true"}}), 0);
    auto first = of("lines")[0].label;
    // The empty box now draws, because the values of the previous call were remembered.
    EXPECT_EQ(draw(st_drw_me_wipe_direction, {}), 0);
    EXPECT_EQ(of("lines")[0].label, first);
    EXPECT_EQ(first[0], "Reverse");
    gryen = 1;
    // With the grey-out on, the draws end with a veil over the finished box and then an update.
    // ops_seen() leaves the update out, which is why the two checks name different last steps.
    for (StDrwFn fn : all) {
        EXPECT_EQ(draw(fn, {{0, "24"}, {1, "0"}, {2, "0"}, {3, "5"}}), 0);
        ASSERT_FALSE(Calls.empty());
        EXPECT_EQ(ops_seen().back(), "veil");
        EXPECT_EQ(Calls.back().op, "update");
    }
}

// ---- value readers

TEST(WipeReaders, DecimalPatternCrosspointAndPosition)
{
    // One text is given to four readers, since they differ in what they accept: the decimal and
    // pattern readers want the whole text to be a number, the crosspoint and position readers take
    // the number it begins with.
    struct Row {
        const char *text;
        int decimal_rc, decimal, pattern, xpt, coord;
    };
    // The decimal reader takes at most nine digits, so 1000000000 fails. Patterns run from 1 to
    // 3999 and crosspoints from 1 to 128, with -1 for the rest. Positions are never refused but
    // held to the range: 3999 gives 200, "199.99" is cut to 199, and text without a number gives
    // 0.
    const Row rows[] = {
        {"24", 0, 24, 24, 24, 24},           {"1", 0, 1, 1, 1, 1},
        {"128", 0, 128, 128, 128, 128},      {"129", 0, 129, 129, -1, 129},
        {"3999", 0, 3999, 3999, -1, 200},    {"4000", 0, 4000, -1, -1, 200},
        {"0", 0, 0, -1, -1, 0},              {"-200", 0, -200, -1, -1, -200},
        {"-999", 0, -999, -1, -1, -200},     {"", -1, 0, -1, -1, 0},
        {"-", -1, 0, -1, -1, 0},             {"12a", -1, 0, -1, 12, 12},
        {" 12", -1, 0, -1, 12, 12},          {"+5", -1, 0, -1, 5, 5},
        {"999999999", 0, 999999999, -1, -1, 200}, {"1000000000", -1, 0, -1, -1, 200},
        // Crosspoints and positions read the number the text begins with,
        // as the switcher writes them: positions with decimals, key-side
        // crosspoints with ",KeySrc".
        {"100.00", -1, 0, -1, 100, 100},     {"-12.75", -1, 0, -1, -1, -12},
        {"0.00", -1, 0, -1, -1, 0},          {"-200.00", -1, 0, -1, -1, -200},
        {"12,KeySrc", -1, 0, -1, 12, 12},    {"a12", -1, 0, -1, -1, 0},
        {".5", -1, 0, -1, -1, 0},            {"- 5", -1, 0, -1, -1, 0},
        {"1234567890.5", -1, 0, -1, -1, 200},  {"199.99", -1, 0, -1, -1, 199},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.text);
        int n = 0;
        EXPECT_EQ(st_me_read_decimal(r.text, &n), r.decimal_rc);
        // The number is compared on success alone; after a failure the test makes no claim about
        // what n holds.
        if (r.decimal_rc == 0) {
            EXPECT_EQ(n, r.decimal);
        }
        EXPECT_EQ(st_me_pattern_number(r.text), r.pattern);
        EXPECT_EQ(st_me_xpt_number(r.text), r.xpt);
        EXPECT_EQ(st_me_position_coord(r.text), r.coord);
    }
    int n = 7;
    EXPECT_EQ(st_me_read_decimal(nullptr, &n), -1);
    EXPECT_EQ(st_me_pattern_number(nullptr), -1);
    // A missing position gives 0 and not -1, because -1 is itself a valid coordinate.
    EXPECT_EQ(st_me_position_coord(nullptr), 0);
}

TEST(WipeReaders, ModulationLineAndNameLines)
{
    char out[16];
    // The result is the grey flag of the line: 1 when no letter is on. Null texts count as off.
    EXPECT_EQ(st_me_modulation_line(nullptr, nullptr, nullptr, out), 1);
    EXPECT_STREQ(out, "Modulation");
    EXPECT_EQ(st_me_modulation_line("false", "true", nullptr, out), 0);
    EXPECT_STREQ(out, "Mod :   V  ");
    char l2[16], l3[16] = "keep";
    // The result is the number of lines used; a null name counts as one empty line.
    EXPECT_EQ(st_me_xpt_name_lines(nullptr, l2, l3), 1);
    EXPECT_STREQ(l2, "");
    // Eight characters fit on one line and get no indent.
    EXPECT_EQ(st_me_xpt_name_lines("ABCDEFGH", l2, l3), 1);
    EXPECT_STREQ(l2, "ABCDEFGH");
    // A blank in the fifth place is late enough to split at; the one in the third place of "AB
    // CDEFGHIJ" is not.
    EXPECT_EQ(st_me_xpt_name_lines("ABCD EFGHI", l2, l3), 2);
    EXPECT_STREQ(l2, "    ABCD");
    EXPECT_STREQ(l3, "        EFGHI");
    EXPECT_EQ(st_me_xpt_name_lines("ABCDEFGHIJ KLMN", l2, l3), 2);
    EXPECT_STREQ(l2, "    ABCDEFGHIJ");
    EXPECT_STREQ(l3, "        KLMN"); // 8 blanks and 4: 12
    // The second part has 9 letters, and 8 blanks and 9 letters make 17, so the last two are lost.
    EXPECT_EQ(st_me_xpt_name_lines("ABCDE FGHIJKLMN", l2, l3), 2);
    EXPECT_STREQ(l3, "        FGHIJKL"); // cut to 15
}

} // namespace
