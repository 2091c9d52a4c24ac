// List-operation queries of the internal EDL that the edit model and the
// auto execution use, in the form this tree can answer them.
#pragma once

#include <cstdint>

#include "zekmain/dm_data/dm_data.h"

// Highest edit number of the internal list + 1; 1 when the list is empty.
int32_t lo_GetEditNumberNew();
// Whether the DM may replace its stored edit: -2 when the decision check of
// the DM does not complete; 0 when the correction is possible (also when it
// keeps the recorder out point and reel, or when the list lacks room); -1
// when the DM equals the stored edit; -6 otherwise (no such edit, a failed
// check).
int lo_ChkModEdit(DM_DATA *dm, uint8_t option);
