// The FC Signal Format reader of the converter model, and the notification
// and local-message handlers of the open Switcher Input and FC Adjust pages
// on a software screen: FC Signal Format, FC item, Input list, per-input
// and re-entry lines built from the input. Nothing may read or write past
// the input, re-entry or FC tables; cursors, counts and modes stay in their
// ranges and every stored text stays terminated. Queued command lines are
// dropped after each input.
//
// Input: a page byte (bit 0: 0 Switcher Input, 1 FC Adjust; bits 1-2 the
// model 64, 256, 128, 512; bit 3 FC board 1, bit 4 FC board 2; bit 5 dual
// link; bit 6 3D), then lines separated by '\n': "path#value" is a
// notification, "L<row>" a list touch, "K<knob>,<value>" a knob value,
// "T<x>,<y>" a screen touch, "B<path>#<value>" a local button; every line
// is also read as an FC Signal Format value.
#include "qx2/pages/engsetup/swr/fc/fc_engine.h"
#include "qx2/pages/engsetup/swr/input/swr_input_local.h"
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
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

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
    using namespace swrin;
    check(SwitcherInputNowline >= 0 && SwitcherInputNowline <= 79);
    check(FcInputMax == 8 || FcInputMax == 16);
    for (int32_t v : OutPortStatus)
        check(v >= 0 && v <= 80);
    for (const SwitcherInputRow &r : SwitcherInputStatus)
        check(terminated(r.number, sizeof r.number) && terminated(r.name, sizeof r.name) &&
              terminated(r.phase, sizeof r.phase) && terminated(r.through, sizeof r.through) &&
              terminated(r.fc, sizeof r.fc) && terminated(r.delay, sizeof r.delay) && (r.reentry == 0 || r.reentry == 1));
    swrin_fca::PageState s = swrin_fca::state();
    check(s.mode >= 0 && s.mode <= 3 && (s.view == 0 || s.view == 1) && (s.bank == 0 || s.bank == 1));
    check(s.multi == 0 || s.multi == 1);
    check(s.knob_set >= 1 && s.knob_set <= 5);
    check(s.cursor >= 0 && s.cursor <= 15);
    check(!s.multi || s.cursor <= 7);
    for (int i = 0; i < 16; i++)
        for (int k = 0; k < swrin_local::kFCItemCount; k++)
            check(terminated(swrin_fca::status_text(i, k), 16));
}

constexpr int kModels[4] = {64, 256, 128, 512};
uint8_t OpenPick = 0xFF;

void open_page(uint8_t pick)
{
    if (pick == OpenPick)
        return;
    OpenPick = pick;
    DevRecord &r = DEV_Swr[0];
    r.model = kModels[(pick >> 1) & 3];
    r.active_line = (pick & 0x20) ? 6 : 0;
    DEV_MySwr[0] = &r;
    SYS_MySwrMax = 1;
    SYS_TargetSwrType = SYS_RefSwrType = r.model;
    SYS_RefSwrActiveLine = r.active_line;
    SYS_3DMode = (pick & 0x40) ? 1 : 0;
    FCBoardExist[0] = (pick & 0x08) ? 1 : 0;
    FCBoardExist[1] = (pick & 0x10) ? 1 : 0;
    CreatePage(0x00110000);
    CreatePage((pick & 1) ? 0x73320002 : 0x73320000);
}

void run_line(const std::string &line)
{
    if (line.empty())
        return;
    fceng::SignalFormat sf{};
    if (fceng::parse_signal_format(line.c_str(), &sf) == 0) {
        fceng::Setup setup{{FCBoardExist[0], FCBoardExist[1]}, SYS_FrameDelayMode};
        fceng::Resolution res = fceng::resolve(sf, setup, static_cast<int>(line.size() % 16));
        check(res.mode >= 0 && res.mode <= 3 && res.cursor >= 0 && res.cursor <= 15);
    }
    // "L<row>" touches row of list 1, "T<x>,<y>" touches the screen; the
    // rest goes as the other page fuzzers send it.
    char kind = line[0];
    if (kind == 'L' || kind == 'T') {
        int a = std::atoi(line.c_str() + 1);
        const char *comma = std::strchr(line.c_str(), ',');
        int b = comma ? std::atoi(comma + 1) : 0;
        if (kind == 'L') {
            SendMessage(LMSG_LISTSEL, 1, a, 0, 0);
        } else {
            SendMessage(MSG_TOUCHDOWN, a, b, 1, 0);
            SendMessage(MSG_TOUCHUP, a, b, 1, 0);
        }
        return;
    }
    qx2fuzz::run_line(line);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string root = set_up();
    if (size < 1)
        return 0;
    open_page(data[0]);
    qx2fuzz::for_each_line(data, size, 1, [](const std::string &line) {
        run_line(line);
        SendMessage(MSG_TICK, 10, 0, 0, 0);
        check_state();
    });
    Net_Reset();
    return 0;
}
