// What the effects-processor (VQE) pages and the Global Effect pages share:
// the two column menus, the reference processor and its model, greying and
// hiding lists of buttons, the knob release of a switched-off effect, the
// pattern-number knob correction of the wipe crop and mask pages, the button
// grid helper of the page tables, and the named knob lists the special knob
// codes look up.
#pragma once

#include "qx2/objects/nb_registry.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"

#include <cstdint>
#include <initializer_list>

// ---- page ids: NNNN.M is NNNN in the upper 16 bits and M in the lower 16,
// both written as hexadecimal digits: vqe_page_id(0x4111, 0x100) is
// 0x41110100.
constexpr uint32_t vqe_page_id(uint32_t nnnn, uint32_t m) { return (nnnn << 16) | (m & 0xFFFF); }

// ---- column menus (the column writes the last page of its lit entry back
// into the row, so the tables are not const)
// Seven entries: 1 "Edge" 4111 ... 7 "Enhanced\nVideo Modify" 4171.
extern ColumnDef vf_vqe[];
// Two entries: 1 "Ch1 - Ch4" 4211, 2 "Ch5 - Ch8" 4221.
extern ColumnDef vf_globaleffect[];

// ---- reference processor
// 0 when any of bits 0-3 of SYS_VQEReference is set, else 1 when any of
// bits 4-7 is set, else -1 (no reference channel).
int vqe_ref_processor();
// GL_VqeModel of the reference processor; -1 without a reference.
int vqe_ref_model();
// The model code of processor index i (0 or 1), -1 for another index.
int vqe_model_of(int index);

// ---- greying by model
// BT_SetDisable(id, 1) for every id listed.
void vqe_grey(std::initializer_list<int> ids);
// BT_SetDisable(id, 1) for every id from `from` to `to` (both included).
void vqe_grey_range(int from, int to);
// BT_SetCutoff(id, 1) for every id listed.
void vqe_hide(std::initializer_list<int> ids);
// BT_SetCutoff(id, 1) for every id from `from` to `to` (both included).
void vqe_hide_range(int from, int to);

// ---- the message function of a page that only builds page `Page` again
// when the reference channel changes.
template <uint32_t Page> int vqe_reopen_proc(int msg, intptr_t, intptr_t, intptr_t, intptr_t)
{
    if (msg == LMSG_VQEREFCHANGE)
        GL_CreatePage = Page;
    return 0;
}

// ---- knob release on "off": when some button owns the knob column, shows
// the empty column and clears the owner. Returns 1 when it released, else 0.
int vqe_knob_release();

// ---- pattern-number knob (knob 5 of the wipe crop and mask pages, whose
// command is local); the pages put the corrected value and the mask page
// also sets knob 5 to it when it differs. The last pattern number the processor tallied, -1 at
// program start; set by the wipe crop and the mask page from the tally of
// their pattern item.
extern int OldPatternNo;
// The corrected knob value for the wipe crop: 25-303 jumps to 304 (last
// pattern 24 or less) or to 24 (last pattern 304), else stays v.
int vqe_wipecrop_pattern_fix(int v);
// The corrected knob value for the mask: 20 or less gives 21; 22 or 23
// gives 24 (last pattern 21 or less) or 21 (last 24 or more); 25-303 as the
// wipe crop.
int vqe_mask_pattern_fix(int v);
// Back to the program-start state of the pattern knob (tests).
void vqe_pattern_reset();

// ---- button grid of the page tables: the cell of button id is column
// (id - 1) mod 16 and row (id - 1) div 16, x 112 + 98c to 196 + 98c,
// y 184 + 88r to 249 + 88r.
constexpr int vqe_cell_x1(int id) { return 112 + 98 * ((id - 1) % 16); }
constexpr int vqe_cell_y1(int id) { return 184 + 88 * ((id - 1) / 16); }

// Up to eight command templates of a button row: the command, then the
// disable conditions.
struct VqeCmds {
    const char *c[8];
};
// A button row at its grid cell with the standard select, draw and tally
// functions (tally replaces the standard tally function when given). type
// is a BtType. knob: 0 none, -1 the column without a table, 1-255 a special
// knob code, else a KnobDef table through vqe_knob().
constexpr ButtonDef vqe_bt(int id, const char *caption, const char *group, int type, VqeCmds cmds, intptr_t knob = 0,
                           BtTlyFn tally = nullptr)
{
    ButtonDef d{};
    d.id = id;
    d.caption = caption;
    d.group = group;
    d.type = type;
    d.x1 = 112 + 98 * ((id - 1) % 16);
    d.y1 = 184 + 88 * ((id - 1) / 16);
    d.x2 = d.x1 + 84;
    d.y2 = d.y1 + 65;
    d.select_cb = bt_sel_normal;
    d.draw_cb = bt_drw_normal;
    d.tally_cb = tally ? tally : bt_tly_normal;
    for (int i = 0; i < 8; i++)
        d.command[i] = cmds.c[i];
    d.knob = knob;
    d.read_only = 0;
    return d;
}
inline intptr_t vqe_knob(const KnobDef *table) { return reinterpret_cast<intptr_t>(table); }
inline constexpr ButtonDef kVqeButtonEnd = {};
inline constexpr KnobDef kVqeKnobEnd = {-1, nullptr, 0, 0, 0, nullptr, 0};

// ---- named knob lists (the tables that special knob codes pick by name),
// one per page area, each ended by a row whose name is null.
extern const NamedKnobTable vqe_edge_io_knob_tables[];       // edge, input/output, enhanced video modify
extern const NamedKnobTable vqe_nonlinear_knob_tables[];     // non-linear types and corner pinning
extern const NamedKnobTable vqe_light_vidmod_knob_tables[];  // light/trail, spot lights, video modify, freeze
extern const NamedKnobTable glbeff_pages_knob_tables[];      // combiner, brick, shadow, 3D mode, combine groups
// Adds the four lists to the knob registry (called once at start-up; adding
// them again changes nothing).
int VqePages_Init();
// Names the column menu and tab bars of the effects-processor pages to the
// tab and column rules (done at program start; again changes nothing).
int VqePages_RegisterBars();
