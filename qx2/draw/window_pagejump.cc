// The page jump window: a ten-key field for a page number beside the grid
// of the top menu (or, with the user pages on, the user groups' slots and
// their edit keys), the Shut down and Add Favorite keys and the Home key.
// Enter jumps to the page typed; a grid key jumps to its menu.
#include "qx2/draw/window_kinds.h"

#include "common/panel_env.h"

#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/framemem/framemem.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/registers/registers.h"
#include "qx2/pages/topmenu/favorites.h"
#include "qx2/pages/topmenu/topmenu.h"
#include "qx2/pages/topmenu/usrpage_local.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <string>

// Takes touches on a ten-key field and a 7 by 4 grid and turns them into a page request, a tally
// message or a follow-up box. pagejump_sel edits the field or passes a code to pagejump_quit,
// which checks the typed number, closes the window and then acts on the code. With GL_TOP_MENU_EXP
// on, usrpage_touch takes the touches first and the grid keys stand for slots of a user group,
// used or edited according to Shortcut_sel_mode. Both paths share the BkgdSelect count, which goes
// back to 0 when either closes the window.
WindowKeyRow PageJumpWnd[] = {
    K(0x10, "0", 0, 267, 371, 0), K(0x11, "1", 0, 267, 312, 0), K(0x12, "2", 0, 321, 312, 0), K(0x13, "3", 0, 375, 312, 0),
    K(0x14, "4", 0, 267, 253, 0), K(0x15, "5", 0, 321, 253, 0), K(0x16, "6", 0, 375, 253, 0),
    K(0x17, "7", 0, 267, 194, 0), K(0x18, "8", 0, 321, 194, 0), K(0x19, "9", 0, 375, 194, 0),
    K(0x1A, ".", 0, 321, 371, 0), K(0x20, "Enter", 1, 375, 371, 0), K(0x30, "Trim", 0, 429, 312, 1),
    K(0x40, "Clear", 0, 429, 253, 0), K(0x50, "-", 0, 429, 194, 1), K(0x60, "TC", 0, 429, 135, 1),
    K(0x70, "Shut\ndown", 3, 267, 17, 0), K(0x80, "   Add\nFavorite", 3, 350, 17, 0), K(0xF0, "Close", 2, 425, 10, 0),
    K(0x111, "M/E\n  1", 3, 17, 17, 0), K(0x112, "M/E\n  2", 3, 71, 17, 0), K(0x113, "M/E\n  3", 3, 125, 17, 0),
    K(0x114, "P/P", 3, 179, 17, 0),
    K(0x121, "FRAME\n  MEM", 3, 17, 76, 0), K(0x122, "COLOR\n BKGD", 3, 71, 76, 0), K(0x123, "AUX", 3, 125, 76, 0),
    K(0x124, "CCR", 3, 179, 76, 0),
    K(0x131, "COPY\nSWAP", 3, 17, 135, 0), K(0x132, "MISC", 3, 71, 135, 0), K(0x133, "STATS", 3, 125, 135, 0),
    K(0x134, "", 3, 179, 135, 1),
    K(0x141, "VQE", 3, 17, 194, 0), K(0x142, "GLB\nEFF", 3, 71, 194, 0), K(0x143, "", 3, 125, 194, 1),
    K(0x144, "", 3, 179, 194, 1),
    K(0x151, "RTR", 3, 17, 253, 0), K(0x152, "", 3, 71, 253, 1), K(0x153, "DEV", 3, 125, 253, 0),
    K(0x154, "MCRO", 3, 179, 253, 0),
    K(0x161, "  KEY\nFRAME", 3, 17, 312, 0), K(0x162, "EFF", 3, 71, 312, 0), K(0x163, "SNAP\nSHOT", 3, 125, 312, 0),
    K(0x164, "SHOT\n BOX", 3, 179, 312, 0),
    K(0x171, "FILE", 3, 17, 371, 0), K(0x172, " USER\nSETUP", 3, 71, 371, 1), K(0x173, "  ENG\nSETUP", 3, 125, 371, 0),
    K(0x174, "DIAG", 3, 179, 371, 0),
    END,
};

namespace popup {
namespace {

// Rows and columns follow the grid codes: 0x1RC is row R, column C, both from 1. Moving a key in
// PageJumpWnd means moving its name here too; keys without a caption have an empty name.
const char *const kTopMenuNames[7][4] = {
    {"M/E-1", "M/E-2", "M/E-3", "PGM/PST"},       {"Frame Memory", "Color Bkgd", "Aux/Mon", "CCR"},
    {"Copy/Swap", "Misc", "Status", ""},          {"VQE", "Global Effect", "", ""},
    {"Router", "", "Device", "Macro"},            {"Key Frame", "Effect", "Snapshot", "Shotbox"},
    {"File", "User Setup", "Engineering Setup", "Diag"},
};

// The group whose slots the grid shows in user-page mode; 0 for the fixed
// top menu.
int user_group_shown()
{
    if (Window != 1 || !GL_TOP_MENU_EXP)
        return 0;
    // Edit mode shows the group last chosen, even when the fixed top menu (0) was on view before.
    return Shortcut_sel_mode == 1 ? Shortcut_last_editmode : Shortcut_Select[0];
}

int pagejump_sel(WindowKeyRow *r)
{
    // Dropping the low four bits puts the digits and the point, 0x10 to 0x1A, in one case and
    // turns 0x153 into 0x150. Trim, - and TC match no case.
    int c = r->code & 0xFF0;
    if (c == 0x10) {
        field_shift_append(11, r->caption[0]);
        FieldRed = 0;
        draw_field();
    } else if (c == 0x20) {
        QuitFunc(0);
    } else if (c == 0x40) {
        field_blank_set(11);
        Minus = 0;
        FieldRed = 0;
        draw_field();
    } else if (c == 0x70) {
        QuitFunc(2);
    } else if (c == 0x80) {
        QuitFunc(3);
    } else if (c == 0xF0) {
        // Blanked first because pagejump_quit checks a filled field whatever its code; a refused
        // number would otherwise keep the window open.
        field_blank_set(11);
        QuitFunc(1);
    } else if (c >= 0x110 && c <= 0x170) {
        // 0x153 goes on as 0x53. Grid codes start at 0x11, clear of the codes 0 to 4 that the
        // other keys use.
        QuitFunc(r->code & 0xFF);
    }
    return 0;
}

// The Yes key of the shut-down question.
void logoff_yes(intptr_t arg) { logoff_exec(arg); }

int pagejump_refuse()
{
    refuse_field(11);
    return -1;
}


// The code is 0 for Enter, 1 Close, 2 Shut down, 3 Add Favorite, 4 Home, or a grid key's row and
// column. A refusal returns -1 ahead of close_common, so the window stays open and the code is not
// acted on.
int pagejump_quit(intptr_t code)
{
    if (!field_blank(11)) {
        if (code == 0)
            Log_Output(5, LOGMOD_DRAW, "Page jump: \"%s\" entered", std::string(trim_left(Input)).c_str());
        if (!page_field_well_formed())
            return pagejump_refuse();
        // SYS_RefSwrType decides which numbers are refused: 512 and 1024 rule out three, any other
        // value rules out 2451 instead.
        if (SYS_RefSwrType == 512 || SYS_RefSwrType == 1024) {
            if (field_is("2414") || field_is("2424") || field_is("2431"))
                return pagejump_refuse();
        } else if (field_is("2451")) {
            return pagejump_refuse();
        }
        if (!SYS_PnlMFVP && (field_is("7321.20") || field_is("7321.21") || field_is("7321.22") || field_is("7321.23")))
            return pagejump_refuse();
        // This number opens nothing itself: it is refused and only raises the count tested below.
        if (field_is("4178.1")) {
            BkgdSelect++;
            return pagejump_refuse();
        }
        // A guarded number passes only while the count is exactly 2. Typing 8888 from a fresh
        // window is refused twice, taking the count to 1 and 2, and the third Enter goes on to the
        // page table.
        if (BkgdSelect != 2) {
            static const char *const kGuarded[] = {"4172", "4178", "8888", "9991", "9991.1", "9991.2", "9991.3",
                                                   "9991.4", "9991.9", "4196.58"};
            for (const char *g : kGuarded)
                if (field_is(g)) {
                    BkgdSelect++;
                    return pagejump_refuse();
                }
        }
        // Only Enter uses the number; the other keys drop it once it has passed the checks above.
        // Enter on a blank field skips all this and just closes the window.
        if (code == 0) {
            uint32_t id = page_field_id();
            if (!SearchPageTable(id))
                return pagejump_refuse();
            GL_CreatePage = id;
        }
    }
    // Closing comes before the actions below, since Shut down opens a new box in place of this
    // window.
    close_common();
    BkgdSelect = 0;
    BA_SetPagebtn(0);
    // Picks out the grid keys: 0x53 is row 5, column 3, and sends "TopMenu#Device".
    if (code > 16 && !(code & 0x80) && (code & 0xF) < 5) {
        int row = static_cast<int>((code >> 4) & 0xF), col = static_cast<int>(code & 0xF);
        const char *name = (row >= 1 && row <= 7 && col >= 1 && col <= 4) ? kTopMenuNames[row - 1][col - 1] : "";
        char line[64];
        std::snprintf(line, sizeof line, "TopMenu#%s", name);
        SendDummyTally(line);
    } else if (code == 2) {
        // A running transfer gets a plain OK box without a callback, so no shutdown can follow
        // from it. Otherwise logoff_yes runs, and only on Yes.
        if ((BkgdFileTransfer_Check(0) || BkgdHDDTransfer_Check(0)) && GL_Progressbar_Restore_End == 0)
            CreateWindow(4, "Shutdown", 1, "Operation in this button is inhibited\nduring file transfer.", 0, 0);
        else
            CreateWindow(5, "Shutdown", 1, "Are you sure you want to shutdown\nthe menu?", WinOkFn{logoff_yes}, 0);
    } else if (code == 3) {
        if (IsUserPages(GL_NowPage) == 1)
            add_favorite_put_shortcut_set();
    } else if (code == 4) {
        SendDummyTally("TopMenu#Top");
    }
    return 0;
}

// ------------------------------------------------ user pages of page jump

void usrpage_redraw()
{
    usrpage::draw_left_side();
    // Every key is marked because the left side has just been painted afresh where the grid keys
    // lie.
    for (WindowKeyRow *r = Keys; r && r->code > 0; r++)
        r->redraw = 1;
}

// A slot of the shown group touched: jump to its page (use mode) or the
// edit action on it.
int usrpage_slot(int code)
{
    // The same count as in pagejump_quit: with one of these numbers in the field, a slot touch is
    // refused and counted until the count is 2.
    if (BkgdSelect != 2) {
        static const char *const kKnocks[] = {"4172", "4178", "8888", "4196.58"};
        for (const char *k : kKnocks)
            if (field_is(k)) {
                BkgdSelect++;
                refuse_field(11);
                return -1;
            }
    }
    int row = (code >> 4) & 0xF, col = code & 0xF;
    // Slots count row by row from 0: 0x123 is row 2, column 3, so index 6; 0x174 gives the last,
    // 27.
    int index = (row - 1) * 4 + (col - 1);
    if (Shortcut_sel_mode != 1) {
        const UserPageSlot *s = usrpage::slot_at(Shortcut_Select[0], index);
        // The page is read out before the close. A missing slot gives 0, and a page not in the
        // table still closes the window but is only logged.
        uint32_t id = s ? s->page : 0;
        close_common();
        BkgdSelect = 0;
        BA_SetPagebtn(0);
        if (!SearchPageTable(id)) {
            Log_Output(3, LOGMOD_DRAW, "usrpage: page %08X of User %d is not offered", id, Shortcut_Select[0]);
            return 0;
        }
        GL_CreatePage = id;
        return 0;
    }
    int g = Shortcut_last_editmode;
    Shortcut_last_button = index;
    switch (Shortcut_Select[1]) {
    case 0: usrpage::slot_set(g, index); break;
    case 1:
        // The page jump window closes as the keyboard opens; a blank field
        // lets it close whatever was typed.
        field_blank_set(11);
        usrpage::slot_rename(g, index);
        break;
    case 4: usrpage::slot_delete(g, index); break;
    case 5: usrpage::slot_colour(g, index); break;
    default: break;
    }
    return 0;
}

// A grid key touched in edit mode or with a user group shown.
void usrpage_grid(int code)
{
    bool edit = Shortcut_sel_mode == 1;
    const UserPageSlot *s = usrpage::slot_of_code(user_group_shown(), code);
    if (!s)
        return;
    bool filled = s->page != 0;
    if (edit) {
        int a = Shortcut_Select[1];
        // Action 0 (set) takes only an empty slot; 1 (rename), 4 (delete) and 5 (colour) need a
        // filled one; 2 and 3 do nothing on a slot.
        if (a == 0 ? filled : (a == 2 || a == 3 || !filled))
            return;
    } else if (!filled) {
        return;
    }
    usrpage_slot(code);
}

// Touch down in the page jump window with the user-page mode on.
int usrpage_touch(int x, int y)
{
    if (int k = usrpage::mode_key_at(x, y); k >= 0) {
        bool edit = Shortcut_sel_mode == 1;
        if (k < 6) {
            // Worked out before Shortcut_Select[1] changes, so the first touch of key 5 only
            // selects colour, the second opens the palette and the third closes it. Any other key
            // closes it too.
            Shortcut_sel_color = (edit && k == 5 && Shortcut_Select[1] == 5 && !Shortcut_sel_color) ? 1 : 0;
            if (edit) {
                Shortcut_Select[1] = k;
            } else {
                Shortcut_Select[0] = k;
                // Group 0, the fixed top menu, is not remembered, as it has no slots to edit.
                if (k >= 1)
                    Shortcut_last_editmode = k;
            }
        } else {
            if (edit) {
                Shortcut_sel_mode = 0;
            } else {
                Shortcut_sel_mode = 1;
                Shortcut_Select[1] = 0;
            }
            Shortcut_sel_color = 0;
        }
        usrpage_redraw();
        return 1;
    }
    auto hit = [x, y](const WindowKeyRow *r) {
        // Rows hold offsets from the window corner: the 0 key at 267, 371 starts at 452, 461 on
        // the screen.
        return x >= WinX + r->x && x <= WinX + r->x2 && y >= WinY + r->y && y <= WinY + r->y2;
    };
    if (Shortcut_sel_color) {
        // Under the palette only the keys below 0x110 work. The loop stops at the first grid key,
        // so PageJumpWnd must keep the grid rows last.
        for (WindowKeyRow *r = Keys; r && r->code > 0 && r->code < 0x110; r++) {
            if (r->disabled || !hit(r))
                continue;
            r->flash = 150;
            r->redraw = 1;
            SelectFunc(r);
            return 1;
        }
        int p = usrpage::palette_key_at(x, y);
        if (p >= 0 && p < 8) {
            // Keys 0 to 7 set the high four bits and 8 to 15 the low four: from 0x25, key 3 gives
            // 0x35, then key 10 gives 0x32.
            user_button_color = static_cast<uint8_t>(p << 4 | (user_button_color & 0x0F));
        } else if (p >= 8 && p < 16) {
            user_button_color = static_cast<uint8_t>((user_button_color & 0xF0) | (p - 8));
        } else if (p == 16) {
            user_button_color = 0xFF;
            Default_Set_mode = 20;
        }
        if (p >= 0)
            usrpage_redraw();
        return 1;
    }
    bool users = Shortcut_sel_mode == 1 || Shortcut_Select[0] != 0;
    for (WindowKeyRow *r = Keys; r && r->code > 0; r++) {
        // With user slots on the grid the disabled flag is passed over, as it belongs to the fixed
        // menu: 0x134 has no menu there but can hold a slot.
        if ((!users && r->disabled) || !hit(r))
            continue;
        r->flash = 150;
        r->redraw = 1;
        if (users && (r->code & 0xF00) == 0x100)
            usrpage_grid(r->code);
        else
            SelectFunc(r);
        return 1;
    }
    return 1;
}

} // namespace

void open_pagejump(const OpenArgs &a)
{
    const char *title = a.caption ? a.caption : "";
    Keys = PageJumpWnd;
    WinX = 185;
    WinY = 90;
    SelectFunc = pagejump_sel;
    QuitFunc = pagejump_quit;
    field_blank_set(11);
    Minus = TimeCode = 0;
    FieldRed = 0;
    mask_for_window(true);
    Shortcut_sel_mode = 0;
    if (GL_TOP_MENU_EXP)
        usrpage::load_all();
    else
        Shortcut_Select[0] = Shortcut_Select[1] = 0;
    // Starts 80 pixels left of WinX to take in the Home key's column, and is wide enough for the
    // shadow at WinX + 506.
    TDL_PushScreen(105, 90, 590, 450);
    Panel_Shadow(WinX + 9, WinY + 9, WinX + 256, WinY + 447);
    if (!GL_TOP_MENU_EXP) {
        Panel_Shadow(WinX - 56, WinY + 9, WinX + 256, WinY + 447);
        Panel_Draw(WinX - 65, WinY, WinX + 247, WinY + 438);
    }
    Panel_Shadow(WinX + 259, WinY + 9, WinX + 506, WinY + 447);
    Panel_Draw(WinX + 250, WinY, WinX + 497, WinY + 438);
    TDL_LineHS(WinX + 260, WinY + 80, 228, 0x000000);
    TDL_LineHS(WinX + 260, WinY + 81, 228, 0x5A5F5F);
    if (GL_TOP_MENU_EXP) {
        usrpage::draw_left_side();
    } else {
        // Drawn at 135, 107 on the screen; pagejump_touch tests that place with fixed numbers, so
        // the two must move together.
        TDL_PutS(WinX - 50, WinY + 17, GFX_Get("10K_key_off"));
        TDL_SymbolCS(WinX - 50, WinY + 17, WinX + 3, WinY + 70, "Home", 3, 0xFFFFFF);
        TDL_PutS(WinX - 50, WinY + 76, GFX_Get("10K_key_dis"));
    }
    TDL_SymbolS(WinX + 270, WinY + 100, title, 8, 0xFFFFFF);
    TDL_UpdateRect(WinX - 80, WinY, WinX + 260, WinY + 450);
    TDL_UpdateRect(WinX + 250, WinY, WinX + 506, WinY + 447);
    draw_field();
}

// The user pages and the Add Favorite key's state in the drawing of a key.
int pagejump_draw_key(WindowKeyRow &r)
{
    // Found by its caption, so the text must match PageJumpWnd to the last space. The state is
    // refreshed at each drawing.
    if (r.caption && !std::strcmp(r.caption, "   Add\nFavorite"))
        r.disabled = add_faverite_set_data_area() == 0;
    if (!GL_TOP_MENU_EXP)
        return 0;
    if (Shortcut_sel_color) {
        // The palette covers the grid: one drawing serves every key.
        usrpage::draw_palette();
        for (WindowKeyRow *k = Keys; k && k->code > 0; k++)
            k->redraw = 0;
        return 1;
    }
    // Shut down and Add Favorite have style 3 as well, so the code test is what keeps slots off
    // them.
    if (int g = user_group_shown(); g && r.style == 3 && (r.code & 0xF00) == 0x100) {
        if (const UserPageSlot *s = usrpage::slot_of_code(g, r.code)) {
            usrpage::draw_slot_key(r, *s);
            r.redraw = 0;
            return 1;
        }
    }
    return 0;
}

// Key captions: 15 characters, 17 with the user pages on.
int pagejump_caption_chars() { return GL_TOP_MENU_EXP ? 17 : 15; }

// The user pages take every touch; without them the Home key left of the
// grid goes to the top menu.
int pagejump_touch(int x, int y)
{
    if (GL_TOP_MENU_EXP)
        return usrpage_touch(x, y);
    if (x >= 135 && x < 187 && y >= 107 && y < 159) {
        QuitFunc(4);
        return 1;
    }
    return 0;
}

// The Default key of the user colours shows pressed for 20 ticks.
void pagejump_default_key_up()
{
    if (GL_TOP_MENU_EXP && Shortcut_sel_color)
        usrpage::draw_palette();
}

} // namespace popup

int logoff_exec(intptr_t)
{
    static const char kText[] = "The menu is going down for system halt\nnow...";
    CreateWindow(7, "Shutdown", kText, 0, 0, 0);
    // The progress redraw clears the text panel: the text goes with it.
    for (int p = 0; p < 100; p++) {
        // The bar runs on time, not on work done: 100 steps of 10 ms, at least a second, ending at
        // 99%.
        ProgBox_RedrawProgress(kText, p);
        SDL_Delay(10);
    }
    // The board's tools run through the program's own runner, without a
    // shell; the log folder is a board path like the tools themselves.
    if (!FileExist(panel_path("/var/log/.datadiskerror").c_str())) {
        Log_Output(5, LOGMOD_DRAW, "system(\"logbackup2 /mnt/data/logs\" called.");
        int ret = ktr_system_args({"/usr/sbin/logbackup2", panel_path("/mnt/data/logs")});
        Log_Output(5, LOGMOD_DRAW, "ret = %d", ret);
    }
    // Runs after the log backup has returned and whatever its result, which is only logged.
    ktr_system_args({"/usr/sbin/shalt"});
    return 0;
}
