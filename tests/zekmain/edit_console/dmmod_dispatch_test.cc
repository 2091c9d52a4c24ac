// The DM console's key handler: the key map and the dialog-mode table row by
// row, guarded keys, the keys that go on to the step machine, the recorder
// keys, RET, the keys with no dialog open, the background event dialogs and
// the work around every key; keys that nothing handles leave everything as
// it was.
#include <set>

#include "tests/zekmain/support/key_console_kit.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/edit_console/keycode_dmmod_int.h"
#include "zekmain/edit_console/keycode_timing_int.h"
#include "zekmain/key_common/src_mon_sel.h"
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
#include "zekmain/PNL/zek_init_data.h"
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
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/edit_console/keycode_live_edit.h"
#include "zekmain/edit_console/keycode_track_menu.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/keycode_gpi.h"

namespace {

using key_console_kit::kP2;
using key_console_kit::kP3;
using key_console_kit::kSec;
using key_console_kit::kT0;

class Dispatch : public key_console_kit::Console {
protected:
    // The AID 0x2004 messages of a sub-code sent since the last call.
    std::vector<auto_ex_kit::Bytes> msgs_2004(uint16_t sub = 0x8004)
    {
        std::vector<auto_ex_kit::Bytes> out;
        for (const auto_ex_kit::Pip &p : pips())
            if (p.aid == 0x2004 && p.data.size() >= 2 && (p.data[0] << 8 | p.data[1]) == sub)
                out.push_back(p.data);
        return out;
    }
    static void open(int mode, int step = 0)
    {
        keycode_set_dlg_mode(mode);
        keycode_set_dlg_step(step);
    }
};

// ---- the key map, row by row ---------------------------------------------------------

struct KeyRow {
    uint16_t key;
    const char *name;
    int guarded;
    int go_on;
};

// Every key of every row of the key map with the handler the row names.
const KeyRow kKeyRows[] = {
    {0x1001, "keycode_dmmod_auxsetup", 0, 0},
    {0x1002, "keycode_dmmod_edl", 0, 0},
    {0x1082, "keycode_dmmod_proj", 0, 0},
    {0x1003, "keycode_dmmod_lm_main", 0, 0},
    {0x1004, "keycode_dmmod_pre_crct", 0, 0},
    {0x1005, "keycode_dmmod_delete", 0, 0},
    {0x1006, "keycode_dmmod_edit_num", 0, 0},
    {0x1007, "keycode_dmmod_Reel", 0, 0},
    {0x1008, "keycode_dmmod_Note", 0, 0},
    {0x100A, "last_edit_buf_recall", 0, 0},
    {0x100B, "keycode_dmmod_recall", 0, 0},
    {0x100C, "keycode_dmmod_bs", 0, 0},
    {0x100D, "keycode_dmmod_fs", 0, 0},
    {0x100E, "keycode_dmmod_pre_undo", 0, 0},
    {0x108E, "keycode_dmmod_pre_redo", 0, 0},
    {0xF01D, "keycode_dmmod_undo", 0, 0},
    {0xF01E, "keycode_dmmod_redo", 0, 0},
    {0x100F, "keycode_dmmod_ret", 0, 1},
    {0x1010, "keycode_dmmod_pvw", 1, 0},
    {0x1011, "keycode_dmmod_pvw", 1, 0},
    {0x1012, "keycode_dmmod_pvw", 1, 0},
    {0x1014, "keycode_dmmod_rvw", 1, 0},
    {0x1092, "keycode_dmmod_swpvw", 1, 0},
    {0x1093, "keycode_dmmod_auto_rec", 1, 0},
    {0x1095, "keycode_dmmod_sync_play", 1, 0},
    {0x109B, "keycode_dmmod_man_rec", 1, 1},
    {0x1063, "keycode_dmmod_pre_sel_rec", 1, 0},
    {0x1113, "keycode_dmmod_pre_sel_rec", 1, 0},
    {0x1110, "keycode_dmmod_live_edit", 0, 0},
    {0x1190, "vdcp_ddr_shrtcut_rec", 0, 0},
    {0x1191, "fm_clip_shrtcut_rec", 0, 0},
    {0x1015, "dev_ctrl_man_ctrl", 0, 0},
    {0x102C, "dev_ctrl_man_ctrl", 0, 0},
    {0x102D, "dev_ctrl_man_ctrl", 0, 0},
    {0x102E, "dev_ctrl_man_ctrl", 0, 0},
    {0x102F, "dev_ctrl_man_ctrl", 0, 0},
    {0x1030, "dev_ctrl_man_ctrl", 0, 0},
    {0x1039, "dev_ctrl_man_ctrl", 0, 0},
    {0x1060, "dev_ctrl_man_ctrl", 0, 0},
    {0x1061, "dev_ctrl_man_ctrl", 0, 0},
    {0x1062, "dev_ctrl_man_ctrl", 0, 0},
    {0x1094, "dev_ctrl_man_ctrl", 0, 0},
    {0x10AC, "dev_ctrl_man_ctrl", 0, 0},
    {0x10AD, "dev_ctrl_man_ctrl", 0, 0},
    {0x10AE, "dev_ctrl_man_ctrl", 0, 0},
    {0x10B0, "dev_ctrl_man_ctrl", 0, 0},
    {0x10C8, "dev_ctrl_man_ctrl", 0, 0},
    {0x1115, "dev_ctrl_man_ctrl", 0, 0},
    {0x112C, "dev_ctrl_man_ctrl", 0, 0},
    {0x112D, "dev_ctrl_man_ctrl", 0, 0},
    {0x112E, "dev_ctrl_man_ctrl", 0, 0},
    {0x112F, "dev_ctrl_man_ctrl", 0, 0},
    {0x1139, "dev_ctrl_man_ctrl", 0, 0},
    {0x113F, "dev_ctrl_man_ctrl", 0, 0},
    {0x111D, "dev_ctrl_set_trgt", 0, 0},
    {0x109D, "dev_ctrl_set_trgt", 0, 0},
    {0x101D, "dev_ctrl_set_trgt", 0, 0},
    {0x10C7, "dev_ctrl_tset", 0, 0},
    {0x1016, "keycode_dmmod_EditMode", 0, 0},
    {0x1017, "keycode_dmmod_EditMode", 0, 0},
    {0x1096, "keycode_dmmod_EditMode", 0, 0},
    {0x1097, "keycode_dmmod_EditMode", 0, 0},
    {0x1116, "keycode_dmmod_EditMode", 0, 0},
    {0x1144, "keycode_dmmod_EditMode", 0, 0},
    {0x1148, "keycode_dmmod_EditMode", 0, 0},
    {0x114D, "keycode_dmmod_EditMode", 0, 0},
    {0x1143, "keycode_dmmod_EditMode", 0, 0},
    {0x1147, "keycode_dmmod_EditMode", 0, 0},
    {0x114C, "keycode_dmmod_EditMode", 0, 0},
    {0x1142, "keycode_dmmod_EditMode", 0, 0},
    {0x1146, "keycode_dmmod_EditMode", 0, 0},
    {0x1150, "keycode_dmmod_EditMode", 0, 0},
    {0x1151, "keycode_dmmod_EditMode", 0, 0},
    {0x1152, "keycode_dmmod_EditMode", 0, 0},
    {0x1153, "keycode_dmmod_EditMode", 0, 0},
    {0x1154, "keycode_dmmod_EditMode", 0, 0},
    {0x1155, "keycode_dmmod_EditMode", 0, 0},
    {0x1156, "keycode_dmmod_EditMode", 0, 0},
    {0x1157, "keycode_dmmod_EditMode", 0, 0},
    {0x1018, "keycode_dmmod_CUT", 0, 0},
    {0x1019, "keycode_dmmod_MIX", 0, 0},
    {0x101A, "keycode_dmmod_WIPE", 0, 0},
    {0x101B, "keycode_dmmod_MAN", 0, 0},
    {0x101C, "keycode_dmmod_KEY", 0, 0},
    {0x10C3, "keycode_dmmod_TMP_R", 0, 0},
    {0x1170, "keycode_dmmod_PreRead", 0, 0},
    {0x1025, "keycode_dmmod_srcsel_vqe", 0, 0},
    {0x1026, "keycode_dmmod_srcsel_kf", 0, 0},
    {0x1027, "keycode_dmmod_srcsel_fm", 0, 0},
    {0x1028, "keycode_dmmod_srcsel_aux", 0, 0},
    {0x1029, "keycode_dmmod_srcsel_cb", 0, 0},
    {0x1129, "mon_sel_set_mondata", 0, 0},
    {0x1041, "keycode_dmmod_setin", 0, 0},
    {0x1045, "keycode_dmmod_setout", 0, 0},
    {0x104A, "keycode_dmmod_setdur", 0, 0},
    {0x10CC, "keycode_dmmod_field", 0, 0},
    {0x105F, "last_x_buf_recall", 0, 0},
    {0x1145, "dm_open_end_branch", 0, 0},
    {0x10DE, "keycode_dmmod_dmc", 0, 0},
    {0x1135, "keycode_dmmod_split", 0, 0},
    {0x1173, "keycode_dmmod_rclseg", 0, 0},
    {0x105D, "keycode_dmmod_swer_event", 0, 0},
    {0x10DD, "keycode_dmmod_mixer_event", 0, 0},
    {0x115D, "keycode_dmmod_dmc_event", 0, 0},
    {0x109C, "keycode_dmmod_keyevt", 0, 0},
    {0x105E, "keycode_dmmod_gpi", 0, 0},
    {0x10BF, "keycode_dmmod_Tc_Cal", 0, 0},
    {0x1134, "keycode_const_reg", 0, 0},
    {0x1141, "keycode_dmmod_sync_time", 0, 0},
    {0x1031, "manual_time_track", 0, 0},
    {0x10B1, "keycode_dmmod_track_menu", 0, 0},
    {0x10B2, "shrtcut_action_trk", 0, 0},
    {0x10B3, "shrtcut_auto_trk", 0, 0},
    {0x10B7, "shrtcut_ply_trk", 0, 0},
    {0x10B8, "shrtcut_rec_trk", 0, 0},
    {0x10BA, "shrtcut_scrl_trk", 0, 0},
    {0x1104, "keycode_dmmod_store", 0, 0},
    {0x108C, "dm_save_buf_save", 0, 0},
    {0x108D, "dm_save_buf_xchg", 0, 0},
    {0x1036, "shrtcut_lm_appnd", 0, 0},
    {0x1037, "shrtcut_lm_insrt", 0, 0},
    {0x1038, "shrtcut_lm_mod", 0, 0},
    {0x1064, "shrtcut_lm_gap", 0, 0},
    {0x1065, "shrtcut_lm_reelsum", 0, 0},
    {0x1066, "shrtcut_lm_copy", 0, 0},
    {0x1067, "shrtcut_lm_move", 0, 0},
    {0x1068, "shrtcut_lm_sort", 0, 0},
    {0x1069, "shrtcut_lm_renumber", 0, 0},
    {0x106A, "shrtcut_lm_clnup", 0, 0},
    {0x106B, "shrtcut_lm_adv_clnup", 0, 0},
    {0x106C, "shrtcut_lm_qtrace", 0, 0},
    {0x106D, "shrtcut_lm_mrg_edl", 0, 0},
    {0x106E, "shrtcut_lm_load_edl", 0, 0},
    {0x106F, "shrtcut_lm_save_edl", 0, 0},
    {0x10F0, "shrtcut_high_rcl", 0, 0},
    {0x10F1, "shrtcut_low_rcl", 0, 0},
    {0x10F2, "shrtcut_lst_r_rcl", 0, 0},
    {0x10F3, "shrtcut_note_rcl", 0, 0},
    {0x10F4, "shrtcut_reel_rcl", 0, 0},
    {0x10F5, "shrtcut_scrl_rcl", 0, 0},
    {0x10F6, "shrtcut_tc_rcl", 0, 0},
    {0x10F7, "shrtcut_full_scrl", 0, 0},
    {0x10F8, "shrtcut_half_scrl", 0, 0},
    {0x1052, "keycode_stupmod_set_funcmod", 0, 0},
    {0x10D2, "keycode_stupmod_set_funcmod", 0, 0},
    {0x1172, "keycode_stupmod_set_funcmod", 0, 0},
    {0x1101, "keycode_stupmod_init", 0, 0},
    {0x1081, "keycode_initmod_init", 0, 0},
    {0x1136, "keycode_pgmpf_init", 0, 0},
};

TEST_F(Dispatch, KeyMapHoldsEveryKeyOfEveryRow)
{
    std::set<uint16_t> seen;
    for (const KeyRow &w : kKeyRows) {
        SCOPED_TRACE(testing::Message() << "key 0x" << std::hex << w.key);
        const DMMOD_KEY_ROW *r = keycode_dmmod_find_key(w.key);
        ASSERT_NE(r, nullptr);
        EXPECT_STREQ(r->name, w.name);
        EXPECT_EQ(r->guarded, w.guarded);
        EXPECT_EQ(r->go_on, w.go_on);
        EXPECT_TRUE(seen.insert(w.key).second) << "listed twice";
    }
    // 23 device-control keys, 20 edit-mode keys, 15 list-management and 9
    // recall short cuts among them; nothing else in the map.
    EXPECT_EQ(keycode_dmmod_key_row_count(), static_cast<int>(std::size(kKeyRows)));
    int dev = 0, em = 0, lm = 0, rcl = 0;
    for (const KeyRow &w : kKeyRows) {
        const std::string n = w.name;
        dev += n == "dev_ctrl_man_ctrl";
        em += n == "keycode_dmmod_EditMode";
        lm += n.rfind("shrtcut_lm_", 0) == 0;
        rcl += n.rfind("shrtcut_", 0) == 0 && (n.ends_with("_rcl") || n.ends_with("_scrl"));
    }
    EXPECT_EQ(dev, 23);
    EXPECT_EQ(em, 21); // VIDEO, AUDIO, ASMBL, An, 1ST-ED and A1-A16
    EXPECT_EQ(lm, 15);
    EXPECT_EQ(rcl, 9);
}

// The sync-time and track keys open their dialogs.
TEST_F(Dispatch, SyncTimeAndTrackKeysOpenTheirDialogs)
{
    const struct {
        uint16_t key;
        int mode;
        int step;
    } rows[] = {
        {0x1141, DLG_MODE_SYNC_TIME, DLG_STEP_SYNC_TIME_RECOVER},
        {0x10B1, DLG_MODE_TRACK_MENU, 0},
        {0x10B3, DLG_MODE_TRACK_MENU, 0}, // AUTO TRK without a reference: the menu with the error
        {0x10B7, DLG_MODE_TRACK_MENU, 0},
        {0x10B8, DLG_MODE_TRACK_MENU, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(testing::Message() << "key 0x" << std::hex << r.key);
        keycode_init_dlg();
        key(r.key);
        EXPECT_EQ(mode(), r.mode);
        EXPECT_EQ(step(), r.step);
    }
    keycode_init_dlg();
}

TEST_F(Dispatch, KeysOpenTheirDialogs)
{
    const struct {
        uint16_t key;
        int mode;
        int step;
    } rows[] = {
        {0x1006, DLG_MODE_EDIT_NUM, 0}, // EDIT#
        {0x1007, DLG_MODE_REEL, -1},    // REEL
        {0x1018, DLG_MODE_CUT, -1},     // CUT
        {0x1019, DLG_MODE_MIX, -1},     // MIX
        {0x101A, DLG_MODE_WIPE, -1},    // WIPE
        {0x101B, DLG_MODE_MAN, -1},     // MAN
        {0x101C, DLG_MODE_KEY, -1},     // KEY
        {0x10C3, DLG_MODE_TMP_R, 0},    // TMP-R
        {0x1170, DLG_MODE_PREREAD, DLG_STEP_PREREAD},
        {0x1041, DLG_MODE_SETIN, -1},   // SET IN
        {0x1045, DLG_MODE_SETOUT, -1},  // SET OUT
        {0x104A, DLG_MODE_SETDUR, -1},  // SET DUR
        {0x10BF, DLG_MODE_TC_CAL, -1},  // ARITH
        {0x10C7, DLG_MODE_TSET, 0},     // T-SET
        {0x1101, DLG_MODE_SETUP, -1},   // SETUP
        {0x1081, DLG_MODE_INITIAL, 0},  // INIT
        {0x1096, DLG_MODE_ASSEMBLE, 0}, // ASMBL
        {0x1116, DLG_MODE_1STEDIT, 0},  // 1ST-ED
        {0x1110, DLG_MODE_LIVE_EDIT, 0}, // LIVE EDIT
        {0x1097, DLG_MODE_INSERT, 0},   // An
        {0x111D, 0, DLG_STEP_TRANS},    // TRANS
        {0x109D, 0, DLG_STEP_OUT},      // OUT
        {0x101D, 0, DLG_STEP_SCRPD},    // SCRPD
        {0x105D, DLG_MODE_SW_EVENT, DLG_STEP_SW_EVENT_SEL}, // SWER EVENT
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(testing::Message() << "key 0x" << std::hex << r.key);
        keycode_init_dlg();
        keycode_set_cons_mode(CONS_MODE_DM);
        if (TxtpadUseStat)
            txtpad_end(); // the reel dialog types on the text pad
        dm_set_efftype(dm(), 1);
        key(r.key);
        EXPECT_EQ(mode(), r.mode);
        if (r.step >= 0) {
            EXPECT_EQ(step(), r.step);
        }
    }
    keycode_init_dlg();
    keycode_set_bkgd_dlg_mode(0);
}

TEST_F(Dispatch, KeysWithFixedMeanings)
{
    // SWER CTRL, MIXER CTRL, VQE CTRL leave for the setup console.
    for (uint16_t k : {0x1052, 0x10D2, 0x1172}) {
        keycode_set_cons_mode(CONS_MODE_DM);
        keycode_init_dlg();
        key(k);
        EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_STUP) << std::hex << k;
    }
    keycode_set_cons_mode(CONS_MODE_DM);
    keycode_init_dlg();
    // SAVE keeps the DM in the save buffer; XCHG swaps it back (the edit
    // number stays with the page).
    dm_set_editnum(dm(), 7);
    dm_set_fromsrc(dm(), LOGID_P1);
    key(0x108C);
    EXPECT_EQ(dm_get_fromsrc(dm_save_buf_get_dmdata()), LOGID_P1);
    dm_set_fromsrc(dm(), kP2);
    key(0x108D);
    EXPECT_EQ(dm_get_fromsrc(dm()), LOGID_P1);
    EXPECT_EQ(dm_get_fromsrc(dm_save_buf_get_dmdata()), kP2);
    // VIDEO toggles the video channel.
    const bool v = dm_check_editmode(dm(), DM_EDITMODE_VIDEO);
    key(0x1016);
    EXPECT_NE(dm_check_editmode(dm(), DM_EDITMODE_VIDEO) != 0, v);
}

TEST_F(Dispatch, PgmMonitorsTheProgrammeWhenTheSelectionIsValid)
{
    // The monitor is asked for the programme output (logical id 77).
    pips();
    ASSERT_TRUE(src_sel_chk_valid());
    key(0x1129);
    const auto m = msgs_2004(0x8001);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0][2], 77);
    // Not while the colour-corrector dialog owns the selection.
    keycode_set_dlg_mode(DLG_MODE_REEL_CCR);
    ASSERT_FALSE(src_sel_chk_valid());
    keycode_dmmod(0x1129, DLG_MODE_REEL_CCR, 0);
    EXPECT_TRUE(msgs_2004(0x8001).empty());
    keycode_init_dlg();
}

// ---- the dialog-mode table ---------------------------------------------------------------

struct DlgRow {
    int mode;
    const char *name; // null: no step machine in the DM console
    int cont;
};
const DlgRow kDlgRows[] = {
    {0, "keycode_dlgmod_init", 1},
    {1, "keycode_dlgmod_1stEd", 0},
    {2, "keycode_dlgmod_Asmbl", 0},
    {3, "keycode_dlgmod_Insert", 1},
    {4, "keycode_dlgmod_CUT", 0},
    {5, "keycode_dlgmod_MIX", 0},
    {6, "keycode_dlgmod_WIPE", 0},
    {7, "keycode_dlgmod_MAN", 0},
    {8, "keycode_dlgmod_KEY", 0},
    {9, "keycode_dlgmod_SetIn", 1},
    {10, "keycode_dlgmod_SetOut", 1},
    {11, "keycode_dlgmod_SetDur", 1},
    {12, "keycode_dlgmod_dmc", 1},
    {13, "keycode_dlgmod_split", 1},
    {14, "keycode_dlgmod_split", 1},
    {15, "keycode_dlgmod_Bkgd_c_roll_src", 1},
    {16, "keycode_dlgmod_Audio_src", 1},
    {17, "dev_ctrl_tset_send", 0},
    {23, "keycode_dlgmod_sel_rec", 0},
    {24, "keycode_dlgmod_bkgd_rec", 0},
    {28, "keycode_dlgmod_live_edit", 0},
    {31, "keycode_dlgmod_AuxSetup", 0},
    {32, "keycode_dlgmod_Reel", 0},
    {33, "keycode_dlgmod_reel_ccr", 0},
    {34, "keycode_funcmod_select_param", 0},
    {35, "keycode_initmod_funcmod_select_param", 0},
    {36, "keycode_dlgmod_gpi", 0},
    {37, "keycode_dlgmod_sync_time", 0},
    {38, "keycode_dlgmod_Note", 0},
    {39, "keycode_dlgmod_edit_num", 0},
    {40, "keycode_dlgmod_crct", 0},
    {41, "keycode_dlgmod_recall", 0},
    {42, "keycode_dlgmod_scrlsrch", 0},
    {43, "keycode_dlgmod_delete", 0},
    {44, "keycode_dlgmod_drct_set_reel", 1},
    {45, "keycode_dlgmod_auto_rec", 0},
    {46, "keycode_dlgmod_auto_rec_log", 0},
    {47, "keycode_dlgmod_lm_main", 0},
    {48, "keycode_dlgmod_lm_insert", 0},
    {49, "keycode_dlgmod_lm_move", 0},
    {50, "keycode_dlgmod_lm_copy", 0},
    {51, "keycode_dlgmod_lm_renumber", 0},
    {52, "keycode_dlgmod_lm_modify", 0},
    {53, "keycode_dlgmod_lm_clnup", 0},
    {54, "keycode_dlgmod_lm_sort", 0},
    {55, "keycode_dlgmod_lm_reelsum", 0},
    {56, "keycode_dlgmod_lm_gaplist", 0},
    {57, "keycode_dlgmod_lm_appedit", 0},
    {58, "keycode_dlgmod_lm_advclnup", 0},
    {59, "keycode_dlgmod_lm_qtrace", 0},
    {67, "keycode_dlgmod_load_edl", 0},
    {68, "keycode_dlgmod_save_edl", 0},
    {73, "keycode_dlgmod_merge_edl", 0},
    {80, "keycode_dlgmod_swer_event", 0},
    {81, "keycode_dlgmod_mixer_event", 0},
    {82, "keycode_dlgmod_dmc_event", 0},
    {83, "keycode_dlgmod_track_menu", 0},
    {84, "keycode_dlgmod_auto_track", 0},
    {85, "keycode_dlgmod_rec_track", 0},
    {86, "keycode_dlgmod_play_track", 0},
    {87, "keycode_dlgmod_tc_calculation", 0},
    {88, "keycode_dlgmod_Temp_R", 0},
    {89, "keycode_dlgmod_frame_bump", 0},
    {92, "keycode_dlgmod_PreRead", 0},
    {93, "keycode_dlgmod_rclseg", 0},
    {94, "keycode_dlgmod_rclseg", 0},
    {100, "keycode_dlgmod_keyevt", 0},
    {101, "keycode_dlgmod_clip_rec", 0},
    {102, "keycode_dlgmod_ddr_rec", 0},
};
// Modes without a step machine in the DM console.
const int kNoMachine[] = {18, 19, 20, 21, 22, 25, 26, 27, 29, 30, 60, 61, 62, 63, 64, 65, 66, 69,
                          70, 71, 72, 74, 75, 76, 77, 78, 79, 90, 91, 95, 96, 97, 98, 99};

TEST_F(Dispatch, DialogModeTableHasARowPerMode)
{
    std::set<int> modes;
    for (const DlgRow &w : kDlgRows) {
        SCOPED_TRACE(w.mode);
        const DMMOD_DLG_ROW *r = keycode_dmmod_dlg_row(w.mode);
        ASSERT_NE(r, nullptr);
        ASSERT_NE(r->handler, nullptr);
        EXPECT_STREQ(r->name, w.name);
        EXPECT_EQ(r->cont, w.cont);
        modes.insert(w.mode);
    }
    for (int m : kNoMachine) {
        SCOPED_TRACE(m);
        const DMMOD_DLG_ROW *r = keycode_dmmod_dlg_row(m);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->handler, nullptr);
        EXPECT_STREQ(r->name, keycode_dlg_mode_name(m));
        modes.insert(m);
    }
    EXPECT_EQ(modes.size(), 103u);
    EXPECT_EQ(keycode_dmmod_dlg_row(-1), nullptr);
    EXPECT_EQ(keycode_dmmod_dlg_row(103), nullptr);
}

// A key in the sync-time and track modes reaches their step machines, which
// leave a key they have no use for alone.
TEST_F(Dispatch, SyncTimeAndTrackStepMachinesGetTheKey)
{
    const struct {
        int mode;
        const char *name;
    } rows[] = {
        {37, "keycode_dlgmod_sync_time"},
        {83, "keycode_dlgmod_track_menu"}, {84, "keycode_dlgmod_auto_track"}, {85, "keycode_dlgmod_rec_track"},
        {86, "keycode_dlgmod_play_track"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        open(r.mode, 1);
        const auto before = dm_copy();
        keycode_dmmod(DMK_ENTER, r.mode, 0);
        EXPECT_STREQ(keycode_dmmod_machine_last(), r.name);
        EXPECT_EQ(keycode_dmmod_machine_last_key(), DMK_ENTER);
        EXPECT_EQ(mode(), r.mode);
        EXPECT_EQ(step(), 1);
        EXPECT_TRUE(same_dm(before.get()));
    }
    keycode_init_dlg();
}

// The mode in force when the key arrived selects the step machine, even when
// the key's own entry closed the dialog (RET).
TEST_F(Dispatch, RetAndManRGoOnToTheStepMachine)
{
    open(DLG_MODE_TRACK_MENU, 1);
    key(DMK_RET);
    EXPECT_EQ(mode(), 0); // TRACK MENU closes on RET
    EXPECT_STREQ(keycode_dmmod_machine_last(), "keycode_dlgmod_track_menu");
    EXPECT_EQ(keycode_dmmod_machine_last_key(), DMK_RET);

    // REEL > CCR stays open for its machine, whose RET goes back to REEL.
    open(DLG_MODE_REEL_CCR, DLG_STEP_REEL_CCR_SEL);
    key(DMK_RET);
    EXPECT_EQ(mode(), DLG_MODE_REEL);
    EXPECT_EQ(step(), DLG_STEP_REEL_NAME);
    keycode_dmmod_reel_CR(); // REEL's pad off again

    // MAN-R goes on after the manual record was started or refused, and also
    // while it is guarded.
    open(DLG_MODE_TRACK_MENU, 1);
    const int n = keycode_dmmod_machine_count();
    key(DMK_MAN_R);
    EXPECT_GT(keycode_dmmod_machine_count(), n);
    EXPECT_STREQ(keycode_dmmod_machine_last(), "keycode_dlgmod_track_menu");
    EXPECT_EQ(keycode_dmmod_machine_last_key(), DMK_MAN_R);
    keycode_init_dlg();
}

TEST_F(Dispatch, GuardedKeysAreIgnoredWhileTheVideoProcessDialogIsUp)
{
    edits({1, 2});
    for (uint16_t k : {0x1010, 0x1011, 0x1012, 0x1014, 0x1092, 0x1093, 0x1095, 0x1063, 0x1113}) {
        SCOPED_TRACE(testing::Message() << "key 0x" << std::hex << k);
        open(DLG_MODE_DMC_EVENT, DLG_STEP_VPROC_MAIN);
        ASSERT_NE(vproc_chk_dlg(), 0);
        const auto before = dm_copy();
        const auto list = dump();
        (void)pips();
        keycode_dmmod(k, DLG_MODE_DMC_EVENT, 0);
        EXPECT_EQ(mode(), DLG_MODE_DMC_EVENT);
        EXPECT_EQ(step(), DLG_STEP_VPROC_MAIN);
        EXPECT_TRUE(same_dm(before.get()));
        EXPECT_EQ(dump(), list);
        EXPECT_EQ(err(), 0);
        // No preview, review, record or sync play was started on the panel.
        EXPECT_TRUE(pips().empty());
    }
    // MAN-R is guarded too but still reaches the step machine.
    open(DLG_MODE_TRACK_MENU, DLG_STEP_VPROC_MAIN);
    keycode_dmmod(DMK_MAN_R, DLG_MODE_TRACK_MENU, 0);
    EXPECT_STREQ(keycode_dmmod_machine_last(), "keycode_dlgmod_track_menu");
    keycode_init_dlg();
}

// ---- direct source keys ---------------------------------------------------------------------

TEST_F(Dispatch, RecorderKeysAreRewritten)
{
    const struct {
        uint16_t in;
        uint16_t out;
    } rows[] = {
        {0x111E, 0x101E}, // ALL R -> RECORDER
        {0x119E, 0x109E}, // PLUS ALL R -> PLUS R
        {0x101E, 0x101E}, // RECORDER stays
        {0x101F, 0x101F}, // P1 stays
    };
    for (const auto &r : rows) {
        uint16_t k = r.in;
        EXPECT_EQ(keycode_dmmod_srcsel(&k, 0), 1);
        EXPECT_EQ(k, r.out) << std::hex << r.in;
    }
    // R2-R4 of multi-recorders not on a port are dropped.
    for (uint16_t r : {0x1117, 0x1118, 0x1119}) {
        uint16_t k = r;
        EXPECT_EQ(keycode_dmmod_srcsel(&k, 0), 0) << std::hex << r;
        EXPECT_EQ(k, r);
    }
    // Once R2 has a port it acts as RECORDER.
    assign(LOGID_R2, 5);
    uint16_t k = 0x1117;
    EXPECT_EQ(keycode_dmmod_srcsel(&k, 0), 1);
    EXPECT_EQ(k, 0x101E);
}

TEST_F(Dispatch, AllRActsAsRecorderInEveryStepMachine)
{
    for (const auto &[in, out] : {std::pair<uint16_t, uint16_t>{0x111E, 0x101E}, {0x119E, 0x109E}}) {
        open(DLG_MODE_TRACK_MENU, 1);
        key(in);
        EXPECT_EQ(keycode_dmmod_machine_last_key(), out) << std::hex << in;
    }
    keycode_init_dlg();
    // In the temporary-recorder dialog ALL R gives back R as RECORDER does.
    for (uint16_t k : {0x101E, 0x111E}) {
        dm_set_rec(dm(), kP3);
        key(DMK_TMP_R);
        key(k);
        EXPECT_EQ(dm_get_rec(dm()), LOGID_R) << std::hex << k;
        EXPECT_EQ(mode(), 0);
    }
}

TEST_F(Dispatch, UnassignedMultiRecorderKeyIsDropped)
{
    open(DLG_MODE_TRACK_MENU, 1);
    const int n = keycode_dmmod_machine_count();
    const auto before = dm_copy();
    keycode_dmmod(0x1118, DLG_MODE_TRACK_MENU, 0);
    EXPECT_EQ(keycode_dmmod_machine_count(), n); // never reached the step machine
    EXPECT_TRUE(same_dm(before.get()));
    keycode_init_dlg();
}

// ---- RET ---------------------------------------------------------------------------------------

TEST_F(Dispatch, RetClosesOrKeepsTheDialogByMode)
{
    const struct {
        int mode;
        int bkgd;
        bool stays;
    } rows[] = {
        {DLG_MODE_REEL_CCR, 0, true},  {DLG_MODE_GPI, 0, true},        {DLG_MODE_AUTO_TRACK, 0, true},
        {DLG_MODE_REC_TRACK, 0, true}, {DLG_MODE_PLAY_TRACK, 0, true}, {DLG_MODE_KEYEVT, 0, true},
        {DLG_MODE_SW_EVENT, 80, true}, {DLG_MODE_MX_EVENT, 81, true},  {DLG_MODE_DMC_EVENT, 82, true},
        {DLG_MODE_SW_EVENT, 0, false}, {DLG_MODE_MX_EVENT, 0, false},  {DLG_MODE_DMC_EVENT, 0, false},
        {DLG_MODE_SCRL_SRCH, 0, false}, {DLG_MODE_CUT, 0, false},      {DLG_MODE_EDIT_NUM, 0, false},
        {DLG_MODE_TRACK_MENU, 0, false}, {DLG_MODE_LOAD_EDL, 0, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << r.mode << " bkgd " << r.bkgd);
        keycode_set_bkgd_dlg_mode(r.bkgd);
        open(r.mode, 3);
        keycode_dmmod_ret(pad());
        EXPECT_EQ(mode(), r.stays ? r.mode : 0);
    }
    keycode_set_bkgd_dlg_mode(0);
    keycode_init_dlg();
}

TEST_F(Dispatch, RetClearsAPadInErrorState)
{
    type("12");
    scrpad_set_scr_err_stat(pad(), 1, 3);
    keycode_dmmod_ret(pad());
    EXPECT_EQ(scrpad_get_scr_err_stat(pad()), 0);
    EXPECT_EQ(scrpad_get_cnt(pad()), 0);
    // A pad without error keeps its digits.
    type("34");
    keycode_dmmod_ret(pad());
    EXPECT_EQ(scrpad_get_cnt(pad()), 2);
}

// RET with no dialog open recalls the new page, except in the automatic
// edit console.
TEST_F(Dispatch, RetWithNoDialogRecallsTheNewPage)
{
    edits({1, 2});
    for (int cons : {CONS_MODE_DM, CONS_MODE_AUTOEXEC}) {
        SCOPED_TRACE(cons);
        keycode_set_cons_mode(CONS_MODE_DM);
        dm_set_editnum(dm_get_new_page_dmdata(), 3); // the new page after the list
        ASSERT_EQ(lo_RecallEditNumber(2, dm()), 0);
        dm_set_recall_page(dm(), 1);
        ASSERT_NE(dm_get_edittag(dm()) & 2u, 0u);
        keycode_set_cons_mode(cons);
        keycode_dmmod(DMK_RET, DLG_MODE_INIT, 0);
        if (cons == CONS_MODE_DM) {
            EXPECT_EQ(dm_get_edittag(dm()) & 2u, 0u); // the new page
        } else {
            EXPECT_NE(dm_get_edittag(dm()) & 2u, 0u);
        }
    }
    keycode_set_cons_mode(CONS_MODE_DM);
}

// ---- no dialog open ---------------------------------------------------------------------------------

TEST_F(Dispatch, FunctionKeysActOnTheRowOfTheEffectType)
{
    // CUT: F1 repeats the CUT key.
    dm_set_efftype(dm(), 1);
    key(DMK_F1);
    EXPECT_EQ(mode(), DLG_MODE_CUT);
    EXPECT_EQ(dm_get_efftype(dm()), 1);
    keycode_init_dlg();
    // KEY: F8 opens the key-number step.
    dm_set_efftype(dm(), 7);
    key(DMK_F8);
    EXPECT_EQ(step(), 16);
    keycode_init_dlg();
}

TEST_F(Dispatch, EnterClosesAndClrAllClearsTheDm)
{
    key(DMK_CUT);
    ASSERT_EQ(mode(), DLG_MODE_CUT);
    keycode_dlgmod_init(DMK_ENTER2, 0);
    EXPECT_EQ(mode(), 0);
    dm_set_fromsrc(dm(), LOGID_P1);
    in(LOGID_R, kT0);
    keycode_dlgmod_init(0x113B, 0); // CLR ALL
    auto cleared = std::make_unique<DM_DATA>();
    dm_copy_dmdata(cleared.get(), dm());
    in(LOGID_R, kT0);
    dm_all_clear_dmdata(dm());
    EXPECT_TRUE(same_dm(cleared.get()));
}


// RET in the CUT dialog closes it; the CUT step machine then receives RET
// and leaves everything as it is.
TEST_F(Dispatch, RetInTheCutDialogClosesIt)
{
    dm_set_fromsrc(dm(), LOGID_P1);
    key(DMK_CUT);
    ASSERT_EQ(mode(), DLG_MODE_CUT);
    const auto before = dm_copy();
    key(DMK_RET);
    EXPECT_EQ(mode(), 0);
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(dm_get_efftype(dm()), 1);
    EXPECT_EQ(dm_get_fromsrc(dm()), LOGID_P1);
    EXPECT_STREQ(keycode_dmmod_machine_last(), "keycode_dlgmod_CUT");
    EXPECT_EQ(keycode_dmmod_machine_last_key(), DMK_RET);
    EXPECT_TRUE(same_dm(before.get()));
}

// TMP-R to the multi-recorder R2: the panel hears of R2 once, after the key.
TEST_F(Dispatch, TemporaryRecorderR2IsReportedOnce)
{
    assign(LOGID_R1, 0);
    assign(LOGID_R2, 5);
    status(LOGID_R2, key_console_kit::kReady);
    multi_rec_init_lgid();
    pips();
    key(DMK_TMP_R);
    key(0x1117); // R2
    EXPECT_EQ(dm_get_rec(dm()), LOGID_R2);
    const auto m = msgs_2004();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0], (auto_ex_kit::Bytes{0x80, 0x04, 74}));
    key(DMK_SET_IN);
    EXPECT_TRUE(msgs_2004().empty());
    keycode_init_dlg();
}


// RECAL with a background event dialog goes to that dialog.
TEST_F(Dispatch, RecalGoesToTheBackgroundEventDialog)
{
    // The switcher-event dialog with nothing stored answers with its error.
    keycode_set_bkgd_dlg_mode(DLG_MODE_SW_EVENT);
    keycode_dmmod(DMK_RECAL, 0, 0);
    EXPECT_EQ(mode(), DLG_MODE_SW_EVENT);
    EXPECT_EQ(err(), DISP_ERROR_MSG_DMCEVT_NOT_FOUND);
    keycode_init_dlg();
    // The mixer-event dialog with no events answers with its error.
    keycode_set_bkgd_dlg_mode(DLG_MODE_MX_EVENT);
    keycode_dmmod(DMK_RECAL, 0, 0);
    EXPECT_EQ(mode(), DLG_MODE_MX_EVENT);
    EXPECT_EQ(err(), DISP_ERROR_MSG_DMCEVT_NOT_FOUND);
    keycode_set_bkgd_dlg_mode(0);
    keycode_init_dlg();
}

// While a constant-register pop-up is open, the key first goes through it:
// a key it does not take goes on (SY-TIME reaches its handler), RET closes
// the pop-up and goes no further (no dialog's RET).
TEST_F(Dispatch, ConstantRegisterPopUpSeesTheKeyFirst)
{
    keycode_const_reg_set_index(3);
    ASSERT_EQ(keycode_const_reg_get_index(), 3);
    keycode_dmmod(0x10B1, 0, 0); // TRACK MENU
    EXPECT_EQ(mode(), DLG_MODE_TRACK_MENU); // the key it gave back
    EXPECT_EQ(keycode_const_reg_get_index(), 3);
    open(DLG_MODE_SETIN, 0);
    keycode_dmmod(0x100F, DLG_MODE_SETIN, 0);
    EXPECT_EQ(keycode_const_reg_get_index(), 0);
    EXPECT_EQ(mode(), DLG_MODE_SETIN);
    keycode_init_dlg();
}

// ---- background event dialogs ----------------------------------------------------------------------

TEST_F(Dispatch, EventDialogComesBackWhenNoDialogIsOpen)
{
    keycode_set_bkgd_dlg_mode(DLG_MODE_DMC_EVENT);
    // Closing SET IN brings the DMC event dialog back at its main step.
    open(DLG_MODE_SETIN, 0);
    key(DMK_RET);
    EXPECT_EQ(mode(), DLG_MODE_DMC_EVENT);
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
    EXPECT_EQ(static_cast<int>(disp_get_func()), dmc_evt_get_func());
    keycode_set_bkgd_dlg_mode(0);
    keycode_init_dlg();
}

TEST_F(Dispatch, EventSetDlgByBackgroundMode)
{
    // Switcher and mixer events re-open through their consoles.
    keycode_init_dlg();
    keycode_set_bkgd_dlg_mode(80);
    event_set_dlg(1);
    EXPECT_EQ(mode(), DLG_MODE_SW_EVENT);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SW_EVENT_SEL);
    keycode_init_dlg();
    keycode_set_bkgd_dlg_mode(81);
    event_set_dlg(1);
    EXPECT_EQ(mode(), DLG_MODE_MX_EVENT);
    EXPECT_EQ(step(), DLG_STEP_MX_EVENT_SEL);
    EXPECT_EQ(disp_get_func(), static_cast<UINT>(DISP_FUNC_KEY_MX_EVENT));
    // A dialog that is open keeps the event dialog away.
    keycode_set_bkgd_dlg_mode(82);
    open(DLG_MODE_CUT, 0);
    event_set_dlg(1);
    EXPECT_EQ(mode(), DLG_MODE_CUT);
    keycode_set_dlg_mode(0);
    keycode_set_dlg_src(1);
    event_set_dlg(1);
    EXPECT_EQ(mode(), 0);
    keycode_set_dlg_src(0);
    event_set_dlg(1);
    EXPECT_EQ(mode(), DLG_MODE_DMC_EVENT);
    EXPECT_EQ(step(), DLG_STEP_DMC_EVENT_MAIN);
    // Any other background mode: nothing.
    keycode_init_dlg();
    keycode_set_bkgd_dlg_mode(0);
    event_set_dlg(1);
    EXPECT_EQ(mode(), 0);
    keycode_set_bkgd_dlg_mode(5);
    event_set_dlg(0);
    EXPECT_EQ(mode(), 0);
    keycode_set_bkgd_dlg_mode(0);
}

// ---- time-track source selection --------------------------------------------------------------------

TEST_F(Dispatch, TimeTrackSourceSelection)
{
    src_sel_clear();
    dm_src_sel_proc(LOGID_P1, DLG_MODE_AUTO_TRACK, 0);
    EXPECT_TRUE(dm_idset_chk(src_sel_get_srcdata(), LOGID_P1));
    EXPECT_EQ(mon_sel_get_mondata(), static_cast<int32_t>(LOGID_P1));
    // The recorder stands for the recorder in use.
    dm_src_sel_proc(LOGID_R, DLG_MODE_AUTO_TRACK, 1);
    EXPECT_EQ(mon_sel_get_mondata(), multi_rec_trns_lgid(0));
    // The sync-time targets follow the source in the sync-time dialogs; a
    // stale mark shows whether they were rebuilt.
    uint32_t *marks = ms_ctrl_get_sync_trgt_src();
    const struct {
        int mode;
        int step;
        bool p2_marked;
    } rows[] = {
        {DLG_MODE_AUXSETUP, DLG_STEP_AUXSETUP_SYNC_TIME, true}, // the monitored source with a port
        {DLG_MODE_SYNC_TIME, DLG_STEP_SYNC_TIME_RECOVER, false}, // P2 has no in point to recover from
        {DLG_MODE_SYNC_TIME, DLG_STEP_SYNC_TIME_STORE, false},   // nor one to store
    };
    for (const auto &r : rows) {
        open(r.mode, r.step);
        dm_idset_on(marks, LOGID_UNMNT21);
        dm_src_sel_proc(kP2, r.mode, 0);
        EXPECT_FALSE(dm_idset_chk(marks, LOGID_UNMNT21)) << r.mode << "/" << r.step;
        EXPECT_EQ(dm_idset_chk(marks, kP2), r.p2_marked) << r.mode << "/" << r.step;
    }
    open(DLG_MODE_AUXSETUP, 0);
    dm_idset_on(marks, LOGID_UNMNT21);
    dm_src_sel_proc(kP2, DLG_MODE_AUXSETUP, 0);
    EXPECT_TRUE(dm_idset_chk(marks, LOGID_UNMNT21));
    marks[0] = marks[1] = marks[2] = 0;
    keycode_init_dlg();
}

// ---- around every key ---------------------------------------------------------------------------------

TEST_F(Dispatch, PreProcKeepsTheDmBeforeTheKey)
{
    dm_set_editnum(dm(), 12);
    keycode_dmmod_pre_proc(dm());
    EXPECT_EQ(std::memcmp(keycode_dmmod_get_internal_dm(), dm(), sizeof(DM_DATA)), 0);
    EXPECT_EQ(keycode_dmmod_get_internal_dm(), &Edit_Cons_Internal_Dm);
}

TEST_F(Dispatch, ChangedRecorderIsSentOnceAfterTheKey)
{
    pips();
    key(DMK_TMP_R);
    EXPECT_TRUE(msgs_2004().empty()); // the recorder did not change
    key(DMK_P1 + 2);                  // P3
    ASSERT_EQ(dm_get_rec(dm()), kP3);
    const auto m = msgs_2004();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0], (auto_ex_kit::Bytes{0x80, 0x04, 3}));
    key(0x1049); // a digit: nothing more
    EXPECT_TRUE(msgs_2004().empty());
}

TEST_F(Dispatch, FullEeOffOfTheOldRecorderByMonitorMode)
{
    const struct {
        int swer;
        int mixer;
        bool off;
    } rows[] = {{0, 0, true}, {0, 1, true}, {1, 0, true}, {1, 1, false}};
    for (const auto &r : rows) {
        SCOPED_TRACE(testing::Message() << r.swer << " " << r.mixer);
        auto *s = setup();
        s->swer_ctrl.monitoring = static_cast<uint8_t>(r.swer);
        s->mixer_ctrl.monitoring = static_cast<uint8_t>(r.mixer);
        ASSERT_EQ(zek_setup_get_swer_monitormode(s), r.swer);
        ASSERT_EQ(zek_setup_get_mixer_monitormode(s), r.mixer);
        dm_set_rec(dm(), LOGID_R);
        keycode_dmmod_pre_proc(dm());
        dm_set_rec(dm(), kP2);
        pips();
        keycode_dmmod_post_proc(dm());
        bool rec = false, ee = false;
        for (const auto_ex_kit::Pip &p : pips()) {
            if (p.aid == 0x2004 && p.data == auto_ex_kit::Bytes{0x80, 0x04, 2})
                rec = true;
            else
                ee = true;
        }
        EXPECT_TRUE(rec);
        EXPECT_EQ(ee, r.off);
    }
}

// ---- keys nothing handles ------------------------------------------------------------------------------

// Codes no entry and no step machine handles, in every dialog mode: the DM,
// the dialog state and the list stay as they were, and a code that goes on
// reaches only the step machine of its mode.
TEST_F(Dispatch, UnhandledCodesChangeNothingInAnyMode)
{
    edits({1, 2, 3});
    std::vector<uint16_t> codes = {0x0000, 0x00FF, 0x1000, 0x1009, 0x125F, 0xF000, 0xF0FF, 0xFFFF};
    for (uint32_t c = 0x1000; c <= 0x125F; ++c) {
        const uint16_t k = static_cast<uint16_t>(c);
        int32_t id = 0;
        int cls = 0;
        if (keycode_dmmod_find_key(k) == nullptr && std::string(disp_get_key_str(k)) == "UNDEFINED" &&
            !cnvrt_all_src_lgid(k, &id, &cls))
            codes.push_back(k);
    }
    ASSERT_GT(codes.size(), 20u);
    const auto list = dump();
    for (int m = 0; m < DLG_MODE_MAX; ++m) {
        SCOPED_TRACE(testing::Message() << "mode " << m);
        const DMMOD_DLG_ROW *row = keycode_dmmod_dlg_row(m);
        for (uint16_t k : codes) {
            pips(); // what the editor sent: read, so that its link never fills
            open(m, 0);
            const auto before = dm_copy();
            const int n = keycode_dmmod_machine_count();
            keycode_dmmod(k, m, 0);
            ASSERT_TRUE(same_dm(before.get())) << std::hex << k;
            ASSERT_EQ(mode(), m) << std::hex << k;
            ASSERT_EQ(step(), 0) << std::hex << k;
            if (keycode_dmmod_machine_count() != n) {
                ASSERT_STREQ(keycode_dmmod_machine_last(), row->name) << std::hex << k;
            }
        }
    }
    EXPECT_EQ(dump(), list);
    keycode_init_dlg();
}

// The same codes as key messages through the key road with no dialog open.
TEST_F(Dispatch, UnhandledKeyMessagesChangeNothing)
{
    edits({1, 2});
    const auto list = dump();
    for (uint16_t k : {0x1000, 0x1009, 0x125F, 0xF000, 0xF0FF, 0xFFFF}) {
        const auto before = dm_copy();
        key(k);
        EXPECT_TRUE(same_dm(before.get())) << std::hex << k;
        EXPECT_EQ(mode(), 0);
        EXPECT_EQ(step(), 0);
        EXPECT_STREQ(keycode_dmmod_machine_last(), "keycode_dlgmod_init");
    }
    EXPECT_EQ(dump(), list);
}

} // namespace
