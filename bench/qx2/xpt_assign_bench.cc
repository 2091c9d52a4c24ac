// Opening the Xpt Assign page (7322.0) with its burst of answers: the page
// request on the software screen, the lines it queues (its Table Assign
// and Audio Follow subscriptions besides the frame's, tab bars' and
// knobs' own) written to a loopback peer of our own and read there, the
// daemon's answers (one Table Assign line for each of the 106 banks and
// buses and the Audio Follow bank) dispatched back as notifications, and
// a tick. Beside it the same steps with the Home page, which has no
// handler for the answers: what the runtime costs without the page. Each
// round ends back on the Home page. The ratio of the two is printed.
#include "qx2/draw/tdl.h"
#include "qx2/pages/engsetup/xpt/xpt_data.h"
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

constexpr uint32_t kXptAssign = 0x73220000, kHome = 0x00110000;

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
        XptData_Reset();
        // The bank names as the page shows them (its creation completes the
        // utility buses' names).
        CreatePage(kXptAssign);
        const char *P = "Engineering Setup@Panel@Xpt Assign";
        char line[256];
        for (int r = 0; r < kXptBanks; r++) {
            if (r % 3 == 0)
                std::snprintf(line, sizeof line, "%s@Table Assign#%s,Main", P, XptTable[r].bank);
            else
                std::snprintf(line, sizeof line, "%s@Table Assign#%s,Sub %d", P, XptTable[r].bank, r % 14 + 1);
            answers.push_back(line);
        }
        std::snprintf(line, sizeof line, "%s@Audio Follow#%s", P, XptTable[0].bank);
        answers.push_back(line);
        CreatePage(kHome);
        flush_and_read();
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
    // One opening of `page` with the answers; the lines it sent.
    int open_with_answers(uint32_t page)
    {
        CreatePage(page);
        const int lines = flush_and_read();
        dispatch_answers();
        SendMessage(MSG_TICK, 10, 0, 0, 0);
        return lines;
    }
};

Setup &setup()
{
    static Setup s;
    return s;
}

double OpenNs = 0, HomeNs = 0;

// Runs opening `page` with the answers, then back to the Home page (both
// timed, in both benchmarks alike), and returns the nanoseconds of one
// round.
double run(benchmark::State &state, uint32_t page)
{
    Setup &s = setup();
    int lines = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        lines = s.open_with_answers(page);
        CreatePage(kHome);
        s.flush_and_read();
    }
    double total = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    state.counters["lines_sent"] = lines;
    state.counters["answers"] = static_cast<double>(s.answers.size());
    return state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0;
}

void BM_OpenXptAssign(benchmark::State &state)
{
    OpenNs = run(state, kXptAssign);
    if (OpenNs > 0 && HomeNs > 0)
        state.counters["xpt_to_home_ratio"] = OpenNs / HomeNs;
}

// The same steps with the Home page: the answers reach no page handler.
void BM_OpenHomeWithTheSameAnswers(benchmark::State &state)
{
    HomeNs = run(state, kHome);
}

BENCHMARK(BM_OpenHomeWithTheSameAnswers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenXptAssign)->Unit(benchmark::kMicrosecond);

} // namespace
