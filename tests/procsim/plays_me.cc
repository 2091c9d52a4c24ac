#include "tests/procsim/plays.h"

namespace procsim {

void add_me_items(std::vector<SwrItem> *) {}
bool me_play(Sim &, const Bytes &) { return false; }

} // namespace procsim
