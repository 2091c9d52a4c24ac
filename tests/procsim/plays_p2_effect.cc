// The panel's effect registers, temporary durations and macro attachments:
// not played yet, every message is left to the other answers.
#include "tests/procsim/plays_p2.h"

namespace procsim {

bool p2_effect_answer(Sim &, const Bytes &) { return false; }

} // namespace procsim
