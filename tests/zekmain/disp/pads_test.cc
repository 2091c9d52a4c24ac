// Scratch-pad and text-pad field: the scratch pad's cells, the free text line
// that takes its place, and the text pad with its CAPS mark.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/zekmain/support/popup_screen_kit.h"
#include "zekmain/disp/disp_pads.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/system/zek_sys.h"

using namespace popup_kit;

namespace {

constexpr uint32_t kFg = kEdtFg, kBg = kEdtBg;

class Pads : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(open_screen());
        saved_pad_ = *scrpad_get_cur_scrdata();
        saved_caps_ = g_zek_kbd_caps_lock;
        saved_mode_ = keycode_get_dlg_mode();
        saved_step_ = keycode_get_dlg_step();
        saved_cons_ = keycode_get_cons_mode();
        disp_clr_string();
        l_.line = 40;
        l_.column = 4;
        l_.width = 60;
        l_.height = 1;
        l_.font_col = map(kFg);
        l_.bkgd_col = map(kBg);
        clear_screen(0x404040);
    }
    void TearDown() override
    {
        // Free text left set here would be drawn in place of the scratch pad by whichever test
        // comes next.
        disp_clr_string();
        *scrpad_get_cur_scrdata() = saved_pad_;
        g_zek_kbd_caps_lock = saved_caps_;
        keycode_set_dlg_mode(saved_mode_);
        keycode_set_dlg_step(saved_step_);
        keycode_set_cons_mode(saved_cons_);
        txtpad_end();
        txtpad_init();
        TxtpadUseStat = 0;
    }

    // Needs eight characters. They are given in reading order but stored least significant first,
    // so "00000125" puts '5' in scr_data[0], '2' in scr_data[1] and '1' in scr_data[2].
    static _SCRPAD_DATA pad(const char *digits_msd_first, uint8_t cnt, uint8_t sign, int32_t id, uint8_t ftc)
    {
        _SCRPAD_DATA p{};
        for (int k = 0; k < 8; ++k)
            p.scr_data[k] = static_cast<uint8_t>(digits_msd_first[7 - k]);
        p.cnt = cnt;
        p.sign = sign;
        p.ftc = ftc;
        scrpad_set_attr_lgid(&p, id);
        return p;
    }

    ::testing::AssertionResult at(int col, const std::string &text, uint32_t fg = kFg, uint32_t bg = kBg,
                                  int width = 0, int font = 0)
    {
        return text_at(static_cast<int>(l_.line), static_cast<int>(l_.column) + col, text, font, fg, bg, width);
    }

    DISP_LAYOUT_COL l_{};
    _SCRPAD_DATA saved_pad_{};
    int saved_caps_ = 0, saved_mode_ = 0, saved_step_ = 0, saved_cons_ = 0;
};

TEST_F(Pads, ScratchPadCells)
{
    struct Row {
        const char *digits;
        uint8_t cnt, sign, ftc;
        int32_t id;
        // The three parts cover cell 0, cells 1-11 and cells 12-21. The cleared remainder
        // therefore starts at cell 22, which is screen column 26.
        const char *sign_text, *digit_text, *tail;
    } rows[] = {
        // No digits: the sign cell and the eight stored characters.
        {"        ", 0, 0, 0, 78, " ", "           ", "          "},
        {"01234506", 8, 1, 0, 78, "+", "01 23 45 06", "          "},
        // A negative frame count: FRAME after the three blanks of the point.
        {"00000125", 3, 2, 1, 78, "-", "00 00 01 25", "   FRAME  "},
        // A value of the recorder.
        {"00000010", 2, 0, 0, 0, " ", "00 00 00 10", "   (R  )  "},
    };
    for (const Row &r : rows) {
        _SCRPAD_DATA p = pad(r.digits, r.cnt, r.sign, r.id, r.ftc);
        clear_screen(0x404040);
        disp_scrpd(&l_, &p);
        EXPECT_TRUE(at(0, r.sign_text, kFg, kBg, 1)) << r.digits;
        EXPECT_TRUE(at(1, r.digit_text, kFg, kBg, 11)) << r.digits;
        EXPECT_TRUE(at(12, r.tail, kFg, kBg, 10)) << r.digits;
        // The rest of the line up to column 101 is cleared.
        EXPECT_TRUE(blank_at(static_cast<int>(l_.line), static_cast<int>(l_.column) + 22, 102 - 26, kBg));
    }
}

TEST_F(Pads, FieldValueIsReversed)
{
    _SCRPAD_DATA p = pad("00001234", 4, 0, 78, 0);
    scrpad_set_attr_fld(&p, 1);
    EXPECT_EQ(disp_scrpd_get_fld(&p), 1);
    disp_scrpd(&l_, &p);
    EXPECT_TRUE(at(1, "00 00 12 34", kBg, kFg, 11));
    // The attribute is still set here, so the 0 comes from the empty digit count; below, the count
    // is back and the attribute is off. Reversal needs both.
    p.cnt = 0;
    EXPECT_EQ(disp_scrpd_get_fld(&p), 0);
    scrpad_set_attr_fld(&p, 0);
    p.cnt = 4;
    EXPECT_EQ(disp_scrpd_get_fld(&p), 0);
    EXPECT_EQ(disp_scrpd_get_fld(nullptr), 0);
}

TEST_F(Pads, FreeTextTakesThePlaceOfTheScratchPad)
{
    std::string long_text(150, 'Q');
    // Cycling letters make a shifted or wrongly cut text differ from the expected one, which a run
    // of one letter would not.
    for (size_t k = 0; k < long_text.size(); ++k)
        long_text[k] = static_cast<char>('A' + k % 26);
    disp_set_string(long_text.c_str());
    EXPECT_EQ(std::string(ScrpdAreaStr), long_text.substr(0, 102));
    // The 102 characters kept are followed by a terminator at index 102.
    EXPECT_EQ(ScrpdAreaStr[102], 0);
    _SCRPAD_DATA p = pad("00001234", 4, 1, 78, 0);
    disp_scrpd(&l_, &p);
    EXPECT_TRUE(at(0, long_text.substr(0, 60)));
    // Cleared, the scratch pad shows again.
    disp_clr_string();
    EXPECT_EQ(ScrpdAreaStr[0], 0);
    clear_screen(0x404040);
    disp_scrpd(&l_, &p);
    EXPECT_TRUE(at(0, "+00 00 12 34"));
    // A short text fills the field width.
    disp_set_string("EDL01");
    disp_scrpd(&l_, &p);
    EXPECT_TRUE(at(0, "EDL01", kFg, kBg, 60));
}

TEST_F(Pads, TextPadWithCaps)
{
    // Caps adds its mark except in the file comment step. In CONS_MODE_PGMPF the pad is drawn in
    // the label step and left out in step 0.
    struct Row {
        int caps, step, cons;
        bool shown;
        const char *tail;
    } rows[] = {
        {0, 0, CONS_MODE_DM, true, ""},
        {1, 0, CONS_MODE_DM, true, " CAPS"},
        {1, DLG_STEP_FILE_OP_COMMENT, CONS_MODE_DM, true, ""},
        {0, 0, CONS_MODE_PGMPF, false, ""},
        {0, DLG_STEP_PGMPF_LBL, CONS_MODE_PGMPF, true, ""},
    };
    for (const Row &r : rows) {
        txtpad_init();
        txtpad_set_condition(8, 1, "", "");
        txtpad_set_data(0, "AB");
        txtpad_set_column(5);
        g_zek_kbd_caps_lock = r.caps;
        keycode_set_dlg_step(r.step);
        keycode_set_cons_mode(r.cons);
        clear_screen(0x404040);
        disp_txtpd(&l_);
        if (!r.shown) {
            EXPECT_TRUE(blank_at(static_cast<int>(l_.line), static_cast<int>(l_.column), 60, kBg)) << r.step;
            continue;
        }
        EXPECT_TRUE(at(0, "[AB")) << r.step;
        // The bracket in cell 0 and eight text cells put the closing bracket in cell 9, leaving 51
        // of the 60 cells for it, the mark and blanks.
        EXPECT_TRUE(at(9, std::string("]") + r.tail, kFg, kBg, 51)) << r.step;
        // Text column 5 lies in cell 6, one to the right because of the opening bracket; the
        // cursor comes from font 2.
        EXPECT_TRUE(at(6, " ", kFg, kBg, 1, 2)) << r.step;
    }
}

} // namespace
