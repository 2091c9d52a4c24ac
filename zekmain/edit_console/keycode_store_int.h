// Internal steps of the store, correct, record-selection, undo/redo,
// recall, delete and automatic-record-range consoles. Shared between their
// source files (keycode_store.cc, keycode_crct.cc, keycode_recall.cc,
// keycode_delete.cc) and read by their tests.
#pragma once

#include <cstdint>

#include "zekmain/edit_console/dm_cons.h"

struct _SCRPAD_DATA;

// ---- keycode_store.cc ---------------------------------------------------------

// The decision-check option of a store or a correct check: 3 (1 for a store
// of type record), plus 4 when "10. M/S SOURCE STORE" is on.
uint8_t edl_str_chk_option(int record);
// The check record a store fills (the check of `pDm`).
DC_DATA *edl_get_edit_str_dc();
int edl_get_last_crct_chk();
void edl_set_last_crct_chk(int value);
void rec_backup_set_data(int value);

void make_edt_store_data(int mode, int type);
int exec_edl_entry();
int edit_store();
int edit_crct();
void exec_dm_store_post_proc(DC_DATA *dc);
void exec_dm_store_err(int code, DC_DATA *dc);
void exec_auto_clean_Up(uint16_t edt_num);
// The master reel: the aux-setup reel name of the recorder R, 7 bytes and a
// terminator.
void edl_get_master_reel(char *out);

// ---- keycode_crct.cc ----------------------------------------------------------

int keycode_dmmod_crct();
int keycode_dmmod_sel_rec();
int keycode_dmmod_rec();
int keycode_dmmod_bkgd_rec();
void rec_dlg_disp();
int edl_master_reel_check(uint16_t start, uint16_t end);
int dm_master_reel_check(DM_DATA *dm);
void edl_crct_ripple_calc_tc();
// The ripple decision of a correction whose check gave `chk` (0 recorder
// IN changed): step 84 with row 145 when the list is to be offered, else
// rpl_flag 1 or 2 and step 88. 1 when step 84 was opened.
int edl_crct_rpl_select(int chk);
void edl_crct_reset();

// ---- keycode_recall.cc --------------------------------------------------------

// Rcl_Text_Data normalised in place: 1-3 digits become 4 with leading zeros.
void data_only_number(char *name);
int dm_recall_tc();
int dm_recall_reel();
int dm_recall_note();
int dm_recall_timecode_entry();
// The recorder family of a timecode type: 0 (types 0-2), 3 or 4.
int dm_tc_family(int tctype);
int dm_recall_uses_unmnt(const DM_DATA *dm);
void edl_recall_reset();
extern const char recall_reel_prohibit_char[];
extern const char recall_note_prohibit_char[];
extern const char recall_prohibit_ctrl[];

// ---- keycode_delete.cc --------------------------------------------------------

void edl_del_ripple_calc_tc();
int edl_delete();
// The order check of two edit numbers: 0 when b does not lie before a.
int edl_chk_order(uint16_t a, uint16_t b);
// The first edit number of a range on ENTER: taken into *first (and *also
// when given), the pad cleared and the dialog moved on to step next; true
// once taken, false with the pad marked or for any other key.
bool edl_take_range_first(uint16_t key, uint16_t *first, uint16_t *also, int next);
// The last edit number of a range on ENTER: taken into *last when it does
// not lie before first, the pad cleared; true once taken.
bool edl_take_range_last(uint16_t key, uint16_t first, uint16_t *last);
// The ripple range preset: the master recorder reel, from start to the last
// edit.
void edl_ripple_preset(RPL_DATA *r, uint16_t start);
void edl_delete_reset();
