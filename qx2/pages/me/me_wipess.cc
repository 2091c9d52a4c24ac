// The banks' Wipe Snapshot and VQE Wipe Snapshot pages. Both pages run the
// same scheme over their own record (paths, register buttons, modes);
// where they differ the record's page kind decides.
#include "qx2/pages/me/me_wipess.h"

#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/objects/dw.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Runs two snapshot pages from one set of functions, each working on an SSPage record; the public
// entry points only choose the record. Creation builds the network paths, subscribes and asks for
// the register list. Answers arrive through proc as path and value, update the register entries
// and set redraw, and the next tick paints the buttons. Pressing a button sends put commands and
// leaves the stored pattern alone until a tally reports it. The region name, read delay and name
// display mode are globals common to both pages, so creating one page overwrites what the other
// left there.
const WipeSSRegionRow VQEWipeSSRegion[] = {
    {0x2, 257, "M/E-1", "M/E-1"},           {0x4, 258, "M/E-2", "M/E-2"},
    {0x8, 259, "M/E-3", "M/E-3"},           {0x1, 256, "P/P", "P/P"},
    {0x400000, 261, "M/E-1 Sub", "M/E-1 Sub"}, {0x800000, 262, "M/E-2 Sub", "M/E-2 Sub"},
    {0x1000000, 263, "M/E-3 Sub", "M/E-3 Sub"}, {0x200000, 260, "P/P Sub", "P/P Sub"},
    {-1, 0, nullptr, nullptr},
};

// Values run top, left, right, bottom: the first box covers x 262 to 333 and y 87 to 161. Entries
// 0 to 9 are the register buttons, 10 is the key that opens pattern entry, and 11 only gets a
// background picture.
const WipeSSRect WipeVQERegPos[12] = {
    {87, 262, 333, 161},  {87, 357, 428, 161},  {87, 452, 523, 161},  {177, 262, 333, 251},
    {177, 357, 428, 251}, {177, 452, 523, 251}, {267, 262, 333, 341}, {267, 357, 428, 341},
    {267, 452, 523, 341}, {357, 262, 333, 431}, {357, 357, 428, 431}, {357, 452, 523, 431},
};
// The VQE page reads its register name rectangles from its own name for
// the same rectangles.
const WipeSSRect (&VQESS_RegBtn_Rect)[12] = WipeVQERegPos;
const WipeSSRect WipeCurPos = {121, 138, 209, 195};
const WipeSSRect VQEWipe_CurPos = {121, 138, 209, 195};
// Register number for each button, laid out like a keypad with 7 at the top left. The mapping is
// its own inverse, and the tallies rely on that to go from register to button: register 7 gives
// entry 6, which is 1, hence button 0. A new layout that breaks this symmetry needs a second
// table.
const int WIPEVQE_BTN_TO_REG[10] = {7, 8, 9, 4, 5, 6, 1, 2, 3, 10};

// Indexed by button, not by register number; the number field of an entry holds the register.
WipeSSRegInfo WipeRegInfo[10], VQEWIPESS_RegInfo[10];
char WipeVQE_RegName[16];
// Milliseconds left before the Current Register path is read; 0 means no read is pending.
int WipeVQE_ReadDelay = 0;
// 0 shows pattern pictures and numbers on the buttons, 1 shows register names.
int WipeVQE_Name_Display = 0;
// Button index of the highlighted register, or -1 when none is.
int WipeRecallBtn_Select = -1, VQEWipe_RecallBtn_Select = -1;

// Looks the name up in the caption column, so "M/E-1 Sub" gives 0x400000. A null or unknown name
// gives 0. The row with mask -1 ends the search, so no real region may use that value.
int wipess_region_bitmap(const char *name)
{
    for (const WipeSSRegionRow *r = VQEWipeSSRegion; r->mask != -1; r++)
        if (name && !std::strcmp(r->caption, name))
            return r->mask;
    return 0;
}

// ---- button tables

#define SS_BT(ID, CAP, TYPE, CMD)                                                                                  \
    {.id = ID, .caption = CAP, .group = nullptr, .type = TYPE, .x1 = 112 + 98 * ((ID) - 49), .y1 = 448,            \
     .x2 = 112 + 98 * ((ID) - 49) + 84, .y2 = 513, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal,           \
     .tally_cb = bt_tly_normal, .command = {CMD}}
// The id also sets the position: 49 starts at x 112, 51 at 308 and 54 at 602. PAGE2 is the first
// two hex digits of a page id, so "11" makes the jump target "#11670000" and the two pages of one
// bank and half lead to each other. The empty entry ends each table.
#define WIPESS_BT(s, REGION, PAGE2)                                                                               \
    const ButtonDef bt_me_wipe_wipess_##s[] = {                                                                    \
        SS_BT(49, "Store", BT_TOGGLE, "LOCAL@" REGION "@Wipe@WipeSS@Store#*"),                                      \
        SS_BT(51, "Delete", BT_TOGGLE, "LOCAL@" REGION "@Wipe@WipeSS@Delete#*"),                                    \
        SS_BT(54, "VQE Wipe\nSnapshot", BT_JMP, "#" PAGE2 "670000"),                                                \
        {},                                                                                                        \
    };                                                                                                             \
    const ButtonDef bt_me_vqewipe_vqewipesnapshot_##s[] = {                                                        \
        SS_BT(49, "Store", BT_TOGGLE, "LOCAL@VQE Wipe Snapshot@Store#*"),                                           \
        SS_BT(51, "Delete", BT_TOGGLE, "LOCAL@VQE Wipe Snapshot@Delete#*"),                                         \
        SS_BT(54, "Wipe\nSnapshot", BT_JMP, "#" PAGE2 "570000"),                                                    \
        {},                                                                                                        \
    };
// The region strings must match the names make_paths builds, since send_lamps addresses the Wipe
// page's lamps by that name.
WIPESS_BT(me1, "M/E-1", "11")
WIPESS_BT(me2, "M/E-2", "12")
WIPESS_BT(me3, "M/E-3", "13")
WIPESS_BT(pp, "P/P", "14")
WIPESS_BT(sub_me1, "M/E-1 Sub", "15")
WIPESS_BT(sub_me2, "M/E-2 Sub", "16")
WIPESS_BT(sub_me3, "M/E-3 Sub", "17")
WIPESS_BT(sub_pp, "P/P Sub", "18")
#undef WIPESS_BT
#undef SS_BT

namespace {

constexpr const char *kDisplayPath = "Engineering Setup@Panel@Operation@Vorla Pad Mode@Wipe/VQE Display";
constexpr uint32_t kBack = 0x100E18;
// How long a pressed button stays marked, in the milliseconds that tick counts down.
constexpr int kFlash = 150;
// Upper limit for pattern numbers reported to the Wipe page. Typed entry stops at 999, so a tally
// may carry a number the entry window refuses.
constexpr int kWipeMaxPattern = 4000;

// Everything that differs between the two pages, plus their running state. reg, selected, rect and
// cur point at the file's globals and are not owned. The paths must outlive create, because
// leaving the page needs them for the remove lines.
struct SSPage {
    bool vqe;
    const char *tree;  // "Wipe Snapshot" or "VQE Snapshot" under "Snapshot@"
    WipeSSRegInfo *reg;
    int *selected;
    const WipeSSRect *rect; // register button rectangles
    const WipeSSRect *cur;
    char pattern_path[1024], attr_path[1024], list_path[1024], current_path[1024];
    // store and del are modes and at most one of them is on. redraw asks the next tick to paint
    // the buttons. current is the last accepted pattern number.
    int store, del, redraw, current;
};

SSPage Wipe{false, "Wipe Snapshot", WipeRegInfo, &WipeRecallBtn_Select, WipeVQERegPos, &WipeCurPos, {}, {}, {}, {},
            0, 0, 0, 0};
SSPage Vqe{true, "VQE Snapshot", VQEWIPESS_RegInfo, &VQEWipe_RecallBtn_Select, VQESS_RegBtn_Rect, &VQEWipe_CurPos,
           {}, {}, {}, {}, 0, 0, 0, 0};

bool sub_half() { return isNowPageME(0) == 2; }

bool greyed(const SSPage &p)
{
    // An assignment of 1 leaves out the main half and 0 leaves out the SUB half; with other values
    // neither half is greyed here.
    int assign = MainSubAssign_StatusCheck();
    bool sub = sub_half();
    if ((!sub && assign == 1) || (sub && assign == 0))
        return true;
    // The VQE page has a further condition on the SUB half: it stays grey while SYS_DWSubEnable is
    // 0, whatever the assignment.
    return p.vqe && sub && SYS_DWSubEnable == 0;
}

// The picture of a pattern number; null where there is none (also for
// numbers outside the table, such as 4000).
SDL_Surface *picture(int n) { return n >= 0 && n < WIPE_PTN_MAX ? G_WipePtn[n] : nullptr; }

// VQE page: 1..3999 itself, 7001..7999 as n-6000.
SDL_Surface *vqe_picture(int n)
{
    if (n >= 1 && n <= 3999)
        return picture(n);
    // Numbers from 4000 to 7000 and above 7999 have no picture, and callers then fall back to the
    // user register square. 7001 shares picture 1001.
    if (n >= 7001 && n <= 7999)
        return picture(n - 6000);
    return nullptr;
}

// The user VQE wipe register a pattern stands for: 1 exists, 0 not, -1
// none; its name in *name.
int user_wipe(int n, const char **name)
{
    struct Bank {
        int first;
        int (*exist)(int, int);
        const char *(*name)(int, int);
    };
    static const Bank Banks[] = {{1901, Register_Exist_Eff100, Register_Name_Eff100},
                                 {2901, Register_Exist_Eff200, Register_Name_Eff200},
                                 {3901, Register_Exist_Eff300, Register_Name_Eff300}};
    *name = "";
    // Each bank spans 99 numbers, so 2950 falls in the second one at index 49. The name is filled
    // in even if the register does not exist, and is never null, so callers may measure it
    // directly.
    for (const Bank &b : Banks)
        if (n >= b.first && n <= b.first + 98) {
            int g = getVqeCh();
            const char *t = b.name(g, n - b.first);
            *name = t ? t : "";
            return b.exist(g, n - b.first) ? 1 : 0;
        }
    return -1;
}

// The test against 0 matters because strchr finds the terminator and would report a match for it
// in every string.
bool has_status(const WipeSSRegInfo &r, char c) { return std::strchr(r.status, c) != nullptr && c != 0; }

const char *bool_text(int on) { return on ? "true" : "false"; }

// Always sends both lamps, since switching one mode on may have switched the other off. The paths
// must stay equal to the button commands in the tables above, up to the "#"; only the Wipe page's
// carry the region.
void send_lamps(const SSPage &p)
{
    char line[128];
    if (p.vqe) {
        std::snprintf(line, sizeof line, "LOCAL@VQE Wipe Snapshot@Store#%s", bool_text(p.store));
        SendDummyTally(line);
        std::snprintf(line, sizeof line, "LOCAL@VQE Wipe Snapshot@Delete#%s", bool_text(p.del));
        SendDummyTally(line);
        return;
    }
    std::snprintf(line, sizeof line, "LOCAL@%s@Wipe@WipeSS@Store#%s", WipeVQE_RegName, bool_text(p.store));
    SendDummyTally(line);
    std::snprintf(line, sizeof line, "LOCAL@%s@Wipe@WipeSS@Delete#%s", WipeVQE_RegName, bool_text(p.del));
    SendDummyTally(line);
}

// Region name and the four paths from the page's tree path.
void make_paths(SSPage &p)
{
    // Without a tree the name is empty and the paths are built around that empty name.
    const char *top = GL_NowTree && GL_NowTree[0] ? GL_NowTree[0] : "";
    ktr_strncpy(WipeVQE_RegName, top, sizeof WipeVQE_RegName);
    const char *pattern_fmt = p.vqe ? "%s@VQE Wipe@Pattern Select@Pattern" : "%s@Wipe@Main Pattern@Pattern";
    // The pattern path and the region name spell the same place differently. For PGM/PST on the
    // SUB half the pattern path starts "PGM/PST SUB@" while the region becomes "P/P Sub"; on the
    // main half both use "P/P". The rename has to come before " Sub" is appended, because the
    // comparison needs the bare name.
    if (sub_half()) {
        char sub_top[32];
        std::snprintf(sub_top, sizeof sub_top, "%s SUB", top);
        std::snprintf(p.pattern_path, sizeof p.pattern_path, pattern_fmt, sub_top);
        if (!std::strcmp(WipeVQE_RegName, "PGM/PST"))
            ktr_strncpy(WipeVQE_RegName, "P/P", sizeof WipeVQE_RegName);
        ktr_strncat(WipeVQE_RegName, " Sub", sizeof WipeVQE_RegName);
    } else {
        if (!std::strcmp(WipeVQE_RegName, "PGM/PST"))
            ktr_strncpy(WipeVQE_RegName, "P/P", sizeof WipeVQE_RegName);
        std::snprintf(p.pattern_path, sizeof p.pattern_path, pattern_fmt, WipeVQE_RegName);
    }
    std::snprintf(p.attr_path, sizeof p.attr_path, "Snapshot@%s@%s@Pattern Attribute", p.tree, WipeVQE_RegName);
    std::snprintf(p.list_path, sizeof p.list_path, "Snapshot@%s@%s@List", p.tree, WipeVQE_RegName);
    std::snprintf(p.current_path, sizeof p.current_path, "Snapshot@%s@%s@Current Register", p.tree,
                  WipeVQE_RegName);
}

// ---- drawing

void draw_background(const SSPage &p)
{
    const WipeSSRect &b = *p.cur;
    // The second, smaller fill leaves a white border 5 pixels wide around the current pattern box.
    TDL_FillRectS(b.left - 27, b.top - 31, b.left + 103, b.top + 89, 0xFFFFFF);
    TDL_FillRectS(b.left - 22, b.top - 26, b.left + 98, b.top + 84, kBack);
    TDL_SymbolCS(b.left - 22, b.top - 22, b.left + 98, b.top, "Current Pattern No", 3, 0x00FFFF);
    TDL_FillRectS(b.left, b.top, b.right, b.bottom, 0x000000);
    for (int i = 0; i < 12; i++)
        if (G_wipe_back)
            TDL_PutS(p.rect[i].left - 10, p.rect[i].top - 7, G_wipe_back);
    const WipeSSRect &k = p.rect[10];
    if (G_wipe_pattern_sel)
        TDL_PutS(k.left, k.top, G_wipe_pattern_sel);
    TDL_SymbolS(k.left + 8, k.top + 15, "Pattern", 3, 0xFFFFFF);
    TDL_SymbolS(k.left + 8, k.top + 30, "No", 3, 0xFFFFFF);
    // Only the ten register boxes are blacked out; boxes 10 and 11 keep their background picture.
    for (int i = 0; i < 10; i++)
        TDL_FillRectS(p.rect[i].left, p.rect[i].top, p.rect[i].right, p.rect[i].bottom, 0x000000);
}

// A user VQE wipe register's name in the square (x1, y1)-(x2, y2): up to
// 4 characters centred, a longer one in two lines.
void user_name_in_square(const char *name, int x1, int y1, int x2, int y2)
{
    size_t n = std::strlen(name);
    if (n <= 4) {
        TDL_SymbolCS(x1, y1, x2, y2, name, 5, 0xFFFFFF);
        return;
    }
    char first[5], rest[16];
    // A six-letter name such as "VORTEX" is split into "VORT" above and "EX" below.
    ktr_strncpy(first, name, sizeof first);
    ktr_strncpy(rest, name + 4, sizeof rest);
    TDL_SymbolCS(x1, y1 + 4, x2, y1 + 26, first, 5, 0xFFFFFF);
    TDL_SymbolCS(x1, y1 + 20, x2, y1 + 41, rest, 5, 0xFFFFFF);
}

// The user-register square of the VQE page at (x, y) (the box's left and
// top): frame, name, dimmed when the register does not exist. Returns
// whether it exists.
bool user_square(int n, int x, int y, bool grey)
{
    TDL_FillRectS(x + 4, y + 4, x + 65, y + 47, 0x000000);
    TDL_RectS(x + 4, y + 4, x + 65, y + 47, 0xFFFFFF);
    const char *name = "";
    int exists = user_wipe(n, &name);
    if (exists >= 0)
        user_name_in_square(name, x + 4, y + 4, x + 65, y + 47);
    // A missing register (0) and a number outside the user banks (-1) are both dimmed, but only
    // the former can show a name. The shade goes on last so that it covers the name as well.
    if (exists != 1)
        TDL_FillRectAS(x + 4, y + 4, x + 65, y + 47, grey ? kBack : 0x000000, 128);
    return exists == 1;
}

// Paints the current pattern box at once, without waiting for the redraw flag. The VQE page tries
// the picture table first and then the user register square.
void draw_current(const SSPage &p)
{
    const WipeSSRect &b = *p.cur;
    bool grey = greyed(p);
    int n = p.current;
    TDL_FillRectS(b.left, b.top, b.right, b.bottom, kBack);
    if (!p.vqe) {
        if (SDL_Surface *pic = picture(n))
            TDL_PutS(b.left + 5, b.top + 4, pic);
        char t[16];
        std::snprintf(t, sizeof t, "%3d", n);
        TDL_SymbolCS(b.left, b.top + 60, b.right, b.bottom, t, 5, 0xFFFFFF);
    } else {
        // The VQE number is grey only if there is neither a picture nor an existing user register.
        // On a greyed page it starts out white, as the veil below is laid over it anyway.
        bool bright = grey;
        if (SDL_Surface *pic = vqe_picture(n)) {
            TDL_PutS(b.left + 5, b.top + 4, pic);
            bright = true;
        } else if (user_square(n, b.left, b.top, grey)) {
            bright = true;
        }
        char t[16];
        std::snprintf(t, sizeof t, "%4d", n);
        TDL_SymbolS(b.left + 19, b.top + 54, t, 5, bright ? 0xFFFFFF : 0x787878);
    }
    // The veil must follow all other drawing in the box, or the contents would show at full
    // strength.
    if (grey)
        TDL_FillRectAS(b.left, b.top, b.right, b.bottom, kBack, 200);
    TDL_UpdateRect(b.left, b.top, b.right, b.bottom);
}

// A register's name in its button, shifted by o.
void draw_regname(const char *name, const WipeSSRect &r, int o)
{
    size_t n = std::strlen(name);
    if (n == 0)
        return;
    // The font shrinks with length: size 9 up to two characters, size 7 up to four, then two rows
    // of four. Characters after the eighth are not shown.
    if (n <= 2) {
        TDL_SymbolCS(r.left + o, r.top + o, r.right + o, r.bottom + o, name, 9, 0xFFFFFF);
        return;
    }
    if (n <= 4) {
        TDL_SymbolCS(r.left + o, r.top + o, r.right + o, r.bottom + o, name, 7, 0xFFFFFF);
        return;
    }
    char first[5], next[5];
    ktr_strncpy(first, name, sizeof first);
    ktr_strncpy(next, name + 4, sizeof next);
    TDL_SymbolCS(r.left + o, r.top + 18 + o, r.right + o, r.top + 36 + o, first, 7, 0xFFFFFF);
    TDL_SymbolCS(r.left + o, r.top + 36 + o, r.right + o, r.bottom - 18 + o, next, 7, 0xFFFFFF);
}

void finish_buttons(SSPage &p, bool any_data)
{
    // Delete can be pressed only if the page is active and at least one register holds data.
    BT_SetDisable(51, greyed(p) || !any_data ? 1 : 0);
    p.redraw = 0;
    // Each repaint of the buttons ends Store and Delete mode and puts their lamps out. This is how
    // a mode ends after a store: the flash runs out, tick requests a redraw, and the redraw clears
    // it. Any tally that sets redraw has the same effect.
    p.store = p.del = 0;
    send_lamps(p);
}

void draw_wipe_buttons(SSPage &p)
{
    bool grey = greyed(p);
    bool any = false;
    for (int i = 0; i < 10; i++) {
        const WipeSSRect &r = p.rect[i];
        const WipeSSRegInfo &g = p.reg[i];
        int o = g.flash ? 2 : 0;
        // The cleared area reaches 4 pixels past the box, so a button drawn shifted by 2 while
        // flashing leaves no trace when it moves back.
        TDL_FillRectS(r.left, r.top, r.right + 4, r.bottom + 4, 0x949294);
        TDL_FillRectS(r.left + o, r.top + o, r.right + o, r.bottom + o, i == *p.selected ? 0xE48B1B : 0x000000);
        // The first status letter decides here; 'E' marks an empty register. One register that is
        // not empty is enough to enable Delete.
        if (g.status[0] != 'E')
            any = true;
        if (has_status(g, 'E')) {
            TDL_FillRectS(r.left, r.top, r.right, r.bottom, 0x000000);
        } else if (WipeVQE_Name_Display == 0) {
            // Until an attribute tally arrives the pattern is -1, and the button stays plain
            // rather than showing a number.
            if (g.pattern >= 1) {
                if (SDL_Surface *pic = picture(g.pattern))
                    TDL_PutS(r.left + o + 5, r.top + o + 3, pic);
                char t[16];
                std::snprintf(t, sizeof t, "%3d", g.pattern);
                TDL_SymbolCS(r.left + o, r.top + o + 56, r.right + o, r.bottom + o, t, 5, 0xFFFFFF);
            }
        } else {
            draw_regname(g.name, r, o);
        }
        if (grey)
            TDL_FillRectAS(r.left, r.top, r.right + 4, r.bottom + 4, kBack, 200);
        TDL_UpdateRect(r.left, r.top, r.right + 2, r.bottom + 2);
    }
    finish_buttons(p, any);
}

void draw_vqe_buttons(SSPage &p)
{
    bool grey = greyed(p);
    bool any = false;
    for (int i = 0; i < 10; i++) {
        const WipeSSRect &r = p.rect[i];
        const WipeSSRegInfo &g = p.reg[i];
        int o = g.flash ? 2 : 0;
        int x1 = r.left, y1 = r.top, x2 = r.left + 71, y2 = r.top + 74;
        TDL_FillRectS(x1, y1, x2, y2, 0x949294);
        // Emptiness is judged by the pattern here, not by the status letter. list_tally sets the
        // pattern to 0 for an 'E' register so that this test sees it.
        if (g.pattern <= 0) {
            TDL_FillRectS(x1, y1, x2, y2, 0x000000);
        } else {
            any = true;
            TDL_FillRectS(x1, y1, x2, y2, i == *p.selected ? 0xC07216 : 0x000000);
            bool bright = grey;
            if (SDL_Surface *pic = vqe_picture(g.pattern)) {
                bright = true;
                if (WipeVQE_Name_Display)
                    draw_regname(g.name, r, o);
                else
                    TDL_PutS(x1 + o + 5, y1 + o + 4, pic);
            } else if (WipeVQE_Name_Display) {
                draw_regname(g.name, r, o);
            } else if (user_square(g.pattern, x1 + o, y1 + o, grey)) {
                bright = true;
            }
            // The number belongs to the picture display only; with names shown, the name has the
            // whole button.
            if (!WipeVQE_Name_Display) {
                char t[16];
                std::snprintf(t, sizeof t, "%d", g.pattern);
                TDL_SymbolS(x1 + o + 19, y1 + o + 54, t, 5, bright ? 0xFFFFFF : 0x787878);
            }
        }
        if (grey)
            TDL_FillRectAS(x1, y1, x2, y2, kBack, 200);
        TDL_UpdateRect(x1, y1, x2, y2);
    }
    finish_buttons(p, any);
}

void draw_buttons(SSPage &p)
{
    if (p.vqe)
        draw_vqe_buttons(p);
    else
        draw_wipe_buttons(p);
}

// ---- creation

void reset_records(SSPage &p)
{
    for (int i = 0; i < 10; i++) {
        WipeSSRegInfo &g = p.reg[i];
        g.number = WIPEVQE_BTN_TO_REG[i];
        g.name[0] = 0;
        // -1 stands for a pattern not reported yet, distinct from the 0 that list_tally stores for
        // an empty VQE register.
        g.pattern = -1;
        g.flash = 0;
        // All Wipe registers count as empty until the list arrives, so an early press neither
        // recalls nor deletes anything.
        if (!p.vqe)
            ktr_strncpy(g.status, "E", sizeof g.status);
    }
}

// A nonzero argument builds the page and returns 0; zero leaves it and returns 1.
int create(SSPage &p, int on)
{
    // The page runtime names the next page's tree before it destroys this
    // one: the remove lines take the paths this page subscribed to.
    if (!on) {
        // An empty path means the page was never created, so there is nothing to unsubscribe.
        if (p.attr_path[0])
            Net_SendCommandFormat("remove %s", p.attr_path);
        if (p.pattern_path[0])
            Net_SendCommandFormat("remove %s", p.pattern_path);
        return 1;
    }
    // Has to come first: the subscriptions, the reads and the greyed page's later commands all use
    // the paths and region name set here.
    make_paths(p);
    if (!p.vqe)
        draw_background(p);
    reset_records(p);
    *p.selected = -1;
    p.store = p.del = 0;
    p.redraw = 0;
    // While this runs down, attribute tallies fill in patterns without highlighting a button, so
    // the first batch after subscribing does not leave a random register selected. tick sends the
    // read of the current register at the end.
    WipeVQE_ReadDelay = 100;
    Net_SendCommandFormat("add %s", p.attr_path);
    Net_SendCommandFormat("add %s", p.pattern_path);
    Net_SendCommandFormat("read %s", p.list_path);
    Net_SendCommandFormat("read %s", kDisplayPath);
    if (p.vqe)
        draw_background(p);
    // Delete starts disabled and stays so until a repaint finds a register with data.
    BT_SetDisable(51, 1);
    if (greyed(p)) {
        BT_SetDisable(49, 1);
        BT_SetDisable(51, 1);
        TDL_PushScreen(100, 70, 530, 370);
        TDL_FillRectAS(109, 79, 629, 440, kBack, 200);
        TDL_UpdateRect(100, 70, 630, 440);
    }
    return 0;
}

// ---- operations

int register_button(SSPage &p, int i)
{
    // The button index is checked here because the public entry points pass it on unchecked;
    // anything outside 0 to 9 returns -1.
    if (i < 0 || i > 9)
        return -1;
    WipeSSRegInfo &g = p.reg[i];
    int mask = wipess_region_bitmap(WipeVQE_RegName);
    int r = g.number;
    if (!p.store && !p.del) {
        if (has_status(g, 'E'))
            return 0;
        // The region mask goes out in hex and the register in decimal: button 0 on "M/E-1 Sub"
        // sends "Recall#400000,7". The second command then puts the register's pattern on the live
        // pattern path.
        Net_SendCommandFormat("put Snapshot@%s@Recall#%x,%d", p.tree, static_cast<unsigned>(mask), r);
        Net_SendCommandFormat("put %s#%d", p.pattern_path, g.pattern);
        g.flash = kFlash;
        return 0;
    }
    if (p.del) {
        // An empty register ignores the press and leaves Delete mode on, so another button can be
        // tried.
        if (has_status(g, 'E'))
            return 0;
        // Status 'L' refuses the delete and ends the mode, with its lamp; nothing is sent.
        if (has_status(g, 'L')) {
            p.del = 0;
            send_lamps(p);
            return 0;
        }
        Net_SendCommandFormat("put Snapshot@%s@Delete#%x,%d,%d", p.tree, static_cast<unsigned>(mask), r, r);
        return 0;
    }
    // Status 'L' refuses a store too. An empty register is accepted, unlike in recall and delete.
    if (has_status(g, 'L')) {
        p.store = 0;
        send_lamps(p);
        return 0;
    }
    Net_SendCommandFormat("put Snapshot@%s@Store#%x,%d", p.tree, static_cast<unsigned>(mask), r);
    g.flash = kFlash;
    return 0;
}

void ptnno_entered(SSPage &p, const void *value)
{
    if (!value)
        return;
    // The window hands over a pointer to a double, not text.
    double v = *static_cast<const double *>(value);
    double lo = p.vqe ? 1001 : 1, hi = p.vqe ? 9999 : 999;
    // Written as a negated range test so that NaN is refused as well. A fraction in range is cut
    // off when sent: 12.7 becomes 12.
    if (!(v >= lo && v <= hi)) {
        Log_Output(3, LOGMOD_PAGES, "%s: pattern %g out of range, nothing sent\n", p.tree, v);
        return;
    }
    Net_SendCommandFormat("put %s#%d", p.pattern_path, static_cast<int>(v));
}

int ptnno_open(SSPage &p, WinValueFn done)
{
    RefreshScreen();
    // These limits are text copies of the numbers in ptnno_entered and have to be changed together
    // with them.
    return CreateWindow(2, "Pattern", p.vqe ? "1001" : "1", p.vqe ? "9999" : "999", 0, done);
}

// Store or Delete toggled by its button.
int mode_button(SSPage &p, const char *path)
{
    if (!path)
        return -1;
    // Searching for the word lets this take both a full button command and the bare "Store" passed
    // by the public entry points. The jump button's command contains neither word and returns -1.
    if (std::strstr(path, "Store")) {
        // Switching one mode on switches the other off; pressing the lit button again leaves both
        // off.
        p.store = !p.store;
        if (p.store)
            p.del = 0;
    } else if (std::strstr(path, "Delete")) {
        p.del = !p.del;
        if (p.del)
            p.store = 0;
    } else {
        return -1;
    }
    send_lamps(p);
    return 0;
}

// A whole decimal number; false for anything else.
bool whole(const char *text, long lo, long hi, int *out)
{
    // Empty text is refused up front, because strtol would turn it into 0 with no characters left
    // over.
    if (!text || !*text)
        return false;
    char *end = nullptr;
    // strtol sets errno only on failure, so an old value would make a good number look out of
    // range.
    errno = 0;
    long v = std::strtol(text, &end, 10);
    // Leftover text such as in "12a" is refused. The callers' limits all fit an int, which keeps
    // the cast below exact.
    if (*end || errno || v < lo || v > hi)
        return false;
    *out = static_cast<int>(v);
    return true;
}

int ptnno_tally(SSPage &p, const char *value)
{
    int n;
    // The VQE page accepts the full int range, since vqe_picture and user_wipe sort out the
    // numbers they do not know. A refused value leaves the current pattern as it was.
    long hi = p.vqe ? 2147483647L : kWipeMaxPattern;
    long lo = p.vqe ? -2147483647L - 1 : 1;
    if (!whole(value, lo, hi, &n)) {
        Log_Output(3, LOGMOD_PAGES, "%s: current pattern [%.32s] refused\n", p.tree, value ? value : "");
        return -1;
    }
    p.current = n;
    draw_current(p);
    return 0;
}

int display_tally(SSPage &p, const char *value)
{
    if (value && !std::strcmp(value, "Pattern"))
        WipeVQE_Name_Display = 0;
    else if (value && !std::strcmp(value, "Register Name"))
        WipeVQE_Name_Display = 1;
    // Repaints even for an unknown text, which leaves the display mode unchanged.
    p.redraw = 1;
    return 0;
}

int attribute_tally(SSPage &p, const char *value)
{
    char text[256];
    // Splitting needs a writable buffer, so the tally's text is copied first.
    ktr_strncpy(text, value ? value : "", sizeof text);
    char *f[3];
    int n, pattern;
    long lo = p.vqe ? -2147483647L - 1 : 0, hi = p.vqe ? 2147483647L : kWipeMaxPattern;
    // Expects exactly two fields, the register from 1 to 10 and its pattern.
    if (SplitVars(text, f, 3) != 2 || !whole(f[0], 1, 10, &n) || !whole(f[1], lo, hi, &pattern)) {
        Log_Output(3, LOGMOD_PAGES, "%s: pattern attribute [%.64s] refused\n", p.tree, value ? value : "");
        return -1;
    }
    // For "7,123" entry 6 of the table is 1, so button 0 receives pattern 123.
    int b = WIPEVQE_BTN_TO_REG[n - 1] - 1;
    p.reg[b].pattern = pattern;
    *p.selected = WipeVQE_ReadDelay > 0 || (p.vqe && pattern <= 0) ? -1 : b;
    p.redraw = 1;
    return 0;
}

int list_tally(SSPage &p, const char *value)
{
    char text[256];
    ktr_strncpy(text, value ? value : "", sizeof text);
    char *f[4];
    int n;
    // Expects exactly three fields: register, name and status. One tally describes one register.
    if (SplitVars(text, f, 4) != 3 || !whole(f[0], 1, 10, &n)) {
        Log_Output(3, LOGMOD_PAGES, "%s: register list [%.64s] refused\n", p.tree, value ? value : "");
        return -1;
    }
    WipeSSRegInfo &g = p.reg[WIPEVQE_BTN_TO_REG[n - 1] - 1];
    ktr_strncpy(g.name, f[1], 12);
    StrUpr(g.name);
    // Only the first letter of the status is kept, which is all that the tests for 'E' and 'L'
    // need.
    g.status[0] = f[2][0];
    g.status[1] = 0;
    if (p.vqe && g.status[0] == 'E')
        g.pattern = 0;
    p.redraw = 1;
    return 0;
}

void tick(SSPage &p, int ms)
{
    // Several tallies between two ticks cost one repaint. Painting comes before the countdown, so
    // a flash that ends in this tick is drawn unshifted in the next.
    if (p.redraw)
        draw_buttons(p);
    for (int i = 0; i < 10; i++) {
        WipeSSRegInfo &g = p.reg[i];
        if (!g.flash)
            continue;
        g.flash -= ms;
        if (g.flash <= 0) {
            g.flash = 0;
            p.redraw = 1;
        }
    }
    // Sends the read once: the counter stops at 0 and only create starts it again.
    if (WipeVQE_ReadDelay) {
        WipeVQE_ReadDelay -= ms;
        if (WipeVQE_ReadDelay <= 0) {
            WipeVQE_ReadDelay = 0;
            Net_SendCommandFormat("read %s", p.current_path);
        }
    }
}

// reg and key are the page's own public entry points, so a touch takes the same way as a direct
// call to them.
int touch(SSPage &p, int x, int y, int (*reg)(int), int (*key)())
{
    if (BA_IsDefaultButton() || greyed(p))
        return 0;
    for (int i = 0; i < 12; i++) {
        // Both pages share these rectangles. Right and bottom edges are outside: x 262 to 332 hits
        // the first column. Box 11 swallows the touch and does nothing.
        const WipeSSRect &r = WipeVQERegPos[i];
        if (x < r.left || x >= r.right || y < r.top || y >= r.bottom)
            continue;
        if (i < 10)
            reg(i);
        else if (i == 10)
            key();
        return 0;
    }
    return 0;
}

int notification(SSPage &p, const char *path, const char *value)
{
    // Tallies that arrive while the screen saver is on are dropped, not queued.
    if (GL_ScreenSaver_Now || !path)
        return 0;
    // Paths must match in full, so only tallies for the region chosen in make_paths are taken; the
    // display path is common to both pages.
    if (!std::strcmp(path, p.pattern_path))
        return ptnno_tally(p, value);
    if (!std::strcmp(path, kDisplayPath))
        return display_tally(p, value);
    if (!std::strcmp(path, p.attr_path))
        return attribute_tally(p, value);
    if (!std::strcmp(path, p.list_path))
        return list_tally(p, value);
    return 0;
}

// Routes the runtime's messages to the shared handlers. Their results are dropped and 0 is
// returned, so a refused tally shows only in the log.
int proc(SSPage &p, int msg, intptr_t ax, intptr_t bx, int (*reg)(int), int (*key)())
{
    switch (msg) {
    case MSG_TICK: tick(p, static_cast<int>(ax)); break;
    case MSG_TOUCHDOWN: touch(p, static_cast<int>(ax), static_cast<int>(bx), reg, key); break;
    case MSG_COMMAND: notification(p, MsgText(ax), MsgText(bx)); break;
    case LMSG_BTNSEL: mode_button(p, MsgText(ax)); break;
    default: break;
    }
    return 0;
}

} // namespace

// ---- Wipe Snapshot

int wipess_recallbtn_select(int button) { return register_button(Wipe, button); }
void wipess_ptnno_select_core(const void *value) { ptnno_entered(Wipe, value); }
int wipess_ptnno_select() { return ptnno_open(Wipe, WinValueFn{wipess_ptnno_select_core}); }
int wipess_button_store_sel() { return mode_button(Wipe, "Store"); }
int wipess_button_delete_sel() { return mode_button(Wipe, "Delete"); }
int wipess_button_update()
{
    send_lamps(Wipe);
    return 0;
}
int wipess_ptnno_select_tally(const char *value) { return ptnno_tally(Wipe, value); }
int wipess_name_display_tally(const char *value) { return display_tally(Wipe, value); }
int wipess_patten_attribute_tally(const char *value) { return attribute_tally(Wipe, value); }
int wipess_register_status_tally(const char *value) { return list_tally(Wipe, value); }
int wipess_background_draw()
{
    draw_background(Wipe);
    return 0;
}
int wipess_currentbtn_draw()
{
    draw_current(Wipe);
    return 0;
}
int wipess_recallbtn_draw()
{
    draw_wipe_buttons(Wipe);
    return 0;
}
// Returns -1 and draws nothing when the number has no picture.
int wipess_ptnpic_draw(int pattern, int x, int y)
{
    SDL_Surface *pic = picture(pattern);
    if (!pic)
        return -1;
    TDL_PutS(x, y, pic);
    return 0;
}

int pc_me_wipe_wipess_create(int on) { return create(Wipe, on); }
int pc_me_wipe_wipess_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return proc(Wipe, msg, ax, bx, wipess_recallbtn_select, wipess_ptnno_select);
}
const PageProcDef pc_me_wipe_wipess = {pc_me_wipe_wipess_proc, pc_me_wipe_wipess_create};

// ---- VQE Wipe Snapshot

int vqewipe_vqewipesnapshot_recallbtn_sel(int button) { return register_button(Vqe, button); }
void vqewipe_vqewipesnapshot_ptnno_sel_core(const void *value) { ptnno_entered(Vqe, value); }
int vqewipe_vqewipesnapshot_ptnno_sel()
{
    return ptnno_open(Vqe, WinValueFn{vqewipe_vqewipesnapshot_ptnno_sel_core});
}
int vqewipe_vqewipesnapshot_store() { return mode_button(Vqe, "Store"); }
int vqewipe_vqewipesnapshot_delete() { return mode_button(Vqe, "Delete"); }
int vqewipe_vqewipesnapshot_button_update()
{
    send_lamps(Vqe);
    return 0;
}
int vqewipe_vqewipesnapshot_ptnno_select_tally(const char *value) { return ptnno_tally(Vqe, value); }
int vqewipe_vqewipesnapshot_name_display_tally(const char *value) { return display_tally(Vqe, value); }
int vqewipe_vqewipesnapshot_patten_attribute_tally(const char *value) { return attribute_tally(Vqe, value); }
int vqewipe_vqewipesnapshot_register_status_tally(const char *value) { return list_tally(Vqe, value); }
int vqewipe_vqewipesnapshot_drawbackground()
{
    draw_background(Vqe);
    return 0;
}
int vqewipe_vqewipesnapshot_currentbtn_draw()
{
    draw_current(Vqe);
    return 0;
}
int vqewipe_vqewipesnapshot_recallbtn_draw()
{
    draw_vqe_buttons(Vqe);
    return 0;
}
int vqewipe_vqewipesnapshot_draw_regname(const char *name, int x1, int y1, int x2, int y2)
{
    // A null name is turned into an empty one, because the drawing function measures its length.
    user_name_in_square(name ? name : "", x1, y1, x2, y2);
    return 0;
}

int pc_me_vqewipe_vqewipesnapshot_create(int on) { return create(Vqe, on); }
int pc_me_vqewipe_vqewipesnapshot_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return proc(Vqe, msg, ax, bx, vqewipe_vqewipesnapshot_recallbtn_sel, vqewipe_vqewipesnapshot_ptnno_sel);
}
const PageProcDef pc_me_vqewipe_vqewipesnapshot = {pc_me_vqewipe_vqewipesnapshot_proc,
                                                    pc_me_vqewipe_vqewipesnapshot_create};

// ---- tests

WipeSSView wipess_view(bool vqe)
{
    const SSPage &p = vqe ? Vqe : Wipe;
    return {p.pattern_path, p.attr_path, p.list_path, p.current_path, p.store, p.del, *p.selected, p.redraw,
            p.current, p.reg};
}

void wipess_reset()
{
    for (SSPage *p : {&Wipe, &Vqe}) {
        // With the paths emptied, leaving a page after a reset sends no remove lines.
        p->pattern_path[0] = p->attr_path[0] = p->list_path[0] = p->current_path[0] = 0;
        p->store = p->del = p->redraw = p->current = 0;
        *p->selected = -1;
        // The size is spelled out because reg is a pointer here and sizeof on it would not give
        // the array's size. This also zeroes the register numbers, which create fills in again.
        std::memset(p->reg, 0, sizeof(WipeSSRegInfo) * 10);
    }
    WipeVQE_RegName[0] = 0;
    WipeVQE_ReadDelay = 0;
    WipeVQE_Name_Display = 0;
}
