// The notification and local-message handlers of the panel's GPI Input page:
// fuzzed lines handed to the open page on a software screen. Port values of
// any shape, triggers, kinds and targets of any size, aux buses and sources
// out of range, format and source lists with wrong fields: every stored
// port keeps a trigger 0-4 or 255, an aux bus 0-48 and a source 0-80, the
// source shown stays within the source table and every text stays
// terminated. Queued command lines are dropped after each input.
//
// Input: a page byte (bits 0-1 the model 64, 256, 512, 1024; bits 2-4 the
// port under the cursor), then lines as qx2_page_fuzz.h reads them.
#include "qx2/pages/engsetup/devif/gpi_input.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "tests/fuzz/qx2_page_fuzz.h"

#include <cstdint>
#include <string>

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
    for (const GpiInputPort &p : PnlGpiIn) {
        check(p.trigger <= 4 || p.trigger == GPI_TRIG_NONE);
        check(p.aux >= 0 && p.aux <= 48 && p.source >= 0 && p.source <= 80);
        check(terminated(p.name, sizeof p.name) && terminated(p.number, sizeof p.number));
    }
    check(PnlGpiInNowLine1 >= 0 && PnlGpiInNowLine1 < 8);
    check(PnlGpiSrcNowNum >= 0 && PnlGpiSrcNowNum <= 80);
    for (const GpiInputSrc &s : PnlGpiInputSrc)
        check(terminated(s.name, sizeof s.name));
    for (const char *t : {SWRFrame, VQE1Frame, VQE2Frame, SWRLine, VQE1Line, VQE2Line})
        check(terminated(t, 64));
}

constexpr int kModels[4] = {64, 256, 512, 1024};
uint8_t OpenPick = 0xFF;

void open_page(uint8_t pick)
{
    if (pick == OpenPick)
        return;
    OpenPick = pick;
    DevRecord &r = DEV_Swr[0];
    r.model = kModels[pick & 3];
    DEV_MySwr[0] = &r;
    SYS_MySwrMax = 1;
    SYS_TargetSwrType = SYS_RefSwrType = r.model;
    SYS_PnlAssign[1][0] = 1;
    CreatePage(0x00110000);
    PnlGpiInNowLine1 = (pick >> 2) & 7;
    CreatePage(0x73250001);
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
