// Whole-record operations on the edit record: scratch-pad entries, splits,
// new page, OPEN END, the recalled-edit conversion, LAST X, last edit and
// the save buffer.
#pragma once

#include <cstdint>

#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"

struct _SCRPAD_DATA;

// The LAST X ring: up to five stored timecode sets (slots 0-4, oldest
// first) and, in slot `store_index`, the set saved at the first recall.
typedef struct _LAST_X_BUF {
    uint8_t lock;         // 1: the next store is skipped
    uint8_t recall_lock;  // 1: a recall happened since the last store
    uint8_t store_index;  // stored sets, 0-5
    uint8_t recall_index; // the set the next recall brings
    TCDATA tcdata[6][LOGID_MAX];
    MSDATA ms_data[6];
    TT_DATA tt_data[6];
} LAST_X_BUF;
extern LAST_X_BUF Last_x_buf;

// Comparison, LAST X, last edit, save buffer, debug prints.
int dm_compare_data(const DM_DATA *a, const DM_DATA *b); // 1 differ
void last_x_buf_init();
void last_x_buf_store();
void last_x_buf_shift_store(int n);
void last_x_buf_dm_store(int slot);
void last_x_buf_lock();
void last_x_buf_unlock();
void last_x_buf_recall();
void last_edit_buf_init();
void last_edit_buf_mod_f_on();
void last_edit_buf_store_preview();
void last_edit_buf_store_dm_store(uint16_t editnum);
void last_edit_buf_rcl_edt();
void last_edit_buf_recall();
void dm_save_buf_init();
void dm_save_buf_save(const DM_DATA *dm);
void dm_save_buf_xchg();
DM_DATA *dm_save_buf_get_dmdata();
void dm_buf_print();
void last_edit_buf_print();
void last_edit_tmp_buf_print();
void dm_data_print(const DM_DATA *dm);
void dm_print_lgid_name(uint32_t id);          // "Undefine (%02x)" above 76
void dm_print_audio_name(uint32_t bit);        // "Undef(%d)" above 18
void dm_print_lgid_bit_name(const uint32_t *set); // bracketed names of ids 0-76

// Edit modes, scratch-pad entries, splits, new page, OPEN END.
void dm_lib_set_editmode_toggle(DM_DATA *dm, uint32_t bit);
void dm_lib_set_editmode_or(DM_DATA *dm, uint32_t map);
void dm_lib_set_editmode_xor(DM_DATA *dm, uint32_t map);
int dm_lib_editmode_audio_search(uint32_t map);
void dm_lib_editmode_audio_copy(uint32_t src_map, uint32_t *dst_map);
void dm_lib_editmode_audio_delete(uint32_t *map);
int dm_lib_create_set_pos_data(TCPOS *out, uint8_t *out_fld, const TCPOS *base, const _SCRPAD_DATA *pad);
int dm_lib_create_set_dur_data(TCDUR *out, const TCDUR *base, const _SCRPAD_DATA *pad);
int dm_chk_mark_split_lgid(const DM_DATA *dm, int out_side, uint32_t id);
int dm_recalc_split_data(DM_DATA *dm, const TCPOS *pos);
int dm_recalc_set_split_data(DM_DATA *dm, const TCDUR *d);
int dm_recalc_mark_split_data(DM_DATA *dm, const TCPOS *r, const TCDUR *d);
int dm_recalc_mlt_split_data(DM_DATA *dm, const TCDUR *d);
void dm_make_new_page_edit(DM_DATA *dm, DC_DATA *dc);
void dm_new_page_recall(int flags);
void dm_tt_new_page_edit(DM_DATA *dm, DC_DATA *dc);
void dm_conv_dev_tctype(DM_DATA *dm);
int dm_chk_is_pre_read(const DM_DATA *dm, uint32_t id);
void dm_open_end_branch(DM_DATA *dm, int from_only);
void dm_open_end(DM_DATA *dm);
void dm_from_open_end(DM_DATA *dm);
void dm_open_end_init(DM_DATA *dm, uint32_t id);
void lgid_sel_player(uint32_t *set);

// A recalled edit back into the edit record.
int dm_dc_conv(DM_DATA *dm, const DC_DATA *dc);
DC_DATA *rcl_ed_get_buf();
// The steps of the conversion, in their order, and the per-source steps.
void dm_dc_conv_prerd(DM_DATA *dm, const DC_DATA *dc);
void dm_dc_conv_edittag(DM_DATA *dm, const DC_DATA *dc);
void dm_dc_conv_edit_mode(DM_DATA *dm, const DC_DATA *dc);
void dm_dc_conv_eff_type(DM_DATA *dm, const DC_DATA *dc);
void dm_dc_conv_tc(DM_DATA *dm, const DC_DATA *dc);
void dm_dc_conv_split(DM_DATA *dm, const DC_DATA *dc);
void dm_dc_conv_split_data(SPLITDATA *split, const DC_SPLIT_INF *info);
void dm_dc_conv_evt(DM_DATA *dm, const DC_DATA *dc);
void dm_dc_conv_dmcevt(DM_DATA *dm, const DC_SRC *src);
void dm_dc_conv_vproc(DM_DATA *dm, const DC_SRC *src);
void dm_dc_conv_swvp(DM_DATA *dm, const DC_SRC *src);
void dm_dc_conv_swevt(DM_DATA *dm, const DC_DATA *dc);
void dm_dc_conv_mxevt(DM_DATA *dm, const DC_DATA *dc);
void dm_dc_conv_gpi(DM_DATA *dm, const DC_DATA *dc);
void dm_dc_conv_note(DM_DATA *dm, const DC_DATA *dc);
void dm_dc_conv_ms(DM_DATA *dm, const DC_DATA *dc);
void dm_dc_conv_ccr(DM_DATA *dm, const DC_DATA *dc);
void dm_dc_conv_tmpxpt(DM_DATA *dm, const DC_SRC *src);
int dm_dc_conv_keyevt(DM_DATA *dm, const DC_DATA *dc); // 0, -1 without a record
