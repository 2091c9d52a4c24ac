// Least forms of the key consoles' and list engine's services that the file module calls, replaced when those are built.
//
// Each is a weak definition (least_file_needs.cc) that does the least its
// callers need; the consoles' and the list engine's own definitions take
// their place when they are linked in. Those that stand for a console's work
// note their call in the stand-in trace.
#pragma once

#include "zekmain/edit_console/dm_cons.h"

#include <cstdint>

#include "zekmain/file_utility/file_edl_io.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/lm/lm_jobs.h"

// Pending EDL entry: 0 store, 1 edit correction, 2 list-management insert.

// The switcher-event layer's transfer notes and post-processing.
void sw_evt_bkup_transfer_data(const _FloRegTransfer *record);
void sw_evt_ip_bitoff_bkup_transfer_data(uint32_t id);
void sw_evt_ss_bitoff_bkup_transfer_data(uint32_t id, uint32_t reg);
void sw_evt_ip_str_transfer_pst_proc(const uint32_t *failed);
void sw_evt_rcl_transfer_pst_proc(const uint32_t *ip_failed, const uint32_t *ss_failed);
void sw_evt_ss_str_transfer_pst_proc(const uint32_t *failed);

// Recalling an edit of the live EDL into the composed edit.

// Function-key programs, the gap list, the split audio edit and the
// one-line string area, reset or set when the EDL changes.
void keycode_pgmpf_init();
void lm_clr_gaplist();
void split_set_mlt_audio_edit_num(uint16_t number);
void disp_set_string(const char *text);

// The list-management result file of a new work tree (1 made).
int lm_init_result_file(const char *dir);

// The list-management result lists saved onto a card (none when no list
// has been made).
lm_gap_list *lm_gaplist_get_lst();
REEL_SUMMARY_DB *lm_reelsum_get_lst();
