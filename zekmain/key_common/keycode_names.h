// Display names of the key codes and the names of the dialog modes and steps.
#pragma once

#include <cstdint>

// The screen name of a key code; "UNDEFINED" for codes without one.
const char *disp_get_key_str(uint16_t code);

// The name tables: how many there are and the first code of each.
int keycode_name_table_count();
int keycode_name_table_base(int index);

// "DLG_MODE_..." and "DLG_STEP_..." names; "UNDEFINED" out of range.
const char *keycode_dlg_mode_name(int mode);
const char *keycode_dlg_step_name(int step);
