// Go to and cue-up of the selected devices, with or without pre-roll, and
// EFV, from the editing keyboard.
#include "zekmain/dev_ctrl/dev_ctrl.h"

#include "zekmain/dev_ctrl/dev_ctrl_local.h"

void dev_ctrl_man_ctrl(uint16_t, int) {}
void dev_ctrl_set_trgt(int) {}
void dev_ctrl_goto(int, const uint32_t *) {}
int dev_ctrl_send_goto(int, int, const uint32_t *, const uint32_t *, DM_DATA *, DC_DATA *) { return 0; }
void dev_ctrl_butt_edit_goto() {}
void dev_ctrl_efv() {}
int dev_ctrl_clac_preroll(TCPOS *, uint32_t, DM_DATA *) { return -1; }
int dev_ctrl_get_independent_preroll(uint32_t, const DM_DATA *, int32_t *) { return 0; }

void dev_ctrl_goto_reset() {}

void dev_ctrl_reset()
{
    dev_ctrl_goto_reset();
    tmp_tc_src_reset();
    sync_jog_reset();
}
