// GPI event list of the scroll area, shown while the GPI dialog of the DM
// screen is open: one line per event that has a reference point, grouped by
// the GPI output ports in use, and one line for a port without events. The
// cursor (a port and an event) always sits on the middle row; the rows
// around it are laid out afresh at every drawing and every visibility test.
#pragma once

#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/dsp_if/dsp_if.h"

enum : UBYTE {
    GPI_SCRL_PORT_NONE = 32,  // no port
    GPI_SCRL_EVENT_PORT = 8,  // the port's own line (a port without events)
};
enum { GPI_SCRL_LINE_MAX = 22 };
// The dial mode of the panel's jog dial while the list is open.
enum { GPI_SCRL_DIAL_MODE = 20 };
// Dial counts of one line.
enum { GPI_SCRL_DIAL_STEP = 80 };

typedef struct _GPI_SCRL_LINE {
    UBYTE port;
    UBYTE event;
} GPI_SCRL_LINE;

typedef struct _GPI_SCRL_DIAL {
    UWORD pos;
    INT val;
} GPI_SCRL_DIAL;

typedef struct _GPI_SCRL_MNG {
    GPI_SCRL_LINE cursor;
    GPI_SCRL_DIAL dial;
    BOOL updateSwGpiOut;
} GPI_SCRL_MNG;

typedef struct _GPI_SCRL_POS {
    UBYTE port;
    UBYTE event;
    INT step;
} GPI_SCRL_POS;

// A laid-out list: the last line found above and below the cursor with the
// number of lines on each side, and the rows (cursor at index h_up; rows
// without a line hold port 32).
typedef struct _GPI_SCRL_DISP {
    GPI_SCRL_POS top;
    GPI_SCRL_POS end;
    GPI_SCRL_LINE line[GPI_SCRL_LINE_MAX];
} GPI_SCRL_DISP;

GPI_SCRL_MNG *disp_gpi_scroll_get_mng();

void disp_gpi_scroll_init(int port, int event);
void disp_gpi_scroll_exit();
// Redraw decision after a change of (port, event): 0 when the cursor port
// was not valid (the cursor went to the first line), else 1.
int disp_gpi_scroll_area(int force, int port, int event, int unused);
void disp_gpi_scroll_goto_top(int force, int unused);
void disp_gpi_scroll_goto_end(int force, int unused);
void disp_gpi_scroll_goto_step(int step, int force, int unused);
void disp_gpi_scroll_recall();
void disp_gpi_scroll_dial(int position);
void disp_gpi_scroll_update_sw_gpi_out();
void disp_gpi_scroll_set_popup_focus();

int disp_gpi_scroll_get_cursor_port();
int disp_gpi_scroll_get_cursor_event();
int disp_gpi_scroll_chk_cursor_port();
int disp_gpi_scroll_chk_cursor_event(int port);
int disp_gpi_scroll_get_top_port();
int disp_gpi_scroll_get_end_port();
int disp_gpi_scroll_get_top_event(int port);
int disp_gpi_scroll_get_end_event(int port);
int disp_gpi_scroll_update_chk_cursor(int port, int event);

// Rows above (h_up) and below (h_lo) the cursor row for an area height.
void disp_gpi_scroll_get_up_lo_area_height(UINT height, INT *h_up, INT *h_lo);
// Walks n lines down or up from the cursor, writing the lines found to out
// (next entries down, or previous entries up) when out is given. 0 when the
// cursor port is 32 or above (nothing found), else 1 with the last line
// found and the number of steps in result.
int disp_gpi_scroll_get_lower_step_pos(const GPI_SCRL_LINE *cursor, INT n, GPI_SCRL_LINE *out, GPI_SCRL_POS *result);
int disp_gpi_scroll_get_upper_step_pos(const GPI_SCRL_LINE *cursor, INT n, GPI_SCRL_LINE *out, GPI_SCRL_POS *result);
void disp_gpi_scroll_get_scrl_disp(GPI_SCRL_DISP *disp, INT h_up, INT h_lo);
int disp_gpi_scroll_chk_scrl_disp(const GPI_SCRL_DISP *disp, int port, int event);
// The text of one list row (port part, and for an event its reference,
// record-time and repeat parts); prev_port is the port of the row drawn
// before it (32 for none). At least 128 bytes.
void disp_gpi_scroll_make_line(char *text, UINT size, const GPI_SCRL_LINE *line, int prev_port);

// Draws the list in the scroll area.
void disp_gpi_scroll_data(const DISP_LAYOUT_COL *col);
