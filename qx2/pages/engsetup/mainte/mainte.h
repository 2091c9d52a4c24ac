// The panel Maintenance page (7327.0): screen saver, brightness of the
// panel's displays, LEDs and switches, touch beep, the initial menu and
// the mouse settings; and the Touch Panel Calibration page (7327.1), which
// measures two targets, writes the calibration file and restarts the
// panel computer.
#pragma once

#include "qx2/pages/engsetup/panel_tabs.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/page.h"

#include <cstddef>

extern int Mainte_LCDBright, Mainte_LEDBright, Mainte_SWBright;
extern int AX, AY, BX, BY, AXdush, AYdush, BXdush, BYdush, FirstTick;

// The board path of the calibration file.
inline constexpr const char *kCalibrationFile = "/usr/local/etc/calibration.cfg";

// Reads the offsets of A' and B' from the calibration file's text into
// off[0..3] (A'x, A'y, B'x, B'y): the values matched before the first
// mismatch are taken, the others left as they are. The number of offset
// values taken (4 for a whole file).
int calibration_parse(const char *text, size_t n, int off[4]);
// Reads the calibration file into AXdush..BYdush; a missing file changes
// nothing. 0, or -1 when the file is missing or does not match.
int calibration_read();
// The four lines of the file for the offsets A' and B'.
void calibration_text(char *out, size_t n, int ax, int ay, int bx, int by);
// Writes the file through a temporary beside it, so that a failed write
// leaves the old file; 0, or -1.
int calibration_write(int ax, int ay, int bx, int by);
// "73260010" shows 7326.10: the number of an eight-digit page id text.
void mainte_page_number(const char *hex, char *out, size_t n);

extern const ListDef ls_engsetup_panel_maintaince[];
extern const ButtonDef bt_engsetup_panel_maintenance[];
extern const KnobDef nb_engsetup_panel_maintenance_screensaver[], nb_engsetup_panel_maintenance_lcdbright[],
    nb_engsetup_panel_maintenance_ledbright[], nb_engsetup_panel_maintenance_switchbright[];
extern const PageProcDef pc_engsetup_panel_maintenance, pc_engsetup_panel_maintenance_calibration;

int pc_engsetup_panel_maintenance_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_maintenance_create(int on);
int pc_engsetup_panel_maintenance_calibration_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_maintenance_calibration_create(int on);

// Back to the start-up state (tests); the wait that shows a touched
// target (500 ms) can be shortened.
void PanelMainte_Reset();
extern int Calibration_FlashMs;

inline constexpr PageTable PageRow_PnlMaintenance = {
    0x73270000, {"Engineering Setup", "Panel", "Maintenance"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 7},
     {OBJ_LS, ls_engsetup_panel_maintaince, 0}, {OBJ_BT, bt_engsetup_panel_maintenance, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_engsetup_panel_maintenance, 0}},
    0,
};
inline constexpr PageTable PageRow_PnlTouchCalibration = {
    0x73270001, {"Engineering Setup", "Panel", "Maintenance", "Touch Panel Calibration"},
    {{OBJ_PC, &pc_engsetup_panel_maintenance_calibration, 0}},
    0,
};
