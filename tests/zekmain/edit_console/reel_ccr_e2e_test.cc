// The colour correctors of a reel on the real road: procsim plays the panel
// and the switcher's two colour correctors through the real Varnix; the
// editor code runs in this process. A learn keeps the switcher's settings
// with the reel, a corrector without valid data gives "CANNOT READ DATA",
// and a recall hands the DM's settings back to the switcher.
#include "tests/zekmain/support/console_stack.h"

#include <string>
#include <vector>

#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/edit_console/keycode_event_int.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/ktr_if/zek_ktr.h"

namespace {

using editor_stack::Bytes;

constexpr uint16_t kEnter = 0x102A;
constexpr uint16_t kRet = 0x100F;
constexpr uint16_t kF1 = 0x1053;

class CcrEndToEnd : public console_stack::Console {
protected:
    void SetUp() override
    {
        Console::SetUp();
        g_zek_ktr_editor_enable = 1;
        zek_setup_set_swer_control(setup(), 0);
        zek_auxsetup_set_reel_name(aux(), "0001", LOGID_P1);
        dm_clr_all_ccrdata(dm());
    }
    void TearDown() override
    {
        txtpad_end();
        keycode_init_dlg();
        g_zek_ktr_editor_enable = 0;
        Console::TearDown();
    }
    static Bytes settings(uint8_t first, uint8_t fill)
    {
        Bytes s(REEL_CCR_CTL_SIZE, fill);
        s[0] = first;
        return s;
    }
    // REEL on P1, then CCR1 (0) or CCR2 (1).
    static void open_ccr(int ch)
    {
        reel_dlg_init(LOGID_P1);
        keycode_dlgmod_Reel(ch == 0 ? 0x00B7 : 0x00B8);
    }
};

TEST_F(CcrEndToEnd, LearnKeepsTheSwitcherSettingsAndRecallGivesThemBack)
{
    const Bytes held = settings(0x11, 0x5A);
    procsim::set_switcher_colour_corrector(*sim, 1, held);
    open_ccr(1);
    ASSERT_EQ(keycode_get_dlg_mode(), DLG_MODE_REEL_CCR);
    ASSERT_EQ(keycode_get_dlg_step(), DLG_STEP_REEL_CCR_LRN);
    ASSERT_TRUE(key(kEnter)) << vlog();
    ASSERT_TRUE(pump([] { return keycode_get_dlg_step() == DLG_STEP_REEL_CCR_SEL; })) << vlog();
    ASSERT_TRUE(pump_until_sent(0x200A, {0x00, 0x01, 0x01})) << vlog();
    EXPECT_EQ(sent(0x200A, {0x00, 0x01}), (std::vector<Bytes>{{0x00, 0x01, 0x01}}));
    ASSERT_EQ(dm_chk_ccr_valid(dm(), 1), 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(dm_get_ccr_reel(dm(), 1))), "0001");
    const uint8_t *ctl = dm_get_ccr_ctldata(dm(), 1);
    EXPECT_EQ(Bytes(ctl, ctl + REEL_CCR_CTL_SIZE), held);

    // The DM's settings changed, then RECALL: the switcher holds them.
    dm_get_ccr_ctldata(dm(), 1)[5] = 0xC3;
    ASSERT_TRUE(key(kF1));
    ASSERT_TRUE(pump([] { return keycode_get_dlg_step() == DLG_STEP_REEL_CCR_RCL; })) << vlog();
    ASSERT_TRUE(key(kEnter));
    ASSERT_TRUE(pump([] { return keycode_get_dlg_step() == DLG_STEP_REEL_CCR_SEL; })) << vlog();
    ASSERT_TRUE(wait_editor([](const std::vector<editor_stack::EditorMsg> &v) {
        for (const auto &m : v)
            if (m.aid == 0x200A && m.data.size() > 2 && m.data[0] == 0x80 && m.data[1] == 0x01)
                return true;
        return false;
    })) << vlog();
    EXPECT_EQ(procsim::switcher_colour_corrector(*sim, 1)[5], 0xC3);
}

// A corrector whose settings start with 0 holds no valid data.
TEST_F(CcrEndToEnd, NoValidDataCannotBeRead)
{
    procsim::set_switcher_colour_corrector(*sim, 0, settings(0x00, 0x77));
    open_ccr(0);
    ASSERT_TRUE(key(kEnter)) << vlog();
    // Answered (the request is recorded once answered) and back to the
    // learn step.
    ASSERT_TRUE(pump([&] {
        return !sent(0x200A, {0x00, 0x01}).empty() && keycode_get_dlg_step() == DLG_STEP_REEL_CCR_LRN;
    })) << vlog();
    EXPECT_EQ(dm_chk_ccr_valid(dm(), 0), 0);
    EXPECT_EQ(std::string(disp_common_get_str_error_msg(53)), "CANNOT READ DATA");
    // RET goes back to REEL on the same source.
    ASSERT_TRUE(key(kRet));
    ASSERT_TRUE(pump([] { return keycode_get_dlg_mode() == DLG_MODE_REEL; })) << vlog();
    EXPECT_EQ(reel_get_sel_lgid(), LOGID_P1);
}

} // namespace
