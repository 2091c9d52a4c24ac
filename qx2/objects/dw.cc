// The wipe group object (kind 11): no objects of its own yet.
#include "qx2/objects/objects.h"

int DW_Create(const void *, intptr_t) { return 0; }
int DW_Proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
int DW_ConvPosForWheel(int16_t *, int16_t *, int) { return 0; }
