// What the tests ask of the play of the DCU items and test fires.
#pragma once

#include "tests/procsim/procsim.h"

namespace procsim {

// The test fires the simulator has received: of the panel's DCU GPI
// outputs (panel true) or of the switchers' GPI outputs.
int setup_dcu_testfires(const Sim &sim, bool panel);

} // namespace procsim
