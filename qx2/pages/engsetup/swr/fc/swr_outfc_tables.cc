// Lists and knobs of the output FC Adjust page; its buttons are the input
// page's tables without the converter on/off (swr_outfc.h).
#include "qx2/pages/engsetup/swr/fc/swr_outfc.h"

namespace {
constexpr ListDef kListEnd = {};
constexpr KnobDef kKnobEnd = {-1, nullptr, 0, 0, 0, nullptr, 0};

} // namespace

// Five rows of FC outputs below the view selectors (y 76-116).
const ListDef ls_engsetup_switcher_output_fcadjust[] = {
    {.id = 1, .columns = 7, .rows = 5, .x = 100, .y = 120,
     .caption = {"FC Output", "Output", "Conversion", "Motion", "Aspect", "EC Pos", "LB Pos"},
     .width = {80, 100, 90, 60, 90, 65, 65}, .single = 1, .scroll_top = 120, .scroll_bottom = 252},
    kListEnd,
};
const ListDef ls_engsetup_switcher_output_fcadjust2[] = {
    {.id = 1, .columns = 8, .rows = 5, .x = 100, .y = 120,
     .caption = {"FC Output", "Output", "Detail", "Limiter", "Crisp", "Level", "Freq", "H/V"},
     .width = {80, 100, 65, 65, 65, 65, 55, 55}, .single = 1, .scroll_top = 120, .scroll_bottom = 252},
    kListEnd,
};
const ListDef ls_engsetup_switcher_output_fcadjust3[] = {
    {.id = 1, .columns = 6, .rows = 5, .x = 100, .y = 120,
     .caption = {"FC Output", "Output", "", "", "Aspect", "EC Pos"}, .width = {80, 110, 90, 90, 90, 90},
     .single = 1, .scroll_top = 120, .scroll_bottom = 252},
    kListEnd,
};

// Knob sets 1-5; the FC Output knob's range (1 to the number of FC
// outputs) and the positions' ranges are set by the page.
const KnobDef nb_engsetup_switcher_output_fcadjust[] = {
    {1, "FC Output", 16, 1, 4, "Panel@Common@Knob0", 0},
    kKnobEnd,
};
const KnobDef nb_engsetup_switcher_output_fcadjust2[] = {
    {1, "FC Output", 16, 1, 4, "Panel@Common@Knob0", 0},
    {2, "Motion\nSelect", 16, 1, 3, "Panel@Common@Knob1", 0},
    kKnobEnd,
};
const KnobDef nb_engsetup_switcher_output_fcadjust3[] = {
    {1, "FC Output", 16, 1, 4, "Panel@Common@Knob0", 0},
    {2, "EC Position", 16, -240, 240, "Panel@Common@Knob1", 0},
    kKnobEnd,
};
const KnobDef nb_engsetup_switcher_output_fcadjust4[] = {
    {1, "FC Output", 16, 1, 4, "Panel@Common@Knob0", 0},
    {2, "LB Position", 16, -36, 36, "Panel@Common@Knob1", 0},
    kKnobEnd,
};
const KnobDef nb_engsetup_switcher_output_fcadjust5[] = {
    {1, "FC Output", 16, 1, 4, "Panel@Common@Knob0", 0},
    {2, "Detail Gain", 16, 0, 127, "Panel@Common@Knob1", 0},
    {3, "Limiter", 16, 0, 63, "Panel@Common@Knob2", 0},
    {4, "Crisp", 16, 0, 15, "Panel@Common@Knob3", 0},
    {5, "Level\nDepend", 16, 0, 15, "Panel@Common@Knob4", 0},
    {17, "FC Output", 16, 1, 4, "Panel@Common@Knob0", 0},
    {18, "Frequency", 16, 0, 3, "Panel@Common@Knob1", 0},
    {19, "H/V Ratio", 16, 0, 7, "Panel@Common@Knob2", 0},
    kKnobEnd,
};
