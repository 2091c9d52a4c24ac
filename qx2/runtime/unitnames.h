// The names of the units a system can hold, in the order the menu reads
// and subscribes them: four panels, two switchers, four effects processors.
#pragma once

#include <span>

inline constexpr const char *kUnitNames[10] = {"PNL1", "PNL2", "PNL3", "PNL4", "SWR1", "SWR2",
                                               "VQE1", "VQE2", "VQE3", "VQE4"};

// The processors among them: the two switchers, then the four effects
// processors.
inline constexpr std::span<const char *const, 6> kProcessorNames(kUnitNames + 4, 6);

// The name of the panel this menu runs on: row SYS_MyPnl of the panel names,
// row 0 while that number is out of range.
const char *my_panel_name();
