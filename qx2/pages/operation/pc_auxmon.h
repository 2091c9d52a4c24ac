// The Aux Bus monitor page (2311.0): the video-process settings of the
// switcher's 48 aux buses in one list, the current bus chosen in the list
// or with the AUX Bus knob, its video processing switched on or off or
// reset to unity, and its five values on the knobs.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"

#include <cstdint>

extern ColumnDef vf_auxmon[];
extern const ListDef ls_auxmon_auxbus[];
extern const ButtonDef bt_auxmon_auxbus[];
extern const KnobDef nb_auxmon_auxbus[], nb_auxmon_auxbus2[];
extern const PageProcDef pc_auxmon_auxbus;

// The page path every command and notification of the page is built on.
extern const char AuxAuxPagepath[];
constexpr int AuxAuxBuses = 48;
constexpr int AuxAuxFields = 9;
constexpr int AuxAuxFieldSize = 64;
// The seven parameter names, knobs 1 to 5 first, then "@Video Process"
// and "@Unity".
extern const char AuxAuxParameter[7][64];
// Row r for bus r + 1: number, bus name, source name, the five values and
// the Video Process state.
extern char AuxAuxStatus[AuxAuxBuses][AuxAuxFields][AuxAuxFieldSize];
extern const int AuxAuxListID;
extern int AuxAuxNowline;

int pc_auxmon_auxbus_create(int flag);
int pc_auxmon_auxbus_proc(int message, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

// A notification of the page's paths (the list line or one parameter of a
// bus): 0 when stored, -1 when ignored or refused (logged).
int auxmon_auxbus_status_tallyset(const char *path, const char *value);

// Back to the state at program start (tests).
void pc_auxmon_Reset();

inline constexpr PageTable PageRow_AuxMonAuxBus = {
    0x23110000, {"Aux", "Aux Bus"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_auxmon, 1}, {OBJ_BT, bt_auxmon_auxbus, 0},
     {OBJ_LS, ls_auxmon_auxbus, 0}, {OBJ_NB, nb_auxmon_auxbus2, 0}, {OBJ_PC, &pc_auxmon_auxbus, 0}},
    0,
};
