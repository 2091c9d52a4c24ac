// DEVICE ASSIGNMENT pages of the initial conditions: pages 1 and 2 list the
// 30 serial ports of the first and second device control unit, page 3 the
// thirty slots without a serial port. Each item is a column of the list;
// the render record keeps one word of slot bits per item.
#pragma once

#include "zekmain/disp/disp_info.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/dsp_if/dsp_if_set.h"

// Numbers the parts of the three pages and declares the tables, entries and renderers built on
// those numbers. A part number is both the flag that a trigger sets and the index into the page's
// table, so enum and table must change together. Title and cursor come first and have no slots;
// every later part is a list column with its own word of slot bits. Control goes from an entry
// through the table to a part renderer, and from there to field renderers that the pages share.
enum _DSP_IF_ASGN1_FLG : UINT {
    DSP_IF_ASGN1_TITLE = 0,
    DSP_IF_ASGN1_CURSOR = 1,
    DSP_IF_ASGN1_DEVICE = 2,
    DSP_IF_ASGN1_NAME = 3,
    DSP_IF_ASGN1_LOGID = 4,
    DSP_IF_ASGN1_SWXPT = 5,
    DSP_IF_ASGN1_MXXPT = 6,
    DSP_IF_ASGN1_INDLY = 7,
    DSP_IF_ASGN1_OUTDLY = 8,
    DSP_IF_ASGN1_OFFSET = 9,
    DSP_IF_ASGN1_FLIST = 10,
    DSP_IF_ASGN1_MAX = 11,
};
// Must keep the values of page 1, because page 2 uses the item words and the item count of that
// page.
enum _DSP_IF_ASGN2_FLG : UINT {
    DSP_IF_ASGN2_TITLE = 0,
    DSP_IF_ASGN2_CURSOR = 1,
    DSP_IF_ASGN2_DEVICE = 2,
    DSP_IF_ASGN2_NAME = 3,
    DSP_IF_ASGN2_LOGID = 4,
    DSP_IF_ASGN2_SWXPT = 5,
    DSP_IF_ASGN2_MXXPT = 6,
    DSP_IF_ASGN2_INDLY = 7,
    DSP_IF_ASGN2_OUTDLY = 8,
    DSP_IF_ASGN2_OFFSET = 9,
    DSP_IF_ASGN2_FLIST = 10,
    DSP_IF_ASGN2_MAX = 11,
};
// Item words of pages 1 and 2 (part - 2).
enum _DSP_IF_ASGN1_ITEM_FLG : UINT {
    DSP_IF_ASGN1_ITEM_DEVICE = 0,
    DSP_IF_ASGN1_ITEM_NAME = 1,
    DSP_IF_ASGN1_ITEM_LOGID = 2,
    DSP_IF_ASGN1_ITEM_SWXPT = 3,
    DSP_IF_ASGN1_ITEM_MXXPT = 4,
    DSP_IF_ASGN1_ITEM_INDLY = 5,
    DSP_IF_ASGN1_ITEM_OUTDLY = 6,
    DSP_IF_ASGN1_ITEM_OFFSET = 7,
    DSP_IF_ASGN1_ITEM_FLIST = 8,
    // Also the length of asgn1_port_flg and asgn2_port_flg in dsp_if.h, where it stands as a plain
    // 9; a new column needs both changed.
    DSP_IF_ASGN1_ITEM_MAX = 9,
};
// Only title and cursor have the same number as on the other pages. Part 4 is the mixer crosspoint
// here but the logical id there, so a part number means nothing without its page.
enum _DSP_IF_ASGN3_FLG : UINT {
    DSP_IF_ASGN3_TITLE = 0,
    DSP_IF_ASGN3_CURSOR = 1,
    DSP_IF_ASGN3_LOGID = 2,
    DSP_IF_ASGN3_SWXPT = 3,
    DSP_IF_ASGN3_MXXPT = 4,
    DSP_IF_ASGN3_XJLREEL = 5,
    DSP_IF_ASGN3_MAX = 6,
};
// Again part - 2: the switcher crosspoint is part 3 and has its slot bits in word 1.
enum _DSP_IF_ASGN3_ITEM_FLG : UINT {
    DSP_IF_ASGN3_ITEM_LOGID = 0,
    DSP_IF_ASGN3_ITEM_SWXPT = 1,
    DSP_IF_ASGN3_ITEM_MXXPT = 2,
    DSP_IF_ASGN3_ITEM_XJLREEL = 3,
    DSP_IF_ASGN3_ITEM_MAX = 4,
};

// The extern is needed because a const at namespace scope is otherwise local to its source file.
// The bounds catch a table with too many entries at compile time; one with too few would end in
// null pointers without an error.
extern const DSP_SET_FUNC DspAsgn1Func[DSP_IF_ASGN1_MAX];
extern const DSP_SET_FUNC DspAsgn2Func[DSP_IF_ASGN2_MAX];
extern const DSP_SET_FUNC DspAsgn3Func[DSP_IF_ASGN3_MAX];

// Entries.
void dsp_if_all_asgn1_main(DSP_IF_DATA *data);
// Draws only what is flagged, whereas the entry with "all" in its name is for a full redraw of the
// page.
void dsp_if_asgn1_main(DSP_IF_DATA *data);
void dsp_if_all_asgn2_main(DSP_IF_DATA *data);
void dsp_if_asgn2_main(DSP_IF_DATA *data);
void dsp_if_all_asgn3_main(DSP_IF_DATA *data);
void dsp_if_asgn3_main(DSP_IF_DATA *data);

// Line of a slot on its page, -1 for a slot outside 0-89.
int dsp_if_asgn_get_port_line(UINT slot);

// Title and cursor of page 1, 2 or 3.
void dsp_if_asgn_title(const DISP_LAYOUT_COL *layout, UINT page);
// With DSP_SET_MODE_PART the old cursor is wiped first; in any other mode the new one is simply
// drawn.
void dsp_if_asgn_cursor(const DISP_LAYOUT_COL *layout, UINT page, int mode);

// Part renderers (item words, layout, mode).
void dsp_if_asgn1_title(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgn1_cursor(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
// Here port_flg is the start of the page's whole word array and not the word of this column; each
// renderer adds its own word number.
void dsp_if_asgn1_device(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgn1_name(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgn1_logid(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgn1_swxpt(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgn1_mxxpt(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgn1_indly(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgn1_outdly(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgn1_offset(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgn1_flist(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgn2_title(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgn2_cursor(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
// The page 2 set draws with the same field renderers as page 1, but for slots 30-59.
void dsp_if_asgn2_device(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgn2_name(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgn2_logid(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgn2_swxpt(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgn2_mxxpt(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgn2_indly(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgn2_outdly(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgn2_offset(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgn2_flist(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgn3_title(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgn3_cursor(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgn3_logid(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgn3_swxpt(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgn3_mxxpt(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);
void dsp_if_asgn3_xjlreel(UINT *port_flg, const DISP_LAYOUT_COL *layout, int mode);

// Field renderers (layout, slot, mode); a slot outside the field's range is
// reported on standard error and nothing is drawn.
void dsp_if_asgn_port_device(const DISP_LAYOUT_COL *layout, UINT slot, int mode);
// Device and name come from the serial port settings, the remaining fields from the initial data
// record.
void dsp_if_asgn_port_name(const DISP_LAYOUT_COL *layout, UINT slot, int mode);
// The logical id and the two crosspoints accept slots 0-89; device, name, delays, offset and file
// list accept 0-59.
void dsp_if_asgn_port_logid(const DISP_LAYOUT_COL *layout, UINT slot, int mode);
void dsp_if_asgn_port_swxpt(const DISP_LAYOUT_COL *layout, UINT slot, int mode);
void dsp_if_asgn_port_mxxpt(const DISP_LAYOUT_COL *layout, UINT slot, int mode);
void dsp_if_asgn_port_indly(const DISP_LAYOUT_COL *layout, UINT slot, int mode);
void dsp_if_asgn_port_outdly(const DISP_LAYOUT_COL *layout, UINT slot, int mode);
void dsp_if_asgn_port_offset(const DISP_LAYOUT_COL *layout, UINT slot, int mode);
// Besides the slot, the value is checked too: an illegal id is reported and the old text stays on
// the screen.
void dsp_if_asgn_port_flist(const DISP_LAYOUT_COL *layout, UINT slot, int mode);
// Leaves silently, with no report, for a slot that has no reel.
void dsp_if_asgn3_port_xjlreel(const DISP_LAYOUT_COL *layout, UINT slot, int mode);
