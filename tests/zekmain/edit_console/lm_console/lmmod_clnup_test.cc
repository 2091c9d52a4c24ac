// CLEAN UP and ADVANCED CLEAN UP: their dialogs, the jobs run one step per
// pass of the list-management console, ALL STOP and the ending.
#include <gtest/gtest.h>

#include <poll.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/zekmain/support/store_kit.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/key_common/keycode.h"

namespace {

using store_kit::D;
using store_kit::kSec;
using store_kit::kT0;

constexpr uint16_t kCleanUp = 0x106A;
constexpr uint16_t kAdvCleanUp = 0x106B;

// The clean-up choices and the console mode outlive a test, so both SetUp and TearDown reset the
// choices. The completion beep is switched on because the tests tell a finished job from a stopped
// one by counting beeps.
class LmCleanUp : public D {
protected:
    void SetUp() override
    {
        D::SetUp();
        lm_advclnup_reset();
        zek_setup_set_comp_beep(zek_setup_get_cur_setup_data(), 1);
        pips();
    }
    // Drops what was posted to the internal pipe; the test runs the passes.
    static void drain()
    {
        uint8_t b[256];
        for (;;) {
            // The zero timeout makes poll return at once, so read is reached only when data is
            // waiting and an empty pipe cannot block the test.
            pollfd p{g_zek_intpip_fd[0], POLLIN, 0};
            if (g_zek_intpip_fd[0] < 0 || poll(&p, 1, 0) <= 0 || !(p.revents & POLLIN))
                return;
            if (read(g_zek_intpip_fd[0], b, sizeof b) <= 0)
                return;
        }
    }
    // Edits on the recorder reel, each overlapping the one before by half.
    void overlapping(std::initializer_list<uint16_t> nums)
    {
        int32_t k = 0;
        for (uint16_t n : nums) {
            // Edit k, counted from 0, starts 5 * k seconds after kT0 and lasts 10 seconds. The
            // first covers 0 to 10 and the second 5 to 15, so neighbours share 5 seconds for the
            // clean-up to work on.
            lm_kit::make_cut(&work_, n, kT0 + k * 5 * kSec, 10 * kSec);
            ASSERT_EQ(lm_storeEdit(edl(), &work_, LM_EDITNO_LAST), 0) << "edit " << n;
            k++;
        }
    }
    void TearDown() override
    {
        lm_advclnup_reset();
        // A test may end with the console still in list-management mode, as
        // ConsoleIgnoresOtherDialogModes does, so the mode is put back before the base class tears
        // down.
        keycode_set_cons_mode(CONS_MODE_DM);
        D::TearDown();
    }
};

TEST_F(LmCleanUp, DialogPresetsAndRangeSteps)
{
    fixture_list({1, 2, 3});
    key(kCleanUp);
    ASSERT_EQ(mode(), DLG_MODE_LM_CLNUP);
    EXPECT_EQ(step(), DLG_STEP_LM_CLNUP_START);
    EXPECT_EQ(edl_get_edit_num_data()->start, 1);
    EXPECT_EQ(edl_get_edit_num_data()->end, 3);
    // The range is typed backwards, 3 then 2. The start is accepted on its own; the order is
    // checked when the end is entered, and the dialog stays on the end step so that it can be
    // typed again.
    type("3");
    key(DMK_ENTER);
    ASSERT_EQ(step(), DLG_STEP_LM_CLNUP_END);
    type("2");
    key(DMK_ENTER);
    EXPECT_EQ(err_text(), "EDIT ORDER INVERSION");
    EXPECT_EQ(step(), DLG_STEP_LM_CLNUP_END);
}

// A range of 2 to 2 holds a single edit, which has no neighbour to be cleaned against. STORE still
// counts as a completed job: the dialog closes and the beep sounds.
TEST_F(LmCleanUp, OneEditEndsAtOnceWithTheBeep)
{
    fixture_list({1, 2, 3});
    store_beeps();
    key(kCleanUp);
    type("2");
    key(DMK_ENTER);
    type("2");
    key(DMK_ENTER);
    ASSERT_EQ(step(), DLG_STEP_LM_CLNUP_MAIN);
    key(DMK_STORE);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(store_beeps(), 1);
}

TEST_F(LmCleanUp, JobRunsStepByStepToTheEnding)
{
    fixture_list({1, 2, 3, 4});
    master_reel();
    store_beeps();
    key(kCleanUp);
    // The handler is called directly because key() also runs what the key posts; the job would
    // then be over before its running state could be checked.
    keycode_dlgmod_lm_clnup(DMK_STORE);
    ASSERT_EQ(keycode_get_cons_mode(), CONS_MODE_LM);
    EXPECT_EQ(step(), DLG_STEP_LM_CLNUP_EXEC);
    // Other keys do nothing while the job runs.
    keycode_lmmod(DMK_F1, DLG_MODE_LM_CLNUP, 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_LM);
    const int passes = pump();
    EXPECT_GE(passes, 1);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(store_beeps(), 1);
    EXPECT_EQ(lo_get_edt_cnt(), 4);
}

TEST_F(LmCleanUp, AllStopEndsAfterTheStepAndBacksUp)
{
    fixture_list({1, 2, 3, 4});
    master_reel();
    store_beeps();
    key(kCleanUp);
    keycode_dlgmod_lm_clnup(DMK_STORE);
    ASSERT_EQ(keycode_get_cons_mode(), CONS_MODE_LM);
    // Cleared first so that a nonzero value afterwards can come only from the stop.
    g_loIntBackupTrigger = 0;
    keycode_lmmod(DMK_ALL_STOP, DLG_MODE_LM_CLNUP, 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_NE(g_loIntBackupTrigger, 0);
    EXPECT_EQ(store_beeps(), 0);
    // The posted step finds the job gone.
    pump();
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(lo_get_edt_cnt(), 4);
}

TEST_F(LmCleanUp, AdvancedDialogChoices)
{
    fixture_list({1, 2});
    key(kAdvCleanUp);
    ASSERT_EQ(mode(), DLG_MODE_LM_ADVCLNUP);
    EXPECT_EQ(step(), DLG_STEP_LM_ADVCLNUP_SELECT_MAIN);
    EXPECT_EQ(func_row(), 164);
    // Function 5 is the automatic choice, which runs the functions marked in a bit mask; 0 to 4
    // pick a single function.
    EXPECT_EQ(lm_advclnup_selectfunc_get(), 5);
    const struct {
        uint16_t key;
        uint8_t func;
    } rows[] = {{DMK_F3, 0}, {DMK_F4, 1}, {DMK_F5, 2}, {DMK_F6, 3}, {DMK_F7, 4}};
    for (const auto &r : rows) {
        key(r.key);
        EXPECT_EQ(lm_advclnup_selectfunc_get(), r.func);
    }
    key(DMK_F2);
    EXPECT_EQ(lm_advclnup_selectfunc_get(), 5);
    ASSERT_EQ(step(), DLG_STEP_LM_ADVCLNUP_SELECT_AUTOCLP);
    EXPECT_EQ(func_row(), 165);
    key(DMK_F8); // all set: becomes empty
    // F8 switches between all and none, and F3 to F7 stand for bits 0 to 4. From the empty mask,
    // F4 and F6 set bits 1 and 3, giving 0x0A; F8 on that partial mask fills it instead of
    // emptying it.
    EXPECT_EQ(*lm_advclnup_autoclnup_get() & 0x1F, 0u);
    key(DMK_F4);
    key(DMK_F6);
    EXPECT_EQ(*lm_advclnup_autoclnup_get(), (1u << 1) | (1u << 3));
    key(DMK_F8);
    EXPECT_EQ(*lm_advclnup_autoclnup_get(), 0xFFFFFFFFu);
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_LM_ADVCLNUP_SELECT_MAIN);
    EXPECT_EQ(func_row(), 164);
}

TEST_F(LmCleanUp, AutoCleanUpWithNothingChosenEndsWithTheBeep)
{
    fixture_list({1, 2});
    store_beeps();
    key(kAdvCleanUp);
    key(DMK_F2);
    // The mask starts full, so one F8 empties it and leaves STORE with no function to run.
    key(DMK_F8);
    key(DMK_ENTER);
    key(DMK_STORE);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(store_beeps(), 1);
}

TEST_F(LmCleanUp, AdvancedJobRunsItsFunctionsInOrder)
{
    fixture_list({1, 2, 3});
    master_reel();
    key(kAdvCleanUp);
    keycode_dlgmod_lm_advclnup(DMK_STORE);
    ASSERT_EQ(keycode_get_cons_mode(), CONS_MODE_LM);
    EXPECT_EQ(step(), DLG_STEP_LM_ADVCLNUP_EXEC_PRE_PROC);
    // The automatic choice is still preset, so all five functions are pending: 0x1F is bits 0 to
    // 4. Taking function 0 clears bit 0 and leaves 0x1E. Once the job is over the exec mode reads
    // 5, which is none of the functions 0 to 4.
    EXPECT_EQ(lmmod_advclnup_get_info()->ExecFlag, 0x1Fu);
    // The first pass takes function 0.
    keycode_lmmod(DMK_INT_LM_EXEC, DLG_MODE_LM_ADVCLNUP, 0);
    EXPECT_EQ(lmmod_get_advclnup_exec_mode(), 0u);
    EXPECT_EQ(lmmod_advclnup_get_info()->ExecFlag, 0x1Eu);
    pump();
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(lmmod_get_advclnup_exec_mode(), 5u);
}

TEST_F(LmCleanUp, AdvancedJobStopsOnAllStop)
{
    fixture_list({1, 2, 3});
    key(kAdvCleanUp);
    keycode_dlgmod_lm_advclnup(DMK_STORE);
    // One pass is run first, so ALL STOP meets a job that has already taken a function. The pump
    // at the end shows that keys still posted do not start it again.
    keycode_lmmod(DMK_INT_LM_EXEC, DLG_MODE_LM_ADVCLNUP, 0);
    g_loIntBackupTrigger = 0;
    keycode_lmmod(DMK_ALL_STOP, DLG_MODE_LM_ADVCLNUP, 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_NE(g_loIntBackupTrigger, 0);
    pump();
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
}

TEST_F(LmCleanUp, ConsoleIgnoresOtherDialogModes)
{
    // The console is in list-management mode but the dialog mode passed in belongs to sorting, so
    // even ALL STOP must leave the console mode alone.
    keycode_set_cons_mode(CONS_MODE_LM);
    keycode_lmmod(DMK_ALL_STOP, DLG_MODE_LM_SORT, 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_LM);
}

// ALL STOP after a step of a running clean-up: the step's work stays, the
// job takes no further step, the list is backed up and no beep is given.
TEST_F(LmCleanUp, AllStopAfterAStepKeepsItsWork)
{
    overlapping({1, 2, 3, 4, 5, 6});
    master_reel();
    // The edits were stored straight into the list, so the next number, one above the highest, is
    // set by hand in both the current data and the new page.
    dm_set_editnum(dm(), 7);
    dm_get_new_page_dmdata()->editnum = 7;
    const std::vector<uint8_t> before = lm_kit::list_state(edl());
    store_beeps();
    key(kCleanUp);
    keycode_dlgmod_lm_clnup(DMK_STORE);
    ASSERT_EQ(keycode_get_cons_mode(), CONS_MODE_LM);
    uint32_t total = 0, done = 0;
    lo_ModStatCleanUp(&total, &done);
    // With a single step the job would end before ALL STOP could interrupt it, and the checks
    // below would prove nothing.
    ASSERT_GT(total, 1u) << "a job of several steps";
    keycode_lmmod(DMK_INT_LM_CLNUP, DLG_MODE_LM_CLNUP, 0);
    ASSERT_EQ(keycode_get_cons_mode(), CONS_MODE_LM);
    lo_ModStatCleanUp(&total, &done);
    EXPECT_EQ(done, 1u);
    // The whole list state is kept, not just the edit count, so that a change of times inside an
    // edit also shows.
    const std::vector<uint8_t> after_step = lm_kit::list_state(edl());
    EXPECT_NE(after_step, before) << "the first step cleans the first overlap";
    g_loIntBackupTrigger = 0;
    keycode_lmmod(DMK_ALL_STOP, DLG_MODE_LM_CLNUP, 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_NE(g_loIntBackupTrigger, 0);
    // The continuation keys still in the pipe find no job.
    pump();
    lo_ModStatCleanUp(&total, &done);
    EXPECT_EQ(done, 1u);
    EXPECT_EQ(lm_kit::list_state(edl()), after_step);
    EXPECT_EQ(store_beeps(), 0);
}

// An engine failure ends the job through the ending with its message: no
// edit number left above the highest, or no room left in the list.
TEST_F(LmCleanUp, EngineFailuresEndTheJobWithTheirMessage)
{
    const struct {
        const char *what;
        bool fill;
        const char *msg;
    } rows[] = {
        {"highest number 9999", false, "EDIT# REACHED UPPER LIMIT"},
        {"list full", true, "EDL MEMORY FULL"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        lo_DeleteEditAll();
        // Edit 1 has video and audio 1 on the master reel: separating it
        // needs a second edit.
        lm_kit::make_cut(&work_, 1, kT0, 10 * kSec);
        work_.emd.a_map = 1;
        ASSERT_EQ(lm_storeEdit(edl(), &work_, LM_EDITNO_LAST), 0);
        if (r.fill) {
            uint16_t n = 2;
            // Each edit starts 20 seconds after the one before and lasts 10, so none overlap. The
            // bound of 9000 stays well below number 9999, so the loop ends on a full list and not
            // on the number limit.
            for (; n < 9000; ++n) {
                lm_kit::make_cut(&work_, n, kT0 + n * 20 * kSec, 10 * kSec);
                if (lm_storeEdit(edl(), &work_, LM_EDITNO_LAST) != 0)
                    break;
            }
            ASSERT_LT(n, 9000);
        } else {
            lm_kit::make_cut(&work_, 9999, kT0 + 20 * kSec, 10 * kSec);
            ASSERT_EQ(lm_storeEdit(edl(), &work_, LM_EDITNO_LAST), 0);
        }
        master_reel();
        const int32_t count = lo_get_edt_cnt();
        // Clears the previous row's message, which could otherwise be mistaken for this row's.
        disp_set_dlg_err(0, 0);
        key(kAdvCleanUp);
        ASSERT_EQ(mode(), DLG_MODE_LM_ADVCLNUP);
        key(DMK_F3); // SEPARATE
        ASSERT_EQ(lm_advclnup_selectfunc_get(), 0);
        g_loIntBackupTrigger = 0;
        store_beeps();
        keycode_dlgmod_lm_advclnup(DMK_STORE);
        ASSERT_EQ(keycode_get_cons_mode(), CONS_MODE_LM);
        // The passes one by one, as the posted keys run them: the function
        // is chosen, started, and its first step fails.
        drain();
        int passes = 0;
        // The limit of 10 keeps a job that does not end from hanging the test; the exact count is
        // checked after the loop.
        for (; passes < 10 && keycode_get_cons_mode() == CONS_MODE_LM; ++passes)
            keycode_lmmod(DMK_INT_LM_EXEC, DLG_MODE_LM_ADVCLNUP, 0);
        EXPECT_EQ(passes, 2);
        EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
        EXPECT_EQ(mode(), DLG_MODE_INIT);
        EXPECT_EQ(err_text(), r.msg);
        EXPECT_NE(g_loIntBackupTrigger, 0);
        EXPECT_EQ(store_beeps(), 0);
        // The passes post further keys of their own. Left in the pipe, they would be run by the
        // next row's key() calls.
        drain();
        // The failed separation must not leave a half-made edit behind, so the count matches the
        // one taken before the job.
        EXPECT_EQ(lo_get_edt_cnt(), count);
        EXPECT_EQ(lmmod_get_advclnup_exec_mode(), 5u);
    }
}

} // namespace
