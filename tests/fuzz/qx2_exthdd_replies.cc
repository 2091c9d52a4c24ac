// The external disk's pages and the runtime's handler of their results
// while another page is shown: any notification, button, list touch,
// knob value, pane answer, typed directory name and page change, in any
// order. Nothing may read or write past the partition table or the error
// texts; the partition count stays within the table, the chosen partition
// within the count, every text terminated, every remainder 0 to 100.
// Queued command lines, panes and the background state are dropped after
// each input.
//
// Input: a mode byte (bits 0-1 the switcher count 1 or 2, bits 2-3 the
// model 0, 256, 512, 64; bits 4-5 the region states of the two switchers;
// bit 6 the page, format or backup and restore), then lines separated by
// '\n': "path#value" is a notification, "L<list>,<row>" a list touch,
// "K<knob>,<value>" a knob value, "B<path>#<value>" a local button,
// "Y<n>" the active pane answered with button n, "R<text>" a typed
// directory name, "P" another page shown, "Q" the disk's page again.
#include "qx2/framemem/file.h"
#include "qx2/framemem/framemem.h"
#include "qx2/framemem/pc_fm2_exthdd.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/sysconf.h"
#include "tests/fuzz/qx2_page_fuzz.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kPages[2] = {0x25610000, 0x25620000};
constexpr int kModels[4] = {0, 256, 512, 64};

std::string set_up()
{
    std::string root = qx2fuzz::make_root();
    qx2fuzz::open_screen(false);
    SYS_FmemV6 = 1;
    return root;
}

using qx2fuzz::check;
using qx2fuzz::terminated;

void check_state()
{
    using namespace exthdd;
    check(HDDPartitionMax >= 0 && HDDPartitionMax <= kPartitions);
    check(HDDPartitionListSel >= 0 && HDDPartitionListSel < kPartitions);
    check(HDDPartitionListSel == 0 || HDDPartitionListSel < HDDPartitionMax);
    for (const HddPartition &p : HDDPartition) {
        check(terminated(p.name, sizeof p.name) && terminated(p.directory, sizeof p.directory) &&
              terminated(p.filenum, sizeof p.filenum));
        check(p.files_main >= -1 && p.files_extended >= -1);
    }
    check(terminated(HDDModelName, sizeof HDDModelName) && terminated(HDDErrMsg, sizeof HDDErrMsg));
    check(HDDSwrMax >= 0 && HDDSwrMax <= 2);
    for (int r : HDDRemain)
        check(r >= 0 && r <= 100);
    for (int t : HDDMsgType)
        check(t >= 0 && t <= 2);
    check(HDDdev[4] == 0 || HDDdev[4] == 16 || HDDdev[4] == 32);
}

void set_mode(uint8_t pick)
{
    int count = (pick & 3) == 2 ? 2 : 1;
    for (int i = 0; i < count; i++) {
        DevRecord &d = DEV_Swr[i];
        std::snprintf(d.name, sizeof d.name, "SWR%d", i + 1);
        d.model = kModels[(pick >> 2) & 3];
        DEV_MySwr[i] = &d;
    }
    SYS_SwrMax = SYS_MySwrMax = count;
    SYS_RefSwrType = kModels[(pick >> 2) & 3];
    SYS_FmemRegMax = 100;
    SYS_StoreFree = SYS_StoreFree2 = 40;
    PaneRegion_InitID(32);
    RegionBtn[32].buttons[0].state = (pick & 0x10) ? 2 : 1;
    if (count > 1)
        RegionBtn[32].buttons[1].state = (pick & 0x20) ? ((pick & 0x10) ? 1 : 2) : 0;
}

void answer_pane(const std::string &line)
{
    int pane = Pane_GetActiveID();
    if (!pane)
        return;
    Pane_Quit(pane);
    SendMessage(LMSG_PANEQUIT, pane, std::atoi(line.c_str() + 1), 0, 0);
}

void clean_up()
{
    while (int pane = Pane_GetActiveID())
        if (Pane_Quit(pane) != 0)
            break;
    CreatePage(0x00110000);
    BkgdHDDTransfer_Set(kPages[1], 0);
    GL_Progressbar_Restore_End = 0;
    GL_ExternalHDD_Info = 0;
    Info_Reset();
    exthdd::reset();
    Net_Reset();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string root = set_up();
    if (size < 1)
        return 0;
    set_mode(data[0]);
    const uint32_t page = kPages[(data[0] >> 6) & 1];
    CreatePage(0x00110000);
    CreatePage(page);
    qx2fuzz::for_each_line(data, size, 1, [&](const std::string &l) {
        if (l.empty())
            return;
        if (l[0] == 'Y')
            answer_pane(l);
        else if (l[0] == 'R')
            exthdd::externalhdd_rename_core(l.c_str() + 1);
        else if (l == "P")
            CreatePage(0x00110000);
        else if (l == "Q")
            CreatePage(page);
        else
            qx2fuzz::run_line(l);
        SendMessage(MSG_TICK, 10, 0, 0, 0);
        check_state();
        // The send queue is emptied as the main loop would, without a link.
        Net_Reset();
    });
    clean_up();
    return 0;
}
