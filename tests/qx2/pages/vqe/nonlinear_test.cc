// Non-linear type grid and corner pinning: touches, puts, tallies and page jumps.
#include "qx2/pages/vqe/vqe_nonlinear.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "tests/qx2/support/nonlinear_page_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
// The hex digits of a page id read like a decimal page number: 0x41410000 is 4141.0000, and the
// grid's parameter pages share its upper half.
constexpr uint32_t Grid = 0x41410000, CornerPin = 0x41420000;
const char *const TypePath = "VQE@Non Linear@Type";

// Builds the line a peer would report, path and value joined by "#". An empty type gives "VQE@Non
// Linear@Type#", the tally for switched off.
std::string tally(const std::string &type) { return std::string(TypePath) + "#" + type; }

// Keeps the put lines in the order sent and drops the rest, such as add and remove lines and puts
// below TopMenu@. Comparing the result with a whole list therefore also catches an extra or
// repeated put.
Lines puts(const Lines &lines)
{
    Lines out;
    for (const std::string &l : lines)
        if (l.rfind("put ", 0) == 0 && l.rfind("put TopMenu@", 0) != 0)
            out.push_back(l);
    return out;
}

int count(const std::string &text, const std::string &what)
{
    int n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1))
        n++;
    return n;
}

// Drives the grid through touches, ticks and tallies and reads the outcome from globals: the
// NonLinear cell table, NonLinearSelected for the type put but not yet confirmed, and
// GL_CreatePage for the page asked for, with 0 meaning none. Several tests set GL_CreatePage back
// to 0 themselves before looking for a new request.
class NonLinearPage : public nonlinear_page_kit::Fixture {
protected:
    // A failed ASSERT here returns from this helper alone; the calling test carries on after it.
    void open_grid()
    {
        ASSERT_EQ(open(Grid), Grid);
        tick();
    }
    // Touches the middle of a cell by its table row. Row 0 spans 138..207 by 103..175, so the
    // touch lands on (172, 139).
    static void touch_row(int row) { touch((vqe_nonlinear_x1(row) + vqe_nonlinear_x2(row)) / 2,
                                           (vqe_nonlinear_y1(row) + vqe_nonlinear_y2(row)) / 2); }
    // Returns the selected rows in ascending order, so comparing with {0} proves both that row 0
    // is lit and that no other row is.
    static std::vector<int> lit()
    {
        std::vector<int> out;
        for (int r = 0; r < kNonLinearRows; r++)
            if (NonLinear[r].selected)
                out.push_back(r);
        return out;
    }
};

// The cell table row by row: caption, picture, type and page as the grid
// lists them.
struct CellRow {
    int row;
    // The caption may hold a line break or a hyphen for the button, while the type is the plain
    // text used in puts and tallies: row 14 shows "Kaleido-\nscope" and sends "Kaleidoscope".
    const char *caption, *picture, *type;
    // The last digits count in decimal although the constant is hex: row 8 has 0x41410009 and row
    // 9 has 0x41410010, not 0x4141000A.
    uint32_t page;
};
// Rows 5, 22, 23 and 28 are blank: no caption, picture or type. Row 29, OFF, has a caption but an
// empty type. That leaves 25 real types, and the tests below tell the three kinds apart by whether
// caption and type are empty.
const CellRow kCells[] = {
    {0, "Wave", "wave", "Wave", 0x41410001},
    {1, "Mosaic\nGlass", "mosaicglass", "Mosaic Glass", 0x41410002},
    {2, "Flag", "flag", "Flag", 0x41410003},
    {3, "Twist", "twist", "Twist", 0x41410004},
    {4, "Ripple", "ripple", "Ripple", 0x41410005},
    {5, "", "", "", 0x41410006},
    {6, "Rings", "rings", "Rings", 0x41410007},
    {7, "Broken\nGlass", "brokenglass", "Broken Glass", 0x41410008},
    {8, "Flying\nBars", "flyingbars", "Flying Bars", 0x41410009},
    {9, "Blind", "blind", "Blind", 0x41410010},
    {10, "Split", "split", "Split", 0x41410011},
    {11, "Split Slide", "splitslide", "Split Slide", 0x41410012},
    {12, "Mirror", "mirror", "Mirror", 0x41410013},
    {13, "Multi\nMirror", "multimirror", "Multi Mirror", 0x41410014},
    {14, "Kaleido-\nscope", "kaleidoscope", "Kaleidoscope", 0x41410015},
    {15, "Lens", "lens", "Lens", 0x41410016},
    {16, "Circle", "circle", "Circle", 0x41410017},
    {17, "Panorama", "panorama", "Panorama", 0x41410018},
    {18, "Page Turn", "pageturn", "Page Turn", 0x41410019},
    {19, "Roll", "roll", "Roll", 0x41410020},
    {20, "Cylinder", "cylinder", "Cylinder", 0x41410021},
    {21, "Sphere", "sphere", "Sphere", 0x41410022},
    {22, "", "", "", 0x41410023},
    {23, "", "", "", 0x41410024},
    {24, "Explosion", "explosion", "Explosion", 0x41410025},
    {25, "Swirl", "swirl", "Swirl", 0x41410026},
    {26, "Melt", "melt", "Melt", 0x41410027},
    {27, "Character\nTrail", "charactertrail", "Character Trail", 0x41410028},
    {28, "", "", "", 0x41410029},
    {29, "OFF", "", "", 0x414100EE},
};

TEST_F(NonLinearPage, CellTableRowByRow)
{
    for (const CellRow &c : kCells) {
        SCOPED_TRACE(c.row);
        const NonLinearCell &n = NonLinear[c.row];
        // EXPECT_STREQ treats a null pointer and "" as different, so the blank cells must hold
        // empty strings rather than null.
        EXPECT_STREQ(n.caption, c.caption);
        EXPECT_STREQ(n.picture_name, c.picture);
        EXPECT_STREQ(n.type, c.type);
        EXPECT_EQ(n.page, c.page);
        EXPECT_EQ(n.flags, 0u);
    }
    // One entry beyond the last cell ends the table with a null caption, which differs from the ""
    // of a blank cell.
    EXPECT_EQ(NonLinear[kNonLinearRows].caption, nullptr);
}

TEST_F(NonLinearPage, CellRectanglesAfterFirstCreate)
{
    open_grid();
    // A 6 by 5 grid of 70 by 73 pixel cells.
    struct Rect {
        int row, x1, y1, x2, y2;
    };
    const Rect kRects[] = {
        {0, 138, 103, 207, 175},  {1, 228, 103, 297, 175},  {5, 588, 103, 657, 175}, {6, 138, 183, 207, 255},
        {11, 588, 183, 657, 255}, {17, 588, 263, 657, 335}, {24, 138, 423, 207, 495}, {29, 588, 423, 657, 495},
    };
    for (const Rect &r : kRects) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(NonLinear[r.row].x1, r.x1);
        EXPECT_EQ(NonLinear[r.row].y1, r.y1);
        EXPECT_EQ(NonLinear[r.row].x2, r.x2);
        EXPECT_EQ(NonLinear[r.row].y2, r.y2);
    }
}

TEST_F(NonLinearPage, SubscribesTheTypeAndRemovesItOnLeaving)
{
    ASSERT_EQ(open(Grid), Grid);
    Lines lines = sent();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "add VQE@Non Linear@Type"), lines.end());
    // Opening another page is what makes the grid drop its subscription.
    open(0x00110000);
    lines = sent();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "remove VQE@Non Linear@Type"), lines.end());
}

TEST_F(NonLinearPage, WaveTouchPutsAndItsTallyOpensThePageOnce)
{
    open_grid();
    // Discards the lines from opening the page, because sent() returns what has gathered since its
    // last call.
    sent();
    touch_row(0);
    EXPECT_EQ(puts(sent()), Lines{"put VQE@Non Linear@Type#Wave"});
    EXPECT_STREQ(NonLinearSelected, "Wave");
    // The touch alone asks for no page; the jump waits until the peer confirms the type.
    EXPECT_EQ(GL_CreatePage, 0u);
    notify(tally("Wave"));
    EXPECT_EQ(GL_CreatePage, 0x41410001u);
    // The confirmation uses up the remembered type, which is why the repeated tally below finds
    // nothing to match.
    EXPECT_STREQ(NonLinearSelected, "");
    EXPECT_EQ(lit(), std::vector<int>{0});
    // A second tally of the same type does not jump again.
    GL_CreatePage = 0;
    notify(tally("Wave"));
    EXPECT_EQ(GL_CreatePage, 0u);
    EXPECT_EQ(lit(), std::vector<int>{0});
}

TEST_F(NonLinearPage, ConfirmedTypeOpensItsParameterPage)
{
    open_grid();
    touch_row(0);
    notify(tally("Wave"));
    ASSERT_TRUE(follow_page_request());
    EXPECT_EQ(GL_NowPage, 0x41410001u);
    EXPECT_EQ(Page->id, 0x41410001u);
}

TEST_F(NonLinearPage, OffPutsAnEmptyType)
{
    open_grid();
    sent();
    touch_row(29);
    // OFF goes out as a put with nothing after the "#", since its type is the empty string.
    EXPECT_EQ(puts(sent()), Lines{"put VQE@Non Linear@Type#"});
}

TEST_F(NonLinearPage, TouchesOnEveryCellEdgeAndBesideIt)
{
    open_grid();
    sent();
    for (const CellRow &c : kCells) {
        SCOPED_TRACE(c.row);
        const NonLinearCell &n = NonLinear[c.row];
        Lines want;
        // One put per corner touched, so four for a captioned cell. OFF counts as captioned and
        // wants four puts with an empty value; a blank cell wants none.
        if (c.caption[0])
            want.assign(4, std::string("put VQE@Non Linear@Type#") + c.type);
        // The four corners belong to the cell.
        touch(n.x1, n.y1);
        touch(n.x2, n.y1);
        touch(n.x1, n.y2);
        touch(n.x2, n.y2);
        EXPECT_EQ(puts(sent()), want);
        // One pixel outside on each side is no cell.
        touch(n.x1 - 1, n.y1);
        // One pixel outside cannot reach a neighbour: 20 pixels separate the columns (208..227
        // after the first) and 7 separate the lines (176..182 after the first).
        touch(n.x2 + 1, n.y2);
        touch(n.x1, n.y1 - 1);
        touch(n.x2, n.y2 + 1);
        EXPECT_EQ(puts(sent()), Lines{});
    }
    // Between and beside the cells.
    const std::pair<int, int> kBeside[] = {{137, 300}, {217, 150}, {170, 179}, {670, 300}, {400, 499}, {300, 102}};
    // In order, the points lie left of the first column, between two columns, between two lines,
    // right of the last column, below the last line and above the first.
    for (auto [x, y] : kBeside) {
        touch(x, y);
        EXPECT_EQ(puts(sent()), Lines{}) << x << "," << y;
    }
    // Many of these touches did put a type, but no tally came back, so no page was requested.
    EXPECT_EQ(GL_CreatePage, 0u);
}

TEST_F(NonLinearPage, TallyFromElsewhereOnlyMovesTheHighlight)
{
    open_grid();
    notify(tally("Flag"));
    EXPECT_EQ(lit(), std::vector<int>{2});
    EXPECT_EQ(GL_CreatePage, 0u);
    // A put of Wave, then the panel changes the type to Sphere first: only
    // the highlight moves; Wave's own tally then opens its page.
    touch_row(0);
    notify(tally("Sphere"));
    EXPECT_EQ(lit(), std::vector<int>{21});
    EXPECT_EQ(GL_CreatePage, 0u);
    notify(tally("Wave"));
    EXPECT_EQ(GL_CreatePage, 0x41410001u);
}

TEST_F(NonLinearPage, BadTypeValuesLightNothingAndJumpNowhere)
{
    open_grid();
    // A put of Wave is left waiting on purpose: a comparison that ignored case, a trailing space
    // or a control character would take one of the bad values as its confirmation and jump.
    touch_row(0);
    const std::string kBad[] = {"wave", "Wave ", "Unknown", std::string(1500, 'W'), "Wave\x01"};
    for (const std::string &v : kBad) {
        // Cuts the trace to 20 characters so that the 1500 character value does not flood the
        // failure message.
        SCOPED_TRACE(v.substr(0, 20));
        notify(tally(v));
        EXPECT_EQ(lit(), std::vector<int>{});
        EXPECT_EQ(GL_CreatePage, 0u);
    }
}

TEST_F(NonLinearPage, EmptyTypeFromElsewhereOpensNoPage)
{
    // The type switched off on the panel while nothing was put here: the
    // pages of the empty cells and of "OFF" do not exist and none is asked
    // for.
    open_grid();
    // Five rows share the empty type, so the tally's text does not say which one is meant.
    notify(tally(""));
    EXPECT_EQ(GL_CreatePage, 0u);
    // Switched off from here: the confirmation asks for the page of the
    // "OFF" cell, which has no row, and the grid stays.
    touch_row(29);
    notify(tally(""));
    // The request must come from row 29. The first row with an empty type is row 5, whose page
    // would be 0x41410006.
    EXPECT_EQ(GL_CreatePage, 0x414100EEu);
    follow_page_request();
    EXPECT_EQ(GL_NowPage, Grid);
}

TEST_F(NonLinearPage, PressedLookLastsOneHundredFiftyMilliseconds)
{
    open_grid();
    touch_row(3);
    EXPECT_EQ(NonLinear[3].countdown, 150);
    tick(100);
    EXPECT_EQ(NonLinear[3].countdown, 50);
    EXPECT_EQ(NonLinear[3].redraw, 0);
    tick(60);
    // 50 ms were left and 60 passed; the countdown stops at 0 instead of going to -10.
    EXPECT_EQ(NonLinear[3].countdown, 0);
    EXPECT_EQ(NonLinear[3].redraw, 0); // drawn on the same tick
}

TEST_F(NonLinearPage, ReferenceChangeAsksForThePageShown)
{
    open_grid();
    lmsg(LMSG_VQEREFCHANGE);
    // The request names the page already open, so following it builds the grid again for the new
    // reference.
    EXPECT_EQ(GL_CreatePage, Grid);
}

// Availability: a reference processor of device type 32 on Ch2 with the
// signal-format flag makes every cell unavailable.
struct AvailRow {
    std::vector<int> models;
    // In the rows below, bit 0x02 goes with the first model: {5, 1} makes the cells unavailable
    // and {1, 5} does not.
    int mask, signal_format;
    bool available;
};
// The unavailable rows combine model 5 in first place, mask 0x02 and the format flag at 1.
// Changing one of the three gives the cells back, and with mask 0x20 they stay available even for
// {5, 5}.
const AvailRow kAvail[] = {
    {{5}, 0x02, 1, false}, {{5}, 0x02, 0, true},   {{5}, 0x01, 1, true},  {{1}, 0x02, 1, true},
    {{0}, 0x02, 1, true},  {{1, 5}, 0x02, 1, true}, {{5, 1}, 0x02, 1, false}, {{5, 1}, 0x20, 1, true},
    {{1, 5}, 0x20, 1, true}, {{5}, 0x00, 1, true}, {{5, 5}, 0x20, 1, true},
};

TEST_F(NonLinearPage, UnavailableCellsPutNothing)
{
    for (const AvailRow &a : kAvail) {
        // Reads models[0], so a row needs at least one model; the calls below pass on no more than
        // two.
        SCOPED_TRACE(::testing::Message() << "mask " << a.mask << " fmt " << a.signal_format << " m0 " << a.models[0]);
        if (a.models.size() == 1)
            nonlinear_page_kit::processors({a.models[0]}, a.mask, a.signal_format);
        else
            nonlinear_page_kit::processors({a.models[0], a.models[1]}, a.mask, a.signal_format);
        open_grid();
        sent();
        touch_row(0);
        touch_row(29);
        // Unavailability also covers OFF: neither the type nor the empty put goes out.
        Lines want = a.available ? Lines{"put VQE@Non Linear@Type#Wave", "put VQE@Non Linear@Type#"} : Lines{};
        EXPECT_EQ(puts(sent()), want);
        EXPECT_EQ(vqe_nonlinear_unavailable(0), a.available ? 0 : 1);
    }
}

TEST_F(NonLinearPage, MissingPictureIsLoggedOnceAndTheCellStaysEmpty)
{
    // A graphics folder whose non-linear pictures lack the wave.
    testsupport::TempRoot work;
    namespace fs = std::filesystem;
    fs::path nl = fs::path(work.path()) / "graphics" / "nonlinear";
    fs::create_directories(nl);
    // Links all other pictures from the real data folder, so the wave is the one file that cannot
    // be loaded.
    for (const auto &e : fs::directory_iterator(menu_kit::data_dir() + "/graphics/nonlinear"))
        if (e.path().filename() != "wave.png")
            fs::create_symlink(e.path(), nl / e.path().filename());
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    // Pictures are opened by a path relative to the working directory, as the logged names show,
    // so the test moves into the temporary folder before the grid loads them.
    ASSERT_EQ(chdir(work.path().c_str()), 0);
    vqe_nonlinear_reset();
    open(Grid);
    tick();
    // Leaving and opening the grid again gives it a second chance to log the missing picture; the
    // count below must still be 1.
    open(0x00110000);
    open(Grid);
    tick();
    // The working directory belongs to the whole process, so it is restored before the checks and
    // before other tests look for their data.
    ASSERT_EQ(chdir(old), 0);
    EXPECT_EQ(count(log(), "Can't load graphics file: [graphics/nonlinear/wave.png]"), 1);
    // The shorter text matches a failure for any picture in the folder, so a total of 1 means the
    // wave's message is the sole one.
    EXPECT_EQ(count(log(), "Can't load graphics file: [graphics/nonlinear/"), 1);
    EXPECT_EQ(NonLinear[0].picture, nullptr);
    EXPECT_NE(NonLinear[1].picture, nullptr);
    // The empty cells and "OFF" have no picture and log nothing.
    EXPECT_EQ(NonLinear[29].picture, nullptr);
    // The cell without picture is still a cell.
    sent();
    touch_row(0);
    EXPECT_EQ(puts(sent()), Lines{"put VQE@Non Linear@Type#Wave"});
}

TEST_F(NonLinearPage, EveryPictureLoads)
{
    open_grid();
    for (const CellRow &c : kCells) {
        SCOPED_TRACE(c.row);
        if (c.picture[0]) {
            ASSERT_NE(NonLinear[c.row].picture, nullptr);
            // Each picture is 54 by 38 pixels and so fits inside the 70 by 73 cell.
            EXPECT_EQ(NonLinear[c.row].picture->w, 54);
            EXPECT_EQ(NonLinear[c.row].picture->h, 38);
        } else {
            EXPECT_EQ(NonLinear[c.row].picture, nullptr);
        }
    }
    EXPECT_EQ(count(log(), "Can't load graphics file"), 0);
}

// ---- corner pinning

TEST_F(NonLinearPage, CornerPinningGreysAllForModelsZeroAndThree)
{
    struct Row {
        int model, mask;
        bool all_grey;
    };
    // Model 0 appears twice: with a reference bit set all buttons are grey, with mask 0 they are
    // not.
    const Row kRows[] = {{0, 0x01, true}, {3, 0x01, true}, {1, 0x01, false}, {2, 0x01, false},
                         {4, 0x01, false}, {5, 0x01, false}, {0, 0x00, false}};
    for (const Row &r : kRows) {
        SCOPED_TRACE(::testing::Message() << "model " << r.model << " mask " << r.mask);
        nonlinear_page_kit::processors({r.model}, r.mask);
        // JXR-6444 alone hides the page: two processors, the second of
        // another type, keep it.
        if (r.model == 0)
            nonlinear_page_kit::processors({0, 1}, r.mask);
        ASSERT_EQ(open(CornerPin), CornerPin);
        std::vector<int> all = buttons();
        EXPECT_EQ(all, (std::vector<int>{17, 18, 19, 20, 21, 22, 33, 34, 49, 50, 51, 53, 54}));
        // The other branch merely asks that at least one button is not greyed; it does not say
        // which.
        if (r.all_grey)
            EXPECT_EQ(greyed(), all);
        else
            EXPECT_NE(greyed(), all);
    }
}

TEST_F(NonLinearPage, CornerPinningJumpsToTheReferenceProcessorsCombiner)
{
    struct Row {
        int mask;
        uint32_t page;
    };
    // Bits in the low half of the mask lead to 0x42110000 and bits in the high half to 0x42210000.
    // Without a reference no page is requested.
    const Row kRows[] = {{0x01, 0x42110000}, {0x08, 0x42110000}, {0x10, 0x42210000}, {0x80, 0x42210000}, {0, 0}};
    for (const Row &r : kRows) {
        SCOPED_TRACE(r.mask);
        nonlinear_page_kit::processors({1, 1}, r.mask);
        ASSERT_EQ(open(CornerPin), CornerPin);
        // Clears the request left by the previous row; otherwise the mask 0 row would see
        // 0x42210000 and fail.
        GL_CreatePage = 0;
        press("LOCAL@VQE@Non Linear/Corner Pin@ConerPinning@GLBEFF Combiner Priority");
        EXPECT_EQ(GL_CreatePage, r.page);
    }
}

TEST_F(NonLinearPage, CornerPinningButtonTouchReachesThePressHandler)
{
    nonlinear_page_kit::processors({1}, 0x01);
    ASSERT_EQ(open(CornerPin), CornerPin);
    GL_CreatePage = 0;
    // Goes by screen position instead of by path: a point 40 right and 30 below the corner of
    // button 54 must give the same page as the press with mask 0x01 above.
    touch(vqe_cell_x1(54) + 40, vqe_cell_y1(54) + 30);
    EXPECT_EQ(GL_CreatePage, 0x42110000u);
}

TEST_F(NonLinearPage, CornerPinningReferenceChangeAsksFor4142)
{
    nonlinear_page_kit::processors({1}, 0x01);
    ASSERT_EQ(open(CornerPin), CornerPin);
    lmsg(LMSG_VQEREFCHANGE);
    EXPECT_EQ(GL_CreatePage, CornerPin);
}

// ---- page search

TEST_F(NonLinearPage, CornerPinningHiddenOnJxr6444OnlyPanels)
{
    struct Row {
        std::vector<int> models;
        bool found;
    };
    // The page is hidden when all processors are model 0. One processor of another model is enough
    // to keep it, in either position.
    const Row kRows[] = {{{0}, false}, {{0, 0}, false}, {{0, 1}, true}, {{1}, true},
                         {{4}, true},  {{5}, true},     {{4, 0}, true}, {{5, 0}, true}};
    for (const Row &r : kRows) {
        SCOPED_TRACE(r.models[0]);
        if (r.models.size() == 1)
            nonlinear_page_kit::processors({r.models[0]}, 0x01);
        else
            nonlinear_page_kit::processors({r.models[0], r.models[1]}, 0x01);
        EXPECT_EQ(SearchPageTable(CornerPin) != nullptr, r.found);
        // The grid itself is never hidden.
        EXPECT_NE(SearchPageTable(Grid), nullptr);
    }
}

TEST_F(NonLinearPage, ParameterRowsExistForTheTwentyFiveTypes)
{
    nonlinear_page_kit::processors({1}, 0x01);
    for (const CellRow &c : kCells) {
        SCOPED_TRACE(c.row);
        PageTable *row = SearchPageTable(c.page);
        // Both tests are needed: OFF has a caption but no type, and like the blank cells it must
        // have no page row.
        if (c.caption[0] && c.type[0]) {
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->id, c.page);
            EXPECT_STREQ(row->path[0], "VQE");
            EXPECT_STREQ(row->path[1], "Non Linear/Corner Pin");
            EXPECT_STREQ(row->path[2], "Non Linear");
            // The last path element is the type as sent to the peer, without the caption's line
            // break.
            EXPECT_STREQ(row->path[3], c.type);
        } else {
            EXPECT_EQ(row, nullptr);
        }
    }
}

} // namespace
