// Import and export of projects and EDLs: the archive member check, the
// staging folders, and the step machines with the file daemon's link down
// (copies and scans done locally, archives refused as the daemon's job).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <utime.h>

#include "tests/zekmain/support/proj_xfer_kit.h"

namespace {

using proj_xfer_kit::ProjFixture;

// Adds two helpers to the base fixture: one packs archives with tar, the other puts the file
// console in front of a listed folder. A test then sends a key with press(), checks the step it
// leads to, and calls play_keys() to let the step machine run on to its result. The code under
// test takes paths as the device knows them, while root.at() gives the real place of the same path
// in the test tree.
class ProjXfer : public ProjFixture {
protected:
    // Makes a gzip tar archive at local path `out` of `members` below the
    // local folder `dir` (tar -P keeps ".." and leading '/').
    bool make_archive(const std::string &out, const std::string &dir, const std::vector<std::string> &members)
    {
        // Option -C moves tar into dir for the relative members only. An absolute member is taken
        // from where it points, which is how the absolute row of the member check gets its file.
        std::vector<std::string> args = {"/bin/tar", "-czPf", out, "-C", dir};
        for (const std::string &m : members)
            args.push_back(m);
        return run(args);
    }
    // Shows a folder of a card (as a list of type list_type of file_type
    // entries) as the file console does after the scan of step 248, at the
    // step name_step, with the parent path when given.
    void show_archive_folder(int dlg_mode, int name_step, int file_type = FloFileTypeProj,
                             const char *parent = nullptr, const char *folder = "/mnt/usb/usb1/DIR/ZEK/",
                             int list_type = 1)
    {
        // Mode and step are set before the scan because the scan and the display both work on the
        // console's current state.
        keycode_set_cons_mode(CONS_MODE_FILE);
        keycode_set_dlg_mode(dlg_mode);
        keycode_set_dlg_step(name_step);
        // A failed ASSERT leaves only this helper, not the test that called it. Callers therefore
        // wrap the call in ASSERT_NO_FATAL_FAILURE, or they would go on with an empty list.
        ASSERT_EQ(scan_as(folder, list_type, file_type), 0);
        // Set a second time so that the display is built at name_step, whatever step the scan left
        // behind.
        keycode_set_dlg_step(name_step);
        // Without a parent argument the path held from before stays as it is.
        if (parent)
            file_set_prnt_dir_path(parent);
        file_make_file_disp_data(0);
    }
};

// A name must serve as one plain path part, so the table refuses the dot names, slashes, blanks,
// commas, quotes, line breaks and backslashes. Letters, underscore, hyphen and digits pass.
TEST_F(ProjXfer, NameRules)
{
    struct Row {
        const char *name;
        int ok;
    } rows[] = {{"ABC", 1},   {"DEFAULT", 1}, {"A_B-1", 1}, {"", 0},     {".", 0},    {"..", 0},  {"a/b", 0},
                {"a b", 0},   {"a,b", 0},     {"a\"b", 0},  {"a'b", 0},  {"a\nb", 0}, {"a\\b", 0}};
    for (const Row &r : rows)
        EXPECT_EQ(file_xfer_name_ok(r.name), r.ok) << r.name;
    EXPECT_EQ(file_xfer_name_ok(nullptr), 0);
}

// Packs one archive for each row and checks the verdict on its members. Only the member names and
// link targets decide here, since nothing is unpacked.
TEST_F(ProjXfer, ArchiveMemberCheckRows)
{
    root.write("/src/in/ABC/projinf", "x");
    root.write("/src/in/ABC/E1/edlinf", "y");
    root.write("/src/x", "outside");
    root.mkdirs("/src/in/L");
    symlink("/etc", root.at("/src/in/L/abs").c_str());
    // The target climbs out of the folder the archive would be unpacked in. Below /stage the link
    // would sit in /stage/L, so the first ".." reaches /stage and the second has already left it.
    symlink("../../../x", root.at("/src/in/L/up").c_str());
    // This target resolves next to the link itself, in ABC/E1, so it stays inside and the archive
    // is accepted.
    symlink("edlinf", root.at("/src/in/ABC/E1/rel").c_str());
    std::string in = root.at("/src/in");
    struct Row {
        const char *label;
        std::vector<std::string> members;
        int want;
    } rows[] = {
        {"plain project", {"ABC"}, 0},
        {"relative link inside", {"ABC/E1/rel", "ABC/E1/edlinf"}, 0},
        {"dot dot member", {"../x"}, -1},
        {"absolute member", {root.at("/src/x")}, -1},
        {"link to an absolute path", {"L/abs"}, -1},
        {"link leaving by dot dot", {"L/up"}, -1},
    };
    root.mkdirs("/stage");
    for (const Row &r : rows) {
        std::string arch = root.at("/var/tmp/t.tgz");
        // Removes the archive of the row before, so that a row cannot be judged on an old file. In
        // the first row there is nothing to remove and the failure does not matter.
        unlink(arch.c_str());
        ASSERT_TRUE(make_archive(arch, in, r.members)) << r.label;
        testing::internal::CaptureStderr();
        EXPECT_EQ(file_archive_members_ok("/stage", "/var/tmp/t.tgz"), r.want) << r.label;
        std::string err = testing::internal::GetCapturedStderr();
        // A refusal must leave a message that names the function. For accepted rows only the
        // result is checked.
        if (r.want != 0) {
            EXPECT_NE(err.find("file_archive_members_ok"), std::string::npos) << r.label;
        }
    }
    // Not an archive at all, or none.
    root.write("/var/tmp/junk.tgz", "not a tar file");
    // The messages are caught to keep the test output quiet. Only the result -1 counts for a
    // broken archive, a missing one and a null folder.
    testing::internal::CaptureStderr();
    EXPECT_EQ(file_archive_members_ok("/stage", "/var/tmp/junk.tgz"), -1);
    EXPECT_EQ(file_archive_members_ok("/stage", "/var/tmp/none.tgz"), -1);
    EXPECT_EQ(file_archive_members_ok(nullptr, "/var/tmp/none.tgz"), -1);
    testing::internal::GetCapturedStderr();
    // The listing files are gone.
    EXPECT_FALSE(root.exists("/stage/.members"));
    EXPECT_FALSE(root.exists("/stage/.members_v"));
}

// The argument works as a set of bits: 2 removes /var/tmp/projdir, 4 removes projdir below
// ZEKWORK, and 6 asks for both. The value 1 removes neither folder and still returns 1.
TEST_F(ProjXfer, InitProcRemovesStagingFolders)
{
    root.write("/var/tmp/projdir/ABC/projinf", "x");
    root.write(data("ZEKWORK/projdir/XYZ/projinf"), "y");
    EXPECT_EQ(proj_init_proc(1), 1);
    EXPECT_TRUE(root.exists("/var/tmp/projdir/ABC"));
    EXPECT_EQ(proj_init_proc(2), 1);
    EXPECT_FALSE(root.exists("/var/tmp/projdir"));
    EXPECT_TRUE(root.exists(data("ZEKWORK/projdir/XYZ")));
    EXPECT_EQ(proj_init_proc(4), 1);
    EXPECT_FALSE(root.exists(data("ZEKWORK/projdir")));
    // Only the staging folder goes. Its parent ZEKWORK has to stay for the other work files.
    EXPECT_TRUE(root.exists(data("ZEKWORK")));
    // Nothing to remove: still 1.
    EXPECT_EQ(proj_init_proc(6), 1);
    // No rm tool: the command cannot be started.
    root.write("/var/tmp/projdir/A", "x");
    // The folder is filled first, so that there is something to delete when the tool is missing.
    // With nothing to delete the call returns 1, as the line with 6 shows.
    unlink(root.at("/bin/rm").c_str());
    testing::internal::CaptureStderr();
    EXPECT_EQ(proj_init_proc(2), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("proj_init_proc: system(/bin/rm -r "), std::string::npos);
}

// One bad member refuses the whole archive, even though ABC beside it is a proper project.
TEST_F(ProjXfer, ImportRefusesArchiveLeavingStaging)
{
    root.write("/src/in/ABC/projinf", info("ABC", "c"));
    root.write("/src/x", "outside");
    root.mkdirs("/mnt/usb/usb1/DIR/ZEK");
    ASSERT_TRUE(make_archive(root.at("/mnt/usb/usb1/DIR/ZEK/BAD.EPJ"), root.at("/src/in"), {"ABC", "../x"}));
    ASSERT_NO_FATAL_FAILURE(show_archive_folder(DLG_MODE_IMPORT_PROJ, DLG_STEP_SEL_PROJ_EXEC));
    // Line 1 is the parent entry, line 2 the archive.
    press(FILE_KEY_DOWN);
    ASSERT_STREQ(file_get_cur_filename(), "BAD.EPJ");
    testing::internal::CaptureStderr();
    press(FILE_KEY_ENTER);
    // ENTER only prepares the job and moves to the importing step. The member check runs later,
    // inside play_keys().
    EXPECT_EQ(step(), DLG_STEP_IMPORTING_PROJ);
    // The project name is the archive's file name without its extension, not the name of a folder
    // inside the archive.
    EXPECT_STREQ(file_get_tmp_proj(), "BAD");
    play_keys();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("file_archive_members_ok: member [../x]"), std::string::npos) << err;
    EXPECT_EQ(step(), DLG_STEP_SEL_PROJ_EXEC);
    EXPECT_EQ(err_line(), "INTERNAL ERROR");
    // Looks at each place the import could have written to. Unpacked in ZEKWORK/projdir, the
    // member ../x would land at ZEKWORK/x.
    EXPECT_FALSE(root.exists(data("PROJ/BAD")));
    EXPECT_FALSE(root.exists(data("ZEKWORK/x")));
    EXPECT_FALSE(root.exists(data("x")));
    EXPECT_EQ(root.read("/src/x"), "outside");
    // The staging folder itself is made before the refusal and stays behind, so a later import
    // must cope with finding it.
    EXPECT_TRUE(root.exists(data("ZEKWORK/projdir")));
}

TEST_F(ProjXfer, ImportAsksTwiceWhenTheProjectExists)
{
    project("ABC", "old");
    root.write("/src/in/XYZ/projinf", info("XYZ", "c"));
    root.mkdirs("/mnt/usb/usb1/DIR/ZEK");
    // The archive is called ABC.EPJ but holds a project XYZ. The warning below therefore comes
    // from the archive's name matching the project ABC, not from what is inside.
    ASSERT_TRUE(make_archive(root.at("/mnt/usb/usb1/DIR/ZEK/ABC.EPJ"), root.at("/src/in"), {"XYZ"}));
    ASSERT_NO_FATAL_FAILURE(show_archive_folder(DLG_MODE_IMPORT_PROJ, DLG_STEP_SEL_PROJ_EXEC));
    press(FILE_KEY_DOWN);
    press(FILE_KEY_ENTER);
    EXPECT_EQ(step(), DLG_STEP_SEL_PROJ_EXEC_OVERLAP);
    // No key is waiting, so the step machine stands still until the operator answers the warning.
    EXPECT_TRUE(keys().empty());
    // A cursor move clears the warning.
    press(FILE_KEY_UP);
    EXPECT_EQ(step(), DLG_STEP_SEL_PROJ_EXEC);
    press(FILE_KEY_DOWN);
    press(FILE_KEY_ENTER);
    // The first ENTER after the cursor move warns again. Only two in a row on the same line start
    // the import.
    EXPECT_EQ(step(), DLG_STEP_SEL_PROJ_EXEC_OVERLAP);
    press(FILE_KEY_ENTER);
    EXPECT_EQ(step(), DLG_STEP_IMPORTING_PROJ);
    // With the link down the daemon cannot unpack: result 9 at the name step.
    play_keys();
    EXPECT_EQ(step(), DLG_STEP_SEL_PROJ_EXEC);
    EXPECT_EQ(err_line(), "NO SPACE");
    // The archive was copied into the work file and passed the check.
    EXPECT_EQ(tar_list(root.at("/var/tmp/zekworkw.tmp")), "XYZ/\nXYZ/projinf\n");
    // The existing project keeps its old comment, because the import failed before anything
    // replaced it.
    EXPECT_EQ(root.read(data("PROJ/ABC/projinf")), info("ABC", "old"));
}

TEST_F(ProjXfer, ImportParentLineScansTheParent)
{
    root.mkdirs("/mnt/usb/usb1/DIR/ZEK");
    root.write("/mnt/usb/usb1/DIR/ZEK/ABC.EPJ", "x");
    ASSERT_NO_FATAL_FAILURE(show_archive_folder(DLG_MODE_IMPORT_PROJ, DLG_STEP_SEL_PROJ_EXEC, FloFileTypeProj,
                                                "/mnt/usb/usb1/"));
    press(FILE_KEY_ENTER);
    EXPECT_EQ(step(), DLG_STEP_SCAN_DIR_FR_FILE);
    play_keys();
    EXPECT_EQ(step(), DLG_STEP_SEL_DIR);
    EXPECT_STREQ(file_get_dir_info()->path, "/mnt/usb/usb1/");
}

TEST_F(ProjXfer, ExportStagesTheProjectUnderTheTypedName)
{
    project("ABC", "comment");
    edl("ABC", "E1", "e");
    root.mkdirs("/mnt/usb/usb1/DIR/ZEK");
    file_set_tmp_proj("ABC\0\0\0\0\0");
    ASSERT_NO_FATAL_FAILURE(show_archive_folder(DLG_MODE_EXPORT_PROJ, DLG_STEP_ENTER_PROJ_NAME));
    file_set_txtpad_mode(8, "ABC", 1);
    txtpad_start();
    press(FILE_KEY_LF);
    EXPECT_EQ(step(), DLG_STEP_EXPORTING_PROJ_PRE_PROC);
    // The job copies from the project's own folder to a staging folder named after the typed text.
    // The name in the archive thus comes from the text pad.
    EXPECT_STREQ(g_FloProcInfo.path, data("PROJ/ABC").c_str());
    EXPECT_STREQ(g_FloProcInfo.path2, "/var/tmp/projdir/ABC");
    EXPECT_EQ(TxtpadUseStat, 0) << "text pad closed while the job runs";
    // With the link down a directory copy fails at its first read (the
    // daemon copies directories): back to the name step, pad ready.
    play_keys();
    EXPECT_EQ(step(), DLG_STEP_ENTER_PROJ_NAME);
    EXPECT_NE(err_line(), "<none>");
    // The pad was closed when the job began, so it must be open again for the operator to correct
    // the name and retry.
    EXPECT_NE(TxtpadUseStat, 0);
    EXPECT_TRUE(root.exists("/var/tmp/projdir"));
}

TEST_F(ProjXfer, ExportEmptyNameOnParentGoesUp)
{
    root.mkdirs("/mnt/usb/usb1/DIR/ZEK");
    root.write("/mnt/usb/usb1/DIR/ZEK/OLD.EPJ", "x");
    ASSERT_NO_FATAL_FAILURE(show_archive_folder(DLG_MODE_EXPORT_PROJ, DLG_STEP_ENTER_PROJ_NAME, FloFileTypeProj,
                                                "/mnt/usb/usb1/"));
    file_set_txtpad_mode(8, "", 1);
    // Empty name elsewhere: nothing (keys arrive as keyboard codes).
    press(0xAB);
    ASSERT_STREQ(file_get_cur_filename(), "OLD.EPJ");
    // Emptied again after each cursor move, so that the next key meets an empty name whatever the
    // move put in the pad.
    txtpad_set_data(0, "");
    press(FILE_KEY_LF);
    EXPECT_EQ(step(), DLG_STEP_ENTER_PROJ_NAME);
    EXPECT_TRUE(keys().empty());
    // On the parent line: the parent folder.
    press(0xAA);
    txtpad_set_data(0, "");
    press(FILE_KEY_LF);
    EXPECT_EQ(step(), DLG_STEP_SCAN_DIR_FR_FILE);
    play_keys();
    EXPECT_EQ(step(), DLG_STEP_SEL_DIR);
}

TEST_F(ProjXfer, ExportExistingNameWarnsFirst)
{
    project("ABC");
    root.mkdirs("/mnt/usb/usb1/DIR/ZEK");
    // The typed name ABC has no extension, yet it must be found to clash with the file ABC.EPJ.
    root.write("/mnt/usb/usb1/DIR/ZEK/ABC.EPJ", "old");
    file_set_tmp_proj("ABC\0\0\0\0\0");
    ASSERT_NO_FATAL_FAILURE(show_archive_folder(DLG_MODE_EXPORT_PROJ, DLG_STEP_ENTER_PROJ_NAME));
    file_set_txtpad_mode(8, "ABC", 1);
    press(FILE_KEY_LF);
    EXPECT_EQ(step(), DLG_STEP_ENTER_PROJ_NAME_OVERLAP);
    // The second key confirms the overwrite. The test stops at the start of the job, so the old
    // archive is not touched here.
    press(FILE_KEY_LF);
    EXPECT_EQ(step(), DLG_STEP_EXPORTING_PROJ_PRE_PROC);
}

// Each row puts the console straight into a running step and gives the step that ALL STOP must
// return to. An export goes back to typing the name, an import to choosing the archive.
TEST_F(ProjXfer, AllStopReturnsToTheNameStep)
{
    struct Row {
        int mode;
        int step;
        int back;
    } rows[] = {
        {DLG_MODE_EXPORT_PROJ, DLG_STEP_EXPORTING_PROJ, DLG_STEP_ENTER_PROJ_NAME},
        {DLG_MODE_EXPORT_PROJ, DLG_STEP_EXPORTING_PROJ_PRE_PROC, DLG_STEP_ENTER_PROJ_NAME},
        {DLG_MODE_IMPORT_PROJ, DLG_STEP_IMPORTING_PROJ, DLG_STEP_SEL_PROJ_EXEC},
        {DLG_MODE_EDL_IMPORT, DLG_STEP_IMPORTING_EDL, DLG_STEP_SEL_EDL_PACK},
        {DLG_MODE_EDL_EXPORT, DLG_STEP_EXPORTING_EDL, DLG_STEP_ENTER_EDL_PACK_NAME},
        {DLG_MODE_EDL_EXPORT, DLG_STEP_EXPORTING_EDL_PRE_PROC, DLG_STEP_ENTER_EDL_PACK_NAME},
    };
    for (const Row &r : rows) {
        root.write("/var/tmp/projdir/KEEP", "k");
        keycode_set_cons_mode(CONS_MODE_FILE);
        keycode_set_dlg_mode(r.mode);
        keycode_set_dlg_step(r.step);
        // Closed on purpose, so that a nonzero value after the key proves that ALL STOP opened the
        // pad again.
        TxtpadUseStat = 0;
        press(FILE_KEY_ALL_STOP);
        EXPECT_EQ(step(), r.back) << r.mode << "/" << r.step;
        if (r.mode == DLG_MODE_EXPORT_PROJ || r.mode == DLG_MODE_EDL_EXPORT) {
            EXPECT_NE(TxtpadUseStat, 0) << "text pad ready";
        }
        EXPECT_TRUE(root.exists("/var/tmp/projdir/KEEP")) << "staging left as it is";
        // The pending request must be cleared as well, or the stopped job could still be taken for
        // an active one.
        EXPECT_EQ(g_FloProcInfo.reqCode, FloReqCodeNone);
    }
}

TEST_F(ProjXfer, EdlModesSortOnlyWithTwoEntries)
{
    root.mkdirs("/mnt/usb/usb1/DIR/ZEK");
    root.write("/mnt/usb/usb1/DIR/ZEK/ONE.EDF", "x");
    // The folder holds a single archive, which gives the sort nothing to put in order.
    ASSERT_NO_FATAL_FAILURE(show_archive_folder(DLG_MODE_EDL_IMPORT, DLG_STEP_SEL_EDL_PACK, FloFileTypeEdlPack));
    press(FILE_KEY_F10);
    EXPECT_EQ(mode(), DLG_MODE_EDL_IMPORT) << "one archive: F10 does nothing";
    EXPECT_EQ(step(), DLG_STEP_SEL_EDL_PACK);
}

TEST_F(ProjXfer, CardFolderWithShellCharactersRunsNoCommand)
{
    // Handed to a shell, this folder name would end one command at the semicolon and run touch
    // through the $( ) part. The file PWNED would then be the trace.
    std::string folder = "/mnt/usb/usb1/a;b $(touch PWNED)";
    root.mkdirs(folder + "/ZEK");
    root.write(folder + "/ZEK/ABC.EPJ", "x");
    // Device top list with the folder, then ENTER scans its archive folder.
    ASSERT_NO_FATAL_FAILURE(show_archive_folder(DLG_MODE_IMPORT_PROJ, DLG_STEP_SEL_DIR, FloFileTypeProj, nullptr,
                                                "/mnt/usb/usb1/", 0));
    ASSERT_STREQ(file_get_cur_filename(), "a;b $(touch PWNED)");
    press(FILE_KEY_ENTER);
    EXPECT_EQ(step(), DLG_STEP_SCAN_FILE_FR_DIR);
    // The archive folder is the chosen folder with "/ZEK/" added, and the odd characters must
    // arrive in it unchanged.
    EXPECT_STREQ(g_FloProcInfo.path, (folder + "/ZEK/").c_str());
    play_keys();
    EXPECT_EQ(step(), DLG_STEP_SEL_PROJ_EXEC);
    EXPECT_STREQ(file_get_prnt_dir_path(), "/mnt/usb/usb1/");
    press(FILE_KEY_DOWN);
    ASSERT_STREQ(file_get_cur_filename(), "ABC.EPJ");
    press(FILE_KEY_ENTER);
    play_keys();
    // Proves that the copy really went through the odd path. Without this, the absence of PWNED
    // could just mean that nothing was run at all. The content "x" is no archive, so the import
    // cannot get further than this.
    EXPECT_EQ(root.read("/var/tmp/zekworkw.tmp"), "x");
    for (const char *p : {"/PWNED", "/var/tmp/PWNED", "/mnt/usb/usb1/PWNED"})
        EXPECT_FALSE(root.exists(p)) << p;
    // The touch has a relative path, so its file would appear in the working directory of the
    // process that ran it. The test's own directory is therefore checked along with the folders
    // above.
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof(cwd)), nullptr);
    EXPECT_NE(access((std::string(cwd) + "/PWNED").c_str(), F_OK), 0);
}

} // namespace
