// KEYBOARD SETTING page of the system setup: the editing keyboard's beeps,
// jog dial response, dial direct control and source-selection behaviours,
// drawn from the setup console's work copy in the setting-screen scheme.
#pragma once

#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/dsp_if/dsp_if_set.h"

enum _DSP_IF_KBD_FLG : UINT {
    DSP_IF_KBD_TITLE = 0,
    DSP_IF_KBD_CURSOR = 1,
    DSP_IF_KBD_MARK = 2,
    DSP_IF_KBD_COMPLT = 3,
    DSP_IF_KBD_ERR = 4,
    DSP_IF_KBD_JOG = 5,
    DSP_IF_KBD_DIAL = 6,
    DSP_IF_KBD_SELR1 = 7,
    DSP_IF_KBD_SELCUTSRC = 8,
    DSP_IF_KBD_MAX = 9,
};

extern const DSP_SET_FUNC DspKbdFunc[DSP_IF_KBD_MAX];

void dsp_if_all_kbd_main(DSP_IF_DATA *data);
void dsp_if_kbd_main(DSP_IF_DATA *data);
void dsp_if_kbd_title(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_kbd_cursor(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_kbd_mark(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_kbd_complt(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_kbd_err(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_kbd_jog(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_kbd_dial(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_kbd_selr1(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_kbd_selcutsrc(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
