// Butt editing: INs left open are taken from the devices when an edit
// starts; the pending state follows the setting.
#include <gtest/gtest.h>

#include "tests/zekmain/support/timing_kit.h"

namespace timing_kit {
namespace {

// Checks how INs left open are filled from the devices' present positions when a run starts, and
// how the pending status DM_TCSTAT_INVISIBLE is then confirmed, converted or cleared. The fixture
// switches the setting on and prepares a cut from P1, with kP2 as the to-source. Tests change one
// condition at a time (run kind, setting, recall page, device status or key) and read back the
// IN's status, often its time too. The edit and the setup record are shared state, so loops over
// rows put back what an earlier row changed.
class ButtEdit : public Timing {
protected:
    void SetUp() override
    {
        Timing::SetUp();
        zek_init_set_butt_edit(init(), 1);
        dm_set_efftype(dm(), DM_EFF_CUT);
        dm_set_fromsrc(dm(), LOGID_P1);
        dm_set_tosrc(dm(), kP2);
        // The three positions read back as 1, 2 and 3 times kT0, so an IN taken from the wrong
        // device shows up as a wrong multiple.
        cur_time(LOGID_R, 0x01000000u);
        cur_time(LOGID_P1, 0x02000000u);
        cur_time(kP2, 0x03000000u);
    }
};

// Run kind 0, used by the record row, takes the same INs as a preview of a cut.
struct TakeRow {
    const char *name;
    int edit; // run kind: 1 preview, 2 player preview, 3 recorder preview
    uint8_t eff;
    bool rec_taken, from_taken, to_taken;
};

TEST_F(ButtEdit, PreviewTakesTheOpenInsFromTheDevices)
{
    const TakeRow rows[] = {
        {"preview of a CUT", 1, DM_EFF_CUT, true, true, false},
        {"preview of a MIX", 1, DM_EFF_MIX, true, true, true},
        {"player preview leaves the recorder", 2, DM_EFF_MIX, false, true, true},
        {"recorder preview takes only the recorder", 3, DM_EFF_MIX, true, false, false},
        {"record", 0, DM_EFF_CUT, true, true, false},
    };
    for (const TakeRow &r : rows) {
        SCOPED_TRACE(r.name);
        // Marks taken by the previous row would no longer count as open, so all three INs are
        // cleared first.
        for (uint32_t id : {uint32_t(LOGID_R), uint32_t(LOGID_P1), kP2})
            dm_clr_inpoint(dm(), id);
        dm_set_efftype(dm(), r.eff);
        // The result is 1 even where an IN stays open because the run does not use that device, as
        // with kP2 in a cut.
        EXPECT_EQ(butt_edit_mark_in(dm(), r.edit), 1);
        EXPECT_EQ(in_stat(LOGID_R), r.rec_taken ? DM_TCSTAT_MARK : DM_TCSTAT_INVALID);
        EXPECT_EQ(in_stat(LOGID_P1), r.from_taken ? DM_TCSTAT_MARK : DM_TCSTAT_INVALID);
        EXPECT_EQ(in_stat(kP2), r.to_taken ? DM_TCSTAT_MARK : DM_TCSTAT_INVALID);
        if (r.rec_taken) {
            EXPECT_EQ(in_of(LOGID_R), kT0);
        }
        if (r.from_taken) {
            EXPECT_EQ(in_of(LOGID_P1), 2 * kT0);
        }
        if (r.to_taken) {
            EXPECT_EQ(in_of(kP2), 3 * kT0);
        }
    }
}

TEST_F(ButtEdit, TheRecordersPresentPositionBecomesItsInWithMarkStatusAndTheFieldSetting)
{
    zek_init_set_field_editing(init(), 1);
    dm_clr_inpoint(dm(), LOGID_R);
    ASSERT_EQ(butt_edit_mark_in(dm(), 1), 1);
    EXPECT_EQ(in_of(LOGID_R), kT0);
    EXPECT_EQ(in_stat(LOGID_R), DM_TCSTAT_MARK);
    EXPECT_EQ(dm_get_inpoint_fld(dm(), LOGID_R), 1);
    EXPECT_EQ(Last_x_buf.store_index, 1);
}

// A plain function pointer accepts only lambdas without captures, so the rows work on their
// argument and on global data.
struct SkipRow {
    const char *name;
    void (*prepare)(DM_DATA *dm);
};

TEST_F(ButtEdit, NothingIsTakenWhenButtEditDoesNotApply)
{
    const SkipRow rows[] = {
        {"setting off", [](DM_DATA *) { zek_init_set_butt_edit(zek_init_get_cur_init_data(), 0); }},
        {"recalled edit", [](DM_DATA *dm) { dm_set_recall_page(dm, 1); }},
        {"first edit", [](DM_DATA *dm) { dm_set_editmode_on(dm, DM_EDITMODE_1STEDIT); }},
    };
    for (const SkipRow &r : rows) {
        SCOPED_TRACE(r.name);
        dm_init_dmdata(dm());
        dm_set_fromsrc(dm(), LOGID_P1);
        // The first row switches the setting off. Without this line the later rows would pass for
        // that reason and not for their own.
        zek_init_set_butt_edit(init(), 1);
        r.prepare(dm());
        // The copy is taken after prepare, so the comparison covers only what butt_edit_mark_in
        // itself changes. Skipping counts as success, hence the result 1.
        auto before = dm_copy();
        EXPECT_EQ(butt_edit_mark_in(dm(), 1), 1);
        EXPECT_TRUE(same_dm(before.get()));
    }
}

TEST_F(ButtEdit, ADeviceThatIsNotReadyMakesTheStartFail)
{
    dm_clr_inpoint(dm(), LOGID_R);
    dm_clr_inpoint(dm(), LOGID_P1);
    status(LOGID_P1, 0);
    // A result of 0 does not undo the INs already taken, so after a failed start the edit can be
    // partly filled.
    EXPECT_EQ(butt_edit_mark_in(dm(), 1), 0);
    EXPECT_EQ(in_stat(LOGID_P1), DM_TCSTAT_INVALID);
    EXPECT_EQ(in_stat(LOGID_R), DM_TCSTAT_MARK); // the ready recorder is still taken
}

TEST_F(ButtEdit, ADeviceWithoutAPositionIsSkippedButReady)
{
    dm_clr_inpoint(dm(), LOGID_R);
    dm_clr_inpoint(dm(), LOGID_P1);
    // An all-ones time stands for no position. Unlike a device that is not ready, it does not stop
    // the start, so a run can begin with this IN still open.
    cur_time(LOGID_P1, 0xFFFFFFFFu);
    EXPECT_EQ(butt_edit_mark_in(dm(), 1), 1);
    EXPECT_EQ(in_stat(LOGID_P1), DM_TCSTAT_INVALID);
}

struct StatRow {
    uint8_t before, after;
};

TEST_F(ButtEdit, PendingInsAreConfirmedAndOthersLeftAlone)
{
    const StatRow rows[] = {
        {DM_TCSTAT_INVISIBLE, DM_TCSTAT_SET},
        {DM_TCSTAT_SET, DM_TCSTAT_SET},
        {DM_TCSTAT_MARK, DM_TCSTAT_MARK},
        {DM_TCSTAT_IMAGINARY, DM_TCSTAT_IMAGINARY},
        {DM_TCSTAT_TIMETRACK, DM_TCSTAT_TIMETRACK},
    };
    for (const StatRow &r : rows) {
        SCOPED_TRACE(int(r.before));
        // The recorder gets an IN as well, so nothing in this row is open for it. P1's times agree
        // with each other: IN at 1 s, OUT at 11 s, duration 10 s past kT0.
        in(LOGID_R, kT0);
        in(LOGID_P1, kT0 + kSec);
        out(LOGID_P1, kT0 + 11 * kSec);
        dur(LOGID_P1, 10 * kSec);
        dm_set_inpoint_stat(dm(), LOGID_P1, r.before);
        dm_set_time_track_pos(dm());
        EXPECT_EQ(butt_edit_mark_in(dm(), 1), 1);
        EXPECT_EQ(in_stat(LOGID_P1), r.after);
        // P1's device stands at 2 * kT0, so an unchanged time proves the IN was confirmed and not
        // taken again.
        EXPECT_EQ(in_of(LOGID_P1), kT0 + kSec);
    }
}

struct CtrlRow {
    const char *name;
    uint8_t old_setting, new_setting;
    uint8_t before, after;
    bool recalled;
};

TEST_F(ButtEdit, TheSettingChangeConvertsThePendingStatus)
{
    const CtrlRow rows[] = {
        {"switched on: 4 becomes 5", 0, 1, DM_TCSTAT_TIMETRACK, DM_TCSTAT_INVISIBLE, false},
        {"switched off: 5 becomes 4", 1, 0, DM_TCSTAT_INVISIBLE, DM_TCSTAT_TIMETRACK, false},
        {"unchanged setting", 1, 1, DM_TCSTAT_TIMETRACK, DM_TCSTAT_TIMETRACK, false},
        {"recalled edit: the new page follows", 0, 1, DM_TCSTAT_TIMETRACK, DM_TCSTAT_INVISIBLE, true},
    };
    for (const CtrlRow &r : rows) {
        SCOPED_TRACE(r.name);
        dm_init_dmdata(dm());
        dm_init_dmdata(dm_get_new_page_dmdata());
        // With a recalled edit on screen the conversion must reach the new page, so the IN under
        // test is placed there.
        DM_DATA *target = r.recalled ? dm_get_new_page_dmdata() : dm();
        if (r.recalled)
            dm_set_recall_page(dm(), 1);
        dm_kit::in(target, LOGID_P1, kT0);
        dm_set_inpoint_stat(target, LOGID_P1, r.before);
        // In the recalled row this second IN sits in the recalled edit and shows that it is not
        // converted.
        dm_kit::in(dm(), kP3, kT0);
        dm_set_inpoint_stat(dm(), kP3, r.before);
        // The two records differ only in the butt edit setting. The current record keeps it on
        // throughout, so the switched-off row passes only if the function goes by its arguments.
        auto old_rec = std::make_unique<_ZEK_INIT_DATA>(*init());
        auto new_rec = std::make_unique<_ZEK_INIT_DATA>(*init());
        zek_init_set_butt_edit(old_rec.get(), r.old_setting);
        zek_init_set_butt_edit(new_rec.get(), r.new_setting);
        butt_edit_stat_ctrl(old_rec.get(), new_rec.get());
        EXPECT_EQ(dm_get_inpoint_stat(target, LOGID_P1), r.after);
        if (r.recalled) {
            EXPECT_EQ(in_stat(kP3), r.before);
        } // the recalled edit itself keeps its statuses
    }
}

TEST_F(ButtEdit, OffTurnsPendingIntoDerived)
{
    in(LOGID_P1, kT0);
    dm_set_inpoint_stat(dm(), LOGID_P1, DM_TCSTAT_INVISIBLE);
    butt_edit_stat_off(dm());
    EXPECT_EQ(in_stat(LOGID_P1), DM_TCSTAT_TIMETRACK);
    // With the setting off nothing changes.
    dm_set_inpoint_stat(dm(), LOGID_P1, DM_TCSTAT_INVISIBLE);
    zek_init_set_butt_edit(init(), 0);
    butt_edit_stat_off(dm());
    EXPECT_EQ(in_stat(LOGID_P1), DM_TCSTAT_INVISIBLE);
}

struct ClearRow {
    uint16_t key;
    bool clears;
};

TEST_F(ButtEdit, DeviceKeysClearThePendingInsOfTheSelection)
{
    const ClearRow rows[] = {
        {0x1039, false}, {0x10AE, false}, {0x112E, false}, {0x1139, false},
        {0x113F, false}, {0x1015, true},  {0x1115, true},  {0x10AF, true},
    };
    for (const ClearRow &r : rows) {
        SCOPED_TRACE(r.key);
        in(LOGID_P1, kT0);
        dm_set_inpoint_stat(dm(), LOGID_P1, DM_TCSTAT_INVISIBLE);
        in(kP2, kT0);
        dm_set_inpoint_stat(dm(), kP2, DM_TCSTAT_INVISIBLE);
        in(kP3, kT0);
        // Bit n of word 0 selects device n. P1 is selected and pending, kP2 is pending but not
        // selected, and kP3 is selected but already set, so only P1 may change, and only for a
        // clearing key.
        const uint32_t ids[3] = {(1u << LOGID_P1) | (1u << kP3), 0, 0};
        butt_edit_stat_clear(ids, r.key);
        EXPECT_EQ(in_stat(LOGID_P1), r.clears ? DM_TCSTAT_INVALID : DM_TCSTAT_INVISIBLE);
        EXPECT_EQ(in_stat(kP2), DM_TCSTAT_INVISIBLE);
        EXPECT_EQ(in_stat(kP3), DM_TCSTAT_SET);
    }
}

TEST_F(ButtEdit, ClearLeavesARecalledEditAlone)
{
    in(LOGID_P1, kT0);
    dm_set_inpoint_stat(dm(), LOGID_P1, DM_TCSTAT_INVISIBLE);
    dm_set_recall_page(dm(), 1);
    const uint32_t ids[3] = {1u << LOGID_P1, 0, 0};
    // This key clears pending INs in the table above, so only the recall page can explain the
    // unchanged status.
    butt_edit_stat_clear(ids, 0x1015);
    EXPECT_EQ(in_stat(LOGID_P1), DM_TCSTAT_INVISIBLE);
}

TEST_F(ButtEdit, ConversionAfterLastXFollowsTheSetting)
{
    in(LOGID_P1, kT0);
    dm_set_inpoint_stat(dm(), LOGID_P1, DM_TCSTAT_INVISIBLE);
    butt_edit_stat_cnvt(dm());
    EXPECT_EQ(in_stat(LOGID_P1), DM_TCSTAT_INVISIBLE);
    // butt_edit_stat_cnvt converts with the setting off and leaves the status alone with it on,
    // the reverse of butt_edit_stat_off.
    zek_init_set_butt_edit(init(), 0);
    butt_edit_stat_cnvt(dm());
    EXPECT_EQ(in_stat(LOGID_P1), DM_TCSTAT_TIMETRACK);
}

} // namespace
} // namespace timing_kit

namespace timing_kit {
namespace {

// Device numbers from 32 up go into the second word, so LOGID_ME1 becomes bit LOGID_ME1 - 32 of
// take[1].
TEST_F(ButtEdit, TargetsOfARunTakeOpenInsAndConfirmPendingOnes)
{
    dm_set_efftype(dm(), DM_EFF_MIX);
    dm_set_audiosrc(dm(), kP3);
    dm_tgl_csrc(dm(), LOGID_ME1, DM_CSRC);
    in(LOGID_P1, kT0);
    dm_set_inpoint_stat(dm(), LOGID_P1, DM_TCSTAT_INVISIBLE);
    in(kP2, kT0); // set: left alone
    uint32_t take[3], confirm[3];
    set_butt_edt_trgt(dm(), 1, take, confirm);
    EXPECT_EQ(take[0], (1u << LOGID_R) | (1u << kP3));
    EXPECT_EQ(take[1], 1u << (LOGID_ME1 - 32));
    EXPECT_EQ(confirm[0], 1u << LOGID_P1);
    // The same arrays are used again, so the zeros expected below also prove that each call
    // overwrites old bits. P1 is still pending, but a recorder preview does not confirm it.
    set_butt_edt_trgt(dm(), 3, take, confirm);
    EXPECT_EQ(take[0], 1u << LOGID_R);
    EXPECT_EQ(take[1], 0u);
    EXPECT_EQ(confirm[0], 0u);
    set_butt_edt_trgt(dm(), 2, take, confirm);
    EXPECT_EQ(take[0], 1u << kP3);
}

TEST_F(ButtEdit, StatusConversionReportsAChange)
{
    // The first argument is the status to look for, the second its replacement. No IN is pending
    // yet, so the result is 0.
    EXPECT_EQ(cnv_butt_edit_stat(DM_TCSTAT_INVISIBLE, DM_TCSTAT_TIMETRACK), 0);
    in(LOGID_P1, kT0);
    dm_set_inpoint_stat(dm(), LOGID_P1, DM_TCSTAT_INVISIBLE);
    EXPECT_EQ(cnv_butt_edit_stat(DM_TCSTAT_INVISIBLE, DM_TCSTAT_TIMETRACK), 1);
    EXPECT_EQ(in_stat(LOGID_P1), DM_TCSTAT_TIMETRACK);
    EXPECT_EQ(cnv_butt_edit_dm_stat(nullptr, 1, 2), 0);
}

} // namespace
} // namespace timing_kit
