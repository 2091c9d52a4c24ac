// The procedure both FC Adjust pages (inputs 7332.2, outputs 7333.6) run
// alike: the Convert / Enhancer selectors, the conversion, aspect,
// position and enhancer buttons, the value knobs and the selectors' push
// feedback. A page describes itself in a FcPage record (its put path, its
// own state variables and the routines that differ) and hands it to these
// functions.
#pragma once

#include "qx2/pages/engsetup/swr/fc/fc_engine.h"

#include <cstdint>

namespace fcpage {

// The items of an FC row as the functions here name them (the input page
// keeps its converter on/off in front of them).
enum Item : int {
    kConvertMode, kMotionSel, kAspectType, kECPosMode, kECPos, kLBPosMode, kLBPos, kEnhancerMode,
    kDetailGain, kLimiter, kCrisp, kLevel, kFreq, kHV,
};

struct FcPage {
    const char *path; // the items' path, "...@FC Adjust"
    const char *who;  // the page's name in the log
    int list;         // the list object of the FC rows
    // The page's state.
    int *mode;           // up / down / HD / none (fceng::Mode)
    int *view;           // 0 Convert, 1 Enhancer
    int *convert_select; // conversion button last pressed
    int *knob_set;       // knob set shown (1-5)
    int *convert_active, *ec_active, *lb_active, *enhancer_active;
    int *sel_disable, *sel_pushed, *sel_redraw; // the two selectors
    int *init_redraw;                           // set up again at the next tick
    // The FC index the cursor row addresses.
    int (*cursor)();
    // The text of item (Item) of FC index i.
    const char *(*text)(int i, int item);
    // The format the edge-crop and letter-box ranges follow.
    fceng::Format (*range_format)();
    // The page's own routines: knob set `set` (1-5) built from its tables,
    // the cursor knob's range and value, the rebuild after a mode or view
    // change, the list rebuilt in a view, the whole set-up.
    void (*build_set)(int set);
    void (*cursor_knob)();
    void (*mode_change)();
    void (*list_rebuild)(int view);
    void (*init)();
    // The knob set chosen again for the cursor row, and its buttons and
    // lamps shown again.
    void (*knob_choice)();
    void (*buttons)();
};

// A number shown on knob id, or the knob marked invalid for another text.
void show_number(int id, const char *t);
// The knob item whose button is on (fceng::KnobItem).
int active_item(const FcPage &p);
// The values of knob set `set` for the cursor row.
void set_values(const FcPage &p, int set);
// The basic knob set, no knob-column owner.
void basic_set(const FcPage &p);
// k other than 2 clears the item flags; k 0 stops there, else the basic
// set comes back.
void remove_knobassign(const FcPage &p, int k);
// The set of the active item built, no knob-column owner.
void add_knobassign(const FcPage &p);
// What the knob choice needs of the cursor row and the page (the page adds
// the converter's on/off and the re-entry).
fceng::KnobInput knob_input(const FcPage &p);
// A knob choice carried out: the set built when it must be, the owner
// changed, the set's values shown.
void apply_knob_choice(const FcPage &p, const fceng::KnobChoice &c);
// The cells of list row `row` for FC index i in the view and mode shown
// (number and name are the page's).
void row_cells(const FcPage &p, int row, int i);
// The enhancer cells of list row `row` for FC index i.
void enhancer_cells(const FcPage &p, int row, int i);
// The item's text in a cell, or "--" when it does not apply.
void cell_or_dash(const FcPage &p, int row, int col, int i, int item, bool show);
// A button lamp of the page set from a value ("LOCAL@FC Adjust@item#value").
void tally(const char *item, const char *value);
// A notified item (Item) of FC index i, shown on list row `row`: its cell
// in the view shown and, on the cursor row (`cur`), its knob value or the
// knob set and buttons it decides.
void item_shown(const FcPage &p, int row, int i, int item, bool cur);
// The basic set back where the knob-column owner and the set shown
// disagree.
void consistency(const FcPage &p, int owner);

// The Convert (0) or Enhancer (1) view shown: the page rebuilt when it
// changes.
void view_switch(const FcPage &p, int view);
// A touch on selector i.
void selector_touch(const FcPage &p, int i);
// A conversion, aspect, position or enhancer button of the cursor row:
// 1 when path named one of them, else 0.
int button_sel(const FcPage &p, const char *path, const char *value);
// A value knob (ids 2-5, 18, 19) turned to v: the put of the item the
// active set shows, within its range.
void value_knob(const FcPage &p, intptr_t id, int v);
// The selectors' push feedback after ms, and the set-up a notification
// asked for.
void tick(const FcPage &p, int ms);

} // namespace fcpage
