// Status definition tables of the effects-processor pages that the status
// display switches between to follow the reported 3D-parameter mode.
#pragma once

#include "qx2/objects/objects.h"

extern const StatusDef st_vqe_comstatus_localsrc[];
extern const StatusDef st_vqe_comstatus_glbsrc[];
extern const StatusDef st_vqe_comstatus_localtrgt[];
extern const StatusDef st_vqe_comstatus_glbtrgt[];
