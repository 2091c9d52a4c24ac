// The panel plays of the effect registers, the SRAM setup data and the
// device, router and assignment items: one entry from Sim::answer_panel.
#include "tests/procsim/plays_panel_data.h"

namespace procsim {

bool panel_data_answer_panel(Sim &sim, const Bytes &msg)
{
    return sram_answer(sim, msg) || effect_answer(sim, msg) || panel_answer(sim, msg) ||
           panel_setup_bytes_answer(sim, msg);
}

} // namespace procsim
