// The setup console's frame: entering the menu, the main page, the cursor
// keys of the parameter pages, confirm and cancel.
#include <cstdlib>
#include <string>

#include "tests/support/support.h"
#include "tests/zekmain/support/setup_kit.h"
#include "zekmain/resume/zek_resume.h"
#include "zekmain/system/zek_sys.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/file_utility/flo_if.h"

namespace {

using namespace setup_kit;

// These tests run without a resume file of their own; SetupResume further down builds on the same
// fixture and adds a temporary data directory.
class SetupConsole : public SetupConsoleFixture {};

TEST_F(SetupConsole, SetupKeyOpensTheMainPageWithAFreshWorkCopy)
{
    // The current record has the mark beep at 1, so a 0 here makes the two records differ. Without
    // that difference same_record() below would hold even if SETUP copied nothing.
    zek_setup_set_mark_beep(work(), 0); // a stale work copy
    type_number("12");
    // Proves the digits arrived, so that the count of 0 after SETUP means the key cleared the pad.
    ASSERT_EQ(scrpad_get_cnt(pad()), 2);
    key(K_SETUP);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_SETUP);
    EXPECT_EQ(keycode_get_dlg_step(), 0);
    // The main page is function mode 0, the same value that remains once the menu is closed.
    // Whether the menu is open shows in the dialog mode, not here.
    EXPECT_EQ(keycode_stupmod_get_funcmod(), SETUP_FUNC_MODE_SELECT_PARAM);
    EXPECT_EQ(keycode_stupmod_get_dlgmod(), SETUP_DLG_MODE_INIT_SEL);
    EXPECT_TRUE(same_record(work(), cur()));
    EXPECT_EQ(scrpad_get_cnt(pad()), 0);
    EXPECT_EQ(disp_get_func(), 89u);
    EXPECT_TRUE(sent(0x2007).empty());
}

TEST_F(SetupConsole, MainPageFunctionKeysOpenThePages)
{
    struct Row {
        int fkey;
        int page;
        int cons;
        int dlgmod;
        int func_row;
    };
    const Row rows[] = {
        {1, SETUP_FUNC_MODE_CTRL_PNL, CONS_MODE_STUP, 0, 90},
        {2, SETUP_FUNC_MODE_AUD_INSERT_KEY, CONS_MODE_STUP, 0, 125},
        {3, SETUP_FUNC_MODE_SWER_CTRL, CONS_MODE_STUP, 0, 100},
        {4, SETUP_FUNC_MODE_MIXER_CTRL, CONS_MODE_STUP, 0, 110},
        {5, SETUP_FUNC_MODE_VTR_CONST, CONS_MODE_STUP, 0, 120},
        {6, SETUP_FUNC_MODE_SUPER_IMPOSE, CONS_MODE_STUP, 0, 113},
        {7, SETUP_FUNC_MODE_VQE_CTRL, CONS_MODE_STUP, 0, 128},
        {8, SETUP_FUNC_MODE_HNDL_FILE, CONS_MODE_STUP, SETUP_DLG_MODE_HNDL_FILE_SEL, 182},
        {9, SETUP_FUNC_MODE_INITIALIZE, CONS_MODE_STUP, SETUP_DLG_MODE_INIT_SEL, 129},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.fkey);
        // Cancelling may leave another console mode behind, because the console returned to
        // depends on the current project and EDL. Each row therefore starts from the edit console
        // again.
        keycode_set_cons_mode(CONS_MODE_DM);
        open_page(r.fkey);
        EXPECT_EQ(keycode_stupmod_get_funcmod(), r.page);
        EXPECT_EQ(keycode_get_cons_mode(), r.cons);
        EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_SETUP);
        EXPECT_EQ(keycode_stupmod_get_dlgmod(), r.dlgmod);
        EXPECT_EQ(keycode_stupmod_get_setup_position(), 0);
        EXPECT_EQ(keycode_stupmod_get_setup_function_page(), 0);
        EXPECT_EQ(disp_get_func(), static_cast<UINT>(r.func_row));
        // Page number 60 is the USER1 set, where the VTR page opens; the other pages stay at 0.
        EXPECT_EQ(keycode_stupmod_get_setup_page_number(), r.page == SETUP_FUNC_MODE_VTR_CONST ? 60 : 0);
        keycode_stupmod_cancel_exe();
    }
    EXPECT_TRUE(sent(0x2007).empty());
}

TEST_F(SetupConsole, VtrPageOpensOnUser1WithAnEmptyBuffer)
{
    open_page(5);
    key(F(8)); // copy USER1 into the buffer
    // The buffer must be in use before the page is left, or the check for an empty one after
    // reopening would prove nothing. A copy puts its state at 2; empty reads 0.
    ASSERT_EQ(keycode_stupmod_vtr_const_get_buf_sts(), 2);
    key(K_RIGHT);
    key(F(10));
    open_page(5);
    EXPECT_EQ(keycode_stupmod_get_setup_page_number(), 60);
    EXPECT_EQ(keycode_stupmod_vtr_const_get_buf_sts(), 0);
}

TEST_F(SetupConsole, F10OnTheMainPageOpensTheInitialSettingsMenu)
{
    key(K_SETUP);
    // On the parameter pages F10 cancels, but on the main page it swaps the dialog for the initial
    // settings menu, and the console mode stays as it was.
    key(F(10));
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_INITIAL);
    EXPECT_EQ(keycode_get_dlg_step(), 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
}

TEST_F(SetupConsole, RetOnTheMainPageOnlyClearsTheScratchPad)
{
    key(K_SETUP);
    type_number("45");
    // An unconfirmed change: RET confirms on a parameter page, so the current record still reading
    // 1 below shows that it does not do so here.
    zek_setup_set_mark_beep(work(), 0);
    key(K_RET);
    EXPECT_EQ(scrpad_get_cnt(pad()), 0);
    EXPECT_EQ(zek_setup_get_mark_beep(cur()), 1); // nothing confirmed
    // The DM console closes the menu on RET before the menu sees the key.
    EXPECT_EQ(keycode_get_dlg_mode(), 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(keycode_stupmod_get_funcmod(), 0);
    EXPECT_TRUE(sent(0x2007).empty());
}

TEST_F(SetupConsole, KeysWithoutAMeaningOnTheMainPageChangeNothing)
{
    key(K_SETUP);
    // One menu stays open for all the keys, so a key that closed it or opened a page would upset
    // the later ones too; the hex code in the message names the key.
    for (uint16_t k : {K_ALL_STOP, K_LEFT, K_UP, K_ENTER, uint16_t(0x1234), uint16_t(0x10D3)}) {
        key(k);
        EXPECT_EQ(keycode_stupmod_get_funcmod(), 0) << std::hex << k;
        EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM) << std::hex << k;
        EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_SETUP) << std::hex << k;
    }
    // STORE is the DM console's own key even with the menu open: it stores
    // the DM, here an incomplete one, so the store fails, shows its error and
    // closes the dialog. The menu itself changes nothing.
    disp_set_dlg_err(0, 0);
    key(K_STORE);
    EXPECT_EQ(keycode_stupmod_get_funcmod(), 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(keycode_get_dlg_mode(), 0);
    EXPECT_NE(disp_get_cur_info()->dlg_info.err, 0u);
    EXPECT_TRUE(same_record(work(), cur()));
    EXPECT_TRUE(sent(0x2007).empty());
}

TEST_F(SetupConsole, ControlKeysOfTheEditConsoleOpenTheirPagesDirectly)
{
    struct Row {
        uint16_t key;
        int page;
    };
    for (Row r : {Row{K_SWER_CTRL, 3}, Row{K_MIXER_CTRL, 4}, Row{K_VQE_CTRL, 7}}) {
        keycode_set_cons_mode(CONS_MODE_DM);
        // Starts with the menu closed: one key has to switch the console, open the setup dialog
        // and choose the page, without SETUP before it.
        keycode_set_dlg_mode(DLG_MODE_INIT);
        key(r.key);
        EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_STUP);
        EXPECT_EQ(keycode_stupmod_get_funcmod(), r.page);
        EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_SETUP);
        EXPECT_EQ(keycode_stupmod_get_setup_position(), 0);
        key(F(10));
    }
}

TEST_F(SetupConsole, PageOpenedDirectlyStartsOnItsFirstRowAndFunctionKeys)
{
    // Leave the switcher page from the preview-bus row on function page 1.
    key(K_SWER_CTRL);
    to_row(4);
    key(F(9));
    // Both the row and the function page must be away from 0 before leaving, or the zeros expected
    // after reopening would say nothing.
    ASSERT_EQ(keycode_stupmod_get_setup_function_page(), 1);
    key(K_RET);
    key(K_SWER_CTRL);
    EXPECT_EQ(keycode_stupmod_get_setup_position(), 0);
    EXPECT_EQ(keycode_stupmod_get_setup_function_page(), 0);
    EXPECT_EQ(keycode_stupmod_get_setup_monitoring_flag(), 0);
}

TEST_F(SetupConsole, LeavingReturnsToTheEditConsoleOrTheFileConsole)
{
    struct Row {
        const char *proj;
        const char *edl;
        bool confirm;
        int cons;
    };
    // The edit console needs both a project and an EDL; if either is empty, the file console
    // follows. RET or F10 makes no difference: PROJ1 with no EDL, cancelled, ends in the file
    // console just as the empty pair does when confirmed.
    const Row rows[] = {
        {"PROJ1", "EDL1", true, CONS_MODE_DM},  {"PROJ1", "EDL1", false, CONS_MODE_DM},
        {"", "", true, CONS_MODE_FILE},         {"PROJ1", "", false, CONS_MODE_FILE},
    };
    for (const Row &r : rows) {
        file_set_cur_proj(r.proj);
        file_set_cur_edl(r.edl);
        keycode_set_cons_mode(CONS_MODE_DM);
        open_page(1);
        to_row(3);
        key(r.confirm ? K_RET : F(10));
        EXPECT_EQ(keycode_get_cons_mode(), r.cons);
        EXPECT_EQ(keycode_stupmod_get_funcmod(), 0);
        EXPECT_EQ(keycode_stupmod_get_setup_position(), 0);
        // Leaving a page goes back to the main page rather than out of the menu, so the setup
        // dialog stays up even in the file console.
        EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_SETUP);
        EXPECT_EQ(keycode_get_dlg_step(), 0);
        EXPECT_EQ(disp_get_func(), 89u);
    }
}

TEST_F(SetupConsole, CancelDropsTheWorkCopyAndSendsNothing)
{
    open_page(1);
    to_row(3);
    // Choices count from 0, so F3 stores 2. The change lives in the work copy until RET;
    // cancelling overwrites that copy with the current record, which still holds 0.
    key(F(3));
    ASSERT_EQ(zek_setup_get_jog_dial_response(work()), 2);
    key(F(10));
    EXPECT_EQ(zek_setup_get_jog_dial_response(cur()), 0);
    EXPECT_TRUE(same_record(work(), cur()));
    EXPECT_TRUE(sent(0x2007).empty());
}

TEST_F(SetupConsole, CursorKeysMoveAndWrapOnEveryParameterPage)
{
    struct Row {
        int fkey;    // main-page key of the page
        int set;     // VTR set shown (-1 other pages)
        int last;    // last row
    };
    // Rows count from 0, so a last row of 26 means 27 rows. VTR set 0 has one row more than USER1,
    // and the F7 page has a single row.
    const Row rows[] = {{1, -1, 6}, {2, -1, 26}, {3, -1, 8}, {4, -1, 2},
                        {6, -1, 6}, {5, 0, 16},  {5, 60, 15}, {7, -1, 0}};
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << "page key F" << r.fkey << " set " << r.set);
        keycode_set_cons_mode(CONS_MODE_DM);
        open_page(r.fkey);
        if (r.set == 0)
            key(K_RIGHT_END); // from USER1 to set 0
        ASSERT_EQ(keycode_stupmod_get_setup_position(), 0);
        key(K_UP);
        EXPECT_EQ(keycode_stupmod_get_setup_position(), r.last);
        key(K_DOWN);
        EXPECT_EQ(keycode_stupmod_get_setup_position(), 0);
        for (uint16_t end : {K_END, K_END2}) {
            // Back to the first row each time; otherwise the second END key would start on the
            // last row and pass without moving.
            key(K_TOP);
            key(end);
            EXPECT_EQ(keycode_stupmod_get_setup_position(), r.last);
        }
        key(K_TOP2);
        EXPECT_EQ(keycode_stupmod_get_setup_position(), 0);
        key(K_ENTER);
        // ENTER moves down one row and wraps like the down key. With last row 2 the two presses
        // give 1 and then 2; on the single-row page both stay at 0.
        EXPECT_EQ(keycode_stupmod_get_setup_position(), r.last >= 1 ? 1 : 0);
        key(K_ENTER2);
        EXPECT_EQ(keycode_stupmod_get_setup_position(), r.last >= 2 ? 2 : 0);
        key(K_END);
        key(K_ENTER);
        EXPECT_EQ(keycode_stupmod_get_setup_position(), 0);
        key(F(10));
    }
    // Only leaving the superimpose page sends: the confirmed superimpose.
    for (const Bytes &b : sent(0x2007))
        EXPECT_EQ(sub(b), 0x8140);
}

TEST_F(SetupConsole, CursorMoveRedrawsTheCursorItemAndTheFunctionKeys)
{
    open_page(1);
    // Resets the display data, so the redraw flag tested below can only come from the cursor move.
    dsp_if_init_data();
    key(K_DOWN);
    EXPECT_NE(dsp()->base_data.keyboard.kbd_main_flg & (1u << 1), 0u);
    // The function keys follow the cursor row: this page opens with row set 90, row 1 shows 91 and
    // the last row, 6, shows 96.
    EXPECT_EQ(disp_get_func(), 91u);
    key(K_END);
    EXPECT_EQ(disp_get_func(), 96u);
}

TEST_F(SetupConsole, AllStopStepsThroughCountValues)
{
    struct Row {
        int value, count, next;
    };
    // The result is the value plus one, or 0 once that reaches the count: 1 of 3 gives 2, 2 of 3
    // gives 0. Values outside the range also land on 0, as 7 of 2 and -1 of 5 do.
    for (Row r : {Row{0, 2, 1}, Row{1, 2, 0}, Row{1, 3, 2}, Row{2, 3, 0}, Row{12, 13, 0}, Row{7, 2, 0}, Row{-1, 5, 0}})
        EXPECT_EQ(keycode_stupmod_all_stop_exe(r.value, r.count), r.next) << r.value << " of " << r.count;
}

TEST_F(SetupConsole, TheConsoleIgnoresKeysWhileNoPageIsOpen)
{
    // The setup console is set with function mode 0, so there is no page to take the keys. Even
    // RET must leave the console mode alone.
    keycode_set_cons_mode(CONS_MODE_STUP);
    keycode_stupmod(F(1));
    keycode_stupmod(K_RET);
    EXPECT_EQ(keycode_stupmod_get_funcmod(), 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_STUP);
    EXPECT_TRUE(sent(0x2007).empty());
}

TEST_F(SetupConsole, SettersRefusePagesAndDialogsOutOfRange)
{
    keycode_stupmod_set_funcmod(3);
    // A refused value leaves the previous one in place instead of being clamped: after 10 and -1
    // the mode is still 3.
    keycode_stupmod_set_funcmod(10);
    keycode_stupmod_set_funcmod(-1);
    EXPECT_EQ(keycode_stupmod_get_funcmod(), 3);
    keycode_stupmod_set_dlgmod(11);
    keycode_stupmod_set_dlgmod(12);
    keycode_stupmod_set_dlgmod(-1);
    EXPECT_EQ(keycode_stupmod_get_dlgmod(), 11);
}

// Confirming writes the setup into the resume file.
class SetupResume : public SetupConsoleFixture {
protected:
    // The order matters: the root and the data directory have to be in place, and the resume state
    // of earlier tests dropped, before the resume data is read.
    void SetUp() override
    {
        SetupConsoleFixture::SetUp();
        setenv("PANEL_ROOT", root.path().c_str(), 1);
        root.mkdirs("/data");
        std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", "/data/");
        zekResumeReset();
        g_zek_frame_rate = 2;
        // The data directory is still empty here. The read has to succeed anyway and leave a file
        // behind, since setup_in_file() is used before anything is confirmed.
        ASSERT_EQ(zekResumeRead(), 0);
    }
    void TearDown() override
    {
        // The resume state, the environment variable and the data directory are shared by the
        // whole process and would otherwise carry this test's temporary root into the next one.
        zekResumeReset();
        unsetenv("PANEL_ROOT");
        std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", "./");
    }
    // The setup record starts 8 bytes into the file. The double slash comes from a data directory
    // that already ends in one.
    std::string setup_in_file() { return root.read("/data//zekresume.dat").substr(8, sizeof(_ZEK_SETUP_DATA)); }
    std::string setup_now() { return std::string(reinterpret_cast<const char *>(cur()), sizeof(_ZEK_SETUP_DATA)); }
    testsupport::TempRoot root;
};

TEST_F(SetupResume, ConfirmWritesTheSetupAndCancelDoesNot)
{
    std::string before = setup_in_file();
    open_page(1);
    key(K_ALL_STOP); // mark beep off
    key(F(10));
    EXPECT_EQ(setup_in_file(), before);
    open_page(1);
    // Cancelling dropped the first change, so this steps the beep from 1 to 0 again. Had that
    // change survived, the key would turn the beep back on and the check for 0 would fail.
    key(K_ALL_STOP);
    key(K_RET);
    EXPECT_EQ(zek_setup_get_mark_beep(cur()), 0);
    EXPECT_EQ(setup_in_file(), setup_now());
    EXPECT_NE(setup_in_file(), before);
}

TEST_F(SetupResume, StoreOnTheInitialisePageKeepsTheRestoredDefaults)
{
    // Set before the page opens, because SETUP copies the current record into the work copy: both
    // then hold 2, and the 0 found after STORE must be the restored default.
    zek_setup_set_jog_dial_response(cur(), 2);
    open_page(9);
    key(F(1));
    key(K_STORE);
    EXPECT_EQ(zek_setup_get_jog_dial_response(cur()), 0);
    EXPECT_EQ(setup_in_file(), setup_now());
}

} // namespace
