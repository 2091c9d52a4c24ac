// System Config, Start Up, Initialize and Install items the simulator plays for the Engineering Setup tree.
//
// Panel, area 0x0A: the start-up items (commands 1-5), the System
// Operation Mode (7), System Config (8, keyed by panel and device) and the
// master panels (9-11) are stored and echoed as the panel's report; the
// execute, define and initialize commands (12-14) are recorded. Area 0x0B
// command 3: the version texts by index. Switchers, area 0x20 / cmd1 0x10:
// the start-up items (cmd2 0-5) and the unit configuration (0x20, 0x21,
// 16-bit) are stored and echoed; the function list (0x11) is answered with
// the list a test set.
#pragma once

#include "tests/procsim/procsim.h"

#include <string>

namespace procsim {

// The 32-byte function list switcher unit (1, 2) answers from now on.
void setup_set_function_list(Sim &sim, int unit, const Bytes &list);
// The version text the panel answers for index idx of area 0x0B command 3.
void setup_set_version(Sim &sim, uint8_t idx, const std::string &text);
// The panel's stored System Config value of (panel, device); -1 for none.
int setup_sysconfig(Sim &sim, uint8_t panel, uint8_t device);

} // namespace procsim
