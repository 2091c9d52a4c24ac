// The scroll-area renderer on the dummy SDL driver: row backgrounds and text
// colours of the EDL list, the cursor mark and column underline, clipping
// under a pop-up, the part table, the immediate recorder-following redraw
// and the flush rectangles.
#include <SDL/SDL.h>

#include "tests/zekmain/support/egl_kit.h"
#include "tests/zekmain/support/scrl_kit.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/dsp_if/dsp_if_scrl.h"
#include "zekmain/key_common/scrpad.h"

namespace scrl_kit {
namespace {

// Each role has a colour of its own, so counting pixels of one colour tells what was drawn.
// kMarker stands for no role: a cell that still shows it was not painted.
constexpr uint32_t kBkgd = 0x102030, kCurBkgd = 0x405060, kChar = 0xC0C0C0, kCurEdit = 0xFFFF00,
                   kCurChar = 0x00FF80, kMarker = 0x7F007F;

// Opens the screen on the dummy driver, gives the scroll area known colours, adds twelve cuts and
// paints the whole screen with the marker. The cases call renderers directly and read the pixels
// back cell by cell.
class ScrollRender : public ScrlTest {
protected:
    // Test teardown also runs after a failed assertion in SetUp, so the screen is closed only if
    // it was really opened.
    bool open_ = false;
    DISP_LAYOUT_COL area{};

    void SetUp() override {
        ScrlTest::SetUp();
        const std::string fonts = egl_kit::font_dir();
        open_ = egl_kit::open_dummy(fonts) == 0;
        ASSERT_TRUE(open_) << "fonts: " << fonts;
        _ZEK_INIT_DATA *init = zek_init_get_cur_init_data();
        // Entry i goes to palette number 10 + i, and the setters below point each role at its
        // number. The order here must therefore match theirs: background, cursor background, text,
        // current edit, cursor underline.
        const uint32_t pal[5] = {kBkgd, kCurBkgd, kChar, kCurEdit, kCurChar};
        for (int i = 0; i < 5; i++) zek_init_set_plt_rgb(init, 10 + i, pal[i]);
        zek_init_set_scrl_bkgd_col(init, 10);
        zek_init_set_scrl_cur_bkgd_col(init, 11);
        zek_init_set_scrl_char_col(init, 12);
        zek_init_set_scrl_cur_edit_char_col(init, 13);
        zek_init_set_scrl_cur_char_col(init, 14);
        // The layout carries resolved colours, so it is fetched only after the palette is set; the
        // two assertions confirm that it picked them up.
        disp_get_layout_col_scrl(&area);
        ASSERT_EQ(area.bkgd_col, kBkgd);
        ASSERT_EQ(area.font_col, kChar);
        for (uint16_t n = 1; n <= 12; n++) add_cut(n);
        fill(0, 0, 102, 45, kMarker);
    }
    void TearDown() override {
        if (open_) EGL_Quit();
        ScrlTest::TearDown();
    }
    static void fill(int line, int col, int w, int h, uint32_t c) { EGL_FillRectS(line, col, w, h, c); }
    // Pixel colours of one cell: how many of each colour.
    static int count_in_cell(int line, int col, uint32_t color) {
        int n = 0;
        for (int y = 0; y < 17; y++)
            for (int x = 0; x < 10; x++)
                if (egl_kit::pixel(2 + col * 10 + x, 2 + line * 17 + y) == color) n++;
        return n;
    }
    static uint32_t cell_corner(int line, int col) { return egl_kit::pixel(2 + col * 10 + 9, 2 + line * 17 + 16); }
    // Both end columns are included in the count.
    static int count_in_row(int line, int col0, int col1, uint32_t color) {
        int n = 0;
        for (int c = col0; c <= col1; c++) n += count_in_cell(line, c, color);
        return n;
    }
};

TEST_F(ScrollRender, ListRowsCursorRowAndCurrentEdit) {
    sb()->crtpos = 5;  // edit 6 recalled
    show(SCROLL_TYPE_ON, 5);
    dsp_if_init_data();
    dsp_if_dm_edl_scrl(&area, 0);
    // cursor_row() counts from the top of the area, while the drawing and pixel helpers take
    // screen lines.
    const int cur = static_cast<int>(area.line) + cursor_row();
    for (int r = 0; r < 19; r++) {
        const int line = static_cast<int>(area.line) + r;
        EXPECT_EQ(cell_corner(line, 101), line == cur ? kCurBkgd : kBkgd) << r;
    }
    // Edit 6's line in the current-edit colour, the others in the normal one.
    EXPECT_GT(count_in_row(cur, 1, 42, kCurEdit), 0);
    // Both colours are counted on both rows, so a line drawn partly in the wrong colour would fail
    // too.
    EXPECT_EQ(count_in_row(cur, 1, 42, kChar), 0);
    EXPECT_GT(count_in_row(cur + 1, 1, 42, kChar), 0);
    EXPECT_EQ(count_in_row(cur + 1, 1, 42, kCurEdit), 0);
    // The cursor mark in the line's colour, the underline under source in.
    EXPECT_GT(count_in_cell(cur, 0, kCurEdit), 0);
    EXPECT_GT(count_in_row(cur, 43, 53, kCurChar), 0);
    // The underline belongs to one time column only, so the remaining ones must show none of its
    // colour.
    EXPECT_EQ(count_in_row(cur, 56, 92, kCurChar), 0);
    const _DSP_IF_FLSH_DATA *f = dsp_if_get_flsh_data(DSP_IF_FLSH_SCRL_AREA);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->flsh);
    EXPECT_EQ(f->line, area.line);
    EXPECT_EQ(f->col, 0u);
    EXPECT_EQ(f->width, 102u);
    EXPECT_EQ(f->height, 19u);
    // Another column moves the underline.
    sb()->cur.blk = 3;
    // The marker is not painted again before this draw, so the check on columns 43 to 79 also
    // proves that the old underline was wiped.
    dsp_if_dm_edl_scrl(&area, 0);
    EXPECT_GT(count_in_row(cur, 82, 92, kCurChar), 0);
    EXPECT_EQ(count_in_row(cur, 43, 79, kCurChar), 0);
}

TEST_F(ScrollRender, CurrentEditColourOfLinesAndRuns) {
    DSP_SCRL_MSG m{};
    struct Row {
        int typ, pos, ofs, crtpos;
        // Whether the line counts as the recalled edit and so takes the current-edit colour.
        bool current;
    } rows[] = {
        {DSP_SCRL_MSG_TYP_ARL, 4, 0, 4, true},  {DSP_SCRL_MSG_TYP_ASF, 4, 0, 4, true},
        {DSP_SCRL_MSG_TYP_REC, 4, 0, 4, true},  {DSP_SCRL_MSG_TYP_NOT, 4, 1, 4, true},
        {DSP_SCRL_MSG_TYP_ARL, 3, 0, 4, false}, {DSP_SCRL_MSG_TYP_INV, 2, 6, 4, true},
        {DSP_SCRL_MSG_TYP_INV, 2, 3, 4, false}, {DSP_SCRL_MSG_TYP_INV, 5, 9, 4, false},
        {DSP_SCRL_MSG_TYP_MST, -1, 0, -1, false}, {DSP_SCRL_MSG_TYP_END, -1, 0, 4, false},
        {DSP_SCRL_MSG_TYP_ARL, -1, 0, -1, false},
    };
    // An INV line stands for a run of edits, so its position need not equal the recalled one. With
    // 4 recalled, position 2 matches at offset 6 but not at offset 3, and a run at position 5
    // begins too late. Position -1 never matches, even when the recalled position is -1 as well.
    for (const Row &r : rows) {
        m.typ = r.typ;
        m.pos = r.pos;
        m.ofs = r.ofs;
        // 0x123456 is the caller's own colour, which must come back unchanged for any line that is
        // not the current edit.
        EXPECT_EQ(get_msg_color(r.crtpos, &m, 0x123456), r.current ? kCurEdit : 0x123456u)
            << kind_name(r.typ) << " " << r.pos;
    }
}

TEST_F(ScrollRender, CursorLineOutsideTheWindowMarksTheLastNonBlankRow) {
    show(SCROLL_TYPE_ON, -1);  // END on row 9, blank rows below
    // The scroll buffer is a ring of 64 lines, so the sum is masked: an end at 61 would give 66 &
    // 63 = 2. Five lines past END, the cursor stands on none of the drawn lines.
    sb()->cur.pos = (sb()->end + 5) & 63;
    dsp_if_dm_edl_scrl(&area, 0);
    const int last = static_cast<int>(area.line) + 9;
    for (int r = 0; r < 19; r++)
        EXPECT_EQ(cell_corner(static_cast<int>(area.line) + r, 101), kBkgd) << "no cursor background, row " << r;
    // Mark and underline fall back to row 9, the END line, as the last row with something on it.
    // The row does not get the cursor background.
    EXPECT_GT(count_in_cell(last, 0, kChar), 0) << "the mark";
    EXPECT_GT(count_in_row(last, 43, 53, kCurChar), 0) << "the underline";
    EXPECT_EQ(count_in_row(last + 1, 43, 53, kCurChar), 0);
}

TEST_F(ScrollRender, PopUpClipsTheRows) {
    show(SCROLL_TYPE_ON, 3);
    disp_set_popup_info(1);
    // The layout is written through the returned pointer after the pop-up is switched on, so the
    // test decides exactly which cells are covered.
    _DISP_LAYOUT_PARA *pop = disp_get_popup_layout();
    // Right half of rows 2-6 of the area.
    *pop = {area.line + 2, 51, 51, 5};
    dsp_if_dm_edl_scrl(&area, 0);
    for (int r = 0; r < 19; r++) {
        const int line = static_cast<int>(area.line) + r;
        const uint32_t bg = r == cursor_row() ? kCurBkgd : kBkgd;
        EXPECT_EQ(cell_corner(line, 40), bg) << r;
        // The pop-up is 51 columns wide from column 51 and 5 rows high from row 2, so it covers
        // columns 51 to 101 of rows 2 to 6. Column 50 is the last one the list may paint there.
        if (r >= 2 && r <= 6) {
            EXPECT_EQ(cell_corner(line, 50), bg) << "up to the pop-up's edge, row " << r;
            EXPECT_EQ(cell_corner(line, 51), kMarker) << r;
            EXPECT_EQ(cell_corner(line, 101), kMarker) << r;
        } else {
            EXPECT_EQ(cell_corner(line, 101), bg) << r;
        }
    }
    // A pop-up over whole rows: those rows are not drawn.
    fill(0, 0, 102, 45, kMarker);
    *pop = {area.line + 10, 0, 102, 3};
    dsp_if_dm_edl_scrl(&area, 0);
    // Three rows from row 10 are covered over the full width, so even column 0 keeps the marker.
    // Drawing resumes on row 13.
    for (int r = 10; r <= 12; r++) EXPECT_EQ(cell_corner(static_cast<int>(area.line) + r, 0), kMarker) << r;
    EXPECT_EQ(cell_corner(static_cast<int>(area.line) + 13, 0), kBkgd);
    // Switched off again, since a pop-up left on would clip the rows drawn afterwards.
    disp_set_popup_info(0);
}

TEST_F(ScrollRender, FullEntryDrawsTheBaseAndClearsTheBits) {
    show(SCROLL_TYPE_ON, 3);
    DSP_IF_DATA *d = dsp_if_get_data();
    dsp_if_init_data();
    // No part bit is set after the reset, yet the list appears: the full entry draws the base
    // without being asked through a flag.
    dsp_if_all_scrl_main(d);
    EXPECT_EQ(d->scrl_data.scrl_main_flg, 0u);
    EXPECT_EQ(cell_corner(static_cast<int>(area.line) + 18, 101), kBkgd);
    // The partial entry draws only what is marked.
    fill(0, 0, 102, 45, kMarker);
    // The bit must be used up although the list stays undrawn, which shows that the partial entry
    // goes by the bits alone.
    d->scrl_data.scrl_main_flg = 1u << DSP_IF_SCRL_UNMNTREEL;
    dsp_if_scrl_main(d);
    EXPECT_EQ(d->scrl_data.scrl_main_flg, 0u);
    EXPECT_EQ(cell_corner(static_cast<int>(area.line), 101), kMarker) << "the list was not drawn";
    d->scrl_data.scrl_main_flg = 1u << DSP_IF_SCRL_BASE;
    dsp_if_scrl_main(d);
    EXPECT_EQ(cell_corner(static_cast<int>(area.line), 101), kBkgd);
}

TEST_F(ScrollRender, EmptyNoteAndGpiListsFillTheArea) {
    show(SCROLL_TYPE_ON, 3);
    // A note without rows: the area filled and flushed.
    fill(0, 0, 102, 45, kMarker);
    disp_set_scrl_type(DISP_SCRL_TYP_NOTE);
    dsp_if_init_data();
    dsp_if_dm_scrl_data(&dsp_if_get_data()->scrl_data, &area, 1, 0);
    for (int r = 0; r < 19; r++) {
        // Not a single text pixel in any row, while the background has replaced the marker: the
        // area is filled even though there is nothing to list.
        EXPECT_EQ(count_in_row(static_cast<int>(area.line) + r, 0, 101, kChar), 0) << r;
        EXPECT_EQ(cell_corner(static_cast<int>(area.line) + r, 40), kBkgd) << r;
    }
    EXPECT_EQ(dsp_if_get_flsh_data(DSP_IF_FLSH_SCRL_AREA)->height, area.height);
    // A GPI list without a port: the cursor bar on the middle row alone.
    fill(0, 0, 102, 45, kMarker);
    disp_set_scrl_type(DISP_SCRL_TYP_GPI);
    dsp_if_init_data();
    dsp_if_dm_scrl_data(&dsp_if_get_data()->scrl_data, &area, 1, 0);
    for (int r = 0; r < 19; r++) {
        const int line = static_cast<int>(area.line) + r;
        // Row 9 is the middle of the 19 rows. It alone gets the cursor background and the mark in
        // column 0, and the remaining columns stay without text.
        EXPECT_EQ(cell_corner(line, 40), r == 9 ? kCurBkgd : kBkgd) << r;
        EXPECT_EQ(count_in_cell(line, 0, kChar) > 0, r == 9) << r;
        EXPECT_EQ(count_in_row(line, 1, 101, kChar), 0) << r;
    }
    EXPECT_EQ(dsp_if_get_flsh_data(DSP_IF_FLSH_SCRL_AREA)->height, area.height);
    fill(0, 0, 102, 45, kMarker);
    // With no list type selected the renderer must not even fill the area, so the marker survives.
    disp_set_scrl_type(DISP_SCRL_TYP_NO);
    dsp_if_dm_scrl_data(&dsp_if_get_data()->scrl_data, &area, 1, 0);
    EXPECT_EQ(cell_corner(static_cast<int>(area.line), 0), kMarker);
}

TEST_F(ScrollRender, EventLinesAtFullAndReducedHeight) {
    // The event lines are placed differently at full and at reduced height, so the starting height
    // is made certain first.
    ASSERT_EQ(disp_chk_scrl_area_heightmax(), 1);
    dsp_if_dm_scrl_evtclr(&dsp_if_get_data()->scrl_data, &area, 1, 0);
    const int last = static_cast<int>(area.line + area.height) - 1;
    // At full height the event lines take the last two rows of the area itself, and the row above
    // them is left alone.
    EXPECT_EQ(cell_corner(last - 2, 0), kMarker);
    EXPECT_EQ(cell_corner(last - 1, 0), kBkgd);
    EXPECT_EQ(cell_corner(last, 101), kBkgd);
    // Reduced by two lines: the two lines below the area.
    fill(0, 0, 102, 45, kMarker);
    // The dialog mode alone changes no layout; the update that follows recomputes the area from
    // it. The area then gives up two lines, so last - 1 and last are the same screen lines as
    // before but now lie below it.
    keycode_set_bkgd_dlg_mode(DLG_MODE_SW_EVENT);
    disp_up_scrl_layout();
    DISP_LAYOUT_COL small{};
    disp_get_layout_col_scrl(&small);
    ASSERT_EQ(small.height, area.height - 2);
    ASSERT_EQ(disp_chk_scrl_area_heightmax(), 0);
    dsp_if_dm_scrl_swevt(&dsp_if_get_data()->scrl_data, &small, 1, 0);
    EXPECT_EQ(cell_corner(last - 2, 0), kMarker);
    EXPECT_EQ(cell_corner(last - 1, 0), kBkgd);
    EXPECT_EQ(cell_corner(last, 0), kBkgd);
    EXPECT_GT(count_in_row(last - 1, 1, 8, kChar), 0) << "the recalled line: TOP/000";
    EXPECT_GT(count_in_row(last, 1, 3, kChar), 0) << "the new line: NEW";
    // A system error cleared while the dialog is open: its new line comes back.
    fill(0, 0, 102, 45, kMarker);
    DSP_IF_DATA *d = dsp_if_get_data();
    // Index 0 means that there is no error. The error line and the dialog's new line share the
    // last screen line, so clearing the error has to draw the new line again.
    d->scrl_data.syserr = 0;
    dsp_if_dm_scrl_syserr(&d->scrl_data, &small, 1, 0);
    EXPECT_GT(count_in_row(last, 1, 3, kChar), 0);
    EXPECT_EQ(cell_corner(last, 101), kBkgd);
    EXPECT_EQ(cell_corner(last - 1, 0), kMarker) << "the recalled line is left alone";
    // Leaves the dialog mode, which would otherwise still call for the event lines.
    keycode_set_bkgd_dlg_mode(DLG_MODE_INIT);
}

TEST_F(ScrollRender, DirectSetReelAtMaximumHeightDrawsAndFlushesNothing) {
    dsp_if_init_data();
    // At maximum height there is no free line below the list for the prompt, so neither pixels nor
    // a flush rectangle may appear.
    dsp_if_dm_scrl_drctsetreel(&dsp_if_get_data()->scrl_data, &area, 1, 0);
    EXPECT_FALSE(dsp_if_get_flsh_data(DSP_IF_FLSH_SCRL_AREA)->flsh);
    EXPECT_EQ(cell_corner(static_cast<int>(area.line + area.height) - 1, 50), kMarker);
}

TEST_F(ScrollRender, SystemErrorTexts) {
    // Room for one full screen line of 102 characters and the terminator.
    char text[103];
    // The value is shown as four hex digits, 31 becoming 0x001f. The text for index 3 ignores it,
    // and an index without a text gives a single blank.
    dsp_if_make_syserr_str(text, sizeof(text), 11, 31);
    EXPECT_STREQ(text, " Internal Error:[0x001f]");
    dsp_if_make_syserr_str(text, sizeof(text), 3, 31);
    EXPECT_STREQ(text, " Panel: Editor Keyboard is not connected.");
    dsp_if_make_syserr_str(text, sizeof(text), 12, 0);
    EXPECT_STREQ(text, " ");
    // The length is the size of the buffer, terminator included: 8 leaves 7 characters, the
    // leading blank and "Intern".
    dsp_if_make_syserr_str(text, 8, 11, 0xFFFFFFFF);
    EXPECT_STREQ(text, " Intern");
}

TEST_F(ScrollRender, SystemErrorLine) {
    DSP_IF_DATA *d = dsp_if_get_data();
    dsp_if_init_data();
    d->scrl_data.syserr = 11;
    d->scrl_data.syserrno = 31;
    dsp_if_dm_scrl_syserr(&d->scrl_data, &area, 1, 0);
    DISP_LAYOUT_COL err{};
    disp_get_layout_col_sys_err(&err);
    ASSERT_EQ(err.line, 42u);
    EXPECT_GT(count_in_row(42, 1, 40, 0xFF0000), 0);
    EXPECT_EQ(cell_corner(42, 101), err.bkgd_col);
    const _DSP_IF_FLSH_DATA *f = dsp_if_get_flsh_data(DSP_IF_FLSH_SCRL_AREA);
    EXPECT_TRUE(f->flsh);
    EXPECT_EQ(f->line, 42u);
    EXPECT_EQ(f->width, 102u);
    // Cleared: the list comes back on that line.
    show(SCROLL_TYPE_ON, 3);
    d->scrl_data.syserr = 0;
    // The same renderer is called with the index at 0: instead of an error text it draws the list
    // line that belongs there, and no red may be left.
    dsp_if_dm_scrl_syserr(&d->scrl_data, &area, 1, 0);
    EXPECT_EQ(count_in_row(42, 1, 40, 0xFF0000), 0);
    EXPECT_EQ(cell_corner(42, 101), kBkgd);
}

TEST_F(ScrollRender, ImmediateRedrawFollowsTheRecorder) {
    DSP_IF_DATA *d = dsp_if_get_data();
    show(SCROLL_TYPE_AUTO, 0);
    // The recorder in edit 9 (from 10:03:00:00).
    set_dev_cur_time(0, 0x10030500, TC_TYPE_30ND);
    dsp_if_init_data();
    dsp_if_scrl_imdt_main(d);
    // The position counts from 0 and the edit number from 1, so edit 9 is at position 8.
    EXPECT_EQ(get_scroll_edtpos(), 8);
    EXPECT_EQ(get_scroll_edt_num(), 9);
    // The immediate redraw marks its own flush record and leaves the scroll area's record
    // untouched.
    EXPECT_TRUE(dsp_if_get_flsh_data(DSP_IF_FLSH_IMDT_AREA)->flsh);
    EXPECT_FALSE(dsp_if_get_flsh_data(DSP_IF_FLSH_SCRL_AREA)->flsh);
    EXPECT_EQ(cell_corner(static_cast<int>(area.line) + 9, 101), kCurBkgd);
    // The same position again: nothing is drawn.
    dsp_if_init_data();
    fill(0, 0, 102, 45, kMarker);
    dsp_if_scrl_imdt_main(d);
    EXPECT_FALSE(dsp_if_get_flsh_data(DSP_IF_FLSH_IMDT_AREA)->flsh);
    EXPECT_EQ(cell_corner(static_cast<int>(area.line), 101), kMarker);
    // Not in AUTO: nothing.
    sb()->type = SCROLL_TYPE_ON;
    // The recorder is still inside edit 9, so a position that stays at 2 shows that following is
    // tied to AUTO mode.
    sb()->edtpos = 2;
    dsp_if_scrl_imdt_main(d);
    EXPECT_EQ(get_scroll_edtpos(), 2);
}

TEST_F(ScrollRender, NoteOfTheEditShowsTheRowsThatFit) {
    DM_DATA *dm = dm_get_cur_dmdata();
    ASSERT_NE(dm, nullptr);
    NOTEDATA *note = dm_get_note(dm);
    // Twelve rows are stored but only eight lines are offered below, so the rows that do not fit
    // have to be dropped.
    note->row_cnt = 12;
    for (int i = 0; i < 12; i++) std::snprintf(reinterpret_cast<char *>(note->data[i]), DM_NOTE_COL_MAX, "NOTE LINE %02d", i);
    disp_set_scrl_type(DISP_SCRL_TYP_NOTE);
    // A copy with a smaller height, so that area keeps its values for working out the lines.
    DISP_LAYOUT_COL small = area;
    small.height = 8;
    dsp_if_init_data();
    dsp_if_dm_scrl_data(&dsp_if_get_data()->scrl_data, &small, 1, 0);
    // Looks two rows past the reduced height: rows 8 and 9 exist in the note but must still show
    // the marker.
    for (int r = 0; r < 10; r++) {
        const int line = static_cast<int>(area.line) + r;
        if (r < 8) {
            EXPECT_EQ(count_in_row(line, 0, 3, kChar), 0) << "four blanks, row " << r;
            EXPECT_GT(count_in_cell(line, 4, kChar), 0) << "the mark, row " << r;
            EXPECT_GT(count_in_row(line, 6, 18, kChar), 0) << "the text, row " << r;
            EXPECT_EQ(cell_corner(line, 101), kBkgd) << r;
        } else {
            EXPECT_EQ(cell_corner(line, 101), kMarker) << "below the area, row " << r;
        }
    }
    const _DSP_IF_FLSH_DATA *f = dsp_if_get_flsh_data(DSP_IF_FLSH_SCRL_AREA);
    EXPECT_TRUE(f->flsh);
    EXPECT_EQ(f->line, area.line);
    EXPECT_EQ(f->height, 8u);
    // The note belongs to the current DM data, so it is emptied again.
    note->row_cnt = 0;
}

TEST_F(ScrollRender, NoteTextPadRowsAndTextCursor) {
    // The text pad keeps its state between calls, so the case starts from a fresh one and resets
    // it at the end.
    txtpad_init();
    txtpad_set_data_line_max(64);
    txtpad_set_row_cnt(3);
    txtpad_set_disp_row(0);
    txtpad_set_row(1);
    // The prefix in front of the text takes six cells, so text column 5 appears at screen column 6
    // + 5 = 11.
    txtpad_set_column(5);
    keycode_set_dlg_mode(DLG_MODE_NOTE);
    disp_set_scrl_type(DISP_SCRL_TYP_NOTE);
    dsp_if_dm_scrl_data(&dsp_if_get_data()->scrl_data, &area, 1, 0);
    for (int r = 0; r < 6; r++) {
        const int line = static_cast<int>(area.line) + r;
        // "  %2d:[": the number in columns 2-3, the colon and the bracket.
        EXPECT_EQ(count_in_row(line, 2, 5, kChar) > 0, r < 4) << "row " << r;
        EXPECT_EQ(cell_corner(line, 101), kBkgd) << r;
    }
    // The text cursor stands at column 11 of the second row only.
    EXPECT_GT(count_in_cell(static_cast<int>(area.line) + 1, 11, kChar), 0);
    // The neighbouring column and the rows above and below are checked as well, so a cursor of the
    // wrong width or on the wrong row is noticed.
    EXPECT_EQ(count_in_cell(static_cast<int>(area.line) + 1, 12, kChar), 0);
    EXPECT_EQ(count_in_cell(static_cast<int>(area.line), 11, kChar), 0);
    EXPECT_EQ(count_in_cell(static_cast<int>(area.line) + 2, 11, kChar), 0);
    keycode_set_dlg_mode(DLG_MODE_INIT);
    txtpad_init();
}

TEST_F(ScrollRender, UnmountedReelLine) {
    DM_DATA *dm = dm_get_cur_dmdata();
    ASSERT_NE(dm, nullptr);
    char text[204];
    dsp_if_make_unmnt_str(text, sizeof(text));
    // Without any reel only the heading is produced, including its trailing blank.
    EXPECT_STREQ(text, "UNMOUNTED REEL: ");
    dm_set_reel(dm, 21, reinterpret_cast<const uint8_t *>("ABC"));
    dm_set_reel(dm, 22, reinterpret_cast<const uint8_t *>("XYZ"));
    // Id 23 is left empty on purpose. The scan ends there, so the name at 24 must not appear
    // although it is set.
    dm_set_reel(dm, 24, reinterpret_cast<const uint8_t *>("LATE"));
    dsp_if_make_unmnt_str(text, sizeof(text));
    // A reel name is followed by blanks up to seven cells, so the three-letter names here get four
    // blanks each.
    const std::string want = std::string("UNMOUNTED REEL: ") + disp_common_get_str_lgid(21) + " ABC    " +
                             disp_common_get_str_lgid(22) + " XYZ    ";
    EXPECT_EQ(std::string(text), want) << "ids after the first empty one add nothing";
    // Drawn on the second line below the reduced area, from column 1.
    disp_up_scrl_layout();
    DISP_LAYOUT_COL small{};
    disp_get_layout_col_scrl(&small);
    // The reels set above make the layout update give up two lines, the same reduction as for the
    // event dialog.
    ASSERT_EQ(small.height, area.height - 2);
    dsp_if_init_data();
    dsp_if_dm_scrl_unmnt(&dsp_if_get_data()->scrl_data, &small, 1, 0);
    const int line = static_cast<int>(small.line + small.height) + 1;
    // Column 0 stays outside both the drawing and the flush rectangle, which covers the 101
    // columns from 1 to 101.
    EXPECT_EQ(cell_corner(line, 0), kMarker);
    EXPECT_EQ(cell_corner(line, 101), kBkgd);
    EXPECT_GT(count_in_row(line, 1, 15, kChar), 0);
    EXPECT_EQ(cell_corner(line - 1, 50), kMarker);
    const _DSP_IF_FLSH_DATA *f = dsp_if_get_flsh_data(DSP_IF_FLSH_SCRL_AREA);
    EXPECT_TRUE(f->flsh);
    EXPECT_EQ(f->line, static_cast<UINT>(line));
    EXPECT_EQ(f->col, 1u);
    EXPECT_EQ(f->width, 101u);
    // A system error over it, cleared: the unmounted-reel line comes back.
    DSP_IF_DATA *d = dsp_if_get_data();
    fill(0, 0, 102, 45, kMarker);
    d->scrl_data.syserr = 0;
    // With the error gone and no event dialog open, the renderer picks the unmounted-reel line as
    // the one to bring back.
    dsp_if_dm_scrl_syserr(&d->scrl_data, &small, 1, 0);
    EXPECT_GT(count_in_row(line, 1, 15, kChar), 0);
    // The reels go first and the layout is updated afterwards; in the opposite order the area
    // would be computed with the reels still there and stay reduced.
    for (LOGID id = 21; id <= 28; id++) dm_set_reel(dm, id, nullptr);
    disp_up_scrl_layout();
}

TEST_F(ScrollRender, DirectSetReelPrompt) {
    DM_DATA *dm = dm_get_cur_dmdata();
    ASSERT_NE(dm, nullptr);
    // A reel without a source is what reduces the area and gives the prompt its line, and its name
    // is also the one the prompt shows.
    dm_set_reel(dm, 21, reinterpret_cast<const uint8_t *>("ABC"));
    disp_up_scrl_layout();
    DISP_LAYOUT_COL small{};
    disp_get_layout_col_scrl(&small);
    // The prompt takes the first line below the reduced area; the unmounted-reel text takes the
    // second.
    const int line = static_cast<int>(small.line + small.height);
    keycode_set_dlg_mode(DLG_MODE_DRCT_SET_REEL);
    dsp_if_init_data();
    dsp_if_dm_scrl_drctsetreel(&dsp_if_get_data()->scrl_data, &small, 1, 0);
    EXPECT_EQ(cell_corner(line, 0), kMarker);
    EXPECT_EQ(cell_corner(line, 101), kBkgd);
    // "SELECT SOURCE FOR " and the reel: 18 + 3 characters from column 1.
    EXPECT_GT(count_in_row(line, 19, 21, kChar), 0);
    // The prompt ends with the three letters of the reel, so the rest of the line is plain
    // background.
    EXPECT_EQ(count_in_row(line, 22, 101, kChar), 0);
    EXPECT_TRUE(dsp_if_get_flsh_data(DSP_IF_FLSH_SCRL_AREA)->flsh);
    // Outside the dialog, below a reduced area, the line is only cleared.
    keycode_set_dlg_mode(DLG_MODE_INIT);
    fill(0, 0, 102, 45, kMarker);
    // The marker was painted just before, so the background now found at column 101 proves that
    // the line was really cleared and not skipped.
    dsp_if_dm_scrl_drctsetreel(&dsp_if_get_data()->scrl_data, &small, 1, 0);
    EXPECT_EQ(cell_corner(line, 101), kBkgd);
    EXPECT_EQ(count_in_row(line, 1, 101, kChar), 0);
    // Removed before the layout update, so that the area gets its full height back.
    dm_set_reel(dm, 21, nullptr);
    disp_up_scrl_layout();
}

}  // namespace
}  // namespace scrl_kit
