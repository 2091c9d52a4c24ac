// Status pages under a burst of notifications: 129 values spread over the
// boxes' items reach the status display, then one tick redraws every box
// they touched (into the software screen of the dummy video driver). Two
// pages: the M/E key boxes, and the Global Effect page (two combiner boxes
// and eight channel-output boxes). Measured: the burst and the tick
// together, and the tick alone after a burst.
#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/objects/st_me_key.h"
#include "qx2/pages/glbeff/st_glbeff.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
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
    // Combiners 1 and 2 on the Global Effect page: channels 1+2 and 6+7.
    SYS_Combine[0] = SYS_Combine[1] = SYS_Combine[5] = SYS_Combine[6] = 1;
    SYS_CombineCh[1] = SYS_CombineCh[6] = 1;
    GL_VqeModel[0] = 1;
    ok = true;
    return true;
}

// One page of status boxes with the values its notifications carry.
struct Page {
    uint32_t id;
    const StatusDef *table;
    const char *values[10];
};

const Page MeKey{0x11110000,
                 st_me_key,
                 {"Chroma", "Additive Mix", "45.0", "true", "Drop Border", "2,1,3,4", "12 KeySrc", "7010", "Matte",
                  "30"}};
const Page GlobalEffect{0x42000000,
                        st_globaleffect_status,
                        {"true", "Pre", "Post", "true", "Ch2", "Ch1", "false", "Ch3", "true", "Ch12"}};

// The page's boxes, and 129 notifications over their items in turn.
void make_page(const Page &page)
{
    GL_NowPage = page.id;
    ST_Create(page.table, 0);
    // The items as the boxes hold them: the templates expanded for the page.
    std::vector<std::string> items;
    for (const StatusDef *t = page.table; t->id > 0; t++)
        for (const char *c : t->command)
            if (c != nullptr) {
                char path[1024];
                DecodeCommand(path, c, sizeof path);
                items.push_back(path);
            }
    Notes.clear();
    for (int n = 0; n < BURST && !items.empty(); n++) {
        const std::string &path = items[n % items.size()];
        Notes.push_back({path, page.values[(n * 7) % 10], Hash(path.c_str())});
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

void burst_and_tick(benchmark::State &state, const Page &page)
{
    if (!setup()) {
        state.SkipWithError("no screen or fonts");
        return;
    }
    make_page(page);
    int round = 0;
    for (auto _ : state) {
        burst(round++);
        ST_Proc(MSG_TICK, 0, 0, 0, 0);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * BURST);
}

void tick_after_burst(benchmark::State &state, const Page &page)
{
    if (!setup()) {
        state.SkipWithError("no screen or fonts");
        return;
    }
    make_page(page);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        burst(round++);
        state.ResumeTiming();
        ST_Proc(MSG_TICK, 0, 0, 0, 0);
    }
}

void BM_StatusBurstAndTick(benchmark::State &state) { burst_and_tick(state, MeKey); }
BENCHMARK(BM_StatusBurstAndTick)->Unit(benchmark::kMicrosecond);

void BM_StatusTickAfterBurst(benchmark::State &state) { tick_after_burst(state, MeKey); }
BENCHMARK(BM_StatusTickAfterBurst)->Unit(benchmark::kMicrosecond);

void BM_GlobalEffectBurstAndTick(benchmark::State &state) { burst_and_tick(state, GlobalEffect); }
BENCHMARK(BM_GlobalEffectBurstAndTick)->Unit(benchmark::kMicrosecond);

void BM_GlobalEffectTickAfterBurst(benchmark::State &state) { tick_after_burst(state, GlobalEffect); }
BENCHMARK(BM_GlobalEffectTickAfterBurst)->Unit(benchmark::kMicrosecond);

} // namespace
