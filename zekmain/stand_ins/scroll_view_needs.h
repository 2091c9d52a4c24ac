// Stand-ins for the two answers of the key consoles that the EDL scroll view
// asks for and that are not built yet (scroll_view_needs.cc): the split side
// of the split dialog and the reset of the video-process dial. The split and
// video-process dialogs of the key consoles replace them.
#pragma once

#include <cstdint>

// 1 in the split-out dialog mode, else 0.
int split_get_dlg_mode();
// Zeroes the video-process dial position and remainder.
void vproc_init_dial();
// The video-process dial record that vproc_init_dial zeroes.
struct VPROC_DIAL {
    uint16_t pos;
    int32_t val;
};
VPROC_DIAL *vproc_get_dial();
