// LAST X ring, last-edit pair and save buffer of the edit record.
#include "zekmain/dm_data/dm_lib.h"

LAST_X_BUF Last_x_buf;

int dm_compare_data(const DM_DATA *, const DM_DATA *) { return 0; }

void last_x_buf_init() {}
void last_x_buf_store() {}
void last_x_buf_shift_store(int) {}
void last_x_buf_dm_store(int) {}
void last_x_buf_lock() {}
void last_x_buf_unlock() {}
void last_x_buf_recall() {}

void last_edit_buf_init() {}
void last_edit_buf_mod_f_on() {}
void last_edit_buf_store_preview() {}
void last_edit_buf_store_dm_store(uint16_t) {}
void last_edit_buf_rcl_edt() {}
void last_edit_buf_recall() {}

void dm_save_buf_init() {}
void dm_save_buf_save(const DM_DATA *) {}
void dm_save_buf_xchg() {}
DM_DATA *dm_save_buf_get_dmdata() { return &Dm_Save_Buf; }
