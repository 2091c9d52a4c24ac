// Opening the Input Video Process page: the page request on the software
// screen queues its creation burst (the List read, six reads and one
// subscription per input, the cursor input's six subscriptions); the main
// loop's passes of 33 lines write it to a loopback peer that reads it;
// the daemon's answers (80 List lines, the five values and the state of
// every input) are dispatched back, the reads the state answers ask for
// are written too, and one tick draws the coalesced list. Measured beside
// it in the same run: the same bytes through the loopback alone; the
// ratio of the two is printed as the baseline's counter.
#include "qx2/draw/tdl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <SDL/SDL.h>
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr uint32_t kVideoProcess = 0x73320001, kHome = 0x00110000;

// The program's pictures and fonts from <bin>/../share/qx2.
void open_screen()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Surface *screen = SDL_SetVideoMode(800, 600, 32, SDL_SWSURFACE);
    char exe[4096] = {};
    const ssize_t len = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string share(exe, len > 0 ? static_cast<size_t>(len) : 0);
    share = share.substr(0, share.rfind('/')) + "/../share/qx2";
    char cwd[4096];
    const std::string back = getcwd(cwd, sizeof cwd) ? cwd : "/";
    if (chdir(share.c_str()) == 0) {
        TDL_Init(screen);
        if (chdir(back.c_str()) != 0)
            std::abort();
    }
}

struct Rig {
    int out = -1, in = -1; // the menu's end and the peer's end of one loopback connection
    std::vector<std::string> answers;
    size_t bytes = 0;
    int passes = 0;

    Rig()
    {
        open_screen();
        connect_pair();
        SockFD1 = out;
        const char *V = "Engineering Setup@Switcher@Input@Video Process";
        static const char *const kItems[5] = {"Video Gain", "Y Gain", "C Gain", "Hue Delay", "Black Level"};
        char line[256];
        for (int n = 1; n <= 80; n++) {
            std::snprintf(line, sizeof line, "%s@List#%d,SRC %d,%.2f,%.2f,%.2f,%.2f,%.2f", V, n, n, n * 0.5, -n * 0.25,
                          n * 0.1, n % 90 * 1.0, n % 50 * 0.75);
            answers.push_back(line);
        }
        for (int n = 1; n <= 80; n++) {
            for (const char *item : kItems) {
                std::snprintf(line, sizeof line, "%s@%d@%s#%.2f", V, n, item, n * 0.5);
                answers.push_back(line);
            }
            std::snprintf(line, sizeof line, "%s@%d@Video Process#%s", V, n, n % 4 ? "true" : "false");
            answers.push_back(line);
        }
        CreatePage(kHome);
        drain();
    }

    // A TCP connection on 127.0.0.1 (a port the kernel picks) with both
    // ends here.
    void connect_pair()
    {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = 0;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t addr_len = sizeof addr;
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        bool ok = listener >= 0 && !bind(listener, reinterpret_cast<sockaddr *>(&addr), sizeof addr) &&
                  !listen(listener, 1) && !getsockname(listener, reinterpret_cast<sockaddr *>(&addr), &addr_len);
        out = ok ? socket(AF_INET, SOCK_STREAM, 0) : -1;
        ok = ok && out >= 0 && !connect(out, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
        in = ok ? accept(listener, nullptr, nullptr) : -1;
        if (listener >= 0)
            close(listener);
        if (in < 0)
            std::abort();
    }

    // The main loop's passes until the queue is empty, everything read at
    // the peer; the bytes read.
    size_t drain()
    {
        char buf[65536];
        size_t got = 0;
        passes = 0;
        while (Net_QueuedLines() > 0) {
            Net_SendCommandQueue();
            passes++;
            ssize_t n;
            while ((n = recv(in, buf, sizeof buf, MSG_DONTWAIT)) > 0)
                got += static_cast<size_t>(n);
        }
        ssize_t n;
        while ((n = recv(in, buf, sizeof buf, MSG_DONTWAIT)) > 0)
            got += static_cast<size_t>(n);
        return got;
    }

    void answer()
    {
        char buf[512];
        for (const std::string &a : answers) {
            ktr_strncpy(buf, a.c_str(), sizeof buf);
            char *v = std::strchr(buf, '#');
            *v++ = 0;
            SendMessage(MSG_COMMAND, MsgArg(buf), MsgArg(v), Hash(buf), 0);
        }
    }
};

Rig &rig()
{
    static Rig r;
    return r;
}

double PageNs = 0, LoopbackNs = 0;

double since(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
}

void BM_OpenInputVideoProcess(benchmark::State &state)
{
    Rig &r = rig();
    double outside = 0;
    int burst_passes = 0;
    size_t sent = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        CreatePage(kVideoProcess);
        sent = r.drain();
        burst_passes = r.passes;
        r.answer();
        sent += r.drain();
        SendMessage(MSG_TICK, 10, 0, 0, 0);
        state.PauseTiming();
        const auto p0 = std::chrono::steady_clock::now();
        CreatePage(kHome);
        r.drain();
        outside += since(p0);
        state.ResumeTiming();
    }
    if (state.iterations() > 0)
        PageNs = (since(t0) - outside) / static_cast<double>(state.iterations());
    r.bytes = sent;
    state.counters["burst_passes"] = burst_passes;
    state.counters["answers"] = static_cast<double>(r.answers.size());
    state.counters["bytes_sent"] = static_cast<double>(sent);
}
BENCHMARK(BM_OpenInputVideoProcess)->Unit(benchmark::kMicrosecond);

// Baseline: as many bytes as one opening sends, through the loopback alone.
void BM_VideoProcessLoopbackOnly(benchmark::State &state)
{
    Rig &r = rig();
    if (!r.bytes) {
        CreatePage(kVideoProcess);
        r.bytes = r.drain();
        r.answer();
        r.bytes += r.drain();
        CreatePage(kHome);
        r.drain();
    }
    const std::string block(r.bytes, 'x');
    char buf[65536];
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Write without blocking and read what has come, until every byte is
        // back; once all is written the reads may wait.
        size_t off = 0, got = 0;
        while (got < block.size()) {
            if (off < block.size()) {
                const ssize_t w = send(r.out, block.data() + off, block.size() - off, MSG_DONTWAIT);
                off += w > 0 ? static_cast<size_t>(w) : 0;
            }
            const ssize_t n = recv(r.in, buf, sizeof buf, off < block.size() ? MSG_DONTWAIT : 0);
            if (n == 0 || (n < 0 && off >= block.size()))
                break;
            got += n > 0 ? static_cast<size_t>(n) : 0;
        }
        benchmark::DoNotOptimize(got);
    }
    if (state.iterations() > 0)
        LoopbackNs = since(t0) / static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(block.size());
    if (PageNs > 0 && LoopbackNs > 0)
        state.counters["open_to_loopback_ratio"] = PageNs / LoopbackNs;
}
BENCHMARK(BM_VideoProcessLoopbackOnly)->Unit(benchmark::kMicrosecond);

} // namespace
