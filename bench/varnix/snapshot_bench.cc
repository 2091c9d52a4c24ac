// One notification pass over the snapshot register lists: 31 text clients
// subscribed to the list of every snapshot region (25 regions of 99
// registers). Measured: a pass after a processor changed every register, a
// pass after one register changed, a pass with nothing changed; and, as the
// floor of the first, building the same 2475 list lines without queueing
// them.
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/codecs/swr_snap.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/core/sockset.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/switcher/snapshot/snapshot.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int CLIENTS = 31;
const char *const Regions[25] = {"P/P",   "M/E-1", "M/E-2", "M/E-3", "User1",     "User2",     "User3",
                                 "User4", "User5", "User6", "User7", "User8",     "VQE1",      "VQE2",
                                 "VQE3",  "VQE4",  "VQE5",  "VQE6",  "VQE7",      "VQE8",      "RTR",
                                 "P/P Sub", "M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub"};

// Registers with names, holds and attributes, so that lines have their
// full length.
void fill_caches()
{
    ss_store_clear();
    for (int r = 0; r < SS_REGIONS; r++)
        for (int reg = 0; reg < SS_REGISTERS; reg++) {
            SnapShotAttrib_t &x = SnapShotAttribInfo[0][r][reg];
            snprintf(x.label, sizeof x.label, "REG%02d-%02d", r + 1, reg + 1);
            x.status[1] = 1;
            x.lock = static_cast<uint8_t>(reg & 1);
            x.dissolve = 1;
            x.duration = static_cast<uint16_t>(reg * 7);
            x.gpi = static_cast<uint8_t>(reg % 5);
            memset(x.xpt, reg & 0x0F, sizeof x.xpt);
        }
}

void subscribe_all()
{
    initinfo_set_defaults(&InitInfo);
    InitInfo.InitialRead = 0;
    InitInfo.ReadTallyDataInterval = 0;
    Log_SetLevel(10);
    cdmb_clear_all();
    ktr_bridgefunc_init();
    panel_bridgefunc_init();
    procstatus_pnl = 129;
    procstatus_ktr[0] = procstatus_ktr[1] = 1;
    for (int cid = 0; cid < CLIENTS; cid++)
        for (const char *region : Regions) {
            std::string l = std::string("add Snapshot@Snapshot@Attribute@") + region + "@List";
            process_client_command(l.data(), cid);
        }
    initial_panel_sendqueue();
}

int queued_lines()
{
    int n = 0;
    for (int cid = 0; cid < CLIENTS; cid++)
        n += client_sendqueue_nodes(cid);
    return n;
}

void drop_lines()
{
    for (int cid = 0; cid < CLIENTS; cid++)
        remove_all_client_sendqueue(cid);
}

// Every register of every region changed by its processor.
void BM_SnapshotPassAllChanged(benchmark::State &state)
{
    subscribe_all();
    fill_caches();
    read_tallydata(); // the subscriptions' own lists
    int64_t lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        drop_lines();
        for (int r = 0; r < SS_REGIONS; r++)
            for (int reg = 0; reg < SS_REGISTERS; reg++)
                IsSnapShotAttribChanged[0][r][reg][SS_CHANGED] = 1;
        state.ResumeTiming();
        read_tallydata();
        state.PauseTiming();
        int n = queued_lines();
        if (n != CLIENTS * SS_REGIONS * SS_REGISTERS)
            state.SkipWithError("a subscriber missed lines");
        lines += n;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(lines);
    drop_lines();
    cdmb_clear_all();
}
BENCHMARK(BM_SnapshotPassAllChanged)->Unit(benchmark::kMillisecond);

// The floor of the pass above: its 2475 lines built once each, queued for
// nobody.
void BM_SnapshotLinesOnly(benchmark::State &state)
{
    fill_caches();
    char line[768];
    int64_t lines = 0;
    for (auto _ : state) {
        for (int r = 1; r <= SS_REGIONS; r++)
            for (int reg = 1; reg <= SS_REGISTERS; reg++) {
                benchmark::DoNotOptimize(ss_snapshot_line(0, r, reg, line, sizeof line));
                lines++;
            }
    }
    state.SetItemsProcessed(lines);
}
BENCHMARK(BM_SnapshotLinesOnly)->Unit(benchmark::kMillisecond);

// One register of one region changed: the pass scans every list.
void BM_SnapshotPassOneChanged(benchmark::State &state)
{
    subscribe_all();
    fill_caches();
    read_tallydata(); // the subscriptions' own lists
    drop_lines();
    for (auto _ : state) {
        IsSnapShotAttribChanged[0][12][40][SS_CHANGED] = 1;
        read_tallydata();
        state.PauseTiming();
        if (queued_lines() != CLIENTS)
            state.SkipWithError("not one line per subscriber");
        drop_lines();
        state.ResumeTiming();
    }
    cdmb_clear_all();
}
BENCHMARK(BM_SnapshotPassOneChanged);

// Nothing changed: the cost of a pass over 25 x 31 idle subscriptions.
void BM_SnapshotPassIdle(benchmark::State &state)
{
    subscribe_all();
    fill_caches();
    read_tallydata();
    drop_lines();
    for (auto _ : state)
        read_tallydata();
    if (queued_lines() != 0)
        state.SkipWithError("lines without a change");
    cdmb_clear_all();
}
BENCHMARK(BM_SnapshotPassIdle);

} // namespace
