// One notification pass over the effect-register lists: 31 text clients
// subscribed to the List of every region row of Effect@Effect@Attribute
// and to Macro@Register@List. Measured: a pass after the panel reported
// every register of every region, a pass after one register changed, a
// pass with nothing changed; and, as the floor of the first, building the
// same list lines once each without queueing them. The first pass prints
// its ratio to the floor (x_floor).
#include "common/framing.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/sockset.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/panel/effect_reg.h"
#include "varnix/menutree/switcher/roots/oproots.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int CLIENTS = 31;

// A subscribed list: its path and region.
struct List {
    std::string path;
    int region;
};

const CmdString_t *child_named(const CmdString_t *t, const char *name)
{
    for (; t->name != nullptr; t++)
        if (strcmp(t->name, name) == 0)
            return t->child;
    return nullptr;
}

// The distinct region rows of Attribute@List (a path reaches the first of
// two rows with one name) and the macro list.
std::vector<List> lists()
{
    std::vector<List> out;
    const CmdString_t *rows = child_named(child_named(EffectV02_tbl, "Attribute"), "List");
    for (const CmdString_t *r = rows; r != nullptr && r->name != nullptr; r++) {
        std::string path = std::string("Effect@Effect@Attribute@List@") + r->name;
        bool seen = false;
        for (const List &l : out)
            seen = seen || l.path == path;
        if (!seen)
            out.push_back({path, static_cast<int>(r->commondata & 0xFFFF)});
    }
    out.push_back({"Macro@Register@List", 68});
    return out;
}

// The panel's status report of one register, given from its class byte.
void report(int region, int reg, int value)
{
    uint8_t m[21] = {0, 4, 0, 17, 0x10, 0x00, 0x20, static_cast<uint8_t>(region)};
    put_be16(m + 8, static_cast<uint16_t>(reg));
    snprintf(reinterpret_cast<char *>(m + 10), 9, "R%02u-%03u", static_cast<unsigned>(region) % 100u,
             static_cast<unsigned>(reg) % 1000u);
    m[18] = 0x83;
    put_be16(m + 19, static_cast<uint16_t>(value));
    effect_dec_timelinecmd_tally(m + 1);
}

// Every register of every listed region, the remote effects-processor
// regions too.
void report_all()
{
    for (int region = 0; region < EFFECT_REGIONS; region++) {
        int count = effect_region_registers(region);
        for (int reg = 0; reg < count; reg++)
            report(region, reg, reg * 3);
    }
}

void subscribe_all()
{
    initinfo_set_defaults(&InitInfo);
    InitInfo.InitialRead = 0;
    InitInfo.ReadTallyDataInterval = 0;
    Log_SetLevel(10);
    cdmb_clear_all();
    panel_bridgefunc_init();
    effect_reg_reset();
    procstatus_pnl = 129;
    for (int cid = 0; cid < CLIENTS; cid++)
        for (const List &l : lists()) {
            std::string line = "add " + l.path;
            process_client_command(line.data(), cid);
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

// The lines one client gets from every list.
int lines_per_client()
{
    int n = 0;
    for (const List &l : lists()) {
        int count = effect_region_registers(l.region);
        n += is_vqeregion(l.region) ? count - 4 : count;
    }
    return n;
}

// The floor: each list line formatted once, as the lists format them.
int build_lines(char *line, size_t size)
{
    int n = 0;
    for (const List &l : lists()) {
        const char *path = l.path.c_str();
        int count = effect_region_registers(l.region);
        bool local = l.region >= 16 && l.region <= 23;
        for (int reg = 0; reg < count; reg++) {
            if (is_vqeregion(l.region) && reg % 100 == 0)
                continue;
            const EffectRegEntry &e = EffectRegStatus[l.region][reg];
            uint8_t attribute = e.attribute;
            const char *name = e.name;
            unsigned value = e.value;
            if (local) {
                const EffectRegEntry &o = EffectRegStatus[l.region + 16][reg];
                attribute = static_cast<uint8_t>(attribute | o.attribute);
                if (name[0] == '\0')
                    name = o.name;
                if (value == 0)
                    value = o.value;
            }
            benchmark::DoNotOptimize(snprintf(line, size, "%s#%d,%s,%.8s,%s,%s,%u\r\n", path, reg,
                                              (attribute & 1) ? "" : "E", name, (attribute & 2) ? "L" : "",
                                              (attribute & 0x80) ? "D" : "", value));
            n++;
        }
    }
    return n;
}

double FloorNsPerPass = 0;

void BM_EffectRegLinesOnly(benchmark::State &state)
{
    effect_reg_reset();
    report_all();
    char line[1200];
    int64_t lines = 0;
    auto t0 = std::chrono::steady_clock::now();
    int64_t passes = 0;
    for (auto _ : state) {
        lines += build_lines(line, sizeof line);
        passes++;
    }
    auto ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    if (passes > 0)
        FloorNsPerPass = ns / static_cast<double>(passes);
    state.SetItemsProcessed(lines);
}
BENCHMARK(BM_EffectRegLinesOnly)->Unit(benchmark::kMillisecond);

// Every register of every region reported by the panel.
void BM_EffectRegPassAllChanged(benchmark::State &state)
{
    subscribe_all();
    read_tallydata(); // the subscriptions' own lists
    drop_lines();
    const int want = CLIENTS * lines_per_client();
    int64_t lines = 0;
    double ns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        drop_lines();
        report_all();
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        read_tallydata();
        ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        int n = queued_lines();
        if (n != want)
            state.SkipWithError("a subscriber missed lines");
        lines += n;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(lines);
    state.counters["lines_per_pass"] = want;
    if (FloorNsPerPass > 0 && state.iterations() > 0)
        state.counters["x_floor"] = ns / static_cast<double>(state.iterations()) / FloorNsPerPass;
    drop_lines();
    cdmb_clear_all();
}
BENCHMARK(BM_EffectRegPassAllChanged)->Unit(benchmark::kMillisecond);

// One register of one region changed: the pass visits every list.
void BM_EffectRegPassOneChanged(benchmark::State &state)
{
    subscribe_all();
    report_all();
    read_tallydata();
    drop_lines();
    for (auto _ : state) {
        report(33, 40, 7);
        read_tallydata();
        state.PauseTiming();
        if (queued_lines() != CLIENTS)
            state.SkipWithError("not one line per subscriber");
        drop_lines();
        state.ResumeTiming();
    }
    cdmb_clear_all();
}
BENCHMARK(BM_EffectRegPassOneChanged);

// Nothing changed: the cost of a pass over the idle lists.
void BM_EffectRegPassIdle(benchmark::State &state)
{
    subscribe_all();
    report_all();
    read_tallydata();
    drop_lines();
    for (auto _ : state)
        read_tallydata();
    if (queued_lines() != 0)
        state.SkipWithError("lines without a change");
    cdmb_clear_all();
}
BENCHMARK(BM_EffectRegPassIdle);

} // namespace
