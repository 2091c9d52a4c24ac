// The key-assignment console on the real road: procsim plays the panel
// through the real Varnix; the editor code runs in this process. INIT, the
// second row and ASSIGN KEY open the console; a key pressed becomes the
// target, ENTER sends its new function to the panel, and RET returns to the
// initial-settings console with the assignment in force.
#include "tests/zekmain/support/console_stack.h"

#include <vector>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/system/zek_sys.h"

namespace {

using editor_stack::Bytes;

constexpr uint8_t kTarget = 0x10;

class AssignKeyEndToEnd : public console_stack::Console {
protected:
    void SetUp() override
    {
        Console::SetUp();
        kbd_ = g_zek_kbd_id;
        g_zek_kbd_id = 0;
        saved_ = zek_init_get_cur_init_data()->Key_Data;
    }
    void TearDown() override
    {
        zek_init_get_cur_init_data()->Key_Data = saved_;
        g_zek_kbd_id = kbd_;
        keycode_initmod_init();
        keycode_set_cons_mode(CONS_MODE_DM);
        keycode_init_dlg();
        Console::TearDown();
    }
    // A key of keyboard 0 as the panel sends it: state 0 and its key number.
    bool press(uint16_t code, uint8_t keynum) { return send(0x2001, {uint8_t(code >> 8), uint8_t(code), 0, 0, keynum}); }
    int kbd_ = 0;
    ZEK_INIT_KEY saved_{};
};

TEST_F(AssignKeyEndToEnd, AssignmentReachesThePanelAndRetReturnsToTheInitialSettings)
{
    ASSERT_TRUE(key(0x1081)); // INIT
    ASSERT_TRUE(key(0x105C)); // F10: the second row
    ASSERT_TRUE(key(0x1055)); // F3: ASSIGN KEY
    ASSERT_TRUE(pump([] { return keycode_get_cons_mode() == CONS_MODE_ASSIGNKEY; })) << vlog();
    EXPECT_EQ(keycode_initmod_get_funcmod(), INIT_FUNC_MODE_ASSIGN_KEY);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_ASSIGN_KEY);

    // The target key, then ENTER (a console key of keyboard 0): the first
    // function of SYSTEM, "+", on key 0x10 of state 0.
    ASSERT_TRUE(press(0x1234, kTarget));
    ASSERT_TRUE(press(0x102A, 0x53));
    const Bytes want = {0x80, 0x02, 0, 0, 1, kTarget, 0x10, 0x50};
    EXPECT_TRUE(pump([&] {
        for (const Bytes &b : sent(0x2007, {0x80, 0x02}))
            if (b == want)
                return true;
        return false;
    })) << vlog();

    // RET (a console key): back to the initial-settings console's main page.
    ASSERT_TRUE(press(0x100F, 0x53));
    ASSERT_TRUE(pump([] { return keycode_get_cons_mode() != CONS_MODE_ASSIGNKEY; })) << vlog();
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_INITIAL);
    EXPECT_EQ(keycode_initmod_get_funcmod(), INIT_FUNC_MODE_SELECT_PARAM);
    EXPECT_EQ(zek_init_get_key_data(zek_init_get_cur_init_data(), 0, 0, kTarget), 0x1050);
}

} // namespace
