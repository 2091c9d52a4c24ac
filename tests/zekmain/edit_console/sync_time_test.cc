// Sync times: recover from a reference, STORE of the selected sources, the
// AUX > SYNC TIME entry, and the conversion to a new timecode type.
#include <gtest/gtest.h>

#include "tests/zekmain/support/event_reel_kit.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/edit_console/keycode_sync_time.h"
#include "zekmain/edit_console/keycode_timing_int.h"

namespace {

using event_reel_kit::kSec;
using key_console_kit::kP2;
using key_console_kit::kP3;

// Times are counted in fields, two to a frame: the twelve frames typed in
// AuxEntryOfATimecodeAndOfFrames are stored as 24.
constexpr int32_t kHour = 3600 * kSec;
constexpr uint16_t kEnter = 0x102A;
constexpr uint16_t kEnter2 = 0x1051;
constexpr uint16_t kF1 = 0x1053;
constexpr uint16_t kF2 = 0x1054;
constexpr uint32_t kP4 = LOGID_P1 + 3; // no port in the fixture

// The fixture writes and reads sync times straight through the setup data, so a test can prepare
// or check a value without using the dialog it tests. A tcfield of -1 means undefined.
class SyncTime : public event_reel_kit::Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        // Ids 0 to 12 are the recorder and P1-P12. They start undefined, so that a source becomes
        // a recover target only through a sync time the test itself gives it.
        for (int32_t id = 0; id <= 12; ++id)
            sync(uint32_t(id), -1);
    }
    void TearDown() override
    {
        keycode_init_dlg();
        Base::TearDown();
    }
    static void sync(uint32_t id, int32_t f, uint8_t type = TC_TYPE_30ND)
    {
        TCPOS p{};
        TcSetPosData(&p, f, type);
        zek_auxsetup_set_sync_time(aux(), &p, int32_t(id));
    }
    static TCPOS sync_of(uint32_t id)
    {
        TCPOS p{};
        // The position is prefilled with -2, a value no test stores. When the getter writes
        // nothing, as for a source without a port, -2 comes back and can be told from a stored -1.
        TcSetPosData(&p, -2, 0);
        zek_auxsetup_get_sync_time(aux(), &p, int32_t(id));
        return p;
    }
    // Recover and store share this one target set, so the answer only tells about the step or make
    // function that built it last.
    static bool target(uint32_t id) { return dm_idset_chk(ms_ctrl_get_sync_trgt_src(), id) != 0; }
    static void select_only(uint32_t id) { src_sel_add_lgid(int32_t(id), 0); }
    // The dialog state is set directly here; the AUX tests then hand key codes to the step's
    // handler themselves.
    void open_aux_sync_time()
    {
        keycode_set_dlg_mode(DLG_MODE_AUXSETUP);
        keycode_set_dlg_step(DLG_STEP_AUXSETUP_SYNC_TIME);
    }
};

// The monitored source is the reference. P1 stands 5 seconds past its sync time, so P2's IN
// becomes P2's own sync time plus the same 5 seconds: 20:00:00:00 gives 20:00:05:00.
TEST_F(SyncTime, RecoverMovesTheTargetsByTheReferenceOffset)
{
    // P1 in 10:00:05:00, sync time 10:00:00:00; P2's sync time 20:00:00:00.
    in(LOGID_P1, 10 * kHour + 5 * kSec);
    sync(LOGID_P1, 10 * kHour);
    sync(kP2, 20 * kHour);
    // The monitor has to be chosen before the dialog opens, because opening it already builds the
    // recover targets from that reference.
    monitor(LOGID_P1);
    keycode_dmmod_sync_time();
    EXPECT_EQ(mode(), DLG_MODE_SYNC_TIME);
    EXPECT_EQ(step(), DLG_STEP_SYNC_TIME_RECOVER);
    EXPECT_EQ(disp_get_func(), DISP_FUNC_KEY_SYNC_TIME);
    EXPECT_TRUE(target(kP2));
    EXPECT_FALSE(target(LOGID_P1));
    EXPECT_FALSE(target(kP3)); // no sync time
    keycode_dlgmod_sync_time(kEnter);
    EXPECT_EQ(dm_get_inpoint(dm(), kP2)->tcfield, 20 * kHour + 5 * kSec);
    EXPECT_EQ(dm_get_inpoint_stat(dm(), kP2), 1);
    EXPECT_EQ(mode(), 0);
}

TEST_F(SyncTime, RecoverWithAnUnqualifiedReferenceDoesNothing)
{
    sync(LOGID_P1, 10 * kHour); // no in point
    sync(kP2, 20 * kHour);
    monitor(LOGID_P1);
    make_sync_time_recover_src();
    EXPECT_FALSE(target(kP2));
    // Recover is run although there is no target. Comparing the whole data, not just P2's IN, also
    // catches a change to another source.
    const auto before = dm_copy();
    keycode_sync_time_recover_exe();
    EXPECT_TRUE(same_dm(before.get()));
    // An in point without a defined sync time does not qualify either.
    in(LOGID_P1, 10 * kHour);
    sync(LOGID_P1, -1);
    EXPECT_EQ(keycode_sync_time_recover_ref_judge(int32_t(LOGID_P1)), 0);
    sync(LOGID_P1, 10 * kHour);
    EXPECT_EQ(keycode_sync_time_recover_ref_judge(int32_t(LOGID_P1)), 1);
    // An id of 21 is past P12 and must be answered with 0 like a reference that does not qualify.
    EXPECT_EQ(keycode_sync_time_recover_ref_judge(int32_t(LOGID_P1) + 20), 0);
}

// ENTER in the store step rewrites the unselected sources too. P2 has both an IN and an old sync
// time and still ends undefined, because it is not selected; the recorder loses its 5 hours in the
// same way.
TEST_F(SyncTime, StoreInTheDialogKeepsTheSelectedAndUndefinesTheRest)
{
    in(LOGID_P1, 10 * kHour);
    in(kP2, 11 * kHour);
    sync(LOGID_R, 5 * kHour);
    sync(kP2, 6 * kHour);
    select_only(LOGID_P1);
    keycode_dmmod_sync_time();
    keycode_dlgmod_sync_time(kF2);
    EXPECT_EQ(step(), DLG_STEP_SYNC_TIME_STORE);
    EXPECT_TRUE(target(LOGID_P1));
    EXPECT_FALSE(target(kP2)); // not selected
    keycode_dlgmod_sync_time(kEnter2);
    EXPECT_EQ(mode(), 0);
    EXPECT_EQ(sync_of(LOGID_P1).tcfield, 10 * kHour);
    for (uint32_t id : {uint32_t(LOGID_R), kP2, kP3})
        EXPECT_EQ(sync_of(id).tcfield, -1) << id;
}

TEST_F(SyncTime, StepsSwitchWithTheFunctionKeys)
{
    in(LOGID_P1, 10 * kHour);
    sync(LOGID_P1, 9 * kHour);
    sync(kP2, 8 * kHour);
    monitor(LOGID_P1);
    select_only(LOGID_P1);
    keycode_dmmod_sync_time();
    keycode_dlgmod_sync_time(kF2);
    EXPECT_TRUE(target(LOGID_P1));
    // F1 builds the set anew instead of adding to it: P1, a target of the store step, is the
    // reference of recover and drops out, while P2 comes in through its sync time.
    keycode_dlgmod_sync_time(kF1);
    EXPECT_EQ(step(), DLG_STEP_SYNC_TIME_RECOVER);
    EXPECT_FALSE(target(LOGID_P1));
    EXPECT_TRUE(target(kP2));
    // Other keys leave the step and the targets alone.
    keycode_dlgmod_sync_time(kF2 + 1);
    EXPECT_EQ(step(), DLG_STEP_SYNC_TIME_RECOVER);
    EXPECT_TRUE(target(kP2));
}

TEST_F(SyncTime, SourcesWithoutAPortHaveNoSyncTime)
{
    in(LOGID_P1, 10 * kHour);
    in(kP4, 10 * kHour);
    // Bit n of the first word stands for id n, so P1 (1) and P4 (4) give 0x12. Handing over P4 in
    // the mask goes past the target builder, so the store itself has to notice the missing port.
    const uint32_t both[3] = {(1u << LOGID_P1) | (1u << kP4), 0, 0};
    src_sel_add_lgid(int32_t(LOGID_P1), 0);
    // The 1 adds P4 and keeps P1 selected, so P4 stays out of the targets because of its port and
    // not because of the selection.
    src_sel_add_lgid(int32_t(kP4), 1);
    make_sync_time_src_sel_store_src();
    EXPECT_TRUE(target(LOGID_P1));
    EXPECT_FALSE(target(kP4));
    keycode_sync_time_store_exe(both);
    EXPECT_EQ(sync_of(kP4).tcfield, -2); // no port: nothing read or written
    monitor(kP4);
    make_sync_time_mon_sel_store_src();
    EXPECT_FALSE(target(kP4));
    open_aux_sync_time();
    keycode_dlgstep_AuxSetup_SyncTime(kF2);
    EXPECT_EQ(sync_of(kP4).tcfield, -2);
}

TEST_F(SyncTime, AuxEntryMovesByASignedDuration)
{
    sync(LOGID_P1, 10 * kHour);
    monitor(LOGID_P1);
    open_aux_sync_time();
    pad_typed("-00000100");
    keycode_dlgstep_AuxSetup_SyncTime(kEnter);
    EXPECT_EQ(sync_of(LOGID_P1).tcfield, 10 * kHour - kSec);
    EXPECT_EQ(scrpad_get_cnt(pad()), 0); // cleared
    pad_typed("+00000200");
    // Signed entries build on the stored value: 10:00:00:00 less one second, then plus two
    // seconds, is 10:00:01:00.
    keycode_dlgstep_AuxSetup_SyncTime(kEnter);
    EXPECT_EQ(sync_of(LOGID_P1).tcfield, 10 * kHour + kSec);
    // F1 makes it undefined with the device's type.
    keycode_dlgstep_AuxSetup_SyncTime(kF1);
    EXPECT_EQ(sync_of(LOGID_P1).tcfield, -1);
    EXPECT_EQ(sync_of(LOGID_P1).tctype, sys_data_get_tc_type(int32_t(LOGID_P1)));
}

TEST_F(SyncTime, AuxEntryOfATimecodeAndOfFrames)
{
    monitor(LOGID_P1);
    open_aux_sync_time();
    pad_typed("02000000"); // 02:00:00:00
    keycode_dlgstep_AuxSetup_SyncTime(kEnter);
    EXPECT_EQ(sync_of(LOGID_P1).tcfield, 2 * kHour);
    pad_typed("12"); // two digits: twelve frames
    keycode_dlgstep_AuxSetup_SyncTime(kEnter);
    // An unsigned entry replaces the sync time: the result is 24 fields, not the two hours from
    // before plus 24.
    EXPECT_EQ(sync_of(LOGID_P1).tcfield, 24);
}

TEST_F(SyncTime, AuxEntryThatCannotBeReadStoresNothing)
{
    sync(LOGID_P1, 10 * kHour);
    monitor(LOGID_P1);
    open_aux_sync_time();
    pad_typed("00006000"); // 00:00:60:00 is no timecode
    keycode_dlgstep_AuxSetup_SyncTime(kEnter);
    EXPECT_EQ(sync_of(LOGID_P1).tcfield, 10 * kHour);
    EXPECT_EQ(scrpad_get_scr_err_stat(pad()), 1);
    EXPECT_EQ(shown_err_text(), "ENTRY ERROR, INVALID TIME");
    // A signed entry on an undefined sync time cannot be read either.
    sync(LOGID_P1, -1);
    pad_typed("-00000100");
    keycode_dlgstep_AuxSetup_SyncTime(kEnter);
    // An undefined sync time gives a signed entry nothing to start from. If -1 were taken as a
    // field count, one second back would leave -61 here.
    EXPECT_EQ(sync_of(LOGID_P1).tcfield, -1);
    // F1 clears the error state.
    keycode_dlgstep_AuxSetup_SyncTime(kF1);
    EXPECT_EQ(scrpad_get_scr_err_stat(pad()), 0);
}

TEST_F(SyncTime, AuxStoreTakesTheInPointAndSourceKeysRebuildTheTarget)
{
    in(LOGID_P1, 3 * kHour);
    monitor(LOGID_P1);
    open_aux_sync_time();
    keycode_dlgstep_AuxSetup_SyncTime(kF2);
    EXPECT_EQ(sync_of(LOGID_P1).tcfield, 3 * kHour);
    // The handler is called directly, so the monitor is moved by hand before P2's key is passed
    // in.
    monitor(kP2);
    keycode_dlgstep_AuxSetup_SyncTime(0x1020); // P2's key
    EXPECT_TRUE(target(kP2));
    EXPECT_FALSE(target(LOGID_P1));
}

TEST_F(SyncTime, ConversionKeepsUndefinedAndDropsWhatHasNoEquivalent)
{
    sync(LOGID_P1, -1);
    keycode_auxsetup_cnv_sync_time(LOGID_P1, TC_TYPE_25);
    EXPECT_EQ(sync_of(LOGID_P1).tcfield, -1);
    // A position whose own type is no timecode type has no equivalent.
    sync(kP2, 10 * kHour, TC_TYPE_CONFLICT);
    keycode_auxsetup_cnv_sync_time(int32_t(kP2), TC_TYPE_25);
    EXPECT_EQ(sync_of(kP2).tcfield, -1);
    // The position is lost but the new type is still stored, so field and type are checked
    // separately.
    EXPECT_EQ(sync_of(kP2).tctype, TC_TYPE_25);
    // R1 stands for the recorder; R2 is left alone.
    sync(LOGID_R, 10 * kHour);
    // R2 is tried while the recorder is still 30ND. After the R1 conversion below, a wrong change
    // to 30D through R2 would not show.
    keycode_auxsetup_cnv_sync_time(int32_t(LOGID_R1) + 1, TC_TYPE_30D);
    EXPECT_EQ(sync_of(LOGID_R).tctype, TC_TYPE_30ND);
    keycode_auxsetup_cnv_sync_time(int32_t(LOGID_R1), TC_TYPE_30D);
    EXPECT_EQ(sync_of(LOGID_R).tctype, TC_TYPE_30D);
    EXPECT_NE(sync_of(LOGID_R).tcfield, -1);
}

} // namespace
