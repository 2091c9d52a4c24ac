// The Signal Select pages of the M/E keys: the 128 crosspoint buttons with
// their video and key sources, greyed where they cannot be used and
// highlighted where the panel's shift reaches, and the choice of the key's
// fill or source. 1110 sends a choice as soon as a row is touched; the Type
// tab's sub-page 1111.3 follows the bank's crosspoint table, shows the
// current fill and source in a small list and sends on Set Xpt.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/me/me_key.h"
#include "qx2/runtime/page.h"

#include <cstdint>

extern const ButtonDef bt_me_key_fillsource[], bt_me_key_fillsource_new[];
extern const ListDef ls_me_key_fillsource[], ls_me_key_fillsource_new[];
extern const KnobDef nb_me_key_fillsource[];
extern const PageProcDef pc_me_key_fillsource, pc_me_key_fillsource_new;

// 1111.3 takes a source from the button's video (1) or key (0); kept
// across visits like GL_FillSourceAssignMode (0 Fill, 1 Source).
extern int GL_FillSourceTGAssignMode;

// The pages' state as tests and the fuzz target read it.
struct MeKeyFillsourceView {
    int key;
    const char *fill_cmd, *source_cmd, *mode_cmd, *mode;
    int org[2], select, select_sel, video_mode;
    int table, sub_table_read, draw, source_key_side;
    const char *small[2][3]; // Fill and Source rows: button, pair, name
};
MeKeyFillsourceView me_key_fillsource_view();
// Program-start state (tests).
void me_key_fillsource_reset();

// ---- page-table rows of one key
#define ME_KEY_FILLSOURCE_ROWS(id, bank, key, column, vf)                                                         \
    {id, {bank, key, "Signal Select"},                                                                             \
     {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf, column}, {OBJ_HF, hf_me_key, 0}, {OBJ_LS, ls_me_key_fillsource, 0},    \
      {OBJ_BT, bt_me_key_fillsource, 0}, {OBJ_NB, nb_me_key_fillsource, 0}, {OBJ_PC, &pc_me_key_fillsource, 0}},   \
     0},                                                                                                           \
        {(id) + 0x00010003, {bank, key, "Type", "Signal Select"},                                                   \
         {{OBJ_BA, &base_sub, (id) + 0x00010000}, {OBJ_VF, vf, column}, {OBJ_HF, hf_me_key, 1},                     \
          {OBJ_LS, ls_me_key_fillsource_new, 0}, {OBJ_BT, bt_me_key_fillsource_new, 0},                             \
          {OBJ_NB, nb_me_key_fillsource, 0}, {OBJ_PC, &pc_me_key_fillsource_new, 0}},                               \
         0}
#define ME_KEY_BANK_FILLSOURCE_ROWS(top, bank, vf, k1, k2, k3, k4)                                               \
    ME_KEY_FILLSOURCE_ROWS((top) | 0x00100000, bank, k1, 1, vf),                                                   \
        ME_KEY_FILLSOURCE_ROWS((top) | 0x00200000, bank, k2, 2, vf),                                               \
        ME_KEY_FILLSOURCE_ROWS((top) | 0x00300000, bank, k3, 3, vf),                                               \
        ME_KEY_FILLSOURCE_ROWS((top) | 0x00400000, bank, k4, 4, vf)

// The Signal Select rows of the sixteen keys, for the page table.
#define PageRows_MeKeyFillSource                                                                                 \
    ME_KEY_BANK_FILLSOURCE_ROWS(0x11000000u, "M/E-1", vf_me1, "Key1", "Key2", "Key3", "Key4"),                     \
        ME_KEY_BANK_FILLSOURCE_ROWS(0x12000000u, "M/E-2", vf_me2, "Key1", "Key2", "Key3", "Key4"),                 \
        ME_KEY_BANK_FILLSOURCE_ROWS(0x13000000u, "M/E-3", vf_me3, "Key1", "Key2", "Key3", "Key4"),                 \
        ME_KEY_BANK_FILLSOURCE_ROWS(0x14000000u, "PGM/PST", vf_pp, "DSK1", "DSK2", "DSK3", "DSK4")
