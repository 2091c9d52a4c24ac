// The SYSTEM, EXECUTION, EDL and MENU DISPLAY pages of the initial
// conditions: labels, value texts, the changed and gray colours, the cursor,
// out-of-range codes, and the full and partial passes of the render control.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/zekmain/dsp_if/set_screen_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/dsp_if/dsp_if_init.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/system/zek_sys.h"
#include "zekmain/system/zek_sys_svc.h"

using namespace set_screen_kit;

namespace {

// A page drawn from a work copy of the current record, as the console
// shows it while it is open.
class InitPage : public SetScreenTest {
protected:
    // Gives each test a current record with default values and an equal work copy, so that no
    // field starts out in the changed colour.
    void SetUp() override
    {
        SetScreenTest::SetUp();
        // Frame rate, video format and cursor position are global and tests overwrite them, so
        // they are kept here for TearDown.
        saved_rate_ = g_zek_frame_rate;
        saved_format_ = g_zek_video_format;
        saved_pos_ = keycode_initmod_get_init_position();
        zek_init_sys_data_init(cur());
        zek_init_exe_data_init(cur());
        zek_init_edl_data_init(cur());
        // Copied after the three initialisers have run; an earlier copy would differ from the
        // current record and show up as changed.
        work_ = *cur();
        // The page now draws from work_, so a test edits work_ to simulate the operator and cur()
        // to move the value it is compared with.
        disp_set_init_data(&work_);
        keycode_initmod_set_init_position(0);
    }
    // Undoes the fixture's own changes first and leaves the base class to last, the reverse of
    // SetUp.
    void TearDown() override
    {
        g_zek_frame_rate = saved_rate_;
        g_zek_video_format = saved_format_;
        keycode_initmod_set_init_position(saved_pos_);
        SetScreenTest::TearDown();
    }
    static _ZEK_INIT_DATA *cur() { return zek_init_get_cur_init_data(); }
    // Stores the work copy as the console's store does.
    void store() { *cur() = work_; }
    // The whole page as the render control draws it.
    void full(void (*all)(DSP_IF_DATA *))
    {
        // The value renderers do not clear their fields in full mode, so without this fill a
        // second call would draw over the texts of the first.
        clear_screen(kBg);
        all(dsp_if_get_data());
    }
    // One part through its trigger and the partial pass.
    void part(void (*trg)(UINT), UINT n)
    {
        // The trigger only notes which part is due; the drawing happens in dsp_if_ctrl_main. A
        // test has to change its data before calling this.
        trg(n);
        dsp_if_ctrl_main();
    }

    // The fixture owns the record the display reads, so it stays valid for the whole test.
    _ZEK_INIT_DATA work_{};
    int saved_rate_ = 0, saved_format_ = 0, saved_pos_ = 0;
};

// This page fixture and the three after it differ just in the screen type they report; records,
// saved globals and helpers all come from InitPage.
class SystemPage : public InitPage {
protected:
    UINT screen_type() const override { return DISP_TYP_INIT_SYS; }
};
class ExecutionPage : public InitPage {
protected:
    UINT screen_type() const override { return DISP_TYP_INIT_EXC; }
};
class EdlPage : public InitPage {
protected:
    UINT screen_type() const override { return DISP_TYP_INIT_EDL; }
};
class MenuDisplayPage : public InitPage {
protected:
    UINT screen_type() const override { return DISP_TYP_INIT_MENUDISP; }
};

// ---- SYSTEM ----------------------------------------------------------------

TEST_F(SystemPage, FullRedrawShowsTitleLabelsVersionAndCursor)
{
    // Items 6 and 9 turn gray for some frame rates and video formats. Rate 0 and format 1 keep
    // both in the normal colour, which the label loop expects of all nine.
    g_zek_frame_rate = 0;
    g_zek_video_format = 1;
    full(dsp_if_all_sys_main);
    EXPECT_TRUE(text_at(0, 0, "== INITIAL CONDITION ==", 0, kFg, kBg));
    EXPECT_TRUE(text_at(0, 41, zekSysVersionString(), 0, kFg, kBg));
    EXPECT_TRUE(text_at(2, 3, "SYSTEM", 0, kFg, kBg));
    const char *labels[] = {"1. SHOW START TIME", "2. PREROLL TIME",     "3. POSTROLL TIME",
                            "4. REACTION TIME",   "5. USER BITS",        "6. FRAME CONTROL MODE",
                            "7. DECISION BASE",   "8. FIELD EDITING",    "9. CF LEARN"};
    for (int i = 0; i < 9; i++)
        EXPECT_TRUE(text_at(4 + 2 * i, 5, labels[i], 0, kFg, kBg)) << labels[i];
    EXPECT_TRUE(text_at(4, 3, "x", 2, kFg, kBg));
}

TEST_F(SystemPage, CodedValuesAndDefaults)
{
    g_zek_frame_rate = 0;
    g_zek_video_format = 1;
    // The rows pair a setter and a code with the text expected in column 41. Code 9 for the frame
    // control mode has no text of its own and reads "NON-DROP", as code 1 does.
    struct Row {
        void (*set)(_ZEK_INIT_DATA *, int);
        int value;
        int line;
        int width;
        const char *text;
    } rows[] = {
        {zek_init_set_frame_ctrl_mode, 0, 14, 8, "DROP*"}, {zek_init_set_frame_ctrl_mode, 1, 14, 8, "NON-DROP"},
        {zek_init_set_frame_ctrl_mode, 9, 14, 8, "NON-DROP"}, {zek_init_set_decision_base, 0, 16, 6, "VIDEO*"},
        {zek_init_set_decision_base, 1, 16, 6, "AUDIO"},   {zek_init_set_field_editing, 0, 18, 7, "FIELD1*"},
        {zek_init_set_field_editing, 1, 18, 7, "FIELD2"},  {zek_init_set_cf_learn, 0, 20, 4, "OFF*"},
        {zek_init_set_cf_learn, 1, 20, 4, "ON"},
    };
    for (const Row &r : rows) {
        r.set(&work_, r.value);
        // Setting both records keeps the field unchanged, so this test sees the text alone and not
        // the changed colour.
        r.set(cur(), r.value);
        full(dsp_if_all_sys_main);
        // The field width goes along with the text, so that a shorter text such as "AUDIO" is
        // checked over the same six cells as "VIDEO*".
        EXPECT_TRUE(text_at(r.line, 41, r.text, 0, kFg, kBg, r.width)) << r.text;
    }
}

TEST_F(SystemPage, ChangedValueTurnsColourTwoAndStoringTurnsItBack)
{
    g_zek_frame_rate = 0;
    full(dsp_if_all_sys_main);
    EXPECT_TRUE(text_at(16, 41, "VIDEO*", 0, kFg, kBg));
    zek_init_set_decision_base(&work_, 1);
    // Taken after the edit but before the redraw: changing the record alone draws nothing.
    const Pixels before = grab_all();
    part(dsp_if_sys_trg, DSP_IF_SYS_DCBASE);
    EXPECT_TRUE(text_at(16, 41, "AUDIO", 0, kChg, kBg, 6));
    // Only that field changed; the other values keep colour 1.
    EXPECT_TRUE(unchanged_outside(before, 16, 41, 6, 1));
    EXPECT_TRUE(text_at(18, 41, "FIELD1*", 0, kFg, kBg));
    store();
    // Storing does not redraw either. The part has to be triggered again before the colour can go
    // back.
    part(dsp_if_sys_trg, DSP_IF_SYS_DCBASE);
    EXPECT_TRUE(text_at(16, 41, "AUDIO", 0, kFg, kBg, 6));
}

TEST_F(SystemPage, FrameControlModeIsGrayOffNtscEvenWhenChanged)
{
    g_zek_frame_rate = 3;
    // The edit goes into the work copy alone, so the value counts as changed throughout. At rate 3
    // gray hides that; at rate 1 the same value appears in the changed colour.
    zek_init_set_frame_ctrl_mode(&work_, 1);
    full(dsp_if_all_sys_main);
    EXPECT_TRUE(text_at(14, 5, "6. FRAME CONTROL MODE", 0, kGray, kBg));
    EXPECT_TRUE(text_at(14, 41, "NON-DROP", 0, kGray, kBg));
    g_zek_frame_rate = 1;
    full(dsp_if_all_sys_main);
    EXPECT_TRUE(text_at(14, 5, "6. FRAME CONTROL MODE", 0, kFg, kBg));
    EXPECT_TRUE(text_at(14, 41, "NON-DROP", 0, kChg, kBg));
}

TEST_F(SystemPage, CfLearnIsGrayUnlessNtscDropFrame)
{
    // Of the formats tried, 1 and 4 leave the item in the normal colour. Label and value must turn
    // gray together.
    const struct {
        int format;
        bool gray;
    } rows[] = {{0, true}, {1, false}, {2, true}, {4, false}, {6, true}};
    for (const auto &r : rows) {
        g_zek_video_format = r.format;
        full(dsp_if_all_sys_main);
        const uint32_t c = r.gray ? kGray : kFg;
        EXPECT_TRUE(text_at(20, 5, "9. CF LEARN", 0, c, kBg)) << r.format;
        EXPECT_TRUE(text_at(20, 41, "OFF*", 0, c, kBg)) << r.format;
    }
}

TEST_F(SystemPage, UndefinedShowStartTime)
{
    // A first member of -1 stands for a time that is not set and is drawn as "UNDEFINED".
    TCPOS unset = {-1, 0, {0, 0, 0}};
    TCPOS set = {108000, 0, {0, 0, 0}};
    zek_init_set_show_start_time(&work_, &unset);
    zek_init_set_show_start_time(cur(), &unset);
    full(dsp_if_all_sys_main);
    EXPECT_TRUE(text_at(4, 41, "UNDEFINED", 0, kFg, kBg, 11));
    // Now the current record alone gets a real time. The text stays "UNDEFINED", yet it must
    // change colour because the two records differ.
    zek_init_set_show_start_time(cur(), &set);
    part(dsp_if_sys_trg, DSP_IF_SYS_SSTIME);
    EXPECT_TRUE(text_at(4, 41, "UNDEFINED", 0, kChg, kBg, 11));
}

TEST_F(SystemPage, ShowStartTimeTypeCountsOnlyForSetValues)
{
    // Both times have the same count, 108000, and differ in the second member alone, which is
    // enough to make the field count as changed.
    TCPOS a = {108000, 0, {0, 0, 0}};
    TCPOS b = {108000, 1, {0, 0, 0}};
    zek_init_set_show_start_time(cur(), &a);
    zek_init_set_show_start_time(&work_, &a);
    full(dsp_if_all_sys_main);
    const Pixels same = grab_cells(4, 41, 11, 1);
    char text[DISP_TCPOS_STR_SIZE] = "";
    // The expected text comes from the formatter itself, so this test covers position and colour
    // and leaves the format of a time to others.
    disp_common_make_tcpos(text, &a);
    EXPECT_TRUE(text_at(4, 41, text, 0, kFg, kBg));
    zek_init_set_show_start_time(&work_, &b);
    part(dsp_if_sys_trg, DSP_IF_SYS_SSTIME);
    disp_common_make_tcpos(text, &b);
    EXPECT_TRUE(text_at(4, 41, text, 0, kChg, kBg, 11));
    EXPECT_FALSE(grab_cells(4, 41, 11, 1) == same);
}

TEST_F(SystemPage, PreAndPostRollCompareFieldCountsOnly)
{
    TCDUR d{};
    zek_init_get_pre_roll_time(cur(), &d);
    TCDUR other_type = d;
    // Flips the type and keeps the field count. The text is drawn in the normal colour, so for
    // roll times the type alone is no change.
    other_type.tctype = static_cast<uint8_t>(d.tctype == 0 ? 1 : 0);
    zek_init_set_pre_roll_time(&work_, &other_type);
    full(dsp_if_all_sys_main);
    char text[16] = "";
    disp_common_make_ssff(text, &other_type);
    EXPECT_TRUE(text_at(6, 41, text, 0, kFg, kBg, 5));
    TCDUR longer = d;
    // Built from the pre-roll time plus 60 fields but stored as the post-roll time, where the
    // count differs from the current record and brings the changed colour.
    longer.tcfield += 60;
    zek_init_set_post_roll_time(&work_, &longer);
    part(dsp_if_sys_trg, DSP_IF_SYS_PSTTIME);
    // Empties the buffer so that nothing of the first text can remain behind the second.
    std::memset(text, 0, sizeof text);
    disp_common_make_ssff(text, &longer);
    EXPECT_TRUE(text_at(8, 41, text, 0, kChg, kBg, 5));
}

TEST_F(SystemPage, UserBitsShowFourHexBytes)
{
    // The highest byte comes first: 0x0123ABCD reads "01 23 AB CD".
    zek_init_set_user_bit(&work_, 0x0123ABCDu);
    zek_init_set_user_bit(cur(), 0x0123ABCDu);
    full(dsp_if_all_sys_main);
    EXPECT_TRUE(text_at(12, 41, "01 23 AB CD", 0, kFg, kBg));
    // Zero bytes in the middle and a low last byte show that each byte keeps its two digits.
    zek_init_set_user_bit(&work_, 0xFF000009u);
    part(dsp_if_sys_trg, DSP_IF_SYS_UB);
    EXPECT_TRUE(text_at(12, 41, "FF 00 00 09", 0, kChg, kBg));
}

TEST_F(SystemPage, ReactionTimeBlankAboveNine)
{
    zek_init_set_reaction_time(&work_, 3);
    zek_init_set_reaction_time(cur(), 3);
    full(dsp_if_all_sys_main);
    EXPECT_TRUE(text_at(10, 41, " 0:03", 0, kFg, kBg));
    zek_init_set_reaction_time(&work_, 12);
    // The flag is cleared by hand so that a mark found at the end can only stem from the direct
    // call below.
    dsp_if_get_flsh_data(DSP_IF_FLSH_EDT_AREA)->flsh = 0;
    UINT mask = 1u << DSP_IF_SYS_REACTIONTIME;
    DISP_LAYOUT_COL l;
    dsp_if_set_layout(&l);
    // Called directly instead of through part(), because the render pass would push and empty the
    // flush data before it could be checked. With 12 the field is cleared but not marked.
    dsp_if_sys_reactiontime(&mask, &l, DSP_SET_MODE_PART);
    EXPECT_TRUE(blank_at(10, 41, 5, kBg));
    EXPECT_FALSE(flushed().flsh);
}

// A full redraw relies on the render control's background fill: the value
// renderers draw over whatever is there and never clear their fields.
TEST_F(SystemPage, FullRedrawNeverClearsFields)
{
    clear_screen(kBg);
    EGL_TextS(16, 41, "#########", 0, kRedCol);
    // Goes past full(), whose background fill would remove the old text this test relies on.
    dsp_if_all_sys_main(dsp_if_get_data());
    // The old text shows through the new one and stays beyond it.
    EXPECT_FALSE(text_at(16, 41, "VIDEO*", 0, kFg, kBg));
    // "VIDEO*" takes columns 41-46, so the last three of the nine marks remain in columns 47-49.
    EXPECT_TRUE(text_at(16, 47, "###", 0, kRedCol, kBg));
    // A partial redraw of the same part clears the field first.
    UINT mask = 0;
    DISP_LAYOUT_COL l;
    dsp_if_set_layout(&l);
    // The mask is 0 and the value is still drawn: the renderer does not look at its own bit to
    // decide whether to draw. Its clearing covers the six cells of the field and spares the marks
    // beyond.
    dsp_if_sys_dcbase(&mask, &l, DSP_SET_MODE_PART);
    EXPECT_TRUE(text_at(16, 41, "VIDEO*", 0, kFg, kBg, 6));
    EXPECT_TRUE(text_at(16, 47, "###", 0, kRedCol, kBg));
}

TEST_F(SystemPage, CursorMovesAndOutOfRangeLeavesTheMark)
{
    full(dsp_if_all_sys_main);
    keycode_initmod_set_init_position(8);
    part(dsp_if_sys_trg, DSP_IF_SYS_CURSOR);
    EXPECT_TRUE(blank_at(4, 3, 1, kBg));
    EXPECT_TRUE(text_at(20, 3, "x", 2, kFg, kBg));
    // Position 9 is the first one past the end. The renderer has to refuse it before erasing, or
    // the page would be left without a cursor.
    keycode_initmod_set_init_position(9);
    const Pixels before = grab_all();
    part(dsp_if_sys_trg, DSP_IF_SYS_CURSOR);
    EXPECT_TRUE(grab_all() == before);
}

// ---- EXECUTION -------------------------------------------------------------

TEST_F(ExecutionPage, LabelsAndValues)
{
    // Each item is tried with 0, 1 and 2. Code 2 reads "ON" everywhere except for LIVE PREVIEW,
    // where it reads "OFF", so that item must not be treated as simply non-zero.
    struct Row {
        const char *label;
        void (*set)(_ZEK_INIT_DATA *, int);
        const char *zero, *one, *two;
    } rows[] = {
        {"1. SKIP REC", zek_init_set_skip_rec, "OFF*", "ON", "ON"},
        {"2. CONTINUOUS REC", zek_init_set_cont_rec, "OFF*", "ON", "ON"},
        {"3. LIVE PREVIEW", zek_init_set_live_prvw, "OFF", "ON*", "OFF"},
        {"4. BACKGROUND REC", zek_init_set_bkgd_rec, "OFF*", "ON", "ON"},
        {"5. BUTT EDIT", zek_init_set_butt_edit, "OFF*", "ON", "ON"},
        {"6. NONSTOP EXECUTE", zek_init_set_nonstop_rec, "OFF*", "ON", "ON"},
        {"7. VTR RELEASE MODE", zek_init_set_vtr_release, "OFF*", "ON", "ON"},
        {"8. A-ROLL RELEASE MODE", zek_init_set_a_roll_release_mode, "OFF*", "ON", "ON"},
        {"9. PRE-CUEUP MODE", zek_init_set_pre_cueup_mod, "OFF*", "ON", "ON"},
    };
    for (int i = 0; i < 9; i++) {
        const Row &r = rows[i];
        const int line = 4 + 2 * i;
        const char *want[] = {r.zero, r.one, r.two};
        for (int v = 0; v < 3; v++) {
            // Both records get the code, so the nine items keep the normal colour while their
            // texts are compared.
            r.set(&work_, v);
            r.set(cur(), v);
            full(dsp_if_all_exc_main);
            EXPECT_TRUE(text_at(line, 5, r.label, 0, kFg, kBg));
            EXPECT_TRUE(text_at(line, 41, want[v], 0, kFg, kBg, 4)) << r.label << " " << v;
        }
    }
    EXPECT_TRUE(text_at(2, 3, "EXECUTION", 0, kFg, kBg));
}

TEST_F(ExecutionPage, ChangedItemAlone)
{
    full(dsp_if_all_exc_main);
    zek_init_set_butt_edit(&work_, 1);
    part(dsp_if_exc_trg, DSP_IF_EXC_BUTT_EDIT);
    // Checked over four cells, the length of the "OFF*" that stood there before, so a left-over
    // "F*" behind "ON" would be found.
    EXPECT_TRUE(text_at(12, 41, "ON", 0, kChg, kBg, 4));
    EXPECT_TRUE(text_at(14, 41, "OFF*", 0, kFg, kBg));
    store();
    part(dsp_if_exc_trg, DSP_IF_EXC_BUTT_EDIT);
    EXPECT_TRUE(text_at(12, 41, "ON", 0, kFg, kBg, 4));
}

// ---- EDL -------------------------------------------------------------------

TEST_F(EdlPage, LabelsAndDefaults)
{
    // Keeps item 13 out of gray, as the loop expects the normal colour for all fourteen items.
    g_zek_video_format = 6;
    // Items 10 to 14 start one column further left than 1 to 9, so the dots after the numbers line
    // up in column 6.
    struct Row {
        int col;
        const char *label;
        void (*set)(_ZEK_INIT_DATA *, int);
        int width;
        const char *zero, *one;
    } rows[] = {
        {5, "1. RIPPLE MODE", zek_init_set_edl_ripple_mod, 4, "OFF", "ON*"},
        {5, "2. AUTO CLEAN UP", zek_init_set_edl_auto_cleanup, 4, "OFF", "ON*"},
        {5, "3. AUTO RENUMBER", zek_init_set_edl_auto_renumber, 4, "OFF*", "ON"},
        {5, "4. DISP RECORDED EDIT", zek_init_set_edl_disp_rec_edt, 4, "OFF*", "ON"},
        {5, "5. STORE NEW EDIT BY [FS]", zek_init_set_edl_str_new_edt_by_fs, 4, "OFF*", "ON"},
        {5, "6. NEW EDIT STORE POSITION", zek_init_set_edl_new_edt_str_pos, 8, "EDL END*", "R-IN TC"},
        {5, "7. SCROLL FOLLOW EDIT", zek_init_set_edl_scroll_follow_edt, 4, "OFF", "ON*"},
        {5, "8. DIRECT SET REEL", zek_init_set_edl_direct_set_reel, 4, "OFF", "ON*"},
        {5, "9. QUICK EDIT MODE", zek_init_set_edl_qck_edt_mod, 4, "OFF", "ON*"},
        {4, "10. M/S SOURCE STORE", zek_init_set_edl_master_sub_src_str, 4, "OFF*", "ON"},
        {4, "11. VQE/KF AUTO TIME TRACK", zek_init_set_edl_auto_time_track, 4, "OFF*", "ON"},
        {4, "12. DISP FILE NAME ", zek_init_set_edl_file_name_disp_scrl, 4, "OFF*", "ON"},
        {4, "13. PULLDOWN FRAME PHASE ", zek_init_set_edl_pull_down, 2, "1", "2"},
        {4, "14. LAST PAGE STORE MODE", zek_init_set_edl_last_page_str_mod, 7, "NEW", "RECALL*"},
    };
    for (int i = 0; i < 14; i++) {
        const Row &r = rows[i];
        const int line = 4 + 2 * i;
        for (int v = 0; v < 2; v++) {
            r.set(&work_, v);
            r.set(cur(), v);
            full(dsp_if_all_edl_main);
            // The trailing blank in the labels of items 12 and 13 belongs to the expected text.
            EXPECT_TRUE(text_at(line, r.col, r.label, 0, kFg, kBg)) << r.label;
            EXPECT_TRUE(text_at(line, 41, v ? r.one : r.zero, 0, kFg, kBg, r.width)) << r.label << " " << v;
        }
    }
}

TEST_F(EdlPage, PullDownPhaseCodesAndGray)
{
    // The index is the code: 2 gives "3*", and 5, one past the last phase, gives an empty field.
    const char *texts[] = {"1", "2", "3*", "4", "5", ""};
    for (int v = 0; v < 6; v++) {
        // Even codes run with format 6 and odd ones with 7, so both formats are shown to leave the
        // item in the normal colour.
        g_zek_video_format = v % 2 ? 7 : 6;
        zek_init_set_edl_pull_down(&work_, v);
        zek_init_set_edl_pull_down(cur(), v);
        full(dsp_if_all_edl_main);
        EXPECT_TRUE(text_at(28, 41, texts[v], 0, kFg, kBg, 2)) << v;
    }
    g_zek_video_format = 3;
    zek_init_set_edl_pull_down(&work_, 2);
    // The records now differ, 2 against 1, and the value is still gray: an item that does not
    // apply hides its change.
    zek_init_set_edl_pull_down(cur(), 1);
    full(dsp_if_all_edl_main);
    EXPECT_TRUE(text_at(28, 4, "13. PULLDOWN FRAME PHASE ", 0, kGray, kBg));
    EXPECT_TRUE(text_at(28, 41, "3*", 0, kGray, kBg));
}

TEST_F(EdlPage, CursorOnTheLastItemAndBeyond)
{
    full(dsp_if_all_edl_main);
    keycode_initmod_set_init_position(13);
    part(dsp_if_edl_trg, DSP_IF_EDL_CURSOR);
    EXPECT_TRUE(text_at(30, 3, "x", 2, kFg, kBg));
    EXPECT_TRUE(blank_at(4, 3, 1, kBg));
    keycode_initmod_set_init_position(14);
    part(dsp_if_edl_trg, DSP_IF_EDL_CURSOR);
    EXPECT_TRUE(text_at(30, 3, "x", 2, kFg, kBg));
    keycode_initmod_set_init_position(0);
    part(dsp_if_edl_trg, DSP_IF_EDL_CURSOR);
    EXPECT_TRUE(blank_at(30, 3, 1, kBg));
    EXPECT_TRUE(text_at(4, 3, "x", 2, kFg, kBg));
}

// ---- MENU DISPLAY ----------------------------------------------------------

TEST_F(MenuDisplayPage, LabelsAllStartAtColumnFive)
{
    full(dsp_if_all_menudsp_main);
    EXPECT_TRUE(text_at(2, 3, "MENU DISPLAY", 0, kFg, kBg));
    // The one-digit numbers carry a leading blank, so unlike on the EDL page every label starts in
    // the same column.
    const char *labels[] = {
        " 1. EDIT INFO POSITION",        " 2. SOURCE POSITION",           " 3. DIALOG POSITION",
        " 4. SCROLL POSITION",           " 5. FUNCTION POSITION",         " 6. POPUP POSITION",
        " 7. SOURCE DATA LAYOUT",        " 8. SOURCE COLOR",              " 9. SETTING MENU CHAR COLOR 1",
        "10. SETTING MENU CHAR COLOR 2", "11. SETTING MENU CHAR COLOR 3", "12. SETTING MENU CHAR COLOR 4",
        "13. SETTING MENU BKGD COLOR",   "14. EDIT MENU CHAR/BKGD COLOR"};
    for (int i = 0; i < 14; i++)
        EXPECT_TRUE(text_at(4 + 2 * i, 5, labels[i], 0, kFg, kBg)) << labels[i];
    // Items 13 and 14 have no value.
    EXPECT_TRUE(blank_at(28, 41, 20, kBg));
    EXPECT_TRUE(blank_at(30, 41, 20, kBg));
}

TEST_F(MenuDisplayPage, CodedItemsAndOutOfRangeCodes)
{
    // The position in texts is the code, and the last entry is one past the known codes. It is
    // empty for seven items, while the source colour reads "ON" for 2 as well as for 1.
    struct Row {
        void (*set)(_ZEK_INIT_DATA *, int);
        int line, width;
        std::vector<const char *> texts;
    } rows[] = {
        {zek_init_set_edit_area_pos, 4, 9, {"1ST(TOP)*", "2ND", "3RD", "4TH", "5TH", ""}},
        {zek_init_set_src_area_pos, 6, 8, {"1ST(TOP)", "2ND*", "3RD", "4TH", "5TH", ""}},
        {zek_init_set_dlg_area_pos, 8, 8, {"1ST(TOP)", "2ND", "3RD*", "4TH", "5TH", ""}},
        {zek_init_set_scrl_area_pos, 10, 8, {"1ST(TOP)", "2ND", "3RD", "4TH*", "5TH", ""}},
        {zek_init_set_func_area_pos, 12, 8, {"1ST(TOP)", "2ND", "3RD", "4TH", "5TH*", ""}},
        {zek_init_set_popup_pos, 14, 9, {"UP-LEFT", "LOW-LEFT", "UP-RIGHT*", "LOW-RIGHT", ""}},
        {zek_init_set_src_layout, 16, 9,
         {"PO-ST-TC*", "TC-PO-ST", "TC-ST-PO", "ST-PO-TC", "ST-TC-PO", "PO-TC-ST", ""}},
        {zek_init_set_src_col, 18, 4, {"OFF*", "ON", "ON"}},
    };
    DISP_LAYOUT_COL l;
    dsp_if_set_layout(&l);
    for (const Row &r : rows) {
        for (size_t v = 0; v < r.texts.size(); v++) {
            r.set(&work_, static_cast<int>(v));
            r.set(cur(), static_cast<int>(v));
            // Drawn directly: the layout positions of the record would move
            // the DM screen, not this page.
            clear_screen(kBg);
            // The functions are called straight from the table in full mode, which draws whatever
            // the mask holds, so it can stay 0.
            UINT mask = 0;
            for (UINT p = DSP_IF_MENUDSP_EDITPOS; p <= DSP_IF_MENUDSP_SRCCOL; p++)
                DspMenudspFunc[p](&mask, &l, DSP_SET_MODE_FULL);
            EXPECT_TRUE(text_at(r.line, 41, r.texts[v], 0, kFg, kBg, r.width)) << r.line << " " << v;
        }
        // Takes the out-of-range code back out of both records before the next item is tried.
        r.set(&work_, 0);
        r.set(cur(), 0);
    }
}

TEST_F(MenuDisplayPage, ChangedPositionTurnsColourTwo)
{
    zek_init_set_popup_pos(&work_, 2);
    zek_init_set_popup_pos(cur(), 2);
    full(dsp_if_all_menudsp_main);
    EXPECT_TRUE(text_at(14, 41, "UP-RIGHT*", 0, kFg, kBg));
    // The default moves to the work copy's new code 0 while the current record keeps 2. The
    // shorter "UP-LEFT" is checked over nine cells so that no end of "UP-RIGHT*" survives.
    zek_init_set_popup_pos(&work_, 0);
    part(dsp_if_menudsp_trg, DSP_IF_MENUDSP_POPUPPOS);
    EXPECT_TRUE(text_at(14, 41, "UP-LEFT", 0, kChg, kBg, 9));
    store();
    part(dsp_if_menudsp_trg, DSP_IF_MENUDSP_POPUPPOS);
    EXPECT_TRUE(text_at(14, 41, "UP-LEFT", 0, kFg, kBg, 9));
}

TEST_F(MenuDisplayPage, SamplesShowTheDrawnRecordsColours)
{
    full(dsp_if_all_menudsp_main);
    EXPECT_TRUE(text_at(20, 41, "SAMPLE", 0, kFg, kBg));
    EXPECT_TRUE(text_at(22, 41, "SAMPLE", 0, kChg, kBg));
    EXPECT_TRUE(text_at(24, 41, "SAMPLE", 0, kRedCol, kBg));
    EXPECT_TRUE(text_at(26, 41, "SAMPLE", 0, kGray, kBg));
    // A colour being edited in the work copy shows at once, never as changed.
    zek_init_set_set_char3_col(&work_, 8);
    part(dsp_if_menudsp_trg, DSP_IF_MENUDSP_CHARCOL3);
    EXPECT_TRUE(text_at(24, 41, "SAMPLE", 0, kFrom, kBg));
    // The neighbouring sample shows that one trigger redraws a single colour item.
    EXPECT_TRUE(text_at(22, 41, "SAMPLE", 0, kChg, kBg));
}

TEST_F(MenuDisplayPage, CursorCoversFourteenPositions)
{
    keycode_initmod_set_init_position(13);
    full(dsp_if_all_menudsp_main);
    EXPECT_TRUE(text_at(30, 3, "x", 2, kFg, kBg));
    keycode_initmod_set_init_position(12);
    part(dsp_if_menudsp_trg, DSP_IF_MENUDSP_CURSOR);
    EXPECT_TRUE(blank_at(30, 3, 1, kBg));
    EXPECT_TRUE(text_at(28, 3, "x", 2, kFg, kBg));
}

} // namespace
