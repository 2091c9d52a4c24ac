// Colour set-up preview of the DM screen: a sample edit area, source area,
// dialog area and scroll area drawn in the colours of the settings record
// being edited, the block being edited outlined by a three-pixel frame.
#pragma once

#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if.h"

enum _DSP_IF_COLDM_FLG : UINT {
    DSP_IF_COLDM_EDT = 0,
    DSP_IF_COLDM_TC = 1,
    DSP_IF_COLDM_DLG = 2,
    DSP_IF_COLDM_SCRL = 3,
    DSP_IF_COLDM_MAX = 4,
};

// Layout getter and renderer of each area (layout, mode 0 full / 1 partial).
typedef void (*DSP_COLDM_DSP_FUNC)(DISP_LAYOUT_COL *layout);
typedef void (*DSP_COLDM_FUNC)(const DISP_LAYOUT_COL *layout, int mode);
extern const DSP_COLDM_DSP_FUNC DspColDmDspFunc[DSP_IF_COLDM_MAX];
extern const DSP_COLDM_FUNC DspColDmFunc[DSP_IF_COLDM_MAX];

// Full entry (the part mask is left alone) and partial entry (marked areas,
// bits cleared).
void dsp_if_all_coldm_main(DSP_IF_DATA *data);
void dsp_if_coldm_main(DSP_IF_DATA *data);

// Area renderers.
void dsp_if_coldm_edt_area(const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_coldm_tc_area(const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_coldm_dlg_area(const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_coldm_scrl_area(const DISP_LAYOUT_COL *layout, int mode);

// Source sub-column renderers and the small boxes of the source area.
void dsp_if_coldm_id(const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_coldm_pos(const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_coldm_stat(const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_coldm_tc(const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_coldm_src(const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_coldm_fcm(const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_coldm_runtime(const DISP_LAYOUT_COL *layout);
void dsp_if_coldm_bkgdrecnum(const DISP_LAYOUT_COL *layout);
void dsp_if_coldm_monmute(const DISP_LAYOUT_COL *layout);

// Selection frame around a cell rectangle: three one-pixel outlines, top
// inset dy and extra height dh in pixels, in palette colour p + 1 (colour 0
// when p + 1 is above 14). A rectangle at column 0 or line 0, or reaching the
// last column or line, takes in the screen margin on that side. Nothing is
// flushed.
void dsp_if_coldm_colfrm(const DISP_LAYOUT_COL *rect, int dy, int dh, UINT p);
