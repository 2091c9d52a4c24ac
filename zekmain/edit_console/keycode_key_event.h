// Key events of the DM (the key-event dialog, dialog mode 100): the 16
// keyers (KEY1-KEY4 of M/E1, M/E2, M/E3 and P/P), each with up to eight
// events that switch the keyer at a source timecode or at an offset from a
// reference point of the edit, as a cut or an automatic transition.
#pragma once

#include <cstdint>

void key_evt_init_edit();
void keycode_dmmod_keyevt();
void keycode_dlgmod_keyevt(uint16_t key);
void key_evt_get_focus(uint8_t *region, uint8_t *key, uint8_t *event);
// Sets the focus; a region, key or event out of range leaves it as it is.
void key_evt_set_focus(uint8_t region, uint8_t key, uint8_t event);
// The panel's region code of a DM region (M/E1 1, M/E2 2, M/E3 3, P/P 0);
// 255 for any other region.
uint8_t key_evt_cnv_pnl_rgn(uint32_t region);
// Key number 1-16 of a region and key; 0 when either is out of range.
int key_evt_rgnkey_cnv_keynum(uint8_t region, uint8_t key);
// Region and key of a key number 1-16: 0, or -1 for another number.
int key_evt_keynum_cnv_rgnkey(int number, uint8_t *region, uint8_t *key);
// The function-key page (0 or 1).
int key_evt_get_page();

void key_evt_main(uint16_t key);
void key_evt_dlg_step_key_num(uint16_t key);
void key_evt_dlg_step_tape_time(uint16_t key);
void key_evt_dlg_step_ref_point(uint16_t key);
void key_evt_dlg_step_key_ctrl(uint16_t key);
void key_evt_dlg_step_clr_all(uint16_t key);
void key_evt_dlg_step_clr_key(uint16_t key);
void key_evt_disp_set_func_main();
void key_evt_rcl_keyer();
