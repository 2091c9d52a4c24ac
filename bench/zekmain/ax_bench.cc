// Auto edits per second: one pass is the forced decision check of an edit
// that uses every group of the plan (switcher with corrector, learn data
// and video process, mixer with learn data, device track, GPI, key-frame
// track and recall events, key events, speed events, frame-memory track),
// its source record, the possibility check, the plan and the burst, sent on
// an editor link whose far end a thread drains. For comparison the same
// pass without the burst is measured in the same run.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/auto_ex/ax_track.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/system/zek_dm_env.h"
#include "zekmain/system/zek_sys.h"

namespace {

constexpr int32_t kSec = 60;       // 30 frames non-drop
constexpr int32_t kT0 = 216000;    // 01:00:00:00
constexpr uint8_t kReady = 3;      // a device status that counts as ready

// The editor link and its internal pipe, drained by a thread.
struct Link {
    int far = -1;
    int pipe_rd = -1;
    std::atomic<bool> stop{false};
    std::atomic<uint64_t> bytes{0};
    std::thread drain;
    std::string data_dir;

    Link()
    {
        int sv[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, sv) != 0)
            std::abort();
        g_zek_if_fd = sv[0];
        far = sv[1];
        if (pipe(g_zek_intpip_fd) != 0)
            std::abort();
        pipe_rd = g_zek_intpip_fd[0];
        drain = std::thread([this] {
            uint8_t buf[65536];
            pollfd pf[2] = {{far, POLLIN, 0}, {pipe_rd, POLLIN, 0}};
            while (!stop.load()) {
                if (poll(pf, 2, 100) <= 0)
                    continue;
                for (pollfd &p : pf) {
                    if (p.revents & POLLIN) {
                        ssize_t n = read(p.fd, buf, sizeof(buf));
                        if (n > 0)
                            bytes += static_cast<uint64_t>(n);
                    }
                }
            }
        });
        // Register folders of the work tree below a directory of our own.
        char tmpl[] = "/tmp/ax_bench_XXXXXX";
        if (mkdtemp(tmpl) == nullptr)
            std::abort();
        data_dir = std::string(tmpl) + "/";
        for (const char *d : {"REG_CUR", "REG_NEW", "REG_SAVE", "REG_LED", "REG_LTED", "REG_TMP"})
            std::filesystem::create_directories(data_dir + "ZEKWORK/" + d);
        std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", data_dir.c_str());
    }
    ~Link()
    {
        stop = true;
        drain.join();
        close(g_zek_if_fd);
        close(far);
        close(g_zek_intpip_fd[0]);
        close(g_zek_intpip_fd[1]);
        std::error_code ec;
        std::filesystem::remove_all(data_dir, ec);
    }
};

Link &link()
{
    static Link l;
    return l;
}

void device(uint32_t id, uint8_t port)
{
    _ZEK_INIT_DATA *init = zek_init_get_cur_init_data();
    zek_init_set_logical_id(init, id == LOGID_R ? static_cast<int32_t>(LOGID_R1) : static_cast<int32_t>(id), port);
    _ZekKtrSerialPortSetting *s = zekKtrGetSerialPortSetting(port);
    s->enable = 1;
    s->type = SERIAL_PORT_VTR;
    s->zek_enable = 1;
    const uint8_t rec[3] = {port, 0, 0};
    sys_data_rcv_dev_type(3, rec);
    zek_auxsetup_set_port_sync_grade(zek_auxsetup_get_cur_auxsetup_data(), 1, port);
    set_dev_status(static_cast<int32_t>(id == LOGID_R ? uint32_t(LOGID_R1) : id), kReady);
}

void point(DM_DATA *dm, uint32_t id, int32_t in, int32_t dur = -1)
{
    TCPOS p{};
    TcSetPosData(&p, in, TC_TYPE_30ND);
    dm_set_inpoint(dm, id, &p);
    dm_set_inpoint_stat(dm, id, DM_TCSTAT_SET);
    if (dur >= 0) {
        TCDUR d{};
        TcSetDurData(&d, dur, TC_TYPE_30ND);
        dm_set_duration(dm, id, &d);
        dm_set_dur_stat(dm, id, DM_TCSTAT_SET);
    }
}

// Settings and the edit: a mix from P1 to P2 recorded on R, with the
// region M/E1 and FM1 as C rolls, a corrector channel on P1's reel, a
// switcher and a mixer event, a video process on P1, speed events on P1, a
// recall register on M/E1, a GPI event and a key event.
void compose()
{
    link();
    g_zek_frame_rate = TC_TYPE_30ND;
    zek_init_data_init(zek_init_get_cur_init_data(), 1);
    zek_setup_data_init(zek_setup_get_cur_setup_data());
    zek_auxsetup_data_init(zek_auxsetup_get_cur_auxsetup_data());
    zekKtrInitSerialPortSetting();
    sys_data_init();
    sys_data_set_dev_tc_type_all(TC_TYPE_30ND);
    zekDmEnvInit();
    ax_exec_reset();
    ax_track_reset();
    g_zek_ktr_editor_enable = 1;
    _ZEK_SETUP_DATA *setup = zek_setup_get_cur_setup_data();
    zek_setup_clear_active_region(setup);
    zek_setup_toggle_active_region(setup, 0);
    zek_setup_set_avideo_process_data(setup, 1);
    device(LOGID_R, 0);
    device(LOGID_P1, 1);
    device(2, 2);
    set_dev_status(LOGID_ME1, kReady);
    set_dev_status(LOGID_FM1, kReady);

    Cur_dm_index = 0;
    Last_edit_buf_index = 1;
    Last_edit_tmp_buf_index = 2;
    for (DM_DATA &d : Dm_Data)
        dm_init_dmdata(&d);
    last_edit_buf_init();
    DM_DATA *dm = dm_get_cur_dmdata();
    dm_set_efftype(dm, 2);
    dm_set_fromsrc(dm, LOGID_P1);
    dm_set_tosrc(dm, 2);
    TCDUR rate{};
    TcSetDurData(&rate, 30, TC_TYPE_30ND);
    dm_set_trans(dm, &rate);
    point(dm, LOGID_R, kT0, 10 * kSec);
    point(dm, LOGID_P1, kT0 + 10 * kSec, 5 * kSec);
    point(dm, 2, kT0 + 100 * kSec);
    point(dm, LOGID_ME1, kT0 + 200 * kSec);
    dm_tgl_csrc(dm, LOGID_ME1, DM_CSRC);
    point(dm, LOGID_FM1, kT0);
    dm_tgl_csrc(dm, LOGID_FM1, DM_CSRC);
    // Corrector channel 0 on P1's reel.
    uint8_t ctl[288];
    for (int i = 0; i < 288; ++i)
        ctl[i] = static_cast<uint8_t>(i);
    dm_set_ccr_reel_ctldata(dm, 0, dm_get_reel(dm, LOGID_P1), ctl);
    dm_set_ccr_valid(dm, 0);
    // A switcher transition on M/E1 and a mixer transition.
    dm->swevt.cnt = 1;
    dm->swevt.enbl = 0;
    dm->swevt.swer[0].time = 30;
    dm->swevt.swer[0].type = DM_SWEVT_TYP_TRANS;
    dm->swevt.swer[0].evt.trans.rgn = LOGID_ME1;
    dm->swevt.swer[0].evt.trans.type = 1;
    dm->swevt.swer[0].evt.trans.rate = 30;
    dm->mxevt.cnt = 1;
    dm->mxevt.enbl = 0;
    dm->mxevt.mixer[0].time = 30;
    dm->mxevt.mixer[0].type = DM_MXEVT_TYP_TRANS;
    dm->mxevt.mixer[0].evt.trans.ch = DM_MXEVT_AD1;
    dm->mxevt.mixer[0].evt.trans.rate = 30;
    // Video process of P1 on the switcher.
    dm->swvp[LOGID_P1].valid = 0x2;
    dm->swvp[LOGID_P1].v_gain = 100;
    // Speed events of P1 and the recall register of M/E1.
    DMCEVTDATA &dmc = dm->dmcevt[LOGID_P1];
    dmc.cnt = 2;
    dmc.enbl = 0;
    dmc.dmc[0] = {500, 0, DM_DMCEVT_TYP_STEP};
    dmc.dmc[1] = {1000, 120, DM_DMCEVT_TYP_STEP};
    dm->dmcevt[LOGID_ME1].regno = 5;
    // A GPI event 30 fields after the recorder in point, a key event 60.
    GPIEVT &g = dm->gpidata[0].gpievt[0];
    g.refpoint = 2;
    TcSetDurData(&g.reftime, 30, TC_TYPE_30ND);
    g.repeat = 1;
    KEYEVT &k = dm->keyevt[DM_KEYEVT_RGN_ME1][DM_KEY1].evt[0];
    k.refpoint = 2;
    k.trans = 1;
    TcSetDurData(&k.reftime, 60, TC_TYPE_30ND);
}

std::unique_ptr<AX_DATA> &plan()
{
    static std::unique_ptr<AX_DATA> p = std::make_unique<AX_DATA>();
    return p;
}

// One execution up to the plan: check, source record, possibility, plan.
bool build(AX_SRC_DATA *src)
{
    DM_DATA *dm = dm_get_cur_dmdata();
    DC_DATA *dc = dc_get_cur_dcdata();
    decision_check_force(dm, dc, 7);
    ax_create_src_data(src, AX_EDIT_REC);
    std::memset(plan().get(), 0, sizeof(AX_DATA));
    if (!ax_check_possible(src, plan().get()))
        return false;
    ax_create_data(plan().get(), src);
    return true;
}

// Every group is there (else the figure would measure a smaller plan).
bool every_group()
{
    AX_SRC_DATA src{};
    if (!build(&src)) {
        std::fprintf(stderr, "[ax_bench] the edit is refused: %u\n", src.ax_err.err_stat);
        return false;
    }
    const uint16_t want = AX_SEND_SWER | AX_SEND_MIXER | AX_SEND_DEV | AX_SEND_GPI | AX_SEND_KF | AX_SEND_SWER_VP |
                          AX_SEND_CCR | AX_SEND_KEYEVT | AX_SEND_FM;
    const uint32_t evt = AX_EVT_KF_RCL | AX_EVT_DMC | AX_EVT_SWER_LRN | AX_EVT_MIXER_LRN;
    const bool ok = (Ax_Data_Send_F & want) == want && (plan()->ax_evt_bit & evt) == evt &&
                    plan()->ax_kf_event_data.cnt > 0;
    if (!ok)
        std::fprintf(stderr, "[ax_bench] groups 0x%04x of 0x%04x, events 0x%x, recall events %u\n", Ax_Data_Send_F,
                     want, plan()->ax_evt_bit, plan()->ax_kf_event_data.cnt);
    return ok;
}

void BM_AxCheckPlanBurst(benchmark::State &state)
{
    compose();
    if (!every_group()) {
        state.SkipWithError("the edit does not use every group");
        return;
    }
    const uint64_t before = link().bytes.load();
    AX_SRC_DATA src{};
    for (auto _ : state) {
        if (!build(&src) || ax_send_data(plan().get()) != 0) {
            state.SkipWithError("the burst failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["edits_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // What the drain thread had read by the end (it may lag by one burst).
    state.counters["burst_bytes"] = static_cast<double>(link().bytes.load() - before) /
                                    static_cast<double>(state.iterations() ? state.iterations() : 1);
}

void BM_AxCheckPlan(benchmark::State &state)
{
    compose();
    if (!every_group()) {
        state.SkipWithError("the edit does not use every group");
        return;
    }
    AX_SRC_DATA src{};
    for (auto _ : state) {
        if (!build(&src)) {
            state.SkipWithError("the check failed");
            break;
        }
        benchmark::DoNotOptimize(plan()->ax_dev_track_data.len);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["edits_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_AxCheckPlanBurst)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_AxCheckPlan)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
