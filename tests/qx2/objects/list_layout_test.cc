// Where the lists of the menu pages lie: each list with its scroll bar and
// its Plural/Block and ALL buttons stays inside the work area, below the
// title bar, clear of the page's own buttons and of the other lists of the
// page, and shows rows. The rectangles are those the list object makes from
// a definition row (header and rows of 22 pixels, the bar two pixels right
// of the columns, the buttons below the bar's bottom).
#include "qx2/objects/objects.h"
#include "qx2/pages/registers/keyss_attribute.h"
#include "qx2/pages/registers/masterss.h"
#include "qx2/pages/registers/me_misc_snapshot.h"
#include "qx2/pages/registers/regops_master_shotbox.h"
#include "qx2/pages/registers/shotbox.h"
#include "qx2/pages/registers/snapshot_attribute.h"
#include "qx2/pages/registers/snapshot_clipevent.h"
#include "qx2/pages/registers/snapshot_ops.h"
#include "qx2/pages/registers/ss_kinds.h"
#include "qx2/runtime/page.h"

#include "tests/qx2/support/screen_rect_kit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using screen_rect_kit::Rect;
using screen_rect_kit::text;
using screen_rect_kit::kWorkArea;


// One part of a list as the list object places it.
struct Part {
    std::string what;
    Rect r;
};

std::vector<Part> parts_of(const ListDef &d)
{
    int w = 0;
    for (int c = 0; c < d.columns && c < 12; c++)
        w += d.width[c];
    std::vector<Part> out;
    out.push_back({"list", {d.x, d.y, d.x + w - 1, d.y + 22 * (d.rows + 1) - 1}});
    if (!(d.single && d.report_only)) {
        out.push_back({"scroll bar", {d.x + w + 2, d.scroll_top, d.x + w + 2 + 45, d.scroll_bottom - 1}});
        if (!d.single && !d.report_only)
            out.push_back({"Plural button", {d.x + w - 110, d.scroll_bottom + 5, d.x + w - 63, d.scroll_bottom + 39}});
        if ((!d.single && !d.report_only) || (d.block && d.report_only))
            out.push_back({"ALL button", {d.x + w - 50, d.scroll_bottom + 5, d.x + w - 3, d.scroll_bottom + 39}});
    }
    return out;
}

// The wipe and effects-processor snapshot lists show 555 pixels of columns
// (number, name, mark and eight region cells): with the two-pixel gap their
// scroll bar reaches the inner line of the work area's frame (x 701).
bool bar_on_frame_line(const ListDef *table)
{
    return table == ls_snapshot_wipess_single || table == ls_snapshot_vqess_single;
}

// The faults of one list table on a page with these buttons (null: none).
std::vector<std::string> faults(const ListDef *table, const ButtonDef *buttons)
{
    std::vector<std::string> out;
    std::vector<Part> all;
    for (int i = 0; i < 4 && table[i].id > 0; i++) {
        const ListDef &d = table[i];
        const std::string list = "list " + std::to_string(d.id) + " ";
        if (d.columns < 1 || d.columns > 12 || d.rows < 1)
            out.push_back(list + "has no rows or columns");
        std::vector<Part> parts = parts_of(d);
        for (const Part &p : parts) {
            Rect area = kWorkArea;
            if (p.what == "scroll bar" && bar_on_frame_line(table))
                area.x2 = 701;
            if (!p.r.inside(area))
                out.push_back(list + p.what + " " + text(p.r) + " leaves the work area");
            for (int b = 0; buttons && buttons[b].id > 0; b++) {
                const ButtonDef &bt = buttons[b];
                Rect br = {bt.x1, bt.y1, bt.x2, bt.y2};
                if (p.r.overlaps(br))
                    out.push_back(list + p.what + " " + text(p.r) + " covers button " + std::to_string(bt.id));
            }
        }
        if (parts.size() > 1) {
            // The bar runs beside the rows it scrolls, with room for its
            // two arrows.
            const Rect &l = parts[0].r, &bar = parts[1].r;
            if (bar.y1 < l.y1 || bar.y1 > l.y1 + 22 || bar.y2 < l.y2 - 22 || bar.y2 > l.y2 + 4 || bar.y2 - bar.y1 < 79)
                out.push_back(list + "scroll bar " + text(bar) + " is not beside the rows " + text(l));
        }
        for (const Part &p : parts)
            for (const Part &q : all)
                if (p.r.overlaps(q.r))
                    out.push_back(list + p.what + " " + text(p.r) + " covers another list's " + q.what);
        all.insert(all.end(), parts.begin(), parts.end());
    }
    return out;
}

std::string page_text(uint32_t id)
{
    char t[32];
    std::snprintf(t, sizeof t, "%04X.%X", id >> 16, id & 0xFF);
    return t;
}

TEST(ListLayout, EveryListOfThePageTableLiesInTheWorkArea)
{
    int lists = 0;
    for (const PageTable *row = PageTableRows; row->id != 0xFFFFFFFF; row++) {
        const ListDef *table = nullptr;
        const ButtonDef *buttons = nullptr;
        for (const PageSlot &s : row->slots) {
            if (s.kind == OBJ_LS && s.def)
                table = static_cast<const ListDef *>(s.def);
            if (s.kind == OBJ_BT && s.def)
                buttons = static_cast<const ButtonDef *>(s.def);
        }
        if (!table)
            continue;
        lists++;
        for (const std::string &f : faults(table, buttons))
            ADD_FAILURE() << "page " << page_text(row->id) << ": " << f;
    }
    EXPECT_GT(lists, 20);
}

// The register pages change their list tables while they are open (single
// or dual lists, cross-point hold lists); each table with the buttons of the
// pages that show it.
TEST(ListLayout, RegisterListsLieInTheWorkArea)
{
    struct Case {
        const char *name;
        const ListDef *table;
        const ButtonDef *buttons;
    } cases[] = {
        {"master store", ls_snapshot_masterss_store, bt_snapshot_masterss_store},
        {"master lock", ls_snapshot_masterss_single, bt_snapshot_masterss_lock},
        {"master delete", ls_snapshot_masterss_single, bt_snapshot_masterss_delete},
        {"master copy", ls_snapshot_masterss_dual, bt_snapshot_masterss_copy},
        {"master swap", ls_snapshot_masterss_dual, bt_snapshot_masterss_swap},
        {"master rename", ls_snapshot_masterss_rename, bt_snapshot_masterss_rename},
        {"shotbox store", ls_shotbox_register_store, bt_shotbox_register_store},
        {"shotbox lock", ls_shotbox_register_single, bt_shotbox_register_lock},
        {"shotbox copy", ls_shotbox_register_dual, bt_shotbox_register_copy},
        {"shotbox rename", ls_shotbox_register_rename, bt_shotbox_register_rename},
        {"snapshot lock", ls_snapshot_snapshot_single, bt_snapshot_snapshot_lock},
        {"snapshot copy", ls_snapshot_snapshot_dual, bt_snapshot_snapshot_copy1},
        {"snapshot rename", ls_snapshot_snapshot_rename, bt_snapshot_snapshot_rename},
        {"snapshot attribute", ls_snapshot_snapshot_attribute, bt_snapshot_snapshot_attribute},
        {"cross-point hold", ls_snapshot_snapshot_attribute_xpthold, bt_snapshot_snapshot_attribute_xpthold},
        {"router hold", ls_snapshot_snapshot_attribute_xpthold_router, bt_snapshot_snapshot_attribute_xpthold_router},
        {"clip events", ls_snapshot_snapshot_attribute_clip_evrnt, bt_snapshot_snapshot_attribute_clip_evrnt},
        {"key attribute", ls_snapshot_keyss_attribute, bt_snapshot_keyss_attribute},
        {"wipe single", ls_snapshot_wipess_single, nullptr},
        {"wipe dual", ls_snapshot_wipess_dual, nullptr},
        {"VQE single", ls_snapshot_vqess_single, nullptr},
        {"VQE dual", ls_snapshot_vqess_dual, nullptr},
        {"key single", ls_snapshot_keyss_single, nullptr},
        {"key dual", ls_snapshot_keyss_dual, nullptr},
        {"M/E misc snapshot", ls_me_misc_snapshot, bt_me_misc_snapshot},
    };
    for (const Case &c : cases)
        for (const std::string &f : faults(c.table, c.buttons))
            ADD_FAILURE() << c.name << ": " << f;
}

// The master snapshot and shotbox single lists have their layer tabs below
// them (x 130 + 70 i, y 370 to 415, six tabs at most): the list, its bar and
// its buttons end above them.
TEST(ListLayout, RegisterListsEndAboveTheLayerTabs)
{
    const Rect tabs = {130, 370, 130 + 70 * 5 + 73, 415};
    for (const ListDef *table : {ls_snapshot_masterss_store, ls_snapshot_masterss_single, ls_snapshot_masterss_rename,
                                 ls_shotbox_register_store, ls_shotbox_register_single, ls_shotbox_register_rename})
        for (const Part &p : parts_of(table[0]))
            EXPECT_FALSE(p.r.overlaps(tabs)) << p.what << " " << text(p.r) << " covers the layer tabs";
}

// The copy, move and swap pages draw their arrow between the two lists at
// (385, 250): a right arrow 40 pixels wide, the double arrow of swap 60.
TEST(ListLayout, DualRegisterListsLeaveTheArrowFree)
{
    const Rect arrow = {385, 250, 385 + 59, 250 + 39};
    for (const ListDef *table : {ls_snapshot_masterss_dual, ls_shotbox_register_dual, ls_snapshot_snapshot_dual})
        for (int i = 0; i < 2; i++)
            for (const Part &p : parts_of(table[i]))
                EXPECT_FALSE(p.r.overlaps(arrow)) << "list " << table[i].id << " " << p.what << " " << text(p.r);
}

} // namespace
