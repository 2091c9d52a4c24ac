// The notification and local-message handlers of the switcher's Internal
// Bus Link, Link Bus Select, Link Table Select, M/E Link and Key
// Transition Link pages: fuzzed lines handed to the open page on a
// software screen. Nothing may write past the link, table or name tables;
// the stored numbers and the choices must stay within their ranges.
// Queued command lines are dropped after each input.
//
// Input: a page byte (low three bits: 0 Internal Bus Link, 1 Link Bus
// Select, 2 Link Table Select, 3 M/E Link, 4 Key Transition Link; bits 3-4
// the model 1, 64, 256, 512; bit 5 Multi Program 2 on every bank), then
// lines as qx2_page_fuzz.h reads them.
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

// Bus and crosspoint names that reach every naming rule of the pages.
char NameText[][32] = {"", "M/E-1 PGM", "M/E-1 Trans PGM", "M/E-1 Key1 as Key", "M/E-1 Key1 Source",
                       "M/E-1 Key1 as Key Source", "M/E-1 Utility 1", "VQE Utility 1", "M/E-1 Utility 2",
                       "PGM MON", "M/E-1 Sub Trans PGM", "P/P Sub Program", "P/P Utility 2"};
constexpr int kNameCount = sizeof NameText / sizeof NameText[0];
char *Names[1024];

std::string set_up()
{
    std::string root = qx2fuzz::make_root();
    qx2fuzz::open_screen(false);
    setupmenu_init();
    for (int i = 0; i < 1024; i++)
        Names[i] = NameText[i % kNameCount];
    BUS_IntMaster = BUS_ExtMaster = BUS_XptSrc = Names;
    return root;
}

using qx2fuzz::check;
using qx2fuzz::terminated;

void check_state()
{
    using namespace swrlink;
    for (const IBusLinkRec &l : IBusLink)
        check(l.master >= 0 && l.master <= kIntBuses && l.linked >= 0 && l.linked <= kIntBuses && l.table >= 0 &&
              l.table <= kTables);
    for (const auto &t : LinkTable)
        for (int e : t)
            check(e >= 0 && e < kMains);
    check(IBusLinkSel >= 0 && IBusLinkSel < kLinks);
    BusSelState b = bussel_state();
    check(b.target == 0 || b.target == 1);
    check(b.bus >= 0 && b.bus < kIntBuses && b.table >= 1 && b.table <= kTables);
    TableSelState t = tablesel_state();
    check(t.table >= 1 && t.table <= kTables && t.main >= 0 && t.main < kMains && t.slave >= 0 &&
          t.slave < kMains && (t.vk_mode == 0 || t.vk_mode == 1));
    for (const MeLinkRec &l : MeLinkList)
        check(terminated(l.number, sizeof l.number) && terminated(l.only, sizeof l.only) &&
              terminated(l.master, sizeof l.master) && terminated(l.linked, sizeof l.linked) &&
              (l.flag == 0 || l.flag == 1) && (l.master_code <= 7 || l.master_code == 255) &&
              l.master_code >= 0 && (l.linked_code <= 7 || l.linked_code == 255) && l.linked_code >= 0);
    for (const KeyLinkRec &l : KeyLinkList)
        check(terminated(l.master, sizeof l.master) && terminated(l.linked, sizeof l.linked) &&
              l.master_code >= 0 && (l.master_code <= 15 || l.master_code == 255) && l.linked_code >= 0 &&
              (l.linked_code <= 15 || l.linked_code == 255));
    check(MeLinkSelect >= 0 && MeLinkSelect < 8 && MeSrcSelect >= 0 && MeSrcSelect < 8);
    check(KeyLinkSelect >= 0 && KeyLinkSelect < 32 && KeySrcSelect >= 0 && KeySrcSelect < 16);
    check((MeSelect == 0 || MeSelect == 1) && (KeySelect == 0 || KeySelect == 1));
}

constexpr uint32_t kPages[5] = {0x73360001, 0x73360002, 0x73360003, 0x73360006, 0x73360007};
constexpr int kModels[4] = {1, 64, 256, 512};

uint8_t OpenPick = 0xFF;

void open_page(uint8_t pick)
{
    if (pick == OpenPick)
        return;
    OpenPick = pick;
    DevRecord &r = DEV_Swr[0];
    r.model = kModels[(pick >> 3) & 3];
    DEV_MySwr[0] = &r;
    SYS_MySwrMax = 1;
    SYS_TargetSwrType = SYS_RefSwrType = r.model;
    for (int &m : multiprogram2_me)
        m = (pick & 0x20) ? 1 : 0;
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
