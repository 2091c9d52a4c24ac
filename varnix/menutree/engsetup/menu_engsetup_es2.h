// Engineering Setup device branches: the second-level tables of the panel,
// switcher, effects-processor, DCU and router/tally setup, the reset
// functions of their side tables and the few functions one branch calls
// in another.
#pragma once

#include "varnix/menutree/engsetup/menu_engsetup_common.h"


// ---- tables below "Engineering Setup@Panel" ------------------------------------
extern const CmdString_t EngSetupV02H03_tbl[]; // Aux Assign (v02h03)
extern const CmdString_t EngSetupV02H04_tbl[]; // Prefs/Utility (v02h04)
extern const CmdString_t EngSetupV02H05_tbl[]; // Device Interface (v02h05)
extern const CmdString_t EngSetupV02H06_tbl[]; // Operation (v02h06)
extern const CmdString_t EngSetupV02H07_tbl[]; // Maintenance (v02h06)

// ---- tables below "Engineering Setup@Switcher" ----------------------------------
// Config, Input and Output (EngSetupV03H01_tbl to EngSetupV03H03_tbl) are
// kept beside the branch's top table (varnix/menutree/engsetup_tree.cc).
extern const CmdString_t EngSetupV03H04_tbl[]; // Transition (v03h04)
extern const CmdString_t EngSetupV03H05_tbl[]; // Key/Wipe, Key/Wipe/FM, Key/Wipe/FM/CCR (v03h04)
extern const CmdString_t EngSetupV03H0A_tbl[]; // SDI I/F (v03h04)
extern const CmdString_t EngSetupV03H06_tbl[]; // Link (v03h06)
extern const CmdString_t EngSetupV03H07_tbl[]; // Device Interface (v03h07)
// "Setup@Switcher@Output" (kept with the switcher outputs).
extern const CmdString_t SetupV03H01_tbl[];

// ---- "Engineering Setup@VQE" (v04) ------------------------------------------
extern const CmdString_t EngSetupV04_tbl[];

// ---- "Engineering Setup@DCU", "@DCU1", "@DCU2" (v05) ---------------------------
extern const CmdString_t EngSetupV05_01_tbl[];
extern const CmdString_t EngSetupV05_02_tbl[];
extern const CmdString_t EngSetupV05_03_tbl[];

// ---- "Engineering Setup@Router/Tally" (v06) ------------------------------------
extern const CmdString_t EngSetupV06H01_tbl[]; // Router (v06h01)
extern const CmdString_t EngSetupV06H02_tbl[]; // Group Tally (v06h02)
extern const CmdString_t EngSetupV06H03_tbl[]; // Wiring (v06h02)
extern const CmdString_t EngSetupV06H04_tbl[]; // Tally Enable (v06h02)
extern const CmdString_t EngSetupV06H05_tbl[]; // Tally Copy (v06h05)
extern const CmdString_t EngSetupV06H06_tbl[]; // Parallel Tally and Paralell Tally (v06h05)
extern const CmdString_t EngSetupV06H07_tbl[]; // Serial Tally (v06h05)

// ---- "Option@Setup" ----------------------------------------------------------
extern const CmdString_t CommandSetupAux_tbl[];         // Aux (v02h03)
extern const CmdString_t CommandSetupRouter_tbl[];      // Router (v06h01)
extern const CmdString_t CommandSetupTally_tbl[];       // Tally (v06h02)
extern const CmdString_t CommandSetupParaTally_tbl[];   // ParaTally (v06h05)
extern const CmdString_t CommandSetupSerialTally_tbl[]; // SerialTally (v06h05)
extern const CmdString_t CommandSetupDcu_tbl[];         // DCU (v05)
extern const CmdString_t CommandSetupDcu1_tbl[];        // DCU1 (v05)
extern const CmdString_t CommandSetupDcu2_tbl[];        // DCU2 (v05)

// ---- used across the branches ---------------------------------------------------

// The byte and 16-bit items of the tally setup area (panel area 0x0C) in
// their terse Option form: "Option@Setup@Tally" rows (v06h01).
int commandsetup_enc_tally_byte(ClientCmdData_t *r, CmdData **list);
int commandsetup_enc_tally_short(ClientCmdData_t *r, CmdData **list);

// Side-table resets (codec_side_tables_clear and menu_encdec_init call them): each
// puts its branch's tables back to their start-up contents.
void es_auxrtr_tables_init(); // aux and router assignment (v02h03)
void es_swrout_tables_init(); // switcher outputs (engsetup_tree.cc)
void es_tally_tables_init();  // tally start points, wiring, copy, parallel and serial tally (v06h02)
