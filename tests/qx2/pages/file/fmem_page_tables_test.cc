// The object tables of the frame-memory File pages (7151.200, 7151.201),
// the Frame Memory Folder page (7152), the Image Import / Export page
// (7162) and the All page (7161), row by row: button ids, captions, kinds,
// rectangles and commands, the list columns and the knobs.
#include "qx2/pages/file/file_menu.h"
#include "qx2/pages/file/pc_file_all.h"
#include "qx2/pages/file/pc_file_fmem.h"
#include "qx2/pages/file/pc_file_fmfolder.h"
#include "qx2/pages/file/pc_file_imgport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The quotes keep a null pointer apart from an empty caption: null gives null, "" gives a pair of
// quotes. It also lets a null be compared and printed, which building a std::string from it would
// not allow.
std::string text(const char *s) { return s ? std::string("\"") + s + "\"" : "null"; }

// The rows below are filled by position, so the order of these members has to stay in step with
// them: id, caption, type, left, top, right, bottom, command.
struct ButtonRow {
    int id;
    const char *caption;
    int type;
    int x1, y1, x2, y2;
    const char *command;
};

// Pairs a table of the program with the rows expected in it; the name serves the failure messages,
// since several tables share the same ids.
struct ButtonTable {
    const char *name;
    const ButtonDef *table;
    std::vector<ButtonRow> rows;
};

// Every row in table order; the captions of the store, directory, folder and
// direction buttons are those the page starts with before it sets them from
// the sides.
const std::vector<ButtonTable> &button_tables()
{
    // Row order is part of what is checked, and ids need not rise: bt_file2_dual runs 1, 2, 9, 12.
    // The category buttons of bt_file_all stand on a grid whose rows start at ids 17, 33 and 49,
    // with x1 = 112 + 98 * (id - start). So id 22 stands at 112 + 98 * 5 = 602, and the absent id
    // 21 leaves the place at 504 empty. A button moved on that grid needs its id, rectangle and
    // command changed together.
    static const std::vector<ButtonTable> t = {
        {"bt_file2_dual",
         bt_file2_dual,
         {
             {1, "Register", BT_JMP, 100, 80, 188, 119, "LOCAL@File@Single@Device A#*"},
             {2, "SYSTEM", BT_JMP, 200, 80, 288, 119, "LOCAL@File@Single@Dir A#*"},
             {9, "DEFAULT", BT_JMP, 300, 80, 388, 119, "LOCAL@File@Single@Fol A#*"},
             {12, "Find", BT_JMP, 100, 125, 184, 173, "LOCAL@File@Single@Sort/Find A#*"},
             {3, "HDD", BT_JMP, 408, 80, 496, 119, "LOCAL@File@Single@Device B#*"},
             {4, "SYSTEM", BT_JMP, 508, 80, 596, 119, "LOCAL@File@Single@Dir B#*"},
             {10, "DEFAULT", BT_JMP, 608, 80, 696, 119, "LOCAL@File@Single@Fol B#*"},
             {11, "Find", BT_JMP, 608, 125, 692, 173, "LOCAL@File@Single@Sort/Find B#*"},
             {5, "Save", BT_TRR, 357, 210, 441, 275, "LOCAL@File@Single@L to R#*"},
             {6, "Load", BT_TRL, 357, 310, 441, 375, "LOCAL@File@Single@R to L#*"},
             {7, "File Edit", BT_JMP, 112, 448, 196, 513, "LOCAL@File@Single@Detail A#*"},
             {8, "File Edit", BT_JMP, 462, 448, 546, 513, "LOCAL@File@Single@Detail B#*"},
         }},
        {"bt_file2_single",
         bt_file2_single,
         {
             {1, "Register", BT_JMP, 100, 80, 188, 119, "LOCAL@File@Single@Device C#*"},
             {2, "SYSTEM", BT_JMP, 200, 80, 288, 119, "LOCAL@File@Single@Dir C#*"},
             {5, "DEFAULT", BT_JMP, 300, 80, 388, 119, "LOCAL@File@Single@Fol C#*"},
             {3, "Rename", BT_JMP, 112, 448, 196, 513, "LOCAL@File@Single@Rename#*"},
             {4, "Delete", BT_JMP, 210, 448, 294, 513, "LOCAL@File@Single@Delete#*"},
             {6, "Clip ->\nExt Clip", BT_JMP, 308, 448, 392, 513, "LOCAL@File@Single@Convert#*"},
             {11, "Find", BT_JMP, 608, 125, 692, 173, "LOCAL@File@Single@Sort/Find C#*"},
         }},
        {"bt_file2_folder",
         bt_file2_folder,
         {
             {1, "HDD", BT_JMP, 100, 80, 188, 119, "LOCAL@File@Folder@Device#*"},
             {2, "SYSTEM", BT_JMP, 200, 80, 288, 119, "LOCAL@File@Folder@Directory#*"},
             {49, "New", BT_JMP, 112, 448, 196, 513, "LOCAL@File@Folder@New#*"},
             {50, "Rename", BT_JMP, 210, 448, 294, 513, "LOCAL@File@Folder@Rename#*"},
             {51, "Delete", BT_JMP, 308, 448, 392, 513, "LOCAL@File@Folder@Delete#*"},
         }},
        {"bt_file2_xport",
         bt_file2_xport,
         {
             {1, "Frame Memory (.TIF)", BT_JMP, 392, 80, 571, 119, "LOCAL@File@XPort@File Type#*"},
             {2, "Register", BT_JMP, 100, 125, 188, 164, "LOCAL@File@XPort@Device A#*"},
             {9, "", BT_JMP, 200, 125, 288, 164, "LOCAL@File@XPort@Dir A#*"},
             {3, "DEFAULT", BT_JMP, 300, 125, 388, 164, "LOCAL@File@XPort@Fol A#*"},
             {5, "Memory\nCard", BT_JMP, 392, 125, 480, 164, "LOCAL@File@XPort@Device B#*"},
             {6, "/(root)", BT_JMP, 492, 125, 580, 164, "LOCAL@File@XPort@Dir B#*"},
             {7, "Export", BT_TRR, 297, 250, 384, 315, "LOCAL@File@XPort@Export#*"},
             {8, "Import", BT_TRL, 297, 350, 381, 415, "LOCAL@File@XPort@Import#*"},
         }},
        {"bt_file_all",
         bt_file_all,
         {
             {1, "Register", BT_JMP, 110, 137, 198, 176, "LOCAL@File@All@Device A#*"},
             {2, "SYSTEM", BT_JMP, 210, 137, 298, 176, "LOCAL@File@All@Dir A#*"},
             {3, "HDD", BT_JMP, 406, 137, 494, 176, "LOCAL@File@All@Device B#*"},
             {4, "SYSTEM", BT_JMP, 506, 137, 594, 176, "LOCAL@File@All@Dir B#*"},
             {5, "Save", BT_TRR, 310, 90, 394, 155, "LOCAL@File@All@L to R#*"},
             {6, "Load", BT_TRL, 310, 160, 394, 225, "LOCAL@File@All@R to L#*"},
             {7, "All Select", BT_TOGGLE, 504, 185, 588, 250, "LOCAL@File@All@All Select#*"},
             {8, "CLR Before\nLoad", BT_TOGGLE, 130, 185, 214, 250, "LOCAL@File@All@CLR Before Load#*"},
             {17, "Setup", BT_TOGGLE, 112, 272, 196, 337, "LOCAL@File@All@Category@SETUP#*"},
             {18, "Initial\nStatus", BT_TOGGLE, 210, 272, 294, 337, "LOCAL@File@All@Category@INITSTAT#*"},
             {19, "Key\nMemory", BT_TOGGLE, 308, 272, 392, 337, "LOCAL@File@All@Category@KEYMEM#*"},
             {20, "Video Proc\nMemory", BT_TOGGLE, 406, 272, 490, 337, "LOCAL@File@All@Category@VPROCMEM#*"},
             {22, "Frame\nMemory", BT_TOGGLE, 602, 272, 686, 337, "LOCAL@File@All@Category@FRAMEMEM#*"},
             {33, "Effect", BT_TOGGLE, 112, 360, 196, 425, "LOCAL@File@All@Category@EFFECT#*"},
             {34, "Snapshot", BT_TOGGLE, 210, 360, 294, 425, "LOCAL@File@All@Category@SNAPSHOT#*"},
             {35, "Wipe\nSnapshot", BT_TOGGLE, 308, 360, 392, 425, "LOCAL@File@All@Category@WSNAP#*"},
             {36, "VQE\nSnapshot", BT_TOGGLE, 406, 360, 490, 425, "LOCAL@File@All@Category@DSNAP#*"},
             {37, "Key\nSnapshot", BT_TOGGLE, 504, 360, 588, 425, "LOCAL@File@All@Category@KSNAP#*"},
             {49, "Shotbox", BT_TOGGLE, 112, 448, 196, 513, "LOCAL@File@All@Category@SHOTBOX#*"},
             {50, "Macro", BT_TOGGLE, 210, 448, 294, 513, "LOCAL@File@All@Category@MACRO#*"},
             {51, "Macro\nAttachment", BT_TOGGLE, 308, 448, 392, 513, "LOCAL@File@All@Category@MACROATC#*"},
             {52, "Menu\nMacro", BT_TOGGLE, 406, 448, 490, 513, "LOCAL@File@All@Category@MENUMACRO#*"},
         }},
    };
    // The table is built on the first call and lives until the program ends, so the returned
    // reference stays valid.
    return t;
}

TEST(FmemPageTables, EveryButtonRowStandsAsWritten)
{
    for (const ButtonTable &t : button_tables()) {
        size_t n = 0;
        // A table ends at the first row whose id is not positive. Without such a row the count
        // would run past the array.
        while (t.table[n].id > 0)
            n++;
        // This has to be an ASSERT: the loop below reads both tables by the same index, and a
        // count that differs would take it past the end of the shorter one. It also catches a row
        // added to the program's table but not here.
        ASSERT_EQ(n, t.rows.size()) << t.name;
        for (size_t i = 0; i < n; i++) {
            const ButtonDef &b = t.table[i];
            const ButtonRow &r = t.rows[i];
            // Names the table and the expected id, so that a failure points to its row even when
            // the id itself is what differs.
            const std::string at = std::string(t.name) + " button " + std::to_string(r.id);
            EXPECT_EQ(b.id, r.id) << at;
            // Compared as text and not by address, because equal literals in two source files need
            // not share one address.
            EXPECT_EQ(text(b.caption), text(r.caption)) << at;
            EXPECT_EQ(b.type, r.type) << at;
            EXPECT_EQ(b.x1, r.x1) << at;
            EXPECT_EQ(b.y1, r.y1) << at;
            EXPECT_EQ(b.x2, r.x2) << at;
            EXPECT_EQ(b.y2, r.y2) << at;
            EXPECT_EQ(text(b.command[0]), text(r.command)) << at;
            // A button holds eight command templates and these pages use the first alone, so a
            // second one slipping in must fail.
            for (int k = 1; k < 8; k++)
                EXPECT_EQ(b.command[k], nullptr) << at << " template " << k;
            // The callbacks are compared by address: each button here uses the common select, draw
            // and tally handlers, and one given its own handler would need its expectation changed
            // here.
            EXPECT_EQ(b.select_cb, &bt_sel_normal) << at;
            EXPECT_EQ(b.draw_cb, &bt_drw_normal) << at;
            EXPECT_EQ(b.tally_cb, &bt_tly_normal) << at;
        }
    }
}

// headers and widths run in parallel, one entry per column. They must have equal length, as the
// test takes its column count from headers and reads widths with the same index.
struct ListColumns {
    const char *name;
    const ListDef *table;
    int id;
    std::vector<const char *> headers;
    std::vector<int> widths;
};

TEST(FmemPageTables, ListColumnsStandAsWritten)
{
    // The dual page has two lists with the same columns, so its table appears once for each id.
    // Columns with an empty header still count and have a width: the single page's ten columns add
    // up to 550, the last four being 40, 40, 35 and 5.
    const ListColumns lists[] = {
        {"ls_file2_dual", ls_file2_dual, 1, {"No", "Name", "Ext"}, {45, 110, 45}},
        {"ls_file2_dual", ls_file2_dual, 2, {"No", "Name", "Ext"}, {45, 110, 45}},
        {"ls_file2_single",
         ls_file2_single,
         1,
         {"No", "Name", "Pair", "Ext", "Ancillary", "Date/Time", "SWR", "", "", ""},
         {45, 105, 40, 40, 70, 130, 40, 40, 35, 5}},
        {"ls_file2_folder", ls_file2_folder, 1, {"No", "Folder", "Date/Time"}, {40, 150, 150}},
        {"ls_file2_xport", ls_file2_xport, 1, {"No", "Name"}, {35, 105}},
        {"ls_file2_xport", ls_file2_xport, 2, {"File Name", "Date/Time"}, {140, 120}},
    };
    for (const ListColumns &l : lists) {
        // Lists are looked up by id and not by position, so the order of a list table is not
        // checked. The pointer stays null when the id is absent, and the ASSERT after the loop
        // stops the test before it is used.
        const ListDef *d = nullptr;
        for (const ListDef *p = l.table; p->id > 0; p++)
            if (p->id == l.id)
                d = p;
        ASSERT_NE(d, nullptr) << l.name << " list " << l.id;
        // The column count is settled first, so the loop below stays within the columns the table
        // really has.
        ASSERT_EQ(d->columns, static_cast<int>(l.headers.size())) << l.name << " list " << l.id;
        for (size_t c = 0; c < l.headers.size(); c++) {
            EXPECT_EQ(text(d->caption[c]), text(l.headers[c])) << l.name << " list " << l.id << " column " << c;
            EXPECT_EQ(d->width[c], l.widths[c]) << l.name << " list " << l.id << " column " << c;
        }
    }
}

// In the rows below the id is one more than the number in the command: id 1 goes with Knob0 and id
// 4 with Knob3. A gap in the ids, such as the missing 2 of nb_file_single, is a knob that page
// leaves out.
struct KnobRow {
    int id;
    const char *caption, *command;
};

TEST(FmemPageTables, KnobsStandAsWritten)
{
    // The captions follow the page's lists: where there are two lists the knobs say "List L" and
    // "List R", and with one list just "List".
    const struct {
        const char *name;
        const KnobDef *table;
        std::vector<KnobRow> rows;
    } knobs[] = {
        {"nb_file_dual",
         nb_file_dual,
         {{1, "List L", "Panel@Common@Knob0"}, {2, "List R", "Panel@Common@Knob1"}, {3, "Num", "Panel@Common@Knob2"}}},
        {"nb_file_single", nb_file_single, {{1, "List", "Panel@Common@Knob0"}, {3, "Num", "Panel@Common@Knob2"}}},
        {"nb_file2_folder", nb_file2_folder, {{1, "List", "Panel@Common@Knob0"}}},
        {"nb_file2_xport",
         nb_file2_xport,
         {{1, "List L", "Panel@Common@Knob0"}, {2, "Num", "Panel@Common@Knob1"}, {4, "List R", "Panel@Common@Knob3"}}},
    };
    for (const auto &k : knobs) {
        size_t n = 0;
        // The end is tested differently from the button tables: a negative id or a null caption
        // ends the rows, so a row with id 0 and a caption would be counted.
        while (k.table[n].id >= 0 && k.table[n].caption)
            n++;
        // As with the buttons, equal counts are needed before both tables are read by one index.
        ASSERT_EQ(n, k.rows.size()) << k.name;
        for (size_t i = 0; i < n; i++) {
            // Knobs are compared by position, so two rows swapped in the table fail even if their
            // contents are right.
            EXPECT_EQ(k.table[i].id, k.rows[i].id) << k.name;
            EXPECT_EQ(text(k.table[i].caption), text(k.rows[i].caption)) << k.name << " knob " << k.rows[i].id;
            EXPECT_EQ(text(k.table[i].command), text(k.rows[i].command)) << k.name << " knob " << k.rows[i].id;
        }
    }
}

} // namespace
