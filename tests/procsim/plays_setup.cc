// The switcher set-up items: setup items by M/E, key and number, auto load,
// board configuration and self-diagnosis.
#include "tests/procsim/plays.h"

namespace procsim {

void add_setup_items(std::vector<SwrItem> *) {}
bool setup_play(Sim &, const Bytes &) { return false; }

} // namespace procsim
