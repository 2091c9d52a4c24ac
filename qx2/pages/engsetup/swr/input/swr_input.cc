// Empty forms of the Switcher Input section (the Input page and the input
// FC Adjust page): every table holds only its end row and every page
// procedure does nothing, so the rows open blank until the pages are
// written. The shared input state is final.
#include "qx2/pages/engsetup/swr/input/swr_input.h"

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

namespace swrin {

SwitcherInputRow SwitcherInputStatus[80];
int32_t OutPortStatus[23];
int SwitcherInputNowline = 0;
int FcInputMax = 16;

// Empty form: no input is fed by a re-entry output.
int isReentry_e(int) { return 0; }

} // namespace swrin

void SwrInput_Reset()
{
    std::memset(swrin::SwitcherInputStatus, 0, sizeof swrin::SwitcherInputStatus);
    std::memset(swrin::OutPortStatus, 0, sizeof swrin::OutPortStatus);
    swrin::SwitcherInputNowline = 0;
    swrin::FcInputMax = 16;
}

const ListDef ls_engsetup_switcher_input[] = {kListEnd};
const ListDef ls_engsetup_switcher_input2[] = {kListEnd};
const ListDef ls_engsetup_switcher_input3[] = {kListEnd};
const ButtonDef bt_engsetup_switcher_input[] = {kButtonEnd};
const ButtonDef bt_engsetup_switcher_input2[] = {kButtonEnd};
const KnobDef nb_engsetup_switcher_input1[] = {kKnobEnd};
const KnobDef nb_engsetup_switcher_input2[] = {kKnobEnd};
const PageProcDef pc_engsetup_switcher_input = {empty_proc, empty_create};

const ListDef ls_engsetup_switcher_input_fcadjust[] = {kListEnd};
const ListDef ls_engsetup_switcher_input_fcadjust2[] = {kListEnd};
const ListDef ls_engsetup_switcher_input_fcadjust3[] = {kListEnd};
const ButtonDef bt_engsetup_switcher_input_fcadjust[] = {kButtonEnd};
const ButtonDef bt_engsetup_switcher_input_fcadjust2[] = {kButtonEnd};
const KnobDef nb_engsetup_switcher_input_fcadjust[] = {kKnobEnd};
const KnobDef nb_engsetup_switcher_input_fcadjust2[] = {kKnobEnd};
const KnobDef nb_engsetup_switcher_input_fcadjust3[] = {kKnobEnd};
const KnobDef nb_engsetup_switcher_input_fcadjust4[] = {kKnobEnd};
const KnobDef nb_engsetup_switcher_input_fcadjust5[] = {kKnobEnd};
const PageProcDef pc_engsetup_switcher_input_fcadjust = {empty_proc, empty_create};
