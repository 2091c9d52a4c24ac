// Stand-in for the split dialog's answer the EDL scroll view asks for (see
// scroll_view_needs.h); the split dialog replaces it.
#include "zekmain/stand_ins/scroll_view_needs.h"

#include "common/stand_in.h"
#include "zekmain/key_common/keycode.h"

PANEL_STAND_IN int split_get_dlg_mode() { return keycode_get_dlg_mode() == DLG_MODE_SPLIT_OUT ? 1 : 0; }
