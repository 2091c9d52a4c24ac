// EDL load, save and merge through the file console: the card list steps,
// writing and copying a save (the file daemon's link down, so the copy runs
// locally), the stepwise load with its post-processing, the pull-down and
// merge choices.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "tests/zekmain/support/file_kit.h"
#include "tests/zekmain/support/lo_kit.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/lm/lm.h"
#include "zekmain/file_utility/file_cons_int.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/dm_data/dm_logid.h"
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

namespace fs = std::filesystem;

// Steps the file console's save, load and merge handlers by hand, with a folder under the test
// root standing as the USB card. A handler takes one key, moves the dialog on and may post the key
// for its next step; the tests read that key from the pipe and feed it back. With the daemon link
// down, copies and scans are done locally and their keys are posted at once. A load runs from the
// copy key to repeated load keys, while a save writes first and then waits for the copy key. The
// state is global, so each test sets it up and clears it.
class EdlIo : public lo_kit::Lo {
protected:
    void SetUp() override
    {
        lo_kit::Lo::SetUp();
        // Has to follow the base SetUp, which provides the root, and come before any board path is
        // used.
        saved_root_.set(root().path());
        root().mkdirs("/var/tmp");
        root().mkdirs("/mnt/usb/usb1");
        std::snprintf(g_zek_data_dir, sizeof g_zek_data_dir, "%s", "/mnt/data/");
        g_zek_if_tolm_fd = -1;
        floTolmInit();
        g_FloProcInfo = _FloProcInfo{};
        file_cons_reset();
        txtpad_init();
        TxtpadUseStat = 0;
        disp_init_info();
        *file_load_get_mng_data() = _LOAD_EDL_MNG_DATA{};
        *file_save_get_mng_data() = _SAVE_EDL_MNG_DATA{};
        usb_ = _FloUsbInfo{1, &usb_item_};
        usb_item_ = _FloUsbItem{};
        std::snprintf(usb_item_.name, sizeof usb_item_.name, "%s", "usb1");
        std::snprintf(usb_item_.path, sizeof usb_item_.path, "%s", "/mnt/usb/usb1");
        // Drains the pipe so that the first check of a test sees only keys the test caused.
        keys();
    }
    void TearDown() override
    {
        // The card and file lists made by the helpers are members of the test object. Their
        // pointers must be taken out before the free below, which would otherwise be given memory
        // that it does not own.
        if (g_file_cons.p_Cur_Usb_Info == &usb_)
            g_file_cons.p_Cur_Usb_Info = nullptr;
        if (g_file_cons.p_Cur_Dir_Info == &list_)
            g_file_cons.p_Cur_Dir_Info = nullptr;
        // A list a scan made belongs to the file console: freed here.
        floFreeDir(&g_file_cons.p_Cur_Dir_Info);
        file_cons_reset();
        txtpad_init();
        TxtpadUseStat = 0;
        saved_root_.restore();
        lo_kit::Lo::TearDown();
    }

    // The card under the USB cursor.
    void card_chosen()
    {
        // Tests that leave this call out have no card chosen, which is the condition
        // SaveWithoutACardShowsInternalError is about.
        g_file_cons.p_Cur_Usb_Info = &usb_;
        g_file_cons.cur_usb_pos = 1;
    }
    // A file list of the card (files only).
    void card_files(const std::vector<std::string> &names, int type = FloFileTypeEdl)
    {
        items_.clear();
        for (const std::string &n : names) {
            _FloDirItem it{};
            // Unlike the raw copy in EdlFileKeys, this ends each name with a zero and cuts one
            // that is too long.
            std::snprintf(it.name, sizeof it.name, "%s", n.c_str());
            it.type = static_cast<_FloFileType>(type);
            items_.push_back(it);
        }
        list_ = _FloDirInfo{};
        std::snprintf(list_.path, sizeof list_.path, "%s", "/mnt/usb/usb1/");
        list_.num = 2;
        // An empty first part, then the files. The pointers are taken after the last push_back,
        // because growing items_ could move the records.
        list_.parts[0] = {0, items_.data()};
        list_.parts[1] = {static_cast<int>(items_.size()), items_.data()};
        g_file_cons.p_Cur_Dir_Info = &list_;
        File_Disp_Dir.type = 1;
        file_make_file_disp_data(0);
    }
    // Keys posted into the editor's own pipe since the last call.
    static std::vector<uint16_t> keys() { return file_kit::read_keys_once(); }
    static std::string err_line()
    {
        // Looks the text up by error number, so it gives the plain message. Text with details,
        // such as a line number, has to be read from err_str instead.
        const _DISP_DLG_INFO &d = disp_get_cur_info()->dlg_info;
        if (!d.disp_err || d.err == 0)
            return "<none>";
        return disp_common_get_str_error_msg(d.err);
    }
    std::string read(const std::string &board) const
    {
        // A missing file reads as an empty string, so a test that compares two files also has to
        // check that the text is not empty.
        std::ifstream f(root().at(board));
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    static void at(int mode, int step)
    {
        // Starts in file mode, the opposite of at in EdlFileKeys. A handler that finishes or hands
        // over to the edit console shows it by going back to DM mode.
        keycode_set_cons_mode(CONS_MODE_FILE);
        keycode_set_dlg_mode(mode);
        keycode_set_dlg_step(step);
    }
    // The EDL text of the list in a format, as the save writes it.
    std::string dump(int format, uint16_t first, uint16_t last)
    {
        const std::string path = root().at("/var/tmp/dump.txt");
        FILE *f = std::fopen(path.c_str(), "w");
        // Stays -1 for a format that has no writer here, so the check below reports it instead of
        // returning an empty text as if it were a result.
        int r = -1;
        if (format == 0)
            r = lm_dumpEDL(edl(), f, first, last);
        else if (format == 1)
            r = lm_dumpEDL2744_Alias(edl(), f, first, last,
                                     reinterpret_cast<const char *>(init()->Dev_Data.XjlReel));
        else if (format == 3)
            r = lm_dumpEDL_CMX(edl(), f, first, last);
        std::fclose(f);
        EXPECT_EQ(r, 0);
        return read("/var/tmp/dump.txt");
    }
    // Loads a card file in a format and mode as the load screen does: the
    // copy to the read work file, then one step a pass to the end.
    static void load_card_file(const char *card_path, uint8_t format, uint8_t mode)
    {
        // Format and mode must be in the record before the copy key is handled, since that key
        // starts the load.
        file_load_get_mng_data()->format = format;
        file_load_get_mng_data()->mode = mode;
        ASSERT_EQ(floReqCopy(FLO_KEY_COPY, card_path, "/var/tmp/zekworkr.tmp"), 0);
        at(DLG_MODE_LOAD_EDL, DLG_STEP_LOAD_EDL_PRE_PROC);
        file_load_edl(FLO_KEY_COPY);
        // The step changes when the load ends or fails. The limit of 20 passes keeps a load that
        // never ends from hanging the test.
        for (int i = 0; i < 20 && keycode_get_dlg_step() == DLG_STEP_LOADING_EDL; ++i)
            file_load_edl(FLO_KEY_EDL_LOAD);
    }
    // Runs the save's writing and copy steps.
    void save_run()
    {
        // The first call writes the save and asks for the copy; the dialog then waits for the copy
        // key, and only the second call finishes the save.
        EXPECT_EQ(file_save_edl(FLO_KEY_EDL_SAVE), 0);
        ASSERT_EQ(keycode_get_dlg_step(), DLG_STEP_SAVE_EDL_POST_PROC);
        EXPECT_EQ(keys(), std::vector<uint16_t>{FLO_KEY_COPY}); // no daemon: posted at once
        EXPECT_EQ(file_save_edl(FLO_KEY_COPY), 0);
    }

    _FloUsbInfo usb_{};
    _FloUsbItem usb_item_{};
    _FloDirInfo list_{};
    std::vector<_FloDirItem> items_;
    file_kit::SavedRoot saved_root_;
};

// Each save format writes with its own writer; an unknown code writes the
// editor's own format.
TEST_F(EdlIo, SaveWritesTheRangeAndCopiesItToTheCard)
{
    edits({1, 2, 3});
    card_chosen();
    struct Row {
        int format;
        int as;
        const char *name;
    } rows[] = {{0, 0, "A0.EDL"}, {3, 3, "A3.EDL"}, {9, 0, "A9.EDL"}};
    // Format 9 has no writer of its own, so its file must equal what format 0 writes; as names the
    // format to compare with.
    for (const Row &r : rows) {
        file_save_get_mng_data()->format = static_cast<uint8_t>(r.format);
        std::snprintf(file_save_get_mng_data()->name, 11, "%s", r.name);
        // Edits 1 to 2 of three, so a save that ignored the range would be caught by edit 3 in the
        // file.
        edl_get_edit_num_data()->start = 1;
        edl_get_edit_num_data()->end = 2;
        at(DLG_MODE_SAVE_EDL, DLG_STEP_SAVING_EDL);
        EXPECT_EQ(file_save_edl(0x1234), 0); // other keys are ignored
        EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SAVING_EDL);
        save_run();
        EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM) << r.format;
        EXPECT_EQ(keycode_get_dlg_mode(), 0) << r.format;
        const std::string got = read(std::string("/mnt/usb/usb1/") + r.name);
        // Needed beside the comparison below, because a file that was never copied would read as
        // empty.
        EXPECT_FALSE(got.empty()) << r.format;
        EXPECT_EQ(got, dump(r.as, 1, 2)) << r.format;
    }
}

TEST_F(EdlIo, SaveWithoutACardShowsInternalError)
{
    edits({1});
    file_save_get_mng_data()->format = 0;
    std::snprintf(file_save_get_mng_data()->name, 11, "%s", "X.EDL");
    // Name, format and range are all valid, which leaves the card that was not chosen as the only
    // reason for the error.
    edl_get_edit_num_data()->start = 1;
    edl_get_edit_num_data()->end = 1;
    at(DLG_MODE_SAVE_EDL, DLG_STEP_SAVING_EDL);
    EXPECT_EQ(file_save_edl(FLO_KEY_EDL_SAVE), 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(err_line(), "INTERNAL ERROR");
    EXPECT_TRUE(keys().empty() || keys().back() != FLO_KEY_COPY);
    EXPECT_FALSE(fs::exists(root().at("/mnt/usb/usb1/X.EDL")));
}

// A save over a card file asks once (step 268); letter case does not count.
TEST_F(EdlIo, SaveOverAnExistingFileAsksOnce)
{
    edits({1, 2});
    card_chosen();
    card_files({"abc.edl"});
    file_save_get_mng_data()->format = 0;
    at(DLG_MODE_SAVE_EDL, DLG_STEP_SAVE_ENTER_FILE_NAME);
    txtpad_set_data(0, "");
    EXPECT_EQ(file_save_edl(FILE_KEY_LF), 0); // empty name: nothing
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SAVE_ENTER_FILE_NAME);
    txtpad_set_data(0, "ABC");
    // "ABC" becomes ABC.EDL, which matches abc.edl on the card without regard to case, so the
    // handler asks before going on.
    EXPECT_EQ(file_save_edl(FILE_KEY_LF), 0);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SAVE_ENTER_FILE_NAME_OVERLAP);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FILE);
    // The same key again is the confirmation: the dialog moves to the range steps in the edit
    // console, with the range preset to the whole list, 1 to 2.
    EXPECT_EQ(file_save_edl(FILE_KEY_LF), 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_SAVE_EDL);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SAVE_EDL_START);
    EXPECT_EQ(std::string(file_save_get_mng_data()->name).substr(0, 3), "ABC");
    EXPECT_EQ(edl_get_edit_num_data()->start, 1);
    EXPECT_EQ(edl_get_edit_num_data()->end, 2);
}

TEST_F(EdlIo, SaveNameLengthsByFormat)
{
    struct Row {
        int format;
        int len;
    } rows[] = {{0, 6}, {1, 6}, {2, 8}, {3, 6}, {4, 6}};
    // The limit follows the file type: text files, used by format 2, allow 8 characters and EDL
    // files 6, not counting the extension.
    for (const Row &r : rows) {
        file_save_get_mng_data()->format = static_cast<uint8_t>(r.format);
        EXPECT_EQ(file_get_max_filename_len(r.format == 2 ? FloFileTypeTxt : FloFileTypeEdl), r.len);
    }
}

// The load: the card file reaches the read work file, one edit a pass.
TEST_F(EdlIo, LoadAssemblesTheFileStepByStep)
{
    edits({1, 2});
    // Written from the current list before it is cleared, so the load gets text from the editor's
    // own writer.
    root().write("/mnt/usb/usb1/IN.EDL", dump(0, 1, 2));
    lm_clearList(edl(), 512);
    lm_initEditList(edl(), 512 * sizeof(lm_edit_data));
    ASSERT_EQ(lo_get_edt_cnt(), 0);
    file_load_get_mng_data()->format = 0;
    file_load_get_mng_data()->mode = 0;
    ASSERT_EQ(floReqCopy(FLO_KEY_COPY, "/mnt/usb/usb1/IN.EDL", "/var/tmp/zekworkr.tmp"), 0);
    // Takes out the key the copy request posted. The test feeds the copy key itself below, and the
    // loop must then find nothing but load keys.
    keys();
    at(DLG_MODE_LOAD_EDL, DLG_STEP_LOAD_EDL_PRE_PROC);
    EXPECT_EQ(file_load_edl(0x1234), 0); // only 0xF007 continues
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_LOAD_EDL_PRE_PROC);
    EXPECT_EQ(file_load_edl(FLO_KEY_COPY), 0);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_LOADING_EDL);
    int passes = 0;
    // Each pass runs the key the last call posted. An empty pipe means that the load has ended,
    // and 20 passes are the upper limit if it does not.
    for (std::vector<uint16_t> k = keys(); !k.empty() && passes < 20; k = keys(), ++passes) {
        ASSERT_EQ(k, std::vector<uint16_t>{FLO_KEY_EDL_LOAD});
        file_load_edl(FLO_KEY_EDL_LOAD);
    }
    // One edit a pass makes at least two passes for two edits, so a load done in one go would fail
    // here.
    EXPECT_GE(passes, 2);
    EXPECT_EQ(lo_get_edt_cnt(), 2);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(keycode_get_dlg_mode(), 0);
    EXPECT_EQ(file_load_get_mng_data()->fp, nullptr);
    // The trigger must be set after a finished load; LoaderErrorKeepsTheEditsLoadedSoFar expects
    // the same after one that broke off.
    EXPECT_EQ(g_loIntBackupTrigger, 1);
}

// A load whose step loader fails on the second edit keeps the first,
// runs the whole post-processing and shows the loader's error.
TEST_F(EdlIo, LoaderErrorKeepsTheEditsLoadedSoFar)
{
    edits({1, 2});
    std::string text = dump(0, 1, 2);
    const size_t second = text.find("0002 ");
    ASSERT_NE(second, std::string::npos);
    // Starting 7 characters in leaves the edit number itself readable, and 30 characters replace
    // 30, so the rest of the text keeps its place. The loader therefore reaches edit 2 and fails
    // on its fields.
    text.replace(second + 7, 30, std::string(30, '#')); // the second edit's fields unreadable
    root().write("/mnt/usb/usb1/BAD.EDL", text);
    lm_clearList(edl(), 512);
    lm_initEditList(edl(), 512 * sizeof(lm_edit_data));
    load_card_file("/mnt/usb/usb1/BAD.EDL", 0, 0);
    EXPECT_EQ(lo_get_edt_cnt(), 1);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(err_line(), "ILLEGAL FILE FORMAT");
    EXPECT_EQ(file_load_get_mng_data()->fp, nullptr);
    EXPECT_EQ(g_loIntBackupTrigger, 1);
}

// A CMX list the loader refuses shows on the error line which line and why,
// and loads nothing; one whose reel names were cut to one name loads and
// names both.
TEST_F(EdlIo, CmxLoadShowsTheRefusedLineOrTheMergedReels)
{
    const std::string head = "TITLE: OTHER SYSTEM\r\nFCM: NON-DROP FRAME\r\n";
    // In the second row event 1 is valid, yet nothing is loaded: 12345 is above 9999 and the whole
    // list is refused. In the third row both reel names shorten to their first six characters,
    // Z682_1, so both edits load and the message still appears.
    const struct {
        const char *what;
        std::string text;
        int edits;
        const char *shown;
    } rows[] = {
        {"tabs and an unknown edit mode",
         head + "001\tR1\tVID\tC\t01:00:00:00\t01:00:01:00\t01:00:00:00\t01:00:01:00\r\n", 0,
         "ILLEGAL FILE FORMAT, LINE 3: NO EDIT MODE"},
        {"event number above the edit numbers",
         head + "000001  R1       V     C        01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00\r\n" +
             "012345  R1       V     C        01:00:01:00 01:00:02:00 01:00:01:00 01:00:02:00\r\n",
         0, "ILLEGAL FILE FORMAT, LINE 4: EVENT 012345 OUTSIDE EDIT NUMBERS 1-9999"},
        {"reel names cut to one",
         head + "001  Z682_156 V     C        01:00:00:00 01:00:01:00 01:00:00:00 01:00:01:00\r\n" +
             "002  Z682_157 V     C        01:00:01:00 01:00:02:00 01:00:01:00 01:00:02:00\r\n",
         2, "REELS Z682_156 AND Z682_157 BOTH LOADED AS Z682_1"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        // Clears the message of the row before, which could otherwise be taken for this row's.
        disp_init_info();
        lm_clearList(edl(), 512);
        lm_initEditList(edl(), 512 * sizeof(lm_edit_data));
        root().write("/mnt/usb/usb1/OTHER.EDL", r.text);
        // Format 3 is the CMX one, and mode 2 is the replace that the load dialog reaches with F2
        // and then F1.
        load_card_file("/mnt/usb/usb1/OTHER.EDL", 3, 2);
        EXPECT_EQ(lo_get_edt_cnt(), r.edits);
        EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
        const _DISP_DLG_INFO &d = disp_get_cur_info()->dlg_info;
        EXPECT_EQ(d.disp_err, 1);
        EXPECT_STREQ(d.err_str, r.shown);
        EXPECT_EQ(file_load_get_mng_data()->fp, nullptr);
    }
}

// Assemble with timecode shift and an unmounted recorder loads exactly
// what the plain assemble loads: nothing is shifted.
TEST_F(EdlIo, ShiftWithAnUnmountedRecorderDoesNotShift)
{
    edits({1, 2});
    root().write("/mnt/usb/usb1/S.EDL", dump(0, 1, 2));
    // The file is written before the recorder is unmounted, so both loads read the same text and
    // differ only in the mode.
    dm_set_rec(dm(), LOGID_UNMNT1);
    std::string loaded[2];
    for (int mode : {0, 1}) {
        lm_clearList(edl(), 512);
        lm_initEditList(edl(), 512 * sizeof(lm_edit_data));
        file_load_get_mng_data()->format = 0;
        file_load_get_mng_data()->mode = static_cast<uint8_t>(mode);
        ASSERT_EQ(floReqCopy(FLO_KEY_COPY, "/mnt/usb/usb1/S.EDL", "/var/tmp/zekworkr.tmp"), 0);
        at(DLG_MODE_LOAD_EDL, DLG_STEP_LOAD_EDL_PRE_PROC);
        file_load_edl(FLO_KEY_COPY);
        for (int i = 0; i < 20 && keycode_get_dlg_step() == DLG_STEP_LOADING_EDL; ++i)
            file_load_edl(FLO_KEY_EDL_LOAD);
        ASSERT_EQ(lo_get_edt_cnt(), 2) << mode;
        // No recorder reel name is filled in for either mode, so mode 1 has no reel to shift for
        // and must give the same list as mode 0.
        EXPECT_EQ(file_load_get_mng_data()->info.assemble.recorderReelName[0], 0) << mode;
        loaded[mode] = dump(0, 1, 2);
    }
    EXPECT_EQ(loaded[1], loaded[0]);
}

TEST_F(EdlIo, LoadOfAFileThatIsNoEdlShowsIllegalFileFormat)
{
    root().write("/var/tmp/zekworkr.tmp", "");
    // The format is unknown, so the load must fail on the copy key itself: no load key is fed and
    // the console is already back in DM mode.
    file_load_get_mng_data()->format = 7; // no such format
    ASSERT_EQ(floReqCopy(FLO_KEY_COPY, "/var/tmp/zekworkr.tmp", "/var/tmp/zekworkr.tmp"), 0);
    at(DLG_MODE_LOAD_EDL, DLG_STEP_LOAD_EDL_PRE_PROC);
    EXPECT_EQ(file_load_edl(FLO_KEY_COPY), 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(err_line(), "ILLEGAL FILE FORMAT");
    EXPECT_EQ(file_load_get_mng_data()->fp, nullptr);
}

TEST_F(EdlIo, AllStopDuringTheCopyLeavesWithoutLoading)
{
    // Only the waiting steps are set and no copy is requested. The stop key must end both dialogs
    // from there without the copy key ever coming.
    at(DLG_MODE_LOAD_EDL, DLG_STEP_LOAD_EDL_PRE_PROC);
    EXPECT_EQ(file_load_edl(FILE_KEY_ALL_STOP), 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(keycode_get_dlg_mode(), 0);
    at(DLG_MODE_SAVE_EDL, DLG_STEP_SAVE_EDL_POST_PROC);
    EXPECT_EQ(file_save_edl(FILE_KEY_ALL_STOP), 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
}

// Format 5 with a pull-down setting of 5 or more loads the edits and skips
// the pull-down with a message.
TEST_F(EdlIo, PullDownSettingOutOfRangeIsSkipped)
{
    edits({1});
    // Format 5 reads the same text that format 1 writes, so the format 1 writer supplies the file.
    root().write("/mnt/usb/usb1/P.EDL", dump(1, 1, 1));
    lm_clearList(edl(), 512);
    lm_initEditList(edl(), 512 * sizeof(lm_edit_data));
    // 5 is the first value out of range. The edit must still load, because the setting is looked
    // at only after the last load pass.
    zek_init_set_edl_pull_down(init(), 5);
    file_load_get_mng_data()->format = 5;
    file_load_get_mng_data()->mode = 0;
    ASSERT_EQ(floReqCopy(FLO_KEY_COPY, "/mnt/usb/usb1/P.EDL", "/var/tmp/zekworkr.tmp"), 0);
    at(DLG_MODE_LOAD_EDL, DLG_STEP_LOAD_EDL_PRE_PROC);
    // Capturing starts before the first handler call and stops after the last pass, since the
    // message can come from whichever call finishes the load.
    testing::internal::CaptureStderr();
    file_load_edl(FLO_KEY_COPY);
    for (int i = 0; i < 20 && keycode_get_dlg_step() == DLG_STEP_LOADING_EDL; ++i)
        file_load_edl(FLO_KEY_EDL_LOAD);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[file_finish_load_edl]:Pull Down Value Error = 5"), std::string::npos) << err;
    EXPECT_EQ(lo_get_edt_cnt(), 1);
    // The skipped pull-down is reported on stderr only; the operator's error line stays empty.
    EXPECT_EQ(err_line(), "<none>");
}

TEST_F(EdlIo, MergeTakesTheChosenEdlAndTheWholeRange)
{
    edits({3, 4, 5});
    card_files({"EDL2"}, FloFileTypeEdlDir);
    at(DLG_MODE_MERGE_EDL, DLG_STEP_MERGE_EDL_SEL);
    EXPECT_EQ(file_merge_edl(FILE_KEY_ENTER), 0);
    EXPECT_STREQ(file_get_tmp_edl(), "EDL2");
    // The range is preset from the current list, 3 to 5, and not from the EDL chosen as the
    // target.
    EXPECT_EQ(edl_get_edit_num_data()->start, 3);
    EXPECT_EQ(edl_get_edit_num_data()->end, 5);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_MERGE_EDL);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_MERGE_EDL_START);
    at(DLG_MODE_MERGE_EDL, DLG_STEP_MERGE_EDL_SEL);
    EXPECT_EQ(file_merge_edl(FILE_KEY_RET), 0);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_LM_MAIN);
}

TEST_F(EdlIo, MergeListsTheProjectsEdls)
{
    // Each EDL folder with its info file and its list image.
    for (const char *e : {"E1", "E2"}) {
        const std::string dir = std::string("/mnt/data/PROJ/P1/") + e + "/";
        // A record of 50 bytes with the name at the start and zeros after it; replacing two bytes
        // with two keeps the length.
        std::string info(50, '\0');
        info.replace(0, std::strlen(e), e);
        root().write(dir + "edlinf", info);
        root().write(dir + "internal_edl", std::string(64, '\0'));
    }
    file_set_cur_proj_edl("P1", "E1");
    // The mask leaves the current EDL out of the listing, so of E1 and E2 only E2 can be chosen as
    // a merge target.
    file_set_scan_mask_dir("E1");
    ASSERT_EQ(floReqScanDir(FLO_KEY_DIR_SCAN, "/mnt/data/PROJ/P1/", FloFileTypeEdlDir), 0);
    at(DLG_MODE_MERGE_EDL, DLG_STEP_SCAN_DIR);
    EXPECT_EQ(file_merge_edl(0x1234), 0);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SCAN_DIR);
    EXPECT_EQ(file_merge_edl(FLO_KEY_DIR_SCAN), 0);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_MERGE_EDL_SEL);
    // Type 0 goes with the project's own folders, while a card listing uses type 1.
    EXPECT_EQ(File_Disp_Dir.type, 0);
    ASSERT_NE(file_get_cur_dir(), nullptr);
    EXPECT_STREQ(file_get_cur_dir()->name, "E2");
    // The mask and the current project are globals set by this test alone, so it clears them
    // itself.
    file_clr_mask_dir();
    file_set_cur_proj_edl("", "");
}

TEST_F(EdlIo, ChoosingAnEdlOnTheCardOpensTheFormatChoice)
{
    card_files({"ONE.EDL"});
    // ENTER on a file only passes the dialog to the edit console at the format step; nothing is
    // copied until the mode has been chosen there as well.
    at(DLG_MODE_LOAD_EDL, DLG_STEP_SEL_EDL);
    EXPECT_EQ(file_load_edl(FILE_KEY_ENTER), 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_LOAD_EDL);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_LOAD_EDL_SEL_FRMT);
}

// Save: the card's files of the save's type are listed (local scan, no
// daemon) and the text pad starts with the name on the cursor line; a
// printable save lists text files and names up to 8 characters with "TXT".
TEST_F(EdlIo, SaveListsTheCardAndNamesTheFile)
{
    // One file of each type is on the card, so a count of 1 in each row proves that the scan was
    // limited to the type of the save format.
    root().write("/mnt/usb/usb1/ABC.EDL", "x");
    root().write("/mnt/usb/usb1/NOTES.TXT", "x");
    card_chosen();
    // The typed names are longer than allowed: ABCDEFGHIJ is cut to 6 characters and LONGNAME9 to
    // 8, and then the extension of the type is added.
    struct Row {
        int format;
        const char *listed;
        const char *typed;
        const char *name;
    } rows[] = {{0, "ABC.EDL", "ABCDEFGHIJ", "ABCDEF.EDL"}, {2, "NOTES.TXT", "LONGNAME9", "LONGNAME.TXT"}};
    for (const Row &r : rows) {
        file_save_get_mng_data()->format = static_cast<uint8_t>(r.format);
        at(DLG_MODE_SAVE_EDL, DLG_STEP_SEL_USB_DEV);
        file_save_edl(FILE_KEY_ENTER);
        ASSERT_EQ(keys(), std::vector<uint16_t>{FLO_KEY_DIR_SCAN}) << r.format;
        file_save_edl(FLO_KEY_DIR_SCAN);
        ASSERT_EQ(keycode_get_dlg_step(), DLG_STEP_SAVE_ENTER_FILE_NAME) << r.format;
        EXPECT_EQ(file_get_list_data_cnt(), 1) << r.format;
        ASSERT_NE(file_get_cur_dir(), nullptr);
        EXPECT_STREQ(file_get_cur_dir()->name, r.listed);
        char pad[90] = {};
        txtpad_get_data(0, pad);
        // The pad starts with the listed name up to the dot, ABC or NOTES, because the extension
        // is added again when the name is accepted.
        EXPECT_EQ(std::string(pad), std::string(r.listed).substr(0, std::string(r.listed).find('.')));
        txtpad_set_data(0, r.typed);
        file_save_edl(FILE_KEY_LF);
        // The cut name matches no file on the card, so the dialog goes straight to the range
        // without the overwrite question.
        EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SAVE_EDL_START) << r.format;
        EXPECT_STREQ(file_save_get_mng_data()->name, r.name);
    }
}

TEST_F(EdlIo, DeviceChoiceScansForTheSaveFileType)
{
    card_chosen();
    struct Row {
        int mode;
        int format;
    } rows[] = {{DLG_MODE_LOAD_EDL, 2}, {DLG_MODE_SAVE_EDL, 0}, {DLG_MODE_SAVE_EDL, 2}};
    // The three rows must behave alike: the choice of a card is followed by a scan request in the
    // load dialog as well as in the save dialog, for either save format.
    for (const Row &r : rows) {
        file_save_get_mng_data()->format = static_cast<uint8_t>(r.format);
        at(r.mode, DLG_STEP_SEL_USB_DEV);
        r.mode == DLG_MODE_LOAD_EDL ? file_load_edl(FILE_KEY_ENTER) : file_save_edl(FILE_KEY_ENTER);
        EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SCAN_DIR_FR_DEV);
        EXPECT_EQ(File_Disp_Dir.type, 1);
        EXPECT_EQ(File_Disp_Dir.dev, 1);
        EXPECT_EQ(keys(), std::vector<uint16_t>{FLO_KEY_DIR_SCAN});
    }
    at(DLG_MODE_LOAD_EDL, DLG_STEP_SEL_USB_DEV);
    // Leaving the device choice goes back to the main list dialog instead of starting a scan.
    file_load_edl(FILE_KEY_RET);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_LM_MAIN);
}

} // namespace
