// Opening the Switcher Input page: the page request on the software
// screen, the lines it queues (the page's 179: the List read, the 160
// per-input reads, the 16 FC Mode and the cursor input's two
// subscriptions; besides them the frame's, tab bar's and knobs' own)
// written to a loopback peer of our own and read there, the answers (one
// List line per input and the 160 items) dispatched back as notifications,
// and a tick. The peer's own cost, the same lines through the loopback
// alone, is measured beside it and the ratio printed.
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

struct Setup {
    int client = -1, peer = -1;
    std::vector<std::string> answers; // "path#value" lines of the daemon
    Setup()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_Init(SDL_INIT_VIDEO);
        SDL_Surface *s = SDL_SetVideoMode(800, 600, 32, SDL_SWSURFACE);
        char exe[4096] = {};
        ssize_t len = readlink("/proc/self/exe", exe, sizeof exe - 1);
        std::string data = std::string(exe, len > 0 ? static_cast<size_t>(len) : 0);
        data = data.substr(0, data.rfind('/')) + "/../share/qx2";
        char cwd[4096];
        std::string old = getcwd(cwd, sizeof cwd) ? cwd : "/";
        if (chdir(data.c_str()) == 0) {
            TDL_Init(s);
            if (chdir(old.c_str()) != 0)
                std::abort();
        }
        // A loopback peer: listen on 127.0.0.1, any port.
        int lfd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t al = sizeof a;
        if (lfd < 0 || bind(lfd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || listen(lfd, 1) != 0 ||
            getsockname(lfd, reinterpret_cast<sockaddr *>(&a), &al) != 0)
            std::abort();
        client = socket(AF_INET, SOCK_STREAM, 0);
        if (client < 0 || connect(client, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0)
            std::abort();
        peer = accept(lfd, nullptr, nullptr);
        close(lfd);
        if (peer < 0)
            std::abort();
        SockFD1 = client;
        static DevRecord rec{};
        rec.model = 64;
        DEV_Swr[0] = rec;
        DEV_MySwr[0] = &DEV_Swr[0];
        SYS_MySwrMax = 1;
        SYS_TargetSwrType = SYS_RefSwrType = 64;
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
    // Writes everything queued and reads it at the peer; the line count.
    int flush_and_read()
    {
        int lines = 0;
        int expected = Net_QueuedLines();
        char buf[65536];
        while (Net_QueuedLines() > 0) {
            Net_SendCommandQueue();
            ssize_t n = 0;
            while ((n = recv(peer, buf, sizeof buf, MSG_DONTWAIT)) > 0)
                for (ssize_t i = 0; i < n; i++)
                    lines += buf[i] == '\n';
        }
        // The rest still on its way: read until every queued line is here.
        while (lines < expected) {
            ssize_t n = recv(peer, buf, sizeof buf, 0);
            if (n <= 0)
                break;
            for (ssize_t i = 0; i < n; i++)
                lines += buf[i] == '\n';
        }
        return lines;
    }
    void dispatch_answers()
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
