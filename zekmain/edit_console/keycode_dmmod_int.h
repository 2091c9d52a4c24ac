// Inside the DM console's dispatcher, edit-mode keys and EDL file keys:
// what these files share with each other and with their tests.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zekmain/edit_console/dm_cons.h"

// The key the dispatcher is handling now (0 between keys).
uint16_t keycode_dmmod_get_cur_key();
// The key last handed to a step machine (0 when none since the reset).
uint16_t keycode_dmmod_machine_last_key();

// One row of the direct key map.
typedef struct _DMMOD_KEY_ROW {
    uint16_t key;
    uint8_t guarded;   // ignored while the video-process dialog check is non-zero
    uint8_t go_on;     // goes on to the dialog step machine after its entry
    void (*handler)(uint16_t key, int cont);
    const char *name;  // the handler the row names
} DMMOD_KEY_ROW;
// The row of a key; null when the key is in no row.
const DMMOD_KEY_ROW *keycode_dmmod_find_key(uint16_t key);
int keycode_dmmod_key_row_count();
const DMMOD_KEY_ROW *keycode_dmmod_key_row(int index);

// One row of the dialog-mode table, indexed by dialog mode.
typedef struct _DMMOD_DLG_ROW {
    void (*handler)(uint16_t key, int cont); // null: no step machine in this console
    uint8_t cont;                            // the handler takes the key continuation
    const char *name;
} DMMOD_DLG_ROW;
const DMMOD_DLG_ROW *keycode_dmmod_dlg_row(int mode); // null outside 0-102

// Edit mode (keycode_editmode.cc).
void keycode_editmode_reset();
void keycode_set_An_Buf(uint32_t word); // tests and the record console
// The target an edit-mode key acts on, and whether it is the scratch copy.
DM_DATA *keycode_editmode_target(DM_DATA *scratch, int *is_scratch);

// The edit number typed on the pad: 1 with *out, 0 for an empty pad, -1 for
// anything that is no edit number from `least` to 9999.
int keycode_edit_num_pad_value(const _SCRPAD_DATA *pad, uint16_t least, uint16_t *out);

// EDL file keys (keycode_edl_file.cc).
void keycode_edl_file_reset();
// The longest path of a file chosen for a load (directory and name).
enum : int { KEYCODE_EDL_PATH_MAX = 288 };
// The chosen file's path from the scanned directory and the entry under the
// cursor, as data: 0 done, -1 (logged) when none is chosen or it is too long.
int keycode_edl_file_chosen_path(char *out, size_t size);
