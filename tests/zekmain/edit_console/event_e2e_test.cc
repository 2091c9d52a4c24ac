// The event dialogs on the real road: procsim plays the panel through the
// real Varnix, the keys come from it and the messages the editor sends for
// its events reach it; the editor code runs in this process.
#include "tests/zekmain/support/console_stack.h"

#include <algorithm>
#include <vector>

#include "tests/zekmain/support/key_console_kit.h"
#include "tests/zekmain/support/lm_kit.h"
#include "tests/procsim/plays_editor.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_gpi.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/system/zek_sys.h"

namespace {

using editor_stack::Bytes;
using editor_stack::EditorMsg;

constexpr int32_t kSec = auto_ex_kit::kSec;
constexpr int32_t kT0 = auto_ex_kit::kT0;

class EventEndToEnd : public console_stack::Console {
protected:
    void SetUp() override
    {
        Console::SetUp();
        keycode_gpi_init_gpi_edit();
        key_evt_init_edit();
        assign(LOGID_R, 0);
        status(LOGID_R1, 3);
        assign(LOGID_P1, 1);
        status(LOGID_P1, 3);
        dm_set_fromsrc(dm(), LOGID_P1);
        in(LOGID_R, kT0);
        dur(LOGID_R, 10 * kSec);
        in(LOGID_P1, kT0 + 10 * kSec);
    }
    // Keys from the panel, each handled before the next is sent.
    bool keys(std::initializer_list<uint16_t> codes)
    {
        for (uint16_t c : codes)
            if (!key(c))
                return false;
        return true;
    }
    bool digits(std::string_view text)
    {
        for (char ch : text)
            if (!key(key_console_kit::kDigit[ch - '0']))
                return false;
        return true;
    }
    // Switcher events possible with M/E1, M/E2 and P/P active.
    void switcher_on()
    {
        g_zek_ktr_editor_enable = 1;
        zek_setup_set_swer_control(setup(), 0);
        zek_setup_set_ss_transfer(setup(), 0);
        zek_setup_clear_active_region(setup());
        for (int r : {0, 1, 3})
            zek_setup_toggle_active_region(setup(), r);
        sw_evt_reset();
    }
};

TEST_F(EventEndToEnd, MixerRegisterRecallReachesThePanel)
{
    zek_setup_set_mixer_control(setup(), 0);
    ASSERT_TRUE(keys({0x10DD, DMK_F3})) << vlog();
    ASSERT_TRUE(pump([] { return keycode_get_dlg_step() == DLG_STEP_MX_EVENT_REGNO; })) << vlog();
    ASSERT_TRUE(digits("300"));
    ASSERT_TRUE(key(DMK_ENTER));
    ASSERT_TRUE(digits("01000100"));
    ASSERT_TRUE(keys({DMK_SET_IN, DMK_STORE}));
    ASSERT_TRUE(pump([this] { return !sent(0x2008, {0x83, 0x01}).empty(); })) << vlog();
    EXPECT_EQ(sent(0x2008, {0x83, 0x01}),
              (std::vector<Bytes>{{0x83, 0x01, 0x02, 0x00, 0x00, 0x00, 0x00, 0x01, 0x2C, 0x00}}));
    EXPECT_EQ(dm_get_mxevtdata(dm())->cnt, 1);
    EXPECT_EQ(dm_get_mxevtdata(dm())->mixer[0].time, kSec);
}

TEST_F(EventEndToEnd, KeyEventTestFireReachesThePanel)
{
    ASSERT_TRUE(keys({0x109C, DMK_F1})) << vlog();
    ASSERT_TRUE(pump([] { return keycode_get_dlg_step() == DLG_STEP_KEYEVT_KEY_NUM; })) << vlog();
    ASSERT_TRUE(digits("14"));
    ASSERT_TRUE(keys({DMK_ENTER, DMK_F9}));
    ASSERT_TRUE(pump([this] { return !sent(0x2008, {0x81, 0x01}).empty(); })) << vlog();
    EXPECT_EQ(sent(0x2008, {0x81, 0x01}), (std::vector<Bytes>{{0x81, 0x01, 0x00, 0x01, 0x00}}));
}

TEST_F(EventEndToEnd, GpiTestFireReachesThePanel)
{
    ASSERT_TRUE(keys({0x105E, DMK_LEFT, DMK_F9})) << vlog();
    ASSERT_TRUE(pump([this] { return !sent(0x2008, {0x81, 0x00}).empty(); })) << vlog();
    EXPECT_EQ(sent(0x2008, {0x81, 0x00}), (std::vector<Bytes>{{0x81, 0x00, 32}}));
}

TEST_F(EventEndToEnd, SwitcherTransitionAndSnapshotReachThePanel)
{
    switcher_on();
    // A BKGD transition of M/E2 at one second, rate one second.
    ASSERT_TRUE(keys({0x105D, DMK_F2, DMK_F2, DMK_F1})) << vlog();
    ASSERT_TRUE(pump([] { return keycode_get_dlg_step() == DLG_STEP_SW_EVENT_TRANS_SEL_MODE; })) << vlog();
    ASSERT_TRUE(digits("01000100"));
    ASSERT_TRUE(keys({DMK_SET_IN, DMK_STORE}));
    // A snapshot of register 12 in M/E1 and P/P at the same time.
    ASSERT_TRUE(keys({DMK_F3, DMK_F1, DMK_F4}));
    ASSERT_TRUE(digits("12"));
    ASSERT_TRUE(key(DMK_ENTER));
    ASSERT_TRUE(digits("01000100"));
    ASSERT_TRUE(keys({DMK_SET_IN, DMK_STORE}));
    const Bytes snapshot = {0x83, 0x00, 0x02, 0, 0, 0, 0, 0x00, 0x03, 0x00, 0x0C};
    ASSERT_TRUE(pump_until_sent(0x2008, snapshot)) << vlog();
    EXPECT_EQ(sent(0x2008, {0x83, 0x00}),
              (std::vector<Bytes>{{0x83, 0x00, 0x01, 0, 0, 0, 0, 44, 0x02, 0x00, 0x30}, snapshot}));
    // Both kept, in the order stored.
    ASSERT_EQ(dm_get_swevtdata(dm())->cnt, 2);
    EXPECT_EQ(dm_get_swevtdata(dm())->swer[0].type, DM_SWEVT_TYP_TRANS);
    EXPECT_EQ(dm_get_swevtdata(dm())->swer[1].type, DM_SWEVT_TYP_SS);
    EXPECT_EQ(dm_get_swevtdata(dm())->swer[1].time, kSec);
}

// INIT PNL asks the panel to store register 99 of the active regions; the
// panel's answer brings the editor on to the file transfer (no file daemon
// here, so no files come and no initial panel is kept).
TEST_F(EventEndToEnd, InitialPanelStoreCommandReachesThePanelAndItsAnswerEndsTheStep)
{
    switcher_on();
    procsim::teach_editor_answer(*sim, 0x2009, {0x00, 0x00}, 0x2009, {0x80, 0x00}, true);
    ASSERT_TRUE(keys({0x105D, DMK_F1})) << vlog();
    ASSERT_TRUE(pump([this] { return !sent(0x2009, {0x00, 0x00}).empty(); })) << vlog();
    // Register 99, ids 42 (P/P), 43 and 44 (M/E1, M/E2), switcher type.
    EXPECT_EQ(sent(0x2009, {0x00, 0x00}),
              (std::vector<Bytes>{{0x00, 0x00, 0x00, 99, 0, 0, 0, 0, 0x00, 0x00, 0x1C, 0x00, 0, 0, 0, 0, 0x00}}));
    ASSERT_TRUE(pump([] { return keycode_get_cons_mode() == CONS_MODE_DM; })) << vlog();
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SW_EVENT_SEL);
    EXPECT_EQ(dm_chk_evt(dm(), 1), 0);
    EXPECT_EQ(sw_evt_get_ip_snd(), 0);
}

} // namespace
