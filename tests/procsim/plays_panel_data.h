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
bool panel_data_answer_panel(Sim &sim, const Bytes &msg);          // plays_p2.cc
bool sram_answer(Sim &sim, const Bytes &msg);           // plays_p2_sram.cc
bool effect_answer(Sim &sim, const Bytes &msg);         // plays_p2_effect.cc
bool panel_answer(Sim &sim, const Bytes &msg);          // plays_p2_panel.cc
bool panel_setup_bytes_answer(Sim &sim, const Bytes &msg); // plays_panel_setup_bytes.cc

// SRAM: the bytes the simulator holds; set without a report; set and send
// a report (aid 18, command 0x8000, [offset][size][bytes]) on the panel link.
Bytes sram_bytes(Sim &sim, int offset, int size);
void sram_set(Sim &sim, int offset, const Bytes &bytes);
bool sram_report(Sim &sim, int offset, const Bytes &bytes);

// Effect registers (plays_p2_effect.cc): set a register of a region (name
// cut to 8 characters) and send its status report [0x1000][0x20][region]
// [register][name 8][attribute][value]; set a region's temporary duration
// and send [0x1000][6][region][duration]; set the attachment of that id and
// values (used 0: unused) and send it (group 17, command 2). False when the
// panel link is down.
bool regstat_report(Sim &sim, int region, int reg, const std::string &name, uint8_t attribute, uint16_t value);
bool tempduration_report(Sim &sim, int region, uint16_t duration);
bool attach_report(Sim &sim, uint8_t id, uint16_t v1, uint16_t v2, uint8_t used, uint8_t timing);
// What the play holds: a register (empty past the region's registers) and
// a region's temporary duration.
struct EffectRegisterState {
    std::string name;
    uint8_t attribute = 0;
    uint16_t value = 0;
};
EffectRegisterState effect_register(Sim &sim, int region, int reg);
uint16_t tempduration(Sim &sim, int region);

// Device, router, macro on-line edit and assignment items (plays_p2_panel.cc):
// the value held for an item (group aid, command id cmd without the write
// bit, its index bytes), empty when it was never written; and an
// operator's change on the panel: the value set and reported on the panel
// link ([aid][cmd][index][value]).
Bytes panel_value(Sim &sim, uint16_t aid, uint16_t cmd, const Bytes &index);
bool device_report(Sim &sim, uint16_t aid, uint16_t cmd, const Bytes &index, const Bytes &value);
// The value a freshly started panel holds for a disk-recorder/VTR item
// (plays_device_vtr.cc): empty for an item it does not start with.
Bytes device_vtr_start_value(uint16_t aid, uint16_t cmd, const uint8_t *index, size_t n);
// The router's factory state (plays_router.cc): the value a router item
// (group 22) or a router assignment item (set-up area 0x0A) holds from the
// start, empty for an index it has none for; and the 17-byte name of the
// source behind source button `button` (1-128) of source table `table`
// (0-4), empty outside them.
Bytes router_start_value(uint16_t aid, uint16_t cmd, const uint8_t *index, size_t n);
Bytes router_source_name(int table, int button);
// The value an aux or router assignment item (set-up area 0x0A) holds: the
// one written, else its start value (plays_auxrtr.cc).
Bytes auxrtr_value(Sim &sim, uint16_t aid, uint16_t cmd, const Bytes &index);

} // namespace procsim
