// The initial-settings and setup consoles as the editor screen tests drive
// them: page, sub-dialog and cursor row through the consoles' own setters,
// the colour page's chosen block, and both consoles back at their start
// state after a case.
#pragma once

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/init_console/init_mnd.h"
#include "zekmain/setup_console/setup_console.h"

namespace consoles_kit {

// The initial-settings console on a page with a sub-dialog and cursor row.
inline void init_console(int page, int dlg, int row = 0)
{
    keycode_initmod_set_funcmod(page);
    keycode_initmod_set_dlgmod(dlg);
    keycode_initmod_set_init_position(row);
}

// The setup console on a page with a dialog and cursor row.
inline void setup_console(int page, int dlg, int row = 0)
{
    keycode_stupmod_set_funcmod(page);
    keycode_stupmod_set_dlgmod(dlg);
    keycode_stupmod_set_setup_position(row);
}

// The colour page with block `block` of screen area `area` chosen, its
// areas laid out from the console's work copy.
inline void choose_colour_block(INIT_MND_COL_AREA area, int block)
{
    keycode_initmod_mak_col_inf(keycode_initmod_get_work_init_data());
    for (int e = 0; e < INIT_MND_COL_INF_MAX; ++e)
        if (color_dtb.p_colinf[e] != nullptr && color_dtb.p_colinf[e]->aranum == area) {
            color_dtb.crtara = e;
            color_dtb.crtblk = block;
        }
}

// Both consoles on their main pages, nothing chosen, the initial-settings
// work copy taken from the current record.
inline void reset_consoles()
{
    init_console(INIT_FUNC_MODE_SELECT_PARAM, INIT_DLG_MODE_OFF);
    keycode_initmod_set_def_item(INIT_DEF_ITEM_NONE);
    init_main_funckey_page = 0;
    HndlfileSaveMng = INIT_HNDL_FILE_SAVE_MNG{0, 0};
    zek_init_cpy_init_data(keycode_initmod_get_work_init_data(), zek_init_get_cur_init_data());
    init_mnd_reset();
    keycode_stupmod_reset();
}

} // namespace consoles_kit
