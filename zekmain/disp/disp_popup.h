// Pop-up windows of the editor screen: the kinds with their fixed sizes and
// title lines, the builder that marks the open pop-up for redraw, and the
// render side that draws it, redraws it when other parts were drawn over it
// and updates single video-process and frame-control values in place.
#pragma once

#include <cstdint>

#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if.h"

// Pop-up kinds. Kind 27 (DISP_POPUP_TYP_INIT_COLOR) and the count
// DISP_POPUP_TYP_MAX (30) are declared with the display state.
enum _DISP_POPUP_TYP : UINT {
    DISP_POPUP_TYP_NO = 0,
    DISP_POPUP_TYP_SYNC_TIME = 1,
    DISP_POPUP_TYP_TC_SRC = 2,
    DISP_POPUP_TYP_SYNC_GRADE = 3,
    DISP_POPUP_TYP_SRC_DISP = 4,
    DISP_POPUP_TYP_TC_JUMP = 5,
    DISP_POPUP_TYP_MS = 6,
    DISP_POPUP_TYP_DMC_RANGE = 7,
    DISP_POPUP_TYP_REEL = 8,
    DISP_POPUP_TYP_GPI = 9,
    DISP_POPUP_TYP_ATTR_GPI = 10,
    DISP_POPUP_TYP_CNSR = 11,
    DISP_POPUP_TYP_CNSR_LST_M = 12,
    DISP_POPUP_TYP_MLT_SPLIT_4_LINE = 13,
    DISP_POPUP_TYP_MLT_SPLIT_8_LINE = 14,
    DISP_POPUP_TYP_MLT_SPLIT_12_LINE = 15,
    DISP_POPUP_TYP_MLT_SPLIT_16_LINE = 16,
    DISP_POPUP_TYP_TC_CALC = 17,
    DISP_POPUP_TYP_FRAME_BUMP = 18,
    DISP_POPUP_TYP_PF_KEY = 19,
    DISP_POPUP_TYP_LM_REELSUM = 20,
    DISP_POPUP_TYP_LM_GAPLIST = 21,
    DISP_POPUP_TYP_LM_QTRACE = 22,
    DISP_POPUP_TYP_VPROC = 23,
    DISP_POPUP_TYP_AUTOREC_LOG = 24,
    DISP_POPUP_TYP_TMPXPT = 25,
    DISP_POPUP_TYP_FRAME_CTRL = 26,
    DISP_POPUP_TYP_KEYEVT = 28,
    DISP_POPUP_TYP_FM_FLIST = 29,
};

// Title lines are 20 characters.
constexpr int DISP_POPUP_TITLE_LEN = 20;

extern const UINT DispPopupWidth[DISP_POPUP_TYP_MAX];
extern const UINT DispPopupHeight[DISP_POPUP_TYP_MAX];
extern const char DispPopupTitleStr[DISP_POPUP_TYP_MAX][DISP_POPUP_TITLE_LEN + 1];

// Value texts of the device pop-ups.
extern const char DispPopupSrcSel[];
extern const char *const DispPopupTcSrcStr[6];
extern const char *const DispPopupSyncGrdStr[6];
extern const char *const DispPopupSrcDispStr[4];
extern const char *const DispPopupTcJumpStr[2];
extern const char *const DispPopupVprocStr[8];
extern const char *const DispPopupTmpXptStr[2];
extern const char *const DispPopupFrameCtrl[2];

// Table sizes; 0 for a kind of 30 or more.
UINT disp_popup_get_width(UINT kind);
UINT disp_popup_get_height(UINT kind);

// Marks the whole pop-up for redraw (1) when one is wanted, 0 for none. A
// constant-register index is closed unless the pop-up is one of the two
// constant-register kinds.
int disp_popup();

// The frame-control mode of logical id 0-12 changed: redraw its value in the
// frame-control pop-up in the next pass.
void disp_frame_control_popup_line(int32_t id);

// ---- render side --------------------------------------------------------------
// A pop-up part: the render record and the pop-up area.
typedef void (*DSP_POPUP_FUNC)(DSP_IF_DATA *data, const DISP_LAYOUT_COL *layout);
extern const DSP_POPUP_FUNC DspPopupFunc[DSP_IF_POPUP_MAX];

void dsp_if_all_popup_main(DSP_IF_DATA *data);
void dsp_if_popup_main(DSP_IF_DATA *data);
void dsp_if_popup_cnflct_area(DSP_IF_DATA *data);
// 1 when the two cell rectangles share at least one cell.
int dsp_if_chk_cnflct_area(const DISP_LAYOUT_COL *layout, const _DSP_IF_FLSH_DATA *flsh);
void dsp_if_popup(DSP_IF_DATA *data, const DISP_LAYOUT_COL *layout);
void dsp_if_tbc(DSP_IF_DATA *data, const DISP_LAYOUT_COL *layout);
void dsp_if_fcm(DSP_IF_DATA *data, const DISP_LAYOUT_COL *layout);
// Bit 0 of the pop-up parts: a whole pop-up redraw is pending.
UINT dsp_if_chk_dsp_popup();

// Single-value redraws of the video-process and frame-control pop-ups.
void disp_popup_vproc_dsp_up(const DISP_LAYOUT_COL *layout, UBYTE items);
void disp_popup_fcm_dsp_up(const DISP_LAYOUT_COL *layout, UWORD ids);

// Drawing helpers of the kinds: text at (line, column) of the pop-up cut at
// its right edge; the whole pop-up or cells of one line filled with its
// background; its title line; the row pointer in column 0; the grey text
// colour; a logical-id name cut or padded to 3 columns (dst 4 bytes).
void pop_text(const DISP_LAYOUT_COL *l, int line, int col, const char *text, int font, UINT color);
void pop_fill(const DISP_LAYOUT_COL *l);
void pop_fill_cells(const DISP_LAYOUT_COL *l, int line, int col, int width);
void pop_title(const DISP_LAYOUT_COL *l, UINT kind);
void pop_pointer(const DISP_LAYOUT_COL *l, int line);
UINT grey_col();
void name3(char *dst, int32_t id);

// Drawing functions of the kinds, each with the pop-up area.
void disp_popup_sync_time_main(const DISP_LAYOUT_COL *layout);
void disp_popup_tc_src_main(const DISP_LAYOUT_COL *layout);
void disp_popup_sync_grade_main(const DISP_LAYOUT_COL *layout);
void disp_popup_src_disp_main(const DISP_LAYOUT_COL *layout);
void disp_popup_tc_jump_main(const DISP_LAYOUT_COL *layout);
void disp_popup_master_sub_main(const DISP_LAYOUT_COL *layout);
void disp_popup_dmc_range_main(const DISP_LAYOUT_COL *layout);
void disp_popup_reel_main(const DISP_LAYOUT_COL *layout);
void disp_popup_frame_bump_main(const DISP_LAYOUT_COL *layout);
void disp_popup_vproc_main(const DISP_LAYOUT_COL *layout);
void disp_popup_tmpxpt_main(const DISP_LAYOUT_COL *layout);
void disp_popup_frame_ctrl_main(const DISP_LAYOUT_COL *layout);

// Value text of video-process item 0-7 (8 bytes: 7 columns and a zero);
// 1 when a text was made, 0 when the item's value cannot be read.
int disp_popup_vproc_disp_data(int item, char *text);

// Device port tests of a logical id: the port assigned to the id is enabled
// for the editor on this unit (and is a VTR; a VTR, disk recorder or VDCP).
int disp_popup_check_dcuport(int32_t id);
int disp_popup_check_vtr_dcuport(int32_t id);
int disp_popup_check_vtrddr_dcuport(int32_t id);
