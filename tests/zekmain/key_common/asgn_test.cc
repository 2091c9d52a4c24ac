// Device assignment pages: rows and columns, logical IDs with the
// multi-record recorders, crosspoints, delays, offsets, same list, reel
// names, and the cells the setters mark for redraw.
#include "tests/zekmain/support/pages_kit.h"

#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_init_func.h"
#include "zekmain/key_common/lgid.h"

namespace {

using namespace pages_kit;

// Fixture for the assignment pages. The helpers read the work record, which the keys edit; the
// current record stays as it was until RET confirms, so a test that looks at the wrong one of the
// two sees stale values.
class Asgn : public PagesFixture {
protected:
    int32_t id(int slot) { return zek_init_get_logical_id(work(), slot); }
    // Gives slot s (on page 4, column 1) a logical ID key.
    void give(int slot, uint16_t code)
    {
        // Turns a slot into its row on page 4, where a separator follows each group of six slots:
        // slot 5 is row 5, slot 6 is row 7 and slot 29 is row 33. The sum does not fit page 5,
        // whose slots start at 30 on row 0.
        keycode_initmod_set_init_position(slot + slot / 6);
        key(code);
    }
    std::string reel(int slot)
    {
        // A slot without a reel field gives a null pointer, shown as "?", so a test can tell it
        // from a slot whose name is empty. The length is bounded at six because a name may fill
        // the whole field and then has no terminator to stop at.
        const uint8_t *p = zek_init_get_xjl_reel(work(), slot);
        return p == nullptr ? "?" : std::string(reinterpret_cast<const char *>(p), strnlen(reinterpret_cast<const char *>(p), 6));
    }
};

// A slot is the row less the separators above it, plus the first slot of the page. Page 5 row 33
// has four separators above it, so 33 - 4 + 30 = 59; page 6 row 27 has three, so 27 - 3 + 60 = 84.
// For pages 7 and 1 the row comes back unchanged.
TEST(AsgnRows, SlotOfEachRow)
{
    struct Row {
        int page, row, slot;
    };
    const Row rows[] = {
        {4, 0, 0},   {4, 5, 5},   {4, 7, 6},   {4, 12, 11}, {4, 14, 12}, {4, 33, 29}, {5, 0, 30},
        {5, 7, 36},  {5, 33, 59}, {6, 0, 60},  {6, 7, 67},  {6, 9, 68},  {6, 16, 75}, {6, 18, 76},
        {6, 25, 83}, {6, 27, 84}, {6, 28, 85}, {6, 29, 86}, {6, 31, 87}, {6, 33, 89}, {7, 12, 12},
        {1, 3, 3},
    };
    for (const Row &r : rows)
        EXPECT_EQ(keycode_initmod_cnv_port(r.row, r.page), r.slot) << r.page << " row " << r.row;
    // Separators sit at rows 6, 13, 20 and 27 on page 4, but at 8, 17, 26 and 30 on page 6, so
    // code that steps over them has to ask with the page as well as the row.
    for (int row = 0; row <= 33; ++row) {
        EXPECT_EQ(keycode_initmod_asgn_separator(row, 4), row % 7 == 6 ? 1 : 0) << row;
        EXPECT_EQ(keycode_initmod_asgn_separator(row, 6), row == 8 || row == 17 || row == 26 || row == 30 ? 1 : 0)
            << row;
    }
}

TEST_F(Asgn, RowMovesSkipSeparatorsAndWrap)
{
    struct Move {
        int page, dlg, from;
        uint16_t key;
        int to;
    };
    // A move that would land on a separator goes one row further: DOWN from 5 on page 4 gives 7,
    // and from 29 on page 6 gives 31. Both ends wrap between rows 0 and 33. Codes 0x113E and
    // 0x113D act here like END and TOP.
    const Move moves[] = {
        {4, 1, 5, DOWN, 7},   {4, 1, 0, UP, 33},    {4, 1, 33, DOWN, 0},  {4, 1, 7, UP, 5},
        {4, 2, 26, DOWN, 28}, {5, 3, 14, UP, 12},   {4, 1, 3, TOP, 0},    {4, 1, 3, END, 33},
        {4, 1, 3, 0x113E, 33}, {4, 1, 3, 0x113D, 0}, {6, 2, 7, DOWN, 9},  {6, 2, 9, UP, 7},
        {6, 2, 29, DOWN, 31}, {6, 3, 31, UP, 29},   {6, 3, 25, DOWN, 27}, {6, 2, 16, DOWN, 18},
        {6, 2, 0, UP, 33},
    };
    for (const Move &m : moves) {
        open(m.page, m.dlg, m.from);
        key(m.key);
        EXPECT_EQ(row(), m.to) << "page " << m.page << " from " << m.from << " key " << std::hex << m.key;
        EXPECT_EQ(dlg(), m.dlg);
    }
}

TEST_F(Asgn, ReelColumnRowsAndText)
{
    // Slot 67 is row 7 of page 6 and slot 84 is row 27. They are neighbours in the reel column,
    // whose cursor stops at rows 0 to 7, 27 and 28, so DOWN from the first must reach the second.
    zek_init_set_xjl_reel(work(), 67, "VQE8");
    zek_init_set_xjl_reel(work(), 84, "CB1");
    open(6, INIT_DLG_MODE_ASSIGN_MIXER_XPT, 12);
    key(RIGHT);
    // Into the reel column: rows 9-25 land on row 7, the text entry opens
    // with the row's name, editing not started.
    EXPECT_EQ(dlg(), INIT_DLG_MODE_ASSIGN_XJL_REEL);
    EXPECT_EQ(row(), 7);
    EXPECT_EQ(TxtpadUseStat, 1);
    EXPECT_EQ(line0(), "VQE8");
    EXPECT_EQ(txtpad_get_data_cnt_max(), 6u);
    EXPECT_FALSE(Txtpad_Data.insert);
    // While the entry is open the keyboard sends text codes.
    key(DOWN_TXT);
    EXPECT_EQ(row(), 27);
    EXPECT_EQ(line0(), "CB1");
    key(UP_TXT);
    EXPECT_EQ(row(), 7);
    key(TOP_TXT);
    EXPECT_EQ(row(), 0);
    key(UP_TXT);
    EXPECT_EQ(row(), 28);
    key(DOWN_TXT);
    EXPECT_EQ(row(), 0);
    key(END_TXT);
    EXPECT_EQ(row(), 28);
    // A key of the edit keyboard is dropped while the entry is open.
    key(LEFT);
    EXPECT_EQ(dlg(), INIT_DLG_MODE_ASSIGN_XJL_REEL);
    // "L END(TXT)" leaves for the first column and ends the entry.
    key(L_END_TXT);
    EXPECT_EQ(dlg(), INIT_DLG_MODE_ASSIGN_SWER_NUM);
    EXPECT_EQ(TxtpadUseStat, 0);
    EXPECT_EQ(row(), 28);
    // From rows 29-33 the reel column starts on row 28; "LEFT" from the
    // switcher column is the reel column too.
    keycode_initmod_set_init_position(32);
    key(LEFT);
    EXPECT_EQ(dlg(), INIT_DLG_MODE_ASSIGN_XJL_REEL);
    EXPECT_EQ(row(), 28);
    // Row 28 is slot 85, which was given no name, so the entry opens empty instead of keeping the
    // text of the row visited before.
    EXPECT_EQ(line0(), "");
    // "R END(TXT)" keeps the reel column; "F10(TXT)" ends the entry and drops.
    key(R_END_TXT);
    EXPECT_EQ(dlg(), INIT_DLG_MODE_ASSIGN_XJL_REEL);
    key(F10_TXT);
    EXPECT_EQ(TxtpadUseStat, 0);
    EXPECT_EQ(page(), INIT_FUNC_MODE_SELECT_PARAM);
}

TEST_F(Asgn, Columns)
{
    struct Step {
        int page, from;
        uint16_t key;
        int to;
    };
    // Pages 4 and 5 cycle through columns 1 to 7, while page 6 has columns 2, 3 and 8. There RIGHT
    // from 3 jumps to 8, and LEFT from 2 wraps to 8 as well.
    const Step steps[] = {
        {4, 7, RIGHT, 1},     {4, 1, LEFT, 7},      {4, 3, RIGHT, 4},    {4, 3, LEFT, 2},
        {5, 4, LEFT_END, 1},  {5, 4, RIGHT_END, 7}, {4, 5, 0x113C, 1},   {4, 5, 0x1140, 7},
        {6, 2, RIGHT, 3},     {6, 3, LEFT, 2},      {6, 3, LEFT_END, 2}, {6, 2, RIGHT_END, 8},
        {6, 3, RIGHT, 8},     {6, 2, LEFT, 8},
    };
    for (const Step &s : steps) {
        open(s.page, s.from, 0);
        key(s.key);
        EXPECT_EQ(dlg(), s.to) << "page " << s.page << " from " << s.from << " key " << std::hex << s.key;
        // Landing in column 8 opens the text entry. Left open, it would drop the edit keyboard's
        // key in the next step.
        if (TxtpadUseStat != 0)
            txtpad_end();
    }
}

TEST_F(Asgn, RecordersCloseUpWhenOneIsReplaced)
{
    open(4, INIT_DLG_MODE_ASSIGN_LOGID);
    give(0, RECORDER);
    give(1, R2);
    give(2, R3);
    ASSERT_EQ(id(0), LID_R1);
    ASSERT_EQ(id(1), LID_R2);
    ASSERT_EQ(id(2), LID_R3);
    // P1 on the R2 slot: the R3 slot becomes R2.
    give(1, P1);
    EXPECT_EQ(id(0), LID_R1);
    EXPECT_EQ(id(1), LID_P1);
    EXPECT_EQ(id(2), LID_R2);
    // 255 is the answer for an ID that no slot holds. Recorder numbers stay without gaps, so
    // losing one of three leaves R1 and R2 in use and frees the highest number, whichever slot was
    // replaced.
    EXPECT_EQ(zek_init_get_port_number(work(), LID_R3), 255);
}

// Two rules guard a recorder key: the next lower recorder must already have a slot, and a slot
// that holds a recorder can change to a lower number but not to a higher one. A refused key leaves
// the slot as it was, so the order of the steps below matters.
TEST_F(Asgn, RecorderNumbersNeedTheLowerOneAndOnlyGoDown)
{
    open(4, INIT_DLG_MODE_ASSIGN_LOGID);
    give(3, R2); // no R1 anywhere
    EXPECT_EQ(id(3), LID_PGM_MAX);
    give(3, F2);
    EXPECT_EQ(id(3), LID_PGM_MAX);
    give(0, ALL_R);
    EXPECT_EQ(id(0), LID_R1);
    give(3, R3); // R3 needs R2
    EXPECT_EQ(id(3), LID_PGM_MAX);
    give(3, F2); // "F2" gives R2
    EXPECT_EQ(id(3), LID_R2);
    give(4, F3);
    EXPECT_EQ(id(4), LID_R3);
    give(3, R3); // upwards: refused
    EXPECT_EQ(id(3), LID_R2);
    give(0, R2); // R1 renumbered up: refused
    EXPECT_EQ(id(0), LID_R1);
    give(5, F4);
    EXPECT_EQ(id(5), LID_R4);
    // R4's slot renumbered down to R2: the old R2 slot loses it, R3 stays.
    give(5, R2);
    // Slot 5 takes R2 from slot 3. R2 is still in use after that, so no gap opens and R3 on slot 4
    // keeps its number, unlike when a recorder is replaced by a player.
    EXPECT_EQ(id(5), LID_R2);
    EXPECT_EQ(id(3), LID_PGM_MAX);
    EXPECT_EQ(id(4), LID_R3);
    // The check the display asks for the function-key row.
    EXPECT_EQ(keycode_initmod_chk_multi_rec(LID_R4, 10), 1);
    EXPECT_EQ(keycode_initmod_chk_multi_rec(LID_R3, 4), 0);
    EXPECT_EQ(keycode_initmod_chk_multi_rec(LID_R2, 4), 1);
    EXPECT_EQ(keycode_initmod_chk_multi_rec(LID_R1, 10), 0);
    EXPECT_EQ(keycode_initmod_chk_multi_rec(LID_R2, 60), 0);
    EXPECT_EQ(keycode_initmod_chk_multi_rec(LID_R2, -1), 0);
}

TEST_F(Asgn, FunctionKeysFollowTheRowInTheIdColumn)
{
    open(4, INIT_DLG_MODE_ASSIGN_LOGID);
    give(0, RECORDER);
    EXPECT_EQ(disp_get_func(), static_cast<UINT>(DISP_FUNC_KEY_INIT_ASSIGN));
    key(DOWN); // slot 1 may take R2
    // The key row depends on what the slot under the cursor could become, so it has to be worked
    // out again after a cursor move and after an ID change. An empty slot is offered the next free
    // number.
    EXPECT_EQ(disp_get_func(), static_cast<UINT>(DISP_FUNC_KEY_INIT_ASSIGN_MULTI_REC2));
    key(R2);
    // The slot now holds R2, which can go down but not up, so R1 is the one recorder left to
    // offer.
    EXPECT_EQ(disp_get_func(), static_cast<UINT>(DISP_FUNC_KEY_INIT_ASSIGN_R1_ONLY));
    key(DOWN); // slot 2 may take R3
    EXPECT_EQ(disp_get_func(), static_cast<UINT>(DISP_FUNC_KEY_INIT_ASSIGN_MULTI_REC3));
    key(UP);
    EXPECT_EQ(disp_get_func(), static_cast<UINT>(DISP_FUNC_KEY_INIT_ASSIGN_R1_ONLY));
    // Other columns show the plain row.
    key(RIGHT);
    EXPECT_EQ(disp_get_func(), static_cast<UINT>(DISP_FUNC_KEY_INIT_ASSIGN));
}

TEST_F(Asgn, PadEntryAnswersTheConsoleEnterRule)
{
    // 0 stored, 1 or 2 the entry error (nothing stored), -1 nothing done.
    struct Case {
        int page, dlg, row;
        const char *digits;
        int result;
    };
    // Slot 0 needs a recorder for its offset entry to be stored; the same digits on slot 1, which
    // has none, answer 1.
    zek_init_set_logical_id(work(), LID_R1, 0);
    const Case cases[] = {
        {4, INIT_DLG_MODE_ASSIGN_SWER_NUM, 0, "5", 0},   {4, INIT_DLG_MODE_ASSIGN_SWER_NUM, 0, "200", 2},
        {4, INIT_DLG_MODE_ASSIGN_OFFSET_TIME, 0, "10", 0}, {4, INIT_DLG_MODE_ASSIGN_OFFSET_TIME, 1, "10", 1},
        {4, INIT_DLG_MODE_ASSIGN_LOGID, 0, "1", -1},     {6, INIT_DLG_MODE_ASSIGN_XJL_REEL, 0, "1", -1},
        {6, INIT_DLG_MODE_ASSIGN_INPUT_DLY, 0, "1", -1}, {7, INIT_DLG_MODE_GPI_REACTION, 0, "1", -1},
        {6, INIT_DLG_MODE_ASSIGN_MIXER_XPT, 28, "255", 0},
    };
    for (const Case &c : cases) {
        open(c.page, c.dlg, c.row);
        // The pad is shared by the cases and a refused entry may leave its digits there, so it is
        // emptied before the next digits go in.
        scrpad_data_clear(pad());
        for (const char *d = c.digits; *d; ++d)
            scrpad_set_char(pad(), 1, static_cast<uint8_t>(*d));
        EXPECT_EQ(keycode_initmod_enter_exe_assign(pad()), c.result) << c.page << "/" << c.dlg << " " << c.digits;
    }
    // Still 5: the later "200" for the same cell was refused because switcher numbers end at 128,
    // and the refusal did not touch the stored value.
    EXPECT_EQ(zek_init_get_index_swtchr_xpt(work(), 0), 5);
    EXPECT_EQ(zek_init_get_index_mixer_xpt(work(), 85), 255);
    // A null pad is answered with -1, the same as a column that takes no digits.
    EXPECT_EQ(keycode_initmod_enter_exe_assign(nullptr), -1);
    if (TxtpadUseStat != 0)
        txtpad_end();
}

// A player ID belongs to one slot at a time, so giving P3 to slot 37 empties slot 30. Unlike
// recorders, players are not renumbered: P7 goes in with no P6 assigned.
TEST_F(Asgn, PlayerIdMovesFromItsOldSlot)
{
    open(5, INIT_DLG_MODE_ASSIGN_LOGID);
    keycode_initmod_set_init_position(0);
    key(P3);
    EXPECT_EQ(id(30), 3);
    keycode_initmod_set_init_position(8); // slot 37
    key(P3);
    EXPECT_EQ(id(37), 3);
    EXPECT_EQ(id(30), LID_PGM_MAX);
    key(P7);
    EXPECT_EQ(id(37), 7);
    // A key that names no player changes nothing.
    key(0x11D0); // VQE1
    EXPECT_EQ(id(37), 7);
}

TEST_F(Asgn, F7GivesR1OnlyWhileOffered)
{
    open(4, INIT_DLG_MODE_ASSIGN_LOGID);
    give(0, RECORDER);
    give(4, F7); // no R2 anywhere: not offered
    EXPECT_EQ(id(4), LID_PGM_MAX);
    EXPECT_EQ(id(0), LID_R1);
    give(1, R2);
    give(2, R3);
    keycode_initmod_set_init_position(4);
    EXPECT_NE(disp_init_funckey_multi_rec(4), static_cast<unsigned>(DISP_FUNC_KEY_INIT_ASSIGN));
    // F7 makes the slot under the cursor the sole recorder: it becomes R1, and the slots that held
    // R1, R2 and R3 lose their IDs instead of closing up. With no R2 left, the plain key row
    // returns.
    key(F7);
    EXPECT_EQ(id(4), LID_R1);
    for (int s : {0, 1, 2})
        EXPECT_EQ(id(s), LID_PGM_MAX) << s;
    EXPECT_EQ(disp_get_func(), static_cast<UINT>(DISP_FUNC_KEY_INIT_ASSIGN));
}

TEST_F(Asgn, F1ClearsEachColumn)
{
    open(4, INIT_DLG_MODE_ASSIGN_LOGID);
    give(0, RECORDER);
    give(1, R2);
    give(2, R3);
    // Clearing the R1 slot closes the recorders up.
    keycode_initmod_set_init_position(0);
    key(F1);
    EXPECT_EQ(id(0), LID_PGM_MAX);
    EXPECT_EQ(id(1), LID_R1);
    EXPECT_EQ(id(2), LID_R2);
    zek_init_set_index_swtchr_xpt(work(), 5, 1);
    zek_init_set_index_mixer_xpt(work(), 6, 1);
    zek_init_set_input_dly(work(), 3, 1);
    zek_init_set_output_dly(work(), 4, 1);
    TCPOS off{};
    off.tcfield = 100;
    off.tctype = 2;
    zek_init_set_offset_time(work(), &off, 1);
    zek_init_set_same_file_list(work(), 1, 5);
    keycode_initmod_set_init_position(1);
    // The loop runs over the value columns beside the ID column. Slot 1 holds R1 by now, and the
    // check after the loop shows that clearing its values leaves that ID in place.
    for (int col = INIT_DLG_MODE_ASSIGN_SWER_NUM; col <= INIT_DLG_MODE_ASSIGN_SAME_LIST; ++col) {
        keycode_initmod_set_dlgmod(col);
        key(F1);
    }
    // An empty crosspoint is 0xFFFF and not 0, because 0 is a number the mixer column accepts.
    // Delays and offsets go back to 0, and the same list to LID_PGM_MAX.
    EXPECT_EQ(zek_init_get_index_swtchr_xpt(work(), 1), 0xFFFF);
    EXPECT_EQ(zek_init_get_index_mixer_xpt(work(), 1), 0xFFFF);
    EXPECT_EQ(zek_init_get_input_dly(work(), 1), 0);
    EXPECT_EQ(zek_init_get_output_dly(work(), 1), 0);
    zek_init_get_offset_time(work(), &off, 1);
    EXPECT_EQ(off.tcfield, 0);
    EXPECT_EQ(zek_init_get_same_file_list_portnum(work(), 1), LID_PGM_MAX);
    EXPECT_EQ(id(1), LID_R1);
    // A shown entry error and the dialog error line are cleared.
    keycode_initmod_set_dlgmod(INIT_DLG_MODE_ASSIGN_SWER_NUM);
    // 0 is below the switcher's range of 1 to 128, so ENTER raises the error that F1 then has to
    // clear both in the pad and in the dialog.
    type("0");
    key(ENTER);
    ASSERT_EQ(scrpad_get_scr_err_stat(pad()), 1);
    key(F1);
    EXPECT_EQ(scrpad_get_scr_err_stat(pad()), 0);
    EXPECT_EQ(disp_get_cur_info()->dlg_info.err, 0u);
}

TEST_F(Asgn, CrosspointsAndDelaysInRange)
{
    struct Entry {
        int dlg;
        const char *digits;
        bool stored;
        int value;
    };
    // The entries sit at the limits: the switcher takes 1 to 128, the mixer 0 to 255, and the
    // input delay takes 9 but refuses 10. 0 is refused for the switcher yet stored for the mixer.
    const Entry entries[] = {
        {INIT_DLG_MODE_ASSIGN_SWER_NUM, "0", false, 0},     {INIT_DLG_MODE_ASSIGN_SWER_NUM, "129", false, 0},
        {INIT_DLG_MODE_ASSIGN_SWER_NUM, "1", true, 1},      {INIT_DLG_MODE_ASSIGN_SWER_NUM, "128", true, 128},
        {INIT_DLG_MODE_ASSIGN_MIXER_XPT, "0", true, 0},     {INIT_DLG_MODE_ASSIGN_MIXER_XPT, "255", true, 255},
        {INIT_DLG_MODE_ASSIGN_MIXER_XPT, "256", false, 0},  {INIT_DLG_MODE_ASSIGN_INPUT_DLY, "9", true, 9},
        {INIT_DLG_MODE_ASSIGN_INPUT_DLY, "10", false, 0},   {INIT_DLG_MODE_ASSIGN_OUTPUT_DLY, "0", true, 0},
        {INIT_DLG_MODE_ASSIGN_OUTPUT_DLY, "12", false, 0},
    };
    auto cell = [&](int col, int slot) -> int {
        switch (col) {
        case INIT_DLG_MODE_ASSIGN_SWER_NUM: return zek_init_get_index_swtchr_xpt(work(), slot);
        case INIT_DLG_MODE_ASSIGN_MIXER_XPT: return zek_init_get_index_mixer_xpt(work(), slot);
        case INIT_DLG_MODE_ASSIGN_INPUT_DLY: return zek_init_get_input_dly(work(), slot);
        default: return zek_init_get_output_dly(work(), slot);
        }
    };
    for (int page : {4, 6}) {
        for (const Entry &e : entries) {
            // Page 6 has no delay columns, so the entries past the mixer column are run on page 4
            // alone.
            if (page == 6 && e.dlg > INIT_DLG_MODE_ASSIGN_MIXER_XPT)
                continue;
            zek_init_data_init(work(), 1);
            // The delays start at 5 so that storing 0 is a visible change; with a start value of
            // 0, an entry that did nothing would pass too.
            zek_init_set_input_dly(work(), 5, page == 6 ? 60 : 0);
            zek_init_set_output_dly(work(), 5, page == 6 ? 60 : 0);
            open(page, e.dlg, 0);
            const int slot = page == 6 ? 60 : 0;
            const int before = cell(e.dlg, slot);
            type(e.digits);
            key(ENTER);
            SCOPED_TRACE(std::string("page ") + std::to_string(page) + " column " + std::to_string(e.dlg) + " " +
                         e.digits);
            // A stored entry empties the pad and moves the cursor down. A refused one keeps
            // cursor, cell and digits and raises message 2, so the operator can see what was
            // typed.
            if (e.stored) {
                EXPECT_EQ(cell(e.dlg, slot), e.value);
                EXPECT_EQ(row(), 1);
                EXPECT_EQ(scrpad_get_cnt(pad()), 0);
                EXPECT_EQ(scrpad_get_scr_err_stat(pad()), 0);
            } else {
                EXPECT_EQ(cell(e.dlg, slot), before);
                EXPECT_EQ(row(), 0);
                EXPECT_EQ(scrpad_get_scr_err_stat(pad()), 1);
                EXPECT_EQ(disp_get_cur_info()->dlg_info.err, 2u);
                EXPECT_EQ(scrpad_get_cnt(pad()), std::strlen(e.digits));
            }
            // The digits of a refused entry are still in the pad and would run into those of the
            // next entry.
            scrpad_data_clear(pad());
        }
    }
}

TEST_F(Asgn, EnterWithEmptyPadOrInIdColumnsOnlyMoves)
{
    open(4, INIT_DLG_MODE_ASSIGN_SWER_NUM, 5);
    key(ENTER2);
    // Row 6 is a separator, so ENTER moves from row 5 to row 7, just as DOWN does.
    EXPECT_EQ(row(), 7);
    keycode_initmod_set_dlgmod(INIT_DLG_MODE_ASSIGN_LOGID);
    type("12");
    key(ENTER);
    EXPECT_EQ(row(), 8);
    EXPECT_EQ(id(7), LID_PGM_MAX);
    keycode_initmod_set_dlgmod(INIT_DLG_MODE_ASSIGN_SAME_LIST);
    keycode_initmod_set_init_position(33);
    key(ENTER);
    EXPECT_EQ(row(), 0);
}

// Offsets are kept in fields, two to a frame. The steps build on the value stored before them: 24,
// 600 and 200 replace it, then +20 gives 220 and -60 gives 160.
TEST_F(Asgn, OffsetTimeOnlyForRecorders)
{
    open(4, INIT_DLG_MODE_ASSIGN_LOGID);
    give(2, RECORDER);
    give(3, P1);
    keycode_initmod_set_dlgmod(INIT_DLG_MODE_ASSIGN_OFFSET_TIME);
    const uint8_t rate = static_cast<uint8_t>(g_zek_frame_rate);
    TCPOS off{};
    // A player slot: message 1, nothing stored.
    keycode_initmod_set_init_position(3);
    type("12");
    key(ENTER);
    EXPECT_EQ(disp_get_cur_info()->dlg_info.err, 1u);
    zek_init_get_offset_time(work(), &off, 3);
    EXPECT_EQ(off.tcfield, 0);
    EXPECT_EQ(row(), 3);
    scrpad_data_clear(pad());
    // Two digits are frames.
    keycode_initmod_set_init_position(2);
    type("12");
    key(ENTER);
    zek_init_get_offset_time(work(), &off, 2);
    EXPECT_EQ(off.tcfield, 24);
    EXPECT_EQ(off.tctype, rate);
    EXPECT_EQ(row(), 3);
    // More digits are a time: 00:00:10:00.
    keycode_initmod_set_init_position(2);
    type("1000");
    key(ENTER);
    zek_init_get_offset_time(work(), &off, 2);
    EXPECT_EQ(off.tcfield, 10 * 60);
    // The frame toggle makes them frames.
    keycode_initmod_set_init_position(2);
    // With the toggle, "100" counts as 100 frames and gives 200 fields; without it, three digits
    // would be read as a time. The toggle covers this one entry: "0100" further down is a time
    // again.
    keys({FTC});
    type("100");
    key(ENTER);
    zek_init_get_offset_time(work(), &off, 2);
    EXPECT_EQ(off.tcfield, 200);
    // A sign adds to or subtracts from the stored offset.
    keycode_initmod_set_init_position(2);
    key(PLUS);
    type("10");
    key(ENTER);
    zek_init_get_offset_time(work(), &off, 2);
    EXPECT_EQ(off.tcfield, 220);
    // A stored entry has moved the cursor to row 3, a player slot that refuses offsets, so the row
    // is set back before the next one.
    keycode_initmod_set_init_position(2);
    key(MINUS);
    type("0100");
    // "0100" reads as one second and no frames, 60 fields, so 220 - 60 = 160. The same reading
    // makes "0070" invalid below, since a second has no 70 frames.
    key(ENTER);
    zek_init_get_offset_time(work(), &off, 2);
    EXPECT_EQ(off.tcfield, 160);
    // An invalid time: message 1, the offset kept.
    keycode_initmod_set_init_position(2);
    type("0070");
    key(ENTER);
    EXPECT_EQ(disp_get_cur_info()->dlg_info.err, 1u);
    zek_init_get_offset_time(work(), &off, 2);
    EXPECT_EQ(off.tcfield, 160);
}

TEST_F(Asgn, SameList)
{
    open(4, INIT_DLG_MODE_ASSIGN_SAME_LIST, 1);
    key(RECORDER);
    EXPECT_EQ(zek_init_get_same_file_list_portnum(work(), 1), LID_R1);
    key(P2);
    EXPECT_EQ(zek_init_get_same_file_list_portnum(work(), 1), 2);
    // The list names R1 as the recorder, through RECORDER or ALL_R. The higher recorder keys and
    // the function keys are ignored and leave player 2 in place.
    for (uint16_t k : std::initializer_list<uint16_t>{R2, R3, R4, F2, F3, F4, F7, uint16_t(0x11D0)})
        key(k);
    EXPECT_EQ(zek_init_get_same_file_list_portnum(work(), 1), 2);
    key(ALL_R);
    EXPECT_EQ(zek_init_get_same_file_list_portnum(work(), 1), LID_R1);
    // Other columns ignore the source keys.
    keycode_initmod_set_dlgmod(INIT_DLG_MODE_ASSIGN_INPUT_DLY);
    key(P1);
    EXPECT_EQ(id(1), LID_PGM_MAX);
    EXPECT_EQ(zek_init_get_same_file_list_portnum(work(), 1), LID_R1);
}

TEST_F(Asgn, ReelNamesAreUsedOnce)
{
    open(6, INIT_DLG_MODE_ASSIGN_SWER_NUM, 0);
    key(RIGHT_END);
    ASSERT_EQ(dlg(), INIT_DLG_MODE_ASSIGN_XJL_REEL);
    text("AB");
    key(ENTER_TXT);
    // Short names are filled up to four characters with underscores, so "AB" and "AB__" are the
    // same name. That is why typing the padded form on the next row takes the name away from slot
    // 60.
    EXPECT_EQ(reel(60), "AB__");
    EXPECT_EQ(row(), 1);
    text("AB__");
    key(ENTER_TXT);
    EXPECT_EQ(reel(61), "AB__");
    EXPECT_EQ(reel(60), "");
    // Digits are right-aligned to four; seven characters are cut to six.
    text("7");
    key(ENTER_TXT);
    EXPECT_EQ(reel(62), "0007");
    key(END_TXT);
    text("ABCDEFG");
    key(ENTER_TXT);
    // END puts the cursor on row 28, slot 85, the last reel row, so ENTER wraps to row 0. Slot 60
    // lost its name earlier, which leaves the entry line empty.
    EXPECT_EQ(reel(85), "ABCDEF");
    EXPECT_EQ(row(), 0);
    EXPECT_EQ(line0(), "");
    // A blank is refused by the text pad.
    text("C D");
    EXPECT_EQ(line0(), "CD");
    // "F1(TXT)" empties the row's name and moves down.
    keycode_initmod_set_init_position(1);
    // Setting the position directly moves the cursor without loading the row's name into the text
    // entry, so it has to be loaded by this call; the cursor keys do both.
    keycode_initmod_xjl_reel_txtpad_disp();
    EXPECT_EQ(line0(), "AB__");
    key(F1_TXT);
    EXPECT_EQ(reel(61), "");
    EXPECT_EQ(row(), 2);
    EXPECT_EQ(line0(), "0007");
    // The first character typed replaces the loaded name.
    text("X");
    EXPECT_EQ(line0(), "X");
    // Empty names are not matched against each other.
    keycode_initmod_set_init_position(3);
    txtpad_data_init(0);
    key(ENTER_TXT);
    EXPECT_EQ(reel(62), "0007");
    // Setting a reel on a slot without one does nothing.
    init_dtb_set_xjl_reel(work(), 70, "ZZ");
    // Slot 70 is row 11 of page 6, outside the reel rows, and "?" is what the fixture returns for
    // a null field.
    EXPECT_EQ(reel(70), "?");
}

TEST_F(Asgn, RetConfirmsAndF10Drops)
{
    open(4, INIT_DLG_MODE_ASSIGN_MIXER_XPT, 0);
    type("7");
    key(ENTER);
    key(F10);
    // ENTER stores into the work record alone. F10 leaves the page without copying it, so the
    // current record still has the empty crosspoint; the second round ends with RET and the 7
    // arrives.
    EXPECT_EQ(zek_init_get_index_mixer_xpt(zek_init_get_cur_init_data(), 0), 0xFFFF);
    EXPECT_EQ(page(), INIT_FUNC_MODE_SELECT_PARAM);
    open(4, INIT_DLG_MODE_ASSIGN_MIXER_XPT, 0);
    type("7");
    key(ENTER);
    key(RET);
    EXPECT_EQ(zek_init_get_index_mixer_xpt(zek_init_get_cur_init_data(), 0), 7);
    EXPECT_EQ(page(), INIT_FUNC_MODE_SELECT_PARAM);
}

TEST_F(Asgn, SettersMarkTheCellOfThePageShown)
{
    // One case: with the given page shown, the setter runs on the slot, and the redraw bit of that
    // part must be set or not. The setters are lambdas without captures, so they convert to the
    // plain function pointer.
    struct Mark {
        int page;
        void (*set)(_ZEK_INIT_DATA *, int);
        int slot;
        UINT part;
        bool marked;
    };
    auto mixer = [](_ZEK_INIT_DATA *r, int n) { init_dtb_set_index_mixer_xpt(r, 3, n); };
    auto swer = [](_ZEK_INIT_DATA *r, int n) { init_dtb_set_index_swtchr_xpt(r, 3, n); };
    auto dly = [](_ZEK_INIT_DATA *r, int n) { init_dtb_set_input_dly(r, 3, n); };
    // This setter takes the slot before the value, the other way round from the three above.
    auto list = [](_ZEK_INIT_DATA *r, int n) { init_dtb_set_file_list(r, n, 3); };
    const Mark marks[] = {
        {4, mixer, 3, 6, true},  {4, mixer, 40, 6, false}, {5, mixer, 40, 6, true}, {6, mixer, 70, 4, true},
        {6, swer, 88, 3, true},  {4, swer, 29, 5, true},   {4, dly, 0, 7, true},    {5, list, 59, 10, true},
        {7, mixer, 3, 6, false},
    };
    for (const Mark &m : marks) {
        open(m.page, m.page == 6 ? 2 : 1, 0);
        // Opening a page may mark cells itself, so the flags are cleared afterwards; what is set
        // later comes from the setter alone.
        dsp_if_init_data();
        m.set(work(), m.slot);
        const DSP_IF_DATA *d = dsp_if_get_data();
        const UINT *flags = m.page == 4   ? d->base_data.asgn1.asgn1_port_flg
                            : m.page == 5 ? d->base_data.asgn2.asgn2_port_flg
                                          : d->base_data.asgn3.asgn3_port_flg;
        const UINT first = m.page == 4 ? 0 : m.page == 5 ? 30 : 60;
        // Part numbers start at 2 in the flag array, and the bit is the slot's place on its page:
        // the mixer cell of slot 40 on page 5 is flags[4], bit 10. The page and range tests come
        // first so that a slot of another page is not used as a shift count.
        const bool bit = m.page <= 6 && m.slot >= int(first) && m.slot < int(first) + 30 &&
                         (flags[m.part - 2] >> (m.slot - first) & 1u) != 0;
        EXPECT_EQ(bit, m.marked) << "page " << m.page << " slot " << m.slot;
        if (!m.marked) {
            EXPECT_EQ(d->dsp_main_flg, 0u) << "page " << m.page << " slot " << m.slot;
        }
    }
    // The offset cell follows the slot in and out of the recorders.
    open(4, 1, 0);
    dsp_if_init_data();
    init_dtb_set_logical_id(work(), LID_R2, 2);
    // Slot 2 goes from no ID to R2 and so gains an offset, which means part 9 must be redrawn.
    // Going from R2 to R3 it stays a recorder, so just the ID cell, part 4, is marked.
    EXPECT_TRUE(dsp_if_get_data()->base_data.asgn1.asgn1_port_flg[9 - 2] >> 2 & 1u);
    dsp_if_init_data();
    init_dtb_set_logical_id(work(), LID_R3, 2);
    EXPECT_FALSE(dsp_if_get_data()->base_data.asgn1.asgn1_port_flg[9 - 2] >> 2 & 1u);
    EXPECT_TRUE(dsp_if_get_data()->base_data.asgn1.asgn1_port_flg[4 - 2] >> 2 & 1u);
}

TEST_F(Asgn, DefaultResetOfPortSlotsClosesRecordersUp)
{
    // R1 on the second unit, R2 and R3 on the first: resetting the first
    // unit's slots moves nothing down (R1 still has its slot) ...
    _ZEK_INIT_DATA rec;
    zek_init_data_init(&rec, 1);
    zek_init_set_logical_id(&rec, LID_R1, 35);
    zek_init_set_logical_id(&rec, LID_R2, 2);
    zek_init_set_logical_id(&rec, LID_R3, 40);
    // The reset empties slot 2 and leaves slots 35 and 40 their places. Removing R2 opens a gap,
    // so R3 on slot 40 becomes R2, while R1 lies below the gap and keeps its number.
    zek_init_dev_data_dcu1_init(&rec);
    // ... except the recorders above the R2 that was removed.
    EXPECT_EQ(zek_init_get_logical_id(&rec, 35), LID_R1);
    EXPECT_EQ(zek_init_get_logical_id(&rec, 2), LID_PGM_MAX);
    EXPECT_EQ(zek_init_get_logical_id(&rec, 40), LID_R2);
}

TEST_F(Asgn, UnknownKeysAndOtherPagesChangeNothing)
{
    open(4, INIT_DLG_MODE_ASSIGN_LOGID, 3);
    _ZEK_INIT_DATA before;
    zek_init_cpy_init_data(&before, work());
    for (uint16_t k : std::initializer_list<uint16_t>{uint16_t(0x1000), uint16_t(0x1125), uint16_t(0x0A), uint16_t(0xF0FF), ALL_STOP, BGREC_STOP})
        key(k);
    // The whole record is compared, not just the slot under the cursor, so a stray change in
    // another column or slot would show too.
    EXPECT_EQ(std::memcmp(&before, work(), sizeof(before)), 0);
    EXPECT_EQ(row(), 3);
    // The handler does nothing outside the assignment pages.
    open(INIT_FUNC_MODE_SYSTEM, 0, 0);
    keycode_initmod_funcmod_assign(RECORDER);
    keycode_initmod_funcmod_assign(DOWN);
    EXPECT_EQ(std::memcmp(&before, work(), sizeof(before)), 0);
    EXPECT_EQ(row(), 0);
}

} // namespace
