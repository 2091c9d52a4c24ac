// Sync play and FRAME BUMP on the real road: procsim plays the panel through
// the real Varnix; the editor code runs in this process. SYNC PLAY sends the
// run, ALL STOP stops it, and the panel's sync-play end answer with the
// devices' bump offsets opens FRAME BUMP with those offsets; re-basing on a
// player and leaving the dialog go as the operator's keys say.
#include "tests/zekmain/support/console_stack.h"

#include <map>
#include <vector>

#include "tests/procsim/plays_editor.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/key_common/src_mon_sel.h"

namespace {

using editor_stack::Bytes;
using editor_stack::EditorMsg;

constexpr int32_t kSec = auto_ex_kit::kSec;
constexpr int32_t kT0 = auto_ex_kit::kT0;
constexpr uint16_t kP1 = 0x101F, kPlusR = 0x109E, kSyncPlay = 0x1095, kAllStop = 0x1039, kRet = 0x100F;
constexpr uint8_t kReady = 3;

class SyncPlayEndToEnd : public console_stack::Console {
protected:
    void SetUp() override
    {
        Console::SetUp();
        keycode_set_syncplay_init();
    }
    void TearDown() override
    {
        keycode_init_dlg();
        keycode_set_syncplay_init();
        Console::TearDown();
    }
    // The stored offsets of R and P1-P12 that hold one.
    static std::map<int, int32_t> offsets()
    {
        std::map<int, int32_t> m;
        for (int id = 0; id <= 12; ++id)
            if (sync_play_get_dur(id) != SYNC_PLAY_NO_OFFSET)
                m[id] = sync_play_get_dur(id);
        return m;
    }
    // How many AID 0x2006 messages equal to data procsim received.
    size_t count(const Bytes &data) const
    {
        size_t n = 0;
        for (const EditorMsg &m : editor_msgs())
            n += m.aid == 0x2006 && m.data == data;
        return n;
    }
};

TEST_F(SyncPlayEndToEnd, EndAnswerOpensFrameBumpAndRebasingMovesTheReference)
{
    // The panel's frame bump left R where it was and P1 four fields on.
    procsim::set_sync_play_offsets(*sim, {{73, 0}, {1, 4}});
    // A cut from P1 to R, both ready.
    assign(LOGID_R, 0);
    status(LOGID_R1, kReady);
    assign(LOGID_P1, 1);
    status(LOGID_P1, kReady);
    dm_set_fromsrc(dm(), LOGID_P1);
    in(LOGID_R, kT0);
    dur(LOGID_R, 10 * kSec);
    in(LOGID_P1, kT0 + 10 * kSec);
    // P1, then R added: both play, R is monitored.
    ASSERT_TRUE(key(kP1));
    ASSERT_TRUE(key(kPlusR));
    ASSERT_TRUE(pump([] { return mon_sel_get_mondata() == int32_t(LOGID_R); })) << vlog();

    ASSERT_TRUE(key(kSyncPlay));
    ASSERT_TRUE(pump([] {
        return keycode_get_cons_mode() == CONS_MODE_AUTOEXEC && keycode_get_dlg_mode() == DLG_MODE_SYNC_PLAY;
    })) << "console " << keycode_get_cons_mode() << " dialog " << keycode_get_dlg_mode() << "\n"
        << vlog();
    ASSERT_TRUE(wait_editor([](const std::vector<EditorMsg> &m) {
        for (const EditorMsg &e : m)
            if (e.aid == 0x2006 && e.data == Bytes{0x80, 0x01})
                return true;
        return false;
    })) << vlog();
    EXPECT_TRUE(offsets().empty());

    // ALL STOP: the editor asks the panel to stop; the panel's end answer
    // carries the offsets.
    ASSERT_TRUE(key(kAllStop));
    ASSERT_TRUE(pump([] { return keycode_get_dlg_mode() == DLG_MODE_FRAME_BUMP; }))
        << "console " << keycode_get_cons_mode() << " dialog " << keycode_get_dlg_mode() << "\n"
        << vlog();
    ASSERT_TRUE(pump_until_sent(0x2006, {0x80, 0x03, 0x03})) << vlog();
    EXPECT_EQ(count({0x80, 0x03, 0x03}), 1u);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(offsets(), (std::map<int, int32_t>{{0, 0}, {1, 4}}));

    // Re-based on P1.
    ASSERT_TRUE(key(kP1));
    EXPECT_TRUE(pump([] { return sync_play_get_dur(1) == 0; })) << vlog();
    EXPECT_EQ(offsets(), (std::map<int, int32_t>{{0, -4}, {1, 0}}));
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_FRAME_BUMP);

    // Leaving FRAME BUMP ends the sync play on the panel, once.
    ASSERT_EQ(count({0x80, 0x07}), 0u);
    ASSERT_TRUE(key(kRet));
    EXPECT_TRUE(pump([] { return keycode_get_dlg_mode() == 0; })) << vlog();
    EXPECT_TRUE(wait_editor([](const std::vector<EditorMsg> &m) {
        for (const EditorMsg &e : m)
            if (e.aid == 0x2006 && e.data == Bytes{0x80, 0x07})
                return true;
        return false;
    })) << vlog();
    EXPECT_EQ(count({0x80, 0x07}), 1u);
}

} // namespace
