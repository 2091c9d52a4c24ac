// The DM console: the key dispatcher of console mode 3 and the dialogs that
// compose an edit, store it into the list and bring it back. One header for
// every function one part of the console calls of another, grouped by the
// file set that defines it. Records owned by the console and read elsewhere
// (the store record, the calculator, the variable-speed event dialog) are
// defined here too.
//
// Functions that already had a declaration elsewhere in the tree keep that
// exact signature, so that existing callers keep compiling.
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/key_common/keycode.h"

struct _SCRPAD_DATA;
struct _ZEK_INIT_DATA;
struct _ZEK_AUXSETUP_DATA;
struct _LOAD_EDL_MNG_DATA; // zekmain/file_utility/file_edl_io.h
struct _SAVE_EDL_MNG_DATA; // zekmain/file_utility/file_edl_io.h

// ============================================================================
// Common
// ============================================================================

// Key codes the console's step machines test.
enum : uint16_t {
    DMK_ENTER_TXT = 0x000A,
    DMK_RET_TXT = 0x000D,
    DMK_AUX = 0x1001,
    DMK_RECAL = 0x100B,
    DMK_BS = 0x100C,
    DMK_FS = 0x100D,
    DMK_UNDO = 0x100E,
    DMK_RET = 0x100F,
    DMK_VIDEO = 0x1016,
    DMK_AUDIO = 0x1017,
    DMK_CUT = 0x1018,
    DMK_MIX = 0x1019,
    DMK_WIPE = 0x101A,
    DMK_MAN = 0x101B,
    DMK_KEY = 0x101C,
    DMK_RECORDER = 0x101E,
    DMK_P1 = 0x101F,
    DMK_ENTER = 0x102A,
    DMK_LEFT = 0x103C,
    DMK_RIGHT = 0x1040,
    DMK_SET_IN = 0x1041,
    DMK_SET_OUT = 0x1045,
    DMK_SET_DUR = 0x104A,
    DMK_MINUS = 0x104F,
    DMK_PLUS = 0x1050,
    DMK_ENTER2 = 0x1051,
    DMK_F1 = 0x1053,
    DMK_F2 = 0x1054,
    DMK_F3 = 0x1055,
    DMK_F4 = 0x1056,
    DMK_F5 = 0x1057,
    DMK_F6 = 0x1058,
    DMK_F7 = 0x1059,
    DMK_F8 = 0x105A,
    DMK_F9 = 0x105B,
    DMK_F10 = 0x105C,
    DMK_REDO = 0x108E,
    DMK_PLUS_R = 0x109E,
    DMK_MAN_R = 0x109B,
    DMK_TMP_R = 0x10C3,
    DMK_DIVIDE = 0x10CF,
    DMK_MULTIPLY = 0x10D0,
    DMK_DMC = 0x10DE,
    DMK_STORE = 0x1104,
    DMK_REC = 0x1113,
    DMK_ALL_R = 0x111E,
    DMK_PLUS_ALL_R = 0x119E,
    DMK_INT_SAVE_EDL = 0xF006,
    DMK_INT_COPY_DONE = 0xF007,
    DMK_INT_MERGE_EDL = 0xF011,
    DMK_INT_UNDO = 0xF01D,
    DMK_INT_REDO = 0xF01E,
    DMK_INT_DELETE = 0xF01F,
};

// Store types of the store record (`type`).
enum : uint8_t {
    DM_STR_TYPE_NO_REC = 0,   // plain store
    DM_STR_TYPE_REC = 1,      // store for a record (the recording follows)
    DM_STR_TYPE_BKGD_REC = 2, // store for a background record
    DM_STR_TYPE_BKGD = 3,     // store while the background-record console is active
    DM_STR_TYPE_AUTO_REC = 4, // store of the automatic-record console
};
// Store modes of the store record (`mode`).
enum : uint8_t { DM_STR_MODE_STORE = 0, DM_STR_MODE_CRCT = 1, DM_STR_MODE_INSERT = 2 };

// Edit-number data of the list dialogs. `new_num` holds the number the list
// dialogs call "new" (a reserved word here).
typedef struct _EDIT_NUM_DATA {
    uint16_t start;
    uint16_t end;
    uint16_t after;
    uint16_t new_num;
    uint8_t field;
    uint8_t old_reel[7];
    uint8_t new_reel[7];
    uint32_t old_editmode;
    uint32_t new_editmode;
    TCPOS old_time;
    TCPOS new_time;
    char merge_trgt_path[4095];
} EDIT_NUM_DATA;

// Ripple data of the delete, correct and list dialogs.
typedef struct _RPL_DATA {
    uint8_t rpl_flag; // 0 ripple the list, 1 ripple off, 2 no ripple needed
    uint16_t rpl_start;
    uint16_t rpl_end;
    TCPOS rpl_in;
    TCPOS rpl_out;
    char rpl_reel[7];
    TCDUR rpl_shift;
} RPL_DATA;

// Recall dialog data.
typedef struct _RCL_DATA {
    LOGID lgid;
    TCPOS tc;
    char Rcl_Text_Data[90];
} RCL_DATA;

// The store record: what a STORE, CRCT or REC key enters into the list.
// `pDm` is null until a console points it somewhere; edl_get_edit_str_data()
// then answers the current DM (the record's state before any store).
typedef struct _EDIT_STR_DATA {
    uint8_t mode;     // DM_STR_MODE_*
    uint8_t type;     // DM_STR_TYPE_*
    uint8_t pos;      // 0 append after the last edit, else recorder-IN order
    uint16_t edt_num; // number the edit is stored or corrected under
    DM_DATA *pDm;     // the DM copy being stored (the temporary DM buffer)
    uint16_t key;     // operation to resume when the switcher's video-process data arrives
} EDIT_STR_DATA;

// The variable-speed event dialog's management record.
typedef struct _DMC_EVT_TIME {
    TCPOS pos; // entered as a recorder position (valid bit 0x04)
    TCDUR dur; // entered as an offset (valid bit 0x08)
} DMC_EVT_TIME;
enum : uint8_t {
    DMC_EVT_VALID_TYPE = 0x01,
    DMC_EVT_VALID_SPD = 0x02,
    DMC_EVT_VALID_POS = 0x04,
    DMC_EVT_VALID_DUR = 0x08,
};
enum : int { DMC_EVT_MAX = 100 };
typedef struct _DMC_EVT_MNG_DATA {
    LOGID id;       // the dialog's source; 78 none chosen
    uint8_t rcl_no; // recalled event number, 0 the top of the list
    uint8_t valid;  // DMC_EVT_VALID_* of the new event
    uint8_t type;   // entered event type (_DM_DMCEVT_TYP)
    int32_t spd;    // entered speed, tenths of a percent
    DMC_EVT_TIME time;
    DMCEVT evt;       // the event built at STORE or MODIFY
    VPROCDATA vproc;  // video-process data under adjustment
} DMC_EVT_MNG_DATA;

// The timecode calculator.
enum : uint8_t { TC_CAL_OP_NONE = 0, TC_CAL_OP_PLUS = 1, TC_CAL_OP_MINUS = 2, TC_CAL_OP_CROSS = 3, TC_CAL_OP_PAR = 4 };
enum : uint8_t { TC_CAL_TYPE_NONE = 0, TC_CAL_TYPE_POS = 1, TC_CAL_TYPE_DUR = 2, TC_CAL_TYPE_NUM = 3 };
typedef union _TC_CAL_PARA {
    TCPOS pos;
    TCDUR dur;
    int32_t num;
} TC_CAL_PARA;
typedef struct _TC_CAL_DATA {
    uint8_t type; // TC_CAL_TYPE_*
    TC_CAL_PARA para;
} TC_CAL_DATA;
typedef struct _TC_CAL {
    uint8_t oper; // the operator, TC_CAL_OP_* (`operator` is a reserved word here)
    TC_CAL_DATA data1;
    TC_CAL_DATA data2;
    TC_CAL_DATA ans;
} TC_CAL;

// The step machine (its row name) the last key was handed to, "" when none
// since the reset, and how many keys the step machines were handed.
const char *keycode_dmmod_machine_last();
int keycode_dmmod_machine_count();

// Resets of the console's own state, one per file set; dm_cons_reset() runs
// them all (tests, fuzzing, benchmarks).
void dm_cons_reset();
void keycode_dmmod_reset();       // builder A
void keycode_effect_reset();      // builder B
void keycode_timing_reset();      // builder C
void edl_store_reset();           // builder D
void keycode_event_reel_reset();  // builder E

// ============================================================================
// Builder A: key dispatcher, edit mode, edit number, temporary recorder,
// pre-read, EDL load, save and merge key steps
// ============================================================================

void keycode_dmmod(uint16_t keycode, int dlg_mode, int cont);
void event_set_dlg(int flag);
void event_dlg_init(int dlg_mode, int ctrl);
int keycode_dmmod_srcsel(uint16_t *key, int cont);
void keycode_dmmod_ret(_SCRPAD_DATA *pad);
void keycode_dlgmod_init(uint16_t key, int cont);
void dm_src_sel_proc(LOGID id, int dlg_mode, int cont);
void keycode_dmmod_pre_proc(DM_DATA *edit);
void keycode_dmmod_post_proc(DM_DATA *edit);
DM_DATA *keycode_dmmod_get_internal_dm(); // Edit_Cons_Internal_Dm

void keycode_dmmod_EditMode(uint16_t keycode);
void keycode_dmmod_set_ch(DM_DATA *dm, uint32_t bit);
void keycode_dmmod_Audio(DM_DATA *dm);
void keycode_dmmod_An();
void keycode_dmmod_Asmbl();
void keycode_dmmod_1stEd();
void keycode_dlgmod_Insert(uint16_t key, int cont);
void keycode_dlgmod_Insert_Func(uint16_t key, DM_DATA *target);
void keycode_dlgmod_Asmbl(uint16_t key, int close, DM_DATA *dm);
void keycode_dlgmod_1stEd(uint16_t key, int close, DM_DATA *dm);
void keycode_dlgmod_Insert_Func_Stup_Page();
int keycode_get_dlgmod_Insert_Func_Stup_Page();
void keycode_init_dlgmod_Insert_Func_Stup_Page();
void keycode_init_An_Buf();
uint32_t keycode_get_An_Buf(); // EditMode_Audio_B
void keycode_dmmod_edit_num();
void keycode_dlgmod_edit_num(uint16_t key);
void keycode_dmmod_TMP_R();
void keycode_dlgmod_Temp_R(uint16_t key);
int keycode_dlgmod_set_Temp_R(LOGID id);
void keycode_dmmod_PreRead(uint16_t key);
void keycode_dlgmod_PreRead(uint16_t key);

void keycode_dlgmod_load_edl(uint16_t key);
void keycode_dlgmod_save_edl(uint16_t key);
void keycode_dlgmod_merge_edl(uint16_t key);
_LOAD_EDL_MNG_DATA *file_load_get_mng_data();
_SAVE_EDL_MNG_DATA *file_save_get_mng_data();
// The merge of step 282: 0 merged, else the error shown.
int file_merging_edl();

// ============================================================================
// Builder B: effect dialogs, source selection, calculator, preview, review,
// record, sync play and manual record starts
// ============================================================================

void keycode_dmmod_CUT();
void keycode_dmmod_MIX(int auto_eff);
void keycode_dmmod_WIPE(int auto_eff);
void keycode_dmmod_MAN();
void keycode_dmmod_KEY();
void keycode_dlgmod_CUT(uint16_t key);
void keycode_dlgmod_MIX(uint16_t key);
void keycode_dlgmod_WIPE(uint16_t key);
void keycode_dlgmod_MAN(uint16_t key);
void keycode_dlgmod_KEY(uint16_t key);
void keycode_dlgmod_Bkgd_c_roll_src(uint16_t key, int cont);
void keycode_dlgmod_Audio_src(uint16_t key, int cont);
void keycode_set_cut_func(uint16_t key);
void keycode_set_mix_func(uint16_t key);
void keycode_set_wipe_func(uint16_t key);
void keycode_set_man_func(uint16_t key);
void keycode_set_key_func(uint16_t key);
void mix_efftype_set_func(uint8_t new_type, uint8_t old_type);
void keycode_set_cut_src(LOGID id, int cls);
int keycode_set_new_cut_src(LOGID id);
void keycode_set_mix_from_src(LOGID id, int cls);
void keycode_set_mix_to_src(LOGID id, int cls);
void keycode_set_wipe_from_src(LOGID id, int cls);
void keycode_set_wipe_to_src(LOGID id, int cls);
void keycode_set_man_bkgda_src(LOGID id, int cls);
void keycode_set_man_bkgdb_src(LOGID id, int cls);
void keycode_set_key_bg_src(LOGID id, int cls);
void keycode_set_key_fg_src(LOGID id, int cls);
void keycode_preset_man_src(LOGID id);
void keycode_init_man_src(LOGID id);
void keycode_set_man_src();
int bkgd_c_roll_set_id_toggle(LOGID id);
void bkgd_c_roll_all_clear();
int audio_src_set_id(LOGID id);
int keycode_dlgmod_eff_set_trans();
void auto_eff_data_set(int auto_eff, DM_DATA *dm, uint8_t type);
int mark_keydly_setdata(int32_t id, uint32_t time, int *changed);

void keycode_dmmod_srcsel_vqe();
void keycode_dmmod_srcsel_kf();
void keycode_dmmod_srcsel_fm();
void keycode_dmmod_srcsel_aux();
void keycode_dmmod_srcsel_cb();
int src_sel_main(uint16_t keycode, int cont);
int src_sel_get_vqe_lgid(uint16_t key, LOGID *id, int *plus);
int src_sel_get_kf_lgid(uint16_t key, LOGID *id, int *plus);
int src_sel_get_fm_lgid(uint16_t key, LOGID *id, int *plus);
int src_sel_get_aux_lgid(uint16_t key, LOGID *id, int *plus);
int src_sel_get_cb_lgid(uint16_t key, LOGID *id, int *plus);
void src_sel_lgid(LOGID id, int plus, int cont);
void src_sel_set_last_func();
void src_set_inpoint(LOGID id, int cls);
int src_sel_get_flist_selmod();
int src_sel_set_flist_selmod();
int src_sel_chk_flist_disp();

void keycode_dmmod_Tc_Cal();
void keycode_dlgmod_tc_calculation(uint16_t keycode);
void keycode_tc_cal_plus();
void keycode_tc_cal_minus();
void keycode_tc_cal_cross();
void keycode_tc_cal_par();
void keycode_tc_cal_ENTER();
TC_CAL *Tc_Cal_get_cur_Tc_Cal();
TC_CAL_DATA *Tc_Cal_get_data1();
TC_CAL_DATA *Tc_Cal_get_data2();
TC_CAL_DATA *Tc_Cal_get_ans();
uint8_t Tc_Cal_get_operator();
uint8_t Tc_Cal_get_type(const TC_CAL_DATA *data);
TC_CAL_PARA *Tc_Cal_get_para(TC_CAL_DATA *data);
TCPOS *Tc_Cal_get_pos(TC_CAL_DATA *data);
TCDUR *Tc_Cal_get_dur(TC_CAL_DATA *data);
int32_t Tc_Cal_get_num(const TC_CAL_DATA *data);
void Tc_Cal_set_operator(uint8_t op);
void Tc_Cal_set_type(TC_CAL_DATA *data, uint8_t type);
void Tc_Cal_set_pos(TC_CAL_DATA *data, const TCPOS *pos);
void Tc_Cal_set_dur(TC_CAL_DATA *data, const TCDUR *dur);
void Tc_Cal_set_num(TC_CAL_DATA *data, int32_t num);
void Tc_Cal_init_data();

void keycode_dmmod_pvw(int flag, int kind);
void keycode_dmmod_swpvw();
void keycode_dmmod_rvw(int flag, int kind);
void keycode_dmmod_sync_play(int cont);
void keycode_dmmod_man_rec();
void keycode_ax_rec(const char *name);
void keycode_ax_bkgd_rec(const char *name);
int pvw_dmdata_remake(DM_DATA *dm, int edit);
DM_DATA *rvw_get_bkup_dmdata();

// ============================================================================
// Builder C: timecode entry, marks, butt edit, fit, master/sub sync, time
// track
// ============================================================================

void keycode_dmmod_setin();
void keycode_dmmod_setout();
void keycode_dmmod_setdur();
void keycode_dmmod_field();
void keycode_dlgmod_SetIn(uint16_t key, int cont);
void keycode_dlgmod_SetOut(uint16_t key, int cont);
void keycode_dlgmod_SetDur(uint16_t key, int cont);
int keycode_dlgmod_Set_ENTER(int which, int mark); // which 0 IN, 1 OUT
int keycode_dlgmod_SetDur_ENTER();
void set_tc_set_dlg_mode(int focus);
void set_tc_toggle_fld(int which);
void keycode_set_focus_init();
int keycode_get_focus();
// in_out 0 IN, 1 OUT; flag 1 for a mark; map a 73-bit set of logical ids.
int keycode_set_dm_tcdata(int in_out, int flag, int *changed, const uint32_t *map);
// -1 error, 2 cleared, otherwise 0.
int keycode_set_dm_duration(const uint32_t *map, _SCRPAD_DATA *pad);
int keycode_set_dm_dmcdata(int flag, int *changed, const uint32_t *map);
int keycode_make_mark_data(uint32_t id, TCPOS *out);
int getMarkData_speed(uint32_t id, int32_t *speed);
int butt_edit_mark_in(DM_DATA *dm, int edit);
void butt_edit_stat_ctrl(const _ZEK_INIT_DATA *old_rec, const _ZEK_INIT_DATA *new_rec);
void butt_edit_stat_off(DM_DATA *dm);
void butt_edit_stat_clear(const uint32_t *ids, uint16_t keycode);
void butt_edit_stat_cnvt(DM_DATA *dm);

void tc_data_fit(int which); // 0 IN, 1 OUT, 2 duration
int32_t tc_speed_fit(LOGID id);

void ms_ctrl_pre_dm_up(DM_DATA *edit);
int sync_ms_tc(int dlg_mode, int dlg_step);
int sync_tc_ms(DM_DATA *dm, uint32_t id, uint32_t flags);
int sync_tc_ms_normal(DM_DATA *dm, int locked);
LOGID ms_adjst_bs_id(LOGID ref, const DC_DATA *before, const DC_DATA *now, const uint32_t *ids);
void ms_last_x_buf_store();
void ms_ctrl_lst_x_dm_up(DM_DATA *dm);
void ms_ctrl_pre_ms_up(DM_DATA *dm);
void keycode_dlgstep_AuxSetup_MS(uint16_t key);
void keycode_dlgstep_AuxSetup_MS_Sync(uint16_t key);
void make_sync_cursor_data(DM_DATA *edit);
const uint32_t *keycode_dmmod_get_sync_trgt();

void auto_time_track(DM_DATA *dm, DC_DATA *dc);
void manual_time_track(DM_DATA *dm, const uint32_t *ids);
void time_track_trim(DM_DATA *dm);
void time_track_set_str_rec();
void time_track_clr_str_rec();
int tt_get_dev_pos(uint32_t id, TCPOS *out);
// 1 done, 0 failed.
int tt_get_offset(const DM_DATA *dm, LOGID id, const TCPOS *pos, TCDUR *offset);
int tt_calc(const DM_DATA *dm, LOGID id, LOGID base, const TCDUR *offset, TCPOS *pos, uint8_t *fld);
int tt_chk_pos_trans(const TCPOS *pos, const DM_DATA *dm);
int tt_chk_pos_keytrans(const TCPOS *pos, const DM_DATA *dm);
int tt_pre_err_chk(int *err, const DM_DATA *dm, LOGID id);
int action_pre_err_chk(int *err, const DM_DATA *dm, uint32_t *ids, LOGID *base);

// ============================================================================
// Builder D: storing, correcting and recording edits, undo and redo,
// recalling and deleting edits, automatic record range
// ============================================================================

int keycode_dmmod_store();
int keycode_dmmod_pre_crct();
void keycode_dmmod_pre_sel_rec();
int keycode_dmmod_pre_undo();
int keycode_dmmod_pre_redo();
int keycode_dmmod_undo();
int keycode_dmmod_redo();
int keycode_dlgmod_crct(uint16_t key);
int keycode_dlgmod_sel_rec(uint16_t key);
int keycode_dlgmod_bkgd_rec(uint16_t key);
int keycode_dlgmod_pre_store();
int keycode_dlgmod_store();
EDIT_STR_DATA *edl_get_edit_str_data();
void edl_set_edit_str_dm(DM_DATA *dm);
void edl_init_edit_str_data(DM_DATA *dm);
int edl_get_edit_str_mode();
void edl_set_edit_str_mode(int mode);
int edl_entry_dmdata();
RPL_DATA *edl_get_ripple_data();
EDIT_NUM_DATA *edl_get_edit_num_data();
int rec_backup_check_data();
void keycode_store_err_msg(int code, DC_DATA *dc);
void keycode_correct_err_msg(DM_DATA *dm, DC_DATA *dc, int code);
int edl_ripple(uint16_t start, uint16_t end);
void edl_undo_redo_post_process(DM_DATA *dm, DC_DATA *dc);

void keycode_dmmod_recall();
void keycode_dmmod_bs();
void keycode_dmmod_fs();
void keycode_dmmod_delete();
void keycode_dmmod_auto_rec();
void keycode_dlgmod_recall(uint16_t key);
void keycode_dlgmod_delete(uint16_t key);
void keycode_dlgmod_auto_rec(uint16_t key);
void keycode_dlgmod_auto_rec_log(uint16_t key);
void keycode_dlgmod_auto_rec_editnum_ENTER();
void shrtcut_high_rcl();
void shrtcut_low_rcl();
void shrtcut_lst_r_rcl();
void shrtcut_note_rcl();
void shrtcut_reel_rcl();
void shrtcut_scrl_rcl();
void shrtcut_tc_rcl();
void shrtcut_full_scrl();
void shrtcut_half_scrl();
int dm_recall_editnum(uint16_t number, int flags);
void dm_recall_post_process(DM_DATA *dm, int flag);
int dm_recall_chk_frame_rate(DM_DATA *dm);
int dm_chk_frame_rate();
int dm_recall_unmnt(DM_DATA *dm);
void dm_recall_set_last_rec_edtnum(uint16_t num);
uint16_t dm_recall_get_last_rec_edtnum();
RCL_DATA *dm_recall_get_rcl_data();
void dm_recall_set_rcl_tc_lgid(LOGID id);
// The RECALL dialog's entries that the scroll search shares: timecode, reel
// and note entry opened, the search source chosen, the half- and
// full-screen scroll searches opened (argFlag: switch to the full screen),
// and the typed time or text taken (false: nothing to search for).
void dm_recall_timecode_init();
void dm_recall_timecode_src_sel(int32_t id);
void dm_recall_reel_init();
void dm_recall_note_init();
void dm_recall_half_scr_init();
void dm_recall_full_scr_init(int argFlag);
bool dm_make_rcl_tc();
bool dm_make_rcl_reel();
bool dm_make_rcl_note();
int edl_get_edit_num_scr(uint16_t *num);
void edl_edit_num_data_init(EDIT_NUM_DATA *p);
void edl_init_edit_num_old_reel();
void edl_init_edit_num_new_reel();
int dm_recall_offset(int offset);
int dm_shrtcut_rcl(uint16_t number);

// ============================================================================
// Builder E: variable speed, DMC events, reel names and unmounted reels
// ============================================================================

void keycode_dmmod_dmc(int step);
void keycode_dlgmod_dmc(uint16_t key, int cont);
void keycode_dlgmod_dmc_ENTER();
void keycode_dlgmod_dmc_fit();
int dmc_speed_err_chk(int32_t speed, int type); // 0 within the range of the type, else -1

void keycode_dmmod_dmc_event();
void keycode_dlgmod_dmc_event(uint16_t key);
int dmc_evt_get_func();
void dmc_evt_set_rcl_no(int number);
void dmc_evt_set_func(int row);
void dm_evt_dlg_end();
DMC_EVT_MNG_DATA *dmc_evt_get_mng();
// The recorder position of event time `time` (fields from the recorder IN).
int dmc_evt_cnv_recin(const DM_DATA *dm, int32_t time, TCPOS *out);
int dmc_evt_markin(int *changed, const uint32_t *map, int *err);
int dmc_evt_markspd(int *changed, const uint32_t *map);
void dmc_evt_auto_eff_num(DM_DATA *dm);
int dmc_evt_re_auto_eff_num(DM_DATA *edit, const uint32_t *set);
void dmc_evt_clr_auto_eff_num(DM_DATA *dm);
void dmc_evt_rsm_rcl_no(int number);
void dmc_evt_rstr_rcl_no();

void keycode_dmmod_Reel();
void keycode_dlgmod_Reel(uint16_t keycode);
void keycode_dmmod_reel_CR();
void keycode_dlgmod_drct_set_reel(uint16_t key, int cont);
void drct_set_reel(int32_t id);
void drct_set_reel_set_dlg(int dlg_mode, int dlg_step);
void set_reel_name(LOGID id, const uint8_t *name);
// Mounts unmounted slot b (21-41) onto source a (0-20).
void set_unmnt_reel(LOGID a, LOGID b, DM_DATA *dm, _ZEK_AUXSETUP_DATA *aux);
// Size of the name buffer keycode_dmmod_reel_make_reel_name fills (a text-pad
// line and its end).
enum : int { REEL_NAME_BUF_SIZE = 89 };
void keycode_dmmod_reel_make_reel_name(char *name); // name: REEL_NAME_BUF_SIZE bytes
void keycode_dmmod_reel_norm_reel_name(char *name); // in place, the first 7 bytes
int keycode_dmmod_reel_get_page();
int keycode_dmmod_reel_get_position();
