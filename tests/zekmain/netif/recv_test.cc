// Messages from the panel: the dispatcher, device states, marks, auto-edit
// results and the start-up answers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/zekmain/support/link_kit.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/auto_rec_console/auto_rec_console_local.h"
#include "zekmain/ax_console/ax_console.h"
#include "zekmain/ax_console/ax_console_local.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/edit_console/keycode_dmmod_int.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/disp/disp_dmg.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/disp/disp_scrl_gpi.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/disp/disp_pads.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/disp/disp_flist.h"
#include "zekmain/disp/disp_pgmpf.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/edit_console/keycode_const_reg.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"

using namespace link_kit;

namespace {

// The DM console's work around a message: before it the DM is copied into the
// console's internal DM, so a marked edit number there is overwritten.
constexpr uint16_t kMarkedEditNum = 9999;
void mark_internal_dm()
{
    if (dm_get_editnum(dm_get_cur_dmdata()) == kMarkedEditNum)
        dm_set_editnum(dm_get_cur_dmdata(), 1);
    dm_set_editnum(keycode_dmmod_get_internal_dm(), kMarkedEditNum);
}
bool internal_dm_taken() { return dm_get_editnum(keycode_dmmod_get_internal_dm()) != kMarkedEditNum; }

// The IN (0) or OUT (1) point of id in the current DM: its status and, when
// set, its time as hours-minutes-seconds-frames.
int point_stat(int which, uint32_t id)
{
    DM_DATA *dm = dm_get_cur_dmdata();
    return which == 0 ? dm_get_inpoint_stat(dm, id) : dm_get_outpoint_stat(dm, id);
}
uint32_t point_hmsf(int which, uint32_t id)
{
    DM_DATA *dm = dm_get_cur_dmdata();
    uint32_t bcd = 0xFFFFFFFF;
    TcCnvPosHMSF(&bcd, which == 0 ? dm_get_inpoint(dm, id) : dm_get_outpoint(dm, id));
    return bcd;
}
void clear_points(uint32_t id)
{
    DM_DATA *dm = dm_get_cur_dmdata();
    dm_set_inpoint_stat(dm, id, DM_TCSTAT_INVALID);
    dm_set_outpoint_stat(dm, id, DM_TCSTAT_INVALID);
}

class PipRecv : public ::testing::Test {
protected:
    void SetUp() override
    {
        zek_init_data_init(zek_init_get_cur_init_data(), 1);
        clear_dev_info();
        for (int id = 0; id < 77; ++id)
            set_dev_status(id, 0);
        disp_init_info();
        dsp_if_init_data();
        ax_console_reset();
        keycode_set_dlg_mode(DLG_MODE_INIT);
        keycode_set_bkgd_dlg_mode(0);
        link.sent(); // what leaving a dialog sent
    }
    void TearDown() override
    {
        ax_console_reset();
        keycode_set_dlg_mode(DLG_MODE_INIT);
        keycode_set_cons_mode(CONS_MODE_DM);
    }
    // Whether anything was marked for redrawing since the last call.
    static bool screen_marked()
    {
        bool marked = DspIfData.dsp_main_flg != 0;
        dsp_if_init_data();
        return marked;
    }
    void feed(uint16_t aid, const Bytes &data)
    {
        Bytes f = pip_frame(aid, data);
        testing::internal::CaptureStderr();
        pclDecode(f.data(), int(f.size()));
        err = testing::internal::GetCapturedStderr();
    }
    Link link;
    std::string err;
};

TEST_F(PipRecv, AutoEditMessageOutsideItsConsolesStopsTheEdit)
{
    keycode_set_cons_mode(CONS_MODE_LM);
    link.sent();
    mark_internal_dm();
    feed(0x2006, {0x80, 0x02, 0, 0});
    auto pips = link.sent_pips();
    ASSERT_EQ(pips.size(), 1u);
    EXPECT_EQ(pips[0].aid, 0x2006);
    EXPECT_EQ(pips[0].data, (Bytes{0x80, 0x03, 0}));
    // Not taken: the list console stays and nothing of the edit runs.
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_LM);
    EXPECT_FALSE(internal_dm_taken());
    // In the frame-bump dialog the result is taken: the auto-edit console's
    // end puts the DM console back, and no stop goes out.
    keycode_set_dlg_mode(DLG_MODE_FRAME_BUMP);
    link.sent();
    mark_internal_dm();
    feed(0x2006, {0x80, 0x02, 0, 0});
    for (const auto &p : link.sent_pips())
        EXPECT_FALSE(p.aid == 0x2006 && p.data == (Bytes{0x80, 0x03, 0}));
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_TRUE(internal_dm_taken());
}

TEST_F(PipRecv, AutoEditAnswerReportsTheRecorderOnceTheFirstStartUpHasEnded)
{
    // The end of a review of a recalled edit puts the recalled DM back; when
    // its recorder differs, the DM console's step after the answer reports the
    // new recorder: not before the first start-up has ended, but again while
    // a broken link is being made again.
    constexpr uint32_t kRelinking =
        ZEK_INIT_STEP_CONNECT | ZEK_INIT_STEP_PANEL | ZEK_INIT_STEP_SEND | ZEK_INIT_STEP_KEYBOARD;
    const struct {
        uint32_t step;
        int reports;
    } rows[] = {
        {ZEK_INIT_STEP_ALL & ~ZEK_INIT_STEP_DONE, 0},
        {ZEK_INIT_STEP_ALL, 1},
        {ZEK_INIT_STEP_ALL & ~ZEK_INIT_STEP_CONNECT, 1},
        {ZEK_INIT_STEP_ALL & ~kRelinking, 1},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.step);
        g_zek_init_step = r.step;
        DM_DATA *cur = dm_get_cur_dmdata();
        dm_set_rec(cur, 2);
        DM_DATA *saved = rvw_get_bkup_dmdata();
        dm_copy_dmdata(saved, cur);
        dm_set_rec(saved, 3);
        saved->edittag |= DM_EDITTAG_RECALL;
        keycode_set_cons_mode(CONS_MODE_AUTOEXEC);
        Key_Cur_Dlg_Mode = DLG_MODE_RVW; // the review that is running
        link.sent();
        feed(0x2006, {0x80, 0x02, 0, 0});
        EXPECT_EQ(dm_get_rec(cur), 3);
        int reports = 0;
        for (const auto &p : link.sent_pips())
            if (p.aid == 0x2004 && p.data == (Bytes{0x80, 0x04, 3}))
                ++reports;
        EXPECT_EQ(reports, r.reports);
        saved->edittag &= ~uint32_t(DM_EDITTAG_RECALL);
        dm_set_rec(cur, 0);
    }
    Key_Cur_Dlg_Mode = 0;
    g_zek_init_step = ZEK_INIT_STEP_ALL;
}

namespace {
// What each result handler leaves behind.
bool console_ended() { return keycode_get_cons_mode() == CONS_MODE_DM; }
bool auto_rec_counted() { return Auto_Rec_Proc_Edit == 1 && keycode_get_cons_mode() == CONS_MODE_AUTOREC; }
bool no_rec_string() { return edl_get_edit_str_data()->type == DM_STR_TYPE_NO_REC; }
bool ended_inhibited()
{
    return console_ended() && disp_get_cur_info()->dlg_info.err == uint32_t(DISP_ERROR_MSG_AX_REC_INHIBIT);
}
bool first_edit_assembled() { return dm_check_editmode(dm_get_cur_dmdata(), DM_EDITMODE_ASSEMBLE) == 1; }
} // namespace

TEST_F(PipRecv, AutoEditResultsByTypeAndConsole)
{
    struct {
        int mode;
        uint8_t type;
        bool (*check)();     // what a built handler leaves, or null
        bool reset_out;
        uint32_t cur_dlg; // the running execution's dialog mode
    } rows[] = {
        {CONS_MODE_AUTOREC, 0, auto_rec_counted, false, 0},
        {CONS_MODE_BKGDREC, 0, console_ended, false, 0},
        {CONS_MODE_FILE, 0, no_rec_string, false, 0},
        {CONS_MODE_FLYEDT, 0, console_ended, false, 0},
        {CONS_MODE_FREC, 0, console_ended, false, 0},
        {CONS_MODE_AUTOEXEC, 0, console_ended, false, 0},
        {CONS_MODE_AUTOEXEC, 1, nullptr, true, 0},
        {CONS_MODE_FLYEDT, 5, nullptr, true, 0},
        {CONS_MODE_AUTOREC, 2, console_ended, false, 0},
        {CONS_MODE_MANREC, 2, console_ended, false, 0},
        {CONS_MODE_AUTOREC, 3, ended_inhibited, false, 0},
        {CONS_MODE_AUTOEXEC, 3, ended_inhibited, false, 0},
        {CONS_MODE_AUTOEXEC, 4, console_ended, true, 0},
        {CONS_MODE_AUTOREC, 4, auto_rec_counted, false, 0},
        {CONS_MODE_AUTOEXEC, 6, first_edit_assembled, false, DLG_MODE_REC},
        {CONS_MODE_AUTOEXEC, 7, nullptr, false, 0}, // only the DM console's work around it
    };
    const int32_t saved_proc = Auto_Rec_Proc_Edit, saved_total = Auto_Rec_Total_Edit;
    // An out point noted before the result: id 6 at 9.
    const Bytes noted{0x80, 0x02, 1, 0, 6, 0, 0, 0, 9, 0, 0, 0, 1};
    // The fly-edit rows run as a fly preview.
    live_edit_init_data();
    live_edit_get_data()->fly.dlg = DLG_MODE_FLY_PVW;
    for (const auto &r : rows) {
        ax_console_reset();
        keycode_set_dlg_mode(DLG_MODE_INIT);
        keycode_set_cons_mode(r.mode);
        Key_Cur_Dlg_Mode = r.cur_dlg;
        Auto_Rec_Proc_Edit = 0;
        Auto_Rec_Total_Edit = 100;
        edl_get_edit_str_data()->type = DM_STR_TYPE_NO_REC + 1;
        dm_set_editmode_off(dm_get_cur_dmdata(), DM_EDITMODE_ASSEMBLE);
        disp_init_info();
        set_rec_off_out_pos(int(noted.size()) + 2, noted.data());
        ASSERT_EQ(get_rec_off_out_pos(6), 9u);
        mark_internal_dm();
        // The result, its code 9 and twelve bytes more: the logical-id bitmap
        // of an error, or one out-point record (id 5 at 7) of a rec-off.
        feed(0x2006, {0x80, 0x02, r.type, 9, 5, 0, 0, 0, 7, 0, 0, 0, 1, 0, 0, 0});
        if (r.check != nullptr) {
            EXPECT_TRUE(r.check()) << r.mode << "/" << int(r.type);
        }
        if (r.reset_out) {
            EXPECT_EQ(get_rec_off_out_pos(5), AX_OUT_POINT_NONE) << r.mode << "/" << int(r.type);
            EXPECT_EQ(get_rec_off_out_pos(6), AX_OUT_POINT_NONE) << r.mode << "/" << int(r.type);
        } else {
            EXPECT_EQ(get_rec_off_out_pos(6), 9u) << r.mode << "/" << int(r.type);
        }
        EXPECT_TRUE(internal_dm_taken()) << r.mode;
    }
    Auto_Rec_Proc_Edit = saved_proc;
    Auto_Rec_Total_Edit = saved_total;
    init_rec_off_out_pos();
    fly_edit_reset();
    // An error without its bitmap still ends the execution, and says why.
    keycode_set_cons_mode(CONS_MODE_AUTOEXEC);
    disp_init_info();
    feed(0x2006, {0x80, 0x02, 3, 9});
    EXPECT_TRUE(ended_inhibited());
    EXPECT_NE(err.find("error 9 without its device bitmap"), std::string::npos) << err;
    // A colour-frame learn answer clears the learn request.
    keycode_set_cons_mode(CONS_MODE_AUTOEXEC);
    sys_data_set_cf_lrn_req(1);
    feed(0x2006, {0x80, 0x02, 7, 9});
    EXPECT_EQ(sys_data_get_cf_lrn()->req, 0);
    keycode_set_cons_mode(CONS_MODE_AUTOEXEC);
    dsp_if_init_data();
    feed(0x2006, {0x80, 0x04, 0, 0, 1, 2});
    // The running time is an immediate item of the screen.
    EXPECT_TRUE(DspIfData.imdt_data.imdt_main_flg & (1u << DSP_IF_IMDT_CNTDN_TIMER));
}

namespace {
// While an edit is recorded its marks also go into the edit being recorded.
class RecordedEdit {
public:
    RecordedEdit()
    {
        std::memset(&rec_, 0, sizeof(rec_));
        saved_ = edl_get_edit_str_data()->pDm;
        edl_get_edit_str_data()->pDm = &rec_;
        Key_Cur_Dlg_Mode = DLG_MODE_REC;
    }
    ~RecordedEdit()
    {
        edl_get_edit_str_data()->pDm = saved_;
        Key_Cur_Dlg_Mode = 0;
    }
    DM_DATA *dm() { return &rec_; }

private:
    DM_DATA rec_;
    DM_DATA *saved_;
};
} // namespace

TEST_F(PipRecv, MarkOfR1WinsOverR2)
{
    keycode_set_cons_mode(CONS_MODE_DM);
    RecordedEdit recorded;
    for (uint32_t id = 0; id < 3; ++id)
        clear_points(id);
    link.sent();
    feed(0x2005, {0x80, 0x04, 0, 73, 0x01, 0x02, 0x03, 0x04, 74, 0x05, 0x06, 0x07, 0x08});
    EXPECT_EQ(get_dev_mark_data(0), 0x01020304u);
    // The IN point of the recorder (id 0) in the DM is marked with R1's time.
    EXPECT_EQ(point_stat(0, 0), DM_TCSTAT_MARK);
    EXPECT_EQ(point_hmsf(0, 0), 0x01020304u);
    EXPECT_EQ(point_stat(1, 0), DM_TCSTAT_INVALID);
    EXPECT_EQ(point_stat(0, 1), DM_TCSTAT_INVALID);
    EXPECT_EQ(point_stat(0, 2), DM_TCSTAT_INVALID);
    // The in point of R1 in the recorded edit, its out point untouched.
    EXPECT_EQ(dm_get_inpoint_stat(recorded.dm(), 0), 2);
    EXPECT_EQ(dm_get_outpoint_stat(recorded.dm(), 0), 0);
    auto pips = link.sent_pips(); // the mark beep
    ASSERT_EQ(pips.size(), 1u);
    EXPECT_EQ(pips[0].data, (Bytes{0x80, 0x03, 1}));
    clear_points(0);
}

TEST_F(PipRecv, MarkOfR3IsMovedByTheOffsetDifference)
{
    _ZEK_INIT_DATA *rec = zek_init_get_cur_init_data();
    zek_init_set_logical_id(rec, 73, 0);
    zek_init_set_logical_id(rec, 75, 1);
    TCPOS off{0, 1, {0, 0, 0}};
    TcCnvHMSFField(&off, 0x00000010, 1); // R3 runs 16 frames behind R1
    zek_init_set_offset_time(rec, &off, 0);
    TCPOS zero{0, 1, {0, 0, 0}};
    zek_init_set_offset_time(rec, &zero, 1);
    sys_data_set_dev_tc_type(73, 1);
    sys_data_set_dev_tc_type(75, 1);
    keycode_set_cons_mode(CONS_MODE_DM);
    {
        RecordedEdit recorded;
        clear_points(0);
        feed(0x2005, {0x80, 0x04, 1, 75, 0x01, 0x00, 0x00, 0x00});
        EXPECT_EQ(get_dev_mark_data(0), 0x01000010u);
        // The OUT point of the recorder in the DM, at the moved time.
        EXPECT_EQ(point_stat(1, 0), DM_TCSTAT_MARK);
        EXPECT_EQ(point_hmsf(1, 0), 0x01000010u);
        EXPECT_EQ(point_stat(0, 0), DM_TCSTAT_INVALID);
        clear_points(0);
        // The out point of R1 in the recorded edit.
        EXPECT_EQ(dm_get_outpoint_stat(recorded.dm(), 0), 2);
        EXPECT_EQ(dm_get_inpoint_stat(recorded.dm(), 0), 0);
    }
    uint32_t t = 0xFFFFFFFF;
    EXPECT_EQ(makeMultiRecMarkTC(75, &t), 0);
    t = 0x01000000;
    EXPECT_EQ(makeMultiRecMarkTC(12, &t), 1);
    EXPECT_EQ(t, 0x01000000u);
    t = 0x01000000;
    EXPECT_EQ(makeMultiRecMarkTC(76, &t), 0); // R4 has no slot
    EXPECT_EQ(t, 0x01000000u);
}

TEST_F(PipRecv, MarksInBackgroundDialogsAndErrors)
{
    keycode_set_cons_mode(CONS_MODE_DM);
    keycode_set_bkgd_dlg_mode('P');
    // The switcher-event dialog takes it: P3, not the recorder, gets its IN.
    feed(0x2005, {0x80, 0x04, 0, 3, 0, 0, 0, 1});
    EXPECT_NE(dm_get_inpoint_stat(dm_get_cur_dmdata(), 3), DM_TCSTAT_INVALID);
    EXPECT_EQ(sw_evt_get_mng()->valid & (SW_EVT_VALID_POS | SW_EVT_VALID_DUR), 0);
    dm_clr_inpoint(dm_get_cur_dmdata(), 3);
    keycode_set_bkgd_dlg_mode(0);
    link.sent();
    // A mark the DM cannot take (hour 25) fails.
    feed(0x2005, {0x80, 0x04, 1, 3, 0x25, 0, 0, 0});
    // The error goes to the dialog line with its beep.
    const _DISP_DLG_INFO &dlg = disp_get_cur_info()->dlg_info;
    EXPECT_EQ(dlg.err, 50u);
    EXPECT_EQ(dlg.disp_err, 1);
    EXPECT_EQ(dlg.disp_err_beep, 1);
    // A marked speed out of range (4000) fails.
    feed(0x2005, {0x80, 0x04, 5, 3, 0, 0, 0x0F, 0xA0});
    EXPECT_EQ(dlg.err, 51u);
    EXPECT_EQ(dlg.disp_err_beep, 1);
    EXPECT_EQ(get_dev_mark_speed_data(3), 4000);
    // Not allowed by the auto-edit console (its review runs): nothing is
    // taken.
    keycode_set_cons_mode(CONS_MODE_AUTOEXEC);
    Key_Cur_Dlg_Mode = DLG_MODE_RVW;
    ASSERT_EQ(ax_console_chk_mark(), 0);
    clear_points(4);
    feed(0x2005, {0x80, 0x04, 0, 4, 0, 0, 0, 1});
    EXPECT_EQ(point_stat(0, 4), DM_TCSTAT_INVALID);
}

// The last-mark registers keep the times the operator marked: IN, OUT and
// split marks push them, a key-delay mark does not.
TEST_F(PipRecv, KeyDelayMarkLeavesTheLastMarksAlone)
{
    keycode_set_cons_mode(CONS_MODE_DM);
    auto same = [](const _SCRPAD_DATA &a, const _SCRPAD_DATA &b) {
        return std::memcmp(a.scr_data, b.scr_data, sizeof(a.scr_data)) == 0 && a.cnt == b.cnt &&
               a.attr.attr_lgid == b.attr.attr_lgid;
    };
    for (int r = REG_LAST_MARK_1; r <= REG_LAST_MARK_5; ++r)
        scrpad_data_clear(&ScrPadData[r]);
    const _SCRPAD_DATA empty = ScrPadData[REG_LAST_MARK_1];
    keycode_const_reg_last_mark(5, 0x00000010);
    const _SCRPAD_DATA first = ScrPadData[REG_LAST_MARK_1];
    ASSERT_EQ(first.attr.attr_lgid, 5);
    feed(0x2005, {0x80, 0x04, 6, 1, 0x01, 0, 0, 0});
    EXPECT_TRUE(same(ScrPadData[REG_LAST_MARK_1], first));
    EXPECT_TRUE(same(ScrPadData[REG_LAST_MARK_1 + 1], empty));
    // A split mark of the same device is pushed in front of it.
    feed(0x2005, {0x80, 0x04, 3, 1, 0x01, 0, 0, 0});
    EXPECT_EQ(ScrPadData[REG_LAST_MARK_1].attr.attr_lgid, 1);
    EXPECT_TRUE(same(ScrPadData[REG_LAST_MARK_1 + 1], first));
    dm_init_dmdata(dm_get_cur_dmdata());
    for (int r = REG_LAST_MARK_1; r <= REG_LAST_MARK_5; ++r)
        scrpad_data_clear(&ScrPadData[r]);
}

TEST_F(PipRecv, MarkRecordsOutOfRangeAreSkipped)
{
    keycode_set_cons_mode(CONS_MODE_DM);
    clear_points(5);
    feed(0x2005, {0x80, 0x04, 0, 200, 1, 2, 3, 4, 5, 0, 0, 0, 9, 7});
    EXPECT_EQ(get_dev_mark_data(5), 9u);
    // Only id 5 is marked in the DM.
    EXPECT_EQ(point_stat(0, 5), DM_TCSTAT_MARK);
    EXPECT_EQ(point_hmsf(0, 5), 9u);
    EXPECT_EQ(point_stat(1, 5), DM_TCSTAT_INVALID);
    clear_points(5);
    feed(0x2005, {0x80, 0x04}); // no type byte
    EXPECT_EQ(point_stat(0, 5), DM_TCSTAT_INVALID);
}

TEST_F(PipRecv, StatusNotices)
{
    keycode_set_cons_mode(CONS_MODE_DM);
    link.sent();
    feed(0x2005, {0x80, 0x03, 5, 1});
    auto pips = link.sent_pips();
    ASSERT_EQ(pips.size(), 1u); // current-time request for device 5 only
    EXPECT_EQ(pips[0].data, (Bytes{0x00, 0x02, 0, 0, 0, 0x20, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(screen_marked());
    feed(0x2005, {0x80, 0x03, 5, 1});
    EXPECT_FALSE(screen_marked());
    EXPECT_TRUE(link.sent().empty());
    // A status that needs attention is shown every time it comes.
    feed(0x2005, {0x80, 0x03, 5, 30});
    EXPECT_TRUE(screen_marked());
    feed(0x2005, {0x80, 0x03, 5, 30});
    EXPECT_TRUE(screen_marked());
    // Id 0 is the recorder, entry 73; R2 is shown only when in use.
    feed(0x2005, {0x80, 0x03, 0, 3});
    EXPECT_EQ(get_dev_status(73), 3);
    EXPECT_EQ(get_dev_status(0), 3);
    screen_marked();
    feed(0x2005, {0x80, 0x03, 74, 3});
    EXPECT_FALSE(screen_marked());
    Multi_Rec_Sel = 74;
    feed(0x2005, {0x80, 0x03, 74, 4});
    EXPECT_TRUE(screen_marked());
    // An id outside the tables is refused.
    feed(0x2005, {0x80, 0x03, 77, 3});
    EXPECT_NE(err.find("out of range"), std::string::npos);
}

TEST_F(PipRecv, TimeCodeNoticesNeedAUsableDevice)
{
    keycode_set_cons_mode(CONS_MODE_DM);
    feed(0x2005, {0x80, 0x02, 6, 0x01, 0x02, 0x43, 0x04});
    EXPECT_EQ(get_dev_cur_time(6)->time, 0xFFFFFFFFu);
    set_dev_status(6, 1);
    screen_marked();
    feed(0x2005, {0x80, 0x02, 6, 0x01, 0x02, 0x03, 0x44});
    EXPECT_EQ(get_dev_cur_time(6)->time, 0x01020344u);
    EXPECT_EQ(sys_data_get_dev_tc_type(6), 2); // the drop-frame bit of the notice
    // The frame-control mark and the position of device 6 are redrawn.
    const _DSP_IF_DM_DATA &dm = DspIfData.base_data.dm;
    EXPECT_TRUE(dm.dm_part_flg[DSP_IF_DM_FCM] & (1u << 3));
    EXPECT_TRUE(DspIfData.dsp_main_flg != 0);
}

TEST_F(PipRecv, StatusJudgeAndMarkRules)
{
    for (int s = 0; s < 256; ++s) {
        bool usable = !(s == 0 || s == 2 || s == 25 || s == 26 || s == 255);
        EXPECT_EQ(deviceStatusJudge(uint8_t(s)), usable) << s;
    }
    struct {
        int32_t id;
        int mark, speed;
    } rows[] = {{0, 0, 1}, {5, 0, 0}, {12, 0, 0}, {13, 2, 1}, {20, 2, 1}, {21, 1, 1}, {41, 1, 1},
                {42, 0, 0}, {61, 0, 0}, {62, 0, 1}, {69, 0, 1}, {70, 1, 1}, {72, 1, 1}, {73, 0, 1}, {76, 0, 1}};
    for (const auto &r : rows) {
        EXPECT_EQ(checkMarkEnable(r.id), r.mark) << r.id;
        EXPECT_EQ(checkMarkEnable_speed(r.id), r.speed) << r.id;
    }
}

TEST_F(PipRecv, DispatcherReportsUnknownAidsAndCancelsComposition)
{
    g_zek_init_step = ZEK_INIT_STEP_ALL;
    // A dialog title set before the message shows whether the composer ran:
    // its pass clears the "new" flags.
    disp_set_dlg_title(5);
    feed(0x2007, {0x80, 0x00, 1});
    EXPECT_NE(err.find("recieve_pip_zek: Unsupported AID(0x2007)."), std::string::npos);
    EXPECT_EQ(disp_get_cur_info()->dlg_info.disp_title, 1);
    EXPECT_EQ(disp_get_cur_info()->ctrl, 1);
    feed(0x2003, {0x80, 0x00, 17});
    EXPECT_EQ(disp_get_cur_info()->dlg_info.disp_title, 0);
    feed(0x2000, {0x00, 0x09});
    EXPECT_NE(err.find("recieve_pip_zek2000: Unsupported yet."), std::string::npos);
}

TEST_F(PipRecv, KeyCodeAcknowledgesTheShownError)
{
    g_zek_init_step = ZEK_INIT_STEP_ALL;
    keycode_set_cons_mode(CONS_MODE_DM);
    g_zek_system_error_disp = ZEK_SYSERR_KBD | ZEK_SYSERR_EDL_BACKUP;
    g_zek_system_error_pre_disp = ZEK_SYSERR_KBD;
    // The open dialog's step machine belongs to a console not built yet: it
    // notes the key the DM console hands it.
    keycode_dmmod_reset();
    keycode_set_dlg_mode(DLG_MODE_TRACK_MENU);
    mark_internal_dm();
    feed(0x2001, {0x10, 0x2A, 0, 0, 0});
    EXPECT_EQ(g_zek_system_error_pre_disp, 0u);
    EXPECT_EQ(g_zek_system_error_disp, uint32_t(ZEK_SYSERR_EDL_BACKUP));
    EXPECT_TRUE(DspIfData.scrl_data.scrl_main_flg & (1u << DSP_IF_SCRL_SYSERR));
    EXPECT_EQ(dsp_if_get_syserr_index(), 0);
    EXPECT_EQ(keycode_dmmod_machine_count(), 1);
    EXPECT_EQ(keycode_dmmod_machine_last_key(), 0x102A);
    EXPECT_TRUE(internal_dm_taken());
    // After the key the DM console reports a recorder the key changed: P2 in
    // the temporary-recorder dialog.
    dm_set_rec(dm_get_cur_dmdata(), 0);
    keycode_set_dlg_mode(DLG_MODE_TMP_R);
    keycode_set_dlg_step(0);
    link.sent();
    feed(0x2001, {0x10, 0x20, 0, 0, 0});
    EXPECT_EQ(dm_get_rec(dm_get_cur_dmdata()), 2);
    bool reported = false;
    for (const auto &p : link.sent_pips())
        if (p.aid == 0x2004 && p.data == (Bytes{0x80, 0x04, 2}))
            reported = true;
    EXPECT_TRUE(reported);
    dm_set_rec(dm_get_cur_dmdata(), 0);
    keycode_init_dlg();
}

TEST_F(PipRecv, KeyRoadBranchesOfTheKeyCodeMessage)
{
    g_zek_init_step = ZEK_INIT_STEP_ALL;
    // The PF-key editor takes the key into the step under its cursor.
    ZEK_PFK_BUF pf1{};
    zek_init_get_pfk_data(zek_init_get_cur_init_data(), 0, &pf1);
    keycode_pgmpf_init();
    feed(0x2001, {0x10, 0x44, 0, 0, 0});
    EXPECT_EQ(zek_init_get_cur_init_data()->PFK_Data.pfk[0].key[0], 0x1044);
    zek_init_set_pfk_data(zek_init_get_cur_init_data(), 0, &pf1);
    keycode_init_dlg();
    // The key-assignment console takes the key as its target.
    keycode_set_cons_mode(CONS_MODE_ASSIGNKEY);
    asn_key_dtb = ASN_KEY_DTB{};
    feed(0x2001, {0x10, 0x44, 0, 0, 5});
    EXPECT_EQ(asn_key_dtb.target.keynum, 5);
    asn_key_dtb = ASN_KEY_DTB{};
    keycode_set_cons_mode(CONS_MODE_DM);
    // A key the PF gate consumes (a pause during playback) goes no further.
    keycode_dmmod_reset();
    keycode_set_dlg_mode(DLG_MODE_TRACK_MENU); // the DM console notes each key it hands its step machine
    pfk_dtb.exe.mode = PFK_MODE_EXECUTE;
    feed(0x2001, {0xFF, 0x02, 1, 0, 0});
    EXPECT_EQ(keycode_dmmod_machine_count(), 0);
    EXPECT_EQ(pfk_dtb.exe.mode, PFK_MODE_PAUSE);
    // Other keys run the key road and then the PF playback step.
    pfkey_init();
    ZEK_PFK_BUF pf{};
    pf.step = 1;
    pf.loop = 1;
    pf.key[0] = 0x1018;
    zek_init_set_pfk_data(zek_init_get_cur_init_data(), 0, &pf);
    feed(0x2001, {0x12, 0x53, 0, 0, 0});
    EXPECT_EQ(keycode_dmmod_machine_count(), 1);
    EXPECT_EQ(keycode_dmmod_machine_last_key(), 0x1253);
    EXPECT_EQ(pfk_dtb.exe.mode, PFK_MODE_EXECUTE);
    stop_execute_pfkey();
    // Before the scan is complete the scan result is taken by the start-up.
    g_zek_init_step = 0;
    keycode_set_dlg_mode(DLG_MODE_TRACK_MENU);
    feed(0x2001, {0xF0, 0x1A, 1, 0, 0});
    EXPECT_EQ(keycode_dmmod_machine_count(), 1);
    EXPECT_NE(g_zek_scan_step & ZEK_SCAN_EDL, 0u);
}

TEST_F(PipRecv, StartUpAnswers)
{
    feed(0x0009, {10, 129, 0, 0}); // unit id 0
    EXPECT_EQ(g_zek_pnlstatus_bit & 0x40, 0u);
    feed(0x0009, {10, 128, 0, 3}); // group byte not above 128
    EXPECT_EQ(g_zek_pnlstatus_bit & 0x40, 0u);
    feed(0x0009, {10, 129, 0, 3});
    EXPECT_EQ(g_zek_pnlstatus_bit & 0x40, 0x40u);
    EXPECT_EQ(g_zek_unit_id, 3);
    EXPECT_EQ(g_zek_grp_id, 1);
    feed(0x000A, {0x80, 0x08, 3, 2, 7});
    EXPECT_EQ(g_zek_pnlstatus_bit & 0x80, 0u);
    feed(0x000A, {0x80, 0x08, 4, 1, 7}); // another unit
    feed(0x000A, {0x80, 0x08, 3, 1, 7});
    feed(0x000A, {0x80, 0x08, 3, 17, 7});
    EXPECT_EQ(g_zek_pnlstatus_bit & 0x80, 0u);
    feed(0x000A, {0x80, 0x08, 3, 18, 7});
    EXPECT_EQ(g_zek_pnlstatus_bit & 0x80, 0x80u);
    feed(0x2000, {0x80, 0x01, 1, 0}); // keyboard not connected, type 0
    EXPECT_EQ(g_zek_pnlstatus_bit & 0xC, 0xCu);
    EXPECT_NE(g_zek_system_error & ZEK_SYSERR_KBD, 0u);
    EXPECT_EQ(g_zek_kbd_id, 0);
    feed(0x000A, {0x90, 0x4D, 0});
    EXPECT_NE(g_zek_system_error & ZEK_SYSERR_STALLY, 0u);
    feed(0x000A, {0x90, 0x4D, 1});
    EXPECT_EQ(g_zek_system_error & ZEK_SYSERR_STALLY, 0u);
    link.sent();
    testing::internal::CaptureStdout();
    feed(0x000A, {0x80, 0x06, 0, 9});
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(g_zek_video_format, 8);
    EXPECT_EQ(g_zek_frame_rate, 2); // rate 0 rounded by frame-control mode 0
    EXPECT_EQ(g_zek_pnlstatus_bit & 0x20, 0x20u);
    auto pips = link.sent_pips();
    ASSERT_EQ(pips.size(), 1u);
    EXPECT_EQ(pips[0].data, (Bytes{0x82, 0x03, 2}));
    testing::internal::CaptureStdout();
    feed(0x000A, {0x80, 0x06, 0, 2}); // 25 frames: the rate changes
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(g_zek_frame_rate, 3);
    EXPECT_NE(g_zek_system_error & ZEK_SYSERR_FRAME_RATE, 0u);
}

namespace {
// The k-th message (from 0) of one read of the second group.
Bytes one_read(uint16_t sub, int) { return {uint8_t(sub >> 8), uint8_t(sub)}; }
// Each port 1-30, first to DCU 1, then the same port to DCU 2.
Bytes per_port(uint16_t sub, int k)
{
    uint16_t s = uint16_t(sub | (k % 2 ? 0x0010 : 0));
    return {uint8_t(s >> 8), uint8_t(s), uint8_t(k / 2 + 1)};
}
Bytes per_device(uint16_t sub, int k) { return {uint8_t(sub >> 8), uint8_t(sub), uint8_t(k)}; }
Bytes per_number(uint16_t sub, int k)
{
    return {uint8_t(sub >> 8), uint8_t(sub), uint8_t((k + 1) >> 8), uint8_t(k + 1)};
}
Bytes per_output(uint16_t sub, int k) { return {uint8_t(sub >> 8), uint8_t(sub), uint8_t(k + 1)}; }

struct SecondGroupRow {
    uint16_t aid, sub;
    int messages;
    Bytes (*message)(uint16_t, int);
    const char *dbg; // the line printed after sending
};
const SecondGroupRow second_group_rows[] = {
    {0x000B, 0x000E, 1, one_read, "DBGINIT: init_read_editor_enable\n"},
    {0x000B, 0x000F, 1, one_read, "DBGINIT: init_read_pvw_enable\n"},
    {0x000C, 0x3201, 60, per_port, "DBGINIT: init_read_dcu_sio_common(0x3201)\n"},
    {0x000C, 0x3302, 60, per_port, "DBGINIT: init_read_dcu_sio_common(0x3302)\n"},
    {0x000C, 0x3402, 60, per_port, "DBGINIT: init_read_dcu_sio_common(0x3402)\n"},
    {0x000C, 0x3401, 60, per_port, "DBGINIT: init_read_dcu_sio_common(0x3401)\n"},
    {0x000C, 0x3403, 60, per_port, "DBGINIT: init_read_dcu_sio_common(0x3403)\n"},
    {0x000C, 0x3002, 60, per_port, "DBGINIT: init_read_dcu_sio_common(0x3002)\n"},
    {0x000C, 0x3000, 60, per_port, "DBGINIT: init_read_dcu_sio_common(0x3000)\n"},
    {0x000C, 0x3001, 60, per_port, "DBGINIT: init_read_dcu_sio_common(0x3001)\n"},
    {0x000C, 0x300F, 60, per_port, "DBGINIT: init_read_dcu_sio_common(0x300f)\n"},
    {0x000A, 0x1031, 60, per_device, "DBGINIT: init_read_scu_dev_common(0x1031)\n"},
    {0x000A, 0x1032, 60, per_device, "DBGINIT: init_read_scu_dev_common(0x1032)\n"},
    {0x000A, 0x1033, 60, per_device, "DBGINIT: init_read_scu_dev_common(0x1033)\n"},
    {0x000C, 0x2400, 271, per_number, "DBGINIT: init_read_dcu_tally_gpi_common(0x2400)\n"},
    {0x000C, 0x2410, 271, per_number, "DBGINIT: init_read_dcu_tally_gpi_common(0x2410)\n"},
    {0x000C, 0x2500, 50, per_output, "DBGINIT: init_read_dcu_gpiout(0x2500)\n"},
};
} // namespace

TEST_F(PipRecv, StartUpReadsInStages)
{
    testing::internal::CaptureStderr();
    initRead();
    std::string dbg = testing::internal::GetCapturedStderr();
    auto pips = link.sent_pips();
    // Serial-port configuration, keyboard, video format; no system
    // configuration before the address has come.
    ASSERT_EQ(pips.size(), 3u);
    EXPECT_EQ(pips[0].aid, 0x000A);
    EXPECT_EQ(pips[0].data, (Bytes{0x10, 0x4D}));
    EXPECT_EQ(pips[1].aid, 0x2000);
    EXPECT_EQ(pips[1].data, (Bytes{0x00, 0x01}));
    EXPECT_EQ(pips[2].data, (Bytes{0x00, 0x06}));
    EXPECT_EQ(dbg, "initRead [0]\n"
                   "DBGINIT: init_read_scuSioConfig\n"
                   "DBGINIT: init_read_editor_kbd\n"
                   "DBGINIT: init_read_zekVersion\n"
                   "DBGINIT: init_read_frameRate\n"
                   "DBGINIT: init_read_ip\n");
    g_zek_unit_id = 2;
    g_zek_pnlstatus_bit |= 0x40 | 0x2 | 0xC | 0x20;
    testing::internal::CaptureStderr();
    initRead();
    dbg = testing::internal::GetCapturedStderr();
    pips = link.sent_pips();
    ASSERT_EQ(pips.size(), 6u);
    const uint8_t items[6] = {1, 2, 17, 18, 19, 20};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(pips[i].data, (Bytes{0x00, 0x08, 2, items[i]}));
    // Six messages: the line names their sub-code. The version read sends
    // nothing and is never answered, so it runs on every tick.
    const std::string every_tick = "initRead [0]\nDBGINIT: init_read_zekVersion\n";
    EXPECT_EQ(dbg, every_tick + "DBGINIT: init_read_sys_config(0x0008)\n");
    g_zek_pnlstatus_bit |= 0x80;
    // The second group: one read a tick, in order, each message laid out.
    for (const SecondGroupRow &r : second_group_rows) {
        SCOPED_TRACE(r.dbg);
        ASSERT_FALSE(init_read_all_sent());
        testing::internal::CaptureStderr();
        initRead();
        dbg = testing::internal::GetCapturedStderr();
        EXPECT_EQ(dbg, every_tick + r.dbg);
        pips = link.sent_pips();
        ASSERT_EQ(pips.size(), size_t(r.messages));
        for (int k = 0; k < r.messages; ++k) {
            EXPECT_EQ(pips[size_t(k)].aid, r.aid) << k;
            EXPECT_EQ(pips[size_t(k)].data, r.message(r.sub, k)) << k;
        }
    }
    EXPECT_TRUE(init_read_all_sent());
    // Nothing of the second group is sent twice.
    testing::internal::CaptureStderr();
    initRead();
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(link.sent_pips().empty());
}

} // namespace
