// Opening the Switcher Input page: the page request on the software
// screen, the lines it queues (the page's 179: the List read, the 160
// per-input reads, the 16 FC Mode and the cursor input's two
// subscriptions; besides them the frame's, tab bar's and knobs' own)
// written to a loopback peer of our own and read there, the answers (one
// List line per input and the 160 items) dispatched back as notifications,
// and a tick. The peer's own cost, the same lines through the loopback
// alone, is measured beside it and the ratio printed.
#include "bench/qx2/support/page_bench.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <sys/socket.h>
#include <vector>

namespace {

struct Setup : page_bench::Stage {
    Setup()
    {
        FCBoardExist[0] = 1;
        const char *P = "Engineering Setup@Switcher@Input";
        char line[256];
        for (int n = 1; n <= 80; n++) {
            std::snprintf(line, sizeof line, "%s@List#%d,SRC %d,%d,%s", P, n, n, n % 17 - 8, n % 2 ? "true" : "false");
            answers.push_back(line);
        }
        for (int n = 1; n <= 80; n++) {
            std::snprintf(line, sizeof line, "%s@%d@Input Phase Adjust#%d", P, n, n % 17 - 8);
            answers.push_back(line);
            std::snprintf(line, sizeof line, "%s@%d@Through Mode#%s", P, n, n % 3 ? "true" : "false");
            answers.push_back(line);
        }
        CreatePage(0x00110000);
    }
};

Setup &setup()
{
    static Setup s;
    return s;
}

double OpenNs = 0, PeerNs = 0;

void BM_OpenSwitcherInput(benchmark::State &state)
{
    Setup &s = setup();
    int lines = 0;
    double paused = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        CreatePage(0x73320000);
        lines = s.flush_and_read();
        s.dispatch_answers();
        SendMessage(MSG_TICK, 10, 0, 0, 0);
        state.PauseTiming();
        auto p0 = std::chrono::steady_clock::now();
        CreatePage(0x00110000);
        s.flush_and_read();
        paused += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - p0).count();
        state.ResumeTiming();
    }
    double total = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    if (state.iterations() > 0)
        OpenNs = (total - paused) / static_cast<double>(state.iterations());
    state.counters["lines_sent"] = lines;
    state.counters["answers"] = static_cast<double>(s.answers.size());
}
BENCHMARK(BM_OpenSwitcherInput)->Unit(benchmark::kMicrosecond);

// The same number of lines of the same lengths through the loopback alone.
void BM_PeerLinesOnly(benchmark::State &state)
{
    Setup &s = setup();
    CreatePage(0x73320000);
    std::string block;
    {
        // Record what one opening sends, by sending it once.
        char buf[65536];
        while (Net_QueuedLines() > 0) {
            Net_SendCommandQueue();
            ssize_t n;
            while ((n = recv(s.peer, buf, sizeof buf, MSG_DONTWAIT)) > 0)
                block.append(buf, static_cast<size_t>(n));
        }
        ssize_t n;
        while ((n = recv(s.peer, buf, sizeof buf, MSG_DONTWAIT)) > 0)
            block.append(buf, static_cast<size_t>(n));
    }
    CreatePage(0x00110000);
    s.flush_and_read();
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        size_t off = 0;
        char buf[65536];
        size_t got = 0;
        while (off < block.size()) {
            ssize_t w = send(s.client, block.data() + off, block.size() - off, 0);
            if (w > 0)
                off += static_cast<size_t>(w);
            ssize_t n;
            while ((n = recv(s.peer, buf, sizeof buf, MSG_DONTWAIT)) > 0)
                got += static_cast<size_t>(n);
        }
        while (got < block.size()) {
            ssize_t n = recv(s.peer, buf, sizeof buf, 0);
            if (n <= 0)
                break;
            got += static_cast<size_t>(n);
        }
        benchmark::DoNotOptimize(got);
    }
    double total = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    if (state.iterations() > 0)
        PeerNs = total / static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(block.size());
    if (OpenNs > 0 && PeerNs > 0)
        state.counters["open_to_peer_ratio"] = OpenNs / PeerNs;
}
BENCHMARK(BM_PeerLinesOnly)->Unit(benchmark::kMicrosecond);

} // namespace
