// The notification, touch and local-message handlers of the module pages
// reached from Panel Config and Link/Program Button: MP2 Main/Sub Assign,
// Compact Key Module Assign, Compact Key Transition Module, Xpt Module and
// Vorla Pad Module, fuzzed lines handed to the open page on a software
// screen. Unit, module, key and bank fields of any shape (negative, past
// the tables, hex), pair values with wrong field counts and long texts,
// touches anywhere: the module counts stay 0-8, the banks 0-4, every
// selection on its table, every caption and row text terminated. Queued
// command lines are dropped after each input.
//
// Input: a page byte (bits 0-2 the page: MP2 Main/Sub Assign, Compact Key
// Module Assign, Compact Key Transition Module, Xpt Module, Vorla Pad
// Module; bit 3 the page locked), then lines as qx2_page_fuzz.h reads them
// ("T<x>,<y>" a touch).
#include "qx2/pages/engsetup/config/compact_keytrans.h"
#include "qx2/pages/engsetup/config/mp2_compact_key.h"
#include "qx2/pages/engsetup/config/vorla_xpt_module.h"
#include "qx2/pages/engsetup/setuplock.h"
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
    using namespace cpkey;
    for (const auto &c : CpTransBtnData)
        check(terminated(c, sizeof c));
    for (int a : CpTransBtnAssign)
        check(a >= 0 && a <= 4);
    for (int n : CpTranslineCnt)
        check(n >= 0 && n <= 8);
    check(select_btn >= 0 && select_btn < 28);
    check(change_btn == 255 || (change_btn >= 0 && change_btn < 28));
    check(now_posi == 0 || now_posi == 1);
    for (const auto &row : PanelConfigStatus)
        for (const auto &cell : row)
            check(terminated(cell, sizeof cell));
    for (const auto &s : panelconfigmestatus)
        check(terminated(s, sizeof s));
    for (const auto &s : panelconfigmainsubstatus)
        check(terminated(s, sizeof s));
    check(PanelConfigNowline >= 1 && PanelConfigNowline <= 4);
    check(Compact_BankSelect_BtnSel >= 0 && Compact_BankSelect_BtnSel < 7);
    check(Compact_ModuleSelect_BtnSel >= 0 && Compact_ModuleSelect_BtnSel < 4);
    check(Compact_KeyTrans_BtnSel >= 0 && Compact_KeyTrans_BtnSel < 8);
    check(Compact_KeyTrans_ListSel >= 0 && Compact_KeyTrans_ListSel < 5);
    for (const CompactBankBtn &b : Compact_BankSelect_BtnNo)
        check(terminated(b.bank, sizeof b.bank) && terminated(b.side, sizeof b.side));
    for (const auto &module : Compact_KeyTrans_BtnNo)
        for (const CompactBtn &k : module)
            check(terminated(k.caption, sizeof k.caption) && terminated(k.number, sizeof k.number));
    check(XptModSelect >= 0 && XptModSelect < 4);
    for (const XptModRow &r : XptMod)
        check(terminated(r.value, sizeof r.value));
}

constexpr uint32_t kPages[8] = {0x73210011, 0x73210015, 0x73210025, 0x73210012,
                                0x73210010, 0x73210011, 0x73210015, 0x73210025};
int OpenPick = -1;

void open_page(uint8_t pick)
{
    if ((pick & 15) == OpenPick)
        return;
    OpenPick = pick & 15;
    DevRecord &r = DEV_Swr[0];
    r.model = 64;
    DEV_MySwr[0] = &r;
    SYS_MySwrMax = 1;
    SYS_TargetSwrType = SYS_RefSwrType = r.model;
    SYS_PnlAssign[1][0] = 1;
    SYS_MyPnl = 1;
    setupmenu_init();
    SetupLock.lock = 1;
    if (pick & 8)
        for (int i = 0; i < SetupMenu_Max; i++)
            SetupMenu[i].locked = SetupMenu[i].lockable;
    CreatePage(0x00110000);
    CreatePage(kPages[pick & 7]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string root = set_up();
    if (size < 1)
        return 0;
    open_page(data[0]);
    qx2fuzz::run_touch_lines(data, size, 1, check_state);
    Net_Reset();
    return 0;
}
