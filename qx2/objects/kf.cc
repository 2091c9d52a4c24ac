// The key-frame status block in the right block of the title bar belongs to
// the key-frame timeline object, which the menu program does not have yet;
// until it comes the block stays empty (the frame's background).
#include "qx2/objects/objects.h"

int KF_DrawTopArea(int) { return 0; }
