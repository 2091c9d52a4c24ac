// The panel items P2's branches read that the simulator plays: the SRAM
// setup data (16,256 bytes kept, block reads answered, writes stored and
// echoed as reports), the effect registers and temporary durations with
// their status reports, the macro attachments, and the device, router and
// assignment items (writes stored and echoed, reads answered).
#pragma once

#include "tests/procsim/procsim.h"

namespace procsim {

// Dispatch from Sim::answer_panel (before the write-bit return): true when
// one of the plays below answered the message.
bool p2_answer_panel(Sim &sim, const Bytes &msg);          // plays_p2.cc
bool p2_sram_answer(Sim &sim, const Bytes &msg);           // plays_p2_sram.cc
bool p2_effect_answer(Sim &sim, const Bytes &msg);         // plays_p2_effect.cc
bool p2_panel_answer(Sim &sim, const Bytes &msg);          // plays_p2_panel.cc

// SRAM: the bytes the simulator holds; set without a report; set and send
// a report (aid 18, command 0x8000, [offset][size][bytes]) on the panel link.
Bytes p2_sram_bytes(Sim &sim, int offset, int size);
void p2_sram_set(Sim &sim, int offset, const Bytes &bytes);
bool p2_sram_report(Sim &sim, int offset, const Bytes &bytes);

// Effect registers: register-status, temporary-duration and attachment
// report senders (plays_p2_effect.cc).

// Device, router and assignment items (plays_p2_panel.cc).

} // namespace procsim
