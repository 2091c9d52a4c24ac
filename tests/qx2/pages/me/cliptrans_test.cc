// The clip-transition status boxes: the table, the background transition
// box, the clip box and the indicator, with the clip model filled through
// the frame-memory tallies, drawn on the synthetic screen and checked by
// texts and pixels at their places; the readers of their values; a kept
// reference picture of the three boxes.
#include "qx2/draw/tdl.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/me/st_me_cliptrans.h"
#include "qx2/pages/me/st_me_cliptrans_local.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/fmctrl_kit.h"
#include "tests/qx2/support/box_kit.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using box_kit::colour_at;
using box_kit::text_at;

// Written as 0xRRGGBB, the form scr.pixel and colour_at are compared in. Green here is the shade
// of the time line and its caption; the plain 0x00FF00 of the test picture and of the "E" mark is
// another colour.
constexpr uint32_t White = 0xFFFFFF, Black = 0x000000, Orange = 0xE48B1B, Cyan = 0x78FFFF, Green = 0x49E69E,
                   Red = 0xFF0000;

// The thumbnail value that names register name as a clip frame.
std::string thumb(const std::string &reg)
{
    // Bit 7 of the first character marks the value as naming a clip: "MCL0001" becomes "\xCD"
    // "CL0001", since 'M' is 0x4D. The boxes take the same name without the bit as no clip. reg
    // must hold at least one character.
    std::string v = reg;
    // Going through unsigned char keeps the OR within 0..255 whether or not plain char is signed.
    v[0] = static_cast<char>(static_cast<unsigned char>(v[0]) | 0x80);
    return v;
}

// Fixture for drawing the three boxes in a fixed environment. The draw functions read globals
// (frame rate, reference line, picture pointers) and report texts through a hook, so each of these
// is saved or set in SetUp and put back in TearDown; otherwise one test's values would reach the
// next.
class ClipTransition : public fmctrl_kit::ModelTest {
protected:
    void SetUp() override
    {
        fmctrl_kit::ModelTest::SetUp();
        // The list of recorded texts is shared by the tests, so what an earlier one left must go
        // before text_at or has_text is asked.
        box_kit::texts().clear();
        cliptrans::text_seen = box_kit::record_text;
        saved_rate_ = SYS_FrameRate;
        saved_line_ = SYS_RefSwrActiveLine;
        // The duration texts depend on these two: at 30 frames a second 1500 frames read 00:50:00,
        // and with the line value 0 every frame counts, where 3 makes lengths count half.
        SYS_FrameRate = 30;
        SYS_RefSwrActiveLine = 0;
        saved_ptn_ = G_WipePtn[5];
        saved_clip_pic_ = G_FMCLIP_up;
        // Without a clip picture the thumbnail area stays black, which the pixel checks of the
        // clip box expect.
        G_FMCLIP_up = nullptr;
        // Painted last, before any box is drawn, as the ground against which outside() finds
        // pixels drawn beyond a box.
        box_kit::paint_marker();
    }
    void TearDown() override
    {
        cliptrans::text_seen = nullptr;
        SYS_FrameRate = saved_rate_;
        SYS_RefSwrActiveLine = saved_line_;
        // After load_pictures() the loader has replaced the pictures, and the saved pointers may
        // name freed surfaces. Writing them back then would leave the globals dangling.
        if (restore_pictures_) {
            G_WipePtn[5] = saved_ptn_;
            G_FMCLIP_up = saved_clip_pic_;
        }
        // Freed only after G_WipePtn[5] has stopped pointing at it.
        if (pattern_)
            SDL_FreeSurface(pattern_);
        fmctrl_kit::ModelTest::TearDown();
    }
    // A clip "CL" of n frames in registers 1..n (main side).
    void clip_of(int n, const char *name = "CL")
    {
        // Ten registers more than the clip needs, so that the clip ends before the last register.
        max_register(n + 10);
        char reg[16];
        for (int i = 1; i <= n; i++) {
            // Side letter, clip name, four-digit frame number: frame 3 of "CL" is "MCL0003". The
            // buffer takes names of up to ten characters; a longer one would lose digits of the
            // number.
            std::snprintf(reg, sizeof reg, "M%s%04d", name, i);
            name_sense(i, reg);
        }
        lines();
    }
    // i is the row of the table: 0 background transition, 1 clip, 2 indicator. The caller owns the
    // box, and its values are set by their position in that row's command list.
    std::unique_ptr<StatusBox> box(int i) { return box_kit::make_box(st_me_misc_cliptrans[i]); }
    // A stand-in picture for wipe pattern 5: green, 40 x 30.
    void pattern_five()
    {
        // Call at most once in a test: pattern_ holds a single surface and TearDown frees just
        // that one. The masks put red in the high byte, so the fill value 0x00FF00 is green as
        // scr.pixel gives it.
        pattern_ = SDL_CreateRGBSurface(SDL_SWSURFACE, 40, 30, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
        SDL_FillRect(pattern_, nullptr, 0x00FF00);
        G_WipePtn[5] = pattern_;
    }
    // Number of pixels drawn beyond the box's own rectangle; 0 means the box kept to its place.
    int outside(const StatusBox *b) const { return box_kit::drawn_outside(scr, b->x1, b->y1, b->x2, b->y2); }
    // The program's own pictures: the loader frees and replaces what the
    // pointers hold, so the pointers are given back first and left to it.
    void load_pictures()
    {
        G_WipePtn[5] = saved_ptn_;
        G_FMCLIP_up = saved_clip_pic_;
        // From here on the pictures belong to the loader, and TearDown must leave the pointers
        // alone.
        restore_pictures_ = false;
        menu_kit::load_graphics();
    }

private:
    // True while the picture globals are still the fixture's to put back. Of the surfaces below
    // only pattern_ is owned here; the saved ones belong to the program.
    bool restore_pictures_ = true;
    int saved_rate_ = 0, saved_line_ = 0;
    SDL_Surface *saved_ptn_ = nullptr, *pattern_ = nullptr, *saved_clip_pic_ = nullptr;
};

// Pins the order of the command lists. The draw functions and the other tests address values by
// these positions, so moving an entry means changing every number passed to box_kit::set for that
// box.
TEST_F(ClipTransition, TableTemplates)
{
    // Counts up to the null entry that ends a command list; the bound of 50 stops the count if
    // that entry is absent.
    auto count = [](const StatusDef &d) {
        int n = 0;
        while (n < 50 && d.command[n])
            n++;
        return n;
    };
    const StatusDef *t = st_me_misc_cliptrans;
    EXPECT_EQ(count(t[0]), 15);
    EXPECT_EQ(count(t[1]), 11);
    EXPECT_EQ(count(t[2]), 22);
    // The row with id -1 ends the table after the three boxes.
    EXPECT_EQ(t[3].id, -1);
    EXPECT_EQ(t[0].draw, st_drw_me_misc_cliptrans_bkgd);
    EXPECT_EQ(t[1].draw, st_drw_me_misc_cliptrans_clip);
    EXPECT_EQ(t[2].draw, st_drw_me_misc_cliptrans_indicator);
    // The boxes leave gaps of three pixels, rows 161..163 and columns 305..307, inside the common
    // area 112,81..684,246 that the reference picture covers.
    int rects[3][4] = {{112, 81, 304, 160}, {112, 164, 304, 246}, {308, 81, 684, 246}};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(t[i].id, 1);
        EXPECT_EQ(t[i].x1, rects[i][0]);
        EXPECT_EQ(t[i].y1, rects[i][1]);
        EXPECT_EQ(t[i].x2, rects[i][2]);
        EXPECT_EQ(t[i].y2, rects[i][3]);
        EXPECT_EQ(t[i].jump_page, 0u);
    }
    // The templates have "~1" where the lines of a real bank have its name, as in
    // "M/E-1@Misc@Transition@Transition Type@Mix".
    EXPECT_STREQ(t[0].command[0], "~1@Misc@Transition@Transition Type@Mix");
    EXPECT_STREQ(t[0].command[6], "~1@Misc@Clip Transition@BKGD Start TC");
    EXPECT_STREQ(t[0].command[9], "~1@Misc@Transition@Clip Transition Type");
    EXPECT_STREQ(t[0].command[13], "~1@VQE Wipe@Edge/Direction@Direction@Normal/Reverse");
    EXPECT_STREQ(t[0].command[14], "~1@Misc@Clip Transition@BKGD Stop TC");
    // The thumbnails FM1..FM8 are values 1..8 here but 5..12 in the indicator. A pair uses the
    // first of its two: FM3&4 reads value 3 in this box and value 7 in the indicator.
    EXPECT_STREQ(t[1].command[1], "Frame Mem@Recall@Recall Thumbnail@FM1");
    EXPECT_STREQ(t[1].command[8], "Frame Mem@Recall@Recall Thumbnail@FM8");
    EXPECT_STREQ(t[1].command[10], "~1@Misc@Clip Transition@Clip Direction@Normal/Reverse");
    EXPECT_STREQ(t[2].command[4], "~1@Misc@Clip Transition@Current");
    EXPECT_STREQ(t[2].command[5], "Frame Mem@Recall@Recall Thumbnail@FM1");
    EXPECT_STREQ(t[2].command[12], "Frame Mem@Recall@Recall Thumbnail@FM8");
    EXPECT_STREQ(t[2].command[18], "~1@Misc@Transition@Transition Type@Mix@Transition Rate");
    EXPECT_STREQ(t[2].command[21], "~1@Misc@Clip Transition@Clip Direction@Normal/Reverse");
}

// With the type "Off" nothing else may count, so all the other values are filled with ones that
// would otherwise draw something. The check takes in the edges: not even the white outline is
// left.
TEST_F(ClipTransition, ClipTransitionOffGivesThreeBlackBoxes)
{
    clip_of(20);
    auto bk = box(0), cl = box(1), in = box(2);
    // 22 is the length of the longest of the three command lists, the indicator's.
    for (int k = 0; k < 22; k++) {
        box_kit::set(bk.get(), k, "true");
        box_kit::set(cl.get(), k, thumb("MCL0001"));
        box_kit::set(in.get(), k, "5");
    }
    for (auto *b : {bk.get(), cl.get(), in.get()}) {
        // The clip transition type is value 9 of the background box and value 0 of the other two.
        box_kit::set(b, b == bk.get() ? 9 : 0, "Off");
        EXPECT_EQ(b->draw(b), 0);
        for (int y = b->y1; y <= b->y2; y++)
            for (int x = b->x1; x <= b->x2; x++)
                ASSERT_EQ(scr.pixel(x, y), Black) << x << "," << y;
    }
    EXPECT_TRUE(box_kit::texts().empty());
    EXPECT_EQ(box_kit::drawn_outside(scr, 112, 81, 684, 246), 0);
}

TEST_F(ClipTransition, BackgroundMixSquare)
{
    auto b = box(0);
    box_kit::set(b.get(), 9, "FM1&2");
    box_kit::set(b.get(), 1, "true"); // Nam on: the first type that is on
    // A second type is switched on as well, so the result also depends on the lookup stopping at
    // the first.
    box_kit::set(b.get(), 2, "true");
    box_kit::set(b.get(), 6, "10");
    box_kit::set(b.get(), 14, "40");
    EXPECT_EQ(st_drw_me_misc_cliptrans_bkgd(b.get()), 0);
    int x1 = 112, y1 = 81;
    EXPECT_EQ(scr.pixel(x1, y1), White);
    EXPECT_EQ(text_at(x1 + 11, y1 + 8), "BKGD Transition");
    EXPECT_EQ(colour_at(x1 + 11, y1 + 8), Orange);
    // The rate shown is stop minus start: 40 - 10 = 30.
    EXPECT_EQ(text_at(x1 + 90, y1 + 21), "Trans Rate [30]");
    // The centre square, 3 pixels up.
    EXPECT_EQ(scr.pixel(x1 + 26, y1 + 23), White);
    EXPECT_EQ(scr.pixel(x1 + 73, y1 + 58), White);
    EXPECT_EQ(scr.pixel(x1 + 26, y1 + 22), Black);
    // Only the wipes have a direction; Nam shows none.
    EXPECT_FALSE(box_kit::has_text("Direction"));
    EXPECT_EQ(outside(b.get()), 0);
}

// Wipe (value 4) takes its pattern from value 7, its reverse flag from 10 and Normal/Reverse from
// 12. The direction line joins the last two: "Reverse" and then "[N/R]".
TEST_F(ClipTransition, BackgroundWipeWithPattern)
{
    pattern_five();
    auto b = box(0);
    box_kit::set(b.get(), 9, "FM1&2");
    box_kit::set(b.get(), 4, "true");
    box_kit::set(b.get(), 7, "5");
    box_kit::set(b.get(), 10, "true");
    box_kit::set(b.get(), 12, "true");
    box_kit::set(b.get(), 6, "0");
    box_kit::set(b.get(), 14, "30");
    EXPECT_EQ(st_drw_me_misc_cliptrans_bkgd(b.get()), 0);
    int x1 = 112, y1 = 81;
    EXPECT_EQ(text_at(x1 + 90, y1 + 41), "Direction");
    EXPECT_EQ(text_at(x1 + 90, y1 + 55), "Reverse [N/R]");
    EXPECT_EQ(scr.pixel(x1 + 21, y1 + 18), 0x00FF00u); // the picture at x1+20, y1+20, 3 up
    // The 30 rows of the picture start at y1 + 20 - 3 = y1 + 17, so y1 + 46 is the last green row
    // and y1 + 47 is black again.
    EXPECT_EQ(scr.pixel(x1 + 30, y1 + 46), 0x00FF00u);
    EXPECT_EQ(scr.pixel(x1 + 30, y1 + 47), Black);
    // The pattern number as the lower caption of the narrowed box, 6 up.
    int white = 0;
    // Any white pixel in the caption's band will do, so the check does not hang on the shape or
    // the exact place of the digits.
    for (int y = y1 + 66; y <= y1 + 78; y++)
        for (int x = x1 + 5; x <= x1 + 85; x++)
            white += scr.pixel(x, y) == White;
    EXPECT_GT(white, 0);
    EXPECT_EQ(outside(b.get()), 0);
}

// VQE Wipe (value 5) reads its pattern from value 8. A number with no picture must not be used as
// an index into G_WipePtn: the number is still written, and the picture's area stays black.
TEST_F(ClipTransition, BackgroundWipePatternOutsideRangeShowsOnlyTheNumber)
{
    pattern_five();
    for (const char *pattern : {"0", "4000", "99999999999"}) {
        // Screen and text list keep the previous pass's output, which would satisfy the checks
        // below by itself.
        box_kit::paint_marker();
        box_kit::texts().clear();
        auto b = box(0);
        box_kit::set(b.get(), 9, "FM1&2");
        box_kit::set(b.get(), 5, "true"); // VQE Wipe
        box_kit::set(b.get(), 8, pattern);
        EXPECT_EQ(st_drw_me_misc_cliptrans_bkgd(b.get()), 0);
        int x1 = 112, y1 = 81;
        // No direction value is set in this box, and unset flags read as "Normal" without "[N/R]".
        EXPECT_EQ(text_at(x1 + 90, y1 + 55), "Normal") << pattern;
        EXPECT_EQ(scr.pixel(x1 + 30, y1 + 30), Black) << pattern;
        int white = 0;
        for (int y = y1 + 66; y <= y1 + 78; y++)
            for (int x = x1 + 5; x <= x1 + 85; x++)
                white += scr.pixel(x, y) == White;
        EXPECT_GT(white, 0) << pattern;
        EXPECT_EQ(outside(b.get()), 0) << pattern;
    }
    // The eleven-digit pattern is cut to the largest number the reader gives, and the log names
    // the value's position and its text.
    EXPECT_NE(log().find("value 8 \"99999999999\" held at 99999999"), std::string::npos) << log();
}

TEST_F(ClipTransition, ClipBoxShowsClipAndDuration)
{
    clip_of(1500);
    auto b = box(1);
    box_kit::set(b.get(), 0, "FM3&4");
    // The pair FM3&4 looks at the thumbnail of FM3, value 3.
    box_kit::set(b.get(), 3, thumb("MCL0001"));
    box_kit::set(b.get(), 10, "true");
    EXPECT_EQ(st_drw_me_misc_cliptrans_clip(b.get()), 0);
    int x1 = 112, y1 = 164;
    EXPECT_EQ(scr.pixel(x1, y1), White);
    EXPECT_EQ(text_at(x1 + 11, y1 + 6), "FM3&4 Clip");
    EXPECT_EQ(colour_at(x1 + 11, y1 + 6), Cyan);
    // The name is shown without the side letter and the frame number: "MCL0001" gives "CL".
    EXPECT_EQ(text_at(x1 + 12, y1 + 59), "CL");
    EXPECT_EQ(text_at(x1 + 90, y1 + 19), "Duration");
    // Minutes, seconds and frames, then the plain count: 1500 frames at 30 a second are 50 seconds
    // and no frames over.
    EXPECT_EQ(text_at(x1 + 90, y1 + 33), "00:50:00 [1500]");
    EXPECT_EQ(text_at(x1 + 90, y1 + 51), "Direction");
    EXPECT_EQ(text_at(x1 + 90, y1 + 65), "Normal [N/R]");
    // No thumbnail picture: its area is black; a main-only clip has no
    // pair background.
    EXPECT_EQ(scr.pixel(x1 + 40, y1 + 40), Black);
    EXPECT_EQ(scr.pixel(x1 + 75, y1 + 75), Black);
    EXPECT_FALSE(box_kit::has_text("E"));
    EXPECT_EQ(outside(b.get()), 0);
    // Counted half while clip lengths count half.
    box_kit::texts().clear();
    // The length is worked out anew at each draw, so the same box shows the change: 1500 / 2 = 750
    // frames, 25 seconds.
    SYS_RefSwrActiveLine = 3;
    st_drw_me_misc_cliptrans_clip(b.get());
    EXPECT_EQ(text_at(x1 + 90, y1 + 33), "00:25:00 [750]");
}

TEST_F(ClipTransition, ClipPairAndAncillaryMark)
{
    max_register(20);
    // Two main frames and one "S" frame under the same name make a pair. The duration below counts
    // the main side alone, hence [2] and not [3].
    store_all({"MAB0001", "MAB0002", "SAB0001"});
    fmctrl_kit::tally("Frame Mem@Clip@Ancillary Playback Enable", "0,MAB,1");
    lines();
    int x1 = 112, y1 = 164;
    auto b = box(1);
    box_kit::set(b.get(), 0, "FM1&2");
    box_kit::set(b.get(), 1, thumb("MAB0001"));
    st_drw_me_misc_cliptrans_clip(b.get());
    // The pair background shows beside the thumbnail only when the clip has both sides; the
    // main-only clip of the test before has black at this place.
    EXPECT_EQ(scr.pixel(x1 + 75, y1 + 75), 0x899A57u);
    EXPECT_EQ(text_at(x1 + 62, y1 + 39), "A");
    EXPECT_EQ(colour_at(x1 + 62, y1 + 39), Orange);
    EXPECT_EQ(text_at(x1 + 62, y1 + 24), "<none>");
    EXPECT_EQ(text_at(x1 + 90, y1 + 33), "00:00:02 [2]");
    EXPECT_EQ(outside(b.get()), 0);
}

// A clip pair kept in the extended registers: the green "E" on a
// half-darkened patch over the pair background, no "A" (no ancillary data).
TEST_F(ClipTransition, ExtendedClipShowsTheEMark)
{
    max_register(20);
    // What makes the clip extended is the register numbers above FMEM_EXT_BASE; the names follow
    // the usual pattern.
    name_sense(FMEM_EXT_BASE + 1, "MEX0001");
    name_sense(FMEM_EXT_BASE + 2, "MEX0002");
    name_sense(FMEM_EXT_BASE + 3, "MEX0003");
    name_sense(FMEM_EXT_BASE + 4, "SEX0001");
    lines();
    int k = FMCtrl_GetClipIdx("MEX0001");
    // A negative index means the clip was not found, and it must not be passed on to
    // FMCtrl_IsClipExtended.
    ASSERT_GE(k, 0);
    ASSERT_EQ(FMCtrl_IsClipExtended(k), 1);
    int x1 = 112, y1 = 164;
    auto b = box(1);
    box_kit::set(b.get(), 0, "FM5&6");
    box_kit::set(b.get(), 5, thumb("MEX0001"));
    EXPECT_EQ(st_drw_me_misc_cliptrans_clip(b.get()), 0);
    EXPECT_EQ(text_at(x1 + 11, y1 + 6), "FM5&6 Clip");
    EXPECT_EQ(text_at(x1 + 12, y1 + 59), "EX");
    EXPECT_EQ(text_at(x1 + 62, y1 + 24), "E");
    EXPECT_EQ(colour_at(x1 + 62, y1 + 24), 0x00FF00u);
    EXPECT_EQ(text_at(x1 + 62, y1 + 39), "<none>");
    EXPECT_EQ(text_at(x1 + 90, y1 + 33), "00:00:03 [3]");
    // The patch's top row lies above the letter and, right of the
    // thumbnail area, over the pair background: half as bright there.
    constexpr uint32_t Pair = 0x899A57;
    EXPECT_EQ(scr.pixel(x1 + 75, y1 + 30), Pair);
    for (int x : {x1 + 68, x1 + 70}) {
        uint32_t c = scr.pixel(x, y1 + 23);
        for (int shift : {16, 8, 0}) {
            // Each colour channel may lie between 40 and 60 percent of the background, which
            // leaves room for rounding in the blend. For red, 0x89 = 137 accepts 54..82.
            int got = static_cast<int>(c >> shift & 0xFF), bg = static_cast<int>(Pair >> shift & 0xFF);
            EXPECT_GE(got, bg * 4 / 10) << std::hex << c << " at " << std::dec << x;
            EXPECT_LE(got, bg * 6 / 10) << std::hex << c << " at " << std::dec << x;
        }
    }
    // Outside the patch the background is untouched.
    EXPECT_EQ(scr.pixel(x1 + 71, y1 + 23), Pair);
    // Together with the check at x1 + 71 this bounds the patch: column x1 + 70 still belongs to
    // it, row y1 + 36 no longer does.
    EXPECT_EQ(scr.pixel(x1 + 70, y1 + 36), Pair);
    EXPECT_EQ(outside(b.get()), 0);
}

// The thumbnail must come from the selected pair and carry bit 7. Otherwise the clip box keeps its
// outline, caption and direction but loses the duration, and the indicator keeps the outline
// alone.
TEST_F(ClipTransition, PairWithoutClipShowsOutlineCaptionAndDirection)
{
    clip_of(10);
    auto cl = box(1), in = box(2);
    box_kit::set(cl.get(), 0, "FM3&4");
    box_kit::set(cl.get(), 3, "MCL0001"); // bit 7 not set: no clip
    box_kit::set(cl.get(), 1, thumb("MCL0001")); // FM1 names one, but the pair is FM3&4
    box_kit::set(cl.get(), 9, "true");
    st_drw_me_misc_cliptrans_clip(cl.get());
    EXPECT_EQ(text_at(123, 170), "FM3&4 Clip");
    EXPECT_EQ(text_at(202, 229), "Reverse");
    EXPECT_FALSE(box_kit::has_text("Duration"));
    box_kit::texts().clear();
    box_kit::set(in.get(), 0, "FM3&4");
    box_kit::set(in.get(), 7, "MCL0001");
    box_kit::set(in.get(), 5, thumb("MCL0001"));
    // The rate is not zero, so the empty inside of the indicator comes from the missing clip.
    box_kit::set(in.get(), 18, "100");
    st_drw_me_misc_cliptrans_indicator(in.get());
    EXPECT_TRUE(box_kit::texts().empty());
    EXPECT_EQ(scr.pixel(308, 81), White);
    // This point lies on the row band of the time line (Y1 + 45 to Y1 + 49), which is not drawn
    // without a clip.
    EXPECT_EQ(scr.pixel(308 + 100, 81 + 47), Black);
    // A type that is no pair: outline only, no caption.
    box_kit::set(cl.get(), 0, "FMX");
    box_kit::texts().clear();
    st_drw_me_misc_cliptrans_clip(cl.get());
    EXPECT_EQ(text_at(123, 170), "");
}

TEST_F(ClipTransition, FrameRateZeroDividesNothing)
{
    clip_of(45);
    SYS_FrameRate = 0;
    auto b = box(1);
    box_kit::set(b.get(), 0, "FM1&2");
    // The thumbnail may name any frame of the clip: frame 3 still gives the length of all 45.
    box_kit::set(b.get(), 1, thumb("MCL0003"));
    st_drw_me_misc_cliptrans_clip(b.get());
    // With no rate to divide by, the time reads zero while the frame count is kept.
    EXPECT_EQ(text_at(202, 197), "00:00:00 [45]");
    EXPECT_NE(log().find("frame rate 0, duration not divided"), std::string::npos) << log();
}

// ---- the indicator

class ClipTransitionIndicator : public ClipTransition {
protected:
    // The indicator of pair FM1&2 on a clip of n frames.
    std::unique_ptr<StatusBox> indicator(int n)
    {
        clip_of(n);
        auto b = box(2);
        box_kit::set(b.get(), 0, "FM1&2");
        box_kit::set(b.get(), 5, thumb("MCL0001"));
        // The numbers used are clip start (1), background start (2), background stop (3), current
        // (4) and rate (18). They begin as "0" because an empty value is logged as no number.
        for (int k : {1, 2, 3, 4, 18})
            box_kit::set(b.get(), k, "0");
        return b;
    }
    // Upper left corner of the indicator box; the places in these tests are offsets from it.
    static constexpr int X1 = 308, Y1 = 81;
    // The red position line's offset on the row at y (-1: none).
    int red_at(int y) const
    {
        // The position line is two pixels wide, so both neighbours must be red. Offset 0 of the
        // time line is at X1 + 93 and 189 is the last at which the line can begin.
        for (int o = 0; o <= 189; o++)
            if (scr.pixel(X1 + 93 + o, y) == Red && scr.pixel(X1 + 94 + o, y) == Red)
                return o;
        return -1;
    }
    // The first and last column of the bar on row y, -1 when none.
    std::pair<int, int> bar(int y) const
    {
        // Looks for 0x969696, the shade of the bar's top and bottom rows, so y must be one of
        // those (Y1 + 75 or Y1 + 115 here). Only the outer ends are kept; a gap between them goes
        // unnoticed.
        int first = -1, last = -1;
        for (int x = X1 + 93; x <= X1 + 284; x++)
            if (scr.pixel(x, y) == 0x969696) {
                if (first < 0)
                    first = x - X1 - 93;
                last = x - X1 - 93;
            }
        return {first, last};
    }
};

TEST_F(ClipTransitionIndicator, AFifteenHundredFrameClipShowsItsStopAs999)
{
    auto b = indicator(1500);
    box_kit::set(b.get(), 18, "1000");
    EXPECT_EQ(st_drw_me_misc_cliptrans_indicator(b.get()), 0);
    EXPECT_EQ(text_at(X1 + 12, Y1 + 124), "Start [0]");
    // Start 0 plus 1500 frames would be 1500, but the text stops at 999.
    EXPECT_EQ(text_at(X1 + 306, Y1 + 124), "Stop [999]");
}

TEST_F(ClipTransitionIndicator, TextsAndTimeLine)
{
    auto b = indicator(40);
    box_kit::set(b.get(), 1, "10");
    box_kit::set(b.get(), 2, "20");
    box_kit::set(b.get(), 3, "80");
    box_kit::set(b.get(), 4, "30");
    box_kit::set(b.get(), 18, "100");
    EXPECT_EQ(st_drw_me_misc_cliptrans_indicator(b.get()), 0);
    EXPECT_EQ(text_at(X1 + 155, Y1 + 20), "Current [30]");
    EXPECT_EQ(text_at(X1 + 81, Y1 + 28), "[0]");
    EXPECT_EQ(text_at(X1 + 281, Y1 + 15), "Trans Rate");
    EXPECT_EQ(colour_at(X1 + 281, Y1 + 15), Green);
    EXPECT_EQ(text_at(X1 + 281, Y1 + 28), "[100]");
    EXPECT_EQ(text_at(X1 + 12, Y1 + 67), "BKGD Trans");
    EXPECT_EQ(colour_at(X1 + 12, Y1 + 67), Orange);
    EXPECT_EQ(text_at(X1 + 12, Y1 + 81), "Start [20]");
    EXPECT_EQ(text_at(X1 + 306, Y1 + 81), "Stop [80]");
    EXPECT_EQ(text_at(X1 + 12, Y1 + 110), "FM1&2 Clip");
    EXPECT_EQ(colour_at(X1 + 12, Y1 + 110), Cyan);
    EXPECT_EQ(text_at(X1 + 12, Y1 + 124), "Start [10]");
    // The clip's stop is not a value of its own: start 10 plus the clip's 40 frames gives 50.
    EXPECT_EQ(text_at(X1 + 306, Y1 + 124), "Stop [50]");
    EXPECT_EQ(scr.pixel(X1 + 120, Y1 + 45), Green);
    EXPECT_EQ(scr.pixel(X1 + 283, Y1 + 49), Green);
    EXPECT_EQ(scr.pixel(X1 + 120, Y1 + 50), 0x8A8A8Au);
    // The two end marks of the time line, each two pixels wide, run from row Y1 + 44 down to Y1 +
    // 149.
    for (int x : {91, 92, 284, 285}) {
        EXPECT_EQ(scr.pixel(X1 + x, Y1 + 44), White);
        EXPECT_EQ(scr.pixel(X1 + x, Y1 + 149), White);
        EXPECT_EQ(scr.pixel(X1 + x, Y1 + 150), Black);
    }
    // Ranges: background 20..80 -> 37..151, clip 10..50 -> 18..94.
    EXPECT_EQ(bar(Y1 + 75), std::make_pair(37, 152));
    // Offsets are frame * 189 / rate, rounded down: 10 * 189 / 100 = 18 and 50 * 189 / 100 = 94.
    // The bar's last column lies one beyond the stop's offset, hence 95, and 152 for the
    // background.
    EXPECT_EQ(bar(Y1 + 115), std::make_pair(18, 95));
    // The bar's shades: 150 down to 90 and back.
    EXPECT_EQ(scr.pixel(X1 + 93 + 40, Y1 + 81), 0x5A5A5Au);
    // The shade changes by 10 a row: 150 at Y1 + 75, 90 at the middle row Y1 + 81, 150 again at Y1
    // + 87.
    EXPECT_EQ(scr.pixel(X1 + 93 + 40, Y1 + 82), 0x646464u);
    EXPECT_EQ(scr.pixel(X1 + 93 + 40, Y1 + 87), 0x969696u);
    EXPECT_EQ(scr.pixel(X1 + 93 + 40, Y1 + 88), Black);
    // Positions: now 30 of 100.
    EXPECT_EQ(red_at(Y1 + 60), 56);
    // 30 * 189 / 100 = 56. Both lines stand at the same place since neither direction is reversed.
    EXPECT_EQ(red_at(Y1 + 120), 56);
    EXPECT_EQ(outside(b.get()), 0);
}

// Offsets are fractions of the rate, so a rate of 0 leaves nothing to place. The time line and the
// texts are drawn all the same.
TEST_F(ClipTransitionIndicator, RateZeroDrawsNoRangesOrPositions)
{
    auto b = indicator(40);
    box_kit::set(b.get(), 3, "80");
    box_kit::set(b.get(), 4, "50");
    EXPECT_EQ(st_drw_me_misc_cliptrans_indicator(b.get()), 0);
    EXPECT_EQ(text_at(X1 + 281, Y1 + 28), "[0]");
    EXPECT_EQ(scr.pixel(X1 + 150, Y1 + 45), Green);
    EXPECT_EQ(bar(Y1 + 75).first, -1);
    EXPECT_EQ(bar(Y1 + 115).first, -1);
    EXPECT_EQ(red_at(Y1 + 60), -1);
    EXPECT_EQ(red_at(Y1 + 120), -1);
}

// One case for the two position lines: current and rate as texts, the direction flags, and the
// expected offsets of the background line (bg) and the clip line (clip).
struct PositionRow {
    const char *name;
    const char *now, *rate;
    bool wipe, wipe_rev, vqe, vqe_rev, clip_rev, clip_nr;
    int bg, clip;
};
// Reversal counts from the rate: 25 of 100 becomes 75, and 75 * 189 / 100 = 141. A current equal
// to the rate counts as 0 before that, for the background in every case but for the clip only with
// clip_nr set, which is why the first two rows differ. The Wipe's direction goes before that of
// the VQE Wipe when both are on.
const PositionRow kPositions[] = {
    {"CurrentAtRateForwardStartsTheLine", "100", "100", false, false, false, false, false, true, 0, 0},
    {"CurrentAtRateClipUncorrected", "100", "100", false, false, false, false, false, false, 0, 189},
    {"WipeReversed", "25", "100", true, true, false, false, false, false, 141, 47},
    {"WipeOffVqeWipeReversed", "25", "100", false, false, true, true, false, false, 141, 47},
    {"WipeForwardIgnoresVqeDirection", "25", "100", true, false, true, true, false, false, 47, 47},
    {"ReversedAtZeroGoesToTheEnd", "0", "100", true, true, false, false, true, true, 189, 189},
    {"ClipReversedUncorrectedAtZero", "0", "100", false, false, false, false, true, false, 0, 189},
    {"NegativeCurrentHeldAtTheStart", "-500", "100", false, false, false, false, false, false, 0, 0},
    {"HugeCurrentHeldAtTheEnd", "99999999", "1", false, false, false, false, false, false, 189, 189},
};

class ClipTransitionPosition : public ClipTransitionIndicator,
                                  public ::testing::WithParamInterface<PositionRow> {};

TEST_P(ClipTransitionPosition, Lines)
{
    const PositionRow &r = GetParam();
    auto b = indicator(40);
    // These replace the zeros that indicator() has put in.
    box_kit::set(b.get(), 4, r.now);
    box_kit::set(b.get(), 18, r.rate);
    box_kit::set(b.get(), 13, r.wipe ? "true" : "false");
    box_kit::set(b.get(), 16, r.wipe_rev ? "true" : "false");
    box_kit::set(b.get(), 14, r.vqe ? "true" : "false");
    box_kit::set(b.get(), 17, r.vqe_rev ? "true" : "false");
    box_kit::set(b.get(), 15, r.clip_rev ? "true" : "false");
    box_kit::set(b.get(), 21, r.clip_nr ? "true" : "false");
    st_drw_me_misc_cliptrans_indicator(b.get());
    // Row Y1 + 60 is crossed by the background's line, row Y1 + 120 by the clip's.
    EXPECT_EQ(red_at(Y1 + 60), r.bg);
    EXPECT_EQ(red_at(Y1 + 120), r.clip);
    EXPECT_EQ(outside(b.get()), 0);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits only, as gtest demands.
INSTANTIATE_TEST_SUITE_P(Rows, ClipTransitionPosition, ::testing::ValuesIn(kPositions),
                         [](const ::testing::TestParamInfo<PositionRow> &i) { return std::string(i.param.name); });

TEST_F(ClipTransitionIndicator, RangesHeldOnTheLine)
{
    // Negative and huge frame numbers: the ranges stay on the time line.
    auto b = indicator(40);
    box_kit::set(b.get(), 2, "-5000");
    box_kit::set(b.get(), 3, "99999999999");
    box_kit::set(b.get(), 1, "5000");
    // Puts the position at 3 * 189 / 7 = 81, away from the bar ends that are checked.
    box_kit::set(b.get(), 4, "3");
    box_kit::set(b.get(), 18, "7");
    st_drw_me_misc_cliptrans_indicator(b.get());
    EXPECT_EQ(bar(Y1 + 75), std::make_pair(0, 190));
    // Start 5000 and stop 5040 both lie beyond the rate of 7 and are held at 189, which leaves a
    // bar two columns wide at the end of the line.
    EXPECT_EQ(bar(Y1 + 115), std::make_pair(189, 190));
    EXPECT_EQ(scr.pixel(X1 + 90, Y1 + 80), Black);
    EXPECT_EQ(scr.pixel(X1 + 286, Y1 + 80), Black);
    // Stop before start: no range.
    box_kit::paint_marker();
    auto c = indicator(40);
    box_kit::set(c.get(), 2, "60");
    box_kit::set(c.get(), 3, "10");
    box_kit::set(c.get(), 18, "100");
    st_drw_me_misc_cliptrans_indicator(c.get());
    EXPECT_EQ(bar(Y1 + 75).first, -1);
    EXPECT_EQ(outside(c.get()), 0);
}

// One unreadable or extreme value: the table row of the box, the value's position k, its text, and
// a part of the log line expected. An empty log text means the log is not looked at.
struct BadValue {
    const char *name;
    int box, k;
    std::string value;
    const char *log;
};
// "-30" is a proper number and so expects no log line, while "30x" is refused as a whole and not
// read as 30. The thumbnails are 40 characters long, with bit 7 set on the first.
const BadValue kBadValues[] = {
    {"IndicatorCurrentEmpty", 2, 4, "", "value 4 \"\" is no number"},
    {"IndicatorStartNotANumber", 2, 2, "12:00:00:00", "value 2 \"12:00:00:00\" is no number"},
    {"IndicatorRateNegative", 2, 18, "-30", ""},
    {"IndicatorStopHuge", 2, 3, "123456789012", "value 3 \"123456789012\" held at 99999999"},
    {"IndicatorRateTrailingText", 2, 18, "30x", "value 18 \"30x\" is no number"},
    {"BackgroundStopNotANumber", 0, 14, "abc", "value 14 \"abc\" is no number"},
    {"ClipThumbnailForty", 1, 1, std::string("\xC3") + std::string(39, 'L'), "longer than 31 characters"},
    {"IndicatorThumbnailForty", 2, 5, std::string("\xC3") + std::string(39, 'L'), "longer than 31 characters"},
};

class ClipTransitionBad : public ClipTransitionIndicator, public ::testing::WithParamInterface<BadValue> {};

TEST_P(ClipTransitionBad, LoggedAndKeptInTheBox)
{
    const BadValue &r = GetParam();
    auto b = indicator(40);
    // indicator() was called for the clip it registers; its box gives way to the one under test.
    b = box(r.box);
    box_kit::set(b.get(), r.box == 0 ? 9 : 0, "FM1&2");
    // Gives each box what it needs to draw at all: the Wipe type on for the background, the clip's
    // thumbnail at value 1 or 5 for the other two.
    box_kit::set(b.get(), r.box == 0 ? 4 : r.box == 1 ? 1 : 5, r.box == 0 ? "true" : thumb("MCL0001"));
    // Fills the remaining numbers with a readable "10", so that a log line can only stem from
    // value k. In the background box value 4 is the Wipe flag and stays "true".
    for (int k : {1, 2, 3, 4, 6, 7, 14, 18})
        if (r.box != 1 && k != r.k)
            box_kit::set(b.get(), k, r.box == 0 && k == 4 ? "true" : "10");
    // Set last, because k may be the thumbnail given above.
    box_kit::set(b.get(), r.k, r.value);
    EXPECT_EQ(b->draw(b.get()), 0);
    EXPECT_EQ(outside(b.get()), 0);
    if (r.log[0]) {
        EXPECT_NE(log().find(r.log), std::string::npos) << log();
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ClipTransitionBad, ::testing::ValuesIn(kBadValues),
                         [](const ::testing::TestParamInfo<BadValue> &i) { return std::string(i.param.name); });

TEST_F(ClipTransition, Readers)
{
    char name[32];
    // The literal is split because a hex escape takes in every hex digit after it: "\xCDCL" would
    // read the C as part of the number.
    EXPECT_EQ(cliptrans::clip_name("\xCD" "CL0001", name), 1);
    EXPECT_STREQ(name, "MCL0001");
    // Without bit 7 the answer is 0 and the buffer is emptied, so a name from an earlier call does
    // not linger. Empty and null texts count as no clip too.
    EXPECT_EQ(cliptrans::clip_name("MCL0001", name), 0);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(cliptrans::clip_name("", name), 0);
    EXPECT_EQ(cliptrans::clip_name(nullptr, name), 0);
    std::string forty = std::string("\xC1") + std::string(39, 'x');
    EXPECT_EQ(cliptrans::clip_name(forty.c_str(), name), 1);
    // The buffer holds 31 characters and the closing null, so the name is cut to "A" and 30 of the
    // 39 x's; it still counts as a clip.
    EXPECT_EQ(std::string(name), "A" + std::string(30, 'x'));
    EXPECT_EQ(cliptrans::pair_of("FM1&2"), 0);
    EXPECT_EQ(cliptrans::pair_of("FM7&8"), 3);
    // The whole text must match: a trailing space already makes it no pair.
    EXPECT_EQ(cliptrans::pair_of("FM7&8 "), -1);
    EXPECT_EQ(cliptrans::pair_of("Off"), -1);
    EXPECT_STREQ(cliptrans::pair_caption(2), "FM5&6 Clip");
    int32_t n;
    // Returns 0 for a number taken as it stands, 1 for one held at plus or minus 99999999, and -1
    // for text that is no number, including a lone sign or a leading space.
    EXPECT_EQ(cliptrans::read_number("1500", &n), 0);
    EXPECT_EQ(n, 1500);
    EXPECT_EQ(cliptrans::read_number("-7", &n), 0);
    EXPECT_EQ(n, -7);
    EXPECT_EQ(cliptrans::read_number("", &n), -1);
    EXPECT_EQ(cliptrans::read_number("-", &n), -1);
    EXPECT_EQ(cliptrans::read_number(" 5", &n), -1);
    EXPECT_EQ(cliptrans::read_number("-999999999999", &n), 1);
    EXPECT_EQ(n, -99999999);
    EXPECT_EQ(cliptrans::line_offset(50, 100), 94);
    EXPECT_EQ(cliptrans::line_offset(-1, 100), 0);
    EXPECT_EQ(cliptrans::line_offset(99999999, 1), 189);
    // 99999999 * 189 does not fit in 32 bits, so the product has to be formed in a wider type to
    // come out at 189.
    EXPECT_EQ(cliptrans::line_offset(99999999, 99999999), 189);
    // A rate of zero or below gives offset 0 and is not divided by.
    EXPECT_EQ(cliptrans::line_offset(5, 0), 0);
    EXPECT_EQ(cliptrans::line_offset(5, -3), 0);
    // Arguments are current, rate, reversed, and whether a current equal to the rate counts as 0.
    // So 100 of 100 gives 0 forward and 100 - 0 = 100 reversed; without the last flag 100 stays
    // 100, and 30 reversed is 70.
    EXPECT_EQ(cliptrans::line_position(100, 100, false, true), 0);
    EXPECT_EQ(cliptrans::line_position(100, 100, false, false), 100);
    EXPECT_EQ(cliptrans::line_position(100, 100, true, true), 100);
    EXPECT_EQ(cliptrans::line_position(30, 100, true, false), 70);
}

TEST_F(ClipTransition, ReferenceThreeBoxes)
{
    // The picture compared holds the program's own wipe pattern, so the pictures must be loaded
    // before the boxes are drawn.
    load_pictures();
    clip_of(1500);
    // The gaps between the boxes belong to the compared area and would otherwise show the marker.
    TDL_FillRectS(0, 0, 799, 599, Black);
    auto bk = box(0), cl = box(1), in = box(2);
    box_kit::set(bk.get(), 9, "FM1&2");
    box_kit::set(bk.get(), 4, "true");
    box_kit::set(bk.get(), 7, "3");
    box_kit::set(bk.get(), 12, "true");
    box_kit::set(bk.get(), 6, "30");
    box_kit::set(bk.get(), 14, "90");
    box_kit::set(cl.get(), 0, "FM1&2");
    box_kit::set(cl.get(), 1, thumb("MCL0001"));
    box_kit::set(cl.get(), 9, "true");
    box_kit::set(in.get(), 0, "FM1&2");
    box_kit::set(in.get(), 5, thumb("MCL0001"));
    box_kit::set(in.get(), 1, "100");
    box_kit::set(in.get(), 2, "30");
    box_kit::set(in.get(), 3, "90");
    box_kit::set(in.get(), 4, "40");
    // At 40 of 1200 the background line stands at 40 * 189 / 1200 = 6, and the reversed clip's at
    // 1160 * 189 / 1200 = 182, so the picture shows the two lines well apart.
    box_kit::set(in.get(), 18, "1200");
    box_kit::set(in.get(), 13, "true");
    box_kit::set(in.get(), 15, "true");
    for (auto *b : {bk.get(), cl.get(), in.get()})
        b->draw(b);
    EXPECT_EQ(box_kit::compare_ref(scr, "cliptrans", 112, 81, 684, 246), 0);
}

} // namespace
