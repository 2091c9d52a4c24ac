// The switcher set-up items the simulator plays: what tests set in them and
// the switcher's own notifications they make it send.
#pragma once

#include "tests/procsim/procsim.h"

namespace procsim {

// The switcher's auto-load notifications, sent by switcher unit (1, 2) on
// the processor link: the data-exist question ([0x20][0x10][0x0B][value])
// or the start state ([0x20][0x10][0x0C][value]).
bool setup_autoload_notify(Sim &sim, int unit, bool exist, uint8_t value);
// The value bytes of a set-up item the play keeps (address from the
// region byte, cmd1 without the write bit, cmd2 and the index bytes);
// empty when it never held one.
Bytes setup_value(Sim &sim, int unit, const Bytes &address);
// Sets a played set-up item of switcher unit (address as setup_value
// names it) and reports it on the processor link, as the switcher reports
// an operator's change; false when unit names no switcher or the link is
// down.
bool setup_report(Sim &sim, int unit, const Bytes &address, const Bytes &value);
// Sets a self-diagnosis item of switcher unit: group, sub-item and the data
// its answer carries after the sub-item.
void setup_set_selfdiag(Sim &sim, int unit, uint8_t group, uint8_t sub, const Bytes &data);

} // namespace procsim
