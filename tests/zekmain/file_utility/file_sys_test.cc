// The system-file screens of the file console: loading the initial-condition
// and setup files from a card folder (values held to their limits before
// they are taken over), saving them with the chosen save areas, and the ways
// back to the console that opened the screen.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/zekmain/file_utility/odd_card_file.h"
#include "tests/zekmain/support/file_cons_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/file_utility/file_sys.h"
#include "zekmain/file_utility/fu_InitAuxSetup.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/setup_console/setup_console.h"
#include "zekmain/system/zek_sys_svc.h"

namespace {

using file_cons_kit::FileConsFixture;

// Runs the file console in the test's own process. Key presses move the dialog to a waiting step
// at once, and play_keys() then lets the answers arrive that finish it, so tests can look at the
// state in between.
class SysFile : public FileConsFixture {
protected:
    void SetUp() override
    {
        FileConsFixture::SetUp();
        // The frame rate is a global that outlives the test, so it is kept here and put back in
        // TearDown().
        saved_rate_ = g_zek_frame_rate;
        g_zek_frame_rate = TC_TYPE_30ND;
        // The current records are shared by the whole process. Resetting them first keeps values
        // loaded by one test out of the next; FrameCtrlMode is set after this, as the reset would
        // otherwise come later and could undo it.
        zek_init_data_init(zek_init_get_cur_init_data(), 1);
        zek_auxsetup_data_init(zek_auxsetup_get_cur_auxsetup_data());
        zek_setup_data_init(zek_setup_get_cur_setup_data());
        zek_init_get_cur_init_data()->Sys_Data.FrameCtrlMode = 1;
        *keycode_initmod_hndl_file_save_area_get() = 0x7FF;
        *keycode_stupmod_hndl_file_save_area_get() = 0x7F;
        // A current project and EDL: no project screen under the file screen.
        file_set_cur_proj("PROJ");
        file_set_cur_edl("EDL");
        root.mkdirs("/mnt/usb/usb1/D/ZEK");
    }
    // Undoes this class's own state first and calls the base class last, the reverse of SetUp().
    void TearDown() override
    {
        file_clr_cur_proj();
        file_clr_cur_edl();
        g_zek_frame_rate = saved_rate_;
        FileConsFixture::TearDown();
    }

    // Writes a settings file onto the card from the given records.
    void card_file(const char *board, const _ZEK_INIT_DATA *init, const _ZEK_AUXSETUP_DATA *aux,
                   const _ZEK_SETUP_DATA *stup, uint32_t mask)
    {
        // The console works with board paths such as /mnt/usb/usb1, but the writer opens the file
        // directly and needs the path below the test's root.
        const std::string real = root.path() + board;
        ASSERT_EQ(fu_saveInitAuxSetupFile(real.c_str(), init, aux, stup, "Mon Jan  5 10:00:00 2026", "MODEL",
                                          "V1.00", mask),
                  0);
    }

    // From the card list to the file list of /mnt/usb/usb1/D/ZEK/.
    void to_file_list(int mode)
    {
        // The steps are asserted one by one, so a failure names the stage that went wrong. A
        // failed ASSERT leaves only this helper, not the test that called it.
        file_sys_main(mode, 1);
        ASSERT_EQ(keycode_get_cons_mode(), CONS_MODE_FILE);
        ASSERT_EQ(keycode_get_dlg_mode(), mode);
        play_keys();
        ASSERT_EQ(keycode_get_dlg_step(), DLG_STEP_SEL_USB_DEV);
        // The place of the card in the device list is not assumed. The loop steps down until the
        // path matches, and ends after eight presses or when no device is selected.
        for (int i = 0; i < 8 && file_get_cur_usb() && std::string(file_get_cur_usb()->path) != "/mnt/usb/usb1/"; i++)
            press(FILE_KEY_DOWN);
        ASSERT_NE(file_get_cur_usb(), nullptr);
        ASSERT_STREQ(file_get_cur_usb()->path, "/mnt/usb/usb1/");
        press(FILE_KEY_ENTER);
        ASSERT_EQ(keycode_get_dlg_step(), DLG_STEP_SCAN_DIR_FR_DEV);
        play_keys();
        ASSERT_EQ(keycode_get_dlg_step(), DLG_STEP_SEL_DIR);
        ASSERT_EQ(line(1), "D");
        // ENTER on D goes straight to D/ZEK/, the only place from which settings files are listed
        // here.
        press(FILE_KEY_ENTER);
        ASSERT_EQ(keycode_get_dlg_step(), DLG_STEP_SCAN_FILE_FR_DIR);
        play_keys();
        ASSERT_STREQ(file_get_dir_info()->path, "/mnt/usb/usb1/D/ZEK/");
        // The parent entry takes the first line, so tests press DOWN once to reach the first file.
        ASSERT_EQ(line(1), "PARENT DIRECTORY");
    }

    int saved_rate_ = 0;
};

// Loads a file with odd values through the screen, where the limits must be applied between
// reading the work file and changing the current record.
TEST_F(SysFile, InitialConditionLoadedFromACardIsCheckedFirst)
{
    _ZEK_INIT_DATA *cur = zek_init_get_cur_init_data();
    cur->Sys_Data.ReactionTime = 4;
    static _ZEK_INIT_DATA file;
    ASSERT_TRUE(odd_card_file::write(root.path() + "/mnt/usb/usb1/D/ZEK/SYS1.EIS", &file, cur,
                                     zek_auxsetup_get_cur_auxsetup_data()));

    to_file_list(DLG_MODE_LOAD_INIT);
    ASSERT_EQ(keycode_get_dlg_step(), DLG_STEP_SEL_SYS);
    press(FILE_KEY_DOWN);
    ASSERT_EQ(line(2), "SYS1.EIS");
    press(FILE_KEY_ENTER);
    // At this point the copy from the card has only been requested. The values are compared after
    // play_keys() has let it finish.
    ASSERT_EQ(keycode_get_dlg_step(), DLG_STEP_LOADING_SYS);
    play_keys();

    odd_card_file::expect_taken_over(cur, file, 4);
    // Back to the edit console; the work file read and left.
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    // Dialog mode 0 means no dialog is left open, in contrast to leaving with RETURN, which goes
    // back to the console that opened the screen.
    EXPECT_EQ(keycode_get_dlg_mode(), 0);
    EXPECT_EQ(file_get_name_follow_cur(), std::string("SYS1.EIS"));
}

// The file mixes a refused value, 31, with a valid 7 and a flipped beep flag, so the limits and
// the takeover are seen in one load. The flag is inverted because an equal value would prove
// nothing.
TEST_F(SysFile, SetupLoadTakesOnlyTheSetupRecord)
{
    _ZEK_SETUP_DATA *cur = zek_setup_get_cur_setup_data();
    static _ZEK_SETUP_DATA file;
    static _ZEK_INIT_DATA init_before;
    // A copy of the whole init record, compared byte for byte after the load to show that a setup
    // file leaves it alone.
    zek_init_cpy_init_data(&init_before, zek_init_get_cur_init_data());
    zek_setup_cpy_setup_data(&file, cur);
    const uint8_t old_vpos = cur->super_impose.vertical_position;
    file.super_impose.vertical_position = 31; // out of range
    file.super_impose.horizontal_position = 7;
    file.ctrl_pnl.comp_beep = cur->ctrl_pnl.comp_beep ? 0 : 1;
    card_file("/mnt/usb/usb1/D/ZEK/PANEL.EST", nullptr, nullptr, &file, FU_SEG_SETUP_ALL);

    to_file_list(DLG_MODE_LOAD_STUP);
    press(FILE_KEY_DOWN);
    // The second ENTER key starts the load just as FILE_KEY_ENTER does in the other tests.
    press(FILE_KEY_ENTER2);
    play_keys();
    EXPECT_EQ(cur->super_impose.vertical_position, old_vpos);
    EXPECT_EQ(cur->super_impose.horizontal_position, 7);
    EXPECT_EQ(cur->ctrl_pnl.comp_beep, file.ctrl_pnl.comp_beep);
    EXPECT_EQ(std::memcmp(zek_init_get_cur_init_data(), &init_before, sizeof init_before), 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
}

TEST_F(SysFile, ParentEntryListsTheFolderAgain)
{
    to_file_list(DLG_MODE_LOAD_INIT);
    press(FILE_KEY_ENTER); // on the parent entry
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SCAN_DIR_FR_FILE);
    play_keys();
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SEL_DIR);
    EXPECT_STREQ(file_get_dir_info()->path, "/mnt/usb/usb1/");
}

TEST_F(SysFile, FailedCopyStaysAtTheFileList)
{
    card_file("/mnt/usb/usb1/D/ZEK/GONE.EIS", zek_init_get_cur_init_data(), nullptr, nullptr, FU_SEG_SYS);
    to_file_list(DLG_MODE_LOAD_INIT);
    press(FILE_KEY_DOWN);
    // The file must exist while the folder is listed and be gone before ENTER. That way it can be
    // selected, and the copy is what fails.
    std::remove((root.path() + "/mnt/usb/usb1/D/ZEK/GONE.EIS").c_str());
    press(FILE_KEY_ENTER);
    play_keys();
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FILE);
    // The dialog returns from the loading step to the list, so another file can be chosen, and an
    // error line is shown.
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SEL_SYS);
    EXPECT_NE(err_line(), "<none>");
}

// Leaving without loading or saving goes back to the console that opened the screen: the initial
// console for the INIT modes, the setup console for the STUP modes, each at step 0.
TEST_F(SysFile, ReturnLeavesForTheOpeningConsole)
{
    struct Row {
        int mode;
        int back;
    };
    for (const Row r : {Row{DLG_MODE_LOAD_INIT, DLG_MODE_INITIAL}, Row{DLG_MODE_SAVE_INIT, DLG_MODE_INITIAL},
                        Row{DLG_MODE_LOAD_STUP, DLG_MODE_SETUP}, Row{DLG_MODE_SAVE_STUP, DLG_MODE_SETUP}}) {
        to_file_list(r.mode);
        // The save screens open the text pad on reaching the file list, so it is closed here
        // before the abort. The load screens have none open.
        if (r.mode == DLG_MODE_SAVE_INIT || r.mode == DLG_MODE_SAVE_STUP)
            txtpad_end();
        file_sys_abort(r.mode);
        EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM) << r.mode;
        EXPECT_EQ(keycode_get_dlg_mode(), r.back) << r.mode;
        EXPECT_EQ(keycode_get_dlg_step(), 0) << r.mode;
    }
}

// There is no play_keys() between ENTER and RETURN, so the copy is still outstanding when the
// screen is left. The request code staying at copy shows that leaving doesn't cancel it.
TEST_F(SysFile, ReturnWhileCopyingLeavesTheCopyRunning)
{
    card_file("/mnt/usb/usb1/D/ZEK/SYS1.EIS", zek_init_get_cur_init_data(), nullptr, nullptr, FU_SEG_SYS);
    to_file_list(DLG_MODE_LOAD_INIT);
    press(FILE_KEY_DOWN);
    press(FILE_KEY_ENTER);
    ASSERT_EQ(keycode_get_dlg_step(), DLG_STEP_LOADING_SYS);
    press(FILE_KEY_RET);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_INITIAL);
    EXPECT_EQ(g_FloProcInfo.reqCode, FloReqCodeCopy);
}

TEST_F(SysFile, ProjectScreenResumesAfterAnAbort)
{
    file_clr_cur_proj();
    file_clr_cur_edl();
    root.mkdirs("/mnt/data/user/root/PROJ");
    // The modes are set by hand instead of going through to_file_list(), so the key queue holds
    // only what the abort itself posts.
    keycode_set_cons_mode(CONS_MODE_FILE);
    keycode_set_dlg_mode(DLG_MODE_LOAD_STUP);
    file_sys_abort(DLG_MODE_LOAD_STUP);
    // Without a current project the project screen lies below, so the console stays in file mode
    // while the dialog mode still becomes that of the setup console.
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FILE);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_SETUP);
    EXPECT_EQ(keys(), std::vector<uint16_t>{FLO_KEY_DIR_SCAN}); // the project list asked for again
}

TEST_F(SysFile, SavedSetupAreasLoadBack)
{
    *keycode_stupmod_hndl_file_save_area_get() = 0x20; // superimpose only
    _ZEK_SETUP_DATA *cur = zek_setup_get_cur_setup_data();
    cur->super_impose.vertical_position = 9;
    // Lies outside the chosen area. It gives the current record a value that must be missing from
    // the saved file.
    cur->vqe_ctrl.control = 3;
    to_file_list(DLG_MODE_SAVE_STUP);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SAVE_ENTER_FILE_NAME);
    EXPECT_EQ(TxtpadUseStat, 1);
    type_name("mine");
    press(FILE_KEY_LF);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SAVING_SYS);
    play_keys();
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    // The typed name has no extension; the screen adds .EST for setup files and .EIS for initial
    // conditions.
    const std::string text = root.read("/mnt/usb/usb1/D/ZEK/mine.EST");
    EXPECT_NE(text.find("EditingControl"), std::string::npos);
    // The save time is the ctime text with its line feed, so the end tag
    // stands at the start of the next line.
    const size_t open = text.find("<FileInfo>\n<TimeCreation>");
    ASSERT_NE(open, std::string::npos) << text.substr(0, 200);
    // A ctime text has 24 characters before its line feed, so the 17 characters from offset 24 are
    // the line feed, the 15 of the end tag and the line feed after it.
    const size_t value = open + std::strlen("<FileInfo>\n<TimeCreation>");
    EXPECT_EQ(text.substr(value + 24, 17), "\n</TimeCreation>\n") << text.substr(0, 200);
    static _ZEK_SETUP_DATA back;
    // Zeroed so that an area missing from the file reads as 0, which the check on vqe_ctrl.control
    // relies on.
    std::memset(&back, 0, sizeof back);
    FILE *f = std::fopen((root.path() + "/mnt/usb/usb1/D/ZEK/mine.EST").c_str(), "r");
    ASSERT_NE(f, nullptr);
    char t[30] = {}, m[30] = {}, v[30] = {};
    fu_loadInitAuxSetup(f, nullptr, nullptr, &back, t, m, v);
    std::fclose(f);
    EXPECT_EQ(back.super_impose.vertical_position, 9);
    EXPECT_EQ(back.vqe_ctrl.control, 0) << "an area not chosen is not written";
    EXPECT_EQ(std::strlen(t), 24u) << "the line feed is not part of the time read back";
    // The model and version come from the editor's version text.
    const std::string version = zekSysVersionString();
    // The model is the text up to the first blank. The version starts two characters after that
    // blank's position, skipping one more character, and is held to 29 so that it fits the 30-byte
    // buffer with its terminator.
    EXPECT_EQ(std::string(m), version.substr(0, version.find(' ')));
    EXPECT_EQ(std::string(v), version.substr(version.find(' ') + 2, 29));
}

// The first LF finds the name taken and only changes the step, leaving the file as it was. The
// second LF is the confirmation and starts the save.
TEST_F(SysFile, SavingOntoAnExistingNameAsksOnce)
{
    root.write("/mnt/usb/usb1/D/ZEK/OLD.EIS", "old");
    to_file_list(DLG_MODE_SAVE_INIT);
    type_name("OLD");
    press(FILE_KEY_LF);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SAVE_ENTER_FILE_NAME_OVERLAP);
    EXPECT_EQ(root.read("/mnt/usb/usb1/D/ZEK/OLD.EIS"), "old");
    press(FILE_KEY_LF);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SAVING_SYS);
    play_keys();
    EXPECT_NE(root.read("/mnt/usb/usb1/D/ZEK/OLD.EIS").find("EditingControl"), std::string::npos);
}

TEST_F(SysFile, FailedWriteLeavesTheCardFileWhole)
{
    root.write("/mnt/usb/usb1/D/ZEK/OLD.EIS", "old");
    // The work file cannot be written beside its place.
    root.mkdirs("/var/tmp/zekworkw.tmp.new");
    to_file_list(DLG_MODE_SAVE_INIT);
    type_name("OLD");
    press(FILE_KEY_LF);
    // Capturing starts only now because the first LF just asks about the existing name; the write
    // is attempted on the second.
    testing::internal::CaptureStderr();
    press(FILE_KEY_LF);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("write of /var/tmp/zekworkw.tmp failed"), std::string::npos) << err;
    EXPECT_NE(keycode_get_dlg_step(), DLG_STEP_SAVING_SYS);
    // An empty queue shows that no copy to the card was requested after the failed write, which is
    // why the old content is still there.
    EXPECT_TRUE(keys().empty());
    EXPECT_EQ(root.read("/mnt/usb/usb1/D/ZEK/OLD.EIS"), "old");
    EXPECT_NE(err_line(), "<none>");
}

} // namespace
