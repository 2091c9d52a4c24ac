// The debug object (object kind 14) of the engineering service page:
// versions of the running software, the log switches, the reboot and the
// disk format, restore and recovery scripts of the board.
#pragma once

#include <cstdint>

int Debug_Create();
int Debug_Proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int debug_hddformat();
int kvb549_restore_data();
int kvb549_data_recovery();
int debug_hddformat_core();
int kvb549_restore_data_core();
int kvb549_data_recovery_core();
int debug_hddformat_core_finish();
