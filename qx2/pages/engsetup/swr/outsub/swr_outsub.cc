// Empty forms of the Output sub pages (Video Clip, V Blank / Through, Safe
// Title): every table holds only its end row and every page procedure does
// nothing, so the rows open blank until the pages are written.
#include "qx2/pages/engsetup/swr/outsub/swr_outsub.h"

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
void SwrOutsub_Reset() {}

const ListDef ls_engsetup_switcher_output_videoclip[] = {kListEnd};
const ButtonDef bt_engsetup_switcher_output_videoclip[] = {kButtonEnd};
const KnobDef nb_engsetup_switcher_output_videoclip[] = {kKnobEnd};
const KnobDef nb_engsetup_switcher_output_videoclip2[] = {kKnobEnd};
const PageProcDef pc_engsetup_switcher_output_videoclip = {empty_proc, empty_create};
const ListDef ls_engsetup_switcher_output_vblank[] = {kListEnd};
const ButtonDef bt_engsetup_switcher_output_vblank[] = {kButtonEnd};
const KnobDef nb_engsetup_switcher_output_vblank_no[] = {kKnobEnd};
const KnobDef nb_engsetup_switcher_output_vblank[] = {kKnobEnd};
const PageProcDef pc_engsetup_switcher_output_vblank = {empty_proc, empty_create};
const ListDef ls_engsetup_switcher_output_safetitle[] = {kListEnd};
const ListDef ls_engsetup_switcher_output_safetitle2[] = {kListEnd};
const ButtonDef bt_engsetup_switcher_output_safetitle[] = {kButtonEnd};
const ButtonDef bt_engsetup_switcher_output_safetitle2[] = {kButtonEnd};
const KnobDef nb_engsetup_switcher_output_safetitle[] = {kKnobEnd};
const KnobDef nb_engsetup_switcher_output_safetitle_box1[] = {kKnobEnd};
const KnobDef nb_engsetup_switcher_output_safetitle_box2[] = {kKnobEnd};
const PageProcDef pc_engsetup_switcher_output_safetitle = {empty_proc, empty_create};
