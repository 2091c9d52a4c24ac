// The editor's start-up reads against the simulator's default panel through
// the real Varnix: the editing keyboard's running condition is answered,
// so the editor's wait for the panel can end.
#include <gtest/gtest.h>

#include "tests/zekmain/support/editor_stack.h"
#include "zekmain/netif/init_read.h"
#include "zekmain/system/zek_sys.h"

namespace {

class PanelStartUpAnswers : public editor_stack::Road {};

TEST_F(PanelStartUpAnswers, KeyboardRunningConditionIsAnswered)
{
    g_zek_init_step = 0;
    init_read_clear_bits();
    g_zek_kbd_status = 0;
    g_zek_kbd_id = 0;
    testing::internal::CaptureStderr();
    initRead();
    bool answered = pump([] { return (g_zek_pnlstatus_bit & 0xCu) == 0xCu; });
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(answered) << vlog();
    EXPECT_EQ(g_zek_kbd_status, 1); // connected
    EXPECT_EQ(g_zek_kbd_id, 1);
}

} // namespace
