// The notification and local-message handlers of the Device Interface pages
// after GPI Input: the H/L Set pages (plain and format converter), GPI
// Output and DCU Serial Port Assign, fuzzed lines handed to the open page
// on a software screen. Port and converter values of any shape, ports and
// indexes out of range (negative ones too), DCU trees with wrong field
// counts and long texts: every stored port keeps a trigger 0-4 or 255, the
// list counts and cursors stay within their tables and every text stays
// terminated. Queued command lines are dropped after each input.
//
// Input: a page byte (bits 0-1 the page: H/L Set, H/L Set of the
// converters, GPI Output, DCU Serial Port Assign; bits 2-3 the model 64,
// 256, 512, 1024; bits 4-6 the GPI Input port under the cursor; bit 7 the
// second converter board), then lines as qx2_page_fuzz.h reads them.
#include "qx2/pages/engsetup/devif/devif_pages.h"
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

bool in_table(const GpiOutputActionRow *row, const GpiOutputActionRow *table)
{
    for (const GpiOutputActionRow *r = table; r && r->kind != -1; r++)
        if (r == row)
            return true;
    return false;
}

void check_state()
{
    for (const GpiInputPort &p : PnlGpiIn) {
        check(p.trigger <= 4 || p.trigger == GPI_TRIG_NONE);
        check(terminated(p.name, sizeof p.name) && terminated(p.number, sizeof p.number));
    }
    check(PnlGpiInHLActNum >= 0 && PnlGpiInHLActNum <= 21);
    for (int i = 0; i < PnlGpiInHLActNum; i++)
        check(PnlGpiInHLList4[i].row != nullptr);
    for (const GpiOutputPort &p : PnlGpiOut) {
        check(p.trigger <= 4 || p.trigger == 255);
        check(!p.row || in_table(p.row, p.table));
        check(terminated(p.name, sizeof p.name) && terminated(p.pulse, sizeof p.pulse));
    }
    check(!TmpPnlGpiOut.row || TmpPnlGpiOut.row->kind != -1);
    check(DcuSerial_NowPortCount >= 0 && DcuSerial_NowPortCount <= 60);
    check(DcuSerial_NowListNo >= 0 && (DcuSerial_NowListNo < DcuSerial_NowPortCount || DcuSerial_NowListNo == 0));
    check(DcuSerial_NowFileList >= 0 && DcuSerial_NowFileList <= 11);
    for (const auto &dcu : DCUSerialPortInfo)
        for (const DcuPortInfo &i : dcu)
            check(terminated(i.devtype, sizeof i.devtype) && terminated(i.name, sizeof i.name) &&
                  terminated(i.panel, sizeof i.panel) && terminated(i.assign, sizeof i.assign) &&
                  terminated(i.editor, sizeof i.editor) && terminated(i.filelist, sizeof i.filelist));
    for (const DcuPortEntry &e : DCUSerialPort)
        check(e.dcu >= -1 && e.dcu <= 1 && e.port >= -1 && e.port <= 29 && terminated(e.assign, sizeof e.assign) &&
              terminated(e.filelist, sizeof e.filelist) && terminated(e.editor, sizeof e.editor));
}

constexpr int kModels[4] = {64, 256, 512, 1024};
constexpr uint32_t kPages[4] = {0x73250002, 0x73250102, 0x73250003, 0x73250004};
uint8_t OpenPick = 0;
bool Opened = false;

void open_page(uint8_t pick)
{
    if (Opened && pick == OpenPick)
        return;
    Opened = true;
    OpenPick = pick;
    DevRecord &r = DEV_Swr[0];
    r.model = kModels[(pick >> 2) & 3];
    DEV_MySwr[0] = &r;
    SYS_MySwrMax = 1;
    SYS_TargetSwrType = SYS_RefSwrType = r.model;
    SYS_PnlAssign[1][0] = 1;
    SYS_MyPnl = 1;
    FCBoardExist[1] = (pick & 0x80) ? 1 : 0;
    CreatePage(0x00110000);
    CreatePage(0x73250001);
    PnlGpiInNowLine1 = (pick >> 4) & 7;
    uint32_t page = kPages[pick & 3];
    if (page == 0x73250102 && r.model == 256)
        page = 0x73250202;
    CreatePage(page);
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
