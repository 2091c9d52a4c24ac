// Named tab and column tables: the per-table hide and rename rules of the
// tab row and the column look tables up by the name registered here.
#pragma once

#include "qx2/objects/objects.h"

// Registers (or, with null, withdraws) the table known by name, e.g.
// "hf_ccr"; a name without a registered table has no rule.  Returns 0.
int HF_RegisterTable(const char *name, const TabDef *table);
int VF_RegisterTable(const char *name, const ColumnDef *table);

// State of the tab / column entry with this id: display flag (-1 when the
// id is not in the current row or column) and caption (null when absent).
int HF_GetDisplay(int id);
const char *HF_GetCaption(int id);
int VF_GetDisplay(int id);
