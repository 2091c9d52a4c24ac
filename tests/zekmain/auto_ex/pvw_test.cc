// Preview, review, record, sync play and manual record starts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/zekmain/support/effect_kit.h"
#include "zekmain/auto_ex/ax_data.h"
#include "zekmain/dm_data/dc_data.h"

namespace {

using namespace effect_kit;

constexpr uint16_t kPreview = 0x1010, kPPvw = 0x1011, kRPvw = 0x1012, kReview = 0x1014, kSwPvw = 0x1092;
constexpr uint16_t kSyncPlay = 0x1095, kManR = 0x109B;

// key() gives the tests no result to compare, so they read what the handler leaves behind: the
// dialog mode and step, the title, the function-key row and the console mode. CONS_MODE_AUTOEXEC
// means the run was started, CONS_MODE_DM that it was refused or ended.
class Pvw : public Eff {
protected:
    static const _DISP_DLG_INFO &dlg() { return disp_get_cur_info()->dlg_info; }
    static std::string title_text() { return Disp_Common_Str_Dlg_Title[dlg().title]; }
    static int cons() { return keycode_get_cons_mode(); }
};

TEST_F(Pvw, PreviewAtTheTransitionTargetOpensTheTransTitle)
{
    trans(DM_EFF_MIX, 30, 5 * kSec);
    check(); // as the key that composed it would have
    keycode_set_dlg_step(DLG_STEP_TRANS); // device-control target, no dialog
    key(kPreview);
    // The error number, its text and the device bits are printed on failure, since a refused start
    // would otherwise show up as no more than a wrong mode.
    EXPECT_EQ(mode(), DLG_MODE_MS_PVW) << "error " << dlg().err << " " << err_msg(int(dlg().err)) << " ids "
                                       << dlg().err_lgid[0];
    EXPECT_EQ(step(), DLG_STEP_TRANS);
    EXPECT_EQ(title_text(), "PREVIEW (TRANS):");
    EXPECT_EQ(row(), DISP_FUNC_KEY_AUTO_EX);
    EXPECT_EQ(cons(), CONS_MODE_AUTOEXEC);
    // The run works on the temporary copy of the DM, so changes made for a preview do not reach
    // the edit the operator composed.
    EXPECT_EQ(edl_get_edit_str_data()->pDm, dm_get_tmp_dmdata());
}

// The target is the transition, yet the learn events force the start back to the in point: the
// part is AX_PART_IN and the title has no "(TRANS)".
TEST_F(Pvw, PreviewOfAnEditWithLearnEventsStartsAtInWhateverTheTarget)
{
    every_group_edit();
    check();
    keycode_set_dlg_step(DLG_STEP_TRANS);
    key(kPreview);
    // Checks the precondition: without one of these event bits the test would not exercise the
    // rule at all.
    ASSERT_NE(keycode_pvw_get_src()->evt_bit & 0x0Eu, 0u);
    EXPECT_EQ(keycode_pvw_get_src()->part, AX_PART_IN);
    EXPECT_EQ(title_text(), "PREVIEW:");
    // The title is set whether or not the run starts, so mode and step are compared just when the
    // console has changed over.
    if (cons() == CONS_MODE_AUTOEXEC) {
        EXPECT_EQ(mode(), DLG_MODE_MS_PVW);
        EXPECT_EQ(step(), DLG_STEP_IN);
    }
}

// A target of 0 means that no step is set before the key, in which case a started run begins at
// the in point.
struct TitleRow {
    uint16_t key;
    int target;
    int mode;
    const char *title;
};

TEST_F(Pvw, PreviewTitlesByKindAndStartingPoint)
{
    const TitleRow rows[] = {
        {kPreview, 0, DLG_MODE_MS_PVW, "PREVIEW:"},
        {kPreview, DLG_STEP_OUT, DLG_MODE_MS_PVW, "PREVIEW (OUT):"},
        {kPPvw, 0, DLG_MODE_P_PVW, "PLAYER PREVIEW:"},
        {kPPvw, DLG_STEP_TRANS, DLG_MODE_P_PVW, "PLAYER PREVIEW (TRANS):"},
        {kPPvw, DLG_STEP_OUT, DLG_MODE_P_PVW, "PLAYER PREVIEW (OUT):"},
        {kRPvw, 0, DLG_MODE_R_PVW, "RECORDER PREVIEW:"},
        {kRPvw, DLG_STEP_TRANS, DLG_MODE_R_PVW, "RECORDER PREVIEW (TRANS):"},
        {kRPvw, DLG_STEP_OUT, DLG_MODE_R_PVW, "RECORDER PREVIEW (OUT):"},
        {kSwPvw, DLG_STEP_OUT, DLG_MODE_SW_PVW, "SWITCHER PREVIEW:"},
    };
    for (const TitleRow &r : rows) {
        SCOPED_TRACE(r.title);
        // Console and dialog are put back first, because a row that started its run leaves the
        // automatic-edit console active for the next.
        keycode_set_cons_mode(CONS_MODE_DM);
        keycode_init_dlg();
        trans(DM_EFF_MIX, 30, 5 * kSec);
        check();
    check(); // as the key that composed it would have
        if (r.target)
            keycode_set_dlg_step(r.target);
        key(r.key);
        EXPECT_EQ(title_text(), r.title);
        if (cons() == CONS_MODE_AUTOEXEC) {
            EXPECT_EQ(mode(), r.mode);
            // The switcher preview ignores the target: even with OUT set it has step 0, a title
            // without "(OUT)" and the in-only key row.
            EXPECT_EQ(step(), r.mode == DLG_MODE_SW_PVW ? 0 : (r.target ? r.target : DLG_STEP_IN));
            EXPECT_EQ(row(), r.mode == DLG_MODE_SW_PVW ? DISP_FUNC_KEY_AUTO_EX_IN_ONLY : DISP_FUNC_KEY_AUTO_EX);
        } else {
            // Refused: the title of the run stays on the dialog line.
            EXPECT_NE(dlg().err, 0u);
        }
    }
}

// The recorder has no in point, which a player preview does not need from the operator. A dummy at
// 0 is set in the temporary DM, and the last check shows that the real one still has none.
TEST_F(Pvw, PlayerPreviewGivesTheRecorderADummyInOnlyInTheCopy)
{
    device(LOGID_R, 0);
    device(LOGID_P1, 1);
    dm_set_efftype(dm(), DM_EFF_CUT);
    dm_set_fromsrc(dm(), LOGID_P1);
    in(LOGID_P1, kT0);
    dur(LOGID_P1, 10 * kSec);
    key(kPPvw);
    DM_DATA *tmp = dm_get_tmp_dmdata();
    EXPECT_EQ(dm_get_inpoint_stat(tmp, LOGID_R), DM_TCSTAT_SET);
    EXPECT_EQ(dm_get_inpoint(tmp, LOGID_R)->tcfield, 0);
    EXPECT_EQ(dm_get_inpoint_fld(tmp, LOGID_R), 0);
    EXPECT_EQ(dm_get_inpoint_stat(dm(), LOGID_R), DM_TCSTAT_INVALID);
}

struct RemakeRow {
    const char *name;
    int kind;
    LOGID rec;
    bool rec_is_source;
    bool want_any;
    bool want_rec_in, want_p1_in, want_p2_in;
};

// Kind 2 is the player preview, 3 the recorder preview, 4 the switcher preview and 1 the plain
// one. Player and switcher previews fill in the recorder, the recorder preview fills in the
// sources. When the recorder is itself a source (2), it gets no dummy in either case, so source 1
// alone is filled for kind 3.
TEST_F(Pvw, DummyInPointsByKind)
{
    const RemakeRow rows[] = {
        {"player preview: the recorder", 2, LOGID_R, false, true, true, false, false},
        {"switcher preview: the recorder", 4, LOGID_R, false, true, true, false, false},
        {"recorder preview: the sources", 3, LOGID_R, false, true, false, true, true},
        {"a recorder among the sources is absent", 2, 2, true, false, false, false, false},
        {"recorder preview without the recorder source", 3, 2, true, true, false, true, false},
        {"preview: nothing", 1, LOGID_R, false, false, false, false, false},
    };
    for (const RemakeRow &r : rows) {
        SCOPED_TRACE(r.name);
        auto d = std::make_unique<DM_DATA>();
        dm_init_dmdata(d.get());
        dm_set_rec(d.get(), r.rec);
        dm_set_efftype(d.get(), DM_EFF_MIX);
        dm_set_fromsrc(d.get(), 1);
        dm_set_tosrc(d.get(), 2);
        // The result is 1 if at least one dummy was set, otherwise 0.
        EXPECT_EQ(pvw_dmdata_remake(d.get(), r.kind), r.want_any ? 1 : 0);
        EXPECT_EQ(dm_get_inpoint_stat(d.get(), LOGID_R) == DM_TCSTAT_SET, r.want_rec_in);
        EXPECT_EQ(dm_get_inpoint_stat(d.get(), 1) == DM_TCSTAT_SET, r.want_p1_in);
        EXPECT_EQ(dm_get_inpoint_stat(d.get(), 2) == DM_TCSTAT_SET, r.want_p2_in);
    }
    // A source with an OUT point keeps what it has.
    auto d = std::make_unique<DM_DATA>();
    dm_init_dmdata(d.get());
    dm_set_efftype(d.get(), DM_EFF_CUT);
    dm_set_fromsrc(d.get(), 1);
    TCPOS out{};
    TcSetPosData(&out, 600, TC_TYPE_30ND);
    dm_set_outpoint(d.get(), 1, &out);
    dm_set_outpoint_stat(d.get(), 1, DM_TCSTAT_SET);
    // With an out point at 600 and no in point, source 1 is left alone: the result is 0 and the in
    // point stays invalid.
    EXPECT_EQ(pvw_dmdata_remake(d.get(), 3), 0);
    EXPECT_EQ(dm_get_inpoint_stat(d.get(), 1), DM_TCSTAT_INVALID);
}

TEST_F(Pvw, ReviewWithAnEmptyListDoesNothing)
{
    cut();
    check();
    auto before = dm_copy();
    key(kReview);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(cons(), CONS_MODE_DM);
    EXPECT_TRUE(same_dm(before.get()));
}

// Review recalls the last edit of the list into the DM, so the DM is saved beforehand. The backup
// must equal the state before the key byte for byte, and it is there even when the review is then
// refused.
TEST_F(Pvw, ReviewSavesTheDmForItsEnd)
{
    edits({1, 2});
    cut(2);
    check();
    auto before = dm_copy();
    key(kReview);
    EXPECT_EQ(std::memcmp(rvw_get_bkup_dmdata(), before.get(), sizeof(DM_DATA)), 0);
    EXPECT_EQ(title_text(), "REVIEW:");
    if (cons() == CONS_MODE_AUTOEXEC) {
        EXPECT_EQ(mode(), DLG_MODE_RVW);
        EXPECT_EQ(step(), DLG_STEP_IN);
        EXPECT_EQ(dm_get_editnum(dm()), 2); // the last edit is recalled
    } else {
        EXPECT_EQ(mode(), DLG_MODE_INIT);
        EXPECT_NE(dlg().err, 0u);
    }
}

TEST_F(Pvw, ManRecWithAnUnmountedRecorderShowsUnmountReelAndTheName)
{
    zek_init_set_edl_direct_set_reel(init(), 0);
    // The name is padded with zeros to the 7 bytes of a reel field; the error line must show it
    // without anything behind it.
    const uint8_t reel[7] = {'U', 'N', 'R', '1', 0, 0, 0};
    dm_set_reel(dm(), LOGID_UNMNT1, reel);
    dm_set_rec(dm(), LOGID_UNMNT1);
    dm_set_efftype(dm(), DM_EFF_CUT);
    dm_set_fromsrc(dm(), LOGID_P1);
    key(kManR);
    EXPECT_EQ(cons(), CONS_MODE_DM);
    EXPECT_EQ(dlg().err, DISP_ERROR_MSG_UNMNT_WITH_REEL);
    EXPECT_EQ(err_msg(DISP_ERROR_MSG_UNMNT_WITH_REEL), "UNMOUNT REEL ");
    EXPECT_STREQ(dlg().err_str, "UNR1");
    EXPECT_EQ(title_text(), "MAN REC:");
    EXPECT_EQ(row(), DISP_FUNC_KEY_EFF_TYPE);
}

// The same key with direct reel setting switched on leads to the reel dialog, still on the DM
// console, where the test before got an error.
TEST_F(Pvw, ManRecWithAnUnmountedRecorderAndDirectReelSettingOpensTheReelDialog)
{
    zek_init_set_edl_direct_set_reel(init(), 1);
    const uint8_t reel[7] = {'U', 'N', 'R', '1', 0, 0, 0};
    dm_set_reel(dm(), LOGID_UNMNT1, reel);
    dm_set_rec(dm(), LOGID_UNMNT1);
    key(kManR);
    EXPECT_EQ(mode(), DLG_MODE_DRCT_SET_REEL);
    EXPECT_EQ(row(), DISP_FUNC_KEY_EFF_TYPE);
    EXPECT_EQ(cons(), CONS_MODE_DM);
    // Put back to 0 so that the setting does not carry over to another test.
    zek_init_set_edl_direct_set_reel(init(), 0);
}

TEST_F(Pvw, PreviewRefusedForADeviceNotReadyNamesTheDevice)
{
    cut();
    // Set after cut(), so that the source the edit uses is the one that is not ready.
    status(LOGID_P1, 0);
    check();
    key(kPreview);
    EXPECT_EQ(cons(), CONS_MODE_DM);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_EQ(title_text(), "PREVIEW:");
    EXPECT_NE(dlg().err, 0u);
    // The refused devices come as a bit map, one bit per logical id, so player 1 is tested by its
    // own bit and others may be set too.
    EXPECT_NE(dlg().err_lgid[0] & (1u << LOGID_P1), 0u);
    EXPECT_EQ(row(), DISP_FUNC_KEY_EFF_TYPE);
}

TEST_F(Pvw, SyncPlayThatCannotSendLeavesEverythingUnchanged)
{
    check();
    auto before = dm_copy();
    key(kSyncPlay);
    EXPECT_EQ(cons(), CONS_MODE_DM);
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    EXPECT_TRUE(same_dm(before.get()));
}

TEST_F(Pvw, RecordRefusedShowsTheRecordTitle)
{
    // The handler is called directly and not through a key, so the edit string must first be
    // pointed at the DM that is to be recorded.
    edl_set_edit_str_dm(dm());
    keycode_ax_rec(nullptr);
    EXPECT_EQ(cons(), CONS_MODE_DM);
    EXPECT_EQ(title_text(), "RECORD:");
    EXPECT_EQ(row(), DISP_FUNC_KEY_EFF_TYPE);
    EXPECT_NE(dlg().err, 0u);
    EXPECT_EQ(dlg().disp_err_beep, 1);
}

// Unlike the preview tests, a refusal counts as a failure here. The register name passed in must
// arrive in the event data.
TEST_F(Pvw, RecordOfACutGoesToTheAutomaticEditConsole)
{
    cut();
    check();
    edl_set_edit_str_dm(dm());
    keycode_ax_rec("REG");
    if (cons() == CONS_MODE_AUTOEXEC) {
        EXPECT_EQ(mode(), DLG_MODE_REC);
        EXPECT_EQ(row(), DISP_FUNC_KEY_NO);
        EXPECT_EQ(std::string(reinterpret_cast<const char *>(dc()->event.reg)), "REG");
    } else {
        ADD_FAILURE() << "record refused with error " << dlg().err;
    }
}

// Calls the error display directly with a hand-made source record. The error number, the device
// bits and the title must pass through unchanged; 1u << 2 stands for logical id 2.
TEST_F(Pvw, ReviewErrorTexts)
{
    AX_SRC_DATA src{};
    src.ax_err.err_stat = DISP_ERROR_MSG_UNKNOWN;
    rvw_error(&src, DISP_DLG_TITLE_RVW);
    EXPECT_EQ(dlg().err, DISP_ERROR_MSG_UNKNOWN);
    EXPECT_EQ(err_msg(dlg().err), "UNKNOWN ERROR");
    EXPECT_EQ(title_text(), "REVIEW:");
    EXPECT_EQ(mode(), DLG_MODE_INIT);
    src.ax_err.err_stat = DISP_ERROR_MSG_AX_DEV_READY;
    src.ax_err.err_lgid[0] = 1u << 2;
    rvw_error(&src, DISP_DLG_TITLE_RVW_OUT);
    EXPECT_EQ(dlg().err, DISP_ERROR_MSG_AX_DEV_READY);
    EXPECT_EQ(dlg().err_lgid[0], 1u << 2);
    EXPECT_EQ(title_text(), "REVIEW (OUT):");
}

} // namespace
