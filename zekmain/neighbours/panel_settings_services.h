// The settings the start-up, the panel link and the key road use: setup and
// aux-setup records, switcher-side settings, system data and the initial
// data sent to the panel.
#pragma once

#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/init_console/init_send.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/setup_console/setup_console.h"
#include "zekmain/stand_ins/key_consoles.h"
#include "zekmain/sys_data/sys_data.h"
