// The initial read of the System Config, Start Up, Initialize and Install
// branches of the Engineering Setup tree for a panel, two switchers and
// four effects processors: every row the initial read takes for a target
// (its word-6 target bit for leaves, word-7 bit for inner rows) is encoded
// with the initial-read verb and the target's hostinfo, as the walk does.
// Reported per pass over the seven targets, with the messages built.
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"

#include <benchmark/benchmark.h>
#include <cstring>

namespace {

struct Target {
    uint16_t bit;
    uint16_t hostinfo;
};
// The panel, switchers 1 and 2, effects processors 1-4.
constexpr Target Targets[] = {{IR_PANEL, 0}, {IR_SWR1, 16}, {IR_SWR2, 32}, {IR_VQE1, 1},
                              {IR_VQE2, 2},  {IR_VQE3, 4},  {IR_VQE4, 8}};

// Walks one table for one target; the number of messages built.
long walk(const CmdString_t *tbl, const ClientCmdData_t &above, const Target &t)
{
    long built = 0;
    for (const CmdString_t *row = tbl; row->name != nullptr; row++) {
        ClientCmdData_t r = above;
        abstract_commondata(row->commondata, &r);
        if (row->encfunc != nullptr && (row->readflags & t.bit) != 0) {
            r.cmdargp = row;
            r.cmdid = CMDID_INITREAD;
            if (t.hostinfo != 0) {
                r.hostinfo = t.hostinfo;
                r.sendhostinfo = static_cast<uint16_t>(r.sendhostinfo | 0x8000);
            }
            CmdData *list = nullptr;
            if (row->encfunc(&r, &list) == 0)
                for (CmdData *n = list; n != nullptr; n = n->next)
                    built += n->length > 0;
            cmddata_free(&list);
        }
        if (row->child != nullptr && (row->descflags & t.bit) != 0)
            built += walk(row->child, r, t);
    }
    return built;
}

void setup()
{
    initinfo_set_defaults(&InitInfo);
    InitInfo.InitialRead = 0;
    Log_SetLevel(10);
    ktr_bridgefunc_init();
    panel_bridgefunc_init();
    vqe_bridgefunc_init();
    sysconf_clear();
    // This panel: panel 1 with both switchers and four effects processors,
    // in dual simultaneous operation.
    unsigned char addr[] = {0x00, 0x04, 0x00, 0x06, 0x00, 0x09, 10, 0x81, 1, 1};
    panel_bridgefunc_bufaccess(WR_DATA, addr);
    unsigned char mode[16] = {0x00, 0x04, 0x00, 0x05, 0x00, 0x0A, 0x80, 0x07, 2};
    panel_bridgefunc_bufaccess(WR_DATA, mode);
    sys_dec_syscon_tally(1, 1, 1);
    sys_dec_syscon_tally(1, 2, 2);
    for (unsigned d = 17; d <= 20; d++)
        sys_dec_syscon_tally(1, d, d - 16);
}

void BM_EngSetupSystemInitialRead(benchmark::State &state)
{
    setup();
    // The System row's second level: the initial read descends into these.
    const CmdString_t *tables[] = {EngSetupV01H02_tbl, EngSetupV01H04_tbl, EngSetupV01H05_tbl, EngSetupV01H06_tbl};
    const uint16_t desc[] = {0x7F, 0x7F, 0x00, 0x7F};
    long messages = 0;
    for (auto _ : state) {
        long built = 0;
        for (const Target &t : Targets)
            for (int i = 0; i < 4; i++)
                if ((desc[i] & t.bit) != 0) {
                    ClientCmdData_t r{};
                    built += walk(tables[i], r, t);
                }
        benchmark::DoNotOptimize(built);
        messages = built;
    }
    state.counters["messages"] = static_cast<double>(messages);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * messages);
}
BENCHMARK(BM_EngSetupSystemInitialRead);

} // namespace
