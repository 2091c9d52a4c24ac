// The NOTE dialog: the note of the edit being composed is edited on the
// text pad and written back into the DM on RET; CANCEL leaves it as it was.
// The function keys insert, delete, copy and paste lines and mark the first
// line as a recording pause or as user bits.
#include "zekmain/edit_console/keycode_note.h"

#include <cstring>

#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"

// Characters and control keys the text pad refuses in a note: none.
const char note_prohibit_char[] = "";
const char note_prohibit_ctrl[] = "";

namespace {

// Static storage, so a copied line outlives the dialog and can be pasted into another edit's note.
// Before the first copy it is all zero, and a paste then inserts an empty line.
char NoteCpyBuf[NOTE_CPY_BUF_SIZE];

constexpr uint32_t NOTE_ROW_MAX = DM_NOTE_ROW_MAX;
constexpr char PAUSE_TEXT[] = "PAUSE";
constexpr char US_TEXT[] = "==US ";
// Both marks are exactly five characters. set_mark, the PAUSE test and the user-bits offset rely
// on this one length.
constexpr int MARK_LEN = 5;

// Text-pad codes of the dialog's keys.
enum : uint16_t {
    NK_ENTER = 0x0A,
    NK_RET = 0x0D,
    NK_TOP = 0xA0,
    NK_END = 0xA1,
    NK_PGUP = 0xA2,
    NK_PGDN = 0xA3,
    NK_PGUP2 = 0xA6,
    NK_PGDN2 = 0xA7,
    NK_UP = 0xAA,
    NK_DOWN = 0xAB,
    NK_TOP2 = 0xAE,
    NK_END2 = 0xAF,
    NK_F1 = 0xB0,
    NK_F2 = 0xB1,
    NK_F3 = 0xB2,
    NK_F4 = 0xB3,
    NK_F5 = 0xB4,
    NK_F6 = 0xB5,
    NK_F7 = 0xB6,
    NK_F10 = 0xB9,
};

void disp_page() { disp_set_dlg_msg_fst(DISP_DLG_MSG_NOTE_PAGE); }

// Row `row` of the text pad as written: `text`, at most the line's size.
void set_row(uint32_t row, const char *text)
{
    char line[TXTPAD_LINE_SIZE];
    std::memset(line, 0, sizeof line);
    if (text != nullptr)
        std::memcpy(line, text, strnlen(text, TXTPAD_LINE_SIZE - 1));
    // The whole zero-padded line is passed on, so a short text leaves nothing of a longer one
    // behind it. A null `text` gives an empty row.
    txtpad_set_data(row, line);
}

// The first line of the note when it has one.
const uint8_t *first_line(const _DM_DATA *dm)
{
    // row_cnt decides whether a line exists. The stored bytes of row 0 may be left over from an
    // earlier note and are not looked at when the count is 0.
    if (dm == nullptr || dm->note.row_cnt == 0)
        return nullptr;
    return dm->note.data[0];
}

uint32_t hex_value(uint8_t c)
{
    if (c >= '0' && c <= '9')
        return uint32_t(c - '0');
    if (c >= 'A' && c <= 'F')
        return uint32_t(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return uint32_t(c - 'a' + 10);
    // Any other character counts as 0, including the zero bytes that fill a stored line after its
    // text.
    return 0;
}

// Row 0 begins with `mark` (five characters); the rest of the line stays.
void set_mark(const char *mark)
{
    char line[TXTPAD_LINE_SIZE];
    txtpad_get_data(0, line);
    line[TXTPAD_LINE_SIZE - 1] = 0;
    const size_t had = strnlen(line, TXTPAD_LINE_SIZE - 1);
    std::memcpy(line, mark, MARK_LEN);
    // A line shorter than the mark loses its terminator to the copy, and this puts one back: "AB"
    // becomes "PAUSE". A longer line keeps its tail, so "ABCDEFG" becomes "PAUSEFG".
    if (had < size_t(MARK_LEN))
        line[MARK_LEN] = 0;
    set_row(0, line);
    // On an empty pad the marked line has to be counted as a row; with lines already there the
    // count stays as it is.
    if (txtpad_get_row_cnt() == 0)
        txtpad_set_row_cnt(1);
    txtpad_set_row(0);
    txtpad_set_column(MARK_LEN);
    txtpad_set_disp_row(0);
}

// Rows from `row` on move down by one (the last falls off at row 63);
// row `row` becomes `text`.
void insert_row(const char *text)
{
    const uint32_t n = txtpad_get_row_cnt();
    // A full pad refuses the line with a beep, so the shift below cannot push a counted row off
    // the end.
    if (n >= NOTE_ROW_MAX) {
        alarmKeyboardBuzzer_ERROR();
        return;
    }
    const uint32_t r = txtpad_get_row();
    char line[TXTPAD_LINE_SIZE];
    // Runs from the bottom up so that each row is read before it is overwritten. With the cursor
    // on row 2, row 62 goes to 63 first and row 2 goes to 3 last.
    for (uint32_t i = NOTE_ROW_MAX - 1; i > r; --i) {
        txtpad_get_data(i - 1, line);
        line[TXTPAD_LINE_SIZE - 1] = 0;
        set_row(i, line);
    }
    txtpad_set_row_cnt(n + 1);
    set_row(r, text);
    txtpad_set_column(0);
}

} // namespace

int keycode_note_chk_pause(const _DM_DATA *dm)
{
    const uint8_t *line = first_line(dm);
    return line != nullptr && std::memcmp(line, PAUSE_TEXT, MARK_LEN) == 0 ? 1 : 0;
}

int keycode_note_get_ub(const _DM_DATA *dm, uint32_t *ub)
{
    const uint8_t *line = first_line(dm);
    if (line == nullptr || std::memcmp(line, US_TEXT, MARK_LEN) != 0)
        return 0;
    // Each digit shifts the earlier ones up four bits. "==US 01234567" gives 0x01234567, and "==US
    // 12" with nothing after it gives 0x12000000, because missing digits count as 0 and do not
    // right-align the value.
    uint32_t v = 0;
    for (int i = 0; i < 8; ++i)
        v = v << 4 | hex_value(line[MARK_LEN + i]);
    if (ub != nullptr)
        *ub = v;
    return 1;
}

const char *keycode_note_get_cpy_buf() { return NoteCpyBuf; }

void keycode_note_set_txtpad(const _DM_DATA *dm)
{
    // The stored count is limited to the pad's 64 rows before it is used as an index.
    const uint32_t n = dm->note.row_cnt < NOTE_ROW_MAX ? dm->note.row_cnt : NOTE_ROW_MAX;
    char line[DM_NOTE_COL_MAX];
    for (uint32_t i = 0; i < n; ++i) {
        // A stored line may fill all 60 columns, so the terminator is added here and not expected
        // from the DM.
        std::memcpy(line, dm->note.data[i], NOTE_COLUMN_MAX);
        line[NOTE_COLUMN_MAX] = 0;
        set_row(i, line);
    }
    txtpad_set_row_cnt(n);
}

void keycode_dmmod_Note()
{
    // The pad is emptied before the note is loaded, because keycode_note_set_txtpad writes only
    // the rows the note has and would leave older text below them.
    scrpad_data_clear(scrpad_get_cur_scrdata());
    txtpad_set_condition(NOTE_COLUMN_MAX, NOTE_ROW_MAX, note_prohibit_char, note_prohibit_ctrl);
    txtpad_set_insert();
    keycode_note_set_txtpad(dm_get_cur_dmdata());
    keycode_set_dlg_mode(DLG_MODE_NOTE);
    keycode_set_dlg_step(0);
    disp_page();
    disp_set_func(DISP_FUNC_KEY_NOTE);
    disp_set_scrl_type(DISP_SCRL_TYP_NOTE);
}

void keycode_note_ins_line() { insert_row(""); }

void keycode_note_paste() { insert_row(NoteCpyBuf); }

void keycode_note_del_line()
{
    const uint32_t n = txtpad_get_row_cnt();
    const uint32_t r = txtpad_get_row();
    set_row(r, "");
    txtpad_set_column(0);
    // A row at or past the count is only blanked. Going on would lower the count for a line that
    // was never counted, and with an empty pad would wrap it below 0.
    if (r >= n)
        return;
    char line[TXTPAD_LINE_SIZE];
    // The shift reads row i + 1, so with all 64 rows in use it stops at 63. With 5 rows and the
    // cursor on row 1, rows 2 to 4 move up, row 5 is copied into row 4, and the count becomes 4.
    const uint32_t last = n < NOTE_ROW_MAX ? n : NOTE_ROW_MAX - 1;
    for (uint32_t i = r; i < last; ++i) {
        txtpad_get_data(i + 1, line);
        line[TXTPAD_LINE_SIZE - 1] = 0;
        set_row(i, line);
    }
    set_row(last, "");
    txtpad_set_row_cnt(n - 1);
}

void keycode_note_del_after()
{
    const uint32_t n = txtpad_get_row_cnt();
    const uint32_t r = txtpad_get_row();
    // The cursor's own row goes too: with 5 rows and the cursor on row 2, rows 2 to 4 are blanked
    // and the count becomes 2.
    for (uint32_t i = r; i < n && i < NOTE_ROW_MAX; ++i)
        set_row(i, "");
    // Below the last counted row the count must stay, since setting it to the cursor row would
    // raise it.
    if (r < n)
        txtpad_set_row_cnt(r);
    set_row(r, "");
    txtpad_set_column(0);
}

void keycode_note_cpy_line()
{
    char line[TXTPAD_LINE_SIZE];
    txtpad_get_data(txtpad_get_row(), line);
    line[TXTPAD_LINE_SIZE - 1] = 0;
    std::memset(NoteCpyBuf, 0, sizeof NoteCpyBuf);
    std::memcpy(NoteCpyBuf, line, strnlen(line, sizeof NoteCpyBuf - 1));
}

void keycode_note_set_pause() { set_mark(PAUSE_TEXT); }

void keycode_note_set_us() { set_mark(US_TEXT); }

void keycode_note_clear_space(char *line)
{
    // Walks back from the last character, so leading and inner spaces stay and a line of spaces
    // only becomes empty.
    for (int i = int(strnlen(line, TXTPAD_LINE_SIZE - 1)) - 1; i >= 0 && line[i] == ' '; --i)
        line[i] = 0;
}

void keycode_note_CR()
{
    _DM_DATA *dm = dm_get_cur_dmdata();
    const uint32_t n = txtpad_get_row_cnt() < NOTE_ROW_MAX ? txtpad_get_row_cnt() : NOTE_ROW_MAX;
    uint32_t count = n;
    char line[TXTPAD_LINE_SIZE];
    // Row n lies just past the counted rows. It is saved as well when it holds more than spaces:
    // with a count of 2 and "ABC" in row 2, three lines are written.
    if (n < NOTE_ROW_MAX) {
        txtpad_get_data(n, line);
        line[TXTPAD_LINE_SIZE - 1] = 0;
        keycode_note_clear_space(line);
        if (line[0] != 0)
            ++count;
    }
    for (uint32_t i = 0; i < count; ++i) {
        txtpad_get_data(i, line);
        line[TXTPAD_LINE_SIZE - 1] = 0;
        keycode_note_clear_space(line);
        // The old line is wiped first, so a shorter text leaves no old characters where
        // keycode_note_get_ub would read them as digits.
        std::memset(dm->note.data[i], 0, DM_NOTE_COL_MAX);
        std::memcpy(dm->note.data[i], line, strnlen(line, NOTE_COLUMN_MAX));
    }
    dm->note.row_cnt = static_cast<uint8_t>(count);
    // Only the closing is shared with CANCEL. keycode_note_cancel writes nothing to the note, so
    // the lines stored above stand.
    keycode_note_cancel();
}

void keycode_note_cancel()
{
    if (disp_get_scrl_type() != DISP_SCRL_TYP_NO)
        disp_set_scrl_type(DISP_SCRL_TYP_SCRL);
    keycode_init_dlg();
    disp_set_func(DISP_FUNC_KEY_EFF_TYPE);
    txtpad_end();
    disp_dm_main(dm_get_cur_dmdata());
}

namespace {

struct NoteKeyRow {
    uint16_t key;
    // Null for keys that need no work here beyond the page refresh.
    void (*run)();
    bool page; // the page indicator is refreshed afterwards
};

const NoteKeyRow note_keys[] = {
    {NK_ENTER, nullptr, true},
    {NK_TOP, nullptr, true},
    {NK_END, nullptr, true},
    {NK_PGUP, nullptr, true},
    {NK_PGUP2, nullptr, true},
    {NK_PGDN, nullptr, true},
    {NK_PGDN2, nullptr, true},
    {NK_UP, nullptr, true},
    {NK_DOWN, nullptr, true},
    {NK_TOP2, nullptr, true},
    {NK_END2, nullptr, true},
    {NK_RET, keycode_note_CR, false},
    {NK_F1, keycode_note_ins_line, true},
    {NK_F2, keycode_note_del_line, true},
    {NK_F3, keycode_note_del_after, true},
    {NK_F4, keycode_note_cpy_line, false},
    {NK_F5, keycode_note_paste, true},
    {NK_F6, keycode_note_set_pause, true},
    {NK_F7, keycode_note_set_us, true},
    {NK_F10, keycode_note_cancel, false},
};

} // namespace

void keycode_dlgmod_Note(uint16_t key)
{
    // The first matching row wins, and a key that is not in the table does nothing. RET and F10
    // close the dialog, so their rows ask for no page refresh, which would write into a closed
    // dialog's message line.
    for (const NoteKeyRow &row : note_keys) {
        if (row.key != key)
            continue;
        if (row.run != nullptr)
            row.run();
        if (row.page)
            disp_page();
        return;
    }
}
