// The setting-screen scheme: the layout, the entries' walk over the part
// table, and the title, cursor and value renderer kinds with their colours
// and flush rectangles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/zekmain/dsp_if/set_screen_kit.h"
#include "zekmain/dsp_if/dsp_if_set.h"

using namespace set_screen_kit;

namespace {

// Renderer calls seen by the entry tests: (part, mode).
std::vector<std::pair<int, int>> &calls()
{
    // The renderers in the table are plain functions with no object to write to, so they share
    // this one log. It lives for the whole program, which is why a case clears it before it calls
    // an entry.
    static std::vector<std::pair<int, int>> c;
    return c;
}
// Each N makes a separate function, so a logged pair tells which table slot was called and with
// which mode.
template <int N> void rec_part(UINT *, const DISP_LAYOUT_COL *, int mode) { calls().push_back({N, mode}); }

// Slot i holds rec_part<i>, so a logged part number is also the number of its bit in the mask.
const DSP_SET_FUNC kTable[] = {rec_part<0>, rec_part<1>, rec_part<2>, rec_part<3>, rec_part<4>};

class SetScheme : public SetScreenTest {};

TEST_F(SetScheme, LayoutIsTheEditAreaInSettingColours)
{
    EXPECT_EQ(l_.line, 0u);
    EXPECT_EQ(l_.column, 0u);
    EXPECT_EQ(l_.width, 102u);
    EXPECT_EQ(l_.height, 39u);
    EXPECT_EQ(l_.font_col, kFg);
    EXPECT_EQ(l_.bkgd_col, kBg);
    EXPECT_EQ(dsp_if_set_chg_col(), kChg);
    EXPECT_EQ(dsp_if_set_red_col(), kRedCol);
    EXPECT_EQ(dsp_if_set_gray_col(), kGray);
}

TEST_F(SetScheme, FullEntryCallsEveryPartInOrderAndLeavesTheMask)
{
    calls().clear();
    // Bits 1 and 4 are set on purpose: the full entry must neither limit itself to those parts nor
    // clear them.
    UINT mask = 0x12;
    dsp_if_set_all_main(kTable, 5, &mask);
    const std::vector<std::pair<int, int>> want = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
    EXPECT_EQ(calls(), want);
    EXPECT_EQ(mask, 0x12u);
}

TEST_F(SetScheme, PartialEntryServesMarkedPartsAndClearsThem)
{
    calls().clear();
    // Bits 1, 3 and 4 have slots in the five-part table; bit 9 has none. Parts 0 and 2 are left
    // unmarked to show that they are skipped.
    UINT mask = (1u << 1) | (1u << 3) | (1u << 4) | (1u << 9);
    dsp_if_set_part_main(kTable, 5, &mask);
    // The second number is the mode: the partial entry hands 1 to its parts, where the full entry
    // hands 0.
    const std::vector<std::pair<int, int>> want = {{1, 1}, {3, 1}, {4, 1}};
    EXPECT_EQ(calls(), want);
    // A bit beyond the table is not served and stays.
    EXPECT_EQ(mask, 1u << 9);
}

TEST_F(SetScheme, ItemLinesAndLabelColumns)
{
    EXPECT_EQ(dsp_if_set_item_line(1), 4u);
    EXPECT_EQ(dsp_if_set_item_line(14), 30u);
    // A two-digit number starts one column further left, which puts the dots of "9." and "10."
    // both in column 6. A label that begins with a blank counts as one-digit and keeps column 5.
    EXPECT_EQ(dsp_if_set_label_col("9. CF LEARN"), 5u);
    EXPECT_EQ(dsp_if_set_label_col("10. M/S SOURCE STORE"), 4u);
    EXPECT_EQ(dsp_if_set_label_col(" 1. EDIT INFO POSITION"), 5u);
}

TEST_F(SetScheme, CodeTexts)
{
    static const char *const onoff[] = {"OFF*", "ON"};
    static const char *const live[] = {"OFF", "ON*"};
    static const char *const five[] = {"1", "2", "3*", "4", "5"};
    // The last member is the index used for a code past the list: a shows entry 1 for code 7, b
    // shows entry 0 for code 2, and -1 in c gives an empty text for code 5.
    const DSP_SET_CODES a = {onoff, 2, 1}, b = {live, 2, 0}, c = {five, 5, -1};
    struct Row {
        const DSP_SET_CODES *codes;
        UINT code;
        const char *want;
    } rows[] = {
        {&a, 0, "OFF*"}, {&a, 1, "ON"}, {&a, 7, "ON"},  {&b, 0, "OFF"}, {&b, 1, "ON*"},
        {&b, 2, "OFF"},  {&c, 2, "3*"}, {&c, 4, "5"},   {&c, 5, ""},    {&c, 255, ""},
    };
    for (const Row &r : rows)
        EXPECT_STREQ(dsp_if_set_code_text(r.codes, r.code), r.want) << r.code;
}

TEST_F(SetScheme, ValueColourPrecedence)
{
    // The first flag means changed, the second gray. Gray wins when both are set, so a grayed item
    // does not show that it was changed.
    EXPECT_EQ(dsp_if_set_val_col(&l_, false, false), kFg);
    EXPECT_EQ(dsp_if_set_val_col(&l_, true, false), kChg);
    EXPECT_EQ(dsp_if_set_val_col(&l_, false, true), kGray);
    EXPECT_EQ(dsp_if_set_val_col(&l_, true, true), kGray);
}

TEST_F(SetScheme, TitleDrawsTitlePageAndLabelsWithGrayAndOneFlush)
{
    // The last member decides gray while the title is drawn. A null one and one that returns false
    // must both give the normal colour.
    static const DSP_SET_LABEL labels[] = {
        {4, 5, "1. FIRST", nullptr},
        {6, 5, "2. SECOND", [] { return true; }},
        {22, 4, "10. TENTH", [] { return false; }},
    };
    const DSP_SET_TITLE t = {DSP_SET_TITLE_INIT, "PAGE", labels, 3, 27, 23};
    dsp_if_set_title(&l_, &t);
    EXPECT_TRUE(text_at(0, 0, "== INITIAL CONDITION ==", 0, kFg, kBg));
    EXPECT_TRUE(text_at(2, 3, "PAGE", 0, kFg, kBg));
    EXPECT_TRUE(text_at(4, 5, "1. FIRST", 0, kFg, kBg));
    EXPECT_TRUE(text_at(6, 5, "2. SECOND", 0, kGray, kBg));
    EXPECT_TRUE(text_at(22, 4, "10. TENTH", 0, kFg, kBg));
    const _DSP_IF_FLSH_DATA f = flushed();
    EXPECT_TRUE(f.flsh);
    EXPECT_EQ(f.line, 0u);
    EXPECT_EQ(f.col, 0u);
    EXPECT_EQ(f.width, 27u);
    EXPECT_EQ(f.height, 23u);
}

TEST_F(SetScheme, TitleNeverClears)
{
    EGL_TextS(3, 10, "KEEP", 0, kChg);
    static const DSP_SET_LABEL labels[] = {{4, 5, "1. A", nullptr}};
    const DSP_SET_TITLE t = {DSP_SET_TITLE_STUP, "P", labels, 1, 20, 5};
    dsp_if_set_title(&l_, &t);
    EXPECT_TRUE(text_at(3, 10, "KEEP", 0, kChg, kBg));
    EXPECT_TRUE(text_at(0, 0, "== SYSTEM SETUP ==", 0, kFg, kBg));
}

TEST_F(SetScheme, CursorMarksItsLineAndPartialModeClearsTheColumnFirst)
{
    const DSP_SET_CURSOR c = dsp_if_set_list_cursor(9);
    dsp_if_set_cursor(&l_, DSP_SET_MODE_FULL, 2, &c);
    EXPECT_TRUE(text_at(8, 3, "x", 2, kFg, kBg));
    // Without this the rectangle read below could still hold what the full-mode call gathered.
    forget_flush();
    dsp_if_set_cursor(&l_, DSP_SET_MODE_PART, 8, &c);
    EXPECT_TRUE(blank_at(8, 3, 1, kBg));
    EXPECT_TRUE(text_at(20, 3, "x", 2, kFg, kBg));
    const _DSP_IF_FLSH_DATA f = flushed();
    EXPECT_EQ(f.line, 4u);
    EXPECT_EQ(f.col, 3u);
    EXPECT_EQ(f.width, 1u);
    EXPECT_EQ(f.height, 17u);
}

TEST_F(SetScheme, CursorBeyondTheLastItemDrawsAndClearsNothing)
{
    // Valid positions are 0 to 8, so 9 and -1 are the nearest values outside on either side. The
    // mark drawn first at position 0 must survive both calls.
    const DSP_SET_CURSOR c = dsp_if_set_list_cursor(9);
    dsp_if_set_cursor(&l_, DSP_SET_MODE_FULL, 0, &c);
    forget_flush();
    const Pixels before = grab_all();
    dsp_if_set_cursor(&l_, DSP_SET_MODE_PART, 9, &c);
    dsp_if_set_cursor(&l_, DSP_SET_MODE_PART, -1, &c);
    EXPECT_TRUE(grab_all() == before);
    EXPECT_FALSE(flushed().flsh);
}

TEST_F(SetScheme, FullModeValueDoesNotClearItsField)
{
    EGL_TextS(10, 41, "ABCDEFGH", 0, kChg);
    dsp_if_set_value(&l_, DSP_SET_MODE_FULL, 10, 41, 8, "ON", kFg);
    // "ON" is drawn over the first two cells without clearing them (the old
    // glyphs show through); the rest of the old text stays.
    EXPECT_FALSE(text_at(10, 41, "ON", 0, kFg, kBg));
    // The first two of the eight cells were drawn over, so the check starts at column 43 with the
    // third letter.
    EXPECT_TRUE(text_at(10, 43, "CDEFGH", 0, kChg, kBg));
}

TEST_F(SetScheme, PartialModeValueClearsTheWholeField)
{
    EGL_TextS(10, 41, "ABCDEFGH", 0, kChg);
    forget_flush();
    dsp_if_set_value(&l_, DSP_SET_MODE_PART, 10, 41, 8, "ON", kFg);
    EXPECT_TRUE(text_at(10, 41, "ON", 0, kFg, kBg, 8));
    const _DSP_IF_FLSH_DATA f = flushed();
    EXPECT_EQ(f.line, 10u);
    EXPECT_EQ(f.col, 41u);
    EXPECT_EQ(f.width, 8u);
    EXPECT_EQ(f.height, 1u);
}

TEST_F(SetScheme, EmptyTextStillFlushesTheField)
{
    EGL_TextS(12, 41, "XY", 0, kChg);
    forget_flush();
    // With no texts and -1 for codes past the list, code 9 gives an empty text whatever it is
    // compared with.
    const DSP_SET_CODES none = {nullptr, 0, -1};
    dsp_if_set_code_value(&l_, DSP_SET_MODE_PART, 12, 4, 9, 9, &none, false);
    // The old "XY" must go although there is nothing to write, and the flush must cover the field
    // so that the clearing is shown.
    EXPECT_TRUE(blank_at(12, 41, 4, kBg));
    EXPECT_TRUE(flushed().flsh);
    EXPECT_EQ(flushed().width, 4u);
}

TEST_F(SetScheme, CodeValueColourByComparison)
{
    static const char *const onoff[] = {"OFF*", "ON"};
    const DSP_SET_CODES codes = {onoff, 2, 1};
    // The first of the two codes is the one shown, the second the one it is compared with. Equal
    // codes give the normal colour, 1 against 0 the changed one, and the last flag turns either
    // gray.
    dsp_if_set_code_value(&l_, DSP_SET_MODE_PART, 4, 4, 0, 0, &codes, false);
    EXPECT_TRUE(text_at(4, 41, "OFF*", 0, kFg, kBg));
    dsp_if_set_code_value(&l_, DSP_SET_MODE_PART, 4, 4, 1, 0, &codes, false);
    EXPECT_TRUE(text_at(4, 41, "ON", 0, kChg, kBg, 4));
    dsp_if_set_code_value(&l_, DSP_SET_MODE_PART, 4, 4, 1, 0, &codes, true);
    EXPECT_TRUE(text_at(4, 41, "ON", 0, kGray, kBg, 4));
}

} // namespace
