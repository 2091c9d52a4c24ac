// Messages from the panel: the dispatcher, device states, marks, auto-edit
// results and the start-up answers.
#include <gtest/gtest.h>

#include "tests/zekmain/z1/z1_link.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/neighbours/editor_screen_services.h"
#include "zekmain/netif/pip_recv.h"

using namespace z1test;

namespace {

class Z1_PipRecv : public ::testing::Test {
protected:
    void SetUp() override
    {
        zek_init_data_init(zek_init_get_cur_init_data(), 1);
        clear_dev_info();
        // Status 0 is one that deviceStatusJudge calls unusable, so a test that needs a working
        // device has to give it another status first.
        for (int id = 0; id < 77; ++id)
            set_dev_status(id, 0);
        disp_init_info();
        dsp_if_init_data();
    }
    // Whether anything was marked for redrawing since the last call.
    static bool screen_marked()
    {
        // The flag is read before the reset wipes it. A call whose result is dropped therefore
        // serves to discard earlier marks.
        bool marked = DspIfData.dsp_main_flg != 0;
        dsp_if_init_data();
        return marked;
    }
    void feed(uint16_t aid, const Bytes &data)
    {
        Bytes f = pip_frame(aid, data);
        // Googletest allows one stderr capture at a time, so feed must not be called while a test
        // holds its own. A stdout capture around it is fine.
        testing::internal::CaptureStderr();
        pclDecode(f.data(), int(f.size()));
        err = testing::internal::GetCapturedStderr();
    }
    Link link;
    std::string err;
};

TEST_F(Z1_PipRecv, AutoEditMessageOutsideItsConsolesStopsTheEdit)
{
    // In this console mode the result is refused: one 0x8003 frame with value 0 goes back, and
    // neither a result handler nor the key pre-processing runs.
    keycode_set_cons_mode(CONS_MODE_LM);
    link.sent();
    feed(0x2006, {0x80, 0x02, 0, 0});
    auto pips = link.sent_pips();
    ASSERT_EQ(pips.size(), 1u);
    EXPECT_EQ(pips[0].aid, 0x2006);
    EXPECT_EQ(pips[0].data, (Bytes{0x80, 0x03, 0}));
    EXPECT_FALSE(traced("ax_console_res_ok"));
    EXPECT_FALSE(traced("keycode_dmmod_pre_proc"));
    // The console mode is still CONS_MODE_LM here. The dialog mode alone makes the same message
    // acceptable, so it reaches the handler and no stop is sent.
    keycode_set_dlg_mode(DLG_MODE_FRAME_BUMP);
    link.sent();
    feed(0x2006, {0x80, 0x02, 0, 0});
    EXPECT_TRUE(link.sent().empty());
    EXPECT_TRUE(traced("ax_console_res_ok"));
}

TEST_F(Z1_PipRecv, AutoEditResultsByTypeAndConsole)
{
    // Each row gives the console mode, the type byte of the message, the trace text expected and
    // whether the record-off out position is reset. The row AUTOREC with type 3 sends 80 02 03 09,
    // and the final 9 comes back in the trace as "auto_rec_res_err 9".
    struct {
        int mode;
        uint8_t type;
        const char *handler;
        bool reset_out;
    } rows[] = {
        {CONS_MODE_AUTOREC, 0, "auto_rec_res_ok", false},    {CONS_MODE_BKGDREC, 0, "bkgd_rec_res_ok", false},
        {CONS_MODE_FILE, 0, "bkgd_rec_res_ok", false},       {CONS_MODE_FLYEDT, 0, "fly_edit_res_end", false},
        {CONS_MODE_FREC, 0, "frec_res_ok", false},           {CONS_MODE_AUTOEXEC, 0, "ax_console_res_ok", false},
        {CONS_MODE_AUTOEXEC, 1, "ax_console_res_rec_off", true}, {CONS_MODE_FLYEDT, 5, "fly_edit_res_rec_off", true},
        {CONS_MODE_AUTOREC, 2, "auto_rec_res_stop", false},  {CONS_MODE_MANREC, 2, "ax_console_res_stop", false},
        {CONS_MODE_AUTOREC, 3, "auto_rec_res_err 9", false}, {CONS_MODE_AUTOEXEC, 3, "ax_console_res_err 9", false},
        {CONS_MODE_AUTOEXEC, 4, "ax_console_res_ok", true},  {CONS_MODE_AUTOREC, 4, "auto_rec_res_ok", false},
        {CONS_MODE_AUTOEXEC, 6, "fst_ed_rec_end", false},    {CONS_MODE_AUTOEXEC, 7, "keycode_dmmod_post_proc", false},
    };
    for (const auto &r : rows) {
        keycode_set_cons_mode(r.mode);
        // Neighbouring rows can expect the same handler, as the BKGDREC and FILE rows do, so the
        // trace of the row before must be gone.
        stand_in_trace_clear();
        feed(0x2006, {0x80, 0x02, r.type, 9});
        EXPECT_TRUE(traced(r.handler)) << r.mode << "/" << int(r.type);
        // Compared both ways: a reset that appears in a row marked false fails as well. Type 4
        // shows why the mode matters, with a reset under AUTOEXEC but none under AUTOREC.
        EXPECT_EQ(traced("init_rec_off_out_pos"), r.reset_out) << r.mode << "/" << int(r.type);
        EXPECT_TRUE(traced("keycode_dmmod_post_proc")) << r.mode;
    }
    // A colour-frame learn answer clears the learn request.
    sys_data_set_cf_lrn_req(1);
    // The console mode is still that of the last table row, AUTOEXEC, which accepts the message.
    feed(0x2006, {0x80, 0x02, 7, 9});
    EXPECT_EQ(sys_data_get_cf_lrn()->req, 0);
    keycode_set_cons_mode(CONS_MODE_AUTOEXEC);
    stand_in_trace_clear();
    // Old marks are dropped so that the timer bit can only come from the next message, whose
    // sub-code 0x8004 is not a result and must skip the post-processing.
    dsp_if_init_data();
    feed(0x2006, {0x80, 0x04, 0, 0, 1, 2});
    // The running time is an immediate item of the screen.
    EXPECT_TRUE(DspIfData.imdt_data.imdt_main_flg & (1u << DSP_IF_IMDT_CNTDN_TIMER));
    EXPECT_FALSE(traced("keycode_dmmod_post_proc"));
}

TEST_F(Z1_PipRecv, MarkOfR1WinsOverR2)
{
    keycode_set_cons_mode(CONS_MODE_DM);
    link.sent();
    // After the type byte come five-byte records, a device id and a big-endian time: 73 with
    // 0x01020304, then 74 with 0x05060708. The mark lands in entry 0, and the device mask in the
    // trace has just bit 0 set.
    feed(0x2005, {0x80, 0x04, 0, 73, 0x01, 0x02, 0x03, 0x04, 74, 0x05, 0x06, 0x07, 0x08});
    EXPECT_EQ(get_dev_mark_data(0), 0x01020304u);
    EXPECT_TRUE(traced("keycode_set_dm_tcdata 0 0x00000001 0x00000000 0x00000000"));
    EXPECT_TRUE(traced("rec_set_mark_pos 0"));
    auto pips = link.sent_pips(); // the mark beep
    // Two records arrived but one beep is sent, because the beep belongs to the message and not to
    // the record.
    ASSERT_EQ(pips.size(), 1u);
    EXPECT_EQ(pips[0].data, (Bytes{0x80, 0x03, 1}));
}

TEST_F(Z1_PipRecv, MarkOfR3IsMovedByTheOffsetDifference)
{
    _ZEK_INIT_DATA *rec = zek_init_get_cur_init_data();
    // Offsets are stored by slot and not by device id, so 73 is tied to slot 0 and 75 to slot 1
    // before the offsets are set.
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
    feed(0x2005, {0x80, 0x04, 1, 75, 0x01, 0x00, 0x00, 0x00});
    // The reported 0x01000000 gains the offset of slot 0 and loses that of slot 1, which is zero,
    // giving 0x01000010. The result is stored under entry 0, not under 75.
    EXPECT_EQ(get_dev_mark_data(0), 0x01000010u);
    EXPECT_TRUE(traced("keycode_set_dm_tcdata 1"));
    EXPECT_TRUE(traced("rec_set_mark_pos 1"));
    // All ones stands for a time that is not set, so there is nothing to convert and the call
    // returns 0.
    uint32_t t = 0xFFFFFFFF;
    EXPECT_EQ(makeMultiRecMarkTC(75, &t), 0);
    t = 0x01000000;
    // Device 12 is not one of the recorders, so the call succeeds and leaves the time as it was.
    EXPECT_EQ(makeMultiRecMarkTC(12, &t), 1);
    EXPECT_EQ(t, 0x01000000u);
    t = 0x01000000;
    EXPECT_EQ(makeMultiRecMarkTC(76, &t), 0); // R4 has no slot
    EXPECT_EQ(t, 0x01000000u);
}

TEST_F(Z1_PipRecv, MarksInBackgroundDialogsAndErrors)
{
    keycode_set_cons_mode(CONS_MODE_DM);
    // With this background dialog open, a type 0 mark is handed on as a mark-in switch event.
    keycode_set_bkgd_dlg_mode('P');
    feed(0x2005, {0x80, 0x04, 0, 3, 0, 0, 0, 1});
    EXPECT_TRUE(traced("sw_evt_markin"));
    keycode_set_bkgd_dlg_mode(0);
    g_stand_in.set_dm_tc_result = -1;
    stand_in_trace_clear();
    link.sent();
    feed(0x2005, {0x80, 0x04, 1, 3, 0, 0, 0, 1});
    // The error goes to the dialog line with its beep.
    const _DISP_DLG_INFO &dlg = disp_get_cur_info()->dlg_info;
    EXPECT_EQ(dlg.err, 50u);
    EXPECT_EQ(dlg.disp_err, 1);
    EXPECT_EQ(dlg.disp_err_beep, 1);
    stand_in_trace_clear();
    feed(0x2005, {0x80, 0x04, 5, 3, 0, 0, 0, 1});
    EXPECT_EQ(dlg.err, 51u);
    EXPECT_EQ(dlg.disp_err_beep, 1);
    // The speed value is stored for device 3 even though setting the mark data failed.
    EXPECT_EQ(get_dev_mark_speed_data(3), 1);
    // Not allowed by the auto-edit console: nothing is taken.
    g_stand_in.ax_chk_mark = 0;
    stand_in_trace_clear();
    feed(0x2005, {0x80, 0x04, 0, 4, 0, 0, 0, 1});
    EXPECT_FALSE(traced("keycode_set_dm_tcdata"));
}

TEST_F(Z1_PipRecv, MarkRecordsOutOfRangeAreSkipped)
{
    keycode_set_cons_mode(CONS_MODE_DM);
    // The records are 200 with 0x01020304, 5 with 0x00000009, and a lone 7 too short to be a
    // record. The bad id costs only its own record, and mask 0x20 is bit 5 for device 5.
    feed(0x2005, {0x80, 0x04, 0, 200, 1, 2, 3, 4, 5, 0, 0, 0, 9, 7});
    EXPECT_EQ(get_dev_mark_data(5), 9u);
    EXPECT_TRUE(traced("keycode_set_dm_tcdata 0 0x00000020"));
    stand_in_trace_clear();
    feed(0x2005, {0x80, 0x04}); // no type byte
    EXPECT_FALSE(traced("keycode_set_dm_tcdata"));
}

TEST_F(Z1_PipRecv, StatusNotices)
{
    keycode_set_cons_mode(CONS_MODE_DM);
    link.sent();
    feed(0x2005, {0x80, 0x03, 5, 1});
    auto pips = link.sent_pips();
    ASSERT_EQ(pips.size(), 1u); // current-time request for device 5 only
    // Twelve bytes of device mask follow the sub-code as three big-endian words. 0x00000020 in the
    // first word is bit 5.
    EXPECT_EQ(pips[0].data, (Bytes{0x00, 0x02, 0, 0, 0, 0x20, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(screen_marked());
    // A repeat of the stored status is no change, so it causes neither a redraw nor another time
    // request.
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
    // Status 4 is used because 3 was just sent for this entry, and a repeat might not count as a
    // change.
    feed(0x2005, {0x80, 0x03, 74, 4});
    EXPECT_TRUE(screen_marked());
    // An id outside the tables is refused.
    feed(0x2005, {0x80, 0x03, 77, 3});
    EXPECT_NE(err.find("out of range"), std::string::npos);
}

TEST_F(Z1_PipRecv, TimeCodeNoticesNeedAUsableDevice)
{
    keycode_set_cons_mode(CONS_MODE_DM);
    // Device 6 still has status 0 from SetUp, so the notice is dropped and its time stays at the
    // unset value.
    feed(0x2005, {0x80, 0x02, 6, 0x01, 0x02, 0x43, 0x04});
    EXPECT_EQ(get_dev_cur_time(6)->time, 0xFFFFFFFFu);
    set_dev_status(6, 1);
    screen_marked();
    // The last byte 0x44 is frame 4 plus the bit 0x40. The bit sets the time-code type and also
    // stays in the stored time.
    feed(0x2005, {0x80, 0x02, 6, 0x01, 0x02, 0x03, 0x44});
    EXPECT_EQ(get_dev_cur_time(6)->time, 0x01020344u);
    EXPECT_EQ(sys_data_get_dev_tc_type(6), 2); // the drop-frame bit of the notice
    // The frame-control mark and the position of device 6 are redrawn.
    const _DSP_IF_DM_DATA &dm = DspIfData.base_data.dm;
    EXPECT_TRUE(dm.dm_part_flg[DSP_IF_DM_FCM] & (1u << 3));
    EXPECT_TRUE(DspIfData.dsp_main_flg != 0);
}

TEST_F(Z1_PipRecv, StatusJudgeAndMarkRules)
{
    // The counter is an int because a byte would wrap from 255 to 0 and the loop would not end.
    for (int s = 0; s < 256; ++s) {
        bool usable = !(s == 0 || s == 2 || s == 25 || s == 26 || s == 255);
        EXPECT_EQ(deviceStatusJudge(uint8_t(s)), usable) << s;
    }
    // The ids sit at the edges of the ranges where an answer changes. For example, 12 gives mark
    // 0, 13 and 20 give 2, and 21 gives 1, so a limit shifted by one shows up here.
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

TEST_F(Z1_PipRecv, DispatcherReportsUnknownAidsAndCancelsComposition)
{
    g_zek_init_step = ZEK_INIT_STEP_ALL;
    // A dialog title set before the message shows whether the composer ran:
    // its pass clears the "new" flags.
    disp_set_dlg_title(5);
    feed(0x2007, {0x80, 0x00, 1});
    EXPECT_NE(err.find("recieve_pip_zek: Unsupported AID(0x2007)."), std::string::npos);
    // The flag is still 1, so the unknown AID left the dispatcher before the composer could run.
    // The 0x2003 message below gets that far and clears it.
    EXPECT_EQ(disp_get_cur_info()->dlg_info.disp_title, 1);
    EXPECT_EQ(disp_get_cur_info()->ctrl, 1);
    feed(0x2003, {0x80, 0x00, 17});
    EXPECT_EQ(disp_get_cur_info()->dlg_info.disp_title, 0);
    feed(0x2000, {0x00, 0x09});
    EXPECT_NE(err.find("recieve_pip_zek2000: Unsupported yet."), std::string::npos);
}

TEST_F(Z1_PipRecv, KeyCodeAcknowledgesTheShownError)
{
    g_zek_init_step = ZEK_INIT_STEP_ALL;
    keycode_set_cons_mode(CONS_MODE_DM);
    // Two errors are pending but only the keyboard one is on show. A key press removes the shown
    // one, leaves the EDL backup error pending, and is still processed as a key.
    g_zek_system_error_disp = ZEK_SYSERR_KBD | ZEK_SYSERR_EDL_BACKUP;
    g_zek_system_error_pre_disp = ZEK_SYSERR_KBD;
    feed(0x2001, {0x10, 0x2A, 0, 0, 0});
    EXPECT_EQ(g_zek_system_error_pre_disp, 0u);
    EXPECT_EQ(g_zek_system_error_disp, uint32_t(ZEK_SYSERR_EDL_BACKUP));
    EXPECT_TRUE(DspIfData.scrl_data.scrl_main_flg & (1u << DSP_IF_SCRL_SYSERR));
    EXPECT_EQ(dsp_if_get_syserr_index(), 0);
    EXPECT_TRUE(traced("keycode_dmmod 0x102a"));
    EXPECT_TRUE(traced("keycode_dmmod_post_proc"));
}

TEST_F(Z1_PipRecv, KeyRoadBranchesOfTheKeyCodeMessage)
{
    g_zek_init_step = ZEK_INIT_STEP_ALL;
    keycode_set_cons_mode(CONS_MODE_PGMPF);
    feed(0x2001, {0x10, 0x44, 0, 0, 0});
    EXPECT_TRUE(traced("keycode_pgmpf_mod"));
    keycode_set_cons_mode(CONS_MODE_ASSIGNKEY);
    feed(0x2001, {0x10, 0x44, 0, 0, 0});
    EXPECT_TRUE(traced("keycode_asnkey_main"));
    keycode_set_cons_mode(CONS_MODE_DM);
    // A key the PF gate consumes (a pause during playback) goes no further.
    pfk_dtb.exe.mode = PFK_MODE_EXECUTE;
    stand_in_trace_clear();
    feed(0x2001, {0xFF, 0x02, 1, 0, 0});
    // The space after the name matters: without it the text would also match
    // keycode_dmmod_post_proc.
    EXPECT_FALSE(traced("keycode_dmmod "));
    EXPECT_EQ(pfk_dtb.exe.mode, PFK_MODE_PAUSE);
    // Other keys run the key road and then the PF playback step.
    pfkey_init();
    ZEK_PFK_BUF pf{};
    pf.step = 1;
    pf.loop = 1;
    pf.key[0] = 0x1018;
    zek_init_set_pfk_data(zek_init_get_cur_init_data(), 0, &pf);
    // 0x1253 is the key of slot 0, filled just above with the single key 0x1018.
    feed(0x2001, {0x12, 0x53, 0, 0, 0});
    EXPECT_TRUE(traced("keycode_dmmod 0x1253"));
    EXPECT_EQ(pfk_dtb.exe.mode, PFK_MODE_EXECUTE);
    // The playback state is global and would carry over into later tests.
    stop_execute_pfkey();
    // Before the scan is complete the scan result is taken by the start-up.
    g_zek_init_step = 0;
    stand_in_trace_clear();
    feed(0x2001, {0xF0, 0x1A, 1, 0, 0});
    EXPECT_FALSE(traced("keycode_dmmod"));
    EXPECT_NE(g_zek_scan_step & ZEK_SCAN_EDL, 0u);
}

TEST_F(Z1_PipRecv, StartUpAnswers)
{
    feed(0x0009, {10, 129, 0, 0}); // unit id 0
    EXPECT_EQ(g_zek_pnlstatus_bit & 0x40, 0u);
    feed(0x0009, {10, 128, 0, 3}); // group byte not above 128
    EXPECT_EQ(g_zek_pnlstatus_bit & 0x40, 0u);
    // The second byte less 128 gives group 1 and the last byte gives unit 3. The refused addresses
    // come first because the status bit stays set once an address is accepted.
    feed(0x0009, {10, 129, 0, 3});
    EXPECT_EQ(g_zek_pnlstatus_bit & 0x40, 0x40u);
    EXPECT_EQ(g_zek_unit_id, 3);
    EXPECT_EQ(g_zek_grp_id, 1);
    // The bytes after the sub-code are unit, item and value, and the unit must equal the one just
    // learnt. The bit waits for item 18 too, but not for 19 and 20, which initRead also requests.
    feed(0x000A, {0x80, 0x08, 3, 2, 7});
    EXPECT_EQ(g_zek_pnlstatus_bit & 0x80, 0u);
    feed(0x000A, {0x80, 0x08, 4, 1, 7}); // another unit
    feed(0x000A, {0x80, 0x08, 3, 1, 7});
    feed(0x000A, {0x80, 0x08, 3, 17, 7});
    EXPECT_EQ(g_zek_pnlstatus_bit & 0x80, 0u);
    feed(0x000A, {0x80, 0x08, 3, 18, 7});
    EXPECT_EQ(g_zek_pnlstatus_bit & 0x80, 0x80u);
    feed(0x2000, {0x80, 0x01, 1, 0}); // keyboard not connected, type 0
    // A missing keyboard still counts as an answer, so start-up can go on with the error recorded.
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
    // The format number in the message counts from one and the stored one from zero, so 9 becomes
    // 8.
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
    // The error comes from the change from rate 2 to rate 3, not from the new rate itself.
    EXPECT_NE(g_zek_system_error & ZEK_SYSERR_FRAME_RATE, 0u);
}

TEST_F(Z1_PipRecv, StartUpReadsInStages)
{
    testing::internal::CaptureStderr();
    initRead();
    auto pips = link.sent_pips();
    // Serial-port configuration, keyboard, video format; no system
    // configuration before the address has come.
    ASSERT_EQ(pips.size(), 3u);
    EXPECT_EQ(pips[0].aid, 0x000A);
    EXPECT_EQ(pips[0].data, (Bytes{0x10, 0x4D}));
    EXPECT_EQ(pips[1].aid, 0x2000);
    EXPECT_EQ(pips[1].data, (Bytes{0x00, 0x01}));
    EXPECT_EQ(pips[2].data, (Bytes{0x00, 0x06}));
    g_zek_unit_id = 2;
    // Marks the first group as answered. The next call then asks only for the six configuration
    // items, all at once and addressed to unit 2.
    g_zek_pnlstatus_bit |= 0x40 | 0x2 | 0xC | 0x20;
    initRead();
    pips = link.sent_pips();
    ASSERT_EQ(pips.size(), 6u);
    const uint8_t items[6] = {1, 2, 17, 18, 19, 20};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(pips[i].data, (Bytes{0x00, 0x08, 2, items[i]}));
    g_zek_pnlstatus_bit |= 0x80;
    int ticks = 0;
    size_t total = 0;
    // The limit of 100 makes a sequence that never completes fail instead of hanging.
    while (!init_read_all_sent() && ticks < 100) {
        initRead();
        total += link.sent_pips().size();
        ++ticks;
    }
    testing::internal::GetCapturedStderr();
    // Each tick sends one table entry with all its repeats: 2 single reads, 9 and 3 entries of 60,
    // 2 of 271 and 1 of 50 make 17 entries and 1314 frames.
    EXPECT_EQ(ticks, 17);
    EXPECT_EQ(total, size_t(2 + 9 * 60 + 3 * 60 + 2 * 271 + 50));
    initRead();
    EXPECT_TRUE(link.sent_pips().empty());
}

} // namespace
