// What the tests ask of the play of the disk recorders' file lists.
#pragma once

#include "tests/procsim/procsim.h"

#include <cstdint>
#include <string>
#include <vector>

namespace procsim {

// One file of a recorder: number, BCD date word (year, month, day), BCD
// time word (hours, minutes, seconds, frames), BCD length word (0xFFFFFFFF
// none) and name (at most 24 characters).
struct DdrFile {
    uint16_t number;
    uint32_t date, time, length;
    std::string name;
};

// The files of the recorder on channel 0-11 (device 1-12); a channel never
// set holds none.
void ddrfile_set_files(Sim &sim, int channel, const std::vector<DdrFile> &files);
// The file the recorder on the channel last loaded ("" when none).
std::string ddrfile_current(const Sim &sim, int channel);

// The panel's file-list demands of the device group (aid 14): update
// (0x2300), cancel (0x2301) and unload (0x2308) with the channel; load and
// new file (0x2305) with channel, 0 load or 1 new file and the 26-byte
// name. An update is answered with Notice Start 0 (0x2302), one Notice
// Info (0x2303) per file and Notice Complet 0 (0x2304); a load, a new file
// and an unload with the channel's File Name (0x2307) and Status 0
// (0x2306). True when the message was one of these.
bool ddrfile_answer_panel(Sim &sim, const Bytes &msg);

} // namespace procsim
