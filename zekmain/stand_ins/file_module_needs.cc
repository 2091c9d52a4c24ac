// Stand-ins for the services of the key consoles, the list engine's
// list-management jobs and the editor screen that the file module calls
// (see file_module_needs.h). The switcher-event dialogs, the list-management
// console and the split dialog replace them when they are built.
#include "zekmain/stand_ins/file_module_needs.h"

#include "common/stand_in.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/file_utility/file_cons_int.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/stand_ins/execution_needs.h"
#include "zekmain/stand_ins/stand_in_trace.h"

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

PANEL_STAND_IN void sw_evt_bkup_transfer_data(const _FloRegTransfer *) { stand_in_note("sw_evt_bkup_transfer_data"); }
PANEL_STAND_IN void sw_evt_ip_bitoff_bkup_transfer_data(uint32_t id) { stand_in_note("sw_evt_ip_bitoff_bkup_transfer_data %u", id); }
PANEL_STAND_IN void sw_evt_ss_bitoff_bkup_transfer_data(uint32_t id, uint32_t reg)
{
    stand_in_note("sw_evt_ss_bitoff_bkup_transfer_data %u %u", id, reg);
}
PANEL_STAND_IN void sw_evt_ip_str_transfer_pst_proc(const uint32_t *failed)
{
    keycode_set_cons_mode(CONS_MODE_DM);
    note_set("sw_evt_ip_str_transfer_pst_proc", failed);
}
PANEL_STAND_IN void sw_evt_rcl_transfer_pst_proc(const uint32_t *ip_failed, const uint32_t *ss_failed)
{
    keycode_set_cons_mode(CONS_MODE_DM);
    note_set("sw_evt_rcl_transfer_pst_proc ip", ip_failed);
    note_set("sw_evt_rcl_transfer_pst_proc ss", ss_failed);
}
PANEL_STAND_IN void sw_evt_ss_str_transfer_pst_proc(const uint32_t *failed)
{
    keycode_set_cons_mode(CONS_MODE_DM);
    note_set("sw_evt_ss_str_transfer_pst_proc", failed);
}

// Nothing is split yet, so there is nothing to reset.


