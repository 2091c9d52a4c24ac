// The small operation roots' items: key-frame paths, colour correctors,
// colour backgrounds, Misc, copy/swap, default and format converters.
#include "tests/procsim/plays.h"

namespace procsim {

void add_roots_items(std::vector<SwrItem> *) {}
bool roots_play(Sim &, const Bytes &) { return false; }

} // namespace procsim
