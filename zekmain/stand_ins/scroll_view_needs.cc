// Stand-ins for the key consoles' answers the EDL scroll view asks for (see
// scroll_view_needs.h); the split and video-process dialogs replace them.
#include "zekmain/stand_ins/scroll_view_needs.h"

#include "common/stand_in.h"
#include "zekmain/key_common/keycode.h"

namespace {

VPROC_DIAL g_vproc_dial{};

}  // namespace

PANEL_STAND_IN int split_get_dlg_mode() { return keycode_get_dlg_mode() == DLG_MODE_SPLIT_OUT ? 1 : 0; }

PANEL_STAND_IN void vproc_init_dial() {
    g_vproc_dial.pos = 0;
    g_vproc_dial.val = 0;
}

PANEL_STAND_IN VPROC_DIAL *vproc_get_dial() { return &g_vproc_dial; }
