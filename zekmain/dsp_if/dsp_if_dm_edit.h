// Item renderers of the DM screen's edit-information area (items 0-23; the
// timeline graph, item 24, is drawn by the graph's own renderer). Each
// clears its cells in mode 1, draws its value at its position and flushes
// its rectangle in the edit area.
#pragma once

#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dsp_if/dsp_if_dm_data.h"

// Text buffers of the string makers (bytes), and the cells of a split item.
enum {
    DSP_IF_DM_SPLT_STR_SIZE = 15,
    DSP_IF_DM_SPLT_CELLS = 14,
    DSP_IF_DM_SWEVT_STR_SIZE = 16,
    DSP_IF_DM_KEYEVT_STR_SIZE = 12,
};

// Split text of a side (0 IN, 1 OUT) from the check's split and the edit's
// mark: empty for splits other than types 3 and 4.
void dsp_if_dm_make_splt(char *text, int side, DM_DATA *dm, const DC_DATA *dc);
// Switcher events of the edit: the initial-panel part, "SW" and the count.
void dsp_if_dm_make_swevt(char *text, DM_DATA *dm);
// Key events of one region: its name and a mark per keyer.
void dsp_if_dm_make_keyevt(char *text, int region, const DM_DATA *dm, const uint8_t *regions);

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
