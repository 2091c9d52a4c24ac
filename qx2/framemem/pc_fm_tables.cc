// The Frame Memory menu of the first frame-memory generation as tables: the
// column and tab bars of its pages, the buttons most pages share and the
// recall pages' buttons, list and knobs.
#include "qx2/framemem/pc_fm.h"
#include "qx2/framemem/pc_fm_local.h"
#include "qx2/framemem/pc_fm2_still.h"

// The External HDD pages light entry 6, which the column does not have.
ColumnDef vf_fmem[] = {
    {1, "Recall", 0x21110000, nullptr},
    {2, "Edit", 0x21210000, nullptr},
    {3, "Reposition\n/Lock", 0x21310000, nullptr},
    {4, "File", 0x21410000, nullptr},
    {5, "Animation", 0x21510000, nullptr},
    {0, nullptr, 0, nullptr},
};

TabDef hf_fmem_recall[] = {
    {1, "Recall\n(Thumbnail)", 0x21110000, {}},
    {2, "Recall\n(List)", 0x21120000, {}},
    {7, "Field Invert", 0x21170000, {}},
    {0, nullptr, 0, {}},
};

TabDef hf_fmem_edit[] = {
    {1, "Freeze", 0x21210000, {}},
    {2, "Composite", 0x21220000, {}},
    {0, nullptr, 0, {}},
};

TabDef hf_fmem_reposlock[] = {
    {1, "Reposition", 0x21310000, {}},
    {2, "Lock", 0x21320000, {}},
    {0, nullptr, 0, {}},
};

TabDef hf_fmem_file[] = {
    {1, "Delete\n(Thumbnail)", 0x21410000, {}},
    {2, "Delete\n(List)", 0x21420000, {}},
    {3, "Rename\n(Thumbnail)", 0x21430000, {}},
    {4, "Rename\n(List)", 0x21440000, {}},
    {5, "Backup\n/Restore", 0x21450000, {}},
    {0, nullptr, 0, {}},
};

TabDef hf_fmem_animation[] = {
    {1, "Record", 0x21510000, {}},
    {2, "Create\nKey Frame", 0x21520000, {}},
    {0, nullptr, 0, {}},
};

TabDef hf_fmem_externalhdd[] = {
    {1, "Format", 0x21610099, {}},
    {2, "Backup/\nRestore", 0x21620099, {}},
    {0, nullptr, 0, {}},
};

const ButtonDef bt_fmem_recall_thumbnail[] = {
    FMEM_COMMON_BUTTONS,
    {},
};

const ButtonDef bt_fmem_recall_list[] = {
    FMEM_COMMON_BUTTONS,
    {.id = 49, .caption = "Recall", .type = BT_EXECUTE, .x1 = 112, .y1 = 448, .x2 = 196, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@Recall@Recall List@Recall#*"}},
    {},
};

// The Field Invert page has no common buttons: the FM grid fills it.
const ButtonDef bt_fmem_recall_fieldinvert[] = {
    {.id = 49, .caption = "Field\nInvert", .type = BT_EXECUTE, .x1 = 112, .y1 = 448, .x2 = 196, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@Recall@Field Invert@Field Invert#*"}},
    {.id = 54, .caption = "Select\nAll", .type = BT_TOGGLE, .x1 = 602, .y1 = 448, .x2 = 686, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@Recall@Field Invert@Select All#*"}},
    {},
};

// Reposition: the mode buttons own the position knobs; the page installs
// their commands for the selected channel.
const ButtonDef bt_fmem_reposlock_repos[] = {
    FMEM_COMMON_BUTTONS,
    {.id = 18, .caption = "V/K Mode", .type = BT_TOGGLE, .x1 = 210, .y1 = 272, .x2 = 294, .y2 = 337,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"Frame Mem@Edit@Freeze@V/K Mode#*"}},
    {.id = 33, .caption = "Normal", .group = "Reposition", .type = BT_SELECTOR_RELEASE, .x1 = 112, .y1 = 360,
     .x2 = 196, .y2 = 425, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL"}, .knob = reinterpret_cast<intptr_t>(nb_fmem_reposlock_repos_repos_normal)},
    {.id = 34, .caption = "Black &\nWhite", .group = "Reposition", .type = BT_SELECTOR_RELEASE, .x1 = 210,
     .y1 = 360, .x2 = 294, .y2 = 425, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal,
     .tally_cb = bt_tly_normal, .command = {"LOCAL"},
     .knob = reinterpret_cast<intptr_t>(nb_fmem_reposlock_repos_repos_blackwhite)},
    {.id = 35, .caption = "Center", .group = "Reposition", .type = BT_EXECUTE, .x1 = 308, .y1 = 360, .x2 = 392,
     .y2 = 425, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL"}},
    {},
};

const ButtonDef bt_fmem_reposlock_lock[] = {
    FMEM_COMMON_BUTTONS,
    {.id = 33, .caption = "Lock", .type = BT_TOGGLE, .x1 = 112, .y1 = 360, .x2 = 196, .y2 = 425,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {"LOCAL"}},
    {},
};

const ListDef ls_fmem_recall_list[] = {
    {.id = 1, .columns = 3, .rows = 10, .x = 238, .y = 270, .caption = {"No", "Main", "Sub"},
     .width = {60, 176, 176}, .single = 1, .scroll_top = 270, .scroll_bottom = 512},
    {},
};

// The FM object sets the range of the Scroll knob and scrolls with it.
const KnobDef nb_fmem_regsel[] = {
    {1, "Scroll", 16, 1, 1, "Panel@Common@Knob0", 10},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

const KnobDef nb_fmem_listsel[] = {
    {1, "No", 16, 1, 1, "Panel@Common@Knob0", 10},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

// Delete and Rename: the FM grid or a list of register rows fills them.
const ButtonDef bt_fmem_file_delthumb[] = {
    {.id = 49, .caption = "Delete", .type = BT_EXECUTE, .x1 = 112, .y1 = 448, .x2 = 196, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@File@Delete Thumbnail@Delete#*"}},
    {.id = 54, .caption = "Select\nAll", .type = BT_TOGGLE, .x1 = 602, .y1 = 448, .x2 = 686, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@File@Delete Thumbnail@Select All#*"}},
    {},
};

const ButtonDef bt_fmem_file_dellist[] = {
    {.id = 161, .caption = "Main", .group = "@Select", .type = BT_TOGGLE, .x1 = 112, .y1 = 96, .x2 = 196,
     .y2 = 161, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@File@Delete List@Select@Main#*"}},
    {.id = 177, .caption = "Sub", .group = "@Select", .type = BT_TOGGLE, .x1 = 112, .y1 = 184, .x2 = 196,
     .y2 = 249, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@File@Delete List@Select@Sub#*"}},
    {.id = 49, .caption = "Delete", .type = BT_EXECUTE, .x1 = 112, .y1 = 448, .x2 = 196, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@File@Delete List@Delete#*"}},
    {.id = 54, .caption = "Select\nAll", .type = BT_TOGGLE, .x1 = 602, .y1 = 448, .x2 = 686, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@File@Delete List@Select All#*"}},
    {},
};

const ButtonDef bt_fmem_file_renamethumb[] = {
    {.id = 49, .caption = "Rename", .type = BT_EXECUTE, .x1 = 112, .y1 = 448, .x2 = 196, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@File@Rename Thumbnail@Rename#*"}},
    {},
};

const ButtonDef bt_fmem_file_renamelist[] = {
    {.id = 49, .caption = "Rename", .type = BT_EXECUTE, .x1 = 112, .y1 = 448, .x2 = 196, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@File@Rename List@Rename#*"}},
    {},
};

const ListDef ls_fmem_file_dellist[] = {
    {.id = 1, .columns = 3, .rows = 15, .x = 238, .y = 76, .caption = {"No", "Main", "Sub"},
     .width = {60, 176, 176}, .single = 1, .scroll_top = 76, .scroll_bottom = 428},
    {},
};
const ListDef ls_fmem_file_renamelist[] = {
    {.id = 1, .columns = 3, .rows = 15, .x = 238, .y = 76, .caption = {"No", "Main", "Sub"},
     .width = {60, 176, 176}, .single = 1, .scroll_top = 76, .scroll_bottom = 428},
    {},
};
