// The DM screen's edit-information items on the dummy SDL driver: each item
// is compared with the same texts drawn by hand at its place, and its
// cleared and flushed cells are checked; the split, switcher-event and
// key-event string makers are checked as texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/zekmain/support/dm_screen_kit.h"
#include "zekmain/disp/disp_dlg.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dsp_if/dsp_if_dm_edit.h"

namespace {

using namespace dm_screen_kit;

// Painted over the whole screen before an item is drawn, so a cell that the item neither clears
// nor writes still shows this colour. The checks depend on it differing from the item's
// background.
constexpr uint32_t kMarker = 0x7F007F;

// One text of the expected picture. dl and dc count from the origin of the edit area, not from the
// item under test. The text is only pointed to, so its buffer has to outlive the call of
// expect_item.
struct Draw {
    int dl, dc, font;
    const char *text;
};

// Each test gets an open screen and the edit area's layout in col. The DC data is reached through
// a pointer shared by the tests, so it is zeroed before and after each one; otherwise a split set
// by one test would show in the next.
class DmEditInfo : public testing::Test {
protected:
    DISP_LAYOUT_COL col{};
    void SetUp() override
    {
        reset_all();
        // When this fails, SetUp returns at once and the test body is not run, so no test works
        // with an unfilled col.
        ASSERT_TRUE(open_screen());
        disp_get_layout_col_edt_area(&col);
        std::memset(dc_get_cur_dcdata(), 0, sizeof(DC_DATA));
    }
    void TearDown() override { std::memset(dc_get_cur_dcdata(), 0, sizeof(DC_DATA)); }
    // The item drawn in mode 1 over a marked screen must equal its cells
    // filled with the background and the given texts drawn by hand.
    void expect_item(void (*item)(DSP_IF_DM_DATA *, const DISP_LAYOUT_COL *, int), int dl, int dc, UINT w,
                     const std::vector<Draw> &texts, const char *what)
    {
        const UINT line = col.line + static_cast<UINT>(dl), column = col.column + static_cast<UINT>(dc);
        EGL_FillRectS(0, 0, 102, 45, kMarker);
        // A test may call this helper for several places, such as columns 26 and 86, and each call
        // expects a flush rectangle covering its own item alone. That is why the display data is
        // initialised again before each item.
        dsp_if_init_data();
        item(dmd(), &col, 1);
        // One cell more than the item's width is read. That cell keeps the marker in the expected
        // picture, so an item that writes past its right end fails the comparison.
        const std::vector<uint32_t> got = grab(line, column, w + 1, 1);
        const _DSP_IF_FLSH_DATA *f = dsp_if_get_flsh_data(DSP_IF_FLSH_EDT_AREA);
        EXPECT_TRUE(f->flsh) << what;
        EXPECT_EQ(f->line, line) << what;
        EXPECT_EQ(f->col, column) << what;
        EXPECT_EQ(f->width, w) << what;
        // Marking the screen again wipes the item's own output; without it, cells left over from
        // the item could make the comparison pass by themselves.
        EGL_FillRectS(0, 0, 102, 45, kMarker);
        // The full width is filled before any text, so an empty list of texts describes an item
        // that only clears its cells.
        EGL_FillRectS(static_cast<int>(line), static_cast<int>(column), static_cast<int>(w), 1, col.bkgd_col);
        for (const Draw &d : texts)
            EGL_TextS(static_cast<int>(col.line) + d.dl, static_cast<int>(col.column) + d.dc, d.text, d.font,
                      col.font_col);
        // Compared as a single bool, so a mismatch prints the item's description and not two long
        // lists of colour values.
        EXPECT_TRUE(got == grab(line, column, w + 1, 1)) << what;
    }
};

// The number takes four digits: 12 gives "0012", while 10000 keeps only its last four digits and
// gives "0000". Tag bit 0x2 turns the "N" into an "R". The cell between letter and number has to
// be background.
TEST_F(DmEditInfo, EditTagAndNumber)
{
    dm_set_editnum(edit(), 12);
    edit()->edittag = 0;
    expect_item(dsp_if_dm_edttag, 0, 1, 6, {{0, 1, 0, "N"}, {0, 3, 0, "0012"}}, "edit 12, tag 0");
    edit()->edittag = 0x2;
    dm_set_editnum(edit(), 10000);
    expect_item(dsp_if_dm_edttag, 0, 1, 6, {{0, 1, 0, "R"}, {0, 3, 0, "0000"}}, "recalled, 10000");
}

TEST_F(DmEditInfo, KeyDelayOfAMinuteOrMoreIsMarked)
{
    dm_set_efftype(edit(), DM_EFF_KEY);
    // Delays are in fields, 60 to the second here: 59 * 60 is 59 seconds and has a blank before
    // the time, 60 * 60 is exactly one minute and already has the "*". Key types with shown false
    // must leave the item's cells empty whatever the delay is.
    struct Case {
        uint8_t keytype;
        int32_t fields;
        const char *mark;
        bool shown;
    } cases[] = {
        {DM_KEY_CUT_IN, 75 * 60, "*", true},  {DM_KEY_WIPE_IN, 59 * 60, " ", true},
        {DM_KEY_MIX_IN, 60 * 60, "*", true},  {DM_KEY_FADE_IN, 75 * 60, "", false},
        {DM_KEY_NAM_OUT, 75 * 60, "", false},
    };
    for (const Case &c : cases) {
        dm_set_keytype(edit(), c.keytype);
        TCDUR d{};
        TcSetPosData(&d, c.fields, TC_TYPE_30ND);
        dm_set_keydly(edit(), &d);
        char ssff[DISP_SSFF_STR_SIZE] = "";
        // The expected time comes from the common formatter, so this test covers the mark, the
        // place and the choice of key types, not the digits themselves.
        ASSERT_EQ(disp_common_make_ssff(ssff, &d), 0);
        const std::string text = std::string(c.mark) + ssff;
        // Stays empty for the key types that show no delay, which makes expect_item look for eight
        // cleared cells.
        std::vector<Draw> want;
        if (c.shown)
            want = {{5, 7, 1, "KD"}, {5, 9, 0, text.c_str()}};
        expect_item(dsp_if_dm_kdly, 5, 7, 8, want, text.c_str());
    }
}

TEST_F(DmEditInfo, SplitTexts)
{
    DC_DATA *dc = dc_get_cur_dcdata();
    char text[DSP_IF_DM_SPLT_STR_SIZE];
    // The zeroed DC data from SetUp has split type 0 on both sides, which stands for no split.
    dsp_if_dm_make_splt(text, 0, edit(), dc);
    EXPECT_STREQ(text, "") << "no split";
    dc->bkg.split.info[0].type = 3;
    // A negative duration is shown by its size alone: -12 must give the same time text as the +12
    // put into d below.
    dc->bkg.split.info[0].dur = -12;
    dc->bkg.split.base = 1;
    TCDUR d{};
    TcSetPosData(&d, 12, static_cast<uint8_t>(g_zek_frame_rate));
    char ssff[DISP_SSFF_STR_SIZE] = "";
    ASSERT_EQ(disp_common_make_ssff(ssff, &d), 0);
    dsp_if_dm_make_splt(text, 0, edit(), dc);
    EXPECT_EQ(std::string(text), std::string("VA\x80 ") + ssff);
    // Only the base changes here: with type 3 the first letter goes from "V" for base 1 to "A" for
    // base 0.
    dc->bkg.split.base = 0;
    dsp_if_dm_make_splt(text, 0, edit(), dc);
    EXPECT_EQ(std::string(text), std::string("AA\x80 ") + ssff);
    // The split needs both the state 2 and a marking source before the "(P2)" is expected behind
    // the time.
    dm_set_split_data_stat(edit(), 0, 2);
    dm_set_mark_split_src(edit(), 0, 2);
    dsp_if_dm_make_splt(text, 0, edit(), dc);
    EXPECT_EQ(std::string(text), std::string("AA\x80 ") + ssff + "(P2)");
    dc->bkg.split.info[1].type = 4;
    dc->bkg.split.info[1].dur = 30;
    dsp_if_dm_make_splt(text, 1, edit(), dc);
    EXPECT_EQ(std::string(text).substr(0, 2), "MD");
    // The duration of 30 is still set, yet type 2 gives no text, so the type alone can suppress
    // it.
    dc->bkg.split.info[1].type = 2;
    dsp_if_dm_make_splt(text, 1, edit(), dc);
    EXPECT_STREQ(text, "");
    // Index 0 is the IN side and 1 the OUT side; 2 is neither and gives an empty text.
    dsp_if_dm_make_splt(text, 2, edit(), dc);
    EXPECT_STREQ(text, "");
}

// A split marked from a source of three characters is 14 characters long:
// the item draws, clears and flushes all 14 cells.
TEST_F(DmEditInfo, SplitItemsCoverFourteenCells)
{
    DC_DATA *dc = dc_get_cur_dcdata();
    dc->bkg.split.info[0].type = 3;
    dc->bkg.split.info[0].dur = -12;
    // Both sides get the same split and, in the loop, the same marking source, so the one text
    // made for side 0 serves as the expected text at IN and at OUT.
    dc->bkg.split.info[1] = dc->bkg.split.info[0];
    for (int side = 0; side < 2; side++) {
        dm_set_split_data_stat(edit(), side, 2);
        dm_set_mark_split_src(edit(), side, 11);
    }
    char text[DSP_IF_DM_SPLT_STR_SIZE];
    dsp_if_dm_make_splt(text, 0, edit(), dc);
    // Checked before anything is drawn, because the width of 14 passed below rests on this length.
    ASSERT_EQ(std::strlen(text), 14u) << "(P11)";
    expect_item(dsp_if_dm_spltin, 2, 26, 14, {{2, 26, 1, text}}, "split at IN");
    expect_item(dsp_if_dm_spltout, 2, 86, 14, {{2, 86, 1, text}}, "split at OUT");
    // Gone: all 14 cells cleared, the fifteenth untouched.
    dc->bkg.split.info[0].type = 0;
    // The state and the source of the mark are still set for this side; clearing the type is
    // enough to empty the item.
    expect_item(dsp_if_dm_spltin, 2, 26, 14, {}, "split at IN cleared");
    EXPECT_TRUE(all_of(grab(col.line + 2, col.column + 40, 1, 1), kMarker));
}

TEST_F(DmEditInfo, SwitcherEventTexts)
{
    SWEVTDATA *sw = dm_get_swevtdata(edit());
    // The event bit gives "IP" and the count gives the number after "SW". With enbl set,
    // underscores replace both the "IP" and the number, but a missing "IP" stays three blanks.
    // With neither event bit nor count the text is empty.
    struct Case {
        int ip;
        uint8_t cnt, enbl;
        const char *text;
    } cases[] = {
        {0, 0, 0, ""},          {0, 3, 0, "   SW3"},     {1, 0, 0, "IP\x80 SW   "},
        {1, 3, 1, "___SW___"},  {0, 3, 1, "   SW___"},  {1, 12, 0, "IP\x80 SW12"},
    };
    // The edit record is shared by the rows, so the event bit is explicitly set or cleared each
    // time; a row would otherwise inherit it from the one before.
    for (const Case &c : cases) {
        if (c.ip)
            dm_set_evt(edit(), 1);
        else
            dm_clr_evt(edit(), 1);
        sw->cnt = c.cnt;
        sw->enbl = c.enbl;
        char text[DSP_IF_DM_SWEVT_STR_SIZE];
        dsp_if_dm_make_swevt(text, edit());
        EXPECT_STREQ(text, c.text) << c.ip << " " << int(c.cnt) << " " << int(c.enbl);
    }
    dm_set_evt(edit(), 1);
    sw->cnt = 0;
    sw->enbl = 0;
    // The text begins in font 1 for "IP" and its \x80 code returns to font 0 for the rest. Without
    // "IP" the whole text is drawn in font 0, as in the last check.
    expect_item(dsp_if_dm_swevt, 3, 26, 8, {{3, 26, 1, "IP\x80 SW   "}}, "initial panel alone");
    dm_clr_evt(edit(), 1);
    sw->cnt = 3;
    expect_item(dsp_if_dm_swevt, 3, 26, 8, {{3, 26, 0, "   SW3"}}, "three events");
}

TEST_F(DmEditInfo, KeyEventTexts)
{
    // One byte per key, one bit per region. For key 0 the value 0x5 has bits 0 and 2: region 0
    // prints "1", region 2 has its event enabled and prints "*", and regions 1 and 3 stay blank,
    // which gives "1 * " after the name.
    const uint8_t regions[4] = {0x5, 0, 0, 0xF};
    dm_set_keyevt_enable(edit(), 0, 2, 1);
    char text[DSP_IF_DM_KEYEVT_STR_SIZE];
    dsp_if_dm_make_keyevt(text, 0, edit(), regions);
    EXPECT_STREQ(text, "ME1 1 * ");
    dsp_if_dm_make_keyevt(text, 3, edit(), regions);
    EXPECT_STREQ(text, "PP  1234");
    dsp_if_dm_make_keyevt(text, 1, edit(), regions);
    EXPECT_STREQ(text, "ME2     ");
    // Index 4 lies past the four keys. The buffer still holds the text of key 1, so the empty
    // result shows that the maker clears it.
    dsp_if_dm_make_keyevt(text, 4, edit(), regions);
    EXPECT_STREQ(text, "");
}

TEST_F(DmEditInfo, ScrollTypeAuto)
{
    disp_dm_get_scrl_data()->type = SCROLL_TYPE_AUTO;
    expect_item(dsp_if_dm_scrltype, 2, 7, 7, {{2, 7, 0, "AUT SCR"}}, "auto");
    // Any type other than AUTO would leave old text behind if the item merely skipped drawing; for
    // ON the seven cells must be cleared.
    disp_dm_get_scrl_data()->type = SCROLL_TYPE_ON;
    expect_item(dsp_if_dm_scrltype, 2, 7, 7, {}, "on");
}

TEST_F(DmEditInfo, EditModeStrings)
{
    // Audio channel n has index n + 3 and shows only its last digit: channel 10 is index 13 and
    // "0", channel 16 is index 19 and "6". Indexes from 256 up act as their low eight bits: 259 is
    // read as 3, 511 as 255.
    struct Case {
        UINT index;
        const char *text;
    } cases[] = {{0, "1ST EDIT"}, {1, "ASSEMBLE"}, {2, "V"},  {3, "A"},   {4, "1"},  {12, "9"},
                 {13, "0"},       {14, "1"},        {19, "6"}, {20, ""}, {256, "1ST EDIT"}, {259, "A"}, {511, ""}};
    for (const Case &c : cases)
        EXPECT_STREQ(disp_dm_get_str_edit_mode(c.index), c.text) << c.index;
    // The edit-mode text reads them: video, audio, channels 1, 10 and 16.
    UINT bits = 1u << DM_EDITMODE_VIDEO | 1u << DM_EDITMODE_AUDIO1 | 1u << (DM_EDITMODE_AUDIO1 + 9) |
                1u << (DM_EDITMODE_AUDIO1 + 15);
    char text[DISP_DM_EDIT_MODE_STR_SIZE];
    disp_dm_make_edit_mode(text, &bits);
    // Eighteen cells: "V", "A" and one for each of the 16 channels, with blanks for those switched
    // off. The literals are split after \x82 because a hex escape would otherwise take the
    // following digit into itself.
    EXPECT_EQ(std::string(text), "VA1        \x82" "0\x80     \x82" "6");
    bits = 1u << DM_EDITMODE_ASSEMBLE;
    disp_dm_make_edit_mode(text, &bits);
    EXPECT_STREQ(text, "ASSEMBLE          ");
}

TEST_F(DmEditInfo, EditModeOfAFirstEditBlinksInRed)
{
    dm_set_editmode_on(edit(), DM_EDITMODE_1STEDIT);
    DISP_LAYOUT_COL red{};
    disp_get_layout_col_edt_mod_red(&red);
    EGL_FillRectS(0, 0, 102, 45, kMarker);
    // Called directly, since expect_item compares with the colours of col and this item has to use
    // those of red.
    dsp_if_dm_edtmode(dmd(), &col, 1);
    const std::vector<uint32_t> got = grab(col.line + 1, col.column + 1, 18, 1);
    // "1ST EDIT" is shorter than the 18 cells, so the last pixel read is background and must
    // already be the red layout's.
    EXPECT_EQ(got.back(), red.bkgd_col);
    EGL_FillRectS(0, 0, 102, 45, kMarker);
    char text[DISP_DM_EDIT_MODE_STR_SIZE];
    UINT bits = 1u << DM_EDITMODE_1STEDIT;
    disp_dm_make_edit_mode(text, &bits);
    EGL_TextFillRectS(static_cast<int>(col.line) + 1, static_cast<int>(col.column) + 1, text, 0, red.font_col, 18,
                      red.bkgd_col, EGL_ALIGN_LEFT, 0);
    EXPECT_TRUE(got == grab(col.line + 1, col.column + 1, 18, 1));
}

TEST_F(DmEditInfo, RecordSourceBlinksWhilePlayedByPreRead)
{
    DM_DATA *dm = edit();
    dm_set_efftype(dm, DM_EFF_MIX);
    dm_set_fromsrc(dm, 1);
    dm_set_tosrc(dm, 2);
    const UINT L = col.line + 1, C = col.column + 20;
    struct Case {
        uint8_t preread;
        LOGID rec;
        bool blinks;
        const char *what;
    } cases[] = {
        {0, 0, false, "recorder, no pre-read"},
        {1, 0, true, "recorder, pre-read on"},
        {2, 0, true, "recorder, pre-read 2"},
        {0, 1, true, "the from source plays by pre-read"},
    };
    for (const Case &c : cases) {
        // Blink entries stay in the matrix until it is initialised, so without this a blinking
        // case would carry over into the next one. A negative entry means the cell does not blink.
        EGL_InitBlink();
        dm->preread = c.preread;
        dmd()->dm_recsrc_id = c.rec;
        dsp_if_dm_recsrc(dmd(), &col, 1);
        if (c.blinks)
            EXPECT_GE(EGL_Blink_Matrix[L][C], 0) << c.what;
        else
            EXPECT_LT(EGL_Blink_Matrix[L][C], 0) << c.what;
    }
    // No record source: nothing is drawn, so nothing blinks.
    EGL_InitBlink();
    dm->preread = 1;
    // Pre-read is on, which makes the recorder blink in the cases above, so here only the record
    // source can prevent it.
    dmd()->dm_recsrc_id = 78;
    dsp_if_dm_recsrc(dmd(), &col, 1);
    EXPECT_LT(EGL_Blink_Matrix[L][C], 0);
}

} // namespace
