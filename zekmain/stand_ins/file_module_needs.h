// What the file module calls of the key consoles, the list engine's
// list-management jobs and the editor screen, gathered in one place.
#pragma once

#include "zekmain/edit_console/dm_cons.h"

#include <cstdint>

#include "zekmain/disp/disp_pads.h" // disp_set_string
#include "zekmain/file_utility/file_edl_io.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/lm/lm_jobs.h"

// The switcher-event layer's transfer notes and post-processing.
#include "zekmain/edit_console/keycode_swer_event.h"

// Function-key programs and the split audio edit, reset when the EDL
// changes (the string line is the scratch-pad field's). The list result
// file: zekmain/edit_console/lm_console/lm_result.h.
#include "zekmain/pgmpf_console/pgmpf.h" // keycode_pgmpf_init
#include "zekmain/edit_console/keycode_split.h" // split_set_mlt_audio_edit_num
