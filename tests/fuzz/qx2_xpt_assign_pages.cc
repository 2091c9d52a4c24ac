// The notification and local-message handlers of the Xpt Assign sub pages
// (Table Button Assign, Main,V/K Pair Assign, Src Name/LCD Color, Table
// Copy, Name Export, Side Flags Button Assign, Mixer Xpt Assign), fuzzed
// lines handed to the open page on a software screen. Pair, source, button,
// inhibit, shift-mode, output-assign and mixer values of any shape, numbers
// out of range (negative ones too) and long texts: every selection stays
// within its table, every stored source number stays 0-128, every text
// stays terminated. Queued command lines are dropped after each input.
//
// Input: a page byte (bits 0-2 the page: 7322.1, .5, .6, .8, .9, .10, .11,
// .1 again; bit 3 3D mode; bit 4 connector pair 1; bit 5 single-processor
// dual link; bits 6-7 the model 64, 256, 512, 1024), then lines as
// qx2_page_fuzz.h reads them.
#include "qx2/pages/engsetup/xpt/xpt_main.h"
#include "qx2/pages/engsetup/xpt/xpt_pages.h"
#include "qx2/pages/engsetup/xpt/xpt_sub.h"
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

bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }

void check_state()
{
    check(in(XptAssignSelect, 1, 128) && in(XptSourceSelect, 1, 128) && in(SubXptAssignSelect, 0, 128));
    check(in(SubXptTableNo, 1, 14) && in(XptSourceNum, 1, 128));
    check(in(SubTableSrcSelect, 0, 14) && in(SubTableDstSelect, 0, 13) && in(MixerXptNoSelect, 0, 256));
    check(in(StationID, 0, 255) && terminated(statidbuf, sizeof statidbuf));
    check(terminated(TableName, sizeof TableName) && terminated(SubAssignInhibitCmd, sizeof SubAssignInhibitCmd));
    for (int p = 0; p <= kXptPairs; p++) {
        const XptAssignRec &a = XptAssign[p];
        check(in(a.video_src, 0, 128) && in(a.key_src, 0, 128) && in(a.mixer_xpt, -1, 255));
        check(terminated(a.pair, sizeof a.pair) && terminated(a.video, sizeof a.video) &&
              terminated(a.key, sizeof a.key) && terminated(a.mixer, sizeof a.mixer));
        const XptSourceRec &s = XptSource[p];
        check(terminated(s.number, sizeof s.number) && terminated(s.source, sizeof s.source) &&
              terminated(s.name, sizeof s.name) && terminated(s.colour, sizeof s.colour));
        check(in(s.exchange, -1, 1));
        for (const auto &table : SubXptAssign)
            check(in(table[p].pair_no, 0, 128) && terminated(table[p].button, sizeof table[p].button) &&
                  terminated(table[p].pair, sizeof table[p].pair));
    }
}

constexpr int kModels[4] = {64, 256, 512, 1024};
constexpr uint32_t kPages[8] = {0x73220001, 0x73220005, 0x73220006, 0x73220008,
                                0x73220009, 0x73220010, 0x73220011, 0x73220001};
uint8_t OpenPick = 0;
bool Opened = false;

void open_page(uint8_t pick)
{
    if (Opened && pick == OpenPick)
        return;
    Opened = true;
    OpenPick = pick;
    DevRecord &r = DEV_Swr[0];
    r.model = kModels[(pick >> 6) & 3];
    r.funclist[26] = 0;
    DEV_MySwr[0] = &r;
    SYS_MySwrMax = 1;
    SYS_TargetSwrType = SYS_RefSwrType = r.model;
    SYS_3DMode = (pick & 0x08) ? 1 : 0;
    SYS_ConnectorPair = (pick & 0x10) ? 1 : 0;
    SYS_RefSwrActiveLine = SYS_RefPnlActiveLine = (pick & 0x20) ? 6 : 0;
    CreatePage(0x00110000);
    CreatePage(0x73220000);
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
