// The notification and local-message handlers of the Output, Output Assign,
// Transition, Preset Color Mix and Transition Curve pages: fuzzed lines
// handed to the open page on a software screen. Nothing may read or write
// past the output, source or bank tables; the counts, cursors and texts
// must stay within their ranges. Queued command lines are dropped after
// each input.
//
// Input: a page byte (low three bits: 0 Output, 1 Output Assign, 2
// Transition, 3 Preset Color Mix, 4 Transition Curve; bits 3-4 the model
// 1, 64, 256, 128; bit 5 dual link; bit 6 3D with paired connectors; bit 7
// Multi Program 2 on every bank), then lines separated by '\n': "path#value"
// is a notification, "L<list>,<row>" a list touch, "K<knob>,<value>" a knob
// value, "B<path>#<value>" a local button.
#include "qx2/pages/engsetup/swr/output/swr_output_local.h"
#include "qx2/pages/engsetup/swr/transition/swr_transition_local.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/fuzz/qx2_page_fuzz.h"

#include <SDL/SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string set_up()
{
    std::string root = qx2fuzz::make_root();
    qx2fuzz::open_screen(false);
    setupmenu_init();
    return root;
}

using qx2fuzz::check;
using qx2fuzz::terminated;

void check_state()
{
    using namespace swrout;
    check(OutSourceMax[0] >= 0 && OutSourceMax[0] <= 256 && OutSourceMax[1] >= 0 && OutSourceMax[1] <= 256);
    for (int v : FCOutSelect)
        check(v >= -1 && v <= 7);
    check(SwitcherOutputNowline >= 0 && SwitcherOutputNowline <= 47);
    check(OutAssignSelect >= 0 && OutAssignSelect <= 47);
    check(OutClass == 0 || OutClass == 1);
    for (const OutAssignRow &r : OutAssign)
        check(terminated(r.label, sizeof r.label) && terminated(r.source, sizeof r.source) &&
              terminated(r.reentry, sizeof r.reentry) && (r.cls == 0 || r.cls == 1) &&
              (r.inhibit == 0 || r.inhibit == 1));
    for (const auto &cls : OutSource)
        for (const OutSourceEntry &e : cls)
            check(terminated(e.index, sizeof e.index) && terminated(e.number, sizeof e.number) &&
                  terminated(e.name, sizeof e.name));
    check(swrtrans::TransNowline >= 1 && swrtrans::TransNowline <= 8);
    check(swrtrans::SwiTransNowline >= 1 && swrtrans::SwiTransNowline <= 8);
    for (const auto &row : swrtrans::TransStatus)
        for (const auto &t : row)
            check(terminated(t, sizeof t));
    for (const auto &row : swrtrans::SwiTraPreStatus)
        for (const auto &t : row)
            check(terminated(t, sizeof t));
    for (const auto &t : swrtrans::SwiTraTraStatus)
        check(terminated(t, sizeof t));
}

constexpr uint32_t kPages[5] = {0x73330000, 0x73330001, 0x73340000, 0x73340001, 0x73340002};
constexpr int kModels[4] = {1, 64, 256, 128};

uint8_t OpenPick = 0xFF;

void open_page(uint8_t pick)
{
    if (pick == OpenPick)
        return;
    OpenPick = pick;
    DevRecord &r = DEV_Swr[0];
    r.model = kModels[(pick >> 3) & 3];
    r.active_line = (pick & 0x20) ? 6 : 0;
    DEV_MySwr[0] = &r;
    SYS_MySwrMax = 1;
    SYS_TargetSwrType = SYS_RefSwrType = r.model;
    SYS_RefSwrActiveLine = r.active_line;
    SYS_3DMode = SYS_ConnectorPair = (pick & 0x40) ? 1 : 0;
    FCBoardExist[0] = FCBoardExist[1] = OutBoardExist[0] = OutBoardExist[1] = 1;
    for (int &m : multiprogram2_me)
        m = (pick & 0x80) ? 1 : 0;
    CreatePage(0x00110000);
    CreatePage(kPages[(pick & 7) % 5]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string root = set_up();
    if (size < 1)
        return 0;
    open_page(data[0]);
    qx2fuzz::for_each_line(data, size, 1, [](const std::string &line) {
        qx2fuzz::run_line(line);
        SendMessage(MSG_TICK, 10, 0, 0, 0);
        check_state();
    });
    Net_Reset();
    return 0;
}
