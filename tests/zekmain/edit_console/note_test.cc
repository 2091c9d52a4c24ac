// The NOTE dialog: loading the note onto the text pad, typing and writing it
// back, CANCEL, the line operations with their limits, the PAUSE and user-bit
// marks of the first line, and the readers of those marks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/zekmain/support/event_reel_kit.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/key_common/scrpad.h"

namespace {

constexpr uint16_t kNote = 0x1008;
// Text-pad codes of the dialog's keys.
constexpr uint16_t kRet = 0x0D, kDown = 0xAB, kUp = 0xAA, kIns = 0xB0, kDel = 0xB1, kDelAfter = 0xB2, kCopy = 0xB3,
                   kPaste = 0xB4, kPause = 0xB5, kUs = 0xB6, kCancel = 0xB9;

// Each test fills the note of the current edit, opens the dialog with kNote, sends keys and looks
// at the note again after kRet. While the dialog is open the typing and line operations work on
// the text pad, Txtpad_Data; the note itself takes the result on kRet, so a test that reads
// dm()->note earlier sees the old text.
class Note : public event_reel_kit::Base {
protected:
    void SetUp() override
    {
        event_reel_kit::Base::SetUp();
        std::memset(&dm()->note, 0, sizeof dm()->note);
        // The full-note test counts error beeps, so the beep is switched on for every test.
        zek_setup_set_error_beep(zek_setup_get_cur_setup_data(), 1);
    }
    void TearDown() override
    {
        // The text pad and the dialog mode are global, so a test that stops halfway with the
        // dialog open must not hand them on to the next one.
        txtpad_end();
        keycode_init_dlg();
        event_reel_kit::Base::TearDown();
    }
    static void set_note(const std::vector<std::string> &lines)
    {
        // Clearing first also terminates the lines: strncpy below writes at most DM_NOTE_COL_MAX -
        // 1 bytes, so the last byte of a full row keeps this zero.
        std::memset(&dm()->note, 0, sizeof dm()->note);
        for (size_t i = 0; i < lines.size() && i < DM_NOTE_ROW_MAX; ++i)
            std::strncpy(reinterpret_cast<char *>(dm()->note.data[i]), lines[i].c_str(), DM_NOTE_COL_MAX - 1);
        // The count is the size of the vector, so an empty vector makes a note with no lines at
        // all, which differs from a note with one blank line.
        dm()->note.row_cnt = static_cast<uint8_t>(lines.size());
    }
    static std::vector<std::string> note_lines()
    {
        std::vector<std::string> out;
        // Both limits are needed because a row count in the edit can exceed the rows of the
        // buffer; strnlen does the same for a row without a terminating zero.
        for (int i = 0; i < dm()->note.row_cnt && i < DM_NOTE_ROW_MAX; ++i)
            out.emplace_back(reinterpret_cast<const char *>(dm()->note.data[i]),
                             strnlen(reinterpret_cast<const char *>(dm()->note.data[i]), DM_NOTE_COL_MAX));
        return out;
    }
    static std::string pad_line(uint32_t row) { return std::string(Txtpad_Data.data[row]); }
    // Characters and dialog keys share one range of codes: a character of 0xAA would act as kUp,
    // so the tests type plain ASCII. The cast keeps a negative char from being widened into a
    // 16-bit code.
    void text(const std::string &s)
    {
        for (char c : s)
            key(static_cast<uint8_t>(c));
    }
    // The error beeps sent since the last look.
    int beeps()
    {
        int n = 0;
        // The size is tested before the bytes, so a shorter message is passed over and not read
        // beyond its end.
        for (const auto &p : pips())
            if (p.aid == 0x2003 && p.data.size() >= 3 && p.data[0] == 0x80 && p.data[1] == 0x03 && p.data[2] == 3)
                ++n;
        return n;
    }
};

TEST_F(Note, OpensWithTheNoteOnTheTextPad)
{
    set_note({"first", "second"});
    key(kNote);
    EXPECT_EQ(mode(), DLG_MODE_NOTE);
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(func_row(), static_cast<UINT>(DISP_FUNC_KEY_NOTE));
    EXPECT_EQ(disp_get_scrl_type(), static_cast<UINT>(DISP_SCRL_TYP_NOTE));
    EXPECT_EQ(TxtpadUseStat, 1);
    EXPECT_EQ(txtpad_get_row_cnt(), 2u);
    EXPECT_EQ(txtpad_get_data_cnt_max(), 60u);
    EXPECT_EQ(txtpad_get_data_line_max(), 64u);
    EXPECT_EQ(pad_line(0), "first");
    EXPECT_EQ(pad_line(1), "second");
    EXPECT_EQ(pad_line(2), "");
    EXPECT_EQ(disp_get_cur_info()->dlg_info.fst_msg, static_cast<UINT>(DISP_DLG_MSG_NOTE_PAGE));
}

TEST_F(Note, TypedTextIsWrittenBackOnRet)
{
    set_note({"one"});
    key(kNote);
    // The cursor may go one line below the text, here from row 0 to row 1, and typing there makes
    // the note longer.
    key(kDown); // the line after the last
    text("two   ");
    key(kRet);
    EXPECT_EQ(mode(), 0);
    EXPECT_EQ(TxtpadUseStat, 0);
    EXPECT_EQ(func_row(), static_cast<UINT>(DISP_FUNC_KEY_EFF_TYPE));
    EXPECT_EQ(disp_get_scrl_type(), static_cast<UINT>(DISP_SCRL_TYP_SCRL));
    // The trailing blanks are gone and the typed line counts.
    EXPECT_EQ(note_lines(), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(dm()->note.data[1][3], 0);
}

TEST_F(Note, CancelLeavesTheNote)
{
    set_note({"keep me"});
    // The whole edit is copied, not just the note, so a change that the dialog makes anywhere else
    // in it fails the test too.
    const auto before = dm_copy();
    key(kNote);
    text("xyz");
    key(kIns);
    key(kCancel);
    EXPECT_EQ(mode(), 0);
    EXPECT_TRUE(same_dm(before.get()));
}

TEST_F(Note, LineOperations)
{
    struct Case {
        const char *what;
        std::vector<std::string> note;
        // The cursor row before the first key. Delete after takes this row along with those below
        // it: row 1 of a, b, c, d leaves only a, and row 0 leaves no lines.
        uint32_t row;
        std::vector<uint16_t> keys;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"insert in the middle", {"a", "b", "c"}, 1, {kIns}, {"a", "", "b", "c"}},
        {"delete in the middle", {"a", "b", "c"}, 1, {kDel}, {"a", "c"}},
        {"delete the last", {"a", "b", "c"}, 2, {kDel}, {"a", "b"}},
        {"delete after", {"a", "b", "c", "d"}, 1, {kDelAfter}, {"a"}},
        {"delete after from the top", {"a", "b"}, 0, {kDelAfter}, {}},
        {"copy and paste", {"a", "b", "c"}, 2, {kCopy, kUp, kUp, kPaste}, {"c", "a", "b", "c"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        set_note(c.note);
        key(kNote);
        txtpad_set_row(c.row);
        // For copy and paste, "c" is taken from row 2, two steps up reach row 0, and the paste
        // pushes "a" down, so three lines become four.
        for (uint16_t k : c.keys)
            key(k);
        // Whatever the operation, the cursor ends at the start of a line.
        EXPECT_EQ(txtpad_get_column(), 0u);
        key(kRet);
        EXPECT_EQ(note_lines(), c.after);
    }
}

TEST_F(Note, AFullNoteRefusesInsertAndPaste)
{
    std::vector<std::string> full;
    for (int i = 0; i < 64; ++i)
        full.push_back("line " + std::to_string(i));
    set_note(full);
    key(kNote);
    txtpad_set_row(10);
    key(kCopy);
    (void)pips();
    key(kIns);
    key(kPaste);
    EXPECT_EQ(beeps(), 2);
    EXPECT_EQ(txtpad_get_row_cnt(), 64u);
    key(kRet);
    EXPECT_EQ(note_lines(), full);
    // One line fewer: the paste goes in and the last line stays the last.
    full.pop_back();
    set_note(full);
    key(kNote);
    txtpad_set_row(0);
    key(kPaste);
    EXPECT_EQ(beeps(), 0);
    key(kRet);
    ASSERT_EQ(dm()->note.row_cnt, 64);
    EXPECT_EQ(note_lines().front(), "line 10");
    EXPECT_EQ(note_lines().back(), "line 62");
}

TEST_F(Note, PauseAndUserBitMarks)
{
    struct Case {
        // A mark overwrites the first five characters and does not push them along: "abcdefghijk"
        // keeps its "fghijk" after PAUSE. The user-bit mark is "==US " with its blank, so the old
        // text goes on from the 5 of "0123456789abc". A shorter or absent line grows to hold the
        // mark.
        std::vector<std::string> note;
        uint16_t key;
        const char *first;
    };
    const Case cases[] = {
        {{"abcdefghijk"}, kPause, "PAUSEfghijk"},
        {{"ab"}, kPause, "PAUSE"},
        {{}, kPause, "PAUSE"},
        {{"0123456789abc", "x"}, kUs, "==US 56789abc"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.first);
        set_note(c.note);
        key(kNote);
        // Starting on the last row shows that the key goes to the first line by itself. The empty
        // note is handled apart because size() - 1 would wrap around.
        txtpad_set_row(c.note.empty() ? 0 : uint32_t(c.note.size() - 1));
        key(c.key);
        EXPECT_EQ(txtpad_get_row(), 0u);
        EXPECT_EQ(txtpad_get_column(), 5u);
        EXPECT_EQ(txtpad_get_disp_row(), 0u);
        key(kRet);
        ASSERT_GE(dm()->note.row_cnt, 1);
        EXPECT_EQ(note_lines()[0], c.first);
    }
    // The last case left "==US " at the start of the first line, which is not a pause mark.
    EXPECT_EQ(keycode_note_chk_pause(dm()), 0);
    set_note({"PAUSE here"});
    EXPECT_EQ(keycode_note_chk_pause(dm()), 1);
}

TEST_F(Note, UserBitsOfTheFirstLine)
{
    struct Case {
        std::vector<std::string> note;
        int found;
        // Eight hex digits after "==US " are read from the highest down, in either case, and a
        // character that is no hex digit counts as 0: "000001G0" gives 0x100, which is 256.
        uint32_t ub;
    };
    const Case cases[] = {
        {{"==US 000000ff"}, 1, 255},
        {{"==US 000001G0"}, 1, 256},
        {{"==US 89ABcdef tail"}, 1, 0x89ABCDEF},
        {{"==US 12"}, 1, 0x12000000}, // the end of the line counts as 0
        {{"==US"}, 0, 0},
        {{"==us 000000ff"}, 0, 0},
        {{"x", "==US 000000ff"}, 0, 0},
        {{}, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.note.empty() ? "(none)" : c.note[0]);
        set_note(c.note);
        // A value no case expects, so the check below also proves that the output is left alone
        // when no mark is found.
        uint32_t ub = 0xDEADBEEF;
        EXPECT_EQ(keycode_note_get_ub(dm(), &ub), c.found);
        EXPECT_EQ(ub, c.found ? c.ub : 0xDEADBEEF);
    }
    EXPECT_EQ(keycode_note_get_ub(nullptr, nullptr), 0);
    EXPECT_EQ(keycode_note_chk_pause(nullptr), 0);
    // A note emptied to no lines has no first line, whatever its buffer holds.
    set_note({"==US 000000ff"});
    dm()->note.row_cnt = 0;
    EXPECT_EQ(keycode_note_get_ub(dm(), nullptr), 0);
}

TEST_F(Note, ANoteOutOfShapeIsLoadedWithinItsLimits)
{
    // A row count beyond 64 and lines without their terminating zero.
    std::memset(dm()->note.data, 'x', sizeof dm()->note.data);
    dm()->note.row_cnt = 200;
    key(kNote);
    // The count of 200 is cut to 64 rows and each row to 60 characters, and kRet writes the note
    // back in that shape, with a zero at index 60.
    EXPECT_EQ(txtpad_get_row_cnt(), 64u);
    EXPECT_EQ(pad_line(63), std::string(60, 'x'));
    key(kRet);
    EXPECT_EQ(dm()->note.row_cnt, 64);
    EXPECT_EQ(dm()->note.data[0][60], 0);
}

} // namespace
