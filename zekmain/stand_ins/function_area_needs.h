// What the function-key area and the DM cursor marks read of the key
// consoles (function_area_needs.cc): the fly-edit record of the live-edit
// console (zekmain/fly_edit_console/fly_edit.h) and the segment choice of
// the recall-segment dialog.
#pragma once

#include "zekmain/edit_console/dm_cons.h"

#include <cstdint>

#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/fly_edit_console/fly_edit.h"

// Back to the start values (no fly sources).
void least_func_reset();

// The segment choice of the recall-segment dialog.
#include "zekmain/edit_console/keycode_rclseg.h"
