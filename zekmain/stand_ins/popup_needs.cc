// Stand-ins for what the pop-up windows need from parts of the editor not
// built yet (see popup_needs.h). The aux-setup dialog of the key consoles
// replaces them.
#include "zekmain/stand_ins/popup_needs.h"

#include "common/stand_in.h"
#include "zekmain/key_common/src_mon_sel.h"

PANEL_STAND_IN int32_t keycode_auxsetup_get_tmpxpt_lgid()
{
    int32_t sel = mon_sel_get_mondata();
    if ((sel >= 0 && sel <= 20) || sel == 72)
        return sel;
    if (sel == 73)
        return 0;
    return 78;
}
