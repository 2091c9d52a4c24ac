// The system, execution and EDL pages of the initial-settings console: their
// function keys, "ALL STOP", the cursor, ENTER with its value rules and
// errors, the user-bits and date keys, and the record setters' redraws.
#include <ctime>

#include "tests/zekmain/support/init_kit.h"

namespace {

using namespace init_kit;

// Drives the three settings pages through simulated key presses and checks what lands in the work
// record, the digit pad, the cursor row and the display flags. Each test opens a page by its
// function key, optionally on a given row, sends keys, then reads the work record back through its
// getters. The current record stays apart from the work record while a page is being edited. The
// pad and its error state outlive cursor moves, so an entry begun on one row can be finished or
// refused on another. Times are counted in fields, 60 to the second at the 30-frame rate.
class InitPages : public InitFixture {
protected:
    void SetUp() override
    {
        // An override replaces the base version, so the fixture's own set-up has to be called
        // here, before the setup data it prepares is changed.
        InitFixture::SetUp();
        zek_setup_set_error_beep(zek_setup_get_cur_setup_data(), 1);
    }
    TCDUR pre_roll()
    {
        TCDUR d{};
        zek_init_get_pre_roll_time(work(), &d);
        return d;
    }
    TCDUR post_roll()
    {
        TCDUR d{};
        zek_init_get_post_roll_time(work(), &d);
        return d;
    }
    TCPOS show_start()
    {
        TCPOS p{};
        zek_init_get_show_start_time(work(), &p);
        return p;
    }
    // Takes a count of fields, not frames, and writes the work record directly, so a test can
    // choose its starting value without going through the pad or the entry rules.
    void set_pre_roll(int32_t fields)
    {
        TCDUR d{};
        TcSetDurData(&d, fields, TC_TYPE_30ND);
        zek_init_set_pre_roll_time(work(), &d);
    }
    // The dialog error line: the error shown (0 none).
    UINT dlg_err() { return disp_get_cur_info()->dlg_info.err; }
    std::string pad_text()
    {
        std::string s;
        // Index 0 is the character typed last, so the loop runs down from the highest index to
        // give the text in typing order: keys 1, A, C read back as "1AC".
        for (int i = scrpad_get_cnt(pad()) - 1; i >= 0; --i)
            s += static_cast<char>(scrpad_get_char(pad(), i));
        return s;
    }
};

// ---- system page ------------------------------------------------------------------

TEST_F(InitPages, UserBitsFromDigitsAndLetters)
{
    open(F1, 0, 4);
    ASSERT_EQ(page(), INIT_FUNC_MODE_SYSTEM);
    ASSERT_EQ(row(), 4);
    key(digit_key('1'));
    // On this row F1 to F6 type the hexadecimal letters A to F into the pad instead of storing a
    // setting, so 1, F1, F3 becomes 1AC.
    key(F1);
    key(F3);
    EXPECT_EQ(pad_text(), "1AC");
    key(ENTER);
    EXPECT_EQ(zek_init_get_user_bit(work()), 0x1ACu);
    EXPECT_EQ(scrpad_get_cnt(pad()), 0);
    EXPECT_EQ(row(), 4); // a value taken, no move
    // The letters join digits typed after them, and all eight cells count.
    keys({F6, F5, F4});
    type("12");
    keys({F2, F1});
    type("9");
    key(ENTER2);
    EXPECT_EQ(zek_init_get_user_bit(work()), 0xFED12BA9u);
    // The current record is untouched until the page is confirmed.
    EXPECT_EQ(zek_init_get_user_bit(cur()), 0u);
}

// Uses the reaction-time row, next to the user-bits row, to show that the letter and date keys
// depend on the cursor. F3 is pressed because F1 does have a meaning on this row: it stores 0.
TEST_F(InitPages, LettersAndDatesOnlyOnTheUserBitsRow)
{
    open(F1, 0, 3);
    key(F3);
    EXPECT_EQ(scrpad_get_cnt(pad()), 0);
    key(F7);
    EXPECT_EQ(scrpad_get_cnt(pad()), 0);
    EXPECT_EQ(zek_init_get_reaction_time(work()), 0);
}

TEST_F(InitPages, DateKeysTypeTodayInThreeOrders)
{
    open(F1, 0, 4);
    // Reads the clock afresh on each call, so the same key can be given its expected text both
    // before and after the key press.
    auto today = [](uint16_t k) {
        const time_t now = time(nullptr);
        struct tm t{};
        localtime_r(&now, &t);
        char y[16], m[16], d[16];
        snprintf(y, sizeof(y), "%04d", t.tm_year + 1900);
        snprintf(m, sizeof(m), "%02d", t.tm_mon + 1);
        snprintf(d, sizeof(d), "%02d", t.tm_mday);
        // For 5 March 2031 the results are 20310305 for F7, 03052031 for F8 and 05032031 for F9.
        // The zero padding keeps each one at eight characters, which is the whole pad.
        if (k == F7)
            return std::string(y) + m + d;
        if (k == F8)
            return std::string(m) + d + y;
        return std::string(d) + m + y;
    };
    for (uint16_t k : {F7, F8, F9}) {
        const std::string before = today(k);
        // Leaves something in the pad first, so the count of 8 below shows that the date replaces
        // the old entry and is not added to it. On the second and third rounds the previous date
        // is still there as well.
        type("77");
        key(k);
        const std::string got = pad_text();
        EXPECT_TRUE(got == before || got == today(k)) << got; // a date change between the two reads
        EXPECT_EQ(scrpad_get_cnt(pad()), 8);
    }
    // The digits are a hexadecimal entry like any other.
    key(ENTER);
    EXPECT_NE(zek_init_get_user_bit(work()), 0u);
}

TEST_F(InitPages, DateKeyClearsAShownError)
{
    open(F1, 0, 0);
    type("25000000"); // 25:00:00:00
    key(ENTER);
    ASSERT_EQ(scrpad_get_scr_err_stat(pad()), 1);
    // Four steps down lead from row 0 to the user-bits row, the one where F7 types a date. The
    // refused entry and its error are still pending on arrival.
    keys({DOWN, DOWN, DOWN, DOWN});
    key(F7);
    EXPECT_EQ(scrpad_get_scr_err_stat(pad()), 0);
    EXPECT_EQ(scrpad_get_cnt(pad()), 8);
}

// Digits fill the time from the right, frames first, and a sign adds to or subtracts from the
// stored value. The result is held between 0 and just under a minute by dropping whole minutes: 50
// s plus 20 s is 70 s, stored as 10 s.
TEST_F(InitPages, PreRollCalculatorSteps)
{
    struct Row {
        int32_t stored;
        const char *entry; // '+' and '-' are the sign keys
        int32_t expected;
    };
    const Row rows[] = {
        {5 * kSec, "+200", 7 * kSec},           // three digits: 00:00:02:00
        {5 * kSec, "+12", 5 * kSec + 24},       // two digits: 12 frames
        {5 * kSec, "-200", 3 * kSec},
        {5 * kSec, "800", 8 * kSec},            // no sign: replaced
        {50 * kSec, "+2000", 10 * kSec},        // 70 s cut to below a minute
        {2 * kSec, "-500", 0},                  // negative becomes 0
        {5 * kSec, "13000", 30 * kSec},         // 01:30:00 cut to 30 s
    };
    for (const Row &r : rows) {
        // The starting value goes into the work record before the page is opened, which works
        // because opening a page does not reload that record.
        set_pre_roll(r.stored);
        open(F1, 0, 1);
        for (const char *p = r.entry; *p; ++p)
            key(*p == '+' ? uint16_t(PLUS) : *p == '-' ? uint16_t(MINUS) : digit_key(*p));
        key(ENTER);
        EXPECT_EQ(pre_roll().tcfield, r.expected) << r.entry;
        EXPECT_EQ(scrpad_get_cnt(pad()), 0) << r.entry;
        EXPECT_EQ(dlg_err(), 0u) << r.entry;
        // Leaves the page so that the next row of the table starts from a fresh opening on row 1.
        key(F10);
    }
}

TEST_F(InitPages, PostRollEntryAndInvalidTime)
{
    open(F1, 0, 2);
    key(PLUS);
    type("100");
    key(ENTER);
    // The stored post-roll starts at 120 fields, or 2 s. The entry "+100" is one second and no
    // frames, 60 fields more, giving 180.
    EXPECT_EQ(post_roll().tcfield, 120 + kSec);
    // 99 frames in a second of 30 is no time: message 1, the pad kept.
    key(PLUS);
    type("199");
    key(ENTER);
    EXPECT_EQ(post_roll().tcfield, 120 + kSec);
    EXPECT_EQ(scrpad_get_scr_err_stat(pad()), 1);
    // The count is 3 for "+199" because the sign key is not counted as a pad character.
    EXPECT_EQ(scrpad_get_cnt(pad()), 3);
    EXPECT_EQ(dlg_err(), 1u);
}

TEST_F(InitPages, ReactionTimeTakesTheLastDigit)
{
    open(F1, 0, 3);
    // Two digits are accepted although the setting holds one: 47 stores 7, and the 4 is dropped
    // without an error.
    type("47");
    key(ENTER);
    EXPECT_EQ(zek_init_get_reaction_time(work()), 7);
    // A letter typed on the user-bits row is no reaction time.
    key(DOWN);
    key(F1); // "A"
    key(UP);
    key(ENTER);
    EXPECT_EQ(zek_init_get_reaction_time(work()), 7);
    EXPECT_EQ(scrpad_get_scr_err_stat(pad()), 1);
    EXPECT_EQ(dlg_err(), 1u);
}

TEST_F(InitPages, ShowStartTimeEntries)
{
    open(F1, 0, 0);
    // Unset: a time of day is taken as it stands.
    type("10000000");
    key(ENTER);
    EXPECT_EQ(show_start().tcfield, 2160000);
    EXPECT_EQ(show_start().tctype, TC_TYPE_30ND);
    // Two digits are frames; a sign counts from the stored time.
    type("12");
    key(ENTER);
    EXPECT_EQ(show_start().tcfield, 24);
    key(PLUS);
    type("100");
    key(ENTER);
    EXPECT_EQ(show_start().tcfield, 24 + kSec);
    // "F1" makes it unset again, in the system rate's type.
    key(F1);
    EXPECT_EQ(show_start().tcfield, -1);
    EXPECT_EQ(show_start().tctype, TC_TYPE_30ND);
    // An offset from an unset time counts from its field count of -1:
    // one second on gives 59 fields. An hour of 25 is refused.
    key(PLUS);
    type("100");
    key(ENTER);
    EXPECT_EQ(show_start().tcfield, 59);
    key(F1);
    EXPECT_EQ(show_start().tcfield, -1);
    // The time is unset before the bad entry, so the -1 read afterwards shows that a refused value
    // stores nothing.
    type("25000000");
    key(ENTER);
    EXPECT_EQ(show_start().tcfield, -1);
    EXPECT_EQ(dlg_err(), 1u);
}

// The stored time is converted to the system rate before the offset is added. Ten hours are
// 1800000 fields at 50 a second and 2160000 at 60; the 10 frames entered then add 20 fields.
// Adding first would count the offset at the wrong rate.
TEST_F(InitPages, ShowStartTimeTakenToTheSystemRate)
{
    // Stored at 25 frames, entered at 30 frames non-drop.
    TCPOS p{};
    TcSetPosData(&p, 50 * 3600 * 10, TC_TYPE_25); // 10:00:00:00 at 25
    zek_init_set_show_start_time(cur(), &p);
    // The time was put in the current record, and this call brings it into the work record that
    // the page edits. Without it the offset would be added to the old work value.
    keycode_initmod_init();
    open(F1, 0, 0);
    key(PLUS);
    type("10");
    key(ENTER);
    EXPECT_EQ(show_start().tctype, TC_TYPE_30ND);
    EXPECT_EQ(show_start().tcfield, 2160000 + 20);
}

TEST_F(InitPages, SystemFunctionKeysByRow)
{
    struct Row {
        int row;
        uint16_t key;
        uint8_t (*get)(const _ZEK_INIT_DATA *);
        int start;
        int expected;
    };
    // Where a key should store something, the start value differs from the expected one, so a dead
    // key fails. Where a key should do nothing, both are equal and nonzero. The last page row is
    // reversed against rows 5 to 7: F1 stores 1 there and F2 stores 0.
    const Row rows[] = {
        {3, F1, zek_init_get_reaction_time, 6, 0},     {3, F2, zek_init_get_reaction_time, 6, 6},
        {5, F1, zek_init_get_frame_ctrl_mode, 1, 0},   {5, F2, zek_init_get_frame_ctrl_mode, 0, 1},
        {6, F1, zek_init_get_decision_base, 1, 0},     {6, F2, zek_init_get_decision_base, 0, 1},
        {7, F1, zek_init_get_field_editing, 1, 0},     {7, F2, zek_init_get_field_editing, 0, 1},
        {8, F1, zek_init_get_cf_learn, 0, 1},          {8, F2, zek_init_get_cf_learn, 1, 0},
        {8, F3, zek_init_get_cf_learn, 1, 1},          {5, F9, zek_init_get_frame_ctrl_mode, 1, 1},
    };
    void (*setters[])(_ZEK_INIT_DATA *, int) = {zek_init_set_reaction_time, zek_init_set_frame_ctrl_mode,
                                                 zek_init_set_decision_base, zek_init_set_field_editing,
                                                 zek_init_set_cf_learn};
    for (const Row &r : rows) {
        open(F1, 0, r.row);
        // Maps a page row to its setter: row 3 is entry 0, and rows 5 to 8 are entries 1 to 4. The
        // rows in between and above have no entry, so the table may name only these five.
        const int si = r.row == 3 ? 0 : r.row - 4;
        setters[si](work(), r.start);
        key(r.key);
        EXPECT_EQ(r.get(work()), r.expected) << "row " << r.row << " key " << std::hex << r.key;
        key(F10);
    }
}

TEST_F(InitPages, SystemDefaultsByFunctionKey)
{
    // Both times start away from their defaults, 11 s and 3 s, so that a default stored by F1 can
    // be told from a value left alone. The defaults are 300 fields, 5 s, for pre-roll and 120
    // fields, 2 s, for post-roll.
    set_pre_roll(11 * kSec);
    TCDUR d{};
    TcSetDurData(&d, 3 * kSec, TC_TYPE_30ND);
    zek_init_set_post_roll_time(work(), &d);
    open(F1, 0, 1);
    key(F1);
    EXPECT_EQ(pre_roll().tcfield, 300);
    key(DOWN);
    key(F2); // nothing on this row
    EXPECT_EQ(post_roll().tcfield, 3 * kSec);
    key(F1);
    EXPECT_EQ(post_roll().tcfield, 120);
    EXPECT_EQ(post_roll().tctype, TC_TYPE_30ND);
}

TEST_F(InitPages, AllStopOnTheSystemPage)
{
    open(F1, 0, 3);
    zek_init_set_reaction_time(work(), 4);
    key(ALL_STOP);
    EXPECT_EQ(zek_init_get_reaction_time(work()), 4); // row 3 does not cycle
    open(F1, 0, 0);
    // END lands on row 8, the last of the page, where two presses take the setting from 0 to 1 and
    // back.
    keys({END, ALL_STOP});
    EXPECT_EQ(zek_init_get_cf_learn(work()), 1);
    key(ALL_STOP);
    EXPECT_EQ(zek_init_get_cf_learn(work()), 0);
    for (int r = 5; r <= 7; ++r) {
        open(F1, 0, 0);
        for (int i = 0; i < r; ++i)
            key(DOWN);
        // A full copy of the record lets one comparison serve all three rows: the first press must
        // change something and the second must restore every byte, as a setting with two states
        // does.
        _ZEK_INIT_DATA before = *work();
        key(ALL_STOP);
        EXPECT_NE(std::memcmp(&before, work(), sizeof(before)), 0) << r;
        key(ALL_STOP);
        EXPECT_EQ(std::memcmp(&before, work(), sizeof(before)), 0) << r;
    }
}

TEST_F(InitPages, EnterOnTheSettingRowsOnlyMoves)
{
    // Rows from 5 on take their values from function keys, so ENTER neither stores nor clears the
    // pad here; it steps down as it would with an empty pad.
    open(F1, 0, 5);
    type("1");
    key(ENTER);
    EXPECT_EQ(row(), 6);
    EXPECT_EQ(scrpad_get_cnt(pad()), 1); // the digits stay
    EXPECT_EQ(zek_init_get_decision_base(work()), 0);
}

// ---- cursor on all three pages ------------------------------------------------------

TEST_F(InitPages, CursorWrapsTopAndEnd)
{
    struct PageRow {
        uint16_t fkey;
        int rows;
    };
    // The row counts are those of the pages: 9 for system and execution, 14 for EDL. A row added
    // to a page has to be counted here, or the wrap checks fail.
    for (const PageRow &p : {PageRow{F1, 9}, PageRow{F2, 9}, PageRow{F3, 14}}) {
        open(p.fkey);
        key(UP);
        EXPECT_EQ(row(), p.rows - 1);
        key(DOWN);
        EXPECT_EQ(row(), 0);
        key(END);
        EXPECT_EQ(row(), p.rows - 1);
        key(TOP);
        EXPECT_EQ(row(), 0);
        key(END2);
        EXPECT_EQ(row(), p.rows - 1);
        key(TOP2);
        EXPECT_EQ(row(), 0);
        // ENTER with an empty pad only moves, wrapping from the last row.
        for (int i = 1; i < p.rows; ++i) {
            // Alternates the two ENTER keys so that both are shown to move the cursor.
            key(i % 2 ? ENTER : ENTER2);
            EXPECT_EQ(row(), i);
        }
        key(ENTER);
        EXPECT_EQ(row(), 0);
        key(F10);
    }
}

TEST_F(InitPages, CursorRedrawsRowAndFunctionKeys)
{
    open(F1);
    // Clears the redraw flags set by opening the page, so that the bit tested below comes from the
    // cursor moves.
    dsp_if_init_data();
    keys({DOWN, DOWN, DOWN, DOWN});
    EXPECT_NE(dsp_if_get_data()->base_data.sys.sys_main_flg & (1u << 1), 0u);
    EXPECT_EQ(disp_get_func(), 50u); // the user-bits row's keys
    keys({F10, F3});
    keys({END});
    EXPECT_NE(dsp_if_get_data()->base_data.edl.edl_main_flg & (1u << 1), 0u);
    EXPECT_EQ(disp_get_func(), 58u);
}

// ---- execution and EDL pages ------------------------------------------------------------

TEST_F(InitPages, ExecutionRows)
{
    // The getters stand in row order, since the loop uses the row number as the index. A row moved
    // on the page must be moved here too.
    uint8_t (*gets[])(const _ZEK_INIT_DATA *) = {
        zek_init_get_skip_rec,   zek_init_get_cont_rec,    zek_init_get_live_prvw,
        zek_init_get_bkgd_rec,   zek_init_get_butt_edit,   zek_init_get_nonstop_rec,
        zek_init_get_vtr_release, zek_init_get_a_roll_release_mode, zek_init_get_pre_cueup_mod};
    open(F2);
    for (int r = 0; r < 9; ++r) {
        key(F1);
        EXPECT_EQ(gets[r](work()), 1) << r;
        key(F2);
        EXPECT_EQ(gets[r](work()), 0) << r;
        key(ALL_STOP);
        EXPECT_EQ(gets[r](work()), 1) << r;
        key(ALL_STOP);
        EXPECT_EQ(gets[r](work()), 0) << r;
        // F3 has no meaning on these rows; the value is 0 beforehand and has to stay 0.
        key(F3);
        EXPECT_EQ(gets[r](work()), 0) << r;
        key(DOWN);
    }
    // Nine steps down from row 0 on a page of nine rows wrap back to the top.
    EXPECT_EQ(row(), 0);
}

TEST_F(InitPages, EdlRows)
{
    uint8_t (*gets[])(const _ZEK_INIT_DATA *) = {
        zek_init_get_edl_ripple_mod,        zek_init_get_edl_auto_cleanup,
        zek_init_get_edl_auto_renumber,     zek_init_get_edl_disp_rec_edt,
        zek_init_get_edl_str_new_edt_by_fs, zek_init_get_edl_new_edt_str_pos,
        zek_init_get_edl_scroll_follow_edt, zek_init_get_edl_direct_set_reel,
        zek_init_get_edl_qck_edt_mod,       zek_init_get_edl_master_sub_src_str,
        zek_init_get_edl_auto_time_track,   zek_init_get_edl_file_name_disp_scrl,
        zek_init_get_edl_pull_down,         zek_init_get_edl_last_page_str_mod};
    open(F3);
    // Covers just the twelve two-state rows. The last two have their own checks below, because
    // pull-down takes five values and the last row has F1 and F2 reversed.
    for (int r = 0; r < 12; ++r) {
        // Row 5 is reversed: F1 stores 0 and F2 stores 1, while the other rows of this loop store
        // 1 and 0. ALL STOP then flips whatever F2 left, so it must give the F1 value again.
        const int f1 = r == 5 ? 0 : 1;
        key(F1);
        EXPECT_EQ(gets[r](work()), f1) << r;
        key(F2);
        EXPECT_EQ(gets[r](work()), 1 - f1) << r;
        key(ALL_STOP);
        EXPECT_EQ(gets[r](work()), f1) << r;
        key(F5);
        EXPECT_EQ(gets[r](work()), f1) << r;
        key(DOWN);
    }
    // Pull-down phase: "F1"-"F5" store 0-4, "ALL STOP" cycles 0-4.
    for (int n = 0; n < 5; ++n) {
        // Relies on the codes of F1 to F5 being consecutive, so that F1 + n is the key that stores
        // n.
        key(static_cast<uint16_t>(F1 + n));
        EXPECT_EQ(zek_init_get_edl_pull_down(work()), n);
    }
    key(F6);
    EXPECT_EQ(zek_init_get_edl_pull_down(work()), 4);
    // F6 was ignored, so the value is still 4, the highest, and the next step wraps to 0.
    key(ALL_STOP);
    EXPECT_EQ(zek_init_get_edl_pull_down(work()), 0);
    for (int n = 1; n < 5; ++n) {
        key(ALL_STOP);
        EXPECT_EQ(zek_init_get_edl_pull_down(work()), n);
    }
    key(DOWN);
    key(F1);
    EXPECT_EQ(zek_init_get_edl_last_page_str_mod(work()), 0);
    key(F2);
    EXPECT_EQ(zek_init_get_edl_last_page_str_mod(work()), 1);
    key(F3);
    EXPECT_EQ(zek_init_get_edl_last_page_str_mod(work()), 1);
    key(ALL_STOP);
    EXPECT_EQ(zek_init_get_edl_last_page_str_mod(work()), 0);
}

TEST_F(InitPages, EnterWithDigitsOnlyMovesOnExecutionAndEdl)
{
    for (uint16_t fk : {F2, F3}) {
        open(fk);
        // Comparing the whole record shows that the digit reaches no setting at all, whichever row
        // it was typed on.
        _ZEK_INIT_DATA before = *work();
        type("1");
        key(ENTER);
        EXPECT_EQ(row(), 1);
        EXPECT_EQ(std::memcmp(&before, work(), sizeof(before)), 0);
        key(F10);
    }
}

TEST_F(InitPages, UnknownKeysChangeNothing)
{
    for (uint16_t fk : {F1, F2, F3}) {
        open(fk, 0, 2);
        _ZEK_INIT_DATA before = *work();
        for (uint16_t k : {uint16_t(0x1018), uint16_t(0x1101), uint16_t(0x125F), uint16_t(0xF023), uint16_t(0x0041),
                           uint16_t(0xFFFF)})
            key(k);
        EXPECT_EQ(std::memcmp(&before, work(), sizeof(before)), 0);
        // The pages are numbered in the order of their keys: F1 opens 1, F2 opens 2 and F3 opens
        // 3, so the page is worked out from the key.
        EXPECT_EQ(page(), fk - F1 + 1);
        EXPECT_EQ(row(), 2);
        key(F10);
    }
}

// ---- record setters ---------------------------------------------------------------

TEST_F(InitPages, SettersStoreAndRedrawTheirRow)
{
    struct Row {
        void (*set)(_ZEK_INIT_DATA *, int);
        uint8_t (*get)(const _ZEK_INIT_DATA *);
        int page; // 1 system, 2 execution, 3 EDL
        int pos;
    };
    const Row rows[] = {
        {init_dtb_set_reaction_time, zek_init_get_reaction_time, 1, 3},
        {init_dtb_set_frame_ctrl_mode, zek_init_get_frame_ctrl_mode, 1, 5},
        {init_dtb_set_decision_base, zek_init_get_decision_base, 1, 6},
        {init_dtb_set_field_editing, zek_init_get_field_editing, 1, 7},
        {init_dtb_set_cf_learn, zek_init_get_cf_learn, 1, 8},
        {init_dtb_set_skip_rec, zek_init_get_skip_rec, 2, 0},
        {init_dtb_set_cont_rec, zek_init_get_cont_rec, 2, 1},
        {init_dtb_set_live_prvw, zek_init_get_live_prvw, 2, 2},
        {init_dtb_set_bkgd_rec, zek_init_get_bkgd_rec, 2, 3},
        {init_dtb_set_butt_edit, zek_init_get_butt_edit, 2, 4},
        {init_dtb_set_nonstop_rec, zek_init_get_nonstop_rec, 2, 5},
        {init_dtb_set_vtr_release, zek_init_get_vtr_release, 2, 6},
        {init_dtb_set_a_roll_release_mode, zek_init_get_a_roll_release_mode, 2, 7},
        {init_dtb_set_pre_cueup_mod, zek_init_get_pre_cueup_mod, 2, 8},
        {init_dtb_set_edl_ripple_mod, zek_init_get_edl_ripple_mod, 3, 0},
        {init_dtb_set_edl_auto_cleanup, zek_init_get_edl_auto_cleanup, 3, 1},
        {init_dtb_set_edl_auto_renumber, zek_init_get_edl_auto_renumber, 3, 2},
        {init_dtb_set_edl_disp_rec_edt, zek_init_get_edl_disp_rec_edt, 3, 3},
        {init_dtb_set_edl_str_new_edt_by_fs, zek_init_get_edl_str_new_edt_by_fs, 3, 4},
        {init_dtb_set_edl_new_edt_str_pos, zek_init_get_edl_new_edt_str_pos, 3, 5},
        {init_dtb_set_edl_scroll_follow_edt, zek_init_get_edl_scroll_follow_edt, 3, 6},
        {init_dtb_set_edl_direct_set_reel, zek_init_get_edl_direct_set_reel, 3, 7},
        {init_dtb_set_edl_qck_edt_mod, zek_init_get_edl_qck_edt_mod, 3, 8},
        {init_dtb_set_edl_master_sub_src_str, zek_init_get_edl_master_sub_src_str, 3, 9},
        {init_dtb_set_edl_auto_time_track, zek_init_get_edl_auto_time_track, 3, 10},
        {init_dtb_set_edl_file_name_disp_scrl, zek_init_get_edl_file_name_disp_scrl, 3, 11},
        {init_dtb_set_edl_pull_down, zek_init_get_edl_pull_down, 3, 12},
        {init_dtb_set_edl_last_page_str_mod, zek_init_get_edl_last_page_str_mod, 3, 13},
    };
    // Held by reference, so the flags read after each clearing and each setter call are the live
    // ones and not an old copy.
    _DSP_IF_BASE_DATA &b = dsp_if_get_data()->base_data;
    for (const Row &r : rows) {
        // The flags accumulate, so they are cleared before each setter; otherwise the exact
        // comparison below would also see the bits of earlier rows.
        dsp_if_init_data();
        // The value 3 lies outside the range of the two-state settings on purpose of the check:
        // these setters store what they are given, without limiting it.
        r.set(work(), 3);
        EXPECT_EQ(r.get(work()), 3);
        const UINT flags = r.page == 1 ? b.sys.sys_main_flg : r.page == 2 ? b.exc.exc_main_flg : b.edl.edl_main_flg;
        EXPECT_EQ(flags, 1u << (r.pos + 2)) << r.page << " " << r.pos;
    }
    dsp_if_init_data();
    TCPOS p{};
    TcSetPosData(&p, 100, 1);
    // The three times and the user bits take other argument types than the table's setters, so
    // they are checked one by one. They are rows 0, 1, 2 and 4, hence bits 2, 3, 4 and 6.
    init_dtb_set_show_start_time(work(), &p);
    EXPECT_EQ(b.sys.sys_main_flg, 1u << 2);
    dsp_if_init_data();
    init_dtb_set_pre_roll_time(work(), &p);
    EXPECT_EQ(b.sys.sys_main_flg, 1u << 3);
    dsp_if_init_data();
    init_dtb_set_post_roll_time(work(), &p);
    EXPECT_EQ(b.sys.sys_main_flg, 1u << 4);
    dsp_if_init_data();
    init_dtb_set_user_bit(work(), 0x12345678u);
    EXPECT_EQ(b.sys.sys_main_flg, 1u << 6);
    EXPECT_EQ(zek_init_get_user_bit(work()), 0x12345678u);
}

TEST_F(InitPages, NumbersAsTwoDigits)
{
    char out[2];
    struct Row {
        int n;
        int result;
        const char *text;
    };
    // Numbers outside 0 to 99 return -1 but still fill the buffer with "00". The row for 100
    // follows the one for 99, so its zeros cannot be left over from the row before.
    for (const Row &r : {Row{0, 0, "00"}, Row{7, 0, "07"}, Row{42, 0, "42"}, Row{99, 0, "99"}, Row{100, -1, "00"},
                         Row{-1, -1, "00"}}) {
        EXPECT_EQ(keycode_initmod_conv_2_num_asc(r.n, out), r.result) << r.n;
        // The conversion fills two characters and the buffer has no room for a terminator, so the
        // length is given explicitly.
        EXPECT_EQ(std::string(out, 2), r.text) << r.n;
    }
    EXPECT_EQ(keycode_initmod_conv_num_asc(9), '9');
    // A number that is not a single digit gives the character 0, in line with the "00" of the
    // two-digit form.
    EXPECT_EQ(keycode_initmod_conv_num_asc(10), '0');
}

} // namespace
