// The notification and local-message handlers of the switcher's GPI Link
// and GPI Link Adjust pages: fuzzed lines handed to the open page on a
// software screen. Link List values of any shape, codes of any size, bus
// and delay values out of range: nothing may write past the port, slot,
// bus or name tables, every stored code stays an event 0-144 and every
// delay 0-300. Queued command lines are dropped after each input.
//
// Input: a page byte (bit 0: 0 GPI Link, 1 GPI Link Adjust; bits 1-2 the
// model 1, 64, 256, 512; bits 3-5 the chosen port), then lines as
// qx2_page_fuzz.h reads them.
#include "qx2/pages/engsetup/swr/link/swr_link.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "tests/fuzz/qx2_page_fuzz.h"

#include <cstdint>
#include <string>

namespace {

char NameText[][48] = {"", "CAM 1", "M/E-1 Utility 1", "VQE Utility 1", "M/E-1 Utility 2", "PGM MON",
                       "A very long crosspoint source name of forty"};
constexpr int kNameCount = sizeof NameText / sizeof NameText[0];
char *Names[1024];

std::string set_up()
{
    std::string root = qx2fuzz::make_root();
    qx2fuzz::open_screen(false);
    setupmenu_init();
    for (int i = 0; i < 1024; i++)
        Names[i] = NameText[i % kNameCount];
    BUS_ExtMaster = BUS_XptSrc = Names;
    return root;
}

using qx2fuzz::check;
using qx2fuzz::terminated;

void check_state()
{
    using namespace swrlink;
    for (const GPILinkRec &g : GPILink) {
        check(g.delay >= 0 && g.delay <= 300 && terminated(g.text, sizeof g.text));
        for (int c : g.link)
            check(c >= 0 && c <= kEvents);
    }
    check(GPILinkSel >= 0 && GPILinkSel < kPorts);
    check(GPILink_ReEntry == 0 || GPILink_ReEntry == 1);
    GpiAdjState a = gpiadj_state();
    check(a.link >= 0 && a.link < 8 && a.source >= 0 && a.source < kEvents && a.bus >= 0 && a.bus < kGpiBuses &&
          a.delay >= 0 && a.delay <= 300);
    for (int r = 0; r < kGpiBuses; r++)
        check(gpiadj_bus_enable(r) >= -1 && gpiadj_bus_enable(r) <= 1);
}

constexpr int kModels[4] = {1, 64, 256, 512};

uint8_t OpenPick = 0xFF;

void open_page(uint8_t pick)
{
    if (pick == OpenPick)
        return;
    OpenPick = pick;
    DevRecord &r = DEV_Swr[0];
    r.model = kModels[(pick >> 1) & 3];
    DEV_MySwr[0] = &r;
    SYS_MySwrMax = 1;
    SYS_TargetSwrType = SYS_RefSwrType = r.model;
    CreatePage(0x00110000);
    swrlink::GPILinkSel = (pick >> 3) & 7;
    CreatePage((pick & 1) ? 0x73360005 : 0x73360004);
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
