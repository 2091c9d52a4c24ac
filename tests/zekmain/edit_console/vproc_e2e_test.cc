// The video processes on the real road: procsim plays the panel through the
// real Varnix and answers the editor's video-process reads and switcher
// video-process requests; the editor code runs in this process. The adjust
// of a VTR source reads the device, writes each change, and a STORE waits
// for the switcher's values and keeps them with the edit.
#include "tests/zekmain/support/console_stack.h"

#include <vector>

#include "tests/zekmain/support/lm_kit.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_event_int.h"
#include "zekmain/edit_console/keycode_vproc.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/system/zek_sys.h"

namespace {

using editor_stack::Bytes;
using editor_stack::EditorMsg;

constexpr int32_t kSec = auto_ex_kit::kSec;
constexpr int32_t kT0 = auto_ex_kit::kT0;

class VprocEndToEnd : public console_stack::Console {
protected:
    void SetUp() override
    {
        Console::SetUp();
        assign(LOGID_R, 0);
        status(LOGID_R1, 3);
        assign(LOGID_P1, 1);
        status(LOGID_P1, 3);
    }
    void TearDown() override
    {
        g_zek_ktr_editor_enable = 0;
        Console::TearDown();
    }
    bool wait_count(uint16_t aid, const Bytes &prefix, size_t n)
    {
        // The editor handles the keys only while it is pumped.
        return pump([&] { return sent(aid, prefix).size() >= n; });
    }
};

// Group flags (all three groups) and values: video 16000, chroma 15000,
// set-up 3, h 7, sc 99, hue -4, HD Y 23168, Pb 100, Pr 16384, fn 5, sy 6,
// HD set-up -2.
const Bytes kDevice = {0x00, 0x51, 0x3E, 0x80, 0x3A, 0x98, 0x03, 0x07, 0x00, 0x63, 0xFC, 0x5A,
                       0x80, 0x00, 0x64, 0x40, 0x00, 0x00, 0x05, 0x00, 0x06, 0xFF, 0xFE};

TEST_F(VprocEndToEnd, AdjustReadsTheDeviceAndWritesEachChange)
{
    procsim::set_device_video_process(*sim, 1, kDevice);
    mon_sel_set_mondata(LOGID_P1, 1);
    keycode_dmmod_dmc_event();
    keycode_dlgmod_dmc_event(DMK_ENTER);
    ASSERT_EQ(keycode_get_dlg_step(), DLG_STEP_DMC_EVENT_MAIN);
    ASSERT_TRUE(key(DMK_F1)) << vlog();
    ASSERT_TRUE(pump([] { return keycode_get_dlg_step() == DLG_STEP_VPROC_MAIN; })) << vlog();
    // The simulator records a request once it has answered it: the editor
    // may have the answer before the record is there.
    ASSERT_TRUE(wait_count(0x2008, {0x00, 0x0B}, 1)) << vlog();
    EXPECT_EQ(sent(0x2008, {0x00, 0x0B}), (std::vector<Bytes>{{0x00, 0x0B, 0x01}}));
    EXPECT_EQ(dmc_evt_get_mng()->vproc.hdy, 23168);
    EXPECT_EQ(dmc_evt_get_mng()->vproc.hue, -4);

    // RIGHT on HD Y at its maximum sends nothing; the next change, on HD Pb,
    // is the first write the panel receives.
    ASSERT_TRUE(key(DMK_RIGHT));
    ASSERT_TRUE(key(0x103E)); // DOWN
    ASSERT_TRUE(pump([] { return vproc_get_cursor() == 1; })) << vlog();
    ASSERT_TRUE(key(DMK_RIGHT));
    ASSERT_TRUE(wait_count(0x2008, {0x80, 0x0B}, 1)) << vlog();
    std::vector<Bytes> w = sent(0x2008, {0x80, 0x0B});
    ASSERT_EQ(w.size(), 1u);
    ASSERT_EQ(w[0].size(), 26u);
    EXPECT_EQ(w[0][3], 0x00);
    EXPECT_EQ(w[0][4], 0x02);
    EXPECT_EQ(w[0][16], 0x00);
    EXPECT_EQ(w[0][17], 116);

    // ALL UNITY: every item in one write; the device now holds unity.
    ASSERT_TRUE(key(DMK_F9));
    ASSERT_TRUE(wait_count(0x2008, {0x80, 0x0B}, 2)) << vlog();
    w = sent(0x2008, {0x80, 0x0B});
    EXPECT_EQ(w[1][4], 0xFF);
    const Bytes dev = procsim::device_video_process(*sim, 1);
    ASSERT_EQ(dev.size(), 23u);
    EXPECT_EQ(dev[2], 0x40); // video 16384
    EXPECT_EQ(dev[11], 0x40); // HD Y 16384
    EXPECT_EQ(dev[10], 0x00); // hue 0

    // LEARN reads the device again and keeps what it says in the DM.
    ASSERT_TRUE(key(DMK_F2));
    ASSERT_TRUE(key(DMK_ENTER));
    ASSERT_TRUE(pump([] { return dm_chk_vproc(dm_get_cur_dmdata(), LOGID_P1, 0) == 1; })) << vlog();
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_VPROC_MAIN);
    EXPECT_EQ(dm_get_vproc(dm(), LOGID_P1)->video, 16384);
    ASSERT_TRUE(wait_count(0x2008, {0x00, 0x0B}, 2)) << vlog();
    EXPECT_EQ(sent(0x2008, {0x00, 0x0B}).size(), 2u);
}

TEST_F(VprocEndToEnd, StoreKeepsTheSwitcherValues)
{
    g_zek_ktr_editor_enable = 1;
    zek_setup_set_swer_control(setup(), 0);
    zek_setup_set_avideo_process_data(setup(), 1);
    procsim::set_switcher_video_process(*sim, 1, 1, {100, 200, 300, 400, 500});
    dm_set_fromsrc(dm(), LOGID_P1);
    in(LOGID_R, kT0);
    dur(LOGID_R, 10 * kSec);
    in(LOGID_P1, kT0 + 10 * kSec);
    ASSERT_TRUE(key(DMK_STORE)) << vlog();
    ASSERT_TRUE(pump([] { return lo_get_edt_cnt() == 1; })) << vlog();
    ASSERT_TRUE(wait_count(0x200A, {0x00, 0x00}, 1)) << vlog();
    const std::vector<Bytes> req = sent(0x200A, {0x00, 0x00});
    ASSERT_EQ(req.size(), 1u);
    ASSERT_GE(req[0].size(), 5u);
    EXPECT_EQ(req[0][2], 1);
    const DM_DATA *stored = edl_get_edit_str_data()->pDm;
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->swvp[LOGID_P1].valid, 0x3F);
    EXPECT_EQ(stored->swvp[LOGID_P1].v_gain, 100);
    EXPECT_EQ(stored->swvp[LOGID_P1].hue, 500);
}

} // namespace
