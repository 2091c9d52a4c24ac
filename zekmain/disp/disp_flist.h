// Device file list screen (clips of a disk recorder or of a frame memory)
// with its header, sort marker, rows between the top and end banners and
// row pointer; and the title of the full-screen scroll.
#pragma once

#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if.h"

struct _FLIST_DATA_CTRL;

// Parts of the file list screen, in drawing order.
enum _DSP_IF_FLIST_FLG : UINT {
    DSP_IF_FLIST_TITLE = 0,
    DSP_IF_FLIST_CURSOR = 1,
    DSP_IF_FLIST_LIST = 2,
    DSP_IF_FLIST_MAX = 3,
};

// The top and end banners: a bar of 44 cells, the words, a bar of 43 cells
// (103 bytes and a zero).
constexpr int FLIST_BANNER_LEN = 103;
extern const char FListTopEnd[2][FLIST_BANNER_LEN + 1];

// Switches to the file list screen and asks for a full redraw.
void disp_flist_main();
// 1 while the frame-memory file-list dialog keeps its pop-up (dialog modes
// 97 and 98), else 0.
int disp_flist_popup();

// Header, rows and row pointer of the list; clear 1 clears their area
// first.
void disp_flist_lst_main(int clear, _FLIST_DATA_CTRL *ctrl);
void disp_flist_lst_data(int clear, _FLIST_DATA_CTRL *ctrl);
void disp_flist_lst_cursor(int clear, _FLIST_DATA_CTRL *ctrl);
void disp_flist_vdcp_list(int clear, _FLIST_DATA_CTRL *ctrl);
void disp_flist_fm_list(int clear, _FLIST_DATA_CTRL *ctrl);
void disp_flist_vdcp_cursor(int clear, _FLIST_DATA_CTRL *ctrl);
void disp_flist_fm_cursor(int clear, _FLIST_DATA_CTRL *ctrl);

// Renderers: the marked parts (cleared first), and all parts in the
// full-screen pass.
typedef void (*DSP_FLIST_FUNC)(DSP_IF_DATA *data, int clear);
extern const DSP_FLIST_FUNC DspFListFunc[DSP_IF_FLIST_MAX];
void dsp_if_flist_main(DSP_IF_DATA *data);
void dsp_if_all_flist_main(DSP_IF_DATA *data);
void dsp_if_flist_title(DSP_IF_DATA *data, int clear);
void dsp_if_flist_cursor(DSP_IF_DATA *data, int clear);
void dsp_if_flist_list(DSP_IF_DATA *data, int clear);

// Full-screen scroll title: part renderer (bit 0, cleared first), full
// renderer, and the title itself on the full-scroll edit-area layout.
void dsp_if_fullscrl_main(DSP_IF_DATA *data);
void dsp_if_all_fullscrl_main(DSP_IF_DATA *data);
void dsp_if_fullscrl_title(DSP_IF_DATA *data, const DISP_LAYOUT_COL *layout);
