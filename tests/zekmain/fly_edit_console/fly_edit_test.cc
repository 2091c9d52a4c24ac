// The fly-edit console: the switch message and when it is sent, the switch
// reports that store one edit each and open the next, the keys of a run,
// the results and the backup of the fly edits, and the marks of a fly
// preview.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "tests/zekmain/support/key_console_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/key_common/src_mon_sel.h"

namespace {

using Bytes = std::vector<uint8_t>;
using key_console_kit::kSec;
using key_console_kit::kT0;

constexpr uint16_t kCut = 0x1018, kMix = 0x1019, kAllStop = 0x1039, kF1 = 0x1053, kF2 = 0x1054, kF3 = 0x1055,
                   kRet = 0x100F, kAuxKey = 0x1028, kP2Key = 0x1020;
constexpr uint8_t kP2 = 2, kP3 = 3;

// 01:00:10:00 as the panel reports a position (BCD).
constexpr uint32_t kAt10s = 0x01001000, kAt20s = 0x01002000;

class Fly : public key_console_kit::Console {
protected:
    void SetUp() override
    {
        key_console_kit::Console::SetUp();
        fly_edit_reset();
        // P1 cut to R from 01:00:00:00, R's OUT open.
        in(LOGID_R, kT0);
        in(LOGID_P1, kT0 + 100 * kSec);
        in(kP2, kT0 + 200 * kSec);
        in(kP3, kT0 + 300 * kSec);
        dm_set_fromsrc(dm(), LOGID_P1);
        dm_set_efftype(dm(), DM_EFF_CUT);
        TCDUR t{};
        TcSetDurData(&t, 30, TC_TYPE_30ND);
        dm_set_trans(dm(), &t);
        check();
        run(DLG_MODE_FLY_PVW);
        pips();
    }
    void TearDown() override
    {
        keycode_set_cons_mode(CONS_MODE_DM);
        keycode_init_dlg();
        edl_get_edit_str_data()->pDm = nullptr;
        fly_edit_reset();
        key_console_kit::Console::TearDown();
    }
    // A run as the live-edit dialog prepares it: the DM copied, the fly DM
    // the scratch DM, P1-P3 as targets on F1-F3.
    void run(uint32_t dlg)
    {
        LIVE_EDIT_INFO *li = live_edit_get_data();
        dm_copy_dmdata(&li->dm, dm());
        EDIT_STR_DATA *s = edl_get_edit_str_data();
        dm_copy_dmdata(dm_get_tmp_dmdata(), dm());
        s->pDm = dm_get_tmp_dmdata();
        li->pAxData = s;
        FLY_EDIT_INFO &f = li->fly;
        f.dlg = dlg;
        f.trgt[0] = 1u << LOGID_P1 | 1u << kP2 | 1u << kP3;
        f.func[0] = LOGID_P1;
        f.func[1] = static_cast<LOGID>(kP2);
        f.func[2] = static_cast<LOGID>(kP3);
        keycode_set_cons_mode(CONS_MODE_FLYEDT);
        keycode_set_dlg_mode(static_cast<int>(dlg));
        keycode_set_dlg_step(0);
        disp_set_func(DISP_FUNC_KEY_FLY_EDIT);
    }
    static FLY_EDIT_INFO &f() { return live_edit_get_data()->fly; }
    static DM_DATA *fly_dm() { return edl_get_edit_str_data()->pDm; }
    // The fly-control messages sent since the last look.
    std::vector<Bytes> ctrl()
    {
        std::vector<Bytes> out;
        for (const auto &p : pips())
            if (p.aid == 0x2006 && p.data.size() >= 2 && p.data[0] == 0x88 && p.data[1] == 0x01)
                out.push_back(Bytes(p.data.begin() + 2, p.data.end()));
        return out;
    }
    std::vector<Bytes> stops()
    {
        std::vector<Bytes> out;
        for (const auto &p : pips())
            if (p.aid == 0x2006 && p.data.size() >= 2 && p.data[0] == 0x80 && p.data[1] == 0x03)
                out.push_back(p.data);
        return out;
    }
    // The panel's switch report at a BCD position.
    static void report(uint32_t bcd)
    {
        const Bytes d = {0x80, 0x09, 0, uint8_t(bcd >> 24), uint8_t(bcd >> 16), uint8_t(bcd >> 8), uint8_t(bcd)};
        recieve_pip_zek2006(static_cast<int>(d.size()) + 2, d.data());
    }
    static void result(uint8_t type)
    {
        Bytes d = {0x80, 0x02, type, 0};
        d.resize(2 + 16, 0);
        recieve_pip_zek2006(static_cast<int>(d.size()) + 2, d.data());
    }
    static uint16_t xpt_sw(uint32_t id) { return zek_init_get_swtchr_xpt(init(), static_cast<int32_t>(id)); }
    static uint16_t xpt_mx(uint32_t id) { return zek_init_get_mixer_xpt(init(), static_cast<int32_t>(id)); }
    static Bytes msg(uint8_t flags, uint32_t id, int32_t trans = 0)
    {
        const uint16_t s = xpt_sw(id), m = xpt_mx(id);
        const uint32_t t = static_cast<uint32_t>(trans);
        return {flags, uint8_t(s >> 8), uint8_t(s), uint8_t(m >> 8), uint8_t(m),
                uint8_t(t >> 24), uint8_t(t >> 16), uint8_t(t >> 8), uint8_t(t)};
    }
};

// ---- the switch ---------------------------------------------------------------------

// The first switch carries flag 1 (and flag 2 without an audio source);
// a source outside the targets or the one on air with MIX sends nothing.
TEST_F(Fly, SwitchMessages)
{
    key(kF2);
    EXPECT_EQ(ctrl(), (std::vector<Bytes>{msg(1 | 2, kP2)}));
    EXPECT_EQ(f().src, kP2);
    EXPECT_EQ(f().edt_inf & 1, 1);
    // Not a target: nothing.
    fly_edit_set_src(LOGID_FM1);
    fly_edit_set_src(LOGID_PGM_MAX);
    EXPECT_TRUE(ctrl().empty());
    // MIX to the source on air (P1, the from source of the CUT): nothing.
    key(kMix);
    key(kF1);
    EXPECT_TRUE(ctrl().empty());
    // MIX then a source key: flag 4 and the transition time.
    key(kP2Key);
    EXPECT_EQ(ctrl(), (std::vector<Bytes>{msg(2 | 4, kP2, 30)}));
}

// Bit 0 or bit 1 set by the live-edit set-up: no first-switch flag.
TEST_F(Fly, FirstSwitchFlagOnlyWhenTheSetUpLeftItOff)
{
    for (uint8_t inf : {1, 2, 3}) {
        f().edt_inf = inf;
        dm_set_audiosrc(&live_edit_get_data()->dm, LOGID_P1);
        key(kF3);
        EXPECT_EQ(ctrl(), (std::vector<Bytes>{msg(0, kP3)})) << int(inf);
    }
}

// ---- reports -----------------------------------------------------------------------

// Each report stores the running edit up to the switch and opens the next
// from there; after it the transition is CUT again.
TEST_F(Fly, ReportsStoreOneEditEach)
{
    key(kF2);
    report(kAt10s);
    EXPECT_EQ(lo_get_edt_cnt(), 1);
    EXPECT_EQ(f().cnt, 1);
    EXPECT_EQ(f().src, LOGID_PGM_MAX);
    EXPECT_EQ(f().efftype, DM_EFF_CUT);
    // The next edit starts where the last ended, from P2.
    EXPECT_EQ(dm_get_fromsrc(fly_dm()), kP2);
    EXPECT_EQ(TcGetPosField(dm_get_inpoint(fly_dm(), LOGID_R)), kT0 + 10 * kSec);
    key(kMix);
    key(kF3);
    report(kAt20s);
    EXPECT_EQ(lo_get_edt_cnt(), 2);
    EXPECT_EQ(dm_get_efftype(fly_dm()), DM_EFF_MIX);
    EXPECT_EQ(dm_get_tosrc(fly_dm()), kP3);
    EXPECT_EQ(f().efftype, DM_EFF_CUT);
    const auto l = dump();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_NE(l[0].find("01:00:00:00 01:00:10:00 from 1"), std::string::npos) << joined(l);
    EXPECT_NE(l[1].find("01:00:10:00 01:00:20:00 from 2"), std::string::npos) << joined(l);
}

// A report without a switch is ignored; a report that leaves the MIX
// shorter than its transition stores nothing and keeps the switch.
TEST_F(Fly, ReportsThatStoreNothing)
{
    EXPECT_EQ(fly_edit_res_stat(kAt10s), 0);
    EXPECT_EQ(lo_get_edt_cnt(), 0);
    dm_set_efftype(fly_dm(), DM_EFF_MIX);
    dm_set_tosrc(fly_dm(), static_cast<LOGID>(kP3));
    key(kF2);
    testing::internal::CaptureStderr();
    report(0x01000005); // 10 fields, shorter than the 30-field transition
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("[fly_edit_res_stat]: 30 > 10"), std::string::npos) << log;
    EXPECT_EQ(lo_get_edt_cnt(), 0);
    EXPECT_EQ(f().src, kP2);
    // The next report is handled normally.
    report(kAt10s);
    EXPECT_EQ(lo_get_edt_cnt(), 1);
}

// ---- keys ----------------------------------------------------------------------------

TEST_F(Fly, Keys)
{
    key(kMix);
    EXPECT_EQ(f().efftype, DM_EFF_MIX);
    key(kCut);
    EXPECT_EQ(f().efftype, DM_EFF_CUT);
    key(kAllStop);
    EXPECT_EQ(stops(), (std::vector<Bytes>{{0x80, 0x03, 0}}));
    // A source group and RET back to the fly dialog.
    key(kAuxKey);
    EXPECT_NE(keycode_get_dlg_src(), DLG_SRC_INIT);
    key(kRet);
    EXPECT_EQ(keycode_get_dlg_src(), DLG_SRC_INIT);
    EXPECT_EQ(mode(), DLG_MODE_FLY_PVW);
    EXPECT_EQ(disp_get_func(), unsigned(DISP_FUNC_KEY_FLY_EDIT));
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FLYEDT);
}

// F1-F10 take the run's sources only while no group is open (SHIFT keys
// and keys without a source give none); with a group open the group maps
// the key, and the switch goes to its source.
TEST_F(Fly, FunctionKeysThroughAnOpenGroup)
{
    constexpr uint32_t kAux3 = LOGID_AUX1 + 2;
    f().trgt[0] |= 1u << kAux3;
    key(0x10D3); // SHIFT+F1
    key(0x1056); // F4: no source
    EXPECT_TRUE(ctrl().empty());
    EXPECT_EQ(f().src, LOGID_PGM_MAX);
    key(kAuxKey);
    key(kF3); // AUX3 in the AUX group
    EXPECT_EQ(ctrl(), (std::vector<Bytes>{msg(1 | 2, kAux3)}));
    EXPECT_EQ(f().src, kAux3);
}

// ---- results ------------------------------------------------------------------------

// The end of a fly preview returns to the DM console; a run that stored
// edits backs them up, one that stored none does not.
TEST_F(Fly, EndOfAPreviewAndItsBackup)
{
    g_loIntBackupTrigger = 0;
    result(0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_EQ(g_loIntBackupTrigger, 0);
    EXPECT_EQ(FlyEdtBkupTrigger, 0);
    run(DLG_MODE_FLY_PVW);
    key(kF2);
    report(kAt10s);
    g_loIntBackupTrigger = 0;
    result(0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_NE(g_loIntBackupTrigger, 0);
    EXPECT_EQ(FlyEdtBkupTrigger, 0);
}

// ALL STOP's result: the run stops, a failed store is shown.
TEST_F(Fly, StopShowsAFailedStore)
{
    f().str_err = static_cast<uint32_t>(-4);
    result(2);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    EXPECT_NE(err(), 0);
}

// A fly record marks each edit it stores as recorded, the last recorded
// edit among them, and a fly preview does not.
struct RecordedRow {
    uint32_t dlg;
    bool recorded;
};
class FlyRecorded : public Fly, public testing::WithParamInterface<RecordedRow> {};

TEST_P(FlyRecorded, StoredEditsAreMarkedRecordedOnlyInARecord)
{
    const RecordedRow &r = GetParam();
    dm_recall_set_last_rec_edtnum(0xFFFF);
    run(r.dlg);
    const uint16_t n = dm_get_editnum(fly_dm());
    key(kF2);
    report(kAt10s);
    ASSERT_TRUE(lo_chk_edt_num_ext(n));
    EXPECT_EQ(recorded(n), r.recorded);
    EXPECT_EQ(dm_recall_get_last_rec_edtnum(), r.recorded ? n : 0xFFFF);
}

INSTANTIATE_TEST_SUITE_P(Runs, FlyRecorded,
                         testing::Values(RecordedRow{DLG_MODE_FLY_PVW, false}, RecordedRow{DLG_MODE_FLY_REC, true}));

// The end and the record-off of a run, at once or after the switcher's
// video-process data when the run must ask for it first (a fly record with
// the switcher's video process in use; a fly preview never waits). A fly
// record hands its last edit to the store as a record, whose store then
// backs up the fly edits; a fly preview backs them up at once.
struct ResultRow {
    const char *what;
    uint32_t dlg;
    bool vp;
    uint8_t result;
    bool waits;
};
class FlyResults : public Fly, public testing::WithParamInterface<ResultRow> {
protected:
    void SetUp() override
    {
        enable_ = g_zek_ktr_editor_enable;
        Fly::SetUp();
    }
    void TearDown() override
    {
        g_zek_ktr_editor_enable = enable_;
        zek_setup_set_avideo_process_data(zek_setup_get_cur_setup_data(), 0);
        Fly::TearDown();
    }

private:
    int enable_ = 0;
};

TEST_P(FlyResults, WaitForTheSwitchersVideoProcessOnlyInARecord)
{
    const ResultRow &r = GetParam();
    g_zek_ktr_editor_enable = r.vp ? 1 : 0;
    zek_setup_set_swer_control(zek_setup_get_cur_setup_data(), 0);
    zek_setup_set_avideo_process_data(zek_setup_get_cur_setup_data(), r.vp ? 1 : 0);
    run(r.dlg);
    // The automatic edit the live-edit dialog started for the run.
    keycode_set_cur_ax_mode(r.dlg == DLG_MODE_FLY_REC ? DLG_MODE_REC : DLG_MODE_MS_PVW, 0);
    key(kF2);
    report(kAt10s);
    ASSERT_EQ(f().cnt, 1);
    const int stored = lo_get_edt_cnt();
    pips();
    g_loIntBackupTrigger = 0;
    result(r.result);
    if (r.waits) {
        EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_FLYEDT);
        EXPECT_EQ(f().rec_off, 1);
        EXPECT_EQ(edl_get_edit_str_data()->key, r.result == 0 ? 0xF017 : 0xF018);
        bool asked = false;
        for (const auto &p : pips())
            asked = asked || (p.aid == 0x200A && p.data.size() >= 2 && p.data[0] == 0x00 && p.data[1] == 0x00);
        EXPECT_TRUE(asked);
        EXPECT_EQ(lo_get_edt_cnt(), stored);
        const Bytes none = {0x80, 0x00};
        recieve_pip_zek200a(static_cast<int>(none.size()), none.data());
    }
    EXPECT_EQ(f().rec_off, 0);
    EXPECT_EQ(keycode_get_cons_mode(), CONS_MODE_DM);
    if (r.dlg == DLG_MODE_FLY_REC) {
        // The record itself goes to the store as a record; the backup of
        // the fly edits waits for that store.
        EXPECT_EQ(edl_get_edit_str_data()->mode, DM_STR_MODE_STORE);
        EXPECT_EQ(edl_get_edit_str_data()->type, DM_STR_TYPE_REC);
        EXPECT_EQ(FlyEdtBkupTrigger, 1);
    } else {
        EXPECT_EQ(lo_get_edt_cnt(), stored);
        EXPECT_NE(g_loIntBackupTrigger, 0);
        EXPECT_EQ(FlyEdtBkupTrigger, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, FlyResults,
                         testing::Values(ResultRow{"preview end", DLG_MODE_FLY_PVW, true, 0, false},
                                         ResultRow{"record end", DLG_MODE_FLY_REC, false, 0, false},
                                         ResultRow{"record end, video process", DLG_MODE_FLY_REC, true, 0, true},
                                         ResultRow{"record off", DLG_MODE_FLY_REC, false, 1, false},
                                         ResultRow{"record off, video process", DLG_MODE_FLY_REC, true, 1, true}));

// ---- marks -------------------------------------------------------------------------

// A fly record ignores the panel's marks; a fly preview applies them to the
// running edit and leaves the current check as it was.
TEST_F(Fly, MarksOnlyInAPreview)
{
    const uint32_t map[3] = {1u << kP2, 0, 0};
    f().dlg = DLG_MODE_FLY_REC;
    const auto before = std::make_unique<DM_DATA>();
    dm_copy_dmdata(before.get(), fly_dm());
    // MARK IN of P2 at 02:00:00:00 from the panel.
    const Bytes mark = {0x80, 0x04, 0, kP2, 0x02, 0x00, 0x00, 0x00};
    recieve_pip_zek2005(static_cast<int>(mark.size()) + 2, mark.data());
    fly_edit_mark_tc(1, map);
    EXPECT_EQ(std::memcmp(before.get(), fly_dm(), sizeof(DM_DATA)), 0);
    f().dlg = DLG_MODE_FLY_PVW;
    const auto dc_before = std::make_unique<DC_DATA>();
    std::memcpy(dc_before.get(), dc(), sizeof(DC_DATA));
    fly_edit_mark_tc(0, map);
    EXPECT_EQ(dm_get_inpoint_stat(fly_dm(), kP2), DM_TCSTAT_MARK);
    EXPECT_EQ(TcGetPosField(dm_get_inpoint(fly_dm(), kP2)), 2 * 3600 * kSec);
    EXPECT_EQ(std::memcmp(dc_before.get(), dc(), sizeof(DC_DATA)), 0);
}

// A speed mark is framed like an OUT mark: when it changes the A-roll's
// duration, the reference of the master/sub sync is chosen again. Here a MIX
// from P1 (IN and OUT marked, two seconds) to P2, both tied, with P2
// monitored: the speed of P1 makes its duration four seconds, so P1 becomes
// the reference and P2 follows it (P1's IN and the four seconds of the
// A-roll); P1's IN stays where it was.
TEST_F(Fly, SpeedMarkChoosesTheMasterAgainWhenTheARollChanges)
{
    const auto sync_time = [](uint32_t id, int32_t count) {
        TCPOS p{};
        TcSetPosData(&p, count, TC_TYPE_30ND);
        ASSERT_EQ(zek_auxsetup_set_sync_time(zek_auxsetup_get_cur_auxsetup_data(), &p, static_cast<int32_t>(id)), 1);
    };
    sync_time(LOGID_P1, kT0);
    sync_time(kP2, 2 * kT0);
    for (DM_DATA *d : {dm(), fly_dm()}) {
        dm_set_efftype(d, DM_EFF_MIX);
        dm_set_fromsrc(d, LOGID_P1);
        dm_set_tosrc(d, kP2);
        dm_kit::in(d, LOGID_P1, kT0 + 10 * kSec);
        dm_kit::out(d, LOGID_P1, kT0 + 12 * kSec);
        dm_kit::in(d, kP2, 2 * kT0 + 30 * kSec);
        dm_set_ms_data(d, LOGID_P1, 1);
        dm_set_ms_data(d, kP2, 2);
    }
    const int32_t mon = Mon_Sel;
    Mon_Sel = kP2;
    // P1 at half speed.
    const Bytes mark = {0x80, 0x04, 5, LOGID_P1, 0, 0, 0x01, 0xF4};
    recieve_pip_zek2005(static_cast<int>(mark.size()) + 2, mark.data());
    Mon_Sel = mon;
    EXPECT_EQ(dm_get_dmc_speed(fly_dm(), LOGID_P1), 500);
    EXPECT_EQ(TcGetPosField(dm_get_inpoint(fly_dm(), LOGID_P1)), kT0 + 10 * kSec);
    EXPECT_EQ(TcGetPosField(dm_get_inpoint(fly_dm(), kP2)), 2 * kT0 + 14 * kSec);
}

} // namespace
