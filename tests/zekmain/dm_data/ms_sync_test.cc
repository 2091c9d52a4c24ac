// Master/sub timecode sync: the tie, the automatic step after every key, the
// reference after a mark and the AUX > MASTER/SUB step.
#include <gtest/gtest.h>

#include "tests/zekmain/support/timing_kit.h"

namespace timing_kit {
namespace {

// Before each test P1 is master (1) and P2 is sub (2) under a CUT from P1, with no to source. A
// tie gives a target its own sync time plus the distance of the reference's IN from the
// reference's sync time. P3 has a sync time but no tie setting, so it shows whether an untied
// source is touched.
class MsSync : public Timing {
protected:
    void SetUp() override
    {
        Timing::SetUp();
        dm_set_efftype(dm(), DM_EFF_CUT);
        dm_set_fromsrc(dm(), LOGID_P1);
        dm_set_tosrc(dm(), LOGID_PGM_MAX);
        // The three sync times differ, so a tie that copied the IN itself, or used the wrong
        // source's sync time, would give a visibly wrong count.
        sync_time(LOGID_P1, kT0);
        sync_time(kP2, 2 * kT0);
        sync_time(kP3, 3 * kT0);
        dm_set_ms_data(dm(), LOGID_P1, 1);
        dm_set_ms_data(dm(), kP2, 2);
    }
    static void sync_time(uint32_t id, int32_t count)
    {
        TCPOS p{};
        TcSetPosData(&p, count, TC_TYPE_30ND);
        // An ASSERT in a void helper ends only the helper, so after a failure here the calling
        // test still runs on.
        ASSERT_EQ(zek_auxsetup_set_sync_time(aux(), &p, static_cast<int32_t>(id)), 1);
    }
    // A MIX from P1 (duration d) to P2.
    static void mix(int32_t d, uint32_t from = LOGID_P1, uint32_t to = kP2)
    {
        dm_set_efftype(dm(), DM_EFF_MIX);
        dm_set_fromsrc(dm(), from);
        dm_set_tosrc(dm(), to);
        // The transition time is held as the duration of the from source. A negative d leaves that
        // duration as it was.
        if (d >= 0)
            dur(from, d);
    }
    // The SET IN entry of `text` for the selected id.
    void set_in(uint32_t id, const char *text)
    {
        // The selection and the pad entry must both be in place before SET IN, which uses them.
        // The handler runs the tie itself: tests check the other sources straight after this
        // without calling sync_tc_ms.
        select({id});
        enter(text);
        keycode_dmmod_setin();
    }
    void aux_ms()
    {
        // The step is entered directly instead of through keys, so the two snapshots are taken
        // here by hand. Last X goes back to the DM as it stands at this call, so anything a test
        // wants to get back must be set before it.
        keycode_set_dlg_mode(DLG_MODE_AUXSETUP);
        keycode_set_dlg_step(DLG_STEP_AUXSETUP_MS);
        ms_ctrl_lst_x_dm_up(dm());
        ms_ctrl_pre_ms_up(dm());
    }
};

TEST_F(MsSync, TheSubFollowsTheMastersIn)
{
    // P1 master, sync 01:00:00:00, IN 01:00:10:00; P2 sub, sync 02:00:00:00:
    // P2's IN becomes 02:00:10:00.
    set_in(LOGID_P1, "01001000");
    EXPECT_EQ(in_of(LOGID_P1), kT0 + 10 * kSec);
    EXPECT_EQ(in_of(kP2), 2 * kT0 + 10 * kSec);
    EXPECT_EQ(in_stat(kP2), DM_TCSTAT_SET);
    // P3 has a sync time but is neither master nor sub, so it must not be given an IN.
    EXPECT_EQ(in_stat(kP3), DM_TCSTAT_INVALID);
}

TEST_F(MsSync, TheMasterFollowsTheSub)
{
    // 02:00:05:00 lies 5 s after P2's sync time, so P1 goes to 01:00:05:00. The edited source
    // leads, whichever of the two is the master.
    set_in(kP2, "02000500");
    EXPECT_EQ(in_of(LOGID_P1), kT0 + 5 * kSec);
}

TEST_F(MsSync, TheToSourceOfAMixAddsTheTransition)
{
    // MIX from P1 (2 s) to P2: P2's IN is 02:00:12:00.
    mix(2 * kSec);
    set_in(LOGID_P1, "01001000");
    EXPECT_EQ(in_of(kP2), 2 * kT0 + 12 * kSec);
}

TEST_F(MsSync, WithTheToSourceAsReferenceTheFromFollowsTwoSecondsEarlier)
{
    mix(2 * kSec);
    // P2 starts 12 s after its sync time. Taking off the 2 s transition leaves 10 s for the from
    // source, the reverse of the case above.
    set_in(kP2, "02001200");
    EXPECT_EQ(in_of(LOGID_P1), kT0 + 10 * kSec);
}

TEST_F(MsSync, AKeyCutInUsesTheKeyDelay)
{
    dm_set_efftype(dm(), DM_EFF_KEY);
    dm_set_keytype(dm(), DM_KEY_CUT_IN);
    dm_set_fromsrc(dm(), LOGID_P1);
    dm_set_tosrc(dm(), kP2);
    TCDUR kd{};
    TcSetDurData(&kd, 3 * kSec, TC_TYPE_30ND);
    dm_set_keydly(dm(), &kd);
    // For a key cut in, the delay takes the place of the from duration: 10 s plus 3 s puts P2 13 s
    // after its sync time. The tie only reads the delay, which must still be 3 s afterwards.
    set_in(LOGID_P1, "01001000");
    EXPECT_EQ(in_of(kP2), 2 * kT0 + 13 * kSec);
    EXPECT_EQ(dm_get_keydly(dm())->tcfield, 3 * kSec);
}

TEST_F(MsSync, AMixFromATiedSourceToItselfChangesNothing)
{
    mix(2 * kSec, LOGID_P1, LOGID_P1);
    in(LOGID_P1, kT0 + 10 * kSec);
    settle_types();
    auto before = dm_copy();
    // P2 is still a valid sub here, yet the tie refuses as a whole with -1, and the comparison of
    // the full DM shows that P2 was given no IN either.
    EXPECT_EQ(sync_tc_ms(dm(), LOGID_P1, 0), -1);
    EXPECT_TRUE(same_dm(before.get()));
}

struct OffRow {
    const char *name;
    // Master/sub setting of P2: 1 is master, 2 is sub, 0 is undefined, and the added bit 0x80
    // means switched off with the role remembered.
    uint8_t p2;
    bool follows;
};

TEST_F(MsSync, ASwitchedOffOrUndefinedSourceNeitherFollowsNorLeads)
{
    const OffRow rows[] = {
        {"sub", 2, true},
        {"sub switched off", 0x82, false},
        {"master switched off", 0x81, false},
        {"undefined", 0, false},
    };
    for (const OffRow &r : rows) {
        SCOPED_TRACE(r.name);
        // Clears the IN left by the previous row, so that the status checked below comes from this
        // row alone.
        dm_clr_inpoint(dm(), kP2);
        dm_set_ms_data(dm(), kP2, r.p2);
        set_in(LOGID_P1, "01001000");
        EXPECT_EQ(in_stat(kP2), r.follows ? DM_TCSTAT_SET : DM_TCSTAT_INVALID);
        // As a reference it moves nothing either.
        in(kP2, 2 * kT0 + 30 * kSec);
        set_in(kP2, "02004000");
        // P1 was set to 10 s earlier in this row. If P2 takes part in the tie, its new IN at 40 s
        // pulls P1 along; otherwise P1 stays at 10 s.
        EXPECT_EQ(in_of(LOGID_P1), r.follows ? kT0 + 40 * kSec : kT0 + 10 * kSec);
        dm_set_ms_data(dm(), LOGID_P1, 1);
    }
}

TEST_F(MsSync, TargetStatusesAfterTheTie)
{
    struct Row {
        uint8_t before, after;
    };
    // The IN moves to 20 s in every row, but a marked IN keeps its MARK status while the others
    // end as SET.
    const Row rows[] = {
        {DM_TCSTAT_INVALID, DM_TCSTAT_SET}, {DM_TCSTAT_SET, DM_TCSTAT_SET},
        {DM_TCSTAT_MARK, DM_TCSTAT_MARK},   {DM_TCSTAT_IMAGINARY, DM_TCSTAT_SET},
        {DM_TCSTAT_TIMETRACK, DM_TCSTAT_SET},
    };
    zek_init_set_field_editing(init(), 1);
    for (const Row &r : rows) {
        SCOPED_TRACE(int(r.before));
        in(kP2, 2 * kT0);
        // With field editing on and a stored field answer of 0, only a target that had no IN may
        // end with 1. A target that already had one keeps its answer.
        dm_set_inpoint_fld(dm(), kP2, 0);
        dm_set_inpoint_stat(dm(), kP2, r.before);
        in(LOGID_P1, kT0 + 20 * kSec);
        ASSERT_EQ(sync_tc_ms(dm(), LOGID_P1, 0), 0);
        EXPECT_EQ(in_of(kP2), 2 * kT0 + 20 * kSec);
        EXPECT_EQ(in_stat(kP2), r.after);
        EXPECT_EQ(dm_get_inpoint_fld(dm(), kP2), r.before == DM_TCSTAT_INVALID ? 1 : 0);
    }
}

TEST_F(MsSync, AReferenceWithAnInFromTheTimeTrackBecomesSet)
{
    in(LOGID_P1, kT0 + 20 * kSec);
    // The tie can write to the reference as well as to the targets: once its IN has been used, it
    // no longer counts as following the time track.
    dm_set_inpoint_stat(dm(), LOGID_P1, DM_TCSTAT_TIMETRACK);
    ASSERT_EQ(sync_tc_ms(dm(), LOGID_P1, 0), 0);
    EXPECT_EQ(in_stat(LOGID_P1), DM_TCSTAT_SET);
}

TEST_F(MsSync, AReferenceWithoutAnInClearsTheTargets)
{
    in(kP2, 2 * kT0);
    dm_clr_inpoint(dm(), LOGID_P1);
    // Clearing the targets is a change like any other, so the tie reports 0 here and not -1.
    ASSERT_EQ(sync_tc_ms(dm(), LOGID_P1, 0), 0);
    EXPECT_EQ(in_stat(kP2), DM_TCSTAT_INVALID);
    EXPECT_EQ(in_of(kP2), -1);
}

TEST_F(MsSync, TheTieWithoutTargetsOrReferenceOnlyMarksTheKey)
{
    // With LOGID_PGM_MAX there is no reference and the result is -1, but the third argument still
    // sets exec_f, which the next sync_ms_tc uses up.
    EXPECT_EQ(sync_tc_ms(dm(), LOGID_PGM_MAX, 1), -1);
    EXPECT_EQ(ms_ctrl_get_data()->exec_f, 1);
    EXPECT_EQ(sync_tc_ms(nullptr, LOGID_P1, 0), -1);
    dm_set_ms_data(dm(), kP2, 0);
    EXPECT_EQ(sync_tc_ms(dm(), LOGID_P1, 0), -1); // no target
}

TEST_F(MsSync, AnUnchangedTieLeavesLastXAlone)
{
    in(LOGID_P1, kT0 + 20 * kSec);
    ASSERT_EQ(sync_tc_ms(dm(), LOGID_P1, 0), 0);
    // Unlocked first, so that a lock still held from the first tie cannot be the reason why
    // store_index stays the same.
    last_x_buf_unlock();
    const uint8_t stored = Last_x_buf.store_index;
    EXPECT_EQ(sync_tc_ms(dm(), LOGID_P1, 0), -1);
    EXPECT_EQ(Last_x_buf.store_index, stored);
}

TEST_F(MsSync, UnmountedReelsTieByTheirStoredIn)
{
    // Ids above 12 have no sync time: the offset is applied from 0.
    dm_set_ms_data(dm(), LOGID_UNMNT1, 2);
    in(LOGID_P1, kT0 + 10 * kSec);
    ASSERT_EQ(sync_tc_ms(dm(), LOGID_P1, 0), 0);
    EXPECT_EQ(in_of(LOGID_UNMNT1), 10 * kSec);
}

// ---------------------------------------------------------------- after every key

TEST_F(MsSync, AHandlersOwnTieSkipsTheStepAfterTheKeyOnce)
{
    // This refused call only leaves exec_f set. The first sync_ms_tc clears it and returns 0
    // without tying; the second makes the normal comparison, finds nothing new and returns -1.
    sync_tc_ms(dm(), LOGID_PGM_MAX, 1);
    EXPECT_EQ(sync_ms_tc(0, 0), 0);
    EXPECT_EQ(ms_ctrl_get_data()->exec_f, 0);
    EXPECT_EQ(sync_ms_tc(0, 0), -1); // nothing changed in the transition
}

TEST_F(MsSync, AKeyThatRecallsAnotherEditNeverTies)
{
    mix(2 * kSec);
    in(LOGID_P1, kT0 + 10 * kSec);
    // This takes the DM as it was before the key, and sync_ms_tc compares against it. It must come
    // before the changes, or they would go unnoticed.
    ms_ctrl_pre_dm_up(dm());
    // The edit changes identity and its transition together.
    dm_set_editnum(dm(), 7);
    dur(LOGID_P1, 4 * kSec);
    auto before = dm_copy();
    // The longer duration alone would re-tie P2. Because the edit number changed too, the step
    // leaves the DM alone and still returns 0.
    EXPECT_EQ(sync_ms_tc(0, 0), 0);
    EXPECT_TRUE(same_dm(before.get()));
    // A recalled page likewise.
    ms_ctrl_pre_dm_up(dm());
    dm_set_recall_page(dm(), 1);
    dur(LOGID_P1, 5 * kSec);
    before = dm_copy();
    EXPECT_EQ(sync_ms_tc(0, 0), 0);
    EXPECT_TRUE(same_dm(before.get()));
}

TEST_F(MsSync, AChangedTransitionReappliesTheTie)
{
    mix(2 * kSec);
    in(LOGID_P1, kT0 + 10 * kSec);
    ASSERT_EQ(sync_tc_ms(dm(), LOGID_P1, 0), 0);
    ASSERT_EQ(in_of(kP2), 2 * kT0 + 12 * kSec);
    ms_ctrl_pre_dm_up(dm());
    // P1 stays the reference at 10 s, so the longer transition moves P2 from 12 s to 14 s after
    // its sync time.
    dur(LOGID_P1, 4 * kSec);
    EXPECT_EQ(sync_ms_tc(0, 0), 0);
    EXPECT_EQ(in_of(kP2), 2 * kT0 + 14 * kSec);
}

TEST_F(MsSync, AnUnchangedTransitionDoesNothing)
{
    mix(2 * kSec);
    in(LOGID_P1, kT0 + 10 * kSec);
    ms_ctrl_pre_dm_up(dm());
    // P2 is put off its tied position on purpose, so that a tie run without need would show up as
    // a changed DM.
    in(kP2, 5 * kT0);
    auto before = dm_copy();
    EXPECT_EQ(sync_ms_tc(0, 0), -1);
    EXPECT_TRUE(same_dm(before.get()));
}

struct TransRow {
    const char *name;
    void (*change)(DM_DATA *dm);
    // Expected answer of tc_sync_chk_dm_data once the change has been applied to a copy of the
    // MIX: 1 when the timing of the transition differs.
    int changed;
};

TEST_F(MsSync, TransitionChangeRows)
{
    // WIPE counts as the same transition as MIX while its sources and duration are unchanged.
    // Without a from source there is nothing to compare, so that row gives 0, and an IN is not
    // part of the transition.
    const TransRow rows[] = {
        {"nothing", [](DM_DATA *) {}, 0},
        {"from duration", [](DM_DATA *dm) { dm_kit::dur(dm, LOGID_P1, 3 * kSec); }, 1},
        {"to source", [](DM_DATA *dm) { dm_set_tosrc(dm, kP3); }, 1},
        {"from source", [](DM_DATA *dm) { dm_set_fromsrc(dm, kP3); }, 1},
        {"to CUT", [](DM_DATA *dm) { dm_set_efftype(dm, DM_EFF_CUT); }, 1},
        {"to KEY", [](DM_DATA *dm) { dm_set_efftype(dm, DM_EFF_KEY); }, 1},
        {"to WIPE", [](DM_DATA *dm) { dm_set_efftype(dm, DM_EFF_WIPE); }, 0},
        {"from none", [](DM_DATA *dm) { dm_set_fromsrc(dm, LOGID_PGM_MAX); }, 0},
        {"an IN", [](DM_DATA *dm) { dm_kit::in(dm, kP3, kT0); }, 0},
    };
    for (const TransRow &r : rows) {
        SCOPED_TRACE(r.name);
        // Each row starts from a fresh DM, since changes from earlier rows would otherwise add up.
        dm_init_dmdata(dm());
        mix(2 * kSec);
        auto pre = dm_copy();
        r.change(dm());
        EXPECT_EQ(tc_sync_chk_dm_data(dm(), pre.get()), r.changed);
    }
}

TEST_F(MsSync, KeyTransitionRows)
{
    dm_set_efftype(dm(), DM_EFF_KEY);
    dm_set_keytype(dm(), DM_KEY_CUT_IN);
    dm_set_tosrc(dm(), kP2);
    auto pre = dm_copy();
    TCDUR kd{};
    TcSetDurData(&kd, 3 * kSec, TC_TYPE_30ND);
    dm_set_keydly(dm(), &kd);
    EXPECT_EQ(tc_sync_chk_dm_data(dm(), pre.get()), 1);
    // Taken again with the delay already at 3 s on both sides, so that only the from duration
    // differs in the next check.
    pre = dm_copy();
    dm_kit::dur(dm(), LOGID_P1, 3 * kSec);
    EXPECT_EQ(tc_sync_chk_dm_data(dm(), pre.get()), 0); // keys compare only the delay
    dm_set_keytype(dm(), DM_KEY_CUT_OUT);
    EXPECT_EQ(tc_sync_chk_dm_data(dm(), pre.get()), 1); // the transition went away
    dm_set_keytype(pre.get(), DM_KEY_CUT_OUT);
    EXPECT_EQ(tc_sync_chk_dm_data(dm(), pre.get()), 0); // neither has one
}

TEST_F(MsSync, LeavingTheMasterSubStepTiesOnTheFormerTiedSource)
{
    in(LOGID_P1, kT0 + 10 * kSec);
    in(kP2, 2 * kT0);
    aux_ms();
    ms_ctrl_pre_dm_up(dm());
    // The dialog is left before the check, while the former mode and step are passed in. The
    // transition has not changed, so leaving the step is the only cause of the tie.
    keycode_init_dlg();
    EXPECT_EQ(tc_sync_chk_dlg(DLG_MODE_AUXSETUP, DLG_STEP_AUXSETUP_MS), 1);
    EXPECT_EQ(sync_ms_tc(DLG_MODE_AUXSETUP, DLG_STEP_AUXSETUP_MS), 0);
    EXPECT_EQ(in_of(kP2), 2 * kT0 + 10 * kSec);
    EXPECT_EQ(ms_ctrl_get_data()->pop_clr_f, 0);
}

TEST_F(MsSync, DialogCheckRows)
{
    struct Row {
        // mode and step describe the dialog before the key; now is the step after it.
        int mode, step, now;
        int want;
    };
    // Moving between the two master/sub steps is not leaving them, so those rows give 0. The same
    // step under another dialog mode does not count either.
    const Row rows[] = {
        {DLG_MODE_AUXSETUP, DLG_STEP_AUXSETUP_MS, DLG_STEP_INIT, 1},
        {DLG_MODE_AUXSETUP, DLG_STEP_AUXSETUP_MS_SYNC, DLG_STEP_AUXSETUP_SEL, 1},
        {DLG_MODE_AUXSETUP, DLG_STEP_AUXSETUP_MS, DLG_STEP_AUXSETUP_MS_SYNC, 0},
        {DLG_MODE_AUXSETUP, DLG_STEP_AUXSETUP_MS_SYNC, DLG_STEP_AUXSETUP_MS, 0},
        {DLG_MODE_AUXSETUP, DLG_STEP_AUXSETUP_SEL, DLG_STEP_INIT, 0},
        {DLG_MODE_SYNC_TIME, DLG_STEP_AUXSETUP_MS, DLG_STEP_INIT, 0},
    };
    for (const Row &r : rows) {
        keycode_set_dlg_step(r.now);
        EXPECT_EQ(tc_sync_chk_dlg(r.mode, r.step), r.want) << r.mode << " " << r.step << " " << r.now;
    }
}

// ---------------------------------------------------------------- reference after a mark

TEST_F(MsSync, ReferenceAfterAMark)
{
    auto before = std::make_unique<DC_DATA>();
    auto now = std::make_unique<DC_DATA>();
    now->bkg.eff_typ = DM_EFF_MIX;
    now->bkg.aroll.id = LOGID_P1;
    now->bkg.broll.id = kP2;
    before->bkg.aroll.time.dur = 2 * kSec;
    now->bkg.aroll.time.dur = 3 * kSec;
    dm_set_ms_data(dm(), kP3, 2);
    // Bit n of the first word stands for source id n, so this mask names P3 alone.
    const uint32_t ids[3] = {1u << kP3, 0, 0};
    // P2 was marked as the to source while the from duration went from 2 s to 3 s. P2 is then no
    // longer the reference: a tied source in the mask takes over, or the from source P1 when the
    // mask is empty.
    EXPECT_EQ(ms_adjst_bs_id(kP2, before.get(), now.get(), ids), kP3);
    const uint32_t none[3] = {0, 0, 0};
    EXPECT_EQ(ms_adjst_bs_id(kP2, before.get(), now.get(), none), LOGID_P1);
    // With equal durations the transition did not move, so the marked source itself stays the
    // reference.
    before->bkg.aroll.time.dur = 3 * kSec;
    EXPECT_EQ(ms_adjst_bs_id(kP2, before.get(), now.get(), ids), kP2);
    before->bkg.aroll.time.dur = 2 * kSec;
    for (uint8_t eff : {DM_EFF_CUT, DM_EFF_MAN, DM_EFF_KEY}) {
        now->bkg.eff_typ = eff;
        EXPECT_EQ(ms_adjst_bs_id(kP2, before.get(), now.get(), ids), kP2) << int(eff);
    }
    now->bkg.eff_typ = DM_EFF_MIX;
    now->bkg.aroll.id = LOGID_PGM_MAX;
    EXPECT_EQ(ms_adjst_bs_id(kP2, before.get(), now.get(), ids), kP2);
    now->bkg.aroll.id = LOGID_P1;
    // Only P2 remains tied. The marked P3 is not, so there is no reference at all, which is
    // returned as LOGID_PGM_MAX.
    for (uint32_t id = 0; id <= LOGID_P12; ++id)
        dm_set_ms_data(dm(), id, id == kP2 ? 2 : 0);
    EXPECT_EQ(ms_adjst_bs_id(kP3, before.get(), now.get(), ids), LOGID_PGM_MAX);
}

// ---------------------------------------------------------------- AUX > MASTER/SUB

struct MsKeyRow {
    const char *name;
    uint8_t before;
    uint16_t key;
    uint8_t after;
};

TEST_F(MsSync, MasterSubStepKeys)
{
    // F1 to F3 write the whole setting and so drop the switched-off bit too. F4 flips only 0x80,
    // as in 1 to 0x81 or 0x82 to 2, and leaves an undefined source at 0.
    const MsKeyRow rows[] = {
        {"F1 master", 0, DMK_F1, 1},
        {"F2 sub", 1, DMK_F2, 2},
        {"F3 undefined", 2, DMK_F3, 0},
        {"F1 on a switched-off sub", 0x82, DMK_F1, 1},
        {"F3 on a switched-off source", 0x81, DMK_F3, 0},
        {"F4 switches off", 1, DMK_F4, 0x81},
        {"F4 switches on", 0x82, DMK_F4, 2},
        {"F4 on an undefined source", 0, DMK_F4, 0},
        {"F5 does nothing", 1, DMK_F5, 1},
    };
    for (const MsKeyRow &r : rows) {
        SCOPED_TRACE(r.name);
        aux_ms();
        select({kP3});
        dm_set_ms_data(dm(), kP3, r.before);
        keycode_dlgstep_AuxSetup_MS(r.key);
        EXPECT_EQ(dm_get_ms_data(dm(), kP3), r.after);
        EXPECT_EQ(step(), DLG_STEP_AUXSETUP_MS);
    }
}

TEST_F(MsSync, MasterOnAMasterChangesNothing)
{
    aux_ms();
    select({LOGID_P1});
    auto before = dm_copy();
    keycode_dlgstep_AuxSetup_MS(DMK_F1);
    EXPECT_TRUE(same_dm(before.get()));
}

TEST_F(MsSync, TyingASourceWithATimeTrackedInSetsIt)
{
    aux_ms();
    in(kP3, kT0);
    dm_set_inpoint_stat(dm(), kP3, DM_TCSTAT_TIMETRACK);
    select({kP3});
    keycode_dlgstep_AuxSetup_MS(DMK_F2);
    EXPECT_EQ(in_stat(kP3), DM_TCSTAT_SET);
}

TEST_F(MsSync, OnlyRecorderAndPlayersCanBeSet)
{
    aux_ms();
    select({LOGID_AUX1});
    keycode_dlgstep_AuxSetup_MS(DMK_F1);
    EXPECT_EQ(dm_get_ms_data(dm(), LOGID_AUX1), 0);
    // An unmounted reel can hold a setting when it is written straight into the DM, as an earlier
    // test does. It is the key that refuses it.
    select({LOGID_UNMNT1});
    keycode_dlgstep_AuxSetup_MS(DMK_F1);
    EXPECT_EQ(dm_get_ms_data(dm(), LOGID_UNMNT1), 0);
}

TEST_F(MsSync, F7SwitchesAllOnOrAllOff)
{
    aux_ms();
    keycode_dlgstep_AuxSetup_MS(DMK_F7);
    EXPECT_EQ(dm_get_ms_data(dm(), LOGID_P1), 0x81);
    EXPECT_EQ(dm_get_ms_data(dm(), kP2), 0x82);
    keycode_dlgstep_AuxSetup_MS(DMK_F7);
    EXPECT_EQ(dm_get_ms_data(dm(), LOGID_P1), 1);
    EXPECT_EQ(dm_get_ms_data(dm(), kP2), 2);
    // One source on and one off: F7 switches everything on. All are switched off only when no tied
    // source was off before.
    dm_set_ms_data(dm(), kP2, 0x82);
    keycode_dlgstep_AuxSetup_MS(DMK_F7);
    EXPECT_EQ(dm_get_ms_data(dm(), LOGID_P1), 1);
    EXPECT_EQ(dm_get_ms_data(dm(), kP2), 2);
}

TEST_F(MsSync, F6OpensTheSyncTimeStoreWithTheSourcesThatHaveAnIn)
{
    aux_ms();
    in(LOGID_R, kT0);
    in(kP3, kT0);
    in(LOGID_AUX1, kT0);
    keycode_dlgstep_AuxSetup_MS(DMK_F6);
    EXPECT_EQ(step(), DLG_STEP_AUXSETUP_MS_SYNC);
    const uint32_t *t = keycode_dmmod_get_sync_trgt();
    // AUX1 has an IN as well but gets no bit. P1 and P2 are missing because they have no IN yet.
    EXPECT_EQ(t[0], (1u << LOGID_R) | (1u << kP3));
    EXPECT_EQ(t[1], 0u);
    EXPECT_EQ(t[2], 0u);
    // The mark receiver refreshes it in this step.
    in(LOGID_P1, kT0);
    make_sync_cursor_data(dm());
    EXPECT_EQ(keycode_dmmod_get_sync_trgt()[0], (1u << LOGID_R) | (1u << LOGID_P1) | (1u << kP3));
}

TEST_F(MsSync, SyncTimeStoreStepKeys)
{
    struct Row {
        uint16_t key;
        int step;
    };
    const Row rows[] = {
        {DMK_ENTER, DLG_STEP_AUXSETUP_MS}, {DMK_ENTER2, DLG_STEP_AUXSETUP_MS}, {DMK_F1, DLG_STEP_AUXSETUP_MS},
        {DMK_F4, DLG_STEP_AUXSETUP_MS},    {DMK_F7, DLG_STEP_AUXSETUP_MS},    {DMK_F5, DLG_STEP_AUXSETUP_MS_SYNC},
        {DMK_F6, DLG_STEP_AUXSETUP_MS_SYNC}, {DMK_F8, DLG_STEP_AUXSETUP_MS_SYNC},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.key);
        aux_ms();
        // F6 enters the store step the normal way, which also fills the list of targets the next
        // handler works with.
        keycode_dlgstep_AuxSetup_MS(DMK_F6);
        keycode_dlgstep_AuxSetup_MS_Sync(r.key);
        EXPECT_EQ(step(), r.step);
    }
}

// The answer is 0 and not the -1 of an unset position, so a tie to such an id gives it the bare
// offset from the reference's sync time.
TEST_F(MsSync, SyncTimeOfIdsWithoutAPortIsZero)
{
    TCPOS p{};
    sync_get_sync_time(LOGID_AUX1, &p);
    EXPECT_EQ(p.tcfield, 0);
    sync_get_sync_time(12, &p);
    EXPECT_EQ(p.tcfield, 0);
    sync_get_sync_time(kP2, &p);
    EXPECT_EQ(p.tcfield, 2 * kT0);
}

TEST_F(MsSync, MasterSubLastXStoreKeepsTheDialogsSnapshot)
{
    in(LOGID_P1, kT0);
    aux_ms();
    in(LOGID_P1, kT0 + 5 * kSec);
    // The older snapshot from aux_ms, with P1 still at its sync time, goes into the Last X buffer.
    // The DM keeps its IN at 5 s and becomes the new snapshot, so a later store starts from there.
    ms_last_x_buf_store();
    EXPECT_EQ(in_of(LOGID_P1), kT0 + 5 * kSec);
    EXPECT_EQ(ms_ctrl_get_data()->lst_x_str_dm.tcdata[LOGID_P1].inpoint.pos.tcfield, kT0 + 5 * kSec);
    last_x_buf_unlock();
    last_x_buf_recall();
    EXPECT_EQ(in_of(LOGID_P1), kT0);
}

} // namespace
} // namespace timing_kit

namespace timing_kit {
namespace {

TEST_F(MsSync, KeyScriptTheSubFollowsTheMaster)
{
    keys({"P1"});
    type("01001000");
    keys({"SET IN"});
    EXPECT_EQ(in_of(LOGID_P1), kT0 + 10 * kSec);
    EXPECT_EQ(in_of(kP2), 2 * kT0 + 10 * kSec);
    // A key that leaves the timing alone changes nothing more.
    auto before = dm_copy();
    keys({"SET OUT"});
    EXPECT_EQ(in_of(kP2), 2 * kT0 + 10 * kSec);
    EXPECT_EQ(in_of(LOGID_P1), before->tcdata[LOGID_P1].inpoint.pos.tcfield);
}

} // namespace
} // namespace timing_kit

namespace timing_kit {
namespace {

TEST_F(MsSync, NormalTieUsesTheFirstTiedSource)
{
    in(LOGID_P1, kT0 + 7 * kSec);
    // No reference is passed, so the lowest tied id, P1, leads and its 7 s carry over to P2.
    // Unlike sync_tc_ms, this form also returns 0 when nothing is tied.
    EXPECT_EQ(sync_tc_ms_normal(dm(), 0), 0);
    EXPECT_EQ(in_of(kP2), 2 * kT0 + 7 * kSec);
    EXPECT_EQ(Last_x_buf.lock, 0);
    for (uint32_t id = 0; id <= LOGID_P12; ++id)
        dm_set_ms_data(dm(), id, 0);
    EXPECT_EQ(sync_tc_ms_normal(dm(), 0), 0); // nothing tied
}

} // namespace
} // namespace timing_kit

namespace timing_kit {
namespace {

TEST_F(MsSync, LeavingTheStepAfterChangingTheSettingsKeepsTheFormerSettingsForLastX)
{
    in(LOGID_P1, kT0 + 10 * kSec);
    in(kP2, 2 * kT0 + 10 * kSec);
    aux_ms();
    select({kP3});
    // P3 becomes a sub after aux_ms took its snapshot, so that snapshot still holds P3 as
    // undefined.
    keycode_dlgstep_AuxSetup_MS(DMK_F2);
    ASSERT_EQ(dm_get_ms_data(dm(), kP3), 2);
    ms_ctrl_pre_dm_up(dm());
    keycode_init_dlg();
    const uint8_t stored = Last_x_buf.store_index;
    sync_ms_tc(DLG_MODE_AUXSETUP, DLG_STEP_AUXSETUP_MS);
    // Leaving the step makes exactly one Last X entry, however much changed inside it, and does
    // not leave the buffer locked.
    EXPECT_EQ(Last_x_buf.store_index, stored + 1);
    EXPECT_EQ(Last_x_buf.lock, 0);
    last_x_buf_recall();
    EXPECT_EQ(dm_get_ms_data(dm(), kP3), 0);
}

} // namespace
} // namespace timing_kit
