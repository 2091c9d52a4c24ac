// The panel's shotbox registers.
#include "tests/procsim/plays.h"

namespace procsim {

bool shotbox_answer_panel(Sim &, const Bytes &) { return false; }

} // namespace procsim
