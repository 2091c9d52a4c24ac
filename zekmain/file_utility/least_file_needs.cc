// Least forms of the key consoles' and list engine's services that the file module calls, replaced when those are built.
#include "zekmain/file_utility/least_file_needs.h"

#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/edit_console/least_exec_needs.h"
#include "zekmain/file_utility/file_cons_int.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/neighbours/stand_in_trace.h"

#define LEAST __attribute__((weak))

namespace {

// Three words of a logical-id set as text for the trace.
void note_set(const char *what, const uint32_t *set)
{
    if (set == nullptr)
        stand_in_note("%s none", what);
    else
        stand_in_note("%s %08x %08x %08x", what, set[0], set[1], set[2]);
}

} // namespace




LEAST void sw_evt_bkup_transfer_data(const _FloRegTransfer *) { stand_in_note("sw_evt_bkup_transfer_data"); }
LEAST void sw_evt_ip_bitoff_bkup_transfer_data(uint32_t id) { stand_in_note("sw_evt_ip_bitoff_bkup_transfer_data %u", id); }
LEAST void sw_evt_ss_bitoff_bkup_transfer_data(uint32_t id, uint32_t reg)
{
    stand_in_note("sw_evt_ss_bitoff_bkup_transfer_data %u %u", id, reg);
}
LEAST void sw_evt_ip_str_transfer_pst_proc(const uint32_t *failed)
{
    keycode_set_cons_mode(CONS_MODE_DM);
    note_set("sw_evt_ip_str_transfer_pst_proc", failed);
}
LEAST void sw_evt_rcl_transfer_pst_proc(const uint32_t *ip_failed, const uint32_t *ss_failed)
{
    keycode_set_cons_mode(CONS_MODE_DM);
    note_set("sw_evt_rcl_transfer_pst_proc ip", ip_failed);
    note_set("sw_evt_rcl_transfer_pst_proc ss", ss_failed);
}
LEAST void sw_evt_ss_str_transfer_pst_proc(const uint32_t *failed)
{
    keycode_set_cons_mode(CONS_MODE_DM);
    note_set("sw_evt_ss_str_transfer_pst_proc", failed);
}


// Nothing is programmed, listed or shown yet, so there is nothing to reset.
LEAST void lm_clr_gaplist() {}
LEAST void split_set_mlt_audio_edit_num(uint16_t) {}
LEAST void disp_set_string(const char *) {}

// A new work tree goes on without the result file.
LEAST int lm_init_result_file(const char *) { return 1; }

// The lists handed over in g_file_lm_result (none unless set).
LEAST lm_gap_list *lm_gaplist_get_lst() { return g_file_lm_result.gap; }
LEAST REEL_SUMMARY_DB *lm_reelsum_get_lst() { return g_file_lm_result.reelsum; }
