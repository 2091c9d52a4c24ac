// Empty forms of the Switcher Output section (the Output page and Output
// Assign): every table holds only its end row and every page procedure does
// nothing, so the rows open blank until the pages are written. The shared
// output and source tables are final.
#include "qx2/pages/engsetup/swr/output/swr_output.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr ListDef kListEnd = {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0};
constexpr ButtonDef kButtonEnd = {0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, {}, 0, 0};
constexpr KnobDef kKnobEnd = {-1, nullptr, 0, 0, 0, nullptr, 0};

// Empty form: takes no message.
int empty_proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
// Empty form: builds nothing, removes nothing.
int empty_create(int) { return 0; }

} // namespace

namespace swrout {

OutAssignRow OutAssign[48];
OutSourceEntry OutSource[2][256];
int OutSourceMax[2];
int OutClass = 0, OutAssignSelect = 0;
int FCOutSelect[4] = {-1, -1, -1, -1};

} // namespace swrout

void SwrOutput_Reset()
{
    std::memset(swrout::OutAssign, 0, sizeof swrout::OutAssign);
    std::memset(swrout::OutSource, 0, sizeof swrout::OutSource);
    swrout::OutSourceMax[0] = swrout::OutSourceMax[1] = 0;
    swrout::OutClass = swrout::OutAssignSelect = 0;
    for (int &v : swrout::FCOutSelect)
        v = -1;
}

const ListDef ls_engsetup_switcher_output[] = {kListEnd};
const ListDef ls_engsetup_switcher_output2[] = {kListEnd};
const ListDef ls_engsetup_switcher_output3[] = {kListEnd};
const ButtonDef bt_engsetup_switcher_output[] = {kButtonEnd};
const ButtonDef bt_engsetup_switcher_output2[] = {kButtonEnd};
const KnobDef nb_engsetup_switcher_output[] = {kKnobEnd};
const KnobDef nb_engsetup_switcher_output2[] = {kKnobEnd};
const PageProcDef pc_engsetup_switcher_output = {empty_proc, empty_create};

const ListDef ls_engsetup_switcher_output_assign[] = {kListEnd};
const ListDef ls_engsetup_switcher_output_assign2[] = {kListEnd};
const ListDef ls_engsetup_switcher_output_assign3[] = {kListEnd};
const ButtonDef bt_engsetup_switcher_output_assign[] = {kButtonEnd};
const ButtonDef bt_engsetup_switcher_output_assign2[] = {kButtonEnd};
const ButtonDef bt_engsetup_switcher_output_assign3[] = {kButtonEnd};
const KnobDef nb_engsetup_switcher_output_assign[] = {kKnobEnd};
const PageProcDef pc_engsetup_switcher_output_assign = {empty_proc, empty_create};
