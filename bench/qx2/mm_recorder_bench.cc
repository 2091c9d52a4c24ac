// The menu-macro recorder on the send path: every line the menu sends
// passes the recorder, which sorts it and keeps the put and default lines of
// the touch in the current event. Measured: a burst of sent lines while a
// register is being edited (each touch a new event), against the same
// burst with the recorder passed over (Net_SendCommand alone), in the same
// run; the ratio of the two is printed as a counter
// ("ratio_to_send_alone", 1 when the recorder costs nothing).
#include "qx2/objects/objects.h"
#include "qx2/pages/menumacro/menumacro.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

// A touch's lines as pages send them: reads and subscriptions the recorder
// drops, puts and defaults it keeps.
const char *const kLines[] = {
    "put M/E-1@Key1@Key Type#Chroma",
    "read M/E-1@Key1@Key Type",
    "add M/E-1@Key1@Transition@ON Transition Type@Mix@Transition Rate",
    "put M/E-1@Key1@Transition@ON Transition Type@Mix@Transition Rate#30",
    "default M/E-1@Key1@Clip@Level",
    "put Router@Router Control@Xpt Select@5#12",
    "remove Router@Router Control@Src Btn Name@TBL 1@17",
    "put Misc@Safe Title@3@Safe Title#true",
};
constexpr int kLinesPerTouch = sizeof kLines / sizeof kLines[0];
constexpr int kTouches = 64;

// One burst: kTouches touches of all lines; the send queue is emptied
// after it.
void burst()
{
    for (int t = 0; t < kTouches; t++) {
        MenuMacro_TouchCount++;
        for (const char *line : kLines)
            Net_SendCommand(line);
    }
    Net_Reset();
}

double seconds_of(bool recording, int rounds)
{
    GL_MM_Knob_Protcol = recording ? 0 : 1;
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; i++)
        burst();
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    GL_MM_Knob_Protcol = 0;
    return s;
}

void BM_MenuMacroRecorderOnSentLines(benchmark::State &state)
{
    MenuMacro_Reset();
    Net_Reset();
    GL_MenuMacro_Edit = 1;
    GL_MenuMacro_Current_No = 1;
    for (auto _ : state)
        burst();
    constexpr int kRounds = 50;
    double recording = seconds_of(true, kRounds);
    double alone = seconds_of(false, kRounds);
    double ratio = alone > 0 ? recording / alone : 0;
    state.counters["lines"] = benchmark::Counter(static_cast<double>(kTouches * kLinesPerTouch) *
                                                     static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
    state.counters["ratio_to_send_alone"] = ratio;
    std::printf("%d sent lines: recording %.3f us, Net_SendCommand alone %.3f us, ratio %.3f\n",
                kTouches * kLinesPerTouch, recording / kRounds * 1e6, alone / kRounds * 1e6, ratio);
    MenuMacro_Reset();
    Net_Reset();
}
BENCHMARK(BM_MenuMacroRecorderOnSentLines)->Unit(benchmark::kMicrosecond);

} // namespace
