// Keys of the auto execution console: the execution-key table and its
// stop requests, the live-preview sorter, record and review keys, the
// edit-mode override while recording and the source-select sub-dialogs.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "tests/zekmain/support/auto_rec_kit.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/edit_console/dm_cons.h"

namespace {

using namespace auto_rec_kit;

class AxKeys : public Fixture {};

// ---- the execution-key table ----------------------------------------------------

TEST_F(AxKeys, CtrlAxTableRows)
{
    struct Row {
        uint16_t key;
        uint32_t given;
        uint32_t next_mode;
        uint32_t next_step;
        int reason;
    };
    const Row rows[] = {
        {0x1010, DLG_MODE_P_PVW, DLG_MODE_MS_PVW, DLG_STEP_IN, 0},   // PREVIEW
        {0x1011, DLG_MODE_MS_PVW, DLG_MODE_P_PVW, DLG_STEP_IN, 0},   // P-PVW
        {0x1012, DLG_MODE_MS_PVW, DLG_MODE_R_PVW, DLG_STEP_IN, 0},   // R-PVW
        {0x1092, DLG_MODE_MS_PVW, DLG_MODE_SW_PVW, DLG_STEP_IN, 0},  // SWPVW
        {0x1053, DLG_MODE_P_PVW, DLG_MODE_P_PVW, DLG_STEP_IN, 0},    // F1
        {0x1054, DLG_MODE_P_PVW, DLG_MODE_P_PVW, DLG_STEP_TRANS, 0}, // F2
        {0x111D, DLG_MODE_R_PVW, DLG_MODE_R_PVW, DLG_STEP_TRANS, 0}, // TRANS
        {0x1055, DLG_MODE_MS_PVW, DLG_MODE_MS_PVW, DLG_STEP_OUT, 0}, // F3
        {0x109D, DLG_MODE_MS_PVW, DLG_MODE_MS_PVW, DLG_STEP_OUT, 0}, // OUT
        {0x1063, DLG_MODE_MS_PVW, DLG_MODE_REC, 0, 0},               // REC ON/OFF
        {0x1113, DLG_MODE_MS_PVW, DLG_MODE_REC, 0, 0},               // REC
        {0x1093, DLG_MODE_MS_PVW, DLG_MODE_AUTO_REC, 0, 0},          // AUTO REC
        {0x1039, DLG_MODE_MS_PVW, 0, 0, 3},                          // ALL STOP
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.key);
        Key_Next_Dlg_Mode = Key_Next_Dlg_Step = 0x55;
        stop_reasons();
        EXPECT_EQ(keycode_ctrl_ax(r.key, r.given), 1);
        EXPECT_EQ(Key_Next_Dlg_Mode, r.next_mode);
        EXPECT_EQ(Key_Next_Dlg_Step, r.next_step);
        EXPECT_EQ(stop_reasons(), std::vector<int>{r.reason});
    }
}

TEST_F(AxKeys, RefusedStopRequests)
{
    struct Row {
        uint16_t key;
        uint32_t given;
        uint8_t emd_type;
    };
    const Row rows[] = {
        {0x1054, DLG_MODE_SW_PVW, 1}, // F2 in a switcher-only preview
        {0x111D, DLG_MODE_SW_PVW, 1}, // TRANS
        {0x1055, DLG_MODE_SW_PVW, 1}, // F3
        {0x109D, DLG_MODE_SW_PVW, 1}, // OUT
        {0x1012, DLG_MODE_MS_PVW, 3}, // R-PVW of a first edit
        {0x1053, DLG_MODE_MS_PVW, 3}, // preview of a first edit from the in point
        {0x1055, DLG_MODE_R_PVW, 2},  // R-PVW of an assemble edit from the out point
        {0x1016, DLG_MODE_MS_PVW, 1}, // not an execution key
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.key);
        dc()->emd.type = r.emd_type;
        stop_reasons();
        EXPECT_EQ(keycode_ctrl_ax(r.key, r.given), 0);
        EXPECT_EQ(Key_Next_Dlg_Mode, 0u);
        EXPECT_TRUE(stop_reasons().empty());
    }
}

TEST_F(AxKeys, PreviewDuringPPreviewEndsInANewMsPreview)
{
    cut();
    in_exec(DLG_MODE_P_PVW, DLG_STEP_TRANS);
    keycode_axmod(0x1010, DLG_MODE_P_PVW, 0);
    EXPECT_EQ(stop_reasons(), std::vector<int>{0});
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_AUTOEXEC); // nothing until stopped arrives
    EXPECT_EQ(plan_starts(), 0);
    answer(result(2, 0));
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_MS_PVW) << err_text();
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_IN);
    EXPECT_EQ(ax_mode(), uint32_t(DLG_MODE_MS_PVW));
    // The new preview's plan went to the panel.
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_AUTOEXEC);
    EXPECT_EQ(plan_starts(), 1);
}

TEST_F(AxKeys, F2InSwitcherOnlyPreviewIsRefused)
{
    in_exec(DLG_MODE_SW_PVW, DLG_STEP_IN);
    keycode_axmod(0x1054, DLG_MODE_SW_PVW, 0);
    EXPECT_TRUE(stop_reasons().empty());
    EXPECT_EQ(Key_Next_Dlg_Mode, 0u);
}

// ---- live preview ----------------------------------------------------------------

TEST_F(AxKeys, LivePreviewSorterRows)
{
    struct Row {
        uint16_t key;
        AX_MOD_EDIT_KIND kind;
    };
    const Row rows[] = {
        {0x1001, AX_MOD_EDIT_IGNORE}, {0x1005, AX_MOD_EDIT_IGNORE}, {0x1006, AX_MOD_EDIT_DMMOD},
        {0x1007, AX_MOD_EDIT_IGNORE}, {0x1008, AX_MOD_EDIT_IGNORE}, {0x100B, AX_MOD_EDIT_IGNORE},
        {0x100E, AX_MOD_EDIT_IGNORE}, {0x100F, AX_MOD_EDIT_DMMOD},  {0x1036, AX_MOD_EDIT_IGNORE},
        {0x1038, AX_MOD_EDIT_IGNORE}, {0x1052, AX_MOD_EDIT_IGNORE}, {0x105D, AX_MOD_EDIT_IGNORE},
        {0x1064, AX_MOD_EDIT_IGNORE}, {0x106F, AX_MOD_EDIT_IGNORE}, {0x1081, AX_MOD_EDIT_IGNORE},
        {0x1082, AX_MOD_EDIT_IGNORE}, {0x108E, AX_MOD_EDIT_IGNORE}, {0x1094, AX_MOD_EDIT_IGNORE},
        {0x1095, AX_MOD_EDIT_IGNORE}, {0x109B, AX_MOD_EDIT_IGNORE}, {0x10D2, AX_MOD_EDIT_IGNORE},
        {0x10DD, AX_MOD_EDIT_IGNORE}, {0x10F0, AX_MOD_EDIT_IGNORE}, {0x10F8, AX_MOD_EDIT_IGNORE},
        {0x1101, AX_MOD_EDIT_IGNORE}, {0x1104, AX_MOD_EDIT_IGNORE}, {0x1110, AX_MOD_EDIT_IGNORE},
        {0x1136, AX_MOD_EDIT_IGNORE}, {0x115D, AX_MOD_EDIT_IGNORE}, {0x1172, AX_MOD_EDIT_IGNORE},
        {0x1190, AX_MOD_EDIT_IGNORE}, {0x1191, AX_MOD_EDIT_IGNORE}, {0x1010, AX_MOD_EDIT_EXEC},
        {0x1011, AX_MOD_EDIT_EXEC},   {0x1012, AX_MOD_EDIT_EXEC},   {0x1013, AX_MOD_EDIT_DMMOD},
        {0x1014, AX_MOD_EDIT_EXEC},   {0x1039, AX_MOD_EDIT_EXEC},   {0x1063, AX_MOD_EDIT_EXEC},
        {0x1092, AX_MOD_EDIT_EXEC},   {0x1093, AX_MOD_EDIT_EXEC},   {0x109D, AX_MOD_EDIT_EXEC},
        {0x1113, AX_MOD_EDIT_EXEC},   {0x111D, AX_MOD_EDIT_EXEC},   {0x1053, AX_MOD_EDIT_FKEY},
        {0x1054, AX_MOD_EDIT_FKEY},   {0x1055, AX_MOD_EDIT_FKEY},   {0x1056, AX_MOD_EDIT_DMMOD},
        {0x1016, AX_MOD_EDIT_DMMOD},
    };
    for (const Row &r : rows)
        EXPECT_EQ(ax_mod_edit_kind(r.key), r.kind) << std::hex << r.key;
}

TEST_F(AxKeys, LivePreviewPassesEditKeysToTheEditConsole)
{
    zek_init_set_live_prvw(init(), 1);
    in_exec(DLG_MODE_MS_PVW, DLG_STEP_IN);
    dm_get_editmode(dm())[0] = 0x00000008; // insert, A1
    keycode_axmod(0x1016, DLG_MODE_MS_PVW, 0); // VIDEO: the edit console adds video
    EXPECT_EQ(dm_get_editmode(dm())[0], 0x00000008u | (1u << DM_EDITMODE_VIDEO));
    EXPECT_TRUE(stop_reasons().empty());
    const auto before = std::make_unique<DM_DATA>(*dm());
    keycode_axmod(0x1081, DLG_MODE_MS_PVW, 0); // INIT: ignored
    EXPECT_EQ(std::memcmp(before.get(), dm(), sizeof(DM_DATA)), 0);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_MS_PVW);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_IN);
    // F2 with the dialog mode at entry not the ax mode: the edit console,
    // where F2 of the MIX dialog goes to the to-source step.
    dm_set_efftype(dm(), DM_EFF_MIX);
    keycode_set_dlg_mode(DLG_MODE_MIX);
    keycode_set_dlg_step(0);
    keycode_axmod(0x1054, DLG_MODE_MIX, 0);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_MIX);
    EXPECT_EQ(keycode_get_dlg_step(), 6);
    EXPECT_TRUE(stop_reasons().empty());
    keycode_set_dlg_mode(DLG_MODE_MS_PVW);
    keycode_set_dlg_step(DLG_STEP_IN);
    // F2 in the preview's own dialog: a stop request for the transition.
    keycode_axmod(0x1054, DLG_MODE_MS_PVW, 0);
    EXPECT_EQ(stop_reasons(), std::vector<int>{0});
    EXPECT_EQ(Key_Next_Dlg_Step, uint32_t(DLG_STEP_TRANS));
}

// ---- record ----------------------------------------------------------------------

TEST_F(AxKeys, AllStopDuringRecordRestoresTheEditModeAtOnce)
{
    DM_DATA sent = *dm();
    dm_get_editmode(&sent)[0] = 0x00000014;
    edl_set_edit_str_dm(&sent);
    dm_get_editmode(dm())[0] = 0x00000004;
    in_exec(DLG_MODE_REC, 0);
    keycode_axmod(0x1039, DLG_MODE_REC, 0);
    EXPECT_EQ(dm_get_editmode(dm())[0], 0x00000014u);
    EXPECT_EQ(stop_reasons(), std::vector<int>{3});
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_AUTOEXEC);
    EXPECT_EQ(Key_Next_Dlg_Mode, 0u);
    answer(result(2, 0));
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
}

TEST_F(AxKeys, EditModeOverrideDuringAnInsertRecord)
{
    dm_get_editmode(dm())[0] = 0x00000004; // insert, video
    in_exec(DLG_MODE_REC, 0);
    keycode_axmod(0x1144, DLG_MODE_REC, 0); // A1
    EXPECT_EQ(dm_get_editmode(dm())[0], 0x0000000Cu);
    // The changed word goes to the panel shifted right by 2.
    std::vector<Bytes> sent;
    for (const auto &p : pips())
        if (p.aid == 0x2006 && p.data.size() >= 2 && p.data[0] == 0x88 && p.data[1] == 0x00)
            sent.push_back(p.data);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Bytes{0x88, 0x00, 0, 0, 0, 0, 0x03}));
    // A key that changes nothing sends nothing.
    keycode_axmod(0x1080, DLG_MODE_REC, 0);
    for (const auto &p : pips())
        EXPECT_FALSE(p.aid == 0x2006 && p.data.size() >= 2 && p.data[0] == 0x88 && p.data[1] == 0x00);
    EXPECT_EQ(dm_get_editmode(dm())[0], 0x0000000Cu);
    // A7 is another channel key: it adds its own channel.
    keycode_axmod(0x1142, DLG_MODE_REC, 0);
    EXPECT_EQ(dm_get_editmode(dm())[0], 0x0000000Cu | (1u << (DM_EDITMODE_AUDIO1 + 6)));
}

TEST_F(AxKeys, EditModeOverrideIsOffForFirstAndAssembleEdits)
{
    for (uint32_t bit : {uint32_t(DM_EDITMODE_1STEDIT), uint32_t(DM_EDITMODE_ASSEMBLE)}) {
        dm_get_editmode(dm())[0] = 1u << bit;
        in_exec(DLG_MODE_REC, 0);
        keycode_axmod(0x1016, DLG_MODE_REC, 0);
        EXPECT_EQ(dm_get_editmode(dm())[0], 1u << bit);
    }
}

TEST_F(AxKeys, InsertFunctionKeysOnlyInTheInsertDialog)
{
    // F1 of the first audio-insert page adds audio channels 1 and 2.
    const uint32_t preset = (1u << DM_EDITMODE_AUDIO1) | (1u << (DM_EDITMODE_AUDIO1 + 1));
    _ZEK_SETUP_DATA *setup = zek_setup_get_cur_setup_data();
    const uint32_t kept = setup->aud_insert_key[0][0];
    setup->aud_insert_key[0][0] = preset;
    keycode_init_dlgmod_Insert_Func_Stup_Page();
    dm_get_editmode(dm())[0] = 0x00000004;
    in_exec(DLG_MODE_REC, 0, DLG_MODE_INSERT);
    keycode_axmod(0x1053, DLG_MODE_INSERT, 0);
    EXPECT_EQ(dm_get_editmode(dm())[0], 0x00000004u | preset);
    // Outside the insert dialog F1 leaves the edit mode alone.
    dm_get_editmode(dm())[0] = 0x00000004;
    keycode_set_dlg_mode(DLG_MODE_REC);
    keycode_axmod(0x1053, DLG_MODE_REC, 0);
    EXPECT_EQ(dm_get_editmode(dm())[0], 0x00000004u);
    setup->aud_insert_key[0][0] = kept;
    // RET in the insert dialog returns to the record dialog.
    keycode_set_dlg_mode(DLG_MODE_INSERT);
    keycode_axmod(0x100F, DLG_MODE_INSERT, 0);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_REC);
    EXPECT_EQ(keycode_get_dlg_step(), 0);
}

// ---- review ----------------------------------------------------------------------

TEST_F(AxKeys, ReviewKeyRows)
{
    struct Row {
        uint16_t key;
        uint32_t mode;
        uint32_t step;
        int reason;
    };
    const Row rows[] = {
        {0x1014, DLG_MODE_RVW, DLG_STEP_IN, 0},    {0x1053, DLG_MODE_RVW, DLG_STEP_IN, 0},
        {0x1054, DLG_MODE_RVW, DLG_STEP_TRANS, 0}, {0x111D, DLG_MODE_RVW, DLG_STEP_TRANS, 0},
        {0x1055, DLG_MODE_RVW, DLG_STEP_OUT, 0},   {0x109D, DLG_MODE_RVW, DLG_STEP_OUT, 0},
        {0x1039, 0, 0, 3},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.key);
        in_exec(DLG_MODE_RVW, DLG_STEP_IN);
        Key_Next_Dlg_Mode = Key_Next_Dlg_Step = 0x55;
        keycode_axmod(r.key, DLG_MODE_RVW, 0);
        EXPECT_EQ(Key_Next_Dlg_Mode, r.mode);
        EXPECT_EQ(Key_Next_Dlg_Step, r.step);
        EXPECT_EQ(stop_reasons(), std::vector<int>{r.reason});
    }
    // Other keys are ignored.
    Key_Next_Dlg_Mode = 0;
    keycode_axmod(0x1010, DLG_MODE_RVW, 0);
    EXPECT_TRUE(stop_reasons().empty());
}

TEST_F(AxKeys, KeysInOtherAxModesAreIgnored)
{
    in_exec(DLG_MODE_AUTO_REC, 0);
    keycode_axmod(0x1039, DLG_MODE_AUTO_REC, 0);
    EXPECT_TRUE(stop_reasons().empty());
}

// ---- source select ------------------------------------------------------------

TEST_F(AxKeys, SourceGroupKeysOpenTheSubDialogs)
{
    struct Row {
        uint16_t key;
        int src;
    };
    const Row rows[] = {{0x1025, DLG_SRC_VQE}, {0x1026, DLG_SRC_KF}, {0x1027, DLG_SRC_FM},
                        {0x1028, DLG_SRC_AUX}, {0x1029, DLG_SRC_COL}};
    for (const Row &r : rows) {
        keycode_set_dlg_src(DLG_SRC_INIT);
        keycode_set_dlg_mode(DLG_MODE_REC);
        EXPECT_EQ(ax_src_sel_main(r.key, 0), 1);
        EXPECT_EQ(keycode_get_dlg_src(), r.src);
        disp_set_func(7);
        EXPECT_EQ(ax_src_sel_ret(), 1);
        EXPECT_EQ(keycode_get_dlg_src(), DLG_SRC_INIT);
        EXPECT_EQ(disp_get_func(), 0u);
    }
    keycode_set_dlg_mode(DLG_MODE_MS_PVW);
    keycode_set_dlg_src(DLG_SRC_FM);
    EXPECT_EQ(ax_src_sel_ret(), 1);
    EXPECT_EQ(disp_get_func(), UINT(DISP_FUNC_KEY_AUTO_EX));
    EXPECT_EQ(ax_src_sel_ret(), 0);
    EXPECT_EQ(ax_src_sel_main(0x1016, 0), 0);
    // With no sub-dialog open a function key is not a source key either.
    EXPECT_EQ(ax_src_sel_main(0x1053, 0), 0);
    // In an open sub-dialog the edit console's source selection takes the
    // function keys, and only those.
    keycode_set_dlg_src(DLG_SRC_FM);
    EXPECT_EQ(ax_src_sel_main(0x1053, 0), 1);
    EXPECT_EQ(ax_src_sel_main(0x1016, 0), 0);
}

TEST_F(AxKeys, CurAndNextModeAccessors)
{
    keycode_set_cur_ax_mode(DLG_MODE_RVW, DLG_STEP_OUT);
    uint32_t m = 0, s = 0;
    keycode_get_cur_ax_mode(&m, &s);
    EXPECT_EQ(m, uint32_t(DLG_MODE_RVW));
    EXPECT_EQ(s, uint32_t(DLG_STEP_OUT));
    EXPECT_EQ(keycode_set_next_dlg_mode(19), 19u);
    EXPECT_EQ(keycode_set_next_dlg_step(18), 18u);
    EXPECT_EQ(Key_Next_Dlg_Mode, 19u);
    EXPECT_EQ(Key_Next_Dlg_Step, 18u);
}

} // namespace
