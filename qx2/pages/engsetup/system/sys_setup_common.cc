// What the unit setup pages of the System tab share: the progress box and
// flush loops of the operations that rewrite a unit's memory or restart it,
// and the start-up subscriptions of the Start Up and Initialize pages.
#include "qx2/pages/engsetup/system/sys_setup.h"

#include "common/panel_env.h"
#include "qx2/draw/window.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <cstring>

namespace {

// The fixed pauses of these loops, shortened for tests by the time scale.
void pause(int ms) { SDL_Delay(static_cast<Uint32>(panel_scaled_ms(ms))); }

constexpr const char *kStartupItem[3] = {"Resume", "Setup", "Init Status"};
constexpr const char *kStartupUnits[6] = {"SWR1", "SWR2", "VQE1", "VQE2", "VQE3", "VQE4"};

} // namespace

void SysSetup_Progress(const char *title, const char *text, int steps, int ms, int per_step)
{
    CreateWindow(7, title, 0, text, nullptr, 0);
    for (int i = 1; i <= steps; i++) {
        Net_SendCommandQueue();
        pause(ms);
        ProgBox_RedrawProgress(text, i * per_step);
    }
    CloseWindow();
}

void SysSetup_Flush(int times, int ms)
{
    for (int i = 0; i < times; i++) {
        Net_SendCommandQueue();
        pause(ms);
    }
}

void SysSetup_StartupSubscribe(const char *verb)
{
    for (const char *item : kStartupItem)
        Net_SendCommandFormat("%s Engineering Setup@System@Start Up@%s@PNL%d", verb, item, SYS_MyPnl);
    for (const char *unit : kStartupUnits)
        for (const char *item : kStartupItem)
            Net_SendCommandFormat("%s Engineering Setup@System@Start Up@%s@%s", verb, item, unit);
}

int SysSetup_StartupPath(const char *path, char unit[16])
{
    char my[16];
    std::snprintf(my, sizeof my, "PNL%d", SYS_MyPnl);
    for (int f = 0; f < 3; f++) {
        char head[64];
        const int n = std::snprintf(head, sizeof head, "Engineering Setup@System@Start Up@%s@", kStartupItem[f]);
        if (std::strncmp(path, head, static_cast<size_t>(n)))
            continue;
        const char *name = path + n;
        if (!std::strcmp(name, my)) {
            std::memcpy(unit, my, sizeof my);
            return f;
        }
        for (const char *u : kStartupUnits)
            if (!std::strcmp(name, u)) {
                std::snprintf(unit, 16, "%s", u);
                return f;
            }
        return -1;
    }
    return -1;
}
