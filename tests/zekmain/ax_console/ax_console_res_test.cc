// The auto execution console's handling of the panel's answers: the error
// table, the error and warning bitmaps, record-off out points, stopped
// follow-ups, edit-mode reports, marks and short or malformed answers.
#include <gtest/gtest.h>

#include "tests/zekmain/support/ax_kit.h"
#include "tests/zekmain/support/auto_rec_kit.h"
#include "tests/zekmain/support/lm_kit.h"
#include "zekmain/list_operation/lo.h"

namespace {

using namespace auto_rec_kit;

// Sends byte messages in the panel's format to the auto execution console and checks what they
// leave in global state: console and dialog mode, error line, id bitmaps, edit points and the
// messages sent back. A test typically puts the console into a run with in_exec, passes a message
// to answer and reads the results. The first argument of result picks the outcome: 0 end, 1 record
// off, 2 stopped, 3 error, 6 end of a first-edit record. An outcome can leave the console, so
// loops over several cases call in_exec again for each.
class AxRes : public Fixture {};

// ---- error table ---------------------------------------------------------------

struct ErrRow {
    int code;
    std::initializer_list<uint32_t> ids;
    // The mode of the run matters for code 11, which reads "MEMORY FULL" in a clip record and
    // "DISK FULL" in a preview.
    int dlg_mode;
    const char *text;
    // An ending error returns to the edit console, closes the dialog and beeps; the others leave
    // the run going without a beep.
    bool ends;
    int ctrl;  // dialog control after the answer (-1: not checked)
};

TEST_F(AxRes, ErrorTableRows)
{
    // Codes 0, 1, 4, 5, 0xE1 and 0xE2 let the run continue. The other codes listed end it,
    // including 7 and 0x55, which have no text of their own. Code 10 picks its text by device: id
    // 64 gives the recall text and id 1 the load text.
    const ErrRow rows[] = {
        {0, {}, DLG_MODE_MS_PVW, "SWITCHER NOT READY", false, -1},
        {1, {}, DLG_MODE_MS_PVW, "MIXER COMM ERROR", false, -1},
        {4, {}, DLG_MODE_MS_PVW, "RECORD ERROR", false, -1},
        {5, {1}, DLG_MODE_MS_PVW, "SYNC GRADE DOWN, ", false, 0},
        {0xE1, {1}, DLG_MODE_MS_PVW, "REGISTER FILE TRANSFER ERROR, ", false, 0},
        {0xE2, {1}, DLG_MODE_MS_PVW, "REGISTER IS LOCKED, ", false, 0},
        {2, {1}, DLG_MODE_MS_PVW, "DEVICE ERROR, ", true, -1},
        {3, {1}, DLG_MODE_MS_PVW, "CUEUP ERROR, ", true, -1},
        {6, {1}, DLG_MODE_MS_PVW, "CANNOT CF LEARN, ", true, -1},
        {9, {1}, DLG_MODE_MS_PVW, "REC INHIBIT, ", true, -1},
        {10, {64}, DLG_MODE_MS_PVW, "CANNOT RECALL FILE(S), ", true, -1},
        {10, {1}, DLG_MODE_MS_PVW, "CANNOT LOAD FILE(S), ", true, -1},
        {11, {}, DLG_MODE_CLIP_REC, "MEMORY FULL", true, -1},
        {11, {}, DLG_MODE_MS_PVW, "DISK FULL", true, -1},
        {12, {1}, DLG_MODE_MS_PVW, "CANNOT OPEN FILE, ", true, -1},
        {7, {}, DLG_MODE_MS_PVW, "UNKNOWN ERROR", true, -1},
        {0x55, {}, DLG_MODE_MS_PVW, "UNKNOWN ERROR", true, -1},
    };
    for (const ErrRow &r : rows) {
        SCOPED_TRACE(r.code);
        disp_init_info();
        // Code 5 adds its ids to those already held, so ids from an earlier row have to be cleared
        // first.
        ax_console_clear_err_lgid();
        in_exec(DLG_MODE_MS_PVW, DLG_STEP_IN, r.dlg_mode);
        // Starting from 1 makes the change visible: codes 5, 0xE1 and 0xE2 must bring the control
        // back to 0.
        dlg().ctrl = 1;
        Bytes ans = result(3, uint8_t(r.code), bitmap(r.ids));
        answer(ans);
        EXPECT_EQ(err_text(), r.text);
        EXPECT_EQ(keycode_get_cons_mode(), r.ends ? CONS_MODE_DM : CONS_MODE_AUTOEXEC);
        EXPECT_EQ(dlg().disp_err_beep, r.ends ? 1 : 0);
        if (r.ctrl >= 0) {
            EXPECT_EQ(dlg().ctrl, r.ctrl);
        }
        if (r.ends) {
            EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_INIT);
        }
    }
}

TEST_F(AxRes, CfLearnErrorSetsTheLearnRequest)
{
    // The request is global and could still be set from before, so it is cleared to show that code
    // 6 raises it.
    sys_data_set_cf_lrn_req(0);
    in_exec(DLG_MODE_MS_PVW, DLG_STEP_IN);
    answer(result(3, 6, bitmap({1})));
    EXPECT_EQ(sys_data_get_cf_lrn()->req, 1);
}

// ---- error bitmap --------------------------------------------------------------

TEST_F(AxRes, R1InSingleRecorderEditShowsR)
{
    in_exec(DLG_MODE_MS_PVW, DLG_STEP_IN);
    // Without the multi-recorder flag the edit knows its recorder as plain R, id 0. The panel's
    // R1, id 73, is therefore moved to id 0, both in the console's map and in the dialog's copy,
    // while player id 1 stays as sent.
    dc()->edt_sts &= ~DC_STS_MULTI_REC;
    answer(result(3, 2, bitmap({73, 1})));
    const uint32_t *m = ax_console_get_err_lgid();
    EXPECT_TRUE(has_id(m, 0));
    EXPECT_FALSE(has_id(m, 73));
    EXPECT_TRUE(has_id(m, 1));
    EXPECT_TRUE(has_id(dlg().err_lgid, 0));
    EXPECT_FALSE(has_id(dlg().err_lgid, 73));
    EXPECT_EQ(err_text(), "DEVICE ERROR, ");
}

TEST_F(AxRes, R1InMultiRecorderEditStaysR1)
{
    in_exec(DLG_MODE_MS_PVW, DLG_STEP_IN);
    // With several recorders in the edit, R1 has to stay apart from the others, so id 73 is kept.
    dc()->edt_sts |= DC_STS_MULTI_REC;
    answer(result(3, 2, bitmap({73})));
    EXPECT_TRUE(has_id(ax_console_get_err_lgid(), 73));
    EXPECT_FALSE(has_id(ax_console_get_err_lgid(), 0));
}

TEST_F(AxRes, BitmapRulesByCode)
{
    struct Row {
        uint8_t code;
        std::initializer_list<uint32_t> before;
        std::initializer_list<uint32_t> sent;
        std::initializer_list<uint32_t> after;
    };
    // In the third row id 2 is already held and 1, 13, 62 and 74 arrive; 13 and 62 are filtered
    // out, which leaves 1, 2 and 74. The filter belongs to adding: in the row above it, 62
    // survives a replacement.
    const Row rows[] = {
        {2, {5}, {1}, {1}},            // replaced
        {0xE2, {5}, {62}, {62}},       // replaced
        {5, {2}, {1, 13, 62, 74}, {1, 2, 74}}, // added; aux and frame memory are not device-controlled
        {4, {5}, {1}, {5}},            // unchanged
        {0, {5}, {1}, {5}},            // unchanged
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(int(r.code));
        ax_console_clear_err_lgid();
        // Code 2 replaces the whole map, so it serves here to plant the ids held before the code
        // under test arrives.
        Bytes pre{2};
        Bytes pb = bitmap(r.before);
        pre.insert(pre.end(), pb.begin(), pb.end());
        ax_console_set_err_lgid(pre.data());
        // The setter gets a bare pointer with no length, so the buffer must hold the code byte and
        // the full 12 bytes of bitmap.
        Bytes msg{r.code};
        Bytes sb = bitmap(r.sent);
        msg.insert(msg.end(), sb.begin(), sb.end());
        ax_console_set_err_lgid(msg.data());
        auto want = ids_map(r.after);
        const uint32_t *got = ax_console_get_err_lgid();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(got[i], want[size_t(i)]) << "word " << i;
    }
}

TEST_F(AxRes, ErrorAnswerShorterThanItsBitmapStillActsOnItsCode)
{
    // A cut-off bitmap names no device (an earlier error's ids are dropped
    // too), but the code acts: an ending error leaves the console, a
    // continuing one leaves the execution running.
    struct Row {
        int code;
        const char *text;
        bool ends;
        bool names_ids; // the code replaces the ids of the last error
    };
    const Row rows[] = {
        {2, "DEVICE ERROR, ", true, true},
        {9, "REC INHIBIT, ", true, true},
        {0x55, "UNKNOWN ERROR", true, false},
        {0, "SWITCHER NOT READY", false, false},
    };
    for (const Row &r : rows) {
        // The full bitmap takes 12 bytes; the cuts leave none of it, part of it, and all but the
        // last byte.
        for (size_t cut : {size_t(0), size_t(5), size_t(11)}) {
            SCOPED_TRACE(r.code * 100 + int(cut));
            disp_init_info();
            in_exec(DLG_MODE_MS_PVW, DLG_STEP_IN);
            answer(result(3, 3, bitmap({1}))); // an earlier error naming P1
            // The earlier error ended the run, so the console has to be put back into it before
            // the shortened answer is sent.
            in_exec(DLG_MODE_MS_PVW, DLG_STEP_IN);
            Bytes b = bitmap({1});
            b.resize(cut);
            answer(result(3, uint8_t(r.code), b));
            EXPECT_EQ(err_text(), r.text);
            EXPECT_EQ(keycode_get_cons_mode(), r.ends ? CONS_MODE_DM : CONS_MODE_AUTOEXEC);
            if (r.ends) {
                EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_INIT);
            }
            // Codes 2 and 9 replace the held ids, and with a cut bitmap that leaves none, so P1
            // disappears. Codes 0x55 and 0 do not touch the map, and P1 from the earlier error is
            // still there.
            EXPECT_EQ(has_id(ax_console_get_err_lgid(), 1), !r.names_ids);
        }
    }
    // The whole bitmap names its devices.
    in_exec(DLG_MODE_MS_PVW, DLG_STEP_IN);
    answer(result(3, 2, bitmap({1})));
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_TRUE(has_id(ax_console_get_err_lgid(), 1));
}

// ---- warnings ------------------------------------------------------------------

TEST_F(AxRes, TimecodeJumpWarning)
{
    in_exec(DLG_MODE_MS_PVW, DLG_STEP_IN);
    // Byte 2 says whether there is a warning, and the bitmap follows it. As with errors, R1
    // arrives as id 73 and is kept as id 0.
    Bytes w{0x80, 0x06, 1};
    Bytes b = bitmap({73, 2});
    w.insert(w.end(), b.begin(), b.end());
    answer(w);
    EXPECT_TRUE(has_id(ax_console_get_war_lgid(), 0));
    EXPECT_TRUE(has_id(ax_console_get_war_lgid(), 2));
    // The error line is wiped first, so the text checked below can only come from disp_war_lgid,
    // which returns 1 when it had a warning to show.
    disp_init_info();
    EXPECT_EQ(disp_war_lgid(), 1);
    EXPECT_EQ(err_text(), "TIMECODE JUMP FOUND, ");
    EXPECT_EQ(dlg().disp_err_beep, 1);
    // A flag of 0 needs no bitmap behind it and clears the warning, after which disp_war_lgid has
    // nothing to show and returns 0.
    answer(Bytes{0x80, 0x06, 0});
    EXPECT_EQ(disp_war_lgid(), 0);
}

TEST_F(AxRes, StopBackToTheEditConsoleShowsATimecodeJumpFoundMeanwhile)
{
    struct Row {
        uint32_t next_mode;
        bool warned;      // a timecode jump was reported during the run
        const char *text; // the error line afterwards (null: not the warning)
        int beep;         // -1: not checked
    };
    const Row rows[] = {
        {0, true, "TIMECODE JUMP FOUND, ", 1},
        {0, false, nullptr, 0},
        // The auto-record dialog that opens next has the last word.
        {DLG_MODE_AUTO_REC, true, "EDIT NOT FOUND", -1},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.next_mode * 10 + r.warned);
        in_exec(DLG_MODE_MS_PVW, DLG_STEP_IN);
        // The bitmap is sent in both cases; with the flag at 0 its id 2 must not count as a
        // warning.
        Bytes w{0x80, 0x06, uint8_t(r.warned)};
        Bytes b = bitmap({2});
        w.insert(w.end(), b.begin(), b.end());
        answer(w);
        keycode_set_next_dlg_mode(r.next_mode);
        // Wiping the line after the warning arrived proves that the stop itself brings the text
        // back.
        disp_init_info();
        answer(result(2, 0));
        EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
        if (r.text) {
            EXPECT_EQ(err_text(), r.text);
        } else {
            EXPECT_NE(err_text(), "TIMECODE JUMP FOUND, ");
        }
        if (r.beep >= 0) {
            EXPECT_EQ(dlg().disp_err_beep, r.beep);
        }
        keycode_init_dlg();
    }
}

// ---- record-off out points ----------------------------------------------------

TEST_F(AxRes, RecordOffRecordsAreReadNineBytesEach)
{
    // A record is one id byte, a four-byte out point and a four-byte speed, 1 + 4 + 4 = 9 bytes,
    // placed after the head of the record-off answer.
    Bytes d = result(1, 0);
    auto rec = [&](uint8_t id, uint32_t tc, uint32_t spd) {
        d.push_back(id);
        put32(d, tc);
        put32(d, spd);
    };
    rec(73, 0x01020304, 500);  // R1 stands for id 0
    // An id that is out of range costs just its own record: the reader still moves on nine bytes
    // and finds id 5 behind it.
    rec(200, 0x05000000, 1);   // above 76: skipped
    rec(5, 0x01000000, uint32_t(-1000));
    d.push_back(7); // a record cut short
    d.push_back(0x11);
    set_rec_off_out_pos(int(d.size()) + 2, d.data());
    EXPECT_EQ(get_rec_off_out_pos(0), 0x01020304u);
    EXPECT_EQ(get_rec_off_dmc_speed(0), 500);
    EXPECT_EQ(get_rec_off_out_pos(5), 0x01000000u);
    EXPECT_EQ(get_rec_off_dmc_speed(5), -1000);
    EXPECT_EQ(get_rec_off_out_pos(7), AX_OUT_POINT_NONE);
    // The point sent for R1 is stored under id 0, so slot 73 itself stays empty.
    EXPECT_EQ(get_rec_off_out_pos(73), AX_OUT_POINT_NONE);
    EXPECT_EQ(get_rec_off_out_pos(200), AX_OUT_POINT_NONE);
    EXPECT_EQ(get_rec_off_dmc_speed(77), AX_OUT_SPEED_NONE);
    // Shorter than one record, or no data at all: nothing.
    for (int count : {-5, 0, 5, 6, 14}) {
        // The buffer still holds good records, so it is the count that decides. Id 0 had a point
        // from the call above, and its absence now shows that a short call also empties the old
        // table.
        set_rec_off_out_pos(count, d.data());
        EXPECT_EQ(get_rec_off_out_pos(0), AX_OUT_POINT_NONE) << count;
    }
}

TEST_F(AxRes, RecordOffOfKeyTypeFiveMovesTheRecorderOutPoint)
{
    // A key edit, key type 5, recorder R from 01:00:00:00.
    in(0, auto_ex_kit::kT0);
    out(0, auto_ex_kit::kT0 + 10 * auto_ex_kit::kSec);
    in(1, auto_ex_kit::kT0);
    // This test covers the combination of effect type 7, key type 5 and recorder 0; the out point
    // reported for R1 then lands on id 0 of the edit.
    dm_set_efftype(dm(), 7);
    dm_set_keytype(dm(), 5);
    dm_set_rec(dm(), 0);
    // These flags are set so that the loop after the answer can show that record off clears them,
    // for the recorder as well as for the other ids.
    for (uint32_t id : {0u, 1u, 2u, 5u})
        dm_set_outpoint_fld(dm(), id, 1);
    in_exec(DLG_MODE_REC, 0);
    Bytes d = result(1, 0);
    d.push_back(73);
    put32(d, 0x01000500); // 01:00:05:00
    put32(d, 0);
    answer(d);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    for (uint32_t id = 0; id <= 72; ++id)
        EXPECT_EQ(dm_get_outpoint_fld(dm(), id), 0) << id;
    // The out point moves from ten seconds after the in point to the reported 01:00:05:00, five
    // seconds after it.
    EXPECT_EQ(dm_get_outpoint(dm(), 0)->tcfield, auto_ex_kit::kT0 + 5 * auto_ex_kit::kSec);
    EXPECT_EQ(dm_get_outpoint_stat(dm(), 0), 2);
    EXPECT_EQ(dm_get_inpoint_stat(dm(), 0), 1);
    // The out-point tables are cleared after the answer.
    EXPECT_EQ(get_rec_off_out_pos(0), AX_OUT_POINT_NONE);
}

TEST_F(AxRes, RecordOffWithoutOutPointLeavesThePoints)
{
    in(0, auto_ex_kit::kT0);
    out(0, auto_ex_kit::kT0 + 10 * auto_ex_kit::kSec);
    dm_set_outpoint_fld(dm(), 1, 1);
    in_exec(DLG_MODE_REC, 0);
    // With no records behind the head there is no point to take over, so the ten-second out point
    // and the flag of id 1 survive, yet the run still ends.
    answer(result(1, 0));
    EXPECT_EQ(dm_get_outpoint(dm(), 0)->tcfield, auto_ex_kit::kT0 + 10 * auto_ex_kit::kSec);
    EXPECT_EQ(dm_get_outpoint_fld(dm(), 1), 1);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
}

// ---- stopped ---------------------------------------------------------------------

TEST_F(AxRes, StoppedFollowUps)
{
    // A cut from P1 to R that the previews, the review and the record can
    // run, kept in a list as edit 1 for the review and the auto record.
    lm_kit::List list(64);
    lo_intUseEdl(list.l);
    DC_DATA work{};
    lm_kit::make_cut(&work, 1, auto_ex_kit::kT0, 10 * auto_ex_kit::kSec);
    ASSERT_EQ(lm_storeEdit(list.l, &work, LM_EDITNO_LAST), 0);
    // The reels of the list's edit are mounted.
    zek_auxsetup_set_reel_name(aux(), "RL00", 0);
    zek_auxsetup_set_reel_name(aux(), "RL01", 1);
    struct Row {
        uint32_t next_mode;
        uint32_t next_step;
        int dlg_mode;
        int dlg_step;
        int run; // ax mode of the run the follow-up starts (-1: none)
        int cons;
    };
    // Steps 16 and 20 are not steps the previews and the review start from, so they become the in
    // step, while out and transition are kept. Mode 0 means no follow-up, and the auto record
    // opens its range dialog in the edit console without starting a run.
    const Row rows[] = {
        {DLG_MODE_MS_PVW, 20, DLG_MODE_MS_PVW, DLG_STEP_IN, DLG_MODE_MS_PVW, CONS_MODE_AUTOEXEC},
        {DLG_MODE_P_PVW, 16, DLG_MODE_P_PVW, DLG_STEP_IN, DLG_MODE_P_PVW, CONS_MODE_AUTOEXEC},
        {DLG_MODE_R_PVW, DLG_STEP_OUT, DLG_MODE_R_PVW, DLG_STEP_OUT, DLG_MODE_R_PVW, CONS_MODE_AUTOEXEC},
        {DLG_MODE_MS_PVW, DLG_STEP_TRANS, DLG_MODE_MS_PVW, DLG_STEP_TRANS, DLG_MODE_MS_PVW, CONS_MODE_AUTOEXEC},
        // The switcher preview runs at step 0 whatever step it was given.
        {DLG_MODE_SW_PVW, DLG_STEP_OUT, DLG_MODE_SW_PVW, 0, DLG_MODE_SW_PVW, CONS_MODE_AUTOEXEC},
        // A new page is recorded at once, with no record selection.
        {DLG_MODE_REC, 0, DLG_MODE_REC, -1, DLG_MODE_REC, CONS_MODE_AUTOEXEC},
        {DLG_MODE_RVW, 16, DLG_MODE_RVW, DLG_STEP_IN, DLG_MODE_RVW, CONS_MODE_AUTOEXEC},
        {0, 0, DLG_MODE_INIT, -1, -1, CONS_MODE_DM},
        {DLG_MODE_AUTO_REC, 0, DLG_MODE_AUTO_REC, DLG_STEP_AUTO_REC_START, -1, CONS_MODE_DM},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.next_mode * 100 + r.next_step);
        cut();
        in_exec(DLG_MODE_P_PVW, DLG_STEP_IN);
        keycode_set_next_dlg_mode(r.next_mode);
        keycode_set_next_dlg_step(r.next_step);
        // Reading the sent messages here throws away those from setting up the row, so the plan
        // count below belongs to the follow-up alone.
        pips();
        answer(result(2, 0));
        if (r.dlg_mode >= 0) {
            EXPECT_EQ(keycode_get_dlg_mode(), r.dlg_mode) << err_text();
        }
        if (r.dlg_step >= 0) {
            EXPECT_EQ(keycode_get_dlg_step(), r.dlg_step);
        }
        EXPECT_EQ(keycode_get_cons_mode(), r.cons);
        if (r.run >= 0) {
            // The follow-up is a new run: its mode is the current one and its
            // plan went to the panel.
            EXPECT_EQ(ax_mode(), uint32_t(r.run));
            // The stopped run is itself a P preview, so in the row that asks for another one the
            // mode looks the same before and after. The plan sent to the panel is what proves a
            // new run.
            EXPECT_EQ(plan_starts(), 1);
        }
        // The request is used up by the stop that serves it; if it stayed, the next stop would
        // start the same follow-up again.
        EXPECT_EQ(Key_Next_Dlg_Mode, 0u);
        EXPECT_EQ(Key_Next_Dlg_Step, 0u);
        keycode_set_cons_mode(CONS_MODE_DM);
        keycode_init_dlg();
    }
    // The list is local to this test, so the global pointer to it must be dropped before the list
    // is destroyed.
    lo_intUseEdl(nullptr);
}

TEST_F(AxRes, StoppedRecordRestoresTheEditModeAndBacksUp)
{
    // This copy stands for the edit as it was sent, with edit mode 0x0C. The working edit is then
    // cut down to 0x04, and the stop must bring 0x0C back from the sent copy.
    DM_DATA sent = *dm();
    dm_get_editmode(&sent)[0] = 0x0000000C;
    edl_set_edit_str_dm(&sent);
    dm_get_editmode(dm())[0] = 0x00000004;
    in_exec(DLG_MODE_REC, 0);
    answer(result(2, 0));
    EXPECT_EQ(dm_get_editmode(dm())[0], 0x0000000Cu);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
}

// ---- end --------------------------------------------------------------------------

TEST_F(AxRes, EndOfAPreviewClosesTheDialog)
{
    in_exec(DLG_MODE_MS_PVW, DLG_STEP_IN);
    answer(result(0, 0));
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_INIT);
    // With a background event dialog the closed dialog gives way to it.
    keycode_set_bkgd_dlg_mode(DLG_MODE_DMC_EVENT);
    in_exec(DLG_MODE_MS_PVW, DLG_STEP_IN);
    answer(result(0, 0));
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_DMC_EVENT);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_DMC_EVENT_MAIN);
    // The background dialog is global and would reopen at the end of runs in later tests.
    keycode_set_bkgd_dlg_mode(DLG_MODE_INIT);
}

TEST_F(AxRes, EndOfAReviewRunsItsPostProcess)
{
    // The review took event 5 for its recall and kept event 2 to go back to.
    dmc_evt_set_rcl_no(2);
    dmc_evt_rsm_rcl_no(5);
    ASSERT_EQ(dmc_evt_get_mng()->rcl_no, 5);
    in_exec(DLG_MODE_RVW, DLG_STEP_IN);
    answer(result(0, 0));
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    // The review borrowed event 5, and its normal end must give back event 2, or the operator
    // would be left on the review's event.
    EXPECT_EQ(dmc_evt_get_mng()->rcl_no, 2);
}

TEST_F(AxRes, EndOfASyncPlayClearsTheWarnings)
{
    Bytes w{1};
    Bytes b = bitmap({3});
    w.insert(w.end(), b.begin(), b.end());
    // The setter takes the bitmap itself, so the flag byte at the front is stepped over.
    set_war_lgid(w.data() + 1);
    in_exec(DLG_MODE_SYNC_PLAY, 0);
    answer(result(0, 0));
    const uint32_t *m = ax_console_get_war_lgid();
    EXPECT_EQ(m[0] | m[1] | m[2], 0u);
}

TEST_F(AxRes, EndOfARecordRemembersTheLastRecordedEdit)
{
    dm_set_editnum(dm(), 12);
    in_exec(DLG_MODE_REC, 0);
    answer(result(0, 0));
    EXPECT_EQ(dm_recall_get_last_rec_edtnum(), 12);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
}

// ---- answers outside the console ------------------------------------------------

TEST_F(AxRes, AnswerInTheEditConsoleIsAnsweredWithAStop)
{
    keycode_set_cons_mode(CONS_MODE_DM);
    keycode_set_dlg_mode(DLG_MODE_INIT);
    // The run mode is still that of a record, left from an earlier run, so a wrongly accepted end
    // answer would store edit 9 as the last recorded one.
    keycode_set_cur_ax_mode(DLG_MODE_REC, 0);
    dm_set_editnum(dm(), 9);
    for (uint8_t kind : {0, 1, 2, 3, 4, 6}) {
        SCOPED_TRACE(int(kind));
        answer(result(kind, 2, bitmap({1})));
        EXPECT_EQ(stop_reasons(), std::vector<int>{0});
        EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
        // 0xFFFF means that no edit has been remembered; the end answer, kind 0, must not change
        // that here.
        EXPECT_EQ(dm_recall_get_last_rec_edtnum(), 0xFFFF);
        const uint32_t *m = ax_console_get_err_lgid();
        EXPECT_EQ(m[0] | m[1] | m[2], 0u);
    }
}

TEST_F(AxRes, AnswerInFrameBumpIsHandledAsInConsoleFour)
{
    keycode_set_cons_mode(CONS_MODE_DM);
    // Frame bump is the exception to the rule above: the console mode is the edit console, but the
    // answer is processed and no stop goes out.
    keycode_set_dlg_mode(DLG_MODE_FRAME_BUMP);
    keycode_set_cur_ax_mode(DLG_MODE_MS_PVW, DLG_STEP_IN);
    answer(result(3, 1, bitmap({})));
    EXPECT_TRUE(stop_reasons().empty());
    EXPECT_EQ(err_text(), "MIXER COMM ERROR");
}

// ---- first-edit record end, edit mode, marks ---------------------------------------

TEST_F(AxRes, FirstEditRecordEndMakesAnAssembleEdit)
{
    for (uint32_t mode : {uint32_t(DLG_MODE_REC), uint32_t(DLG_MODE_AUTO_REC), uint32_t(DLG_MODE_MS_PVW)}) {
        SCOPED_TRACE(mode);
        // A pass that records leaves the assemble mode on, so it is switched off each time;
        // otherwise the preview in the last pass would seem to have set it.
        dm_set_editmode_off(dm(), DM_EDITMODE_ASSEMBLE);
        in_exec(mode, 0);
        answer(result(6, 0));
        EXPECT_EQ(dm_check_editmode(dm(), DM_EDITMODE_ASSEMBLE), mode == DLG_MODE_MS_PVW ? 0 : 1);
    }
}

TEST_F(AxRes, EditModeFromThePanelIsShiftedBack)
{
    in_exec(DLG_MODE_REC, 0);
    Bytes d{0x88, 0x00, 0};
    // The panel's mode sits two bits lower than the edit's: 0x03 shifted left by two gives 0x0C.
    put32(d, 0x00000003);
    answer(d);
    EXPECT_EQ(dm_get_editmode(dm())[0], 0x0000000Cu);
    // Byte 2 not 0: nothing.
    Bytes e{0x88, 0x00, 1};
    // If this message were accepted, 0x01 would become 0x04, so an unchanged 0x0C shows that it
    // was dropped.
    put32(e, 0x00000001);
    answer(e);
    EXPECT_EQ(dm_get_editmode(dm())[0], 0x0000000Cu);
}

TEST_F(AxRes, MarksAreIgnoredInReviewAndAutoRecord)
{
    struct Row {
        int cons;
        uint32_t mode;
        int want;
    };
    // Both the console and the run mode count. Review and auto record ignore marks in the auto
    // execution, auto record and fly edit consoles, but the same modes accept them in the
    // background record or edit console, as do a record and a preview in the auto execution
    // console.
    const Row rows[] = {
        {CONS_MODE_AUTOEXEC, DLG_MODE_RVW, 0},      {CONS_MODE_AUTOEXEC, DLG_MODE_AUTO_REC, 0},
        {CONS_MODE_AUTOREC, DLG_MODE_AUTO_REC, 0},  {CONS_MODE_FLYEDT, DLG_MODE_RVW, 0},
        {CONS_MODE_AUTOEXEC, DLG_MODE_REC, 1},      {CONS_MODE_BKGDREC, DLG_MODE_AUTO_REC, 1},
        {CONS_MODE_DM, DLG_MODE_RVW, 1},            {CONS_MODE_AUTOEXEC, DLG_MODE_MS_PVW, 1},
    };
    for (const Row &r : rows) {
        keycode_set_cons_mode(r.cons);
        keycode_set_cur_ax_mode(r.mode, 0);
        EXPECT_EQ(ax_console_chk_mark(), r.want) << r.cons << " " << r.mode;
    }
}

} // namespace
