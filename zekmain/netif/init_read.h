// Start-up reads: what the editor asks the panel while its start-up waits
// in the panel stage, and the answers that end the wait.
#pragma once

#include <cstdint>

extern uint32_t g_zek_pnlsend_bit;
extern uint32_t g_zek_pnlstatus_bit;

enum : uint32_t { ZEK_PNL_READY = 0xEC };

int initRead();
int init_read_send_and_check(void (*read)(), uint32_t bit);
int init_read_send(void (*read)(), uint32_t bit);
bool init_read_all_sent();
void init_read_clear_bits();

void zekInitRcvPnlSioConfig(int value);
void zekInitRcvPnlKBDStatus(int connected);
void zekInitRcvPnlKBDid(int type);
void zekInitRcvPnlFrameRate(int format);
void zekInitRcvPnlIpAddress(const uint8_t *address);
void zekInitRcvPnlSysConfig(const uint8_t *data);
void zekInitRcvPnlEditorEnable();
void zekInitRcvPnlPvwEnable();
void zekInitRcvPnlVtrTcSrc();
void zekInitRcvPnlRk7lTcSrc();
void zekInitRcvPnlVdcpTcSrc();
void zekInitRcvPnlVdcpDdrType();
void zekInitRcvPnlVdcpNameMode();
void zekInitRcvPnlEditorVersion();
