// The dialog area's builder, marker and progress entry points: what the
// composer derives from the dialog mode and step, which parts a pass marks,
// and the progress dialog and bars.
#include <string>

#include "tests/zekmain/support/dlg_kit.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/edit_console/keycode_const_reg.h"

namespace {

// Fixture for the dialog area tests. The dialog record and the draw flags are reached through
// global accessors and outlive a single case, so a test that runs several cases calls SetUp()
// itself between them. Without that, lines and marks left by one row would decide the result of
// the next.
class DialogArea : public dlg_kit::DlgFixture {
protected:
    // One composition as the composer runs it.
    static void compose()
    {
        // Composing takes only the current info. The previous info comes in later, when disp_dlg
        // decides what to mark, so a test that needs both stages calls them in that order.
        dlg()->ctrl = 1;
        disp_make_dlg(disp_get_cur_info());
    }
    // Expected bar text: the 0x82 switch, then one 'v' per filled cell and 'w' for the rest, with
    // no closing 0x80. The argument must lie between 0 and DISP_DLG_PRGRS_CELLS, because a larger
    // one makes the second count negative and the cast turns it into a huge length.
    static std::string bar(int filled)
    {
        return "\x82" + std::string(static_cast<size_t>(filled), 'v') +
               std::string(static_cast<size_t>(DISP_DLG_PRGRS_CELLS - filled), 'w');
    }
};

TEST_F(DialogArea, BuilderDerivesTheLinesFromModeAndStep)
{
    // The rows show where each line comes from. Cut gets title 4 and first message 5 from the mode
    // although its step holds no messages. Mode INIT has title 0 in the mode table, so 76, 75 and
    // 77 come from the step. Record keeps the mode's 32 even though the select step has a first
    // message of its own, while the second line, 18, is still the step's.
    struct Row {
        int mode, step;
        UINT title, fst, snd;
    } rows[] = {
        {DLG_MODE_CUT, DLG_STEP_INIT, 4, 5, 0},
        {DLG_MODE_INIT, DLG_STEP_TRANS, 76, 0, 0},
        {DLG_MODE_INIT, DLG_STEP_OUT, 75, 0, 0},
        {DLG_MODE_INIT, DLG_STEP_SCRPD, 77, 0, 0},
        {DLG_MODE_INIT, DLG_STEP_WIPE_FROM_SRC, 0, 6, 0},
        {DLG_MODE_MIX, DLG_STEP_MIX_TO_SRC, 149, 8, 0},
        {DLG_MODE_REC, DLG_STEP_REC_SELECT_ON, 18, 32, 18},
        {DLG_MODE_EDIT_NUM, DLG_STEP_INIT, 88, 103, 28},
        {DLG_MODE_SETUP, DLG_STEP_INIT, 65, 231, 66},
        {DLG_MODE_INITIAL, DLG_STEP_INIT, 51, 230, 65},
        {DLG_MODE_EDL_DEL, DLG_STEP_EDIT_DEL_RPL_START, 92, 72, 12},
        {DLG_MODE_LM_MODIFY, DLG_STEP_LM_MOD_XPT_OLD_XPT, 101, 224, 68},
    };
    for (const Row &r : rows) {
        SetUp();
        dialog(r.mode, r.step);
        compose();
        EXPECT_EQ(dlg()->title, r.title) << r.mode << "/" << r.step;
        EXPECT_EQ(dlg()->fst_msg, r.fst) << r.mode << "/" << r.step;
        EXPECT_EQ(dlg()->snd_msg, r.snd) << r.mode << "/" << r.step;
        // The three redraw flags go up even where the derived number is 0, so an emptied line is
        // drawn over the old one.
        EXPECT_EQ(dlg()->disp_title, 1);
        EXPECT_EQ(dlg()->disp_fst_msg, 1);
        EXPECT_EQ(dlg()->disp_snd_msg, 1);
    }
}

TEST_F(DialogArea, ModesWithAFixedFirstMessage)
{
    // Modes are given as plain numbers here, each with the first message it forces whatever the
    // step says.
    struct Row {
        int mode;
        UINT fst;
    } rows[] = {
        {1, 3},   {2, 2},   {3, 1},   {4, 5},   {9, 21},   {10, 21},  {11, 21},  {15, 20},
        {16, 19}, {17, 53}, {22, 32}, {26, 4},  {28, 33},  {83, 33},  {34, 231}, {35, 230},
        {38, 212}, {39, 103}, {47, 84}, {88, 178}, {89, 179},
    };
    for (const Row &r : rows) {
        SetUp();
        // A step whose own first message differs from the mode's.
        dialog(r.mode, DLG_STEP_LM_MOD_XPT_OLD_XPT);
        compose();
        // The step used above carries first message 224, which no row expects, so a match can only
        // come from the mode.
        EXPECT_EQ(dlg()->fst_msg, r.fst) << r.mode;
    }
}

TEST_F(DialogArea, ExplicitLinesStayOutsideTheSetupModes)
{
    // Cut with the initial step would derive 4, 5 and 0. The setters run before the composition,
    // and their 17, 99 and 7 must survive it.
    dialog(DLG_MODE_CUT, DLG_STEP_INIT);
    disp_set_dlg_title(17);
    disp_set_dlg_msg_fst(99);
    disp_set_dlg_msg_snd(7);
    compose();
    EXPECT_EQ(dlg()->title, 17u);
    EXPECT_EQ(dlg()->fst_msg, 99u);
    EXPECT_EQ(dlg()->snd_msg, 7u);

    // In the setup and initial-condition modes the derived lines win in the
    // same pass.
    for (int mode : {DLG_MODE_SETUP, DLG_MODE_INITIAL}) {
        SetUp();
        dialog(mode, DLG_STEP_INIT);
        disp_set_dlg_title(17);
        disp_set_dlg_msg_fst(99);
        disp_set_dlg_msg_snd(7);
        compose();
        EXPECT_EQ(dlg()->title, mode == DLG_MODE_SETUP ? 65u : 51u);
        EXPECT_EQ(dlg()->fst_msg, mode == DLG_MODE_SETUP ? 231u : 230u);
        EXPECT_EQ(dlg()->snd_msg, mode == DLG_MODE_SETUP ? 66u : 65u);
    }
}

TEST_F(DialogArea, LeaveUnchangedEntriesKeepTheShownLines)
{
    // The file operations name their own title; steps 211/64 their own messages.
    dialog(DLG_MODE_FILE_OP, DLG_STEP_FILE_OP_MAKING_DIR);
    // Written straight into the record instead of through the setters, so the values stand for
    // lines already on screen and no request for new ones is raised.
    dlg()->title = 111;
    dlg()->fst_msg = 104;
    dlg()->snd_msg = 3;
    compose();
    EXPECT_EQ(dlg()->title, 111u);
    EXPECT_EQ(dlg()->fst_msg, 104u);
    EXPECT_EQ(dlg()->snd_msg, 3u);
    EXPECT_EQ(dlg()->disp_title, 0);
    EXPECT_EQ(dlg()->disp_fst_msg, 0);
    EXPECT_EQ(dlg()->disp_snd_msg, 0);
    disp_dlg(disp_get_cur_info(), disp_get_pre_info());
    // The mask covers parts 0 to 3 only. The PF-key status has its own bit, 0x40, and is marked
    // independently of the lines.
    EXPECT_EQ(dlg_flags() & 0xFu, 0u);
}

TEST_F(DialogArea, FirstMessage211IsNotMarked)
{
    // 211 is the size of the first message table and doubles as the leave-unchanged number. The
    // request is dropped, so 33 stays both stored and unmarked.
    dlg()->fst_msg = 33;
    disp_set_dlg_msg_fst(211);
    disp_dlg(disp_get_cur_info(), disp_get_pre_info());
    EXPECT_EQ(dlg()->fst_msg, 33u);
    EXPECT_EQ(dlg_flags() & (1u << DSP_IF_DLG_FSTMSG), 0u);
}

TEST_F(DialogArea, MarkingFollowsTheNewFlags)
{
    disp_get_cur_info()->type = DISP_TYP_FILE;
    disp_set_dlg_title(5);
    disp_set_dlg_msg_fst(33);
    disp_set_dlg_err(5, 0);
    disp_set_dlg_msg_snd(8);
    disp_dlg(disp_get_cur_info(), disp_get_pre_info());
    EXPECT_EQ(dlg_flags(), 0x4Fu); // parts 0-3 and the PF-key status
    // Title 5 is not the direct-set-reel title, and neither was the previous one, so the scroll
    // area stays untouched.
    EXPECT_EQ(dsp_if_get_data()->scrl_data.scrl_main_flg, 0u);

    // The no-title marker is never drawn.
    SetUp();
    disp_set_dlg_title(DISP_DLG_TITLE_INIT_REC);
    disp_get_cur_info()->type = DISP_TYP_FILE;
    disp_dlg(disp_get_cur_info(), disp_get_pre_info());
    EXPECT_EQ(dlg_flags() & 1u, 0u);
}

TEST_F(DialogArea, DirectSetReelTitleMarksTheScrollPrompt)
{
    disp_set_dlg_title(DISP_DLG_TITLE_DRCT_SET_REEL);
    disp_dlg(disp_get_cur_info(), disp_get_pre_info());
    EXPECT_TRUE(dsp_if_get_data()->scrl_data.scrl_main_flg & (1u << DSP_IF_SCRL_DRCTSETREEL));

    SetUp();
    // Leaving the title matters as much as entering it: the previous record holds the
    // direct-set-reel title and the new one is 5, yet the prompt must still be marked so that it
    // gets redrawn.
    disp_get_pre_info()->dlg_info.title = DISP_DLG_TITLE_DRCT_SET_REEL;
    disp_set_dlg_title(5);
    disp_dlg(disp_get_cur_info(), disp_get_pre_info());
    EXPECT_TRUE(dsp_if_get_data()->scrl_data.scrl_main_flg & (1u << DSP_IF_SCRL_DRCTSETREEL));
}

TEST_F(DialogArea, ScanningNoticeMarksTheFileScreen)
{
    disp_get_cur_info()->type = DISP_TYP_FILE;
    disp_set_dlg_msg_fst(DISP_DLG_MSG_SCAN_USB);
    disp_dlg(disp_get_cur_info(), disp_get_pre_info());
    EXPECT_TRUE(dsp_if_get_data()->base_data.file.file_main_flg & (1u << 4));

    // On another screen the file part flags are not touched.
    SetUp();
    disp_set_dlg_msg_fst(DISP_DLG_MSG_SCAN_USB);
    disp_dlg(disp_get_cur_info(), disp_get_pre_info());
    EXPECT_EQ(dsp_if_get_data()->base_data.dm.dm_main_flg & (1u << 4), 0u);
}

TEST_F(DialogArea, ProgrammableKeyStatusRouting)
{
    // The status has one target per screen type: the DM screen's own ID part, the dialog area for
    // the switcher setup screen, and nothing at all for the initial colour screen.
    disp_get_cur_info()->type = DISP_TYP_DM;
    disp_dlg(disp_get_cur_info(), disp_get_pre_info());
    EXPECT_TRUE(dsp_if_get_data()->base_data.dm.dm_part_flg[DSP_IF_DM_ID] & (1u << DSP_IF_ID_PFINF));
    EXPECT_EQ(dlg_flags() & (1u << DSP_IF_DLG_PFINF), 0u);

    SetUp();
    disp_get_cur_info()->type = DISP_TYP_STUP_SWER;
    disp_dlg(disp_get_cur_info(), disp_get_pre_info());
    EXPECT_TRUE(dlg_flags() & (1u << DSP_IF_DLG_PFINF));

    SetUp();
    disp_get_cur_info()->type = DISP_TYP_INIT_COLOR_DM;
    disp_dlg(disp_get_cur_info(), disp_get_pre_info());
    EXPECT_EQ(dlg_flags(), 0u);
    EXPECT_EQ(dsp_if_get_data()->dsp_main_flg, 0u);
}

TEST_F(DialogArea, ProgressDialog)
{
    // An error with a beep, a function and a register index are set first so that the checks below
    // can see the progress dialog clear them.
    disp_set_dlg_err(7, 1);
    disp_set_func(33);
    keycode_const_reg_set_index(4);
    disp_progress_dlg(DISP_DLG_TITLE_INIT, DISP_DLG_MSG_PROGRESS, 8);
    // The title argument is translated, not stored: INIT, which is 51, comes out as 61, and in the
    // last case 7 comes out as 0.
    EXPECT_EQ(dlg()->title, 61u);
    EXPECT_EQ(dlg()->fst_msg, 182u);
    EXPECT_EQ(dlg()->snd_msg, 8u);
    EXPECT_EQ(dlg()->err, 0u);
    EXPECT_EQ(dlg()->disp_err_beep, 0);
    EXPECT_EQ(dlg_flags() & 0x1Fu, 0x1Fu); // parts 0-3 and the scratch pad
    EXPECT_EQ(disp_get_func(), 0u);
    EXPECT_EQ(disp_get_popup_type(), 0u);
    EXPECT_EQ(keycode_const_reg_get_index(), 0);

    // Out-of-table messages show empty lines; 148 keeps the wanted title.
    SetUp();
    disp_set_dlg_title(96);
    // 300 lies past the first message table and 64 is exactly the size of the second one, so both
    // lines become 0. The last case uses 210 and 63, the highest indexes with a text, and they
    // pass unchanged.
    disp_progress_dlg(DISP_DLG_TITLE_MAX, 300, 64);
    EXPECT_EQ(dlg()->title, 96u);
    EXPECT_EQ(dlg()->fst_msg, 0u);
    EXPECT_EQ(dlg()->snd_msg, 0u);

    SetUp();
    disp_set_dlg_title(96);
    disp_progress_dlg(7, 210, 63);
    EXPECT_EQ(dlg()->title, 0u);
    EXPECT_EQ(dlg()->fst_msg, 210u);
    EXPECT_EQ(dlg()->snd_msg, 63u);
}

TEST_F(DialogArea, ProgressDialogRedrawsTheEventAreaOverUnmountedReels)
{
    disp_get_cur_info()->type = DISP_TYP_DM;
    keycode_set_bkgd_dlg_mode(DLG_MODE_SW_EVENT);
    disp_progress_dlg(0, 182, 0);
    EXPECT_EQ(dsp_if_get_data()->scrl_data.scrl_main_flg & (1u << DSP_IF_SCRL_SWEVT), 0u);

    // Naming reel 21 is the only change between the two calls, so it alone makes the second one
    // mark the event area.
    set_reel(dm_get_reel(dm_get_cur_dmdata(), 21), "TAPE21");
    disp_progress_dlg(0, 182, 0);
    EXPECT_TRUE(dsp_if_get_data()->scrl_data.scrl_main_flg & (1u << DSP_IF_SCRL_SWEVT));
}

TEST_F(DialogArea, CleanUpProgressBar)
{
    disp_clnup_prog_init();
    EXPECT_EQ(dlg()->fst_msg, 226u);
    EXPECT_EQ(dlg()->snd_msg, 0u);
    EXPECT_EQ(dlg_flags() & 0xAu, 0xAu);
    int ret = -1;
    EXPECT_EQ(fst(226, &ret), bar(1)); // 0 %: one filled cell
    EXPECT_EQ(ret, 1);
    // The count remembers what was last handed out. A fetch with the same count returns an empty
    // text and 0, which is why the second call yields nothing.
    EXPECT_EQ(DispDmPrgrsCnt, 1);
    EXPECT_EQ(fst(226, &ret), "");
    EXPECT_EQ(ret, 0);

    // Clears the earlier marks, so the next check sees only what the progress call sets. The
    // message is marked even though 4 % gives the same cell count and no new text.
    dsp_if_init_data();
    disp_dlg_clnup_prog(4, 100); // same 5 % step: nothing redrawn
    EXPECT_EQ(dlg_flags(), 1u << DSP_IF_DLG_FSTMSG);
    EXPECT_EQ(fst(226, &ret), "");
    EXPECT_EQ(ret, 0);
    // Cells are the percentage divided by five, plus one, with a limit of twenty: 5 of 100 gives
    // 2, and 100 % would give 21 but fills 20.
    disp_dlg_clnup_prog(5, 100);
    EXPECT_EQ(fst(226), bar(2));
    disp_dlg_clnup_prog(1000, 1000);
    EXPECT_EQ(fst(226), bar(20)); // 100 %: twenty
    // 99 % fills twenty cells as 100 % does, yet it is a different step, so the text is handed out
    // again.
    disp_dlg_clnup_prog(999, 1000);
    EXPECT_EQ(fst(226), bar(20));
    disp_dlg_clnup_prog(3, 1); // more than the total: a full bar
    EXPECT_EQ(fst(226), bar(20));
    // Still 100 %, as after the call before, so nothing new is returned. A product wrapped to 32
    // bits would fall to 0 % and draw a one-cell bar instead.
    disp_dlg_clnup_prog(0xFFFFFFFFu, 0xFFFFFFFFu);
    EXPECT_EQ(fst(226, &ret), "");
    EXPECT_EQ(ret, 0);
    disp_dlg_clnup_prog(5, 0); // no total: nothing done yet
    EXPECT_EQ(fst(226), bar(1));

    // Resetting the count to the none value forces the first bar out again, although the last one
    // drawn also had a single cell.
    disp_clnup_prog_init();
    EXPECT_EQ(DispDmPrgrsCnt, DISP_DLG_PRGRS_NONE);
    EXPECT_EQ(fst(226), bar(1));
}

TEST_F(DialogArea, AdvancedCleanUpProgressBar)
{
    disp_dlg_advclnup_progress_init(2);
    EXPECT_EQ(dlg()->fst_msg, 227u);
    // The third argument is the execution type that the message builder reads. Type 2 gives the "J
    // " prefix; 50 of 100 then gives 50 / 5 + 1 = 11 cells.
    lm_advclnup_set_state(5, 0xFFFFFFFFu, 2);
    EXPECT_EQ(fst(227), "J " + bar(1));
    disp_dlg_advclnup_progress(2, 50, 100);
    EXPECT_EQ(fst(227), "J " + bar(11));
    int ret = -1;
    // With no new step only the bar is left out. The prefix is still returned, and 0 tells the
    // caller that the bar did not change.
    EXPECT_EQ(fst(227, &ret), "J ");
    EXPECT_EQ(ret, 0);

    testing::internal::CaptureStderr();
    // The stored type is now 9 while the progress call still passes 2. The call accepts its own
    // argument, and the builder is the one that reports the stored type.
    lm_advclnup_set_state(5, 0xFFFFFFFFu, 9);
    disp_dlg_advclnup_progress(2, 60, 100);
    EXPECT_EQ(fst(227, &ret), "");
    EXPECT_EQ(ret, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "disp_dlg_make_fst_msg:exec type err (9)\n");

    dsp_if_init_data();
    dlg()->fst_msg = 33;
    testing::internal::CaptureStderr();
    // A bad type in the argument is refused before anything is changed: message 33 stays and no
    // part is marked.
    disp_dlg_advclnup_progress(5, 1, 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "disp_dlg_advclnup_progress:exec type err (5)\n");
    EXPECT_EQ(dlg()->fst_msg, 33u);
    EXPECT_EQ(dlg_flags(), 0u);
}

} // namespace
