// The mixer-event dialog: opening, the channel and register entries, the
// rate and time entries, STORE with its refusals (the DM unchanged), the
// order of equal times, recall, MODIFY, DELETE, DEL ALL, switching the list
// off, RET, the mark of the panel, and the messages sent to the mixer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/zekmain/support/event_reel_kit.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/netif/pip_recv.h"

namespace {

using ax_kit::Bytes;
using event_reel_kit::kSec;
using event_reel_kit::kT0;

constexpr uint16_t kMixerEvnt = 0x10DD;

// Each test starts with a cut from P1 in the DM and the mixer dialog open on its main step. The
// recorder IN is at 01:00:00:00 (kT0), so a typed 01000100 is stored as one second.
class MixerEvent : public event_reel_kit::Base {
protected:
    void SetUp() override
    {
        event_reel_kit::Base::SetUp();
        // Mixer control 0 is the setting under which messages go out; 1 and 2 keep the line
        // silent. Without it the checks on sent messages would fail.
        zek_setup_set_mixer_control(setup(), 0);
        // The cut comes before the dialog key because a store is refused without a recorder IN.
        cut_from_p1();
        key(kMixerEvnt);
        (void)pips();
    }

    // The dialog's working data: entries not yet stored, with a bit in valid for each entry made.
    // rcl_no is the number of the recalled event counted from 1, and 0 is the top of the list,
    // before the first event.
    static MX_EVT_MNG_DATA *mx() { return mx_evt_get_mng(); }
    // The stored list in the DM, in time order. Its times are offsets from the recorder IN, while
    // the dialog can hold a position or an offset.
    static MXEVTDATA *events() { return dm_get_mxevtdata(dm()); }
    // The pad as typed, then a key through the key road.
    // A transition event on the channels with the pad's time, stored.
    void store_trans(uint16_t channels, std::string_view time)
    {
        key(DMK_F2);
        // One key per channel: bit 0 is F1, bit 7 is F8, so DM_MXEVT_AD1 presses F1. This relies
        // on the key codes from F1 to F8 being consecutive.
        for (int i = 0; i < 8; ++i)
            if (channels & (1u << i))
                key(static_cast<uint16_t>(DMK_F1 + i));
        // With a time on the pad, SET IN takes it at once; with an empty pad it would open the
        // time prompt instead.
        typed_key(time, DMK_SET_IN);
        key(DMK_STORE);
    }
    // A register-recall event with the pad's time, stored.
    void store_rcl(std::string_view regno, std::string_view time)
    {
        key(DMK_F3);
        // The register number and the time share one pad, so ENTER has to take the number before
        // the time is typed.
        typed_key(regno, DMK_ENTER);
        typed_key(time, DMK_SET_IN);
        key(DMK_STORE);
    }
};

TEST_F(MixerEvent, OpensOnItsMainStep)
{
    EXPECT_EQ(mode(), DLG_MODE_MX_EVENT);
    EXPECT_EQ(step(), DLG_STEP_MX_EVENT_SEL);
    EXPECT_EQ(keycode_get_bkgd_dlg_mode(), DLG_MODE_MX_EVENT);
    EXPECT_EQ(func_row(), static_cast<UINT>(DISP_FUNC_KEY_MX_EVENT));
    EXPECT_EQ(mx()->rcl_no, 0);
    EXPECT_EQ(mx()->valid, 0);
    // One second is the preset rate. A transition stored without a rate entry gets it, as
    // store_trans relies on.
    EXPECT_EQ(mx()->trans.rate, kSec);
}

TEST_F(MixerEvent, AllChannelsSetThenCleared)
{
    key(DMK_F2);
    EXPECT_EQ(step(), DLG_STEP_MX_EVENT_TRANS_SEL_CH);
    EXPECT_EQ(func_row(), static_cast<UINT>(DISP_FUNC_KEY_MX_EVENT_TRANS_SEL_CH));
    key(DMK_F1);
    key(DMK_F3);
    EXPECT_EQ(mx()->trans.ch, DM_MXEVT_AD1 | DM_MXEVT_AD3);
    // The map bit follows the channel choice: set while a channel is chosen, gone again when the
    // choice becomes empty. STORE depends on it to refuse a transition without channels.
    EXPECT_TRUE(mx()->valid & SW_EVT_VALID_MAP);
    // F9 with some channels chosen completes the set to 0xFF; with the full set chosen it empties
    // it.
    key(DMK_F9);
    EXPECT_EQ(mx()->trans.ch, 0xFF);
    key(DMK_F9);
    EXPECT_EQ(mx()->trans.ch, 0);
    EXPECT_FALSE(mx()->valid & SW_EVT_VALID_MAP);
    // F10 is DEL ALL on the main step but has no function here, so step and type stay as they are.
    key(DMK_F10);
    EXPECT_EQ(step(), DLG_STEP_MX_EVENT_TRANS_SEL_CH);
    EXPECT_EQ(mx()->type, DM_MXEVT_TYP_TRANS);
}

TEST_F(MixerEvent, TransitionOnChannelOneSendsItReversed)
{
    store_trans(DM_MXEVT_AD1, "01000100");
    ASSERT_EQ(events()->cnt, 1);
    const MXEVT &e = events()->mixer[0];
    EXPECT_EQ(e.type, DM_MXEVT_TYP_TRANS);
    // The typed 01:00:01:00 less the recorder IN at 01:00:00:00 leaves one second.
    EXPECT_EQ(e.time, kSec);
    EXPECT_EQ(e.evt.trans.ch, DM_MXEVT_AD1);
    EXPECT_EQ(e.evt.trans.rate, kSec);
    // After a store the new event is the recalled one, and the entries are cleared so that the
    // next event starts empty.
    EXPECT_EQ(mx()->rcl_no, 1);
    EXPECT_EQ(mx()->valid, 0);
    EXPECT_EQ(step(), DLG_STEP_MX_EVENT_SEL);
    // Thirty frames of rate.
    EXPECT_EQ(sent_2008(), (std::vector<Bytes>{{0x83, 0x01, 0x01, 0, 0, 0, 0, 0x80, 0x00, 0x1E}}));
}

TEST_F(MixerEvent, RegisterThreeHundredIsSent)
{
    // 300 is 0x012C, too large for one byte, so the message shows that both bytes are sent, the
    // high one first.
    store_rcl("300", "01000200");
    ASSERT_EQ(events()->cnt, 1);
    EXPECT_EQ(events()->mixer[0].evt.rcl.regno, 300);
    EXPECT_EQ(sent_2008(), (std::vector<Bytes>{{0x83, 0x01, 0x02, 0, 0, 0, 0, 0x01, 0x2C, 0x00}}));
}

TEST_F(MixerEvent, RegisterNumbersOutOfRangeRefused)
{
    struct Case {
        const char *typed;
        bool taken;
        uint16_t regno;
    };
    // Registers 1 to 4095 are taken. 65536 is 0x10000 and would turn into 0 if cut to 16 bits, so
    // the row checks a number that does not fit regno.
    const Case cases[] = {{"4095", true, 4095}, {"1", true, 1}, {"4096", false, 0}, {"0", false, 0}, {"65536", false, 0}};
    for (const Case &c : cases) {
        // Clears the register taken in the previous row; otherwise the refused rows would find the
        // old number and valid bit instead of 0.
        mx_evt_clr_new();
        key(DMK_F3);
        ASSERT_EQ(step(), DLG_STEP_MX_EVENT_REGNO);
        typed_key(c.typed, DMK_ENTER);
        EXPECT_EQ(bool(mx()->valid & SW_EVT_VALID_REG), c.taken) << c.typed;
        EXPECT_EQ(mx()->rcl.regno, c.regno) << c.typed;
        if (!c.taken) {
            EXPECT_EQ(scrpad_get_scr_err_stat(pad()), 1) << c.typed;
        }
        // Removes the refused digits and their error state so that they do not run into the next
        // row.
        pad_clear();
    }
    // An empty pad does nothing.
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_MX_EVENT_REGNO);
}

TEST_F(MixerEvent, StoreRefusalsLeaveTheDm)
{
    struct Case {
        const char *name;
        void (*prepare)();
        int err;
    };
    // Each row lacks one more thing than the next, which shows the order of the checks: first the
    // type and its data, then the time, then the recorder IN. The first three rows have no time
    // either, yet report the missing event data.
    const Case cases[] = {
        {"no type", [] {}, DISP_ERROR_MSG_DEF_DMCEVT},
        {"no channels", [] { mx_evt_set_type(DM_MXEVT_TYP_TRANS); }, DISP_ERROR_MSG_DEF_DMCEVT},
        {"no register", [] { mx_evt_set_type(DM_MXEVT_TYP_RCL); }, DISP_ERROR_MSG_DEF_DMCEVT},
        {"no time",
         [] {
             mx_evt_set_type(DM_MXEVT_TYP_RCL);
             mx_evt_get_mng()->rcl.regno = 5;
             mx_evt_get_mng()->valid |= SW_EVT_VALID_REG;
         },
         DISP_ERROR_MSG_DEF_DMCEVT_TIME},
        {"no recorder IN",
         [] {
             mx_evt_set_type(DM_MXEVT_TYP_RCL);
             mx_evt_get_mng()->rcl.regno = 5;
             // The offset bit alone gets past the time check, so that the missing recorder IN is
             // what STORE reports.
             mx_evt_get_mng()->valid |= SW_EVT_VALID_REG | SW_EVT_VALID_DUR;
             // The IN is not put back, so a row added after this one would also run without it.
             dm_clr_inpoint(dm_get_cur_dmdata(), LOGID_R);
         },
         DISP_ERROR_MSG_DEF_R_INPOS},
    };
    for (const Case &c : cases) {
        mx_evt_clr_new();
        c.prepare();
        check();
        // Copied after prepare, because the last row changes the DM itself; the comparison must
        // cover STORE alone.
        auto before = dm_copy();
        key(DMK_STORE);
        EXPECT_EQ(err(), c.err) << c.name;
        EXPECT_TRUE(same_dm(before.get())) << c.name;
        EXPECT_EQ(events()->cnt, 0) << c.name;
        EXPECT_TRUE(sent_2008().empty()) << c.name;
    }
}

TEST_F(MixerEvent, HundredAndFirstEventRefused)
{
    MXEVTDATA *l = events();
    // Fills the list directly through the DM, without the dialog. Times count fields, two to a
    // frame, so i * 2 puts the events one frame apart, and 255 is the return value for a failed
    // store.
    for (int i = 0; i < DM_EVT_MAX; ++i) {
        MXEVT e{};
        e.time = i * 2;
        e.type = DM_MXEVT_TYP_RCL;
        e.evt.rcl.regno = 1;
        ASSERT_NE(dm_mxevt_str(dm(), &e), 255);
    }
    check();
    auto before = dm_copy();
    store_rcl("7", "01000300");
    EXPECT_EQ(err(), DISP_ERROR_MSG_DMCEVT_UPPER_LMT);
    EXPECT_EQ(err_line(), "EVENT# REACHED UPPER LIMIT");
    EXPECT_EQ(l->cnt, DM_EVT_MAX);
    EXPECT_TRUE(same_dm(before.get()));
}

// An event goes behind those of the same time. Register 3 at 20 frames goes to the front although
// it is stored last, and registers 1 and 2 at one second stay in the order of their stores.
TEST_F(MixerEvent, EqualTimesKeepTheirOrder)
{
    store_rcl("1", "01000100");
    store_rcl("2", "01000100");
    store_rcl("3", "01000020");
    ASSERT_EQ(events()->cnt, 3);
    EXPECT_EQ(events()->mixer[0].evt.rcl.regno, 3);
    EXPECT_EQ(events()->mixer[1].evt.rcl.regno, 1);
    EXPECT_EQ(events()->mixer[2].evt.rcl.regno, 2);
    // The recalled number follows the event to its sorted place: the third store became number 1.
    EXPECT_EQ(mx()->rcl_no, 1);
}

TEST_F(MixerEvent, NothingSentWhenMixerControlOffOrListOff)
{
    for (int ctrl : {1, 2}) {
        zek_setup_set_mixer_control(setup(), ctrl);
        store_rcl("9", "01000100");
        EXPECT_TRUE(sent_2008().empty()) << ctrl;
    }
    zek_setup_set_mixer_control(setup(), 0);
    key(DMK_F9);
    // An enbl of 1 means the list is switched off: stepping through it sends nothing until F9 sets
    // it back to 0.
    EXPECT_EQ(events()->enbl, 1);
    key(DMK_BS);
    key(DMK_FS);
    EXPECT_TRUE(sent_2008().empty());
    key(DMK_F9);
    EXPECT_EQ(events()->enbl, 0);
    // The two stores left the number at 2 and BS, FS came back to it, so this step executes event
    // 1 and sends one message.
    key(DMK_BS);
    EXPECT_TRUE(sent_2008().size() == 1);
}

TEST_F(MixerEvent, RateEntryKeepsSecondsAndFrames)
{
    struct Case {
        const char *typed;
        int32_t start;
        int32_t rate;
    };
    // Rates count fields, so the typed 10 frames become 20. An unsigned entry replaces the rate,
    // while a signed one is added to it: two seconds less five stops at 0.
    const Case cases[] = {
        {"13000", kSec, 30 * kSec},           // one minute thirty keeps thirty seconds
        {"+100", 2 * kSec, 3 * kSec},         // an adjustment of the rate
        {"-500", 2 * kSec, 0},                // below zero becomes zero
        {"10", kSec, 20},                     // two digits are frames
    };
    key(DMK_F2);
    for (const Case &c : cases) {
        // Set directly, because the signed rows need a known rate to start from.
        mx()->trans.rate = c.start;
        typed_key(c.typed, DMK_ENTER);
        EXPECT_EQ(mx()->trans.rate, c.rate) << c.typed;
    }
    // An empty pad leaves the rate; CLEAR (on the main step: F4 here is a
    // channel) keeps it too.
    const int32_t r = mx()->trans.rate;
    key(DMK_ENTER);
    key(DMK_F4);
    EXPECT_EQ(mx()->trans.ch, DM_MXEVT_AD4);
    key(DMK_RET);
    key(DMK_F4);
    EXPECT_EQ(mx()->trans.rate, r);
    EXPECT_EQ(step(), DLG_STEP_MX_EVENT_SEL);
    EXPECT_EQ(mx()->valid, 0);
}

TEST_F(MixerEvent, OffsetEntriesCountFromTheRecalledEvent)
{
    store_rcl("1", "01000100");
    ASSERT_EQ(mx()->rcl_no, 1);
    key(DMK_F3);
    typed_key("2", DMK_ENTER);
    // A signed time with no position entered is an offset, marked by the DUR bit. It counts from
    // the recalled event at one second, so plus two seconds is stored as three.
    typed_key("+0200", DMK_SET_IN);
    EXPECT_TRUE(mx()->valid & SW_EVT_VALID_DUR);
    key(DMK_STORE);
    ASSERT_EQ(events()->cnt, 2);
    EXPECT_EQ(events()->mixer[1].time, kSec + 2 * kSec);
    // A signed entry on an entered position stays a position.
    key(DMK_F3);
    typed_key("3", DMK_ENTER);
    typed_key("01000500", DMK_SET_IN);
    typed_key("-0100", DMK_SET_IN);
    EXPECT_TRUE(mx()->valid & SW_EVT_VALID_POS);
    key(DMK_STORE);
    // 01:00:05:00 less one second is 01:00:04:00, four seconds after the recorder IN. Counted from
    // the recalled event at three seconds it would have been two.
    EXPECT_EQ(events()->mixer[2].time, 4 * kSec);
}

TEST_F(MixerEvent, SetInPromptTakesOrClearsTheTime)
{
    // The prompt goes back to the step it was opened from. ENTER with a time on the pad takes it,
    // and ENTER on an empty pad removes the time already entered.
    key(DMK_F2);
    key(DMK_SET_IN);
    EXPECT_EQ(step(), DLG_STEP_MX_EVENT_SETIN);
    pad_typed("01000100");
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_MX_EVENT_TRANS_SEL_CH);
    EXPECT_TRUE(mx()->valid & SW_EVT_VALID_POS);
    key(DMK_SET_IN);
    key(DMK_ENTER);
    EXPECT_FALSE(mx()->valid & (SW_EVT_VALID_POS | SW_EVT_VALID_DUR));
    // A pad that is no timecode.
    typed_key("01006000", DMK_SET_IN);
    // 01:00:60:00 has 60 in the seconds, which is out of range.
    EXPECT_EQ(scrpad_get_scr_err_stat(pad()), 1);
}

TEST_F(MixerEvent, RecallBackAndForward)
{
    store_rcl("1", "01000100");
    store_rcl("2", "01000200");
    (void)sent_2008();
    key(DMK_RECAL);
    EXPECT_EQ(step(), DLG_STEP_MX_EVENT_RCL);
    typed_key("9", DMK_ENTER);
    // A number past the end is limited to the last event: 9 gives 2 in a list of two.
    EXPECT_EQ(mx()->rcl_no, 2);
    EXPECT_EQ(step(), DLG_STEP_MX_EVENT_SEL);
    // Reading the sent messages also empties them, so each check counts what was sent since the
    // one before.
    EXPECT_EQ(sent_2008().size(), 1u);
    key(DMK_RECAL);
    typed_key("0", DMK_ENTER);
    EXPECT_EQ(mx()->rcl_no, 0);
    EXPECT_TRUE(sent_2008().empty());
    key(DMK_BS);
    EXPECT_EQ(mx()->rcl_no, 0);
    key(DMK_FS);
    key(DMK_FS);
    key(DMK_FS);
    EXPECT_EQ(mx()->rcl_no, 2);
    // Three FS steps from 0 reach 1 and 2 and then stay at the end. Two messages show that the
    // last press does not execute event 2 again.
    EXPECT_EQ(sent_2008().size(), 2u);
}

TEST_F(MixerEvent, EmptyListRefusesRecallDeleteAndDelAll)
{
    for (uint16_t k : {DMK_RECAL, DMK_F6, DMK_F10}) {
        key(k);
        EXPECT_EQ(err(), DISP_ERROR_MSG_DMCEVT_NOT_FOUND) << k;
        EXPECT_EQ(err_line(), "EVENT NOT FOUND") << k;
        EXPECT_EQ(step(), DLG_STEP_MX_EVENT_SEL) << k;
    }
}

TEST_F(MixerEvent, ModifyNeedsADifference)
{
    // MODIFY compares the entries with the recalled event and opens its confirm step only on a
    // difference; STORE then carries it out.
    store_rcl("1", "01000100");
    store_rcl("2", "01000200");
    key(DMK_RECAL);
    typed_key("1", DMK_ENTER);
    key(DMK_F7);
    EXPECT_EQ(err(), DISP_ERROR_MSG_DMCEVT_NOT_MOD);
    // The same register is no change; another one is.
    key(DMK_F3);
    typed_key("1", DMK_ENTER);
    key(DMK_F7);
    EXPECT_EQ(err(), DISP_ERROR_MSG_DMCEVT_NOT_MOD);
    key(DMK_F3);
    typed_key("44", DMK_ENTER);
    typed_key("01000300", DMK_SET_IN);
    key(DMK_F7);
    ASSERT_EQ(step(), DLG_STEP_MX_EVENT_MOD);
    (void)sent_2008();
    key(DMK_STORE);
    ASSERT_EQ(events()->cnt, 2);
    // The changed event moved from one second to three, past register 2, so the list is sorted
    // again and the recalled number goes from 1 to 2 with it.
    EXPECT_EQ(events()->mixer[0].evt.rcl.regno, 2);
    EXPECT_EQ(events()->mixer[1].evt.rcl.regno, 44);
    EXPECT_EQ(events()->mixer[1].time, 3 * kSec);
    EXPECT_EQ(mx()->rcl_no, 2);
    EXPECT_EQ(sent_2008().size(), 1u);
}

TEST_F(MixerEvent, ModifyTransitionToRecallNeedsARegister)
{
    store_trans(DM_MXEVT_AD2, "01000100");
    key(DMK_F3);
    // The other type already counts as a difference, so the confirm step opens. The missing
    // register is found at STORE, since the old transition has none to take over.
    key(DMK_F7);
    ASSERT_EQ(step(), DLG_STEP_MX_EVENT_MOD);
    auto before = dm_copy();
    key(DMK_STORE);
    EXPECT_EQ(err(), DISP_ERROR_MSG_DEF_DMCEVT);
    EXPECT_TRUE(same_dm(before.get()));
    // A top-of-list MODIFY does nothing.
    mx()->rcl_no = 0;
    key(DMK_F7);
    EXPECT_NE(step(), DLG_STEP_MX_EVENT_MOD);
}

TEST_F(MixerEvent, DeleteExecutesTheNextEvent)
{
    store_rcl("1", "01000100");
    store_rcl("2", "01000200");
    key(DMK_RECAL);
    typed_key("1", DMK_ENTER);
    (void)sent_2008();
    key(DMK_F6);
    ASSERT_EQ(step(), DLG_STEP_MX_EVENT_DEL);
    key(DMK_STORE);
    ASSERT_EQ(events()->cnt, 1);
    EXPECT_EQ(events()->mixer[0].evt.rcl.regno, 2);
    // Register 2 moved up into number 1 and is executed at once, so the mixer matches the event
    // now recalled.
    EXPECT_EQ(sent_2008(), (std::vector<Bytes>{{0x83, 0x01, 0x02, 0, 0, 0, 0, 0x00, 0x02, 0x00}}));
    // Deleting the last lowers the number.
    key(DMK_F6);
    key(DMK_STORE);
    EXPECT_EQ(events()->cnt, 0);
    EXPECT_EQ(mx()->rcl_no, 0);
    EXPECT_TRUE(sent_2008().empty());
}

TEST_F(MixerEvent, DelAllClearsListAndSwitch)
{
    store_rcl("1", "01000100");
    // Switches the list off first, so that the 0 checked below shows DEL ALL resetting the switch.
    key(DMK_F9);
    key(DMK_F10);
    ASSERT_EQ(step(), DLG_STEP_MX_EVENT_ALL_DEL);
    key(DMK_STORE);
    EXPECT_EQ(events()->cnt, 0);
    EXPECT_EQ(events()->enbl, 0);
    EXPECT_EQ(mx()->rcl_no, 0);
    EXPECT_EQ(step(), DLG_STEP_MX_EVENT_SEL);
}

TEST_F(MixerEvent, CopyTakesTheRecalledEvent)
{
    store_trans(DM_MXEVT_AD4 | DM_MXEVT_AD5, "01000100");
    key(DMK_F5);
    EXPECT_EQ(step(), DLG_STEP_MX_EVENT_TRANS_SEL_CH);
    // Copy fills the entries as if they had been typed, ready for a new STORE. The stored offset
    // of one second comes back as the position 01:00:01:00.
    EXPECT_EQ(mx()->valid, SW_EVT_VALID_TYPE | SW_EVT_VALID_POS | SW_EVT_VALID_MAP);
    EXPECT_EQ(mx()->trans.ch, DM_MXEVT_AD4 | DM_MXEVT_AD5);
    EXPECT_EQ(TcGetPosField(&mx()->time.pos), kT0 + kSec);
}

TEST_F(MixerEvent, RetStepsBackThenEnds)
{
    key(DMK_F2);
    key(DMK_SET_IN);
    key(DMK_RET);
    EXPECT_EQ(step(), DLG_STEP_MX_EVENT_TRANS_SEL_CH);
    key(DMK_RET);
    EXPECT_EQ(step(), DLG_STEP_MX_EVENT_SEL);
    key(DMK_RET);
    EXPECT_EQ(mode(), 0);
    // The background mode has to end with the dialog.
    EXPECT_EQ(keycode_get_bkgd_dlg_mode(), 0);
}

TEST_F(MixerEvent, OtherTypeClearsTheEntries)
{
    key(DMK_F2);
    key(DMK_F1);
    typed_key("01000100", DMK_SET_IN);
    key(DMK_RET);
    key(DMK_F3);
    EXPECT_EQ(step(), DLG_STEP_MX_EVENT_REGNO);
    EXPECT_EQ(mx()->type, DM_MXEVT_TYP_RCL);
    // Just the type bit is left: the time is dropped along with the channels, although it would
    // fit either type.
    EXPECT_EQ(mx()->valid, SW_EVT_VALID_TYPE);
    EXPECT_EQ(mx()->trans.ch, 0);
}

TEST_F(MixerEvent, MarkInSetsTheEventTimeNotTheRecorderIn)
{
    // Another dialog mode is set in front, yet the mark still goes to the mixer event and brings
    // its dialog back.
    keycode_set_dlg_mode(DLG_MODE_SETIN);
    mark(0, {{73, 0x01000200}});
    EXPECT_EQ(dm_get_inpoint(dm(), LOGID_R)->tcfield, kT0);
    EXPECT_TRUE(mx()->valid & SW_EVT_VALID_POS);
    EXPECT_EQ(TcGetPosField(&mx()->time.pos), kT0 + 2 * kSec);
    EXPECT_EQ(mode(), DLG_MODE_MX_EVENT);
    EXPECT_EQ(step(), DLG_STEP_MX_EVENT_SEL);
    // Without a recorder IN the mark is refused.
    mx_evt_clr_new();
    dm_clr_inpoint(dm(), LOGID_R);
    int changed = 0, e = 0;
    uint32_t map[3] = {1, 0, 0};
    // Called directly to see the refusal itself: -1 as result, the error code through the last
    // argument, and neither the changed flag nor the entries touched.
    EXPECT_EQ(mx_evt_markin(&changed, map, &e), -1);
    EXPECT_EQ(e, DISP_ERROR_MSG_DEF_R_INPOS);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(mx()->valid, 0);
}

// Whatever step the dialog is on, a mark of the recorder takes the time and
// brings the dialog back on its main step with its row; the entries stay.
TEST_F(MixerEvent, MarkOfTheRecorderReturnsToTheMainStep)
{
    const KeyPath rows[] = {
        {"main step", {}, DLG_STEP_MX_EVENT_SEL},
        {"channel choice", {DMK_F2, DMK_F1}, DLG_STEP_MX_EVENT_TRANS_SEL_CH},
        {"register number", {DMK_F3}, DLG_STEP_MX_EVENT_REGNO},
        {"time prompt over the channel choice", {DMK_F2, DMK_F1, DMK_SET_IN}, DLG_STEP_MX_EVENT_SETIN},
    };
    for (const KeyPath &r : rows) {
        SCOPED_TRACE(r.what);
        ASSERT_TRUE(follow(r)) << step();
        // Read after the keys and before the mark, so the checks below compare what each path had
        // entered.
        const uint8_t type = mx()->type;
        const uint16_t channels = mx()->trans.ch;
        mark(0, {{73, 0x01000200}});
        EXPECT_TRUE(mx()->valid & SW_EVT_VALID_POS);
        EXPECT_EQ(TcGetPosField(&mx()->time.pos), kT0 + 2 * kSec);
        EXPECT_EQ(mode(), DLG_MODE_MX_EVENT);
        EXPECT_EQ(step(), DLG_STEP_MX_EVENT_SEL);
        EXPECT_EQ(func_row(), static_cast<UINT>(DISP_FUNC_KEY_MX_EVENT));
        EXPECT_EQ(mx()->type, type);
        EXPECT_EQ(mx()->trans.ch, channels);
        // The step remembered for the prompts is the main step too.
        key(DMK_SET_IN);
        ASSERT_EQ(step(), DLG_STEP_MX_EVENT_SETIN);
        // RET leaves the prompt for the remembered step. Had the mark left the old one there, this
        // would land on the channel choice or the register number.
        key(DMK_RET);
        EXPECT_EQ(step(), DLG_STEP_MX_EVENT_SEL);
    }
}

TEST_F(MixerEvent, ChannelBitsReversed)
{
    EXPECT_EQ(mx_evt_cnv_trans_ch(0x01), 0x80);
    EXPECT_EQ(mx_evt_cnv_trans_ch(0x80), 0x01);
    // The high byte is dropped and the low one mirrored: 0x03 has bits 0 and 1, which become bits
    // 7 and 6, 0xC0.
    EXPECT_EQ(mx_evt_cnv_trans_ch(0x0103), 0xC0);
}

} // namespace
