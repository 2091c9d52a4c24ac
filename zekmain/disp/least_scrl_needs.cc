// The answers of the key consoles that the EDL scroll view asks for and that
// are not built yet (see least_scrl_needs.h). The list-operation calls the
// view makes are the list-operation layer's own (zekmain/list_operation).
#include "zekmain/disp/least_scrl_needs.h"

#include "zekmain/key_common/keycode.h"
#include "zekmain/list_operation/lo.h"

namespace {

VPROC_DIAL g_vproc_dial{};

}  // namespace

// Names the internal EDL for the scroll view and its tests: the
// list-operation layer's own setter.
void least_scrl_set_int_edl(lm_edit_data *edl) { lo_intUseEdl(edl); }

int split_get_dlg_mode() { return keycode_get_dlg_mode() == DLG_MODE_SPLIT_OUT ? 1 : 0; }

void vproc_init_dial() {
    g_vproc_dial.pos = 0;
    g_vproc_dial.val = 0;
}

VPROC_DIAL *vproc_get_dial() { return &g_vproc_dial; }
