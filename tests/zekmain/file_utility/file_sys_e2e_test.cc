// The system-file screens end to end: the editor's code in this process on
// its real road (procsim playing the editing keyboard through the real
// Varnix) with the real file daemon of this build below the test's board
// root; a memory card is the folder /mnt/usb/usb1. An initial-condition file
// on the card is copied by the daemon, read and checked before it is taken
// over; a save writes the chosen areas onto the card, and a write that fails
// leaves the card's file as it was.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/zekmain/file_utility/odd_card_file.h"
#include "tests/zekmain/support/editor_stack.h"
#include "tests/zekmain/support/file_kit.h"
#include "tests/zekmain/support/tolm_stack.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/file_utility/file_cons_int.h"
#include "zekmain/file_utility/file_sys.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/file_utility/fu_InitAuxSetup.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"

using namespace testsupport;

namespace {

class SysFileEndToEnd : public editor_stack::Road {
protected:
    void SetUp() override
    {
        Road::SetUp();
        if (HasFatalFailure())
            return;
        saved_root_.set(root().path());
        setenv("PANEL_PORT_OFFSET", std::to_string(off).c_str(), 1);
        file_kit::link_tools(root(), {"/bin/cp", "/bin/mv", "/bin/rm", "/bin/mkdir", "/usr/bin/find", "/bin/df"});
        root().mkdirs("/mnt/usb/usb1/D/ZEK");
        // The card's device, as the daemon checks it before each access.
        root().write("/dev/sdb1", "card");
        floTolmInit();
        g_FloProcInfo = _FloProcInfo{};
        file_cons_reset();
        txtpad_init();
        TxtpadUseStat = 0;
        disp_init_info();
        ASSERT_NO_FATAL_FAILURE(tolm_stack::start_daemon(daemon_, root(), off));
        // A current project and EDL: the screens return to the edit console.
        file_set_cur_proj("PROJ");
        file_set_cur_edl("EDL");
        *keycode_initmod_hndl_file_save_area_get() = 0x7FF;
        init()->Sys_Data.FrameCtrlMode = 1;
    }
    void TearDown() override
    {
        if (g_zek_if_tolm_fd >= 0)
            close(g_zek_if_tolm_fd);
        g_zek_if_tolm_fd = -1;
        daemon_.stop(SIGKILL);
        floFreeDir(&g_file_cons.p_Cur_Dir_Info);
        floFreeUsb(&g_file_cons.p_Cur_Usb_Info);
        file_cons_reset();
        txtpad_init();
        TxtpadUseStat = 0;
        file_clr_cur_proj();
        file_clr_cur_edl();
        keycode_common_reset();
        unsetenv("PANEL_PORT_OFFSET");
        saved_root_.restore();
        Road::TearDown();
    }

    static std::string line(int k)
    {
        const _FloDirItem *it = File_Disp_Dir.disp_data[k - 1];
        return it ? std::string(it->name) : std::string();
    }
    static int step() { return keycode_get_dlg_step(); }
    // The dialog's error line, wanted or already drawn.
    static bool error_shown()
    {
        const _DISP_DLG_INFO &w = disp_get_cur_info()->dlg_info;
        const _DISP_DLG_INFO &d = disp_get_pre_info()->dlg_info;
        return w.disp_err != 0 || d.disp_err != 0 || w.err == FILE_ERR_MSG_INTERNAL || d.err == FILE_ERR_MSG_INTERNAL;
    }
    std::string tolm_out() const { return root().read("/var/tmp/tolm.out"); }

    // The card chosen on the card list: its folders are listed, then ENTER
    // on D lists D/ZEK/ for the screen of the mode.
    void open_card(int mode, int wanted_step)
    {
        keycode_set_cons_mode(CONS_MODE_FILE);
        keycode_set_dlg_mode(mode);
        File_Disp_Dir.dev = 1;
        ASSERT_EQ(floReqScanDir(FLO_KEY_DIR_SCAN, "/mnt/usb/usb1/", file_get_file_type(mode)), FloReqOk);
        keycode_set_dlg_step(DLG_STEP_SCAN_DIR_FR_DEV);
        ASSERT_TRUE(pump([] { return step() == DLG_STEP_SEL_DIR; })) << step() << "\n" << tolm_out();
        ASSERT_EQ(line(1), "D");
        ASSERT_TRUE(key(FILE_KEY_ENTER));
        ASSERT_TRUE(pump([&] { return step() == wanted_step; })) << step() << "\n" << tolm_out() << vlog();
        ASSERT_STREQ(file_get_dir_info()->path, "/mnt/usb/usb1/D/ZEK/");
    }
    // Types a name on the editing keyboard into the open text pad.
    void type_name(const char *text)
    {
        for (const char *p = text; *p; ++p)
            ASSERT_TRUE(key(static_cast<uint8_t>(*p)));
        ASSERT_TRUE(pump([&] {
            char pad[TXTPAD_LINE_SIZE] = {};
            txtpad_get_data(0, pad);
            return std::string(pad) == text;
        }));
    }

    Child daemon_;
    file_kit::SavedRoot saved_root_;
};

TEST_F(SysFileEndToEnd, InitialConditionFromACardIsCheckedBeforeItIsTakenOver)
{
    init()->Sys_Data.ReactionTime = 4;
    static _ZEK_INIT_DATA file;
    ASSERT_TRUE(odd_card_file::write(root().at("/mnt/usb/usb1/D/ZEK/SYS1.EIS"), &file, init(), aux()));

    ASSERT_NO_FATAL_FAILURE(open_card(DLG_MODE_LOAD_INIT, DLG_STEP_SEL_SYS));
    ASSERT_EQ(line(1), "PARENT DIRECTORY");
    ASSERT_TRUE(key(FILE_KEY_DOWN));
    ASSERT_TRUE(pump([] { return file_get_cur_filename() != nullptr; }));
    ASSERT_STREQ(file_get_cur_filename(), "SYS1.EIS");
    ASSERT_TRUE(key(FILE_KEY_ENTER));
    ASSERT_TRUE(pump([] { return keycode_get_cons_mode() == CONS_MODE_DM; }))
        << step() << " " << error_shown() << "\n" << tolm_out();

    odd_card_file::expect_taken_over(init(), file, 4);
    EXPECT_EQ(keycode_get_dlg_mode(), 0);
}

TEST_F(SysFileEndToEnd, SaveOntoTheCardAndAFailedWriteLeavesTheOldFile)
{
    init()->Sys_Data.ReactionTime = 6;
    ASSERT_NO_FATAL_FAILURE(open_card(DLG_MODE_SAVE_INIT, DLG_STEP_SAVE_ENTER_FILE_NAME));
    ASSERT_EQ(TxtpadUseStat, 1);
    ASSERT_NO_FATAL_FAILURE(type_name("NEWSET"));
    ASSERT_TRUE(key(FILE_KEY_LF));
    ASSERT_TRUE(pump([] { return keycode_get_cons_mode() == CONS_MODE_DM; }))
        << step() << " " << error_shown() << "\n" << tolm_out();
    ASSERT_TRUE(root().exists("/mnt/usb/usb1/D/ZEK/NEWSET.EIS")) << tolm_out();
    static _ZEK_INIT_DATA back;
    zek_init_cpy_init_data(&back, init());
    back.Sys_Data.ReactionTime = 0;
    FILE *f = std::fopen(root().at("/mnt/usb/usb1/D/ZEK/NEWSET.EIS").c_str(), "r");
    ASSERT_NE(f, nullptr);
    char t[30] = {}, m[30] = {}, v[30] = {};
    EXPECT_EQ(fu_loadInitAuxSetup(f, &back, nullptr, nullptr, t, m, v), 0);
    std::fclose(f);
    EXPECT_EQ(back.Sys_Data.ReactionTime, 6);

    // The work file cannot be written beside its place: nothing is copied.
    root().mkdirs("/var/tmp/zekworkw.tmp.new");
    ASSERT_NO_FATAL_FAILURE(open_card(DLG_MODE_SAVE_INIT, DLG_STEP_SAVE_ENTER_FILE_NAME));
    ASSERT_NO_FATAL_FAILURE(type_name("NEWSET"));
    const std::string before = root().read("/mnt/usb/usb1/D/ZEK/NEWSET.EIS");
    init()->Sys_Data.ReactionTime = 2;
    ASSERT_TRUE(key(FILE_KEY_LF));
    ASSERT_TRUE(pump([] { return step() == DLG_STEP_SAVE_ENTER_FILE_NAME_OVERLAP; })) << step();
    disp_init_info();
    ASSERT_TRUE(key(FILE_KEY_LF));
    ASSERT_TRUE(pump([] { return error_shown(); })) << step() << " " << TxtpadUseStat << "\n" << tolm_out();
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FILE);
    EXPECT_NE(step(), DLG_STEP_SAVING_SYS);
    EXPECT_EQ(root().read("/mnt/usb/usb1/D/ZEK/NEWSET.EIS"), before);
}

} // namespace
