// Drawing of the function-key area: plain and special rows, the row of the
// current effect type, the flush of the area and rows that draw nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/zekmain/support/consoles_kit.h"
#include "tests/zekmain/support/func_kit.h"
#include "zekmain/edit_console/keycode_rclseg.h"

using namespace func_kit;

namespace {

// Draws rows of function keys and reads the pixels back. The drawing tests take the layout from
// func_area(), paint a row with dsp_if_func() and compare cap text, title and colour of a key
// through key_is(). Others start one step earlier: disp_set_func() asks for a row, disp_func()
// settles it and flags a redraw, and dsp_if_func_main() paints it and clears the flag. Painting
// only records an area to flush; dsp_if_part_flsh() pushes it to the display. Rows also depend on
// global dialog, edit and setup state, so tests set that state before drawing.
class FuncKeys : public FuncScreen {};

// Shared by the direct drawing of the wipe row and by the drawing reached through effect type 3,
// so both ways must end in the same picture. F7 and F8 have a single blank as title but are still
// drawn as keys.
const char *const kWipe[10] = {"FROM", "TO", "TRAN RATE", "PATTERN", "NORMAL", "REVERSE", " ", " ", "+/- SRC",
                               "AUDIO SRC"};

std::string fkey(int k)
{
    char t[16];
    std::snprintf(t, sizeof t, "F%d", k + 1);
    return t;
}

TEST_F(FuncKeys, AreaOfTheDmScreen)
{
    const DISP_LAYOUT_COL a = func_area();
    EXPECT_EQ(a.line, 43u);
    EXPECT_EQ(a.column, 0u);
    // Ten keys of ten columns plus one background column at either end make 102. The key with
    // index k therefore starts at column 1 + 10 * k, so F5 (index 4) starts at column 41.
    EXPECT_EQ(a.width, 102u);
    EXPECT_EQ(a.height, 2u);
    EXPECT_EQ(a.font_col, kFuncFont);
    EXPECT_EQ(a.bkgd_col, kFuncBkgd);
}

TEST_F(FuncKeys, PlainRowDrawsTitlesOverInvertedCaps)
{
    const DISP_LAYOUT_COL a = func_area();
    dsp_if_func(&a, DISP_FUNC_KEY_WIPE);
    for (int k = 0; k < 10; k++)
        EXPECT_TRUE(key_is(a, k, fkey(k).c_str(), 1, kWipe[k], kFuncFont));
    // The first column and the last one are the area's background.
    for (uint32_t px : grab(43, 0, 1, 2))
        ASSERT_EQ(px, kFuncBkgd);
    for (uint32_t px : grab(43, 101, 1, 2))
        ASSERT_EQ(px, kFuncBkgd);
    // The cap is inset one pixel on each side.
    EXPECT_EQ(egl_kit::pixel(cell_x(1), cell_y(44) + 8), kFuncBkgd);
    // The cap body is painted in the font colour, so the first pixel inside the inset is kFuncFont
    // and not the background.
    EXPECT_EQ(egl_kit::pixel(cell_x(1) + 1, cell_y(44) + 1), kFuncFont);
}

TEST_F(FuncKeys, DrawnRowIsFlushedAsOneArea)
{
    const DISP_LAYOUT_COL a = func_area();
    dsp_if_func(&a, DISP_FUNC_KEY_CUT);
    const _DSP_IF_FLSH_DATA *f = dsp_if_get_flsh_data(DSP_IF_FLSH_FUNC_AREA);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->flsh);
    EXPECT_EQ(f->line, 43u);
    EXPECT_EQ(f->col, 0u);
    EXPECT_EQ(f->width, 102u);
    EXPECT_EQ(f->height, 2u);
    EXPECT_TRUE(disp_kit::pushes().empty()) << "drawing must not update the display";
    dsp_if_part_flsh();
    // Ten keys make one push: the whole area is recorded once and leaves as one rectangle.
    ASSERT_EQ(disp_kit::pushes().size(), 1u);
    const EGL_FlushRecord &r = disp_kit::pushes()[0];
    EXPECT_EQ(r.line, 43);
    EXPECT_EQ(r.column, 0);
    EXPECT_EQ(r.width, 102);
    EXPECT_EQ(r.height, 2);
}

TEST_F(FuncKeys, RowsOutsideTheTableDrawAndFlushNothing)
{
    const DISP_LAYOUT_COL a = func_area();
    const std::vector<uint32_t> before = grab(0, 0, 102, 45);
    // Such numbers have to be turned down before they pick a row. The last one is what -1 becomes
    // as a UINT, so a test against the upper end has to catch it too.
    for (UINT row : {230u, 214u, 215u, 218u, 0xFFFFFFFFu}) {
        dsp_if_func(&a, row);
        EXPECT_FALSE(dsp_if_get_flsh_data(DSP_IF_FLSH_FUNC_AREA)->flsh) << row;
    }
    EXPECT_EQ(grab(0, 0, 102, 45), before);
}

TEST_F(FuncKeys, WipeEditShowsTheWipeRow)
{
    dm_set_efftype(dm_get_cur_dmdata(), 3);
    // DISP_FUNC_KEY_EFF_TYPE is a request and not a row to paint: disp_func() replaces it by the
    // row that fits the effect type of the current edit, here 3 and so the wipe row.
    disp_set_func(DISP_FUNC_KEY_EFF_TYPE);
    // Clears the redraw flags, so the ones seen below can only come from disp_func().
    dsp_if_init_data();
    disp_func(cur());
    EXPECT_EQ(cur()->func_info.type, static_cast<UINT>(DISP_FUNC_KEY_WIPE));
    EXPECT_TRUE(main_flg() & (1u << DSP_IF_MAIN_FUNC_AREA));
    EXPECT_TRUE(dsp()->func_data.func_main_flg & 1u);
    // Two flags lead here: the main flag names the function-key area, and bit 0 inside the area's
    // own data asks for the row. Painting takes the second one back.
    dsp_if_func_main(dsp());
    EXPECT_FALSE(dsp()->func_data.func_main_flg & 1u);
    const DISP_LAYOUT_COL a = func_area();
    for (int k = 0; k < 10; k++)
        EXPECT_TRUE(key_is(a, k, fkey(k).c_str(), 1, kWipe[k], kFuncFont));
}

TEST_F(FuncKeys, RowOfTheEffectType)
{
    // Effect types 0 to 6 are tried with key type 0. Type 7 picks its row by the key type: key
    // type 4 gives row 18, key type 5 gives row 20. Values past either list, such as key type 12
    // or effect type 8, fall back to row 8, which types 0 and 1 also use.
    struct Row {
        uint8_t eff, key;
        UINT row;
    } rows[] = {
        {0, 0, 8},   {1, 0, 8},   {2, 0, 9},   {3, 0, 12},  {4, 0, 11},  {5, 0, 10},  {6, 0, 13},
        {7, 0, 16},  {7, 1, 21},  {7, 2, 21},  {7, 3, 21},  {7, 4, 18},  {7, 5, 20},  {7, 6, 17},
        {7, 7, 22},  {7, 8, 22},  {7, 9, 22},  {7, 10, 19}, {7, 11, 22}, {7, 12, 8},  {7, 200, 8},
        {7, 255, 8}, {8, 0, 8},   {255, 0, 8},
    };
    for (const Row &r : rows) {
        dm_set_efftype(dm_get_cur_dmdata(), r.eff);
        dm_set_keytype(dm_get_cur_dmdata(), r.key);
        EXPECT_EQ(disp_funckey_eff_type(), r.row) << int(r.eff) << "/" << int(r.key);
    }
}

TEST_F(FuncKeys, OtherRowsAreLeftAsWanted)
{
    disp_set_func(DISP_FUNC_KEY_NOTE);
    disp_func(cur());
    EXPECT_EQ(cur()->func_info.type, static_cast<UINT>(DISP_FUNC_KEY_NOTE));
    EXPECT_TRUE(main_flg() & (1u << DSP_IF_MAIN_FUNC_AREA));
}

TEST_F(FuncKeys, ProgrammableKeyRowTitles)
{
    const DISP_LAYOUT_COL a = func_area();
    dsp_if_func(&a, DISP_FUNC_KEY_PGMPF);
    // The hex escapes end by themselves here, because |, }, { and z are no hex digits. In the
    // audio labels further down a digit follows, so there the literal is split.
    const char *const labels[10] = {"UP \x82|\x80",   "DOWN \x82}\x80", "LEFT \x82{\x80", "RIGHT \x82z\x80",
                                    "INSERT",         "DELETE",         "DEL AFTER",      "TEXT/NORM",
                                    "LABEL",          "LOOP"};
    for (int k = 0; k < 10; k++) {
        char t[16];
        std::snprintf(t, sizeof t, "CTRL+F%d", k + 1);
        EXPECT_TRUE(key_is(a, k, t, 1, labels[k], kFuncFont));
    }
}

TEST_F(FuncKeys, MultipleRecallMarksTheChosenSegments)
{
    const DISP_LAYOUT_COL a = func_area();
    const char *const labels[10] = {"DMC EVENT", "SW EVENT", "NOTE", "GPI", "TIMECODE",
                                    "MX EVENT",  "CCR",      "EFFECT#", "KEY EVENT", "SINGLE"};
    // The recall-segment dialog's own choice, as its function keys leave it.
    const RCLSEG_MNG kept = RclSegMng;
    // Bit k stands for the key with index k: 0x001 is F1, 0x004 is F3 and 0x100 is F9. 0x200 would
    // be F10, and it is set to show that the bit has no effect.
    RclSegMng.multi_data = 0x001 | 0x004 | 0x100 | 0x200;
    keycode_set_dlg_mode(DLG_MODE_RCLSEG_MULTI);
    dsp_if_func(&a, DISP_FUNC_KEY_RCLSEG_SEL_MULTI);
    for (int k = 0; k < 10; k++) {
        const bool chosen = k == 0 || k == 2 || k == 8; // F10 is never marked
        EXPECT_TRUE(key_is(a, k, fkey(k).c_str(), 1, labels[k], chosen ? kFuncYellow : kFuncFont));
    }
    // Outside the multiple-recall dialog nothing is marked.
    keycode_set_dlg_mode(DLG_MODE_RCLSEG_SINGLE);
    dsp_if_func(&a, DISP_FUNC_KEY_RCLSEG_SEL_MULTI);
    for (int k = 0; k < 10; k++)
        EXPECT_TRUE(key_is(a, k, fkey(k).c_str(), 1, labels[k], kFuncFont));
    // The choice is a global and would reach later tests. The checks above are EXPECTs, which do
    // not leave the test early, so this line is reached even when one fails.
    RclSegMng = kept;
}

TEST_F(FuncKeys, FileListRowMarksTheSelectMode)
{
    const DISP_LAYOUT_COL a = func_area();
    // The source selection takes the file-list select mode outside any dialog.
    keycode_set_dlg_mode(DLG_MODE_INIT);
    ASSERT_EQ(src_sel_set_flist_selmod(), 1);
    ASSERT_EQ(src_sel_get_flist_selmod(), 1);
    dsp_if_func(&a, DISP_FUNC_KEY_FM_FLIST);
    EXPECT_TRUE(key_is(a, 9, "F10", 1, "FILE LIST", kFuncYellow));
    EXPECT_TRUE(key_is(a, 0, "F1", 1, "FM1", kFuncFont));
    dm_cons_reset(); // the select mode back off
    ASSERT_EQ(src_sel_get_flist_selmod(), 0);
    dsp_if_func(&a, DISP_FUNC_KEY_FM_FLIST);
    EXPECT_TRUE(key_is(a, 9, "F10", 1, "FILE LIST", kFuncFont));
}

TEST_F(FuncKeys, ColourRowFillsTheF5CapYellow)
{
    const DISP_LAYOUT_COL a = func_area();
    dsp_if_func(&a, DISP_FUNC_KEY_INIT_COLOR);
    for (int k = 0; k < 10; k++)
        EXPECT_TRUE(key_is(a, k, fkey(k).c_str(), 1, "XXXXXXXXX", k == 4 ? kFuncYellow : kFuncFont));
}

TEST_F(FuncKeys, ColourRowFramesTheChosenBlock)
{
    const DISP_LAYOUT_COL a = func_area();
    // The frame takes palette entry "function background + 1".
    const UINT frame = rgb(disp_kit::bk::Func + 1);
    consoles_kit::choose_colour_block(INIT_MND_COL_AREA_FUNCTION, 0);
    dsp_if_func(&a, DISP_FUNC_KEY_INIT_COLOR);
    // Whole area: from the left edge, line 43, to the bottom and right edges.
    EXPECT_EQ(egl_kit::pixel(0, cell_y(43)), frame);
    // Pixels 0 to 2 belong to the frame and pixel 3 does not, so it is three pixels thick.
    EXPECT_EQ(egl_kit::pixel(2, cell_y(43) + 2), frame);
    EXPECT_EQ(egl_kit::pixel(1023, 767), frame);
    EXPECT_NE(egl_kit::pixel(3, cell_y(43) + 3), frame);

    consoles_kit::choose_colour_block(INIT_MND_COL_AREA_FUNCTION, 1);
    dsp_if_func(&a, DISP_FUNC_KEY_INIT_COLOR);
    // The F5 cap: columns 41-50 of line 44, five pixels above it.
    EXPECT_EQ(egl_kit::pixel(cell_x(41), cell_y(44) - 5), frame);
    EXPECT_EQ(egl_kit::pixel(cell_x(51) - 1, cell_y(44) - 5), frame);
    EXPECT_EQ(egl_kit::pixel(cell_x(41), 767), frame);
    // The second drawing has to wipe out the frame of the first, or two blocks would look chosen.
    EXPECT_NE(egl_kit::pixel(0, cell_y(43)), frame);
}

TEST_F(FuncKeys, FlyEditShowsTheSourcesOfTheKeys)
{
    const DISP_LAYOUT_COL a = func_area();
    LIVE_EDIT_INFO *live = live_edit_get_data();
    // Each id pairs with the label at the same index. Id 78 stands at F2 and F9 and gives one
    // blank, while 200 gives an empty title.
    const LOGID ids[10] = {1, 78, 73, 200, 12, 62, 0, 77, 78, 72};
    const char *const labels[10] = {"P1", " ", "R1", "", "P12", "FM1", "R", "PGM", " ", "BLK"};
    for (int k = 0; k < 10; k++)
        live->fly.func[k] = ids[k];
    dsp_if_func(&a, DISP_FUNC_KEY_FLY_EDIT);
    for (int k = 0; k < 10; k++)
        EXPECT_TRUE(key_is(a, k, fkey(k).c_str(), 1, labels[k], kFuncFont)) << "id " << ids[k];
}

TEST_F(FuncKeys, AudioInsertLabelOfChannelBits)
{
    // Bits 3 to 11 give the digits 1 to 9, bits 12 to 18 give 0 to 6 behind a \x82 byte, and bits
    // 0 to 2 add nothing. cnt counts the characters before that byte, cnt_ those from it on. With
    // bits 3, 5 and 12, "A13" makes 3, and \x82 with "0" makes 2.
    struct Row {
        uint32_t bits;
        const char *label;
        int cnt, cnt_;
    } rows[] = {
        {(1u << 3) | (1u << 5) | (1u << 12), "A13\x82" "0", 3, 2},
        {0x0FF8u, "A123456789", 10, 0},
        {0x7F008u, "A1\x82" "0123456", 2, 8},
        {0x7FFF8u, "A123456789\x82" "0123456", 10, 8},
        {1u << 18, "A\x82" "6", 1, 2},
        {0x7u, "A", 1, 0},
    };
    for (const Row &r : rows) {
        _DISP_AUDIO_INS ins{};
        char label[20];
        // With the buffer filled, the string compare only passes if the function writes the
        // terminator itself. The longest label has 18 characters and fits.
        std::memset(label, '#', sizeof label);
        const int n = disp_func_make_audio_ins(&ins, label, r.bits);
        EXPECT_STREQ(label, r.label) << std::hex << r.bits;
        EXPECT_EQ(n, static_cast<int>(std::strlen(r.label)));
        EXPECT_EQ(ins.cnt, r.cnt);
        EXPECT_EQ(ins.cnt_, r.cnt_);
    }
}

TEST_F(FuncKeys, AudioInsertRowOfTheCurrentPage)
{
    const DISP_LAYOUT_COL a = func_area();
    _ZEK_SETUP_DATA *setup = zek_setup_get_cur_setup_data();
    for (uint8_t p = 0; p < 3; p++)
        for (uint8_t k = 0; k < 9; k++)
            zek_setup_clear_aud_insert_key(setup, p, k);
    // Toggling builds on what is stored, so the keys of all three pages were cleared first. This
    // entry belongs to page 1, the next one to page 0.
    zek_setup_toggle_aud_insert_key(setup, (1u << 3) | (1u << 5) | (1u << 12), 1, 0);
    zek_setup_toggle_aud_insert_key(setup, 1u << 4, 0, 0);
    keycode_init_dlgmod_Insert_Func_Stup_Page();
    keycode_dlgmod_Insert_Func_Stup_Page(); // page 1
    dsp_if_func(&a, DISP_FUNC_KEY_AUDIO_INSERT);
    EXPECT_TRUE(key_is(a, 0, "F1", 1, "A13\x82" "0", kFuncFont));
    for (int k = 1; k < 9; k++)
        EXPECT_TRUE(key_is(a, k, fkey(k).c_str(), 1, " ", kFuncFont));
    // F10 shows the page counted from one, so page index 1 reads 2.
    EXPECT_TRUE(key_is(a, 9, "F10", 0, "-- 2 --", kFuncFont));
    EXPECT_TRUE(dsp_if_get_flsh_data(DSP_IF_FLSH_FUNC_AREA)->flsh);

    keycode_dlgmod_Insert_Func_Stup_Page(); // page 2
    dsp_if_func(&a, DISP_FUNC_KEY_AUDIO_INSERT);
    EXPECT_TRUE(key_is(a, 9, "F10", 0, "-- 3 --", kFuncFont));
    keycode_dlgmod_Insert_Func_Stup_Page(); // back to page 0
    dsp_if_func(&a, DISP_FUNC_KEY_AUDIO_INSERT);
    EXPECT_TRUE(key_is(a, 0, "F1", 1, "A2", kFuncFont));
    EXPECT_TRUE(key_is(a, 9, "F10", 0, "-- 1 --", kFuncFont));
}

TEST_F(FuncKeys, AudioInsertPageNeverLeavesItsThreePages)
{
    const DISP_LAYOUT_COL a = func_area();
    keycode_init_dlgmod_Insert_Func_Stup_Page();
    // Seven steps from page 0 over three pages end on 7 mod 3 = 1; two more make nine and lead
    // back to 0.
    for (int n = 1; n <= 7; n++)
        keycode_dlgmod_Insert_Func_Stup_Page();
    ASSERT_EQ(keycode_get_dlgmod_Insert_Func_Stup_Page(), 1);
    dsp_if_func(&a, DISP_FUNC_KEY_AUDIO_INSERT);
    EXPECT_TRUE(key_is(a, 9, "F10", 0, "-- 2 --", kFuncFont));
    keycode_dlgmod_Insert_Func_Stup_Page();
    keycode_dlgmod_Insert_Func_Stup_Page(); // the ninth: the first page again
    ASSERT_EQ(keycode_get_dlgmod_Insert_Func_Stup_Page(), 0);
    dsp_if_func(&a, DISP_FUNC_KEY_AUDIO_INSERT);
    EXPECT_TRUE(key_is(a, 9, "F10", 0, "-- 1 --", kFuncFont));
}

TEST_F(FuncKeys, SettingScreensUseTheSettingColours)
{
    disp_set_type(DISP_TYP_INIT_SYS);
    const DISP_LAYOUT_COL a = func_area();
    EXPECT_EQ(a.line, 43u);
    // The setting screens keep the place of the area and change only its colours, so the keys are
    // checked against the colours the layout returned.
    EXPECT_EQ(a.font_col, rgb(disp_kit::set::Char1));
    EXPECT_EQ(a.bkgd_col, rgb(disp_kit::set::Bkgd));
    dsp_if_func(&a, DISP_FUNC_KEY_INIT_USER_BIT);
    EXPECT_TRUE(key_is(a, 6, "F7", 1, "YYYYMMDD", a.font_col));
    EXPECT_TRUE(key_is(a, 9, "F10", 1, "CANCEL", a.font_col));
}

} // namespace
