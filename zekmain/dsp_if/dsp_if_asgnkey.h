// KEYBOARD ASSIGNMENT screen of the initial conditions: the target key and
// the function it holds, the function category and its list with the
// attribute marks and the cursor, and the keyboard picture with its keys
// marked by the assignment.
#pragma once

#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/dsp_if/dsp_if_set.h"

enum _DSP_IF_ASGNKEY_FLG : UINT {
    DSP_IF_ASGNKEY_TITLE = 0,
    DSP_IF_ASGNKEY_CURSOR = 1,
    DSP_IF_ASGNKEY_FUNCTION = 2,
    DSP_IF_ASGNKEY_CATEGORY = 3,
    DSP_IF_ASGNKEY_LIST = 4,
    DSP_IF_ASGNKEY_ATTRIBUTE = 5,
    DSP_IF_ASGNKEY_KEYBOARD = 6,
    DSP_IF_ASGNKEY_BUTTON = 7,
    DSP_IF_ASGNKEY_MAX = 8,
};

extern const DSP_SET_FUNC DspAsgnkeyFunc[DSP_IF_ASGNKEY_MAX];

void dsp_if_all_asgnkey_main(DSP_IF_DATA *data);
void dsp_if_asgnkey_main(DSP_IF_DATA *data);
void dsp_if_asgnkey_title(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgnkey_cursor(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgnkey_function(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgnkey_category(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgnkey_list(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgnkey_attribute(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgnkey_keyboard(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgnkey_button(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
