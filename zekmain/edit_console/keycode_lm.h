// The list-management dialogs of the DM console: the main dialog with its
// short-cut keys, INSERT, MOVE, COPY, RENUMBER and APPEND EDIT with their
// ripple handling, the automatic renumbering every list change applies, and
// the small functions the list dialogs share (keycode_lm.cc).
#pragma once

#include <cstdint>

#include "zekmain/edit_console/dm_cons.h"

struct _SCRPAD_DATA;

// Internal keys of the two-phase list jobs.
enum : uint16_t {
    DMK_INT_LM_EXEC = 0xF013, // append, sort, frame mode, insert resume
    DMK_INT_LM_COPY = 0xF01B, // copy
};

// ---- main dialog and short cuts -------------------------------------------------
void keycode_dmmod_lm_main();
void keycode_dlgmod_lm_main(uint16_t key);
// Function-key page of the main dialog (0 or 1).
int lm_get_function_page();
void shrtcut_lm_insrt();
void shrtcut_lm_move();
void shrtcut_lm_copy();
void shrtcut_lm_mod();
void shrtcut_lm_sort();
void shrtcut_lm_renumber();
void shrtcut_lm_clnup();
void shrtcut_lm_load_edl();
void shrtcut_lm_save_edl();
void shrtcut_lm_mrg_edl();
void shrtcut_lm_reelsum();
void shrtcut_lm_gap();
void shrtcut_lm_appnd();
void shrtcut_lm_qtrace();
void shrtcut_lm_adv_clnup();

// ---- list edits ------------------------------------------------------------------
void keycode_dlgmod_lm_insert(uint16_t key);
void keycode_dlgmod_lm_move(uint16_t key);
void keycode_dlgmod_lm_copy(uint16_t key);
void keycode_dlgmod_lm_renumber(uint16_t key);
void keycode_dlgmod_lm_appedit(uint16_t key);
// The last stage of INSERT (reached through edl_entry_dmdata); 1 inserted.
int lm_insert_execute();

// Automatic renumbering after a list change, when the initial setting is on:
// *num follows its edit. 1 when the list was renumbered.
int exec_auto_renumber(uint16_t *num);

// ---- shared by the list dialogs ----------------------------------------------------
uint16_t lm_get_start_edt_num();
uint16_t lm_get_rcl_page_edt_num();
uint16_t lm_get_new_page_edt_num();
void lm_set_new_page_edt_num();
// buf: 8 bytes.
void lm_get_sel_reel_name(int32_t lgid, char *buf);
int lm_chk_crt_reel_name(const char *reel);
// 1 when edits a..b hold recorder time of reel (b 0: the first edit only;
// a 0: from the first edit).
int lm_chk_edl_reel_name(uint16_t a, uint16_t b, const char *reel);
void lm_get_crt_edit_mode(uint32_t *out);
void lm_get_master_rec_in_tc(TCPOS *out);
// 1 when the DM can be stored (else the store error is shown).
int lm_chk_crt_edt();
// true when the pad is usable: blank keeps *after, a typed 0 gives 0.
bool lm_get_scr_after_edt_num(_SCRPAD_DATA *pad, uint16_t *after);
int lm_chk_edt_num_pos(uint16_t start, uint16_t end, uint16_t target);
int lm_cmp_edt_num_pos(uint16_t a, uint16_t b);
int32_t get_edtpos_from_last_rec_edtnum();
int32_t get_edtpos_from_save_buf_edtnum();
int32_t get_edtpos_from_mlt_aud_split_edtnum(int *new_page);
void lm_ripple_current(const char *reel, uint16_t a, uint16_t b, uint16_t after);
void lm_ripple_delete(const RPL_DATA *rpl, uint16_t a, uint16_t b);
void lm_ripple_insert(const RPL_DATA *rpl, uint16_t a, uint16_t b);
// 0 when the DM is a recall page holding the first edit, else 1.
int lm_qtrace_init_check();

// The reel of the monitor-selected source when it is not the DM's recorder,
// else empty (buf: 8 bytes).
void lm_get_src_reel_name(char *buf);
// Clears the scratch pad and opens the text pad for a reel name of 6
// characters preset with text; lm_get_reel_txt_pad: 0 when the pad is empty,
// else 1 with the normalised name (buf: 8 bytes).
void lm_init_reel_txt_pad(const char *text);
int lm_get_reel_txt_pad(char *buf);

// ---- MODIFY (keycode_lm_modify.cc) -------------------------------------------------
void keycode_dlgmod_lm_modify(uint16_t key);
// The frame conversion chosen (0-3) and the crosspoint device (0 switcher,
// 1 mixer), kept between dialogs; the setters are for tests.
uint8_t lm_get_frm_mode();
uint8_t lm_get_tmp_xpt_dev();
void lm_set_frm_mode(uint8_t mode);
void lm_set_tmp_xpt_dev(uint8_t dev);
// Presets derived from the reel: the old P-time, the old crosspoint.
void lm_modify_ptime_def_set();
void lm_modify_xpt_def_set();

// ---- dialogs of the other list functions, opened from the main dialog -------------
void lm_modify_init_step();
void lm_sort_init_step();
void lm_clnup_init_step();
void lm_reelsum_init_step();
void lm_gaplist_init_step();
void lm_qtrace_init_step();
void lm_advclnup_init_step();
