// Variable speed of a DM source: the DMC key, the speed dialog and its FIT,
// and the range check by speed type.
#include <gtest/gtest.h>

#include "tests/zekmain/support/event_reel_kit.h"
#include "zekmain/disp/disp_func.h"

#include <cstring>

namespace {

using event_reel_kit::kFrame;
using event_reel_kit::kSec;
using event_reel_kit::kT0;
using ax_kit::kP2;
using ax_kit::kP5;

class DmcConsole : public event_reel_kit::Base {
protected:
    void SetUp() override
    {
        event_reel_kit::Base::SetUp();
        in(LOGID_R, kT0);
        dur(LOGID_R, 10 * kSec);
        dm_set_fromsrc(dm(), LOGID_P1);
        in(LOGID_P1, kT0 + 10 * kSec);
        check();
    }
    // The speed dialog opened on the monitored source at step 46.
    void open_dialog(uint32_t id)
    {
        monitor(id);
        pad_clear();
        keycode_dmmod_dmc(DLG_STEP_DMC_VAR);
        ASSERT_EQ(mode(), DLG_MODE_SETDMC);
        ASSERT_EQ(step(), DLG_STEP_DMC_VAR);
    }
    // The keyboard buzzers (1 mark, 3 error) sounded since the last call,
    // both switched on in the setup.
    std::vector<uint8_t> buzzers()
    {
        std::vector<uint8_t> out;
        for (const auto &p : pips())
            if (p.aid == 0x2003 && p.data.size() == 3 && p.data[0] == 0x80 && p.data[1] == 0x03)
                out.push_back(p.data[2]);
        return out;
    }
    static void buzzers_on()
    {
        zek_setup_set_mark_beep(zek_setup_get_cur_setup_data(), 1);
        zek_setup_set_error_beep(zek_setup_get_cur_setup_data(), 1);
    }
};

struct RangeRow {
    int32_t speed;
    int type;
    int want;
};

TEST_F(DmcConsole, RangeCheckByType)
{
    EXPECT_EQ(Dmc_Type_Range[0][0], -1000);
    EXPECT_EQ(Dmc_Type_Range[0][1], 3000);
    EXPECT_EQ(Dmc_Type_Range[1][0], 850);
    EXPECT_EQ(Dmc_Type_Range[1][1], 1150);
    const RangeRow rows[] = {
        {-1000, 0, 0}, {3000, 0, 0},  {0, 0, 0},     {1000, 0, 0},   {-1001, 0, -1}, {3001, 0, -1},
        {850, 1, 0},   {1150, 1, 0},  {849, 1, -1},  {1151, 1, -1},  {1000, 1, 0},   {-1000, 1, -1},
        {1000, 2, -1}, {1000, -1, -1}, {50000, 0, -1}, {INT32_MIN, 0, -1}, {INT32_MAX, 1, -1},
    };
    for (const RangeRow &r : rows)
        EXPECT_EQ(dmc_speed_err_chk(r.speed, r.type), r.want) << r.speed << " type " << r.type;
}

struct EntryRow {
    const char *pad;
    bool pgm; // F3 first: step 47
    bool taken;
    int32_t speed;
};

// Exactly -100.0 and 300.0 at step 46, 85.0 and 115.0 at step 47, are
// taken; 300.1, -100.1, 84.9 and 115.1 are not, and leave the DM and the
// dialog as they were with "ENTRY ERROR, OUT OF RANGE".
TEST_F(DmcConsole, EnterSpeedAtBothSteps)
{
    const EntryRow rows[] = {
        {"-100.0", false, true, -1000}, {"300.0", false, true, 3000},  {"50.5", false, true, 505},
        {"300.1", false, false, 0},     {"-100.1", false, false, 0},   {"85.0", true, true, 850},
        {"115.0", true, true, 1150},    {"84.9", true, false, 0},      {"115.1", true, false, 0},
        {"300.0", true, false, 0},      {"99999999", false, false, 0},
    };
    for (const EntryRow &r : rows) {
        SCOPED_TRACE(r.pad);
        dm_clr_dmc_data(dm(), LOGID_P1);
        open_dialog(LOGID_P1);
        if (r.pgm) {
            keycode_dlgmod_dmc(DMK_F3, 0);
            ASSERT_EQ(step(), DLG_STEP_DMC_PGM);
        }
        auto before = dm_copy();
        pad_typed(r.pad);
        keycode_dlgmod_dmc(DMK_ENTER, 0);
        if (r.taken) {
            EXPECT_EQ(mode(), DLG_MODE_INIT);
            EXPECT_EQ(func_row(), 215u);
            EXPECT_EQ(dm_get_dmc_valid_flag(dm(), LOGID_P1), 1);
            EXPECT_EQ(dm_get_dmc_speed(dm(), LOGID_P1), r.speed);
            EXPECT_EQ(dm_get_dmc_type(dm(), LOGID_P1), r.pgm ? 1 : 0);
            EXPECT_EQ(scrpad_get_cnt(pad()), 0);
        } else {
            EXPECT_EQ(mode(), DLG_MODE_SETDMC);
            EXPECT_EQ(step(), r.pgm ? DLG_STEP_DMC_PGM : DLG_STEP_DMC_VAR);
            EXPECT_EQ(shown_err(), 2);
            EXPECT_EQ(shown_err_text(), "ENTRY ERROR, OUT OF RANGE");
            EXPECT_TRUE(same_dm(before.get()));
        }
        keycode_init_dlg();
    }
}

// The DMC key with a typed speed for a source that takes it closes at once.
TEST_F(DmcConsole, DmcKeyWithTypedSpeedSetsIt)
{
    monitor(LOGID_P1);
    pad_typed("150.0");
    keycode_dmmod_dmc(DLG_STEP_DMC_VAR);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(dm_get_dmc_speed(dm(), LOGID_P1), 1500);
    EXPECT_EQ(dm_get_dmc_valid_flag(dm(), LOGID_P1), 1);
    EXPECT_EQ(scrpad_get_cnt(pad()), 0);
}

// The DMC key with an empty pad opens the dialog with its title row.
TEST_F(DmcConsole, DmcKeyWithEmptyPadOpensDialog)
{
    open_dialog(LOGID_P1);
    EXPECT_EQ(func_row(), unsigned(DISP_FUNC_KEY_SET_DMC));
    EXPECT_EQ(shown_err(), 0);
}

// The recorder takes no speed: with a typed speed the key opens the dialog
// and nothing is set.
TEST_F(DmcConsole, RecorderMonitoredOpensDialogInstead)
{
    monitor(LOGID_R);
    pad_typed("50.0");
    auto before = dm_copy();
    keycode_dmmod_dmc(DLG_STEP_DMC_VAR);
    EXPECT_EQ(mode(), DLG_MODE_SETDMC);
    EXPECT_EQ(step(), DLG_STEP_DMC_VAR);
    EXPECT_EQ(shown_err(), 0);
    EXPECT_TRUE(same_dm(before.get()));
}

// A typed speed out of range with the DMC key opens the dialog showing the
// range error; the DM is unchanged.
TEST_F(DmcConsole, DmcKeyOutOfRangeOpensWithError)
{
    monitor(LOGID_P1);
    pad_typed("300.1");
    auto before = dm_copy();
    keycode_dmmod_dmc(DLG_STEP_DMC_VAR);
    EXPECT_EQ(mode(), DLG_MODE_SETDMC);
    EXPECT_EQ(shown_err(), 2);
    EXPECT_TRUE(same_dm(before.get()));
}

// ENTER with an empty pad clears the source's speed.
TEST_F(DmcConsole, EnterEmptyPadClearsSpeed)
{
    DMCDATA d{1, 0, 1500};
    dm_set_dmc_data(dm(), LOGID_P1, &d);
    open_dialog(LOGID_P1);
    keycode_dlgmod_dmc(DMK_ENTER2, 0);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(dm_get_dmc_valid_flag(dm(), LOGID_P1), 0);
    EXPECT_EQ(dm_get_dmc_speed(dm(), LOGID_P1), 1000);
    EXPECT_EQ(dm_get_dmc_type(dm(), LOGID_P1), 0);
}

// F2 and F3 choose the step; other keys leave the dialog alone.
TEST_F(DmcConsole, FunctionKeysChooseTheStep)
{
    open_dialog(LOGID_P1);
    keycode_dlgmod_dmc(DMK_F3, 0);
    EXPECT_EQ(step(), DLG_STEP_DMC_PGM);
    keycode_dlgmod_dmc(DMK_F2, 0);
    EXPECT_EQ(step(), DLG_STEP_DMC_VAR);
    auto before = dm_copy();
    for (uint16_t k : {uint16_t(DMK_F4), uint16_t(DMK_F10), uint16_t(0x1000), uint16_t(0xFFFF), uint16_t(DMK_STORE)}) {
        keycode_dlgmod_dmc(k, 0);
        EXPECT_EQ(mode(), DLG_MODE_SETDMC) << k;
        EXPECT_EQ(step(), DLG_STEP_DMC_VAR) << k;
    }
    EXPECT_TRUE(same_dm(before.get()));
}

// With the speed-event dialog in the background the DMC key enters the
// event's speed and never opens the speed dialog.
TEST_F(DmcConsole, BackgroundEventDialogTakesTheKey)
{
    device(LOGID_P1, 1);
    open_events(LOGID_P1);
    ASSERT_EQ(keycode_get_bkgd_dlg_mode(), DLG_MODE_DMC_EVENT);
    pad_typed("50.0");
    keycode_dmmod_dmc(DLG_STEP_DMC_VAR);
    EXPECT_EQ(mode(), DLG_MODE_DMC_EVENT);
    EXPECT_EQ(mng()->spd, 500);
    EXPECT_EQ(mng()->valid & (DMC_EVT_VALID_SPD | DMC_EVT_VALID_TYPE), DMC_EVT_VALID_SPD | DMC_EVT_VALID_TYPE);
    EXPECT_EQ(dm_get_dmc_valid_flag(dm(), LOGID_P1), 0);
}

// The timing of every source: statuses, points, durations and speeds.
static bool same_timing(const DM_DATA *a, const DM_DATA *b)
{
    for (uint32_t id = 0; id < LOGID_MAX; ++id) {
        const TCDATA &x = a->tcdata[id], &y = b->tcdata[id];
        if (x.inpoint.stat != y.inpoint.stat || x.outpoint.stat != y.outpoint.stat ||
            x.duration.stat != y.duration.stat || x.inpoint.pos.tcfield != y.inpoint.pos.tcfield ||
            x.outpoint.pos.tcfield != y.outpoint.pos.tcfield || x.duration.dur.tcfield != y.duration.dur.tcfield ||
            std::memcmp(&x.dmcdata, &y.dmcdata, sizeof x.dmcdata) != 0)
            return false;
    }
    return true;
}

// FIT of a source without an OUT point sounds the error buzzer and changes
// no timing; the dialog stays.
TEST_F(DmcConsole, FitWithoutOutChangesNothing)
{
    buzzers_on();
    open_dialog(LOGID_P1);
    check();
    auto before = dm_copy();
    buzzers();
    keycode_dlgmod_dmc(DMK_F1, 0);
    EXPECT_EQ(buzzers(), std::vector<uint8_t>{3});
    EXPECT_EQ(mode(), DLG_MODE_SETDMC);
    EXPECT_TRUE(same_timing(before.get(), dm()));
    EXPECT_EQ(dm_get_dmc_valid_flag(dm(), LOGID_P1), 0);
}

// FIT: IN and OUT 20 s apart against a recorder of 10 s gives 200 %, with
// the mark buzzer.
TEST_F(DmcConsole, FitStoresTheSpeed)
{
    buzzers_on();
    out(LOGID_P1, kT0 + 30 * kSec);
    check();
    open_dialog(LOGID_P1);
    buzzers();
    keycode_dlgmod_dmc(DMK_F1, 0);
    EXPECT_EQ(buzzers(), std::vector<uint8_t>{1});
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(dm_get_dmc_valid_flag(dm(), LOGID_P1), 1);
    EXPECT_EQ(dm_get_dmc_type(dm(), LOGID_P1), 0);
    EXPECT_EQ(dm_get_dmc_speed(dm(), LOGID_P1), 2000);
    EXPECT_EQ(dm_get_dur_stat(dm(), LOGID_P1), DM_TCSTAT_IMAGINARY);
}

// FIT on a source that takes no speed does nothing at all.
TEST_F(DmcConsole, FitOnRecorderDoesNothing)
{
    open_dialog(LOGID_R);
    auto before = dm_copy();
    keycode_dlgmod_dmc(DMK_F1, 0);
    EXPECT_EQ(mode(), DLG_MODE_SETDMC);
    EXPECT_TRUE(same_dm(before.get()));
    (void)kFrame;
}

// The DMC key through the key road: digits, the point, DMC.
TEST_F(DmcConsole, KeyScriptSetsSpeed)
{
    monitor(LOGID_P1);
    type("75");
    key(0x10CE);
    type("5");
    key(DMK_DMC);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(dm_get_dmc_speed(dm(), LOGID_P1), 755);
}

// The dialog through the key road: DMC with an empty pad, PGM PLAY, the
// speed, ENTER.
TEST_F(DmcConsole, KeyScriptProgrammePlay)
{
    monitor(LOGID_P1);
    key(DMK_DMC);
    ASSERT_EQ(mode(), DLG_MODE_SETDMC);
    key(DMK_F3);
    ASSERT_EQ(step(), DLG_STEP_DMC_PGM);
    type("115");
    key(0x10CE);
    type("1");
    auto before = dm_copy();
    key(DMK_ENTER);
    EXPECT_EQ(mode(), DLG_MODE_SETDMC);
    EXPECT_EQ(shown_err(), 2);
    EXPECT_TRUE(same_dm(before.get()));
    type("115");
    key(0x10CE);
    type("0");
    key(DMK_ENTER);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(dm_get_dmc_speed(dm(), LOGID_P1), 1150);
    EXPECT_EQ(dm_get_dmc_type(dm(), LOGID_P1), 1);
}

} // namespace
