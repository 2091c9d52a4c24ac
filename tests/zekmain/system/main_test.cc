// The start-up: command line and environment, the tick handlers, the
// heartbeat and the steady display of system errors.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/support.h"
#include "tests/zekmain/support/link_kit.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/disp/disp_dmg.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/disp/disp_scrl_gpi.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/disp/disp_pads.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/disp/disp_flist.h"
#include "zekmain/disp/disp_pgmpf.h"
#include "zekmain/system/zek_main.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_dmmod_int.h"
#include "zekmain/key_common/keycode.h"

using namespace link_kit;

namespace {

class Main : public ::testing::Test {
protected:
    void SetUp() override { zekSysInitData(); }
    void TearDown() override { zekSysInitData(); }
    Link link;
};

TEST_F(Main, CommandLineAndModel)
{
    struct {
        std::vector<std::string> args;
        int model;
        const char *user_dir;
        const char *host;
    } rows[] = {
        {{"zekmain", "-m", "WDQ-9474"}, 1, "LQPFILES/", "localhost"},
        {{"zekmain", "-m", "WDQ-9474X"}, 0, "", "localhost"},
        {{"zekmain", "-m", "WDQ-947"}, 0, "", "localhost"},
        {{"zekmain"}, 0, "", "localhost"},
        {{"zekmain", "-m", "WDQ-9474", "10.1.2.3"}, 1, "LQPFILES/", "10.1.2.3"},
        {{"zekmain", "varnix-host"}, 0, "", "varnix-host"},
    };
    for (const auto &r : rows) {
        zekSysInitData();
        std::vector<char *> argv;
        for (const std::string &a : r.args)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        zekInitCondition(int(r.args.size()), argv.data());
        EXPECT_EQ(g_zek_model, r.model) << r.args.size();
        EXPECT_STREQ(g_zek_user_top_dir, r.user_dir);
        EXPECT_STREQ(g_zek_if_ip, r.host);
        EXPECT_EQ(g_zek_pid, int(getpid()));
    }
}

TEST_F(Main, EnvironmentReplacesTheFolders)
{
    setenv("ZEKMAIN_DATA_DIR", "/data/", 1);
    unsetenv("ZEKMAIN_FONT_DIR");
    char arg0[] = "zekmain";
    char *argv[] = {arg0, nullptr};
    zekInitCondition(1, argv);
    EXPECT_STREQ(g_zek_data_dir, "/data/");
    EXPECT_STREQ(g_zek_font_dir, "../../lib/egl/");
    EXPECT_STREQ(g_zek_cur_work_dir, "./");
    unsetenv("ZEKMAIN_DATA_DIR");
}

TEST_F(Main, HeartbeatEveryFourthTickCountingBySixteen)
{
    g_zek_heartbeat = 0;
    // Every tick also takes one blink step of the screen.
    int toggles = 0;
    for (int tick = 0; tick < 12; ++tick) {
        int phase = blink_status;
        zekMainTimeoutInSteady();
        toggles += blink_status != phase;
    }
    EXPECT_EQ(toggles, 12);
    auto pips = link.sent_pips();
    ASSERT_EQ(pips.size(), 3u);
    const uint8_t values[3] = {16, 32, 48};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pips[i].data, (Bytes{0x81, 0x00, 0, 0, 0, values[i]}));
}

TEST_F(Main, WaitingTextNamesTheMissingAnswers)
{
    testing::internal::CaptureStderr();
    zekMainTimeoutInInit();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("systemDispPrintf: waiting panel...PNL SIO CONF,KBD STAT,KBD ID,FRAME RATE,UNIT ID,PROC UNIT ID\n"),
              std::string::npos);
    EXPECT_NE(err.find("STEP = 0x0, PNL = 0x0/0x0, ERR = 0x0, TIME = "), std::string::npos);
    g_zek_pnlstatus_bit = 0xEE;
    testing::internal::CaptureStderr();
    zekMainTimeoutInInit();
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("systemDispPrintf: waiting panel..\n"), std::string::npos);
    g_zek_scan_step = ZEK_SCAN_EDL;
    testing::internal::CaptureStderr();
    zekMainTimeoutInInitScan();
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("systemDispPrintf: waiting init scan...PROJ \n"), std::string::npos);
    EXPECT_NE(err.find("INIT SCAN = 1\n"), std::string::npos);
}

TEST_F(Main, ErrorsAreShownOneAtATimeByPriority)
{
    g_zek_init_step = ZEK_INIT_STEP_ALL;
    g_zek_system_error = ZEK_SYSERR_EDL_BACKUP;
    g_zek_system_error_disp = ZEK_SYSERR_KBD;
    testing::internal::CaptureStderr();
    zekMainShowErrorInSteady();
    EXPECT_EQ(dsp_if_get_syserr_index(), 3);
    zekMainShowErrorInSteady(); // nothing new
    g_zek_system_error = 0;
    zekMainAckErrorByKey();
    zekMainShowErrorInSteady();
    EXPECT_EQ(dsp_if_get_syserr_index(), 10);
    zekMainAckErrorByKey();
    zekMainShowErrorInSteady();
    EXPECT_EQ(dsp_if_get_syserr_index(), 0);
    // An unknown bit shows "Internal Error" with the low byte.
    g_zek_system_error_disp = 0x402;
    zekMainShowErrorInSteady();
    EXPECT_EQ(dsp_if_get_syserr_index(), 11);
    EXPECT_EQ(dsp_if_get_syserr_value(), 0x02);
    zekMainAckErrorByKey();
    // The link message depends on the link.
    g_zek_system_error = ZEK_SYSERR_LINK;
    zekMainShowErrorInSteady();
    EXPECT_EQ(dsp_if_get_syserr_index(), 2);
    int fd = g_zek_if_fd;
    g_zek_if_fd = -1;
    zekMainShowErrorInSteady();
    EXPECT_EQ(dsp_if_get_syserr_index(), 1);
    g_zek_if_fd = fd;
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("systemDispErrorPrintf: [Panel: Editor Keyboard is not connected.]"), std::string::npos);
    EXPECT_NE(err.find("systemDispErrorPrintf: [cannot use EDL Backup/Undo/Redo.]"), std::string::npos);
    // Before the panel and scan stages nothing is shown: a new error is
    // neither taken into the shown set nor put on the screen.
    g_zek_init_step = 0;
    g_zek_system_error = ZEK_SYSERR_EDL_BACKUP;
    zekMainShowErrorInSteady();
    EXPECT_EQ(dsp_if_get_syserr_index(), 1);
    EXPECT_EQ(uint32_t(g_zek_system_error_disp) & uint32_t(ZEK_SYSERR_EDL_BACKUP), 0u);
}

TEST_F(Main, MoveCurrentErrorsToTheShownSet)
{
    g_zek_system_error = 0x031;
    zekMainErrMoveCurToDisp(0x030);
    EXPECT_EQ(g_zek_system_error, 0x001u);
    EXPECT_EQ(g_zek_system_error_disp, 0x030u);
}

TEST_F(Main, ScanResultAndScanRequests)
{
    EXPECT_EQ(zekInitScanResult(0xF019), 0);
    // The scan request refused: all scan bits are set at once.
    refuse_file_requests();
    EXPECT_EQ(zekInitScan(), 0);
    EXPECT_EQ(g_zek_scan_step, uint32_t(ZEK_SCAN_ALL));
    EXPECT_STREQ(g_FloProcInfo.path, "./PROJ/");
    EXPECT_EQ(g_FloProcInfo.keyCode, 0xF01Au);
    EXPECT_EQ(g_FloProcInfo.reqType, FloFileTypeDir);
    // With a current project the project's EDLs are scanned first.
    g_zek_scan_step = 0;
    file_link_down(); // taken locally: the request goes out
    file_set_cur_proj("SHOW1");
    EXPECT_EQ(zekInitScan(), 1);
    EXPECT_STREQ(g_FloProcInfo.path, "./PROJ/SHOW1/");
    EXPECT_EQ(g_FloProcInfo.keyCode, 0xF01Au);
    EXPECT_EQ(g_FloProcInfo.reqCode, FloReqCodeScanDir);
    EXPECT_EQ(zekInitScanResult(0xF01A), 1);
    EXPECT_EQ(g_zek_scan_step & ZEK_SCAN_EDL, uint32_t(ZEK_SCAN_EDL));
    // Then the projects folder.
    EXPECT_STREQ(g_FloProcInfo.path, "./PROJ/");
    EXPECT_EQ(g_FloProcInfo.reqCode, FloReqCodeScanDir);
    EXPECT_EQ(zekInitScanResult(0xF01A), 1);
    // The names loaded on the recorders and frame memories are still to
    // come from the panel.
    EXPECT_EQ(g_zek_scan_step, uint32_t(ZEK_SCAN_EDL | ZEK_SCAN_PROJ));
}

TEST_F(Main, KeyboardSetUpResendsTheRememberedModes)
{
    pclPipSendInputMode(1);
    pclPipSendAutoRepeat(2);
    pclPipSendAssignKeyControl(1);
    link.sent();
    zekInitKeyboard();
    auto pips = link.sent_pips();
    // The keyboard assignment (one block per layer) comes first.
    ASSERT_EQ(pips.size(), 8u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(pips[i].aid, 0x2007) << i;
    EXPECT_EQ(pips[4].data, (Bytes{0x80, 0x04, 1}));
    EXPECT_EQ(pips[5].data, (Bytes{0x80, 0x05, 2}));
    EXPECT_EQ(pips[6].data, (Bytes{0x80, 0x06, 1}));
    EXPECT_EQ(pips[7].data, (Bytes{0x80, 0x00, 0}));
}

TEST_F(Main, FirstScreenComposesTheFirstKeyAfterAStartUpThatAskedForASkip)
{
    testsupport::TempRoot root;
    setenv("PANEL_ROOT", root.path().c_str(), 1);
    root.mkdirs("/data");
    std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", "/data/");
    disp_init_info();
    // A frame memory's loaded name, answered during the start-up's scan,
    // asks the composer to skip its next pass; no pass runs before the
    // start-up is done.
    Bytes name = {0x80, 0x03, 68};
    name.resize(3 + 23, 0);
    recieve_pip_zek(int(name.size()) + 2, 0x200B, name.data());
    EXPECT_EQ(disp_get_cur_info()->ctrl, 0);

    zekInitKeycodeUI();
    g_zek_init_step |= ZEK_INIT_STEP_DONE;
    // The first key after the start-up has its dialog composed.
    disp_set_dlg_title(30);
    disp_ctrl_main();
    EXPECT_EQ(disp_get_pre_info()->dlg_info.title, 30u);

    unsetenv("PANEL_ROOT");
    std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", "./");
}

// The editor's data directory inside a root of the test's own for the life
// of the object.
class StartUpDataDir {
public:
    StartUpDataDir()
    {
        setenv("PANEL_ROOT", root_.path().c_str(), 1);
        root_.mkdirs("/data");
        std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", "/data/");
    }
    ~StartUpDataDir()
    {
        unsetenv("PANEL_ROOT");
        std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", "./");
        file_clr_cur_proj();
        file_clr_cur_edl();
    }

private:
    testsupport::TempRoot root_;
};

TEST_F(Main, FirstScreenWithoutAProjectIsTheProjectList)
{
    StartUpDataDir data;
    disp_init_info();
    disp_set_type(DISP_TYP_DM);
    file_clr_cur_proj();
    zekInitKeycodeUI();
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FILE);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_PROJ);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SEL_PROJ);
    EXPECT_EQ(disp_get_func(), UINT(DISP_FUNC_KEY_FILE_OP_PROJ));
    EXPECT_EQ(disp_get_type(), UINT(DISP_TYP_FILE));
}

// The AUDIO key's remembered channels go at the data initialisation and at
// a frame-rate change with a project and EDL open.
TEST_F(Main, AudioKeyBufferIsClearedByTheDataAndFrameRateInitialisations)
{
    StartUpDataDir data;
    disp_init_info();
    keycode_set_An_Buf(0x18u);
    zekInitEditorData();
    EXPECT_EQ(keycode_get_An_Buf(), 0u);

    file_set_cur_proj("P1\0\0\0\0\0\0");
    file_set_cur_edl("E1\0\0\0\0\0\0");
    keycode_set_An_Buf(0x18u);
    zekInitAdjustFrameRate();
    EXPECT_EQ(keycode_get_An_Buf(), 0u);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
}

// The keyboard back during a project or EDL import, export, move or copy:
// a rescan of the list that starts ends the step (its end enters the
// initial-settings console); a refused one enters that console at once, as
// does the keyboard back in any other dialog.
TEST_F(Main, KeyboardBackRescansTheListOrEntersTheInitialSettings)
{
    StartUpDataDir data;
    disp_init_info();
    struct {
        int mode;
        const char *proj;
        bool refused;
        int want_mode;
    } rows[] = {
        {DLG_MODE_IMPORT_PROJ, "", false, DLG_MODE_SCAN_PROJ},
        {DLG_MODE_EXPORT_PROJ, "P1", false, DLG_MODE_SCAN_PROJ}, // the project is let go
        {DLG_MODE_EDL_MOVE, "P1", false, DLG_MODE_SCAN_EDL},
        {DLG_MODE_EDL_COPY, "P1", false, DLG_MODE_SCAN_EDL},
        {DLG_MODE_EDL_IMPORT, "P1", false, DLG_MODE_SCAN_EDL},
        {DLG_MODE_EDL_EXPORT, "P1", false, DLG_MODE_SCAN_EDL},
        {DLG_MODE_IMPORT_PROJ, "", true, DLG_MODE_INITIAL},
        {DLG_MODE_EDL_MOVE, "P1", true, DLG_MODE_INITIAL},
        {DLG_MODE_PROJ, "", false, DLG_MODE_INITIAL},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.mode);
        if (r.refused)
            refuse_file_requests();
        else
            file_link_down();
        g_FloProcInfo.path[0] = 0;
        file_set_cur_proj(r.proj);
        keycode_set_cons_mode(CONS_MODE_FILE);
        keycode_set_dlg_mode(r.mode);
        keycode_set_dlg_step(0);
        proj_edl_set_ret_ctrl(0);
        zekReConnectKBD();
        EXPECT_EQ(keycode_get_dlg_mode(), r.want_mode);
        EXPECT_EQ(proj_edl_get_ret_ctrl(), 255);
        if (r.want_mode == DLG_MODE_SCAN_EDL) {
            EXPECT_STREQ(g_FloProcInfo.path, "/data/PROJ/P1/");
        } else if (r.want_mode == DLG_MODE_SCAN_PROJ) {
            EXPECT_STREQ(g_FloProcInfo.path, "/data/PROJ/");
        }
    }
    file_link_down();
}

} // namespace
