// Decision checks per second on a composed edit: a key mix in with events,
// C rolls, GPI and key events, splits and multi-record copies. Each check is
// timed against a fixed reference operation in the same run (a copy of the
// DM record), so that check_per_ref shows a slower check whatever the state
// of the machine.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_env.h"

namespace {

void set_in(DM_DATA *dm, uint32_t id, int32_t count) {
    TCPOS p{};
    TcSetPosData(&p, count, TC_TYPE_30ND);
    dm_set_inpoint(dm, id, &p);
    dm_set_inpoint_stat(dm, id, DM_TCSTAT_SET);
}

void set_out(DM_DATA *dm, uint32_t id, int32_t count) {
    TCPOS p{};
    TcSetPosData(&p, count, TC_TYPE_30ND);
    dm_set_outpoint(dm, id, &p);
    dm_set_outpoint_stat(dm, id, DM_TCSTAT_SET);
}

void compose(DM_DATA *dm) {
    DM_STANDIN_STATE *s = dm_standin_state();
    s->frame_rate = TC_TYPE_30ND;
    for (uint32_t id = 0; id < 73; id++) std::snprintf(reinterpret_cast<char *>(s->reel[id]), 7, "RL%02u", id);
    s->port[73] = 0;
    s->port[74] = 1;
    TcSetPosData(&s->offset[1], 20, TC_TYPE_30ND);
    TcSetPosData(&s->show_start, 200000, TC_TYPE_30ND);
    s->src_sel[0] = 1u << 9;
    dm_init_dmdata(dm);
    set_in(dm, 0, 216000);
    set_out(dm, 0, 216600);
    set_in(dm, 1, 1000);
    set_in(dm, 2, 5000);
    set_in(dm, 6, 3000);
    set_in(dm, 9, 9000);
    dm_set_efftype(dm, DM_EFF_KEY);
    dm_set_keytype(dm, DM_KEY_MIX_IN);
    dm_set_tosrc(dm, 2);
    dm_tgl_csrc(dm, 6, DM_CSRC);
    dm_set_audiosrc(dm, 6);
    for (int i = 0; i < 20; i++) {
        uint8_t why;
        DMCEVT e{500 + i, 10 * i, DM_DMCEVT_TYP_STEP};
        dm_dmcevt_str(dm, &e, 1, &why);
        SWEVT s1{};
        s1.time = 5 * i;
        s1.type = DM_SWEVT_TYP_TRANS;
        dm_swevt_str(dm, &s1, nullptr);
    }
    TCDUR off{};
    TcSetDurData(&off, 30, TC_TYPE_30ND);
    for (uint32_t port = 0; port < 8; port++) {
        dm_set_gpi_evt_ref_point(dm, port, 0, 2);
        dm_set_gpi_evt_ref_time(dm, port, 0, &off);
    }
    dm_set_keyevt_evt_ref_point(dm, 0, 0, 0, 3);
    dm_set_keyevt_evt_ref_time(dm, 0, 0, 0, &off);
    dm_set_split_data_stat(dm, 0, 1);
    dm_set_split_data_stat(dm, 1, 3);
    TCDUR sd{};
    TcSetDurData(&sd, 100, TC_TYPE_30ND);
    dm_set_split_dur(dm, 0, &sd);
    TcSetDurData(&sd, -60, TC_TYPE_30ND);
    dm_set_mlt_split_dur(dm, 1, 0, &sd);
}

// The reference: one copy of the composed DM record (116 KB), work of the
// same kind as a check's that no change of the check touches.
void reference(DM_DATA *scratch, const DM_DATA *dm) {
    std::memcpy(scratch, dm, sizeof(DM_DATA));
    benchmark::ClobberMemory();
}

// Processor time of this thread: a check preempted by other work on the
// machine is not counted longer.
double thread_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Each iteration runs a batch of checks and a batch of references in turn.
constexpr int kBatch = 16;

void BM_DecisionCheck(benchmark::State &state) {
    dm_standin_reset();
    auto dm = std::make_unique<DM_DATA>();
    auto dc = std::make_unique<DC_DATA>();
    auto scratch = std::make_unique<DM_DATA>();
    compose(dm.get());
    double check = 0, ref = 0;
    for (auto _ : state) {
        const double t0 = thread_seconds();
        for (int i = 0; i < kBatch; i++) {
            dc_reset_dc_exec(dc.get());
            decision_check(dm.get(), dc.get(), 7);
            benchmark::DoNotOptimize(dc->edt_sts);
        }
        const double t1 = thread_seconds();
        for (int i = 0; i < kBatch; i++) reference(scratch.get(), dm.get());
        const double t2 = thread_seconds();
        check += t1 - t0;
        ref += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations()) * kBatch;
    state.SetItemsProcessed(state.iterations() * kBatch);
    if (check > 0 && ref > 0) {
        state.counters["checks_per_s"] = n / check;
        state.counters["refs_per_s"] = n / ref;
        state.counters["check_per_ref"] = check / ref;
    }
}
BENCHMARK(BM_DecisionCheck);

// The cached check: what every further caller within one key pays.
void BM_DecisionCheckCached(benchmark::State &state) {
    dm_standin_reset();
    auto dm = std::make_unique<DM_DATA>();
    auto dc = std::make_unique<DC_DATA>();
    compose(dm.get());
    decision_check(dm.get(), dc.get(), 7);
    for (auto _ : state) {
        decision_check(dm.get(), dc.get(), 7);
        benchmark::DoNotOptimize(dc->edt_sts);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecisionCheckCached);

}  // namespace
