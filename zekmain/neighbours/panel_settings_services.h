// What the start-up, the panel link and the key road use of the setup and
// aux-setup records, the switcher-side settings, the system data and the
// sending of initial data.
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"

struct _ZEK_SETUP_DATA;
struct _ZEK_AUXSETUP_DATA;

_ZEK_SETUP_DATA *zek_setup_get_cur_setup_data();
_ZEK_AUXSETUP_DATA *zek_auxsetup_get_cur_auxsetup_data();
uint8_t zek_setup_get_error_beep(const _ZEK_SETUP_DATA *rec);
uint8_t zek_setup_get_mark_beep(const _ZEK_SETUP_DATA *rec);
uint8_t zek_setup_get_comp_beep(const _ZEK_SETUP_DATA *rec);
uint8_t zek_setup_get_super_startup(const _ZEK_SETUP_DATA *rec);
int zek_auxsetup_get_sync_time(const _ZEK_AUXSETUP_DATA *rec, TCPOS *out, int32_t id);
void zek_auxsetup_get_reel_name(const _ZEK_AUXSETUP_DATA *rec, char *dst, int32_t id);
void zek_setup_data_init_all();
void zek_setup_time_data_init();

// Switcher-side settings.
void zekKtrInit();
void recieve_pip_pnlsetup_setting(int count, const uint8_t *data);
void recieve_pip_pnloperation(int count, const uint8_t *data);
void recieve_pip_dcusetup(int count, const uint8_t *data);
void pclSspSetupProcess(int bc, const uint8_t *msg);
void pclSsp3SetupProcess(int bc, const uint8_t *msg);

// System data.
void sys_data_init_tc_type();
void sys_data_set_dev_df(int32_t id, int drop);
void sys_data_set_rec_inhi(int id, int value);
void sys_data_clr_rec_inhi(int32_t id);
void sys_data_chk_cf_lrn_sts(int id, int status);
void sys_data_rcv_dev_type(int length, const uint8_t *data);
void sys_data_set_cf_lrn_req(int flag);
uint8_t sys_data_get_tc_type(int32_t id);
void sys_data_send_mon_mute();

// Initial data to the panel.
void zek_init_send_init_data();
void zek_setup_send_setup_data();
void auxsetup_send_all_data();
void send_axstup_all_tc_src();
void zek_init_send_init_speed();
void zek_init_send_init_request();
void zek_init_send_kbd_assign();
