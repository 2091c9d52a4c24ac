// The DEVICE ASSIGNMENT pages: slot lines and labels, every column's text
// and colour, bad slots, illegal file-list ids and cursor items on standard
// error, and the item words of the full and partial passes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/zekmain/dsp_if/port_page_kit.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/dsp_if/dsp_if_asgn.h"

using namespace set_screen_kit;

namespace {

// Draws columns of the three DEVICE ASSIGNMENT pages one cell at a time and reads the screen back
// as text, colour and position. Slots 0 to 89 run on through the pages, 30 to a page, and the slot
// alone fixes the line, so tests call a draw function directly without showing the page. Data
// comes from the work_ setup and the serial port table. flushed() tells which area a call has
// marked for output, and stderr_of() catches the messages for bad slots, ids and cursor items. The
// last test goes through the display control and the trigger words instead.
class AssignPage : public PortPage {
protected:
    UINT screen_type() const override { return DISP_TYP_INIT_ASGN1; }
};

TEST_F(AssignPage, SlotLines)
{
    const struct {
        UINT slot;
        int line;
    } rows[] = {{0, 4},   {5, 9},   {6, 11},  {29, 37}, {30, 4},  {37, 12}, {59, 37}, {60, 4},
                {67, 11}, {68, 13}, {75, 20}, {76, 22}, {83, 29}, {84, 31}, {85, 32}, {86, 33},
                {87, 35}, {89, 37}, {90, -1}, {1000, -1}};
    for (const auto &r : rows)
        EXPECT_EQ(dsp_if_asgn_get_port_line(r.slot), r.line) << r.slot;
}

TEST_F(AssignPage, TitleOfPagesOneAndTwoWithSlotLabels)
{
    DISP_LAYOUT_COL l;
    dsp_if_set_layout(&l);
    dsp_if_asgn_title(&l, 2);
    EXPECT_TRUE(text_at(0, 0, "== DEVICE ASSIGNMENT (2/3) ==", 0, kFg, kBg));
    EXPECT_TRUE(text_at(2, 3,
                        "DCU PORT  DEVICE     NAME            LOGICAL   SWER     MIXER  INPUT  OUTPUT     "
                        "OFFSET      FILE",
                        0, kFg, kBg));
    EXPECT_TRUE(text_at(3, 3,
                        "  NO.                                  ID      PAIR#     XPT   DELAY  DELAY       "
                        "           LIST",
                        0, kFg, kBg));
    EXPECT_TRUE(text_at(4, 4, "2-2.1", 0, kFg, kBg));
    EXPECT_TRUE(text_at(12, 4, "2-3.2", 0, kFg, kBg));
    EXPECT_TRUE(text_at(37, 4, "2-6.6", 0, kFg, kBg));
    EXPECT_TRUE(blank_at(10, 4, 5, kBg));
    const _DSP_IF_FLSH_DATA f = flushed();
    EXPECT_EQ(f.width, 100u);
    EXPECT_EQ(f.height, 38u);
}

TEST_F(AssignPage, TitleOfPageThree)
{
    DISP_LAYOUT_COL l;
    dsp_if_set_layout(&l);
    dsp_if_asgn_title(&l, 3);
    EXPECT_TRUE(text_at(0, 0, "== DEVICE ASSIGNMENT (3/3) ==", 0, kFg, kBg));
    EXPECT_TRUE(text_at(2, 40, "LOGICAL   SWER     MIXER                 XJL REEL", 0, kFg, kBg));
    EXPECT_TRUE(text_at(3, 40, "  ID      PAIR#     XPT", 0, kFg, kBg));
    // The title of page 3 writes no slot labels and marks just the four heading lines. Its width
    // of 89 is column 40 plus the 49 characters of the upper heading.
    EXPECT_TRUE(blank_at(4, 4, 5, kBg));
    EXPECT_EQ(flushed().width, 89u);
    EXPECT_EQ(flushed().height, 4u);
}

TEST_F(AssignPage, DeviceTypeAndGray)
{
    // A device is gray unless its port is enabled and scu is 1. A mixer is the exception for the
    // enable flag: it keeps the normal colour with zek_enable 0, but turns gray when scu is 0.
    // Types 1 and 9 have no text and leave the field blank.
    const struct {
        int type;
        int enable;
        int scu;
        const char *text;
        bool gray;
    } rows[] = {
        {2, 1, 1, "VTR", false},     {3, 1, 1, "DDR RK7L", false}, {4, 1, 1, "DDR VDCP", false},
        {6, 0, 1, "MIXER", false},   {2, 0, 1, "VTR", true},       {2, 1, 2, "VTR", true},
        {6, 1, 0, "MIXER", true},    {9, 1, 1, "", false},         {1, 1, 1, "", false},
    };
    DISP_LAYOUT_COL l;
    dsp_if_set_layout(&l);
    for (const auto &r : rows) {
        _ZekKtrSerialPortSetting &p = g_zek_ktr_serial_port_setting[37];
        p.type = static_cast<SERIAL_PORT_SETUP_DEV_TYPE>(r.type);
        p.zek_enable = static_cast<uint8_t>(r.enable);
        p.scu = static_cast<uint8_t>(r.scu);
        // Eight red characters are put under the field first, so a short or empty text passes only
        // if the drawing clears the rest of its width.
        EGL_TextS(12, 12, "########", 0, kRedCol);
        dsp_if_asgn_port_device(&l, 37, DSP_SET_MODE_PART);
        EXPECT_TRUE(text_at(12, 12, r.text, 0, r.gray ? kGray : kFg, kBg, 8)) << r.type << r.enable << r.scu;
    }
}

TEST_F(AssignPage, NamePaddedToSixteenAndUnterminatedNameStaysInside)
{
    DISP_LAYOUT_COL l;
    dsp_if_set_layout(&l);
    std::memcpy(g_zek_ktr_serial_port_setting[0].name, "VTR-A", 6);
    dsp_if_asgn_port_name(&l, 0, DSP_SET_MODE_PART);
    EXPECT_TRUE(text_at(4, 22, "VTR-A", 0, kFg, kBg, 16));
    // Fills the whole array so that no terminator is left. The drawing has to stop after sixteen
    // characters; columns 38 and 39 would show a longer read.
    std::memset(g_zek_ktr_serial_port_setting[1].name, 'N', sizeof g_zek_ktr_serial_port_setting[1].name);
    dsp_if_asgn_port_name(&l, 1, DSP_SET_MODE_PART);
    EXPECT_TRUE(text_at(5, 22, "NNNNNNNNNNNNNNNN", 0, kFg, kBg));
    EXPECT_TRUE(blank_at(5, 38, 2, kBg));
}

TEST_F(AssignPage, LogicalIdColumn)
{
    DISP_LAYOUT_COL l;
    dsp_if_set_layout(&l);
    zek_init_set_logical_id(&work_, 1, 0);
    zek_init_set_logical_id(&work_, 78, 1);
    // 78 and -5 lie outside the named ids and leave the field blank. Slots 88 and 89 show the
    // fixed names CCR1 and CCR2, though this test gives them no id.
    zek_init_set_logical_id(&work_, -5, 2);
    zek_init_set_logical_id(&work_, 73, 85);
    for (UINT s : {0u, 1u, 2u, 85u, 88u, 89u})
        dsp_if_asgn_port_logid(&l, s, DSP_SET_MODE_PART);
    char want[8];
    disp_common_make_str(want, disp_common_get_str_lgid(1), 3);
    EXPECT_TRUE(text_at(4, 42, want, 0, kFg, kBg, 4));
    EXPECT_TRUE(blank_at(5, 42, 4, kBg));
    EXPECT_TRUE(blank_at(6, 42, 4, kBg));
    disp_common_make_str(want, disp_common_get_str_lgid(73), 3);
    EXPECT_TRUE(text_at(32, 42, want, 0, kFg, kBg, 4));
    EXPECT_TRUE(text_at(36, 42, "CCR1", 0, kFg, kBg));
    EXPECT_TRUE(text_at(37, 42, "CCR2", 0, kFg, kBg));
}

TEST_F(AssignPage, CrosspointsAndDelays)
{
    DISP_LAYOUT_COL l;
    dsp_if_set_layout(&l);
    // Crosspoints are right-aligned in three characters, so 1000 no longer fits and is drawn
    // blank, as is 0xFFFF.
    const struct {
        uint16_t xpt;
        const char *text;
    } xrows[] = {{0, "  0"}, {7, "  7"}, {999, "999"}, {1000, ""}, {0xFFFF, ""}};
    for (const auto &r : xrows) {
        zek_init_set_index_swtchr_xpt(&work_, r.xpt, 3);
        zek_init_set_index_mixer_xpt(&work_, r.xpt, 70);
        dsp_if_asgn_port_swxpt(&l, 3, DSP_SET_MODE_PART);
        dsp_if_asgn_port_mxxpt(&l, 70, DSP_SET_MODE_PART);
        EXPECT_TRUE(text_at(7, 50, r.text, 0, kFg, kBg, 3)) << r.xpt;
        EXPECT_TRUE(text_at(15, 59, r.text, 0, kFg, kBg, 3)) << r.xpt;
    }
    // A delay of 0 is drawn blank, while crosspoint 0 is shown as a number.
    const struct {
        int dly;
        const char *text;
    } drows[] = {{0, ""}, {3, "3"}, {256, ""}};
    for (const auto &r : drows) {
        zek_init_set_input_dly(&work_, r.dly, 4);
        zek_init_set_output_dly(&work_, r.dly, 4);
        dsp_if_asgn_port_indly(&l, 4, DSP_SET_MODE_PART);
        dsp_if_asgn_port_outdly(&l, 4, DSP_SET_MODE_PART);
        EXPECT_TRUE(text_at(8, 68, r.text, 0, kFg, kBg, 1)) << r.dly;
        EXPECT_TRUE(text_at(8, 75, r.text, 0, kFg, kBg, 1)) << r.dly;
    }
}

TEST_F(AssignPage, OffsetOnlyForRecorders)
{
    DISP_LAYOUT_COL l;
    dsp_if_set_layout(&l);
    TCPOS pos = {216000, 0, {0, 0, 0}};
    // Both slots get the same offset, so the blank of slot 6 comes from its logical id 1 and the
    // text of slot 7 from id 74.
    zek_init_set_offset_time(&work_, &pos, 6);
    zek_init_set_offset_time(&work_, &pos, 7);
    zek_init_set_logical_id(&work_, 1, 6);
    zek_init_set_logical_id(&work_, 74, 7);
    dsp_if_asgn_port_offset(&l, 6, DSP_SET_MODE_PART);
    dsp_if_asgn_port_offset(&l, 7, DSP_SET_MODE_PART);
    EXPECT_TRUE(blank_at(11, 82, 11, kBg));
    char want[DISP_TCPOS_STR_SIZE] = "";
    disp_common_make_tcpos(want, &pos);
    EXPECT_TRUE(text_at(12, 82, want, 0, kFg, kBg, 11));
}

// The offset belongs to the four recorders only: ids 73 to 76, not the
// ids on either side of them.
TEST_F(AssignPage, OffsetRecorderRangeBoundaries)
{
    DISP_LAYOUT_COL l;
    dsp_if_set_layout(&l);
    TCPOS pos = {216000, 0, {0, 0, 0}};
    char want[DISP_TCPOS_STR_SIZE] = "";
    disp_common_make_tcpos(want, &pos);
    const struct {
        int32_t id;
        bool shown;
    } rows[] = {{0, false}, {72, false}, {73, true}, {74, true}, {75, true}, {76, true}, {77, false}, {78, false}};
    for (const auto &r : rows) {
        zek_init_set_offset_time(&work_, &pos, 9);
        zek_init_set_logical_id(&work_, r.id, 9);
        EGL_TextS(14, 82, "###########", 0, kRedCol);
        dsp_if_asgn_port_offset(&l, 9, DSP_SET_MODE_PART);
        if (r.shown)
            EXPECT_TRUE(text_at(14, 82, want, 0, kFg, kBg, 11)) << r.id;
        else
            EXPECT_TRUE(blank_at(14, 82, 11, kBg)) << r.id;
    }
}

// Logical ids up to 77 have a short name in the column; 78 and above none.
TEST_F(AssignPage, LogicalIdNamedUpToSeventySeven)
{
    DISP_LAYOUT_COL l;
    dsp_if_set_layout(&l);
    const struct {
        int32_t id;
        bool named;
    } rows[] = {{0, true}, {72, true}, {76, true}, {77, true}, {78, false}, {200, false}};
    for (const auto &r : rows) {
        zek_init_set_logical_id(&work_, r.id, 10);
        EGL_TextS(15, 42, "####", 0, kRedCol);
        dsp_if_asgn_port_logid(&l, 10, DSP_SET_MODE_PART);
        char want[8] = "";
        if (r.named)
            disp_common_make_str(want, disp_common_get_str_lgid(r.id), 3);
        EXPECT_TRUE(text_at(15, 42, want, 0, kFg, kBg, 4)) << r.id;
    }
}

TEST_F(AssignPage, FileListColumnAndIllegalIds)
{
    DISP_LAYOUT_COL l;
    dsp_if_set_layout(&l);
    // 78 is accepted and drawn as blank, whereas 74 and -1 are illegal: they are reported, and the
    // old cell content and the flush state stay as they were. -1 is printed as 4294967295 because
    // the message shows the id as an unsigned 32-bit number.
    work_.Dev_Data.SameList[0] = 78;
    work_.Dev_Data.SameList[1] = 2;
    work_.Dev_Data.SameList[2] = 74;
    work_.Dev_Data.SameList[3] = -1;
    EGL_TextS(4, 97, "ZZZ", 0, kRedCol);
    EGL_TextS(6, 97, "ZZZ", 0, kRedCol);
    forget_flush();
    dsp_if_asgn_port_flist(&l, 0, DSP_SET_MODE_PART);
    dsp_if_asgn_port_flist(&l, 1, DSP_SET_MODE_PART);
    EXPECT_TRUE(blank_at(4, 97, 3, kBg));
    char want[8];
    disp_common_make_str(want, disp_common_get_str_lgid(2), 3);
    EXPECT_TRUE(text_at(5, 97, want, 0, kFg, kBg, 3));
    forget_flush();
    const std::string err = stderr_of([&] {
        dsp_if_asgn_port_flist(&l, 2, DSP_SET_MODE_PART);
        dsp_if_asgn_port_flist(&l, 3, DSP_SET_MODE_PART);
    });
    EXPECT_EQ(err, "dsp_if_asgn_port_flist : LogID(74) Illegal.\n"
                   "dsp_if_asgn_port_flist : LogID(4294967295) Illegal.\n");
    EXPECT_TRUE(text_at(6, 97, "ZZZ", 0, kRedCol, kBg));
    EXPECT_FALSE(flushed().flsh);
}

TEST_F(AssignPage, SlotsOutsideAFieldAreReported)
{
    DISP_LAYOUT_COL l;
    dsp_if_set_layout(&l);
    const Pixels before = grab_all();
    // Columns end at different slots: slot 75 has a line on page 3 but no NAME field, and slot 60
    // has no device or input delay. Nine calls give seven messages, because the reel column passes
    // over a slot outside its range without a word.
    const std::string err = stderr_of([&] {
        dsp_if_asgn_port_device(&l, 60, DSP_SET_MODE_PART);
        dsp_if_asgn_port_name(&l, 75, DSP_SET_MODE_PART);
        dsp_if_asgn_port_logid(&l, 90, DSP_SET_MODE_PART);
        dsp_if_asgn_port_swxpt(&l, 4000, DSP_SET_MODE_PART);
        dsp_if_asgn_port_indly(&l, 60, DSP_SET_MODE_PART);
        dsp_if_asgn_port_offset(&l, 61, DSP_SET_MODE_PART);
        dsp_if_asgn_port_flist(&l, 89, DSP_SET_MODE_PART);
        dsp_if_asgn3_port_xjlreel(&l, 86, DSP_SET_MODE_PART);
        dsp_if_asgn3_port_xjlreel(&l, 500, DSP_SET_MODE_PART);
    });
    EXPECT_EQ(err, "dsp_if_asgn_port_device : Port(60) Undef.\n"
                   "dsp_if_asgn_port_name : Port(75) Undef.\n"
                   "dsp_if_asgn_port_logid : Port(90) Undef.\n"
                   "dsp_if_asgn_port_swxpt : Port(4000) Undef.\n"
                   "dsp_if_asgn_port_indly : Port(60) Undef.\n"
                   "dsp_if_asgn_port_offset : Port(61) Undef.\n"
                   "dsp_if_asgn_port_flist : Port(89) Undef.\n");
    EXPECT_TRUE(grab_all() == before);
    EXPECT_FALSE(flushed().flsh);
}

TEST_F(AssignPage, ReelsOfPageThree)
{
    DISP_LAYOUT_COL l;
    dsp_if_set_layout(&l);
    zek_init_set_xjl_reel(&work_, 85, "REEL85");
    zek_init_set_xjl_reel(&work_, 60, "AB");
    dsp_if_asgn3_port_xjlreel(&l, 85, DSP_SET_MODE_PART);
    dsp_if_asgn3_port_xjlreel(&l, 60, DSP_SET_MODE_PART);
    EXPECT_TRUE(text_at(32, 82, "REEL85", 0, kFg, kBg));
    EXPECT_TRUE(text_at(4, 82, "AB", 0, kFg, kBg, 6));
    forget_flush();
    dsp_if_asgn3_port_xjlreel(&l, 86, DSP_SET_MODE_PART);
    EXPECT_TRUE(blank_at(33, 82, 6, kBg));
    EXPECT_FALSE(flushed().flsh);
}

TEST_F(AssignPage, CursorColumnsByItem)
{
    DISP_LAYOUT_COL l;
    dsp_if_set_layout(&l);
    // Index 0 is a filler, as items count from 1. Items 6 and 8 share column 80, where pages 1 and
    // 2 have the offset and page 3 the reel.
    const UINT cols[] = {0, 40, 48, 57, 66, 73, 80, 95, 80};
    for (int item = 1; item <= 8; item++) {
        clear_screen(kBg);
        keycode_initmod_set_dlgmod(item);
        keycode_initmod_set_init_position(8);
        dsp_if_asgn_cursor(&l, 1, DSP_SET_MODE_FULL);
        EXPECT_TRUE(text_at(12, static_cast<int>(cols[item]), "x", 2, kFg, kBg)) << item;
    }
}

TEST_F(AssignPage, PartialCursorClearsColumnsOfItsPage)
{
    DISP_LAYOUT_COL l;
    dsp_if_set_layout(&l);
    for (int c : {40, 48, 57, 66, 73, 80, 95})
        EGL_TextS(20, c, "x", 2, kFg);
    keycode_initmod_set_dlgmod(INIT_DLG_MODE_ASSIGN_SWER_NUM);
    keycode_initmod_set_init_position(0);
    // A partial pass for page 3 wipes the cursor columns 48, 57 and 80 and draws the new mark.
    // Columns 40, 66, 73 and 95 keep their old marks until the pass for page 1.
    dsp_if_asgn_cursor(&l, 3, DSP_SET_MODE_PART);
    for (int c : {48, 57, 80})
        EXPECT_TRUE(blank_at(20, c, 1, kBg)) << c;
    for (int c : {40, 66, 73, 95})
        EXPECT_TRUE(text_at(20, c, "x", 2, kFg, kBg)) << c;
    EXPECT_TRUE(text_at(4, 48, "x", 2, kFg, kBg));
    dsp_if_asgn_cursor(&l, 1, DSP_SET_MODE_PART);
    for (int c : {40, 66, 73, 95})
        EXPECT_TRUE(blank_at(20, c, 1, kBg)) << c;
    const _DSP_IF_FLSH_DATA f = flushed();
    EXPECT_EQ(f.line, 4u);
    EXPECT_EQ(f.col, 40u);
    EXPECT_EQ(f.width, 56u);
    EXPECT_EQ(f.height, 34u);
}

TEST_F(AssignPage, CursorItemOutOfRange)
{
    DISP_LAYOUT_COL l;
    dsp_if_set_layout(&l);
    const Pixels before = grab_all();
    const std::string err = stderr_of([&] {
        keycode_initmod_set_dlgmod(0);
        dsp_if_asgn_cursor(&l, 1, DSP_SET_MODE_PART);
        keycode_initmod_set_dlgmod(9);
        dsp_if_asgn_cursor(&l, 2, DSP_SET_MODE_PART);
    });
    EXPECT_EQ(err, "dsp_if_asgn_cursor : DlgMode(0) Undef.\n"
                   "dsp_if_asgn_cursor : DlgMode(9) Undef.\n");
    EXPECT_TRUE(grab_all() == before);
}

TEST_F(AssignPage, FullPassDrawsEverySlotAndClearsTheItemWords)
{
    g_zek_ktr_serial_port_setting[37].type = SERIAL_PORT_VTR;
    g_zek_ktr_serial_port_setting[37].zek_enable = 1;
    g_zek_ktr_serial_port_setting[37].scu = 1;
    zek_init_set_index_swtchr_xpt(&work_, 12, 37);
    keycode_initmod_set_dlgmod(INIT_DLG_MODE_ASSIGN_LOGID);
    keycode_initmod_set_init_position(0);
    disp_set_type(DISP_TYP_INIT_ASGN2);
    disp_ctrl_main();
    // The order matters: the page type is set and taken over first, then everything is triggered,
    // and dsp_if_ctrl_main() does the drawing and clears the item words.
    dsp_if_all_dsp_trg();
    dsp_if_ctrl_main();
    EXPECT_TRUE(text_at(12, 12, "VTR", 0, kFg, kBg));
    EXPECT_TRUE(text_at(12, 50, " 12", 0, kFg, kBg));
    EXPECT_TRUE(text_at(4, 40, "x", 2, kFg, kBg));
    const _DSP_IF_ASGN2_DATA &d = dsp_if_get_data()->base_data.asgn2;
    for (UINT w = 0; w < 9; w++)
        EXPECT_EQ(d.asgn2_port_flg[w], 0u);
    // A single field through its trigger.
    zek_init_set_index_swtchr_xpt(&work_, 999, 37);
    // Taken after the new value is stored but before the trigger, so the comparison shows that the
    // pass redraws the three cells of this field and nothing else.
    const Pixels before = grab_all();
    dsp_if_asgn2_trg(DSP_IF_ASGN2_SWXPT, 37);
    dsp_if_ctrl_main();
    EXPECT_TRUE(text_at(12, 50, "999", 0, kFg, kBg));
    EXPECT_TRUE(unchanged_outside(before, 12, 50, 3, 1));
    EXPECT_EQ(d.asgn2_port_flg[DSP_IF_ASGN1_ITEM_SWXPT], 0u);
    EXPECT_EQ(d.asgn2_main_flg, 0u);
}

} // namespace
