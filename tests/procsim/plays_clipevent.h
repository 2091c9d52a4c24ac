// The clip events of the switchers' snapshot user regions as the simulator
// plays them: what tests set in them.
#pragma once

#include "tests/procsim/procsim.h"

#include <string>

namespace procsim {

// One clip event: event set, auto play, loop, clip name (32 characters at
// most), start and stop timecodes (valid flag and 16-bit value).
struct ClipEvent {
    bool event = false;
    bool autoplay = false;
    bool loop = false;
    std::string name;
    bool start_valid = false;
    uint16_t start = 0;
    bool stop_valid = false;
    uint16_t stop = 0;
};

// Sets the clip event of switcher unit (1, 2), user region byte region
// (5-12), register reg (1-99) and channel ch (1-8) and reports every
// attribute of it on the processor link, as the switcher reports an
// operator's change; false for an argument out of range.
bool clipevent_set(Sim &sim, int unit, int region, int reg, int ch, const ClipEvent &e);
// The clip event as the simulator holds it (after Varnix's writes).
ClipEvent clipevent_get(Sim &sim, int unit, int region, int reg, int ch);

} // namespace procsim
