// Positions of a device for go to and cue-up (in, out, transition, scratch
// pad) and for the sync play.
#include "zekmain/dev_ctrl/dev_ctrl.h"

int dev_ctrl_get_inpos(TCPOS *, uint32_t, DM_DATA *, DC_DATA *) { return 0; }
int dev_ctrl_get_outpos(TCPOS *, uint32_t, DM_DATA *, DC_DATA *) { return 0; }
int dev_ctrl_get_transpos(TCPOS *, uint32_t, DM_DATA *, DC_DATA *) { return 0; }
int dev_ctrl_get_scrpdpos(TCPOS *, uint32_t, DM_DATA *, DC_DATA *) { return 0; }
int dev_ctrl_get_sync_inpos(TCPOS *, uint32_t, DM_DATA *, DC_DATA *) { return 0; }
int dev_ctrl_get_sync_outpos(TCPOS *, uint32_t, DM_DATA *, DC_DATA *) { return 0; }

const DEV_CTRL_GET_POS Dev_Ctrl_Get_GoTo[4] = {
    dev_ctrl_get_inpos,
    dev_ctrl_get_outpos,
    dev_ctrl_get_transpos,
    dev_ctrl_get_scrpdpos,
};
const DEV_CTRL_GET_POS Dev_Ctrl_Get_Sync[4] = {
    dev_ctrl_get_sync_inpos,
    dev_ctrl_get_sync_outpos,
    dev_ctrl_get_transpos,
    dev_ctrl_get_scrpdpos,
};
