#include "tests/procsim/plays.h"

namespace procsim {

void add_fmem_items(std::vector<SwrItem> *) {}
bool fmem_play(Sim &, const Bytes &) { return false; }

} // namespace procsim
