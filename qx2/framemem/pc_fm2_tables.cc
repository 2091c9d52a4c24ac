// The Frame Memory menu of the second frame-memory generation as tables:
// the column and tab bars every page of the menu shows, and the buttons,
// status row and knobs of the status and recall pages.
#include "qx2/framemem/pc_fm2.h"

#include "qx2/objects/hfvf.h"

// The menu's column: one entry per page family; the page-table argument
// names the lit entry (0 on the status page).
ColumnDef vf_fmem2[] = {
    {1, "Still", 0x25110000, nullptr},
    {2, "Clip", 0x25210000, nullptr},
    {3, "Reposition\n/Lock", 0x25310000, nullptr},
    {4, "File", 0x25410000, nullptr},
    {5, "Folder", 0x25510000, nullptr},
    {6, "External\nDevice", 0x25610000, nullptr},
    {0, nullptr, 0, nullptr},
};

TabDef hf_fmem2_still[] = {
    {1, "Recall", 0x25110000, {}},
    {2, "Freeze/\nStore", 0x25120000, {}},
    {3, "Composite", 0x25130000, {}},
    {4, "Animation\nRecord", 0x25140000, {}},
    {5, "Create\nKey Frame", 0x25150000, {}},
    {7, "Field Invert", 0x25170000, {}},
    {0, nullptr, 0, {}},
};

TabDef hf_fmem2_clip[] = {
    {1, "Recall", 0x25210000, {}},
    {2, "Play", 0x25220000, {}},
    {3, "Record", 0x25230000, {}},
    {5, "Ancillary\nEnable", 0x25250000, {}},
    {0, nullptr, 0, {}},
};

TabDef hf_fmem2_repositionlock[] = {
    {1, "Reposition", 0x25310000, {}},
    {2, "Lock", 0x25320000, {}},
    {0, nullptr, 0, {}},
};

TabDef hf_fmem2_file[] = {
    {1, "Pair\nRecombi-\nnation", 0x25410000, {}},
    {2, "Auto\nExtraction", 0x25420000, {}},
    {4, "Move", 0x25440000, {}},
    {5, "Delete", 0x25450000, {}},
    {6, "Rename", 0x25460000, {}},
    {7, "Backup/\nRestore", 0x25470000, {}},
    {0, nullptr, 0, {}},
};

TabDef hf_fmem2_externalhdd[] = {
    {1, "Ext HDD\nFormat", 0x25610000, {}},
    {2, "Ext HDD\nBackup/\nRestore", 0x25620000, {}},
    {4, "Backup\nto\nDDR/VTR", 0x25640000, {}},
    {5, "Restore\nfrom\nDDR/VTR", 0x25650000, {}},
    {0, nullptr, 0, {}},
};

const ButtonDef bt_fmem2_status[] = {
    {.id = 17, .caption = "Refresh\nThumbnail", .type = BT_EXECUTE, .x1 = 112, .y1 = 272, .x2 = 196, .y2 = 337,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@Status@Refresh Thumbnail#*"}},
    {},
};

// The Pair button only reads the still pair mode once (flags 1): the FM2
// object follows it.
const ButtonDef bt_fmem2_still_recall[] = {
    {.id = 1, .caption = "Pair", .type = BT_TOGGLE, .x1 = 602, .y1 = 169, .x2 = 686, .y2 = 234,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"Frame Mem@Recall@Recall Thumbnail@Pair#*"}, .read_only = 1},
    {.id = 10, .caption = "Find", .type = BT_JMP_Find, .x1 = 602, .y1 = 323, .x2 = 686, .y2 = 371,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@Recall@Find#*"}},
    {.id = 11, .caption = "Direct\nRecall", .type = BT_TOGGLE, .x1 = 602, .y1 = 377, .x2 = 686, .y2 = 442,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@Recall@Direct Recall#*"}},
    {.id = 12, .caption = "Recall", .type = BT_EXECUTE, .x1 = 602, .y1 = 448, .x2 = 686, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@Recall@Recall#*"}},
    {},
};

const ButtonDef bt_fmem2_clip_recall[] = {
    {.id = 10, .caption = "Find", .type = BT_JMP_Find, .x1 = 602, .y1 = 323, .x2 = 686, .y2 = 371,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@Recall@Find#*"}},
    {.id = 11, .caption = "Direct\nRecall", .type = BT_TOGGLE, .x1 = 602, .y1 = 377, .x2 = 686, .y2 = 442,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@Recall@Direct Recall#*"}},
    {.id = 12, .caption = "Recall", .type = BT_EXECUTE, .x1 = 602, .y1 = 448, .x2 = 686, .y2 = 513,
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"LOCAL@Frame Mem@Recall@Recall#*"}},
    {},
};

// The status row of the selected file: display only, one row, no scroll
// bar.
const ListDef ls_fmem2_clip_recall[] = {
    {.id = 1, .columns = 7, .rows = 1, .x = 109, .y = 272,
     .caption = {"No", "Name", "Pair", "Ext", "Anc", "", "Duration"}, .width = {50, 220, 32, 32, 32, 130, 65},
     .single = 1, .report_only = 1},
    {},
};

// Panel knobs keep their value here and report moves to the page; the
// pages set the ranges from the file list.
const KnobDef nb_fmem2_still_recall[] = {
    {1, "No", 16, 1, 1, "Panel@Common@Knob0", 10},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

const KnobDef nb_fmem2_clip_recall[] = {
    {1, "No", 16, 1, 1, "Panel@Common@Knob0", 10},
    {3, "Viewer", 32, 1, 1, "Panel@Common@Knob2", 10},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

int pc_fmem2_register_tables()
{
    VF_RegisterTable("vf_fmem2", vf_fmem2);
    HF_RegisterTable("hf_fmem2_still", hf_fmem2_still);
    HF_RegisterTable("hf_fmem2_clip", hf_fmem2_clip);
    HF_RegisterTable("hf_fmem2_file", hf_fmem2_file);
    return 0;
}
