// The list and notification handlers of the Switcher Config, PGM Config,
// K-PVW Config and Key/Wipe/FM/CCR pages: every input is handed to each of
// the four pages in turn on a software screen. Nothing may read or write
// past the output, PGM, K-PVW or bank tables; the PGM table stays sorted
// with its count within 24, the K-PVW count within 20, every text
// terminated. Queued command lines and any pane are dropped after each
// input.
//
// Input: a mode byte (bits 0-1 the model 1, 64, 256, 128; bit 2 dual link;
// bit 3 3D; bits 4-7 Multi Program 2 of the banks P/P, M/E-1, M/E-2,
// M/E-3), then lines separated by '\n': "path#value" is a notification,
// "L<list>,<row>" a list touch, "K<knob>,<value>" a knob value,
// "B<path>#<value>" a local button.
#include "qx2/pages/engsetup/swr/config/swr_config.h"
#include "qx2/pages/engsetup/swr/config/swr_config_local.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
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
#include <vector>

namespace {

std::string set_up()
{
    std::string root = qx2fuzz::make_root();
    qx2fuzz::open_screen(false);
    setupmenu_init();
    // The switcher pages' tables as the tests see them: empty rows marked.
    SwrPages_Reset();
    return root;
}

using qx2fuzz::check;
using qx2fuzz::terminated;

void check_state()
{
    // The runtime has its own SwcnfPgm and SwcnfPgmMax: these are the page's.
    using swrcnfpgm::SwcnfKpvw, swrcnfpgm::SwcnfKpvwMax, swrcnfpgm::SwcnfKpvwNowKnob, swrcnfpgm::SwcnfKpvwNowPage,
        swrcnfpgm::SwcnfKpvwRow, swrcnfpgm::SwcnfKpvwRows, swrcnfpgm::SwcnfPgm, swrcnfpgm::SwcnfPgmMax,
        swrcnfpgm::SwcnfPgmNowKnob, swrcnfpgm::SwcnfPgmNowPage, swrcnfpgm::SwcnfPgmRow, swrcnfpgm::SwcnfPgmRows;
    for (const swrcnf::SwcnfOutRow &r : swrcnf::SwcnfOut) {
        check(terminated(r.name, sizeof r.name));
        for (const auto &c : r.out)
            check(terminated(c, sizeof c));
    }
    for (const auto &m : swrcnf::MEConfig)
        check(terminated(m, sizeof m));
    check(SwcnfPgmMax >= 0 && SwcnfPgmMax <= SwcnfPgmRows);
    for (int r = 0; r < SwcnfPgmRows; r++) {
        const SwcnfPgmRow &e = SwcnfPgm[r];
        check(terminated(e.name, sizeof e.name) && terminated(e.bkgd, sizeof e.bkgd));
        for (const auto &k : e.key)
            check(terminated(k, sizeof k));
        if (r < SwcnfPgmMax) {
            check(e.order >= 1 && e.order <= 39);
            check(r == 0 || SwcnfPgm[r - 1].order < e.order);
        } else {
            check(e.order == -1);
        }
    }
    check(SwcnfPgmNowPage >= 1 && SwcnfPgmNowPage <= 3 && (SwcnfPgmNowKnob == 1 || SwcnfPgmNowKnob == 2));
    check(SwcnfKpvwMax >= 0 && SwcnfKpvwMax <= SwcnfKpvwRows);
    for (const SwcnfKpvwRow &e : SwcnfKpvw) {
        check(terminated(e.name, sizeof e.name) && terminated(e.mode, sizeof e.mode) &&
              terminated(e.bkgd, sizeof e.bkgd));
        for (const auto &k : e.key)
            check(terminated(k, sizeof k));
    }
    check(SwcnfKpvwNowPage >= 1 && SwcnfKpvwNowPage <= 3 && (SwcnfKpvwNowKnob == 1 || SwcnfKpvwNowKnob == 2));
}

constexpr uint32_t kPages[4] = {0x73310000, 0x73310002, 0x73310003, 0x73350000};
constexpr int kModels[4] = {1, 64, 256, 128};

void set_mode(uint8_t pick)
{
    DevRecord &r = DEV_Swr[0];
    r.model = kModels[pick & 3];
    r.active_line = (pick & 4) ? 6 : 0;
    DEV_MySwr[0] = &r;
    SYS_MySwrMax = 1;
    SYS_TargetSwrType = SYS_RefSwrType = r.model;
    SYS_RefSwrActiveLine = r.active_line;
    SYS_3DMode = (pick & 8) ? 1 : 0;
    for (int me = 0; me < 4; me++)
        multiprogram2_me[me] = (pick >> (4 + me)) & 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string root = set_up();
    if (size < 1)
        return 0;
    set_mode(data[0]);
    std::vector<std::string> lines;
    qx2fuzz::for_each_line(data, size, 1, [&](const std::string &l) { lines.push_back(l); });
    for (uint32_t page : kPages) {
        CreatePage(0x00110000);
        CreatePage(page);
        for (const std::string &l : lines) {
            qx2fuzz::run_line(l);
            SendMessage(MSG_TICK, 10, 0, 0, 0);
            check_state();
        }
        while (int pane = Pane_GetActiveID())
            if (Pane_Quit(pane) != 0)
                break;
        Net_Reset();
    }
    return 0;
}
