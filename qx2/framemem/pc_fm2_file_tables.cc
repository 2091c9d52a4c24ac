// Buttons, lists and knobs of the Frame Memory file and clip pages.
#include "qx2/framemem/pc_fm2_file.h"

#include "qx2/objects/bt_variants.h"

// Constant tables place the controls of the file and clip pages and give each its command path.
// The macros fill one button entry apiece, with the same select and tally callbacks throughout, so
// a table line carries just what differs. Button and list tables end with an empty entry and knob
// tables with id -1, so new entries go before that last one. Ids repeat from table to table, and a
// button's meaning comes from its command path.
#define BT_ROW(id_, cap_, type_, x1_, y1_, x2_, y2_, cmd_)                                                     \
    {.id = id_, .caption = cap_, .type = type_, .x1 = x1_, .y1 = y1_, .x2 = x2_, .y2 = y2_,                    \
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {cmd_}}

// Find and Select All carry the Delete page's paths, so code that compares paths sees the same
// text from either page. Only button 54 has a path of its own here. These two buttons also sit
// higher than on the Delete page, Find at y 147 instead of 198.
const ButtonDef bt_fmem2_file_move[] = {
    BT_ROW(10, "Find", BT_JMP_Find, 602, 147, 686, 195, "LOCAL@Frame Mem@File@Delete@Find#*"),
    BT_ROW(22, "Select\nAll", BT_TOGGLE, 602, 208, 686, 273, "LOCAL@Frame Mem@File@Delete@Select All#*"),
    BT_ROW(54, "Move", BT_EXECUTE, 602, 448, 686, 513, "LOCAL@Frame Mem@File@Move@Move#*"),
    {},
};

// Its Find path is reused by the Move, Rename and extraction tables, and its Select All path by
// the Move and Ancillary Enable tables. Changing either string here alone would split buttons that
// now share one path.
const ButtonDef bt_fmem2_file_delete[] = {
    BT_ROW(10, "Find", BT_JMP_Find, 602, 198, 686, 246, "LOCAL@Frame Mem@File@Delete@Find#*"),
    BT_ROW(22, "Select\nAll", BT_TOGGLE, 602, 272, 686, 337, "LOCAL@Frame Mem@File@Delete@Select All#*"),
    BT_ROW(54, "Delete", BT_EXECUTE, 602, 448, 686, 513, "LOCAL@Frame Mem@File@Delete@Delete#*"),
    {},
};

// Select All is left out, and button 54 is of type BT_JMP_Key where Move and Delete have
// BT_EXECUTE.
const ButtonDef bt_fmem2_file_rename[] = {
    BT_ROW(10, "Find", BT_JMP_Find, 602, 198, 686, 246, "LOCAL@Frame Mem@File@Delete@Find#*"),
    BT_ROW(54, "Rename", BT_JMP_Key, 602, 448, 686, 513, "LOCAL@Frame Mem@File@Rename@Rename#*"),
    {},
};

// The status row of the selected file above the grid.
const ListDef ls_fmem2_file[] = {
    {.id = 1, .columns = 7, .rows = 1, .x = 109, .y = 146,
     .caption = {"No", "Name", "Pair", "Ext", "Anc", "", "Duration"}, .width = {50, 220, 32, 32, 32, 130, 65},
     .single = 1, .report_only = 1},
    {},
};

// Knob 1 the selected file, 2 the length of the run, 3 the shown frame of
// a selected clip, 5 the first shown row of the destination grid.
const KnobDef nb_fmem2_file_move[] = {
    {1, "No", 16, 1, 1, "Panel@Common@Knob0", 10},
    {2, "Num", 16, 1, 1, "Panel@Common@Knob1", 10},
    {3, "Viewer", 32, 1, 1, "Panel@Common@Knob2", 10},
    {5, "No", 16, 1, 1, "Panel@Common@Knob4", 10},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

// Matches the Move table without knob 5. A knob's id is one more than the number in its panel
// path: id 3 goes with Knob2.
const KnobDef nb_fmem2_file[] = {
    {1, "No", 16, 1, 1, "Panel@Common@Knob0", 10},
    {2, "Num", 16, 1, 1, "Panel@Common@Knob1", 10},
    {3, "Viewer", 32, 1, 1, "Panel@Common@Knob2", 10},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

// Id 2, the length of the run, is left out. The viewer keeps id 3, so the knob numbers mean the
// same as in the other file tables.
const KnobDef nb_fmem2_file_rename[] = {
    {1, "No", 16, 1, 1, "Panel@Common@Knob0", 10},
    {3, "Viewer", 32, 1, 1, "Panel@Common@Knob2", 10},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

// Adds a group caption and a choice of draw callback to what BT_ROW sets. Neighbours that belong
// together repeat the same group text, and nullptr leaves the group empty.
#define BT_GRP(id_, cap_, grp_, type_, x1_, y1_, x2_, y2_, draw_, cmd_)                                          \
    {.id = id_, .caption = cap_, .group = grp_, .type = type_, .x1 = x1_, .y1 = y1_, .x2 = x2_, .y2 = y2_,     \
     .select_cb = bt_sel_normal, .draw_cb = draw_, .tally_cb = bt_tly_normal, .command = {cmd_}}

// Buttons stand on a grid of 98: each is 84 wide with a gap of 14, so x1 runs 112, 210, 308 and so
// on to 602. Rewind, Play, FF and Stop share bt_drw_clip_playrec, while Cue is drawn as a normal
// button.
const ButtonDef bt_fmem2_clip_play[] = {
    BT_GRP(33, "Set", "@Start TC", BT_EXECUTE, 112, 360, 196, 425, bt_drw_normal, "LOCAL@Clip@Start TC@Set#*"),
    BT_GRP(34, "Clear", "@Start TC", BT_EXECUTE, 210, 360, 294, 425, bt_drw_normal, "LOCAL@Clip@Start TC@Clear#*"),
    BT_GRP(35, "Set", "@Stop TC", BT_EXECUTE, 308, 360, 392, 425, bt_drw_normal, "LOCAL@Clip@Stop TC@Set#*"),
    BT_GRP(36, "Clear", "@Stop TC", BT_EXECUTE, 406, 360, 490, 425, bt_drw_normal, "LOCAL@Clip@Stop TC@Clear#*"),
    BT_ROW(37, "Trim", BT_EXECUTE, 504, 360, 588, 425, "LOCAL@Clip@Trim#*"),
    BT_ROW(38, "Loop", BT_TOGGLE, 602, 360, 686, 425, "LOCAL@Clip@Loop#*"),
    BT_ROW(50, "Cue", BT_EXECUTE, 210, 448, 294, 513, "LOCAL@Clip@Cue Up#*"),
    BT_GRP(51, "Rewind", nullptr, BT_EXECUTE, 308, 448, 392, 513, bt_drw_clip_playrec, "LOCAL@Clip@Rewind#*"),
    BT_GRP(52, "Play", nullptr, BT_EXECUTE, 406, 448, 490, 513, bt_drw_clip_playrec, "LOCAL@Clip@Play#*"),
    BT_GRP(53, "FF", nullptr, BT_EXECUTE, 504, 448, 588, 513, bt_drw_clip_playrec, "LOCAL@Clip@FF#*"),
    BT_GRP(54, "Stop", nullptr, BT_EXECUTE, 602, 448, 686, 513, bt_drw_clip_playrec, "LOCAL@Clip@Stop#*"),
    {},
};

// The two knobs move the current frame of the pair's channels; the page
// names them after the channels.
const KnobDef nb_fmem2_clip_play[] = {
    {1, "FM1", 32, 0, 1, "Panel@Common@Knob0", 10},
    {2, "FM2", 32, 0, 1, "Panel@Common@Knob1", 10},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

// V/K Mode is the one path in this table without the LOCAL prefix. Ids 33 to 37 and 50 also occur
// in the play table with other meanings, so an id must be read together with its table.
const ButtonDef bt_fmem2_clip_record[] = {
    BT_GRP(33, "Clip", "Record Enable", BT_TOGGLE, 112, 360, 196, 425, bt_drw_normal, "LOCAL@Clip@RecEnable@Clip#*"),
    BT_GRP(34, "Ext Clip", "Record Enable", BT_TOGGLE, 210, 360, 294, 425, bt_drw_normal,
           "LOCAL@Clip@RecEnable@ExtClip#*"),
    BT_ROW(35, "V/K Mode", BT_TOGGLE, 308, 360, 392, 425, "Frame Mem@Edit@Freeze@V/K Mode#*"),
    BT_ROW(36, "Name", BT_JMP_Key, 406, 360, 490, 425, "LOCAL@Clip@Record@Name#*"),
    BT_ROW(37, "Clip\nDuration", BT_JMP_10, 504, 360, 588, 425, "LOCAL@Clip@Record@Duration#*"),
    BT_GRP(49, "Record\nStart", nullptr, BT_EXECUTE, 112, 448, 196, 513, bt_drw_clip_record,
           "LOCAL@Clip@Record@Start#*"),
    BT_GRP(50, "Record\nStop", nullptr, BT_EXECUTE, 210, 448, 294, 513, bt_drw_clip_record,
           "LOCAL@Clip@Record@Stop#*"),
    {},
};

// The name and duration the next recording takes.
const ListDef ls_fmem2_clip_record[] = {
    {.id = 1, .columns = 2, .rows = 1, .x = 110, .y = 290, .caption = {"Name", "Duration"}, .width = {80, 100},
     .single = 1, .report_only = 1},
    {},
};

// Button 54 is a toggle here, not an execute button as on the Move and Delete pages. Select All
// again uses the Delete page's path.
const ButtonDef bt_fmem2_clip_ancillaryenable[] = {
    BT_ROW(22, "Select\nAll", BT_TOGGLE, 602, 272, 686, 337, "LOCAL@Frame Mem@File@Delete@Select All#*"),
    BT_ROW(54, "Ancillary\nEnable", BT_TOGGLE, 602, 448, 686, 513,
           "LOCAL@Frame Mem@Clip@Ancillary Enable@Ancillary Enable#*"),
    {},
};

// Offers Find but no Select All. Button 54 starts the extraction through its own AutoExtract path.
const ButtonDef bt_fmem2_file_autoextraction[] = {
    BT_ROW(10, "Find", BT_JMP_Find, 602, 198, 686, 246, "LOCAL@Frame Mem@File@Delete@Find#*"),
    BT_ROW(54, "Extraction\nStart", BT_EXECUTE, 602, 448, 686, 513, "LOCAL@Frame Mem@Clip@AutoExtract@Start#*"),
    {},
};
