// The Processed Key tab of the M/E key pages (1115 with its variant
// 1115.100 and the sub-pages Monitor, Border/Crop, Resizer Process,
// Enhanced Effect and Mask) and the key-rotation table that the message
// dispatcher fills for every key.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/objects/st_me_key.h"
#include "qx2/pages/me/me_key.h"
#include "qx2/runtime/page.h"

#include <cstdint>

// ---- rotation of the processed keys (index bank * 4 + key: bank 0 M/E-1
// to 3 PGM/PST, key 0-3); the enable words live with the knob sets that read
// them (GL_ProcKeyRotationEnable).
extern int GL_ProcKeyRotationInfo[16]; // 0 not selected, 1 X, 2 Y
extern int GL_ResizerTly_Rotation_up;  // raised when an entry changed
extern int now_rotation;               // enable word of the shown page's key
// A rotation notification (path of at least four "@" parts naming a bank
// and key, value "X...", "Y...", "Disable X", "Disable Y" or "Not Select"):
// 0, or -1 for a path of fewer parts or of another bank or key name.
int GL_ProcKey_Rotation(const char *path, const char *value);
// The enable word of the shown page's key (also into now_rotation); -1
// when the page names another bank or key.
int prockey_rotation_info();

// ---- button tables and page objects
extern const ButtonDef bt_me_key_prockey[], bt_me_key_prockey_e[], bt_me_key_prockey_mon[],
    bt_me_key_prockey_bordercrop[], bt_me_key_prockey_resproc[], bt_me_key_prockey_enhancedeffect[],
    bt_me_key_prockey_mask[];
extern const PageProcDef pc_me_key_prockey, pc_me_key_prockey_mon, pc_me_key_prockey_bordercrop,
    pc_me_key_prockey_resproc, pc_me_key_prockey_enhancedeffect, pc_me_key_prockey_mask;

// The pages' state as tests read it.
struct MeKeyProckeyView {
    int vqe[8]; // 0 free, 1 another key's, 2 this key's
    int override_, monitor, monitor_set;
    int mon_out[2][2];
    const char *resizer_cmd, *combine_cmd;
    int is_resizer, is_combine;
    int resizer, mosaic, defocus, video_key, dual_rszr_effect, mask;
    int mosaiz_defocus_mode_grayout, mask_grayout;
};
MeKeyProckeyView me_key_prockey_view();
// Program-start state of the pages and the rotation tables (tests).
void me_key_prockey_reset();
// The readers of outside input, for tests and the fuzz target: the VQE
// status text (0, -1 refused), the monitor output of the smaller model (0,
// -1 field count, -3 index, -4 kind, -5 channel) and the grey-out flags (1
// when the path was one of them, else 0).
int prockey_vqestatus_tly(const char *value);
int prockey_monout_tly(const char *value);
int prockey_set_grayout(const char *path, const char *value);

// ---- page-table rows of one key
#define ME_KEY_PROCKEY_ROW(id, bank, key, column, vf, leaf, buttons, proc, base, arg)                             \
    {id, {bank, key, "Processed Key", leaf},                                                                       \
     {{OBJ_BA, &base, arg}, {OBJ_VF, vf, column}, {OBJ_HF, hf_me_key, 5}, {OBJ_ST, st_me_key, 0},                  \
      {OBJ_BT, buttons, 0}, {OBJ_NB, NB_Non, 0}, {OBJ_PC, &proc, 0}},                                              \
     0}
#define ME_KEY_PROCKEY_ROWS(id, bank, key, column, vf)                                                            \
    ME_KEY_PROCKEY_ROW(id, bank, key, column, vf, nullptr, bt_me_key_prockey, pc_me_key_prockey, base_main, 0),    \
        ME_KEY_PROCKEY_ROW((id) + 0x100, bank, key, column, vf, nullptr, bt_me_key_prockey_e, pc_me_key_prockey,     \
                           base_main, 0),                                                                          \
        ME_KEY_PROCKEY_ROW((id) + 1, bank, key, column, vf, "Monitor", bt_me_key_prockey_mon, pc_me_key_prockey_mon, \
                           base_sub, id),                                                                          \
        ME_KEY_PROCKEY_ROW((id) + 2, bank, key, column, vf, "Border/Crop", bt_me_key_prockey_bordercrop,             \
                           pc_me_key_prockey_bordercrop, base_sub, id),                                            \
        ME_KEY_PROCKEY_ROW((id) + 3, bank, key, column, vf, "Resizer Process", bt_me_key_prockey_resproc,            \
                           pc_me_key_prockey_resproc, base_sub, id),                                               \
        ME_KEY_PROCKEY_ROW((id) + 4, bank, key, column, vf, "Enhanced Effect", bt_me_key_prockey_enhancedeffect,     \
                           pc_me_key_prockey_enhancedeffect, base_sub, id),                                        \
        ME_KEY_PROCKEY_ROW((id) + 5, bank, key, column, vf, "Mask", bt_me_key_prockey_mask, pc_me_key_prockey_mask,  \
                           base_sub, id)
#define ME_KEY_BANK_PROCKEY_ROWS(top, bank, vf, k1, k2, k3, k4)                                                  \
    ME_KEY_PROCKEY_ROWS((top) | 0x00150000, bank, k1, 1, vf), ME_KEY_PROCKEY_ROWS((top) | 0x00250000, bank, k2, 2, vf), \
        ME_KEY_PROCKEY_ROWS((top) | 0x00350000, bank, k3, 3, vf),                                                    \
        ME_KEY_PROCKEY_ROWS((top) | 0x00450000, bank, k4, 4, vf)

// The Processed Key rows of the sixteen keys, for the page table.
#define PageRows_MeKeyProcessedKey                                                                               \
    ME_KEY_BANK_PROCKEY_ROWS(0x11000000u, "M/E-1", vf_me1, "Key1", "Key2", "Key3", "Key4"),                        \
        ME_KEY_BANK_PROCKEY_ROWS(0x12000000u, "M/E-2", vf_me2, "Key1", "Key2", "Key3", "Key4"),                    \
        ME_KEY_BANK_PROCKEY_ROWS(0x13000000u, "M/E-3", vf_me3, "Key1", "Key2", "Key3", "Key4"),                    \
        ME_KEY_BANK_PROCKEY_ROWS(0x14000000u, "PGM/PST", vf_pp, "DSK1", "DSK2", "DSK3", "DSK4")
