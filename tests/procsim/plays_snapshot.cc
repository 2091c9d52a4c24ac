#include "tests/procsim/plays.h"

namespace procsim {

void add_snapshot_items(std::vector<SwrItem> *) {}
bool snapshot_play(Sim &, const Bytes &) { return false; }

} // namespace procsim

namespace procsim {

bool snapshot_answer_panel(Sim &, const Bytes &) { return false; }

} // namespace procsim
