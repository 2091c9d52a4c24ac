// Item renderers of the DM screen's edit-information area (items 0-23; the
// timeline graph, item 24, is drawn by the graph's own renderer). Each
// clears its cells in mode 1, draws its value at its position and flushes
// its rectangle in the edit area. The items whose text comes from parts not
// built yet (edit-mode text, scroll type, splits, switcher and key events)
// only clear their cells so far.
#pragma once

#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if_dm_data.h"

extern const char *const DspDmStrEffType[8];
extern const char *const DspDmStrKeyType[12];
extern const char *const DspDmStrKeySel[4];

void dsp_if_dm_edttag(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_totaltime(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_edtmode(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_dcbase(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_scrltype(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_efftype(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_keysel(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_recsrc(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_frsrc(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_tosrc(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_adsrc(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_tranrate(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_wipeptrn(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_wipedir(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_kdly(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_spltin(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_spltout(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_swevt(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_mxevt(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_ccrevt(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_vpevt(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_keyevt(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_proj(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
void dsp_if_dm_edl(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
