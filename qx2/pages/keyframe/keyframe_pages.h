// The page-table rows of the key-frame, colour-corrector and texture pages,
// for the page table.
#pragma once

#include "qx2/pages/keyframe/keyframe.h"
#include "qx2/pages/keyframe/kf_regionselect.h"
#include "qx2/pages/ccr/ccr.h"
