// GPI PORT SETTING page of the initial conditions: the 32 GPI output ports
// of the editor, their switcher-side wiring (read-only) and the reaction
// time and name the editor keeps for each. Each item is a column; the
// render record keeps one word of port bits per item.
#pragma once

#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/dsp_if/dsp_if_set.h"

enum _DSP_IF_GPI_FLG : UINT {
    DSP_IF_GPI_TITLE = 0,
    DSP_IF_GPI_CURSOR = 1,
    DSP_IF_GPI_GPINO = 2,
    DSP_IF_GPI_PORTNO = 3,
    DSP_IF_GPI_TYPE = 4,
    DSP_IF_GPI_TIMING = 5,
    DSP_IF_GPI_WIDTH = 6,
    DSP_IF_GPI_REACTION = 7,
    DSP_IF_GPI_NAME = 8,
    DSP_IF_GPI_MAX = 9,
};
enum _DSP_IF_GPI_ITEM_FLG : UINT {
    DSP_IF_GPI_ITEM_GPINO = 0,
    DSP_IF_GPI_ITEM_PORTNO = 1,
    DSP_IF_GPI_ITEM_TYPE = 2,
    DSP_IF_GPI_ITEM_TIMING = 3,
    DSP_IF_GPI_ITEM_WIDTH = 4,
    DSP_IF_GPI_ITEM_REACTION = 5,
    DSP_IF_GPI_ITEM_NAME = 6,
    DSP_IF_GPI_ITEM_MAX = 7,
};

extern const DSP_SET_FUNC DspGpiFunc[DSP_IF_GPI_MAX];

void dsp_if_all_gpi_main(DSP_IF_DATA *data);
void dsp_if_gpi_main(DSP_IF_DATA *data);

// Part renderers (item words, layout, mode).
void dsp_if_gpi_title(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_gpi_cursor(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_gpi_gpino(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_gpi_portno(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_gpi_type(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_gpi_timing(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_gpi_width(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_gpi_reaction(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_gpi_name(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);

// Field renderers (layout, port 0-31, mode); another port is reported on
// standard error and draws nothing.
void dsp_if_gpi_port_gpino(const DISP_LAYOUT_COL *layout, UINT port, int mode);
void dsp_if_gpi_port_portno(const DISP_LAYOUT_COL *layout, UINT port, int mode);
void dsp_if_gpi_port_type(const DISP_LAYOUT_COL *layout, UINT port, int mode);
void dsp_if_gpi_port_timing(const DISP_LAYOUT_COL *layout, UINT port, int mode);
void dsp_if_gpi_port_width(const DISP_LAYOUT_COL *layout, UINT port, int mode);
void dsp_if_gpi_port_reaction(const DISP_LAYOUT_COL *layout, UINT port, int mode);
void dsp_if_gpi_port_name(const DISP_LAYOUT_COL *layout, UINT port, int mode);
