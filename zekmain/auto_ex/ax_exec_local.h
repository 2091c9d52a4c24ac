// Helpers shared by the files of the auto execution (not for other modules).
#pragma once

#include <cstdint>

#include "zekmain/auto_ex/ax_data.h"

// Error status: cleared to "go on" with no ids; a code with one id; one
// more id (ids above R4 and "no source" are never shown).
void ax_err_clear(AX_ERR *err);
void ax_err_set(AX_ERR *err, uint8_t code, uint32_t id);
void ax_err_add_id(AX_ERR *err, uint32_t id);
