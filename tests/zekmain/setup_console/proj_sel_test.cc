// Project and EDL selection: the two lists, the way back to editing, the EDL
// change, and the move and copy of an EDL, with the file daemon's link down
// (scans and moves done locally).
#include <gtest/gtest.h>

#include "tests/zekmain/support/proj_xfer_kit.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/setup_console/setup_console.h"
#include "zekmain/resume/zek_resume.h"

// The EDL engine keeps the names of its backup ring files from the first
// use; each test's tree gets them anew.
void lo_intSetBackupFileName();

namespace {

class ProjSel : public proj_xfer_kit::ProjFixture {
protected:
    void SetUp() override
    {
        ProjFixture::SetUp();
        zekResumeReset();
        proj_edl_set_ret_ctrl(255);
        project("P1", "first");
        edl("P1", "E1");
        edl("P1", "E2");
        project("P2", "second");
        g_loIntBackupInfo.curNo = 0;
        lo_intSetBackupFileName();
        root.write(data("internal_edl.0"), "live bytes");
    }
    void open_edl_list(const char *proj)
    {
        ASSERT_EQ(keycode_dmmod_edl(DLG_STEP_SCAN_DIR_FR_DIR, proj, 0), 0);
        play_keys();
        ASSERT_EQ(mode(), DLG_MODE_EDL);
        ASSERT_EQ(step(), DLG_STEP_SEL_EDL);
    }
    // From the EDL list of P1, ENTER on E2 and the EDL change it posts.
    void change_to_e2()
    {
        open_edl_list("P1");
        press(FILE_KEY_DOWN);
        ASSERT_STREQ(file_get_cur_filename(), "E2");
        press(FILE_KEY_ENTER);
        ASSERT_EQ(keys(), std::vector<uint16_t>{FLO_KEY_EDL_CHANGE});
        press(FLO_KEY_EDL_CHANGE);
    }
    // The EDL mode at its scan step; once the scan is played, the EDL list
    // of the project.
    void expect_scan_into_edl_list(int scan_step, const char *proj)
    {
        EXPECT_EQ(mode(), DLG_MODE_EDL);
        EXPECT_EQ(step(), scan_step);
        play_keys();
        EXPECT_EQ(step(), DLG_STEP_SEL_EDL);
        EXPECT_STREQ(file_get_cur_proj(), proj);
    }
};

TEST_F(ProjSel, ProjectListFromEditing)
{
    file_set_cur_proj("P1\0\0\0\0\0\0");
    file_set_cur_edl("E1\0\0\0\0\0\0");
    ASSERT_EQ(keycode_dmmod_proj(DLG_STEP_SCAN_DIR, 1), 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FILE);
    EXPECT_EQ(mode(), DLG_MODE_PROJ);
    EXPECT_EQ(step(), DLG_STEP_SCAN_DIR);
    EXPECT_EQ(proj_edl_get_ret_ctrl(), 0);
    // The live EDL was copied into its project first.
    EXPECT_EQ(root.read(data("PROJ/P1/E1/internal_edl")), "live bytes");
    play_keys();
    EXPECT_EQ(step(), DLG_STEP_SEL_PROJ);
    EXPECT_STREQ(file_get_cur_proj(), "");
    EXPECT_STREQ(file_get_cur_edl(), "");
    EXPECT_EQ(line(1), "P1");
    EXPECT_EQ(line(2), "P2");
    EXPECT_EQ(File_Disp_Dir.disp_data[0]->num, 2);
    EXPECT_STREQ(File_Disp_Dir.disp_data[0]->comment, "first");
    // A cursor move keeps RET's target (the list step stays).
    press(FILE_KEY_DOWN);
    EXPECT_EQ(proj_edl_get_ret_ctrl(), 0);
    press(FILE_KEY_UP);
    // ENTER opens the project's EDL list without a sync.
    press(FILE_KEY_ENTER);
    expect_scan_into_edl_list(DLG_STEP_SCAN_DIR_FR_DIR, "P1");
    EXPECT_EQ(line(1), "E1");
    EXPECT_EQ(line(2), "E2");
}

TEST_F(ProjSel, ProjKeyAndReturnToTheEdlList)
{
    open_edl_list("P1");
    press(0x1082); // PROJ
    EXPECT_EQ(mode(), DLG_MODE_PROJ);
    EXPECT_EQ(proj_edl_get_ret_ctrl(), 1);
    EXPECT_STREQ(file_get_tmp_proj(), "P1");
    play_keys();
    EXPECT_EQ(step(), DLG_STEP_SEL_PROJ);
    press(FILE_KEY_RET);
    expect_scan_into_edl_list(DLG_STEP_SCAN_DIR, "P1");
}

TEST_F(ProjSel, ReturnWithoutResumeRecordStays)
{
    ASSERT_EQ(keycode_dmmod_proj(DLG_STEP_SCAN_DIR, 1), 0);
    play_keys();
    ASSERT_EQ(zek_ProjResumeGetProj(), nullptr);
    testing::internal::CaptureStderr();
    press(FILE_KEY_RET);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[proj_edl_ret]:ret dm proj is null"), std::string::npos);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FILE);
    EXPECT_EQ(step(), DLG_STEP_SEL_PROJ);
    // With RetCtrlFlag 255 RET does nothing.
    proj_edl_set_ret_ctrl(255);
    testing::internal::CaptureStderr();
    press(FILE_KEY_RET);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // RET from a list reached with PROJ and an empty chosen project.
    proj_edl_set_ret_ctrl(1);
    file_set_tmp_proj("\0\0\0\0\0\0\0\0");
    testing::internal::CaptureStderr();
    press(FILE_KEY_RET);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[proj_edl_ret]:proj=[]"), std::string::npos);
}

TEST_F(ProjSel, FailedScanFromEditingBackInTheEditConsole)
{
    std::string saved = g_zek_data_dir;
    std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", "/mnt/data/none/");
    keycode_set_cons_mode(3);
    ASSERT_EQ(keycode_dmmod_proj(DLG_STEP_SCAN_DIR, 1), 0);
    play_keys();
    EXPECT_EQ(keycode_get_cons_mode(), 3);
    EXPECT_EQ(mode(), 0);
    std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", saved.c_str());
}

TEST_F(ProjSel, ListKeysRows)
{
    open_edl_list("P1");
    // F4 without an entry does nothing; F10 starts the sort dialog.
    struct Row {
        uint16_t key;
        int mode;
    } rows[] = {{0x105C, DLG_MODE_FILE_OP}};
    for (const Row &r : rows) {
        press(r.key);
        EXPECT_EQ(mode(), r.mode) << std::hex << r.key;
    }
    EXPECT_EQ(proj_edl_get_ret_ctrl(), 255);
}

TEST_F(ProjSel, GetDlgRows)
{
    struct Row {
        const char *proj;
        const char *edl;
        int want;
    } rows[] = {{"", "", DLG_MODE_PROJ}, {"P1", "", DLG_MODE_EDL}, {"P1", "E1", 0}, {"", "E1", DLG_MODE_PROJ}};
    for (const Row &r : rows) {
        file_set_cur_proj_edl(r.proj, r.edl);
        EXPECT_EQ(file_proj_get_dlg(), r.want) << r.proj << "/" << r.edl;
    }
    for (int v : {0, 1, 255}) {
        proj_edl_set_ret_ctrl(v);
        EXPECT_EQ(proj_edl_get_ret_ctrl(), v);
    }
}

TEST_F(ProjSel, MoveOntoAProjectWithTheSameNameAsksTwice)
{
    project("P3");
    edl("P2", "E1", "old one", "old");
    root.write(data("PROJ/P1/E1/internal_edl"), "moved");
    open_edl_list("P1");
    ASSERT_EQ(line(1), "E1");
    press(0x1056); // F4 move
    EXPECT_EQ(mode(), DLG_MODE_EDL_MOVE);
    EXPECT_EQ(step(), DLG_STEP_EDL_MOVE_COPY_DSTSEL_SCAN_DIR);
    EXPECT_STREQ(file_get_tmp_edl(), "E1");
    play_keys();
    EXPECT_EQ(step(), DLG_STEP_EDL_MOVE_COPY_SEL_PROJ);
    // The source project is not offered.
    EXPECT_EQ(line(1), "P2");
    EXPECT_EQ(line(2), "P3");
    EXPECT_EQ(line(3), "");
    EXPECT_EQ(file_get_scan_mask_dir(), nullptr) << "mask cleared after the scan";
    press(FILE_KEY_ENTER);
    EXPECT_EQ(step(), DLG_STEP_EDL_MOVE_COPY_SEL_PROJ_OVERLAP);
    EXPECT_EQ(root.read(data("PROJ/P2/E1/internal_edl")), "old");
    press(FILE_KEY_ENTER);
    EXPECT_EQ(step(), DLG_STEP_EDL_MOVE_COPY_EXECUTING);
    play_keys();
    EXPECT_EQ(mode(), DLG_MODE_EDL);
    EXPECT_EQ(step(), DLG_STEP_SEL_EDL);
    EXPECT_EQ(root.read(data("PROJ/P2/E1/internal_edl")), "moved");
    EXPECT_FALSE(root.exists(data("PROJ/P1/E1")));
    EXPECT_EQ(line(1), "E2");
    EXPECT_STREQ(file_get_cur_proj(), "P1");
}

TEST_F(ProjSel, MoveCancelledWithRet)
{
    open_edl_list("P1");
    press(0x1056);
    play_keys();
    ASSERT_EQ(step(), DLG_STEP_EDL_MOVE_COPY_SEL_PROJ);
    press(FILE_KEY_RET);
    play_keys();
    EXPECT_EQ(mode(), DLG_MODE_EDL);
    EXPECT_EQ(step(), DLG_STEP_SEL_EDL);
    EXPECT_TRUE(root.exists(data("PROJ/P1/E1/internal_edl")));
}

TEST_F(ProjSel, CopyWithLinkDownFailsAtTheDirectory)
{
    open_edl_list("P1");
    press(0x1057); // F5 copy
    EXPECT_EQ(mode(), DLG_MODE_EDL_COPY);
    play_keys();
    ASSERT_EQ(step(), DLG_STEP_EDL_MOVE_COPY_SEL_PROJ);
    press(FILE_KEY_ENTER);
    EXPECT_STREQ(g_FloProcInfo.path, data("PROJ/P1/E1").c_str());
    EXPECT_STREQ(g_FloProcInfo.path2, data("PROJ/P2/E1").c_str());
    play_keys();
    EXPECT_EQ(step(), DLG_STEP_EDL_MOVE_COPY_SEL_PROJ);
    EXPECT_NE(err_line(), "<none>");
    EXPECT_FALSE(root.exists(data("PROJ/P2/E1/internal_edl")));
}

TEST_F(ProjSel, EdlChangeLoadsTheChosenEdl)
{
    ASSERT_EQ(lo_intMakeEmpEdl(data("PROJ/P1/E2/internal_edl").c_str()), 0);
    ASSERT_NO_FATAL_FAILURE(change_to_e2());
    EXPECT_EQ(keycode_get_cons_mode(), 3);
    EXPECT_STREQ(file_get_cur_proj(), "P1");
    EXPECT_STREQ(file_get_cur_edl(), "E2");
}

TEST_F(ProjSel, EdlChangeFailureShowsInternalError)
{
    // No resume record (the fixture's reset): the change loads the image,
    // which the EDL engine refuses, and the editor stays in the file mode.
    ASSERT_EQ(zek_ProjResumeGetEDL(), nullptr);
    root.write(data("PROJ/P1/E2/internal_edl"), std::string(100, '\xFF'));
    ASSERT_NO_FATAL_FAILURE(change_to_e2());
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FILE);
    EXPECT_STREQ(file_get_cur_edl(), "");
    EXPECT_EQ(err_line(), "INTERNAL ERROR");
}

TEST_F(ProjSel, ScanListAfterKeyboardReconnect)
{
    EXPECT_EQ(proj_edl_scan_list(), 1);
    EXPECT_EQ(mode(), DLG_MODE_SCAN_PROJ);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FILE);
    // The scan ends in the keyboard-reconnect dialog.
    play_keys();
    EXPECT_EQ(mode(), DLG_MODE_INITIAL);
    EXPECT_EQ(line(1), "P1");
    file_set_cur_proj("P1\0\0\0\0\0\0");
    EXPECT_EQ(proj_edl_scan_list(), 1);
    EXPECT_EQ(mode(), DLG_MODE_SCAN_EDL);
    EXPECT_STREQ(g_FloProcInfo.path, data("PROJ/P1/").c_str());
}

TEST_F(ProjSel, PostScanRows)
{
    EXPECT_EQ(file_proj_pst_scan(DLG_MODE_PROJ, DLG_MODE_INITIAL, 0), 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FILE);
    EXPECT_EQ(mode(), DLG_MODE_INITIAL);
    keys();
    EXPECT_EQ(file_proj_pst_scan(99, DLG_MODE_SETUP, 0), -1);
    EXPECT_EQ(File_Disp_Dir.data_cnt, 0);
    EXPECT_TRUE(keys().empty());
}

// A rescan after a job on a card lists the local disk again, and the EDL
// list it brings back is labelled with the current project.
TEST_F(ProjSel, PostScanListsTheCurrentProjectOnTheLocalDisk)
{
    file_set_cur_proj("P1\0\0\0\0\0\0");
    file_clr_cur_edl();
    file_set_tmp_proj("P2\0\0\0\0\0\0");
    File_Disp_Dir.dev = 1;
    keycode_set_bkgd_dlg_mode(DLG_MODE_PROJ);
    ASSERT_EQ(file_proj_pst_scan(DLG_MODE_EDL, DLG_MODE_EDL, DLG_STEP_SCAN_DIR_FR_DIR), 0);
    EXPECT_EQ(File_Disp_Dir.dev, 0);
    EXPECT_EQ(keycode_get_bkgd_dlg_mode(), 0);
    EXPECT_STREQ(file_get_tmp_proj(), "P1");
    play_keys();
    EXPECT_EQ(mode(), DLG_MODE_EDL);
    EXPECT_EQ(step(), DLG_STEP_SEL_EDL);
    EXPECT_STREQ(file_get_cur_proj(), "P1");
    EXPECT_EQ(line(1), "E1");
    EXPECT_EQ(line(2), "E2");

    file_clr_cur_proj();
    File_Disp_Dir.dev = 1;
    ASSERT_EQ(file_proj_pst_scan(DLG_MODE_PROJ, DLG_MODE_PROJ, DLG_STEP_SCAN_DIR_FR_DEV), 0);
    EXPECT_EQ(File_Disp_Dir.dev, 0);
    play_keys();
    EXPECT_EQ(step(), DLG_STEP_SEL_PROJ);
    EXPECT_EQ(line(1), "P1");
    EXPECT_EQ(line(2), "P2");
}

} // namespace

namespace {

class ProjSelResume : public ProjSel {
protected:
    void SetUp() override
    {
        ProjSel::SetUp();
        ASSERT_EQ(zekProjResumeRestore(), 0);
        zekProjResumeWrite("P1", "E2");
        ASSERT_STREQ(zek_ProjResumeGetEDL(), "E2");
    }
    void TearDown() override
    {
        zekResumeReset();
        ProjSel::TearDown();
    }
};

TEST_F(ProjSelResume, EnterOnTheResumedEdlDoesNotReload)
{
    // An image that could not be loaded: the resumed EDL is not reloaded.
    root.write(data("PROJ/P1/E2/internal_edl"), std::string(100, '\xFF'));
    root.write(data("internal_edl.0"), "slot zero");
    ASSERT_NO_FATAL_FAILURE(change_to_e2());
    EXPECT_EQ(keycode_get_cons_mode(), 3);
    EXPECT_EQ(mode(), 0);
    EXPECT_STREQ(file_get_cur_proj(), "P1");
    EXPECT_STREQ(file_get_cur_edl(), "E2");
    EXPECT_EQ(root.read(data("internal_edl.0")), "slot zero") << "no new backup slot";
    EXPECT_FALSE(root.exists(data("internal_edl.1")));
}

TEST_F(ProjSelResume, RetFromTheProjectListGoesBackToEditing)
{
    file_set_cur_proj("P1\0\0\0\0\0\0");
    file_set_cur_edl("E2\0\0\0\0\0\0");
    ASSERT_EQ(keycode_dmmod_proj(DLG_STEP_SCAN_DIR, 1), 0);
    play_keys();
    ASSERT_EQ(step(), DLG_STEP_SEL_PROJ);
    EXPECT_STREQ(file_get_cur_proj(), "");
    press(FILE_KEY_RET);
    EXPECT_EQ(keycode_get_cons_mode(), 3);
    EXPECT_EQ(mode(), 0);
    EXPECT_STREQ(file_get_cur_proj(), "P1");
    EXPECT_STREQ(file_get_cur_edl(), "E2");
}

TEST_F(ProjSelResume, MovingTheResumedEdlClearsTheRecord)
{
    open_edl_list("P1");
    press(FILE_KEY_DOWN);
    ASSERT_STREQ(file_get_cur_filename(), "E2");
    press(0x1056);
    play_keys();
    ASSERT_EQ(step(), DLG_STEP_EDL_MOVE_COPY_SEL_PROJ);
    // The resume record's first use made the default project: it is listed too.
    while (file_get_cur_filename() && std::string(file_get_cur_filename()) != "P2") {
        int before = File_Disp_Dir.cur_pos;
        press(FILE_KEY_DOWN);
        ASSERT_NE(File_Disp_Dir.cur_pos, before);
    }
    press(FILE_KEY_ENTER);
    play_keys();
    EXPECT_EQ(step(), DLG_STEP_SEL_EDL);
    EXPECT_TRUE(root.exists(data("PROJ/P2/E2/edlinf")));
    EXPECT_STREQ(zek_ProjResumeGetProj(), "");
    EXPECT_STREQ(zek_ProjResumeGetEDL(), "");
}

} // namespace

namespace {

TEST_F(ProjSel, InitialAndSetupMenusShowTheProjectList)
{
    struct Row {
        int dlg_mode;
        UINT keys;
    } rows[] = {{DLG_MODE_INITIAL, static_cast<UINT>(keycode_initmod_get_disp_funckey_init_main())},
                {DLG_MODE_SETUP, DISP_FUNC_KEY_SETUP}};
    for (const Row &r : rows) {
        // Both menus at their top function level.
        keycode_stupmod_set_funcmod(0);
        keycode_initmod_set_funcmod(0);
        keycode_set_cons_mode(CONS_MODE_FILE);
        keycode_set_dlg_mode(r.dlg_mode);
        keycode_set_dlg_step(0);
        ASSERT_EQ(floReqScanDir(FLO_KEY_DIR_SCAN, data("PROJ/").c_str(), FloFileTypeDir), FloReqOk);
        play_keys();
        EXPECT_EQ(line(1), "P1") << r.dlg_mode;
        EXPECT_EQ(line(2), "P2") << r.dlg_mode;
        EXPECT_EQ(disp_get_func(), r.keys) << r.dlg_mode;
        ASSERT_EQ(r.dlg_mode == DLG_MODE_SETUP ? keycode_stupmod_get_funcmod() : keycode_initmod_get_funcmod(), 0);
        // RET at the menu's top level: the ordinary project list.
        press(FILE_KEY_RET);
        EXPECT_EQ(mode(), DLG_MODE_PROJ) << r.dlg_mode;
        EXPECT_EQ(step(), DLG_STEP_SEL_PROJ) << r.dlg_mode;
        EXPECT_EQ(disp_get_func(), static_cast<UINT>(DISP_FUNC_KEY_FILE_OP_PROJ)) << r.dlg_mode;
    }
}

} // namespace
