// The source-group keys (VQE, KF, FM, AUX SOURCE, COLOR), their function
// keys and the default IN points of chosen sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "tests/zekmain/support/effect_kit.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/system/zek_sys.h"

namespace {

using namespace effect_kit;

class SrcSel : public Eff {};

// A row names the keys to press and the lookup result wanted. Page 1 means F10 is pressed after
// the group key, and plus is 1 for the shifted function keys, which find the same source as the
// plain ones.
struct GroupRow {
    uint16_t group_key;
    int page; // KF page
    uint16_t fkey;
    int want; // logical id, -1 none
    int plus;
};

// Each row opens a group with its real key and then calls that group's lookup directly, so no
// source is applied to the DM. The generated part gives 48 rows and the hand-written part 15. For
// n = 3 the AUX row expects F4 to give 13 + 3 = 16.
TEST_F(SrcSel, EveryGroupKeyGivesItsLogicalId)
{
    std::vector<GroupRow> rows;
    for (int n = 0; n < 8; ++n) {
        rows.push_back({kGrpAux, 0, fkey(n + 1), 13 + n, 0});
        rows.push_back({kGrpVqe, 0, fkey(n + 1), 54 + n, 0});
        rows.push_back({kGrpFm, 0, fkey(n + 1), 62 + n, 0});
        rows.push_back({kGrpKf, 1, fkey(n + 1), 46 + n, 0});
        // The shifted keys are taken as consecutive codes from kShiftF1. The cast is needed
        // because a sum of type int may not narrow to uint16_t inside braces.
        rows.push_back({kGrpAux, 0, uint16_t(kShiftF1 + n), 13 + n, 1});
        rows.push_back({kGrpVqe, 0, uint16_t(kShiftF1 + n), 54 + n, 1});
    }
    // These rows cover what has no regular pattern: KF page 0, where F1 to F3 give 43 to 45 but F4
    // gives 42, the three colours, and keys that have no source in their group.
    const GroupRow more[] = {
        {kGrpKf, 0, DMK_F1, 43, 0},  {kGrpKf, 0, DMK_F2, 44, 0},  {kGrpKf, 0, DMK_F3, 45, 0},
        {kGrpKf, 0, DMK_F4, 42, 0},  {kGrpKf, 0, DMK_F5, -1, 0},  {kGrpKf, 0, DMK_F9, -1, 0},
        {kGrpCol, 0, DMK_F1, 70, 0}, {kGrpCol, 0, DMK_F2, 71, 0}, {kGrpCol, 0, DMK_F3, 72, 0},
        {kGrpCol, 0, DMK_F4, -1, 0}, {kGrpAux, 0, DMK_F9, -1, 0}, {kGrpAux, 0, DMK_F10, -1, 0},
        {kGrpVqe, 0, DMK_F9, -1, 0}, {kGrpFm, 0, DMK_F9, -1, 0},  {kGrpCol, 0, uint16_t(kShiftF1 + 2), 72, 1},
    };
    rows.insert(rows.end(), std::begin(more), std::end(more));
    for (const GroupRow &r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << "group " << r.group_key << " key " << r.fkey);
        keycode_init_dlg();
        // F10 toggles the KF page instead of setting it, so each row has to start from page 0
        // whatever the row before it left behind.
        srcsel_function_page = 0;
        key(r.group_key);
        if (r.page == 1)
            key(DMK_F10);
        // Neither start value is a result wanted from a successful lookup, so a lookup that
        // returns 1 without filling in id and plus fails the checks below.
        LOGID id = kNone;
        int plus = -1;
        int found = 0;
        // The lookup is picked by the source the group key has set, not by the row. A group key
        // that opens the wrong group therefore shows up as a wrong id or a failed lookup.
        switch (keycode_get_dlg_src()) {
        case DLG_SRC_AUX:
            found = src_sel_get_aux_lgid(r.fkey, &id, &plus);
            break;
        case DLG_SRC_VQE:
            found = src_sel_get_vqe_lgid(r.fkey, &id, &plus);
            break;
        case DLG_SRC_FM:
            found = src_sel_get_fm_lgid(r.fkey, &id, &plus);
            break;
        case DLG_SRC_KF:
            found = src_sel_get_kf_lgid(r.fkey, &id, &plus);
            break;
        case DLG_SRC_COL:
            found = src_sel_get_cb_lgid(r.fkey, &id, &plus);
            break;
        default:
            // ADD_FAILURE does not end the row. found stays 0, so a row that wants no source
            // passes the check below, but the test has already failed here.
            ADD_FAILURE() << "no group open";
        }
        // Without a source only the return value counts. What the lookup leaves in id and plus is
        // not part of the rule.
        if (r.want < 0) {
            EXPECT_EQ(found, 0);
        } else {
            EXPECT_EQ(found, 1);
            EXPECT_EQ(int(id), r.want);
            EXPECT_EQ(plus, r.plus);
        }
    }
}

TEST_F(SrcSel, GroupKeysShowTheirRowsAndSetTheDialogSource)
{
    struct Row {
        uint16_t key;
        int src;
        UINT row;
    };
    // The rows are given as plain numbers, so renumbering a function-key row on the display has to
    // be followed here.
    const Row rows[] = {{kGrpVqe, DLG_SRC_VQE, 1}, {kGrpKf, DLG_SRC_KF, 2},  {kGrpFm, DLG_SRC_FM, 5},
                        {kGrpAux, DLG_SRC_AUX, 6}, {kGrpCol, DLG_SRC_COL, 7}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.key);
        keycode_init_dlg();
        key(r.key);
        EXPECT_EQ(keycode_get_dlg_src(), r.src);
        EXPECT_EQ(row(), r.row);
    }
    // FM with a dialog open has no file-list key.
    keycode_init_dlg();
    key(DMK_CUT);
    key(kGrpFm);
    EXPECT_EQ(row(), DISP_FUNC_KEY_FM);
}

// KF is pressed while the VQE group is still open. The row to come back to must stay the one from
// before the first group key. If KF saved the row on display at that moment, F2 would bring back
// the VQE row instead of the C-roll row.
TEST_F(SrcSel, VqeThenKfThenF2SelectsME2AndRestoresTheRowBeforeVqe)
{
    effect(DM_EFF_CUT, 1, kNone);
    keys({DMK_CUT, DMK_F9}); // the C-roll dialog shows row 29
    // The test stops here if the C-roll row is not up, since the restored row at the end would
    // then prove nothing.
    ASSERT_EQ(row(), DISP_FUNC_KEY_C_ROLL);
    keys({kGrpVqe, kGrpKf});
    EXPECT_EQ(row(), DISP_FUNC_KEY_KF1);
    key(DMK_F2);
    EXPECT_TRUE(in_csrc(44));
    EXPECT_EQ(keycode_get_dlg_src(), DLG_SRC_INIT);
    EXPECT_EQ(row(), DISP_FUNC_KEY_C_ROLL);
    // Choosing a source also moves the monitor selection to it: 44 is F2 on KF page 0.
    EXPECT_EQ(mon_sel_get_mondata(), 44);
}

// In the MAN dialog a shifted key adds a candidate without closing the group. The first candidate
// goes to entry 0, the second to entry 1, and the DM is checked for them only after ENTER.
TEST_F(SrcSel, ShiftKeysInManCollectCandidatesWhileTheAuxRowStaysUp)
{
    keys({DMK_MAN, kGrpAux, kShiftF1, uint16_t(kShiftF1 + 1), uint16_t(kShiftF1 + 2)});
    EXPECT_EQ(ManPlusSrc[0], uint32_t(LOGID_AUX1));
    EXPECT_EQ(ManPlusSrc[1], uint32_t(LOGID_AUX1 + 1));
    // Entry 2 is a bit map, not an id like the two entries before it. With AUX 1 at 13, the third
    // candidate sets bit 15, which is 0x8000.
    EXPECT_EQ(ManPlusSrc[2], 1u << (LOGID_AUX1 + 2));
    EXPECT_EQ(keycode_get_dlg_src(), DLG_SRC_AUX);
    EXPECT_EQ(row(), DISP_FUNC_KEY_AUX);
    EXPECT_EQ(mode(), DLG_MODE_MAN);
    key(DMK_ENTER);
    EXPECT_EQ(from(), uint32_t(LOGID_AUX1));
    EXPECT_EQ(to(), uint32_t(LOGID_AUX1 + 1));
    EXPECT_TRUE(in_csrc(LOGID_AUX1 + 2));
    // All three candidates get the AUX default IN point, including the third, which is neither
    // from nor to.
    for (LOGID id = LOGID_AUX1; id <= LOGID_AUX1 + 2; ++id)
        EXPECT_EQ(in_text(id), "00:00:00:00") << id;
}

// Page 1 of KF starts at the user sources, so the same F1 that gives 43 on page 0 gives 46 here.
TEST_F(SrcSel, KfPageOneF1IsUser1AndF10TogglesBackWithoutSelecting)
{
    effect(DM_EFF_CUT, 1, kNone);
    keys({kGrpKf, DMK_F10});
    EXPECT_EQ(row(), DISP_FUNC_KEY_KF2);
    key(DMK_F1);
    EXPECT_EQ(from(), uint32_t(LOGID_USR1));
    // The page must start at 0 again when the group is reopened. Only then do two F10 presses end
    // on page 0; a page kept from the first selection would end on 1.
    keys({kGrpKf, DMK_F10, DMK_F10});
    EXPECT_EQ(srcsel_function_page, 0);
    EXPECT_EQ(row(), DISP_FUNC_KEY_KF1);
    EXPECT_EQ(keycode_get_dlg_src(), DLG_SRC_KF); // still open: nothing chosen
    EXPECT_EQ(from(), uint32_t(LOGID_USR1));
}

// With no dialog open, F10 in the FM group switches file-list selection on. The next function key
// then does two things: it makes the source the from source and opens the file list for that same
// id.
TEST_F(SrcSel, Fm3WithFileListSelectionOpensTheFileList)
{
    effect(DM_EFF_CUT, 1, kNone);
    keys({kGrpFm, DMK_F10});
    EXPECT_EQ(src_sel_get_flist_selmod(), 1);
    key(DMK_F3);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FLIST);
    EXPECT_EQ(flist_get_data_ctrl()->id, uint32_t(LOGID_FM1 + 2));
    EXPECT_EQ(from(), uint32_t(LOGID_FM1 + 2));
    // RET leaves the list for the FM group, its file-list selection on.
    key(0x100F);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(src_sel_get_flist_selmod(), 1);
    // Opening a group switches the mode off again.
    key(kGrpFm);
    EXPECT_EQ(src_sel_get_flist_selmod(), 0);
    // The same F3 now only selects, because reopening the group has cleared the mode. The console
    // stays on the DM.
    key(DMK_F3);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
}

// An open dialog blocks the mode both when it is set by a direct call and when F10 is pressed in
// the FM group. The refused call returns 0, and the same call returns 1 once the dialog is closed.
TEST_F(SrcSel, FileListModeOnlyWithoutADialog)
{
    key(DMK_CUT);
    EXPECT_EQ(src_sel_chk_flist_disp(), 0);
    EXPECT_EQ(src_sel_set_flist_selmod(), 0);
    EXPECT_EQ(src_sel_get_flist_selmod(), 0);
    keys({kGrpFm, DMK_F10});
    EXPECT_EQ(src_sel_get_flist_selmod(), 0);
    keycode_init_dlg();
    EXPECT_EQ(src_sel_set_flist_selmod(), 1);
    EXPECT_EQ(src_sel_get_flist_selmod(), 1);
}

struct InRow {
    const char *name;
    uint16_t group_key;
    uint16_t fkey;
    LOGID id;
    const char *want;
};

// Choosing a source that has no IN point gives it one by class: one hour for VQE, KF and FM, zero
// for AUX and COLOR. The point must also carry the SET status, not just the value.
TEST_F(SrcSel, NewSourcesGetTheirDefaultInPoint)
{
    const InRow rows[] = {
        {"VQE", kGrpVqe, DMK_F1, LOGID_VQE1, "01:00:00:00"},
        {"KF", kGrpKf, DMK_F1, LOGID_ME1, "01:00:00:00"},
        {"FM", kGrpFm, DMK_F2, LOGID_FM1 + 1, "01:00:00:00"},
        {"AUX", kGrpAux, DMK_F4, LOGID_AUX1 + 3, "00:00:00:00"},
        {"COLOR", kGrpCol, DMK_F2, LOGID_COLOR2, "00:00:00:00"},
    };
    for (const InRow &r : rows) {
        SCOPED_TRACE(r.name);
        keycode_init_dlg();
        effect(DM_EFF_CUT, 1, kNone);
        keys({r.group_key, r.fkey});
        EXPECT_EQ(from(), r.id);
        EXPECT_EQ(in_text(r.id), r.want);
        EXPECT_EQ(dm_get_inpoint_stat(dm(), r.id), DM_TCSTAT_SET);
        EXPECT_EQ(dm_get_inpoint_fld(dm(), r.id), 0);
    }
    // A player gets none.
    src_set_inpoint(2, 0);
    EXPECT_EQ(in_text(2), "none");
}

// The default has to be counted in the timecode type of the source's OUT point when that is set.
// Here the OUT point is of the 25-frame type, so the IN point must have that type and one hour in
// its count, written as six times ten minutes.
TEST_F(SrcSel, DefaultInPointFollowsTheOutPointTypeAndKeepsASetIn)
{
    TCPOS out{};
    TcSetPosData(&out, 100, TC_TYPE_25);
    dm_set_outpoint(dm(), LOGID_VQE1, &out);
    // Value and status of a point are stored by separate calls, so setting the position alone does
    // not mark it as set.
    dm_set_outpoint_stat(dm(), LOGID_VQE1, DM_TCSTAT_SET);
    src_set_inpoint(LOGID_VQE1, DLG_SRC_VQE);
    EXPECT_EQ(dm_get_inpoint(dm(), LOGID_VQE1)->tctype, TC_TYPE_25);
    EXPECT_EQ(dm_get_inpoint(dm(), LOGID_VQE1)->tcfield, 6 * TcGetInfField(TCINF_10M, TC_TYPE_25));
    // Set already: unchanged.
    in(LOGID_AUX1, 1234);
    // The AUX default would be zero, so a remaining 1234 shows that a set IN point is left alone.
    src_set_inpoint(LOGID_AUX1, DLG_SRC_AUX);
    EXPECT_EQ(dm_get_inpoint(dm(), LOGID_AUX1)->tcfield, 1234);
    // Unknown classes do nothing.
    src_set_inpoint(LOGID_AUX1 + 1, 9);
    EXPECT_EQ(in_text(LOGID_AUX1 + 1), "none");
    // No result is checked here. The call only has to return when there is no source id.
    src_set_inpoint(kNone, DLG_SRC_AUX);
}

// Mode and row are set directly. Each group key must leave both the dialog source and the row as
// they are, so the loop needs no new setup between keys.
TEST_F(SrcSel, InTheReelColourDialogTheGroupKeysDoNothing)
{
    keycode_set_dlg_mode(DLG_MODE_REEL_CCR);
    disp_set_func(DISP_FUNC_KEY_REEL_CCR);
    for (uint16_t k : {kGrpVqe, kGrpKf, kGrpFm, kGrpAux, kGrpCol}) {
        SCOPED_TRACE(k);
        key(k);
        EXPECT_EQ(keycode_get_dlg_src(), DLG_SRC_INIT);
        EXPECT_EQ(row(), DISP_FUNC_KEY_REEL_CCR);
    }
}

// A return of 1 means the key has been dealt with, 0 that the caller may still use it. The group
// is opened by setting the source directly, so no group key has a part in the result.
TEST_F(SrcSel, MainTakesOnlyFunctionKeysOfAnOpenGroup)
{
    EXPECT_EQ(src_sel_main(DMK_F1, 0), 0); // no group
    keycode_set_dlg_src(DLG_SRC_AUX);
    EXPECT_EQ(src_sel_main(DMK_ENTER, 0), 0);
    EXPECT_EQ(src_sel_main(kKeyP1, 0), 0);
    EXPECT_EQ(src_sel_main(DMK_F10, 0), 1); // a group key without a source is still finished
    EXPECT_EQ(keycode_get_dlg_src(), DLG_SRC_AUX);
}

// A choice closes its group, which is why the group key is repeated before the second source. The
// step decides where the source goes: first from, then to, and after that the dialog waits for the
// transition value.
TEST_F(SrcSel, GroupSourcesApplyToTheOpenEffectStep)
{
    // From step: the chosen source becomes from and the to step follows.
    keycode_init_dlg();
    effect(DM_EFF_CUT, 1, kNone);
    keys({DMK_MIX, kGrpVqe, DMK_F2});
    EXPECT_EQ(from(), uint32_t(LOGID_VQE1 + 1));
    EXPECT_EQ(step(), DLG_STEP_MIX_TO_SRC);
    keys({kGrpCol, DMK_F3});
    EXPECT_EQ(to(), uint32_t(LOGID_BLACK));
    EXPECT_EQ(step(), DLG_STEP_MIX_TRANS_TIME);
    // WIPE, KEY.
    keycode_init_dlg();
    keys({DMK_WIPE, kGrpAux, DMK_F1, kGrpAux, DMK_F2});
    EXPECT_EQ(from(), uint32_t(LOGID_AUX1));
    EXPECT_EQ(to(), uint32_t(LOGID_AUX1 + 1));
    EXPECT_EQ(step(), DLG_STEP_WIPE_TRANS_TIME);
    keycode_init_dlg();
    // In the KEY dialog the second source is stored twice, as the to source and as the foreground
    // source, and both must agree.
    keys({DMK_KEY, DMK_F2, kGrpFm, DMK_F1, kGrpFm, DMK_F2});
    EXPECT_EQ(from(), uint32_t(LOGID_FM1));
    EXPECT_EQ(to(), uint32_t(LOGID_FM1 + 1));
    EXPECT_EQ(dm_get_fgsrc(dm()), uint32_t(LOGID_FM1 + 1));
    EXPECT_EQ(step(), DLG_STEP_KEY_ENTER_TRANS_RATE);
    // Audio source.
    keycode_init_dlg();
    // F10 in the CUT dialog leads to the audio source, so VQE F8 (54 + 7 = 61) lands there, and
    // the dialog then closes.
    keys({DMK_CUT, DMK_F10, kGrpVqe, DMK_F8});
    EXPECT_EQ(dm_get_audiosrc(dm()), uint32_t(LOGID_VQE8));
    EXPECT_EQ(mode(), DLG_MODE_INIT);
}

TEST_F(SrcSel, TemporaryRecorderRefusesGroupSourcesWithError60)
{
    keycode_set_dlg_mode(DLG_MODE_TMP_R);
    keycode_set_dlg_step(0);
    // The recorder is read before the keys, as a refusal must leave it unchanged as well as show
    // the error line.
    LOGID rec = dm_get_rec(dm());
    keys({kGrpAux, DMK_F1});
    EXPECT_EQ(err(), DISP_ERROR_MSG_ILGL_DEV_TYPE);
    EXPECT_EQ(err_msg(err()), "ILLEGAL DEVICE TYPE");
    EXPECT_EQ(dm_get_rec(dm()), rec);
}

TEST_F(SrcSel, ListModifyReelStepsTakeAuxReelNames)
{
    // The aux setup's name counts, not the one the DM holds (a recalled
    // edit keeps the names of its own time).
    const uint8_t aux_reel[7] = {'A', 'X', '1', 0, 0, 0, 0};
    const uint8_t dm_reel[7] = {'O', 'L', 'D', 'A', 'X', 0, 0};
    zek_auxsetup_set_reel_name(zek_auxsetup_get_cur_auxsetup_data(), "AX1", LOGID_AUX1);
    dm_set_reel(dm(), LOGID_AUX1, dm_reel);
    EDIT_NUM_DATA *num = edl_get_edit_num_data();
    ASSERT_NE(num, nullptr);
    // Four bytes copy the terminator too. The old name differs from both names expected later, so
    // a step that writes nothing is noticed.
    std::memcpy(num->old_reel, "OLD", 4);
    keycode_set_dlg_mode(DLG_MODE_LM_MODIFY);
    keycode_set_dlg_step(DLG_STEP_LM_MOD_REEL_SEL_OLD);
    keys({kGrpAux, DMK_F1});
    EXPECT_EQ(std::memcmp(num->old_reel, aux_reel, 7), 0);
    // The step is set again before each choice, so the checks do not depend on where the previous
    // choice moved the dialog.
    keycode_set_dlg_step(DLG_STEP_LM_MOD_REEL_SEL_OLD);
    // A VQE source gives an empty reel name: all seven bytes must be zero, which also clears the
    // AX1 written just before.
    keys({kGrpVqe, DMK_F1});
    const uint8_t empty[7] = {};
    EXPECT_EQ(std::memcmp(num->old_reel, empty, 7), 0);
    keycode_set_dlg_step(DLG_STEP_LM_MOD_REEL_SEL_NEW);
    keys({kGrpAux, DMK_F1});
    EXPECT_EQ(std::memcmp(num->new_reel, aux_reel, 7), 0);
    // Black takes the aux setup's name in the crosspoint steps.
    char black[7];
    zek_auxsetup_get_reel_name(zek_auxsetup_get_cur_auxsetup_data(), black, LOGID_BLACK);
    // 5 and 6 are marks that the reel choice has to replace with 0xFFFF. Without them an old
    // 0xFFFF could pass unnoticed.
    num->after = 5;
    num->new_num = 6;
    keycode_set_dlg_step(DLG_STEP_LM_MOD_XPT_SEL_REEL);
    keys({kGrpCol, DMK_F3});
    EXPECT_EQ(std::memcmp(num->old_reel, black, 7), 0);
    // The crosspoint preset follows the reel: on a new page none is given.
    EXPECT_EQ(num->after, 0xFFFF);
    EXPECT_EQ(num->new_num, 0xFFFF);
    keycode_init_dlg();
}

} // namespace

namespace {

using namespace effect_kit;

// A row sets mode and step directly and presses one function key. want_err 0 means the error line
// is not looked at, not that it must be empty.
struct RouteRow {
    const char *name;
    int mode, step;
    uint16_t group_key, fkey;
    bool group_open_after;
    int want_err;
    int recall_id = -1; // the recall's timecode source afterwards, -1 not looked at
};

class SrcSelRoute : public Eff {};

TEST_F(SrcSelRoute, GroupSourcesReachTheDialogsOfOtherConsoles)
{
    const RouteRow rows[] = {
        {"timecode recall step", DLG_MODE_DM_RECALL, DLG_STEP_RCL_TC, kGrpVqe, DMK_F1, false, 0, 54},
        {"scroll search timecode step", DLG_MODE_SCRL_SRCH, DLG_STEP_RCL_TC_REP, kGrpAux, DMK_F2, false, 0, 14},
        {"recall, other step", DLG_MODE_DM_RECALL, 68, kGrpVqe, DMK_F1, false, 0},
        {"auto track, AUX", DLG_MODE_AUTO_TRACK, 345, kGrpAux, DMK_F1, false, 0},
        {"record track, AUX", DLG_MODE_REC_TRACK, 341, kGrpAux, DMK_F3, false, 0},
        {"player track, VQE", DLG_MODE_PLAY_TRACK, 346, kGrpVqe, DMK_F2, false, 0},
        {"auto track, PLUS AUX keeps the group", DLG_MODE_AUTO_TRACK, 345, kGrpAux, kShiftF1, false, 0},
        {"auto track, PLUS VQE keeps the group", DLG_MODE_AUTO_TRACK, 345, kGrpVqe, kShiftF1, true, 0},
        {"disk recorder source step refused", DLG_MODE_DDR_REC, DLG_STEP_DDR_REC_SRC, kGrpFm, DMK_F1, false,
         DISP_ERROR_MSG_ILGL_DEV_TYPE},
        {"live edit ignores PLUS", DLG_MODE_LIVE_EDIT, 0, kGrpAux, kShiftF1, false, 0},
    };
    for (const RouteRow &r : rows) {
        SCOPED_TRACE(r.name);
        keycode_init_dlg();
        // The recall source is cleared for each row, so the expected 54 or 14 can only come from
        // the key of this row.
        dm_recall_set_rcl_tc_lgid(static_cast<LOGID>(0));
        keycode_set_dlg_mode(r.mode);
        keycode_set_dlg_step(r.step);
        // The group is opened by its source value, without the group key. Whatever is neither VQE
        // nor AUX is treated as FM, so a row for KF or COLOR would need a new case here.
        keycode_set_dlg_src(r.group_key == kGrpVqe ? DLG_SRC_VQE
                            : r.group_key == kGrpAux ? DLG_SRC_AUX
                                                     : DLG_SRC_FM);
        key(r.fkey);
        EXPECT_EQ(keycode_get_dlg_src() != DLG_SRC_INIT, r.group_open_after);
        if (r.want_err) {
            EXPECT_EQ(err(), r.want_err);
        }
        // Only the two timecode rows look at the recall. The scroll search row starts in the
        // repeat step, yet must end in the plain timecode step with AUX F2, id 13 + 1 = 14.
        if (r.recall_id >= 0) {
            EXPECT_EQ(static_cast<int>(dm_recall_get_rcl_data()->lgid), r.recall_id);
            EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_RCL_TC);
        }
    }
    keycode_init_dlg();
}

// After the choice the group is closed, but the FM row stays on display. Row and dialog source are
// therefore checked separately.
TEST_F(SrcSelRoute, ClipRecordSourceStepShowsTheFmRow)
{
    keycode_set_dlg_mode(DLG_MODE_CLIP_REC);
    keycode_set_dlg_step(DLG_STEP_CLIP_REC_SRC);
    keycode_set_dlg_src(DLG_SRC_FM);
    key(DMK_F1);
    EXPECT_EQ(row(), DISP_FUNC_KEY_FM);
    EXPECT_EQ(keycode_get_dlg_src(), DLG_SRC_INIT);
    keycode_init_dlg();
}

} // namespace
