// What every switcher Engineering Setup page shares: the Engineering Setup
// folder column, the switcher tab bar, empty button and list tables, the
// page-lock test, the operating-mode tests and the link-B output rule.
#pragma once

#include "qx2/objects/objects.h"

// Folder column: 1 "System" 7311.0, 2 "Panel" 7321.0, 3 "Switcher" 7331.0,
// 4 "VQE" 7341.0, 5 "DCU" 7351.0, 6 "Router\n /Tally" 7361.0; no commands.
// Not const: the column object writes the page last shown into the lit
// entry's row (SwrPages_Reset puts the start-up pages back).
extern ColumnDef vf_engsetup[];
// Tabs 1 "Config" 7331.0, 2 "Input" 7332.0, 3 "Output" 7333.0,
// 4 "Transition" 7334.0, 5 "Key/Wipe/\nFM/CCR" 7335.0, 6 "Link" 7336.0,
// 7 "Device\nInterface" 7337.0; no commands.
extern const TabDef hf_engsetup_switcher[];
extern const ButtonDef bt_non[]; // end row only
extern const ListDef ls_non[];   // end row only

// 1 when the setup lock is on and row SetupLock_id of SetupMenu is marked;
// 0 otherwise (also when SetupLock_id is outside 0..SetupMenu_Max-1).
int SwrSetup_IsLocked();
// Single-processor dual-link operation: SYS_RefSwrActiveLine 6 and
// isSingleProc_DualLink().
int SwrSetup_DualLink();
// SYS_3DMode is 1.
int SwrSetup_3D();
// 1 when SYS_TargetSwrType is one of the model bits in mask (e.g.
// 64 | 128 | 512 | 1024); 0 for type 0.
int SwrSetup_ModelIn(int mask);

namespace swrout {
// Cursor row (0-47) of the Output page; the Output sub pages start on it.
extern int SwitcherOutputNowline;
// The Output pages' link-B flag mask (every Output page sets it to 1).
extern int LinkB_Mask;
// Row 0-47 carries the second link of a pair: with 3D mode and paired
// connectors (SYS_ConnectorPair) the odd rows (even output numbers), else
// rows 24-47. The caller applies it only in dual-link operation or 3D mode.
int isLinkB_OutputRow(int row);
} // namespace swrout

// Back to the start-up state of every switcher setup page (tests): calls
// SwrConfig_Reset, SwrInput_Reset, SwrOutput_Reset, SwrTransition_Reset,
// SwrOutsub_Reset and resets SwitcherOutputNowline (0) and LinkB_Mask (1).
void SwrPages_Reset();
