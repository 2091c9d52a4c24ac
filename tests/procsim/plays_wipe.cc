#include "tests/procsim/plays.h"

namespace procsim {

void add_wipe_items(std::vector<SwrItem> *) {}

} // namespace procsim
