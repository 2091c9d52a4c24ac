// The speed-event dialog: source choice, the new event under entry, store,
// modify, delete, delete all, recall, the effect register number, marks
// while the dialog is in the background, and the effect register numbers of
// an edit's effect sources.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/zekmain/support/event_reel_kit.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/file_utility/file_reg_int.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/ktr_if/zek_ktr.h"

namespace {

using event_reel_kit::kFrame;
using event_reel_kit::kSec;
using event_reel_kit::kT0;
using ax_kit::kP2;
using ax_kit::kP5;

class DmcEvent : public event_reel_kit::Base {
protected:
    void SetUp() override
    {
        event_reel_kit::Base::SetUp();
        cut_from_p1();
    }
    void TearDown() override
    {
        // The effect regions' register numbers back to none.
        std::vector<uint8_t> zero;
        for (uint8_t id = 42; id <= 61; ++id)
            zero.insert(zero.end(), {id, 0, 0});
        reg_rcv_regnum(static_cast<int>(zero.size()), zero.data());
        event_reel_kit::Base::TearDown();
    }
    static void regnum(uint8_t id, uint16_t n)
    {
        const uint8_t d[3] = {id, uint8_t(n >> 8), uint8_t(n)};
        reg_rcv_regnum(3, d);
    }
    // A new STEP event of speed `spd` at the typed position, stored.
    void store_at(const char *pos, const char *spd = "100")
    {
        pad_typed(spd);
        ev_key(DMK_DMC);
        pad_typed(pos);
        ev_key(DMK_SET_IN);
        ev_key(DMK_STORE);
    }
    static std::vector<int32_t> times(uint32_t id)
    {
        std::vector<int32_t> v;
        const DMCEVTDATA *d = events(id);
        for (int i = 0; i < d->cnt; ++i)
            v.push_back(d->dmc[i].time);
        return v;
    }
};

// ---------------------------------------------------------------- opening

struct SourceRow {
    uint32_t id;
    SERIAL_PORT_SETUP_DEV_TYPE serial; // of the id's port, where it has one
    int row;                           // function-key row, -1 refused
};

TEST_F(DmcEvent, SourceChoiceByDeviceType)
{
    assign(kP2, 2, SERIAL_PORT_VDCP);
    assign(key_console_kit::kP3, 3, SERIAL_PORT_DDR);
    const SourceRow rows[] = {
        {LOGID_P1, SERIAL_PORT_VTR, DISP_FUNC_KEY_DMC_EVENT_VTR},
        {kP2, SERIAL_PORT_VDCP, DISP_FUNC_KEY_DMC_EVENT_DDR},
        {key_console_kit::kP3, SERIAL_PORT_DDR, DISP_FUNC_KEY_DMC_EVENT_DDR},
        {LOGID_P12, SERIAL_PORT_NONE, DISP_FUNC_KEY_DMC_EVENT_DDR},
        {LOGID_PP, SERIAL_PORT_NONE, DISP_FUNC_KEY_DMC_EVENT_KF},
        {LOGID_ME1, SERIAL_PORT_NONE, DISP_FUNC_KEY_DMC_EVENT_KF},
        {LOGID_USR8, SERIAL_PORT_NONE, DISP_FUNC_KEY_DMC_EVENT_KF},
        {LOGID_VQE1, SERIAL_PORT_NONE, DISP_FUNC_KEY_DMC_EVENT_KF},
        {LOGID_VQE8, SERIAL_PORT_NONE, DISP_FUNC_KEY_DMC_EVENT_KF},
        {LOGID_R, SERIAL_PORT_VTR, -1},
        {LOGID_AUX1, SERIAL_PORT_NONE, -1},
        {LOGID_UNMNT1, SERIAL_PORT_NONE, -1},
        {LOGID_FM1, SERIAL_PORT_NONE, -1},
        {LOGID_COLOR1, SERIAL_PORT_NONE, -1},
        {LOGID_BLACK, SERIAL_PORT_NONE, -1},
    };
    for (const SourceRow &r : rows) {
        SCOPED_TRACE(r.id);
        dm_evt_dlg_end();
        monitor(r.id);
        keycode_dmmod_dmc_event();
        ASSERT_EQ(mode(), DLG_MODE_DMC_EVENT);
        ASSERT_EQ(step(), DLG_STEP_DMC_EVENT_SRCSEL);
        EXPECT_EQ(func_row(), 0u);
        EXPECT_EQ(mng()->id, LOGID_PGM_MAX);
        auto before = dm_copy();
        ev_key(DMK_ENTER);
        EXPECT_TRUE(same_dm(before.get()));
        if (r.row < 0) {
            EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_SRCSEL);
            EXPECT_EQ(keycode_get_bkgd_dlg_mode(), 0);
            EXPECT_EQ(mng()->id, LOGID_PGM_MAX);
            EXPECT_EQ(shown_err(), 0);
        } else {
            EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
            EXPECT_EQ(keycode_get_bkgd_dlg_mode(), DLG_MODE_DMC_EVENT);
            EXPECT_EQ(mng()->id, r.id);
            EXPECT_EQ(mng()->rcl_no, 0);
            EXPECT_EQ(mng()->valid, 0);
            EXPECT_EQ(dmc_evt_get_func(), r.row);
            EXPECT_EQ(func_row(), unsigned(r.row));
        }
    }
}

// With a temporary recorder the recorder is that player, and R is a source.
TEST_F(DmcEvent, TemporaryRecorderIsRefused)
{
    dm_set_rec(dm(), key_console_kit::kP3);
    monitor(key_console_kit::kP3);
    keycode_dmmod_dmc_event();
    ev_key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_SRCSEL);
    dm_evt_dlg_end();
    open_events(LOGID_R);
    EXPECT_EQ(mng()->id, LOGID_R);
    EXPECT_EQ(dmc_evt_get_func(), DISP_FUNC_KEY_DMC_EVENT_VTR);
}

// Only ENTER acts at the source choice.
TEST_F(DmcEvent, SourceChoiceTakesOnlyEnter)
{
    monitor(LOGID_P1);
    keycode_dmmod_dmc_event();
    for (uint16_t k : {uint16_t(DMK_F1), uint16_t(DMK_STORE), uint16_t(DMK_SET_IN), uint16_t(0x1000), uint16_t(0xFFFF)}) {
        ev_key(k);
        EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_SRCSEL) << k;
        EXPECT_EQ(keycode_get_bkgd_dlg_mode(), 0) << k;
    }
    ev_key(DMK_ENTER2);
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
}

// The DMC EVENT key ends an event dialog that is open and starts anew.
TEST_F(DmcEvent, OpeningEndsTheOpenDialog)
{
    open_events(LOGID_P1);
    ASSERT_EQ(keycode_get_bkgd_dlg_mode(), DLG_MODE_DMC_EVENT);
    keycode_dmmod_dmc_event();
    EXPECT_EQ(keycode_get_bkgd_dlg_mode(), 0);
    EXPECT_EQ(mode(), DLG_MODE_DMC_EVENT);
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_SRCSEL);
    EXPECT_EQ(mng()->id, LOGID_PGM_MAX);
    EXPECT_EQ(dmc_evt_get_func(), 0);
}

// RET on the main step ends the dialog; on a prompt it returns to the main
// step; background mode and source stay for event_dlg_init.
TEST_F(DmcEvent, RetRows)
{
    open_events(LOGID_P1);
    pad_clear();
    ev_key(DMK_SET_IN);
    ASSERT_EQ(step(), DLG_STEP_DMC_EVENT_SETIN);
    ev_key(DMK_RET);
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
    EXPECT_EQ(keycode_get_bkgd_dlg_mode(), DLG_MODE_DMC_EVENT);
    ev_key(DMK_RET);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(keycode_get_bkgd_dlg_mode(), 0);
    EXPECT_EQ(mng()->id, LOGID_P1);
}

// ---------------------------------------------------------------- type and speed

TEST_F(DmcEvent, StepLinToggles)
{
    open_events(LOGID_P1);
    ev_key(DMK_F2);
    EXPECT_EQ(mng()->type, DM_DMCEVT_TYP_LINEAR);
    EXPECT_TRUE(mng()->valid & DMC_EVT_VALID_TYPE);
    ev_key(DMK_F2);
    EXPECT_EQ(mng()->type, DM_DMCEVT_TYP_STEP);
    ev_key(DMK_F2);
    EXPECT_EQ(mng()->type, DM_DMCEVT_TYP_LINEAR);
}

TEST_F(DmcEvent, FreezeTogglesOnVtrRowOnly)
{
    open_events(LOGID_P1);
    ev_key(DMK_F3);
    EXPECT_EQ(mng()->type, DM_DMCEVT_TYP_FREEZE_ON);
    ev_key(DMK_F3);
    EXPECT_EQ(mng()->type, DM_DMCEVT_TYP_FREEZE_OFF);
    dm_evt_dlg_end();
    open_events(LOGID_ME1);
    ev_key(DMK_F3);
    EXPECT_EQ(mng()->valid, 0);
}

TEST_F(DmcEvent, TypedSpeedAfterFreezeIsStepAndFreezeRemovesSpeed)
{
    open_events(LOGID_P1);
    ev_key(DMK_F3);
    pad_typed("120.0");
    ev_key(DMK_DMC);
    EXPECT_EQ(mng()->type, DM_DMCEVT_TYP_STEP);
    EXPECT_EQ(mng()->spd, 1200);
    EXPECT_TRUE(mng()->valid & DMC_EVT_VALID_SPD);
    ev_key(DMK_F3);
    EXPECT_EQ(mng()->type, DM_DMCEVT_TYP_FREEZE_ON);
    EXPECT_FALSE(mng()->valid & DMC_EVT_VALID_SPD);
    // A speed typed while LIN is entered keeps LIN.
    ev_key(DMK_F2);
    pad_typed("80.0");
    ev_key(DMK_DMC);
    EXPECT_EQ(mng()->type, DM_DMCEVT_TYP_LINEAR);
}

struct SpeedRow {
    const char *pad;
    bool taken;
    int32_t spd;
};

// Event speeds lie within -5000.0 % and 5000.0 %.
TEST_F(DmcEvent, EventSpeedRange)
{
    const SpeedRow rows[] = {
        {"5000.0", true, 50000}, {"-5000.0", true, -50000}, {"0", true, 0},       {"12.5", true, 125},
        {"5000.1", false, 0},    {"-5000.1", false, 0},     {"99999999", false, 0}, {"6000", false, 0},
    };
    open_events(LOGID_P1);
    for (const SpeedRow &r : rows) {
        SCOPED_TRACE(r.pad);
        dmc_evt_clr();
        auto before = dm_copy();
        const DMC_EVT_MNG_DATA was = *mng();
        pad_typed(r.pad);
        ev_key(DMK_DMC);
        EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
        EXPECT_TRUE(same_dm(before.get()));
        if (r.taken) {
            EXPECT_EQ(mng()->spd, r.spd);
            EXPECT_EQ(mng()->valid & DMC_EVT_VALID_SPD, DMC_EVT_VALID_SPD);
            EXPECT_EQ(shown_err(), 0);
        } else {
            EXPECT_EQ(std::memcmp(&was, mng(), sizeof was), 0);
            EXPECT_EQ(shown_err(), 2);
            EXPECT_EQ(shown_err_text(), "ENTRY ERROR, OUT OF RANGE");
        }
    }
}

// DMC with an empty pad prompts; ENTER on an empty pad removes the speed.
TEST_F(DmcEvent, SpeedPromptRows)
{
    open_events(LOGID_P1);
    pad_typed("50");
    ev_key(DMK_DMC);
    ASSERT_TRUE(mng()->valid & DMC_EVT_VALID_SPD);
    pad_clear();
    ev_key(DMK_DMC);
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_SETSPD);
    ev_key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
    EXPECT_FALSE(mng()->valid & DMC_EVT_VALID_SPD);
    ev_key(DMK_DMC);
    pad_typed("25");
    ev_key(DMK_ENTER2);
    EXPECT_EQ(mng()->spd, 250);
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
}

// ---------------------------------------------------------------- time

struct TimeRow {
    const char *pad;
    int err;           // 0 taken
    uint8_t valid_bit; // POS or DUR when taken
    int32_t value;     // position or offset, fields
};

TEST_F(DmcEvent, TimeEntryRows)
{
    const TimeRow rows[] = {
        {"01000200", 0, DMC_EVT_VALID_POS, kT0 + 2 * kSec},
        {"01000000", 67, 0, 0},               // the IN point itself
        {"00595900", 67, 0, 0},               // before the IN point
        {"13000000", 67, 0, 0},               // twelve hours after the IN point
        {"01006000", 1, 0, 0},                // no timecode: 60 seconds
        {"01000030", 1, 0, 0},                // 30 frames at 30 fps
        {"+00000100", 0, DMC_EVT_VALID_DUR, kSec},
        {"-00000100", 67, 0, 0},              // before the IN at the top
        {"+10", 0, DMC_EVT_VALID_DUR, 10 * kFrame},
        {"F+300", 0, DMC_EVT_VALID_DUR, 300 * kFrame},
    };
    open_events(LOGID_P1);
    for (const TimeRow &r : rows) {
        SCOPED_TRACE(r.pad);
        dmc_evt_clr();
        auto before = dm_copy();
        pad_typed(r.pad);
        ev_key(DMK_SET_IN);
        EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
        EXPECT_TRUE(same_dm(before.get()));
        EXPECT_EQ(shown_err(), r.err);
        if (r.err == 0) {
            EXPECT_EQ(mng()->valid, r.valid_bit);
            if (r.valid_bit == DMC_EVT_VALID_POS)
                EXPECT_EQ(mng()->time.pos.tcfield, r.value);
            else
                EXPECT_EQ(mng()->time.dur.tcfield, r.value);
            EXPECT_EQ(scrpad_get_cnt(pad()), 0);
        } else {
            EXPECT_EQ(mng()->valid, 0);
        }
    }
}

// A signed entry adds to an entered position or offset.
TEST_F(DmcEvent, SignedEntryAddsToEnteredTime)
{
    open_events(LOGID_P1);
    pad_typed("01000200");
    ev_key(DMK_SET_IN);
    pad_typed("+00000100");
    ev_key(DMK_SET_IN);
    EXPECT_EQ(mng()->valid, DMC_EVT_VALID_POS);
    EXPECT_EQ(mng()->time.pos.tcfield, kT0 + 3 * kSec);
    dmc_evt_clr();
    pad_typed("+00000200");
    ev_key(DMK_SET_IN);
    pad_typed("-00000100");
    ev_key(DMK_SET_IN);
    EXPECT_EQ(mng()->valid, DMC_EVT_VALID_DUR);
    EXPECT_EQ(mng()->time.dur.tcfield, kSec);
}

// Without a recorder IN no time can be entered: "DEFINE IN POINT, ".
TEST_F(DmcEvent, TimeNeedsRecorderIn)
{
    dm_clr_inpoint(dm(), LOGID_R);
    check();
    open_events(LOGID_P1);
    auto before = dm_copy();
    pad_typed("01000200");
    ev_key(DMK_SET_IN);
    EXPECT_EQ(shown_err(), 68);
    EXPECT_EQ(shown_err_text(), "DEFINE IN POINT, ");
    EXPECT_EQ(mng()->valid, 0);
    EXPECT_TRUE(same_dm(before.get()));
}

// SET IN with an empty pad prompts; ENTER there on an empty pad clears.
TEST_F(DmcEvent, TimePromptRows)
{
    open_events(LOGID_P1);
    pad_typed("01000200");
    ev_key(DMK_SET_IN);
    pad_clear();
    ev_key(DMK_SET_IN);
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_SETIN);
    ev_key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
    EXPECT_EQ(mng()->valid & (DMC_EVT_VALID_POS | DMC_EVT_VALID_DUR), 0);
    ev_key(DMK_SET_IN);
    pad_typed("01000400");
    ev_key(DMK_ENTER);
    EXPECT_EQ(mng()->time.pos.tcfield, kT0 + 4 * kSec);
}

struct RangeRow {
    int32_t offset;
    int shifted;
    int32_t split_in; // of the decision check
    int want;
};

TEST_F(DmcEvent, RangeRows)
{
    const int32_t h12 = TcGetInfField(TCINF_12H, TC_TYPE_30ND);
    const RangeRow rows[] = {
        {0, 0, 0, -1},    {2, 0, 0, 0},          {-2, 0, 0, -1},   {h12 - 2, 0, 0, 0}, {h12, 0, 0, -1},
        {-4, 0, -10, 0},  {-10, 0, -10, -1},     {-12, 0, -10, -1}, {-4, 1, -10, -1},  {0, 0, -10, -1},
        {-4, 0, 10, -1},
    };
    for (const RangeRow &r : rows) {
        dc()->bkg.split.info[0].dur = r.split_in;
        EXPECT_EQ(dmc_evt_chk_dur_range(r.offset, TC_TYPE_30ND, r.shifted), r.want)
            << r.offset << " shifted " << r.shifted << " split " << r.split_in;
    }
}

// With a split-in advance of -10 fields and no shift an event two frames
// before the IN point is stored; one of -10 fields and one at the IN are not.
TEST_F(DmcEvent, SplitAdvanceAllowsEarlyEvent)
{
    TCDUR adv{};
    TcSetDurData(&adv, -10, TC_TYPE_30ND);
    dm_set_split_data_stat(dm(), 0, 1);
    dm_set_split_dur(dm(), 0, &adv);
    check();
    ASSERT_EQ(dc()->bkg.split.info[0].dur, -10);
    open_events(LOGID_P1);
    store_at("00595928");
    EXPECT_EQ(shown_err(), 0);
    EXPECT_EQ(times(LOGID_P1), (std::vector<int32_t>{-4}));
    pad_typed("00595925");
    ev_key(DMK_SET_IN);
    EXPECT_EQ(shown_err(), 67);
    EXPECT_EQ(shown_err_text(), "ILLEGAL EVENT TIME");
    pad_typed("01000000");
    ev_key(DMK_SET_IN);
    EXPECT_EQ(shown_err(), 67);
    pad_typed("100");
    ev_key(DMK_DMC);
    ev_key(DMK_STORE);
    EXPECT_EQ(shown_err(), 70) << "no time was taken";
    EXPECT_EQ(times(LOGID_P1), (std::vector<int32_t>{-4}));
}

struct ShiftRow {
    uint8_t eff;
    uint8_t keytype;
    uint32_t id;
    int shifted;
    int32_t shift;
};

TEST_F(DmcEvent, ShiftByEffectType)
{
    dm_set_tosrc(dm(), kP2);
    in(kP2, kT0);
    dur(LOGID_P1, 30);
    TCDUR kd{};
    TcSetDurData(&kd, 20, TC_TYPE_30ND);
    dm_set_keydly(dm(), &kd);
    const ShiftRow rows[] = {
        {DM_EFF_CUT, 0, kP2, 0, 0},
        {DM_EFF_MAN, 0, kP2, 0, 0},
        {DM_EFF_MIX, 0, kP2, 1, 30},
        {DM_EFF_WIPE, 0, kP2, 1, 30},
        {DM_EFF_SMIX, 0, kP2, 1, 30},
        {DM_EFF_NAM, 0, kP2, 1, 30},
        {DM_EFF_MIX, 0, LOGID_P1, 0, 0},
        {DM_EFF_KEY, DM_KEY_FADE_IN, LOGID_P1, 1, 0},
        {DM_EFF_KEY, DM_KEY_FADE_IN, kP2, 1, 0},
        {DM_EFF_KEY, DM_KEY_CUT_OUT, kP2, 0, 0},
        {DM_EFF_KEY, DM_KEY_FADE_OUT, kP2, 0, 0},
        {DM_EFF_KEY, DM_KEY_MIX_IN, kP2, 1, 20},
        {DM_EFF_KEY, DM_KEY_MIX_IN, LOGID_P1, 0, 0},
    };
    for (const ShiftRow &r : rows) {
        dm_set_efftype(dm(), r.eff);
        dm_set_keytype(dm(), r.keytype);
        check();
        int32_t shift = -1;
        EXPECT_EQ(dm_evt_get_shift_dur(dm(), r.id, &shift), r.shifted) << int(r.eff) << "/" << int(r.keytype);
        EXPECT_EQ(shift, r.shift) << int(r.eff) << "/" << int(r.keytype);
    }
}

// ---------------------------------------------------------------- store

TEST_F(DmcEvent, StoreErrors)
{
    open_events(LOGID_P1);
    auto before = dm_copy();
    ev_key(DMK_STORE);
    EXPECT_EQ(shown_err(), 69);
    EXPECT_EQ(shown_err_text(), "DEFINE EVENT");
    ev_key(DMK_F2); // LIN without a speed
    pad_typed("01000200");
    ev_key(DMK_SET_IN);
    ev_key(DMK_STORE);
    EXPECT_EQ(shown_err(), 69);
    dmc_evt_clr();
    pad_typed("100");
    ev_key(DMK_DMC);
    ev_key(DMK_STORE);
    EXPECT_EQ(shown_err(), 70);
    EXPECT_EQ(shown_err_text(), "DEFINE EVENT TIME");
    EXPECT_TRUE(same_dm(before.get()));
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
}

// A stored position needs the recorder IN at STORE too.
TEST_F(DmcEvent, StoreNeedsRecorderIn)
{
    open_events(LOGID_P1);
    pad_typed("100");
    ev_key(DMK_DMC);
    pad_typed("01000200");
    ev_key(DMK_SET_IN);
    dm_clr_inpoint(dm(), LOGID_R);
    auto before = dm_copy();
    ev_key(DMK_STORE);
    EXPECT_EQ(shown_err(), 68);
    EXPECT_TRUE(same_dm(before.get()));
}

TEST_F(DmcEvent, StoreKeepsListSorted)
{
    open_events(LOGID_P1);
    store_at("01000400", "50");
    EXPECT_EQ(shown_err(), 0);
    EXPECT_EQ(mng()->rcl_no, 1);
    EXPECT_EQ(mng()->valid, 0);
    store_at("01000200", "150");
    EXPECT_EQ(mng()->rcl_no, 1);
    store_at("01000600");
    EXPECT_EQ(mng()->rcl_no, 3);
    EXPECT_EQ(times(LOGID_P1), (std::vector<int32_t>{2 * kSec, 4 * kSec, 6 * kSec}));
    const DMCEVTDATA *d = events(LOGID_P1);
    EXPECT_EQ(d->dmc[0].spd, 1500);
    EXPECT_EQ(d->dmc[1].spd, 500);
    EXPECT_EQ(d->dmc[0].type, DM_DMCEVT_TYP_STEP);
    EXPECT_EQ(mng()->evt.time, 6 * kSec);
}

// A freeze event carries no speed.
TEST_F(DmcEvent, FreezeEventStoresWithoutSpeed)
{
    open_events(LOGID_P1);
    ev_key(DMK_F3);
    pad_typed("01000200");
    ev_key(DMK_SET_IN);
    ev_key(DMK_STORE);
    EXPECT_EQ(shown_err(), 0);
    ASSERT_EQ(events(LOGID_P1)->cnt, 1);
    EXPECT_EQ(events(LOGID_P1)->dmc[0].type, DM_DMCEVT_TYP_FREEZE_ON);
}

TEST_F(DmcEvent, SameTimeTwiceIsConflict)
{
    open_events(LOGID_P1);
    store_at("01000200");
    ASSERT_EQ(shown_err(), 0);
    auto before = dm_copy();
    store_at("01000200", "70");
    EXPECT_EQ(shown_err(), 71);
    EXPECT_EQ(shown_err_text(), "EVENT TIME CONFLICT");
    EXPECT_TRUE(same_dm(before.get()));
}

// The 101st event of a source is refused and the list of 100 stays as it was.
TEST_F(DmcEvent, HundredAndFirstEventRefused)
{
    open_events(LOGID_P1);
    for (int i = 1; i <= 100; ++i) {
        DMCEVT e{1000, i * 2 * kFrame, DM_DMCEVT_TYP_STEP};
        uint8_t why = 0;
        ASSERT_NE(dm_dmcevt_str(dm(), &e, LOGID_P1, &why), 255);
    }
    ASSERT_EQ(events(LOGID_P1)->cnt, 100);
    auto before = dm_copy();
    store_at("01000800");
    EXPECT_EQ(shown_err(), 72);
    EXPECT_EQ(shown_err_text(), "EVENT# REACHED UPPER LIMIT");
    EXPECT_TRUE(same_dm(before.get()));
    EXPECT_EQ(events(LOGID_P1)->cnt, 100);
}

// The same through the key road: DMC EVENT, ENTER, the speed, the time,
// STORE.
TEST_F(DmcEvent, HundredAndFirstEventRefusedByKeys)
{
    monitor(LOGID_P1);
    keys({uint16_t(0x115D), uint16_t(DMK_ENTER)});
    ASSERT_EQ(keycode_get_bkgd_dlg_mode(), DLG_MODE_DMC_EVENT);
    ASSERT_EQ(mng()->id, LOGID_P1);
    for (int i = 1; i <= 100; ++i) {
        DMCEVT e{1000, i * 2 * kFrame, DM_DMCEVT_TYP_STEP};
        uint8_t why = 0;
        ASSERT_NE(dm_dmcevt_str(dm(), &e, LOGID_P1, &why), 255);
    }
    auto before = dm_copy();
    type("100");
    key(DMK_DMC);
    type("01000800");
    key(DMK_SET_IN);
    key(DMK_STORE);
    EXPECT_EQ(shown_err(), 72);
    EXPECT_EQ(events(LOGID_P1)->cnt, 100);
    EXPECT_EQ(std::memcmp(&before->dmcevt[LOGID_P1], events(LOGID_P1), sizeof(DMCEVTDATA)), 0);
}

// A relative entry with event 3 recalled gives event 3's time plus 2 s.
TEST_F(DmcEvent, RelativeEntryFromRecalledEvent)
{
    open_events(LOGID_P1);
    fill_events(LOGID_P1, {1 * kSec, 2 * kSec, 3 * kSec});
    dmc_evt_idx_rcl(3);
    ASSERT_EQ(mng()->rcl_no, 3);
    pad_typed("+00000200");
    ev_key(DMK_SET_IN);
    EXPECT_EQ(mng()->valid, DMC_EVT_VALID_DUR);
    pad_typed("100");
    ev_key(DMK_DMC);
    ev_key(DMK_STORE);
    EXPECT_EQ(shown_err(), 0);
    EXPECT_EQ(times(LOGID_P1), (std::vector<int32_t>{kSec, 2 * kSec, 3 * kSec, 5 * kSec}));
    EXPECT_EQ(mng()->rcl_no, 4);
}

// ---------------------------------------------------------------- modify

TEST_F(DmcEvent, ModifyRows)
{
    open_events(LOGID_P1);
    fill_events(LOGID_P1, {1 * kSec, 2 * kSec, 3 * kSec}, 1000);
    // At the top nothing happens.
    ev_key(DMK_F7);
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
    EXPECT_EQ(shown_err(), 0);
    // Nothing entered: not modified.
    dmc_evt_idx_rcl(2);
    ev_key(DMK_F7);
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
    EXPECT_EQ(shown_err(), 73);
    EXPECT_EQ(shown_err_text(), "EVENT NOT MODIFIED");
    // The same speed and the same position: not modified.
    pad_typed("100.0");
    ev_key(DMK_DMC);
    pad_typed("01000200");
    ev_key(DMK_SET_IN);
    ev_key(DMK_F7);
    EXPECT_EQ(shown_err(), 73);
    // A new speed: the confirmation step, STORE changes the event.
    pad_typed("50.0");
    ev_key(DMK_DMC);
    ev_key(DMK_F7);
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MOD);
    ev_key(DMK_STORE);
    EXPECT_EQ(shown_err(), 0);
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
    EXPECT_EQ(events(LOGID_P1)->dmc[1].spd, 500);
    EXPECT_EQ(mng()->valid, 0);
    EXPECT_EQ(mng()->rcl_no, 2);
    // A later time moves the event and the recall number follows it.
    pad_typed("01000400");
    ev_key(DMK_SET_IN);
    ev_key(DMK_F7);
    ASSERT_EQ(step(), DLG_STEP_DMC_EVENT_MOD);
    ev_key(DMK_STORE);
    EXPECT_EQ(times(LOGID_P1), (std::vector<int32_t>{kSec, 3 * kSec, 4 * kSec}));
    EXPECT_EQ(mng()->rcl_no, 3);
    // Onto another event's time: conflict, the list unchanged.
    pad_typed("01000100");
    ev_key(DMK_SET_IN);
    ev_key(DMK_F7);
    ASSERT_EQ(step(), DLG_STEP_DMC_EVENT_MOD);
    auto before = dm_copy();
    ev_key(DMK_STORE);
    EXPECT_EQ(shown_err(), 71);
    EXPECT_TRUE(same_dm(before.get()));
}

// Another key at the confirmation step acts as on the main step.
TEST_F(DmcEvent, ConfirmationStepPassesOtherKeys)
{
    open_events(LOGID_P1);
    fill_events(LOGID_P1, {1 * kSec});
    dmc_evt_idx_rcl(1);
    ev_key(DMK_F6);
    ASSERT_EQ(step(), DLG_STEP_DMC_EVENT_DEL);
    ev_key(DMK_F2);
    EXPECT_EQ(mng()->type, DM_DMCEVT_TYP_LINEAR);
    EXPECT_EQ(events(LOGID_P1)->cnt, 1);
}

// ---------------------------------------------------------------- delete

TEST_F(DmcEvent, DeleteRows)
{
    open_events(LOGID_P1);
    // Nothing at all: "EVENT NOT FOUND".
    ev_key(DMK_F6);
    EXPECT_EQ(shown_err(), 74);
    EXPECT_EQ(shown_err_text(), "EVENT NOT FOUND");
    fill_events(LOGID_P1, {1 * kSec, 2 * kSec, 3 * kSec});
    events(LOGID_P1)->regno = 0xFFFF;
    dmc_evt_clr();
    ASSERT_EQ(shown_err(), 0);
    // Events but no register number or video process at the top: nothing.
    ev_key(DMK_F6);
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
    EXPECT_EQ(shown_err(), 0);
    // The last event recalled and deleted: the recall number follows.
    dmc_evt_idx_rcl(3);
    ev_key(DMK_F6);
    ASSERT_EQ(step(), DLG_STEP_DMC_EVENT_DEL);
    ev_key(DMK_STORE);
    EXPECT_EQ(times(LOGID_P1), (std::vector<int32_t>{kSec, 2 * kSec}));
    EXPECT_EQ(mng()->rcl_no, 2);
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
    // The first one.
    dmc_evt_idx_rcl(1);
    ev_key(DMK_F6);
    ev_key(DMK_STORE);
    EXPECT_EQ(times(LOGID_P1), (std::vector<int32_t>{2 * kSec}));
    EXPECT_EQ(mng()->rcl_no, 1);
}

TEST_F(DmcEvent, DeleteTopClearsRegisterNumber)
{
    open_events(LOGID_ME1);
    events(LOGID_ME1)->regno = 7;
    ev_key(DMK_F6);
    ASSERT_EQ(step(), DLG_STEP_DMC_EVENT_DEL);
    ev_key(DMK_STORE);
    EXPECT_EQ(events(LOGID_ME1)->regno, 0xFFFF);
    EXPECT_EQ(events(LOGID_ME1)->enbl, 0);
}

TEST_F(DmcEvent, DeleteAllRows)
{
    open_events(LOGID_P1);
    events(LOGID_P1)->regno = 0xFFFF;
    ev_key(DMK_F10);
    EXPECT_EQ(shown_err(), 74);
    fill_events(LOGID_P1, {1 * kSec, 2 * kSec});
    events(LOGID_P1)->enbl = 1;
    dmc_evt_idx_rcl(2);
    ev_key(DMK_F2);
    ev_key(DMK_F10);
    ASSERT_EQ(step(), DLG_STEP_DMC_EVENT_ALL_DEL);
    ev_key(DMK_STORE);
    EXPECT_EQ(events(LOGID_P1)->cnt, 0);
    EXPECT_EQ(events(LOGID_P1)->enbl, 0);
    EXPECT_EQ(events(LOGID_P1)->regno, 0xFFFF);
    EXPECT_EQ(mng()->rcl_no, 0);
    EXPECT_EQ(mng()->valid, 0);
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
}

TEST_F(DmcEvent, AllEnableDisable)
{
    open_events(LOGID_P1);
    ev_key(DMK_F9);
    EXPECT_EQ(events(LOGID_P1)->enbl, 0);
    fill_events(LOGID_P1, {kSec});
    ev_key(DMK_F9);
    EXPECT_EQ(events(LOGID_P1)->enbl, 1);
    ev_key(DMK_F9);
    EXPECT_EQ(events(LOGID_P1)->enbl, 0);
}

// ---------------------------------------------------------------- recall

TEST_F(DmcEvent, RecallRows)
{
    open_events(LOGID_P1);
    events(LOGID_P1)->regno = 0xFFFF;
    ev_key(DMK_RECAL);
    EXPECT_EQ(shown_err(), 74);
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
    fill_events(LOGID_P1, {kSec, 2 * kSec, 3 * kSec});
    ev_key(DMK_RECAL);
    ASSERT_EQ(step(), DLG_STEP_DMC_EVENT_RCL);
    pad_typed("2");
    ev_key(DMK_ENTER);
    EXPECT_EQ(mng()->rcl_no, 2);
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
    ev_key(DMK_RECAL);
    pad_typed("7");
    ev_key(DMK_ENTER);
    EXPECT_EQ(mng()->rcl_no, 3);
    ev_key(DMK_RECAL);
    pad_typed("0");
    ev_key(DMK_ENTER);
    EXPECT_EQ(mng()->rcl_no, 0);
    // BS at the top and FS at the last do nothing.
    ev_key(DMK_BS);
    EXPECT_EQ(mng()->rcl_no, 0);
    ev_key(DMK_FS);
    ev_key(DMK_FS);
    ev_key(DMK_FS);
    EXPECT_EQ(mng()->rcl_no, 3);
    ev_key(DMK_FS);
    EXPECT_EQ(mng()->rcl_no, 3);
    ev_key(DMK_BS);
    EXPECT_EQ(mng()->rcl_no, 2);
}

// COPY fills the new event from the recalled one, its time as a position.
TEST_F(DmcEvent, CopyRecalledEvent)
{
    open_events(LOGID_P1);
    fill_events(LOGID_P1, {2 * kSec}, 750);
    ev_key(DMK_F5);
    EXPECT_EQ(mng()->valid, 0);
    dmc_evt_idx_rcl(1);
    ev_key(DMK_F5);
    EXPECT_EQ(mng()->valid, DMC_EVT_VALID_TYPE | DMC_EVT_VALID_SPD | DMC_EVT_VALID_POS);
    EXPECT_EQ(mng()->spd, 750);
    EXPECT_EQ(mng()->type, DM_DMCEVT_TYP_STEP);
    EXPECT_EQ(mng()->time.pos.tcfield, kT0 + 2 * kSec);
    TCPOS p{};
    ASSERT_EQ(dmc_evt_cnv_recin(dm(), 2 * kSec, &p), 0);
    EXPECT_EQ(p.tcfield, kT0 + 2 * kSec);
    ev_key(DMK_F4);
    EXPECT_EQ(mng()->valid, 0);
}

// The recall number kept for a review.
TEST_F(DmcEvent, SavedRecallNumber)
{
    open_events(LOGID_P1);
    fill_events(LOGID_P1, {kSec, 2 * kSec});
    dmc_evt_idx_rcl(2);
    dmc_evt_rsm_rcl_no(0);
    EXPECT_EQ(mng()->rcl_no, 0);
    EXPECT_EQ(dmc_evt_get_rsm_rcl_no(), 2);
    dmc_evt_rstr_rcl_no();
    EXPECT_EQ(mng()->rcl_no, 2);
    dmc_evt_set_rcl_no(101);
    EXPECT_EQ(mng()->rcl_no, 2);
    dmc_evt_set_rcl_no(0);
    EXPECT_EQ(mng()->rcl_no, 0);
}

// ---------------------------------------------------------------- register number

struct RegnoRow {
    const char *pad;
    int err;
    uint16_t regno;
};

TEST_F(DmcEvent, RegisterNumberRows)
{
    regnum(LOGID_ME1, 0);
    const RegnoRow rows[] = {
        {"5", 0, 5}, {"0", 0, 0}, {"99", 0, 99}, {"100", 2, 0xFFFF}, {"65535", 2, 0xFFFF}, {"99999999", 2, 0xFFFF},
        {"", 52, 0xFFFF},
    };
    open_events(LOGID_ME1);
    for (const RegnoRow &r : rows) {
        SCOPED_TRACE(r.pad);
        events(LOGID_ME1)->regno = 0xFFFF;
        dmc_evt_set_rcl_no(0);
        ev_key(DMK_F1);
        ASSERT_EQ(step(), DLG_STEP_DMC_EVENT_REGNO);
        pad_typed(r.pad);
        auto before = dm_copy();
        ev_key(DMK_ENTER);
        EXPECT_EQ(shown_err(), r.err);
        EXPECT_EQ(events(LOGID_ME1)->regno, r.regno);
        if (r.err) {
            EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_REGNO);
            EXPECT_TRUE(same_dm(before.get()));
            ev_key(DMK_RET);
        } else {
            EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
        }
    }
    // An empty pad takes the region's current number.
    regnum(LOGID_ME1, 12);
    ev_key(DMK_F1);
    pad_clear();
    ev_key(DMK_ENTER);
    EXPECT_EQ(events(LOGID_ME1)->regno, 12);
    // F1 of a VTR source's row is not the register number.
    dm_evt_dlg_end();
    open_events(kP2);
    ASSERT_EQ(dmc_evt_get_func(), DISP_FUNC_KEY_DMC_EVENT_VTR);
}

// ---------------------------------------------------------------- marks

// MARK IN with the recorder among the marked sources sets the event time,
// not the recorder's IN point.
TEST_F(DmcEvent, MarkInSetsEventTime)
{
    open_events(LOGID_P1);
    keycode_set_dlg_mode(DLG_MODE_SETIN);
    mark(0, {{73, 0x01000400}});
    EXPECT_EQ(dm_get_inpoint(dm(), LOGID_R)->tcfield, kT0);
    EXPECT_EQ(mng()->valid, DMC_EVT_VALID_POS);
    EXPECT_EQ(mng()->time.pos.tcfield, kT0 + 4 * kSec);
    EXPECT_EQ(mode(), DLG_MODE_DMC_EVENT);
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
}

TEST_F(DmcEvent, MarkInErrors)
{
    open_events(LOGID_P1);
    int changed = 0, err = 0;
    uint32_t map[3] = {1, 0, 0};
    mark(0, {{73, 0x01000000}}); // at the IN: not allowed
    EXPECT_EQ(shown_err(), 67);
    EXPECT_EQ(mng()->valid, 0);
    dm_clr_inpoint(dm(), LOGID_R);
    EXPECT_EQ(dmc_evt_markin(&changed, map, &err), -1);
    EXPECT_EQ(err, 68);
    EXPECT_EQ(changed, 0);
}

TEST_F(DmcEvent, MarkSpeedRows)
{
    open_events(LOGID_P1);
    mark(5, {{1, 500}});
    EXPECT_EQ(mng()->spd, 500);
    EXPECT_EQ(mng()->type, DM_DMCEVT_TYP_STEP);
    EXPECT_EQ(mng()->valid, DMC_EVT_VALID_TYPE | DMC_EVT_VALID_SPD);
    EXPECT_EQ(dm_get_dmc_valid_flag(dm(), LOGID_P1), 0);
    dmc_evt_clr();
    int changed = 0;
    uint32_t map[3] = {1u << LOGID_P1, 0, 0};
    mark(5, {{1, 3001}});
    EXPECT_EQ(mng()->valid, 0);
    EXPECT_EQ(dmc_evt_markspd(&changed, map), -1);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
}

// ---------------------------------------------------------------- register numbers of an edit

TEST_F(DmcEvent, AutoEffectNumbers)
{
    dm_set_efftype(dm(), DM_EFF_MIX);
    dm_set_fromsrc(dm(), LOGID_ME1);
    dm_set_tosrc(dm(), LOGID_VQE1);
    dm_set_audiosrc(dm(), LOGID_USR1);
    dm_tgl_csrc(dm(), LOGID_USR1 + 1, DM_CSRC);
    regnum(LOGID_ME1, 7);
    regnum(LOGID_USR1 + 1, 9);
    events(LOGID_ME1)->regno = 0xFFFF;
    events(LOGID_VQE1)->regno = 5;
    events(LOGID_USR1)->regno = 150;
    events(LOGID_USR1 + 1)->regno = 3;
    events(LOGID_ME3)->regno = 200; // not a source of the edit
    events(LOGID_P1)->regno = 0xFFFF;
    dmc_evt_auto_eff_num(dm());
    EXPECT_EQ(events(LOGID_ME1)->regno, 7);
    EXPECT_EQ(events(LOGID_VQE1)->regno, 5);
    EXPECT_EQ(events(LOGID_USR1)->regno, 0);
    EXPECT_EQ(events(LOGID_USR1 + 1)->regno, 9);
    EXPECT_EQ(events(LOGID_ME3)->regno, 200);
    EXPECT_EQ(events(LOGID_P1)->regno, 0xFFFF);

    // A cut does not count its to source.
    dm_set_efftype(dm(), DM_EFF_CUT);
    events(LOGID_VQE1)->regno = 300;
    dmc_evt_auto_eff_num(dm());
    EXPECT_EQ(events(LOGID_VQE1)->regno, 300);

    // Renewal, limited to the given ids.
    dm_set_efftype(dm(), DM_EFF_MIX);
    events(LOGID_ME1)->regno = 2;
    events(LOGID_USR1)->regno = 120;
    events(LOGID_USR1 + 1)->regno = 4;
    regnum(LOGID_USR1 + 1, 0);
    uint32_t ids[3] = {0, 0, 0};
    dm_idset_on(ids, LOGID_ME1);
    dm_idset_on(ids, LOGID_USR1);
    dm_idset_on(ids, LOGID_USR1 + 1);
    EXPECT_EQ(dmc_evt_re_auto_eff_num(dm(), ids), 0);
    EXPECT_EQ(events(LOGID_ME1)->regno, 7);
    EXPECT_EQ(events(LOGID_USR1)->regno, 0);
    EXPECT_EQ(events(LOGID_USR1 + 1)->regno, 4);
    EXPECT_EQ(events(LOGID_VQE1)->regno, 300);

    dmc_evt_clr_auto_eff_num(dm());
    EXPECT_EQ(events(LOGID_ME1)->regno, 0);
    EXPECT_EQ(events(LOGID_VQE1)->regno, 0);
    EXPECT_EQ(events(LOGID_USR1)->regno, 0);
    EXPECT_EQ(events(LOGID_USR1 + 1)->regno, 0);
    EXPECT_EQ(events(LOGID_ME3)->regno, 200);
}

// ---------------------------------------------------------------- background

// The dialog's keys while another dialog is in front: STORE of the DM
// console acts on the event and brings the main step back.
TEST_F(DmcEvent, BackgroundStoreBringsDialogBack)
{
    open_events(LOGID_P1);
    pad_typed("100");
    ev_key(DMK_DMC);
    pad_typed("01000200");
    ev_key(DMK_SET_IN);
    keycode_set_dlg_mode(DLG_MODE_CUT);
    keycode_set_dlg_step(0);
    ev_key(DMK_STORE);
    EXPECT_EQ(mode(), DLG_MODE_DMC_EVENT);
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
    EXPECT_EQ(times(LOGID_P1), (std::vector<int32_t>{2 * kSec}));
}

// event_dlg_init reopens the main step with the source's row.
TEST_F(DmcEvent, ReopenKeepsSourceAndRow)
{
    open_events(kP2);
    keycode_init_dlg();
    event_set_dlg(0);
    EXPECT_EQ(mode(), DLG_MODE_DMC_EVENT);
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
    EXPECT_EQ(func_row(), unsigned(DISP_FUNC_KEY_DMC_EVENT_VTR));
    EXPECT_EQ(mng()->id, kP2);
}

// Closing the dialog: background mode 0 and the dialog closed.
TEST_F(DmcEvent, DialogEnd)
{
    open_events(LOGID_P1);
    dm_evt_dlg_end();
    EXPECT_EQ(keycode_get_bkgd_dlg_mode(), 0);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(step(), 0);
}

// ---------------------------------------------------------------- video process

struct VprocRow {
    int step;
    int after_ret; // the step RET leads to; 0 the dialog ends
};

// Steps 336-340 belong to the video-process adjust; F1 of a VTR source's row
// starts its read.
TEST_F(DmcEvent, VideoProcessStepsRouted)
{
    open_events(LOGID_P1);
    const int n = keycode_dmmod_machine_count();
    ev_key(DMK_F1);
    EXPECT_EQ(keycode_dmmod_machine_count(), n);
    EXPECT_EQ(step(), DLG_STEP_VPROC_LRNNING);
    const VprocRow rows[] = {
        {DLG_STEP_VPROC_MAIN, DLG_STEP_DMC_EVENT_MAIN}, {DLG_STEP_VPROC_LRN, DLG_STEP_VPROC_MAIN},
        {DLG_STEP_VPROC_RCL, DLG_STEP_VPROC_MAIN},      {DLG_STEP_VPROC_CLR, DLG_STEP_VPROC_MAIN},
        {DLG_STEP_VPROC_LRNNING, 0},
    };
    for (const VprocRow &r : rows) {
        keycode_set_dlg_step(r.step);
        auto before = dm_copy();
        ev_key(DMK_RET);
        EXPECT_TRUE(same_dm(before.get()));
        EXPECT_EQ(step(), r.after_ret);
    }
    EXPECT_EQ(keycode_dmmod_machine_count(), n);
    // A row without the adjust: F1 goes nowhere.
    dm_evt_dlg_end();
    assign(kP2, 2, SERIAL_PORT_VDCP);
    open_events(kP2);
    const int m = keycode_dmmod_machine_count();
    auto before = dm_copy();
    ev_key(DMK_F1);
    EXPECT_EQ(keycode_dmmod_machine_count(), m);
    EXPECT_TRUE(same_dm(before.get()));
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
}

// Keys that the dialog does not take change nothing, at every step.
TEST_F(DmcEvent, UnusedKeysChangeNothing)
{
    open_events(LOGID_P1);
    fill_events(LOGID_P1, {kSec});
    for (int st : {int(DLG_STEP_DMC_EVENT_MAIN), int(DLG_STEP_DMC_EVENT_SETIN), int(DLG_STEP_DMC_EVENT_SETSPD),
                   int(DLG_STEP_DMC_EVENT_DEL), int(DLG_STEP_DMC_EVENT_ALL_DEL), int(DLG_STEP_DMC_EVENT_MOD),
                   int(DLG_STEP_DMC_EVENT_RCL), 389}) {
        for (uint16_t k : {uint16_t(0x0000), uint16_t(0x00FF), uint16_t(0x1000), uint16_t(0x105A), uint16_t(0xF000),
                           uint16_t(0xFFFF)}) {
            keycode_set_dlg_step(st);
            auto before = dm_copy();
            const DMC_EVT_MNG_DATA was = *mng();
            ev_key(k);
            EXPECT_TRUE(same_dm(before.get())) << st << " key " << k;
            EXPECT_EQ(std::memcmp(&was, mng(), sizeof was), 0) << st << " key " << k;
            EXPECT_EQ(step(), st) << st << " key " << k;
        }
    }
}

// Keys while no source is chosen and the dialog is not in the background
// change nothing.
TEST_F(DmcEvent, KeysWithoutDialogIgnored)
{
    auto before = dm_copy();
    for (uint16_t k : {uint16_t(DMK_STORE), uint16_t(DMK_BS), uint16_t(DMK_FS), uint16_t(DMK_SET_IN),
                       uint16_t(DMK_RECAL), uint16_t(DMK_DMC)})
        ev_key(k);
    EXPECT_TRUE(same_dm(before.get()));
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(keycode_get_bkgd_dlg_mode(), 0);
}

// Through the key road: DMC EVENT, ENTER, then RET closes the dialog.
TEST_F(DmcEvent, KeyScriptOpenAndClose)
{
    monitor(LOGID_P1);
    key(0x115D);
    EXPECT_EQ(mode(), DLG_MODE_DMC_EVENT);
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_SRCSEL);
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
    EXPECT_EQ(keycode_get_bkgd_dlg_mode(), DLG_MODE_DMC_EVENT);
    key(DMK_F2);
    EXPECT_EQ(mng()->type, DM_DMCEVT_TYP_LINEAR);
    key(DMK_RET);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(keycode_get_bkgd_dlg_mode(), 0);
}

// Recalling the top of an effect source with a register number recalls the
// register on the device when effect events are enabled.
TEST_F(DmcEvent, TopRecallRecallsRegister)
{
    REG_CTL_DTB *rec = reg_ctl_record(1, 1);
    ASSERT_NE(rec, nullptr);
    const int enable = g_zek_ktr_editor_enable;
    g_zek_ktr_editor_enable = 1;
    zek_setup_set_swer_control(setup(), 0);
    open_events(LOGID_ME1);
    events(LOGID_ME1)->regno = 5;
    std::memset(rec, 0, sizeof *rec);
    ev_key(DMK_RECAL);
    pad_typed("0");
    ev_key(DMK_ENTER);
    EXPECT_EQ(rec->num, 5);
    EXPECT_TRUE(dm_idset_chk(rec->req_lid, LOGID_ME1));
    // Switcher effect events off: no recall.
    g_zek_ktr_editor_enable = 0;
    std::memset(rec, 0, sizeof *rec);
    ev_key(DMK_RECAL);
    pad_typed("0");
    ev_key(DMK_ENTER);
    EXPECT_FALSE(dm_idset_chk(rec->req_lid, LOGID_ME1));
    // A number outside 1-99 is no register.
    g_zek_ktr_editor_enable = 1;
    events(LOGID_ME1)->regno = 0;
    fill_events(LOGID_ME1, {kSec});
    ev_key(DMK_RECAL);
    pad_typed("0");
    ev_key(DMK_ENTER);
    EXPECT_FALSE(dm_idset_chk(rec->req_lid, LOGID_ME1));
    g_zek_ktr_editor_enable = enable;
}

} // namespace
