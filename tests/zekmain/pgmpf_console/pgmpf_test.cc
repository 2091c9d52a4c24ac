// The programmable function key editor: opening and leaving it, the cursor
// moves over the twenty keys, overwrite and insert of key codes with the
// full-key rules, delete and delete after, the label and loop entries, and
// keeping the cursor on the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/zekmain/support/key_console_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/pgmpf_console/pgmpf.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The same code works both ways: pressed in the edit console it opens the editor, pressed inside
// the editor it leaves it.
constexpr uint16_t kPgmPf = 0x1136;

// SetUp opens the editor by its real key on a freshly initialised key table, so a test starts at
// key 0, step 0. Tests then place the cursor with at(), give a key known contents with fill(),
// send input through key() or fn(), and read the results straight from the editor's control block
// and the key table.
class Pgmpf : public key_console_kit::Console {
protected:
    void SetUp() override
    {
        key_console_kit::Console::SetUp();
        // Must come before the table is initialised, because TearDown copies this back into the
        // shared init data.
        saved_ = init()->PFK_Data;
        zek_init_pfk_data_init(init());
        proj_ = file_get_cur_proj();
        edl_ = file_get_cur_edl();
        // With both names set, leaving the editor goes back to the edit console (CONS_MODE_DM); an
        // empty name would lead to the file console instead.
        file_set_cur_proj_edl("PROJ1", "EDL1");
        // Both beeps are switched on because several tests tell a refusal from a store by the beep
        // sent.
        zek_setup_set_error_beep(zek_setup_get_cur_setup_data(), 1);
        zek_setup_set_comp_beep(zek_setup_get_cur_setup_data(), 1);
        key(kPgmPf);
        // Drops the frames sent while opening, so that a test's first beeps() sees only its own.
        pips();
    }
    void TearDown() override
    {
        // The text pad's state is global, so a test that stops halfway through a label or text
        // entry must not leave it in use.
        if (TxtpadUseStat)
            txtpad_end();
        txtpad_init();
        init()->PFK_Data = saved_;
        file_set_cur_proj_edl(proj_.c_str(), edl_.c_str());
        keycode_set_cons_mode(CONS_MODE_DM);
        keycode_init_dlg();
        pgmpf_ctrl_reset();
        key_console_kit::Console::TearDown();
    }
    // One of the editor's ten functions, as the keyboard sends it: keys
    // 0x53-0x5C in keyboard state 2, whatever code they give.
    void fn(uint16_t function)
    {
        // Only the low byte of the function code goes into the message; the 2 before it is the
        // keyboard state.
        uint8_t d[5] = {0x10, 0x2A, 0, 2, uint8_t(function & 0xFF)};
        recieve_pip_zek2001(7, d);
        pump();
    }
    static PGMPF_CTRL &c() { return *pgmpf_get_ctrl(); }
    static ZEK_PFK_BUF &pf(int n) { return init()->PFK_Data.pfk[n]; }
    // Step s gets the code 0x2000 + s, so after an insert or delete each code still tells where it
    // came from. Slots past the count are zeroed: fill(1, 3) gives 0x2000, 0x2001, 0x2002, then
    // zeros. Label and loop count are left alone.
    static void fill(int n, int steps)
    {
        pf(n).step = uint8_t(steps);
        for (int s = 0; s < 100; ++s)
            pf(n).key[s] = s < steps ? uint16_t(0x2000 + s) : 0;
    }
    // Writes the cursor directly, with no range check. A step equal to the key's step count is the
    // append position.
    static void at(int no, int step)
    {
        c().pf_no = no;
        c().pf_step = step;
    }
    // The beeps sent since the last call (3 error, 10 store).
    std::vector<int> beeps()
    {
        std::vector<int> out;
        // pips() hands over the other frames too, so calling beeps() also discards everything that
        // is not a beep.
        for (const auto &p : pips())
            if (p.aid == 0x2003 && p.data.size() == 3 && p.data[0] == 0x80 && p.data[1] == 0x03)
                out.push_back(p.data[2]);
        return out;
    }
    std::string proj_, edl_;
    ZEK_INIT_PFK saved_{};
};

TEST_F(Pgmpf, OpensOnTheFirstKey)
{
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_PGMPF);
    EXPECT_EQ(mode(), DLG_MODE_PGMPF);
    EXPECT_EQ(step(), DLG_STEP_PGMPF);
    EXPECT_EQ(disp_get_func(), UINT(DISP_FUNC_KEY_PGMPF));
    EXPECT_EQ(disp_get_type(), UINT(DISP_TYP_PGMPF));
    EXPECT_EQ(c().pf_no, 0);
    EXPECT_EQ(c().pf_step, 0);
    EXPECT_EQ(c().pInit, init());
    EXPECT_EQ(c().pf_dsp.cur_col, 29);
    EXPECT_EQ(c().pf_dsp.ast_line, -1);
}

TEST_F(Pgmpf, RefusedWhileASequenceReplays)
{
    // SetUp left the editor open, so this press closes it and the refusal can be tried from the
    // edit console.
    key(kPgmPf);
    ASSERT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    pfk_dtb.exe.mode = PFK_MODE_EXECUTE;
    keycode_pgmpf_init();
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    // The replay state is global and TearDown does not touch it, so it has to be switched off
    // here.
    pfk_dtb.exe.mode = PFK_MODE_OFF;
}

TEST_F(Pgmpf, EndingReturnsWherePgmPfWasPressed)
{
    struct Case {
        const char *proj;
        const char *edl;
        int cons;
        int mode;
        int step;
    } cases[] = {
        {"PROJ1", "EDL1", CONS_MODE_DM, DLG_MODE_INIT, DLG_STEP_INIT},
        {"", "", CONS_MODE_FILE, DLG_MODE_PROJ, DLG_STEP_SCAN_DIR_FR_DEV},
        {"PROJ1", "", CONS_MODE_FILE, DLG_MODE_EDL, DLG_STEP_SCAN_DIR_FR_DIR},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.proj);
        file_set_cur_proj_edl(k.proj, k.edl);
        keycode_pgmpf_init();
        // The editor's answer to the key itself, before the scan it asks for
        // comes back.
        keycode_pgmpf_mod(Bytes{0x11, 0x36, 0, 0, 0}.data());
        EXPECT_EQ(keycode_get_cons_mode(), k.cons);
        EXPECT_EQ(mode(), k.mode);
        EXPECT_EQ(step(), k.step);
        // Two of the cases end in the file console; each round has to open the editor from the
        // edit console.
        keycode_set_cons_mode(CONS_MODE_DM);
    }
}

TEST_F(Pgmpf, ProgrammingOverwritesAndAppends)
{
    key(0x1018); // CUT at the append position of an empty key
    EXPECT_EQ(pf(0).step, 1);
    EXPECT_EQ(pf(0).key[0], 0x1018);
    EXPECT_EQ(c().pf_step, 1);
    key(0x1019);
    // Two steps are stored and the cursor is at append position 2, so two moves left reach step 0.
    fn(PGMPF_FNC_LEFT);
    fn(PGMPF_FNC_LEFT);
    key(0x101A); // overwrites step 0
    EXPECT_EQ(pf(0).step, 2);
    EXPECT_EQ((std::vector<uint16_t>{pf(0).key[0], pf(0).key[1]}), (std::vector<uint16_t>{0x101A, 0x1019}));
    EXPECT_EQ(c().pf_step, 1);
    // Internal codes are not programmed.
    keycode_pgmpf_mod(Bytes{0xF0, 0x05, 0, 0, 0}.data());
    // The cursor stood on step 1, so a stored internal code would have replaced 0x1019.
    EXPECT_EQ(pf(0).key[1], 0x1019);
}

TEST_F(Pgmpf, FullKey)
{
    fill(0, 100);
    at(0, 99);
    key(0x1018);
    EXPECT_EQ(pf(0).key[99], 0x1018);
    EXPECT_EQ(pf(0).step, 100);
    // A full key has no append position, so the cursor stays on 99 after the overwrite instead of
    // moving to 100.
    EXPECT_EQ(c().pf_step, 99);
    EXPECT_EQ(beeps(), (std::vector<int>{10}));
    fn(PGMPF_FNC_INSERT);
    EXPECT_EQ(c().insrt, 0);
    EXPECT_EQ(beeps(), (std::vector<int>{3}));
}

TEST_F(Pgmpf, InsertForTheNextKeyOnly)
{
    fill(1, 3);
    at(1, 1);
    fn(PGMPF_FNC_INSERT);
    EXPECT_EQ(c().insrt, 1);
    key(0x1018);
    EXPECT_EQ(pf(1).step, 4);
    EXPECT_EQ((std::vector<uint16_t>(pf(1).key, pf(1).key + 5)),
              (std::vector<uint16_t>{0x2000, 0x1018, 0x2001, 0x2002, 0}));
    EXPECT_EQ(c().pf_step, 2);
    EXPECT_EQ(c().insrt, 0);
    // The cursor is now on step 2, where the insert pushed 0x2001; that code is replaced and the
    // count stays 4.
    key(0x1019); // overwrites again
    EXPECT_EQ(pf(1).key[2], 0x1019);
    EXPECT_EQ(pf(1).step, 4);
    // Inserting the hundredth step sounds the store beep; the cursor moves on
    // only from 98 or below.
    fill(2, 99);
    at(2, 99);
    fn(PGMPF_FNC_INSERT);
    // Clears earlier beeps so that the check below sees only the one from the hundredth step.
    pips();
    key(0x1018);
    EXPECT_EQ(pf(2).step, 100);
    EXPECT_EQ(pf(2).key[99], 0x1018);
    EXPECT_EQ(c().pf_step, 99);
    EXPECT_EQ(beeps(), (std::vector<int>{10}));
    fill(3, 99);
    at(3, 5);
    fn(PGMPF_FNC_INSERT);
    key(0x1018);
    EXPECT_EQ(pf(3).key[5], 0x1018);
    // Inserting at step 5 shifts everything behind it up by one, so the last code moves from slot
    // 98 to 99.
    EXPECT_EQ(pf(3).key[99], 0x2000 + 98);
    EXPECT_EQ(c().pf_step, 6);
    // A function key other than insert ends insert mode.
    fn(PGMPF_FNC_INSERT);
    fn(PGMPF_FNC_RIGHT);
    EXPECT_EQ(c().insrt, 0);
}

TEST_F(Pgmpf, DeleteAndDeleteAfter)
{
    fill(0, 4);
    at(0, 4);
    fn(PGMPF_FNC_DELETE); // the append position: nothing
    fn(PGMPF_FNC_DEL_AFTER);
    EXPECT_EQ(pf(0).step, 4);
    at(0, 1);
    fn(PGMPF_FNC_DELETE);
    EXPECT_EQ(pf(0).step, 3);
    // 0x2001 is removed, the codes behind it close up, and the freed last slot is zeroed.
    EXPECT_EQ((std::vector<uint16_t>(pf(0).key, pf(0).key + 4)), (std::vector<uint16_t>{0x2000, 0x2002, 0x2003, 0}));
    at(0, 0);
    // Delete after includes the cursor's own step, so from step 0 it empties the key.
    fn(PGMPF_FNC_DEL_AFTER);
    EXPECT_EQ(pf(0).step, 0);
    EXPECT_EQ(pf(0).key[0], 0);
    fn(PGMPF_FNC_DELETE); // a key without steps: nothing
    EXPECT_EQ(pf(0).step, 0);
    fill(5, 100);
    at(5, 99);
    fn(PGMPF_FNC_DELETE);
    EXPECT_EQ(pf(5).step, 99);
    EXPECT_EQ(pf(5).key[99], 0);
}

// Lines hold five steps, so up and down change the step by 5 and keep the column across keys. The
// append position counts as a place to stand, except in a full key, which ends at 99. From key 3
// step 4, up aims at column 4 of key 2's last line, step 9, but is held at its append position 7.
// Key numbers here count from 0, so PF3 is 2.
TEST_F(Pgmpf, CursorMoves)
{
    fill(2, 7); // PF3
    fill(3, 12); // PF4
    fill(4, 100);
    struct Case {
        const char *what;
        int no, step;
        uint16_t function;
        int want_no, want_step;
    } cases[] = {
        {"right from PF3's append position", 2, 7, PGMPF_FNC_RIGHT, 3, 0},
        {"left back to it", 3, 0, PGMPF_FNC_LEFT, 2, 7},
        {"left within a key", 3, 6, PGMPF_FNC_LEFT, 3, 5},
        {"left at PF1 step 0", 0, 0, PGMPF_FNC_LEFT, 0, 0},
        {"left to a full key", 5, 0, PGMPF_FNC_LEFT, 4, 99},
        {"right at a full key's 99", 4, 99, PGMPF_FNC_RIGHT, 5, 0},
        {"right within a key", 3, 2, PGMPF_FNC_RIGHT, 3, 3},
        {"right at PF20's append position", 19, 0, PGMPF_FNC_RIGHT, 19, 0},
        {"up in PF1's first line", 0, 0, PGMPF_FNC_UP, 0, 0},
        {"up within a key", 3, 11, PGMPF_FNC_UP, 3, 6},
        {"up to a shorter last line", 3, 4, PGMPF_FNC_UP, 2, 7},
        {"up into the last line", 3, 1, PGMPF_FNC_UP, 2, 6},
        {"up to a full key", 5, 0, PGMPF_FNC_UP, 4, 95},
        {"down within a key", 3, 1, PGMPF_FNC_DOWN, 3, 6},
        {"down into the last line, held at the append position", 3, 9, PGMPF_FNC_DOWN, 3, 12},
        {"down past the last line", 3, 11, PGMPF_FNC_DOWN, 4, 1},
        {"down to a shorter key", 2, 6, PGMPF_FNC_DOWN, 3, 1},
        {"down to an empty key", 1, 0, PGMPF_FNC_DOWN, 2, 0},
        {"down in PF20's last line", 19, 0, PGMPF_FNC_DOWN, 19, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        at(k.no, k.step);
        fn(k.function);
        EXPECT_EQ(c().pf_no, k.want_no);
        EXPECT_EQ(c().pf_step, k.want_step);
    }
}

// Only the last three digits count, and a result of 0 becomes 1: "1234" gives 234, while "1000"
// leaves 000 and so gives 1. An empty entry also gives 1 rather than keeping the old count.
TEST_F(Pgmpf, LoopEntry)
{
    struct Case {
        const char *entry;
        uint16_t want;
    } cases[] = {{"1000", 1}, {"1234", 234}, {"", 1}, {"999", 999}, {"0", 1}, {"7", 7}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.entry);
        // No case expects 50, so a count left unchanged would show.
        pf(0).loop = 50;
        fn(PGMPF_FNC_LOOP);
        ASSERT_EQ(step(), DLG_STEP_PGMPF_LOOP);
        type(k.entry);
        key(DMK_ENTER);
        EXPECT_EQ(pf(0).loop, k.want);
        EXPECT_EQ(step(), DLG_STEP_PGMPF);
    }
    // RET keeps the count; a function key returns and runs.
    fn(PGMPF_FNC_LOOP);
    type("5");
    key(DMK_RET);
    // 7 is left from the last case above; the typed 5 is dropped.
    EXPECT_EQ(pf(0).loop, 7);
    EXPECT_EQ(step(), DLG_STEP_PGMPF);
    fill(0, 3);
    fn(PGMPF_FNC_LOOP);
    fn(PGMPF_FNC_RIGHT);
    EXPECT_EQ(step(), DLG_STEP_PGMPF);
    EXPECT_EQ(c().pf_step, 1);
}

TEST_F(Pgmpf, LabelEntry)
{
    std::memcpy(pf(0).label, "OLD", 4);
    fn(PGMPF_FNC_LABEL);
    EXPECT_EQ(step(), DLG_STEP_PGMPF_LBL);
    EXPECT_EQ(TxtpadUseStat, 1);
    char line[TXTPAD_LINE_SIZE] = {};
    txtpad_get_data(0, line);
    EXPECT_STREQ(line, "OLD");
    txtpad_set_data(0, "WIPE ABCDEFG");
    key(DMK_ENTER_TXT);
    // A label keeps eight characters, so "WIPE ABCDEFG" is cut after the C.
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(pf(0).label)), "WIPE ABC");
    EXPECT_EQ(step(), DLG_STEP_PGMPF);
    EXPECT_EQ(TxtpadUseStat, 0);
    fn(PGMPF_FNC_LABEL);
    txtpad_set_data(0, "NEW");
    key(DMK_RET_TXT);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(pf(0).label)), "WIPE ABC");
}

TEST_F(Pgmpf, TextModeProgramsCharacterCodes)
{
    fn(PGMPF_FNC_TEXT);
    EXPECT_EQ(c().text, 1);
    EXPECT_EQ(step(), DLG_STEP_PGMPF_TXT);
    EXPECT_EQ(TxtpadUseStat, 1);
    key(0x0041);
    EXPECT_EQ(pf(0).key[0], 0x0041);
    // The loop entry ends the text pad, and the way back starts it again.
    fn(PGMPF_FNC_LOOP);
    EXPECT_EQ(TxtpadUseStat, 0);
    // Text mode stays on during the loop entry, so RET leads back to the text step and not to the
    // plain one.
    key(DMK_RET);
    EXPECT_EQ(TxtpadUseStat, 1);
    EXPECT_EQ(step(), DLG_STEP_PGMPF_TXT);
    fn(PGMPF_FNC_TEXT);
    EXPECT_EQ(TxtpadUseStat, 0);
    EXPECT_EQ(step(), DLG_STEP_PGMPF);
}

TEST_F(Pgmpf, LastLineAndStepLines)
{
    struct Case {
        int steps, cur, want;
    } cases[] = {{0, 0, 0}, {0, 5, 1}, {7, 4, -1}, {7, 5, 0}, {7, 9, 0}, {7, 10, 1},
                 {100, 94, -1}, {100, 95, 0}, {100, 99, 0}, {100, 100, 1}, {95, 95, 0}};
    for (const Case &k : cases)
        EXPECT_EQ(pgmpf_chk_lst_line(k.steps, k.cur), k.want) << k.steps << " " << k.cur;
    EXPECT_EQ(pgmpf_get_step_line(0), 1);
    EXPECT_EQ(pgmpf_get_step_line(99), 20);
    EXPECT_EQ(pgmpf_get_step_line(100), 20);
    EXPECT_EQ(pgmpf_get_step_line(5), 2);
}

TEST_F(Pgmpf, CursorIsKeptOnTheScreen)
{
    fill(0, 100); // 20 lines
    fill(1, 12);  // 3 lines
    // A reference into the live control block: the window written here is the one pgmpf_chk_scrl()
    // reads and moves.
    PGMPF_DSP_DATA &d = c().pf_dsp;
    struct Case {
        const char *what;
        int top_no, top_step, end_no, end_step, dsp_line;
        int no, step;
        bool moved;
        int want_no, want_step;
    } cases[] = {
        {"between top and end", 0, 0, 5, 0, 32, 3, 0, false, 0, 0},
        {"in the top key below the top line", 0, 10, 5, 0, 32, 0, 20, false, 0, 10},
        {"in the top key above the top line", 0, 10, 5, 0, 32, 0, 7, true, 0, 5},
        {"above the top key", 2, 0, 9, 0, 32, 1, 11, true, 1, 10},
        {"in the end key, one line down", 0, 0, 1, 5, 22, 1, 10, true, 0, 5},
        {"below the end key", 0, 0, 1, 0, 22, 2, 0, true, 0, 15},
        {"PF20 within the free lines", 10, 0, 19, 0, 30, 19, 0, false, 10, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        d.top_pf_no = k.top_no;
        d.top_pf_step = k.top_step;
        d.end_pf_no = k.end_no;
        d.end_pf_step = k.end_step;
        d.dsp_line = k.dsp_line;
        at(k.no, k.step);
        // Returns true only when the top had to move. A cursor above the window pulls the top to
        // the start of its own line, so step 7 gives 5. A cursor below pushes the top down by
        // whole lines: from end key 1 step 5 to step 10 is one line, so the top goes from 0 to 5.
        EXPECT_EQ(pgmpf_chk_scrl(), k.moved);
        EXPECT_EQ(d.top_pf_no, k.want_no);
        EXPECT_EQ(d.top_pf_step, k.want_step);
    }
}

} // namespace
