// The notification and local-message handlers of the System Config, Panel
// Assign, Switcher Assign, Format and Aspect pages, fuzzed lines handed to
// the open page on a software screen. Panel and switcher assignments,
// operation modes, data-port values, video formats, references and aspect
// rows of any shape, numbers outside the name tables, unknown units and
// long texts: the row counts and selections stay within their tables and
// every text stays terminated. Queued command lines are dropped after each
// input.
//
// Input: a page byte (bits 0-2 the page: System Config, Panel Assign,
// Switcher Assign, Format, Aspect, Switcher Aspect, VQE Aspect, Format
// with the frame-converter formats; bits 3-4
// the reference switcher's model 1, 64, 256, 512; bit 5 a second
// switcher of this panel; bit 6 the 1080P 3G flag; bit 7 the dual-link
// flag), then lines as qx2_page_fuzz.h reads them.
#include "qx2/pages/engsetup/system/sys_config_model.h"
#include "qx2/pages/engsetup/system/sys_config_pages.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "tests/fuzz/qx2_page_fuzz.h"

#include <cstdint>
#include <cstdio>
#include <initializer_list>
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

// A selection is corrected when its own page is built, so one kept from an
// earlier system may lie beyond today's rows; it must stay within its table.
bool sel_ok(int sel, int table) { return sel >= -1 && sel < table; }

void check_state()
{
    check(SysConfPnlMax >= 0 && SysConfPnlMax <= 4);
    check(SysConfSwrMax >= 0 && SysConfSwrMax <= 2);
    check(SysConfSwrNext == 0 || SysConfSwrNext == 1);
    check(sel_ok(SysConfPnlSelect, 4));
    check(SysConfSwrSelect >= -1 && SysConfSwrSelect < 2);
    for (const SysConfPnlRow *rows : {SysConfPnl, SysConfPnl_tly})
        for (int r = 0; r < 4; r++) {
            const SysConfPnlRow &p = rows[r];
            check(terminated(p.name, 16) && terminated(p.swr1, 16) && terminated(p.swr2, 16) &&
                  terminated(p.master, 32) && terminated(p.mode, 16) && terminated(p.remote, 16));
        }
    for (const SysConfSwrRow *rows : {SysConfSwr, SysConfSwr_tly})
        for (int r = 0; r < 2; r++) {
            const SysConfSwrRow &s = rows[r];
            check(terminated(s.name, 16) && terminated(s.dataport, 16));
            for (const auto &v : s.vqe)
                check(terminated(v, 16));
        }
    check(FormatMax >= 0 && FormatMax <= 16);
    check(sel_ok(FormatSelect, 16));
    check(Format_Chg >= 0 && Format_Chg <= 3);
    for (const FormatEntry *rows : {Format, Format_tly})
        for (int r = 0; r < 16; r++) {
            const FormatEntry &f = rows[r];
            check(terminated(f.name, 16) && terminated(f.rate, 16) && terminated(f.line, 16) &&
                  terminated(f.aspect, 16) && terminated(f.reference, 24) && terminated(f.signal, 16) &&
                  terminated(f.fc1, 16) && terminated(f.fc2, 16));
        }
    check(ALineMax >= 0 && ALineMax <= 4 && SwrAspectMax >= 0 && SwrAspectMax <= 4);
    check(VqeAspectMax >= 0 && VqeAspectMax <= 8);
    check(sel_ok(ALineSelect, 4) && sel_ok(SwrAspectSelect, 4) && sel_ok(VqeAspectSelect, 8));
    for (int r = 0; r < 4; r++) {
        check(terminated(ALine[r].aspect, 16) && terminated(ALine_tly[r].aspect, 16));
        for (int k = 0; k < 5; k++)
            check(terminated(SwrAspect[r].me[k], 8) && terminated(SwrAspect_tly[r].me[k], 8));
    }
    for (int r = 0; r < 8; r++)
        for (int k = 0; k < 4; k++)
            check(terminated(VqeAspect[r].ch[k], 8) && terminated(VqeAspect_tly[r].ch[k], 8));
}

constexpr int kModels[4] = {1, 64, 256, 512};
constexpr uint32_t kPages[8] = {0x73120000, 0x73120001, 0x73120002, 0x73130100,
                                0x73130001, 0x73130002, 0x73130003, 0x73130200};
uint8_t OpenPick = 0;
bool Opened = false;

void open_page(uint8_t pick)
{
    if (Opened && pick == OpenPick)
        return;
    Opened = true;
    OpenPick = pick;
    DeviceTables_Reset();
    std::snprintf(DEV_Pnl[0].name, sizeof DEV_Pnl[0].name, "PNL1");
    for (int i = 0; i < 2; i++) {
        DevRecord &r = DEV_Swr[i];
        std::snprintf(r.name, sizeof r.name, "SWR%d", i + 1);
        r.model = kModels[(pick >> 3) & 3];
        r.funclist[31] = (pick & 0x40) ? 1 : 0;
        r.funclist[26] = (pick & 0x80) ? 1 : 0;
    }
    for (int i = 0; i < 4; i++) {
        DevRecord &v = DEV_Vqe[i];
        std::snprintf(v.name, sizeof v.name, "VQE%d", i + 1);
        v.model = i == 1 ? 32 : 1;
        v.funclist[129] = (i == 2 && (pick & 0x80)) ? 1 : 0;
    }
    const int swrs = (pick & 0x20) ? 2 : 1;
    SYS_MyPnl = 1;
    SYS_PnlAssign[1][0] = 1;
    SYS_PnlAssign[1][1] = swrs == 2 ? 2 : 0;
    SYS_SwrAssign[1][0] = 1;
    SYS_SwrAssign[1][1] = 2;
    SYS_SwrAssign[2][0] = 3;
    SYS_SwrAssign[2][1] = 4;
    DEV_MyAll[0] = DEV_MyPnl[0] = &DEV_Pnl[0];
    SYS_MyPnlMax = 1;
    SYS_MySwrMax = swrs;
    SYS_MyVqeMax = 2 * swrs;
    SYS_MyAllMax = 1;
    for (int i = 0; i < swrs; i++)
        DEV_MyAll[SYS_MyAllMax++] = DEV_MySwr[i] = &DEV_Swr[i];
    for (int i = 0; i < 2 * swrs; i++)
        DEV_MyAll[SYS_MyAllMax++] = DEV_MyVqe[i] = &DEV_Vqe[i];
    SYS_TargetSwrType = SYS_RefSwrType = DEV_Swr[0].model;
    FCBoardExist[0] = 1;
    FCBoardExist[1] = (pick & 0x40) ? 0 : 1;
    CreatePage(kPages[pick & 7]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string root = set_up();
    if (size < 1)
        return 0;
    open_page(data[0]);
    qx2fuzz::run_page_lines(data, size, 1, check_state);
    return 0;
}
