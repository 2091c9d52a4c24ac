// The item tables below the rows of the M/E bank subtree: the key branches
// (Type, Edge, Main Mask, Sub Mask, Processed Key, Transition, Video
// Process) and the bank's Wipe, VQE Wipe and Misc branches.
#pragma once

#include "varnix/core/cmdtree.h"

extern const CmdString_t ME1V01H01_tbl[]; // Type
extern const CmdString_t ME1V01H02_tbl[]; // Edge
extern const CmdString_t ME1V01H03_tbl[]; // Main Mask
extern const CmdString_t ME1V01H04_tbl[]; // Sub Mask
extern const CmdString_t ME1V01H05_tbl[]; // Processed Key
extern const CmdString_t ME1V01H06_tbl[]; // Transition
extern const CmdString_t ME1V01H07_tbl[]; // Video Process
extern const CmdString_t ME1V05_tbl[];    // Wipe
extern const CmdString_t ME1V06_tbl[];    // VQE Wipe
extern const CmdString_t ME1V07_tbl[];    // Misc
