// Flush rectangles and their push to the display through the graphics
// layer's seam, and the clipping of a DM text under the open pop-up.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/zekmain/support/disp_kit.h"
#include "zekmain/init_console/init_console.h"

using namespace disp_kit;

namespace {

// Both fixtures add nothing to DispTest; they split the tests into two suites. PopupClip is also
// the base of PopupClipOpen, which opens a pop-up before each test.
class Flush : public DispTest {};
class PopupClip : public DispTest {};

// Compares one recorded push with the expected rectangle. The checks are EXPECTs, so one wrong
// record reports each wrong value. Callers assert the number of pushes first, because indexing an
// empty list would be undefined.
void expect_push(const EGL_FlushRecord &r, int line, int column, int width, int height)
{
    EXPECT_EQ(r.cells, 1);
    EXPECT_EQ(r.line, line);
    EXPECT_EQ(r.column, column);
    EXPECT_EQ(r.width, width);
    EXPECT_EQ(r.height, height);
}

TEST_F(Flush, MarksOfOneAreaGrowToTheirBoundingBox)
{
    dsp_if_set_flsh_rect(DSP_IF_FLSH_EDT_AREA, 5, 10, 4, 1);
    dsp_if_set_flsh_rect(DSP_IF_FLSH_EDT_AREA, 2, 20, 3, 2);
    const _DSP_IF_FLSH_DATA *f = dsp_if_get_flsh_data(DSP_IF_FLSH_EDT_AREA);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->flsh, 1);
    EXPECT_EQ(f->line, 2u);
    EXPECT_EQ(f->col, 10u);
    EXPECT_EQ(f->width, 13u);
    EXPECT_EQ(f->height, 4u);

    dsp_if_part_flsh();
    ASSERT_EQ(pushes().size(), 1u);
    expect_push(pushes()[0], 2, 10, 13, 4);
    // The push must also take the mark back, or the next partial flush would send the same
    // rectangle again.
    EXPECT_EQ(dsp_if_get_flsh_data(DSP_IF_FLSH_EDT_AREA)->flsh, 0);
}

TEST_F(Flush, ThroughTheRenderPassTheMarkedAreaIsPushedOnce)
{
    // The marks come with a part whose renderer draws nothing of its own:
    // the cursor of the SYSTEM page with its position beyond the last item.
    disp_set_type(DISP_TYP_INIT_SYS);
    const int pos = keycode_initmod_get_init_position();
    keycode_initmod_set_init_position(99);
    dsp_if_sys_trg(1);
    dsp_if_set_flsh_rect(DSP_IF_FLSH_EDT_AREA, 5, 10, 4, 1);
    dsp_if_set_flsh_rect(DSP_IF_FLSH_EDT_AREA, 2, 20, 3, 2);
    // One call runs the triggered part and then pushes what is marked, so no separate
    // dsp_if_part_flsh is needed here.
    dsp_if_ctrl_main();
    // The position is put back before the ASSERT, since a failing ASSERT leaves the test at once
    // and would leave 99 behind.
    keycode_initmod_set_init_position(pos);
    ASSERT_EQ(pushes().size(), 1u);
    expect_push(pushes()[0], 2, 10, 13, 4);
}

TEST_F(Flush, AContainedMarkLeavesTheRectangleAsItIs)
{
    dsp_if_set_flsh_rect(DSP_IF_FLSH_SCRL_AREA, 24, 0, 102, 19);
    dsp_if_set_flsh_rect(DSP_IF_FLSH_SCRL_AREA, 30, 5, 10, 1);
    const _DSP_IF_FLSH_DATA *f = dsp_if_get_flsh_data(DSP_IF_FLSH_SCRL_AREA);
    EXPECT_EQ(f->line, 24u);
    EXPECT_EQ(f->col, 0u);
    EXPECT_EQ(f->width, 102u);
    EXPECT_EQ(f->height, 19u);
}

TEST_F(Flush, PartialFlushPushesTheSevenAreasInOrderAndEmptiesThem)
{
    for (UINT a = 7; a-- > 0;)
        dsp_if_set_flsh_rect(a, a, a * 2, 3, 1);
    dsp_if_part_flsh();
    ASSERT_EQ(pushes().size(), 7u);
    for (int a = 0; a < 7; a++)
        expect_push(pushes()[size_t(a)], a, a * 2, 3, 1);
    for (UINT a = 0; a < 7; a++)
        EXPECT_EQ(dsp_if_get_flsh_data(a)->flsh, 0);

    pushes().clear();
    dsp_if_part_flsh();
    EXPECT_TRUE(pushes().empty());

    // A full flush needs no marks: right after a partial flush that pushed nothing, it still sends
    // the whole screen of 102 columns and 45 lines.
    dsp_if_all_flsh();
    ASSERT_EQ(pushes().size(), 1u);
    expect_push(pushes()[0], 0, 0, 102, 45);
}

TEST_F(Flush, AreaOutOfRangeIsReportedAndIgnored)
{
    testing::internal::CaptureStderr();
    dsp_if_set_flsh_rect(7, 1, 1, 1, 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "dsp_if_set_flsh_rect:area undef (7)\n");
    EXPECT_EQ(dsp_if_get_flsh_data(7), nullptr);
    // This is what -1 becomes as a UINT; a range check done on signed values would let it through
    // as less than 7.
    EXPECT_EQ(dsp_if_get_flsh_data(0xFFFFFFFFu), nullptr);
    EXPECT_EQ(dsp_if_chk_flsh(), 0);
}

TEST_F(Flush, CheckSeesOnlyAreasOneToSix)
{
    dsp_if_set_flsh_rect(DSP_IF_FLSH_POPUP_AREA, 0, 0, 20, 15);
    EXPECT_EQ(dsp_if_chk_flsh(), 0);
    for (UINT a = 1; a < 7; a++) {
        // Wipes the mark of the previous round. Without it, area 1 would still be marked and every
        // later round would pass whatever its own area does.
        dsp_if_init_data();
        dsp_if_set_flsh_rect(a, 1, 1, 1, 1);
        EXPECT_EQ(dsp_if_chk_flsh(), 1) << a;
    }
}

// ---------------------------------------------------------------- pop-up clip

DSP_IF_ADJST_POP text_at(UINT line, UINT column, const char *s)
{
    DSP_IF_ADJST_POP t{};
    t.line = line;
    t.column = column;
    // Starts from the byte count; the loop below takes one off for each byte from 0x80 to 0x83.
    // The 12 bytes of "\x83" "ABCDE" "\x82" "FGHIJ" give width 10. The casts to unsigned char
    // matter because a plain char may be signed, and such bytes would then compare as negative.
    t.width = static_cast<UINT>(std::strlen(s));
    t.height = 1;
    std::strncpy(t.str, s, sizeof t.str - 1);
    // Font switches take no column.
    for (const char *p = s; *p; p++)
        if (static_cast<unsigned char>(*p) >= 0x80 && static_cast<unsigned char>(*p) <= 0x83)
            t.width--;
    return t;
}

class PopupClipOpen : public PopupClip {
protected:
    void SetUp() override
    {
        PopupClip::SetUp();
        keycode_set_dlg_mode(DLG_MODE_GPI);
        init()->Mnd_Data.DmMenu.PopupPos = ZEK_INIT_MND_POPUP_UP_RIGHT;
        // Kind 4 is 40 x 15: top right, lines 0-14, columns 62-101.
        disp_set_popup_info(4);
        // Read last, after mode, corner and kind are set, so that popup_ holds the rectangle of
        // the pop-up just opened. Tests that need other columns change a copy and keep its lines.
        disp_get_layout_col_popup(&popup_);
    }
    DISP_LAYOUT_COL popup_{};
};

TEST_F(PopupClipOpen, TextReachingIntoThePopupIsCutJustBeforeIt)
{
    // A pop-up over columns 50..101.
    DISP_LAYOUT_COL p = popup_;
    p.column = 50;
    p.width = 52;
    // Ten columns, 40-49, lie before the pop-up at column 50, so A to J stay and the start column
    // does not move.
    DSP_IF_ADJST_POP t = text_at(5, 40, "ABCDEFGHIJKLMNOPQRST"); // columns 40..59
    EXPECT_EQ(dsp_if_adjst_popup_area(&t, &p), 1);
    EXPECT_EQ(t.column, 40u);
    EXPECT_EQ(t.width, 10u);
    EXPECT_STREQ(t.str, "ABCDEFGHIJ");
}

TEST_F(PopupClipOpen, TextWhollyUnderThePopupIsDropped)
{
    DSP_IF_ADJST_POP t = text_at(3, 70, "HIDDEN");
    EXPECT_EQ(dsp_if_adjst_popup_area(&t, &popup_), 0);
    const DSP_IF_ADJST_POP zero{};
    // A dropped text is zeroed as a whole, position and width included, not just its string.
    EXPECT_EQ(std::memcmp(&t, &zero, sizeof t), 0);
}

TEST_F(PopupClipOpen, TextStartingUnderThePopupKeepsWhatLiesRightOfIt)
{
    DISP_LAYOUT_COL p = popup_;
    p.column = 10;
    p.width = 20; // columns 10..29
    // The literal is split because a hex escape takes in every hex digit that follows, and A to E
    // are hex digits. Columns 25-29 are covered, so A to E go and F moves to the start at column
    // 30.
    DSP_IF_ADJST_POP t = text_at(2, 25, "\x83" "ABCDE" "\x82" "FGHIJ"); // columns 25..34
    EXPECT_EQ(dsp_if_adjst_popup_area(&t, &p), 1);
    EXPECT_EQ(t.column, 30u);
    EXPECT_EQ(t.width, 5u);
    // The last font switch of the cut part comes first.
    EXPECT_STREQ(t.str, "\x82" "FGHIJ");

    // Here the switch stands before the two cut characters rather than right at the cut, and it
    // must still be carried over to the remaining text.
    DSP_IF_ADJST_POP u = text_at(2, 28, "\x83" "AB" "CDEF"); // columns 28..33
    EXPECT_EQ(dsp_if_adjst_popup_area(&u, &p), 1);
    EXPECT_EQ(u.column, 30u);
    EXPECT_STREQ(u.str, "\x83" "CDEF");
}

TEST_F(PopupClipOpen, TextOnOtherLinesOrBesideThePopupIsDrawnAsIs)
{
    DSP_IF_ADJST_POP below = text_at(15, 70, "BELOW");
    EXPECT_EQ(dsp_if_adjst_popup_area(&below, &popup_), 1);
    EXPECT_STREQ(below.str, "BELOW");
    EXPECT_EQ(below.column, 70u);

    DSP_IF_ADJST_POP left = text_at(3, 10, "LEFT");
    EXPECT_EQ(dsp_if_adjst_popup_area(&left, &popup_), 1);
    EXPECT_STREQ(left.str, "LEFT");
    EXPECT_EQ(left.width, 4u);

    // A null text gives 1, the same result as a text that needs no clipping.
    EXPECT_EQ(dsp_if_adjst_popup_area(nullptr, &popup_), 1);
}

TEST_F(PopupClip, WithoutAnOpenPopupTheTextIsDrawnAsIs)
{
    DISP_LAYOUT_COL p{};
    disp_get_layout_col_popup(&p);
    DSP_IF_ADJST_POP t = text_at(0, 0, "ANYWHERE");
    EXPECT_EQ(dsp_if_adjst_popup_area(&t, &p), 1);
    EXPECT_STREQ(t.str, "ANYWHERE");

    // A stale rectangle without a pop-up kind clips nothing either.
    p.width = 102;
    p.height = 45;
    EXPECT_EQ(dsp_if_adjst_popup_area(&t, &p), 1);
    EXPECT_STREQ(t.str, "ANYWHERE");
}

TEST_F(PopupClip, CuttingCountsOnlyVisibleCharacters)
{
    // With flag 0 the first skip visible characters go, and the last font switch among them is
    // kept in front. With flag 1 the first keep visible characters stay. Bytes such as \x82 count
    // for neither: keeping 3 of "AB\x82" "CDE" leaves "AB\x82" "C".
    struct Row {
        const char *in;
        int skip, keep, flag;
        const char *out;
    };
    const Row rows[] = {
        {"ABCDEF", 2, 10, 0, "CDEF"},
        {"\x81" "AB" "\x83" "CD", 2, 2, 0, "\x83" "CD"},
        {"\x81" "AB" "CD", 1, 9, 0, "\x81" "BCD"},
        {"\x81" "ABCD", 3, 1, 0, "\x81" "D"},
        {"ABC", 5, 3, 0, ""},           // ends inside the skipped part: right cut gives nothing
        {"ABC", 0, 5, 1, "ABC"},        // shorter than what a left cut keeps: unchanged
        {"AB\x82" "CDE", 0, 3, 1, "AB\x82" "C"},
        {"ABCDEF", 0, 0, 1, ""},
    };
    for (const Row &r : rows) {
        // The cut works in place, so each row needs a writable, zeroed copy of its literal.
        char buf[256] = {};
        std::strncpy(buf, r.in, sizeof buf - 1);
        dsp_if_adjst_str(buf, r.skip, r.keep, r.flag);
        EXPECT_STREQ(buf, r.out) << r.in << " " << r.skip << " " << r.keep;
    }
    // There is no result to compare; the call just has to return.
    dsp_if_adjst_str(nullptr, 1, 1, 0);
}

} // namespace
