// The colour checker page: its creation (pictures, local notifications of
// the option buttons, knob values), the option selectors and knobs, and the
// sample boxes with the display options.
#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/colorchecker/colorchecker.h"
#include "qx2/pages/colorchecker/colorchecker_local.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Drives the colour checker page through its message procedure and checks the option globals, the
// knob values, the log and the pixels of the sample boxes. A fresh log under a temporary root
// records the local notifications, which the tests read back from a remembered offset. Boxes carry
// a redraw flag: tests clear it, send a message and look whether it was set again. Pixels change
// only on a tick, so a test ticks between a change and reading the screen. Options, pictures and
// page state are globals, hence the resets on both sides of a test.
class ColorChecker : public ::testing::Test {
protected:
    void SetUp() override
    {
        // PANEL_ROOT has to be set before Log_Init, so that the log lands in the temporary root
        // from which log() reads it.
        setenv("PANEL_ROOT", root_.path().c_str(), 1);
        GL_LogFileName[0] = 0;
        Log_Init("/var/log2/qx2.log", 1000000);
        Log_SetLevel(0);
        menu_kit::reset_runtime();
        Objects_Reset();
        GL_NowPage = 0;
    }
    void TearDown() override
    {
        Objects_Reset();
        menu_kit::reset_runtime();
        GFX_Reset();
        GL_NowPage = 0;
        Log_Init(nullptr, 1000000);
        unsetenv("PANEL_ROOT");
    }
    // The generated pictures; or, with `without` given, a folder of our own
    // that lacks that one pattern.
    static bool graphics(int without = 0)
    {
        // Zero stands for no pattern left out, so the complete set of pictures is linked.
        if (!without)
            return menu_kit::link_graphics();
        GFX_Reset();
        std::string data = menu_kit::data_dir() + "/graphics";
        // The folders are made in the working directory, and mkdir fails if they already exist, so
        // a second call in the same place returns false.
        if (mkdir("graphics", 0755) != 0 || mkdir("graphics/ptn", 0755) != 0)
            return false;
        if (symlink((data + "/tst_image.png").c_str(), "graphics/tst_image.png") != 0)
            return false;
        for (int n : {1, 1005, 1101}) {
            // The skipped pattern gets no link, so loading it fails while its neighbours load:
            // graphics(1005) still links 1 and 1101.
            if (n == without)
                continue;
            std::string f = "/ptn/" + std::to_string(n) + ".png";
            if (symlink((data + f).c_str(), ("graphics" + f).c_str()) != 0)
                return false;
        }
        return true;
    }
    static int show() { return CreatePage(0x77770000); }
    static void tick() { SendMessage(MSG_TICK, 0, 0, 0, 0); }
    // Calls the page procedure directly with the path a button would send, so no touch position or
    // button state is involved.
    static void select(const char *path) { pc_bg_colorchecker_proc(LMSG_BTNSEL, MsgArg(path), 0, 0, 0); }
    static void knob(int id, int v) { pc_bg_colorchecker_proc(LMSG_KNOBVAR, id, v, 0, 0); }
    std::string log() const { return root_.read("/var/log2/qx2.log"); }
    // The LOCAL lines given to the page's buttons since `from`.
    std::vector<std::string> local_lines(size_t from) const
    {
        std::vector<std::string> out;
        std::string l = log().substr(from);
        // The prefix "LOCAL: " is 7 characters long. For "LOCAL: AB" and a line end, p is 0 and e
        // is 9, so the text kept starts at 7 and is 9 - 0 - 7 = 2 characters long.
        for (size_t p = 0; (p = l.find("LOCAL: ", p)) != std::string::npos;) {
            size_t e = l.find_first_of("\r\n", p);
            out.push_back(l.substr(p + 7, e == std::string::npos ? std::string::npos : e - p - 7));
            // A last line without a line end moves p to the end of the text, where the next search
            // finds nothing and the loop stops.
            p = e == std::string::npos ? l.size() : e;
        }
        return out;
    }
    static bool all_boxes_due()
    {
        int n = 0;
        for (const StatusBox *b; (b = ST_GetBox(n)); n++)
            if (!b->redraw)
                return false;
        // The count matters as well as the flags: without it a page with no boxes would pass as
        // fully due.
        return n == 12;
    }
    static void clear_due()
    {
        // ST_GetBox hands out const boxes, so the cast is needed to clear the flag. Afterwards a
        // set flag can only come from what the test did next.
        for (int n = 0; const StatusBox *b = ST_GetBox(n); n++)
            const_cast<StatusBox *>(b)->redraw = 0;
    }
    uint32_t px(int x, int y) const { return screen_.pixel(x, y); }

    testsupport::TempRoot root_;
    menu_kit::Screen screen_;
};

TEST_F(ColorChecker, CreationTellsTheButtonsTheOptionsAndSetsTheKnobs)
{
    ASSERT_TRUE(graphics());
    // Two options on and two off, with a different number for each knob, so that a swapped button
    // or knob shows up. The -5 also checks that a negative offset keeps its sign.
    inven = 1;
    s_font = 1;
    bgc_red = 12;
    bgc_green = 34;
    bgc_blue = 56;
    gry_rat = 78;
    dbpost_x = -5;
    dbpost_y = 9;
    // Taken just before the page is created, so lines logged earlier are left out of the
    // comparison.
    size_t from = log().size();
    ASSERT_EQ(show(), 0);
    EXPECT_EQ(local_lines(from),
              (std::vector<std::string>{"LOCAL@Background Color#false", "LOCAL@Display Invert#true",
                                        "LOCAL@Display Grayout#false", "LOCAL@Display Small Font#true"}));
    EXPECT_EQ(NB_GetVar(1), 12);
    EXPECT_EQ(NB_GetVar(2), 34);
    EXPECT_EQ(NB_GetVar(3), 56);
    EXPECT_EQ(NB_GetVar(4), 78);
    EXPECT_EQ(NB_GetVar(17), -5);
    EXPECT_EQ(NB_GetVar(18), 9);
    EXPECT_NE(checker::tst_bmp, nullptr);
    EXPECT_NE(checker::tst_bmp_pattern1, nullptr);
    EXPECT_NE(checker::tst_bmp_pattern2, nullptr);
    EXPECT_NE(checker::tst_bmp_pattern3, nullptr);
    EXPECT_EQ(pc_bg_colorchecker_create(0), 1);
}

TEST_F(ColorChecker, EachSelectorTogglesItsOptionTellsItsButtonAndRedrawsEveryBox)
{
    ASSERT_TRUE(graphics());
    ASSERT_EQ(show(), 0);
    struct Row {
        const char *path;
        int *option;
        const char *on, *off;
    } rows[] = {
        {"LOCAL@Background Color", &bgcen, "LOCAL@Background Color#true", "LOCAL@Background Color#false"},
        {"LOCAL@Display Invert", &inven, "LOCAL@Display Invert#true", "LOCAL@Display Invert#false"},
        {"LOCAL@Display Grayout", &gryen, "LOCAL@Display Grayout#true", "LOCAL@Display Grayout#false"},
        {"LOCAL@Display Small Font", &s_font, "LOCAL@Display Small Font#true", "LOCAL@Display Small Font#false"},
    };
    // The first select takes the option from 0 to 1 and the second back to 0, so the next row
    // starts with the four options off.
    for (const Row &r : rows) {
        SCOPED_TRACE(r.path);
        clear_due();
        size_t from = log().size();
        select(r.path);
        EXPECT_EQ(*r.option, 1);
        // Comparing the whole list also proves that no other button was told.
        EXPECT_EQ(local_lines(from), std::vector<std::string>{r.on});
        EXPECT_TRUE(all_boxes_due());
        from = log().size();
        select(r.path);
        EXPECT_EQ(*r.option, 0);
        EXPECT_EQ(local_lines(from), std::vector<std::string>{r.off});
    }
    // Only the exact paths count.
    clear_due();
    // The near misses are a longer path, a cut-off one, one without the LOCAL@ prefix and one in
    // lower case.
    size_t from = log().size();
    for (const char *p : {"LOCAL@Background Color@Red", "LOCAL@Display", "Background Color", "LOCAL@display invert"})
        select(p);
    // The options are 0 or 1 here, so a sum of 0 means that none was switched on.
    EXPECT_EQ(bgcen + inven + gryen + s_font, 0);
    EXPECT_EQ(local_lines(from), std::vector<std::string>{});
    EXPECT_FALSE(all_boxes_due());
}

TEST_F(ColorChecker, KnobsSetColourOpacityAndOffsetAndRedrawEveryBox)
{
    ASSERT_TRUE(graphics());
    ASSERT_EQ(show(), 0);
    struct Row {
        int knob, value;
        int *var;
    } rows[] = {{1, 200, &bgc_red}, {2, 100, &bgc_green}, {3, 50, &bgc_blue},
                {4, 120, &gry_rat}, {17, -20, &dbpost_x}, {18, 10, &dbpost_y}};
    for (const Row &r : rows) {
        clear_due();
        knob(r.knob, r.value);
        EXPECT_EQ(*r.var, r.value) << r.knob;
        EXPECT_TRUE(all_boxes_due()) << r.knob;
    }
    clear_due();
    // These ids lie just outside the accepted ones, 1 to 4 and 17 to 18, and must leave the boxes
    // alone.
    for (int other : {0, 5, 16, 19, -1})
        knob(other, 7);
    // A valid knob id and value under a different message number must be ignored too: bgc_red
    // keeps the 200 from the first row instead of becoming 9.
    pc_bg_colorchecker_proc(0x10000004, 1, 9, 0, 0);
    EXPECT_FALSE(all_boxes_due());
    EXPECT_EQ(bgc_red, 200);
}

// A value entered in the value window reaches the page as a local message;
// the page answers it on the knob, which a local knob leaves to its page.
class ColorCheckerKnobAnswer : public ColorChecker {};

TEST_F(ColorCheckerKnobAnswer, EnteredValueStaysOnTheKnob)
{
    ASSERT_TRUE(graphics());
    ASSERT_EQ(show(), 0);
    struct Row {
        int knob;
        double entered;
        int *var;
    } rows[] = {{1, 128, &bgc_red}, {2, 64, &bgc_green}, {3, 255, &bgc_blue},
                {4, 10, &gry_rat},  {17, -20, &dbpost_x}, {18, 30, &dbpost_y}};
    for (const Row &r : rows) {
        ASSERT_EQ(NB_SendValue2(r.knob, r.entered), 0) << r.knob;
        // The entered values are whole numbers, so the cast to int loses nothing and both checks
        // can ask for equality.
        EXPECT_EQ(*r.var, static_cast<int>(r.entered)) << r.knob;
        EXPECT_EQ(NB_GetVar(r.knob), r.entered) << r.knob;
    }
}

TEST_F(ColorChecker, GreyOutWithoutBackgroundVeilsEveryBoxBelowItsCaptionInBlack)
{
    ASSERT_TRUE(graphics());
    ASSERT_EQ(show(), 0);
    tick();
    // Sample 1's centre square outline at its left edge, below the caption.
    uint32_t plain = px(126, 75 + 40);
    EXPECT_EQ(plain, 0xFFFFFFu);
    select("LOCAL@Display Grayout");
    // No knob was moved, so this is the opacity the page starts with, and the limits below are
    // worked out from it.
    EXPECT_EQ(gry_rat, 200);
    tick();
    // White under black at 200 of 255: about a fifth of white.
    uint32_t veiled = px(126, 75 + 40);
    // 255 * (255 - 200) / 255 leaves 55, or 0x37, which lies between 0x20 and 0x40. The margin
    // allows for rounding in the blend.
    EXPECT_LT(veiled & 0xFF, 0x40u);
    EXPECT_GT(veiled & 0xFF, 0x20u);
    // The caption row stays unveiled.
    int white_caption = 0;
    // Box 1 covers 100,75 to 199,164. The scan starts 3 pixels in, past the frame, and stops above
    // the veil.
    for (int x = 103; x < 196; x++)
        for (int y = 78; y < 93; y++)
            white_caption += px(x, y) == 0xFFFFFF;
    EXPECT_GT(white_caption, 0);
    // Every box gets the veil: box 12's text is dimmed too.
    for (int x = 603; x < 697; x++)
        for (int y = 165 + 25; y < 251; y++)
            ASSERT_NE(px(x, y), 0xFFFFFFu) << x << "," << y;
}

TEST_F(ColorChecker, Knob18At10MovesTheVeilAndThePicturesDown)
{
    ASSERT_TRUE(graphics());
    ASSERT_EQ(show(), 0);
    tick();
    // Box 7 (100, 165) shows tst_image at 20, 20: its white top-left corner.
    const int bx = 100, by = 165;
    EXPECT_EQ(px(bx + 20, by + 20), 0xFFFFFFu);
    // Sets dbpost_y to 10, so the picture's top row moves from by + 20 to by + 30. Row 29 must
    // then be black, and so must row 20, where the old picture has to be wiped by the redraw.
    knob(18, 10);
    tick();
    EXPECT_EQ(px(bx + 20, by + 30), 0xFFFFFFu);
    EXPECT_EQ(px(bx + 20, by + 29), 0x000000u);
    EXPECT_EQ(px(bx + 20, by + 20), 0x000000u);
    // The veil follows: it starts at row 29 and covers the moved picture.
    select("LOCAL@Display Grayout");
    tick();
    uint32_t veiled = px(bx + 20, by + 30);
    EXPECT_NE(veiled, 0xFFFFFFu);
    EXPECT_LT(veiled & 0xFF, 0x40u);
    // With knob 18 at -10 the veil starts at row 9 and dims the caption.
    auto caption_white = [&] {
        int n = 0;
        for (int x = bx + 3; x < bx + 97; x++)
            for (int y = by + 3; y < by + 19; y++)
                n += px(x, y) == 0xFFFFFF;
        return n;
    };
    // Counted while the veil starts at row 29, clear of the caption in rows 3 to 18. At -10 the
    // start is 19 - 10 = 9, so the lower caption rows lose their pure white.
    int with_caption = caption_white();
    EXPECT_GT(with_caption, 0);
    knob(18, -10);
    tick();
    EXPECT_LT(caption_white(), with_caption);
}

TEST_F(ColorChecker, MissingPattern1005KeepsNoPictureAndTheCaptionStillDraws)
{
    ASSERT_TRUE(graphics(1005));
    ASSERT_EQ(show(), 0);
    EXPECT_EQ(checker::tst_bmp_pattern2, nullptr);
    EXPECT_NE(checker::tst_bmp_pattern1, nullptr);
    EXPECT_NE(checker::tst_bmp_pattern3, nullptr);
    // The failure is reported with the relative path, and page creation still returns 0.
    EXPECT_NE(log().find("Can't load graphics file: [graphics/ptn/1005.png]"), std::string::npos);
    tick();
    // Box 5 (500, 75): caption pixels white, no picture at 20, 20.
    int caption = 0;
    for (int x = 503; x < 596; x++)
        for (int y = 78; y < 93; y++)
            caption += px(x, y) == 0xFFFFFF;
    EXPECT_GT(caption, 0);
    int picture = 0;
    // Covers the area where box 5 would show its pattern; a single pixel that is not black counts
    // as a picture.
    for (int x = 520; x < 580; x++)
        for (int y = 95; y < 140; y++)
            picture += px(x, y) != 0;
    EXPECT_EQ(picture, 0);
    // Box 4 has its picture.
    int shown = 0;
    // The same area one box to the left is the control: it shows that a loaded pattern does put
    // pixels there.
    for (int x = 420; x < 480; x++)
        for (int y = 95; y < 140; y++)
            shown += px(x, y) != 0;
    EXPECT_GT(shown, 0);
}

TEST_F(ColorChecker, LeavingAndComingBackDoesNotLoadThePicturesAgain)
{
    ASSERT_TRUE(graphics());
    ASSERT_EQ(show(), 0);
    // Four loads: tst_image and the three patterns.
    EXPECT_EQ(checker::LoadCount, 4);
    SDL_Surface *first = checker::tst_bmp;
    ASSERT_EQ(CreatePage(0x77770000), 0);
    ASSERT_EQ(show(), 0);
    EXPECT_EQ(checker::LoadCount, 4);
    // The same pointer shows that the first surface was kept and not replaced by a new one.
    EXPECT_EQ(checker::tst_bmp, first);
    ColorChecker_Reset();
    EXPECT_EQ(checker::tst_bmp, nullptr);
    EXPECT_EQ(checker::LoadCount, 0);
}

TEST_F(ColorChecker, FillerBoxDrawsItsFrameWithoutCaption)
{
    StatusBox box{};
    box.x1 = 300;
    box.y1 = 300;
    box.x2 = 399;
    box.y2 = 389;
    // Paints the place in another colour first, so the black found later must have been drawn by
    // the filler and not left over from an empty screen.
    TDL_FillRectS(300, 300, 399, 389, 0x123456);
    // With the background option on and red at 255 the inside still has to be black, so the filler
    // does not follow the background colour.
    bgcen = 1;
    bgc_red = 255;
    EXPECT_EQ(st_drw_status_dummy(&box), 0);
    // The frame is 3 pixels wide: 300 is its outer edge, 302 its inner one, and the inside runs
    // from 303 to 396 across.
    EXPECT_EQ(px(300, 300), 0x100E18u);
    EXPECT_EQ(px(302, 302), 0x4D4D4Du);
    EXPECT_EQ(px(350, 310), 0x000000u);
    for (int x = 303; x < 397; x++)
        for (int y = 303; y < 387; y++)
            ASSERT_EQ(px(x, y), 0u);
    EXPECT_EQ(st_drw_status_dummy(nullptr), 0);
}

// The twelve sample boxes: two rows of six 100 x 90 boxes from 100,75, the
// first seven of id 1 and the last five of id 153, each drawn by its own
// sample callback and carrying exactly one template, an empty one.
TEST_F(ColorChecker, SampleTableHoldsTwelveBoxesWithOneEmptyTemplateEach)
{
    // In table order, so draws[n] belongs to entry n; swapping two entries in the table breaks the
    // test.
    const StDrwFn draws[12] = {st_drw_status_image,  st_drw_status_string_type,      st_drw_status_value_type,
                               st_drw_put_bmp_ptn1,  st_drw_put_bmp_ptn2,            st_drw_put_bmp_ptn3,
                               st_drw_status_bmp,    st_drw_status_string_type_wide, st_drw_test_1,
                               st_drw_test_2,        st_drw_test_3,                  st_drw_test_4};
    int n = 0;
    for (const StatusDef *d = st_bg_colorchecker; d->id > 0; d++, n++) {
        // Stops the test before draws is read past its end if the table grows or loses its end
        // mark.
        ASSERT_LT(n, 12);
        SCOPED_TRACE(n);
        // Entry 7, for example, has id 153 and starts at x = 100 + 100 * 1 = 200 and y = 75 + 90 *
        // 1 = 165.
        EXPECT_EQ(d->id, n < 7 ? 1 : 153);
        EXPECT_EQ(d->x1, 100 + 100 * (n % 6));
        EXPECT_EQ(d->y1, 75 + 90 * (n / 6));
        EXPECT_EQ(d->x2, d->x1 + 99);
        EXPECT_EQ(d->y2, d->y1 + 89);
        EXPECT_EQ(d->draw, draws[n]);
        ASSERT_NE(d->command[0], nullptr);
        EXPECT_STREQ(d->command[0], "");
        for (int k = 1; k < 50; k++)
            EXPECT_EQ(d->command[k], nullptr) << k;
        EXPECT_EQ(d->jump_page, 0u);
    }
    EXPECT_EQ(n, 12);
    // The end mark: loops over the table run while the id is above 0.
    EXPECT_EQ(st_bg_colorchecker[12].id, -1);
}

} // namespace
