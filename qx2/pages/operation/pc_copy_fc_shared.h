// What the Copy/Swap pages and the format converter copy page share: the
// vertical tab bar of the Copy/Swap menu, the row count of the lists shown
// and the state of the Undo button.
#pragma once

#include "qx2/objects/objects.h"

// "Copy/Swap" (page 3111) and "Copy" (page 3121, offered on switcher
// types 64, 128 and 256 only).
extern ColumnDef vf_copy[];
// Rows of the lists shown.
extern int CopyMax;
// 0 nothing to undo, 1 after a copy, 2 after a swap.
extern int Undo;
