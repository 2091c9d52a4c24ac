// The list-management MODIFY dialog over fixture lists: the menu, reel
// renames with the conflict check, recorder times, record marks, the field
// and crosspoint entries and their range checks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/zekmain/support/store_kit.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/system/zek_sys.h"

namespace {

using store_kit::D;
using store_kit::kSec;
using store_kit::kT0;
using Lines = std::vector<std::string>;

constexpr uint16_t kModify = 0x1038;
constexpr uint16_t kP1 = 0x101F;

class LmModify : public D {
protected:
    void open_menu()
    {
        key(kModify);
        ASSERT_EQ(mode(), DLG_MODE_LM_MODIFY);
        ASSERT_EQ(step(), DLG_STEP_LM_MODIFY_MENU);
    }
    // A name typed on the text pad and taken with ENTER(TXT).
    static void pad_text(const char *text)
    {
        txtpad_set_data(0, text);
        keycode_dlgmod_lm_modify(DMK_ENTER_TXT);
    }
    static bool uses(uint16_t a, uint16_t b, const char *reel) { return lo_ChkReelRange(a, b, reel) == 1; }
};

TEST_F(LmModify, MenuRowFollowsTheFrameRate)
{
    fixture_list({1, 2});
    const int saved = g_zek_frame_rate;
    g_zek_frame_rate = 2;
    open_menu();
    EXPECT_EQ(func_row(), 152);
    key(DMK_RET);
    g_zek_frame_rate = 3;
    open_menu();
    EXPECT_EQ(func_row(), 153);
    // FrameMODE is no function at 25 frames.
    key(DMK_F7);
    EXPECT_EQ(step(), DLG_STEP_LM_MODIFY_MENU);
    g_zek_frame_rate = saved;
}

TEST_F(LmModify, ReelNameRenamesTheRange)
{
    fixture_list({1, 2, 3});
    open_menu();
    key(DMK_F1);
    ASSERT_EQ(step(), DLG_STEP_LM_MOD_REEL_SEL_OLD);
    EXPECT_EQ(func_row(), 151);
    key(kP1);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(edl_get_edit_num_data()->old_reel), 4), "RL01");
    key(DMK_ENTER);
    ASSERT_EQ(step(), DLG_STEP_LM_MOD_REEL_SEL_NEW);
    key(DMK_F1);
    ASSERT_EQ(step(), DLG_STEP_LM_MOD_REEL_SET_NEW);
    pad_text("NEW1");
    ASSERT_EQ(step(), DLG_STEP_LM_MOD_REEL_START);
    type("2");
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_LM_MOD_REEL_END);
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_LM_MOD_REEL_EXEC);
    key(DMK_STORE);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_TRUE(uses(1, 1, "RL01"));
    EXPECT_FALSE(uses(1, 1, "NEW1"));
    EXPECT_TRUE(uses(2, 3, "NEW1"));
    EXPECT_FALSE(uses(2, 3, "RL01"));
}

TEST_F(LmModify, RenameOntoAReelOfTheRangeConflicts)
{
    fixture_list({1, 2});
    open_menu();
    key(DMK_F1);
    key(kP1);
    key(DMK_ENTER);
    key(DMK_RECORDER);
    key(DMK_ENTER);
    // Entering the range step already warns.
    EXPECT_EQ(err_text(), "CONFLICT SOURCES");
    key(DMK_STORE);
    EXPECT_EQ(err_text(), "CONFLICT SOURCES");
    EXPECT_EQ(mode(), DLG_MODE_LM_MODIFY);
    EXPECT_TRUE(uses(1, 2, "RL01"));
}

TEST_F(LmModify, StoreNeedsBothNames)
{
    fixture_list({1, 2});
    open_menu();
    key(DMK_F1);
    std::memset(edl_get_edit_num_data()->old_reel, 0, 7);
    key(DMK_STORE);
    EXPECT_EQ(mode(), DLG_MODE_LM_MODIFY);
    EXPECT_EQ(step(), DLG_STEP_LM_MOD_REEL_SEL_OLD);
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_LM_MOD_REEL_SEL_OLD);
}

TEST_F(LmModify, RecorderTimeWithoutAMasterReel)
{
    fixture_list({1});
    master_reel("");
    open_menu();
    key(DMK_F3);
    EXPECT_EQ(step(), DLG_STEP_LM_MODIFY_MENU);
    EXPECT_EQ(err_text(), "REEL NOT SET");
}

TEST_F(LmModify, RecorderTimeShiftsTheRange)
{
    fixture_list({1, 2, 3});
    master_reel();
    open_menu();
    key(DMK_F3);
    ASSERT_EQ(step(), DLG_STEP_LM_MOD_RTIME_OLD);
    type("1000000");
    key(DMK_ENTER);
    ASSERT_EQ(step(), DLG_STEP_LM_MOD_RTIME_NEW);
    EXPECT_EQ(edl_get_edit_num_data()->old_time.tcfield, kT0);
    // A blank new time keeps the step.
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_LM_MOD_RTIME_NEW);
    type("1000500");
    key(DMK_ENTER);
    ASSERT_EQ(step(), DLG_STEP_LM_MOD_RTIME_START);
    type("2");
    key(DMK_ENTER);
    key(DMK_STORE);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(dump(), (Lines{"0001 R 01:00:00:00 01:00:10:00 from 1", "0002 R 01:00:25:00 01:00:35:00 from 1",
                             "0003 R 01:00:45:00 01:00:55:00 from 1"}));
}

// EDIT MODE starts from the DM's edit mode on the audio-insert keys; ENTER
// and STORE go on only with the sets they need, and the execution ends the
// dialog with the completion beep.
TEST_F(LmModify, EditModeStepsNeedTheirSets)
{
    fixture_list({1, 2});
    const uint32_t v = 1u << DM_EDITMODE_VIDEO, a1 = 1u << DM_EDITMODE_AUDIO1;
    dm_get_editmode(dm())[0] = v | a1;
    EDIT_NUM_DATA *e = edl_get_edit_num_data();
    open_menu();
    keycode_dlgmod_Insert_Func_Stup_Page(); // a later page: opening goes back to the first
    key(DMK_F2);
    ASSERT_EQ(step(), DLG_STEP_LM_MOD_EDMD_OLD);
    EXPECT_EQ(func_row(), 216);
    EXPECT_EQ(keycode_get_dlgmod_Insert_Func_Stup_Page(), 0);
    EXPECT_EQ(e->old_editmode, v | a1);
    EXPECT_EQ(e->new_editmode, v | a1);
    EXPECT_EQ(e->start, 1);
    EXPECT_EQ(e->end, 2);

    // An empty old set: neither ENTER nor STORE go on.
    e->old_editmode = 0;
    keycode_dlgmod_lm_modify(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_LM_MOD_EDMD_OLD);
    pips();
    keycode_dlgmod_lm_modify(DMK_STORE);
    EXPECT_EQ(mode(), DLG_MODE_LM_MODIFY);
    EXPECT_EQ(step(), DLG_STEP_LM_MOD_EDMD_OLD);
    e->old_editmode = a1;
    keycode_dlgmod_lm_modify(DMK_ENTER);
    ASSERT_EQ(step(), DLG_STEP_LM_MOD_EDMD_NEW);

    // An empty new set: the same in the new-mode step.
    e->new_editmode = 0;
    keycode_dlgmod_lm_modify(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_LM_MOD_EDMD_NEW);
    keycode_dlgmod_lm_modify(DMK_STORE);
    EXPECT_EQ(step(), DLG_STEP_LM_MOD_EDMD_NEW);
    EXPECT_EQ(store_beeps(), 0);
    e->new_editmode = v;
    keycode_dlgmod_lm_modify(DMK_ENTER);
    ASSERT_EQ(step(), DLG_STEP_LM_MOD_EDMD_START);
    EXPECT_EQ(func_row(), 0);
    type("2");
    keycode_dlgmod_lm_modify(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_LM_MOD_EDMD_END);
    keycode_dlgmod_lm_modify(DMK_STORE);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(store_beeps(), 1);
}

// P-TIME presets the old time from the DM's source of the chosen reel: its
// IN point, 0 when that IN is only pending or the reel is on no source, and
// no preset for the recorder's reel, whose blank old time keeps the step.
TEST_F(LmModify, PlayerTimePresetFollowsTheSourceOfTheReel)
{
    fixture_list({1, 2});
    master_reel();
    uint8_t rl01[8] = "RL01";
    dm_set_reel(dm(), LOGID_P1, rl01);
    in(LOGID_P1, kT0 + 5 * kSec);
    const EDIT_NUM_DATA *e = edl_get_edit_num_data();
    const auto reel = [e] {
        const char *r = reinterpret_cast<const char *>(e->old_reel);
        return std::string(r, ::strnlen(r, 7));
    };

    // Monitoring the recorder gives no reel, and no reel no source: 0.
    Mon_Sel = LOGID_R;
    open_menu();
    key(DMK_F4);
    ASSERT_EQ(step(), DLG_STEP_LM_MOD_PTIME_SEL_REEL);
    EXPECT_EQ(func_row(), 151);
    EXPECT_EQ(reel(), "");
    EXPECT_EQ(e->old_time.tcfield, 0);
    EXPECT_EQ(e->new_time.tcfield, -1);
    key(DMK_RET);

    // Monitoring P1: its reel and its IN.
    Mon_Sel = LOGID_P1;
    open_menu();
    key(DMK_F4);
    ASSERT_EQ(step(), DLG_STEP_LM_MOD_PTIME_SEL_REEL);
    EXPECT_EQ(reel(), "RL01");
    EXPECT_EQ(e->old_time.tcfield, kT0 + 5 * kSec);
    EXPECT_EQ(e->new_time.tcfield, -1);

    // A source key derives the preset again: a pending IN gives 0.
    dm_set_inpoint_stat(dm(), LOGID_P1, DM_TCSTAT_INVISIBLE);
    key(kP1);
    EXPECT_EQ(reel(), "RL01");
    EXPECT_EQ(e->old_time.tcfield, 0);

    // The recorder's reel: no preset, so a blank old time stays at its step.
    key(DMK_RECORDER);
    EXPECT_EQ(reel(), "RL00");
    EXPECT_EQ(e->old_time.tcfield, -1);
    key(DMK_ENTER);
    ASSERT_EQ(step(), DLG_STEP_LM_MOD_PTIME_OLD);
    EXPECT_EQ(func_row(), 0);
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_LM_MOD_PTIME_OLD);
    type("1000000");
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_LM_MOD_PTIME_NEW);
    EXPECT_EQ(e->old_time.tcfield, kT0);
}

TEST_F(LmModify, RecordMarksOnAStore)
{
    fixture_list({1, 2, 3});
    for (uint16_t f : {DMK_F5, DMK_F6}) {
        open_menu();
        key(f);
        EXPECT_EQ(step(), f == DMK_F5 ? DLG_STEP_LM_MOD_CLR_MRK_START : DLG_STEP_LM_MOD_SET_MRK_START);
        key(DMK_STORE);
        EXPECT_EQ(mode(), DLG_MODE_INIT);
        EXPECT_EQ(lo_GetNoRecMarkCount(1, 3), f == DMK_F5 ? 3 : 0);
    }
}

TEST_F(LmModify, FieldKeysChooseTheEditField)
{
    fixture_list({1, 2});
    open_menu();
    key(DMK_F8);
    ASSERT_EQ(step(), DLG_STEP_LM_MOD_FIELD_EDIT_SEL_REEL);
    key(kP1);
    key(DMK_ENTER);
    ASSERT_EQ(step(), DLG_STEP_LM_MOD_FIELD_EDIT_START);
    EXPECT_EQ(func_row(), 196);
    const struct {
        uint16_t key;
        uint8_t field;
    } rows[] = {{DMK_F3, 2}, {0x00B1, 1}, {DMK_F4, 3}, {DMK_F1, 0}};
    for (const auto &r : rows) {
        keycode_dlgmod_lm_modify(r.key);
        EXPECT_EQ(edl_get_edit_num_data()->field, r.field);
    }
}

TEST_F(LmModify, CrosspointRangesByDevice)
{
    fixture_list({1, 2});
    const struct {
        uint16_t device_key;
        const char *typed;
        bool ok;
    } rows[] = {
        {DMK_F1, "0", false},  {DMK_F1, "129", false}, {DMK_F1, "128", true},
        {DMK_F2, "0", true},   {DMK_F2, "255", true},  {DMK_F2, "256", false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.typed);
        open_menu();
        key(DMK_F9);
        ASSERT_EQ(step(), DLG_STEP_LM_MOD_XPT_SEL_XPT);
        EXPECT_EQ(lm_get_tmp_xpt_dev(), 0);
        key(r.device_key);
        key(kP1);
        key(DMK_ENTER);
        ASSERT_EQ(step(), DLG_STEP_LM_MOD_XPT_SEL_REEL);
        key(DMK_ENTER);
        ASSERT_EQ(step(), DLG_STEP_LM_MOD_XPT_OLD_XPT);
        type(r.typed);
        key(DMK_ENTER);
        EXPECT_EQ(step(), r.ok ? DLG_STEP_LM_MOD_XPT_NEW_XPT : DLG_STEP_LM_MOD_XPT_OLD_XPT);
        if (!r.ok) {
            EXPECT_EQ(scrpad_get_scr_err_stat(pad()), 1);
        }
        scrpad_data_clear(pad());
        key(DMK_RET);
    }
}

TEST_F(LmModify, CrosspointJobRunsOnItsInternalKey)
{
    fixture_list({1, 2});
    open_menu();
    key(DMK_F9);
    key(kP1);
    key(DMK_ENTER);
    key(DMK_ENTER);
    key(DMK_ENTER); // old crosspoint left open
    type("12");
    key(DMK_ENTER);
    ASSERT_EQ(step(), DLG_STEP_LM_MOD_XPT_START);
    keycode_dlgmod_lm_modify(DMK_STORE);
    EXPECT_EQ(step(), DLG_STEP_LM_MOD_XPT_PROC);
    pump();
    EXPECT_EQ(mode(), DLG_MODE_INIT);
}

} // namespace
