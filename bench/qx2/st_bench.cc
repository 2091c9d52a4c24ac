// A page of M/E key status boxes under a burst of notifications: 129
// values spread over the boxes' items reach the status display, then one
// tick redraws every box they touched (into the software screen of the
// dummy video driver). Measured: the burst and the tick together, and the
// tick alone after a burst.
#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/objects/st_me_key.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/text.h"

#include <SDL/SDL.h>
#include <benchmark/benchmark.h>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>


namespace {

constexpr int BURST = 129;

struct Note {
    std::string path, value;
    int32_t hash;
};
std::vector<Note> Notes;

// The screen, fonts and pictures of this build (share/qx2 next to bin/).
bool setup()
{
    static bool done = false, ok = false;
    if (done)
        return ok;
    done = true;
    char exe[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0)
        return false;
    exe[n] = 0;
    std::string dir(exe);
    dir = dir.substr(0, dir.rfind('/')) + "/../share/qx2";
    if (chdir(dir.c_str()) != 0)
        return false;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Surface *s = SDL_SetVideoMode(800, 600, 32, SDL_SWSURFACE);
    if (s == nullptr || TDL_Init(s) != 0)
        return false;
    LoadGraphics();
    GL_NowPage = 0x11110000;
    ok = true;
    return true;
}

// The page's boxes, and 129 notifications over their items in turn.
void make_page()
{
    ST_Create(st_me_key, 0);
    // The items as the boxes hold them: the templates expanded for the page.
    std::vector<std::string> items;
    for (const StatusDef *t = st_me_key; t->id > 0; t++)
        for (const char *c : t->command)
            if (c != nullptr) {
                char path[1024];
                DecodeCommand(path, c, sizeof path);
                items.push_back(path);
            }
    Notes.clear();
    static const char *const Values[] = {"Chroma", "Additive Mix", "45.0", "true", "Drop Border", "2,1,3,4",
                                         "12 KeySrc", "7010", "Matte", "30"};
    for (int n = 0; n < BURST && !items.empty(); n++) {
        const std::string &path = items[n % items.size()];
        Notes.push_back({path, Values[(n * 7) % 10], Hash(path.c_str())});
    }
}

void burst(int round)
{
    for (const Note &n : Notes) {
        std::string v = (round & 1) ? n.value : n.value + " ";
        ST_Proc(MSG_COMMAND, reinterpret_cast<intptr_t>(n.path.c_str()), reinterpret_cast<intptr_t>(v.c_str()),
                n.hash, 0);
    }
}

void BM_StatusBurstAndTick(benchmark::State &state)
{
    if (!setup()) {
        state.SkipWithError("no screen or fonts");
        return;
    }
    make_page();
    int round = 0;
    for (auto _ : state) {
        burst(round++);
        ST_Proc(MSG_TICK, 0, 0, 0, 0);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * BURST);
}
BENCHMARK(BM_StatusBurstAndTick)->Unit(benchmark::kMicrosecond);

void BM_StatusTickAfterBurst(benchmark::State &state)
{
    if (!setup()) {
        state.SkipWithError("no screen or fonts");
        return;
    }
    make_page();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        burst(round++);
        state.ResumeTiming();
        ST_Proc(MSG_TICK, 0, 0, 0, 0);
    }
}
BENCHMARK(BM_StatusTickAfterBurst)->Unit(benchmark::kMicrosecond);

} // namespace
