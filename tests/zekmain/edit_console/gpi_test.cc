// The GPI dialog: opening, the focus port and event, tape times and
// reference times from the scratch pad, reference points, repeat counts and
// intervals with their limits, CONTINUE, the port controls and clearing,
// the copy and save buffers, and the test fire of a port.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/zekmain/support/event_reel_kit.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/edit_console/keycode_gpi.h"

namespace {

using ax_kit::Bytes;
using event_reel_kit::kSec;

// Drives the GPI dialog with keys and scratch pad entries and checks the events it writes into the
// DM. The fixture starts each test with fresh GPI data and the dialog open. Port and event focus
// then decide which event an entry goes to, and focus() reads that event back. An event is timed
// either by a tape time with a source or by an offset from a reference point, and the kind it has
// decides how the next pad entry is read. Ports and events count from 0 in the code, ports from 1
// on the panel.
constexpr uint16_t kGpi = 0x105E, kUp = 0x103D, kDown = 0x103E;
// Tape times are counted as tcfield with two per frame, so a second is 60 and a minute 3600.
constexpr int32_t kMinute = 60 * kSec;

class Gpi : public event_reel_kit::Base {
protected:
    void SetUp() override
    {
        event_reel_kit::Base::SetUp();
        keycode_gpi_init_gpi_edit();
        // The data is reset before the key opens the dialog, so the dialog comes up on empty
        // events.
        dm_init_gpi_data(dm());
        key(kGpi);
        (void)pips();
    }
    void TearDown() override
    {
        // An open dialog must not outlive the test, so it is closed before the base takes down
        // what it works on.
        keycode_init_dlg();
        event_reel_kit::Base::TearDown();
    }
    // Hands out the event inside the DM and not a copy; tests write through it to prepare a state.
    static GPIEVT *ev(int port, int e) { return dm_get_gpi_event_data(dm(), uint32_t(port), uint32_t(e)); }
    // Looked up anew on each call, so it follows the focus when a key moves it.
    static GPIEVT *focus() { return ev(keycode_gpi_get_gpi_port_focus(), keycode_gpi_get_gpi_event_focus()); }
    // The repeat step of the attribute page.
    void to_repeat()
    {
        // F10 toggles the two function key pages, so this path works only from the first page: F10
        // turns to the second, F3 opens the attributes and F5 the repeat step.
        keys({DMK_F10, DMK_F3, DMK_F5});
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(step(), DLG_STEP_GPI_ATTR_RPT);
    }
};

TEST_F(Gpi, OpensOnItsMainStep)
{
    EXPECT_EQ(mode(), DLG_MODE_GPI);
    EXPECT_EQ(step(), DLG_STEP_GPI_INIT);
    EXPECT_EQ(func_row(), static_cast<UINT>(DISP_FUNC_KEY_GPI));
    EXPECT_EQ(disp_get_popup_type(), static_cast<UINT>(DISP_POPUP_TYP_GPI));
    key(DMK_F10);
    EXPECT_EQ(func_row(), static_cast<UINT>(DISP_FUNC_KEY_GPI2));
    key(DMK_F10);
    EXPECT_EQ(func_row(), static_cast<UINT>(DISP_FUNC_KEY_GPI));
    key(DMK_RET);
    EXPECT_EQ(mode(), 0);
}

// The 32 ports and the 8 events both wrap. LEFT from port 0 gives 31 and RIGHT from 31 gives 0,
// and UP from event 0 gives 7. A change of port also puts the event focus back to 0.
TEST_F(Gpi, FocusWrapsOverPortsAndEvents)
{
    key(DMK_LEFT);
    EXPECT_EQ(keycode_gpi_get_gpi_port_focus(), 31);
    key(kDown);
    key(kDown);
    EXPECT_EQ(keycode_gpi_get_gpi_event_focus(), 2);
    key(DMK_RIGHT);
    EXPECT_EQ(keycode_gpi_get_gpi_port_focus(), 0);
    EXPECT_EQ(keycode_gpi_get_gpi_event_focus(), 0);
    key(kUp);
    EXPECT_EQ(keycode_gpi_get_gpi_event_focus(), 7);
    // The list's setters refuse what is no port or event.
    keycode_gpi_set_gpi_port_focus(32);
    keycode_gpi_set_gpi_port_focus(-1);
    keycode_gpi_set_gpi_event_focus(8);
    EXPECT_EQ(keycode_gpi_get_gpi_port_focus(), 0);
    EXPECT_EQ(keycode_gpi_get_gpi_event_focus(), 7);
}

TEST_F(Gpi, PortNumberEntry)
{
    struct Case {
        const char *typed;
        int port;
    };
    // The order matters: "33" and "0" are no ports and leave the focus on 31, which the case
    // before them has set.
    const Case cases[] = {{"5", 4}, {"32", 31}, {"33", 31}, {"0", 31}, {"1", 0}};
    for (const Case &c : cases) {
        key(DMK_F1);
        ASSERT_EQ(step(), DLG_STEP_GPI_PORT_NUM);
        typed_key(c.typed, DMK_ENTER);
        EXPECT_EQ(keycode_gpi_get_gpi_port_focus(), c.port) << c.typed;
        EXPECT_EQ(step(), DLG_STEP_GPI_INIT) << c.typed;
    }
}

// A count of 0 stands for a single firing, so a typed "1" is stored as 0 and "+3" on 0 counts from
// 1 and gives 4. Results below the range end at 0, as 4 - 5 does, and 250 is held at 100. An empty
// pad keeps the count.
TEST_F(Gpi, RepeatCountLimits)
{
    struct Case {
        uint32_t before;
        const char *typed;
        uint32_t after;
    };
    const Case cases[] = {
        {0, "1", 0}, {0, "250", 100}, {0, "+3", 4}, {4, "-5", 0}, {4, "+3", 7}, {7, "-2", 5}, {9, "", 9}, {5, "2", 2},
    };
    for (const Case &c : cases) {
        keycode_init_dlg();
        key(kGpi);
        // Written after the dialog is open, straight into the focused event.
        focus()->repeat = c.before;
        to_repeat();
        typed_key(c.typed, DMK_ENTER);
        EXPECT_EQ(focus()->repeat, c.after) << c.before << " " << c.typed;
        EXPECT_EQ(step(), DLG_STEP_GPI_ATTR_SEL_FUNC);
    }
}

// The interval must stay above 0 and below ten minutes. The largest is 00:09:59:29, 36000 - 2 =
// 35998. "-200" on one second would give -1 second and is refused, while "+200" gives three.
// Unlike the repeat count, a bad value is refused and not clamped.
TEST_F(Gpi, IntervalLimits)
{
    struct Case {
        const char *typed;
        int32_t before;
        int32_t after;
        bool refused;
    };
    const Case cases[] = {
        {"100000", kSec, kSec, true},                 // ten minutes
        {"95929", kSec, 10 * kMinute - 2, false},     // 00:09:59:29
        {"-200", kSec, kSec, true},                   // not above 0
        {"+200", kSec, 3 * kSec, false},
        {"10", 0, 0, false},                          // an interval of 0 takes nothing
    };
    for (const Case &c : cases) {
        keycode_init_dlg();
        key(kGpi);
        focus()->interval = c.before;
        keys({DMK_F10, DMK_F3, DMK_F6});
        ASSERT_EQ(step(), DLG_STEP_GPI_ATTR_INTVL);
        typed_key(c.typed, DMK_ENTER);
        EXPECT_EQ(focus()->interval, c.after) << c.typed;
        if (c.refused) {
            EXPECT_EQ(step(), DLG_STEP_GPI_ATTR_INTVL) << c.typed;
            EXPECT_EQ(scrpad_get_scr_err_stat(pad()), 1) << c.typed;
        }
        // A refused entry leaves its error on the pad, which must not reach the next case.
        pad_clear();
    }
}

TEST_F(Gpi, TapeTimeEntry)
{
    monitor(LOGID_P1);
    key(DMK_F2);
    ASSERT_EQ(step(), DLG_STEP_GPI_TAPE_TIME);
    EXPECT_EQ(scrpad_get_attr_lgid(pad()), static_cast<int32_t>(LOGID_P1));
    pad_typed("01000200");
    // The source is put on the pad after the digits, so ENTER finds both the time and P1 there.
    scrpad_set_attr_lgid(pad(), LOGID_P1);
    key(DMK_ENTER);
    EXPECT_EQ(step(), DLG_STEP_GPI_INIT);
    EXPECT_EQ(focus()->refpoint, GPI_REF_TAPE);
    EXPECT_EQ(focus()->source, LOGID_P1);
    EXPECT_EQ(focus()->tapetime.tcfield, 216000 + 2 * kSec);
    // -1 means no time: a tape time event has no reference offset.
    EXPECT_EQ(focus()->reftime.tcfield, -1);
    EXPECT_EQ(scrpad_get_attr_lgid(pad()), static_cast<int32_t>(LOGID_PGM_MAX)) << "the pad's source dropped";
    // "+" adjusts the event's tape time.
    typed_key("+100", DMK_ENTER);
    // The "+100" is one second added to 01:00:02:00, 216120 + 60 = 216180.
    EXPECT_EQ(focus()->tapetime.tcfield, 216000 + 3 * kSec);
}

TEST_F(Gpi, SignedTapeTimeWithoutOneCountsFromZero)
{
    typed_key("+0200", DMK_ENTER);
    // A refpoint of 0 with a sign is a reference time; a tape-time event's
    // "+" counts from 00:00:00:00 when it has no tape time.
    EXPECT_EQ(focus()->refpoint, GPI_REF_REC_IN);
    GPIEVT *e = focus();
    dm_init_gpi_event_data(e);
    e->refpoint = GPI_REF_TAPE;
    typed_key("+0200", DMK_ENTER);
    EXPECT_EQ(e->refpoint, GPI_REF_TAPE);
    EXPECT_EQ(e->tapetime.tcfield, 2 * kSec);
    // With no source on the pad or in the event, the recorder is taken.
    EXPECT_EQ(e->source, dm_get_rec(dm()));
}

TEST_F(Gpi, BadTapeTimeRefused)
{
    // A copy of the whole event, since a refused time must not change any field of it.
    const GPIEVT before = *focus();
    typed_key("01006000", DMK_ENTER);
    EXPECT_EQ(scrpad_get_scr_err_stat(pad()), 1);
    EXPECT_EQ(std::memcmp(&before, focus(), sizeof before), 0);
}

TEST_F(Gpi, ReferencePointOnTapeTimeEvent)
{
    typed_key("01000200", DMK_ENTER);
    ASSERT_EQ(focus()->refpoint, GPI_REF_TAPE);
    key(DMK_F3);
    ASSERT_EQ(step(), DLG_STEP_GPI_REF_POINT);
    EXPECT_EQ(func_row(), static_cast<UINT>(DISP_FUNC_KEY_GPI_REF_POINT));
    // Choosing a point turns the tape time event into a reference time event: the tape time is
    // dropped and the offset starts at 0.
    key(DMK_F2);
    EXPECT_EQ(step(), DLG_STEP_GPI_INIT);
    EXPECT_EQ(focus()->refpoint, GPI_REF_TRANS);
    EXPECT_EQ(focus()->tapetime.tcfield, -1);
    EXPECT_EQ(focus()->reftime.tcfield, 0);
    // Without a sign the pad is now the offset; with one it adjusts it.
    typed_key("0300", DMK_ENTER);
    EXPECT_EQ(focus()->reftime.tcfield, 3 * kSec);
    typed_key("-10", DMK_ENTER);
    // Ten frames less: 180 - 20 = 160.
    EXPECT_EQ(focus()->reftime.tcfield, 3 * kSec - 20);
    EXPECT_EQ(focus()->refpoint, GPI_REF_TRANS);
    // A point on a reference-time event keeps its offset.
    keys({DMK_F3, DMK_F3});
    EXPECT_EQ(focus()->refpoint, GPI_REF_REC_OUT);
    EXPECT_EQ(focus()->reftime.tcfield, 3 * kSec - 20);
}

TEST_F(Gpi, ClearEventContinueAndControls)
{
    typed_key("01000200", DMK_ENTER);
    key(DMK_F4);
    EXPECT_EQ(focus()->refpoint, GPI_REF_NONE);
    // A cleared event is not all zero; its interval goes back to one second.
    EXPECT_EQ(focus()->interval, kSec);
    key(DMK_F5);
    EXPECT_EQ(dm_get_gpi_port_continue(dm(), 0), 1);
    keys({DMK_F6, DMK_F2});
    EXPECT_EQ(step(), DLG_STEP_GPI_INIT);
    for (uint32_t p = 0; p < DM_GPI_PORT_MAX; ++p)
        EXPECT_EQ(dm_get_gpi_port_enbl(dm(), p), 1) << p;
    keys({DMK_F6, DMK_F3});
    // F2 enables all ports, but F3 disables only the focused one, so port 1 stays enabled.
    EXPECT_EQ(dm_get_gpi_port_enbl(dm(), 0), 0);
    EXPECT_EQ(dm_get_gpi_port_enbl(dm(), 1), 1);
    // CLR PORT and CLR ALL ask for ENTER.
    typed_key("01000200", DMK_ENTER);
    keys({DMK_F6, DMK_F8});
    ASSERT_EQ(step(), DLG_STEP_GPI_CLR_PORT);
    key(DMK_ENTER);
    EXPECT_EQ(focus()->refpoint, GPI_REF_NONE);
    EXPECT_EQ(dm_get_gpi_port_continue(dm(), 0), 0);
    // An event far from the focus, on another port, so that CLR ALL has more to clear than CLR
    // PORT would reach.
    ev(9, 3)->refpoint = GPI_REF_REC_IN;
    keys({DMK_F6, DMK_F7});
    ASSERT_EQ(step(), DLG_STEP_GPI_CLR_ALL);
    key(DMK_ENTER);
    EXPECT_EQ(dm_count_gpi_event(dm()), 0u);
    EXPECT_EQ(step(), DLG_STEP_GPI_INIT);
}

TEST_F(Gpi, CopyPasteAndSaveRecall)
{
    typed_key("01000200", DMK_ENTER);
    key(DMK_F7); // COPY PORT
    key(DMK_RIGHT);
    key(DMK_F8); // PASTE PRT
    EXPECT_EQ(ev(1, 0)->tapetime.tcfield, 216000 + 2 * kSec);
    // SAVE PORT keeps a port by number; RCL PORT brings it back.
    key(DMK_F10);
    key(DMK_F7);
    // Emptied directly in the DM, so whatever is found here later has come from the save buffer.
    dm_init_gpi_port_data(dm_get_gpi_port_data(dm(), 1));
    key(DMK_LEFT);
    // Each port has its own save buffer, and recalling an empty one overwrites the port: port 0
    // loses the event typed at the start.
    key(DMK_F8);
    EXPECT_EQ(ev(0, 0)->refpoint, GPI_REF_NONE) << "port 0's own save buffer is empty";
    key(DMK_RIGHT);
    key(DMK_F8);
    EXPECT_EQ(ev(1, 0)->tapetime.tcfield, 216000 + 2 * kSec);
}

TEST_F(Gpi, TestFireSendsThePort)
{
    keys({DMK_RIGHT, DMK_RIGHT});
    key(DMK_F9);
    // The last byte is the port counted from 1: two steps right of port 0 is port 2, sent as 3.
    EXPECT_EQ(sent_2008(), (std::vector<Bytes>{{0x81, 0x00, 0x03}}));
    // Page 1 has no test fire; background recording sends nothing.
    key(DMK_F10);
    key(DMK_F9);
    EXPECT_TRUE(sent_2008().empty());
    // Back to the page where F9 is the test fire, so the silence that follows is due to the
    // console mode.
    key(DMK_F10);
    keycode_set_cons_mode(CONS_MODE_BKGDREC);
    // Called directly, so F9 reaches the GPI dialog even though the console mode has been changed.
    keycode_gpi_main(DMK_F9);
    keycode_set_cons_mode(CONS_MODE_DM);
    EXPECT_TRUE(sent_2008().empty());
}

} // namespace
