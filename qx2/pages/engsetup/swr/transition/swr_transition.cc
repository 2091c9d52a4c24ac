// Empty forms of the Switcher Transition section (Transition, Preset Color
// Mix, Transition Curve): every table holds only its end row and every page
// procedure does nothing, so the rows open blank until the pages are
// written.
#include "qx2/pages/engsetup/swr/transition/swr_transition.h"

#include <cstdint>

namespace {

constexpr ListDef kListEnd = {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0};
constexpr ButtonDef kButtonEnd = {0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, {}, 0, 0};
constexpr KnobDef kKnobEnd = {-1, nullptr, 0, 0, 0, nullptr, 0};

// Empty form: takes no message.
int empty_proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
// Empty form: builds nothing, removes nothing.
int empty_create(int) { return 0; }

} // namespace

// Empty form: the empty pages keep no state.
void SwrTransition_Reset() {}

const ListDef ls_engsetup_switcher_transition[] = {kListEnd};
const ButtonDef bt_engsetup_switcher_transition[] = {kButtonEnd};
const KnobDef nb_engsetup_switcher_transition_mp2[] = {kKnobEnd};
const PageProcDef pc_engsetup_switcher_transition = {empty_proc, empty_create};
const ListDef ls_engsetup_switcher_transition_presetcolormix[] = {kListEnd};
const ButtonDef bt_engsetup_switcher_transition_presetcolormix[] = {kButtonEnd};
const KnobDef nb_engsetup_switcher_transition_presetcolormix_mp2[] = {kKnobEnd};
const PageProcDef pc_engsetup_switcher_transition_presetcolormix = {empty_proc, empty_create};
const ListDef ls_engsetup_switcher_transition_transitioncurve[] = {kListEnd};
const ButtonDef bt_engsetup_switcher_transition_transitioncurve[] = {kButtonEnd};
const PageProcDef pc_engsetup_switcher_transition_transitioncurve = {empty_proc, empty_create};
