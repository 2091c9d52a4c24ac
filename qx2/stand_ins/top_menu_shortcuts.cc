// Stand-ins for the user top-menu editor's two assignments: the editor's
// slot selection is not kept yet, so the page or menu-macro register goes to
// slot 1 of group 1 with colour 0 and no name; the shortcut line is sent at
// once. The user top-menu editor, with its slot selection, replaces them.
#include "qx2/pages/registers/registers.h"

#include "common/stand_in.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"

namespace {

constexpr const char *kShortcutPath = "Info@Operation Setup Data@Shortcut Name@";

int put_shortcut(int kind, unsigned long target)
{
    Net_SendCommandFormat("put %s%d#%d,%d,%08lX,%d,%s", kShortcutPath, 1, 1, kind, target, 0, "");
    return 0;
}

} // namespace

PANEL_STAND_IN int edit_put_shortcut_page_set(uint32_t page) { return put_shortcut(0, page); }

PANEL_STAND_IN int edit_put_shortcut_macro_set(int number)
{
    if (number < 1 || number > 0x99) {
        Log_Output(3, LOGMOD_DRAW,
                   "edit_put_shortcut_macro_set: register %X out of range", static_cast<unsigned>(number));
        return -1;
    }
    return put_shortcut(1, static_cast<unsigned long>(number));
}
