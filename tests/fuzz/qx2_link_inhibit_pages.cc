// The notification and local-message handlers of the panel's link and
// Operation Inhibit pages, fuzzed lines handed to the open page on a
// software screen: Key Trans Link (row numbers and hexadecimal masks of any
// shape), Link Matrix Adjust, Link Table Adjust and Link Bus Adjust (Bus,
// Matrix and Xpt Table Assign values with wrong field counts, numbers out
// of range, negative ones and long texts), M/E Operation Inhibit (bank and
// bus names) and JS/TB Module (channel numbers). Every stored text stays
// terminated, every chosen row and matrix stays within its table. Queued
// command lines are dropped after each input.
//
// Input: a page byte (bits 0-2 the page: Key Trans Link, Link Matrix
// Adjust, Link Table Adjust, Link Bus Adjust, M/E Operation Inhibit, JS/TB
// Module; bit 3 switcher type 256, else 64; bits 4-7 the chosen link), then
// lines as qx2_page_fuzz.h reads them.
#include "qx2/pages/engsetup/buslink/buslink_adjust.h"
#include "qx2/pages/engsetup/inhibit/inhibit.h"
#include "qx2/pages/engsetup/progbtn/programbutton.h"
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

template <size_t N> bool all_terminated(const char (&text)[N]) { return terminated(text, N); }

void check_state()
{
    check(KeyTransLinkSelect >= 0 && KeyTransLinkSelect <= 15);
    for (auto &row : KeyTransLink)
        for (auto &cell : row)
            check(all_terminated(cell));
    for (const BusLinkRecord &r : Buslink_LinkSt)
        check(all_terminated(r.link) && all_terminated(r.matrix) && all_terminated(r.master) &&
              all_terminated(r.linked) && all_terminated(r.fifth));
    for (const LinkMatrixRecord &r : Buslink_Matrix)
        check(all_terminated(r.matrix) && all_terminated(r.src_start) && all_terminated(r.dst_start) &&
              all_terminated(r.level));
    for (const LinkTableEntry &e : Buslink_Xptassign)
        check(all_terminated(e.number) && all_terminated(e.source));
    for (const NameRow &n : Buslink_MasterBusName)
        check(all_terminated(n.name));
    check(CurrentMatrix1 >= 0 && CurrentMatrix1 <= 7 && TmpMatrixLevel1 >= 0 && TmpMatrixLevel1 <= 8);
    check(CurrentLink1 >= 0 && CurrentLink1 <= 63 && CurrentMatrix2 >= -1 && CurrentMatrix2 <= 7);
    check(CurrentLink2 >= 0 && CurrentLink2 <= 63 && CurrentMatrix3 >= -1 && CurrentMatrix3 <= 7);
    check(PanConExtNowline >= 0 && PanConExtNowline <= 63);
    for (auto &bank : InhibitStatus)
        for (auto &cell : bank)
            check(all_terminated(cell));
    for (auto &bus : InhibitBus)
        check(all_terminated(bus));
    check(InhibitNowline >= 1 && InhibitNowline <= 8);
    for (auto &t : InhibitJoyTrackTly)
        check(all_terminated(t));
    check(InhibitJoyTrackListSel >= 0 && InhibitJoyTrackListSel <= 7);
}

constexpr uint32_t kPages[8] = {0x73210002, 0x73210004, 0x73210005, 0x73210006,
                                0x73210018, 0x73210027, 0x73210002, 0x73210006};
uint8_t OpenPick = 0;
bool Opened = false;

void open_page(uint8_t pick)
{
    if (Opened && pick == OpenPick)
        return;
    Opened = true;
    OpenPick = pick;
    SYS_TargetSwrType = SYS_RefSwrType = (pick & 8) ? 256 : 64;
    CreatePage(0x00110000);
    PanConExtNowline = (pick >> 4) & 15;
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
