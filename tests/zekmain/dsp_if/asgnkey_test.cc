// KEYBOARD ASSIGNMENT screen: the title, the target key's function, the
// category, the function list in blocks of fifteen with its attribute marks
// and the cursor, and the longest list filling all seven blocks.
#include <gtest/gtest.h>

#include <string>

#include "tests/zekmain/dsp_if/set_screen_kit.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/dsp_if/dsp_if_asgnkey.h"
#include "zekmain/assignkey_console/assignkey.h"

using namespace set_screen_kit;

namespace {

class KeyAssignScreen : public SetScreenTest {
protected:
    UINT screen_type() const override { return DISP_TYP_INIT_ASSIGN_KEY; }
    void SetUp() override
    {
        SetScreenTest::SetUp();
        asn_key_dtb = ASN_KEY_DTB{};
    }
    void TearDown() override
    {
        asn_key_dtb = ASN_KEY_DTB{};
        SetScreenTest::TearDown();
    }
    static ASN_KEY_DTB &asn() { return asn_key_dtb; }
    // The list of a category shown, every function with attribute `attr`.
    static void show(int category, uint8_t attr)
    {
        asn().category = static_cast<uint8_t>(category);
        // 0xFFFF marks a place without a function; its attribute becomes 255 instead of `attr`.
        for (int i = 0; i < ASN_KEY_LIST_MAX; i++)
            asn().attribute[category][i] = asn_key_lst[category][i] == 0xFFFF ? 255 : attr;
    }
    static uint8_t *attr() { return asn().attribute[asn().category]; }
    static uint16_t listed(int i) { return asn_key_lst[asn().category][i]; }
};

TEST_F(KeyAssignScreen, TitleTexts)
{
    dsp_if_asgnkey_title(nullptr, &l_, DSP_SET_MODE_FULL);
    EXPECT_TRUE(text_at(0, 0, "== KEYBOARD ASSIGNMENT ==", 0, kFg, kBg));
    EXPECT_TRUE(text_at(8, 3, "TARGET KEY", 0, kFg, kBg));
    EXPECT_TRUE(text_at(9, 3, "CURRENT FUNCTION", 0, kFg, kBg));
    EXPECT_TRUE(text_at(10, 4, "[          ]", 0, kFg, kBg));
    EXPECT_TRUE(text_at(20, 3, "CATEGORY", 0, kFg, kBg));
    // Just the opening bracket belongs to the title; the closing one comes with the category name.
    EXPECT_TRUE(text_at(21, 4, "[", 0, kFg, kBg));
    EXPECT_TRUE(text_at(21, 31, "SELECTED FUNCTION IS ASSIGNED FOR HIGHLIGHTED KEY", 0, kFg, kBg));
    EXPECT_EQ(flushed().width, 80u);
    EXPECT_EQ(flushed().height, 22u);
}

TEST_F(KeyAssignScreen, CurrentFunctionOfTheTargetKey)
{
    dsp_if_asgnkey_function(nullptr, &l_, DSP_SET_MODE_PART);
    EXPECT_TRUE(text_at(10, 5, "NOT SELECT", 0, kFg, kBg));
    asn().target.keynum = 12;
    asn().target.keycode[0] = 0x10;
    // The two bytes form the code with the first one high: 0x10 and 0x18 give 0x1018.
    asn().target.keycode[1] = 0x18;
    dsp_if_asgnkey_function(nullptr, &l_, DSP_SET_MODE_PART);
    EXPECT_TRUE(text_at(10, 5, disp_get_key_str(0x1018), 0, kFg, kBg, 10));
}

TEST_F(KeyAssignScreen, CategoryNames)
{
    const char *names[] = {"SYSTEM]", "EDIT]", "CONTROL]", "EDL]", "SOURCE1]", "SOURCE2]", "", ""};
    // -1 becomes 255 in the uint8_t. Like 6 it has no name, and the eight cells checked must then
    // be blank, closing bracket included.
    const int cats[] = {0, 1, 2, 3, 4, 5, 6, -1};
    for (int i = 0; i < 8; i++) {
        asn().category = static_cast<uint8_t>(cats[i]);
        dsp_if_asgnkey_category(nullptr, &l_, DSP_SET_MODE_PART);
        EXPECT_TRUE(text_at(21, 5, names[i], 0, kFg, kBg, 8)) << cats[i];
    }
}

TEST_F(KeyAssignScreen, SixteenthEntryOpensTheSecondBlock)
{
    show(5, 1); // 19 functions
    attr()[15] = 0;
    attr()[14] = 2;
    asn().cursor = 15;
    dsp_if_asgnkey_list(nullptr, &l_, DSP_SET_MODE_PART);
    dsp_if_asgnkey_attribute(nullptr, &l_, DSP_SET_MODE_PART);
    dsp_if_asgnkey_cursor(nullptr, &l_, DSP_SET_MODE_PART);
    EXPECT_TRUE(text_at(23, 5, disp_get_key_str(listed(0)), 0, kFg, kBg));
    EXPECT_TRUE(text_at(37, 5, disp_get_key_str(listed(14)), 0, kFg, kBg));
    EXPECT_TRUE(text_at(23, 19, disp_get_key_str(listed(15)), 0, kFg, kBg));
    EXPECT_TRUE(text_at(26, 19, disp_get_key_str(listed(18)), 0, kFg, kBg));
    EXPECT_TRUE(blank_at(27, 19, 10, kBg));
    // Marks: "@" on no key, "#" on several, nothing on exactly one.
    EXPECT_TRUE(text_at(23, 18, "@", 0, kFg, kBg));
    EXPECT_TRUE(text_at(37, 4, "#", 0, kFg, kBg));
    EXPECT_TRUE(blank_at(23, 4, 1, kBg));
    EXPECT_TRUE(text_at(23, 17, "x", 2, kFg, kBg));
}

TEST_F(KeyAssignScreen, PartialRedrawClearsTheBlocks)
{
    show(4, 0); // 105 functions
    asn().cursor = 29;
    dsp_if_asgnkey_list(nullptr, &l_, DSP_SET_MODE_FULL);
    dsp_if_asgnkey_attribute(nullptr, &l_, DSP_SET_MODE_FULL);
    dsp_if_asgnkey_cursor(nullptr, &l_, DSP_SET_MODE_FULL);
    show(5, 2); // 19 functions
    asn().cursor = 1;
    forget_flush();
    dsp_if_asgnkey_list(nullptr, &l_, DSP_SET_MODE_PART);
    dsp_if_asgnkey_attribute(nullptr, &l_, DSP_SET_MODE_PART);
    dsp_if_asgnkey_cursor(nullptr, &l_, DSP_SET_MODE_PART);
    EXPECT_TRUE(blank_at(37, 17, 13, kBg));
    EXPECT_TRUE(blank_at(27, 17, 13, kBg));
    EXPECT_TRUE(blank_at(23, 31, 13, kBg));
    EXPECT_TRUE(text_at(24, 3, "x", 2, kFg, kBg));
    EXPECT_TRUE(text_at(24, 4, "#", 0, kFg, kBg));
    const _DSP_IF_FLSH_DATA f = flushed();
    EXPECT_EQ(f.line, 23u);
    EXPECT_EQ(f.col, 3u);
    EXPECT_EQ(f.height, 15u);
}

TEST_F(KeyAssignScreen, LongestListFillsTheSevenBlocks)
{
    show(4, 3); // 105 functions: every place
    asn().cursor = 105; // past the last place
    const Pixels before = grab_all();
    dsp_if_asgnkey_cursor(nullptr, &l_, DSP_SET_MODE_FULL);
    EXPECT_TRUE(grab_all() == before);
    dsp_if_asgnkey_list(nullptr, &l_, DSP_SET_MODE_PART);
    dsp_if_asgnkey_attribute(nullptr, &l_, DSP_SET_MODE_PART);
    // Entry 104 is the last with a place: line 37 of block 6.
    EXPECT_TRUE(text_at(37, 89, disp_get_key_str(listed(104)), 0, kFg, kBg));
    EXPECT_TRUE(text_at(37, 88, "#", 0, kFg, kBg));
    // The area starts at column 4, so column 3, the cursor's in block 0, must come out unchanged:
    // the list and mark draws keep off it.
    EXPECT_TRUE(unchanged_outside(before, 23, 4, 95, 15));
}

TEST_F(KeyAssignScreen, EntriesAndKeyboardParts)
{
    // A reference to the live word, so the check after the pass sees whether the pass has cleared
    // both bits.
    UINT &flg = dsp_if_get_data()->base_data.asgnkey.asgnkey_main_flg;
    flg = (1u << DSP_IF_ASGNKEY_FUNCTION) | (1u << DSP_IF_ASGNKEY_BUTTON);
    dsp_if_asgnkey_main(dsp_if_get_data());
    EXPECT_EQ(flg, 0u);
    EXPECT_TRUE(text_at(10, 5, "NOT SELECT", 0, kFg, kBg));
    dsp_if_all_asgnkey_main(dsp_if_get_data());
}

} // namespace
