// Draw callbacks of the M/E status boxes that the status display itself
// names: the dual-link processed-key box (redrawn on request from the
// runtime) and the two clip-transition boxes (which open pages on touch).
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/objects/st_me_key.h"

int st_drw_me_misc_cliptrans_bkgd(StatusBox *box);
int st_drw_me_misc_cliptrans_clip(StatusBox *box);
