// The register cache on the dispatcher's path: RegisterProc with a tick
// (every message passes it first), with a snapshot list notification that
// replaces a kept register, and the decoding of a router hold text of 256
// hex digits as the snapshot lists do for every router row.
#include "qx2/pages/registers/regcache.h"
#include "qx2/pages/registers/snapshot.h"
#include "qx2/runtime/dispatch.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>

namespace {

void BM_RegisterProcTick(benchmark::State &state)
{
    Register_ResetCache();
    for (auto _ : state)
        benchmark::DoNotOptimize(RegisterProc(MSG_TICK, 10, 0, 0, 0));
}
BENCHMARK(BM_RegisterProcTick);

void BM_RegisterProcSnapshotList(benchmark::State &state)
{
    Register_ResetCache();
    const char *path = "Snapshot@Snapshot@Attribute@M/E-1@List";
    const std::string values[2] = {"12,OPEN,,AB1U1,30,,n", "12,CLOSE,L,A2D2,,1,3"};
    int i = 0;
    for (auto _ : state) {
        const std::string &v = values[i++ & 1];
        benchmark::DoNotOptimize(RegisterProc(MSG_COMMAND, reinterpret_cast<intptr_t>(path),
                                              reinterpret_cast<intptr_t>(v.c_str()), 0, 0));
    }
    Register_ResetCache();
}
BENCHMARK(BM_RegisterProcSnapshotList);

void BM_RouterHoldDecode(benchmark::State &state)
{
    std::string text;
    for (int k = 0; k < 128; k++) {
        static const char kHex[] = "0123456789ABCDEF";
        text += kHex[(k * 7) & 15];
        text += kHex[(k * 3) & 15];
    }
    uint8_t flags[XPTHOLD_MAX_FLAGS];
    for (auto _ : state) {
        benchmark::DoNotOptimize(snapshot_xpthold_decode(SNAPSHOT_RTR, text.c_str(), flags));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RouterHoldDecode);

} // namespace
