// Clip-transition status boxes of the M/E banks: background transition,
// clip, and the indicator time line.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/objects/st_me_key.h"

extern const StatusDef st_me_misc_cliptrans[];
int st_drw_me_misc_cliptrans_bkgd(StatusBox *box);
int st_drw_me_misc_cliptrans_clip(StatusBox *box);
int st_drw_me_misc_cliptrans_indicator(StatusBox *box);
// A shaded bar of 13 lines of length w from row y.
void st_drw_me_misc_cliptrans_bar(int x, int y, int w);
