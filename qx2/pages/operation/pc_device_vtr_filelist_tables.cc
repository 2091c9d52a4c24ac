// The lists, buttons and knobs of the DDR/VTR File List page.
#include "qx2/pages/operation/pc_device_vtr_filelist.h"

// A caller gives just the left edge, since all six buttons share one row and a width of 84. The
// edges used step by 98, which leaves a gap of 14: X 112 ends at 196 and the next button starts at
// 210.
#define FL_BT(ID, CAP, GRP, TYPE, X, CMD)                                                                              \
    {.id = ID, .caption = CAP, .group = GRP, .type = TYPE, .x1 = X, .y1 = 448, .x2 = X + 84, .y2 = 513,               \
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {CMD}}

// The page row passes this table without a count, so the empty last entry has to stay last.
const ListDef ls_device_ddrvtr_filelist[] = {
    // The device's current file; the header is set to "DEV%d" at run time.
    {.id = 1, .columns = 2, .rows = 1, .x = 100, .y = 76, .caption = {"DEV", "File Name"}, .width = {100, 180},
     .single = 1, .report_only = 1},
    {.id = 2, .columns = 4, .rows = 11, .x = 100, .y = 160, .caption = {"No", "File Name", "Length", "Update"},
     .width = {50, 210, 120, 170}, .single = 1, .scroll_top = 160, .scroll_bottom = 427},
    {},
};

// The command texts are the paths the page gets back on a press; a change here needs the same
// change in the page procedure.
const ButtonDef bt_device_ddrvtr_filelist[] = {
    FL_BT(49, "File List\nUpdate", nullptr, BT_EXECUTE, 112, "LOCAL@Device@DDR/VTR@File List@File List Update#*"),
    FL_BT(50, "New File", nullptr, BT_JMP_Key, 210, "LOCAL@Device@DDR/VTR@File List@New File#*"),
    FL_BT(51, "File No", "Sort", BT_EXECUTE, 308, "LOCAL@Device@DDR/VTR@File List@Sort@File No#*"),
    FL_BT(52, "File Name", "Sort", BT_EXECUTE, 406, "LOCAL@Device@DDR/VTR@File List@Sort@File Name#*"),
    FL_BT(53, "Update", "Sort", BT_EXECUTE, 504, "LOCAL@Device@DDR/VTR@File List@Sort@Update#*"),
    FL_BT(54, "Load", nullptr, BT_EXECUTE, 602, "LOCAL@Device@DDR/VTR@File List@Load#*"),
    {},
};
#undef FL_BT

// Knob 1 covers DEV1 to DEV12, and the entry with id -1 ends the table.
const KnobDef nb_device_ddrvtr_filelist[] = {
    {1, "DEV", 16, 1, 12, "Panel@Common@Knob0", 15},
    {2, "No", 16, 1, 1, "Panel@Common@Knob1", 10},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};
