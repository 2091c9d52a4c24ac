// CLEAN UP and ADVANCED CLEAN UP: their dialogs, the jobs run one step per
// pass of the list-management console, ALL STOP and the ending.
#include <gtest/gtest.h>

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

class LmCleanUp : public D {
protected:
    void SetUp() override
    {
        D::SetUp();
        lm_advclnup_reset();
        zek_setup_set_comp_beep(zek_setup_get_cur_setup_data(), 1);
        pips();
    }
    // Completion beeps sent since the last call.
    int store_beeps()
    {
        int n = 0;
        for (const auto &p : pips())
            n += p.aid == 0x2003 && p.data == link_kit::Bytes{0x80, 0x03, 10};
        return n;
    }
    void TearDown() override
    {
        lm_advclnup_reset();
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
    type("3");
    key(DMK_ENTER);
    ASSERT_EQ(step(), DLG_STEP_LM_CLNUP_END);
    type("2");
    key(DMK_ENTER);
    EXPECT_EQ(err_text(), "EDIT ORDER INVERSION");
    EXPECT_EQ(step(), DLG_STEP_LM_CLNUP_END);
}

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
    keycode_set_cons_mode(CONS_MODE_LM);
    keycode_lmmod(DMK_ALL_STOP, DLG_MODE_LM_SORT, 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_LM);
}

} // namespace
