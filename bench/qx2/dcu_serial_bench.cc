// Opening the DCU Serial Port Assign page (7325.4) with its burst of
// answers: the page request on the software screen, the lines it queues
// (its two Active Status reads and 360 subscriptions besides the frame's,
// tab bars' and knobs' own) written to a loopback peer of our own and read
// there, the daemon's answers (both DCUs' Active Status, then one line for
// each of the 360 subscribed items: SCU Select, Device Type Set and Name Set
// of the 30 ports of each DCU, and Device Assign, Same File List Set and
// ZEK Editor Enbl of the 60 panel ports) dispatched back as notifications,
// and a tick. Beside it the same steps with the Home page, which has no
// handler for the answers: what the runtime costs without the page. Each
// round ends back on the Home page. The ratio of the two is printed.
#include "bench/qx2/support/page_bench.h"
#include "qx2/pages/engsetup/devif/dcu_serial.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

constexpr uint32_t kDcuSerial = 0x73250004, kHome = 0x00110000;

struct Setup : page_bench::Stage {
    Setup()
    {
        SYS_MyPnl = 1;
        const char *dcu[2] = {"Engineering Setup@DCU1@Serial Port Assign", "Engineering Setup@DCU2@Serial Port Assign"};
        const char *types[5] = {"VTR", "DDR VDCP", "P-Bus", "Simple VDCP", "No Assign"};
        char line[256];
        // Every port active but the last of each group of ten.
        for (const char *d : dcu) {
            std::string v;
            for (int p = 0; p < 30; p++)
                v += std::string(p ? "," : "") + (p % 10 == 9 ? "0" : "1");
            answers.push_back(std::string(d) + "@Active Status#" + v);
        }
        // Three ports of four on this panel (SCU1), the fourth on another.
        for (const char *d : dcu)
            for (int p = 1; p <= 30; p++) {
                std::snprintf(line, sizeof line, "%s@SCU Select@%d#%s", d, p, p % 4 == 0 ? "SCU2" : "SCU1");
                answers.push_back(line);
                std::snprintf(line, sizeof line, "%s@Device Type Set@%d#%s", d, p, types[p % 5]);
                answers.push_back(line);
                std::snprintf(line, sizeof line, "%s@Name Set@%d#Deck %d", d, p, p);
                answers.push_back(line);
            }
        const char *P = "Engineering Setup@Panel@Device Interface@DCU Serial Port Assign";
        for (int n = 0; n < 60; n++) {
            std::snprintf(line, sizeof line, "%s@%d@Device Assign#%d", P, n, n % 12);
            answers.push_back(line);
            std::snprintf(line, sizeof line, "%s@%d@Same File List Set#%d", P, n, (n + 5) % 12);
            answers.push_back(line);
            std::snprintf(line, sizeof line, "%s@%d@ZEK Editor Enbl#%s", P, n, n % 2 ? "true" : "false");
            answers.push_back(line);
        }
        CreatePage(kHome);
        flush_and_read();
    }
};

Setup &setup()
{
    static Setup s;
    return s;
}

double OpenNs = 0, HomeNs = 0;

void BM_OpenDcuSerialPortAssign(benchmark::State &state)
{
    // Opening with the answers, then back to the Home page, each round.
    OpenNs = setup().open_rounds(state, kDcuSerial, kHome);
    // The page must have listed the ports of this panel from the answers:
    // 21 of each DCU (three inactive, seven on the other panel, one both).
    if (DcuSerial_NowPortCount != 42) {
        state.SkipWithError("the page did not list the ports of this panel");
        return;
    }
    state.counters["ports_listed"] = DcuSerial_NowPortCount;
    if (OpenNs > 0 && HomeNs > 0)
        state.counters["dcu_serial_to_home_ratio"] = OpenNs / HomeNs;
}

// The same steps with the Home page: the answers reach no page handler.
void BM_OpenHomeWithTheSameDcuAnswers(benchmark::State &state)
{
    HomeNs = setup().open_rounds(state, kHome, kHome);
}

BENCHMARK(BM_OpenHomeWithTheSameDcuAnswers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenDcuSerialPortAssign)->Unit(benchmark::kMicrosecond);

} // namespace
