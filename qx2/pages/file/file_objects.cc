// The object tables every register-file page shares: the buttons, lists and
// knobs of the two-sided pages and of the File Edit pages, and the
// horizontal tabs of the File groups.
#include "qx2/pages/file/file_menu.h"

#include "qx2/objects/hfvf.h"

#define FILE_BT(bid, cap, x, y, cmd)                                                                                 \
    {.id = bid, .caption = cap, .type = BT_JMP, .x1 = x, .y1 = y, .x2 = (x) + 88, .y2 = (y) + 39,                 \
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {cmd}}
#define FILE_BT_BIG(bid, cap, x, y, cmd)                                                                             \
    {.id = bid, .caption = cap, .type = BT_JMP, .x1 = x, .y1 = y, .x2 = (x) + 84, .y2 = (y) + 65,                 \
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {cmd}}

// The captions of the store and directory buttons are set by the page from
// the side state; these are the captions at program start.
const ButtonDef bt_file_dual[] = {
    FILE_BT(1, "Register", 100, 80, "LOCAL@File@Single@Device A#*"),
    FILE_BT(2, "SYSTEM", 200, 80, "LOCAL@File@Single@Dir A#*"),
    FILE_BT(3, "HDD", 450, 80, "LOCAL@File@Single@Device B#*"),
    FILE_BT(4, "SYSTEM", 550, 80, "LOCAL@File@Single@Dir B#*"),
    FILE_BT_BIG(5, "Save", 357, 210, "LOCAL@File@Single@L to R#*"),
    FILE_BT_BIG(6, "Load", 357, 310, "LOCAL@File@Single@R to L#*"),
    FILE_BT_BIG(7, "File Edit", 112, 448, "LOCAL@File@Single@Detail A#*"),
    FILE_BT_BIG(8, "File Edit", 462, 448, "LOCAL@File@Single@Detail B#*"),
    {},
};

const ButtonDef bt_file_single[] = {
    FILE_BT(1, "Register", 100, 80, "LOCAL@File@Single@Device C#*"),
    FILE_BT(2, "SYSTEM", 200, 80, "LOCAL@File@Single@Dir C#*"),
    FILE_BT_BIG(3, "Rename", 112, 448, "LOCAL@File@Single@Rename#*"),
    FILE_BT_BIG(4, "Delete", 210, 448, "LOCAL@File@Single@Delete#*"),
    {},
};
#undef FILE_BT
#undef FILE_BT_BIG

// Side C: number, name, date and the eight group columns whose headings the
// page sets from its category; twelve rows shown.
const ListDef ls_file_single[] = {
    {.id = 1, .columns = 11, .rows = 12, .x = 100, .y = 150,
     .caption = {"No", "Name", "Date/Time", "", "", "", "", "", "", "", ""},
     .width = {30, 90, 117, 39, 39, 39, 39, 39, 37, 44, 39}, .single = 1, .scroll_top = 150, .scroll_bottom = 436},
    {},
};

#define KNOB_END {-1, nullptr, 0, 0, 0, nullptr, 0}
const KnobDef nb_file_dual[] = {
    {1, "List L", 16, 1, 250, "Panel@Common@Knob0", 7},
    {2, "List R", 16, 1, 250, "Panel@Common@Knob1", 7},
    {3, "Num", 16, 1, 250, "Panel@Common@Knob2", 7},
    KNOB_END,
};
const KnobDef nb_file_single[] = {
    {1, "List", 16, 1, 250, "Panel@Common@Knob0", 7},
    {3, "Num", 16, 1, 250, "Panel@Common@Knob2", 7},
    KNOB_END,
};
#undef KNOB_END

TabDef hf_file_setup[] = {
    {1, "Setup", 0x71110000, {}},
    {2, "Initial\nStatus", 0x71120000, {}},
    {3, "Key\nMemory", 0x71130000, {}},
    {4, "Video\nProc Mem", 0x71140000, {}},
    {0, nullptr, 0, {}},
};

TabDef hf_file_effect[] = {
    {1, "Effect\n1-99", 0x71210000, {}},
    {2, "User VQE\nWipe\n101-199", 0x71220000, {}},
    {3, "User VQE\nWipe\n201-299", 0x71230000, {}},
    {4, "User VQE\nWipe\n301-399", 0x71240000, {}},
    {5, "DEV/PBUS\nEffect\n1-250", 0x71250000, {}},
    {0, nullptr, 0, {}},
};

TabDef hf_file_snapshot[] = {
    {1, "Snapshot", 0x71310000, {}},
    {2, "Wipe\nSnapshot", 0x71320000, {}},
    {3, "VQE\nSnapshot", 0x71330000, {}},
    {4, "Key\nSnapshot", 0x71340000, {}},
    {0, nullptr, 0, {}},
};

TabDef hf_file_fmem[] = {
    {1, "Frame\nMemory", 0x71510000, {}},
    {2, "Frame\nMemory\nFolder", 0x71520000, {}},
    {3, "File\nName\nData", 0x71530000, {}},
    {0, nullptr, 0, {}},
};

TabDef hf_file_config[] = {
    {1, "Directory", 0x71710000, {}},
    {2, "Unit ID\nCopy", 0x71720000, {}},
    {3, "Group ID\nCopy", 0x71730000, {}},
    {0, nullptr, 0, {}},
};

namespace {
// The tab rules that hide a tab look the tables up by name.
int file_register_tables()
{
    HF_RegisterTable("hf_file_effect", hf_file_effect);
    HF_RegisterTable("hf_file_fmem", hf_file_fmem);
    return 0;
}
[[maybe_unused]] const int kFileTablesRegistered = file_register_tables();
} // namespace
