// The key-frame status block in the right block of the title bar belongs to
// the key-frame timeline object, which the menu program does not have yet;
// until it comes the block stays empty (the frame's background), and the
// kind (9) holds no objects.
#include "qx2/objects/objects.h"

int KF_DrawTopArea(int) { return 0; }
int KF_Create(const void *, intptr_t) { return 0; }
int KF_Proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
