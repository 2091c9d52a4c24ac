// Checks of settings loaded from a system file: every loaded value is held
// against its limits, and a value outside them is replaced by the current
// setting. The checks work on the loaded copy only; taking the copy over
// (sending it to the panel, writing the resume files) is the caller's part.
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"

struct _ZEK_INIT_DATA;
struct _ZEK_AUXSETUP_DATA;
struct _ZEK_SETUP_DATA;

enum : int {
    FILE_SYS_SPAN_24H = 0,
    FILE_SYS_SPAN_1MIN = 4,
    FILE_SYS_TC_SOURCE_NONE = 6,  // time-code source the file did not carry
};

// A time code at the system rate: converted to the rate's type when its own
// differs; valid when its field count lies below the span. 0 valid, -1 not.
int file_load_conv_tc(uint8_t rate, TCBASE *tc, int span);

// The loaded initial condition against the current one at the given rate.
void file_load_init_chk(const _ZEK_INIT_DATA *cur, _ZEK_INIT_DATA *ld, uint8_t rate);
// The loaded aux setup; `init` is the initial condition it goes with (already
// checked). tc_from_file gets bit id set (3 words) for every logical id whose
// time-code source came from the file.
void file_load_aux_chk(const _ZEK_AUXSETUP_DATA *cur, _ZEK_AUXSETUP_DATA *ld, const _ZEK_INIT_DATA *init,
                       uint32_t tc_from_file[3]);
// The loaded setup record.
void file_load_stup_chk(const _ZEK_SETUP_DATA *cur, _ZEK_SETUP_DATA *ld);
