// The notification, list, knob and button handlers of the 3D Input Link
// and FM Output Link pages: every input is handed to both pages in turn on
// a software screen. Nothing may read or write past the pairing tables,
// the link table, the rows shown or the FM rows; the selections stay
// inside the rows shown, every text terminated. Queued command lines are
// dropped after each input.
//
// Input: a mode byte (bit 0 3D mode, bit 1 SYS_ConnectorPair, bit 2 a
// known reference switcher, bit 3 the screen saver running), then lines
// separated by '\n': "path#value" is a notification, "L<list>,<row>" a
// list touch, "K<knob>,<value>" a knob value, "B<path>#<value>" a local
// button.
#include "qx2/pages/engsetup/swr/config/swr_config.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/sysconf.h"
#include "tests/fuzz/qx2_page_fuzz.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::string set_up()
{
    std::string root = qx2fuzz::make_root();
    qx2fuzz::open_screen(false);
    setupmenu_init();
    SwrPages_Reset();
    return root;
}

using qx2fuzz::check;
using qx2fuzz::terminated;

void check_state()
{
    using namespace swr3d;
    for (const auto *t : {SwiTriDCnf_InputLink_OffTBL, SwiTriDCnf_InputLink_OnTBL, SwiTriDCnf_InputLink_On_1_2Mode_TBL}) {
        for (int i = 0; i < kLinks; i++) {
            check(t[i].link == i + 1);
            check(t[i].lsrc >= 1 && t[i].lsrc <= kLinks && t[i].rsrc >= 1 && t[i].rsrc <= kLinks);
            check(terminated(t[i].lname, sizeof t[i].lname) && terminated(t[i].rname, sizeof t[i].rname));
        }
        check(t[kLinks].link == -1);
    }
    for (int i = 0; i < kLinks; i++) {
        const InputLinkRow &r = SwiTriDCnf_InputLink_ListTBL[i];
        check(r.link == i + 1);
        check(terminated(r.lname, sizeof r.lname) && terminated(r.rname, sizeof r.rname));
        check(terminated(r.lnum, sizeof r.lnum) && terminated(r.rnum, sizeof r.rnum));
        check((r.link3d == 0 || r.link3d == 1) && (r.exchange == 0 || r.exchange == 1));
    }
    check(SwiTriDCnf_InputLink_MAX >= 0 && SwiTriDCnf_InputLink_MAX <= kLinks);
    for (int i = 0; i < SwiTriDCnf_InputLink_MAX; i++)
        check(SwiTriDCnf_InputLink_RealTBL[i].index >= 0 && SwiTriDCnf_InputLink_RealTBL[i].index < kLinks);
    check(SwiTriDCnf_InputLink_ListNum >= 1 && SwiTriDCnf_InputLink_ListSel >= 0);
    check(SwiTriDCnf_InputLink_MAX == 0 ||
          SwiTriDCnf_InputLink_ListSel + SwiTriDCnf_InputLink_ListNum <= SwiTriDCnf_InputLink_MAX);
    check(SwiTriDCnf_FmOutLink_ListNum >= 1 && SwiTriDCnf_FmOutLink_ListSel >= 0 &&
          SwiTriDCnf_FmOutLink_ListSel + SwiTriDCnf_FmOutLink_ListNum <= 8);
    for (const FmOutLinkRow &r : SwiTriDCnfFmOutLinkTbl) {
        check(r.link >= 1 && r.link <= 8 && r.status >= 0 && r.status <= 2);
        check(terminated(r.left, sizeof r.left) && terminated(r.right, sizeof r.right));
    }
}

constexpr uint32_t kPages[2] = {0x73310010, 0x73310012};

void set_mode(uint8_t pick)
{
    DevRecord &r = DEV_Swr[0];
    r.model = 64;
    DEV_MySwr[0] = &r;
    SYS_MySwrMax = 1;
    SYS_TargetSwrType = 64;
    SYS_RefSwrType = (pick & 4) ? 64 : 0;
    SYS_3DMode = pick & 1;
    SYS_ConnectorPair = (pick >> 1) & 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string root = set_up();
    if (size < 1)
        return 0;
    swr3d::swr3d_reset();
    set_mode(data[0]);
    std::vector<std::string> lines;
    qx2fuzz::for_each_line(data, size, 1, [&](const std::string &l) { lines.push_back(l); });
    for (uint32_t page : kPages) {
        GL_ScreenSaver_Now = 0;
        CreatePage(0x00110000);
        CreatePage(page);
        GL_ScreenSaver_Now = (data[0] >> 3) & 1;
        for (const std::string &l : lines) {
            qx2fuzz::run_line(l);
            SendMessage(MSG_TICK, 10, 0, 0, 0);
            check_state();
        }
        GL_ScreenSaver_Now = 0;
        Net_Reset();
    }
    return 0;
}
