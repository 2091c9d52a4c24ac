// Start-up reads: what the editor asks the panel while its start-up waits
// in the panel stage, and the answers that end the wait.
#pragma once

#include <cstdint>

extern uint32_t g_zek_pnlsend_bit;
extern uint32_t g_zek_pnlstatus_bit;

// Made of 0x4 and 0x8 for the keyboard, 0x20 for the frame rate, 0x40 for the address and 0x80 for
// the system configuration. The bits 0x2 and 0x10 are asked for but not waited for.
enum : uint32_t { ZEK_PNL_READY = 0xEC };

// To be called again and again while the start-up waits: 0 until the panel is ready, then 1.
int initRead();
// Answers 0 once the request has been sent and answered, 1 when it has just been sent.
int init_read_send_and_check(void (*read)(), uint32_t bit);
int init_read_send(void (*read)(), uint32_t bit);
bool init_read_all_sent();
void init_read_clear_bits();

// The reads of the table and their common senders.
void init_read_scuSioConfig();
void init_read_editor_kbd();
void init_read_zekVersion();
void init_read_frameRate();
void init_read_ip();
void init_read_sys_config();
void init_read_editor_enable();
void init_read_pvw_enable();
void init_read_dcu_sio_common(uint16_t sub);
void init_read_scu_dev_common(uint16_t sub);
void init_read_dcu_tally_gpi_common(uint16_t sub);
void init_read_vtr_tc_src();
void init_read_rk7l_tc_src();
void init_read_vdcp_tc_src();
void init_read_vdcp_ddr_type();
void init_read_vdcp_name_mode();
void init_read_dcu_sio_scu_assign();
void init_read_dcu_sio_type();
void init_read_dcu_sio_name();
void init_read_dcu_sio_act();
void init_read_scu_dev_assign();
void init_read_scu_dev_same_file();
void init_read_scu_dev_zek_enable();
void init_read_dcu_tally_gpi_1();
void init_read_dcu_tally_gpi_2();
void init_read_dcu_gpiout();

void zekInitRcvPnlSioConfig(int value);
void zekInitRcvPnlKBDStatus(int connected);
void zekInitRcvPnlKBDid(int type);
void zekInitRcvPnlFrameRate(int format);
// Reads the second and fourth of the address bytes, so four must be there.
void zekInitRcvPnlIpAddress(const uint8_t *address);
// Takes three bytes: unit id, item number and value.
void zekInitRcvPnlSysConfig(const uint8_t *data);
void zekInitRcvPnlEditorEnable();
void zekInitRcvPnlPvwEnable();
void zekInitRcvPnlVtrTcSrc();
void zekInitRcvPnlRk7lTcSrc();
void zekInitRcvPnlVdcpTcSrc();
void zekInitRcvPnlVdcpDdrType();
void zekInitRcvPnlVdcpNameMode();
void zekInitRcvPnlEditorVersion();
