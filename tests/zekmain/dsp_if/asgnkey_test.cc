// KEYBOARD ASSIGNMENT screen: the title, the target key's function, the
// category, the function list in blocks of fifteen with its attribute marks
// and the cursor, and lists without an end mark.
#include <gtest/gtest.h>

#include <string>

#include "tests/zekmain/dsp_if/set_screen_kit.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/dsp_if/dsp_if_asgnkey.h"
#include "zekmain/stand_ins/key_assign_list_needs.h"
#include "zekmain/stand_ins/stand_in_trace.h"

using namespace set_screen_kit;

namespace {

class KeyAssignScreen : public SetScreenTest {
protected:
    UINT screen_type() const override { return DISP_TYP_INIT_ASSIGN_KEY; }
    void SetUp() override
    {
        SetScreenTest::SetUp();
        asn_key_list_stand_in_reset();
    }
    void TearDown() override
    {
        asn_key_list_stand_in_reset();
        SetScreenTest::TearDown();
    }
    static ASN_KEY_LIST_STAND_IN &asn() { return g_asn_key_list_stand_in; }
    // A list of n functions (key codes from 0x1044 on, wrapping over the
    // digit keys' names) with every attribute `attr`.
    static void fill_list(int n, uint8_t attr)
    {
        for (int i = 0; i < n; i++) {
            asn().list[i] = static_cast<uint16_t>(0x1050 + i % 16);
            asn().attribute[i] = attr;
        }
    }
};

TEST_F(KeyAssignScreen, TitleTexts)
{
    dsp_if_asgnkey_title(nullptr, &l_, DSP_SET_MODE_FULL);
    EXPECT_TRUE(text_at(0, 0, "== KEYBOARD ASSIGNMENT ==", 0, kFg, kBg));
    EXPECT_TRUE(text_at(8, 3, "TARGET KEY", 0, kFg, kBg));
    EXPECT_TRUE(text_at(9, 3, "CURRENT FUNCTION", 0, kFg, kBg));
    EXPECT_TRUE(text_at(10, 4, "[          ]", 0, kFg, kBg));
    EXPECT_TRUE(text_at(20, 3, "CATEGORY", 0, kFg, kBg));
    EXPECT_TRUE(text_at(21, 4, "[", 0, kFg, kBg));
    EXPECT_TRUE(text_at(21, 31, "SELECTED FUNCTION IS ASSIGNED FOR HIGHLIGHTED KEY", 0, kFg, kBg));
    EXPECT_EQ(flushed().width, 80u);
    EXPECT_EQ(flushed().height, 22u);
}

TEST_F(KeyAssignScreen, CurrentFunctionOfTheTargetKey)
{
    dsp_if_asgnkey_function(nullptr, &l_, DSP_SET_MODE_PART);
    EXPECT_TRUE(text_at(10, 5, "NOT SELECT", 0, kFg, kBg));
    asn().keynum = 12;
    asn().keycode = 0x1018;
    dsp_if_asgnkey_function(nullptr, &l_, DSP_SET_MODE_PART);
    EXPECT_TRUE(text_at(10, 5, disp_get_key_str(0x1018), 0, kFg, kBg, 10));
}

TEST_F(KeyAssignScreen, CategoryNames)
{
    const char *names[] = {"SYSTEM]", "EDIT]", "CONTROL]", "EDL]", "SOURCE1]", "SOURCE2]", "", ""};
    const int cats[] = {0, 1, 2, 3, 4, 5, 6, -1};
    for (int i = 0; i < 8; i++) {
        asn().category = cats[i];
        dsp_if_asgnkey_category(nullptr, &l_, DSP_SET_MODE_PART);
        EXPECT_TRUE(text_at(21, 5, names[i], 0, kFg, kBg, 8)) << cats[i];
    }
}

TEST_F(KeyAssignScreen, SixteenthEntryOpensTheSecondBlock)
{
    fill_list(16, 1);
    asn().attribute[15] = 0;
    asn().attribute[14] = 2;
    asn().cursor = 15;
    dsp_if_asgnkey_list(nullptr, &l_, DSP_SET_MODE_PART);
    dsp_if_asgnkey_attribute(nullptr, &l_, DSP_SET_MODE_PART);
    dsp_if_asgnkey_cursor(nullptr, &l_, DSP_SET_MODE_PART);
    EXPECT_TRUE(text_at(23, 5, disp_get_key_str(asn().list[0]), 0, kFg, kBg));
    EXPECT_TRUE(text_at(37, 5, disp_get_key_str(asn().list[14]), 0, kFg, kBg));
    EXPECT_TRUE(text_at(23, 19, disp_get_key_str(asn().list[15]), 0, kFg, kBg));
    EXPECT_TRUE(blank_at(24, 19, 10, kBg));
    // Marks: "@" on no key, "#" on several, nothing on exactly one.
    EXPECT_TRUE(text_at(23, 18, "@", 0, kFg, kBg));
    EXPECT_TRUE(text_at(37, 4, "#", 0, kFg, kBg));
    EXPECT_TRUE(blank_at(23, 4, 1, kBg));
    EXPECT_TRUE(text_at(23, 17, "x", 2, kFg, kBg));
}

TEST_F(KeyAssignScreen, PartialRedrawClearsTheBlocks)
{
    fill_list(30, 0);
    asn().cursor = 29;
    dsp_if_asgnkey_list(nullptr, &l_, DSP_SET_MODE_FULL);
    dsp_if_asgnkey_attribute(nullptr, &l_, DSP_SET_MODE_FULL);
    dsp_if_asgnkey_cursor(nullptr, &l_, DSP_SET_MODE_FULL);
    asn_key_list_stand_in_reset();
    fill_list(2, 2);
    asn().cursor = 1;
    forget_flush();
    dsp_if_asgnkey_list(nullptr, &l_, DSP_SET_MODE_PART);
    dsp_if_asgnkey_attribute(nullptr, &l_, DSP_SET_MODE_PART);
    dsp_if_asgnkey_cursor(nullptr, &l_, DSP_SET_MODE_PART);
    EXPECT_TRUE(blank_at(37, 17, 13, kBg));
    EXPECT_TRUE(blank_at(25, 3, 12, kBg));
    EXPECT_TRUE(text_at(24, 3, "x", 2, kFg, kBg));
    EXPECT_TRUE(text_at(24, 4, "#", 0, kFg, kBg));
    const _DSP_IF_FLSH_DATA f = flushed();
    EXPECT_EQ(f.line, 23u);
    EXPECT_EQ(f.col, 3u);
    EXPECT_EQ(f.height, 15u);
}

TEST_F(KeyAssignScreen, ListsWithoutEndMarkStayInTheirSevenBlocks)
{
    fill_list(107, 3);
    asn().cursor = 0x169; // low byte 105: past the last place
    const Pixels before = grab_all();
    dsp_if_asgnkey_cursor(nullptr, &l_, DSP_SET_MODE_FULL);
    EXPECT_TRUE(grab_all() == before);
    dsp_if_asgnkey_list(nullptr, &l_, DSP_SET_MODE_PART);
    dsp_if_asgnkey_attribute(nullptr, &l_, DSP_SET_MODE_PART);
    // Entry 104 is the last with a place: line 37 of block 6.
    EXPECT_TRUE(text_at(37, 89, disp_get_key_str(asn().list[104]), 0, kFg, kBg));
    EXPECT_TRUE(text_at(37, 88, "#", 0, kFg, kBg));
    EXPECT_TRUE(unchanged_outside(before, 23, 4, 95, 15));
}

TEST_F(KeyAssignScreen, EntriesAndKeyboardParts)
{
    UINT &flg = dsp_if_get_data()->base_data.asgnkey.asgnkey_main_flg;
    flg = (1u << DSP_IF_ASGNKEY_FUNCTION) | (1u << DSP_IF_ASGNKEY_BUTTON);
    dsp_if_asgnkey_main(dsp_if_get_data());
    EXPECT_EQ(flg, 0u);
    EXPECT_TRUE(text_at(10, 5, "NOT SELECT", 0, kFg, kBg));
    dsp_if_all_asgnkey_main(dsp_if_get_data());
}

} // namespace
