// Page base frame: background, work area, title bar (page button with the
// access lamps, title, Main/Sub, Back and Forward, right block), the
// bottom-left button and Prev; touches become page changes, history steps,
// the page jump window and the setup-lock file.
#include "qx2/objects/objects.h"
#include "qx2/objects/kf.h"

#include "common/panel_env.h"
#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/framemem/framemem.h"
#include "qx2/pages/engsetup/setuplock.h"
#include "qx2/pages/registers/registers.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int GL_AllPageDisplayBtn = 0;
int GL_MenuMacro_AT_Store = 0;

const BaseDef base_main = {1, 1, {}, ba_create_normal, ba_proc_normal};
const BaseDef base_sub = {2, 1, {}, ba_create_normal, ba_proc_normal};
const BaseDef base_kf_tl = {3, 1, {}, ba_create_kf_tl, ba_proc_kf_tl};
const BaseDef base_file_main = {4, 1, {}, ba_create_file, ba_proc_file};
const BaseDef base_file_sub = {5, 1, {}, ba_create_file, ba_proc_file};

namespace {

// The three looks of the frame.
enum Frame { kNormal, kKeyFrame, kFile };

constexpr int kPress = 150;

BaseDef Base{};
Frame Kind = kNormal;
int ParentPage = 0;
int Pagebtn = 0, Title_pushed = 0, MainSub_pushed = 0, Prev_pushed = 0, Back_pushed = 0, Fwd_pushed = 0,
    KF_pushed = 0, Region_pushed = 0, MM_pushed = 0, MM_Default_Pos_pushed = 0, SetupLock_pushed = 0;
int Pagebtn_redraw = 0, Title_redraw = 0, MainSub_redraw = 0, Prev_redraw = 0, Back_redraw = 0, Fwd_redraw = 0,
    Region_redraw = 0, MM_redraw = 0, MenuMacro_redraw = 0, MM_Default_Pos_redraw = 0, SetupLock_redraw = 0,
    Default_redraw = 0;
int Default = 0, Default_enable = 0, SetupLock_enable = 0, MainSub_enable = 0, MainSub_mode = 255;
int RegionGrp = 0, RegionPaneID = 0;
int UsbAccess = 0, FtpAccess = 0, HDDAccess = 0;

const char *name(int i) { return (GL_NowTree && GL_NowTree[i - 1]) ? GL_NowTree[i - 1] : nullptr; }
bool name_is(int i, const char *s) { return name(i) && !std::strcmp(name(i), s); }
bool main_site() { return OmoteFlag == 1; }
bool in_top_row(int x, int y, int x1, int x2) { return x >= x1 && x <= x2 && y >= 6 && y <= 63; }
bool in_rect(int x, int y, int x1, int y1, int x2, int y2) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
bool macro_edit() { return GL_MenuMacro_Edit != 0; }

// "%04X.%X" (upper half, lower half) or "%04X": a variant such as 7313.100
// is named whole, as the page jump takes it.
void page_number(uint32_t id, char *out, size_t n)
{
    if (id & 0xFFFF)
        std::snprintf(out, n, "%04X.%X", id >> 16, id & 0xFFFF);
    else
        std::snprintf(out, n, "%04X", id >> 16);
}

// A history or previous page: the document viewer by name, else its number.
void page_text(uint32_t id, char *out, size_t n)
{
    if (id == PAGE_VIEWER)
        std::snprintf(out, n, "Viewer");
    else
        page_number(id, out, n);
}

void draw_lamps(bool only_lit, bool update)
{
    uint32_t usb = UsbAccess ? 0xFF0000 : FtpAccess ? 0x00FF00 : IsSaver() ? 0x000000 : 0x323049;
    uint32_t hdd = HDDAccess ? 0xFF0000 : IsSaver() ? 0x000000 : 0x323049;
    if (GL_NowPage != PAGE_VIEWER && (!only_lit || UsbAccess || FtpAccess)) {
        TDL_FillRectS(70, 13, 80, 23, usb);
        if (update)
            TDL_UpdateRect(70, 13, 80, 23);
    }
    if (!only_lit || HDDAccess) {
        TDL_FillRectS(55, 13, 65, 23, hdd);
        if (update)
            TDL_UpdateRect(55, 13, 65, 23);
    }
}

void draw_pagebtn()
{
    SDL_Surface *pic = GFX_Get(Pagebtn ? "PG_on" : "PG_off");
    TDL_Put(3, 6, pic);
    TDL_Symbol(8, 12, "Page", 2, 0xFFFFFF);
    char t[16];
    std::snprintf(t, sizeof t, "%04X", GL_NowPage >> 16);
    TDL_Symbol(12, 33, t, 9, 0xFFFFFF);
    if (GL_NowPage & 0xFFFF) {
        // The whole variant, kept inside the button (a long one moves left).
        std::snprintf(t, sizeof t, ".%X", GL_NowPage & 0xFFFF);
        int right = pic ? 3 + GFX_W(pic) - 3 : 86;
        TDL_Symbol(std::min(58, right - TDL_GetSymbolWidth(t, 7)), 36, t, 7, 0xFFFFFF);
    }
    draw_lamps(false, true);
    Pagebtn_redraw = 0;
}

void draw_error_mark() { TDL_SymbolS(109, 25, "ERROR", 9, 0xFF4B4B); }

void draw_title()
{
    bool ms = MainSubBtn_EnableCheck() && MainSubAssign_StatusCheck() == 2;
    bool pressed = Title_pushed > 0, m = main_site();
    const char *pic = ms ? (m ? (pressed ? "TIT_on_short_l" : "TIT_off_short_l") : (pressed ? "TIT_sub_on_short_l" : "TIT_sub_off_short_l"))
                         : (m ? (pressed ? "TIT_on" : "TIT_off") : (pressed ? "TIT_sub_on" : "TIT_sub_off"));
    TDL_PutS(89, 6, GFX_Get(pic));
    if (name(1))
        TDL_SymbolS(97, 11, name(1), 9, m ? 0xFFFFFF : 0x000000);
    char detail[256] = "";
    auto cat = [&](const char *s) { ktr_strncat(detail, s ? s : "", sizeof detail); };
    if (name_is(7, "Link Table Adjust")) {
        cat("> "), cat(name(6)), cat(" > "), cat(name(7));
    } else if ((name_is(4, "Link/Program Button") || name_is(4, "RTR Mode Setting")) && name(5)) {
        cat("> "), cat(name(5));
        if (name(6))
            cat(" > "), cat(name(6));
    } else if (name_is(3, "Edge") && name_is(4, "Matte Adjust")) {
        cat("> ");
        uint32_t k = (GL_NowPage >> 20) & 0xF;
        if (SYS_RefSwrType == 256 && (k == 3 || k == 4)) {
            cat("Edge Pattern Adjust");
            if (name_is(5, "Mix Ptn Select"))
                cat(" > "), cat("Pattern Select");
        } else {
            cat(name(4));
            if (name(5))
                cat(" > "), cat(name(5));
        }
    } else if (name_is(5, "Simple P/P Re-Entry Assign")) {
        cat("> "), cat(name(5));
    } else if (name_is(5, "VQE SDI I/F")) {
        if (SYS_TargetSwrType == 256)
            cat("> "), cat(name(5));
        else
            cat("> "), cat(name(4)), cat(" > "), cat(name(5));
    } else {
        if (name(4))
            cat("> "), cat(name(4));
        if (name(5))
            cat(" > "), cat(name(5));
    }
    if (detail[0])
        TDL_SymbolS(99, 46, detail, 4, m ? 0xE48B1B : 0x800019);
    char path[256] = "";
    auto pcat = [&](const char *s) { ktr_strncat(path, s ? s : "", sizeof path); };
    if (name(2)) {
        pcat("> ");
        pcat((GL_VqeModel[0] == 5 && (GL_NowPage >> 20) == 0x421) ? "Ch1 - Ch2" : name(2));
    }
    if (name(3)) {
        pcat(" > ");
        if (GL_NowPage == PAGE_ME1_SUB_MAIN_PATTERN || GL_NowPage == PAGE_ME2_SUB_MAIN_PATTERN ||
            GL_NowPage == PAGE_ME3_SUB_MAIN_PATTERN || GL_NowPage == PAGE_PGMPST_SUB_MAIN_PATTERN)
            pcat("Pattern");
        else if (GL_NowPage == PAGE_ME1_SUB_MAIN_MODIFY || GL_NowPage == PAGE_ME2_SUB_MAIN_MODIFY ||
                 GL_NowPage == PAGE_ME3_SUB_MAIN_MODIFY || GL_NowPage == PAGE_PGMPST_SUB_MAIN_MODIFY)
            pcat("Modify");
        else if (GL_NowPage == PAGE_SWR_PP_REENTRY_ASSIGN && name(4))
            pcat(name(3)), pcat(" > "), pcat(name(4));
        else
            pcat(name(3));
    }
    int py = detail[0] ? 32 : 37;
    if (path[0])
        TDL_SymbolS(99, py, path, 4, m ? 0xFFFFFF : 0x000000);
    uint32_t mark = m ? 0xE48B1B : 0x800019;
    if (name_is(7, "Link Table Adjust"))
        TDL_SymbolS(216, py, "> External Bus Link", 4, mark);
    else if (name_is(4, "Link/Program Button") && name(5))
        TDL_SymbolS(216, py, "> Link/Program Button", 4, mark);
    else if (name_is(4, "RTR Mode Setting") && name(5))
        TDL_SymbolS(240, py, "> RTR Mode Setting", 4, mark);
    if (name_is(1, "VQE") || name_is(1, "Global Effect")) {
        bool g = name(1)[0] == 'G';
        for (int i = 1; i <= 8; i++) {
            if (GL_VqeModel[0] == 5 && g && (SYS_MyVqeMax <= 1 ? i > 2 : (i == 3 || i == 4)))
                continue;
            const char t[2] = {static_cast<char>('0' + i), '\0'};
            uint32_t bit = 1u << (i - 1);
            uint32_t c = static_cast<uint32_t>(SYS_VQEReference) == bit ? 0x00FF50
                         : (static_cast<uint32_t>(SYS_VQEChannel) & bit) ? 0xE48B1B : 0x323049;
            TDL_SymbolS(225 + 16 * i, 11, t, 9, c);
        }
    }
    if (name_is(1, "Frame Memory")) {
        TDL_SymbolS(250, 17, "Auto Store", 4, SYS_AutoStore ? 0x00FF50 : 0x323049);
        // In pair mode a store takes two registers: fewer than two free is
        // as full as none free otherwise.
        int least = (SYS_FmemV6 ? FM2_IsPair() : FM_IsPair()) ? 2 : 1;
        auto colour = [least](int n) -> uint32_t { return n < least ? 0xFF0000 : 0x00FF50; };
        char t[16];
        std::snprintf(t, sizeof t, "%d", SYS_StoreFree);
        TDL_SymbolS(325, 13, t, 8, colour(SYS_StoreFree));
        if (SYS_FmemV6 && FMCtrl2_IsExtendedCapacity()) {
            TDL_SymbolS(298, 42, "Ext", 4, colour(SYS_StoreFree2));
            std::snprintf(t, sizeof t, "%d", SYS_StoreFree2);
            TDL_SymbolS(325, 38, t, 8, colour(SYS_StoreFree2));
        }
    }
    if (GL_ErrorPopup_On)
        draw_error_mark();
    MainSub_enable = ms;
    TDL_UpdateRect(89, 6, ms ? 298 : 373, 63);
    Title_redraw = 0;
}

void draw_mainsub()
{
    // While pressed the button shows the side it switches to; the switch
    // when the press runs out reads that inverted mode.
    int side = isNowPageME(0);
    if (side == 1)
        MainSub_mode = 1;
    else if (side == 2)
        MainSub_mode = 0;
    bool pressed = MainSub_pushed > 0;
    if (pressed)
        MainSub_mode = !MainSub_mode;
    int mode = MainSub_mode;
    TDL_PutS(299, 6, GFX_Get(pressed ? "TIT_on_short_r" : "TIT_off_short_r"));
    if (mode) {
        TDL_SymbolS(302, 30, "Main", 7, 0x00DDD4);
        TDL_SymbolS(341, 30, "/", 7, 0xFFFFFF);
        TDL_SymbolS(346, 33, "Sub", 2, 0x787878);
    } else {
        TDL_SymbolS(303, 33, "Main", 2, 0x787878);
        TDL_SymbolS(332, 30, "/", 7, 0xFFFFFF);
        TDL_SymbolS(337, 30, "Sub", 7, 0xE48B1B);
    }
    TDL_UpdateRect(299, 6, 370, 69);
    MainSub_redraw = 0;
}

void draw_history(bool back)
{
    int x1 = back ? 374 : 441, x2 = back ? 440 : 507;
    TDL_FillRectS(x1, 6, x2, 63, 0x45425B);
    bool none = back ? IsTopHistory(OmoteFlag) : IsLastHistory(OmoteFlag);
    int px = back ? 389 : 446;
    bool pressed = back ? Back_pushed > 0 : Fwd_pushed > 0;
    if (none) {
        TDL_PutS(px, 6, GFX_Get(back ? "BACK_dis" : "NEXT_dis"));
    } else {
        SDL_Surface *pic = GFX_Get(back ? (pressed ? "BACK_on" : "BACK_off") : (pressed ? "NEXT_on" : "NEXT_off"));
        TDL_PutS(px, 6, pic);
        uint32_t id = back ? GetHistoryBack(OmoteFlag) : GetHistoryFwd(OmoteFlag);
        char t[16];
        page_text(id, t, sizeof t);
        // Centred on the button's picture, whose left edge the fixed places
        // of a numbered variant would cross.
        int w = pic ? GFX_W(pic) : x2 - px;
        TDL_SymbolS(px + std::max(1, (w - TDL_GetSymbolWidth(t, 4)) / 2), 52, t, 4, 0xFFFFFF);
    }
    TDL_UpdateRect(x1, 6, x2, 63);
    (back ? Back_redraw : Fwd_redraw) = 0;
}

void draw_bottom_left()
{
    if (Default_enable) {
        TDL_PutS(4, 531, GFX_Get(Default ? "NBA_on" : "NBA_off"));
        if (Default)
            TDL_SymbolS(16, 546, "Default\nRecall", 3, 0x000000);
        else
            TDL_SymbolS(15, 545, "Default\nRecall", 3, 0xFFFFFF);
    } else if (SetupLock_enable) {
        int r = SetupLock_id;
        bool locked = r >= 0 && r < SetupMenu_Max && SetupMenu[r].locked;
        bool pressed = SetupLock_pushed > 0;
        if (SetupLockRecord_On()) {
            TDL_PutS(4, 531, GFX_Get("NBA_off"));
            if (locked)
                TDL_PutS(35, 555, GFX_Get("Lock_On_Button"));
        } else if (locked) {
            TDL_PutS(4, 531, GFX_Get(pressed ? "NBA_Off_Rev" : "NBA_On_Rev"));
            TDL_SymbolS(pressed ? 16 : 15, pressed ? 546 : 545, "Lock Item\nSelect", 3, 0x000000);
            if (!pressed)
                TDL_PutS(55, 565, GFX_Get("Lock_Off_Button_Rev"));
        } else {
            TDL_PutS(4, 531, GFX_Get(pressed ? "NBA_on" : "NBA_off"));
            TDL_SymbolS(pressed ? 16 : 15, pressed ? 546 : 545, "Lock Item\nSelect", 3, 0xFFFFFF);
            if (pressed)
                TDL_PutS(56, 566, GFX_Get("Lock_Off_Button_Rev"));
        }
    } else if (macro_edit() && GL_NowPage != PAGE_MENU_MACRO_FILE) {
        bool pressed = MM_Default_Pos_pushed > 0;
        TDL_PutS(4, 531, GFX_Get(pressed ? "NBA_on" : "NBA_off"));
        TDL_SymbolS(pressed ? 16 : 15, pressed ? 546 : 545, "Menu\nMacro\nEdit", 3, pressed ? 0x000000 : 0xFFFFFF);
    } else {
        return;
    }
    TDL_UpdateRect(4, 531, 87, 595);
    Default_redraw = SetupLock_redraw = MM_Default_Pos_redraw = 0;
}

void draw_prev()
{
    bool pressed = Prev_pushed > 0;
    if (macro_edit() && GL_NowPage != PAGE_MENU_MACRO_FILE) {
        if (GL_MenuMacro_AT_Store == 1) {
            TDL_PutS(710, 547, GFX_Get("MMCR_AutoIns_off"));
            TDL_SymbolS(714, 556, "Menu Macro\nAuto Insert", 3, 0x000000);
        } else {
            TDL_PutS(710, 547, GFX_Get(pressed ? "MMCR_Ins_on" : "MMCR_Ins_off"));
            TDL_SymbolS(pressed ? 716 : 714, pressed ? 558 : 556, "Menu Macro\nInsert After", 3, 0xFFFFFF);
        }
    } else {
        TDL_PutS(710, 547, GFX_Get(pressed ? "PRV_on" : "PRV_off"));
        int d = pressed ? 1 : 0;
        char t[16];
        if (Base.prev_mode == 2) {
            TDL_SymbolS(720 + d, 555 + d, "Parent", 4, 0xE48B1B);
            page_number(static_cast<uint32_t>(ParentPage), t, sizeof t);
            TDL_SymbolS(740 + d, 575 + d, t, 2, 0xFFFFFF);
        } else {
            TDL_SymbolS(720 + d, 555 + d, "Prev", 4, 0xFFFFFF);
            if (GL_PrevPage) {
                page_text(GL_PrevPage, t, sizeof t);
                TDL_SymbolS(740 + d, 575 + d, t, 2, 0xFFFFFF);
            }
        }
    }
    TDL_UpdateRect(710, 547, 790, 599);
    Prev_redraw = 0;
}

// Menu Macro Edit block of the right block: the button and the edit status.
void draw_mm_block()
{
    TDL_FillRectS(508, 6, 574, 63, 0x45425B);
    const char *pic = "KF_off_short_l";
    uint32_t caption = 0xFFFFFF;
    if (GL_NowPage == PAGE_MENU_MACRO_FILE) {
        caption = 0x787878;
    } else if (MM_pushed > 0) {
        pic = "KF_on_short_l";
        caption = 0x000000;
    }
    TDL_PutS(513, 6, GFX_Get(pic));
    TDL_SymbolS(523, 16, "Menu\nMacro\nEdit", 3, caption);
    mm_edit_on_draw();
    TDL_UpdateRect(508, 6, 797, 63);
    MM_redraw = MenuMacro_redraw = 0;
}

// The file frame shows the block only on the menu-macro file page, the
// key-frame timeline frame never; both keep the right block otherwise.
bool mm_block_shown()
{
    if (!macro_edit())
        return false;
    return Kind == kNormal || (Kind == kFile && GL_NowPage == PAGE_MENU_MACRO_FILE);
}

void redraw_mm_block()
{
    if (mm_block_shown())
        draw_mm_block();
    else
        MM_redraw = MenuMacro_redraw = 0;
}

// Region block of the file frame: the region group's eight buttons in two
// rows of five cells, lit by their selection.
void draw_region_block()
{
    Region_redraw = 0;
    if ((macro_edit() && GL_NowPage == PAGE_MENU_MACRO_FILE) || GL_AllPageDisplayMode)
        return;
    int d = Region_pushed > 0 ? 1 : 0;
    TDL_PutS(508, 6, GFX_Get(d ? "KF_on" : "KF_off"));
    TDL_LineHS(510 + d, 34 + d, 283, 0x323246);
    for (int k = 0; k < 4; k++)
        TDL_LineVS(565 + d + 57 * k, 8 + d, 54, 0x323246);
    for (int i = 0; i < 8; i++) {
        int lit = 0;
        for (int j = 0; j < 12; j++) {
            int id = PaneRegion_GetGrpID(RegionGrp, i, j);
            if (!id)
                continue;
            int sel = PaneRegion_IsSelected(RegionGrp, id);
            if (sel == 2)
                lit = 2;
            else if (sel && !lit)
                lit = 1;
        }
        const char *n = PaneRegion_GetGrpName(RegionGrp, i);
        int p = PaneRegion_GetGrpPos(RegionGrp, i);
        if (!n || !n[0] || p < 0 || p > 9)
            continue;
        uint32_t c = lit == 2 ? 0x00DDD4 : lit ? 0xFFFFFF : 0x282832;
        int y = 15 + d + 28 * (p / 5);
        if ((RegionGrp == 30 || RegionGrp == 31) && p >= 5)
            TDL_SymbolS(512 + d + 57 * (p % 5), y, n, 3, c);
        else
            TDL_SymbolS(520 + d + 57 * (p % 5), y, n, 5, c);
    }
    TDL_UpdateRect(508, 6, 797, 65);
}

void choose_bottom_left()
{
    Default_enable = SetupLock_enable = 0;
    // A page without a lockable row names none; the M/E pages' branch
    // below names the PGM Config row through IsSetupLock.
    SetupLock_id = -1;
    static const char *const kDefault[] = {"M/E-1", "M/E-2", "M/E-3", "PGM/PST", "Frame Memory", "Color Bkgd",
                                           "Aux", "CCR", "VQE", "Global Effect", "Key Frame"};
    for (const char *n : kDefault)
        if (name_is(1, n)) {
            if (GL_NowPage == PAGE_ME1_KEY_ASSIGN || GL_NowPage == PAGE_ME2_KEY_ASSIGN ||
                GL_NowPage == PAGE_ME3_KEY_ASSIGN || GL_NowPage == PAGE_PGMPST_KEY_ASSIGN) {
                if (IsSetupLock(PAGE_SWR_PGM_CONFIG))
                    SetupLock_enable = 1;
                else
                    Default_enable = 1;
            } else if (isNowPageME(0) == 2 || ((GL_NowPage & 0xFFFF00FF) >= PAGE_KF_PATH_SUB17 &&
                                               (GL_NowPage & 0xFFFF00FF) <= PAGE_KF_PATH_SUB20)) {
            } else {
                Default_enable = 1;
            }
            return;
        }
    // The row of a page variant (7332.100, 7331.102 ...) is the one of its
    // id with bits 8-15 cleared; the first lockable match counts.
    if (name_is(1, "Engineering Setup") && GL_NowPage != PAGE_SETUP_OPERATION_LOCK)
        for (int r = 0; r < SetupMenu_Max; r++)
            if (SetupMenu[r].id == (GL_NowPage & 0xFFFF00FF) && SetupMenu[r].lockable) {
                SetupLock_enable = 1;
                SetupLock_id = r;
                return;
            }
}

void common_create(int parent)
{
    ParentPage = parent;
    TDL_FillRectS(0, 0, 799, 599, 0x45425B);
    TDL_FillRectS(97, 73, 702, 526, 0x100E18);
    TDL_LineVS(97, 73, 454, 0), TDL_LineVS(98, 73, 454, 0);
    TDL_LineHS(97, 73, 606, 0), TDL_LineHS(97, 74, 606, 0);
    TDL_LineVS(702, 74, 453, 0x646464), TDL_LineVS(701, 75, 451, 0x505050);
    TDL_LineHS(98, 526, 605, 0x646464), TDL_LineHS(99, 525, 603, 0x505050);
    TDL_UpdateRect(0, 0, 799, 599);
    Pagebtn = 0;
    draw_pagebtn();
    draw_title();
}

bool count_down(int &c, int ms)
{
    if (!c)
        return false;
    c -= ms;
    if (c > 0)
        return false;
    c = 0;
    return true;
}

void all_page_buttons(int x, int y)
{
    static constexpr int kR[5][4] = {{700, 7, 746, 31}, {751, 7, 797, 31}, {649, 35, 695, 59}, {700, 35, 746, 59}, {751, 35, 797, 59}};
    for (int i = 0; i < 5; i++) {
        if (x < kR[i][0] || x > kR[i][2] || y < kR[i][1] || y > kR[i][3])
            continue;
        int &b = GL_AllPageDisplayBtn;
        if (b == 8)
            b = i == 3 ? 0 : i == 4 ? 0x10 : (8 | (1 << i));
        else if (b == 0x10)
            b = i == 3 ? 8 : (0x10 | (1 << i));
        else if (i != 2)
            b = 8;
        return;
    }
}

void press(int &c, int &redraw)
{
    c = kPress;
    redraw = 1;
}

// Ticks: running countdowns go down by the elapsed time; one that runs out
// flags its part for redraw and runs the part's action, in the order of
// the parts below.
void tick(int ms)
{
    if (Kind != kKeyFrame && MenuMacro_redraw)
        redraw_mm_block();
    if (Pagebtn_redraw)
        draw_pagebtn();
    if (Kind == kNormal) {
        if (Default_redraw && Default_enable)
            draw_bottom_left();
        if (SetupLock_redraw && SetupLock_enable)
            draw_bottom_left();
        if (count_down(SetupLock_pushed, ms))
            SetupLock_redraw = 1;
    }

    if (Title_redraw)
        draw_title();
    if (count_down(Title_pushed, ms)) {
        Title_redraw = 1;
        if (GL_ErrorPopup_On)
            GL_CreatePage = GL_ErrorExist ? PAGE_ERROR_STATUS : PAGE_ERROR_LOG;
        else
            GL_CreatePage = GL_NowPage & 0xFF000000;
    }

    if (Kind == kNormal && MainSub_enable) {
        if (MainSub_redraw)
            draw_mainsub();
        if (count_down(MainSub_pushed, ms)) {
            MainSub_redraw = 1;
            GL_CreatePage = MainSub_mode == 0 ? GL_NowPage + 0x4000000 : GL_NowPage - 0x4000000;
        }
    }

    if (Prev_redraw)
        draw_prev();
    if (count_down(Prev_pushed, ms)) {
        Prev_redraw = 1;
        if (!macro_edit() || GL_NowPage == PAGE_MENU_MACRO_FILE) {
            GL_CreatePage = Base.prev_mode == 2 ? static_cast<uint32_t>(ParentPage) : GL_PrevPage;
        } else if (GL_MenuMacro_AT_Store != 1) {
            mm_event_insert();
            MM_redraw = 1;
        }
    }

    if (Back_redraw)
        draw_history(true);
    if (count_down(Back_pushed, ms)) {
        Back_redraw = 1;
        HistoryBack(OmoteFlag);
    }
    if (Fwd_redraw)
        draw_history(false);
    if (count_down(Fwd_pushed, ms)) {
        Fwd_redraw = 1;
        HistoryFwd(OmoteFlag);
    }

    if (MM_redraw)
        redraw_mm_block();
    if (count_down(MM_pushed, ms))
        MM_redraw = 1;

    if (Kind == kFile) {
        if (Region_redraw)
            draw_region_block();
        if (count_down(Region_pushed, ms)) {
            Region_redraw = 1;
            RegionPaneID = PaneRegion_Create(RegionGrp, 0);
        }
    }

    // The bottom-left Menu Macro Edit button. The file frame takes its
    // press on every page, so the countdown also runs out outside the
    // edit, without an action.
    bool mm_button = macro_edit() && !Default_enable && !SetupLock_enable;
    if (mm_button && MM_Default_Pos_redraw)
        draw_bottom_left();
    if (count_down(MM_Default_Pos_pushed, ms)) {
        if (mm_button) {
            MM_Default_Pos_redraw = 1;
            GL_CreatePage = PAGE_MENU_MACRO_EDIT;
        }
    }

    if (Kind != kFile) {
        if (count_down(KF_pushed, ms) && Kind == kNormal)
            GL_CreatePage = KF_TIMELINE_PAGE;
        KF_DrawTopArea(KF_pushed);
    }
}

void touch_normal(int x, int y)
{
    if (in_top_row(x, y, 3, 88) && !Default) {
        Pagebtn = 1;
        draw_pagebtn();
        CreateWindow(1, "Page", 0, nullptr, 0, nullptr);
        return;
    }
    if (in_rect(x, y, 4, 531, 87, 595)) {
        if (Default_enable) {
            Default = !Default;
            draw_bottom_left();
        } else if (SetupLock_enable) {
            if (!SetupLockRecord_On()) {
                SetupLock_pushed = kPress;
                if (SetupLock_id >= 0 && SetupLock_id < SetupMenu_Max) {
                    SetupMenu[SetupLock_id].locked = !SetupMenu[SetupLock_id].locked;
                    SetupLockRecord_Save();
                }
            }
            draw_bottom_left();
        } else if (macro_edit()) {
            press(MM_Default_Pos_pushed, MM_Default_Pos_redraw);
        }
        return;
    }
    if (Default)
        return;
    if (in_top_row(x, y, 89, MainSub_enable ? 298 : 373)) {
        press(Title_pushed, Title_redraw);
    } else if (MainSub_enable && in_top_row(x, y, 299, 370)) {
        press(MainSub_pushed, MainSub_redraw);
    } else if (in_rect(x, y, 710, 547, 790, 599)) {
        press(Prev_pushed, Prev_redraw);
    } else if (in_top_row(x, y, 374, 440)) {
        press(Back_pushed, Back_redraw);
    } else if (in_top_row(x, y, 441, 507)) {
        press(Fwd_pushed, Fwd_redraw);
    } else if (in_top_row(x, y, 508, 794)) {
        if (GL_NowPage == PAGE_ALL_PAGE_DISPLAY) {
            GL_AllPageDisplayMode = 1;
            all_page_buttons(x, y);
        }
        if (macro_edit() && x >= 513 && x <= 571 && y <= 64) {
            press(MM_pushed, MM_redraw);
            GL_CreatePage = PAGE_MENU_MACRO_EDIT;
        } else if (GL_AllPageDisplayMode) {
            all_page_buttons(x, y);
        } else {
            KF_pushed = kPress;
        }
    }
}

// The key-frame timeline and file frames: page button, title and Prev
// answer even in the default recall mode, Back and Forward do not.
void touch_other(int x, int y)
{
    if (in_top_row(x, y, 3, 88)) {
        Pagebtn = 1;
        draw_pagebtn();
        CreateWindow(1, "Page", 0, nullptr, 0, nullptr);
    } else if (in_top_row(x, y, 89, 373)) {
        press(Title_pushed, Title_redraw);
    } else if (in_rect(x, y, 710, 547, 790, 599)) {
        press(Prev_pushed, Prev_redraw);
    } else if (in_top_row(x, y, 374, 440)) {
        if (!Default)
            press(Back_pushed, Back_redraw);
    } else if (in_top_row(x, y, 441, 507)) {
        if (!Default)
            press(Fwd_pushed, Fwd_redraw);
    } else if (in_top_row(x, y, 508, 794)) {
        if (Kind == kFile && macro_edit() && GL_NowPage == PAGE_MENU_MACRO_FILE) {
            if (x >= 513 && x <= 571 && y <= 64)
                press(MM_pushed, MM_redraw);
        } else if (GL_AllPageDisplayMode) {
            all_page_buttons(x, y);
        } else if (Kind == kFile) {
            press(Region_pushed, Region_redraw);
        } else {
            KF_pushed = kPress;
        }
    } else if (in_rect(x, y, 4, 531, 87, 595)) {
        if (Kind == kFile ? GL_NowPage != PAGE_MENU_MACRO_FILE : macro_edit())
            press(MM_Default_Pos_pushed, MM_Default_Pos_redraw);
    }
}

void common_messages(int msg, intptr_t ax, intptr_t bx)
{
    if (msg == MSG_TICK)
        tick(static_cast<int>(ax));
    else if (msg == MSG_TOUCHDOWN && Kind == kNormal)
        touch_normal(static_cast<int>(ax), static_cast<int>(bx));
    else if (msg == MSG_TOUCHDOWN)
        touch_other(static_cast<int>(ax), static_cast<int>(bx));
}

// The Menu Macro Edit button in the bottom-left place, when the page has no
// other button there.
void draw_mm_button()
{
    if (macro_edit() && !Default_enable && !SetupLock_enable)
        draw_bottom_left();
}

} // namespace

int BA_Create(const void *def, intptr_t arg)
{
    const auto *d = static_cast<const BaseDef *>(def);
    if (!d) {
        Base.create = nullptr;
        Base.proc = nullptr;
        return 1;
    }
    Base = *d;
    Default = Default_redraw = SetupLock_redraw = 0;
    if (Base.create)
        Base.create(static_cast<int>(arg));
    return 0;
}

int BA_Proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    if (Base.proc)
        Base.proc(msg, ax, bx, cx, dx);
    return 0;
}

int ba_create_normal(int parent)
{
    Kind = kNormal;
    common_create(parent);
    draw_history(true);
    draw_history(false);
    if (MainSub_enable)
        draw_mainsub();
    choose_bottom_left();
    draw_bottom_left();
    draw_prev();
    KF_DrawTopArea(777);
    if (macro_edit())
        draw_mm_block();
    return 0;
}

int ba_proc_normal(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    common_messages(msg, ax, bx);
    if (msg == LMSG_FMPAIRCHANGE)
        Title_redraw = 1;
    return 0;
}

int ba_create_kf_tl(int parent)
{
    Kind = kKeyFrame;
    Default_enable = SetupLock_enable = 0;
    common_create(parent);
    draw_prev();
    draw_history(true);
    draw_history(false);
    KF_DrawTopArea(777);
    draw_mm_button();
    return 0;
}

int ba_proc_kf_tl(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    common_messages(msg, ax, bx);
    return 0;
}

int ba_create_file(int parent)
{
    Kind = kFile;
    Default_enable = SetupLock_enable = 0;
    PaneRegion_InitID(RegionGrp);
    common_create(parent);
    draw_prev();
    draw_history(true);
    draw_history(false);
    draw_region_block();
    if (macro_edit() && GL_NowPage == PAGE_MENU_MACRO_FILE)
        draw_mm_block();
    if (GL_NowPage != PAGE_MENU_MACRO_FILE)
        draw_mm_button();
    return 0;
}

int ba_proc_file(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    common_messages(msg, ax, bx);
    if (msg == LMSG_PANEQUIT && ax == RegionPaneID) {
        Region_redraw = 1;
        SendMessage(LMSG_PANEREGION, 0, 0, 0, 0);
    }
    return 0;
}

int BA_SetDefaultButton(int on)
{
    Default = on;
    Default_redraw = 1;
    return 0;
}
int BA_IsDefaultButton() { return Default; }
int BA_SetPagebtn(int on)
{
    Pagebtn = on;
    Pagebtn_redraw = 1;
    return 0;
}
int BA_SetUsbAccess(int on)
{
    UsbAccess = on;
    draw_lamps(false, true);
    return 0;
}
int BA_SetFtpAccess(int on)
{
    FtpAccess = on;
    draw_lamps(false, true);
    return 0;
}
int BA_SetHDDAccess(int on)
{
    HDDAccess = on;
    draw_lamps(false, true);
    return 0;
}
int BA_AccessDraw()
{
    draw_lamps(false, true);
    return 0;
}
int BA_AccessDraw_s()
{
    draw_lamps(true, false);
    return 0;
}
int BA_RedrawTitle()
{
    Title_redraw = 1;
    return 0;
}
int BA_DrawError()
{
    draw_error_mark();
    uint32_t size = TDL_GetSymbolSize("ERROR", 9);
    TDL_UpdateRect(109, 25, 109 + static_cast<int>(size & 0xFFFF) - 1, 25 + static_cast<int>(size >> 16) - 1);
    return 0;
}
int BA_SetRegionGrp(int group)
{
    RegionGrp = group;
    PaneRegion_InitID(group);
    Region_redraw = 1;
    return 0;
}
int BA_RedrawMenuMacro()
{
    if (GL_MenuMacro_Edit == 1) {
        uint32_t p = GL_NowPage;
        bool skip = p == KF_TIMELINE_PAGE || (p >> 24) == 0x71;
        if (!skip || p == PAGE_MENU_MACRO_COPY || p == PAGE_MENU_MACRO_DELETE || p == PAGE_MENU_MACRO_FILE)
            MenuMacro_redraw = 1;
    }
    return 0;
}

void BA_ResetState()
{
    Base = {};
    Kind = kNormal;
    ParentPage = 0;
    Default = Default_enable = SetupLock_enable = MainSub_enable = 0;
    MainSub_mode = 255;
    Pagebtn = Title_pushed = MainSub_pushed = Prev_pushed = Back_pushed = Fwd_pushed = KF_pushed = Region_pushed =
        MM_pushed = MM_Default_Pos_pushed = SetupLock_pushed = 0;
    Pagebtn_redraw = Title_redraw = MainSub_redraw = Prev_redraw = Back_redraw = Fwd_redraw = Region_redraw =
        MM_redraw = MenuMacro_redraw = MM_Default_Pos_redraw = SetupLock_redraw = Default_redraw = 0;
    RegionGrp = RegionPaneID = 0;
    UsbAccess = FtpAccess = HDDAccess = 0;
    GL_AllPageDisplayBtn = 0;
    GL_MenuMacro_AT_Store = 0;
}
