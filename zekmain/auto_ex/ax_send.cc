// The message burst of an auto-edit plan (AID 0x2006), its non-stop and
// manual-record forms, the register transfer after it, and the debug
// printers of the switcher and mixer records.
#include "zekmain/auto_ex/ax_exec.h"

int ax_send_data(AX_DATA *) { return -1; }
int ax_ns_rec_send_data(NS_REC_INF *, AX_DATA *) { return -1; }
int ax_send_man_rec_data(AX_DATA *, AX_SRC_DATA *) { return -1; }
void ax_send_event_post_proc(AX_DATA *) {}
void ax_dbg_print_swer_before_data(const AX_SWER_BEFORE_DATA *) {}
void ax_dbg_print_swer_track_data(const AX_SWER_TRACK_DATA *) {}
void ax_dbg_print_mixer_before_data(const AUTO_EX_MIXER_BEFORE_DATA *) {}
void ax_dbg_print_mixer_track_data(const AUTO_EX_MIXER_TRACK_DATA *) {}
