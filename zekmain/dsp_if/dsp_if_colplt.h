// COLOR PALETTE SETUP page of the initial conditions (dsp_if_colplt.cc),
// in the setting-screen scheme without a value column.
#pragma once

#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/dsp_if/dsp_if_set.h"

// ---- COLOR PALETTE SETUP ---------------------------------------------------
enum _DSP_IF_COLPLT_FLG : UINT {
    DSP_IF_COLPLT_TITLE = 0,
    DSP_IF_COLPLT_CURSOR = 1,
    DSP_IF_COLPLT_COLLIST = 2,
    DSP_IF_COLPLT_COLEDIT = 3,
    // Count of the parts, which sizes DspColpltFunc; a new part goes before it and into the table
    // at the same index.
    DSP_IF_COLPLT_MAX = 4,
};
// PltPos and the record's palette are indexed with the same number, 0 to 14.
constexpr int DSP_IF_COLPLT_ENTRIES = 15;
// Top left cell of a swatch. Both values must be at least 1, as the enlarged swatch starts one
// cell further up and left.
struct DSP_IF_PLT_POS {
    UINT line;
    UINT column;
};
extern const DSP_IF_PLT_POS PltPos[DSP_IF_COLPLT_ENTRIES];
extern const DSP_SET_FUNC DspColpltFunc[DSP_IF_COLPLT_MAX];
void dsp_if_all_colplt_main(DSP_IF_DATA *data);
void dsp_if_colplt_main(DSP_IF_DATA *data);
void dsp_if_colplt_title(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_colplt_cursor(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_colplt_collist(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_colplt_coledit(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
