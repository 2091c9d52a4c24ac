// The road of a menu command inside one process: text lines parsed and
// walked to their rows per second (beside a bare strtok of the same lines
// as the baseline), and the time from a switcher status message to the
// last of 31 notification lines queued.
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/sockset.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char *Lines[] = {
    "get M/E-1@Status@Xpt Assign@A-BUS",
    "get 32@M/E-2@Status@Xpt Assign@K1F#",
    "get PGM/PST BOTH@Status@Xpt Assign@UTIL1",
    "get 16@M/E-3 SUB@Status@Xpt Assign@RETURN_K",
};

void setup()
{
    initinfo_set_defaults(&InitInfo);
    InitInfo.InitialRead = 0;
    InitInfo.ReadTallyDataInterval = 0;
    Log_SetLevel(10);
    procstatus_pnl = 128; // nothing is queued by the parse benchmark
}

void BM_ParseAndWalk(benchmark::State &state)
{
    setup();
    char buf[256];
    size_t i = 0;
    for (auto _ : state) {
        strcpy(buf, Lines[i++ % 4]);
        char *rest = nullptr;
        int cmdid = analyze_client_command(buf, &rest);
        ClientCmdData_t &rec = ClientCmdData;
        rec.cmdargp = nullptr;
        benchmark::DoNotOptimize(analyze_client_arg(cmdid, &rec, rest));
        benchmark::DoNotOptimize(rec.cmdargp);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_ParseAndWalk);

// Baseline: cutting the same lines at their separators, no table search.
void BM_BareTokenize(benchmark::State &state)
{
    char buf[256];
    size_t i = 0;
    for (auto _ : state) {
        strcpy(buf, Lines[i++ % 4]);
        char *save = nullptr;
        int n = 0;
        for (char *t = strtok_r(buf, " @#", &save); t != nullptr; t = strtok_r(nullptr, " @#", &save))
            n++;
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_BareTokenize);

// A switcher status message for a bus that 31 clients subscribed to, then
// the notification pass: until 31 lines are queued.
void BM_StatusToThirtyOneLines(benchmark::State &state)
{
    setup();
    cdmb_clear_all();
    ktr_bridgefunc_init();
    panel_bridgefunc_init();
    procstatus_pnl = 129;
    procstatus_ktr[0] = procstatus_ktr[1] = 1;
    for (int cid = 0; cid < 31; cid++) {
        std::string l = "add M/E-1@Status@Xpt Assign@A-BUS";
        process_client_command(l.data(), cid);
    }
    initial_panel_sendqueue();
    uint8_t v = 0;
    double road_ns = 0;
    for (auto _ : state) {
        unsigned char msg[] = {1, 3, 4, 1, 0x00, 0x00, ++v};
        auto t0 = std::chrono::steady_clock::now();
        ktr_bridgefunc_bufaccess(WR_DATA, msg);
        read_tallydata();
        road_ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        int n = 0;
        for (SendQueue_t *q = client_sendqueue_head(30); q; q = q->next)
            n++;
        if (n != 1)
            state.SkipWithError("the last subscriber got no line");
        for (int cid = 0; cid < 31; cid++)
            remove_all_client_sendqueue(cid);
        state.ResumeTiming();
    }
    // The floor, in the same run: the 31 lines of the last pass queued
    // straight, without the mirror, the tree or the subscriptions.
    // x_floor is the road's cost over it.
    unsigned char msg[] = {1, 3, 4, 1, 0x00, 0x00, ++v};
    ktr_bridgefunc_bufaccess(WR_DATA, msg);
    read_tallydata();
    SendQueue_t *last = client_sendqueue_head(30);
    std::string line = last != nullptr ? std::string(reinterpret_cast<char *>(last->buf), last->length) : "";
    for (int cid = 0; cid < 31; cid++)
        remove_all_client_sendqueue(cid);
    double floor_ns = 0;
    int floor_runs = static_cast<int>(std::min<int64_t>(state.iterations(), 20000));
    for (int k = 0; k < floor_runs; k++) {
        auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(queue_client_line(0x7FFFFFFFu, line.c_str(), ""));
        floor_ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
        for (int cid = 0; cid < 31; cid++)
            remove_all_client_sendqueue(cid);
    }
    if (floor_runs > 0 && state.iterations() > 0 && floor_ns > 0) {
        state.counters["floor_ns"] = floor_ns / floor_runs;
        state.counters["x_floor"] = (road_ns / static_cast<double>(state.iterations())) / (floor_ns / floor_runs);
    }
    cdmb_clear_all();
}
BENCHMARK(BM_StatusToThirtyOneLines);

} // namespace
