// The file console's list model: file types and extensions, name rules,
// sort orders, window and cursor moves, the parent entry, the follow and
// saved names, the scan answers and the key handler around each key.
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/zekmain/support/file_cons_kit.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/disp/disp_pads.h"
#include "zekmain/file_utility/file_edl_io.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/lm/lm_jobs.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/edit_console/keycode_split.h"

namespace {

using file_cons_kit::Entry;
using file_cons_kit::FileConsFixture;

class Cons : public FileConsFixture {};

UINT file_part(UINT part) { return 1u << part; }
// The parts of the file screen waiting to be drawn.
UINT file_draws() { return DspIfData.base_data.file.file_main_flg; }

TEST_F(Cons, FileTypeByDialogMode)
{
    struct Row {
        int mode;
        int type;
    } rows[] = {
        {DLG_MODE_LOAD_STUP, 0},  {DLG_MODE_SAVE_STUP, 0},  {DLG_MODE_LOAD_INIT, 1},    {DLG_MODE_SAVE_INIT, 1},
        {DLG_MODE_LOAD_EDL, 2},   {DLG_MODE_SAVE_EDL, 2},   {DLG_MODE_IMPORT_PROJ, 3},  {DLG_MODE_EXPORT_PROJ, 3},
        {DLG_MODE_EDL_IMPORT, 4}, {DLG_MODE_EDL_EXPORT, 4}, {DLG_MODE_AUTO_REC_LOG, 5}, {DLG_MODE_REELSUM, 5},
        {DLG_MODE_GAP, 5},        {DLG_MODE_PROJ, 7},       {DLG_MODE_EDL, 7},          {DLG_MODE_MERGE_EDL, 7},
        {DLG_MODE_EDL_MOVE, 7},   {DLG_MODE_EDL_COPY, 7},   {DLG_MODE_FILE_OP, 6},      {DLG_MODE_INIT, 6},
        {DLG_MODE_SCAN_PROJ, 6},
    };
    for (const Row &r : rows)
        EXPECT_EQ(file_get_file_type(r.mode), r.type) << "mode " << r.mode;
}

TEST_F(Cons, PrintableEdlSaveListsTextFiles)
{
    _SAVE_EDL_MNG_DATA *save = file_save_get_mng_data();
    const uint8_t old = save->format;
    struct Row {
        uint8_t format;
        int type;
    } rows[] = {{0, 2}, {1, 2}, {2, 5}, {3, 2}, {4, 2}};
    for (const Row &r : rows) {
        save->format = r.format;
        EXPECT_EQ(file_get_file_type(DLG_MODE_SAVE_EDL), r.type) << int(r.format);
        EXPECT_EQ(file_get_file_type(DLG_MODE_LOAD_EDL), 2);
    }
    save->format = old;
}

TEST_F(Cons, ExtensionByFileType)
{
    struct Row {
        int type;
        const char *out;
    } rows[] = {
        {0, "NAME.EST"}, {1, "NAME.EIS"}, {2, "NAME.EDL"}, {3, "NAME.EPJ"}, {4, "NAME.EDF"},
        {5, "NAME.TXT"}, {6, "NAME."},    {7, "NAME"},     {8, "NAME"},     {9, "NAME"},
    };
    for (const Row &r : rows) {
        char name[32] = "NAME";
        file_add_extension(name, r.type);
        EXPECT_STREQ(name, r.out) << "type " << r.type;
    }
}

TEST_F(Cons, LongestNameSixForEdlFilesEightOtherwise)
{
    for (int type = 0; type <= 9; type++)
        EXPECT_EQ(file_get_max_filename_len(type), type == 2 ? 6 : 8) << type;
}

TEST_F(Cons, ProhibitedControlCodesInStoredOrder)
{
    const unsigned char want[] = {0x0A, 0xA2, 0xA3, 0xA6, 0xA7, 0xAA, 0xAB, 0xA0, 0xA1, 0xAE, 0xAF, 0};
    EXPECT_EQ(std::string(File_Name_Prohibit_Ctrl), std::string(reinterpret_cast<const char *>(want)));
    EXPECT_STREQ(File_Name_Prohibit_Char, "");
    file_set_txtpad_mode(8, nullptr, 0);
    EXPECT_EQ(std::string(txtpad_get_prohibit_ctrl()), std::string(reinterpret_cast<const char *>(want)));
    EXPECT_EQ(txtpad_get_data_cnt_max(), 8u);
}

TEST_F(Cons, ConvertFilenameReplacesThirteenCharacters)
{
    const char bad[] = " \"*,./:;<>?\\|";
    ASSERT_EQ(sizeof(bad) - 1, 13u);
    for (size_t i = 0; i < 13; i++) {
        char name[8] = {'A', bad[i], 'B', 0};
        file_convert_filename(name);
        EXPECT_STREQ(name, "A_B") << "char " << static_cast<int>(bad[i]);
    }
    char keep[] = "AZaz09-_~#$%&'()+=@[]^`{}!";
    std::string before = keep;
    file_convert_filename(keep);
    EXPECT_EQ(std::string(keep), before);
}

TEST_F(Cons, TextKeycodeTable)
{
    struct Row {
        uint16_t code, key;
    } rows[] = {
        {0xA0, 0x10C2}, {0xA1, 0x10C4},   {0xA2, 0x10BD}, {0xA6, 0x10BD}, {0xA3, 0x10BE}, {0xA7, 0x10BE},
        {0xAA, 0x103D}, {0xAB, 0x103E},   {0xAE, 0x113D}, {0xAF, 0x113E}, {0xB0, 0x1053}, {0xB1, 0x1054},
        {0xB2, 0x1055}, {0xB3, 0x1056},   {0xB4, 0x1057}, {0xB5, 0x1058}, {0xB6, 0x1059}, {0xB7, 0x105A},
        {0xB8, 0x105B}, {0xB9, 0x105C},   {0x41, 0xFFFF}, {0x0A, 0xFFFF}, {0xA4, 0xFFFF}, {0xBA, 0xFFFF},
        {0xAC, 0xFFFF}, {0x1053, 0xFFFF},
    };
    for (const Row &r : rows)
        EXPECT_EQ(file_convert_text_keycode(r.code), r.key) << std::hex << r.code;
}

TEST_F(Cons, SubExtension)
{
    struct Row {
        const char *in, *out;
    } rows[] = {
        {"MYEDL.EDL", "MYEDL"}, {"A.B.C", "A.B"}, {"NAME", "NAME"}, {".EDL", ".EDL"}, {"X.", "X"}, {"", ""},
    };
    for (const Row &r : rows) {
        char name[40];
        std::snprintf(name, sizeof(name), "%s", r.in);
        file_sub_extension(name);
        EXPECT_STREQ(name, r.out) << r.in;
    }
}

TEST_F(Cons, SortOrders)
{
    const std::vector<Entry> files = {
        {"B", "2009/03/03 10:04"}, {"A", "2009/03/03 10:04"}, {"C", "2008/01/01 00:00"}, {"D", "2010/12/31 23:59"}};
    struct Row {
        int order;
        std::vector<std::string> names;
    } rows[] = {
        {0, {"A", "B", "C", "D"}},
        {1, {"D", "C", "B", "A"}},
        {2, {"C", "A", "B", "D"}},
        {3, {"D", "B", "A", "C"}},
    };
    for (const Row &r : rows) {
        show({}, files, r.order);
        EXPECT_EQ(File_Disp_Dir.order, r.order);
        for (size_t i = 0; i < r.names.size(); i++)
            EXPECT_EQ(line(static_cast<int>(i) + 1), r.names[i]) << "order " << r.order << " line " << i + 1;
    }
}

TEST_F(Cons, DirectoriesBeforeFilesEachSorted)
{
    show({{"ZDIR", "2009/01/01 00:00"}, {"ADIR", "2009/01/01 00:00"}},
         {{"MFILE", "2009/01/01 00:00"}, {"BFILE", "2009/01/01 00:00"}});
    EXPECT_EQ(line(1), "ADIR");
    EXPECT_EQ(line(2), "ZDIR");
    EXPECT_EQ(line(3), "BFILE");
    EXPECT_EQ(line(4), "MFILE");
    EXPECT_EQ(line(5), "");
    EXPECT_EQ(File_Disp_Dir.data_cnt, 4);
    EXPECT_EQ(File_Disp_Dir.cur_pos, 1);
    EXPECT_EQ(File_Disp_Dir.start_pos, 1);
    EXPECT_EQ(File_Disp_Dir.end_pos, 4);
}

TEST_F(Cons, SetOrderAcceptsOnlyZeroToThree)
{
    struct Row {
        int set, want;
    } rows[] = {{2, 2}, {4, 2}, {-1, 2}, {3, 3}, {0, 0}, {100, 0}};
    for (const Row &r : rows) {
        file_set_order(r.set);
        EXPECT_EQ(file_get_order(), r.want) << r.set;
    }
}

TEST_F(Cons, ThirtyThreeEntriesEndThenPageUp)
{
    show_numbered(33);
    EXPECT_EQ(File_Disp_Dir.end_pos, 32);
    EXPECT_EQ(file_cursor_dir(FILE_KEY_END), 3);
    EXPECT_EQ(File_Disp_Dir.start_pos, 2);
    EXPECT_EQ(File_Disp_Dir.end_pos, 33);
    EXPECT_EQ(File_Disp_Dir.cur_pos, 32);
    EXPECT_EQ(line(1), "D002");
    EXPECT_EQ(line(32), "D033");
    EXPECT_EQ(file_cursor_dir(FILE_KEY_PGUP), 2);
    EXPECT_EQ(File_Disp_Dir.start_pos, 1);
    EXPECT_EQ(File_Disp_Dir.end_pos, 32);
    EXPECT_EQ(line(1), "D001");
    EXPECT_EQ(File_Disp_Dir.cur_pos, 32);
}

TEST_F(Cons, PageDownKeepsCursorLine)
{
    show_numbered(100);
    File_Disp_Dir.cur_pos = 5;
    EXPECT_EQ(file_cursor_dir(FILE_KEY_PGDN2), 2);
    EXPECT_EQ(File_Disp_Dir.cur_pos, 5);
    EXPECT_EQ(File_Disp_Dir.start_pos, 32);
    EXPECT_EQ(line(5), "D036");
    EXPECT_EQ(file_cursor_dir(FILE_KEY_PGDN), 2);
    EXPECT_EQ(File_Disp_Dir.start_pos, 63);
    EXPECT_EQ(file_cursor_dir(FILE_KEY_PGDN), 2);
    EXPECT_EQ(File_Disp_Dir.start_pos, 69);
    EXPECT_EQ(File_Disp_Dir.end_pos, 100);
    EXPECT_EQ(file_cursor_dir(FILE_KEY_PGDN), 0);
    EXPECT_EQ(File_Disp_Dir.cur_pos, 5);
}

TEST_F(Cons, DownOnLastEntryDoesNothing)
{
    show_numbered(20);
    EXPECT_EQ(file_cursor_dir(FILE_KEY_END), 1);
    EXPECT_EQ(File_Disp_Dir.cur_pos, 20);
    EXPECT_EQ(file_cursor_dir(FILE_KEY_DOWN), 0);
    EXPECT_EQ(File_Disp_Dir.cur_pos, 20);
    EXPECT_EQ(File_Disp_Dir.start_pos, 1);
    // Page keys need a full window.
    EXPECT_EQ(file_cursor_dir(FILE_KEY_PGUP), 0);
    EXPECT_EQ(file_cursor_dir(FILE_KEY_PGDN), 0);
}

TEST_F(Cons, CursorMoveRows)
{
    struct Row {
        int entries, start, cur;
        uint16_t key;
        int ret, want_start, want_cur;
    } rows[] = {
        {10, 1, 5, FILE_KEY_UP, 1, 1, 4},   {10, 1, 1, FILE_KEY_UP, 0, 1, 1},     {40, 5, 1, FILE_KEY_UP, 2, 4, 1},
        {10, 1, 5, FILE_KEY_DOWN, 1, 1, 6}, {40, 1, 32, FILE_KEY_DOWN, 2, 2, 32}, {40, 9, 32, FILE_KEY_DOWN, 0, 9, 32},
        {40, 5, 7, FILE_KEY_TOP, 3, 1, 1},  {40, 1, 7, FILE_KEY_TOP2, 1, 1, 1},   {10, 1, 3, FILE_KEY_TOP, 1, 1, 1},
        {10, 1, 1, FILE_KEY_TOP, 0, 1, 1},  {10, 1, 3, FILE_KEY_END, 1, 1, 10},   {40, 1, 3, FILE_KEY_END2, 3, 9, 32},
        {40, 9, 3, FILE_KEY_END, 1, 9, 32}, {40, 9, 3, FILE_KEY_PGUP2, 2, 1, 3},  {40, 5, 3, FILE_KEY_PGDN, 2, 9, 3},
        {40, 5, 3, 0x1234, 0, 5, 3},
    };
    for (const Row &r : rows) {
        show_numbered(r.entries);
        File_Disp_Dir.start_pos = r.start;
        File_Disp_Dir.end_pos = r.start + (r.entries < 32 ? r.entries : 32) - 1;
        File_Disp_Dir.cur_pos = r.cur;
        EXPECT_EQ(file_cursor_dir(r.key), r.ret) << std::hex << r.key << std::dec << " start " << r.start;
        EXPECT_EQ(File_Disp_Dir.start_pos, r.want_start) << std::hex << r.key;
        EXPECT_EQ(File_Disp_Dir.cur_pos, r.want_cur) << std::hex << r.key;
    }
}

TEST_F(Cons, NoCursorOrEmptyListMovesNothing)
{
    EXPECT_EQ(file_cursor_dir(FILE_KEY_DOWN), 0);
    show_numbered(5);
    File_Disp_Dir.cur_pos = -1;
    EXPECT_EQ(file_cursor_dir(FILE_KEY_DOWN), 0);
    EXPECT_EQ(file_get_cur_dir(), nullptr);
    EXPECT_EQ(file_get_cur_filename(), nullptr);
    EXPECT_EQ(file_get_cur_file_type(), 6);
}

TEST_F(Cons, ParentEntryOnlyWhileBrowsingACard)
{
    struct Row {
        int mode, step, shown;
    } rows[] = {
        {DLG_MODE_IMPORT_PROJ, 248, 1}, {DLG_MODE_GAP, 267, 1},         {DLG_MODE_GAP, 268, 1},
        {DLG_MODE_EDL_IMPORT, 275, 1},  {DLG_MODE_EXPORT_PROJ, 288, 1}, {DLG_MODE_EXPORT_PROJ, 291, 1},
        {DLG_MODE_EDL_EXPORT, 295, 1},  {DLG_MODE_EDL_EXPORT, 297, 1},  {DLG_MODE_EDL_EXPORT, 298, 1},
        {DLG_MODE_GAP, 254, 0},         {DLG_MODE_PROJ, 0, 0},          {DLG_MODE_LOAD_EDL, 248, 0},
        {DLG_MODE_SAVE_EDL, 267, 0},    {DLG_MODE_SAVE_EDL, 268, 0},
    };
    for (const Row &r : rows) {
        keycode_set_dlg_mode(r.mode);
        keycode_set_dlg_step(r.step);
        EXPECT_EQ(file_parent_dir_shown(), r.shown) << r.mode << "/" << r.step;
    }
    // In the file operations the step the operation started from counts.
    g_file_op.bkup_mode = DLG_MODE_GAP;
    g_file_op.bkup_step = 267;
    keycode_set_dlg_mode(DLG_MODE_FILE_OP);
    keycode_set_dlg_step(DLG_STEP_FILE_OP_SORT);
    EXPECT_EQ(file_parent_dir_shown(), 1);
    g_file_op.bkup_mode = DLG_MODE_SAVE_EDL;
    EXPECT_EQ(file_parent_dir_shown(), 0);
}

TEST_F(Cons, ParentEntryHeadsTheListAndIsNoName)
{
    keycode_set_dlg_mode(DLG_MODE_GAP);
    keycode_set_dlg_step(DLG_STEP_SAVE_ENTER_FILE_NAME);
    show({{"DIR1", "2009/01/01 00:00"}}, {{"F1.TXT", "2009/01/01 00:00"}});
    EXPECT_EQ(File_Disp_Dir.data_cnt, 3);
    EXPECT_EQ(line(1), "PARENT DIRECTORY");
    EXPECT_EQ(line(2), "DIR1");
    EXPECT_EQ(line(3), "F1.TXT");
    EXPECT_EQ(file_get_cur_filename(), nullptr);
    EXPECT_EQ(file_get_cur_file_type(), FloFileTypeOther);
    EXPECT_EQ(file_get_list_data_cnt(), 2);
    // An empty card folder still lists the parent entry.
    show({}, {});
    EXPECT_EQ(File_Disp_Dir.data_cnt, 1);
    EXPECT_EQ(line(1), "PARENT DIRECTORY");
    EXPECT_EQ(file_get_list_data_cnt(), 0);
}

TEST_F(Cons, ParentEntryNeverListedForEdlLoadOrSave)
{
    for (int mode : {DLG_MODE_LOAD_EDL, DLG_MODE_SAVE_EDL}) {
        keycode_set_dlg_mode(mode);
        keycode_set_dlg_step(DLG_STEP_SAVE_ENTER_FILE_NAME);
        show({}, {{"E1.EDL", "2009/01/01 00:00"}});
        EXPECT_EQ(line(1), "E1.EDL") << mode;
        EXPECT_EQ(File_Disp_Dir.data_cnt, 1);
    }
}

TEST_F(Cons, EmptyListWithoutParentIsEmptied)
{
    show({}, {});
    EXPECT_EQ(File_Disp_Dir.data_cnt, 0);
    EXPECT_EQ(File_Disp_Dir.cur_pos, -1);
    EXPECT_EQ(File_Disp_Dir.p_FstPart, nullptr);
    g_file_cons.p_Cur_Dir_Info = nullptr;
    EXPECT_EQ(file_make_file_disp_data(0), 0);
}

TEST_F(Cons, FollowNamePlacesWindowAndCursor)
{
    struct Row {
        int entries;
        const char *follow;
        int start, cur;
    } rows[] = {
        {20, "D007", 1, 7},  // up to 32 entries: cursor on its line
        {40, "D035", 9, 27}, // near the end: the last 32 entries
        {40, "D005", 5, 1},  // otherwise the window starts at it
        {40, "NOPE", 1, 1},  // not found: first window, line 1
    };
    for (const Row &r : rows) {
        file_set_name_follow_cur(r.follow);
        show_numbered(r.entries);
        EXPECT_EQ(File_Disp_Dir.start_pos, r.start) << r.follow;
        EXPECT_EQ(File_Disp_Dir.cur_pos, r.cur) << r.follow;
        EXPECT_STREQ(file_get_name_follow_cur(), "") << "cleared after the build";
    }
}

TEST_F(Cons, FollowNameCopiesAtMostNineteen)
{
    file_set_name_follow_cur("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_STREQ(file_get_name_follow_cur(), "ABCDEFGHIJKLMNOPQRS");
}

TEST_F(Cons, SavedWindowComesBack)
{
    show_numbered(50);
    file_cursor_dir(FILE_KEY_PGDN);
    file_cursor_dir(FILE_KEY_DOWN);
    ASSERT_EQ(File_Disp_Dir.start_pos, 19);
    ASSERT_EQ(File_Disp_Dir.cur_pos, 2);
    file_set_name_backup_cur();
    EXPECT_STREQ(g_file_cons.bkup_name, "D019");
    file_set_name_backup_trigger();
    show_numbered(50);
    EXPECT_EQ(File_Disp_Dir.start_pos, 19);
    EXPECT_EQ(File_Disp_Dir.cur_pos, 2);
    EXPECT_EQ(g_file_cons.bkup_trigger, 0);
    EXPECT_STREQ(g_file_cons.bkup_name, "");
    // Without the trigger the saved window is not used.
    file_set_name_backup_cur();
    show_numbered(50);
    EXPECT_EQ(File_Disp_Dir.start_pos, 1);
    file_clr_name_backup_cur();
    EXPECT_EQ(g_file_cons.bkup_cur_cursor, 0);
    // An empty list saves nothing.
    show({}, {});
    file_set_name_backup_cur();
    EXPECT_STREQ(g_file_cons.bkup_name, "");
}

TEST_F(Cons, MakeFilenameEdlCutConvertExtend)
{
    show({}, {{"OTHER.EDL", "2009/01/01 00:00"}});
    type_name("AB DEFGHI");
    char out[16];
    EXPECT_EQ(file_make_filename(out, FloFileTypeEdl, 0), 1);
    EXPECT_STREQ(out, "AB_DEF.EDL");
    type_name("");
    std::strcpy(out, "junk");
    EXPECT_EQ(file_make_filename(out, FloFileTypeEdl, 0), 0);
    EXPECT_STREQ(out, "");
    type_name("PROJECT1X");
    EXPECT_EQ(file_make_filename(out, FloFileTypeDir, 0), 1);
    EXPECT_STREQ(out, "PROJECT1");
}

TEST_F(Cons, NameCaseCountsOnDiskNotOnCard)
{
    show({{"ABC", "2009/01/01 00:00"}}, {{"MYLIST.TXT", "2009/01/01 00:00"}});
    struct Row {
        const char *name;
        int kind, fresh;
    } rows[] = {
        {"abc", 0, 1}, {"abc", 1, 0}, {"ABC", 0, 0}, {"mylist.txt", 1, 0}, {"mylist.txt", 0, 1}, {"NEW", 1, 1},
    };
    for (const Row &r : rows)
        EXPECT_EQ(file_chk_filename(r.name, r.kind), r.fresh) << r.name << " kind " << r.kind;
    type_name("mylist");
    char out[16];
    EXPECT_EQ(file_make_filename(out, FloFileTypeTxt, 1), 0);
    EXPECT_STREQ(out, "mylist.TXT");
    EXPECT_EQ(file_make_filename(out, FloFileTypeTxt, 0), 1);
}

TEST_F(Cons, TextPadGetsNameWithoutExtension)
{
    show({}, {{"MYEDL.EDL", "2009/01/01 00:00"}, {"LONGNAMEX.EDL", "2009/01/02 00:00"}});
    char buf[TXTPAD_LINE_SIZE];
    file_set_filename_txpd();
    txtpad_get_data(0, buf);
    EXPECT_STREQ(buf, "LONGNA");
    File_Disp_Dir.cur_pos = 2;
    file_set_filename_txpd();
    txtpad_get_data(0, buf);
    EXPECT_STREQ(buf, "MYEDL");
    File_Disp_Dir.cur_pos = -1;
    file_set_filename_txpd();
    txtpad_get_data(0, buf);
    EXPECT_STREQ(buf, "");
    file_set_txtpad_mode(6, "MYEDL.EDL", 1);
    txtpad_get_data(0, buf);
    EXPECT_STREQ(buf, "MYEDL");
    file_set_txtpad_mode(8, "AB.CD", 0);
    txtpad_get_data(0, buf);
    EXPECT_STREQ(buf, "AB.CD");
}

TEST_F(Cons, InitScanErrorEmptiesTheList)
{
    show_numbered(3);
    File_Disp_Dir.dev = 1;
    file_init_scan_err();
    EXPECT_EQ(File_Disp_Dir.type, 0);
    EXPECT_EQ(File_Disp_Dir.dev, 0);
    EXPECT_EQ(File_Disp_Dir.data_cnt, 0);
    EXPECT_EQ(File_Disp_Dir.cur_pos, -1);
}

TEST_F(Cons, DirScanAnswers)
{
    int err = -1;
    EXPECT_EQ(file_scan_dir(0x1234, &err, 0), FILE_SCAN_OTHER_KEY);
    root.mkdirs("/mnt/usb/usb1/B");
    root.mkdirs("/mnt/usb/usb1/A");
    root.write("/mnt/usb/usb1/F.TXT", "x");
    // Asked for from the edit screen: the list comes up on the file screen.
    disp_set_type(DISP_TYP_DM);
    ASSERT_EQ(scan("/mnt/usb/usb1", 0), FILE_SCAN_DONE);
    EXPECT_EQ(disp_get_type(), static_cast<UINT>(DISP_TYP_FILE));
    EXPECT_EQ(file_draws(), file_part(DSP_IF_FILE_TITLE) | file_part(DSP_IF_FILE_DATA) | file_part(DSP_IF_FILE_CURSOR));
    EXPECT_EQ(File_Disp_Dir.data_cnt, 2);
    EXPECT_EQ(line(1), "A");
    EXPECT_EQ(line(2), "B");
    EXPECT_EQ(disp_get_func(), 172u);
    // Files only: the file part, keys of row 173.
    ASSERT_EQ(scan("/mnt/usb/usb1", 1), FILE_SCAN_DONE);
    EXPECT_EQ(File_Disp_Dir.data_cnt, 1);
    EXPECT_EQ(line(1), "F.TXT");
    EXPECT_EQ(disp_get_func(), 173u);
    // A failed scan keeps the shown list.
    _FloDirInfo *shown = file_get_dir_info();
    EXPECT_EQ(scan("/mnt/usb/usb1/NONE", 0), FILE_SCAN_FAILED);
    EXPECT_EQ(file_get_dir_info(), shown);
    EXPECT_EQ(line(1), "F.TXT");
    // RET cancels.
    EXPECT_EQ(file_scan_dir(FILE_KEY_RET, &err, 0), FILE_SCAN_CANCELLED);
    EXPECT_EQ(g_file_cons.cons_disp, 1);
}

TEST_F(Cons, MergeDialogKeepsItsKeys)
{
    keycode_set_dlg_mode(DLG_MODE_MERGE_EDL);
    disp_set_func(179);
    root.mkdirs("/mnt/usb/usb1/A");
    ASSERT_EQ(scan("/mnt/usb/usb1", 0), FILE_SCAN_DONE);
    EXPECT_EQ(disp_get_func(), 179u);
}

TEST_F(Cons, DirScanStillRunningAnswersThree)
{
    link_up();
    ASSERT_EQ(floReqScanDir(FLO_KEY_DIR_SCAN, "/mnt/usb/usb1", FloFileTypeDir), FloReqOk);
    int err = 0;
    EXPECT_EQ(file_scan_dir(FLO_KEY_DIR_SCAN, &err, 0), FILE_SCAN_RUNNING);
    EXPECT_EQ(file_get_dir_info(), nullptr);
}

TEST_F(Cons, UsbScanAnswers)
{
    int err = -1;
    EXPECT_EQ(file_scan_usb(0x1234, &err), FILE_SCAN_OTHER_KEY);
    ASSERT_EQ(file_req_usb_refresh(), 0);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SCAN_USB);
    EXPECT_EQ(disp_get_func(), 0u);
    EXPECT_EQ(keys(), std::vector<uint16_t>{FLO_KEY_USB_SCAN});
    DspIfData.base_data.file.file_main_flg = 0;
    EXPECT_EQ(file_scan_usb(FLO_KEY_USB_SCAN, &err), FILE_SCAN_DONE);
    // The card list and its cursor are drawn.
    EXPECT_EQ(file_draws() & (file_part(DSP_IF_FILE_DATA) | file_part(DSP_IF_FILE_CURSOR)),
              file_part(DSP_IF_FILE_DATA) | file_part(DSP_IF_FILE_CURSOR));
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SEL_USB_DEV);
    EXPECT_EQ(disp_get_func(), 170u);
    EXPECT_EQ(file_get_cur_usb_dev_cur_pos(), 1);
    ASSERT_NE(file_get_usb_info(), nullptr);
    int n = file_get_usb_info()->num;
    ASSERT_GT(n, 1);
    EXPECT_EQ(file_cursor_usb(FILE_KEY_UP), 0);
    EXPECT_EQ(file_get_cur_usb_dev_cur_pos(), 1);
    file_cursor_usb(FILE_KEY_DOWN);
    EXPECT_EQ(file_get_cur_usb_dev_cur_pos(), 2);
    file_cursor_usb(FILE_KEY_END2);
    EXPECT_EQ(file_get_cur_usb_dev_cur_pos(), n);
    file_cursor_usb(FILE_KEY_DOWN);
    EXPECT_EQ(file_get_cur_usb_dev_cur_pos(), n);
    file_cursor_usb(FILE_KEY_TOP);
    EXPECT_EQ(file_get_cur_usb_dev_cur_pos(), 1);
    EXPECT_EQ(file_cursor_usb(0x1234), 0x1234);
    EXPECT_EQ(file_scan_usb(FILE_KEY_RET, &err), FILE_SCAN_CANCELLED);
}

TEST_F(Cons, UsbScanRunningThenFailed)
{
    link_up();
    ASSERT_EQ(floReqScanUsb(FLO_KEY_USB_SCAN), FloReqOk);
    g_file_cons.cur_usb_pos = 2;
    int err = 0;
    EXPECT_EQ(file_scan_usb(FLO_KEY_USB_SCAN, &err), FILE_SCAN_RUNNING);
    g_FloProcInfo.resStatus = FloResDoneError;
    g_FloProcInfo.tolm_status = 7;
    EXPECT_EQ(file_scan_usb(FLO_KEY_USB_SCAN, &err), FILE_SCAN_FAILED);
    EXPECT_EQ(err, 7);
    EXPECT_EQ(file_get_cur_usb_dev_cur_pos(), -1);
    EXPECT_EQ(file_get_cur_usb(), nullptr);
}

TEST_F(Cons, ErrorLineLastsUntilTheNextKey)
{
    // A handler that shows an error keeps it for its key.
    keycode_set_dlg_mode(DLG_MODE_FILE_OP);
    keycode_set_dlg_step(DLG_STEP_FILE_OP_SORT);
    keycode_file_mod_init();
    file_err_dlg(FILE_ERR_MSG_INTERNAL);
    keycode_file_mod_post_disp();
    EXPECT_EQ(err_line(), "INTERNAL ERROR");
    // The next key without an error clears it.
    press(0x1234);
    EXPECT_EQ(err_line(), "");
    EXPECT_EQ(g_file_cons.cons_disp, 0);
}

TEST_F(Cons, UnlistedDialogModeIgnoresTheKey)
{
    keycode_set_dlg_mode(DLG_MODE_LOAD_STUP);
    keycode_set_dlg_step(7);
    press(FILE_KEY_F10);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_LOAD_STUP);
    EXPECT_EQ(keycode_get_dlg_step(), 7);
}

TEST_F(Cons, DirectoryCheck)
{
    root.mkdirs("/var/nfs/EDL");
    root.write("/var/nfs/FILE", "x");
    EXPECT_EQ(dir_chk_dirname("/var/nfs/", "EDL"), 1);
    EXPECT_EQ(dir_chk_dirname("/var/nfs/", "FILE"), 0);
    EXPECT_EQ(dir_chk_dirname("/var/nfs/", "NONE"), 0);
}

TEST_F(Cons, BackToEditConsole)
{
    keycode_set_cons_mode(CONS_MODE_FILE);
    keycode_set_dlg_mode(DLG_MODE_PROJ);
    keycode_set_dlg_step(12);
    file_back_dm_cons(0, 0, 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(keycode_get_dlg_mode(), 0);
    EXPECT_EQ(keycode_get_dlg_step(), 0);
    EXPECT_EQ(g_file_cons.cons_disp, 1);
    keycode_set_cons_mode(CONS_MODE_FILE);
    file_back_dm_cons(DLG_MODE_EDL, 253, 0);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_EDL);
    EXPECT_EQ(keycode_get_dlg_step(), 253);
    file_back_lm_main();
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_LM_MAIN);
}

} // namespace
