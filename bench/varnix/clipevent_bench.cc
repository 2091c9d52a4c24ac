// One notification pass over the clip-event lists of the user regions: 31
// text clients subscribed to the list of User1 to User8 (8 channels of 99
// registers each). Measured: a pass after the switcher changed every clip
// event, a pass after one changed, a pass with nothing changed; and, as the
// floor of the first, building the same 6336 lines without queueing them.
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/codecs/swr_snap.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/sockset.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/switcher/snapshot/snapshot.h"
#include "varnix/menutree/switcher/snapshot/ss_common.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int CLIENTS = 31;
constexpr int USERS = 8;
constexpr int CHANNELS = 8;
constexpr int RECORDS = USERS * CHANNELS * SS_REGISTERS;

// Clip events with names and timecodes, so that lines have their full length.
void fill_caches()
{
    ss_store_clear();
    for (int u = 0; u < USERS; u++)
        for (int ch = 0; ch < CHANNELS; ch++)
            for (int reg = 0; reg < SS_REGISTERS; reg++) {
                SSClipAttrib_t &c = SSClipAttribInfo[0][u][ch][reg];
                c.event = 1;
                c.autoplay = static_cast<uint8_t>(reg & 1);
                c.loop = static_cast<uint8_t>(ch & 1);
                // Two digits at most each: the name fits its 32 characters.
                snprintf(c.name, sizeof c.name, "CLIP-U%d-FM%d-REG%02d-LONG-NAME", (u + 1) % 100, (ch + 1) % 100,
                         (reg + 1) % 100);
                c.start_tc[0] = 1;
                c.start_tc[1] = static_cast<uint8_t>(reg);
                c.start_tc[2] = static_cast<uint8_t>(ch);
                c.stop_tc[0] = static_cast<uint8_t>(reg & 2);
                c.stop_tc[2] = 0x40;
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
        for (int u = 1; u <= USERS; u++) {
            std::string l = "add Snapshot@Snapshot@Clip Event@User" + std::to_string(u) + "@List";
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

void mark_all()
{
    for (int u = 0; u < USERS; u++)
        for (int ch = 0; ch < CHANNELS; ch++)
            for (int reg = 0; reg < SS_REGISTERS; reg++)
                IsSSClipAttribChanged[0][u][ch][reg][SS_CHANGED] = 1;
}

// Every clip event of every user region changed by the switcher.
void BM_ClipEventPassAllChanged(benchmark::State &state)
{
    subscribe_all();
    fill_caches();
    read_tallydata(); // the subscriptions' own lists
    int64_t lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        drop_lines();
        mark_all();
        state.ResumeTiming();
        read_tallydata();
        state.PauseTiming();
        int n = queued_lines();
        if (n != CLIENTS * RECORDS)
            state.SkipWithError("a subscriber missed lines");
        lines += n;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(lines);
    drop_lines();
    cdmb_clear_all();
}
BENCHMARK(BM_ClipEventPassAllChanged)->Unit(benchmark::kMillisecond);

// The floor of the pass above: its 6336 lines built once each, queued for
// nobody.
void BM_ClipEventLinesOnly(benchmark::State &state)
{
    fill_caches();
    char line[128];
    int64_t lines = 0;
    for (auto _ : state) {
        for (int u = SS_RGN_USER1; u <= SS_RGN_USER8; u++)
            for (int reg = 1; reg <= SS_REGISTERS; reg++)
                for (int ch = 1; ch <= CHANNELS; ch++) {
                    benchmark::DoNotOptimize(ss_clip_event_line(0, u, reg, ch, line, sizeof line));
                    lines++;
                }
    }
    state.SetItemsProcessed(lines);
}
BENCHMARK(BM_ClipEventLinesOnly)->Unit(benchmark::kMillisecond);

// One clip event of one region changed: the pass scans every list.
void BM_ClipEventPassOneChanged(benchmark::State &state)
{
    subscribe_all();
    fill_caches();
    read_tallydata();
    drop_lines();
    for (auto _ : state) {
        IsSSClipAttribChanged[0][5][3][40][SS_CHANGED] = 1;
        read_tallydata();
        state.PauseTiming();
        if (queued_lines() != CLIENTS)
            state.SkipWithError("not one line per subscriber");
        drop_lines();
        state.ResumeTiming();
    }
    cdmb_clear_all();
}
BENCHMARK(BM_ClipEventPassOneChanged);

// Nothing changed: the cost of a pass over 8 x 31 idle subscriptions.
void BM_ClipEventPassIdle(benchmark::State &state)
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
BENCHMARK(BM_ClipEventPassIdle);

} // namespace
