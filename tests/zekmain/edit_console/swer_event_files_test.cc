// The switcher-event dialog's register files: a snapshot event fetches its
// files from the switcher before it is stored, the initial panel is stored
// as register 99, and a recall sends the switcher only the files it lacks.
// The file daemon is the far end of a socketpair the test answers; the
// files it would copy are put in place by the test.
#include "tests/zekmain/support/swer_files_kit.h"

#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm_evt.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/key_common/keycode.h"

namespace {

class SwerEventFiles : public swer_files_kit::SwerFilesEnv {
protected:
    SwerEventFiles() { link_up(); }

    static uint32_t request_id() { return g_FloProcInfo.tolm_uniq_id; }
    static uint32_t uid(int kind, uint32_t id) { return reg_xfer_uid()[kind][id]; }
    static int err()
    {
        const _DISP_DLG_INFO &d = disp_get_cur_info()->dlg_info;
        return d.disp_err ? static_cast<int>(d.err) : 0;
    }
    // The edit holds snapshot files: the given ones in REG_NEW/.
    void files_with_edit(std::initializer_list<const char *> names)
    {
        dm_set_evt(dm(), 4);
        dm_set_reg_path(dm(), reinterpret_cast<const uint8_t *>("REG_NEW/"));
        for (const char *n : names)
            put(work("REG_NEW/"), n);
    }
    static void add_ss(int32_t time, uint32_t regions, uint16_t regno)
    {
        SWEVT e{};
        e.time = time;
        e.type = DM_SWEVT_TYP_SS;
        e.evt.ss.rgn = regions;
        e.evt.ss.regno = regno;
        uint8_t files = 0;
        ASSERT_NE(dm_swevt_str(dm(), &e, &files), 255);
    }
};

TEST_F(SwerEventFiles, SnapshotStoreFetchesItsFilesFirst)
{
    enter_ss(0x1 | 0x2, 7, 1); // M/E2 is not active
    keycode_dlgmod_swer_event(DMK_STORE);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FILE);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_SW_EVENT);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_STORE_SS);
    EXPECT_EQ(events()->cnt, 0);
    const std::vector<std::string> lines = req_lines(request_id());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("ME1_007.SSS"), std::string::npos);
    put(work("REG_TMP/"), "ME1_007.SSN"); // what the daemon fetched
    ASSERT_EQ(reply(uid(2, 43), 0), 0);
    EXPECT_EQ(file_swer_evnt(0xF00C), -1);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SW_EVENT_SEL);
    ASSERT_EQ(events()->cnt, 1);
    EXPECT_EQ(events()->swer[0].evt.ss.regno, 7);
    EXPECT_EQ(dm_chk_evt(dm(), 4), 1);
    EXPECT_EQ(names(work("REG_NEW/")), reg_kit::Set{"ME1_007.SSN"});
    EXPECT_EQ(sw_evt_dm_chk_ss_regno(&events()->swer[0]), 1);
    // Fetched from the switcher, so known to be there: a recall sends none.
    EXPECT_EQ(sw_evt_chk_ss_snd(0, 7), 1);
    EXPECT_EQ(sw()->rcl_no, 1);
    std::vector<std::vector<uint8_t>> sent = sent_2008();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::vector<uint8_t>{0x83, 0x00, 0x02, 0, 0, 0, 0, 0x00, 0x02, 0x00, 0x07}));
    // The recalled line shows the register as held with the edit.
    char text[DISP_EVT_STR_SIZE];
    disp_make_sw_rcl_line(text);
    EXPECT_EQ(std::string(text).substr(10 + 38, 3), " D7");
    (void)requests();
    keycode_dlgmod_swer_event(DMK_BS);
    keycode_dlgmod_swer_event(DMK_FS);
    EXPECT_TRUE(requests().empty());
}

TEST_F(SwerEventFiles, FailedFetchStoresNothing)
{
    enter_ss(0x1 | 0x8, 9, 1);
    check();
    keycode_dlgmod_swer_event(DMK_STORE);
    ASSERT_EQ(keycode_get_dlg_step(), DLG_STEP_STORE_SS);
    ASSERT_EQ(reply(uid(2, 42), 0), 0);
    EXPECT_EQ(file_swer_evnt(0xF00C), 0);
    ASSERT_EQ(reply(uid(2, 43), 5), 0);
    EXPECT_EQ(file_swer_evnt(0xF00C), -1);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(events()->cnt, 0);
    EXPECT_EQ(err(), DISP_ERROR_MSG_FILE_TRANS);
    EXPECT_EQ(disp_get_cur_info()->dlg_info.err_lgid[1], bit(43));
    EXPECT_EQ(dm_chk_evt(dm(), 4), 0);
    // The entries stay for another try; the P/P file that came is known.
    EXPECT_EQ(sw()->ss.regno, 9);
    EXPECT_EQ(sw_evt_chk_ss_snd(3, 9), 1);
    EXPECT_EQ(sw_evt_chk_ss_snd(0, 9), 0);
    EXPECT_TRUE(sent_2008().empty());
}

TEST_F(SwerEventFiles, TransferSwitchOffStoresWithoutFiles)
{
    zek_setup_set_ss_transfer(setup(), 0);
    enter_ss(0x1, 7, 1);
    keycode_dlgmod_swer_event(DMK_STORE);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_TRUE(requests().empty());
    ASSERT_EQ(events()->cnt, 1);
    EXPECT_EQ(dm_chk_evt(dm(), 4), 0);
    EXPECT_EQ(sent_2008().size(), 1u);
}

TEST_F(SwerEventFiles, AnSsEventRecalledTwiceSendsItsFilesOnce)
{
    add_ss(auto_ex_kit::kSec, 0x1 | 0x8, 5);
    files_with_edit({"ME1_005.SSN", "PP_005.SSN"});
    sw_evt_idx_rcl(1);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FILE);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_RCL_SS);
    EXPECT_TRUE(sent_2008().empty()); // executed once the files are there
    const std::vector<std::string> lines = req_lines(request_id());
    ASSERT_EQ(lines.size(), 2u);
    const uint32_t first = request_id();
    ASSERT_EQ(reply(first + 1, 0), 0);
    EXPECT_EQ(file_swer_evnt(0xF00C), 0);
    ASSERT_EQ(reply(first + 2, 0), 0);
    EXPECT_EQ(file_swer_evnt(0xF00C), -1);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SW_EVENT_SEL);
    EXPECT_EQ(sent_2008().size(), 1u);
    EXPECT_EQ(sw_evt_chk_ss_snd(0, 5), 1);
    EXPECT_EQ(sw_evt_chk_ss_snd(3, 5), 1);
    // Away and back: sent at once, no files.
    (void)requests();
    sw_evt_idx_rcl(0);
    sw_evt_idx_rcl(1);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(sent_2008().size(), 1u);
    // Re-opening the dialog forgets what the switcher holds.
    keycode_dmmod_swer_event();
    sw_evt_idx_rcl(1);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FILE);
    EXPECT_EQ(requests().size(), 1u);
}

TEST_F(SwerEventFiles, FailedRecallTransferStillExecutesAndNamesTheSource)
{
    add_ss(auto_ex_kit::kSec, 0x1, 5);
    files_with_edit({"ME1_005.SSN"});
    sw_evt_idx_rcl(1);
    ASSERT_EQ(keycode_get_dlg_step(), DLG_STEP_RCL_SS);
    ASSERT_EQ(reply(request_id() + 1, 9), 0);
    EXPECT_EQ(file_swer_evnt(0xF00C), -1);
    EXPECT_EQ(err(), DISP_ERROR_MSG_FILE_TRANS);
    EXPECT_EQ(disp_get_cur_info()->dlg_info.err_lgid[1], bit(43));
    EXPECT_EQ(sent_2008().size(), 1u);
    EXPECT_EQ(sw_evt_chk_ss_snd(0, 5), 0);
}

TEST_F(SwerEventFiles, InitialPanelStoredThenSentWithTheSnapshotsAtTheTop)
{
    keycode_dlgmod_swer_event(DMK_F1);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FILE);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_STORE_IP);
    REG_RCV_REC r{};
    r.cmd = 0x8000;
    r.regnum = 99;
    r.sel[1] = bit(43);
    r.type = 0;
    reg_rcv_store(&r);
    ASSERT_EQ(file_swer_evnt(0xF00D), 0);
    put(work("REG_NEW/"), "ME1_099.SSS"); // what the daemon fetched
    ASSERT_EQ(reply(uid(0, 43), 0), 0);
    EXPECT_EQ(file_swer_evnt(0xF00C), -1);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SW_EVENT_SEL);
    EXPECT_EQ(dm_chk_evt(dm(), 1), 1);
    EXPECT_EQ(sw_evt_get_ip_snd(), 1);
    EXPECT_EQ(sw_evt_chk_ss_snd(0, 99), 1);
    // The panel did not store P/P: its file failed and is named.
    EXPECT_EQ(err(), DISP_ERROR_MSG_FILE_TRANS);
    EXPECT_EQ(disp_get_cur_info()->dlg_info.err_lgid[1], bit(42));
    EXPECT_EQ(sw_evt_chk_ss_snd(3, 99), 0);
    // After a recall into the DM the switcher's holdings are unknown: the
    // top sends the initial panel and the snapshot file, once.
    add_ss(auto_ex_kit::kSec, 0x1, 4);
    dm_set_evt(dm(), 4);
    put(work("REG_NEW/"), "ME1_004.SSN");
    sw_evt_set_top_rcl_no();
    (void)requests();
    (void)sent_2008();
    sw_evt_idx_rcl(0);
    ASSERT_EQ(keycode_get_dlg_step(), DLG_STEP_RCL_SS);
    ASSERT_EQ(req_lines(request_id()).size(), 2u);
    const uint32_t first = request_id();
    ASSERT_EQ(reply(first + 1, 0), 0);
    EXPECT_EQ(file_swer_evnt(0xF00C), 0);
    ASSERT_EQ(reply(first + 2, 0), 0);
    EXPECT_EQ(file_swer_evnt(0xF00C), -1);
    EXPECT_EQ(sw_evt_get_ip_snd(), 1);
    EXPECT_EQ(sw_evt_chk_ss_snd(0, 4), 1);
    EXPECT_EQ(sent_2008(), (std::vector<std::vector<uint8_t>>{{0x83, 0x00, 0x02, 0, 0, 0, 0, 0x00, 0x03, 0x00, 99}}));
    (void)requests();
    sw_evt_idx_rcl(1);
    sw_evt_idx_rcl(0);
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(sent_2008().size(), 2u);
}

TEST_F(SwerEventFiles, ModifiedSnapshotKeepsTheFilesItFetched)
{
    add_ss(auto_ex_kit::kSec, 0x1, 5);
    files_with_edit({"ME1_005.SSN"});
    sw_evt_idx_rcl(1);
    ASSERT_EQ(reply(request_id() + 1, 0), 0);
    ASSERT_EQ(file_swer_evnt(0xF00C), -1);
    // The register becomes 6.
    enter_ss(0x1, 6, 0);
    sw()->valid = static_cast<uint8_t>(sw()->valid & ~SW_EVT_VALID_DUR);
    keycode_dlgmod_swer_event(DMK_F7);
    ASSERT_EQ(keycode_get_dlg_step(), DLG_STEP_SW_EVENT_MOD);
    keycode_dlgmod_swer_event(DMK_STORE);
    ASSERT_EQ(keycode_get_dlg_step(), DLG_STEP_STORE_SS);
    put(work("REG_TMP/"), "ME1_006.SSN");
    ASSERT_EQ(reply(uid(2, 43), 0), 0);
    EXPECT_EQ(file_swer_evnt(0xF00C), -1);
    ASSERT_EQ(events()->cnt, 1);
    EXPECT_EQ(events()->swer[0].evt.ss.regno, 6);
    EXPECT_EQ(events()->swer[0].time, auto_ex_kit::kSec);
    EXPECT_EQ(names(work("REG_NEW/")), reg_kit::Set{"ME1_006.SSN"});
    EXPECT_EQ(sw_evt_dm_chk_ss_regno(&events()->swer[0]), 1);
    EXPECT_EQ(sw_evt_chk_ss_snd(0, 6), 1);
}

TEST_F(SwerEventFiles, TransferNotesOutsideTheSnapshotRegistersAreIgnored)
{
    uint32_t ids[3] = {0, bit(43) | bit(42), 0};
    uint32_t regs[4][4] = {{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}};
    _FloRegTransfer t{};
    t.lgid[2] = ids;
    t.regnobit[0] = regs[0];
    t.regno[2] = 200;
    sw_evt_bkup_transfer_data(&t);
    sw_evt_ss_bitoff_bkup_transfer_data(43, 4096);
    sw_evt_ss_bitoff_bkup_transfer_data(99, 5);
    sw_evt_ip_bitoff_bkup_transfer_data(200);
    sw_evt_set_ss_snd();
    EXPECT_EQ(sw_evt_chk_ss_snd(0, 99), 1);
    EXPECT_EQ(sw_evt_chk_ss_snd(0, 100), 0);
    EXPECT_EQ(sw_evt_chk_ss_snd(3, 1), 0); // P/P had no register set and 200 is none
    // A region failed as a whole (register 0) takes all its registers out.
    sw_evt_all_clr_snd();
    sw_evt_bkup_transfer_data(&t);
    sw_evt_ss_bitoff_bkup_transfer_data(43, 0);
    sw_evt_set_ss_snd();
    EXPECT_EQ(sw_evt_chk_ss_snd(0, 1), 0);
    EXPECT_EQ(sw_evt_chk_ss_snd(0, 99), 0);
    // An end with no fetch pending stores nothing.
    sw_evt_bkup_transfer_data(nullptr);
    sw_evt_ss_str_transfer_pst_proc(nullptr);
    EXPECT_EQ(events()->cnt, 0);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_SW_EVENT_SEL);
}

} // namespace
