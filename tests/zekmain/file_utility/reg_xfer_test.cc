// Register transfers between edits and processors: set-up, the request's
// lines per kind, counting the answers, failed ids, the end of each
// transfer, the request refused as a whole, and aborting.
#include "tests/zekmain/support/reg_kit.h"

#include "zekmain/ax_console/ax_console.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "tests/zekmain/support/lm_kit.h"
#include "zekmain/list_operation/lo.h"

namespace {

// A list of the test's own as the editor's list while it lives.
struct OwnList {
    lm_kit::List list{512};
    OwnList() { lo_intUseEdl(list.l); }
    ~OwnList() { lo_intUseEdl(nullptr); }
    OwnList(const OwnList &) = delete;
    OwnList &operator=(const OwnList &) = delete;
};

// The edit numbered num of the list, with 1 when it is there.
int stored_edit(uint16_t num, DM_DATA *out) { return lo_RecallEditNumber(num, out) == 0 ? 1 : 0; }

using reg_kit::RegEnv;

class RegXfer : public RegEnv {
protected:
    RegXfer()
    {
        link_up();
        zek_setup_set_ss_transfer(setup(), 1);
        ax_console_clear_err_lgid();
        sw_evt_reset();
        disp_get_cur_info()->dlg_info.err = 0;
    }
    static uint32_t request_id() { return g_FloProcInfo.tolm_uniq_id; }
    static UINT err_shown() { return disp_get_cur_info()->dlg_info.err; }
    static const UINT *err_ids() { return disp_get_cur_info()->dlg_info.err_lgid; }
    static uint32_t uid(int kind, uint32_t id) { return reg_xfer_uid()[kind][id]; }
    static uint32_t *err(int kind) { return reg_xfer_err()[kind]; }
    static uint32_t *trgt(int kind) { return reg_xfer_trgt()[kind]; }
    // The panel's store answer for the switcher or key frames.
    static void panel_stored(uint8_t type, uint32_t w1)
    {
        REG_RCV_REC r{};
        r.cmd = 0x8000;
        r.regnum = 99;
        r.sel[1] = w1;
        r.type = type;
        reg_rcv_store(&r);
    }
    // The current DM a cut from P1 to R numbered num, both devices on ports
    // and ready, the C source ME1 timed with P1, so that an entry of the DM
    // can reach the list.
    static void cut_on_dm(uint16_t num)
    {
        assign(LOGID_R, 0);
        status(LOGID_R1, 3);
        assign(LOGID_P1, 1);
        status(LOGID_P1, 3);
        dm_set_fromsrc(dm(), LOGID_P1);
        in(LOGID_R, auto_ex_kit::kT0);
        dur(LOGID_R, 10 * auto_ex_kit::kSec);
        in(LOGID_P1, auto_ex_kit::kT0 + 10 * auto_ex_kit::kSec);
        in(LOGID_ME1, auto_ex_kit::kT0 + 10 * auto_ex_kit::kSec);
        dm_set_editnum(dm(), num);
    }
    // The edit's register folder as its decision check names it.
    void edit_with_registers()
    {
        dm_set_evt(dm(), 2);
        dm_set_reg_path(dm(), reinterpret_cast<const uint8_t *>("REG_NEW/"));
        check();
        ASSERT_NE(dc_get_reg_name(dc()), nullptr);
    }
    std::vector<uint8_t> kf_event()
    {
        for (const auto_ex_kit::Pip &p : pips())
            if (p.aid == 0x2006 && p.data.size() >= 2 && p.data[0] == 0x86 && p.data[1] == 0x02)
                return p.data;
        return {};
    }
};

// Three active regions, the panel stores two: one id fails at once, two
// lines are requested, the transfer ends after the second 0xF00C.
TEST_F(RegXfer, StoreInitialPositionPanelStoresTwoOfThree)
{
    switcher_on(0x7); // M/E1..M/E3: ids 43..45
    ASSERT_EQ(file_load_ip(), 1);
    std::vector<auto_ex_kit::Pip> p = pips();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].aid, 0x2009);
    keycode_set_cons_mode(CONS_MODE_FILE);
    keycode_set_dlg_mode(DLG_MODE_SW_EVENT);
    keycode_set_dlg_step(DLG_STEP_STORE_IP);
    EXPECT_EQ(reg_xfer_param()->dst[0], reg_xfer_dir_path());
    EXPECT_EQ(std::string(reg_xfer_dir_path()), "/mnt/data/ZEKWORK/REG_NEW/");

    panel_stored(0, bit(43) | bit(44));
    EXPECT_EQ(posted_keys(), std::vector<uint16_t>{0xF00D});
    EXPECT_EQ(file_swer_evnt(0xF00D), 0);
    EXPECT_EQ(err(0)[1], bit(45));
    EXPECT_EQ(trgt(0)[1], bit(43) | bit(44));
    const std::vector<std::vector<uint8_t>> req = requests();
    ASSERT_EQ(req.size(), 1u);
    EXPECT_EQ(be32(req[0], 5), 0xF0000000u);
    EXPECT_EQ(be32(req[0], 9), request_id());
    EXPECT_EQ(req_lines(request_id()).size(), 2u);
    EXPECT_EQ(uid(0, 43), request_id() + 1);
    EXPECT_EQ(uid(0, 44), request_id() + 2);

    ASSERT_EQ(reply(uid(0, 43), 0), 0);
    EXPECT_EQ(file_swer_evnt(0xF00C), 0);
    ASSERT_EQ(reply(uid(0, 44), 0), 0);
    EXPECT_EQ(file_swer_evnt(0xF00C), -1);
    EXPECT_EQ(reg_xfer_res_cnt()[0], 2);
    // The switcher-event dialog is told the end: back on the DM console
    // with M/E3 named as failed.
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(err_shown(), DISP_ERROR_MSG_FILE_TRANS);
    EXPECT_EQ(err_ids()[1], bit(45));
}

TEST_F(RegXfer, FailedLineAndUnknownLineKeepTheStoreGoing)
{
    switcher_on(0x3);
    ASSERT_EQ(file_load_ip(), 1);
    keycode_set_dlg_step(DLG_STEP_STORE_IP);
    panel_stored(0, bit(43) | bit(44));
    ASSERT_EQ(file_swer_evnt(0xF00D), 0);
    // A failure answer with a line id no line carries: id 78 fails, the
    // transfer keeps waiting.
    ASSERT_EQ(reply(request_id() + 7, 5), 0);
    EXPECT_EQ(file_swer_evnt(0xF00C), 0);
    EXPECT_TRUE(reg_lgid_in(err(0), 78));
    ASSERT_EQ(reply(uid(0, 43), 9), 0);
    EXPECT_EQ(file_swer_evnt(0xF00C), 0);
    ASSERT_EQ(reply(uid(0, 44), 0), 0);
    EXPECT_EQ(file_swer_evnt(0xF00C), -1);
    EXPECT_EQ(err(0)[1], bit(43));
    EXPECT_EQ(reg_xfer_res_cnt()[0], 1);
    EXPECT_EQ(err_shown(), DISP_ERROR_MSG_FILE_TRANS);
    EXPECT_EQ(err_ids()[1], bit(43));
}

// A failure answer for the request itself (line number 0): no line will
// answer, so the store ends with every outstanding id failed.
TEST_F(RegXfer, RequestRefusedWholeEndsTheStore)
{
    switcher_on(0x7);
    ASSERT_EQ(file_load_ip(), 1);
    keycode_set_dlg_step(DLG_STEP_STORE_IP);
    panel_stored(0, bit(43) | bit(44) | bit(45));
    ASSERT_EQ(file_swer_evnt(0xF00D), 0);
    ASSERT_EQ(reply(request_id(), 4), 0);
    EXPECT_EQ(posted_keys().back(), 0xF00C);
    testing::internal::CaptureStderr();
    EXPECT_EQ(file_swer_evnt(0xF00C), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("refused"), std::string::npos);
    EXPECT_EQ(err(0)[1], bit(43) | bit(44) | bit(45));
    EXPECT_EQ(err_shown(), DISP_ERROR_MSG_FILE_TRANS);
    EXPECT_EQ(err_ids()[1], bit(43) | bit(44) | bit(45));
}

TEST_F(RegXfer, StoreSnapshotIntoTheStagingFolder)
{
    switcher_on(0x9); // M/E1 and P/P
    put(work("REG_TMP/"), "OLD_001.SSN");
    ASSERT_EQ(file_load_ss(0x1, 7), 1);
    EXPECT_EQ(names(work("REG_TMP/")), reg_kit::Set{});
    EXPECT_EQ(trgt(2)[1], bit(43));
    EXPECT_EQ(reg_xfer_param()->regno[2], 7);
    EXPECT_EQ(req_lines(request_id()).size(), 1u);
    keycode_set_dlg_step(DLG_STEP_STORE_SS);
    ASSERT_EQ(reply(uid(2, 43), 3), 0);
    EXPECT_EQ(file_swer_evnt(0xF00C), -1);
    // The failed region's register is not recorded as on the switcher.
    EXPECT_EQ(err_shown(), DISP_ERROR_MSG_FILE_TRANS);
    EXPECT_EQ(err_ids()[1], bit(43));
    EXPECT_EQ(sw_evt_chk_ss_snd(0, 7), 0);
    EXPECT_EQ(dm_get_swevtdata(dm())->cnt, 0);
}

// ME1 with registers 5 and 99 and the initial position: register 99 goes as
// the initial-position file, register 5 as a snapshot line.
TEST_F(RegXfer, RecallSnapshotsWithInitialPosition)
{
    switcher_on(0x1);
    dm_set_reg_path(dm(), reinterpret_cast<const uint8_t *>("REG_NEW/"));
    for (const char *n : {"ME1_005.SSN", "ME1_099.SSN", "ME1_099.SSS"})
        put(work("REG_NEW/"), n);
    uint32_t regs[12][4] = {};
    regs[0][0] = 1u << 4;
    regs[0][3] = 1u << 2;
    ASSERT_EQ(file_save_ss(0x1, regs, 1), 1);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FILE);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_RCL_SS);
    EXPECT_EQ(trgt(0)[1], bit(43));
    EXPECT_EQ(trgt(2)[1], bit(43));
    EXPECT_EQ(reg_xfer_ss_regno()[0][0], 1u << 4);
    EXPECT_EQ(reg_xfer_ss_regno()[0][3], 0u);
    EXPECT_EQ(reg_xfer_param()->src[0], reg_xfer_dir_path());
    EXPECT_EQ(req_lines(request_id()).size(), 2u);
    EXPECT_NE(uid(0, 43), 0u);
    const uint32_t ss_line = reg_xfer_ss_uid()[0][4];
    EXPECT_NE(ss_line, 0u);
    EXPECT_EQ(reg_xfer_ss_uid()[0][98], 0u);
    ASSERT_EQ(reply(uid(0, 43), 0), 0);
    EXPECT_EQ(file_swer_evnt(0xF00C), 0);
    ASSERT_EQ(reply(ss_line, 0), 0);
    EXPECT_EQ(file_swer_evnt(0xF00C), -1);
    // Both reached the switcher: the initial panel, register 99 and
    // register 5 of M/E1 are recorded as there.
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(sw_evt_get_ip_snd(), 1);
    EXPECT_EQ(sw_evt_chk_ss_snd(0, 5), 1);
    EXPECT_EQ(sw_evt_chk_ss_snd(0, 99), 1);
    EXPECT_NE(err_shown(), DISP_ERROR_MSG_FILE_TRANS);
}

TEST_F(RegXfer, RecallRefusedWholeEndsWithEveryFileFailed)
{
    switcher_on(0x1);
    dm_set_reg_path(dm(), reinterpret_cast<const uint8_t *>("REG_NEW/"));
    for (const char *n : {"ME1_005.SSN", "ME1_099.SSS"})
        put(work("REG_NEW/"), n);
    uint32_t regs[12][4] = {};
    regs[0][0] = 1u << 4;
    ASSERT_EQ(file_save_ss(0x1, regs, 1), 1);
    ASSERT_EQ(reply(request_id(), 4), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(file_swer_evnt(0xF00C), -1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(err(0)[1], bit(43));
    EXPECT_EQ(err(2)[1], bit(43));
    EXPECT_EQ(sw_evt_get_ip_snd(), 0);
    EXPECT_EQ(sw_evt_chk_ss_snd(0, 5), 0);
    EXPECT_EQ(err_shown(), DISP_ERROR_MSG_FILE_TRANS);
    EXPECT_EQ(err_ids()[1], bit(43));
}

TEST_F(RegXfer, SnapshotSwitchOffTransfersOnlyTheInitialPosition)
{
    switcher_on(0x1);
    zek_setup_set_ss_transfer(setup(), 0);
    EXPECT_EQ(file_load_ss(0x1, 5), 0);
    EXPECT_TRUE(requests().empty());
    dm_set_reg_path(dm(), reinterpret_cast<const uint8_t *>("REG_NEW/"));
    for (const char *n : {"ME1_005.SSN", "ME1_099.SSS"})
        put(work("REG_NEW/"), n);
    uint32_t regs[12][4] = {};
    regs[0][0] = 1u << 4;
    EXPECT_EQ(file_save_ss(0x1, regs, 0), 0);
    ASSERT_EQ(file_save_ss(0x1, regs, 1), 1);
    EXPECT_EQ(reg_xfer_param()->lgid[2], nullptr);
    EXPECT_EQ(req_lines(request_id()).size(), 1u);
}

TEST_F(RegXfer, KeyFrameStoreWithEveryFilePresentSendsNothing)
{
    switcher_on(0x1);
    zek_setup_set_auto_effect_data(setup(), 1);
    dm_tgl_csrc(dm(), LOGID_ME1, DM_CSRC);
    dm_set_evt(dm(), 2);
    dm_set_reg_path(dm(), reinterpret_cast<const uint8_t *>("REG_NEW/"));
    put(work("REG_NEW/"), "ME1_099.SKF");
    OwnList own;
    cut_on_dm(1);
    EXPECT_EQ(file_load_eff(dm()), 1); // entered at once, and stored
    for (const auto_ex_kit::Pip &p : pips())
        EXPECT_NE(p.aid, 0x2009);
    EXPECT_TRUE(requests().empty());
    // The DM was entered with its key-frame event kept: stored as edit 1,
    // which carries the event and its own register link.
    EXPECT_EQ(lo_get_edt_cnt(), 1);
    DM_DATA stored{};
    ASSERT_EQ(stored_edit(1, &stored), 1);
    EXPECT_EQ(dm_chk_evt(&stored, 2), 1);
    EXPECT_STREQ(reinterpret_cast<const char *>(dm_get_reg_path(&stored)), "0001/");
    EXPECT_EQ(names(work("REG_NEW/")), reg_kit::Set{"ME1_099.SKF"});
}

TEST_F(RegXfer, KeyFrameStoreFetchesAMissingFile)
{
    switcher_on(0x1);
    zek_setup_set_auto_effect_data(setup(), 1);
    dm_tgl_csrc(dm(), LOGID_ME1, DM_CSRC);
    // A correction of edit 1, which the list holds without events.
    OwnList own;
    DC_DATA first{};
    lm_kit::make_cut(&first, 1);
    ASSERT_EQ(lm_storeEdit(own.list.l, &first, LM_EDITNO_LAST), 0);
    cut_on_dm(1);
    edl_set_edit_str_mode(1);
    EXPECT_EQ(file_load_eff(dm()), 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FILE);
    EXPECT_EQ(keycode_get_dlg_mode(), DLG_MODE_NO_CTRL_DLG);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_STORE_EFF);
    EXPECT_EQ(trgt(1)[1], bit(43));
    int stores = 0;
    for (const auto_ex_kit::Pip &p : pips())
        if (p.aid == 0x2009) {
            ++stores;
            EXPECT_EQ(p.data.back(), 1); // key-frame register
        }
    EXPECT_EQ(stores, 1);
    panel_stored(1, bit(43));
    EXPECT_EQ(posted_keys(), std::vector<uint16_t>{0xF00E});
    EXPECT_EQ(file_internal_swer_evnt(0xF00E), 0);
    EXPECT_EQ(req_lines(request_id()).size(), 1u);
    put(work("REG_NEW/"), "ME1_099.SKF"); // what the daemon fetched
    ASSERT_EQ(reply(uid(1, 43), 0), 0);
    EXPECT_EQ(file_internal_swer_evnt(0xF00C), -1);
    EXPECT_EQ(dm_chk_evt(dm(), 2), 1);
    // The fetched file let the pending correction go on: edit 1 replaced,
    // now with the key-frame event and a register link of its own.
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(lo_get_edt_cnt(), 1);
    DM_DATA stored{};
    ASSERT_EQ(stored_edit(1, &stored), 1);
    EXPECT_EQ(dm_chk_evt(&stored, 2), 1);
    EXPECT_STREQ(reinterpret_cast<const char *>(dm_get_reg_path(&stored)), "0001/");
}

TEST_F(RegXfer, KeyFrameStoreFailureShowsTheErrorInsteadOfTheEntry)
{
    switcher_on(0x1);
    zek_setup_set_auto_effect_data(setup(), 1);
    dm_tgl_csrc(dm(), LOGID_ME1, DM_CSRC);
    OwnList own;
    cut_on_dm(1);
    ASSERT_EQ(file_load_eff(dm()), 0);
    panel_stored(1, bit(43));
    ASSERT_EQ(file_internal_swer_evnt(0xF00E), 0);
    ASSERT_EQ(reply(uid(1, 43), 9), 0);
    EXPECT_EQ(file_internal_swer_evnt(0xF00C), -1);
    EXPECT_EQ(err(1)[1], bit(43));
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(keycode_get_dlg_mode(), 0);
    EXPECT_EQ(dm_chk_evt(dm(), 2), 0);
    const uint8_t *path = dm_get_reg_path(dm());
    EXPECT_TRUE(path == nullptr || path[0] == 0);
    EXPECT_EQ(lo_get_edt_cnt(), 0); // nothing entered
}

TEST_F(RegXfer, LoadTakesOnlyItsTwoKeys)
{
    edit_with_registers();
    const uint32_t kf[3] = {0, bit(54), 0};
    file_transfer_reg_init(0x1, 0, nullptr, kf);
    EXPECT_EQ(file_reg_evnt(0x1234), 0);
    EXPECT_EQ(file_reg_evnt(0xF003), 0);
    EXPECT_EQ(reg_xfer_pending(), 1);
}

// A failed key-frame line during a load: the key-frame event goes (empty),
// error 0xE1 is reported with the failed id, the dialog step comes back.
TEST_F(RegXfer, FailedKeyFrameLineDuringALoad)
{
    edit_with_registers();
    const uint32_t kf[3] = {0, bit(54), 0};
    file_transfer_reg_init(0, 0, nullptr, kf);
    keycode_set_dlg_step(77);
    EXPECT_EQ(file_reg_evnt(0xF00F), 1);
    EXPECT_EQ(keycode_get_dlg_step(), DLG_STEP_RCL_REG);
    EXPECT_EQ(file_get_rcl_reg_dlg(), 77);
    EXPECT_EQ(req_lines(request_id()).size(), 1u);
    pips();
    ASSERT_EQ(reply(uid(1, 54), 9), 0);
    EXPECT_EQ(file_reg_evnt(0xF00C), 1);
    EXPECT_EQ(kf_event(), (std::vector<uint8_t>{0x86, 0x02, 0x00}));
    EXPECT_EQ(ax_console_get_err_lgid()[1], bit(54));
    EXPECT_EQ(keycode_get_dlg_step(), 77);
    EXPECT_EQ(reg_xfer_pending(), 0);
}

TEST_F(RegXfer, LoadRecordsWhatReachedTheProcessors)
{
    edit_with_registers();
    uint32_t regs[12][4] = {};
    regs[1][0] = 1u << 2; // M/E2 register 3
    const uint32_t kf[3] = {0, bit(55), 0};
    file_transfer_reg_init(0x1, 0x2, regs, kf);
    ASSERT_EQ(file_reg_evnt(0xF00F), 1);
    EXPECT_EQ(req_lines(request_id()).size(), 3u);
    const uint32_t ss_line = reg_xfer_ss_uid()[1][2];
    for (uint32_t line : {uid(0, 43), uid(1, 55), ss_line}) {
        ASSERT_EQ(reply(line, 0), 0);
        EXPECT_EQ(file_reg_evnt(0xF00C), 1);
    }
    const FILE_REG_AX_SEND *s = reg_xfer_ax_send();
    EXPECT_EQ(s->flag, 3u);
    EXPECT_EQ(s->swer_ev.ip_rgn, 1u);
    EXPECT_EQ(s->swer_ev.ip_reg, 99);
    EXPECT_EQ(s->swer_ev.ss_rgn, 2u);
    EXPECT_EQ(s->swer_ev.ss_reg[1][0], 1u << 2);
    EXPECT_EQ(s->kf_ev.rgn[1], bit(55));
    EXPECT_EQ(kf_event(), (std::vector<uint8_t>{0x86, 0x02, 0x01, 55, 0x00, 99}));
    EXPECT_EQ(reg_xfer_pending(), 0);
    EXPECT_EQ(ax_console_get_err_lgid()[1], 0u);
}

TEST_F(RegXfer, LoadRefusedWholeEndsWithTheError)
{
    edit_with_registers();
    file_transfer_reg_init(0x3, 0, nullptr, nullptr); // M/E1, M/E2
    ASSERT_EQ(file_reg_evnt(0xF00F), 1);
    ASSERT_EQ(reply(request_id(), 4), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(file_reg_evnt(0xF00C), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(ax_console_get_err_lgid()[1], bit(43) | bit(44));
    EXPECT_EQ(reg_xfer_pending(), 0);
}

TEST_F(RegXfer, AbortCancelsEveryOutstandingLine)
{
    edit_with_registers();
    file_transfer_reg_init(0x3, 0, nullptr, nullptr);
    ASSERT_EQ(file_reg_evnt(0xF00F), 1);
    const uint32_t a = uid(0, 43), b = uid(0, 44);
    requests();
    file_transfer_reg_abort();
    const std::vector<std::vector<uint8_t>> req = requests();
    ASSERT_EQ(req.size(), 2u);
    EXPECT_EQ(be32(req[0], 5), 0xF0000001u);
    EXPECT_EQ(be32(req[0], 9), a);
    EXPECT_EQ(be32(req[1], 9), b);
    EXPECT_EQ(reg_xfer_pending(), 0);
    file_transfer_reg_abort(); // nothing in use: nothing sent
    EXPECT_TRUE(requests().empty());
}

TEST_F(RegXfer, MatchingAnswersToLines)
{
    const uint32_t set[3] = {0, bit(43) | bit(44), 0};
    uint32_t table[FLO_REG_LGID_MAX] = {};
    table[43] = 5;
    table[44] = 6;
    table[45] = 7;
    struct Row {
        uint32_t line, id;
    } rows[] = {{5, 43}, {6, 44}, {7, 78}, {8, 78}, {0, 78}};
    for (const Row &r : rows)
        EXPECT_EQ(reg_file_cnv_uid(set, table, r.line), r.id) << r.line;
    // Snapshot lines: regions are scanned in id order (P/P first); end only
    // when every region scanned is empty.
    std::memset(reg_xfer_ss_regno(), 0, sizeof(uint32_t) * 12 * 4);
    std::memset(reg_xfer_ss_uid(), 0, sizeof(uint32_t) * 12 * FLO_REG_REG_MAX);
    reg_xfer_ss_regno()[3][0] = 1u << 1;           // P/P register 2
    reg_xfer_ss_regno()[0][0] = 1u << 4 | 1u << 6; // M/E1 registers 5, 7
    reg_xfer_ss_uid()[3][1] = 0x103;
    reg_xfer_ss_uid()[0][4] = 0x101;
    reg_xfer_ss_uid()[0][6] = 0x102;
    struct BitRow {
        uint32_t line, id, reg;
        int end;
    } bits[] = {{0x101, 43, 5, 0}, {0x103, 42, 2, 1}, {0x102, 43, 7, 1}, {0x999, 78, 0, 0}};
    for (const BitRow &r : bits) {
        uint32_t reg = 0;
        int end = -1;
        EXPECT_EQ(reg_file_cnv_uidbit(nullptr, r.line, &reg, &end), r.id) << r.line;
        EXPECT_EQ(reg, r.reg) << r.line;
        EXPECT_EQ(end, r.end) << r.line;
    }
}

} // namespace
