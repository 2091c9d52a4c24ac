// The scheme every setting screen of the editor follows (the initial-
// condition and the system-setup pages): the layout the entries fill, the
// full and partial entries that walk a screen's table of part renderers, the
// title, cursor and value renderer kinds, and the choice of the value
// colour. A screen is a table of part renderers (part 0 title, part 1
// cursor, then one part an item) plus the part mask of its member of the
// render record.
#pragma once

#include <cstdint>

#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if.h"

struct _ZEK_INIT_DATA;

// Modes a part renderer is called with.
enum : int { DSP_SET_MODE_FULL = 0, DSP_SET_MODE_PART = 1 };

// Fixed places of the scheme, as offsets from the layout's line and column.
constexpr UINT DSP_SET_TITLE_LINE = 0;
constexpr UINT DSP_SET_TITLE_COL = 0;
constexpr UINT DSP_SET_PAGE_LINE = 2;
constexpr UINT DSP_SET_PAGE_COL = 3;
constexpr UINT DSP_SET_CURSOR_COL = 3;
constexpr UINT DSP_SET_FIRST_LINE = 4; // line of item 1
constexpr UINT DSP_SET_VALUE_COL = 41;

extern const char DSP_SET_TITLE_INIT[]; // "== INITIAL CONDITION =="
extern const char DSP_SET_TITLE_STUP[]; // "== SYSTEM SETUP =="

// A part renderer: the screen's part mask (renderers ignore it), the layout
// filled by the entry, and the mode (0 full, 1 partial).
typedef void (*DSP_SET_FUNC)(UINT *flg, const DISP_LAYOUT_COL *layout, int mode);

// The layout of every setting screen: the place of the edit area, setting
// character colour 1 as font_col and the setting background as bkgd_col.
void dsp_if_set_layout(DISP_LAYOUT_COL *layout);

// Full-redraw entry: fills the layout and calls every renderer of the table
// in part order with mode 0. The part mask is left alone (the render pass
// clears the whole render record after a full redraw).
void dsp_if_set_all_main(const DSP_SET_FUNC *table, UINT parts, UINT *flg);
// Partial entry: fills the layout and, in part order, calls with mode 1 the
// renderer of every part whose bit is set in *flg and clears that bit. Bits
// at or above `parts` are not served and are left as they are.
void dsp_if_set_part_main(const DSP_SET_FUNC *table, UINT parts, UINT *flg);

// Entries of the pages whose items are columns of a list of ports (device
// assignment, GPI ports): besides the part mask they keep one word of port
// bits per item (part 2 and up), and their renderers get that word array.
// The full entry sets every port word to all ones, calls every renderer with
// mode 0 and clears the port words; the partial entry calls the renderer of
// every marked part with mode 1 and clears the part bit (the item renderers
// clear the port bits they served).
void dsp_if_set_port_all_main(const DSP_SET_FUNC *table, UINT parts, UINT *port_flg, UINT words);
void dsp_if_set_port_part_main(const DSP_SET_FUNC *table, UINT parts, UINT *flg, UINT *port_flg);
// Calls field(layout, first + k, mode) for every bit k (0 .. count-1) set in
// *word and clears the bit.
void dsp_if_set_port_bits(UINT *word, UINT count, UINT first, const DISP_LAYOUT_COL *layout, int mode,
                          void (*field)(const DISP_LAYOUT_COL *, UINT, int));

// Line of item n (counting from 1): 2n + 2.
UINT dsp_if_set_item_line(UINT item);
// Column of an item label: 4 when the label starts with a two-digit number,
// else 5, so that the points after the numbers line up.
UINT dsp_if_set_label_col(const char *label);

// One label of a title renderer; `gray` (may be null) says whether the item
// is out of force, in which case the label is drawn in character colour 4.
struct DSP_SET_LABEL {
    UINT line;
    UINT column;
    const char *text;
    bool (*gray)();
};

// What a title renderer draws: the title line at (0, 0), the page name at
// (2, 3), the labels; one flush rectangle of flsh_width x flsh_height at
// (0, 0).
struct DSP_SET_TITLE {
    const char *title;
    const char *page;
    const DSP_SET_LABEL *labels;
    UINT count;
    UINT flsh_width;
    UINT flsh_height;
};

// Title renderer kind: font 0, colour 1 (gray labels in colour 4); never
// clears anything, whatever the mode.
void dsp_if_set_title(const DISP_LAYOUT_COL *layout, const DSP_SET_TITLE *title);

// Where a cursor column stands: its column, the line of position 0, the
// lines from one position to the next and the number of positions.
struct DSP_SET_CURSOR {
    UINT column;
    UINT line;
    UINT step;
    UINT count;
};
// The cursor of the plain item pages: column 3, from line 4, every second
// line, `count` positions.
DSP_SET_CURSOR dsp_if_set_list_cursor(UINT count);

// Cursor renderer kind: a position outside 0 .. count-1 draws and clears
// nothing. Otherwise mode 1 first clears the cursor column (one column wide,
// from position 0 down to the last position's line) and flushes it; then
// "x" in font 2 and colour 1 is drawn at the position's line and flushed.
void dsp_if_set_cursor(const DISP_LAYOUT_COL *layout, int mode, int position, const DSP_SET_CURSOR *cursor);

// Setting colours (from the palette of the record the display state points
// to): colour 2 changed, colour 3 red, colour 4 gray.
UINT dsp_if_set_chg_col();
UINT dsp_if_set_red_col();
UINT dsp_if_set_gray_col();
// The colour of a value: colour 4 when gray, else colour 2 when changed,
// else the layout's font colour.
UINT dsp_if_set_val_col(const DISP_LAYOUT_COL *layout, bool changed, bool gray);

// Value field (item line, column, width, one line). Mode 1 clears it with
// the background; a full redraw relies on the screen having been cleared.
void dsp_if_set_field_clear(const DISP_LAYOUT_COL *layout, int mode, UINT line, UINT column, UINT width);
// Draws the text (nothing for a null or empty text) in font 0 and flushes
// the field.
void dsp_if_set_field_draw(const DISP_LAYOUT_COL *layout, UINT line, UINT column, UINT width, const char *text,
                           UINT colour);
// Value renderer kind: clear (mode 1), draw, flush.
void dsp_if_set_value(const DISP_LAYOUT_COL *layout, int mode, UINT line, UINT column, UINT width,
                      const char *text, UINT colour);

// Texts of a coded value: texts[code] for code < count; for any other code
// texts[other], or the empty text when other is -1.
struct DSP_SET_CODES {
    const char *const *texts;
    UINT count;
    int other;
};
const char *dsp_if_set_code_text(const DSP_SET_CODES *codes, UINT code);
// Value renderer of a coded value at column 41: the text of the drawn code,
// in the changed colour when the drawn and current codes differ, gray when
// the item is out of force.
void dsp_if_set_code_value(const DISP_LAYOUT_COL *layout, int mode, UINT line, UINT width, UINT drawn, UINT cur,
                           const DSP_SET_CODES *codes, bool gray);

// Value renderer of a byte item of the initial settings: the getter read
// from the drawn and the current record, drawn as dsp_if_set_code_value.
void dsp_if_set_init_byte(const DISP_LAYOUT_COL *layout, int mode, UINT line, UINT width,
                          uint8_t (*get)(const _ZEK_INIT_DATA *), const DSP_SET_CODES *codes, bool gray);

// The initial-settings records: the one drawn (the console's work copy
// while it is open, the current record otherwise) and the current one.
_ZEK_INIT_DATA *dsp_if_set_init_drawn();
_ZEK_INIT_DATA *dsp_if_set_init_cur();
