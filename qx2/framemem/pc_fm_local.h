// State the first generation's Frame Memory pages share: the selected
// frame-memory channel and its processor, and the row of the list pages.
#pragma once

#include "qx2/objects/objects.h"

#include <cstdint>

// The Pair button only reads the still pair mode once (flags 1): the FM
// object follows it. The FM object also acts on the four output-pair
// buttons; the pages ignore them.
#define FMEM_SELECT_BUTTON(n, text, left, pair)                                                         \
    {.id = n, .caption = text, .group = "Select", .type = BT_SELECTOR, .x1 = left, .y1 = 184, .x2 = left + 84, \
     .y2 = 249, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,               \
     .command = {"LOCAL@Frame Mem@Recall@Recall Thumbnail@Select#" pair}}
#define FMEM_COMMON_BUTTONS                                                                                \
    {.id = 1, .caption = "Pair", .type = BT_TOGGLE, .x1 = 602, .y1 = 96, .x2 = 686, .y2 = 161,           \
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,                     \
     .command = {"Frame Mem@Recall@Recall Thumbnail@Pair#*"}, .read_only = 1},                             \
        FMEM_SELECT_BUTTON(2, "FM1&\nFM2", 308, "FM1&2"),                                                                                                     \
        FMEM_SELECT_BUTTON(3, "FM3&\nFM4", 406, "FM3&4"),                                                                                                     \
        FMEM_SELECT_BUTTON(4, "FM5&\nFM6", 504, "FM5&6"),                                                                                                     \
        FMEM_SELECT_BUTTON(5, "FM7&\nFM8", 602, "FM7&8")

namespace pcfm {

extern int Select;  // channel 0-7 (FM1-FM8)
extern int Proc;    // Select & 1: PROC1 or PROC2
extern int ListSel; // current row of the Recall, Delete and Rename lists
extern int ListMax;

// Select and Proc from the FM object, or from an LMSG_FMSELCHANGE value.
void take_select(int channel);
// Recalls register name onto the selected channel: in pair mode the main
// still of the pair onto the pair's first channel, otherwise the name as
// it is onto the selected channel.
void recall_touched(const char *name);

// The list pages' rows: row k shows its number and the names of entries
// 2k and 2k + 1 less their channel letter, a missing half grey; ListMax,
// the range of knob 1, ListSel cut to the rows, the cursor and the knob.
void list_rows();
// A row chosen on list 1 or with knob 1 becomes ListSel (the knob or the
// cursor follows): 1, or 0 when the message is no such choice.
int list_choice(int msg, intptr_t ax, intptr_t bx);

// Deletes the marked stills (every still in one command when all are
// marked) and clears the marks.
int delthumb_delete_core();
// The rename of the row chosen on a Rename page to `text`: checks the
// name, then renames the row's main and sub register.
int renamexxx_rename_core(const char *text);

// The Box Mask of both processors is linked to PROC1 (the freeze and the
// record page follow it).
extern int FreezeMaskLink;
// The store of the frozen picture under `text` (the name keyboard's
// answer): checks the name and the free registers, deletes the old
// thumbnails of the names, stores.
int freeze_store_exec(const char *text);

// Back to the start-up state (tests).
void fieldinvert_Reset();
void edit_Reset();
void animation_Reset();
void file_Reset();

} // namespace pcfm
