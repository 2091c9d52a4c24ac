// The clip events of the snapshot user regions.
#include "tests/procsim/plays.h"

namespace procsim {

bool clipevent_play(Sim &, const Bytes &) { return false; }

} // namespace procsim
