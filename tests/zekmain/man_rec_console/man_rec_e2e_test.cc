// The manual record console on the real road: procsim plays the panel
// through the real Varnix; the editor code runs in this process. MAN-R
// starts the recording, REC ON/OFF asks the panel to record and the panel's
// status report decides what the next REC ON/OFF asks for, a channel
// toggled during the recording reaches the panel at once, and ALL STOP
// ends it.
#include "tests/zekmain/support/console_stack.h"

#include <vector>

#include "tests/procsim/plays_editor.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/man_rec_console/man_rec_console.h"

namespace {

using editor_stack::Bytes;
using editor_stack::EditorMsg;

constexpr int32_t kSec = auto_ex_kit::kSec;
constexpr int32_t kT0 = auto_ex_kit::kT0;
constexpr uint16_t kManRec = 0x109B, kRecOnOff = 0x1063, kA3 = 0x114D, kAllStop = 0x1039;
constexpr uint8_t kReady = 3;

class ManRecEndToEnd : public console_stack::Console {
protected:
    void SetUp() override
    {
        Console::SetUp();
        procsim::set_man_rec_reports(*sim, true);
    }
    void TearDown() override
    {
        keycode_set_cons_mode(CONS_MODE_DM);
        keycode_init_dlg();
        man_rec_init_stat();
        Console::TearDown();
    }
    // The data of the AID 0x2006 messages of sub-code sub procsim received.
    std::vector<Bytes> of(uint16_t sub) const { return sent(0x2006, {uint8_t(sub >> 8), uint8_t(sub)}); }
    // Runs the editor until procsim has received the AID 0x2006 message.
    bool arrived(const Bytes &data)
    {
        return pump([&] {
            for (const EditorMsg &e : editor_msgs())
                if (e.aid == 0x2006 && e.data == data)
                    return true;
            return false;
        });
    }
};

TEST_F(ManRecEndToEnd, StatusReportsDecideRecOnOffAndChannelsReachThePanel)
{
    // A cut from P1 to R, both ready, inserting VIDEO and A1.
    assign(LOGID_R, 0);
    status(LOGID_R1, kReady);
    assign(LOGID_P1, 1);
    status(LOGID_P1, kReady);
    dm_set_fromsrc(dm(), LOGID_P1);
    in(LOGID_R, kT0);
    dur(LOGID_R, 10 * kSec);
    in(LOGID_P1, kT0 + 10 * kSec);
    dm()->editmode[0] = 1u << DM_EDITMODE_VIDEO | 1u << DM_EDITMODE_AUDIO1;

    ASSERT_TRUE(key(kManRec));
    ASSERT_TRUE(pump([] { return keycode_get_cons_mode() == CONS_MODE_MANREC; }))
        << "console " << keycode_get_cons_mode() << " dialog " << keycode_get_dlg_mode() << "\n"
        << vlog();
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_MAN_REC);
    ASSERT_EQ(ManRecStatus, 0);

    // Record on; the panel reports the recorder recording.
    ASSERT_TRUE(key(kRecOnOff));
    ASSERT_TRUE(pump([] { return ManRecStatus == 1; })) << vlog();

    // A3 toggled on: insert with VIDEO, A1 and A3 (bits 0, 1 and 3).
    ASSERT_TRUE(key(kA3));
    EXPECT_TRUE(arrived({0x88, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0B}))
        << vlog();
    EXPECT_TRUE(dm_check_editmode(dm(), 5));

    // Recording, so REC ON/OFF now asks for record off; the panel's report
    // clears the state.
    ASSERT_TRUE(key(kRecOnOff));
    ASSERT_TRUE(pump([] { return ManRecStatus == 0; })) << vlog();
    // The run's data went between 0 and 1; then record on and record off.
    ASSERT_TRUE(arrived({0x80, 0x08, 5})) << vlog();
    EXPECT_EQ(of(0x8008), (std::vector<Bytes>{{0x80, 0x08, 0}, {0x80, 0x08, 1}, {0x80, 0x08, 4}, {0x80, 0x08, 5}}));

    // ALL STOP asks for the stop and leaves the console.
    ASSERT_TRUE(key(kAllStop));
    EXPECT_TRUE(pump([] { return keycode_get_cons_mode() == CONS_MODE_DM; })) << vlog();
    EXPECT_TRUE(arrived({0x80, 0x08, 2})) << vlog();
    EXPECT_EQ(keycode_get_dlg_mode(), 0);
}

} // namespace
