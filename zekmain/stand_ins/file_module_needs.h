// Stand-ins for the services of the key consoles, the list engine's
// list-management jobs and the editor screen that the file module calls
// (file_module_needs.cc): each does the least its callers need, and those
// that stand for a console's work note their call in the stand-in trace. The
// switcher-event dialogs, the list-management console, the split dialog and
// bring the real definitions.
#pragma once

#include "zekmain/edit_console/dm_cons.h"

#include <cstdint>

#include "zekmain/disp/disp_pads.h" // disp_set_string
#include "zekmain/file_utility/file_edl_io.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/lm/lm_jobs.h"

// The switcher-event layer's transfer notes and post-processing.
void sw_evt_bkup_transfer_data(const _FloRegTransfer *record);
void sw_evt_ip_bitoff_bkup_transfer_data(uint32_t id);
void sw_evt_ss_bitoff_bkup_transfer_data(uint32_t id, uint32_t reg);
void sw_evt_ip_str_transfer_pst_proc(const uint32_t *failed);
void sw_evt_rcl_transfer_pst_proc(const uint32_t *ip_failed, const uint32_t *ss_failed);
void sw_evt_ss_str_transfer_pst_proc(const uint32_t *failed);

// Function-key programs and the split audio edit, reset when the EDL
// changes (the string line is the scratch-pad field's). The list result
// file: zekmain/edit_console/lm_console/lm_result.h.
void keycode_pgmpf_init();
#include "zekmain/edit_console/keycode_split.h" // split_set_mlt_audio_edit_num
