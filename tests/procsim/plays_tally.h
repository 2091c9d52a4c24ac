// The tally setup items and the switchers' link items the simulator plays.
#pragma once

#include "tests/procsim/procsim.h"

namespace procsim {

// Sends a report of tally setup item cmd (panel area 0x0C) with data on
// the panel link, as the panel does when an item changes, and keeps the
// data for later reads.
bool setup_tally_report(Sim &sim, uint16_t cmd, const Bytes &data);

// How many writes of tally setup item cmd the panel has taken.
int setup_tally_writes(Sim &sim, uint16_t cmd);

} // namespace procsim
