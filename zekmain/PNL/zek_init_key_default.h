// The built-in key assignment from which the initial-settings record's key
// tables are initialised.
#pragma once

#include <cstdint>

#include "zekmain/PNL/zek_init_data.h"

extern const uint16_t zek_init_key_default[ZEK_KBD_TYPE_MAX][ZEK_KEY_LAYER_MAX][ZEK_KEY_NUM_MAX];
