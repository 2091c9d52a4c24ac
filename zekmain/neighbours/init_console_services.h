// What the settings record and the key road use of the initial-settings
// and setup consoles and of the menu-display pages.
#pragma once

#include <cstdint>

struct _ZEK_INIT_DATA;

void keycode_initmod_rdy_multi_rec(_ZEK_INIT_DATA *rec, int slot);
int keycode_initmod_chk_col_popup();
void keycode_stupmod(uint16_t keycode);
void keycode_initmod(uint16_t keycode);
void keycode_initmod_enter(int dlg_mode, int step, uint16_t func_key);
void init_col_plt_num_init();
// Setup console: the setup record to the panel, full EE off for a recorder.
void zek_setup_send_setup_data();
void keycode_stupmod_send_full_ee_off(int32_t id);
// Initial-settings console: the function page shown.
int keycode_initmod_get_func_mode();

// The setup console's entry and main page, reached from the DM console.
void keycode_stupmod_init();
void keycode_funcmod_select_param(uint16_t keycode);
void keycode_stupmod_set_funcmod(int page);
