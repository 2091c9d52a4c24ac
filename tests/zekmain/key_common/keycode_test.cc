// The key road: continuity, source keys, dialog state, console modes and
// their lamps, the shared layers before the console and the after-key work.
#include <gtest/gtest.h>

#include <string>

#include "tests/zekmain/support/link_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/edit_console/keycode_const_reg.h"
#include "zekmain/edit_console/keycode_dmmod_int.h"
#include "zekmain/edit_console/keycode_gpi.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/keycode_timing_int.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/list_operation/lo_int_local.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/disp/disp_dmg.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/disp/disp_scrl_gpi.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/disp/disp_pads.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/disp/disp_flist.h"
#include "zekmain/disp/disp_pgmpf.h"
#include "zekmain/setup_console/setup_console.h"

using namespace link_kit;

namespace {

class KeyEndToEnd : public ::testing::Test {
protected:
    Link link;
};

// Opens the TRACK MENU, whose step machine leaves keys other than its
// function keys alone: the DM console notes every key it hands to a step
// machine (keycode_dmmod_machine_last_key).
void open_noting_dialog()
{
    keycode_dmmod_reset();
    keycode_set_dlg_mode(DLG_MODE_TRACK_MENU);
}
// Whether the DM console's step machines got the key since the dialog opened.
bool dm_console_got(uint16_t key)
{
    return keycode_dmmod_machine_count() > 0 && keycode_dmmod_machine_last_key() == key &&
           std::string(keycode_dmmod_machine_last()) == "keycode_dlgmod_track_menu";
}

TEST_F(KeyEndToEnd, ContinuitySequences)
{
    struct {
        const char *what;
        std::vector<uint16_t> keys;
        std::vector<int> cont;
        int dlg_mode;
    } rows[] = {
        {"1 2", {0x1044, 0x1048}, {0, 1}, 0},
        {"F/TC 1 2", {0x103F, 0x1044, 0x1048}, {0, 0, 1}, 0},
        {"1 F/TC", {0x1044, 0x103F}, {0, 1}, 0},
        {"1 internal 2", {0x1044, 0xF016, 0x1048}, {0, 1, 1}, 0},
        {"+ - in TC_CAL", {0x1050, 0x104F, 0x1050}, {0, 0, 0}, DLG_MODE_TC_CAL},
        {"- 1 2 outside TC_CAL", {0x104F, 0x1044, 0x1048}, {0, 0, 1}, 0},
        {"PREVIEW twice", {0x1010, 0x1011}, {0, 1}, 0},
        {"RECORDER then VQE", {0x101E, 0x1025}, {0, 0}, 0},
        {"P1 then VQE", {0x101F, 0x1025}, {0, 1}, 0},
        {"OUT TRANS", {0x109D, 0x111D}, {0, 1}, 0},
        {"PLUS keys", {0x109E, 0x11E8}, {0, 1}, 0},
        {"ENTER twice", {0x102A, 0x102A}, {0, 0}, 0},
    };
    for (const auto &r : rows) {
        keycode_common_reset();
        for (size_t i = 0; i < r.keys.size(); ++i)
            EXPECT_EQ(keycode_get_cont(r.keys[i], r.dlg_mode), r.cont[i]) << r.what << " key " << i;
    }
}

// -1 names no key: it ends whatever entry is in progress, so the next key
// starts a new one; an internal key code leaves the entry alone.
TEST_F(KeyEndToEnd, NoKeyEndsTheEntryInProgress)
{
    struct {
        const char *what;
        std::vector<int> keys;
        std::vector<int> cont;
    } rows[] = {
        {"1 2 none 3", {0x1044, 0x1048, -1, 0x104D}, {0, 1, 0, 0}},
        {"1 none 2 3", {0x1044, -1, 0x1048, 0x104D}, {0, 0, 0, 1}},
        {"PLUS keys across none", {0x109E, -1, 0x11E8}, {0, 0, 0}},
        {"PREVIEW none PREVIEW", {0x1010, -1, 0x1011}, {0, 0, 0}},
        {"1 0xFFFF 2", {0x1044, 0xFFFF, 0x1048}, {0, 1, 1}},
    };
    for (const auto &r : rows) {
        keycode_common_reset();
        for (size_t i = 0; i < r.keys.size(); ++i)
            EXPECT_EQ(keycode_get_cont(r.keys[i], 0), r.cont[i]) << r.what << " key " << i;
    }
}

TEST_F(KeyEndToEnd, PlusSourceGroupsDependOnTheDialogSource)
{
    EXPECT_EQ(keycode_get_cont_grpid(0x105C, 0), KEYCODE_GRP_RESET);
    EXPECT_EQ(keycode_get_cont_grpid(0x10D3, 0), KEYCODE_GRP_RESET);
    keycode_set_dlg_src(DLG_SRC_KF);
    EXPECT_EQ(keycode_get_cont_grpid(0x105C, 0), KEYCODE_GRP_PLUS_SRC);
    EXPECT_EQ(keycode_get_cont_grpid(0x10D3, 0), KEYCODE_GRP_PLUS_SRC);
    keycode_set_dlg_src(DLG_SRC_AUX);
    EXPECT_EQ(keycode_get_cont_grpid(0x105C, 0), KEYCODE_GRP_RESET);
    EXPECT_EQ(keycode_get_cont_grpid(0x10DC, 0), KEYCODE_GRP_PLUS_SRC);
    keycode_set_cont(KEYCODE_GRP_TENKEY);
    EXPECT_EQ(keycode_get_cont(0x1044, 0), 1);
}

TEST_F(KeyEndToEnd, SourceKeysToLogicalIds)
{
    struct {
        uint16_t key;
        int32_t id;
    } rows[] = {
        {0x101E, 0},  {0x109E, 0},  {0x111E, 0},  {0x119E, 0},  {0x101F, 1},  {0x1024, 6},  {0x109F, 1},
        {0x10A4, 6},  {0x111F, 7},  {0x1124, 12}, {0x119F, 7},  {0x11A4, 12}, {0x11C0, 13}, {0x11C7, 20},
        {0x11C8, 13}, {0x11CF, 20}, {0x1179, 42}, {0x1189, 42}, {0x1176, 43}, {0x1178, 45}, {0x1186, 43},
        {0x1188, 45}, {0x11B0, 46}, {0x11B7, 53}, {0x11B8, 46}, {0x11BF, 53}, {0x11D0, 54}, {0x11D7, 61},
        {0x11D8, 54}, {0x11DF, 61}, {0x11E0, 62}, {0x11E7, 69}, {0x11E8, 62}, {0x11EF, 69}, {0x1174, 70},
        {0x1184, 70}, {0x1175, 71}, {0x1185, 71}, {0x1171, 72}, {0x1181, 72}, {0x1129, 77}, {0x102A, 78},
        {0x1117, 78}, {0x1118, 78}, {0x1119, 78}, {0x0041, 78}, {0xF016, 78},
    };
    // The rows above hold for the default assignment, where R2-R4 have no
    // slot; an earlier test may have left another record current.
    _ZEK_INIT_DATA *rec = zek_init_get_cur_init_data();
    zek_init_data_init(rec, 1);
    for (const auto &r : rows)
        EXPECT_EQ(keycode_convert_lgid(r.key), r.id) << std::hex << r.key;
    zek_init_set_logical_id(rec, 75, 7); // R3 has a slot
    EXPECT_EQ(keycode_convert_lgid(0x1118), 0);
    EXPECT_EQ(keycode_convert_lgid(0x1117), 78);
    EXPECT_EQ(keycode_convert_lgid(0x1119), 78);
    zek_init_data_init(rec, 1);
}

TEST_F(KeyEndToEnd, FirstRowAndPlusKeysWithTheirKinds)
{
    struct {
        uint16_t key;
        bool first, plus;
        int32_t id;
        int kind;
    } rows[] = {
        {0x101E, true, false, 0, 0},  {0x1124, true, false, 12, 0}, {0x11C3, true, false, 16, 1},
        {0x1179, true, false, 42, 2}, {0x11B0, true, false, 46, 2}, {0x11D1, true, false, 55, 3},
        {0x11E7, true, false, 69, 4}, {0x1171, true, false, 72, 5}, {0x1175, true, false, 71, 5},
        {0x109E, false, true, 0, 0},  {0x11A4, false, true, 12, 0}, {0x11C8, false, true, 13, 1},
        {0x1189, false, true, 42, 2}, {0x11BF, false, true, 53, 2}, {0x11DF, false, true, 61, 3},
        {0x11E8, false, true, 62, 4}, {0x1181, false, true, 72, 5}, {0x1185, false, true, 71, 5},
        {0x111E, false, false, 78, 0}, {0x119E, false, false, 78, 0}, {0x1117, false, false, 78, 0},
    };
    for (const auto &r : rows) {
        int32_t id = -5;
        int kind = -5;
        EXPECT_EQ(cnvrt_all_src_lgid(r.key, &id, &kind), r.first) << std::hex << r.key;
        if (r.first) {
            EXPECT_EQ(id, r.id);
            EXPECT_EQ(kind, r.kind);
        } else {
            EXPECT_EQ(id, 78);
            EXPECT_EQ(kind, 0);
        }
        EXPECT_EQ(cnvrt_all_plus_src_lgid(r.key, &id, &kind), r.plus) << std::hex << r.key;
        if (r.plus) {
            EXPECT_EQ(id, r.id);
            EXPECT_EQ(kind, r.kind);
        }
    }
}

TEST_F(KeyEndToEnd, LogicalIdClasses)
{
    struct {
        int32_t id;
        int src;
        bool tc, ss, kf, fm;
    } rows[] = {
        {0, 0, true, false, false, false},   {12, 0, true, false, false, false}, {13, 1, false, false, false, false},
        {20, 1, false, false, false, false}, {41, 0, false, false, false, false}, {42, 2, true, true, true, false},
        {53, 2, true, true, true, false},    {54, 3, true, false, true, false},  {61, 3, true, false, true, false},
        {62, 4, true, false, false, true},   {69, 4, true, false, false, true},  {70, 5, false, false, false, false},
        {72, 5, false, false, false, false}, {73, 0, true, false, false, false}, {76, 0, true, false, false, false},
        {77, 0, false, false, false, false},
    };
    for (const auto &r : rows) {
        EXPECT_EQ(keycode_get_dlg_src_lgid(r.id), r.src) << r.id;
        EXPECT_EQ(chk_lid_time_code(r.id), r.tc) << r.id;
        EXPECT_EQ(chk_lid_ss_reg(r.id), r.ss) << r.id;
        EXPECT_EQ(chk_lid_kf_reg(r.id), r.kf) << r.id;
        EXPECT_EQ(chk_lid_key_frame(r.id), r.kf) << r.id;
        EXPECT_EQ(chk_lid_frame_memory(r.id), r.fm) << r.id;
    }
}

TEST_F(KeyEndToEnd, ConsoleModesSendTheirLampPatterns)
{
    const int pattern[16] = {-1, 1, 1, 2, 3, 4, 5, 2, 3, 0, 1, 0, 0, 6, 7, 8};
    const bool closes[16] = {false, true, true, false, false, false, false, false,
                             false, false, true, true, false, false, false, false};
    for (int m = 0; m < 18; ++m) {
        keycode_const_reg_set_index(5);
        keycode_set_cons_mode(m);
        EXPECT_EQ(keycode_get_cons_mode(), m);
        auto pips = link.sent_pips();
        if (m == 0 || m >= 16) {
            EXPECT_TRUE(pips.empty()) << m;
            EXPECT_EQ(keycode_const_reg_get_index(), 5);
            continue;
        }
        ASSERT_EQ(pips.size(), 1u) << m;
        EXPECT_EQ(pips[0].aid, 0x2004);
        EXPECT_EQ(pips[0].data, (Bytes{0x80, 0x02, uint8_t(pattern[m])})) << m;
        EXPECT_EQ(keycode_const_reg_get_index(), closes[m] ? 0 : 5) << m;
    }
    keycode_const_reg_set_index(0);
}

TEST_F(KeyEndToEnd, DialogSettersClampAndSwitchAssignKeyControl)
{
    keycode_set_dlg_step(390);
    EXPECT_EQ(keycode_get_dlg_step(), 0);
    keycode_set_dlg_step(389);
    EXPECT_EQ(keycode_get_dlg_step(), 389);
    link.sent();
    keycode_set_dlg_src(6);
    EXPECT_EQ(keycode_get_dlg_src(), 0);
    keycode_set_dlg_src(3);
    EXPECT_EQ(keycode_get_dlg_src(), 3);
    auto pips = link.sent_pips();
    ASSERT_EQ(pips.size(), 2u);
    EXPECT_EQ(pips[0].data, (Bytes{0x80, 0x06, 0x00}));
    EXPECT_EQ(pips[1].data, (Bytes{0x80, 0x06, 0x01}));
    keycode_set_dlg_mode(103);
    EXPECT_EQ(keycode_get_dlg_mode(), 0);
    EXPECT_EQ(keycode_get_dlg_src(), 0);
    keycode_set_bkgd_dlg_mode(200);
    EXPECT_EQ(keycode_get_bkgd_dlg_mode(), 0);
    keycode_set_bkgd_dlg_mode('R');
    EXPECT_EQ(keycode_get_bkgd_dlg_mode(), 82);
}

TEST_F(KeyEndToEnd, LeavingFrameBumpRunsItsPostStepEvenIntoItself)
{
    // The post step tells the panel that sync play ended, once the mode
    // leaves FRAME BUMP; setting FRAME BUMP again leaves nothing to tell.
    auto sync_play_ends = [this] {
        int n = 0;
        for (const auto &p : link.sent_pips())
            if (p.aid == 0x2006 && p.data == std::vector<uint8_t>{0x80, 0x07})
                ++n;
        return n;
    };
    keycode_set_dlg_mode(DLG_MODE_FRAME_BUMP);
    keycode_set_dlg_step(7);
    link.sent();
    keycode_set_dlg_mode(DLG_MODE_FRAME_BUMP);
    EXPECT_EQ(sync_play_ends(), 0);
    EXPECT_EQ(keycode_get_dlg_step(), 7);
    keycode_init_dlg();
    EXPECT_EQ(sync_play_ends(), 1);
    EXPECT_EQ(keycode_get_dlg_mode(), 0);
    EXPECT_EQ(keycode_get_dlg_step(), 0);
    keycode_set_dlg_mode(DLG_MODE_GPI);
    disp_set_scrl_type(DISP_SCRL_TYP_GPI);
    keycode_set_dlg_mode(DLG_MODE_TRACK_MENU);
    EXPECT_NE(disp_get_scrl_type(), static_cast<UINT>(DISP_SCRL_TYP_GPI)) << "leaving the GPI dialog closes its list";
    keycode_set_dlg_mode(DLG_MODE_REEL_CCR);
    Mon_Sel = 74;
    Multi_Rec_Sel = 74;
    link.sent();
    keycode_set_dlg_mode(DLG_MODE_INIT);
    bool sent = false;
    for (const auto &p : link.sent_pips())
        if (p.aid == 0x2004 && p.data.size() > 2 && p.data[2] == 74)
            sent = true;
    EXPECT_TRUE(sent);
}

TEST_F(KeyEndToEnd, PopupDialogs)
{
    struct {
        int mode, step;
        bool popup;
    } rows[] = {
        {DLG_MODE_REEL, 0, true},        {DLG_MODE_KEYEVT, 5, true},       {DLG_MODE_TC_CAL, 0, true},
        {DLG_MODE_SPLIT_IN, 21, false},  {DLG_MODE_SPLIT_IN, 22, true},    {DLG_MODE_AUXSETUP, 39, true},
        {DLG_MODE_AUXSETUP, 40, false},  {DLG_MODE_DMC_EVENT, 52, true},   {DLG_MODE_DMC_EVENT, 56, false},
        {DLG_MODE_LM_REELSUM, 203, true}, {DLG_MODE_LM_GAP, 336, true},    {DLG_MODE_LM_GAP, 204, false},
        {DLG_MODE_NOTE, 22, false},      {DLG_MODE_INIT, 0, false},
    };
    for (const auto &r : rows) {
        keycode_set_dlg_mode(r.mode);
        keycode_set_dlg_step(r.step);
        EXPECT_EQ(keycode_chk_popup_dlg(), r.popup) << r.mode << "/" << r.step;
    }
    keycode_init_dlg();
    keycode_const_reg_set_index(3);
    EXPECT_TRUE(keycode_chk_popup_dlg());
    keycode_const_reg_set_index(0);
}

TEST_F(KeyEndToEnd, CharacterCodesGoToTheTextPadAndOn)
{
    keycode_set_cons_mode(CONS_MODE_DM);
    open_noting_dialog();
    txtpad_set_data_cnt_max(8);
    keycode_proc(0x0041, 0);
    EXPECT_STREQ(Txtpad_Data.data[0], "A");
    EXPECT_TRUE(dm_console_got(0x0041));
    EXPECT_EQ(keycode_dmmod_machine_count(), 1);
    keycode_init_dlg();
}

TEST_F(KeyEndToEnd, TextPadInUseDropsKeysButTheShuttleCode)
{
    keycode_set_cons_mode(CONS_MODE_DM);
    TxtpadUseStat = 1;
    open_noting_dialog();
    keycode_proc(0x10B6, 0); // "LEARN PF" would open the PF pop-up
    EXPECT_EQ(keycode_dmmod_machine_count(), 0);
    EXPECT_EQ(pfk_dtb.lrn.mode, PFK_MODE_OFF);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_TRACK_MENU);
    keycode_proc(0xF016, 1);
    EXPECT_TRUE(dm_console_got(0xF016));
    EXPECT_EQ(keycode_dmmod_machine_count(), 1);
    TxtpadUseStat = 0;
    keycode_init_dlg();
}

TEST_F(KeyEndToEnd, LayersBeforeTheConsoleCanTakeTheKey)
{
    keycode_set_cons_mode(CONS_MODE_DM);
    pfk_dtb.lrn.mode = PFK_MODE_SELECT; // every key goes to the PF layer
    open_noting_dialog();
    keycode_proc(0x1044, 0);
    EXPECT_EQ(keycode_dmmod_machine_count(), 0);
    EXPECT_EQ(scrpad_get_cnt(scrpad_get_cur_scrdata()), 0);
    pfkey_init();
    keycode_proc(0x1044, 0);
    EXPECT_EQ(scrpad_get_num(scrpad_get_cur_scrdata()), 1);
    EXPECT_EQ(keycode_dmmod_machine_count(), 0);
    // With the constant registers on their second page the global keys and
    // the scratch pad are skipped: RECAL CNST leaves the selected last mark
    // as it is, though the monitored device holds a constant.
    Mon_Sel = 5;
    keycode_const_reg_reset();
    scrpad_set_bcd(&DevCnstReg[5], 0x01020304, 2);
    keycode_const_reg_set_index(12);
    const _SCRPAD_DATA mark = ScrPadData[12];
    keycode_proc(0x1182, 0);
    EXPECT_TRUE(dm_console_got(0x1182));
    EXPECT_EQ(keycode_dmmod_machine_count(), 1);
    EXPECT_EQ(std::memcmp(&ScrPadData[12], &mark, sizeof mark), 0);
    keycode_proc(0x1044, 0);
    EXPECT_EQ(scrpad_get_num(scrpad_get_sel_scrdata(0)), 1);
    EXPECT_TRUE(dm_console_got(0x1044));
    EXPECT_EQ(keycode_dmmod_machine_count(), 2);
    // With the pop-up closed STORE CNST keeps the pad for the monitored device.
    keycode_const_reg_set_index(0);
    keycode_proc(0x1183, 0);
    EXPECT_EQ(scrpad_get_num(&DevCnstReg[5]), 1);
    EXPECT_EQ(keycode_dmmod_machine_count(), 2);
    keycode_init_dlg();
    keycode_const_reg_reset();
}

TEST_F(KeyEndToEnd, BackInFillsThePadFromTheCurrentEdit)
{
    keycode_set_cons_mode(CONS_MODE_DM);
    open_noting_dialog();
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    scrpad_set_char(pad, 0, '7');
    keycode_proc(0x10C1, 0); // no monitor-selected source
    EXPECT_EQ(scrpad_get_num(pad), 7);
    EXPECT_EQ(keycode_dmmod_machine_count(), 0);
    Mon_Sel = 2;
    DM_DATA *dm = dm_get_cur_dmdata();
    dm_set_inpoint_stat(dm, 2, 0);
    keycode_proc(0x10C1, 0); // IN point not set
    EXPECT_EQ(scrpad_get_cnt(pad), 0);
    TCPOS p{};
    TcCnvHMSFField(&p, 0x01000001, 1);
    p.tctype = 1;
    dm_set_inpoint(dm, 2, &p);
    dm_set_inpoint_stat(dm, 2, 1);
    keycode_proc(0x10C1, 0);
    EXPECT_EQ(scrpad_get_hmsf(pad), 0x01000001);
    EXPECT_EQ(scrpad_get_attr_lgid(pad), 2);
    EXPECT_EQ(scrpad_get_attr_tctype(pad), 1);
    EXPECT_EQ(keycode_dmmod_machine_count(), 0);
    dm_set_inpoint_stat(dm, 2, 0);
    keycode_init_dlg();
}

// BACK AUX in the GPI and key-event dialogs: a tape time gives the
// position with the event's source and type; an offset gives its size as a
// duration with its sign. An offset whose size cannot be held (the most
// negative count, as a damaged stored edit may carry) leaves the pad
// cleared, as any time that cannot be converted does.
TEST_F(KeyEndToEnd, BackAuxTakesTheTimeOfTheEventUnderTheCursor)
{
    TCDUR d{};
    TcCnvHMSFFieldDur(&d, 0x00000110, 3);
    const int32_t size = d.tcfield;
    TCPOS tape{};
    TcCnvHMSFField(&tape, 0x01000001, 1);
    tape.tctype = 1;
    struct Row {
        const char *what;
        int dlg_mode;
        uint8_t refpoint;
        int32_t offset;
        uint8_t offset_type;
        int cnt;
        int32_t hmsf;
        uint8_t sign;
        uint8_t tctype; // a pad left cleared keeps the type it had (0)
        int32_t lgid;   // -2: not checked
    } rows[] = {
        {"GPI tape time", DLG_MODE_GPI, 1, 0, 0, 8, 0x01000001, SCRPAD_SIGN_NONE, 1, 3},
        {"GPI offset before", DLG_MODE_GPI, 2, -size, 3, 8, 0x00000110, SCRPAD_SIGN_MINUS, 3, -2},
        {"GPI offset after", DLG_MODE_GPI, 3, size, 3, 8, 0x00000110, SCRPAD_SIGN_PLUS, 3, -2},
        {"GPI empty event", DLG_MODE_GPI, 0, size, 3, 0, -1, SCRPAD_SIGN_NONE, 0, -2},
        {"GPI most negative offset", DLG_MODE_GPI, 4, INT32_MIN, 3, 0, -1, SCRPAD_SIGN_NONE, 0, -2},
        {"key event tape time", DLG_MODE_KEYEVT, 1, 0, 0, 8, 0x01000001, SCRPAD_SIGN_NONE, 1, 3},
        {"key event offset before", DLG_MODE_KEYEVT, 4, -size, 3, 8, 0x00000110, SCRPAD_SIGN_MINUS, 3, -2},
        {"key event most negative offset", DLG_MODE_KEYEVT, 2, INT32_MIN, 3, 0, -1, SCRPAD_SIGN_NONE, 0, -2},
    };
    DM_DATA *dm = dm_get_cur_dmdata();
    for (const Row &r : rows) {
        GPIEVT *g = dm_get_gpi_event_data(dm, 5, 2);
        KEYEVT *k = dm_get_keyevt_evt_data(dm, 1, 2, 6);
        ASSERT_NE(g, nullptr);
        ASSERT_NE(k, nullptr);
        for (TCDUR *off : {&g->reftime, &k->reftime}) {
            off->tcfield = r.offset;
            off->tctype = r.offset_type;
        }
        g->refpoint = k->refpoint = r.refpoint;
        g->tapetime = k->tapetime = tape;
        g->source = k->source = 3;
        keycode_gpi_set_gpi_port_focus(5);
        keycode_gpi_set_gpi_event_focus(2);
        key_evt_set_focus(1, 2, 6);
        keycode_set_dlg_mode(r.dlg_mode);
        _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
        scrpad_data_clear(pad);
        scrpad_set_char(pad, 0, '7');
        scrpad_set_sign(pad, SCRPAD_SIGN_PLUS);
        scrpad_set_attr_tctype(pad, 0);
        keycode_back_aux(pad);
        EXPECT_EQ(scrpad_get_cnt(pad), r.cnt) << r.what;
        EXPECT_EQ(scrpad_get_hmsf(pad), r.hmsf) << r.what;
        EXPECT_EQ(scrpad_get_sign(pad), r.sign) << r.what;
        EXPECT_EQ(scrpad_get_attr_tctype(pad), r.tctype) << r.what;
        if (r.lgid != -2) {
            EXPECT_EQ(scrpad_get_attr_lgid(pad), r.lgid) << r.what;
        }
        *g = GPIEVT{};
        *k = KEYEVT{};
        keycode_init_dlg();
    }
}

TEST_F(KeyEndToEnd, AfterKeyWorkByConsole)
{
    // The DM console (and the background record console, which passes ENTER
    // on to it) hand the key to the step machine of the open dialog, and
    // note it. The file console
    // shows it on its own: after a key that asks for no new file screen its
    // after-key step clears the dialog's error line. The setup and
    // initial-settings consoles show it on their own: ENTER with an empty
    // scratch pad moves the cursor of the parameter page they show (the
    // keyboard page and the execution page) from the first row to the next.
    struct {
        int mode;
        const char *handler; // the DM console's step machines ("keycode_dmmod"), or null
        int (*cursor_row)(); // the console's cursor row, or null
        bool dc;
        bool hidden;
    } rows[] = {
        {CONS_MODE_DM, "keycode_dmmod", nullptr, true, false},
        // The auto-edit and auto-record consoles take ENTER in none of the
        // steps they start in; the background record console passes it on
        // to the DM console.
        {CONS_MODE_AUTOEXEC, nullptr, nullptr, true, true},
        {CONS_MODE_AUTOREC, nullptr, nullptr, false, true},
        {CONS_MODE_BKGDREC, "keycode_dmmod", nullptr, true, true},
        {CONS_MODE_MANREC, nullptr, nullptr, true, false},
        {CONS_MODE_FLYEDT, nullptr, nullptr, true, false},
        {CONS_MODE_LM, nullptr, nullptr, false, false},
        {CONS_MODE_FILE, nullptr, nullptr, false, false},
        {CONS_MODE_FULLSCRL, nullptr, nullptr, false, false},
        {CONS_MODE_FLIST, nullptr, nullptr, false, false},
        {CONS_MODE_FREC, nullptr, nullptr, false, false},
        {CONS_MODE_STUP, nullptr, keycode_stupmod_get_setup_position, false, false},
        {CONS_MODE_INIT, nullptr, keycode_initmod_get_init_position, false, false},
    };
    keycode_stupmod_reset();
    keycode_stupmod_set_funcmod(SETUP_FUNC_MODE_CTRL_PNL);
    keycode_initmod_init();
    keycode_initmod_set_funcmod(INIT_FUNC_MODE_EXE);
    keycode_initmod_set_init_position(0);
    // The backup ring off: a pending backup is only taken (its trigger
    // cleared), nothing is written.
    const lo_int_backup_info saved_ring = g_loIntBackupInfo;
    g_loIntBackupInfo = {-1, -1, -1, -1};
    for (const auto &r : rows) {
        keycode_set_cons_mode(r.mode);
        g_dmg_hidden = 0;
        DC_DATA *dc = dc_get_cur_dcdata();
        dc_reset_dc_exec(dc);
        g_loIntBackupTrigger = 1;
        if (r.mode == CONS_MODE_FILE) {
            disp_set_dlg_err(5, 0);
            g_file_cons.cons_disp = 1;
        }
        const bool to_dm_console = r.handler != nullptr && std::string(r.handler) == "keycode_dmmod";
        if (to_dm_console)
            open_noting_dialog();
        // The master/sub step after the key clears a pending skip.
        ms_ctrl_get_data()->exec_f = 1;
        keycode_proc(0x102A, 0);
        if (to_dm_console) {
            EXPECT_TRUE(dm_console_got(0x102A)) << r.mode;
            keycode_init_dlg();
        }
        if (r.mode == CONS_MODE_FILE) {
            EXPECT_EQ(g_file_cons.cons_disp, 0);
            EXPECT_EQ(disp_get_cur_info()->dlg_info.err, 0u);
        }
        if (r.cursor_row != nullptr) {
            EXPECT_EQ(r.cursor_row(), 1) << r.mode;
        }
        EXPECT_EQ((dc->edt_sts & DC_STS_VALID) != 0, r.dc) << r.mode;
        EXPECT_EQ(g_dmg_hidden, r.hidden ? 1 : 0) << r.mode;
        EXPECT_EQ(g_loIntBackupTrigger, 0) << r.mode; // lo_intBackup ran
        EXPECT_EQ(ms_ctrl_get_data()->exec_f, 0) << r.mode; // sync_ms_tc ran
    }
    for (int mode : {0, 11, 12, 16}) {
        keycode_set_cons_mode(mode);
        g_loIntBackupTrigger = 1;
        ms_ctrl_get_data()->exec_f = 1;
        keycode_proc(0x102A, 0);
        EXPECT_EQ(g_loIntBackupTrigger, 1) << mode; // no backup taken
        EXPECT_EQ(ms_ctrl_get_data()->exec_f, 1) << mode; // no master/sub step
    }
    ms_ctrl_get_data()->exec_f = 0;
    g_loIntBackupTrigger = 0;
    g_loIntBackupInfo = saved_ring;
    // Both consoles back on their main pages.
    keycode_stupmod_reset();
    keycode_initmod_init();
    keycode_initmod_set_init_position(0);
}

TEST_F(KeyEndToEnd, CompletionBeepOncePerKey)
{
    // The store beep asked for twice before one key of a console that
    // sends nothing of its own sounds once after it, and not again.
    keycode_set_cons_mode(CONS_MODE_FULLSCRL);
    link.sent();
    keycode_edl_op_set_beep();
    keycode_edl_op_set_beep();
    keycode_proc(0x102A, 0);
    auto pips = link.sent_pips();
    ASSERT_EQ(pips.size(), 1u);
    EXPECT_EQ(pips[0].aid, 0x2003);
    EXPECT_EQ(pips[0].data, (Bytes{0x80, 0x03, 10}));
    keycode_proc(0x102A, 0);
    EXPECT_TRUE(link.sent_pips().empty());
    zek_setup_set_comp_beep(zek_setup_get_cur_setup_data(), 0);
    keycode_edl_op_set_beep();
    keycode_proc(0x102A, 0);
    EXPECT_TRUE(link.sent_pips().empty());
    keycode_set_cons_mode(CONS_MODE_DM);
}

TEST_F(KeyEndToEnd, KeyboardBeeps)
{
    alarmKeyboardBuzzer_ERROR();
    alarmKeyboardBuzzer_MARK();
    alarmKeyboardBuzzer_STORE();
    auto pips = link.sent_pips();
    ASSERT_EQ(pips.size(), 3u);
    EXPECT_EQ(pips[0].data, (Bytes{0x80, 0x03, 3}));
    EXPECT_EQ(pips[1].data, (Bytes{0x80, 0x03, 1}));
    EXPECT_EQ(pips[2].data, (Bytes{0x80, 0x03, 10}));
    zek_setup_set_error_beep(zek_setup_get_cur_setup_data(), 0);
    zek_setup_set_mark_beep(zek_setup_get_cur_setup_data(), 0);
    alarmKeyboardBuzzer_ERROR();
    alarmKeyboardBuzzer_MARK();
    EXPECT_TRUE(link.sent_pips().empty());
}

} // namespace
