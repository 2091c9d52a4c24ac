// DM timeline graph: the small timeline of the checked edit drawn to the
// right of the edit-information items. Seven graph lines across a 37-cell
// time axis (GPI marks, the recorder's base and split tracks, source A,
// source B, the separate audio source, key-event marks), built from the
// decision-check record and kept twice: as last drawn and as wanted.
//
// Positions along the axis are thousandths of the axis (0 the left end,
// 1000 the right end); they become pixels only when drawn.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if_dm_data.h"

struct _DC_DATA;

enum : int32_t {
    DMG_LINE_GPI = 0,
    DMG_LINE_REC = 1,      // recorder, base track
    DMG_LINE_REC_SP = 2,   // recorder, split track
    DMG_LINE_SRC_A = 3,
    DMG_LINE_SRC_B = 4,
    DMG_LINE_AUDIO = 5,
    DMG_LINE_KEYEVT = 6,
    DMG_LINE_MAX = 7,
};

// Graph types.
enum : int32_t {
    DMG_TYPE_CUT = 0,
    DMG_TYPE_ABROLL = 1,
    DMG_TYPE_MAN = 2,
    DMG_TYPE_KEY = 3,
};

enum : int32_t {
    DMG_AXIS_CELLS = 37,
    DMG_MARK_PRE = 3,
    DMG_MARK_EDIT = 38,
    DMG_MARK_POST = 2,
};

typedef struct _DMG_CANVAS {
    int32_t row_c;
    int32_t col_c;
    int32_t width_c;
    int32_t height_c;
} DMG_CANVAS;

// Mark slots of the GPI and key-event lines: grid columns in the fixed
// geometry, flags (1 = a mark) in the graph content.
typedef struct _DMG_GPI {
    int32_t pre[DMG_MARK_PRE];
    int32_t edit[DMG_MARK_EDIT];
    int32_t post[DMG_MARK_POST];
} DMG_GPI;
typedef DMG_GPI DMG_KEYEVT;

typedef struct _DMG_STATIC {
    int32_t col_c;        // column of the left end of the axis
    int32_t row_c;        // area line + 1
    int32_t length_c;     // axis length in cells
    int32_t length_pix;   // axis length in pixels
    int32_t c_height_pix;
    int32_t c_width_pix;
    int32_t row[DMG_LINE_MAX];
    int32_t bar[DMG_LINE_MAX];
    DMG_GPI gpi_x;
    DMG_KEYEVT keyevt_x;
} DMG_STATIC;

typedef struct _DMG_LINE {
    int32_t visible;
    int32_t error;
    int32_t warning;
    int32_t start;    // thousandths
    int32_t length;   // thousandths (the split line: its end position)
    int32_t openEnd;
} DMG_LINE;

typedef struct _DMG_TRANS {
    int32_t start;
    int32_t end;
    int32_t extend;
} DMG_TRANS;

typedef struct _DMG_KEY {
    int32_t bg_trans_in;
    int32_t bg_trans_out;
    int32_t fg_trans_in;
    int32_t fg_trans_out;
    int32_t bg_line_bold;
    int32_t fg_line_bold;
} DMG_KEY;

typedef struct _DMG_DYNAMIC {
    int32_t visible;
    int32_t sp_visible;
    int32_t type;
    DMG_LINE line[DMG_LINE_MAX];
    DMG_TRANS trans;
    DMG_GPI gpi;
    DMG_KEYEVT keyevt;
    DMG_KEY key;
} DMG_DYNAMIC;

typedef struct _DMG_INFO {
    DMG_CANVAS canvas;
    DMG_STATIC base;
    DMG_DYNAMIC val;  // the graph as last drawn
} DMG_INFO;

static_assert(sizeof(DMG_LINE) == 24, "a graph line is 24 bytes");
static_assert(sizeof(DMG_GPI) == 172, "a mark line is 43 slots");
static_assert(sizeof(DMG_DYNAMIC) == 560, "the graph content is 560 bytes");
static_assert(offsetof(DMG_DYNAMIC, line) == 12 && offsetof(DMG_DYNAMIC, trans) == 180 &&
                  offsetof(DMG_DYNAMIC, gpi) == 192 && offsetof(DMG_DYNAMIC, keyevt) == 364 &&
                  offsetof(DMG_DYNAMIC, key) == 536,
              "graph content layout");
static_assert(sizeof(DMG_INFO) == 1000, "the graph record is 1000 bytes");
static_assert(offsetof(DMG_INFO, base) == 16 && offsetof(DMG_INFO, val) == 440, "graph record layout");

// The time frame used to place event marks.
typedef struct _DMG_EVT_MARKER {
    int32_t rdur;   // graph span in fields
    TCPOS rin;      // recorder IN
    TCPOS rout;     // rin + span
    TCPOS rend;     // end of post-roll
    TCPOS spin;     // split IN position
    TCPOS spout;    // split OUT position
    int32_t spin_flg;
    int32_t spout_flg;
    int32_t opend_flg;
} DMG_EVT_MARKER;

// 1 while the key road has hidden the DM graph (after a key of the auto-edit,
// auto-record or background-record console).
extern int g_dmg_hidden;
extern DMG_INFO g_dmg_info;
extern DMG_DYNAMIC g_dmg_by_dc;
extern const DMG_DYNAMIC g_dmg_def;

// ---- model ------------------------------------------------------------------
// Geometry from the edit-area layout and the cell metrics; both graphs back
// to the defaults (hidden).
void disp_dmg_init();
// The wanted graph from the check.
void disp_dmg_make(_DC_DATA *dc);
// disp_dmg_make, then marks edit-area item 24.
void disp_dmg_trg(_DC_DATA *dc);

// Steps of the model, callable on their own.
int disp_dmg_get_evt_marker_info(const _DC_DATA *dc, DMG_EVT_MARKER *marker, int32_t span);
int32_t disp_dmg_get_event_point(const _DC_DATA *dc);
int32_t disp_dmg_gpi_time(const _DC_DATA *dc, const TCPOS *rin);
int32_t disp_dmg_keyevt_time(const _DC_DATA *dc, const TCPOS *rin);
void disp_dmg_gpi_make(const _DC_DATA *dc, DMG_DYNAMIC *graph, int32_t span);
void disp_dmg_keyevt_make(const _DC_DATA *dc, DMG_DYNAMIC *graph, int32_t span);
int disp_dmg_key_in_make(const _DC_DATA *dc, DMG_DYNAMIC *graph, int32_t *span, int32_t p, int32_t e);
int disp_dmg_key_out_make(const _DC_DATA *dc, DMG_DYNAMIC *graph, int32_t *span, int32_t p, int32_t e);
int disp_dmg_key_fade_in_make(const _DC_DATA *dc, DMG_DYNAMIC *graph, int32_t *span, int32_t p, int32_t e);
int disp_dmg_key_fade_out_make(const _DC_DATA *dc, DMG_DYNAMIC *graph, int32_t *span, int32_t p, int32_t e);

// ---- drawing ----------------------------------------------------------------
// Renderer of edit-area item 24 (DSP_IF_EDT_EDTGRAPH): always forces.
void dsp_if_dm_graph(DSP_IF_DM_DATA *dm, const DISP_LAYOUT_COL *col, int mode);
// Draws the difference between the last drawn and the wanted graph.
void disp_dmg_draw(BOOL force);
// The fixed sample graph of the colour-setting screen.
void disp_dmg_sample(const DISP_LAYOUT_COL *layout);

void disp_dmg_draw_canvas();
void disp_dmg_draw_area(int line);
void disp_dmg_erase_line(int line, const DMG_DYNAMIC *graph);
void disp_dmg_draw_openend(int line, const DMG_DYNAMIC *graph);
void disp_dmg_draw_line(int line, const DMG_DYNAMIC *graph);
void disp_dmg_draw_force(const DMG_DYNAMIC *graph);
void disp_dmg_update(const DMG_DYNAMIC *old_graph, const DMG_DYNAMIC *new_graph);
