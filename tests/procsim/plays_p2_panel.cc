// The panel's device, router and assignment items: not played yet, every
// message is left to the other answers.
#include "tests/procsim/plays_p2.h"

namespace procsim {

bool p2_panel_answer(Sim &, const Bytes &) { return false; }

} // namespace procsim
