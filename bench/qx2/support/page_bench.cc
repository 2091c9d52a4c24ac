#include "bench/qx2/support/page_bench.h"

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
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace page_bench {

void open_screen()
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
}

Stage::Stage()
{
    open_screen();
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
}

int Stage::flush_and_read(std::vector<std::string> *out)
{
    int lines = 0;
    int expected = Net_QueuedLines();
    char buf[65536];
    std::string partial;
    auto take = [&](ssize_t n) {
        for (ssize_t i = 0; i < n; i++) {
            if (buf[i] != '\n') {
                if (out)
                    partial += buf[i];
                continue;
            }
            lines++;
            if (out)
                out->push_back(std::move(partial));
            partial.clear();
        }
    };
    while (Net_QueuedLines() > 0) {
        Net_SendCommandQueue();
        ssize_t n = 0;
        while ((n = recv(peer, buf, sizeof buf, MSG_DONTWAIT)) > 0)
            take(n);
    }
    // The rest still on its way: read until every queued line is here.
    while (lines < expected) {
        ssize_t n = recv(peer, buf, sizeof buf, 0);
        if (n <= 0)
            break;
        take(n);
    }
    return lines;
}

void Stage::dispatch_answers()
{
    char buf[512];
    for (const std::string &a : answers) {
        ktr_strncpy(buf, a.c_str(), sizeof buf);
        char *v = std::strchr(buf, '#');
        if (!v)
            continue;
        *v++ = 0;
        SendMessage(MSG_COMMAND, MsgArg(buf), MsgArg(v), Hash(buf), 0);
    }
}

int Stage::open_with_answers(uint32_t page)
{
    CreatePage(page);
    const int lines = flush_and_read();
    dispatch_answers();
    SendMessage(MSG_TICK, 10, 0, 0, 0);
    return lines;
}

double Stage::open_rounds(benchmark::State &state, uint32_t page, uint32_t home)
{
    int lines = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        lines = open_with_answers(page);
        CreatePage(home);
        flush_and_read();
    }
    double total = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    state.counters["lines_sent"] = lines;
    state.counters["answers"] = static_cast<double>(answers.size());
    return state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0;
}

double seconds_of(const std::function<void()> &fn, int rounds)
{
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; i++)
        fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

} // namespace page_bench
