// The menu runs without a separate diagnosis program here, so the focus
// is always the menu's.
#include "qx2/runtime/diagfocus.h"

int Diag_FocusQX2() { return 0; }
