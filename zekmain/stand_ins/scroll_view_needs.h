// Stand-in for the answer of the split dialog that the EDL scroll view asks
// for and that is not built yet (scroll_view_needs.cc); the split dialog
// replaces it.
#pragma once

#include <cstdint>

// 1 in the split-out dialog mode, else 0.
int split_get_dlg_mode();
#include "zekmain/edit_console/keycode_vproc.h" // the video-process dial
