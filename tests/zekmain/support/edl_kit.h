// The extended-EDL fixture list shared by the writer and loader tests: a cut,
// a dissolve with a split-in of -5 frames, a KEY FADE OUT, a note, a plain and
// an extended GPI event and a variable-speed source.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zekmain/lm/lm_data.h"

namespace edl_kit {

// Cells the fixture list needs (list record included).
inline constexpr uint32_t kFixtureCells = 64;

// Clears pEDL (cells cells of 1024 bytes) and stores the fixture edits in it.
void build_fixture(lm_edit_data *pEDL, uint32_t cells);

// The kept golden file of the fixture list in the source tree.
std::string golden_path();

// The bytes lm_dumpEDL writes for the whole of pEDL (through a temporary file).
std::vector<uint8_t> dump_to_bytes(lm_edit_data *pEDL);

} // namespace edl_kit
