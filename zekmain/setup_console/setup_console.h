// The "SYSTEM SETUP" menu of the editor: a main page that chooses one of
// nine pages, seven parameter pages on which the operator moves a cursor
// over the items of a work copy of the setup record and changes them, a
// handle-file page (load or save the setup as a file) and an initialise
// page (restore defaults). RET confirms a page: its items go to the panel,
// the work copy becomes the current record and the resume file is written.
// F10 drops the changes. The superimposed character display of the
// recorder follows its page live.
#pragma once

#include <cstdint>

#include "zekmain/PNL/zek_setup_data.h"

// Page of the console.
enum _SETUP_FUNC_MODE : int {
    SETUP_FUNC_MODE_SELECT_PARAM = 0,
    SETUP_FUNC_MODE_CTRL_PNL = 1,
    SETUP_FUNC_MODE_AUD_INSERT_KEY = 2,
    SETUP_FUNC_MODE_SWER_CTRL = 3,
    SETUP_FUNC_MODE_MIXER_CTRL = 4,
    SETUP_FUNC_MODE_SUPER_IMPOSE = 5,
    SETUP_FUNC_MODE_VTR_CONST = 6,
    SETUP_FUNC_MODE_VQE_CTRL = 7,
    SETUP_FUNC_MODE_HNDL_FILE = 8,
    SETUP_FUNC_MODE_INITIALIZE = 9,
    SETUP_FUNC_MODE_MAX = 10,
};

// Part chosen on the initialise page, and the dialogs of the handle-file page.
enum _SETUP_DLG_MODE : int {
    SETUP_DLG_MODE_INIT_SEL = 0,
    SETUP_DLG_MODE_INIT_CTRL_PNL = 1,
    SETUP_DLG_MODE_INIT_AUD_INSERT_KEY = 2,
    SETUP_DLG_MODE_INIT_SWER_CTRL = 3,
    SETUP_DLG_MODE_INIT_MIXER_CTRL = 4,
    SETUP_DLG_MODE_INIT_SUPER_IMPOSE = 5,
    SETUP_DLG_MODE_INIT_VTR_CONST = 6,
    SETUP_DLG_MODE_INIT_VQE_CTRL = 7,
    SETUP_DLG_MODE_INIT_ALL = 8,
    SETUP_DLG_MODE_HNDL_FILE_SEL = 9,
    SETUP_DLG_MODE_HNDL_FILE_SAVE_HDD = 10,
    SETUP_DLG_MODE_HNDL_FILE_SAVE_USB = 11,
    SETUP_DLG_MODE_MAX = 12,
};

// Areas of the setup record a settings file can hold: bit n of the save area.
enum SETUP_DATA_ITEM : int {
    SETUP_DATA_ITEM_KEYBOARD = 0,
    SETUP_DATA_ITEM_AUDIOINS = 1,
    SETUP_DATA_ITEM_SWCTRL = 2,
    SETUP_DATA_ITEM_MXCTRL = 3,
    SETUP_DATA_ITEM_VTRCTRL = 4,
    SETUP_DATA_ITEM_SUPER = 5,
    SETUP_DATA_ITEM_VQE_CTRL = 6,
    SETUP_DATA_ITEM_MAX = 7,
};

inline constexpr uint32_t SETUP_HNDL_FILE_AREA_ALL = (1u << SETUP_DATA_ITEM_MAX) - 1;

// Copy buffer of the VTR page: sts 0 empty, 1 only the device type (bytes
// 0-1 of dtb), 2 a whole set.
enum : uint8_t { VTR_CONST_BUF_EMPTY = 0, VTR_CONST_BUF_TYPE = 1, VTR_CONST_BUF_ALL = 2 };
struct VTR_CONST_BUF {
    uint8_t sts;
    ZEK_SETUP_VTR_CNST_DTB dtb;
};

struct SETUP_HNDL_FILE_SAVE_MNG {
    uint32_t Area;
};

// Superimpose send modes: while its page is edited, at start-up, and when
// a value is confirmed, restored or initialised.
enum : int { SETUP_SUPER_MODE_EDIT = 1, SETUP_SUPER_MODE_START = 2, SETUP_SUPER_MODE_CONFIRM = 3 };

// ---- entering, the main page and the console handler -----------------------

void keycode_stupmod_init();
void keycode_funcmod_select_param(uint16_t keycode);
void keycode_stupmod(uint16_t keycode);
// Console mode through the setup console: the edit console becomes the file
// console while no project or no EDL is current.
void keycode_stupmod_set_cons(int mode);

// Confirm (RET) and cancel (F10) of a page.
void keycode_stupmod_return_exe();
void keycode_stupmod_cancel_exe();
// ALL STOP: value + 1, back to 0 after the last of count values.
int keycode_stupmod_all_stop_exe(int value, int count);
// ENTER with a number on a number row of the superimpose page: 0 stored and
// sent, -1 refused (the scratch pad shows the entry error).
int keycode_stupmod_enter_exe();

// Page handlers.
void keycode_funcmod_ctrl_pnl(uint16_t keycode);
void keycode_funcmod_aud_insert_key(uint16_t keycode);
void keycode_funcmod_swer_ctrl(uint16_t keycode);
void keycode_funcmod_mixer_ctrl(uint16_t keycode);
void keycode_funcmod_super_impose(uint16_t keycode);
void keycode_funcmod_vtr_const(uint16_t keycode);
void keycode_funcmod_vqe_ctrl(uint16_t keycode);
void keycode_funcmod_hndl_file(uint16_t keycode);
void keycode_stupmod_hndl_file_save(uint16_t keycode);
void keycode_funcmod_initialize(uint16_t keycode);

// ---- state: getters and the setters that redraw -----------------------------

_ZEK_SETUP_DATA *keycode_stupmod_get_work_stup_data();
int keycode_stupmod_get_funcmod();
int keycode_stupmod_get_dlgmod();
int keycode_stupmod_get_setup_position();
int keycode_stupmod_get_setup_function_page();
int keycode_stupmod_get_setup_page_number();
int keycode_stupmod_vtr_const_get_buf_sts();
ZEK_SETUP_VTR_CNST_DTB *keycode_stupmod_vtr_const_get_buf();
uint32_t *keycode_stupmod_hndl_file_save_area_get();

void keycode_stupmod_set_funcmod(int page);
void keycode_stupmod_set_dlgmod(int mode);
void keycode_stupmod_set_setup_position(int position);
void keycode_stupmod_set_setup_function_page(int page);

// The remembered monitoring of the switcher and mixer pages (flag 0 while
// nothing is remembered).
int keycode_stupmod_get_setup_monitoring();
int keycode_stupmod_get_setup_monitoring_flag();

// ---- sending to the panel --------------------------------------------------

// Every setup item of rec, superimpose with mode 3. 0, or -1 when a send failed.
int keycode_stupmod_send_parameter(const _ZEK_SETUP_DATA *rec);
// The start-up send: the nine single items, then superimpose with mode 2.
int setup_send_all_data(const _ZEK_SETUP_DATA *rec);
int setup_send_super_impose(const _ZEK_SETUP_DATA *rec, int mode);
int setup_send_jog_dial_response(const _ZEK_SETUP_DATA *rec);
int setup_send_dial_direct_control(const _ZEK_SETUP_DATA *rec);
int setup_send_swer_control(const _ZEK_SETUP_DATA *rec);
int setup_send_swer_monitoring(const _ZEK_SETUP_DATA *rec);
int setup_send_used_region(const _ZEK_SETUP_DATA *rec);
int setup_send_used_pvwbus(const _ZEK_SETUP_DATA *rec);
int setup_send_mixer_control(const _ZEK_SETUP_DATA *rec);
int setup_send_mixer_monitoring(const _ZEK_SETUP_DATA *rec);
int setup_send_vqe_control(const _ZEK_SETUP_DATA *rec);

// Full-EE off for one logical ID (0 sent as 73); ids outside 0-95 send nothing.
void keycode_stupmod_send_full_ee_off(int32_t id);
// Full-EE off for the recorder of the current edit when neither the
// switcher nor the mixer monitors the recorder in rec.
void keycode_stupmod_send_full_ee_off_judge(const _ZEK_SETUP_DATA *rec);

// ---- item setters that mark their item of the page for redraw --------------

void setup_dtb_set_mark_beep(_ZEK_SETUP_DATA *rec, int value);
void setup_dtb_set_comp_beep(_ZEK_SETUP_DATA *rec, int value);
void setup_dtb_set_error_beep(_ZEK_SETUP_DATA *rec, int value);
void setup_dtb_set_jog_dial_response(_ZEK_SETUP_DATA *rec, int value);
void setup_dtb_set_dial_direct_cont(_ZEK_SETUP_DATA *rec, int value);
void setup_dtb_set_select_r1_after(_ZEK_SETUP_DATA *rec, int value);
void setup_dtb_set_select_cut_src(_ZEK_SETUP_DATA *rec, int value);
// Toggles the channels in bits of entry [page][key]; marks the cursor row.
void setup_dtb_set_aud_insert_key(_ZEK_SETUP_DATA *rec, uint32_t bits, uint8_t page, uint8_t key);
void setup_dtb_set_swer_control(_ZEK_SETUP_DATA *rec, int value);
void setup_dtb_set_swer_monitoring(_ZEK_SETUP_DATA *rec, int value);
void setup_dtb_set_swer_pb_cueup_xpt(_ZEK_SETUP_DATA *rec, int value);
void setup_dtb_set_used_region(_ZEK_SETUP_DATA *rec, int value);
void setup_dtb_set_used_pvwbus(_ZEK_SETUP_DATA *rec, int value);
// Toggles bit n of the active regions.
void setup_dtb_set_active_region(_ZEK_SETUP_DATA *rec, int n);
void setup_dtb_set_ss_transfer(_ZEK_SETUP_DATA *rec, int value);
void setup_dtb_set_auto_effect_data(_ZEK_SETUP_DATA *rec, int value);
void setup_dtb_set_avideo_process_data(_ZEK_SETUP_DATA *rec, int value);
void setup_dtb_set_mixer_control(_ZEK_SETUP_DATA *rec, int value);
void setup_dtb_set_mixer_monitoring(_ZEK_SETUP_DATA *rec, int value);
void setup_dtb_set_mixer_pb_cueup_xpt(_ZEK_SETUP_DATA *rec, int value);
void setup_dtb_set_start_up(_ZEK_SETUP_DATA *rec, int value);
void setup_dtb_set_character_type(_ZEK_SETUP_DATA *rec, int value);
void setup_dtb_set_vertical_position(_ZEK_SETUP_DATA *rec, int value);
void setup_dtb_set_horizontal_position(_ZEK_SETUP_DATA *rec, int value);
void setup_dtb_set_cut_in_display(_ZEK_SETUP_DATA *rec, int value);
void setup_dtb_set_timecode_display(_ZEK_SETUP_DATA *rec, int value);
void setup_dtb_set_recorder_ee_delay(_ZEK_SETUP_DATA *rec, int value);
void setup_dtb_set_vqe_control(_ZEK_SETUP_DATA *rec, int value);

// Back to the start values (page 0, nothing remembered, empty copy buffer,
// the work copy taken from the current record), for tests.
void keycode_stupmod_reset();
