// The key-event dialog: the key numbers of the 16 keyers, the focus, the
// time entry it shares with the GPI dialog, AUTO/CUT and the tidying of a
// keyer, the keyer controls and clearing, the copy and save buffers and the
// test fire of a keyer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/zekmain/support/event_reel_kit.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/edit_console/keycode_gpi.h"
#include "zekmain/edit_console/keycode_key_event.h"

namespace {

using ax_kit::Bytes;
using event_reel_kit::kSec;

// Key codes as the panel sends them: the first opens the dialog, the second moves down in it.
constexpr uint16_t kKeyEvent = 0x109C, kDown = 0x103E;

class KeyEvent : public event_reel_kit::Base {
protected:
    // The event edit state and the key-event data start afresh before the dialog opens, so a test
    // finds its focus on key 1, event 0, with no event left by the test before. What opening the
    // dialog put in the pipe is read off here, so that a test looks at its own messages.
    void SetUp() override
    {
        event_reel_kit::Base::SetUp();
        key_evt_init_edit();
        dm_all_init_keyevt_data(dm());
        key(kKeyEvent);
        (void)pips();
    }
    // The dialog is closed first, while what the base set up is still there.
    void TearDown() override
    {
        keycode_init_dlg();
        event_reel_kit::Base::TearDown();
    }
    // The focus is held as region, key and event; this turns the first two into the key number
    // from 1 to 16.
    static int keynum()
    {
        uint8_t r = 0, k = 0, e = 0;
        key_evt_get_focus(&r, &k, &e);
        return key_evt_rgnkey_cnv_keynum(r, k);
    }
    static int event_no()
    {
        uint8_t r = 0, k = 0, e = 0;
        key_evt_get_focus(&r, &k, &e);
        return e;
    }
    // Looks the focus up at each call and points into the current DM itself. After a key that
    // moves the focus it gives another event, so a test that needs the old values must copy them.
    static KEYEVT *focus()
    {
        uint8_t r = 0, k = 0, e = 0;
        key_evt_get_focus(&r, &k, &e);
        return dm_get_keyevt_evt_data(dm(), r, k, e);
    }
};

TEST_F(KeyEvent, OpensOnItsMainStep)
{
    EXPECT_EQ(mode(), DLG_MODE_KEYEVT);
    EXPECT_EQ(step(), DLG_STEP_KEYEVT_MAIN);
    EXPECT_EQ(func_row(), static_cast<UINT>(DISP_FUNC_KEY_KEYEVT_MAIN1));
    EXPECT_EQ(disp_get_popup_type(), static_cast<UINT>(DISP_POPUP_TYP_KEYEVT));
    key(DMK_F10);
    EXPECT_EQ(func_row(), static_cast<UINT>(DISP_FUNC_KEY_KEYEVT_MAIN2));
    key(DMK_RET);
    EXPECT_EQ(mode(), 0);
}

TEST_F(KeyEvent, KeyNumbersAndRegions)
{
    struct Case {
        int number;
        uint8_t region, key, panel;
    };
    // The number is region * 4 + key + 1: region 2, key 3 gives 12, and region 3, key 1 gives 14.
    // Panels run 1, 2, 3 for regions 0 to 2, and region 3 is panel 0.
    const Case cases[] = {{1, 0, 0, 1}, {5, 1, 0, 2}, {12, 2, 3, 3}, {14, 3, 1, 0}, {16, 3, 3, 0}};
    for (const Case &c : cases) {
        // Both start at 9, which no case expects, so a converter that returns 0 without writing
        // them is noticed.
        uint8_t r = 9, k = 9;
        ASSERT_EQ(key_evt_keynum_cnv_rgnkey(c.number, &r, &k), 0) << c.number;
        EXPECT_EQ(r, c.region) << c.number;
        EXPECT_EQ(k, c.key) << c.number;
        EXPECT_EQ(key_evt_rgnkey_cnv_keynum(r, k), c.number);
        EXPECT_EQ(key_evt_cnv_pnl_rgn(r), c.panel) << c.number;
    }
    uint8_t r = 0, k = 0;
    // Numbers outside 1 to 16 fail with -1. The ways back have their own marks for a bad region:
    // 255 for the panel and 0 for the key number.
    EXPECT_EQ(key_evt_keynum_cnv_rgnkey(0, &r, &k), -1);
    EXPECT_EQ(key_evt_keynum_cnv_rgnkey(17, &r, &k), -1);
    EXPECT_EQ(key_evt_cnv_pnl_rgn(4), 255);
    EXPECT_EQ(key_evt_rgnkey_cnv_keynum(4, 0), 0);
}

TEST_F(KeyEvent, LeftFromKeyOneIsKeySixteen)
{
    // Down is pressed first to show that a change of keyer brings the focus to event 0 wherever it
    // stood before.
    key(kDown);
    key(DMK_LEFT);
    EXPECT_EQ(keynum(), 16);
    EXPECT_EQ(event_no(), 0);
    key(DMK_RIGHT);
    EXPECT_EQ(keynum(), 1);
    key(DMK_F1);
    ASSERT_EQ(step(), DLG_STEP_KEYEVT_KEY_NUM);
    typed_key("5", DMK_ENTER);
    EXPECT_EQ(keynum(), 5);
    EXPECT_EQ(step(), DLG_STEP_KEYEVT_MAIN);
    key(DMK_F1);
    // A number out of range leaves the focus on key 5, but the step still closes; the dialog does
    // not wait for a second try.
    typed_key("17", DMK_ENTER);
    EXPECT_EQ(keynum(), 5);
    EXPECT_EQ(step(), DLG_STEP_KEYEVT_MAIN);
}

TEST_F(KeyEvent, AutoCutOnAnEmptyEventIsTidiedAway)
{
    // F10 brings up the second function row, where F3 is AUTO/CUT. In the first row the same key
    // opens the reference point step.
    key(DMK_F10);
    key(DMK_F3);
    EXPECT_EQ(focus()->trans, 1);
    // Tidying takes place when the focus leaves the keyer, so going right and back is what drops
    // the AUTO of an event without a time.
    key(DMK_RIGHT);
    key(DMK_LEFT);
    EXPECT_EQ(focus()->trans, 0);
    // A defined event keeps it.
    typed_key("01000200", DMK_ENTER);
    key(DMK_F3);
    key(DMK_RIGHT);
    key(DMK_LEFT);
    EXPECT_EQ(focus()->trans, 1);
}

TEST_F(KeyEvent, TimeEntryAsInTheGpiDialog)
{
    typed_key("01000200", DMK_ENTER);
    EXPECT_EQ(focus()->refpoint, GPI_REF_TAPE);
    // The typed time is 01:00:02:00. One hour counts 216000, which is 60 a second, and the two
    // seconds are added to it.
    EXPECT_EQ(focus()->tapetime.tcfield, 216000 + 2 * kSec);
    key(DMK_F3);
    ASSERT_EQ(step(), DLG_STEP_KEYEVT_REF_POINT);
    // The second F3 picks the recorder out point. The event then hangs on a reference, so its tape
    // time becomes -1 (none) and its offset starts at 0.
    key(DMK_F3);
    EXPECT_EQ(focus()->refpoint, GPI_REF_REC_OUT);
    EXPECT_EQ(focus()->tapetime.tcfield, -1);
    EXPECT_EQ(focus()->reftime.tcfield, 0);
    EXPECT_EQ(func_row(), static_cast<UINT>(DISP_FUNC_KEY_KEYEVT_MAIN1));
    typed_key("+0100", DMK_ENTER);
    EXPECT_EQ(focus()->reftime.tcfield, kSec);
    // An invalid time: error 1 on the pad, the event unchanged.
    const KEYEVT before = *focus();
    // Here the seconds are 61, which makes the time invalid.
    typed_key("01006100", DMK_ENTER);
    EXPECT_EQ(scrpad_get_scr_err_stat(pad()), 1);
    EXPECT_EQ(focus()->reftime.tcfield, before.reftime.tcfield);
    // ENTER with an empty pad goes to the next event.
    pad_clear();
    key(DMK_ENTER);
    EXPECT_EQ(event_no(), 1);
}

TEST_F(KeyEvent, TapeTimeStepTakesTheMonitoredSource)
{
    monitor(LOGID_P1);
    key(DMK_F2);
    ASSERT_EQ(step(), DLG_STEP_KEYEVT_TAPE_TIME);
    EXPECT_EQ(scrpad_get_attr_lgid(pad()), static_cast<int32_t>(LOGID_P1));
    pad_typed("01000300");
    // The source is set once more after the typing, so that ENTER finds P1 together with the time.
    // Once the entry is taken, the pad goes back to LOGID_PGM_MAX, no source.
    scrpad_set_attr_lgid(pad(), LOGID_P1);
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_KEYEVT_MAIN);
    EXPECT_EQ(focus()->source, LOGID_P1);
    EXPECT_EQ(scrpad_get_attr_lgid(pad()), static_cast<int32_t>(LOGID_PGM_MAX));
}

TEST_F(KeyEvent, ControlsAndClearing)
{
    // F6 then F2 enables all keyers, seen here on the last one; F6 then F3 changes the keyer in
    // focus alone, so its neighbour stays enabled.
    keys({DMK_F6, DMK_F2});
    EXPECT_EQ(step(), DLG_STEP_KEYEVT_MAIN);
    EXPECT_EQ(dm_get_keyevt_enable(dm(), 3, 3), 1);
    keys({DMK_F6, DMK_F3});
    EXPECT_EQ(dm_get_keyevt_enable(dm(), 0, 0), 0);
    EXPECT_EQ(dm_get_keyevt_enable(dm(), 0, 1), 1);
    key(DMK_F5);
    EXPECT_EQ(dm_get_keyevt_continue(dm(), 0, 0), 1);
    typed_key("01000200", DMK_ENTER);
    keys({DMK_F6, DMK_F8});
    ASSERT_EQ(step(), DLG_STEP_KEYEVT_CLR_KEY);
    key(DMK_ENTER);
    EXPECT_EQ(focus()->refpoint, GPI_REF_NONE);
    EXPECT_EQ(step(), DLG_STEP_KEYEVT_MAIN);
    // This event lies in a keyer away from the focus, so clearing the focused keyer alone would
    // not pass the loop below.
    dm_get_keyevt_evt_data(dm(), 2, 1, 4)->refpoint = GPI_REF_TRANS;
    keys({DMK_F6, DMK_F7});
    ASSERT_EQ(step(), DLG_STEP_KEYEVT_CLR_ALL);
    key(DMK_ENTER);
    for (uint8_t r = 0; r < DM_KEYEVT_RGN_MAX; ++r)
        for (uint8_t k = 0; k < DM_KEY_MAX; ++k)
            for (uint8_t e = 0; e < DM_KEYEVT_EVT_MAX; ++e)
                EXPECT_EQ(dm_get_keyevt_evt_data(dm(), r, k, e)->refpoint, GPI_REF_NONE);
}

TEST_F(KeyEvent, CopyPasteAndSaveRecall)
{
    typed_key("01000200", DMK_ENTER);
    key(DMK_F7);
    key(DMK_RIGHT);
    key(DMK_F8);
    EXPECT_EQ(dm_get_keyevt_evt_data(dm(), 0, 1, 0)->tapetime.tcfield, 216000 + 2 * kSec);
    key(DMK_F10);
    key(DMK_F7); // SAVE KEY of M/E1 KEY2
    // The keyer is emptied in between, so the tape time reference can come back from the save
    // buffer alone.
    dm_init_keyevt_data(dm_get_keyevt_data(dm(), 0, 1));
    key(DMK_F8); // RECAL KEY
    EXPECT_EQ(dm_get_keyevt_evt_data(dm(), 0, 1, 0)->refpoint, GPI_REF_TAPE);
}

TEST_F(KeyEvent, TestFireOfPpKey2)
{
    // Key 14 is region 3, key 1, the second keyer of the last region.
    key(DMK_F1);
    typed_key("14", DMK_ENTER);
    key(DMK_F10);
    key(DMK_F3); // AUTO
    key(DMK_F10);
    key(DMK_F9);
    EXPECT_EQ(sent_2008(), (std::vector<Bytes>{{0x81, 0x01, 0x00, 0x01, 0x01}}));
    // In the background record console the same key must send nothing. The list is empty here
    // because the read above took the first message away.
    keycode_set_cons_mode(CONS_MODE_BKGDREC);
    key_evt_main(DMK_F9);
    keycode_set_cons_mode(CONS_MODE_DM);
    EXPECT_TRUE(sent_2008().empty());
}

} // namespace
