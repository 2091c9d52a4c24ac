// VTR CONTROL page of the system setup (dsp_if_vtr.cc), in the
// setting-screen scheme with its own columns.
#pragma once

#include "zekmain/dsp_if/dsp_if_stup.h"

// ---- VTR CONTROL -----------------------------------------------------------
enum _DSP_IF_VTR_FLG : UINT {
    // These values are positions in DspVtrFunc; an entry added or moved here needs the same change
    // in the table.
    DSP_IF_VTR_TITLE = 0,
    DSP_IF_VTR_CURSOR = 1,
    DSP_IF_VTR_PORTINF = 2,
    DSP_IF_VTR_CNST1DATA1 = 3,
    DSP_IF_VTR_CNST1DATA2, DSP_IF_VTR_CNST1DATA3, DSP_IF_VTR_CNST1DATA4, DSP_IF_VTR_CNST1DATA5,
    DSP_IF_VTR_CNST1DATA6, DSP_IF_VTR_CNST1DATA7, DSP_IF_VTR_CNST1DATA8,
    // Equals the value counting on from CNST1DATA8 would give (3 + 8), so the sixteen bytes run
    // without a gap from 3 to 18.
    DSP_IF_VTR_CNST2DATA1 = 11,
    DSP_IF_VTR_CNST2DATA2, DSP_IF_VTR_CNST2DATA3, DSP_IF_VTR_CNST2DATA4, DSP_IF_VTR_CNST2DATA5,
    DSP_IF_VTR_CNST2DATA6, DSP_IF_VTR_CNST2DATA7, DSP_IF_VTR_CNST2DATA8,
    DSP_IF_VTR_PRESET = 19,
    DSP_IF_VTR_DATABUF = 20,
    // Sizes the table and is the count handed to both passes, so it stays one above the last
    // entry.
    DSP_IF_VTR_MAX = 21,
};
extern const DSP_SET_FUNC DspVtrFunc[DSP_IF_VTR_MAX];
void dsp_if_all_vtr_main(DSP_IF_DATA *data);
void dsp_if_vtr_main(DSP_IF_DATA *data);
void dsp_if_vtr_title(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_vtr_cursor(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_vtr_portinfo(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
// One list yields both the declarations below and the byte entries of DspVtrFunc, so its order has
// to match the enum.
#define DSP_IF_VTR_BYTE_RENDERERS(X)                                                                   \
    X(cnst1data1) X(cnst1data2) X(cnst1data3) X(cnst1data4) X(cnst1data5) X(cnst1data6) X(cnst1data7)  \
    X(cnst1data8) X(cnst2data1) X(cnst2data2) X(cnst2data3) X(cnst2data4) X(cnst2data5) X(cnst2data6)  \
    X(cnst2data7) X(cnst2data8)
#define DSP_IF_VTR_DECLARE_BYTE(name) void dsp_if_vtr_##name(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
DSP_IF_VTR_BYTE_RENDERERS(DSP_IF_VTR_DECLARE_BYTE)
#undef DSP_IF_VTR_DECLARE_BYTE
void dsp_if_vtr_preset(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
// Also called by each byte renderer, with a null flg.
void dsp_if_vtr_databuf(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);
