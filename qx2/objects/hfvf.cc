// Tab row along the bottom, top-menu column at the left and the page
// procedure slot that hands every message to the page's own code.
#include "qx2/objects/hfvf.h"
#include "qx2/objects/objects.h"

#include "qx2/draw/gfx.h"
#include "qx2/framemem/framemem.h"
#include "qx2/draw/tdl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <algorithm>
#include <cstring>

namespace {

// Builds, draws and takes down the navigation around a page. A create call with a definition sets
// a part up, one with null removes it, and a proc call feeds it messages. Table rows become
// entries of HF and VF, and rules picked by table name and system configuration then hide or
// rewrite entries before the first drawing. Those rules find a table by its registered address, so
// registration has to come before creation. Reported values set lamps and mark entries for redraw,
// which the next MSG_TICK paints; a touch just stores a page number in GL_CreatePage. Proc passes
// messages on to the page's own code.
struct TabEntry {
    int32_t id;
    const char *caption;
    uint32_t page;
    // Slot k of path, value and lamp belongs together. An empty path marks an unused slot, and
    // lamp[k] is 1 while the last reported value for path[k] equals value[k].
    char path[32][1024];
    char value[32][1024];
    int32_t lamp[32];
    int32_t redraw, display;
};
// Eight usable entries plus one for the terminator: an id of 0 or less ends the list, so the
// zeroed array at program start already reads as empty.
TabEntry HF[9];
int HFSelect = 0, Small = 0;

struct ColumnEntry {
    int32_t id;
    const char *caption;
    // Points into the caller's table, unlike the copied page number of a tab, so the table has to
    // stay alive and writable while the column is in use.
    uint32_t *page;
    char path[1024];
    char value[1024];
    int32_t lamp, redraw, display;
};
ColumnEntry VF[16];
int VFSelect = 0, VFLayer = 0;
// Page numbers by entry index, not by id, taken when the column is created. A 0 means the entry
// leads nowhere when touched.
uint32_t VFPage[7];

// The definition is borrowed, not copied; it must outlive the page. Null means no page code is
// attached.
const PageProcDef *Proc = nullptr;

// Splits a command template at its value. "~2@YUV Clip@YUV Clip@YUV Clip#true" gives the value
// "true", and the part before '#' is decoded into path. The decoded form is what incoming messages
// are compared with, so subscribing and matching must both use it.
void split_template(const char *tmpl, char *path, char *value)
{
    char buf[1024];
    ktr_strncpy(buf, tmpl, sizeof buf);
    char *v = FindVarPointer(buf);
    ktr_strncpy(value, v, 1024);
    if (v > buf && v[-1] == '#')
        v[-1] = 0;
    DecodeCommand(path, buf, 1024);
}

// Draws one tab; update pushes its rectangle to the display.
void draw_tab(TabEntry &t, bool update = true)
{
    // Tab 1 starts at x 100 and tab 7 at 616, 86 pixels apart; the touch code in HF_Proc reverses
    // this formula, so both have to change together. Small tabs start 25 pixels lower but end at
    // the same bottom edge.
    int x = 86 * t.id + 14, y = Small ? 556 : 531;
    if (!t.display) {
        TDL_PutS(x, y, GFX_Get(Small ? "HFS_blank" : "HF_blank"));
    } else {
        bool sel = t.id == HFSelect;
        TDL_PutS(x, y, GFX_Get(Small ? (sel ? "HFS_on" : "HFS_off") : (sel ? "HF_on" : "HF_off")));
        TDL_SymbolS(x + 8, y + 8, t.caption ? t.caption : "", 3, sel ? 0x000000 : 0xFFFFFF);
        bool lamp = false;
        // One matching command is enough to light the lamp, so a tab with two commands, such as
        // the YUV and RGB clips, lights for either.
        for (int k = 0; k < 32; k++)
            lamp = lamp || t.lamp[k];
        if (lamp) {
            TDL_LineHS(x + 8, 584, 70, 0xE48B1B);
            TDL_LineHS(x + 8, 585, 70, 0xC86E05);
            TDL_LineHS(x + 8, 586, 70, 0xE48B1B);
        }
    }
    // HF_Create passes false here, leaving the push to the display out while it draws the whole
    // row.
    if (update)
        TDL_UpdateRect(x, y, x + 85, 599);
    t.redraw = 0;
}

// Where a key of an M/E or PGM/PST bank in Multi Program 2 operation is
// assigned: "Main", "Sub" or both under the caption of its column entry.
void draw_key_assign(const ColumnEntry &e, int y, uint32_t colour)
{
    const char *cap = e.caption;
    // The length test comes first so that cap[3] is known to be the last character. Captions
    // "Key1" to "Key4" and "DSK1" to "DSK4" pass; anything else gets no label.
    if (!cap || std::strlen(cap) != 4 || (std::strncmp(cap, "Key", 3) && std::strncmp(cap, "DSK", 3)) ||
        cap[3] < '1' || cap[3] > '4')
        return;
    int key = cap[3] - '1';
    uint32_t top = *e.page >> 24;
    if (top < 0x11 || top > 0x14)
        return;
    // The top byte of the page gives the bank: 0x11 is 0 and 0x14 is 3. The query below counts
    // differently, so banks 0, 1, 2 and 3 ask for 1, 2, 3 and 0.
    int bank = static_cast<int>(top - 0x11);
    if (isMP2SettingME((bank + 1) % 4) != 1)
        return;
    switch (GL_SwConfKeyAssign[bank][key]) {
    case 1: TDL_SymbolS(11, y + 45, "Main", 3, 0x00DDD4); break;
    case 2: TDL_SymbolS(11, y + 45, "Sub", 3, 0xE48B1B); break;
    case 3:
        TDL_SymbolS(11, y + 45, "Main", 3, 0x00DDD4);
        TDL_SymbolS(44, y + 45, "/", 3, colour);
        TDL_SymbolS(51, y + 45, "Sub", 3, 0xE48B1B);
        break;
    default: break;
    }
}

void draw_entry(ColumnEntry &e)
{
    // Entry 1 starts at y 73 and entry 7 at 463, in steps of 65. VF_Proc turns a touch back into
    // an id with the same numbers.
    int y = 65 * e.id + 8;
    if (!e.display) {
        TDL_PutS(3, y, GFX_Get("VF_blank"));
    } else {
        bool sel = e.id == VFSelect;
        TDL_PutS(3, y, GFX_Get(sel ? "VF_on" : "VF_off"));
        const char *cap = e.caption ? e.caption : "";
        // Changes the drawn text alone; the caption in the entry and in the table stays "Ch1 -
        // Ch4".
        if (e.id == 1 && !std::strcmp(cap, "Ch1 - Ch4") && GL_VqeModel[0] == 5)
            cap = "Ch1 - Ch2";
        uint32_t colour = sel ? 0x000000 : 0xFFFFFF;
        TDL_SymbolS(11, y + 8, cap, 3, colour);
        draw_key_assign(e, y, colour);
        if (e.lamp) {
            TDL_LineHS(11, y + 53, 77, 0xE48B1B);
            TDL_LineHS(11, y + 54, 77, 0xC86E05);
            TDL_LineHS(11, y + 55, 77, 0xE48B1B);
        }
    }
    TDL_UpdateRect(3, y, 93, 528);
    e.redraw = 0;
}

// ---- named tables and their rules
struct NamedTab {
    const char *name;
    const TabDef *table;
};
// The addresses start as null and are filled in by HF_RegisterTable. The names are the keys that
// apply_tab_rules asks for, so renaming one here without the other switches its rule off.
NamedTab TabNames[] = {
    {"hf_ccr", nullptr}, {"hf_vqe_edge", nullptr}, {"hf_vqe_videomodify", nullptr},
    {"hf_vqe_nonlinear", nullptr}, {"hf_vqe_lighttrail", nullptr}, {"hf_vqe_enhancedvideomodify", nullptr},
    {"hf_fmem2_still", nullptr}, {"hf_fmem2_clip", nullptr}, {"hf_fmem2_file", nullptr},
    {"hf_me_misc", nullptr}, {"hf_me_misc_sub", nullptr}, {"hf_me_key", nullptr},
    {"hf_me_wipe", nullptr}, {"hf_me_vqewipe", nullptr}, {"hf_file_effect", nullptr},
    {"hf_globaleffect_ch14", nullptr}, {"hf_globaleffect_ch58", nullptr}, {"hf_file_fmem", nullptr},
};
struct NamedColumn {
    const char *name;
    const ColumnDef *table;
};
NamedColumn ColumnNames[] = {
    {"vf_ccr", nullptr}, {"vf_vqe", nullptr}, {"vf_fmem2", nullptr}, {"vf_copy", nullptr},
    {"vf_colorbkgd", nullptr}, {"vf_effect", nullptr}, {"vf_globaleffect", nullptr},
};

// An unregistered name gives false even when t is null, because the stored address is tested
// before the comparison.
bool is_tab(const TabDef *t, const char *name)
{
    for (auto &n : TabNames)
        if (!std::strcmp(n.name, name))
            return n.table && n.table == t;
    return false;
}

bool is_column(const ColumnDef *t, const char *name)
{
    for (auto &n : ColumnNames)
        if (!std::strcmp(n.name, name))
            return n.table && n.table == t;
    return false;
}

// Clears the display flag without asking for a redraw, which is enough while HF_Create is still to
// draw the row. A hidden tab is drawn blank and ignores touches. HF_SetDisplay is the call for
// changes after that.
void hide_tab(int id)
{
    for (int i = 0; i < 8 && HF[i].id > 0; i++)
        if (HF[i].id == id)
            HF[i].display = 0;
}

void hide_tabs(int from, int to)
{
    for (int id = from; id <= to; id++)
        hide_tab(id);
}

void hide_entry(int id)
{
    for (int i = 0; i < 15 && VF[i].id > 0; i++)
        if (VF[i].id == id)
            VF[i].display = 0;
}

// Rewrites caption and commands of tab `id` in the table row and in the
// built entry (unsubscribing the old paths, subscribing the new ones).
void rewrite_tab(TabDef *table, int id, const char *caption, const char *c0, const char *c1)
{
    // The table row itself is changed, so the new caption and commands are still there when the
    // same table is used next time. The caption and command pointers are kept, not copied, and
    // need storage that lasts, such as string literals.
    for (TabDef *row = table; row->id > 0; row++)
        if (row->id == id) {
            row->caption = caption;
            for (auto &c : row->command)
                c = nullptr;
            row->command[0] = c0;
            row->command[1] = c1;
        }
    for (int i = 0; i < 8 && HF[i].id > 0; i++) {
        TabEntry &e = HF[i];
        if (e.id != id)
            continue;
        e.caption = caption;
        for (int k = 0; k < 32; k++) {
            // The old path is still needed for the remove command, so it is sent before the slot
            // is emptied.
            if (e.path[k][0])
                Net_SendCommandFormat("remove %s", e.path[k]);
            e.path[k][0] = e.value[k][0] = 0;
            e.lamp[k] = 0;
        }
        const char *cmd[2] = {c0, c1};
        for (int k = 0; k < 2; k++)
            if (cmd[k]) {
                split_template(cmd[k], e.path[k], e.value[k]);
                Net_SendCommandFormat("add %s", e.path[k]);
            }
    }
}

bool dual_link() { return isDualProc_DualLink() || isSingleProc_DualLink(); }

void apply_tab_rules(TabDef *t)
{
    const int sw = SYS_RefSwrType;
    if (is_tab(t, "hf_ccr")) {
        // Both branches rewrite tab 7, since an earlier creation may have left the other variant
        // in the table.
        if (sw == 512 || sw == 1024) {
            hide_tab(4);
            rewrite_tab(t, 7, "YUV Clip /\nRGB Clip", "~2@YUV Clip/RGB Clip@YUV Clip@YUV Clip#true",
                        "~2@YUV Clip/RGB Clip@RGB Clip@RGB Clip#true");
        } else {
            rewrite_tab(t, 7, "YUV Clip", "~2@YUV Clip@YUV Clip@YUV Clip#true", nullptr);
        }
    }
    if (is_tab(t, "hf_vqe_edge")) {
        // This case is tested first, so when isDevVqe is true for 8, 1 and 32 together, tab 5 is
        // hidden as well. The second case keeps tab 5.
        if (isDevVqeOnly(8) || isDevVqeOnly(1) || (isDevVqe(8) && isDevVqe(1))) {
            hide_tabs(3, 7);
        } else if (isDevVqeOnly(32) || (isDevVqe(32) && (isDevVqe(8) || isDevVqe(1)))) {
            hide_tab(3);
            hide_tab(4);
            hide_tab(6);
            hide_tab(7);
        }
    }
    if (is_tab(t, "hf_vqe_videomodify") && isDevVqeOnly(1))
        hide_tab(7);
    if (is_tab(t, "hf_vqe_nonlinear") && isDevVqeOnly(1) && !isDevVqeOnly(32))
        hide_tab(2);
    if (is_tab(t, "hf_vqe_lighttrail") &&
        (isDevVqeOnly(8) || isDevVqeOnly(1) || isDevVqeOnly(32) ||
         (SYS_MyVqeMax == 2 && !isDevVqe(4) && !isDevVqe(2)))) {
        hide_tab(5);
        hide_tab(6);
    }
    if (is_tab(t, "hf_vqe_enhancedvideomodify")) {
        if (isDevVqeOnly(8) || isDevVqeOnly(32))
            hide_tab(3);
        else if (isDevVqeOnly(1))
            hide_tabs(1, 4);
        else if ((isDevVqe(8) && isDevVqe(32)) || (isDevVqe(1) && (isDevVqe(8) || isDevVqe(32))))
            hide_tab(3);
    }
    if (is_tab(t, "hf_fmem2_still")) {
        // Field Invert is offered where the page request lets the page
        // open: a panel without a switcher of its own, or one whose first
        // switcher runs a line format above code 3.
        bool sw_ok = sw == 1 || sw == 2 || sw == 16 || sw == 32 || sw == 64 || sw == 128;
        // With no switcher of its own, or a null first one, low_format stays false and does not
        // hide the tab; the pointer is tested before active_line is read.
        bool low_format = SYS_MySwrMax > 0 && DEV_MySwr[0] && DEV_MySwr[0]->active_line <= 3;
        if (!sw_ok || low_format || SYS_FmemAncillary || dual_link())
            hide_tab(7);
    }
    if (is_tab(t, "hf_fmem2_clip") && !Is_ancillary_enable(sw))
        hide_tab(5);
    if (is_tab(t, "hf_fmem2_file") && (sw == 256 || sw == 512 || sw == 1024 || dual_link()))
        hide_tab(7);
    if ((is_tab(t, "hf_me_misc") || is_tab(t, "hf_me_misc_sub")) && !Is_clip_transition_enable())
        hide_tab(6);
    if (is_tab(t, "hf_me_key") && sw == 256) {
        hide_tab(4);
        // Isolates one hex digit of the current page number: 0x11320000 gives 0x300000, so tab 2
        // is hidden there too, while 0x11120000 hides just tab 4.
        uint32_t key = GL_NowPage & 0xF00000;
        if (key == 0x300000 || key == 0x400000)
            hide_tab(2);
    }
    if (is_tab(t, "hf_me_wipe") && sw == 256) {
        hide_tab(2);
        hide_tab(3);
        hide_tab(6);
    }
    if (is_tab(t, "hf_me_vqewipe") && sw == 256)
        hide_tab(3);
    if (is_tab(t, "hf_file_effect") && GL_VqeModel[0] == 5)
        hide_tab(4);
    if ((is_tab(t, "hf_globaleffect_ch14") || is_tab(t, "hf_globaleffect_ch58")) && !isDevVqe(8) && !isDevVqe(4))
        hide_tab(6);
    if (is_tab(t, "hf_file_fmem") && !SYS_FmemV6)
        hide_tab(2);
}

void apply_column_rules(const ColumnDef *t)
{
    const int sw = SYS_RefSwrType;
    if (is_column(t, "vf_ccr"))
        hide_entry(sw == 512 || sw == 1024 ? 3 : 5);
    if (is_column(t, "vf_vqe") && isDevVqeOnly(1))
        hide_entry(7);
    if (is_column(t, "vf_fmem2")) {
        if (is1080P_3G())
            hide_entry(5);
        if (!pc_fmem2_externalhdd_is_disp_menu())
            hide_entry(6);
    }
    if (is_column(t, "vf_copy") && sw != 64 && sw != 128 && sw != 256)
        hide_entry(2);
    if (is_column(t, "vf_colorbkgd") && sw == 256)
        hide_entry(2);
    if (is_column(t, "vf_effect") && GL_VqeModel[0] == 5)
        hide_entry(5);
    if (is_column(t, "vf_globaleffect") && GL_VqeModel[0] == 5 && SYS_MyVqeMax <= 1)
        hide_entry(2);
}

} // namespace

int HF_RegisterTable(const char *name, const TabDef *table)
{
    // A name missing from the list is ignored and 0 is returned all the same. Registering a name
    // again replaces its table.
    for (auto &n : TabNames)
        if (name && !std::strcmp(n.name, name))
            n.table = table;
    return 0;
}

int VF_RegisterTable(const char *name, const ColumnDef *table)
{
    for (auto &n : ColumnNames)
        if (name && !std::strcmp(n.name, name))
            n.table = table;
    return 0;
}

int HF_GetDisplay(int id)
{
    for (int i = 0; i < 8 && HF[i].id > 0; i++)
        if (HF[i].id == id)
            return HF[i].display;
    // -1 tells an id that is not in the row from a hidden tab, which gives 0.
    return -1;
}

const char *HF_GetCaption(int id)
{
    for (int i = 0; i < 8 && HF[i].id > 0; i++)
        if (HF[i].id == id)
            return HF[i].caption;
    return nullptr;
}

int VF_GetDisplay(int id)
{
    for (int i = 0; i < 15 && VF[i].id > 0; i++)
        if (VF[i].id == id)
            return VF[i].display;
    return -1;
}

int HF_Create(const void *def, intptr_t select)
{
    const auto *t = static_cast<const TabDef *>(def);
    // Drops the subscriptions of the current tabs. Creating a new row does not do this for the old
    // one, so the call with null belongs before it.
    if (!t) {
        for (int i = 0; i < 8 && HF[i].id > 0; i++)
            for (int k = 0; k < 32; k++)
                if (HF[i].path[k][0])
                    Net_SendCommandFormat("remove %s", HF[i].path[k]);
        HF[0].id = -1;
        return 1;
    }
    int n = 0;
    for (; t->id > 0; t++) {
        // A ninth row is logged and dropped, which leaves HF[8] free for the terminator.
        if (n == 8) {
            Log_Output(9, LOGMOD_HF, "Buffer overflow for HF Objects!!\n");
            break;
        }
        TabEntry &e = HF[n++];
        e.id = t->id;
        e.caption = t->caption;
        e.page = t->page;
        // The offset is added to the entry's copy, so it does not pile up in the table over
        // repeated creations.
        AddPageOffset(&e.page);
        for (int k = 0; k < 32; k++) {
            e.lamp[k] = 0;
            if (t->command[k]) {
                split_template(t->command[k], e.path[k], e.value[k]);
                Net_SendCommandFormat("add %s", e.path[k]);
            } else {
                e.path[k][0] = e.value[k][0] = 0;
            }
        }
        e.redraw = e.display = 1;
    }
    HF[n].id = -1;
    HFSelect = static_cast<int>(select);
    // Has to be set before any drawing below, because it picks both the images and the height of
    // the row.
    Small = GL_NowTree && GL_NowTree[1] && !std::strcmp(GL_NowTree[1], "Time Line");
    apply_tab_rules(const_cast<TabDef *>(static_cast<const TabDef *>(def)));
    // Paints seven blank places first, since the table may have fewer tabs or gaps in its ids.
    for (int p = 1; p <= 7; p++)
        TDL_PutS(86 * p + 14, Small ? 556 : 531, GFX_Get(Small ? "HFS_blank" : "HF_blank"));
    for (int i = 0; i < n; i++)
        if (HF[i].id >= 1 && HF[i].id <= 7)
            draw_tab(HF[i], false);
    return 0;
}

int HF_Proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg == MSG_TICK) {
        for (int i = 0; i < 8 && HF[i].id > 0; i++)
            if (HF[i].redraw && HF[i].id <= 7)
                draw_tab(HF[i]);
    } else if (msg == MSG_TOUCHDOWN) {
        int x = static_cast<int>(ax), y = static_cast<int>(bx);
        if (BA_IsDefaultButton() || x < 100 || x > 700 || y < 531 || y > 595)
            return 0;
        // x 271 gives 171 / 86 + 1 = 2, and x 272 gives 3. Integer division makes the left edge of
        // a tab belong to that tab.
        int id = (x - 100) / 86 + 1;
        id = id > 7 ? 7 : id;
        for (int i = 0; i < 8 && HF[i].id > 0; i++)
            if (HF[i].id == id && HF[i].display) {
                GL_CreatePage = HF[i].page;
                break;
            }
    } else if (msg == MSG_COMMAND && ax && bx) {
        for (int i = 0; i < 8 && HF[i].id > 0; i++)
            for (int k = 0; k < 32; k++)
                if (HF[i].path[k][0] && !std::strcmp(HF[i].path[k], MsgText(ax))) {
                    // Sets the lamp and also clears it when another value is reported. Drawing
                    // waits for the next tick, so several reports in between cost one redraw.
                    HF[i].lamp[k] = !std::strcmp(MsgText(bx), HF[i].value[k]);
                    HF[i].redraw = 1;
                }
    }
    return 0;
}

int HF_SetDisplay(int id, int display)
{
    for (int i = 0; i < 8 && HF[i].id > 0; i++)
        if (HF[i].id == id) {
            HF[i].display = display;
            HF[i].redraw = 1;
        }
    return 0;
}

int VF_Create(const void *def, intptr_t select)
{
    auto *t = const_cast<ColumnDef *>(static_cast<const ColumnDef *>(def));
    if (!t) {
        // Entries send true for their path when created and false here, so the two calls have to
        // come in pairs.
        for (int i = 0; i < 15 && VF[i].id > 0; i++)
            if (VF[i].path[0])
                Net_SendCommandFormat("put %s#false", VF[i].path);
        for (auto &e : VF)
            e.id = 0;
        VF[0].id = -1;
        std::memset(VFPage, 0, sizeof VFPage);
        return 1;
    }
    for (auto &e : VF)
        e.id = 0;
    int n = 0;
    for (; t->id > 0; t++) {
        if (n == 15) {
            Log_Output(9, LOGMOD_VF, "Buffer overflow for VF Objects!!");
            break;
        }
        ColumnEntry &e = VF[n++];
        e.id = t->id;
        e.caption = t->caption;
        e.page = &t->page;
        // Stores the upper half of the current page number in the table row of the selected entry:
        // 0x11320005 becomes 0x11320000. A later touch on this entry, from another page with the
        // same table, then leads back to where the user was.
        if (e.id == select)
            t->page = GL_NowPage & 0xFFFF0000;
        e.path[0] = e.value[0] = 0;
        if (t->command) {
            split_template(t->command, e.path, e.value);
            Net_SendCommandFormat("put %s#true", e.path);
        }
        e.lamp = 0;
        e.redraw = e.display = 1;
    }
    VF[n].id = -1;
    VFSelect = static_cast<int>(select);
    // The layer is the second hex digit of the id: a selection of 3 is layer 0, 0x12 is layer 1.
    // Entries of other layers keep page 0 in VFPage and do not react to touches.
    VFLayer = (static_cast<int>(select) >> 4) & 0xF;
    // Must follow the loop that sets display to 1 and precede the drawing, or hidden entries would
    // show.
    apply_column_rules(static_cast<const ColumnDef *>(def));
    for (int p = 1; p <= 7; p++)
        TDL_PutS(3, 65 * p + 8, GFX_Get("VF_blank"));
    std::memset(VFPage, 0, sizeof VFPage);
    for (int i = 0; i < n && i < 7; i++)
        if (((VF[i].id >> 4) & 0xF) == VFLayer) {
            VFPage[i] = *VF[i].page;
            if (VF[i].id >= 1 && VF[i].id <= 7)
                draw_entry(VF[i]);
        }
    return 0;
}

int VF_Proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg == MSG_TICK) {
        for (int i = 0; i < 15 && VF[i].id > 0; i++)
            if (VF[i].redraw && VF[i].id <= 7)
                draw_entry(VF[i]);
    } else if (msg == MSG_TOUCHDOWN) {
        int x = static_cast<int>(ax), y = static_cast<int>(bx);
        if (x < 3 || x > 93 || y < 73 || y > 527)
            return 0;
        // y 203 gives 130 / 65 + 1 = 3, matching the top edge that draw_entry computes for entry
        // 3.
        int id = (y - 73) / 65 + 1;
        id = id > 7 ? 7 : id;
        int idx = -1;
        for (int i = 0; i < 15 && VF[i].id > 0; i++)
            if (VF[i].id == id)
                idx = i;
        if (idx < 0)
            return 0;
        idx = idx > 6 ? 6 : idx;
        uint32_t page = VFPage[idx];
        // With the default button active, the touched page's defaults are requested first and the
        // page is still opened afterwards. A page without a row in the page table sends no default
        // command.
        if (BA_IsDefaultButton())
            if (PageTable *row = SearchPageTable(page)) {
                Net_SendCommandFormat("default %s@%s", row->path[0] ? row->path[0] : "", row->path[1] ? row->path[1] : "");
                // The mask leaves out the second hex digit of the page number, so the test matches
                // whatever that digit is.
                if ((page & 0xF0FF0000) == PAGE_ANY_BANK_VQE_WIPE_EDGE_DIRECTION &&
                    (BT_GetKnobAssign() == 33 || BT_GetKnobAssign() == 34))
                    BT_SetKnobAssign(-1);
            }
        if (page && VF[idx].display) {
            // On switcher type 256 the fourth hex digit is changed from 2 to 1 for the third and
            // fourth entries: 0x11320000 opens as 0x11310000. The stored number in VFPage is not
            // touched.
            if (SYS_RefSwrType == 256 && (idx == 2 || idx == 3) && (page >> 28) == 1 && ((page >> 16) & 0xF) == 2)
                page = (page & ~0xF0000u) | 0x10000u;
            GL_CreatePage = page;
        }
    } else if (msg == MSG_COMMAND && ax && bx) {
        const char *path = MsgText(ax);
        // A report on either list redraws the whole column, because the "Main" and "Sub" labels
        // are worked out while drawing and not kept in the entries.
        bool all = !std::strcmp(path, "Engineering Setup@Switcher@Config@M/E Output Assign@List") ||
                   !std::strcmp(path, "Engineering Setup@Switcher@Config@PGM Config@List");
        for (int i = 0; i < 15 && VF[i].id > 0; i++) {
            if (VF[i].path[0] && !std::strcmp(VF[i].path, path)) {
                VF[i].lamp = !std::strcmp(MsgText(bx), VF[i].value);
                VF[i].redraw = 1;
            }
            if (all)
                VF[i].redraw = 1;
        }
    }
    return 0;
}

int VF_SetDisplay(int id, int display)
{
    for (int i = 0; i < 15 && VF[i].id > 0; i++)
        if (VF[i].id == id) {
            VF[i].display = display;
            VF[i].redraw = 1;
        }
    return 0;
}

int PC_Create(const void *def, intptr_t)
{
    if (def) {
        // Set before create(1) runs, so a message that arrives during the page's setup already
        // reaches its proc.
        Proc = static_cast<const PageProcDef *>(def);
        if (Proc->create)
            Proc->create(1);
        return 0;
    }
    // The page's create(0) runs while Proc still points to it; clearing the slot first would lose
    // the call. Closing with no page attached is harmless and also returns 1.
    if (Proc && Proc->create)
        Proc->create(0);
    Proc = nullptr;
    return 1;
}

int PC_Proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    // A page may leave proc null, and then messages are dropped. The result is 0 whatever the page
    // does with the message.
    if (Proc && Proc->proc)
        Proc->proc(msg, ax, bx, cx, dx);
    return 0;
}
