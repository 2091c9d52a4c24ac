// The H/L Set pages of a GPI input port with the level trigger: the high
// and low value of the port under the GPI Input page's cursor (7325.2),
// and on the format-converter pages (7325.102, 7325.202) also the high and
// low formats of the converter inputs 1-8 and 9-16 for the same port.
#pragma once

#include "qx2/pages/engsetup/devif/gpi_input.h"

#include <cstddef>
#include <cstdint>

// One level value; a row of code -1 ends the table.
struct GpiHLFormatRow {
    int32_t code;
    char name[64];
    int32_t shown;
};
static_assert(sizeof(GpiHLFormatRow) == 72);

// A shown row of the level list.
struct GpiHLEntry {
    char number[4];
    const GpiHLFormatRow *row;
};

// High and low format of one converter input.
struct GpiFcHL {
    uint32_t high, low;
};

extern GpiHLFormatRow IN_SCU_HL_Format[], IN_SCU_HL_Aspect[], IN_SCU_HL_Set[];
extern GpiInputPort *TrgtPnlGpiIn;
extern GpiHLFormatRow *PnlGpiInHLActList;
extern GpiHLEntry PnlGpiInHLList4[21];
extern int PnlGpiInHLActNum;
// Port p (1-8), converter c (1-2) at (p-1)*2 + (c-1).
extern GpiFcHL TrgtFC[16];

// Sets the shown rows of the format table; fc for the converter pages.
void panel_devinterface_gpiinput_hlset_format_shown(bool fc);
// The level table of a level kind, none for other kinds.
GpiHLFormatRow *panel_devinterface_gpiinput_hlset_table(int32_t kind);
// The name of a level code, null when no table holds it.
const char *panel_devinterface_gpiinput_hlset_name(uint32_t code);
// H Set (high 1) or L Set (high 0) of code on the port: stores the side in
// the port and makes the put line; -1 (nothing stored) when the port's
// kind takes no level value or code is not of its kind.
int panel_devinterface_gpiinput_hlset_putline(GpiInputPort &port, int high, uint32_t code, char *out, size_t size);
// The value a converter H Set or L Set sends for the row: the row's code,
// or the port's system value for "Frame Delay" on converter 2.
uint32_t panel_devinterface_fc_format_value(const GpiInputPort &port, int fc, int high, const GpiHLFormatRow &row);
// Stores a converter notification; the port (1-8) or -1.
int panel_devinterface_fc_format_tally(const char *path, const char *value);

extern const ButtonDef bt_engsetup_panel_devinterface_gpiinput_hlset[],
    bt_engsetup_panel_devinterface_gpiinput_hlset_fc[], bt_engsetup_panel_devinterface_gpiinput_hlset_fc_e[];
extern const ListDef ls_engsetup_panel_devinterface_gpiinput_hlset[],
    ls_engsetup_panel_devinterface_gpiinput_hlset_fc[], ls_engsetup_panel_devinterface_gpiinput_hlset_fc_e[];
extern const KnobDef nb_engsetup_panel_devinterface_gpiinput_hlset[];
extern const PageProcDef pc_engsetup_panel_devinterface_gpiinput_hlset,
    pc_engsetup_panel_devinterface_gpiinput_hlset_fc;

int pc_engsetup_panel_devinterface_gpiinput_hlset_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_devinterface_gpiinput_hlset_create(int on);
int pc_engsetup_panel_devinterface_gpiinput_hlset_fc_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int pc_engsetup_panel_devinterface_gpiinput_hlset_fc_create(int on);

#define GPI_HLSET_PATH {"Engineering Setup", "Panel", "Device Interface", "GPI Input", "H/L Set"}
inline constexpr PageTable PageRow_PnlGpiHLSet = {
    0x73250002, GPI_HLSET_PATH,
    {{OBJ_BA, &base_sub, 0x73250001}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 5},
     {OBJ_LS, ls_engsetup_panel_devinterface_gpiinput_hlset, 0},
     {OBJ_BT, bt_engsetup_panel_devinterface_gpiinput_hlset, 0},
     {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_engsetup_panel_devinterface_gpiinput_hlset, 0}},
    0,
};
inline constexpr PageTable PageRow_PnlGpiHLSetFc = {
    0x73250102, GPI_HLSET_PATH,
    {{OBJ_BA, &base_sub, 0x73250001}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 5},
     {OBJ_LS, ls_engsetup_panel_devinterface_gpiinput_hlset_fc, 0},
     {OBJ_BT, bt_engsetup_panel_devinterface_gpiinput_hlset_fc, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_engsetup_panel_devinterface_gpiinput_hlset_fc, 0}},
    0,
};
inline constexpr PageTable PageRow_PnlGpiHLSetFcE = {
    0x73250202, GPI_HLSET_PATH,
    {{OBJ_BA, &base_sub, 0x73250001}, {OBJ_VF, vf_engsetup, 2}, {OBJ_HF, hf_engsetup_panel, 5},
     {OBJ_LS, ls_engsetup_panel_devinterface_gpiinput_hlset_fc_e, 0},
     {OBJ_BT, bt_engsetup_panel_devinterface_gpiinput_hlset_fc_e, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_engsetup_panel_devinterface_gpiinput_hlset_fc, 0}},
    0,
};
#undef GPI_HLSET_PATH
