// The simulator's play of the switcher configuration, input and output set-up items.
// Nothing is played yet: the plain item store answers these messages.
#include "tests/procsim/plays.h"

namespace procsim {

bool setup_swr_play(Sim &, const Bytes &) { return false; }

bool setup_swr_answer_panel(Sim &, const Bytes &) { return false; }

} // namespace procsim
