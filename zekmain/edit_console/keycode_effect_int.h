// Internal steps of the effect dialogs, the source-group keys, the timecode
// calculator and the preview, review and record starts of the DM console.
// Tests include it to drive single steps.
#pragma once

#include <cstdint>

#include "zekmain/auto_ex/ax_data.h"
#include "zekmain/edit_console/dm_cons.h"

struct _SCRPAD_DATA;

// ---- effect dialogs -------------------------------------------------------

// Which key-type row the KEY dialog shows (0 row 14, 1 row 15).
extern uint8_t Key_Func_Page;
// MAN candidates: [0] BKGD-A, [1] BKGD-B (78 none), [2..4] 73-bit set of
// further sources collected with the PLUS source keys.
extern uint32_t ManPlusSrc[5];

void keycode_dlgmod_Mix_from_step(uint16_t key);
void keycode_dlgmod_Mix_to_step(uint16_t key);
void keycode_dlgmod_Mix_tran_step(uint16_t key);
void keycode_dlgmod_Wipe_from_step(uint16_t key);
void keycode_dlgmod_Wipe_to_step(uint16_t key);
void keycode_dlgmod_Wipe_tran_step(uint16_t key);
void keycode_dlgmod_Wipe_ptn_step(uint16_t key);
void keycode_dlgmod_Man_bkgda_step(uint16_t key);
void keycode_dlgmod_Man_bkgdb_step(uint16_t key);
void keycode_dlgmod_Key_Sel_KeyType(uint16_t key);
void keycode_dlgmod_Key_BgSrc_Step(uint16_t key);
void keycode_dlgmod_Key_FgSrc_Step(uint16_t key);
void keycode_dlgmod_Key_Tran_Step(uint16_t key);
void keycode_dlgmod_Key_Wipe_Pat(uint16_t key);
void keycode_dlgmod_Key_KeyDelay(uint16_t key);
void keycode_dlgmod_Key_KeyNo(uint16_t key);

// Opens the C-roll dialog (mode 15, row 29) or the audio-source dialog
// (mode 16, row 30), as F9 and F10 of every effect row do.
void keycode_eff_open_c_roll();
void keycode_eff_open_audio_src();
// The pattern entry of WIPE step 4 and KEY step 14: a valid digit string in
// the pad becomes the packed pattern; 1 stored, 0 nothing stored.
int keycode_eff_set_pattern();
// F1-F10 of an open effect dialog: the function row of the current DM's
// effect type acts on key.
void keycode_eff_func_by_type(uint16_t key);

// The automatic effect data of a CUT or KEY edit.
void auto_eff_data_cut_set(int auto_eff, DM_DATA *dm, uint8_t type);
void auto_eff_data_key_set(int auto_eff, DM_DATA *dm, uint8_t type);
// The marked key delay checks: 0 the mark is taken, -1 refused.
int mark_keydly_chk_data(int32_t id, DM_DATA *dm);

// ---- source groups --------------------------------------------------------

extern uint32_t srcsel_func_id;
extern uint8_t srcsel_function_page;
extern uint8_t srcsel_flist_sel;

// ---- timecode calculator --------------------------------------------------

extern TC_CAL Tc_Cal_Data;

int Tc_Cal_set_scrdata_pos(_SCRPAD_DATA *pad, TCPOS *out);
int Tc_Cal_set_scrdata_dur(_SCRPAD_DATA *pad, TCDUR *out);
int Tc_Cal_set_scrdata_num(_SCRPAD_DATA *pad, int32_t *out);
// The operand as eight packed digits HHMMSSFF in the pad, field attribute 0.
void Tc_Cal_set_scrpad(_SCRPAD_DATA *pad, const TC_CAL_DATA *data);
// A quotient as an eight-digit decimal number.
void Tc_Cal_set_num_scrpad(_SCRPAD_DATA *pad, int32_t num);
// The decimal digits of a quotient read as HHMMSSFF in the system rate.
int Tc_Cal_chg_num_field(uint32_t quotient, TCDUR *out);
int Tc_Cal_chg_ans_data1_pos();
int Tc_Cal_chg_ans_data1_dur();
// data1 <op> pad into result (a chain without ENTER); 0 or -1.
int Tc_Cal_set_Repeat_data(_SCRPAD_DATA *pad, TC_CAL_DATA *result);
// 0 when the second operand may be used, else -1 with error 4 shown.
int Tc_Cal_Data_Error_Chk(_SCRPAD_DATA *pad, const TC_CAL_DATA *data2);

// ---- preview, review, record ----------------------------------------------

extern DM_DATA Rvw_Bkup_Edit_Data;
int keycode_ax_rec_common(const char *name);
// The plan and the source record of the last start (tests read them).
AX_SRC_DATA *keycode_pvw_get_src();
AX_DATA *keycode_pvw_get_plan();
void rvw_error(AX_SRC_DATA *src, int title);
