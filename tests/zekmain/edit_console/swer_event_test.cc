// The switcher-event dialog: opening, the transition and snapshot entries,
// the rate and register entries, STORE with its refusals (the DM
// unchanged), the order of equal times, recall, MODIFY, DELETE, DEL ALL,
// switching the list off, COPY, RET, the mark of the panel, and the
// messages sent to the switcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/zekmain/support/event_reel_kit.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/netif/pip_recv.h"

namespace {

using ax_kit::Bytes;
using event_reel_kit::kSec;
using event_reel_kit::kT0;

// Key code of the switcher-event key. SetUp presses it to open the dialog, and
// ReopeningKeepsTheRate presses it again over another event dialog.
constexpr uint16_t kSwerEvnt = 0x105D;
// Active regions: the three M/Es, P/P and USER1.
constexpr uint32_t kActive = 0x1F;

// Makes exactly the regions of the bit mask active. The setup is cleared first because the only
// setter used here toggles: on a cleared setup a toggle can only switch a region on. Bits 0-2 are
// M/E1 to M/E3, bit 3 is P/P and bits 4-11 are USER1 to USER8, so 0x2 leaves M/E2 alone active.
void regions_active(_ZEK_SETUP_DATA *s, uint32_t regions)
{
    zek_setup_clear_active_region(s);
    for (int r = 0; r < 12; ++r)
        if ((regions >> r) & 1u)
            zek_setup_toggle_active_region(s, r);
}

// Opens the dialog for each test on an edit with a recorder IN, with sending to the switcher
// possible and no messages waiting. The store helpers press the operator's keys, while sw() and
// events() give the entry data and the stored list, so a test can compare both with the messages
// sent.
class SwerEventDialog : public event_reel_kit::Base {
protected:
    void SetUp() override
    {
        event_reel_kit::Base::SetUp();
        // The entry data is reached without the fixture and a reopened dialog keeps its last rate,
        // so it is reset before and after each test. Otherwise a rate typed in one test would show
        // up in the next.
        sw_evt_reset();
        // Sending needs all of this together: the editor enabled, switcher control 0 and an active
        // region. NothingSentWhenSwitcherEventsNotPossibleOrListOff takes them away one at a time.
        g_zek_ktr_editor_enable = 1;
        zek_setup_set_swer_control(setup(), 0);
        zek_setup_set_ss_transfer(setup(), 0);
        regions_active(setup(), kActive);
        cut_from_p1();
        // The messages queued up to here are dropped right after the key, so that a test sees only
        // what its own keys cause.
        key(kSwerEvnt);
        (void)pips();
    }
    void TearDown() override
    {
        sw_evt_reset();
        event_reel_kit::Base::TearDown();
    }

    static SW_EVT_MNG_DATA *sw() { return sw_evt_get_mng(); }
    static SWEVTDATA *events() { return dm_get_swevtdata(dm()); }
    // A transition of the bank on F-key `bank` (F1 M/E1 .. F4 P/P) with the
    // mode keys given, stored at the pad's time.
    void store_trans(uint16_t bank, std::initializer_list<uint16_t> modes, std::string_view time)
    {
        // No rate is typed, so the event gets the rate already in the entry data, one second
        // unless a test changed it. STORE clears the entries and returns to the main step, which
        // is why several calls can follow one another.
        key(DMK_F2);
        key(bank);
        for (uint16_t m : modes)
            key(m);
        typed_key(time, DMK_SET_IN);
        key(DMK_STORE);
    }
    // A snapshot of the regions on row 2 (bits 0-3) with a register,
    // stored at the pad's time.
    void store_ss(uint32_t regions, std::string_view regno, std::string_view time)
    {
        key(DMK_F3);
        // Bit i goes to key F1+i, which relies on the codes of F1 to F4 being consecutive. The
        // keys toggle, so each region is pressed once. Regions from bit 4 up sit on the second row
        // behind F10 and cannot be chosen here.
        for (int i = 0; i < 4; ++i)
            if (regions & (1u << i))
                key(static_cast<uint16_t>(DMK_F1 + i));
        typed_key(regno, DMK_ENTER);
        typed_key(time, DMK_SET_IN);
        key(DMK_STORE);
    }
    // Builds the expected message. Kind 1 is a transition: bank, mode bits, then the rate in
    // frames as two BCD bytes. Kind 2 is a snapshot: USER regions, banks, then the register in
    // plain binary, so register 12 ends in 0x0C.
    static Bytes msg(uint8_t kind, uint8_t a, uint8_t b, uint8_t c, uint8_t d)
    {
        return {0x83, 0x00, kind, 0, 0, 0, 0, a, b, c, d};
    }
};

TEST_F(SwerEventDialog, OpensOnItsMainStep)
{
    EXPECT_EQ(mode(), DLG_MODE_SW_EVENT);
    EXPECT_EQ(step(), DLG_STEP_SW_EVENT_SEL);
    EXPECT_EQ(keycode_get_bkgd_dlg_mode(), DLG_MODE_SW_EVENT);
    EXPECT_EQ(func_row(), static_cast<UINT>(DISP_FUNC_KEY_SW_EVENT));
    // Number 0 is the top of the list, the place before the first event. Stored events count from
    // 1.
    EXPECT_EQ(sw()->rcl_no, 0);
    EXPECT_EQ(sw()->valid, 0);
    EXPECT_EQ(sw()->trans.rate, kSec);
}

TEST_F(SwerEventDialog, TransitionStoredAndSentWithItsRateInBcd)
{
    key(DMK_F2);
    EXPECT_EQ(step(), DLG_STEP_SW_EVENT_TRANS_SEL_RGN);
    EXPECT_EQ(func_row(), static_cast<UINT>(DISP_FUNC_KEY_SW_EVENT_TRANS_SEL_RGN));
    key(DMK_F5); // nothing on the region step
    EXPECT_EQ(step(), DLG_STEP_SW_EVENT_TRANS_SEL_RGN);
    key(DMK_F2); // M/E2
    EXPECT_EQ(step(), DLG_STEP_SW_EVENT_TRANS_SEL_MODE);
    EXPECT_EQ(func_row(), static_cast<UINT>(DISP_FUNC_KEY_SW_EVENT_TRANS_SEL_MODE_ME));
    // Each mode key sets one bit of the type: BKGD is 0x02 and KEY PRIOR 0x40, which together give
    // the 0x42 expected below.
    key(DMK_F1); // BKGD
    key(DMK_F6); // KEY PRIOR
    key(DMK_F7); // nothing
    typed_key("1220", DMK_ENTER); // twelve seconds and twenty frames
    typed_key("01000100", DMK_SET_IN);
    key(DMK_STORE);
    ASSERT_EQ(events()->cnt, 1);
    const SWEVT &e = events()->swer[0];
    EXPECT_EQ(e.type, DM_SWEVT_TYP_TRANS);
    // The pad takes a time code, but the event keeps its distance from the recorder IN:
    // 01:00:01:00 against an IN of 01:00:00:00 is one second.
    EXPECT_EQ(e.time, kSec);
    // Banks are stored by logical id: 42 is P/P and 43 to 45 are M/E1 to M/E3.
    EXPECT_EQ(e.evt.trans.rgn, 44);
    EXPECT_EQ(e.evt.trans.type, 0x42);
    // Rates are held in fields, two to a frame, so twenty frames add 40. The message counts frames
    // instead: 12 x 30 + 20 = 380.
    EXPECT_EQ(e.evt.trans.rate, 12 * kSec + 20 * 2);
    // The event just stored becomes the recalled one, and the entries are no longer valid, so a
    // second STORE would need new ones.
    EXPECT_EQ(sw()->rcl_no, 1);
    EXPECT_EQ(sw()->valid, 0);
    EXPECT_EQ(step(), DLG_STEP_SW_EVENT_SEL);
    // 380 frames as BCD.
    EXPECT_EQ(sent_2008(), std::vector<Bytes>{msg(1, 44, 0x42, 0x03, 0x80)});
}

TEST_F(SwerEventDialog, SnapshotOfEveryKindOfRegionIsSent)
{
    key(DMK_F3);
    EXPECT_EQ(step(), DLG_STEP_SW_EVENT_SS_SEL_RGN);
    EXPECT_EQ(func_row(), static_cast<UINT>(DISP_FUNC_KEY_KF1));
    EXPECT_EQ(sw()->type, DM_SWEVT_TYP_SS);
    key(DMK_F1); // M/E1
    key(DMK_F4); // P/P
    // F10 switches between the two rows of regions. The choice made on the first row is kept while
    // the second one is shown.
    key(DMK_F10);
    EXPECT_EQ(func_row(), static_cast<UINT>(DISP_FUNC_KEY_KF2));
    key(DMK_F1); // USER1
    // An inactive region can still be chosen and is stored with the event. It is filtered out only
    // when the message is built, so the stored mask 0x819 keeps bit 0x800 although USER8 is not
    // sent.
    key(DMK_F8); // USER8, not active
    key(DMK_F9); // nothing
    key(DMK_F10);
    EXPECT_EQ(func_row(), static_cast<UINT>(DISP_FUNC_KEY_KF1));
    EXPECT_EQ(sw()->ss.rgn, 0x1u | 0x8u | 0x10u | 0x800u);
    EXPECT_TRUE(sw()->valid & SW_EVT_VALID_MAP);
    typed_key("12", DMK_ENTER);
    EXPECT_TRUE(sw()->valid & SW_EVT_VALID_REG);
    typed_key("01000100", DMK_SET_IN);
    key(DMK_STORE);
    ASSERT_EQ(events()->cnt, 1);
    EXPECT_EQ(events()->swer[0].evt.ss.rgn, 0x819u);
    EXPECT_EQ(events()->swer[0].evt.ss.regno, 12);
    // USER8 is not active and is left out; P/P is bit 0 of the bank byte.
    EXPECT_EQ(sent_2008(), std::vector<Bytes>{msg(2, 0x01, 0x03, 0x00, 0x0C)});
    // Both regions taken off again: no regions.
    key(DMK_F3);
    key(DMK_F1);
    key(DMK_F1);
    // The valid bit follows the mask: once the last region is toggled off, the snapshot counts as
    // having no regions and STORE would refuse it.
    EXPECT_FALSE(sw()->valid & SW_EVT_VALID_MAP);
}

TEST_F(SwerEventDialog, FadeBlackOnlyForProgramPreset)
{
    key(DMK_F2);
    key(DMK_F4); // P/P
    EXPECT_EQ(func_row(), static_cast<UINT>(DISP_FUNC_KEY_SW_EVENT_TRANS_SEL_MODE_PP));
    key(DMK_F1);
    // FADE BLK excludes the other modes in both directions: BKGD (0x02) gives way to 0x01, and
    // KEY1 then gives 0x04 rather than 0x05. Pressed twice, it goes off again.
    key(DMK_F8); // FADE BLK replaces the other bits
    EXPECT_EQ(sw()->trans.type, 0x01);
    key(DMK_F2); // KEY1 clears FADE BLK first
    EXPECT_EQ(sw()->trans.type, 0x04);
    key(DMK_F8);
    EXPECT_EQ(sw()->trans.type, 0x01);
    key(DMK_F8);
    EXPECT_EQ(sw()->trans.type, 0x00);
    key(DMK_F8);
    // M/E1 afterwards clears it and does not offer it.
    key(DMK_RET);
    EXPECT_EQ(step(), DLG_STEP_SW_EVENT_SEL);
    key(DMK_F2);
    key(DMK_F1);
    EXPECT_EQ(sw()->trans.type, 0x00);
    EXPECT_EQ(sw()->trans.rgn, 43);
    EXPECT_EQ(func_row(), static_cast<UINT>(DISP_FUNC_KEY_SW_EVENT_TRANS_SEL_MODE_ME));
    // On an M/E bank F8 has no function, so the type must stay 0 and not become 0x01.
    key(DMK_F8);
    EXPECT_EQ(sw()->trans.type, 0x00);
}

TEST_F(SwerEventDialog, RateEntryKeepsSecondsAndFrames)
{
    // The start value matters for the signed entries, which adjust the present rate: +100 is one
    // second, so 2 s becomes 3 s, while -500 would give minus 3 s and stops at 0. An unsigned
    // entry replaces the rate.
    struct Case {
        const char *typed;
        int32_t start;
        int32_t rate;
    };
    const Case cases[] = {
        {"13000", kSec, 30 * kSec},   // one minute thirty keeps thirty seconds
        {"+100", 2 * kSec, 3 * kSec}, // an adjustment of the rate
        {"-500", 2 * kSec, 0},        // below zero becomes zero
        {"10", kSec, 20},             // two digits are frames
    };
    key(DMK_F2);
    key(DMK_F1);
    for (const Case &c : cases) {
        // Written directly so that a row does not depend on the rate left by the row before.
        sw()->trans.rate = c.start;
        typed_key(c.typed, DMK_ENTER);
        EXPECT_EQ(sw()->trans.rate, c.rate) << c.typed;
    }
    // An invalid entry shows error 1 on the pad and keeps the rate.
    typed_key("01006000", DMK_ENTER);
    EXPECT_EQ(scrpad_get_scr_err_stat(pad()), 1);
    EXPECT_EQ(sw()->trans.rate, 20);
    // Takes the refused digits and the error off the pad, since the next ENTER has to meet an
    // empty one.
    pad_clear();
    // An empty pad does nothing; CLEAR keeps the rate.
    key(DMK_ENTER);
    key(DMK_RET);
    // F4 on the main step is CLEAR. It drops what was entered, so valid is 0, but the rate stays
    // at twenty fields for the next transition.
    key(DMK_F4);
    EXPECT_EQ(sw()->trans.rate, 20);
    EXPECT_EQ(sw()->valid, 0);
}

TEST_F(SwerEventDialog, RegisterNumbersOutOfRangeRefused)
{
    // Registers 1 to 99 are accepted. 65536 does not fit in sixteen bits and would be cut to 0,
    // the same value a refused row expects, so the valid bit and the pad error have to show the
    // refusal.
    struct Case {
        const char *typed;
        bool taken;
        uint16_t regno;
    };
    const Case cases[] = {{"99", true, 99},     {"1", true, 1},        {"0", false, 0},
                          {"100", false, 0},    {"4095", false, 0},    {"4096", false, 0},
                          {"65536", false, 0}};
    for (const Case &c : cases) {
        // Drops the register taken by the row before. Without this, 99 or 1 would still be there
        // when a later entry is refused.
        sw_evt_clr_new();
        key(DMK_F3);
        ASSERT_EQ(step(), DLG_STEP_SW_EVENT_SS_SEL_RGN);
        typed_key(c.typed, DMK_ENTER);
        EXPECT_EQ(bool(sw()->valid & SW_EVT_VALID_REG), c.taken) << c.typed;
        EXPECT_EQ(sw()->ss.regno, c.regno) << c.typed;
        if (!c.taken) {
            EXPECT_EQ(scrpad_get_scr_err_stat(pad()), 1) << c.typed;
        }
        pad_clear();
    }
}

TEST_F(SwerEventDialog, StoreRefusalsLeaveTheDm)
{
    // Each row prepares the entries directly, including values the keys would not accept. The
    // lambdas capture nothing, since only then do they convert to the plain function pointer, so
    // they reach the data through global calls.
    struct Case {
        const char *name;
        void (*prepare)();
        int err;
    };
    const Case cases[] = {
        {"no type", [] {}, DISP_ERROR_MSG_DEF_DMCEVT},
        {"snapshot without regions",
         [] {
             sw_evt_set_type(DM_SWEVT_TYP_SS);
             sw_evt_get_mng()->ss.regno = 5;
             // Everything except the regions is marked valid, so the missing regions are the only
             // reason left for the refusal. The other rows are built the same way around their one
             // defect.
             sw_evt_get_mng()->valid |= SW_EVT_VALID_REG | SW_EVT_VALID_DUR;
         },
         DISP_ERROR_MSG_DEF_DMCEVT},
        {"snapshot without register",
         [] {
             sw_evt_set_type(DM_SWEVT_TYP_SS);
             sw_evt_get_mng()->ss.rgn = 1;
             sw_evt_get_mng()->valid |= SW_EVT_VALID_MAP | SW_EVT_VALID_DUR;
         },
         DISP_ERROR_MSG_DEF_DMCEVT},
        {"snapshot register out of range",
         [] {
             sw_evt_set_type(DM_SWEVT_TYP_SS);
             sw_evt_get_mng()->ss.rgn = 1;
             sw_evt_get_mng()->ss.regno = 4096;
             sw_evt_get_mng()->valid |= SW_EVT_VALID_MAP | SW_EVT_VALID_REG | SW_EVT_VALID_DUR;
         },
         DISP_ERROR_MSG_DEF_DMCEVT},
        {"transition of no bank",
         [] {
             sw_evt_set_type(DM_SWEVT_TYP_TRANS);
             // 50 lies outside the bank ids 42 to 45. The time is marked valid so that the bank is
             // what gets refused.
             sw_evt_get_mng()->trans.rgn = 50;
             sw_evt_get_mng()->valid |= SW_EVT_VALID_DUR;
         },
         DISP_ERROR_MSG_DEF_DMCEVT},
        {"no time",
         [] {
             sw_evt_set_type(DM_SWEVT_TYP_TRANS);
             sw_evt_get_mng()->trans.rgn = 43;
         },
         DISP_ERROR_MSG_DEF_DMCEVT_TIME},
        {"no recorder IN",
         [] {
             sw_evt_set_type(DM_SWEVT_TYP_TRANS);
             sw_evt_get_mng()->trans.rgn = 43;
             sw_evt_get_mng()->valid |= SW_EVT_VALID_DUR;
             // This changes the DM itself and nothing puts the IN back, so the row has to stay
             // last: a row after it would run without a recorder IN.
             dm_clr_inpoint(dm_get_cur_dmdata(), LOGID_R);
         },
         DISP_ERROR_MSG_DEF_R_INPOS},
    };
    for (const Case &c : cases) {
        sw_evt_clr_new();
        c.prepare();
        check();
        // Copied after the preparation, so that the comparison shows only what STORE does.
        auto before = dm_copy();
        key(DMK_STORE);
        EXPECT_EQ(err(), c.err) << c.name;
        EXPECT_TRUE(same_dm(before.get())) << c.name;
        EXPECT_EQ(events()->cnt, 0) << c.name;
        EXPECT_TRUE(sent_2008().empty()) << c.name;
    }
}

TEST_F(SwerEventDialog, HundredAndFirstEventRefused)
{
    // Fills the list straight through the DM call, one event per frame. A return of 255 means the
    // event was not taken, which would leave the list short and the refusal below untested.
    for (int i = 0; i < DM_EVT_MAX; ++i) {
        SWEVT e{};
        e.time = i * 2;
        e.type = DM_SWEVT_TYP_TRANS;
        e.evt.trans.rgn = 43;
        uint8_t files = 0;
        ASSERT_NE(dm_swevt_str(dm(), &e, &files), 255);
    }
    check();
    auto before = dm_copy();
    // A valid event in every other respect, so only the full list can refuse it.
    store_trans(DMK_F1, {DMK_F1}, "01000300");
    EXPECT_EQ(err(), DISP_ERROR_MSG_DMCEVT_UPPER_LMT);
    EXPECT_EQ(err_line(), "EVENT# REACHED UPPER LIMIT");
    EXPECT_EQ(events()->cnt, DM_EVT_MAX);
    EXPECT_TRUE(same_dm(before.get()));
}

TEST_F(SwerEventDialog, TwoEventsAtOneTimeAreBothKeptInOrder)
{
    store_ss(0x1, "1", "01000100");
    store_trans(DMK_F2, {DMK_F1}, "01000100");
    // Twenty frames after the IN, so it goes before the others although it is stored third. Events
    // at an equal time keep the order in which they were stored, which gives registers 3 and 1,
    // the transition, then register 4.
    store_ss(0x2, "3", "01000020");
    store_ss(0x4, "4", "01000100");
    ASSERT_EQ(events()->cnt, 4);
    EXPECT_EQ(events()->swer[0].evt.ss.regno, 3);
    EXPECT_EQ(events()->swer[1].evt.ss.regno, 1);
    EXPECT_EQ(events()->swer[2].type, DM_SWEVT_TYP_TRANS);
    EXPECT_EQ(events()->swer[3].evt.ss.regno, 4);
    EXPECT_EQ(events()->swer[1].time, kSec);
    EXPECT_EQ(events()->swer[2].time, kSec);
    EXPECT_EQ(events()->swer[3].time, kSec);
    EXPECT_EQ(sw()->rcl_no, 4);
}

TEST_F(SwerEventDialog, NothingSentWhenSwitcherEventsNotPossibleOrListOff)
{
    struct Case {
        const char *name;
        void (*prepare)(_ZEK_SETUP_DATA *);
    };
    const Case cases[] = {
        {"switcher control 1", [](_ZEK_SETUP_DATA *s) { zek_setup_set_swer_control(s, 1); }},
        {"switcher control 2", [](_ZEK_SETUP_DATA *s) { zek_setup_set_swer_control(s, 2); }},
        {"editor not allowed", [](_ZEK_SETUP_DATA *) { g_zek_ktr_editor_enable = 0; }},
        {"no active region", [](_ZEK_SETUP_DATA *s) { regions_active(s, 0); }},
        {"bank not active", [](_ZEK_SETUP_DATA *s) { regions_active(s, 0x2); }},
    };
    for (const Case &c : cases) {
        c.prepare(setup());
        store_trans(DMK_F1, {DMK_F1}, "01000100");
        EXPECT_TRUE(sent_2008().empty()) << c.name;
        // Everything is restored after each row, so that each one tests a single condition.
        g_zek_ktr_editor_enable = 1;
        zek_setup_set_swer_control(setup(), 0);
        regions_active(setup(), kActive);
    }
    // A snapshot whose regions are none of the active ones.
    regions_active(setup(), 0x2);
    store_ss(0x1, "5", "01000100");
    EXPECT_TRUE(sent_2008().empty());
    regions_active(setup(), kActive);
    // The list switched off sends nothing.
    key(DMK_F9);
    // The flag reads the other way round from its name: 1 means the list is off, 0 that it is on.
    EXPECT_EQ(events()->enbl, 1);
    key(DMK_BS);
    key(DMK_FS);
    EXPECT_TRUE(sent_2008().empty());
    key(DMK_F9);
    EXPECT_EQ(events()->enbl, 0);
    // Moving to an event normally sends it. With the list on again, BS goes from the snapshot to a
    // transition of M/E1, which is active, and one message leaves.
    key(DMK_BS);
    EXPECT_EQ(sent_2008().size(), 1u);
}

TEST_F(SwerEventDialog, BadEventsOfALoadedListAreNotSent)
{
    struct Case {
        const char *name;
        SWEVT ev;
    };
    // The braces zero all fields, and that is what gives reg0 its register 0.
    SWEVT reg0{}, reg100{}, no_bank{}, no_type{};
    reg0.type = reg100.type = DM_SWEVT_TYP_SS;
    reg0.evt.ss.rgn = reg100.evt.ss.rgn = 1;
    reg100.evt.ss.regno = 100;
    no_bank.type = DM_SWEVT_TYP_TRANS;
    no_bank.evt.trans.rgn = 77;
    no_type.type = 9;
    const Case cases[] = {{"register 0", reg0}, {"register 100", reg100}, {"no bank", no_bank}, {"type 9", no_type}};
    for (const Case &c : cases) {
        dm_swevt_all_clr(dm());
        SWEVTDATA *l = events();
        l->cnt = 1;
        // Written past the entry checks, as a loaded list could hold it. Recall still moves to the
        // event, but nothing may go out.
        l->swer[0] = c.ev;
        // BS then FS reaches event 1 by a real move, whatever number the row before left.
        key(DMK_BS);
        key(DMK_FS);
        EXPECT_EQ(sw()->rcl_no, 1) << c.name;
        EXPECT_TRUE(sent_2008().empty()) << c.name;
        key(DMK_F5); // COPY of it
        sw_evt_clr();
    }
}

TEST_F(SwerEventDialog, InitPanelWhenNotPossibleCannotReadData)
{
    g_zek_ktr_editor_enable = 0;
    auto before = dm_copy();
    key(DMK_F1);
    EXPECT_EQ(err(), DISP_ERROR_MSG_DATA);
    EXPECT_EQ(err_line(), "CANNOT READ DATA");
    // The refusal leaves the console in its normal DM mode and the dialog on its main step, so the
    // operator can go on at once.
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(step(), DLG_STEP_SW_EVENT_SEL);
    EXPECT_TRUE(same_dm(before.get()));
}

TEST_F(SwerEventDialog, TopWithInitialPanelRecallsRegister99OfEveryActiveRegion)
{
    store_trans(DMK_F1, {DMK_F1}, "01000100");
    (void)sent_2008();
    dm_set_evt(dm(), 1);
    // Moves from event 1 back to the top, where the initial panel stands. Register 99 goes to
    // USER1 (0x01) and to all four banks (0x0F: P/P in bit 0, M/E1 to M/E3 in bits 1 to 3).
    key(DMK_BS);
    EXPECT_EQ(sw()->rcl_no, 0);
    EXPECT_EQ(sent_2008(), std::vector<Bytes>{msg(2, 0x01, 0x0F, 0x00, 99)});
}

TEST_F(SwerEventDialog, RecallPromptAndEmptyList)
{
    key(DMK_RECAL);
    EXPECT_EQ(err(), DISP_ERROR_MSG_DMCEVT_NOT_FOUND);
    EXPECT_EQ(step(), DLG_STEP_SW_EVENT_SEL);
    store_trans(DMK_F1, {DMK_F1}, "01000100");
    store_trans(DMK_F2, {DMK_F2}, "01000200");
    (void)sent_2008();
    key(DMK_RECAL);
    EXPECT_EQ(step(), DLG_STEP_SW_EVENT_RCL);
    typed_key("1", DMK_ENTER);
    EXPECT_EQ(sw()->rcl_no, 1);
    EXPECT_EQ(step(), DLG_STEP_SW_EVENT_SEL);
    // The default rate of one second is thirty frames, in BCD 0x00 0x30.
    EXPECT_EQ(sent_2008(), std::vector<Bytes>{msg(1, 43, 0x02, 0x00, 0x30)});
    key(DMK_RECAL);
    typed_key("77", DMK_ENTER); // above the count: the last
    EXPECT_EQ(sw()->rcl_no, 2);
    key(DMK_RECAL);
    typed_key("0", DMK_ENTER);
    EXPECT_EQ(sw()->rcl_no, 0);
    // BS at the top and FS at the end stay.
    key(DMK_BS);
    EXPECT_EQ(sw()->rcl_no, 0);
    // Three steps forward on two events: 0 to 1, 1 to 2, and the third stays at 2.
    key(DMK_FS);
    key(DMK_FS);
    key(DMK_FS);
    EXPECT_EQ(sw()->rcl_no, 2);
}

TEST_F(SwerEventDialog, ModifyNeedsADifferenceThenReplacesAndResorts)
{
    store_trans(DMK_F1, {DMK_F1}, "01000100");
    store_trans(DMK_F2, {DMK_F2}, "01000200");
    key(DMK_RECAL);
    typed_key("1", DMK_ENTER);
    key(DMK_F7);
    EXPECT_EQ(err(), DISP_ERROR_MSG_DMCEVT_NOT_MOD);
    // The same bank, mode and rate is no change.
    key(DMK_F2);
    key(DMK_F1);
    key(DMK_F1);
    // F7 has no function on the transition mode step. RET goes back to the main step, where it is
    // MODIFY, and keeps the entries.
    key(DMK_RET);
    key(DMK_F7);
    EXPECT_EQ(err(), DISP_ERROR_MSG_DMCEVT_NOT_MOD);
    // A later time is.
    typed_key("01000300", DMK_SET_IN);
    key(DMK_F7);
    ASSERT_EQ(step(), DLG_STEP_SW_EVENT_MOD);
    (void)sent_2008();
    // MODIFY only asks; STORE on its step carries it out.
    key(DMK_STORE);
    ASSERT_EQ(events()->cnt, 2);
    EXPECT_EQ(events()->swer[0].evt.trans.rgn, 44);
    EXPECT_EQ(events()->swer[1].evt.trans.rgn, 43);
    EXPECT_EQ(events()->swer[1].time, 3 * kSec);
    // The changed event moves from first to second place, and the recall number follows it.
    EXPECT_EQ(sw()->rcl_no, 2);
    EXPECT_EQ(sent_2008().size(), 1u);
    // A transition turned into a snapshot needs its register.
    key(DMK_F3);
    key(DMK_F1);
    key(DMK_RET);
    key(DMK_F7);
    ASSERT_EQ(step(), DLG_STEP_SW_EVENT_MOD);
    auto before = dm_copy();
    key(DMK_STORE);
    EXPECT_EQ(err(), DISP_ERROR_MSG_DEF_DMCEVT);
    EXPECT_TRUE(same_dm(before.get()));
    // The refused STORE kept the entries, so the region M/E1 is still chosen. Pressing F1 again
    // would toggle it off; only the register is added.
    key(DMK_F3);
    typed_key("8", DMK_ENTER);
    key(DMK_RET);
    key(DMK_F7);
    key(DMK_STORE);
    EXPECT_EQ(events()->swer[1].type, DM_SWEVT_TYP_SS);
    EXPECT_EQ(events()->swer[1].evt.ss.regno, 8);
    EXPECT_EQ(events()->swer[1].evt.ss.rgn, 1u);
    // At the top MODIFY is refused.
    key(DMK_RECAL);
    typed_key("0", DMK_ENTER);
    key(DMK_F2);
    key(DMK_F1);
    key(DMK_RET);
    key(DMK_F7);
    // The top holds no event that could be replaced, so even a complete new entry is refused.
    EXPECT_EQ(err(), DISP_ERROR_MSG_DMCEVT_NOT_MOD);
    EXPECT_NE(step(), DLG_STEP_SW_EVENT_MOD);
}

TEST_F(SwerEventDialog, DeleteThenDeleteAll)
{
    key(DMK_F6);
    EXPECT_EQ(err(), DISP_ERROR_MSG_DMCEVT_NOT_FOUND);
    key(DMK_F10);
    EXPECT_EQ(err(), DISP_ERROR_MSG_DMCEVT_NOT_FOUND);
    store_trans(DMK_F1, {DMK_F1}, "01000100");
    store_trans(DMK_F2, {DMK_F2}, "01000200");
    store_trans(DMK_F3, {DMK_F3}, "01000300");
    key(DMK_RECAL);
    typed_key("2", DMK_ENTER);
    (void)sent_2008();
    key(DMK_F6);
    ASSERT_EQ(step(), DLG_STEP_SW_EVENT_DEL);
    key(DMK_ENTER); // not the confirming key: back to the saved step's keys
    EXPECT_EQ(events()->cnt, 3);
    key(DMK_F6);
    key(DMK_STORE);
    ASSERT_EQ(events()->cnt, 2);
    // The event of M/E3 moves up from number 3 into the gap.
    EXPECT_EQ(events()->swer[1].evt.trans.rgn, 45);
    // The event now at number 2 is recalled and sent.
    EXPECT_EQ(sw()->rcl_no, 2);
    EXPECT_EQ(sent_2008(), std::vector<Bytes>{msg(1, 45, 0x08, 0x00, 0x30)});
    key(DMK_F6);
    key(DMK_STORE);
    // The last event was deleted, so no event has number 2 any more and the recall falls back to
    // the new last one.
    EXPECT_EQ(sw()->rcl_no, 1);
    key(DMK_F10);
    ASSERT_EQ(step(), DLG_STEP_SW_EVENT_ALL_DEL);
    key(DMK_STORE);
    EXPECT_EQ(events()->cnt, 0);
    EXPECT_EQ(sw()->rcl_no, 0);
    EXPECT_EQ(step(), DLG_STEP_SW_EVENT_SEL);
    // DELETE at the top takes the initial panel.
    dm_set_evt(dm(), 1);
    // On the same empty list DELETE was refused at the start of this test. Only the initial panel
    // set just before makes the difference.
    key(DMK_F6);
    EXPECT_EQ(step(), DLG_STEP_SW_EVENT_DEL);
}

TEST_F(SwerEventDialog, CopyTakesTheRecalledEvent)
{
    store_ss(0x5, "17", "01000100");
    store_trans(DMK_F4, {DMK_F8}, "01000200");
    key(DMK_RECAL);
    typed_key("1", DMK_ENTER);
    key(DMK_F5);
    // A copy brings the event's time along with its type, regions and register, so it can be
    // stored again without typing anything.
    EXPECT_EQ(sw()->valid, SW_EVT_VALID_TYPE | SW_EVT_VALID_POS | SW_EVT_VALID_MAP | SW_EVT_VALID_REG);
    EXPECT_EQ(sw()->ss.rgn, 0x5u);
    EXPECT_EQ(sw()->ss.regno, 17);
    // COPY opens the step that belongs to the type of the event: the regions for a snapshot, the
    // modes of its bank for a transition.
    EXPECT_EQ(step(), DLG_STEP_SW_EVENT_SS_SEL_RGN);
    EXPECT_EQ(func_row(), static_cast<UINT>(DISP_FUNC_KEY_KF1));
    key(DMK_RET);
    key(DMK_FS);
    key(DMK_F5);
    EXPECT_EQ(sw()->type, DM_SWEVT_TYP_TRANS);
    EXPECT_EQ(sw()->trans.rgn, 42);
    EXPECT_EQ(sw()->trans.type, 0x01);
    EXPECT_EQ(step(), DLG_STEP_SW_EVENT_TRANS_SEL_MODE);
    EXPECT_EQ(func_row(), static_cast<UINT>(DISP_FUNC_KEY_SW_EVENT_TRANS_SEL_MODE_PP));
    // A copy stored again is a second event at the same time, after it.
    key(DMK_STORE);
    ASSERT_EQ(events()->cnt, 3);
    EXPECT_EQ(events()->swer[2].evt.trans.rgn, 42);
    EXPECT_EQ(sw()->rcl_no, 3);
}

TEST_F(SwerEventDialog, ReturnKeyAndSetInPrompt)
{
    key(DMK_F2);
    key(DMK_RET);
    EXPECT_EQ(step(), DLG_STEP_SW_EVENT_SEL);
    key(DMK_F3);
    // With nothing on the pad SET IN opens a prompt instead of taking a time. The prompt remembers
    // the step it came from, and both ENTER and RET lead back there.
    key(DMK_SET_IN);
    EXPECT_EQ(step(), DLG_STEP_SW_EVENT_SETIN);
    pad_typed("01000100");
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_SW_EVENT_SS_SEL_RGN);
    EXPECT_TRUE(sw()->valid & SW_EVT_VALID_POS);
    key(DMK_SET_IN);
    // ENTER on the empty prompt takes the time set before away again.
    key(DMK_ENTER);
    EXPECT_FALSE(sw()->valid & (SW_EVT_VALID_POS | SW_EVT_VALID_DUR));
    key(DMK_SET_IN);
    key(DMK_RET); // back to the saved step
    EXPECT_EQ(step(), DLG_STEP_SW_EVENT_SS_SEL_RGN);
    key(DMK_RET);
    EXPECT_EQ(step(), DLG_STEP_SW_EVENT_SEL);
    key(DMK_RET); // the dialog ends
    EXPECT_NE(mode(), DLG_MODE_SW_EVENT);
}

TEST_F(SwerEventDialog, MarkOfTheRecorderIsTheEventTime)
{
    key(DMK_F2);
    key(DMK_F1);
    mark(0, {{0, 0x01000200}});
    EXPECT_TRUE(sw()->valid & SW_EVT_VALID_POS);
    EXPECT_EQ(step(), DLG_STEP_SW_EVENT_SEL);
    EXPECT_EQ(sw()->trans.rgn, LOGID_ME1) << "the entries stay";
    // The bank entered before the mark and the time from the mark together make a complete event,
    // so STORE needs no typed time.
    key(DMK_STORE);
    ASSERT_EQ(events()->cnt, 1);
    EXPECT_EQ(events()->swer[0].time, 2 * kSec);
}

// Whatever step the dialog is on, a mark of the recorder takes the time and
// brings the dialog back on its main step with its row; a prompt's keys
// then act as on the main step again.
TEST_F(SwerEventDialog, MarkOfTheRecorderReturnsToTheMainStep)
{
    const KeyPath rows[] = {
        {"main step", {}, DLG_STEP_SW_EVENT_SEL},
        {"region choice", {DMK_F2}, DLG_STEP_SW_EVENT_TRANS_SEL_RGN},
        {"transition mode", {DMK_F2, DMK_F4}, DLG_STEP_SW_EVENT_TRANS_SEL_MODE},
        {"snapshot regions", {DMK_F3}, DLG_STEP_SW_EVENT_SS_SEL_RGN},
        {"time prompt", {DMK_SET_IN}, DLG_STEP_SW_EVENT_SETIN},
        {"time prompt over the transition mode", {DMK_F2, DMK_F1, DMK_SET_IN}, DLG_STEP_SW_EVENT_SETIN},
    };
    // Each row ends on the main step, which is where the keys of the next one start.
    for (const KeyPath &r : rows) {
        SCOPED_TRACE(r.what);
        ASSERT_TRUE(follow(r)) << step();
        mark(0, {{0, 0x01000200}});
        EXPECT_TRUE(sw()->valid & SW_EVT_VALID_POS);
        EXPECT_EQ(mode(), DLG_MODE_SW_EVENT);
        EXPECT_EQ(step(), DLG_STEP_SW_EVENT_SEL);
        EXPECT_EQ(func_row(), static_cast<UINT>(DISP_FUNC_KEY_SW_EVENT));
        // The step remembered for the prompts is the main step too.
        key(DMK_SET_IN);
        ASSERT_EQ(step(), DLG_STEP_SW_EVENT_SETIN);
        // RET leaves the prompt for the remembered step. Had the mark changed only the shown step,
        // this would land on the step the row had reached before it.
        key(DMK_RET);
        EXPECT_EQ(step(), DLG_STEP_SW_EVENT_SEL);
    }
}

TEST_F(SwerEventDialog, ReopeningKeepsTheRateAndEndsOtherEventDialogs)
{
    key(DMK_F2);
    key(DMK_F1);
    // Three seconds and no frames. Opening the mixer events ends this dialog and drops the bank
    // chosen above, but not the rate.
    typed_key("300", DMK_ENTER);
    key(0x10DD); // the mixer events
    EXPECT_EQ(keycode_get_bkgd_dlg_mode(), DLG_MODE_MX_EVENT);
    key(kSwerEvnt);
    EXPECT_EQ(keycode_get_bkgd_dlg_mode(), DLG_MODE_SW_EVENT);
    EXPECT_EQ(sw()->valid, 0);
    EXPECT_EQ(sw()->trans.rate, 3 * kSec);
}

} // namespace
