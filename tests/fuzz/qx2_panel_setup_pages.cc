// The notification and local-message handlers of the Engineering Setup
// panel pages and the System lock pages: fuzzed lines handed to the open
// page on a software screen (notifications of any path and value, list
// touches, knob values and local buttons). Nothing may write past the
// pages' tables or leave a text unterminated; the selections stay on their
// rows. Queued command lines are dropped after each input.
//
// Input: a page byte (bits 0-3 the page, taken modulo the fifteen pages
// below; bits 4-6 the switcher model 1, 2, 64, 256, 512, 1024, taken
// modulo six; bit 7 the setup lock on with the page marked), then lines as
// qx2_page_fuzz.h reads them.
#include "qx2/pages/engsetup/buslink/buslink.h"
#include "qx2/pages/engsetup/config/panel_config.h"
#include "qx2/pages/engsetup/mainte/mainte.h"
#include "qx2/pages/engsetup/module/modbtn.h"
#include "qx2/pages/engsetup/module/transmod.h"
#include "qx2/pages/engsetup/prefs/prefs_utility.h"
#include "qx2/pages/engsetup/setuplock.h"
#include "qx2/pages/engsetup/system/sys_pages.h"
#include "qx2/pages/engsetup/xpt/xpt_assign.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "tests/fuzz/qx2_page_fuzz.h"

#include <cstdint>
#include <string>

namespace {

constexpr uint32_t kPages[15] = {
    0x73220000, // Xpt Assign
    0x73210003, // External Bus Link
    0x73240000, // Prefs/Utility
    0x73210009, // Transition Module
    0x73210013, // Fade To Black Module
    0x73210014, // DSK/FTB Module
    0x73210016, // Device Control Module
    0x73210017, // Joystick/Trackball
    0x73210000, // Panel Config
    0x73210001, // DSK Fader Assign
    0x73210007, // 10 Key Region Assign
    0x73250000, // Device Interface
    0x73270000, // Panel Maintenance
    0x73170001, // Setup Operation Lock
    0x73170002, // File Load Lock
};
constexpr int kModels[6] = {1, 2, 64, 256, 512, 1024};

std::string set_up()
{
    std::string root = qx2fuzz::make_root();
    qx2fuzz::open_screen(false);
    setupmenu_init();
    return root;
}

using qx2fuzz::check;
using qx2fuzz::terminated;

template <size_t N> void check_text(const char (&t)[N]) { check(terminated(t, N)); }

void check_state()
{
    check(XptTableBankSelect >= 0 && XptTableBankSelect < kXptBanks);
    check(XptTableAssignSelect >= 0 && XptTableAssignSelect < 15);
    for (const XptTableRec &r : XptTable) {
        check_text(r.number);
        check_text(r.bank);
        check_text(r.table);
        check_text(r.audio);
    }
    for (const BusLinkRecord &l : Buslink_LinkSt) {
        check_text(l.link);
        check_text(l.matrix);
        check_text(l.master);
        check_text(l.linked);
        check_text(l.fifth);
    }
    for (const LinkMatrixRecord &m : Buslink_Matrix) {
        check_text(m.matrix);
        check_text(m.src_start);
        check_text(m.dst_start);
        check_text(m.level);
    }
    for (const LinkTableEntry &e : Buslink_Xptassign) {
        check_text(e.number);
        check_text(e.source);
    }
    for (const NameRow *t : {Buslink_MasterBusName, Buslink_Xptsrc})
        for (int i = 0; i < 128; i++) {
            check_text(t[i].number);
            check_text(t[i].name);
        }
    for (const NameRow *t : {Buslink_SrcName, Buslink_DstName})
        for (int i = 0; i < 1024; i++) {
            check_text(t[i].number);
            check_text(t[i].name);
        }
    for (const PrefsAssignRec &p : PrefsAssign) {
        check_text(p.number);
        check_text(p.action);
        check_text(p.source);
    }
    check(PrefsAssignSelect >= 0 && PrefsAssignSelect < 16);
    for (const ModState &m : ModStates)
        for (int i = 0; i < 16; i++) {
            check_text(m.number[i]);
            check_text(m.caption[i]);
        }
    for (const auto &t : tr_bt_name)
        check_text(t);
    for (const auto &bank : PanelConfigStatus)
        for (const auto &t : bank)
            check_text(t);
    for (const auto &t : panelconfigmestatus)
        check_text(t);
    for (const auto &t : panelconfigmainsubstatus)
        check_text(t);
    for (const auto &bank : PanConDskStatus)
        for (const auto &t : bank)
            check_text(t);
    for (const auto &t : PanConDskfadStatus)
        check_text(t);
    for (const auto &r : sysfilelock::FileLoadLock)
        check(r.lock == 0 || r.lock == 1);
    const LockSel &s = sysopelock::Sel;
    check(s.max >= 0 && s.max <= 64 && (s.max == 0 || (s.sel >= 0 && s.sel < s.max)));
}

uint8_t OpenPick = 0;
bool Opened = false;

void open_page(uint8_t pick)
{
    if (Opened && pick == OpenPick)
        return;
    Opened = true;
    OpenPick = pick;
    const uint32_t page = kPages[(pick & 15) % 15];
    DevRecord &r = DEV_Swr[0];
    r.model = kModels[((pick >> 4) & 7) % 6];
    DEV_MySwr[0] = &r;
    SYS_MySwrMax = 1;
    SYS_TargetSwrType = SYS_RefSwrType = r.model;
    SYS_PnlAssign[1][0] = 1;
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
    qx2fuzz::run_page_lines(data, size, 1, check_state);
    return 0;
}
