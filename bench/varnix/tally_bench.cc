// Tally passes of the wiring list while its table fills: with the wiring
// list subscribed by one client, 8,192 wiring items (every source of every
// level) arrive through the panel hook in bursts of 256, and after each
// burst the list decoder runs its notification pass, queuing "KILL" and one
// line per wired entry; the client's queue is emptied between passes.
// Reported per whole fill (32 passes), with the lines queued.
#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/engsetup/menu_engsetup_tally.h"
#include "varnix/menutree/codec_needs.h"

#include <benchmark/benchmark.h>
#include <cstring>

namespace {

void BM_WiringListWhileItemsArrive(benchmark::State &state)
{
    Log_SetLevel(10);
    codec_side_tables_clear();
    static const CmdString_t row{"List", 0, 0, 0, nullptr, sys_enc_tally_wiring_list, sys_dec_tally_wiring_list,
                                 -1, 0, 0, 0};
    ClientCmdData_t r;
    memset(&r, 0, sizeof r);
    r.cmdargp = &row;
    r.cmdid = CMDID_FIRST_SUBSCRIBER;
    CmdData *list = nullptr;
    sys_enc_tally_wiring_list(&r, &list);
    static char path[] = "Engineering Setup@Router/Tally@Wiring@List#";
    ClientReqDataQueue_t entry;
    memset(&entry, 0, sizeof entry);
    entry.strp = path;
    entry.cid = 1;
    Clientdmb block;
    memset(&block, 0, sizeof block);
    char value[512];
    long lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        codec_side_tables_clear();
        remove_all_client_sendqueue(0);
        state.ResumeTiming();
        for (unsigned i = 0; i < TALLY_LEVELS * TALLY_SOURCES; i++) {
            sys_dec_tally_wiresetup_tally(i % TALLY_SOURCES, i / TALLY_SOURCES, 1 + (i * 7) % TALLY_SOURCES,
                                          1 + i % TALLY_LEVELS);
            if ((i + 1) % 256 == 0) {
                sys_dec_tally_wiring_list(&block, &entry, value, sizeof value);
                for (SendQueue_t *q = client_sendqueue_head(0); q != nullptr; q = q->next)
                    lines++;
                remove_all_client_sendqueue(0);
            }
        }
    }
    state.counters["lines_per_fill"] =
        benchmark::Counter(static_cast<double>(lines) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WiringListWhileItemsArrive)->Unit(benchmark::kMillisecond);

} // namespace
