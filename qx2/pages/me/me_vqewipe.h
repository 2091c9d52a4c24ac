// The VQE Wipe menu of the banks: its tab row and the Modify page, which
// switches position, size and crop on and off per channel of the pattern,
// shows the corner of the position, centres it, applies a 4:3 crop, and
// turns the panel's knobs and the knob column into steps and values for
// the selected channels. One set of tables serves the eight pages (M/E-1
// to PGM/PST, main and SUB layer); the page's tree path and id name the
// bank and layer.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/me/me_key.h"
#include "qx2/runtime/page.h"

#include <cstdint>

// The tab row: "1ch" 1161 to "VQE Wipe\nSnapshot" 1167 (M/E-1 ids; the row
// adds the offset of the shown tree and layer).
extern const TabDef hf_me_vqewipe[];

// ---- Modify (1165; SUB layer 1565)
extern const ButtonDef bt_me_vqewipe_modify[];
extern const PageProcDef pc_me_vqewipe_modify;
int pc_me_vqewipe_modify_create(int on);
int pc_me_vqewipe_modify_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

// The page's state as tests and the fuzz target read it.
struct MeVqewipeModifyView {
    const char *reg;
    int pattern, ptn, ch;
    int chsel[4], posactive[4], sizeactive[4], cropactive[4];
    int possel, sizesel, position, size, crop, common_ch, relative, releffect, hread, vread;
    int corner[4][4];
    double h[4], v[4];
    int posh_select[4], posv_select[4], nextcrop[4], crop_rect[4];
    int vqe_me[8], vqe_func[8];
    const char *vqe_asp[8];
};
MeVqewipeModifyView me_vqewipe_modify_view();
// Program-start state of the page (tests).
void me_vqewipe_modify_reset();
// 1 while a two-channel brick pattern is current on the Modify page.
extern int GL_2CHBrickPtnSel;

// ---- page-table rows: one per bank and layer
#define ME_VQEWIPE_MODIFY_ROW(id, bank, vf)                                                                       \
    {id, {bank, "VQE Wipe", "Modify"},                                                                             \
     {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf, 6}, {OBJ_HF, hf_me_vqewipe, 5}, {OBJ_BT, bt_me_vqewipe_modify, 0},     \
      {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_me_vqewipe_modify, 0}},                                                    \
     0}

// The Modify rows of the four banks on both layers, for the page table.
#define PageRows_MeVqeWipeModify                                                                                 \
    ME_VQEWIPE_MODIFY_ROW(0x11650000u, "M/E-1", vf_me1), ME_VQEWIPE_MODIFY_ROW(0x12650000u, "M/E-2", vf_me2),      \
        ME_VQEWIPE_MODIFY_ROW(0x13650000u, "M/E-3", vf_me3), ME_VQEWIPE_MODIFY_ROW(0x14650000u, "PGM/PST", vf_pp), \
        ME_VQEWIPE_MODIFY_ROW(0x15650000u, "M/E-1", vf_me1), ME_VQEWIPE_MODIFY_ROW(0x16650000u, "M/E-2", vf_me2),  \
        ME_VQEWIPE_MODIFY_ROW(0x17650000u, "M/E-3", vf_me3), ME_VQEWIPE_MODIFY_ROW(0x18650000u, "PGM/PST", vf_pp)
