// The panel's shotbox registers as the simulator plays them: what tests
// set in them.
#pragma once

#include "tests/procsim/procsim.h"

#include <string>

namespace procsim {

// One shotbox register: label (8 characters at most), lock, whether
// contents are stored, auto run and the 45 slots (kind 1 snapshot, 2
// effect, 0 empty; register number).
struct ShotboxRegister {
    std::string label;
    bool lock = false;
    bool stored = false;
    bool autorun = false;
    uint8_t kind[45] = {};
    uint16_t number[45] = {};
};

// Sets register reg (1-99) and reports its label, attribute and contents
// on the panel link, as the panel reports an operator's change; false when
// reg is out of range or the link is down.
bool shotbox_set_register(Sim &sim, int reg, const ShotboxRegister &r);
// The register as the simulator holds it (after Varnix's writes).
ShotboxRegister shotbox_register(Sim &sim, int reg);
// The current register.
int shotbox_current(Sim &sim);

} // namespace procsim
