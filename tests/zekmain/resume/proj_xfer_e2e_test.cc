// Import and export end to end: the project screens driven in this process
// with the real file daemon of this build below a temporary board root, the
// real tar and copy tools, and a memory card as the folder /mnt/usb/usb1.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <utime.h>

#include "common/panel_env.h"
#include "tests/zekmain/support/proj_xfer_kit.h"
#include "tests/zekmain/support/tolm_stack.h"
#include "zekmain/resume/zek_resume.h"

using namespace testsupport;

namespace {

// Runs project and EDL transfers through key presses, with the console in this process and the
// daemon as a child. Each test starts with project ABC holding EDL E1 and a card folder;
// open_folder asks for a folder scan, pump_until receives the replies and feeds posted keys back,
// and press makes the choices. The tests then read the archives and the project tree below root.
// Console mode, step, cursor and the link descriptor are process-wide, so a screen has to be
// entered through open_folder and a transfer waited out before its files are examined.
class ProjXferEndToEnd : public proj_xfer_kit::ProjFixture {
protected:
    void SetUp() override
    {
        ProjFixture::SetUp();
        offset = pick_port_offset({10004});
        // The same offset goes into the environment of this process and to start_daemon, so both
        // ends of the link are given one value.
        setenv("PANEL_PORT_OFFSET", std::to_string(offset).c_str(), 1);
        for (const char *tool : {"/usr/bin/find", "/bin/df"})
            ASSERT_TRUE(root.wrap_tool(tool)) << tool;
        // An ASSERT inside start_daemon returns only from that function; the wrapper ends SetUp
        // too. The test body is then skipped, but TearDown still runs.
        ASSERT_NO_FATAL_FAILURE(tolm_stack::start_daemon(daemon, root, offset));
        project("ABC", "abc comment");
        edl("ABC", "E1", "edl comment", "image bytes");
        root.mkdirs("/mnt/usb/usb1/DIR/ZEK");
        // The card's device, as the daemon checks it before each access.
        root.write("/dev/sdb1", "card");
    }
    void TearDown() override
    {
        // The descriptor is global and outlives the fixture. It is negative when no link was
        // opened, and goes back to -1 so that the next test does not use a closed number.
        if (g_zek_if_tolm_fd >= 0)
            close(g_zek_if_tolm_fd);
        g_zek_if_tolm_fd = -1;
        // The daemon ends before the base class cleans up, so it can no longer work in the board
        // root by then.
        daemon.stop(SIGKILL);
        unsetenv("PANEL_PORT_OFFSET");
        ProjFixture::TearDown();
    }
    // The editor's main loop for the daemon's link and the internal pipe:
    // replies are received, posted keys go to the file console, until pred.
    bool pump_until(const std::function<bool()> &pred)
    {
        return file_kit::pump_until(pred, [&] {
            for (uint16_t k : keys())
                press(k);
        });
    }
    // Opens the archive folder of the card in a mode, as ENTER on a card
    // folder does (step 248), and waits for the name step.
    void open_folder(int dlg_mode, const char *folder, int name_step)
    {
        keycode_set_cons_mode(CONS_MODE_FILE);
        keycode_set_dlg_mode(dlg_mode);
        File_Disp_Dir.dev = 1;
        file_set_prnt_dir_path("/mnt/usb/usb1/");
        // Both project modes list project archives; the other modes used here, DLG_MODE_EDL_EXPORT
        // and DLG_MODE_EDL_IMPORT, list EDL packs.
        int type = dlg_mode == DLG_MODE_IMPORT_PROJ || dlg_mode == DLG_MODE_EXPORT_PROJ ? FloFileTypeProj
                                                                                          : FloFileTypeEdlPack;
        ASSERT_EQ(floReqScanDir(FLO_KEY_DIR_SCAN, folder, type), FloReqOk);
        // The reply is taken in by pump_until below, so the step can be set after the request has
        // been accepted.
        keycode_set_dlg_step(DLG_STEP_SCAN_FILE_FR_DIR);
        ASSERT_TRUE(pump_until([&] { return step() == name_step; })) << step() << " " << err_line() << "\n" << root.read("/var/tmp/tolm.out");
    }
    bool back_on_project_list()
    {
        // The mode counts as well as the step: a transfer runs in an import or export mode, and
        // the return to DLG_MODE_PROJ marks its end.
        return pump_until([] { return mode() == DLG_MODE_PROJ && step() == DLG_STEP_SEL_PROJ; });
    }
    void export_abc(const char *folder)
    {
        // Three letters, five written zeros and the literal's own zero make nine bytes, the width
        // of the name field at the start of projinf.
        file_set_tmp_proj("ABC\0\0\0\0\0");
        open_folder(DLG_MODE_EXPORT_PROJ, folder, DLG_STEP_ENTER_PROJ_NAME);
        char pad[TXTPAD_LINE_SIZE] = {};
        txtpad_get_data(0, pad);
        EXPECT_STREQ(pad, "ABC");
        // The name pad already holds the project's name, so line feed alone accepts it and the
        // archive becomes ABC.EPJ.
        press(FILE_KEY_LF);
        ASSERT_EQ(step(), DLG_STEP_EXPORTING_PROJ_PRE_PROC);
        ASSERT_TRUE(back_on_project_list()) << mode() << "/" << step() << " " << err_line();
    }

    Child daemon;
    int offset = 0;
};

// The new project is named after the archive file, not after the folder inside it: XYZ.EPJ still
// holds ABC/projinf, yet it has to arrive as PROJ/XYZ with XYZ in its record, leaving PROJ/ABC as
// it was.
TEST_F(ProjXferEndToEnd, ExportThenImportUnderAnotherName)
{
    export_abc("/mnt/usb/usb1/DIR/ZEK/");
    EXPECT_EQ(tar_list(root.at("/mnt/usb/usb1/DIR/ZEK/ABC.EPJ")).find("ABC/projinf") != std::string::npos, true)
        << tar_list(root.at("/mnt/usb/usb1/DIR/ZEK/ABC.EPJ"));
    // The same archive as XYZ.EPJ.
    ASSERT_TRUE(run({"/bin/cp", root.at("/mnt/usb/usb1/DIR/ZEK/ABC.EPJ"), root.at("/mnt/usb/usb1/DIR/ZEK/XYZ.EPJ")}));
    open_folder(DLG_MODE_IMPORT_PROJ, "/mnt/usb/usb1/DIR/ZEK/", DLG_STEP_SEL_PROJ_EXEC);
    // The file name may be null on a line that is no file. If DOWN no longer moves the cursor, the
    // list has ended and the assertion stops the loop.
    while (file_get_cur_filename() == nullptr || std::string(file_get_cur_filename()) != "XYZ.EPJ") {
        int before = File_Disp_Dir.cur_pos;
        press(FILE_KEY_DOWN);
        ASSERT_NE(File_Disp_Dir.cur_pos, before) << "XYZ.EPJ not listed";
    }
    press(FILE_KEY_ENTER);
    // No project XYZ exists yet, so one ENTER starts the import without the overlap question.
    ASSERT_EQ(step(), DLG_STEP_IMPORTING_PROJ);
    ASSERT_TRUE(back_on_project_list()) << mode() << "/" << step() << " " << err_line();
    std::string info = root.read(data("PROJ/XYZ/projinf"));
    ASSERT_EQ(info.size(), 50u);
    // The name fills bytes 0 to 8 and the comment starts at byte 9. The explicit lengths keep the
    // zeros in the expected strings, which would otherwise end after the text.
    EXPECT_EQ(info.substr(0, 8), std::string("XYZ\0\0\0\0\0", 8));
    EXPECT_EQ(info.substr(9, 12), std::string("abc comment\0", 12));
    EXPECT_EQ(root.read(data("PROJ/XYZ/E1/internal_edl")), "image bytes");
    EXPECT_EQ(root.read(data("PROJ/ABC/projinf")).substr(0, 3), "ABC");
    // The new project is on the list.
    bool listed = false;
    for (int k = 1; k <= 32; k++)
        listed = listed || line(k) == "XYZ";
    EXPECT_TRUE(listed);
}

TEST_F(ProjXferEndToEnd, ImportOverAnExistingProjectAsksTwiceAndReplacesIt)
{
    export_abc("/mnt/usb/usb1/DIR/ZEK/");
    // The local project changes after the export; the resume record names it.
    root.write(data("PROJ/ABC/projinf"), info("ABC", "changed"));
    // LOCAL is not in the archive, so its absence after the import shows that the folder was
    // replaced and not merged.
    root.write(data("PROJ/ABC/LOCAL/edlinf"), info("LOCAL", ""));
    zekResumeReset();
    ASSERT_EQ(zekProjResumeRestore(), 0);
    // The record names the project about to be replaced, so the empty name expected after the
    // import shows that the import cleared it.
    zekProjResumeWrite("ABC", "E1");
    open_folder(DLG_MODE_IMPORT_PROJ, "/mnt/usb/usb1/DIR/ZEK/", DLG_STEP_SEL_PROJ_EXEC);
    press(FILE_KEY_DOWN);
    ASSERT_STREQ(file_get_cur_filename(), "ABC.EPJ");
    press(FILE_KEY_ENTER);
    // The first ENTER only brings the overlap question; the second one starts the import.
    EXPECT_EQ(step(), DLG_STEP_SEL_PROJ_EXEC_OVERLAP);
    press(FILE_KEY_ENTER);
    ASSERT_EQ(step(), DLG_STEP_IMPORTING_PROJ);
    ASSERT_TRUE(back_on_project_list()) << mode() << "/" << step() << " " << err_line();
    EXPECT_EQ(root.read(data("PROJ/ABC/projinf")), info("ABC", "abc comment"));
    EXPECT_FALSE(root.exists(data("PROJ/ABC/LOCAL")));
    EXPECT_EQ(root.read(data("PROJ/ABC/E1/internal_edl")), "image bytes");
    EXPECT_STREQ(zek_ProjResumeGetProj(), "");
    zekResumeReset();
}

TEST_F(ProjXferEndToEnd, EdlExportThenImportUnderAnotherName)
{
    // A fixed time in the past, for access and modification alike, tells a preserved time from one
    // set when the import writes the file.
    struct utimbuf ub {1236074645, 1236074645};
    ASSERT_EQ(utime(local(data("PROJ/ABC/E1/internal_edl")).c_str(), &ub), 0);
    file_set_cur_proj("ABC\0\0\0\0\0");
    file_set_tmp_edl("E1\0\0\0\0\0\0");
    open_folder(DLG_MODE_EDL_EXPORT, "/mnt/usb/usb1/DIR/ZEK/", DLG_STEP_ENTER_EDL_PACK_NAME);
    char pad[TXTPAD_LINE_SIZE] = {};
    txtpad_get_data(0, pad);
    EXPECT_STREQ(pad, "E1");
    // The offered name E1 is changed, so the archive's file name and the folder inside it must
    // both follow the typed name: E1X.EDF holds E1X/edlinf.
    txtpad_set_data(0, "E1X");
    press(FILE_KEY_LF);
    ASSERT_EQ(step(), DLG_STEP_EXPORTING_EDL_PRE_PROC);
    auto on_edl_list = [] { return mode() == DLG_MODE_EDL && step() == DLG_STEP_SEL_EDL; };
    ASSERT_TRUE(pump_until(on_edl_list)) << mode() << "/" << step() << " " << err_line();
    std::string names = tar_list(root.at("/mnt/usb/usb1/DIR/ZEK/E1X.EDF"));
    EXPECT_NE(names.find("E1X/edlinf"), std::string::npos) << names;
    EXPECT_NE(names.find("E1X/internal_edl"), std::string::npos) << names;
    // Back in as E1X of the current project.
    open_folder(DLG_MODE_EDL_IMPORT, "/mnt/usb/usb1/DIR/ZEK/", DLG_STEP_SEL_EDL_PACK);
    press(FILE_KEY_DOWN);
    ASSERT_STREQ(file_get_cur_filename(), "E1X.EDF");
    press(FILE_KEY_ENTER);
    ASSERT_EQ(step(), DLG_STEP_IMPORTING_EDL);
    ASSERT_TRUE(pump_until(on_edl_list)) << mode() << "/" << step() << " " << err_line();
    std::string e = root.read(data("PROJ/ABC/E1X/edlinf"));
    ASSERT_EQ(e.size(), 50u);
    EXPECT_EQ(e, info("E1X", "edl comment"));
    EXPECT_EQ(root.read(data("PROJ/ABC/E1X/internal_edl")), "image bytes");
    struct stat st;
    ASSERT_EQ(stat(local(data("PROJ/ABC/E1X/internal_edl")).c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, 1236074645) << "the EDL keeps its source's time";
    EXPECT_STREQ(file_get_cur_proj(), "ABC");
}

TEST_F(ProjXferEndToEnd, ArchiveLeavingStagingIsRefused)
{
    root.write("/src/in/BAD/projinf", info("BAD", "c"));
    root.write("/src/x", "outside");
    // With -P tar keeps the leading ../ of the member name; without it the prefix is stripped and
    // the archive would hold a plain x.
    ASSERT_TRUE(run({"/bin/tar", "-czPf", root.at("/mnt/usb/usb1/DIR/ZEK/BAD.EPJ"), "-C", root.at("/src/in"), "BAD",
                     "../x"}));
    open_folder(DLG_MODE_IMPORT_PROJ, "/mnt/usb/usb1/DIR/ZEK/", DLG_STEP_SEL_PROJ_EXEC);
    press(FILE_KEY_DOWN);
    ASSERT_STREQ(file_get_cur_filename(), "BAD.EPJ");
    testing::internal::CaptureStderr();
    press(FILE_KEY_ENTER);
    ASSERT_EQ(step(), DLG_STEP_IMPORTING_PROJ);
    bool done = pump_until([] { return step() == DLG_STEP_SEL_PROJ_EXEC; });
    // The capture is closed before the result is asserted, so it also ends when the wait has
    // failed.
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(done);
    EXPECT_EQ(err_line(), "INTERNAL ERROR");
    EXPECT_NE(err.find("member [../x]"), std::string::npos) << err;
    EXPECT_FALSE(root.exists(data("PROJ/BAD")));
    // Unpacked in ZEKWORK/projdir, the member ../x would land here, one level above the staging
    // folder.
    EXPECT_FALSE(root.exists(data("ZEKWORK/x")));
    EXPECT_FALSE(root.exists(data("ZEKWORK/projdir/BAD")));
    EXPECT_EQ(root.read("/src/x"), "outside");
}

TEST_F(ProjXferEndToEnd, CardFolderWithShellCharactersRunsNoCommand)
{
    // If this path reached a shell as command text, the semicolon would split it and the
    // substitution would create a file PWNED.
    std::string folder = "/mnt/usb/usb1/a;b $(touch PWNED)/ZEK/";
    root.mkdirs(folder);
    export_abc(folder.c_str());
    EXPECT_NE(tar_list(root.at(folder + "ABC.EPJ")).find("ABC/projinf"), std::string::npos);
    // The name is relative, so the file would appear in the working directory of whichever process
    // ran the command; hence the several places, and below them this process's own directory.
    for (const char *p : {"/PWNED", "/var/tmp/PWNED", "/mnt/usb/usb1/PWNED", "/mnt/data/user/root/PWNED"})
        EXPECT_FALSE(root.exists(p)) << p;
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof(cwd)), nullptr);
    EXPECT_NE(access((std::string(cwd) + "/PWNED").c_str(), F_OK), 0);
}

} // namespace
