// The file operations dialog over real lists: the request layer runs with
// the file-daemon link down, so directories are made, renamed and deleted
// on the temporary board root and the completion keys come back through the
// internal pipe, as they do on the board without the daemon.
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/zekmain/support/file_cons_kit.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/dsp_if/dsp_if.h"

namespace {

using file_cons_kit::FileConsFixture;

// Ends in a slash, so names can be appended directly, as in kProj + "XYZ/projinf".
const char *const kProj = "/mnt/data/user/root/PROJ/";

// Each list helper sets the dialog mode and step before it scans. The file operation saves that
// pair when it starts and returns to it at the end, so a test that skips this has no known place
// to come back to.
class FileOp : public FileConsFixture {
protected:
    void make_project(const char *name)
    {
        // The folder must exist first, because new_proj_pst_prc then puts the project's info file
        // into it. Here a result other than 0 means success.
        root.mkdirs(std::string(kProj) + name);
        ASSERT_NE(new_proj_pst_prc(name, ""), 0);
    }
    // The project list, as the project screen shows it.
    void project_list()
    {
        keycode_set_dlg_mode(DLG_MODE_PROJ);
        keycode_set_dlg_step(DLG_STEP_SEL_PROJ);
        ASSERT_EQ(scan(kProj, 0, FloFileTypeProjDir), FILE_SCAN_DONE);
    }
    // A directory list on the card.
    void card_dirs()
    {
        keycode_set_dlg_mode(DLG_MODE_GAP);
        keycode_set_dlg_step(DLG_STEP_SEL_DIR);
        ASSERT_EQ(scan("/mnt/usb/usb1/", 0), FILE_SCAN_DONE);
    }
    void cursor_on(const char *name)
    {
        // Lines count from 1. The cursor is placed directly, without key presses, so no dialog
        // step changes on the way.
        for (int k = 1; k <= 32; k++)
            if (line(k) == name) {
                File_Disp_Dir.cur_pos = k;
                return;
            }
        FAIL() << name << " not listed";
    }
    std::string cur_name() const
    {
        // There may be no entry under the cursor, and a std::string must not be built from a null
        // pointer.
        const char *n = file_get_cur_filename();
        return n ? n : "<none>";
    }
};

TEST_F(FileOp, OtherFunctionKeysDoNothing)
{
    // The result tells whether the key was taken: 0 here leaves the list dialog as it was, and 1
    // in the next test means an operation has started.
    card_dirs();
    for (uint16_t key :
         {static_cast<uint16_t>(FILE_KEY_F4), static_cast<uint16_t>(0x1057), static_cast<uint16_t>(FILE_KEY_ENTER)})
        EXPECT_EQ(file_op_set_dlg(key), 0);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_GAP);
}

TEST_F(FileOp, NewDirectoryMadeAndCursorFollowsIt)
{
    // The two folders sort on either side of the new one. The cursor therefore has to find MID_DIR
    // in the middle of the new list; staying on the first line would give AAA.
    root.mkdirs("/mnt/usb/usb1/AAA");
    root.mkdirs("/mnt/usb/usb1/ZZZ");
    card_dirs();
    ASSERT_EQ(file_op_set_dlg(FILE_KEY_F1), 1);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_FILE_OP);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_FILE_OP_NEW_DIR);
    EXPECT_EQ(disp_get_func(), 0u);
    EXPECT_EQ(txtpad_get_data_cnt_max(), 8u);
    // The space is stored as an underscore, so "MID DIR" becomes the folder MID_DIR. Its seven
    // characters fit the limit of eight.
    type_name("MID DIR");
    press(FILE_KEY_LF);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_FILE_OP_MAKING_DIR);
    play_keys();
    EXPECT_TRUE(is_dir("/mnt/usb/usb1/MID_DIR"));
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_GAP);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SEL_DIR);
    EXPECT_EQ(cur_name(), "MID_DIR");
    // The function number is 0 while the name is typed, and comes back to suit the list returned
    // to: 172 here, 174 for projects and 175 for EDLs.
    EXPECT_EQ(disp_get_func(), 172u);
    EXPECT_EQ(File_Disp_Dir.data_cnt, 3);
}

TEST_F(FileOp, CarriageReturnLeavesTheNameStep)
{
    card_dirs();
    file_op_set_dlg(FILE_KEY_F1);
    press(FILE_KEY_CR);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_GAP);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SEL_DIR);
    EXPECT_TRUE(keys().empty());
}

TEST_F(FileOp, EmptyNameDoesNothing)
{
    card_dirs();
    file_op_set_dlg(FILE_KEY_F1);
    // An empty name must neither leave the step nor queue a request.
    type_name("");
    press(FILE_KEY_LF);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_FILE_OP_NEW_DIR);
    EXPECT_TRUE(keys().empty());
}

TEST_F(FileOp, ProjectNameNotUniqueCreatesNothing)
{
    make_project("ABC");
    project_list();
    file_op_set_dlg(FILE_KEY_F1);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_FILE_OP_NEW_PROJ);
    // The name is compared with the listed projects before any request is made, so the step stays,
    // the warning shows and the queue is empty.
    type_name("ABC");
    press(FILE_KEY_LF);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_FILE_OP_NEW_PROJ);
    EXPECT_EQ(snd_msg(), DISP_DLG_SECOND_MSG_OVERLAP_PROJ);
    EXPECT_STREQ(disp_common_get_str_dlg_second_msg(snd_msg()), "WARNING! PROJECT NAME IS NOT UNIQUE");
    EXPECT_TRUE(keys().empty());
    // Typing clears the warning.
    press('X');
    EXPECT_EQ(snd_msg(), 0);
}

TEST_F(FileOp, NewProjectGetsItsInfoFile)
{
    make_project("ABC");
    project_list();
    file_op_set_dlg(FILE_KEY_F1);
    type_name("XYZ");
    press(FILE_KEY_LF);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_FILE_OP_MAKING_PROJ);
    // The name is held here while the folder is being made, as the info file is written only after
    // the completion key has been played.
    EXPECT_STREQ(file_get_tmp_proj(), "XYZ");
    play_keys();
    std::string info = root.read(std::string(kProj) + "XYZ/projinf");
    ASSERT_EQ(info.size(), 50u);
    // The name stands at the start of the info file and ends in a zero byte. The explicit length 4
    // brings that zero into the comparison.
    EXPECT_EQ(info.substr(0, 4), std::string("XYZ\0", 4));
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_PROJ);
    EXPECT_EQ(cur_name(), "XYZ");
    EXPECT_EQ(disp_get_func(), 174u);
}

TEST_F(FileOp, NewEdlGetsAnEmptyImageAndIsListed)
{
    make_project("P1");
    // The EDL is made inside the current project, so that has to be set before the operation
    // starts.
    file_set_cur_proj("P1");
    keycode_set_dlg_mode(DLG_MODE_EDL);
    keycode_set_dlg_step(DLG_STEP_SEL_EDL);
    ASSERT_EQ(scan("/mnt/data/user/root/PROJ/P1/", 0, FloFileTypeEdlDir), FILE_SCAN_DONE);
    file_op_set_dlg(FILE_KEY_F1);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_FILE_OP_NEW_EDL);
    type_name("E1");
    press(FILE_KEY_LF);
    play_keys();
    EXPECT_TRUE(root.exists(std::string(kProj) + "P1/E1/internal_edl"));
    EXPECT_TRUE(root.exists(std::string(kProj) + "P1/E1/edlinf"));
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_EDL);
    EXPECT_EQ(cur_name(), "E1");
    EXPECT_EQ(disp_get_func(), 175u);
}

TEST_F(FileOp, FailedMakeShowsTheResultText)
{
    card_dirs();
    // Made after the scan, so the list does not show it and the name passes the check. The failure
    // then comes from making the folder, which already exists.
    root.mkdirs("/mnt/usb/usb1/HIDDEN");
    file_op_set_dlg(FILE_KEY_F1);
    type_name("HIDDEN");
    press(FILE_KEY_LF);
    // The completion key is taken off the queue and handed in by hand. This allows the error to be
    // checked both before and after keycode_file_mod_post_disp, which must not wipe it.
    std::vector<uint16_t> ks = keys();
    ASSERT_EQ(ks, std::vector<uint16_t>{FLO_KEY_MAKE_DIR});
    keycode_file_mod_init();
    keycode_file_mod(FLO_KEY_MAKE_DIR, DLG_MODE_FILE_OP, 0);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_FILE_OP_NEW_DIR);
    EXPECT_EQ(err_line(), file_err_res_text(EEXIST));
    keycode_file_mod_post_disp();
    EXPECT_EQ(err_line(), file_err_res_text(EEXIST)) << "kept for the rest of the key";
    EXPECT_EQ(TxtpadUseStat, 1);
}

TEST_F(FileOp, ReturnKeyWhileMakingCancels)
{
    card_dirs();
    file_op_set_dlg(FILE_KEY_F1);
    type_name("NEW");
    press(FILE_KEY_LF);
    // Drops the completion key, so the dialog is still at the making step when RET arrives.
    keys();
    press(FILE_KEY_RET);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_GAP);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SEL_DIR);
}

TEST_F(FileOp, NewInAFolderThatAllowsNoMore)
{
    card_dirs();
    // The bit is set by hand on the scanned folder. F1 must then report the limit and never enter
    // the file operation mode.
    file_get_dir_info()->attr |= FloAttrDisCreateDirBit;
    file_op_set_dlg(FILE_KEY_F1);
    EXPECT_EQ(err_line(), "DIRECTORY REACHED UPPER LIMIT");
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_GAP);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SEL_DIR);
}

TEST_F(FileOp, DeleteFileOnCard)
{
    root.write("/mnt/usb/usb1/F.EDF", "f");
    root.write("/mnt/usb/usb1/G.EDF", "g");
    keycode_set_dlg_mode(DLG_MODE_EDL_IMPORT);
    keycode_set_dlg_step(DLG_STEP_SEL_EDL);
    ASSERT_EQ(scan("/mnt/usb/usb1/", 1, 0, FloFileTypeEdlPack), FILE_SCAN_DONE);
    ASSERT_EQ(cur_name(), "F.EDF");
    file_op_set_dlg(FILE_KEY_F2);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_FILE_OP_DEL_FILE);
    // Deleting takes two keys: ENTER2 moves from the confirm step to the execute step, and only
    // STORE starts the work.
    press(FILE_KEY_ENTER2);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_FILE_OP_EXEC_DEL_FILE);
    press(FILE_KEY_STORE);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_FILE_OP_DELETING);
    play_keys();
    EXPECT_FALSE(root.exists("/mnt/usb/usb1/F.EDF"));
    EXPECT_TRUE(root.exists("/mnt/usb/usb1/G.EDF"));
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_EDL_IMPORT);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SEL_EDL);
    EXPECT_EQ(g_file_op.beep, 0);
    EXPECT_EQ(disp_get_func(), 173u);
    // Two files were on the card, so one line left shows that the list was read again after the
    // delete.
    EXPECT_EQ(File_Disp_Dir.data_cnt, 1);
}

TEST_F(FileOp, DeleteStepsKeys)
{
    root.mkdirs("/mnt/usb/usb1/A");
    root.mkdirs("/mnt/usb/usb1/B");
    card_dirs();
    file_op_set_dlg(FILE_KEY_F2);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_FILE_OP_DEL_DIR);
    // Moving the cursor at the confirm step only changes which entry is meant; the step stays.
    press(FILE_KEY_DOWN);
    EXPECT_EQ(cur_name(), "B");
    press(FILE_KEY_ENTER);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_FILE_OP_EXEC_DEL_DIR);
    // A cursor move at the execute step goes back to the confirm step.
    press(FILE_KEY_UP);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_FILE_OP_DEL_DIR);
    press(FILE_KEY_ENTER);
    press(FILE_KEY_UP); // no move on line 1: stays
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_FILE_OP_EXEC_DEL_DIR);
    press(FILE_KEY_RET);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_GAP);
    EXPECT_TRUE(is_dir("/mnt/usb/usb1/A"));
    // Deleting while running: RET cancels.
    file_op_set_dlg(FILE_KEY_F2);
    press(FILE_KEY_ENTER);
    press(FILE_KEY_STORE);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_FILE_OP_DELETING);
    // The completion key is taken away first, so ALL_STOP meets the dialog while it still waits
    // for the delete.
    keys();
    press(FILE_KEY_ALL_STOP);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_GAP);
}

TEST_F(FileOp, DeleteNeedsEntries)
{
    keycode_set_dlg_mode(DLG_MODE_GAP);
    keycode_set_dlg_step(DLG_STEP_SAVE_ENTER_FILE_NAME);
    ASSERT_EQ(scan("/mnt/usb/usb1/", 1), FILE_SCAN_DONE);
    // On an empty card the file list holds only the line for the parent directory. That is no
    // entry to delete, so F2 must not open the operation.
    ASSERT_EQ(line(1), "PARENT DIRECTORY");
    file_op_set_dlg(FILE_KEY_F2);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_GAP);
}

TEST_F(FileOp, RenameProjectCursorOnNewName)
{
    make_project("AAA");
    make_project("OLD");
    project_list();
    cursor_on("OLD");
    file_op_set_dlg(FILE_KEY_F3);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_FILE_OP_RENAME_PROJ);
    char buf[TXTPAD_LINE_SIZE];
    // The pad opens with the present name, so it can be edited instead of typed again.
    txtpad_get_data(0, buf);
    EXPECT_STREQ(buf, "OLD");
    type_name("NEW");
    press(FILE_KEY_LF);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_FILE_OP_RENAMING_PROJ);
    play_keys();
    EXPECT_TRUE(is_dir("/mnt/data/user/root/PROJ/NEW"));
    EXPECT_FALSE(is_dir("/mnt/data/user/root/PROJ/OLD"));
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_PROJ);
    // The cursor follows the new name. The list is now AAA and NEW, so a cursor back on the first
    // line would give AAA.
    EXPECT_EQ(cur_name(), "NEW");
}

TEST_F(FileOp, RenameToListedNameWarns)
{
    make_project("AAA");
    make_project("BBB");
    project_list();
    // The cursor is not moved after the scan, so it is on AAA, and BBB is the name of another
    // listed project.
    file_op_set_dlg(FILE_KEY_F3);
    type_name("BBB");
    press(FILE_KEY_LF);
    EXPECT_EQ(snd_msg(), DISP_DLG_SECOND_MSG_OVERLAP_PROJ);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_FILE_OP_RENAME_PROJ);
}

TEST_F(FileOp, CommentShownAtOnce)
{
    make_project("ABC");
    project_list();
    file_op_set_dlg(FILE_KEY_F6);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_FILE_OP_COMMENT);
    EXPECT_EQ(txtpad_get_data_cnt_max(), 40u);
    type_name("FIRST CUT");
    // The draw flags are cleared right before the key, so the comment bit found afterwards must
    // have been set by this save.
    dsp_if_get_data()->base_data.file.file_main_flg = 0;
    press(FILE_KEY_LF);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_PROJ);
    ASSERT_NE(file_get_cur_dir(), nullptr);
    EXPECT_STREQ(file_get_cur_dir()->comment, "FIRST CUT");
    EXPECT_TRUE(dsp_if_get_data()->base_data.file.file_main_flg & (1u << DSP_IF_FILE_COMMENT))
        << "the comment line is drawn again";
    std::string info = root.read(std::string(kProj) + "ABC/projinf");
    ASSERT_EQ(info.size(), 50u);
    // The comment starts at byte 9. With its limit of 40 characters and a closing zero it ends at
    // 9 + 41 = 50, the size of the file. "FIRST CUT" has nine characters, so ten bytes are
    // compared to include the zero.
    EXPECT_EQ(info.substr(9, 10), std::string("FIRST CUT\0", 10));
    EXPECT_TRUE(keys().empty()) << "no rescan";
}

// A comment that cannot be written is reported and the shown comment stays.
TEST_F(FileOp, FailedCommentWriteIsReported)
{
    make_project("ABC");
    project_list();
    // An info file that cannot be opened for writing (a folder in its place).
    ASSERT_EQ(unlink((root.path() + kProj + "ABC/projinf").c_str()), 0);
    // A folder under the file's name makes every attempt to open it for writing fail. The real
    // file has to be unlinked first, or the folder could not be made.
    root.mkdirs(std::string(kProj) + "ABC/projinf");
    file_op_set_dlg(FILE_KEY_F6);
    type_name("LOST");
    press(FILE_KEY_LF);
    EXPECT_EQ(err_line(), "INTERNAL ERROR");
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_PROJ);
    ASSERT_NE(file_get_cur_dir(), nullptr);
    // The comment in memory may change only after the write has worked; otherwise the list would
    // show text that is not on the disk.
    EXPECT_STREQ(file_get_cur_dir()->comment, "");
}

TEST_F(FileOp, CommentNeedsAnEntry)
{
    keycode_set_dlg_mode(DLG_MODE_GAP);
    keycode_set_dlg_step(DLG_STEP_SAVE_ENTER_FILE_NAME);
    ASSERT_EQ(scan("/mnt/usb/usb1/", 1), FILE_SCAN_DONE);
    file_op_set_dlg(FILE_KEY_F6);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_GAP);
}

TEST_F(FileOp, SortOrderStoredOnlyWhenItChanges)
{
    root.mkdirs("/mnt/usb/usb1/A");
    root.mkdirs("/mnt/usb/usb1/B");
    card_dirs();
    const std::string stored = "/mnt/data/user/root/SYSTEM/sysordresume.dat";
    file_op_set_dlg(FILE_KEY_F10);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_FILE_OP_SORT);
    EXPECT_EQ(disp_get_func(), 169u);
    press(FILE_KEY_F1);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_GAP);
    EXPECT_FALSE(root.exists(stored));
    file_op_set_dlg(FILE_KEY_F10);
    press(FILE_KEY_F2);
    EXPECT_EQ(file_get_order(), 1);
    EXPECT_EQ(line(1), "B");
    ASSERT_TRUE(root.exists(stored));
    EXPECT_EQ(root.read(stored), std::string("\x01", 1));
    file_op_set_dlg(FILE_KEY_F10);
    // Leaving the sort step by RET keeps the order chosen before.
    press(FILE_KEY_RET);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_GAP);
    EXPECT_EQ(file_get_order(), 1);
}

TEST_F(FileOp, ReturnTurnsWarningStepsBack)
{
    show({}, {{"MYEDL.EDL", "2009/01/01 00:00"}});
    struct Row {
        // A warning step goes back to the step that raised it: 268 to 267, 296 to 295 and 298 to
        // 297. Steps 291 and 254 are no warnings and return to themselves. The last column tells
        // whether the text pad is open afterwards.
        int mode, step, back, txtpad;
    } rows[] = {
        {DLG_MODE_GAP, 268, 267, 1},         {DLG_MODE_EDL_EXPORT, 296, 295, 0}, {DLG_MODE_EDL_EXPORT, 298, 297, 1},
        {DLG_MODE_EXPORT_PROJ, 291, 291, 1}, {DLG_MODE_GAP, 254, 254, 0},
    };
    for (const Row &r : rows) {
        // The pad is closed in each round, so an open pad afterwards can only come from
        // file_op_back_dlg.
        txtpad_end();
        TxtpadUseStat = 0;
        g_file_op.bkup_mode = r.mode;
        g_file_op.bkup_step = r.step;
        keycode_set_dlg_mode(DLG_MODE_FILE_OP);
        file_op_back_dlg();
        EXPECT_EQ(keycode_get_dlg_mode(), r.mode);
        EXPECT_EQ(keycode_get_dlg_step(), r.back) << r.step;
        EXPECT_EQ(TxtpadUseStat, r.txtpad) << r.step;
        if (r.txtpad) {
            char buf[TXTPAD_LINE_SIZE];
            txtpad_get_data(0, buf);
            // The pad is filled again from the entry under the cursor without its extension, so
            // MYEDL.EDL gives MYEDL.
            EXPECT_STREQ(buf, "MYEDL") << r.step;
        }
    }
    int mode = 0, step = 0;
    // Reads back the saved pair, which is still that of the last row.
    file_op_get_dlg(&mode, &step);
    EXPECT_EQ(mode, DLG_MODE_GAP);
    EXPECT_EQ(step, 254);
}

} // namespace
