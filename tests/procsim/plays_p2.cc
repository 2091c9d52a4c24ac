// The panel plays of the effect registers, the SRAM setup data and the
// device, router and assignment items: one entry from Sim::answer_panel.
#include "tests/procsim/plays_p2.h"

namespace procsim {

bool p2_answer_panel(Sim &sim, const Bytes &msg)
{
    return p2_sram_answer(sim, msg) || p2_effect_answer(sim, msg) || p2_panel_answer(sim, msg);
}

} // namespace procsim
