// The pattern selector object (kind 6): no objects of its own yet.
#include "qx2/objects/objects.h"

int PS_Create(const void *, intptr_t) { return 0; }
int PS_Proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
