// File screen: the title and sort marker by list kind, the directory and
// device rows, the row pointer, the comment, the scanning notice, the marks
// of the screen makers and the file daemon's results on the error line.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/zekmain/support/file_cons_kit.h"
#include "tests/zekmain/support/popup_screen_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/resume/zek_resume.h"

using namespace popup_kit;

namespace {

// Setting-screen text colours of the test: normal, changed and grey.
constexpr uint32_t kSetBg = kEdtBg, kSetFg = kEdtFg, kSetChg = kRed, kSetGrey = kPopGrey;

// Entries start out zeroed, and each text goes in through snprintf, so a name, time or comment
// longer than its field is cut and still ends in a 0 byte.
_FloDirItem dir_item(const char *name, _FloFileType type, int32_t num = 0, const char *time = "2026/12/16 08:00",
                 const char *comment = "")
{
    _FloDirItem it{};
    std::snprintf(it.name, sizeof it.name, "%s", name);
    it.type = type;
    it.num = num;
    std::snprintf(it.time, sizeof it.time, "%s", time);
    std::snprintf(it.comment, sizeof it.comment, "%s", comment);
    return it;
}

// A directory row as the screen should show it.
std::string row(const char *name, const char *type, const char *time, const char *comment)
{
    // The widths fix where things land. Counted from the start of the row, the type is at column
    // 18, the time at 35 and the comment at 53. Tests draw rows at column 5, so a comment appears
    // at column 58. %-16s pads but does not cut, so a test of a long name has to pass the 16
    // characters it expects.
    char buf[160];
    std::snprintf(buf, sizeof buf, "%-16s  %-5s %9s  %-16s  %s", name, type, "", time, comment);
    return buf;
}

// The screen code works on globals, so the fixture copies the init record and File_Disp_Dir before
// changing them and puts both back afterwards. Tests can then alter either one without affecting
// the next test.
class FileScreen : public file_cons_kit::FileConsFixture {
protected:
    void SetUp() override
    {
        FileConsFixture::SetUp();
        ASSERT_TRUE(open_screen());
        _ZEK_INIT_DATA *rec = zek_init_get_cur_init_data();
        // These copies have to be taken before the layout and colour setters below, or TearDown
        // would restore the test's own values.
        saved_init_ = *rec;
        saved_dir_ = File_Disp_Dir;
        set_test_layout(rec);
        // The background and the four character colours get five different colour numbers, so that
        // normal, changed and grey text can be told apart in the checks.
        zek_init_set_set_bkgd_col(rec, 4);
        zek_init_set_set_char1_col(rec, 5);
        zek_init_set_set_char2_col(rec, 6);
        zek_init_set_set_char3_col(rec, 7);
        zek_init_set_set_char4_col(rec, 3);
        disp_init_info();
        disp_set_type(DISP_TYP_FILE);
        disp_ctrl_main();
        // Clears the part marks left by the set-up calls above. Tests that compare the mark bits
        // with an exact value depend on starting from none.
        dsp_if_init_data();
        disp_get_layout_col_flist(&l_);
        File_Disp_Dir = _FILE_DISP_DIR{};
        keycode_set_dlg_mode(DLG_MODE_EDL);
        keycode_set_dlg_step(0);
        // The blank checks compare cells with the setting background, so the screen must start out
        // filled with that colour.
        clear_screen(kSetBg);
    }
    void TearDown() override
    {
        // The pointer leads to usb_, a member of this fixture, and from there to a vector local to
        // the test that is already gone. It must not stay set once the test is over.
        g_file_cons.p_Cur_Usb_Info = nullptr;
        File_Disp_Dir = saved_dir_;
        *zek_init_get_cur_init_data() = saved_init_;
        dsp_if_init_data();
        FileConsFixture::TearDown();
    }

    // Shows items[first ..] from list position `first` + 1.
    void show(std::vector<_FloDirItem> &items, int first, int count, int cur = 1)
    {
        // List positions count from 1 while the vector counts from 0. With first = 4 and count =
        // 32, start_pos becomes 5, end_pos 36, and disp_data[0] points to items[4]. end_pos
        // follows from count alone, even if the vector is shorter.
        File_Disp_Dir.data_cnt = static_cast<int>(items.size());
        File_Disp_Dir.start_pos = first + 1;
        File_Disp_Dir.end_pos = first + count;
        File_Disp_Dir.cur_pos = cur;
        // Slots beyond count or beyond the end of the vector become null, which the drawing code
        // takes as the end of the list. The slots hold pointers into the caller's vector, so it
        // must stay alive and must not grow until drawing is done.
        for (int k = 0; k < 32; ++k)
            File_Disp_Dir.disp_data[k] = k < count && first + k < static_cast<int>(items.size()) ? &items[first + k]
                                                                                                 : nullptr;
    }

    void usb(std::vector<_FloUsbItem> &items, int cur)
    {
        // Only addresses are stored, so the caller's vector must outlive the drawing. cur counts
        // from 1: with two devices, 2 selects items[1].
        usb_.num = static_cast<int>(items.size());
        usb_.items = items.data();
        g_file_cons.p_Cur_Usb_Info = &usb_;
        g_file_cons.cur_usb_pos = cur;
    }

    ::testing::AssertionResult at(int line, int col, const std::string &text, uint32_t fg = kSetFg, int font = 0)
    {
        // Lines and columns in the tests are relative to the edit area, and l_ supplies its
        // origin. Font 0 is used for text, while the sort markers and the row pointer are checked
        // in font 2.
        return text_at(static_cast<int>(l_.line) + line, static_cast<int>(l_.column) + col, text, font, fg, kSetBg);
    }
    ::testing::AssertionResult blank(int line, int col, int width)
    {
        return blank_at(static_cast<int>(l_.line) + line, static_cast<int>(l_.column) + col, width, kSetBg);
    }

    DISP_LAYOUT_COL l_{};
    _ZEK_INIT_DATA saved_init_{};
    _FILE_DISP_DIR saved_dir_{};
    _FloUsbInfo usb_{};
};

TEST_F(FileScreen, LayoutIsTheEditAreaInSettingColours)
{
    EXPECT_EQ(l_.line, 0u);
    EXPECT_EQ(l_.column, 0u);
    EXPECT_EQ(l_.width, 102u);
    EXPECT_EQ(l_.height, 39u);
    UINT c = 0;
    // The returned values are compared, not c, which both calls write in an unspecified order. If
    // the two colours were equal, the resume test could not tell a highlighted row from a normal
    // one.
    EXPECT_NE(disp_get_col_set_chg_char_font_col(&c), disp_get_col_set_def_char_font_col(&c));
}

TEST_F(FileScreen, FortyEntriesShowTheThirtyTwoFromTheStart)
{
    std::vector<_FloDirItem> items;
    for (int k = 1; k <= 40; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "E%02d", k);
        items.push_back(dir_item(name, FloFileTypeEdlDir, k));
    }
    show(items, 4, 32);
    dsp_if_file_data(&l_, 1);
    for (int k = 0; k < 32; ++k) {
        char num[16];
        // For an EDL directory the type column shows the entry's number, right-aligned in four
        // columns and followed by a space, so 5 becomes "   5 ".
        std::snprintf(num, sizeof num, "%4d ", k + 5);
        char name[16];
        std::snprintf(name, sizeof name, "E%02d", k + 5);
        EXPECT_TRUE(at(3 + k, 5, row(name, num, "2026/12/16 08:00", ""))) << k;
    }
    EXPECT_TRUE(blank(35, 5, 93));
    const _DSP_IF_FLSH_DATA *f = dsp_if_get_flsh_data(DSP_IF_FLSH_EDT_AREA);
    EXPECT_TRUE(f->flsh);
}

TEST_F(FileScreen, MissingEntryEndsTheList)
{
    std::vector<_FloDirItem> items;
    for (int k = 1; k <= 40; ++k)
        items.push_back(dir_item("X", FloFileTypeDir));
    show(items, 0, 32);
    // Slots 11 to 31 still point to valid entries. The blank lines from 13 on show that drawing
    // stops at the first null slot instead of skipping it.
    File_Disp_Dir.disp_data[10] = nullptr;
    dsp_if_file_data(&l_, 1);
    for (int k = 0; k < 10; ++k)
        EXPECT_TRUE(at(3 + k, 5, row("X", "<DIR>", "2026/12/16 08:00", ""))) << k;
    for (int k = 10; k < 32; ++k)
        EXPECT_TRUE(blank(3 + k, 0, 102)) << k;
}

// Type column and name by entry type; extensions go only from files.
TEST_F(FileScreen, TypeColumnByEntryType)
{
    // The dialog mode matters for text files: the same L.txt is labelled TXT, LOG, REEL or GAP
    // depending on it. Directories keep a dot in their name, so D.x stays D.x, and a project
    // directory with number -1 leaves the column empty. The last row has 19 letters before its
    // extension and is cut to 16.
    struct Row {
        const char *name;
        _FloFileType type;
        int32_t num;
        int mode;
        const char *shown;
        const char *type_text;
    } rows[] = {
        {"SET1.stp", FloFileTypeSetup, 0, DLG_MODE_EDL, "SET1", "SETUP"},
        {"INI1.ini", FloFileTypeInit, 0, DLG_MODE_EDL, "INI1", "INIT "},
        {"CUTS.edl", FloFileTypeEdl, 0, DLG_MODE_EDL, "CUTS", " EDL "},
        {"PACK.epk", FloFileTypeEdlPack, 0, DLG_MODE_EDL, "PACK", " EDL "},
        {"P.prj", FloFileTypeProj, 0, DLG_MODE_EDL, "P", "PROJ "},
        {"L.txt", FloFileTypeTxt, 0, DLG_MODE_EDL, "L", " TXT "},
        {"L.txt", FloFileTypeTxt, 0, DLG_MODE_AUTO_REC_LOG, "L", " LOG "},
        {"L.txt", FloFileTypeTxt, 0, DLG_MODE_REELSUM, "L", "REEL "},
        {"L.txt", FloFileTypeTxt, 0, DLG_MODE_GAP, "L", " GAP "},
        {"O.bin", FloFileTypeOther, 0, DLG_MODE_EDL, "O", "     "},
        {"D.x", FloFileTypeDir, 0, DLG_MODE_EDL, "D.x", "<DIR>"},
        {"PRJ.x", FloFileTypeProjDir, -1, DLG_MODE_EDL, "PRJ.x", "     "},
        {"PRJ", FloFileTypeProjDir, 3, DLG_MODE_EDL, "PRJ", "   3 "},
        {"EDL", FloFileTypeEdlDir, 1234, DLG_MODE_EDL, "EDL", "1234 "},
        {"ABCDEFGHIJKLMNOPQRS.edl", FloFileTypeEdl, 0, DLG_MODE_EDL, "ABCDEFGHIJKLMNOP", " EDL "},
    };
    for (const Row &r : rows) {
        std::vector<_FloDirItem> items{dir_item(r.name, r.type, r.num, "2026/01/02 03:04", "NOTE")};
        show(items, 0, 1);
        keycode_set_dlg_mode(r.mode);
        dsp_if_file_data(&l_, 1);
        EXPECT_TRUE(at(3, 5, row(r.shown, r.type_text, "2026/01/02 03:04", "NOTE"))) << r.name << " " << r.mode;
    }
}

TEST_F(FileScreen, TitleByListKind)
{
    // proj is the current project, and an empty string means none is set. SETUP shows the project
    // list until there is one, then the title of the browsed project, which is why TMPPROJ is
    // expected and not CUR. The two USB steps decide the title regardless of the mode. header is
    // the index into Disp_File_Title.
    struct Row {
        int mode;
        int step;
        const char *proj;
        const char *title;
        int header;
    } rows[] = {
        {DLG_MODE_PROJ, 0, "", "== PROJECT LIST ==", 0},
        {DLG_MODE_EDL_MOVE, 0, "", "== PROJECT LIST ==", 0},
        {DLG_MODE_EDL_COPY, 0, "", "== PROJECT LIST ==", 0},
        {DLG_MODE_EDL, 0, "", "== TMPPROJ ==", 1},
        {DLG_MODE_MERGE_EDL, 0, "", "== TMPPROJ ==", 1},
        {DLG_MODE_SETUP, 0, "", "== PROJECT LIST ==", 0},
        {DLG_MODE_SETUP, 0, "CUR", "== TMPPROJ ==", 1},
        {DLG_MODE_INITIAL, 0, "CUR", "== TMPPROJ ==", 1},
        {DLG_MODE_GAP, 0, "", "== SYSTEM HDD ==", 3},
        {DLG_MODE_EDL, DLG_STEP_SCAN_USB, "", "== USB DEVICE ==", 2},
        {DLG_MODE_EDL, DLG_STEP_SEL_USB_DEV, "", "== USB DEVICE ==", 2},
    };
    file_set_tmp_proj("TMPPROJ");
    File_Disp_Dir.order = 4; // no sort marker over the header
    for (const Row &r : rows) {
        // Titles differ in length, so without clearing, the end of a longer one from the previous
        // row could remain on screen.
        clear_screen(kSetBg);
        if (r.proj[0])
            file_set_cur_proj(r.proj);
        else
            file_clr_cur_proj();
        keycode_set_dlg_mode(r.mode);
        keycode_set_dlg_step(r.step);
        dsp_if_file_title(&l_, 1);
        EXPECT_TRUE(at(0, 0, r.title)) << r.mode;
        EXPECT_TRUE(at(2, 7, Disp_File_Title[r.header])) << r.mode;
    }
    file_clr_cur_proj();
    EXPECT_EQ(dsp_if_file_get_dir_type(DLG_MODE_AUTO_REC_LOG), 5);
    EXPECT_EQ(dsp_if_file_get_dir_type(DLG_MODE_REELSUM), 5);
    EXPECT_EQ(dsp_if_file_get_dir_type(DLG_MODE_GAP), 5);
    EXPECT_EQ(dsp_if_file_get_dir_type(DLG_MODE_NOTE), 7);
}

TEST_F(FileScreen, SortMarkerByOrderAndHeader)
{
    // Even orders draw u and odd ones t. Orders 0 and 1 put the marker by the name heading, whose
    // column depends on the header: 20 for projects, 16 for EDLs, 12 for the system disk. Orders 2
    // and 3 put it at column 53.
    struct Row {
        int mode, order, col;
        const char *mark;
    } rows[] = {
        {DLG_MODE_PROJ, 0, 20, "u"}, {DLG_MODE_PROJ, 1, 20, "t"}, {DLG_MODE_EDL, 0, 16, "u"},
        {DLG_MODE_EDL, 1, 16, "t"},  {DLG_MODE_GAP, 0, 12, "u"},  {DLG_MODE_GAP, 1, 12, "t"},
        {DLG_MODE_PROJ, 2, 53, "u"}, {DLG_MODE_EDL, 3, 53, "t"},
    };
    for (const Row &r : rows) {
        clear_screen(kSetBg);
        keycode_set_dlg_mode(r.mode);
        File_Disp_Dir.order = r.order;
        dsp_if_file_title(&l_, 1);
        EXPECT_TRUE(at(2, r.col, r.mark, kSetGrey, 2)) << r.mode << " " << r.order;
    }
    // An order out of range shows no marker.
    clear_screen(kSetBg);
    keycode_set_dlg_mode(DLG_MODE_PROJ);
    File_Disp_Dir.order = 4;
    dsp_if_file_title(&l_, 1);
    EXPECT_TRUE(at(2, 7, Disp_File_Title[0], kSetFg, 0));
    EXPECT_TRUE(blank(2, 70, 32));
    EXPECT_TRUE(blank(2, 0, 7));
}

TEST_F(FileScreen, MemoryCardTitleShowsFreeSpace)
{
    // Free space is total minus used, right-aligned in nine columns: 1000 - 250 gives 750. The
    // third row comes to 4000000000, which is beyond a signed 32-bit value and has ten digits, so
    // the number is left blank while the unit stays. 999999999 is the largest that fits.
    struct Row {
        int32_t total, used;
        const char *free_text;
    } rows[] = {
        {1000, 250, "      750 KB FREE"},
        {0, 0, "        0 KB FREE"},
        {2000000000, -2000000000, "          KB FREE"},
        {999999999, 0, "999999999 KB FREE"},
    };
    for (const Row &r : rows) {
        std::vector<_FloUsbItem> items(1);
        std::snprintf(items[0].name, sizeof items[0].name, "CARD1");
        items[0].total = r.total;
        items[0].used = r.used;
        usb(items, 1);
        File_Disp_Dir.dev = 1;
        File_Disp_Dir.order = 0;
        clear_screen(kSetBg);
        dsp_if_file_title(&l_, 1);
        EXPECT_TRUE(at(0, 0, "== CARD1 ==")) << r.total;
        EXPECT_TRUE(at(0, 41, r.free_text)) << r.total;
        EXPECT_TRUE(at(2, 7, "NAME"));
        EXPECT_TRUE(at(2, 12, "u", kSetGrey, 2));
        // items is local to the loop body, so the pointer is dropped before the vector goes away
        // at the end of each pass.
        g_file_cons.p_Cur_Usb_Info = nullptr;
    }
}

TEST_F(FileScreen, DeviceListRowsAndPointer)
{
    std::vector<_FloUsbItem> items(2);
    std::snprintf(items[0].name, sizeof items[0].name, "CARD1");
    items[0].total = 1000;
    items[0].used = 250;
    // A name filling its whole field, without terminator.
    std::memset(items[1].name, 'A', sizeof items[1].name);
    // Ten digits are too many for the column, so the total is expected blank, and so is the free
    // space of 1999999999. The used value of 1 is still shown in its own column.
    items[1].total = 2000000000;
    items[1].used = 1;
    usb(items, 2);
    keycode_set_dlg_step(DLG_STEP_SEL_USB_DEV);
    dsp_if_file_data(&l_, 1);
    dsp_if_file_cursor(&l_, 1);
    EXPECT_TRUE(at(3, 5, "CARD1                                  1000        250        750"));
    EXPECT_TRUE(at(4, 5, std::string(32, 'A') + std::string(11, ' ') + "          1" + std::string(11, ' ')));
    EXPECT_TRUE(at(4, 3, "x", kSetFg, 2));
    EXPECT_TRUE(blank(3, 3, 1));
    EXPECT_TRUE(blank(5, 0, 102));
}

TEST_F(FileScreen, PointerAndCommentOfTheCursorEntry)
{
    std::vector<_FloDirItem> items{dir_item("A", FloFileTypeEdlDir, 1, "T1", "FIRST"),
                                   dir_item("B", FloFileTypeEdlDir, 2, "T2", "SECOND")};
    show(items, 0, 2, 2);
    dsp_if_file_cursor(&l_, 1);
    EXPECT_TRUE(at(4, 3, "x", kSetFg, 2));
    EXPECT_TRUE(blank(3, 3, 1));
    // The list slots point to this vector, so the edit is visible without calling show again.
    // Redrawing the comment alone must pick it up.
    std::snprintf(items[1].comment, sizeof items[1].comment, "CHANGED");
    dsp_if_file_comment(&l_, 1);
    EXPECT_TRUE(at(4, 58, "CHANGED"));
    // The seven letters of CHANGED end at column 64. The check covers the rest of the comment
    // field, up to column 97, where SECOND or its remains would show.
    EXPECT_TRUE(blank(4, 65, 33));
    // A cursor of 0 or less draws no pointer and no comment.
    for (int cur : {0, -1}) {
        clear_screen(kSetBg);
        File_Disp_Dir.cur_pos = cur;
        dsp_if_file_cursor(&l_, 1);
        dsp_if_file_comment(&l_, 1);
        for (int line = 3; line < 35; ++line)
            EXPECT_TRUE(blank(line, 0, 102)) << cur << " " << line;
    }
}

TEST_F(FileScreen, ResumeEntriesTakeTheChangedColour)
{
    ASSERT_EQ(zekProjResumeRestore(), 0);
    // Makes EDL E2 of project P1 the resumed one. An EDL directory is highlighted if its name
    // matches and the browsed project is P1, and a project directory if it is P1 itself. The file
    // E2.edl is displayed as E2 too, but its type keeps it in the normal colour.
    zekProjResumeWrite("P1", "E2");
    file_set_tmp_proj("P1");
    std::vector<_FloDirItem> items{dir_item("E1", FloFileTypeEdlDir, 1, "T", "C1"),
                                   dir_item("E2", FloFileTypeEdlDir, 2, "T", "C2"),
                                   dir_item("P1", FloFileTypeProjDir, 3, "T", "C3"),
                                   dir_item("E2.edl", FloFileTypeEdl, 0, "T", "C4")};
    show(items, 0, 4, 2);
    dsp_if_file_data(&l_, 1);
    // The cursor is on entry 2, the resumed EDL, so the pointer and the separately drawn comment
    // must take the changed colour along with the row.
    dsp_if_file_cursor(&l_, 1);
    dsp_if_file_comment(&l_, 1);
    EXPECT_TRUE(at(3, 5, row("E1", "   1 ", "T", "C1"), kSetFg));
    EXPECT_TRUE(at(4, 5, row("E2", "   2 ", "T", "C2"), kSetChg));
    EXPECT_TRUE(at(5, 5, row("P1", "   3 ", "T", "C3"), kSetChg));
    EXPECT_TRUE(at(6, 5, row("E2", " EDL ", "T", "C4"), kSetFg));
    EXPECT_TRUE(at(4, 3, "x", kSetChg, 2));
    EXPECT_TRUE(at(4, 58, "C2", kSetChg));
    // Another project browsed: its EDL of the same name is not the resumed one.
    file_set_tmp_proj("P2");
    clear_screen(kSetBg);
    dsp_if_file_data(&l_, 1);
    EXPECT_TRUE(at(4, 5, row("E2", "   2 ", "T", "C2"), kSetFg));
    // The resume record lives outside the fixture's saved data, so it has to be reset here or
    // later tests would see E2 and P1 highlighted.
    zekResumeReset();
}

TEST_F(FileScreen, ScanningNotice)
{
    dsp_if_file_usbscan(&l_, 1);
    EXPECT_TRUE(at(23, 27, "\"SCANNING USB STRAGE DEVICE\""));
}

TEST_F(FileScreen, ScreenMakersMarkTheirParts)
{
    disp_set_func(0);
    disp_cur_file_main(DLG_MODE_EDL, 0);
    EXPECT_EQ(disp_get_type(), static_cast<UINT>(DISP_TYP_FILE));
    // The full screen maker marks the three lowest parts, 1 + 2 + 4. The fourth bit, 8, appears
    // further down, once the single-part calls have been made.
    EXPECT_EQ(dsp_if_get_data()->base_data.file.file_main_flg, 7u);
    disp_file_usb_main();
    // Going from 7 to 1 shows that this call replaces the earlier marks instead of adding to them.
    EXPECT_EQ(dsp_if_get_data()->base_data.file.file_main_flg, 1u);
    disp_file_main();
    EXPECT_EQ(dsp_if_get_data()->base_data.file.file_main_flg, 1u);
    // Without this reset the 1 from the calls above could still be set, and the device-data mark
    // could not be checked on its own.
    dsp_if_init_data();
    disp_file_usb_data();
    EXPECT_EQ(dsp_if_get_data()->base_data.file.file_main_flg, 2u);
    disp_file_dir_data();
    disp_file_cursor();
    disp_file_comment();
    disp_file_title();
    // The single-part calls add their bits to those already set, so the 2 from the device data is
    // kept and the total reaches 1 + 2 + 4 + 8 = 15.
    EXPECT_EQ(dsp_if_get_data()->base_data.file.file_main_flg, 15u);
    // The renderer draws the marked parts and clears their bits.
    dsp_if_file_main(dsp_if_get_data());
    EXPECT_EQ(dsp_if_get_data()->base_data.file.file_main_flg, 0u);
}

TEST_F(FileScreen, DialogTitleOfSystemFileLetters)
{
    struct Row {
        int letter, title;
    } rows[] = {{'C', 115}, {'D', 116}, {'E', 117}, {'F', 118}, {'G', 119}, {'H', 120},
                {'B', 0},   {'I', 0},   {0, 0},     {'c', 0}};
    for (const Row &r : rows)
        EXPECT_EQ(disp_file_dlg_title(r.letter), r.title) << r.letter;
}

// Results 1-42 show their text without the error prefix, in capitals and cut
// to 30 columns; every other code, 43-45 included although the daemon's
// table holds texts for them, shows INTERNAL ERROR.
TEST_F(FileScreen, DaemonResultOnTheErrorLine)
{
    struct Row {
        int status;
        const char *text; // nullptr: INTERNAL ERROR
    } rows[] = {
        {1, "CANCELED"},           {2, "PACKET FORMAT"},       {26, "SERVER NOT RESPOND"},
        {42, "UNCOMPRESS"},        {38, "CONTROL TABLE SAME NAME"}, {0, nullptr},
        {43, nullptr},             {44, nullptr},              {45, nullptr},
        {46, nullptr},             {255, nullptr},             {-1, nullptr},
    };
    for (const Row &r : rows) {
        // Clears the previous row's error first, so that each status is judged on what its own
        // call stores.
        disp_set_dlg_err(0, 0);
        disp_file_err_res(r.status, 1);
        const _DISP_INFO *cur = disp_get_cur_info();
        EXPECT_EQ(cur->dlg_info.disp_err_beep, 1) << r.status;
        if (r.text) {
            EXPECT_EQ(cur->dlg_info.err_typ, static_cast<UINT>(DISP_ERR_TYP_STR)) << r.status;
            EXPECT_STREQ(cur->dlg_info.err_str, r.text) << r.status;
        } else {
            // Codes without a text of their own are stored as a normal error with number 49
            // instead of a string, so err is checked here and err_str is not.
            EXPECT_EQ(cur->dlg_info.err_typ, static_cast<UINT>(DISP_ERR_TYP_NORMAL)) << r.status;
            EXPECT_EQ(cur->dlg_info.err, 49u) << r.status;
        }
    }
    // The second argument is passed on as the beep flag: the same kind of result is reported, but
    // with 0 no beep is requested.
    disp_file_err_res(26, 0);
    EXPECT_EQ(disp_get_cur_info()->dlg_info.disp_err_beep, 0);
}

} // namespace
