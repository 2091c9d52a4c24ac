// The auto record console on a list of the test's own: counting, the
// edit-by-edit search stepping on the internal key 0xF001, one burst per
// edit, marks after each end answer, errors that continue or end the run,
// the log and its pop-up, pauses and the progress display.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tests/zekmain/support/ax_kit.h"
#include "tests/zekmain/support/auto_rec_kit.h"
#include "tests/zekmain/support/lm_kit.h"
#include "zekmain/auto_rec_console/auto_rec_log.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_event_int.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_logid.h"

namespace {

using namespace auto_rec_kit;

class AutoRec : public Fixture {
protected:
    AutoRec()
    {
        lo_intUseEdl(list_.l);
        // R on port 0 and P1 on port 1, both ready.
        device(LOGID_R, 0);
        device(LOGID_P1, 1);
        // The reels of the list's edits are mounted.
        zek_auxsetup_set_reel_name(aux(), "RL00", 0);
        zek_auxsetup_set_reel_name(aux(), "RL01", 1);
        root().mkdirs("/data/LOG/AUTOREC");
        auto_rec_make_log((data_dir() + "LOG/AUTOREC/").c_str());
    }
    ~AutoRec() override { lo_intUseEdl(nullptr); }

    // Gives the id a port and a ready device.
    static void device(uint32_t id, uint8_t port)
    {
        assign(id, port);
        status(id == LOGID_R ? uint32_t(LOGID_R1) : id, ax_kit::kReady);
    }

    // Cut edits with the numbers given, ten seconds apart on the recorder.
    void edits(std::initializer_list<uint16_t> nums)
    {
        int32_t k = 0;
        for (uint16_t n : nums) {
            lm_kit::make_cut(&work_, n, auto_ex_kit::kT0 + k * 20 * auto_ex_kit::kSec, 10 * auto_ex_kit::kSec);
            ASSERT_EQ(lm_storeEdit(list_.l, &work_, LM_EDITNO_LAST), 0) << n;
            ++k;
        }
    }
    // The range dialog holding first and last, confirmed with ENTER on its
    // first-edit step and again on its last-edit step.
    void start(uint16_t first, uint16_t last)
    {
        edl_get_edit_num_data()->start = first;
        edl_get_edit_num_data()->end = last;
        keycode_set_dlg_mode(DLG_MODE_AUTO_REC);
        keycode_set_dlg_step(DLG_STEP_AUTO_REC_START);
        keycode_dlgmod_auto_rec_editnum_ENTER();
        ASSERT_EQ(keycode_get_dlg_step(), DLG_STEP_AUTO_REC_END);
        keycode_dlgmod_auto_rec_editnum_ENTER();
    }
    // Runs the console on the internal keys it posts until it posts none.
    int pump()
    {
        int n = 0;
        for (int guard = 0; guard < 200; ++guard) {
            std::vector<uint16_t> keys = posted_keys();
            if (keys.empty())
                break;
            for (uint16_t k : keys) {
                if (keycode_get_cons_mode() == CONS_MODE_AUTOREC)
                    keycode_auto_rec_mod(k, keycode_get_dlg_mode(), 0);
                ++n;
            }
        }
        return n;
    }
    // Bursts sent: start messages of an auto-edit plan.
    int bursts()
    {
        int n = 0;
        for (const auto &p : pips())
            if (p.aid == 0x2006 && p.data.size() >= 2 && p.data[0] == 0x80 && p.data[1] == 0x00)
                ++n;
        return n;
    }
    bool marked(uint16_t n) { return lo_GetNoRecMarkCount(n, n) == 0; }
    std::string log_text()
    {
        std::ifstream f(data_dir() + "LOG/AUTOREC/" + AUTO_REC_LOG_NAME, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    lm_kit::List list_{512};
    DC_DATA work_{};
};

TEST_F(AutoRec, ThreeUnrecordedEditsAreRecordedOneByOne)
{
    edits({1, 2, 3});
    start(1, 3);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_AUTOREC);
    pump();
    EXPECT_EQ(auto_rec_get_total_edit(), 3);
    EXPECT_EQ(err_text(), "");
    for (uint16_t n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_AUTO_REC_EXEC);
        EXPECT_EQ(ax_mode(), uint32_t(DLG_MODE_AUTO_REC));
        EXPECT_EQ(bursts(), 1);
        EXPECT_EQ(dm_get_editnum(edl_get_edit_str_data()->pDm), n);
        EXPECT_EQ(auto_rec_get_proc_edit(), n); // processed + 1
        answer(result(0, 0));
        EXPECT_TRUE(marked(n));
        pump();
    }
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(dm_recall_get_last_rec_edtnum(), 3);
    EXPECT_EQ(disp_get_popup_type(), 0u); // an empty log opens nothing
}

TEST_F(AutoRec, SyncErrorOfEditTwoIsLoggedAndThePopUpOpensAtTheEnd)
{
    edits({1, 2, 3});
    start(1, 3);
    pump();
    answer(result(0, 0));
    pump();
    ASSERT_EQ(dm_get_editnum(edl_get_edit_str_data()->pDm), 2);
    answer(result(3, 5, bitmap({1})));
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_AUTOREC); // the run goes on
    EXPECT_EQ(err_text(), "SYNC GRADE DOWN, ");
    EXPECT_EQ(dlg().ctrl, 1);
    answer(result(0, 0));
    pump();
    answer(result(0, 0));
    pump();
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(log_text(), "NOT SYNCHRONIZE  0002\r\n");
    EXPECT_EQ(disp_get_popup_type(), UINT(AUTO_REC_LOG_POPUP_TYPE));
}

TEST_F(AutoRec, RangeWhollyRecordedEndsAtOnce)
{
    edits({1, 2});
    lo_ModRecMark(1, 2, 1);
    start(1, 2);
    pump();
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(bursts(), 0);
    EXPECT_EQ(disp_get_popup_type(), 0u);
}

TEST_F(AutoRec, RecordedEditsOfTheRangeArePassedOver)
{
    edits({1, 2, 3});
    lo_ModRecMarkOn(2);
    start(1, 3);
    pump();
    EXPECT_EQ(auto_rec_get_total_edit(), 2);
    EXPECT_EQ(dm_get_editnum(edl_get_edit_str_data()->pDm), 1);
    answer(result(0, 0));
    pump();
    EXPECT_EQ(dm_get_editnum(edl_get_edit_str_data()->pDm), 3);
    answer(result(0, 0));
    pump();
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
}

TEST_F(AutoRec, F1WhileRecordingMakesTheNextEditWait)
{
    edits({1, 2});
    start(1, 2);
    pump();
    EXPECT_EQ(bursts(), 1); // edit 1
    keycode_auto_rec_mod(0x1053, DLG_MODE_AUTO_REC, 0); // F1
    answer(result(0, 0));
    pump();
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_AUTO_REC_PAUSE);
    EXPECT_EQ(bursts(), 0);
    // F1 again continues with edit 2.
    keycode_auto_rec_mod(0x1053, DLG_MODE_AUTO_REC, 0);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_AUTO_REC_EXEC);
    EXPECT_EQ(bursts(), 1);
}

// An edit paused for the operator whose reel is unmounted before "F1":
// it waits for its reel, and the reel dialog returns to this console, not
// to a preview an earlier dialog had left behind.
TEST_F(AutoRec, ContinueOnAnUnmountedReelWaitsForTheReelInThisConsole)
{
    edits({1, 2});
    start(1, 2);
    pump();
    ASSERT_EQ(bursts(), 1); // edit 1
    keycode_auto_rec_mod(0x1053, DLG_MODE_AUTO_REC, 0); // F1 while edit 1 records
    answer(result(0, 0));
    pump();
    ASSERT_EQ(keycode_get_dlg_step(), DLG_STEP_AUTO_REC_PAUSE);
    ASSERT_EQ(dm_get_editnum(dm()), 2);
    drct_set_reel_set_dlg(DLG_MODE_MS_PVW, DLG_STEP_IN);
    dm_set_reel(dm(), LOGID_UNMNT1, reinterpret_cast<const uint8_t *>("XX01"));
    keycode_auto_rec_mod(0x1053, DLG_MODE_AUTO_REC, 0); // F1: continue
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_AUTO_REC_UNMNT);
    EXPECT_EQ(bursts(), 0);
    int mode = -1, step = -1;
    drct_set_reel_get_dlg(&mode, &step);
    EXPECT_EQ(mode, DLG_MODE_AUTO_REC);
    EXPECT_EQ(step, 0);
    EXPECT_EQ(keycode_get_dlg_src(), DLG_SRC_INIT);
    EXPECT_EQ(disp_get_func(), UINT(DISP_FUNC_KEY_AUTO_REC_CONTINUE));
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_AUTOREC);
}

TEST_F(AutoRec, AllStopWhileRecordingAsksThePanelToStop)
{
    edits({1, 2});
    start(1, 2);
    pump();
    keycode_auto_rec_mod(0x1039, DLG_MODE_AUTO_REC, 0);
    EXPECT_EQ(stop_reasons(), std::vector<int>{0});
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_AUTOREC);
    answer(result(2, 0));
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_FALSE(marked(1));
}

TEST_F(AutoRec, ErrorThatEndsTheRunKeepsRecordedEdits)
{
    edits({1, 2, 3});
    start(1, 3);
    pump();
    answer(result(0, 0));
    pump();
    answer(result(3, 2, bitmap({1})));
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(err_text(), "DEVICE ERROR, ");
    EXPECT_TRUE(marked(1));
    EXPECT_FALSE(marked(2));
}

TEST_F(AutoRec, ErrorEightIsHandledAsEnd)
{
    edits({1});
    start(1, 1);
    pump();
    answer(result(3, 8, bitmap({})));
    EXPECT_TRUE(marked(1));
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
}

TEST_F(AutoRec, AllStopWhileCountingEndsTheRun)
{
    edits({1});
    start(1, 1);
    keycode_auto_rec_mod(0x1039, DLG_MODE_AUTO_REC, 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(bursts(), 0);
}

TEST_F(AutoRec, RangeBoundsZeroAndTenThousandMeanFirstAndLast)
{
    edits({4, 5, 6});
    edl_get_edit_num_data()->start = 0;
    edl_get_edit_num_data()->end = 10000;
    EXPECT_EQ(auto_rec_first_pos(), 0);
    EXPECT_EQ(auto_rec_last_pos(), 2);
    EXPECT_EQ(auto_rec_num_pos(5), 1);
}

TEST_F(AutoRec, ContinuousCheckRows)
{
    struct Row {
        uint8_t cont;
        uint8_t emd;
        uint8_t eff;
        uint8_t from;
        int want;
    };
    const Row rows[] = {
        {0, 1, 1, 1, 1}, {0, 3, 1, 1, 0}, {0, 1, 6, 1, 0}, {0, 1, 1, 13, 0},
        {0, 1, 1, 62, 0}, {0, 1, 1, 20, 0}, {0, 1, 1, 69, 0}, {0, 1, 1, 21, 1}, {1, 3, 6, 13, 1},
    };
    for (const Row &r : rows) {
        zek_init_set_cont_rec(init(), r.cont);
        auto d = lm_kit::cut_dc(1);
        d->emd.type = r.emd;
        d->bkg.eff_typ = r.eff;
        d->bkg.aroll.id = r.from;
        EXPECT_EQ(auto_rec_chk_continuous(d.get()), r.want)
            << int(r.cont) << " " << int(r.emd) << " " << int(r.eff) << " " << int(r.from);
    }
}

TEST_F(AutoRec, PreCueTargetsArePlayersAndRecordersOnVtrPorts)
{
    struct Row {
        uint32_t id;
        int want;
    };
    device(5, 5);
    device(13, 13);
    const Row rows[] = {{1, 1}, {5, 1}, {7, 0}, {13, 0}, {62, 0}, {72, 0}};
    for (const Row &r : rows)
        EXPECT_EQ(pre_cueup_chk_trgt(r.id), r.want) << r.id;
}


TEST_F(AutoRec, SkipRecPassesAnUnmountedReelOverUntilTheSearchWraps)
{
    zek_init_set_skip_rec(init(), 1);
    lm_kit::make_cut(&work_, 1, auto_ex_kit::kT0, 10 * auto_ex_kit::kSec);
    std::snprintf(work_.bkg.aroll.reel, sizeof(work_.bkg.aroll.reel), "XX01");
    ASSERT_EQ(lm_storeEdit(list_.l, &work_, LM_EDITNO_LAST), 0);
    lm_kit::make_cut(&work_, 2, auto_ex_kit::kT0 + 20 * auto_ex_kit::kSec, 10 * auto_ex_kit::kSec);
    ASSERT_EQ(lm_storeEdit(list_.l, &work_, LM_EDITNO_LAST), 0);
    start(1, 2);
    pump();
    // Edit 1 is passed over on the first pass; edit 2 records.
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_AUTO_REC_EXEC);
    EXPECT_EQ(dm_get_editnum(edl_get_edit_str_data()->pDm), 2);
    answer(result(0, 0));
    pump();
    // The search wrapped: edit 1 is taken and waits for its reel.
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_AUTO_REC_UNMNT);
    EXPECT_EQ(dm_get_editnum(dm()), 1);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_AUTOREC);
    EXPECT_EQ(disp_get_func(), UINT(DISP_FUNC_KEY_AUTO_REC_CONTINUE));
    // "ALL STOP" ends the run and keeps edit 2 recorded.
    keycode_auto_rec_mod(0x1039, DLG_MODE_AUTO_REC, 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_TRUE(marked(2));
    EXPECT_FALSE(marked(1));
}

TEST_F(AutoRec, WithoutSkipRecAnUnmountedReelWaitsAtOnce)
{
    lm_kit::make_cut(&work_, 1, auto_ex_kit::kT0, 10 * auto_ex_kit::kSec);
    std::snprintf(work_.bkg.aroll.reel, sizeof(work_.bkg.aroll.reel), "XX01");
    ASSERT_EQ(lm_storeEdit(list_.l, &work_, LM_EDITNO_LAST), 0);
    start(1, 1);
    pump();
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_AUTO_REC_UNMNT);
    EXPECT_EQ(bursts(), 0);
    // F1 skips it; the search wraps and finds it again.
    keycode_set_dlg_mode(DLG_MODE_AUTO_REC);
    keycode_auto_rec_mod(0x1053, DLG_MODE_AUTO_REC, 0);
    pump();
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_AUTO_REC_UNMNT);
}

TEST_F(AutoRec, NonStopBoundaryOutsideANonStopRecordOnlyRedraws)
{
    edits({1, 2});
    start(1, 2);
    pump();
    answer(Bytes{0x80, 0x05, 5});
    EXPECT_FALSE(marked(1));
    EXPECT_EQ(auto_rec_get_proc_edit(), 1);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_AUTO_REC_EXEC);
}

TEST_F(AutoRec, RecordOffInConsoleFiveEndsInTheEditConsole)
{
    edits({1, 2});
    start(1, 2);
    pump();
    answer(result(1, 0));
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
}


TEST_F(AutoRec, PreCueUpCuesAtMostThreeFollowingEditsAndNotTheRecordingOnesPlayers)
{
    zek_init_set_pre_cueup_mod(init(), 1);
    // Edits 1-5 from P1-P5, each on its own VTR port with its reel mounted.
    for (uint16_t n = 1; n <= 5; ++n) {
        device(n, uint8_t(n));
        char reel[8];
        std::snprintf(reel, sizeof(reel), "RL%02u", unsigned(n));
        zek_auxsetup_set_reel_name(aux(), reel, n);
        lm_kit::make_cut(&work_, n, auto_ex_kit::kT0 + (n - 1) * 20 * auto_ex_kit::kSec, 10 * auto_ex_kit::kSec);
        work_.bkg.aroll.id = uint8_t(n);
        std::snprintf(work_.bkg.aroll.reel, sizeof(work_.bkg.aroll.reel), "%s", reel);
        ASSERT_EQ(lm_storeEdit(list_.l, &work_, LM_EDITNO_LAST), 0);
    }
    start(1, 5);
    pump();
    ASSERT_EQ(keycode_get_dlg_step(), DLG_STEP_AUTO_REC_EXEC);
    std::vector<int> cued;
    for (const auto &p : pips())
        if (p.aid == 0x2008 && p.data.size() >= 2 && p.data[0] == 0x80 && p.data[1] == 0x00)
            for (size_t i = 2; i + 6 <= p.data.size(); i += 6)
                cued.push_back(p.data[i]);
    std::sort(cued.begin(), cued.end());
    EXPECT_EQ(cued, (std::vector<int>{2, 3, 4}));
}


TEST_F(AutoRec, NonStopRunOfTwoEditsIsRecordedInOnePass)
{
    zek_init_set_nonstop_rec(init(), 1);
    // Two edits that follow each other on the recorder and on the player.
    for (uint16_t n = 1; n <= 2; ++n) {
        lm_kit::make_cut(&work_, n, auto_ex_kit::kT0 + (n - 1) * 10 * auto_ex_kit::kSec, 10 * auto_ex_kit::kSec);
        work_.bkg.aroll.time.in += (n - 1) * 10 * auto_ex_kit::kSec;
        work_.bkg.aroll.time.out += (n - 1) * 10 * auto_ex_kit::kSec;
        ASSERT_EQ(lm_storeEdit(list_.l, &work_, LM_EDITNO_LAST), 0);
    }
    start(1, 2);
    pump();
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_NS_REC_EXEC);
    // One non-stop burst (its start message 0x800A), no single-edit burst.
    int ns_starts = 0, starts = 0;
    for (const auto &p : pips()) {
        if (p.aid != 0x2006 || p.data.size() < 2 || p.data[0] != 0x80)
            continue;
        ns_starts += p.data[1] == 0x0A;
        starts += p.data[1] == 0x00;
    }
    EXPECT_EQ(ns_starts, 1);
    EXPECT_EQ(starts, 0);
    // The panel reports the boundary after edit 1, then the end of the run.
    answer(Bytes{0x80, 0x05, 5});
    EXPECT_TRUE(marked(1));
    EXPECT_EQ(auto_rec_get_proc_edit(), 2);
    EXPECT_EQ(dm_get_editnum(edl_get_edit_str_data()->pDm), 2);
    answer(result(0, 0));
    pump();
    EXPECT_TRUE(marked(2));
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
}

// A non-stop run that plays from the recorder's reel (its recorder in
// position used) keeps every recorder out of the pre-cue-up of the edits
// after it. Here the run records onto P5 from the recorder's reel; of the
// edit after it, recorded from P1 onto every recorder with a port (R1, R2),
// only P1 is cued.
TEST_F(AutoRec, PreCueUpAfterANonStopRunFromTheRecorderLeavesTheRecordersAlone)
{
    zek_init_set_nonstop_rec(init(), 1);
    zek_init_set_pre_cueup_mod(init(), 1);
    device(5, 5);
    device(LOGID_R2, 2);
    zek_auxsetup_set_reel_name(aux(), "RL05", 5);
    // Edits 1 and 2 follow each other on P5 and on the recorder's reel; edit
    // 3 starts a minute later, from P1 onto R.
    for (uint16_t n = 1; n <= 3; ++n) {
        const int32_t at = (n - 1) * 10 * auto_ex_kit::kSec + (n == 3 ? 60 * auto_ex_kit::kSec : 0);
        lm_kit::make_cut(&work_, n, auto_ex_kit::kT0 + at, 10 * auto_ex_kit::kSec);
        work_.bkg.aroll.time.in += at;
        work_.bkg.aroll.time.out += at;
        if (n < 3) {
            std::snprintf(work_.bkg.rec.reel, sizeof(work_.bkg.rec.reel), "RL05");
            work_.bkg.rec.id = 5;
            std::snprintf(work_.bkg.aroll.reel, sizeof(work_.bkg.aroll.reel), "RL00");
            work_.bkg.aroll.id = 0;
        }
        ASSERT_EQ(lm_storeEdit(list_.l, &work_, LM_EDITNO_LAST), 0);
    }
    start(1, 3);
    pump();
    ASSERT_EQ(keycode_get_dlg_step(), DLG_STEP_NS_REC_EXEC);
    std::vector<int> cued;
    for (const auto &p : pips())
        if (p.aid == 0x2008 && p.data.size() >= 2 && p.data[0] == 0x80 && p.data[1] == 0x00)
            for (size_t i = 2; i + 6 <= p.data.size(); i += 6)
                cued.push_back(p.data[i]);
    EXPECT_EQ(cued, std::vector<int>{1});
}

} // namespace
