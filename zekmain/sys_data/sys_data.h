// System data: what the editor learns about its devices at run time (the
// timecode type of each logical device, the device type of each serial
// port, record inhibit, colour-frame learn, monitor mute) and the local
// source names of the smaller switcher. Nothing here is stored in a file.
#pragma once

#include <array>
#include <cstdint>

struct SYS_DTB_CF_LRN {
    uint8_t port;
    char reel[7];
    int32_t req;
    int32_t lid;
};

enum : int { SYS_DATA_LGID_MAX = 77, SYS_DATA_PORT_MAX = 60, SWER_REENTRY_MAX = 196 };

// Timecode types of devices.
int sys_data_get_dev_tc_type(int32_t id);
uint8_t sys_data_get_tc_type(int32_t id);
void sys_data_set_dev_tc_type(int32_t id, uint8_t type);
void sys_data_set_dev_tc_type_all(uint8_t type);
void sys_data_update_dev_tc_type();
int sys_data_set_no_ctrl_dev_tc_type(int32_t id, uint8_t type);
void sys_data_set_dev_df(int32_t id, int drop);

// Device types of serial ports.
void sys_data_rcv_dev_type(int len, const uint8_t *msg);
uint16_t sys_data_get_dev_type(uint8_t port);

// Serial-port setup of a logical device.
int pnl_setup_get_dev_type(int32_t id);
uint8_t pnl_setup_get_vdcp_ddr_type(int32_t id);
uint8_t pnl_setup_get_vdcp_tc_sense(int32_t id);
uint8_t pnl_setup_get_vdcp_name_mode(int32_t id);

// Record inhibit.
void sys_data_set_rec_inhi(int32_t id, int value);
int sys_data_chk_rec_inhi(int32_t id);
void sys_data_clr_rec_inhi(int32_t id);

// Colour-frame learn.
int sys_data_chk_cf_lrn_req(int32_t lid, uint8_t port, const char *reel);
void sys_data_chk_cf_lrn_sts(int32_t lid, int status);
// Raises the learn request when lid is the device being learned; answers lid.
int32_t sys_data_set_cf_lrn_ctl(int32_t lid);
void sys_data_set_cf_lrn_req(int value);
const SYS_DTB_CF_LRN *sys_data_get_cf_lrn();

// Monitor mute.
void sys_dtb_set_mon_mute(uint8_t value);
uint8_t sys_dtb_get_mon_mute();
void sys_data_send_mon_mute();

// Back to the start values (tables of this module only).
void sys_data_init();

// Local source names of the smaller switcher.
void getSwerLocalSrcName_forSbus_LQP(int number, char *out);
extern const std::array<uint16_t, SWER_REENTRY_MAX> g_SwerReentryToSbusSrcNo;
