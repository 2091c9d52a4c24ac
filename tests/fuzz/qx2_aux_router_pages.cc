// The notification and local-message handlers of the Aux Assign page and
// its router-mode pages (RTR Mode Setting, Source Table Assign, Table
// Assign, Level Button Assign), fuzzed lines handed to the open page on a
// software screen. Streamed lists of any length, with repeats and without
// "KILL", wrong field counts, numbers out of range (negative ones too) and
// long names: the row counts stay within their tables, the selections
// within their lists and every text stays terminated. Queued command lines
// are dropped after each input.
//
// Input: a page byte (bits 0-2 the page 7323.0 to 7323.4, bits 3-4 the
// model 64, 256, 512, 1024), then lines as qx2_page_fuzz.h reads them.
#include "qx2/pages/engsetup/aux/aux_assign.h"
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
    check(AuxSourceMax >= 0 && AuxSourceMax <= 256);
    check(AuxAssignSelect >= 0 && AuxAssignSelect <= 127);
    for (const AuxAssignRec &r : AuxAssign)
        check(terminated(r.number, sizeof r.number) && terminated(r.bus, sizeof r.bus) && (r.inhibit & ~1) == 0);
    for (const AuxSourceRec &r : AuxSource)
        check(terminated(r.number, sizeof r.number) && terminated(r.bus, sizeof r.bus));
    check(RtrDestMax >= 0 && RtrDestMax <= 1024);
    check(RtrAssignListSel >= 0 && RtrAssignListSel <= 127);
    check(RtrDestListSel >= 0 && RtrDestListSel <= 1023);
    check(RtrSrcTblValue >= 0 && RtrSrcTblValue <= 4);
    check(RtrKnobNum == 2 || RtrKnobNum == 3);
    for (const RtrAssignRec &r : RtrAssign)
        check(terminated(r.number, sizeof r.number) && terminated(r.dest, sizeof r.dest) &&
              terminated(r.table, sizeof r.table) && terminated(r.ss, sizeof r.ss) && r.dest_index >= -1 &&
              r.dest_index <= 1023);
    check(RtrSrcTblSelNo >= 0 && RtrSrcTblSelNo <= 4);
    for (const RtrSrcTblRec &r : RtrSrcTbl)
        check(terminated(r.xpt_shift, sizeof r.xpt_shift) && terminated(r.ex_xpt_shift, sizeof r.ex_xpt_shift));
    check(RtrSourceMax >= 0 && RtrSourceMax <= 1024);
    check(RtrSrcTblSelect >= 0 && RtrSrcTblSelect <= 4);
    check(TblAssignListSel >= 0 && TblAssignListSel <= 127);
    check(RtrSourceListSel >= 0 && RtrSourceListSel <= 1023);
    for (int i = 0; i < RtrSourceMax; i++)
        check(terminated(RtrSource[i].name, sizeof RtrSource[i].name));
    for (const auto &t : TblAssign)
        for (const TblAssignRec &r : t)
            check(terminated(r.source, sizeof r.source) && r.source_index >= -1 && r.source_index <= 1023);
    check(LblBtnAssignListSel >= 0 && LblBtnAssignListSel <= 3);
    for (const RtrLvlBtnRec &r : RtrLvlBtnAssign)
        check(r.mask >= 0 && r.mask <= 255);
}

constexpr int kModels[4] = {64, 256, 512, 1024};
uint8_t OpenPick = 0;
bool Opened = false;

void open_page(uint8_t pick)
{
    if (Opened && pick == OpenPick)
        return;
    Opened = true;
    OpenPick = pick;
    DevRecord &r = DEV_Swr[0];
    r.model = kModels[(pick >> 3) & 3];
    DEV_MySwr[0] = &r;
    SYS_MySwrMax = 1;
    SYS_TargetSwrType = SYS_RefSwrType = r.model;
    SYS_PnlAssign[1][0] = 1;
    SYS_MyPnl = 1;
    CreatePage(0x00110000);
    CreatePage(0x73230000 + (pick & 7) % 5);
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
