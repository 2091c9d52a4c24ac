// The parameter pages of the setup console: every row with its function
// keys and ALL STOP, what each page sends on confirm, the monitoring mirror
// of the switcher and mixer pages and the live superimpose preview.
#include <algorithm>
#include <functional>

#include "tests/zekmain/support/setup_kit.h"

namespace {

using namespace setup_kit;

// Drives the console by key presses and compares two records: work(), which the page edits, and
// cur(), which takes the edits over on RET. Messages collected from the link show what went out,
// and the redraw words of the display data show which item was marked. Rows that hold one simple
// value are described in tables and run through check_row, while rows with function pages, typed
// numbers or toggled bits have tests of their own. A page must be opened and the cursor moved to a
// row before its keys are pressed, because the same key sets another item on another row.
class SetupPages : public SetupConsoleFixture {
protected:
    // Sub-codes of the setup messages sent since the last call.
    std::vector<uint16_t> setup_subs()
    {
        std::vector<uint16_t> out;
        // sub() gives the first two data bytes as one number, so {0x81, 0x30, 2} is listed as
        // 0x8130, and the list keeps the order of sending.
        for (const Bytes &b : sent(0x2007))
            out.push_back(sub(b));
        return out;
    }
};

using Field = std::function<int(const _ZEK_SETUP_DATA *)>;

// Last row of the page opened by a main-page key.
int setup_last_row_for(int fkey)
{
    // Rows count from 0, so 6 means seven rows. The argument is the main-page key, and a page with
    // a single row, such as the one behind F7, falls to the default.
    switch (fkey) {
    case 1: return 6;
    case 3: return 8;
    case 4: return 2;
    case 6: return 6;
    default: return 0;
    }
}

// One item row: the values F1-F8 set (-1: the key changes nothing) and the
// values ALL STOP walks through from the first of them (empty: ALL STOP
// changes nothing).
struct ItemRow {
    int row;
    Field field;
    // Entry i belongs to key F(i + 1). The tables below hold nine entries, so F9 is pressed as
    // well and is expected to change nothing.
    std::vector<int> fkeys;
    // The first value must be one that a function key can set, because check_row uses that key to
    // reach the start of the walk. Ending with the first value again proves that the walk wraps,
    // as in {0, 1, 2, 0}.
    std::vector<int> all_stop;
    // Bit number in the page's redraw word. In these tables it is the row plus 2, so row 0 marks
    // bit 2.
    int redraw_item;
};

// Drives one row: every function key from a known value, then ALL STOP.
void check_row(SetupConsoleFixture &t, const ItemRow &r, const std::function<void(uint16_t)> &key,
               const std::function<UINT()> &redraw_flags, const std::function<void()> &clear_flags)
{
    // The page must already be open with the cursor on r.row, since nothing here moves it.
    _ZEK_SETUP_DATA *w = keycode_stupmod_get_work_stup_data();
    for (size_t i = 0; i < r.fkeys.size(); ++i) {
        // Read again for each key, because an earlier key in the list may have changed the item.
        int before = r.field(w);
        // Cleared before each press, so that a bit left by the previous key cannot satisfy the
        // redraw check.
        clear_flags();
        key(F(int(i) + 1));
        if (r.fkeys[i] < 0) {
            EXPECT_EQ(r.field(w), before) << "F" << i + 1 << " changed row " << r.row;
        } else {
            EXPECT_EQ(r.field(w), r.fkeys[i]) << "F" << i + 1 << " on row " << r.row;
            // Only this item's bit is required; other bits in the word may be set too.
            EXPECT_NE(redraw_flags() & (1u << r.redraw_item), 0u) << "row " << r.row;
        }
    }
    if (r.all_stop.empty()) {
        int before = r.field(w);
        key(K_ALL_STOP);
        EXPECT_EQ(r.field(w), before) << "ALL STOP changed row " << r.row;
        return;
    }
    // Bring the item to the first value of the walk with a function key.
    for (size_t i = 0; i < r.fkeys.size(); ++i)
        if (r.fkeys[i] == r.all_stop[0])
            key(F(int(i) + 1));
    // A failed ASSERT leaves check_row only. The calling test goes on with its next row.
    ASSERT_EQ(r.field(w), r.all_stop[0]) << "row " << r.row;
    // One press per step. For {0, 3, 4, 5, 1, 2, 0} that is six presses, the last of them checking
    // the return to 0.
    for (size_t i = 1; i < r.all_stop.size(); ++i) {
        key(K_ALL_STOP);
        EXPECT_EQ(r.field(w), r.all_stop[i]) << "ALL STOP step " << i << " on row " << r.row;
    }
}

// ---- page 1: keyboard setting ----------------------------------------------------

TEST_F(SetupPages, KeyboardRows)
{
    // The direction of the keys differs between rows: on the beep rows F1 sets 1 and F2 sets 0,
    // while on rows 5 and 6 F1 sets 0 and F2 sets 1.
    const ItemRow rows[] = {
        {0, [](auto *r) { return r->ctrl_pnl.mark_beep; }, {1, 0, -1, -1, -1, -1, -1, -1, -1}, {0, 1, 0}, 2},
        {1, [](auto *r) { return r->ctrl_pnl.comp_beep; }, {1, 0, -1, -1, -1, -1, -1, -1, -1}, {0, 1, 0}, 3},
        {2, [](auto *r) { return r->ctrl_pnl.error_beep; }, {1, 0, -1, -1, -1, -1, -1, -1, -1}, {0, 1, 0}, 4},
        {3, [](auto *r) { return r->ctrl_pnl.jog_dial_response; }, {0, 1, 2, -1, -1, -1, -1, -1, -1}, {0, 1, 2, 0}, 5},
        {4, [](auto *r) { return r->ctrl_pnl.dial_direct_cont; }, {1, 0, -1, -1, -1, -1, -1, -1, -1}, {0, 1, 0}, 6},
        {5, [](auto *r) { return r->ctrl_pnl.select_r1_after; }, {0, 1, -1, -1, -1, -1, -1, -1, -1}, {0, 1, 0}, 7},
        {6, [](auto *r) { return r->ctrl_pnl.select_cut_src; }, {0, 1, -1, -1, -1, -1, -1, -1, -1}, {0, 1, 0}, 8},
    };
    open_page(1);
    // The page is opened once, so the edits of all the rows pile up in the working record without
    // being confirmed.
    for (const ItemRow &r : rows) {
        to_row(r.row);
        check_row(
            *this, r, [&](uint16_t k) { key(k); }, [&] { return dsp()->base_data.keyboard.kbd_main_flg; },
            [&] { dsp()->base_data.keyboard.kbd_main_flg = 0; });
    }
    EXPECT_TRUE(sent(0x2007).empty()); // nothing is sent before RET
    // Still on page 1, so none of the keys pressed above left the page.
    EXPECT_EQ(keycode_stupmod_get_funcmod(), 1);
}

TEST_F(SetupPages, JogDialResponseHighIsSentOnConfirm)
{
    open_page(1);
    to_row(3);
    key(F(3)); // "HIGH"
    key(K_RET);
    // The PCL unit on the link, whole.
    Bytes raw = link.sent();
    // The first two bytes are a big-endian length that does not count itself: 9 bytes follow, 11
    // in total. Bytes 6 and 7 hold the message id 0x2007 and the data starts at byte 8.
    const Bytes unit = {0x00, 0x09, 0x00, 0x04, 0x00, 0x05, 0x20, 0x07, 0x81, 0x10, 0x02};
    EXPECT_NE(std::search(raw.begin(), raw.end(), unit.begin(), unit.end()), raw.end());
    std::vector<Bytes> s;
    // Walks the units by their length prefix. The bound guarantees that the id bytes at i + 6 and
    // i + 7 can be read, and a step is never less than 2, so the loop ends.
    for (size_t i = 0; i + 8 <= raw.size();) {
        size_t n = (size_t(raw[i]) << 8 | raw[i + 1]) + 2;
        if (raw[i + 6] == 0x20 && raw[i + 7] == 0x07)
            s.push_back(Bytes(raw.begin() + long(i) + 8, raw.begin() + long(i + n)));
        i += n;
    }
    // The page has seven rows, but a confirm sends just these two items. The second goes out with
    // its unchanged value 0.
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0], (Bytes{0x81, 0x10, 0x02}));
    EXPECT_EQ(s[1], (Bytes{0x81, 0x11, 0x00}));
    // RET has also taken the new value over into the current record.
    EXPECT_EQ(zek_setup_get_jog_dial_response(cur()), 2);
}

// ---- page 2: audio insert keys --------------------------------------------------------

TEST_F(SetupPages, AudioInsertKeysToggleChannelsByFunctionPage)
{
    open_page(2);
    to_row(9); // page 2 of the audio insert keys, F1
    // This key starts without channels, so the exact comparisons below see only the bits set by
    // this test.
    ASSERT_EQ(zek_setup_get_aud_insert_key(work(), 1, 0), 0u);
    key(F(1));
    // Channel An sits at bit n + 2: A1 is bit 3, A8 is bit 10, A9 is bit 11 and A16 is bit 18.
    EXPECT_EQ(zek_setup_get_aud_insert_key(work(), 1, 0), 1u << 3); // A1
    // The redraw bit is again the row plus 2: row 9 marks bit 11.
    EXPECT_NE(dsp()->base_data.audio.audio_main_flg & (1u << 11), 0u);
    key(F(8));
    EXPECT_EQ(zek_setup_get_aud_insert_key(work(), 1, 0), (1u << 3) | (1u << 10)); // A8
    // F9 steps through function pages 0, 1, 2 and back to 0. The same F1 to F8 mean A1 to A8 on
    // page 0 and A9 to A16 on page 1.
    key(F(9));
    EXPECT_EQ(keycode_stupmod_get_setup_function_page(), 1);
    EXPECT_EQ(disp_get_func(), 126u);
    key(F(1)); // A9
    key(F(8)); // A16
    EXPECT_EQ(zek_setup_get_aud_insert_key(work(), 1, 0), (1u << 3) | (1u << 10) | (1u << 11) | (1u << 18));
    key(F(8)); // A16 off again
    EXPECT_EQ(zek_setup_get_aud_insert_key(work(), 1, 0), (1u << 3) | (1u << 10) | (1u << 11));
    key(F(9));
    EXPECT_EQ(keycode_stupmod_get_setup_function_page(), 2);
    for (int f = 1; f <= 7; ++f)
        key(F(f)); // nothing on function page 2 but F8
    EXPECT_EQ(zek_setup_get_aud_insert_key(work(), 1, 0), (1u << 3) | (1u << 10) | (1u << 11));
    // On function page 2, F8 empties the whole insert key at once, whichever function page its
    // channels were set on.
    key(F(8));
    EXPECT_EQ(zek_setup_get_aud_insert_key(work(), 1, 0), 0u);
    key(F(9));
    EXPECT_EQ(keycode_stupmod_get_setup_function_page(), 0);
    key(K_ALL_STOP);
    EXPECT_EQ(zek_setup_get_aud_insert_key(work(), 1, 0), 0u);
    // The default entry of F1 on page 1 is left alone.
    EXPECT_EQ(zek_setup_get_aud_insert_key(work(), 0, 0), 1u << 3);
}

TEST_F(SetupPages, AudioInsertKeyHoldingEightChannelsRefusesAnotherAndAcceptsRemoving)
{
    open_page(2);
    to_row(9);
    for (int f = 1; f <= 8; ++f)
        key(F(f)); // A1-A8
    // Eight bits from bit 3 up to bit 10, that is 0x7F8.
    const uint32_t a1_a8 = 0xFFu << 3;
    ASSERT_EQ(zek_setup_get_aud_insert_key(work(), 1, 0), a1_a8);
    key(F(9));
    key(F(1)); // A9 refused
    EXPECT_EQ(zek_setup_get_aud_insert_key(work(), 1, 0), a1_a8);
    // Two presses are needed to get from function page 1 through page 2 back to page 0, where F1
    // means A1 again.
    key(F(9));
    key(F(9));
    key(F(1)); // A1 removed
    EXPECT_EQ(zek_setup_get_aud_insert_key(work(), 1, 0), a1_a8 & ~(1u << 3));
    key(F(9));
    key(F(1)); // now A9 fits
    // Seven channels were left after the removal, so A9 becomes the eighth and is accepted. The
    // limit counts the channels held and does not depend on which ones they are.
    EXPECT_EQ(zek_setup_get_aud_insert_key(work(), 1, 0), (a1_a8 & ~(1u << 3)) | (1u << 11));
}

TEST_F(SetupPages, AudioInsertKeysConfirmSendsNothing)
{
    open_page(2);
    // Rows run nine to a key page, so page 3, F9 is row 2 * 9 + 8 = 26 and is read back below as
    // (2, 8).
    key(K_END); // page 3, F9
    key(F(2));
    key(K_RET);
    EXPECT_TRUE(sent(0x2007).empty());
    // The confirm did take effect: A2, bit 4, is in the current record although no setup message
    // went out.
    EXPECT_EQ(zek_setup_get_aud_insert_key(cur(), 2, 8), 1u << 4);
}

// ---- page 3: switcher control ------------------------------------------------------------

TEST_F(SetupPages, SwitcherRows)
{
    // Rows 4 and 5 are missing because F9 changes their function page, which check_row does not
    // expect; they are tested separately below. The cue-up walk starts at 72, the value F1 sets.
    const ItemRow rows[] = {
        {0, [](auto *r) { return r->swer_ctrl.control; }, {1, 2, 0, 3, 4, 5, -1, -1, -1}, {0, 3, 4, 5, 1, 2, 0}, 2},
        {1, [](auto *r) { return r->swer_ctrl.monitoring; }, {0, 1, 2, 3, 4, -1, -1, -1, -1}, {0, 1, 2, 3, 4, 0}, 3},
        {2, [](auto *r) { return r->swer_ctrl.pb_cueup_xpt; }, {72, 0, -1, -1, -1, -1, -1, -1, -1}, {72, 0, 72}, 4},
        {3, [](auto *r) { return r->swer_ctrl.used_region; }, {1, 2, 3, 0, -1, -1, -1, -1, -1}, {0, 1, 2, 3, 0}, 5},
        {6, [](auto *r) { return r->swer_ctrl.sshot_data_transfer; }, {1, 0, -1, -1, -1, -1, -1, -1, -1}, {0, 1, 0}, 8},
        {7, [](auto *r) { return r->swer_ctrl.auto_effect_data; }, {1, 0, -1, -1, -1, -1, -1, -1, -1}, {0, 1, 0}, 9},
        {8, [](auto *r) { return r->swer_ctrl.avideo_process_data; }, {1, 0, -1, -1, -1, -1, -1, -1, -1}, {0, 1, 0},
         10},
    };
    open_page(3);
    for (const ItemRow &r : rows) {
        to_row(r.row);
        check_row(
            *this, r, [&](uint16_t k) { key(k); }, [&] { return dsp()->base_data.swer.sw_main_flg; },
            [&] { dsp()->base_data.swer.sw_main_flg = 0; });
    }
    EXPECT_TRUE(sent(0x2007).empty());
}

TEST_F(SetupPages, SwitcherControlAllStopCyclesInItsOwnOrder)
{
    // ENABLE, EVT ONLY, PVW BUS+EVT, XPT DSBL, DISABLE, PVW BUS ONLY, ENABLE.
    open_page(3);
    // Starts with the value found on opening the page, before any key is pressed, so six presses
    // give seven entries.
    std::vector<int> seen = {work()->swer_ctrl.control};
    for (int i = 0; i < 6; ++i) {
        key(K_ALL_STOP);
        seen.push_back(work()->swer_ctrl.control);
    }
    // The cycle does not follow the numbers: ENABLE is 0, EVT ONLY 3, PVW BUS+EVT 4, XPT DSBL 5,
    // DISABLE 1 and PVW BUS ONLY 2.
    EXPECT_EQ(seen, (std::vector<int>{0, 3, 4, 5, 1, 2, 0}));
    // A damaged value starts again at ENABLE.
    work()->swer_ctrl.control = 9;
    // 9 is not in the cycle, so the press cannot step on from it and falls back to 0.
    key(K_ALL_STOP);
    EXPECT_EQ(work()->swer_ctrl.control, 0);
}

TEST_F(SetupPages, CueUpCrosspointAllStopSwitchesBetweenBlackAndRecorder)
{
    open_page(3);
    to_row(2);
    // A crosspoint that is neither of the two ALL STOP values. The first press goes to 0, and only
    // the next one reaches 72.
    work()->swer_ctrl.pb_cueup_xpt = 5;
    key(K_ALL_STOP);
    EXPECT_EQ(zek_setup_get_swer_pb_cueup_xpt(work()), 0);
    key(K_ALL_STOP);
    EXPECT_EQ(zek_setup_get_swer_pb_cueup_xpt(work()), 72);
}

TEST_F(SetupPages, PreviewBusUsesTwoFunctionPages)
{
    open_page(3);
    to_row(4);
    for (int f = 1; f <= 8; ++f) {
        key(F(f));
        // On function page 0 the value is the key number less one, so F8 leaves 7, the last value
        // this page can set.
        EXPECT_EQ(work()->swer_ctrl.used_pvwbus, f - 1);
    }
    // ALL STOP from 7 to 8 shows AUX8-AUX12.
    key(K_ALL_STOP);
    EXPECT_EQ(work()->swer_ctrl.used_pvwbus, 8);
    // The function page follows the value: 8 is set by a key of page 1, so ALL STOP turns the page
    // without F9.
    EXPECT_EQ(keycode_stupmod_get_setup_function_page(), 1);
    EXPECT_EQ(disp_get_func(), 105u);
    for (int v = 9; v <= 12; ++v) {
        key(K_ALL_STOP);
        EXPECT_EQ(work()->swer_ctrl.used_pvwbus, v);
        EXPECT_EQ(keycode_stupmod_get_setup_function_page(), 1);
    }
    key(K_ALL_STOP);
    // 12 is the last value, and the step from it wraps to 0 and returns to function page 0.
    EXPECT_EQ(work()->swer_ctrl.used_pvwbus, 0);
    EXPECT_EQ(keycode_stupmod_get_setup_function_page(), 0);
    EXPECT_EQ(disp_get_func(), 104u);
    key(F(9));
    ASSERT_EQ(keycode_stupmod_get_setup_function_page(), 1);
    // Value set by F1 to F8 on function page 1, with -1 for a key that does nothing: F2 sets 8 and
    // F6 sets 12.
    const int page1[8] = {-1, 8, 9, 10, 11, 12, -1, -1};
    for (int f = 1; f <= 8; ++f) {
        // 3 is a value that no key of this function page sets, so an idle key is told apart from
        // one that writes.
        work()->swer_ctrl.used_pvwbus = 3;
        key(F(f));
        EXPECT_EQ(work()->swer_ctrl.used_pvwbus, page1[f - 1] < 0 ? 3 : page1[f - 1]) << "F" << f;
    }
    key(F(9));
    EXPECT_EQ(keycode_stupmod_get_setup_function_page(), 0);
}

TEST_F(SetupPages, ActiveRegionsToggleByFunctionPage)
{
    open_page(3);
    to_row(5);
    key(F(1));
    key(F(4));
    // Each key toggles one bit: F1 is bit 0 and F4 is bit 3, together 0x9.
    EXPECT_EQ(zek_setup_get_active_region(work()), 0x9u); // M/E1, P/P
    EXPECT_NE(dsp()->base_data.swer.sw_main_flg & (1u << 7), 0u);
    for (int f = 5; f <= 7; ++f)
        key(F(f));
    // There is no single value to step on this row, so ALL STOP, like F5 to F7 before it, must
    // leave the bits as they are.
    key(K_ALL_STOP);
    EXPECT_EQ(zek_setup_get_active_region(work()), 0x9u);
    key(F(1));
    EXPECT_EQ(zek_setup_get_active_region(work()), 0x8u);
    key(F(8)); // clear all
    EXPECT_EQ(zek_setup_get_active_region(work()), 0u);
    // On the second function page the same keys toggle bits 4 to 11, so F1 is now USER1 at bit 4
    // and F8 is USER8 at bit 11 instead of clear all.
    key(F(9));
    EXPECT_EQ(disp_get_func(), 107u);
    key(F(1)); // USER1
    key(F(8)); // USER8
    EXPECT_EQ(zek_setup_get_active_region(work()), (1u << 4) | (1u << 11));
    key(F(8));
    EXPECT_EQ(zek_setup_get_active_region(work()), 1u << 4);
}

TEST_F(SetupPages, SwitcherConfirmSendsItsItemsAndJudgesFullEE)
{
    open_page(3);
    key(F(5)); // control 4
    to_row(3);
    key(F(3)); // region 3
    to_row(4);
    key(F(6)); // preview bus 5
    key(K_RET);
    // Both message ids are collected in one list, because the test also checks that the full EE
    // message comes after the setup items.
    std::vector<link_kit::Link::Pip> p = pips();
    std::vector<std::pair<uint16_t, Bytes>> got;
    for (const auto &m : p)
        if (m.aid == 0x2007 || m.aid == 0x2008)
            got.push_back({m.aid, m.data});
    // The two monitoring items go out with their unchanged value 1, and the mixer's 0x8131 is sent
    // from this page too. The mixer control 0x8130 is not.
    std::vector<std::pair<uint16_t, Bytes>> want = {
        {0x2007, {0x81, 0x20, 4}}, {0x2007, {0x81, 0x21, 1}}, {0x2007, {0x81, 0x22, 3}},
        {0x2007, {0x81, 0x23, 5}}, {0x2007, {0x81, 0x31, 1}},
        // Neither monitoring is on the recorder: full EE off for the recorder (0 as 73).
        {0x2008, {0x80, 0x07, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x02, 0x00}},
    };
    EXPECT_EQ(got, want);
    EXPECT_EQ(cur()->swer_ctrl.control, 4);
}

TEST_F(SetupPages, SwitcherMonitoringOnTheRecorderTakesTheMixerAlong)
{
    // PVW BUS on entry, RECORDER on RET: both become RECORDER and both are sent.
    open_page(3);
    to_row(1);
    ASSERT_EQ(work()->swer_ctrl.monitoring, 1);
    key(F(1));
    EXPECT_EQ(keycode_stupmod_get_setup_monitoring(), 1);
    // The flag is raised as soon as RECORDER is chosen, but the mixer is changed only by RET. RET
    // and F10 both clear the flag.
    EXPECT_EQ(keycode_stupmod_get_setup_monitoring_flag(), 1);
    key(K_RET);
    EXPECT_EQ(cur()->swer_ctrl.monitoring, 0);
    EXPECT_EQ(cur()->mixer_ctrl.monitoring, 0);
    std::vector<Bytes> s = sent(0x2007);
    EXPECT_NE(std::find(s.begin(), s.end(), Bytes{0x81, 0x21, 0}), s.end());
    EXPECT_NE(std::find(s.begin(), s.end(), Bytes{0x81, 0x31, 0}), s.end());
    EXPECT_EQ(keycode_stupmod_get_setup_monitoring_flag(), 0);

    // RECORDER on entry: the mixer keeps its monitoring.
    cur()->mixer_ctrl.monitoring = 2;
    open_page(3);
    to_row(1);
    // Leaving RECORDER and coming back makes the choice again, which shows that the value on entry
    // decides whether the mixer follows.
    key(F(3));
    key(F(1));
    key(K_RET);
    EXPECT_EQ(cur()->swer_ctrl.monitoring, 0);
    EXPECT_EQ(cur()->mixer_ctrl.monitoring, 2);
    s = sent(0x2007);
    EXPECT_NE(std::find(s.begin(), s.end(), Bytes{0x81, 0x31, 2}), s.end());
    // With the switcher on the recorder, the mixer being off it is not enough for full EE off.
    EXPECT_TRUE(sent(0x2008).empty());
}

TEST_F(SetupPages, CancelDropsTheRememberedMonitoring)
{
    open_page(3);
    to_row(1);
    key(F(1));
    // F10 abandons the page, so neither monitoring in the current record moves from 1.
    key(F(10));
    EXPECT_EQ(keycode_stupmod_get_setup_monitoring_flag(), 0);
    EXPECT_EQ(cur()->swer_ctrl.monitoring, 1);
    EXPECT_EQ(cur()->mixer_ctrl.monitoring, 1);
}

// ---- page 4: mixer control -------------------------------------------------------------------

TEST_F(SetupPages, MixerRows)
{
    // The same keys and the same ALL STOP order as the first three rows of the switcher page.
    const ItemRow rows[] = {
        {0, [](auto *r) { return r->mixer_ctrl.control; }, {1, 2, 0, 3, 4, 5, -1, -1, -1}, {0, 3, 4, 5, 1, 2, 0}, 2},
        {1, [](auto *r) { return r->mixer_ctrl.monitoring; }, {0, 1, 2, 3, 4, -1, -1, -1, -1}, {0, 1, 2, 3, 4, 0}, 3},
        {2, [](auto *r) { return r->mixer_ctrl.pb_cueup_xpt; }, {72, 0, -1, -1, -1, -1, -1, -1, -1}, {72, 0, 72}, 4},
    };
    open_page(4);
    for (const ItemRow &r : rows) {
        to_row(r.row);
        check_row(
            *this, r, [&](uint16_t k) { key(k); }, [&] { return dsp()->base_data.mixer.mx_main_flg; },
            [&] { dsp()->base_data.mixer.mx_main_flg = 0; });
    }
    EXPECT_TRUE(sent(0x2007).empty());
}

TEST_F(SetupPages, MixerConfirmMirrorsTheRecorderMonitoringAndSends)
{
    key(K_MIXER_CTRL);
    key(F(2)); // control PVW BUS ONLY
    to_row(1);
    key(F(1)); // RECORDER
    key(K_RET);
    EXPECT_EQ(cur()->mixer_ctrl.monitoring, 0);
    EXPECT_EQ(cur()->swer_ctrl.monitoring, 0);
    // The page's own two items come first, then the switcher monitoring that was taken along. The
    // switcher control 0x8120 is not sent.
    EXPECT_EQ(setup_subs(), (std::vector<uint16_t>{0x8130, 0x8131, 0x8121}));

    // A mixer monitoring that was already on the recorder leaves the switcher alone.
    cur()->swer_ctrl.monitoring = 3;
    cur()->mixer_ctrl.monitoring = 0;
    open_page(4);
    to_row(1);
    key(F(3));
    // Back on RECORDER after a detour through 2. The entry value was RECORDER, so the switcher
    // keeps its 3.
    key(F(1));
    key(K_RET);
    EXPECT_EQ(cur()->swer_ctrl.monitoring, 3);
    EXPECT_EQ(sent(0x2008).size(), 0u);

    // Both off the recorder: full EE off follows.
    open_page(4);
    to_row(1);
    // The switcher is still at 3, so setting the mixer to 4 puts both off the recorder.
    key(F(5)); // RECORDER2 counts as off the recorder
    key(K_RET);
    std::vector<Bytes> ee = sent(0x2008);
    ASSERT_EQ(ee.size(), 1u);
    EXPECT_EQ(sub(ee[0]), 0x8007);
}

// ---- page 5: superimpose ----------------------------------------------------------------------

class SetupSuper : public SetupPages {
protected:
    void SetUp() override
    {
        SetupPages::SetUp();
        // open_page takes the main-page key and not the page number: the superimpose page is
        // behind F6.
        open_page(6);
        // Drops whatever was sent while the page was opened, so that supers() starts from nothing.
        link.sent();
    }
    // The superimpose messages sent since the last call.
    std::vector<Bytes> supers()
    {
        std::vector<Bytes> out;
        for (const Bytes &b : sent(0x2007))
            if (sub(b) == 0x8140)
                out.push_back(b);
        return out;
    }
    // The expected message is built from a record: sub-code 0x8140, the mode, then six item bytes.
    // start_up is left out because it is never part of this message.
    static Bytes super_msg(int mode, const _ZEK_SETUP_DATA *r)
    {
        const _ZEK_SETUP_SUPER_IMPOSE &s = r->super_impose;
        return {0x81, 0x40, uint8_t(mode), s.character_type, s.vertical_position, s.horizontal_position,
                s.cut_in_display, s.timecode_display, s.recorder_ee_delay};
    }
};

TEST_F(SetupSuper, RowsAndEveryChangeShownAtOnce)
{
    // Rows 2, 3 and 6 take typed numbers. On them F1 alone sets a fixed value, 1, 5 and 0, and ALL
    // STOP does nothing.
    const ItemRow rows[] = {
        {0, [](auto *r) { return r->super_impose.start_up; }, {1, 0, -1, -1, -1, -1, -1, -1, -1}, {0, 1, 0}, 2},
        {1, [](auto *r) { return r->super_impose.character_type; }, {0, 1, 2, 3, 4, 5, 6, 7, -1},
         {0, 1, 2, 3, 4, 5, 6, 7, 0}, 3},
        {2, [](auto *r) { return r->super_impose.vertical_position; }, {1, -1, -1, -1, -1, -1, -1, -1, -1}, {}, 4},
        {3, [](auto *r) { return r->super_impose.horizontal_position; }, {5, -1, -1, -1, -1, -1, -1, -1, -1}, {}, 5},
        {4, [](auto *r) { return r->super_impose.cut_in_display; }, {1, 0, -1, -1, -1, -1, -1, -1, -1}, {0, 1, 0}, 6},
        {5, [](auto *r) { return r->super_impose.timecode_display; }, {0, 1, 2, 3, 4, 5, -1, -1, -1},
         {0, 1, 2, 3, 4, 5, 0}, 7},
        {6, [](auto *r) { return r->super_impose.recorder_ee_delay; }, {0, -1, -1, -1, -1, -1, -1, -1, -1}, {}, 8},
    };
    for (const ItemRow &r : rows) {
        SCOPED_TRACE(r.row);
        to_row(r.row);
        link.sent();
        // Every key that sets the item sends it with mode 1, except start up.
        int sets = 0;
        for (int v : r.fkeys)
            sets += v >= 0;
        check_row(
            *this, r, [&](uint16_t k) { key(k); }, [&] { return dsp()->base_data.super.super_main_flg; },
            [&] { dsp()->base_data.super.super_main_flg = 0; });
        std::vector<Bytes> s = supers();
        if (r.row == 0) {
            EXPECT_TRUE(s.empty());
            continue;
        }
        // A lower bound, since check_row presses more keys after the function keys. For the
        // character type, sets is 8.
        EXPECT_GE(s.size(), size_t(sets));
        for (const Bytes &b : s)
            EXPECT_EQ(b[2], 1);
        ASSERT_FALSE(s.empty());
        // Each message carries all six items, so the last one must match the working record as it
        // now stands.
        EXPECT_EQ(s.back(), super_msg(1, work()));
    }
}

TEST_F(SetupSuper, F3OnVerticalPositionDoesNothing)
{
    to_row(2);
    key(F(3));
    EXPECT_EQ(work()->super_impose.vertical_position, 1);
    EXPECT_TRUE(supers().empty());
}

TEST_F(SetupSuper, NumbersEnteredOnTheNumberRows)
{
    // value is what the field holds after the entry. For a refused entry that is the value left by
    // the line before it, so the order of the table matters.
    struct Row {
        int row;
        const char *digits;
        bool minus;
        bool stored;
        int value;
    };
    // The accepted ranges are 1 to 30 on row 2, 1 to 9 on row 3 and 0 to 9 on row 6. On row 6 the
    // entry -5 is refused and the 0 stored just before it stays.
    const Row rows[] = {
        {2, "31", false, false, 1}, {2, "0", false, false, 1},  {2, "30", false, true, 30}, {2, "15", false, true, 15},
        {3, "10", false, false, 5}, {3, "0", false, false, 5},  {3, "9", false, true, 9},   {3, "1", false, true, 1},
        {6, "10", false, false, 0}, {6, "9", false, true, 9},   {6, "0", false, true, 0},   {6, "5", true, false, 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << "row " << r.row << " " << (r.minus ? "-" : "") << r.digits);
        to_row(r.row);
        link.sent();
        // A refused number stays in the scratch pad, so it has to be cleared before the next
        // digits are typed.
        key(K_CLEAR);
        type_number(r.digits);
        if (r.minus)
            key(K_MINUS);
        key(K_ENTER);
        EXPECT_EQ(keycode_stupmod_get_setup_position(), r.row); // the cursor stays
        const uint8_t *field = r.row == 2   ? &work()->super_impose.vertical_position
                               : r.row == 3 ? &work()->super_impose.horizontal_position
                                            : &work()->super_impose.recorder_ee_delay;
        EXPECT_EQ(*field, r.value);
        if (r.stored) {
            // An accepted number empties the pad and sends exactly one preview of the new state.
            EXPECT_EQ(scrpad_get_cnt(pad()), 0);
            EXPECT_EQ(supers(), (std::vector<Bytes>{super_msg(1, work())}));
        } else {
            EXPECT_EQ(scrpad_get_scr_err_stat(pad()), 1);
            EXPECT_EQ(disp_get_cur_info()->dlg_info.err, 2u); // "ENTRY ERROR, OUT OF RANGE"
            EXPECT_NE(scrpad_get_cnt(pad()), 0);
            EXPECT_TRUE(supers().empty());
        }
    }
}

TEST_F(SetupSuper, EnterWithoutANumberMovesTheCursor)
{
    to_row(2);
    // With an empty pad ENTER acts as a cursor key and goes from row 2 to row 3.
    key(K_ENTER);
    EXPECT_EQ(keycode_stupmod_get_setup_position(), 3);
    // On the rows without a number, digits do not stop the cursor either.
    to_row(1);
    type_number("3");
    key(K_ENTER2);
    EXPECT_EQ(keycode_stupmod_get_setup_position(), 2);
    EXPECT_EQ(work()->super_impose.character_type, 0);
    EXPECT_TRUE(supers().empty());
}

TEST_F(SetupSuper, EnterExeRefusesOutsideTheNumberRows)
{
    to_row(1);
    type_number("3");
    // Called directly, because the ENTER key would only move the cursor on this row. The result -1
    // tells the caller that the number was not taken.
    EXPECT_EQ(keycode_stupmod_enter_exe(), -1);
    EXPECT_EQ(work()->super_impose.character_type, 0);
}

TEST_F(SetupSuper, CancelRestoresThePanelsSuperimposedDisplay)
{
    cur()->super_impose.character_type = 4;
    // SetUp already has the page open, so it is cancelled and opened again for the working record
    // to start from the new character type 4.
    keycode_stupmod_cancel_exe();
    open_page(6);
    to_row(1);
    key(F(3));
    to_row(3);
    type_number("8");
    key(K_ENTER);
    // Discards the previews sent by the two edits, leaving only what F10 sends.
    link.sent();
    key(F(10));
    // The previews have changed what is displayed, so cancelling sends the current record once
    // more, this time in mode 3.
    EXPECT_EQ(supers(), (std::vector<Bytes>{super_msg(3, cur())}));
    EXPECT_EQ(cur()->super_impose.character_type, 4);
    EXPECT_TRUE(same_record(work(), cur()));
    EXPECT_EQ(keycode_stupmod_get_funcmod(), 0);
}

TEST_F(SetupSuper, ConfirmSendsTheNewValuesWithMode3)
{
    to_row(5);
    key(F(4));
    // Drops the preview sent by F4, so the comparison sees the confirm message alone.
    link.sent();
    key(K_RET);
    EXPECT_EQ(supers(), (std::vector<Bytes>{super_msg(3, cur())}));
    EXPECT_EQ(cur()->super_impose.timecode_display, 3);
}

// ---- page 7: effects-processor control ----------------------------------------------------------

TEST_F(SetupPages, EffectsProcessorControl)
{
    // F2 is idle here: F1 sets 1 and F3 sets 0.
    const ItemRow row = {0, [](auto *r) { return r->vqe_ctrl.control; }, {1, -1, 0, -1, -1, -1, -1, -1, -1}, {0, 1, 0},
                         2};
    open_page(7);
    check_row(
        *this, row, [&](uint16_t k) { key(k); }, [&] { return dsp()->base_data.vqe.vqe_main_flg; },
        [&] { dsp()->base_data.vqe.vqe_main_flg = 0; });
    // check_row ends with the item at 0, so it is set to 1 again to give the confirm a changed
    // value to send.
    key(F(1));
    EXPECT_TRUE(sent(0x2007).empty());
    key(K_RET);
    EXPECT_EQ(sent(0x2007), (std::vector<Bytes>{{0x81, 0x50, 1}}));
    EXPECT_EQ(cur()->vqe_ctrl.control, 1);
}

// ---- keys without a meaning ------------------------------------------------------------------------

TEST_F(SetupPages, KeysWithoutAMeaningChangeNothingOnAnyPage)
{
    const uint16_t junk[] = {0x1000, 0x1234, 0x125F, K_STORE, K_LEFT, K_RIGHT, K_LEFT_END, K_RIGHT_END, F(9)};
    // The audio page behind F2 is not in the list; F9, one of the junk keys, turns its function
    // page.
    for (int fkey : {1, 3, 4, 6, 7}) {
        for (int row = 0; row <= setup_last_row_for(fkey); ++row) {
            keycode_set_cons_mode(CONS_MODE_DM);
            open_page(fkey);
            to_row(row);
            if (fkey == 3 && (row == 4 || row == 5))
                continue; // F9 switches the function page there
            // A copy of the record and not a pointer, since work() refers to the data the keys
            // would change.
            _ZEK_SETUP_DATA before = *work();
            int page = keycode_stupmod_get_funcmod();
            link.sent();
            for (uint16_t k : junk)
                key(k);
            EXPECT_TRUE(same_record(work(), &before)) << "page key F" << fkey << " row " << row;
            EXPECT_EQ(keycode_stupmod_get_funcmod(), page);
            EXPECT_EQ(keycode_stupmod_get_setup_position(), row);
            EXPECT_TRUE(sent(0x2007).empty());
            key(F(10));
        }
    }
}

} // namespace
