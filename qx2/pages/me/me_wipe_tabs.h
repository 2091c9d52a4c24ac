// The tab rows of the banks' Wipe menu: the main layer's seven pages and
// the SUB layer's four (M/E-1 ids; the row adds the offset of the shown
// tree and layer).
#pragma once

#include "qx2/objects/objects.h"

extern const TabDef hf_me_wipe[];
extern const TabDef hf_me_wipe_sub[];
