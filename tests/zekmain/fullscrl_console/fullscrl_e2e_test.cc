// The full-screen scroll search on the real road: procsim plays the panel
// through the real Varnix and sends the keys and the shuttle; the editor
// code runs in this process. FULL SCRL tells the panel the dial is off, a
// typed edit number moves the view, and a found edit puts the panel's dial
// back from shuttle into jog.
#include "tests/zekmain/support/console_stack.h"

#include <algorithm>
#include <vector>

#include "tests/zekmain/support/key_console_kit.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/list_operation/lo.h"

namespace {

using editor_stack::Bytes;

class FullScrlEndToEnd : public console_stack::Console {
protected:
    void SetUp() override
    {
        Console::SetUp();
        fullscrl_reset();
    }
    void TearDown() override
    {
        if (keycode_get_cons_mode() == CONS_MODE_FULLSCRL)
            fullscrl_ret();
        fullscrl_reset();
        Console::TearDown();
    }
    void store_edits(int n)
    {
        for (int i = 1; i <= n; ++i) {
            DC_DATA dc{};
            lm_kit::make_cut(&dc, static_cast<uint16_t>(i), lm_kit::kT0 + i * 20 * lm_kit::kSec);
            ASSERT_EQ(lm_storeEdit(list_.l, &dc, LM_EDITNO_LAST), 0);
        }
    }
    static uint16_t view_edit() { return lo_CvtPosNum(disp_dm_get_scrl_data()->edtpos); }
    // Waits for an editor message of aid whose data begins with prefix. The
    // wait hands over the messages it holds: the predicate reads those and
    // never asks the simulator again while it waits.
    bool wait_sent(uint16_t aid, const Bytes &prefix)
    {
        return wait_editor([&](const std::vector<editor_stack::EditorMsg> &msgs) {
            for (const editor_stack::EditorMsg &m : msgs)
                if (m.aid == aid && m.data.size() >= prefix.size() &&
                    std::equal(prefix.begin(), prefix.end(), m.data.begin()))
                    return true;
            return false;
        });
    }
};

TEST_F(FullScrlEndToEnd, NumberSearchAndShuttle)
{
    store_edits(20);
    disp_scroll_area(SCROLL_TYPE_ON);
    keycode_dmmod_recall();
    ASSERT_TRUE(key(0x105C)) << vlog(); // F10 FULL SCRL
    ASSERT_TRUE(pump([] { return keycode_get_cons_mode() == CONS_MODE_FULLSCRL; })) << vlog();
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_SCRL_SRCH);
    ASSERT_TRUE(wait_sent(0x2003, {0x80, 0x00, 0x00})) << vlog();

    // 1, 5, ENTER: the view moves to edit 15.
    for (uint16_t k : {key_console_kit::kDigit[1], key_console_kit::kDigit[5], uint16_t(0x102A)})
        ASSERT_TRUE(key(k)) << vlog();
    ASSERT_TRUE(pump([] { return view_edit() == 15; })) << vlog();
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_RCL_EDIT_NO);

    // The panel's dial to shuttle: a found edit puts it back into jog.
    ASSERT_TRUE(send(0x2003, {0x80, 0x00, 18}));
    ASSERT_TRUE(pump([] { return fullscrl_get_dial_mode() == FULLSCRL_DIAL_SHTL; })) << vlog();

    // F3 (lowest number) finds edit 1 and puts the dial back into jog.
    ASSERT_TRUE(key(0x1055));
    ASSERT_TRUE(pump([] { return view_edit() == 1; })) << vlog();
    ASSERT_TRUE(wait_sent(0x2003, {0x80, 0x00, 17})) << vlog();
    EXPECT_EQ(fullscrl_get_dial_mode(), FULLSCRL_DIAL_JOG);

    // RET: back to the DM console.
    ASSERT_TRUE(key(0x100F));
    ASSERT_TRUE(pump([] { return keycode_get_cons_mode() == CONS_MODE_DM; })) << vlog();
    EXPECT_EQ(keycode_get_dlg_mode(), 0);
}

} // namespace
