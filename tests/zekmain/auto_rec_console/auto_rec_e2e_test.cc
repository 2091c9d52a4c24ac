// Auto record end to end on loopback: procsim playing the panel, the real
// Varnix between them, and the editor's code on a real editor link; the run
// advances through the editor's own internal pipe, and procsim answers each
// burst with the messages the test scripts.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/procsim/plays_autoedit.h"
#include "tests/zekmain/support/ax_kit.h"
#include "tests/zekmain/support/editor_stack.h"
#include "tests/zekmain/support/lm_kit.h"
#include "zekmain/auto_rec_console/auto_rec_console.h"
#include "zekmain/auto_rec_console/auto_rec_console_local.h"
#include "zekmain/auto_rec_console/auto_rec_log.h"
#include "zekmain/ax_console/ax_console.h"
#include "zekmain/ax_console/ax_console_local.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_const_reg.h"
#include "zekmain/edit_console/keycode_vproc.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/edit_console/keycode_swvp.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"
#include "zekmain/edit_console/keycode_sync_time.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/edit_console/keycode_rclseg.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"

namespace {

using procsim::Bytes;

// Drives an auto record of three cuts from the range dialog to the return to the normal console
// mode. SetUp() stores the edits and readies a recorder and a player, start() confirms the range,
// and run() then goes edit by edit: wait for the burst, let the player answer, wait for the mark.
// pump() keeps the editor working during the waits, so nothing moves on between them.
class AutoRecEndToEnd : public editor_stack::Road {
protected:
    void SetUp() override
    {
        editor_stack::Road::SetUp();
        // The consoles keep their state outside the fixture, so it is reset both here and in
        // TearDown(); otherwise one test would start with the run of another.
        ax_console_reset();
        auto_rec_reset();
        edl_set_edit_str_dm(nullptr);
        // The list operations, the mark count in marked() among them, work on this list from here
        // on.
        lo_intUseEdl(list_.l);
        for (auto [id, port] : {std::pair<uint32_t, uint8_t>{LOGID_R, 0}, {LOGID_P1, 1}}) {
            assign(id, port);
            // The recorder is assigned as LOGID_R, but its ready status is given under LOGID_R1;
            // the player uses the same id for both.
            status(id == LOGID_R ? uint32_t(LOGID_R1) : id, ax_kit::kReady);
        }
        zek_auxsetup_set_reel_name(aux(), "RL00", 0);
        zek_auxsetup_set_reel_name(aux(), "RL01", 1);
        // The directory is made before the log that goes into it.
        root().mkdirs("/data/LOG/AUTOREC");
        auto_rec_make_log((data_dir() + "LOG/AUTOREC/").c_str());
        DC_DATA work{};
        for (uint16_t n = 1; n <= 3; ++n) {
            // The edits are placed at kT0, kT0 + 20 s and kT0 + 40 s, with a length argument of 10
            // s, so they do not touch.
            lm_kit::make_cut(&work, n, auto_ex_kit::kT0 + (n - 1) * 20 * auto_ex_kit::kSec, 10 * auto_ex_kit::kSec);
            ASSERT_EQ(lm_storeEdit(list_.l, &work, LM_EDITNO_LAST), 0);
        }
        keycode_set_cons_mode(CONS_MODE_DM);
    }
    void TearDown() override
    {
        // Detaches the list before list_ is destroyed with the fixture, so that no pointer to it
        // is left behind.
        lo_intUseEdl(nullptr);
        edl_set_edit_str_dm(nullptr);
        ax_console_reset();
        auto_rec_reset();
        // The base goes last, in reverse of SetUp(), because the resets above may still need what
        // it set up.
        editor_stack::Road::TearDown();
    }
    // The range dialog holding edits 1-3, confirmed with ENTER on its
    // first-edit step and again on its last-edit step.
    void start()
    {
        edl_get_edit_num_data()->start = 1;
        edl_get_edit_num_data()->end = 3;
        // Mode and step together choose what ENTER does. The first ENTER only moves on to the
        // last-edit step, which the check between the two calls confirms; the second starts the
        // run.
        keycode_set_dlg_mode(DLG_MODE_AUTO_REC);
        keycode_set_dlg_step(DLG_STEP_AUTO_REC_START);
        keycode_dlgmod_auto_rec_editnum_ENTER();
        ASSERT_EQ(keycode_get_dlg_step(), DLG_STEP_AUTO_REC_END);
        keycode_dlgmod_auto_rec_editnum_ENTER();
    }
    // Counts over the whole run and not since the last call, which is why run() waits for at least
    // n bursts at edit n.
    size_t bursts() { return procsim::autoedit_bursts(editor_msgs()); }
    // Asks for the number of unmarked edits in the range n to n; zero means that edit n has its
    // mark.
    bool marked(uint16_t n) { return lo_GetNoRecMarkCount(n, n) == 0; }
    std::string log_text()
    {
        // Read as binary, so that the line ends can be compared as written. A log that cannot be
        // opened gives an empty string.
        std::ifstream f(data_dir() + "LOG/AUTOREC/" + AUTO_REC_LOG_NAME, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // Runs the three edits, each answered by its script.
    void run(procsim::AutoEditPlayer &player)
    {
        start();
        for (uint16_t n = 1; n <= 3; ++n) {
            SCOPED_TRACE(n);
            // The answer must not go out before the burst it belongs to, so the burst is awaited
            // first.
            ASSERT_TRUE(pump([&] { return bursts() >= n; })) << "burst " << n;
            ASSERT_TRUE(player.answer_next(testsupport::kWaitMs));
            // The mark shows that the editor has taken in the result; only then does the loop look
            // for the next burst.
            ASSERT_TRUE(pump([&] { return marked(n); })) << "mark " << n;
        }
        // The last mark can come before the run has wound up, so the return of the console mode is
        // awaited separately.
        ASSERT_TRUE(pump([&] { return keycode_get_cons_mode() == CONS_MODE_DM; }));
    }

    lm_kit::List list_{512};
};

TEST_F(AutoRecEndToEnd, ThreeEditsThreeBurstsThreeMarks)
{
    // One inner list per edit, in order; answer_next() uses up one list for each burst.
    procsim::AutoEditPlayer player(*sim, {{procsim::autoedit_result(0, 0)},
                                          {procsim::autoedit_result(0, 0)},
                                          {procsim::autoedit_result(0, 0)}});
    run(player);
    // run() is content with three or more bursts, so this is the check that would catch an extra
    // one.
    EXPECT_EQ(bursts(), 3u);
    for (uint16_t n = 1; n <= 3; ++n)
        EXPECT_TRUE(marked(n)) << n;
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(disp_get_popup_type(), 0u);
}

TEST_F(AutoRecEndToEnd, SyncGradeDownDuringEditTwoIsLogged)
{
    // A bit set of three words with only bit 1 on, sent along with error 5.
    const uint32_t p1[3] = {1u << 1, 0, 0};
    procsim::AutoEditPlayer player(*sim, {{procsim::autoedit_result(0, 0)},
                                          {procsim::autoedit_error(5, p1), procsim::autoedit_result(0, 0)},
                                          {procsim::autoedit_result(0, 0)}});
    run(player);
    // The whole log is compared: one line for edit 0002, and none for edits 1 and 3.
    EXPECT_EQ(log_text(), "NOT SYNCHRONIZE  0002\r\n");
    // A run with a log entry ends with the log popup, where the run without errors above ends with
    // popup type 0.
    EXPECT_EQ(disp_get_popup_type(), UINT(AUTO_REC_LOG_POPUP_TYPE));
}

} // namespace
