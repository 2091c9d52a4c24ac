// Panel Config, external bus link and crosspoint assignment items the simulator plays.
#pragma once

#include "tests/procsim/procsim.h"

#include <string>

namespace procsim {

// The switcher's report of a crosspoint source name (unit 1 or 2, switcher
// signal number and class, name bytes as given, padded to 16 with NUL) on
// the processor link, as the switcher sends it after a change; the name is
// stored for later reads.
bool setup_report_xpt_name(Sim &sim, int unit, uint16_t signal, uint8_t cls, const std::string &name);

// The external link bus entry the panel holds for link 1-64 (matrix,
// master bus, linked destination, link table), empty when none was written.
Bytes setup_extlink_bus(Sim &sim, int link);

} // namespace procsim
