// The notification, touch and local-message handlers of the bank pages of
// the Prefs/Utility tab (Utility Module Assign, Key2/4 Bus Button Assign)
// and of the Menu Panel and Multi Function Module pages, fuzzed lines
// handed to the open page on a software screen. Button indexes of any
// shape (negative, past the banks, past the bank size, not numbers), value
// fields of wrong counts, bad hexadecimal page ids, long labels, the
// panel knob's steps, scroll and page-select messages and touches
// anywhere: every selection stays on its page's rows, the key bus table in
// use holds the page's rows, every text stays terminated. Queued command
// lines are dropped after each input.
//
// Input: a page byte (bits 0-2 the page: Utility Module Assign, Key2/4 Bus
// Button Assign, Menu Panel, Mode Sel, Eff Edit, Macro Edit Assign, Key2/4
// Bus again, Prefs/Utility; bit 3 the page locked; bits 4-6 the panel's
// crosspoint button count: 0, 16, 24, 32, 20, 28, 40, -3), then lines as
// qx2_page_fuzz.h reads them ("T<x>,<y>" a touch, "S<kind>,<bar>,<step>" a
// scroll-bar message).
#include "qx2/draw/window.h"
#include "qx2/pages/engsetup/prefs/bank_assign.h"
#include "qx2/pages/engsetup/prefs/prefs_utility.h"
#include "qx2/pages/engsetup/progbtn/menu_multi.h"
#include "qx2/pages/engsetup/setuplock.h"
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

std::string set_up()
{
    std::string root = qx2fuzz::make_root();
    qx2fuzz::open_screen(false);
    setupmenu_init();
    return root;
}

using qx2fuzz::check;
using qx2fuzz::terminated;

void check_rows(const BankAssignRec *rows, int count)
{
    for (int r = 0; r < count; r++) {
        const BankAssignRec &a = rows[r];
        check(a.kind >= 0 && a.kind <= 4);
        check(terminated(a.number, sizeof a.number) && terminated(a.name, sizeof a.name) &&
              terminated(a.action, sizeof a.action) && terminated(a.source, sizeof a.source));
    }
}

void check_state()
{
    check(KEY2BUSBUTTON >= 1 && KEY2BUSBUTTON <= 32);
    const int capacity = Key2BusAssign == Key2BusAssign16 ? 80 : Key2BusAssign == Key2BusAssign24 ? 120 : 160;
    check(Key2BusAssign == Key2BusAssign16 || Key2BusAssign == Key2BusAssign24 || Key2BusAssign == Key2BusAssign32);
    check(5 * KEY2BUSBUTTON <= capacity);
    check(UtlAssignSelect >= 0 && UtlAssignSelect < 96);
    check(Key2BusAssignSelect >= 0 && Key2BusAssignSelect < 5 * KEY2BUSBUTTON);
    check_rows(UtlAssign, 96);
    check_rows(Key2BusAssign16, 80);
    check_rows(Key2BusAssign24, 120);
    check_rows(Key2BusAssign32, 160);
    check(UtlGpiMode >= 0 && UtlGpiMode <= 3 && UtlGpiNo >= 0 && UtlGpiNo < 50);
    check(Btn_MenuPanel_GroupBtnSelect >= 0 && Btn_MenuPanel_GroupBtnSelect <= 4);
    check(RegBtn_MenuPanel_select >= 0 && RegBtn_MenuPanel_select < 38);
    check(Btn_MenuPanel_NoSet >= 0 && Btn_MenuPanel_NoSet < 38);
    check(Btn_MenuPanel_AssignSelect >= 0 && Btn_MenuPanel_AssignSelect < 41);
    for (const MenuPanelButton &b : Btn_MenuPanel_No)
        check(terminated(b.caption, sizeof b.caption) && terminated(b.number, sizeof b.number));
    for (const MultiState &s : MultiStates) {
        check(s.select >= 0 && s.select < 16 && s.noset >= 0 && s.noset < 16);
        check(s.page == 0 || s.page == 1);
        check(s.assign_select >= 0 && s.assign_select < 16);
        for (const auto &page : s.caption)
            for (const auto &c : page)
                check(terminated(c, sizeof c));
    }
}

constexpr uint32_t kPages[8] = {0x73240001, 0x73240002, 0x73210019, 0x73210021,
                                0x73210022, 0x73210023, 0x73240002, 0x73240000};
constexpr int kButtons[8] = {0, 16, 24, 32, 20, 28, 40, -3};
int OpenPick = -1;

void open_page(uint8_t pick)
{
    if (pick == OpenPick)
        return;
    OpenPick = pick;
    DevRecord &r = DEV_Swr[0];
    r.model = 64;
    DEV_MySwr[0] = &r;
    SYS_MySwrMax = 1;
    SYS_TargetSwrType = SYS_RefSwrType = r.model;
    SYS_PnlAssign[1][0] = 1;
    SYS_MyPnl = 1;
    SYS_PnlMFVP = 1;
    GL_XptButtonCount = kButtons[(pick >> 4) & 7];
    setupmenu_init();
    SetupLock.lock = 1;
    if (pick & 8)
        for (int i = 0; i < SetupMenu_Max; i++)
            SetupMenu[i].locked = SetupMenu[i].lockable;
    CloseWindow();
    CreatePage(0x00110000);
    CreatePage(kPages[pick & 7]);
}

void run(const std::string &line)
{
    if (!line.empty() && line[0] == 'S') {
        const char *p = line.c_str() + 1;
        const int kind = std::atoi(p);
        const char *c1 = std::strchr(p, ',');
        const int bar = c1 ? std::atoi(c1 + 1) : 0;
        const char *c2 = c1 ? std::strchr(c1 + 1, ',') : nullptr;
        const int step = c2 ? std::atoi(c2 + 1) : 0;
        SendMessage(LMSG_SBSEL, kind, bar, step, 0);
        return;
    }
    qx2fuzz::run_touch_or_line(line);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string root = set_up();
    if (size < 1)
        return 0;
    open_page(data[0]);
    qx2fuzz::for_each_line(data, size, 1, [](const std::string &line) {
        run(line);
        SendMessage(MSG_TICK, 10, 0, 0, 0);
        check_state();
    });
    Net_Reset();
    return 0;
}
