// The procedure both FC Adjust pages run alike (fc_page.h).
#include "qx2/pages/engsetup/swr/fc/fc_page.h"
#include "qx2/pages/engsetup/swr/input/swr_input_local.h"

#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

namespace fcpage {

namespace {

// Turns button presses and knob turns into put commands for the input under the cursor, and turns
// changed item texts back into list cells, knob numbers and buttons. Page state is reached through
// the FcPage pointers, so the functions see each other's changes at once. The active flags say
// which item the knobs serve; add_knobassign and value_knob both go by them, so the flags must be
// set before a knob set is built. View changes mark the two selectors for redrawing, and tick
// draws them later.
bool is(const char *t, const char *v) { return !std::strcmp(t, v); }

// A position or enhancer on/off button: pressed again while its knob set is
// shown it goes off and the knobs go back to the basic set; else it goes on
// (the view it belongs to shown first) and its knob set comes.
void position_button(const FcPage &p, int *active, int owner_id, int item, const char *mode_item, int view)
{
    int r = p.cursor();
    // Switching off takes all three: the item is on, this button owns the knobs and its flag is
    // set. If another button owns them, a press on an item that is already on brings its knob set
    // back instead.
    if (is(p.text(r, item), "true") && BT_GetKnobAssign() == owner_id && *active) {
        Net_SendCommandFormat("put %s@%s@%d#false", p.path, mode_item, r);
        remove_knobassign(p, 2);
        return;
    }
    if (*p.view != view)
        p.list_rebuild(view);
    Net_SendCommandFormat("put %s@%s@%d#true", p.path, mode_item, r);
    // Clears all four flags before this one is set. A flag left over from an earlier item could
    // win in active_item, and add_knobassign would build the wrong set.
    remove_knobassign(p, 0);
    *active = 1;
    add_knobassign(p);
}

void put_knob(const FcPage &p, const char *item, int value, int min, int max)
{
    // Both limits are included. A value outside them is logged and not sent, rather than being
    // clamped.
    if (value < min || value > max) {
        Log_Output(3, LOGMOD_SWR_SETUP, "%s: %s knob value %d is outside %d..%d", p.who, item, value, min, max);
        return;
    }
    Net_SendCommandFormat("put %s@%s@%d#%d", p.path, item, p.cursor(), value);
}

void select_redraw(const FcPage &p) { p.sel_redraw[0] = p.sel_redraw[1] = 1; }

} // namespace

void show_number(int id, const char *t)
{
    int v = 0;
    // A text that is not a number marks the display invalid instead of leaving the previous
    // input's value standing.
    if (swrin_local::read_int(t, &v) == 0) {
        NB_SetVar(id, v);
        NB_SetDispVar(id, v);
    } else {
        NB_InvalidVar(id);
    }
}

int active_item(const FcPage &p)
{
    // The order decides if several flags are set: Convert, then EC, LB and Enhancer.
    if (*p.convert_active)
        return fceng::kItemConvert;
    if (*p.ec_active)
        return fceng::kItemEC;
    if (*p.lb_active)
        return fceng::kItemLB;
    if (*p.enhancer_active)
        return fceng::kItemEnhancer;
    return fceng::kItemNone;
}

void set_values(const FcPage &p, int set)
{
    int r = p.cursor();
    switch (set) {
    case 2: show_number(2, p.text(r, kMotionSel)); break;
    case 3: {
        fceng::Range ec = fceng::ec_range(*p.mode, p.range_format());
        // The range depends on mode and system format, so it is set again before the value is
        // shown. Up-conversion to a 1080 system gives -120 to 120, for instance.
        NB_SetMinMax(2, ec.first, ec.last);
        show_number(2, p.text(r, kECPos));
        break;
    }
    case 4: {
        fceng::Range lb = fceng::lb_range(*p.mode, p.range_format());
        NB_SetMinMax(2, lb.first, lb.last);
        show_number(2, p.text(r, kLBPos));
        break;
    }
    case 5: {
        // Knob IDs in the order of the six enhancer items from kDetailGain on. The IDs jump from 5
        // to 18, hence a table instead of an offset; item_shown uses the same order.
        static constexpr int kKnob[6] = {2, 3, 4, 5, 18, 19};
        for (int c = 0; c < 6; c++)
            show_number(kKnob[c], p.text(r, kDetailGain + c));
        break;
    }
    default: break;
    }
}

void basic_set(const FcPage &p)
{
    // Releases the owner first, then builds set 1 and restores the cursor knob.
    BT_SetKnobAssign(-1);
    p.build_set(1);
    p.cursor_knob();
}

void remove_knobassign(const FcPage &p, int k)
{
    // With k 0 only the flags are cleared, for callers about to set a new one. With k 2 the flags
    // stay and the basic set returns; any other value does both.
    if (k != 2)
        *p.convert_active = *p.ec_active = *p.lb_active = *p.enhancer_active = 0;
    if (k == 0)
        return;
    basic_set(p);
}

void add_knobassign(const FcPage &p)
{
    BT_SetKnobAssign(-1);
    int set = 1;
    switch (active_item(p)) {
    case fceng::kItemConvert:
        set = 2;
        // Asks for the motion value as the set comes up; when it changes, item_shown puts it on
        // number 2 while the Convert flag is set.
        Net_SendCommandFormat("read %s@%s@%d", p.path, "Motion Sel", p.cursor());
        break;
    case fceng::kItemEC: set = 3; break;
    case fceng::kItemLB: set = 4; break;
    case fceng::kItemEnhancer: set = 5; break;
    default: break;
    }
    // The set is built before its values are filled in, and the cursor knob is restored last.
    p.build_set(set);
    set_values(p, set);
    p.cursor_knob();
}

fceng::KnobInput knob_input(const FcPage &p)
{
    int r = p.cursor();
    // Zero-initialised: fc_mode and reentry are not filled in here and stay null and 0, so the
    // caller has to supply them for choose_knob_set.
    fceng::KnobInput in{};
    in.convert_mode = p.text(r, kConvertMode);
    in.aspect = p.text(r, kAspectType);
    in.ec_mode = p.text(r, kECPosMode);
    in.lb_mode = p.text(r, kLBPosMode);
    in.enh_mode = p.text(r, kEnhancerMode);
    in.item = active_item(p);
    in.owner = BT_GetKnobAssign();
    in.convert_select = *p.convert_select;
    in.shown_set = *p.knob_set;
    return in;
}

void apply_knob_choice(const FcPage &p, const fceng::KnobChoice &c)
{
    // Builds only when asked to, so an input with the same knob set just gets its new owner and
    // values. Set 1 has no item values to load.
    if (c.build)
        p.build_set(c.set);
    if (c.owner != BT_GetKnobAssign())
        BT_SetKnobAssign(c.owner);
    if (c.set != 1)
        set_values(p, c.set);
    p.cursor_knob();
}

void cell_or_dash(const FcPage &p, int row, int col, int i, int item, bool show)
{
    // Dashes stand for a value whose controlling item is off, even though a stored text may exist.
    LS_SetData(p.list, col, row, show ? p.text(i, item) : "--");
}

void enhancer_cells(const FcPage &p, int row, int i)
{
    // In high definition the six cells show dashes whatever the enhancer mode says. The 't'
    // matches "true".
    bool show = *p.mode != fceng::kHD && starts(p.text(i, kEnhancerMode), 't');
    for (int c = 0; c < 6; c++)
        cell_or_dash(p, row, 2 + c, i, kDetailGain + c, show);
}

void row_cells(const FcPage &p, int row, int i)
{
    // The enhancer fills columns 2-7. Up-conversion fills 2-6 and down-conversion only 4 and 5;
    // with kNone in the Convert view nothing is written.
    if (*p.view == 1 || *p.mode == fceng::kHD) {
        enhancer_cells(p, row, i);
    } else if (*p.mode == fceng::kUp) {
        LS_SetData(p.list, 2, row, p.text(i, kConvertMode));
        cell_or_dash(p, row, 3, i, kMotionSel, starts(p.text(i, kConvertMode), 'A'));
        LS_SetData(p.list, 4, row, p.text(i, kAspectType));
        cell_or_dash(p, row, 5, i, kECPos, starts(p.text(i, kECPosMode), 't'));
        cell_or_dash(p, row, 6, i, kLBPos, starts(p.text(i, kLBPosMode), 't'));
    } else if (*p.mode == fceng::kDown) {
        LS_SetData(p.list, 4, row, p.text(i, kAspectType));
        cell_or_dash(p, row, 5, i, kECPos, starts(p.text(i, kECPosMode), 't'));
    }
}

void tally(const char *item, const char *value)
{
    char line[160];
    std::snprintf(line, sizeof line, "LOCAL@FC Adjust@%s#%s", item, value);
    SendDummyTally(line);
}

void consistency(const FcPage &p, int owner)
{
    // An owner without a special set, or a special set without an owner, is a mismatch. Owner 49
    // with set 1 shown, for example, ends in the basic set with no owner.
    if ((owner <= 0 && *p.knob_set != 1) || (owner > 0 && *p.knob_set == 1))
        basic_set(p);
}

void item_shown(const FcPage &p, int row, int i, int item, bool cur)
{
    // Cells are written only if their columns are on display. High definition counts as the
    // enhancer view even when *p.view is 0.
    bool convert_view = *p.view == 0 && *p.mode != fceng::kHD;
    bool up = *p.mode == fceng::kUp;
    switch (item) {
    case kConvertMode:
        if (convert_view && up) {
            // The motion value counts only for Adaptive, so a new conversion mode also refreshes
            // column 3, which may change between a number and dashes.
            LS_SetData(p.list, 2, row, p.text(i, kConvertMode));
            cell_or_dash(p, row, 3, i, kMotionSel, starts(p.text(i, kConvertMode), 'A'));
        }
        // Knobs and buttons belong to the cursor input; a change to another input touches only its
        // list row.
        if (cur) {
            p.knob_choice();
            p.buttons();
        }
        break;
    case kMotionSel:
        if (convert_view && up)
            cell_or_dash(p, row, 3, i, kMotionSel, starts(p.text(i, kConvertMode), 'A'));
        if (cur && *p.convert_active)
            show_number(2, p.text(i, kMotionSel));
        break;
    case kAspectType:
        if (convert_view)
            LS_SetData(p.list, 4, row, p.text(i, kAspectType));
        if (cur) {
            p.knob_choice();
            p.buttons();
        }
        break;
    // Mode and position share column 5, since the mode decides between the number and dashes. Only
    // the mode affects the buttons, and only the position affects the knob number.
    case kECPosMode:
    case kECPos:
        if (convert_view)
            cell_or_dash(p, row, 5, i, kECPos, starts(p.text(i, kECPosMode), 't'));
        if (cur && item == kECPosMode)
            p.buttons();
        if (cur && item == kECPos && *p.ec_active)
            show_number(2, p.text(i, kECPos));
        break;
    case kLBPosMode:
    case kLBPos:
        if (convert_view && up)
            cell_or_dash(p, row, 6, i, kLBPos, starts(p.text(i, kLBPosMode), 't'));
        if (cur && item == kLBPosMode)
            p.buttons();
        if (cur && item == kLBPos && *p.lb_active)
            show_number(2, p.text(i, kLBPos));
        break;
    case kEnhancerMode:
        if (!convert_view)
            enhancer_cells(p, row, i);
        if (cur)
            p.buttons();
        break;
    case kDetailGain:
    case kLimiter:
    case kCrisp:
    case kLevel:
    case kFreq:
    case kHV: {
        static constexpr int kKnob[] = {2, 3, 4, 5, 18, 19};
        // Relies on the six enhancer items having consecutive values, in the order of kKnob and of
        // columns 2-7.
        int c = item - kDetailGain;
        if (!convert_view)
            cell_or_dash(p, row, 2 + c, i, item, *p.mode != fceng::kHD && starts(p.text(i, kEnhancerMode), 't'));
        if (cur && *p.enhancer_active)
            show_number(kKnob[c], p.text(i, item));
        break;
    }
    default: break;
    }
}

void view_switch(const FcPage &p, int view)
{
    // Marked even when the view stays the same, so the selectors are drawn again either way.
    select_redraw(p);
    if (*p.view == view)
        return;
    *p.view = view;
    p.mode_change();
}

void selector_touch(const FcPage &p, int i)
{
    if (i < 0 || i > 1 || p.sel_disable[i])
        return;
    int old = *p.view;
    *p.view = i;
    // Time left, in milliseconds, for the selector to look pressed; tick counts it down. Touching
    // the current view still shows the press but causes no mode change.
    p.sel_pushed[i] = 150;
    select_redraw(p);
    if (old != i)
        p.mode_change();
}

int button_sel(const FcPage &p, const char *path, const char *value)
{
    int r = p.cursor();
    if (std::strstr(path, "Convert Mode")) {
        // Frame, Field and Adaptive become 0, 1 and 2, the codes choose_knob_set expects in
        // convert_select. An unknown text is logged and reported as handled, with nothing sent.
        int sel = is(value, "Frame") ? 0 : is(value, "Field") ? 1 : is(value, "Adaptive") ? 2 : -1;
        if (sel < 0) {
            Log_Output(3, LOGMOD_SWR_SETUP, "%s: conversion \"%.16s\" unknown", p.who, value);
            return 1;
        }
        // Only Adaptive takes over the knobs, so the old flags go before its own is set further
        // down.
        if (sel == 2)
            remove_knobassign(p, 0);
        Net_SendCommandFormat("put %s@Convert Mode@%d#%s", p.path, r, value);
        if (sel < 2) {
            // Frame and Field leave the enhancer view through a full mode change. Adaptive only
            // rebuilds the list, as add_knobassign builds its knob set afterwards.
            if (*p.view == 1)
                view_switch(p, 0);
        } else if (*p.view == 1) {
            p.list_rebuild(0);
        }
        *p.convert_select = sel;
        if (sel == 2) {
            *p.convert_active = 1;
            add_knobassign(p);
        }
    } else if (std::strstr(path, "Aspect")) {
        Net_SendCommandFormat("put %s@Aspect Type@%d#%s", p.path, r, value);
        if (*p.view == 1)
            view_switch(p, 0);
    } else if (std::strstr(path, "EC Pos Mode")) {
        // 49, 51 and 53 are the owner IDs that choose_knob_set returns for EC, LB and Enhancer;
        // the two places must agree.
        position_button(p, p.ec_active, 49, kECPosMode, "EC Pos Mode", 0);
    } else if (std::strstr(path, "EC Pos Center")) {
        // Centring sends position 0 and leaves the on/off mode and the active flags alone.
        Net_SendCommandFormat("put %s@EC Pos@%d#0", p.path, r);
        if (*p.view == 1)
            view_switch(p, 0);
    } else if (std::strstr(path, "LB Pos Mode")) {
        position_button(p, p.lb_active, 51, kLBPosMode, "LB Pos Mode", 0);
    } else if (std::strstr(path, "LB Pos Center")) {
        Net_SendCommandFormat("put %s@LB Pos@%d#0", p.path, r);
        if (*p.view == 1)
            view_switch(p, 0);
    } else if (std::strstr(path, "Enhancer Mode")) {
        position_button(p, p.enhancer_active, 53, kEnhancerMode, "Enhancer Mode", 1);
    } else {
        // Tells the caller that the path is none of the shared buttons.
        return 0;
    }
    return 1;
}

void value_knob(const FcPage &p, intptr_t id, int v)
{
    fceng::Format f = p.range_format();
    if (id == 2) {
        // Number 2 serves four items, and the active flag decides which. Here the enhancer is
        // tested first, unlike in active_item.
        if (*p.enhancer_active) {
            put_knob(p, "Detail Gain", v, 0, 127);
        } else if (*p.convert_active) {
            put_knob(p, "Motion Sel", v, 1, 3);
        } else if (*p.ec_active) {
            // The same range function as in set_values, so the limit checked here agrees with the
            // one given to the knob.
            fceng::Range ec = fceng::ec_range(*p.mode, f);
            put_knob(p, "EC Pos", v, ec.first, ec.last);
        } else if (*p.lb_active) {
            fceng::Range lb = fceng::lb_range(*p.mode, f);
            put_knob(p, "LB Pos", v, lb.first, lb.last);
        }
        return;
    }
    // The remaining knobs exist only for the enhancer; without its flag their values are dropped.
    if (!*p.enhancer_active)
        return;
    switch (id) {
    case 3: put_knob(p, "Limiter", v, 0, 63); break;
    case 4: put_knob(p, "Crisp", v, 0, 15); break;
    case 5: put_knob(p, "Level", v, 0, 15); break;
    case 18: put_knob(p, "Freq", v, 0, 3); break;
    case 19: put_knob(p, "H/V", v, 0, 7); break;
    default: break;
    }
}

void tick(const FcPage &p, int ms)
{
    // Runs before the selectors are drawn, so they show the state after init. The flag is cleared
    // first, which lets init ask for another pass.
    if (*p.init_redraw) {
        *p.init_redraw = 0;
        p.init();
    }
    if (ms < 0)
        ms = 0;
    for (int i = 0; i < 2; i++) {
        if (p.sel_pushed[i] > 0) {
            // With 150 set and ticks of 100 ms, 50 remain after the first. The second reaches -50,
            // which is set to 0 and requests a redraw in the released state.
            p.sel_pushed[i] -= ms;
            if (p.sel_pushed[i] <= 0) {
                p.sel_pushed[i] = 0;
                p.sel_redraw[i] = 1;
            }
        }
        // Clearing the flag here means several requests between two ticks cause one drawing.
        if (p.sel_redraw[i]) {
            p.sel_redraw[i] = 0;
            swrin_fca::draw_selector(i, *p.view, p.sel_disable[i], p.sel_pushed[i] > 0);
        }
    }
}

} // namespace fcpage
