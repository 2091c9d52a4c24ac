// The notification and local-message handlers of the Aux Bus monitor page
// (the aux bus list lines and the parameter lines of each bus) and of the
// format converter copy page (the source, output assignment, converter
// output, format and crosspoint input lines): fuzzed lines handed to the
// open page on a software screen. Nothing may read or write past the bus,
// display-row, assignment or source tables; counts, blocks and the current
// bus must stay within their ranges. Queued command lines are dropped
// after each input.
//
// Input: a page byte (bit 0: 0 Aux Bus, 1 format converter copy; bits 1-2
// the model 64, 128, 256, 64; bit 3 frame delay; bit 4 converter board 1,
// bit 5 board 2; bit 6 Multi Program 2 on every bank), then lines
// separated by '\n': "path#value" is a notification, "L<list>,<row>" a
// list touch, "K<knob>,<value>" a knob value, "B<path>#<value>" a local
// button.
#include "qx2/pages/operation/pc_auxmon.h"
#include "qx2/pages/operation/pc_copy_fc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "tests/fuzz/qx2_page_fuzz.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

namespace {

std::string set_up()
{
    std::string root = qx2fuzz::make_root();
    qx2fuzz::open_screen(false);
    return root;
}

using qx2fuzz::check;
using qx2fuzz::terminated;

void check_state()
{
    check(AuxAuxNowline >= 0 && AuxAuxNowline < AuxAuxBuses);
    for (const auto &row : AuxAuxStatus)
        for (const auto &field : row)
            check(terminated(field, sizeof field));
    check(FC_Copy == 0 || FC_Copy == 1);
    check(FC_OutSourceMax[0] >= 0 && FC_OutSourceMax[0] <= FC_SourceRows);
    check(FC_OutSourceMax[1] >= 0 && FC_OutSourceMax[1] <= FC_SourceRows);
    for (int b : FC_OutAssign_Button)
        check(b >= 15 && b <= 22);
    check(FC_ListIrregular >= -1 && FC_ListIrregular <= 1);
    if (CopyMax > 0) {
        check(FC_ListNum >= 1 && FC_ListNum <= CopyMax);
        check(FC_ListSel1 >= 0 && FC_ListSel1 + FC_ListNum <= CopyMax);
        check(FC_ListSel2 >= 0 && FC_ListSel2 + FC_ListNum <= CopyMax);
    }
    for (const FcOutAssignRow &a : FC_OutAssign)
        check(terminated(a.code, sizeof a.code) && (a.table == 0 || a.table == 1));
    for (const auto &table : FC_OutSource)
        for (const FcSourceRow &s : table)
            check(terminated(s.code, sizeof s.code) && terminated(s.name, sizeof s.name));
    for (const auto *rows : {FC_SwitcherInputStatus, FC_SwitcherOutputStatus, FC_Selct_list_name}) {
        const int n = rows == FC_SwitcherInputStatus ? 16 : rows == FC_SwitcherOutputStatus ? 4 : 8;
        for (int i = 0; i < n; i++)
            check(terminated(rows[i].number, sizeof rows[i].number) && terminated(rows[i].name, sizeof rows[i].name));
    }
}

constexpr int kModels[4] = {64, 128, 256, 64};

uint8_t OpenPick = 0xFF;

void open_page(uint8_t pick)
{
    if (pick == OpenPick)
        return;
    OpenPick = pick;
    DevRecord &r = DEV_Swr[0];
    ktr_strncpy(r.name, "SWR1", sizeof r.name);
    r.model = kModels[(pick >> 1) & 3];
    DEV_MySwr[0] = &r;
    SYS_MySwrMax = 1;
    SYS_TargetSwrType = SYS_RefSwrType = r.model;
    SYS_FrameDelayMode = (pick & 0x08) ? 1 : 0;
    FCBoardExist[0] = OutBoardExist[0] = (pick & 0x10) ? 1 : 0;
    FCBoardExist[1] = OutBoardExist[1] = (pick & 0x20) ? 1 : 0;
    for (int &m : multiprogram2_me)
        m = (pick & 0x40) ? 1 : 0;
    CreatePage(0x00110000);
    CreatePage((pick & 1) ? 0x31210000 : 0x23110000);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string root = set_up();
    if (size < 1)
        return 0;
    open_page(data[0]);
    qx2fuzz::for_each_line(data, size, 1, [](const std::string &line) {
        qx2fuzz::run_line(line);
        SendMessage(MSG_TICK, 10, 0, 0, 0);
        check_state();
    });
    Net_Reset();
    return 0;
}
