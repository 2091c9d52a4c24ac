// Mixer events of the DM (the mixer-event dialog, dialog mode 81): the new
// event under entry, its store into the DM's sorted list, modify, delete,
// delete all, switching the list off and on, recall and the execution of
// the recalled event on the mixer.
#pragma once

#include <cstdint>

#include "zekmain/dm_data/dm_data.h"
#include "zekmain/edit_console/keycode_swer_event.h"

// The dialog's record of the new event; its rate survives clearing and
// re-opening.
typedef struct _MX_EVT_MNG_DATA {
    uint8_t rcl_no; // recalled event number, 0 the top of the list
    uint8_t valid;  // SW_EVT_VALID_* (0x08 the channels, 0x10 the register)
    uint8_t type;   // _DM_MXEVT_TYP
    SW_EVT_TIME time;
    MXEVT_TRANS trans;
    MXEVT_RCL rcl;
} MX_EVT_MNG_DATA;

void keycode_dmmod_mixer_event();
void keycode_dlgmod_mixer_event(uint16_t key);
void mx_evt_set_dlg(int fresh);
void mx_evt_set_top_rcl_no();
MX_EVT_MNG_DATA *mx_evt_get_mng();
// The event built at the last STORE or MODIFY.
const MXEVT *mx_evt_get_built();
int mx_evt_markin(int *changed, const uint32_t *map, int *err);
// The eight channel bits in reversed order (bit n to bit 7 - n).
uint8_t mx_evt_cnv_trans_ch(uint16_t channels);

// The dialog's steps, for its own file and its tests.
void mx_evt_init_mng();
void mx_evt_clr_new();
void mx_evt_set_type(uint8_t type);
void mx_evt_main(uint16_t key);
void mx_evt_ret();
void mx_evt_dlg_end();
void mx_evt_dlg_ret();
void mx_evt_dlg_step_branch(uint16_t key);
void mx_evt_set_dlg_step(int step);
void mx_evt_disp_set_func(int row);
void mx_evt_setin();
// ENTER on the time prompt: the pad's time, or with an empty pad none.
void mx_evt_settime();
void mx_evt_trans_init_step();
void mx_evt_trans_sel_ch(uint16_t key);
void mx_evt_set_trans_ch(uint16_t channels);
void mx_evt_regrcl();
void mx_evt_set_regrcl_regno();
void mx_evt_clr();
void mx_evt_copy();
void mx_evt_store();
// 0 when the entries make an event, else the error number.
int mx_evt_store_data_chk(DM_DATA *dm, MXEVT *evt);
void mx_evt_store_exec(const MXEVT *evt);
void mx_evt_mod();
// 1 when the entries differ from the recalled event, 0 when not, -1 when the
// recalled event cannot be read.
int mx_evt_pre_chk_mod();
int mx_evt_mod_data_chk(DM_DATA *dm, MXEVT *evt);
void mx_evt_mod_exec();
void mx_evt_del();
void mx_evt_del_exec();
void mx_evt_all_del();
void mx_evt_all_del_exec();
void mx_evt_all_en_dis();
void mx_evt_rcl();
void mx_evt_idx_rcl(int number);
void mx_evt_offset_rcl(int step);
void mx_evt_exec();
// Sends event `evt` to the mixer: 0 sent, -1 not.
int mx_evt_exec_pip_snd(const MXEVT *evt);
// The dialog back to its start (saved step, row, entries, first rate).
void mx_evt_reset();
