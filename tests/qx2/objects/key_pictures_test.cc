// The channel-output pictures drawn on the dummy screen with the generated
// font: card positions and styles of the priority stack, the faces and
// numbers of the bricks, the taken-over veil, and that no picture draws
// outside its box whatever the codes.
#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/objects/st_me_key.h"
#include "tests/qx2/support/menu_kit.h"

#include <SDL/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr uint32_t White = 0xFFFFFF, Black = 0, Grey = 0x808080;
constexpr int X = 100, Y = 75; // the box corner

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

class ChannelPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(load_real_font());
        s_font = 0;
        gry_rat = 200;
        bgc_red = bgc_green = bgc_blue = 0;
        box_ = std::make_unique<StatusBox>();
        *box_ = StatusBox{};
        box_->id = 1;
        box_->x1 = X, box_->y1 = Y, box_->x2 = X + 99, box_->y2 = Y + 89;
        TDL_FillRectS(0, 0, 799, 599, 0);
    }
    void TearDown() override
    {
        s_font = 0;
        gry_rat = 200;
        bgc_red = bgc_green = bgc_blue = 0;
    }
    uint32_t px(int dx, int dy) const { return screen_.pixel(X + dx, Y + dy); }
    // True when `text`, centred in the cell (offsets from the box corner)
    // in fg over bg, stands there: every pixel the glyphs set is on the
    // screen as drawn apart in a scratch area.
    bool text_in(int x1, int y1, int x2, int y2, const char *text, uint32_t fg, uint32_t bg) const
    {
        const int sx = 500, sy = 400;
        TDL_FillRectS(sx - 2, sy - 2, sx + (x2 - x1) + 2, sy + (y2 - y1) + 2, bg);
        TDL_SymbolCS(sx, sy, sx + (x2 - x1), sy + (y2 - y1), text, 3, fg);
        int glyph = 0;
        for (int y = 0; y <= y2 - y1; y++)
            for (int x = 0; x <= x2 - x1; x++) {
                uint32_t e = screen_.pixel(sx + x, sy + y);
                if (e == bg)
                    continue;
                glyph++;
                if (px(x1 + x, y1 + y) != e)
                    return false;
            }
        TDL_FillRectS(sx - 2, sy - 2, sx + (x2 - x1) + 2, sy + (y2 - y1) + 2, 0);
        return glyph > 0;
    }

    menu_kit::Screen screen_;
    std::unique_ptr<StatusBox> box_;
};

TEST_F(ChannelPictures, StackOfThreeWithFrontHighlighted)
{
    st_drw_center_image_ch_out_priority(box_.get(), 1, 0x81, 2, 3, 0);
    // Card 1, x 8-55, y 26-61, filled white, its black number in its
    // bottom-right cell of 10 x 13.
    EXPECT_EQ(px(8, 26), White);
    EXPECT_EQ(px(30, 40), White);
    EXPECT_EQ(px(55, 61), White);
    EXPECT_EQ(px(56, 40), Black);
    EXPECT_TRUE(text_in(45, 48, 55, 61, "1", Black, White));
    EXPECT_FALSE(text_in(45, 48, 55, 61, "7", Black, White));
    // Card 2, x 26-73, y 36-71, an outlined L: the top of its right strip,
    // its right and bottom edges and the left edge of its bottom strip.
    EXPECT_EQ(px(60, 36), White);
    EXPECT_EQ(px(73, 50), White);
    EXPECT_EQ(px(40, 71), White);
    EXPECT_EQ(px(26, 62), White);
    EXPECT_EQ(px(26, 70), White);
    EXPECT_EQ(px(60, 45), Black);
    EXPECT_EQ(px(40, 65), Black);
    EXPECT_TRUE(text_in(63, 58, 73, 71, "2", White, Black));
    // Card 3, x 44-91, y 46-81, cut along card 2's edges.
    EXPECT_EQ(px(80, 46), White);
    EXPECT_EQ(px(70, 46), Black);
    EXPECT_EQ(px(91, 60), White);
    EXPECT_EQ(px(60, 81), White);
    EXPECT_EQ(px(44, 72), White);
    EXPECT_EQ(px(44, 66), Black);
    EXPECT_TRUE(text_in(81, 68, 91, 81, "3", White, Black));
}

TEST_F(ChannelPictures, StackWithAGapCutsAlongTheCardInFront)
{
    st_drw_center_image_ch_out_priority(box_.get(), 1, 1, 0, 3, 0);
    // Card 1 outlined whole; no card 2; card 3's L ends at x 55 / y 61.
    EXPECT_EQ(px(8, 40), White);
    EXPECT_EQ(px(55, 40), White);
    EXPECT_EQ(px(30, 40), Black);
    EXPECT_EQ(px(73, 50), Black);
    EXPECT_EQ(px(56, 46), White);
    EXPECT_EQ(px(54, 46), Black);
    EXPECT_EQ(px(44, 62), White);
    EXPECT_EQ(px(44, 58), Black);
    EXPECT_TRUE(text_in(45, 48, 55, 61, "1", White, Black));
    EXPECT_TRUE(text_in(81, 68, 91, 81, "3", White, Black));
}

TEST_F(ChannelPictures, StackOfFourAndShadedCards)
{
    st_drw_center_image_ch_out_priority(box_.get(), 1, 5, 0x46, 7, 8);
    // Four-card layout: card n at x 8+14(n-1).., y 26+8(n-1)..; cells 13 x 13.
    EXPECT_EQ(px(8, 30), White);
    EXPECT_EQ(px(49, 30), White);
    EXPECT_TRUE(text_in(36, 44, 49, 57, "5", White, Black));
    // Card 2 (x 22-63, y 34-65) shaded grey, white number.
    EXPECT_EQ(px(55, 40), Grey);
    EXPECT_EQ(px(30, 62), Grey);
    EXPECT_EQ(px(30, 50), Black);
    EXPECT_TRUE(text_in(50, 52, 63, 65, "6", White, Grey));
    EXPECT_TRUE(text_in(64, 60, 77, 73, "7", White, Black));
    EXPECT_TRUE(text_in(78, 68, 91, 81, "8", White, Black));
    EXPECT_EQ(px(91, 60), White);
}

TEST_F(ChannelPictures, ThreeChannelBrick)
{
    st_drw_center_image_ch_out_brick(box_.get(), 1, 0x83);
    // Top face filled, its number black; side n+2 and front n+1 white.
    EXPECT_EQ(px(40, 27), White);
    EXPECT_EQ(px(80, 27), White);
    EXPECT_TRUE(text_in(16, 26, 83, 46, "3", Black, White));
    EXPECT_TRUE(text_in(63, 26, 83, 81, "5", White, Black));
    EXPECT_TRUE(text_in(16, 46, 63, 81, "4", White, Black));
    EXPECT_EQ(px(16, 60), White);
    EXPECT_EQ(px(40, 81), White);
    EXPECT_EQ(px(83, 40), White);
    EXPECT_EQ(px(90, 40), Black);
    // Not highlighted: the top face is an outline with a white number.
    TDL_FillRectS(X, Y, X + 99, Y + 89, 0);
    st_drw_center_image_ch_out_brick(box_.get(), 1, 1);
    EXPECT_EQ(px(60, 26), White);
    EXPECT_EQ(px(40, 30), Black);
    EXPECT_TRUE(text_in(16, 26, 83, 46, "1", White, Black));
}

TEST_F(ChannelPictures, FourChannelBrickNumbers)
{
    struct Row {
        int code;
        const char *top, *front, *side, *fourth;
    };
    const Row rows[] = {{2, "2", "3", "4", "1"}, {5, "5", "6", "7", "8"}, {6, "6", "7", "8", "5"}, {1, "1", "2", "3", "4"}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.code);
        TDL_FillRectS(X, Y, X + 99, Y + 89, 0);
        st_drw_center_image_ch_out_brick_4ch(box_.get(), 1, r.code, "Mix");
        EXPECT_TRUE(text_in(12, 26, 58, 41, r.top, White, Black));
        EXPECT_TRUE(text_in(12, 41, 43, 64, r.front, White, Black));
        EXPECT_TRUE(text_in(43, 26, 58, 64, r.side, White, Black));
        EXPECT_TRUE(text_in(56, 58, 87, 81, r.fourth, White, Black));
        EXPECT_TRUE(text_in(12, 72, 43, 84, "Mix", White, Black));
        EXPECT_EQ(px(70, 58), White);
        EXPECT_EQ(px(87, 70), White);
    }
    // Without a caption nothing stands below the front face.
    TDL_FillRectS(X, Y, X + 99, Y + 89, 0);
    st_drw_center_image_ch_out_brick_4ch(box_.get(), 1, 0x81, "");
    for (int y = 72; y <= 84; y++)
        for (int x = 12; x < 43; x++)
            ASSERT_EQ(px(x, y), Black) << x << "," << y;
}

TEST_F(ChannelPictures, AloneAndTakenOver)
{
    st_drw_center_image_ch_out_off(box_.get(), 1, 6);
    EXPECT_EQ(px(26, 36), White);
    EXPECT_EQ(px(73, 71), White);
    EXPECT_EQ(px(50, 50), Black);
    EXPECT_TRUE(text_in(63, 58, 73, 71, "6", White, Black));
    // Taken over: the same card under a black veil of opacity gry_rat.
    uint32_t edge_alone = px(40, 36);
    TDL_FillRectS(X, Y, X + 99, Y + 89, 0);
    st_drw_center_image_ch_combine(box_.get(), 0, 6);
    TDL_FillRectS(600, 500, 610, 510, White);
    TDL_FillRectAS(600, 500, 610, 510, Black, 200);
    uint32_t veiled = screen_.pixel(605, 505);
    EXPECT_EQ(edge_alone, White);
    EXPECT_NE(veiled, White);
    EXPECT_EQ(px(40, 36), veiled);
    EXPECT_EQ(px(26, 50), veiled);
    // With use_bg the veil takes the background colour.
    bgc_red = 0x20, bgc_green = 0x40, bgc_blue = 0x80;
    gry_rat = 128;
    TDL_FillRectS(X, Y, X + 99, Y + 89, 0);
    st_drw_center_image_ch_combine(box_.get(), 1, 6);
    TDL_FillRectS(600, 500, 610, 510, 0);
    TDL_FillRectAS(600, 500, 610, 510, 0x204080, 128);
    EXPECT_EQ(px(50, 50), screen_.pixel(605, 505));
}

// Whatever the codes, every picture stays inside its box.
TEST_F(ChannelPictures, NothingOutsideTheBox)
{
    const std::function<void(StatusBox *)> draws[] = {
        [](StatusBox *b) { st_drw_center_image_ch_out_priority(b, 1, 0xFF, 0xFF, 0xFF, 0xFF); },
        [](StatusBox *b) { st_drw_center_image_ch_out_priority(b, 1, 0x4F, 0x8F, 0x1F, 0); },
        [](StatusBox *b) { st_drw_center_image_ch_out_priority(b, 1, -1, 0x7FFFFFFF, 0x100, 0x180); },
        [](StatusBox *b) { st_drw_center_image_ch_out_brick(b, 1, 0xFF); },
        [](StatusBox *b) { st_drw_center_image_ch_out_brick_4ch(b, 1, 0xFF, "Depth and more text"); },
        [](StatusBox *b) { st_drw_center_image_ch_combine(b, 1, 15); },
        [](StatusBox *b) { st_drw_center_image_ch_out_off(b, 1, 15); },
    };
    for (const auto &d : draws) {
        TDL_FillRectS(0, 0, 799, 599, 0x123456);
        TDL_FillRectS(X, Y, X + 99, Y + 89, 0);
        d(box_.get());
        for (int y = Y - 20; y < Y + 110; y++)
            for (int x = X - 20; x < X + 120; x++)
                if (x < X || x > X + 99 || y < Y || y > Y + 89) {
                    ASSERT_EQ(screen_.pixel(x, y), 0x123456u) << x << "," << y;
                }
    }
}

} // namespace

namespace {

// The generated edge pictures: all of one size, set in the box's middle,
// and no two alike (each direction its own picture).
TEST(EdgePictures, GeneratedOnePerStyleAndDirection)
{
    std::vector<std::string> names = {"edge_normal", "edge_border", "edge_outline"};
    for (int i = 1; i <= 8; i++) {
        char n[32];
        std::snprintf(n, sizeof n, "edge_drop_border_%02d", i);
        names.emplace_back(n);
        std::snprintf(n, sizeof n, "edge_emboss_%02d", i);
        names.emplace_back(n);
    }
    for (int i = 1; i <= 4; i++) {
        char n[32];
        std::snprintf(n, sizeof n, "edge_shadow_%02d", i);
        names.emplace_back(n);
    }
    std::vector<std::vector<uint32_t>> seen;
    for (const std::string &n : names) {
        SCOPED_TRACE(n);
        SDL_Surface *p = IMG_Load((menu_kit::data_dir() + "/graphics/" + n + ".png").c_str());
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->w, 60);
        EXPECT_EQ(p->h, 48);
        std::vector<uint32_t> px;
        for (int y = 0; y < p->h; y++)
            for (int x = 0; x < p->w; x++)
                px.push_back(menu_kit::surface_rgb(p, x, y));
        SDL_FreeSurface(p);
        for (const auto &other : seen)
            EXPECT_NE(px, other);
        seen.push_back(px);
    }
}

} // namespace
