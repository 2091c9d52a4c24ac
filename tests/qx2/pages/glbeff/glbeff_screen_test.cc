// The Global Effect status boxes drawn on the dummy screen with the fonts
// and pictures of this build: the generated combiner pictures fit the
// diagram's rows and stages, the diagram's pictures stand where the box
// puts them, no box draws outside its rectangle whatever its values, and
// the three reference pictures (combiner boxes, the other combiner forms,
// the channel-output kinds) match pixel for pixel. PANEL_WRITE_REFS=1 writes
// the references.
#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/glbeff_box_kit.h"
#include "tests/support/bytes.h"
#include "tests/support/ref_picture.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using glbeff_box_kit::GlbFixture;

constexpr uint32_t Marker = 0x123456;

// Loads the generated font over the synthetic one of the screen.
bool load_real_font()
{
    std::string dir = menu_kit::data_dir();
    FILE *f = std::fopen((dir + "/font.dat").c_str(), "rb");
    if (!f)
        return false;
    size_t n = std::fread(FontImg, 1, sizeof FontImg, f);
    std::fclose(f);
    f = std::fopen((dir + "/font_ofs.dat").c_str(), "rb");
    if (!f)
        return false;
    uint8_t raw[sizeof FontOfs] = {};
    size_t m = std::fread(raw, 1, sizeof raw, f);
    std::fclose(f);
    for (int i = 0; i < TDL_FONT_COUNT * TDL_FONT_CODES; i++) {
        const uint8_t *b = raw + 4 * i;
        FontOfs[i / TDL_FONT_CODES][i % TDL_FONT_CODES] =
            static_cast<int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24));
    }
    return n > 0 && m > 0;
}

class CombinerScreen : public GlbFixture {
protected:
    void SetUp() override
    {
        fake_pictures_ = false;
        GlbFixture::SetUp();
        screen_ = std::make_unique<menu_kit::Screen>();
        ASSERT_TRUE(load_real_font());
        // The generated pictures, found through the working folder.
        ASSERT_TRUE(menu_kit::link_graphics());
        for (const char *name : {"Combiner_Base", "Combiner_Base_e", "Combiner_x1", "Combiner_x2", "Combiner_x3",
                                 "Combiner_x4", "Combiner_Trail_Off", "Combiner_Trail_Pre", "Combiner_Trail_Post"})
            ASSERT_NE(GFX_Get(name), nullptr) << name;
        for (SDL_Surface **p : {&G_Combiner_Base, &G_Combiner_Base_e, &G_Combiner_Chx1, &G_Combiner_Chx2,
                                &G_Combiner_Chx3, &G_Combiner_Chx4, &G_Combiner_Trail_Off, &G_Combiner_Trail_Pre,
                                &G_Combiner_Trail_Post})
            ASSERT_NE(*p, nullptr);
        // The real drawing calls.
        glbeff::prims = glbeff::PrimsDefault;
        marker_ = SDL_MapRGB(screen_->surface()->format, 0x12, 0x34, 0x56);
        gry_rat = 200;
        bgc_red = bgc_green = bgc_blue = 0;
    }
    void TearDown() override
    {
        screen_.reset();
        GlbFixture::TearDown();
    }
    uint32_t px(int x, int y) const { return screen_->pixel(x, y); }
    // Pixels outside the rectangle that are no longer the marker.
    int outside(int x1, int y1, int x2, int y2) const
    {
        SDL_Surface *s = screen_->surface();
        int n = 0;
        for (int y = 0; y < 600; y++) {
            const uint32_t *row = reinterpret_cast<const uint32_t *>(static_cast<const uint8_t *>(s->pixels) + y * s->pitch);
            for (int x = 0; x < 800; x++)
                if ((x < x1 || x > x2 || y < y1 || y > y2) && row[x] != marker_)
                    n++;
        }
        return n;
    }
    static bool bright(uint32_t c, uint32_t floor)
    {
        return ((c >> 16) & 0xFF) >= floor && ((c >> 8) & 0xFF) >= floor && (c & 0xFF) >= floor;
    }
    // True when text, centred white in the cell, stands there: every pixel
    // the glyphs cover mostly, drawn apart in a scratch area, is bright on
    // the screen too (the glyphs blend with what is under them).
    bool text_at(int x1, int y1, int x2, int y2, const char *text, int font = 3)
    {
        const int sx = 10, sy = 560;
        TDL_FillRectS(0, sy - 2, 799, 599, 0);
        TDL_SymbolCS(sx, sy, sx + (x2 - x1), sy + (y2 - y1), text, font, 0xFFFFFF);
        int glyph = 0;
        bool same = true;
        for (int y = 0; y <= y2 - y1 && sy + y < 600; y++)
            for (int x = 0; x <= x2 - x1; x++) {
                if (!bright(px(sx + x, sy + y), 0xC0))
                    continue;
                glyph++;
                if (!bright(px(x1 + x, y1 + y), 0x90))
                    same = false;
            }
        TDL_FillRectS(0, sy - 2, 799, 599, 0);
        return same && glyph > 0;
    }
    // Compares (and with PANEL_WRITE_REFS=1 first writes) the area with the
    // reference picture tests/qx2/refs/<name>.png; the differing pixels.
    int against_reference(const char *name, int x1, int y1, int x2, int y2)
    {
        const int w = x2 - x1 + 1, h = y2 - y1 + 1;
        std::string ref = testsupport::concat({PANEL_SOURCE_DIR, "/tests/qx2/refs/", name, ".png"});
        if (ref_picture::writing()) {
            SDL_Surface *out = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
            if (!out)
                return -1;
            for (int y = 0; y < h; y++)
                for (int x = 0; x < w; x++) {
                    uint32_t c = px(x1 + x, y1 + y);
                    std::memcpy(static_cast<uint8_t *>(out->pixels) + y * out->pitch + x * 4, &c, 4);
                }
            ref_picture::save(out, ref);
            SDL_FreeSurface(out);
        }
        menu_kit::Shot r(ref_picture::load(ref), SDL_FreeSurface);
        if (!r || r->w != w || r->h != h)
            return -1;
        int diff = 0;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                diff += menu_kit::surface_rgb(r.get(), x, y) != px(x1 + x, y1 + y);
        return diff;
    }

    std::unique_ptr<menu_kit::Screen> screen_;
    uint32_t marker_ = 0;
};

class ChannelOutScreen : public CombinerScreen {};

// ---- the generated pictures

TEST_F(CombinerScreen, GeneratedPicturesFitTheDiagramGrid)
{
    EXPECT_EQ(G_Combiner_Base->w, 320);
    EXPECT_EQ(G_Combiner_Base->h, 130);
    EXPECT_EQ(G_Combiner_Base_e->w, 320);
    EXPECT_EQ(G_Combiner_Base_e->h, 74);
    SDL_Surface *blocks[4] = {G_Combiner_Chx1, G_Combiner_Chx2, G_Combiner_Chx3, G_Combiner_Chx4};
    for (int n = 1; n <= 4; n++) {
        EXPECT_EQ(blocks[n - 1]->w, 98) << n;
        EXPECT_EQ(blocks[n - 1]->h, 25 + 28 * (n - 1)) << n;
        // An input on every row, at the row's centre line.
        for (int j = 0; j < n; j++) {
            EXPECT_NE(menu_kit::surface_rgb(blocks[n - 1], 2, 12 + 28 * j), 0u) << n << " row " << j;
            EXPECT_EQ(menu_kit::surface_rgb(blocks[n - 1], 2, 5 + 28 * j), 0u) << n << " row " << j;
        }
    }
    for (SDL_Surface *s : {G_Combiner_Trail_Off, G_Combiner_Trail_Pre, G_Combiner_Trail_Post}) {
        EXPECT_EQ(s->w, 80);
        EXPECT_EQ(s->h, 25);
        // The signal enters on the centre line.
        EXPECT_NE(menu_kit::surface_rgb(s, 1, 12), 0u);
    }
    // The stage pictures with an effect leave their middle dark for the
    // name; the two differ.
    EXPECT_EQ(menu_kit::surface_rgb(G_Combiner_Trail_Post, 50, 12), 0x101010u);
    EXPECT_EQ(menu_kit::surface_rgb(G_Combiner_Trail_Pre, 50, 12), 0x101010u);
    EXPECT_NE(menu_kit::surface_rgb(G_Combiner_Trail_Pre, 5, 5), menu_kit::surface_rgb(G_Combiner_Trail_Post, 5, 5));
    // The base's rows run on the same centre lines (20 + 28 i from its top)
    // from its left edge into the Post stage.
    for (int i = 0; i < 4; i++) {
        EXPECT_NE(menu_kit::surface_rgb(G_Combiner_Base, 1, 20 + 28 * i), 0u) << i;
        EXPECT_NE(menu_kit::surface_rgb(G_Combiner_Base, 205, 20 + 28 * i), 0u) << i;
        EXPECT_EQ(menu_kit::surface_rgb(G_Combiner_Base, 1, 14 + 28 * i), 0u) << i;
        EXPECT_EQ(menu_kit::surface_rgb(G_Combiner_Base, 300, 20 + 28 * i), 0u) << i;
    }
    for (int i = 0; i < 2; i++)
        EXPECT_NE(menu_kit::surface_rgb(G_Combiner_Base_e, 1, 20 + 28 * i), 0u) << i;
}

TEST_F(CombinerScreen, DiagramPicturesAndTextsStandWhereTheBoxPutsThem)
{
    // Channels 1 and 2 combined; a Pre Trail on channel 1 (model 1) and a
    // Post Wind on channel 3.
    combine({2});
    GL_VqeModel[0] = 1;
    auto box = make_box(100, 75, 400, 180);
    set(box.get(), {{0, "true"}, {1, "Pre"}, {20, "true"}});
    ASSERT_EQ(st_drw_globaleffect_combiner1(box.get()), 0);
    const int X = 100, Y = 75;
    EXPECT_TRUE(menu_kit::picture_at(*screen_, "Combiner_Base", X + 40, Y + 29, 5));
    EXPECT_TRUE(menu_kit::picture_at(*screen_, "Combiner_x2", X + 143, Y + 37));
    EXPECT_TRUE(menu_kit::picture_at(*screen_, "Combiner_Trail_Pre", X + 45, Y + 37));
    EXPECT_TRUE(menu_kit::picture_at(*screen_, "Combiner_Trail_Off", X + 250, Y + 37));
    EXPECT_TRUE(menu_kit::picture_at(*screen_, "Combiner_Trail_Post", X + 250, Y + 93));
    EXPECT_TRUE(menu_kit::picture_at(*screen_, "Combiner_Trail_Off", X + 250, Y + 121));
    // Row 1's output is hidden: its Post stage slot stays as the base has it.
    EXPECT_FALSE(menu_kit::picture_at(*screen_, "Combiner_Trail_Off", X + 250, Y + 65));
    EXPECT_TRUE(text_at(X + 151, Y + 37, X + 240, Y + 90, "Combiner"));
    EXPECT_TRUE(text_at(X + 73, Y + 37, X + 121, Y + 62, "Trail"));
    EXPECT_TRUE(text_at(X + 278, Y + 93, X + 326, Y + 118, "Wind"));
    EXPECT_TRUE(text_at(X + 10, Y + 65, X + 35, Y + 90, "Ch2"));
    EXPECT_TRUE(text_at(X + 364, Y + 93, X + 389, Y + 118, "Ch3"));
    EXPECT_FALSE(text_at(X + 364, Y + 65, X + 389, Y + 90, "Ch2"));
    EXPECT_TRUE(text_at(X + 40, Y + 162, X + 359, Y + 174, "Ch1 + Ch2"));
    EXPECT_TRUE(text_at(X + 7, Y + 7, X + 7 + static_cast<int>(TDL_GetSymbolSize("Combiner Ch1 - Ch4", 3) & 0xFFFF),
                        Y + 7 + static_cast<int>(TDL_GetSymbolSize("Combiner Ch1 - Ch4", 3) >> 16),
                        "Combiner Ch1 - Ch4"));
}

TEST_F(CombinerScreen, WholeCaptionOfTwoPairsFitsItsCell)
{
    combine({2, 4, 6, 8});
    for (int g = 0; g < 2; g++) {
        auto box = make_box(100, g ? 255 : 75, 400, 180);
        set(box.get(), {{49, "-"}});
        ASSERT_EQ((g ? st_drw_globaleffect_combiner2 : st_drw_globaleffect_combiner1)(box.get()), 0);
        const char *c = g ? "Ch5 + Ch6 & Ch7 + Ch8" : "Ch1 + Ch2 & Ch3 + Ch4";
        EXPECT_LE(static_cast<int>(TDL_GetSymbolSize(c, 3) & 0xFFFF), 320);
        EXPECT_TRUE(text_at(100 + 40, box->y1 + 162, 100 + 359, box->y1 + 174, c)) << c;
    }
}

// ---- nothing outside the box

TEST_F(CombinerScreen, NoCombinerBoxDrawsOutsideItsRectangle)
{
    const char *const words[] = {"true", "Pre", "", "false", "Post", "truex", "Pre\n"};
    const StDrwFn draws[7] = {st_drw_globaleffect_combiner1,    st_drw_globaleffect_combiner2,
                              st_drw_globaleffect_combiner1_e,  st_drw_globaleffect_combiner1_3D,
                              st_drw_globaleffect_combiner2_3D, st_drw_globaleffect_combiner1_dp,
                              st_drw_globaleffect_combiner2_dp};
    for (int round = 0; round < 12; round++) {
        for (int i = 0; i < 8; i++) {
            SYS_Combine[i] = (round >> (i % 4)) & 1;
            SYS_CombineCh[i] = (round + i) & 1;
            SYS_CombineDP[i] = (round >> (i / 2)) & 1;
        }
        GL_VqeModel[0] = GL_VqeModel[1] = round % 4;
        GL_VqeModelDP[round % 4] = 1 + round % 2;
        SYS_MyVqeMax = round % 5;
        s_font = round & 1;
        gryen = (round >> 1) & 1;
        for (StDrwFn d : draws) {
            st_glbeff_reset();
            TDL_FillRectS(0, 0, 799, 599, Marker);
            auto box = make_box(200, 210, 400, 180);
            for (int k = 0; k < 50; k++)
                set(box.get(), {{k, words[(k * 3 + round) % 7]}});
            ASSERT_EQ(d(box.get()), 0);
            EXPECT_EQ(outside(200, 210, 599, 389), 0) << "round " << round;
        }
    }
}

TEST_F(ChannelOutScreen, BadPriorityValuesDrawNothingOutsideTheBox)
{
    const std::string very_long(1023, 'C');
    const std::string long_digits = "Ch" + std::string(1021, '9');
    const char *const bad[] = {"", "Ch", "Ch0", "Ch9", "Ch12", "Chx", "ch1", very_long.c_str(), long_digits.c_str(),
                               "Ch-3", "Ch 2"};
    const StDrwFn draws[] = {st_drw_globaleffect_ch1out,    st_drw_globaleffect_ch2out,
                             st_drw_globaleffect_ch3out,    st_drw_globaleffect_ch5out,
                             st_drw_globaleffect_ch6out,    st_drw_globaleffect_ch7out,
                             st_drw_globaleffect_ch1out_e,  st_drw_globaleffect_ch1out_dp,
                             st_drw_globaleffect_ch3out_dp, st_drw_globaleffect_ch7out_dp};
    const std::vector<int> states[] = {{2}, {2, 3}, {2, 3, 4}, {2, 4}, {3}, {3, 4}, {4}, {6}, {6, 7, 8}};
    for (const char *v : bad)
        for (const auto &st : states) {
            combine(st);
            for (int i = 0; i < 8; i++)
                SYS_CombineDP[i] = 1;
            for (StDrwFn d : draws) {
                st_glbeff_reset();
                TDL_FillRectS(0, 0, 799, 599, Marker);
                auto box = make_box(350, 255, 100, 90);
                // Every priority bad, every shadow on.
                set(box.get(), {{2, v}, {3, v}, {4, v}, {5, v}, {6, v}, {10, v}, {11, v}, {15, v}, {12, "true"},
                                {13, "true"}, {14, "true"}, {16, "true"}});
                ASSERT_EQ(d(box.get()), 0);
                EXPECT_EQ(outside(350, 255, 449, 344), 0) << "[" << std::string(v).substr(0, 8) << "]";
            }
        }
}

// ---- references

TEST_F(CombinerScreen, FourChannelBoxesMatchTheirReference)
{
    // First box: two pairs (0x52) with Pre effects on channels 1 and 3 and
    // Post effects on channels 2 and 4 (model 1). Second box: channels 6
    // and 7 joined, a KF Strobe Post on channel 5 and a Wind on channel 8
    // (model 3: two Post effects at most).
    combine({2, 4, 7});
    GL_VqeModel[0] = 1;
    GL_VqeModel[1] = 3;
    TDL_FillRectS(0, 0, 799, 599, 0);
    auto first = make_box(100, 75, 400, 180);
    set(first.get(), {{0, "true"}, {1, "Pre"}, {10, "true"}, {11, "Post"}, {20, "true"}, {21, "Pre"}, {6, "true"}});
    ASSERT_EQ(st_drw_globaleffect_combiner1(first.get()), 0);
    auto second = make_box(100, 255, 400, 180);
    set(second.get(), {{8, "true"}, {2, "true"}, {22, "true"}});
    ASSERT_EQ(st_drw_globaleffect_combiner2(second.get()), 0);
    EXPECT_EQ(against_reference("glbeff_combiner", 100, 75, 499, 434), 0);
}

TEST_F(CombinerScreen, TwoChannelThreeDAndPairFormsMatchTheirReference)
{
    TDL_FillRectS(0, 0, 799, 599, 0);
    SYS_Combine[0] = SYS_Combine[1] = 1;
    SYS_Combine[5] = 1;
    SYS_CombineDP[0] = SYS_CombineDP[1] = 1;
    SYS_CombineDP[6] = SYS_CombineDP[7] = 1;
    GL_VqeModelDP[0] = 2;
    GL_VqeModelDP[2] = 0;
    struct Form {
        StDrwFn draw;
        int x, y, max;
        std::vector<std::pair<int, const char *>> values;
    } forms[] = {
        // _e: Trail Pre drawn after the combiner, a KF Strobe hidden.
        {st_drw_globaleffect_combiner1_e, 0, 0, 4, {{0, "true"}, {1, "Pre"}, {6, "true"}}},
        // 3D: Pre stage whatever the model.
        {st_drw_globaleffect_combiner1_3D, 400, 0, 4, {{2, "true"}, {3, "Pre"}, {4, "true"}}},
        {st_drw_globaleffect_combiner2_3D, 0, 180, 4, {{8, "true"}, {9, "Pre"}, {2, "true"}}},
        // Pairs: pair 1-2 combined with a Pre on model 2, pair 3-4 alone.
        {st_drw_globaleffect_combiner1_dp, 400, 180, 4, {{2, "true"}, {3, "Pre"}, {12, "true"}, {13, "Pre"}}},
        // Second pair box, both pairs and one pair.
        {st_drw_globaleffect_combiner2_dp, 0, 360, 4, {{0, "true"}, {22, "true"}}},
        {st_drw_globaleffect_combiner2_dp, 400, 360, 2, {{0, "true"}, {1, "Pre"}}},
    };
    for (const Form &f : forms) {
        st_glbeff_reset();
        SYS_MyVqeMax = f.max;
        auto box = make_box(f.x, f.y, 400, 180);
        set(box.get(), f.values);
        ASSERT_EQ(f.draw(box.get()), 0);
    }
    EXPECT_EQ(against_reference("glbeff_forms", 0, 0, 799, 539), 0);
}

TEST_F(ChannelOutScreen, EightOutputKindsMatchTheirReference)
{
    TDL_FillRectS(0, 0, 799, 599, 0);
    struct Kind {
        StDrwFn draw;
        std::vector<int> combined;
        std::vector<std::pair<int, const char *>> values;
    } kinds[] = {
        // Alone; taken over; four-channel brick with Mix; three-channel
        // brick of channel 2.
        {st_drw_globaleffect_ch1out, {3, 4}, {{0, "true"}}},
        {st_drw_globaleffect_ch2out, {2, 3, 4}, {{0, "true"}}},
        {st_drw_globaleffect_ch1out, {2, 3, 4}, {{0, "true"}, {2, "true"}}},
        {st_drw_globaleffect_ch2out, {3, 4}, {{0, "true"}}},
        // Mode picture; pair stack with the front place empty; stack of
        // four with the fourth card shaded; pair 3-4 in Depth.
        {st_drw_globaleffect_ch1out, {2}, {{2, "true"}}},
        {st_drw_globaleffect_ch1out, {2}, {{4, "Ch2"}, {5, "Ch1"}, {12, "true"}}},
        {st_drw_globaleffect_ch1out, {2, 3, 4}, {{4, "Ch1"}, {5, "Ch2"}, {6, "Ch3"}, {15, "Ch4"}, {14, "true"}}},
        {st_drw_globaleffect_ch3out_dp, {}, {{2, "true"}}},
    };
    SYS_CombineDP[2] = SYS_CombineDP[3] = 1;
    for (int i = 0; i < 8; i++) {
        st_glbeff_reset();
        combine(kinds[i].combined);
        auto box = make_box(100 * (i % 4), 90 * (i / 4), 100, 90);
        set(box.get(), {{49, "-"}});
        set(box.get(), kinds[i].values);
        ASSERT_EQ(kinds[i].draw(box.get()), 0) << i;
    }
    EXPECT_EQ(against_reference("glbeff_chout", 0, 0, 399, 179), 0);
}

} // namespace
