// One pass of the 10 ms main loop with the Home page open, and the receive
// step under a burst of 1,000 notification lines. The loop's own 10 ms
// wait is left out: what is measured is the work of a pass.
#include "bench/qx2/support/page_bench.h"
#include "qx2/draw/tdl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"

#include <SDL/SDL.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

struct Setup {
    int tp[2] = {-1, -1};
    Setup()
    {
        page_bench::open_screen();
        CreatePage(0x110000);
        socketpair(AF_UNIX, SOCK_STREAM, 0, tp);
        SockFD1 = tp[0];
    }
};

Setup &setup()
{
    static Setup s;
    return s;
}

void BM_LoopPass(benchmark::State &state)
{
    Setup &s = setup();
    for (auto _ : state) {
        ReceiveCommand_Management();
        Net_SendCommandQueue();
        SendMessage(MSG_TICK, 10, 0, 0, 0);
    }
    (void)s;
}
BENCHMARK(BM_LoopPass);

// CPU time of this thread in ns: the counters below stay true on a machine
// busy with other work.
double cpu_ns()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e9 + static_cast<double>(ts.tv_nsec);
}

// Writes the burst into the text link and drains it pass by pass, as the
// main loop does. In the same run, the baseline: the same bytes written
// into a socket pair and read back with plain reads into one 64 KiB buffer,
// cut into lines with memchr and nothing done with them. The counters give
// both per-burst times and their ratio.
void BM_BurstOf1000Lines(benchmark::State &state)
{
    Setup &s = setup();
    std::string burst;
    for (int i = 0; i < 1000; i++)
        burst += "Info@Operation Setup Data@Usb Auto Scan#" + std::string(i % 2 ? "true" : "false") + "\r\n";
    double t0 = cpu_ns();
    for (auto _ : state) {
        size_t off = 0;
        // Feed the burst while draining it pass by pass.
        while (off < burst.size()) {
            ssize_t n = write(s.tp[1], burst.data() + off, burst.size() - off);
            if (n > 0)
                off += static_cast<size_t>(n);
            ReceiveCommand_Management();
        }
        for (int i = 0; i < 20; i++)
            ReceiveCommand_Management();
    }
    const double loop = (cpu_ns() - t0) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * 1000);

    int bp[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, bp) != 0) {
        state.SkipWithError("no socket pair for the baseline");
        return;
    }
    static char buf[65536];
    const long n = std::max<long>(static_cast<long>(state.iterations()), 200);
    long lines = 0;
    t0 = cpu_ns();
    for (long it = 0; it < n; it++) {
        size_t off = 0, got = 0;
        size_t held = 0;
        while (got < burst.size()) {
            if (off < burst.size()) {
                ssize_t w = write(bp[1], burst.data() + off, burst.size() - off);
                if (w > 0)
                    off += static_cast<size_t>(w);
            }
            ssize_t r = read(bp[0], buf + held, sizeof buf - held);
            if (r <= 0)
                break;
            got += static_cast<size_t>(r);
            held += static_cast<size_t>(r);
            char *p = buf, *end = buf + held;
            while (char *e = static_cast<char *>(std::memchr(p, '\n', static_cast<size_t>(end - p)))) {
                lines++;
                p = e + 1;
            }
            held = static_cast<size_t>(end - p);
            std::memmove(buf, p, held);
        }
    }
    const double baseline = (cpu_ns() - t0) / static_cast<double>(n);
    close(bp[0]);
    close(bp[1]);
    if (lines != 1000 * n)
        state.SkipWithError("the baseline lost lines");
    state.counters["burst_us"] = loop / 1000.0;
    state.counters["plain_read_us"] = baseline / 1000.0;
    state.counters["ratio"] = loop / baseline;
}
BENCHMARK(BM_BurstOf1000Lines);

} // namespace
