// Empty forms of the user top-menu editor's two assignments used by the page
// set window: nothing is assigned or sent yet. Both are replaced by their
// least forms.
#include "qx2/pages/registers/registers.h"

int edit_put_shortcut_page_set(uint32_t) { return 0; }

int edit_put_shortcut_macro_set(int) { return 0; }
