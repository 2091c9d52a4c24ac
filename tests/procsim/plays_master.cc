#include "tests/procsim/plays.h"

namespace procsim {

bool master_answer_panel(Sim &, const Bytes &) { return false; }

} // namespace procsim
