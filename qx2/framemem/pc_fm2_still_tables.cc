// The definition tables of the Freeze/Store and Composite pages and the
// Composite sub-pages. Buttons stand on the page grid: six places from
// x 112 every 98 pixels (84 wide) in the rows at y 272, 360 and 448 (65
// high), ids 17-22, 33-38 and 49-54; the Pair button sits at 602,169.
// A command "LOCAL" is replaced by the page when it is built.
#include "qx2/framemem/pc_fm2_still.h"
#include "qx2/framemem/pc_fm.h"
#include "qx2/framemem/pc_fm_local.h"

#include "qx2/objects/nb_registry.h"

#include <cstdint>

namespace {

// Indexed by the row that grid_sel works out from the id.
constexpr int kRowY[3] = {272, 360, 448};

// The address travels as an integer in ButtonDef's knob field, so the table must live as long as
// the button. The tables here are all static.
intptr_t knobs(const KnobDef *table) { return reinterpret_cast<intptr_t>(table); }

// A button at the grid place its id names, with its select function.
ButtonDef grid_sel(int id, const char *caption, const char *group, BtType type, const char *command,
                   intptr_t knob, BtSelFn sel)
{
    // Ids run 16 to a row, starting at 17. Id 35 gives column 2 and row 1, so the button spans x
    // 308 to 392 and y 360 to 425. An id below 17 or above 64 must not come here, as it would not
    // give a row of kRowY or a column in it.
    int col = (id - 1) % 16, row = (id - 17) / 16;
    return {.id = id, .caption = caption, .group = group, .type = type, .x1 = 112 + 98 * col, .y1 = kRowY[row],
            .x2 = 112 + 98 * col + 84, .y2 = kRowY[row] + 65, .select_cb = sel, .draw_cb = bt_drw_normal,
            .tally_cb = bt_tly_normal, .command = {command}, .knob = knob};
}

// Leaving out knob gives 0, for a button that brings no knob column.
ButtonDef grid(int id, const char *caption, const char *group, BtType type, const char *command,
               intptr_t knob = 0)
{
    return grid_sel(id, caption, group, type, command, knob, bt_sel_normal);
}

// The Pair button reads the still pair mode once (flags 1): the FM2
// object follows it.
ButtonDef pair_button()
{
    // Its id 1 lies outside the grid, so the place is written out. It has a grid button's size and
    // stands in the sixth column's x, above the first row.
    return {.id = 1, .caption = "Pair", .type = BT_TOGGLE, .x1 = 602, .y1 = 169, .x2 = 686, .y2 = 234,
            .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
            .command = {"Frame Mem@Recall@Recall Thumbnail@Pair#*"}, .read_only = 1};
}

// Closes each button table. The tables carry no count, so one without this entry has no marked
// end.
constexpr ButtonDef kButtonEnd = {};
// Knob tables end with id -1, unlike the zero entry that ends the button tables.
constexpr KnobDef kKnobEnd = {-1, nullptr, 0, 0, 0, nullptr, 0};

// This path names no processor or channel, so the pages can share it as it stands and need not
// install it.
constexpr char kVkMode[] = "Frame Mem@Edit@Freeze@V/K Mode#*";
constexpr char kMaskLink[] = "Frame Mem@Edit@Freeze@Mask Link#*";
// A path after "LOCAL@" differs from a bare "LOCAL": the page is told of the press and compares
// the path, as the Pair Recombination page does with Couple and Separate, instead of putting
// another command in its place.
constexpr char kCompositeStore[] = "LOCAL@Frame Memory@Edit@Composite@Store#*";

} // namespace

// These commands depend on the processor, so the table holds only "LOCAL" and the page fills in
// the column when one of its buttons owns it.
const KnobDef nb_fmem_edit_freeze_vproc_vproc[] = {
    {1, "Video Gain", 2, -200, 200, "LOCAL", 0},
    {2, "Y Gain", 2, -200, 200, "LOCAL", 0},
    {3, "C Gain", 2, -200, 200, "LOCAL", 0},
    {4, "Hue Delay", 2, -180, 180, "LOCAL", 0},
    {5, "Black Level", 2, -7.31, 109.59, "LOCAL", 0},
    kKnobEnd,
};

// Also left to the page, because with Mask Link on the Box Mask of both processors is addressed
// through PROC1.
const KnobDef nb_fmem_edit_freeze_boxmask[] = {
    {1, "Top", 2, -100, 100, "LOCAL", 0},
    {2, "Left", 2, -100, 100, "LOCAL", 0},
    {3, "Right", 2, -100, 100, "LOCAL", 0},
    {4, "Bottom", 2, -100, 100, "LOCAL", 0},
    kKnobEnd,
};

// Hue runs down: its first value is the larger.
const KnobDef nb_fmem_edit_composite_type_frgdcolor[] = {
    {1, "Luminance", 2, 0, 100, "LOCAL", 0},
    {2, "Saturation", 2, 0, 100, "LOCAL", 0},
    {3, "Hue", 2, 359.99, 0, "LOCAL", 0},
    kKnobEnd,
};

// These paths name no processor, so they are complete here. Size and Soft appear again, with the
// same paths, in the pattern selector's column.
const KnobDef nb_fmem_edit_composite_type_ptrnkey[] = {
    {1, "Size", 2, 0, 100, "Frame Mem@Edit@Composite@Type@Ptrn Key@Size", 0},
    {2, "Soft", 2, 0, 100, "Frame Mem@Edit@Composite@Type@Ptrn Key@Softness", 0},
    {3, "Pattern", 16, 1, 24, "Frame Mem@Edit@Composite@Type@Ptrn Key@Pattern", 0},
    kKnobEnd,
};

// Clip runs down: its first value is the larger.
const KnobDef nb_fmem_edit_composite_type_extkey[] = {
    {1, "Clip", 2, 109.59, -7.31, "LOCAL", 0},
    {2, "Gain", 2, -100, 100, "LOCAL", 0},
    kKnobEnd,
};

// One knob is enough here, but the table still needs its end entry.
const KnobDef nb_fmem_edit_composite_type_mix[] = {
    {1, "Mix Rate", 2, 0, 100, "LOCAL", 0},
    kKnobEnd,
};

// All three knobs take whole steps starting from 1, not from 0.
const KnobDef nb_fmem_edit_composite_ptrnadj_multi[] = {
    {1, "H Multi", 16, 1, 63, "Frame Mem@Edit@Composite@Pattern Adjust@Multi@H Multi", 0},
    {2, "V Multi", 16, 1, 63, "Frame Mem@Edit@Composite@Pattern Adjust@Multi@V Multi", 0},
    {3, "Invert Type", 16, 1, 4, "Frame Mem@Edit@Composite@Pattern Adjust@Multi@Invert Type", 0},
    kKnobEnd,
};

// The knob paths continue the path of the button that owns them: the button switches "Position"
// and its knobs set items below it.
const KnobDef nb_fmem_edit_composite_ptrnadj_position[] = {
    {1, "Position H", 2, -100, 100, "Frame Mem@Edit@Composite@Pattern Adjust@Position@Position H", 0},
    {2, "Position V", 2, -100, 100, "Frame Mem@Edit@Composite@Pattern Adjust@Position@Position V", 0},
    kKnobEnd,
};

// The word stands twice in the path: first for the button's item, then for the knob below it.
const KnobDef nb_fmem_edit_composite_ptrnadj_aspect[] = {
    {1, "Aspect", 2, -100, 100, "Frame Mem@Edit@Composite@Pattern Adjust@Aspect@Aspect", 0},
    kKnobEnd,
};

// The button's item is "Rotation Angle" while the knob's is just "Angle", so the path cannot be
// built from one name as with Aspect.
const KnobDef nb_fmem_edit_composite_ptrnadj_angle[] = {
    {1, "Angle", 2, -100, 100, "Frame Mem@Edit@Composite@Pattern Adjust@Rotation Angle@Angle", 0},
    kKnobEnd,
};

// The pattern selector's own column (Size and Soft of the pattern key).
const KnobDef nb_fmem_edit_composite_ptrnadj_ptrnsel[] = {
    {1, "Size", 2, 0, 100, "Frame Mem@Edit@Composite@Type@Ptrn Key@Size", 0},
    {2, "Soft", 2, 0, 100, "Frame Mem@Edit@Composite@Type@Ptrn Key@Softness", 0},
    kKnobEnd,
};

// Rows both generations' freeze and composite pages share.
#define VPROC_ROWS \
    grid(33, "Video\nProcess", "@Video Process", BT_TOGGLE, "LOCAL", knobs(nb_fmem_edit_freeze_vproc_vproc)), \
    grid(34, "Unity", "@Video Process", BT_EXECUTE, "LOCAL"), \
    grid(35, "Box Mask", nullptr, BT_TOGGLE, "LOCAL", knobs(nb_fmem_edit_freeze_boxmask)), \
    grid(36, "Mask Link", nullptr, BT_TOGGLE, kMaskLink)
// The store command is a parameter because the freeze and composite pages file the picture under
// different paths. The rest of the row is the same for both.
#define FREEZE_MODE_ROWS(store) \
    grid(49, "Frame", "@Freeze", BT_SELECTOR, "LOCAL"), \
    grid(50, "Field", "@Freeze", BT_SELECTOR, "LOCAL"), \
    grid(51, "Off", "@Freeze", BT_EXECUTE, "LOCAL"), \
    grid(52, "Undo", "@Freeze", BT_EXECUTE, "LOCAL"), \
    grid(53, "Store", nullptr, BT_EXECUTE, store)
// Leaves places 17 and 54 to the table that uses it, since the enable button differs between the
// generations and only the newer page has Freeze & Store. The macro ends without a comma, which
// the table adds.
#define FREEZE_ROWS \
    grid(18, "V/K Mode", nullptr, BT_TOGGLE, kVkMode), VPROC_ROWS, \
    FREEZE_MODE_ROWS("LOCAL@Frame Memory@Edit@Freeze@Store#*")
// Places 17, 21 and 22 stay free: the enable button differs by generation, and the two jumps
// appear only on the main composite page.
#define COMPOSITE_HEAD_ROWS \
    grid(18, "V/K Mode", nullptr, BT_TOGGLE, kVkMode), \
    grid(19, "Frgd\nColor", nullptr, BT_TOGGLE, "LOCAL", knobs(nb_fmem_edit_composite_type_frgdcolor)), \
    grid(20, "Bkgd\nBlack", nullptr, BT_TOGGLE, "LOCAL")
// Uses places 33 to 37, so it cannot stand in one table with VPROC_ROWS, which takes 33 to 36. The
// composite page has these rows and its Input Adjust page the others. Nam is the one type without
// knobs.
#define COMPOSITE_TYPE_ROWS \
    grid(33, "Pattern\nKey", "Type", BT_SELECTOR_RELEASE, "LOCAL", knobs(nb_fmem_edit_composite_type_ptrnkey)), \
    grid(34, "Ext Key", "Type", BT_SELECTOR_RELEASE, "LOCAL", knobs(nb_fmem_edit_composite_type_extkey)), \
    grid(35, "Mix", "Type", BT_SELECTOR_RELEASE, "LOCAL", knobs(nb_fmem_edit_composite_type_mix)), \
    grid(36, "Nam", "Type", BT_SELECTOR_RELEASE, "LOCAL"), \
    grid(37, "Key Invert", nullptr, BT_TOGGLE, "Frame Mem@Edit@Composite@Key Invert#*")
// The caption is separate from the item because it may hold a line break. The item must be a
// string literal, as it is joined to the literals around it.
#define PTRNADJ(id, caption, item, table)                                                                      \
    grid(id, caption, nullptr, BT_TOGGLE, "Frame Mem@Edit@Composite@Pattern Adjust@" item "#*", knobs(table))
// Place 34 stays empty, and Multi sits in the upper row at 22, beside the Pattern Select jump at
// 17.
#define PTRNADJ_ROWS                                                                                           \
    PTRNADJ(22, "Multi", "Multi", nb_fmem_edit_composite_ptrnadj_multi),                                       \
        PTRNADJ(33, "Position", "Position", nb_fmem_edit_composite_ptrnadj_position),                          \
        PTRNADJ(35, "Aspect", "Aspect", nb_fmem_edit_composite_ptrnadj_aspect),                                \
        PTRNADJ(36, "Rotation\nAngle", "Rotation Angle", nb_fmem_edit_composite_ptrnadj_angle)

// grid() is not constexpr, so this table and the others built with it may be filled only at
// program start. The constexpr page rows in the header can still name them, because they take just
// the address. The enable button has its own select function, so it goes through grid_sel with
// knob 0 given.
const ButtonDef bt_fmem2_still_freeze[] = {
    pair_button(),
    grid_sel(17, "Freeze\nEnable", nullptr, BT_TOGGLE, "LOCAL", 0, bt_sel_freese_folder_set),
    FREEZE_ROWS,
    grid(54, "Freeze &\nStore", nullptr, BT_TOGGLE, "LOCAL@Freeze & Store#*"),
    kButtonEnd,
};

// The jump targets are the page ids of the Input Adjust and Pattern Adjust rows in the header. If
// an id changes there, it must change here too.
const ButtonDef bt_fmem2_still_composite[] = {
    pair_button(),
    grid_sel(17, "Edit\nEnable", nullptr, BT_TOGGLE, "LOCAL", 0, bt_sel_freese_folder_set),
    COMPOSITE_HEAD_ROWS,
    grid(21, "Input\nAdjust", nullptr, BT_JMP, "#25130001"),
    grid(22, "Pattern\nAdjust", nullptr, BT_JMP, "#25130002"),
    COMPOSITE_TYPE_ROWS,
    FREEZE_MODE_ROWS(kCompositeStore),
    kButtonEnd,
};

// Takes the Video Process and Box Mask rows in place of the type rows. Edit Enable, the head rows
// and the freeze row keep their places, so those buttons do not move between the two pages.
const ButtonDef bt_fmem2_still_composite_inputadj[] = {
    pair_button(),
    grid_sel(17, "Edit\nEnable", nullptr, BT_TOGGLE, "LOCAL", 0, bt_sel_freese_folder_set),
    COMPOSITE_HEAD_ROWS,
    VPROC_ROWS,
    FREEZE_MODE_ROWS(kCompositeStore),
    kButtonEnd,
};

// Has neither Pair nor an enable button, and place 17 is a jump here.
const ButtonDef bt_fmem2_still_composite_ptrnadj[] = {
    grid(17, "Pattern\nSelect", nullptr, BT_JMP, "#25130003"),
    PTRNADJ_ROWS,
    kButtonEnd,
};

// The first generation's Freeze and Composite pages: the common buttons
// of its menu first, the rows of the newer pages after them, with a plain
// enable and no Freeze & Store.
const ButtonDef bt_fmem_edit_freeze[] = {
    FMEM_COMMON_BUTTONS,
    grid(17, "Freeze\nEnable", nullptr, BT_TOGGLE, "LOCAL"),
    FREEZE_ROWS,
    kButtonEnd,
};

// Differs from the newer composite page in its common buttons, its plain Edit Enable and its
// jumps, which stay within this generation's own pages.
const ButtonDef bt_fmem_edit_composite[] = {
    FMEM_COMMON_BUTTONS,
    grid(17, "Edit\nEnable", nullptr, BT_TOGGLE, "LOCAL"),
    COMPOSITE_HEAD_ROWS,
    grid(21, "Input\nAdjust", nullptr, BT_JMP, "#21220001"),
    grid(22, "Pattern\nAdjust", nullptr, BT_JMP, "#21220002"),
    COMPOSITE_TYPE_ROWS,
    FREEZE_MODE_ROWS(kCompositeStore),
    kButtonEnd,
};

// Same rows as the newer Input Adjust page, again with the common buttons and the plain enable.
const ButtonDef bt_fmem_edit_composite_inputadj[] = {
    FMEM_COMMON_BUTTONS,
    grid(17, "Edit\nEnable", nullptr, BT_TOGGLE, "LOCAL"),
    COMPOSITE_HEAD_ROWS,
    VPROC_ROWS,
    FREEZE_MODE_ROWS(kCompositeStore),
    kButtonEnd,
};

// The one difference from the newer table is the jump, which leads to this generation's Pattern
// Select page.
const ButtonDef bt_fmem_edit_composite_ptrnadj[] = {
    grid(17, "Pattern\nSelect", nullptr, BT_JMP, "#21220003"),
    PTRNADJ_ROWS,
    kButtonEnd,
};

namespace {

// The pattern selector of page 2513.3 finds its column by name.
const NamedKnobTable kNamedTables[] = {
    {"nb_fmem_edit_composite_ptrnadj_ptrnsel", nb_fmem_edit_composite_ptrnadj_ptrnsel},
    {nullptr, nullptr},
};
// The variable exists for its initializer: the call registers the names at static initialization.
// Nothing reads the value, hence maybe_unused, but removing the line would also remove the
// registration, and the column would no longer be found by name.
[[maybe_unused]] const int kTablesNamed = NB_RegisterTables(kNamedTables);

} // namespace

// Both commands are "LOCAL@" paths, so a press is handled by the page itself and not sent as it
// stands.
const ButtonDef bt_fmem2_still_fieldinvert[] = {
    grid(49, "Field\nInvert", nullptr, BT_EXECUTE, "LOCAL@Frame Mem@Recall@Field Invert@Field Invert#*"),
    grid(54, "Select\nAll", nullptr, BT_TOGGLE, "LOCAL@Frame Mem@Recall@Field Invert@Select All#*"),
    kButtonEnd,
};

// The status row of the current entry: display only, one row.
const ListDef ls_fmem2_still_fieldinvert[] = {
    {.id = 1, .columns = 7, .rows = 1, .x = 109, .y = 90,
     .caption = {"No", "Name", "Pair", "", "", "", "Duration"}, .width = {50, 220, 32, 32, 32, 130, 65},
     .single = 1, .report_only = 1},
    {},
};

// The grid's scroll, a row per step.
const KnobDef nb_fmem2_still_fieldinvert[] = {
    {1, "Scroll", 16, 1, 1, "Panel@Common@Knob0", 10},
    kKnobEnd,
};

namespace {

// The Pair button of the reposition and lock pages sits higher, above the
// channel boxes of the FM2 object's raised layout.
ButtonDef pair_button_high()
{
    // Works on a copy, so the normal Pair button keeps its place. Both edges move up by 73, from
    // 169 and 234 to 96 and 161, which keeps the height at 65.
    ButtonDef b = pair_button();
    b.y1 = 96;
    b.y2 = 161;
    return b;
}

} // namespace

// Knob ids 1 and 2 are the ones pc_fmem_reposition_knobs installs its horizontal and vertical
// commands on.
const KnobDef nb_fmem_reposlock_repos_repos_normal[] = {
    {1, "Position H", 2, -200, 200, "LOCAL", 0},
    {2, "Position V", 2, -200, 200, "LOCAL", 0},
    kKnobEnd,
};

// Holds the same knobs as the Normal table, and the page gives both the same commands. Each button
// has its own table, and the page tells by the owning button whether to fill the column.
const KnobDef nb_fmem_reposlock_repos_repos_blackwhite[] = {
    {1, "Position H", 2, -200, 200, "LOCAL", 0},
    {2, "Position V", 2, -200, 200, "LOCAL", 0},
    kKnobEnd,
};

// The ids are fixed by the page code: 33 and 34 get the commands for Normal and Black & White in
// that order, 35 gets Center, and only 33 and 34 count as owners of the position knobs. Reordering
// the buttons means changing that code too.
const ButtonDef bt_fmem2_repositionlock_reposition[] = {
    pair_button_high(),
    grid(18, "V/K Mode", nullptr, BT_TOGGLE, kVkMode),
    grid(33, "Normal", "Reposition", BT_SELECTOR_RELEASE, "LOCAL", knobs(nb_fmem_reposlock_repos_repos_normal)),
    grid(34, "Black &\nWhite", "Reposition", BT_SELECTOR_RELEASE, "LOCAL",
         knobs(nb_fmem_reposlock_repos_repos_blackwhite)),
    grid(35, "Center", "Reposition", BT_EXECUTE, "LOCAL"),
    kButtonEnd,
};

// Place 33 is where pc_fmem_lock_button installs the command and what lock_create disables on dual
// link.
const ButtonDef bt_fmem2_repositionlock_lock[] = {
    pair_button_high(),
    grid(33, "Lock", nullptr, BT_TOGGLE, "LOCAL"),
    kButtonEnd,
};

// recombi_set enables and disables 49 and 50 by number, and the page's message handler compares
// these paths up to the "#". The two jumps below are left alone by both.
const ButtonDef bt_fmem2_file_pairrecombination[] = {
    grid(49, "Couple", nullptr, BT_EXECUTE, "LOCAL@Pair Recombination@Couple#*"),
    grid(50, "Separate", nullptr, BT_EXECUTE, "LOCAL@Pair Recombination@Separate#*"),
    grid(53, "Still >\nRecall", nullptr, BT_JMP, "#25110000"),
    grid(54, "Clip >\nRecall", nullptr, BT_JMP, "#25210000"),
    kButtonEnd,
};

// The two channels of the pair: display only.
const ListDef ls_fmem2_file_pairrecombination[] = {
    {.id = 1, .columns = 7, .rows = 2, .x = 100, .y = 196,
     .caption = {"FM", "Name", "Pair", "Ext", "Anc", "", "Duration"}, .width = {45, 245, 33, 33, 33, 145, 65},
     .single = 1, .report_only = 1},
    {},
};

// V/K Mode is the one button here with a finished command. The others report to the page through
// "LOCAL@Animation" paths.
const ButtonDef bt_fmem2_still_animationrecord[] = {
    grid(33, "Record\nEnable", nullptr, BT_TOGGLE, "LOCAL@Animation@RecEnable#*"),
    grid(34, "V/K Mode", nullptr, BT_TOGGLE, kVkMode),
    grid(35, "File Name", nullptr, BT_JMP_Key, "LOCAL@Animation@FileName#*"),
    grid(36, "Duration", nullptr, BT_JMP_10, "LOCAL@Animation@Duration#*"),
    grid(49, "Record", nullptr, BT_EXECUTE, "LOCAL@Animation@Record#*"),
    grid(50, "Stop", nullptr, BT_EXECUTE, "LOCAL@Animation@Stop#*"),
    kButtonEnd,
};

// Create and Append stand one above the other in the first column, with the middle row and the
// bottom row as their places.
const ButtonDef bt_fmem2_still_createkeyframe[] = {
    pair_button(),
    grid(33, "Create\nKey Frame", nullptr, BT_EXECUTE, "LOCAL@Animation@Create#*"),
    grid(49, "Append\nKey Frame", nullptr, BT_EXECUTE, "LOCAL@Animation@Append#*"),
    kButtonEnd,
};

// The first generation's record page: no File Name button (the switcher
// names the recording); its key-frame page with the common buttons.
const ButtonDef bt_fmem_animation_record[] = {
    FMEM_COMMON_BUTTONS,
    grid(33, "Record\nEnable", nullptr, BT_TOGGLE, "LOCAL@Animation@RecEnable#*"),
    grid(34, "V/K Mode", nullptr, BT_TOGGLE, kVkMode),
    grid(35, "Duration", nullptr, BT_JMP_10, "LOCAL@Animation@Duration#*"),
    grid(49, "Record", nullptr, BT_EXECUTE, "LOCAL@Animation@Record#*"),
    grid(50, "Stop", nullptr, BT_EXECUTE, "LOCAL@Animation@Stop#*"),
    kButtonEnd,
};

// The same two buttons and paths as on the newer page, with the common buttons in place of Pair.
const ButtonDef bt_fmem_animation_createkeyframe[] = {
    FMEM_COMMON_BUTTONS,
    grid(33, "Create\nKey Frame", nullptr, BT_EXECUTE, "LOCAL@Animation@Create#*"),
    grid(49, "Append\nKey Frame", nullptr, BT_EXECUTE, "LOCAL@Animation@Append#*"),
    kButtonEnd,
};

// The frame viewed reaches the page as a local knob.
const KnobDef nb_fmem_animation[] = {
    {1, "Scroll", 16, 1, 1, "Panel@Common@Knob0", 10},
    {3, "Viewer", 16, 1, 1, "LOCAL@Panel@Common@Knob2", 10},
    {5, "Register", 16, 1, 99, "Panel@Common@Knob4", 10},
    kKnobEnd,
};

// Panel knobs that keep their value: the sequence row, the frame viewed
// and the key-frame register.
const KnobDef nb_fmem2_still_createkeyframe[] = {
    {1, "Scroll", 16, 1, 1, "Panel@Common@Knob0", 10},
    {3, "Viewer", 32, 1, 1, "Panel@Common@Knob2", 10},
    {5, "Register", 16, 1, 99, "Panel@Common@Knob4", 10},
    kKnobEnd,
};
