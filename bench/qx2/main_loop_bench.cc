// One pass of the 10 ms main loop with the Home page open, and the receive
// step under a burst of 1,000 notification lines. The loop's own 10 ms
// wait is left out: what is measured is the work of a pass.
#include "qx2/draw/tdl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"

#include <SDL/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

struct Setup {
    int tp[2] = {-1, -1};
    Setup()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_Init(SDL_INIT_VIDEO);
        SDL_Surface *s = SDL_SetVideoMode(800, 600, 32, SDL_SWSURFACE);
        // The generated fonts lie beside the binaries: bin/../share/qx2.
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

void BM_BurstOf1000Lines(benchmark::State &state)
{
    Setup &s = setup();
    std::string burst;
    for (int i = 0; i < 1000; i++)
        burst += "Info@Operation Setup Data@Usb Auto Scan#" + std::string(i % 2 ? "true" : "false") + "\r\n";
    for (auto _ : state) {
        state.PauseTiming();
        size_t off = 0;
        state.ResumeTiming();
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
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_BurstOf1000Lines);

} // namespace
