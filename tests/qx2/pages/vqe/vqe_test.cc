// The effects-processor status boxes: the two large 3D tables, the mode box
// with its item tables and the mode following that feeds it, the four mode
// tables, and the channel usage list with its status-value reader, drawn on
// the synthetic screen and checked by texts and pixels at their places.
#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/colorchecker/colorchecker.h"
#include "qx2/pages/vqe/st_vqe.h"
#include "qx2/pages/vqe/st_vqe_local.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/box_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using box_kit::colour_at;
using box_kit::text_at;

// Dark serves for stripes, outlines and the empty panel's frame alike, so a Dark pixel alone does
// not say which of them was drawn. The tests pair it with a neighbouring pixel that must be black.
constexpr uint32_t Dark = 0x100E18, Orange = 0xE48B1B, Teal = 0x28B9AA, White = 0xFFFFFF;
// Values sent to this path are read as hexadecimal numbers separated by commas: "42,20,0" has the
// same effect as 0x42 and 0x20 written to TrnModeStatus[0][0] and [0][1] by hand.
constexpr const char *ModePath = "VQE@Status@3D Param@Mode Status@Reference";

// Common ground for all tests here. The drawing functions read global settings, so each test
// starts from the same known values and gives the former ones back at the end. Text is checked
// through the recorder hooked into vqest::text_seen, pixels through scr.
class VqeFixture : public ::testing::Test {
protected:
    // Globals are saved before they are overwritten, and the marker is painted last so that it
    // covers whatever the resets may leave on the screen. drawn_inside and drawn_outside count on
    // an untouched marker background.
    void SetUp() override
    {
        menu_kit::reset_runtime();
        Objects_Reset();
        box_kit::texts().clear();
        vqest::text_seen = box_kit::record_text;
        saved_ref_ = SYS_RefSwrType;
        saved_model_ = GL_VqeModel[0];
        saved_kt_[0] = SYS_KeyTransitionPP;
        saved_kt_[1] = SYS_KeyTransitionME1;
        saved_kt_[2] = SYS_KeyTransitionME2;
        saved_kt_[3] = SYS_KeyTransitionME3;
        for (int b = 0; b < 4; b++)
            saved_mp2_[b] = multiprogram2_me[b];
        saved_all_ = GL_AllPageDisplayMode;
        // 0x01 makes the usage list expect its 37-value layout; the tests of the smaller 33-value
        // layout set 0x100 themselves.
        SYS_RefSwrType = 0x01;
        GL_VqeModel[0] = 0;
        SYS_KeyTransitionPP = SYS_KeyTransitionME1 = SYS_KeyTransitionME2 = SYS_KeyTransitionME3 = 0;
        for (int &m : multiprogram2_me)
            m = 0;
        GL_AllPageDisplayMode = 0;
        box_kit::paint_marker();
    }
    // The recorder is unhooked here so that later drawing no longer reaches box_kit. A new test
    // that changes another global must add it both here and in SetUp, or the value leaks into the
    // tests that run after it.
    void TearDown() override
    {
        ST_Create(nullptr, 0);
        vqest::text_seen = nullptr;
        SYS_RefSwrType = saved_ref_;
        GL_VqeModel[0] = saved_model_;
        SYS_KeyTransitionPP = saved_kt_[0];
        SYS_KeyTransitionME1 = saved_kt_[1];
        SYS_KeyTransitionME2 = saved_kt_[2];
        SYS_KeyTransitionME3 = saved_kt_[3];
        for (int b = 0; b < 4; b++)
            multiprogram2_me[b] = saved_mp2_[b];
        GL_AllPageDisplayMode = saved_all_;
        // The mode tests write these two without saving them, so they go back to fixed values: no
        // reference, and all mode words zero.
        StatusRefModule = -1;
        std::memset(TrnModeStatus, 0, sizeof TrnModeStatus);
        Objects_Reset();
        menu_kit::reset_runtime();
    }

    menu_kit::Screen scr;
    box_kit::TestLog log;

private:
    // saved_kt_ is ordered P/P, M/E-1, M/E-2, M/E-3, and saved_mp2_ follows the index of
    // multiprogram2_me.
    int saved_ref_ = 0, saved_model_ = 0, saved_kt_[4] = {}, saved_mp2_[4] = {}, saved_all_ = 0;
};

// ---------------------------------------------------------------- 3D tables

class VqeStatus : public VqeFixture {};

// The draw functions find their values by position, so the order of the command paths is part of
// the contract. A path moved in the table would put a right value in a wrong cell.
TEST_F(VqeStatus, LargeTablesTemplates)
{
    const StatusDef &l = st_vqe_status[0], &g = st_vqe_status[1];
    EXPECT_EQ(l.id, 1);
    EXPECT_EQ(l.x1, 100);
    EXPECT_EQ(l.y1, 75);
    EXPECT_EQ(l.x2, 699);
    EXPECT_EQ(l.y2, 308);
    EXPECT_EQ(l.draw, st_drw_vqe_status_local);
    EXPECT_EQ(l.jump_page, 0u);
    EXPECT_STREQ(l.command[0], "VQE@Status@3D Param@Local@Size@X :-)");
    EXPECT_STREQ(l.command[1], "VQE@Status@3D Param@Local@Size@Y :-)");
    EXPECT_STREQ(l.command[2], "VQE@Status@3D Param@Local@Size@Z");
    EXPECT_STREQ(l.command[3], "VQE@Status@3D Param@Local@Aspect@X");
    EXPECT_STREQ(l.command[7], "VQE@Status@3D Param@Local@Skew@Y");
    EXPECT_STREQ(l.command[33], "VQE@Status@3D Param@Local@Target Loc/Size@X");
    EXPECT_STREQ(l.command[35], "VQE@Status@3D Param@Local@Target Loc/Size@Z");
    // Twelve rows of three axes give 36 paths, and a null ends the list. Row r and axis a sit at 3
    // * r + a: Target Loc/Size is row 11, so its Z is 3 * 11 + 2 = 35.
    EXPECT_EQ(l.command[36], nullptr);
    EXPECT_EQ(g.id, 1);
    EXPECT_EQ(g.x1, 100);
    EXPECT_EQ(g.y1, 315);
    EXPECT_EQ(g.x2, 699);
    EXPECT_EQ(g.y2, 500);
    EXPECT_EQ(g.draw, st_drw_vqe_status_global);
    EXPECT_STREQ(g.command[0], "VQE@Status@3D Param@Global@Size@X :-)");
    EXPECT_STREQ(g.command[1], "VQE@Status@3D Param@Global@Size@Y :-)");
    EXPECT_STREQ(g.command[3], "VQE@Status@3D Param@Global@Source Location@X");
    EXPECT_STREQ(g.command[29], "VQE@Status@3D Param@Global@Target Loc/Size@Z");
    // Ten rows of three axes, so the list ends at 30; the last path, 29, is row 9, axis Z.
    EXPECT_EQ(g.command[30], nullptr);
    // An entry with id -1 closes the table after the two boxes.
    EXPECT_EQ(st_vqe_status[2].id, -1);
}

// Value k belongs to row k / 3 and column k % 3. Its text stands at x1 + 170 + 100 * column and y1
// + 21 + 16 * row: value 7 is row 2, column 1, hence x1 + 270 and y1 + 53.
TEST_F(VqeStatus, LargeLocalTableRowsAndValues)
{
    auto b = box_kit::make_box(st_vqe_status[0]);
    box_kit::set(b.get(), 2, "100.00");   // Size Z
    box_kit::set(b.get(), 7, "-3.25");    // Skew Y
    box_kit::set(b.get(), 35, "0.50");    // Target Loc/Size Z
    EXPECT_EQ(st_drw_vqe_status_local(b.get()), 0);
    int x1 = 100, y1 = 75;
    EXPECT_EQ(text_at(x1 + 30, y1 + 5), "Local");
    EXPECT_EQ(colour_at(x1 + 30, y1 + 5), Orange);
    EXPECT_EQ(text_at(x1 + 190, y1 + 5), "X");
    EXPECT_EQ(text_at(x1 + 290, y1 + 5), "Y");
    EXPECT_EQ(text_at(x1 + 390, y1 + 5), "Z");
    EXPECT_EQ(text_at(x1 + 30, y1 + 21), "Size:");
    EXPECT_EQ(text_at(x1 + 30, y1 + 21 + 16 * 2), "Skew:");
    EXPECT_EQ(text_at(x1 + 30, y1 + 21 + 16 * 11), "Target Loc/Size:");
    EXPECT_EQ(text_at(x1 + 370, y1 + 21), "100.00");
    EXPECT_EQ(text_at(x1 + 270, y1 + 21 + 32), "-3.25");
    EXPECT_EQ(text_at(x1 + 370, y1 + 21 + 176), "0.50");
    // Size X and Y stay empty until their values arrive.
    EXPECT_EQ(text_at(x1 + 170, y1 + 21), "");
    EXPECT_EQ(text_at(x1 + 270, y1 + 21), "");
    // Samples the inside of the empty Size X cell: the stripe shows through, so no glyph was
    // painted there.
    EXPECT_EQ(scr.pixel(x1 + 175, y1 + 24), Dark);
    // Stripes under the even rows, black under the odd ones; the outline.
    EXPECT_EQ(scr.pixel(x1 + 5, y1 + 18), Dark);
    EXPECT_EQ(scr.pixel(x1 + 5, y1 + 35), Dark);
    EXPECT_EQ(scr.pixel(x1 + 5, y1 + 36 + 5), 0x000000u);
    EXPECT_EQ(scr.pixel(x1 + 5, y1 + 18 + 32), Dark);
    EXPECT_EQ(scr.pixel(x1, y1 + 5), Dark);
    EXPECT_EQ(scr.pixel(699, 308), Dark);
    // The twelve rows end well above y 300, so this pixel shows that the rest of the box is filled
    // black instead of keeping the marker.
    EXPECT_EQ(scr.pixel(x1 + 5, 300), 0x000000u);
    EXPECT_EQ(box_kit::drawn_outside(scr, 100, 75, 699, 308), 0);
}

TEST_F(VqeStatus, LargeGlobalTableHasTenRows)
{
    auto b = box_kit::make_box(st_vqe_status[1]);
    box_kit::set(b.get(), 3, "12.00"); // Source Location X
    EXPECT_EQ(st_drw_vqe_status_global(b.get()), 0);
    int x1 = 100, y1 = 315;
    EXPECT_EQ(text_at(x1 + 30, y1 + 5), "Global");
    EXPECT_EQ(text_at(x1 + 30, y1 + 21 + 16), "Source Location:");
    EXPECT_EQ(text_at(x1 + 170, y1 + 21 + 16), "12.00");
    EXPECT_EQ(text_at(x1 + 30, y1 + 21 + 16 * 9), "Target Loc/Size:");
    EXPECT_EQ(text_at(x1 + 30, y1 + 21 + 16 * 10), "<none>");
    EXPECT_FALSE(box_kit::has_text("Aspect:"));
    EXPECT_FALSE(box_kit::has_text("Skew:"));
    EXPECT_EQ(box_kit::drawn_outside(scr, 100, 315, 699, 500), 0);
}

// Uses the longest text tried for a value, 1023 characters, in every cell at once. Without
// clipping per column, the X value would run across Y and Z and out of the box.
TEST_F(VqeStatus, LongValuesStayInTheirColumnsAndBox)
{
    for (int which = 0; which < 2; which++) {
        box_kit::paint_marker();
        auto b = box_kit::make_box(st_vqe_status[which]);
        std::string v(1023, '8');
        for (int k = 0; k < 36; k++)
            box_kit::set(b.get(), k, v);
        // Goes through the function pointer copied from the template, so one loop covers both the
        // local and the global table.
        b->draw(b.get());
        EXPECT_EQ(box_kit::drawn_outside(scr, b->x1, b->y1, b->x2, b->y2), 0) << which;
        // The X column's value is cut before the Y column starts.
        EXPECT_EQ(scr.pixel(b->x1 + 171, b->y1 + 22), White) << which;
        // Offset 268 lies between the end of the X column and the Y text at 270. It must keep the
        // stripe colour, while 271 already shows the next column's first digit.
        EXPECT_EQ(scr.pixel(b->x1 + 268, b->y1 + 22), Dark) << which;
        EXPECT_EQ(scr.pixel(b->x1 + 271, b->y1 + 22), White) << which;
    }
}

// ---------------------------------------------------------------- mode box

struct ModeRow {
    const char *name;
    StDrwFn draw;
    // ref goes to StatusRefModule, mode to TrnModeStatus[0][0] and key to TrnModeStatus[0][1].
    int32_t ref, mode, key;
    const char *heading, *item; // item null: the empty panel; heading null: nothing after the frame
    int first;                  // the item's first value
    // What the draw function returns: 0 for an item and also for the empty panel, -1 when there is
    // no reference.
    int result;
};
// An item's first value is three times its number: Skew is item 5 of the local source table, so it
// starts at 15. The same key 0x20 finds nothing on the global source, which gives the empty panel.
// The row with ref 1 still expects its item although the test fills TrnModeStatus[0] alone.
const ModeRow kModeRows[] = {
    {"LocalSourceSkew", st_drw_vqe_localsrc_status, 0, 0x42, 0x20, "Local Source", "Skew", 15, 0},
    {"GlobalSourceSkewFindsNoItem", st_drw_vqe_glbsrc_status, 0, 0x12, 0x20, "", nullptr, 0, 0},
    {"LocalTargetPers", st_drw_vqe_localtrgt_status, 0, 0x41, 0x80, "Local Target", "Pers", 12, 0},
    {"GlobalTargetLocSize", st_drw_vqe_glbtrgt_status, 1, 0x11, 0x02, "Global Target", "Loc Size", 3, 0},
    {"GlobalSourceAxisLoc", st_drw_vqe_glbsrc_status, 0, 0x12, 0x10, "Global Source", "Axis Loc", 12, 0},
    {"LocalSourceAsp", st_drw_vqe_localsrc_status, 0, 0x42, 0x40, "Local Source", "Asp", 18, 0},
    {"ModeBitsZeroEmptyPanel", st_drw_vqe_localsrc_status, 0, 0x00, 0x01, "", nullptr, 0, 0},
    {"NoReferenceOnlyFrame", st_drw_vqe_localsrc_status, -1, 0x42, 0x20, nullptr, nullptr, 0, -1},
};

class VqeStatusMode : public VqeFixture, public ::testing::WithParamInterface<ModeRow> {};

// All rows borrow the local source box, because the heading and item come from the draw function
// and not from the box's paths. Each value is its own index plus ".5", so the text reveals which
// slot was read: Skew must print 15.5, 16.5 and 17.5.
TEST_P(VqeStatusMode, DrawsItemOrPanel)
{
    const ModeRow &r = GetParam();
    StatusRefModule = r.ref;
    TrnModeStatus[0][0] = r.mode;
    TrnModeStatus[0][1] = r.key;
    auto b = box_kit::make_box(st_vqe_comstatus_localsrc[0]);
    b->draw = r.draw;
    for (int k = 0; k < 21; k++)
        box_kit::set(b.get(), k, std::to_string(k) + ".5");
    EXPECT_EQ(r.draw(b.get()), r.result);
    int x1 = 100, y1 = 75;
    EXPECT_EQ(scr.pixel(x1, y1), Dark); // outline
    // Three outcomes are told apart by the pixel just inside the corner and by the texts. Without
    // a reference the outline is one pixel wide, so that pixel is black; the empty panel's frame
    // is two wide, so it is Dark; an item brings text.
    if (!r.heading) {
        EXPECT_EQ(scr.pixel(x1 + 1, y1 + 1), 0x000000u);
        EXPECT_EQ(scr.pixel(x1 + 50, y1 + 45), 0x000000u);
        EXPECT_TRUE(box_kit::texts().empty());
    } else if (!r.item) {
        // The empty panel: a dark frame two pixels wide, black inside.
        EXPECT_EQ(scr.pixel(x1 + 1, y1 + 1), Dark);
        EXPECT_EQ(scr.pixel(x1 + 98, y1 + 88), Dark);
        EXPECT_EQ(scr.pixel(x1 + 2, y1 + 2), 0x000000u);
        EXPECT_EQ(scr.pixel(x1 + 50, y1 + 45), 0x000000u);
        EXPECT_TRUE(box_kit::texts().empty());
    } else {
        EXPECT_EQ(text_at(x1 + 5, y1 + 8), r.heading);
        EXPECT_EQ(colour_at(x1 + 5, y1 + 8), Orange);
        EXPECT_EQ(text_at(x1 + 9, y1 + 25), r.item);
        EXPECT_EQ(colour_at(x1 + 9, y1 + 25), Teal);
        // A value without a minus sign gets two blanks after the equals sign.
        EXPECT_EQ(text_at(x1 + 13, y1 + 40), "X=  " + std::to_string(r.first) + ".5");
        EXPECT_EQ(text_at(x1 + 13, y1 + 55), "Y=  " + std::to_string(r.first + 1) + ".5");
        EXPECT_EQ(text_at(x1 + 13, y1 + 70), "Z=  " + std::to_string(r.first + 2) + ".5");
        EXPECT_EQ(colour_at(x1 + 13, y1 + 70), White);
    }
    // The box covers 100 by 90 pixels, and all three outcomes have to stay within it.
    EXPECT_EQ(box_kit::drawn_outside(scr, 100, 75, 199, 164), 0);
}

// GoogleTest builds the test name from this string, so each row's name must be unique and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(Rows, VqeStatusMode, ::testing::ValuesIn(kModeRows),
                         [](const ::testing::TestParamInfo<ModeRow> &i) { return std::string(i.param.name); });

// A leading minus takes the place of the two blanks, as in "X=-12.50" against "Y=  12.50". An
// empty value counts as one without a sign, so its label and blanks are still drawn.
TEST_F(VqeStatus, MinusValuesStandRightAfterTheEqualsSign)
{
    auto b = box_kit::make_box(st_vqe_comstatus_localtrgt[0]);
    box_kit::set(b.get(), 0, "-12.50");
    box_kit::set(b.get(), 1, "12.50");
    box_kit::set(b.get(), 2, "");
    EXPECT_EQ(st_drw_vqestatus_value(b.get(), "Loc XYZ", 0, 0), 0);
    EXPECT_EQ(text_at(113, 115), "X=-12.50");
    EXPECT_EQ(text_at(113, 130), "Y=  12.50");
    EXPECT_EQ(text_at(113, 145), "Z=  ");
}

// Kinds 0 to 3 are accepted. Item n reads the values from 3 * n to 3 * n + 2, so item 16 would
// need 48 to 50, one past the last slot, 49, that the loops here use. The check comes before any
// drawing, so a refused call leaves not even the frame.
TEST_F(VqeStatus, ValueRefusesKindAboveThreeAndBadItems)
{
    auto b = box_kit::make_box(st_vqe_comstatus_localtrgt[0]);
    EXPECT_EQ(st_drw_vqestatus_value(b.get(), "Rot", 2, 4), -1);
    EXPECT_EQ(st_drw_vqestatus_value(b.get(), "Rot", 2, -1), -1);
    EXPECT_EQ(st_drw_vqestatus_value(b.get(), "Rot", 16, 0), -1);
    EXPECT_EQ(st_drw_vqestatus_value(b.get(), "Rot", -1, 0), -1);
    EXPECT_TRUE(box_kit::texts().empty());
    EXPECT_TRUE(log.has("item 16 out of range"));
    EXPECT_EQ(box_kit::drawn_inside(scr, 0, 0, 799, 599), 0);
}

// The function takes only the top left corner; the size is fixed at 100 by 90, so a panel at 300,
// 200 ends at 399, 289. The black inside starts two pixels from each edge.
TEST_F(VqeStatus, EmptyPanelAtAnyPlace)
{
    EXPECT_EQ(st_drw_vqestatus_rect(300, 200), 0);
    EXPECT_EQ(scr.pixel(300, 200), Dark);
    EXPECT_EQ(scr.pixel(399, 289), Dark);
    EXPECT_EQ(scr.pixel(301, 201), Dark);
    EXPECT_EQ(scr.pixel(302, 202), 0x000000u);
    EXPECT_EQ(scr.pixel(397, 287), 0x000000u);
    EXPECT_EQ(box_kit::drawn_outside(scr, 300, 200, 399, 289), 0);
}

// The label "X=" and 1023 dashes make 1025 characters, which is more than the line buffer holds
// with its closing zero. The recorder sees the cut string of 1023, while the pixels are clipped
// further to the box.
TEST_F(VqeStatus, ValuesOf1023CharactersStayInTheModeBox)
{
    StatusRefModule = 0;
    TrnModeStatus[0][0] = 0x42;
    TrnModeStatus[0][1] = 0x20;
    auto b = box_kit::make_box(st_vqe_comstatus_localsrc[0]);
    std::string v(1023, '-');
    for (int k = 0; k < 50; k++)
        box_kit::set(b.get(), k, v);
    EXPECT_EQ(st_drw_vqe_localsrc_status(b.get()), 0);
    EXPECT_EQ(box_kit::drawn_outside(scr, 100, 75, 199, 164), 0);
    // The formatted line is cut to its 1024-byte buffer.
    EXPECT_EQ(text_at(113, 115).size(), 1023u);
}

// Each table holds 13 entries: the mode box, eleven frames and the closing id -1. The mode box
// takes the first cell of a grid of six by two, each cell 100 by 90, and the frames fill the other
// eleven from left to right.
TEST_F(VqeStatus, ModeTablesHoldTheModeBoxAndElevenFrames)
{
    struct T {
        const StatusDef *t;
        StDrwFn draw;
        const char *first, *last;
    } tables[] = {
        {st_vqe_comstatus_localtrgt, st_drw_vqe_localtrgt_status, "VQE@Status@3D Param@Local@Target Location@X",
         "VQE@Status@3D Param@Local@Perspective@Z"},
        {st_vqe_comstatus_localsrc, st_drw_vqe_localsrc_status, "VQE@Status@3D Param@Local@Source Location@X",
         "VQE@Status@3D Param@Local@Aspect@Z"},
        {st_vqe_comstatus_glbtrgt, st_drw_vqe_glbtrgt_status, "VQE@Status@3D Param@Global@Target Location@X",
         "VQE@Status@3D Param@Global@Perspective@Z"},
        {st_vqe_comstatus_glbsrc, st_drw_vqe_glbsrc_status, "VQE@Status@3D Param@Global@Source Location@X",
         "VQE@Status@3D Param@Global@Axis Location@Z"},
    };
    const int grid[11][2] = {{200, 75},  {300, 75},  {400, 75},  {500, 75},  {600, 75}, {100, 165},
                             {200, 165}, {300, 165}, {400, 165}, {500, 165}, {600, 165}};
    for (const T &t : tables) {
        EXPECT_EQ(t.t[0].id, 65);
        EXPECT_EQ(t.t[0].draw, t.draw);
        EXPECT_EQ(t.t[0].x1, 100);
        EXPECT_EQ(t.t[0].y2, 164);
        EXPECT_STREQ(t.t[0].command[0], t.first);
        int n = 0;
        // The list ends at the first null, and the limit of 50 keeps the scan inside the command
        // array.
        while (n < 50 && t.t[0].command[n])
            n++;
        EXPECT_STREQ(t.t[0].command[n - 1], t.last);
        for (int i = 0; i < 11; i++) {
            const StatusDef &r = t.t[1 + i];
            EXPECT_EQ(r.id, 153);
            EXPECT_EQ(r.draw, st_drw_status_dummy);
            EXPECT_EQ(r.x1, grid[i][0]);
            EXPECT_EQ(r.y1, grid[i][1]);
            EXPECT_EQ(r.x2, grid[i][0] + 99);
            EXPECT_EQ(r.y2, grid[i][1] + 89);
            ASSERT_NE(r.command[0], nullptr);
            EXPECT_STREQ(r.command[0], "");
            EXPECT_EQ(r.command[1], nullptr);
            EXPECT_EQ(r.jump_page, 0u);
        }
        EXPECT_EQ(t.t[12].id, -1);
    }
    // The local source table: item 1 is Source Location X, Y and Size Z,
    // item 5 Skew X, Skew Y and Aspect Z.
    EXPECT_STREQ(st_vqe_comstatus_localsrc[0].command[5], "VQE@Status@3D Param@Local@Size@Z");
    EXPECT_STREQ(st_vqe_comstatus_localsrc[0].command[15], "VQE@Status@3D Param@Local@Skew@X");
    EXPECT_STREQ(st_vqe_comstatus_localsrc[0].command[17], "VQE@Status@3D Param@Local@Aspect@Z");
}

// The mode notification in the status display, then the values of the
// chosen table's items, then a tick: what the operator sees.
class VqeStatusFollow : public VqeFixture {
protected:
    // Sends one value the way the status display receives it: both strings travel as pointers cast
    // to integers, with the path's hash beside them. Tests may read StatusNowTbl and
    // StatusRefModule right after it, but look at the screen only after tick().
    static int notify(const char *path, const char *value)
    {
        return ST_Proc(MSG_COMMAND, reinterpret_cast<intptr_t>(path), reinterpret_cast<intptr_t>(value), Hash(path), 0);
    }
    static void tick() { ST_Proc(MSG_TICK, 0, 0, 0, 0); }
};

// Starts from the global target table, so the local source table can only come from the mode
// notification. The values follow the mode because their paths belong to the table it selects.
// Slot 17 of that table is Aspect Z, which is why 3.75 shows up as Z under the Skew heading.
TEST_F(VqeStatusFollow, LocalSourcePageShowsSkew)
{
    GL_NowPage = 0x41120000;
    ASSERT_EQ(ST_Create(st_vqe_comstatus_glbtrgt, 0), 0);
    EXPECT_EQ(notify(ModePath, "42,20,0"), 0);
    EXPECT_EQ(StatusNowTbl, st_vqe_comstatus_localsrc);
    notify("VQE@Status@3D Param@Local@Skew@X", "1.25");
    notify("VQE@Status@3D Param@Local@Skew@Y", "-2.50");
    notify("VQE@Status@3D Param@Local@Aspect@Z", "3.75");
    tick();
    EXPECT_EQ(text_at(105, 83), "Local Source");
    EXPECT_EQ(text_at(109, 100), "Skew");
    EXPECT_EQ(text_at(113, 115), "X=  1.25");
    EXPECT_EQ(text_at(113, 130), "Y=-2.50");
    EXPECT_EQ(text_at(113, 145), "Z=  3.75");
}

// The first number, 12, selects the global source table, where key 20 has no item. A value that
// arrives for another item of that table does not bring any text: the operator sees the two-pixel
// frame and black.
TEST_F(VqeStatusFollow, GlobalSourceTableShowsTheEmptyPanel)
{
    GL_NowPage = 0x41120000;
    ASSERT_EQ(ST_Create(st_vqe_comstatus_localsrc, 0), 0);
    EXPECT_EQ(notify(ModePath, "12,20,0"), 0);
    EXPECT_EQ(StatusNowTbl, st_vqe_comstatus_glbsrc);
    notify("VQE@Status@3D Param@Global@Source Location@X", "1.25");
    tick();
    EXPECT_TRUE(box_kit::texts().empty());
    EXPECT_EQ(scr.pixel(101, 76), Dark);
    EXPECT_EQ(scr.pixel(150, 120), 0x000000u);
}

// A first number of 0 takes the reference away, so the box falls back to its outline and a black
// inside, unlike the empty panel of a known table.
TEST_F(VqeStatusFollow, ZeroFirstValueLeavesOnlyTheBlackBox)
{
    GL_NowPage = 0x41120000;
    ASSERT_EQ(ST_Create(st_vqe_comstatus_localsrc, 0), 0);
    EXPECT_EQ(notify(ModePath, "42,20,0"), 0);
    tick();
    // Proves that the item was on the screen before. The record is then cleared, so any text found
    // later must have been drawn after the zero arrived.
    EXPECT_FALSE(box_kit::texts().empty());
    box_kit::texts().clear();
    EXPECT_EQ(notify(ModePath, "0,20,0"), 0);
    EXPECT_EQ(StatusRefModule, -1);
    // Skew X was on show a moment ago; a new value for it must not bring the item back.
    notify("VQE@Status@3D Param@Local@Skew@X", "9.00");
    tick();
    EXPECT_TRUE(box_kit::texts().empty());
    EXPECT_EQ(scr.pixel(100, 75), Dark);
    EXPECT_EQ(scr.pixel(101, 76), 0x000000u);
    EXPECT_EQ(scr.pixel(150, 120), 0x000000u);
}

// ---------------------------------------------------------------- usage list

class VqeUsage : public VqeFixture {
protected:
    // A box of the table with every needed value present: transition types
    // "Mix" and the given status value.
    static std::unique_ptr<StatusBox> filled(const StatusDef *t, const std::string &status, int count)
    {
        auto b = box_kit::make_box(t[0]);
        // Every slot gets some text because the list is not drawn while a needed value is empty.
        // The status goes into slot 0 last, over the "Mix" put there by the loop.
        for (int k = 0; k < count; k++)
            box_kit::set(b.get(), k, "Mix");
        box_kit::set(b.get(), 0, status);
        return b;
    }
    // Row i's top, from the box's corner.
    static int row_y(const StatusBox *b, int i) { return b->y1 + 26 + 25 * i; }
    // The texts of row i: bank, key, type (mode 0 columns).
    static std::vector<std::string> row_texts(const StatusBox *b, int i, int mode = 0)
    {
        // In mode 0 the columns start at 64, 144 and 224 from the left edge. Mode 1 is the wider
        // list of Multi Program 2, where Key moves to 184 and Type to 264.
        int x1 = b->x1, y = row_y(b, i) + 4;
        int bank = x1 + 64, key = x1 + 60 + (mode ? 120 : 80) + 4, type = key + 80;
        return {text_at(bank, y), text_at(key, y), text_at(type, y)};
    }
    // Takes a pixel near the right edge at half the row's height, clear of the column lines and of
    // the row's lighter top and darker bottom line.
    uint32_t row_fill(const StatusBox *b, int i) const { return scr.pixel(b->x1 + 395, row_y(b, i) + 12); }
};

using Row3 = std::vector<std::string>;
// Fills of a row: a free channel, one in use, and one in use whose mark bit is set.
constexpr uint32_t Free = 0x005A6E, Used = 0x00C8F0, Marked = 0xFF5A6E;

// The usage list also finds its values by position: the status first, then the transition type of
// each bank, the ON types of all keys, and the OFF types in the same key order.
TEST_F(VqeUsage, TablesTemplates)
{
    const StatusDef &a = st_status_vqe_status[0], &p = st_status_vqe_status_pp[0], &m = st_status_vqe_status_mp2[0];
    auto count = [](const StatusDef &d) {
        int n = 0;
        while (n < 50 && d.command[n])
            n++;
        return n;
    };
    // 1 status + 4 transitions + 16 ON + 16 OFF types make 37. The small layout has two DSKs
    // instead of four, so 14 + 14 types and 33 in all. The Multi Program 2 table adds one SUB
    // transition per bank and reaches 41.
    EXPECT_EQ(count(a), 37);
    EXPECT_EQ(count(p), 33);
    EXPECT_EQ(count(m), 41);
    EXPECT_EQ(a.x1, 200);
    EXPECT_EQ(a.y1, 165);
    EXPECT_EQ(a.x2, 600);
    EXPECT_EQ(a.y2, 391);
    EXPECT_EQ(p.draw, st_drw_status_vqe_status);
    EXPECT_EQ(m.x1, 192);
    EXPECT_EQ(m.x2, 618);
    EXPECT_EQ(m.draw, st_drw_status_vqe_status_mp2);
    EXPECT_STREQ(a.command[0], "M/E-1@Key1@Processed Key@VQE Status");
    EXPECT_STREQ(a.command[1], "PGM/PST@Misc@Transition@Transition Type");
    EXPECT_STREQ(a.command[4], "M/E-3@Misc@Transition@Transition Type");
    EXPECT_STREQ(a.command[5], "PGM/PST@DSK1@Transition@ON Transition Type");
    EXPECT_STREQ(a.command[8], "PGM/PST@DSK4@Transition@ON Transition Type");
    EXPECT_STREQ(a.command[9], "M/E-1@Key1@Transition@ON Transition Type");
    EXPECT_STREQ(a.command[20], "M/E-3@Key4@Transition@ON Transition Type");
    EXPECT_STREQ(a.command[21], "PGM/PST@DSK1@Transition@OFF Transition Type");
    EXPECT_STREQ(a.command[36], "M/E-3@Key4@Transition@OFF Transition Type");
    EXPECT_STREQ(p.command[6], "PGM/PST@DSK2@Transition@ON Transition Type");
    EXPECT_STREQ(p.command[7], "M/E-1@Key1@Transition@ON Transition Type");
    EXPECT_STREQ(p.command[19], "PGM/PST@DSK1@Transition@OFF Transition Type");
    EXPECT_STREQ(p.command[32], "M/E-3@Key4@Transition@OFF Transition Type");
    for (int k = 0; k < 37; k++)
        EXPECT_STREQ(m.command[k], a.command[k]) << k;
    EXPECT_STREQ(m.command[37], "PGM/PST SUB@Misc@Transition@Transition Type");
    EXPECT_STREQ(m.command[40], "M/E-3 SUB@Misc@Transition@Transition Type");
    // The offsets point at the first key of each bank.
    for (int bank = 1; bank < 4; bank++) {
        // In the large layout the ON types start at 5 with four DSKs, so bank 1 starts at 9, and
        // its OFF types at 25. With two DSKs the same places are 7 and 21. Bank 0 is left out
        // because its paths say DSK and not Key.
        EXPECT_TRUE(std::strstr(a.command[vqest::set_offset[0][bank]], "@Key1@Transition@ON")) << bank;
        EXPECT_TRUE(std::strstr(a.command[vqest::set_offset[1][bank]], "@Key1@Transition@OFF")) << bank;
        EXPECT_TRUE(std::strstr(p.command[vqest::set_offset2[0][bank]], "@Key1@Transition@ON")) << bank;
        EXPECT_TRUE(std::strstr(p.command[vqest::set_offset2[1][bank]], "@Key1@Transition@OFF")) << bank;
    }
    EXPECT_STREQ(vqe_bank_str[0], "P/P");
    EXPECT_STREQ(vqe_bank_str[3], "M/E-3");
}

TEST_F(VqeUsage, AllFfCodesGiveEightFreeRows)
{
    auto b = filled(st_status_vqe_status, "FFFFFFFFFFFFFFFF", 37);
    EXPECT_EQ(st_drw_status_vqe_status(b.get()), 0);
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(row_fill(b.get(), i), Free) << i;
        // A row is 25 pixels high, with a lighter line on top and a darker one at offset 24.
        EXPECT_EQ(scr.pixel(b->x1 + 100, row_y(b.get(), i)), 0x146E82u) << i;
        EXPECT_EQ(scr.pixel(b->x1 + 100, row_y(b.get(), i) + 24), 0x00465Au) << i;
        EXPECT_EQ(text_at(b->x1 + 4, row_y(b.get(), i) + 4), "  " + std::to_string(i + 1) + "  ");
        EXPECT_EQ(colour_at(b->x1 + 4, row_y(b.get(), i) + 4), White);
        EXPECT_EQ(row_texts(b.get(), i), (Row3{"<none>", "<none>", "<none>"})) << i;
    }
    // The heading.
    EXPECT_EQ(scr.pixel(b->x1 + 30, b->y1 + 2), 0x003241u);
    EXPECT_EQ(text_at(b->x1 + 4, b->y1 + 4), "VQE");
    EXPECT_EQ(text_at(b->x1 + 64, b->y1 + 4), "Bank");
    EXPECT_EQ(text_at(b->x1 + 144, b->y1 + 4), "Key");
    EXPECT_EQ(text_at(b->x1 + 224, b->y1 + 4), "Type");
    EXPECT_EQ(colour_at(b->x1 + 224, b->y1 + 4), 0xB4FFC8u);
    EXPECT_EQ(scr.pixel(b->x1 + 58, b->y1 + 20), 0x00141Eu);
    EXPECT_EQ(scr.pixel(b->x1 + 59, b->y1 + 20), 0x00465Au);
    EXPECT_EQ(scr.pixel(b->x1 + 218, b->y1 + 20), 0x00141Eu);
    // Free rows' column lines.
    EXPECT_EQ(scr.pixel(b->x1 + 138, row_y(b.get(), 3) + 10), 0x003246u);
    EXPECT_EQ(scr.pixel(b->x1 + 139, row_y(b.get(), 3) + 10), 0x328CA0u);
    EXPECT_EQ(box_kit::drawn_outside(scr, b->x1, b->y1, b->x2, b->y2), 0);
}

struct UsageRow {
    const char *name;
    const char *status;
    // Slots to overwrite after every value was set to "Mix": the index in the table's command
    // list, then the text.
    std::vector<std::pair<int, const char *>> values;
    int ref_type, model, kt_me1;
    // Counted from 0, while the list on the screen numbers its rows from 1.
    int channel;
    Row3 want;
    uint32_t fill;
};
// A code is bank, then key from 0: "13" is M/E-1 Key4, whose ON type is 9 + 3 = 12. Key 8 stands
// for the bank's own transition, slot 1 + bank. With the key transition flag the OFF type counts
// too: 25 + 1 = 26 for "11". "33" in the small layout is 7 + 8 + 3 = 18. Marks are one bit per
// channel, so 16 marks channel 5. Model 5 shows channels 3 and 4 as free.
const UsageRow kUsageRows[] = {
    {"MeOneKeyFourVqeWipe", "13FFFFFFFFFFFFFF", {{12, "VQE Wipe"}}, 1, 0, 0, 0, {"M/E-1", "Key4", "VQE Wipe"}, Used},
    {"PpTransitionMix", "08FFFFFFFFFFFFFF", {{1, "Mix"}}, 1, 0, 0, 0, {"P/P", "---", "Processed Key"}, Used},
    {"PpTransitionVqeWipe", "FF08FFFFFFFFFFFF", {{1, "VQE Wipe"}}, 1, 0, 0, 1, {"P/P", "---", "VQE Wipe"}, Used},
    {"DskTwoOnPp", "FFFF01FFFFFFFFFF", {{6, "VQE Wipe"}}, 1, 0, 0, 2, {"P/P", "DSK2", "VQE Wipe"}, Used},
    {"OffTypeOnlyWithKeyTransitionFlag", "11FFFFFFFFFFFFFF", {{26, "VQE Wipe"}}, 1, 0, 0, 0,
     {"M/E-1", "Key2", "Processed Key"}, Used},
    {"OffTypeWithKeyTransitionFlag", "11FFFFFFFFFFFFFF", {{26, "VQE Wipe"}}, 1, 0, 1, 0,
     {"M/E-1", "Key2", "VQE Wipe"}, Used},
    {"OtherKeyCharacterNoKey", "2AFFFFFFFFFFFFFF", {}, 1, 0, 0, 0, {"M/E-2", "<none>", "Processed Key"}, Used},
    {"MarkedChannelFive", "FFFFFFFF30FFFFFF,16", {}, 1, 0, 0, 4, {"M/E-3", "Key1", "Processed Key"}, Marked},
    {"MarkOnAFreeChannelStaysFree", "FFFFFFFFFFFFFFFF,255", {}, 1, 0, 0, 7, {"<none>", "<none>", "<none>"}, Free},
    {"SeventeenCharactersNoMarks", "FFFFFFFF30FFFFFF,", {}, 1, 0, 0, 4, {"M/E-3", "Key1", "Processed Key"}, Used},
    {"ModelFiveFreesChannelThree", "FFFF10FFFFFFFFFF", {}, 1, 5, 0, 2, {"<none>", "<none>", "<none>"}, Free},
    {"ModelFiveFreesChannelFour", "FFFFFF10FFFFFFFF", {}, 1, 5, 0, 3, {"<none>", "<none>", "<none>"}, Free},
    {"ModelFiveKeepsChannelFive", "FFFFFFFF10FFFFFF", {}, 1, 5, 0, 4, {"M/E-1", "Key1", "Processed Key"}, Used},
    {"SmallModelPpKeyThreeHasNoKey", "02FFFFFFFFFFFFFF", {}, 0x100, 0, 0, 0, {"P/P", "<none>", "Processed Key"}, Used},
    {"SmallModelKeyOffsets", "33FFFFFFFFFFFFFF", {{18, "VQE Wipe"}}, 0x100, 0, 0, 0, {"M/E-3", "Key4", "VQE Wipe"},
     Used},
};

class VqeUsageRows : public VqeUsage, public ::testing::WithParamInterface<UsageRow> {};

TEST_P(VqeUsageRows, Row)
{
    const UsageRow &r = GetParam();
    SYS_RefSwrType = r.ref_type;
    GL_VqeModel[0] = r.model;
    SYS_KeyTransitionME1 = r.kt_me1;
    // Table, value count and SYS_RefSwrType have to agree, since one draw function serves both
    // layouts and chooses its offsets by the setting.
    int n = r.ref_type == 0x100 ? 33 : 37;
    auto b = filled(r.ref_type == 0x100 ? st_status_vqe_status_pp : st_status_vqe_status, r.status, n);
    for (auto &[k, v] : r.values)
        box_kit::set(b.get(), k, v);
    EXPECT_EQ(st_drw_status_vqe_status(b.get()), 0);
    EXPECT_EQ(row_texts(b.get(), r.channel), r.want);
    EXPECT_EQ(row_fill(b.get(), r.channel), r.fill);
    if (r.fill != Free) {
        EXPECT_EQ(colour_at(b->x1 + 64, row_y(b.get(), r.channel) + 4), 0x000000u);
    }
    // A mark changes the fill together with the highlight and the column lines, so all three
    // colours are checked for each state.
    if (r.fill == Marked) {
        EXPECT_EQ(scr.pixel(b->x1 + 100, row_y(b.get(), r.channel)), 0xFF6E82u);
        EXPECT_EQ(scr.pixel(b->x1 + 138, row_y(b.get(), r.channel) + 10), 0xC8323Cu);
    } else if (r.fill == Used) {
        EXPECT_EQ(scr.pixel(b->x1 + 100, row_y(b.get(), r.channel)), 0x14DCF0u);
        EXPECT_EQ(scr.pixel(b->x1 + 100, row_y(b.get(), r.channel) + 24), 0x00A0D2u);
        EXPECT_EQ(scr.pixel(b->x1 + 139, row_y(b.get(), r.channel) + 10), 0x32F0FFu);
    }
    EXPECT_EQ(box_kit::drawn_outside(scr, b->x1, b->y1, b->x2, b->y2), 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, VqeUsageRows, ::testing::ValuesIn(kUsageRows),
                         [](const ::testing::TestParamInfo<UsageRow> &i) { return std::string(i.param.name); });

// A box whose values are still arriving is skipped as a whole, with return value 0, so the
// operator never sees a half-filled list. The slots tried are the status, the first transition,
// the last ON type and the last OFF type.
TEST_F(VqeUsage, ANeededValueStillEmptyDrawsNothing)
{
    for (int k : {0, 1, 20, 36}) {
        auto b = filled(st_status_vqe_status, "FFFFFFFFFFFFFFFF", 37);
        b->value[k][0] = 0;
        EXPECT_EQ(st_drw_status_vqe_status(b.get()), 0);
        EXPECT_EQ(box_kit::drawn_inside(scr, 0, 0, 799, 599), 0) << k;
    }
    // The small model needs only 33 values.
    SYS_RefSwrType = 0x100;
    auto b = filled(st_status_vqe_status_pp, "FFFFFFFFFFFFFFFF", 33);
    EXPECT_EQ(st_drw_status_vqe_status(b.get()), 0);
    EXPECT_GT(box_kit::drawn_inside(scr, 200, 165, 600, 391), 0);
}

struct BadUsage {
    const char *name, *status, *log;
};
// One bad code refuses the whole status, and the log counts channels from 1. "F1" shows that only
// both characters together mean free; a single F is no bank. After the comma only decimal digits
// are allowed, so a sign or a letter is refused as well.
const BadUsage kBadUsage[] = {
    {"Short", "FFFFFFFFFFFFFF", "shorter than 16 characters"},
    {"FifteenBlanks", "               ", "shorter than 16 characters"},
    {"BankSeven", "FF70FFFFFFFFFFFF", "channel 2 code \"70\" names no bank"},
    {"BankZ", "FFFFFFFFFFFFFFZ1", "channel 8 code \"Z1\" names no bank"},
    {"HalfFree", "F1FFFFFFFFFFFFFF", "channel 1 code \"F1\" names no bank"},
    {"MarksNotDecimal", "FFFFFFFFFFFFFFFF,12a", "marks \"12a\" are not a decimal number"},
    {"MarksSigned", "FFFFFFFFFFFFFFFF,-1", "marks \"-1\" are not a decimal number"},
};

class VqeUsageBad : public VqeUsage, public ::testing::WithParamInterface<BadUsage> {};

// Both list variants and the reader itself must refuse the same text. The draw functions still
// return 0, so the log line and the untouched screen are the only signs of the refusal.
TEST_P(VqeUsageBad, RefusedWithALogLine)
{
    const BadUsage &r = GetParam();
    // What was drawn before stays.
    TDL_FillRectS(200, 165, 600, 391, 0x654321);
    auto b = filled(st_status_vqe_status, r.status, 37);
    EXPECT_EQ(st_drw_status_vqe_status(b.get()), 0);
    auto m = filled(st_status_vqe_status_mp2, r.status, 41);
    EXPECT_EQ(st_drw_status_vqe_status_mp2(m.get()), 0);
    EXPECT_EQ(scr.pixel(300, 250), 0x654321u);
    // The Multi Program 2 box starts at 192, left of the painted area, so this pixel would change
    // if that variant had begun to draw.
    EXPECT_EQ(scr.pixel(195, 250), box_kit::Marker);
    EXPECT_EQ(box_kit::drawn_outside(scr, 200, 165, 600, 391), 0);
    EXPECT_TRUE(log.has(r.log)) << log.text();
    vqest::UsageCodes u;
    EXPECT_EQ(vqest::usage_parse(r.status, &u), -1);
}

INSTANTIATE_TEST_SUITE_P(Rows, VqeUsageBad, ::testing::ValuesIn(kBadUsage),
                         [](const ::testing::TestParamInfo<BadUsage> &i) { return std::string(i.param.name); });

// 258 leaves 2 after division by 256, so only channel 2 is marked. Bank and key are kept as
// characters: '0' is the bank P/P, while the number 0 in bank means a free channel.
TEST_F(VqeUsage, ReaderTakesMarksModulo256)
{
    vqest::UsageCodes u;
    ASSERT_EQ(vqest::usage_parse("0012FF2330FFFFFF,258", &u), 0);
    EXPECT_EQ(u.marks, 2);
    EXPECT_EQ(u.bank[0], '0');
    EXPECT_EQ(u.key[1], '2');
    EXPECT_EQ(u.bank[2], 0);
    // A number too long for 64 bits is accepted too. The next call reuses the same structure
    // without a comma part, so it also proves that marks go back to 0.
    ASSERT_EQ(vqest::usage_parse("FFFFFFFFFFFFFFFF,99999999999999999999999", &u), 0);
    ASSERT_EQ(vqest::usage_parse("FFFFFFFFFFFFFFFF", &u), 0);
    EXPECT_EQ(u.marks, 0);
    EXPECT_EQ(vqest::usage_parse(nullptr, &u), -1);
}

// For a bank that runs Multi Program 2, key 9 is the SUB transition: "19" takes its type from slot
// 37 + 1 = 38. "1A" is also listed under the SUB name but has no key. Mark value 4 is bit 2, so
// row 2 has the marked colour.
TEST_F(VqeUsage, MultiProgramTwoSubRegions)
{
    multiprogram2_me[1] = 1;
    auto b = filled(st_status_vqe_status_mp2, "19FF1AFF08FFFFFF,4", 41);
    // Value 38 (the M/E-1 SUB transition type) is needed while M/E-1 runs
    // Multi Program 2.
    b->value[38][0] = 0;
    EXPECT_EQ(st_drw_status_vqe_status_mp2(b.get()), 0);
    EXPECT_EQ(box_kit::drawn_inside(scr, 0, 0, 799, 599), 0);
    box_kit::set(b.get(), 38, "VQE Wipe");
    // Slot 39 belongs to bank 2. Only the SUB slots of banks with their flag set are waited for,
    // so the list is drawn although this one is empty.
    b->value[39][0] = 0; // M/E-2 does not run it: not needed
    EXPECT_EQ(st_drw_status_vqe_status_mp2(b.get()), 0);
    EXPECT_EQ(row_texts(b.get(), 0, 1), (Row3{"M/E-1 Sub", "---", "VQE Wipe"}));
    EXPECT_EQ(row_texts(b.get(), 2, 1), (Row3{"M/E-1 Sub", "<none>", "Processed Key"}));
    EXPECT_EQ(row_texts(b.get(), 4, 1), (Row3{"P/P", "---", "Processed Key"}));
    // This list is 426 pixels wide, so the sample at 415 lies in the part that the narrower list
    // does not have.
    EXPECT_EQ(scr.pixel(b->x1 + 415, row_y(b.get(), 2) + 12), Marked);
    EXPECT_EQ(scr.pixel(b->x1 + 415, row_y(b.get(), 0) + 12), Used);
    // Wider layout: the Key column at 180, Type at 260, no model-5 rule.
    EXPECT_EQ(scr.pixel(b->x1 + 178, b->y1 + 20), 0x00141Eu);
    EXPECT_EQ(scr.pixel(b->x1 + 258, b->y1 + 20), 0x00141Eu);
    EXPECT_EQ(box_kit::drawn_outside(scr, b->x1, b->y1, b->x2, b->y2), 0);
}

// The same status and model leave channel 3 free in the ordinary list. Here the row stays in use,
// and it reads "M/E-1" without "Sub" because no bank has its flag set.
TEST_F(VqeUsage, ModelFiveRuleNotInMultiProgramTwo)
{
    GL_VqeModel[0] = 5;
    auto b = filled(st_status_vqe_status_mp2, "FFFF10FFFFFFFFFF", 41);
    EXPECT_EQ(st_drw_status_vqe_status_mp2(b.get()), 0);
    EXPECT_EQ(row_texts(b.get(), 2, 1), (Row3{"M/E-1", "Key1", "Processed Key"}));
}

// ---------------------------------------------------------------- references

TEST_F(VqeStatus, ReferenceLargeTables)
{
    // The eight texts repeat against rows of three, so empty, positive and negative values wander
    // through all columns. The global table starts three texts later, and the compared area
    // includes the gap between the two boxes.
    auto l = box_kit::make_box(st_vqe_status[0]);
    auto g = box_kit::make_box(st_vqe_status[1]);
    const char *vals[] = {"", "", "100.00", "0.00", "-1.50", "12.25", "3.00", "-4.00"};
    for (int k = 0; k < 36; k++)
        box_kit::set(l.get(), k, vals[k % 8]);
    for (int k = 0; k < 30; k++)
        box_kit::set(g.get(), k, vals[(k + 3) % 8]);
    st_drw_vqe_status_local(l.get());
    st_drw_vqe_status_global(g.get());
    EXPECT_EQ(box_kit::compare_ref(scr, "vqe_status", 100, 75, 699, 500), 0);
}

TEST_F(VqeStatus, ReferenceModeBoxes)
{
    // One mode box of each kind across the top row, the empty panel below.
    StDrwFn draws[4] = {st_drw_vqe_localtrgt_status, st_drw_vqe_localsrc_status, st_drw_vqe_glbtrgt_status,
                        st_drw_vqe_glbsrc_status};
    int32_t keys[4] = {0x04, 0x20, 0x80, 0x10};
    StatusRefModule = 0;
    TrnModeStatus[0][0] = 0x42;
    for (int i = 0; i < 4; i++) {
        auto b = box_kit::make_box(st_vqe_comstatus_localsrc[0]);
        // Only x is moved, one box width at a time, so the four boxes stand side by side from 100
        // to 499.
        b->x1 = 100 + 100 * i;
        b->x2 = b->x1 + 99;
        for (int k = 0; k < 21; k++)
            box_kit::set(b.get(), k, k % 2 ? "-45.00" : "120.5");
        TrnModeStatus[0][1] = keys[i];
        draws[i](b.get());
    }
    // This key selects no item, which brings up the empty panel. The places to its right stay
    // unpainted and are part of the compared area.
    TrnModeStatus[0][1] = 0x100;
    auto e = box_kit::make_box(st_vqe_comstatus_localsrc[0]);
    e->y1 = 165;
    e->y2 = 254;
    st_drw_vqe_localsrc_status(e.get());
    EXPECT_EQ(box_kit::compare_ref(scr, "vqe_mode", 100, 75, 499, 254), 0);
}

// Marks 34 = 32 + 2 cover channels 2 and 6, the codes "13" and "30". Slot 12 is the ON type of
// M/E-1 Key4, so channel 2 is both marked and shown as a VQE Wipe.
TEST_F(VqeUsage, ReferenceUsageList)
{
    auto b = filled(st_status_vqe_status, "FF1308FF2030FF11,34", 37);
    box_kit::set(b.get(), 12, "VQE Wipe");
    st_drw_status_vqe_status(b.get());
    EXPECT_EQ(box_kit::compare_ref(scr, "vqe_usage", 200, 165, 600, 391), 0);
}

// Bank 2 runs Multi Program 2, so "29" reads its type from slot 37 + 2 = 39. Marks 129 = 128 + 1
// cover the first and the last channel, and "3A" shows the same key character on a bank without
// the flag.
TEST_F(VqeUsage, ReferenceUsageListMultiProgramTwo)
{
    multiprogram2_me[2] = 1;
    auto b = filled(st_status_vqe_status_mp2, "29FF0821FFFF3A00,129", 41);
    box_kit::set(b.get(), 39, "VQE Wipe");
    st_drw_status_vqe_status_mp2(b.get());
    EXPECT_EQ(box_kit::compare_ref(scr, "vqe_usage_mp2", 192, 165, 618, 391), 0);
}

} // namespace
