// The notification and local-message handlers of the panel's Operation tab
// (the Operation page and its sub-pages): fuzzed lines handed to the open
// page on a software screen (notifications of any path and value, local
// buttons, touches) and texts handed to the key-frame duration entry.
// Nothing may write past the pages' tables or leave a text unterminated;
// the tally texts keep their lengths. Queued command lines are dropped
// after each input.
//
// Input: a page byte (bits 0-3 the page, taken modulo the ten pages below;
// bit 4 the new frame-memory mode; bit 5 a GXN-2444 family panel; bit 7
// the setup lock on with the page marked), then lines: "D<text>" the
// duration entry's OK with that text, "T<x>,<y>" a touch, any other line
// as qx2_page_fuzz.h reads it.
#include "qx2/pages/engsetup/panelop/panelop.h"
#include "qx2/pages/engsetup/setuplock.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "tests/fuzz/qx2_page_fuzz.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr uint32_t kPages[10] = {
    0x73260000, // Operation
    0x73260002, // Effect Mode
    0x73260009, // Button Tally
    0x73260003, // Vorla Pad Mode
    0x73260004, // Custom Button
    0x73260007, // GXN-8444/6444
    0x73260008, // GXN-2444 Button
    0x73260005, // Sensitivity
    0x73260010, // Search Dial
    0x73260006, // Macro
};

std::string set_up()
{
    std::string root = qx2fuzz::make_root();
    // The Button Tally Define wait passes quickly.
    setenv("PANEL_TIME_SCALE_PCT", "1", 1);
    qx2fuzz::open_screen(false);
    setupmenu_init();
    SYS_FrameRate = 30;
    return root;
}

using qx2fuzz::check;
using qx2fuzz::terminated;

template <size_t N> void check_text(const char (&t)[N]) { check(terminated(t, N)); }

void check_state()
{
    check_text(Tly_ButtonTally);
    check_text(sel_Tly_ButtonTally);
    check_text(system_tallytype);
    check_text(sel_system_tallytype);
    check((rewind1stkf_status & ~0xFu) == 0);
    check(kfduration >= 0);
    for (int f : CustomButtonNextTransAll)
        check(f == 0 || f == 1);
    for (int row = 0; row < 8; row++) {
        const char *t = LS_GetData(1, 1, row);
        check(!t || terminated(t, panelop::kText));
    }
}

uint8_t OpenPick = 0;
bool Opened = false;

void open_page(uint8_t pick)
{
    if (Opened && pick == OpenPick)
        return;
    Opened = true;
    OpenPick = pick;
    const uint32_t page = kPages[(pick & 15) % 10];
    SYS_FmemV6 = (pick & 0x10) ? 1 : 0;
    SYS_RefPnlType = (pick & 0x20) ? 4 : 2;
    SetupLock.lock = (pick & 0x80) ? 1 : 0;
    for (int m = 0; m < SetupMenu_Max; m++)
        SetupMenu[m].locked = (pick & 0x80) && SetupMenu[m].id == (page & 0xFFFF00FF) ? 1 : 0;
    CreatePage(0x00110000);
    CreatePage(page);
    Net_Reset();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string root = set_up();
    if (size < 1)
        return 0;
    open_page(data[0]);
    qx2fuzz::for_each_line(data, size, 1, [](const std::string &line) {
        if (!line.empty() && line[0] == 'D')
            effectmode_kfduration_core(line.c_str() + 1);
        else
            qx2fuzz::run_touch_or_line(line);
        SendMessage(MSG_TICK, 10, 0, 0, 0);
        check_state();
    });
    Net_Reset();
    return 0;
}
