// The key-frame path object (kind 13): no objects of its own yet.
#include "qx2/objects/objects.h"

int KP_Create(const void *, intptr_t) { return 0; }
int KP_Proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
int KP_ConvPosForWheel(int16_t *, int16_t *, int) { return 0; }
